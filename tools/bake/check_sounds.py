"""Measures every clip of the audio table, and fails if a player would hear something wrong with one.

    check_sounds.py RESOURCES [--list]
"""

import argparse
import statistics
import sys
import wave
from array import array
from pathlib import Path

from sounds import EFFECT_WINDOW, MUSIC_WINDOW, RATE, decibels, loudness, peak

TABLE = "Data/GameData/Audio.csv"
HEADER_LINES = 2
FULL_SCALE = 32768
# Levels are in decibels, times in seconds.
SILENCE = -45
MAX_PEAK = -1
MAX_FROM_MEDIAN = 9
MAX_LEAD = 0.02
MAX_LAST_SAMPLE = -60
MIN_TUNE = 30
GAP_LEVEL, GAP_TIME = -55, 0.05
SEAM_TIME = 0.002


def read_clip(path, channels):
    with wave.open(str(path)) as clip:
        if (clip.getframerate(), clip.getsampwidth(), clip.getnchannels()) != (RATE, 2, channels):
            raise wave.Error(f"is not {RATE} Hz, 16 bits, {channels} channel(s)")
        samples = array("f", (sample / FULL_SCALE for sample in array("h", clip.readframes(clip.getnframes()))))
    if not samples:
        raise wave.Error("is empty")
    return samples


def effect_faults(samples):
    if decibels(peak(samples[: round(MAX_LEAD * RATE)])) < SILENCE:
        yield "starts with silence"
    if decibels(abs(samples[-1])) > MAX_LAST_SAMPLE:
        yield "is cut off at its end"


def loop_faults(samples):
    """What is wrong with one channel of a tune."""
    if len(samples) < MIN_TUNE * RATE:
        yield f"is shorter than {MIN_TUNE} s"
    span = round(GAP_TIME * RATE)
    looped = samples + samples[:span]
    if any(decibels(peak(looped[at : at + span])) < GAP_LEVEL for at in range(0, len(samples), span // 2)):
        yield "has a gap"
    # A click is a sharper bend in the wave at the seam than any just before or after it.
    span = round(SEAM_TIME * RATE)
    seam = samples[-span:] + samples[:span]
    bends = [abs(a - 2 * b + c) for a, b, c in zip(seam, seam[1:], seam[2:])]
    across, around = bends[span - 2 : span], bends[: span - 2] + bends[span:]
    if max(across) > 2 * max(around) + 4 / FULL_SCALE:
        yield "clicks where it loops"


def check(resources, listing):
    rows = [line.split(",") for line in (resources / TABLE).read_text().splitlines()[HEADER_LINES:]]
    faults, effect_levels = [], {}
    for _, name, use in rows:
        music = use == "music"
        channels, window = (2, MUSIC_WINDOW) if music else (1, EFFECT_WINDOW)
        try:
            samples = read_clip(resources / "Audio" / f"{name}.wav", channels)
        except (OSError, EOFError, wave.Error) as error:
            faults.append(f"{name}: {error}")
            continue
        level, top = loudness(samples, window, channels), decibels(peak(samples))
        if listing:
            print(f"{name:22}{len(samples) / channels / RATE:6.2f} s  loudness {level:5.1f} dB  peak {top:5.1f} dB")
        if music:
            found = {fault for channel in range(channels) for fault in loop_faults(samples[channel::channels])}
        else:
            found = set(effect_faults(samples))
            effect_levels[name] = level
        if level < SILENCE:
            found.add("is silent")
        if top > MAX_PEAK:
            found.add(f"clips: its peak is {top:.1f} dB")
        faults += [f"{name}: {fault}" for fault in sorted(found)]

    if not effect_levels:
        return faults + [f"{TABLE}: no effect to measure"]
    median = statistics.median(effect_levels.values())
    for name, level in effect_levels.items():
        if abs(level - median) > MAX_FROM_MEDIAN:
            faults.append(f"{name}: is {level - median:+.1f} dB from the median effect")
    print(f"Checked {len(rows)} clips; the median effect is at {median:.1f} dB")
    return faults


def main():
    parser = argparse.ArgumentParser(description="Checks the baked clips that the audio table names.")
    parser.add_argument("resources", type=Path, help="the baked resource folder")
    parser.add_argument("--list", action="store_true", help="print each clip's length, loudness and peak")
    options = parser.parse_args()
    if not (options.resources / TABLE).exists():
        sys.exit(f"{options.resources} has no {TABLE}")
    if faults := check(options.resources, options.list):
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
