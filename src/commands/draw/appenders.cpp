#include "commands/draw/appenders.h"

#include "canvas/tcadbox.h"
#include "canvas/text/mozi_view.h"
#include "commands/draw/text_extent.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace {

// Hands the record to the store, as a new operation or joining the running
// one. When the store refuses it, a new operation this call asked for is
// forgotten again, so the previous operation stays undoable.
void Append(Tdrawinp& store, const Rdata& rec, bool newOperation, bool drawList)
{
    const bool wasPending = store.OperationPending();
    if (newOperation)
        store.BeginOperation();
    try {
        if (drawList)
            store.data_add(rec);
        else
            store.cdata_add(rec);
    } catch (...) {
        if (newOperation && !wasPending)
            store.DropPendingOperation();
        throw;
    }
}

// A record of kind `kind`, all zero (unmarked, reserved fields empty) but
// for its attributes.
Rdata Record(ZuDrawType kind, uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay)
{
    Rdata r;
    r.ztyp = kind;
    r.typ = typ;
    r.col = col;
    r.glp = glp;
    r.lay = lay;
    return r;
}

Rdata LineRecord(double x1, double y1, double x2, double y2, uint8_t typ, uint8_t col,
                 uint8_t glp, uint8_t lay, uint16_t sflg2 = 0)
{
    Rdata r = Record(DrSen, typ, col, glp, lay); // z1, z2, sflg1 stay 0
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.sflg2 = sflg2;
    return r;
}

Rdata CurrentLine(const TcadBox& b, double x1, double y1, double x2, double y2)
{
    return LineRecord(x1, y1, x2, y2, b.FPentyp, b.FPencol, b.FWriteGrupe_No, b.FWriteReiya_No);
}

Rdata CircleRecord(double x, double y, double r, double henpei, double s_kaku, double e_kaku,
                   double katamuki, uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay)
{
    Rdata c = Record(Dren, typ, col, glp, lay); // ez1, eflg1-3, edmy1-2 stay 0
    c.ex1 = x;
    c.ey1 = y;
    c.r = r;
    c.henpei = henpei;
    c.kaisikaku = s_kaku;
    c.syurokaku = e_kaku;
    c.katamuki = katamuki;
    return c;
}

Rdata PointRecord(double x, double y, uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay)
{
    Rdata t = Record(DrTen, typ, col, glp, lay); // a plain point: its flags stay 0
    t.tx1 = x;
    t.ty1 = y;
    return t;
}

// ---- Texts ----

// Builds and appends one text; the end point follows the text-extent rule.
// Nothing changes when the store refuses the text.
void AppendText(TcadBox& b, double mx, double my, double kakudo, const QString& str,
                uint8_t style, uint8_t glp, uint8_t lay, bool vertical)
{
    if (str.isEmpty())
        return;
    if (style >= b.FMyMoziRetu.size())
        throw RangeError("text style " + std::to_string(style) + " out of range");
    const Rmoziretu2& st = b.FMyMoziRetu[style];
    double w = st.Haba, h = st.takasa, p = st.Pitch;
    QString measured = str;
    // A per-text style suffix is measured as it is drawn: the text before it,
    // with its sizes where they are above 0, cut to whole numbers.
    TMoziViewobj& view = canvas::MoziView(b);
    if (view.wh_check(str, st)) {
        measured = view.FHenMozi;
        if (view.FMoziw > 0)
            w = std::trunc(view.FMoziw);
        if (view.FMozih > 0)
            h = std::trunc(view.FMozih);
        if (view.FMoziAki > 0)
            p = std::trunc(view.FMoziAki);
    }
    const double advance = vertical ? h : w;
    const double cross = vertical ? w : h;

    // The style number is the text's pen as well; mz1, mz2, senmozi,
    // ninimozi and mflg1 stay 0.
    Rdata m = Record(DrMozi, 0, style, glp, lay);
    m.no = style;
    m.mx1 = mx;
    m.my1 = my;
    m.kakudo = kakudo;
    m.y_t = vertical ? YtVertical : 0;
    PolarPoint(m.mx2, m.my2, kakudo, TextExtentLength(measured, advance, p), mx, my);

    Tdrawinp& store = *b.MyDraw1;
    store.FStrList.append(str);
    m.s = static_cast<int32_t>(store.FStrList.size() - 1);
    try {
        Append(store, m, false, false);
    } catch (...) {
        store.FStrList.removeLast();
        throw;
    }
    b.Mozid = cross / 10;
}

// ---- Rectangles ----

bool Near(double a, double b) { return std::fabs(a - b) <= 0.001; }

bool AxisAngle(double kakudo)
{
    return Near(kakudo, 0) || Near(kakudo, 90) || Near(kakudo, 180) || Near(kakudo, 270) ||
           Near(kakudo, 360);
}

// P turned about C by kakudo degrees; within 0.001 of a right angle or of
// zero the turn is exact, so such a rectangle is stored axis-parallel.
Tpointdbl TurnAbout(Tpointdbl P, Tpointdbl C, double kakudo)
{
    const double dx = P.x - C.x, dy = P.y - C.y;
    if (Near(kakudo, 0) || Near(kakudo, 360))
        return P;
    if (Near(kakudo, 90))
        return {C.x - dy, C.y + dx};
    if (Near(kakudo, 180))
        return {C.x - dx, C.y - dy};
    if (Near(kakudo, 270))
        return {C.x + dy, C.y - dx};
    const double k = kakudo * kDegToRad;
    const double c = std::cos(k), s = std::sin(k);
    return {C.x + dx * c - dy * s, C.y + dx * s + dy * c};
}

bool Zero(double d) { return std::fabs(d) <= 1e-16; }

bool Usable(Tpointdbl P1, Tpointdbl P2)
{
    const double dx = P2.x - P1.x, dy = P2.y - P1.y;
    return dx * dx + dy * dy > 1e-12;
}

// The foot of the perpendicular from Q on the line through P1 and P2.
Tpointdbl Foot(Tpointdbl Q, Tpointdbl P1, Tpointdbl P2)
{
    const double dx = P2.x - P1.x, dy = P2.y - P1.y;
    const double t = ((Q.x - P1.x) * dx + (Q.y - P1.y) * dy) / (dx * dx + dy * dy);
    return {P1.x + t * dx, P1.y + t * dy};
}

// One corner of the rectangle with the opposite corners P and Q: where the
// line through P along one side direction meets the line through Q along the
// other. `onQ` is an auxiliary point on the line through Q, `onP` one on the
// line through P; `atAxisX` and `atAxisY` are the corners the exact axis
// cases give. None when neither auxiliary line is usable.
std::optional<Tpointdbl> Corner(Tpointdbl P, Tpointdbl Q, Tpointdbl onQ, Tpointdbl onP,
                                Tpointdbl atAxisX, Tpointdbl atAxisY)
{
    if (Zero(Q.x - onQ.x))
        return atAxisX;
    if (Zero(Q.y - onQ.y))
        return atAxisY;
    if (Usable(Q, onQ))
        return Foot(P, Q, onQ);
    if (Zero(P.x - onP.x))
        return atAxisY;
    if (Zero(P.y - onP.y))
        return atAxisX;
    if (Usable(P, onP))
        return Foot(Q, P, onP);
    return std::nullopt;
}

// The corner on the line through A along the unit direction `dir`, across
// from C: the rectangle with the diagonal A-C whatever its shape.
Tpointdbl Projected(Tpointdbl A, Tpointdbl C, Tpointdbl dir)
{
    const double t = (C.x - A.x) * dir.x + (C.y - A.y) * dir.y;
    return {A.x + t * dir.x, A.y + t * dir.y};
}

void AppendLines(TcadBox& b, Tdrawinp& store, std::initializer_list<std::pair<Tpointdbl, Tpointdbl>> lines,
                 bool newOperation)
{
    bool first = newOperation;
    for (const auto& [p, q] : lines) {
        Append(store, CurrentLine(b, p.x, p.y, q.x, q.y), first, true);
        first = false;
    }
}

} // namespace

// ---- Lines ----

// The appenders the canvas itself commits figure arrays with are its own
// methods; the free functions here hand over to them.

void SenData_Add(TcadBox& box, Tdrawinp& store, double x1, double y1, double x2, double y2)
{
    box.SenData_Add2(0, 0, x1, y1, x2, y2, 0, 0, true, 0, store); // 0: the current setting
}

void SenData_Add2(TcadBox& box, Tdrawinp& store, double x1, double y1, double x2, double y2,
                  uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay, uint16_t sflg2,
                  uint8_t newJournal)
{
    box.SenData_Add2(col, typ, x1, y1, x2, y2, lay, glp, newJournal != 0, sflg2, store);
}

void SenData_Add3(TcadBox& box, Tdrawinp& store, double x1, double y1, double x2, double y2,
                  uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay, uint16_t sflg2,
                  uint8_t newJournal)
{
    (void)box;
    Append(store, LineRecord(x1, y1, x2, y2, typ, col, glp, lay, sflg2), newJournal != 0, true);
}

void SenData_cAdd(TcadBox& box, Tdrawinp& store, uint8_t newJournal, double x1, double y1,
                  double x2, double y2)
{
    Append(store, CurrentLine(box, x1, y1, x2, y2), newJournal != 0, false);
}

// ---- The outside appenders ----

void SenGaibuAdd(TcadBox& box, double Xa1, double Ya1, double Xa2, double Ya2, uint8_t Sencol,
                 uint8_t Sentyp, uint8_t _Dcls)
{
    const Rdata r = LineRecord(box.Grupe_Scalewari(Xa1), box.Grupe_Scalewari(Ya1),
                               box.Grupe_Scalewari(Xa2), box.Grupe_Scalewari(Ya2), Sentyp, Sencol,
                               box.FWriteGrupe_No, box.FWriteReiya_No);
    Append(*box.MyDraw1, r, _Dcls == 0, false);
}

void EnGaibuAdd(TcadBox& box, double _X1, double _Y1, double _r, double _henpei, double _s_kaku,
                double _e_kaku, double _katamuki, uint8_t Sencol, uint8_t Sentyp, uint8_t _Dcls)
{
    const Rdata c = CircleRecord(box.Grupe_Scalewari(_X1), box.Grupe_Scalewari(_Y1),
                                 box.Grupe_Scalewari(std::fabs(_r)), std::fabs(_henpei), _s_kaku,
                                 _e_kaku, _katamuki, Sentyp, Sencol, box.FWriteGrupe_No,
                                 box.FWriteReiya_No);
    Append(*box.MyDraw1, c, _Dcls == 0, false);
}

void TenGaibuAdd(TcadBox& box, double Xa1, double Ya1, uint8_t Sencol, uint8_t Sentyp,
                 uint8_t _Dcls)
{
    const Rdata t = PointRecord(box.Grupe_Scalewari(Xa1), box.Grupe_Scalewari(Ya1), Sentyp,
                                Sencol, box.FWriteGrupe_No, box.FWriteReiya_No);
    Append(*box.MyDraw1, t, _Dcls == 0, false);
}

// ---- Texts ----

void MoziGaibuAdd(TcadBox& box, double _mx, double _my, double _kakudo, const QString& _Str,
                  uint8_t _MoziNo, uint8_t TateMozi)
{
    AppendText(box, box.Grupe_Scalewari(_mx), box.Grupe_Scalewari(_my), _kakudo, _Str, _MoziNo,
               box.FWriteGrupe_No, box.FWriteReiya_No, TateMozi != 0);
}

void MoziFGaibuAdd(TcadBox& box, double _mx, double _my, double _kakudo, const QString& _Str,
                   uint8_t _col, uint8_t _glp, uint8_t _Lay, uint8_t _y_t)
{
    AppendText(box, _mx, _my, _kakudo, _Str, _col, _glp, _Lay, _y_t != 0);
}

// ---- Rectangles ----

void Box_Add(TcadBox& box, Tdrawinp& store, double x1, double y1, double x2, double y2)
{
    Rdata r = CurrentLine(box, x1, y1, x2, y2);
    r.ztyp = DrBox;
    Append(store, r, true, true);
}

void Boxsunpo_Add(TcadBox& box, Tdrawinp& store, double x1, double y1, double x2, double y2,
                  double kakudo)
{
    const Tpointdbl A{x1, y1};
    const auto R = [&](double x, double y) { return TurnAbout({x, y}, A, kakudo); };
    if (std::fabs(x1 - x2) < 1e-4) {
        AppendLines(box, store, {{A, R(x1, y2)}}, true);
        return;
    }
    if (std::fabs(y1 - y2) < 1e-4) {
        AppendLines(box, store, {{A, R(x2, y1)}}, true);
        return;
    }
    AppendLines(box, store,
                {{A, R(x2, y1)}, {R(x1, y2), R(x2, y2)}, {A, R(x1, y2)}, {R(x2, y1), R(x2, y2)}},
                true);
}

void BoxSen_Add(TcadBox& box, Tdrawinp& store, uint8_t journalStarted, double x1, double y1,
                double x2, double y2, double kakudo)
{
    const Tpointdbl A{x1, y1}, C{x2, y2};
    const Tpointdbl AxC{x2, y1}, CxA{x1, y2}; // the corners of the unturned rectangle
    const Tpointdbl u = TurnAbout({1, 0}, {0, 0}, kakudo), v = TurnAbout({0, 1}, {0, 0}, kakudo);
    Tpointdbl B, D;
    if (y1 == y2 && !AxisAngle(kakudo)) {
        // A level diagonal at a slant: every auxiliary point falls on A or C,
        // and the construction would fold the rectangle onto its diagonal.
        B = Projected(A, C, u);
        D = Projected(A, C, v);
    } else {
        // Where no auxiliary line is usable the sides are shorter than about
        // 1e-6; the corners then come from the plain projection.
        B = Corner(A, C, TurnAbout(AxC, C, kakudo), TurnAbout(AxC, A, kakudo), AxC, CxA)
                .value_or(Projected(A, C, u));
        D = Corner(C, A, TurnAbout(CxA, A, kakudo), TurnAbout(CxA, C, kakudo), CxA, AxC)
                .value_or(Projected(A, C, v));
    }
    AppendLines(box, store, {{A, B}, {B, C}, {C, D}, {A, D}}, journalStarted == 0);
}

// ---- Circles and arcs ----

void EnData_Add(TcadBox& box, Tdrawinp& store, double x, double y, double r, double henpei,
                double s_kaku, double e_kaku, double katamuki)
{
    box.EnData_Add2(true, 0, x, y, r, henpei, s_kaku, e_kaku, katamuki, 0, 0, store);
}

void EnData_Add2(TcadBox& box, Tdrawinp& store, double x, double y, double r, double henpei,
                 double s_kaku, double e_kaku, double katamuki, uint8_t typ, uint8_t col,
                 uint8_t lay, uint8_t newJournal)
{
    box.EnData_Add2(newJournal != 0, col, x, y, r, henpei, s_kaku, e_kaku, katamuki, typ, lay,
                    store);
}

// ---- Points ----

void Tenk_Add(TcadBox& box, Tdrawinp& store, double x, double y)
{
    Append(store, PointRecord(x, y, box.FPentyp, box.FPencol, box.FWriteGrupe_No,
                              box.FWriteReiya_No),
           true, true);
}

void Ten_Add(TcadBox& box, Tdrawinp& store, double x, double y)
{
    Append(store, PointRecord(x, y, box.FPentyp, box.FPencol, box.FWriteGrupe_No,
                              box.FWriteReiya_No),
           false, true);
}

void Ten_Add2(TcadBox& box, Tdrawinp& store, double x, double y, uint8_t col, uint8_t lay,
              uint8_t newJournal)
{
    box.Ten_Add2(col, lay, x, y, newJournal != 0, store);
}
