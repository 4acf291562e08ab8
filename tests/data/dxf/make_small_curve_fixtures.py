#!/usr/bin/python3
# Makes the DXF fixture of a partner's curves that are small on the paper,
# with Debian's python3-ezdxf, an independent writer of the format. Run once
# from this folder; the file is committed, so the tests do not need ezdxf to
# read it.
#
# A plan in millimetres on the extents of an A2 sheet at 1/50 (29 700 x
# 21 000): it opens on A2 at 1/50, so 50 units of the file are 1 mm of
# paper. On the layer CURVES (colour 1, red), across the middle of the
# sheet:
# - a spline of degree 3 whose control points zigzag 800 up and down every
#   500 from x 5000 to 11 000: a wave 120 mm long on the paper, its crests
#   up to 7 mm above and 5.3 mm below the middle, bent tightly there, so the
#   lines it is drawn with are mostly well under a millimetre of paper;
# - an ellipse about (14 000, 10 500), its major axis (400, 0) and ratio
#   0.5: half axes of 8 and 4 mm on the paper;
# - an elliptic arc about (18 000, 10 500), its major axis (0, 500) and
#   ratio 0.4, from the parameter 0.5 to 4.5: half axes of 10 and 4 mm on
#   the paper.
# The reader draws the spline as 294 lines (its pieces 0.59 mm of paper
# long on average, the curve 172 mm long: printed below); a DXF save writes
# those as plain lines and the ellipse and the arc as 31 lines each, at most
# 1.62 and 1.29 mm long (printed below, worked from the points at even
# parameters that the save divides them at). In the tests' window the sheet
# opens at zoom 0.355, where a lone line of up to 0.8 / 0.355 = 2.25 mm of
# paper is left out of the redraw: every one of these.
import math

import ezdxf

SCALE = 50

doc = ezdxf.new("R2000", units=4)
doc.layers.add("CURVES", color=1)
msp = doc.modelspace()
attribs = {"layer": "CURVES"}

# The wave starts and ends on the middle line, its control points between
# 800 above and below it in turn.
zigzag = [(5000 + 500 * i, 10500 + (0 if i in (0, 12) else 800 if i % 2 else -800)) for i in range(13)]
msp.add_open_spline(zigzag, degree=3, dxfattribs=attribs)
msp.add_ellipse((14000, 10500), (400, 0, 0), 0.5, 0, math.tau, dxfattribs=attribs)
msp.add_ellipse((18000, 10500), (0, 500, 0), 0.4, 0.5, 4.5, dxfattribs=attribs)

msp.dxf.extmin = (0, 0, 0)
msp.dxf.extmax = (594 * SCALE, 420 * SCALE, 0)
doc.saveas("ezdxf_r2000_small_curves.dxf")


def longest_piece(a, b, start, end):
    """The longest of the 31 chords between 32 points at even parameters
    from start to end of the ellipse of half axes a and b, in mm of paper."""
    points = [(a * math.cos(start + (end - start) * i / 31), b * math.sin(start + (end - start) * i / 31))
              for i in range(32)]
    return max(math.dist(points[i - 1], points[i]) for i in range(1, 32)) / SCALE


print("ellipse pieces up to %.3f mm" % longest_piece(400, 200, 0, math.tau))
print("elliptic arc pieces up to %.3f mm" % longest_piece(500, 200, 0.5, 4.5))
spline = msp.query("SPLINE")[0].construction_tool()
print("spline %.1f mm long on the paper" % (
    sum(math.dist(p, q) for p, q in zip(list(spline.points(spline.params(2000)))[:-1],
                                       list(spline.points(spline.params(2000)))[1:])) / SCALE))
