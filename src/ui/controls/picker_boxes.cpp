/*
 * Paints the items of drop-down boxes as pictures and passes the user's choice to the host's
 * handlers. The list, through PickerDelegate, and the closed box, through paintEvent, both call
 * ItemPicture, which runs the box's DrawItem on an image of its own. A pick runs the virtual
 * Change, where OnChange comes before the box's own handler. Drawing is not free of side effects:
 * the line and colour boxes store the number of the item they paint, so their Change takes the
 * number from currentIndex() again.
 */
#include "ui/controls/picker_boxes.h"

#include "platform/gdi_canvas.h"
#include "ui/controls/picker_sample_line.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace ui {

namespace {

constexpr TColor clFuchsia = 0xFF00FF;

TColor PaletteColor(const QWidget& w, QPalette::ColorRole role)
{
    return platform::RgbToTColor(w.palette().color(role).rgb());
}

// The list of a picker: every item painted by the box, at the box's height.
class PickerDelegate : public QAbstractItemDelegate {
public:
    explicit PickerDelegate(PickerBox* box) : QAbstractItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        PickerItemState st;
        st.selected = option.state & QStyle::State_Selected;
        st.focused = option.state & QStyle::State_HasFocus;
        painter->drawImage(option.rect.topLeft(),
                           box_->ItemPicture(index.row(), option.rect.size(), st));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), box_->ItemHeight);
    }

private:
    // Not owned: the box is the delegate's parent and deletes it.
    PickerBox* box_;
};

// A dot of the base-point pictures.
void Dot(platform::GdiCanvas& c, int px, int py)
{
    c.Ellipse(px - 2, py - 2, px + 2, py + 2);
}

// The platform's hatch brushes: one-pixel lines every 8 pixels, from the
// surface's origin; `rising` the "/" lines, `falling` the "\" ones.
void HatchFill(platform::GdiCanvas& c, const QRect& r, bool rising, bool falling)
{
    // Tests each pixel on its own: (7, 0), (6, 1) and (5, 2) lie on one rising line, (0, 0), (1,
    // 1) and (2, 2) on a falling one. Adding 8 brings the negative remainders left of the diagonal
    // back into 0..7.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((rising && (x + y) % 8 == 7) || (falling && ((x - y) % 8 + 8) % 8 == 0))
                c.SetPixel(x, y, platform::clBlack);
}

} // namespace

PickerBox::PickerBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new PickerDelegate(this));
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so a host that sets
    // the index in code does not trigger its own handlers. The virtual call reaches the Change of
    // the derived box.
    connect(this, &QComboBox::activated, this, [this](int) { Change(); });
}

void PickerBox::Change()
{
    if (OnChange)
        OnChange(this);
}

void PickerBox::DefaultDrawItem(platform::GdiCanvas& canvas, int Index, const QRect& Rect,
                                PickerItemState State) const
{
    // The brush and font colours set here stay on the canvas after the call, and
    // TMColorBox::DrawItem relies on the brush. QRect's right and bottom are inclusive, hence the
    // + 1 for the fill.
    canvas.Brush.Style = platform::bsSolid;
    canvas.Brush.Color = PaletteColor(*this, State.selected ? QPalette::Highlight : QPalette::Base);
    canvas.FillRect(Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1);
    canvas.Font.Color =
        PaletteColor(*this, State.selected ? QPalette::HighlightedText : QPalette::Text);
    if (Index >= 0 && Index < count())
        canvas.TextOut(Rect.left() + 2, Rect.top(), itemText(Index));
}

QImage PickerBox::ItemPicture(int Index, QSize size, PickerItemState State)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(palette().color(QPalette::Base));
    platform::GdiCanvas canvas(&img);
    // The item always starts at (0, 0) of its own image, so hatches line up the same way in every
    // row and strokes that run too far are cut at the image's edge.
    DrawItem(canvas, Index, QRect(QPoint(0, 0), size), State);
    // The drawing must be finished before the image is handed on.
    canvas.end();
    return img;
}

void PickerBox::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    // With no item chosen, the field stays as the style drew it.
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                QStyle::SC_ComboBoxEditField, this);
    if (field.isEmpty())
        return;
    // The closed box has no selection of its own, so focus stands in for it and brings the
    // highlight.
    PickerItemState st;
    st.focused = hasFocus();
    st.selected = hasFocus();
    p.drawImage(field.topLeft(), ItemPicture(currentIndex(), field.size(), st));
}

void PickerBox::mousePressEvent(QMouseEvent* e)
{
    // The host hears the press before the base class handles it, which for a left press opens the
    // list.
    if (OnMouseDown)
        OnMouseDown(this, e->button());
    QComboBox::mousePressEvent(e);
    if (e->button() == Qt::RightButton)
        RightMouseDown();
}

// ---- TLineBox ----

void TLineBox::Change()
{
    // The chosen item is what the host hears, whatever was painted last.
    Fpstyle = currentIndex() + 1;
    // Fpstyle is set by now, so an OnChange handler that reads pstyle() gets the new line type.
    PickerBox::Change();
    if (FLine_Click)
        FLine_Click(this, Fpstyle);
}

void TLineBox::DrawItem(platform::GdiCanvas& c, int Index, const QRect& Rect,
                        PickerItemState State)
{
    const int L = Rect.left(), T = Rect.top(), R = Rect.right() + 1, B = Rect.bottom() + 1;
    c.Brush.Style = platform::bsSolid;
    c.Brush.Color = PaletteColor(*this, State.selected ? QPalette::Highlight : QPalette::Base);
    c.Pen = platform::TPen{};
    c.Pen.Color = PaletteColor(*this, QPalette::Base);
    c.Rectangle(L, T, R, B);
    c.Font = platform::TFont{};
    c.Font.Name = QStringLiteral("ＭＳ　ゴシック");
    c.Font.Height = -12; // 9 point
    c.Font.Color = platform::clBlack;
    if (Index < 0 || Index > 8)
        return;
    c.Pen.Color = platform::clBlack;
    c.Pen.Width = Index == 8 ? 1 : 2;
    c.Brush.Color = PaletteColor(*this, QPalette::Base);
    // Covers the state colour except near the edge, so a selected item shows a narrow ring of
    // highlight and the stroke keeps a plain background.
    c.FillRect(L + 2, T + 2, R - 2, B - 2);
    const int mid = T + std::abs(T - B) / 2;
    DrawSampleLine(L, mid, R, mid, Index + 1, c);
    c.TextOut(L, T + 1, QStringLiteral("[%1]").arg(Index + 1));
    Fpstyle = Index + 1;
}

// ---- TMColorBox ----

void TMColorBox::irocopy(const TColor* ccol, int count)
{
    // Entry 0 of the source is skipped, and i + 1 < count stops before its end. A count of 257
    // fills swatches 0..255 and leaves the last one as it was; a count of 0 or 1 copies nothing.
    for (int i = 0; i + 1 < count && i < static_cast<int>(Pen_color.size()); ++i)
        Pen_color[i] = ccol[i + 1];
}

void TMColorBox::Change()
{
    Fcol = currentIndex() + 1;
    PickerBox::Change();
    if (Fcolor_Click)
        Fcolor_Click(this, Fcol);
}

void TMColorBox::DrawItem(platform::GdiCanvas& c, int Index, const QRect& Rect,
                          PickerItemState State)
{
    DefaultDrawItem(c, Index, Rect, State);
    const int L = Rect.left(), T = Rect.top(), R = Rect.right() + 1, B = Rect.bottom() + 1;
    c.Font = platform::TFont{};
    c.Font.Height = -12;
    c.Font.Color = platform::clBlack;
    c.Pen = platform::TPen{platform::clBlack, 2};
    // Also covers the item text that the default drawing wrote.
    c.FillRect(L, T, R, B); // the state brush, as the default drawing left it
    if (Index < 0 || Index > 9)
        return;
    const TColor window = PaletteColor(*this, QPalette::Base);
    c.Brush = platform::TBrush{window, platform::bsSolid};
    c.FillRect(L + 2, T + 3, R - 2, B - 3);
    c.Brush.Color = Pen_color[Index];
    c.FillRect(L + 2, T + 3, R - 2, B - 3);
    c.Brush.Color = window;
    // The blank before a single digit keeps every label four characters long.
    c.TextOut(L, T, Index == 9 ? QStringLiteral("[10]") : QStringLiteral("[ %1]").arg(Index + 1));
    Fcol = Index + 1;
}

// ---- The base-point boxes ----

void BasePointBox::RightMouseDown()
{
    if (FQubuClick)
        FQubuClick(this);
}

void BasePointBox::ClearItem(platform::GdiCanvas& c, int Index, const QRect& Rect,
                             PickerItemState State) const
{
    // The fill below hides both the text and the highlight of this drawing, so a selected item
    // looks like the others.
    DefaultDrawItem(c, Index, Rect, State);
    c.Brush = platform::TBrush{PaletteColor(*this, QPalette::Base), platform::bsSolid};
    c.FillRect(Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1);
}

void TComboEnBox::DrawItem(platform::GdiCanvas& c, int Index, const QRect& Rect,
                           PickerItemState State)
{
    ClearItem(c, Index, Rect, State);
    const int L = Rect.left(), T = Rect.top(), R = Rect.right() + 1, B = Rect.bottom() + 1;
    if (Index < 0 || Index > 8)
        return;
    // In a 40 x 16 item cx is 22, r is 6 and my is 8, so the circle spans 16..28 by 2..14.
    const int cx = L + 2 + (R - L) / 2;
    const int r = (B - T - 4) / 2;
    const int my = (T + B) / 2;
    c.Pen = platform::TPen{platform::clBlack, 1};
    c.Ellipse(cx - r, T + 2, cx + r, B - 2);
    // After the centre and the top the points run anticlockwise. The diagonal ones are corners of
    // the square around the circle, not points on it: index 2 gives (16, 2) in the example above.
    static constexpr struct {
        int dx, dy; // -1, 0, 1: left/centre/right, top/middle/bottom
    } points[9] = {{0, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}};
    const int px = cx + points[Index].dx * r;
    // The top and bottom come from the item's edges and not from my and r, whose halving drops a
    // pixel: at height 17, my + r is 14 while the circle's lower bound B - 2 is 15.
    const int py = points[Index].dy < 0 ? T + 2 : points[Index].dy > 0 ? B - 2 : my;
    c.Pen = platform::TPen{clFuchsia, 1};
    c.Brush = platform::TBrush{clFuchsia, platform::bsSolid};
    Dot(c, px, py);
}

// ---- THchiBox ----

void THchiBox::Change()
{
    // ban is still the earlier item while OnChange runs; currentIndex() already gives the new one
    // there.
    PickerBox::Change();
    ban = currentIndex();
}

void THchiBox::DrawItem(platform::GdiCanvas& c, int Index, const QRect& Rect,
                        PickerItemState State)
{
    DefaultDrawItem(c, Index, Rect, State);
    const int L = Rect.left(), T = Rect.top(), R = Rect.right() + 1, B = Rect.bottom() + 1;
    // The item last chosen gets pure white, which stands out only where the palette's base colour
    // is something else.
    c.Brush = platform::TBrush{Index == ban ? platform::clWhite : PaletteColor(*this, QPalette::Base),
                               platform::bsSolid};
    c.FillRect(L, T, R, B);
    c.Pen = platform::TPen{platform::clBlack, 1};
    auto line = [&c](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    switch (Index) {
    case 0:
    case 3:
        // The hatch keeps one pixel clear on each side for the outline, and the clear brush stops
        // Rectangle from painting over it.
        HatchFill(c, QRect(L + 1, T + 1, R - L - 2, B - T - 2), true, Index == 3);
        c.Brush.Style = platform::bsClear;
        c.Rectangle(L, T, R, B);
        break;
    case 1:
        c.Brush.Style = platform::bsClear;
        c.Rectangle(L, T, R, B);
        // Pairs of slanted strokes 5 pixels apart, repeated every 30. The count is fixed, the last
        // pair starting at L + 300; in a 40-pixel item only k = 0 and 1 are seen.
        for (int k = 0; k <= 10; ++k) {
            line(L + 30 * k, B, L + 30 * k + 20, T);
            line(L + 30 * k + 5, B, L + 30 * k + 25, T);
        }
        break;
    case 2:
        c.Brush.Style = platform::bsClear;
        c.Rectangle(L, T, R, B);
        // The same slant in groups of three: the strokes start at 0, 5, 10, then 35, 40, 45, and
        // so on.
        for (int k = 0; k <= 10; ++k)
            for (int o : {0, 5, 10})
                line(L + 35 * k + o, B, L + 35 * k + o + 20, T);
        break;
    case 4: {
        c.Brush.Style = platform::bsClear;
        c.Rectangle(L, T, R, B);
        const int my = (T + B) / 2;
        line(L, my, R, my);
        // A brick pattern: the joints below the middle line stand at 10, 30, 50 and those above at
        // 20, 40, 60, half a brick apart.
        for (int k = 0; k <= 6; ++k) {
            line(L + 10 + 20 * k, B, L + 10 + 20 * k, my);
            line(L + 20 + 20 * k, T, L + 20 + 20 * k, my);
        }
        break;
    }
    default:
        break;
    }
    if (State.focused) {
        // The focus rectangle: a dotted outline.
        c.Pen = platform::TPen{platform::clBlack, 1, platform::psDot};
        c.Brush.Style = platform::bsClear;
        c.Rectangle(L, T, R, B);
    }
}

// ---- TCombopiBox ----

void TCombopiBox::DrawItem(platform::GdiCanvas& c, int Index, const QRect& Rect,
                           PickerItemState State)
{
    ClearItem(c, Index, Rect, State);
    const int L = Rect.left(), T = Rect.top(), R = Rect.right() + 1, B = Rect.bottom() + 1;
    c.Pen = platform::TPen{platform::clBlack, 1};
    c.Rectangle(L + 4, T + 4, R - 4, B - 4);
    if (Index < 0 || Index > 8)
        return;
    const int xs[3] = {L + 4, (L + R) / 2, R - 4};
    const int ys[3] = {T + 4, (T + B) / 2, B - 4};
    // Even indices are the corners and the centre, drawn in black; odd ones are the middles of the
    // sides, in fuchsia.
    c.Pen = platform::TPen{Index % 2 == 0 ? platform::clBlack : clFuchsia, 2};
    // Index 5 gives column 1 and row 2, the middle of the bottom side. The dot is filled with the
    // window colour that ClearItem left in the brush.
    Dot(c, xs[Index / 3], ys[Index % 3]);
}

} // namespace ui
