# Drawings of 10^6 figures written by another DXF writer (Debian's
# python3-ezdxf), for the DXF open's rows of dxf_file_bench:
#   /usr/bin/python3 bench/make_other_writer_dxf.py R12 lines out.dxf
#   /usr/bin/python3 bench/make_other_writer_dxf.py R2018 mixed out.dxf
#   /usr/bin/python3 bench/make_other_writer_dxf.py R2018 partner out.dxf
#   /usr/bin/python3 bench/make_other_writer_dxf.py R2018 curves out.dxf
# "lines" is lines only; "mixed" is 70 % lines, 10 % circles, 10 % arcs, 5 %
# points and 5 % texts; "partner" is the mixed figures with a few curves
# and fills among them, as a partner's plan holds them: 64 % lines, 10 %
# circles, 10 % arcs, 5 % points, 5 % texts, 2 % ellipses and elliptic
# arcs, 1 % splines, 2 % solid and 1 % pattern hatches; "curves" is 60 % lines, 10 % circles, 10 % arcs, 4 %
# points, 4 % texts, 5 % ellipses and elliptic arcs, 4 % splines (of control
# points, and of fit points alone), 2 % solid hatches and 1 % pattern
# hatches (ANSI31 at a scale and an angle), each hatch a rectangle with a
# circle as its island. Twelve layers in the table, every fifth figure with
# a colour of its own; coordinates as the writer prints a random double. The
# figures are the same at every run (a seeded generator).
import math
import random
import sys

import ezdxf


# Each kind of figure and the bound below which one random number in [0, 1)
# draws it (or a kind before it).
BOUNDS = {
    "lines": (("line", 1.0),),
    "mixed": (("line", 0.7), ("circle", 0.8), ("arc", 0.9), ("point", 0.95), ("text", 1.0)),
    "partner": (("line", 0.64), ("circle", 0.74), ("arc", 0.84), ("point", 0.89), ("text", 0.94),
                ("ellipse", 0.96), ("spline", 0.97), ("solid", 0.99), ("pattern", 1.0)),
    "curves": (("line", 0.6), ("circle", 0.7), ("arc", 0.8), ("point", 0.84), ("text", 0.88),
               ("ellipse", 0.93), ("spline", 0.97), ("solid", 0.99), ("pattern", 1.0)),
}


def kind_of(bounds, k):
    return next((kind for kind, bound in bounds if k < bound), bounds[-1][0])


def hatch(msp, x, y, size, attribs):
    h = msp.add_hatch(dxfattribs=attribs)
    h.paths.add_polyline_path([(x, y), (x + size, y), (x + size, y + size), (x, y + size)], flags=1)
    edges = h.paths.add_edge_path(flags=16)
    edges.add_arc((x + size / 2, y + size / 2), size / 4, 0, 360)
    return h


def make(version, kinds, path, n):
    rnd = random.Random(82)
    doc = ezdxf.new(version, units=4)
    names = []
    for i in range(12):
        name = f"WALL-{i}"
        doc.layers.add(name, color=i % 7 + 1, linetype="DASHED" if i % 3 == 0 else "CONTINUOUS")
        names.append(name)
    msp = doc.modelspace()
    for i in range(n):
        x = rnd.uniform(0, 59400)
        y = rnd.uniform(0, 42000)
        attribs = {"layer": names[i % 12]}
        if i % 5 == 0:
            attribs["color"] = i % 9 + 1
        kind = kind_of(BOUNDS[kinds], rnd.random() if kinds != "lines" else 0)
        if kind == "line":
            msp.add_line((x, y), (x + rnd.uniform(-300, 300), y + rnd.uniform(-300, 300)), dxfattribs=attribs)
        elif kind == "circle":
            msp.add_circle((x, y), rnd.uniform(1, 200), dxfattribs=attribs)
        elif kind == "arc":
            msp.add_arc((x, y), rnd.uniform(1, 200), rnd.uniform(0, 360), rnd.uniform(0, 360), dxfattribs=attribs)
        elif kind == "point":
            msp.add_point((x, y), dxfattribs=attribs)
        elif kind == "text":
            attribs["height"] = 250
            msp.add_text(f"X{i}", dxfattribs=attribs).set_pos((x, y))
        elif kind == "ellipse":
            a = rnd.uniform(0, 2 * math.pi)
            r = rnd.uniform(10, 300)
            whole = rnd.random() < 0.5
            msp.add_ellipse((x, y), major_axis=(r * math.cos(a), r * math.sin(a)), ratio=rnd.uniform(0.1, 1),
                            start_param=0 if whole else rnd.uniform(0, 2 * math.pi),
                            end_param=2 * math.pi if whole else rnd.uniform(0, 2 * math.pi), dxfattribs=attribs)
        elif kind == "spline":
            points = [(x + rnd.uniform(-300, 300), y + rnd.uniform(-300, 300)) for _ in range(rnd.randint(4, 8))]
            if rnd.random() < 0.5:
                msp.add_open_spline(points, degree=3, dxfattribs=attribs)
            else:
                msp.add_spline(fit_points=points, dxfattribs=attribs)
        elif kind == "solid":
            hatch(msp, x, y, rnd.uniform(50, 300), attribs).set_solid_fill(color=attribs.get("color", 256), style=0)
        else:
            h = hatch(msp, x, y, rnd.uniform(100, 400), attribs)
            h.set_pattern_fill("ANSI31", color=attribs.get("color", 256), scale=rnd.uniform(10, 20),
                               angle=rnd.uniform(0, 90), style=0)
    doc.header["$EXTMIN"] = (0, 0, 0)
    doc.header["$EXTMAX"] = (59700, 42300, 0)
    doc.saveas(path)


if __name__ == "__main__":
    make(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]) if len(sys.argv) > 4 else 1000000)
