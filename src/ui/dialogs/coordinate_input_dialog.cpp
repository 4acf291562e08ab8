#include "ui/dialogs/coordinate_input_dialog.h"

#include "canvas/tcadbox.h"
#include "commands/copy/held_copy_placing.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/text/jtext_utils.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/coordinate_file.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/popup_dialog.h"
#include "ui/dialogs/text_lines_file.h"
#include "ui/panels/panel_tools.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

constexpr int kX = 1, kY = 2; // grid columns
constexpr int kStyleItems = 50;
const QString kCoordinateFilter = QStringLiteral("テキストファイル(txt) (*.txt)");

// The coordinate grid: Enter moves on to the next cell, from the Y column
// to the X column of the next row and from the last row back to the first,
// whether it ends an edit or is pressed on the grid.
class CoordinateGrid : public TCtrlGrid {
public:
    using TCtrlGrid::TCtrlGrid;

    void StepOn()
    {
        int col = Col() + 1, row = Row();
        if (col > kY) {
            col = kX;
            row = row >= RowCount() - 1 ? 1 : row + 1;
        }
        SetCurrent(col, std::max(row, 1));
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState) {
            StepOn();
            e->accept();
            return;
        }
        TCtrlGrid::keyPressEvent(e);
    }
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        const bool opened = TCtrlGrid::edit(index, trigger, event);
        if (opened)
            edited_ = index;
        return opened;
    }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        TCtrlGrid::closeEditor(editor, hint);
        // The delegate ends an edit with Enter this way; the current cell
        // moved to another row while an edit is open ends it so too, but
        // that cell is where the user goes (a click ends the edit by the
        // focus, without a hint).
        if (hint == QAbstractItemDelegate::SubmitModelCache && currentIndex() == edited_)
            StepOn();
    }

private:
    QPersistentModelIndex edited_;
};

QToolButton* ChoiceButton(QWidget* parent, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

TZahyoinp::TZahyoinp(QWidget* owner, TcadBox& canvas, QStringList& memory)
    : QDialog(owner), canvas_(canvas), memory_(memory)
{
    setWindowTitle(QStringLiteral("座標入力"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    MainMenu1 = new QMenuBar(this);
    FileMenu = MainMenu1->addMenu(QStringLiteral("ファイル(&F)"));
    connect(FileMenu->addAction(QStringLiteral("新規作成(&N)")), &QAction::triggered, this,
            [this] { NewClick(); });
    connect(FileMenu->addAction(QStringLiteral("開く(&O)...")), &QAction::triggered, this,
            [this] { OpenClick(); });
    connect(FileMenu->addAction(QStringLiteral("保存(&S)")), &QAction::triggered, this,
            [this] { SaveClick(); });

    CtrlGrid1 = new CoordinateGrid(this);
    CtrlGrid1->SetColCount(3);
    CtrlGrid1->SetColTitles(
        {QStringLiteral("NO "), QStringLiteral("X座標     "), QStringLiteral("Y座標     ")});
    CtrlGrid1->SetColWidth(0, 30 + 20);
    CtrlGrid1->SetColWidth(kX, 88);
    CtrlGrid1->SetColWidth(kY, 89);
    CtrlGrid1->SetColAlignment(kX, Qt::AlignRight | Qt::AlignTop);
    CtrlGrid1->SetColAlignment(kY, Qt::AlignRight | Qt::AlignTop);
    CtrlGrid1->SetRowHeights(18);
    CtrlGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CtrlGrid1->setMinimumWidth(50 + 88 + 89 + 24);
    GrowTo(CoordinateRows);

    GroupBox1 = new QGroupBox(QStringLiteral("交点出力処理"), this);
    Label1 = new QLabel(QStringLiteral("交点"), GroupBox1);
    ComboBox1 = new QComboBox(GroupBox1);
    SetItems(ComboBox1, {u"円", u"点", u"無し"});
    Label2 = new QLabel(QStringLiteral("円半径(図寸法)"), GroupBox1);
    ComboCalc1 = new TComboCalc(GroupBox1);
    SetItems(ComboCalc1, {u"0.1", u"0.2", u"0.3", u"0.4", u"0.5", u"0.6", u"0.7", u"0.8", u"0.9"});
    ComboCalc1->setEditText(QStringLiteral("0.5"));
    ComboCalc1->Anser = 0.5;
    ComboCalc1->SetEmptyLeftToOwner(true); // OK names an emptied radius
    ComboCalc1->setFixedWidth(80);
    auto* marks = new QGridLayout(GroupBox1);
    marks->addWidget(Label1, 0, 0);
    marks->addWidget(ComboBox1, 0, 1);
    marks->addWidget(Label2, 1, 0);
    marks->addWidget(ComboCalc1, 1, 1);

    Label3 = new QLabel(QStringLiteral("座標単位"), this);
    ComboBox2 = new QComboBox(this);
    SetItems(ComboBox2, {u"   m", u"  mm"});
    SpeedButton1 = ChoiceButton(this, QStringLiteral("図形出力"));
    SpeedButton2 = ChoiceButton(this, QStringLiteral("面積図芯算定表出力"));
    auto* outputs = new QButtonGroup(this);
    outputs->setExclusive(true);
    outputs->addButton(SpeedButton1);
    outputs->addButton(SpeedButton2);
    SpeedButton1->setChecked(true);
    Label4 = new QLabel(QStringLiteral("出力文字No"), this);
    ComboBox3 = new QComboBox(this);
    ComboBox3->view()->setMinimumWidth(200);
    ComboBox3->setFixedWidth(150);
    SpeedButton3 = ChoiceButton(this, QStringLiteral("XY座標反転作図"));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    // Enter belongs to the grid.
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });

    auto* side = new QVBoxLayout;
    side->addWidget(GroupBox1);
    auto* unit = new QHBoxLayout;
    unit->addWidget(Label3);
    unit->addWidget(ComboBox2);
    unit->addStretch();
    side->addLayout(unit);
    side->addWidget(SpeedButton1);
    side->addWidget(SpeedButton2);
    side->addWidget(Label4);
    side->addWidget(ComboBox3);
    side->addWidget(SpeedButton3);
    side->addStretch();
    auto* closing = new QHBoxLayout;
    closing->addWidget(Button1);
    closing->addWidget(Button2);
    side->addLayout(closing);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* top = new QHBoxLayout(this);
    top->setMenuBar(MainMenu1);
    top->addWidget(CtrlGrid1, 1);
    top->addLayout(side);
    resize(sizeHint().width(), 460);

    FormCreate();
}

TZahyoinp::~TZahyoinp() = default;

void TZahyoinp::GrowTo(int rows)
{
    const int before = CtrlGrid1->RowCount();
    if (rows + 1 <= before)
        return;
    CtrlGrid1->SetRowCount(rows + 1);
    for (int r = std::max(1, before); r <= rows; ++r)
        CtrlGrid1->SetCells(0, r, QStringLiteral("%1  ").arg(r));
}

void TZahyoinp::ClearCells()
{
    for (int r = 1; r < CtrlGrid1->RowCount(); ++r) {
        CtrlGrid1->SetCells(kX, r, QString());
        CtrlGrid1->SetCells(kY, r, QString());
    }
}

void TZahyoinp::FormCreate()
{
    GrowTo(static_cast<int>(memory_.size()));
    ClearCells();
    for (qsizetype i = 0; i < memory_.size(); ++i) {
        if (memory_[i].isEmpty())
            break;
        memory_[i] = ToHalfWidth(memory_[i]);
        const QStringList pieces = memory_[i].split(u',', Qt::SkipEmptyParts);
        if (pieces.size() >= 2) {
            CtrlGrid1->SetCells(kX, int(i) + 1, pieces[0]);
            CtrlGrid1->SetCells(kY, int(i) + 1, pieces[1]);
        }
    }

    ComboBox3->clear();
    for (int n = 1; n <= kStyleItems; ++n) {
        const Rmoziretu2& st = canvas_.FMyMoziRetu[size_t(n)];
        ComboBox3->addItem(Format("%-4dW=%1.1f  H=%1.1f  間隔=%1.1f mm", n, st.Haba / 10.0,
                                  st.takasa / 10.0, st.Pitch / 10.0));
    }
    // A current style beyond the list shows none; the table then takes it.
    const int current = canvas_.FMozi_No;
    ComboBox3->setCurrentIndex(current >= 1 && current <= kStyleItems ? current - 1 : -1);
    KMozi_No = canvas_.FMozi_No;
    handan = false;
    CtrlGrid1->SetCurrent(kX, 1);
}

void TZahyoinp::Preset(const CoordinateInputChoice& c)
{
    ComboBox1->setCurrentIndex(std::clamp(c.tanbusyori, 0, 2));
    ComboBox2->setCurrentIndex(std::clamp(c.tani, 0, 1));
    const double r = c.enkei == 0 ? 0.5 : c.enkei;
    ComboCalc1->setEditText(FloatToStr(r));
    ComboCalc1->Anser = r;
    (c.zu_keka == 1 ? SpeedButton2 : SpeedButton1)->setChecked(true);
    SpeedButton3->setChecked(c.xy_hanten);
    const bool circle = ComboBox1->currentIndex() == 0;
    ComboCalc1->setEnabled(circle);
    Label2->setEnabled(circle);
}

void TZahyoinp::ReadBack(CoordinateInputChoice& c) const
{
    c.tanbusyori = ComboBox1->currentIndex();
    c.tani = ComboBox2->currentIndex();
    double r = 0;
    c.enkei = TryStrToFloat(ComboCalc1->currentText(), r) ? r : 16;
    if (SpeedButton1->isChecked())
        c.zu_keka = 0;
    else if (SpeedButton2->isChecked())
        c.zu_keka = 1;
    c.xy_hanten = SpeedButton3->isChecked();
}

void TZahyoinp::ComboBox1Change()
{
    const bool circle = ComboBox1->currentIndex() == 0;
    ComboCalc1->setEnabled(circle);
    Label2->setEnabled(circle);
    CtrlGrid1->setFocus();
}

void TZahyoinp::ComboBox3Change()
{
    KMozi_No = static_cast<uint8_t>(ComboBox3->currentIndex() + 1);
    CtrlGrid1->setFocus();
}

std::vector<CoordinateRow> TZahyoinp::Rows() const
{
    std::vector<CoordinateRow> rows;
    for (int r = 1; r < CtrlGrid1->RowCount(); ++r)
        rows.push_back({CtrlGrid1->Cells(kX, r), CtrlGrid1->Cells(kY, r)});
    return rows;
}

QStringList TZahyoinp::RowLines(const QString& separator) const
{
    QStringList lines;
    for (int r = 1; r < CtrlGrid1->RowCount(); ++r) {
        const QString x = CtrlGrid1->Cells(kX, r);
        if (x.isEmpty())
            break;
        lines.push_back(x + separator + CtrlGrid1->Cells(kY, r));
    }
    return lines;
}

CoordinateOutputSettings TZahyoinp::OutputSettings() const
{
    CoordinateOutputSettings s;
    s.mark = static_cast<uint8_t>(std::max(0, ComboBox1->currentIndex()));
    s.radius = ComboCalc1->currentText();
    s.unit = static_cast<uint8_t>(std::max(0, ComboBox2->currentIndex()));
    s.swapXY = SpeedButton3->isChecked();
    s.scale = _Scale;
    s.SenPenTyp = SenPenTyp;
    s.SenPencol = SenPencol;
    s.EnPenTyp = EnPenTyp;
    s.EnPencol = EnPencol;
    s.KMozi_No = KMozi_No;
    return s;
}

bool TZahyoinp::Button1Click()
{
    if (!TakeTypedTexts(*this))
        return false;
    handan = true;
    // What is typed into a cell belongs to it before anything is read.
    CtrlGrid1->setFocus();
    const bool twoPoints = !CtrlGrid1->Cells(kX, 1).isEmpty() && !CtrlGrid1->Cells(kX, 2).isEmpty();
    // A current style beyond the list stays the current style.
    auto takeStyle = [this] {
        if (ComboBox3->currentIndex() >= 0)
            canvas_.FMozi_No = static_cast<uint8_t>(ComboBox3->currentIndex() + 1);
    };
    if (!twoPoints) {
        memory_.clear();
        canvas_.All_Esc(false);
        canvas_.SunPo.b_x = 1;
        canvas_.SunPo.b_y = 1;
        takeStyle();
        accept();
        return true;
    }

    _Scale = canvas_.FGrupe_Scale[canvas_.FWriteGrupe_No & 15];
    SenPenTyp = canvas_.FPentyp;
    SenPencol = canvas_.FPencol;
    EnPenTyp = 1;
    EnPencol = canvas_.FPencol;
    CoordinateFigures built;
    if (SpeedButton2->isChecked()) {
        CoordinateAreaTable(Rows(), OutputSettings(), canvas_.FMyMoziRetu, built);
    } else {
        // The circles at the vertices need a radius.
        if (OutputSettings().mark == 0 && RefuseEmptied(*ComboCalc1))
            return false;
        QString bad;
        switch (CoordinateOutlineFigures(Rows(), OutputSettings(), built, bad)) {
        case CoordinateRefusal::None: break;
        case CoordinateRefusal::NotANumber:
            platform::MessageDlg(NotARealNumberMessage(bad), platform::MsgKind::Error,
                                 platform::MbOK);
            return false;
        case CoordinateRefusal::TooLarge:
            platform::MessageDlg(QStringLiteral("座標が大きすぎて作図できません。"),
                                 platform::MsgKind::Error, platform::MbOK);
            return false;
        }
    }
    HeldFigures_Haichi(canvas_, built.Copydata, built.MyStrList, 1);
    memory_ = RowLines(QStringLiteral(","));
    takeStyle();
    accept();
    return true;
}

void TZahyoinp::Button2Click() { reject(); }

void TZahyoinp::reject()
{
    handan = false;
    QDialog::reject();
}

void TZahyoinp::NewClick() { ClearCells(); }

bool TZahyoinp::OpenClick()
{
    const QString path = ChooseTextFile(ChooseFile, this, kCoordinateFilter, false);
    return !path.isEmpty() && LoadFile(path);
}

bool TZahyoinp::SaveClick()
{
    const QString path = ChooseTextFile(ChooseFile, this, kCoordinateFilter, true);
    return !path.isEmpty() && SaveFile(path);
}

bool TZahyoinp::LoadFile(const QString& path)
{
    QStringList lines;
    if (!ReadTextLinesOrTell(path, lines))
        return false;
    ClearCells();
    const std::vector<CoordinateRow> rows = CoordinateFileRows(lines);
    GrowTo(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        CtrlGrid1->SetCells(kX, int(i) + 1, rows[i].x);
        CtrlGrid1->SetCells(kY, int(i) + 1, rows[i].y);
    }
    return true;
}

bool TZahyoinp::SaveFile(const QString& path)
{
    return WriteTextLinesOrTell(path, RowLines(QStringLiteral(" ")));
}

} // namespace ui
