#!/usr/bin/python3
# Makes the DXF fixtures of a partner's conventions with Debian's
# python3-ezdxf, an independent writer of the format: the line types it names
# hidden and dotted lines by, layers switched off or frozen, and header
# extents that the writer never brought up to date, blocks placed on the
# layers of their insertions, a site drawn in metres. Every drawing but that
# site says it is in millimetres ($INSUNITS 4), as it is drawn. Run once from this
# folder; the files are committed, so the tests do not need ezdxf to read
# them.
import ezdxf
from ezdxf.tools import standards


def a2(doc):
    doc.modelspace().dxf.extmin = (0, 0, 0)
    doc.modelspace().dxf.extmax = (594, 420, 0)


# One line each of HIDDEN, DOT, DASHED and DUMMY on A2 at 1/1, from
# (100, y) to (500, y) with y 100, 200, 300 and 400; the line types in the
# table as ezdxf defines its standard ones (HIDDEN, which it has none of,
# with the usual pattern of half the length of DASHED's).
doc = ezdxf.new("R2000", units=4)
a2(doc)
patterns = {name: (description, pattern) for name, description, pattern in standards.linetypes()}
patterns["HIDDEN"] = ("Hidden __ __ __ __ __ __ __ __ __ __ __ __ __ __", [0.375, 0.25, -0.125])
patterns["DUMMY"] = ("Auxiliary", [2.0, 1.0, -1.0])
msp = doc.modelspace()
for y, name in ((100, "HIDDEN"), (200, "DOT"), (300, "DASHED"), (400, "DUMMY")):
    description, pattern = patterns[name]
    doc.linetypes.add(name, pattern=pattern, description=description)
    msp.add_line((100, y), (500, y), dxfattribs={"linetype": name})
doc.saveas("ezdxf_r2000_line_types.dxf")

# Layers on A2 at 1/1, after ezdxf's own "0" and "Defpoints": "ON" in colour
# 1, "OFF" switched off in colour 3 (written as -3), "FROZEN" frozen in
# colour 5, and "OFFFROZEN" both in colour 6 (written as -6); a line on each
# in the layer's colour, from (100, y) to (500, y) with y 100, 200, 300, 400.
doc = ezdxf.new("R2000", units=4)
a2(doc)
doc.layers.add("ON", color=1)
doc.layers.add("OFF", color=3).off()
doc.layers.add("FROZEN", color=5).freeze()
both = doc.layers.add("OFFFROZEN", color=6)
both.off()
both.freeze()
msp = doc.modelspace()
for y, layer in ((100, "ON"), (200, "OFF"), (300, "FROZEN"), (400, "OFFFROZEN")):
    msp.add_line((100, y), (500, y), dxfattribs={"layer": layer})
doc.saveas("ezdxf_r2000_layers_off.dxf")

# A drawing whose every layer that holds a figure is off or frozen: the line
# of (100, 100) to (500, 100) on "OFF" (colour -2), that of y 200 on "FROZEN"
# (colour 4); "0" holds nothing.
doc = ezdxf.new("R2000", units=4)
a2(doc)
doc.layers.add("OFF", color=2).off()
doc.layers.add("FROZEN", color=4).freeze()
msp = doc.modelspace()
msp.add_line((100, 100), (500, 100), dxfattribs={"layer": "OFF"})
msp.add_line((100, 200), (500, 200), dxfattribs={"layer": "FROZEN"})
doc.saveas("ezdxf_r2000_layers_all_off.dxf")

# A plan of 10 m by 6 m: two lines of 10 000 along y 0 and y 6000, and
# eleven grid lines 1000 apart from y 0 to 6000, inserted as one block in
# eleven columns; the header's extents left at (0, 0) to (100, 100), as a
# writer leaves them when it does not bring them up to date.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (100, 100, 0)
msp = doc.modelspace()
msp.add_line((0, 0), (10000, 0))
msp.add_line((0, 6000), (10000, 6000))
grid = doc.blocks.new("GRID")
grid.add_line((0, 0), (0, 6000))
msp.add_blockref("GRID", (0, 0)).grid(size=(1, 11), spacing=(0, 1000))
doc.saveas("ezdxf_r2000_grid_stale.dxf")

# A block placed on the layer of its insertion: layers "0" (colour 7), DOOR
# (3), WALL (5), DIM (1) and FUTURE (3, frozen). The block DOORSET holds a
# line on "0" at y 10, a line of colour BYBLOCK at y 20, a line on WALL at
# y 30 and a line of line type BYBLOCK at y 40, each from x 0 to 100; it is
# inserted at (100, 100) on DOOR with colour 1 and line type HIDDEN, and at
# (100, 300) on FUTURE. A block NEST holding an insertion of DOORSET on "0"
# at (0, 0) is inserted at (300, 100) on WALL: the nested figures resolve at
# each level. A DIMENSION on DIM draws the block *D1, whose line on "0" runs
# from (100, 400) to (200, 400).
doc = ezdxf.new("R2000", units=4)
a2(doc)
doc.layers.get("0").color = 7
doc.layers.add("DOOR", color=3)
doc.layers.add("WALL", color=5)
doc.layers.add("DIM", color=1)
doc.layers.add("FUTURE", color=3).freeze()
door = doc.blocks.new("DOORSET")
door.add_line((0, 10), (100, 10), dxfattribs={"layer": "0"})
door.add_line((0, 20), (100, 20), dxfattribs={"layer": "0", "color": 0})
door.add_line((0, 30), (100, 30), dxfattribs={"layer": "WALL"})
door.add_line((0, 40), (100, 40), dxfattribs={"layer": "0", "linetype": "BYBLOCK"})
nest = doc.blocks.new("NEST")
nest.add_blockref("DOORSET", (0, 0), dxfattribs={"layer": "0"})
msp = doc.modelspace()
msp.add_blockref("DOORSET", (100, 100), dxfattribs={"layer": "DOOR", "color": 1, "linetype": "HIDDEN"})
msp.add_blockref("DOORSET", (100, 300), dxfattribs={"layer": "FUTURE"})
msp.add_blockref("NEST", (300, 100), dxfattribs={"layer": "WALL"})
dim_block = doc.blocks.new("*D1")
dim_block.add_line((100, 400), (200, 400), dxfattribs={"layer": "0"})
msp.new_entity("DIMENSION", dxfattribs={"layer": "DIM", "geometry": "*D1", "defpoint": (100, 400),
                                        "text_midpoint": (150, 410), "dimtype": 0})
doc.saveas("ezdxf_r2000_block_layers.dxf")

# A surveyor's site of 30 m by 20 m, in metres ($INSUNITS 6): a closed
# LWPOLYLINE of (0, 0), (30, 0), (30, 20), (0, 20), with a text "敷地" of
# height 0.5 at (2, 2); and the same site drawn in millimetres ($INSUNITS 4),
# 30 000 by 20 000, the text 500 high at (2000, 2000).
for units, size, name in ((6, 1, "ezdxf_r2000_site_metres.dxf"), (4, 1000, "ezdxf_r2000_site_millimetres.dxf")):
    doc = ezdxf.new("R2000", units=units)
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (30 * size, 0), (30 * size, 20 * size), (0, 20 * size)], close=True)
    msp.add_text("敷地", dxfattribs={"height": 0.5 * size, "insert": (2 * size, 2 * size)})
    doc.saveas(name)
