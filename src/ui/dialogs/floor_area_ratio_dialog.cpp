/*
 * Works out floor area and building coverage ratios from two grids, one for the parts of the site
 * and one for the areas of the building. CalcClick reads the cells into a calc::FloorAreaInput,
 * leaves the arithmetic to calc::ComputeFloorArea and spreads the result over the read-only boxes,
 * the totals column and two verdict labels. Clicking a grid sets the verdicts back to neutral
 * until the next calculation. The grid rows are loaded from stored settings at construction and
 * stored again by the close button. Row numbers tie titles, stored keys and input together, so
 * they have to change as one.
 */
#include "ui/dialogs/floor_area_ratio_dialog.h"

#include "calc/floor_area_ratio.h"
#include "platform/ini_file.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/calculator_dialog_parts.h"
#include "ui/dialogs/klist_key_bindings.h"
#include "ui/panels/calculation_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

const QString kFloorAreaSection = QStringLiteral("YousekiData");
// The neutral caption of both verdict labels, shown until a calculation replaces it and again
// after a click in a grid.
const QString kJudge = QStringLiteral("判定");
// The site grid's rows.
constexpr int kSiteAreaRow = 1, kZoneRow = 2, kFloorRatioRow = 3, kCoverRatioRow = 4;
// Written by CalcClick but not read by it: its input comes from columns 1 and 2.
constexpr int kAreaTotalCol = 3;

// Entry r is the title of row r + 1, so the order must match the row constants above.
const char16_t* const kSiteTitles[] = {u"敷地面積", u"用途地域", u"容積率", u"建ぺい率"};
const char16_t* const kAreaTitles[] = {u"建築面積",         u"建築物全体延べ面積",
                                       u"地階の住宅の部分", u"共同住宅の共用部分",
                                       u"自動車車庫等の部分", u"住宅部分(地階住宅がある場合)"};

// An area or a ratio: a number, as the calculators read one, of 0 or more.
// A negative garage would remove floor area it has not, a negative site
// part would weigh the others' limits; it is refused as a text that is no
// number is.
bool ReadAreaOrRatio(TCtrlGrid& grid, int col, int row, double& out)
{
    // Read into a local first, so that out keeps its old value when the cell is refused.
    double v = 0;
    if (!ReadCalcFloatCell(grid, col, row, v))
        return false;
    if (v < 0) {
        // The message quotes the cell's text as typed, not the number read from it.
        RefuseCell(grid, col, row,
                   QStringLiteral("'%1' は 0 以上の数値ではありません。").arg(grid.Cells(col, row)));
        return false;
    }
    out = v;
    return true;
}

QLineEdit* RatioResultBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// One table serves both loading and saving, so the two cannot drift apart. The names are the keys
// in the settings; renaming one would lose the values stored under it.
std::vector<KListKey> FloorAreaKeys(TFmenseki& d)
{
    return {
        {u"Sikichi", d.SiteGrid, KListKeyKind::Row, u" ", kSiteAreaRow},
        {u"Yoto", d.SiteGrid, KListKeyKind::Row, u" ", kZoneRow},
        {u"Yousekiritu", d.SiteGrid, KListKeyKind::Row, u" ", kFloorRatioRow},
        {u"kenpeiritu", d.SiteGrid, KListKeyKind::Row, u" ", kCoverRatioRow},
        {u"Kenmen", d.AreaGrid, KListKeyKind::Row, u" ", 1},
        {u"Nobemen", d.AreaGrid, KListKeyKind::Row, u" ", 2},
        {u"ChikaiZyu", d.AreaGrid, KListKeyKind::Row, u" ", 3},
        {u"KyoudouZyu", d.AreaGrid, KListKeyKind::Row, u" ", 4},
        {u"Syako", d.AreaGrid, KListKeyKind::Row, u" ", 5},
        {u"Zyutaku", d.AreaGrid, KListKeyKind::Row, u" ", 6},
    };
}

} // namespace

TFmenseki::TFmenseki(QWidget* owner, bool writable) : QDialog(owner), writable_(writable)
{
    setWindowTitle(QStringLiteral("建ぺい率・容積率の計算"));
    SiteGrid = new TCtrlGrid(this);
    // Column 0 holds the titles, so site part n stands in column n.
    SiteGrid->SetColCount(calc::kSiteParts + 1);
    SiteGrid->SetRowCount(5);
    SiteGrid->horizontalHeader()->hide();
    SiteGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SiteGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitGrid(*SiteGrid, {90, 90, 90, 90, 90}, 22);
    // The horizontal header is hidden, so rows 1 to 4 at 22 pixels make 88, plus the frame above
    // and below; the scroll bars are off, so the height has to fit exactly.
    SiteGrid->setFixedHeight(4 * 22 + 2 * SiteGrid->frameWidth());
    ZoneBox = new QComboBox(this);
    // An editable list takes other texts than those offered. CalcClick does not read the zone row,
    // so the choice by itself changes no limit; the ratios are typed in the rows below it.
    ZoneBox->setEditable(true);
    ZoneBox->addItems({u"１種低層住"_qs, u"第2種低層"_qs, u"第1種中高層"_qs, u"第2種中高層"_qs,
                       u"第1種住居"_qs, u"第2種住居"_qs, u"準住居"_qs, u"近隣商業"_qs, u"商業"_qs,
                       u"準工業"_qs, u"工業"_qs, u"工業専用"_qs, u"指定なし"_qs});
    ZoneBox->setMaxVisibleItems(15);
    ZoneBox->hide();
    SiteGrid->Ctrls().Add(-1, kZoneRow, ZoneBox);

    AreaGrid = new TCtrlGrid(this);
    AreaGrid->SetColCount(4);
    AreaGrid->SetRowCount(7);
    AreaGrid->SetColTitles({" ", u"申請部分"_qs, u"申請以外の部分"_qs, u"合計"_qs});
    AreaGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AreaGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitGrid(*AreaGrid, {180, 82, 98, 93}, 22);

    SiteTotal = RatioResultBox(this);
    FloorLimit = RatioResultBox(this);
    CoverLimit = RatioResultBox(this);
    CountedFloor = RatioResultBox(this);
    Coverage = RatioResultBox(this);
    FloorRatio = RatioResultBox(this);
    CoverageJudge = new QLabel(kJudge, this);
    FloorRatioJudge = new QLabel(kJudge, this);

    auto* results = new QGridLayout;
    auto addResult = [&](int row, const QString& caption, QLineEdit* box, const QString& unit,
                         QLabel* judge) {
        results->addWidget(new QLabel(caption, this), row, 0);
        results->addWidget(box, row, 1);
        results->addWidget(new QLabel(unit, this), row, 2);
        // Only the two ratios that are held against a limit carry a verdict; the other rows pass
        // nullptr and leave column 3 empty.
        if (judge)
            results->addWidget(judge, row, 3);
    };
    addResult(0, u"敷地面積の合計"_qs, SiteTotal, u"㎡"_qs, nullptr);
    addResult(1, u"建築可能な述べ面積を敷地面積で除した数値"_qs, FloorLimit, u"％"_qs, nullptr);
    addResult(2, u"建築可能な建築面積を敷地面積で除した数値"_qs, CoverLimit, u"％"_qs, nullptr);
    addResult(3, u"容積対象延べ面積"_qs, CountedFloor, u"㎡"_qs, nullptr);
    addResult(4, u"建築面積の敷地面積に対する割合"_qs, Coverage, u"％"_qs, CoverageJudge);
    addResult(5, u"延べ面積の敷地面積に対する割合"_qs, FloorRatio, u"％"_qs, FloorRatioJudge);

    ClearButton = new QPushButton(QStringLiteral("クリア"), this);
    CalcButton = new QPushButton(QStringLiteral("計算"), this);
    CloseButton = new QPushButton(QStringLiteral("閉じる"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SiteGrid);
    layout->addWidget(AreaGrid);
    layout->addWidget(new QLabel(u"*地階の住宅部分がある場合は、住宅部分の蘭に面積を入力してください"_qs, this));
    layout->addLayout(results);
    AddButtonRow(*layout, {ClearButton, CalcButton, CloseButton});

    connect(CalcButton, &QPushButton::clicked, this, &TFmenseki::CalcClick);
    connect(ClearButton, &QPushButton::clicked, this, &TFmenseki::ClearClick);
    connect(CloseButton, &QPushButton::clicked, this, &TFmenseki::CloseClick);
    for (TCtrlGrid* g : {SiteGrid, AreaGrid}) {
        // Two signals lead to the same slot, so one click may run it twice; that does no harm, as
        // it just sets fixed texts.
        connect(g, &TCtrlGrid::Click, this, &TFmenseki::GridClick);
        connect(g, &QTableWidget::cellClicked, this, &TFmenseki::GridClick);
    }

    // Comes last because the key table points at both grids, which must exist with their rows and
    // columns by now.
    LoadSettings();
}

void TFmenseki::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    const QPoint at = CalculatorPlace(Calculator::FloorAreaRatio, mainWindow, panelAreaWidth, width());
    PlaceCalculatorOnScreen(*this, mainWindow, at);
}

void TFmenseki::WriteTitles()
{
    for (int r = 0; r < 4; ++r)
        SiteGrid->SetCells(0, r + 1, QString::fromUtf16(kSiteTitles[r]));
    for (int r = 0; r < calc::kFloorAreaRows; ++r)
        AreaGrid->SetCells(0, r + 1, QString::fromUtf16(kAreaTitles[r]));
}

void TFmenseki::LoadSettings()
{
    LoadCalculatorKeys(kFloorAreaSection, FloorAreaKeys(*this));
    // After the loading, so that whatever the stored rows may have put into column 0 is replaced
    // by the titles.
    WriteTitles();
}

void TFmenseki::SaveSettings()
{
    SaveCalculatorKeys(kFloorAreaSection, FloorAreaKeys(*this), writable_);
}

void TFmenseki::CalcClick()
{
    SiteGrid->ControlHide();
    AreaGrid->ControlHide();
    calc::FloorAreaInput in;
    for (int c = 1; c <= calc::kSiteParts; ++c) {
        calc::SitePart& part = in.site[static_cast<size_t>(c - 1)];
        // The first refused cell ends the whole calculation: later cells are not read, and the
        // results of the previous calculation stay on show.
        if (!ReadAreaOrRatio(*SiteGrid, c, kSiteAreaRow, part.area) ||
            !ReadAreaOrRatio(*SiteGrid, c, kFloorRatioRow, part.floorRatio) ||
            !ReadAreaOrRatio(*SiteGrid, c, kCoverRatioRow, part.coverRatio))
            return;
    }
    // Grid positions count from 1 and the array from 0: the cell in row 6, column 2 goes to
    // areas[5][1].
    for (int r = 1; r <= calc::kFloorAreaRows; ++r)
        for (int c = 1; c <= 2; ++c)
            if (!ReadAreaOrRatio(*AreaGrid, c, r,
                                 in.areas[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]))
                return;
    const calc::FloorAreaResult r = calc::ComputeFloorArea(in);
    // Keeps the site total as a number, while the box below gets it as formatted text.
    Sgokei = r.S;
    SiteTotal->setText(calc::FormatArea10(r.S));
    FloorLimit->setText(calc::FormatArea10(r.F));
    CoverLimit->setText(calc::FormatArea10(r.C));
    // When the result has no building part, only the three site figures above are renewed; the
    // totals, ratios and verdicts below are left untouched.
    if (!r.building)
        return;
    for (int row = 1; row <= calc::kFloorAreaRows; ++row)
        AreaGrid->SetCells(kAreaTotalCol, row, calc::FormatArea10(r.totals[static_cast<size_t>(row - 1)]));
    CountedFloor->setText(calc::FormatArea10(r.V));
    Coverage->setText(calc::FormatArea10(r.coverage));
    FloorRatio->setText(calc::FormatArea10(r.floorRatio));
    // The verdicts are taken from the result's flags, not from the formatted texts, so rounding
    // for display cannot turn one.
    CoverageJudge->setText(QString::fromUtf16(r.coverageOk ? calc::kJudgeOk : calc::kJudgeNg));
    FloorRatioJudge->setText(QString::fromUtf16(r.floorRatioOk ? calc::kJudgeOk : calc::kJudgeNg));
}

void TFmenseki::ClearClick()
{
    SiteGrid->ControlHide();
    AreaGrid->ControlHide();
    // Starts at column 1 to spare the titles; the zone row is emptied with the numbers.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= calc::kSiteParts; ++c)
            SiteGrid->SetCells(c, r, QString());
    for (int r = 1; r <= calc::kFloorAreaRows; ++r)
        for (int c = 1; c <= 3; ++c)
            AreaGrid->SetCells(c, r, QString());
}

void TFmenseki::GridClick()
{
    // A click may be the start of a change, after which the verdicts would no longer fit the
    // entries. The figures themselves stay until the next calculation.
    CoverageJudge->setText(kJudge);
    FloorRatioJudge->setText(kJudge);
}

void TFmenseki::CloseClick()
{
    // No check is made before saving, so an entry that CalcClick would refuse does not keep the
    // dialog from closing.
    SaveSettings();
    accept();
}

} // namespace ui
