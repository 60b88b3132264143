#!/usr/bin/env python3
"""Renders scores.py into assets/sounds/. render.sh installs what it needs first."""

import random
import subprocess
import tempfile
from array import array
from pathlib import Path

from notation import midi_file
from scores import JINGLES, MUSIC, NOISES

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
MUSIC_PEAK = 0.5


def synthesise(score, rounds):
    """Left and right samples in turn."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        midi.write_bytes(midi_file(score, rounds, tail_seconds=3))
        subprocess.run(["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi],
                       check=True)
        return array("f", raw.read_bytes())


def loop(score):
    """The second of three rounds, which begins with the echo of its own end, and melts into it at the seam."""
    samples = synthesise(score, rounds=3)
    length, seam = round(score.seconds * RATE) * 2, 2048
    middle = samples[length:2 * length]
    for i in range(seam):
        middle[i] += (samples[2 * length + i] - middle[i]) * (1 - i / seam)
    return middle


def jingle(score):
    samples = synthesise(score, rounds=1)[:round(score.seconds * RATE) * 2]
    fade = len(samples) // 3
    for i in range(fade):
        samples[-1 - i] *= i / fade
    return samples


def noise(seconds, bursts):
    source, samples = random.Random(1), array("f", [0]) * (round(seconds * RATE) * 2)
    for start, length, rise, bright_from, bright_to in bursts:
        count, level = int(length * RATE), 0
        for i in range(count):
            share = i / count
            level += (source.uniform(-1, 1) - level) * (bright_from + (bright_to - bright_from) * share)
            place = (int(start * RATE) + i) * 2
            samples[place] = samples[place + 1] = level * min(share / rise, (1 - share) / (1 - rise)) ** 2
    return samples


def write(name, samples, peak):
    gain = peak * 32767 / max(map(abs, samples))
    whole = array("h", (round(sample * gain) for sample in samples))
    subprocess.run(["oggenc", "-Q", "-r", "-R", str(RATE), "-q", "3", "-s", "1", "-o", SOUNDS / f"{name}.ogg", "-"],
                   input=whole.tobytes(), check=True)


if __name__ == "__main__":
    for name, score in MUSIC.items():
        write(name, loop(score), MUSIC_PEAK)
    for name, (peak, score) in JINGLES.items():
        write(name, jingle(score), peak)
    for name, (peak, seconds, bursts) in NOISES.items():
        write(name, noise(seconds, bursts), peak)
