#!/usr/bin/python3
# Makes the DXF fixtures of external references with Debian's python3-ezdxf,
# an independent writer of the format. Run once from this folder; the files
# are committed, so the tests do not need ezdxf to read them.
#
# An external reference is a block that names another drawing's file (block
# flag 4, the path in group 1) and holds nothing itself: the host does not
# draw it, and tells the user so.
import ezdxf

# The referenced drawing: a rectangle of 3000 x 2000 and a circle of r 500
# at its middle.
doc = ezdxf.new("R2000", units=4)
msp = doc.modelspace()
msp.add_lwpolyline([(0, 0), (3000, 0), (3000, 2000), (0, 2000)], close=True)
msp.add_circle((1500, 1000), 500)
msp.dxf.extmin = (0, 0, 0)
msp.dxf.extmax = (3000, 2000, 0)
doc.saveas("xref_base.dxf")

# A host of one line of 5940 on the extents of ten A2 sheets: it opens at
# 1/10, the line 594 long on the paper.
def host(version):
    doc = ezdxf.new(version, units=4)
    msp = doc.modelspace()
    msp.add_line((0, 0), (5940, 0))
    msp.dxf.extmin = (0, 0, 0)
    msp.dxf.extmax = (5940, 4200, 0)
    return doc


# The host of two external references, BASE (xref_base.dxf beside it)
# inserted at (0, 500) and GONE (gone.dxf, a file no one sent) at
# (4000, 500).
doc = host("R2000")
doc.add_xref_def("xref_base.dxf", "BASE")
doc.add_xref_def("gone.dxf", "GONE")
doc.modelspace().add_blockref("BASE", (0, 500))
doc.modelspace().add_blockref("GONE", (4000, 500))
doc.saveas("ezdxf_r2000_xref_host.dxf")

# References as a partner's program leaves them: the plant drawing
# 設備図.dxf by the partner's own Windows path, inserted in the block ROOM,
# which the plan inserts; OLD (old.dxf) inserted only in the block UNUSED,
# which nothing inserts; and SPARE (spare.dxf) defined and inserted nowhere.
# Only the plant drawing is part of the plan; the file is UTF-8 (R2018).
doc = host("R2018")
doc.add_xref_def("C:\\案件\\設備\\設備図.dxf", "設備")
doc.add_xref_def("old.dxf", "OLD")
doc.add_xref_def("spare.dxf", "SPARE")
room = doc.blocks.new("ROOM")
room.add_line((0, 0), (1000, 0))
room.add_blockref("設備", (0, 0))
doc.blocks.new("UNUSED").add_blockref("OLD", (0, 0))
doc.modelspace().add_blockref("ROOM", (0, 1000))
doc.saveas("ezdxf_r2018_xref_nested.dxf")

# The fuzz target's seed: a reference inserted beside the line, and a layout
# with a viewport at 1/50 (200 of paper for 10000 of the model), as their
# blocks, entities and LAYOUT objects alone; the handles that tie a layout
# to its block kept.
import io
import os

doc = host("R2000")
doc.add_xref_def("xref_base.dxf", "BASE")
doc.modelspace().add_blockref("BASE", (0, 500))
layout = doc.layout("Layout1")
layout.add_line((0, 0), (420, 0))
layout.add_viewport(center=(120, 160), size=(220, 200), view_center_point=(3000, 2000), view_height=10000)
text = io.StringIO()
doc.write(text)
lines = text.getvalue().splitlines()
all_pairs = [(lines[i].strip(), lines[i + 1].strip()) for i in range(0, len(lines) - 1, 2)]
kept, section, entity = [], None, None
for i, (c, v) in enumerate(all_pairs):
    if c == "0":
        entity = v
        if v == "SECTION":
            section = all_pairs[i + 1][1]
    wanted = section in ("BLOCKS", "ENTITIES") or (section == "OBJECTS" and entity in ("SECTION", "LAYOUT", "ENDSEC"))
    if wanted:
        kept.append((c, v))
seeds = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "fuzz", "seeds", "dxf")
with open(os.path.join(seeds, "xrefs_layouts.dxf"), "w", newline="\r\n") as f:
    f.write("".join(f"{c}\n{v}\n" for c, v in kept + [("0", "EOF")]))
