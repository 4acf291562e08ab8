/*
 * Runs the fittings panel, which places plans, elevations and signs of doors and windows, numbers
 * grid lines and opens the finish schedule. modes_ holds the mode buttons; a press ends in
 * ModeClick, which lays out the row of controls, stops the running command and sets the canvas's
 * figure kind and placing type. Sizes, sign texts and switches live in the global records
 * RFirstData15, RFirstData5 and BuzaiSettei, which the dialogs also work on, so the controls are
 * refreshed from them after each dialog. Answers from the canvas come back as notices through
 * onNotify to the Took methods. Started must run before the controls show the stored values.
 */
#include "ui/panels/fittings_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/copy/clip_stock.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/text/serial_text.h"
#include "kernel/token_strings.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "platform/clipboard.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/dialogs/dialog_number_fields.h"
#include "ui/dialogs/sign_hook_dialog.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/placement_parameters.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace ui {

namespace {

constexpr int kFittingModeCell = 25; // MenuKioku entry 25

constexpr uint8_t kFittingSignKind = 90;
constexpr uint8_t kGridSignKind = 95;
// ModeClick keeps a kind within its mode's range and replaces one outside it by the first. After a
// sign (90), pressing the plan mode gives 61; coming from an elevation kind such as 55, it gives
// 61 as well.
constexpr uint8_t kFirstPlanKind = 61, kLastPlanKind = 80;
constexpr uint8_t kFirstElevationKind = 51, kLastElevationKind = 60;
// Continuous drawing: a distance measured for the plan (into the width) or
// a width and height for the elevation.
constexpr uint8_t kPlanMeasureDrawType = 18, kElevationMeasureDrawType = 16;

// The plan kinds that can be mirrored: the swing doors, the automatic
// single door and the single sliding door.
bool MirroredPlanKind(uint8_t kind)
{
    return kind == 63 || kind == 64 || kind == 65 || kind == 73 || kind == 77;
}

// The order of Space and of the wheel, left to right (the section's hidden
// button is left out).
constexpr std::array<int, 5> kFittingModeOrder{TFrame32::Plan, TFrame32::Elevation, TFrame32::Sign,
                                        TFrame32::GridSigns, TFrame32::Finish};

constexpr int kFittingWheelThreshold = 3;

// Builds the button without a hint and sets the hint through PanelHint, so that the row's hints
// all go the same way.
QToolButton* FittingRowButton(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, u"");
    PanelHint(b, hint);
    return b;
}

// A button that reacts to left and right clicks, used for the sign texts that count up and down.
AnyMouseButton* FittingTextButton(QWidget* parent, QStringView hint)
{
    AnyMouseButton* b = MakeAnyMouseButton(parent, u" ");
    PanelHint(b, hint);
    // An empty text still leaves a button to see and press.
    b->setMinimumWidth(20);
    return b;
}

// The box is narrow, little more than its arrow, because the chosen text is shown on the button
// beside it.
QComboBox* FittingTextList(QWidget* parent, QStringView hint)
{
    auto* b = new QComboBox(parent);
    b->setFixedWidth(18);
    // The list drops out wider than the box.
    b->view()->setMinimumWidth(100);
    PanelHint(b, hint);
    return b;
}

// A caption for a sign text: an empty one still leaves a button to press.
QString FittingCaption(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

} // namespace

// Builds every control of every mode once. ScrollBox2 holds the mode buttons and ScrollBox1 the
// controls; LayOutRow later decides which of them show and where. The two iko values tell which
// action opened the panel and are used in Started and Remember.
TFrame32::TFrame32(PanelContext context, uint8_t fugo_iko, uint8_t torifugo_iko, QWidget* parent)
    : CommandPanel(std::move(context), parent), fugo_iko_(fugo_iko), torifugo_iko_(torifugo_iko),
      modes_(nullptr, -1)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);

    SpeedButton1 = FittingRowButton(ScrollBox2, u"平面", u"|建具平面");
    SpeedButton3 = FittingRowButton(ScrollBox2, u"立面", u"|建具立面");
    SpeedButton2 = FittingRowButton(ScrollBox2, u"断面", u"|建具断面");
    SpeedButton13 = FittingRowButton(ScrollBox2, u"符号", u"建具符号");
    SpeedButton21 = FittingRowButton(ScrollBox2, u"通符", u"|通り符号一括作図");
    SpeedButton15 = FittingRowButton(ScrollBox2, u"仕上", u"|内部仕上げ表");

    SpeedButton14 = FittingRowButton(ScrollBox1, u"作成", u"");
    SpeedButton5 = FittingRowButton(ScrollBox1, u"角度取得", u"|線から角度取得");
    SpeedButton6 = MakeAnyMouseButton(ScrollBox1, u"角度毎");
    PanelHint(SpeedButton6, u"|右の角度毎に回転");
    ComboCalc1 = new TComboCalc(ScrollBox1);
    SetItems(ComboCalc1, {u"0", u"5", u"10", u"15", u"30", u"45", u"60", u"90", u"180", u"270",
                          u"-15", u"-30", u"-45", u"-60", u"-90"});
    ComboCalc1->setEditText(QStringLiteral("0"));
    ComboCalc1->FMainasu = true;
    ComboCalc1->Fzerokyohi = false;
    ComboCalc1->setFixedWidth(56);
    PanelHint(ComboCalc1, u"|角度入力");
    SpeedButton7 = FittingRowButton(ScrollBox1, u"度", u"");
    SpeedButton30 = FittingRowButton(ScrollBox1, u"ｵｰﾄ", u"画面ｸﾘｯｸする度にA文字をﾅﾝﾊﾞﾘﾝｸﾞする。");
    SpeedButton30->setCheckable(true);
    SpeedButton18 = FittingTextButton(ScrollBox1, u"A文字　左クリック：値増加　右クリック：値減少");
    ComboBox1 = FittingTextList(ScrollBox1, u"|登録A文字　　右ｸﾘｯｸで直接入力");
    SpeedButton19 = FittingTextButton(ScrollBox1, u"B文字　左クリック：値増加　右クリック：値減少");
    ComboBox2 = FittingTextList(ScrollBox1, u"|登録B文字　　右ｸﾘｯｸで直接入力");
    SpeedButton20 = FittingTextButton(ScrollBox1, u"C文字　左クリック：値増加　右クリック：値減少");
    ComboBox3 = FittingTextList(ScrollBox1, u"|登録C文字　　右ｸﾘｯｸで直接入力");

    SpeedButton22 = FittingRowButton(ScrollBox1, u"確定", u"|範囲確定");
    SpeedButton26 = FittingRowButton(ScrollBox1, u"ｸﾘｱ", u"|再選択");
    SpeedButton24 = FittingRowButton(ScrollBox1, u"設定", u"|図形・符号番号設定");
    SpeedButton23 = FittingRowButton(ScrollBox1, u"対象線指定", u"通り符号を描く線色・線種の個別選択");
    SpeedButton25 = FittingTextButton(
        ScrollBox1, u"通り符号開始文字(A文字)　[左クリック：値増加　右クリック：値減少]　");
    ComboBox4 = FittingTextList(ScrollBox1, u"|登録A文字　　右ｸﾘｯｸで直接入力");
    SpeedButton27 = FittingRowButton(ScrollBox1, u"反転",
                              u"|符号が重なった場合自動でずらしますが、その部分の向きを反転します");
    SpeedButton27->setCheckable(true);
    SpeedButton28 = FittingRowButton(
        ScrollBox1, u"線角度",
        u"|DOWN-通り文字を指定線の角度に合わせて作図　UP-全て文字角度=０度で作図");
    SpeedButton28->setCheckable(true);
    SpeedButton32 = FittingRowButton(ScrollBox1, u"→↑", u"|連番を逆順に変更する。");
    SpeedButton32->setCheckable(true);

    SpeedButton29 = FittingRowButton(ScrollBox1, u"作成", u"|建具作成");
    SpeedButton16 = FittingRowButton(ScrollBox1, u"作成", u"|仕上げ表作成");

    SpeedButton10 = FittingRowButton(ScrollBox1, u"作成", u"|建具作成");
    SpeedButton4 = FittingRowButton(ScrollBox1, u"作成", u"|建具作成");
    SpeedButton8 = FittingRowButton(ScrollBox1, u"基点", u"");
    CombopiBox1 = new TCombopiBox(ScrollBox1);
    // Nine blank entries, since BuzaiKiten runs from 0 to 8 and the list's index is stored as it.
    // Up to ten entries show at once, so the list never needs to scroll.
    for (int i = 0; i < 9; ++i)
        CombopiBox1->addItem(QStringLiteral(" "));
    CombopiBox1->setMaxVisibleItems(10);
    CombopiBox1->setFixedWidth(44);
    PanelHint(CombopiBox1, u"|基準点変更");
    SpeedButton9 = FittingRowButton(ScrollBox1, u"枠外", u"|枠外を基準");
    SpeedButton11 = FittingRowButton(ScrollBox1, u"枠内", u"|枠内を基準");
    SpeedButton12 = FittingRowButton(ScrollBox1, u"測定", u"|図面内の距離測定");
    SpeedButton31 = FittingRowButton(ScrollBox1, u"ｽﾄｯｸ", u"");
    SpeedButton17 = FittingRowButton(ScrollBox1, u"反転", u"");
    for (QToolButton* b : {SpeedButton9, SpeedButton11, SpeedButton17})
        b->setCheckable(true);
    SpeedButton9->setChecked(true);

    ComboBCalc1 = new TComboBCalc(ScrollBox1);
    ComboBCalc1->setEditText(QStringLiteral("0,0"));
    ComboBCalc1->FWenter = true;
    ComboBCalc1->Fzerokyohi = true;
    ComboBCalc1->setFixedWidth(90);
    PanelHint(ComboBCalc1, u"|建具幅、高さ（mm）");
    ComboCalc2 = new TComboCalc(ScrollBox1);
    ComboCalc2->setEditText(QStringLiteral("0"));
    ComboCalc2->FWenter = true;
    PanelHint(ComboCalc2, u"|建具幅（mm）");

    // Buttons take the width of their captions before the first layout, which places the controls
    // side by side. The combo boxes are left out, so that the fixed widths given above stay.
    for (QWidget* w : ScrollBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QComboBox*>(w))
            w->adjustSize();

    // Stays off until the canvas reports a confirmed area, see Took111.
    SpeedButton22->setEnabled(false);

    const std::array<std::pair<Mode, QToolButton*>, 6> modeButtons{{
        {Plan, SpeedButton1},
        {Elevation, SpeedButton3},
        {Section, SpeedButton2},
        {Sign, SpeedButton13},
        {GridSigns, SpeedButton21},
        {Finish, SpeedButton15},
    }};
    // The mode is copied into m because a structured binding cannot be captured directly in C++17.
    // The event filter on each button serves its right click.
    for (const auto& [mode, button] : modeButtons) {
        modes_.Add(mode, button, [this, m = mode] { ModeClick(m); });
        button->adjustSize();
        button->installEventFilter(this);
    }
    // The section button is registered as a mode but hidden, and kFittingModeOrder leaves it out,
    // so neither a click, Space nor the wheel reaches it.
    SpeedButton2->hide();
    modes_.SetWheelOrder(kFittingModeOrder, kFittingWheelThreshold);
    modes_.SetSpaceOrder(kFittingModeOrder);
    modes_.SetDown(Sign);

    QObject::connect(SpeedButton5, &QToolButton::clicked, this, [this] { PickAngle(); });
    // Uses onPress instead of clicked, because the right button must work too and clicked comes
    // for the left button alone.
    SpeedButton6->onPress = [this](Qt::MouseButton b, QPoint) { StepAngle(b); };
    QObject::connect(SpeedButton7, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            AnglePlus90(*box, *ComboCalc1);
    });
    QObject::connect(SpeedButton30, &QToolButton::clicked, this,
                     [](bool down) { RFirstData5.auto_nanba = down; });
    const std::array<AnyMouseButton*, 4> texts{SpeedButton18, SpeedButton19, SpeedButton20, SpeedButton25};
    // Buttons and lists are numbered alike: 0, 1 and 2 are the A, B and C texts, and 3 is the grid
    // row's second control for the A text. So 3 is mapped to 0, and a change in either row changes
    // the same text.
    for (int i = 0; i < 4; ++i)
        texts[static_cast<size_t>(i)]->onRelease = [this, i](Qt::MouseButton b, QPoint) {
            StepText(i == 3 ? 0 : i, b);
        };
    const std::array<QComboBox*, 4> lists{ComboBox1, ComboBox2, ComboBox3, ComboBox4};
    for (int i = 0; i < 4; ++i) {
        QComboBox* list = lists[static_cast<size_t>(i)];
        // The activated signal comes on a choice by the user, even of the entry already current,
        // and not when code fills the list. Refilling in FugoIni_Yomu therefore does not change
        // the sign texts.
        QObject::connect(list, &QComboBox::activated, this,
                         [this, i](int) { TextChosen(i == 3 ? 0 : i, i); });
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(list, &QWidget::customContextMenuRequested, this,
                         [this, i](QPoint) { DirectInputFor(i); });
    }
    QObject::connect(SpeedButton22, &QToolButton::clicked, this, [this] { Confirm(); });
    // Clearing is a second press of the grid mode: ModeClick ends the selection, starts it again
    // and greys "確定".
    QObject::connect(SpeedButton26, &QToolButton::clicked, this, [this] { modes_.Press(GridSigns); });
    QObject::connect(SpeedButton23, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas)
            Popups().PenTypeFilter(this, *box, QCursor::pos());
    });
    QObject::connect(SpeedButton27, &QToolButton::clicked, this,
                     [](bool down) { RFirstData5.Fugo_ichi = down ? 1 : 0; });
    QObject::connect(SpeedButton28, &QToolButton::clicked, this,
                     [](bool down) { RFirstData5.Fugo_senkakudo = down ? 1 : 0; });
    QObject::connect(SpeedButton32, &QToolButton::clicked, this, [this](bool down) { Reverse(down); });
    QObject::connect(SpeedButton10, &QToolButton::clicked, this, [this] { CreatePlan(); });
    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [this] { CreateElevation(); });
    QObject::connect(SpeedButton14, &QToolButton::clicked, this, [this] { CreateSign(); });
    QObject::connect(SpeedButton24, &QToolButton::clicked, this, [this] { GridSettings(); });
    // Sets the middle entry, 4 of 0 to 8. The signals are held back and BasePointChanged is called
    // by hand, so that the placement restarts once, even if entry 4 was already current and no
    // change would be signalled.
    QObject::connect(SpeedButton8, &QToolButton::clicked, this, [this] {
        {
            const QSignalBlocker quiet(CombopiBox1);
            CombopiBox1->setCurrentIndex(4);
        }
        BasePointChanged();
    });
    CombopiBox1->OnChange = [this](QObject*) { BasePointChanged(); };
    CombopiBox1->FQubuClick = [this](QObject*) { kiten_r_hen(); };
    // After a choice, the focus moves to the size box of the row shown, ready for a width or a
    // size.
    QObject::connect(CombopiBox1, &QComboBox::activated, this, [this](int) { SizeBox()->setFocus(); });
    // A checkable button has already changed its state when clicked arrives, so isChecked gives
    // the new one. Clicking the button that is down raises it, and then none of the three is down.
    QObject::connect(SpeedButton9, &QToolButton::clicked, this, [this] {
        FrameGroupDown(SpeedButton9->isChecked() ? SpeedButton9 : nullptr);
        RFirstData15.WakuSoNa = 0;
    });
    QObject::connect(SpeedButton11, &QToolButton::clicked, this, [this] {
        FrameGroupDown(SpeedButton11->isChecked() ? SpeedButton11 : nullptr);
        RFirstData15.WakuSoNa = 1;
    });
    QObject::connect(SpeedButton17, &QToolButton::clicked, this, [this] {
        const bool down = SpeedButton17->isChecked();
        FrameGroupDown(down ? SpeedButton17 : nullptr);
        RFirstData15.H_Hanten = down ? 1 : 0;
    });
    QObject::connect(SpeedButton12, &QToolButton::clicked, this, [this] { Measure(); });
    QObject::connect(SpeedButton31, &QToolButton::clicked, this, [this] { ToStock(); });
    QObject::connect(SpeedButton29, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = Context().canvas) {
            const PanelHost& host = Context().host;
            Popups().Fitting(this, *box, host.PanelAreaWidth());
        }
    });
    QObject::connect(SpeedButton16, &QToolButton::clicked, this, [this] { FinishClick(); });
    BindBoxes();
    // The two strips are watched for the mouse coming in, the base point list for its keys.
    for (QWidget* w : {ScrollBox1, ScrollBox2, static_cast<QWidget*>(CombopiBox1)})
        w->installEventFilter(this);
    // Matches the sign mode set down above, so the panel has a valid row and size before Started
    // presses the remembered mode.
    LayOutRow(Row::Sign);
}

// The child widgets still exist here; the base class deletes them after this body, so this is the
// last place to silence them. findChildren also reaches the ones nested in the two strips.
TFrame32::~TFrame32()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

QString TFrame32::HistoryKey() const { return QStringLiteral("rytategu_com"); }

QList<QComboBox*> TFrame32::HistoryBoxes() const { return {ComboBCalc1, ComboCalc1, ComboCalc2}; }

// The width box and the pair box both write RFirstData15.W, so plan and elevation share one width,
// while H comes from the pair box alone. Space in any of the three boxes steps to the next mode
// instead of changing the value. The angle goes to the canvas, and its store does nothing without
// one.
void TFrame32::BindBoxes()
{
    TcadBox* box = Context().canvas;
    SingleBoxReactions angle;
    angle.store = [box](double v) {
        if (box)
            box->SunPo.H_kakudo = v;
    };
    angle.space = [this] { modes_.SpaceStep(); };
    angle.keypadKeepsWenter = true;
    BindSingleBox(*this, *ComboCalc1, angle, nullptr);

    SingleBoxReactions width;
    width.store = [](double v) { RFirstData15.W = v; };
    width.space = [this] { modes_.SpaceStep(); };
    // The box's right click has no step of its own here.
    width.rightClick = [] {};
    BindSingleBox(*this, *ComboCalc2, width, nullptr);
    PairBoxReactions size;
    size.store = [](double w, double h) {
        RFirstData15.W = w;
        RFirstData15.H = h;
    };
    size.space = [this] { modes_.SpaceStep(); };
    size.rightClick = [] {};
    BindPairBox(*this, *ComboBCalc1, size, nullptr);
}

// Fills the whole set of element kinds and then takes out two of them, so the order of set and
// reset matters. The angle starts at 0.
void TFrame32::Prepare()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
    f.set();
    f.reset(SakNanameSen);
    f.reset(SakMoziMei);
    box->FButonType = dtNo;
    box->SunPo.H_kakudo = 0;
}

// Brings the controls in line with the stored settings. The values are committed before the first
// mode press, and the remembered mode is pressed before the one asked for by the opening action,
// which then has the last word. The base point list is set after the remembered mode, since the
// sign mode changes BuzaiKiten.
void TFrame32::Started()
{
    FrameGroupDown(RFirstData15.WakuSoNa == 1 ? SpeedButton11 : SpeedButton9);
    CommitValue(ComboCalc2, RFirstData15.W);
    CommitPair(ComboBCalc1, RFirstData15.W, RFirstData15.H);
    SpeedButton30->setChecked(RFirstData5.auto_nanba);
    const uint8_t kept = (*Context().kioku)[kFittingModeCell];
    // The cell is a plain byte and may hold something that is no mode; a value above GridSigns
    // falls back to the plan.
    const int remembered = kept <= GridSigns ? int(kept) : int(Plan);
    modes_.Press(remembered);
    SpeedButton27->setChecked(RFirstData5.Fugo_ichi == 1);
    SpeedButton28->setChecked(RFirstData5.Fugo_senkakudo == 1);
    SpeedButton32->setChecked(RFirstData5.Fugo_muki == 1);
    SpeedButton32->setText(RFirstData5.Fugo_muki == 1 ? QStringLiteral("←↓") : QStringLiteral("→↑"));
    {
        const QSignalBlocker quiet(CombopiBox1);
        // A stored base point above 8 has no entry in the list and shows as no selection (-1).
        CombopiBox1->setCurrentIndex(BuzaiSettei.BuzaiKiten <= 8 ? BuzaiSettei.BuzaiKiten : -1);
    }
    // The lists are filled before Captions, which then sizes the text buttons and lays the row out
    // again.
    FugoIni_Yomu();
    Captions();
    InstallHook();
    if (fugo_iko_ == 1)
        modes_.Press(GridSigns);
    else if (torifugo_iko_ == 1)
        modes_.Press(Sign);
    ComboCalc1->setFocus();
}

// Shows one row of controls and sets the panel's size to fit. The numbers in order are indexes
// into controls, counted from 0, so inserting a control in the middle shifts every later number.
// row_ is kept for the methods that act by row or lay the same row out again.
void TFrame32::LayOutRow(Row row)
{
    row_ = row;
    const std::array<QWidget*, 34> controls{
        SpeedButton14, SpeedButton5,  SpeedButton6,  ComboCalc1,    SpeedButton7,  SpeedButton30,
        SpeedButton18, ComboBox1,     SpeedButton19, ComboBox2,     SpeedButton20, ComboBox3,
        SpeedButton22, SpeedButton26, SpeedButton24, SpeedButton23, SpeedButton25, ComboBox4,
        SpeedButton27, SpeedButton28, SpeedButton32, SpeedButton29, ComboBCalc1,   SpeedButton10,
        SpeedButton4,  ComboCalc2,    SpeedButton8,  CombopiBox1,   SpeedButton9,  SpeedButton11,
        SpeedButton12, SpeedButton31, SpeedButton17, SpeedButton16};
    std::vector<int> order;
    const TcadBox* box = Context().canvas;
    switch (row) {
    case Row::Plan:
        // Left to right: create (23), the angle group (1 to 4), width (25), base point (26, 27),
        // outer and inner frame (28, 29), measure (30) and stock (31). The mirror button (32)
        // follows for kinds that can be mirrored, such as 63.
        order = {23, 1, 2, 3, 4, 25, 26, 27, 28, 29, 30, 31};
        if (box && MirroredPlanKind(box->SunPo.Buzaityp))
            order.push_back(32);
        break;
    // As the plan row, but with its own create button (24) and the width and height pair (22), and
    // without the frame buttons.
    case Row::Elevation: order = {24, 1, 2, 3, 4, 22, 26, 27, 30, 31}; break;
    case Row::Sign: order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; break;
    case Row::Grid: order = {12, 13, 14, 15, 16, 17, 18, 19, 20}; break;
    case Row::Section: order = {21}; break;
    case Row::Finish: order = {33}; break;
    case Row::Empty: break;
    }
    // LayRow returns the width used, from which the panel's total is made.
    const int width = LayRow(controls, order);
    // The mode buttons stand one pixel apart and the row begins four pixels after them. With five
    // buttons of 30, x ends at 155, the row starts at 159, and the panel is 159 plus the row's
    // width wide.
    int x = 0;
    for (QToolButton* b : {SpeedButton1, SpeedButton3, SpeedButton13, SpeedButton21, SpeedButton15}) {
        b->move(x, RowTopOf(b));
        x += b->width() + 1;
    }
    ScrollBox2->setGeometry(0, 0, x, StripHeight);
    // The strip is kept at least one pixel wide, for a row without controls.
    ScrollBox1->setGeometry(x + 4, 0, std::max(width, 1), StripHeight);
    setMinimumWidth(x + 4 + width);
    resize(x + 4 + width, StripHeight);
}

// Stores the mode in the cell that Started reads, so the panel opens in it next time.
void TFrame32::Remember(Mode mode)
{
    // The grid-line action opens the panel in its mode without making it
    // the one remembered.
    if (mode == GridSigns && fugo_iko_ == 1)
        return;
    (*Context().kioku)[kFittingModeCell] = static_cast<uint8_t>(mode);
}

// Runs on each mode press, by mouse, Space, wheel or code. The layout and the remembering also
// work without a canvas; the rest needs one. The running command is ended before the new placing
// type is set, so the type set here is the one that remains.
void TFrame32::ModeClick(Mode mode)
{
    TcadBox* box = Context().canvas;
    switch (mode) {
    case Plan: LayOutRow(Row::Plan); break;
    case Elevation: LayOutRow(Row::Elevation); break;
    case Sign: LayOutRow(Row::Sign); break;
    case GridSigns: LayOutRow(Row::Grid); break;
    case Section: LayOutRow(Row::Section); break;
    case Finish: LayOutRow(Row::Finish); break;
    default: LayOutRow(Row::Empty); break;
    }
    if (box) {
        box->All_Esc(false);
        box->FButonType = dtNo;
    }
    Remember(mode);
    if (!box)
        return;
    RkoteiSun& S = box->SunPo;
    switch (mode) {
    case Plan:
        if (S.Buzaityp < kFirstPlanKind || S.Buzaityp > kLastPlanKind)
            S.Buzaityp = kFirstPlanKind;
        box->FButonType = dtBuzaikotei;
        // "反転" shows for the kinds that can be mirrored.
        LayOutRow(Row::Plan);
        ComboCalc2->setFocus();
        break;
    case Elevation:
        if (S.Buzaityp < kFirstElevationKind || S.Buzaityp > kLastElevationKind)
            S.Buzaityp = kFirstElevationKind;
        // The elevation has a placing type of its own, dtBuzaikotei2, whereas plan and sign share
        // dtBuzaikotei and differ by their kind.
        box->FButonType = dtBuzaikotei2;
        ComboBCalc1->setFocus();
        break;
    case Sign:
        // The sign row has no base point list, so the middle point, 4 of 0 to 8, is set here.
        BuzaiSettei.BuzaiKiten = 4;
        box->SunPo.Buzaityp = kFittingSignKind;
        box->FButonType = dtBuzaikotei;
        ComboCalc1->setFocus();
        break;
    case GridSigns:
        // The canvas now collects the grid lines. "確定" is greyed until it reports an area, so
        // nothing from an earlier selection can be confirmed.
        box->FButonType = dtiikatufugo;
        SpeedButton22->setEnabled(false);
        break;
    default: break;
    }
}

// Ends the running command, sets the placing type and then starts the angle command. The angle
// itself arrives later with the ValueTaken notice, which Took101 shows in the box.
void TFrame32::PickAngle()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtBuzaikotei;
    box->dtcommand_Stock(dtkakudo);
}

// The box holds the step here, not the resulting angle, and keeps its text. With the canvas at 30
// and 15 in the box, a left press gives 45 and a right press 15. The sum is not brought back into
// one turn. A text that is no number is reported and leaves the angle as it was.
void TFrame32::StepAngle(Qt::MouseButton button)
{
    TcadBox* box = Context().canvas;
    if (!box || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    double step = 0;
    if (!TryStrToFloat(ComboCalc1->currentText(), step)) {
        platform::ShowMessage(NotARealNumberMessage(ComboCalc1->currentText()));
        return;
    }
    box->SunPo.H_kakudo += button == Qt::LeftButton ? step : -step;
}

namespace {

// Returns a reference into the global settings, so assigning to the result changes the stored
// text. 0 is the A text, 1 the B text, and every other number the C text.
QString& FittingSignText(int which)
{
    return which == 0 ? RFirstData5.Fugo_a_str : which == 1 ? RFirstData5.Fugo_b_str : RFirstData5.Fugo_c_str;
}

} // namespace

// Left counts up, right counts down, and other buttons are ignored. The new text is built in a
// string of its own and then stored, so SerialTextNext does not write into the text it reads.
void TFrame32::StepText(int which, Qt::MouseButton button)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    QString& text = FittingSignText(which);
    QString next;
    SerialTextNext(text, button == Qt::LeftButton, next);
    text = next;
    Captions();
}

// which names the text to set and box the list to read it from. They differ for list 3, which sets
// the A text (0).
void TFrame32::TextChosen(int which, int box)
{
    const std::array<QComboBox*, 4> lists{ComboBox1, ComboBox2, ComboBox3, ComboBox4};
    FittingSignText(which) = lists[static_cast<size_t>(box)]->currentText();
    Captions();
}

// Works on a copy, so a cancelled input leaves the stored text alone. An empty entry is dropped
// too, so a text cannot be cleared this way.
void TFrame32::DirectInputFor(int box)
{
    const int which = box == 3 ? 0 : box;
    QString text = FittingSignText(which);
    if (Popups().DirectInput(this, QCursor::pos(), text) && !text.isEmpty()) {
        FittingSignText(which) = text;
        Captions();
    }
}

// To be called after every change of the three texts. Longer captions make wider buttons, so the
// row is laid out again to move the controls behind them. The A text appears twice, in the sign
// row and in the grid row.
void TFrame32::Captions()
{
    SpeedButton18->setText(FittingCaption(RFirstData5.Fugo_a_str));
    SpeedButton19->setText(FittingCaption(RFirstData5.Fugo_b_str));
    SpeedButton20->setText(FittingCaption(RFirstData5.Fugo_c_str));
    SpeedButton25->setText(FittingCaption(RFirstData5.Fugo_a_str));
    for (QToolButton* b : {SpeedButton18, SpeedButton19, SpeedButton20, SpeedButton25})
        b->adjustSize();
    LayOutRow(row_);
}

// Ends the choosing of grid lines: the canvas goes from collecting to placing, with the grid sign
// kind 95. The button greys itself, so one selection is confirmed once.
void TFrame32::Confirm()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->SunPo.Buzaityp = kGridSignKind;
    box->FButonType = dtBuzaikotei;
    SpeedButton22->setEnabled(false);
}

// The finish schedule is a dialog and places nothing by itself here, so the canvas is left with no
// placing type and no parallel constraint before it opens.
void TFrame32::FinishClick()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtNo;
    box->SunPo.HeikoEncyoku = 0;
    const PanelHost& host = Context().host;
    Popups().FinishSchedule(this, *box, host.SettingsWritable(),
                            host.PanelAreaWidth());
}

// The arrow caption shows the direction in force. The new caption may have another width, hence
// the new layout.
void TFrame32::Reverse(bool down)
{
    RFirstData5.Fugo_muki = down ? 1 : 0;
    SpeedButton32->setText(down ? QStringLiteral("←↓") : QStringLiteral("→↑"));
    SpeedButton32->adjustSize();
    LayOutRow(row_);
}

// The dialog works on the global width and mirror setting, so both are read back after it closes.
void TFrame32::CreatePlan()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtNo;
    Popups().PlanFitting(this, *box, Context().host.PanelAreaWidth());
    CommitValue(ComboCalc2, RFirstData15.W);
    ComboCalc2->setFocus();
    SpeedButton17->setChecked(RFirstData15.H_Hanten != 0);
    // Raises the two frame buttons when the mirror is on, as the three act as one group.
    if (SpeedButton17->isChecked())
        FrameGroupDown(SpeedButton17);
    // The kind chosen in the dialog decides whether the mirror button belongs to the row. Going
    // from kind 61 to 63 makes it appear.
    LayOutRow(Row::Plan);
}

// Width and height are committed to the pair box from the global record after the dialog, so the
// box shows what will be placed.
void TFrame32::CreateElevation()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtNo;
    Popups().ElevationFitting(this, *box, Context().host.PanelAreaWidth());
    CommitPair(ComboBCalc1, RFirstData15.W, RFirstData15.H);
    ComboBCalc1->setFocus();
}

// The canvas has no placing type while the dialog is open and gets it back on OK alone. A change
// to the registered texts reloads the lists, whatever way the dialog was closed. The captions are
// refreshed in every case.
void TFrame32::CreateSign()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtNo;
    const PanelPopups::SignChoice c = Popups().SignHook(
        this, *box, PanelPopups::SignPage::Sign, Context().host.SettingsWritable(), Context().host.PanelAreaWidth());
    if (c.OK_Han)
        box->FButonType = dtBuzaikotei;
    if (c.Toroku_Han)
        FugoIni_Yomu();
    Captions();
}

// Unlike CreateSign, this does not end the running command or touch the placing type, so the
// settings can be opened in the middle of a selection. The kind is set to the grid sign after the
// dialog, whatever its answer.
void TFrame32::GridSettings()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    const PanelPopups::SignChoice c = Popups().SignHook(
        this, *box, PanelPopups::SignPage::GridSigns, Context().host.SettingsWritable(), Context().host.PanelAreaWidth());
    if (c.Toroku_Han)
        FugoIni_Yomu();
    box->SunPo.Buzaityp = kGridSignKind;
    Captions();
}

// The box that takes the size in the row shown: the pair for the elevation, the single width for
// every other row.
QComboBox* TFrame32::SizeBox() const
{
    if (row_ == Row::Elevation)
        return ComboBCalc1;
    return ComboCalc2;
}

// Keeps at most one of the three buttons down; a null pointer raises them all. setChecked emits no
// clicked signal, so their handlers do not run and the stored settings stay as they are.
void TFrame32::FrameGroupDown(QToolButton* down)
{
    for (QToolButton* b : {SpeedButton9, SpeedButton11, SpeedButton17})
        b->setChecked(b == down);
}

// The running placement is ended and begun again, so that it works from the new point.
void TFrame32::BasePointChanged()
{
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = dtBuzaikotei;
    }
    // The clamp turns the -1 of a list without a selection into 0; the cast alone would make it
    // 255.
    BuzaiSettei.BuzaiKiten = static_cast<uint8_t>(std::clamp(CombopiBox1->currentIndex(), 0, 8));
}

// Lets the user measure in the drawing: the canvas is switched to continuous drawing of the type
// for the row, 18 for a width, 16 for a width and height. When the step is done, Took100 fetches
// the result and returns to placing.
void TFrame32::Measure()
{
    TcadBox* box = Context().canvas;
    if (!box || (row_ != Row::Plan && row_ != Row::Elevation))
        return;
    box->All_Esc(false);
    box->FButonType = dtDrafRen;
    Context().set1->DrafRenTyp =
        row_ == Row::Plan ? kPlanMeasureDrawType : kElevationMeasureDrawType;
}

// A clipboard that cannot be written is reported in a message, so the exception does not leave the
// button's handler.
void TFrame32::ToStock()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    try {
        Clip_buzai_Copy(*box, platform::Clipboard::System());
    } catch (const platform::ClipboardError& e) {
        platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error, platform::MbOK);
    }
}

// The answer to Measure. In the plan row, the width is taken from RFirstData15.W as it stands; in
// the elevation row, it is worked out from the measured frame. Both then clear the continuous
// drawing type and set the row's own placing type again, after All_Esc.
void TFrame32::Took100()
{
    TcadBox* box = Context().canvas;
    if (!box || (row_ != Row::Plan && row_ != Row::Elevation))
        return;
    if (row_ == Row::Plan) {
        CommitValue(ComboCalc2, RFirstData15.W);
        SelectAndFocus(ComboCalc2);
    } else {
        // The frame's sides are multiplied by the scale of the group being written: a side of 9 at
        // a scale of 100 gives 900. The mask keeps the group index within 0 to 15.
        const double s = box->FGrupe_Scale[box->FWriteGrupe_No & 15];
        RFirstData15.W = RFirstData3.HWaku_B * s;
        RFirstData15.H = RFirstData3.HWaku_H * s;
        CommitPair(ComboBCalc1, RFirstData15.W, RFirstData15.H);
        ComboBCalc1->setFocus();
    }
    Context().set1->DrafRenTyp = 0;
    box->All_Esc(false);
    box->FButonType = row_ == Row::Plan ? dtBuzaikotei : dtBuzaikotei2;
}

// Reads the sign settings and the registered texts from the program's settings file. When the host
// says that settings are not writable, it returns at once and the lists keep what they have.
void TFrame32::FugoIni_Yomu()
{
    const PanelHost& host = Context().host;
    if (!host.SettingsWritable())
        return;
    const platform::IniFile ini(platform::ProgramSettingsFile());
    const QString section = QString::fromUtf16(kSignSettingsSection);
    ReadSignFields(ini);
    auto fill = [&](const char* key, std::initializer_list<QComboBox*> boxes) {
        const QStringList items = SignListLines(ini.readString(section, QString::fromLatin1(key)));
        for (QComboBox* b : boxes) {
            const QSignalBlocker quiet(b);
            b->clear();
            b->addItems(items);
        }
    };
    // The A texts go into two lists, that of the sign row and that of the grid row, as both choose
    // the same text.
    fill("A_mei", {ComboBox1, ComboBox4});
    fill("B_mei", {ComboBox2});
    fill("C_mei", {ComboBox3});
}

void TFrame32::AfterCanvasClick(int kind)
{
    if (kind == 1)
        kiten_r_hen();
}

// Lets the user pick a base point and, if wanted, an angle at the cursor. The point is clamped to
// 0 to 8 before the pop-up and again after it, since it serves as the list's index.
void TFrame32::kiten_r_hen()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    SizeBox()->setFocus();
    int kiten = std::clamp<int>(BuzaiSettei.BuzaiKiten, 0, 8);
    const double angle = Popups().BasePoint(this, QCursor::pos(), kiten, true);
    {
        // Signals are held back here because BasePointChanged is called once at the end, after the
        // angle is set too.
        const QSignalBlocker quiet(CombopiBox1);
        CombopiBox1->setCurrentIndex(std::clamp(kiten, 0, 8));
    }
    // Without a chosen angle, the canvas keeps its own, and the box is then set to that, dropping
    // any text typed but not committed.
    if (angle != NoAngleChosen)
        box->SunPo.H_kakudo = angle;
    CommitValue(ComboCalc1, box->SunPo.H_kakudo);
    // The base point box's change: the placement again, from the point
    // chosen.
    BasePointChanged();
}

// The angle command has already written H_kakudo; the box is just brought in line with it.
void TFrame32::Took101()
{
    if (TcadBox* box = Context().canvas)
        CommitValue(ComboCalc1, box->SunPo.H_kakudo);
}

// From here on "確定" can be pressed, until Confirm or a new press of the grid mode greys it.
void TFrame32::Took111() { SpeedButton22->setEnabled(true); }

// The notice acts like a press of "確定". The test matters because it may arrive before an area was
// confirmed.
void TFrame32::Took115()
{
    if (SpeedButton22->isEnabled())
        SpeedButton22->click();
}

// With "ｵｰﾄ" down, each such notice counts the A text up by one step, just as a left click on its
// button does, and shows it in both rows.
void TFrame32::Took119()
{
    if (!SpeedButton30->isChecked())
        return;
    QString next;
    SerialTextNext(RFirstData5.Fugo_a_str, true, next);
    RFirstData5.Fugo_a_str = next;
    Captions();
}

// A new notice needs a row here with its method; the array's size must then grow with it.
bool TFrame32::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame32>, 5> hooks{{
        {canvas_notice::StepDone, &TFrame32::Took100},
        {canvas_notice::ValueTaken, &TFrame32::Took101},
        {canvas_notice::AreaConfirmed, &TFrame32::Took111},
        {canvas_notice::DragMenuSwitch, &TFrame32::Took115},
        {canvas_notice::SwitchOrMemberOrPolygonStep, &TFrame32::Took119},
    }};
    return RunHookTable(*this, hooks, n);
}

// Watches the mode buttons, the two strips and the base point list. True is returned for the input
// handled here, so the widget does not also act on it.
bool TFrame32::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // A right press on a mode presses it and opens its row's dialog.
        for (int m : {Plan, Elevation, Sign, GridSigns, Finish}) {
            QToolButton* b = modes_.Button(m);
            // A greyed mode button is passed over, and its right press is handled as usual by the
            // widget.
            if (watched != b || !b->isEnabled())
                continue;
            modes_.Press(m);
            // The button that opens the mode's dialog. It is looked up after the press, when its
            // row is already laid out, and clicked only if enabled.
            QToolButton* create = m == GridSigns ? SpeedButton24
                                  : m == Sign      ? SpeedButton14
                                  : m == Plan      ? SpeedButton10
                                  : m == Elevation ? SpeedButton4
                                  : m == Finish    ? SpeedButton16
                                                   : nullptr;
            if (create && create->isEnabled())
                create->click();
            return true;
        }
    }
    // In the base point list, Space would open the list and the arrow keys would change its entry,
    // so these keys are taken away: Space steps the mode, and those that MovesToCanvas names hand
    // over the focus.
    if (e->type() == QEvent::KeyPress && watched == CombopiBox1) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Space) {
            modes_.SpaceStep();
            return true;
        }
        if (MovesToCanvas(key)) {
            FocusCanvas();
            return true;
        }
    }
    // When the mouse comes onto a strip, the angle box gets the focus, unless one of the three
    // value boxes has it, so typing in progress is not interrupted. The angle box must also be
    // part of the row; in the grid row it is not. The event itself is passed on.
    if (e->type() == QEvent::Enter && (watched == ScrollBox1 || watched == ScrollBox2)) {
        if (!AnyBoxHasFocus({ComboCalc1, ComboCalc2, ComboBCalc1}) && ComboCalc1->isEnabled()
            && InStrip(ComboCalc1))
            ComboCalc1->setFocus();
    }
    return false;
}

} // namespace ui
