#!/usr/bin/env python3
"""Writes ele129.dat, the sample electrode file: 129 electrode positions in cm, one "x y z" per line.

The positions are a plausible scalp cap made up for this project, not a measured montage: one
electrode at the vertex (+z) and nine rings every 12 degrees of polar angle down to 108 degrees,
that is 18 degrees below the equator, on a sphere of radius 9.5 cm. Each ring gets a share of the
128 ring electrodes in proportion to its circumference (largest remainders), so the spacing is
nearly even over the cap. The nose points along +x; the two rings below the equator leave out the
80 degrees in front of the face. Neighbouring rings are staggered by half a step.

Run it from any directory: python3 data/make_sample_electrodes.py
"""

import math
from pathlib import Path

RADIUS_CM = 9.5
ELECTRODES = 129
RING_STEP_DEGREES = 12.0
RINGS = 9
FACE_GAP_DEGREES = 80.0


def arc_degrees(polar):
    return 360.0 - FACE_GAP_DEGREES if polar > 90.0 else 360.0


def ring_counts(polars, total):
    weights = [math.sin(math.radians(p)) * arc_degrees(p) for p in polars]
    shares = [total * w / sum(weights) for w in weights]
    counts = [int(s) for s in shares]
    by_remainder = sorted(range(len(shares)), key=lambda i: shares[i] - counts[i], reverse=True)
    for i in by_remainder[: total - sum(counts)]:
        counts[i] += 1
    return counts


def ring_azimuths(polar, count, ring):
    arc = arc_degrees(polar)
    if arc == 360.0:
        step = 360.0 / count
        return [(j + 0.5 * (ring % 2)) * step for j in range(count)]
    step = arc / (count - 1)
    start = FACE_GAP_DEGREES / 2.0
    return [start + j * step for j in range(count)]


def positions():
    yield (0.0, 0.0, RADIUS_CM)
    polars = [RING_STEP_DEGREES * (i + 1) for i in range(RINGS)]
    for ring, (polar, count) in enumerate(zip(polars, ring_counts(polars, ELECTRODES - 1))):
        theta = math.radians(polar)
        for azimuth in ring_azimuths(polar, count, ring):
            phi = math.radians(azimuth)
            yield (RADIUS_CM * math.sin(theta) * math.cos(phi),
                   RADIUS_CM * math.sin(theta) * math.sin(phi),
                   RADIUS_CM * math.cos(theta))


def main():
    lines = ["%.3f %.3f %.3f\n" % tuple(0.0 if abs(v) < 5e-4 else v for v in p) for p in positions()]
    assert len(lines) == ELECTRODES
    target = Path(__file__).resolve().parent / "ele129.dat"
    with open(target, "w", newline="\n") as out:
        out.writelines(lines)


if __name__ == "__main__":
    main()
