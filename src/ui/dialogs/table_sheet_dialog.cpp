/*
 * Runs a small calculation sheet and passes its rows to and from a string list owned by the
 * caller. FormCreate fills the grid from the list and the stored settings; Calculate reads columns
 * A and B, writes the result column and the total; OKClick calculates again and only then lets
 * FillList rebuild the list. The grid class steers Enter through the cells, and an open cell
 * editor has to be committed before the cells are read or cleared. The number helpers at the top
 * decide what text counts as a number and how results are cut.
 */
#include "ui/dialogs/table_sheet_dialog.h"

#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/text/jtext_utils.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/dialog_number_fields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// The index is the number of decimals, so the table's length also sets the highest count allowed,
// 5. The entries of ComboBox1 must keep step with it.
constexpr std::array<double, 6> kSheetPowersOfTen = {1, 10, 100, 1000, 10000, 100000};
constexpr int kSheetMostDecimals = static_cast<int>(kSheetPowersOfTen.size()) - 1;
constexpr double kDefaultXPitch = 17, kDefaultYPitch = 5;
constexpr Qt::Alignment kSheetCellAlignment = Qt::AlignRight | Qt::AlignTop;

bool SheetEnterKey(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

QToolButton* SheetButton(QWidget* parent, const QString& caption, bool toggle = false)
{
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setCheckable(toggle);
    // A click takes the focus, so that a cell being typed is written first.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

TSaEdit* SheetPitchEdit(QWidget* parent)
{
    TSaEdit* e = MakeNumericEdit(parent, {true, 9, 9, 9});
    e->setEnterFocusMove(true);
    e->setFixedWidth(90);
    return e;
}

} // namespace

double Keta_Marume(int d, double v)
{
    // The cut works on the value as the sheet shows it (15 significant
    // digits): 4.35 × 100 is 434.99999999999994 in binary, shown and cut
    // as 435.
    double magnitude = std::fabs(v);
    // Infinities and NaN have no digits to shorten and skip the trip through text. Should the text
    // not read back as a number, the magnitude stays as it was.
    if (std::isfinite(magnitude))
        magnitude = StrToFloatDef(FloatToStr(magnitude), magnitude);
    double cut = 0;
    if (d <= 0) {
        cut = std::trunc(magnitude);
    } else {
        // A count above 5 is held to 5, which keeps the index inside the table.
        const double p = kSheetPowersOfTen[static_cast<size_t>(std::min(d, kSheetMostDecimals))];
        cut = std::trunc(magnitude * p + 0.01) / p;
    }
    return v < 0 ? -cut : cut;
}

bool SheetCellValue(const QString& text, double& out)
{
    QString s = ToHalfWidth(text);
    // "1,234,567": thousands separators, however many.
    s.remove(u',');
    // Tested after the commas are gone, so a cell holding nothing but "," also counts as 0.
    if (s.isEmpty()) {
        out = 0;
        return true;
    }
    return TryStrToFloat(s, out);
}

// ---- The grid ----

SheetGrid::SheetGrid(QWidget* parent) : TCtrlGrid(parent)
{
    // A cell typed into for the first time is made from the prototype:
    // numbers stand at the right.
    auto* prototype = new QTableWidgetItem;
    prototype->setTextAlignment(kSheetCellAlignment);
    // The table widget takes ownership of the prototype and clones it for new cells.
    setItemPrototype(prototype);
    // The result column takes no typing while one of its cells is current.
    connect(this, &TCtrlGrid::Click, this, [this] { SetEditing(Col() != SheetColResult); });
}

// Row 0 is the title row, so the steps run through rows 1 to RowCount() - 1. With 61 rows in the
// grid, B of row 60 leads to A of row 1. In any column other than A and B the current cell stays
// where it is.
void SheetGrid::EnterStep()
{
    const int c = Col(), r = Row();
    if (c == SheetColA)
        SetCurrent(SheetColB, r);
    else if (c == SheetColB)
        SetCurrent(SheetColA, r >= RowCount() - 1 ? 1 : r + 1);
}

// Calculate and ClearClick call this first, because text still in an open editor is not yet in the
// cell. The commit must come before the close, which discards the editor. Calling the base class's
// closeEditor with NoHint goes round the override below, so the current cell does not step on.
void SheetGrid::CommitEdit()
{
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        TCtrlGrid::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void SheetGrid::keyPressEvent(QKeyEvent* event)
{
    if (!SheetEnterKey(event)) {
        TCtrlGrid::keyPressEvent(event);
        return;
    }
    // Enter in a cell being typed reaches here too; the step follows when
    // the editor closes with the text taken.
    if (state() != EditingState)
        EnterStep();
    // Accepted even when no step was taken, so that the Enter does not travel on to the parent
    // widgets.
    event->accept();
}

bool SheetGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!TCtrlGrid::edit(index, trigger, event))
        return false;
    // The editor exists only once the base class has opened it, so the attribute cannot be set any
    // earlier.
    if (QWidget* editor = indexWidget(index))
        editor->setAttribute(Qt::WA_InputMethodEnabled, false);
    return true;
}

void SheetGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The editor is closed before the step, so that the current cell moves in a grid that is no
    // longer editing. SubmitModelCache is the hint Qt's delegate gives when Enter ends the typing;
    // Tab and Escape come with other hints and take no Enter step.
    TCtrlGrid::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        EnterStep();
}

// ---- The dialog ----

TFhyou1::TFhyou1(QWidget* owner, QStringList& MyHyoustr) : QDialog(owner), MyHyoustr_(MyHyoustr)
{
    setWindowTitle(QStringLiteral("表計算"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMaximumWidth(365);

    SpeedButton1 = SheetButton(this, QStringLiteral("OK"));
    SpeedButton8 = SheetButton(this, QStringLiteral("結果のみ出力"), true);
    SpeedButton10 = SheetButton(this, QStringLiteral("ｷｬﾝｾﾙ"));
    SpeedButton9 = SheetButton(this, QStringLiteral(" ｸﾘｱ"));
    auto* top = new QHBoxLayout;
    for (QToolButton* b : {SpeedButton1, SpeedButton8, SpeedButton10, SpeedButton9})
        top->addWidget(b);
    top->addStretch();

    SpeedButton5 = SheetButton(this, QStringLiteral("×"), true);
    SpeedButton6 = SheetButton(this, QStringLiteral("÷"), true);
    SpeedButton4 = SheetButton(this, QStringLiteral("＋"), true);
    SpeedButton7 = SheetButton(this, QStringLiteral("－"), true);
    SpeedButton3 = SheetButton(this, QStringLiteral("計算"));
    auto* operations = new QButtonGroup(this);
    operations->setExclusive(true);
    auto* second = new QHBoxLayout;
    QToolButton* const byOperation[] = {SpeedButton5, SpeedButton6, SpeedButton4, SpeedButton7};
    // The button's position becomes its id in the group, and that id is the value Calculate
    // switches on. Reordering the array would change which operation a button stands for.
    for (int op = 0; op < 4; ++op) {
        QToolButton* b = byOperation[op];
        operations->addButton(b, op);
        b->setMinimumWidth(32);
        second->addWidget(b);
    }
    SpeedButton5->setChecked(true);
    // A change of operation reports twice, once for the button going off and once for the one
    // coming on; only the latter sets the code. The connection is made after "×" was checked, so
    // at the start Sikiichi relies on its initial 0, which is the same operation.
    connect(operations, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Sikiichi = static_cast<uint8_t>(id);
    });
    second->addSpacing(12);
    second->addWidget(SpeedButton3);
    second->addStretch();

    PageControl1 = new QTabWidget(this);
    auto* sheet = new QWidget(PageControl1);
    PageControl1->addTab(sheet, QStringLiteral("表計算"));
    CtrlGrid1 = new SheetGrid(sheet);
    CtrlGrid1->SetColCount(4);
    CtrlGrid1->SetRowCount(SheetRows + 1);
    CtrlGrid1->SetColTitles({QString(), QStringLiteral("Ａ　　　"), QStringLiteral("Ｂ　　　"),
                             QStringLiteral("小計　　")});
    // The widths add up to 332 of the dialog's 365 pixels; the rest has to hold the scroll bar and
    // the margins.
    const int widths[] = {30, 94, 108, 100};
    for (int c = 0; c < 4; ++c) {
        CtrlGrid1->SetColWidth(c, widths[c]);
        CtrlGrid1->SetColAlignment(c, kSheetCellAlignment);
    }
    CtrlGrid1->SetRowHeights(20);
    // Numbers only: the input method stays closed over the grid.
    CtrlGrid1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Edit1 = new QLineEdit(QStringLiteral("0"), sheet);
    Edit1->setReadOnly(true);
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->setFixedWidth(108);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("合計"), sheet));
    total->addWidget(Edit1);
    auto* sv = new QVBoxLayout(sheet);
    // The four columns and the scroll bar just fit the narrow window.
    sv->setContentsMargins(0, 0, 0, 2);
    sv->addWidget(CtrlGrid1);
    sv->addLayout(total);

    auto* output = new QWidget(PageControl1);
    PageControl1->addTab(output, QStringLiteral("出力設定"));
    ComboBox1 = new QComboBox(output);
    ComboBox1->addItems({QStringLiteral("0"), QStringLiteral("0.0"), QStringLiteral("0.00"),
                         QStringLiteral("0.000"), QStringLiteral("0.0000"),
                         QStringLiteral("0.00000")});
    // The entries are ordered by decimals, so the index is the count itself: "0.00" is index 2. An
    // index of -1, meaning no selection, leaves the last count in place.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            ketaSu = i;
    });
    SaEdit1 = SheetPitchEdit(output);
    SaEdit1->setText(QStringLiteral("17"));
    SaEdit2 = SheetPitchEdit(output);
    SaEdit2->setText(QStringLiteral("5"));
    SpeedButton2 = SheetButton(output, QStringLiteral("初期値に戻す"));
    auto* og = new QGridLayout(output);
    og->addWidget(new QLabel(QStringLiteral("計算出力桁数"), output), 0, 0);
    og->addWidget(ComboBox1, 0, 1);
    og->addWidget(new QLabel(QStringLiteral("Ｘ方向文字間隔"), output), 1, 0);
    og->addWidget(SaEdit1, 1, 1);
    og->addWidget(new QLabel(QStringLiteral("Ｙ方向文字間隔"), output), 2, 0);
    og->addWidget(SaEdit2, 2, 1);
    og->addWidget(SpeedButton2, 3, 1);
    og->setRowStretch(4, 1);
    og->setColumnStretch(2, 1);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);
    v->addLayout(top);
    v->addLayout(second);
    v->addWidget(PageControl1);
    // Low enough to stand 100 pixels below the top of an 800 x 600 screen.
    resize(365, 470);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { OKClick(); });
    connect(SpeedButton10, &QToolButton::clicked, this, [this] { CancelClick(); });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { ClearClick(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Calculate(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { DefaultsClick(); });
    // Comes after all widgets and connections are made, since it writes to the grid, the combo box
    // and the edits. It replaces the "17" and "5" set above with the stored pitches.
    FormCreate();
}

void TFhyou1::FormCreate()
{
    Han = true;
    // A stored count above 5 is brought down to 5, so that the combo box has an entry for it.
    ketaSu = std::min<int>(MemoSettei.HyouKeta, kSheetMostDecimals);
    ComboBox1->setCurrentIndex(ketaSu);
    // The empty first title belongs to the title row, which puts "1 " beside row 1.
    QStringList titles{QString()};
    for (int r = 1; r <= SheetRows; ++r)
        titles << QString::number(r) + u' ';
    CtrlGrid1->SetRowTitles(titles);
    // The list "/", "2", "3", "/", "4", "5", "/", "8", "15", "/" puts 2 and 3 in A, 4 and 5 in B,
    // and 8 and 15 in the results. Lines beyond row 60 of a column are passed over until the next
    // "/". An empty list leaves the cells blank.
    if (!MyHyoustr_.isEmpty()) {
        // Line 0 is the output mark; then A, B and the results, each ended
        // by "/" (the last one may end with the list).
        int column = SheetColA, row = 1;
        for (qsizetype i = 1; i < MyHyoustr_.size() && column <= SheetColResult; ++i) {
            const QString& line = MyHyoustr_.at(i);
            if (line == u"/") {
                ++column;
                row = 1;
            } else if (row <= SheetRows) {
                CtrlGrid1->SetCells(column, row++, line);
            }
        }
    }
    SpeedButton8->setChecked(MemoSettei.KekkaNomi);
    SaEdit1->setText(Format("%.3f", MemoSettei.x_pitch));
    SaEdit2->setText(Format("%.3f", MemoSettei.y_pitch));
    CtrlGrid1->SetCurrent(SheetColA, 1);
}

bool TFhyou1::Calculate()
{
    CtrlGrid1->CommitEdit();
    // All old results go first, so a row that is skipped, or not reached because of a bad cell,
    // shows no result from an earlier run.
    for (int r = 1; r <= SheetRows; ++r)
        CtrlGrid1->SetCells(SheetColResult, r, QString());
    double total = 0;
    for (int r = 1; r <= SheetRows; ++r) {
        const QString at = CtrlGrid1->Cells(SheetColA, r), bt = CtrlGrid1->Cells(SheetColB, r);
        // Except in a division, one empty cell counts as 0: A = 5 with an empty B gives 0 for "×"
        // and 5 for "＋". Under "÷" that row is skipped and its result stays blank.
        if ((at.isEmpty() && bt.isEmpty()) || (Sikiichi == 1 && bt.isEmpty()))
            continue;
        double a = 0, b = 0;
        // Returning false from here ends the whole calculation at the first bad cell, which is
        // made current so that it can be corrected.
        auto read = [this, r](int col, const QString& text, double& value) {
            if (SheetCellValue(text, value))
                return true;
            platform::MessageDlg(NotARealNumberMessage(text), platform::MsgKind::Error,
                                 platform::MbOK);
            CtrlGrid1->SetCurrent(col, r);
            CtrlGrid1->setFocus(Qt::OtherFocusReason);
            return false;
        };
        if (!read(SheetColA, at, a) || !read(SheetColB, bt, b))
            return false;
        double result = 0;
        switch (Sikiichi) {
        case 0: result = a * b; break;
        // A typed divisor of 0 gives the result 0 instead of an infinity that would spoil the
        // total.
        case 1: result = b == 0 ? 0 : a / b; break;
        case 2: result = a + b; break;
        default: result = a - b; break;
        }
        result = Keta_Marume(ketaSu, result);
        CtrlGrid1->SetCells(SheetColResult, r, FloatToStr(result));
        // The total adds the results as shown, not the uncut ones: three rows of 1 ÷ 3 at two
        // decimals give 0.33 each and a total of 0.99.
        total += Keta_Marume(ketaSu, result);
    }
    // Cut once more, because adding decimal fractions in binary can leave a tiny remainder. This
    // is reached only when no cell stopped the loop.
    Edit1->setText(FloatToStr(Keta_Marume(ketaSu, total)));
    SpeedButton1->setEnabled(true);
    return true;
}

// Expects the result column to be fresh, which is why OKClick runs Calculate first. The layout
// written here is the one FormCreate reads back. Rows are packed, so entries in rows 1 and 3
// return as rows 1 and 2.
void TFhyou1::FillList()
{
    MemoSettei.KekkaNomi = SpeedButton8->isChecked();
    MyHyoustr_.clear();
    MyHyoustr_ << (MemoSettei.KekkaNomi ? QStringLiteral("//") : QStringLiteral("/"));
    // Every row the calculation counted, in order: a gap in the sheet
    // leaves its empty rows out, not the rows after it.
    std::vector<int> rows;
    for (int r = 1; r <= SheetRows; ++r)
        if (!CtrlGrid1->Cells(SheetColA, r).isEmpty() || !CtrlGrid1->Cells(SheetColB, r).isEmpty())
            rows.push_back(r);
    for (int col : {SheetColA, SheetColB, SheetColResult}) {
        for (int r : rows) {
            const QString t = CtrlGrid1->Cells(col, r);
            // The "0" for an empty cell keeps the three columns equally long, so that the n-th
            // line of each belongs to the same row. Under "÷", A = 5 with an empty B goes out as
            // 5, 0 and 0.
            MyHyoustr_ << (t.isEmpty() ? QStringLiteral("0") : t);
        }
        MyHyoustr_ << QStringLiteral("/");
    }
}

bool TFhyou1::OKClick()
{
    // Nothing is stored before this succeeds; a bad cell leaves the list and the settings as they
    // were.
    if (!Calculate())
        return false;
    FillList();
    double x = 0, y = 0;
    // A pitch text that is no number falls back to 17 or 5 without a message and does not hold up
    // the closing.
    MemoSettei.x_pitch = TryStrToFloat(SaEdit1->text(), x) ? x : kDefaultXPitch;
    MemoSettei.y_pitch = TryStrToFloat(SaEdit2->text(), y) ? y : kDefaultYPitch;
    if (ComboBox1->currentIndex() >= 0)
        MemoSettei.HyouKeta = static_cast<uint8_t>(ComboBox1->currentIndex());
    done(QDialog::Accepted);
    return true;
}

void TFhyou1::ClearClick()
{
    // Without this, an editor still open would write its text into the cell after it had been
    // emptied.
    CtrlGrid1->CommitEdit();
    for (int r = 1; r <= SheetRows; ++r)
        for (int col : {SheetColA, SheetColB, SheetColResult})
            CtrlGrid1->SetCells(col, r, QString());
}

// The list and the stored settings need no restoring, since only OKClick writes them. Han is what
// tells the caller to leave the table alone.
void TFhyou1::CancelClick()
{
    Han = false;
    done(QDialog::Rejected);
}

// QDialog sends Escape and the frame's close button here. CancelClick ends through done(), not
// reject(), so the two do not call each other in a loop.
void TFhyou1::reject() { CancelClick(); }

void TFhyou1::DefaultsClick()
{
    // The same numbers as kDefaultXPitch and kDefaultYPitch, to be changed together with them. The
    // settings follow only with "OK".
    SaEdit1->setText(QStringLiteral("17"));
    SaEdit2->setText(QStringLiteral("5"));
}

} // namespace ui
