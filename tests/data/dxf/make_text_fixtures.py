#!/usr/bin/python3
# Makes the DXF fixtures of the text placement tests with Debian's
# python3-ezdxf, and prints where that independent reader's text-line helper
# puts each text, measured as this program measures texts (every half-width
# character half as wide as the height times the width factor, no
# descender). Run once from this folder; the files are committed.
import io
import math
import os

import ezdxf
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.debug_backend import BasicBackend
from ezdxf.enums import TextEntityAlignment
from ezdxf.tools.fonts import MonospaceFont
from ezdxf.tools.text import TextLine

HERE = os.path.dirname(os.path.abspath(__file__))
SEEDS = os.path.join(HERE, "..", "..", "..", "fuzz", "seeds", "dxf")


def a2(doc):
    doc.modelspace().dxf.extmin = (0, 0, 0)
    doc.modelspace().dxf.extmax = (594, 420, 0)


def line_of(text, height, factor=1.0):
    return TextLine(text, MonospaceFont(height, 0.5 * factor, descender_factor=0))


def show(what, p, angle):
    print(f"{what}: ({p.x:.6f}, {p.y:.6f}) at {angle:g}")


# An MTEXT of two static columns at (100, 50) as the 2018 release writes it:
# after group 101 "Embedded Object" its direction, insertion point and column
# width again, which are no part of the text; beside it a plain MTEXT.
doc = ezdxf.new("R2018", units=4)
a2(doc)
msp = doc.modelspace()
msp.add_mtext_static_columns(["Column one", "Column two"], width=40, gutter_width=5, height=20,
                             dxfattribs={"insert": (100, 50), "char_height": 2.5})
msp.add_mtext("Plain", dxfattribs={"insert": (100, 20), "char_height": 2.5})
doc.saveas(os.path.join(HERE, "ezdxf_r2018_mtext_columns.dxf"))

# TEXTs "ABCD", 5 high, by every alignment, each from its own point; FIT and
# ALIGNED between two points, 40 along and 30 up; an MTEXT of two lines at
# each attachment point.
doc = ezdxf.new("R2000", units=4)
a2(doc)
msp = doc.modelspace()
print("-- ezdxf_r2000_text_alignment.dxf")
kinds = [a for a in TextEntityAlignment if a not in (TextEntityAlignment.ALIGNED, TextEntityAlignment.FIT)]
for i, align in enumerate(kinds):
    p = ezdxf.math.Vec3(50 + 100 * (i % 4), 50 + 40 * (i // 4))
    angle = 30 if align == TextEntityAlignment.MIDDLE_CENTER else 0
    t = msp.add_text("ABCD", dxfattribs={"height": 5, "rotation": angle})
    t.set_placement(p, align=align)
    halign, valign = ezdxf.tools.text.unified_alignment(t)
    start = line_of("ABCD", 5).baseline_vertices(p, halign, valign, math.radians(angle))[0]
    show(f"TEXT {align.name}", start, angle)
for align, height in ((TextEntityAlignment.FIT, 5), (TextEntityAlignment.ALIGNED, 5)):
    p1 = ezdxf.math.Vec3(50, 200 if align == TextEntityAlignment.FIT else 250)
    p2 = p1 + (40, 30)
    t = msp.add_text("ABCD", dxfattribs={"height": height})
    t.set_placement(p1, p2, align=align)
    ln = line_of("ABCD", height)
    ln.stretch(align, p1, p2)
    print(f"TEXT {align.name}: from ({p1.x:g}, {p1.y:g}) at {math.degrees(math.atan2(30, 40)):.9f},"
          f" {ln.width:g} long, {ln.height:g} high")
for n in range(1, 10):
    p = ezdxf.math.Vec3(50 + 120 * ((n - 1) % 3), 300 + 40 * ((n - 1) // 3))
    msp.add_mtext("AB\\PABCD", dxfattribs={"insert": p, "char_height": 4, "attachment_point": n})
    halign = (n - 1) % 3
    row = (n - 1) // 3  # top, middle, bottom
    spacing = 4 * 5 / 3
    total = spacing + 4
    first = {0: -4, 1: (spacing - 4) / 2, 2: spacing}[row]
    for k, s in enumerate(("AB", "ABCD")):
        start = line_of(s, 4).baseline_vertices(p + (0, first - k * spacing), halign, 0)[0]
        show(f"MTEXT {n} line {k + 1}", start, 0)
doc.saveas(os.path.join(HERE, "ezdxf_r2000_text_alignment.dxf"))

# Texts that read backward (group 71 = 2) or upside down (4), and a block of
# labels (left, right and centre aligned, a FIT) inserted mirrored (x scale
# -1) and turned: the area each covers, as the independent reader's text line
# lays it out mirrored, is what the readable text must cover.
doc = ezdxf.new("R2000", units=4)
a2(doc)
msp = doc.modelspace()
print("-- ezdxf_r2000_mirrored_texts.dxf")


def area(text, height, insert, halign, valign, angle, sx, sy):
    corners = line_of(text, height).corner_vertices(insert, halign, valign, math.radians(angle), (sx, sy))
    xs, ys = [c.x for c in corners], [c.y for c in corners]
    return min(xs), min(ys), max(xs), max(ys)


for flag, at in ((2, (100, 100)), (4, (200, 100)), (6, (300, 100))):
    t = msp.add_text("ABCD", dxfattribs={"height": 5, "text_generation_flag": flag})
    t.set_placement(at, align=TextEntityAlignment.LEFT)
    sx, sy = (-1 if flag & 2 else 1), (-1 if flag & 4 else 1)
    print(f"TEXT flag {flag} covers {area('ABCD', 5, ezdxf.math.Vec3(at), 0, 0, 0, sx, sy)}")
label = doc.blocks.new("LABELS")
for text, align, at in (("ABCD", TextEntityAlignment.LEFT, (10, 0)), ("AB", TextEntityAlignment.RIGHT, (10, 10)),
                        ("ABC", TextEntityAlignment.TOP_CENTER, (20, 20))):
    t = label.add_text(text, dxfattribs={"height": 4})
    t.set_placement(at, align=align)
fit = label.add_text("ABCD", dxfattribs={"height": 4})
fit.set_placement((0, 30), (16, 30), align=TextEntityAlignment.FIT)
for at, rotation in (((200, 200), 0), ((400, 200), 90)):
    ins = msp.add_blockref("LABELS", at, dxfattribs={"xscale": -1, "rotation": rotation})
    for v in ins.virtual_entities():
        halign, valign = ezdxf.tools.text.unified_alignment(v)
        flags = v.dxf.text_generation_flag
        sx = -1 if flags & 2 else 1
        insert = v.dxf.align_point if (halign or valign) and v.dxf.hasattr("align_point") else v.dxf.insert
        if v.dxf.halign == 5:
            continue
        x0, y0, x1, y1 = area(v.dxf.text, 4, insert, halign, valign, v.dxf.rotation, sx, 1)
        # The reader mirrors a text by seeing it from below: its points are
        # in a system whose x runs against the world's.
        if v.dxf.extrusion.z < 0:
            x0, x1 = -x1, -x0
        print(f"block at {at} turned {rotation}: {v.dxf.text} covers {(x0, y0, x1, y1)}")
doc.saveas(os.path.join(HERE, "ezdxf_r2000_mirrored_texts.dxf"))

# Control characters in caret notation: a tab, a line feed, a record
# separator and a caret of its own in a TEXT; a line feed in an MTEXT.
doc = ezdxf.new("R2000", units=4)
a2(doc)
msp = doc.modelspace()
msp.add_text("A^IB^JC^^D^ E^u", dxfattribs={"height": 2.5, "insert": (10, 10)})
msp.add_mtext("one^Jtwo", dxfattribs={"char_height": 2.5, "insert": (10, 40)})
doc.saveas(os.path.join(HERE, "ezdxf_r2000_carets.dxf"))
print("-- carets as the independent reader decodes them:",
      [ezdxf.tools.text.caret_decode(e.dxf.text) for e in msp])

# Texts in colours of their own and by layer, and a line on each coloured
# layer: a CAD shows each text in the colour the independent reader
# resolves for it (its own, or its layer's where it has none or BYLAYER).
doc = ezdxf.new("R2000", units=4)
a2(doc)
doc.layers.add("WALLS", color=1)
doc.layers.add("NOTES", color=5)
msp = doc.modelspace()
msp.add_text("green", dxfattribs={"height": 2.5, "insert": (10, 10), "color": 3})
msp.add_text("walls", dxfattribs={"height": 2.5, "insert": (10, 20), "layer": "WALLS", "color": 256})
msp.add_text("notes", dxfattribs={"height": 2.5, "insert": (10, 30), "layer": "NOTES"})
msp.add_text("yellow", dxfattribs={"height": 2.5, "insert": (10, 40), "layer": "WALLS", "color": 2})
msp.add_text("plain", dxfattribs={"height": 2.5, "insert": (10, 50)})
msp.add_mtext("magenta", dxfattribs={"char_height": 2.5, "insert": (10, 60), "color": 6})
msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "WALLS"})
msp.add_line((0, 5), (100, 5), dxfattribs={"layer": "NOTES"})
doc.saveas(os.path.join(HERE, "ezdxf_r2000_text_colours.dxf"))
print("-- text colours as the independent reader resolves them:")
for e in msp:
    c = e.dxf.color
    if c == 256:
        c = doc.layers.get(e.dxf.layer).color
    print(f"{e.dxftype()} {e.dxf.layer}: {c}")

# MTEXTs 2.5 high in columns 50 wide: a long English and a long Japanese
# paragraph at the attachment points 1, 3, 5 and 9 (top left, top right,
# middle centre, bottom right), the Japanese with a word of half-width
# letters inside; three-line MTEXTs at the line spacing factors 1, 1.5, 2 and
# 5 (beyond the format's 0.25 to 4), and at 2 attached by its bottom left;
# the English paragraph in a column of width 0. The independent reader's own wrapping of the English paragraph,
# measured as this program measures (a half-width character half as wide as
# it is high), is printed.
doc = ezdxf.new("R2000", units=4)
a2(doc)
msp = doc.modelspace()
ENGLISH = ("The walls of the ground floor are concrete, two hundred millimetres thick, "
           "with plaster on both faces and a damp course below.")
JAPANESE = "鉄筋コンクリート造の外壁W1は厚さ二百ミリメートルとし、室内側に断熱材を張り、仕上げはせっこうボードの上に塗装とする。"
for text, y in ((ENGLISH, 400), (JAPANESE, 300)):
    for n, at in ((1, (20, y)), (3, (200, y)), (5, (300, y - 20)), (9, (450, y - 50))):
        msp.add_mtext(text, dxfattribs={"insert": at, "char_height": 2.5, "width": 50, "attachment_point": n})
for factor, x in ((1, 20), (1.5, 120), (2, 220), (5, 320)):
    msp.add_mtext("Line one\\PLine two\\PLine three",
                  dxfattribs={"insert": (x, 150), "char_height": 2.5, "line_spacing_factor": factor})
msp.add_mtext("Line one\\PLine two\\PLine three",
              dxfattribs={"insert": (420, 150), "char_height": 2.5, "line_spacing_factor": 2, "attachment_point": 7})
msp.add_mtext(ENGLISH, dxfattribs={"insert": (20, 100), "char_height": 2.5, "width": 0})
doc.saveas(os.path.join(HERE, "ezdxf_r2000_mtext_wrap.dxf"))
# The writer keeps a factor within 0.25 to 4: the last one is set to 5 in
# the file afterwards.
data = open(os.path.join(HERE, "ezdxf_r2000_mtext_wrap.dxf"), "rb").read()
assert data.count(b"Line three\n 44\n4.0\n") == 1
data = data.replace(b"Line three\n 44\n4.0\n", b"Line three\n 44\n5.0\n")
open(os.path.join(HERE, "ezdxf_r2000_mtext_wrap.dxf"), "wb").write(data)
print("-- the English paragraph as the independent reader wraps it at 50:",
      ezdxf.tools.text.text_wrap(ENGLISH, 50, lambda s: 1.25 * len(s)))

# MTEXTs 2.5 high in columns 50 wide whose paragraphs set their alignment
# and whose headlines their height: a headline at twice the height, then
# left, centred, right and again the attachment's paragraphs, attached top
# left at (20, 300) and top right at (200, 300); a centred and a right
# paragraph long enough to wrap ("\\pxq" forms) at (300, 300); a headline at
# the absolute height 5 that wraps at that height, over a body line, at
# (400, 300); a headline at 1.4 times the height at (500, 300).
doc = ezdxf.new("R2000", units=4)
a2(doc)
msp = doc.modelspace()
PARAGRAPHS = (r"{\H2x;HEADLINE}\P\pql;Left aligned paragraph\P\pqc;Center aligned paragraph"
              r"\P\pqr;Right aligned paragraph\P\pq*;Back to the attachment")
for n, at in ((1, (20, 300)), (3, (200, 300))):
    msp.add_mtext(PARAGRAPHS, dxfattribs={"insert": at, "char_height": 2.5, "width": 50, "attachment_point": n})
msp.add_mtext(r"\pxqc;The walls of the ground floor are concrete, two hundred millimetres thick"
              r"\P\pxqr;with plaster on both faces and a damp course below.",
              dxfattribs={"insert": (300, 300), "char_height": 2.5, "width": 50})
msp.add_mtext(r"{\H5;STEEL FRAME ELEVATION}\PBody",
              dxfattribs={"insert": (400, 300), "char_height": 2.5, "width": 50})
msp.add_mtext(r"{\H1.4x;HEADLINE}\PBody", dxfattribs={"insert": (500, 300), "char_height": 2.5, "width": 50})
doc.saveas(os.path.join(HERE, "ezdxf_r2000_mtext_paragraphs.dxf"))
print("-- the paragraphs as the independent reader reads their codes:")
for e in msp.query("MTEXT"):
    print(e.plain_text(split=True))

# MTEXTs 5 high with an underline, an overline and a strike-through over
# parts of a line ("\L".."\l", "\O".."\o", "\K".."\k"): attached by its
# bottom left at (100, 200) on the layer NOTES (red) in a dashed line type,
# turned 90 degrees at (300, 100) in green, by its bottom centre at (400,
# 300); one whose underline ends with its braces and whose strike-through is
# never closed, running on into its second paragraph, at (100, 100); and a
# block of one underlined MTEXT 2.5 high inserted at (500, 100) turned 90
# degrees. In the releases 2000 and 2018. The lines the independent
# reader's drawing add-on draws for the first are printed, measured by its
# own test back end (each character as wide as the height): under the base
# line by a fifth of the height, over the top by a fifth, through the middle.
# That reader carries a stroke on over the blank after its closing code; the
# tests hold this program's line to the characters the codes enclose.
STROKED = "柱 \\LC1\\l 梁 \\OB1\\o \\K取消\\k"
for release in ("R2000", "R2018"):
    doc = ezdxf.new(release, setup=True, units=4)
    a2(doc)
    doc.layers.add("NOTES", color=1)
    msp = doc.modelspace()
    msp.add_mtext(STROKED, dxfattribs={"insert": (100, 200), "char_height": 5, "attachment_point": 7,
                                       "layer": "NOTES", "linetype": "DASHED"})
    msp.add_mtext(STROKED, dxfattribs={"insert": (300, 100), "char_height": 5, "attachment_point": 7,
                                       "rotation": 90, "color": 3})
    msp.add_mtext(STROKED, dxfattribs={"insert": (400, 300), "char_height": 5, "attachment_point": 8})
    msp.add_mtext("{\\Lab}cd \\Kef\\Pgh", dxfattribs={"insert": (100, 100), "char_height": 5, "attachment_point": 7})
    tag = doc.blocks.new("TAG")
    tag.add_mtext("\\LAB\\l", dxfattribs={"insert": (0, 0), "char_height": 2.5, "attachment_point": 7})
    msp.add_blockref("TAG", (500, 100), dxfattribs={"rotation": 90})
    doc.saveas(os.path.join(HERE, "ezdxf_%s_mtext_strokes.dxf" % release.lower()))
doc = ezdxf.new("R2000", units=4)
doc.modelspace().add_mtext(STROKED, dxfattribs={"insert": (100, 200), "char_height": 5, "attachment_point": 7})
backend = BasicBackend()
Frontend(RenderContext(doc), backend).draw_layout(doc.modelspace())
print("-- the stroke lines the independent reader draws, 5 high at (100, 200):")
for item in backend.collector:
    if item[0] == "line":
        print(f"({item[1].x:g}, {item[1].y:g}) to ({item[2].x:g}, {item[2].y:g})")

# TEXTs 5 high whose toggles "%%u", "%%o" and "%%k" turn an underline, an
# overline and a strike-through on and off: "%%uC1%%u X" by its bottom left
# at (100, 200) on the layer NOTES (red) in a dashed line type; "%%kAB%%k"
# at (100, 150); "%%oA%%uB", neither toggle turned off, at (100, 100);
# "a%%ub%%u", 4 high at a width factor of 2, by its right end at (300, 200);
# "%%uC1" turned 90 degrees at (400, 100); "%%uAB%%uCD" written backward
# (group 71 = 2) at (100, 300); and an attribute "%%uA-101%%u" 2.5 high at
# (0, 0) of a block inserted at (500, 300). The independent reader drops
# these toggles from a TEXT and draws no line for them.
doc = ezdxf.new("R2000", setup=True, units=4)
a2(doc)
doc.layers.add("NOTES", color=1)
msp = doc.modelspace()
msp.add_text("%%uC1%%u X", dxfattribs={"height": 5, "insert": (100, 200), "layer": "NOTES",
                                        "linetype": "DASHED"})
msp.add_text("%%kAB%%k", dxfattribs={"height": 5, "insert": (100, 150)})
msp.add_text("%%oA%%uB", dxfattribs={"height": 5, "insert": (100, 100)})
msp.add_text("a%%ub%%u", dxfattribs={"height": 4, "width": 2}).set_placement(
    (300, 200), align=TextEntityAlignment.RIGHT)
msp.add_text("%%uC1", dxfattribs={"height": 5, "insert": (400, 100), "rotation": 90})
msp.add_text("%%uAB%%uCD", dxfattribs={"height": 5, "insert": (100, 300), "text_generation_flag": 2})
room = doc.blocks.new("ROOM")
room.add_attdef("NO", (0, 0), dxfattribs={"height": 2.5})
msp.add_blockref("ROOM", (500, 300)).add_auto_attribs({"NO": "%%uA-101%%u"})
doc.saveas(os.path.join(HERE, "ezdxf_r2000_text_toggles.dxf"))
print("-- the TEXTs as the independent reader reads them:", [e.plain_text() for e in msp.query("TEXT")])

# MTEXTs 5 high, "\LAB\lCD" by their bottom left, in each mirrored way a
# file writes them: seen from below (extrusion (0, 0, -1)) along the world's
# x (direction (1, 0, 0), group 11), at (100, 200); turned half round
# (direction (-1, 0, 0)) at (300, 200); both, which mirrors the text across
# the world's y axis, at (100, 100); seen from below at the rotation 0
# (group 50, in the plane's own axes, whose x runs against the world's) at
# (300, 100); and a block of the same MTEXT at (0, 0) inserted at (500, 100)
# with an x scale of -1. Besides, "\LAB\l\PCD" seen from below by its top
# left at (100, 300), with neither direction nor rotation (the world's x):
# its second line follows the first in the mirrored direction. The writer
# leaves out a direction or a rotation of its default value: they are put
# into the file afterwards. The lines the independent reader's drawing
# add-on draws of the file are printed, each character as wide as this
# program draws it (half as wide as it is high).
MIRRORED = "\\LAB\\lCD"
doc = ezdxf.new("R2000", units=4)
a2(doc)
msp = doc.modelspace()
for at, attribs in (((100, 200), {"extrusion": (0, 0, -1)}),
                    ((300, 200), {"text_direction": (-1, 0, 0)}),
                    ((100, 100), {"extrusion": (0, 0, -1), "text_direction": (-1, 0, 0)}),
                    ((300, 100), {"extrusion": (0, 0, -1)})):
    msp.add_mtext(MIRRORED, dxfattribs={"insert": at, "char_height": 5, "attachment_point": 7, **attribs})
msp.add_mtext("\\LAB\\l\\PCD", dxfattribs={"insert": (100, 300), "char_height": 5, "attachment_point": 1,
                                           "extrusion": (0, 0, -1)})
tag = doc.blocks.new("TAG")
tag.add_mtext(MIRRORED, dxfattribs={"insert": (0, 0), "char_height": 5, "attachment_point": 7})
msp.add_blockref("TAG", (500, 100), dxfattribs={"xscale": -1})
path = os.path.join(HERE, "ezdxf_r2000_mtext_mirrored_strokes.dxf")
doc.saveas(path)
data = open(path, "rb").read()
for x, y, pairs in ((b"100.0", b"200.0", b" 11\n1.0\n 21\n0.0\n 31\n0.0\n"), (b"300.0", b"100.0", b" 50\n0.0\n")):
    entity = b" 10\n%s\n 20\n%s\n 30\n0.0\n 40\n5.0\n 71\n7\n  1\n\\LAB\\lCD\n210\n0.0\n220\n0.0\n230\n-1.0\n" % (x, y)
    assert data.count(entity) == 1
    data = data.replace(entity, entity + pairs)
open(path, "wb").write(data)
ezdxf.tools.fonts.make_font = lambda ttf, cap_height, width_factor=1.0: MonospaceFont(
    cap_height, 0.5 * width_factor, descender_factor=0)
backend = BasicBackend()
back = ezdxf.readfile(path)
Frontend(RenderContext(back), backend).draw_layout(back.modelspace())
print("-- the stroke lines the independent reader draws for the mirrored MTEXTs:")
for item in backend.collector:
    if item[0] == "line":
        print(f"({item[1].x:g}, {item[1].y:g}) to ({item[2].x:g}, {item[2].y:g})")

# Seeds of the DXF fuzz target: these files cut down to their blocks and
# entities, without handles, as make_fixtures.py cuts its seeds.
DROPPED = {"5", "330", "100", "102", "360"}


def seed(name, source):
    lines = open(os.path.join(HERE, source), encoding="utf-8", errors="replace").read().splitlines()
    kept, section, skipping = [], None, False
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1].strip()
        if code == "0" and value == "SECTION":
            section = lines[i + 3].strip()
        if code == "0":
            # A skipped block's end goes with it.
            skipping = skipping and value == "ENDBLK"
        if section == "BLOCKS" and code == "2" and value.upper() in ("*MODEL_SPACE", "*PAPER_SPACE"):
            skipping = True
            while kept and kept[-1] != ("0", "BLOCK"):
                kept.pop()
            kept.pop()
        if not skipping and section in ("BLOCKS", "ENTITIES") and code not in DROPPED:
            kept.append((code, value))
    out = kept
    with open(os.path.join(SEEDS, name), "w", newline="\r\n") as f:
        f.write("".join(f"{c}\n{v}\n" for c, v in out + [("0", "EOF")]))


seed("mtext_columns.dxf", "ezdxf_r2018_mtext_columns.dxf")
seed("text_alignment.dxf", "ezdxf_r2000_text_alignment.dxf")
seed("mirrored_texts.dxf", "ezdxf_r2000_mirrored_texts.dxf")
seed("carets.dxf", "ezdxf_r2000_carets.dxf")
seed("text_colours.dxf", "ezdxf_r2000_text_colours.dxf")
seed("mtext_wrap.dxf", "ezdxf_r2000_mtext_wrap.dxf")
seed("mtext_strokes.dxf", "ezdxf_r2000_mtext_strokes.dxf")
seed("text_toggles.dxf", "ezdxf_r2000_text_toggles.dxf")
seed("mtext_mirrored_strokes.dxf", "ezdxf_r2000_mtext_mirrored_strokes.dxf")
