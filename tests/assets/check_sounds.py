#!/usr/bin/python3
"""Measures the built sounds: clipping, levels, silence at the ends, and the joins of the loops."""

import argparse
import math
import subprocess
import sys
from array import array
from pathlib import Path

RATE = 44100
MS = RATE // 1000


def decode(path):
    """The left and the right channel, from -1 to 1."""
    raw = subprocess.run(["sox", path, "-t", "f32", "-c", "2", "-"], check=True,
                         stdout=subprocess.PIPE).stdout
    samples = array("f", raw)
    return samples[0::2], samples[1::2]


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak(samples):
    return decibels(max(max(samples), -min(samples)))


def levels(samples, window):
    """The RMS of each window; the last counts as if silence followed."""
    return [decibels(math.hypot(*samples[at:at + window]) / math.sqrt(window))
            for at in range(0, len(samples), window)]


def roughness(samples):
    """The largest second difference, which a click raises far above that of a tone."""
    return max(abs(a - 2 * b + c) for a, b, c in zip(samples, samples[1:], samples[2:]))


def measure_loop(samples):
    """Yields the name, the value and the bounds of each measurement."""
    yield "seconds", len(samples) / RATE, 40, 180
    yield "peak", peak(samples), -18, -1
    yield "level", levels(samples, len(samples))[0], -30, -26
    before, after = samples[-20 * MS:], samples[:20 * MS]
    yield "quieter side of the join", min(peak(before[-2 * MS:]), peak(after[:2 * MS])), -55, 0
    yield "step at the join", decibels(roughness(before[-2:] + after[:2])), -180, -42


def measure_effect(samples):
    yield "peak", peak(samples), -24, -1
    yield "loudest 50 ms", max(levels(samples, 50 * MS)), -35, -11
    audible = 10 ** ((peak(samples) - 30) / 20)
    yield "lead-in ms", next((i for i, x in enumerate(samples) if abs(x) > audible), 0) / MS, 0, 20
    yield "last ms", peak(samples[-MS:]), -180, -60


def faults(folder):
    for pattern, measure in ("Bgm/*.ogg", measure_loop), ("Se/*.wav", measure_effect):
        paths = sorted((folder / "Sounds").glob(pattern))
        if not paths:
            yield f"nothing matches Sounds/{pattern}"
        for path in paths:
            if int(subprocess.check_output(["sox", "--info", "-r", path])) != RATE:
                yield f"{path.name}: the rate is not {RATE}"
            for channel in decode(path):
                for name, value, low, high in measure(channel):
                    if not low <= value <= high:
                        yield f"{path.name}: {name} is {value:.1f}, outside {low} to {high}"


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the built asset folder")
    sys.exit("\n".join(faults(parser.parse_args().assets)) or 0)
