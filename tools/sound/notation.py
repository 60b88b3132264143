"""A small notation for scores, and their translation into MIDI files."""

import re
import struct
from dataclasses import dataclass

# General MIDI programs.
PIANO, ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = 0, 4, 8, 9, 10, 11, 12
NYLON_GUITAR, JAZZ_GUITAR, MUTED_GUITAR, UPRIGHT_BASS, FINGER_BASS = 24, 26, 28, 32, 33
PIZZICATO, HARP, STRINGS, BRASS, CLARINET, FLUTE, APPLAUSE = 45, 46, 49, 61, 71, 73, 126
DRUMS = -1
DRUM_KEYS = {"kick": 36, "stick": 37, "clap": 39, "hat": 42, "open": 46, "crash": 49, "ride": 51, "shaker": 70}

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": (0, 4, 7, 12), "m": (0, 3, 7, 12), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
TICKS = 480


@dataclass
class Voice:
    program: int
    volume: int
    notes: list  # of (beat, beats, key)
    pan: int = 64


@dataclass
class Score:
    tempo: int
    beats: float
    voices: list

    @property
    def seconds(self):
        return self.beats * 60 / self.tempo


def pitch_class(name):
    return SEMITONES[name[0]] + name.count("#") - name[1:].count("b")


def key_of(name):
    return DRUM_KEYS.get(name) or pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def melody(text, start=0, step=0.5):
    """Each word lasts one step: a note such as F#5 (or C5+E5, or a drum), "-" to hold it, "." for a rest."""
    notes, held = [], []
    for index, word in enumerate(text.replace("|", " ").split()):
        if word == "-":
            for note in held:
                note[1] += step
        else:
            held = [] if word == "." else [[start + index * step, step, key_of(name)] for name in word.split("+")]
            notes += held
    return notes


def accompany(chords, pattern, lowest, start=0):
    """One bar of the pattern for each chord. A word names chord tones (0 is the root), or is "-" or "."."""
    notes = []
    for bar, chord in enumerate(chords.split()):
        root, shape = re.fullmatch(r"([A-G][b#]?)(.*)", chord).groups()
        root_key = key_of(lowest) + (pitch_class(root) - key_of(lowest)) % 12
        words = pattern.split()
        step, held = 4 / len(words), []
        for index, word in enumerate(words):
            if word == "-":
                for note in held:
                    note[1] += step
            else:
                tones = [root_key + CHORD_SHAPES[shape][int(digit)] for digit in word.strip(".")]
                held = [[start + bar * 4 + index * step, step, key] for key in tones]
                notes += held
    return notes


def _variable_length(number):
    data = [number & 127]
    while number := number >> 7:
        data.insert(0, number & 127 | 128)
    return bytes(data)


def midi_file(score, rounds, tail_seconds):
    events = [(0, b"\xff\x51\x03" + (60_000_000 // score.tempo).to_bytes(3, "big"))]
    for index, voice in enumerate(score.voices):
        channel = 9 if voice.program == DRUMS else index
        events += [(0, bytes([0xC0 | channel, max(voice.program, 0)])), (0, bytes([0xB0 | channel, 10, voice.pan]))]
        for offset in (score.beats * turn for turn in range(rounds)):
            for beat, beats, key in voice.notes:
                accent = 0 if beat % 1 == 0 else -9
                events.append((round((offset + beat) * TICKS), bytes([0x90 | channel, key, voice.volume + accent])))
                events.append((round((offset + beat + beats * 0.95) * TICKS), bytes([0x80 | channel, key, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + round(tail_seconds * score.tempo / 60 * TICKS), b"\xff\x2f\x00"))

    track, now = b"", 0
    for tick, data in events:
        track += _variable_length(tick - now) + data
        now = tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track
