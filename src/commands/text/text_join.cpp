#include "commands/text/text_join.h"

#include "canvas/selection/selection.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text_appenders.h"
#include "commands/text/character_position.h"
#include "commands/text/text_click_common.h"
#include "commands/text/text_pick_band.h"

#include <cmath>

namespace {

const Rdata* JoinTextAt(const Tdrawinp& store, int32_t i)
{
    if (i < 0 || i >= store.Fdata.Count())
        return nullptr;
    const Rdata& t = store.Fdata[static_cast<size_t>(i)];
    return t.ztyp == DrMozi ? &t : nullptr;
}

QString JoinStringOf(const Tdrawinp& store, const Rdata& t)
{
    return t.s >= 0 && t.s < store.FStrList.size() ? store.FStrList[t.s] : QString();
}

// The source picked at the first click is still at DelsenNo: an undo or
// another change between the clicks may have moved it.
bool JoinSourceStillThere(const TcadBox& b)
{
    const Tdrawinp& store = *b.MyDraw1;
    return JoinTextAt(store, b.DelsenNo) &&
           store.Fdata.serial(static_cast<size_t>(b.DelsenNo)) == b.DelsenSerial;
}

// The source picked at the first click, wherever an undo or another change
// between the clicks moved it in the list; null when it is gone.
Rdata* PickedSource(TcadBox& b)
{
    if (b.DelsenNo < 0)
        return nullptr;
    Tdrawinp& store = *b.MyDraw1;
    const int64_t at = store.Fdata.indexOfSerial(b.DelsenSerial, b.DelsenNo);
    if (at < 0)
        return nullptr;
    Rdata& t = store.Fdata[static_cast<size_t>(at)];
    return t.ztyp == DrMozi ? &t : nullptr;
}

// Text t marked (highlighted) or not and shown so at once. Smoothed glyph
// edges drawn over the text's other look blend with it: the band is
// repainted as well, to show the text exactly.
void ShowMarked(TcadBox& b, Rdata& t, bool marked)
{
    t.flg = marked ? FlgMarked : 0;
    DrawTextOver(b, t, marked ? 2 : 0, false);
    canvas::RepaintOwnTextBand(b, t);
}

int32_t JoinPick(TcadBox& b, bool Highlight, double X, double Y, TextBand band)
{
    Tdrawinp& store = *b.MyDraw1;
    if (store.Fdata.Count() == 0)
        return -1;
    if (!b.Ring_Switch) {
        b.Ring_Draw();
        b.Ring_Switch = true;
    }
    b.FHaniAka_Cyu = true;
    const int32_t i = TextUnderPoint(b, X, Y, band, true);
    if (i < 0)
        return -1;
    // A pick that draws nothing leaves the mark as it is, so that the
    // screen keeps showing what the mark says: the source clicked again in
    // the second step stays the highlighted source.
    if (!Highlight)
        return i;
    Rdata& t = store.Fdata[static_cast<size_t>(i)];
    ShowMarked(b, t, t.flg != FlgMarked);
    return i;
}

// Marks a removed text's place for repainting: its band lengthened by one
// height and started half a height below the base line.
void RepaintJoinedAway(TcadBox& b, const Rdata& t)
{
    const double h = b.FMyMoziRetu[t.no].takasa * 0.1;
    const double L = std::hypot(t.mx2 - t.mx1, t.my2 - t.my1);
    const double a = std::atan2(t.my2 - t.my1, t.mx2 - t.mx1);
    const double c = std::cos(a), s = std::sin(a);
    auto at = [&](double u, double v) {
        return Tpointdbl{t.mx1 + u * c - v * s, t.my1 + u * s + v * c};
    };
    const Tpointdbl p1 = at(0, -h / 2), p2 = at(L + h, -h / 2);
    b.MoziHani_Saisakuga(p1.x, p1.y, p2.x, p2.y, 1.4 * h, t.y_t, canvas::TextSlantOf(b, t));
}

void EndJoinStep(TcadBox& b)
{
    b.FB_Switch = _Bswitch::_off;
    b.DelsenNo = b.DelsenNo2 = -1;
    b.DelsenSerial = NoFigureSerial;
}

} // namespace

void RenKetuMozi_Down(TcadBox& b, ShiftState Shift, double X, double Y)
{
    if (!TakeLeftOrRightButton(b.S_button, Shift))
        return;
    if (b.FB_Switch == _Bswitch::_off)
        b.Dstart = {X, Y};
    else
        b.Kold = {X, Y};
}

void RenKetuMozi_Move(TcadBox& b, ShiftState Shift, double X, double Y)
{
    if (b.DragMenu_Check(Shift, dtRenKetuMozi, X, Y)) {
        b.S_button = _M_button::none;
        return;
    }
    const uint8_t held = Shift.bits;
    if (held != 0 && held != ssShift && held != ssCtrl)
        return;
    b.Msg(b.FB_Switch == _Bswitch::_off
              ? QStringLiteral("連結元の文字指示[左ｸﾘｯｸ:文字ｸﾘｯｸ位置で前後連結切替][右ｸﾘｯｸ:挿入位置指示]")
              : QStringLiteral("連結する文字指示[左ｸﾘｯｸ:文字連結移動][右ｸﾘｯｸ:文字連結複写]"));
}

void RenKetuMozi_Up(TcadBox& b, ShiftState, double, double)
{
    if (b.S_button == _M_button::none)
        return;
    Tdrawinp& store = *b.MyDraw1;
    if (b.FB_Switch == _Bswitch::_off) {
        const bool found =
            b.S_button == _M_button::L
                ? RenKetuMozi_ZengoHit(b, b.DelsenNo, true, b.Dstart.x, b.Dstart.y, b.FmoziSakiAto)
                : RenKetuMozi_Hit(b, b.DelsenNo, true, b.Dstart.x, b.Dstart.y);
        if (!found)
            return;
        b.DelsenSerial = store.Fdata.serial(static_cast<size_t>(b.DelsenNo));
        b.FMRenketuType = b.S_button == _M_button::R;
        b.FB_Switch = _Bswitch::on1;
        if (b.FMRenketuType)
            b.HitTen_Mark(b.Dstart.x, b.Dstart.y, 0);
        return;
    }
    if (!JoinSourceStillThere(b)) {
        // The drawing changed under the picked source: nothing to join to,
        // and the source, wherever it went, is picked no longer.
        if (Rdata* t = PickedSource(b); t && t->flg == FlgMarked)
            ShowMarked(b, *t, false);
        EndJoinStep(b);
        return;
    }
    if (!RenKetuMozi_Hit(b, b.DelsenNo2, false, b.Kold.x, b.Kold.y) || b.DelsenNo2 == b.DelsenNo)
        return;
    const bool move = b.S_button == _M_button::L;
    QString joined;
    bool removed = false;
    if (!b.FMRenketuType) {
        removed = Mozi_Renketu(b, b.DelsenNo, b.DelsenNo2, move, b.FmoziSakiAto, joined);
    } else {
        Mozi_Sounyu(b, b.DelsenNo, b.DelsenNo2, b.Dstart.x, b.Dstart.y, joined);
        if (!joined.isEmpty()) {
            QString scratch;
            removed = Mozi_Renketu(b, b.DelsenNo, b.DelsenNo2, move, b.FmoziSakiAto, scratch);
        }
    }
    // Two texts without characters join into one without characters: the
    // removed texts are never simply gone.
    if (removed)
        MoziData_Add3(b, b.Hiroi_Data, joined, false, EmptyString::Kept);
    RecullAfterTextEdit(b);
    EndJoinStep(b);
    b.FKomand_ichi = 49;
}

void RenKetuMozi_Esc(TcadBox& b)
{
    if (Rdata* t = PickedSource(b))
        ShowMarked(b, *t, false);
    EndJoinStep(b);
    b.FHaniAka_Cyu = false;
}

bool RenKetuMozi_ZengoHit(TcadBox& b, int32_t& Index, bool Highlight, double X, double Y,
                          bool& After)
{
    const int32_t i = JoinPick(b, Highlight, X, Y, TextBand::CharacterExact);
    if (i < 0)
        return false;
    const Rdata& t = b.MyDraw1->Fdata[static_cast<size_t>(i)];
    After = std::hypot(X - t.mx2, Y - t.my2) <= std::hypot(X - t.mx1, Y - t.my1);
    Index = i;
    return true;
}

bool RenKetuMozi_Hit(TcadBox& b, int32_t& Index, bool Highlight, double X, double Y)
{
    const int32_t i = JoinPick(b, Highlight, X, Y, TextBand::Style);
    if (i < 0)
        return false;
    Index = i;
    return true;
}

bool Mozi_Renketu(TcadBox& b, int32_t Source, int32_t Other, bool Move, bool After,
                  QString& Joined)
{
    Joined.clear();
    Tdrawinp& store = *b.MyDraw1;
    const Rdata* src = JoinTextAt(store, Source);
    const Rdata* oth = JoinTextAt(store, Other);
    if (!src || !oth)
        return false;
    const Rdata source = *src, other = *oth;
    const QString s1 = JoinStringOf(store, source), s2 = JoinStringOf(store, other);
    Joined = After ? s1 + s2 : s2 + s1;
    b.Hiroi_Data = source;
    store.BeginOperation();
    if (Move) {
        store.data_del(std::max(Source, Other));
        store.data_del(std::min(Source, Other));
        RepaintJoinedAway(b, other);
    } else {
        store.data_del(Source);
    }
    RepaintJoinedAway(b, source);
    return true;
}

void Mozi_Sounyu(TcadBox& b, int32_t Source, int32_t Other, double X, double Y, QString& Joined)
{
    Joined.clear();
    Tdrawinp& store = *b.MyDraw1;
    const Rdata* src = JoinTextAt(store, Source);
    if (!src)
        return;
    const Rdata* oth = JoinTextAt(store, Other);
    const QString other = oth ? JoinStringOf(store, *oth) : QString();
    const TMoziSetuDanobj at(*src, JoinStringOf(store, *src), b.FMyMoziRetu, X, Y, 0, 0, src->y_t,
                             0);
    if (!at.HenStr1().isEmpty() && !at.HenStr2().isEmpty()) {
        Joined = at.HenStr1() + other + at.HenStr2();
        return;
    }
    Rdata& t = store.Fdata[static_cast<size_t>(Source)];
    t.flg = 0;
    b.MoziHani_Saisakuga(t.mx1, t.my1, t.mx2, t.my2, TextBandHeight(b, t, TextBand::Character),
                         t.y_t, canvas::TextSlantOf(b, t));
}
