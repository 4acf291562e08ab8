#!/usr/bin/python3
# Makes the files of many hatches of the reader tests with Debian's
# python3-ezdxf, an independent writer of the format: each hatch within what
# one hatch may cost, the file's hatches together far beyond what an open
# should take. They are kept gzipped (the tests unpack them); run once from
# this folder, the files are committed, so the tests need no ezdxf.
#   ezdxf_r2000_hatches_cut_often.dxf.gz: 60 pattern fills, each a boundary
#     of 1 000 corners along one straight line (no area) crossed by 99 900
#     pattern lines 0.01 apart, about 10^8 cuts of a line by an edge each;
#   ezdxf_r2000_hatches_far_splines.dxf.gz: 250 solid fills, each bounded by
#     one closed cubic spline of 15 control points round a circle of radius
#     10^9, in a file whose header extents are a 1 x 1 box, so the splines
#     are flattened for a drawing that opens at 1/1;
#   ezdxf_r2000_hatches_lattices.dxf.gz: 600 solid fills, each a lattice of
#     49 thin rectangles across 49 others, 9 604 crossings each.
import gzip
import math
import os

import ezdxf


def save(doc, name, extents):
    # The writer puts the model space's extents into the header.
    doc.modelspace().dxf.extmin = (0, 0, 0)
    doc.modelspace().dxf.extmax = (extents[0], extents[1], 0)
    plain = name[: -len(".gz")]
    doc.saveas(plain)
    with open(plain, "rb") as f, gzip.GzipFile(name, "wb", 9, mtime=0) as z:
        z.write(f.read())
    os.remove(plain)


doc = ezdxf.new("R2000", units=4)
msp = doc.modelspace()
for n in range(60):
    h = msp.add_hatch(color=1)
    h.set_pattern_fill("STRIPES", definition=[[90, (0, 0), (-0.01, 0), []]], scale=1)
    h.paths.add_polyline_path([(i, n * 10.0) for i in range(1000)], flags=1)
save(doc, "ezdxf_r2000_hatches_cut_often.dxf.gz", (1000, 600))

doc = ezdxf.new("R2000", units=4)
msp = doc.modelspace()
radius = 1e9
for n in range(250):
    h = msp.add_hatch(color=3)
    turn = [(radius * math.cos(2 * math.pi * i / 14), radius * math.sin(2 * math.pi * i / 14)) for i in range(14)]
    knots = [0] * 4 + list(range(1, 12)) + [12] * 4
    h.paths.add_edge_path(flags=1).add_spline(control_points=turn + turn[:1], knot_values=knots, degree=3)
save(doc, "ezdxf_r2000_hatches_far_splines.dxf.gz", (1, 1))

doc = ezdxf.new("R2000", units=4)
msp = doc.modelspace()
for n in range(600):
    ox, oy = (n % 30) * 120.0, (n // 30) * 120.0
    h = msp.add_hatch(color=5)
    for i in range(49):
        x = ox + 2 * i + 1
        h.paths.add_polyline_path([(x, oy), (x + 0.5, oy), (x + 0.5, oy + 100), (x, oy + 100)], flags=1)
    for i in range(49):
        y = oy + 2 * i + 1
        h.paths.add_polyline_path([(ox, y), (ox + 100, y), (ox + 100, y + 0.5), (ox, y + 0.5)], flags=1)
save(doc, "ezdxf_r2000_hatches_lattices.dxf.gz", (3600, 2400))
