/*
 * Turns a kind number, sizes and an angle into figure records, and keeps the lines collected for
 * numbered signs in order. Keisan stores its arguments in the object's fields and runs the one
 * worker whose row in Workers covers the kind. The workers share the steps here: a base-point
 * routine sets Ki_x and Ki_y from the anchor and the angle, then PlaceOutline or PlaceFitting
 * turns a local outline and moves it by that offset. The offset must therefore be set first, since
 * it stays in the object from call to call. Labels go through SignTextRecord and SignTextPlace,
 * which work out start and end from the measured width.
 */
#include "commands/members/figures/member_figure_object.h"

#include "kernel/geometry/points.h"
#include "kernel/geometry/text_box_anchor.h"
#include "kernel/numbers.h"
#include "kernel/selection_order.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/text_extent_length.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Highest usable index into MoziRetu; style numbers above it are clamped to it before any lookup.
constexpr int kLastStyle = TextStyleCount - 1;

// (x, y) turned counter-clockwise by `angle` degrees, exact at the quarter
// turns so that the corners of a turned box land on round values.
Tpointdbl Rotated(double x, double y, double angle)
{
    return QuarterExactTurn(x, y, angle, QuarterFold::Once);
}

} // namespace

TBuzaidanmenobj::TBuzaidanmenobj(std::span<const Rmoziretu2> _MyMoziRetu, double _scale)
{
    CopyStyles(_MyMoziRetu);
    Scale = ScaleDivisor(_scale);
    // Neither slot holds a picked line yet; the kind Drno marks that until a line is stored.
    SenkiData1.ztyp = Drno;
    SenkiData2.ztyp = Drno;
}

TBuzaidanmenobj::~TBuzaidanmenobj() = default;

void TBuzaidanmenobj::CopyStyles(std::span<const Rmoziretu2> styles)
{
    // A longer list is cut off at the array's size; a shorter one leaves the remaining styles as
    // they were.
    const size_t n = std::min(styles.size(), MoziRetu.size());
    for (size_t i = 0; i < n; ++i) {
        Rmoziretu2 s = styles[i];
        s.mozi_ari = 0; // not copied: stays 0
        MoziRetu[i] = s;
    }
}

void TBuzaidanmenobj::syokika(std::span<const Rmoziretu2> _MyMoziRetu, double _scale)
{
    const double scale = ScaleDivisor(_scale);
    // Compared before Scale is overwritten, or the change would be lost. The limit is strict: 100
    // to 101 does not ask for a new reading, 100 to 50 does. The flag is only raised here, never
    // lowered.
    if (std::fabs(Scale - scale) > 1)
        RFirstData5.TaFileHen = true;
    Scale = scale;
    CopyStyles(_MyMoziRetu);
}

std::span<const TBuzaidanmenobj::WorkerRow> TBuzaidanmenobj::Workers()
{
    using T = TBuzaidanmenobj;
    using A = WorkerArg;
    // Ranges include both ends and do not overlap, and Keisan stops at the first match, so a new
    // kind must fall outside the existing rows. Workers with None get 0 even when their row spans
    // several kinds, as 20 to 22 does; the kind itself is still in SiteiTyp.
    static constexpr WorkerRow rows[] = {
        {0, 0, &T::Sub0_H, A::DisplayType},
        {1, 1, &T::Sub1_Kaku, A::DisplayType},
        {2, 2, &T::Sub2_Maru, A::DisplayType},
        {3, 3, &T::Sub3_C, A::DisplayType},
        {4, 4, &T::Sub4_L, A::DisplayType},
        {5, 5, &T::Sub5_Mizo, A::DisplayType},
        {6, 6, &T::Sub6_CT, A::DisplayType},
        {7, 7, &T::Sub7_I, A::DisplayType},
        {8, 8, &T::Sub8_AtL, A::DisplayType},
        {9, 9, &T::Sub9_KeiMizo, A::DisplayType},
        {10, 10, &T::Sub10_KeiL, A::DisplayType},
        {11, 11, &T::Sub11_Keitetu, A::DisplayType},
        {20, 22, &T::Sub20_Kaidan, A::None},
        {30, 30, &T::Sub30_HariDanmen, A::None},
        {31, 31, &T::Sub31_HasiraDanmen, A::None},
        {32, 32, &T::Sub32_KuiDanmen, A::None},
        {33, 33, &T::Sub33_Tekin, A::None},
        {40, 40, &T::Sub40_JwTategu, A::None},
        {50, 50, &T::Sub50_MokuDanmen, A::None},
        {51, 51, &T::Sub51_Hikitigai2, A::None},
        {52, 52, &T::Sub52_Katabiraki, A::None},
        {53, 53, &T::Sub53_Ryoubiraki, A::None},
        {54, 54, &T::Sub54_Zyougemado, A::None},
        {55, 55, &T::Sub55_Hikitigai3, A::None},
        {56, 56, &T::Sub56_Hikitigai4, A::None},
        {61, 61, &T::Sub61_HikitigaiAlumi, A::None},
        {62, 62, &T::Sub62_HikitigaiMoku, A::None},
        {63, 63, &T::Sub63_HirakiDoaSteel, A::None},
        {64, 64, &T::Sub64_HirakiDoaAlumi, A::None},
        {65, 65, &T::Sub65_HirakiDoaMoku, A::None},
        {66, 66, &T::Sub66_Hikitigai4Alumi, A::None},
        {67, 67, &T::Sub67_Hiki3Moku, A::None},
        {68, 68, &T::Sub68_Hiki4Moku, A::None},
        {69, 69, &T::Sub69_Sotodaosi, A::None},
        {70, 70, &T::Sub70_Fix, A::None},
        {71, 71, &T::Sub71_Syatta, A::None},
        {72, 72, &T::Sub72_ZidouDoaRyohiki, A::None},
        {73, 73, &T::Sub73_ZidouDoaKatahiki, A::None},
        {74, 74, &T::Sub74_Orido, A::None},
        {75, 75, &T::Sub75_Mizukiri, A::None},
        {76, 76, &T::Sub76_Gakunomi, A::None},
        {77, 77, &T::Sub77_Hiki1Moku, A::None},
        {90, 90, &T::Sub90_TateguFugo, A::None},
        {91, 94, &T::Sub91_Fukku, A::KindOffset},
        {95, 95, &T::Sub95_ToriFugo, A::None},
        {110, 112, &T::Sub110_Yazirusi, A::KindOffset},
        {113, 113, &T::Sub113_RenzokuToriFugo, A::None},
    };
    return rows;
}

void TBuzaidanmenobj::Keisan(uint8_t _Sitei, uint8_t _hyozityp, double _Kiten_x,
                             double _Kiten_y, double _H, double _B, double _tw, double _tf,
                             double _r, double _r2, double _katamuki)
{
    // Workers take just one small argument and read everything else from these fields, so all of
    // them are stored before the dispatch.
    px1 = _Kiten_x;
    py1 = _Kiten_y;
    sh = _H;
    sb = _B;
    stw = _tw;
    stf = _tf;
    sr = _r;
    sr2 = _r2;
    katamuki = _katamuki;
    SiteiTyp = _Sitei;
    FKeisanMsg.clear();
    // A kind that no row covers, such as 12, falls out of the loop: the sizes are already replaced
    // and the message is empty, but the records and texts of the previous figure remain.
    for (const WorkerRow& row : Workers()) {
        if (_Sitei < row.first || _Sitei > row.last)
            continue;
        // KindOffset counts from the row's first kind: 93 in the row 91 to 94 passes 2.
        const uint8_t arg = row.arg == WorkerArg::DisplayType ? _hyozityp
                            : row.arg == WorkerArg::KindOffset
                                ? static_cast<uint8_t>(_Sitei - row.first)
                                : uint8_t{0};
        (this->*row.worker)(arg);
        return;
    }
}

// ---- Labels ----

void TBuzaidanmenobj::FugoMoziSaku(Rdata& Rec, const QString& Text, double X, double Y,
                                   double Kakudo, int32_t StrIndex, uint8_t KitenNo,
                                   uint8_t MoziNo)
{
    const Rmoziretu2& st = MoziRetu[static_cast<size_t>(std::min<int>(MoziNo, kLastStyle))];
    // The program's one width rule: a pair of surrogates counts once, wide.
    SignTextRecord(Rec, TextExtentLength(Text, st.Haba, st.Pitch), X, Y, Kakudo, StrIndex, KitenNo,
                   MoziNo);
}

void TBuzaidanmenobj::SignTextRecord(Rdata& Rec, double w, double X, double Y, double Kakudo,
                                     int32_t StrIndex, uint8_t KitenNo, uint8_t MoziNo)
{
    const uint8_t style = static_cast<uint8_t>(std::min<int>(MoziNo, kLastStyle));
    // Everything the record held is dropped, so a caller sets any attribute of its own after this
    // call.
    Rec = Rdata{};
    Rec.ztyp = DrMozi;
    Rec.typ = 1;
    Rec.col = 1;
    Rec.mx1 = Rec.mx2 = X;
    Rec.my1 = Rec.my2 = Y;
    Rec.kakudo = Kakudo;
    Rec.s = StrIndex;
    Rec.no = style;
    Rec.y_t = 0;
    SignTextPlace(Rec, w, X, Y, Kakudo, KitenNo, style);
}

void TBuzaidanmenobj::FugoMoziZahyo(Rdata& Rec, const QString& Text, double X, double Y,
                                    double Kakudo, uint8_t KitenNo, uint8_t MoziNo)
{
    // Only the start and end points of the record change; its style number, string index and angle
    // stay as they were, so the arguments should agree with them.
    const Rmoziretu2& st = MoziRetu[static_cast<size_t>(std::min<int>(MoziNo, kLastStyle))];
    // The program's one width rule: a pair of surrogates counts once, wide.
    SignTextPlace(Rec, TextExtentLength(Text, st.Haba, st.Pitch), X, Y, Kakudo, KitenNo, MoziNo);
}

void TBuzaidanmenobj::SignTextPlace(Rdata& Rec, double w, double X, double Y, double Kakudo,
                                    uint8_t KitenNo, uint8_t MoziNo) const
{
    const Rmoziretu2& st = MoziRetu[static_cast<size_t>(std::min<int>(MoziNo, kLastStyle))];
    // The height is stored in tenths: 30 gives 3.
    const double h = st.takasa * 0.1;
    const Tpointdbl a = TextBoxAnchorOffset(KitenNo, w, h);
    const Tpointdbl d = Rotated(a.x, a.y, Kakudo);
    // The anchor's offset within the box is turned with the text and subtracted, which puts the
    // anchor itself on (X, Y). With an offset of (5, 1), a width of 10 and the point (100, 50),
    // the text runs from (95, 49) to (105, 49) at 0 degrees, and from (101, 45) to (101, 55) at
    // 90.
    Rec.mx1 = X - d.x;
    Rec.my1 = Y - d.y;
    if (std::fabs(AngleNormalize(Kakudo)) <= 1e-6) {
        Rec.mx2 = Rec.mx1 + w;
        Rec.my2 = Rec.my1;
    } else {
        const Tpointdbl e = Rotated(w, 0, Kakudo);
        Rec.mx2 = Rec.mx1 + e.x;
        Rec.my2 = Rec.my1 + e.y;
    }
}

// ---- Base points ----

namespace {

// The column (0 left, 1 centre, 2 right) and row (0 top, 1 middle, 2
// bottom) of an anchor; false outside 0-8.
bool AnchorCell(uint8_t kiten, int& column, int& row)
{
    if (kiten > 8)
        return false;
    // Anchors are numbered down each column: 5 gives column 1, row 2, the bottom centre.
    column = kiten / 3;
    row = kiten % 3;
    return true;
}

} // namespace

void TBuzaidanmenobj::KitenIchi(double W, double H, double E)
{
    int c = 0, r = 0;
    // On a bad anchor the offset of the previous call stays in force.
    if (!AnchorCell(BuzaiSettei.BuzaiKiten, c, r))
        return;
    // The offset runs from the placement point to the box's lower-left corner, so a right or top
    // anchor gives negative values. For W 4, H 6, E 1, anchor 0 gives (1, -6) and anchor 8 gives
    // (-5, 0). The centre column ignores E.
    const double x = c == 0 ? E : c == 1 ? -W / 2 : -W - E;
    const double y = r == 0 ? -H : r == 1 ? -H / 2 : 0;
    // Turned here once; the placing routines add the offset as it is and must not turn it again.
    const Tpointdbl k = Rotated(x, y, katamuki);
    Ki_x = k.x;
    Ki_y = k.y;
}

void TBuzaidanmenobj::KitenIchiBH() { KitenIchi(sb, sh, 0); }

void TBuzaidanmenobj::KitenIchiMaru() { KitenIchi(sh, sh, 0); }

void TBuzaidanmenobj::BuzaiKitenIchi()
{
    int c = 0, r = 0;
    if (!AnchorCell(BuzaiSettei.BuzaiKiten, c, r))
        return;
    // Real millimetres become paper millimetres: 50 at a scale of 10 is 5. ScaleDivisor keeps the
    // divisor away from 0.
    const double C = BuzaiSettei.BuzaiZureX / Scale;
    const double B = BuzaiSettei.BuzaiZureY / Scale;
    double x = 0, y = 0;
    // The label is positioned by its own anchor code, so the box size is left out. With C 1, B 2,
    // sb 4 and sh 6, anchor 0 gives (1, -2) here and (1, -8) for the figure.
    if (BuzaiSettei.BuzaiMeiHan == 1) {
        x = c == 0 ? C : c == 1 ? 0 : -C;
        y = r == 0 ? -B : r == 1 ? 0 : B;
    } else {
        x = c == 0 ? C : c == 1 ? -sb / 2 : -C - sb;
        y = r == 0 ? -sh - B : r == 1 ? -sh / 2 : B;
    }
    const Tpointdbl k = Rotated(x, y, katamuki);
    Ki_x = k.x;
    Ki_y = k.y;
}

void TBuzaidanmenobj::KitenIchiTategu(double K, double W, double H, double EX, double EY)
{
    int c = 0, r = 0;
    if (!AnchorCell(BuzaiSettei.BuzaiKiten, c, r))
        return;
    const double x = c == 0 ? EX : c == 1 ? -W / 2 : -W - EX;
    // For H 20 and EY 1 the rows give -22, -10 and 1; the middle row takes no clearance.
    const double y = r == 0 ? -H - 2 * EY : r == 1 ? -H / 2 : EY;
    // K scales the angle for the offset alone: 0 leaves it unturned, whatever the figure's angle.
    const Tpointdbl k = Rotated(x, y, K * katamuki);
    Ki_x = k.x;
    Ki_y = k.y;
}

uint8_t TBuzaidanmenobj::FugoKitenNo() const
{
    static constexpr uint8_t codes[9] = {7, 8, 0, 5, 6, 1, 4, 3, 2};
    const uint8_t k = BuzaiSettei.BuzaiKiten;
    // Anchor 2, the bottom left, also yields 0, so a result of 0 does not tell a bad anchor from
    // that one.
    return k <= 8 ? codes[k] : 0;
}

// ---- Outlines ----

void TBuzaidanmenobj::Outline::Mirror(double width)
{
    for (Line& l : lines) {
        l.x1 = width - l.x1;
        l.x2 = width - l.x2;
    }
    for (Arc& a : arcs) {
        a.cx = width - a.cx;
        // Mirroring reverses the sense of an arc, so its ends swap roles: 0 to 90 becomes 90 to
        // 180. Both values are worked out before either is stored, as each needs the other's old
        // one.
        const double s = AngleNormalize(180 - a.e);
        const double e = AngleNormalize(180 - a.s);
        a.s = s;
        a.e = e;
    }
}

namespace {

// The outline's records at the local origin O, turned by `angle` about it.
// `fine` turns by an angle that the quarter rule would take for none (a few
// ten-thousandths of a degree) all the same.
std::vector<Rdata> OutlineRecords(const TBuzaidanmenobj::Outline& o, Tpointdbl origin,
                                  double angle, double arcTilt, bool fine = false)
{
    // True only for a small angle that counts as no quarter turn yet is not 0; place then uses the
    // plain sine and cosine instead of the snapping rule.
    const bool plain = fine && angle != 0 && QuarterTurnOf(AngleNormalize(angle)) == 0;
    const double co = std::cos(angle * kDegToRad), si = std::sin(angle * kDegToRad);
    auto place = [&](double x, double y) {
        const Tpointdbl q = plain ? Tpointdbl{x * co - y * si, x * si + y * co}
                                  : Rotated(x, y, angle);
        return Tpointdbl{origin.x + q.x, origin.y + q.y};
    };
    std::vector<Rdata> out;
    out.reserve(o.lines.size() + o.arcs.size());
    // Arcs that name their place go before that line, in the order drawn.
    std::vector<const TBuzaidanmenobj::Outline::Arc*> arcs;
    arcs.reserve(o.arcs.size());
    for (const TBuzaidanmenobj::Outline::Arc& a : o.arcs)
        arcs.push_back(&a);
    // A stable sort keeps arcs with the same `at` in the order they were added. The default
    // SIZE_MAX sorts behind every real index.
    std::stable_sort(arcs.begin(), arcs.end(), [](const auto* p, const auto* q) {
        return p->at < q->at;
    });
    auto nextArc = arcs.begin();
    auto placeArc = [&](const TBuzaidanmenobj::Outline::Arc& a) {
        Rdata r{};
        r.ztyp = Dren;
        const Tpointdbl c = place(a.cx, a.cy);
        r.ex1 = c.x;
        r.ey1 = c.y;
        r.ez1 = 0;
        r.r = a.r;
        // The angles stay those of the unturned outline because the tilt carries the turn; adding
        // it here too would turn the arc twice. An arc from 0 to 90 in a figure at 30 degrees
        // keeps 0 and 90 with a tilt of 30.
        r.kaisikaku = a.s;
        r.syurokaku = a.e;
        r.katamuki = arcTilt;
        r.henpei = 1.0;
        r.col = a.col;
        out.push_back(r);
    };
    for (size_t i = 0; i < o.lines.size(); ++i) {
        while (nextArc != arcs.end() && (*nextArc)->at <= i)
            placeArc(**nextArc++);
        const TBuzaidanmenobj::Outline::Line& l = o.lines[i];
        Rdata r{};
        r.ztyp = DrSen;
        r.typ = l.typ;
        r.col = l.col;
        r.sflg2 = l.sflg2;
        const Tpointdbl a = place(l.x1, l.y1), b = place(l.x2, l.y2);
        r.x1 = a.x;
        r.y1 = a.y;
        r.x2 = b.x;
        r.y2 = b.y;
        out.push_back(r);
    }
    // What remains are arcs without a place and those whose `at` lies beyond the last line.
    while (nextArc != arcs.end())
        placeArc(**nextArc++);
    return out;
}

} // namespace

void TBuzaidanmenobj::PlaceOutline(const Outline& o)
{
    // Ki_x and Ki_y must already belong to this figure's box and angle. The previous records are
    // replaced, not added to.
    FBuzaiData = OutlineRecords(o, {px1 + Ki_x, py1 + Ki_y}, katamuki, katamuki);
}

void TBuzaidanmenobj::PlaceFitting(const Outline& o)
{
    // The anchor offset is turned by any angle; the figure only by one above
    // this, so a rounding remnant of the axis angle leaves it upright.
    const double angle = std::fabs(katamuki) > 0.0001 ? katamuki : 0.0;
    FBuzaiData = OutlineRecords(o, {px1 + Ki_x, py1 + Ki_y}, angle, katamuki, true);
    // Records of pen 0 keep layer 0 and so follow the current layer when committed.
    for (Rdata& r : FBuzaiData)
        if (r.col != 0)
            r.lay = RFirstData15.H_Ley;
}

// ---- The lines of numbered signs ----

void TBuzaidanmenobj::FurenAdd(const Rdata& _SenData)
{
    if (_SenData.ztyp != DrSen)
        return;
    Rdata r = _SenData;
    r.flg = 0;
    fugorensenData.push_back(r);
    // A line appended at the end may break the sorted order, so the next batch has to sort again.
    fugorenOrigin = false;
    furenkazu = static_cast<int32_t>(fugorensenData.size()) - 1;
}

void TBuzaidanmenobj::Furencls()
{
    FBStrData.clear();
    // With the definition text gone, the next fitting of kind 40 has to read its file again.
    BMyTateText.clear();
    fugorensenData.clear();
    fugorenOrigin = false;
    FBuzaiData.clear();
    furenkazu = -1;
}

namespace {

// The distance from K to the foot of K on the line's carrier.
double CarrierDistance(const Rdata& l, double kx, double ky)
{
    double fx = 0, fy = 0;
    if (std::fabs(l.x1 - l.x2) <= 1e-16) {
        fx = l.x1, fy = ky;
    } else if (std::fabs(l.y1 - l.y2) <= 1e-16) {
        fx = kx, fy = l.y1;
    } else {
        // The ends are taken left to right, so a line and the same line drawn backwards feed
        // LineFoot identical values and get exactly equal distances.
        const bool firstLeft = l.x1 <= l.x2;
        const double ax = firstLeft ? l.x1 : l.x2, ay = firstLeft ? l.y1 : l.y2;
        const double bx = firstLeft ? l.x2 : l.x1, by = firstLeft ? l.y2 : l.y1;
        const double dx = bx - ax, dy = by - ay;
        const double len2 = dx * dx + dy * dy;
        // Written as a negated comparison so that a NaN length also takes this branch and never
        // reaches LineFoot.
        if (!(len2 > 1e-12)) {
            // No direction to drop a foot on: the first end stands for it.
            fx = l.x1, fy = l.y1;
        } else {
            const Tpointdbl f = LineFoot(ax, ay, bx, by, kx, ky);
            fx = f.x, fy = f.y;
        }
    }
    return PointDistance(kx, ky, fx, fy);
}

} // namespace

void TBuzaidanmenobj::Furennarabekae(double kaisi_x, double kaisi_y)
{
    // Cleared even when there is nothing to sort, as the given point may be any; whoever sorts
    // from the drawing origin sets the flag after this call.
    fugorenOrigin = false;
    const size_t n = fugorensenData.size();
    if (n < 2)
        return;
    // The order of the selection sort the signs were always numbered in,
    // ties included, without its n² comparisons.
    std::vector<std::pair<double, size_t>> order(n);
    // Each distance is computed once and paired with the line's index, so the sort moves small
    // pairs instead of whole records.
    for (size_t i = 0; i < n; ++i)
        order[i] = {CarrierDistance(fugorensenData[i], kaisi_x, kaisi_y), i};
    // Only the distance is compared. Lines a, b, c at 5, 5, 2 come out as c, b, a, because the
    // first swap exchanges a and c; a stable sort would give c, a, b and number the signs
    // differently.
    kernel::SelectionSortFrom(order, 0, [](const std::pair<double, size_t>& e) { return e.first; });
    std::vector<Rdata> sorted;
    sorted.reserve(n);
    for (const auto& e : order)
        sorted.push_back(fugorensenData[e.second]);
    // The count is unchanged, so furenkazu still names the last line.
    fugorensenData = std::move(sorted);
}
