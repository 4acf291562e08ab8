/*
 * Computes a table for a beam from its mark, span and five load rows, and shows it as a text
 * report that can be copied. Typed values stay plain text in the controls and are checked only
 * when the calculation is started, in the order numbers, span, load positions. The copy button is
 * enabled only after a report has been shown. Settings are loaded at the end of the constructor
 * and saved in done(), both through the same list of keys.
 */
#include "ui/dialogs/cmq_table_dialog.h"

#include "calc/cmq_table.h"
#include "calc/secondary_beam.h"
#include "model/program_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/calculator_dialog_parts.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/klist_key_bindings.h"
#include "ui/panels/calculation_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

const QString kCmqSection = QStringLiteral("cmqkei");
// Counted in CP932 bytes, not characters: 60 bytes hold 30 full-width characters or 60 ASCII ones.
constexpr int kCmqMarkBytes = 60;

// Shared by loading and saving, so that both use the same keys. The list points at the controls of
// the dialog and is made anew for each use; the controls must exist by then. The span is stored as
// text, so an unfinished entry survives as typed.
std::vector<KListKey> CmqKeys(TFcmqk1& d)
{
    std::vector<KListKey> keys = {
        {u"fugo", d.Edit1, KListKeyKind::Text, u""},
        {u"L", d.NValEdit1, KListKeyKind::Text, u""},
    };
    AppendLoadRowKeys(keys, d.CtrlGrid1);
    return keys;
}

} // namespace

// The type list is made before the grid, which takes it as the editor of its TYPE column. The
// stored values come last, when every control they go into exists.
TFcmqk1::TFcmqk1(QWidget* owner, bool writable) : QDialog(owner), writable_(writable)
{
    setWindowTitle(QStringLiteral("Ｃ Ｍｏ Ｑの計算"));
    auto* pictureGroup = new QGroupBox(QStringLiteral("荷重図"), this);
    PaintBox1 = new LoadPictureBox(pictureGroup, calc::LoadPictureSet::Table, QSize(129, 129),
                                   Qt::black, true);
    (new QVBoxLayout(pictureGroup))->addWidget(PaintBox1);

    auto* inputGroup = new QGroupBox(QStringLiteral("入力"), this);
    Edit1 = new QLineEdit(inputGroup);
    NValEdit1 = new TSaEdit(inputGroup);
    NValEdit1->setText(QStringLiteral("0"));
    ComboBox1 = MakeLoadTypeEditor(inputGroup, true);
    CtrlGrid1 = MakeLoadGrid(inputGroup, ComboBox1, {" ", "TYPE", "DATA1", "DATA2"});
    CtrlGrid1->SetCells(0, 0, QStringLiteral(" "));
    FitGrid(*CtrlGrid1, {45, 48, 65, 64}, 18);
    auto* inputLayout = new QGridLayout(inputGroup);
    inputLayout->addWidget(new QLabel(QStringLiteral("符号"), inputGroup), 0, 0);
    inputLayout->addWidget(Edit1, 0, 1, 1, 2);
    inputLayout->addWidget(new QLabel(QStringLiteral("スパン"), inputGroup), 1, 0);
    inputLayout->addWidget(NValEdit1, 1, 1);
    inputLayout->addWidget(new QLabel(QStringLiteral("ｍ"), inputGroup), 1, 2);
    inputLayout->addWidget(CtrlGrid1, 2, 0, 1, 3);

    Memo1 = MakeReportMemo(this);
    Memo1->setMinimumSize(620, 230);
    Button1 = new QPushButton(QStringLiteral("計算"), this);
    Button2 = new QPushButton(QStringLiteral("閉じる"), this);
    Button3 = new QPushButton(QStringLiteral("クリア"), this);
    Button4 = new QPushButton(QStringLiteral("結果ｺﾋﾟｰ"), this);
    Button4->setEnabled(false);
    auto* top = new QHBoxLayout;
    top->addWidget(pictureGroup);
    top->addWidget(inputGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Memo1);
    AddButtonRow(*layout, {Button1, Button3, Button4, Button2});

    connect(Edit1, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(Button1, &QPushButton::clicked, this, &TFcmqk1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button3, &QPushButton::clicked, this, &TFcmqk1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFcmqk1::Button4Click);
    // textActivated is sent when the user picks a line, not when code changes it, so the picture
    // follows the user's choices alone.
    connect(ComboBox1, &QComboBox::textActivated, this, &TFcmqk1::ComboBox1Change);

    LoadCmqSettings();
}

// Two steps: the panel's rule gives the wished place for this width, then the dialog is shifted if
// the screen cuts it off.
void TFcmqk1::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    const QPoint at = CalculatorPlace(Calculator::Cmq, mainWindow, panelAreaWidth, width());
    PlaceCalculatorOnScreen(*this, mainWindow, at);
}

void TFcmqk1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Edit1->setFocus(Qt::OtherFocusReason);
}

// A stored row covers its title cell too, so the titles are set again after the loading.
void TFcmqk1::LoadCmqSettings()
{
    LoadCalculatorKeys(kCmqSection, CmqKeys(*this));
    RelabelLoadGrid(*CtrlGrid1, QStringLiteral("-----"));
}

void TFcmqk1::SaveCmqSettings() { SaveCalculatorKeys(kCmqSection, CmqKeys(*this), writable_); }

// The close button, the title bar and Escape all end here, so the values are saved however the
// dialog is closed. The cell editor is put away before the cells are read.
void TFcmqk1::done(int r)
{
    CtrlGrid1->ControlHide();
    SaveCmqSettings();
    QDialog::done(r);
}

void TFcmqk1::Button1Click()
{
    CtrlGrid1->ControlHide();
    calccore::Rinputdata beam;
    beam.fgo = model::CutToCp932Bytes(Edit1->text(), kCmqMarkBytes);
    // A refused number leaves no table computed from values no longer typed.
    const auto refused = [this] {
        Memo1->clear();
        Button4->setEnabled(false);
    };
    if (!ReadCalcFloat(*NValEdit1, beam.Spn))
        return refused();
    // Row 0 and column 0 of the grid hold titles, so grid row 1 goes to element 0 and row 5 to
    // element 4. Reading stops at the first refused cell, and only one message appears.
    for (int r = 1; r <= kLoadGridRows; ++r) {
        calccore::RGriddata& row = beam.inpData[static_cast<size_t>(r - 1)];
        if (!ReadCalcIntCell(*CtrlGrid1, 1, r, row._Type) ||
            !ReadCalcFloatCell(*CtrlGrid1, 2, r, row.Data1) ||
            !ReadCalcFloatCell(*CtrlGrid1, 3, r, row.Data2))
            return refused();
    }
    // An empty span box reads as 0 and so passes the number check above; it is stopped here,
    // before the load positions are compared with the span.
    if (beam.Spn <= 0) {
        platform::ShowMessage(QString::fromUtf16(calc::kBeamDataMissing));
        FocusForCorrection(*NValEdit1);
        return;
    }
    // A load off the span is corrected where it was typed; the table of
    // other loads no longer stands for this beam.
    for (int r = 1; r <= kLoadGridRows; ++r) {
        const calccore::RGriddata& row = beam.inpData[static_cast<size_t>(r - 1)];
        // An empty text means that the position is accepted. The check looks at DATA2, which is
        // why a refusal leads to column 3.
        const QString refusal =
            calccore::LoadPositionRefusal(calccore::CMQForm::Table, row._Type, beam.Spn, row.Data2);
        if (!refusal.isEmpty()) {
            Memo1->clear();
            Button4->setEnabled(false);
            RefuseCell(*CtrlGrid1, 3, r, refusal);
            return;
        }
    }
    ShowReport(*Memo1, calc::CmqTableLines(calc::ComputeCmqTable(beam)));
    Button4->setEnabled(true);
    Edit1->setFocus(Qt::OtherFocusReason);
}

// The mark is only selected, not erased, so typing replaces it and leaving it alone keeps it.
void TFcmqk1::Button3Click()
{
    Edit1->selectAll();
    NValEdit1->setText(QStringLiteral("0"));
    ClearLoadCells(*CtrlGrid1);
    Memo1->clear();
    Button4->setEnabled(false);
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TFcmqk1::Button4Click() { CopyReport(*Memo1); }

void TFcmqk1::ComboBox1Change(const QString& line) { PaintBox1->SetType(LoadTypeOfLine(line)); }

} // namespace ui
