// Changing the picked text of the text command: replacing it by the pending
// text (a move, or Enter in the text panel) and refreshing the preview
// frame after the panel changed the pending text.

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text_appenders.h"
#include "commands/text/text_frame.h"
#include "commands/text/text_placement.h"

#include <cmath>

namespace {

// Re-culls the draw list: a deletion moved the last figure into the freed
// place, and the next click may come before the next redraw.
void Recull(TcadBox& b)
{
    b.MyDraw1->sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
}

// Marks the old text's place on the screen for the next paint: its base
// line lengthened by one character step, as a band 1.5 times its height
// centred on the line.
void InvalidateOldText(TcadBox& b, const Rdata& t, const QString& str)
{
    if (t.no >= b.FMyMoziRetu.size())
        return;
    const Rmoziretu2& st = b.FMyMoziRetu[t.no];
    const bool vertical = t.y_t == YtVertical;
    double height = 0.1 * (vertical ? st.Haba : st.takasa);
    double step = 0.1 * ((vertical ? st.takasa : st.Haba) + st.Pitch);
    TMoziViewobj& view = canvas::MoziView(b);
    if (view.wh_check(str, st)) {
        const double across = vertical ? view.FMoziw : view.FMozih;
        if (across > 0) {
            height = 0.1 * across;
            step = 0.1 * ((vertical ? view.FMozih : view.FMoziw) + view.FMoziAki);
        }
    }
    double a = std::atan2(t.my2 - t.my1, t.mx2 - t.mx1) * kRadToDeg;
    if (a < 0)
        a += 360;
    const double L = std::hypot(t.mx2 - t.mx1, t.my2 - t.my1) + step;
    const double c = std::cos(a * kDegToRad), s = std::sin(a * kDegToRad);
    const double half = height / 2;
    const double Bx = t.mx1 + half * s, By = t.my1 - half * c;
    const double Ax = t.mx1 + L * c + half * s, Ay = t.my1 + L * s - half * c;
    b.MoziHani_Saisakuga(Bx, By, Ax, Ay, 1.5 * height, t.y_t, canvas::TextSlantOf(b, t));
}

} // namespace

void Mozi_Okikae(TcadBox& b, bool Zure, uint8_t Kiten)
{
    if (b.DelMoziNo < 0 || b.Mido_copy || !PickedTextStillThere(b))
        return;
    Tdrawinp& store = *b.MyDraw1;
    const Rdata old = store.Fdata[static_cast<size_t>(b.DelMoziNo)];
    const QString oldStr = old.s >= 0 && old.s < store.FStrList.size() ? store.FStrList[old.s]
                                                                       : QString();
    InvalidateOldText(b, old, oldStr);
    store.BeginOperation();
    store.data_del(b.DelMoziNo);
    b.DelMoziNo = -1;
    b.DelMoziSerial = NoFigureSerial;

    RkoteiSun& sp = b.SunPo;
    MoziWaku_Keisan(b, sp.MHeikoEncyoku, Zure, sp.M_HD.x1, sp.M_HD.y1);
    if (Kiten != 0) {
        const double s0x = old.mx1, s0y = old.my1, e0x = old.mx2, e0y = old.my2;
        const double e1x = sp.M_HD.x2, e1y = sp.M_HD.y2;
        switch (Kiten) {
        case 1:
        case 5:
        case 6: { // the centre stays
            const double dx = (e0x - e1x) / 2, dy = (e0y - e1y) / 2;
            sp.M_HD = {s0x + dx, s0y + dy, e0x - dx, e0y - dy};
            break;
        }
        case 2:
        case 3:
        case 4: { // the end stays
            const double dx = e0x - e1x, dy = e0y - e1y;
            sp.M_HD = {s0x + dx, s0y + dy, e0x, e0y};
            break;
        }
        default: // the start stays
            sp.M_HD = {s0x, s0y, e1x, e1y};
            break;
        }
    }
    if (sp.MoziRetu.isEmpty()) {
        Recull(b);
        return;
    }
    Rdata m;
    m.ztyp = DrMozi;
    // Written back to a peer's file as it came, whatever was changed here.
    CarryHead(m, old);
    m.mx1 = sp.M_HD.x1;
    m.my1 = sp.M_HD.y1;
    m.mx2 = sp.M_HD.x2;
    m.my2 = sp.M_HD.y2;
    m.no = b.FMozi_No;
    m.col = b.FMozi_No;
    m.kakudo = AngleNormalize(sp.H_kakudo + sp.Zikukaku);
    m.glp = b.MoziWriteGrupe_No;
    m.lay = b.MoziWriteReiya_No;
    m.y_t = sp.y_t;
    store.FStrList.append(sp.MoziRetu);
    m.s = static_cast<int32_t>(store.FStrList.size() - 1);
    store.cdata_add(m, 0);
    Recull(b);
}

void Mozi_idoEnter(TcadBox& b)
{
    if (b.Mido_copy) {
        if (PickedTextStillThere(b))
            b.services.redraw().Zukei_Redraw(b, b.DelMoziNo);
        // The frame that follows the cursor stays as it is: P_Switch goes
        // on telling whether one is shown.
        b.S_Switch = false;
        b.FB_Switch = _Bswitch::_off;
        Recull(b);
        return;
    }
    if (b.FB_Switch != _Bswitch::on1)
        return;
    RkoteiSun& sp = b.SunPo;
    MoziWaku_Erase(b);
    if (!PickedTextStillThere(b)) {
        // The picked text went while it was picked: nothing to change.
        b.S_Switch = false;
        b.FB_Switch = _Bswitch::_off;
        b.DelMoziNo = -1;
        return;
    }
    sp.M_HD.x1 = sp.ZokuSeiData.mx1;
    sp.M_HD.y1 = sp.ZokuSeiData.my1;
    MoziSyuten_Keisan(b);
    const uint8_t kiten = sp.M_kiten;
    sp.M_kiten = 0;
    Mozi_Okikae(b, false, kiten);
    sp.M_kiten = kiten;
    if (!sp.MoziRetu.isEmpty()) {
        const TpointDblDbl& hd = sp.M_HD;
        b.Mozito_2d(hd.x1, hd.y1, hd.x2, hd.y2, AngleNormalize(sp.H_kakudo + sp.Zikukaku),
                    b.FMozi_No, static_cast<int32_t>(b.MyDraw1->FStrList.size() - 1), sp.y_t, 0);
        sp.M_HD.x2 = sp.M_HD.x1;
        sp.M_HD.y2 = sp.M_HD.y1;
        b.PostNotification(canvas_notice::TextWritten);
    }
    b.S_Switch = false;
    b.P_Switch = true;
    b.FB_Switch = _Bswitch::_off;
    b.DelMoziNo = -100;
    Recull(b);
}

void Mozi_Saisakuga(TcadBox& b)
{
    if (b.P_Switch)
        return;
    MoziXorPen(b);
    MoziWaku_Again(b);
    MoziWaku_Sakuga(b, b.Kold.x, b.Kold.y);
    MoziCopyPen(b);
}
