"""The whole set of levels: which there are, what each is asked to be, and its row in the tuning table."""

import csv
from dataclasses import astuple, dataclass, fields
from pathlib import Path

import fairness
import generator
import sources
from dice import Dice
from lessons import Step
from level import GOALS, LevelError

SOURCES = Path(__file__).resolve().parents[2] / "levels"
LEVEL_COUNT = 1500
CHAMPION_STAGES = 300
TOOTH = 5  # levels from one hard one to the next
MOST_ATTEMPTS = 2000
ATTEMPTS_PER_SHAPE = 6
GOAL_LESSONS = {"fish": "把小鱼都放出来吧！盒子会不断从上面落下来。", "toaster": "烤够这么多片面包，就能过关！"}


@dataclass
class Tuning:
    """A row of the tuning table. A level that has none gets these values."""

    name: str  # "17", or "c17" for a challenge level
    take: int = 0  # which of its possible layouts a generated level has
    pressure: int = 3
    moves: int = 30
    star1: int = 3000
    star2: int = 15000
    star3: int = 30000
    wins: int = 0  # percent of the bot's runs, with these moves
    runs: int = 0
    digest: str = ""  # of the level that was measured


def is_challenge(name):
    return name.startswith("c")


def number_of(name):
    return int(name.removeprefix("c"))


def level_path(name):
    return f"Data/{'DifficultLevel' if is_challenge(name) else 'Level'}/lv{number_of(name)}.json"


class Catalogue:
    def __init__(self, folder=SOURCES):
        self.table = folder / "tuning.csv"
        self.drawn = sources.read_levels(folder / "opening.txt")
        self.shapes = sources.read_drawings(folder / "shapes.txt")
        self.motifs = sources.read_drawings(folder / "motifs.txt")
        self.plan = sources.read_plan(folder / "plan.txt")
        self.recipes = sources.read_recipes(folder / "challenges.txt")
        self.names = [str(number) for number in range(1, LEVEL_COUNT + 1)]
        self.names += [f"c{number}" for number in range(1, len(self.recipes) + 1)]
        self.goals = self.order_goals()
        self.shape_order = Dice("shapes").shuffled(self.shapes)
        self.tunings = {name: Tuning(name) for name in self.names}
        with self.table.open(encoding="utf-8") as file:
            for row in csv.DictReader(file):
                self.tunings[row["name"]] = Tuning(*(column.type(row[column.name]) for column in fields(Tuning)))

    def save_tunings(self):
        lines = [[column.name for column in fields(Tuning)]] + [astuple(row) for row in self.tunings.values()]
        draft = self.table.with_suffix(".new")
        draft.write_text("".join(",".join(map(str, line)) + "\n" for line in lines), encoding="utf-8")
        draft.replace(self.table)

    def order_goals(self):
        """Deals the known goals round after round, so that each has its share and none comes twice running."""
        dice, hand = Dice("goals"), []
        goals = {number: level.goal for number, level in self.drawn.items()}
        goals |= {number: arrival.goal for number, arrival in self.plan.items()}
        known = set()
        for number in range(1, LEVEL_COUNT + 1):
            while number not in goals:
                fitting = [goal for goal in hand if goal not in (goals.get(number - 1), goals.get(number + 1))]
                if fitting:
                    goals[number] = fitting[0]
                    hand.remove(fitting[0])
                else:
                    hand += dice.shuffled(goal for goal in GOALS if goal in known)
            known.add(goals[number])
        return goals

    def is_drawn(self, name):
        return not is_challenge(name) and int(name) in self.drawn

    def build(self, tuning):
        """The level that a row of the tuning table describes. No level depends on another."""
        name = tuning.name
        if self.is_drawn(name):
            if fault := fairness.find_fault(self.drawn[int(name)]):
                raise LevelError(f"level {name}: {fault}")
            return self.drawn[int(name)]
        attempt_level = self.attempt_challenge if is_challenge(name) else self.attempt_ordinary
        for attempt in range(MOST_ATTEMPTS):
            if level := attempt_level(number_of(name), tuning, attempt, Dice(name, tuning.take, attempt)):
                return level
        raise LevelError(f"level {name}: its parts make no fair level")

    def attempt_challenge(self, number, tuning, _, dice):
        recipe = self.recipes[number - 1]
        brief = generator.Brief(recipe.goal, obstacles=recipe.obstacles)
        return generator.try_level(dice, brief, self.shapes[recipe.shape], self.motifs[recipe.motif], tuning.pressure)

    def attempt_ordinary(self, number, tuning, attempt, dice):
        arrival = self.plan.get(number)
        to_come = frozenset(later.what for level, later in self.plan.items() if level > number)
        brief = generator.Brief(self.goals[number], to_come, arrival and arrival.what)
        # Shapes come in turn. One that does not suit gives way to one whose turn is far off.
        turn = number + (tuning.take + attempt // ATTEMPTS_PER_SHAPE) * 37
        shape = self.shapes[self.shape_order[turn % len(self.shape_order)]]
        level = generator.try_level(dice, brief, shape, dice.choice(list(self.motifs.values())), tuning.pressure)
        if level and arrival:
            level.lesson = [Step("look", arrival.text, lit=generator.showing(level, arrival.what))]
            if arrival.what in GOAL_LESSONS:
                level.lesson.append(Step("goal", GOAL_LESSONS[arrival.what]))
        return level

    def champion_levels(self):
        """Whole teeth of the saw, from after the last lesson."""
        first = max(self.plan) // TOOTH + 1
        teeth = Dice("champions").shuffled(range(first, LEVEL_COUNT // TOOTH))[:CHAMPION_STAGES // TOOTH]
        return [tooth * TOOTH + step for tooth in teeth for step in range(1, TOOTH + 1)]
