/*
 * Takes the data of a steel stud, has the section chosen and checked by the calc module, and shows
 * result labels and a report. A calculation runs from ReadStudInput through ComputeStud to the
 * labels and the memo, and leaves its state in MyData and tetu_, from which the section step-up
 * continues. The step-up button is therefore enabled only after a calculation and disabled again
 * when shape, load duration or grade changes. The limits live in one object shared through
 * StudLimits(), edited by the small second dialog. Inputs and limits are restored on construction
 * and saved in done().
 */
#include "ui/dialogs/stud_dialog.h"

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

#include <algorithm>

namespace ui {

namespace {

const QString kStudSection = QStringLiteral("SMahasirakei");
// Counted in CP932 bytes, where a full-width character takes two: 25 bytes hold twelve of them and
// one half-width character.
constexpr int kStudMarkBytes = 25;
constexpr int kStudRowHeight = 20;
// The position of SN400 in the list given to ComboBox1; it must follow any change to that list.
constexpr int kStudSn400 = 4;

// SN400 is computed with the data of grade 0, the SS400 item, and so is a box with no selection
// (-1). Items 1 to 3 pass unchanged. Only the material data are shared: the name handed on in
// kozainame is still the text of the box.
int StudGradeIndex(const QComboBox& box)
{
    return box.currentIndex() == kStudSn400 ? 0 : std::max(0, box.currentIndex());
}

// checkedId() is -1 while no button is checked; that counts as the first choice.
int StudGroupIndex(const QButtonGroup& g) { return g.checkedId() < 0 ? 0 : g.checkedId(); }

QLabel* StudCaption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// Three decimals, with 2 only a minimum width: 4.5 becomes "4.500".
QString Shown3(double v) { return Format(QStringLiteral("%2.3f"), v); }

// One table serves both loading and saving, so a key added here is read and written alike. The
// entries hold pointers to the dialog's controls, which must all exist before this is called.
std::vector<KListKey> StudKeys(TFShasira1& d)
{
    std::vector<KListKey> keys = {
        {u"SFugo", d.Edit1, KListKeyKind::Text, u""},
        {u"SL", d.Edit2, KListKeyKind::Text, u""},
        {u"SLb", d.Edit3, KListKeyKind::Text, u""},
        {u"SN", d.Edit4, KListKeyKind::Text, u""},
        {u"SLkx", d.Edit5, KListKeyKind::Text, u""},
        {u"SLky", d.Edit6, KListKeyKind::Text, u""},
        {u"Cyo_Tan", d.RadioGroup2, KListKeyKind::Group, u"0"},
        {u"H_Type", d.RadioGroup1, KListKeyKind::Group, u"0"},
        {u"kou_Type", d.ComboBox1, KListKeyKind::Index, u"0"},
    };
    AppendLoadRowKeys(keys, d.StringGrid1);
    return keys;
}

} // namespace

calc::RhanteiTWStud& StudLimits()
{
    // A single object for the whole program, made on first use. The reference is writable:
    // LoadStudSettings sets it from the file each time a TFShasira1 is built, and Button2Click
    // stores the user's changes in it.
    static calc::RhanteiTWStud limits;
    return limits;
}

// ---- TFhasira2 ----

TFhasira2::TFhasira2(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("たわみ制限値の変更"));
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    Button1 = new QPushButton(QStringLiteral("終了"), this);
    auto* g = new QGroupBox(QStringLiteral("間柱たわみ制限値"), this);
    auto* l = new QGridLayout(g);
    l->addWidget(StudCaption(g, QStringLiteral("最大たわみ１（長期）")), 0, 0);
    l->addWidget(StudCaption(g, QStringLiteral("Ｌ／")), 0, 1);
    l->addWidget(Edit1, 0, 2);
    l->addWidget(StudCaption(g, QStringLiteral("最大たわみ２（長期）")), 1, 0);
    l->addWidget(Edit2, 1, 2);
    l->addWidget(StudCaption(g, QStringLiteral("cm")), 1, 3);
    auto* lambda = new QHBoxLayout;
    lambda->addWidget(StudCaption(this, QStringLiteral("λの最大値")));
    lambda->addWidget(StudCaption(this, QStringLiteral("λ≦")));
    lambda->addWidget(Edit3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StudCaption(this, QStringLiteral("短期は、長期の１．５倍とする")));
    layout->addWidget(g);
    layout->addLayout(lambda);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    // The dialog closes through this button only when all three boxes could be read.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Button1Click())
            accept();
    });
}

void TFhasira2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Filled on show and not in the constructor, because the caller assigns mytw in between.
    FormActivate();
}

void TFhasira2::FormActivate()
{
    Edit1->setText(FloatToStr(mytw.tw1));
    Edit2->setText(FloatToStr(mytw.tw2));
    Edit3->setText(FloatToStr(mytw.lamdaHandan));
}

bool TFhasira2::Button1Click()
{
    // Read into a local first, so that a bad third box cannot leave mytw with two new limits and
    // one old. The chain stops at the first box refused, and the boxes after it are not read.
    calc::RhanteiTWStud read;
    if (!ReadCalcFloat(*Edit1, read.tw1) || !ReadCalcFloat(*Edit2, read.tw2) ||
        !ReadCalcFloat(*Edit3, read.lamdaHandan))
        return false;
    mytw = read;
    return true;
}

// ---- TFShasira1 ----

TFShasira1::TFShasira1(QWidget* owner, bool writable)
    : QDialog(owner), writable_(writable), kozai_(calccore::SteelVariant::Stud),
      tetu_(calccore::SteelVariant::Stud)
{
    setWindowTitle(QStringLiteral("鉄骨間柱の断面算定  (C=1.0として計算します)"));
    QWidget *input = nullptr, *result = nullptr;
    PageControl1 = MakeInputResultTabs(this, input, result);
    QGroupBox* markGroup =
        MakeMarkSpanGroup(input, QStringLiteral("スパンL="), kStudMarkBytes, Edit1, Edit2);

    auto* lengthGroup = new QGroupBox(QStringLiteral("Lb.N.Lkx.Lky入力"), input);
    Edit3 = new QLineEdit(lengthGroup);
    Edit3->setToolTip(QStringLiteral("空白（Ｌと同様）"));
    Edit4 = new QLineEdit(lengthGroup);
    Edit5 = new QLineEdit(lengthGroup);
    Edit6 = new QLineEdit(lengthGroup);
    auto* lengthLayout = new QGridLayout(lengthGroup);
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"Lb=", u"m"}, {u"N=", u"KN"}, {u"Lkx=", u"m"}, {u"Lky=", u"m"}};
    // Runs parallel to rows, which gives each box its caption and unit; the two orders must agree.
    QLineEdit* boxes[] = {Edit3, Edit4, Edit5, Edit6};
    for (int i = 0; i < 4; ++i) {
        lengthLayout->addWidget(StudCaption(lengthGroup, QString::fromUtf16(rows[i].first)), i, 0);
        lengthLayout->addWidget(boxes[i], i, 1);
        lengthLayout->addWidget(StudCaption(lengthGroup, QString::fromUtf16(rows[i].second)), i, 2);
    }

    auto* loadGroup = new QGroupBox(QStringLiteral("荷重入力"), input);
    // Made before the grid, which is given this box for choosing the load type in its cells.
    ComboBox2 = MakeLoadTypeEditor(loadGroup, false);
    StringGrid1 = MakeLoadGrid(loadGroup, ComboBox2, {"-----", "TYPE  ", "DATA1 ", "DATA2 "});
    // Row 0 holds the headings, so load n stands in row n and, in MyData, at index n-1.
    for (int r = 1; r <= kLoadGridRows; ++r)
        StringGrid1->SetCells(0, r, QStringLiteral("NO.%1 ").arg(r));
    const QFontMetrics fm(font());
    // The column widths come from the measured captions, so they follow the dialog's font. If
    // "DATA1 " measures 40 pixels, w1 is 46 and the column 52.
    const int w0 = fm.horizontalAdvance(QStringLiteral("NO.1 ")) + 6;
    const int w1 = fm.horizontalAdvance(QStringLiteral("DATA1 ")) + 6;
    FitGrid(*StringGrid1, {w0 + 6, w1 + 6, w1 + 6, w1 + 6}, kStudRowHeight);
    PaintBox1 = new LoadPictureBox(loadGroup, calc::LoadPictureSet::Stud, QSize(101, 159), Qt::blue);
    Label10 = new QLabel(loadGroup);
    auto* loadLayout = new QGridLayout(loadGroup);
    loadLayout->addWidget(StringGrid1, 0, 0);
    loadLayout->addWidget(PaintBox1, 0, 1, 2, 1);
    loadLayout->addWidget(Label10, 1, 0);

    // The order of the shapes matters: ReadStudInput passes the button's id plus 1 to the
    // calculation.
    QGroupBox* shape = MakeChoiceGroup(input, u"部材形状選択", {u"細幅", u"中幅", u"広幅", u"角型鋼管"},
                                       RadioGroup1, Qt::Horizontal);
    QGroupBox* duration = MakeChoiceGroup(input, u"荷重選択", {u"長期算定", u"短期算定"}, RadioGroup2);
    RadioGroup1->button(0)->setChecked(true);
    RadioGroup2->button(0)->setChecked(true);

    auto* steelGroup = new QGroupBox(QStringLiteral("構造使用材料･たわみ制限"), input);
    ComboBox1 = MakeChoiceList(steelGroup, {u"SS400", u"SS490", u"SM490", u"SM520", u"SN400"});
    Button2 = new QPushButton(QStringLiteral("たわみ制限値"), steelGroup);
    auto* steelLayout = new QHBoxLayout(steelGroup);
    steelLayout->addWidget(ComboBox1);
    steelLayout->addWidget(Button2);

    auto* resultGroup = new QGroupBox(QStringLiteral("算定結果"), input);
    Label7 = new QLabel(resultGroup);
    (new QVBoxLayout(resultGroup))->addWidget(Label7);

    // The labels keep room for their lines, so that a computation does not
    // grow the dialog beyond the screen.
    const int line = QFontMetrics(font()).lineSpacing();
    Label10->setMinimumHeight(3 * line);
    Label7->setMinimumHeight(6 * line);
    auto* inputLayout = new QGridLayout(input);
    inputLayout->addWidget(markGroup, 0, 0);
    inputLayout->addWidget(lengthGroup, 1, 0, 2, 1);
    inputLayout->addWidget(loadGroup, 0, 1, 2, 2);
    inputLayout->addWidget(shape, 2, 1, 1, 2);
    inputLayout->addWidget(duration, 3, 0);
    inputLayout->addWidget(steelGroup, 4, 0);
    inputLayout->addWidget(resultGroup, 3, 1, 2, 2);

    Memo1 = MakeReportMemo(result);
    (new QVBoxLayout(result))->addWidget(Memo1);

    BitBtn1 = new QPushButton(QStringLiteral("計算"), this);
    BitBtn5 = new QPushButton(QStringLiteral("断面ＵＰ"), this);
    Button3 = new QPushButton(QStringLiteral("結果ｺﾋﾟ^"), this);
    Button1 = new QPushButton(QStringLiteral("ｸﾘｱ"), this);
    BitBtn3 = new QPushButton(QStringLiteral("閉じる"), this);
    // There is no section to step up from before the first calculation.
    BitBtn5->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    AddButtonRow(*layout, {BitBtn1, BitBtn5, Button3, Button1, BitBtn3});

    connect(BitBtn1, &QPushButton::clicked, this, &TFShasira1::BitBtn1Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFShasira1::BitBtn5Click);
    connect(Button1, &QPushButton::clicked, this, &TFShasira1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFShasira1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFShasira1::Button3Click);
    // accept() ends in done(), so closing with this button saves the inputs as any other close
    // does.
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::accept);
    connect(ComboBox2, &QComboBox::textActivated, this, &TFShasira1::ComboBox2Change);
    // A change of choice toggles two buttons, the old one off and the new one on; testing `on`
    // makes the handler act once. The last result was computed for the former choice, so it may no
    // longer be stepped up.
    for (QButtonGroup* g : {RadioGroup1, RadioGroup2})
        connect(g, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on)
                BitBtn5->setEnabled(false);
        });

    ComboBox1->setCurrentIndex(0);
    // Restoring may change ComboBox1, whose signal is connected only further down. The material
    // data are therefore loaded once, explicitly, for the grade that was finally selected; without
    // that call kozai_ would get no grade until the user changed the box.
    LoadStudSettings();
    kozai_.inputkou(StudGradeIndex(*ComboBox1));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFShasira1::ComboBox1Change);
}

void TFShasira1::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    const QPoint at = CalculatorPlace(Calculator::Stud, mainWindow, panelAreaWidth, width());
    PlaceCalculatorOnScreen(*this, mainWindow, at);
}

void TFShasira1::LoadStudSettings()
{
    const platform::IniFile ini(CalculatorKListFile());
    ReadKListKeys(ini, kStudSection, StudKeys(*this));
    // A stored value may match no button or item. After these checks both groups have a checked
    // button and ComboBox1 has a selected grade.
    for (QButtonGroup* g : {RadioGroup1, RadioGroup2})
        if (g->checkedId() < 0)
            g->button(0)->setChecked(true);
    if (ComboBox1->currentIndex() < 0)
        ComboBox1->setCurrentIndex(0);
    calc::RhanteiTWStud& tw = StudLimits();
    // A limit that is missing from the file or is no number falls back to L/300, 2 cm and λ 250.
    tw.tw1 = StrToFloatDef(ini.readString(kStudSection, "L_tw1"), 300);
    tw.tw2 = StrToFloatDef(ini.readString(kStudSection, "L_tw2"), 2);
    tw.lamdaHandan = StrToFloatDef(ini.readString(kStudSection, "lamdaHan"), 250);
    RelabelLoadGrid(*StringGrid1, QStringLiteral("-----"));
}

void TFShasira1::SaveStudSettings()
{
    // Where the settings may not be written, the inputs simply last as long as the dialog.
    if (!writable_)
        return;
    platform::IniFile ini(CalculatorKListFile());
    WriteKListKeys(ini, kStudSection, StudKeys(*this));
    const calc::RhanteiTWStud& tw = StudLimits();
    ini.writeString(kStudSection, "L_tw1", FloatToStr(tw.tw1));
    ini.writeString(kStudSection, "L_tw2", FloatToStr(tw.tw2));
    ini.writeString(kStudSection, "lamdaHan", FloatToStr(tw.lamdaHandan));
    SaveSettingsFile(ini);
}

void TFShasira1::done(int r)
{
    // OK, cancel and the window's close button all pass through done(), which makes it the one
    // place to save. The grid's cell editor is put away before the cells are read for saving, and
    // the base class closes the dialog last.
    StringGrid1->ControlHide();
    SaveStudSettings();
    QDialog::done(r);
}

// Fills `in` from the controls and returns false after a refusal. It may then be partly filled, so
// the caller must drop it.
bool TFShasira1::ReadStudInput(calc::StudInput& in)
{
    StringGrid1->ControlHide();
    // An empty span is caught before the number parsing, with a message of its own. The result on
    // show is left standing here, unlike after a text that cannot be read.
    if (Edit2->text().trimmed().isEmpty()) {
        platform::ShowMessage(QString::fromUtf16(calc::kBeamDataMissing));
        return false;
    }
    in.Fgo = model::CutToCp932Bytes(Edit1->text(), kStudMarkBytes);
    // The chain stops at the first value refused, so the user deals with one box at a time.
    if (!ReadCalcFloat(*Edit2, in.Spn) || !ReadCalcFloat(*Edit3, in.Lb) ||
        !ReadCalcFloat(*Edit4, in.NN) || !ReadCalcFloat(*Edit5, in.Lkx) ||
        !ReadCalcFloat(*Edit6, in.Lky) || !ReadLoadRows(*StringGrid1, in.loads, false)) {
        // The result shown was computed from values no longer typed.
        MyData = {};
        ClearMemberResult(*Label10, *Label7, *Memo1, {BitBtn5});
        return false;
    }
    // The span parsed, but zero or a negative length cannot be computed; the cursor goes back to
    // its box.
    if (in.Spn <= 0) {
        platform::ShowMessage(QString::fromUtf16(calc::kBeamDataMissing));
        FocusForCorrection(*Edit2);
        return false;
    }
    in.cyouki_tanki = StudGroupIndex(*RadioGroup2);
    // The ids start at 0 and the calculation's shape numbers at 1: 細幅 is passed as 1, 角型鋼管 as 4.
    in.Keizyou = StudGroupIndex(*RadioGroup1) + 1;
    in.kozainame = ComboBox1->currentText();
    return true;
}

void TFShasira1::BitBtn1Click()
{
    calc::StudInput in;
    if (!ReadStudInput(in))
        return;
    // The grade is not read here: kozai_ already holds its data from the constructor or
    // ComboBox1Change. tetu_ is handed in as a member because BitBtn5Click goes on from it.
    MyData = calc::ComputeStud(in, StudLimits(), kozai_, tetu_);
    ShowStudData();
    // Must follow ShowStudData, which may toggle a load duration button; the toggle handler would
    // disable the step-up again.
    BitBtn5->setEnabled(true);
    ShowMemberReport(*Memo1, MyData, calc::WriteStudReport);
}

void TFShasira1::ShowStudData()
{
    // The values used are written back with three decimals, and the next calculation reads the
    // boxes again. A span typed as 4.12345 then shows, and counts, as 4.123.
    Edit1->setText(MyData.Fgo);
    Edit2->setText(Shown3(MyData.Spn));
    Edit3->setText(Shown3(MyData.Lb));
    Edit4->setText(Shown3(MyData.NN));
    Edit5->setText(Shown3(MyData.Lkx));
    Edit6->setText(Shown3(MyData.Lky));
    for (int r = 1; r <= kLoadGridRows; ++r) {
        const size_t k = static_cast<size_t>(r - 1);
        // Load type 0 means no load and is shown as an empty cell.
        StringGrid1->SetCells(1, r, MyData.GTYPE[k] == 0 ? QString() : QString::number(MyData.GTYPE[k]));
        // A zero is not written, and the cell keeps its text, so a blank stays blank. A load with
        // data 1.5 and 0 gets "1.500" in column 2, while column 3 is not touched.
        for (int c = 0; c < 2; ++c)
            if (MyData.GNO[k][static_cast<size_t>(c)] != 0)
                StringGrid1->SetCells(c + 2, r, Shown3(MyData.GNO[k][static_cast<size_t>(c)]));
    }
    ShowChoiceIndex(*RadioGroup2, MyData.cyouki_tanki);
    ShowMemberLabels(MyData, *Label10, *Label7);
}

void TFShasira1::BitBtn5Click()
{
    // Continues from the section tetu_ holds, so it needs a calculation before it; the button's
    // enabling sees to that. The shape comes from MyData, the data actually computed, not from the
    // radio buttons.
    tetu_.Danmen_UP(MyData.Keizyou);
    // Carries the new results over into MyData, since the labels and the report are made from it.
    // The input boxes are not rewritten, as no input has changed.
    calc::TakeMemberResults(tetu_, MyData);
    ShowMemberLabels(MyData, *Label10, *Label7);
    ShowMemberReport(*Memo1, MyData, calc::WriteStudReport);
}

void TFShasira1::Button1Click()
{
    Label7->clear();
    Label10->clear();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        e->clear();
    // Shape, load duration, grade and limits keep their settings. MyData is not reset either, so
    // the step-up is disabled to keep it from working on a stud no longer shown.
    ClearLoadCells(*StringGrid1);
    BitBtn5->setEnabled(false);
    Memo1->clear();
}

void TFShasira1::Button2Click()
{
    TFhasira2 d(nullptr);
    // The dialog works on a copy. Its result code is not needed afterwards: mytw changes only when
    // all three boxes were read, so closing the window otherwise copies the same values back. New
    // limits count from the next calculation; the result on show is not recomputed.
    d.mytw = StudLimits();
    d.exec();
    StudLimits() = d.mytw;
}

void TFShasira1::Button3Click() { CopyReport(*Memo1); }

void TFShasira1::ComboBox1Change()
{
    // The new material data are for the next calculation. tetu_ still holds the section found with
    // the former grade, so the step-up is disabled until then.
    kozai_.inputkou(StudGradeIndex(*ComboBox1));
    BitBtn5->setEnabled(false);
}

// Connected to textActivated, which Qt emits only for a choice made by the user; text set in the
// box by code does not change the picture.
void TFShasira1::ComboBox2Change(const QString& line) { PaintBox1->SetType(LoadTypeOfLine(line)); }

} // namespace ui
