#!/usr/bin/python3
# Makes the DXF fixtures of MTEXTs in columns with Debian's python3-ezdxf:
# columns 40 wide with a gutter of 5, texts 2.5 high attached at their top
# left, as the 2018 release keeps them (in the MTEXT's embedded object) and
# as the releases before it do (in the MTEXT's XDATA, each column either a
# linked MTEXT of its own or all of them in one). Run once from this folder;
# the files are committed.
import os

import ezdxf
from ezdxf.entities.mtext import MTextColumns

HERE = os.path.dirname(os.path.abspath(__file__))
SEEDS = os.path.join(HERE, "..", "..", "..", "fuzz", "seeds", "dxf")
H = 2.5


def a2(doc):
    doc.modelspace().dxf.extmin = (0, 0, 0)
    doc.modelspace().dxf.extmax = (594, 420, 0)


def attribs(at, **more):
    return {"insert": at, "char_height": H, **more}


# The 2018 release: three static columns; two whose first holds two
# paragraphs; two of heights of their own; the same MTEXT turned 90 degrees;
# one without columns, whose column break is a new line; and two columns in
# a block inserted turned 90 degrees at (300, 100).
doc = ezdxf.new("R2018", units=4)
a2(doc)
msp = doc.modelspace()
msp.add_mtext_static_columns(["Column one", "Column two", "Column three"], width=40, gutter_width=5, height=20,
                             dxfattribs=attribs((100, 50)))
msp.add_mtext_static_columns(["One\\PTwo", "Three"], width=40, gutter_width=5, height=20,
                             dxfattribs=attribs((100, 150)))
msp.add_mtext_dynamic_manual_height_columns("Four\\NFive", width=40, gutter_width=5, heights=[20, 0],
                                            dxfattribs=attribs((100, 250)))
msp.add_mtext_static_columns(["Turned one", "Turned two"], width=40, gutter_width=5, height=20,
                             dxfattribs=attribs((400, 50), rotation=90))
msp.add_mtext("Six\\NSeven", dxfattribs=attribs((100, 350)))
block = doc.blocks.new("COLS")
block.add_mtext_static_columns(["Block one", "Block two"], width=40, gutter_width=5, height=20,
                               dxfattribs=attribs((10, 20)))
msp.add_blockref("COLS", (300, 100), dxfattribs={"rotation": 90})
doc.saveas(os.path.join(HERE, "ezdxf_r2018_mtext_column_kinds.dxf"))

# The 2007 release: three static columns as linked MTEXTs, each at its own
# point; the same three in one MTEXT, its column breaks in its text; two
# columns of heights of their own in one MTEXT.
doc = ezdxf.new("R2007", units=4)
a2(doc)
msp = doc.modelspace()
msp.add_mtext_static_columns(["Linked one", "Linked two", "Linked three"], width=40, gutter_width=5, height=20,
                             dxfattribs=attribs((100, 50)))
one = msp.add_mtext("Column one\\NColumn two\\NColumn three", dxfattribs=attribs((100, 150)))
one.setup_columns(MTextColumns.new_static_columns(3, 40, 5, 20))
heights = msp.add_mtext("Four\\NFive", dxfattribs=attribs((100, 250)))
heights.setup_columns(MTextColumns.new_dynamic_manual_height_columns(40, 5, [20, 0]))
doc.saveas(os.path.join(HERE, "ezdxf_r2007_mtext_columns.dxf"))

# A seed of the DXF fuzz target: the one MTEXT of three columns with its
# XDATA, alone in its entities.
lines = open(os.path.join(HERE, "ezdxf_r2007_mtext_columns.dxf"), encoding="utf-8").read().splitlines()
pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
start = next(i for i, p in enumerate(pairs) if p == ("1", "Column one\\NColumn two\\NColumn three")) - 1
while pairs[start] != ("0", "MTEXT"):
    start -= 1
end = next(i for i in range(start + 1, len(pairs)) if pairs[i][0] == "0")
entity = [p for p in pairs[start:end] if p[0] not in ("5", "330", "100")]
out = [("0", "SECTION"), ("2", "ENTITIES")] + entity + [("0", "ENDSEC"), ("0", "EOF")]
with open(os.path.join(SEEDS, "mtext_column_xdata.dxf"), "w", newline="\r\n") as f:
    f.write("".join(f"{c}\n{v}\n" for c, v in out))
