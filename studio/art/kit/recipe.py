"""What a recipe file uses to declare its jobs: each `@job` function renders one view or set of pictures."""


def job(function):
    """Mark a recipe function as a job the queue can run on its own, in its own Blender."""
    function.is_job = True
    return function
