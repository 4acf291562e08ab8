/*
 * Draws the small load diagrams from two tables of line segments, arrow positions and labels, held
 * in units of a fortieth of the box width. DrawLoadTypePicture looks the type up in the table of
 * its set, lets DrawLoadFrame lay down the member, the span dimension and the texts, then adds the
 * row's load lines, arrows and labels on top. Coordinates reach the painter through ScaleOf and
 * Pixel. The painter's pen is the shared state: it is set before each group of lines and is not
 * put back for the caller.
 */
#include "calc/load_type_pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <initializer_list>

namespace calc {

namespace {

struct Seg {
    double x1, y1, x2, y2;
};
// The text is a pointer that owns nothing, here to string literals; x and y give the top-left
// corner, which TextAt turns into a baseline.
struct Label {
    const char16_t* text;
    double x, y;
};

// What one type adds to the frame, in drawing order.
struct TypePicture {
    int type;
    bool distributed; // W label, else P
    const char16_t* data2;
    // An initializer_list does not own its elements. The rows are initialised in place at
    // namespace scope, so the backing arrays live as long as the table; a row filled from a
    // temporary list inside a function would point at dead storage.
    std::initializer_list<Seg> lines;
    // Positions along the member, which runs from x = 2 to 22. Loads at 7, 12 and 17 thus stand at
    // the quarter points, the first at 2 + 20/4.
    std::initializer_list<double> arrows;
    std::initializer_list<Label> texts;
    bool fixedEnd;
};

// The beam widths and their shapes; types 10 and 12 repeat 1 and 2. The
// arrows of type 4 stand where the two loads are drawn, not computed.
const TypePicture kBeamPictures[] = {
    {1, true, u"DATA2:Ly (m)",
     {{2, 8, 2, 14}, {2, 8, 22, 8}, {22, 8, 22, 14}, {25, 8, 28, 8}, {28, 8, 28, 14}, {25, 14, 28, 14}},
     {}, {{u"W", 10, 8.5}, {u"Ly", 29, 10}}, false},
    {2, false, u"DATA2:a (m)", {{2, 8, 14, 8}, {2, 8, 2, 10}}, {14}, {{u"P", 15.5, 6}, {u"a", 6, 3.5}},
     false},
    {3, false, u"DATA2:---", {}, {12}, {{u"P", 13.5, 6}}, false},
    {4, false, u"DATA2:---", {}, {8.66, 15.33}, {{u"P", 9, 6}, {u"P", 17, 6}}, false},
    {5, false, u"DATA2:---", {}, {7, 12, 17}, {{u"P", 8, 6}, {u"P", 13, 6}, {u"P", 18, 6}}, false},
    {6, true, u"DATA2:Ly (m)",
     {{7, 8, 2, 14}, {7, 8, 17, 8}, {17, 8, 22, 14}, {25, 2, 28, 2}, {28, 2, 28, 14}, {25, 14, 28, 14}},
     {}, {{u"W", 10, 8.5}, {u"Ly", 29, 7}}, false},
    {7, true, u"DATA2:---", {{12, 6, 2, 14}, {12, 6, 22, 14}}, {}, {{u"W", 10, 8.5}}, false},
    {10, true, u"DATA2:Ly (m)",
     {{2, 8, 2, 14}, {2, 8, 22, 8}, {22, 8, 22, 14}, {25, 8, 28, 8}, {28, 8, 28, 14}, {25, 14, 28, 14}},
     {}, {{u"W", 10, 8.5}, {u"Ly", 29, 10}}, true},
    {11, false, u"DATA2:---", {}, {22}, {{u"P", 13.5, 6}}, true},
    {12, false, u"DATA2:a (m)", {{2, 8, 14, 8}, {2, 8, 2, 10}}, {14}, {{u"P", 15.5, 6}, {u"a", 6, 3.5}},
     true},
};

// The stud's; its DATA labels are spelt per type.
struct StudPicture {
    int type;
    const char16_t* data1;
    const char16_t* data2;
    std::initializer_list<Seg> lines;
    // Heights along the member, which runs from y = 14 to 34 here: 24 is its middle, and 19, 24
    // and 29 are its quarter points.
    std::initializer_list<double> arrows;
    std::initializer_list<Label> texts;
};

const StudPicture kStudPictures[] = {
    {1, u"DATA1:W(KN/m2)", u"DATA2:Ly(m)",
     {{9, 14, 15, 14}, {9, 14, 9, 34}, {9, 34, 15, 34}, {9, 38, 9, 44}, {9, 44, 15, 44}, {15, 38, 15, 44}},
     {}, {{u"W", 3, 21}, {u"Ly", 16, 38}}},
    {2, u"DATA1:P (KN)", u"DATA2:a (m)", {{9, 20, 9, 34}, {9, 34, 13, 34}}, {20},
     {{u"P", 3, 15}, {u"a", 5, 24}}},
    {3, u"DATA1:P (KN)", u"DATA2:---", {}, {24}, {{u"P", 3, 15}}},
    {4, u"DATA1:P (KN)", u"DATA2:---", {}, {20, 27}, {{u"P", 3, 15}, {u"P", 3, 20}}},
    {5, u"DATA1:P (KN)", u"DATA2:---", {}, {19, 24, 29}, {{u"P", 3, 15}, {u"P", 3, 20}, {u"P", 3, 25}}},
    {6, u"DATA1:W (KN/m2)", u"DATA2:Ly (m)",
     {{9, 20, 15, 14}, {9, 20, 9, 28}, {9, 28, 15, 34}, {3, 38, 3, 44}, {3, 44, 15, 44}, {15, 38, 15, 44}},
     {}, {{u"W", 3, 21}, {u"Ly", 6, 38}}},
    {7, u"DATA1:W (KN/m2)", u"DATA2:---", {{8, 24, 15, 14}, {8, 24, 15, 34}}, {}, {{u"W", 3, 21}}},
};

// Pen widths bypass Pixel, so lines keep their thickness while the picture grows with the box.
constexpr int kMemberPen = 3, kFixedEndPen = 2, kThinPen = 1;

float ScaleOf(int boxWidth) { return static_cast<float>(boxWidth) / 40.0f; }

// The cast alone would truncate, so the value is rounded first: 15.33 in a box 200 wide is 15.33 x
// 5 = 76.65 and lands on 77, not 76.
int Pixel(double v, float s) { return static_cast<int>(std::nearbyint(v * static_cast<double>(s))); }

void SetPen(QPainter& canvas, int width)
{
    QPen pen(Qt::black);
    pen.setWidth(width);
    // A flat cap ends the line at its end point; a square one would lengthen the thick member line
    // by half the pen width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    canvas.setPen(pen);
}

// A text with its top-left corner at the point.
void TextAt(QPainter& canvas, int boxWidth, double x, double y, const QString& text, QColor color)
{
    const float s = ScaleOf(boxWidth);
    // The text colour is set through the pen, so the line pen is saved and restored; otherwise
    // lines drawn after a label would take its colour and width.
    const QPen keep = canvas.pen();
    canvas.setPen(color);
    // drawText expects the baseline, so the font's ascent is added to the scaled top. The font
    // itself is not scaled with the box.
    canvas.drawText(QPoint(Pixel(x, s), Pixel(y, s) + QFontMetrics(canvas.font()).ascent()), text);
    canvas.setPen(keep);
}

void Lines(QPainter& canvas, int boxWidth, std::initializer_list<Seg> lines)
{
    for (const Seg& l : lines)
        DrawScaledLine(canvas, boxWidth, l.x1, l.y1, l.x2, l.y2);
}

void Texts(QPainter& canvas, int boxWidth, std::initializer_list<Label> texts, QColor color)
{
    for (const Label& t : texts)
        TextAt(canvas, boxWidth, t.x, t.y, QString::fromUtf16(t.text), color);
}

QString TitleOf(int type) { return QStringLiteral("TYPE ") + QString::number(type); }

} // namespace

void DrawScaledLine(QPainter& canvas, int boxWidth, double x1, double y1, double x2, double y2)
{
    const float s = ScaleOf(boxWidth);
    canvas.drawLine(Pixel(x1, s), Pixel(y1, s), Pixel(x2, s), Pixel(y2, s));
}

void DrawPointLoadArrow(QPainter& canvas, int boxWidth, LoadPictureSet set, double p)
{
    // The tip ends on the member, x = 15 for the stud and y = 14 for a beam, so these numbers must
    // move together with the member lines in DrawLoadFrame. The pen is whatever the caller has
    // set.
    if (set == LoadPictureSet::Stud)
        Lines(canvas, boxWidth, {{6, p, 15, p}, {12, p - 1, 15, p}, {12, p + 1, 15, p}});
    else
        Lines(canvas, boxWidth, {{p, 6, p, 14}, {p - 1, 11, p, 14}, {p + 1, 11, p, 14}});
}

void DrawLoadFrame(QPainter& canvas, int boxWidth, LoadPictureSet set, const QString& title,
                   const QString& data1, const QString& data2, QColor textColor)
{
    SetPen(canvas, kThinPen);
    if (set == LoadPictureSet::Stud) {
        Lines(canvas, boxWidth, {{25, 14, 25, 34}, {19, 14, 25, 14}, {19, 34, 25, 34}});
        // The member pen comes after the thin dimension lines and is still set on return, since
        // TextAt restores it.
        SetPen(canvas, kMemberPen);
        DrawScaledLine(canvas, boxWidth, 15, 14, 15, 34);
        TextAt(canvas, boxWidth, 2, 0, title, textColor);
        TextAt(canvas, boxWidth, 27, 22, QStringLiteral("L"), textColor);
        TextAt(canvas, boxWidth, 2, 45, data1, textColor);
        TextAt(canvas, boxWidth, 2, 52, data2, textColor);
        return;
    }
    Lines(canvas, boxWidth, {{2, 20, 22, 20}, {2, 17, 2, 20}, {22, 17, 22, 20}});
    SetPen(canvas, kMemberPen);
    DrawScaledLine(canvas, boxWidth, 2, 14, 22, 14);
    TextAt(canvas, boxWidth, 2, 0, title, textColor);
    TextAt(canvas, boxWidth, 11, 17.5, QStringLiteral("L"), textColor);
    TextAt(canvas, boxWidth, 2, 25, data1, textColor);
    TextAt(canvas, boxWidth, 2, 30, data2, textColor);
}

void DrawLoadTypePicture(QPainter& canvas, int boxWidth, int type, LoadPictureSet set,
                         QColor textColor)
{
    if (set == LoadPictureSet::Stud) {
        for (const StudPicture& p : kStudPictures) {
            if (p.type != type)
                continue;
            DrawLoadFrame(canvas, boxWidth, set, TitleOf(type), QString::fromUtf16(p.data1),
                          QString::fromUtf16(p.data2), textColor);
            SetPen(canvas, kThinPen);
            Lines(canvas, boxWidth, p.lines);
            for (double a : p.arrows)
                DrawPointLoadArrow(canvas, boxWidth, set, a);
            Texts(canvas, boxWidth, p.texts, textColor);
            return;
        }
        // Types 10 to 12 exist in the beam table only; without this return a stud of type 10 would
        // fall through and be drawn as a beam.
        return;
    }
    for (const TypePicture& p : kBeamPictures) {
        if (p.type != type)
            continue;
        const bool table = set == LoadPictureSet::Table;
        const char16_t* data1 = p.distributed ? (table ? u"DATA1:W(KN/m2)" : u"DATA1:W (KN/m2)")
                                              : (table ? u"DATA1:P(KN)" : u"DATA1:P (KN)");
        DrawLoadFrame(canvas, boxWidth, set, TitleOf(type), QString::fromUtf16(data1),
                      QString::fromUtf16(p.data2), textColor);
        // The frame leaves the wide member pen behind, so it must be thinned again before the load
        // is drawn.
        SetPen(canvas, kThinPen);
        Lines(canvas, boxWidth, p.lines);
        for (double a : p.arrows)
            DrawPointLoadArrow(canvas, boxWidth, set, a);
        Texts(canvas, boxWidth, p.texts, textColor);
        // The fixed end is drawn last, as a bar from y = 6 to 21 across the left end of the member
        // at y = 14.
        if (p.fixedEnd) {
            SetPen(canvas, kFixedEndPen);
            DrawScaledLine(canvas, boxWidth, 2, 6, 2, 21);
        }
        return;
    }
}

} // namespace calc
