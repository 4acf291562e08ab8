/*
 * Stacks the pen button over a two-column grid of command buttons and changes the window's height
 * as the mouse enters and leaves. The write pen and line type live in the canvas; the pen button's
 * two handlers work on them there and then bring this button and the main window's into line. Left
 * clicks arrive through the clicked signal, right clicks through the event filter.
 */
#include "ui/dialogs/quick_command_window.h"

#include "canvas/tcadbox.h"
#include "ui/controls/pen_button.h"
#include "ui/dialogs/pen_choice_popup.h"
#include "ui/dialogs/popup_dialog.h"

#include <QAction>
#include <QCursor>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace ui {

namespace {

// The negative top margin reaches outward: with the window's top at y = 100, a cursor at y = 90
// still counts as inside.
constexpr InsideMargins kQuickStaysFull{15, -15, 15, 15};
constexpr int kFrameWidth = 2;
constexpr int kCommandWidth = 44, kCommandHeight = 22;
// The pen choice opens this far left of the window when the window stands
// in the right half of the canvas.
constexpr int kPenChoiceLeftShift = 90;
constexpr int kPenChoiceAboveCursor = 30;

} // namespace

Tmquick2::Tmquick2(QWidget* mainWindow, TcadBox& canvas, TMSpeedButton* mainPen,
                   std::span<QAction* const> actions)
    : QWidget(mainWindow), canvas_(canvas), mainPen_(mainPen)
{
    MakeBorderless(*this);
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::CrossCursor);

    auto* v = new QVBoxLayout(this);
    // By default the layout would hold the window at its minimum size, and the resize to
    // ShrunkHeight would not take effect.
    v->setSizeConstraint(QLayout::SetNoConstraint);
    v->setContentsMargins(kFrameWidth + 2, kFrameWidth + 2, kFrameWidth + 2, kFrameWidth + 2);
    v->setSpacing(4);
    MSpeedButton2 = new TMSpeedButton(this);
    MSpeedButton2->FBackcolor = platform::clBlack;
    MSpeedButton2->FSencolor = platform::clWhite;
    MSpeedButton2->FSenwidth = 3;
    MSpeedButton2->Fpstyle = 0;
    MSpeedButton2->setFixedSize(2 * kCommandWidth, kCommandHeight);
    MSpeedButton2->setFocusPolicy(Qt::NoFocus);
    MSpeedButton2->installEventFilter(this);
    connect(MSpeedButton2, &QToolButton::clicked, this, [this] { MSpeedButton2Click(); });
    v->addWidget(MSpeedButton2);

    auto* bar = new QWidget(this);
    auto* grid = new QGridLayout(bar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (size_t i = 0; i < ToolButtons.size(); ++i) {
        auto* b = new QToolButton(bar);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(kCommandWidth, kCommandHeight);
        // A command that is in use is drawn on white in blue.
        b->setStyleSheet(QStringLiteral("QToolButton:checked { background-color: white; "
                                        "color: blue; }"));
        // A place without an action keeps a disabled button, so the commands after it stay in
        // their cells.
        if (i < actions.size() && actions[i])
            b->setDefaultAction(actions[i]);
        else
            b->setEnabled(false);
        grid->addWidget(b, static_cast<int>(i) / 2, static_cast<int>(i) % 2);
        ToolButtons[i] = b;
    }
    v->addWidget(bar);
    v->addStretch(1);

    ShowPen();
    resize(sizeHint());
    // Taken before the window shrinks, as MouseEntered grows back to it: 4 + 22 + 4 + 9 * 22 + 4 =
    // 232.
    _height = height();
    SetHeight(ShrunkHeight);
}

void Tmquick2::SetHeight(int h) { resize(width(), h); }

void Tmquick2::ShowPen()
{
    // The modulo keeps the index inside Pen_color. The line type counts from 1 but the button's
    // style from 0, so type 1 gives style 0.
    MSpeedButton2->FSencolor = canvas_.Pen_color[canvas_.FPencol % canvas_.Pen_color.size()];
    MSpeedButton2->Fpstyle = canvas_.FPentyp - 1;
    MSpeedButton2->update();
}

void Tmquick2::MouseEntered() { SetHeight(_height); }

void Tmquick2::MouseLeft(QPoint globalCursor)
{
    if (!CursorInside(frameGeometry(), globalCursor, kQuickStaysFull))
        SetHeight(ShrunkHeight);
}

void Tmquick2::MSpeedButton2Click()
{
    SetHeight(ShrunkHeight);
    TS_Erabu d(this, canvas_, mainPen_);
    // With a canvas 1000 wide, a window at x = 300 opens the choice at 300, one at x = 600 at 510.
    const int left = x() < canvas_.Width / 2 ? x() : x() - kPenChoiceLeftShift;
    d.move(left, QCursor::pos().y() - kPenChoiceAboveCursor);
    d.irocopy(canvas_.Pen_color, static_cast<uint8_t>(canvas_.FPencol - 1),
              static_cast<uint8_t>(canvas_.FPentyp - 1));
    // Blocks until the choice has closed; only then is the canvas's pen read again for both
    // buttons.
    d.exec();
    ShowPen();
    if (mainPen_) {
        mainPen_->FSencolor = MSpeedButton2->FSencolor;
        mainPen_->Fpstyle = MSpeedButton2->Fpstyle;
        mainPen_->update();
    }
}

void Tmquick2::MSpeedButton2RightUp()
{
    // A type other than 1 goes back to 1, so type 5 becomes 1 as well.
    canvas_.FPentyp = canvas_.FPentyp == 1 ? 2 : 1;
    MSpeedButton2->Fpstyle = canvas_.FPentyp - 1;
    // The main window's write-pen button shows the same line type, so the
    // two never disagree about what is drawn next.
    if (mainPen_) {
        mainPen_->Fpstyle = MSpeedButton2->Fpstyle;
        mainPen_->update();
    }
}

void Tmquick2::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    MouseEntered();
}

void Tmquick2::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    // A leave event carries no position, so the cursor is asked for its own.
    MouseLeft(QCursor::pos());
}

void Tmquick2::mousePressEvent(QMouseEvent* e)
{
    // Any free spot of the surface drags the window, as its caption would.
    if (e->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(e);
}

void Tmquick2::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen frame(palette().color(QPalette::Active, QPalette::Highlight), kFrameWidth);
    frame.setJoinStyle(Qt::MiterJoin);
    p.setPen(frame);
    // A pen is centred on the line it draws; moved in by half its width, 1 pixel, the whole frame
    // falls inside the window.
    p.drawRect(QRectF(rect()).adjusted(kFrameWidth / 2.0, kFrameWidth / 2.0, -kFrameWidth / 2.0,
                                       -kFrameWidth / 2.0));
}

bool Tmquick2::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == MSpeedButton2 && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
        MSpeedButton2RightUp(); // the button repaints itself as its press ends
    // The release is passed on, so the button still ends its press.
    return QWidget::eventFilter(watched, e);
}

} // namespace ui
