#!/usr/bin/python3
# Makes the DXF fixtures of a partner's drawing that is opened here and saved
# back as DXF (or as JWW), with Debian's python3-ezdxf, an independent writer
# of the format. Run once from this folder; the files are committed, so the
# tests do not need ezdxf to read them (they use it, where it is installed,
# to look at what the program writes).
import ezdxf

# A column grid whose figures start at (-866, -3000), not at the origin: a
# column circle at (10000, 0) of radius 300, grid lines from (-866, -3000),
# a slanted line, a point and a text of height 250 at (2000, 1500). The
# header's extents are left unset (ezdxf writes them as +-1E+20), so the
# reader places the drawing by what its figures cover.
doc = ezdxf.new("R2000", units=4)
msp = doc.modelspace()
msp.add_circle((10000, 0), 300)
msp.add_line((-866, -3000), (10866, -3000))
msp.add_line((-866, -3000), (-866, 3000))
msp.add_line((-866, -3000), (4134, 3000))
msp.add_point((6000, 2500))
msp.add_text("X1通り", height=250, dxfattribs={"insert": (2000, 1500)})
doc.saveas("ezdxf_r2000_saved_back.dxf")

# The same drawing with the header's extents set around it, from
# (-2000, -4000) to (12000, 4000): the reader places the drawing by them.
msp.dxf.extmin = (-2000, -4000, 0)
msp.dxf.extmax = (12000, 4000, 0)
doc.saveas("ezdxf_r2000_saved_back_extents.dxf")

# Diameter marks on A2 at 1/1: a TEXT "%%c2000" (the code of the format),
# and an MTEXT "∅300 Ø25" with the empty-set sign and the Latin letter O
# with stroke that writers put for the mark.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (594, 420, 0)
msp = doc.modelspace()
msp.add_text("%%c2000", height=5, dxfattribs={"insert": (100, 100)})
msp.add_mtext("∅300 Ø25", dxfattribs={"insert": (100, 200), "char_height": 5})
doc.saveas("ezdxf_r2000_diameter_marks.dxf")

# A partner's plan of 12 m by 8 m in metres ($INSUNITS 6, R2018), its
# extents those of the walls: on 壁 (colour 7) the walls' four lines round
# (0, 0)-(12, 8); on 凍結 (frozen, colour 3) a circle of radius 0.5 at
# (3, 4) and the line (1, 6)-(5, 6); on 非表示 (switched off, colour 5) a
# circle of radius 0.5 at (9, 4) and the text "非表示の注記" of height 0.25
# at (8, 2). A save back must keep the four figures of the hidden layers,
# and the layers frozen and off.
doc = ezdxf.new("R2018", units=6)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (12, 8, 0)
doc.layers.add("壁", color=7)
doc.layers.add("凍結", color=3).freeze()
doc.layers.add("非表示", color=5).off()
msp = doc.modelspace()
msp.add_lwpolyline([(0, 0), (12, 0), (12, 8), (0, 8)], close=True, dxfattribs={"layer": "壁"})
msp.add_circle((3, 4), 0.5, dxfattribs={"layer": "凍結"})
msp.add_line((1, 6), (5, 6), dxfattribs={"layer": "凍結"})
msp.add_circle((9, 4), 0.5, dxfattribs={"layer": "非表示"})
msp.add_text("非表示の注記", height=0.25, dxfattribs={"insert": (8, 2), "layer": "非表示"})
doc.saveas("ezdxf_r2018_hidden_layers.dxf")

# A partner's plan of 40 m by 28 m in millimetres, surveyed where it lies,
# its corner at (31415.926, 27182.818): 80 wall lines 500 apart each way, a
# column circle of radius 300 and a room name of height 200 at each of 30
# grid crossings; the extents those of the figures. Opened, saved and
# opened again, its texts must keep their height and the drawing its
# scale.
doc = ezdxf.new("R2000", units=4)
x0, y0 = 31415.926, 27182.818
msp = doc.modelspace()
for i in range(81):
    msp.add_line((x0 + 500 * i, y0), (x0 + 500 * i, y0 + 28000))
for j in range(57):
    msp.add_line((x0, y0 + 500 * j), (x0 + 40000, y0 + 500 * j))
for n in range(30):
    cx, cy = x0 + 2000 + 6000 * (n % 6), y0 + 2000 + 5000 * (n // 6)
    msp.add_circle((cx, cy), 300)
    msp.add_text("室%d" % (n + 1), height=200, dxfattribs={"insert": (cx + 400, cy + 400)})
doc.modelspace().dxf.extmin = (x0, y0, 0)
doc.modelspace().dxf.extmax = (x0 + 40000, y0 + 28000, 0)
doc.saveas("ezdxf_r2000_plan_saved_again.dxf")
