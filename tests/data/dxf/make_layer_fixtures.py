#!/usr/bin/python3
# Makes the DXF fixture of a partner's layer names and plot flags with
# Debian's python3-ezdxf, an independent writer of the format. Run once from
# this folder; the file is committed, so the tests do not need ezdxf to read
# it.
import ezdxf

# A2 at 1/1. The layer table after ezdxf's own "0" and "Defpoints" (which it
# writes with plot flag 0): "通り芯" in colour 1, "A-WALL-EXTERIOR" (a name
# longer than eight bytes) in colour 3, and "VIEWPORT" in colour 8, not
# plotted. So the entries 1-5 stand for layers 0-0 to 0-4.
# On "通り芯" the line (50, 100)-(550, 100), on "A-WALL-EXTERIOR" the line
# (50, 150)-(550, 150); on "Defpoints" the points (100, 250), (300, 250) and
# (500, 250); on "VIEWPORT" a closed rectangle (20, 300)-(574, 400), as a
# layout's viewport frame is drawn; and on "0" a linear dimension of 100
# between (100, 30) and (200, 30), its line at y 50, whose block puts the
# points it measures on "Defpoints".
doc = ezdxf.new("R2000", setup=True, units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (594, 420, 0)
doc.layers.add("通り芯", color=1)
doc.layers.add("A-WALL-EXTERIOR", color=3)
doc.layers.add("VIEWPORT", color=8).dxf.plot = 0
msp = doc.modelspace()
msp.add_line((50, 100), (550, 100), dxfattribs={"layer": "通り芯"})
msp.add_line((50, 150), (550, 150), dxfattribs={"layer": "A-WALL-EXTERIOR"})
for x in (100, 300, 500):
    msp.add_point((x, 250), dxfattribs={"layer": "Defpoints"})
msp.add_lwpolyline([(20, 300), (574, 300), (574, 400), (20, 400)], close=True,
                   dxfattribs={"layer": "VIEWPORT"})
msp.add_linear_dim(base=(150, 50), p1=(100, 30), p2=(200, 30),
                   override={"dimlfac": 1, "dimtxt": 5, "dimasz": 3, "dimexe": 2, "dimexo": 1}).render()
doc.saveas("ezdxf_r2000_layer_names.dxf")

# A table of WALL (colour 5) and OLD (colour 3, frozen) on A2 at 1/50, the
# extents the sheet's: on WALL the line (0, 0)-(20000, 0), on OLD the line
# (0, 5000)-(20000, 5000); then on NOTES, a layer the table does not list,
# the line (0, 10000)-(20000, 10000), the text "改訂 2" of height 250 at
# (1000, 12000) and a circle of radius 500 at (15000, 15000). NOTES is a
# layer of its own, on, colour 7 and continuous, as the format has it.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (594 * 50, 420 * 50, 0)
doc.layers.add("WALL", color=5)
doc.layers.add("OLD", color=3).freeze()
msp = doc.modelspace()
msp.add_line((0, 0), (20000, 0), dxfattribs={"layer": "WALL"})
msp.add_line((0, 5000), (20000, 5000), dxfattribs={"layer": "OLD"})
msp.add_line((0, 10000), (20000, 10000), dxfattribs={"layer": "NOTES"})
msp.add_text("改訂 2", height=250, dxfattribs={"insert": (1000, 12000), "layer": "NOTES"})
msp.add_circle((15000, 15000), 500, dxfattribs={"layer": "NOTES"})
assert "NOTES" not in doc.layers
doc.saveas("ezdxf_r2000_unlisted_layer.dxf")
