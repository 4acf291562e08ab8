/*
 * Runs the dialog that collects the sizes, plates and pens of a steel column and beam connection
 * and hands the resulting figure to the canvas. Both "計算" and "出力" take the typed texts, check the
 * sizes, gather them into a SteelConnection and build a FigureBuffer from it; they differ in the
 * KeisanHan value passed along. Plates is the shared state between them: "計算" fills the five plate
 * boxes from it, and edits in those boxes write back to it. The widgets are loaded from one
 * section of the settings file on construction and saved there after a successful "出力".
 */
#include "ui/dialogs/steel_connection_dialog.h"

#include "canvas/tcadbox.h"
#include "commands/copy/held_copy_placing.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "members/figure_buffer.h"
#include "members/steel_size_rules.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/dialog_choice_fields.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/klist_key_bindings.h"
#include "ui/dialogs/screen_placement.h"
#include "ui/dialogs/settings_file_save.h"
#include "ui/mainwindow/klist_file.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

const QString kConnectionSection = QStringLiteral("SSiguchi");
// Serves three uses: the items of the plate boxes, the first text of Edit1 and the default of its
// settings key. It has to stay comma-separated without blanks, since ConnectionPlateItems splits
// at the commas and trims nothing.
const char16_t kStandardPlates[] = u"6,9,12,13,14,15,16,18,20,22,25,28,32,36,38,40,45,50";
constexpr int kConnectionBeamRows = 4, kConnectionColumnRows = 2;
// Blank-out and label loops run over these counts, so the last grid column, the list column, stays
// outside them.
constexpr int kConnectionBeamCols = 4, kConnectionColumnCols = 3; // the size columns after the title

QString ConnectionKListFile() { return platform::ProgramFolder() + QLatin1String(KListFileName); }

const QString kConnectionSizesMissing = QStringLiteral("部材の未入力部分があります。確認して下さい。");
const QString kConnectionPlatesZero = QStringLiteral("最上ﾌﾟﾚｰﾄ、最下ﾌﾟﾚｰﾄは、０入力は出来ません。");

TComboCalc* ConnectionCalcBox(QWidget* parent, const QStringList& items, const QString& text)
{
    auto* b = new TComboCalc(parent);
    b->addItems(items);
    b->setEditText(text);
    b->setFixedWidth(70);
    // An emptied box is no 0: a size box reads blank as its default, and
    // "出力" names an emptied plate.
    b->SetEmptyLeftToOwner(true);
    return b;
}

QStringList ConnectionPlateItems()
{
    return QString::fromUtf16(kStandardPlates).split(u',');
}

QComboBox* ConnectionList(QWidget* parent, const QStringList& items)
{
    auto* b = new QComboBox(parent);
    b->addItems(items);
    b->setMaxVisibleItems(16);
    b->setFixedWidth(56);
    return b;
}

// Both ends are included: 1 to 10 gives ten items, and index 2 then shows "3". That shift by one
// is why ReadStyles adds 1 to such boxes.
QStringList ConnectionNumbers(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QString::number(i);
    return l;
}

// The index is the layer number itself: "9" is index 9 and "A" is index 10. Reordering the items
// would change the meaning of stored settings.
QStringList ConnectionLayers()
{
    QStringList l = ConnectionNumbers(0, 9);
    l << QStringLiteral("A") << QStringLiteral("B") << QStringLiteral("C") << QStringLiteral("D");
    return l;
}

constexpr int kConnectionCellWidth = 48;

// The row and column counts include the title row and title column, so the first size cell is
// column 1, row 1.
TCtrlGrid* ConnectionGrid(QWidget* parent, const QStringList& cols, const QStringList& rows)
{
    auto* g = new TCtrlGrid(parent);
    g->SetColCount(static_cast<int>(cols.size()));
    g->SetRowCount(static_cast<int>(rows.size()));
    g->SetColTitles(cols);
    g->SetRowTitles(rows);
    g->SetRowHeights(22);
    for (int c = 0; c < g->ColCount(); ++c)
        g->SetColWidth(c, kConnectionCellWidth);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bars are off, so the fixed size must hold every cell. Six columns of 48 give a
    // width of 292, and five rows of 22 a height of 114.
    g->setFixedSize(g->ColCount() * kConnectionCellWidth + 4, g->RowCount() * 22 + 4);
    // The list column's look-up is not offered: its cells only keep what
    // the settings hold.
    const int list = g->ColCount() - 1;
    // SetCells counts the titles but item() does not, hence the -1 on both indexes. The empty text
    // is set first, before the item is looked up to change its flags.
    for (int r = 1; r < g->RowCount(); ++r) {
        g->SetCells(list, r, QString());
        if (QTableWidgetItem* it = g->item(r - 1, list - 1))
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    }
    return g;
}

// A blank cell and an unreadable one both give the fallback. The two cannot be told apart here, so
// SizesRefused has to run first to catch the unreadable text.
double ConnectionCell(const TCtrlGrid* g, int col, int row, double fallback)
{
    return StrToFloatDef(Trim(g->Cells(col, row)), fallback);
}

double ConnectionBoxValue(const QComboBox* b, double fallback)
{
    return StrToFloatDef(Trim(b->currentText()), fallback);
}

// With nothing selected currentIndex() is -1, which counts as the first item. So -1 and 0 both
// give 1 with offset 1.
uint8_t ConnectionIndex(const QComboBox* b, int offset)
{
    return static_cast<uint8_t>(std::max(b->currentIndex(), 0) + offset);
}

// A group with no checked button reports -1, which is read as choice 0.
uint8_t ConnectionIndex(const QButtonGroup* g) { return static_cast<uint8_t>(std::max(g->checkedId(), 0)); }

// The explanatory sketch: the lower column ① below and the upper column ②
// above the beams, beam ① left and ② right, ③ the near-side and ④ the
// far-side beam, the return distance from the base line to the column face
// and the plate projection.
QPixmap ConnectionSketch()
{
    // All coordinates below are fixed pixels for this size, and the label that shows the sketch is
    // fixed to 239 by 209 as well.
    QPixmap pm(239, 209);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    // The lower column runs from 100 to 140 and the upper one from 105 to 135; the slanted lines
    // between the plates join the two widths.
    const int cl = 100, cr = 140;     // column faces
    const int top = 80, bottom = 120; // top and bottom plates
    // Upper and lower column with the plates between them.
    p.drawLine(cl + 5, 20, cl + 5, top);
    p.drawLine(cr - 5, 20, cr - 5, top);
    p.drawLine(cl, bottom, cl, 190);
    p.drawLine(cr, bottom, cr, 190);
    p.drawRect(cl - 8, top, cr - cl + 16, 4);
    p.drawRect(cl - 8, bottom - 4, cr - cl + 16, 4);
    p.drawLine(cl + 5, top + 4, cl, bottom - 4);
    p.drawLine(cr - 5, top + 4, cr, bottom - 4);
    // The beams beside it.
    for (int y : {top, top + 4, bottom - 4, bottom}) {
        p.drawLine(20, y, cl - 8, y);
        p.drawLine(cr + 8, y, 219, y);
    }
    p.drawText(QRect(cl, 30, cr - cl, 16), Qt::AlignCenter, QStringLiteral("②"));
    p.drawText(QRect(cl, 150, cr - cl, 16), Qt::AlignCenter, QStringLiteral("①"));
    p.drawText(QRect(30, top + 10, 40, 16), Qt::AlignCenter, QStringLiteral("①"));
    p.drawText(QRect(170, top + 10, 40, 16), Qt::AlignCenter, QStringLiteral("②"));
    p.drawText(QRect(4, 4, 110, 14), Qt::AlignLeft, QStringLiteral("③手前の梁"));
    p.drawText(QRect(125, 4, 110, 14), Qt::AlignRight, QStringLiteral("④奥の梁"));
    // The base line, dash-dot, and the return distance to the column face.
    QPen chain(Qt::black, 1, Qt::DashDotLine);
    p.setPen(chain);
    p.drawLine(70, 130, 70, 205);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(70, 180, cl, 180);
    p.drawLine(cl - 4, 177, cl, 180);
    p.drawLine(cl - 4, 183, cl, 180);
    p.drawText(QRect(4, 184, 96, 14), Qt::AlignRight, QStringLiteral("戻り距離"));
    // The plate projection beyond the face.
    p.drawLine(cr + 8, bottom + 8, cr + 8, bottom + 20);
    p.drawText(QRect(cr + 12, bottom + 8, 80, 14), Qt::AlignLeft, QStringLiteral("ﾌﾟﾚ-ﾄの出"));
    return pm;
}

} // namespace

// With writable false the settings are still read, but Settei_Kakikomi leaves the file alone.
TFsigu1::TFsigu1(QWidget* owner, TcadBox& canvas, bool writable)
    : QDialog(owner), canvas_(canvas), writable_(writable)
{
    setWindowTitle(QStringLiteral("鉄骨"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true);

    // "出力設定"
    auto* out = new QWidget(PageControl1);
    auto* og = new QGridLayout(out);
    og->addWidget(new QLabel(QStringLiteral("線色"), out), 0, 1);
    og->addWidget(new QLabel(QStringLiteral("線種"), out), 0, 2);
    og->addWidget(new QLabel(QStringLiteral("レイヤ"), out), 0, 3);
    auto caption = [&](int row, const char16_t* text) {
        og->addWidget(new QLabel(QString::fromUtf16(text), out), row, 0);
    };
    MColorBox1 = MakePenBox(out);
    ComboBox7 = ConnectionList(out, ConnectionNumbers(1, kLineTypes));
    ComboBox3 = ConnectionList(out, ConnectionLayers());
    caption(1, u"梁柱(外側)");
    og->addWidget(MColorBox1, 1, 1);
    og->addWidget(ComboBox7, 1, 2);
    og->addWidget(ComboBox3, 1, 3);
    MColorBox4 = MakePenBox(out);
    ComboBox9 = ConnectionList(out, ConnectionNumbers(1, kLineTypes));
    // These starting indexes repeat the defaults in ConnectionKeys, here "1" for BNtyp_No; keep
    // the two in step.
    ComboBox9->setCurrentIndex(1);
    caption(2, u"柱(内側)");
    og->addWidget(MColorBox4, 2, 1);
    og->addWidget(ComboBox9, 2, 2);
    MColorBox2 = MakePenBox(out);
    ComboBox8 = ConnectionList(out, ConnectionNumbers(1, kLineTypes));
    ComboBox4 = ConnectionList(out, ConnectionLayers());
    caption(3, u"引き出し");
    og->addWidget(MColorBox2, 3, 1);
    og->addWidget(ComboBox8, 3, 2);
    og->addWidget(ComboBox4, 3, 3);
    MColorBox3 = MakePenBox(out);
    caption(4, u"引き出し点");
    og->addWidget(MColorBox3, 4, 1);
    ComboBox2 = ConnectionList(out, ConnectionNumbers(1, 10));
    ComboBox2->setCurrentIndex(2);
    caption(5, u"部材名文字NO");
    og->addWidget(ComboBox2, 5, 1);
    ComboBox1 = ConnectionList(out, ConnectionNumbers(1, 10));
    ComboBox1->setCurrentIndex(1);
    caption(6, u"ﾌﾟﾚｰﾄ厚文字NO");
    og->addWidget(ComboBox1, 6, 1);
    ComboBox6 = ConnectionList(out, ConnectionLayers());
    caption(7, u"レイヤNO");
    og->addWidget(ComboBox6, 7, 1);
    og->setRowStretch(8, 1);
    og->setColumnStretch(4, 1);
    PageControl1->addTab(out, QStringLiteral("出力設定"));

    // "鉄骨仕口"
    auto* page = new QWidget(PageControl1);
    auto* left = new QVBoxLayout;
    left->addWidget(MakeChoiceGroup(page, u"柱が上下で異なる場合", {u"絞る", u"絞らない"}, RadioGroup2,
                                    Qt::Horizontal));
    left->addWidget(MakeChoiceGroup(page, u"絞り方向・上部柱の位置", {u"左", u"中", u"右"}, RadioGroup3,
                                    Qt::Horizontal));
    left->addWidget(MakeChoiceGroup(page, u"基点位置", {u"左", u"中", u"右"}, RadioGroup1, Qt::Horizontal));
    // Gives each group a valid choice before the settings are read.
    for (QButtonGroup* g : {RadioGroup1, RadioGroup2, RadioGroup3})
        g->button(0)->setChecked(true);
    auto* boxes = new QGridLayout;
    auto boxRow = [&](int row, const char16_t* text, TComboCalc* b) {
        boxes->addWidget(new QLabel(QString::fromUtf16(text), page), row, 0);
        boxes->addWidget(b, row, 1);
        boxes->addWidget(new QLabel(QStringLiteral("mm"), page), row, 2);
    };
    ComboCalc1 = ConnectionCalcBox(page,
                         {QStringLiteral("0"), QStringLiteral("70"), QStringLiteral("75"), QStringLiteral("80"),
                          QStringLiteral("-70"), QStringLiteral("-75"), QStringLiteral("-80")},
                         QStringLiteral("0"));
    // This is the one size box whose list offers negative values, such as -70, and the one that
    // sets this flag.
    ComboCalc1->FMainasu = true;
    ComboCalc2 = ConnectionCalcBox(page,
                         {QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("40")},
                         QStringLiteral("25"));
    // The drawing receives no scallop size from this box, just whether it is 0: ReadConnection
    // turns 35 into true and 0 into false.
    ComboCalc3 = ConnectionCalcBox(page, {QStringLiteral("0"), QStringLiteral("35")}, QStringLiteral("35"));
    boxRow(0, u"基点からの戻り距離", ComboCalc1);
    boxRow(1, u"ﾌﾟﾚ-ﾄの出", ComboCalc2);
    boxRow(2, u"ｽｶｰﾗｯﾌﾟ", ComboCalc3);
    auto* sketch = new QLabel(page);
    sketch->setPixmap(ConnectionSketch());
    sketch->setFixedSize(239, 209);
    auto* upper = new QHBoxLayout;
    upper->addLayout(boxes);
    upper->addStretch(1);
    left->addLayout(upper);
    CtrlGrid1 = ConnectionGrid(page,
                         {QStringLiteral("  梁"), QStringLiteral("  H"), QStringLiteral("  B"), QStringLiteral("  tw"),
                          QStringLiteral("  tf"), QStringLiteral("ﾘｽﾄ ")},
                         {QStringLiteral("  梁"), QStringLiteral("①H-"), QStringLiteral("②H-"),
                          QStringLiteral("③H-"), QStringLiteral("④H-")});
    CtrlGrid2 = ConnectionGrid(page,
                         {QStringLiteral("  柱"), QStringLiteral("  B"), QStringLiteral("  D"), QStringLiteral("  t"),
                          QStringLiteral("ﾘｽﾄ ")},
                         {QStringLiteral("  柱"), QStringLiteral("①□-"), QStringLiteral("②□-")});
    left->addWidget(CtrlGrid1);
    left->addWidget(CtrlGrid2);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(sketch, 0, Qt::AlignTop);
    right->addLayout(pictureRow);
    auto* g1 = new QGroupBox(QStringLiteral("仕口ﾌﾟﾚ-ﾄ厚の決定方法"), page);
    auto* g1l = new QGridLayout(g1);
    g1l->addWidget(new QLabel(QStringLiteral("梁ﾌﾗﾝｼﾞ最大厚≦下記厚 (mm)"), g1), 0, 0, 1, 3);
    Edit1 = new QLineEdit(QString::fromUtf16(kStandardPlates), g1);
    Edit1->setToolTip(QStringLiteral("ｶﾝﾏで区切って入力"));
    g1l->addWidget(Edit1, 1, 0, 1, 3);
    PLriyo = new QCheckBox(QStringLiteral("最上部のﾌﾟﾚ-ﾄは下の厚みを使用"), g1);
    g1l->addWidget(PLriyo, 2, 0);
    g1l->addWidget(new QLabel(QStringLiteral("ﾌﾟﾚ-ﾄ厚"), g1), 2, 1);
    ComboCalc4 = ConnectionCalcBox(g1, ConnectionPlateItems(), QStringLiteral("32"));
    ComboCalc4->Fseisu = true;
    g1l->addWidget(ComboCalc4, 2, 2);
    right->addWidget(g1);
    auto* g2 = new QGroupBox(QStringLiteral("出力指定"), page);
    auto* g2l = new QHBoxLayout(g2);
    PLMout = new QCheckBox(QStringLiteral("ﾌﾟﾚｰﾄ厚を出力"), g2);
    BMout = new QCheckBox(QStringLiteral("部材名を出力"), g2);
    g2l->addWidget(PLMout);
    g2l->addWidget(BMout);
    right->addWidget(g2);
    right->addStretch(1);

    auto* platesBox = new QGridLayout;
    platesBox->addWidget(new QLabel(QStringLiteral("計算をｸﾘｯｸすれば"), page), 0, 0, 1, 2);
    platesBox->addWidget(new QLabel(QStringLiteral("PL厚自動計算します"), page), 1, 0, 1, 2);
    platesBox->addWidget(new QLabel(QStringLiteral("出力PL厚"), page), 2, 0, 1, 2);
    int row = 3;
    const char16_t* plateCaptions[] = {u"最上PL-", u"最下PL-", u"中①PL-", u"中②PL-", u"中③PL-"};
    TComboCalc** plateBoxes[] = {&ComboCalc5, &ComboCalc6, &ComboCalc7, &ComboCalc8, &ComboCalc9};
    // The captions, boxes and fields run parallel: top, bottom, then the three middle plates.
    // Settei_Yomikomi and Button4Click repeat this order, so a change has to be made in all three
    // places.
    double* plateFields[] = {&Plates.PLU, &Plates.PLD, &Plates.PLd[0], &Plates.PLd[1], &Plates.PLd[2]};
    for (size_t i = 0; i < 5; ++i) {
        TComboCalc* b = ConnectionCalcBox(page, ConnectionPlateItems(), QStringLiteral("16"));
        *plateBoxes[i] = b;
        platesBox->addWidget(new QLabel(QString::fromUtf16(plateCaptions[i]), page), row, 0);
        platesBox->addWidget(b, row++, 1);
        // The pointer is captured by value and points into the member Plates, so it stays valid
        // for as long as the dialog and its boxes live.
        double* field = plateFields[i];
        // The field follows the box at once: a number as it is typed, an
        // expression once Enter has evaluated it, a picked item.
        connect(b, &QComboBox::editTextChanged, this, [b, field](const QString& text) {
            // Typing "22" stores 22 at once. Text that does not parse, such as an unfinished
            // "16+", stores the box's last Anser instead.
            double v = 0;
            *field = TryStrToFloat(Trim(text), v) ? v : b->Anser;
        });
        for (auto signal : {&CalcComboBase::entered, &CalcComboBase::selected})
            connect(b, signal, this, [b, field] { *field = b->Anser; });
    }
    Button4 = new QPushButton(QStringLiteral("計算"), page);
    platesBox->addWidget(Button4, row++, 0, 1, 2);
    platesBox->setRowStretch(row, 1);
    pictureRow->addLayout(platesBox);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right);
    auto* buttons = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("部材ｻｲｽﾞ全ｸﾘｱ"), page);
    Button1 = new QPushButton(QStringLiteral("出力"), page);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), page);
    buttons->addWidget(Button3);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* pv = new QVBoxLayout(page);
    pv->addLayout(body);
    pv->addLayout(buttons);
    PageControl1->addTab(page, QStringLiteral("鉄骨仕口"));
    // The dialog opens on the connection page; the output settings are the first tab.
    PageControl1->setCurrentIndex(1);

    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    // A QDialog makes its push buttons auto-default, so Enter could press one of them. In the calc
    // boxes Enter has to evaluate the expression instead.
    for (QPushButton* b : {Button1, Button2, Button3, Button4})
        b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    // Remembers the last clicked cell of each grid separately.
    connect(CtrlGrid1, &TCtrlGrid::Click, this, [this] {
        scol1 = CtrlGrid1->Col();
        sRow1 = CtrlGrid1->Row();
    });
    connect(CtrlGrid2, &TCtrlGrid::Click, this, [this] {
        scol2 = CtrlGrid2->Col();
        sRow2 = CtrlGrid2->Row();
    });

    // Runs after all widgets exist, because the settings table points at nearly all of them, and
    // before the size hint is taken.
    FormCreate();
    const QSize hint = sizeHint();
    // 648 by 446 is the least starting size; a larger size hint wins in either direction.
    resize(std::max(hint.width(), 648), std::max(hint.height(), 446));
}

void TFsigu1::PlaceBy(const QWidget* mainWindow, int panelAreaWidth)
{
    // Without a main window there is nothing to place the dialog against, so its position is left
    // as it is.
    if (!mainWindow)
        return;
    const QRect m = mainWindow->frameGeometry();
    // On a small screen the dialog moves left and up rather than out of it.
    PlaceOnScreen(*this, QPoint(m.left() + panelAreaWidth + 130, m.top() + 80), mainWindow);
}

void TFsigu1::FormCreate()
{
    // Has to come before Settei_Yomikomi, which then selects an index in these same colour boxes.
    for (TMColorBox* b : {MColorBox1, MColorBox2, MColorBox3, MColorBox4})
        b->irocopy(canvas_.Pen_color);
    AwaitHeldFigures(canvas_);
    Settei_Yomikomi();
}

namespace {

// The keys of "SSiguchi" in the order they are read and written.
std::vector<KListKey> ConnectionKeys(TFsigu1& d)
{
    using K = KListKeyKind;
    // Each entry ties a key to its widget, the way its value is read and its default; for a grid
    // row the last number is the row. Reading and writing share this table, so a key added here is
    // both loaded and saved. The key names and index-based values are the stored format, so
    // renaming a key loses the user's setting.
    return {
        {u"Siboru", d.RadioGroup2, K::Group, u"0"},
        {u"Houkou", d.RadioGroup3, K::Group, u"0"},
        {u"Kiten", d.RadioGroup1, K::Group, u"0"},
        {u"zure_sun", d.ComboCalc1, K::Text, u"0"},
        {u"PL_de", d.ComboCalc2, K::Text, u"25"},
        {u"KizyunPL", d.Edit1, K::Text, kStandardPlates},
        {u"skr", d.ComboCalc3, K::Text, u"35"},
        {u"UPPL", d.ComboCalc4, K::Text, u"32"},
        {u"Hari1", d.CtrlGrid1, K::Row, u"①H-", 1},
        {u"Hari2", d.CtrlGrid1, K::Row, u"②H-", 2},
        {u"Hari3", d.CtrlGrid1, K::Row, u"③H-", 3},
        {u"Hari4", d.CtrlGrid1, K::Row, u"④H-", 4},
        {u"Hasira1", d.CtrlGrid2, K::Row, u"①□-", 1},
        {u"Hasira2", d.CtrlGrid2, K::Row, u"②□-", 2},
        {u"PLRiyo", d.PLriyo, K::Check, u"0"},
        {u"PLMout", d.PLMout, K::Check, u"0"},
        {u"BMout", d.BMout, K::Check, u"0"},
        {u"Bscol_No", d.MColorBox1, K::Index, u"0"},
        {u"Bstyp_No", d.ComboBox7, K::Index, u"0"},
        {u"BsLay_No", d.ComboBox3, K::Index, u"0"},
        {u"Hscol_No", d.MColorBox2, K::Index, u"0"},
        {u"Hstyp_No", d.ComboBox8, K::Index, u"0"},
        {u"HsLay_No", d.ComboBox4, K::Index, u"0"},
        {u"Htcol_No", d.MColorBox3, K::Index, u"0"},
        {u"BNcol_No", d.MColorBox4, K::Index, u"0"},
        {u"BNtyp_No", d.ComboBox9, K::Index, u"1"},
        {u"BMozi_No", d.ComboBox2, K::Index, u"2"},
        {u"PLMozi_No", d.ComboBox1, K::Index, u"1"},
        {u"MoziLay_No", d.ComboBox6, K::Index, u"0"},
        {u"PL_U", d.ComboCalc5, K::Text, u"0"},
        {u"PL_D", d.ComboCalc6, K::Text, u"0"},
        {u"PL_1", d.ComboCalc7, K::Text, u"0"},
        {u"PL_2", d.ComboCalc8, K::Text, u"0"},
        {u"PL_3", d.ComboCalc9, K::Text, u"0"},
    };
}

} // namespace

void TFsigu1::Settei_Yomikomi()
{
    // A key with no stored value gets the default from the table. For the plate boxes that is "0",
    // so "出力" refuses the top and bottom plates until they are calculated or typed.
    ReadKListKeys(platform::IniFile(ConnectionKListFile()), kConnectionSection, ConnectionKeys(*this));
    if (Edit1->text().isEmpty())
        Edit1->setText(QString::fromUtf16(kStandardPlates));
    // The fields are set directly rather than left to the change handlers. A box that already
    // shows "16" sends no change signal when "16" is loaded, and its field would keep the old
    // value. Anser is matched too, as the handlers fall back on it.
    TComboCalc* boxes[] = {ComboCalc5, ComboCalc6, ComboCalc7, ComboCalc8, ComboCalc9};
    double* fields[] = {&Plates.PLU, &Plates.PLD, &Plates.PLd[0], &Plates.PLd[1], &Plates.PLd[2]};
    for (size_t i = 0; i < 5; ++i) {
        *fields[i] = ConnectionBoxValue(boxes[i], 0);
        boxes[i]->Anser = *fields[i];
    }
}

// Called from Button1Click once the figure has been built, so sizes that were refused or a
// cancelled dialog do not reach the file.
void TFsigu1::Settei_Kakikomi()
{
    if (!writable_)
        return;
    // The file is opened again rather than kept from the load; the other sections belong to other
    // users of it.
    platform::IniFile ini(ConnectionKListFile());
    WriteKListKeys(ini, kConnectionSection, ConnectionKeys(*this));
    SaveSettingsFile(ini);
}

// Colours, line types and text numbers count from 1 and get offset 1; layers count from 0 and get
// offset 0. The first line type is thus 1, while the first layer is 0. The inner column lines have
// a colour and type but no layer box of their own.
SteelConnectionStyles TFsigu1::ReadStyles() const
{
    SteelConnectionStyles s;
    s.Bscol = ConnectionIndex(MColorBox1, 1);
    s.Bstyp = ConnectionIndex(ComboBox7, 1);
    s.BsLey = ConnectionIndex(ComboBox3, 0);
    s.Hascol = ConnectionIndex(MColorBox4, 1);
    s.Hastyp = ConnectionIndex(ComboBox9, 1);
    s.Hiscol = ConnectionIndex(MColorBox2, 1);
    s.Histyp = ConnectionIndex(ComboBox8, 1);
    s.HisLey = ConnectionIndex(ComboBox4, 0);
    s.Hitcol = ConnectionIndex(MColorBox3, 1);
    s.BstrNo = ConnectionIndex(ComboBox2, 1);
    s.PLstrNO = ConnectionIndex(ComboBox1, 1);
    s.strLey = ConnectionIndex(ComboBox6, 0);
    return s;
}

// Relies on SizesRefused having passed: anything unreadable would silently become its fallback
// here. The fallbacks for B, t, H and tf must match the empty values used there, or the sizes
// checked would not be the sizes drawn.
SteelConnection TFsigu1::ReadConnection() const
{
    SteelConnection c;
    c.styles = ReadStyles();
    c.B = {ConnectionCell(CtrlGrid2, 1, 1, 0), ConnectionCell(CtrlGrid2, 1, 2, 0)};
    // A blank wall of the lower column counts as 12, while that of the upper column counts as 0.
    // The D column between B and t is carried as text and is not read as a number.
    c.t = {ConnectionCell(CtrlGrid2, 3, 1, 12), ConnectionCell(CtrlGrid2, 3, 2, 0)};
    for (int i = 0; i < kConnectionBeamRows; ++i) {
        c.H[static_cast<size_t>(i)] = ConnectionCell(CtrlGrid1, 1, i + 1, 0);
        c.tf[static_cast<size_t>(i)] = ConnectionCell(CtrlGrid1, 4, i + 1, 0);
    }
    // The cells are also passed on as typed. This covers both columns but just beams ① and ②;
    // beams ③ and ④ give only H and tf.
    for (int r = 0; r < 2; ++r) {
        for (int col = 0; col < kConnectionBeamCols; ++col)
            c.beamCells[size_t(r)][size_t(col)] = CtrlGrid1->Cells(col + 1, r + 1);
        for (int col = 0; col < kConnectionColumnCols; ++col)
            c.columnCells[size_t(r)][size_t(col)] = CtrlGrid2->Cells(col + 1, r + 1);
    }
    c.z = ConnectionBoxValue(ComboCalc1, 0);
    c.e = ConnectionBoxValue(ComboCalc2, 25);
    c.Kiten = ConnectionIndex(RadioGroup1);
    c.Houkou = ConnectionIndex(RadioGroup3);
    c.Siboru = ConnectionIndex(RadioGroup2);
    c.list = Edit1->text();
    c.scallops = ConnectionBoxValue(ComboCalc3, 35) != 0;
    c.PLriyo = PLriyo->isChecked();
    // An unreadable or blank box gives 6 here, although the box starts at 32 and its settings
    // default is 32.
    c.topMinimum = ConnectionBoxValue(ComboCalc4, 6);
    c.PLMout = PLMout->isChecked();
    c.BMout = BMout->isChecked();
    return c;
}

// Returns false and sets B_han when the connection lacks sizes; buf is then untouched. Otherwise
// Siguchi_Keisan gets the member Plates itself, which is where Button4Click picks up the
// thicknesses afterwards.
bool TFsigu1::Siguchi_Sakusei(FigureBuffer& buf, uint8_t KeisanHan)
{
    B_han = false;
    const SteelConnection c = ReadConnection();
    if (ConnectionSizesMissing(c)) {
        B_han = true;
        return false;
    }
    Siguchi_Keisan(buf, c, KeisanHan, Plates);
    return true;
}

// True means stop, and the message has been shown. Only the B cell of the lower column is tested,
// and it is asked before SizesRefused: there a blank B would read as 0 and be reported as not
// positive rather than as not entered.
bool TFsigu1::LowerColumnMissing()
{
    if (!Trim(CtrlGrid2->Cells(1, 1)).isEmpty())
        return false;
    platform::MessageDlg(kConnectionSizesMissing, platform::MsgKind::Confirmation, platform::MbOK);
    return true;
}

// True means a size was refused, the message shown and the faulty cell made current. It works in
// two passes: first all cells are read as numbers, then the values are judged in a fixed order,
// and the first failure ends the check. A refusal therefore shows one message.
bool TFsigu1::SizesRefused()
{
    using members::NonNegativeSizeMessage;
    using members::PositiveSizeMessage;
    using members::UnderHalfSizeMessage;
    // Its result is always true, so a caller can show the message and leave with a single return.
    auto refuse = [](TCtrlGrid* grid, int col, int row, const QString& message) {
        platform::MessageDlg(message, platform::MsgKind::Confirmation, platform::MbOK);
        grid->setFocus(Qt::OtherFocusReason);
        grid->SetCurrent(col, row);
        return true;
    };
    // Every cell the drawing takes a number from; the others only label.
    // An empty cell has the value the drawing gives it.
    bool unreadable = false;
    // Once one cell has failed, the later calls still run but no longer try to parse, which keeps
    // it to one message. What they return is not used, because the method leaves before the values
    // are judged.
    auto read = [&](TCtrlGrid* grid, int col, int row, double empty) {
        const QString text = Trim(grid->Cells(col, row));
        double v = empty;
        if (!unreadable && !text.isEmpty() && !TryStrToFloat(text, v))
            unreadable = refuse(grid, col, row, NotARealNumberMessage(text));
        return v;
    };
    double B[2], t[2], H[kConnectionBeamRows], tf[kConnectionBeamRows];
    for (int r = 0; r < kConnectionColumnRows; ++r) {
        B[r] = read(CtrlGrid2, 1, r + 1, 0);
        // The wall's empty value is 12 for the lower column and 0 for the upper, the same as in
        // ReadConnection.
        t[r] = read(CtrlGrid2, 3, r + 1, r == 0 ? 12 : 0);
    }
    for (int r = 0; r < kConnectionBeamRows; ++r) {
        H[r] = read(CtrlGrid1, 1, r + 1, 0);
        tf[r] = read(CtrlGrid1, 4, r + 1, 0);
    }
    if (unreadable)
        return true;
    const QString column[2] = {QStringLiteral("柱①の"), QStringLiteral("柱②の")};
    // The tests are written as a negated comparison so that a NaN, for which each comparison is
    // false, is refused as well.
    if (!(B[0] > 0))
        return refuse(CtrlGrid2, 1, 1, PositiveSizeMessage(column[0] + u'B'));
    if (!(t[0] > 0))
        return refuse(CtrlGrid2, 3, 1, PositiveSizeMessage(column[0] + u't'));
    // The lower column has already been held to more than 0, so the two sign tests here matter for
    // the upper column, which may be 0. Two walls must fit into the width with room between: B 300
    // with t 12 passes as 24 < 300, while t 150 is refused because 300 is not less than 300.
    for (int r = 0; r < kConnectionColumnRows; ++r) {
        if (!(B[r] >= 0))
            return refuse(CtrlGrid2, 1, r + 1, NonNegativeSizeMessage(column[r] + u'B'));
        if (!(t[r] >= 0))
            return refuse(CtrlGrid2, 3, r + 1, NonNegativeSizeMessage(column[r] + u't'));
        // No upper column (width 0) has no wall to judge.
        if (B[r] > 0 && !(2 * t[r] < B[r]))
            return refuse(CtrlGrid2, 3, r + 1, UnderHalfSizeMessage(column[r] + u't', column[r] + u'B'));
    }
    for (int r = 0; r < kConnectionBeamRows; ++r) {
        // The circled digits are consecutive characters, so adding the row to ① gives the beam's
        // own mark: row 2 gives ③.
        const QString beam = QStringLiteral("梁%1の").arg(QChar(u'①' + r));
        if (!(H[r] >= 0))
            return refuse(CtrlGrid1, 1, r + 1, NonNegativeSizeMessage(beam + u'H'));
        if (!(tf[r] >= 0))
            return refuse(CtrlGrid1, 4, r + 1, NonNegativeSizeMessage(beam + QStringLiteral("tf")));
        // A beam with height 0 is absent, and its flange is not held against the height. For H 400
        // the flange must stay under 200.
        if (H[r] > 0 && !(2 * tf[r] < H[r]))
            return refuse(CtrlGrid1, 4, r + 1,
                          UnderHalfSizeMessage(beam + QStringLiteral("tf"), beam + u'H'));
    }
    // Beams ③ and ④ stand across the view: they draw nothing alone.
    if (H[0] == 0 && H[1] == 0)
        return refuse(CtrlGrid1, 1, 1, kConnectionSizesMissing);
    return false;
}

bool TFsigu1::BuildAndHandOver(uint8_t KeisanHan)
{
    // The buffer takes the scale of the group being written to; the mask keeps the group index
    // within 0 to 15, so 17 would read entry 1. It lives only for this call, so it has to be
    // handed to the canvas before returning.
    FigureBuffer buf(canvas_.FGrupe_Scale[canvas_.FWriteGrupe_No & 15], canvas_.FMyMoziRetu);
    if (!Siguchi_Sakusei(buf, KeisanHan))
        return false;
    // Reached for both buttons once the figure is built, so "計算" hands its buffer over as well.
    buf.PlaceFigureBuffer(canvas_, 2);
    return true;
}

bool TFsigu1::Button1Click()
{
    // Comes first so that the checks below see what was last typed, even in a field that is still
    // being edited.
    if (!TakeTypedTexts(*this))
        return false;
    // The plates are drawn as thick as their boxes say ("計算" fills them).
    for (TComboCalc* b : {ComboCalc5, ComboCalc6, ComboCalc7, ComboCalc8, ComboCalc9})
        if (RefuseEmptied(*b))
            return false;
    if (LowerColumnMissing() || SizesRefused())
        return false;
    // Only the outer two plates must differ from 0; the three middle ones may stay 0. A typed "0"
    // gets this far, whereas an emptied box has already been stopped above.
    if (Plates.PLU == 0 || Plates.PLD == 0) {
        platform::MessageDlg(kConnectionPlatesZero, platform::MsgKind::Confirmation, platform::MbOK);
        return false;
    }
    if (!BuildAndHandOver(0))
        return false;
    // The settings are written only after the figure has been handed over, and accept() comes
    // last, so each failure above leaves the dialog open with its entries intact.
    Settei_Kakikomi();
    accept();
    return true;
}

// Works out the plate thicknesses and shows them, but neither saves the settings nor closes the
// dialog, so the user can adjust the plates before "出力".
bool TFsigu1::Button4Click()
{
    if (!TakeTypedTexts(*this))
        return false;
    if (LowerColumnMissing() || SizesRefused() || !BuildAndHandOver(1))
        return false;
    TComboCalc* boxes[] = {ComboCalc5, ComboCalc6, ComboCalc7, ComboCalc8, ComboCalc9};
    const double values[] = {Plates.PLU, Plates.PLD, Plates.PLd[0], Plates.PLd[1], Plates.PLd[2]};
    for (size_t i = 0; i < 5; ++i) {
        // Anser is set before the text because setEditText runs the change handler, which falls
        // back on Anser. The handler also writes the shown number back into Plates, so box and
        // field agree. The %g format drops trailing zeros, showing 16.0 as "16", and keeps six
        // significant digits.
        boxes[i]->Anser = values[i];
        boxes[i]->setEditText(Format(QStringLiteral("%g"), values[i]));
    }
    return true;
}

// Blanks the size cells only; the list column, the titles, the plate boxes and Plates keep their
// contents. The settings file keeps the old sizes until the next successful "出力", and that needs a
// new lower column first.
void TFsigu1::Button3Click()
{
    for (int r = 1; r <= kConnectionBeamRows; ++r)
        for (int c = 1; c <= kConnectionBeamCols; ++c)
            CtrlGrid1->SetCells(c, r, QString());
    // The column grid has one size column fewer than the beam grid, hence its own count.
    for (int r = 1; r <= kConnectionColumnRows; ++r)
        for (int c = 1; c <= kConnectionColumnCols; ++c)
            CtrlGrid2->SetCells(c, r, QString());
}

} // namespace ui
