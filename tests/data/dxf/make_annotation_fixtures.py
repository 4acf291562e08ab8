#!/usr/bin/python3
# Makes the annotation fixtures of the reader tests with Debian's
# python3-ezdxf, an independent writer of the format: a leader, a
# multileader with its text, an arc length dimension, and the two kinds
# ezdxf reads but does not make (a table, a large radial dimension), written
# pair by pair as a partner's program writes them, each with the anonymous
# block of its drawn form; and leaders whose styles name their arrows (a
# block of the partner's own, the format's dot, tick and open arrow), a
# spline leader, a hook line, multileaders of spline leaders and of an
# arrow their style names. Beside each file, what ezdxf's own virtual
# entities make of every annotation: lines, arrow solids, arcs, circles,
# bands, curves and texts.
# Run once from this folder; the files are committed, so the tests need no
# ezdxf.
import io
import math

import ezdxf
from ezdxf.math import Vec2


def sheet(version):
    """A drawing on the extents of an A2 sheet at 1/10: it opens at 1/10,
    each point p of the file at p / 10 on the paper."""
    doc = ezdxf.new(version, setup=True, units=4)
    # The writer puts the model space's extents into the header.
    doc.modelspace().dxf.extmin = (0, 0, 0)
    doc.modelspace().dxf.extmax = (5940, 4200, 0)
    doc.layers.add("NOTE", color=2)
    # Japanese texts in the code page of a Japanese office's files.
    doc.encoding = "cp932"
    return doc


def cell_block(doc, name, x0, y0, widths, heights, cells):
    """The anonymous block of a table: its grid as lines, its cells' texts
    as MTEXTs at their cells' top left corners, from the table's corner
    (x0, y0) down and to the right."""
    block = doc.blocks.new(name)
    total_w, total_h = sum(widths), sum(heights)
    y = y0
    for h in [0] + heights:
        y -= h
        block.add_line((x0, y), (x0 + total_w, y))
    x = x0
    for w in [0] + widths:
        x += w
        block.add_line((x, y0), (x, y0 - total_h))
    y = y0
    for row, h in zip(cells, heights):
        x = x0
        for text, w in zip(row, widths):
            block.add_mtext(text, dxfattribs={"insert": (x + 20, y - 20), "char_height": 60,
                                              "attachment_point": 1})
            x += w
        y -= h
    return block


def table_pairs(block_name, x, y):
    # An ACAD_TABLE as a partner's program writes it: the block reference
    # first (its block and insertion point), then the table's own subclass,
    # whose cells repeat groups 1 and 2 that are none of the reference's.
    return [(0, "ACAD_TABLE"), (5, "3FF"), (330, "1F"), (100, "AcDbEntity"), (8, "NOTE"),
            (100, "AcDbBlockReference"), (2, block_name), (10, x), (20, y), (30, 0.0),
            (100, "AcDbTable"), (280, 0), (342, "0"), (343, "0"), (11, 1.0), (21, 0.0), (31, 0.0),
            (90, 22), (91, 2), (92, 2), (93, 0), (94, 0), (95, 0), (96, 0),
            (141, 150.0), (141, 150.0), (142, 600.0), (142, 900.0),
            (171, 1), (172, 0), (173, 0), (174, 0), (175, 1), (176, 1), (91, 0), (178, 0),
            (145, 0.0), (92, 0), (301, "CELL_VALUE"), (93, 6), (90, 4), (1, "柱 C1"), (2, ""), (94, 0),
            (300, ""), (302, "柱 C1"), (304, "ACVALUE_END")]


def radial_pairs(block_name, cx, cy, px, py):
    # A LARGE_RADIAL_DIMENSION (a jogged radius), its drawn form in its
    # block at the origin as a dimension's is.
    return [(0, "LARGE_RADIAL_DIMENSION"), (5, "3FE"), (330, "1F"), (100, "AcDbEntity"), (8, "NOTE"),
            (100, "AcDbDimension"), (2, block_name), (10, cx), (20, cy), (30, 0.0),
            (11, px), (21, py), (31, 0.0), (70, 9), (1, "R2500"), (71, 5), (3, "EZDXF"),
            (100, "AcDbRadialDimensionLarge"), (13, px), (23, py), (33, 0.0),
            (14, cx + 800), (24, cy + 800), (34, 0.0), (15, cx + 900), (25, cy + 600), (35, 0.0),
            (40, 0.7853981633974483)]


def with_pairs(doc, pairs):
    """The file of the drawing with these entities' pairs added at the end
    of its entities."""
    out = io.StringIO()
    doc.write(out)
    text = out.getvalue()
    body = "".join(f"{code:>3}\n{value}\n" for code, value in pairs)
    at = text.rindex("  0\nENDSEC\n", 0, text.index("  2\nOBJECTS\n"))
    return text[:at] + body + text[at:]


def figures(entity, out):
    """ezdxf's own drawn form of an annotation, taken apart down to lines,
    solids, arcs and texts."""
    kind = entity.dxftype()
    if kind == "LINE":
        s, e = entity.dxf.start, entity.dxf.end
        out.append(f"LINE {s.x:.6f} {s.y:.6f} {e.x:.6f} {e.y:.6f}")
    elif kind == "SOLID":
        p = [entity.dxf.get(f"vtx{i}") for i in range(4)]
        if p[3].isclose(p[2]):
            out.append("SOLID " + " ".join(f"{v.x:.6f} {v.y:.6f}" for v in p[:3]))
        else:
            # A quadrilateral's corners run first, second, fourth, third
            # round it.
            out.append("QUAD " + " ".join(f"{v.x:.6f} {v.y:.6f}" for v in (p[0], p[1], p[3], p[2])))
    elif kind == "ARC":
        d = entity.dxf
        out.append(f"ARC {d.center.x:.6f} {d.center.y:.6f} {d.radius:.6f} {d.start_angle:.6f} {d.end_angle:.6f}")
    elif kind == "CIRCLE":
        d = entity.dxf
        out.append(f"CIRCLE {d.center.x:.6f} {d.center.y:.6f} {d.radius:.6f}")
    elif kind == "LWPOLYLINE":
        polyline(entity, out)
    elif kind == "SPLINE":
        # The curve as a polyline within a thousandth of a unit of it, far
        # finer than the reader's tolerance.
        points = list(entity.construction_tool().flattening(0.001, segments=16))
        out.append("CURVE " + " ".join(f"{p.x:.6f} {p.y:.6f}" for p in points))
    elif kind in ("MTEXT", "TEXT"):
        d = entity.dxf
        # An MTEXT's attachment point (1 top left ... 9 bottom right); a
        # TEXT's at its base line's left end, 7.
        text = entity.plain_text() if kind == "MTEXT" else entity.dxf.text
        height, attachment = (d.char_height, d.attachment_point) if kind == "MTEXT" else (d.height, 7)
        out.append(f"TEXT {d.insert.x:.6f} {d.insert.y:.6f} {height:.6f} {attachment} {text}")
    elif kind in ("INSERT", "DIMENSION", "ARC_DIMENSION", "LEADER", "MULTILEADER", "ACAD_TABLE",
                  "LARGE_RADIAL_DIMENSION"):
        for part in entity.__virtual_entities__():
            figures(part, out)
    elif kind == "POINT":
        pass
    else:
        raise ValueError(kind)


def polyline(entity, out):
    """An arrow block's light-weight polyline: its segments as lines where it
    has no width; a band of one constant width along a straight segment as
    the four corners of its quadrilateral; a ring of two half circles, as
    the format's dot is, as the disc it fills."""
    width = entity.dxf.const_width
    points = [(Vec2(x, y), b) for x, y, _s, _e, b in entity.get_points("xyseb")]
    if width == 0 and all(b == 0 for _p, b in points):
        ends = points + points[:1] if entity.closed else points
        for (a, _b), (c, _d) in zip(ends, ends[1:]):
            out.append(f"LINE {a.x:.6f} {a.y:.6f} {c.x:.6f} {c.y:.6f}")
    elif len(points) == 2 and all(b == 0 for _p, b in points) and not entity.closed:
        (a, _b), (c, _d) = points
        n = (c - a).orthogonal().normalize(width / 2)
        out.append("QUAD " + " ".join(f"{p.x:.6f} {p.y:.6f}" for p in (a + n, a - n, c - n, c + n)))
    elif len(points) == 2 and all(b == 1 for _p, b in points) and entity.closed:
        (a, _b), (c, _d) = points
        centre = a.lerp(c)
        out.append(f"DISC {centre.x:.6f} {centre.y:.6f} {a.distance(c) / 2 + width / 2:.6f}")
    else:
        raise ValueError("polyline")


def expected(path):
    doc = ezdxf.readfile(path)
    lines = ["# kind and points of what ezdxf's virtual entities make of each annotation"]
    for entity in doc.modelspace():
        lines.append(f"# {entity.dxftype()}")
        figures(entity, lines)
    with open(path[:-4] + ".txt", "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def annotations(doc, with_arc_dimension):
    msp = doc.modelspace()
    note = {"layer": "NOTE"}
    # A leader from its arrow at (500, 3000) up to (900, 3400) and along to
    # (1400, 3400): the style's closed filled arrow, 2.5 x 20 long.
    style = doc.dimstyles.get("EZDXF").dxf
    style.dimasz, style.dimscale = 2.5, 20
    msp.add_leader([(500, 3000), (900, 3400), (1400, 3400)], dimstyle="EZDXF", dxfattribs=note)
    # A note to the fabricator: its leader from (2000, 2500) to the text
    # left of (2600, 3000), the text 60 high.
    ml = msp.add_multileader_mtext("Standard")
    ml.set_content("耐火被覆 t=25", char_height=60, alignment=ezdxf.render.mleader.TextAlignment.left)
    ml.set_arrow_properties(size=50)
    ml.add_leader_line(ezdxf.render.mleader.ConnectionSide.left, [Vec2(2000, 2500)])
    ml.build(insert=Vec2(2600, 3000))
    ml.multileader.dxf.layer = "NOTE"
    if with_arc_dimension:
        # The length of a quarter arc of radius 2000 about (3000, 500):
        # 1000 pi, shown to two places after a decimal comma.
        msp.add_arc(center=(3000, 500), radius=2000, start_angle=0, end_angle=90, dxfattribs=note)
        dim = msp.add_arc_dim_cra(center=(3000, 500), radius=2000, start_angle=0, end_angle=90, distance=300,
                                  override={"dimtxt": 60, "dimasz": 50, "dimdsep": ord(","), "dimdec": 2,
                                            "dimexo": 0, "dimexe": 50, "dimlfac": 1},
                                  dxfattribs=note)
        dim.render()


def leader_arrows(doc, u):
    """Leaders whose dimension styles name their arrows, a spline leader, a
    leader with a hook line, and two multileaders, in a drawing 380 u wide
    and 280 u high: arrows 2.5 x DIMSCALE 4 u long."""
    msp = doc.modelspace()
    # The partner's own arrow: a circle of radius 0.5 about its tip and a
    # line across it, drawn at the arrow's size.
    arrow = doc.blocks.new("MYARROW")
    arrow.add_circle((0, 0), 0.5)
    arrow.add_line((0, -0.5), (0, 0.5))

    def style(arrow_name):
        name = "LEADER_" + (arrow_name or "CLOSEDFILLED")
        dim = doc.dimstyles.new(name)
        dim.dxf.dimasz, dim.dxf.dimscale, dim.dxf.dimgap, dim.dxf.dimtad = 2.5, 4 * u, 0.625, 1
        if arrow_name:
            dim.set_arrows(ldrblk=arrow_name)
        return name

    # A row of leaders from their tips up and along, one for each arrow;
    # the last the closed filled arrow of a style that names none.
    for i, name in enumerate(["MYARROW", "DOT", "ARCHTICK", "OPEN", ""]):
        x = 10 + 75 * i
        msp.add_leader([(x * u, 200 * u), ((x + 25) * u, 235 * u), ((x + 60) * u, 235 * u)],
                       dimstyle=style(name))
    # A spline leader through (0, 0), (40, 60), (80, 72) and (120, 72) u.
    spline = msp.add_leader([(0, 0), (40 * u, 60 * u), (80 * u, 72 * u), (120 * u, 72 * u)],
                            dimstyle="LEADER_MYARROW")
    spline.dxf.path_type = 1
    # A leader of a text 40 u wide, its hook line beneath the text along
    # the horizontal direction: the gap 0.625 x 4 u and the text's width.
    hook = msp.add_leader([(20 * u, 110 * u), (50 * u, 150 * u)], dimstyle="LEADER_CLOSEDFILLED")
    hook.dxf.annotation_type = 0
    hook.dxf.has_hookline = 1
    hook.dxf.hookline_direction = 0
    hook.dxf.text_width = 40 * u
    # A note whose multileader style names the partner's arrow, 10 u long.
    named = doc.mleader_styles.new("MYARROW_NOTE")
    named.dxf.arrow_head_handle = ezdxf.ARROWS.arrow_handle(doc.blocks, "MYARROW")
    note = msp.add_multileader_mtext("MYARROW_NOTE")
    note.set_content("梁 B1", char_height=6 * u, alignment=ezdxf.render.mleader.TextAlignment.left)
    note.context.arrow_head_size = 10 * u
    note.add_leader_line(ezdxf.render.mleader.ConnectionSide.left, [Vec2(130 * u, 100 * u)])
    note.build(insert=Vec2(160 * u, 150 * u))
    # A note of two spline leaders and closed filled arrows.
    curved = msp.add_multileader_mtext("Standard")
    curved.set_content("柱 C2", char_height=6 * u, alignment=ezdxf.render.mleader.TextAlignment.left)
    curved.set_leader_properties(leader_type=ezdxf.render.mleader.LeaderType.splines)
    curved.set_arrow_properties(size=10 * u)
    curved.add_leader_line(ezdxf.render.mleader.ConnectionSide.left,
                           [Vec2(220 * u, 10 * u), Vec2(260 * u, 40 * u)])
    curved.add_leader_line(ezdxf.render.mleader.ConnectionSide.left,
                           [Vec2(230 * u, 160 * u), Vec2(270 * u, 120 * u)])
    curved.build(insert=Vec2(310 * u, 90 * u))


def write(version, name, with_arc_dimension):
    doc = sheet(version)
    annotations(doc, with_arc_dimension)
    table = cell_block(doc, "*T1", 0, 0, [600, 900], [150, 150],
                       [["柱 C1", "□-300×300×12"], ["柱 C2", "H-300×300×10×15"]])
    # The jogged radius of an arc of radius 2500 about (1000, 500): its
    # line from the jog to the arc and its text, in its block.
    radial = doc.blocks.new("*D90")
    radial.add_line((1800, 1300), (1900, 1100))
    radial.add_line((1900, 1100), (2767.8, 2267.8))
    radial.add_mtext("R2500", dxfattribs={"insert": (1850, 1250), "char_height": 60})
    pairs = table_pairs(table.name, 300, 1500) + radial_pairs(radial.name, 1000, 500, 2767.8, 2267.8)
    path = name + ".dxf"
    with open(path, "w", encoding=doc.output_encoding, newline="\r\n") as f:
        f.write(with_pairs(doc, pairs))
    expected(path)


def write_leader_arrows(name):
    # At 25 units a unit of the layout, on the extents of an A2 sheet at
    # 1/25: each point p of the file at p / 25 on the paper, the arrows
    # 2.5 x 100 long, the spline leader through (0, 0), (1000, 1500),
    # (2000, 1800) and (3000, 1800).
    doc = sheet("R2018")
    doc.modelspace().dxf.extmax = (14850, 10500, 0)
    leader_arrows(doc, 25)
    path = name + ".dxf"
    doc.saveas(path)
    expected(path)


# The format's standard arrows, each named by a leader's style, their
# names as their blocks are named.
STANDARD_ARROWS = ["CLOSEDBLANK", "CLOSED", "DOT", "DOTSMALL", "DOTBLANK", "ORIGIN", "ORIGIN2", "OPEN",
                   "OPEN90", "OPEN30", "SMALL", "NONE", "OBLIQUE", "BOXFILLED", "BOXBLANK", "DATUMFILLED",
                   "DATUMBLANK", "INTEGRAL", "ARCHTICK"]


def without_blocks(text, prefix):
    """The file's text less the definitions of the blocks whose names start
    with `prefix`, their records left in the tables."""
    lines = text.split("\n")
    pairs = [(lines[i], lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    kept, i = [], 0
    while i < len(pairs):
        code, value = pairs[i]
        if code.strip() == "0" and value == "BLOCK":
            j = i + 1
            while pairs[j][0].strip() != "0" and pairs[j][0].strip() != "2":
                j += 1
            if pairs[j][0].strip() == "2" and pairs[j][1].startswith(prefix):
                # On past the block's ENDBLK and its own pairs.
                while not (pairs[j][0].strip() == "0" and pairs[j][1] == "ENDBLK"):
                    j += 1
                j += 1
                while pairs[j][0].strip() != "0":
                    j += 1
                i = j
                continue
        kept.append((code, value))
        i += 1
    return "".join(f"{code}\n{value}\n" for code, value in kept)


def write_standard_arrows(name):
    # A grid of leaders on the sheet of the leaders' arrows, each of a style
    # naming one of the standard arrows, 2.5 x 100 long. What ezdxf makes of
    # them is taken from its own blocks of the arrows; the file is then
    # written without those blocks, as a writer that names the standard
    # arrows without defining them leaves it.
    doc = sheet("R2018")
    doc.modelspace().dxf.extmax = (14850, 10500, 0)
    msp = doc.modelspace()
    for i, arrow in enumerate(STANDARD_ARROWS):
        dim = doc.dimstyles.new("ARROW_" + arrow)
        dim.dxf.dimasz, dim.dxf.dimscale = 2.5, 100
        dim.set_arrows(ldrblk=arrow)
        x, y = 25 * (10 + 75 * (i % 5)), 25 * (20 + 65 * (i // 5))
        msp.add_leader([(x, y), (x + 625, y + 875), (x + 1500, y + 875)], dimstyle="ARROW_" + arrow)
    path = name + ".dxf"
    doc.saveas(path)
    expected(path)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(without_blocks(text, "_"))


if __name__ == "__main__":
    write("R2018", "ezdxf_r2018_annotations", True)
    write("R2000", "ezdxf_r2000_annotations", False)
    write_leader_arrows("ezdxf_r2018_leader_arrows")
    write_standard_arrows("ezdxf_r2018_standard_arrows")
