"""Measurements of a signal, shared by the mix and its check."""
import numpy as np
from scipy import ndimage

from synthesis import RATE, band, samples


def peak(x):
    return np.abs(x).max()


def heard_power(x, window):
    """Running power for each channel on average, weighted like the ear: less rumble, 4 dB more treble."""
    x = band(x, 55)
    x = x + 0.58 * band(x, 1500, order=1)
    return ndimage.uniform_filter1d((x ** 2).reshape(len(x), -1).mean(axis=1), samples(window),
                                    mode="constant")


def loudness(x):
    """Decibels of full scale over the stretches where something sounds."""
    power = heard_power(x, 0.4)
    return 10 * np.log10(power[power > power.max() / 30].mean())


def loudest_moment(x):
    """Decibels of full scale in the loudest tenth of a second."""
    return 10 * np.log10(heard_power(x, 0.1).max())


def seam(x):
    """The kink where a loop joins, against the sharpest in the tenth of a second around it.

    Up to about 1 the join is like any other place; a click is well above.
    """
    half = RATE // 20
    joined = np.concatenate([x[-half:], x[:half]]).reshape(2 * half, -1)
    kinks = np.abs(np.diff(joined, 2, axis=0)).max(axis=1)
    join = [half - 2, half - 1]
    return kinks[join].max() / np.delete(kinks, join).max()
