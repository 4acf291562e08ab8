/*
 * Collects marked figures into a boundary object, lets it compute corners or triangles, and feeds
 * these into the canvas's site area. The final matome or matome_za gathers the output lists, so it
 * has to follow the last entry.
 */
#include "commands/area/site_area_from_selection.h"

#include "canvas/tcadbox.h"
#include "commands/area/boundary_corner_order.h"
#include "commands/area/site_area_commands.h"
#include "commands/area/site_area_object.h"
#include "model/tdrawinp.h"

void sikichi_zayou_sakusei(TcadBox& box, int _typ)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.Count() == 0)
        return;
    Tskoten_zyunbanobj boundary;
    for (int32_t i = 0; i < store.Fdata.Count(); ++i) {
        Rdata& d = store.Fdata[static_cast<size_t>(i)];
        if ((d.ztyp != DrSen && d.ztyp != DrTen) || d.flg != FlgMarked)
            continue;
        // Figures on a layer whose check value is not 2 are passed over and keep their mark.
        if (store.FRead_Check[d.glp & 15][d.lay & 15] != 2)
            continue;
        boundary.Add(d);
        d.flg = FlgNone;
    }

    Sbuttontype mode;
    switch (_typ) {
    case 3:
        boundary.Keisan_za(false);
        mode = dtSikichi4;
        break;
    case 20:
    case 21:
        boundary.Keisan_heron();
        mode = _typ == 20 ? dtSikichi : dtSikichi2;
        break;
    case 10:
    case 11:
        boundary.Keisan_hanzi_heron();
        mode = _typ == 10 ? dtSikichi : dtSikichi2;
        break;
    default: return;
    }
    box.FButonType = mode;

    TSikichiMenobj* o = SikichiMenOf(box);
    // An object being reused is emptied so that numbering starts again; a new one takes `_typ`
    // itself as its kind.
    if (o)
        o->clear();
    else
        o = &NewSikichiMen(box, static_cast<uint8_t>(_typ));
    if (_typ == 3) {
        for (const Rarray_za2& c : boundary.za())
            o->Add_Za(c.x, c.y);
        o->matome_za();
        return;
    }
    for (const Rarray_heron& t : boundary.heron())
        o->Add(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3, _typ >= 20);
    // The outline must be there before matome runs, because matome compares the triangle sides
    // with it and drops those that lie on it.
    if (_typ >= 20) {
        int i = 0;
        for (const Rarray_za2& c : boundary.za())
            o->Add_gaiZa(i++, c.x, c.y);
    }
    o->matome(0);
}
