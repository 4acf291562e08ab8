/*
 * Runs the strip of area and tabulation commands: a row of sub-modes and, beside it, the options
 * of the chosen one. ChooseSubMode cancels the canvas, sets mode and filter from the sub-mode's
 * table row, shows its page and calls the row's own method. The canvas answers with notices, which
 * onNotify passes to the same row; these enable the output buttons or press them. Output hands the
 * input to the area commands and sets dtcopyMenseki until the result is placed. Remembered choices
 * lie in the context's records, which may be null.
 */
#include "ui/panels/area_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/area/floor_area_commands.h"
#include "commands/area/site_area_commands.h"
#include "commands/area/site_area_from_selection.h"
#include "commands/area/tabulation_commands.h"
#include "commands/area/tabulation_object.h"
#include "commands/text/text_lists.h"
#include "kernel/parse.h"
#include "model/command_params.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/text_style_items.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <array>
#include <span>
#include <utility>

namespace ui {

// What a range of the panel may take: the kinds of figure, pens and line
// types 1 to `pens` and `lineTypes`, text styles 1 to `textStyles`, and
// points of the one pen `pointPen` (0 none).
struct AreaRangeFilter {
    // The defaults take nothing, so a filter names just what it admits.
    bool texts = false, points = false, lines = false, circles = false;
    int pens = 0, lineTypes = 0, textStyles = 0, pointPen = 0;
};

namespace {

// The reset drops what the former sub-mode admitted. kWallFilter then sets the line flag, pens 1-6
// and line types 1-10, and nothing else.
void ApplyFilter(TSyoukyoTyp& f, const AreaRangeFilter& s)
{
    f.reset();
    f.set(SakMozi, s.texts);
    f.set(SakTen, s.points);
    f.set(SakSen, s.lines);
    f.set(SakEn, s.circles);
    for (int i = 1; i <= s.pens; ++i)
        f.set(static_cast<size_t>(SakLcol(i)));
    for (int i = 1; i <= s.lineTypes; ++i)
        f.set(static_cast<size_t>(SakLStyle(i)));
    for (int i = 1; i <= s.textStyles; ++i)
        f.set(static_cast<size_t>(SakLMozi(i)));
    // One single point pen is set here, not a range up to it: 6 admits points of pen 6 alone.
    if (s.pointPen > 0)
        f.set(static_cast<size_t>(SakLTen(s.pointPen)));
}

// Walls are lines of pens 1-6; an outline or ready triangles are lines of
// every pen and type with the first corner marked by a point of pen 6; the
// columns of a table are texts of styles 1-50.
constexpr AreaRangeFilter kWallFilter{.lines = true, .pens = 6, .lineTypes = 10};
constexpr AreaRangeFilter kOutlineFilter{.points = true, .lines = true, .pens = 10, .lineTypes = 10,
                                    .pointPen = 6};
constexpr AreaRangeFilter kColumnFilter{.texts = true, .textStyles = 50};

// The option controls, by their index in options_.
enum OptionControl {
    // These values index options_, so their order must match the list in BuildOptions entry by
    // entry.
    OSiteOut, OSiteBack, OSiteSet, OYouso, OJidou, OHanJidou, OSenKobetu,
    OFloorOut, OFloorBack, ORect, OTri, OCircle, OFloorSet,
    OWallCalc, OWallSet,
    OConfirm, OCol1, OCol2, OTate,
    OCalc, OSuuti, OSentyou, OEnsyuu, OSenEn, OSusiki, ODetail, OKajyu,
    OInput,
    OStyleLabel, OStyleBox, OSignLabel, OSignBox,
    OptionControlCount
};

// The pages of options, left to right, with the style and sign boxes where
// the sub-modes place them: the site areas show the sign box behind their
// settings and no style box; the others the style box behind their last
// button (the floor areas the sign box after it). A control not shown
// (荷重重心, ﾀﾃ集計, 半自動 on page 8) takes no room.
constexpr int kPage0[] = {OSiteOut, OSiteBack, OSiteSet, OSignLabel, OSignBox,
                          OYouso, OJidou, OHanJidou, OSenKobetu};
constexpr int kPage1[] = {OFloorOut, OFloorBack, ORect, OTri, OCircle, OFloorSet,
                          OStyleLabel, OStyleBox, OSignLabel, OSignBox};
constexpr int kPage2[] = {OWallCalc, OWallSet, OStyleLabel, OStyleBox};
constexpr int kPage3[] = {OConfirm, OCol1, OCol2, OTate, OStyleLabel, OStyleBox};
constexpr int kPage4[] = {OCalc, OSuuti, OSentyou, OEnsyuu, OSenEn, OSusiki, ODetail, OKajyu,
                          OStyleLabel, OStyleBox};
constexpr int kPage5[] = {OInput};
constexpr int kPage7[] = {OSiteOut, OSiteBack, OStyleLabel, OStyleBox};
// The index is the page number of a sub-mode row. Page 6 is empty, and page 8 uses the row of page
// 0; ShowPage tells the two apart by hiding 半自動 on page 8.
constexpr std::array<std::span<const int>, 9> kPages{
    kPage0, kPage1, kPage2, kPage3, kPage4, kPage5, {}, kPage7, kPage0};
constexpr int kCoordinatePage = 8;

// The row's order, which the wheel and Space follow (not that of the
// remembered values).
constexpr std::array<int, 9> kSubModeOrder{
    TFrame22::Sansya,   TFrame22::Heron,      TFrame22::Zahyou,
    TFrame22::YukaMen,  TFrame22::Kaberyou,   TFrame22::Syukei,
    TFrame22::HyouKeisan, TFrame22::HyouTorikomi, TFrame22::DanmenSeino};
constexpr int kWheelStep = 3;
constexpr int kStyleListWidth = 240;
constexpr int kStyleListRows = 16;
constexpr int kStyleCount = 60;
// The style a list shows when the canvas's style is none of its rows.
constexpr int kFallbackStyleItem = 2;

// 断面性能 shares the output and BACK buttons with these three, but it is no site area here, because
// it has no choice of input method.
bool IsSiteArea(int subMode)
{
    return subMode == TFrame22::Sansya || subMode == TFrame22::Heron ||
           subMode == TFrame22::Zahyou;
}

} // namespace

// A sub-mode: its button, the page it shows, the canvas mode and filter it
// sets, what it does further when chosen, and its reactions to the canvas's
// notices (null: the notice is taken and nothing done).
struct TFrame22::SubModeRow {
    int subMode;
    const char16_t* caption;
    const char16_t* hint; // "short|long", see PanelHint
    int page;
    Sbuttontype mode;
    const AreaRangeFilter* filter; // null: the filter stays
    void (TFrame22::*chosen)();
    void (TFrame22::*placed)();  // 100: the result was placed
    void (TFrame22::*entered)(); // 106: an entry was added or a range chosen
    void (TFrame22::*confirmed)(); // 111: the input was confirmed
};

// A tally kind: its button, the filter it sets and the kind 計算 tabulates.
struct TFrame22::TallyRow {
    int kind;
    const char16_t* caption;
    const char16_t* hint;
    AreaRangeFilter filter;
    // Differs from `kind`: `kind` names the button and is remembered in the settings, while this
    // value is what SpeedButton20Click passes to Kaberyou_Hozon.
    uint8_t tabulation;
};

// The rows stand in the order of the buttons from left to right. BuildSubModes pairs them by index
// with its own list of members, so a row added or moved here must be moved there too.
std::span<const TFrame22::SubModeRow> TFrame22::SubModeTable()
{
    using Row = TFrame22;
    // The array is static, so the span returned stays valid after the call.
    static constexpr std::array<SubModeRow, 9> rows{{
        {Row::Sansya, u"三斜", u"|三斜面積計算", 0, dtSikichi, nullptr, &Row::SiteChosen,
         &Row::SitePlaced, &Row::SiteEntered, &Row::SiteConfirmed},
        {Row::Heron, u"ﾍﾛﾝ", u"|ヘロン面積計算", 0, dtSikichi2, nullptr, &Row::SiteChosen,
         &Row::SitePlaced, &Row::SiteEntered, &Row::SiteConfirmed},
        {Row::Zahyou, u"座標", u"座標求積", kCoordinatePage, dtSikichi4, nullptr, &Row::SiteChosen,
         &Row::SitePlaced, &Row::SiteEntered, &Row::SiteConfirmed},
        {Row::YukaMen, u"□△面積", u"|四角形、三角形、円の面積計算", 1, dtYuka, nullptr,
         &Row::FloorChosen, &Row::FloorPlaced, &Row::FloorEntered, &Row::FloorConfirmed},
        {Row::Kaberyou, u"壁量", u"|壁量計算", 2, dtHani, &kWallFilter, &Row::WallChosen,
         &Row::WallPlaced, &Row::WallEntered, &Row::WallConfirmed},
        {Row::Syukei, u"集計", u"|数値、線、円弧範囲合計計算", 4, dtHani, nullptr, &Row::TallyChosen,
         &Row::RangePlaced, &Row::TallyEntered, &Row::TallyConfirmed},
        {Row::HyouKeisan, u"表計算", u"|表計算", 5, dtcopyMenseki, nullptr, nullptr, nullptr, nullptr,
         nullptr},
        {Row::HyouTorikomi, u"表取込", u"|選択範囲数値を表に取組み計算", 3, dtHani, &kColumnFilter,
         &Row::TwoColumnChosen, &Row::RangePlaced, nullptr, nullptr},
        {Row::DanmenSeino, u"断面性能",
         u"断面性能計算　まず計算図形内を3角形で分割して3角形毎に頂点をﾌﾟﾛｯﾄ(右ｸﾘｯｸ)して下さい。", 7,
         dtSikichi3, nullptr, &Row::SectionChosen, &Row::SectionPlaced, &Row::SiteEntered,
         &Row::SiteConfirmed},
    }};
    return rows;
}

namespace {

// Paired by index with tallyButtons in BuildOptions, so both lists must keep the same order.
constexpr std::array<TFrame22::TallyRow, 6> kTallies{{
    {TFrame22::Suuti, u"数値", u"|選択数値の合計", {.texts = true, .textStyles = 60}, KaberyouSuuti},
    {TFrame22::Sentyou, u"線長", u"|選択線長の合計", {.lines = true, .pens = 10, .lineTypes = 9},
     KaberyouSentyou},
    {TFrame22::Ensyuu, u"円周長", u"|選択円・円弧周長の合計　*楕円は選択しないでください。",
     {.circles = true, .pens = 10, .lineTypes = 9}, KaberyouEnsyuu},
    {TFrame22::SenEnList, u"線円長ﾘｽﾄ", u"|選択線・円・円弧周長を線色・線種別に集計　*楕円は計算不可。",
     {.lines = true, .circles = true, .pens = 10, .lineTypes = 9}, KaberyouSenEn},
    {TFrame22::Susiki, u"数式", u"|数式の計算", {.texts = true, .textStyles = 50}, KaberyouSusiki},
    {TFrame22::KajyuJyusin, u"荷重重心",
     u"|配置文字（荷重数値）から重心座標計算  [座標は文字左下を読込む　点位置が重心位置]",
     {.texts = true, .textStyles = 50}, KaberyouKajyu},
}};

// Null for an unknown kind, such as a remembered number that has no row; the callers then fall
// back to 数値.
const TFrame22::TallyRow* TallyRowOf(int kind)
{
    for (const TFrame22::TallyRow& r : kTallies)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

} // namespace

// subModes_ alone is given a slot in the remembered values. The other button groups get none, and
// their choices are kept by this panel's own methods, in SunPo.menseki_typ and Syukei_Typ for
// instance.
TFrame22::TFrame22(PanelContext context, AreaPanelLinks links, QWidget* parent)
    : CommandPanel(std::move(context), parent), links_(links),
      subModes_(Context().kioku, kSubModeSlot), inputs_(nullptr, -1), tallies_(nullptr, -1),
      floorKinds_(nullptr, -1), columns_(nullptr, -1)
{
    // Without a list from outside, the panel's own takes its place, so later code can use
    // links_.MyHyoustr without a test.
    if (!links_.MyHyoustr)
        links_.MyHyoustr = &ownTable_;
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);
    BuildSubModes();
    BuildOptions();
    BindControls();
    for (QWidget* w : {ScrollBox1, ScrollBox2})
        w->installEventFilter(this);
    // Comes after BuildOptions, as the layout reads the controls from options_.
    ShowPage(0);
}

TFrame22::~TFrame22()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

void TFrame22::BuildSubModes()
{
    // The members in the order of SubModeTable, which is not the order of their numbers.
    QToolButton** buttons[] = {&SpeedButton1,  &SpeedButton27, &SpeedButton31,
                               &SpeedButton2,  &SpeedButton10, &SpeedButton19,
                               &SpeedButton24, &SpeedButton14, &SpeedButton28};
    int x = 0;
    for (size_t i = 0; i < SubModeTable().size(); ++i) {
        const SubModeRow& r = SubModeTable()[i];
        QToolButton* b = MakeFormButton(ScrollBox2, r.caption, r.hint);
        b->move(x, RowTop2);
        x += b->width() + 1;
        *buttons[i] = b;
        // The lambda keeps a copy of the number, as the loop's variables are gone when the button
        // is pressed.
        const int subMode = r.subMode;
        subModes_.Add(subMode, b, [this, subMode] { ChooseSubMode(subMode); });
    }
    ScrollBox2->setGeometry(0, 0, x + 2, StripHeight);
    subModes_.SetWheelOrder(kSubModeOrder, kWheelStep);
    subModes_.SetSpaceOrder(kSubModeOrder);
    // 三斜 is the state the panel starts from; Started presses the remembered sub-mode later.
    subModes_.SetDown(Sansya);
    // The filter lets a right press on 表計算 open the sheet at once.
    SpeedButton24->installEventFilter(this);
}

void TFrame22::BuildOptions()
{
    QWidget* o = ScrollBox1;
    SpeedButton4 = MakeFormButton(o, u"結果出力", u"|計算式、計算結果出力");
    SpeedButton3 = MakeFormButton(o, u"BACK", u"|最後の表示をひとつ前に戻します");
    SpeedButton6 = MakeFormButton(o, u"設定", u"|出力設定");
    SpeedButton34 = MakeFormButton(o, u"要素毎", u"|全ての図形を個別入力。");
    SpeedButton35 = MakeFormButton(
        o, u"自動",
        u"|外周線分のみを作成し範囲選択すれば、自動で三角形に分解し、全三角形を計算する。（※重なった線分が有れば除外すること）");
    SpeedButton36 = MakeFormButton(
        o, u"半自動",
        u"|三角形の図形を作成し範囲選択すれば、全三角形の面積を計算する。（※重なった線分が有れば除外すること）");
    SpeedButton37 = MakeFormButton(o, u"線個別", u"|選択線の選択設定");
    SpeedButton12 = MakeFormButton(o, u"結果出力", u"|計算式、計算結果出力");
    SpeedButton13 = MakeFormButton(o, u"BACK", u"|最後の表示をひとつ前に戻します");
    SpeedButton7 = MakeFormButton(o, u"四角形", u"|四角形の端部を4点指示");
    SpeedButton8 = MakeFormButton(o, u"三角形", u"|三角形の端部を3点指示");
    SpeedButton11 = MakeFormButton(o, u"円･円弧", u"|円または、円弧指示");
    SpeedButton15 = MakeFormButton(o, u"設定", u"|出力設定");
    SpeedButton9 = MakeFormButton(o, u"壁量計算", u"|計算式、計算結果出力");
    SpeedButton5 = MakeFormButton(o, u"設定", u"|出力設定");
    SpeedButton16 = MakeFormButton(o, u"確定", u"|表を開く");
    SpeedButton17 = MakeFormButton(o, u"1列目ﾃﾞ-ﾀ-", u"|１列目数値ﾃﾞ-ﾀ-範囲選択");
    SpeedButton18 = MakeFormButton(o, u"2列目ﾃﾞ-ﾀ-", u"|２列目数値ﾃﾞ-ﾀ-範囲選択");
    SpeedButton25 = MakeFormButton(o, u"ﾀﾃ集計", u"");
    SpeedButton20 = MakeFormButton(o, u"計算", u"|計算結果出力");
    // The order of kTallies, in which 荷重重心 comes last.
    QToolButton** tallyButtons[] = {&SpeedButton21, &SpeedButton22, &SpeedButton23,
                                    &SpeedButton30, &SpeedButton32, &SpeedButton26};
    for (size_t i = 0; i < kTallies.size(); ++i) {
        const TallyRow& r = kTallies[i];
        *tallyButtons[i] = MakeFormButton(o, r.caption, r.hint);
        const int kind = r.kind;
        tallies_.Add(kind, *tallyButtons[i], [this, kind] { ChooseTally(kind); });
    }
    SpeedButton29 = MakeFormButton(o, u"▼", u"線長・円周長詳細設定集計線選択");
    SpeedButton33 = MakeFormButton(o, u"入力", u"|表を開く");
    Label2 = MakeStripLabel(o, u"字NO");
    ComboBox3 = new QComboBox(o);
    ComboBox3->setFixedWidth(96);
    ComboBox3->setMaxVisibleItems(kStyleListRows);
    ComboBox3->view()->setMinimumWidth(kStyleListWidth);
    ComboBox3->setFocusPolicy(Qt::StrongFocus);
    PanelHint(ComboBox3, u"|出力文字NO");
    Label1 = MakeStripLabel(o, u"符号");
    ComboCalc1 = MakeValueBox(o, {u"1", u"5", u"10", u"15", u"20", u"25", u"30"}, 56, u"符号開始NO");
    ComboCalc1->Fseisu = true;
    ComboCalc1->Fzerokyohi = true;
    ComboCalc1->setEditText(QStringLiteral("1"));

    // Kept out of sight, as on the form: the load centroid is reached from
    // the calculation launcher, and ﾀﾃ集計 only switches its caption.
    SpeedButton26->setVisible(false);
    SpeedButton25->setVisible(false);
    // The caption is switched by the toggled signal, which needs a checkable button.
    SpeedButton25->setCheckable(true);

    inputs_.Add(Youso, SpeedButton34, [this] { ChooseInputMethod(Youso); });
    inputs_.Add(Jidou, SpeedButton35, [this] { ChooseInputMethod(Jidou); });
    inputs_.Add(HanJidou, SpeedButton36, [this] { ChooseInputMethod(HanJidou); });
    inputs_.SetDown(Youso);
    // The three kinds of floor figure are written to the canvas as 0, 1 and 2 and change nothing
    // else; the canvas mode stays dtYuka.
    floorKinds_.Add(0, SpeedButton7, [this] {
        if (TcadBox* box = canvas())
            box->SunPo.YukaMenType = 0;
    });
    floorKinds_.Add(1, SpeedButton8, [this] {
        if (TcadBox* box = canvas())
            box->SunPo.YukaMenType = 1;
    });
    floorKinds_.Add(2, SpeedButton11, [this] {
        if (TcadBox* box = canvas())
            box->SunPo.YukaMenType = 2;
    });
    floorKinds_.SetDown(0);
    // The columns only say which is being selected.
    columns_.Add(0, SpeedButton17, {});
    // Pressing the second column also closes the first: the range chosen until then is read as
    // column one.
    columns_.Add(1, SpeedButton18, [this] { SpeedButton18Click(); });
    columns_.SetDown(0);

    // In the order of OptionControl. The assertion below checks the number of enumerators and not
    // the order, so two swapped entries would compile and put the wrong control on a page.
    options_ = {SpeedButton4,  SpeedButton3,  SpeedButton6,  SpeedButton34, SpeedButton35,
                SpeedButton36, SpeedButton37, SpeedButton12, SpeedButton13, SpeedButton7,
                SpeedButton8,  SpeedButton11, SpeedButton15, SpeedButton9,  SpeedButton5,
                SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton25, SpeedButton20,
                SpeedButton21, SpeedButton22, SpeedButton23, SpeedButton30, SpeedButton32,
                SpeedButton29, SpeedButton26, SpeedButton33, Label2,        ComboBox3,
                Label1,        ComboCalc1};
    static_assert(OptionControlCount == 32);

    // Nothing has been entered yet. The "entered" reactions enable these buttons and the output
    // methods disable the output again.
    for (QToolButton* b : {SpeedButton4, SpeedButton3, SpeedButton12, SpeedButton13, SpeedButton9})
        b->setEnabled(false);
}

void TFrame22::BindControls()
{
    // Connects a button to one of the panel's methods that takes no argument.
    auto on = [this](QToolButton* b, void (TFrame22::*f)()) {
        connect(b, &QToolButton::clicked, this, [this, f] { (this->*f)(); });
    };
    on(SpeedButton4, &TFrame22::SpeedButton4Click);
    on(SpeedButton12, &TFrame22::SpeedButton12Click);
    on(SpeedButton9, &TFrame22::SpeedButton9Click);
    on(SpeedButton20, &TFrame22::SpeedButton20Click);
    on(SpeedButton33, &TFrame22::SpeedButton33Click);
    on(SpeedButton16, &TFrame22::SpeedButton16Click);
    on(SpeedButton29, &TFrame22::SpeedButton29Click);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = canvas())
            SikichiMen_Back(*box);
    });
    connect(SpeedButton13, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = canvas())
            YukaMen_Back(*box);
    });
    // Page 0 is for the site areas and page 1 for the floor areas.
    auto areaSettings = [this](int page) {
        if (TcadBox* box = canvas()) {
            Popups().AreaSettings(this, *box, page, Context().host.SettingsWritable());
        }
    };
    connect(SpeedButton6, &QToolButton::clicked, this, [areaSettings] { areaSettings(0); });
    connect(SpeedButton15, &QToolButton::clicked, this, [areaSettings] { areaSettings(1); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = canvas())
            Popups().WallQuantitySettings(this, *box);
    });
    connect(SpeedButton37, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = canvas())
            Popups().PenTypeFilter(this, *box, QCursor::pos());
    });
    connect(SpeedButton25, &QToolButton::toggled, this, [this](bool down) {
        SpeedButton25->setText(down ? QStringLiteral("ﾖｺ集計") : QStringLiteral("ﾀﾃ集計"));
    });
    // activated comes from a choice by the user and not from setCurrentIndex, so filling the list
    // does not change the canvas's style. Row 0 is style 1, hence the + 1.
    connect(ComboBox3, &QComboBox::activated, this, [this](int index) {
        if (TcadBox* box = canvas(); box && index >= 0)
            box->FMozi_No = static_cast<uint8_t>(index + 1);
    });

    SingleBoxReactions sign;
    sign.store = [this](double) { StoreSignStart(); };
    // Space in the sign box steps to the next sub-mode in kSubModeOrder.
    sign.space = [this] { subModes_.SpaceStep(); };
    BindSingleBox(*this, *ComboCalc1, std::move(sign), nullptr);
    // The style list is watched for keys that belong to the canvas, and the label for clicks,
    // which a QLabel does not report itself.
    for (QWidget* w : {static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(Label1)})
        w->installEventFilter(this);
}

QString TFrame22::HistoryKey() const { return QStringLiteral("keisan_com"); }

QList<QComboBox*> TFrame22::HistoryBoxes() const { return {ComboCalc1}; }

// Null for a number without a row, which a remembered value may be.
const TFrame22::SubModeRow* TFrame22::RowOf(int subMode) const
{
    for (const SubModeRow& r : SubModeTable())
        if (r.subMode == subMode)
            return &r;
    return nullptr;
}

void TFrame22::Prepare()
{
    // The input method's press below runs with 三斜 down, the panel's first
    // state, and would overwrite the remembered sub-mode.
    remembered_ = Context().kioku ? int{(*Context().kioku)[kSubModeSlot]} : int{Sansya};
    TcadBox* box = canvas();
    if (!box)
        return;
    // The canvas is cancelled before the input method is pressed, so the method sets its mode on a
    // canvas at rest.
    box->All_Esc(false);
    const uint8_t m = box->SunPo.menseki_typ;
    // A stored method other than 自動 or 半自動 is taken as 要素毎. The press runs ChooseInputMethod,
    // which for 要素毎 writes 三斜 into the remembered slot; the line after next puts the saved value
    // back.
    inputs_.Press(m == Jidou ? Jidou : m == HanJidou ? HanJidou : Youso);
    if (Context().kioku)
        (*Context().kioku)[kSubModeSlot] = static_cast<uint8_t>(remembered_);
    FillStyleList();
}

// Follows Prepare, which sets remembered_: fills in the sign number, then shows the page and
// presses the button of the remembered sub-mode. A number without a row presses nothing and leaves
// 三斜 down.
void TFrame22::Started()
{
    InstallHook();
    // Without a settings record the signs start at 1.
    ComboCalc1->setEditText(QString::number(Context().set1 ? Context().set1->Fugo_KaisiNo : 1));
    ComboCalc1->Atai_Set();
    if (remembered_ == Syukei) {
        ShowPage(4);
        subModes_.Press(Syukei);
        // An unknown stored tally is replaced by 数値, so one of the kinds is down and its filter is
        // set.
        const uint8_t t = Context().set2 ? Context().set2->Syukei_Typ : 0;
        tallies_.Press(TallyRowOf(t) ? int{t} : int{Suuti});
    } else if (const SubModeRow* r = RowOf(remembered_)) {
        ShowPage(r->page);
        subModes_.Press(remembered_);
    }
    ComboCalc1->setFocus();
}

// Lists the text styles and selects the canvas's own. Without a canvas the list stays empty.
void TFrame22::FillStyleList()
{
    ComboBox3->clear();
    const TcadBox* box = canvas();
    if (!box)
        return;
    ComboBox3->addItems(TextStyleItems(box->FMyMoziRetu, kStyleCount,
                                       QStringLiteral("%-2d   W=%1.1f  H=%1.1f  間隔=%1.1f mm")));
    // Style 5 is row 4. Style 0 would be row -1 and shows the fallback row; the canvas keeps its
    // style number all the same.
    const int item = box->FMozi_No - 1;
    ComboBox3->setCurrentIndex(item >= 0 && item < ComboBox3->count() ? item
                                                                       : kFallbackStyleItem);
}

// Lays out one page: the controls that are not hidden are placed side by side, then the strip and
// the panel are fitted to their width.
void TFrame22::ShowPage(int page)
{
    page_ = page;
    // 半自動 builds no coordinate list: the coordinate method hides it and
    // takes 自動 in its place.
    if (page == kCoordinatePage) {
        SpeedButton36->setVisible(false);
        // The hidden button must not stay the chosen one, or output would go on with a method the
        // page does not offer.
        if (inputs_.Current() == HanJidou)
            inputs_.Press(Jidou);
    } else if (page == 0) {
        SpeedButton36->setVisible(true);
    }
    // A page number outside the table gives an empty row.
    const std::span<const int> row =
        page >= 0 && page < static_cast<int>(kPages.size()) ? kPages[static_cast<size_t>(page)]
                                                            : std::span<const int>{};
    std::vector<RowPlace> places;
    int x = 0;
    for (int c : row) {
        QWidget* w = options_[static_cast<size_t>(c)];
        // isHidden looks at the control's own state and not at its parents, so the layout also
        // comes out right before the panel is on the screen.
        if (w->isHidden())
            continue;
        places.push_back({c, x, RowTopOf(w)});
        // Two controls 60 and 40 wide stand at 0 and 62; x ends at 104 and the strip becomes 106
        // wide.
        x += w->width() + 2;
    }
    ShowRow(options_, places);
    ScrollBox1->setGeometry(ScrollBox2->width() + 4, 0, x + 2, StripHeight);
    resize(ScrollBox1->geometry().right() + 1, StripHeight);
}

// The one way into a sub-mode, by button or by Press. Cancel, mode, filter, page and the row's own
// method follow in this order, and the later steps build on the earlier ones.
void TFrame22::ChooseSubMode(int subMode)
{
    const SubModeRow* r = RowOf(subMode);
    TcadBox* box = canvas();
    if (!r || !box)
        return;
    box->All_Esc(false);
    // Set after the cancel, so this mode is the one that holds.
    box->FButonType = r->mode;
    box->SunPo.HeikoEncyoku = 0;
    // Rows without a filter keep the present one; the site areas and the tallies set theirs
    // further on, in ChooseInputMethod and ChooseTally.
    if (r->filter)
        ApplyFilter(box->SunPo.SyoukyoTyp, *r->filter);
    ShowPage(r->page);
    SetBack(true);
    // Last, because it may replace the mode: 三斜 sets dtSikichi above, but with 自動 down SiteChosen
    // presses that method again and the mode ends as dtHani.
    if (r->chosen)
        (this->*r->chosen)();
}

// This is the host's back action, not a BACK button of the strip. The host may have none.
void TFrame22::SetBack(bool on)
{
    if (QAction* back = Context().host.back)
        back->setEnabled(on);
}

// While entries wait for output, output and BACK are on, and the settings and the text style are
// locked so they cannot change under the entries.
void TFrame22::SetSitePending(bool pending)
{
    SpeedButton4->setEnabled(pending);
    SpeedButton3->setEnabled(pending);
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton6), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(ComboBox3)})
        w->setEnabled(!pending);
}

void TFrame22::SiteChosen()
{
    // A change of sub-mode drops the entries pending (the cancel above):
    // there is nothing left to put out.
    SetSitePending(false);
    SpeedButton15->setEnabled(true);
    // Pressing the method already chosen is intended: it sets the mode and, for a range, the
    // filter again. With none chosen, 要素毎 is taken.
    inputs_.Press(inputs_.Current() < 0 ? Youso : inputs_.Current());
}

// Unlike SiteChosen, no input method is pressed, so the mode stays the row's dtSikichi3.
void TFrame22::SectionChosen()
{
    SetSitePending(false);
    SpeedButton15->setEnabled(true);
}

void TFrame22::FloorChosen()
{
    SpeedButton12->setEnabled(false);
    SpeedButton13->setEnabled(false);
    SpeedButton6->setEnabled(true);
    SpeedButton15->setEnabled(true);
    // Each change to the floor areas starts with 四角形 again.
    floorKinds_.Press(0);
}

void TFrame22::WallChosen() { SpeedButton9->setEnabled(false); }

void TFrame22::TallyChosen()
{
    SpeedButton20->setEnabled(false);
    const uint8_t t = Context().set2 ? Context().set2->Syukei_Typ : 0;
    // The press sets the filter, which the row of 集計 leaves open.
    tallies_.Press(TallyRowOf(t) ? int{t} : int{Suuti});
}

void TFrame22::TwoColumnChosen() { FirstColumnAgain(); }

// The starting state of the two-column input: no confirmation yet, both column buttons usable and
// the first one down.
void TFrame22::FirstColumnAgain()
{
    SpeedButton16->setEnabled(false);
    SpeedButton17->setEnabled(true);
    SpeedButton18->setEnabled(true);
    columns_.SetDown(0);
}

// Sets how site figures are given: one by one in the mode of the sub-mode, or as a range from
// which the triangles come. The choice is written to the canvas in both cases.
void TFrame22::ChooseInputMethod(int method)
{
    TcadBox* box = canvas();
    if (!box)
        return;
    // If the sub-mode is none of the three listed, the loop changes nothing and the method alone
    // is stored. Prepare relies on that for other sub-modes, and 三斜 counts as down at that time.
    if (method == Youso) {
        static constexpr std::pair<int, Sbuttontype> kOneByOne[] = {
            {Sansya, dtSikichi}, {Heron, dtSikichi2}, {Zahyou, dtSikichi4}};
        for (const auto& [subMode, mode] : kOneByOne) {
            if (subModes_.Current() != subMode)
                continue;
            if (Context().kioku)
                (*Context().kioku)[kSubModeSlot] = static_cast<uint8_t>(subMode);
            box->All_Esc(false);
            box->FButonType = mode;
            box->SunPo.HeikoEncyoku = 0;
        }
    } else {
        // 自動 and 半自動 select in the same way; they part in SpeedButton4Click, where the triangles
        // are made.
        box->All_Esc(false);
        box->FButonType = dtHani;
        ApplyFilter(box->SunPo.SyoukyoTyp, kOutlineFilter);
    }
    box->SunPo.menseki_typ = static_cast<uint8_t>(method);
}

void TFrame22::ChooseTally(int kind)
{
    const TallyRow* r = TallyRowOf(kind);
    TcadBox* box = canvas();
    if (!r || !box)
        return;
    // The filter applies to the next selection, and the kind is remembered for the next start.
    ApplyFilter(box->SunPo.SyoukyoTyp, r->filter);
    if (Context().set2)
        Context().set2->Syukei_Typ = static_cast<uint8_t>(kind);
}

// Keeps the start number in both the working record and the settings, so they stay equal.
void TFrame22::StoreSignStart()
{
    // Half-typed ("-", "12a") is no start number yet: the numbers stay
    // until the text is one.
    int32_t n = 0;
    if (!TryStrToInt(ComboCalc1->currentText(), n))
        return;
    RFirstData22.SMen_Ban = n;
    if (Context().set1)
        Context().set1->Fugo_KaisiNo = n;
}

void TFrame22::Label1Click()
{
    ComboCalc1->setEditText(QStringLiteral("1"));
    // The new text is taken over by the box first; the explicit store below then writes 1 to the
    // records.
    ComboCalc1->Atai_Set();
    StoreSignStart();
}

// Puts out the site areas or the section. After a range the triangles are made first, then the
// result is stored and the canvas goes to placing it.
void TFrame22::SpeedButton4Click()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    const int subMode = subModes_.Current();
    int kind = 0;
    // 自動 gives 20 for 三斜, 21 for ﾍﾛﾝ and 3 for 座標; 半自動 gives 10 and 11 for the first two. 0 means
    // nothing is to be made, as with 要素毎 or 断面性能, where the entries are there already.
    if (inputs_.Current() == Jidou)
        kind = subMode == Zahyou ? 3 : subMode == Heron ? 21 : subMode == Sansya ? 20 : 0;
    else if (inputs_.Current() == HanJidou)
        kind = subMode == Heron ? 11 : subMode == Sansya ? 10 : 0;
    if (kind != 0)
        sikichi_zayou_sakusei(*box, kind);
    if (!SikichiMenOf(*box)) {
        // The selection held no boundary: back to choosing one.
        SetSitePending(false);
        // The press handler is called directly to set range mode and filter again; 断面性能 has no
        // such method and keeps its mode.
        if (IsSiteArea(subMode))
            ChooseInputMethod(inputs_.Current());
        return;
    }
    SikichiMen_Hozon(*box);
    box->FButonType = dtcopyMenseki;
    SetSitePending(false);
    RecountWriteLayer();
}

// Stores the floor areas and goes to placing. The buttons go off at once, so a second confirmation
// cannot put out the same entries.
void TFrame22::SpeedButton12Click()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    YukaMen_Hozon(*box);
    box->FButonType = dtcopyMenseki;
    SpeedButton12->setEnabled(false);
    SpeedButton13->setEnabled(false);
    RecountWriteLayer();
}

void TFrame22::SpeedButton9Click()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    // On success the result is ready to be placed; on a refusal the canvas returns to choosing a
    // range.
    const bool done = Kaberyou_Hozon(*box, KaberyouKabe);
    box->FButonType = done ? dtcopyMenseki : dtHani;
    // A refusal took the selection down: there is nothing to compute until
    // the next range.
    if (!done)
        SpeedButton9->setEnabled(false);
    RecountWriteLayer();
}

// Tabulates the chosen tally. The button goes off whether it succeeded or not, and the next chosen
// range turns it on again.
void TFrame22::SpeedButton20Click()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    box->SunPo.HeikoEncyoku = 0;
    const TallyRow* r = TallyRowOf(tallies_.Current());
    // With no tally down, the range is added up as 数値.
    const uint8_t kind = r ? r->tabulation : uint8_t{KaberyouSuuti};
    const bool done = Kaberyou_Hozon(*box, kind);
    box->FButonType = done ? dtcopyMenseki : dtHani;
    // Set after the reset above and for 数式 alone: a susiki_haichi of 0 gives 1, any other value 0.
    if (tallies_.Current() == Susiki)
        box->SunPo.HeikoEncyoku = RFirstData22.susiki_haichi == 0 ? 1 : 0;
    SpeedButton20->setEnabled(false);
    RecountWriteLayer();
}

void TFrame22::SpeedButton29Click()
{
    // A confirmed dialog also switches the tally to 数式; a cancelled one leaves it as it is.
    if (Popups().FormulaResultSettings(this, QCursor::pos()))
        tallies_.Press(Susiki);
}

void TFrame22::SpeedButton33Click()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    // The sheet edits the shared table text; it is handed on for placing when the sheet is
    // confirmed.
    if (Popups().TableSheet(this, *links_.MyHyoustr))
        KaberyouHyou_Hozon(*box, KaberyouHyou, *links_.MyHyoustr);
}

// Reads the selected texts as the first column and makes ready for the second. The list then holds
// "/", the first column and two closing "/".
void TFrame22::SpeedButton18Click()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    SpeedButton16->setEnabled(true);
    SpeedButton17->setEnabled(false);
    QStringList& table = *links_.MyHyoustr;
    table.clear();
    table << QStringLiteral("/");
    // The texts must be read before the cancel below, which takes the selection down.
    HaniMozi_Torikomi(*box, table, MemoSettei.x_pitch, MemoSettei.y_pitch, 0);
    table << QStringLiteral("/") << QStringLiteral("/");
    box->All_Esc(false);
    box->FButonType = dtHani;
}

// Adds the second column to what SpeedButton18Click left and opens the sheet, so it depends on
// that call having come first; the confirm button is enabled there.
void TFrame22::SpeedButton16Click()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    QStringList& table = *links_.MyHyoustr;
    // The two closing lines of the first column make way for the second.
    for (int i = 0; i < 2 && !table.isEmpty(); ++i)
        table.removeLast();
    table << QStringLiteral("/");
    HaniMozi_Torikomi(*box, table, MemoSettei.x_pitch, MemoSettei.y_pitch, 1);
    table << QStringLiteral("/") << QStringLiteral("/");
    box->All_Esc(false);
    // Set before the sheet opens, so a confirmed table can be placed straight away; the cancelled
    // case below takes it back.
    box->FButonType = dtcopyMenseki;
    // Only a confirmed sheet is placed; a cancelled one goes back to the
    // first column.
    if (Popups().TableSheet(this, table)) {
        KaberyouHyou_Hozon(*box, KaberyouHyou, table);
    } else {
        box->FButonType = dtHani;
    }
    // Both outcomes end here, so the next range counts as a first column again.
    FirstColumnAgain();
}

void TFrame22::SitePlaced()
{
    RecountWriteLayer();
    SetBack(true);
    SetSitePending(false);
    // Pressing the method again returns the canvas from placing to input for the next figure.
    inputs_.Press(inputs_.Current() < 0 ? Youso : inputs_.Current());
}

void TFrame22::SectionPlaced()
{
    RecountWriteLayer();
    SetBack(true);
    SetSitePending(false);
    // No input method belongs to the section, so its mode is set here directly.
    if (TcadBox* box = canvas())
        box->FButonType = dtSikichi3;
}

// Back to entering floor figures of the kind still down.
void TFrame22::FloorPlaced()
{
    RecountWriteLayer();
    SetBack(true);
    SpeedButton12->setEnabled(false);
    SpeedButton13->setEnabled(false);
    if (TcadBox* box = canvas())
        box->FButonType = dtYuka;
}

void TFrame22::WallPlaced()
{
    RecountWriteLayer();
    SpeedButton9->setEnabled(false);
    SetBack(true);
    // The range mode is set again without a filter, because the one from ChooseSubMode still
    // applies.
    if (TcadBox* box = canvas())
        box->FButonType = dtHani;
}

// Shared by 集計 and 表取込. The back action is not touched, as their reactions do not turn it off.
void TFrame22::RangePlaced()
{
    RecountWriteLayer();
    if (TcadBox* box = canvas())
        box->FButonType = dtHani;
}

void TFrame22::SiteEntered()
{
    // While entries wait, the host's back action is off and the strip's own BACK takes the last
    // entry away.
    SetBack(false);
    SetSitePending(true);
}

void TFrame22::FloorEntered()
{
    SetBack(false);
    SpeedButton12->setEnabled(true);
    SpeedButton13->setEnabled(true);
}

void TFrame22::WallEntered()
{
    SetBack(false);
    SpeedButton9->setEnabled(true);
}

void TFrame22::TallyEntered() { SpeedButton20->setEnabled(true); }

// A confirmation runs the output as its button would: only while there is
// something to put out.
void TFrame22::SiteConfirmed()
{
    // The enabled state serves as the record of pending entries. SpeedButton4Click clears it, so a
    // repeated confirmation does nothing.
    if (SpeedButton4->isEnabled())
        SpeedButton4Click();
}

void TFrame22::FloorConfirmed()
{
    if (SpeedButton12->isEnabled())
        SpeedButton12Click();
}

void TFrame22::WallConfirmed()
{
    if (SpeedButton9->isEnabled())
        SpeedButton9Click();
}

void TFrame22::TallyConfirmed()
{
    if (SpeedButton20->isEnabled())
        SpeedButton20Click();
}

// Takes three of the canvas's notices and sends them to the row of the current sub-mode. False
// leaves any other notice to the caller.
bool TFrame22::onNotify(int n)
{
    if (n != canvas_notice::StepDone && n != canvas_notice::RangeChosen &&
        n != canvas_notice::AreaConfirmed)
        return false;
    const SubModeRow* r = RowOf(subModes_.Current());
    // The notice still counts as taken when no sub-mode is down.
    if (!r)
        return true;
    void (TFrame22::*react)() = n == canvas_notice::StepDone      ? r->placed
                                : n == canvas_notice::RangeChosen ? r->entered
                                                                  : r->confirmed;
    // 表計算 has no reactions at all, and 表取込 has one for placing alone.
    if (react)
        (this->*react)();
    return true;
}

bool TFrame22::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    // The pointer entering a strip gives the sign box the keyboard, which is where Space steps the
    // sub-modes. The event itself goes on.
    if (e->type() == QEvent::Enter && (watched == ScrollBox1 || watched == ScrollBox2)) {
        if (!ComboCalc1->hasFocus())
            ComboCalc1->setFocus();
        return false;
    }
    // A right-button press on 表計算 chooses it and opens the sheet.
    if (watched == SpeedButton24 && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // The press comes first, as it sets the mode for placing that SpeedButton33Click does not
        // set. Returning true keeps the press from the button.
        subModes_.Press(HyouKeisan);
        SpeedButton33Click();
        return true;
    }
    if (watched == Label1 && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Label1Click();
        return true;
    }
    // The style list takes the focus when used, so keys meant for the canvas would end there; they
    // move the focus to the canvas instead.
    if (watched == ComboBox3 && e->type() == QEvent::KeyPress &&
        MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
        FocusCanvas();
        return true;
    }
    return false;
}

} // namespace ui
