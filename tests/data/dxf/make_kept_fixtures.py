#!/usr/bin/python3
# Makes the DXF fixtures of what a save must give back as the file wrote it:
# texts' width factors and slants, MTEXTs' width codes, and a file of another locale's decimal commas. The
# first with Debian's python3-ezdxf, an independent writer of the format;
# the second by hand, as a program that prints its numbers in a locale of
# decimal commas writes it, since no writer of the format writes so on
# purpose. Run once from this folder; the files are committed, so the tests
# do not need ezdxf to read them.
import os

import ezdxf
from ezdxf.enums import TextEntityAlignment

HERE = os.path.dirname(os.path.abspath(__file__))

# TEXTs "ABCD" of width factors 0.7, 0.8, 2.0909 and 23/11 (of sixteen
# digits, as some writers print it) on A2 at 1/1, each plain (by its
# start), by its middle, centre and right (by a second point), and fitted
# and aligned between two points 40 along, at heights 2.5, 3.5, 5 and 1.14.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (594, 420, 0)
msp = doc.modelspace()
for row, (factor, height) in enumerate(((0.7, 2.5), (0.8, 3.5), (2.0909, 5), (23 / 11, 1.14))):
    y = 50 + 60 * row
    for col, align in enumerate((TextEntityAlignment.LEFT, TextEntityAlignment.MIDDLE,
                                 TextEntityAlignment.BOTTOM_CENTER, TextEntityAlignment.BOTTOM_RIGHT)):
        t = msp.add_text("ABCD", dxfattribs={"height": height, "width": factor})
        t.set_placement((50 + 100 * col, y), align=align)
    for col, align in enumerate((TextEntityAlignment.FIT, TextEntityAlignment.ALIGNED)):
        t = msp.add_text("ABCD", dxfattribs={"height": height, "width": factor})
        t.set_placement((50 + 100 * col, y + 30), (90 + 100 * col, y + 30), align=align)
doc.saveas(os.path.join(HERE, "ezdxf_r2000_text_widths.dxf"))

# A title block's fields in MTEXTs of height 3.5 on A2 at 1/1, each line
# narrowed or widened by its width codes: a field "{\\W0.7;ABCD}" narrowed
# in its braces and the same field plain beside it; "\\W0.8;" for the rest
# of an MTEXT of two paragraphs; "\\W1.5x;" of 0.8 (1.2) in the second
# paragraph of a third; a code that is no number, which leaves the factor.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (594, 420, 0)
msp = doc.modelspace()
msp.add_lwpolyline([(400, 20), (580, 20), (580, 60), (400, 60)], close=True)
for x, y, value in ((410, 50, "{\\W0.7;ABCD}"), (410, 40, "ABCD"), (410, 30, "\\W0.8;EFGH\\PIJKL"),
                    (500, 50, "MNOP\\P\\W0.8;QR{\\W1.5x;ST}"), (500, 30, "\\Wwide;UVWX")):
    msp.add_mtext(value, dxfattribs={"char_height": 3.5, "insert": (x, y)})
doc.saveas(os.path.join(HERE, "ezdxf_r2000_mtext_widths.dxf"))

# TEXTs slanted by their group 51 on A2 at 1/1: 15 and -20 degrees, 12.5
# turned 30 degrees, one upright, and one of 15 in a block inserted once.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (594, 420, 0)
msp = doc.modelspace()
for y, (value, oblique, rotation) in enumerate((("SLANT15", 15, 0), ("SLANTM20", -20, 0),
                                                 ("SLANT125", 12.5, 30), ("UPRIGHT", 0, 0))):
    msp.add_text(value, dxfattribs={"height": 3.5, "oblique": oblique, "rotation": rotation,
                                    "insert": (50, 50 + 30 * y)})
block = doc.blocks.new("TAG")
block.add_text("INBLOCK", dxfattribs={"height": 3.5, "oblique": 15, "insert": (0, 0)})
msp.add_blockref("TAG", (300, 50))
doc.saveas(os.path.join(HERE, "ezdxf_r2000_text_slants.dxf"))

# A release 12 drawing whose every real number has a decimal comma: the
# header's insertion base and extents, a layer table with the layer "0",
# and a square of four LINEs 2,5 long from (10,25; 20,5) on it. Its
# integers (codes, colours, counts) have no separator.
def pairs(*items):
    return "".join(f"{code:>3}\n{value}\n" for code, value in items)


def real(v):
    return f"{v:.4f}".replace(".", ",")


square = [(10.25, 20.5), (12.75, 20.5), (12.75, 23.0), (10.25, 23.0)]
body = pairs((0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1009"),
             (9, "$INSBASE"), (10, real(0)), (20, real(0)), (30, real(0)),
             (9, "$EXTMIN"), (10, real(10.25)), (20, real(20.5)), (30, real(0)),
             (9, "$EXTMAX"), (10, real(12.75)), (20, real(23.0)), (30, real(0)),
             (9, "$TEXTSIZE"), (40, real(2.5)), (0, "ENDSEC"),
             (0, "SECTION"), (2, "TABLES"), (0, "TABLE"), (2, "LAYER"), (70, 1),
             (0, "LAYER"), (2, "0"), (70, 0), (62, 7), (6, "CONTINUOUS"), (0, "ENDTAB"),
             (0, "ENDSEC"), (0, "SECTION"), (2, "ENTITIES"))
for i, (x, y) in enumerate(square):
    u, v = square[(i + 1) % 4]
    body += pairs((0, "LINE"), (8, "0"), (10, real(x)), (20, real(y)), (30, real(0)),
                  (11, real(u)), (21, real(v)), (31, real(0)))
body += pairs((0, "ENDSEC"), (0, "EOF"))
with open(os.path.join(HERE, "comma_r12_square.dxf"), "w", newline="\r\n") as f:
    f.write(body)

# A partner's own line types on A2 at 1/1, $LTSCALE 45: LINEs from (50, y)
# to (250, y) in ACAD_ISO02W100 (dashes 12, gaps 3) at y 20, DOTTY (dots 0.5
# apart) at 40, BORDERLINE (a dash and a dot) at 60, DIVIDELINE (a dash and
# two dots) at 80, HIDDEN (a name this program reads as its 破線) at 100,
# GAS_LINE (a text between its dashes) at 120, TOOMANY (13 elements, more
# than the format allows) at 140, by layer on FENCE (whose line type is
# DOTTY) at 160 and in CONTINUOUS at 220; a CIRCLE of radius 20 at (400,
# 100) in BORDERLINE; and a block POST of one line (0, 0)-(0, 50) BYBLOCK,
# inserted at (400, 200) in DIVIDELINE.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (594, 420, 0)
doc.header["$LTSCALE"] = 45
own = {
    "ACAD_ISO02W100": ("ISO dash __ __ __", [15.0, 12.0, -3.0]),
    "DOTTY": ("Dots . . . .", [0.5, 0.0, -0.5]),
    "BORDERLINE": ("Border __ . __ .", [1.5, 1.0, -0.25, 0.0, -0.25]),
    "DIVIDELINE": ("Divide __ . . __", [1.8, 1.2, -0.2, 0.0, -0.2, 0.0, -0.2]),
    "HIDDEN": ("Hidden __ __ __", [0.375, 0.25, -0.125]),
    "TOOMANY": ("Thirteen", [6.5] + [0.5, -0.5] * 6 + [0.0]),
}
for name, (description, pattern) in own.items():
    doc.linetypes.add(name, pattern=pattern, description=description)
doc.linetypes.add("GAS_LINE", pattern='A,.5,-.2,["GAS",STANDARD,S=.1,U=0.0,X=-0.1,Y=-.05],-.25',
                  description="Gas line ----GAS----", length=1)
doc.layers.add("FENCE", linetype="DOTTY")
msp = doc.modelspace()
for y, name in ((20, "ACAD_ISO02W100"), (40, "DOTTY"), (60, "BORDERLINE"), (80, "DIVIDELINE"),
                (100, "HIDDEN"), (120, "GAS_LINE"), (140, "TOOMANY"), (220, "CONTINUOUS")):
    msp.add_line((50, y), (250, y), dxfattribs={"linetype": name})
msp.add_line((50, 160), (250, 160), dxfattribs={"layer": "FENCE"})
msp.add_circle((400, 100), 20, dxfattribs={"linetype": "BORDERLINE"})
post = doc.blocks.new("POST")
post.add_line((0, 0), (0, 50), dxfattribs={"linetype": "BYBLOCK"})
msp.add_blockref("POST", (400, 200), dxfattribs={"linetype": "DIVIDELINE"})
doc.saveas(os.path.join(HERE, "ezdxf_r2000_own_line_types.dxf"))
