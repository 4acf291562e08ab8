/*
 * Edits the continuous copy settings kept in the canvas's SunPo and in KomandoSettei.Copy_Pitch.
 * The constructor builds the controls and ends by loading the stored values through FormCreate.
 * From then on writes happen at two moments: the mode, and a valid count together with it, go into
 * SunPo as soon as the user changes them, while the rule, the spacing and the turning wait for
 * Button1Click. Cancelling therefore does not take back a changed mode or count.
 */
#include "ui/dialogs/continuous_copy_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr InsideMargins kCopyStaysOpen{15, 15, 15, 15};
constexpr QStringView kRuleCaptions[] = {u"間隔以下", u"間隔以上", u"開始割", u"中央割"};
constexpr uint16_t kCountWhenNone = 3;

// The group makes its buttons exclusive, and the missing focus policy lets a click leave the
// keyboard focus in the box being edited.
QToolButton* ModeButton(QWidget* parent, QButtonGroup* group, QStringView caption)
{
    auto* b = new QToolButton(parent);
    b->setText(caption.toString());
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    group->addButton(b);
    return b;
}

QString CountMessage(const QString& text)
{
    return QStringLiteral("分割数: '%1' は 1 から %2 までの整数ではありません。")
        .arg(text)
        .arg(kMaxDivisions);
}

} // namespace

TFset1::TFset1(QWidget* owner, TcadBox& canvas)
    : LeaveClosingDialog(owner, kCopyStaysOpen), canvas_(canvas)
{
    setWindowTitle(QStringLiteral(
        "連続複写設定(開始点：右３時ドラッグ　終了点：左クリックで図形連続配置)"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    SpacingBox = new TComboCalc(this);
    SpacingBox->FMainasu = false; // negatives are refused
    // Read as shown on OK: an emptied box is refused there, not made 0 or 1.
    SpacingBox->SetEmptyLeftToOwner(true);
    CountBox = new TComboCalc(this);
    QStringList counts;
    // These are only suggestions: the box is editable, and ReadCount decides which counts pass.
    for (int n = 2; n <= 15; ++n)
        counts.push_back(QString::number(n));
    CountBox->addItems(counts);
    CountBox->setMaxVisibleItems(15);

    auto* rules = new QButtonGroup(this);
    // The index i is also the number stored in Bunika_izyo, so the order of kRuleCaptions must not
    // change without the stored meaning changing too.
    for (size_t i = 0; i < RuleButtons.size(); ++i) {
        RuleButtons[i] = ModeButton(this, rules, kRuleCaptions[i]);
        connect(RuleButtons[i], &QToolButton::clicked, this,
                [this, i] { RuleClick(static_cast<int>(i)); });
    }
    // A group of its own, so that checking a mode does not release the checked rule.
    auto* modes = new QButtonGroup(this);
    SpacingMode = ModeButton(this, modes, u"間隔指定");
    CountMode = ModeButton(this, modes, u"分割数指定");
    connect(SpacingMode, &QToolButton::clicked, this, [this] { SpacingModeClick(); });
    connect(CountMode, &QToolButton::clicked, this, [this] { CountModeClick(); });
    CheckBox1 = new QCheckBox(QStringLiteral("2点間角度で回転させる"), this);

    connect(SpacingBox, &CalcComboBase::clicked, this, [this] { SpacingTaken(); });
    connect(SpacingBox, &CalcComboBase::keyUp, this,
            [this](int&, Qt::KeyboardModifiers) { SpacingTaken(); });
    // Every change the user makes to the text, whether the box can read it
    // yet or not.
    connect(SpacingBox->lineEdit(), &QLineEdit::textEdited, this, [this] { SpacingChanged(); });
    connect(SpacingBox, &CalcComboBase::dblClicked, this, [this] {
        KeypadEntry(DefaultPanelPopups(), *SpacingBox, QCursor::pos(), false);
    });
    connect(CountBox, &CalcComboBase::changed, this, [this] { CountChanged(); });
    connect(CountBox, &CalcComboBase::selected, this, [this] { CountChanged(); });

    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("間隔"), this), 0, 0);
    grid->addWidget(SpacingBox, 0, 1);
    auto* ruleRow = new QHBoxLayout;
    for (QToolButton* b : RuleButtons)
        ruleRow->addWidget(b);
    grid->addLayout(ruleRow, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("分割数"), this), 1, 0);
    grid->addWidget(CountBox, 1, 1);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(SpacingMode);
    modeRow->addWidget(CountMode);
    modeRow->addStretch(1);
    grid->addLayout(modeRow, 1, 2);
    closing.row->insertWidget(0, CheckBox1);
    auto* v = new QVBoxLayout(this);
    // Every control lies further inside than the leave margin.
    v->setContentsMargins(18, 18, 18, 18);
    v->addLayout(grid);
    v->addLayout(closing.row);

    // This has to come after the last control is made, because findChildren sees only widgets that
    // already exist.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    FormCreate();
    setFixedSize(sizeHint());
}

void TFset1::PlaceAtCursor(QPoint cursor) { move(cursor.x() - 170, cursor.y() - 20); }

void TFset1::PlaceBesidePanel(const QWidget& panel)
{
    const QPoint at = panel.mapToGlobal(QPoint(0, 0));
    move(at.x() + panel.width() / 4, at.y() + 80);
}

void TFset1::FormCreate()
{
    RkoteiSun& s = canvas_.SunPo;
    _anser = KomandoSettei.Copy_Pitch;
    // The text is remembered beside the number so that ReadSpacing can tell an untouched box and
    // return _anser itself, not a value read back from possibly rounded text.
    shownSpacing_ = FloatToStr(_anser);
    // Text set by code raises no textEdited, so loading does not run SpacingChanged and Bun_typ
    // stays as stored.
    SpacingBox->setEditText(shownSpacing_);
    SpacingBox->Anser = _anser;
    // A stored rule of 4 or more checks no button, and Button1Click then leaves it as it is.
    if (s.Bunika_izyo < RuleButtons.size())
        RuleButtons[s.Bunika_izyo]->setChecked(true);
    if (s.Bunkazu == 0)
        s.Bunkazu = kCountWhenNone;
    // The index goes first: setting it to -1 empties the edit text, which would wipe out a count
    // written before it.
    CountBox->setCurrentIndex(-1);
    CountBox->setEditText(QString::number(s.Bunkazu));
    CountBox->Anser = s.Bunkazu;
    ShowMode();
    CheckBox1->setChecked(s.SenKaku_Han);
}

// Mode 1 goes by count, any other value by spacing. setChecked does not raise clicked, so the mode
// handlers are not run again from here.
void TFset1::ShowMode() { (canvas_.SunPo.Bun_typ == 1 ? CountMode : SpacingMode)->setChecked(true); }

void TFset1::SpacingTaken() { _anser = SpacingBox->Anser; }

void TFset1::SpacingChanged()
{
    canvas_.SunPo.Bun_typ = 0;
    ShowMode();
}

// On failure `count` is left unwritten and the focus goes back to the box. A text of 0 parses as a
// number but is refused for being below 1.
bool TFset1::ReadCount(int& count)
{
    const QString text = CountBox->Text();
    int32_t v = 0;
    if (!TryStrToInt(text, v) || v < 1 || v > kMaxDivisions) {
        platform::MessageDlg(CountMessage(text), platform::MsgKind::Error, platform::MbOK);
        FocusBoxForCorrection(*CountBox);
        return false;
    }
    count = v;
    return true;
}

bool TFset1::CountChanged()
{
    int count = 0;
    if (!ReadCount(count))
        return false;
    // Mode and count are written together and only after the check, so SunPo does not switch to
    // the count mode on a refused text.
    canvas_.SunPo.Bun_typ = 1;
    canvas_.SunPo.Bunkazu = static_cast<uint16_t>(count);
    ShowMode();
    return true;
}

void TFset1::SpacingModeClick()
{
    canvas_.SunPo.Bun_typ = 0;
    ShowMode();
}

bool TFset1::CountModeClick()
{
    // The mode changes only by way of a valid count. With 0 in the box while copying by spacing,
    // Bun_typ stays 0 and the button that the click has just checked is released again.
    const bool ok = CountChanged();
    ShowMode(); // a refused count leaves the mode as it was
    return ok;
}

// Only the button changes here; the canvas gets the rule in Button1Click.
void TFset1::RuleClick(int rule) { RuleButtons[static_cast<size_t>(rule)]->setChecked(true); }

bool TFset1::ReadSpacing(double& spacing)
{
    // What the box shows counts, also when it was typed without Enter; an
    // untouched box keeps the exact value it stands for.
    if (SpacingBox->Text() == shownSpacing_) {
        spacing = _anser;
        return true;
    }
    return ReadValueBoxField(*SpacingBox, spacing);
}

bool TFset1::Button1Click()
{
    int count = 0;
    double spacing = 0;
    // Both boxes are read before the first assignment below, so a refusal of either leaves all of
    // those settings alone. A bad count ends the test at once, and the spacing is not looked at.
    if (!ReadCount(count) || !ReadSpacing(spacing))
        return false;
    RkoteiSun& s = canvas_.SunPo;
    for (size_t i = 0; i < RuleButtons.size(); ++i)
        if (RuleButtons[i]->isChecked())
            s.Bunika_izyo = static_cast<uint8_t>(i);
    _anser = spacing;
    // The spacing goes to two places: BunPitch on the canvas, and Copy_Pitch, from which
    // FormCreate fills the box the next time.
    s.BunPitch = _anser;
    KomandoSettei.Copy_Pitch = _anser;
    s.Bunkazu = static_cast<uint16_t>(count);
    s.SenKaku_Han = CheckBox1->isChecked();
    done(QDialog::Accepted);
    return true;
}

void TFset1::Button2Click() { done(QDialog::Rejected); }

bool TFset1::eventFilter(QObject* watched, QEvent* e)
{
    // Leave also arrives when the mouse passes from one control to another inside the dialog; the
    // 15 pixel margin is what keeps such a move from running OK.
    if (e->type() == QEvent::Leave && watched != this)
        LeaveReported();
    return LeaveClosingDialog::eventFilter(watched, e);
}

} // namespace ui
