// The thumbnail primitives for texts. A text too small to read, or one
// whose string is missing, shows as its outline box; otherwise its letters
// are written in the style's colour on a transparent background: in the
// figure passes as the text preprocessor lays them out (with a text's own
// style suffix), in the group and layer passes and on Direct2D character by
// character after the text preparation of the library figures.

#include "figures/thumbnail_renderer.h"

#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "kernel/text/jtext_utils.h"
#include "kernel/text/text_prep.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The face of every letter written through Direct2D; there the style's own font name is not
// consulted, only its sizes and colour.
const QString kLetterGothic = QStringLiteral("ＭＳ ゴシック");

// An angle within 0.001 of a right angle becomes that angle, so the turn
// is exact.
double SnapRightAngle(double a)
{
    // 0 and 360 stay distinct results, so a caller has to test for both. Nothing is reduced to one
    // turn: -90 or 450 comes back unchanged.
    for (double r : {0.0, 90.0, 180.0, 270.0, 360.0})
        if (std::fabs(a - r) < 0.001)
            return r;
    return a;
}

// (dx, dy) turned counter-clockwise by `angle` degrees.
Tpointdbl TurnVector(double dx, double dy, double angle)
{
    // Floating-point cosine of 90 degrees is tiny but not zero, so right angles get exact factors
    // and letters on a vertical base line keep one x. Example: (0, 3) turned by 90 gives (-3, 0).
    const double a = SnapRightAngle(angle);
    double c, s;
    if (a == 0 || a == 360) {
        c = 1;
        s = 0;
    } else if (a == 90) {
        c = 0;
        s = 1;
    } else if (a == 180) {
        c = -1;
        s = 0;
    } else if (a == 270) {
        c = 0;
        s = -1;
    } else {
        c = std::cos(a * kDegToRad);
        s = std::sin(a * kDegToRad);
    }
    return {dx * c - dy * s, dx * s + dy * c};
}

int PixelSize(double v)
{
    // Truncates toward zero and bounds the size to 1048576 either way. If the value cannot be
    // truncated, a positive one becomes that bound and anything else, NaN included, becomes 0.
    int64_t t = 0;
    if (!TryTrunc(v, t))
        return v > 0 ? 1 << 20 : 0;
    return static_cast<int>(std::clamp<int64_t>(t, -(1 << 20), 1 << 20));
}

// A font escapement in tenths of a degree.
int Escapement(double kakudo)
{
    // 45.67 degrees gives 456. An angle that cannot be truncated writes the text unturned.
    int64_t t = 0;
    if (!TryTrunc(kakudo * 10, t))
        return 0;
    return static_cast<int>(std::clamp<int64_t>(t, -36000, 36000));
}

} // namespace

bool TZukeiDraw::TextAsBox(int32_t sNo, const Rmoziretu2& style, uint8_t mode,
                           double limit) const
{
    // Sizes are in tenths of a world millimetre, so Haba * 0.05 is half a character. Haba 30 at
    // 3.78 pixels per millimetre and bairitu 0.5 gives 2.8 pixels, a box under either limit in
    // use. A false result also proves that sNo is a valid index, and the callers read JwkStrList
    // on the strength of it.
    return style.Haba * mm * 0.05 * bairitu < limit || mode == 10 || sNo < 0 ||
           sNo >= JwkStrList.size();
}

void TZukeiDraw::TextBox(figures::ThumbnailSurface& s, const Rmoziretu2& style, double mx1,
                         double my1, double mx2, double my2, double w, double kakudo)
{
    s.SetBrushClear();
    s.SetPenColor(style.col);
    HabaSenBox(s, mx1, my1, mx2, my2, w, kakudo);
}

void TZukeiDraw::Mozi(figures::ThumbnailSurface& s, int32_t sNo, uint8_t y_t, double mx1,
                      double my1, double mx2, double my2, double kakudo, uint8_t no,
                      uint8_t mode)
{
    // A bad style number or a non-finite coordinate draws nothing at all, not even the box; the
    // style table is indexed right after this test.
    if (no >= TextStyleCount || !AllFinite({mx1, my1, mx2, my2, kakudo}))
        return;
    const Rmoziretu2& style = MyMoziRetu2[no];
    const bool vertical = y_t == YtVertical;
    if (TextAsBox(sNo, style, mode, 3.4)) {
        // The band spans the extent of the letters across the base line, which for vertical text
        // is the character width.
        TextBox(s, style, mx1, my1, mx2, my2, (vertical ? style.Haba : style.takasa) * 0.1,
                kakudo);
        return;
    }
    const QString str = JwkStrList[sNo];

    // A text's own style suffix after "##".
    Rmoziretu2 st = style;
    int weight = style.Futosa;
    bool italic = Myitaric[no] != 0;
    QString face = style.fontname;
    QString display = str;
    // The choice between box and letters has already been made from the style's width; sizes taken
    // from the suffix do not reopen it.
    if (MyMoziView.wh_check(str, style)) {
        display = MyMoziView.FHenMozi;
        // Converting an out-of-range double to a 16-bit integer is undefined, so each value is
        // bounded first: 70000 becomes 65535.
        st.Haba = static_cast<uint16_t>(std::clamp(std::trunc(MyMoziView.FMoziw), 0.0, 65535.0));
        st.takasa =
            static_cast<uint16_t>(std::clamp(std::trunc(MyMoziView.FMozih), 0.0, 65535.0));
        st.Pitch =
            static_cast<int16_t>(std::clamp(std::trunc(MyMoziView.FMoziAki), -32768.0, 32767.0));
        weight = MyMoziView.FMfutosa * 100;
        // A suffix can switch italic on but not off, and a font number outside 1 to 5 keeps the
        // style's face.
        if (MyMoziView.FMitalic != 0)
            italic = true;
        const int k = MyMoziView.FMfont;
        if (k >= 1 && k <= 5)
            face = kobetuFont2.fontname[static_cast<size_t>(k)];
    }

    // The vertical face, named with a leading @, has its glyphs lying on their side, so width and
    // height change places.
    const double heightUnits = vertical ? st.Haba : st.takasa;
    const double widthUnits = vertical ? st.takasa : st.Haba;
    const int fontH = std::max(2, PixelSize(heightUnits * mm * 0.1 * bairitu));
    // A GDI font width is the average character width, about half a full-width letter, hence 0.05
    // against 0.1 for the height. Sizes of 30 at 3.78 pixels per millimetre and bairitu 1 give
    // height 11 and width 5.
    double fontW = PixelSize(widthUnits * mm * 0.05 * bairitu);
    const double h = heightUnits * 0.1;
    const bool runs = display.size() >= 2;
    if (runs) {
        // inp leaves its result in MyMoziView, where the narrowing factor and the run list are
        // read below. A factor of 1 or more does not widen the letters.
        MyMoziView.inp(mx1, my1, display, kakudo, st, y_t);
        if (MyMoziView.FMozi_bairitu < 1)
            fontW *= MyMoziView.FMozi_bairitu;
    }

    platform::TFont font;
    font.Height = -fontH;
    font.Width = PixelSize(fontW);
    font.Escapement = Escapement(kakudo);
    font.Weight = std::clamp(weight, 0, 1000);
    font.Italic = italic;
    font.Name = vertical ? u'@' + face : face;
    font.Color = st.col;

    auto write = [&](const QString& text, double wx, double wy, double heightFactor) {
        figures::ThumbnailText t;
        t.text = text;
        t.font = font;
        // Only the height shrinks; the width stays. A height of 11 at factor 0.55 becomes 6.
        t.font.Height = -std::max(1, PixelSize(fontH * heightFactor));
        t.at = QPoint(Gamen_x(wx), Gamen_y(wy));
        s.Text(t);
    };

    if (!runs) {
        // The text's point lies on the base line while a letter is placed by its top-left corner,
        // so the anchor moves up by one letter height, at right angles to the base line.
        const Tpointdbl d = TurnVector(0, h, kakudo);
        write(display, mx1 + d.x, my1 + d.y, 1.0);
        return;
    }

    const TMoziview_data& v = MyMoziView.FMoziv;
    // The first entry with an empty text ends the list.
    size_t count = 0;
    while (count < v.size() && !v[count].MoziMei.isEmpty())
        ++count;
    // At high zoom a run is written only where it can be seen: the segment
    // from its anchor along one character step, against the window with its
    // lower edge lowered a little.
    const bool testRuns = bairitu >= 3 && count >= 2;
    Tpointdbl step{};
    RectSides window{};
    if (testRuns) {
        // Measured once between the first two runs, which is why the test needs at least two, and
        // then used for every run.
        const Tpointdbl t = TurnVector(v[1].mx - v[0].mx, v[1].my - h - v[0].my, kakudo);
        step = t;
        window = MakeRectSides(Left_x, Left_y - 0.3 * bairitu, Right_x, Right_y);
    }
    for (size_t i = 0; i < count; ++i) {
        const RMoziview_data& run = v[i];
        if (testRuns) {
            const SideCrossings c = CrossSides(window, run.mx, run.my, run.mx + step.x,
                                               run.my + step.y, CrossingRule::Tol);
            // A run is skipped only if both ends lie outside and no edge is crossed, so a step
            // that spans the whole window is still written.
            if (!c.firstInside() && !c.secondInside() && c.count == 0)
                continue;
        }
        const double factor = run.MoziType == MoziRunSuper || run.MoziType == MoziRunSub ? 0.55
                              : run.MoziType == MoziRunEnclosed                        ? 0.75
                                                                                       : 1.0;
        write(run.MoziMei, run.mx, run.my, factor);
    }
}

void TZukeiDraw::Mozi2(figures::ThumbnailSurface& s, int32_t sNo, uint8_t y_t, double mx1,
                       double my1, double mx2, double my2, double kakudo, uint8_t no,
                       uint8_t mode)
{
    GroupText(s, sNo, y_t, mx1, my1, mx2, my2, kakudo, no, mode, false);
}

void TZukeiDraw::Mozi2d(figures::ThumbnailSurface& s, int32_t sNo, uint8_t y_t, double mx1,
                        double my1, double mx2, double my2, double kakudo, uint8_t no,
                        uint8_t mode)
{
    GroupText(s, sNo, y_t, mx1, my1, mx2, my2, kakudo, no, mode, true);
}

void TZukeiDraw::GroupText(figures::ThumbnailSurface& s, int32_t sNo, uint8_t y_t, double mx1,
                           double my1, double mx2, double my2, double kakudo, uint8_t no,
                           uint8_t mode, bool direct2D)
{
    if (no >= TextStyleCount || !AllFinite({mx1, my1, mx2, my2, kakudo}))
        return;
    const Rmoziretu2& style = MyMoziRetu2[no];
    // The limit is lower than the 3.4 of Mozi: a half width of 3.1 pixels still gets letters here
    // but a box there.
    if (TextAsBox(sNo, style, mode, 2.9)) {
        TextBox(s, style, mx1, my1, mx2, my2,
                (y_t == YtVertical ? style.Haba : style.takasa) * 0.1, kakudo);
        return;
    }
    TextByCharacters(s, sNo, y_t, mx1, my1, kakudo, style, direct2D);
}

void TZukeiDraw::TextByCharacters(figures::ThumbnailSurface& s, int32_t sNo, uint8_t y_t,
                                  double mx1, double my1, double kakudo,
                                  const Rmoziretu2& style, bool direct2D)
{
    const bool vertical = y_t == YtVertical;
    const double fullW = style.Haba * 0.1, halfW = style.Haba * 0.05;
    double fullP = style.Pitch * 0.1, halfP = style.Pitch * 0.05;
    const double h = style.takasa * 0.1;
    const int H = std::max(2, PixelSize(style.takasa * mm * 0.1 * bairitu));
    const int w = PixelSize(style.Haba * mm * 0.05 * bairitu);

    QString str = JwkStrList[sNo];
    std::array<int32_t, 21> positions{}, kinds{};
    int32_t length = -1;
    // Runs before anything is placed; the loop below must take string, gaps and script marks as
    // they stand after this call, not from the style.
    TextAutoPrepare(str, fullP, halfP, fullW, halfW, length, positions, kinds);
    // A placeholder or a spread text keeps its whole prepared string.
    if (length < 0 || length > str.size())
        length = static_cast<int32_t>(str.size());

    const double angle = direct2D && vertical ? kakudo + 90 : kakudo;
    // x advances along the unturned line; each position is turned about (mx1, my1) afterwards, so
    // rounding to pixels does not accumulate.
    double x = mx1;
    for (int32_t i = 1; i <= length; ++i) {
        QString ch = str.mid(i - 1, 1);
        // i counts from 1, so str[i] is the unit after the current one, and i < length keeps that
        // read inside the string.
        const bool pair = ch[0].isHighSurrogate() && i < length && str[i].isLowSurrogate();
        if (pair)
            ch = str.mid(i - 1, 2);
        int kind = 0;
        // Positions also count from 1 in UTF-16 units. A mark on the first character is not looked
        // up.
        if (i > 1)
            for (size_t k = 0; k < positions.size(); ++k)
                if (positions[k] == i && kinds[k] != 0) {
                    kind = kinds[k];
                    break;
                }
        // A subscript starts lower: with h = 3 its top lies 2 above the base line instead of 3.
        const double uy = kind == kScriptMarkerSubscript ? my1 + h / 1.5 : my1 + h;
        const Tpointdbl d = TurnVector(x - mx1, uy - my1, angle);
        const double px = mx1 + d.x, py = my1 + d.y;
        const bool wide = IsWideFirstChar(ch);
        if (!direct2D) {
            figures::ThumbnailText t;
            t.text = ch;
            t.font.Height = -(kind != 0 ? std::max(1, PixelSize(H * 0.55)) : H);
            t.font.Width = w;
            t.font.Escapement = Escapement(kakudo);
            t.font.Weight = 500;
            t.font.Italic = false;
            t.font.Name = vertical ? u'@' + style.fontname : style.fontname;
            t.font.Color = style.col;
            t.at = QPoint(Gamen_x(px), Gamen_y(py));
            s.Text(t);
        } else {
            // MoziTen2d: one letter under a transform of its own.
            const int cw = kind != 0 ? w / 2 : w, chH = kind != 0 ? H / 2 : H;
            // Script letters are halved, so w = 3 gives cw = 1 and the letter is left out, though
            // x still advances past it.
            if (cw >= 2 && chH >= 2) {
                // A full-width letter of this face is as wide as it is high, so this factor brings
                // it to 2 * cw: cw 5 and chH 11 give 10 / 11.
                double lx = px, ly = py, letterAngle = kakudo, scale = 2.0 * cw / chH;
                if (vertical) {
                    bool turned = false;
                    for (int k = 0; k < 7; ++k)
                        turned = turned || (ch.size() == 1 && ch[0].unicode() == tate_s[size_t(k)]);
                    if (!wide || turned) {
                        scale = turned ? double(chH) / (2.0 * cw) : 2.0 * cw / chH;
                    } else {
                        letterAngle = kakudo + 90;
                        scale = double(chH) / (2.0 * cw);
                        const Tpointdbl down = TurnVector(0, -h, kakudo);
                        lx += down.x;
                        ly += down.y;
                    }
                }
                figures::ThumbnailText t;
                t.text = ch;
                t.font.Name = kLetterGothic;
                t.font.Height = -chH;
                t.font.Weight = 400;
                t.font.Color = style.col;
                t.at = QPoint(Gamen_x(lx), Gamen_y(ly));
                // Qt applies the last call first: the letter is stretched along its own base line,
                // then turned, then moved. Stretching after the turn would skew it. The angle is
                // negated because positive rotation runs clockwise with y pointing down.
                QTransform ta;
                ta.translate(t.at.x(), t.at.y());
                ta.rotate(-SnapRightAngle(letterAngle));
                ta.scale(scale, 1);
                t.transform = ta;
                s.Text(t);
            }
        }
        // Script letters advance like normal ones. Haba 30 with a pitch of 5 steps 3.5 for a wide
        // letter and 1.75 for a narrow one, if the preparation leaves the gaps alone.
        x += wide ? fullW + fullP : halfW + halfP;
        // Steps over the low surrogate, which was written together with its high one.
        if (pair)
            ++i;
    }
}
