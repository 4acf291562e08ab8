#!/usr/bin/python3
# Makes the DXF fixtures of the reader's ellipses and splines with Debian's
# python3-ezdxf, and beside each the points ezdxf itself gives the curves, for
# the tests to hold the reading against. Run once from this folder; the files
# are committed, so the tests need neither ezdxf nor this script.
#
# The points files hold one line per point: the number of the curve (its
# place among the ELLIPSE or SPLINE entities the insertions included, in the
# order ezdxf lists them), then x and y in the file's units. Both drawings
# lie on the extents (0, 0)-(594, 420): on A2 at 1/1, so a point of the file
# is the same point on paper.
import math
import os

import ezdxf
import ezdxf.math
from ezdxf.math import ConstructionEllipse, Matrix44


def a2(doc):
    doc.modelspace().dxf.extmin = (0, 0, 0)
    doc.modelspace().dxf.extmax = (594, 420, 0)


def write_points(name, curves):
    with open(name, "w") as out:
        out.write("# curve x y, as ezdxf evaluates the curves of the fixture\n")
        for number, points in enumerate(curves):
            for p in points:
                out.write("%d %.12f %.12f\n" % (number, p.x, p.y))


# Ellipses: each entity's points at nine parameters evenly from its start to
# its end (the first and last its ends), as ezdxf's construction tool gives
# them. The first is the worked case: centre (350, 50), major axis (0, 30),
# ratio 0.5, from 0 to pi/2, so from (350, 80) to (335, 50), through
# (350 - 15 sin 45, 50 + 30 cos 45) at pi/4.
ELLIPSES = [
    dict(center=(350, 50), major=(0, 30, 0), ratio=0.5, start=0, end=math.pi / 2),
    # A whole ellipse, tilted.
    dict(center=(100, 100), major=(40, 20, 0), ratio=0.3, start=0, end=math.tau),
    # Of ratio 1: a circular arc, from 45 to 180 degrees of its axis at 30.
    dict(center=(200, 200), major=(20 * math.cos(math.pi / 6), 20 * math.sin(math.pi / 6), 0), ratio=1,
         start=math.pi / 4, end=math.pi),
    # Through its axis: from 5.5 past 2 pi to 1.
    dict(center=(450, 300), major=(-25, 10, 0), ratio=0.6, start=5.5, end=1.0),
    # Seen from below (extrusion (0, 0, -1)): its points are still the world's,
    # its parameter runs clockwise on the plan.
    dict(center=(300, 300), major=(30, 0, 0), ratio=0.5, start=0, end=math.pi / 2, extrusion=(0, 0, -1)),
    dict(center=(100, 300), major=(10, -30, 0), ratio=0.4, start=1, end=4, extrusion=(0, 0, -1)),
    # In a tilted plane, its major axis in the plane: on the plan an ellipse
    # of other axes, its parameter through other angles.
    dict(center=(500, 100), major=(30, 0, 0), ratio=0.7, start=0.5, end=3.5, extrusion=(0, -0.6, 0.8)),
    dict(center=(520, 380), major=(24, 20, -18), ratio=0.5, start=2, end=6, extrusion=(0.6, 0, 0.8)),
]



def add_ellipses(msp, ellipses, ratio=None):
    """Adds the ellipses (each of `ratio` in the file where one is given),
    and gives ezdxf's points of each, of its own ratio."""
    curves = []
    for e in ellipses:
        extrusion = e.get("extrusion", (0, 0, 1))
        msp.add_ellipse(e["center"], e["major"], ratio or e["ratio"], e["start"], e["end"],
                        dxfattribs={"extrusion": extrusion})
        tool = ConstructionEllipse(e["center"], e["major"], extrusion, e["ratio"], e["start"], e["end"])
        curves.append(list(tool.vertices(tool.params(9))))
    return curves


doc = ezdxf.new("R2000", units=4)
a2(doc)
msp = doc.modelspace()
curves = add_ellipses(msp, ELLIPSES)
# An elliptic arc in a block, inserted plainly, mirrored (x scale -1) and
# turned 30 degrees, and scaled unevenly (2 by 1) and turned 30 degrees: the
# arcs where ezdxf's own explosion of the insertions puts them.
blk = doc.blocks.new("OVAL", base_point=(10, 0))
blk.add_ellipse((20, 10), (15, 5, 0), 0.5, 0.5, 2.5)
for attribs in (dict(insert=(100, 200)),
                dict(insert=(250, 150), xscale=-1, rotation=30),
                dict(insert=(400, 150), xscale=2, yscale=1, rotation=30)):
    ref = msp.add_blockref("OVAL", attribs.pop("insert"), dxfattribs=attribs)
    for v in ref.virtual_entities():
        tool = v.construction_tool()
        curves.append(list(tool.vertices(tool.params(9))))
doc.saveas("ezdxf_r2000_ellipses.dxf")
write_points("ezdxf_r2000_ellipses.txt", curves)

# Ellipses whose ratio is above 1, as some writers give them: the axis the
# file names major is the shorter one. ezdxf refuses to make them, so each is
# made with a stand-in ratio that the saved file then has changed by hand to
# the ratio meant; its points are those ezdxf's construction tool gives of
# the same definition (centre + cos t major + sin t ratio minor, the minor
# axis the major turned a quarter turn counter-clockwise about the
# extrusion). The second is the worked case: centre (300, 200), major axis
# (8, 6), ratio 3.5, from 0.5 to 2.5: an ellipse of radius 35 along the minor
# axis (-6, 8) named, at 126.87 degrees, and flattening 1/3.5, from the
# parameter 0.5 - pi/2 to 2.5 - pi/2 of those axes.
WIDE = [
    # Whole, turned 30 degrees.
    dict(center=(150, 150), major=(10 * math.cos(math.pi / 6), 10 * math.sin(math.pi / 6), 0), ratio=3.5,
         start=0, end=math.tau),
    dict(center=(300, 200), major=(8, 6, 0), ratio=3.5, start=0.5, end=2.5),
    # Seen from below.
    dict(center=(450, 250), major=(0, -12, 0), ratio=3.5, start=1, end=5, extrusion=(0, 0, -1)),
    # In a tilted plane.
    dict(center=(480, 80), major=(10, 0, 0), ratio=2, start=0.5, end=3, extrusion=(0, -0.6, 0.8)),
]
STAND_IN = 0.123456789
doc = ezdxf.new("R2000", units=4)
a2(doc)
curves = add_ellipses(doc.modelspace(), WIDE, STAND_IN)
doc.saveas("ezdxf_r2000_ellipses_wide.dxf")
with open("ezdxf_r2000_ellipses_wide.dxf") as f:
    text = f.read()
stand_in = "\n 40\n%r\n" % STAND_IN
assert text.count(stand_in) == len(WIDE)
for e in WIDE:
    text = text.replace(stand_in, "\n 40\n%r\n" % float(e["ratio"]), 1)
with open("ezdxf_r2000_ellipses_wide.dxf", "w") as f:
    f.write(text)
write_points("ezdxf_r2000_ellipses_wide.txt", curves)

# Splines: each one's points at 100 parameters evenly over its domain, as
# ezdxf's construction tool (a B-spline of the control points, knots and
# weights, or the cubic ezdxf interpolates through the fit points) evaluates
# them. They span a hundred or more units, so that a line of the flattening
# is far from the curve unless it is short. The same drawing ten times as
# large, on extents ten times as large, opens at 1/10; and once more without
# extents (the writer leaves them unset), two points at the corners of the
# same box before the splines.
def splines(name, f, extents=True):
    doc = ezdxf.new("R2000", units=4)
    msp = doc.modelspace()
    if extents:
        msp.dxf.extmin = (0, 0, 0)
        msp.dxf.extmax = (594 * f, 420 * f, 0)
    else:
        msp.add_point((0, 0))
        msp.add_point((594 * f, 420 * f))

    def at(points):
        return [tuple(f * c for c in p) for p in points]

    # Open, clamped, of degree 3 and of degree 2.
    msp.add_open_spline(at([(20, 20), (60, 180), (140, -20), (200, 160), (260, 40)]), degree=3)
    msp.add_open_spline(at([(20, 250), (80, 400), (150, 250), (220, 400)]), degree=2)
    # Rational: a quarter of a circle of radius 100 about (300, 20), exactly.
    w = math.sqrt(0.5)
    msp.add_rational_spline(at([(400, 20), (400, 120), (300, 120)]), [1, w, 1], degree=2)
    # Closed: periodic, its first three control points repeated, uniform knots.
    s = msp.add_spline()
    s.set_closed(at([(420, 250, 0), (560, 260, 0), (570, 400, 0), (430, 390, 0)]), degree=3)
    # Through fit points, without and with end tangents.
    msp.add_spline(at([(300, 200), (340, 260), (380, 210), (420, 240), (440, 180)]))
    s = msp.add_spline(at([(30, 100), (90, 130), (150, 90), (210, 140)]))
    s.dxf.start_tangent = (0, 1, 0)
    s.dxf.end_tangent = (1, -1, 0)
    curves = []
    for e in msp.query("SPLINE"):
        tool = e.construction_tool()
        curves.append(list(tool.points(tool.params(99))))
    # Periodic in the form with each control point once and one knot more
    # than control points, which ezdxf does not evaluate: its points are
    # those of the same curve in the form above, the first three control
    # points repeated.
    periodic = at([(60, 300, 0), (160, 280, 0), (180, 380, 0), (90, 400, 0), (40, 360, 0)])
    s = msp.add_spline()
    s.dxf.flags = 3
    s.dxf.degree = 3
    s.control_points = periodic
    s.knots = [0, 1, 2, 3, 4, 5]
    tool = ezdxf.math.closed_uniform_bspline(periodic, order=4)
    curves.append(list(tool.points(tool.params(99))))
    doc.saveas(name + ".dxf")
    write_points(name + ".txt", curves)


splines("ezdxf_r2000_splines", 1)
splines("ezdxf_r2000_splines_tenfold", 10)
splines("ezdxf_r2000_splines_tenfold_unset", 10, extents=False)

# A spline in a block, on A2 at 1/1: the block CURVE holds an open spline of
# degree 3 through control points a few millimetres apart; it is inserted
# at (40, 40) as it is, at (60, 120) twenty times as large, and, through
# the block OUTER (CURVE at four times its size), at (300, 60) five times
# OUTER's size: twenty again. The points are those of ezdxf's own
# explosion of the insertions, so a chord flattened for the block's size
# would stray from the larger curves by twenty times the tolerance.
doc = ezdxf.new("R2000", units=4)
a2(doc)
curve = doc.blocks.new("CURVE")
curve.add_open_spline([(0, 0), (3, 9), (7, -1), (10, 8), (13, 2)], degree=3)
outer = doc.blocks.new("OUTER")
outer.add_blockref("CURVE", (0, 0), dxfattribs={"xscale": 4, "yscale": 4})
msp = doc.modelspace()
msp.add_blockref("CURVE", (40, 40))
msp.add_blockref("CURVE", (60, 120), dxfattribs={"xscale": 20, "yscale": 20})
msp.add_blockref("OUTER", (300, 60), dxfattribs={"xscale": 5, "yscale": 5})


def exploded_splines(entity):
    for e in entity.virtual_entities():
        if e.dxftype() == "INSERT":
            yield from exploded_splines(e)
        elif e.dxftype() == "SPLINE":
            yield e


curves = []
for ref in msp.query("INSERT"):
    for e in exploded_splines(ref):
        tool = e.construction_tool()
        curves.append(list(tool.points(tool.params(99))))
doc.saveas("ezdxf_r2000_splines_in_blocks.dxf")
write_points("ezdxf_r2000_splines_in_blocks.txt", curves)

# Seeds of the DXF reader's fuzz target: an ellipse seen from below, a
# rational spline and one through fit points with its end tangents, pair by
# pair as the other seeds stand (no handles, no subclass marks).
SEEDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "fuzz", "seeds", "dxf")


def write_seed(name, entity):
    pairs = [("0", "SECTION"), ("2", "ENTITIES")] + entity + [("0", "ENDSEC"), ("0", "EOF")]
    with open(os.path.join(SEEDS, name), "w", newline="\r\n") as f:
        f.write("".join("%s\n%s\n" % p for p in pairs))


write_seed("ellipse.dxf", [("0", "ELLIPSE"), ("8", "0"), ("10", "5.0"), ("20", "5.0"), ("30", "0.0"),
                           ("11", "3.0"), ("21", "1.0"), ("31", "0.0"), ("210", "0.0"), ("220", "0.0"),
                           ("230", "-1.0"), ("40", "0.5"), ("41", "0.5"), ("42", "4.0")])
write_seed("spline.dxf", [("0", "SPLINE"), ("8", "0"), ("70", "4"), ("71", "2")]
           + [("40", k) for k in ("0", "0", "0", "1", "1", "1")]
           + [p for x, y in ((10, 0), (10, 10), (0, 10)) for p in (("10", str(x)), ("20", str(y)), ("30", "0"))]
           + [("41", w) for w in ("1", "0.7071067811865476", "1")]
           + [("0", "SPLINE"), ("8", "0"), ("70", "1"), ("71", "3"), ("12", "0"), ("22", "1"), ("32", "0"),
              ("13", "1"), ("23", "0"), ("33", "0")]
           + [p for x, y in ((0, 0), (4, 6), (9, 2), (0, 0)) for p in (("11", str(x)), ("21", str(y)), ("31", "0"))])
