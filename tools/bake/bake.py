"""Bakes a folder of resource sources into the folder that the game loads.

    bake.py SOURCES OUTPUT [--only TEXT]

Every source expands into products (see products.py). A product is made again only when its recipe has changed, and
products are made side by side. docs/content.md describes the source formats.
"""

import argparse
import hashlib
import json
import os
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import pictures
import sounds
from products import BakeError, Product

LEDGER = ".baked.json"
PICTURE_INDEX = "Pictures.json"


def expand(root, source):
    """The products of one source file."""
    if source.name.endswith((".svg.j2", ".json.j2", ".csv.j2")):
        return pictures.expand(root, source)
    if source.name.endswith(".sound.toml"):
        return sounds.expand(root, source)
    data = (root / source).read_bytes()
    if source.suffix == ".json":
        data = pictures.apply_palette(root, data.decode(), source).encode()
    return [Product(source.as_posix(), data)]


def make(product, target):
    """Writes one product. The folder named by BAKE_CACHE, if any, shares slow ones between build folders."""
    target.parent.mkdir(parents=True, exist_ok=True)
    if product.maker is None:
        target.write_bytes(product.recipe)
        return
    cache = os.environ.get("BAKE_CACHE")
    cached = Path(cache) / product.digest() if cache else None
    if cached and cached.exists():
        shutil.copyfile(cached, target)
        return
    product.maker(product.recipe, target)
    if cached:
        cached.parent.mkdir(parents=True, exist_ok=True)
        os.replace(shutil.copyfile(target, f"{cached}.{os.getpid()}"), cached)


def bake_source(root, output, source, known):
    """Expands a source. Returns its ledger entries and those of its products that are out of date."""
    entries, stale = {}, []
    for product in expand(root, source):
        if product.path in entries:
            raise BakeError(f"{source}: makes {product.path} twice")
        entries[product.path] = {"digest": product.digest(), "info": product.info}
        if known.get(product.path) != entries[product.path] or not (output / product.path).exists():
            stale.append(product)
    return entries, stale


def is_shared(path):
    """Files and folders that begin with "_" serve other sources and are not packaged."""
    return any(part.startswith("_") for part in path.parts)


def bake(root, output, only):
    files = sorted(path.relative_to(root) for path in root.rglob("*") if path.is_file())
    shared = hashlib.sha1()
    for path in [root / file for file in files if is_shared(file)] + sorted(Path(__file__).parent.glob("*.py")):
        shared.update(path.read_bytes())

    old = json.loads((output / LEDGER).read_text()) if (output / LEDGER).exists() else {}
    ledger, expansions = {}, {}
    with ProcessPoolExecutor() as pool:
        for source in (file for file in files if not is_shared(file)):
            name = source.as_posix()
            stamp = hashlib.sha1(shared.digest() + (root / source).read_bytes()).hexdigest()
            entry = old.get(name, {"stamp": None, "products": {}})
            fresh = entry["stamp"] == stamp and all((output / path).exists() for path in entry["products"])
            if fresh or only not in name:
                ledger[name] = entry
            else:
                expansions[name] = stamp, pool.submit(bake_source, root, output, source, entry["products"])
        makings = []
        for name, (stamp, expansion) in expansions.items():
            entries, stale = expansion.result()
            ledger[name] = {"stamp": stamp, "products": entries}
            makings += [pool.submit(make, product, output / product.path) for product in stale]
        for making in makings:
            making.result()

    owners, index = {}, {}
    for name, entry in sorted(ledger.items()):
        for path, product in entry["products"].items():
            if owners.setdefault(path, name) != name:
                raise BakeError(f"{name}: {path} is also made by {owners[path]}")
            if path.endswith(".png"):
                index[path.removesuffix(".png")] = product["info"]
    for path in {path for entry in old.values() for path in entry["products"]} - owners.keys():
        (output / path).unlink(missing_ok=True)

    output.mkdir(parents=True, exist_ok=True)
    (output / PICTURE_INDEX).write_text(json.dumps(index))
    (output / LEDGER).write_text(json.dumps(ledger))
    print(f"Baked {len(makings)} of {len(owners)} resources")


def main():
    parser = argparse.ArgumentParser(description="Bakes resource sources into the files that the game loads.")
    parser.add_argument("sources", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--only", default="", metavar="TEXT", help="bake only the sources whose path holds TEXT")
    options = parser.parse_args()
    try:
        bake(options.sources.resolve(), options.output.resolve(), options.only)
    except BakeError as error:
        sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main()
