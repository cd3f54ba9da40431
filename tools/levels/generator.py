"""Makes a level by laying a motif over a shape and furnishing it for a goal.

The dice alone decide what stands where. Pressure then decides only how thick things are, how many the goal asks for
and how the colours fall, so the tuner can make a level easier or harder and keep its look.
"""

from dataclasses import dataclass
from typing import Optional

import fairness
from level import (CELL, COLOURS, COVERS, EMPTY, ENTRY, GAP, HOLE, ICE, JAM, PENGUINS, Cell, Level, rectangle, sides)
from sources import BEAR_WEIGHT


@dataclass(frozen=True)
class Pressure:
    colours: tuple  # spawn weights
    subject: int  # hits that the goal's things take
    guard: int  # hits that obstacles take
    quota: int  # percent of the usual count, where the goal can ask for any number


# Never four colours: the game would give a skilled player a fifth, which three more moves do not make up for.
GENTLE, EASY, FIVE, SIX = (100, 100, 100, 25, 25), (100, 100, 100, 50, 50), (100,) * 5, (100, 100, 100, 100, 60, 60)
PRESSURES = [
    Pressure(GENTLE, 1, 1, 60),
    Pressure(EASY, 1, 1, 70),
    Pressure(FIVE, 1, 1, 80),
    Pressure(FIVE, 2, 1, 100),
    Pressure(FIVE, 2, 2, 115),
    Pressure(FIVE, 3, 2, 135),
    Pressure(FIVE, 4, 3, 160),
    Pressure(SIX, 4, 3, 160),
    Pressure(SIX, 4, 5, 200),
]

POTS = ["pot", "other_pot"]
OBSTACLES = ["cake", "jelly", "crate", "net", "cookie", *POTS]
SHALLOW = {"ice": 2, "jelly": 2, "cake": 2, "bear": 2, "crate": 3}  # the most hits until "deep_..." has arrived
SHAPE_FLOORS = {"o": CELL, "v": CELL, "^": ENTRY, ".": GAP, "#": HOLE}
MIDDLE = 4
FEWEST_CELLS = 48
LEAST_OF_A_MOTIF = 80  # percent; one that the shape cuts up more than this looks like noise
ACCENT_HITS = 2  # an obstacle that stands alone may be this much thicker


@dataclass
class Brief:
    """What is asked of one level."""

    goal: str
    to_come: frozenset = frozenset()  # what the player has not met yet
    feature: Optional[str] = None  # what must be seen in it
    obstacles: Optional[list] = None  # the guard's and the subject's; none leaves them to the dice


class Unfit(Exception):
    """These parts do not make a good level."""


def require(condition):
    if not condition:
        raise Unfit


def vary(dice, shape, motif):
    """The two drawings, turned and narrowed alike, and cropped to the shape."""
    if dice.chance(15):
        motif = motif[::-1]
    rows = [list(zip(*pair)) for pair in zip(shape, motif)]
    if dice.chance(50):
        rows = [row[::-1] for row in rows]
    if dice.chance(25):
        rows = [row[:MIDDLE] + row[MIDDLE + 1:] for row in rows]
    if dice.chance(25) and all(mark in "o." for mark, _ in rows[MIDDLE]):
        del rows[MIDDLE]
    for _ in ("rows", "columns"):
        used = [index for index, row in enumerate(rows) if any(mark != "." for mark, _ in row)]
        rows = list(zip(*rows[used[0]:used[-1] + 1]))
    return rows


class Furnisher:
    """One attempt at a level. Any step may find the parts Unfit."""

    def __init__(self, dice, brief, shape, motif, pressure):
        self.dice, self.brief, self.pressure = dice, brief, pressure
        rows = vary(dice, shape, motif)
        self.level = Level(brief.goal, [[Cell(SHAPE_FLOORS[mark]) for mark, _ in row] for row in rows])
        self.cells = self.level.cells
        require(len(self.cells) >= FEWEST_CELLS)

        def marked(drawing, mark):
            return [(row, column) for row, column in self.cells if rows[row][column][drawing] == mark]

        self.join_portals(marked(0, "v"), marked(0, "^"))
        self.subject, self.guard, self.accents = (marked(1, role) for role in "abc")
        require(len(self.subject) >= 6 and len(self.guard) >= 3)
        drawn = sum(mark in "ab" for row in motif for mark in row)
        require(100 * len(self.subject + self.guard) >= LEAST_OF_A_MOTIF * drawn)

        # One kind of pot at most; and jelly is kept for the cherries, since thick jelly hides what it holds.
        spared = {dice.choice(POTS)} | ({"jelly"} if brief.goal == "cherries" else set())
        known = [thing for thing in OBSTACLES if self.knows(thing) and thing not in spared]
        self.obstacles = list(brief.obstacles or dice.shuffled(known)[:2])
        featured = (brief.feature or "").removeprefix("deep_")
        if featured in OBSTACLES and featured != "jelly":
            self.obstacles[0] = featured
        colours = sorted(dice.shuffled(COLOURS)[:5])
        self.colours = dice.shuffled(colours) + [key for key in COLOURS if key not in colours]
        self.level.spawns = dict(zip(self.colours, pressure.colours))

    def furnish(self):
        getattr(self, "furnish_" + self.brief.goal)()
        self.block(self.guard, self.obstacles[0])
        self.add_accents()
        self.empty_the_sealed_cells()
        require(not fairness.find_fault(self.level))
        return self.level

    def knows(self, what):
        return what not in self.brief.to_come

    def wants(self, what, percent):
        return self.dice.chance(percent) and self.knows(what) or what == self.brief.feature

    def hits(self, thing, usual):
        if self.brief.feature == "deep_" + thing:
            return max(usual, SHALLOW[thing] + 1)
        return usual if self.knows("deep_" + thing) else min(usual, SHALLOW[thing])

    def quota(self, usual):
        return max(1, (usual * self.pressure.quota + 50) // 100)

    def plain(self, places):
        return [place for place in places if self.cells[place].is_plain]

    def mirrored(self, place):
        return place[0], self.level.width - 1 - place[1]

    def join_portals(self, exits, entries):
        require(len(exits) == len(entries))
        by_column = (sorted(places, key=lambda place: place[::-1]) for places in (exits, entries))
        for number, (sink, source) in enumerate(zip(*by_column), 1):
            self.cells[sink].exit = self.cells[source].entry = number

    def shade(self, places, thing, hits):
        """The hits of each place: one more towards the middle of the board, which is the easiest to reach."""
        def is_central(place):
            return abs(2 * place[1] - self.level.width + 1) <= 2

        return {place: self.hits(thing, hits + is_central(place)) for place in places}

    def block(self, places, thing, extra=0):
        # A whole bed of pots goes at once, so each may take longer.
        hits = self.pressure.guard + extra + (thing in POTS)
        for place, depth in self.shade(self.plain(places), thing, hits).items():
            self.cells[place].put(thing, depth)

    def block_subject(self, percent):
        if self.dice.chance(percent):
            self.block(self.subject, self.obstacles[1])

    def lay_plots(self, sizes, count):
        """Rectangles (top, left, height, width) in mirrored pairs, on the motif's subject as far as they can be."""
        plots, free, subject = [], set(self.plain(self.cells)), set(self.subject + self.accents)
        free -= {place for place, cell in self.cells.items() if place[0] < 2 or cell.exit or cell.entry}
        for height, width in sizes:
            choices = []
            for top, left in sorted(free):
                pair = sorted({(top, left), self.mirrored((top, left + width - 1))})
                places = [place for corner in pair for place in rectangle(*corner, height, width)]
                if pair[0] == (top, left) and free.issuperset(places) and len(set(places)) == len(places):
                    fit = 100 * len(subject.intersection(places)) // len(places) + self.dice.below(50)
                    choices.append((fit, pair, places))
            if choices and len(plots) < count:
                _, pair, places = max(choices)
                plots += [(*corner, height, width) for corner in pair]
                free -= set(places)
        return plots

    def furnish_jam(self):
        from_subject = self.dice.chance(60)
        if from_subject:
            start = self.subject + self.accents
        else:
            self.block_subject(50)
            rows = self.dice.choice([range(3), range(self.level.height - 3, self.level.height)])
            start = [place for place in self.cells if place[0] in rows]
        # Tips and corners would take half the game, and that half would be luck.
        tips = [place for place in self.cells if sum(side in self.cells for side in sides(place)) <= 2]
        for place in start + tips:
            self.cells[place].under = JAM
        if self.wants("honey", 60):
            require(self.accents)
            for place in self.accents:
                self.cells[place].put("honey", self.pressure.guard)

    def furnish_penguins(self):
        plots = self.lay_plots([self.dice.choice(list(PENGUINS)) for _ in range(5)], 4 + self.dice.below(3))
        buried = [place for plot in plots for place in rectangle(*plot)]
        require(len(plots) >= 3 and 10 <= len(buried) <= 30)
        shore = min(row for row, _ in buried)
        floes = self.dice.choice([[side for place in buried for side in sides(place) if side in self.cells],
                                  [place for place in self.cells if place[0] >= shore],
                                  self.subject + self.guard])
        for place in floes:
            self.cells[place].under = ICE[0]
        for place, hits in self.shade(buried, "ice", self.pressure.subject).items():
            self.cells[place].under = ICE[min(hits, len(ICE)) - 1]
        for top, left, *size in plots:
            self.cells[top, left].penguin = PENGUINS[tuple(size)]
        self.accents = [place for place in self.accents if not self.cells[place].under]

    def furnish_cherries(self):
        for place, hits in self.shade(self.subject, "jelly", self.pressure.subject).items():
            self.cells[place].put("cherry")
            self.cells[place].put("jelly", hits)

    def furnish_waffles(self):
        bank = self.level.height - self.level.river_rows()
        for places in (self.subject, self.guard, self.accents):  # nothing under the river is in the way
            places[:] = [place for place in places if place[0] <= bank]
        springs = [place for place in self.level.springs() if place[0] <= 1]
        inner = [place for place in springs if self.mirrored(place) in springs and 0 < place[1] < self.level.width / 2]
        inner = inner or springs[1:-1]
        require(inner)
        for place in self.dice.shuffled(inner)[:1 + self.dice.below(2)]:
            for twin in {place, self.mirrored(place)}.intersection(springs):
                self.cells[twin].put("waffle")
        self.block_subject(70)
        self.level.count = max(self.level.stock(), self.quota(3))

    def furnish_bears(self):
        cover = self.dice.choice([None, None, None, "net"])
        for place, hits in self.shade(self.subject, "bear", self.pressure.subject).items():
            self.cells[place].put("bear", hits)
            if cover and place[0] == self.subject[0][0]:
                self.cells[place].put(cover)
        self.level.count = len(self.subject)
        # A challenge level's weights are replaced after a loss, which would flood it with bears.
        if len(self.subject) < 12 and not self.brief.obstacles:
            self.level.spawns["S1"] = BEAR_WEIGHT
            self.level.count += self.quota(8)

    def furnish_strawberries(self):
        plots = self.lay_plots([(2, 2)] * 3, 2 + self.dice.below(3))
        require(len(plots) >= 2)
        for top, left, *_ in plots:
            self.level.put_basket(top, left)
        self.block_subject(50)
        self.level.count = self.level.stock()

    def furnish_fish(self):
        require(len(self.subject) <= 14)
        for place, hits in self.shade(self.subject, "fish", self.pressure.subject).items():
            self.cells[place].put("fish", hits)
        for place in self.accents if self.dice.chance(50) else []:
            self.cells[place].put("empty_box", self.pressure.guard)
        self.level.count = max(len(self.subject), self.quota(11))

    def furnish_bread(self):
        require(len(self.accents) >= 2)
        for place in self.accents:
            require(not self.cells[place].exit and not self.cells[place].entry)
            self.cells[place].put("toaster")
        self.block_subject(75)
        self.level.count = self.quota(8 + 4 * len(self.accents))

    def add_accents(self):
        places = [place for place in self.plain(self.accents) if not (self.cells[place].exit or self.cells[place].entry)]
        magic = self.brief.goal not in ("jam", "waffles") and self.wants("magic_ball", 30)
        present = self.dice.chance(45)
        special = 1 + self.dice.below(4)
        wrapping = self.dice.choice(["crate", "net"])
        for place in places:
            cell = self.cells[place]
            if magic:
                cell.put("magic_ball")
            elif present:
                cell.piece, cell.special = ("G", 0) if len(places) == 1 else (self.colours[0], special)
                cell.put(wrapping)
            else:
                self.block([place], self.obstacles[1], ACCENT_HITS)

    def empty_the_sealed_cells(self):
        if not self.wants("empty", 50):
            return
        fed = fairness.supplied(self.level, lambda cell: cell.is_fixed)
        sealed = [cell for place, cell in self.cells.items() if place not in fed and not cell.is_fixed]
        if len(sealed) >= 4 and all(cell.is_plain and cell.floor == CELL for cell in sealed):
            for cell in sealed:
                cell.floor = EMPTY


def showing(level, what):
    """The places where a thing of the plan can be seen."""
    deep = {"deep_ice": ("under", ICE[2:]), "deep_jelly": ("cover", COVERS["jelly"][2:]),
            "deep_crate": ("cover", COVERS["crate"][3:]), "deep_cake": ("piece", ["Z3", "Z4"]),
            "deep_bear": ("piece", ["S3", "S4"])}

    def shows(cell):
        if what in deep:
            layer, keys = deep[what]
            return getattr(cell, layer) in keys
        floors = {"portal": cell.exit or cell.entry, "hole": cell.floor == HOLE, "empty": cell.floor == EMPTY}
        return floors.get(what, cell.thing == what)

    return [(row, column) for row, cells in enumerate(level.grid) for column, cell in enumerate(cells) if shows(cell)]


def try_level(dice, brief, shape, motif, pressure):
    """A fair level that meets the brief, or None when these parts and dice make none."""
    marks = {mark for row in shape for mark in row}
    if ("v" in marks and "portal" in brief.to_come) or ("#" in marks and "hole" in brief.to_come):
        return None
    try:
        level = Furnisher(dice, brief, shape, motif, PRESSURES[pressure]).furnish()
    except Unfit:
        return None
    return level if not brief.feature or showing(level, brief.feature) else None
