#!/usr/bin/python3
# Makes the DXF fixture of slanted texts as they are drawn, with Debian's
# python3-ezdxf, an independent writer of the format. Run once from this
# folder; the file is committed, so the tests do not need ezdxf to read it.
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

# TEXTs "HH" 20 high on A2 at 1/1 (letters whose every row of ink is
# centred on the same line while they stand upright): slanted 15 degrees
# by group 51 at (50, 300), given group 51 of 0 at (50, 200) (put in after
# the save: ezdxf leaves out a value that is the format's default), without
# it at (50, 100), and slanted 15 degrees turned 90 at (300, 100); in the
# style "TATEGAKI", written down a column, "ＨＨ" slanted 15 degrees at
# (400, 380) and the same upright at (500, 380).
doc = ezdxf.new("R2000", units=4)
doc.styles.new("TATEGAKI")
msp = doc.modelspace()
for value, oblique, rotation, at, style in (("HH", 15, 0, (50, 300), "Standard"),
                                             ("HH", 0, 0, (50, 200), "Standard"),
                                             ("HH", None, 0, (50, 100), "Standard"),
                                             ("HH", 15, 90, (300, 100), "Standard"),
                                             ("ＨＨ", 15, 0, (400, 380), "TATEGAKI"),
                                             ("ＨＨ", None, 0, (500, 380), "TATEGAKI")):
    attribs = {"height": 20, "rotation": rotation, "insert": at, "style": style}
    if oblique is not None:
        attribs["oblique"] = oblique
    msp.add_text(value, dxfattribs=attribs)
msp.dxf.extmin = (0, 0, 0)
msp.dxf.extmax = (594, 420, 0)
path = os.path.join(HERE, "ezdxf_r2000_text_slant_ink.dxf")
doc.saveas(path)
with open(path, encoding="cp1252", newline="") as f:
    dxf = f.read()
value = "  1\r\nHH\r\n" if "\r\n" in dxf else "  1\nHH\n"
end = "\r\n" if "\r\n" in dxf else "\n"
second = dxf.index(value, dxf.index(value) + 1) + len(value)
dxf = dxf[:second] + " 51" + end + "0.0" + end + dxf[second:]
with open(path, "w", encoding="cp1252", newline="") as f:
    f.write(dxf)
