#include "canvas/text/text_draw.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_frame.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text/text_target.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "kernel/text/jtext_utils.h"
#include "platform/font_faces.h"
#include "platform/text_slant.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace canvas {

namespace {

enum class WholeTest : uint8_t { Ray, None, BoundingBox };
enum class FrameClip : uint8_t { GdiWidened, Direct2D, Direct2DRedraw };
enum class RunTest : uint8_t {
    RayExempt,    // ray test, skipped at zoom < 2 and for a single run
    RayAlways,    // ray test for every run
    BoxAlways,    // inclusive comparison with R0 for every run
    RunBoxExempt, // the run's box against R0, skipped at zoom < 2 and for a single run
};

struct Variant {
    WholeTest whole;
    bool weightAlways;   // a suffix's weight applies also when it is 0
    bool singleRunPath;  // a text of fewer than two characters is written whole, unprepared
    bool oneColour;      // pen and font share one colour, set before the frame
    FrameClip frame;
    int letterMin;       // letters when h and p exceed it
    RunTest runTest;
    bool direct2D;
    bool sizeFloor;      // Direct2D runs under 2 pixels are left out
    bool emptyNoLetters; // nothing to prepare draws no letters
    bool secondView;     // the redraw's preprocessor
};

constexpr Variant kVariants[] = {
    // Mozi
    {WholeTest::Ray, true, true, false, FrameClip::GdiWidened, 3, RunTest::RayExempt, false,
     false, false, false},
    // MoziZukei
    {WholeTest::None, false, true, false, FrameClip::GdiWidened, 3, RunTest::RayAlways, false,
     false, false, false},
    // Mozidd
    {WholeTest::Ray, true, true, false, FrameClip::Direct2D, 1, RunTest::RayExempt, true, true,
     false, false},
    // MoziZukei2d
    {WholeTest::None, false, true, false, FrameClip::Direct2D, 3, RunTest::RayAlways, true,
     false, false, false},
    // DrawitMozi
    {WholeTest::None, false, true, true, FrameClip::GdiWidened, 3, RunTest::RayAlways, false,
     false, false, true},
    // DrawitMozi2d
    {WholeTest::None, false, true, true, FrameClip::Direct2DRedraw, 3, RunTest::BoxAlways, true,
     false, true, true},
    // Mozi2
    {WholeTest::Ray, false, false, false, FrameClip::GdiWidened, 3, RunTest::RayExempt, false,
     false, true, false},
    // Mozi2d
    {WholeTest::Ray, false, false, false, FrameClip::Direct2D, 3, RunTest::BoxAlways, true, true,
     true, false},
    // MoziCopy
    {WholeTest::BoundingBox, false, false, true, FrameClip::GdiWidened, 3, RunTest::RunBoxExempt,
     false, false, true, false},
    // MoziCopy2d
    {WholeTest::Ray, false, false, false, FrameClip::Direct2D, 3, RunTest::RayAlways, true, true,
     true, false},
};

// Pixel sizes cut toward zero, kept within what a font can be asked for.
int64_t PixelTrunc(double v)
{
    if (!std::isfinite(v))
        return 0;
    return Trunc(std::clamp(v, -1e9, 1e9));
}

int FontPixels(double v) { return int(std::clamp<double>(v, -(1 << 30), 1 << 30)); }

// Tenths of a degree of a font's escapement.
int Escapement(double degrees) { return SaturatedTrunc(degrees * 10); }

// The point moved from (x, y) by `len` along the left normal of direction
// `a`: (x - len sin a, y + len cos a), the axis angles exact.
void MoveUp(double a, double len, double x, double y, double& ox, double& oy)
{
    const Tpointdbl up = QuarterExactTurn(0, len, a);
    ox = x + up.x;
    oy = y + up.y;
}

// (dx, dy) turned counter-clockwise by `a` degrees, the axis angles exact.
void TurnVector(double a, double dx, double dy, double& ox, double& oy)
{
    const Tpointdbl t = QuarterExactTurn(dx, dy, a);
    ox = t.x;
    oy = t.y;
}

// The colour a colour state asks for; false for the states that set none.
bool StateColour(const TcadBox& box, uint8_t ONhan, const Rmoziretu2& style, TColor& c)
{
    switch (ONhan) {
    case 0:
    case 10: c = style.col; return true;
    case 1: c = box.FSentakucol3; return true;
    case 2: c = box.FSentakucol; return true;
    case 3: c = box.Color; return true;
    case 20: c = platform::clBlack; return true;
    default: return false;
    }
}

// A vertical text's run: the first character is full width (or the first
// half of a surrogate pair) and it is not one of the characters that lie
// along the column like half-width ones.
enum class VerticalForm { AlongColumn, TurnedWide, Upright };

VerticalForm VerticalFormOf(const TcadBox& box, const QString& run)
{
    if (!IsWideFirstChar(run))
        return VerticalForm::AlongColumn;
    if (run.size() == 1)
        for (int i = 0; i < 7; ++i)
            if (run[0] == QChar(box.tate_s[size_t(i)]))
                return VerticalForm::TurnedWide;
    return VerticalForm::Upright;
}

// The installed family of a face; the last answer is kept, as a drawing's
// texts mostly share one face. Texts are drawn on the main thread only.
const QString& FamilyOf(const QString& face)
{
    static QString lastFace, lastFamily;
    static bool known = false;
    if (!known || face != lastFace) {
        lastFamily = platform::FontFamilyForFace(face);
        lastFace = face;
        known = true;
    }
    return lastFamily;
}

struct TextState {
    TcadBox& box;
    const Variant& v;
    TextTarget& target;
    const TextFigure& fig;
    TextViewRect r0;
    bool vertical;
    double d;          // text height, world mm
    double kakudo;     // the text's own angle
    double theta;      // the angle of the runs on Direct2D (+90 for vertical texts)
    QString family;    // installed family of the face
    int weight;
    bool italic;
    bool strike;
    bool single;       // written on the single-run path, or a text of one character
    double boxDx = 0, boxDy = 0; // the run box of the copy data
    QTransform shear = QTransform(); // the slant's, device pixels; the identity for an upright text
};

bool RunVisible(const TextState& st, double x, double y)
{
    const TcadBox& box = st.box;
    switch (st.v.runTest) {
    case RunTest::RayExempt:
        return box.Fbairitu < 2 || st.single || PointInTextView(box, x, y);
    case RunTest::RayAlways: return PointInTextView(box, x, y);
    case RunTest::BoxAlways:
        return x >= std::min(st.r0.x1, st.r0.x2) && x <= std::max(st.r0.x1, st.r0.x2) &&
               y >= std::min(st.r0.y1, st.r0.y2) && y <= std::max(st.r0.y1, st.r0.y2);
    case RunTest::RunBoxExempt:
        return box.Fbairitu < 2 || st.single ||
               RectsOverlap(x, y, x + st.boxDx, y + st.boxDy, st.r0.x1, st.r0.y1, st.r0.x2,
                            st.r0.y2);
    }
    return false;
}

// One run on a GDI target: pixel sizes as the font gets them (h the
// character height, p the average width; 0 for the face's own width).
void GdiRun(TextState& st, const QString& run, double x, double y, int height, int width,
            int weight)
{
    TcadBox& box = st.box;
    platform::TFont f;
    f.Name = st.family;
    f.Height = height;
    f.Width = width;
    f.Weight = weight;
    f.Italic = st.italic;
    f.StrikeOut = st.strike;
    double angle = st.kakudo;
    if (st.vertical) {
        const VerticalRunPlace v = VerticalRunLayout(box, run, st.kakudo, st.d, x, y, height, width);
        x = v.x;
        y = v.y;
        angle = v.angle;
        f.Width = v.width;
    }
    f.Escapement = Escapement(angle);
    TextRunOut out;
    out.text = run;
    out.font = f;
    out.at = QPoint(box.WorldToPixelX(x), box.WorldToPixelY(y));
    out.shear = st.shear;
    st.target.Run(out);
}

// The Direct2D run output for one run with half width p and height h.
void Direct2DRun(TextState& st, const QString& run, double x, double y, double p, double h)
{
    TcadBox& box = st.box;
    if (st.v.sizeFloor && (p < 2 || h < 2))
        return;
    if (!(p > 0) || !(h > 0))
        return;
    double phi = st.theta, k = 2 * p / h, ax = x, ay = y;
    if (st.vertical) {
        switch (VerticalFormOf(box, run)) {
        case VerticalForm::AlongColumn: phi = st.theta - 90; break;
        case VerticalForm::TurnedWide:
            phi = st.theta - 90;
            k = h / (2 * p);
            break;
        case VerticalForm::Upright:
            k = h / (2 * p);
            MoveUp(st.theta - 90, -st.d, x, y, ax, ay);
            break;
        }
    }
    const double r = -phi * kDegToRad;
    const float m11 = float(k * std::cos(r)), m12 = float(k * std::sin(r));
    const float m21 = float(-std::sin(r)), m22 = float(std::cos(r));
    const float dx = float(box.WorldToPixelX(ax)), dy = float(box.WorldToPixelY(ay));
    box.ta = {m11, m12, m21, m22, dx, dy};
    TextRunOut out;
    out.text = run;
    out.direct2D = true;
    out.font.Name = st.family;
    out.font.Weight = st.weight > 600 ? 700 : 400;
    out.font.Italic = st.italic;
    out.font.StrikeOut = st.strike;
    out.font.Height = -FontPixels(double(PixelTrunc(h)));
    out.font.Width = 0;
    out.font.Escapement = 0;
    out.transform = QTransform(m11, m12, m21, m22, dx, dy);
    out.shear = st.shear;
    st.target.Run(out);
    box.ta = {1, 0, 0, 1, 0, 0};
}

void FrameStep(TextState& st, const Rmoziretu2& style, double s)
{
    TcadBox& box = st.box;
    TextTarget& t = st.target;
    t.SetBrushClear();
    TColor c = 0;
    if (!st.v.oneColour && StateColour(box, st.fig.ONhan, style, c))
        t.SetPenColor(c);
    if (!(s >= 0.001))
        return;
    TextFrameInput in;
    in.X = st.fig.X;
    in.Y = st.fig.Y;
    in.sX = st.fig.sX;
    in.sY = st.fig.sY;
    in.kakudo = st.kakudo;
    in.d = st.d;
    in.yokotate = st.fig.yokotate;
    in.s = s;
    in.wx1 = box.left_x;
    in.wy1 = box.left_y;
    in.wx2 = box.Right_x;
    in.wy2 = box.Right_y;
    switch (st.v.frame) {
    case FrameClip::GdiWidened: {
        t.SetPenSolid();
        const double m = std::fabs(st.kakudo) > 0.01 ? 1.5 * s : 0;
        in.wx1 -= m;
        in.wy1 -= m;
        in.wx2 += m;
        in.wy2 += m;
        break;
    }
    case FrameClip::Direct2D: break;
    case FrameClip::Direct2DRedraw:
        t.SetPenSolid();
        in.rayLength = 50000;
        in.strictParallel = true;
        break;
    }
    DrawTextFrame(box, ComputeTextFrame(in), t);
}

} // namespace

VerticalRunPlace VerticalRunLayout(const TcadBox& box, const QString& run, double kakudo,
                                   double d, double x, double y, int height, int width)
{
    VerticalRunPlace v{x, y, kakudo, width};
    const double hr = std::fabs(double(height));
    const double pr = width > 0 ? double(width) : hr / 2;
    const VerticalForm form = VerticalFormOf(box, run);
    if (form != VerticalForm::AlongColumn && pr > 0)
        v.width = FontPixels(double(Round(std::clamp(hr * hr / (4 * pr), 0.0, 1e9))));
    if (form == VerticalForm::Upright) {
        v.angle = kakudo + 90;
        MoveUp(kakudo, -d, x, y, v.x, v.y); // (x + d sin a, y - d cos a)
    }
    return v;
}

double TextSlantOf(const TcadBox& box, const Rdata& rec)
{
    if (rec.ztyp != DrMozi || !box.MyDraw1)
        return 0;
    const model::FigureKept& k = box.MyDraw1->FKept.of(rec);
    // Drawn while the text keeps the style it was read with, as a DXF save
    // gives it back then: a text given another style or size shows upright,
    // as it goes back.
    if (!model::KeepsReadTextStyle(k, rec, box.FMyMoziRetu))
        return 0;
    return platform::Slants(k.dxfSlant) ? k.dxfSlant : 0;
}

TextViewRect TextViewR0(const TcadBox& box)
{
    const double m = 0.1 * box.Fbairitu;
    return {box.left_x - m, box.left_y - m, box.Right_x, box.Right_y + m};
}

bool PointInTextView(const TcadBox& box, double x, double y)
{
    const TextViewRect r = TextViewR0(box);
    return RayInside(MakeRectSides(r.x1, r.y1, r.x2, r.y2), x, y, CrossingRule::Tol);
}

bool TextBaseLineInView(const TcadBox& box, double X, double Y, double sX, double sY)
{
    const TextViewRect r = TextViewR0(box);
    return SegCrossesRect(X, Y, sX, sY, r.x1, r.y1, r.x2, r.y2);
}

void DrawTextFigure(TcadBox& box, TextRoutine routine, const TextFigure& fig,
                    TextTarget& target)
{
    const Variant& v = kVariants[size_t(routine)];
    if (!AllFinite({fig.X, fig.Y, fig.sX, fig.sY, fig.kakudo, box.Fbairitu, box.mm, box.left_x,
                 box.left_y, box.Right_x, box.Right_y}))
        return;
    const TextViewRect r0 = TextViewR0(box);

    // Step 1: the whole text against the view.
    switch (v.whole) {
    case WholeTest::Ray:
        if (!TextBaseLineInView(box, fig.X, fig.Y, fig.sX, fig.sY))
            return;
        break;
    case WholeTest::BoundingBox:
        if (!RectsOverlap(fig.X, fig.Y, fig.sX, fig.sY, r0.x1, r0.y1, r0.x2, r0.y2))
            return;
        break;
    case WholeTest::None: break;
    }

    // Step 2: style and string.
    if (fig.m_no < 0 || fig.m_no >= TextStyleCount || fig.text.isEmpty())
        return;
    const Rmoziretu2& style = box.FMyMoziRetu[size_t(fig.m_no)];
    Rmoziretu2 S = style;
    int weight = style.Futosa;
    int italic = style.itaric;
    QString face = style.fontname;
    QString str = fig.text;
    TMoziViewobj& mv = v.secondView ? MoziView2(box) : MoziView(box);

    // Step 3: the per-text suffix.
    if (mv.wh_check(str, style)) {
        str = mv.FHenMozi;
        S.Haba = uint16_t(std::clamp<int64_t>(PixelTrunc(mv.FMoziw), 0, 65535));
        S.takasa = uint16_t(std::clamp<int64_t>(PixelTrunc(mv.FMozih), 0, 65535));
        S.Pitch = int16_t(std::clamp<int64_t>(PixelTrunc(mv.FMoziAki), -32768, 32767));
        if (v.weightAlways || mv.FMfutosa != 0)
            weight = mv.FMfutosa * 100;
        if (mv.FMitalic != 0)
            italic = mv.FMitalic;
        // Only the five individual faces exist; another number keeps the style's.
        if (mv.FMfont >= 1 && mv.FMfont <= 5)
            face = box.kobetuFont.fontname[mv.FMfont];
    }

    // Step 4: sizes.
    const bool vertical = fig.yokotate == 32;
    const double W = vertical ? S.takasa : S.Haba;
    const double H = vertical ? S.Haba : S.takasa;
    const double d = H * 0.1;
    int64_t p = PixelTrunc(W * box.mm * 0.05 * box.Fbairitu);
    const double s = d * box.Fbairitu * 0.2;

    TextState st{box, v, target, fig, r0, vertical, d, fig.kakudo, fig.kakudo, QString(),
                 weight, italic != 0, false, false};

    if (v.oneColour) {
        target.SetBrushClear();
        TColor c = 0;
        if (StateColour(box, fig.ONhan, style, c))
            target.SetPenColor(c);
        target.SetFontColor(target.PenColor());
    }

    // Step 5: frame only.
    if (double(p) < 3.4 || fig.ONhan == 10) {
        FrameStep(st, style, s);
        return;
    }
    // Step 7: the frame view.
    if (box.FStrWakuView) {
        FrameStep(st, style, s);
        st.strike = mv.FMoziwhKobetu;
    }

    // Step 8: display runs.
    const int n = CharCount(str);
    const bool runPath = !v.singleRunPath || n >= 2;
    st.single = v.singleRunPath ? !runPath : n < 2;
    if (v.emptyNoLetters && n == 0)
        return;
    if (runPath) {
        mv.inp(fig.X, fig.Y, str, fig.kakudo, S, fig.yokotate);
        if (mv.FMozi_bairitu < 1)
            p = PixelTrunc(W * box.mm * 0.05 * box.Fbairitu * mv.FMozi_bairitu);
    }

    // Step 9: font.
    const int64_t h = PixelTrunc(H * box.mm * 0.1 * box.Fbairitu);
    if (!(h > v.letterMin && p > v.letterMin))
        return;
    target.SetBrushClear();
    if (v.direct2D && vertical)
        st.theta = fig.kakudo + 90;
    st.family = FamilyOf(face);
    // The slant: one shear of every run along the writing direction, about
    // the base line through the base point as the view places it.
    if (platform::Slants(fig.slant))
        st.shear = platform::TextSlantShear(
            fig.slant, fig.kakudo, QPointF(box.WorldToPixelX(fig.X), box.WorldToPixelY(fig.Y)));

    // Step 10: font colour.
    TColor c = 0;
    if (!v.oneColour && StateColour(box, fig.ONhan, style, c))
        target.SetFontColor(c);

    const int baseHeight = -FontPixels(double(h));
    const int baseWidth = FontPixels(double(p));
    auto blank = [](const QString& r) {
        return r.isEmpty() || r == QStringLiteral(" ") || r == QString(QChar(0x3000));
    };

    // Step 11: letters.
    if (!runPath) {
        double ax = 0, ay = 0;
        MoveUp(fig.kakudo, d, fig.X, fig.Y, ax, ay);
        if (blank(fig.text) || !RunVisible(st, ax, ay))
            return;
        if (v.direct2D)
            Direct2DRun(st, fig.text, ax, ay, double(p), double(h));
        else
            GdiRun(st, fig.text, ax, ay, baseHeight, baseWidth, weight);
        return;
    }

    if (v.runTest == RunTest::RunBoxExempt && !st.single && mv.FMoziv.size() >= 2) {
        const RMoziview_data& a = mv.FMoziv[0];
        const RMoziview_data& b = mv.FMoziv[1];
        TurnVector(fig.kakudo, b.mx - a.mx, b.my - d - a.my, st.boxDx, st.boxDy);
    }
    const bool unturned = std::fabs(fig.kakudo) < 0.001;
    // The runs are read from a copy: the preprocessor may be asked again by
    // whatever the target calls.
    const TMoziview_data runs = mv.FMoziv;
    for (const RMoziview_data& r : runs) {
        if (blank(r.MoziMei) || !RunVisible(st, r.mx, r.my))
            continue;
        const double f = (r.MoziType == MoziRunSuper || r.MoziType == MoziRunSub) ? 0.55
                         : r.MoziType == MoziRunEnclosed                             ? 0.75
                                                                                     : 1.0;
        if (v.direct2D) {
            Direct2DRun(st, r.MoziMei, r.mx, r.my, f * double(p), f * double(h));
        } else if (f == 1.0) {
            GdiRun(st, r.MoziMei, r.mx, r.my, baseHeight, baseWidth, weight);
        } else if (unturned) {
            // The height alone changes: the face's own width, bold or normal.
            GdiRun(st, r.MoziMei, r.mx, r.my, FontPixels(double(Trunc(f * baseHeight))), 0,
                   weight >= 700 ? 700 : 400);
        } else {
            GdiRun(st, r.MoziMei, r.mx, r.my, -FontPixels(double(Round(f * double(h)))),
                   FontPixels(double(Round(f * double(p)))), weight);
        }
    }
}

} // namespace canvas
