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
