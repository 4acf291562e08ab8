/*
 * Runs the bar that places JW figures and JW fittings, with two sub-modes sharing one strip of
 * rows: row A for figures, row B or C for fittings according to RFirstData5.Tate_Type. A chosen
 * figure file is read, filtered and put in the canvas's copy stock for placement. A chosen fitting
 * goes into RFirstData5 and BuzaiSettei, and the boxes then edit those shared records. Handlers
 * that write sizes, flip or base point also raise RFirstData5.TaFileHen. Measured sizes and taken
 * angles come back from the canvas through onNotify, and zusentakugo_han_ decides what the space
 * key does.
 */
#include "ui/panels/jw_figure_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/copy/clip_stock.h"
#include "figures/library/library_figure_loader.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "model/clipboard_transfer.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/panels/figure_placement_row.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace ui {

namespace {

constexpr int kJwModeCell = 6;          // the remembered sub-mode
constexpr uint8_t kJwFitting = 40;    // the member kind of a Jw fitting
constexpr uint8_t kPlanMeasure = 18;  // continuous-draw types that measure a box
constexpr uint8_t kElevationMeasure = 17;
constexpr int kRowA = 0, kRowB = 1, kRowC = 2;

// Leaves a widget that already has the focus alone, so no second focus change is started, and
// accepts null.
void GiveFocus(QWidget* w)
{
    if (w && !w->hasFocus())
        w->setFocus();
}

// ClickFocus keeps Tab and the wheel from moving the focus into the box; a click or a setFocus
// call still does.
TComboCalc* NumberBox(QWidget* parent, std::initializer_list<const char16_t*> items, int width,
                      QStringView hint)
{
    TComboCalc* b = MakeValueBox(parent, items, width, hint);
    b->setMaxVisibleItems(16);
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

// The nine entries are the base points 0 to 8, the range that the handlers clamp to. The box
// starts on 4, the middle one, with signals blocked so that the starting value doesn't count as a
// change.
TCombopiBox* BaseBox(QWidget* parent)
{
    auto* b = new TCombopiBox(parent);
    for (int i = 0; i < 9; ++i)
        b->addItem(QStringLiteral(" "));
    b->setMaxVisibleItems(10);
    b->setFixedWidth(44);
    b->setFocusPolicy(Qt::ClickFocus);
    PanelHint(b, u"|基準点位置");
    {
        const QSignalBlocker quiet(b);
        b->setCurrentIndex(4);
    }
    return b;
}

// The entry's position is its meaning: FlipChanged turns entry 1 into Tabx = -1 and entry 2 into
// Taby = -1, so the order of these texts must not change.
QComboBox* FlipList(QWidget* parent)
{
    auto* l = new QComboBox(parent);
    SetItems(l, {u"--------", u"左右反転", u"上下反転"});
    l->setFocusPolicy(Qt::ClickFocus);
    return l;
}


} // namespace

// Turns a point of the 3 x 3 grid by a quarter: index 0 gives 6, 6 gives 8, 8 gives 2 and 2 gives
// 0, while the middle, 4, stays put. For index 5, row is 1 and column is 2, so the result is (2 -
// 2) * 3 + 1 = 1. An index outside 0 to 8, such as the -1 of a box with no selection, gives 3.
int DanmenKiten_Hen(int index)
{
    if (index < 0 || index > 8)
        return 3;
    const int row = index / 3, column = index % 3;
    return (2 - column) * 3 + row;
}

// The order matters: BuildRows places the rows by the width of LeftStrip, so the strip and its
// buttons come first, and Connect and BindBoxes need the boxes that BuildRows makes.
TFrame19::TFrame19(PanelContext context, JwFigureFolders folders, QWidget* parent)
    : CommandPanel(std::move(context), parent), folders_(folders),
      modes_(Context().kioku, kJwModeCell)
{
    LeftStrip = new QWidget(this);
    auto* left = new QHBoxLayout(LeftStrip);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(1);
    SpeedButton9 = MakeFormButton(LeftStrip, u"JW図形", u"|ＪＷ＿ＣＡＤ図形");
    SpeedButton3 = MakeFormButton(LeftStrip, u"JW建具", u"|ＪＷ＿ＣＡＤ建具");
    left->addWidget(SpeedButton9);
    left->addWidget(SpeedButton3);
    modes_.Add(Figures, SpeedButton9, [this] { SpeedButton9Click(); });
    modes_.Add(Fittings, SpeedButton3, [this] { SpeedButton3Click(); });
    modes_.SetDown(Figures);
    BuildRows();
    Connect();
    BindBoxes();
}

// Makes all three rows once; afterwards ShowRow only moves them. SpeedButton1 and RowA are direct
// children of the panel, whereas rows B and C are each a widget with its own layout.
void TFrame19::BuildRows()
{
    // Row A: "選択" and the placement row.
    SpeedButton1 = MakeFormButton(this, u"選択", u"|ＪＷＣＡＤ図形選択");
    FigurePlacementRowOptions o;
    for (const char16_t* a : {u"0", u"30", u"45", u"60", u"90", u"180", u"270", u"-30", u"-45",
                              u"-60", u"-90"})
        o.angleItems << QString::fromUtf16(a);
    o.writeLayerHint = QStringLiteral(u"|表示レイヤに図形書込");
    o.sourceLayerHint = QStringLiteral(u"|図形の元のレイヤに図形書込");
    o.stockHint = QStringLiteral(u"|選択図形一時保管　（ﾌｧｲﾙｺﾏﾝﾄﾞのｽﾄｯｸﾃﾞ-ﾀ-読込で読込可能）");
    RowA = new FigurePlacementRow(*this, o, this);
    RowA->space = [this] { SpaceIn(kRowA); };

    // Row B.
    RowBWidget = new QWidget(this);
    auto* b = new QHBoxLayout(RowBWidget);
    b->setContentsMargins(0, 0, 0, 0);
    b->setSpacing(1);
    QWidget* pb = RowBWidget;
    const QStringView angleHint = u"|建具角度（度）  //0.3(三寸勾配)  30度20分10秒は、30@@20@10と入力";
    SpeedButton10 = MakeFormButton(pb, u"選択", u"|JW_CAD建具選択");
    SpeedButton11 = MakeFormButton(pb, u"角度取得", u"|線から角度取得");
    ComboCalc6 = NumberBox(pb, {u"0", u"30", u"45", u"90", u"180", u"270", u"-30", u"-45", u"-60",
                                u"-90"}, 60, angleHint);
    ComboCalc6->setEditText(QStringLiteral("0"));
    SpeedButton16 = MakeFormButton(pb, u"度", u"");
    ComboCalc2 = NumberBox(pb, {u"36", u"40", u"50", u"60", u"70", u"80", u"85", u"90", u"95",
                                u"100", u"105", u"110", u"115", u"120", u"125", u"130"}, 56, u"");
    ComboCalc3 = NumberBox(pb, {u"25", u"35", u"40", u"45", u"50", u"60", u"70", u"80", u"90",
                                u"100", u"105", u"110", u"115", u"120", u"125", u"130"}, 56, u"");
    ComboCalc4 = NumberBox(pb, {u"800", u"900", u"1000", u"1200", u"1500", u"1700", u"1800",
                                u"1900", u"2000"}, 64, u"");
    ComboCalc4->FWenter = true;
    ComboCalc5 = NumberBox(pb, {}, 56, u"");
    SpeedButton14 = MakeFormButton(pb, u"基点外", u"|基準点選択");
    CombopiBox1 = BaseBox(pb);
    SpeedButton12 = MakeFormButton(pb, u"測定", u"|任意寸法測定");
    ComboBox1 = FlipList(pb);
    SpeedButton23 = MakeFormButton(pb, u"ｽﾄｯｸ", u"");
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton10, SpeedButton11, ComboCalc6, SpeedButton16,
             MakeStripLabel(pb, u"見込"), ComboCalc2, MakeStripLabel(pb, u"枠幅"), ComboCalc3,
             MakeStripLabel(pb, u"内法"), ComboCalc4, MakeStripLabel(pb, u"芯ずれ"), ComboCalc5,
             SpeedButton14, CombopiBox1, SpeedButton12, ComboBox1, SpeedButton23})
        b->addWidget(w);

    // Row C.
    RowCWidget = new QWidget(this);
    auto* c = new QHBoxLayout(RowCWidget);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(1);
    QWidget* pc = RowCWidget;
    SpeedButton7 = MakeFormButton(pc, u"選択", u"|JW_CAD建具選択");
    SpeedButton8 = MakeFormButton(pc, u"角度取得", u"|線から角度取得");
    ComboCalc7 = NumberBox(pc, {u"0", u"90", u"180", u"270", u"30", u"45", u"60", u"-30", u"-45",
                                u"-60", u"-90"}, 60, angleHint);
    ComboCalc7->FMainasu = true;
    ComboCalc7->setEditText(QStringLiteral("0"));
    SpeedButton17 = MakeFormButton(pc, u"度", u"");
    ComboBCalc2 = new TComboBCalc(pc);
    ComboBCalc2->FWenter = true;
    ComboBCalc2->Fzerokyohi = true;
    SetItems(ComboBCalc2, {u"1000,1000", u"1500,1000", u"800,1900", u"1800,1800", u"1800,1900"});
    ComboBCalc2->setEditText(QStringLiteral("0,0"));
    ComboBCalc2->setMinimumWidth(90);
    ComboBCalc2->setMaxVisibleItems(16);
    ComboBCalc2->setFocusPolicy(Qt::ClickFocus);
    PanelHint(ComboBCalc2, u"|ﾀﾃｘﾖｺ寸法　（mm)");
    SpeedButton15 = MakeFormButton(pc, u"基点外", u"|基準点選択");
    CombopiBox2 = BaseBox(pc);
    SpeedButton13 = MakeFormButton(pc, u"測定", u"|任意寸法測定");
    ComboBox2 = FlipList(pc);
    SpeedButton24 = MakeFormButton(pc, u"ｽﾄｯｸ", u"");
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton7, SpeedButton8, ComboCalc7, SpeedButton17, MakeStripLabel(pc, u"WXH"),
             ComboBCalc2, SpeedButton15, CombopiBox2, SpeedButton13, ComboBox2, SpeedButton24})
        c->addWidget(w);

    // Row A's "選択" sits before the placement row; the rows lie over one
    // another beside the left strip.
    LeftStrip->adjustSize();
    // ShowRow works from width(), and the panel has no layout to size these children, so each must
    // take its natural size before the first call.
    SpeedButton1->adjustSize();
    RowA->adjustSize();
    RowBWidget->adjustSize();
    RowCWidget->adjustSize();
    LeftStrip->move(0, RowTop0);
    ShowRow(kRowA);
}

// Rows are never hidden: those not wanted are moved to ParkedTop, and the panel is resized to fit
// the one in view. With a left strip 120 wide and row B 700 wide, x is 126 and the panel becomes
// 126 + 700 + 2 = 828 wide. Row A is two widgets side by side, hence its extra 1 for the gap.
void TFrame19::ShowRow(int row)
{
    row_ = row;
    const int x = LeftStrip->width() + 6;
    auto place = [](QWidget* w, int left, bool inView) { w->move(left, inView ? RowTop0 : ParkedTop); };
    place(SpeedButton1, x, row == kRowA);
    place(RowA, x + SpeedButton1->width() + 1, row == kRowA);
    place(RowBWidget, x, row == kRowB);
    place(RowCWidget, x, row == kRowC);
    const int rowWidth = row == kRowA   ? SpeedButton1->width() + 1 + RowA->width()
                         : row == kRowB ? RowBWidget->width()
                                        : RowCWidget->width();
    resize(x + rowWidth + 2, StripHeight);
}

// Rows B and C carry twin buttons for the same jobs, so each pair ends in one handler, told where
// needed which angle box or measuring type it is for.
void TFrame19::Connect()
{
    auto on = [this](QToolButton* b, auto f) { QObject::connect(b, &QToolButton::clicked, this, f); };
    on(SpeedButton1, [this] { SpeedButton1Click(); });
    on(SpeedButton10, [this] { SpeedButton10Click(); });
    on(SpeedButton7, [this] { SpeedButton10Click(); });
    on(SpeedButton11, [this] { FittingAngleTake(); });
    on(SpeedButton8, [this] { FittingAngleTake(); });
    on(SpeedButton16, [this] { FittingPlus90(ComboCalc6); });
    on(SpeedButton17, [this] { FittingPlus90(ComboCalc7); });
    // One flag serves both rows, so either button toggles it and KitenTyp_Hyozi renames both.
    // Took100 reads it to decide whether the frame comes off a measured size.
    for (QToolButton* t : {SpeedButton14, SpeedButton15})
        on(t, [this] {
            RFirstData5.TaKitenTyp = !RFirstData5.TaKitenTyp;
            KitenTyp_Hyozi();
        });
    on(SpeedButton12, [this] { Measure(kPlanMeasure); });
    on(SpeedButton13, [this] { Measure(kElevationMeasure); });
    on(SpeedButton23, [this] { FittingStock(); });
    on(SpeedButton24, [this] { FittingStock(); });
    CombopiBox1->OnChange = [this](QObject*) { BasePoint1Changed(); };
    CombopiBox2->OnChange = [this](QObject*) { BasePoint2Changed(); };
    CombopiBox1->FQubuClick = [this](QObject*) { BasePointPopup(CombopiBox1); };
    CombopiBox2->FQubuClick = [this](QObject*) { BasePointPopup(CombopiBox2); };
    // activated also comes when the user picks the entry already selected, so the focus moves on
    // to the size box even when the base point stays the same.
    QObject::connect(CombopiBox1, &QComboBox::activated, this, [this](int) { GiveFocus(ComboCalc4); });
    QObject::connect(CombopiBox2, &QComboBox::activated, this, [this](int) { GiveFocus(ComboBCalc2); });
    // currentIndexChanged also fires when code sets the index, which is why Started and
    // FlipChanged block the signals of both lists before setting them.
    QObject::connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { FlipChanged(i); });
    QObject::connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) { FlipChanged(i); });
    // The right button on a sub-mode: that sub-mode, then its "選択".
    for (QToolButton* m : {SpeedButton9, SpeedButton3})
        m->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{CombopiBox1, CombopiBox2, ComboBox1, ComboBox2,
                                                      LeftStrip, RowA, RowBWidget, RowCWidget})
        w->installEventFilter(this);
}

// Gives each value box its keys and its way into the shared records. RowA must exist by now,
// because its Scale box is handed to every binding.
void TFrame19::BindBoxes()
{
    auto enterFactors = [this] { RowA->FactorsFromBox(); };
    // The fitting sizes: a click or Enter released writes all four.
    for (TComboCalc* s : {ComboCalc2, ComboCalc3, ComboCalc4, ComboCalc5}) {
        SingleBoxReactions r;
        r.enter = enterFactors;
        r.space = [this] { SpaceIn(kRowB); };
        r.rightClick = [] {};
        BindSingleBox(*this, *s, r, RowA->Scale);
        QObject::connect(s, &TComboCalc::clicked, this, [this] { SizesFromBoxes(); });
        QObject::connect(s, &TComboCalc::keyUp, this, [this](int& key, Qt::KeyboardModifiers) {
            if (IsEnterKey(key))
                SizesFromBoxes();
        });
    }
    // The box is captured by value as a pointer, so each one reports its own angle and turns the
    // row it stands in: ComboCalc6 for row B, ComboCalc7 for row C.
    for (TComboCalc* a : {ComboCalc6, ComboCalc7}) {
        SingleBoxReactions r;
        r.enter = enterFactors;
        r.space = [this, a] { SpaceIn(a == ComboCalc6 ? kRowB : kRowC); };
        r.keypadKeepsWenter = true;
        r.rightClick = [] {};
        BindSingleBox(*this, *a, r, RowA->Scale);
        QObject::connect(a, &TComboCalc::clicked, this, [this, a] { FittingAngleFrom(a); });
        QObject::connect(a, &TComboCalc::keyUp, this, [this, a](int& key, Qt::KeyboardModifiers) {
            if (IsEnterKey(key))
                FittingAngleFrom(a);
        });
    }
    // Enter in the pair box goes through SizeFromWxh, the same path as a click, so the record and
    // the canvas command are updated together.
    PairBoxReactions wxh;
    wxh.enterStores = false;
    wxh.enter = [this] { SizeFromWxh(); };
    wxh.space = [this] { SpaceIn(kRowC); };
    wxh.rightClick = [] {};
    BindPairBox(*this, *ComboBCalc2, wxh, RowA->Scale);
    QObject::connect(ComboBCalc2, &TComboBCalc::clicked, this, [this] { SizeFromWxh(); });
}

QString TFrame19::HistoryKey() const { return QStringLiteral("jwzukei_com"); }

QList<QComboBox*> TFrame19::HistoryBoxes() const
{
    return {RowA->Scale, ComboBCalc2, RowA->Angle, ComboCalc2, ComboCalc3,
            ComboCalc4,  ComboCalc5,  ComboCalc6,  ComboCalc7};
}

void TFrame19::Prepare()
{
    RowA->FirstLayout(MemoSettei.jwzu_Layer);
}

// Fills the boxes from the shared record before the remembered sub-mode is pressed, so the panel
// opens with the values last used.
void TFrame19::Started()
{
    RFirstData5Record& d = RFirstData5;
    CommitValue(ComboCalc4, d.TaHeHaba);
    CommitValue(ComboCalc2, d.TaMikomi);
    CommitValue(ComboCalc3, d.TaWakuHaba);
    CommitValue(ComboCalc5, d.Tasinzure);
    KitenTyp_Hyozi();
    d.TaFileHen = true;
    {
        // Tabx -1 with Taby 1 selects entry 1, Tabx 1 with Taby -1 selects entry 2, and other
        // pairs select entry 0. The blockers keep FlipChanged from running here and writing the
        // entry back over the pair just read.
        const int flip = d.Tabx == -1 && d.Taby == 1 ? 1 : d.Tabx == 1 && d.Taby == -1 ? 2 : 0;
        const QSignalBlocker q1(ComboBox1), q2(ComboBox2);
        ComboBox1->setCurrentIndex(flip);
        ComboBox2->setCurrentIndex(flip);
    }
    InstallHook();
    // A remembered value that is neither sub-mode presses nothing and leaves both buttons up.
    const uint8_t remembered = (*Context().kioku)[kJwModeCell];
    if (remembered == Figures || remembered == Fittings)
        modes_.Press(remembered);
    else {
        SpeedButton9->setChecked(false);
        SpeedButton3->setChecked(false);
    }
    RowA->Scale->setFocus();
    zusentakugo_han_ = false;
}

// Writes the cell that Started reads, so the sub-mode comes back the next time the panel starts.
void TFrame19::Remember(Mode mode) { (*Context().kioku)[kJwModeCell] = static_cast<uint8_t>(mode); }

// The row and the remembered mode change even without a canvas. The command is set to dtNo, and
// SpeedButton1Click sets the placing command once a figure has been read.
void TFrame19::SpeedButton9Click()
{
    ShowRow(kRowA);
    Remember(Figures);
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dtNo;
        box->SunPo.H_kakudo = 0;
    }
    RowA->Scale->setFocus();
    zusentakugo_han_ = false;
}

// Always opens row B; row C appears only when SpeedButton10Click finds a fitting of Tate_Type 2.
// The angle goes back to 0 in both the canvas and ComboCalc6 so that they agree.
void TFrame19::SpeedButton3Click()
{
    ShowRow(kRowB);
    Remember(Fittings);
    TcadBox* box = Context().canvas;
    if (box) {
        box->All_Esc(false);
        box->SunPo.Buzaityp = kJwFitting;
        box->SunPo.H_kakudo = 0;
    }
    const RFirstData5Record& d = RFirstData5;
    CommitValue(ComboCalc6, 0);
    CommitValue(ComboCalc2, d.TaMikomi);
    CommitValue(ComboCalc3, d.TaWakuHaba);
    CommitValue(ComboCalc4, d.TaHeHaba);
    CommitValue(ComboCalc5, d.Tasinzure);
    ComboCalc4->setFocus();
    zusentakugo_han_ = false;
    // No command until a fitting is chosen or a fitting box is used.
    if (box)
        box->All_Esc(false);
}

// Takes a figure from file to cursor: choose, read, refill the copy stock, rescale, then start the
// placing command. The command type is set last, so a cancelled choice or a failed read returns
// without starting a placement.
void TFrame19::SpeedButton1Click()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->SunPo.b_x = 1;
    box->SunPo.b_y = 1;
    const QString file = Popups().JwFigureFile(this, *box, *FolderOrScratch(folders_.ZukeiFilePath));
    zusentakugo_han_ = true;
    if (file.isEmpty())
        return;
    TjwZukeiData figure;
    QString why;
    const QString ext = QFileInfo(file).suffix().toLower();
    bool read = true;
    if (ext == u"jws")
        read = figure.jwsopen(file, false, &why);
    else if (ext == u"jwk")
        read = figure.jwkopen(file, false, &why);
    if (!read) {
        // A damaged figure file is said and enters no placement.
        platform::MessageDlg(QStringLiteral(u"図形ファイルを読めません\n%1\n%2").arg(file, why),
                             platform::MsgKind::Error, platform::MbOK);
        return;
    }
    Tdrawinp& store = *box->MyDraw1;
    // The stock is emptied only after a successful read, so a file that can't be read leaves the
    // earlier stock in place.
    store.CopyData_cls();
    const uint8_t pen = KomandoSettei.FigurePenMode == 1 ? KomandoSettei.FigurePen : 200;
    int32_t n = 0;
    // Each record is a copy, so that the text conversion and the stock work on r and not on the
    // entry in figure.LAll_Data. Records failing the acceptance test, which is given the number of
    // strings in the file, are skipped and the rest still go in.
    for (Rdata r : figure.LAll_Data) {
        if (!model::StockRecordAcceptable(r, figure.JwkStrList2.size()))
            continue;
        if (r.isText())
            Moziichisize_henkan(*box, 1, 1, 1.0, n, figure.MyMoziRetu, r, box->FMyMoziRetu);
        store.Copydata_add(r, pen);
    }
    // The figure's own group scales must be in the canvas before the next call, which rescales the
    // stock from them to the drawing's FGrupe_Scale.
    box->MaeGrupe_Scale = figure.MaeGrupe_Scale;
    store.FDDStrList = figure.JwkStrList2;
    store.ScaleCopydata_Hen(box->FWriteGrupe_No, box->SunPo.KakikomiLay, box->MaeGrupe_Scale,
                            box->FGrupe_Scale);
    box->Moziokosahen_copydata();
    box->FButonType = dtCopyZukei;
}

// Lets the user choose a fitting, then sets up the row, angle, sizes and base point for its
// Tate_Type. Row A is parked first, and an empty file name leaves the fitting record's file name
// and number as they were.
void TFrame19::SpeedButton10Click()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    SpeedButton1->move(SpeedButton1->x(), ParkedTop);
    RowA->move(RowA->x(), ParkedTop);
    box->All_Esc(false);
    box->FButonType = dtNo;
    const PanelPopups::FittingChoice c = Popups().JwFittingEntry(this, *box, *FolderOrScratch(folders_.JwTateguFilePath));
    if (c.SelectFileName.isEmpty())
        return;
    RFirstData5Record& d = RFirstData5;
    d.TaFileName = c.SelectFileName;
    d.Taichi_ban = c.Sentaku_No;
    RkoteiSun& sp = box->SunPo;
    // Tate_Type is read only after the popup has returned. Types 0 and 1 share row B and differ in
    // the starting angle, 0 or 90, and in how the base point is taken; type 2 uses row C.
    switch (d.Tate_Type) {
    case 0:
    case 1:
        ShowRow(kRowB);
        sp.H_kakudo = d.Tate_Type == 1 ? 90 : 0;
        ComboCalc6->setEditText(d.Tate_Type == 1 ? QStringLiteral("90") : QStringLiteral("0"));
        ComboCalc6->Anser = sp.H_kakudo;
        // These boxes must be loaded before BasePoint1Changed below: it ends in SizesFromBoxes,
        // which copies the boxes into the record and would otherwise bring back the sizes of the
        // fitting used before.
        CommitValue(ComboCalc4, d.TaHeHaba);
        CommitValue(ComboCalc2, d.TaMikomi);
        CommitValue(ComboCalc3, d.TaWakuHaba);
        if (d.Tate_Type == 0) {
            // For type 0 the shared base point is shown in the box, not the other way round. The
            // blocker stops OnChange from treating this as a choice by the user, and min keeps a
            // larger stored value on the last entry.
            const QSignalBlocker quiet(CombopiBox1);
            CombopiBox1->setCurrentIndex(std::min<int>(BuzaiSettei.BuzaiKiten, 8));
        } else {
            // The box's point, turned for a section, becomes the shared one.
            BasePoint1Changed();
        }
        break;
    case 2:
        ShowRow(kRowC);
        {
            const QSignalBlocker quiet(CombopiBox2);
            CombopiBox2->setCurrentIndex(std::min<int>(BuzaiSettei.BuzaiKiten, 8));
        }
        sp.H_kakudo = 0;
        for (TComboCalc* a : {ComboCalc6, ComboCalc7}) {
            a->setEditText(QStringLiteral("0"));
            a->Anser = 0;
        }
        // Row C has no box for the frame width, so it's set here.
        d.TaWakuHaba = 35;
        CommitPair(ComboBCalc2, d.TaHaba, d.TaTakasa);
        break;
    default: break;
    }
    box->RingSakuYameSwitch = false;
    FittingMode(true);
    d.TaFileHen = true;
    zusentakugo_han_ = true;
}

// Makes the fitting the canvas's current command. Callers pass true to drop whatever is in
// progress first, and false to change a value without calling All_Esc.
void TFrame19::FittingMode(bool cancel)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    if (cancel)
        box->All_Esc(false);
    box->FButonType = dtBuzaikotei;
    box->SunPo.Buzaityp = kJwFitting;
}

// Copies all four sizes at once, whichever box was used, so each box must already hold its
// committed Anser. Before the panel is laid out it does nothing, which keeps early box events from
// overwriting the record.
void TFrame19::SizesFromBoxes()
{
    if (!LaidOut())
        return;
    FittingMode(true);
    RFirstData5Record& d = RFirstData5;
    d.TaMikomi = ComboCalc2->Anser;
    d.TaHeHaba = ComboCalc4->Anser;
    d.TaWakuHaba = ComboCalc3->Anser;
    d.Tasinzure = ComboCalc5->Anser;
    d.TaFileHen = true;
}

// Row C's counterpart of SizesFromBoxes. It passes false to FittingMode, so All_Esc isn't called
// when the width and height change.
void TFrame19::SizeFromWxh()
{
    if (!LaidOut())
        return;
    FittingMode(false);
    RFirstData5.TaHaba = ComboBCalc2->Anser_B;
    RFirstData5.TaTakasa = ComboBCalc2->Anser_H;
    RFirstData5.TaFileHen = true;
}

void TFrame19::FittingAngleFrom(TComboCalc* a)
{
    if (!LaidOut())
        return;
    FittingMode(false);
    if (TcadBox* box = Context().canvas)
        box->SunPo.H_kakudo = a->Anser;
    RFirstData5.TaFileHen = true;
}

// Starts from the canvas's angle and not from the text in the box; an angle of 30 becomes 120.
// Anser has to be set as well as the text, because FittingAngleFrom reads Anser and would
// otherwise put the old angle back.
void TFrame19::FittingPlus90(TComboCalc* a)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const double v = AngleNormalize(box->SunPo.H_kakudo + 90);
    a->setEditText(Format("%g", v));
    a->Anser = v;
    box->SunPo.H_kakudo = v;
    FittingAngleFrom(a);
}

// Only starts the taking of an angle. The boxes are filled later by Took101, when the canvas
// reports ValueTaken.
void TFrame19::FittingAngleTake()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtBuzaikotei;
    box->dtcommand_Stock(dtkakudo);
}

// For Tate_Type 1 the shared point is the box's index after a quarter turn, so index 0 is stored
// as 6; for type 0 the index is stored as it is. Other types leave the shared point alone, but the
// sizes are still written.
void TFrame19::BasePoint1Changed()
{
    RFirstData5.TaFileHen = true;
    const int i = CombopiBox1->currentIndex();
    if (RFirstData5.Tate_Type == 0)
        BuzaiSettei.BuzaiKiten = static_cast<uint8_t>(std::clamp(i, 0, 8));
    else if (RFirstData5.Tate_Type == 1)
        BuzaiSettei.BuzaiKiten = static_cast<uint8_t>(DanmenKiten_Hen(i));
    SizesFromBoxes();
}

// Stores the index unturned, with -1 for no selection becoming 0.
void TFrame19::BasePoint2Changed()
{
    FittingMode(true);
    RFirstData5.TaFileHen = true;
    BuzaiSettei.BuzaiKiten = static_cast<uint8_t>(std::clamp(CombopiBox2->currentIndex(), 0, 8));
}

// Shared by both base-point boxes and by the canvas click. kiten goes in as the current point and
// holds the chosen one on return; no selection goes in as 0.
void TFrame19::BasePointPopup(TCombopiBox* which)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    GiveFocus(which == CombopiBox2 ? static_cast<QWidget*>(ComboBCalc2) : ComboCalc4);
    int kiten = std::max(which->currentIndex(), 0);
    const double angle = Popups().BasePoint(this, QCursor::pos(), kiten, true);
    {
        // The index is set silently and the change handler is then called by hand, so it runs
        // exactly once, even if the same point was chosen again.
        const QSignalBlocker quiet(which);
        which->setCurrentIndex(std::clamp(kiten, 0, 8));
    }
    which == CombopiBox2 ? BasePoint2Changed() : BasePoint1Changed();
    // Without a chosen angle the canvas keeps its own. Both angle boxes are then refreshed from
    // the canvas, so rows B and C show the same value.
    if (angle != NoAngleChosen)
        box->SunPo.H_kakudo = angle;
    for (TComboCalc* a : {ComboCalc6, ComboCalc7}) {
        a->setEditText(Format("%g", box->SunPo.H_kakudo));
        a->Atai_Set();
    }
}

void TFrame19::KitenTyp_Hyozi()
{
    const QString caption = RFirstData5.TaKitenTyp ? QStringLiteral(u"基点内") : QStringLiteral(u"基点外");
    SpeedButton14->setText(caption);
    SpeedButton15->setText(caption);
}

// Keeps the two lists in step; without the blockers, setting the other list would call this method
// again. Entry 1 gives Tabx -1 and Taby 1, entry 2 gives 1 and -1, and anything else gives 1 and
// 1.
void TFrame19::FlipChanged(int index)
{
    {
        const QSignalBlocker q1(ComboBox1), q2(ComboBox2);
        ComboBox1->setCurrentIndex(index);
        ComboBox2->setCurrentIndex(index);
    }
    RFirstData5.Tabx = index == 1 ? -1 : 1;
    RFirstData5.Taby = index == 2 ? -1 : 1;
    RFirstData5.TaFileHen = true;
}

// Hands the canvas over to continuous drawing with a type that measures a box. Took100 later takes
// the result, clears DrafRenTyp and returns to the fitting command.
void TFrame19::Measure(uint8_t drawType)
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtDrafRen;
    Context().set1->DrafRenTyp = drawType;
}

// Uses the clipboard set on RowA if there is one, otherwise the system's. A ClipboardError is
// shown as a message and goes no further.
void TFrame19::FittingStock()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    try {
        Clip_buzai_Copy(*box, RowA->StockClipboard ? *RowA->StockClipboard
                                                   : platform::Clipboard::System());
    } catch (const platform::ClipboardError& e) {
        platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error, platform::MbOK);
    }
}

// Until a selection has been made, space switches the sub-mode; from then on it turns the angle of
// the given row. Pressing either sub-mode clears zusentakugo_han_, so space switches again. When
// neither sub-mode is current, it goes to Fittings.
void TFrame19::SpaceIn(int row)
{
    if (!zusentakugo_han_) {
        modes_.Press(modes_.Current() == Fittings ? Figures : Fittings);
        return;
    }
    QuarterTurn(row == kRowA ? RowA->Angle : row == kRowB ? ComboCalc6 : ComboCalc7);
}

// Row A's angle is turned by the placement row itself; the fitting angle boxes need the canvas and
// do nothing without one.
void TFrame19::QuarterTurn(TComboCalc* angle)
{
    if (angle == RowA->Angle) {
        RowA->QuarterTurn();
        return;
    }
    if (TcadBox* box = Context().canvas)
        QuarterTurnBox(*box, *angle);
}

// Opens the popup for the box in the row that the fitting type uses: CombopiBox2 for Tate_Type 2,
// CombopiBox1 for the rest.
void TFrame19::kiten_r_hen()
{
    if (modes_.Current() != Fittings)
        return;
    BasePointPopup(RFirstData5.Tate_Type == 2 ? CombopiBox2 : CombopiBox1);
}

void TFrame19::kiten_r_hen2()
{
    if (modes_.Current() != Figures)
        return;
    RowA->MirrorPick();
}

// Both calls are made for kind 1, but each checks for its own sub-mode, so at most one of them
// acts.
void TFrame19::AfterCanvasClick(int kind)
{
    if (kind != 1)
        return;
    kiten_r_hen();
    kiten_r_hen2();
}

void TFrame19::RunStep(PanelStep step)
{
    if (step != PanelStep::JwFigures)
        return;
    modes_.Press(Figures);
    SpeedButton1Click();
}

// Turns a box measured on the canvas into the fitting's size and resumes the fitting command that
// Measure had replaced.
void TFrame19::Took100()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    Context().set1->DrafRenTyp = 0;
    FittingMode(true);
    RFirstData5Record& d = RFirstData5;
    // The measured frame is multiplied by the scale of the group being written; the mask keeps the
    // group index within 0 to 15. At scale 100, a frame 9.7 wide gives 970, and with TaKitenTyp
    // off and a frame width of 35, w becomes 970 - 70 = 900.
    const double s = box->FGrupe_Scale[box->FWriteGrupe_No & 15];
    double w = s * RFirstData3.HWaku_B;
    double h = s * RFirstData3.HWaku_H;
    if (!d.TaKitenTyp) {
        w -= 2 * d.TaWakuHaba;
        h -= 2 * d.TaWakuHaba;
    }
    if (d.Tate_Type == 2) {
        CommitPair(ComboBCalc2, w, h);
        if (d.TaKitenTyp)
            ComboBCalc2->setFocus();
    } else {
        CommitValue(ComboCalc4, w);
        ComboCalc4->setFocus();
    }
    // Both calls read the boxes, so the measured size must be committed to its box first; it
    // reaches the record only this way.
    SizesFromBoxes();
    SizeFromWxh();
    d.TaFileHen = true;
}

// Shows an angle taken on the canvas in the current sub-mode's row. For fittings both angle boxes
// get it, so that rows B and C agree; with neither sub-mode current, nothing happens.
void TFrame19::Took101()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    if (modes_.Current() == Figures) {
        RowA->ShowAngle();
        return;
    }
    if (modes_.Current() != Fittings)
        return;
    FittingMode(true);
    for (TComboCalc* a : {ComboCalc6, ComboCalc7})
        CommitValue(a, box->SunPo.H_kakudo);
    RFirstData5.TaFileHen = true;
}

bool TFrame19::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame19>, 2> hooks{{
        {canvas_notice::StepDone, &TFrame19::Took100},
        {canvas_notice::ValueTaken, &TFrame19::Took101},
    }};
    return RunHookTable(*this, hooks, n);
}

// Switches only when |delta| is at least 3: up goes from Fittings to Figures, down from Figures to
// Fittings. A delta of 5 while already in Figures changes nothing but still returns true; a delta
// of 2 returns false.
bool TFrame19::WheelOverBar(int delta)
{
    const int m = modes_.Current();
    if (m != Figures && m != Fittings)
        return false;
    if (delta >= 3 && m == Fittings)
        modes_.Press(Figures);
    else if (delta <= -3 && m == Figures)
        modes_.Press(Fittings);
    else if (delta > -3 && delta < 3)
        return false;
    return true;
}

bool TFrame19::eventFilter(QObject* watched, QEvent* e)
{
    CommandPanel::eventFilter(watched, e);
    // The sub-mode is pressed before its selection opens, because pressing it resets the row and
    // zusentakugo_han_, which the selection then sets. Returning true keeps the right press from
    // reaching the button.
    if (e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (watched == SpeedButton9) {
            modes_.Press(Figures);
            SpeedButton1Click();
            return true;
        }
        if (watched == SpeedButton3) {
            modes_.Press(Fittings);
            SpeedButton10Click();
            return true;
        }
    }
    // The mouse coming onto the rows gives the scale box the keys, unless
    // the user is typing in a number box.
    if (e->type() == QEvent::Enter &&
        (watched == LeftStrip || watched == RowA || watched == RowBWidget || watched == RowCWidget)) {
        const QList<QComboBox*> numbers{RowA->Scale, RowA->Angle, ComboBCalc2, ComboCalc2, ComboCalc3,
                                        ComboCalc4, ComboCalc5, ComboCalc6, ComboCalc7};
        if (!AnyBoxHasFocus(numbers))
            RowA->Scale->setFocus();
    }
    if (e->type() == QEvent::KeyPress &&
        (watched == CombopiBox1 || watched == CombopiBox2 || watched == ComboBox1 ||
         watched == ComboBox2)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter returns false, so the list still handles the key itself after the factors have
        // been read.
        if (IsEnterKey(key)) {
            RowA->FactorsFromBox();
            return false;
        }
        if (key == Qt::Key_Space) {
            SpaceIn(kRowA);
            return true;
        }
        // The key is used up here, so moving to the canvas doesn't also change the entry in the
        // list.
        if (MovesToCanvas(key)) {
            FocusCanvas();
            return true;
        }
    }
    return false;
}

} // namespace ui
