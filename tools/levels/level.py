"""A level as the tools hold it, and the file that the game reads. A place is (row, column), with row 0 at the top."""

import hashlib
import json
from dataclasses import dataclass, field
from typing import Optional

GOALS = ["jam", "penguins", "cherries", "waffles", "bears", "strawberries", "fish", "bread"]
GOAL_KEYS = {"waffles": "H", "bears": "S1", "strawberries": "CM", "fish": "YU1", "bread": "MB"}
COLOURS = "ABCDEF"
BERRIES_PER_BASKET = 8

# The keys of each thing, by the hits that it takes.
PIECES = {
    "bear": ["S1", "S2", "S3", "S4"],
    "cake": ["Z1", "Z2", "Z3", "Z4"],
    "cookie": ["Y1", "Y2"],
    "cherry": ["J"],
    "waffle": ["H"],
    "basket": ["CM"],
    "fish": ["YU1", "YU2", "YU3"],
    "empty_box": ["YU4", "YU5", "YU6"],
    "honey": ["MFG1", "MFG2"],
    "toaster": ["MB"],
    "magic_ball": ["MQ"],
    "pot": ["SJ5", "SJ4", "SJ3", "SJ2", "SJ1"],
    "other_pot": ["SJ10", "SJ9", "SJ8", "SJ7", "SJ6"],
}
COVERS = {"jelly": ["A1", "A2", "A3", "A4"], "crate": ["B1", "B2", "B3", "B4", "B5"], "net": ["B"]}
ICE = ["ICE1", "ICE2", "ICE3", "ICE4"]
JAM = "D"
PENGUINS = {(1, 1): "I1", (2, 1): "I2_1", (1, 2): "I2_2", (2, 2): "I4", (3, 2): "I6_1", (2, 3): "I6_2", (3, 3): "I9"}

THING_OF = {key: thing for thing, keys in PIECES.items() for key in keys}
LOOSE = {"bear", "cookie", "waffle", "fish", "empty_box"}  # these fall and can be swapped
PERMANENT = {"toaster", "magic_ball"}

CELL, EMPTY, ENTRY, GAP, HOLE = "X", "K", "E", "W", "N"


class LevelError(Exception):
    """A fault in a source, or in a level made from it."""


def rectangle(top, left, height, width):
    return [(top + row, left + column) for row in range(height) for column in range(width)]


def matches_through(place):
    """Every line of three and square that holds the place."""
    row, column = place
    spans = [(row - back, column, 3, 1) for back in range(3)] + [(row, column - back, 1, 3) for back in range(3)]
    spans += [(row - up, column - back, 2, 2) for up in range(2) for back in range(2)]
    return (rectangle(*span) for span in spans)


def sides(place):
    row, column = place
    return [(row - 1, column), (row + 1, column), (row, column - 1), (row, column + 1)]


@dataclass
class Cell:
    floor: str = CELL
    piece: Optional[str] = None  # none: a random one
    quarter: int = 1  # of a basket
    special: int = 0
    cover: Optional[str] = None
    under: Optional[str] = None
    penguin: Optional[str] = None  # at the top left of what it takes up
    exit: int = 0  # the portal that pieces sink into here
    entry: int = 0  # the portal that they come out of

    @property
    def thing(self):
        return THING_OF.get(self.piece)

    @property
    def is_plain(self):
        return not self.piece and not self.cover

    @property
    def is_fixed(self):
        return bool(self.cover) or (self.thing is not None and self.thing not in LOOSE)

    def put(self, thing, hits=1):
        """Puts a piece or cover here, as near to that many hits as it has a stage for."""
        keys = COVERS.get(thing) or PIECES[thing]
        setattr(self, "cover" if thing in COVERS else "piece", keys[min(hits, len(keys)) - 1])


@dataclass
class Level:
    goal: str
    grid: list  # rows of cells
    count: int = 0  # what the goal asks for; the first three kinds take it from the board
    spawns: dict = field(default_factory=dict)  # weights by key
    lesson: list = field(default_factory=list)
    drops: Optional[list] = None  # rows of keys

    def __post_init__(self):
        self.height, self.width = len(self.grid), len(self.grid[0])
        self.cells = {(row, column): cell for row, cells in enumerate(self.grid) for column, cell in enumerate(cells)
                      if cell.floor not in (GAP, HOLE)}

    def places_of(self, thing):
        return [place for place, cell in self.cells.items() if cell.thing == thing]

    def put_basket(self, top, left):
        for quarter, place in enumerate(rectangle(top, left, 2, 2), 1):
            self.cells[place].piece, self.cells[place].cover, self.cells[place].quarter = "CM", None, quarter

    def stock(self):
        """How many of the goal's items stand on the board."""
        if self.goal == "strawberries":
            return len(self.places_of("basket")) // 4 * BERRIES_PER_BASKET
        if self.goal == "penguins":
            return sum(1 for cell in self.cells.values() if cell.penguin)
        if self.goal == "jam":
            return sum(1 for cell in self.cells.values() if cell.under)
        things = {"cherries": "cherry", "waffles": "waffle", "bears": "bear", "fish": "fish", "bread": "toaster"}
        return len(self.places_of(things[self.goal]))

    def below(self, place):
        """The cell that a piece reaches next by falling straight, through gaps and portals, if there is one."""
        row, column = place
        if portal := self.cells[place].exit:
            return next(other for other, cell in self.cells.items() if cell.entry == portal)
        for row in range(row + 1, self.height):
            if self.grid[row][column].floor != GAP:
                return (row, column) if (row, column) in self.cells else None
        return None

    def springs(self):
        """The cells in which new pieces appear."""
        tops = (next(((row, column) for row in range(self.height) if self.grid[row][column].floor != GAP), None)
                for column in range(self.width))
        return [place for place in tops if place in self.cells and self.cells[place].floor != ENTRY]

    def river_rows(self):
        """How many rows at the bottom collect waffles: as few as catch every straight fall."""
        if self.goal != "waffles":
            return 0
        return self.height - min(place[0] for place in self.cells if not self.below(place))

    def layout(self):
        """What the board looks like from afar: what stands where, whatever its stage."""
        return tuple(tuple((cell.floor, cell.thing, bool(cell.cover), bool(cell.under), cell.penguin) for cell in row)
                     for row in self.grid)

    def digest(self):
        """Changes with anything that changes how the level plays."""
        content = [self.document(0, (0, 0, 0)), self.drops, [(step.kind, step.acted) for step in self.lesson]]
        return hashlib.sha1(json.dumps(content).encode()).hexdigest()[:8]

    def document(self, moves, stars):
        def layer(text):
            return [[text(cell) for cell in row] for row in self.grid]

        def portal(cell):
            return f"A#{cell.entry}" if cell.entry else f"B#{cell.exit}" if cell.exit else "@"

        waffle_springs = self.springs() if self.goal == "waffles" else []
        return {
            "Objective": {
                "imove": moves,
                "levelTpye": GOALS.index(self.goal) + 1,
                "target": [{GOAL_KEYS[self.goal]: self.count}] if self.goal in GOAL_KEYS else [],
            },
            "iDownCollectIndex": self.river_rows(),
            **{f"levelMasteryScore{star}": score for star, score in enumerate(stars, 1)},
            "gemSpawnChance": self.spawns,
            "board": {
                "visibleSize": {"width": self.width, "height": self.height},
                "floor": [[f"{cell.floor}#0#{int((row, column) in waffle_springs)}" for column, cell in enumerate(cells)]
                          for row, cells in enumerate(self.grid)],
                "top": layer(lambda cell: cell.cover or "N"),
                "obj": layer(lambda cell: f"{cell.piece or '@'}#{cell.quarter}#{cell.special}"),
                "down": layer(lambda cell: cell.under or "N"),
                "chuansong": layer(portal),
                "collect": layer(lambda cell: cell.penguin or "N"),
            },
        }
