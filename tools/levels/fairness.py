"""What every level must promise before it is played. How hard it is, only the bot can say."""

from level import PERMANENT, matches_through, rectangle, sides

FEWEST_FREE_PIECES = 18  # with fewer, even a shuffle may not find a move
MOST_RIVER_ROWS = 2
RENEWED_GOALS = {"waffles", "fish", "bread"}  # the game supplies as many of these as the goal asks for


def spread(starts, steps):
    """Every place that can be reached from starts; steps(place) gives those one step away."""
    reached, frontier = set(starts), list(starts)
    while frontier:
        for place in steps(frontier.pop()):
            if place not in reached:
                reached.add(place)
                frontier.append(place)
    return reached


def supplied(level, blocks):
    """The places that new pieces can get to, past the cells for which blocks(cell) holds."""
    passable = {place for place, cell in level.cells.items() if not blocks(cell)}

    def falls(place):
        row, column = place
        return passable.intersection([level.below(place), (row + 1, column - 1), (row + 1, column + 1)])

    return spread(passable.intersection(level.springs()), falls)


def islands(level):
    """The parts of the board that no match can join."""
    left = set(level.cells)
    while left:
        island = spread([min(left)], lambda place: left.intersection(sides(place)))
        left -= island
        yield island


def has_room(places, height, width):
    return any(places.issuperset(rectangle(*place, height, width)) for place in places)


def find_fault(level):
    """The first promise that the level breaks, in words, or None."""
    stock = level.stock()
    if stock == 0 or (level.goal == "jam" and stock == len(level.cells)):
        return "the goal is met at the start, or nothing serves it"
    if level.count > stock and level.goal not in RENEWED_GOALS and "S1" not in level.spawns:
        return "the goal asks for more than there is"
    if level.river_rows() > MOST_RIVER_ROWS:
        return "a waffle could come to rest short of the river"
    if any(not level.cells[place].cover for place in level.places_of("cherry")):
        return "a cherry has no jelly"

    lasting = {place for place, cell in level.cells.items() if cell.thing not in PERMANENT}
    if level.goal in ("jam", "waffles") and len(lasting) < len(level.cells):
        return "something that never goes stands in the goal's way"
    if dry := lasting - supplied(level, lambda cell: cell.thing in PERMANENT):
        return f"nothing can refill {min(dry)}"
    free = {place for place in supplied(level, lambda cell: cell.is_fixed) if not level.cells[place].thing}
    to_come = level.count - stock if level.goal == "fish" else 0
    if len(free) - to_come < FEWEST_FREE_PIECES or not (has_room(free, 2, 4) or has_room(free, 3, 3)):
        return "there is too little room for the first moves"

    for place, cell in level.cells.items():
        needs_match = not cell.under if level.goal == "jam" else cell.under
        if needs_match and (place not in lasting or not any(map(lasting.issuperset, matches_through(place)))):
            return f"no match can reach {place}"
    if level.goal == "jam" and not all(any(level.cells[place].under for place in part) for part in islands(level)):
        return "a part of the board has no jam to start from"
    return None
