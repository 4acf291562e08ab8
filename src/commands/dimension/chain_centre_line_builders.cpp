// The centre lines between two picks (sub-type 6): the centre line, or
// lines at a ratio of the space between the picks or at a spacing from the
// first, each single or as a thick pair with optional end lines. Picks 1
// and 2 are the boundaries; with two picks only the first dividing line is
// found (for the snap of the next click and the spacing shown); with three
// the lines run from the third pick's point to the cursor, or between two
// selected boundary lines.
//
// The panel values keep other names in the settings records:
//   CyusinWariai = KomandSet2.Cyusin_wariai (1 or more: a spacing in real
//                  mm; below 1: a ratio; 0: nothing)
//   CyusinAtumi  = KomandSet2.Bun_atumi    (thickness of a pair, real mm)
//   CyusinZensu  = KomandSet2.Zensu_han    (every line that fits)
//   CyusinTansen = KomandSet2.Bun_tansen   (end lines of a pair)

#include "commands/dimension/centre_line_object.h"
#include "commands/dimension/chain_centre_geometry.h"
#include "commands/dimension/chain_dimension_helpers.h"
#include "commands/dimension/chain_dimension_object.h"

#include "kernel/numbers.h"
#include "model/command_settings.h"

#include <cmath>

namespace {

// The values the two builders share, read at every call.
struct CyusinSettei {
    bool spacing;   // a spacing (true) or a ratio (false)
    double d;       // the spacing in paper mm, or the ratio
    double t;       // the thickness in paper mm
    int32_t n;      // lines of the ratio form (the spacing form counts later)
    bool zensu;
    bool tansen;
};

CyusinSettei ReadCyusinSettei(double scale)
{
    const double w = KomandSet2.Cyusin_wariai;
    const double divisor = ScaleDivisor(scale);
    CyusinSettei s{w >= 1, w, KomandSet2.Bun_atumi / divisor, 1, KomandSet2.Zensu_han,
                   KomandSet2.Bun_tansen};
    if (s.spacing) {
        s.d = w / divisor;
    } else if (s.zensu && w > 0) {
        // Every line of the division; a ratio of 0.001 or less still gives
        // under a thousand of them.
        const double n = std::trunc(1 / (w + 0.001));
        s.n = n >= 1 ? static_cast<int32_t>(n) : 1;
    }
    return s;
}

// The dividing line i (1, 2, ...) of the object.
void DividingLine(TCyuusinzaobj& obj, const CyusinSettei& s, int32_t i)
{
    if (s.spacing)
        obj.Cyusin_SenZa2(i * s.d);
    else
        obj.Cyusin_SenZa(i * s.d);
}

// The distance of the first boundary from the dividing line (x1, y1)-(x2,
// y2), real mm: from the first end of a picked line or from a picked point,
// from the circle itself when the boundary is a circle.
double KyoriFromFirst(const RHiroiData& first, double x1, double y1, double x2, double y2,
                      double scale)
{
    const Rdata& R = first.HitRdata;
    double d = TenSenKyori(R.x1, R.y1, x1, y1, x2, y2);
    if (first.RdataAri && R.ztyp == Dren)
        d = std::fabs(d - R.r);
    return d * scale;
}

} // namespace

void TRenSunpoSenobj::Cyusin_Keisan(const Cursor& c)
{
    const CyusinSettei s = ReadCyusinSettei(Scale);
    if (KomandSet2.Cyusin_wariai == 0)
        return;
    if (s.spacing)
        sen_pitch = KomandSet2.Cyusin_wariai;

    if (kazu == 1) {
        SenData.clear();
        StrData.clear();
        K_j = -1;
        if (!s.spacing)
            sen_pitch = 0;
        return;
    }
    if (kazu == 2) {
        TCyuusinzaobj obj(Sp_X[1], Sp_Y[1], Sp_X[2], Sp_Y[2], HiroiData[1], HiroiData[2]);
        DividingLine(obj, s, 1);
        obj.Encyoku_Zakei(Sp_X[1], Sp_Y[1]);
        Center_x1 = obj.Encyoku_x;
        Center_y1 = obj.Encyoku_y;
        obj.Encyoku_Zakei(c.end_x, c.end_y);
        Center_x2 = obj.Encyoku_x;
        Center_y2 = obj.Encyoku_y;
        if (!s.spacing)
            sen_pitch = KyoriFromFirst(HiroiData[1], obj.Hit_sen.x1, obj.Hit_sen.y1,
                                       obj.Hit_sen.x2, obj.Hit_sen.y2, Scale);
        return;
    }
    if (kazu != 3)
        return;
    CyusinSenData(c, false);
}

void TRenSunpoSenobj::CyusinSen_Keisan(const Cursor& c)
{
    if (kazu != 3 || KomandSet2.Cyusin_wariai == 0)
        return;
    CyusinSenData(c, true);
}

void TRenSunpoSenobj::CyusinSenData(const Cursor& c, bool between)
{
    const CyusinSettei s = ReadCyusinSettei(Scale);
    if (s.spacing)
        sen_pitch = KomandSet2.Cyusin_wariai;
    SenData.clear();
    K_j = -1;
    TCyuusinzaobj obj(Sp_X[1], Sp_Y[1], Sp_X[2], Sp_Y[2], HiroiData[1], HiroiData[2]);
    int32_t n = s.n;
    if (s.spacing)
        n = s.zensu ? CyusinHonsu(HiroiData[1].HitRdata, HiroiData[2].HitRdata, s.d, Sp_X[1],
                                  Sp_Y[1], Sp_X[2], Sp_Y[2])
                    : 1;
    auto add = [this](double x1, double y1, double x2, double y2) {
        SenData.push_back(RenSunpoLine(x1, y1, x2, y2, 0));
    };
    for (int32_t i = 1; i <= n; ++i) {
        DividingLine(obj, s, i);
        // Each end is the foot of its point; between boundary lines it is
        // where the line meets them, and a boundary along the line leaves the
        // foot.
        obj.Encyoku_Zakei(Sp_X[3], Sp_Y[3]);
        if (between)
            obj.Encyoku_Zakei_a(Sp_X[3], Sp_Y[3], S_SentakuData1);
        const double sx = obj.Encyoku_x, sy = obj.Encyoku_y;
        obj.Encyoku_Zakei(c.end_x, c.end_y);
        if (between)
            obj.Encyoku_Zakei_a(c.end_x, c.end_y, S_SentakuData2);
        const double ex = obj.Encyoku_x, ey = obj.Encyoku_y;
        if (i == 1 && !s.spacing && !between)
            sen_pitch = KyoriFromFirst(HiroiData[1], obj.Hit_sen.x1, obj.Hit_sen.y1,
                                       obj.Hit_sen.x2, obj.Hit_sen.y2, Scale);
        if (s.t < 1e-5) {
            add(sx, sy, ex, ey);
            continue;
        }
        TpointDblDbl a{}, b{};
        if (between) {
            AtumiSenKeisan(a, b, S_SentakuData2, S_SentakuData1, s.t / 2, s.t / 2, sx, sy, ex, ey);
        } else {
            a = SegOffset(1, sx, sy, ex, ey, -s.t / 2);
            b = SegOffset(1, sx, sy, ex, ey, s.t / 2);
        }
        add(a.x1, a.y1, a.x2, a.y2);
        add(b.x1, b.y1, b.x2, b.y2);
        if (s.tansen) {
            add(a.x1, a.y1, b.x1, b.y1);
            add(a.x2, a.y2, b.x2, b.y2);
        }
    }
    K_j = static_cast<int32_t>(SenData.size()) - 1;
}
