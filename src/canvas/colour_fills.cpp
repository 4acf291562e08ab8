// Colour fills: each region of the store's fill list painted with its group's
// settings. One pass walks the list, classifies each region against the
// window painted and hands it to the painter of the canvas's kind: GDI
// polygons with the pen modes of hollow paint, the GDI+ brushes, or the
// Direct2D brushes of the Direct2D redraw.

#include "canvas/colour_fills.h"

#include "canvas/picture_visibility.h"
#include "canvas/print_frame_turn.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "model/picture.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace canvas {

namespace {

// ---- The hatch styles ----

using PatternCell = std::array<uint8_t, 8>;

template <class Pred>
constexpr PatternCell Cell(Pred set)
{
    PatternCell c{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (set(x, y))
                c[size_t(y)] = uint8_t(c[size_t(y)] | (0x80 >> x));
    return c;
}

constexpr PatternCell Rows(uint8_t r0, uint8_t r1, uint8_t r2, uint8_t r3, uint8_t r4, uint8_t r5,
                           uint8_t r6, uint8_t r7)
{
    return {r0, r1, r2, r3, r4, r5, r6, r7};
}

// An ordered dither: the first `count` of the 64 thresholds set, so each
// percentage style has that share of foreground pixels, spread evenly.
constexpr int kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};

constexpr PatternCell Percent(int percent)
{
    const int count = (percent * 64 + 50) / 100;
    return Cell([count](int x, int y) { return kBayer[y][x] < count; });
}

constexpr int Mod(int a, int m) { return ((a % m) + m) % m; }
constexpr int Abs(int a) { return a < 0 ? -a : a; }

// Style 0-52, in the order of the style names: horizontal, vertical, the
// diagonals and crosses, the percentages, the light, dark, wide, narrow and
// dashed lines, confetti, zigzag, wave, bricks, weave, plaid, divot, dotted
// grid and diamond, shingle, trellis, sphere, grids, checker boards and
// diamonds.
constexpr std::array<PatternCell, kFillHatchStyles> kHatchPatterns = {
    Cell([](int, int y) { return y == 0; }),                                  // horizontal
    Cell([](int x, int) { return x == 0; }),                                  // vertical
    Cell([](int x, int y) { return x == y; }),                                // forward diagonal
    Cell([](int x, int y) { return x + y == 7; }),                            // backward diagonal
    Cell([](int x, int y) { return x == 0 || y == 0; }),                      // cross
    Cell([](int x, int y) { return x == y || x + y == 7; }),                  // diagonal cross
    Percent(5), Percent(10), Percent(20), Percent(25), Percent(30), Percent(40),
    Percent(50), Percent(60), Percent(70), Percent(75), Percent(80), Percent(90),
    Cell([](int x, int y) { return Mod(x - y, 4) == 0; }),                    // light downward
    Cell([](int x, int y) { return Mod(x + y, 4) == 3; }),                    // light upward
    Cell([](int x, int y) { return Mod(x - y, 4) < 2; }),                     // dark downward
    Cell([](int x, int y) { return Mod(x + y, 4) >= 2; }),                    // dark upward
    Cell([](int x, int y) { return Mod(x - y, 8) < 3; }),                     // wide downward
    Cell([](int x, int y) { return Mod(x + y, 8) >= 5; }),                    // wide upward
    Cell([](int x, int) { return x % 4 == 0; }),                              // light vertical
    Cell([](int, int y) { return y % 4 == 0; }),                              // light horizontal
    Cell([](int x, int) { return x % 2 == 0; }),                              // narrow vertical
    Cell([](int, int y) { return y % 2 == 0; }),                              // narrow horizontal
    Cell([](int x, int) { return x % 4 < 2; }),                               // dark vertical
    Cell([](int, int y) { return y % 4 < 2; }),                               // dark horizontal
    Cell([](int x, int y) { return y < 4 && Mod(x - y, 4) == 0; }),           // dashed downward
    Cell([](int x, int y) { return y < 4 && Mod(x + y, 4) == 3; }),           // dashed upward
    Cell([](int x, int y) { return (y == 0 && x < 4) || (y == 4 && x >= 4); }), // dashed horizontal
    Cell([](int x, int y) { return (x == 0 && y < 4) || (x == 4 && y >= 4); }), // dashed vertical
    Rows(0x80, 0x08, 0x40, 0x02, 0x20, 0x01, 0x10, 0x04),                     // small confetti
    Rows(0xC0, 0xC6, 0x06, 0x30, 0x30, 0x03, 0x63, 0x60),                     // large confetti
    Cell([](int x, int y) { return y == (x < 4 ? x : 7 - x); }),              // zigzag
    Cell([](int x, int y) {                                                   // wave
        constexpr int rows[8] = {2, 1, 1, 2, 3, 4, 4, 3};
        return y == rows[x];
    }),
    Cell([](int x, int y) { return Mod(x + y, 8) == 7 || (y >= 4 && x - y == -4); }), // diagonal brick
    Cell([](int x, int y) { return y == 0 || y == 4 || (x == 0 && y < 4) || (x == 4 && y > 4); }), // horizontal brick
    Rows(0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51),                     // weave
    Rows(0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0),                     // plaid
    Rows(0x00, 0x20, 0x10, 0x20, 0x00, 0x02, 0x01, 0x02),                     // divot
    Cell([](int x, int y) { return (y == 0 && x % 2 == 0) || (x == 0 && y % 2 == 0); }), // dotted grid
    Cell([](int x, int y) { return (x == y || x + y == 7) && x % 2 == 0; }),  // dotted diamond
    Rows(0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01),                     // shingle
    Rows(0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99),                     // trellis
    Rows(0x3C, 0x42, 0x99, 0xB1, 0xA1, 0x81, 0x42, 0x3C),                     // sphere
    Cell([](int x, int y) { return x % 4 == 0 || y % 4 == 0; }),              // small grid
    Cell([](int x, int y) { return (x / 2 + y / 2) % 2 == 0; }),              // small checker board
    Cell([](int x, int y) { return (x / 4 + y / 4) % 2 == 0; }),              // large checker board
    Cell([](int x, int y) { return Mod(x + y, 8) == 3 || Mod(x - y, 8) == 4; }), // outlined diamond
    Cell([](int x, int y) { return Abs(x - 3) + Abs(y - 3) <= 3; }),          // solid diamond
};

// ---- Colours ----

QRgb Argb(TColor c, uint32_t alpha = 0xFF)
{
    return (platform::TColorToRgb(c) & 0xFFFFFFu) | (alpha << 24);
}

// ---- Texture pictures, decoded once per file ----

struct TextureEntry {
    QDateTime modified;
    qint64 size = -1;
    std::shared_ptr<const QImage> image; // null: the file cannot be read
};

// The picture of a texture fill, read through the picture readers; the same
// file, unchanged, is not read again. Null when there is none to paint.
std::shared_ptr<const QImage> TexturePicture(const QString& path)
{
    static std::map<QString, TextureEntry> cache;
    if (path.isEmpty())
        return nullptr;
    const QFileInfo info(path);
    if (!info.isFile())
        return nullptr;
    TextureEntry& e = cache[info.absoluteFilePath()];
    if (e.size == info.size() && e.modified == info.lastModified())
        return e.image;
    e.size = info.size();
    e.modified = info.lastModified();
    e.image.reset();
    const uint8_t kind = model::PictureKindForFile(path, false);
    RBitMapData slot;
    try {
        model::LoadPictureInto(slot, path, kind);
    } catch (const PictureLoadError&) {
        return nullptr;
    }
    QImage picture;
    switch (slot.imageNo) {
    case PictureJpeg: picture = slot.MyJpg; break;
    case PicturePng: picture = slot.MyPNG; break;
    case PictureGif: picture = slot.MyGif; break;
    case PictureTiff: picture = slot.MyBitMap; break;
    case PictureBmp:
        // The store's bitmap form makes white transparent; a texture shows
        // the picture as it is.
        picture = slot.MyBitMap.convertToFormat(QImage::Format_ARGB32);
        picture.reinterpretAsFormat(QImage::Format_RGB32);
        break;
    default: break; // a metafile has no pixels to tile
    }
    if (!picture.isNull())
        e.image = std::make_shared<const QImage>(std::move(picture));
    return e.image;
}

// ---- Filling one polygon ----

bool TooSmall(int left, int bottom, int right, int top)
{
    return std::abs(int64_t(left) - right) <= 8 || std::abs(int64_t(bottom) - top) <= 8;
}

platform::TWrapMode WrapOf(uint8_t option)
{
    switch (option) {
    case 0: return platform::wmTile;
    case 2: return platform::wmTileFlipY;
    case 3: return platform::wmTileFlipXY;
    default: return platform::wmTileFlipX;
    }
}

void FillWithBrush(platform::GdiCanvas& canvas, const QPolygon& points,
                   const platform::TBrush& brush)
{
    const platform::TBrush kept = canvas.Brush;
    const platform::TPenStyle keptPen = canvas.Pen.Style;
    canvas.Brush = brush;
    canvas.Pen.Style = platform::psClear;
    canvas.Polygon(points);
    canvas.Brush = kept;
    canvas.Pen.Style = keptPen;
}

// Where a pattern or picture brush is laid: its scale (surface pixels a
// pixel) and the surface point its repetition starts from.
struct BrushLay {
    QPointF scale{1, 1};
    QPointF origin;
};

// Kind 3 and kinds 4-57: the texture or hatch brush, laid as `lay` says;
// true when the kind is one of them (`brush` stays empty where the kind has
// nothing to paint).
bool TextureOrHatchBrush(std::optional<platform::TBrush>& brush, TColor colour1, TColor colour2,
                         uint8_t fillKind, uint8_t houkou, const QString& path, BrushLay lay)
{
    platform::TBrush b;
    b.ScaleX = lay.scale.x();
    b.ScaleY = lay.scale.y();
    b.Origin = lay.origin;
    if (fillKind == FillTexture) {
        b.Style = platform::bsTexture;
        b.Texture = TexturePicture(path);
        b.Wrap = WrapOf(houkou);
        if (b.Texture)
            brush = b;
        return true;
    }
    if (fillKind < FillHatchFirst || fillKind >= FillHatchFirst + 54)
        return false;
    const int style = fillKind - FillHatchFirst;
    if (style >= kFillHatchStyles)
        return true; // the settings offer no such style: nothing to paint
    const bool foreSemi = houkou == 1 || houkou == 2;
    const bool backSemi = houkou == 1 || houkou == 3;
    b.Style = platform::bsPattern;
    b.Pattern = kHatchPatterns[size_t(style)];
    b.Fore = Argb(colour1, foreSemi ? kFillSemiAlpha : 0xFF);
    b.Back = Argb(colour2, backSemi ? kFillSemiAlpha : 0xFF);
    brush = b;
    return true;
}

// The GDI+ gradient of a direction over the box; false for a direction that
// paints nothing.
bool GdiGradient(platform::TBrush& b, int left, int bottom, int right, int top, TColor c1,
                 TColor c2, uint8_t houkou)
{
    const double x0 = std::min(left, right), x1 = std::max(left, right);
    const double y0 = std::min(top, bottom), y1 = std::max(top, bottom);
    const QPointF upperLeft(x0, y0), upperRight(x1, y0), lowerLeft(x0, y1), lowerRight(x1, y1);
    enum { Vertical, Horizontal, Forward, Backward } mode;
    bool bell = false;
    uint32_t alpha = 0xFF;
    TColor from = c1, to = c2;
    switch (houkou) {
    case 0: mode = Vertical; break;
    case 1: mode = Horizontal; break;
    case 2: mode = Vertical; bell = true; break;
    case 3: mode = Horizontal; bell = true; break;
    case 4: mode = Forward; break;
    case 5: mode = Backward; from = c2; to = c1; break;
    case 6: mode = Forward; bell = true; break;
    case 7: mode = Backward; bell = true; break;
    case 8: mode = Forward; to = c1; alpha = kFillSemiAlpha; break;
    case 9: mode = Vertical; alpha = kFillSemiAlpha; break;
    case 10: mode = Horizontal; alpha = kFillSemiAlpha; break;
    case 11: mode = Forward; alpha = kFillSemiAlpha; break;
    default: return false;
    }
    b.Style = platform::bsLinearGradient;
    switch (mode) {
    case Vertical: b.GradientStart = upperLeft; b.GradientEnd = lowerLeft; break;
    case Horizontal: b.GradientStart = upperLeft; b.GradientEnd = upperRight; break;
    case Forward: b.GradientStart = upperLeft; b.GradientEnd = lowerRight; break;
    case Backward: b.GradientStart = upperRight; b.GradientEnd = lowerLeft; break;
    }
    if (bell)
        b.Stops = {{0, Argb(from, alpha)}, {0.5, Argb(to, alpha)}, {1, Argb(from, alpha)}};
    else
        b.Stops = {{0, Argb(from, alpha)}, {1, Argb(to, alpha)}};
    return true;
}

// The brush one polygon is filled with: a solid brush for kind 0 (which the
// canvas combines by its pen mode), the GDI+ brush of the other kinds; none
// where nothing is painted (a box too small, a picture missing, a direction
// or style the settings do not offer, a kind the pass leaves to another).
std::optional<platform::TBrush> FillBrush(int left, int bottom, int right, int top,
                                          TColor colour1, TColor colour2, uint8_t fillKind,
                                          uint8_t houkou, const QString& path, bool gdiPlusOnly,
                                          BrushLay lay)
{
    std::optional<platform::TBrush> brush;
    if (TooSmall(left, bottom, right, top))
        return brush;
    if (fillKind == FillSolid) {
        if (!gdiPlusOnly)
            brush = platform::TBrush(colour1, platform::bsSolid);
        return brush;
    }
    if (TextureOrHatchBrush(brush, colour1, colour2, fillKind, houkou, path, lay) ||
        gdiPlusOnly)
        return brush;
    platform::TBrush b;
    if (GdiGradient(b, left, bottom, right, top, colour1, colour2, houkou))
        brush = b;
    return brush;
}

void FillPolygon(platform::GdiCanvas& canvas, const QPolygon& points,
                 const std::optional<platform::TBrush>& brush)
{
    if (!brush)
        return;
    if (brush->Style == platform::bsSolid) {
        // The canvas's own polygon, with its pen mode: the XOR and NOT-XOR
        // of hollow paint cancel where regions overlap.
        canvas.Brush.Style = platform::bsSolid;
        canvas.Brush.Color = brush->Color;
        canvas.Polygon(points);
        return;
    }
    FillWithBrush(canvas, points, *brush);
}

// ---- The pass ----

// What one region is painted with, once the pass has classified it.
struct RegionFill {
    QPolygon points;
    int left = 0, bottom = 0, right = 0, top = 0;
    TColor colour1 = 0, colour2 = 0;
    uint8_t kind = 0, houkou = 0;
    QString path;
    platform::TPenMode mode = platform::pmCopy;
};

struct LayerSettings {
    TColor c1, c2;
    uint8_t kind, houkou;
    const QString* path;
};

std::optional<LayerSettings> SettingsOf(const Rbetanuri& s, uint8_t lay)
{
    switch (lay) {
    case 13: return LayerSettings{s.leiya_d, s.leiya_d2, s.beta_gura_d, s.Houkou_d, &s.Filepath_d};
    case 14: return LayerSettings{s.leiya_e, s.leiya_e2, s.beta_gura_e, s.Houkou_e, &s.filepath_e};
    case 15: return LayerSettings{s.leiya_f, s.leiya_f2, s.beta_gura_f, s.Houkou_f, &s.filepath_f};
    default: return std::nullopt;
    }
}

class FillPass {
public:
    // penModes: the canvas combines by the paint method (GDI); false for the
    // Direct2D canvas, which fills plainly. origin: the surface's pixel at
    // the canvas's (0, 0) (a layer composed for a part of the surface).
    FillPass(TcadBox& box, int target, int printPart, bool penModes, QPoint origin = {})
        : box_(box), target_(target), part_(uint8_t(printPart)), penModes_(penModes),
          origin_(origin),
          test_(target == FillPrint ? box.Pleft_x : box.left_x,
                target == FillPrint ? box.Pleft_y : box.left_y,
                target == FillPrint ? box.PRight_x : box.Right_x,
                target == FillPrint ? box.PRight_y : box.Right_y, box.Width, box.Height,
                target == FillPrint ? AngleNormalize(box.SunPo.pri_kakudo) : 0),
          turn_(box), lay_{BrushScale(box, target), -QPointF(origin)}
    {
    }

    // Where the patterns and pictures of the pass are laid.
    BrushLay lay() const { return lay_; }

    // Calls paint(RegionFill) for every region to be filled.
    template <class Paint>
    void run(Paint&& paint)
    {
        runUntil(paint, QDeadlineTimer(QDeadlineTimer::Forever));
    }

    // The same from where the last call stopped, region by region until
    // `until` has passed (one region at least); true when the list is done.
    template <class Paint>
    bool runUntil(Paint&& paint, const QDeadlineTimer& until)
    {
        const TIronuriList& list = box_.MyDraw1->Fironuri;
        bool first = true;
        bool mapped = true;
        bool painted = false;
        double lx = 0, ly = 0, hx = 0, hy = 0;
        QPolygon points;
        for (; at_ < list.size(); ++at_) {
            // A region is never left half-walked: the next call begins at
            // the vertex after a closing one.
            if (painted && first && until.hasExpired())
                return false;
            const Rironuri& v = list[at_];
            double x = v.x, y = v.y;
            if (target_ == FillPrint)
                turn_.point(x, y);
            QPoint p;
            mapped = mapped && pixel(x, y, p);
            points << p - origin_;
            test_.Add(x, y);
            if (first) {
                lx = hx = x;
                ly = hy = y;
                first = false;
            } else {
                lx = std::min(lx, x);
                hx = std::max(hx, x);
                ly = std::min(ly, y);
                hy = std::max(hy, y);
            }
            if (v.iro_no == current_)
                continue;
            if (mapped)
                if (std::optional<RegionFill> f = region(v, points, lx, ly, hx, hy))
                    paint(*f);
            painted = true;
            points.clear();
            current_ = v.iro_no;
            test_.cls();
            first = true;
            mapped = true;
        }
        if (zoomLimitHit_)
            box_.services.prompt().Gamen_Msg(box_, QString::fromUtf16(kFillZoomLimitPrompt),
                                             false);
        return true;
    }

private:
    TcadBox& box_;
    int target_;
    uint8_t part_;
    bool penModes_;
    QPoint origin_;
    TZukeiHaninaiobj test_;
    PrintFrameTurn turn_;
    BrushLay lay_;
    bool zoomLimitHit_ = false;
    size_t at_ = 0;        // the next vertex to walk
    uint32_t current_ = 0; // the region number of the open region

    // A pattern cell of 8 screen pixels is as large on paper as on the
    // screen: the printer's pixels a millimetre over the screen's. The
    // screen and its metafiles take the pixels as they are.
    static QPointF BrushScale(const TcadBox& box, int target)
    {
        if (target != FillPrint)
            return {1, 1};
        auto ratio = [&](double printerPixels) {
            const double r = printerPixels / box.mm;
            return std::isfinite(r) && r > 0 ? r : 1.0;
        };
        return {ratio(box.Pmm_x), ratio(box.Pmm_y)};
    }

    // A printer pixel that does not fit the printer's range is no pixel.
    bool pixel(double x, double y, QPoint& p) const
    {
        if (target_ != FillPrint) {
            p = QPoint(box_.WorldToPixelX(x), box_.WorldToPixelY(y));
            return true;
        }
        try {
            p = box_.Print_Zahyo(x, y, part_);
            return true;
        } catch (const RangeError&) {
            return false;
        }
    }

    std::optional<RegionFill> region(const Rironuri& closing, const QPolygon& points, double lx,
                                     double ly, double hx, double hy)
    {
        const Rbetanuri& s = box_.Betanuri[closing.glp & 15];
        if (s.ironuriTyp > 1)
            return std::nullopt; // no paint
        const std::optional<LayerSettings> layer = SettingsOf(s, closing.lay);
        if (!layer)
            return std::nullopt;
        RegionFill f;
        f.kind = layer->kind;
        f.houkou = layer->houkou;
        f.path = *layer->path;
        f.colour1 = layer->c1;
        f.colour2 = layer->c2;
        if (penModes_ && s.ironuriTyp == 0)
            f.mode = target_ == FillPrint ? platform::pmNotXor : platform::pmXor;
        if (f.mode == platform::pmXor && f.kind == FillSolid) {
            // Drawn in XOR over the background, the colour shows as itself.
            // The brushes of the other kinds take no part in the pen mode:
            // converted, they would show the inverted colours.
            f.colour1 ^= box_.Color;
            f.colour2 ^= box_.Color;
        }
        if (target_ == FillPrint && f.kind == FillSolid && f.colour1 == 0)
            f.colour1 = 0xFFFFFF; // black paint prints white
        if (target_ == FillPrint && f.kind == FillGradientPaper) {
            lx = box_.Pleft_x;
            ly = box_.Pleft_y;
            hx = box_.PRight_x;
            hy = box_.PRight_y;
        }
        test_.KeiSan(lx, ly, hx, hy);
        if (test_.BetuSakuga == -1)
            return std::nullopt;
        if (target_ == FillPrint) {
            QPoint a, b;
            if (!pixel(lx, ly, a) || !pixel(hx, hy, b))
                return std::nullopt;
            f.points = points;
            setBox(f, a, b);
            return f;
        }
        if (test_.BetuSakuga == 1) {
            // The window lies inside the region: the window is filled, and a
            // gradient spans it.
            for (const QPoint& c : test_.ZukeiPoints)
                f.points << c - origin_;
            setBox(f, QPoint(0, box_.Height), QPoint(box_.Width, 0));
            return f;
        }
        const QPoint a(box_.WorldToPixelX(lx), box_.WorldToPixelY(ly));
        const QPoint b(box_.WorldToPixelX(hx), box_.WorldToPixelY(hy));
        if (target_ == FillScreen) {
            const int64_t w = std::abs(int64_t(a.x()) - b.x());
            const int64_t h = std::abs(int64_t(a.y()) - b.y());
            const int64_t limit = 32768;
            if (w + h >= limit || a.x() >= limit || b.x() >= limit || a.y() >= limit ||
                b.y() >= limit) {
                zoomLimitHit_ = true;
                return std::nullopt;
            }
        }
        f.points = points;
        if (f.kind == FillGradientPaper) {
            double px0 = 0, py0 = 0, px1 = 0, py1 = 0;
            if (target_ == FillScreen) {
                const Rpapa& paper =
                    box_.Fpapa[std::min<size_t>(box_.FPapa_No, box_.Fpapa.size() - 1)];
                px1 = paper.w;
                py1 = paper.h;
            } else {
                px0 = box_.Pleft_x;
                py0 = box_.Pleft_y;
                px1 = box_.PRight_x;
                py1 = box_.PRight_y;
            }
            setBox(f, QPoint(box_.WorldToPixelX(px0), box_.WorldToPixelY(py0)),
                   QPoint(box_.WorldToPixelX(px1), box_.WorldToPixelY(py1)));
            return f;
        }
        setBox(f, a, b);
        return f;
    }

    // The box from the pixels of its lower left and upper right corners.
    void setBox(RegionFill& f, QPoint lowerLeft, QPoint upperRight) const
    {
        f.left = lowerLeft.x() - origin_.x();
        f.bottom = lowerLeft.y() - origin_.y();
        f.right = upperRight.x() - origin_.x();
        f.top = upperRight.y() - origin_.y();
    }
};

void FillRegionGdi(platform::GdiCanvas& canvas, const RegionFill& f, bool gdiPlusOnly,
                   BrushLay lay)
{
    canvas.Brush.Style = platform::bsSolid;
    canvas.Pen.Mode = f.mode;
    canvas.Pen.Style = platform::psClear;
    FillPolygon(canvas, f.points,
                FillBrush(f.left, f.bottom, f.right, f.top, f.colour1, f.colour2, f.kind,
                          f.houkou, f.path, gdiPlusOnly, lay));
    canvas.Pen.Mode = platform::pmCopy;
}

bool HasArea(const QPainterPath& path)
{
    for (const QPolygonF& p : path.toSubpathPolygons()) {
        double twice = 0;
        for (qsizetype i = 0, n = p.size(); i < n; ++i) {
            const QPointF a = p[i], b = p[(i + 1) % n];
            twice += a.x() * b.y() - b.x() * a.y();
        }
        if (std::abs(twice) > 1)
            return true;
    }
    return false;
}

bool Opaque(const platform::TBrush& b)
{
    switch (b.Style) {
    case platform::bsSolid: return true;
    case platform::bsPattern: return qAlpha(b.Fore) == 0xFF && qAlpha(b.Back) == 0xFF;
    case platform::bsTexture: return b.Texture && !b.Texture->hasAlphaChannel();
    case platform::bsLinearGradient:
        return b.Opacity >= 1 && std::all_of(b.Stops.begin(), b.Stops.end(),
                                             [](const platform::TGradientStop& s) {
                                                 return qAlpha(s.Argb) == 0xFF;
                                             });
    default: return false;
    }
}

// The fills of a surface without raster operations (a printer page, a
// metafile) as pieces of the surface, each a path with its brush: the pen
// modes of hollow paint are worked out on the pieces' colours, and the
// surface gets polygons filled with the brushes themselves, so a pattern
// stays a pattern and a page of fills stays small. The background colour
// is left out, as the surface's own.
//
// A fill meets only the pieces near it: the pieces are found through square
// cells of the surface. The path operations grow with the pieces' sizes, so
// their work is counted, and past a share of the fills' own size the pieces
// give up for a picture, whose cost follows the surface.
class FillPieces {
public:
    FillPieces(TColor background, QRect surface)
        : background_(background), surface_(surface.isEmpty() ? QRect(0, 0, 1, 1) : surface)
    {
        columns_ = (surface_.width() + kCell - 1) / kCell;
        rows_ = (surface_.height() + kCell - 1) / kCell;
        cells_.resize(size_t(columns_) * size_t(rows_));
    }

    // False when the pen mode cannot be worked out on the pieces (hollow
    // paint over a region of another kind than solid combines with its
    // pixels), or when the pieces have cost more than their fills are worth.
    bool add(const QPolygon& points, const platform::TBrush& brush, platform::TPenMode mode)
    {
        QPainterPath region;
        region.setFillRule(Qt::OddEvenFill);
        region.addPolygon(QPolygonF(points));
        region.closeSubpath();
        const QRectF bounds = region.boundingRect();
        allowance_ += kWorkPerVertex * (uint64_t(points.size()) + 1);
        const bool combined = brush.Style == platform::bsSolid && mode != platform::pmCopy;
        const std::vector<size_t> near = nearby(bounds);
        if (!combined) {
            if (Opaque(brush))
                for (size_t k : near) {
                    Piece& p = pieces_[k];
                    if (!p.bounds.intersects(bounds))
                        continue;
                    if (!afford(p.path, region))
                        return false;
                    p.set(p.path.subtracted(region));
                    drop(k);
                }
            put(Piece(region, brush));
        } else {
            // NOT-XOR is XOR with the inverted colour.
            const TColor key = mode == platform::pmNotXor ? brush.Color ^ 0xFFFFFF : brush.Color;
            QPainterPath rest = region;
            std::vector<Piece> met;
            for (size_t k : near) {
                Piece& p = pieces_[k];
                if (!p.bounds.intersects(bounds))
                    continue;
                if (!afford(p.path, region) || !afford(rest, region))
                    return false;
                const QPainterPath both = p.path.intersected(region);
                if (!HasArea(both))
                    continue;
                if (p.brush.Style != platform::bsSolid)
                    return false;
                met.push_back(
                    Piece(both, platform::TBrush(p.brush.Color ^ key, platform::bsSolid)));
                p.set(p.path.subtracted(region));
                drop(k);
                rest = rest.subtracted(both);
            }
            met.push_back(Piece(rest, platform::TBrush(background_ ^ key, platform::bsSolid)));
            for (Piece& p : met)
                put(std::move(p));
        }
        return true;
    }

    // Paints the pieces from `at` on until `until` has passed (one at
    // least); true when all are painted.
    bool paint(platform::GdiCanvas& canvas, size_t& at, const QDeadlineTimer& until) const
    {
        const platform::TBrush keptBrush = canvas.Brush;
        const platform::TPen keptPen = canvas.Pen;
        canvas.Pen.Style = platform::psClear;
        canvas.Pen.Mode = platform::pmCopy;
        const QRgb background = Argb(background_);
        for (bool begun = false; at < pieces_.size() && !(begun && until.hasExpired()); begun = true) {
            const Piece& p = pieces_[at++];
            if (p.gone)
                continue;
            platform::TBrush b = p.brush;
            if (b.Style == platform::bsSolid && b.Color == background_)
                continue;
            if (b.Style == platform::bsPattern) {
                if (b.Fore == background)
                    b.Fore = 0;
                if (b.Back == background)
                    b.Back = 0;
            }
            std::vector<QPolygon> polygons;
            for (const QPolygonF& f : p.path.toSubpathPolygons())
                polygons.push_back(f.toPolygon());
            canvas.Brush = b;
            canvas.PolyPolygon(polygons, p.path.fillRule() == Qt::WindingFill);
        }
        canvas.Brush = keptBrush;
        canvas.Pen = keptPen;
        return at >= pieces_.size();
    }

private:
    struct Piece {
        Piece(QPainterPath p, platform::TBrush b) : brush(std::move(b)) { set(std::move(p)); }
        void set(QPainterPath p)
        {
            path = std::move(p);
            bounds = path.boundingRect();
        }
        QPainterPath path;
        QRectF bounds;
        platform::TBrush brush;
        bool gone = false; // left without area: painted no more, met no more
    };

    static constexpr int kCell = 256; // surface pixels a cell's side
    // What the path operations may cost together, in the elements of their
    // paths, for each vertex of the fills: some six times what a plan of
    // outlines each overlapping its neighbours takes (about 22), far short
    // of a pile of outlines crossing each other, which the picture takes at
    // the cost of the surface.
    static constexpr uint64_t kWorkPerVertex = 128;

    std::vector<Piece> pieces_;
    std::vector<std::vector<size_t>> cells_; // the pieces whose bounds reach a cell
    std::vector<uint32_t> seen_;             // the last look-up that found a piece
    uint32_t lookUp_ = 0;
    TColor background_;
    QRect surface_;
    int columns_ = 1, rows_ = 1;
    uint64_t allowance_ = 1u << 20, work_ = 0;

    // The cells a box reaches, clamped to the surface: boxes that meet
    // reach a cell in common, wherever they lie.
    QRect cellsOf(const QRectF& r) const
    {
        auto cell = [](double v, int origin, int count) {
            const double c = std::floor((v - origin) / kCell);
            return int(std::clamp(c, 0.0, double(count - 1)));
        };
        return QRect(QPoint(cell(r.left(), surface_.left(), columns_),
                            cell(r.top(), surface_.top(), rows_)),
                     QPoint(cell(r.right(), surface_.left(), columns_),
                            cell(r.bottom(), surface_.top(), rows_)));
    }

    // The pieces whose cells a box reaches, in the pieces' order.
    std::vector<size_t> nearby(const QRectF& bounds)
    {
        std::vector<size_t> found;
        ++lookUp_;
        const QRect c = cellsOf(bounds);
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x)
                for (size_t k : cells_[size_t(y) * size_t(columns_) + size_t(x)])
                    if (!pieces_[k].gone && seen_[k] != lookUp_) {
                        seen_[k] = lookUp_;
                        found.push_back(k);
                    }
        std::sort(found.begin(), found.end());
        return found;
    }

    void put(Piece p)
    {
        if (!HasArea(p.path))
            return;
        const size_t k = pieces_.size();
        const QRect c = cellsOf(p.bounds);
        pieces_.push_back(std::move(p));
        seen_.push_back(0);
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x)
                cells_[size_t(y) * size_t(columns_) + size_t(x)].push_back(k);
    }

    // A piece cut away to nothing goes (it stays in its cells, passed over).
    void drop(size_t k)
    {
        Piece& p = pieces_[k];
        if (!HasArea(p.path)) {
            p.gone = true;
            p.path = QPainterPath();
        }
    }

    bool afford(const QPainterPath& a, const QPainterPath& b)
    {
        work_ += uint64_t(a.elementCount()) + uint64_t(b.elementCount());
        return work_ <= allowance_;
    }
};

// The pass on a surface without raster operations (a printer page, the
// picture of a metafile): the same result as on a raster surface of the
// background, which is left out. Composed as pieces, or, where hollow paint
// meets a region of another kind or the pieces cost too much, as a picture
// of the background with the pen modes laid on the surface in bands, with
// the background left out. In steps, so that a print goes on answering.
class ComposedFills {
public:
    ComposedFills(TcadBox& box, platform::GdiCanvas& canvas, int target, int printPart)
        : box_(box), canvas_(canvas), target_(target), part_(printPart),
          background_(target == FillPrint ? platform::clWhite : box.Color),
          pieces_(background_, QRect(0, 0, canvas.width(), canvas.height())),
          pass_(box, target, printPart, true)
    {
    }

    // Works until `until` has passed (a step at least); true when done.
    bool step(const QDeadlineTimer& until)
    {
        for (bool begun = false; stage_ != Stage::Done && !(begun && until.hasExpired()); begun = true) {
            switch (stage_) {
            case Stage::Pieces: {
                bool worked = true;
                const bool walked = pass_.runUntil(
                    [&](const RegionFill& f) {
                        if (!worked)
                            return;
                        if (const std::optional<platform::TBrush> b = FillBrush(
                                f.left, f.bottom, f.right, f.top, f.colour1, f.colour2, f.kind,
                                f.houkou, f.path, false, pass_.lay()))
                            worked = pieces_.add(f.points, *b, f.mode);
                    },
                    until);
                if (!worked)
                    stage_ = Stage::PictureArea;
                else if (walked)
                    stage_ = Stage::Paint;
                break;
            }
            case Stage::Paint:
                if (pieces_.paint(canvas_, painted_, until))
                    stage_ = Stage::Done;
                break;
            case Stage::PictureArea:
                measure();
                break;
            case Stage::PictureBands:
                band();
                break;
            case Stage::Done: break;
            }
        }
        return stage_ == Stage::Done;
    }

private:
    enum class Stage { Pieces, Paint, PictureArea, PictureBands, Done };
    // A band of the picture holds at most this many pixels (16 MB).
    static constexpr int64_t kBandPixels = int64_t(1) << 22;

    TcadBox& box_;
    platform::GdiCanvas& canvas_;
    int target_, part_;
    TColor background_;
    FillPieces pieces_;
    FillPass pass_;
    Stage stage_ = Stage::Pieces;
    size_t painted_ = 0;
    QRect area_; // the part of the surface the regions reach
    int bandTop_ = 0;

    void measure()
    {
        FillPass measure(box_, target_, part_, true);
        measure.run([&](const RegionFill& f) { area_ |= f.points.boundingRect(); });
        area_ &= QRect(0, 0, canvas_.width(), canvas_.height());
        bandTop_ = area_.top();
        stage_ = area_.isEmpty() ? Stage::Done : Stage::PictureBands;
    }

    void band()
    {
        const int rows =
            int(std::clamp<int64_t>(kBandPixels / std::max(1, area_.width()), 1, area_.height()));
        const QRect band(area_.left(), bandTop_, area_.width(),
                         std::min(rows, area_.bottom() + 1 - bandTop_));
        bandTop_ = band.bottom() + 1;
        if (bandTop_ > area_.bottom())
            stage_ = Stage::Done;
        QImage layer(band.size(), QImage::Format_RGB32);
        if (layer.isNull())
            return;
        const QRgb bg = platform::TColorToRgb(background_);
        layer.fill(bg);
        {
            platform::GdiCanvas composer(&layer);
            const QRect inLayer(QPoint(0, 0), band.size());
            FillPass pass(box_, target_, part_, true, band.topLeft());
            pass.run([&](const RegionFill& f) {
                if (f.points.boundingRect().intersects(inLayer))
                    FillRegionGdi(composer, f, false, pass.lay());
            });
        }
        layer = layer.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < layer.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
            for (int x = 0; x < layer.width(); ++x)
                if ((line[x] & 0xFFFFFFu) == (bg & 0xFFFFFFu))
                    line[x] = 0;
        }
        const platform::TCopyMode keptMode = canvas_.CopyMode;
        canvas_.CopyMode = platform::cmSrcCopy;
        canvas_.StretchDraw(band.left(), band.top(), band.left() + band.width(),
                            band.top() + band.height(), layer);
        canvas_.CopyMode = keptMode;
    }
};

void FinishFills(TcadBox& box, platform::GdiCanvas& canvas)
{
    canvas.Pen.Mode = platform::pmCopy;
    canvas.Pen.Style = platform::psClear;
    canvas.Brush = platform::TBrush(box.Color, platform::bsClear);
}

} // namespace

const std::array<uint8_t, 8>& FillHatchPattern(int style)
{
    return kHatchPatterns[size_t(std::clamp(style, 0, kFillHatchStyles - 1))];
}

void Ironuri_Fill(platform::GdiCanvas& canvas, const QPolygon& points, int left, int bottom,
                  int right, int top, TColor colour1, TColor colour2, uint8_t fillKind,
                  uint8_t houkou, const QString& path, QPointF brushScale)
{
    FillPolygon(canvas, points,
                FillBrush(left, bottom, right, top, colour1, colour2, fillKind, houkou, path,
                          false, {brushScale, {}}));
}

void Ironuri_Fill2(platform::GdiCanvas& canvas, const QPolygon& points, int left, int bottom,
                   int right, int top, TColor colour1, TColor colour2, uint8_t fillKind,
                   uint8_t houkou, const QString& path, QPointF brushScale)
{
    FillPolygon(canvas, points,
                FillBrush(left, bottom, right, top, colour1, colour2, fillKind, houkou, path,
                          true, {brushScale, {}}));
}

void Ironuri_Filld(TcadBox& box, platform::Direct2DCanvas& canvas, const QPolygon& points,
                   int left, int bottom, int right, int top, TColor colour1, TColor colour2,
                   uint8_t fillKind, uint8_t houkou)
{
    canvas.Pen.Mode = platform::pmCopy;
    if (fillKind == FillSolid) {
        canvas.Brush = platform::TBrush(colour1, platform::bsSolid);
        canvas.Pen.Color = box.Color;
        canvas.Pen.Style = platform::psClear;
        canvas.Polygon(points);
        return;
    }
    if (fillKind >= FillTexture && fillKind <= FillHatchFirst + kFillHatchStyles)
        return;
    if (TooSmall(left, bottom, right, top))
        return;
    const QPointF lt(left, top), lb(left, bottom), rb(right, bottom), rt(right, top);
    platform::TBrush b;
    b.Style = platform::bsLinearGradient;
    const QRgb a1 = Argb(colour1), a2 = Argb(colour2);
    const std::vector<platform::TGradientStop> two = {{0, a1}, {1, a2}};
    const std::vector<platform::TGradientStop> bell = {{0, a1}, {0.5, a2}, {1, a1}};
    auto set = [&](QPointF s, QPointF e, std::vector<platform::TGradientStop> stops,
                   double opacity) {
        b.GradientStart = s;
        b.GradientEnd = e;
        b.Stops = std::move(stops);
        b.Opacity = opacity;
    };
    switch (houkou) {
    case 0: set(lt, lb, two, 1); break;
    case 1: set(lb, rb, two, 1); break;
    case 2: set(lt, lb, bell, 1); break;
    case 3: set(lb, rb, bell, 1); break;
    case 4: set(lt, rb, two, 1); break;
    case 5: set(lb, rt, two, 1); break;
    case 6: set(lt, rb, bell, 1); break;
    case 7: set(lb, rt, bell, 1); break;
    case 8: set(lt, lb, {{0, a1}, {1, a1}}, 0.5); break;
    case 9: set(lt, lb, two, 0.5); break;
    case 10: set(lb, rb, two, 0.5); break;
    case 11: set(lt, rb, two, 0.5); break;
    default: return;
    }
    canvas.Brush = b;
    canvas.Pen.Style = platform::psClear;
    canvas.Polygon(points);
    canvas.Brush = platform::TBrush(box.Color, platform::bsClear);
}

void Ironuri_Draw(TcadBox& box, platform::GdiCanvas& canvas, int target, int printPart)
{
    if (box.MyDraw1->Fironuri.empty())
        return;
    if (target == FillScreen && box.Firo_Check) {
        Ironuri_Waku(box);
        return;
    }
    if (target != FillScreen && !canvas.HasRasterOps()) {
        ComposedFills(box, canvas, target, printPart).step(QDeadlineTimer(QDeadlineTimer::Forever));
    } else {
        FillPass pass(box, target, printPart, true);
        pass.run([&](const RegionFill& f) { FillRegionGdi(canvas, f, false, pass.lay()); });
    }
    FinishFills(box, canvas);
}

std::function<bool(const QDeadlineTimer&)> Ironuri_Steps(TcadBox& box, platform::GdiCanvas& canvas,
                                                         int target, int printPart)
{
    if (box.MyDraw1->Fironuri.empty() || canvas.HasRasterOps())
        return [&box, &canvas, target, printPart](const QDeadlineTimer&) {
            Ironuri_Draw(box, canvas, target, printPart);
            return true;
        };
    auto fills = std::make_shared<ComposedFills>(box, canvas, target, printPart);
    return [fills, &box, &canvas](const QDeadlineTimer& until) {
        if (!fills->step(until))
            return false;
        FinishFills(box, canvas);
        return true;
    };
}

void Ironuri_Draw2(TcadBox& box, platform::GdiCanvas& canvas, int target, int printPart)
{
    if (box.MyDraw1->Fironuri.empty() || box.Firo_Check)
        return;
    FillPass pass(box, target, printPart, true);
    pass.run([&](const RegionFill& f) { FillRegionGdi(canvas, f, true, pass.lay()); });
}

void Ironuri_Drawd(TcadBox& box, platform::Direct2DCanvas& canvas, int target, int printPart)
{
    if (box.MyDraw1->Fironuri.empty())
        return;
    if (box.Firo_Check) {
        Ironuri_Wakud(box, canvas);
        return;
    }
    FillPass pass(box, target, printPart, false);
    pass.run([&](const RegionFill& f) {
        Ironuri_Filld(box, canvas, f.points, f.left, f.bottom, f.right, f.top, f.colour1,
                      f.colour2, f.kind, f.houkou);
    });
    canvas.Brush.Style = platform::bsClear;
}

namespace {

// The outlines of the regions on editable layers, segment by segment,
// clipped to the view.
template <class DrawSegment>
void Outlines(TcadBox& box, DrawSegment&& draw)
{
    const Tdrawinp& store = *box.MyDraw1;
    bool open = false;
    uint32_t current = 0;
    Rironuri last{};
    for (const Rironuri& v : store.Fironuri) {
        if (v.glp > 15 || v.lay > 15 || !store.editable(v.glp, v.lay))
            continue;
        if (open) {
            double x1, y1, x2, y2;
            if (SegClipRect(last.x, last.y, v.x, v.y, box.left_x, box.left_y, box.Right_x,
                            box.Right_y, x1, y1, x2, y2))
                draw(box.WorldToPixelX(x1), box.WorldToPixelY(y1), box.WorldToPixelX(x2),
                     box.WorldToPixelY(y2));
        }
        if (!open || v.iro_no == current) {
            open = true;
            current = v.iro_no;
            last = v;
        } else {
            // The closing vertex ends the outline; the next one starts anew.
            open = false;
            current = v.iro_no;
        }
    }
}

constexpr TColor kOutlineRed = 0x0000FF;

} // namespace

void Ironuri_Waku(TcadBox& box)
{
    platform::GdiCanvas& c = box.FCanvas;
    c.Pen.Color = kOutlineRed;
    c.Pen.Width = 3;
    c.Pen.Style = platform::psSolid;
    c.Pen.Mode = platform::pmCopy;
    Outlines(box, [&](int x1, int y1, int x2, int y2) { box.SenTypeDraw(x1, y1, x2, y2, 1, c); });
    c.Pen.Width = 1;
}

void Ironuri_Wakud(TcadBox& box, platform::Direct2DCanvas& canvas)
{
    if (!box.FDi2D_han)
        return;
    canvas.Pen.Style = platform::psSolid;
    canvas.Pen.Mode = platform::pmCopy;
    canvas.Pen.Color = kOutlineRed;
    Outlines(box, [&](int x1, int y1, int x2, int y2) {
        canvas.Pen.Width = 3;
        box.SenTypeDraw2d(x1, y1, x2, y2, 1, canvas);
        canvas.Pen.Width = 1;
    });
}

void iro_Keisan(TcadBox& box)
{
    box.services.ring().Ring_Draw(box);
    box.Ring_Switch = true;
    Tdrawinp& store = *box.MyDraw1;
    for (size_t g = 0; g < 16; ++g)
        store.ironuri_Typ[g] = box.Betanuri[g].ironuriTyp;
    store.iro_out();
}

void iro_cls(TcadBox& box)
{
    box.services.ring().Ring_Draw(box);
    box.Ring_Switch = true;
    box.MyDraw1->iro_clear();
}

} // namespace canvas
