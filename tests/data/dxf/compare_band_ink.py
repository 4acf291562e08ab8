#!/usr/bin/python3
# The ink of this program's reading of the band fixtures (polylines with
# widths, bulged and mitred, in blocks and planes of their own) beside
# ezdxf's own drawing of the same files, which fills each band as the
# writer drew it: the same window (the A2 paper the fixtures open on at
# 1/1), pixel size and pen as compare_curve_ink.py, whose drawing and
# measuring this reuses. Of ezdxf's ink at least 95 % must lie within 2
# pixels of ours, and none of ours further than 2 pixels from ezdxf's. Our
# figures are written by the reader's test:
#
#   mkdir -p /tmp/ink
#   RYCAD_BAND_INK=/tmp/ink QT_QPA_PLATFORM=offscreen build-test/tests/test_exchange \
#       --gtest_filter='DxfBands.FiguresForTheInkComparison'
#   /usr/bin/python3 tests/data/dxf/compare_band_ink.py /tmp/ink
import os
import sys

import ezdxf
from matplotlib.patches import Polygon

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from compare_curve_ink import canvas, ink, judge  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402

FIXTURES = ("ezdxf_r2000_bands", "ezdxf_r12_bands")


def ezdxf_ink(name):
    doc = ezdxf.readfile(os.path.join(HERE, name + ".dxf"))
    fig, ax, dpi = canvas(1)
    Frontend(RenderContext(doc), MatplotlibBackend(ax, adjust_figure=False)).draw_layout(doc.modelspace(),
                                                                                       finalize=False)
    for a in ax.get_lines() + list(ax.collections) + list(ax.patches):
        a.set_linewidth(72 / dpi)
    return ink(fig, ax, 1)


def our_ink(folder, name):
    fig, ax, dpi = canvas(1)
    with open(os.path.join(folder, name + ".figures")) as f:
        for row in f:
            v = [float(t) for t in row.split()]
            if len(v) == 6:
                ax.add_patch(Polygon(list(zip(v[0::2], v[1::2])), closed=True, color="black", linewidth=72 / dpi))
            else:
                ax.plot(v[0::2], v[1::2], color="black", linewidth=72 / dpi, solid_capstyle="butt")
    return ink(fig, ax, 1)


def main(folder):
    results = [judge(name, ezdxf_ink(name), our_ink(folder, name)) for name in FIXTURES]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
