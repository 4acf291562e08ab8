// Draw types 2-5 of continuous drawing: a polyline with an open arrowhead at
// its start, its end or both, or with a head at the start and a small circle
// at the end. The heads have the size of the dimension arrows; the marks sit
// on the fixed polyline, never on the rubber line to the cursor.

#include "commands/draw/continuous_object.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"

namespace {

enum ArrowType : uint8_t { StartHead = 2, EndHead = 3, BothHeads = 4, StartHeadEndCircle = 5 };

Rdata EndCircle(double x, double y)
{
    Rdata c{};
    c.ztyp = Dren;
    c.ex1 = x;
    c.ey1 = y;
    c.r = SakugaSet.En_hankei; // paper size
    c.henpei = 1.0;
    return c;
}

} // namespace

void TRenzokuSenobj::Yazirusi_Atama(const Rdata& rec, bool atStart)
{
    // SunpoSet.YaNagasa and YaKakudo: barb length on paper, barb angle.
    const double length = model::SunpoSingle(model::sunpo_offset::YaNagasa);
    const double spread = model::SunpoSingle(model::sunpo_offset::YaKakudo);
    const double tx = atStart ? rec.x1 : rec.x2, ty = atStart ? rec.y1 : rec.y2;
    const double phi = atStart ? VectorAngleDeg(rec.x1, rec.y1, rec.x2, rec.y2)
                               : VectorAngleDeg(rec.x2, rec.y2, rec.x1, rec.y1);
    for (double barb : {phi + spread, phi - spread}) {
        const Tpointdbl end = PointAlong(tx, ty, Kakudo_Seiki(barb), length);
        FSenData.push_back(SenRecord(tx, ty, end.x, end.y));
    }
}

void TRenzokuSenobj::Yazirusi_Ryotan(const Rdata& first, const Rdata& last)
{
    Yazirusi_Atama(first, true);
    Yazirusi_Atama(last, false);
}

void TRenzokuSenobj::Yazirusi_En(Rdata& rec)
{
    const double phi = VectorAngleDeg(rec.x2, rec.y2, rec.x1, rec.y1);
    const Tpointdbl end = PointAlong(rec.x2, rec.y2, phi, SakugaSet.En_hankei);
    rec.x2 = end.x;
    rec.y2 = end.y;
}

void TRenzokuSenobj::Yazirusi_Keisan(double end_x, double end_y, double _kakudo,
                                     double _kakudoGoto, double _SenL)
{
    const int32_t n = kazu;
    if (n < 1)
        return;
    const size_t last = static_cast<size_t>(n);
    FLast_point = AngleStepSnap(FSp_X[last], FSp_Y[last], end_x, end_y, _kakudo, _kakudoGoto, _SenL);
    const Tpointdbl E = FLast_point;
    const uint8_t typ = Sakuga_Typ;
    FSenData.clear();

    if (n == 1) {
        FSenData.push_back(SenRecord(FSp_X[1], FSp_Y[1], E.x, E.y));
        Sen_Zurasi(FSenData[0]);
        const Rdata shaft = FSenData[0];
        if (typ == BothHeads) {
            Yazirusi_Ryotan(shaft, shaft);
        } else {
            Yazirusi_Atama(shaft, typ != EndHead);
        }
        if (typ == StartHeadEndCircle) {
            FSenData.push_back(EndCircle(shaft.x2, shaft.y2));
            Yazirusi_En(FSenData[0]);
        }
        return;
    }

    FSenData.reserve(last + 5);
    for (size_t j = 2; j <= last; ++j) {
        FSenData.push_back(SenRecord(FSp_X[j - 1], FSp_Y[j - 1], FSp_X[j], FSp_Y[j]));
        Sen_Zurasi(FSenData.back());
        if (j >= 3)
            Kado_Awase(FSenData[j - 3], FSenData[j - 2]);
    }
    const size_t lastLine = last - 2; // the line that ends at Pn
    const Rdata first = FSenData.front(), lastFixed = FSenData[lastLine];
    switch (typ) {
    case StartHead: Yazirusi_Atama(first, true); break;
    case EndHead: Yazirusi_Atama(lastFixed, false); break;
    case BothHeads: Yazirusi_Ryotan(first, lastFixed); break;
    default:
        Yazirusi_Atama(first, true);
        FSenData.push_back(EndCircle(lastFixed.x2, lastFixed.y2));
        break;
    }
    FSenData.push_back(SenRecord(FSp_X[last], FSp_Y[last], E.x, E.y));
    Sen_Zurasi(FSenData.back());
    if (typ == StartHeadEndCircle)
        Yazirusi_En(FSenData[lastLine]);
}
