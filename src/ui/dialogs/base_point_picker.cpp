/*
 * Lets the user pick one of nine base points and, when the opener asks for it, one of four angles.
 * The opener sets KitenNo and kaku_hyouzi before the picker is shown; showEvent then calls
 * FormActivate, which brings the buttons into line with them. Mark and ChooseAngle write the
 * choice into the public fields at once, so the result is complete whenever the picker closes. The
 * dialog filters the events of all its buttons, to notice the mouse leaving and to handle presses
 * the buttons would treat differently.
 */
#include "ui/dialogs/base_point_picker.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr InsideMargins kPickerStaysOpen{2, 2, 2, 2};
constexpr int kPointButtonSize = 26;
constexpr int kAngleButtonWidth = 34, kAngleButtonHeight = 20;
constexpr int kMarkerInset = 6, kDotRadius = 3;
// Blank, so nothing of it is seen on a button. The marked button has an empty text instead.
const QString kUnmarkedCaption = QStringLiteral("      ");

} // namespace

BasePointButton::BasePointButton(QWidget* parent, int number) : QToolButton(parent), Number(number)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kPointButtonSize, kPointButtonSize);
}

// The style draws the button with its pressed or raised look first; the box and the dot are then
// painted over it.
void BasePointButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
    // On a button of 26 pixels the box runs from 6 to 19 in both directions. A dot of radius 3 on
    // its edge therefore still lies within the button.
    const QRect box = rect().adjusted(kMarkerInset, kMarkerInset, -kMarkerInset, -kMarkerInset);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    // The number counts down the columns: 5 gives column 5 / 3 = 1 and row 5 % 3 = 2, so the dot
    // sits at the middle of the bottom edge.
    const int cx = Number / 3 == 0 ? box.left() : Number / 3 == 1 ? box.center().x() : box.right();
    const int cy = Number % 3 == 0 ? box.top() : Number % 3 == 1 ? box.center().y() : box.bottom();
    // The marked base point in red, the others in the text colour.
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
    p.drawEllipse(QPoint(cx, cy), kDotRadius, kDotRadius);
}

TFkyubu1::TFkyubu1(QWidget* owner) : LeaveClosingDialog(owner, kPickerStaysOpen)
{
    MakeBorderless(*this);
    setModal(true);

    auto* points = new QFrame(this);
    points->setFrameShape(QFrame::Panel);
    points->setFrameShadow(QFrame::Raised);
    auto* grid = new QGridLayout(points);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(1);
    for (int n = 0; n < static_cast<int>(PointButtons.size()); ++n) {
        auto* b = new BasePointButton(points, n);
        b->setText(kUnmarkedCaption);
        // Row first, then column. This must follow the same numbering as paintEvent, or a button's
        // dot would not match its place in the grid.
        grid->addWidget(b, n % 3, n / 3);
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, n] { Mark(n); });
        PointButtons[static_cast<size_t>(n)] = b;
    }

    auto* angles = new QFrame(this);
    angles->setFrameShape(QFrame::Panel);
    angles->setFrameShadow(QFrame::Raised);
    angleColumn_ = angles;
    auto* column = new QVBoxLayout(angles);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(1);
    // In the order of Angles, since ChooseAngle uses one index for both the button and its value.
    constexpr QStringView captions[] = {u" 90", u"-90", u"180", u"0"};
    for (size_t i = 0; i < AngleButtons.size(); ++i) {
        auto* b = new QToolButton(angles);
        b->setText(captions[i].toString());
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(kAngleButtonWidth, kAngleButtonHeight);
        // No clicked signal is connected for the angle buttons, as eventFilter does their work.
        b->installEventFilter(this);
        column->addWidget(b);
        AngleButtons[i] = b;
    }

    auto* outer = new QFrame(this);
    outer->setFrameShape(QFrame::Box);
    auto* h = new QHBoxLayout(outer);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(2);
    h->addWidget(points);
    h->addWidget(angleColumn_);
    h->setSizeConstraint(QLayout::SetFixedSize);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(outer);
    // Both layouts hold their widget to its size hint, so the picker shrinks when the angle column
    // is hidden.
    v->setSizeConstraint(QLayout::SetFixedSize);
}

// The size is settled first because the offsets are taken from it. At 120 x 90 with the cursor at
// (300, 200) the picker goes to (260, 161).
void TFkyubu1::PlaceAt(QPoint cursor)
{
    adjustSize();
    move(cursor.x() - width() / 3, cursor.y() - height() / 2 + 6);
}

// Only reads KitenNo, so a number that matches no button stays in the field until the user marks
// one.
void TFkyubu1::FormActivate()
{
    for (BasePointButton* b : PointButtons) {
        const bool marked = b->Number == KitenNo;
        b->setText(marked ? QString() : kUnmarkedCaption);
        b->setChecked(marked);
    }
    angleColumn_->setVisible(kaku_hyouzi);
    adjustSize();
}

// The buttons belong to no exclusive group, so each one is set here to keep a single one down.
void TFkyubu1::Mark(int number)
{
    for (BasePointButton* b : PointButtons) {
        const bool marked = b->Number == number;
        b->setText(marked ? QString() : kUnmarkedCaption);
        b->setChecked(marked); // a click on the marked button keeps it down
    }
    KitenNo = number;
}

// The index must be 0 to 3, as it is used for Angles unchecked. Index 1 sets -90 and releases the
// other three buttons.
void TFkyubu1::ChooseAngle(int index)
{
    for (size_t i = 0; i < AngleButtons.size(); ++i)
        AngleButtons[i]->setChecked(static_cast<int>(i) == index);
    keka_kakudo = Angles[static_cast<size_t>(index)];
}

void TFkyubu1::showEvent(QShowEvent* e)
{
    FormActivate();
    LeaveClosingDialog::showEvent(e);
}

bool TFkyubu1::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    // The mouse may only have moved on to the next button, so the leave is reported and does not
    // close the picker here. The button still receives the event.
    if (t == QEvent::Leave) {
        LeaveReported();
        return LeaveClosingDialog::eventFilter(watched, e);
    }
    // Qt sends the second press of a quick pair as a double click. Without it, every other press
    // of fast clicking would be lost.
    const bool press = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
    if (press && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
        if (auto* b = qobject_cast<BasePointButton*>(watched))
            Mark(b->Number); // the right press marks it as a click does
    // An angle button acts as it goes down, with any mouse button, and then
    // stays down: its own toggling is left out.
    for (size_t i = 0; i < AngleButtons.size(); ++i)
        if (watched == AngleButtons[i]
            && (press || t == QEvent::MouseButtonRelease)) {
            if (press)
                ChooseAngle(static_cast<int>(i));
            // The release is swallowed along with the press, so the button never sees a click of
            // its own.
            return true;
        }
    return LeaveClosingDialog::eventFilter(watched, e);
}

} // namespace ui
