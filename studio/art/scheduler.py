"""The render queue: finds the jobs of the recipes asked for, skips those already up to date, and runs the
rest in parallel, each in its own headless Blender, printing a line as each starts, writes and ends.

Run through ./render (which installs what is lacking); see README.md.
"""

import argparse
import ast
import hashlib
import os
import pathlib
import subprocess
import sys
import threading
import time
from dataclasses import dataclass

ART = pathlib.Path(__file__).resolve().parent
ROOT = ART.parent.parent
RECIPES = ART / "recipes"
CACHE = ART / "cache"
PREVIEW = ROOT / ".preview"
SAMPLE_PREFIX = "sample_"
# The 2D interface art's own command, run by `render flat` and `render all`.
FLAT_COMMAND = ART / "flat" / "draw"


@dataclass(frozen=True)
class Job:
    recipe: str
    name: str

    def __str__(self):
        return f"{self.recipe}:{self.name}"


def jobs_of(recipe_path):
    """The functions of a recipe marked @job, in the order they are written (read without running Blender)."""
    tree = ast.parse(recipe_path.read_text())
    found = []
    for node in tree.body:
        if isinstance(node, ast.FunctionDef):
            names = [d.id if isinstance(d, ast.Name) else getattr(d, "attr", "") for d in node.decorator_list]
            if "job" in names:
                found.append(Job(recipe_path.stem, node.name))
    return found


def select(words, recipes_folder=RECIPES):
    """Jobs for the words: "all", an area ("house"), a recipe ("house_study") or one job
    ("house_study:room"). Samples of the kit (`sample_*` recipes) run only when named: they make no game
    pictures."""
    recipes = sorted(recipes_folder.glob("*.py"))
    chosen = []
    for word in words:
        recipe_word, _, job_word = word.partition(":")
        # A recipe's own name chooses that recipe alone, even where it begins the names of others
        # ("island_house_cave" and "island_house_cave_dock").
        exact = any(path.stem == recipe_word for path in recipes)
        matched = [
            job
            for path in recipes
            if path.stem == recipe_word
            or (
                not exact
                and not path.stem.startswith(SAMPLE_PREFIX)
                and (recipe_word == "all" or path.stem.startswith(recipe_word + "_"))
            )
            for job in jobs_of(path)
            if not job_word or job.name == job_word
        ]
        if not matched:
            raise SystemExit(
                f"render: nothing is called {word!r}; recipes: {', '.join(p.stem for p in recipes)}"
            )
        chosen += [job for job in matched if job not in chosen]
    return chosen


def fingerprint(job, scale, samples):
    """Changes whenever the kit, the recipe, or the size or samples asked for change."""
    digest = hashlib.sha256(f"{job} {scale} {samples}".encode())
    for path in sorted((ART / "kit").rglob("*")):
        if path.suffix in (".py", ".c"):
            digest.update(path.read_bytes())
    digest.update((RECIPES / f"{job.recipe}.py").read_bytes())
    return digest.hexdigest()


class Ledger:
    """What each job wrote, and from which sources, so that an unchanged job is skipped."""

    def __init__(self, folder):
        self.folder = folder

    def _file(self, job, output_root):
        tag = hashlib.sha256(str(output_root).encode()).hexdigest()[:8]
        return self.folder / "done" / f"{job.recipe}.{job.name}.{tag}"

    def up_to_date(self, job, output_root, stamp):
        record = self._file(job, output_root)
        if not record.exists():
            return False
        lines = record.read_text().splitlines()
        return bool(lines) and lines[0] == stamp and all((output_root / name).exists() for name in lines[1:])

    def record(self, job, output_root, stamp, written):
        record = self._file(job, output_root)
        record.parent.mkdir(parents=True, exist_ok=True)
        record.write_text("\n".join([stamp, *written]) + "\n")


def run_job(job, environment, log_folder, report):
    """Run one job in Blender; returns (success, pictures written)."""
    log_folder.mkdir(parents=True, exist_ok=True)
    log_path = log_folder / f"{job.recipe}.{job.name}.log"
    command = [
        "blender",
        "-b",
        "--factory-startup",
        "--python-exit-code",
        "1",
        "-P",
        str(ART / "kit" / "job.py"),
        "--",
        job.recipe,
        job.name,
    ]
    written = []
    with open(log_path, "w") as log:
        process = subprocess.Popen(
            command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=environment, cwd=CACHE
        )
        for line in process.stdout:
            log.write(line)
            if line.startswith(("WROTE ", "WARNING ", "TIME ")):
                report(f"{job}: {line.strip()}")
                if line.startswith("WROTE "):
                    written.append(line.split()[1])
            elif "Traceback" in line or ("Error" in line and "Not freed memory" not in line):
                report(f"{job}: {line.rstrip()}")
        process.wait()
    if process.returncode:
        report(f"{job}: FAILED, see {log_path.relative_to(ROOT)}")
    return process.returncode == 0, written


def share_threads(threads, per_job, jobs):
    """How many jobs run at once and with how many threads each: `per_job` threads a job, as many jobs as
    the threads allow; when there are fewer jobs than that, the threads left over go to the jobs there are,
    so that one big picture is not drawn on two threads while the rest stand idle."""
    per_job = max(1, min(per_job, threads))
    parallel = max(1, min(threads // per_job, jobs))
    return parallel, max(per_job, threads // parallel)


def main(argv=None):
    parser = argparse.ArgumentParser(
        prog="render", description="Render the studio's recipes into the game's pictures."
    )
    parser.add_argument(
        "what", nargs="*", default=["all"], help='"all", an area, a recipe or recipe:job (default: all)'
    )
    parser.add_argument("--preview", action="store_true", help="half size, into .preview/ instead of assets/")
    parser.add_argument("--force", action="store_true", help="render even what is up to date")
    parser.add_argument(
        "--threads",
        type=int,
        default=min(8, max(4, (os.cpu_count() or 8) // 2)),
        help="threads for all jobs together",
    )
    parser.add_argument("--threads-per-job", type=int, default=2)
    parser.add_argument("--samples", type=int, help="override every picture's samples (quick looks)")
    parser.add_argument("--list", action="store_true", help="list the jobs and whether they are up to date")
    options = parser.parse_args(argv)

    run_flat = any(word in ("all", "flat") for word in options.what)
    words = [word for word in options.what if word != "flat"]
    jobs = select(words) if words else []
    scale = 0.5 if options.preview else 1.0
    output_root = (PREVIEW / "assets") if options.preview else (ROOT / "assets")
    ledger = Ledger(CACHE)
    stamps = {job: fingerprint(job, scale, options.samples) for job in jobs}
    waiting = [job for job in jobs if options.force or not ledger.up_to_date(job, output_root, stamps[job])]
    if options.list:
        for job in jobs:
            print(f"{job}  {'to render' if job in waiting else 'up to date'}")
        return 0

    lock = threading.Lock()
    started_at = time.time()

    def report(line):
        with lock:
            print(f"[{time.time() - started_at:6.0f}s] {line}", flush=True)

    if run_flat and FLAT_COMMAND.exists():
        report("flat: drawing the 2D art")
        if subprocess.run(
            [str(FLAT_COMMAND)] + (["--preview"] if options.preview else []), cwd=ROOT
        ).returncode:
            report("flat: FAILED")
            return 1
    for job in jobs:
        if job not in waiting:
            report(f"{job}: up to date")
    if not waiting:
        return 0

    parallel, threads_per_job = share_threads(options.threads, options.threads_per_job, len(waiting))
    environment = dict(
        os.environ,
        ART_OUTPUT=str(output_root),
        ART_SCALE=str(scale),
        ART_THREADS=str(threads_per_job),
        OMP_NUM_THREADS="1",
        OPENBLAS_NUM_THREADS="1",
        PYTHONDONTWRITEBYTECODE="1",
    )
    if options.samples:
        environment["ART_SAMPLES"] = str(options.samples)
    CACHE.mkdir(parents=True, exist_ok=True)
    report(f"{len(waiting)} jobs, {parallel} at a time, {threads_per_job} threads each")
    pending = list(waiting)
    failures = []
    finished = 0

    def worker():
        nonlocal finished
        while True:
            with lock:
                if not pending:
                    return
                job = pending.pop(0)
            report(f"{job}: started")
            ok, written = run_job(job, environment, CACHE / "logs", report)
            with lock:
                finished += 1
                count = finished
            if ok:
                ledger.record(job, output_root, stamps[job], written)
                report(f"{job}: done ({count}/{len(waiting)})")
            else:
                failures.append(job)

    workers = [threading.Thread(target=worker) for _ in range(parallel)]
    for thread in workers:
        thread.start()
    for thread in workers:
        thread.join()
    report(f"finished: {len(waiting) - len(failures)} done, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
