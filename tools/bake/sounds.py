"""Expands the .sound.toml sources into clips.

A clip is a mix of layers, each an ABC score for one instrument or a sox recipe. Layers are brought to one loudness
before they are mixed, and the mix to the clip's level, so a source's decibels mean the same whatever makes the sound.
"""

import functools
import hashlib
import json
import math
import operator
import tempfile
import tomllib
from array import array
from pathlib import Path

from products import BakeError, Product, run

KIT = "Audio/_kit.toml"
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
SOX = ["sox", "-R", "-D"]  # repeatable noise and no dither: the same source always gives the same bytes
EFFECT_WINDOW, MUSIC_WINDOW = 0.1, 0.4  # seconds over which loudness is measured
LAYER_LOUDNESS = -36  # low, since sox clips at full scale even between effects
PEAK_CEILING = -3
ONSET = 0.01  # a layer starts where it first reaches this share of its peak
MUSIC_TAIL = 4  # seconds that the last notes and the reverb ring on into the next round


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak(samples):
    return max(max(samples), -min(samples))


def loudness(samples, window, channels=1):
    """The RMS, in decibels, of the loudest stretch of window seconds."""
    steps = 10
    size = round(window * RATE / steps) * channels
    blocks = (samples[start : start + size] for start in range(0, len(samples), size))
    energies = [sum(map(operator.mul, block, block)) for block in blocks]
    loudest = max(sum(energies[start : start + steps]) for start in range(len(energies)))
    return decibels(math.sqrt(loudest / (size * steps)))


def raw(path, channels=1):
    """How sox is told of a working file."""
    return ["-t", "f32", "-r", RATE, "-c", channels, path]


def render_layer(layer, folder, target):
    """The mono samples of one layer."""
    inputs = ["-r", RATE, "-c", 1, "-n"]
    if "score" in layer:
        score, midi, played = folder / "layer.abc", folder / "layer.mid", folder / "layer.f32"
        score.write_text(layer["score"])
        report = run(["abc2midi", score, "-o", midi], target).stdout.decode()
        if faults := [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]:
            raise BakeError(f"{target}: {layer['voice']}: {faults[0]}")
        options = f"-n -i -q -R 0 -C 0 -g 0.5 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
        run(["fluidsynth", *options, "-F", played, SOUNDFONT, midi], target)
        inputs = raw(played, 2)
    samples = array("f", run([*SOX, *inputs, *raw("-"), *layer["sox"].split()], target).stdout)
    if not any(samples):
        raise BakeError(f"{target}: {layer['voice']} makes no sound")
    return samples


def from_onset(samples):
    threshold = peak(samples) * ONSET
    return samples[next(index for index, sample in enumerate(samples) if abs(sample) >= threshold) :]


def fold(samples, length):
    """Lays what rings on past length over the start, as if the tune had already been round once."""
    tail = samples[length:]
    return array("f", map(operator.add, samples, tail)) + samples[len(tail) : length]


def render(recipe, target):
    clip = json.loads(recipe)
    music, seconds = clip["music"], clip["seconds"]
    channels, window = (2, MUSIC_WINDOW) if music else (1, EFFECT_WINDOW)
    inputs, left, right = [], [], []
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        for number, layer in enumerate(clip["layers"], 1):
            samples = render_layer(layer, folder, target)
            gain = 10 ** ((LAYER_LOUDNESS + layer["db"] - loudness(samples, window)) / 20)
            if not music:
                samples = array("f", [0]) * round(layer["at"] * RATE) + from_onset(samples)
            (folder / str(number)).write_bytes(samples)
            inputs += raw(folder / str(number))
            left.append(f"{number}v{gain * math.sqrt(1 - layer['pan']):.6f}")
            right.append(f"{number}v{gain * math.sqrt(1 + layer['pan']):.6f}")
        merge = ["-M"] if len(clip["layers"]) > 1 else []
        length = seconds + MUSIC_TAIL if music else seconds
        effects = ["remix", *(",".join(side) for side in (left, right)[:channels]), "pad", 0, length, "trim", 0, length]
        effects += ["highpass", 35, *clip["sox"].split(), "fade", "h", 0.001, length, min(length / 3, 1)]
        mix = array("f", run([*SOX, *merge, *inputs, *raw("-", channels), *effects], target).stdout)
    if music:
        mix = fold(mix, round(seconds * RATE) * channels)
    gain = min(clip["level"] - loudness(mix, window, channels), PEAK_CEILING - decibels(peak(mix)))
    output = ["-t", "wav", "-e", "signed", "-b", 16, target]
    run([*SOX, *raw("-", channels), *output, "gain", f"{gain:.3f}"], target, stdin=mix.tobytes())


@functools.cache
def load_kit(root):
    return tomllib.loads((root / KIT).read_text())


def score(kit, voice, metre, tempo, notes):
    """A whole ABC tune in C for one instrument, with the eighth note as its unit."""
    if voice == "drums":
        setup = ["channel 10"] + [f"drummap {note} {key}" for note, key in kit["drums"].items()]
    else:
        setup = [f"program {kit['instruments'][voice]}"]
    if metre == "none":
        setup += ["nobeataccents"] + (["control 64 127"] if voice in kit["ringing"] else [])
    header = ["X:1", f"M:{metre}", "L:1/8", f"Q:1/4={tempo}", "K:C"]
    return "\n".join(header + [f"%%MIDI {line}" for line in setup] + [notes, ""])


def split_layer(kit, layer, defaults):
    """A layer's voice, that voice's text, and its settings."""
    voices = layer.keys() - defaults.keys()
    if len(voices) != 1:
        raise ValueError(f"a layer takes one voice and any of {', '.join(defaults)}: {layer}")
    (voice,) = voices
    settings = defaults | layer
    return voice, layer[voice], settings | {"sox": f"{kit['tone'].get(voice, '')} {settings['sox']}"}


def effect_layer(kit, clip, member, layer):
    voice, text, settings = split_layer(kit, layer, {"at": 0, "db": 0, "step": 0.06, "sox": ""})
    text = text.format(**member)
    result = {"voice": voice, "at": settings["at"], "db": settings["db"], "pan": 0}
    if voice in kit["recipes"]:
        return result | {"sox": f"{kit['recipes'][voice].format(*text.split())} {settings['sox']}"}
    notes = f"{text} z{math.ceil(clip['seconds'] / settings['step'])}"  # the rest lets the last note ring
    tune = score(kit, voice, "none", round(30 / settings["step"]), notes)
    return result | {"score": tune, "sox": f"trim 0 {clip['seconds']} {settings['sox']}"}


def music_layer(kit, clip, chords, layer):
    voice, text, settings = split_layer(kit, layer, {"bars": [1, len(chords)], "db": 0, "pan": 0, "sox": ""})
    phrase, (first, last) = [bar.strip() for bar in text.split("|")], settings["bars"]
    if not 1 <= first <= last <= len(chords) or (last - first + 1) % len(phrase):
        raise ValueError(f"{voice}: a phrase of {len(phrase)} bars does not fill bars {first} to {last}")
    bars = [f"z{clip['beats'] * 2}"] * (first - 1)
    for index, chord in enumerate(chords[first - 1 : last]):
        root, fifth, low, mid, high = kit["chords"][chord].split()
        tones = dict(root=root, fifth=fifth, low=low, mid=mid, high=high, chord=f"[{low}{mid}{high}]")
        bars.append(phrase[index % len(phrase)].format(**tones))
    tune = score(kit, voice, f"{clip['beats']}/4", clip["tempo"], " |\n".join(bars) + " |")
    return {"voice": voice, "score": tune, "db": settings["db"], "pan": settings["pan"], "sox": settings["sox"]}


def describe(kit, clip, member):
    """Everything that render needs to know of one clip."""
    music = "chords" in clip
    known = {"level", "layers", "room", "each"} | ({"chords", "beats", "tempo"} if music else {"seconds"})
    if unknown := clip.keys() - known:
        raise ValueError(f"nothing reads {', '.join(sorted(unknown))}")
    if music:
        chords = clip["chords"].split()
        seconds = len(chords) * clip["beats"] * 60 / clip["tempo"]
        layers = [music_layer(kit, clip, chords, layer) for layer in clip["layers"]]
    else:
        seconds = clip["seconds"]
        layers = [effect_layer(kit, clip, member, layer) for layer in clip["layers"]]
    return {
        "music": music,
        "seconds": seconds,
        "layers": layers,
        "level": kit["levels"][clip["level"]],
        "sox": kit["rooms"][clip.get("room", "dry")],
        "renderer": hashlib.sha1(Path(__file__).read_bytes()).hexdigest(),
    }


def expand(root, source):
    products, where = [], source
    try:
        for name, clip in tomllib.loads((root / source).read_text()).items():
            where = f"{source}: {name}"
            for number, member in enumerate(clip.get("each", [{}]), 1):
                path = source.parent / f"{name.format(n=number)}.wav"
                recipe = json.dumps(describe(load_kit(root), clip, member))
                products.append(Product(path.as_posix(), recipe.encode(), render))
    except KeyError as error:
        raise BakeError(f"{where}: {error} is missing or unknown") from None
    except (ValueError, IndexError) as error:
        raise BakeError(f"{where}: {error}") from None
    return products
