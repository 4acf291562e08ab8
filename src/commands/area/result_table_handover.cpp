/*
 * Brackets a result output between the start of one undo operation and the placement of its table,
 * with builders for the table's line and text records. HandResultTable replaces the held copy
 * data, resets the placement state and switches the mode last.
 */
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
    // Each record is taken by value, so putting FPencol on it leaves the caller's table as it was.
    for (Rdata r : table) {
        if (pen == TablePen::Current)
            r.col = box.FPencol;
        // 200 keeps the record's pen.
        store.Copydata_add(r, 200);
    }
    // Start point, turn and scale left from an earlier placement would otherwise carry over to
    // this table.
    box.Dstart = {0, 0};
    box.Dold = {0, 0};
    box.SunPo.H_kakudo = 0;
    box.SunPo.HeikoEncyoku = 0;
    box.SunPo.b_x = 1;
    box.SunPo.b_y = 1;
    box.FButonType = dtcopyMenseki;
}

Rdata TableLineRecord(uint8_t glp, uint8_t lay, double x1, double y1, double x2, double y2,
                      uint8_t typ, uint8_t col)
{
    Rdata r = LineRdata(x1, y1, x2, y2, typ, col);
    r.glp = glp;
    r.lay = lay;
    return r;
}

Rdata TableTextRecord(uint8_t glp, uint8_t lay, uint8_t style, int32_t s, double kakudo, double x,
                      double y)
{
    Rdata r{};
    // Fields not set here stay zero from `Rdata r{}`, among them the end point.
    r.ztyp = DrMozi;
    r.typ = 1;
    r.col = 1;
    r.glp = glp;
    r.lay = lay;
    r.s = s;
    r.no = style;
    r.kakudo = kakudo;
    r.mx1 = x;
    r.my1 = y;
    return r;
}
