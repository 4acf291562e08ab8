/*
 * Edits which pen colours and line types the canvas's SyoukyoTyp flags include, plus one flag for
 * slanted lines. FormCreate copies the flags into checkable buttons, and the selecting methods
 * then change buttons only. Write copies the buttons back, and it runs only from Button3Click, so
 * cancelling leaves the flags as they were. A right release on a pen button comes in through the
 * event filter and selects that button alone within its group.
 */
#include "ui/dialogs/pen_type_filter_dialog.h"

#include "canvas/tcadbox.h"
#include "model/command_params.h"
#include "platform/gdi_canvas.h"
#include "platform/tcolor.h"
#include "ui/controls/pen_button.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace ui {

namespace {

constexpr InsideMargins kPenFilterStaysOpen{0, 0, 5, 5};
constexpr int kPenFilterBelowCursor = 18;
constexpr int kColourButtonWidth = 36, kTypeButtonWidth = 56, kButtonHeight = 22;

// As in the pen pop-up, -1 marks a colour button and a number from 0 a line type.
TMSpeedButton* PenButton(QWidget* parent, int pstyle, int width)
{
    auto* b = new TMSpeedButton(parent);
    b->setCheckable(true); // each toggles alone; all may be up
    b->Fpstyle = pstyle;
    b->setFixedSize(width, kButtonHeight);
    return b;
}

// A template on the size, so that the colour and line-type arrays, which are separate array types
// when their lengths differ, share it.
template <size_t N>
void SetAll(const std::array<TMSpeedButton*, N>& buttons, bool down)
{
    for (TMSpeedButton* b : buttons)
        b->setChecked(down);
}

} // namespace

TSen_Set2::TSen_Set2(QWidget* owner, TcadBox& canvas)
    : LeaveClosingDialog(owner, kPenFilterStaysOpen), canvas_(canvas)
{
    setWindowTitle(QStringLiteral("色種個別選択"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* group = new QGroupBox(this);
    group->setToolTip(QStringLiteral("右ｸﾘｯｸで単独指定"));
    auto* grid = new QGridLayout(group);
    grid->setSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("線色  "), group), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("線種"), group), 2, 0);
    const TColor face = platform::RgbToTColor(palette().color(QPalette::Button).rgb());
    for (size_t i = 0; i < ColourButtons.size(); ++i) {
        TMSpeedButton* b = PenButton(group, -1, kColourButtonWidth);
        grid->addWidget(b, 1, static_cast<int>(i));
        ColourButtons[i] = b;
    }
    for (size_t i = 0; i < TypeButtons.size(); ++i) {
        TMSpeedButton* b = PenButton(group, static_cast<int>(i), kTypeButtonWidth);
        // Line-type buttons keep a fixed black on the dialog's button colour; the colour buttons
        // get their pens' colours in FormCreate.
        b->FSencolor = platform::clBlack;
        b->FBackcolor = face;
        // Line type 9, the auxiliary line, on a row of its own.
        if (i + 1 < TypeButtons.size())
            grid->addWidget(b, 3, static_cast<int>(i), 1, 1);
        else
            grid->addWidget(b, 4, 0, 1, 2);
        TypeButtons[i] = b;
    }
    // Qt buttons report clicked for the left button only, so right releases have to be caught by a
    // filter on each button.
    for (TMSpeedButton* b : ColourButtons)
        b->installEventFilter(this);
    for (TMSpeedButton* b : TypeButtons)
        b->installEventFilter(this);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("ナナメ線のみ選択"));
    SpeedButton1->setCheckable(true);
    Button1 = new QPushButton(QStringLiteral("全て選択"), this);
    Button2 = new QPushButton(QStringLiteral("全て解除"), this);
    Button5 = new QPushButton(QStringLiteral("線色解除･選択"), this);
    Button6 = new QPushButton(QStringLiteral("線種解除･選択"), this);
    Button3 = new QPushButton(QStringLiteral("OK"), this);
    Button4 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    connect(Button1, &QPushButton::clicked, this, [this] { SelectAll(); });
    connect(Button2, &QPushButton::clicked, this, [this] { ReleaseAll(); });
    connect(Button5, &QPushButton::clicked, this, [this] { ToggleColours(); });
    connect(Button6, &QPushButton::clicked, this, [this] { ToggleTypes(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    auto* tools = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(Button5),
                       static_cast<QWidget*>(Button6), static_cast<QWidget*>(Button1),
                       static_cast<QWidget*>(Button2)})
        tools->addWidget(w);
    tools->addStretch();
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(Button3);
    closing->addWidget(Button4);
    auto* v = new QVBoxLayout(this);
    v->addWidget(group);
    v->addLayout(tools);
    v->addLayout(closing);

    // Comes after all buttons are made, because it sets the state of the pen buttons and of
    // SpeedButton1.
    FormCreate();
    setFixedSize(sizeHint());
}

void TSen_Set2::PlaceAt(QPoint cursor) { PlaceAcrossCursor(*this, cursor, kPenFilterBelowCursor); }

void TSen_Set2::FormCreate()
{
    // True means that the next toggle releases. The first press of either toggle button therefore
    // raises its whole group, even when only some of the buttons were down.
    bhan1 = true;
    bhan2 = true;
    const TSyoukyoTyp& f = canvas_.SunPo.SyoukyoTyp;
    for (size_t i = 0; i < ColourButtons.size(); ++i) {
        // Array positions count from 0, pens from 1. Button 0 stands for pen 1 and takes its flag
        // through SakLcol(1) and its colour from Pen_color[1], so Pen_color[0] is not used.
        const int pen = static_cast<int>(i) + 1;
        ColourButtons[i]->setChecked(f.test(static_cast<size_t>(SakLcol(pen))));
        ColourButtons[i]->FSencolor = canvas_.Pen_color[static_cast<size_t>(pen)];
        ColourButtons[i]->update();
    }
    for (size_t i = 0; i < TypeButtons.size(); ++i)
        TypeButtons[i]->setChecked(f.test(static_cast<size_t>(SakLStyle(static_cast<int>(i) + 1))));
    SpeedButton1->setChecked(f.test(SakNanameSen));
    // Stays false until Button3Click, so a caller can tell a confirmed choice from every other way
    // of closing.
    OK = false;
}

// Covers colours and line types; the slanted-line button keeps its state, here and in ReleaseAll.
void TSen_Set2::SelectAll()
{
    SetAll(ColourButtons, true);
    SetAll(TypeButtons, true);
}

void TSen_Set2::ReleaseAll()
{
    SetAll(ColourButtons, false);
    SetAll(TypeButtons, false);
}

void TSen_Set2::ToggleColours()
{
    // Uses the flag before flipping it: starting from true, the first press raises all colours and
    // leaves false, the second puts them all down and leaves true.
    SetAll(ColourButtons, !bhan1);
    bhan1 = !bhan1;
}

// Works like ToggleColours but with a flag of its own, so the two groups alternate independently.
void TSen_Set2::ToggleTypes()
{
    SetAll(TypeButtons, !bhan2);
    bhan2 = !bhan2;
}

void TSen_Set2::OnlyThis(TMSpeedButton* button)
{
    // Returns whether the button belongs to the group, and changes nothing if it does not. That
    // check comes before the loop, which would otherwise raise every button of the wrong group.
    const auto only = [button](std::span<TMSpeedButton* const> group) {
        if (std::find(group.begin(), group.end(), button) == group.end())
            return false;
        for (TMSpeedButton* b : group)
            b->setChecked(b == button);
        return true;
    };
    // Only the button's own group changes: a right click on pen 3 leaves pen 3 down and the other
    // colours up, with the line types as they were.
    if (!only(ColourButtons))
        only(TypeButtons);
}

void TSen_Set2::Write()
{
    // A reference into the canvas, so each set() below takes effect at once. Flags are both set
    // and cleared to match the buttons, while other entries of the set are not touched.
    TSyoukyoTyp& f = canvas_.SunPo.SyoukyoTyp;
    for (size_t i = 0; i < TypeButtons.size(); ++i)
        f.set(static_cast<size_t>(SakLStyle(static_cast<int>(i) + 1)), TypeButtons[i]->isChecked());
    f.set(SakNanameSen, SpeedButton1->isChecked());
    for (size_t i = 0; i < ColourButtons.size(); ++i)
        f.set(static_cast<size_t>(SakLcol(static_cast<int>(i) + 1)), ColourButtons[i]->isChecked());
}

void TSen_Set2::Button3Click()
{
    // The flags are written before done() so that they are in place when exec() returns.
    Write();
    OK = true;
    done(QDialog::Accepted);
}

void TSen_Set2::Button4Click()
{
    // The canvas needs no restoring, as the buttons have changed nothing but themselves.
    OK = false;
    done(QDialog::Rejected);
}

// QDialog sends Esc and the window's close box here, so both count as a cancel.
void TSen_Set2::reject() { Button4Click(); }

bool TSen_Set2::eventFilter(QObject* watched, QEvent* e)
{
    // The helper gives a button only for a right release on a pen button; for other events the
    // result is null and the normal handling goes on.
    if (TMSpeedButton* b = RightReleasedPenButton(watched, e)) {
        OnlyThis(b);
        return false; // the button still ends its press
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui
