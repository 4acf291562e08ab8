/*
 * Builds the dialog for a door or window seen in plan and keeps its controls, the shared record
 * RFirstData15 and the preview in step. The constructor makes the controls, fills them from the
 * record, draws the preview and only then connects the signals, so filling a control does not run
 * the action behind it. After that a change made by the user goes into the record first and then,
 * where it shows in the drawing, through Tategu_View into the preview. The kind is not in that
 * record: it is the entry of the kind list plus 61, kept in the main canvas's SunPo.Buzaityp.
 */
#include "ui/dialogs/plan_fitting_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "model/command_settings.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/value_box_reactions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// The kind of the list's first entry. Entry plus 61 is the kind, so the 17 entries give 61 (entry
// 0) to 77 (entry 16), and the order of the list's texts must not change without the kinds.
constexpr int kFirstPlanFitting = 61;
// This and the next two are entries of ComboBox1, not kinds; an entry inserted in the list shifts
// them.
constexpr int kWoodenSliding = 1;    // "引違い<木製>": one unit only
constexpr int kAluminiumSliding = 0; // "引違い<ｱﾙﾐｻｯｼｭ>"
constexpr int kSingleWooden = 16;    // "1枚引き<木製>"
// The casing list's entry "25,60".
constexpr int kCasing25x60 = 7;

// A list of ten pens whose entries are blank texts, told apart by the colours irocopy takes from
// the main canvas. Entry 0 stands for pen 1, so the users of the box subtract 1 to show a pen and
// add 1 to store it.
TMColorBox* PenBox(QWidget* parent, const TcadBox& main)
{
    auto* b = new TMColorBox(parent);
    for (int i = 0; i < 10; ++i)
        b->addItem(QStringLiteral(" "));
    b->irocopy(main.Pen_color.data(), 256);
    return b;
}

} // namespace

// Runs in three stages whose order matters: controls and layout, the record's values shown, then
// the connections. A new control needs a place in each of them, and its value must be shown before
// its signal is connected.
TFmtategu5::TFmtategu5(QWidget* owner, TcadBox& mainCanvas)
    : FittingPreviewDialog(owner, mainCanvas, QStringLiteral("TFmtategu5 "))
{
    setWindowTitle(QStringLiteral("建具平面作成"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true);
    // The page scrolls where the screen is lower than the page.
    auto* scroll = new QScrollArea(PageControl1);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(scroll);
    PageControl1->addTab(scroll, QStringLiteral("建具平面"));

    ComboBox1 = new QComboBox(page);
    for (const char16_t* k :
         {u"引違い<ｱﾙﾐｻｯｼｭ>", u"引違い<木製>", u"開きﾄﾞｱ<ｽﾁ-ﾙ>", u"開きﾄﾞｱ<ｱﾙﾐｻｯｼｭ>", u"開きﾄﾞｱ<木製>",
          u"引違い4枚引き<ｱﾙﾐｻｯｼｭ>", u"3枚引き<木製>", u"4枚引き<木製>", u"外倒し", u"FIX",
          u"シャッタ－", u"自動ﾄﾞｱ-（両引き）", u"自動ﾄﾞｱ-（片引き）", u"折戸",
          u"水切り（枠、見込で調整）", u"額のみ（額ｻｲｽﾞで調整）", u"1枚引き<木製>"})
        ComboBox1->addItem(QString::fromUtf16(k));
    ComboCalc1 = MakeFittingBox(page, u"1800",
                                {u"1800", u"1700", u"1600", u"1500", u"1200", u"1000", u"900",
                                 u"800", u"600"},
                                true);
    ComboCalc1->FWenter = true;
    CheckBox4 = new QCheckBox(QStringLiteral("建具巾は枠額を含む寸法とする"), page);
    ComboCalc2 = MakeFittingBox(page, u"70",
                                {u"16", u"20", u"36", u"40", u"50", u"60", u"70", u"100", u"120",
                                 u"150"},
                                true);
    ComboCalc3 = MakeFittingBox(page, u"40",
                                {u"25", u"30", u"35", u"40", u"50", u"60", u"70", u"80"}, false);
    CheckBox2 = new QCheckBox(QStringLiteral("額付"), page);
    ComboBCalc1 = new TComboBCalc(page);
    SetItems(ComboBCalc1, {u"25,25", u"25,30", u"25,35", u"25,40", u"25,45", u"25,50", u"25,55",
                           u"25,60", u"25,65", u"25,70", u"25,80", u"25,100", u"25,120", u"25,130",
                           u"25,150"});
    // Only a starting text; ShowPair further down puts the record's pair here.
    ComboBCalc1->setEditText(QStringLiteral("25,30"));
    ComboBCalc1->SetEmptyLeftToOwner(true); // as the single boxes

    auto* ganging = new QGroupBox(QStringLiteral("連窓設定"), page);
    {
        auto* g = new QGridLayout(ganging);
        // MakeColumnsGroup returns the framed widget for the layout and hands its button group
        // back through the last argument. The ids count from 0, so the button "3" has id 2.
        g->addWidget(MakeColumnsGroup(ganging, u"枚数", {u"1", u"2", u"3", u"4", u"5", u"6", u"7"}, 7,
                                      RadioGroup1),
                     0, 0, 1, 2);
        ComboCalc4 = MakeFittingBox(ganging, u"70", {u"70", u"100", u"125", u"150"}, true);
        g->addWidget(new QLabel(QStringLiteral("方立巾"), ganging), 1, 0);
        g->addWidget(ComboCalc4, 1, 1);
        CheckBox1 = new QCheckBox(QStringLiteral("建具巾は建具枚数全体の寸法とする"), ganging);
        g->addWidget(CheckBox1, 2, 0, 1, 2);
    }
    auto* door = new QGroupBox(QStringLiteral("開きﾄﾞｱ設定"), page);
    {
        auto* g = new QGridLayout(door);
        g->addWidget(MakeColumnsGroup(door, u"開き", {u"片開き", u"両開き"}, 2, RadioGroup3), 0, 0);
        g->addWidget(MakeColumnsGroup(door, u"建具反転", {u"無し", u"左右"}, 2, RadioGroup2), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("両開き(左からの開き位置の距離mm)"), door), 1, 0, 1, 2);
        ComboCalc6 = MakeFittingBox(door, u"40",
                                    {u"0", u"250", u"300", u"350", u"400", u"450", u"500", u"600",
                                     u"700", u"800", u"900"},
                                    false);
        g->addWidget(ComboCalc6, 2, 0);
        g->addWidget(new QLabel(QStringLiteral("(中央の場合数値0入力)"), door), 2, 1);
    }
    auto* envelope = new QGroupBox(QStringLiteral("ﾎｳﾗｸ線ﾀｲﾌﾟ"), page);
    {
        // A button group is exclusive unless told otherwise, so these checkable tool buttons act
        // as radio buttons. Their ids 0 to 4 are the values of Hsen_typ, with 0 for "なし".
        HsenGroup = new QButtonGroup(envelope);
        auto* row = new QHBoxLayout(envelope);
        int id = 0;
        for (const char16_t* c : {u"なし", u"1", u"2", u"3", u"4"}) {
            auto* b = new QToolButton(envelope);
            b->setCheckable(true);
            b->setText(QString::fromUtf16(c));
            HsenGroup->addButton(b, id++);
            row->addWidget(b);
        }
        row->addStretch(1);
    }
    auto* pens = new QGroupBox(QStringLiteral("作画色・ﾚｲﾔ"), page);
    {
        auto* g = new QGridLayout(pens);
        MColorBox1 = PenBox(pens, mainCanvas);
        MColorBox2 = PenBox(pens, mainCanvas);
        // The entry's index is the value stored in H_Ley: 0 is "書込ﾚｲﾔ", "1" is 1 and "F" is 15.
        ComboBox4 = new QComboBox(pens);
        for (const char16_t* l : {u"書込ﾚｲﾔ", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9",
                                  u"A", u"B", u"C", u"D", u"E", u"F"})
            ComboBox4->addItem(QString::fromUtf16(l));
        g->addWidget(new QLabel(QStringLiteral("建具色"), pens), 0, 0);
        g->addWidget(MColorBox1, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("下枠色"), pens), 1, 0);
        g->addWidget(MColorBox2, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("作画ﾚｲﾔ"), pens), 2, 0);
        g->addWidget(ComboBox4, 2, 1);
    }

    auto* form = new QGridLayout(page);
    form->addWidget(new QLabel(QStringLiteral("種類"), page), 0, 0);
    form->addWidget(ComboBox1, 0, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("建具巾"), page), 1, 0);
    form->addWidget(ComboCalc1, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("mm"), page), 1, 2);
    form->addWidget(CheckBox4, 2, 0, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("見込"), page), 3, 0);
    form->addWidget(ComboCalc2, 3, 1);
    form->addWidget(new QLabel(QStringLiteral("枠巾"), page), 4, 0);
    form->addWidget(ComboCalc3, 4, 1);
    form->addWidget(CheckBox2, 5, 0);
    form->addWidget(new QLabel(QStringLiteral("額WH"), page), 6, 0);
    form->addWidget(ComboBCalc1, 6, 1);
    form->addWidget(ganging, 7, 0, 1, 3);
    form->addWidget(door, 8, 0, 1, 3);
    form->addWidget(envelope, 9, 0, 1, 3);
    form->addWidget(pens, 10, 0, 1, 3);
    // The empty row below the last group takes the spare height, so the rows above are not pulled
    // apart on a tall window.
    form->setRowStretch(11, 1);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    // The tab key passes over the exit buttons.
    for (QPushButton* b : {Button1, Button2})
        b->setFocusPolicy(Qt::ClickFocus);
    auto* right = new QVBoxLayout;
    right->addWidget(TateBox1, 1);
    right->addLayout(ExitButtonRow(Button1, Button2));
    auto* top = new QHBoxLayout(this);
    top->addWidget(PageControl1);
    top->addLayout(right, 1);
    // The page goes into the scroll area after its layout is complete, since QScrollArea wants the
    // layout in place when it receives the widget.
    scroll->setWidget(page);
    // The horizontal scroll bar is switched off, so the page must fit in width, also with the
    // vertical bar beside it; a narrower area would cut off the right edge with no way to reach
    // it.
    scroll->setMinimumWidth(page->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    FitToScreen(*this);

    // Creation.
    TakeMainLook(false);
    const RFirstData15Record& R = RFirstData15;
    // From here to the kind list the record is shown in the controls. Nothing is connected yet, so
    // the order of these lines is free.
    ShowValue(ComboCalc1, R.W);
    ShowValue(ComboCalc2, R.Mikomi);
    ShowValue(ComboCalc3, R.Waku_Hw);
    ShowValue(ComboCalc4, R.HHoudatew);
    ShowValue(ComboCalc6, R.Kaiichi);
    // Maisu counts panes from 1 and the ids from 0: three panes press id 2. A value with no button
    // of its own yields null, and the group is left as it was made; the groups below are treated
    // likewise.
    if (QAbstractButton* b = RadioGroup1->button(R.Maisu - 1))
        b->setChecked(true);
    CheckBox1->setChecked(R.ZenW);
    CheckBox2->setChecked(R.HG_Han);
    // WsunSoNa is a number, and only 1 ticks the box; the box itself writes back 1 or 0.
    CheckBox4->setChecked(R.WsunSoNa == 1);
    ShowPair(ComboBCalc1, R.HG_w, R.HG_H);
    if (QAbstractButton* b = HsenGroup->button(R.Hsen_typ))
        b->setChecked(true);
    if (QAbstractButton* b = RadioGroup2->button(R.H_Hanten))
        b->setChecked(true);
    if (QAbstractButton* b = RadioGroup3->button(R.H_Oyako))
        b->setChecked(true);
    // Pens count from 1, entries from 0: pen 3 is entry 2.
    MColorBox1->setCurrentIndex(R.H_color1 - 1);
    MColorBox2->setCurrentIndex(R.H_color2 - 1);
    // A layer number of 16 or more has no entry, so the list shows none, and the record keeps its
    // number until the user picks a layer.
    ComboBox4->setCurrentIndex(R.H_Ley < ComboBox4->count() ? R.H_Ley : -1);
    // Kind 65, for example, shows entry 4, "開きﾄﾞｱ<木製>". Only the list is set here; Buzaityp is
    // written in ComboBox1Change.
    const uint8_t t = mainCanvas.SunPo.Buzaityp;
    // Kinds 78-80 have no entry: they open the first, as any other kind.
    ComboBox1->setCurrentIndex(t >= 61 && t <= 77 ? t - kFirstPlanFitting : 0);
    BuzaiSettei.BuzaiKiten = 4;
    Tategu_View();

    // The signal activated comes only from a choice of the user, not from setCurrentIndex, so
    // showing a kind by code does not run the presets of ComboBox1Change.
    QObject::connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
    BindField(ComboCalc1, &RFirstData15Record::W);
    BindField(ComboCalc2, &RFirstData15Record::Mikomi);
    BindField(ComboCalc3, &RFirstData15Record::Waku_Hw);
    BindField(ComboCalc4, &RFirstData15Record::HHoudatew);
    BindField(ComboCalc6, &RFirstData15Record::Kaiichi);
    // Unlike activated, toggled also fires when code changes the tick, which is why it is
    // connected after the setChecked above.
    QObject::connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) {
        RFirstData15.WsunSoNa = on ? 1 : 0;
        Tategu_View();
    });
    BindField(CheckBox2, &RFirstData15Record::HG_Han);
    // Both numbers are stored before the redraw, so the preview does not mix a new width with an
    // old height.
    StoreOnClickOrEnter(ComboBCalc1, [this](double w, double h) {
        RFirstData15.HG_w = w;
        RFirstData15.HG_H = h;
        Tategu_View();
    });
    // The signal idClicked answers clicks only; a button checked by code does not come back into
    // RadioGroup1Click.
    QObject::connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    BindField(CheckBox1, &RFirstData15Record::ZenW);
    BindField(RadioGroup3, &RFirstData15Record::H_Oyako);
    BindField(RadioGroup2, &RFirstData15Record::H_Hanten);
    BindField(HsenGroup, &RFirstData15Record::Hsen_typ);
    // Ties a pen list to its field of the record. The inner function holds its own copies of box
    // and field, so it outlives this helper. After a choice the focus goes back to the width box.
    auto pen = [this](TMColorBox* box, uint8_t RFirstData15Record::*field) {
        box->OnChange = [this, box, field](QObject*) {
            RFirstData15.*field = static_cast<uint8_t>(box->currentIndex() + 1);
            Tategu_View();
            ComboCalc1->setFocus();
        };
    };
    pen(MColorBox1, &RFirstData15Record::H_color1);
    pen(MColorBox2, &RFirstData15Record::H_color2);
    // The layer does not change what the preview shows.
    QObject::connect(ComboBox4, &QComboBox::activated, this,
                     [](int i) { RFirstData15.H_Ley = static_cast<uint8_t>(std::max(i, 0)); });
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { OkClick(); });
    QObject::connect(Button2, &QPushButton::clicked, this, [this] { CancelClick(); });
}

// A list without a current entry (-1) counts as the first, so the kind made from this index stays
// within 61 to 77.
int TFmtategu5::kindIndex() const { return std::max(ComboBox1->currentIndex(), 0); }

// Draws the kind the list shows, not the one in Buzaityp.
void TFmtategu5::Tategu_View() { DrawPreview(kindIndex() + kFirstPlanFitting); }

// Hands the chosen kind to the main canvas, then sets the usual sizes for two of the kinds; the
// other kinds keep the sizes that were there. Each preset goes into both the box and the record,
// as the two must agree.
void TFmtategu5::ComboBox1Change()
{
    const int i = kindIndex();
    MainCanvas().SunPo.Buzaityp = static_cast<uint8_t>(i + kFirstPlanFitting);
    RFirstData15Record& R = RFirstData15;
    if (i == kAluminiumSliding) {
        ShowValue(ComboCalc2, 70);
        R.Mikomi = 70.0;
    } else if (i == kSingleWooden) {
        ShowValue(ComboCalc2, 20);
        // Entry 7 of the casing list is "25,60". The box also keeps the pair as numbers in Anser_B
        // and Anser_H, so these are set to match the text.
        ComboBCalc1->setCurrentIndex(kCasing25x60);
        ComboBCalc1->Anser_B = 25.0;
        ComboBCalc1->Anser_H = 60.0;
        // The record must hold the depth and the casing before the box is ticked below, because
        // the tick draws the preview at once.
        R.Mikomi = 20.0;
        R.HG_w = 25.0;
        R.HG_H = 60.0;
        // Ticking the box runs its action: the casing drawn, the preview.
        if (CheckBox2->isChecked()) {
            // A box that is already ticked sends no toggled signal, so the field and the preview
            // are seen to by hand.
            R.HG_Han = true;
            Tategu_View();
        } else {
            CheckBox2->setChecked(true);
        }
    }
    ComboCalc1->setFocus();
    Tategu_View();
}

// Stores the number of panes clicked. For "引違い<木製>" the choice is undone: a click on "3" puts the
// mark back on "1", stores 1 and returns without a redraw.
void TFmtategu5::RadioGroup1Click()
{
    if (kindIndex() == kWoodenSliding) {
        RFirstData15.Maisu = 1;
        // Keeps the group silent while the mark is moved; checking button 0 also releases the
        // button just clicked, as the group is exclusive.
        const QSignalBlocker quiet(RadioGroup1);
        RadioGroup1->button(0)->setChecked(true);
        return;
    }
    // The button "4" has id 3 and stores 4; no checked button (-1) stores 1.
    RFirstData15.Maisu = static_cast<uint8_t>(std::max(RadioGroup1->checkedId(), 0) + 1);
    Tategu_View();
}

// Takes the shown values first and goes on to Finish only when all were accepted. A value box
// added to the dialog belongs in this list too, or a text typed but not entered in it would be
// lost.
void TFmtategu5::OkClick()
{
    // The values the boxes show are the values placed, also those typed
    // and not entered; a text a box refuses keeps the dialog open.
    if (!TakeShownValues({ComboCalc1, ComboCalc2, ComboCalc3, ComboBCalc1, ComboCalc4, ComboCalc6}))
        return;
    Finish(kindIndex() + kFirstPlanFitting, dtBuzaikotei);
}

} // namespace ui
