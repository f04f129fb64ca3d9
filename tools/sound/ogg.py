"""Ogg Vorbis files, through oggenc and oggdec."""
import io
import subprocess
import wave

import numpy as np

import measure
from synthesis import RATE

FULL_SCALE = 32767


def write(path, x, quality):
    if np.abs(x).max() > 1:
        raise ValueError(f"{path.name} would clip")
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number makes the same signal give the same bytes.
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={x.ndim}", f"--raw-rate={RATE}", "--serial=1",
               f"--quality={quality}", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(x * FULL_SCALE).astype("<i2").tobytes(), check=True)


def write_loop(path, x, quality):
    """For a loop that may begin anywhere. The encoder bends a file's two ends a little, so this tries
    several beginnings and keeps the one that joins best once decoded."""
    def seam_from(start):
        write(path, np.roll(x, -start), quality)
        return measure.seam(read(path)[0])

    crossings = np.flatnonzero(np.diff(np.signbit(x)))
    best = min(crossings[::max(len(crossings) // 12, 1)], key=seam_from)
    write(path, np.roll(x, -best), quality)


def read(path):
    """The signal and its sample rate."""
    decoded = subprocess.run(["oggdec", "--quiet", "--output=-", path], capture_output=True, check=True)
    with wave.open(io.BytesIO(decoded.stdout)) as file:
        x = np.frombuffer(file.readframes(file.getnframes()), "<i2") / FULL_SCALE
        channels = file.getnchannels()
        return x.reshape(-1, channels) if channels > 1 else x, file.getframerate()
