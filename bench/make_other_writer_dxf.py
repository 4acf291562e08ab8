# Drawings of 10^6 figures written by another DXF writer (Debian's
# python3-ezdxf), for the DXF open's rows of dxf_file_bench:
#   /usr/bin/python3 bench/make_other_writer_dxf.py R12 lines out.dxf
#   /usr/bin/python3 bench/make_other_writer_dxf.py R2018 mixed out.dxf
# "lines" is lines only; "mixed" is 70 % lines, 10 % circles, 10 % arcs, 5 %
# points and 5 % texts. Twelve layers in the table, every fifth figure with a
# colour of its own; coordinates as the writer prints a random double.
import random
import sys

import ezdxf


def make(version, mixed, path, n):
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
        if k < 0.7:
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
    make(sys.argv[1], sys.argv[2] == "mixed", sys.argv[3], int(sys.argv[4]) if len(sys.argv) > 4 else 1000000)
