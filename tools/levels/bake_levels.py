"""Bakes the sources in levels/ into the files that the game loads.

    bake_levels.py OUTPUT

The same sources give the same files on every machine. docs/levels.md describes them.
"""

import argparse
import json
import sys
from pathlib import Path

import lessons
from catalogue import Catalogue, level_path
from level import LevelError

OWN_FOLDERS = ["Data/Level", "Data/DifficultLevel", "Data/Guide", "Data/CandyList"]


def level_files(level, tuning):
    """The texts of one level's files, by path."""
    documents = {level_path(tuning.name): level.document(tuning.moves, (tuning.star1, tuning.star2, tuning.star3))}
    if level.lesson:
        documents[f"Data/Guide/Guid_{tuning.name}.json"] = lessons.script(level)
    if level.drops:
        documents[f"Data/CandyList/lv{tuning.name}.json"] = {"candy": level.drops}
    return {path: json.dumps(document, ensure_ascii=False, separators=(",", ":"))
            for path, document in documents.items()}


def write_files(output, files):
    for path, text in files.items():
        (output / path).parent.mkdir(parents=True, exist_ok=True)
        (output / path).write_bytes(text.encode())


def bake(output):
    catalogue = Catalogue()
    stages = "".join(f"A{stage},{level}\n" for stage, level in enumerate(catalogue.champion_levels(), 1))
    files = {"Data/GameData/ChampionLevel.csv": "Key,Level\nstage,the level that it replays\n" + stages}
    for tuning in catalogue.tunings.values():
        files |= level_files(catalogue.build(tuning), tuning)
    write_files(output, files)
    for file in [file for folder in OWN_FOLDERS for file in (output / folder).glob("*.json")]:
        if file.relative_to(output).as_posix() not in files:
            file.unlink()
    print(f"Baked {len(catalogue.names)} levels")


def main():
    parser = argparse.ArgumentParser(description="Bakes the level sources into the files that the game loads.")
    parser.add_argument("output", type=Path)
    try:
        bake(parser.parse_args().output)
    except LevelError as error:
        sys.exit(f"levels: {error}")


if __name__ == "__main__":
    main()
