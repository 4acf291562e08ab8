/*
 * Builds the chamfer command's bar and carries what the user picks or types to the canvas's SunPo
 * record, or to the shared set2 for the two legs of the L. Choosing a kind leads to KindClick,
 * which swaps the row of controls, cancels the running canvas command and sets its mode and kind.
 * The size has a single box, and it reaches MentoriSunpo from typing, from the fraction buttons or
 * when the canvas sends its notice. The canvas may be null, so it is tested before use, while
 * kioku and set2 must be present.
 */
#include "ui/panels/chamfer_panel.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/value_box_reactions.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// The tool group and Started() both use this index into kioku, so they must agree on it for the
// last kind to be found again.
constexpr int kChamferSlot = 7; // the remembered kind
// The kinds in the panel's order, which the wheel and Space step through.
constexpr std::array<int, 6> kChamferKindOrder{TFrame21::Hen,      TFrame21::Men,
                                               TFrame21::EnTotu,   TFrame21::EnHankei,
                                               TFrame21::EnOu,     TFrame21::LGata};
// The controls of the two rows, by their index in rowControls_.
enum ChamferRowControl {
    // The order must match the list given to rowControls_ in the constructor, and the array's
    // length of 8 is fixed in the header.
    ChamferRowSizeLabel, ChamferRowSize, ChamferRowClear, ChamferRowHalf, ChamferRowThird,
    ChamferRowQuarter, ChamferRowLLabel, ChamferRowL
};

// The kinds the canvas runs in its first chamfer mode; the others in the
// second (the two modes act alike, the panel keeps them apart).
Sbuttontype ChamferModeOf(int kind)
{
    return kind == TFrame21::Hen || kind == TFrame21::EnOu ? dtMentori : dtMentori2;
}

QLabel* MakeChamferLabel(QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("寸法"), parent);
    // No layout measures these controls: ShowRowOf places them by width(), so the label needs its
    // real width from the start.
    l->adjustSize();
    return l;
}

QToolButton* MakeKindButton(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    b->adjustSize();
    return b;
}

} // namespace

TFrame21::TFrame21(PanelContext context, QWidget* parent)
    : CommandPanel(std::move(context), parent), kinds_(Context().kioku, kChamferSlot)
{
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);
    QWidget* k = ScrollBox2;
    SpeedButton1 = MakeKindButton(k, u"辺", u"辺寸法指定面取り  （SHIFT+左クリックで交点切断）");
    SpeedButton2 = MakeKindButton(k, u"面", u"面寸法指定面取り  （SHIFT+左クリックで交点切断）");
    SpeedButton3 = MakeKindButton(k, u"円", u"辺寸法指定円面取り凸 （SHIFT+左クリックで交点切断）");
    SpeedButton10 = MakeKindButton(k, u"円", u"半径指定円面取り凸  （SHIFT+左クリックで交点切断）");
    SpeedButton4 = MakeKindButton(k, u"円", u"辺寸法指定円面取り凹  （SHIFT+左クリックで交点切断）");
    SpeedButton5 = MakeKindButton(k, u"Ｌ", u"Ｌ寸法面取り  （SHIFT+左クリックで交点切断）");
    // The buttons go left to right with one pixel between them: if the first is 20 wide, the
    // second starts at 21. The final x also sets the width of the strip, from which ScrollBox1
    // takes its own position, so this strip is sized first.
    int x = 0;
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton10, SpeedButton4,
                           SpeedButton5}) {
        b->move(x, 2);
        x += b->width() + 1;
    }
    ScrollBox2->setGeometry(0, 0, x + 2, StripHeight);

    QWidget* p = ScrollBox1;
    Label1 = MakeChamferLabel(p);
    ComboCalc1 = new TComboCalc(p);
    SetItems(ComboCalc1, {u"100", u"500", u"1000"});
    ComboCalc1->setFixedWidth(80);
    Hint(ComboCalc1, u"面取り寸法 (mm)");
    ComboCalc1->FWenter = true;
    auto fraction = [p](QStringView caption, QStringView hint) {
        return MakeFractionButton(p, caption, hint);
    };
    SpeedButton9 = fraction(u"ｸﾘｱ", u"寸法クリア");
    SpeedButton6 = fraction(u"1/2", u"左クリック　間隔数値*1/2　　右クリック　間隔数値*2");
    SpeedButton7 = fraction(u"1/3", u"左クリック　間隔数値*1/3　　右クリック　間隔数値*3");
    SpeedButton8 = fraction(u"1/4", u"左クリック　間隔数値*1/4　　右クリック　間隔数値*4");
    Label2 = MakeChamferLabel(p);
    ComboBCalc2 = new TComboBCalc(p);
    ComboBCalc2->addItem(QStringLiteral("0,0"));
    ComboBCalc2->setEditText(QStringLiteral("0,0"));
    ComboBCalc2->setFixedWidth(100);
    Hint(ComboBCalc2, u"ＢＸＤ (mm)");
    ComboBCalc2->FWenter = true;
    ScrollBox1->setGeometry(ScrollBox2->width() + 6, 0, 400, StripHeight);
    // Must be filled before ShowRowOf() is called further down, since that looks the controls up
    // here.
    rowControls_ = {Label1, ComboCalc1, SpeedButton9, SpeedButton6, SpeedButton7, SpeedButton8,
                    Label2, ComboBCalc2};

    const std::pair<int, QToolButton*> kinds[] = {{Hen, SpeedButton1},      {Men, SpeedButton2},
                                                  {EnTotu, SpeedButton3},   {EnHankei, SpeedButton10},
                                                  {EnOu, SpeedButton4},     {LGata, SpeedButton5}};
    for (const auto& [k, button] : kinds) {
        const int kind = k; // clang before 16 cannot capture a structured binding
        kinds_.Add(kind, button, [this, kind] { KindClick(kind); });
    }
    kinds_.SetSpaceOrder(kChamferKindOrder);
    kinds_.SetDown(Hen);
    // Called directly rather than through KindClick, so building the panel shows the first row
    // without cancelling anything on the canvas.
    ShowRowOf(Hen);

    // The tag picks the factor in FractionRelease; the clear button's 4 has the factor 0 for
    // either mouse button.
    SpeedButton6->onRelease = [this](Qt::MouseButton b, QPoint) { FractionRelease(1, b); };
    SpeedButton7->onRelease = [this](Qt::MouseButton b, QPoint) { FractionRelease(2, b); };
    SpeedButton8->onRelease = [this](Qt::MouseButton b, QPoint) { FractionRelease(3, b); };
    SpeedButton9->onRelease = [this](Qt::MouseButton b, QPoint) { FractionRelease(4, b); };

    SingleBoxReactions size;
    size.store = [this](double v) {
        if (TcadBox* box = Context().canvas)
            box->SunPo.MentoriSunpo = v;
    };
    size.space = [this] { kinds_.SpaceStep(); };
    BindSingleBox(*this, *ComboCalc1, std::move(size), nullptr);
    // Typing a size starts the chamfer again: a first line already picked
    // is let go.
    QObject::connect(ComboCalc1, &TComboCalc::keyUp, this, [this](int&, Qt::KeyboardModifiers) {
        if (TcadBox* box = Context().canvas) {
            // MentoriType is left alone, so the chosen kind survives the restart.
            box->All_Esc(false);
            box->FButonType = dtMentori2;
            box->SunPo.MentoriSunpo = ComboCalc1->Anser;
        }
    });
    PairBoxReactions legs;
    // The legs are kept in the shared settings and not on the canvas; KindClick reads them back
    // from there when the L is chosen.
    legs.store = [this](double b, double d) {
        Context().set2->Mentori_L_B = b;
        Context().set2->Mentori_L_D = d;
    };
    legs.space = [this] { kinds_.SpaceStep(); };
    BindPairBox(*this, *ComboBCalc2, std::move(legs), nullptr);

    for (QWidget* w : {ScrollBox1, ScrollBox2})
        w->installEventFilter(this);
}

QString TFrame21::HistoryKey() const { return QStringLiteral("mentori_com"); }

QList<QComboBox*> TFrame21::HistoryBoxes() const { return {ComboCalc1, ComboBCalc2}; }

void TFrame21::Started()
{
    InstallHook();
    const int remembered = (*Context().kioku)[kChamferSlot];
    // The bounds are the lowest and highest kind numbers, not the first and last on the bar.
    // Anything else, such as -1 or 6, presses nothing.
    if (remembered >= Hen && remembered <= EnHankei)
        PressKind(remembered);
    ComboCalc1->setFocus();
}

void TFrame21::PressKind(int kind) { kinds_.Press(kind); }

void TFrame21::ShowRowOf(int kind)
{
    std::vector<RowPlace> row;
    int x = 0;
    auto put = [&](int control) {
        QWidget* w = rowControls_[static_cast<size_t>(control)];
        // Each control starts two pixels after the one before: with a label 30 wide and the size
        // box at 80, the box sits at 32 and the clear button at 114.
        row.push_back({control, x, RowTopOf(w)});
        x += w->width() + 2;
    };
    if (kind == LGata) {
        put(ChamferRowLLabel);
        put(ChamferRowL);
    } else {
        for (int c : {ChamferRowSizeLabel, ChamferRowSize, ChamferRowClear, ChamferRowHalf,
                      ChamferRowThird, ChamferRowQuarter})
            put(c);
    }
    ShowRow(rowControls_, row);
}

void TFrame21::KindClick(int kind)
{
    ShowRowOf(kind);
    TcadBox* box = Context().canvas;
    if (box) {
        box->All_Esc(false);
        box->FButonType = ChamferModeOf(kind);
        box->SunPo.MentoriType = static_cast<uint8_t>(kind);
    }
    if (kind == LGata) {
        const RKomandSet2& set2 = *Context().set2;
        ComboBCalc2->setEditText(Format("%g,%g", set2.Mentori_L_B, set2.Mentori_L_D));
        // The numbers are set beside the text, so the box holds the stored legs without its text
        // being read back.
        ComboBCalc2->Anser_B = set2.Mentori_L_B;
        ComboBCalc2->Anser_H = set2.Mentori_L_D;
        if (ComboCalc1->lineEdit())
            ComboCalc1->lineEdit()->selectAll();
        ComboBCalc2->setFocus();
        return;
    }
    // Typing or a fraction may have changed the size since, so the box is refreshed from the
    // canvas before its text is selected.
    if (box)
        ShowValue(ComboCalc1, box->SunPo.MentoriSunpo);
    SelectAndFocus(ComboCalc1);
}

void TFrame21::SizeFromBox()
{
    // Takes the box's committed value, not its text, so code that changes the text must commit it
    // first, as FractionRelease does with Atai_Set.
    if (TcadBox* box = Context().canvas)
        box->SunPo.MentoriSunpo = ComboCalc1->Anser;
}

void TFrame21::FractionRelease(int tag, Qt::MouseButton button)
{
    // Entry 0 is filler because tags start at 1. With 600 in the box, tag 2 gives 200 on a left
    // click and 1800 on a right click.
    static constexpr double kLeft[] = {0, 1.0 / 2, 1.0 / 3, 1.0 / 4, 0};
    static constexpr double kRight[] = {0, 2, 3, 4, 0};
    double factor = 0;
    if (button == Qt::LeftButton)
        factor = kLeft[tag];
    else if (button == Qt::RightButton)
        factor = kRight[tag];
    const QString text = ComboCalc1->currentText();
    double v = 0;
    // A text that is no number is reported as it was typed, and both the box and the canvas keep
    // what they had.
    if (!TryStrToFloat(text.trimmed(), v)) {
        platform::MessageDlg(QStringLiteral("'%1' は有効な浮動小数点値ではありません").arg(text),
                             platform::MsgKind::Error, platform::MbOK);
        return;
    }
    ComboCalc1->setEditText(FloatToStr(v * factor));
    ComboCalc1->Atai_Set();
    SelectAndFocus(ComboCalc1);
    SizeFromBox();
}

bool TFrame21::WheelOverBar(int delta)
{
    // Steps by place on the bar, not by number: from EnTotu (2) the next kind is EnHankei (5), not
    // EnOu (3). When no kind of the order is down, the turn is not taken.
    const auto at = std::find(kChamferKindOrder.begin(), kChamferKindOrder.end(), kinds_.Current());
    if (at == kChamferKindOrder.end())
        return false;
    auto i = at - kChamferKindOrder.begin();
    if (delta > 0 && i > 0)
        --i;
    else if (delta <= 0 && i + 1 < static_cast<long>(kChamferKindOrder.size()))
        ++i;
    kinds_.Press(kChamferKindOrder[static_cast<size_t>(i)]);
    return true;
}

bool TFrame21::onNotify(int n)
{
    if (n != 100)
        return false;
    SizeFromBox();
    SelectAndFocus(ComboCalc1);
    return true;
}

bool TFrame21::eventFilter(QObject* watched, QEvent* e)
{
    CommandPanel::eventFilter(watched, e);
    // Moving the mouse onto the bar makes the size ready to type, but not while either value box
    // has the focus, so typing in the L's box is not interrupted.
    if ((watched == ScrollBox1 || watched == ScrollBox2) && e->type() == QEvent::Enter &&
        !AnyBoxHasFocus(HistoryBoxes()) && ComboCalc1->isEnabled())
        ComboCalc1->setFocus();
    return false;
}

} // namespace ui
