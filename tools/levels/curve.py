"""The difficulty curve: how often the bot should win each level, and a plot of how often it does."""

from dataclasses import dataclass
from statistics import mean

from catalogue import LEVEL_COUNT, TOOTH, number_of

TOLERANCE = 10  # points that a band may be off its aim


@dataclass
class Band:
    title: str
    names: list
    aim: int  # percent of runs won
    tooth: tuple  # points added through each five levels: easy first, hard last


def span(first, last, prefix=""):
    return [f"{prefix}{number}" for number in range(first, last + 1)]


BANDS = [
    Band("levels 1-20", span(1, 20), 95, (3, 2, 1, 0, -6)),
    Band("levels 21-100", span(21, 100), 75, (15, 6, 2, -3, -20)),
    Band("levels 101-1500", span(101, LEVEL_COUNT), 55, (20, 5, 0, -5, -20)),
    Band("challenges", span(1, 20, "c"), 25, (0,) * TOOTH),
]


def aim(name):
    band = next(band for band in BANDS if name in band.names)
    return band.aim + band.tooth[(number_of(name) - 1) % TOOTH]


def plot(wins):
    """An SVG of the percentages won, by level name. Each line joins the means of one step of the tooth."""
    left, top, width, height = 44, 34, 640, 220
    edges = [0, 20, 40, 70] + list(range(100, LEVEL_COUNT + 1, 100))

    def point(number, percent):
        share = number / 400 if number <= 100 else 0.25 + 0.75 * (number - 100) / (LEVEL_COUNT - 100)
        return round(left + share * width), round(top + height * (1 - percent / 100))

    def text(x, y, words, anchor="middle", colour="#444"):
        return f'<text x="{x}" y="{y}" text-anchor="{anchor}" fill="{colour}">{words}</text>'

    def line(points, colour, style=""):
        path = " ".join("{},{}".format(*point(*each)) for each in points)
        return f'<polyline points="{path}" fill="none" stroke="{colour}" {style}/>'

    parts = ['<rect width="100%" height="100%" fill="#fff"/>', text(left + width // 2, top + height + 36, "level")]
    for percent in range(0, 101, 25):
        parts += [line([(0, percent), (LEVEL_COUNT, percent)], "#ddd"),
                  text(left - 6, point(0, percent)[1] + 4, f"{percent}%", "end")]
    parts += [text(point(number, 0)[0], top + height + 18, number) for number in (1, 20, 50, 100, 500, 1000, 1500)]
    aims = [(number_of(band.names[end]), band.aim) for band in BANDS[:-1] for end in (0, -1)]
    parts += [line(aims, "#888", 'stroke-dasharray="4"'), text(left + width, 18, "- - aim", "end", "#888")]
    series = [("first of five", {1}, "#2e9e4f"), ("all levels", range(TOOTH), "#2b62c9"), ("fifth", {0}, "#d6453d")]
    for index, (title, steps, colour) in enumerate(series):
        means = [((first + last) / 2, mean(wins[name] for name in span(first + 1, last) if int(name) % TOOTH in steps))
                 for first, last in zip(edges, edges[1:])]
        parts += [line(means, colour, 'stroke-width="2"'), text(left + 110 * index, 18, title, "start", colour)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="710" height="300" font-family="sans-serif" font-size="12">\n'
            + "\n".join(parts) + "\n</svg>\n")
