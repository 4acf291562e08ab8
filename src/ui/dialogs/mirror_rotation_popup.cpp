/*
 * Offers eight flat buttons, four mirror factor pairs and four angles, in a borderless modal
 * popup. The event filter on the buttons catches the mouse press and hands the button's index to
 * Press, which copies that row of the table into the keka_ fields. It also reports the pointer
 * leaving a button to the base class, which receives every filtered event afterwards as well.
 */
#include "ui/dialogs/mirror_rotation_popup.h"

#include <QEvent>
#include <QGridLayout>
#include <QToolButton>

namespace ui {

namespace {

constexpr InsideMargins kMirrorStaysOpen{5, 5, 5, 5};
constexpr int kMirrorButtonHeight = 22;

struct MirrorButtonFace {
    QStringView caption;
    double x, y, angle;
};
// The order ties three things together: an entry's index is its button's index and also sets its
// place in the grid. Factor rows carry None as angle, and angle rows carry None as both factors.
constexpr MirrorButtonFace kChoices[8] = {
    {u"-1,1", -1, 1, TFhanten1::None},  {u"1,1", 1, 1, TFhanten1::None},
    {u"-1,-1", -1, -1, TFhanten1::None}, {u"1,-1", 1, -1, TFhanten1::None},
    {u"90", TFhanten1::None, TFhanten1::None, 90},
    {u"-90", TFhanten1::None, TFhanten1::None, -90},
    {u"180", TFhanten1::None, TFhanten1::None, 180},
    {u"0", TFhanten1::None, TFhanten1::None, 0},
};

} // namespace

TFhanten1::TFhanten1(QWidget* owner) : LeaveClosingDialog(owner, kMirrorStaysOpen)
{
    MakeBorderless(*this);
    setModal(true);
    setAutoFillBackground(true);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, QColor(255, 251, 240));
    setPalette(cream);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(1);
    for (size_t i = 0; i < Buttons.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setText(kChoices[i].caption.toString());
        b->setAutoRaise(true); // flat
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedHeight(kMirrorButtonHeight);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Without the filter neither presses nor leaves on the buttons would reach this class.
        b->installEventFilter(this);
        // The factor pairs on the left, the angles on the right.
        grid->addWidget(b, static_cast<int>(i % 4), static_cast<int>(i / 4));
        Buttons[i] = b;
    }
    // The height comes from the filled grid, so this has to follow the loop.
    setFixedSize(PopupWidth, sizeHint().height());
}

void TFhanten1::PlaceAt(QPoint cursor)
{
    // Puts the cursor over the popup's left part: for a size of 100 by 100 it sits 11 pixels in
    // and 40 down.
    move(cursor.x() - width() / 4 + 14, cursor.y() - height() / 2 + 10);
}

void TFhanten1::Press(int i)
{
    const MirrorButtonFace& c = kChoices[static_cast<size_t>(i)];
    // All three fields are overwritten, so a factor choice leaves no angle from an earlier press.
    keka_x = c.x;
    keka_y = c.y;
    keka_kakudo = c.angle;
}

bool TFhanten1::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Leave)
        LeaveReported();
    else if (e->type() == QEvent::MouseButtonPress)
        for (size_t i = 0; i < Buttons.size(); ++i)
            if (watched == Buttons[i])
                Press(static_cast<int>(i));
    return LeaveClosingDialog::eventFilter(watched, e);
}

} // namespace ui
