/*
 * Builds the input and result parts of calculator dialogs and moves values between them, the
 * calculation's data and the settings file. The number readers return false after they have shown
 * the message and led the user back to the bad entry, so a caller only has to stop. Box and cell
 * readers share one path each and take the parser as a function pointer. Widgets made here belong
 * to the Qt parent passed in, and reference parameters hand the inner ones back to the caller.
 */
#include "ui/dialogs/calculator_dialog_parts.h"

#include "calccore/report_number_helpers.h"
#include "kernel/parse.h"
#include "platform/clipboard.h"
#include "platform/font_faces.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/screen_placement.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/mainwindow/klist_file.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>

namespace ui {

namespace {

constexpr int kReportFontPixels = 15;

} // namespace

void RefuseCell(TCtrlGrid& grid, int col, int row, const QString& message)
{
    // The message comes first because its box takes the keyboard focus; the grid gets it back only
    // afterwards.
    platform::MessageDlg(message, platform::MsgKind::Error, platform::MbOK);
    grid.setFocus(Qt::OtherFocusReason);
    // Here col and row count the title cells, but the model index below does not, hence the
    // subtraction: with one fixed row, grid row 1 is model row 0.
    grid.SetCurrent(col, row);
    // A cell without its own control opens its editor with the text selected.
    if (!grid.GetControl(col, row))
        static_cast<QAbstractItemView&>(grid).edit(
            grid.model()->index(row - TCtrlGrid::FixedRows, col - TCtrlGrid::FixedCols));
}

QString CalculatorKListFile() { return platform::ProgramFolder() + QLatin1String(KListFileName); }

void PlaceCalculatorOnScreen(QWidget& dialog, const QWidget* mainWindow, QPoint at)
{
    PlaceOnScreen(dialog, at, mainWindow);
}

void LoadCalculatorKeys(const QString& section, const std::vector<KListKey>& keys)
{
    ReadKListKeys(platform::IniFile(CalculatorKListFile()), section, keys);
}

void SaveCalculatorKeys(const QString& section, const std::vector<KListKey>& keys, bool writable)
{
    // Without write permission the values are dropped silently; the caller gets no sign of it.
    if (!writable)
        return;
    platform::IniFile ini(CalculatorKListFile());
    WriteKListKeys(ini, section, keys);
    SaveSettingsFile(ini);
}

QTabWidget* MakeInputResultTabs(QWidget* parent, QWidget*& input, QWidget*& result)
{
    auto* tabs = new QTabWidget(parent);
    input = new QWidget(tabs);
    result = new QWidget(tabs);
    tabs->addTab(input, QStringLiteral("入力"));
    tabs->addTab(result, QStringLiteral("計算結果"));
    return tabs;
}

QGroupBox* MakeMarkSpanGroup(QWidget* parent, const QString& spanCaption, int markChars,
                             QLineEdit*& mark, QLineEdit*& span)
{
    auto* group = new QGroupBox(QStringLiteral("符号・スパン入力"), parent);
    mark = new QLineEdit(group);
    mark->setMaxLength(markChars);
    span = new QLineEdit(group);
    auto* layout = new QGridLayout(group);
    layout->addWidget(new QLabel(QStringLiteral("符号"), group), 0, 0);
    layout->addWidget(mark, 0, 1, 1, 2);
    layout->addWidget(new QLabel(spanCaption, group), 1, 0);
    layout->addWidget(span, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("m"), group), 1, 2);
    return group;
}

void AddButtonRow(QBoxLayout& layout, std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons) {
        // Inside a QDialog a push button is auto-default, so Enter in an edit box would click one
        // of these.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    layout.addLayout(row);
}

// Row 0 and column 0 hold titles and row labels, so both loops start at 1 and leave them standing.
void ClearLoadCells(TCtrlGrid& grid)
{
    grid.ControlHide();
    for (int r = 1; r <= kLoadGridRows; ++r)
        for (int c = 1; c <= 3; ++c)
            grid.SetCells(c, r, QString());
}

QPlainTextEdit* MakeReportMemo(QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    // A long report line scrolls sideways; wrapping would break the columns of the fixed-pitch
    // text.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f = platform::FontForFace(u"ＭＳ ゴシック");
    f.setPixelSize(kReportFontPixels);
    memo->setFont(f);
    return memo;
}

void ShowReport(QPlainTextEdit& memo, const QStringList& lines) { memo.setPlainText(lines.join(u'\n')); }

void CopyReport(const QPlainTextEdit& memo)
{
    // An empty report leaves the clipboard's present contents alone.
    if (memo.document()->isEmpty())
        return;
    platform::Clipboard::System().SetText(memo.toPlainText());
}

// The buttons in actOnResult need a result to work on, so they go off together with it. Nothing
// here turns them on again: the caller does that after the next calculation.
void ClearMemberResult(QLabel& stress, QLabel& member, QPlainTextEdit& memo,
                       std::initializer_list<QPushButton*> actOnResult)
{
    stress.clear();
    member.clear();
    memo.clear();
    for (QPushButton* b : actOnResult)
        b->setEnabled(false);
}

namespace {

using NumberReader = bool (*)(const QString&, double&);

// Empty or blank text counts as 0 and succeeds. The trimming serves only that test; other text
// reaches the parser with its spaces.
bool ParseDoubleText(const QString& text, double& out)
{
    if (text.trimmed().isEmpty()) {
        out = 0;
        return true;
    }
    return TryStrToFloat(text, out);
}

bool ReadBoxNumber(QLineEdit& box, double& out, NumberReader read)
{
    if (read(box.text(), out))
        return true;
    platform::MessageDlg(NotARealNumberMessage(box.text()), platform::MsgKind::Error,
                         platform::MbOK);
    FocusForCorrection(box);
    return false;
}

bool ReadCellNumber(TCtrlGrid& grid, int col, int row, double& out, NumberReader read)
{
    const QString text = grid.Cells(col, row);
    if (read(text, out))
        return true;
    RefuseCell(grid, col, row, NotARealNumberMessage(text));
    return false;
}

} // namespace

bool ReadCalcFloat(QLineEdit& box, double& out)
{
    return ReadBoxNumber(box, out, calccore::ParseFloatText);
}

bool ReadCalcFloatCell(TCtrlGrid& grid, int col, int row, double& out)
{
    return ReadCellNumber(grid, col, row, out, calccore::ParseFloatText);
}

bool ReadCalcDouble(QLineEdit& box, double& out) { return ReadBoxNumber(box, out, ParseDoubleText); }

// Has its own body because a NumberReader delivers a double, while this needs an int32_t.
bool ReadCalcIntCell(TCtrlGrid& grid, int col, int row, int32_t& out)
{
    const QString text = grid.Cells(col, row);
    if (calccore::ParseIntText(text, out))
        return true;
    RefuseCell(grid, col, row, NotAnIntegerMessage(text));
    return false;
}

// Reads row by row, left to right, and stops at the first bad cell, so the user sees one message.
// What was read before stays in rows: with a bad cell in column 2 of row 3, rows[0], rows[1] and
// rows[2].type are already overwritten. Use rows only when this returns true.
bool ReadLoadRows(TCtrlGrid& grid, std::array<calc::LoadRow, calc::kLoadRows>& rows,
                  bool fullPrecision)
{
    // The choice affects the two value columns only; the type in column 1 is read as an integer
    // either way.
    const NumberReader read = fullPrecision ? ParseDoubleText : calccore::ParseFloatText;
    for (int r = 1; r <= calc::kLoadRows; ++r) {
        calc::LoadRow& row = rows[static_cast<size_t>(r - 1)];
        if (!ReadCalcIntCell(grid, 1, r, row.type) || !ReadCellNumber(grid, 2, r, row.data1, read) ||
            !ReadCellNumber(grid, 3, r, row.data2, read))
            return false;
    }
    return true;
}

bool ReadCalcCodeCell(TCtrlGrid& grid, int col, int row, int32_t& out)
{
    // Only the first character counts, so an entry may carry text after its code, but a code must
    // be one digit: "2 abc" gives 2, "12" gives 1.
    const QString first = grid.Cells(col, row).left(1);
    if (calccore::ParseIntText(first, out))
        return true;
    RefuseCell(grid, col, row, NotAnIntegerMessage(first));
    return false;
}

TCtrlGrid* MakeLoadGrid(QWidget* parent, QComboBox* typeEditor, const QStringList& titles)
{
    auto* grid = new TCtrlGrid(parent);
    grid->SetEditing(true);
    grid->SetColCount(4);
    grid->SetRowCount(kLoadGridRows + 1);
    grid->SetColTitles(titles);
    RelabelLoadGrid(*grid, titles.value(0));
    grid->Ctrls().Add(1, -1, typeEditor);
    // FitGrid sizes a grid to its cells exactly, which leaves nothing to scroll.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

// Needs the final row count and one width per column, since a column left out is missing from the
// total. Widths 40, 60, 60, 60 with 6 rows of 20 and a frame of 1 give 222 by 122.
void FitGrid(TCtrlGrid& grid, std::initializer_list<int> widths, int rowHeight)
{
    int col = 0, width = 0;
    for (int w : widths) {
        grid.SetColWidth(col++, w);
        width += w;
    }
    grid.SetRowHeights(rowHeight);
    const int frame = 2 * grid.frameWidth();
    grid.setFixedSize(width + frame, grid.RowCount() * rowHeight + frame);
}

// Both tables hold five entries, so kLoadGridRows must not exceed that. The defaults match the
// labels RelabelLoadGrid writes; r + 1 skips the title row.
void AppendLoadRowKeys(std::vector<KListKey>& keys, TCtrlGrid* grid)
{
    static const char16_t* const rowKeys[] = {u"kazyu1", u"kazyu2", u"kazyu3", u"kazyu4", u"kazyu5"};
    static const char16_t* const rowDefaults[] = {u"NO.1", u"NO.2", u"NO.3", u"NO.4", u"NO.5"};
    for (int r = 0; r < kLoadGridRows; ++r)
        keys.push_back({rowKeys[r], grid, KListKeyKind::Row, rowDefaults[r], r + 1});
}

void RelabelLoadGrid(TCtrlGrid& grid, const QString& corner)
{
    grid.SetCells(0, 0, corner);
    for (int r = 1; r <= kLoadGridRows; ++r)
        grid.SetCells(0, r, QStringLiteral("NO.%1").arg(r));
}

QComboBox* MakeLoadTypeEditor(QWidget* parent, bool withCantilevers)
{
    auto* box = new QComboBox(parent);
    QStringList items = {"1", "2", "3", "4", "5", "6", "7"};
    if (withCantilevers)
        items << "10" << "11" << "12";
    // The blank entry lets the user take a chosen type back.
    items << " ";
    box->addItems(items);
    // The longest list has 7 + 3 + 1 = 11 entries and so opens without scrolling.
    box->setMaxVisibleItems(12);
    box->hide();
    return box;
}

// toInt gives 0 for text that is no number, so the blank entry " " becomes 0 and "10" becomes 10.
int LoadTypeOfLine(const QString& line) { return line.trimmed().toInt(); }

LoadPictureBox::LoadPictureBox(QWidget* parent, calc::LoadPictureSet set, QSize size,
                               QColor textColor, bool whiteFrame)
    : QWidget(parent), set_(set), textColor_(textColor), whiteFrame_(whiteFrame)
{
    setFixedSize(size);
}

void LoadPictureBox::SetType(int type)
{
    type_ = type;
    update();
}

void LoadPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (whiteFrame_) {
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges at x + width and y + height; without
        // the - 1 they would fall outside the widget.
        p.drawRect(0, 0, width() - 1, height() - 1);
    } else {
        p.fillRect(rect(), palette().window());
    }
    calc::DrawLoadTypePicture(p, width(), type_, set_, textColor_);
}

} // namespace ui
