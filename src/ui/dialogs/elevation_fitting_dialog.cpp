/*
 * Keeps one settings record, RFirstData15, in step with the controls of the elevation fitting
 * dialog and previews the result. The constructor selects the kind, loads the record into the
 * controls and only then connects them, so that loading does not write back. After that a changed
 * control stores its field and the preview is drawn again through Tategu_View. The kind chosen in
 * ComboBox1 is not part of that record: it picks the number passed to DrawPreview and Finish and
 * decides which tabs and groups are visible. OkClick takes over the shown box values before it
 * finishes.
 */
#include "ui/dialogs/elevation_fitting_dialog.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "model/command_settings.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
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
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace ui {

namespace {

// Kind of the first entry of ComboBox1; entries 0 to 5 give kinds 51 to 56.
constexpr int kFirstElevationFitting = 51;
// Width in mm given to all three frame members unless the user enters widths.
constexpr double kStandardRail = 40.0;

// The opening-symbol buttons from left to right and the Hiraki each gives.
constexpr std::array<int, 9> kHirakiByPosition{0, 1, 2, 6, 3, 4, 5, 7, 8};

// A flat button of a one-of group.
QToolButton* GroupButton(QWidget* parent, QButtonGroup* group, int id, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setCheckable(true);
    b->setAutoRaise(false);
    b->setText(caption);
    // The group keeps one button down at a time, and the id is the value that ends up in the
    // record.
    group->addButton(b, id);
    return b;
}

// Ids count from 0 in caption order and are stored as they are, so reordering the captions would
// change what stored values select.
QButtonGroup* CaptionButtonRow(QWidget* page, std::initializer_list<const char16_t*> captions)
{
    auto* group = new QButtonGroup(page);
    auto* row = new QHBoxLayout(page);
    int id = 0;
    for (const char16_t* c : captions)
        row->addWidget(GroupButton(page, group, id++, QString::fromUtf16(c)));
    row->addStretch(1);
    return group;
}

// A group's button `id` down; a value no button stands for leaves `fallback`.
void PressId(QButtonGroup* group, int id, int fallback)
{
    // Checking a button from code does not emit idClicked, so handlers connected to that signal do
    // not run. If the fallback has no button either, the group stays as it is.
    QAbstractButton* b = group->button(id);
    if (!b)
        b = group->button(fallback);
    if (b)
        b->setChecked(true);
}

} // namespace

TFmtategu4::TFmtategu4(QWidget* owner, TcadBox& mainCanvas)
    : FittingPreviewDialog(owner, mainCanvas, QStringLiteral("TFmtategu4"))
{
    setWindowTitle(QStringLiteral("建具立面"));

    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems({QStringLiteral("引き違い（２枚）"), QStringLiteral("片開き・はめ殺し･ｼﾞｬﾛｼﾞ-"),
                         QStringLiteral("両開き"), QStringLiteral("上下窓"),
                         QStringLiteral("引き違い（３枚）"), QStringLiteral("引き違い（４枚）")});
    ComboBCalc1 = new TComboBCalc(this);
    SetItems(ComboBCalc1, {u"1800,1800", u"1800,1900", u"1200,800", u"1500,1000", u"1700,1000",
                           u"800,800", u"1000,1000"});
    ComboBCalc1->setEditText(QStringLiteral("1000,1000"));
    ComboBCalc1->SetEmptyLeftToOwner(true); // as the single boxes
    ComboBCalc1->FWenter = true;
    ComboBCalc1->Fzerokyohi = true;
    CheckBox1 = new QCheckBox(QStringLiteral("Wの寸法は連数の合計巾とする"), this);

    QGroupBox* gaku = MakeColumnsGroup(this, u"額縁（枠）", {u"なし", u"2方", u"3方", u"4方"}, 4,
                                       RadioGroup2);
    Label2 = new QLabel(QStringLiteral("額縁厚(mm)"), this);
    ComboCalc1 = MakeFittingBox(this, u"25",
                                {u"5", u"10", u"15", u"20", u"25", u"30", u"35", u"40", u"45",
                                 u"50", u"60", u"70", u"100"},
                                true);
    CheckBox4 = new QCheckBox(QStringLiteral("水切り作図"), this);
    CheckBox3 = new QCheckBox(QStringLiteral("チリ作図"), this);

    // The ids here are one less than the number of units: Load presses Maisu - 1 and
    // RadioGroup1Click stores the id plus 1.
    QGroupBox* ren = MakeColumnsGroup(this, u"建具連数", {u"1", u"2", u"3", u"4", u"5", u"6", u"7"},
                                      4, RadioGroup1);
    Label7 = new QLabel(QStringLiteral("方立W(mm)"), this);
    ComboCalc2 = MakeFittingBox(this, u"50", {u"0", u"50", u"70", u"100", u"120", u"150"}, true);

    GroupBox2 = new QGroupBox(this);
    QGroupBox* kamachi = MakeColumnsGroup(GroupBox2, u"框作図設定", {u"框無し", u"基準値", u"下数値"},
                                          3, RadioGroup3);
    // Shared by the top and the side box; the bottom box has a list of its own that reaches 600.
    const std::initializer_list<const char16_t*> railItems{
        u"0", u"15", u"20", u"25", u"30", u"35", u"40", u"45", u"70", u"80", u"100", u"120"};
    ComboCalc3 = MakeFittingBox(GroupBox2, u"40", railItems, true);
    ComboCalc4 = MakeFittingBox(GroupBox2, u"40",
                                {u"0", u"15", u"20", u"25", u"30", u"35", u"40", u"45", u"70",
                                 u"80", u"100", u"150", u"400", u"600"},
                                true);
    ComboCalc5 = MakeFittingBox(GroupBox2, u"40", railItems, true);
    RailLabels = {new QLabel(QStringLiteral("上(mm)"), GroupBox2),
                  new QLabel(QStringLiteral("下(mm)"), GroupBox2),
                  new QLabel(QStringLiteral("左右(mm)"), GroupBox2)};
    auto* rails = new QGridLayout(GroupBox2);
    rails->addWidget(kamachi, 0, 0, 1, 6);
    // Same order as RailLabels, because the loop below pairs label and box by index. The array is
    // used again when the boxes are connected.
    const std::array<TComboCalc*, 3> railBoxes{ComboCalc3, ComboCalc4, ComboCalc5};
    for (int i = 0; i < 3; ++i) {
        // Labels take the even columns and boxes the odd ones, so the third pair sits in columns 4
        // and 5 and the six columns match the span of the group above.
        rails->addWidget(RailLabels[size_t(i)], 1, 2 * i);
        rails->addWidget(railBoxes[size_t(i)], 1, 2 * i + 1);
    }

    auto* opening = new QGroupBox(QStringLiteral("開き方作図設定"), this);
    HirakiGroup = new QButtonGroup(opening);
    auto* openRow = new QHBoxLayout(opening);
    for (size_t i = 0; i < kHirakiByPosition.size(); ++i) {
        // Position and value differ: the fourth button from the left, position 3, has id 6. The id
        // is what the record stores.
        const int value = kHirakiByPosition[i];
        QToolButton* b = GroupButton(opening, HirakiGroup, value,
                                     value == 0 ? QStringLiteral("無し") : QString());
        if (value != 0) {
            b->setIcon(OpeningSymbolIcon(value, 24));
            b->setIconSize(QSize(24, 24));
        }
        // Indexed by position from the left, not by the Hiraki value.
        HirakiButtons[i] = b;
        openRow->addWidget(b);
    }
    openRow->addStretch(1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true);
    TabSheet1 = new QWidget(PageControl1);
    {
        auto* g = new QGridLayout(TabSheet1);
        g->addWidget(new QLabel(QStringLiteral("左からの距離"), TabSheet1), 0, 0);
        ComboCalc7 = MakeFittingBox(TabSheet1, u"40",
                                    {u"0", u"200", u"300", u"350", u"400", u"450", u"500", u"600",
                                     u"700", u"800", u"900", u"1000"},
                                    false);
        g->addWidget(ComboCalc7, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("mm"), TabSheet1), 0, 2);
        g->addWidget(new QLabel(QStringLiteral("（0入力で建具中心）"), TabSheet1), 1, 0, 1, 3);
    }
    TabSheet2 = new QWidget(PageControl1);
    HatchGroup = CaptionButtonRow(TabSheet2, {u"ﾊｯﾁ無し", u"ｼﾞｬﾛｼﾞ-風", u"ｶﾞﾗﾘ風"});
    TabSheet3 = new QWidget(PageControl1);
    KomadoGroup = CaptionButtonRow(TabSheet3, {u"小窓無し", u"左付", u"右付"});
    // ShowTabs addresses the pages by index 0, 1 and 2, so this order must stay in step with it.
    PageControl1->addTab(TabSheet1, QStringLiteral("開位置"));
    PageControl1->addTab(TabSheet2, QStringLiteral("ﾊｯﾁ"));
    PageControl1->addTab(TabSheet3, QStringLiteral("小窓"));

    GroupBox4 = new QGroupBox(this);
    {
        auto* g = new QGridLayout(GroupBox4);
        NakaSanGroup = new QButtonGroup(GroupBox4);
        g->addWidget(GroupButton(GroupBox4, NakaSanGroup, 0, QStringLiteral("中ｻﾝ無し")), 0, 0);
        g->addWidget(GroupButton(GroupBox4, NakaSanGroup, 1, QStringLiteral("中ｻﾝ作画")), 0, 1);
        ComboCalc8 = MakeFittingBox(GroupBox4, u"0",
                                    {u"800", u"900", u"1000", u"2000", u"2200", u"2500"}, false);
        ComboCalc9 = MakeFittingBox(GroupBox4, u"0",
                                    {u"40", u"100", u"150", u"200", u"250", u"300"}, true);
        g->addWidget(new QLabel(QStringLiteral("下端からの距離(mm)"), GroupBox4), 1, 0);
        g->addWidget(ComboCalc8, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("巾"), GroupBox4), 1, 2);
        g->addWidget(ComboCalc9, 1, 3);
    }

    Button3 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);

    // Layout: the settings on the left, the preview filling the lower right.
    auto* left = new QGridLayout;
    left->addWidget(new QLabel(QStringLiteral("建具種類"), this), 0, 0);
    left->addWidget(ComboBox1, 0, 1, 1, 2);
    left->addWidget(new QLabel(QStringLiteral("WXH"), this), 1, 0);
    left->addWidget(ComboBCalc1, 1, 1);
    left->addWidget(new QLabel(QStringLiteral("mm"), this), 1, 2);
    left->addWidget(CheckBox1, 2, 0, 1, 3);
    left->addWidget(gaku, 3, 0, 1, 3);
    left->addWidget(Label2, 4, 0);
    left->addWidget(ComboCalc1, 4, 1);
    left->addWidget(CheckBox4, 5, 0);
    left->addWidget(CheckBox3, 5, 1);
    left->addWidget(ren, 6, 0, 1, 3);
    left->addWidget(Label7, 7, 0);
    left->addWidget(ComboCalc2, 7, 1);
    left->addWidget(GroupBox2, 8, 0, 1, 3);
    left->setRowStretch(9, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(opening);
    right->addWidget(PageControl1);
    right->addWidget(GroupBox4);
    // Only the preview has a stretch factor here, so it takes the spare height of the column.
    right->addWidget(TateBox1, 1);
    right->addLayout(ExitButtonRow(Button3, Button2));
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right, 1);
    FitToScreen(*this);

    // Creation.
    PageControl1->setTabVisible(0, false);
    BuzaiSettei.BuzaiKiten = 4;
    const uint8_t t = mainCanvas.SunPo.Buzaityp;
    // Kinds 52-56 have their entry; any other kind opens the first, with
    // the main canvas's colours.
    if (t >= 52 && t <= 56) {
        // Kind 54, for example, opens entry 3.
        ComboBox1->setCurrentIndex(t - kFirstElevationFitting);
    } else {
        ComboBox1->setCurrentIndex(0);
        TakeMainLook(true);
    }
    NakaSan_View();
    // Must come before the connections below. Setting CheckBox4 from code emits toggled, and its
    // handler would replace any other positive Mizukiri with 45.
    Load();
    ShowTabs();

    // Every control writes its field and redraws the preview.
    QObject::connect(ComboBox1, &QComboBox::activated, this, [this](int) {
        Tategu_View();
        ShowTabs();
        NakaSan_View();
    });
    StoreOnClickOrEnter(ComboBCalc1, [this](double w, double h) {
        RFirstData15.W = w;
        RFirstData15.H = h;
        Tategu_View();
    });
    BindField(CheckBox1, &RFirstData15Record::ZenW);
    QObject::connect(RadioGroup2, &QButtonGroup::idClicked, this, [this](int) { RadioGroup2Click(); });
    BindField(ComboCalc1, &RFirstData15Record::Gakuw);
    // The record holds a length, not a flag: 45 when checked and 0 when not. Load shows any value
    // above 0 as checked.
    QObject::connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) {
        RFirstData15.Mizukiri = on ? 45.0 : 0.0;
        Tategu_View();
    });
    BindField(CheckBox3, &RFirstData15Record::chiriHan);
    QObject::connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    BindField(ComboCalc2, &RFirstData15Record::HHoudatew);
    QObject::connect(RadioGroup3, &QButtonGroup::idClicked, this, [this](int) { RadioGroup3Click(); });
    // The passed value is ignored, because RailStored decides from the radio group whether the
    // widths are taken from the boxes.
    for (TComboCalc* b : railBoxes)
        StoreOnClickOrEnter(b, [this](double) { RailStored(); });
    BindField(HirakiGroup, &RFirstData15Record::Hiraki);
    BindField(ComboCalc7, &RFirstData15Record::Kaiichi);
    BindField(HatchGroup, &RFirstData15Record::GHatch);
    BindField(KomadoGroup, &RFirstData15Record::Kankikomado);
    QObject::connect(NakaSanGroup, &QButtonGroup::idClicked, this, [this](int id) {
        RFirstData15.NakaSanHan = id != 0;
        Tategu_View();
    });
    BindField(ComboCalc8, &RFirstData15Record::NakaSanH);
    BindField(ComboCalc9, &RFirstData15Record::NakaSanW);
    QObject::connect(Button3, &QPushButton::clicked, this, [this] { OkClick(); });
    QObject::connect(Button2, &QPushButton::clicked, this, [this] { CancelClick(); });

    // Load pressed the buttons without emitting idClicked, so the handlers are run by hand to set
    // the enabled states and draw the preview. They also write back the button actually down: a
    // stored Maisu of 0 matches no button, falls back to id 0 and becomes 1.
    RadioGroup2Click();
    RadioGroup1Click();
    RadioGroup3Click();
}

// A combo box without a selection reports -1, which is treated as the first entry.
int TFmtategu4::kindIndex() const { return std::max(ComboBox1->currentIndex(), 0); }

void TFmtategu4::Load()
{
    const RFirstData15Record& R = RFirstData15;
    ShowPair(ComboBCalc1, R.W, R.H);
    ShowValue(ComboCalc1, R.Gakuw);
    ShowValue(ComboCalc2, R.HHoudatew);
    ShowValue(ComboCalc8, R.NakaSanH);
    ShowValue(ComboCalc9, R.NakaSanW);
    ShowValue(ComboCalc3, R.Waku_uw);
    ShowValue(ComboCalc4, R.Waku_dw);
    ShowValue(ComboCalc5, R.Waku_Lw);
    ShowValue(ComboCalc7, R.Kaiichi);
    // Maisu counts from 1 and the ids from 0, so 3 units press id 2.
    PressId(RadioGroup1, R.Maisu - 1, 0);
    PressId(RadioGroup2, R.Gakukazu, 0);
    CheckBox4->setChecked(R.Mizukiri > 0);
    CheckBox1->setChecked(R.ZenW);
    CheckBox3->setChecked(R.chiriHan);
    PressId(RadioGroup3, R.KamachiHan, 0);
    PressId(HirakiGroup, R.Hiraki, 0);
    PressId(HatchGroup, R.GHatch, 0);
    PressId(KomadoGroup, R.Kankikomado, 0);
    PressId(NakaSanGroup, R.NakaSanHan ? 1 : 0, 0);
}

void TFmtategu4::ShowTabs()
{
    // Entry 0 shows the small window tab, entry 1 the hatch tab and entry 2 the opening position
    // tab. Entries 3 to 5 have no tab, and the whole control is hidden.
    const int i = kindIndex();
    PageControl1->setTabVisible(0, i == 2);
    PageControl1->setTabVisible(1, i == 1);
    PageControl1->setTabVisible(2, i == 0);
    const bool any = i <= 2;
    PageControl1->setVisible(any);
    if (any)
        PageControl1->setCurrentIndex(i == 0 ? 2 : i == 1 ? 1 : 0);
}

void TFmtategu4::NakaSan_View()
{
    // Entries 4 and 5 match neither branch, so the group keeps the visibility it had: visible when
    // coming from entry 0, hidden when coming from entry 3.
    const int i = kindIndex();
    if (i <= 2)
        GroupBox4->setVisible(true);
    else if (i == 3)
        GroupBox4->setVisible(false);
}

// Every redraw asked for in this class goes through here, with the kind read afresh from the combo
// box; entry 2 draws kind 53.
void TFmtategu4::Tategu_View() { DrawPreview(kindIndex() + kFirstElevationFitting); }

void TFmtategu4::RadioGroup2Click()
{
    // No button down gives -1, which counts as 0. The id is stored, not the number of sides: "2方"
    // is stored as 1. Without a surround its thickness box is disabled, but the thickness stays in
    // the record.
    const int i = std::max(RadioGroup2->checkedId(), 0);
    Label2->setEnabled(i != 0);
    ComboCalc1->setEnabled(i != 0);
    RFirstData15.Gakukazu = static_cast<uint8_t>(i);
    Tategu_View();
}

void TFmtategu4::RadioGroup1Click()
{
    // One unit has no mullion, so the mullion width is disabled at id 0. The third button, id 2,
    // stores 3 units.
    const int i = std::max(RadioGroup1->checkedId(), 0);
    Label7->setEnabled(i != 0);
    ComboCalc2->setEnabled(i != 0);
    RFirstData15.Maisu = static_cast<uint8_t>(i + 1);
    Tategu_View();
}

void TFmtategu4::RadioGroup3Click()
{
    const int i = std::max(RadioGroup3->checkedId(), 0);
    RFirstData15Record& R = RFirstData15;
    // The three width boxes accept input only with the third choice, id 2.
    const bool entered = i == 2;
    for (QWidget* w : {static_cast<QWidget*>(ComboCalc3), static_cast<QWidget*>(ComboCalc4),
                       static_cast<QWidget*>(ComboCalc5)})
        w->setEnabled(entered);
    for (QLabel* l : RailLabels)
        l->setEnabled(entered);
    // Both other choices reset the record and the boxes to 40, so widths entered earlier are lost,
    // and a later change to id 2 starts from 40. This covers "框無し" too, where KamachiHan tells the
    // cases apart.
    if (!entered) {
        R.Waku_uw = R.Waku_dw = R.Waku_Lw = kStandardRail;
        ShowValue(ComboCalc3, R.Waku_uw);
        ShowValue(ComboCalc4, R.Waku_dw);
        ShowValue(ComboCalc5, R.Waku_Lw);
    }
    R.KamachiHan = static_cast<uint8_t>(i);
    Tategu_View();
}

void TFmtategu4::RailStored()
{
    RFirstData15Record& R = RFirstData15;
    // Reached when any of the three boxes stores a value. With id 2 all three are read together;
    // with id 0 the standard widths are restored. Id 1 needs no case, because RadioGroup3Click has
    // already set the widths to 40.
    switch (RadioGroup3->checkedId()) {
    case 0: R.Waku_uw = R.Waku_dw = R.Waku_Lw = kStandardRail; break;
    case 2:
        R.Waku_uw = ComboCalc3->Anser;
        R.Waku_dw = ComboCalc4->Anser;
        R.Waku_Lw = ComboCalc5->Anser;
        break;
    default: break;
    }
    Tategu_View();
}

void TFmtategu4::OkClick()
{
    // The values the boxes show are the values placed, also those typed
    // and not entered; a text a box refuses keeps the dialog open. The
    // boxes of a tab or group the kind hides are not the user's to correct.
    std::vector<CalcComboBase*> boxes{ComboBCalc1, ComboCalc1, ComboCalc2,
                                      ComboCalc3,  ComboCalc4, ComboCalc5};
    // True only while the page is the current one of a shown tab control, which ShowTabs arranges
    // for entry 2. For other kinds the opening position is left out of the check.
    if (TabSheet1->isVisibleTo(this))
        boxes.push_back(ComboCalc7);
    if (GroupBox4->isVisibleTo(this)) {
        boxes.push_back(ComboCalc8);
        boxes.push_back(ComboCalc9);
    }
    // The record must be up to date before Finish runs, so a refused text returns here with the
    // dialog still open.
    if (!TakeShownValues(boxes))
        return;
    // Uses the same kind number as the preview, so the kind placed is the one last drawn.
    Finish(kindIndex() + kFirstElevationFitting, dtBuzaikotei2);
}

} // namespace ui
