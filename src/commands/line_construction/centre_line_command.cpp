#include "commands/line_construction/centre_line_command.h"

#include "canvas/tcadbox.h"
#include "commands/line_construction/centre_line_construction.h"
#include "platform/message_box.h"

Rdata* CentreLinePickedFigure(TcadBox& box, int32_t index, FigureSerial serial)
{
    if (!box.MyDraw1 || index < 0 || serial == NoFigureSerial)
        return nullptr;
    FigureList& list = box.MyDraw1->Fdata;
    if (index >= list.Count() || list.serial(static_cast<size_t>(index)) != serial)
        return nullptr;
    return &list[static_cast<size_t>(index)];
}

void Sencyusin_Kaijo(TcadBox& box)
{
    const struct {
        int32_t index;
        FigureSerial serial;
    } refs[] = {{box.DelsenNo, box.DelsenSerial}, {box.DelsenNo2, box.DelsenSerial2}};
    for (const auto& r : refs) {
        Rdata* f = CentreLinePickedFigure(box, r.index, r.serial);
        if (!f || f->flg == 0)
            continue;
        f->flg = 0;
        box.SenHani_Saisakuga(f->x1, f->y1, f->x2, f->y2);
    }
}

bool Sencyusin_Keisan(TcadBox& box, int32_t Cyusen_ban, double x1, double y1, double x2,
                      double y2)
{
    const bool firstLine = Cyusen_ban == 1 || Cyusen_ban == 3;
    const bool secondLine = Cyusen_ban == 1 || Cyusen_ban == 2;
    const Rdata* f1 = firstLine ? CentreLinePickedFigure(box, box.DelsenNo, box.DelsenSerial)
                                : nullptr;
    const Rdata* f2 = secondLine ? CentreLinePickedFigure(box, box.DelsenNo2, box.DelsenSerial2)
                                 : nullptr;
    if ((firstLine && !f1) || (secondLine && !f2) || Cyusen_ban < 1 || Cyusen_ban > 4) {
        Sencyusin_Kaijo(box);
        return false;
    }
    const TpointDblDbl L1 = f1 ? TpointDblDbl{f1->x1, f1->y1, f1->x2, f1->y2} : TpointDblDbl{};
    const TpointDblDbl L2 = f2 ? TpointDblDbl{f2->x1, f2->y1, f2->x2, f2->y2} : TpointDblDbl{};
    if (CentreLineKeisan(Cyusen_ban, L1, L2, x1, y1, x2, y2, box.Hit_sen) ==
        CentreLineOutcome::Stored)
        return true;
    platform::ShowMessage(QStringLiteral("同一線上は計算できません！"));
    Sencyusin_Kaijo(box);
    return false;
}
