"""The music and the effects of the game."""

from notation import *


def room():
    """A sunny stroll in F: theme, answer, a dreamier middle, and the theme again with bells."""
    verse, turn = "Fmaj7 Dm7 Gm7 C7 Am7 Dm7 Gm7 C7", "Fmaj7 Dm7 Gm7 C7 Am7 D7 C7 F"
    middle = "Bbmaj7 C7 Am7 Dm7 Gm7 Am7 Bbmaj7 C7"
    chords = " ".join([verse, turn, middle, turn])
    opening = "A4 . C5 F5 - E5 C5 . | D5 - . A4 - . F4 A4 | Bb4 . D5 G5 - F5 D5 . | E5 - - C5 - - . . |"
    question = "C5 . E5 A5 - G5 E5 . | F5 - . D5 - . A4 C5 | D5 - Bb4 . G4 A4 Bb4 D5 | C5 - - - . . G4 . |"
    answer = "C5 . E5 A5 - G5 E5 . | F#5 - . D5 - . A5 . | G5 - E5 . C5 D5 E5 G5 | F5 - - - - - . . |"
    dream = """D5 - - F5 A5 - - - | G5 - - E5 C5 - - - | E5 - - G5 C6 - A5 G5 | F5 - - - - - . . |
               D5 - - F5 Bb5 - A5 G5 | E5 - - G5 A5 - G5 E5 | F5 - D5 - F5 - A5 - | G5 - - - - - . . |"""
    return Score(105, 128, [
        Voice(MARIMBA, 84, melody(opening + question) + melody(opening + answer, 96), 56),
        Voice(VIBRAPHONE, 76, melody(opening + answer, 32), 56),
        Voice(FLUTE, 62, melody(dream, 64), 70),
        Voice(CELESTA, 52, melody(opening + answer, 96), 84),
        Voice(NYLON_GUITAR, 56, accompany(chords, "0 123 . 123 - . 123 .", "E3"), 40),
        Voice(UPRIGHT_BASS, 84, accompany(chords, "0 - - 2 2 - - 0", "E1")),
        Voice(STRINGS, 36, accompany(middle + " " + turn, "123", "E3", 64), 80),
        Voice(PIZZICATO, 48, accompany(turn, ". . 2 . . . 1 .", "C4", 32), 92),
        Voice(DRUMS, 46, melody("kick+shaker shaker shaker stick+shaker kick+shaker shaker stick+shaker shaker " * 32)),
    ])


def conference():
    """Reporters on tiptoe."""
    chords = "C Am Dm7 G7 C A7 Dm7 G7 F Fm Em7 A7 Dm7 G7 C G7"
    tune = """E5 . G5 . E5 D5 C5 . | A4 . C5 . E5 - - . | F5 . A5 . F5 E5 D5 . | B4 . D5 . G5 - - . |
              E5 . G5 . C6 - G5 . | A5 . G5 . E5 - C#5 . | D5 E5 F5 . A5 . F5 . | G5 - - - . . . . |
              A5 - - F5 C5 - . . | Ab5 - - F5 C5 - . . | G5 . E5 . B4 . D5 . | C#5 - E5 - A5 - . . |
              F5 . E5 . D5 . A4 . | B4 . D5 . F5 . B4 . | C5 - - - . . . . | . . G4 . B4 . D5 . |"""
    return Score(120, 128, [
        Voice(PIZZICATO, 88, melody(tune), 54),
        Voice(CLARINET, 64, melody(tune, 64), 54),
        Voice(JAZZ_GUITAR, 54, accompany(f"{chords} {chords}", ". . 123 . . . 123 .", "E3"), 88),
        Voice(VIBRAPHONE, 44, accompany(chords, "12 - - 23 - - - -", "A3", 64), 40),
        Voice(UPRIGHT_BASS, 86, accompany(f"{chords} {chords}", "0 1 2 1", "E1")),
        Voice(DRUMS, 44, melody("ride . ride+stick hat ride . ride+stick hat " * 32)),
    ])


def photoshoot():
    """A catwalk strut."""
    chords = "Am7 D7 Gmaj7 Cmaj7 Am7 D7 Em7 Em7 Cmaj7 D7 Bm7 Em7 Am7 Bm7 Cmaj7 D7"
    tune = """E5 . E5 G5 - E5 . C5 | D5 - . A4 - . . . | D5 . D5 F#5 - D5 . B4 | E5 - - - . . . . |
              E5 . E5 G5 - A5 . G5 | F#5 - . D5 - . E5 F#5 | G5 - E5 - B4 - D5 E5 | - - - - . . . . |
              G5 - - E5 - - B5 - | A5 - - F#5 - - D5 - | F#5 - - D5 - - A5 - | G5 - - - . . E5 G5 |
              A5 . G5 . E5 - . . | B5 . A5 . F#5 - . . | C6 . B5 . G5 . E5 . | F#5 - A5 - - - . . |"""
    both = f"{chords} {chords}"
    return Score(125, 128, [
        Voice(ELECTRIC_PIANO, 88, melody(tune) + melody(tune, 64), 58),
        Voice(GLOCKENSPIEL, 44, melody(tune, 64), 80),
        Voice(MUTED_GUITAR, 58, accompany(both, ". . 23 . . 23 . 23 . . 23 . . 23 23 .", "G3"), 94),
        Voice(STRINGS, 44, accompany(both, "123", "G3"), 36),
        Voice(FINGER_BASS, 80, accompany(both, "0 . 0 2 . 0 3 2", "E1")),
        Voice(DRUMS, 54, melody("kick open kick+clap hat kick open kick+clap hat " * 32)),
    ])


def jingle(seconds, *parts):
    """Parts are (program, notes); a word lasts a sixteenth of a second."""
    return Score(60, seconds, [Voice(program, 100, melody(notes, step=1 / 16)) for program, notes in parts])


def hold(note, steps):
    return note + " -" * steps


MUSIC = {"room": room(), "conference": conference(), "photoshoot": photoshoot()}

# Each with the height of its peak, from 0 to 1.
JINGLES = {
    "tap": (0.35, jingle(0.16, (MARIMBA, "C6"))),
    "page": (0.3, jingle(0.22, (MARIMBA, "A5 C6"))),
    "buy": (0.35, jingle(0.25, (MARIMBA, "F5 C6"), (CELESTA, ". F6"))),
    "coin": (0.3, jingle(0.4, (GLOCKENSPIEL, "C6 F6 - -"))),
    "gem": (0.4, jingle(0.7, (CELESTA, "A6 C7 F7 - - -"), (MUSIC_BOX, "F6 A6 C7 - -"))),
    "popup": (0.35, jingle(0.4, (PIZZICATO, "F4 C5 F5"))),
    "deny": (0.4, jingle(0.4, (MARIMBA, "D4 . Bb3 -"))),
    "mail": (0.5, jingle(1.2, (VIBRAPHONE, "A5 - - F5 - - C6 - - - - - -"))),
    "correct": (0.5, jingle(0.8, (VIBRAPHONE, "C6 - F6+A6 - - - - -"))),
    "wrong": (0.4, jingle(0.7, (CLARINET, "Eb4 - - D4 - - - -"))),
    "sparkle": (0.4, jingle(1.2, (CELESTA, "F6 C7 A6 F7 C7 G7 F7 - - -"))),
    "task_done": (0.6, jingle(1.5, (HARP, "F4 A4 C5 F5 A5 C6 F6 - - - - -"), (GLOCKENSPIEL, ". . . . . . F6+A6 - - - - -"))),
    "milestone": (0.7, jingle(2.4, (BRASS, "C4+F4 . C4+F4 . C4+F4 . F4+A4 - - - E4+G4 - - " + hold("F4+A4+C5", 10)),
                              (GLOCKENSPIEL, ". " * 13 + "F5 A5 C6 F6 - - - -"), (DRUMS, ". " * 13 + "kick+crash"))),
    "reveal": (0.75, jingle(4.2, (HARP, "C4 E4 G4 Bb4 C5 E5 G5 Bb5 C6 E6 G6 Bb6 C7 - - - " + hold("F5+A5+C6+F6", 24)),
                            (STRINGS, hold("C4+G4+Bb4", 15) + " " + hold("F4+A4+C5+F5", 30)),
                            (BRASS, ". " * 16 + "F4+A4 - - . F4+A4 . G4+Bb4 . " + hold("A4+C5+F5", 18)),
                            (GLOCKENSPIEL, ". " * 24 + "F6 C6 A6 F6 C7 - - - - - - -"), (DRUMS, ". " * 16 + "kick+crash"))),
    "applause_bad": (0.3, jingle(1.9, (DRUMS, "clap . . . . . . clap . . . . . . . . . clap . . . . . . . . clap"))),
    "applause_medium": (0.35, jingle(2.4, (APPLAUSE, hold("C4", 26)))),
    "applause_good": (0.65, jingle(3.4, (APPLAUSE, hold("G3+C4+F4", 40)), (GLOCKENSPIEL, "F6 A6 C7"))),
}

# Shaped noise: the peak, the seconds, and bursts of (start, seconds, share spent rising, brightness from, to).
NOISES = {
    "shutter": (0.6, 0.22, [(0, 0.04, 0.05, 0.9, 0.5), (0.09, 0.09, 0.05, 0.6, 0.2)]),
    "swish": (0.35, 0.45, [(0, 0.45, 0.45, 0.04, 0.4)]),
    "scrub": (0.3, 0.9, [(0.22 * i, 0.2, 0.4, 0.15 + 0.15 * (i % 2), 0.3 - 0.15 * (i % 2)) for i in range(4)]),
}
