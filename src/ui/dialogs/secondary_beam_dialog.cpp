/*
 * Sizes a steel secondary beam from a typed span, loads and choices, and lets the user edit four
 * deflection limits. On opening, the stored inputs fill the boxes; 計算 reads them into a
 * calc::BeamInput, keeps the outcome of calc::ComputeBeam in MyData and writes that back to the
 * boxes, labels and report. 断面ＵＰ steps on from what the computation left in tetu_, so it is
 * enabled by a computation and disabled when a radio choice changes. The limits sit in one static
 * object, of which TFtetu2 edits a copy. Inputs and limits are saved when 閉じる finds _keihan set.
 */
#include "ui/dialogs/secondary_beam_dialog.h"

#include "calccore/report_number_helpers.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/program_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/calculator_dialog_parts.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/klist_key_bindings.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/panels/calculation_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

const QString kBeamSection = QStringLiteral("Skobarikei");
// Counted in CP932 bytes, not characters: twelve double-byte characters take 24 of the 25.
constexpr int kMarkBytes = 25;
constexpr int kBeamLoadRowHeight = 20;
// The grade list's "SN400" computes as "SS400".
constexpr int kSn400 = 4;

// Index 4 becomes 0 and every other index passes unchanged, -1 included; LoadBeamSettings
// therefore replaces an empty choice before the constructor calls this.
int GradeIndex(const QComboBox& box) { return box.currentIndex() == kSn400 ? 0 : box.currentIndex(); }

// A group's choice; a group showing none (a stored -1) reads as its first.
int GroupIndex(const QButtonGroup& g) { return g.checkedId() < 0 ? 0 : g.checkedId(); }

// Zero shows as an empty box, so an unused load cell stays blank after a computation. Other values
// are written with three decimals, 5.12345 as 5.123, and that text is what the next 計算 reads.
QString ValueOrEmpty(double v) { return v == 0 ? QString() : Format(QStringLiteral("%6.3f"), v); }

QLabel* Caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

} // namespace

// One object for the process, handed out by reference so that callers can overwrite it. Each
// TFtetu1 constructed fills it again from the settings file.
calc::RhanteiTW& SecondaryBeamLimits()
{
    static calc::RhanteiTW limits;
    return limits;
}

// ---- TFtetu2 ----

TFtetu2::TFtetu2(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("たわみ制限値の変更"));
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    Edit4 = new QLineEdit(this);
    Button1 = new QPushButton(QStringLiteral("O K"), this);
    // Both groups share this layout and differ in title and boxes: the upper box takes the n of
    // L/n, the lower one a deflection in cm.
    auto limitGroup = [this](const QString& title, QLineEdit* n, QLineEdit* most) {
        auto* g = new QGroupBox(title, this);
        auto* l = new QGridLayout(g);
        l->addWidget(Caption(g, QStringLiteral("最大たわみ１（長期）")), 0, 0);
        l->addWidget(Caption(g, QStringLiteral("Ｌ／")), 0, 1);
        l->addWidget(n, 0, 2);
        l->addWidget(Caption(g, QStringLiteral("最大たわみ２（長期）")), 1, 0);
        l->addWidget(most, 1, 2);
        l->addWidget(Caption(g, QStringLiteral("cm")), 1, 3);
        return g;
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption(this, QStringLiteral("短期は、長期の１．５倍とする。")));
    layout->addWidget(limitGroup(QStringLiteral("単純梁ﾀﾜﾐ"), Edit1, Edit2));
    layout->addWidget(limitGroup(QStringLiteral("片持梁ﾀﾜﾐ"), Edit3, Edit4));
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    // A refused entry must not close the dialog, so accept() depends on the result of
    // Button1Click.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Button1Click())
            accept();
    });
}

// The boxes are filled on showing, not in the constructor, because the caller sets mytw between
// constructing the dialog and exec().
void TFtetu2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFtetu2::FormActivate()
{
    Edit1->setText(FloatToStr(mytw.tw1));
    Edit2->setText(FloatToStr(mytw.tw2));
    Edit3->setText(FloatToStr(mytw.kw1));
    Edit4->setText(FloatToStr(mytw.kw2));
}

// Reads into a local copy and assigns mytw once all four boxes have been read; a bad third box
// therefore leaves the first two limits unchanged as well. The || chain stops at the first box
// refused.
bool TFtetu2::Button1Click()
{
    calc::RhanteiTW read;
    if (!ReadCalcFloat(*Edit1, read.tw1) || !ReadCalcFloat(*Edit2, read.tw2) ||
        !ReadCalcFloat(*Edit3, read.kw1) || !ReadCalcFloat(*Edit4, read.kw2))
        return false;
    mytw = read;
    return true;
}

// ---- TFtetu1 ----

TFtetu1::TFtetu1(QWidget* owner, bool writable)
    : QDialog(owner), writable_(writable), kozai_(calccore::SteelVariant::Beam),
      tetu_(calccore::SteelVariant::Beam)
{
    setWindowTitle(QStringLiteral("鉄骨小梁の断面算定   (C=1.0として計算します)"));
    // Both pages come back through these pointers; the input page then parents the groups below,
    // the result page the report.
    QWidget *input = nullptr, *result = nullptr;
    PageControl1 = MakeInputResultTabs(this, input, result);
    QGroupBox* markGroup =
        MakeMarkSpanGroup(input, QStringLiteral("スパンL:"), kMarkBytes, Edit1, Edit2);

    auto* lbGroup = new QGroupBox(QStringLiteral("Ｌｂ入力"), input);
    Edit3 = new QLineEdit(lbGroup);
    Edit3->setToolTip(QStringLiteral("空白（Ｌと同様）"));
    auto* lbLayout = new QHBoxLayout(lbGroup);
    lbLayout->addWidget(Caption(lbGroup, QStringLiteral("Ｌｂ")));
    lbLayout->addWidget(Edit3);
    lbLayout->addWidget(Caption(lbGroup, QStringLiteral("m")));

    auto* loadGroup = new QGroupBox(QStringLiteral("荷重入力"), input);
    // The TYPE editor has to exist before SetupLoadGrid, which hands it to the grid. The grid is
    // created as a child of the dialog and moved into this group afterwards.
    ComboBox2 = MakeLoadTypeEditor(loadGroup, true);
    SetupLoadGrid();
    StringGrid1->setParent(loadGroup);
    PaintBox1 = new LoadPictureBox(loadGroup, calc::LoadPictureSet::Beam, QSize(133, 127));
    Label10 = new QLabel(loadGroup);
    auto* loadLayout = new QGridLayout(loadGroup);
    loadLayout->addWidget(StringGrid1, 0, 0);
    loadLayout->addWidget(PaintBox1, 0, 1);
    loadLayout->addWidget(Label10, 1, 0, 1, 2);

    QGroupBox* series = MakeChoiceGroup(input, u"H型鋼ﾀｲﾌﾟ", {u"細幅", u"中幅", u"広幅"}, RadioGroup1,
                                        Qt::Horizontal);
    QGroupBox* duration = MakeChoiceGroup(input, u"荷重選択", {u"長期算定", u"短期算定"}, RadioGroup2);
    QGroupBox* support = MakeChoiceGroup(input, u"支持ﾀｲﾌﾟ", {u"単純梁", u"片持梁"}, RadioGroup3);
    support->setToolTip(QStringLiteral("たわみ計算の為"));
    // First choices as a starting state; LoadBeamSettings may replace them with the stored ones.
    RadioGroup1->button(0)->setChecked(true);
    RadioGroup2->button(0)->setChecked(true);
    RadioGroup3->button(0)->setChecked(true);

    auto* steelGroup = new QGroupBox(QStringLiteral("鋼材･たわみ制限設定"), input);
    ComboBox1 = MakeChoiceList(steelGroup, {u"SS400", u"SS490", u"SM490", u"SM520", u"SN400"});
    ComboBox1->setCurrentIndex(0);
    Button2 = new QPushButton(QStringLiteral("たわみ制限値設定"), steelGroup);
    auto* steelLayout = new QHBoxLayout(steelGroup);
    steelLayout->addWidget(Caption(steelGroup, QStringLiteral("鋼材種類")));
    steelLayout->addWidget(ComboBox1);
    steelLayout->addWidget(Button2);

    auto* resultGroup = new QGroupBox(QStringLiteral("計算結果"), input);
    Label7 = new QLabel(resultGroup);
    (new QVBoxLayout(resultGroup))->addWidget(Label7);

    // The labels keep room for their lines, so that a computation does not
    // grow the dialog beyond the screen.
    const int line = QFontMetrics(font()).lineSpacing();
    Label10->setMinimumHeight(3 * line);
    Label7->setMinimumHeight(5 * line);
    auto* inputLayout = new QGridLayout(input);
    inputLayout->addWidget(markGroup, 0, 0);
    inputLayout->addWidget(lbGroup, 1, 0);
    inputLayout->addWidget(series, 2, 0);
    inputLayout->addWidget(duration, 3, 0);
    inputLayout->addWidget(support, 4, 0);
    inputLayout->addWidget(loadGroup, 0, 1, 2, 1);
    inputLayout->addWidget(steelGroup, 2, 1);
    inputLayout->addWidget(resultGroup, 3, 1, 2, 1);

    memo1 = MakeReportMemo(result);
    (new QVBoxLayout(result))->addWidget(memo1);

    BitBtn1 = new QPushButton(QStringLiteral("計算"), this);
    BitBtn5 = new QPushButton(QStringLiteral("断面ＵＰ"), this);
    Button3 = new QPushButton(QStringLiteral("結果コピー"), this);
    Button4 = new QPushButton(QStringLiteral("クリア"), this);
    Button1 = new QPushButton(QStringLiteral("閉じる"), this);
    // Nothing has been computed yet, so there is no section to step from and no report to copy.
    BitBtn5->setEnabled(false);
    Button3->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    AddButtonRow(*layout, {BitBtn1, BitBtn5, Button3, Button4, Button1});

    connect(BitBtn1, &QPushButton::clicked, this, &TFtetu1::BitBtn1Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFtetu1::BitBtn5Click);
    connect(Button2, &QPushButton::clicked, this, &TFtetu1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFtetu1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFtetu1::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &TFtetu1::Button1Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFtetu1::ComboBox1Change);
    // textActivated is emitted for a choice the user makes, not when code changes the box, so
    // loading the settings does not run ComboBox2Change.
    connect(ComboBox2, &QComboBox::textActivated, this, &TFtetu1::ComboBox2Change);
    // A change of choice makes the section found out of date, so stepping on from it is blocked
    // until the next 計算. The group signals twice per change, once for the button going off and
    // once for the one going on; the test for `on` acts on the second.
    for (QButtonGroup* g : {RadioGroup1, RadioGroup2, RadioGroup3})
        connect(g, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on)
                BitBtn5->setEnabled(false);
        });

    LoadBeamSettings();
    // Called directly because currentIndexChanged stays silent when the stored grade equals the
    // index 0 already set; kozai_ would then never receive its grade.
    kozai_.inputkou(GradeIndex(*ComboBox1));
    // Opening and closing the dialog without using it must not rewrite the settings.
    _keihan = false;
}

void TFtetu1::SetupLoadGrid()
{
    StringGrid1 = MakeLoadGrid(this, ComboBox2, {"-----", "TYPE  ", "DATA1 ", "DATA2 "});
    // Widths follow the dialog's font: the header text plus 12 pixels. The three data columns
    // share the width of "DATA1 ".
    const QFontMetrics fm(font());
    const int w0 = fm.horizontalAdvance(QStringLiteral("-----")) + 12;
    const int w1 = fm.horizontalAdvance(QStringLiteral("DATA1 ")) + 12;
    FitGrid(*StringGrid1, {w0, w1, w1, w1}, kBeamLoadRowHeight);
}

void TFtetu1::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    const QPoint at = CalculatorPlace(Calculator::SecondaryBeam, mainWindow, panelAreaWidth, width());
    PlaceCalculatorOnScreen(*this, mainWindow, at);
}

// The one table of keys used by both loading and saving, so that the two cannot drift apart. Each
// entry ties a key to its widget, the way it is read and its default; the rows of the load grid
// are appended.
static std::vector<KListKey> BeamKeys(TFtetu1& d)
{
    std::vector<KListKey> keys = {
        {u"SFugo", d.Edit1, KListKeyKind::Text, u""},
        {u"SL", d.Edit2, KListKeyKind::Text, u""},
        {u"SLb", d.Edit3, KListKeyKind::Text, u""},
        {u"Cyo_Tan", d.RadioGroup2, KListKeyKind::Group, u"0"},
        {u"Sizi_Type", d.RadioGroup3, KListKeyKind::Group, u"0"},
        {u"H_Type", d.RadioGroup1, KListKeyKind::Group, u"0"},
        {u"kou_Type", d.ComboBox1, KListKeyKind::Index, u"0"},
    };
    AppendLoadRowKeys(keys, d.StringGrid1);
    return keys;
}

void TFtetu1::LoadBeamSettings()
{
    const platform::IniFile ini(CalculatorKListFile());
    ReadKListKeys(ini, kBeamSection, BeamKeys(*this));
    // A group left with no button checked after reading falls back to its first button, and the
    // grade list likewise to its first line.
    for (QButtonGroup* g : {RadioGroup1, RadioGroup2, RadioGroup3})
        if (g->checkedId() < 0)
            g->button(0)->setChecked(true);
    if (ComboBox1->currentIndex() < 0)
        ComboBox1->setCurrentIndex(0);
    // Keys beginning with "L_" hold the simple beam's limits and those with "S_" the cantilever's.
    // A missing or unreadable number gives the default: L/300 and 2 cm for the simple beam, L/250
    // and 2 cm for the cantilever.
    calc::RhanteiTW& tw = SecondaryBeamLimits();
    tw.tw1 = StrToFloatDef(ini.readString(kBeamSection, "L_tw1"), 300);
    tw.tw2 = StrToFloatDef(ini.readString(kBeamSection, "L_tw2"), 2);
    tw.kw1 = StrToFloatDef(ini.readString(kBeamSection, "S_tw1"), 250);
    tw.kw2 = StrToFloatDef(ini.readString(kBeamSection, "S_tw2"), 2);
    RelabelLoadGrid(*StringGrid1, QStringLiteral("-----"));
}

void TFtetu1::SaveBeamSettings()
{
    // Without write permission the dialog still computes; its inputs are just not kept.
    if (!writable_)
        return;
    platform::IniFile ini(CalculatorKListFile());
    WriteKListKeys(ini, kBeamSection, BeamKeys(*this));
    const calc::RhanteiTW& tw = SecondaryBeamLimits();
    ini.writeString(kBeamSection, "L_tw1", FloatToStr(tw.tw1));
    ini.writeString(kBeamSection, "L_tw2", FloatToStr(tw.tw2));
    ini.writeString(kBeamSection, "S_tw1", FloatToStr(tw.kw1));
    ini.writeString(kBeamSection, "S_tw2", FloatToStr(tw.kw2));
    SaveSettingsFile(ini);
}

// Fills `in` for ComputeBeam. On false, `in` may be partly filled and must not be used; the caller
// then leaves _keihan as it was.
bool TFtetu1::ReadBeamInput(calc::BeamInput& in)
{
    StringGrid1->ControlHide();
    // A blank span is caught here, before the numbers are read, and answered with the message for
    // missing data.
    if (Edit2->text().trimmed().isEmpty()) {
        platform::ShowMessage(QString::fromUtf16(calc::kBeamDataMissing));
        return false;
    }
    in.Fgo = model::CutToCp932Bytes(Edit1->text(), kMarkBytes);
    // A mistyped value is no 0: the beam would be sized without that load.
    if (!ReadCalcDouble(*Edit2, in.Spn) || !ReadCalcDouble(*Edit3, in.Lb) ||
        !ReadLoadRows(*StringGrid1, in.loads, true)) {
        // The result shown was computed from values no longer typed.
        MyData = {};
        ClearMemberResult(*Label10, *Label7, *memo1, {BitBtn5, Button3});
        return false;
    }
    // The test above catches a blank box; this one catches a typed 0 or a negative span.
    if (in.Spn <= 0) {
        platform::ShowMessage(QString::fromUtf16(calc::kBeamDataMissing));
        FocusForCorrection(*Edit2);
        return false;
    }
    in.cyouki_tanki = static_cast<uint16_t>(GroupIndex(*RadioGroup2));
    // The section series counts from 1 while button ids count from 0: 中幅, button 1, is passed as
    // 2. Load duration and support type keep the button id.
    in.Keizyou = static_cast<uint16_t>(GroupIndex(*RadioGroup1) + 1);
    in.sizi = static_cast<uint16_t>(GroupIndex(*RadioGroup3));
    // The name is passed as chosen: SN400 stays "SN400" here although kozai_ was loaded with the
    // grade at index 0.
    in.kozainame = ComboBox1->currentText();
    return true;
}

void TFtetu1::BitBtn1Click()
{
    calc::BeamInput in;
    if (!ReadBeamInput(in))
        return;
    _keihan = true;
    // kozai_ already holds the grade from ComboBox1Change. tetu_ is a member and not a local
    // because 断面ＵＰ continues from the state it is left in.
    MyData = calc::ComputeBeam(in, SecondaryBeamLimits(), kozai_, tetu_);
    ShowBeamData();
    ShowMemberReport(*memo1, MyData, calc::WriteBeamReport);
    // Enabled after ShowBeamData, which sets the radio groups: a button toggled there would
    // disable 断面ＵＰ again.
    BitBtn5->setEnabled(true);
    Button3->setEnabled(true);
}

// Writes the inputs back from MyData, so that the boxes show the values the result belongs to.
void TFtetu1::ShowBeamData()
{
    Label7->clear();
    Label10->clear();
    Edit1->setText(MyData.Fgo);
    Edit2->setText(ValueOrEmpty(MyData.Spn));
    Edit3->setText(ValueOrEmpty(MyData.Lb));
    // Row 0 of the grid holds the titles, so load k stands in row k + 1. Type 0 marks an unused
    // row and shows blank.
    for (int r = 1; r <= kLoadGridRows; ++r) {
        const size_t k = static_cast<size_t>(r - 1);
        StringGrid1->SetCells(1, r, MyData.GTYPE[k] == 0 ? QString() : QString::number(MyData.GTYPE[k]));
        StringGrid1->SetCells(2, r, ValueOrEmpty(MyData.GNO[k][0]));
        StringGrid1->SetCells(3, r, ValueOrEmpty(MyData.GNO[k][1]));
    }
    ShowChoiceIndex(*RadioGroup2, MyData.cyouki_tanki);
    // Back from the series counted from 1 to the button id: 3 checks button 2. A 0, which names no
    // series, shows as the first.
    ShowChoiceIndex(*RadioGroup1, MyData.Keizyou == 0 ? 0 : MyData.Keizyou - 1);
    ShowChoiceIndex(*RadioGroup3, MyData.sizi);
    ShowMemberLabels(MyData, *Label10, *Label7);
}

void TFtetu1::BitBtn5Click()
{
    // Steps within the series the result was computed for, taken from MyData and not from the
    // radio buttons. The input boxes stay untouched; the member results, labels and report are
    // renewed.
    tetu_.Danmen_UP(MyData.Keizyou);
    calc::TakeMemberResults(tetu_, MyData);
    Label7->clear();
    Label10->clear();
    ShowMemberLabels(MyData, *Label10, *Label7);
    ShowMemberReport(*memo1, MyData, calc::WriteBeamReport);
}

void TFtetu1::Button2Click()
{
    TFtetu2 d(this);
    // The dialog works on a copy. If it is closed without O K, mytw still holds the old limits, so
    // copying it back changes nothing. New limits count from the next 計算; the result on show is
    // not recomputed.
    d.mytw = SecondaryBeamLimits();
    d.exec();
    SecondaryBeamLimits() = d.mytw;
}

void TFtetu1::Button3Click() { CopyReport(*memo1); }

void TFtetu1::Button4Click()
{
    Label7->clear();
    Label10->clear();
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    ClearLoadCells(*StringGrid1);
    // Counts as use of the dialog, so 閉じる stores the emptied boxes. The radio choices and the
    // grade are left as they are.
    _keihan = true;
    memo1->clear();
}

void TFtetu1::Button1Click()
{
    // This button is the one way to the settings file: leaving by Esc or the title bar goes
    // through reject() and saves nothing.
    if (_keihan)
        SaveBeamSettings();
    accept();
}

void TFtetu1::ComboBox1Change() { kozai_.inputkou(GradeIndex(*ComboBox1)); }

void TFtetu1::ComboBox2Change(const QString& line)
{
    const int type = LoadTypeOfLine(line);
    PaintBox1->SetType(type);
    // Load types 10 to 12 switch the support to 片持梁; type 11, for example, checks button 1. Other
    // types leave the support as chosen.
    if (type >= 10 && type <= 12)
        RadioGroup3->button(1)->setChecked(true);
}

} // namespace ui
