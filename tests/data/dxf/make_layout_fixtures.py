#!/usr/bin/python3
# Makes the DXF fixtures of layouts beside a full model space with Debian's
# python3-ezdxf, an independent writer of the format. Run once from this
# folder; the files are committed, so the tests do not need ezdxf to read
# them. Each viewport's scale is printed as ezdxf gives it (its height on
# the paper over the height of the model it shows), to check the tests'
# numbers worked by hand.
#
# The plan of the model space: a rectangle of 16 x 11 m and a diagonal, which
# opens on A2 at 1/27 (16000 / 594 = 26.9, 11000 / 420 = 26.2).
import ezdxf


def plan(doc, m):
    msp = doc.modelspace()
    corners = [(0, 0), (16 * m, 0), (16 * m, 11 * m), (0, 11 * m)]
    for i in range(4):
        msp.add_line(corners[i], corners[(i + 1) % 4])
    msp.add_line((0, 0), (16 * m, 11 * m))
    msp.dxf.extmin = (0, 0, 0)
    msp.dxf.extmax = (16 * m, 11 * m, 0)


# The sheet of "Layout1", an A3 of 420 x 297 in millimetres with its own
# viewport (id 1) as a writer sets the page up: a frame, a title block
# (block TITLE: a box of 170 x 50, inserted at (245, 5)) with three texts,
# eleven figures; a viewport of the whole plan at 1/50 (200 mm of paper
# for 10 m of the model) and one of a part at 1/100 (80 mm for 8 m).
def sheet(doc, m, name="Layout1"):
    title = doc.blocks.new("TITLE")
    for a, b in (((0, 0), (170, 0)), ((170, 0), (170, 50)), ((170, 50), (0, 50)), ((0, 50), (0, 0))):
        title.add_line(a, b)
    layout = doc.layout(name) if name in doc.layouts else doc.layouts.new(name)
    layout.page_setup(size=(420, 297), margins=(0, 0, 0, 0), units="mm")
    frame = [(0, 0), (420, 0), (420, 297), (0, 297)]
    for i in range(4):
        layout.add_line(frame[i], frame[(i + 1) % 4])
    layout.add_blockref("TITLE", (245, 5))
    layout.add_text("平面図", dxfattribs={"height": 7, "insert": (250, 35)})
    layout.add_text("S=1/50, 1/100", dxfattribs={"height": 3.5, "insert": (250, 20)})
    layout.add_text("A-101", dxfattribs={"height": 5, "insert": (250, 10)})
    layout.add_viewport(center=(120, 160), size=(220, 200), view_center_point=(8 * m, 5.5 * m), view_height=10 * m)
    layout.add_viewport(center=(330, 200), size=(160, 80), view_center_point=(12 * m, 8 * m), view_height=8 * m)
    return layout


def scales(doc):
    for layout in doc.layouts:
        if layout.name != "Model":
            for vp in layout.viewports():
                print(doc.filename, layout.name, "viewport", vp.dxf.id, "paper height", vp.dxf.height,
                      "view height", vp.dxf.view_height, "scale", vp.get_scale())


# R2000 in millimetres: the plan and its sheet.
doc = ezdxf.new("R2000", units=4)
plan(doc, 1000)
sheet(doc, 1000)
doc.saveas("ezdxf_r2000_layout_plan.dxf")
scales(doc)

# R2018 in metres ($INSUNITS 6), as a consultant's program writes a plan:
# the view heights are the model's metres, the sheet's millimetres the
# paper's, so the scales are those of the millimetre file. Layout1 has two
# viewports more whose scales are no whole 1/n: a detail at 1/33.3 (30 mm
# of paper for 1 m) and one at 2/1 (40 mm for 20 mm of the model). A second
# layout, 詳細図, holds a line and one viewport at 1/200 (50 mm for 10 m).
doc = ezdxf.new("R2018", units=6)
plan(doc, 1)
layout = sheet(doc, 1)
layout.add_viewport(center=(60, 30), size=(40, 30), view_center_point=(1, 1), view_height=1)
layout.add_viewport(center=(140, 30), size=(50, 40), view_center_point=(2, 2), view_height=0.02)
detail = doc.layouts.new("詳細図")
detail.page_setup(size=(420, 297), margins=(0, 0, 0, 0), units="mm")
detail.add_line((10, 10), (410, 10))
detail.add_viewport(center=(210, 150), size=(100, 50), view_center_point=(8, 5.5), view_height=10)
doc.saveas("ezdxf_r2018_layout_plan_metres.dxf")
scales(doc)
