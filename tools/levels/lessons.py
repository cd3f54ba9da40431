"""Tutorial scripts, and the fixed deal that lets a scripted swap work whatever the seed."""

from dataclasses import dataclass, field

from level import COLOURS, LevelError, matches_through, rectangle

STEP_TYPES = {"swap": 1, "goal": 2, "hammer": 3, "brush": 4, "glove": 5, "use": 6, "look": 7}

# Where the panel stands, in pixels above the middle of the screen.
PANEL_OVER_THE_BOARD = 60
PANEL_UNDER_THE_BOARD = -390


@dataclass
class Step:
    kind: str
    text: str
    acted: list = field(default_factory=list)  # the places that the player swaps or taps
    lit: list = field(default_factory=list)


def script(level):
    steps = {}
    for number, step in enumerate(level.lesson, 1):
        entry = {"GuideType": STEP_TYPES[step.kind], "ShowPanel": 1, "CN": step.text, "PanelPosX": 0,
                 "PanelPosY": PANEL_UNDER_THE_BOARD if step.acted or step.lit else PANEL_OVER_THE_BOARD}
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
