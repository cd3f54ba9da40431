"""Expands the Jinja sources: .svg.j2 into pictures, .json.j2 into templates and rigs, .csv.j2 into a table."""

import functools
import json
import math
import posixpath
import random
import re
import traceback

import jinja2

from products import BakeError, Product, run

MAX_TEXTURE_SIDE = 4096
SMALL_SIDE = 400  # pictures up to this size are baked finer, since they are scaled up and seen closely
SMALL_DENSITY = 1.5


@functools.cache
def palette(root):
    path = root / "_art/palette.json"
    return json.loads(path.read_text()) if path.exists() else {}


def apply_palette(root, text, source):
    """Replaces each "$name" or "$name/AA" (AA: opacity in hex) of a JSON text with its colour."""

    def colour(match):
        if match[1] not in palette(root):
            raise BakeError(f"{source}: the palette has no colour {match[1]}")
        return f'"{palette(root)[match[1]]}{match[2] or ""}"'

    return re.sub(r'"\$([A-Za-z]+)(?:/([0-9A-Fa-f]{2}))?"', colour, text)


def mix(first, second, amount):
    """The colour that lies amount (0 to 1) of the way from first to second."""
    channels = [(int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def rasterise(recipe, target):
    run(["rsvg-convert", "--output", target], target, stdin=recipe)


@functools.cache
def environment(root):
    jinja = jinja2.Environment(
        loader=jinja2.FileSystemLoader(root),
        undefined=jinja2.StrictUndefined,
        extensions=["jinja2.ext.do", "jinja2.ext.loopcontrols"],
        finalize=lambda value: round(value, 4) if isinstance(value, float) else value,
    )
    jinja.globals.update(
        palette=palette(root),
        mix=mix,
        sin=lambda degrees: math.sin(math.radians(degrees)),
        cos=lambda degrees: math.cos(math.radians(degrees)),
        atan2=lambda y, x: math.degrees(math.atan2(y, x)),
        sqrt=math.sqrt,
        dice=random.Random,
        zip=zip,
    )
    return jinja


def expand(root, source):
    products = []

    def place(name):
        return name[1:] if name.startswith("/") else posixpath.join(source.parent.as_posix(), name).removeprefix("./")

    def picture(name, width, height, border=None, pivot=None, density=None, centred=False, caller=None):
        density = density or (SMALL_DENSITY if max(width, height) <= SMALL_SIDE else 1)
        if max(width, height) * density > MAX_TEXTURE_SIDE:
            raise BakeError(f"{source}: {name} is larger than {MAX_TEXTURE_SIDE} pixels")
        corner = f"{-width / 2} {-height / 2}" if centred else "0 0"
        svg = (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{round(width * density)}" height="{round(height * density)}" '
            f'viewBox="{corner} {width} {height}" preserveAspectRatio="none">{caller()}</svg>'
        )
        info = {"size": [width, height], "border": list(border or [0] * 4), "pivot": list(pivot or [0.5, 0.5])}
        products.append(Product(place(name) + ".png", svg.encode(), rasterise, info))
        return ""

    def document(name, caller=None):
        products.append(Product(place(name) + ".json", apply_palette(root, caller(), source).encode()))
        return ""

    try:
        text = environment(root).get_template(source.as_posix()).render(picture=picture, document=document)
    except (jinja2.TemplateError, TypeError, ValueError, ArithmeticError) as error:
        frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename.endswith(".j2")]
        where = f" ({frames[-1].filename}:{frames[-1].lineno})" if frames else ""
        raise BakeError(f"{source}: {error}{where}") from None
    if source.name.endswith(".csv.j2"):
        products.append(Product(source.with_suffix("").as_posix(), text.encode()))
    return products
