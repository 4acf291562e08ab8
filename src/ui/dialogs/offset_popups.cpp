/*
 * Builds two windows that edit an offset pair for the canvas. The modal one starts from keka_x and
 * keka_y, which the caller sets before it is shown, and writes them back only in Button1Click. The
 * tool window has no OK: a change of its pair or direction ends in Ofset_Houkou, which writes the
 * result straight into canvas_.SunPo. In both, the evaluated pair Anser_B and Anser_H counts, not
 * the text in the box, so code that sets the text must also set or evaluate the pair.
 */
#include "ui/dialogs/offset_popups.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/keypad_dialog.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QButtonGroup>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

namespace {

// No margin at the left and top, 5 pixels at the right and bottom: there the mouse counts as gone
// shortly before it crosses the edge.
constexpr InsideMargins kOffsetValueStaysOpen{0, 0, 5, 5};

// A right click on a value box or its edit.
bool IsBoxContextMenu(const QObject* watched, const QEvent* e, const TComboBCalc* box)
{
    // A right click over the text reaches the edit and not the box, so both are compared.
    return e->type() == QEvent::ContextMenu
           && (watched == box || (box->lineEdit() && watched == box->lineEdit()));
}

int16_t ClampedInt16(int v)
{
    // A value out of range sticks at the limit instead of wrapping: 40000 becomes 32767, where a
    // plain cast would give -25536.
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

} // namespace

// ---- TFofset2 ----

TFofset2::TFofset2(QWidget* owner, TcadBox& canvas)
    : LeaveClosingDialog(owner, kOffsetValueStaysOpen), canvas_(canvas)
{
    setWindowTitle(QStringLiteral("オフセット値入力"));
    // The close button ends in reject(), which the class sends to Button2Click, so it cancels.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    ComboBCalc1 = new TComboBCalc(this);
    ComboBCalc1->FWenter = true;
    ComboBCalc1->Fzerokyohi = false;
    ComboBCalc1->setEditText(QStringLiteral("0,0"));
    ComboBCalc1->SetEmptyLeftToOwner(true); // "C" is the way to no offset
    // The box, its edit and the buttons are all watched, because a quick mouse can leave the
    // window straight from a child.
    ComboBCalc1->installEventFilter(this);
    if (QLineEdit* edit = ComboBCalc1->lineEdit())
        edit->installEventFilter(this);
    connect(ComboBCalc1, &CalcComboBase::dblClicked, this, [this] {
        KeypadEntry(DefaultPanelPopups(), *ComboBCalc1, QCursor::pos(), false);
    });

    auto button = [this](const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false); // Enter belongs to the box
        b->installEventFilter(this);
        return b;
    };
    ClearButton = button(QStringLiteral("C"));
    LeftButton = button(QStringLiteral("←"));
    UpButton = button(QStringLiteral("↑"));
    Button1 = button(QStringLiteral("OK"));
    Button2 = button(QStringLiteral("ｷｬﾝｾﾙ"));
    for (QPushButton* b : {ClearButton, LeftButton, UpButton})
        b->setFixedWidth(28);
    connect(ClearButton, &QPushButton::clicked, this, [this] { ClearClick(); });
    connect(LeftButton, &QPushButton::clicked, this, [this] { LeftClick(); });
    connect(UpButton, &QPushButton::clicked, this, [this] { UpClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    auto* row = new QHBoxLayout;
    row->addWidget(ComboBCalc1, 1);
    row->addWidget(ClearButton);
    row->addWidget(LeftButton);
    row->addWidget(UpButton);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(Button1);
    closing->addWidget(Button2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(row);
    v->addLayout(closing);
    // Taken after the layouts are filled, since the hint is computed from them.
    setFixedSize(sizeHint());
}

// move() places the window frame, so the title bar counts in the 20 pixels. A cursor at (500, 300)
// gives the corner (330, 280).
void TFofset2::PlaceAtCursor(QPoint cursor) { move(cursor.x() - 170, cursor.y() - 20); }

void TFofset2::PlaceBesidePanel(const QWidget& panel)
{
    // The panel may be a child widget, so its corner is turned into screen coordinates first. A
    // panel at (200, 100) and 300 wide gives (330, 174).
    const QPoint at = panel.mapToGlobal(QPoint(0, 0));
    move(at.x() + panel.width() / 2 - 20, at.y() + 74);
}

// The pair is stored after Atai_Set, so it keeps the exact numbers: %g shows six digits, and
// 1234.567 reads 1234.57 while Anser_B stays 1234.567.
void TFofset2::ShowPair(double x, double y)
{
    ComboBCalc1->setEditText(Format("%g,%g", x, y));
    ComboBCalc1->Atai_Set();
    ComboBCalc1->Anser_B = x;
    ComboBCalc1->Anser_H = y;
    if (QLineEdit* edit = ComboBCalc1->lineEdit())
        edit->selectAll();
}

// Runs from showEvent, so keka_x and keka_y must be set before exec(). The evaluation makes an OK
// without any typing return the pair handed in.
void TFofset2::FormShow()
{
    ComboBCalc1->setEditText(Format("%g,%g", keka_x, keka_y));
    ComboBCalc1->Atai_Set();
    // The box is entered, which evaluates what it shows.
    ComboBCalc1->Click();
    ComboBCalc1->setFocus(Qt::OtherFocusReason);
}

// Text and pair are set together, since Button1Click hands back Anser_B and Anser_H.
void TFofset2::ClearClick()
{
    ComboBCalc1->setEditText(QStringLiteral("0,0"));
    ComboBCalc1->Anser_B = 0;
    ComboBCalc1->Anser_H = 0;
}

namespace {

// The dimension value gap (paper mm) at the scale of the write group.
double GapAtWriteScale(const TcadBox& b)
{
    const double gap = model::SunpoSingle(model::sunpo_offset::Ataiaki);
    // The mask keeps the index within 0 to 15. A gap of 2 at a scale of 50 gives 100, which "←"
    // shows as -100,0.
    return gap * b.FGrupe_Scale[b.FWriteGrupe_No & 15];
}

} // namespace

void TFofset2::LeftClick() { ShowPair(-GapAtWriteScale(canvas_), 0); }

void TFofset2::UpClick() { ShowPair(0, GapAtWriteScale(canvas_)); }

void TFofset2::SwapClick() { SwapPairBox(*ComboBCalc1, {}); }

// When TakeTypedValues refuses, the dialog stays open and keka_x, keka_y keep their values.
// LeftOutside comes here too, so a refused value also holds the window open when the mouse leaves.
void TFofset2::Button1Click()
{
    if (!TakeTypedValues(*this))
        return;
    keka_x = ComboBCalc1->Anser_B;
    keka_y = ComboBCalc1->Anser_H;
    done(QDialog::Accepted);
}

// Calls done() and not reject(): the class's reject() calls this method, and the two would call
// each other without end.
void TFofset2::Button2Click() { done(QDialog::Rejected); }

void TFofset2::showEvent(QShowEvent* e)
{
    LeaveClosingDialog::showEvent(e);
    FormShow();
}

bool TFofset2::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true keeps the edit's own context menu from opening over the exchange.
    if (IsBoxContextMenu(watched, e, ComboBCalc1)) {
        SwapClick();
        return true;
    }
    // Passing from a button to the box also sends a Leave, so nothing is closed here; the base is
    // told and the event goes on.
    if (e->type() == QEvent::Leave)
        LeaveReported();
    return LeaveClosingDialog::eventFilter(watched, e);
}

// ---- TFOfset1 ----

QPointF OffsetOfDirection(double B, double H, OffsetDirection d)
{
    // The direction sets the signs and drops the unused axis; up is positive. The pair (100, 50)
    // gives (-100, 50) for UpLeft and (0, -50) for Down. A negative entry turns the direction
    // round: -100 with Left moves by +100.
    switch (d) {
    case OffsetDirection::Value: return {B, H};
    case OffsetDirection::Right: return {B, 0};
    case OffsetDirection::Left: return {-B, 0};
    case OffsetDirection::Up: return {0, H};
    case OffsetDirection::Down: return {0, -H};
    case OffsetDirection::UpLeft: return {-B, H};
    case OffsetDirection::DownLeft: return {-B, -H};
    case OffsetDirection::DownRight: return {B, -H};
    case OffsetDirection::UpRight: return {B, H};
    }
    return {B, H};
}

namespace {

// The views point at string literals, which last as long as the program. row and col are cells of
// a 3 by 3 grid.
struct DirectionFace {
    QStringView caption;
    QStringView hint;
    int row, col;
};
// By OffsetDirection: the nine buttons round the value button.
constexpr DirectionFace kDirectionFaces[OffsetDirectionCount] = {
    {u"値", u"ｵﾌｾｯﾄ数値", 1, 1},   {u"→", u"右ずれ", 1, 2},   {u"←", u"左ずれ", 1, 0},
    {u"↑", u"上ずれ", 0, 1},      {u"↓", u"下ずれ", 2, 1},   {u"↖", u"左上ずれ", 0, 0},
    {u"↙", u"左下ずれ", 2, 0},    {u"↘", u"右下ずれ", 2, 2}, {u"↗", u"右上ずれ", 0, 2},
};
constexpr int kDirectionSize = 24;
constexpr int kKeypadBesideBox = 20, kKeypadAboveCursor = 26;

// A button group is exclusive by default, so pressing one button releases the others of its group.
// Without focus of their own, the buttons leave the keyboard to the box.
QToolButton* OffsetGroupButton(QWidget* parent, QButtonGroup* group, QStringView caption,
                         QStringView hint)
{
    auto* b = new QToolButton(parent);
    b->setText(caption.toString());
    b->setToolTip(hint.toString());
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    group->addButton(b);
    return b;
}

} // namespace

// The destructor still writes ofvLeft and ofvTop and reads the main window, so all three must
// outlive this window.
TFOfset1::TFOfset1(QWidget* mainWindow, TcadBox& canvas, int16_t& ofvLeft, int16_t& ofvTop)
    : QWidget(mainWindow), main_(mainWindow), canvas_(canvas), ofvLeft_(ofvLeft), ofvTop_(ofvTop)
{
    setWindowTitle(QStringLiteral("オフセット入力"));
    // It stays until the main window closes it: no close box of its own.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint);
    // Closing deletes the window, so it has to be created with new, and a pointer kept to it is
    // dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    ComboofsetCalc1 = new TComboBCalc(this);
    ComboofsetCalc1->addItems({QStringLiteral("0,0"), QStringLiteral("1000,1000")});
    // Filling an empty list selects its first entry; -1 takes that back, so no entry counts as
    // chosen.
    ComboofsetCalc1->setCurrentIndex(-1);
    ComboofsetCalc1->setEditText(QStringLiteral("0,0"));
    ComboofsetCalc1->FWenter = true;
    ComboofsetCalc1->Fzerokyohi = false;
    ComboofsetCalc1->setAttribute(Qt::WA_InputMethodEnabled, false);
    ComboofsetCalc1->installEventFilter(this);
    if (QLineEdit* edit = ComboofsetCalc1->lineEdit()) {
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        edit->installEventFilter(this);
    }
    // A pick from the list, a released key and Enter all recompute, so the canvas has the new
    // offset before the next point pick.
    connect(ComboofsetCalc1, &CalcComboBase::clicked, this, [this] { Ofset_Houkou(); });
    connect(ComboofsetCalc1, &CalcComboBase::keyUp, this,
            [this](int&, Qt::KeyboardModifiers) { Ofset_Houkou(); });
    connect(ComboofsetCalc1, &CalcComboBase::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (IsEnterKey(key))
            Ofset_Houkou(); // the box has read the pair by now
    });
    connect(ComboofsetCalc1, &CalcComboBase::mouseEntered, this,
            [this] { ComboofsetCalc1->setFocus(Qt::OtherFocusReason); });
    connect(ComboofsetCalc1, &CalcComboBase::dblClicked, this, [this] { KeypadClick(); });

    auto* modes = new QButtonGroup(this);
    RenButton = OffsetGroupButton(this, modes, u"常駐", u"常にｵﾌｾｯﾄ数値で作図");
    CtrlButton = OffsetGroupButton(this, modes, u"Ctrl", u"Ctrl+ﾏｳｽｸﾘｯｸのみｵﾌｾｯﾄ数値で作図");
    (canvas_.FOfsetRen ? RenButton : CtrlButton)->setChecked(true);
    // setChecked does not emit clicked, so pressing the starting button above does not run
    // ModeClick.
    connect(RenButton, &QToolButton::clicked, this, [this] { ModeClick(true); });
    connect(CtrlButton, &QToolButton::clicked, this, [this] { ModeClick(false); });

    // A second group, so that choosing a direction does not release the mode button.
    auto* directions = new QButtonGroup(this);
    auto* pad = new QGridLayout;
    pad->setSpacing(0);
    for (int i = 0; i < OffsetDirectionCount; ++i) {
        // i is the OffsetDirection value as well as the index here and in DirectionButtons; a
        // changed enumerator order needs the same change in kDirectionFaces.
        const DirectionFace& f = kDirectionFaces[i];
        QToolButton* b = OffsetGroupButton(this, directions, f.caption, f.hint);
        b->setFixedSize(kDirectionSize, kDirectionSize);
        pad->addWidget(b, f.row, f.col);
        DirectionButtons[static_cast<size_t>(i)] = b;
        connect(b, &QToolButton::clicked, this,
                [this, i] { DirectionClick(static_cast<OffsetDirection>(i)); });
    }
    DirectionButtons[0]->setChecked(true);

    auto* pairRow = new QHBoxLayout;
    pairRow->addWidget(new QLabel(QStringLiteral("X､Y"), this));
    pairRow->addWidget(ComboofsetCalc1, 1);
    pairRow->addWidget(new QLabel(QStringLiteral("mm"), this));
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(RenButton);
    modeRow->addWidget(CtrlButton);
    modeRow->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addLayout(pairRow);
    left->addLayout(modeRow);
    left->addStretch(1);
    auto* h = new QHBoxLayout(this);
    h->addLayout(left, 1);
    h->addLayout(pad);
    resize(sizeHint());
}

TFOfset1::~TFOfset1()
{
    // With the main window at (100, 50) and this one at (900, 80), 800 and 30 are stored.
    if (main_) {
        ofvLeft_ = ClampedInt16(x() - main_->x());
        ofvTop_ = ClampedInt16(y() - main_->y());
    }
}

OffsetDirection TFOfset1::Pressed() const
{
    for (int i = 0; i < OffsetDirectionCount; ++i)
        if (DirectionButtons[static_cast<size_t>(i)]->isChecked())
            return static_cast<OffsetDirection>(i);
    return OffsetDirection::Value;
}

void TFOfset1::Ofset_Houkou()
{
    // Reads the evaluated pair, so text not yet evaluated has no effect. (1000, 500) with
    // DownRight gives (1000, -500).
    const QPointF o =
        OffsetOfDirection(ComboofsetCalc1->Anser_B, ComboofsetCalc1->Anser_H, Pressed());
    ofs_x = o.x();
    ofs_y = o.y();
    canvas_.SunPo.ofs_x = ofs_x;
    canvas_.SunPo.ofs_y = ofs_y;
}

void TFOfset1::ModeClick(bool everyPick)
{
    (everyPick ? RenButton : CtrlButton)->setChecked(true);
    canvas_.FOfsetRen = everyPick;
}

void TFOfset1::DirectionClick(OffsetDirection d)
{
    // The button goes down first, because Ofset_Houkou finds the direction through Pressed(). A
    // click has already done this; a call from code has not.
    DirectionButtons[static_cast<size_t>(d)]->setChecked(true);
    Ofset_Houkou();
}

void TFOfset1::SwapClick()
{
    // Only the pair is exchanged and the direction stays: 100,50 with Right changes the offset
    // from (100, 0) to (50, 0).
    SwapPairBox(*ComboofsetCalc1, {});
    Ofset_Houkou();
    if (QLineEdit* edit = ComboofsetCalc1->lineEdit())
        edit->selectAll();
}

void TFOfset1::KeypadClick()
{
    // The keypad stands beside the box, a little above the cursor.
    TFcalc1 k(this);
    k.move(frameGeometry().left() + ComboofsetCalc1->width() + kKeypadBesideBox,
           QCursor::pos().y() - kKeypadAboveCursor);
    // A cancelled keypad leaves the text alone, but the box is read again in both cases.
    k.exec();
    if (k.ok_cancel)
        ComboofsetCalc1->setEditText(k.Edit1->text());
    // The box reads its text as on Enter, unscaled.
    const bool was = ComboofsetCalc1->FWenter;
    // Switched off for this one reading only; the old value is put back because the constructor
    // turned it on for typed entries.
    ComboofsetCalc1->FWenter = false;
    int key = Qt::Key_Return;
    ComboofsetCalc1->KeyDown(key, Qt::NoModifier);
    ComboofsetCalc1->FWenter = was;
}

// Takes the turns over the window itself; eventFilter stops those over the box and its edit.
void TFOfset1::wheelEvent(QWheelEvent* e) { e->accept(); }

bool TFOfset1::eventFilter(QObject* watched, QEvent* e)
{
    if (IsBoxContextMenu(watched, e, ComboofsetCalc1)) {
        SwapClick();
        return true;
    }
    // Wheel turns over the window change nothing, the box's list included.
    if (e->type() == QEvent::Wheel)
        return true;
    return QWidget::eventFilter(watched, e);
}

} // namespace ui
