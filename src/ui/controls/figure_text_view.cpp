/*
 * Loads figure commands into item lists and paints one layer of them, scaled evenly into a pixel
 * box. Loading clears the old items and sets the pixel density and the world size. Drawit then
 * works out the scale for the box it is given and runs the four item passes, which map coordinates
 * through ToPixel and flip y against Py1. A load has to come first, because without a world size
 * the scale is zero.
 */
#include "ui/controls/figure_text_view.h"

#include "platform/font_faces.h"
#include "platform/text_file.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Under the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Values beyond the int range are clamped, since casting them would be undefined.
int RoundEven(double v)
{
    const double r = std::nearbyint(v);
    return r >= INT32_MIN && r <= INT32_MAX ? static_cast<int>(r) : (r < 0 ? INT32_MIN : INT32_MAX);
}

// A code outside 1 to 6 leaves the pen alone, so the item takes the colour of the one drawn before
// it in the same pass.
void SetLineColor(QPen& pen, uint8_t col)
{
    switch (col) {
    case 1: pen.setColor(QColor(0, 255, 255)); break;
    case 2: pen.setColor(Qt::black); break;
    case 3: pen.setColor(QColor(0, 128, 0)); break;
    case 4: pen.setColor(QColor(255, 255, 0)); break;
    case 5: pen.setColor(QColor(255, 0, 255)); break;
    case 6: pen.setColor(QColor(0, 0, 255)); break;
    default: break;
    }
}

void SetTextColor(QPen& pen, uint8_t col)
{
    if (col == 1)
        pen.setColor(QColor(0, 128, 128));
    else
        SetLineColor(pen, col);
}

void SetLineStyle(QPen& pen, uint8_t typ)
{
    switch (typ) {
    case 1: pen.setStyle(Qt::SolidLine); break;
    case 2: pen.setStyle(Qt::DotLine); break;
    case 3:
    case 4: pen.setStyle(Qt::DashLine); break;
    case 5:
    case 6: pen.setStyle(Qt::DashDotLine); break;
    case 7:
    case 8: pen.setStyle(Qt::DashDotDotLine); break;
    case 9: pen.setStyle(Qt::NoPen); break;
    default: break;
    }
}

QPen SolidBlack(const QPen& pen)
{
    QPen p = pen;
    p.setStyle(Qt::SolidLine);
    p.setColor(Qt::black);
    return p;
}

} // namespace

void Ttextveiw::MakeLists(const QPaintDevice& canvas, double ax1, double ay1, double _bx1,
                          double _by1)
{
    // Clearing first means that a file which cannot be read leaves an empty figure, not the
    // previous one.
    turm();
    pixelpermm = canvas.logicalDpiX() / 25.4;
    Px1 = RoundEven(ax1);
    Py1 = RoundEven(ay1);
    bx1 = RoundEven(_bx1);
    by1 = RoundEven(_by1);
}

bool Ttextveiw::text_Set2(const QPaintDevice& canvas, double ax1, double ay1, double _bx1,
                          double _by1)
{
    MakeLists(canvas, ax1, ay1, _bx1, _by1);
    return calc::ParseFigureText(calc::RcBeamFigureLines(), items);
}

bool Ttextveiw::text_Set(const QString& Fnamae, const QPaintDevice& canvas, double ax1,
                         double ay1, double _bx1, double _by1)
{
    MakeLists(canvas, ax1, ay1, _bx1, _by1);
    QStringList lines;
    if (!platform::TextFile::ReadLines(Fnamae, lines))
        return false;
    return calc::ParseFigureText(lines, items);
}

void Ttextveiw::turm() { items = calc::FigureTextItems{}; }

void Ttextveiw::FitScale()
{
    if (Px1 <= 0 || Py1 <= 0 || pixelpermm <= 0) {
        _byel = 0;
        return;
    }
    // The smaller ratio lets both sides fit: a world of 100 × 50 mm at 4 pixels per mm in a 200 ×
    // 200 box gives min(0.5, 1.0) = 0.5.
    _byel = std::min(bx1 / (Px1 * pixelpermm), by1 / (Py1 * pixelpermm));
}

// Adding 0.49 before rounding makes this almost a ceiling: 10.2 becomes 11, while an exact 10
// stays 10.
int Ttextveiw::ToPixel(double v) const { return RoundEven(v * pixelpermm * _byel + 0.49); }

void Ttextveiw::Drawit(QPainter& painter, uint8_t Mylay, double _bx1, double _by1)
{
    bx1 = RoundEven(_bx1);
    by1 = RoundEven(_by1);
    FitScale();
    painter.save();
    DrawLines(painter, Mylay);
    DrawPoints(painter, Mylay);
    DrawArcs(painter, Mylay);
    DrawTexts(painter, Mylay);
    painter.restore();
}

void Ttextveiw::DrawLines(QPainter& p, uint8_t lay) const
{
    QPen pen = p.pen();
    for (const calc::Rsen& s : items._Lsen) {
        if (s.lay != lay)
            continue;
        SetLineColor(pen, s.col);
        SetLineStyle(pen, s.typ);
        p.setPen(pen);
        p.drawLine(ToPixel(s.x1), ToPixel(Py1 - s.y1), ToPixel(s.x2), ToPixel(Py1 - s.y2));
    }
    // The next pass starts from the painter's pen, so the colour and dash pattern of the last item
    // must not stay in it.
    p.setPen(SolidBlack(pen));
}

void Ttextveiw::DrawPoints(QPainter& p, uint8_t lay) const
{
    QPen pen = p.pen();
    pen.setWidth(1);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (const calc::Rten& t : items._Lten) {
        if (t.lay != lay)
            continue;
        // The y flip puts corner a below corner b, hence the normalized() on the rectangle.
        const QPoint a(ToPixel(t.x - 0.4), ToPixel(Py1 - (t.y - 0.4)));
        const QPoint b(ToPixel(t.x + 0.4), ToPixel(Py1 - (t.y + 0.4)));
        p.drawEllipse(QRect(a, b).normalized());
    }
    pen.setColor(Qt::black);
    p.setPen(pen);
}

void Ttextveiw::DrawArcs(QPainter& p, uint8_t lay) const
{
    QPen pen = p.pen();
    p.setBrush(Qt::NoBrush);
    for (const calc::Renko& e : items._Lenko) {
        if (e.lay != lay)
            continue;
        SetLineColor(pen, e.col);
        SetLineStyle(pen, e.typ);
        p.setPen(pen);
        // r acts as the full width of the circle: 10 reaches 5 to either side of the centre.
        const QPoint a(ToPixel(e.x1 - e.r / 2), ToPixel(Py1 - (e.y1 - e.r / 2)));
        const QPoint b(ToPixel(e.x1 + e.r / 2), ToPixel(Py1 - (e.y1 + e.r / 2)));
        p.drawEllipse(QRect(a, b).normalized());
    }
    p.setPen(SolidBlack(pen));
}

void Ttextveiw::DrawTexts(QPainter& p, uint8_t lay) const
{
    QPen pen = p.pen();
    p.setBrush(Qt::NoBrush);
    for (const calc::Rmozi& m : items._Lmozi) {
        // A style outside the ten slots has no font to be drawn with.
        if (m.lay != lay || m.no < 1 || m.no > 10)
            continue;
        const calc::TextStyleSlot& slot = items.MyMoziRetu[size_t(m.no - 1)];
        const int height = ToPixel(slot.height * 0.1);
        if (height <= 0)
            continue;
        QFont f = platform::FontForFace(u"ＭＳ ゴシック");
        f.setPixelSize(height);
        f.setWeight(QFont::Weight(550));
        p.setFont(f);
        SetTextColor(pen, slot.col);
        p.setPen(pen);
        const QFontMetrics fm(f);
        p.save();
        // The style height counts tenths of a millimetre, so 30 gives letters 3 mm high whose top
        // is raised 2.4 mm above y1. The surrounding save and restore keep one text's shift and
        // rotation from reaching the next.
        p.translate(ToPixel(m.x1), ToPixel(Py1 - (m.y1 + 0.08 * slot.height)));
        // Qt turns clockwise for positive angles, so the negated angle turns the text
        // counterclockwise.
        p.rotate(-m.kakudo);
        p.drawText(QPoint(0, fm.ascent()), m.s);
        p.restore();
    }
    pen.setColor(Qt::black);
    p.setPen(pen);
}

} // namespace ui
