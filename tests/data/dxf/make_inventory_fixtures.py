#!/usr/bin/python3
# Makes the DXF fixtures of partners' drawings that hold much this program
# does not keep, with Debian's python3-ezdxf, an independent writer of the
# format. A drawing opened and saved back loses what this program cannot
# draw again; the save must name each such thing, with how many of it there
# were, so the counts below are the ones the tests check. Run once from this
# folder; the files are committed, so the tests do not need ezdxf to read
# them. It prints, for each file as ezdxf reads it back, its layer table in
# file order, its blocks with their entities and the entities of its model
# space, to check the tests' numbers by.
#
# Each drawing is given the extents of its model space once it is complete,
# as a writer that keeps them up to date does: ezdxf writes the model
# space's own extents over the header's when it saves.
import collections
import math

import ezdxf
import ezdxf.bbox
from ezdxf import const
from ezdxf.tools import standards

FILES = []


def save(doc, name):
    msp = doc.modelspace()
    box = ezdxf.bbox.extents(msp)
    msp.dxf.extmin = box.extmin
    msp.dxf.extmax = box.extmax
    doc.saveas(name)
    FILES.append(name)


def box_lines(layout, corners, dxfattribs=None):
    return [layout.add_line(corners[i], corners[(i + 1) % len(corners)], dxfattribs=dxfattribs)
            for i in range(len(corners))]


# An architect's plan in millimetres, R2013.
#
# Layers after ezdxf's own "0" and "Defpoints": "壁" (colour 1, lineweight
# 0.50 mm), "建具" (3), "寸法" (2), "文字" (7), "Tschüss mit ü" (5) and
# "設備" (4, line type GAS).
# Line types besides ByBlock, ByLayer and Continuous: GAS, a complex one
# with the text "GAS" in its dashes (in the style Standard), and ZIGZAG, a
# simple dash and gap. Text styles besides Standard: ROMANS (romans.shx) and
# MINCHO (msmincho.ttc).
#
# The model space holds 30 entities, 29 of them as ezdxf reads it back
# (the second column of the MTEXT in columns is none of its model space's);
# in the file the 2 ATTRIBs and a SEQEND follow the INSERT of TITLE:
#  - 10 LINEs: 4 walls of the room (0, 0)-(12000, 8000) on 壁 taking the
#    layer's lineweight, grouped as WALLS (the one GROUP); 1 on "0" from
#    (2000, 2000) to (4000, 2000) of its own lineweight 0.70 mm, line type
#    scale 2 and transparency 50 %; 3 gas pipes on 設備 at y 7000, 7200 and
#    7400 from x 1000 to 11000, in GAS by their layer; 1 on "0" in ZIGZAG
#    from (1000, -2500) to (5000, -2500); 1 on "0" in 3-D, from
#    (500, -500, 0) to (1500, -500, 300);
#  - 7 INSERTs: DOOR 4 times on 建具; TITLE once on 文字 with its 2 ATTRIBs
#    (PROJECT "○○邸新築工事", DRAWNO "A-101"); BASE, the external reference
#    xref_base.dxf, beside this file, at (15000, 0); GONE, the external
#    reference gone.dxf, which no one sent, at (0, 9000);
#  - 2 DIMENSIONs on 寸法, linear, each with overrides of its own in its
#    XDATA: the room's width 12000 (text height 250, arrows 200) and its
#    height 8000 (text height 250, text colour 1); each draws an anonymous
#    block, *D1 and *D2, of 4 LINEs, an MTEXT, 3 POINTs and 2 INSERTs of
#    the arrow block _CLOSEDFILLED (a SOLID), which ezdxf adds for them;
#  - 2 HATCHes on "0": a solid one of two boundary paths (the square
#    (2000, 3000)-(5000, 6000) with the island (3000, 4000)-(4000, 5000)),
#    and a gradient from red to blue on (7000, 3000)-(10000, 6000);
#  - 1 IMAGE of the IMAGEDEF site_photo.jpg (640 x 480 pixels, the picture
#    not sent) at (6000, 9000), 3000 x 2250;
#  - 1 WIPEOUT of the square (8000, 500)-(9000, 1500);
#  - 3 MTEXTs on 文字: the room's name at (1000, 6500), 300 high, with
#    width, height, font and alignment codes in its text; and two static
#    columns "一列目" and "二列目" at (20000, 0), 3000 wide with a gutter of
#    500, which the releases before 2018 keep as two MTEXTs, the second at
#    (23500, 0), linked by the first's XDATA;
#  - 2 TEXTs: "Tschüss" in ROMANS on "Tschüss mit ü" and "寝室" in MINCHO
#    on 文字;
#  - 1 POINT on "0" at (500, 500, 1200);
#  - 1 CIRCLE on "0" at (6000, 4000) of r 300 and thickness 2400.
# Blocks besides the layouts' and the dimensions' (*D1, *D2 and
# _CLOSEDFILLED): DOOR (a LINE and an ARC), TITLE (4 LINEs and 2 ATTDEFs),
# UNUSED (2 LINEs and a CIRCLE, never inserted), and the two external
# references, BASE and GONE, which hold nothing. Objects of note: the GROUP
# WALLS, the IMAGEDEF site_photo.jpg (with its reactor and the
# RASTERVARIABLES) and the WIPEOUTVARIABLES.
# Header: $INSBASE (900, 1800, 0), $PDMODE 3, $PDSIZE 50, $LTSCALE 45.
# Two layouts of A1 (841 x 594 mm, no margins), no others: "平面図A1" (the
# active one, ezdxf's Layout1 renamed) and "立面図A1", each with its frame
# of 4 LINEs (10, 10)-(831, 584) and the layout's own VIEWPORT (id 1, which
# ezdxf adds), "平面図A1" with a VIEWPORT of the whole room at 1/50 and one
# at 1/100 (3 VIEWPORTs), "立面図A1" with one at 1/100 (2 VIEWPORTs).
doc = ezdxf.new("R2013", units=4)
doc.linetypes.add("GAS", pattern='A,.5,-.2,["GAS",STANDARD,S=.1,U=0.0,X=-0.1,Y=-.05],-.25',
                  description="Gas line ----GAS----GAS----GAS----", length=0.95)
doc.linetypes.add("ZIGZAG", pattern=[0.75, 0.5, -0.25], description="Zig zag __ __ __ __ __")
doc.styles.add("ROMANS", font="romans.shx")
doc.styles.add("MINCHO", font="msmincho.ttc")
doc.layers.add("壁", color=1, lineweight=50)
doc.layers.add("建具", color=3)
doc.layers.add("寸法", color=2)
doc.layers.add("文字", color=7)
doc.layers.add("Tschüss mit ü", color=5)
doc.layers.add("設備", color=4, linetype="GAS")
doc.header["$INSBASE"] = (900, 1800, 0)
doc.header["$PDMODE"] = 3
doc.header["$PDSIZE"] = 50
doc.header["$LTSCALE"] = 45
msp = doc.modelspace()

walls = box_lines(msp, [(0, 0), (12000, 0), (12000, 8000), (0, 8000)], {"layer": "壁"})
heavy = msp.add_line((2000, 2000), (4000, 2000), dxfattribs={"lineweight": 70, "ltscale": 2.0})
heavy.transparency = 0.5
for y in (7000, 7200, 7400):
    msp.add_line((1000, y), (11000, y), dxfattribs={"layer": "設備"})
msp.add_line((1000, -2500), (5000, -2500), dxfattribs={"linetype": "ZIGZAG"})

door = doc.blocks.new("DOOR")
door.add_line((0, 0), (900, 0))
door.add_arc((0, 0), 900, 0, 90)
for at, rotation in (((1000, 0), 0), ((5000, 0), 0), ((12000, 3000), 90), ((0, 5000), 90)):
    msp.add_blockref("DOOR", at, dxfattribs={"layer": "建具", "rotation": rotation})

title = doc.blocks.new("TITLE")
box_lines(title, [(0, 0), (4000, 0), (4000, 1500), (0, 1500)])
title.add_attdef("PROJECT", (100, 1000), dxfattribs={"height": 300})
title.add_attdef("DRAWNO", (100, 300), dxfattribs={"height": 300})
msp.add_blockref("TITLE", (14000, 0), dxfattribs={"layer": "文字"}).add_auto_attribs(
    {"PROJECT": "○○邸新築工事", "DRAWNO": "A-101"})

unused = doc.blocks.new("UNUSED")
unused.add_line((0, 0), (100, 100))
unused.add_line((0, 100), (100, 0))
unused.add_circle((50, 50), 50)

msp.add_linear_dim(base=(0, -1500), p1=(0, 0), p2=(12000, 0), override={"dimtxt": 250, "dimasz": 200},
                   dxfattribs={"layer": "寸法"}).render()
msp.add_linear_dim(base=(13500, 0), p1=(12000, 0), p2=(12000, 8000), angle=90,
                   override={"dimtxt": 250, "dimclrt": 1}, dxfattribs={"layer": "寸法"}).render()

solid = msp.add_hatch()
solid.paths.add_polyline_path([(2000, 3000), (5000, 3000), (5000, 6000), (2000, 6000)],
                              flags=const.BOUNDARY_PATH_EXTERNAL)
solid.paths.add_polyline_path([(3000, 4000), (4000, 4000), (4000, 5000), (3000, 5000)],
                              flags=const.BOUNDARY_PATH_OUTERMOST)
gradient = msp.add_hatch()
gradient.set_gradient(color1=(255, 0, 0), color2=(0, 0, 255))
gradient.paths.add_polyline_path([(7000, 3000), (10000, 3000), (10000, 6000), (7000, 6000)],
                                 flags=const.BOUNDARY_PATH_EXTERNAL)

photo = doc.add_image_def(filename="site_photo.jpg", size_in_pixel=(640, 480))
msp.add_image(photo, insert=(6000, 9000), size_in_units=(3000, 2250))
msp.add_wipeout([(8000, 500), (9000, 500), (9000, 1500), (8000, 1500)])

msp.add_mtext("\\W0.8;\\H1.2x;{\\fMS Mincho|b0|i0|c128|p17;居間}\\A1;リビング",
              dxfattribs={"layer": "文字", "insert": (1000, 6500), "char_height": 300})
msp.add_mtext_static_columns(["一列目", "二列目"], width=3000, gutter_width=500, height=2000,
                             dxfattribs={"layer": "文字", "insert": (20000, 0), "char_height": 300})

msp.add_text("Tschüss", dxfattribs={"layer": "Tschüss mit ü", "insert": (1000, -3000), "height": 250,
                                    "style": "ROMANS"})
msp.add_text("寝室", dxfattribs={"layer": "文字", "insert": (7000, 6500), "height": 300, "style": "MINCHO"})

doc.add_xref_def("xref_base.dxf", "BASE")
doc.add_xref_def("gone.dxf", "GONE")
msp.add_blockref("BASE", (15000, 0))
msp.add_blockref("GONE", (0, 9000))

doc.groups.new("WALLS").extend(walls)

msp.add_point((500, 500, 1200))
msp.add_line((500, -500, 0), (1500, -500, 300))
msp.add_circle((6000, 4000), 300, dxfattribs={"thickness": 2400})

# The viewports as make_partner_plan_fixture.py sets them: 1/50 is 200 mm
# of paper for 10 m of the model, 1/100 is 100 mm for 10 m; each shows the
# whole room of 12 x 8 m.
doc.layouts.rename("Layout1", "平面図A1")
for name in ("平面図A1", "立面図A1"):
    sheet = doc.layout(name) if name in doc.layouts else doc.layouts.new(name)
    sheet.page_setup(size=(841, 594), margins=(0, 0, 0, 0), units="mm")
    box_lines(sheet, [(10, 10), (831, 10), (831, 584), (10, 584)])
    if name == "平面図A1":
        sheet.add_viewport(center=(300, 300), size=(300, 200), view_center_point=(6000, 4000), view_height=10000)
    sheet.add_viewport(center=(650, 400), size=(160, 100), view_center_point=(6000, 4000), view_height=10000)
save(doc, "ezdxf_r2013_architect_plan.dxf")

# A services drawing in inches, R2010, of many layers and styles: 300
# layers M-001 to M-300 after ezdxf's "0" and "Defpoints", layer i of
# colour ((i - 1) % 255) + 1, so colours 1 to 45 come twice; 200 text styles
# ST001 to ST200 after Standard, the odd ones in txt.shx, the even ones in
# simplex.shx. On each layer i a LINE from (10 i, 0) to (10 i, 100) and a
# TEXT "L%03d" at (10 i, 110), 0.05 + 0.01 ((i - 1) % 150) high (150 heights,
# each twice), in the style ST%03d of ((i - 1) % 200) + 1 (all 200 used,
# ST001 to ST100 twice). Then 255 LINEs on M-001, the c-th of colour c
# (1 to 255) from (0, 200 + c) to (50, 200 + c): 555 LINEs and 300 TEXTs.
# ezdxf writes the layer table in the order the layers were made: "0" is
# entry 0, "Defpoints" 1, M-001 2 and M-300 301, of 302.
doc = ezdxf.new("R2010", units=1)
for n in range(1, 201):
    doc.styles.add("ST%03d" % n, font="txt.shx" if n % 2 else "simplex.shx")
msp = doc.modelspace()
for i in range(1, 301):
    layer = "M-%03d" % i
    doc.layers.add(layer, color=((i - 1) % 255) + 1)
    msp.add_line((i * 10, 0), (i * 10, 100), dxfattribs={"layer": layer})
    msp.add_text("L%03d" % i, dxfattribs={"layer": layer, "insert": (i * 10, 110),
                                          "height": 0.05 + 0.01 * ((i - 1) % 150),
                                          "style": "ST%03d" % (((i - 1) % 200) + 1)})
for c in range(1, 256):
    msp.add_line((0, 200 + c), (50, 200 + c), dxfattribs={"layer": "M-001", "color": c})
save(doc, "ezdxf_r2010_mep_inches.dxf")

# A survey in metres, R2004, in code page 932 as a Japanese office writes
# it (the releases before 2007 are in a code page, and in ezdxf's own,
# 1252, the names would go as \U+ escapes, which no layer's name may hold):
# layers 測点 and 建物 after "0" and "Defpoints"; 20 POINTs on 測点 at
# (5 i, 5 (i % 4), 10 + i) for i 0 to 19, each at a height of its own; 30
# closed LWPOLYLINEs on 建物, each the rectangle of 4 by 3 from
# (100 + 10 j, 0), of thickness 2.5 at elevation 3.0; and on "0" the TEXT
# "敷地" at (0, -10), 1.0 high.
doc = ezdxf.new("R2004", units=6)
doc.encoding = "cp932"
doc.layers.add("測点")
doc.layers.add("建物")
msp = doc.modelspace()
for i in range(20):
    msp.add_point((i * 5, (i % 4) * 5, 10.0 + i), dxfattribs={"layer": "測点"})
for j in range(30):
    x = 100 + 10 * j
    msp.add_lwpolyline([(x, 0), (x + 4, 0), (x + 4, 3), (x, 3)], close=True,
                       dxfattribs={"layer": "建物", "thickness": 2.5, "elevation": 3.0})
msp.add_text("敷地", dxfattribs={"insert": (0, -10), "height": 1.0})
save(doc, "ezdxf_r2004_survey_metres.dxf")

# A drawing of a partner's own line types, R12: GAS_LINE, ZIGZAG, TRACKS,
# BATTING, ACAD_ISO02W100 and FENCELINE1, simple dash patterns (R12 has no
# complex line types, so none holds a text or shape), and DASHED and CENTER
# as ezdxf defines its standard ones. 24 LINEs on "0" from (0, 10 n) to
# (100, 10 n) for n 0 to 23, each naming its line type itself: 3 in each of
# the six own ones (n 0-2 GAS_LINE, 3-5 ZIGZAG, 6-8 TRACKS, 9-11 BATTING,
# 12-14 ACAD_ISO02W100, 15-17 FENCELINE1), then 2 each in CONTINUOUS
# (n 18-19, as the line names it; the table has it as ezdxf's Continuous),
# DASHED (20-21) and CENTER (22-23).
doc = ezdxf.new("R12")
own = {
    "GAS_LINE": ("Gas line ---- ---- ----", [1.0, 0.8, -0.2]),
    "ZIGZAG": ("Zig zag -- -- -- --", [0.6, 0.4, -0.2]),
    "TRACKS": ("Tracks - - - - - -", [0.3, 0.15, -0.15]),
    "BATTING": ("Batting ----- . ----- .", [1.2, 0.8, -0.2, 0.0, -0.2]),
    "ACAD_ISO02W100": ("ISO dash __ __ __ __", [15.0, 12.0, -3.0]),
    "FENCELINE1": ("Fenceline ---- . ---- .", [1.0, 0.5, -0.25, 0.0, -0.25]),
}
standard = {name: (description, pattern) for name, description, pattern in standards.linetypes()}
for name in ("DASHED", "CENTER"):
    if name not in doc.linetypes:
        own[name] = standard[name]
for name, (description, pattern) in own.items():
    doc.linetypes.add(name, pattern=pattern, description=description)
msp = doc.modelspace()
names = [name for name in ("GAS_LINE", "ZIGZAG", "TRACKS", "BATTING", "ACAD_ISO02W100", "FENCELINE1")
         for _ in range(3)] + ["CONTINUOUS"] * 2 + ["DASHED"] * 2 + ["CENTER"] * 2
for n, name in enumerate(names):
    msp.add_line((0, 10 * n), (100, 10 * n), dxfattribs={"layer": "0", "linetype": name})
save(doc, "ezdxf_r12_own_line_types.dxf")

# Blocks defined and never inserted, R2007 in millimetres: GEAR, an outline
# of 361 LINEs closing on itself around (0, 0), 19 teeth of radius 100 and
# gaps of 90 between them; GENAXEH of 3 LINEs. BOLT, a CIRCLE of r 10 and 2
# LINEs across it, is inserted twice, at (300, 0) and (400, 0), in a box of
# 4 LINEs (250, -50)-(450, 50): 2 INSERTs and 4 LINEs in the model space.
doc = ezdxf.new("R2007", units=4)
gear = doc.blocks.new("GEAR")
rim = [((100 if k % 19 < 10 else 90) * math.cos(2 * math.pi * k / 361),
        (100 if k % 19 < 10 else 90) * math.sin(2 * math.pi * k / 361)) for k in range(361)]
box_lines(gear, rim)
axes = doc.blocks.new("GENAXEH")
axes.add_line((-100, 0), (100, 0))
axes.add_line((0, -100), (0, 100))
axes.add_line((-50, -50), (50, 50))
bolt = doc.blocks.new("BOLT")
bolt.add_circle((0, 0), 10)
bolt.add_line((-10, 0), (10, 0))
bolt.add_line((0, -10), (0, 10))
msp = doc.modelspace()
msp.add_blockref("BOLT", (300, 0))
msp.add_blockref("BOLT", (400, 0))
box_lines(msp, [(250, -50), (450, -50), (450, 50), (250, 50)])
save(doc, "ezdxf_r2007_unused_blocks.dxf")


def counts(types):
    return ", ".join("%s %d" % kv for kv in sorted(collections.Counter(types).items()))


def model_space_in_file(doc, name):
    # The entities of the model space as the file lists them, among them
    # those ezdxf keeps out of its model space (the linked columns of an
    # MTEXT): those of the ENTITIES section that the model space's block
    # record owns, or in R12, which has no owners, those not in paper space.
    owner = doc.modelspace().block_record.dxf.handle if doc.dxfversion > "AC1009" else None
    encoding = "utf-8" if doc.dxfversion >= "AC1021" else doc.encoding
    lines = open(name, encoding=encoding).read().splitlines()
    pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
    section = next(i for i, p in enumerate(pairs) if p == ("2", "ENTITIES"))
    types, entity = [], None
    for code, value in pairs[section + 1:]:
        if code == "0":
            if entity is not None and entity[1] == (owner if owner else "0"):
                types.append(entity[0])
            if value == "ENDSEC":
                break
            entity = [value, None if owner else "0"]
        elif owner and code == "330" and entity[1] is None:
            entity[1] = value
        elif not owner and code == "67":
            entity[1] = value
    return types


for name in FILES:
    doc = ezdxf.readfile(name)
    auditor = doc.audit()
    print("==", name, doc.dxfversion, "$INSUNITS", doc.header.get("$INSUNITS"), "encoding", doc.encoding)
    print("extents", doc.header["$EXTMIN"], doc.header["$EXTMAX"])
    print("audit: %d errors, %d fixes" % (len(auditor.errors), len(auditor.fixes)))
    for entry in auditor.errors + auditor.fixes:
        print("  ", entry.code, entry.message)
    print("layers (%d):" % len(doc.layers))
    for index, layer in enumerate(doc.layers):
        print("  %d: %s" % (index, layer.dxf.name))
    print("line types (%d):" % len(doc.linetypes), ", ".join(lt.dxf.name for lt in doc.linetypes))
    print("text styles (%d):" % len(doc.styles), ", ".join(st.dxf.name for st in doc.styles))
    print("blocks:")
    for block in doc.blocks:
        if block.name.lower().startswith(("*model_space", "*paper_space")):
            continue
        kind = " (external reference %s)" % block.block.dxf.xref_path if block.block.is_xref else ""
        print("  %s%s: %d (%s)" % (block.name, kind, len(block), counts(e.dxftype() for e in block)))
    msp = doc.modelspace()
    print("model space as ezdxf reads it: %d (%s)" % (len(msp), counts(e.dxftype() for e in msp)))
    in_file = model_space_in_file(doc, name)
    print("model space in the file: %d (%s)" % (len(in_file), counts(in_file)))
    for layout in doc.layouts:
        if layout.name != "Model":
            print("layout %s: %d (%s)" % (layout.name, len(layout), counts(e.dxftype() for e in layout)))
            for vp in layout.viewports():
                print("  viewport", vp.dxf.id, "paper height", vp.dxf.height, "view height", vp.dxf.view_height,
                      "scale", vp.get_scale())
    print("groups:", ", ".join("%s %d" % (group_name, len(group)) for group_name, group in doc.groups))
