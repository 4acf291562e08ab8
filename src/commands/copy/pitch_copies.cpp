#include "commands/copy/pitch_copies.h"

#include "canvas/tcadbox.h"
#include "commands/copy/copy_drawing.h"
#include "commands/line_division/division_by_count.h"
#include "commands/line_division/division_by_pitch.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/tdrawinp.h"

#include <QString>

#include <cmath>
#include <vector>

namespace {

// The division positions along the segment, in order from the start point;
// `refused` when the division asked for more than the program places.
std::vector<Tpointdbl> PitchPositions(const TcadBox& box, double st_x, double st_y, double Do_x,
                                      double Do_y, bool& refused)
{
    const auto& S = box.SunPo;
    const double scale = box.FGrupe_Scale[box.FWriteGrupe_No & 15];
    std::vector<Tpointdbl> out;
    refused = false;
    if (S.Bun_typ == 1) {
        const TKansuobj division(0, 0, 0, 0, 0, 0, 0, 0, S.Bunkazu, 1.0, st_x, st_y, Do_x, Do_y,
                                 scale, true, 0);
        refused = division.TooManyDivisions();
        for (const TpointDblDbl& item : division.Zahyo())
            out.push_back({item.x1, item.y1});
        return out;
    }
    const TKansupitchobj division(0, 0, 0, 0, 0, 0, 0, 0, box.Grupe_Scalewari(S.BunPitch),
                                  S.Bunika_izyo, st_x, st_y, Do_x, Do_y, scale, true, 0);
    refused = division.TooManyDivisions();
    for (const TpointDblDbl& item : division.Zahyo())
        out.push_back({item.x1, item.y1});
    return out;
}

} // namespace

int CopyPitch_Add(TcadBox& box, double st_x, double st_y, double Do_x, double Do_y,
                  bool joinOperation)
{
    const auto& S = box.SunPo;
    double a = 0;
    if (S.SenKaku_Han) {
        a = std::atan2(Do_y - st_y, Do_x - st_x) * kRadToDeg;
        if (a < 0)
            a += 360;
    }
    bool refused = false;
    const std::vector<Tpointdbl> positions = PitchPositions(box, st_x, st_y, Do_x, Do_y, refused);
    // A pitch far below the segment's length would ask for millions of
    // copies and hang the program: such a division places nothing at all.
    if (refused || positions.size() > static_cast<size_t>(kMaxDivisions)) {
        box.Msg(QStringLiteral(u"分割数が%1を超えるため複写できません").arg(kMaxDivisions));
        return 0;
    }
    if (positions.empty())
        return 0;

    Tdrawinp& store = *box.MyDraw1;
    const double ox = box.Grupe_Scalewari(S.zuzure_x);
    const double oy = box.Grupe_Scalewari(S.zuzure_y);
    const double kakudo = a + S.H_kakudo;
    // Every copy joins one operation, begun before the first: one undo
    // takes them all away.
    if (!joinOperation)
        store.BeginOperation();
    for (const Tpointdbl& p : positions) {
        box.su_x = p.x - box.Dstart.x + ox;
        box.su_y = p.y - box.Dstart.y + oy;
        CopyData_Hyozi(box, S.HeikoEncyoku, 0, box.su_x, box.su_y, p.x, p.y, kakudo, S.b_x, S.b_y,
                       false, S.Zikukaku, true);
        store.Copy_Mainadd2(box.su_x, box.su_y, S.HeikoEncyoku, p.x, p.y, kakudo, S.Zikukaku,
                            S.b_x, S.b_y, S.KakikomiLay, box.FWriteGrupe_No, box.FWriteReiya_No,
                            true, 0, false, S.Pen_colsyu, box.FPencol, box.FPentyp, false);
    }
    return static_cast<int>(positions.size());
}
