"""Idle loops for the vehicles, and the wind.

The game plays an engine at up to 2.4 times its pitch, so the loops are kept dark. Everything that repeats
does so a whole number of times in a loop.
"""
from dataclasses import dataclass

import numpy as np

from synthesis import (TAU, add, band, clock, decay, dice, limited, modes, noise, normalised, ring_convolve,
                       swept_noise)

SECONDS = 2


def whine(t, pitch, waver=0.0):
    """A tone that closes the loop, its angle swinging by `waver` radians."""
    turns = round(pitch * SECONDS)
    return np.sin(TAU * turns * t / SECONDS + waver * np.sin(TAU * 3 * t / SECONDS))


@dataclass(frozen=True)
class Pistons:
    """Cylinders firing into an exhaust pipe."""
    cycles: int          # Rounds of the firing order in one loop.
    firing: tuple        # The strength of each cylinder; unevenness makes the burble.
    pipe: tuple          # Resonances as (hertz, level, time constant).
    limp: float = 0      # How late every second cylinder fires, as a share of the gap.
    rough: float = 0.1   # Chance variation between firings.
    rasp: float = 0.2    # Gas noise.
    clatter: float = 0   # Valves and diesel knock.
    drive: float = 1.2
    whines: tuple = ()   # Gears and blowers as (hertz, level).
    top: float = 2000

    def __call__(self):
        t, short, seed = clock(SECONDS), clock(0.2), repr(self.pipe)
        pulses = self._pulses(t, dice(seed))
        pipe = band(modes(short, 1, self.pipe), 380, order=1)  # Tilted up so that small speakers carry it.
        exhaust = normalised(ring_convolve(pulses, pipe))
        puffs = normalised(ring_convolve(pulses, decay(short, 0.009)))
        knock = modes(short, 1130, [(1, 1, 0.003), (1.47, 0.7, 0.004), (2.1, 0.4, 0.002)], 0.0003)
        x = (exhaust + self.rasp * puffs * noise(t, seed, 250, 1800, loop=True)
             + self.clatter * np.roll(normalised(ring_convolve(pulses, knock)), 300))
        x = np.tanh(self.drive * x) + sum(level * whine(t, pitch, 1.5) for pitch, level in self.whines)
        return limited(band(band(x, 45, self.top, loop=True), 0, 2 * self.top, loop=True), 2, loop=True)

    def _pulses(self, t, chance):
        pulses, count = np.zeros(len(t)), self.cycles * len(self.firing)
        for n in range(count):
            place = n + 0.5 + self.limp * (n % 2) + chance.normal(0, self.rough / 6)
            strength = self.firing[n % len(self.firing)] * chance.normal(1, self.rough)
            add(pulses, np.array([strength]), place * SECONDS / count, loop=True)
        return pulses


def electric():
    t = clock(SECONDS)
    hum = 0.5 * whine(t, 82) + 0.5 * whine(t, 164, 0.8) + 0.25 * whine(t, 165.5) + 0.35 * whine(t, 246, 1)
    coils = 0.3 * whine(t, 410, 2.5) + 0.14 * whine(t, 656, 4) + 0.04 * whine(t, 1230, 6)
    return hum + coils * (1 + 0.45 * whine(t, 11)) + 0.15 * noise(t, "fan", 300, 1200, loop=True)


def wind():
    t = clock(6)
    turn = TAU * t / 6
    gust = 0.5 + 0.3 * np.sin(turn) + 0.13 * np.sin(2 * turn + 1) + 0.07 * np.sin(5 * turn + 2)
    air = swept_noise(t, "air", 330 + 380 * gust, loop=True) * (0.55 + 0.45 * gust)
    leaves = noise(t, "leaves", 2200, 6000, loop=True) * gust ** 2
    return air + 0.07 * leaves + 0.45 * noise(t, "far", 60, 220, loop=True)


ENGINES = {
    # A buzzy air-cooled twin.
    "Engine Sound": Pistons(36, (1, 0.75), ((150, 1, 0.009), (340, 0.7, 0.006), (760, 0.35, 0.003)),
                            limp=0.08, rasp=0.25, clatter=0.08),
    # Slow enough to count the chugs.
    "engine-tractor": Pistons(11, (1, 0.7), ((85, 1, 0.026), (205, 0.8, 0.016), (470, 0.45, 0.009)),
                              limp=-0.12, rasp=0.45, clatter=0.3, drive=2.6, whines=((176, 0.06),)),
    # A well-muffled diesel four.
    "engine-van": Pistons(15, (1, 0.88, 0.95, 0.82), ((95, 1, 0.016), (215, 0.6, 0.01), (430, 0.25, 0.005)),
                          rough=0.06, rasp=0.12, clatter=0.2, whines=((360, 0.02),), top=1600),
    # A smooth six.
    "engine-police": Pistons(19, (1, 0.85, 0.95, 0.8, 1, 0.9),
                             ((118, 1, 0.012), (290, 0.7, 0.007), (610, 0.3, 0.004)),
                             rough=0.04, rasp=0.15, whines=((570, 0.025),)),
    # Open pipes and a lumpy cam.
    "engine-hotrod": Pistons(9, (1, 0.35, 0.9, 1, 0.3, 0.75, 0.25, 0.6),
                             ((125, 1, 0.012), (310, 0.9, 0.008), (690, 0.6, 0.004)),
                             limp=0.2, rough=0.18, rasp=0.5, drive=2.2, top=2400),
    # A deep, rolling eight.
    "engine-muscle": Pistons(12, (1, 0.55, 0.9, 0.95, 0.5, 0.85, 0.55, 0.6),
                             ((78, 1, 0.018), (172, 0.9, 0.012), (385, 0.45, 0.006)),
                             limp=0.1, drive=1.7, top=1500),
    # A bark with a blower on top.
    "engine-monster": Pistons(10, (1, 0.6, 1, 0.5, 0.9, 0.9, 0.5, 0.7),
                              ((70, 1, 0.02), (190, 0.9, 0.011), (520, 0.6, 0.005)),
                              limp=0.15, rough=0.15, rasp=0.45, drive=2.8, whines=((480, 0.06), (960, 0.02))),
    # A huge diesel with a turbo.
    "engine-bigmonster": Pistons(8, (1, 0.7, 0.9, 0.6, 1, 0.75),
                                 ((56, 1, 0.03), (128, 0.9, 0.02), (290, 0.6, 0.01)),
                                 rasp=0.4, clatter=0.15, drive=3.2, whines=((1180, 0.015),), top=1400),
    "engine-electric": electric,
    # A highly strung ten with straight-cut gears.
    "engine-roar": Pistons(34, (1, 0.7, 0.9, 0.65, 0.85),
                           ((170, 1, 0.008), (425, 0.9, 0.005), (880, 0.5, 0.003)),
                           rough=0.05, rasp=0.35, drive=2.4, whines=((765, 0.035),), top=2300),
}
