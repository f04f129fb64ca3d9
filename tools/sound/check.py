"""Measures the encoded files as the game will play them."""
import json

import numpy as np

import measure
import ogg
from mix import CLIPS
from synthesis import RATE

SECONDS = {"effect": (0.05, 4), "music": (45, 120), "engine": (1, 2), "ambience": (5, 8)}
WORST_SEAM = 1
EFFECTS_OVER_MUSIC = 2  # Decibels.
ENGINE_SPREAD = 1.5     # Decibels.
MOST_BYTES = 5_000_000


def clip_faults(clip, x, rate, volume):
    shortest, longest = SECONDS[clip.kind]
    if rate != RATE or x.ndim != (2 if clip.kind == "music" else 1):
        yield "wrong sample rate or number of channels"
    if not shortest <= len(x) / rate <= longest:
        yield f"not {shortest} to {longest} s long"
    if not 0 < volume <= 1:
        yield "volume outside 0..1"
    if measure.peak(x) > 0.99:
        yield "the file clips"
    if abs(x.mean()) > 0.005:
        yield "off centre"
    if abs(clip.measured_loudness(x * volume * clip.scale) - clip.loudness) > 2:
        yield f"more than 2 dB from its loudness of {clip.loudness}"
    if clip.kind == "effect":
        if max(abs(x[0]), abs(x[-1])) > 0.03:
            yield "starts or ends with a click"
    elif measure.seam(x) > WORST_SEAM:
        yield "clicks where it loops"


def mix_faults(heard, size):
    """Prints the figures of clips played together. `heard` maps each clip to its signal in the game."""
    def top(kind):
        return max(measure.peak(x) for clip, x in heard.items() if clip.kind == kind)

    def levels(kind):
        return [clip.measured_loudness(x) for clip, x in heard.items() if clip.kind == kind]

    together = sum(top(kind) for kind in SECONDS)
    win = sum(measure.peak(x) for clip, x in heard.items() if clip.name in ("success", "win_male"))
    margin = min(levels("effect")) - max(levels("music"))
    spread = np.ptp(levels("engine"))
    for figure, good in (
            (f"peaks of music, engine, wind and an effect together: {together:.2f}", together < 1),
            (f"peaks of the two winning sounds together: {win:.2f}", win < 1),
            (f"quietest effect over the louder tune: {margin:.1f} dB", margin >= EFFECTS_OVER_MUSIC),
            (f"loudest engine over the quietest: {spread:.1f} dB", spread <= ENGINE_SPREAD),
            (f"size: {size / 1e6:.2f} MB", size < MOST_BYTES)):
        print(figure)
        if not good:
            yield figure


def faults_in(folder):
    """Prints the measurements and returns what is wrong."""
    missing = [name for name in ["volumes.json", *(clip.file for clip in CLIPS)]
               if not (folder / name).exists()]
    if missing:
        return [f"{name}: missing" for name in missing]
    volumes = json.loads((folder / "volumes.json").read_text())
    if set(volumes) != {clip.name for clip in CLIPS if clip.has_own_volume}:
        return ["volumes.json: does not list exactly the sources"]

    faults, heard = [], {}
    print(f"{'clip':20} seconds  file peak  volume  scale  game peak  loudness  seam")
    for clip in CLIPS:
        x, rate = ogg.read(folder / clip.file)
        volume = volumes.get(clip.name, 1)
        heard[clip] = x * volume * clip.scale
        seam = "" if clip.kind == "effect" else f"{measure.seam(x):6.2f}"
        print(f"{clip.name:20}{len(x) / rate:8.2f}{measure.peak(x):11.2f}{volume:8.3f}{clip.scale:7.2f}"
              f"{measure.peak(heard[clip]):11.2f}{clip.measured_loudness(heard[clip]):10.1f}{seam}")
        faults += [f"{clip.file}: {fault}" for fault in clip_faults(clip, x, rate, volume)]
    size = sum(path.stat().st_size for path in folder.rglob("*") if path.is_file())
    return faults + list(mix_faults(heard, size))
