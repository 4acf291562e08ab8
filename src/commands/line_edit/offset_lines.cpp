#include "commands/line_edit/offset_lines.h"

#include "commands/line_edit/line_edit_helpers.h"
#include "commands/trim/corner_object.h"

#include <utility>

void FukuSen_Treming(TcadBox& box, int32_t I1, int32_t I2, double X1, double Y1, double X2,
                     double Y2)
{
    Tdrawinp& store = *box.MyDraw1;
    const int32_t count = store.Fdata.Count();
    if ((I1 < 0 && I2 < 0) || I1 == I2) return;
    if (I1 < 0 || I2 < 0 || I1 >= count || I2 >= count) return;

    const double aperture = 4.0 / box.Fbairitu;
    if (!box.Ring_NaiGai) {
        box.Ring_Draw();
        box.Ring_Switch = true;
    }
    double kx = box.Kiri_sen1.x1, ky = box.Kiri_sen1.y1;
    if (kx == 0 && ky == 0) {
        kx = X1;
        ky = Y1;
    }
    // N the newer figure (higher index), O the older one.
    const bool firstIsNewer = I1 > I2;
    const int32_t in = firstIsNewer ? I1 : I2, io = firstIsNewer ? I2 : I1;
    const double nx = firstIsNewer ? kx : X2, ny = firstIsNewer ? ky : Y2;
    const double ox = firstIsNewer ? X2 : kx, oy = firstIsNewer ? Y2 : ky;
    Rdata& storedN = store.Fdata[static_cast<size_t>(in)];
    Rdata& storedO = store.Fdata[static_cast<size_t>(io)];
    storedN.flg = FlgNone;
    storedO.flg = FlgNone;
    const Rdata N = storedN, O = storedO;

    Ttremingobj obj(nx, ny, ox, oy, aperture, 0);
    box.Kiri_sen1.x1 = nx;
    box.Kiri_sen1.y1 = ny;
    if (N.ztyp != DrSen || O.ztyp != DrSen) return;

    box.SenHani_Saisakuga(O.x1, O.y1, O.x2, O.y2);
    box.SenHani_Saisakuga(N.x1, N.y1, N.x2, N.y2);
    obj.FukuSeninput(O.x1, O.y1, O.x2, O.y2, O.typ, O.col, O.glp, O.lay, 0, O.sflg11);
    obj.FukuSeninput(N.x1, N.y1, N.x2, N.y2, N.typ, N.col, N.glp, N.lay, 1, O.sflg11);
    obj.KeisanFukusen();
    if (obj.FKekaTyp == Ttremingobj::kKekaNasi) {
        storedN.sflg11 = 0;
        storedO.sflg11 = 0;
    }
    if (obj.FKekaTyp == Ttremingobj::kKekaKado) {
        // Each result keeps its own line's group, layer and other fields.
        auto result = [](const Rdata& own, const RSendata& s) {
            Rdata r = WithSenGeometry(own, s);
            r.typ = s.typ;
            r.col = s.col;
            r.sflg11 = s.flg;
            r.z1 = r.z2 = 0;
            r.ztyp = DrSen;
            r.flg = FlgNone;
            return r;
        };
        const Rdata newO = result(O, obj.FKekasendata[0]);
        const Rdata newN = result(N, obj.FKekasendata[1]);
        store.data_del(in);
        store.data_del(io);
        store.cdata_add(newO, 0);
        store.cdata_add(newN, 0);
        line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
            for (const Rdata& f : {newO, newN})
                line_edit::PaintEditedFigure(box, f, box.Pen_color[f.col], 1, f.typ, gdi, d2);
        });
    }
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}
