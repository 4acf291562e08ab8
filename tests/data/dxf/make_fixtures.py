#!/usr/bin/python3
# Makes the DXF fixtures of the reader tests with Debian's python3-ezdxf, an
# independent writer of the format. Run once from this folder; the files are
# committed, so the tests do not need ezdxf to read them.
import ezdxf

# R12: an old-style polyline (closed), a line and a text on a layer "TEXT"
# and a text with an inner blank, on the extents 0..594 (scale 1 on A2).
doc = ezdxf.new("R12", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (594, 420, 0)
for name, color, ltype in (("WALL", 1, "CONTINUOUS"), ("TEXT", 3, "DASHED"), ("A B", 5, "CENTER")):
    doc.layers.add(name, color=color, linetype=ltype)
msp = doc.modelspace()
msp.add_polyline2d([(10, 10), (110, 10), (110, 60), (10, 60)], close=True, dxfattribs={"layer": "WALL"})
msp.add_polyline2d([(200, 10), (250, 10), (250, 40)], dxfattribs={"layer": "WALL"})
msp.add_line((0, 0), (100, 50), dxfattribs={"layer": "TEXT"})
msp.add_text("A B", dxfattribs={"layer": "A B", "height": 5, "insert": (20, 30)})
blk = doc.blocks.new("MARK")
blk.add_circle((0, 0), 4, dxfattribs={"layer": "WALL"})
msp.add_blockref("MARK", (300, 100), dxfattribs={"layer": "TEXT"})
doc.saveas("ezdxf_r12_polyline.dxf")

# R2000: a long light-weight polyline (open), a closed one, and MTEXT.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (59400, 42000, 0)
doc.layers.add("PLAN", color=2, linetype="DASHED")
msp = doc.modelspace()
msp.add_lwpolyline([(100 * i, 1000 + (i % 2) * 500) for i in range(100)], dxfattribs={"layer": "PLAN"})
msp.add_lwpolyline([(0, 0), (2000, 0), (2000, 1000)], close=True, dxfattribs={"layer": "PLAN", "color": 1})
msp.add_mtext("Plan of the first floor", dxfattribs={"layer": "PLAN", "char_height": 250, "insert": (500, 500)})
doc.saveas("ezdxf_r2000_lwpolyline.dxf")

# R2007: texts in UTF-8, a circle and an arc; the extents left unset, as
# the writer leaves them (minimum above maximum).
doc = ezdxf.new("R2007", units=4)
doc.layers.add("寸法", color=4)
msp = doc.modelspace()
msp.add_text("平面図 Ａ－１", dxfattribs={"layer": "寸法", "height": 3.5, "insert": (50, 40), "rotation": 30})
msp.add_circle((100, 100), 20, dxfattribs={"layer": "寸法"})
msp.add_arc((200, 100), 30, 350, 20, dxfattribs={"layer": "寸法"})
doc.saveas("ezdxf_r2007_utf8.dxf", encoding="utf-8")

# R2000 in its default code page ANSI_1252: two TEXTs without a width
# factor, an MTEXT in a 50 mm box, an MTEXT of two paragraphs with font,
# height, colour, underline and brace codes, a TEXT with "%%" codes, and a
# Japanese TEXT, which the code page cannot hold and so is written escaped.
doc = ezdxf.new("R2000", units=4)
doc.header["$EXTMIN"] = (0, 0, 0)
doc.header["$EXTMAX"] = (594, 420, 0)
msp = doc.modelspace()
msp.add_text("Small", dxfattribs={"height": 2.5, "insert": (10, 10)})
msp.add_text("Large", dxfattribs={"height": 5, "insert": (10, 20)})
msp.add_mtext("Boxed", dxfattribs={"char_height": 3.5, "width": 50, "insert": (10, 40)})
msp.add_mtext("{\\fTimes New Roman|b0|i0;First line}\\P\\H1.4x;Second \\C1;line\\~end\\P\\L50\\l \\{x\\}",
              dxfattribs={"char_height": 2.5, "insert": (10, 60)})
msp.add_text("45%%d %%c10 %%p0.5 %%uunder%%u", dxfattribs={"height": 2.5, "insert": (10, 80)})
msp.add_text("日本語の図面", dxfattribs={"height": 2.5, "insert": (10, 90)})
doc.saveas("ezdxf_r2000_texts.dxf")

# R12 in code page 1252 with Western letters; a copy with bytes after its
# EOF; a copy cut inside its ENTITIES section.
doc = ezdxf.new("R12", units=4)
doc.header["$EXTMIN"] = (0, 0, 0)
doc.header["$EXTMAX"] = (594, 420, 0)
msp = doc.modelspace()
msp.add_text("ÄÖÜ", dxfattribs={"height": 2.5, "insert": (10, 10)})
for i in range(4):
    msp.add_line((0, 10 * i), (100, 10 * i))
doc.saveas("ezdxf_r12_cp1252.dxf")
whole = open("ezdxf_r12_cp1252.dxf", "rb").read()
open("ezdxf_r12_after_eof.dxf", "wb").write(whole + b"\x1a" + b"padding after the end\r\n" * 3)
cut = whole.index(b"LINE\r\n") if b"LINE\r\n" in whole else whole.index(b"LINE\n")
cut = whole.index(b"LINE", cut + 4 * 1)
cut = whole.index(b"LINE", cut + 4)
open("ezdxf_r12_cut.dxf", "wb").write(whole[:cut + 40])

# R2000 with kinds this reader does not convert: an ellipse, two splines
# and a hatch beside a line.
doc = ezdxf.new("R2000", units=4)
msp = doc.modelspace()
msp.add_line((0, 0), (100, 0))
msp.add_ellipse((50, 50), (20, 0), 0.5)
msp.add_spline([(0, 0), (10, 10), (20, 0), (30, 10)])
msp.add_spline([(0, 20), (10, 30), (20, 20)])
hatch = msp.add_hatch(color=2)
hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10)], is_closed=True)
doc.saveas("ezdxf_r2000_not_read.dxf")

# R12 whose extents span the whole range of a double, with figures at its
# ends. The writer puts its own extents into the header when it saves, so
# these are set in the file afterwards.
doc = ezdxf.new("R12", units=4)
msp = doc.modelspace()
msp.add_line((-1e308, -1e308), (1e308, 1e308))
msp.add_line((0, 0), (1e300, 0))
msp.add_circle((1e308, 0), 1e308)
msp.add_text("far", dxfattribs={"height": 1e300, "insert": (1e308, 1e308)})
msp.add_point((-1e308, 1e308))
doc.saveas("ezdxf_r12_huge_extents.dxf")
data = open("ezdxf_r12_huge_extents.dxf", "rb").read()
for name, value in ((b"$EXTMIN", b"-1e+308"), (b"$EXTMAX", b"1e+308")):
    at = data.index(name + b"\n")
    head, rest = data[:at], data[at:]
    lines = rest.split(b"\n")
    lines[2] = lines[4] = value
    data = head + b"\n".join(lines)
open("ezdxf_r12_huge_extents.dxf", "wb").write(data)

# Blocks. A door (a leaf, its swing and a label) defined at its own place
# (1000, 1000), its base point there, inserted three times: turned 90
# degrees, scaled by 2, mirrored. On A2 at 1/1 (extents 0..594 x 0..420).
def a2(doc):
    doc.modelspace().dxf.extmin = (0, 0, 0)
    doc.modelspace().dxf.extmax = (594, 420, 0)

doc = ezdxf.new("R2000", units=4)
a2(doc)
door = doc.blocks.new("DOOR", base_point=(1000, 1000))
door.add_line((1000, 1000), (1040, 1000))
door.add_arc((1000, 1000), 40, 0, 90)
door.add_text("D1", dxfattribs={"height": 5, "insert": (1005, 1005)})
msp = doc.modelspace()
msp.add_blockref("DOOR", (100, 100), dxfattribs={"rotation": 90})
msp.add_blockref("DOOR", (250, 100), dxfattribs={"xscale": 2, "yscale": 2})
msp.add_blockref("DOOR", (450, 100), dxfattribs={"xscale": -1})
doc.saveas("ezdxf_r2000_doors.dxf")

# A block nested in a block, inserted turned and inserted scaled unevenly
# (its circle becomes an ellipse); a cell inserted as an array of 3 x 2,
# once straight and once turned.
doc = ezdxf.new("R2000", units=4)
a2(doc)
inner = doc.blocks.new("INNER")
inner.add_circle((0, 0), 5)
inner.add_line((0, 0), (10, 0))
outer = doc.blocks.new("OUTER")
outer.add_line((0, 0), (50, 0))
outer.add_blockref("INNER", (50, 0), dxfattribs={"rotation": 90, "xscale": 2, "yscale": 2})
cell = doc.blocks.new("CELL")
cell.add_lwpolyline([(0, 0), (10, 0), (10, 10), (0, 10)], close=True)
msp = doc.modelspace()
msp.add_blockref("OUTER", (100, 100), dxfattribs={"rotation": 90})
msp.add_blockref("OUTER", (300, 100), dxfattribs={"xscale": 2})
for at, rotation in (((100, 300), 0), ((400, 300), 90)):
    msp.add_blockref("CELL", at, dxfattribs={"rotation": rotation, "column_count": 3, "row_count": 2,
                                             "column_spacing": 20, "row_spacing": 15})
doc.saveas("ezdxf_r2000_nested.dxf")

# Attributes: a closed old-style polyline, then a tag inserted with a value
# shown, one flagged invisible, and a constant attribute of its definition.
doc = ezdxf.new("R2000", units=4)
a2(doc)
tag = doc.blocks.new("TAG")
tag.add_circle((0, 0), 10)
tag.add_attdef("ROOM", (-5, -2), dxfattribs={"height": 4})
tag.add_attdef("NOTE", (-5, -8), dxfattribs={"height": 2, "flags": 1})
tag.add_attdef("KIND", (-5, 12), text="const", dxfattribs={"height": 3, "flags": 2})
msp = doc.modelspace()
msp.add_polyline2d([(10, 10), (60, 10), (60, 40)], close=True)
insert = msp.add_blockref("TAG", (100, 100))
insert.add_attrib("ROOM", "Office", (95, 98), dxfattribs={"height": 4})
insert.add_attrib("NOTE", "secret", (95, 92), dxfattribs={"height": 2, "flags": 1})
msp.add_line((200, 200), (250, 200))
doc.saveas("ezdxf_r2000_attributes.dxf")

# Blocks that insert themselves: one directly, two through each other.
doc = ezdxf.new("R2000", units=4)
a2(doc)
me = doc.blocks.new("SELF")
me.add_line((0, 0), (10, 0))
me.add_blockref("SELF", (20, 0))
a = doc.blocks.new("A")
a.add_line((0, 0), (0, 10))
a.add_blockref("B", (0, 20))
b = doc.blocks.new("B")
b.add_line((0, 0), (5, 0))
b.add_blockref("A", (0, 20))
msp = doc.modelspace()
msp.add_blockref("SELF", (100, 100))
msp.add_blockref("A", (200, 100))
doc.saveas("ezdxf_r2000_self_insert.dxf")

# A linear dimension of 100 between (100, 100) and (200, 100), its line 20
# above; the writer draws it as an anonymous block.
def dimension(name, **override):
    doc = ezdxf.new("R2000", setup=True, units=4)
    a2(doc)
    msp = doc.modelspace()
    msp.add_line((100, 100), (200, 100))
    msp.add_linear_dim(base=(150, 120), p1=(100, 100), p2=(200, 100),
                      override={"dimlfac": 1, "dimtxt": 5, "dimasz": 3, "dimexe": 2, "dimexo": 1,
                                **override}).render()
    doc.saveas(name)


dimension("ezdxf_r2000_dimension.dxf")

# Bulges: a light-weight polyline with bulge 1 (a half circle below its
# chord), a closed one whose closing segment bulges by -1, an old-style run
# with bulge 1 and a closed old-style run of two half circles.
doc = ezdxf.new("R2000", units=4)
a2(doc)
msp = doc.modelspace()
msp.add_lwpolyline([(100, 200, 1), (200, 200, 0)], format="xyb")
msp.add_lwpolyline([(300, 200, 0), (400, 200, 0.5), (400, 250, 0), (300, 250, -1)], format="xyb", close=True)
msp.add_polyline2d([(100, 300, 0), (200, 300, 1), (200, 350, 0)], format="xyb")
msp.add_polyline2d([(300, 300, 1), (400, 300, 1)], format="xyb", close=True)
doc.saveas("ezdxf_r2000_bulges.dxf")

# A plan (walls of 12 m by 8 m, a column, a room name) far from the origin,
# with extents unset (as the writer leaves them), collapsed onto the origin,
# and stale (the paper's, which the plan lies beyond).
def plan(name, extents):
    doc = ezdxf.new("R2000", units=4)
    if extents is not None:
        doc.modelspace().dxf.extmin, doc.modelspace().dxf.extmax = extents
    msp = doc.modelspace()
    msp.add_lwpolyline([(50000, 30000), (62000, 30000), (62000, 38000), (50000, 38000)], close=True)
    msp.add_circle((56000, 34000), 300)
    msp.add_text("LIVING", dxfattribs={"height": 250, "insert": (51000, 31000)})
    doc.saveas(name)

plan("ezdxf_r2000_plan_unset.dxf", None)
plan("ezdxf_r2000_plan_collapsed.dxf", ((0, 0, 0), (0, 0, 0)))
plan("ezdxf_r2000_plan_stale.dxf", ((0, 0, 0), (594, 420, 0)))

# A drawing 2.5 times as wide as A2 (1485 by 100), and one taller than wide
# (300 by 2000), both without extents.
for name, w, h in (("ezdxf_r2000_wide.dxf", 1485, 100), ("ezdxf_r2000_tall.dxf", 300, 2000)):
    doc = ezdxf.new("R2000", units=4)
    doc.modelspace().add_lwpolyline([(0, 0), (w, 0), (w, h), (0, h)], close=True)
    doc.saveas(name)

# Meshes of old-style polylines on A2 at 1/1: a polyface of two quadrilaterals
# sharing an edge and a triangle, the first quadrilateral's edge from its
# third vertex hidden; a polygon mesh of 3 x 4 vertices closed across its
# rows. The points are the world's, some of them raised.
def polyface(msp, at=(100, 100)):
    ox, oy = at
    pf = msp.add_polyface()
    pf.append_face([(ox, oy, 0), (ox + 100, oy, 0), (ox + 100, oy + 100, 50), (ox, oy + 100, 50)])
    pf.append_face([(ox + 100, oy, 0), (ox + 200, oy, 0), (ox + 200, oy + 100, 50), (ox + 100, oy + 100, 50)])
    pf.append_face([(ox, oy, 0), (ox + 100, oy, 0), (ox + 50, oy - 50, 20)])
    faces = [v for v in pf.vertices if v.dxf.flags == 128]
    faces[0].dxf.vtx2 = -faces[0].dxf.vtx2
    return pf


def polymesh(msp, at=(400, 250), size=(3, 4)):
    ox, oy = at
    mesh = msp.add_polymesh(size=size)
    for i in range(size[0]):
        for j in range(size[1]):
            mesh.set_mesh_vertex((i, j), (ox + 30 * j, oy + 30 * i, i * j))
    mesh.dxf.flags |= 32  # closed across its rows (along n)
    return mesh


doc = ezdxf.new("R12", units=4)
a2(doc)
polyface(doc.modelspace())
polymesh(doc.modelspace())
doc.saveas("ezdxf_r12_meshes.dxf")

# Entities in a plane of their own. Seen from below (extrusion (0, 0, -1), as
# a mirror writes them): a circle, an arc, a light-weight polyline with a
# bulge, a text and an insertion, each drawn at the negated x of where it
# shows. Tilted (the normal (0.02, 0.32, 0.95)): a circle, an arc, a text, an
# old-style polyline with a bulge at an elevation, and an insertion.
doc = ezdxf.new("R2000", units=4)
a2(doc)
mark = doc.blocks.new("MARK")
mark.add_line((0, 0), (10, 0))
mark.add_circle((10, 0), 3)
msp = doc.modelspace()
down = {"extrusion": (0, 0, -1)}
msp.add_circle((-100, 100), 20, dxfattribs=down)
msp.add_arc((-200, 100), 30, 10, 80, dxfattribs=down)
msp.add_lwpolyline([(-300, 100, 1), (-350, 100, 0), (-350, 150, 0)], format="xyb", dxfattribs=down)
msp.add_text("DOWN", dxfattribs={"height": 5, "insert": (-400, 100), "rotation": 30, **down})
msp.add_blockref("MARK", (-500, 100), dxfattribs={"rotation": 30, **down})
doc.saveas("ezdxf_r2000_mirrored.dxf")

TILT = (0.02, 0.32, 0.95)
doc = ezdxf.new("R12", units=4)
# The tilted plane's x axis runs nearly along the world's -x: the figures
# land in (-500, -400) to (0, 0).
doc.modelspace().dxf.extmin = (-500, -400, 0)
doc.modelspace().dxf.extmax = (0, 0, 0)
mark = doc.blocks.new("MARK")
mark.add_line((0, 0), (10, 0))
mark.add_circle((10, 0), 3)
msp = doc.modelspace()
tilt = {"extrusion": TILT}
msp.add_circle((100, 100, 5), 20, dxfattribs=tilt)
msp.add_arc((200, 100, 5), 30, 10, 80, dxfattribs=tilt)
msp.add_text("TILT", dxfattribs={"height": 5, "insert": (300, 100, 5), "rotation": 30, **tilt})
msp.add_polyline2d([(100, 200, 1), (150, 200, 0), (150, 250, 0)], format="xyb",
                   dxfattribs={"elevation": (0, 0, 12), **tilt})
msp.add_blockref("MARK", (300, 200, 5), dxfattribs={"rotation": 30, "xscale": 2, **tilt})
doc.saveas("ezdxf_r12_tilted.dxf")

# A circle and an arc in an upright plane (normal (1, 0, 0): its x axis is
# the world's y, its y axis the world's z), seen edge-on from above.
doc = ezdxf.new("R12", units=4)
a2(doc)
msp = doc.modelspace()
msp.add_circle((100, 50, 200), 20, dxfattribs={"extrusion": (1, 0, 0)})
msp.add_arc((150, 50, 300), 20, 0, 90, dxfattribs={"extrusion": (1, 0, 0)})
doc.saveas("ezdxf_r12_edge_on.dxf")

# Arcs in the extents: a 20-degree arc of radius 2065 at the top of its
# circle, and the same with its centre below the paper, without extents.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().add_arc((0, 0), 2065, 80, 100)
doc.modelspace().add_line((-100, 2040), (100, 2040))
doc.saveas("ezdxf_r2000_arc_extents.dxf")

# What is told, not dropped: an attribute definition outside blocks (its tag
# shows), a constant one (its value shows), polylines with widths (a constant
# width, a width at a vertex, an old-style polyline's default width).
doc = ezdxf.new("R2000", units=4)
a2(doc)
msp = doc.modelspace()
msp.add_attdef("ROOM_NO", (50, 50), text="101", dxfattribs={"height": 5})
msp.add_attdef("KIND", (50, 70), text="const", dxfattribs={"height": 3, "flags": 2})
msp.add_lwpolyline([(100, 100), (200, 100)], dxfattribs={"const_width": 2})
msp.add_lwpolyline([(100, 150, 0, 1, 0), (200, 150, 0, 0, 0)], format="xyseb")
msp.add_polyline2d([(100, 200), (200, 200)], dxfattribs={"default_start_width": 1, "default_end_width": 1})
msp.add_lwpolyline([(100, 250), (200, 250)])
doc.saveas("ezdxf_r2000_told.dxf")

# Solids on A2 at 1/1: a line first; a quadrilateral SOLID of colour 3
# (corners first, second, fourth, third round it), a triangle (its fourth
# corner the third) by layer FILL of colour 30, a TRACE of colour 250; a
# block's arrowhead of colour BYBLOCK inserted turned 90 degrees and twice
# as large; a triangle seen from below (extrusion (0, 0, -1)).
doc = ezdxf.new("R2000", units=4)
a2(doc)
doc.layers.add("FILL", color=30)
arrow = doc.blocks.new("ARROWHEAD")
arrow.add_solid([(0, 0), (-10, 3), (-10, -3)], dxfattribs={"color": 0})
msp = doc.modelspace()
msp.add_line((0, 0), (594, 0))
msp.add_solid([(10, 10), (50, 10), (10, 30), (50, 30)], dxfattribs={"color": 3})
msp.add_solid([(60, 10), (80, 10), (70, 30)], dxfattribs={"layer": "FILL"})
msp.add_trace([(100, 10), (140, 10), (100, 20), (140, 20)], dxfattribs={"color": 250})
msp.add_blockref("ARROWHEAD", (200, 100), dxfattribs={"rotation": 90, "xscale": 2, "yscale": 2})
msp.add_solid([(-300, 50), (-320, 50), (-300, 70)], dxfattribs={"extrusion": (0, 0, -1)})
doc.saveas("ezdxf_r2000_solids.dxf")

# The linear dimension above with closed filled arrowheads: the writer's
# arrowhead block holds one SOLID, inserted at each end of the dimension line.
dimension("ezdxf_r2000_dimension_arrows.dxf", dimblk=ezdxf.ARROWS.closed_filled)

# A binary DXF file.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().add_line((0, 0), (10, 10))
doc.saveas("ezdxf_r2000_binary.dxf", fmt="bin")

# Seeds of the DXF fuzz target (fuzz/seeds/dxf/): one tiny file for each kind
# of entity the reader converts, cut from what this writer wrote down to the
# blocks and entities (and, for one, the layer table), without handles.
import io
import os

SEEDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "fuzz", "seeds", "dxf")
DROPPED = {"5", "330", "100", "102", "360"}


def seed(name, doc, tables=False):
    text = io.StringIO()
    doc.write(text)
    lines = text.getvalue().splitlines()
    kept, section = [], None
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1].strip()
        if code == "0" and value == "SECTION":
            section = lines[i + 3].strip()
        wanted = section in ("BLOCKS", "ENTITIES") or (tables and section == "TABLES")
        if wanted and code not in DROPPED:
            kept += [(code, value)]
    # The blocks of the model and paper space hold nothing here.
    out, i = [], 0
    while i < len(kept):
        if kept[i] == ("0", "BLOCK"):
            j = i + 1
            while kept[j] != ("0", "ENDBLK"):
                j += 1
            j += 1
            while kept[j][0] != "0":
                j += 1
            names = [v for c, v in kept[i:j] if c == "2"]
            if names and names[0].upper() in ("*MODEL_SPACE", "*PAPER_SPACE"):
                i = j
                continue
        out.append(kept[i])
        i += 1
    with open(os.path.join(SEEDS, name), "w", newline="\r\n") as f:
        f.write("".join(f"{c}\n{v}\n" for c, v in out + [("0", "EOF")]))


def drawing():
    doc = ezdxf.new("R2000", units=4)
    return doc, doc.modelspace()


os.makedirs(SEEDS, exist_ok=True)
doc, msp = drawing()
msp.add_line((0, 0), (10, 5), dxfattribs={"color": 3, "linetype": "DASHED"})
seed("line.dxf", doc)
doc, msp = drawing()
msp.add_circle((5, 5), 3)
seed("circle.dxf", doc)
doc, msp = drawing()
msp.add_arc((5, 5), 3, 30, 300)
seed("arc.dxf", doc)
doc, msp = drawing()
msp.add_point((1, 2))
seed("point.dxf", doc)
doc, msp = drawing()
msp.add_text("A %%d", dxfattribs={"height": 2.5, "width": 0.8, "rotation": 30, "insert": (1, 1)})
seed("text.dxf", doc)
doc, msp = drawing()
msp.add_mtext("{\\fArial;One}\\PTwo", dxfattribs={"char_height": 2.5, "insert": (1, 1)})
seed("mtext.dxf", doc)
doc, msp = drawing()
msp.add_lwpolyline([(0, 0, 1), (10, 0, 0), (10, 5, -0.5)], format="xyb", close=True)
seed("lwpolyline_bulges.dxf", doc)
doc, msp = drawing()
msp.add_polyline2d([(0, 0, 1), (10, 0, 0), (10, 5, -0.5)], format="xyb", close=True)
seed("polyline_bulges.dxf", doc)
doc, msp = drawing()
door = doc.blocks.new("DOOR", base_point=(5, 5))
door.add_line((5, 5), (9, 5))
door.add_arc((5, 5), 4, 0, 90)
door.add_text("D", dxfattribs={"height": 1, "insert": (6, 6)})
msp.add_blockref("DOOR", (20, 20), dxfattribs={"rotation": 90})
msp.add_blockref("DOOR", (40, 20), dxfattribs={"xscale": -1, "yscale": 2})
seed("insert.dxf", doc)
doc, msp = drawing()
inner = doc.blocks.new("IN")
inner.add_circle((0, 0), 1)
outer = doc.blocks.new("OUT")
outer.add_blockref("IN", (5, 0), dxfattribs={"rotation": 30, "xscale": 2})
outer.add_blockref("IN", (0, 5))
msp.add_blockref("OUT", (10, 10), dxfattribs={"rotation": 45, "yscale": 3})
seed("insert_nested.dxf", doc)
doc, msp = drawing()
cell = doc.blocks.new("CELL")
cell.add_line((0, 0), (1, 1))
msp.add_blockref("CELL", (0, 0), dxfattribs={"rotation": 90, "column_count": 3, "row_count": 2,
                                           "column_spacing": 2, "row_spacing": 3})
seed("insert_array.dxf", doc)
doc, msp = drawing()
me = doc.blocks.new("SELF")
me.add_line((0, 0), (1, 0))
me.add_blockref("SELF", (2, 0))
me.add_blockref("SELF", (0, 2))
msp.add_blockref("SELF", (0, 0))
seed("insert_self.dxf", doc)
doc, msp = drawing()
tag = doc.blocks.new("TAG")
tag.add_attdef("ROOM", (0, 0), dxfattribs={"height": 2})
tag.add_attdef("KIND", (0, 3), text="c", dxfattribs={"height": 1, "flags": 2})
insert = msp.add_blockref("TAG", (10, 10))
insert.add_attrib("ROOM", "Hall", (10, 10), dxfattribs={"height": 2})
insert.add_attrib("NOTE", "x", (10, 8), dxfattribs={"height": 1, "flags": 1})
seed("attributes.dxf", doc)
doc = ezdxf.new("R2000", setup=True, units=4)
doc.modelspace().add_linear_dim(base=(5, 3), p1=(0, 0), p2=(10, 0), override={"dimlfac": 1}).render()
seed("dimension.dxf", doc)
doc, msp = drawing()
doc.layers.add("WALL", color=1, linetype="DASHED")
msp.add_line((0, 0), (1, 1), dxfattribs={"layer": "WALL"})
seed("layers.dxf", doc, tables=True)

doc = ezdxf.new("R12", units=4)
polyface(doc.modelspace(), (0, 0))
seed("polyface.dxf", doc)
doc = ezdxf.new("R12", units=4)
polymesh(doc.modelspace(), (0, 0), (2, 3))
seed("polymesh.dxf", doc)
doc, msp = drawing()
msp.add_circle((-5, 5), 3, dxfattribs={"extrusion": (0, 0, -1)})
msp.add_arc((5, 5, 1), 3, 30, 300, dxfattribs={"extrusion": TILT})
msp.add_lwpolyline([(0, 0, 1), (10, 0, 0)], format="xyb", dxfattribs={"extrusion": TILT, "elevation": 2})
msp.add_text("A", dxfattribs={"height": 1, "insert": (1, 1), "extrusion": TILT})
msp.add_blockref("IN", (2, 2), dxfattribs={"extrusion": (0, 0, -1), "rotation": 30})
doc.blocks.new("IN").add_line((0, 0), (1, 0))
seed("extrusion.dxf", doc)
doc, msp = drawing()
fill = doc.blocks.new("FILL")
fill.add_solid([(0, 0), (4, 0), (0, 2), (4, 2)], dxfattribs={"color": 40})
msp.add_solid([(0, 0), (2, 0), (1, 3)], dxfattribs={"color": 3})
msp.add_trace([(0, 5), (4, 5), (0, 6), (4, 6)])
msp.add_solid([(-5, 5), (-7, 5), (-5, 7)], dxfattribs={"extrusion": (0, 0, -1)})
msp.add_blockref("FILL", (10, 10), dxfattribs={"rotation": 30, "xscale": -1})
seed("solids.dxf", doc)
doc, msp = drawing()
msp.add_attdef("TAG", (0, 0), dxfattribs={"height": 2})
msp.add_lwpolyline([(0, 0), (10, 0)], dxfattribs={"const_width": 1})
seed("attdef_width.dxf", doc)
doc, msp = drawing()
hatch = msp.add_hatch(color=3)
hatch.paths.add_polyline_path([(0, 0, 0), (10, 0, 0.5), (10, 5, 0), (0, 5, 0)], flags=1)
edges = hatch.paths.add_edge_path(flags=16)
edges.add_line((2, 1), (4, 1))
edges.add_arc((4, 2), 1, -90, 90)
edges.add_ellipse((3, 3), (-1, 0), 0.5, 0, 180)
edges.add_spline(control_points=[(2, 3), (1, 3), (2, 1)], knot_values=[0, 0, 0, 1, 1, 1], degree=2)
pattern = msp.add_hatch(color=30, dxfattribs={"extrusion": (0, 0, -1)})
pattern.paths.add_polyline_path([(-20, 0), (-12, 0), (-12, 6)], flags=1)
pattern.set_pattern_fill("DOTS", definition=[[30, (0, 0), (0, 1), [1, -0.5, 0, -0.5]]])
seed("hatches.dxf", doc)
# A binary file: its start is enough to be refused.
# Bands: light-weight polylines with a constant width, a taper and a bulge,
# closed and mitred; an old-style one with default and own widths; 3-D faces
# with hidden edges.
doc, msp = drawing()
msp.add_lwpolyline([(0, 0, 0, 2, 1), (10, 0, 2, 0, 0), (10, 10, 1, 1, -0.5)], format="xyseb", close=True)
msp.add_lwpolyline([(0, 20), (10, 20), (10, 30)], dxfattribs={"const_width": 1.5})
msp.add_polyline2d([(20, 0, 0, 3, 0), (30, 0, 3, 3, 1), (30, 10, 0, 0, 0)], format="xyseb",
                   dxfattribs={"default_start_width": 1, "default_end_width": 1})
msp.add_3dface([(0, 40, 1), (10, 40, 2), (10, 50, 3), (0, 50, 4)], dxfattribs={"invisible": 5})
msp.add_3dface([(20, 40, 0), (30, 40, 0), (25, 50, 0), (25, 50, 0)])
seed("bands.dxf", doc)

doc, msp = drawing()
msp.add_line((0, 0), (1, 1))
doc.saveas(os.path.join(SEEDS, "binary.dxf"), fmt="bin")
head = open(os.path.join(SEEDS, "binary.dxf"), "rb").read()[:256]
open(os.path.join(SEEDS, "binary.dxf"), "wb").write(head)
