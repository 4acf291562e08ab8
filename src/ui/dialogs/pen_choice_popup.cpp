/*
 * Lets the user pick a pen and a line type in a borderless pop-up that closes when the mouse
 * leaves it. The opener calls irocopy first, since showing the dialog puts those colours and
 * starting choices on the buttons. Clicks and wheel steps change just the buttons and the
 * zero-based FPcolNo and FPStylNo. The canvas is written once, in Apply, when LeftOutside ends the
 * dialog.
 */
#include "ui/dialogs/pen_choice_popup.h"

#include "canvas/tcadbox.h"
#include "platform/gdi_canvas.h"
#include "ui/controls/pen_button.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QWheelEvent>

#include <algorithm>
#include <span>

namespace ui {

namespace {

constexpr InsideMargins kPenChoiceStaysOpen{10, 5, 10, 10};
constexpr int kColourWidth = 44, kTypeWidth = 64, kPenRowHeight = 20;
// Both button loops index this table, so it needs at least as many entries as the longer of the
// two button arrays.
constexpr QStringView kCircledNumbers[] = {u"①", u"②", u"③", u"④", u"⑤",
                                           u"⑥", u"⑦", u"⑧", u"⑨", u"⑩"};

// Colour buttons pass -1 as the style, line-type buttons their zero-based type. The buttons are
// checkable because the down state marks the choice, and they take no keyboard focus.
TMSpeedButton* PenChoiceButton(QWidget* parent, int pstyle, int width)
{
    auto* b = new TMSpeedButton(parent);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->Fpstyle = pstyle;
    b->setFixedSize(width, kPenRowHeight);
    return b;
}

// Exactly the button at `index` down (none for an index beyond them).
void PutDown(std::span<TMSpeedButton* const> buttons, int index)
{
    // The buttons share no button group, so the others must be raised here. An index such as 255
    // matches none and leaves the whole list up.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(static_cast<int>(i) == index);
}

int DownIndex(std::span<TMSpeedButton* const> buttons)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

} // namespace

TS_Erabu::TS_Erabu(QWidget* owner, TcadBox& canvas, TMSpeedButton* writePen)
    : LeaveClosingDialog(owner, kPenChoiceStaysOpen), canvas_(canvas), writePen_(writePen)
{
    setWindowTitle(QStringLiteral("線色線種選択"));
    MakeBorderless(*this);
    setModal(true);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    const TColor face = platform::RgbToTColor(palette().color(QPalette::Button).rgb());
    for (size_t i = 0; i < ColourButtons.size(); ++i) {
        const int row = static_cast<int>(i);
        grid->addWidget(new QLabel(kCircledNumbers[i].toString(), frame), row, 0);
        TMSpeedButton* b = PenChoiceButton(frame, -1, kColourWidth);
        grid->addWidget(b, row, 1);
        ColourButtons[i] = b;
    }
    // Line type 9, the auxiliary line, stands apart at the bottom.
    for (size_t i = 0; i < TypeButtons.size(); ++i) {
        // Types 1-8 take rows 0-7; the last one (i = 8) goes to row 9, which leaves row 8 for its
        // caption.
        const int row = i + 1 < TypeButtons.size() ? static_cast<int>(i) : static_cast<int>(i) + 1;
        grid->addWidget(new QLabel(kCircledNumbers[i].toString(), frame), row, 2);
        TMSpeedButton* b = PenChoiceButton(frame, static_cast<int>(i), kTypeWidth);
        b->FSencolor = platform::clBlack;
        b->FBackcolor = face;
        grid->addWidget(b, row, 3);
        TypeButtons[i] = b;
    }
    grid->addWidget(new QLabel(QStringLiteral("補助線"), frame), 8, 2, 1, 2);
    for (size_t i = 0; i < ColourButtons.size(); ++i) {
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(ColourButtons[i], &QToolButton::clicked, this,
                [this, i] { ColourClick(static_cast<int>(i)); });
        ColourButtons[i]->installEventFilter(this);
    }
    for (size_t i = 0; i < TypeButtons.size(); ++i) {
        connect(TypeButtons[i], &QToolButton::clicked, this,
                [this, i] { TypeClick(static_cast<int>(i)); });
        TypeButtons[i]->installEventFilter(this);
    }
    auto* v = new QHBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(frame);
    // Fixed before the pop-up shows, so PlaceCentredOn can rely on width() and height().
    setFixedSize(sizeHint());
}

void TS_Erabu::PlaceCentredOn(QPoint cursor)
{
    move(cursor.x() - width() / 2, cursor.y() - height() / 2);
}

void TS_Erabu::irocopy(const TColor* ccol, int count, uint8_t PcolNo, uint8_t PStylNo)
{
    // Entry 0 of the source is skipped. With 257 colours, i runs from 0 to 255 and entry 255
    // receives pen 256; a count of 0 or 1 copies nothing.
    for (int i = 0; i + 1 < count && i < static_cast<int>(Pen_color.size()); ++i)
        Pen_color[static_cast<size_t>(i)] = ccol[i + 1];
    // The opener's "pen - 1" arrives as a byte, so pen 0 comes in as 255. No button has that
    // index, and none goes down.
    FPcolNo = PcolNo;
    FPStylNo = PStylNo;
}

void TS_Erabu::FormActivate()
{
    for (size_t i = 0; i < ColourButtons.size(); ++i) {
        ColourButtons[i]->FSencolor = Pen_color[i];
        ColourButtons[i]->update();
    }
    PutDown(ColourButtons, FPcolNo);
    PutDown(TypeButtons, FPStylNo);
}

void TS_Erabu::ColourClick(int tag)
{
    PutDown(ColourButtons, tag); // a click on the button down keeps it down
    FPcolNo = tag;
}

void TS_Erabu::TypeClick(int tag)
{
    PutDown(TypeButtons, tag);
    FPStylNo = tag;
}

void TS_Erabu::WheelStep(QPoint globalCursor, int delta)
{
    const QRect f = frameGeometry();
    // Dividing by 2.0 keeps the half pixel: with left 100 and width 201 the middle is 200.5, so x
    // = 200 is on the colour side and x = 201 on the type side.
    const bool colours = globalCursor.x() <= f.left() + f.width() / 2.0;
    const std::span<TMSpeedButton* const> list =
        colours ? std::span<TMSpeedButton* const>(ColourButtons)
                : std::span<TMSpeedButton* const>(TypeButtons);
    const int down = DownIndex(list);
    if (down < 0)
        return;
    const int last = static_cast<int>(list.size()) - 1;
    // One event moves one button, however large the delta. The clamp holds the ends: up from 0
    // gives -1 and returns to 0.
    const int now = std::clamp(delta > 0 ? down - 1 : down + 1, 0, last);
    PutDown(list, now);
    (colours ? FPcolNo : FPStylNo) = now;
}

void TS_Erabu::Apply()
{
    // Back to numbers counted from 1. An untouched 255 becomes 256, which the cast turns into 0,
    // so a canvas that started with pen 0 keeps it.
    canvas_.FPencol = static_cast<uint8_t>(FPcolNo + 1);
    canvas_.FPentyp = static_cast<uint8_t>(FPStylNo + 1);
    if (writePen_) {
        // The mask keeps the index within 0-255, inside the 257 entries.
        writePen_->FSencolor = Pen_color[static_cast<size_t>(FPcolNo & 0xFF)];
        writePen_->Fpstyle = FPStylNo;
    }
}

void TS_Erabu::LeftOutside()
{
    // The choice must be on the canvas before done() lets the opener's exec() return.
    Apply();
    done(QDialog::Accepted);
}

void TS_Erabu::showEvent(QShowEvent* e)
{
    // The buttons are set before the base class handles the show.
    FormActivate();
    LeaveClosingDialog::showEvent(e);
}

void TS_Erabu::wheelEvent(QWheelEvent* e)
{
    // Global coordinates, because WheelStep compares the cursor with the window's frame.
    WheelStep(e->globalPosition().toPoint(), e->angleDelta().y());
    e->accept();
}

bool TS_Erabu::eventFilter(QObject* watched, QEvent* e)
{
    // When the mouse goes from a button straight out of the pop-up, the button gets a Leave event
    // of its own, so the buttons are watched as well.
    if (e->type() == QEvent::Leave)
        LeaveReported();
    return LeaveClosingDialog::eventFilter(watched, e);
}

} // namespace ui
