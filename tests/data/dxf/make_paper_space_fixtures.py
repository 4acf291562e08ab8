#!/usr/bin/python3
# Makes the DXF fixtures of the paper-space tests with Debian's
# python3-ezdxf, an independent writer of the format. Run once from this
# folder; the files are committed, so the tests do not need ezdxf to read
# them.
#
# A layout "Layout1" (the active one) holds a title sheet: a frame of
# 420 x 297 (a closed polyline in R12, four lines in R2000), a title 5 high at (310, 15), a title box
# (block "TB", a closed polyline of 110 x 30) inserted at (305, 5), and a
# viewport onto the model. The block "TB" is inserted nowhere else.
import ezdxf


def sheet(doc):
    box = doc.blocks.new("TB")
    box.add_polyline2d([(0, 0), (110, 0), (110, 30), (0, 30)], close=True)
    layout = doc.layout("Layout1")
    frame = [(0, 0), (420, 0), (420, 297), (0, 297)]
    if doc.dxfversion == "AC1009":
        layout.add_polyline2d(frame, close=True)
    else:
        for i in range(4):
            layout.add_line(frame[i], frame[(i + 1) % 4])
    layout.add_text("PLAN 1:100", dxfattribs={"height": 5, "insert": (310, 15)})
    layout.add_blockref("TB", (305, 5))
    layout.add_viewport(center=(210, 160), size=(400, 240), view_center_point=(5000, 3500), view_height=7000)


# The plan of the model space: a rectangle of 10000 x 7000 and a diagonal.
def plan(doc):
    msp = doc.modelspace()
    corners = [(0, 0), (10000, 0), (10000, 7000), (0, 7000)]
    for i in range(4):
        msp.add_line(corners[i], corners[(i + 1) % 4])
    msp.add_line((0, 0), (10000, 7000))


# The pairs of a file, as (code, value) lines.
def pairs(doc):
    import io
    text = io.StringIO()
    doc.write(text)
    lines = text.getvalue().splitlines()
    return [(lines[i], lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def write(name, kept):
    with open(name, "w", newline="\r\n") as f:
        f.write("".join(f"{c}\n{v}\n" for c, v in kept))


# The entities of the ENTITIES section, each as its list of pairs, and the
# pairs before and after them.
def entities(kept):
    start = kept.index(("  2", "ENTITIES")) + 1
    end = start
    while kept[end] != ("  0", "ENDSEC"):
        end += 1
    found = []
    for c, v in kept[start:end]:
        if c.strip() == "0":
            found.append([])
        found[-1].append((c, v))
    return kept[:start], found, kept[end:]


def in_paper_space(entity):
    return any(c.strip() == "67" and v.strip() == "1" for c, v in entity)


# A plan with its title sheet: in R12 as ezdxf writes it, in R2000 with a
# second layout (one line, in its block) and the paper-space entities moved
# ahead of the model's, as a writer may order them, the title last, right
# before the first line of the model.
for version in ("R12", "R2000"):
    doc = ezdxf.new(version, units=4)
    sheet(doc)
    plan(doc)
    if version == "R2000":
        doc.layouts.new("Layout2").add_line((10, 10), (100, 10))
        head, found, tail = entities(pairs(doc))
        paper = sorted((e for e in found if in_paper_space(e)), key=lambda e: e[0][1] == "TEXT")
        found = paper + [e for e in found if not in_paper_space(e)]
        write("ezdxf_r2000_paper_plan.dxf", head + [p for e in found for p in e] + tail)
    else:
        doc.saveas("ezdxf_r12_paper_plan.dxf")

# The title sheet alone, its model space empty.
doc = ezdxf.new("R12", units=4)
sheet(doc)
doc.saveas("ezdxf_r12_paper_sheet.dxf")
doc = ezdxf.new("R2000", units=4)
sheet(doc)
doc.layouts.new("Layout2").add_line((10, 10), (100, 10))
doc.saveas("ezdxf_r2000_paper_sheet.dxf")

# The same sheet as a writer leaves it that keeps the active layout's
# entities in its block, named in capitals, not in the ENTITIES section.
kept = pairs(doc)
head, found, tail = entities(kept)
paper = [p for e in found if in_paper_space(e) for p in e]
head = head + [p for e in found if not in_paper_space(e) for p in e]
head = [("  2", "*PAPER_SPACE") if p[0].strip() == "2" and p[1] == "*Paper_Space" else p for p in head]
blocks = head.index(("  2", "BLOCKS"))
at = next(i for i in range(blocks, len(head)) if head[i] == ("  2", "*PAPER_SPACE"))
while head[at][0].strip() != "0":
    at += 1
write("ezdxf_r2000_paper_block.dxf", head[:at] + paper + head[at:] + tail)

# A plan whose layout holds curves and a fill besides its frame: an
# ellipse, a spline and a hatch of the sheet stay out of the plan as its
# lines do.
doc = ezdxf.new("R2000", units=4)
plan(doc)
layout = doc.layout("Layout1")
layout.add_line((0, 0), (420, 0))
layout.add_ellipse((210, 150), major_axis=(100, 0), ratio=0.5)
layout.add_spline([(20, 20), (60, 80), (120, 40), (200, 90)])
layout.add_hatch(color=3).paths.add_polyline_path([(300, 200), (400, 200), (400, 280)], is_closed=True)
doc.saveas("ezdxf_r2000_paper_curves.dxf")

# The fuzz target's seed: the sheet's blocks and entities without handles,
# the layouts' blocks kept.
import os

DROPPED = {"5", "330", "100", "102", "360", "1001", "1000", "1002", "1070", "1010", "1020", "1030", "1040", "1071"}
doc = ezdxf.new("R2000", units=4)
sheet(doc)
kept, section = [], None
all_pairs = pairs(doc)
for i, (c, v) in enumerate(all_pairs):
    if c.strip() == "0" and v == "SECTION":
        section = all_pairs[i + 1][1]
    if section in ("BLOCKS", "ENTITIES") and c.strip() not in DROPPED:
        kept.append((c.strip(), v.strip()))
seeds = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "fuzz", "seeds", "dxf")
write(os.path.join(seeds, "paper_space.dxf"), kept + [("0", "EOF")])
