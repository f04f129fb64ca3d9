"""Turns written music into a stereo loop.

Everything is in 4/4 and counted in eighths, with "|" between bars.
  melody   "E5:1 G5:2 -:5"    note:length, "-" is a rest
  chords   "C | Dm7 G7"       the chords of a bar share it equally
  figure   "R:3 F:1 *:4"      one bar, repeated over the chords. R, F and O are the bass's root, fifth and
                              octave, 1 to 4 single notes of the chord from below, and * the whole chord
  drums    "X...x..."         a step to each character: X is an accent, x a soft hit
"""
import re
from dataclasses import dataclass
from typing import Callable

import numpy as np

from measure import loudness
from synthesis import add, band, dice, gain, limited, panned, ring_convolve, room_response, samples

BAR = 8
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10),
          "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "7sus": (0, 5, 7, 10)}
LOWEST_BASS, LOWEST_CHORD = 33, 55  # A1 and G3. Folding chords into one octave keeps their voices close.


def split_name(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return LETTERS[letter] + ACCIDENTALS[accidental], rest


def key_of(note):
    semitone, octave = split_name(note)
    return semitone + 12 * (int(octave) + 1)


def key_hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def hertz(note):
    return key_hertz(key_of(note))


def read_bar(bar):
    """Yields (start, length, symbol) for all but the rests."""
    at = 0
    for word in bar.split():
        symbol, length = word.split(":")
        if symbol != "-":
            yield at, float(length), symbol
        at += float(length)
    if at != BAR:
        raise ValueError(f"{at} eighths in the bar '{bar.strip()}'")


def melody(text, octaves=0):
    """Notes as (start, length, keys)."""
    return [(number * BAR + at, length, [key_of(note) + 12 * octaves])
            for number, bar in enumerate(text.split("|")) for at, length, note in read_bar(bar)]


def chord_keys(chord, symbol):
    root, kind = split_name(chord)
    if symbol in "RFO":
        return [LOWEST_BASS + (root - LOWEST_BASS) % 12 + {"R": 0, "F": 7, "O": 12}[symbol]]
    keys = sorted(LOWEST_CHORD + (root + step - LOWEST_CHORD) % 12 for step in CHORDS[kind])
    return keys if symbol == "*" else [(keys + [keys[0] + 12])[int(symbol) - 1]]


def figure(chords, pattern, octaves=0):
    """The notes of an accompaniment."""
    notes = []
    for number, bar in enumerate(chords.split("|")):
        names = bar.split()
        for at, length, symbol in read_bar(pattern):
            keys = chord_keys(names[int(at * len(names) / BAR)], symbol)
            notes.append((number * BAR + at, length, [key + 12 * octaves for key in keys]))
    return notes


@dataclass(frozen=True)
class Player:
    instrument: Callable
    level: float        # Decibels against the lead, measured while this player plays.
    pan: float = 0
    room: float = 0.3
    strum: float = 0    # Seconds between the notes of a chord.


class Tune:
    """Collects a track for each player, then mixes them."""

    def __init__(self, tempo, bars, swing=0):
        self.eighth = 30 / tempo
        self.swing = swing  # How late the off-beats come, in eighths.
        self.length = samples(bars * BAR * self.eighth)
        self.tracks = {}
        self.touch = dice("touch")

    def play(self, bar, player, notes):
        for at, length, keys in notes:
            start = bar * BAR + at
            held = round(0.9 * (self._seconds(start + length) - self._seconds(start)), 3)
            for order, key in enumerate(keys):
                note = player.instrument(key_hertz(key), held)
                self._sound(player, note, self._seconds(start) + order * player.strum, 0.88 if at % 2 else 1)

    def drum(self, bars, player, pattern):
        for bar in bars:
            for step, mark in enumerate(pattern):
                if mark != ".":
                    at = self._seconds((bar + step / len(pattern)) * BAR)
                    self._sound(player, player.instrument(), at, {"X": 1, "x": 0.5}[mark])

    def mix(self, room_seconds):
        dry, send = np.zeros((self.length, 2)), np.zeros(self.length)
        for player, track in self.tracks.items():
            track = track * gain(player.level - loudness(track))
            dry += panned(track, player.pan)
            send += player.room * track
        wet = np.column_stack([ring_convolve(send, room_response(room_seconds, side)) for side in "LR"])
        return limited(band(dry + wet, 32, 14000, loop=True), 3.5, loop=True)

    def _seconds(self, eighths):
        return (eighths + self.swing * (1 - abs(eighths % 2 - 1))) * self.eighth

    def _sound(self, player, note, at, level):
        if player not in self.tracks:
            self.tracks[player] = np.zeros(self.length)
        add(self.tracks[player], note * level * self.touch.uniform(0.88, 1), at, loop=True)
