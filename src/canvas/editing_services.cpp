// Services of the canvas that dialogs and panels call: copying, moving,
// erasing and exchanging whole layers, turning the print frame into lines,
// and taking the selection off.

#include "canvas/shapes.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"

#include <cmath>

void TcadBox::ALLCancel()
{
    Tdrawinp& store = *MyDraw1;
    if (store.Fdata.empty() || !FHaniAka_Cyu || !store.all_akakesi())
        return;
    // Many figures drawn again one by one, and their texts' places marked,
    // would cost many redraws: the window is repainted as the drawing now is.
    if (MarkWholeWindowFor(store.FSakugaDatah.size())) {
        FHaniAka_Cyu = false;
        store.FSakugaDatah.clear();
        return;
    }
    const auto look = [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        for (const Rsakuga entry : store.FSakugaDatah) {
            const int32_t i = entry.DataBan;
            if (i < 0 || i >= static_cast<int32_t>(store.Fdata.size()))
                continue;
            const Rdata& f = store.Fdata[static_cast<size_t>(i)];
            if (f.ztyp != DrSen && f.ztyp != DrMozi && f.ztyp != Dren && f.ztyp != DrTen)
                continue;
            services.redraw().Zukei_Look(*this, store.Fdata, static_cast<size_t>(i), false, gdi,
                                         d2);
        }
    };
    FCanvas.Pen.Mode = platform::pmCopy;
    if (!FDi2D_han)
        look(&FCanvas, nullptr);
    else if (!Direct2DPass([&](platform::Direct2DCanvas& d2) { look(nullptr, &d2); }))
        return; // nothing drawn: the selection stays shown, the list kept
    FHaniAka_Cyu = false;
    store.FSakugaDatah.clear();
}

void TcadBox::All_GlLayCopyMove(bool Gl_Syoti, uint8_t _Copy, uint8_t Mae_Gl, uint8_t Mae_Lay,
                                uint8_t Ato_Gl, uint8_t Ato_Lay)
{
    Tdrawinp& store = *MyDraw1;
    const bool exchange = _Copy == 3;
    store.All_GlLay_Copyadd(Gl_Syoti, Mae_Gl, Mae_Lay, exchange ? 1 : 0, exchange ? Ato_Gl : 0,
                            exchange ? Ato_Lay : 0);

    if (_Copy >= 1 && _Copy <= 3 && !store.Fdata.empty()) {
        // The deletions start a new operation; a move's or an exchange's
        // copies join it.
        store.BeginOperation();
        Ring_Draw();
        Ring_Switch = true;
        store.data_sakuzyo3();
        services.redraw().Drawit(*this, false, false);
    }

    const uint8_t kakikomi = Gl_Syoti ? 2 : 1;
    switch (_Copy) {
    case 0:
        FHaniAka_Cyu = true;
        ALLCancel();
        store.Copy_Mainadd(0, 0, 0, 0, 0, 0, 0, 1, 1, kakikomi, Ato_Gl, Ato_Lay, true, 10, true,
                           false);
        break;
    case 1:
        store.Copy_Mainadd(0, 0, 0, 0, 0, 0, 0, 1, 1, kakikomi, Ato_Gl, Ato_Lay, false, 10, true,
                           false);
        break;
    case 3:
        store.Copy_Mainadd(0, 0, 0, 0, 0, 0, 0, 1, 1, 0, Ato_Gl, Ato_Lay, false, 10, true, false);
        break;
    default:
        // Erase adds nothing: an erase that deleted nothing leaves the
        // previous operation undoable.
        store.DropPendingOperation();
        break;
    }
    store.CopyData_cls();
}

void TcadBox::PrintWaku_Add()
{
    const Tpointdbl P1{Pleft_x, Pleft_y}, P2{PRight_x, PRight_y};
    const Tpointdbl size{P2.x - P1.x, P2.y - P1.y};
    const double k = SunPo.pri_kakudo;
    Tpointdbl A{}, B{};
    // A frame without width or height leaves the corners undetermined: it
    // is added itself, but has no neighbouring sheets to place beside it.
    const bool corners = canvas::RectangleCorners(P1.x, P1.y, P2.x, P2.y, k, A, B);
    const Tpointdbl G = canvas::RectangleTurn(Fpaki_x, 0, k);
    const Tpointdbl K = canvas::RectangleTurn(0, Fpaki_y, k);
    const Tpointdbl N = canvas::RectangleTurn(Fpaki_x, Fpaki_y, k);

    Tdrawinp& store = *MyDraw1;
    bool first = true;
    const auto sheet = [&](Tpointdbl q1, Tpointdbl q2, double angle) {
        BoxSen_Add(store, first ? 0 : 1, q1.x, q1.y, q2.x, q2.y, angle);
        first = false;
        FCanvas.Pen.Mode = platform::pmXor;
        FCanvas.Pen.Style = platform::psSolid;
        FCanvas.Pen.Width = 1;
        FCanvas.Pen.Color = XorPenColor(Pen_color[FPencol]);
        BoxSenTod3(q1.x, q1.y, q2.x, q2.y, angle, FPentyp, 0);
        FCanvas.Pen.Mode = platform::pmCopy;
    };
    const auto at = [&](Tpointdbl q1, double angle) {
        sheet(q1, {q1.x + size.x, q1.y + size.y}, angle);
    };

    sheet(P1, P2, k);
    switch (Fprint_htyp) {
    case 1:
        if (corners)
            at({A.x + G.x, A.y + G.y}, k);
        break;
    case 2:
        if (corners) {
            at({A.x + G.x, A.y + G.y}, k);
            at({B.x + K.x, B.y + K.y}, k);
        }
        at({P2.x + N.x, P2.y + N.y}, k);
        break;
    case 3: {
        // The grid runs along the world axes, rightward and downward.
        const double dx = std::fabs(Pleft_x - PRight_x) + Fpaki_x;
        const double dy = -(std::fabs(Pleft_y - PRight_y) + Fpaki_y);
        for (int32_t i = 0; i < Fpr_mai_x; ++i)
            for (int32_t j = 0; j < Fpr_mai_y; ++j)
                if (i != 0 || j != 0)
                    sheet({P1.x + i * dx, P1.y + j * dy}, {P2.x + i * dx, P2.y + j * dy}, 0);
        break;
    }
    default: break;
    }
}
