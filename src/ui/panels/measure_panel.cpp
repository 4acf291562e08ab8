/*
 * Turns the chosen kind of measurement into a canvas tool (FButonType) and, for the kinds sharing
 * dtSokuteiMen, a SokuteiType in the canvas's SunPo record. The canvas answers with notices, which
 * onNotify routes to the methods that show a value, put it out or start the kind again. The result
 * travels as text in SunPo.MoziRetu_a and is shown in Edit1. Two fields carry state between calls:
 * maedata_, the last total, from which the next increment is counted, and lastKind_, which tells
 * KindClick what it is leaving.
 */
#include "ui/panels/measure_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/area/measurement_command.h"
#include "commands/area/measurement_outputs.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/value_box_reactions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace ui {

namespace {

// The place in the remembered settings that holds the last kind; the tool group is given it and
// Started reads it back.
constexpr int kMeasureKindSlot = 17;
// The kinds the wheel and Space step through; the origin pick is not one.
constexpr std::array<int, 5> kMeasureKindOrder{TFrame13::Kyori, TFrame13::Menseki, TFrame13::Zusin,
                                               TFrame13::Kakudo, TFrame13::Zahyo};
// Small turns of a fine wheel do not step the kind.
constexpr int kMeasureWheelThreshold = 3;
// An increment smaller than this shows as 0; a total smaller than
// kTotalZero counts the next increment from 0.
constexpr double kIncrementZero = 0.0001;
constexpr double kTotalZero = 0.001;
constexpr int kMeasureStyleListWidth = 240;

// The button is sized here because LayOut reads its width, which must be final by then.
QToolButton* MakeMeasureButton(QWidget* parent, QStringView caption, QStringView hint)
{
    QToolButton* b = MakeToolButton(parent, caption, hint);
    if (!hint.isEmpty())
        BarHint(b, hint);
    b->adjustSize();
    return b;
}

QString OriginText(Tpointdbl p) { return Format(QStringLiteral("%.4f ,%.4f"), p.x, p.y); }

// Style 0 is m, 1 is cm and 2 is mm. A larger number gives no unit instead of reading past the
// table.
QString LengthUnitText(uint8_t style)
{
    static constexpr const char16_t* kUnits[] = {u"m", u"cm", u"mm"};
    return style <= 2 ? QString::fromUtf16(kUnits[style]) : QString();
}

QString AreaUnitText(uint8_t style)
{
    static constexpr const char16_t* kUnits[] = {u"m2", u"cm2", u"mm2"};
    return style <= 2 ? QString::fromUtf16(kUnits[style]) : QString();
}

// The length and the area together: the combined text ends with the
// area's number, its unit follows.
QString TogetherText(const RkoteiSun& sp)
{
    return sp.MoziRetu_a + AreaUnitText(sp.TaniStyle[1]);
}

// Left to right in the strip, each control at its row's top.
int LayOut(std::initializer_list<QWidget*> controls)
{
    // The returned width includes the gap of 2 after the last control: widths 40 and 60 are placed
    // at 0 and 42, and the result is 104.
    int x = 0;
    for (QWidget* w : controls) {
        w->move(x, RowTopOf(w));
        x += w->width() + 2;
    }
    return x;
}

} // namespace

TFrame13::TFrame13(PanelContext context, MeasurePanelLinks links, QWidget* parent)
    : CommandPanel(std::move(context), parent), links_(links),
      kinds_(Context().kioku, kMeasureKindSlot)
{
    // From here on Myzahyostr is never null, so the copy methods use it unchecked. The clipboard
    // and sokutei_all links may stay null and are tested where they are used.
    if (!links_.Myzahyostr)
        links_.Myzahyostr = &ownLines_;
    ScrollBox2 = new QWidget(this);
    ScrollBox1 = new QWidget(this);

    QWidget* k = ScrollBox2;
    SpeedButton5 = MakeToolButton(k, u"C", u"クリア");
    SpeedButton5->adjustSize();
    SpeedButton7 = MakeMeasureButton(k, u"同", u"距離と面積同時出力");
    SpeedButton7->setCheckable(true);
    SpeedButton1 = MakeMeasureButton(k, u"距離", u"距離測定");
    SpeedButton3 = MakeMeasureButton(k, u"面積", u"面積測定");
    SpeedButton2 = MakeMeasureButton(k, u"図芯", u"図芯測定　（１点目からの距離出力）");
    SpeedButton9 = MakeMeasureButton(k, u"角度", u"角度測定 　（度）");
    SpeedButton10 = MakeMeasureButton(k, u"座標", u"座標測定");
    SpeedButton12 = MakeMeasureButton(k, u"原点取得", u"");
    const int kindsWidth = LayOut({SpeedButton5, SpeedButton7, SpeedButton1, SpeedButton3,
                                   SpeedButton2, SpeedButton9, SpeedButton10, SpeedButton12});
    ScrollBox2->setGeometry(0, 0, kindsWidth + 2, StripHeight);

    QWidget* o = ScrollBox1;
    ComboBCalc1 = new TComboBCalc(o);
    // The list's single entry is a placeholder; Started replaces its text with the canvas's
    // origin.
    ComboBCalc1->addItem(QStringLiteral("0,0"));
    ComboBCalc1->setEditText(QStringLiteral("0,0"));
    ComboBCalc1->FWenter = false;
    ComboBCalc1->Fzerokyohi = false;
    ComboBCalc1->setFixedWidth(130);
    BarHint(ComboBCalc1, u"原点座標X,Y 単位(mm)");
    SpeedButton6 = MakeMeasureButton(o, u"結果出力", u"結果出力");
    SpeedButton8 = MakeMeasureButton(o, u"BK", u"一つ前に戻る");
    SpeedButton11 = MakeMeasureButton(o, u"設定", u"設定");
    Label1 = new QLabel(QStringLiteral("字NO"), o);
    Label1->adjustSize();
    ComboBox1 = new QComboBox(o);
    ComboBox1->setFixedWidth(96);
    ComboBox1->view()->setMinimumWidth(kMeasureStyleListWidth);
    ComboBox1->setFocusPolicy(Qt::StrongFocus);
    BarHint(ComboBox1, u"出力文字ＮＯ");
    SpeedButton4 = MakeAnyMouseButton(o, u"座標ｺﾋﾟ-");
    BarHint(SpeedButton4, u"座標値を保持　多角形ｺﾏﾝﾄﾞ->座標->入力で座標を読込める　(ｸﾘｯﾌﾟﾎﾞｰﾄﾞにも座標値をｺﾋﾟｰする)");
    SpeedButton4->adjustSize();
    SpeedButton13 = MakeMeasureButton(o, u"距離ｺﾋﾟｰ", u"");
    Edit1 = new QLineEdit(o);
    Edit1->setFixedWidth(200);
    // The result first, beside the kinds, and the buttons that act on it:
    // on a narrow window the strip scrolls, and what was measured stays in
    // view.
    const int outputsWidth = LayOut({Edit1, SpeedButton6, SpeedButton8, ComboBCalc1,
                                     SpeedButton11, Label1, ComboBox1, SpeedButton4,
                                     SpeedButton13});
    // Placed from the width of ScrollBox2, so that box must have its geometry first.
    ScrollBox1->setGeometry(ScrollBox2->width() + 6, 0, outputsWidth + 2, StripHeight);
    resize(ScrollBox1->x() + ScrollBox1->width(), StripHeight);

    // Nothing has been measured yet; ShowResult enables both buttons with the first value.
    SpeedButton6->setEnabled(false);
    SpeedButton8->setEnabled(false);

    kinds_.Add(Kyori, SpeedButton1, [this] { KindClick(Kyori); });
    kinds_.Add(Menseki, SpeedButton3, [this] { KindClick(Menseki); });
    kinds_.Add(Zusin, SpeedButton2, [this] { KindClick(Zusin); });
    kinds_.Add(Kakudo, SpeedButton9, [this] { KindClick(Kakudo); });
    kinds_.Add(Zahyo, SpeedButton10, [this] { KindClick(Zahyo); });
    kinds_.Add(Genten, SpeedButton12, [this] { KindClick(Genten); });
    kinds_.SetWheelOrder(kMeasureKindOrder, kMeasureWheelThreshold);
    kinds_.SetSpaceOrder(kMeasureKindOrder);
    kinds_.SetDown(Kyori);

    QObject::connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    QObject::connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    QObject::connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    QObject::connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    QObject::connect(SpeedButton11, &QToolButton::clicked, this, [this] {
        if (TcadBox* box = canvas())
            Popups().MeasureSettings(this, *box);
    });
    QObject::connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    // The left button goes through clicked, while the right one is caught on release and asks for
    // a depth and a first number before copying.
    SpeedButton4->onRelease = [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::RightButton)
            SpeedButton4RightUp();
    };
    QObject::connect(SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });
    // The list starts with style 1, so row 0 stores number 1. activated comes only from a choice
    // by the user, so FillStyleList can set the row without writing to the canvas.
    QObject::connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        if (TcadBox* box = canvas(); box && index >= 0)
            box->FMozi_No = static_cast<uint8_t>(index + 1);
    });

    // A pair entered in the box becomes the origin in Skiten_za at once; ShowOrigin goes the other
    // way, from Skiten_za to the box.
    PairBoxReactions origin;
    origin.store = [this](double x, double y) {
        if (TcadBox* box = canvas())
            box->SunPo.Skiten_za = {x, y};
    };
    // Space steps the kind, but not away from the origin pick.
    origin.space = [this] {
        if (kinds_.Current() != Genten)
            kinds_.SpaceStep();
    };
    origin.keypadSendsEnter = false;
    BindPairBox(*this, *ComboBCalc1, std::move(origin), nullptr);

    // eventFilter needs these four: the two strips and Edit1 for the pointer entering them,
    // ComboBox1 for its keys.
    for (QWidget* w : {ScrollBox1, ScrollBox2, static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(ComboBox1)})
        w->installEventFilter(this);
}

TFrame13::~TFrame13()
{
    // A box that closes its list while the panel goes would call back into
    // a panel that is no longer one.
    for (QWidget* w : findChildren<QWidget*>())
        w->blockSignals(true);
}

// Cancels whatever command was running and leaves the canvas without a tool; the kind pressed in
// Started then sets the measuring tool.
void TFrame13::Prepare()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtNo;
    box->SunPo.H_kakudo = 0;
    box->SunPo.HeikoEncyoku = 0;
}

// The lists and boxes are filled before a kind is pressed, because the press runs KindClick, which
// works on the canvas and on the result box.
void TFrame13::Started()
{
    FillStyleList();
    SpeedButton7->setChecked(links_.sokutei_all && *links_.sokutei_all);
    if (const TcadBox* box = canvas()) {
        ComboBCalc1->setItemText(0, OriginText(box->SunPo.Skiten_za));
        ComboBCalc1->setCurrentIndex(0);
    }
    ShowOrigin();
    InstallHook();
    const uint8_t remembered = Context().kioku ? (*Context().kioku)[kMeasureKindSlot] : 0;
    // Set before the press so that KindClick sees the remembered kind as the one it leaves. A
    // remembered number that Press does not accept falls back to distance.
    lastKind_ = remembered;
    if (!kinds_.Press(remembered))
        kinds_.Press(Kyori);
    ComboBCalc1->setFocus();
}

// Row i stands for style i + 1: entry 0 of the canvas's array is skipped, and at most 60 styles
// are listed, fewer if the array is shorter. Sizes are held in tenths of a millimetre, so a Haba
// of 25 shows as W=2.5.
void TFrame13::FillStyleList()
{
    ComboBox1->clear();
    const TcadBox* box = canvas();
    if (!box)
        return;
    for (int no = 1; no <= 60 && no < static_cast<int>(box->FMyMoziRetu.size()); ++no) {
        const Rmoziretu2& st = box->FMyMoziRetu[static_cast<size_t>(no)];
        ComboBox1->addItem(Format(QStringLiteral("%-2d   W=%1.1f  H=%1.1f  間隔=%1.1f mm"), no,
                                  st.Haba / 10.0, st.takasa / 10.0, st.Pitch / 10.0));
    }
    // With FMozi_No at 0 the first row is shown, but the canvas's number stays 0 until the user
    // picks a row.
    ComboBox1->setCurrentIndex(box->FMozi_No >= 1 ? box->FMozi_No - 1 : 0);
}

// Writes the text and the two Anser values together, so the box's own numbers agree with what it
// shows. It runs at the start and again for each PointPlaced notice.
void TFrame13::ShowOrigin()
{
    const TcadBox* box = canvas();
    if (!box)
        return;
    const Tpointdbl p = box->SunPo.Skiten_za;
    ComboBCalc1->setEditText(OriginText(p));
    ComboBCalc1->Anser_B = p.x;
    ComboBCalc1->Anser_H = p.y;
}

// TaniStyle holds a separate unit for distance, area and centroid, in that order; the centroid's
// is a length. The result is empty while 同 is down, since the text then holds two values with
// different units.
QString TFrame13::UnitText() const
{
    const TcadBox* box = canvas();
    if (!box || Together())
        return {};
    const auto& style = box->SunPo.TaniStyle;
    switch (kinds_.Current()) {
    case Kyori: return LengthUnitText(style[0]);
    case Menseki: return AreaUnitText(style[1]);
    case Zusin: return LengthUnitText(style[2]);
    default: return {};
    }
}

void TFrame13::SetOutputs(bool on)
{
    SpeedButton6->setEnabled(on);
    SpeedButton8->setEnabled(on);
}

// The copy buttons go off for the angle and the origin pick and on for the other kinds.
void TFrame13::SetCopies(bool on)
{
    SpeedButton4->setEnabled(on);
    SpeedButton13->setEnabled(on);
}

// Switches the canvas to the tool of the kind. lastKind_ and maedata_ are updated even without a
// canvas, so the next press still knows which kind it leaves.
void TFrame13::KindClick(int kind)
{
    const int p = lastKind_;
    lastKind_ = kind;
    maedata_ = 0;
    TcadBox* box = canvas();
    if (!box)
        return;
    RkoteiSun& sp = box->SunPo;
    switch (kind) {
    case Kyori:
    case Menseki:
    case Zusin: {
        // One set of points reads as a distance, an area and a centroid in
        // turn: the measurement in progress stays.
        if (p == Kakudo || p == Zahyo) {
            // Picks made for an angle or for coordinates are not carried over into a distance,
            // area or centroid, so they are cancelled and their result can no longer be put out.
            box->All_Esc(false);
            SetOutputs(false);
        }
        // Emptied before SokuteiTaniHenkan so that any text found afterwards comes from that call
        // and not from the previous kind.
        sp.MoziRetu_a.clear();
        box->FButonType = dtSokuteiMen;
        // The type tells the shared canvas tool what to work out: 0 distance, 1 area, 2 centroid,
        // and 4 or 5 for distance or area with 同 down. Coordinates use 3.
        sp.SokuteiType = kind == Kyori   ? (Together() ? 4 : 0)
                         : kind == Menseki ? (Together() ? 5 : 1)
                                           : 2;
        SokuteiTaniHenkan(*box);
        if (!sp.MoziRetu_a.isEmpty()) {
            // With 同 down the text holds both values, which no single
            // label describes.
            if (kind != Zusin && Together())
                Edit1->setText(TogetherText(sp));
            else if (kind == Kyori)
                Edit1->setText(Format(QStringLiteral("L=%g ΣL=%s %s"), 0, sp.MoziRetu_a, UnitText()));
            else if (kind == Menseki)
                Edit1->setText(Format(QStringLiteral("A=%g ΣA=%s"), 0, sp.MoziRetu_a));
            else
                Edit1->setText(sp.MoziRetu_a);
        }
        SetCopies(true);
        return;
    }
    // The angle has a canvas tool of its own, so it starts from nothing: no picks, no text and no
    // result to put out.
    case Kakudo:
        box->All_Esc(false);
        sp.MoziRetu_a.clear();
        box->FButonType = dtKakudoSokutei;
        Edit1->clear();
        SetOutputs(false);
        SetCopies(false);
        return;
    case Zahyo:
        box->All_Esc(false);
        sp.MoziRetu_a.clear();
        box->FButonType = dtSokuteiMen;
        sp.SokuteiType = 3;
        Edit1->clear();
        SetOutputs(false);
        SetCopies(true);
        return;
    // Only the tool and the copy buttons change; the result box keeps its text. When the point has
    // been placed, the PointPlaced notice makes ShowOrigin show the origin.
    case Genten:
        box->All_Esc(false);
        box->FButonType = dtTenza;
        SetCopies(false);
        return;
    default:
        return;
    }
}

// Changes the type without All_Esc, so the points already picked stay. Edit1 is not rewritten
// here, and kinds other than distance and area only have the state of 同 stored.
void TFrame13::SpeedButton7Click()
{
    if (links_.sokutei_all)
        *links_.sokutei_all = Together();
    maedata_ = 0;
    TcadBox* box = canvas();
    if (!box)
        return;
    const int kind = kinds_.Current();
    if (kind == Kyori)
        box->SunPo.SokuteiType = Together() ? 4 : 0;
    else if (kind == Menseki)
        box->SunPo.SokuteiType = Together() ? 5 : 1;
}

// Shows the canvas's new total together with what was added since the last one. With maedata_ at
// 12.5, a total of 20 and metres as the unit, a distance reads L=7.5m ΣL=20m. With 同 down the
// combined text is shown without an increment.
void TFrame13::ShowResult()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    const QString& text = box->SunPo.MoziRetu_a;
    // Text that is not a plain number counts as 0 here; the text itself is still shown unchanged.
    const double v = StrToFloatDef(text, 0);
    double d = v - maedata_;
    if (std::fabs(d) < kIncrementZero)
        d = 0;
    const int kind = kinds_.Current();
    const bool lengthOrArea = kind == Kyori || kind == Menseki;
    if (lengthOrArea && !Together()) {
        const QString unit = UnitText();
        const QString fmt = kind == Kyori ? QStringLiteral(" L=%g%s ΣL=%s%s")
                                          : QStringLiteral(" A=%g%s ΣA=%s%s");
        Edit1->setText(Format(fmt, d, unit, text, unit));
    } else if (lengthOrArea) {
        Edit1->setText(TogetherText(box->SunPo));
    } else {
        Edit1->setText(text);
    }
    // Done after the increment has been worked out, as the subtraction needs the previous total.
    // Centroid, angle and coordinates show no increment and leave maedata_ alone.
    if (lengthOrArea)
        maedata_ = std::fabs(v) < kTotalZero ? 0 : v;
    // While a result is waiting, the window's own back action is off and BK of this panel is on;
    // SpeedButton6Click turns both round again.
    if (QAction* back = Context().host.back)
        back->setEnabled(false);
    SetOutputs(true);
}

// Puts the result out in one of two ways. Centroid and coordinates are written at once and
// measuring starts anew; for the other kinds the canvas changes to the tool that places the text,
// and ResultPlaced finishes the job.
void TFrame13::SpeedButton6Click()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    const int kind = kinds_.Current();
    if (kind == Zusin || kind == Zahyo) {
        // Written before All_Esc and the clearing below, which drop the measurement being put out.
        if (kind == Zusin)
            SokuteizusinKakutei(*box);
        else
            Sokuteiza_hozon(*box);
        box->All_Esc(false);
        box->SunPo.MoziRetu_a.clear();
        box->FButonType = dtSokuteiMen;
        Edit1->clear();
        RecountWriteLayer();
    } else {
        // Neither MoziRetu_a nor Edit1 is cleared in this branch, because the text still has to be
        // placed on the canvas.
        box->All_Esc(false);
        box->FButonType = dtSokuteiKeka;
    }
    SpeedButton8->setEnabled(false);
    if (QAction* back = Context().host.back)
        back->setEnabled(true);
    maedata_ = 0;
}

void TFrame13::Confirmed()
{
    // As the button: only while there is a result to put out.
    if (SpeedButton6->isEnabled())
        SpeedButton6Click();
}

// Presses the current kind again, which brings the measuring tool back after the placing tool. The
// origin pick is not in the list, so nothing is pressed while it is current.
void TFrame13::ResultPlaced()
{
    // The canvas wrote the result text: the layer bar counts it.
    RecountWriteLayer();
    for (int kind : {Kyori, Zusin, Menseki, Kakudo, Zahyo}) {
        if (kinds_.Current() == kind) {
            kinds_.Press(kind);
            break;
        }
    }
    // Needed after the press: KindClick, re-entered with the same distance, area or centroid kind,
    // does not turn the output buttons off itself.
    SetOutputs(false);
}

// Drops the measurement but keeps the kind, both for the C button and for the canvas's
// DragMenuReselect notice. During the origin pick only maedata_ is reset and the pick goes on.
void TFrame13::SpeedButton5Click()
{
    maedata_ = 0;
    TcadBox* box = canvas();
    if (!box)
        return;
    const int kind = kinds_.Current();
    if (kind == Genten)
        return;
    box->All_Esc(false);
    box->SunPo.MoziRetu_a.clear();
    // All_Esc has ended the tool, so the one belonging to the kind is set again; the angle is the
    // only kind here with a different tool.
    box->FButonType = kind == Kakudo ? dtKakudoSokutei : dtSokuteiMen;
    if (kind == Zahyo)
        box->SunPo.SokuteiType = 3;
    Edit1->clear();
    // The measurement these were for is gone.
    SetOutputs(false);
}

// The total held in maedata_ no longer matches the points once one step is taken back, so it is
// reset.
void TFrame13::SpeedButton8Click()
{
    if (TcadBox* box = canvas())
        SokuteiMenBack(*box);
    maedata_ = 0;
}

void TFrame13::CopyLines(bool commasToTabs)
{
    QStringList lines = *links_.Myzahyostr;
    if (commasToTabs)
        for (QString& line : lines)
            line.replace(QLatin1Char(','), QLatin1Char('\t'));
    const QString text = lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    platform::Clipboard& clip = links_.clipboard ? *links_.clipboard : platform::Clipboard::System();
    // A clipboard failure is reported in a message and goes no further; the lines remain in the
    // shared list.
    try {
        clip.SetText(text);
    } catch (const platform::ClipboardError& e) {
        platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error, platform::MbOK);
    }
}

void TFrame13::SpeedButton4Click()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    // The list outlives the click, so it is emptied first and holds the lines of this copy alone.
    links_.Myzahyostr->clear();
    SokuteiMenzatoru(*box, *links_.Myzahyostr, false);
    CopyLines(true);
}

// Both questions come before the list is cleared, so cancelling either one leaves the lines of the
// last copy in place. An answer that is not a number falls back to 999 for the depth, meaning 2D
// output, or to 1 for the first number.
void TFrame13::SpeedButton4RightUp()
{
    TcadBox* box = canvas();
    if (!box || !SpeedButton4->isEnabled())
        return;
    QString z = QStringLiteral("999");
    if (!Popups().InputQuery(this, QStringLiteral(u"Z座標(奥行入力)"),
                             QStringLiteral(u"Z座標(m)999は2D座標出力"), z))
        return;
    QString first = QStringLiteral("1");
    if (!Popups().InputQuery(this, QStringLiteral(u"座標番号"), QStringLiteral(u"座標番号"), first))
        return;
    links_.Myzahyostr->clear();
    SokuteiMenzatoru2(*box, *links_.Myzahyostr, 0, StrToFloatDef(z, 999), StrToIntDef(first, 1));
    CopyLines(true);
}

void TFrame13::SpeedButton13Click()
{
    TcadBox* box = canvas();
    if (!box)
        return;
    links_.Myzahyostr->clear();
    // The flag true selects the distance lines, and CopyLines(false) passes them on with their
    // commas unchanged.
    SokuteiMenzatoru(*box, *links_.Myzahyostr, true);
    CopyLines(false);
}

// Looks the notice up in a table of handlers. A new notice needs its own row and a larger array
// size.
bool TFrame13::onNotify(int n)
{
    static constexpr std::array<HookRow<TFrame13>, 5> hooks{{
        {canvas_notice::ValueTaken, &TFrame13::ShowResult},
        {canvas_notice::AreaConfirmed, &TFrame13::Confirmed},
        {canvas_notice::BoundaryCompleted, &TFrame13::ResultPlaced},
        {canvas_notice::DragMenuReselect, &TFrame13::SpeedButton5Click},
        {canvas_notice::PointPlaced, &TFrame13::ShowOrigin},
    }};
    return RunHookTable(*this, hooks, n);
}

bool TFrame13::eventFilter(QObject* watched, QEvent* e)
{
    // The base hands over the notices posted before this input.
    CommandPanel::eventFilter(watched, e);
    // Moving the pointer over the strip gives the origin box the focus, unless that box or the
    // result box already has it, so typing in either is not interrupted. Returning false lets the
    // widget handle the event as usual.
    if (e->type() == QEvent::Enter) {
        if (watched == Edit1 && Edit1->isEnabled())
            Edit1->setFocus();
        else if ((watched == ScrollBox1 || watched == ScrollBox2) && !ComboBCalc1->hasFocus() &&
                 !Edit1->hasFocus())
            ComboBCalc1->setFocus();
        return false;
    }
    if (watched == ComboBox1 && e->type() == QEvent::KeyPress &&
        MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
        // Returning true keeps the key from the style list, which could otherwise act on it and
        // change the row.
        FocusCanvas();
        return true;
    }
    return false;
}

} // namespace ui
