# Drawings of 10^6 figures written by another DXF writer (Debian's
# python3-ezdxf), for the DXF open's rows of dxf_file_bench:
#   /usr/bin/python3 bench/make_other_writer_dxf.py R12 lines out.dxf
#   /usr/bin/python3 bench/make_other_writer_dxf.py R2018 mixed out.dxf
# "lines" is lines only; "mixed" is 70 % lines, 10 % circles, 10 % arcs, 5 %
# points and 5 % texts; "curves" is "mixed" with one figure in a hundred an
# ellipse or elliptic arc and another a cubic spline of five control points
# as far apart as a line's ends. Twelve layers in the table, every fifth figure with a
# colour of its own; coordinates as the writer prints a random double.
import math
import random
import sys

import ezdxf


def make(version, mixed, path, n, curves=False):
    rnd = random.Random(82)
    doc = ezdxf.new(version)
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
        k = rnd.random() if mixed else 0
        if curves and i % 100 == 3:
            a = rnd.uniform(0, math.tau)
            r = rnd.uniform(1, 200)
            whole = rnd.random() < 0.5
            msp.add_ellipse((x, y), (r * math.cos(a), r * math.sin(a), 0), rnd.uniform(0.1, 1),
                            0 if whole else rnd.uniform(0, math.tau), math.tau if whole else rnd.uniform(0, math.tau),
                            dxfattribs=attribs)
        elif curves and i % 100 == 53:
            msp.add_open_spline([(x + rnd.uniform(-300, 300), y + rnd.uniform(-300, 300)) for _ in range(5)],
                                dxfattribs=attribs)
        elif k < 0.7:
            msp.add_line((x, y), (x + rnd.uniform(-300, 300), y + rnd.uniform(-300, 300)), dxfattribs=attribs)
        elif k < 0.8:
            msp.add_circle((x, y), rnd.uniform(1, 200), dxfattribs=attribs)
        elif k < 0.9:
            msp.add_arc((x, y), rnd.uniform(1, 200), rnd.uniform(0, 360), rnd.uniform(0, 360), dxfattribs=attribs)
        elif k < 0.95:
            msp.add_point((x, y), dxfattribs=attribs)
        else:
            attribs["height"] = 250
            msp.add_text(f"X{i}", dxfattribs=attribs).set_pos((x, y))
    doc.header["$EXTMIN"] = (0, 0, 0)
    doc.header["$EXTMAX"] = (59700, 42300, 0)
    doc.saveas(path)


if __name__ == "__main__":
    make(sys.argv[1], sys.argv[2] in ("mixed", "curves"), sys.argv[3], int(sys.argv[4]) if len(sys.argv) > 4 else 1000000,
         sys.argv[2] == "curves")
