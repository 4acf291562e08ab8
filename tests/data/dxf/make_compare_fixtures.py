#!/usr/bin/python3
# Makes the drawings that are compared with an independent drawing of them:
# DXF files as other offices' programs write them (Debian's python3-ezdxf,
# R2000 and R2018, layers and colours of their own, extents set, no texts
# but the lines of the inline codes drawing, drawn without their glyphs),
# and for each the picture that ezdxf's own drawing add-on (with Debian's
# python3-matplotlib) makes of its model space. Run once from this folder
# with /usr/bin/python3; the files in compare/ are committed, so the tests
# need neither ezdxf nor matplotlib.
#
# Each picture is WIDTH x HEIGHT pixels (the drawing of all kinds a wider
# one), black ink on white, of one fixed window of the drawing (the same on
# our side: the PNG carries it as its text "Window", "x0 y0 x1 y1" in
# drawing units, the bottom left and the top right corner of the picture). Every entity is drawn black, at the thinnest
# width matplotlib draws (one pixel), without anti-aliasing; what grey is
# left (the edges of filled paths) is cut at half-way to black or white.
import math
import os

import ezdxf
import ezdxf.bbox
from ezdxf.math import Matrix44, Vec2, Vec3
from ezdxf.render.mleader import ConnectionSide
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext, mtext_complex  # noqa: E402
from ezdxf.addons.drawing.config import Configuration  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402
from ezdxf.tools import fonts  # noqa: E402
from PIL import Image, PngImagePlugin  # noqa: E402

import make_annotation_fixtures as annotation_fixtures  # noqa: E402

WIDTH, HEIGHT, DPI = 400, 300, 100
# The window every drawing of this script is made for: 1 pixel a unit.
WINDOW = (-10.0, -10.0, 390.0, 290.0)
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "compare")
TEXTS = {"TEXT", "MTEXT", "ATTRIB", "ATTDEF"}
# The add-on's own font measure and glyphs, which the drawing of text
# strokes replaces for its picture alone.
MAKE_FONT, GLYPHS = fonts.make_font, mtext_complex.TextRenderer.render
TEXT_PROPERTIES = mtext_complex.ComplexMTextRenderer.new_text_properties
# The flags of a hatch's boundary paths.
EXTERNAL, OUTERMOST = 1, 16


def new(version, setup=False):
    doc = ezdxf.new(version, setup=setup, units=4)
    doc.header["$INSUNITS"] = 4  # millimetres
    for name, colour in (("A-WALL", 7), ("A-HATCH", 8), ("A-HATCH-PATT", 253), ("S-CURVE", 3),
                         ("S-ELLIPSE", 5), ("A-BAND", 1), ("C-GEOM", 4)):
        doc.layers.add(name, color=colour)
    return doc


def save(doc, name, window=WINDOW, size=(WIDTH, HEIGHT), pairs=(), strokes=None):
    # A writer that updates the extents, as most do: on the model space,
    # whose extents ezdxf writes over the header's when it saves.
    box = ezdxf.bbox.extents(doc.modelspace())
    doc.modelspace().dxf.extmin = (box.extmin.x, box.extmin.y, 0)
    doc.modelspace().dxf.extmax = (box.extmax.x, box.extmax.y, 0)
    path = os.path.join(OUT, name + ".dxf")
    if not pairs:
        doc.saveas(path)
    else:
        # Entities ezdxf reads but does not make, written pair by pair; the
        # picture is of the file as ezdxf reads it back.
        with open(path, "w", encoding=doc.output_encoding, newline="\r\n") as f:
            f.write(annotation_fixtures.with_pairs(doc, pairs))
        doc = ezdxf.readfile(path)
    if strokes is not None:
        # The picture of a drawing of text strokes, of the file as ezdxf
        # reads it back (the writer leaves out an MTEXT's direction of its
        # default value): its MTEXTs' lines (each TEXT's as the MTEXT that
        # `strokes` adds in its place), no glyphs.
        doc = ezdxf.readfile(path)
        strokes(doc)
    render(doc, name, window, size, strokes is not None)


class BlackInk(Frontend):
    # The kinds drawn no part of.
    hidden = TEXTS

    def override_properties(self, entity, properties):
        properties.color = "#000000"
        # No texts, those of blocks, dimensions and notes neither.
        properties.is_visible = properties.is_visible and entity.dxftype() not in self.hidden


class StrokesInk(BlackInk):
    # An MTEXT's lines under, over and through its characters, without
    # the characters: a glyph is drawn in the add-on's font, which no CAD
    # shares, so only the lines are compared.
    hidden = TEXTS - {"MTEXT"}


def render(doc, name, window, size, strokes=False):
    width, height = size
    plt.rcParams["lines.antialiased"] = False
    plt.rcParams["patch.antialiased"] = False
    fig = plt.figure(figsize=(width / DPI, height / DPI), dpi=DPI)
    ax = fig.add_axes([0, 0, 1, 1])
    backend = MatplotlibBackend(ax, adjust_figure=False)
    config = Configuration.defaults().with_changes(lineweight_scaling=0)
    ink = StrokesInk if strokes else BlackInk
    if strokes:
        # The characters laid out as wide as this program draws them, half
        # as wide as high (no text here has full-width ones), and not drawn;
        # the lines in the entity's black, not in the colour of the codes.
        fonts.make_font = lambda ttf, cap_height, width_factor=1.0: fonts.MonospaceFont(
            cap_height, 0.5 * width_factor, descender_factor=0)
        mtext_complex.TextRenderer.render = lambda self, *args, **kwargs: None
        mtext_complex.ComplexMTextRenderer.new_text_properties = lambda self, properties, ctx: properties
    try:
        ink(RenderContext(doc), backend, config=config).draw_layout(
            doc.modelspace(), finalize=True, filter_func=lambda e: e.dxftype() not in ink.hidden)
    finally:
        fonts.make_font, mtext_complex.TextRenderer.render = MAKE_FONT, GLYPHS
        mtext_complex.ComplexMTextRenderer.new_text_properties = TEXT_PROPERTIES
    ax.set_aspect("auto")
    ax.set_xlim(window[0], window[2])
    ax.set_ylim(window[1], window[3])
    ax.set_facecolor("white")
    fig.patch.set_facecolor("white")
    fig.canvas.draw()
    rgba = numpy.asarray(fig.canvas.buffer_rgba())
    plt.close(fig)
    assert rgba.shape[:2] == (height, width), rgba.shape
    grey = rgba[:, :, :3].mean(axis=2)
    ink = numpy.where(grey < 128, 0, 255).astype(numpy.uint8)
    info = PngImagePlugin.PngInfo()
    info.add_text("Window", " ".join(repr(v) for v in window))
    Image.fromarray(ink, mode="L").convert("1").save(os.path.join(OUT, name + ".png"), pnginfo=info)


def rectangle(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def circle_path(hatch, centre, radius, flags):
    edges = hatch.paths.add_edge_path(flags=flags)
    edges.add_arc(centre, radius, 0, 360)


# (a) Solid fills with islands: a rectangle less a rectangle and a circle,
# and one with an island in an island, which the normal style fills again.
# The paths flagged as writers flag them: the outer one external, the
# islands inside it outermost, deeper ones neither.
def solid_hatches(msp):
    hatch = msp.add_hatch(dxfattribs={"layer": "A-HATCH"})
    hatch.set_solid_fill(color=256, style=0)
    hatch.paths.add_polyline_path(rectangle(0, 0, 180, 120), flags=EXTERNAL)
    hatch.paths.add_polyline_path(rectangle(20, 20, 80, 100), flags=OUTERMOST)
    circle_path(hatch, (130, 60), 30, flags=OUTERMOST)
    nested = msp.add_hatch(color=2, dxfattribs={"layer": "A-HATCH"})
    nested.set_solid_fill(color=2, style=0)
    nested.paths.add_polyline_path(rectangle(200, 0, 370, 120), flags=EXTERNAL)
    nested.paths.add_polyline_path(rectangle(220, 15, 350, 105), flags=OUTERMOST)
    nested.paths.add_polyline_path(rectangle(250, 35, 320, 85), flags=0)


doc = new("R2000")
solid_hatches(doc.modelspace())
save(doc, "solid_hatches")


# (b) Pattern fills with an island: ANSI31 at a scale and an angle, ANSI33
# (a line and a dashed line between), and a pattern of the file's own with
# dashes, with an edge boundary of lines and an arc.
def pattern_hatches(msp):
    diagonal = msp.add_hatch(dxfattribs={"layer": "A-HATCH-PATT"})
    diagonal.set_pattern_fill("ANSI31", color=256, scale=2.5, angle=15, style=0)
    diagonal.paths.add_polyline_path(rectangle(0, 0, 170, 130), flags=EXTERNAL)
    circle_path(diagonal, (85, 65), 35, flags=OUTERMOST)
    dashed = msp.add_hatch(dxfattribs={"layer": "A-HATCH-PATT"})
    dashed.set_pattern_fill("ANSI33", color=256, scale=3, angle=0, style=0)
    dashed.paths.add_polyline_path(rectangle(200, 0, 370, 130), flags=EXTERNAL)
    dashed.paths.add_polyline_path(rectangle(240, 40, 330, 90), flags=OUTERMOST)
    own = msp.add_hatch(dxfattribs={"layer": "A-HATCH-PATT"})
    own.set_pattern_fill("BRICKS", color=256, scale=1, angle=0, style=0, pattern_type=0,
                         definition=[[0, (0, 0), (0, 12), []],
                                     [90, (0, 0), (12, 12), [12, -12]]])
    edges = own.paths.add_edge_path(flags=EXTERNAL)
    edges.add_line((20, 150), (160, 150))
    edges.add_line((160, 150), (160, 210))
    edges.add_arc((90, 210), 70, 0, 180)
    edges.add_line((20, 210), (20, 150))


doc = new("R2000")
pattern_hatches(doc.modelspace())
save(doc, "pattern_hatches")


# (c) Splines: open ones from control points (cubic and quadratic), one
# from fit points only (as a writer of fit-point splines leaves it), a
# closed one through points (control points and fit points both written,
# as most writers do), and a circle as a closed rational quadratic spline.
def splines(msp):
    attrs = {"layer": "S-CURVE"}
    msp.add_open_spline([(0, 0), (40, 120), (90, -20), (140, 110), (180, 20)], degree=3, dxfattribs=attrs)
    msp.add_open_spline([(200, 0), (240, 120), (300, 10), (370, 100)], degree=2, dxfattribs=attrs)
    msp.add_spline(fit_points=[(0, 150), (50, 200), (100, 160), (150, 230), (180, 180)], dxfattribs=attrs)
    through = [(220, 150), (300, 140), (360, 200), (320, 270), (240, 260), (200, 210), (220, 150)]
    closed = msp.add_spline_control_frame(through, degree=3, dxfattribs=attrs)
    closed.fit_points = Vec3.list(through)
    closed.dxf.flags = closed.dxf.flags | closed.CLOSED
    c, r, w = (90, 260), 20, math.sqrt(0.5)
    square = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1), (1, 0)]
    circle = msp.add_rational_spline([(c[0] + r * x, c[1] + r * y) for x, y in square],
                                     weights=[1, w, 1, w, 1, w, 1, w, 1], degree=2,
                                     knots=[0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4],
                                     dxfattribs={"layer": "S-CURVE", "color": 30})
    circle.dxf.flags = circle.dxf.flags | circle.CLOSED


doc = new("R2018")
splines(doc.modelspace())
save(doc, "splines")


# (d) Ellipses: full ones at a tilt, elliptic arcs at a tilt (one across
# the start of its parameter), and one mirrored, in the plane seen from
# below (extrusion -Z), as a mirrored ellipse is written.
def ellipses(msp):
    attrs = {"layer": "S-ELLIPSE"}
    msp.add_ellipse((70, 70), major_axis=(60 * math.cos(math.radians(30)), 60 * math.sin(math.radians(30))),
                    ratio=0.45, dxfattribs=attrs)
    msp.add_ellipse((270, 70), major_axis=(0, 60), ratio=0.6, dxfattribs=attrs)
    msp.add_ellipse((70, 210), major_axis=(55, 25), ratio=0.5, start_param=0.3, end_param=4.0, dxfattribs=attrs)
    msp.add_ellipse((200, 210), major_axis=(-30, 50), ratio=0.4, start_param=5.0, end_param=1.2,
                    dxfattribs=attrs)
    msp.add_ellipse((320, 210), major_axis=(40, 30), ratio=0.55, start_param=0.5, end_param=3.5,
                    dxfattribs={"layer": "S-ELLIPSE", "color": 6, "extrusion": (0, 0, -1)})


doc = new("R2018")
ellipses(doc.modelspace())
save(doc, "ellipses")


# (e) Wide polylines with bulges: a constant width with an arc, a tapering
# one (start and end widths per vertex), a closed ring of two half circles,
# and an old-style 2-D POLYLINE with a width and a bulge.
def bands(msp):
    attrs = {"layer": "A-BAND"}
    msp.add_lwpolyline([(0, 0, 0, 0, 0), (100, 0, 0, 0, 0.5), (160, 60, 0, 0, 0), (160, 120, 0, 0, 0)],
                       format="xyseb", dxfattribs={**attrs, "const_width": 8})
    msp.add_lwpolyline([(200, 0, 2, 14, 0), (300, 0, 14, 2, -0.4), (360, 80, 6, 6, 0), (300, 120, 0, 0, 0)],
                       format="xyseb", dxfattribs=attrs)
    msp.add_lwpolyline([(30, 200, 10, 10, 1), (130, 200, 10, 10, 1)], format="xyseb", close=True,
                       dxfattribs={**attrs, "color": 3})
    old = msp.add_polyline2d([], dxfattribs={**attrs, "color": 5})
    old.append_vertices([(200, 180), (280, 180), (340, 260)], dxfattribs={"start_width": 6, "end_width": 6})
    old.vertices[0].dxf.bulge = 0
    old.vertices[1].dxf.bulge = 0.6


doc = new("R2000")
bands(doc.modelspace())
save(doc, "bands")


# (f) What the reader has read for long: lines, circles, arcs and a
# light-weight polyline with bulges, no width, in a frame.
def lines_arcs(msp):
    attrs = {"layer": "C-GEOM"}
    msp.add_lwpolyline(rectangle(0, 0, 380, 280), close=True, dxfattribs={"layer": "A-WALL"})
    for i in range(8):
        msp.add_line((20 + 10 * i, 20), (60 + 30 * i, 130 - 10 * i), dxfattribs=attrs)
    msp.add_circle((300, 200), 60, dxfattribs=attrs)
    msp.add_circle((300, 200), 4, dxfattribs=attrs)
    msp.add_arc((120, 200), 70, 20, 160, dxfattribs=attrs)
    msp.add_arc((120, 200), 40, 200, 100, dxfattribs={**attrs, "color": 1})
    msp.add_lwpolyline([(200, 20, 0), (260, 20, 0.7), (320, 80, -1), (360, 40, 0)], format="xyb",
                       dxfattribs=attrs)


doc = new("R2000")
lines_arcs(doc.modelspace())
save(doc, "lines_arcs")


# (h) Notes and schedules: a column schedule (an ACAD_TABLE, written pair by
# pair with the anonymous block of its grid and cells), a leader, a note
# with its leader (a MULTILEADER), the length of a quarter arc (an
# ARC_DIMENSION), and a block whose figures lie on layer "0" inserted on a
# layer of its own.
def annotations(doc):
    msp = doc.modelspace()
    attrs = {"layer": "C-GEOM"}
    msp.add_lwpolyline(rectangle(0, 0, 380, 280), close=True, dxfattribs={"layer": "A-WALL"})
    style = doc.dimstyles.get("EZDXF").dxf
    style.dimasz, style.dimscale = 2.5, 2
    msp.add_leader([(20, 200), (60, 240), (110, 240)], dimstyle="EZDXF", dxfattribs=attrs)
    ml = msp.add_multileader_mtext("Standard")
    ml.set_content("耐火被覆 t=25", char_height=6)
    ml.set_arrow_properties(size=6)
    ml.add_leader_line(ConnectionSide.left, [Vec2(150, 180)])
    ml.build(insert=Vec2(200, 230))
    ml.multileader.dxf.layer = "C-GEOM"
    msp.add_arc(center=(240, 20), radius=100, start_angle=0, end_angle=90, dxfattribs=attrs)
    msp.add_arc_dim_cra(center=(240, 20), radius=100, start_angle=0, end_angle=90, distance=20,
                        override={"dimtxt": 6, "dimasz": 6, "dimdsep": ord(","), "dimdec": 2, "dimexo": 0,
                                  "dimexe": 4, "dimlfac": 1},
                        dxfattribs=attrs).render()
    column = doc.blocks.new("COLUMN")
    column.add_lwpolyline(rectangle(-15, -15, 15, 15), close=True, dxfattribs={"layer": "0"})
    column.add_line((-15, -15), (15, 15), dxfattribs={"layer": "0"})
    column.add_circle((0, 0), 8, dxfattribs={"layer": "0"})
    for x in (40, 100):
        msp.add_blockref("COLUMN", (x, 40), dxfattribs={"layer": "S-CURVE"})
    table = annotation_fixtures.cell_block(doc, "*T1", 0, 0, [60, 90], [15, 15],
                                           [["柱 C1", "□-300×300×12"], ["柱 C2", "H-300×300×10×15"]])
    return annotation_fixtures.table_pairs(table.name, 20, 140)


# The dimension styles and arrows ezdxf sets up.
doc = new("R2018", setup=True)
doc.encoding = "cp932"
save(doc, "annotations", pairs=annotations(doc))


# (i) Leaders with the arrows their styles name: a block of the partner's
# own, the format's dot, architectural tick and open arrow, the closed
# filled one; a spline leader, a leader's hook line, a multileader whose
# style names the partner's arrow, and one of spline leaders.
doc = new("R2018", setup=True)
doc.encoding = "cp932"
doc.modelspace().add_lwpolyline(rectangle(-5, -5, 385, 285), close=True, dxfattribs={"layer": "A-WALL"})
annotation_fixtures.leader_arrows(doc, 1)
save(doc, "leaders")


# (g) All of them in one drawing, each kind at half size in a cell of its
# own, in a picture of its own size.
doc = new("R2018")
msp = doc.modelspace()
for draw, (dx, dy) in ((solid_hatches, (0, 0)), (pattern_hatches, (200, 0)), (bands, (400, 0)),
                       (splines, (0, 150)), (ellipses, (200, 150)), (lines_arcs, (400, 150))):
    before = set(msp)
    draw(msp)
    at = Matrix44.chain(Matrix44.scale(0.5, 0.5, 1), Matrix44.translate(dx, dy, 0))
    for e in [e for e in msp if e not in before]:
        e.transform(at)
save(doc, "all_kinds", window=(-5.0, -5.0, 595.0, 295.0), size=(600, 300))


# (i) Inline codes, 10 high: MTEXTs with underlines, overlines and
# strike-throughs (\L \O \K) in parts of a line, across paragraphs, closed
# by braces and never closed, turned, centred; the same MTEXTs mirrored each
# way a file writes them (seen from below, extrusion -Z; turned half round,
# direction -X; both; in a block inserted with an x scale of -1), their
# strokes laid out alike both ways along the line (this program reads a
# mirrored text forward, the add-on draws it backward); and TEXTs whose
# toggles %%u, %%o, %%k do the same. The add-on draws no line for a TEXT's
# toggles: its picture has, in each TEXT's place, the MTEXT of the same
# codes (bottom left at its first point, at its rotation; seen from below
# and turned half round where the TEXT is written backward). A stroked run
# ends at a line's end or where a character follows it: the add-on carries
# a stroke on over the blanks after it, which this program's line does not
# cover.
def inline_codes(doc):
    msp = doc.modelspace()
    plain = {"char_height": 10, "attachment_point": 7}
    msp.add_mtext("\\LC1\\lX \\OB1\\oY \\KAB\\k", dxfattribs={**plain, "insert": (10, 260)})
    msp.add_mtext("{\\Lab}cd \\Kef\\Pgh", dxfattribs={**plain, "insert": (10, 230), "attachment_point": 1})
    msp.add_mtext("\\LAB\\lCD\\OEF", dxfattribs={**plain, "insert": (150, 150), "rotation": 90})
    msp.add_mtext("\\OAB\\oCD", dxfattribs={**plain, "insert": (250, 260), "attachment_point": 8})
    symmetric = "\\LAB\\lCD\\LEF"
    for at, mirrored in (((30, 150), {"extrusion": (0, 0, -1)}),
                         ((120, 110), {"text_direction": (-1, 0, 0)}),
                         ((120, 80), {"extrusion": (0, 0, -1), "text_direction": (-1, 0, 0)})):
        msp.add_mtext(symmetric, dxfattribs={**plain, "insert": at, **mirrored})
    msp.add_mtext("\\OABCDEF\\o\\P\\KAB\\kCD\\KEF",
                  dxfattribs={**plain, "insert": (200, 200), "attachment_point": 1, "extrusion": (0, 0, -1)})
    tag = doc.blocks.new("TAG")
    tag.add_mtext(symmetric + "\\P\\OABCDEF", dxfattribs={**plain, "insert": (0, 0), "attachment_point": 1})
    msp.add_blockref("TAG", (300, 100), dxfattribs={"xscale": -1})
    msp.add_text("%%uC1%%uX %%oB1%%oY %%kAB", dxfattribs={"height": 10, "insert": (200, 30)})
    msp.add_text("%%uAB%%uCD%%oEF", dxfattribs={"height": 10, "insert": (370, 150), "rotation": 90})
    msp.add_text("%%uAB%%uCD%%uEF", dxfattribs={"height": 10, "insert": (300, 60), "text_generation_flag": 2})


def toggles_as_mtext_codes(value):
    out, on = "", set()
    i = 0
    while i < len(value):
        code = value[i + 2:i + 3].lower() if value.startswith("%%", i) else ""
        if code in ("u", "o", "k"):
            letter = {"u": "L", "o": "O", "k": "K"}[code]
            out += "\\" + (letter.lower() if code in on else letter)
            on ^= {code}
            i += 3
        else:
            out += value[i]
            i += 1
    return out


def texts_as_mtexts(doc):
    msp = doc.modelspace()
    for t in list(msp.query("TEXT")):
        attribs = {"insert": t.dxf.insert, "char_height": t.dxf.height, "attachment_point": 7,
                   "rotation": t.dxf.rotation}
        if t.dxf.text_generation_flag & 2:
            attribs.update({"extrusion": (0, 0, -1), "text_direction": (-1, 0, 0)})
            del attribs["rotation"]
        msp.add_mtext(toggles_as_mtext_codes(t.dxf.text), dxfattribs=attribs)


doc = new("R2000")
inline_codes(doc)
save(doc, "inline_codes", strokes=texts_as_mtexts)
