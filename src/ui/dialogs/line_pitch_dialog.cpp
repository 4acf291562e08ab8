/*
 * Edits the dash and gap pitches of line types 2 to 9, as integers for the screen on one page and
 * as real millimetres for printing on the other. The grids are filled from the canvas on
 * construction; OK writes them back to the canvas, while Button6Click writes them to the settings
 * file and leaves the dialog open. Both first read the two grids into a temporary Pitches through
 * ReadGrids, so one bad cell stops them before anything is stored. A grid row is the line type;
 * columns 1 to 3 are long dash, short dash and gap.
 */
#include "ui/dialogs/line_pitch_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "platform/gdi_canvas.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/picker_sample_line.h"
#include "ui/dialogs/dialog_number_fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace ui {

namespace {

// A value column c is element c - 1 in Pitches and in the default table; column 0 holds the row
// titles.
constexpr int kLong = 1, kShort = 2, kGapColumn = 3; // value grid columns
constexpr int kColWidth = 72;
const QString kNotApplicable = QStringLiteral("---");

bool HasShortDash(int typ) { return typ >= 5 && typ <= 8; }
// Filling, editing, defaults and reading all ask this, so they agree on which cells hold a number.
// The short dash of type 4 does not, that of type 5 does, and row 1 has none.
bool ApplicableCell(int col, int row)
{
    return row >= 2 && row <= 9 && col >= kLong && col <= kGapColumn &&
           (col != kShort || HasShortDash(row));
}

// "基本設定値": long dash, short dash, gap of line types 2-9 (empty: none).
struct DefaultPitch {
    const char* screen[3];
    const char* print[3];
};
constexpr DefaultPitch kDefaultPitches[8] = {
    {{"4", "", "3"}, {"0.5", "", "0.8"}},      {{"8", "", "5"}, {"4", "", "0.8"}},
    {{"16", "", "3"}, {"8", "", "0.8"}},       {{"16", "2", "3"}, {"8", "0.8", "0.8"}},
    {{"40", "2", "3"}, {"16", "0.8", "0.8"}},  {{"16", "2", "3"}, {"8", "0.8", "0.8"}},
    {{"40", "2", "3"}, {"16", "0.8", "0.8"}},  {{"1", "", "4"}, {"0.2", "", "0.8"}},
};

} // namespace

// ---- The sample column ----

LineSampleColumn::LineSampleColumn(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

QSize LineSampleColumn::sizeHint() const { return QSize(56, Rows * RowHeight); }

QImage LineSampleColumn::Picture() const
{
    QImage img(size(), QImage::Format_RGB32);
    const TColor window = platform::RgbToTColor(palette().color(QPalette::Base).rgb());
    img.fill(palette().color(QPalette::Base));
    platform::GdiCanvas c(&img);
    // Row 0 is left out because the caption button lies over it. The other rows have the grid's
    // row height, so each sample stands beside its line type.
    for (int row = 1; row < Rows; ++row) {
        const int L = 0, T = row * RowHeight, R = width(), B = T + RowHeight;
        // Pen and brush start afresh in each row, so nothing set for one sample carries over to
        // the next.
        c.Pen = platform::TPen{};
        c.Brush = platform::TBrush{};
        c.Brush.Color = window;
        c.FillRect(L + 2, T + 2, R - 2, B - 2);
        c.Pen.Color = platform::clBlack;
        c.Pen.Width = row == 9 ? 1 : 2;
        // A row from 40 to 60 gets its line at 40 + 20 / 2 = 50.
        const int mid = T + std::abs(T - B) / 2;
        DrawSampleLine(L, mid, R, mid, row, c);
    }
    c.end();
    return img;
}

void LineSampleColumn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Picture());
}

// ---- Tsendot ----

Tsendot::Tsendot(QWidget* owner, TcadBox& canvas, bool writable)
    : QDialog(owner), canvas_(canvas), writable_(writable)
{
    setWindowTitle(QStringLiteral("線種ﾋﾟｯﾁ設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true);
    TabSheet1 = BuildPage(QStringLiteral("画面ピッチ （入力値 ≧ 1 　整数） "), CtrlGrid1, DrawGrid1);
    TabSheet2 = BuildPage(QStringLiteral("印刷ピッチ単位 mm （入力値 ≧ 0.1 　実数） "), CtrlGrid2,
                          DrawGrid2);
    // Button5Click and RefuseCell go by this order: index 0 is the screen page, index 1 the print
    // page.
    PageControl1->addTab(TabSheet1, QStringLiteral("画面"));
    PageControl1->addTab(TabSheet2, QStringLiteral("印刷"));
    PageControl1->setCurrentIndex(1);
    top->addWidget(PageControl1);

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button5 = new QPushButton(QStringLiteral("基本設定値"), this);
    Button6 = new QPushButton(QStringLiteral("初期設定に登録"), this);
    for (QPushButton* b : {Button1, Button2, Button5, Button6}) {
        // An auto-default button in a dialog can be pressed by Enter, which is also a key used
        // while typing in the cells.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &Tsendot::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tsendot::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &Tsendot::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &Tsendot::Button6Click);

    FormCreate();
    setFixedSize(sizeHint());
}

QWidget* Tsendot::BuildPage(const QString& label, TCtrlGrid*& grid, LineSampleColumn*& samples)
{
    auto* page = new QWidget(PageControl1);
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(label, page));
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    v->addLayout(row);

    samples = new LineSampleColumn(page);
    // The caption over the samples is a button that does nothing.
    auto* caption = new QPushButton(QStringLiteral("線"), samples);
    caption->setFocusPolicy(Qt::NoFocus);
    caption->setGeometry(0, 0, samples->width(), LineSampleColumn::RowHeight);

    grid = new TCtrlGrid(page);
    grid->SetColCount(4);
    grid->SetRowCount(LineSampleColumn::Rows);
    grid->SetColTitles({QStringLiteral("線種番号"), QStringLiteral("長線ﾋﾟｯﾁ"),
                        QStringLiteral("短線ﾋﾟｯﾁ"), QStringLiteral("空きﾋﾟｯﾁ")});
    QStringList rows{QStringLiteral("線種番号")};
    for (int n = 1; n <= 9; ++n)
        rows.push_back(QStringLiteral("NO %1").arg(n));
    grid->SetRowTitles(rows);
    // Four columns of 72 make 288, plus the frame on both sides; with a frame of 1 that is 290.
    // The grid is fixed at its full size, as its scroll bars are switched off.
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < 4; ++c) {
        grid->SetColWidth(c, kColWidth);
        grid->SetColAlignment(c, Qt::AlignHCenter | Qt::AlignTop);
        width += kColWidth;
    }
    grid->SetRowHeights(LineSampleColumn::RowHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFixedSize(width, LineSampleColumn::Rows * LineSampleColumn::RowHeight +
                                  2 * grid->frameWidth());
    // Editing starts switched off; CtrlGridClick turns it on or off for the cell clicked.
    grid->SetEditing(false);
    TCtrlGrid* g = grid;
    connect(grid, &TCtrlGrid::Click, this, [this, g] { CtrlGridClick(*g); });

    row->addWidget(samples, 0, Qt::AlignTop);
    row->addWidget(grid, 0, Qt::AlignTop);
    row->addStretch(1);
    return page;
}

void Tsendot::FormCreate()
{
    for (TCtrlGrid* g : {CtrlGrid1, CtrlGrid2})
        for (int row = 1; row <= 9; ++row)
            for (int col = kLong; col <= kGapColumn; ++col)
                if (!ApplicableCell(col, row))
                    g->SetCells(col, row, kNotApplicable);
    for (int typ = 2; typ <= 9; ++typ) {
        // Element 0 is the long dash, 1 the short dash and 3 the gap. Element 2 is not shown, as
        // Button1Click derives it from the short dash.
        const auto& sp = canvas_.Senpitch[static_cast<size_t>(typ)];
        const auto& pp = canvas_.prSenpitch[static_cast<size_t>(typ)];
        CtrlGrid1->SetCells(kLong, typ, QString::number(sp[0]));
        CtrlGrid1->SetCells(kGapColumn, typ, QString::number(sp[3]));
        CtrlGrid2->SetCells(kLong, typ, FloatToStr(pp[0]));
        CtrlGrid2->SetCells(kGapColumn, typ, FloatToStr(pp[3]));
        if (HasShortDash(typ)) {
            CtrlGrid1->SetCells(kShort, typ, QString::number(sp[1]));
            CtrlGrid2->SetCells(kShort, typ, FloatToStr(pp[1]));
        }
    }
}

// A click on a title or on a "---" cell turns editing off again.
void Tsendot::CtrlGridClick(TCtrlGrid& grid)
{
    grid.SetEditing(ApplicableCell(grid.Col(), grid.Row()));
}

// Fills only the page in front, and only its grid; the canvas keeps its pitches until OK.
void Tsendot::Button5Click()
{
    const bool screen = PageControl1->currentIndex() == 0;
    TCtrlGrid* grid = screen ? CtrlGrid1 : CtrlGrid2;
    for (int typ = 2; typ <= 9; ++typ) {
        const DefaultPitch& d = kDefaultPitches[typ - 2];
        const char* const* v = screen ? d.screen : d.print;
        for (int col = kLong; col <= kGapColumn; ++col)
            if (ApplicableCell(col, typ))
                grid->SetCells(col, typ, QString::fromLatin1(v[col - 1]));
    }
}

// The page with the bad cell comes to the front before the message, so the user sees which one is
// meant, and a grid on a hidden page could not take the focus. The result is false so that
// ReadGrids can return it directly.
bool Tsendot::RefuseCell(TCtrlGrid& grid, int col, int row, const QString& problem)
{
    const bool screen = &grid == CtrlGrid1;
    PageControl1->setCurrentIndex(screen ? 0 : 1);
    platform::MessageDlg(QStringLiteral("%1 %2 の%3: ")
                                 .arg(PageControl1->tabText(screen ? 0 : 1), grid.Cells(0, row),
                                      grid.Cells(col, 0)) +
                             problem,
                         platform::MsgKind::Error, platform::MbOK);
    grid.setFocus(Qt::OtherFocusReason);
    grid.SetCurrent(col, row);
    return false;
}

// Stops at the first bad cell, the screen grid before the print grid. After false, p is only
// partly filled and must not be used.
bool Tsendot::ReadGrids(Pitches& p)
{
    for (TCtrlGrid* g : {CtrlGrid1, CtrlGrid2}) {
        const bool screen = g == CtrlGrid1;
        for (int typ = 2; typ <= 9; ++typ)
            for (int col = kLong; col <= kGapColumn; ++col) {
                if (!ApplicableCell(col, typ))
                    continue;
                const QString text = g->Cells(col, typ);
                const size_t t = static_cast<size_t>(typ), k = static_cast<size_t>(col - 1);
                // "2.5" is refused on the screen page, which takes integers, but accepted on the
                // print page.
                if (screen ? !TryStrToInt(text, p.screen[t][k]) : !TryStrToFloat(text, p.print[t][k]))
                    return RefuseCell(*g, col, typ,
                                      screen ? NotAnIntegerMessage(text) : NotARealNumberMessage(text));
            }
    }
    return true;
}

bool Tsendot::Button1Click()
{
    Pitches p;
    if (!ReadGrids(p))
        return false;
    for (size_t typ = 2; typ <= 9; ++typ) {
        // Pitches has three values for a type and the canvas four, so the gap moves from element 2
        // to element 3. Type 7 with 16, 2, 3 becomes 16, 2, 2, 3, the short dash standing twice.
        // For types without a short dash, elements 1 and 2 keep what they held.
        const auto& s = p.screen[typ];
        auto& sp = canvas_.Senpitch[typ];
        sp[0] = s[0];
        sp[3] = s[2];
        if (HasShortDash(static_cast<int>(typ)))
            sp[1] = s[1];
        if (typ == 7 || typ == 8)
            sp[2] = s[1];
    }
    for (size_t typ = 2; typ <= 9; ++typ) {
        const auto& r = p.print[typ];
        auto& pp = canvas_.prSenpitch[typ];
        pp[0] = r[0];
        pp[3] = r[2];
        // Unlike the screen pitches, elements that a type does not use are set to 0: type 5 with
        // 8, 0.8, 0.8 becomes 8, 0.8, 0, 0.8.
        pp[1] = HasShortDash(static_cast<int>(typ)) ? r[1] : 0.0;
        pp[2] = typ == 7 || typ == 8 ? r[1] : 0.0;
    }
    done(QDialog::Accepted);
    return true;
}

void Tsendot::Button2Click() { done(QDialog::Rejected); }

// Registers what the grids show, even if OK was never pressed, and leaves the canvas alone.
// Without write permission it returns false with no message.
bool Tsendot::Button6Click()
{
    if (!writable_)
        return false;
    Pitches p;
    if (!ReadGrids(p))
        return false;
    const QString file = platform::ProgramSettingsFile();
    platform::IniFile ini(file);
    for (int typ = 2; typ <= 9; ++typ) {
        const QString n = QString::number(typ);
        const auto& s = p.screen[static_cast<size_t>(typ)];
        const auto& r = p.print[static_cast<size_t>(typ)];
        ini.writeString("SenDot", "Dot" + n, QString::number(s[0]));
        ini.writeString("SenDotPrint", "Dot" + n, FloatToStr(r[0]));
        if (HasShortDash(typ)) {
            // The type is appended to the key, so type 5 gives "Dot25". Short dashes exist for
            // types 5 to 8 only, so these keys do not meet the long dashes' "Dot2" to "Dot9".
            ini.writeString("SenDot", "Dot2" + n, QString::number(s[1]));
            ini.writeString("SenDotPrint", "Dot2" + n, FloatToStr(r[1]));
        }
        ini.writeString("SenDot", "aki" + n, QString::number(s[2]));
        ini.writeString("SenDotPrint", "aki" + n, FloatToStr(r[2]));
    }
    // The dialog stays open either way; a failed write is reported with the file's name.
    if (ini.updateFile())
        return true;
    platform::MessageDlg(QStringLiteral("設定ファイルに書き込めませんでした。\n%1").arg(file),
                         platform::MsgKind::Error, platform::MbOK);
    return false;
}

} // namespace ui
