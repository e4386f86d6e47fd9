"""Runs one job of a recipe inside Blender: `blender -b -P kit/job.py -- RECIPE JOB`.

The queue starts one of these per job; it sets ART_OUTPUT, ART_SCALE and ART_THREADS.
"""

import importlib.util
import pathlib
import sys
import time
import traceback

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit import world  # noqa: E402


def main():
    recipe_name, job_name = sys.argv[sys.argv.index("--") + 1 :][:2]
    path = ART / "recipes" / f"{recipe_name}.py"
    found = importlib.util.spec_from_file_location(recipe_name, path)
    recipe = importlib.util.module_from_spec(found)
    found.loader.exec_module(recipe)
    started = time.time()
    world.reset()
    getattr(recipe, job_name)()
    print(f"DONE {recipe_name}:{job_name} in {time.time() - started:.0f}s", flush=True)


if __name__ == "__main__":
    try:
        main()
    except Exception:
        traceback.print_exc()
        sys.exit(1)
