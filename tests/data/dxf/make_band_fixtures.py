#!/usr/bin/python3
# Makes the DXF fixtures of the band and face tests with Debian's
# python3-ezdxf, an independent writer of the format: polylines with widths,
# old-style and light-weight, and 3-D faces. Run once from this folder with
# /usr/bin/python3; the files are committed, so the tests do not need ezdxf
# to read them. Every drawing is on A2 at 1/1 (extents 0..594 x 0..420), so
# the file's points are the paper's.
import ezdxf


def a2(doc):
    doc.modelspace().dxf.extmin = (0, 0, 0)
    doc.modelspace().dxf.extmax = (594, 420, 0)


# R2000 light-weight polylines with widths, each a case of the band:
# - a constant width 2 from (100, 100) to (200, 100), colour 1;
# - a taper from 0 at (100, 150) to 4 at (200, 150), the vertex's own widths;
# - a half circle of bulge 1 from (300, 100) to (400, 100), constant width 4
#   (centre (350, 100), radius 50, the band from 48 to 52 below the chord);
# - a closed square (300, 200) to (400, 300) of constant width 10, colour 30
#   (a colour of its own), its corners mitred;
# - a block TICK with a band from (0, 0) to (10, 0) of width 1, inserted at
#   (100, 350) twice as large;
# - a block UNUSED with a band that is never inserted;
# - a band of width 2 from (-100, 380) to (-200, 380) of the plane seen from
#   below (extrusion (0, 0, -1)), which lies from (100, 380) to (200, 380)
#   of the world;
# - a polyline of width 0 from (100, 250) to (200, 250): a line.
doc = ezdxf.new("R2000", units=4)
a2(doc)
doc.layers.add("BAND", color=3)
tick = doc.blocks.new("TICK")
tick.add_lwpolyline([(0, 0), (10, 0)], dxfattribs={"const_width": 1, "layer": "BAND"})
unused = doc.blocks.new("UNUSED")
unused.add_lwpolyline([(0, 0), (10, 0)], dxfattribs={"const_width": 1})
msp = doc.modelspace()
msp.add_lwpolyline([(100, 100), (200, 100)], dxfattribs={"const_width": 2, "color": 1})
msp.add_lwpolyline([(100, 150, 0, 4, 0), (200, 150, 0, 0, 0)], format="xyseb", dxfattribs={"layer": "BAND"})
msp.add_lwpolyline([(300, 100, 0, 0, 1), (400, 100, 0, 0, 0)], format="xyseb", dxfattribs={"const_width": 4})
msp.add_lwpolyline([(300, 200), (400, 200), (400, 300), (300, 300)], close=True,
                   dxfattribs={"const_width": 10, "color": 30})
msp.add_blockref("TICK", (100, 350), dxfattribs={"xscale": 2, "yscale": 2})
msp.add_lwpolyline([(-100, 380), (-200, 380)], dxfattribs={"const_width": 2, "extrusion": (0, 0, -1)})
msp.add_lwpolyline([(100, 250), (200, 250)])
doc.saveas("ezdxf_r2000_bands.dxf")

# R12 old-style polylines with widths, and figures drawn with them as an old
# writer drew lettering and frames:
# - default widths 2 in the header: (100, 100), (200, 100), (200, 200), its
#   corner at (200, 100) mitred;
# - the vertices' own widths: a taper from 0 to 4 from (300, 100) to
#   (400, 100), then back to 0 at (450, 100);
# - a digit 4 of width 4, colour 5: a stroke (60, 260) to (20, 200) to
#   (70, 200), and its upright (55, 250) to (55, 180);
# - a thick ring: two bulged segments of width 3 between (500, 300) and
#   (540, 300), closed (centre (520, 300), radius 20, the band from 18.5 to
#   21.5);
# - a thick box: a closed square (100, 300) to (160, 340) of width 5;
# - a polyline of width 0 from (300, 380) to (400, 380), colour 4: a line;
# - default widths 2 from (-100, 400) to (-200, 400) of the plane seen from
#   below, from (100, 400) to (200, 400) of the world.
doc = ezdxf.new("R12", units=4)
a2(doc)
msp = doc.modelspace()
msp.add_polyline2d([(100, 100), (200, 100), (200, 200)],
                   dxfattribs={"default_start_width": 2, "default_end_width": 2})
msp.add_polyline2d([(300, 100, 0, 4, 0), (400, 100, 4, 0, 0), (450, 100, 0, 0, 0)], format="xyseb")
msp.add_polyline2d([(60, 260), (20, 200), (70, 200)],
                   dxfattribs={"default_start_width": 4, "default_end_width": 4, "color": 5})
msp.add_polyline2d([(55, 250), (55, 180)], dxfattribs={"default_start_width": 4, "default_end_width": 4, "color": 5})
msp.add_polyline2d([(500, 300, 3, 3, 1), (540, 300, 3, 3, 1)], format="xyseb", close=True)
msp.add_polyline2d([(100, 300), (160, 300), (160, 340), (100, 340)], close=True,
                   dxfattribs={"default_start_width": 5, "default_end_width": 5})
msp.add_polyline2d([(300, 380), (400, 380)], dxfattribs={"color": 4})
msp.add_polyline2d([(-100, 400), (-200, 400)],
                   dxfattribs={"default_start_width": 2, "default_end_width": 2, "extrusion": (0, 0, -1)})
doc.saveas("ezdxf_r12_bands.dxf")

# R2000 3-D faces, whose points are the world's: a quadrilateral (10, 10, 5),
# (60, 10, 5), (60, 40, 0), (10, 40, 0) with its first and third edges
# invisible (flags 1 + 4); a triangle (its fourth corner its third) (100, 10),
# (150, 10), (125, 50), every edge shown; a face of four edges shown in a
# block FACE, inserted at (200, 100) turned 90 degrees; and an endless line
# and a ray, which no paper holds.
doc = ezdxf.new("R2000", units=4)
a2(doc)
face = doc.blocks.new("FACE")
face.add_3dface([(0, 0, 0), (20, 0, 0), (20, 10, 0), (0, 10, 0)])
msp = doc.modelspace()
msp.add_3dface([(10, 10, 5), (60, 10, 5), (60, 40, 0), (10, 40, 0)], dxfattribs={"invisible": 1 | 4, "color": 2})
msp.add_3dface([(100, 10, 0), (150, 10, 0), (125, 50, 0), (125, 50, 0)])
msp.add_blockref("FACE", (200, 100), dxfattribs={"rotation": 90})
msp.add_xline((0, 200), (1, 1))
msp.add_ray((0, 300), (1, 0))
doc.saveas("ezdxf_r2000_faces.dxf")

# A damaged R12 file: a polyline of width 2 from (100, 100) to (200, 100)
# whose SEQEND is cut out, then a polyline of width 2 from (100, 200) to
# (200, 200) and a line from (0, 0) to (10, 10).
doc = ezdxf.new("R12", units=4)
a2(doc)
msp = doc.modelspace()
msp.add_polyline2d([(100, 100), (200, 100)], dxfattribs={"default_start_width": 2, "default_end_width": 2})
msp.add_polyline2d([(100, 200), (200, 200)], dxfattribs={"default_start_width": 2, "default_end_width": 2})
msp.add_line((0, 0), (10, 10))
doc.saveas("ezdxf_r12_bands_unended.dxf")
whole = open("ezdxf_r12_bands_unended.dxf", "rb").read()
at = whole.index(b"SEQEND")
at = whole.rindex(b"  0", 0, at)
end = whole.index(b"  0", at + 3)
open("ezdxf_r12_bands_unended.dxf", "wb").write(whole[:at] + whole[end:])
