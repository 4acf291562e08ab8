#!/usr/bin/python3
# Makes the DXF fixtures of the reader tests with Debian's python3-ezdxf, an
# independent writer of the format. Run once from this folder; the files are
# committed, so the tests do not need ezdxf to read them.
import ezdxf

# R12: an old-style polyline (closed), a line and a text on a layer "TEXT"
# and a text with an inner blank, on the extents 0..594 (scale 1 on A2).
doc = ezdxf.new("R12")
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
doc = ezdxf.new("R2000")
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
doc = ezdxf.new("R2007")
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
doc = ezdxf.new("R2000")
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
doc = ezdxf.new("R12")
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
doc = ezdxf.new("R2000")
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
doc = ezdxf.new("R12")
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
