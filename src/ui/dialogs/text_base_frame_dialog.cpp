/*
 * Edits the text shifts, the frame sizes and the number of decimals through boxes that are loaded
 * once by FormCreate. Two separate paths lead out of the boxes: OKClick writes them to the values
 * in memory and closes, while the store buttons write their page's values to the settings file and
 * leave the dialog open. The six shifts are handled by index throughout, in the order left,
 * centre, right, bottom, middle, top, so the key table, the offset table and the box array must
 * stay aligned. An event filter on the child widgets turns Enter into a focus move.
 */
#include "ui/dialogs/text_base_frame_dialog.h"

#include "canvas/tcadbox.h"
#include "commands/text/text_base_point.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/controls/picker_boxes.h"
#include "ui/controls/value_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// The settings file's keys of the shifts, in the order of ShiftEdits.
constexpr const char* kShiftKeys[6] = {"a_left", "a_Ycenter", "a_right",
                                       "a_down", "a_Tcenter", "a_up"};
// Entry i belongs to the same shift as kShiftKeys[i] and ShiftEdits[i]. Swapping two entries in
// one table alone would make "OK" and the settings file disagree about which shift is which.
constexpr int kShiftOffsets[6] = {model::sunpo_offset::a_left,  model::sunpo_offset::a_Ycenter,
                                  model::sunpo_offset::a_right, model::sunpo_offset::a_down,
                                  model::sunpo_offset::a_Tcenter, model::sunpo_offset::a_up};

// Left and top edges count as inside, the last 5 pixels of the right and
// bottom edges do not.
constexpr InsideMargins kShiftDialogStaysOpen{0, 0, 5, 5};

// A box's number; 0 when it holds none.
double ShiftBoxNumber(const QLineEdit* e) { return StrToFloatDef(e->text().trimmed(), 0.0); }

TSaEdit* ShiftBox(QWidget* parent)
{
    auto* e = new TSaEdit(parent);
    e->setFixedWidth(64);
    return e;
}

} // namespace

TFMozi_set1::TFMozi_set1(QWidget* owner, TcadBox& canvas, bool writable)
    : LeaveClosingDialog(owner, kShiftDialogStaysOpen), canvas_(canvas), writable_(writable)
{
    setWindowTitle(QStringLiteral("文字基準点枠線設定"));
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(BuildShiftPage(), QStringLiteral("文字基点設定"));
    PageControl1->addTab(BuildFramePage(), QStringLiteral("枠ｻｲｽﾞ設定"));
    PageControl1->addTab(BuildDecimalsPage(), QStringLiteral("計算結果の丸め設定"));

    // Enter belongs to the boxes (it moves the focus).
    const ClosingButtons closing = MakeClosingButtons(
        *this, false, Button1, Button2, [this] { OKClick(); }, [this] { CancelClick(); });

    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addLayout(closing.row);

    // Must follow the building of the pages and the closing buttons, because only widgets that
    // already exist are found. A child added later would not have its Enter turned into a focus
    // move.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Needs the boxes of all three pages, so it cannot run before they are built.
    FormCreate();
}

QWidget* TFMozi_set1::BuildShiftPage()
{
    auto* page = new QWidget(this);
    // Taken by reference so that the new boxes land in the member array; they have to exist before
    // the grid below picks them by index.
    for (auto& e : ShiftEdits)
        e = ShiftBox(page);
    auto* g = new QGridLayout;
    // The column of the rows at the left, top to bottom.
    const struct {
        const char16_t* label;
        int edit;
    } column[3] = {{u"上", 5}, {u"中", 4}, {u"下", 3}};
    // The screen runs from top to bottom while the array holds bottom, middle, top at 3, 4 and 5,
    // hence the falling indices in the column table.
    for (int r = 0; r < 3; ++r) {
        g->addWidget(new QLabel(QString::fromUtf16(column[r].label), page), r, 0);
        g->addWidget(ShiftEdits[static_cast<size_t>(column[r].edit)], r, 1);
    }
    g->addWidget(new QLabel(QStringLiteral("↑"), page), 0, 2);
    auto* sample = new QLabel(QStringLiteral("あいうえ"), page);
    QFont f = sample->font();
    f.setPointSize(f.pointSize() * 2);
    sample->setFont(f);
    g->addWidget(sample, 1, 3, 2, 3, Qt::AlignCenter);
    // The row of the columns below the sample, left to right.
    const char16_t* row[3] = {u"左", u"中", u"右"};
    // Here the screen order and the array order agree, so c is itself the index of the left,
    // centre or right box.
    for (int c = 0; c < 3; ++c) {
        auto* cell = new QVBoxLayout;
        cell->addWidget(new QLabel(QString::fromUtf16(row[c]), page), 0, Qt::AlignHCenter);
        cell->addWidget(ShiftEdits[static_cast<size_t>(c)]);
        g->addLayout(cell, 3, 3 + c);
    }
    g->addWidget(new QLabel(QStringLiteral("→"), page), 3, 6);
    g->addWidget(new QLabel(QStringLiteral("＋"), page), 0, 6);

    auto* presets = new QHBoxLayout;
    for (size_t i = 0; i < Presets.size(); ++i) {
        PresetButtons[i] = new QPushButton(FloatToStr(Presets[i]), page);
        PresetButtons[i]->setAutoDefault(false);
        PresetButtons[i]->setFixedWidth(40);
        // Copied so that each button's lambda carries its own number instead of depending on the
        // loop's counter, which is gone by the time of the click.
        const double v = Presets[i];
        connect(PresetButtons[i], &QPushButton::clicked, this, [this, v] { PresetClick(v); });
        presets->addWidget(PresetButtons[i]);
    }
    ClearButton = new QPushButton(QStringLiteral("全てｸﾘｱ-"), page);
    ClearButton->setAutoDefault(false);
    connect(ClearButton, &QPushButton::clicked, this, [this] { ClearClick(); });
    presets->addWidget(ClearButton);

    CheckBox1 = new QCheckBox(QStringLiteral("基点からの離れ寸法を使用する"), page);
    StoreShiftsButton = new QPushButton(QStringLiteral("新規起動値登録"), page);
    StoreShiftsButton->setAutoDefault(false);
    connect(StoreShiftsButton, &QPushButton::clicked, this, [this] { StoreShiftsClick(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox1);
    bottom->addStretch(1);
    bottom->addWidget(StoreShiftsButton);

    auto* v = new QVBoxLayout(page);
    v->addLayout(g);
    v->addLayout(presets);
    v->addLayout(bottom);
    return page;
}

QWidget* TFMozi_set1::BuildFramePage()
{
    auto* page = new QWidget(this);
    Edit_LR = ShiftBox(page);
    Edit_DP = ShiftBox(page);
    Edit_enr = ShiftBox(page);
    // The frame's pen follows the write pen; these two boxes stay without
    // effect, so they are shown but cannot be changed.
    FrameColourBox = new TMColorBox(page);
    FrameLineTypeBox = new TLineBox(page);
    FrameColourBox->setEnabled(false);
    FrameLineTypeBox->setEnabled(false);
    auto* g = new QGridLayout(page);
    g->addWidget(new QLabel(QStringLiteral("枠・楕円用"), page), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("文字左右空き寸法"), page), 1, 0);
    g->addWidget(Edit_LR, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("文字上下空き寸法"), page), 2, 0);
    g->addWidget(Edit_DP, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("円指定時の円半径"), page), 3, 0);
    g->addWidget(Edit_enr, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("枠線色"), page), 4, 0);
    g->addWidget(FrameColourBox, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("枠線種"), page), 5, 0);
    g->addWidget(FrameLineTypeBox, 5, 1);
    g->setRowStretch(6, 1);
    return page;
}

QWidget* TFMozi_set1::BuildDecimalsPage()
{
    auto* page = new QWidget(this);
    ComboBox1 = new QComboBox(page);
    // The index is what gets stored. From the second entry on it equals the number of decimals
    // shown, "0.00" being 2, and index 0 means none is specified. FormCreate's test against 4
    // matches the last entry and has to grow with the list.
    ComboBox1->addItems({QStringLiteral("指定無し"), QStringLiteral("0.0"), QStringLiteral("0.00"),
                         QStringLiteral("0.000"), QStringLiteral("0.0000")});
    StoreDecimalsButton = new QPushButton(QStringLiteral("新規起動値登録"), page);
    StoreDecimalsButton->setAutoDefault(false);
    connect(StoreDecimalsButton, &QPushButton::clicked, this, [this] { StoreDecimalsClick(); });
    auto* g = new QGridLayout(page);
    g->addWidget(new QLabel(QStringLiteral("計算結果小数点桁数"), page), 0, 0);
    g->addWidget(ComboBox1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("（桁数以下は切捨て）"), page), 1, 0, 1, 2);
    g->addWidget(StoreDecimalsButton, 2, 1);
    g->setRowStretch(3, 1);
    return page;
}

void TFMozi_set1::FormCreate()
{
    for (size_t i = 0; i < ShiftEdits.size(); ++i)
        ShiftEdits[i]->setText(FloatToStr(model::SunpoSingle(kShiftOffsets[i])));
    Edit_LR->setText(FloatToStr(canvas_.SunPo.Mozi_LR));
    Edit_DP->setText(FloatToStr(canvas_.SunPo.Mozi_DP));
    Edit_enr->setText(FloatToStr(canvas_.SunPo.Mozi_enr));
    CheckBox1->setChecked(MoziZure_Han);
    // A stored value without an entry, such as 7, shows the first one, and "OK" would then store
    // 0.
    ComboBox1->setCurrentIndex(KomandoSettei.atr_keta <= 4 ? KomandoSettei.atr_keta : 0);
}

void TFMozi_set1::PresetClick(double v)
{
    // left, centre, right, bottom, middle, top
    const double values[6] = {-v, 0, v, -v, 0, v};
    for (size_t i = 0; i < ShiftEdits.size(); ++i)
        ShiftEdits[i]->setText(FloatToStr(values[i]));
}

void TFMozi_set1::ClearClick()
{
    // Clears the six shifts only; the frame sizes and the check box keep their state.
    for (TSaEdit* e : ShiftEdits)
        e->setText(QStringLiteral("0"));
}

// Shared by both store buttons: the caller's function puts its keys into the opened settings, and
// the file is then updated in one go. The result is true only when that update succeeded.
bool TFMozi_set1::WriteStartValues(const std::function<void(platform::IniFile&)>& set)
{
    // Without write permission the method ends before the file is touched, and no message is
    // shown.
    if (!writable_)
        return false;
    const QString file = platform::ProgramSettingsFile();
    platform::IniFile ini(file);
    set(ini);
    if (ini.updateFile())
        return true;
    platform::MessageDlg(QStringLiteral("設定ファイルに書き込めませんでした。\n%1").arg(file),
                         platform::MsgKind::Error, platform::MbOK);
    return false;
}

bool TFMozi_set1::StoreShiftsClick()
{
    // Takes the boxes as they stand, whether or not "OK" was ever pressed, and changes none of the
    // values in use. A box without a number is written as 0.
    return WriteStartValues([this](platform::IniFile& ini) {
        for (size_t i = 0; i < ShiftEdits.size(); ++i)
            ini.writeString(QStringLiteral("Strzureset"), QString::fromLatin1(kShiftKeys[i]),
                            FloatToStr(ShiftBoxNumber(ShiftEdits[i])));
    });
}

bool TFMozi_set1::StoreDecimalsClick()
{
    // With no selection the index is -1, which is stored as 0, the entry for no set number of
    // decimals.
    const int index = std::max(0, ComboBox1->currentIndex());
    return WriteStartValues([index](platform::IniFile& ini) {
        ini.writeString(QStringLiteral("Strzureset"), QStringLiteral("atr_keta"),
                        QString::number(index));
    });
}

void TFMozi_set1::OKClick()
{
    // The shifts are kept in single precision, so a typed 0.1 is stored as the nearest float. The
    // frame sizes below are assigned without that narrowing.
    for (size_t i = 0; i < ShiftEdits.size(); ++i)
        model::SetSunpoSingle(kShiftOffsets[i], static_cast<float>(ShiftBoxNumber(ShiftEdits[i])));
    canvas_.SunPo.Mozi_LR = ShiftBoxNumber(Edit_LR);
    canvas_.SunPo.Mozi_DP = ShiftBoxNumber(Edit_DP);
    canvas_.SunPo.Mozi_enr = ShiftBoxNumber(Edit_enr);
    MoziZure_Han = CheckBox1->isChecked();
    // The floor of 0 comes before the narrowing, because -1 cast to uint8_t would turn into 255.
    KomandoSettei.atr_keta = static_cast<uint8_t>(std::max(0, ComboBox1->currentIndex()));
    done(QDialog::Accepted);
}

// Nothing has to be undone, since the boxes reach the values in use only through OKClick. Start
// values already written to the settings file remain there.
void TFMozi_set1::CancelClick() { done(QDialog::Rejected); }

bool TFMozi_set1::eventFilter(QObject* watched, QEvent* e)
{
    // The type is tested first, because the cast to QKeyEvent is valid only for a key event.
    if (e->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(e)->key())) {
        // Enter moves on, Shift+Enter back; the key goes no further.
        focusNextPrevChild(!(static_cast<QKeyEvent*>(e)->modifiers() & Qt::ShiftModifier));
        return true;
    }
    // Everything but the Enter press goes on to the base class, whose own filter would otherwise
    // miss the events of these widgets.
    return LeaveClosingDialog::eventFilter(watched, e);
}

} // namespace ui
