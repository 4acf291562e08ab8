/*
 * Prints one text figure: it builds a font in printer pixels from the text's style and suffix,
 * then writes the runs that the canvas's preprocessor has laid out. MoziPrint refuses bad input
 * and maps the text's corner points first, so a refused text leaves the canvas as it was. After
 * that `wh_check` and `inp` fill the preprocessor, the band is painted, the font is set and the
 * runs follow one by one. The preprocessor is shared with the canvas, so its results hold for the
 * current text only.
 */
#include "print/print_text.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text/text_preprocessor.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "platform/font_faces.h"
#include "platform/gdi_canvas.h"
#include "platform/text_slant.h"
#include "print/print_primitives.h"

#include <algorithm>
#include <cmath>

namespace print {

namespace {

// Pixel sizes cut toward zero and kept within what a font can be asked for.
int64_t SizeTrunc(double v)
{
    // std::clamp hands a NaN through unchanged, and converting that to an integer is undefined, so
    // it becomes 0 first.
    if (!std::isfinite(v))
        return 0;
    return Trunc(std::clamp(v, -1e9, 1e9));
}

// The bound of 2^30 fits an int with either sign, so callers may negate the result.
int FontInt(int64_t v) { return int(std::clamp<int64_t>(v, -(1 << 30), 1 << 30)); }

bool TextReachesFrame(const TcadBox& box, double X, double Y, double sX, double sY)
{
    const FrameTestBox B = FrameTestBoxOf(box);
    // An unturned frame is compared by its raw corners, a turned one by its test box.
    const bool turned = box.SunPo.pri_kakudo != 0;
    const double lx = turned ? B.loX() : box.Pleft_x, ly = turned ? B.loY() : box.Pleft_y;
    const double hx = turned ? B.hiX() : box.PRight_x, hy = turned ? B.hiY() : box.PRight_y;
    if ((X < lx && sX < lx) || (X > hx && sX > hx) || (Y < ly && sY < ly) || (Y > hy && sY > hy))
        return false;
    if (X >= B.loX() && X <= B.hiX() && Y >= B.loY() && Y <= B.hiY())
        return true;
    // The four sides of the text's box and both diagonals: a diagonal can cross a small frame
    // lying inside the box that no side touches.
    const double segs[6][4] = {{X, Y, sX, Y},  {X, sY, sX, sY}, {X, Y, X, sY},
                               {sX, Y, sX, sY}, {X, Y, sX, sY}, {X, sY, sX, Y}};
    for (const auto& s : segs)
        if (SegCrossesRectStrict(s[0], s[1], s[2], s[3], B.x1, B.y1, B.x2, B.y2))
            return true;
    return false;
}

// The page canvas's font, made from one description.
struct FontDescription {
    QString family;
    int height = 0; // negative: character height
    int width = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false;
};

void SetFont(platform::GdiCanvas& c, const FontDescription& d, TColor colour)
{
    c.Font.Name = d.family;
    c.Font.Height = d.height;
    c.Font.Width = d.width;
    c.Font.Escapement = d.escapement;
    c.Font.Weight = d.weight;
    c.Font.Italic = d.italic;
    // Each attribute is set, the unused ones too, so that nothing of the previous text's font
    // stays on the canvas.
    c.Font.Underline = false;
    c.Font.StrikeOut = false;
    c.Font.Color = colour;
}

} // namespace

bool MoziPrint(TcadBox& box, const TextPrint& t, platform::GdiCanvas& _canvas)
{
    if (!AllFinite({t.X, t.Y, t.sX, t.sY, t.kakudo}))
        return false;
    // Both indexes are checked before they reach the style table and the string list below.
    if (t.M_NO < 0 || t.M_NO >= TextStyleCount || t.text < 0 ||
        t.text >= box.MyDraw1->FStrList.size())
        return false;
    if (!TextReachesFrame(box, t.X, t.Y, t.sX, t.sY))
        return false;
    // Every point the text needs must map before anything is drawn.
    QPoint base, end;
    if (!PrintPoint(box, t.X, t.Y, t.bun_No, base) || !PrintPoint(box, t.sX, t.sY, t.bun_No, end))
        return false;

    // The enlargement applies to the font alone: H = 100 gives letters of 110, while the band
    // keeps a height of 100 and the shadow its offset.
    const double f = box.FpriMoziOkime ? 1.1 : 1.0;
    const Rmoziretu2& style = box.FMyMoziRetu[size_t(t.M_NO)];
    // The suffix changes this copy; the style itself stays untouched for the other texts that use
    // it.
    Rmoziretu2 s = style;
    QString str = box.MyDraw1->FStrList[t.text];
    int weight = s.Futosa;
    int italic = s.itaric;
    QString face = box.FPrintMoziiro == 2 ? s.fontname : s.Pfontname;

    TMoziViewobj& mv = canvas::MoziView(box);
    if (mv.wh_check(str, style)) {
        str = mv.FHenMozi;
        // Clamped before the cast, as the cast alone would wrap: a width of 70000 would become
        // 4464 and not 65535.
        s.Haba = uint16_t(std::clamp<int64_t>(SizeTrunc(mv.FMoziw), 0, 65535));
        s.takasa = uint16_t(std::clamp<int64_t>(SizeTrunc(mv.FMozih), 0, 65535));
        s.Pitch = int16_t(std::clamp<int64_t>(SizeTrunc(mv.FMoziAki), -32768, 32767));
        // 0 means that the suffix names no weight; 7 becomes a font weight of 700.
        if (mv.FMfutosa != 0)
            weight = mv.FMfutosa * 100;
        if (mv.FMitalic != 0)
            italic = mv.FMitalic;
        // Only the five individual faces exist; another number keeps the style's.
        if (mv.FMfont >= 1 && mv.FMfont <= 5)
            face = box.kobetuFont.fontname[mv.FMfont];
    }

    const bool vertical = t.yokotate == 32;
    const double k = box.FPrintbairitu;
    // Style sizes are tenths of a millimetre. Vertical text swaps them, since its letters advance
    // along the other side of the character cell.
    const double heightTenths = vertical ? s.Haba : s.takasa;
    const double widthTenths = vertical ? s.takasa : s.Haba;
    // With both sizes 30 (3 mm), 600 dots per inch and k = 1, H is 70.87 cut to 70, W is 35.43 cut
    // to 35, and the shadow offset u is 35 / 8 = 4.
    const int64_t H = SizeTrunc(heightTenths * box.Pmm_y * 0.1 * k);
    int64_t W = SizeTrunc(widthTenths * box.Pmm_x * 0.1 * 0.5 * k);
    const int64_t u = W / 8;

    // Lays out the runs and sets `FMozi_bairitu`, so it must come before the width is narrowed and
    // the runs are read.
    mv.inp(t.X, t.Y, str, t.kakudo, s, t.yokotate);
    // Computed afresh from the unrounded product, so the width is cut only once. The shadow offset
    // u keeps the width from before the narrowing.
    if (mv.FMozi_bairitu < 1)
        W = SizeTrunc(widthTenths * box.Pmm_x * 0.1 * 0.5 * k * mv.FMozi_bairitu);

    // The text's angle on the page. The layout itself stays at `kakudo`, in world axes; only the
    // font and the slant use this one.
    const double e = box.FPrintKaiten ? t.kakudo - 270 : t.kakudo;

    // Band and shadow exclude each other: the shadow switch replaces the band.
    const bool band = box.FStrWakuView && !t.kage_on;
    if (band) {
        _canvas.Brush.Style = platform::bsSolid;
        _canvas.Pen.Width = 2;
        if (t.Bcol != 0) {
            _canvas.Brush.Color = t.Bcol;
            _canvas.Pen.Color = t.Bcol;
            box.HabaSenPolygonPrint(_canvas, base.x(), base.y(), end.x(), end.y(), -double(H));
        }
    }
    // The letters must not be written with the solid brush that the band needed.
    _canvas.Brush.Style = platform::bsClear;

    const int64_t Hf = SizeTrunc(double(H) * f), Wf = SizeTrunc(double(W) * f);
    FontDescription font;
    // A Windows font description holds 32 characters for the face name, the closing zero included.
    font.family = platform::FontFamilyForFace(face.left(31));
    font.height = -FontInt(Hf);
    font.width = FontInt(Wf);
    font.escapement = SaturatedTrunc(e * 10);
    font.weight = weight;
    font.italic = italic != 0;
    const int FH = font.height;

    TColor c = platform::clBlack;
    // In modes 1 and 2 the caller has already chosen `t.col`. Any mode above 2 prints the one
    // style `FPrintMozino` in its print colour and all others black.
    switch (box.FPrintMoziiro) {
    case 0: c = platform::clBlack; break;
    case 1:
    case 2: c = t.col; break;
    default:
        if (t.M_NO == box.FPrintMozino && box.FPrintMozino < TextStyleCount)
            c = box.FMyMoziRetu[box.FPrintMozino].Pcol;
        break;
    }
    SetFont(_canvas, font, c);

    const bool shadow = box.FStrWakuView && t.kage_on && t.Bcol != 0;
    // The slant, as on the screen: along the writing direction on the page,
    // about the base line through the base point (the shadow's through its
    // own, u further on).
    QTransform shear, shadowShear;
    if (platform::Slants(t.slant)) {
        shear = platform::TextSlantShear(t.slant, e, QPointF(base));
        shadowShear =
            platform::TextSlantShear(t.slant, e, QPointF(base) + QPointF(double(u), double(u)));
    }
    // Tested on the page angle: on a rotated page a text at 270 degrees counts as unturned.
    const bool unturned = std::fabs(e) < 0.001;
    const double d = heightTenths * 0.1; // the text height in world millimetres
    // The runs are read from a copy: the preprocessor is the canvas's.
    const TMoziview_data runs = mv.FMoziv;
    for (const RMoziview_data& r : runs) {
        if (r.MoziMei.isEmpty())
            continue;
        double rx = r.mx, ry = r.my;
        platform::TFont kept = _canvas.Font;
        const double small = (r.MoziType == MoziRunSuper || r.MoziType == MoziRunSub) ? 0.55
                             : r.MoziType == MoziRunEnclosed                             ? 0.75
                                                                                         : 1.0;
        bool remade = false;
        if (small != 1.0) {
            remade = true;
            if (unturned) {
                // The height alone changes: the face's own width, bold or not.
                _canvas.Font.Height = FontInt(SizeTrunc(FH * small));
                _canvas.Font.Width = 0;
                _canvas.Font.Weight = _canvas.Font.Weight >= 700 ? 700 : 400;
            } else {
                _canvas.Font.Height = -FontInt(Round(std::clamp(double(Hf) * small, -1e9, 1e9)));
                _canvas.Font.Width = FontInt(Round(std::clamp(double(Wf) * small, -1e9, 1e9)));
            }
        }
        if (vertical) {
            // The layout reads the font's present height and width, so a small run must have been
            // resized by now.
            const canvas::VerticalRunPlace v = canvas::VerticalRunLayout(
                box, r.MoziMei, t.kakudo, d, rx, ry, _canvas.Font.Height, _canvas.Font.Width);
            rx = v.x;
            ry = v.y;
            _canvas.Font.Width = v.width;
            // v.angle less `kakudo` is the run's own turn within the text; it is added to the page
            // angle. With `kakudo` 0, e = 0 and v.angle = 90 the escapement is 900.
            _canvas.Font.Escapement = SaturatedTrunc((v.angle - t.kakudo + e) * 10);
        }
        QPoint P;
        // A run whose point does not map is left out alone; the font is still set back below and
        // the other runs print.
        if (PrintPoint(box, rx, ry, t.bun_No, P)) {
            // The shadow goes first, so that the letters lie on top of it.
            if (shadow) {
                _canvas.Font.Color = t.Bcol;
                _canvas.TextOut(SaturatedTrunc(double(P.x()) + double(u)),
                                SaturatedTrunc(double(P.y()) + double(u)), r.MoziMei, shadowShear);
            }
            _canvas.Font.Color = c;
            _canvas.TextOut(P.x(), P.y(), r.MoziMei, shear);
        }
        if (remade) {
            // Set back the way it was changed.
            if (unturned) {
                _canvas.Font.Height = FH;
                _canvas.Font.Width = 0;
            } else {
                _canvas.Font.Height = kept.Height;
                _canvas.Font.Width = kept.Width;
            }
        } else if (vertical) {
            _canvas.Font.Width = kept.Width;
        }
        if (vertical)
            _canvas.Font.Escapement = kept.Escapement;
    }
    // True says that the text reached the frame, even if some of its runs were left out.
    return true;
}

void MoziPrint2(TcadBox& box, const TextPrint& t, platform::GdiCanvas& _canvas)
{
    MoziPrint(box, t, _canvas);
}

} // namespace print
