#!/usr/bin/python3
# Makes the DXF fixtures of what a partner sends and must get back from a
# save, with Debian's python3-ezdxf, an independent writer of the format:
# texts of many colours and heights, colours beyond the nine pens and a true
# colour, locked and unplotted layers, drawings whose model space holds
# nothing, coordinates of fifteen digits and texts of characters code page
# 932 has not. Run once from this folder; the files are committed, so the
# tests do not need ezdxf to read them.
import os
import random

import ezdxf
from ezdxf import bbox

HERE = os.path.dirname(os.path.abspath(__file__))


def sheet(doc, scale, w=594, h=420):
    doc.modelspace().dxf.extmin = (0, 0, 0)
    doc.modelspace().dxf.extmax = (w * scale, h * scale, 0)


# A structural engineer's notes on A2 at 1/72: a TEXT in each of the
# colours 1-8 at each of the heights 200, 250, 300, 350, 400, 500, 600, 800
# and 1000, the string "C<colour>H<height>", colour by colour in rows from
# (1000, 1000), each height 3000 further right and each colour 3000 higher;
# then "DETAIL 1:1 NOTE" 2.5 high in colour 7 at (500, 500), a note of a
# detail drawn at full size, 0.035 mm on this sheet.
doc = ezdxf.new("R2000", units=4)
sheet(doc, 72)
msp = doc.modelspace()
heights = (200, 250, 300, 350, 400, 500, 600, 800, 1000)
for c in range(1, 9):
    for i, h in enumerate(heights):
        msp.add_text(f"C{c}H{h}", height=h,
                     dxfattribs={"insert": (1000 + 3000 * i, 1000 + 3000 * c), "color": c})
msp.add_text("DETAIL 1:1 NOTE", height=2.5, dxfattribs={"insert": (500, 500), "color": 7})
doc.saveas(os.path.join(HERE, "ezdxf_r2000_text_heights.dxf"))

# An MEP consultant's plan on A2 at 1/1: the layer "DUCT" in colour 30
# (orange) holding the line (50, 50)-(250, 50) by layer and the line
# (50, 70)-(250, 70) in colour 30 of its own; on "0" the lines from
# (300, 50 + 20 i) to (500, 50 + 20 i) in colours 10, 40, 140, 161, 250 and
# 253 (i = 0-5); the line (50, 200)-(250, 200) in the true colour
# (200, 100, 30), with colour number 30 beside it; a circle of radius 20 at
# (100, 300) in colour 140 and the text "DUCT 600x300" 5 high at
# (300, 300) in colour 30. The layer "TRUE" has the true colour (10, 20, 30)
# beside its colour number 250 and holds the line (50, 350)-(250, 350).
doc = ezdxf.new("R2018", units=4)
sheet(doc, 1)
doc.layers.add("DUCT", color=30)
true_layer = doc.layers.add("TRUE", color=250)
true_layer.rgb = (10, 20, 30)
msp = doc.modelspace()
msp.add_line((50, 50), (250, 50), dxfattribs={"layer": "DUCT"})
msp.add_line((50, 70), (250, 70), dxfattribs={"layer": "DUCT", "color": 30})
for i, colour in enumerate((10, 40, 140, 161, 250, 253)):
    msp.add_line((300, 50 + 20 * i), (500, 50 + 20 * i), dxfattribs={"color": colour})
line = msp.add_line((50, 200), (250, 200), dxfattribs={"color": 30})
line.rgb = (200, 100, 30)
msp.add_circle((100, 300), 20, dxfattribs={"color": 140})
msp.add_text("DUCT 600x300", height=5, dxfattribs={"insert": (300, 300), "color": 30})
msp.add_line((50, 350), (250, 350), dxfattribs={"layer": "TRUE"})
doc.saveas(os.path.join(HERE, "ezdxf_r2018_partner_colours.dxf"))

# A surveyor's plan on A2 at 1/1: "BOUNDARY" locked (colour 1) with the
# lines (50, 50)-(550, 50) and (50, 50)-(50, 350); "OLDBOUNDARY" locked and
# frozen (colour 3) with the line (50, 100)-(550, 100); "NOPLOT" not plotted
# (colour 5) with the line (50, 150)-(550, 150); "SITE" as it is (colour 7)
# with the line (50, 200)-(550, 200).
doc = ezdxf.new("R2000", units=4)
sheet(doc, 1)
doc.layers.add("BOUNDARY", color=1).lock()
old = doc.layers.add("OLDBOUNDARY", color=3)
old.lock()
old.freeze()
doc.layers.add("NOPLOT", color=5).dxf.plot = 0
doc.layers.add("SITE", color=7)
msp = doc.modelspace()
msp.add_line((50, 50), (550, 50), dxfattribs={"layer": "BOUNDARY"})
msp.add_line((50, 50), (50, 350), dxfattribs={"layer": "BOUNDARY"})
msp.add_line((50, 100), (550, 100), dxfattribs={"layer": "OLDBOUNDARY"})
msp.add_line((50, 150), (550, 150), dxfattribs={"layer": "NOPLOT"})
msp.add_line((50, 200), (550, 200), dxfattribs={"layer": "SITE"})
doc.saveas(os.path.join(HERE, "ezdxf_r2000_locked_layers.dxf"))

# Drawings whose model space holds nothing, as a library of blocks or a
# template is sent: release 12 with two block definitions and extents of
# A2 at 1/1; release 2000 with a definition and its header's extents
# left at ezdxf's "none"; release 2013 with layers of Japanese names and
# extents of A2 at 1/1. Each layout's paper space is empty too.
doc = ezdxf.new("R12")
sheet(doc, 1)
for name, size in (("BOLT", 10), ("NUT", 6)):
    b = doc.blocks.new(name)
    b.add_circle((0, 0), size)
    b.add_line((-size, 0), (size, 0))
doc.saveas(os.path.join(HERE, "ezdxf_r12_empty_blocks.dxf"))

doc = ezdxf.new("R2000", units=4)
doc.blocks.new("MARK").add_line((0, 0), (10, 10))
doc.saveas(os.path.join(HERE, "ezdxf_r2000_empty.dxf"))

doc = ezdxf.new("R2013", units=4)
sheet(doc, 1)
doc.layers.add("壁", color=1)
doc.layers.add("建具", color=3)
doc.saveas(os.path.join(HERE, "ezdxf_r2013_empty_unicode.dxf"))

# Plans whose coordinates carry fifteen significant digits, as a program
# that keeps doubles writes them, in units other than the millimetre, most
# of them small beside the drawing's far corner: release 2004 in inches with
# a frame line from (-113.111898806629, -50) to (3400, 2000) and 300 lines
# of random ends (seed 1001) in x and y from 0.01 to 100; release 2018 in
# metres with a frame line from (-0.17987471201572, -0.1) to (61, 40) and
# three layers of 100 lines and circles each (seed 3), their points from
# 0.009 to 0.09, radii from 0.001 to 0.05. The extents are the box of the
# figures.
def fifteen(rng, lo, hi):
    return float(f"{rng.uniform(lo, hi):.15g}")


doc = ezdxf.new("R2004", units=1)
rng = random.Random(1001)
msp = doc.modelspace()
msp.add_line((-113.111898806629, -50), (3400, 2000))
for i in range(300):
    msp.add_line((fifteen(rng, 0.01, 100), fifteen(rng, 0.01, 100)), (fifteen(rng, 0.01, 100), fifteen(rng, 0.01, 100)))
box = bbox.extents(msp)
msp.dxf.extmin, msp.dxf.extmax = box.extmin, box.extmax
doc.saveas(os.path.join(HERE, "ezdxf_r2004_fifteen_digits.dxf"))

doc = ezdxf.new("R2018", units=6)
rng = random.Random(3)
msp = doc.modelspace()
msp.add_line((-0.17987471201572, -0.1), (61, 40))
for layer, colour in (("A", 1), ("B", 3), ("C", 5)):
    doc.layers.add(layer, color=colour)
    for i in range(100):
        if i % 2 == 0:
            msp.add_line((fifteen(rng, 0.009, 0.09), fifteen(rng, 0.009, 0.09)),
                         (fifteen(rng, 0.009, 0.09), fifteen(rng, 0.009, 0.09)), dxfattribs={"layer": layer})
        else:
            msp.add_circle((fifteen(rng, 0.009, 0.09), fifteen(rng, 0.009, 0.09)), fifteen(rng, 0.001, 0.05),
                           dxfattribs={"layer": layer})
box = bbox.extents(msp)
msp.dxf.extmin, msp.dxf.extmax = box.extmin, box.extmax
doc.saveas(os.path.join(HERE, "ezdxf_r2018_fifteen_digits_layers.dxf"))

# Texts of characters code page 932 has not, on A2 at 1/1, each 5 high:
# "Müller", "café", "10–20" (an en dash), "𠮷野家" (a character beyond the
# sixteen-bit plane) and "通り芯 X1", which it has, from (50, 50) up by 20.
doc = ezdxf.new("R2010", units=4)
sheet(doc, 1)
msp = doc.modelspace()
for i, s in enumerate(("Müller", "café", "10–20", "𠮷野家", "通り芯 X1")):
    msp.add_text(s, height=5, dxfattribs={"insert": (50, 50 + 20 * i)})
doc.saveas(os.path.join(HERE, "ezdxf_r2010_outside_cp932.dxf"))
