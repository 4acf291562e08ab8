// The figure appenders: the one way every command, dialog, reader and the
// redraw's committing add a line, rectangle figure, circle or arc, point or
// text to a drawing. Each builds one record (the box appenders four lines),
// takes its attributes from the canvas's current settings or from its
// arguments, decides whether the figure starts a new operation for undo, and
// hands the record to the store. Starting a new operation is lazy
// (BeginOperation): a figure the store refuses leaves the previous operation
// undoable.

#include "canvas/tcadbox.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text_extent.h"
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
    const TextMeasure tm = MeasureText(b, str, b.FMyMoziRetu[style], vertical);

    // The style number is the text's pen as well; mz1, mz2, senmozi,
    // ninimozi and mflg1 stay 0.
    Rdata m = Record(DrMozi, 0, style, glp, lay);
    m.no = style;
    m.mx1 = mx;
    m.my1 = my;
    m.kakudo = kakudo;
    m.y_t = vertical ? YtVertical : 0;
    PolarPoint(m.mx2, m.my2, kakudo, tm.length, mx, my);

    Tdrawinp& store = *b.MyDraw1;
    store.FStrList.append(str);
    m.s = static_cast<int32_t>(store.FStrList.size() - 1);
    try {
        Append(store, m, false, false);
    } catch (...) {
        store.FStrList.removeLast();
        throw;
    }
    b.Mozid = tm.cross / 10;
}

// ---- Rectangles ----

bool Zero(double d) { return std::fabs(d) <= 1e-16; }

bool Usable(Tpointdbl P1, Tpointdbl P2)
{
    const double dx = P2.x - P1.x, dy = P2.y - P1.y;
    return dx * dx + dy * dy > 1e-12;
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
        return LineFoot(Q.x, Q.y, onQ.x, onQ.y, P.x, P.y);
    if (Zero(P.x - onP.x))
        return atAxisY;
    if (Zero(P.y - onP.y))
        return atAxisX;
    if (Usable(P, onP))
        return LineFoot(P.x, P.y, onP.x, onP.y, Q.x, Q.y);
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

void TcadBox::SenData_Add(Tdrawinp& store, double x1, double y1, double x2, double y2)
{
    Append(store, CurrentLine(*this, x1, y1, x2, y2), true, true);
}

void TcadBox::SenData_Add2(Tdrawinp& store, double x1, double y1, double x2, double y2,
                  uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay, uint16_t sflg2,
                  uint8_t newJournal)
{
    // 0 takes the current setting.
    const Rdata r = LineRecord(x1, y1, x2, y2, typ != 0 ? typ : FPentyp, col != 0 ? col : FPencol,
                               glp != 0 ? glp : FWriteGrupe_No, lay != 0 ? lay : FWriteReiya_No,
                               sflg2);
    Append(store, r, newJournal != 0, true);
}

void TcadBox::SenData_Add3(Tdrawinp& store, double x1, double y1, double x2, double y2,
                  uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay, uint16_t sflg2,
                  uint8_t newJournal)
{
    Append(store, LineRecord(x1, y1, x2, y2, typ, col, glp, lay, sflg2), newJournal != 0, true);
}

void TcadBox::SenData_cAdd(Tdrawinp& store, uint8_t newJournal, double x1, double y1,
                  double x2, double y2)
{
    Append(store, CurrentLine(*this, x1, y1, x2, y2), newJournal != 0, false);
}

// ---- The outside appenders ----

void TcadBox::SenGaibuAdd(double Xa1, double Ya1, double Xa2, double Ya2, uint8_t Sencol,
                 uint8_t Sentyp, uint8_t _Dcls)
{
    const Rdata r = LineRecord(Grupe_Scalewari(Xa1), Grupe_Scalewari(Ya1),
                               Grupe_Scalewari(Xa2), Grupe_Scalewari(Ya2), Sentyp, Sencol,
                               FWriteGrupe_No, FWriteReiya_No);
    Append(*MyDraw1, r, _Dcls == 0, false);
}

void TcadBox::EnGaibuAdd(double _X1, double _Y1, double _r, double _henpei, double _s_kaku,
                double _e_kaku, double _katamuki, uint8_t Sencol, uint8_t Sentyp, uint8_t _Dcls)
{
    const Rdata c = CircleRecord(Grupe_Scalewari(_X1), Grupe_Scalewari(_Y1),
                                 Grupe_Scalewari(std::fabs(_r)), std::fabs(_henpei), _s_kaku,
                                 _e_kaku, _katamuki, Sentyp, Sencol, FWriteGrupe_No,
                                 FWriteReiya_No);
    Append(*MyDraw1, c, _Dcls == 0, false);
}

void TcadBox::TenGaibuAdd(double Xa1, double Ya1, uint8_t Sencol, uint8_t Sentyp,
                 uint8_t _Dcls)
{
    const Rdata t = PointRecord(Grupe_Scalewari(Xa1), Grupe_Scalewari(Ya1), Sentyp,
                                Sencol, FWriteGrupe_No, FWriteReiya_No);
    Append(*MyDraw1, t, _Dcls == 0, false);
}

// ---- Texts ----

void TcadBox::MoziGaibuAdd(double _mx, double _my, double _kakudo, const QString& _Str,
                  uint8_t _MoziNo, uint8_t TateMozi)
{
    AppendText(*this, Grupe_Scalewari(_mx), Grupe_Scalewari(_my), _kakudo, _Str, _MoziNo,
               FWriteGrupe_No, FWriteReiya_No, TateMozi != 0);
}

void TcadBox::MoziFGaibuAdd(double _mx, double _my, double _kakudo, const QString& _Str,
                   uint8_t _col, uint8_t _glp, uint8_t _Lay, uint8_t _y_t)
{
    AppendText(*this, _mx, _my, _kakudo, _Str, _col, _glp, _Lay, _y_t != 0);
}

// ---- Rectangles ----

void TcadBox::Box_Add(Tdrawinp& store, double x1, double y1, double x2, double y2)
{
    Rdata r = CurrentLine(*this, x1, y1, x2, y2);
    r.ztyp = DrBox;
    Append(store, r, true, true);
}

void TcadBox::Boxsunpo_Add(Tdrawinp& store, double x1, double y1, double x2, double y2,
                  double kakudo)
{
    const Tpointdbl A{x1, y1};
    // Exact within 0.001 degree of a right angle or of zero, so such a
    // rectangle is stored axis-parallel.
    const auto R = [&](double x, double y) { return QuarterExactTurnAbout({x, y}, A, kakudo); };
    if (std::fabs(x1 - x2) < 1e-4) {
        AppendLines(*this, store, {{A, R(x1, y2)}}, true);
        return;
    }
    if (std::fabs(y1 - y2) < 1e-4) {
        AppendLines(*this, store, {{A, R(x2, y1)}}, true);
        return;
    }
    AppendLines(*this, store,
                {{A, R(x2, y1)}, {R(x1, y2), R(x2, y2)}, {A, R(x1, y2)}, {R(x2, y1), R(x2, y2)}},
                true);
}

void TcadBox::BoxSen_Add(Tdrawinp& store, uint8_t journalStarted, double x1, double y1,
                double x2, double y2, double kakudo)
{
    const Tpointdbl A{x1, y1}, C{x2, y2};
    const Tpointdbl AxC{x2, y1}, CxA{x1, y2}; // the corners of the unturned rectangle
    const auto turn = [kakudo](Tpointdbl P, Tpointdbl C) {
        return QuarterExactTurnAbout(P, C, kakudo);
    };
    const Tpointdbl u = turn({1, 0}, {0, 0}), v = turn({0, 1}, {0, 0});
    Tpointdbl B, D;
    if (y1 == y2 && QuarterTurnOf(kakudo) < 0) {
        // A level diagonal at a slant: every auxiliary point falls on A or C,
        // and the construction would fold the rectangle onto its diagonal.
        B = Projected(A, C, u);
        D = Projected(A, C, v);
    } else {
        // Where no auxiliary line is usable the sides are shorter than about
        // 1e-6; the corners then come from the plain projection.
        B = Corner(A, C, turn(AxC, C), turn(AxC, A), AxC, CxA)
                .value_or(Projected(A, C, u));
        D = Corner(C, A, turn(CxA, A), turn(CxA, C), CxA, AxC)
                .value_or(Projected(A, C, v));
    }
    AppendLines(*this, store, {{A, B}, {B, C}, {C, D}, {A, D}}, journalStarted == 0);
}

// ---- Circles and arcs ----

void TcadBox::EnData_Add(Tdrawinp& store, double x, double y, double r, double henpei,
                double s_kaku, double e_kaku, double katamuki)
{
    EnData_Add2(store, x, y, r, henpei, s_kaku, e_kaku, katamuki, 0, 0, 0, 1);
}

void TcadBox::EnData_Add2(Tdrawinp& store, double x, double y, double r, double henpei,
                 double s_kaku, double e_kaku, double katamuki, uint8_t typ, uint8_t col,
                 uint8_t lay, uint8_t newJournal)
{
    // Radius and flattening as magnitudes, the angles folded once; 0 takes
    // the current setting, the group is always the current one.
    const Rdata c = CircleRecord(x, y, std::fabs(r), std::fabs(henpei), AngleNormalize(s_kaku),
                                 AngleNormalize(e_kaku), AngleNormalize(katamuki),
                                 typ != 0 ? typ : FPentyp, col != 0 ? col : FPencol,
                                 FWriteGrupe_No, lay != 0 ? lay : FWriteReiya_No);
    Append(store, c, newJournal != 0, true);
}

// ---- Points ----

void TcadBox::Tenk_Add(Tdrawinp& store, double x, double y)
{
    Append(store, PointRecord(x, y, FPentyp, FPencol, FWriteGrupe_No,
                              FWriteReiya_No),
           true, true);
}

void TcadBox::Ten_Add(Tdrawinp& store, double x, double y)
{
    Append(store, PointRecord(x, y, FPentyp, FPencol, FWriteGrupe_No,
                              FWriteReiya_No),
           false, true);
}

void TcadBox::Ten_Add2(Tdrawinp& store, double x, double y, uint8_t col, uint8_t lay,
              uint8_t newJournal)
{
    const Rdata t = PointRecord(x, y, 1, col != 0 ? col : FPencol, FWriteGrupe_No,
                                lay != 0 ? lay : FWriteReiya_No);
    Append(store, t, newJournal != 0, true);
}
