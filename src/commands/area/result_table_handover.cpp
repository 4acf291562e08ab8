#include "commands/area/result_table_handover.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"

void BeginResultOutput(TcadBox& box) { box.MyDraw1->BeginOperation(); }

void HandResultTable(TcadBox& box, std::span<const Rdata> table, const QStringList& strings,
                     TablePen pen)
{
    Tdrawinp& store = *box.MyDraw1;
    store.CopyData_cls();
    store.FDDStrList = strings;
    for (Rdata r : table) {
        if (pen == TablePen::Current)
            r.col = box.FPencol;
        // 200 keeps the record's pen.
        store.Copydata_add(r, 200);
    }
    box.Dstart = {0, 0};
    box.Dold = {0, 0};
    box.SunPo.H_kakudo = 0;
    box.SunPo.HeikoEncyoku = 0;
    box.SunPo.b_x = 1;
    box.SunPo.b_y = 1;
    box.FButonType = dtcopyMenseki;
}
