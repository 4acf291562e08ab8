#pragma once
// The window that shows a drawing canvas. It owns nothing of the canvas: it
// forwards mouse, key and size events to a TcadBox and copies the canvas's
// back buffer to the screen.
//
// Painting follows the rules of the platform the drawing code was written
// for: everything is drawn into the back buffer as it happens (rubber bands
// in XOR included), and a paint only copies it. Whatever draws into the
// buffer, inside an event of this widget or not, makes the widget copy it to
// the screen once the event at hand is done. Areas the canvas invalidated
// are collected and, once the events already posted have been handed over,
// filled with the background and redrawn clipped to them, so an XOR rubber
// band outside them survives; then the screen is updated. A paint caused only
// by exposure copies the buffer as it is.

#include "canvas/canvas_host.h"
#include "canvas/shift_state.h"

#include <QRegion>
#include <QWidget>

#include <memory>

class QLabel;
class TcadBox;

namespace platform {
class InputProbe;
class NotificationBus;
} // namespace platform

namespace ui {

class CanvasWidget : public QWidget, public CanvasHost {
public:
    explicit CanvasWidget(QWidget* parent = nullptr);
    ~CanvasWidget() override;

    // The canvas shown (not owned; null: none). Destroy the canvas before the
    // widget, or detach it first: setCanvas(nullptr) also clears its host.
    void setCanvas(TcadBox* box);
    TcadBox* canvas() const { return box_; }

    // The probe that long drawings poll (not owned; the program's own).
    void setInputProbe(platform::InputProbe* probe) { probe_ = probe; }

    // The exact shift state of an event: modifiers and the buttons held
    // (after a press, with the pressed one; after a release, without the
    // released one), ssDouble for the second press of a double click.
    static ShiftState shiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                   bool doubleClick);

    // The view key codes (33-40) of Page Up/Down, End, Home and the
    // arrows; 0 for any other key.
    static int viewKeyCode(int qtKey);

    // The area invalidated since the last paint.
    const QRegion& pendingRegion() const { return pending_; }

    // CanvasHost
    void invalidate(const QRegion& region) override;
    void invalidateAll() override;
    void present() override;
    void showHint(const QString& text, const QPoint& screenPos) override;
    void showHint(const HintBox& box) override;
    void hideHint() override;
    void showStatus(const QString& text) override;
    void cornerNoticeShown() override;
    void setCursorShape(int number) override;
    QPoint cursorScreenPos() const override;
    platform::InputProbe* inputProbe() override { return probe_; }
    double logicalDpiX() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void flushNotifications();
    // The erase and redraw of the invalidated areas, run from the event loop
    // after the events posted before it.
    void queueRedraw();
    void redrawPending();
    void press(QMouseEvent* event, bool doubleClick);
    // Runs a call into the canvas; an error it raises is shown, never let
    // out of the event handler.
    template <class F>
    void guarded(F&& f);

    TcadBox* box_ = nullptr;
    platform::InputProbe* probe_ = nullptr;
    QRegion pending_;
    bool redrawQueued_ = false;
    bool painting_ = false;
    std::unique_ptr<QLabel> hint_;
};

} // namespace ui
