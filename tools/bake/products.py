"""What every kind of source expands into."""

import hashlib
import subprocess
from dataclasses import dataclass
from typing import Callable, Optional


class BakeError(Exception):
    """A fault in a source; the text names the file."""


@dataclass
class Product:
    """One packaged file. The recipe holds everything that decides its content."""

    path: str
    recipe: bytes
    maker: Optional[Callable] = None  # maker(recipe, target path); without one the recipe is the file
    info: Optional[dict] = None  # a picture's line in the picture index

    def digest(self):
        return hashlib.sha1(self.recipe).hexdigest()


def run(command, target, stdin=None):
    """Runs one step towards target, and turns its failure into a BakeError."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise BakeError(f"{target}: {command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result
