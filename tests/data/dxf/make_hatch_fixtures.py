#!/usr/bin/python3
# Makes the HATCH fixtures of the reader tests with Debian's python3-ezdxf,
# an independent writer of the format, and writes beside each pattern fill
# what ezdxf's own hatching (ezdxf.render.hatching) draws of it. Run once
# from this folder; the files are committed, so the tests need no ezdxf.
import math

import ezdxf
from ezdxf.render import hatching


def sheet():
    """An R2000 drawing on the extents of an A2 sheet: it opens at 1/1, its
    points on the paper where the file has them."""
    doc = ezdxf.new("R2000", units=4)
    # The writer puts the model space's extents into the header.
    doc.modelspace().dxf.extmin = (0, 0, 0)
    doc.modelspace().dxf.extmax = (594, 420, 0)
    return doc


def rectangle(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


# Solid fills of three hatch styles, each on a layer of its own.
# FILL0, normal style, colour 3: the rectangle 0..100 x 0..60 less a
# rectangular island 10..30 x 10..30 and a circular one about (70, 30) of
# radius 15, one arc edge of a full turn: 6000 - 400 - 225 pi.
# FILL1, outermost style, colour 30 (no pen's): 200..300 x 0..100 with an
# island 210..290 x 10..90 and in it one more, 220..280 x 20..80, which the
# style leaves out: 10000 - 6400.
# FILL2, ignore style, by its layer's colour 5: 400..500 x 0..100 and an
# island 420..480 x 20..80 that the style leaves out: 10000.
doc = sheet()
for name, colour in (("FILL0", 7), ("FILL1", 7), ("FILL2", 5)):
    doc.layers.add(name, color=colour)
msp = doc.modelspace()
h = msp.add_hatch(color=3, dxfattribs={"layer": "FILL0", "hatch_style": 0})
h.paths.add_polyline_path(rectangle(0, 0, 100, 60), flags=1)
h.paths.add_polyline_path(rectangle(10, 10, 30, 30), flags=16)
circle = h.paths.add_edge_path(flags=16)
circle.add_arc((70, 30), 15, 0, 360)
h = msp.add_hatch(color=30, dxfattribs={"layer": "FILL1", "hatch_style": 1})
h.paths.add_polyline_path(rectangle(200, 0, 300, 100), flags=1)
h.paths.add_polyline_path(rectangle(210, 10, 290, 90), flags=16)
h.paths.add_polyline_path(rectangle(220, 20, 280, 80), flags=0)
h = msp.add_hatch(color=256, dxfattribs={"layer": "FILL2", "hatch_style": 2})
h.paths.add_polyline_path(rectangle(400, 0, 500, 100), flags=1)
h.paths.add_polyline_path(rectangle(420, 20, 480, 80), flags=16)
doc.saveas("ezdxf_r2000_hatch_solid.dxf")

# Boundary paths of each kind, as solid fills on layers of their own.
# EDGES: a line (0, 0)-(40, 0), a counter-clockwise arc about (40, 10) of
# radius 10 from -90 to 90 degrees, a line back to (0, 20) and an elliptic
# arc about (0, 10), major axis (0, 10), ratio 0.5, from (0, 20) through
# (-5, 10) to (0, 0): 800 + 50 pi + 25 pi.
# BULGES: a polyline 100..140 x 0..20 whose right side is a half circle out
# (bulge 1) and whose left side an arc of a quarter turn in (bulge
# -tan(22.5 degrees)), a segment of 100 (pi/2 - 1): 800 + 50 pi - 50 pi + 100.
# CLOCKWISE: lines round 200..240 x 0..20 whose top runs back from (220, 20)
# to (200, 20) by a clockwise half circle about (210, 20) into the shape:
# 800 - 50 pi.
doc = sheet()
for name in ("EDGES", "BULGES", "CLOCKWISE"):
    doc.layers.add(name)
msp = doc.modelspace()
h = msp.add_hatch(color=1, dxfattribs={"layer": "EDGES"})
p = h.paths.add_edge_path(flags=1)
p.add_line((0, 0), (40, 0))
p.add_arc((40, 10), 10, -90, 90, ccw=True)
p.add_line((40, 20), (0, 20))
p.add_ellipse((0, 10), (0, 10), 0.5, 0, 180, ccw=True)
h = msp.add_hatch(color=2, dxfattribs={"layer": "BULGES"})
h.paths.add_polyline_path(
    [(100, 0, 0), (140, 0, 1), (140, 20, 0), (100, 20, -math.tan(math.radians(22.5)))], flags=1)
h = msp.add_hatch(color=4, dxfattribs={"layer": "CLOCKWISE"})
p = h.paths.add_edge_path(flags=1)
p.add_line((200, 0), (240, 0))
p.add_line((240, 0), (240, 20))
p.add_line((240, 20), (220, 20))
p.add_arc((210, 20), 10, 180, 360, ccw=False)
p.add_line((200, 20), (200, 0))
# SPLINE: a line (300, 0)-(340, 0) and back by a quadratic spline edge
# through the control points (340, 0), (340, 40), (300, 0): the parabola's
# segment over the line is 2/3 of its control triangle, 1600 / 3, and it
# reaches up to (330, 20).
doc.layers.add("SPLINE")
h = msp.add_hatch(color=6, dxfattribs={"layer": "SPLINE"})
p = h.paths.add_edge_path(flags=1)
p.add_line((300, 0), (340, 0))
p.add_spline(control_points=[(340, 0), (340, 40), (300, 0)], knot_values=[0, 0, 0, 1, 1, 1], degree=2)
doc.saveas("ezdxf_r2000_hatch_boundaries.dxf")

# A plan at 1/100 on A2 (extents 0..59400 x 0..42000): a solid disc of
# radius 5000 about (20000, 20000), one arc edge of a full turn. On paper it
# is a disc of radius 50 whose chords stray at most 0.01 mm from it: 158
# chords (pi / acos(1 - 0.01 / 50) = 157.08), not the 1024 of a tolerance
# of a hundredth of the file's units.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (59400, 42000, 0)
doc.layers.add("DISC")
h = doc.modelspace().add_hatch(color=1, dxfattribs={"layer": "DISC"})
h.paths.add_edge_path(flags=1).add_arc((20000, 20000), 5000, 0, 360)
doc.saveas("ezdxf_r2000_hatch_hundredth.dxf")

# The same disc as a block's: the block DOT holds a solid disc of radius
# 2.5 about its base point, on DISC, inserted twenty times as large at
# (200, 200) on A2 at 1/1: on paper again a disc of radius 50, whose chords
# stray at most 0.01 mm from it, not the 0.2 mm of chords made for the
# block's own size.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (594, 420, 0)
doc.layers.add("DISC")
dot = doc.blocks.new("DOT")
h = dot.add_hatch(color=1, dxfattribs={"layer": "DISC"})
h.paths.add_edge_path(flags=1).add_arc((0, 0), 2.5, 0, 360)
doc.modelspace().add_blockref("DOT", (200, 200), dxfattribs={"xscale": 20, "yscale": 20})
doc.saveas("ezdxf_r2000_hatch_in_block.dxf")

# Pattern fills. ANSI31 at scale 2 and angle 30 over the rectangle 0..200 x
# 0..120 with a rectangular island 30..80 x 30..90 and a circular one about
# (140, 60) of radius 30, on the layer PATTERN; a pattern of its own on the
# layer DASHES, over 300..400 x 0..100 with an island 330..370 x 30..70: lines
# at 15 degrees 5 apart, each a dash of 4, a gap of 2, a dot and a gap of 2.
doc = sheet()
for name in ("PATTERN", "DASHES"):
    doc.layers.add(name)
msp = doc.modelspace()
hatches = []
h = msp.add_hatch(color=1, dxfattribs={"layer": "PATTERN"})
h.paths.add_polyline_path(rectangle(0, 0, 200, 120), flags=1)
h.paths.add_polyline_path(rectangle(30, 30, 80, 90), flags=16)
circle = h.paths.add_edge_path(flags=16)
circle.add_arc((140, 60), 30, 0, 360)
h.set_pattern_fill("ANSI31", color=1, scale=2, angle=30)
hatches.append(h)
h = msp.add_hatch(color=2, dxfattribs={"layer": "DASHES"})
h.paths.add_polyline_path(rectangle(300, 0, 400, 100), flags=1)
h.paths.add_polyline_path(rectangle(330, 30, 370, 70), flags=16)
h.set_pattern_fill("OWN", color=2, definition=[[15, (300, 0), (-5 * math.sin(math.radians(15)), 5 * math.cos(math.radians(15))), [4, -2, 0, -2]]])
hatches.append(h)
doc.saveas("ezdxf_r2000_hatch_pattern.dxf")
# What ezdxf draws of each: its lines and its dots (lines of no length).
with open("ezdxf_r2000_hatch_pattern.txt", "w") as out:
    out.write("# layer, lines, dots of ezdxf.render.hatching.hatch_entity\n")
    for h in hatches:
        lines = dots = 0
        for s, e in hatching.hatch_entity(h):
            if s.isclose(e):
                dots += 1
            else:
                lines += 1
        out.write(f"{h.dxf.layer} {lines} {dots}\n")

# Hatches the reader cannot draw as they stand, beside one it can: on the
# layer FINE a pattern of lines a millionth apart over 0..500 x 0..400; on
# BARE a pattern fill without a pattern definition line; on MIRRORED a
# solid fill of the rectangle -30..-10 x 40..60 in the plane seen from
# below, which lies at 10..30 on the plan; on INFINITE a solid fill with a
# corner at an infinite x, which has no place in the drawing; on STAR a
# solid fill of a star of 1601 points about (300, 200), each joined to the
# one almost opposite, which crosses itself about 1.3 million times.
doc = sheet()
for name in ("FINE", "BARE", "MIRRORED", "INFINITE", "STAR"):
    doc.layers.add(name)
msp = doc.modelspace()
h = msp.add_hatch(color=1, dxfattribs={"layer": "FINE"})
h.paths.add_polyline_path(rectangle(0, 0, 500, 400), flags=1)
h.set_pattern_fill("FINE", definition=[[0, (0, 0), (0, 1e-6), []]])
h = msp.add_hatch(color=1, dxfattribs={"layer": "BARE"})
h.paths.add_polyline_path(rectangle(0, 0, 50, 40), flags=1)
h.set_pattern_fill("BARE", definition=[])
h = msp.add_hatch(color=1, dxfattribs={"layer": "MIRRORED", "extrusion": (0, 0, -1)})
h.paths.add_polyline_path(rectangle(-30, 40, -10, 60), flags=1)
h = msp.add_hatch(color=1, dxfattribs={"layer": "INFINITE"})
h.paths.add_polyline_path([(100, 100), (math.inf, 100), (100, 120)], flags=1)
h = msp.add_hatch(color=1, dxfattribs={"layer": "STAR"})
n = 1601
h.paths.add_polyline_path(
    [(300 + 100 * math.cos(2 * math.pi * (i * (n // 2 - 1) % n) / n),
      200 + 100 * math.sin(2 * math.pi * (i * (n // 2 - 1) % n) / n)) for i in range(n)], flags=1)
doc.saveas("ezdxf_r2000_hatch_unusual.dxf")

# Pattern fills far from their pattern's base point, where a double no
# longer steps on by 1: lines at 0 degrees 1 apart based at (-1e17, 0), over
# the rectangle 0..100 x 1e17..1e17 + 100, about a hundred of them 1e17 from
# the base line and 1e17 along from where they start; on the layer FAR
# whole, on FARDASH in dashes of 0.5 and gaps of 0.5.
doc = sheet()
msp = doc.modelspace()
for name, dashes in (("FAR", []), ("FARDASH", [0.5, -0.5])):
    doc.layers.add(name)
    h = msp.add_hatch(color=1, dxfattribs={"layer": name})
    h.paths.add_polyline_path(rectangle(0, 1e17, 100, 1e17 + 100), flags=1)
    h.set_pattern_fill(name, definition=[[0, (-1e17, 0), (0, 1), dashes]])
doc.saveas("ezdxf_r2000_hatch_far.dxf")

# What ezdxf's drawing add-on (with matplotlib) draws of the fills, as the
# ink of a picture of a window of the drawing, without antialiasing and with
# lines one pixel wide: a PNG of one bit a pixel, black where anything is
# drawn, for the reader's test to set its own drawing of the same window
# beside. The window is written into the picture's text.
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
from PIL import Image, PngImagePlugin
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.config import Configuration
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties

plt.rcParams["lines.antialiased"] = False
plt.rcParams["patch.antialiased"] = False


def ink(name, window, width, height):
    doc = ezdxf.readfile(name)
    msp = doc.modelspace()
    dpi = 100
    fig = plt.figure(figsize=(width / dpi, height / dpi), dpi=dpi)
    ax = fig.add_axes([0, 0, 1, 1])
    backend = MatplotlibBackend(ax, adjust_figure=False)
    properties = LayoutProperties.from_layout(msp)
    properties.set_colors("#ffffff")
    Frontend(RenderContext(doc), backend, Configuration.defaults()).draw_layout(
        msp, layout_properties=properties)
    x0, y0, x1, y1 = window
    ax.set_xlim(x0, x1)
    ax.set_ylim(y0, y1)
    ax.set_aspect("auto")
    ax.axis("off")
    fig.canvas.draw()
    w, h = fig.canvas.get_width_height()
    assert (w, h) == (width, height)
    picture = Image.frombuffer("RGBA", (w, h), bytes(fig.canvas.buffer_rgba()), "raw", "RGBA", 0, 1)
    plt.close(fig)
    bits = picture.convert("RGB").point(lambda v: 255 if v == 255 else 0).convert("L").point(
        lambda v: 255 if v == 255 else 0).convert("1")
    text = PngImagePlugin.PngInfo()
    text.add_text("window", f"{x0} {y0} {x1} {y1}")
    bits.save(name.replace(".dxf", ".png"), pnginfo=text, optimize=True)


ink("ezdxf_r2000_hatch_solid.dxf", (-10, -10, 510, 110), 1040, 240)
ink("ezdxf_r2000_hatch_boundaries.dxf", (-10, -10, 250, 30), 1040, 160)
ink("ezdxf_r2000_hatch_pattern.dxf", (-10, -10, 410, 130), 840, 280)
