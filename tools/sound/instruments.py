"""The band. A pitched instrument is f(pitch, seconds held); a drum takes nothing. All peak at 1."""
import functools

import numpy as np

from synthesis import (RATE, TAU, band, clock, curve, decay, gate, harmonics, modes, noise, normalised,
                       phase, vibrato)


def instrument(voice):
    """Levels a voice, closes its end and remembers its notes, as tunes repeat them."""
    @functools.cache
    @functools.wraps(voice)
    def play(*note):
        x = voice(*note)
        return normalised(x * gate(np.arange(len(x)) / RATE, 0.0003, 0.03))
    return play


@instrument
def marimba(pitch, held):
    t = clock(held + 0.7)
    bar = modes(t, pitch, [(1, 1, 0.26), (2, 0.08, 0.15), (3.98, 0.35, 0.06), (9.9, 0.08, 0.015)], 0.002)
    return (bar + 0.12 * noise(t, "mallet", 500, 2500) * decay(t, 0.006)) * gate(t, 0.001, 0.3)


@instrument
def bell(pitch, held):
    t = clock(held * 3)
    partials = [(1, 1, held * 0.7), (1.003, 0.25, held), (2, 0.2, held * 0.4), (2.76, 0.2, held * 0.2),
                (5.4, 0.08, held * 0.08)]
    return modes(t, pitch, partials) * gate(t, 0.001, held)


@instrument
def electric_piano(pitch, held):
    t = clock(held + 0.15)
    angle = phase(t, pitch)
    tone = np.sin(angle + (0.4 + 1.3 * np.exp(-t / 0.3)) * np.sin(angle))
    tine = 0.07 * np.sin(7 * angle) * decay(t, 0.05)
    return (tone + tine) * decay(t, 1.3, 0.004) * (1 + 0.12 * np.sin(TAU * 4.3 * t)) * gate(t, 0.002, 0.15)


def string(t, pitch, ring, damping):
    """Plucked a sixth of the way along; `damping` is how much sooner the upper harmonics die."""
    return harmonics(t, pitch, lambda k: np.sin(k * 0.55) / k ** 1.3
                     * decay(t, ring / (1 + damping * (k - 1))))


@instrument
def guitar(pitch, held):
    t = clock(held + 0.1)
    pick = 0.04 * noise(t, "pick", 1200, 5000) * decay(t, 0.006)
    return (string(t, pitch, 0.7, 0.6) + pick) * gate(t, 0.001, 0.1)


@instrument
def twang_guitar(pitch, held):
    t = clock(held + 0.06)
    tone = string(t, pitch * vibrato(t, 0.005), 0.6, 0.2)
    return band(np.tanh(2.2 * tone), 120, 3800) * gate(t, 0.002, 0.06)


@instrument
def upright_bass(pitch, held):
    t = clock(held + 0.05)
    body = 0.5 * np.sin(phase(t, pitch)) * decay(t, 0.7, 0.006)
    return (body + string(t, pitch, 0.7, 0.9)) * gate(t, 0.005, 0.06)


@instrument
def picked_bass(pitch, held):
    t = clock(held + 0.02)
    tone = 0.4 * np.sin(phase(t, pitch)) + string(t, pitch, 0.6, 0.7)
    return np.tanh(1.3 * tone) * gate(t, 0.003, 0.04)


def whistled(t, pitch):
    angle = phase(t, pitch * vibrato(t, 0.007))
    breath = 0.09 * noise(t, "breath", 0, 500) * np.sin(angle) + 0.012 * noise(t, "lips", 1500, 5000)
    return np.sin(angle) + 0.14 * np.sin(2 * angle) + 0.06 * np.sin(3 * angle) + breath


@instrument
def whistle(pitch, held):
    t = clock(held + 0.06)
    return whistled(t, pitch * (1 - 0.03 * np.exp(-t / 0.025))) * gate(t, 0.03, 0.09) * np.exp(-t / 2.5)


@instrument
def brass(pitch, held):
    t = clock(held + 0.06)
    glide = pitch * vibrato(t, 0.006) * (1 - 0.025 * np.exp(-t / 0.018))
    bright = curve(t, (0, 700), (0.035, 3200), (0.2, 2000), (2, 1500))
    section = sum(level * harmonics(t, glide * detune, lambda k: np.exp(-k * pitch / bright) / k ** 0.7)
                  for detune, level in ((1, 1), (1.004, 0.35), (0.9965, 0.3)))
    return section * gate(t, 0.012, 0.07)


def muted_trumpet(t, pitch, mouth):
    """A trumpet behind a plunger: a resonance at `mouth` hertz makes it say "wah"."""
    def weight(k):
        return (0.12 + np.exp(-(np.log2(k * pitch / mouth) / 0.55) ** 2)) / k ** 0.8
    return normalised(harmonics(t, pitch, weight, top=6000) * gate(t, 0.025, 0.08))


@instrument
def organ(pitch, held):
    t = clock(held + 0.05)
    angle = phase(t, pitch * (1 + 0.002 * np.sin(TAU * 6.4 * t)))
    drawbars = ((1, 1), (2, 0.6), (3, 0.4), (4, 0.2), (6, 0.1), (8, 0.05))
    return sum(level * np.sin(k * angle) for k, level in drawbars) * gate(t, 0.008, 0.05)


@instrument
def strings(pitch, held):
    t = clock(held + 0.4)
    desks = sum(harmonics(t, pitch * detune, lambda k: k ** -1.6, top=4000) for detune in (0.996, 1, 1.005))
    return desks * gate(t, 0.35, 0.5)


@instrument
def kick():
    t = clock(0.3)
    skin = np.sin(phase(t, 52 + 110 * np.exp(-t / 0.022))) * decay(t, 0.075, 0.001)
    return np.tanh(1.5 * skin) + 0.15 * noise(t, "beater", 1000, 4000) * decay(t, 0.006)


@instrument
def snare():
    t = clock(0.3)
    skin = modes(t, 196, [(1, 0.7, 0.045), (1.6, 0.35, 0.03)])
    return np.tanh(1.4 * (skin + noise(t, "wires", 1000, 8000) * decay(t, 0.055, 0.001)))


@instrument
def tom():
    t = clock(0.4)
    skin = np.sin(phase(t, 110 + 70 * np.exp(-t / 0.05))) * decay(t, 0.11)
    return skin + 0.25 * noise(t, "stick", 400, 3000) * decay(t, 0.015)


@instrument
def rim():
    t = clock(0.12)
    wood = modes(t, 480, [(1, 1, 0.016), (2.3, 0.7, 0.012), (3.7, 0.5, 0.008)])
    return wood + 0.4 * noise(t, "rim", 1500, 6000) * decay(t, 0.008)


@instrument
def shaker():
    t = clock(0.14)
    return noise(t, "seeds", 4500, 10000) * decay(t, 0.028, 0.012)


def metal_wash(t, ring):
    plates = sum(np.sin(TAU * pitch * t) for pitch in (3170, 4410, 5230, 6890, 7720, 9340))
    return (noise(t, "cymbal", 5000, 12000) + 0.035 * plates) * decay(t, ring, 0.001)


@instrument
def hat():
    return metal_wash(clock(0.12), 0.02)


@instrument
def open_hat():
    return metal_wash(clock(0.3), 0.09)


@instrument
def cymbal():
    t = clock(1.8)
    return metal_wash(t, 0.4) + 0.5 * noise(t, "crash", 2000, 6000) * decay(t, 0.25)
