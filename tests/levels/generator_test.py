"""The level tools refuse what they should, and the tuning table is up to date."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/levels"))

import fairness
import sources
from catalogue import Catalogue
from level import LevelError

OPEN_ROWS = [". . . . ."] * 4


def parse(goal, *rows):
    return sources.parse_level(["level 1", f"goal {goal}", "colours rybg", *OPEN_ROWS, *rows])


class LevelTools(unittest.TestCase):
    def test_unfair_levels_are_refused(self):
        for fault, goal, *rows in [
            ("nothing serves", "cherries", ". . C . ."),
            ("more than there is", "bears 3", ". B . B ."),
            ("short of the river", "waffles", ". W . . .", *["~ . . . ~"] * 3),
            ("nothing can refill", "bread", ". T T T .", ". . . . ."),
            ("never goes", "jam", ". . M . . : % . . . ."),
            ("too little room", "fish 12", ". . F . ."),
            ("no match can reach", "penguins", "~ ~ ~ ~ ~", ". ~ . . . : 1a . . . ."),
            ("no jam to start from", "jam", "~ ~ ~ ~ ~", ". . . . . : % . . . ."),
        ]:
            with self.subTest(fault):
                self.assertIn(fault, fairness.find_fault(parse(goal, *rows)) or "")

    def test_a_portal_supplies_what_a_hole_cuts_off(self):
        rows = [". . . . . : . . v1 . .", "# # # # #", "~ . . . ~ : . . ^1 . .", ". . R . ."]
        self.assertIn("nothing can refill", fairness.find_fault(parse("cherries", *rows)))
        rows[2:] = ["~ ~ . ~ ~ : . . ^1 . .", "~ . R . ~"]
        self.assertIsNone(fairness.find_fault(parse("cherries", *rows)))

    def test_faulty_drawings_are_refused(self):
        for row in [". . Z . .", ". . .", ". S S . .", ". . . . . : 1a . 1a . .", "> dance: no"]:
            with self.subTest(row), self.assertRaises(LevelError):
                parse("jam", row)

    def test_every_level_was_measured_as_it_is_now(self):
        catalogue = Catalogue()
        rows = catalogue.tunings.values()
        self.assertEqual([row.name for row in rows if catalogue.build(row).digest() != row.digest], [], "retune")
        self.assertGreaterEqual(min(row.wins for row in rows), 20)


if __name__ == "__main__":
    unittest.main()
