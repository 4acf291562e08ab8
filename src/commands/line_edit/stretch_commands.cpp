#include "commands/line_edit/stretch_commands.h"

#include "commands/line_edit/line_edit_helpers.h"
#include "commands/trim/stretch_object.h"

namespace {

// Paints a stretched figure out (background) or in (its own pen). Slanted
// lines on GDI leave stray pixels when painted over, so their region is
// repainted instead.
void PaintStretch(TcadBox& box, const Rdata& f, bool out)
{
    const TColor color = out ? box.Color : box.Pen_color[f.col];
    const uint8_t typ = out ? 1 : f.typ;
    line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        if (f.ztyp == DrSen) {
            const bool axis = line_edit::LineAlongAxis(f);
            if (!d2 && !axis)
                box.SenHani_Saisakuga(f.x1, f.y1, f.x2, f.y2);
            else
                line_edit::PaintEditedFigure(box, f, color, (d2 && out && !axis) ? 4 : 1, typ, gdi,
                                             d2);
        } else {
            line_edit::PaintEditedFigure(box, f, color, out ? 3 : 1, typ, gdi, d2);
        }
    });
}

} // namespace

void SenSinsyuku_Zikou(TcadBox& box, double X1, double Y1, double X2, double Y2)
{
    Tdrawinp& store = *box.MyDraw1;
    const int32_t index = box.DelsenNo;
    if (index < 0 || index >= store.Fdata.Count()) return;
    const Rdata& stored = store.Fdata[static_cast<size_t>(index)];
    if (stored.ztyp != DrSen && stored.ztyp != Dren) return;
    if (!line_edit::BeginDirectEdit(box)) return;
    store.Fdata[static_cast<size_t>(index)].flg = FlgNone;
    const Rdata F = store.Fdata[static_cast<size_t>(index)];
    Rdata M = F;

    TSinsyukuobj obj(X1, Y1, X2, Y2, 4 / box.Fbairitu);
    bool unchanged;
    if (F.ztyp == DrSen) {
        obj.Seninput(F.x1, F.y1, F.x2, F.y2, F.typ, F.col, F.glp, F.lay);
        M = WithSenGeometry(F, obj.Kekasendata());
        unchanged = M.x1 == F.x1 && M.y1 == F.y1 && M.x2 == F.x2 && M.y2 == F.y2;
    } else {
        obj.Eninput(F.ex1, F.ey1, F.r, F.henpei, F.kaisikaku, F.syurokaku, F.katamuki, F.typ,
                    F.col, F.glp, F.lay);
        M.kaisikaku = obj.Kekaendata().kaisikaku;
        M.syurokaku = obj.Kekaendata().syurokaku;
        unchanged = M.kaisikaku == F.kaisikaku && M.syurokaku == F.syurokaku;
    }

    PaintStretch(box, F, true);
    if (!unchanged) {
        store.Dcls();
        store.data_del(index);
        store.cdata_add(M, 0);
    }
    // Drawn again in its own pen also when unchanged, which ends the
    // highlight of the pick.
    PaintStretch(box, M, false);
    box.DelsenNo = -100;
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}
