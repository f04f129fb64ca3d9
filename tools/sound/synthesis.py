"""Oscillators, envelopes, filters and rooms.

A signal is a float array at RATE: (samples,) for mono, (samples, 2) for stereo. Times are seconds and
pitches hertz. Whatever takes `loop=True` treats the signal as a ring, so that a loop stays seamless.
"""
import zlib

import numpy as np
from scipy import fft, ndimage, signal

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def dice(seed):
    """A generator of its own for each name, so that editing one sound never changes another."""
    return np.random.default_rng(zlib.crc32(seed.encode()))


def normalised(x, peak=1.0):
    return x * (peak / np.abs(x).max())


def curve(t, *points):
    """Straight lines through (time, value) points."""
    return np.interp(t, *zip(*points))


def decay(t, time_constant, attack=0.002):
    return np.minimum(t / attack, 1) * np.exp(-t / time_constant)


def gate(t, attack, release):
    """Opens at the start of `t` and has closed by its end."""
    return np.sin(np.pi / 2 * np.clip(np.minimum(t / attack, (t[-1] - t) / release), 0, 1)) ** 2


def phase(t, pitch):
    """The running angle of a steady or gliding pitch."""
    return TAU * np.cumsum(np.broadcast_to(pitch, t.shape)) / RATE


def vibrato(t, depth, rate=5.5):
    """A pitch factor that sets in late, as a player's does."""
    return 1 + depth * np.sin(TAU * rate * t) * np.clip((t - 0.12) / 0.25, 0, 1)


def harmonics(t, pitch, weight, top=9000):
    """A tone whose harmonic k has the level weight(k). Nothing exceeds `top`, so nothing aliases."""
    angle = phase(t, pitch)
    return sum(weight(k) * np.sin(k * angle) for k in range(1, min(int(top / np.max(pitch)), 40) + 1))


def modes(t, pitch, partials, attack=0.001):
    """A struck body, from (ratio to the pitch, level, time constant) partials."""
    return sum(level * np.sin(TAU * pitch * ratio * t) * decay(t, ring, attack)
               for ratio, level, ring in partials if pitch * ratio < 15000)


def band(x, low=0, high=0, order=2, loop=False):
    """Keeps what lies between `low` and `high`; 0 leaves that side open."""
    for edge, kind in ((low, "highpass"), (high, "lowpass")):
        if edge:
            x = filtered(x, signal.butter(order, edge, kind, fs=RATE, output="sos"), loop)
    return x


def filtered(x, sections, loop=False):
    run_up = x[-RATE:] if loop else x[:0]
    return signal.sosfilt(sections, np.concatenate([run_up, x]), axis=0)[len(run_up):]


def noise(t, seed, low=0, high=0, loop=False):
    """Noise in a band, scaled so that its peaks come to about 1."""
    x = band(dice(seed).standard_normal(len(t)), low, high, loop=loop)
    return x / (3 * x.std())


def swept_noise(t, seed, centre, octaves=0.6, loop=False):
    """Noise around a moving centre pitch: neighbouring bands, cross-faded."""
    return sum(noise(t, f"{seed} {pitch:.0f}", pitch / 1.2, pitch * 1.2, loop)
               * np.exp(-(np.log2(centre / pitch) / octaves) ** 2)
               for pitch in np.geomspace(100, 10000, 15))


def add(target, x, at, loop=False):
    """Mixes `x` into `target` at a time. In a loop, what runs off the end comes round to the start."""
    places = samples(at) + np.arange(len(x))
    target[places % len(target) if loop else places] += x


def layers(*parts):
    """Mixes (start time, level, signal) parts into a mono clip just long enough for them."""
    clip = np.zeros(max(samples(at) + len(x) for at, _, x in parts))
    for at, level, x in parts:
        add(clip, level * x, at)
    return clip


def panned(x, position):
    """Places a mono signal between left (-1) and right (1) at constant power."""
    angle = (position + 1) * np.pi / 4
    return np.outer(x, [np.cos(angle), np.sin(angle)])


def ring_convolve(x, response):
    return fft.irfft(fft.rfft(x) * fft.rfft(response, len(x)), len(x))


def room_response(seconds, seed="room"):
    """A room of unit energy that dies away in `seconds`, the treble first."""
    t = clock(seconds)
    tail = (noise(t, seed, 250, 2500) * np.exp(-7 * t / seconds)
            + 0.7 * noise(t, seed + " air", 2500, 7000) * np.exp(-13 * t / seconds))
    tail *= curve(t, (0.012, 0), (0.025, 1))
    return tail / np.sqrt(np.sum(tail ** 2)) / 2


def in_room(x, seconds=0.7, wet=0.3):
    return layers((0, 1, x), (0, wet, signal.fftconvolve(x, room_response(seconds))))


def limited(x, decibels, loop=False):
    """Turns the highest peaks down by `decibels`, looking ahead so that the waveform is not bent."""
    x = normalised(x, gain(decibels))
    height = np.abs(x).reshape(len(x), -1).max(axis=1)
    edges, width = "wrap" if loop else "nearest", samples(0.012) | 1
    level = ndimage.minimum_filter1d(1 / np.maximum(height, 1), 2 * width, mode=edges)
    for _ in range(2):
        level = ndimage.uniform_filter1d(level, width, mode=edges)
    return (x.T * level).T


def trimmed(x):
    """Cuts off the inaudible end of a one-shot and takes both its ends to zero."""
    x = x[:np.flatnonzero(np.abs(x) > np.abs(x).max() * gain(-52))[-1]]
    lead_in = np.zeros(samples(0.004))  # The encoder smears a sharp attack backwards.
    return np.concatenate([lead_in, x * gate(np.arange(len(x)) / RATE, 0.0005, 0.02)])
