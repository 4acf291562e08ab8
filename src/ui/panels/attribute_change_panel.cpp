/*
 * Builds a two-row command strip whose buttons and boxes fill a figure filter and a set of change
 * codes in the canvas's SunPo, then runs the change on the marked figures. Pressing a method sets
 * the canvas mode and presses a kind again, which rebuilds the filter. Confirming the range either
 * applies the write pen at once or swaps to the change row, where the pressed change writes its
 * codes. Executing narrows the marks by Kobetukesu_, changes the attributes and brings the
 * selection row back. Canvas notices run the same functions as the buttons, and the canvas pointer
 * may be null, so it is tested before use.
 */
#include "ui/panels/attribute_change_panel.h"

#include "canvas/canvas_services.h"
#include "canvas/notifications.h"
#include "canvas/selection/selection.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/tcadbox.h"
#include "commands/text/batch_attribute_change.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/picker_boxes.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/selected_text_edit.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace ui {

namespace {

// The constructor hands this slot to methods_ and Started reads it back, so both must go through
// the constant.
constexpr int kAttributeMethodSlot = 26; // the remembered selection method
// Lies outside the numbers the boxes yield (pens 1-10, line types 1-9, styles 1-60), so it cannot
// be taken for a chosen one.
constexpr uint8_t NoChange = 200;
// Stands in the pen and line type codes when the write pen is applied, where no number is taken
// from the boxes.
constexpr uint8_t CurrentPenOrType = 250;

// Turns the whole filter on first and then takes out what ALL leaves aside. The resets have to
// follow the set, which would otherwise switch those flags back on.
void AllSet(TSyoukyoTyp& f)
{
    f.set();
    f.reset(SakNanameSen);
    for (int s = 51; s <= 60; ++s)
        f.reset(static_cast<size_t>(SakLMozi(s)));
    f.reset(SakMoziMei);
}

// Only adds flags, so the caller empties the filter first. Opening the full range of one property
// keeps it from narrowing a choice made by the other: a filter for pen 3 holds SakLcol(3) together
// with SakLStyle(1) to SakLStyle(10).
void LinePensAndTypes(TSyoukyoTyp& f, bool pens, bool types)
{
    for (int i = 1; i <= 10; ++i) {
        if (pens)
            f.set(static_cast<size_t>(SakLcol(i)));
        if (types)
            f.set(static_cast<size_t>(SakLStyle(i)));
    }
}

// The change codes of one change kind: pen, line type, point pen, style,
// layer, and the group of figures kept marked.
struct ChangeCodes {
    // The first four hold a number from a box or a special code such as NoChange. kakikomi is 0
    // for no move, 1 for the write layer and 2 for the write group. kobetukesu is the group code
    // later passed to Hani_Hantenkobetu: 1 with a point pen change, 2 with a text change, 3 with a
    // layer or group change, otherwise 0.
    uint8_t senCol, senTyp, tenCol, mozi, kakikomi, kobetukesu;
};

// Labels and hints of the change kinds in their order.
struct ChangeButtonText {
    QStringView caption;
    QStringView hint;
};
// The position in this table is the Change value: the constructor uses one index for the caption,
// the button and the number given to ChangeClick. Reordering the table or the enum alone would put
// a caption on the wrong change.
constexpr std::array<ChangeButtonText, 9> kChangeTexts{{
    {u"線色", u"変更種別"},
    {u"線種", u"変更種別"},
    {u"線色種", u"変更種別"},
    {u"文字", u"変更種別"},
    {u"点色", u"変更種別"},
    {u"可視化", u"短い線分を縮小しても表示するようにする。"},
    {u"解除", u"可視化を解除する。"},
    {u"書込ﾚｲﾔ", u"変更種別"},
    {u"書込ｸﾞﾙ-ﾌﾟ", u"変更種別"},
}};

// The sizes are stored in tenths, so a Haba of 35 is shown as W=3.5.
QString StyleLine(int no, const Rmoziretu2& st)
{
    return QString::asprintf("%-3d  W=%-3.1f  H=%-3.1f  ", no, st.Haba / 10.0, st.takasa / 10.0) +
           QStringLiteral("間隔=") + QString::asprintf("%-3.1fmm", st.Pitch / 10.0);
}

QLabel* PanelLabel(QWidget* parent, const char16_t* text)
{
    return new QLabel(QString::fromUtf16(text), parent);
}

} // namespace

// The range checks come before the reset, so a refused value leaves f untouched, while an accepted
// one rebuilds f from scratch and keeps nothing of the kind chosen before. All and Write ignore
// the value.
bool AttributeFilterSet(AttributeSelectKind kind, int value, TSyoukyoTyp& f)
{
    switch (kind) {
    case AttributeSelectKind::All:
        AllSet(f);
        return true;
    case AttributeSelectKind::SenCol:
        if (value < 1 || value > 10)
            return false;
        f.reset();
        // Lines and circles both go on here; ApplyLineCircleChoice can take one of them off
        // afterwards.
        f.set(SakSen), f.set(SakEn), f.set(static_cast<size_t>(SakLcol(value)));
        LinePensAndTypes(f, false, true);
        return true;
    case AttributeSelectKind::SenTyp:
        if (value < 1 || value > 10)
            return false;
        f.reset();
        f.set(SakSen), f.set(SakEn), f.set(static_cast<size_t>(SakLStyle(value)));
        LinePensAndTypes(f, true, false);
        return true;
    case AttributeSelectKind::TenCol:
        if (value < 1 || value > 10)
            return false;
        f.reset();
        // A point is matched by its pen alone, so no line type flags are added.
        f.set(SakTen), f.set(static_cast<size_t>(SakLTen(value)));
        return true;
    case AttributeSelectKind::Mozi:
        if (value < 0 || value > 50)
            return false;
        f.reset();
        f.set(SakMozi);
        // Zero is the "ALL" row of ComboBox1 and opens styles 1 to 50; any other value opens just
        // that style.
        if (value == 0)
            for (int s = 1; s <= 50; ++s)
                f.set(static_cast<size_t>(SakLMozi(s)));
        else
            f.set(static_cast<size_t>(SakLMozi(value)));
        return true;
    case AttributeSelectKind::Write:
        f.reset();
        // Texts stay out of this filter because the write pen and line type are applied to points,
        // lines and circles.
        f.set(SakTen), f.set(SakSen), f.set(SakEn);
        LinePensAndTypes(f, true, true);
        return true;
    }
    return false;
}

// Assigns both flags each time, so going from lines only (1) to circles only (2) turns SakEn back
// on as it turns SakSen off. Any value other than 1 or 2 selects both. It changes nothing but
// these two flags, so the pens and types already in the filter stay.
void ApplyLineCircleChoice(int choice, TSyoukyoTyp& f)
{
    f.set(SakSen, choice != 2);
    f.set(SakEn, choice != 1);
}

// Creates the widgets first, then the groups, then the reactions, because the later parts take the
// button pointers made by the earlier ones. What depends on the canvas, such as the text style
// rows and the box colours, is left to Prepare. Only methods_ is given the remembered settings;
// the kind and change groups get null.
TFrame18::TFrame18(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), methods_(Context().kioku, kAttributeMethodSlot),
      kinds_(nullptr, 0), changes_(nullptr, 0)
{
    SelectRow = new QWidget(this);
    ChangeRow = new QWidget(this);
    auto* sel = new QHBoxLayout(SelectRow);
    auto* chg = new QHBoxLayout(ChangeRow);
    for (QHBoxLayout* l : {sel, chg}) {
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
    }
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(SelectRow);
    strip->addWidget(ChangeRow);
    strip->addStretch();

    // ---- The selection row ----
    SpeedButton18 = MakeToolButton(SelectRow, u"前範", u"前範囲選択");
    SpeedButton1 = MakeToolButton(SelectRow, u"範囲内", u"範囲指定");
    SpeedButton20 = MakeToolButton(SelectRow, u"範囲外", u"範囲外指定");
    SpeedButton21 = MakeToolButton(
        SelectRow, u"線円点", u"線・円・点を表示線色線種に個別に変更　[グル－プレイヤは変更無し]");
    SpeedButton2 = MakeToolButton(SelectRow, u"範囲確定", u"選択図形確定");
    Label1 = PanelLabel(SelectRow, u"選択時");
    SpeedButton3 = MakeToolButton(SelectRow, u"線色", u"図形選択種類");
    SpeedButton4 = MakeToolButton(SelectRow, u"線種", u"図形選択種類");
    SpeedButton5 = MakeToolButton(SelectRow, u"文字", u"図形選択種類");
    SpeedButton6 = MakeToolButton(SelectRow, u"点色", u"図形選択種類");
    SpeedButton7 = MakeToolButton(SelectRow, u"ALL", u"図形選択種類");
    SpeedButton22 = MakeToolButton(SelectRow, u"書込線色種", u"書き込み線色線種に変更");
    ColorBox1 = new TMColorBox(SelectRow);
    ColorBox1->setStatusTip(QStringLiteral("線色、点種類"));
    LineBox1 = new TLineBox(SelectRow);
    LineBox1->setStatusTip(QStringLiteral("線種"));
    ComboBox1 = new QComboBox(SelectRow);
    ComboBox1->setStatusTip(QStringLiteral("文字種類"));
    SpeedButton30 = MakeToolButton(SelectRow, u"書込レイヤ",
                                   u"書き込みｸﾞﾙｰﾌﾟレイヤに変更して属性変更する。");
    SpeedButton29 = MakeToolButton(SelectRow, u"元レイヤ", u"元グループレイヤのまま、属性を変更。");
    SpeedButton24 = MakeToolButton(SelectRow, u"個別線選択", u"");
    ComboBox5 = new QComboBox(SelectRow);
    SetItems(ComboBox5, {u"線円", u"線", u"円"});
    ComboBox5->setStatusTip(QStringLiteral("選択要素"));
    SpeedButton23 = MakeToolButton(SelectRow, u"部分", u"DOWN->範囲にかかった図形選択");
    SpeedButton25 = MakeToolButton(SelectRow, u"複写",
                                   u"範囲選択状態のまま、複写コマンドに移行する。。");
    SpeedButton26 = MakeToolButton(SelectRow, u"移動",
                                   u"範囲選択状態のまま、移動コマンドに移行する。。");
    SpeedButton27 = MakeToolButton(SelectRow, u"文編集", u"選択した文字を修正する。");
    SpeedButton31 = MakeToolButton(SelectRow, u"文回転",
                                   u"選択した文字を回転。（回転コマンドに移行）");
    SpeedButton32 = MakeToolButton(SelectRow, u"文入替",
                                   u"選択した文字を入れ替え他。（文字編集コマンドに移行）");
    SpeedButton28 = MakeToolButton(SelectRow, u"消去",
                                   u"範囲選択状態のまま、消去コマンドに移行する。");
    SpeedButton33 = MakeToolButton(SelectRow, u"計算", u"範囲計算に移行する。");
    Label4 = PanelLabel(SelectRow, u"右クリック処理");
    ComboBox4 = new QComboBox(SelectRow);
    SetItems(ComboBox4, {u"線色変更", u"線種変更"});
    ComboBox4->setStatusTip(QStringLiteral("右ｸﾘｯｸ処理内容"));
    ComboCalc1 = new TComboCalc(SelectRow);
    ComboCalc1->setEditText(QStringLiteral("ComboCalc1"));
    ComboCalc1->setFixedWidth(24);
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton18, SpeedButton1, SpeedButton20, SpeedButton21, SpeedButton2, Label1,
             SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton22,
             ColorBox1, LineBox1, ComboBox1, SpeedButton30, SpeedButton29, SpeedButton24,
             ComboBox5, SpeedButton23, SpeedButton25, SpeedButton26, SpeedButton27,
             SpeedButton31, SpeedButton32, SpeedButton28, SpeedButton33, Label4, ComboBox4,
             ComboCalc1})
        sel->addWidget(w);

    // ---- The change row ----
    SpeedButton16 = MakeToolButton(ChangeRow, u"再選択", u"再選択");
    SpeedButton8 = MakeToolButton(ChangeRow, u"変更実行", u"属性変更実行");
    Label2 = PanelLabel(ChangeRow, u"変更後");
    chg->addWidget(SpeedButton16);
    chg->addWidget(SpeedButton8);
    chg->addWidget(Label2);
    // Kept as an array besides the named members so that the group below can reach the button of
    // change c by its number.
    std::array<QToolButton*, 9> changeButtons{};
    for (size_t i = 0; i < kChangeTexts.size(); ++i) {
        changeButtons[i] = MakeToolButton(ChangeRow, kChangeTexts[i].caption, kChangeTexts[i].hint);
        chg->addWidget(changeButtons[i]);
    }
    SpeedButton9 = changeButtons[CSenCol];
    SpeedButton10 = changeButtons[CSenTyp];
    SpeedButton17 = changeButtons[CSenColTyp];
    SpeedButton11 = changeButtons[CMozi];
    SpeedButton12 = changeButtons[CTenCol];
    SpeedButton34 = changeButtons[CKashika];
    SpeedButton35 = changeButtons[CKaijo];
    SpeedButton13 = changeButtons[CWriteLayer];
    SpeedButton14 = changeButtons[CWriteGroup];
    SpeedButton19 = MakeToolButton(ChangeRow, u"文字変換", u"");
    ColorBox2 = new TMColorBox(ChangeRow);
    ColorBox2->setStatusTip(QStringLiteral("選色、点種"));
    LineBox2 = new TLineBox(ChangeRow);
    LineBox2->setStatusTip(QStringLiteral("線種"));
    ComboBox2 = new QComboBox(ChangeRow);
    ComboBox2->setStatusTip(QStringLiteral("文字ＮＯ"));
    Label3 = PanelLabel(ChangeRow, u"基準点");
    ComboBox3 = new QComboBox(ChangeRow);
    SetItems(ComboBox3, {u"左下", u"中下", u"右下"});
    ComboBox3->setStatusTip(QStringLiteral("文字基準点"));
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton19, ColorBox2, LineBox2,
                                                      ComboBox2, Label3, ComboBox3})
        chg->addWidget(w);
    // The blank rows just supply indexes, and a row stands for its index plus one: ten rows give
    // pens 1 to 10, nine give line types 1 to 9.
    for (int i = 0; i < 10; ++i) {
        ColorBox1->addItem(QStringLiteral(" "));
        ColorBox2->addItem(QStringLiteral(" "));
    }
    for (int i = 0; i < 9; ++i) {
        LineBox1->addItem(QStringLiteral(" "));
        LineBox2->addItem(QStringLiteral(" "));
    }
    // The boxes draw their swatch and number in the field itself: sized by
    // their blank items alone they would show only its first stroke.
    for (PickerBox* b : std::initializer_list<PickerBox*>{ColorBox1, ColorBox2})
        b->setFixedWidth(72);
    for (PickerBox* b : std::initializer_list<PickerBox*>{LineBox1, LineBox2})
        b->setFixedWidth(96);

    // ---- Groups ----
    const std::array<QToolButton*, 3> methodButtons{SpeedButton1, SpeedButton20, SpeedButton21};
    // The loop index is also the Method value, and it is captured by value because the reaction
    // runs long after the loop has ended.
    for (int m = 0; m < 3; ++m)
        methods_.Add(m, methodButtons[static_cast<size_t>(m)], [this, m] { MethodClick(m); });
    static constexpr std::array<int, 3> order{Naka, Soto, Kobetu};
    methods_.SetWheelOrder(order);
    methods_.SetSpaceOrder(order);
    methods_.SetDown(Naka);
    const std::array<std::pair<QToolButton*, AttributeSelectKind>, 6> kindButtons{{
        {SpeedButton3, AttributeSelectKind::SenCol},
        {SpeedButton4, AttributeSelectKind::SenTyp},
        {SpeedButton5, AttributeSelectKind::Mozi},
        {SpeedButton6, AttributeSelectKind::TenCol},
        {SpeedButton7, AttributeSelectKind::All},
        {SpeedButton22, AttributeSelectKind::Write},
    }};
    // The init capture copies the kind, since a structured binding cannot be captured by name in
    // every C++ standard, and the reaction must not refer to this local array.
    for (const auto& [button, kind] : kindButtons)
        kinds_.Add(static_cast<int>(kind), button, [this, k = kind] { KindClick(k); });
    kinds_.SetDown(static_cast<int>(AttributeSelectKind::All));
    for (int c = 0; c < 9; ++c)
        changes_.Add(c, changeButtons[static_cast<size_t>(c)], [this, c] { ChangeClick(c); });
    // Just a starting state: when a selection is confirmed, SetUpChangeRow presses the change that
    // suits its kind.
    changes_.SetDown(CWriteLayer);
    layerButtons_.Add(SpeedButton30);
    layerButtons_.Add(SpeedButton29);
    layerButtons_.SetDown(SpeedButton29);
    bubun_.Add(SpeedButton23);
    handOver_ = {SpeedButton25, SpeedButton26, SpeedButton27, SpeedButton31,
                 SpeedButton32, SpeedButton28, SpeedButton33};
    // There is nothing to confirm yet. The range notice (Took106) or the previous-range button
    // enables it.
    SpeedButton2->setEnabled(false);

    // ---- Reactions ----
    TcadBox* box = Context().canvas;
    QObject::connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    QObject::connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    QObject::connect(SpeedButton16, &QToolButton::clicked, this, [this] { SpeedButton16Click(); });
    QObject::connect(SpeedButton18, &QToolButton::clicked, this, [this, box] {
        if (box)
            box->services.selection().Zen_HaniGet(*box);
        SpeedButton2->setEnabled(true);
    });
    QObject::connect(SpeedButton23, &QToolButton::toggled, this, [box](bool down) {
        if (box)
            box->Fbubunhan = down;
    });
    QObject::connect(SpeedButton24, &QToolButton::clicked, this, [this, box] {
        // While this is true, KindClick does not rebuild the filter for the write kind, so
        // pressing that kind again leaves SyoukyoTyp as it stands.
        if (box)
            k_sentaku_ = Popups().PenTypeFilter(this, *box, QCursor::pos());
    });
    ColorBox1->OnChange = [this](QObject*) { FilterBoxChanged(); };
    LineBox1->OnChange = [this](QObject*) { FilterBoxChanged(); };
    QObject::connect(ComboBox1, &QComboBox::activated, this, [this](int) { FilterBoxChanged(); });
    QObject::connect(ComboBox5, &QComboBox::activated, this, [this, box](int choice) {
        // The choice has a meaning only for the two line kinds; for points or texts it would
        // switch line and circle flags in a filter that should not hold them.
        const int k = kinds_.Current();
        if (box && (k == int(AttributeSelectKind::SenCol) || k == int(AttributeSelectKind::SenTyp)))
            ApplyLineCircleChoice(choice, box->SunPo.SyoukyoTyp);
    });
    ColorBox2->OnChange = [this, box](QObject*) {
        if (!box)
            return;
        // Row 4 of the box is pen 5. The code goes straight to SunPo, as a new colour must count
        // without the change button being pressed again.
        const uint8_t colour = static_cast<uint8_t>(ColorBox2->currentIndex() + 1);
        RkoteiSun& sp = box->SunPo;
        switch (changes_.Current()) {
        case CSenCol: sp.SenColzokuHenNo = colour, sp.TenColzokuHenNo = NoChange; break;
        case CTenCol: sp.SenColzokuHenNo = NoChange, sp.TenColzokuHenNo = colour; break;
        case CSenColTyp: sp.SenColzokuHenNo = colour, sp.TenColzokuHenNo = colour; break;
        default: break;
        }
    };
    LineBox2->OnChange = [box, this](QObject*) {
        // Replaces the line type code alone; the other codes stay as the pressed change button set
        // them.
        if (box)
            box->SunPo.SentypzokuHenNo = static_cast<uint8_t>(LineBox2->currentIndex() + 1);
    };
    QObject::connect(ComboBox2, &QComboBox::activated, this, [box](int i) {
        if (box)
            box->SunPo.MozizokuHenNo = static_cast<uint8_t>(i + 1);
    });
    QObject::connect(ComboBox3, &QComboBox::activated, this, [box](int i) {
        // Stored as the plain row number, 0 to 2, unlike the styles and pens, which count from 1.
        if (box)
            box->SunPo.MoziZokuseiKitenNo = static_cast<uint8_t>(i);
    });
    // Row 0 makes a right click change the pen and row 1 the line type. The focus goes back to the
    // canvas even when there is no box to write to.
    QObject::connect(ComboBox4, &QComboBox::activated, this, [this, box](int i) {
        if (box)
            box->SunPo.zoku_kobeR = static_cast<uint8_t>(i);
        FocusCanvas();
    });
    // The hand-overs run the main window's actions: copy, move, erase,
    // text turn, text swap and the range calculation.
    const std::array<std::pair<QToolButton*, int>, 6> actions{{
        {SpeedButton25, 79},
        {SpeedButton26, 80},
        {SpeedButton28, 82},
        {SpeedButton31, 83},
        {SpeedButton32, 84},
        {SpeedButton33, 88},
    }};
    for (const auto& [button, n] : actions) {
        // A plain copy that the lambda can capture, as the loop's structured binding may not be
        // capturable.
        const int action = n;
        const bool textsOnly = action == 83 || action == 84;
        QObject::connect(button, &QToolButton::clicked, this, [this, box, action, textsOnly] {
            // Text turn and text swap work on texts, so the marks are narrowed to group 2, the one
            // a text change uses, before the action starts.
            if (box && textsOnly)
                Hani_Hantenkobetu(*box, 2);
            // The host may leave this callback empty, and calling an empty std::function would
            // throw.
            if (const auto& run = Context().host.runAction)
                run(action);
        });
    }
    QObject::connect(SpeedButton19, &QToolButton::clicked, this, [this] { SpeedButton19Click(); });
    QObject::connect(SpeedButton27, &QToolButton::clicked, this, [this, box] {
        if (box)
            EditSelectedTexts(this, Popups(), *box, Context().host.layerBar, true);
    });
    // Space steps through the methods in the order given to SetSpaceOrder; a key that
    // MovesToCanvas accepts hands the focus over instead.
    QObject::connect(ComboCalc1, &TComboCalc::keyDown, this,
                     [this](int& key, Qt::KeyboardModifiers) {
                         if (key == Qt::Key_Space)
                             methods_.SpaceStep();
                         else if (MovesToCanvas(key))
                             FocusCanvas();
                     });
    // The rows are watched for the pointer entering them, the boxes below for key presses;
    // eventFilter tells the two apart by the watched object.
    SelectRow->installEventFilter(this);
    ChangeRow->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, ColorBox1, ColorBox2,
                                                      ComboBox4})
        w->installEventFilter(this);
}

// Fills the boxes from the canvas's current settings. The style rows are appended without
// clearing, so a second run on the same panel would list them twice.
void TFrame18::Prepare()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->FButonType = dtHani;
    AllSet(box->SunPo.SyoukyoTyp);
    box->SunPo.MozizokuHenNo = NoChange;
    ColorBox1->irocopy(box->Pen_color);
    ColorBox2->irocopy(box->Pen_color);
    // The box has three rows, so a stored base point above 2 is shown as the last one.
    ComboBox3->setCurrentIndex(std::min<int>(box->SunPo.MoziZokuseiKitenNo, 2));
    ComboBox4->setCurrentIndex(box->SunPo.zoku_kobeR == 1 ? 1 : 0);
    // This extra first row makes the index in ComboBox1 equal to the style number, while ComboBox2
    // is one behind: style 5 is row 5 in the first and row 4 in the second. The readers of the
    // boxes rely on this.
    ComboBox1->addItem(QStringLiteral("ALL"));
    for (int no = 1; no <= 60; ++no) {
        // The table is indexed by the style number itself. With a size of 11, styles 1 to 10 show
        // their measurements and 11 to 60 just their number.
        const QString line = no < static_cast<int>(box->FMyMoziRetu.size())
                                 ? StyleLine(no, box->FMyMoziRetu[static_cast<size_t>(no)])
                                 : QString::number(no);
        ComboBox1->addItem(line);
        ComboBox2->addItem(line);
    }
}

void TFrame18::Started()
{
    for (QComboBox* c : std::initializer_list<QComboBox*>{ColorBox1, LineBox1, ComboBox1,
                                                          ColorBox2, LineBox2, ComboBox2})
        c->setCurrentIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{ColorBox1, LineBox1, ComboBox1, ComboBox5})
        w->setVisible(false);
    // Has to come before the method is pressed: MethodClick keeps the write kind if it is still
    // down, and the panel would then not start with ALL.
    kinds_.SetDown(static_cast<int>(AttributeSelectKind::All));
    k_sentaku_ = false;
    InstallHook();
    Button_Ichi(0);
    // The outside method is not restored: the panel then starts inside.
    const int remembered = (*Context().kioku)[kAttributeMethodSlot];
    // Pressing runs MethodClick, which sets the canvas mode, the visible tools and, for the inside
    // method, the ALL filter.
    methods_.Press(remembered == Kobetu ? Kobetu : Naka);
    if (ComboCalc1->isEnabled())
        ComboCalc1->setFocus();
}

// Opens the panel's write pen selection directly and ignores other steps. With SpeedButton30 down,
// the later confirmation also passes true to All_ZokuSeiHen, so the figures go to the write layer.
void TFrame18::RunStep(PanelStep step)
{
    if (step != PanelStep::WritePenAndType)
        return;
    kinds_.Press(static_cast<int>(AttributeSelectKind::Write));
    layerButtons_.SetDown(SpeedButton30);
}

// Sets the canvas mode for the method and shows the tools that go with it. The single-click method
// has no range to confirm and no kind to choose, so it hides the range tools and offers the
// right-click choice instead.
void TFrame18::MethodClick(int method)
{
    TcadBox* box = Context().canvas;
    if (box) {
        // Comes before the mode is set, so the mode that remains is the one belonging to this
        // method.
        box->All_Esc(false);
        box->FButonType = method == Naka ? dtHani : method == Soto ? dtHaniGai : dtZokuseiRenHen;
        box->FcursorHan = 0;
    }
    const bool single = method == Kobetu;
    Label4->setVisible(single);
    ComboBox4->setVisible(single);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, SpeedButton2, SpeedButton3,
                                                      SpeedButton4, SpeedButton5, SpeedButton6,
                                                      SpeedButton7, SpeedButton22})
        w->setVisible(!single);
    for (QToolButton* b : handOver_)
        b->setVisible(!single);
    SpeedButton23->setVisible(method == Naka);
    // These belong to the kinds and are normally shown or hidden by KindClick, which is not run
    // for the single method, so they are hidden here.
    if (single)
        for (QWidget* w : std::initializer_list<QWidget*>{ColorBox1, LineBox1, ComboBox1,
                                                          ComboBox5, SpeedButton30, SpeedButton29,
                                                          SpeedButton24})
            w->setVisible(false);
    // The kind again: the write pen stays chosen, any other goes back to ALL.
    if (!single) {
        if (kinds_.Current() == static_cast<int>(AttributeSelectKind::Write))
            kinds_.Press(static_cast<int>(AttributeSelectKind::Write));
        else
            kinds_.Press(static_cast<int>(AttributeSelectKind::All));
    }
    for (const auto& [button, action] :
         std::initializer_list<std::pair<QToolButton*, int>>{{SpeedButton25, 79},
                                                             {SpeedButton26, 80},
                                                             {SpeedButton28, 82},
                                                             {SpeedButton31, 83},
                                                             {SpeedButton32, 84},
                                                             {SpeedButton33, 88}}) {
        // Without this callback the buttons stay disabled. SpeedButton27 is not in the list
        // because it runs no main window action.
        const auto& enabled = Context().host.actionEnabled;
        button->setEnabled(enabled && enabled(action));
    }
    FitToStrip(*this);
}

// Shows the boxes of the chosen kind and makes the filter match them. Points and line pens share
// ColorBox1, and the kind tells FilterBoxChanged how to read it.
void TFrame18::KindClick(AttributeSelectKind kind)
{
    TcadBox* box = Context().canvas;
    Label1->setVisible(true);
    const bool lineKinds = kind == AttributeSelectKind::SenCol || kind == AttributeSelectKind::SenTyp;
    ColorBox1->setVisible(kind == AttributeSelectKind::SenCol || kind == AttributeSelectKind::TenCol);
    LineBox1->setVisible(kind == AttributeSelectKind::SenTyp);
    ComboBox1->setVisible(kind == AttributeSelectKind::Mozi);
    ComboBox5->setVisible(lineKinds);
    const bool write = kind == AttributeSelectKind::Write;
    SpeedButton30->setVisible(write);
    SpeedButton29->setVisible(write);
    SpeedButton24->setVisible(write);
    const bool bubun = kind != AttributeSelectKind::Mozi && kind != AttributeSelectKind::TenCol;
    // Partial selection is offered only for an inside range, and not for texts or points.
    SpeedButton23->setVisible(bubun && methods_.Current() == Naka);
    // The same group codes as in HenkoAtai_Set. The write kind goes on with this value, while the
    // other kinds have it replaced when a change is pressed.
    Kobetukesu_ = kind == AttributeSelectKind::Mozi ? 2 : kind == AttributeSelectKind::TenCol ? 1 : 0;
    if (box) {
        // Three outcomes: ALL and an untouched write kind take a fixed filter, the kinds with a
        // box read it, and a write kind with its own pen and type choice falls through, leaving
        // the filter alone.
        if (kind == AttributeSelectKind::All)
            AttributeFilterSet(kind, 0, box->SunPo.SyoukyoTyp);
        else if (write && !k_sentaku_)
            AttributeFilterSet(kind, 0, box->SunPo.SyoukyoTyp);
        else if (!write)
            FilterBoxChanged();
    }
    if (kind == AttributeSelectKind::SenTyp)
        LineBox1->setFocus();
    else if (kind == AttributeSelectKind::Mozi)
        ComboBox1->setFocus();
    FitToStrip(*this);
}

// Rebuilds the filter from the box of the current kind. Kinds without a box return early and keep
// the filter they have.
void TFrame18::FilterBoxChanged()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
    const auto kind = static_cast<AttributeSelectKind>(kinds_.Current());
    switch (kind) {
    case AttributeSelectKind::SenCol:
    case AttributeSelectKind::TenCol:
        AttributeFilterSet(kind, ColorBox1->currentIndex() + 1, f);
        break;
    case AttributeSelectKind::SenTyp:
        AttributeFilterSet(kind, LineBox1->currentIndex() + 1, f);
        break;
    case AttributeSelectKind::Mozi:
        // No plus one here, as row 0 is "ALL" and row 7 is style 7. Rows 51 to 60 are refused, so
        // the previous filter stays in force.
        AttributeFilterSet(kind, ComboBox1->currentIndex(), f);
        break;
    default:
        return;
    }
    // The rebuild above switched lines and circles both on, so the choice in ComboBox5 has to be
    // applied again.
    if (kind == AttributeSelectKind::SenCol || kind == AttributeSelectKind::SenTyp)
        ApplyLineCircleChoice(ComboBox5->currentIndex(), f);
}

// Shows the boxes the change takes its numbers from, two of them for pen with line type and none
// for the layer, group and visibility changes, then writes the codes.
void TFrame18::ChangeClick(int change)
{
    const bool colour = change == CSenCol || change == CSenColTyp || change == CTenCol;
    ColorBox2->setVisible(colour);
    LineBox2->setVisible(change == CSenTyp || change == CSenColTyp);
    const bool text = change == CMozi;
    ComboBox2->setVisible(text);
    Label3->setVisible(text);
    ComboBox3->setVisible(text);
    SpeedButton19->setVisible(text);
    // This label sits in the selection row; KindClick shows it again when a kind is next pressed.
    Label1->setVisible(false);
    HenkoAtai_Set();
    FitToStrip(*this);
}

// Writes the five codes together, so none is left over from the change pressed before. With text
// chosen and row 4 in ComboBox2, MozizokuHenNo becomes 5, the pen, type and point codes become
// 200, KakikomiLay 0 and Kobetukesu_ 2.
void TFrame18::HenkoAtai_Set()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const uint8_t colour = static_cast<uint8_t>(ColorBox2->currentIndex() + 1);
    const uint8_t type = static_cast<uint8_t>(LineBox2->currentIndex() + 1);
    const uint8_t style = static_cast<uint8_t>(ComboBox2->currentIndex() + 1);
    ChangeCodes c{NoChange, NoChange, NoChange, NoChange, 0, 0};
    switch (changes_.Current()) {
    case CSenCol: c.senCol = colour; break;
    case CSenTyp: c.senTyp = type; break;
    case CSenColTyp: c.senCol = colour, c.senTyp = type; break;
    case CTenCol: c.tenCol = colour, c.kobetukesu = 1; break;
    case CMozi: c.mozi = style, c.kobetukesu = 2; break;
    case CWriteLayer: c.kakikomi = 1, c.kobetukesu = 3; break;
    case CWriteGroup: c.kakikomi = 2, c.kobetukesu = 3; break;
    // Making visible and undoing it travel in the line pen code, as values no pen number can
    // reach.
    case CKashika: c.senCol = 251; break;
    case CKaijo: c.senCol = 252; break;
    // With no known change down, SunPo and Kobetukesu_ both keep their values.
    default: return;
    }
    RkoteiSun& sp = box->SunPo;
    sp.SenColzokuHenNo = c.senCol;
    sp.SentypzokuHenNo = c.senTyp;
    sp.TenColzokuHenNo = c.tenCol;
    sp.MozizokuHenNo = c.mozi;
    sp.KakikomiLay = c.kakikomi;
    Kobetukesu_ = c.kobetukesu;
}

// Limits the change row to what the selected kind can take and presses a matching change. In each
// case the button put down must be among the enabled ones, as it is now.
void TFrame18::SetUpChangeRow()
{
    const auto kind = static_cast<AttributeSelectKind>(kinds_.Current());
    if (kind == AttributeSelectKind::Write) {
        changes_.Press(CSenCol);
        return;
    }
    // The change buttons each selection kind enables (one bit each) and
    // the one it puts down.
    const auto bits = [](std::initializer_list<int> changes) {
        // Texts give bits 3, 7 and 8, so 8 + 128 + 256 = 392: text style, write layer and write
        // group.
        unsigned m = 0;
        for (int c : changes)
            m |= 1u << c;
        return m;
    };
    // Nine set bits, one for each change. ALL keeps this and starts with the line pen.
    unsigned enabled = 0x1FF;
    int down = CSenCol;
    switch (kind) {
    case AttributeSelectKind::SenCol:
        enabled = bits({CSenCol, CSenTyp, CSenColTyp, CWriteLayer, CWriteGroup});
        break;
    case AttributeSelectKind::SenTyp:
        enabled = bits({CSenCol, CSenTyp, CSenColTyp, CWriteLayer, CWriteGroup});
        down = CSenTyp;
        break;
    case AttributeSelectKind::TenCol:
        enabled = bits({CTenCol, CKashika, CKaijo, CWriteLayer, CWriteGroup});
        down = CTenCol;
        break;
    case AttributeSelectKind::Mozi:
        enabled = bits({CMozi, CWriteLayer, CWriteGroup});
        down = CMozi;
        break;
    default: break;
    }
    // Sets each button both ways, so a limit left by an earlier selection kind is lifted again.
    for (int c = 0; c < 9; ++c)
        changes_.Button(c)->setEnabled((enabled >> c) & 1u);
    // The row's own button goes down, whatever was down from before, so
    // exactly one change is chosen and its codes are written.
    changes_.Press(down);
}

// Step 0 is the selection row, 1 the change row, and 3 the selection row after a change has run,
// with the tools of the line and write kinds hidden. WheelOverBar reads the stored step.
void TFrame18::Button_Ichi(int step)
{
    btn_ichi_ = step;
    SelectRow->setVisible(step != 1);
    ChangeRow->setVisible(step == 1);
    if (step == 3) {
        for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton30, SpeedButton29,
                                                          SpeedButton24, ComboBox5})
            w->setVisible(false);
    }
    FitToStrip(*this);
}

void TFrame18::SpeedButton2Click()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const bool write = kinds_.Current() == static_cast<int>(AttributeSelectKind::Write);
    // The write kind needs no change row, since its pen and type are already set: the codes are
    // filled in and the change runs at once.
    if (write) {
        RkoteiSun& sp = box->SunPo;
        sp.SenColzokuHenNo = sp.SentypzokuHenNo = sp.TenColzokuHenNo = CurrentPenOrType;
        sp.MozizokuHenNo = NoChange;
        sp.KakikomiLay = 0;
        box->FButonType = dtkakutei;
        // Narrowing the marks comes first, because All_ZokuSeiHen works on what is still marked.
        // The flag passed to it says whether the figures also move to the write layer.
        Hani_Hantenkobetu(*box, Kobetukesu_);
        All_ZokuSeiHen(*box, layerButtons_.Down() == SpeedButton30);
        box->All_Esc(false);
        box->FButonType = dtHani;
        // The figures may have changed layer, so the bar has to be brought up to date.
        RefreshLayerBar();
        return;
    }
    // For the other kinds nothing is changed yet; the change row opens and SpeedButton8Click does
    // the work.
    Button_Ichi(1);
    SetUpChangeRow();
    box->FButonType = dtkakutei;
}

void TFrame18::SpeedButton8Click()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    // Must run before the method is pressed below: that leads to KindClick, which overwrites
    // Kobetukesu_.
    Hani_Hantenkobetu(*box, Kobetukesu_);
    All_ZokuSeiHen(*box, false);
    const int method = methods_.Current();
    // Pressing the method again readies the canvas for the next range. The single method has no
    // range, so it is left alone.
    if (method == Soto || method == Naka)
        methods_.Press(method);
    // Still the change that was just run, as pressing the method touches the kinds but not the
    // changes.
    if (changes_.Current() == CWriteLayer || changes_.Current() == CWriteGroup)
        RefreshLayerBar();
    Button_Ichi(3);
}

// The dialog comes before any work on the marks, so cancelling it leaves the selection and the
// change row as they were.
void TFrame18::SpeedButton19Click()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const PanelPopups::TextConversion c = Popups().TextConversionChoice(this);
    if (!c.Henkan_Suru)
        return;
    // The group is given as 2 directly, because this conversion concerns texts whatever
    // Kobetukesu_ holds.
    Hani_Hantenkobetu(*box, 2);
    All_MoziHenKan(*box, c.MaeStr, c.AtoStr, c.OMozikubetu_Suru, c.TocyuMozi_Sinai,
                   c.ZenHankubetu_Suru);
    Button_Ichi(0);
    const int method = methods_.Current();
    if (method == Soto || method == Naka)
        methods_.Press(method);
    // The converted selection is finished, and a new range has to be chosen before confirming
    // again.
    SpeedButton2->setEnabled(false);
}

// Returns to choosing a range without pressing the method or the kind, so both stay down and the
// filter is not rebuilt.
void TFrame18::SpeedButton16Click()
{
    TcadBox* box = Context().canvas;
    if (box) {
        box->All_Esc(false);
        box->FButonType = methods_.Current() == Soto ? dtHaniGai : dtHani;
    }
    Button_Ichi(0);
}

void TFrame18::RefreshLayerBar()
{
    // The callback is optional; without it nothing happens.
    if (const auto& refresh = Context().host.refreshLayerBar)
        refresh();
}

void TFrame18::Took106() { SpeedButton2->setEnabled(true); }

bool TFrame18::onNotify(int n)
{
    // The last two rows run the very functions the confirm and execute buttons run, so those
    // functions take no argument and check the canvas themselves.
    static constexpr std::array<HookRow<TFrame18>, 3> hooks{{
        {canvas_notice::RangeChosen, &TFrame18::Took106},
        {canvas_notice::AreaConfirmed, &TFrame18::SpeedButton2Click},
        {canvas_notice::StepDone, &TFrame18::SpeedButton8Click},
    }};
    return RunHookTable(*this, hooks, n);
}

bool TFrame18::WheelOverBar(int delta)
{
    // While the change row is shown the wheel over the bar does nothing.
    if (btn_ichi_ != 0)
        return false;
    return CommandPanel::WheelOverBar(delta);
}

bool TFrame18::eventFilter(QObject* watched, QEvent* e)
{
    // The base class sees the event first, but its answer is not used: the result below decides
    // whether the event goes on.
    CommandPanel::eventFilter(watched, e);
    if ((watched == SelectRow || watched == ChangeRow) && e->type() == QEvent::Enter) {
        // With the focus here, Space can step the methods as soon as the pointer is over the
        // strip.
        if (ComboCalc1->isEnabled())
            ComboCalc1->setFocus();
    } else if (e->type() == QEvent::KeyPress && watched != SelectRow && watched != ChangeRow &&
               MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
        // Returning true stops the key from also reaching the box, which could otherwise change
        // its row.
        FocusCanvas();
        return true;
    }
    return false;
}

} // namespace ui
