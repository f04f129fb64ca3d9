"""Every clip, how the game plays it and how loud it should then be.

Loudness is in decibels of full scale as heard in the game: a loop's average, a one-shot's loudest moment.
A source's file is kept near full scale and its own volume sets the level. The game fixes the volumes of the
engines and the wind, so there the level goes into the file.
"""
from dataclasses import dataclass
from typing import Callable

import effects
import engines
import measure
import score_home
import score_run
from synthesis import band, gain, limited, normalised, trimmed

FILE_PEAK = 0.85     # Leaves room for the encoder's overshoot.
EFFECT_PEAK = 0.44   # What music, an engine and the wind leave of full scale.
ENGINE_LOUDNESS = -27.5
ENGINE_VOLUMES = {"engine-bigmonster": 0.45, "engine-police": 0.6, "Engine Sound": 0.6, "engine-roar": 0.6,
                  "engine-hotrod": 0.6, "engine-monster": 0.9, "engine-muscle": 0.9}
OTHER_ENGINE_VOLUME = 0.3


@dataclass(frozen=True)
class Clip:
    name: str
    kind: str         # "effect", "music", "engine" or "ambience".
    make: Callable
    loudness: float
    scale: float = 1  # The largest factor that the game applies.

    @property
    def file(self):
        return f"engines/{self.name}.ogg" if self.kind == "engine" else f"{self.name}.ogg"

    @property
    def has_own_volume(self):
        return self.kind in ("effect", "music")

    def measured_loudness(self, x):
        return measure.loudest_moment(x) if self.kind == "effect" else measure.loudness(x)

    def render(self):
        """The signal for the file, and the source's own volume."""
        x = self.make()
        if self.kind == "effect":
            x = trimmed(limited(band(x, 35), 3))
        x = normalised(x, FILE_PEAK)
        level = gain(self.loudness - self.measured_loudness(x))
        if self.kind == "effect":
            level = min(level, EFFECT_PEAK / FILE_PEAK)
        if self.has_own_volume:
            return x, round(level / self.scale, 3)
        return x * level / self.scale, 1


def effect(make, loudness, scale=1):
    return Clip(make.__name__, "effect", make, loudness, scale)


CLIPS = [
    Clip("mainMusic", "music", score_home.compose, -24),
    Clip("level_music", "music", score_run.compose, -24.5),
    effect(effects.click, -20),
    effect(effects.swipe, -20.5, scale=0.3),
    effect(effects.coin_play, -19.5),
    effect(effects.coin_earning_one, -12, scale=3),  # Also played at 1 and 2.
    effect(effects.coin_earning_pack, -16),
    effect(effects.gold_collect, -16),
    effect(effects.gold_shin_low, -16),
    effect(effects.gold_shin_high, -15),
    effect(effects.purchase, -16),
    effect(effects.upgrade, -16),
    effect(effects.congratulations, -15.5),
    effect(effects.car_start_1, -16),
    effect(effects.car_start_2, -16),
    effect(effects.beep, -17),
    effect(effects.refuel, -16, scale=2),
    effect(effects.no2, -16, scale=1.5),
    effect(effects.crash, -15, scale=2),
    effect(effects.crash1, -15, scale=2),
    effect(effects.crash2, -15),
    effect(effects.crash3, -15),
    effect(effects.success, -15),
    effect(effects.win_male, -20),
    effect(effects.failure, -16, scale=2),
    effect(effects.woohoo, -16),
    effect(effects.wow, -16),
    effect(effects.awasome, -16),
    effect(effects.amazing, -16),
    effect(effects.great, -16),
    Clip("wind", "ambience", engines.wind, -41, scale=0.7),
    *[Clip(name, "engine", make, ENGINE_LOUDNESS, ENGINE_VOLUMES.get(name, OTHER_ENGINE_VOLUME))
      for name, make in engines.ENGINES.items()],
]
