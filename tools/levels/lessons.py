"""Tutorial scripts, and the fixed deal that lets a scripted swap work whatever the seed."""

import re
from dataclasses import dataclass, field

from level import COLOURS, LevelError, matches_through, rectangle

STEP_TYPES = {"swap": 1, "goal": 2, "hammer": 3, "brush": 4, "glove": 5, "use": 6, "look": 7}

# Where the panel stands, in pixels above the middle of the screen. The lowest place leaves room for Continue.
PANEL_NEAR_THE_BOOSTERS = -290
PANEL_LOWEST = -400
BOARD_MIDDLE = 40
HALF_A_CELL = 38
PANEL_HEADROOM = 140  # the guide's hat stands out above it

LINE_LENGTH = 13
MOST_LINES = 3


@dataclass
class Step:
    kind: str
    text: str
    acted: list = field(default_factory=list)  # the places that the player swaps or taps
    lit: list = field(default_factory=list)


def panel_place(step, level):
    """Under the board, so that it hides nothing that it speaks of."""
    if step.kind in ("hammer", "brush", "glove"):
        return PANEL_NEAR_THE_BOOSTERS
    return max(BOARD_MIDDLE - HALF_A_CELL * level.height - PANEL_HEADROOM, PANEL_LOWEST)


def in_lines(text):
    """Breaks between clauses, so that no word is split. A text that does not fit that way is left to the panel."""
    lines = []
    for clause in re.findall(r"[^，。！？]+[，。！？]*", text):
        if lines and len(lines[-1] + clause) <= LINE_LENGTH:
            lines[-1] += clause
        else:
            lines.append(clause)
    return "\n".join(lines) if len(lines) <= MOST_LINES and all(len(line) <= LINE_LENGTH for line in lines) else text


def script(level):
    steps = {}
    for number, step in enumerate(level.lesson, 1):
        entry = {"GuideType": STEP_TYPES[step.kind], "ShowPanel": 1, "CN": in_lines(step.text), "PanelPosX": 0,
                 "PanelPosY": panel_place(step, level)}
        if step.acted or step.lit:
            marks = dict.fromkeys(step.lit, "1") | dict.fromkeys(step.acted, "2" if step.kind == "swap" else "1")
            entry["GuideCandy"] = [[marks.get((row, column), "0") for column in range(level.width)]
                                   for row in range(level.height)]
        steps[f"Step{number}"] = entry
    return {"GuideCount": len(steps), "GuideList": steps}


def deal(level, dice):
    """Fixes every piece and the first drops. The pieces drawn by hand get no neighbour of their own colour."""
    colours = [key for key in level.spawns if key in COLOURS]
    drawn = {place: cell.piece for place, cell in level.cells.items() if cell.piece in colours}
    dealt = dict(drawn)

    def would_match(place, colour):
        return any(all(dealt.get(other) == colour for other in match if other != place)
                   for match in matches_through(place))

    for place, cell in level.cells.items():
        if cell.piece:
            continue
        near = {drawn.get(other) for other in rectangle(place[0] - 1, place[1] - 1, 3, 3)}
        calm = [colour for colour in colours if not would_match(place, colour)]
        if not calm:
            raise LevelError(f"no colour can be dealt to {place}; try another deal")
        dealt[place] = cell.piece = dice.choice([colour for colour in calm if colour not in near] or calm)

    # Diagonal stripes never match among themselves.
    stripes = dice.shuffled(colours)
    level.drops = [[stripes[(row + column) % len(stripes)] if row >= level.height - 3 else "@"
                    for column in range(level.width)] for row in range(level.height)]
