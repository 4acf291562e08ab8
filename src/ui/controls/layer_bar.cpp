/*
 * Draws the bar into a back buffer and turns mouse presses into changes of the inherited group and
 * layer states. Drawing is bracketed by beginDrawing and endDrawing, which nest around one shared
 * painter; the outermost end requests an update unless a paint event is running, and paintEvent
 * copies the buffer to the widget. A paint event that does not follow the bar's own drawing
 * rebuilds the buffer through Paint. Bar_Sakuga sets the label offsets that the single-cell
 * routines reuse, so a full bar has to be drawn before them.
 */
#include "ui/controls/layer_bar.h"

#include "platform/font_faces.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kWriteCellColor(0, 0, 255); // the write cell
const QColor kFigureMark(0, 255, 0);     // figures other than texts
const QColor kTextMark(255, 0, 0);       // texts
const QColor kPressedRing(255, 255, 0);  // a pressed editable cell

constexpr int kLabelPoints = 11;
// 11 point at the 96 dots per inch the bar's pixel geometry is laid out for.
constexpr int kLabelPixels = 15;

QFont LabelFont()
{
    QFont f = platform::FontForFace(u"ＭＳ ゴシック");
    f.setPixelSize(kLabelPixels);
    return f;
}

} // namespace

TLeiya::TLeiya(QWidget* owner) : QWidget(owner)
{
    static const char16_t labels[] = u"0123456789ABCDEF";
    for (int i = 0; i < 16; ++i)
        StrNo[i] = QChar(labels[i]);
    Color = palette().color(QPalette::Base);
    // Without tracking, Qt reports moves only while a button is held, and the cell under the
    // pointer would go stale.
    setMouseTracking(true);
    // LayerBarState starts every group and layer editable, the write
    // position at group 0, layer 0, and derives Read_Check.
}

// Defined here because the header only forward-declares QPainter, and destroying the unique_ptr
// needs the complete type.
TLeiya::~TLeiya() = default;

QColor TLeiya::buttonFace() const { return palette().color(QPalette::Button); }

// Only the outermost call opens a painter; nested calls get the same one. While the size is
// unchanged the old picture stays, which lets Click_Sakuga redraw a single cell. Each call needs
// its endDrawing on every path, so the drawing routines do their early returns before calling
// this.
QPainter* TLeiya::beginDrawing()
{
    if (drawingDepth_++ == 0) {
        if (picture_.size() != size()) {
            // At least 1 × 1, because a painter cannot be opened on a null image.
            picture_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
            picture_.fill(Qt::transparent);
        }
        painter_ = std::make_unique<QPainter>(&picture_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setFont(LabelFont());
    }
    return painter_.get();
}

void TLeiya::endDrawing()
{
    if (--drawingDepth_ > 0)
        return;
    painter_.reset();
    // An update requested from inside a paint event would cause another rebuild, which would
    // request the next one, without end.
    if (!inPaintEvent_) {
        ownPicture_ = true;
        update();
    }
}

int TLeiya::Masu_Hantei(int X, int Y) const
{
    // The ranges are half open, so neighbouring cells share no pixel: with 23-pixel cells x = 22
    // is cell 0 and x = 23 is cell 1.
    for (int i = 0; i < kCellCount; ++i)
        if (i * D_w <= X && X < (i + 1) * D_w && 0 <= Y && Y < D_h)
            return i;
    return kNoCell;
}

void TLeiya::fillGradient(QPainter& p, const QRect& r) const
{
    if (r.isEmpty())
        return;
    // QRect::bottom() and right() name the last pixel inside, so the + 1 puts the end colour on
    // the true edge.
    QLinearGradient g = Fcol_houkou == Qt::Vertical
                            ? QLinearGradient(0, r.top(), 0, r.bottom() + 1)
                            : QLinearGradient(r.left(), 0, r.right() + 1, 0);
    g.setColorAt(0, FFcolor);
    g.setColorAt(1, Fecolor);
    p.fillRect(r, g);
}

void TLeiya::label(QPainter& p, int x, int y, const QString& text, const QColor& color) const
{
    p.setPen(color);
    p.drawText(QRect(x, y, 4 * D_w + 40, D_h + 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
               text);
}

// The state mark of a cell: a circle for a layer, a square for a group,
// inset 3 pixels on every side.
void TLeiya::cellShape(QPainter& p, int x, const QColor& color) const
{
    p.setPen(QPen(color, 1));
    p.setBrush(Qt::NoBrush);
    // The 7 is two margins of 3 plus 1, since a one-pixel outline covers one pixel more than the
    // rectangle's width: in a 23-pixel cell it runs from 3 to 19.
    const QRect r(x + 3, 3, D_w - 7, D_h - 7);
    if (LG_checkd)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

// The flag reads as 1 for figures, 2 for texts and 3 for both, each kind with its own stretch of
// the line. WhenEmpty paints over old marks at flag 0 alone, Unshown also covers the stretch whose
// kind is absent, and None leaves the background as it is.
void TLeiya::occupancyMarks(QPainter& p, int x, uint8_t flag, MarkErase erase) const
{
    auto segment = [&](int from, int to, const QColor& c) {
        // A flat cap ends the line at its end points; Qt's default square cap would lengthen both
        // stretches and close the gap between them.
        p.setPen(QPen(c, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x + from, 3), QPointF(x + to, 3));
    };
    const bool figures = flag == 1 || flag == 3;
    const bool texts = flag == 2 || flag == 3;
    if (flag == 0) {
        if (erase != MarkErase::None)
            segment(4, 19, FFcolor);
        return;
    }
    if (figures)
        segment(4, 14, kFigureMark);
    else if (erase == MarkErase::Unshown)
        segment(4, 14, FFcolor);
    if (texts)
        segment(15, 19, kTextMark);
    else if (erase == MarkErase::Unshown)
        segment(15, 19, FFcolor);
}

void TLeiya::Bar_Sakuga()
{
    QPainter& p = *beginDrawing();
    // With Bunkatu at 17 this divides by 18 cells: a width of 430 gives 23 and leaves 16 pixels
    // free on the right.
    D_w = D_h = width() / (Bunkatu + 1);
    const int w = width();
    const QColor face = buttonFace();
    p.fillRect(QRect(0, 0, w, D_h), face);
    fillGradient(p, QRect(0, 0, w, D_h - 2));
    // The write group indexes LCheck and leyson in layer mode, so one out of range leaves the
    // cells as bare frames. Group mode indexes by the cell and needs no such check.
    const bool groupOk = FRG_ban < GroupCount;
    for (int i = 0; i < 16; ++i) {
        const int x = i * D_w;
        p.setPen(QPen(face, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x, 0, D_w, D_h));
        // A 23-pixel cell gives mozi_x = (23 - 5) / 2 - 1 = 8 and mozi_y = (23 - 11) / 2 - 3 = 3.
        mozi_x = (D_h - kLabelPoints / 2) / 2 - 1;
        mozi_y = (D_h - kLabelPoints) / 2 - 3;
        if (LG_checkd && !groupOk)
            continue;
        const uint8_t state = LG_checkd ? LCheck[FRG_ban][i] : LGCheck[i];
        if (state == OON1 || state == OON2) {
            if (state == OON2)
                cellShape(p, x, Color);
            label(p, x + mozi_x, mozi_y, QString(StrNo[i]), Color);
        }
        // Entry 16 of a group's row, after its 16 layers, supplies the mark for the whole group.
        const uint8_t flag = LG_checkd ? leyson[FRG_ban][i] : leyson[i][16];
        occupancyMarks(p, x, flag, MarkErase::WhenEmpty);
    }
    label(p, kAllCell * D_w + 2, 3, QStringLiteral("ALL"), Color);
    label(p, kModeCell * D_w + 2, 3, LG_checkd ? QStringLiteral("|ﾚｲﾔ") : QStringLiteral("|ｸﾞﾙ"),
          Color);
    endDrawing();
}

// Besides drawing the write cell, this forces its state to OON2, so the write position is editable
// whatever it was before. The solid fill wipes the cell, which is why its marks need no erasing.
// With flag set, group mode also records the click in FG_click_han.
void TLeiya::Kakikomi_Sakuga(bool flag)
{
    if (FRG_ban >= GroupCount)
        return;
    const int cell = LG_checkd ? FR_ban[FRG_ban] : FRG_ban;
    if (cell >= 16)
        return;
    QPainter& p = *beginDrawing();
    const int x = cell * D_w;
    const QColor face = buttonFace();
    p.fillRect(QRect(x, 0, D_w, D_h), kWriteCellColor);
    p.setPen(QPen(face, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x, 0, D_w, D_h));
    cellShape(p, x, face);
    label(p, x + mozi_x, mozi_y, QString(StrNo[cell]), Qt::white);
    uint8_t occupancy;
    if (LG_checkd) {
        LCheck[FRG_ban][cell] = OON2;
        occupancy = leyson[FRG_ban][cell];
    } else {
        LGCheck[cell] = OON2;
        occupancy = leyson[cell][16];
    }
    occupancyMarks(p, x, occupancy, MarkErase::None);
    if (!LG_checkd && flag)
        FG_click_han = true;
    endDrawing();
}

void TLeiya::Click_Sakuga(bool flag)
{
    if (FRG_ban >= GroupCount)
        return;
    if (FL_ban[FRG_ban] >= 16 && FLG_ban >= 16)
        return;
    const int cell = LG_checkd ? FL_ban[FRG_ban] : FLG_ban;
    // MouseDown also remembers 16 and 17, for ALL and the mode cell; they have no state and would
    // index past the layers.
    if (cell >= 16)
        return;
    QPainter& p = *beginDrawing();
    const int x = cell * D_w;
    // Refilling the inside removes the old label, shape and marks before the new state is drawn.
    fillGradient(p, QRect(x + 1, 1, D_w - 2, D_h - 2));
    p.setPen(QPen(buttonFace(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x, 0, D_w, D_h));
    const uint8_t state = LG_checkd ? LCheck[FRG_ban][cell] : LGCheck[cell];
    if (state == OON2)
        cellShape(p, x, kPressedRing);
    if (state == OON1 || state == OON2)
        label(p, x + mozi_x, mozi_y, QString(StrNo[cell]), Color);
    occupancyMarks(p, x, LG_checkd ? leyson[FRG_ban][cell] : leyson[cell][16], MarkErase::WhenEmpty);
    if (!LG_checkd && flag)
        FG_click_han = true;
    endDrawing();
}

// Reads the layer flags of the write group in either mode, so the bar must already show layers;
// Paint sees to that before the call.
void TLeiya::Leyson_Sakuga()
{
    if (FRG_ban >= GroupCount)
        return;
    QPainter& p = *beginDrawing();
    for (int i = 0; i < 16; ++i)
        occupancyMarks(p, i * D_w, leyson[FRG_ban][i], MarkErase::Unshown);
    endDrawing();
}

void TLeiya::Paint()
{
    LG_checkd = true;
    beginDrawing();
    Bar_Sakuga();
    Leyson_Sakuga();
    // The write cell comes last because its fill covers what the earlier steps drew there.
    Kakikomi_Sakuga(false);
    endDrawing();
}

void TLeiya::Repaint()
{
    beginDrawing();
    Paint();
    Leyson_Sakuga();
    endDrawing();
}

void TLeiya::zokuseihenko(uint8_t hen_glp, uint8_t hen_ley)
{
    SetWritePosition(hen_glp, hen_ley);
    Paint();
}

void TLeiya::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const int c = Masu_Hantei(x, y);
    if (FRG_ban >= GroupCount)
        return;
    if (button == Qt::RightButton) {
        if (c < 0 || c >= 16)
            return;
        beginDrawing();
        if (LG_checkd) {
            FR_ban[FRG_ban] = static_cast<uint8_t>(c);
            Bar_Sakuga();
            Kakikomi_Sakuga(false);
        } else {
            FRG_ban = static_cast<uint8_t>(c);
            Bar_Sakuga();
            Kakikomi_Sakuga(true);
        }
        endDrawing();
        FWriteGrupe_No = FRG_ban;
        FWriteReiya_No = FR_ban[FRG_ban];
        emit mouseDown(button, shift, x, y);
        return;
    }
    if (button != Qt::LeftButton) {
        emit mouseDown(button, shift, x, y);
        return;
    }
    if (c < 0)
        return;
    // Stored before any drawing, because Click_Sakuga finds the cell to redraw through these
    // fields.
    FLG_ban = static_cast<uint8_t>(c);
    if (LG_checkd)
        FL_ban[FRG_ban] = static_cast<uint8_t>(c);
    beginDrawing();
    bool raise = true;
    // The write cell is left out of the cycle, so a press cannot hide it; it changes no state and
    // just raises the signal.
    if (c < 16 && LG_checkd && c != FR_ban[FRG_ban]) {
        LCheck[FRG_ban][c] = Check_Junkan(LCheck[FRG_ban][c]);
        Click_Sakuga(false);
        raise = false;
    } else if (c < 16 && !LG_checkd && c != FRG_ban) {
        LGCheck[c] = Check_Junkan(LGCheck[c]);
        Click_Sakuga(true);
        raise = false;
    } else if (c == kAllCell && LG_checkd) {
        // ALL steps a state of its own, whatever the cells hold now. With write layer 3, layers
        // 0-2 and 4-15 take the new state and layer 3 stays OON2.
        Allcheck = static_cast<TCheck>(Check_Junkan(Allcheck));
        for (int i = 0; i < 16; ++i)
            LCheck[FRG_ban][i] = i == FR_ban[FRG_ban] ? uint8_t(OON2) : uint8_t(Allcheck);
        Bar_Sakuga();
        Kakikomi_Sakuga(false);
    } else if (c == kAllCell) {
        AllGcheck = static_cast<TCheck>(Check_Junkan(AllGcheck));
        for (int i = 0; i < 16; ++i)
            LGCheck[i] = i == FRG_ban ? uint8_t(OON2) : uint8_t(AllGcheck);
        Bar_Sakuga();
        Kakikomi_Sakuga(false);
    } else if (c == kModeCell) {
        LG_checkd = !LG_checkd;
        Bar_Sakuga();
        Click_Sakuga(false);
        // Drawn after Click_Sakuga, so that the cell turns blue again when the last pressed cell
        // is also the write cell.
        Kakikomi_Sakuga(false);
    }
    // Drawing ends before the signal, so a handler finds the picture finished and no painter open.
    endDrawing();
    if (raise)
        emit mouseDown(button, shift, x, y);
}

void TLeiya::paintEvent(QPaintEvent*)
{
    if (!ownPicture_ || picture_.size() != size()) {
        // A repaint the platform asked for: the whole bar, in layer mode.
        inPaintEvent_ = true;
        Paint();
        inPaintEvent_ = false;
    }
    // Good for one event: the next one without new drawing by the bar rebuilds the picture.
    ownPicture_ = false;
    QPainter(this).drawImage(0, 0, picture_);
}

void TLeiya::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    D_w = D_h = width() / (Bunkatu + 1);
}

void TLeiya::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    MouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
}

void TLeiya::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    FMoveLayNo = FMoveGlpNo = Masu_Hantei(pos.x(), pos.y());
    emit mouseMove(e->modifiers(), pos.x(), pos.y());
}

void TLeiya::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    read_hen();
    PaintBox_Sakuga = true;
    emit mouseUp(e->button(), e->modifiers(), pos.x(), pos.y());
}

void TLeiya::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    PaintBox_Sakuga = false;
}

void TLeiya::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    emit mouseLeave();
}
