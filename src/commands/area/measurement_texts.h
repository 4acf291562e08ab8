#pragma once
// What a measurement shows and copies, in the units, decimals and rounding
// the user chose: the panel's result texts, the coordinate text of one
// measured point, and the coordinate, distance and numbered lists. Pure
// text from the measurement object and the measurement settings of SunPo;
// the canvas routines that write or copy them stand in
// measurement_outputs.h.

#include "commands/area/measurement_object.h"
#include "kernel/geometry/points.h"
#include "model/command_params.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The result text with its units (SunPo.MoziRetu) and without its last
// unit (SunPo.MoziRetu_a), by SunPo.SokuteiType; the length and the area
// together (kinds 4 and 5) stand a blank apart, "1.50 m 2.00m^u2". A kind
// outside 0-5 leaves both as they are.
void SokuteiResultTexts(const TSokuteiMenobj& m, const RkoteiSun& sp, QString& moziRetu,
                        QString& moziRetu_a);

// The factor from real millimetres into the unit of a unit byte: 0 m, 1 cm,
// any other value mm.
double SokuteiUnitFactor(uint8_t taniStyle);

// How the coordinate texts of measured points read at a decimals code:
// "%.5f, %.5f" for code 0 and any code above 5, down to "%.0f, %.0f" for 5.
QString SokuteiZahyoFormat(uint8_t tanikazu);

// The coordinate text of measured point i: by `Skiten_typ` relative to the
// first point (0), absolute (1), or from the origin `b` (any other value);
// the paper coordinates times `q`, formatted with `fmt` (no rounding rule:
// the format rounds).
QString SokuteiZahyo_Mozi(const TSokuteiMenobj& m, int i, const QString& fmt, double q,
                          Tpointdbl b, uint8_t Skiten_typ);

// The lines that 座標ｺﾋﾟ- and 距離ｺﾋﾟｰ copy, appended to `out`: the
// coordinate list in metres, or with `kyoridata_han` the distance list (the
// length up to the previous point and up to this one, in the length unit;
// the points an arc added have none). `scale` is the write group's.
void SokuteiListLines(const TSokuteiMenobj& m, const RkoteiSun& sp, double scale,
                      bool kyoridata_han, QStringList& out);

// The numbered list in centimetres, appended to `out`: point i numbered
// _NO + i; with a height `z_zahyo` (metres) other than 999 absolute
// coordinates and the height, otherwise coordinates relative to the first
// point.
void SokuteiNumberedLines(const TSokuteiMenobj& m, double scale, double z_zahyo, int32_t _NO,
                          QStringList& out);
