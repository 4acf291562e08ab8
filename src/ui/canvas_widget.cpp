#include "ui/canvas_widget.h"

#include "canvas/tcadbox.h"
#include "kernel/strings.h"
#include "platform/font_faces.h"
#include "platform/message_box.h"
#include "platform/notification_bus.h"
#include "ui/panels/command_panel.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWheelEvent>

#include <exception>
#include <optional>

namespace ui {

namespace {

// How long a notice stays in the canvas's corner.
constexpr int kCornerNoticeMs = 3000;

// The command panel that holds the keyboard focus in one of its controls;
// null when the focus is elsewhere.
CommandPanel* PanelHoldingFocus()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* panel = dynamic_cast<CommandPanel*>(w))
            return panel;
    return nullptr;
}

std::optional<MouseButton> canvasButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

} // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true); // rubber bands follow the mouse with no button held
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel comes from the back buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

CanvasWidget::~CanvasWidget() = default;

void CanvasWidget::setCanvas(TcadBox* box)
{
    if (box_ && box_ != box && box_->host == this)
        box_->host = nullptr;
    box_ = box;
    if (box_) {
        box_->host = this;
        box_->FCanvas.ArmOnDrawn();
        box_->Resize(width(), height());
    }
    invalidateAll();
}

ShiftState CanvasWidget::shiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                      bool doubleClick)
{
    uint8_t s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= ssShift;
    if (modifiers & Qt::AltModifier)
        s |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        s |= ssCtrl;
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    if (doubleClick)
        s |= ssDouble;
    return ShiftState(s);
}

int CanvasWidget::viewKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
    }
}

template <class F>
void CanvasWidget::guarded(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        platform::MessageDlg(QString::fromLocal8Bit(e.what()), platform::MsgKind::Error,
                             platform::MbOK);
    }
}

void CanvasWidget::flushNotifications()
{
    // Posted messages reach the panels before the next input, as the
    // drawing code expects.
    platform::NotificationBus& bus =
        box_ && box_->bus ? *box_->bus : platform::NotificationBus::instance();
    bus.flush();
}

void CanvasWidget::press(QMouseEvent* event, bool doubleClick)
{
    flushNotifications();
    const std::optional<MouseButton> button = canvasButton(event->button());
    if (!box_ || !button) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    const ShiftState shift = shiftStateOf(event->buttons(), event->modifiers(), doubleClick);
    guarded([&] { box_->MouseDown(*button, shift, p.x(), p.y()); });
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    press(event, false);
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event, true);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    flushNotifications();
    if (!box_)
        return;
    const QPoint p = event->position().toPoint();
    const ShiftState shift = shiftStateOf(event->buttons(), event->modifiers(), false);
    guarded([&] { box_->MouseMove(shift, p.x(), p.y()); });
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    flushNotifications();
    const std::optional<MouseButton> button = canvasButton(event->button());
    if (!box_ || !button) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    const ShiftState shift = shiftStateOf(event->buttons(), event->modifiers(), false);
    guarded([&] { box_->MouseUp(*button, shift, p.x(), p.y()); });
}

// The canvas erases its rubber bands itself when the pointer leaves (no
// further move would erase them) and tells its owner when it comes back.
void CanvasWidget::enterEvent(QEnterEvent*)
{
    flushNotifications();
    if (!box_)
        return;
    // A control's hint may have taken the canvas's place meanwhile.
    if (!box_->Hint.isEmpty())
        showStatus(box_->Hint);
    guarded([&] { box_->CMMouseEnter(); });
}

void CanvasWidget::leaveEvent(QEvent*)
{
    flushNotifications();
    if (!box_)
        return;
    guarded([&] { box_->CMMouseLeave(); });
}

void CanvasWidget::wheelEvent(QWheelEvent* event)
{
    flushNotifications();
    if (!box_) {
        event->ignore();
        return;
    }
    // The signed vertical step in eighths of a degree, 120 a notch.
    const int delta = event->angleDelta().y();
    const QPoint p = event->position().toPoint();
    const ShiftState shift = shiftStateOf(event->buttons(), event->modifiers(), false);
    // Where the keyboard focus was before the turn: the canvas's notice of
    // a Shift+turn may move it into the panel, and only the turns after
    // that are the panel's.
    CommandPanel* focusedPanel = PanelHoldingFocus();
    bool handled = true;
    guarded([&] { handled = box_->DoMouseWheel(shift, delta, p); });
    event->accept();
    // Qt gives a turn to the widget under the cursor; a Shift+turn the
    // canvas leaves goes to the panel that has the focus, as its own turn.
    if (!handled && shift.is(ssShift) && focusedPanel) {
        const QPointF global = event->globalPosition();
        QWheelEvent turn(focusedPanel->mapFromGlobal(global), global, event->pixelDelta(),
                         event->angleDelta(), event->buttons(), event->modifiers(),
                         event->phase(), event->inverted());
        QCoreApplication::sendEvent(focusedPanel, &turn);
    }
}

void CanvasWidget::keyPressEvent(QKeyEvent* event)
{
    flushNotifications();
    const int code = viewKeyCode(event->key());
    bool handled = false;
    if (box_ && code != 0)
        guarded([&] { handled = box_->ChildKey(code); });
    if (!handled) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CanvasWidget::keyReleaseEvent(QKeyEvent* event)
{
    flushNotifications();
    QWidget::keyReleaseEvent(event);
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (box_)
        guarded([&] { box_->Resize(width(), height()); });
    invalidateAll();
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    if (!box_) {
        QPainter p(this);
        p.fillRect(event->rect(), palette().window());
        return;
    }
    // Qt may paint before the queued redraw ran (a first exposure, a grab):
    // the buffer must be current for what is copied.
    painting_ = true;
    if (!pending_.isEmpty())
        redrawPending();
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : event->region())
        p.drawImage(r, box_->backBuffer, r);
    painting_ = false;
    box_->FCanvas.ArmOnDrawn();
}

void CanvasWidget::present()
{
    // A drawing made while the paint runs is in what it copies.
    if (!painting_)
        update();
}

void CanvasWidget::queueRedraw()
{
    if (redrawQueued_)
        return;
    redrawQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { redrawPending(); }, Qt::QueuedConnection);
}

void CanvasWidget::redrawPending()
{
    redrawQueued_ = false;
    if (!box_ || pending_.isEmpty())
        return;
    const QRegion dirty = pending_;
    pending_ = QRegion();
    guarded([&] { box_->RepaintArea(dirty, dirty == QRegion(rect())); });
}

void CanvasWidget::invalidate(const QRegion& region)
{
    if (!region.intersects(rect()))
        return;
    pending_ = MarkedWith(pending_, region, rect());
    queueRedraw();
}

void CanvasWidget::invalidateAll()
{
    pending_ = QRegion(rect());
    queueRedraw();
}

void CanvasWidget::showHint(const QString& text, const QPoint& screenPos)
{
    if (!hint_) {
        hint_ = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        QFont f = platform::FontForFace(u"ＭＳ ゴシック");
        f.setPixelSize(18);
        hint_->setFont(f);
        hint_->setAutoFillBackground(true);
        hint_->setMargin(1);
    }
    hint_->setText(text);
    hint_->adjustSize();
    hint_->move(screenPos);
    hint_->show();
}

void CanvasWidget::showHint(const HintBox& box)
{
    showHint(box.text, box.rect.topLeft());
    // The canvas sized the box from its first character; the label keeps
    // that size and colour rather than its own.
    if (box.fontHeight > 0) {
        QFont f = hint_->font();
        f.setPixelSize(box.fontHeight);
        hint_->setFont(f);
    }
    QPalette pal = hint_->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(platform::TColorToRgb(box.color)));
    pal.setColor(QPalette::WindowText, Qt::black);
    hint_->setPalette(pal);
    if (!box.rect.isEmpty())
        hint_->setGeometry(box.rect);
}

void CanvasWidget::hideHint()
{
    if (hint_)
        hint_->hide();
}

void CanvasWidget::showStatus(const QString& text)
{
    // The status text travels as the hints of the other controls do, up to
    // the window that shows them; it has no status tip of its own, so
    // leaving the canvas leaves the text where it is shown. The blanks the
    // canvas puts before it are not part of what it says.
    QStatusTipEvent tip(TrimLeft(text));
    QCoreApplication::sendEvent(this, &tip);
}

void CanvasWidget::cornerNoticeShown()
{
    // What is left of the notice then: a prompt or a redraw in between has
    // taken its part off already.
    QTimer::singleShot(kCornerNoticeMs, this, [this] {
        if (box_ && !box_->FileMessageArea.isEmpty())
            invalidate(box_->FileMessageArea);
    });
}

void CanvasWidget::setCursorShape(int number)
{
    // The program's own cursor pictures are not drawn yet: every command
    // cursor shows as a cross.
    setCursor(number == 0 ? Qt::ArrowCursor : Qt::CrossCursor);
}

QPoint CanvasWidget::cursorScreenPos() const
{
    return QCursor::pos();
}

double CanvasWidget::logicalDpiX() const
{
    return QWidget::logicalDpiX();
}

} // namespace ui
