/*
 * Runs a dialog with three tabs that designs one rectangular reinforced-concrete beam and prints
 * its report. The constructor builds the controls and then loads the stored entries from the
 * settings file into the grids, `haridata` and the material codes. Button1Click reads the grids
 * again into a copy of `haridata`, hands the copy to `calccore::Trcg` and stores it back when the
 * design succeeds; ShowResults and RcBeamReport then work from `haridata`. A refused cell leaves
 * `haridata` as it was, while a failed design also empties the results shown. Button2Click writes
 * the grid texts, not `haridata`, back to the same section of the file.
 */
#include "ui/dialogs/rc_beam_dialog.h"

#include "calccore/rc_materials.h"
#include "calccore/report_number_helpers.h"
#include "kernel/format.h"
#include "model/program_records.h"
#include "platform/font_faces.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/calculator_dialog_parts.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/panels/calculation_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace ui {

namespace {

// LoadSettings and SaveSettings share this section name; changing it would cut users off from the
// entries they have stored.
const QString kRcSection = QStringLiteral("RCharikei");
// A limit in bytes, not characters: CP932 takes two bytes for a full-width character, so a mark
// holds 15 of those or 30 ASCII ones.
constexpr int kRcBeamMarkBytes = 30;
constexpr int kFigureWidth = 277, kFigureHeight = 137;
constexpr double kFigureWorldWidth = 150, kFigureWorldHeight = 100;
// The two values `_eno` takes. PaintBox1Paint passes it to `Drawit`, and CtrlGrid1SelectCell
// switches between them.
constexpr uint8_t kSectionLayer = 0, kSignLayer = 1;
// γ of light-weight concrete handed to the materials; nothing reads it.
constexpr double kLightWeightGamma = 1.65;

// The result grid: the top bars on rows 2-9, the bottom bars on rows 11-18,
// the stirrup pitches of D10 and D13 on rows 19 and 20.
constexpr int kFirstTopRow = 2, kFirstBottomRow = 11, kPitch10Row = 19, kPitch13Row = 20;
// Counts the title row 0 as well, so the last valid row is 20, which is `kPitch13Row`.
// ClearResults uses it as its end.
constexpr int kResultRows = 21;

// The rows of the materials grid.
constexpr int kStrengthRow = 1, kKindRow = 2, kAlfaRow = 3, kMainBarRow = 4, kStirrupRow = 5;

// One stored grid row: its key in the settings file, the title shown in column 0, and the text put
// in column 1 when the file has no such key.
struct CellKey {
    const char16_t* key;
    const char16_t* title;
    const char16_t* def;
};

// The input grid's rows, in order from the mark.
constexpr std::array<CellKey, TFrchari1::kInputRows> kInputKeys{{
    {u"Fugo", u"符号", u""},
    {u"b", u"梁幅                        Ｂ   (cm)", u""},
    {u"d", u"梁成                        Ｄ   (cm)", u""},
    {u"dt", u"                              ｄｔ  (cm)", u""},
    {u"ML_0", u"長期左端曲げモーメントＭＬ(KN･m)", u""},
    {u"ML_1", u"      中央曲げモーメントＭＬ(KN･m)", u""},
    {u"ML_2", u"      右端曲げモーメントＭＬ(KN･m)", u""},
    {u"QL_0", u"長期左端せん断力      ＱＬ(KN)", u""},
    {u"QL_1", u"      右端せん断力      ＱＬ(KN)", u""},
    {u"MK_0", u"地震左端曲げモーメントＭｋ(KN･m)", u""},
    {u"MK_1", u"      右端曲げモーメントＭｋ(KN･m)", u""},
    {u"OK_1", u"地震      せん断力      Ｑｋ(KN)", u""},
}};

// The order must follow `kStrengthRow` to `kStirrupRow`, because entry i is loaded into and saved
// from row `kStrengthRow + i`. For the list rows the first character is the code: "2: Fc-21"
// stands for 2.
constexpr std::array<CellKey, TFrchari1::kMaterialRows> kRcMaterialKeys{{
    {u"Fc", u"コンクリート強度(KN/mm2)", u"2: Fc-21"},
    {u"Fc_syu", u"コンクリート種類", u"1: 普通"},
    {u"alfa", u"せん断割増率α", u"2"},
    {u"SD1", u"主筋鉄筋種類", u"1: SD295"},
    {u"SD2", u"ｽﾀｰﾗｯﾌﾟ鉄筋種類", u"1: SD295"},
}};

// The section's numbers on the rows after the mark, B to the seismic moment
// at the right end; the seismic shear, single precision, is the last row.
std::array<double*, 10> SectionFields(calccore::Rgdan& g)
{
    // The pointers lead into `g`, so they may be used only while it lives. Entry i belongs to row
    // `kMarkRow + 1 + i`: B is entry 0 on row 2, the right-hand Mk is entry 9 on row 11.
    // Button1Click also relies on the first three being the section's sizes.
    return {&g.b, &g.d, &g.dt, &g.ML[0], &g.ML[1], &g.ML[2], &g.QL[0], &g.QL[1], &g.Mk[0], &g.Mk[1]};
}
// Row 12, the last of the twelve input rows. `Qk` is a float and cannot join the array of double
// pointers, so it is read on its own.
constexpr int kQkRow = TFrchari1::kMarkRow + 11;

// The bar columns of the report, after the side's title.
constexpr std::array<const char16_t*, 8> kBarColumns{{
    u"%2d-D13    %2d-D13    %2d-D13",
    u"%2d-D13,16 %2d-D13,16 %2d-D13,16",
    u"%2d-D16    %2d-D16    %2d-D16",
    u"%2d-D16,19 %2d-D16,19 %2d-D16,19",
    u"%2d-D19    %2d-D19    %2d-D19",
    u"%2d-D19,22 %2d-D19,22 %2d-D19,22",
    u"%2d-D22    %2d-D22    %2d-D22",
    u"%2d-D25    %2d-D25    %2d-D25",
}};

// Builds the right half of a report line: a side title, then one bar size with its counts at the
// left end, centre and right end. `size` indexes both `kBarColumns` and `kRcBarSizes`, so the two
// tables must keep the same order. Counts 4, 2, 4 at size 0 print as 4-D13, 2-D13 and 4-D13.
QString BarLine(const calccore::Rgdan& g, bool top, size_t size)
{
    // The title is spread over the first lines of a block of eight: size 0 prints the heading,
    // size 1 names the side, and sizes 2 to 7 print blanks that keep the columns in line.
    const char16_t* title = size == 0   ? u" 主筋   "
                            : size == 1 ? (top ? u" 上ば筋 " : u" 下ば筋 ")
                                        : u"        ";
    const calccore::RcBarSize& s = calccore::kRcBarSizes[size];
    // `s.top` and `s.bottom` are pointers to members of `Rgdan`, so one row of the size table
    // finds the counts of either side.
    const calccore::Bars3& n = g.*(top ? s.top : s.bottom);
    return QString::fromUtf16(title) + Format(QString::fromUtf16(kBarColumns[size]), n[0], n[1], n[2]);
}

// The figure's paint box: the dialog paints it.
class FigureBox : public QWidget {
public:
    // The reference stays valid because the box sits in the dialog's own widget tree and is
    // destroyed along with it.
    FigureBox(TFrchari1& owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        // The size has to be fixed here: the constructor of the dialog passes `width()` and
        // `height()` to `text_Set2` before a layout has run.
        setFixedSize(kFigureWidth, kFigureHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        owner_.PaintBox1Paint(p);
    }

private:
    TFrchari1& owner_;
};

// Narrow margins: the dialog stays whole on a screen of 800 × 600 with
// its title bar.
template <class Layout> Layout* Tight(Layout* layout)
{
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    return layout;
}

// Makes a grid of two columns, titles in column 0 and values in column 1, just tall enough to show
// its entries without scroll bars.
TCtrlGrid* EntryGrid(QWidget* parent, int rows, int titleWidth, int valueWidth, int rowHeight)
{
    auto* g = new TCtrlGrid(parent);
    g->SetColCount(2);
    // One row more than there are entries, because row 0 is the title row that is hidden below.
    // Entries therefore start at row 1.
    g->SetRowCount(rows + 1);
    g->horizontalHeader()->hide(); // no title row
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitGrid(*g, {titleWidth, valueWidth}, rowHeight);
    // The hidden title row takes no height, so only the entries count: 12 rows of 16 give 192
    // pixels plus the frame above and below.
    g->setFixedHeight(rows * rowHeight + 2 * g->frameWidth());
    return g;
}

} // namespace

// Lays the values on the left and the bar counts on the right of the same lines. The top bars run
// over eight lines from the long-term moment to QD, the bottom bars over eight lines from Cu to
// the top bar area; inserting a line within either run shifts its pairing.
QStringList RcBeamReport(const calccore::Rgdan& g)
{
    const QString none;
    // For values that exist at the two ends only. The empty text goes through `%7s` and leaves
    // seven blanks, so the right end stays in its column.
    const auto ends = [&](const QString& fmt, const auto& v) { return Format(fmt, v[0], none, v[1]); };
    // Scales a copy for printing and leaves the record alone: a stored 85 prints as 0.85.
    const auto hundredth = [](const auto& v) { return std::array<double, 2>{v[0] * 0.01, v[1] * 0.01}; };
    QStringList l;
    l << Format(QStringLiteral("符号【%-20S】 %-6s[%-s] 主筋 %-5s  ｽﾀｰﾗｯﾌﾟ %-5s "), g.fgo, g.conmei,
                g.consyu, g.tekin_syu, g.tekin_st);
    l << Format(QStringLiteral("%32SBxD[%3.0fx%3.0f] d=%-3.1f j=%-5.2f"), none, g.b, g.d, g.dd, g.j);
    l << QStringLiteral(" ");
    l << Format(QStringLiteral("%-20s   %s    %s    %s"), u"位置", u"左端", u"中央", u"右端") +
             Format(QStringLiteral(" %-6s %s      %s      %s"), u"位置", u"左端", u"中央", u"右端");
    // First of the eight lines that carry the top bars; the last argument of BarLine climbs from 0
    // to 7 down to the QD line.
    l << Format(QStringLiteral("長期曲げ   ML(KN･m)   %7.2f %7.2f %7.2f"), g.ML[0], g.ML[1], g.ML[2]) +
             BarLine(g, true, 0);
    l << ends(QStringLiteral("水平曲げ   Mk(KN･m)   %7.2f %7s %7.2f"), g.Mk) + BarLine(g, true, 1);
    l << ends(QStringLiteral("短期曲げ上 Ms(KN･m)   %7.2f %7s %7.2f"), g.Ms_u) + BarLine(g, true, 2);
    l << ends(QStringLiteral("短期曲げ下 Ms(KN･m)   %7.2f %7s %7.2f"), g.Ms_d) + BarLine(g, true, 3);
    l << ends(QStringLiteral("長期ｾﾝ断   QL(KN)     %7.2f %7s %7.2f"), g.QL) + BarLine(g, true, 4);
    // There is one seismic shear for the whole beam, so the same value is printed at both ends.
    l << Format(QStringLiteral("水平ｾﾝ断   Qk(KN)     %7.2f %7s %7.2f"), g.Qk, none, g.Qk) +
             BarLine(g, true, 5);
    l << ends(QStringLiteral("短期ｾﾝ断   Qs(KN)     %7.2f %7s %7.2f"), g.Qd) + BarLine(g, true, 6);
    // The factor used in the design is printed inside the label, so a `warimasi` of 2 reads
    // "QD=QL+2.0*Qk".
    l << Format(QStringLiteral(" QD=QL+%3.1f*Qk         %7.2f %7s %7.2f"), g.warimasi, g.Qs[0], none,
                g.Qs[1]) +
             BarLine(g, true, 7);
    l << Format(QStringLiteral("長期 C =ML/Bd2        %7.2f %7.2f %7.2f"), g.CL[0] * 0.01,
                g.CL[1] * 0.01, g.CL[2] * 0.01);
    // The bottom bars start over at size 0 here, which is why this line prints the heading again
    // and the next one the name of the side.
    l << ends(QStringLiteral("短期 Cu=Ms/Bd2        %7.2f %7s %7.2f"), hundredth(g.Cs_u)) +
             BarLine(g, false, 0);
    l << ends(QStringLiteral("短期 Cd=Ms/BD2        %7.2f %7s %7.2f"), hundredth(g.Cs_d)) +
             BarLine(g, false, 1);
    l << Format(QStringLiteral("長期 γ               %7.2f %7.2f %7.2f"), g.ganma_L[0], g.ganma_L[1],
                g.ganma_L[2]) +
             BarLine(g, false, 2);
    l << ends(QStringLiteral("短期 γ(上)           %7.2f %7s %7.2f"), g.ganma_su) + BarLine(g, false, 3);
    l << ends(QStringLiteral("短期 γ(下)           %7.2f %7s %7.2f"), g.ganma_sd) + BarLine(g, false, 4);
    l << Format(QStringLiteral("上ばPt(％)            %7.2f %7.2f %7.2f"), g.pt_u[0], g.pt_u[1], g.pt_u[2]) +
             BarLine(g, false, 5);
    l << Format(QStringLiteral("下ばPt(％)            %7.2f %7.2f %7.2f"), g.pt_d[0], g.pt_d[1], g.pt_d[2]) +
             BarLine(g, false, 6);
    l << Format(QStringLiteral("上ばat(cm2)           %7.2f %7.2f %7.2f"), g.at_u[0], g.at_u[1], g.at_u[2]) +
             BarLine(g, false, 7);
    // No bar column from here on, since the eight sizes of both sides are used up.
    l << Format(QStringLiteral("下ばat(cm2)           %7.2f %7.2f %7.2f"), g.at_d[0], g.at_d[1], g.at_d[2]);
    l << ends(QStringLiteral("付着 φ(cm)           %7.2f %7s %7.2f"), g.fcyaku);
    l << ends(QStringLiteral("長期 α               %7.2f %7s %7.2f"), g.alfa_L);
    l << ends(QStringLiteral("短期 α               %7.2f %7s %7.2f"), g.alfa_s) +
             Format(QStringLiteral(" PW(％)  %4.2f"), g.pwk);
    // The shear capacities as the design compared them with the shears.
    l << Format(QStringLiteral("長期 αfsbj(fsbj)     %7.2f(%7.2f)%7.2f"), g.afsbj_L[0], g.fsbj_L,
                g.afsbj_L[1]) +
             Format(QStringLiteral(" ST ﾋﾟｯﾁ(mm) 2-D10@%-4d (2-D13@%-4d)"), g.stpitch10, g.stpitch13);
    l << Format(QStringLiteral("短期 αfsbj(fsbj)     %7.2f(%7.2f)%7.2f"), g.afsbj_s[0], g.fsbj_s,
                g.afsbj_s[1]);
    l << QString();
    return l;
}

// The widget pointers have no value until they are assigned here, so LoadSettings, which writes
// into the grids, has to come after all the building.
TFrchari1::TFrchari1(QWidget* owner, bool writable) : QDialog(owner), writable_(writable)
{
    setWindowTitle(QStringLiteral("ＲＣ梁の断面算定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont face = platform::FontForFace(u"ＭＳ Ｐゴシック");
    face.setPixelSize(13);
    setFont(face);

    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true);
    auto* input = new QWidget(PageControl1);
    auto* materials = new QWidget(PageControl1);
    auto* result = new QWidget(PageControl1);
    PageControl1->addTab(input, QStringLiteral("入力"));
    PageControl1->addTab(materials, QStringLiteral("使用材料"));
    PageControl1->addTab(result, QStringLiteral("計算結果"));

    // 入力: the entries, the figure under them, the counts beside them.
    auto* inputGroup = new QGroupBox(QStringLiteral("入力"), input);
    const QFontMetrics metrics(face);
    // The titles whole, however wide the face draws them.
    const auto titleWidth = [&](int least, const char16_t* widest) {
        return std::max(least, metrics.horizontalAdvance(QString::fromUtf16(widest)) + 8);
    };
    // `kInputKeys[4]` is measured as the widest title. A longer title added to the table needs its
    // index here, or it may be cut off.
    CtrlGrid1 = EntryGrid(inputGroup, kInputRows, titleWidth(195, kInputKeys[4].title), 90, 16);
    CtrlGrid1->SetEditing(true);
    for (size_t i = 0; i < kInputKeys.size(); ++i)
        CtrlGrid1->SetCells(0, kMarkRow + int(i), QString::fromUtf16(kInputKeys[i].title));
    Tight(new QVBoxLayout(inputGroup))->addWidget(CtrlGrid1);
    PaintBox1 = new FigureBox(*this, input);

    auto* countGroup = new QGroupBox(QStringLiteral("全ての鉄筋径本数を計算"), input);
    CtrlGrid2 = new TCtrlGrid(countGroup);
    CtrlGrid2->SetColCount(5);
    CtrlGrid2->SetRowCount(kResultRows);
    // This grid shows output only: it cannot be edited, and the next line keeps it out of the
    // focus chain.
    CtrlGrid2->SetEditing(false);
    CtrlGrid2->setFocusPolicy(Qt::NoFocus);
    CtrlGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CtrlGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CtrlGrid2->SetColTitles({QStringLiteral(" "), QStringLiteral("左端"), QStringLiteral("中央"),
                             QStringLiteral("右端"), QStringLiteral(" ")});
    // The list is built in row order: 0 blank, 1 the top heading, 2 to 9 the sizes, 10 the bottom
    // heading, 11 to 18 the sizes again, 19 and 20 the stirrups. It must agree with the row
    // constants at the top.
    QStringList rowTitles{QStringLiteral(" "), QStringLiteral("上ば筋")};
    for (const calccore::RcBarSize& s : calccore::kRcBarSizes)
        rowTitles << QString::fromUtf16(s.name);
    // Has to come before the sizes are copied for the bottom bars, so that both blocks show the
    // same last title.
    rowTitles.back() = QStringLiteral("D25 ");
    // `mid(2, 8)` copies the eight size titles just added for the top bars, and they land on rows
    // 11 to 18.
    rowTitles << QStringLiteral("下ば筋") << rowTitles.mid(kFirstTopRow, 8)
              << QStringLiteral("ST D10") << QStringLiteral("    D13");
    CtrlGrid2->SetRowTitles(rowTitles);
    FitGrid(*CtrlGrid2, {50, 50, 50, 50, 50}, 16);
    Button1 = new QPushButton(QStringLiteral("計算"), countGroup);
    auto* countLayout = Tight(new QVBoxLayout(countGroup));
    countLayout->addWidget(CtrlGrid2);
    countLayout->addWidget(Button1);

    auto* inputPage = Tight(new QGridLayout(input));
    inputPage->addWidget(inputGroup, 0, 0);
    inputPage->addWidget(PaintBox1, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    inputPage->addWidget(countGroup, 0, 1, 2, 1, Qt::AlignTop);

    // 使用材料: the materials, each chosen from its drop-down list.
    auto* materialGroup = new QGroupBox(QStringLiteral("材料選択"), materials);
    CtrlGrid3 = EntryGrid(materialGroup, 11, titleWidth(150, kRcMaterialKeys[0].title), 89, 18);
    CtrlGrid3->SetEditing(true);
    CtrlGrid3->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    // The grid has eleven rows for five materials; rows 6 to 11 get a blank title and take no part
    // in loading, saving or calculating.
    for (int r = 1; r <= 11; ++r)
        CtrlGrid3->SetCells(0, r, r <= kMaterialRows ? QString::fromUtf16(kRcMaterialKeys[size_t(r - 1)].title)
                                                      : QStringLiteral(" "));
    // In the four lists the entry's index plus 1 equals the digit its text begins with.
    // ComboBox1Enter depends on this when it turns a code into an index.
    ComboBox1 = new QComboBox(materials);
    ComboBox1->addItems({QStringLiteral("1: FC-18"), QStringLiteral("2: FC-21"),
                         QStringLiteral("3: FC-24"), QStringLiteral("4: FC-27")});
    ComboBox2 = new QComboBox(materials);
    ComboBox2->addItems({QStringLiteral("1: 普通"), QStringLiteral("2: 軽量")});
    ComboBox3 = new QComboBox(materials);
    ComboBox3->addItems({QStringLiteral("1: SD295"), QStringLiteral("2: SD345")});
    ComboBox4 = new QComboBox(materials);
    ComboBox4->addItems({QStringLiteral("1:SD295"), QStringLiteral("2:SD345")});
    // The lists are in no layout, so they stay hidden until the grid lays one over its cell. The
    // filter lets this dialog see them gain the focus.
    for (QComboBox* b : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) {
        b->hide();
        b->installEventFilter(this);
    }
    // The focus event of the grid is what registers the lists with it, through CtrlGrid3Enter.
    CtrlGrid3->installEventFilter(this);
    Tight(new QVBoxLayout(materialGroup))->addWidget(CtrlGrid3);
    auto* materialPage = Tight(new QVBoxLayout(materials));
    materialPage->addWidget(materialGroup, 0, Qt::AlignLeft);
    materialPage->addWidget(new QLabel(QStringLiteral("短期設計せん断力はQD＝QL+αQEのみです。"), materials));
    materialPage->addWidget(
        new QLabel(QStringLiteral("付着の検討については、RC基準1991年度版のみです。"), materials));
    materialPage->addStretch(1);

    // 計算結果: the report.
    Memo1 = MakeReportMemo(result);
    Button3 = new QPushButton(QStringLiteral("結果コピー"), result);
    auto* resultPage = Tight(new QVBoxLayout(result));
    resultPage->addWidget(Memo1);
    AddButtonRow(*resultPage, {Button3});

    Button2 = new QPushButton(QStringLiteral("閉じる"), this);
    auto* layout = Tight(new QVBoxLayout(this));
    layout->addWidget(PageControl1);
    AddButtonRow(*layout, {Button2});
    // Push buttons in a dialog are auto-default in Qt; with this off, Enter does not start the
    // calculation by that route.
    Button1->setAutoDefault(false);
    // The dialog takes the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TFrchari1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFrchari1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFrchari1::Button3Click);
    // A list is brought in step with its cell when the grid shows it, in addition to when it gains
    // the focus.
    connect(CtrlGrid3, &TCtrlGrid::OnControlShow, this, [this] { ComboBox1Enter(); });
    // The signal gives -1 when no cell is current, which is filtered out. The table counts from
    // its first data cell, while the handler expects numbers that include the title row and
    // column.
    connect(CtrlGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (row >= 0 && col >= 0)
            CtrlGrid1SelectCell(col + TCtrlGrid::FixedCols, row + TCtrlGrid::FixedRows);
    });

    // A stored text that is no number brings up its message from here, while the dialog is still
    // being constructed.
    LoadSettings();
    Myveiw.text_Set2(*PaintBox1, kFigureWorldWidth, kFigureWorldHeight, PaintBox1->width(),
                     PaintBox1->height());
    _eno = kSectionLayer;
}

TFrchari1::~TFrchari1() = default;

void TFrchari1::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    const QPoint at = CalculatorPlace(Calculator::RcBeam, mainWindow, panelAreaWidth, width());
    PlaceCalculatorOnScreen(*this, mainWindow, at);
}

// Fills the grids first and then parses the cells rather than the file, so the fields hold what
// the user sees.
void TFrchari1::LoadSettings()
{
    const platform::IniFile ini(CalculatorKListFile());
    for (size_t i = 0; i < kInputKeys.size(); ++i)
        CtrlGrid1->SetCells(1, kMarkRow + int(i),
                            ini.readString(kRcSection, QString::fromUtf16(kInputKeys[i].key),
                                           QString::fromUtf16(kInputKeys[i].def)));
    for (size_t i = 0; i < kRcMaterialKeys.size(); ++i)
        CtrlGrid3->SetCells(1, kStrengthRow + int(i),
                            ini.readString(kRcSection, QString::fromUtf16(kRcMaterialKeys[i].key),
                                           QString::fromUtf16(kRcMaterialKeys[i].def)));

    // A stored value that is no number (an edited file) reads as 0; the
    // first of them is reported, the rest of the settings load.
    QString unreadable;
    bool bad = false;
    // `std::exchange` runs only after a failed parse and returns the earlier state of `bad`. With
    // unreadable texts on rows 3 and 7, row 3 sets the message and row 7 finds `bad` already set.
    const auto real = [&](TCtrlGrid& grid, int row) {
        double v = 0;
        if (!calccore::ParseFloatText(grid.Cells(1, row), v) && !std::exchange(bad, true))
            unreadable = NotARealNumberMessage(grid.Cells(1, row));
        return v;
    };
    // Looks at the first character alone, so "2: Fc-21" gives 2 and the wording behind the digit
    // does not matter.
    const auto code = [&](int row) {
        const QString first = CtrlGrid3->Cells(1, row).left(1);
        int32_t v = 0;
        if (!calccore::ParseIntText(first, v) && !std::exchange(bad, true))
            unreadable = NotAnIntegerMessage(first);
        return v;
    };
    haridata.fgo = model::CutToCp932Bytes(CtrlGrid1->Cells(1, kMarkRow), kRcBeamMarkBytes);
    // Runs in step with SectionFields, from row 2 for B to row 11 for the right-hand Mk.
    int row = kMarkRow + 1;
    for (double* field : SectionFields(haridata))
        *field = real(*CtrlGrid1, row++);
    haridata.Qk = static_cast<float>(real(*CtrlGrid1, kQkRow));
    _fc = code(kStrengthRow);
    _fcsyu = code(kKindRow);
    _syutetu = code(kMainBarRow);
    _sttetu = code(kStirrupRow);
    // The α row lies between the list rows but holds a plain number, so it is parsed whole instead
    // of by its first character.
    _Qwari = static_cast<float>(real(*CtrlGrid3, kAlfaRow));
    // Shown after the last field is read, so one bad text does not keep the others from loading.
    if (bad)
        platform::MessageDlg(unreadable, platform::MsgKind::Error, platform::MbOK);
}

// Saves the cell texts as they stand, calculated or not. A text that is no number is stored too
// and is reported by LoadSettings the next time.
void TFrchari1::SaveSettings()
{
    if (!writable_)
        return;
    // Done before the cells are read, as in Button1Click, so that no drop-down list is still lying
    // over a cell when its text is taken.
    CtrlGrid3->ControlHide();
    platform::IniFile ini(CalculatorKListFile());
    for (size_t i = 0; i < kInputKeys.size(); ++i)
        ini.writeString(kRcSection, QString::fromUtf16(kInputKeys[i].key),
                        CtrlGrid1->Cells(1, kMarkRow + int(i)));
    for (size_t i = 0; i < kRcMaterialKeys.size(); ++i)
        ini.writeString(kRcSection, QString::fromUtf16(kRcMaterialKeys[i].key),
                        CtrlGrid3->Cells(1, kStrengthRow + int(i)));
    SaveSettingsFile(ini);
}

// The outline of a rectangle drawn with a thin pen reaches one pixel beyond the given width and
// height, hence the minus 1: 276 by 136 fits inside the box of 277 by 137.
void TFrchari1::PaintBox1Paint(QPainter& painter)
{
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRect(0, 0, PaintBox1->width() - 1, PaintBox1->height() - 1);
    Myveiw.Drawit(painter, _eno, PaintBox1->width(), PaintBox1->height());
}

// Rows 1 to 4 show the section, rows 5 to 12 the sign guide. Going from row 4 to 5 repaints, going
// from 5 to 6 returns early and avoids flicker.
void TFrchari1::CtrlGrid1SelectCell(int, int ARow)
{
    const uint8_t layer = ARow >= kFirstLoadRow ? kSignLayer : kSectionLayer;
    if (layer == _eno)
        return;
    _eno = layer;
    PaintBox1->repaint();
}

// Button1Click stores the codes by position in this array, so the order must stay strength, kind,
// main bars, stirrups. The α row is missing because it is typed and has no list.
std::array<std::pair<int, QComboBox*>, 4> TFrchari1::MaterialLists() const
{
    return {{{kStrengthRow, ComboBox1}, {kKindRow, ComboBox2}, {kMainBarRow, ComboBox3},
             {kStirrupRow, ComboBox4}}};
}

// Runs at each focus-in of the grid, so the `IndexOf` test is needed to keep a list from being
// added a second time.
void TFrchari1::CtrlGrid3Enter()
{
    for (const auto& [row, box] : MaterialLists())
        if (CtrlGrid3->Ctrls().IndexOf(1, row) < 0)
            CtrlGrid3->Ctrls().Add(1, row, box);
}

void TFrchari1::ComboBox1Enter()
{
    // A list whose cell holds none of its entries (the stored default
    // "2: Fc-21" is none) shows the code the cell stands for; a choice made
    // in it since stays as it is.
    for (const auto& [row, box] : MaterialLists()) {
        int32_t code = 0;
        // Code 2 selects index 1. A code of 0, or of 5 in a list of four, matches no entry and
        // leaves the list without a selection.
        if (box->currentIndex() < 0 && calccore::ParseIntText(CtrlGrid3->Cells(1, row).left(1), code) &&
            code >= 1 && code <= box->count())
            box->setCurrentIndex(code - 1);
    }
}

// Reads the materials, then the section, then the loads, and stops at the first cell refused. The
// material fields are stored as soon as their own cells are read, so they keep the new values even
// if a beam cell is refused later.
bool TFrchari1::Button1Click()
{
    CtrlGrid3->ControlHide();
    std::array<int32_t, 4> codes{};
    double alfa = 0;
    // A refused material is corrected on its own page.
    const auto refused = [this] {
        PageControl1->setCurrentIndex(1);
        CtrlGrid3->setFocus(Qt::OtherFocusReason);
        return false;
    };
    for (size_t i = 0; i < codes.size(); ++i)
        if (!ReadCalcCodeCell(*CtrlGrid3, 1, MaterialLists()[i].first, codes[i]))
            return refused();
    if (!ReadCalcFloatCell(*CtrlGrid3, 1, kAlfaRow, alfa))
        return refused();
    _fc = codes[0];
    _fcsyu = codes[1];
    _syutetu = codes[2];
    _sttetu = codes[3];
    _Qwari = static_cast<float>(alfa);

    // Works on a copy: a refused cell or a failed design leaves `haridata` with the last beam that
    // was designed.
    calccore::Rgdan in = haridata;
    in.fgo = model::CutToCp932Bytes(CtrlGrid1->Cells(1, kMarkRow), kRcBeamMarkBytes);
    const std::array<double*, 10> fields = SectionFields(in);
    // B, D and dt are read ahead of the loads, so an incomplete section is reported before the
    // load cells are looked at.
    for (int i = 0; i < 3; ++i)
        if (!ReadCalcFloatCell(*CtrlGrid1, 1, kMarkRow + 1 + i, *fields[size_t(i)]))
            return false;
    if (in.b == 0 || in.d == 0 || in.dt == 0) {
        platform::ShowMessage(QStringLiteral("断面に未入力個所があります。"));
        return false;
    }
    // Entries 3 to 9, the moments and long-term shears on rows 5 to 11.
    for (int i = 3; i < int(fields.size()); ++i)
        if (!ReadCalcFloatCell(*CtrlGrid1, 1, kMarkRow + 1 + i, *fields[size_t(i)]))
            return false;
    // The cell reader fills a double, so the value passes through a local before it is narrowed to
    // the float in the record.
    double qk = 0;
    if (!ReadCalcFloatCell(*CtrlGrid1, 1, kQkRow, qk))
        return false;
    in.Qk = static_cast<float>(qk);
    in.warimasi = _Qwari;
    in.newhantei = true;

    // Clamping comes before the cast so that a large code cannot wrap round into a valid one: 258
    // would turn into 2, but becomes 255 here.
    const auto byte = [](int32_t code) { return static_cast<uint8_t>(std::clamp(code, 0, 255)); };
    calccore::Tconckyoudo condata;
    condata.Setcon(byte(_fc), byte(_fcsyu), kLightWeightGamma);
    // Main bars and stirrups may be of different steel, so each gets its own strength object.
    calccore::Ttekinkyoudo tetudata, sttetudata;
    tetudata.Settetu(byte(_syutetu));
    sttetudata.Settetu(byte(_sttetu));
    calccore::Trcg Maing([](const QString& text) {
        platform::MessageDlg(text, platform::MsgKind::Warning, platform::MbOK);
    });
    if (!Maing.G_keisan(tetudata, sttetudata, condata, in)) {
        // No counts to show: none of an earlier beam stands for this one.
        ClearResults();
        return false;
    }
    // Must come before ShowResults, which reads `haridata` and not `in`.
    haridata = in;
    ShowResults();
    return true;
}

// Size s goes to row 2 + s for the top bars and 11 + s for the bottom bars, so size 3 fills rows 5
// and 14.
void TFrchari1::ShowResults()
{
    for (size_t s = 0; s < calccore::kRcBarSizes.size(); ++s) {
        const calccore::RcBarSize& size = calccore::kRcBarSizes[s];
        for (int i = 0; i < 3; ++i) {
            CtrlGrid2->SetCells(1 + i, kFirstTopRow + int(s),
                                QString::number((haridata.*size.top)[size_t(i)]));
            CtrlGrid2->SetCells(1 + i, kFirstBottomRow + int(s),
                                QString::number((haridata.*size.bottom)[size_t(i)]));
        }
    }
    // A pitch holds for the whole beam, so just the first value column is used.
    CtrlGrid2->SetCells(1, kPitch10Row, QString::number(haridata.stpitch10));
    CtrlGrid2->SetCells(1, kPitch13Row, QString::number(haridata.stpitch13));
    ShowReport(*Memo1, RcBeamReport(haridata));
}

// Empties the three value columns from row 2 down and leaves the titles alone. The memo is cleared
// too, so the copy button finds no report of an earlier beam.
void TFrchari1::ClearResults()
{
    for (int r = kFirstTopRow; r < kResultRows; ++r)
        for (int c = 1; c <= 3; ++c)
            CtrlGrid2->SetCells(c, r, QString());
    Memo1->clear();
}

void TFrchari1::Button3Click() { CopyReport(*Memo1); }

// Only this way out saves: the title bar's close button goes through `reject()` in Qt and leaves
// the file untouched.
void TFrchari1::Button2Click()
{
    SaveSettings();
    accept();
}

// Watches the materials grid and its four lists. It acts on the focus and still passes the event
// on, so the widgets handle it as usual.
bool TFrchari1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == CtrlGrid3)
            CtrlGrid3Enter();
        else if (qobject_cast<QComboBox*>(watched))
            ComboBox1Enter();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ui
