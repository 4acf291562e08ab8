#!/usr/bin/python3
# Makes the DXF fixtures of a partner's drawing that is opened here and saved
# back as DXF (or as JWW), with Debian's python3-ezdxf, an independent writer
# of the format. Run once from this folder; the files are committed, so the
# tests do not need ezdxf to read them (they use it, where it is installed,
# to look at what the program writes).
import ezdxf

# A column grid whose figures start at (-866, -3000), not at the origin: a
# column circle at (10000, 0) of radius 300, grid lines from (-866, -3000),
# a slanted line, a point and a text of height 250 at (2000, 1500). The
# header's extents are left unset (ezdxf writes them as +-1E+20), so the
# reader places the drawing by what its figures cover.
doc = ezdxf.new("R2000", units=4)
msp = doc.modelspace()
msp.add_circle((10000, 0), 300)
msp.add_line((-866, -3000), (10866, -3000))
msp.add_line((-866, -3000), (-866, 3000))
msp.add_line((-866, -3000), (4134, 3000))
msp.add_point((6000, 2500))
msp.add_text("X1通り", height=250, dxfattribs={"insert": (2000, 1500)})
doc.saveas("ezdxf_r2000_saved_back.dxf")

# The same drawing with the header's extents set around it, from
# (-2000, -4000) to (12000, 4000): the reader places the drawing by them.
msp.dxf.extmin = (-2000, -4000, 0)
msp.dxf.extmax = (12000, 4000, 0)
doc.saveas("ezdxf_r2000_saved_back_extents.dxf")

# Diameter marks on A2 at 1/1: a TEXT "%%c2000" (the code of the format),
# and an MTEXT "∅300 Ø25" with the empty-set sign and the Latin letter O
# with stroke that writers put for the mark.
doc = ezdxf.new("R2000", units=4)
doc.modelspace().dxf.extmin = (0, 0, 0)
doc.modelspace().dxf.extmax = (594, 420, 0)
msp = doc.modelspace()
msp.add_text("%%c2000", height=5, dxfattribs={"insert": (100, 100)})
msp.add_mtext("∅300 Ø25", dxfattribs={"insert": (100, 200), "char_height": 5})
doc.saveas("ezdxf_r2000_diameter_marks.dxf")
