#!/usr/bin/python3
# The ink of this program's reading of the curve fixtures beside ezdxf's own
# drawing of the same files (its drawing add-on, with matplotlib): the same
# window (the A2 paper the fixture opens on) and pixel size, 2 pixels a
# millimetre of paper, lines one pixel wide on both sides. Of ezdxf's ink at
# least 95 % must lie within 2 pixels of ours, and none of ours further than
# 2 pixels from ezdxf's. Our figures are written by the reader's test:
#
#   mkdir -p /tmp/ink
#   RYCAD_CURVE_INK=/tmp/ink QT_QPA_PLATFORM=offscreen build-test/tests/test_exchange \
#       --gtest_filter='DxfCurves.FiguresForTheInkComparison'
#   /usr/bin/python3 tests/data/dxf/compare_curve_ink.py /tmp/ink
#
# ezdxf's drawing add-on draws a spline as the path its Bezier pieces make,
# taking the curve to start and end at its first and last control points:
# for a spline whose knots do not repeat at its ends (the closed one of the
# fixture) that is not the curve its control points and knots give, nor the
# one ezdxf's own evaluation gives (its construction tool). So each SPLINE
# is drawn here as a polyline of ezdxf's own flattening of its curve, by the
# same add-on. The periodic spline of the splines fixture that has one knot
# more than its control points, which ezdxf does not evaluate, is evaluated
# in its other form, the first three control points repeated: the same
# curve.
import os
import sys

import ezdxf
import ezdxf.math
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = {"ezdxf_r2000_ellipses": 1, "ezdxf_r2000_splines": 1, "ezdxf_r2000_splines_tenfold_unset": 10}
PIXELS_PER_MM = 2
REACH = 2


def canvas(k):
    dpi = 100
    fig = plt.figure(figsize=(594 * PIXELS_PER_MM / dpi, 420 * PIXELS_PER_MM / dpi), dpi=dpi)
    ax = fig.add_axes([0, 0, 1, 1])
    return fig, ax, dpi


def ink(fig, ax, k):
    ax.set_xlim(0, 594 * k)
    ax.set_ylim(0, 420 * k)
    ax.set_xticks([])
    ax.set_yticks([])
    for spine in ax.spines.values():
        spine.set_visible(False)
    for a in ax.get_lines() + list(ax.collections) + list(ax.patches):
        a.set_antialiased(False)
    fig.canvas.draw()
    rgb = np.asarray(fig.canvas.buffer_rgba())[:, :, :3].astype(int)
    plt.close(fig)
    # Ink is what stands out from the background, the colour of most pixels.
    colours, counts = np.unique(rgb.reshape(-1, 3), axis=0, return_counts=True)
    background = colours[counts.argmax()]
    return np.abs(rgb - background).sum(axis=2) > 3 * 40


def near(mask, reach):
    out = mask.copy()
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            if dx * dx + dy * dy <= reach * reach:
                out |= np.roll(np.roll(mask, dy, axis=0), dx, axis=1)
    return out


def ezdxf_ink(name, k):
    doc = ezdxf.readfile(os.path.join(HERE, name + ".dxf"))
    msp = doc.modelspace()
    for e in list(msp.query("SPLINE")):
        if len(e.knots) == len(e.control_points) + 1:
            tool = ezdxf.math.closed_uniform_bspline(e.control_points, order=e.dxf.degree + 1)
        else:
            tool = e.construction_tool()
        msp.add_lwpolyline([(p.x, p.y) for p in tool.flattening(0.001 * k)])
        msp.delete_entity(e)
    fig, ax, dpi = canvas(k)
    ctx = RenderContext(doc)
    Frontend(ctx, MatplotlibBackend(ax, adjust_figure=False)).draw_layout(msp, finalize=False)
    for line in ax.get_lines() + list(ax.collections) + list(ax.patches):
        line.set_linewidth(72 / dpi)
    return ink(fig, ax, k)


def our_ink(folder, name, k):
    fig, ax, dpi = canvas(k)
    with open(os.path.join(folder, name + ".lines")) as f:
        for row in f:
            v = [float(t) for t in row.split()]
            ax.plot(v[0::2], v[1::2], color="black", linewidth=72 / dpi, solid_capstyle="butt")
    return ink(fig, ax, k)


def judge(name, theirs, ours):
    """Whether ezdxf's ink and ours agree, as told on a line of the output."""
    covered = (theirs & near(ours, REACH)).sum() / max(theirs.sum(), 1)
    stray = (ours & ~near(theirs, REACH)).sum()
    ok = covered >= 0.95 and stray == 0
    print("%s: %d ezdxf pixels, %.1f %% within %d pixels of ours; %d of ours beyond %d pixels of ezdxf's: %s"
          % (name, theirs.sum(), 100 * covered, REACH, stray, REACH, "ok" if ok else "FAILED"))
    return ok


def main(folder):
    failed = False
    for name, k in FIXTURES.items():
        failed = not judge(name, ezdxf_ink(name, k), our_ink(folder, name, k)) or failed
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
