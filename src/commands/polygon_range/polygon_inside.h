#pragma once
// The geometry of the polygon range: whether a probe segment of a figure
// lies inside the polygon, the polygon's bounding box, and the probes a
// figure is judged by. Pure functions over the edge records of
// TSupuLineobj::SenHozonData (entry 0 is no edge and is never read).

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <span>

// The probe A-B lies inside the polygon of the line entries 1 .. count of
// `edges`: both ends inside by the ray to the right (odd crossings); with
// `partial` also when the probe crosses any edge. A ray through a vertex
// counts once for each edge that meets there; an edge parallel to the ray or
// to the probe is never crossed.
bool Hanipg_SenNaiHantei(std::span<const Rdata> edges, int count, bool partial, double x1,
                         double y1, double x2, double y2);

// The least and greatest x and y over both ends of the entries 1 .. n
// (n = size - 1); false, outputs untouched, when there is no such entry.
bool Hanipg_MinMax(std::span<const Rdata> edges, double& minX, double& minY, double& maxX,
                   double& maxY);

// The two probes of a figure: the figure is inside when the first or else
// the second passes the inside test. The unmarking pass (`unmarking`) judges
// circles by their bounding square alone and arcs by the square or the
// chord; the marking pass tries the second box of a flattened full ellipse,
// and with `partial` judges arcs by their chord alone. False for kinds that
// take no part.
bool PolygonProbes(const Rdata& f, bool unmarking, bool partial, TpointDblDbl& first,
                   TpointDblDbl& second);
