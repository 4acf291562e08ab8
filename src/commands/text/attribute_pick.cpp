#include "commands/text/attribute_pick.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text_appenders.h"
#include "commands/draw/rectangle_commands.h"
#include "commands/text/text_click_common.h"
#include "commands/text/text_pick_band.h"
#include "snap/aperture_pick.h"

#include <cmath>

namespace {

// The index of the figure the attribute commands mean at (X, Y); -1 for
// none. `displayOnly` admits layers that are shown but not editable. A text
// is taken on the band of its style's height over its base line.
int32_t AttributeFigureAt(TcadBox& b, double X, double Y, bool displayOnly)
{
    snap::PickRules rules;
    rules.lines = true;
    rules.circles = true;
    rules.points = true;
    rules.texts = snap::PickTexts::OwnTest;
    rules.layers = displayOnly ? snap::PickLayers::Shown : snap::PickLayers::Editable;
    rules.admit = [&b, X, Y](const Rdata& f) {
        return f.ztyp != DrMozi ||
               (f.no < b.FMyMoziRetu.size() &&
                b.MoziWaku_Hit(f.mx1, f.my1, f.mx2, f.my2, TextBandHeight(b, f, TextBand::Style),
                               X, Y, f.y_t));
    };
    const auto hit = snap::PickFigure(*b.MyDraw1, X, Y, 4 / b.Fbairitu, rules);
    return hit ? hit->index : -1;
}

// The command that entered the sub-command runs again.
void ReturnToCommand(TcadBox& b) { b.FButonType = b.FlgButonType; }

// (A) The axis angle from the direction of the picked line or text, away
// from its end nearer the click.
void TakeAxisAngle(TcadBox& b)
{
    if (!b.Ring_Switch) {
        b.Ring_Draw();
        b.Ring_Switch = true;
    }
    const double X = b.DNstart.x, Y = b.DNstart.y;
    // Circles, arcs and points have no direction: they read as nothing.
    const int32_t i = AttributeFigureAt(b, X, Y, false);
    const Rdata* f = i >= 0 ? &b.MyDraw1->Fdata[static_cast<size_t>(i)] : nullptr;
    if (!f || (f->ztyp != DrSen && f->ztyp != DrMozi) || !Zokusei_Hit(b, 0, X, Y)) {
        b.Gamen_Msg(QStringLiteral("未読取り "), false);
        ReturnToCommand(b);
        b.S_button = _M_button::none;
        return;
    }
    ReturnToCommand(b);
    b.S_button = _M_button::none;
    const Rdata& z = b.SunPo.ZokuSeiData;
    const double x1 = z.ztyp == DrMozi ? z.mx1 : z.x1, y1 = z.ztyp == DrMozi ? z.my1 : z.y1;
    const double x2 = z.ztyp == DrMozi ? z.mx2 : z.x2, y2 = z.ztyp == DrMozi ? z.my2 : z.y2;
    const double d1 = std::hypot(X - x1, Y - y1), d2 = std::hypot(X - x2, Y - y2);
    double angle = d2 > d1 ? std::atan2(y2 - y1, x2 - x1) : std::atan2(y1 - y2, x1 - x2);
    angle *= 57.29577951308232;
    if (angle < 0)
        angle += 360;
    b.SunPo.Zikukaku = angle;
    if (b.FButonType == dtBoxsunpo)
        Boxsunpo_Keisan(b);
}

// (B) The attributes of the figure under the press taken as current.
void TakeAttributes(TcadBox& b)
{
    if (!Zokusei_Hit(b, b.S_button == _M_button::SL ? 1 : 0, b.DNstart.x, b.DNstart.y)) {
        b.Gamen_Msg(QStringLiteral("読取失敗 "), false);
        ReturnToCommand(b);
        b.S_button = _M_button::none;
        return;
    }
    const Rdata& z = b.SunPo.ZokuSeiData;
    b.Gamen_Msg(z.ztyp == DrMozi
                    ? QStringLiteral("文字No.%1").arg(z.no)
                    : QStringLiteral("線色No.%1 線種No.%2").arg(z.col).arg(z.typ),
                false);
    b.FKomand_ichi = 20;
    ReturnToCommand(b);
    b.S_button = _M_button::none;
}

QString ReadString(const TcadBox& b)
{
    const Tdrawinp& store = *b.MyDraw1;
    const int32_t s = b.SunPo.ZokuSeiData.s;
    return s >= 0 && s < store.FStrList.size() ? store.FStrList[s] : QString();
}

// (C) One text read into the buffer; from a leader command it is put
// before or after what the buffer holds.
void ReadOneText(TcadBox& b)
{
    if (!Moziyomu_Hit(b, b.DNstart.x, b.DNstart.y)) {
        b.Gamen_Msg(QStringLiteral("読取失敗 "), false);
        b.S_button = _M_button::none;
        return;
    }
    const QString got = ReadString(b);
    QString& buffer = b.SunPo.MoziRetu2;
    if (b.FlgButonType == dtRenSunpoCyusin || b.FlgButonType == dtRenSunpoCyusin2) {
        b.SunPo.MozizokuHenNo = b.SunPo.ZokuSeiData.no;
        if (buffer.isEmpty() || b._shift_typ == 0)
            buffer = got;
        else if (b._shift_typ == 1)
            buffer = got + QStringLiteral("..") + buffer;
        else
            buffer = buffer + QStringLiteral("..") + got;
    } else {
        buffer = got;
    }
    b.PostNotification(canvas_notice::TextRead);
    ReturnToCommand(b);
    b.S_button = _M_button::none;
    b._shift_typ = 0;
}

// (D) One more text added to the buffer; the mode stays.
void AddText(TcadBox& b)
{
    b.S_button = _M_button::none;
    if (!Moziyomu_Hit(b, b.DNold.x, b.DNold.y)) {
        b.Gamen_Msg(QStringLiteral("読取失敗 "), false);
        return;
    }
    b.SunPo.MozizokuHenNo = b.SunPo.ZokuSeiData.no;
    QString& buffer = b.SunPo.MoziRetu2;
    const QString got = ReadString(b);
    buffer = buffer.isEmpty() ? got : buffer + QStringLiteral("..") + got;
    b.PostNotification(canvas_notice::TextRead);
}

// (E) The figure under the press given the current attributes.
void ChangeAttributes(TcadBox& b)
{
    if (ZokuseiHen_Zikou(b, b.DNstart.x, b.DNstart.y))
        b.FKomand_ichi = 45;
    else
        b.Gamen_Msg(QStringLiteral("読取失敗 "), false);
    ReturnToCommand(b);
    b.S_button = _M_button::none;
}

} // namespace

uint8_t Zokusei_Hit(TcadBox& b, uint8_t Shift, double X, double Y)
{
    const int32_t i = AttributeFigureAt(b, X, Y, Shift != 0);
    if (i < 0)
        return 0;
    b.SunPo.ZokuSeiData = b.MyDraw1->Fdata[static_cast<size_t>(i)];
    Rdata& z = b.SunPo.ZokuSeiData;
    if (z.ztyp == DrMozi) {
        z.col = b.FPencol;
        z.typ = b.FPentyp;
        z.flg = 0;
        b.FMozi_No = z.no;
        if (b.FButonType == dtzokusei && b.FlgButonType == dtMozi)
            b.PostNotification(canvas_notice::TextAttributesPicked);
    }
    return 1;
}

bool ZokuseiHen_Zikou(TcadBox& b, double X, double Y)
{
    Tdrawinp& store = *b.MyDraw1;
    const int32_t i = AttributeFigureAt(b, X, Y, false);
    if (i < 0)
        return false;
    Rdata r = store.Fdata[static_cast<size_t>(i)];
    store.BeginOperation();
    if (r.ztyp == DrMozi) {
        const QString s = r.s >= 0 && r.s < store.FStrList.size() ? store.FStrList[r.s] : QString();
        const double hOld = r.no < b.FMyMoziRetu.size() ? b.FMyMoziRetu[r.no].takasa * 0.1 : 0;
        const double hNew = b.FMyMoziRetu[b.FMozi_No].takasa * 0.1;
        const Rdata old = r;
        r.col = b.FPencol;
        r.typ = b.FPentyp;
        r.no = b.FMozi_No;
        store.data_del(i);
        // The end follows the string in the new style and the text's own
        // writing direction, not the one current for new texts. A text
        // without characters is changed all the same: it comes back with its
        // empty string and keeps its end point.
        MoziData_Add4(b, r, s, std::nullopt, EmptyString::Kept);
        if (hOld > hNew)
            b.MoziHani_Saisakuga(old.mx1, old.my1, old.mx2, old.my2, hOld, old.y_t,
                                 canvas::TextSlantOf(b, old));
        else {
            const Rdata& added = store.Fdata[static_cast<size_t>(store.Fdata.Count() - 1)];
            b.MoziHani_Saisakuga(added.mx1, added.my1, added.mx2, added.my2, hNew, added.y_t,
                                 canvas::TextSlantOf(b, added));
        }
    } else {
        const Rdata old = r;
        r.col = b.FPencol;
        r.typ = b.FPentyp;
        r.glp = b.FWriteGrupe_No;
        r.lay = b.FWriteReiya_No;
        r.flg = 0;
        store.data_del(i);
        store.cdata_add(r, 0);
        // The old look goes and the new one shows at the next paint of
        // this place.
        if (old.ztyp == DrSen)
            b.SenHani_Saisakuga(old.x1, old.y1, old.x2, old.y2);
        else if (old.ztyp == Dren)
            b.Hani_Saisakuga(old.ex1 - old.r, old.ey1 - old.r, old.ex1 + old.r, old.ey1 + old.r);
        else
            b.Hani_Saisakuga(old.tx1, old.ty1, old.tx1, old.ty1);
    }
    RecullAfterTextEdit(b);
    return true;
}

void zokusei_Down(TcadBox& b, ShiftState Shift, double X, double Y)
{
    b._shift_typ = 0;
    switch (Shift.bits) {
    case ssLeft:
    case ssLeft | ssCtrl: b.S_button = _M_button::L; break;
    case ssLeft | ssShift:
        b.S_button = _M_button::SL;
        b._shift_typ = 1;
        break;
    case ssRight:
    case ssRight | ssShift:
        b.S_button = _M_button::R;
        b._shift_typ = 2;
        break;
    case ssRight | ssCtrl: b.S_button = _M_button::R; break;
    default: break;
    }
    if (b.S_button == _M_button::L || b.S_button == _M_button::SL || b.S_button == _M_button::R)
        b.DNold = {X, Y};
}

void zokusei_Move(TcadBox& b, ShiftState Shift, double X, double Y)
{
    const Sbuttontype mode = b.FButonType;
    if (b.DragMenu_Check(Shift, mode, X, Y)) {
        b.Ring_Draw();
        b.Ring_Switch = true;
        b.S_button = _M_button::none;
        return;
    }
    if (mode == dtzokusei || mode == dtZokuseiHen)
        b.Msg(QStringLiteral(
            "*属性取得　対象線、文字指示    [左クリック（属性取得）：右クリック（属性変更）]"));
    else if (mode == dtzikukaku || mode == dtzikukaku2)
        b.Msg(QStringLiteral("角度取得  対象線指示"));
}

void zokusei_Up(TcadBox& b, ShiftState, double, double)
{
    const _M_button btn = b.S_button;
    if (btn == _M_button::none)
        return;
    const Sbuttontype mode = b.FButonType;
    if (mode == dtzikukaku || mode == dtzikukaku2)
        TakeAxisAngle(b);
    else if (mode == dtzokusei && (btn == _M_button::L || btn == _M_button::SL))
        TakeAttributes(b);
    else if (mode == dtMoziyomu)
        ReadOneText(b);
    else if (mode == dtMoziyomu2 && btn == _M_button::L)
        AddText(b);
    else if (mode == dtMoziyomu2 && btn == _M_button::R) {
        b.PostNotification(canvas_notice::ReadingFinished);
        b.S_button = _M_button::none;
    } else if ((mode == dtzokusei || mode == dtZokuseiHen) && btn == _M_button::R)
        ChangeAttributes(b);
}
