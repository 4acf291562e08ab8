/*
 * Runs the erase, cut and join tools from a table whose rows hold each tool's caption, canvas mode
 * and option row. A press from a button, the wheel, the Space key or a command list reaches
 * ToolClick, which cancels the running command, sets FButonType and lays out the options. The
 * check boxes stand for one code on the canvas, FNakaZokuMusi: CheckClick writes it and Prepare
 * turns it back into ticks. Started presses the opening tool and leaves the focus in ComboCalc1,
 * where Space is heard.
 */
#include "ui/panels/erase_cut_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/panel_popups.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

namespace {

constexpr int kEraseToolSlot = 21; // the remembered tool

// A row's index is the tool's number, since ToolClick looks it up by number. A new row must go
// where the Tool enum puts it, not where its button should stand on the bar.
struct ToolRow {
    QStringView caption;
    QStringView hint;
    bool barHint;   // an empty short hint: the text shows only as the long hint
    Sbuttontype mode;
    int optionRow;  // Button_Ichi
    bool renSunpo8; // RenSunpoKinou := 8 after the mode
};

// By tool number.
constexpr std::array<ToolRow, 6> kEraseTools{{
    {u"線文字消",
     u"線(文字)消　（左クリック：線部分消し　右クリック：線、文字消し）線分が文字より優先される。shift+右で文字優先。",
     true, dtSenDel, 0, false},
    {u"文字消･切断", u"文字消　", true, dtMoziDel, 2, false},
    {u"文字連結", u"文字連結", false, dtRenKetuMozi, 2, true},
    {u"線分中抜", u"左クリック-線クリック部分*線残し　右クリック-線クリック部分*線中抜き", false,
     dtSennakanuki, 1, false},
    {u"交点切断", u"線同士の交差位置で全ての線を切断", true, dtSenkotensetu, 2, true},
    {u"増減",
     u"文字列の1文字をナンバリングする。[文字を左クリック-増 右クリック-減　shift+クリック=１文字削除]　",
     true, dtnanbering, 2, false},
}};

// The wheel's order; Space runs through it round.
constexpr std::array<int, 6> kEraseToolOrder{
    TFrame6::SenMoziKesi, TFrame6::Nakanuki, TFrame6::Kotensetu,
    TFrame6::MoziKesi,    TFrame6::MoziRenketu, TFrame6::Zogen};

// The option controls in the order Button_Ichi places them.
enum EraseOptionControl { FilterButton = 0, Check1 = 1, Check2 = 2, Check3 = 3 };
constexpr int kOptionTop = 4;

} // namespace

TFrame6::TFrame6(PanelContext context, int zogen_iko, QWidget* parent)
    : CommandPanel(std::move(context), parent), zogen_iko_(zogen_iko),
      tools_(Context().kioku, kEraseToolSlot)
{
    ScrollBox1 = new QWidget(this);
    ScrollBox2 = new QWidget(this);

    std::array<QToolButton*, 6> buttons{};
    int x = 0;
    for (size_t i = 0; i < kEraseTools.size(); ++i) {
        const ToolRow& row = kEraseTools[i];
        QToolButton* b = MakeToolButton(ScrollBox1, row.caption, row.hint);
        if (row.barHint)
            b->setToolTip(QString());
        b->adjustSize();
        buttons[i] = b;
    }
    SpeedButton1 = buttons[SenMoziKesi];
    SpeedButton2 = buttons[MoziKesi];
    SpeedButton3 = buttons[MoziRenketu];
    SpeedButton5 = buttons[Nakanuki];
    SpeedButton6 = buttons[Kotensetu];
    SpeedButton7 = buttons[Zogen];
    // The buttons stand in wheel order, not number order, so a wheel step lands on the neighbour:
    // Nakanuki, number 3, is second from the left.
    for (int number : kEraseToolOrder) {
        QToolButton* b = buttons[static_cast<size_t>(number)];
        b->move(x, 2);
        x += b->width() + 1;
    }
    ComboCalc1 = new TComboCalc(ScrollBox1);
    ComboCalc1->setEditText(QStringLiteral("ComboCalc1"));
    ComboCalc1->setFixedWidth(24);
    ComboCalc1->move(x, 2);
    x += 26;
    // The focus target of a Shift+wheel turn over the canvas: a button
    // that takes no wheel turn itself, so the panel receives them.
    Button1 = new QPushButton(ScrollBox1);
    Button1->setFocusPolicy(Qt::StrongFocus);
    Button1->setFlat(true);
    Button1->setGeometry(x, 2, 1, 1);
    ScrollBox1->setGeometry(0, 0, x + 2, StripHeight);

    SpeedButton4 = MakeToolButton(ScrollBox2, u"消去線指定", u"");
    SpeedButton4->setToolTip(QString());
    SpeedButton4->setStatusTip(QString());
    CheckBox1 = new QCheckBox(QStringLiteral("同一属性無視"), ScrollBox2);
    CheckBox2 = new QCheckBox(QStringLiteral("実線のみ対象"), ScrollBox2);
    CheckBox3 = new QCheckBox(QStringLiteral("同一属性のみ対象"), ScrollBox2);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) {
        c->adjustSize();
        c->setVisible(false);
        // clicked comes from the user's click and not from setChecked, so Prepare and FilterClick
        // can set the boxes without running CheckClick.
        QObject::connect(c, &QCheckBox::clicked, this, [this] { CheckClick(); });
    }
    ScrollBox2->setGeometry(x + 6, 0, 420, StripHeight);
    Button_Ichi(0);

    for (size_t i = 0; i < buttons.size(); ++i) {
        const int number = static_cast<int>(i);
        tools_.Add(number, buttons[i], [this, number] { ToolClick(number); });
    }
    tools_.SetWheelOrder(kEraseToolOrder);
    tools_.SetSpaceOrder(kEraseToolOrder);
    tools_.SetDown(SenMoziKesi);

    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [this] { FilterClick(); });
    QObject::connect(ComboCalc1, &TComboCalc::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space) {
            // One tool on, wrapping at the end: with Zogen down at position 5, (5 + 1) % 6 gives 0
            // and SenMoziKesi is pressed. A current tool outside the order also leads to position
            // 0.
            const auto at = std::find(kEraseToolOrder.begin(), kEraseToolOrder.end(),
                                      tools_.Current());
            const size_t next = at == kEraseToolOrder.end()
                                    ? 0
                                    : static_cast<size_t>(at - kEraseToolOrder.begin() + 1) %
                                          kEraseToolOrder.size();
            PressTool(kEraseToolOrder[next]);
        } else if (MovesToCanvas(key)) {
            FocusCanvas();
        }
    });
    ScrollBox1->installEventFilter(this);
    ScrollBox2->installEventFilter(this);
}

// Row 1 is packed from the left with gaps of 6. A filter button narrower than 100 counts as 100,
// so CheckBox1 starts at 106; the others follow by the widths adjustSize gave them in the
// constructor. Numbers other than 0 and 1 place nothing.
void TFrame6::Button_Ichi(int n)
{
    // The order must match EraseOptionControl, as the RowPlace entries name a control by its index
    // here.
    QWidget* const controls[] = {SpeedButton4, CheckBox1, CheckBox2, CheckBox3};
    const int filterWidth = std::max(SpeedButton4->sizeHint().width(), 100);
    const int c1 = filterWidth + 6;
    const int c2 = c1 + CheckBox1->width() + 6;
    const int c3 = c2 + CheckBox2->width() + 6;
    const RowPlace filterOnly[] = {{FilterButton, 0, 2}};
    const RowPlace withChecks[] = {{FilterButton, 0, 2},
                                   {Check1, c1, kOptionTop},
                                   {Check2, c2, kOptionTop},
                                   {Check3, c3, kOptionTop}};
    switch (n) {
    case 0: ShowRow(controls, filterOnly); break;
    case 1: ShowRow(controls, withChecks); break;
    default: ShowRow(controls, {}); break;
    }
}

void TFrame6::Prepare()
{
    InstallHook();
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    // Unlike the range erase panel, text styles 51-60 and the content
    // pattern stay out.
    SetLineToolFilter(box->SunPo.SyoukyoTyp);
    // The reverse of CheckClick: 3 ticks CheckBox1 and CheckBox2 together. 0 and unknown codes
    // leave the boxes as they are.
    switch (box->FNakaZokuMusi) {
    case 1: CheckBox1->setChecked(true); break;
    case 2: CheckBox2->setChecked(true); break;
    case 3:
        CheckBox1->setChecked(true);
        CheckBox2->setChecked(true);
        CheckBox3->setChecked(false);
        break;
    case 4: CheckBox3->setChecked(true); break;
    default: break;
    }
}

void TFrame6::Started()
{
    if (zogen_iko_ == 1) {
        PressTool(Zogen);
    } else {
        // A number outside 0 to 5 presses nothing, which keeps ToolClick from indexing past
        // kEraseTools; the tool set down in the constructor then stays.
        const int remembered = (*Context().kioku)[kEraseToolSlot];
        if (remembered >= SenMoziKesi && remembered <= Zogen)
            PressTool(remembered);
    }
    ComboCalc1->setFocus();
}

void TFrame6::PressTool(int number)
{
    if (tools_.Button(number))
        tools_.Press(number);
}

// All_Esc runs while FButonType still holds the old mode. The text and check box steps cover only
// SenMoziKesi and Nakanuki, because the other tools use option row 2, which shows no controls.
void TFrame6::ToolClick(int number)
{
    const ToolRow& row = kEraseTools[static_cast<size_t>(number)];
    if (TcadBox* box = Context().canvas) {
        box->All_Esc(false);
        box->FButonType = row.mode;
    }
    if (row.renSunpo8)
        Context().set1->RenSunpoKinou = 8;
    Button_Ichi(row.optionRow);
    if (number == SenMoziKesi) {
        SpeedButton4->setText(QStringLiteral("消去線指定"));
        for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
            c->setVisible(false);
    } else if (number == Nakanuki) {
        SpeedButton4->setText(QStringLiteral("切断対象線円指定"));
        CheckBox1->setVisible(true);
        CheckBox2->setVisible(true);
    }
    SpeedButton4->adjustSize();
}

// CheckBox1 gives 1, CheckBox2 gives 2, both together 3, CheckBox3 alone 4 and no tick 0.
// CheckBox3 cannot stand beside the other two: while either is ticked it is unticked again, even
// if it was the box just clicked.
void TFrame6::CheckClick()
{
    TcadBox* box = Context().canvas;
    const bool ignore = CheckBox1->isChecked(), solid = CheckBox2->isChecked();
    uint8_t v = 0;
    if (ignore || solid) {
        v = ignore && solid ? 3 : ignore ? 1 : 2;
        CheckBox3->setChecked(false);
    } else if (CheckBox3->isChecked()) {
        v = 4;
    }
    if (box)
        box->FNakaZokuMusi = v;
}

// After the pop-up call the solid-line part leaves the code and the CheckBox1 part stays: 3
// becomes 1, 2 becomes 0, and 0, 1 and 4 are kept. The tick goes too, or the next CheckClick would
// bring that part back.
void TFrame6::FilterClick()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    Popups().PenTypeFilter(this, *box, QCursor::pos());
    // Choosing pens and line types replaces "solid lines only".
    if (box->FNakaZokuMusi == 2 || box->FNakaZokuMusi == 3) {
        CheckBox2->setChecked(false);
        box->FNakaZokuMusi = box->FNakaZokuMusi == 3 ? 1 : 0;
    }
}

// List 4 can lead to Zogen or SenMoziKesi, list 5 to MoziKesi or MoziRenketu; other numbers are
// ignored. The choice comes back through PressTool and so acts like a button press.
void TFrame6::Button_Click(int c_no)
{
    if (c_no != 4 && c_no != 5)
        return;
    RunCommandList(Popups(), c_no, c_no == 4 ? Zogen : MoziKesi,
                   c_no == 4 ? SenMoziKesi : MoziRenketu, [this](int tool) { PressTool(tool); });
}

void TFrame6::AfterCanvasClick(int kind)
{
    // The erase command's code 3 (a right click that erased nothing) has no
    // reaction here.
    if (kind == 1)
        Button_Click(4);
    else if (kind == 2)
        Button_Click(5);
}

bool TFrame6::onNotify(int n)
{
    if (n != canvas_notice::ShiftWheel)
        return false;
    Button1->setFocus();
    return true;
}

// Unlike Space, the wheel stops at both ends. A positive delta goes back: from Nakanuki at
// position 1 to SenMoziKesi at 0, where a further turn presses nothing but still returns true as
// used. False means that no tool of the order is down.
bool TFrame6::StepTools(int delta)
{
    const auto at = std::find(kEraseToolOrder.begin(), kEraseToolOrder.end(), tools_.Current());
    if (at == kEraseToolOrder.end())
        return false;
    const auto i = at - kEraseToolOrder.begin();
    const bool back = delta > 0;
    if (back && i > 0)
        PressTool(kEraseToolOrder[static_cast<size_t>(i - 1)]);
    else if (!back && i + 1 < static_cast<long>(kEraseToolOrder.size()))
        PressTool(kEraseToolOrder[static_cast<size_t>(i + 1)]);
    return true;
}

bool TFrame6::WheelOverBar(int delta) { return StepTools(delta); }

// Shift together with another modifier fails the exact comparison and goes to the base class, as
// does a plain turn.
void TFrame6::wheelEvent(QWheelEvent* e)
{
    // With Shift alone the turn steps the tools wherever the cursor is (a
    // turn over the canvas reaches here once the focus is in the panel).
    if (e->modifiers() == Qt::ShiftModifier) {
        const QPoint d = e->angleDelta();
        // Some systems turn a Shift+wheel step into a sideways one.
        const int delta = d.y() != 0 ? d.y() : d.x();
        if (delta != 0 && StepTools(delta)) {
            e->accept();
            return;
        }
        e->ignore();
        return;
    }
    CommandPanel::wheelEvent(e);
}

// The base class sees the event first, but its answer is dropped and false returned, so the strips
// still get their own events. Entering a strip focuses ComboCalc1, which makes Space work once the
// cursor is over the bar.
bool TFrame6::eventFilter(QObject* watched, QEvent* e)
{
    CommandPanel::eventFilter(watched, e);
    if ((watched == ScrollBox1 || watched == ScrollBox2) && e->type() == QEvent::Enter) {
        if (ComboCalc1->isEnabled())
            ComboCalc1->setFocus();
    }
    return false;
}

} // namespace ui
