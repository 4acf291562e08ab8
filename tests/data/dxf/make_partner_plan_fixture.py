#!/usr/bin/python3
# Makes the DXF fixture of a partner's plan with Debian's python3-ezdxf, an
# independent writer of the format. Run once from this folder; the file is
# committed, so the tests do not need ezdxf to read it.
#
# The plan holds what this program reads into figures of its own (lines, a
# circle, a text, a multileader, a spline, a dimension) beside what it does
# not read at all: the sheet of the layout 平面図A1 with its two viewports,
# and the external references BASE (xref_base.dxf, sent with the plan) and
# GONE (gone.dxf, which no one sent). A save of the plan over itself can
# give back the first, not the rest.
import ezdxf
from ezdxf.math import Vec2
from ezdxf.render import mleader

doc = ezdxf.new("R2018", units=4)
msp = doc.modelspace()

# A room of 12 x 8 m as four lines, a column of r 300 in its middle, the
# room's name, a note on the column by a multileader, a garden path as a
# spline and the room's width dimensioned below it.
corners = [(0, 0), (12000, 0), (12000, 8000), (0, 8000)]
for i in range(4):
    msp.add_line(corners[i], corners[(i + 1) % 4])
msp.add_circle((6000, 4000), 300)
msp.add_text("居間", dxfattribs={"height": 300, "insert": (1000, 6500)})
note = msp.add_multileader_mtext("Standard")
note.set_content("柱 φ600", char_height=200, alignment=mleader.TextAlignment.left)
note.set_arrow_properties(size=150)
note.add_leader_line(mleader.ConnectionSide.left, [Vec2(6200, 4200)])
note.build(insert=Vec2(8000, 6000))
msp.add_spline(fit_points=[(12500, 0), (13500, 2000), (13000, 5000), (14000, 8000)])
width = msp.add_linear_dim(base=(0, -1500), p1=(0, 0), p2=(12000, 0),
                           override={"dimtxt": 250, "dimasz": 200, "dimexe": 100, "dimexo": 100})
width.render()

# The neighbour's building (xref_base.dxf, beside the plan) to the right of
# the room and the site survey (gone.dxf, not sent) above it.
doc.add_xref_def("xref_base.dxf", "BASE")
doc.add_xref_def("gone.dxf", "GONE")
msp.add_blockref("BASE", (15000, 0))
msp.add_blockref("GONE", (0, 9000))

# The sheet of 平面図A1, an A1 of 841 x 594 in millimetres: a frame, a
# title block (block TITLE: a box of 180 x 60 with two texts, inserted at
# (650, 10)); a viewport of the room at 1/50 (200 mm of paper for 10 m of
# the model) and one of the column at 1/100 (80 mm for 8 m).
title = doc.blocks.new("TITLE")
box = [(0, 0), (180, 0), (180, 60), (0, 60)]
for i in range(4):
    title.add_line(box[i], box[(i + 1) % 4])
title.add_text("平面図", dxfattribs={"height": 10, "insert": (10, 35)})
title.add_text("S=1/50, 1/100", dxfattribs={"height": 5, "insert": (10, 15)})
sheet = doc.layouts.new("平面図A1")
sheet.page_setup(size=(841, 594), margins=(0, 0, 0, 0), units="mm")
frame = [(10, 10), (831, 10), (831, 584), (10, 584)]
for i in range(4):
    sheet.add_line(frame[i], frame[(i + 1) % 4])
sheet.add_blockref("TITLE", (650, 10))
sheet.add_viewport(center=(300, 300), size=(300, 200), view_center_point=(6000, 4000), view_height=10000)
sheet.add_viewport(center=(650, 400), size=(160, 80), view_center_point=(6000, 4000), view_height=8000)

# The extents of the model's figures, the references' insertion points with
# them: what a partner's program writes once the plan is drawn.
msp.dxf.extmin = (0, -2000, 0)
msp.dxf.extmax = (18000, 9000, 0)
doc.saveas("ezdxf_r2018_partner_plan.dxf")
for vp in sheet.viewports():
    print("viewport", vp.dxf.id, "paper height", vp.dxf.height, "view height", vp.dxf.view_height,
          "scale", vp.get_scale())
