/*
 * Turns mouse presses and releases into entries of a pending site area, which the canvas owns
 * through MySikichiMen. A Down handler stores the point read, and the matching Up handler commits
 * it and advances FB_Switch, so a press has to come before its release. The overlays draw from the
 * lists of the site area, and SikichiMen_Hozon writes the same lists into the drawing before it
 * hands over the table. Cancel and result output both free the object and set FB_Switch back to
 * _off, so the next entry starts a new one.
 */
#include "commands/area/site_area_commands.h"

#include "canvas/tcadbox.h"
#include "commands/area/area_command_input.h"
#include "commands/area/result_table_handover.h"
#include "commands/area/site_area_object.h"
#include "commands/draw/point_input.h"
#include "commands/text/text_tidy_commands.h"
#include "model/tdrawinp.h"

#include <QString>

#include <memory>

namespace {

// WM_USER + 106: an entry got its second point; the panel offers
// "結果出力" and "BACK".
constexpr int kEntryBegun = 106;

// The site area as the canvas holds it.
class SikichiMenHolder : public CommandObject {
public:
    SikichiMenHolder(uint8_t grp, uint8_t lay, double scale, const TRRmoziretu2& styles,
                     uint8_t kind)
        : obj(grp, lay, scale, styles, kind)
    {
    }
    // Held by value, so the pointer SikichiMenOf returns lives exactly as long as the holder in
    // MySikichiMen.
    TSikichiMenobj obj;
};

bool TriangleMode(Sbuttontype m) { return m == dtSikichi || m == dtSikichi2 || m == dtSikichi3; }
bool SiteAreaMode(Sbuttontype m) { return TriangleMode(m) || m == dtSikichi4; }

uint8_t KindOfMode(Sbuttontype m)
{
    // The default covers dtSikichi and also any mode outside the site area, so the result is a
    // usable kind in every case.
    switch (m) {
    case dtSikichi2: return SikichiHeron;
    case dtSikichi3: return SikichiDanmen;
    case dtSikichi4: return SikichiZahyo;
    default: return SikichiSansya;
    }
}

TSikichiMenobj& SikichiMenFor(TcadBox& box)
{
    // An object already there is returned whatever its kind; the current mode decides the kind
    // just for a new one.
    if (TSikichiMenobj* o = SikichiMenOf(box))
        return *o;
    return NewSikichiMen(box, KindOfMode(box.FButonType));
}

// The figures of the result output join its operation; the full redraw
// that follows shows them.
void WriteSiteLine(TcadBox& box, const RSendata& l)
{
    box.SenData_Add3(*box.MyDraw1, l.x1, l.y1, l.x2, l.y2, l.typ, l.col, box.FWriteGrupe_No,
                     box.FWriteReiya_No, 0, 0);
}

void WriteSiteText(TcadBox& box, const Rmoziko& m)
{
    // Works on a copy because the stored label has to stay as it is; the group and layer are those
    // current at output time, not those at entry.
    Rmoziko t = m;
    t.glp = box.FWriteGrupe_No;
    t.lay = box.FWriteReiya_No;
    MoziKeka_Touroku(box, t);
}

void WriteEllipse(TcadBox& box, const Renkodata& e)
{
    box.EnData_Add2(*box.MyDraw1, e.x, e.y, e.r, e.henpei, e.kaisikaku, e.syurokaku, e.katamuki,
                    e.typ, e.col, box.FWriteReiya_No, 0);
}

} // namespace

TSikichiMenobj* SikichiMenOf(TcadBox& box)
{
    // The cast gives null both for an empty MySikichiMen and for a holder of another type, so
    // callers need one test.
    auto* h = dynamic_cast<SikichiMenHolder*>(box.MySikichiMen.get());
    return h ? &h->obj : nullptr;
}

TSikichiMenobj& NewSikichiMen(TcadBox& box, uint8_t kind)
{
    // The mask keeps the index into FGrupe_Scale within 0 to 15; group 17, for example, would read
    // the scale of group 1.
    const uint8_t g = box.FWriteGrupe_No & 15;
    auto h = std::make_unique<SikichiMenHolder>(box.FWriteGrupe_No, box.FWriteReiya_No,
                                                box.FGrupe_Scale[g], box.FMyMoziRetu, kind);
    // Taken before the move. The holder stays at its place on the heap, so the reference is still
    // good afterwards; a site area held before is destroyed by the assignment.
    TSikichiMenobj& o = h->obj;
    box.MySikichiMen = std::move(h);
    return o;
}

// ---- Triangles: dtSikichi, dtSikichi2, dtSikichi3 ----

void Sikichi_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    double x = X, y = Y;
    if (!ReadAreaPoint(box, Shift, x, y))
        return;
    // FB_Switch says which corner this press gives, and it changes on release. The first press
    // sets all three points, so no corner of the last triangle is left in Dold or Kold.
    switch (box.FB_Switch) {
    case _Bswitch::_off: box.Dstart = box.Dold = box.Kold = {x, y}; break;
    case _Bswitch::on1: box.Dold = {x, y}; break;
    default: box.Kold = {x, y}; break;
    }
    box.HitTen_Mark(x, y, 0);
}

void Sikichi_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y) || Shift.bits != 0)
        return;
    const bool sansya = box.FButonType == dtSikichi;
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        box.Msg(sansya ? QStringLiteral(u"弦始点指示（1点目）　[左クリック:右クリック（点読取り）]")
                       : QStringLiteral(u"１点目指示　[左クリック:右クリック（点読取り）]"));
        return;
    case _Bswitch::on1:
        box.Msg(sansya ? QStringLiteral(u"弦終点指示（2点目）　[左クリック:右クリック（点読取り）]")
                       : QStringLiteral(u"２点目指示　[左クリック:右クリック（点読取り）]"));
        return;
    default:
        box.Msg(sansya ? QStringLiteral(u"矢点指示（3点目）　[左クリック：右クリック（点読取り）]")
                       : QStringLiteral(u"３点目指示　[左クリック:右クリック（点読取り）]"));
        return;
    }
}

void Sikichi_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    // The press is taken: a later release without a press of its own (a
    // middle click) must not take its point again.
    box.S_button = _M_button::none;
    // One triangle runs _off, on1, on2 and back to _off. The object is made at the first release,
    // but it gets an entry no sooner than the third, when all corners are known.
    switch (box.FB_Switch) {
    case _Bswitch::_off:
        SikichiMenFor(box);
        box.FB_Switch = _Bswitch::on1;
        return;
    case _Bswitch::on1:
        box.FB_Switch = _Bswitch::on2;
        box.PostNotification(kEntryBegun);
        return;
    default: {
        box.FB_Switch = _Bswitch::_off;
        TSikichiMenobj& o = SikichiMenFor(box);
        // Dstart and Dold are the first two corners (the base in dtSikichi) and Kold is the third.
        o.Add(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y, box.Kold.x, box.Kold.y, false);
        // The overlay draws the gathered lists and not the entries, so they have to be rebuilt
        // before the view is called.
        o.matome(0);
        SikichiMen_View(box);
        return;
    }
    }
}

// ---- Boundary points: dtSikichi4 ----

void Sikichi4_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    double x = X, y = Y;
    if (!ReadAreaPoint(box, Shift, x, y))
        return;
    // After the first corner FB_Switch stays at on1, so every later press lands in Dold and there
    // is no fixed number of corners.
    if (box.FB_Switch == _Bswitch::_off)
        box.Dstart = box.Dold = {x, y};
    else
        box.Dold = {x, y};
    box.HitTen_Mark(x, y, 0);
}

void Sikichi4_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y) || Shift.bits != 0)
        return;
    box.Msg(QStringLiteral(u"ポイント指示　[左クリック:右クリック（点読取り）]"));
}

void Sikichi4_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    box.S_button = _M_button::none;
    TSikichiMenobj& o = SikichiMenFor(box);
    if (box.FB_Switch == _Bswitch::_off) {
        o.Add_Za(box.Dstart.x, box.Dstart.y);
        SikichiZa_View(box);
        box.FB_Switch = _Bswitch::on1;
        return;
    }
    // From the second corner on, each release adds one entry and notifies the panel again; the
    // first corner alone does not.
    o.Add_Za(box.Dold.x, box.Dold.y);
    SikichiZa_View(box);
    box.PostNotification(kEntryBegun);
}

// ---- Overlays, cancel, result output, back ----

void SikichiMen_View(TcadBox& box)
{
    TSikichiMenobj* o = SikichiMenOf(box);
    if (!o || !TriangleMode(box.FButonType))
        return;
    // Section triangles are kept in DanseiData, and matome(0) puts nothing of them into the F
    // lists, so they are drawn from the entries directly.
    if (box.FButonType == dtSikichi3) {
        for (const RDanseiData& d : o->DanseiData) {
            CopyPen(box, box.Pen_color[d.DSen1.col]);
            for (const RSendata* s : {&d.DSen1, &d.DSen2, &d.DSen3})
                box.SenTos(s->x1, s->y1, s->x2, s->y2, s->typ, box.FCanvas);
        }
        return;
    }
    for (const RSendata& s : o->Fsen_d) {
        CopyPen(box, box.Pen_color[s.col]);
        box.SenTos(s.x1, s.y1, s.x2, s.y2, s.typ, box.FCanvas);
    }
    for (const Rmoziko& m : o->Fstr_d)
        DrawAreaText(box, m);
    for (const Renkodata& e : o->Fen_d) {
        CopyPen(box, box.Pen_color[e.col]);
        box.Arcd2(e.x, e.y, e.r, e.henpei, e.kaisikaku, e.syurokaku, e.katamuki, 1, box.FCanvas);
    }
}

void SikichiZa_View(TcadBox& box)
{
    TSikichiMenobj* o = SikichiMenOf(box);
    if (!o || box.FButonType != dtSikichi4)
        return;
    CopyPen(box, box.Pen_color[box.FPencol]);
    for (const RSikiZaData& p : o->SikiZaData)
        DrawAreaText(box, p.Fugostr);
}

void SikichiMen_esc(TcadBox& box)
{
    // Does nothing in other modes, even when a site area is still held, so their FB_Switch is left
    // alone.
    if (!SiteAreaMode(box.FButonType) || !SikichiMenOf(box))
        return;
    box.MySikichiMen.reset();
    box.FB_Switch = _Bswitch::_off;
    if (box.host)
        box.host->invalidateAll();
}

void SikichiMen_Hozon(TcadBox& box)
{
    TSikichiMenobj* o = SikichiMenOf(box);
    if (!o)
        return;
    // Kept in a local because HandResultTable sets FButonType to dtcopyMenseki, while the last
    // test below still needs the mode the output began in.
    const Sbuttontype mode = box.FButonType;
    // Has to come before the first figure is written, or that figure would fall outside the
    // operation that the table joins.
    BeginResultOutput(box);
    if (mode == dtSikichi4) {
        // Labels entered by hand were never gathered into texts.
        if (!o->Fstr_d.empty()) {
            for (const Rmoziko& m : o->Fstr_d)
                WriteSiteText(box, m);
        } else {
            for (const RSikiZaData& p : o->SikiZaData)
                WriteSiteText(box, p.Fugostr);
        }
        box.Paint_original(false);
        o->HyouzadataSaku();
    } else {
        // dtSikichi3 skips the writing and goes straight to its table.
        if (mode == dtSikichi || mode == dtSikichi2) {
            for (const RSendata& s : o->Fsen_d)
                WriteSiteLine(box, s);
            for (const Rmoziko& m : o->Fstr_d)
                WriteSiteText(box, m);
            for (const Renkodata& e : o->Fen_d)
                WriteEllipse(box, e);
        }
        o->HyoudataSaku();
    }
    const bool ownPens = mode == dtSikichi || mode == dtSikichi2 || mode == dtSikichi4;
    // The table and its strings belong to the site area, so they must be handed over before the
    // reset below, after which `o` no longer points to anything.
    HandResultTable(box, o->HyouData, o->HyouStrData, ownPens ? TablePen::Own : TablePen::Current);
    box.MySikichiMen.reset();
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
    // By now the site area is gone and the mode has changed, so SikichiMen_View adds nothing on
    // top of this redraw.
    if (mode != dtSikichi4)
        box.Paint_original(false);
}

void SikichiMen_Back(TcadBox& box)
{
    TSikichiMenobj* o = SikichiMenOf(box);
    if (!o)
        return;
    o->Back();
    // What the overlay shows and the result output writes follows the
    // entries left.
    if (o->Fkyuseki_type == SikichiZahyo) {
        // Fstr_d is filled here just when matome_za ran before. For corners entered by hand it
        // stays empty, and SikichiMen_Hozon goes on taking the labels from SikiZaData.
        if (!o->Fstr_d.empty())
            o->matome_za();
    } else {
        o->matome(0);
    }
    // FB_Switch is not touched, so corners already given for an unfinished triangle still count;
    // just a press not yet released is forgotten.
    box.S_button = _M_button::none;
    box.Paint_original(false);
}
