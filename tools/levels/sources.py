"""Reads the text files in levels/. docs/levels.md describes them."""

import re
from dataclasses import dataclass

import lessons
from dice import Dice
from level import (COLOURS, EMPTY, ENTRY, GAP, GOALS, HOLE, ICE, JAM, PENGUINS, Cell, Level, LevelError, rectangle)

COLOUR_LETTERS = "rybgpo"
SPECIAL_MARKS = "-|+*"
FLOOR_MARKS = {"~": GAP, "#": HOLE, "_": EMPTY}
PIECE_LETTERS = {"B": "bear", "C": "cake", "K": "cookie", "R": "cherry", "W": "waffle", "S": "basket", "F": "fish",
                 "E": "empty_box", "H": "honey", "T": "toaster", "M": "magic_ball", "P": "pot", "Q": "other_pot"}
COVER_LETTERS = {"J": "jelly", "X": "crate", "N": "net"}
COLOUR_WEIGHT = 100
BEAR_WEIGHT = 30

UPPER = re.compile(rf"(?:\.|(?P<ball>@)|(?P<colour>[{COLOUR_LETTERS}])(?P<special>[{SPECIAL_MARKS}])?"
                   rf"|(?P<piece>[{''.join(PIECE_LETTERS)}])(?P<hits>[1-5])?)?"
                   rf"(?:(?P<cover>[{''.join(COVER_LETTERS)}])(?P<layers>[1-5])?)?")
LOWER = re.compile(r"(?:\.|(?P<jam>%)|(?P<ice>[1-4])(?P<penguin>[a-z])?)?(?:v(?P<exit>\d)|\^(?P<entry>\d))?")


@dataclass
class Arrival:
    """A level that is built round something new."""

    what: str
    goal: str
    text: str


@dataclass
class Recipe:
    """The parts of a challenge level."""

    goal: str
    shape: str
    motif: str
    obstacles: list


def paragraphs(path):
    """The runs of lines between blank ones, without comments."""
    for text in path.read_text(encoding="utf-8").split("\n\n"):
        if lines := [line for line in (line.split("//")[0].strip() for line in text.splitlines()) if line]:
            yield lines


def read_drawings(path):
    """Drawings that stand side by side under their names, each as rows of marks."""
    drawings = {}
    for names, *rows in paragraphs(path):
        for index, name in enumerate(names.split()):
            drawings[name] = [re.split(r"\s{2,}", row)[index].split() for row in rows]
    return drawings


def read_plan(path):
    rows = (line.split(maxsplit=3) for lines in paragraphs(path) for line in lines)
    return {int(number): Arrival(*rest) for number, *rest in rows}


def read_recipes(path):
    rows = (line.split() for lines in paragraphs(path) for line in lines)
    return [Recipe(goal, shape, motif, obstacles) for goal, shape, motif, *obstacles in rows]


def parse_token(pattern, token):
    if not (parts := pattern.fullmatch(token)):
        raise LevelError(f'"{token}" is not in the legend')
    return parts


def parse_cell(upper, lower):
    """A cell, and the letter of the penguin under it."""
    cell = Cell(FLOOR_MARKS[upper]) if upper in FLOOR_MARKS else Cell()
    parts = parse_token(UPPER, "." if upper in FLOOR_MARKS else upper)
    if parts["ball"]:
        cell.piece = "G"
    if parts["colour"]:
        cell.piece = COLOURS[COLOUR_LETTERS.index(parts["colour"])]
        cell.special = SPECIAL_MARKS.index(parts["special"]) + 1 if parts["special"] else 0
    if parts["piece"]:
        cell.put(PIECE_LETTERS[parts["piece"]], int(parts["hits"] or 1))
    if cell.thing == "cherry":
        cell.put("jelly", int(parts["hits"] or 1))
    if parts["cover"]:
        cell.put(COVER_LETTERS[parts["cover"]], int(parts["layers"] or 1))

    parts = parse_token(LOWER, lower)
    cell.under = JAM if parts["jam"] else ICE[int(parts["ice"]) - 1] if parts["ice"] else None
    cell.exit, cell.entry = int(parts["exit"] or 0), int(parts["entry"] or 0)
    if cell.entry:
        cell.floor = ENTRY
    return cell, parts["penguin"]


def parse_board(goal, lines):
    grid, penguins = [], {}
    for row, line in enumerate(lines):
        upper, _, lower = (half.split() for half in line.partition(":"))
        if len(lower or upper) != len(upper) or (grid and len(upper) != len(grid[0])):
            raise LevelError(f"row {row + 1} is not as long as the others")
        grid.append([])
        for column, tokens in enumerate(zip(upper, lower or "." * len(upper))):
            cell, penguin = parse_cell(*tokens)
            grid[-1].append(cell)
            if penguin:
                penguins.setdefault(penguin, []).append((row, column))

    level = Level(goal, grid)
    for letter, places in penguins.items():
        (top, left), (bottom, right) = places[0], places[-1]
        size = (bottom - top + 1, right - left + 1)
        if size not in PENGUINS or places != rectangle(top, left, *size):
            raise LevelError(f"no penguin has the shape of {letter}")
        level.cells[top, left].penguin = PENGUINS[size]
    baskets = level.places_of("basket")
    while baskets:
        block = rectangle(*baskets[0], 2, 2)
        if not set(block) <= set(baskets):
            raise LevelError("a basket takes two cells by two")
        level.put_basket(*baskets[0])
        baskets = [place for place in baskets if place not in block]
    return level


def parse_area(word):
    """ "c2" is the third cell of the second row from the top, and "c2-e3" a rectangle."""
    corners = [(int(corner[1:]) - 1, ord(corner[0]) - ord("a")) for corner in word.split("-")]
    (top, left), (bottom, right) = corners[0], corners[-1]
    return rectangle(top, left, bottom - top + 1, right - left + 1)


def parse_step(line):
    command, _, text = line.removeprefix(">").partition(":")
    kind, *areas = command.split()
    if kind not in lessons.STEP_TYPES:
        raise LevelError(f'there is no step "{kind}"')
    places = [place for area in areas for place in parse_area(area)]
    acted = {"swap": 2, "use": 1}.get(kind, 0)
    return lessons.Step(kind, text.strip(), places[:acted], places[acted:])


def parse_level(lines):
    settings = {words[0]: words[1:] for words in map(str.split, lines)
                if words[0] in ("level", "goal", "colours", "deal")}
    goal, *count = settings["goal"]
    if goal not in GOALS:
        raise LevelError(f'there is no goal "{goal}"')
    level = parse_board(goal, [line for line in lines if line.split()[0] not in (*settings, ">")])
    level.count = int(count[0]) if count else level.stock()
    letters, *bears = settings["colours"]
    level.spawns = {COLOURS[COLOUR_LETTERS.index(letter)]: COLOUR_WEIGHT for letter in letters}
    if bears:
        level.spawns["S1"] = BEAR_WEIGHT
    level.lesson = [parse_step(line) for line in lines if line.startswith(">")]
    if any(step.kind == "swap" for step in level.lesson):
        lessons.deal(level, Dice("deal", *settings["level"], *settings.get("deal", [])))
    return level


def read_levels(path):
    """The levels that are drawn by hand, by number."""
    levels = {}
    for lines in paragraphs(path):
        try:
            levels[int(lines[0].removeprefix("level"))] = parse_level(lines)
        except KeyError as missing:
            raise LevelError(f"{path.name}: {lines[0]}: {missing} is missing") from missing
        except (LevelError, ValueError) as error:
            raise LevelError(f"{path.name}: {lines[0]}: {error}") from error
    return levels
