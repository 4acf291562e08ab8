#pragma once
// The canvas's side of a measurement's results: the panel's result texts
// into SunPo, the centroid and the point coordinates written into the
// drawing, the lists the measure panel copies, and the end point of a text
// placed at a measured point. Each works on the canvas's measurement object
// (MySokuteiMen) and does nothing without one.

#include <QString>
#include <QStringList>

#include <cstdint>

class TcadBox;
class TSokuteiMenobj;

// The canvas's measurement object; null while no point is measured.
TSokuteiMenobj* SokuteiMen(TcadBox& box);

// The write group's scale: every measured point is taken with it.
double SokuteiWriteScale(const TcadBox& box);

// The coordinate text of measured point i as the coordinate labels and the
// written coordinates read: in the coordinate unit and decimals of SunPo,
// from the origin it chooses.
QString SokuteiPointText(const TcadBox& box, const TSokuteiMenobj& m, int i);

// SunPo.MoziRetu and SunPo.MoziRetu_a from the measurement, in the kind,
// units, decimals and rounding of SunPo.
void SokuteiTaniHenkan(TcadBox& box);

// The first point and the centroid as points and the centroid text
// (SunPo.MoziRetu) beside it, one operation for undo; nothing while the
// outline has no area.
void SokuteizusinKakutei(TcadBox& box);

// One coordinate text per measured point at the point, one operation for
// undo (they show with the next full redraw); SunPo.MoziRetu keeps the last
// one.
void Sokuteiza_hozon(TcadBox& box);

// The coordinate list (or with `kyoridata_han` the distance list) appended
// to `Mystr`; nothing outside the measurement mode.
void SokuteiMenzatoru(TcadBox& box, QStringList& Mystr, bool kyoridata_han);
// The numbered list appended to `Mystr`; `_typ` changes nothing.
void SokuteiMenzatoru2(TcadBox& box, QStringList& Mystr, uint8_t _typ, double z_zahyo,
                       int32_t _NO);

// The end point of `text` placed at (x, y) at `kakudo` degrees in the
// current text style (a "##" suffix measured as drawn), by the one text
// width rule; Mozid takes the text's height. False, with the ends left, for
// a style the table lacks.
bool MoziSyuten_Keisan(TcadBox& box, double x, double y, double kakudo, const QString& text,
                       double& endX, double& endY);
