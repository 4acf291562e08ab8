/*
 * Draws reinforced-concrete sections and single bar marks as line and circle records in `RcData`,
 * reading the member from `RFirstData3` and the cover, bar diameters and line styles from
 * `RRcSettei`. A section operation first passes `SectionStart`, which takes the centre and decides
 * whether to draw; then come the outline with its stirrup or hoop, and the bars, which all end in
 * `TekinKigou`. Sizes are real millimetres divided by `Scale`, while centres arrive already in
 * paper millimetres. Section 1 has to be computed before the others, because it empties the shared
 * list. Nothing is turned here; the list cell turns the records afterwards.
 */
#include "commands/members/figures/rc_section_object.h"

#include "kernel/geometry/points.h"
#include "model/main_settings_records.h"

#include <cmath>
#include <cstdlib>

namespace {

// What a bar mark is made of, by bar name; the first equal name decides and
// a name of none takes the last row.
enum MarkPart : uint8_t {
    kDiagonal = 1,     // the diagonal cross
    kFirstDiagonal = 2, // its first line only
    kUpright = 4,      // the upright cross, reaching 6 mm beyond the circle
};
struct MarkRow {
    const char16_t* name;
    uint8_t parts;
    // Circle radii as fractions of the mark's radius; 0 ends the list.
    double circles[4];
};
// The `nullptr` row must stay last: it matches whatever name reaches it, so a row placed after it
// would never be found. D41, for example, ends there and gets the diagonal cross with circles at
// full and half radius. Rows with four radii have no closing 0; the array's end stops the loop.
constexpr MarkRow kMarks[] = {
    {u"D10", 0, {1, 2.0 / 3, 1.0 / 3, 0}},
    {u"D13", kDiagonal, {0}},
    {u"D16", kFirstDiagonal, {1, 0}},
    {u"D19", 0, {1, 0.75, 0.5, 0.25}},
    {u"D22", 0, {1, 0}},
    {u"D25", 0, {1, 2.0 / 9, 1.0 / 9, 0}},
    {u"D29", kDiagonal, {1, 0}},
    {u"D32", 0, {1, 0.5, 0}},
    {u"D35", kUpright, {1, 0}},
    {u"D38", kUpright, {1, 0.75, 0.5, 0.25}},
    {nullptr, kDiagonal, {1, 0.5, 0}},
};

// The comparison is exact and case-sensitive. The null test comes first so that the last row's
// name is never compared.
const MarkRow& MarkOf(const QString& name)
{
    for (const MarkRow& m : kMarks)
        if (!m.name || name == QStringView(m.name))
            return m;
    return kMarks[std::size(kMarks) - 1];
}

} // namespace

void TRCDanmenobj::Line(double x1, double y1, double x2, double y2, uint8_t typ, uint8_t col)
{
    Append(LineRdata(x1, y1, x2, y2, typ, col));
}

// The centre goes into `ex1`, `ey1`, the pair `TurnRecordsAbout` moves when the figure is tilted.
void TRCDanmenobj::Circle(double x, double y, double rad, uint8_t typ, uint8_t col)
{
    Rdata r{};
    r.ztyp = Dren;
    r.ex1 = x;
    r.ey1 = y;
    r.r = rad;
    r.kaisikaku = 0;
    r.syurokaku = 0;
    r.katamuki = 0;
    r.henpei = 1.0;
    r.typ = typ;
    r.col = col;
    Append(r);
}

void TRCDanmenobj::TekinKigou(const QString& name, double x, double y)
{
    const RRcSetteiRecord& S = RRcSettei;
    const uint8_t typ = S.SyukinTyp, col = S.SyukinCol;
    const bool d10 = name == QLatin1String("D10");
    // The D10 mark has a diameter of its own; every other mark the one of
    // the main bars, whatever bar it stands for.
    const double a = (d10 ? S.D10Kei : S.SyukinKei) / (2 * Scale);
    // Half the upright cross: with a 25 mm bar at scale 50 the circle radius is 0.25 and `t` is
    // 0.37, so each arm passes the circle by 6 real millimetres.
    const double t = (S.SyukinKei + 12) / (2 * Scale);
    const MarkRow& m = MarkOf(name);
    // The diagonals run to the corners of the square around the circle, so their ends lie about
    // 1.41 radii from the centre, outside the circle.
    if (m.parts & (kDiagonal | kFirstDiagonal))
        Line(x - a, y - a, x + a, y + a, typ, col);
    if (m.parts & kDiagonal)
        Line(x + a, y - a, x - a, y + a, typ, col);
    if (m.parts & kUpright) {
        Line(x, y - t, x, y + t, typ, col);
        Line(x + t, y, x - t, y, typ, col);
    }
    for (double k : m.circles) {
        if (k == 0)
            break;
        Circle(x, y, a * k, typ, col);
    }
}

// Callers check `RectangleHasInside` first, so the inner sides are positive and `xl < xr`, `yb <
// yt`. A breadth of 400 with 40 cover at scale 20 gives an outline 20 wide and an inner box 16
// wide, from `kx - 8` to `kx + 8`.
void TRCDanmenobj::Rectangles(double& xl, double& xr, double& yt, double& yb)
{
    const RRcSetteiRecord& S = RRcSettei;
    const double kx = Ki_x, ky = Ki_y;
    auto box = [&](double B, double D, uint8_t typ, uint8_t col) {
        Line(kx - B / 2, ky + D / 2, kx + B / 2, ky + D / 2, typ, col);
        Line(kx - B / 2, ky - D / 2, kx + B / 2, ky - D / 2, typ, col);
        Line(kx - B / 2, ky - D / 2, kx - B / 2, ky + D / 2, typ, col);
        Line(kx + B / 2, ky - D / 2, kx + B / 2, ky + D / 2, typ, col);
    };
    box(ZusunHenkan(RFirstData3.H_B), ZusunHenkan(RFirstData3.H_D), S.KugiriTyp, S.KugiriCol);
    const double c2 = 2.0 * S.HHKaburi;
    const double Bi = ZusunHenkan(RFirstData3.H_B - c2);
    const double Di = ZusunHenkan(RFirstData3.H_D - c2);
    box(Bi, Di, S.StTyp, S.StCol);
    xl = kx - Bi / 2;
    xr = kx + Bi / 2;
    yt = ky + Di / 2;
    yb = ky - Di / 2;
}

void TRCDanmenobj::BarRow(int n, double xl, double xr, double y)
{
    const double f = ZusunHenkan(RRcSettei.SyukinKei);
    // Distance between the centres of the two end bars. From 0 to 16 with `f` = 1 it is 15, so
    // four bars stand at 0.5, 5.5, 10.5 and 15.5. A single bar is handled apart because `n - 1`
    // would be zero.
    const double L = std::fabs(xr - xl) - f;
    for (int i = 0; i < n; ++i) {
        const double x = n == 1 ? xl + f / 2 : xl + f / 2 + i * L / (n - 1);
        TekinKigou(RFirstData3.HSyukin, x, y);
    }
}

bool TRCDanmenobj::SectionStart(double kx, double ky, uint8_t type, uint8_t last, bool inside)
{
    Ki_x = kx;
    Ki_y = ky;
    if (type < 1 || type > last)
        return false;
    // Emptied before `inside` is returned, so a section 1 too small to draw still removes the
    // previous figure. A number out of range returns earlier and leaves the list as it was.
    if (type == 1)
        Clear();
    return inside;
}

// Both sides must pass, and the limit itself fails: with 40 cover and a 25 mm bar, a side of 105
// is refused and 106 is drawn.
bool TRCDanmenobj::RectangleHasInside()
{
    const double c = RRcSettei.HHKaburi, f = RRcSettei.SyukinKei;
    return HasInside(RFirstData3.H_B, c, f) && HasInside(RFirstData3.H_D, c, f);
}

// `_type` selects only the main bars; size, web bars and stirrups are the same for all three
// sections.
void TRCDanmenobj::HariKeisan(double _kx, double _ky, uint8_t _type)
{
    if (!SectionStart(_kx, _ky, _type, 3, RectangleHasInside()))
        return;
    double xl, xr, yt, yb;
    Rectangles(xl, xr, yt, yb);
    HariSyukin(_type, xl, xr, yt, yb);
    HariHarakin(xl, xr, yt, yb);
    HariAbarakin(xl, xr, yt, yb);
}

void TRCDanmenobj::HariSyukin(uint8_t _type, double xl, double xr, double yt, double yb)
{
    const RFirstData3Record& R = RFirstData3;
    const double f = ZusunHenkan(RRcSettei.SyukinKei);
    // Centre distance of the two layers, leaving 30 real millimetres clear between them.
    const double g = ZusunHenkan(RRcSettei.SyukinKei + 30.0);
    const uint8_t top1 = _type == 1 ? R.HuekinHonL1 : _type == 2 ? R.HuekinHonC1 : R.HuekinHonR1;
    const uint8_t bot1 = _type == 1 ? R.HSitakinHonL1 : _type == 2 ? R.HSitakinHonC1 : R.HSitakinHonR1;
    const uint8_t top2 = _type == 1 ? R.HuekinHonL2 : _type == 2 ? R.HuekinHonC2 : R.HuekinHonR2;
    const uint8_t bot2 = _type == 1 ? R.HSitakinHonL2 : _type == 2 ? R.HSitakinHonC2 : R.HSitakinHonR2;
    BarRow(top1, xl, xr, yt - f / 2);
    BarRow(top2, xl, xr, yt - f / 2 - g);
    // The line touches the second layer on the side away from the first. With `f` = 1 and `g` =
    // 2.2 the layers are centred 0.5 and 2.7 below `yt` and the line lies at 3.2. The bottom
    // layers mirror this.
    if (top2 > 2)
        Line(xl, yt - f - g, xr, yt - f - g, 2, 0);
    BarRow(bot1, xl, xr, yb + f / 2);
    BarRow(bot2, xl, xr, yb + f / 2 + g);
    if (bot2 > 2)
        Line(xl, yb + f + g, xr, yb + f + g, 2, 0);
}

void TRCDanmenobj::HariHarakin(double xl, double xr, double yt, double yb)
{
    const RFirstData3Record& R = RFirstData3;
    const RRcSetteiRecord& S = RRcSettei;
    // The count covers both faces, so five bars give two levels. They divide the height into `k +
    // 1` equal parts: two levels in a height of 30 lie 10 and 20 below `yt`.
    const int k = R.HHaraHon / 2;
    const double H = std::fabs(yt - yb);
    // Must follow the same D10 rule as `TekinKigou`, or the marks would not touch the stirrup
    // sides and the line along their tops.
    const double d = ZusunHenkan(R.HHaraTekin == QLatin1String("D10") ? S.D10Kei : S.SyukinKei);
    for (int j = 1; j <= k; ++j) {
        const double y = yt - j * H / (k + 1);
        TekinKigou(R.HHaraTekin, xl + d / 2, y);
        TekinKigou(R.HHaraTekin, xr - d / 2, y);
        Line(xl, y + d / 2, xr, y + d / 2, S.HabaTyp, S.HabaCol);
    }
}

void TRCDanmenobj::HariAbarakin(double xl, double xr, double yt, double yb)
{
    const int n = RFirstData3.HSTHon;
    const double W = std::fabs(xr - xl);
    // Draws just the inner legs, since `Rectangles` has already drawn the outer two; with two legs
    // or fewer the loop is skipped and `n - 1` never divides as zero. Three legs over a width of
    // 16 at scale 50 put the inner one at 8 - 0.3 = 7.7 from `xl`.
    for (int j = 1; j <= n - 2; ++j) {
        const double x = xl + j * W / (n - 1) - 15 / Scale;
        Line(x, yt, x, yb, RRcSettei.StTyp, RRcSettei.StCol);
    }
}

void TRCDanmenobj::HasiraKeisan(double _kx, double _ky, uint8_t _type)
{
    if (!SectionStart(_kx, _ky, _type, 2, RectangleHasInside()))
        return;
    double xl, xr, yt, yb;
    Rectangles(xl, xr, yt, yb);
    HasiraSyukin(_type, xl, xr, yt, yb);
    HasiraHoop(xl, xr, yt, yb);
}

void TRCDanmenobj::HasiraSyukin(uint8_t _type, double xl, double xr, double yt, double yb)
{
    const RFirstData3Record& R = RFirstData3;
    const double f = ZusunHenkan(RRcSettei.SyukinKei);
    const double H = std::fabs(yt - yb);
    const int nx = _type == 1 ? R.HSitakinHonL1 : R.HSitakinHonC1;
    const int ny = _type == 1 ? R.HuekinHonL1 : R.HuekinHonC1;
    // A row of one bar stands at its left end, as a beam's does.
    BarRow(nx, xl, xr, yt - f / 2);
    BarRow(nx, xl, xr, yb + f / 2);
    // Corner bars belong to the two rows above, so the sides add only `ny - 2` each. With `nx` = 4
    // and `ny` = 3 that makes 8 + 2 = 10 bars, the `2 * (nx + ny) - 4` written in the column
    // list's label.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? xl + f / 2 : xr - f / 2;
        for (int j = 1; j <= ny - 2; ++j)
            TekinKigou(R.HSyukin, x, yb + f / 2 + j * (H - f) / (ny - 1));
    }
}

void TRCDanmenobj::HasiraHoop(double xl, double xr, double yt, double yb)
{
    const RRcSetteiRecord& S = RRcSettei;
    const double W = std::fabs(xr - xl), H = std::fabs(yt - yb);
    const int n = RFirstData3.HSTHon;
    for (int j = 1; j <= n - 2; ++j) {
        const double x = xl + j * W / (n - 1) - 15 / Scale;
        Line(x, yt, x, yb, S.StTyp, S.StCol);
    }
    // `HSTHon2` counts the horizontal legs as `HSTHon` does the vertical ones, outer sides
    // included; these shift downwards instead of left.
    const int m = RFirstData3.HSTHon2;
    for (int j = 1; j <= m - 2; ++j) {
        const double y = yb + j * H / (m - 1) - 15 / Scale;
        Line(xl, y, xr, y, S.StTyp, S.StCol);
    }
}

void TRCDanmenobj::KuiKeisan(double _kx, double _ky, uint8_t _type)
{
    const RRcSetteiRecord& S = RRcSettei;
    const double B = RFirstData3.H_B;
    if (!SectionStart(_kx, _ky, _type, 2, HasInside(B, S.KuiKaburi, S.SyukinKei)))
        return;
    Circle(Ki_x, Ki_y, B / (2 * Scale), S.KugiriTyp, S.KugiriCol);
    Circle(Ki_x, Ki_y, (B - 2.0 * S.KuiKaburi) / (2 * Scale), S.StTyp, S.StCol);
    KuiSyukin(_type);
}

void TRCDanmenobj::KuiSyukin(uint8_t _type)
{
    const RFirstData3Record& R = RFirstData3;
    const int n = _type == 1 ? R.HuekinHonL1 : R.HSitakinHonL1;
    // Radius of the bar centres, half a bar inside the hoop circle. A 1000 mm pile with 100 cover
    // and 25 mm bars at scale 50 has its hoop at 8 and its bars at 7.75.
    const double rho = std::fabs((R.H_B / 2.0 - RRcSettei.KuiKaburi) / Scale) -
                       RRcSettei.SyukinKei / (2 * Scale);
    for (int i = 0; i < n; ++i) {
        // Bars at the quarter turns stand exactly on the axes.
        const Tpointdbl p = QuarterExactTurn(rho, 0, i * 360.0 / n);
        TekinKigou(R.HSyukin, Ki_x + p.x, Ki_y + p.y);
    }
}

// Unlike the sections, this leaves `Ki_x` and `Ki_y` untouched and needs no inside check.
void TRCDanmenobj::TekinKeisan(double _kx, double _ky, const QString& _Ttype)
{
    Clear();
    TekinKigou(_Ttype, _kx, _ky);
}
