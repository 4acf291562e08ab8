/*
 * Builds the row that sets how a placed figure is turned, scaled and layered, and ties it to a
 * CommandPanel and its canvas. The values live in the canvas's SunPo: the boxes write there
 * through the reactions set in BindBoxes and the buttons through Connect, while ShowAngle and
 * ShowFactors copy them back into the boxes. FirstLayout puts the angle, offsets and layer at
 * their starting values. The canvas is asked for anew at each use and may be null; the steps that
 * need it are then skipped.
 */
#include "ui/panels/figure_placement_row.h"

#include "canvas/tcadbox.h"
#include "commands/copy/clip_stock.h"
#include "commands/text/text_tidy_commands.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/command_settings.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/calc_combo_base.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/placement_parameters.h"
#include "ui/panels/value_box_reactions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace ui {

namespace {

// A list box that tells when its list closes and when it is right-clicked.
class BackEraseList : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onCloseUp;
    std::function<void()> onRightClick;

    // The list is already closed when onCloseUp runs, which lets the callback move the focus.
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (onCloseUp)
            onCloseUp();
    }

protected:
    // Accepting the event keeps the right click from going on to the parent widgets.
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        e->accept();
        if (onRightClick)
            onRightClick();
    }
};

void RowFocus(QWidget* w)
{
    if (w && !w->hasFocus())
        w->setFocus();
}

} // namespace

// options has been moved from by the time the body runs, so everything here reads options_.
FigurePlacementRow::FigurePlacementRow(CommandPanel& panel, FigurePlacementRowOptions options,
                                       QWidget* parent)
    : QWidget(parent), panel_(panel), options_(std::move(options))
{
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);
    QWidget* p = this;

    AngleTake = MakeFormButton(p, u"角度取得", u"|線から角度取得");
    AngleStep = MakeAnyMouseButton(p, u"角度毎");
    PanelHint(AngleStep, u"|図形角度毎　「左ｸﾘｯｸ：反時計回り回転　/　右ｸﾘｯｸ：時計回りに回転」");
    Angle = new TComboCalc(p);
    Angle->FMainasu = options_.angleKeepsNegative;
    Angle->addItems(options_.angleItems);
    Angle->setEditText(QStringLiteral("0"));
    Angle->setMinimumWidth(70);
    Angle->setMaxVisibleItems(16);
    Angle->setFocusPolicy(Qt::ClickFocus);
    PanelHint(Angle, u"|図形角度（度）  //0.3(三寸勾配)  30度20分10秒は、30@@20@10と入力");
    Plus90 = MakeFormButton(p, u"度", u"");
    Divide = MakeAnyMouseButton(p, u"割");
    Hint(Divide, u"分割設定");
    ScaleMenu = MakeFormButton(p, u"倍率", u"");
    Scale = new TComboBCalc(p);
    Scale->Fzerokyohi = true;
    SetItems(Scale, {u"1,1", u"1.5,1.5", u"2,2", u"0.5,0.5", u"-1,1", u"1,-1", u"-1,-1"});
    Scale->setEditText(QStringLiteral("1,1"));
    Scale->setMinimumWidth(80);
    Scale->setMaxVisibleItems(16);
    Scale->setFocusPolicy(Qt::ClickFocus);
    PanelHint(Scale, u"|図形倍率変更");
    // A button with a picture only: the upright turn of mirrored texts.
    TextTurn = MakeFormButton(p, u"↺", u"");
    WriteLayer = MakeFormButton(p, u"書込ﾚｲﾔ", options_.writeLayerHint);
    SourceLayer = MakeFormButton(p, u"元ﾚｲﾔ", options_.sourceLayerHint);
    // The exclusive group unchecks the other button by itself; ChooseLayer relies on this when it
    // checks just one.
    auto* layers = new QButtonGroup(this);
    layers->setExclusive(true);
    for (QToolButton* b : {WriteLayer, SourceLayer}) {
        b->setCheckable(true);
        layers->addButton(b);
    }
    WriteLayer->setChecked(true);
    auto* list = new BackEraseList(p);
    SetItems(list, {u"----", u"裏消", u"ﾊｯﾁ"});
    list->setFocusPolicy(Qt::ClickFocus);
    list->onCloseUp = [this] { RowFocus(Scale); };
    list->onRightClick = [this] {
        if (TcadBox* box = panel_.Context().canvas)
            panel_.Popups().EditOptions(&panel_, *box, QCursor::pos());
    };
    BackErase = list;
    Stock = MakeFormButton(p, u"ｽﾄｯｸ", options_.stockHint);
    for (QWidget* w : std::initializer_list<QWidget*>{AngleTake, AngleStep, Angle, Plus90, Divide,
                                                      ScaleMenu, Scale, TextTurn, WriteLayer,
                                                      SourceLayer, BackErase, Stock})
        strip->addWidget(w);
    // Connecting comes after the lists are filled, so an index change from filling BackErase is
    // not written to FSenUrakesi.
    Connect();
    BindBoxes();
}

void FigurePlacementRow::Connect()
{
    auto on = [this](QToolButton* b, auto f) { QObject::connect(b, &QToolButton::clicked, this, f); };
    auto box = [this] { return panel_.Context().canvas; };

    // With ownFigures the angle pick starts only in the mode dtCopyZukei; without it, in any mode.
    on(AngleTake, [this, box] {
        TcadBox* b = box();
        if (!b || (options_.ownFigures && b->FButonType != dtCopyZukei))
            return;
        b->dtcommand_Stock(dtkakudo);
    });
    AngleStep->onPress = [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::LeftButton || b == Qt::RightButton)
            AngleByNumber(b == Qt::LeftButton);
    };
    on(Plus90, [this, box] {
        if (TcadBox* b = box())
            AnglePlus90(*b, *Angle);
    });
    on(Divide, [this, box] {
        if (TcadBox* b = box())
            panel_.Popups().ContinuousCopy(&panel_, *b, QCursor::pos(), &panel_);
    });
    // A left click opens ContinuousCopy through clicked; the right button leads to a different
    // pop-up, at the point handed over on release.
    Divide->onRelease = [this, box](Qt::MouseButton button, QPoint at) {
        if (TcadBox* b = box(); b && button == Qt::RightButton)
            panel_.Popups().OffsetValue(&panel_, *b, at, &panel_);
    };
    on(ScaleMenu, [this, box] {
        if (TcadBox* b = box())
            ScalePresets(panel_, panel_.Popups(), *b, *Scale, count_);
    });
    // Each press turns the upright correction of mirrored texts over and
    // turns the copy data's texts again by it.
    on(TextTurn, [this, box] {
        bool& upright = panel_.Context().set2->MoziKaitenSeiri;
        upright = !upright;
        if (TcadBox* b = box())
            copydata_mozikaiten(*b);
    });
    on(WriteLayer, [this] { ChooseLayer(1); });
    on(SourceLayer, [this] { ChooseLayer(2); });
    // A list with nothing selected reports -1, which the cast would turn into 255.
    QObject::connect(BackErase, &QComboBox::currentIndexChanged, this, [box](int i) {
        if (TcadBox* b = box(); b && i >= 0)
            b->FSenUrakesi = static_cast<uint8_t>(i);
    });
    on(Stock, [this, box] {
        TcadBox* b = box();
        if (!b)
            return;
        // StockClipboard, when set, takes the place of the system clipboard. Only a ClipboardError
        // ends in the message box; other exceptions pass on.
        try {
            Clip_Copy(*b, StockClipboard ? *StockClipboard : platform::Clipboard::System());
        } catch (const platform::ClipboardError& e) {
            platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error,
                                 platform::MbOK);
        }
    });
}

void FigurePlacementRow::BindBoxes()
{
    auto box = [this] { return panel_.Context().canvas; };
    SingleBoxReactions angle;
    angle.store = [box](double v) {
        if (TcadBox* b = box())
            b->SunPo.H_kakudo = v;
    };
    // space is tested when the key comes, so the owner may set it after the row has been built.
    angle.space = [this] {
        if (space)
            space();
    };
    angle.keypadKeepsWenter = true;
    angle.rightClick = [this, box] {
        TcadBox* b = box();
        if (!b)
            return;
        // The canvas value is negated, not the text in the box: 30 becomes -30, and a second right
        // click brings 30 back.
        b->SunPo.H_kakudo = -b->SunPo.H_kakudo;
        CommitValue(Angle, b->SunPo.H_kakudo);
        SelectAndFocus(Angle);
    };
    // With ownFigures the handler below takes over the focus on entry: it skips a disabled box and
    // selects the text first.
    angle.focusOnEnter = !options_.ownFigures;
    BindSingleBox(panel_, *Angle, angle, Scale);
    if (options_.ownFigures)
        QObject::connect(Angle, &TComboCalc::mouseEntered, this, [this] {
            if (!Angle->isEnabled())
                return;
            if (QLineEdit* edit = Angle->lineEdit())
                edit->selectAll();
            RowFocus(Angle);
        });

    PairBoxReactions scale;
    scale.store = [box](double x, double y) {
        if (TcadBox* b = box()) {
            b->SunPo.b_x = x;
            b->SunPo.b_y = y;
        }
    };
    scale.space = angle.space;
    scale.keypadKeepsWenter = true;
    scale.arrowsToCanvas = true;
    scale.rightClick = [this, box] {
        if (TcadBox* b = box())
            MirrorCycleStep(*b, *Scale, count_);
    };
    BindPairBox(panel_, *Scale, scale, Scale);
    // Choosing a factor pair ends the upright turn of mirrored texts.
    QObject::connect(Scale, &TComboBCalc::clicked, this,
                     [this] { panel_.Context().set2->MoziKaitenSeiri = false; });
    BackErase->installEventFilter(this);
}

// Only key presses in BackErase are handled here. Enter takes the factors over from Scale and
// returns false, so the list still gets the key. Other keys go to ListKeyPress with two actions:
// the owner's space callback and moving the focus to the canvas.
bool FigurePlacementRow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != BackErase || e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    if (IsEnterKey(static_cast<QKeyEvent*>(e)->key())) {
        FactorsFromBox();
        return false;
    }
    return ListKeyPress(
        e,
        [this] {
            if (space)
                space();
        },
        [this] {
            if (QWidget* c = panel_.Context().host.canvasWidget)
                RowFocus(c);
        });
}

// The box holds the step and H_kakudo the running total: with 30 on the canvas and 15 in the box,
// the left button gives 45 and the right 15. The total is not brought into a range, so 350 plus 15
// is 365, and the box goes on showing the step.
void FigurePlacementRow::AngleByNumber(bool add)
{
    TcadBox* b = panel_.Context().canvas;
    if (!b)
        return;
    // A plain decimal number: an expression or degrees and minutes turn
    // nothing and are said so.
    const QString text = Angle->currentText();
    double v = 0;
    if (!TryStrToFloat(text.trimmed(), v)) {
        platform::MessageDlg(QStringLiteral("'%1' は有効な浮動小数点値ではありません").arg(text),
                             platform::MsgKind::Error, platform::MbOK);
        return;
    }
    b->SunPo.H_kakudo += add ? v : -v;
}

// The upright turn of texts is ended even without a canvas. The factors b_x and b_y are not reset
// here, and any layerSetting but 2 counts as 1.
void FigurePlacementRow::FirstLayout(uint8_t layerSetting)
{
    panel_.Context().set2->MoziKaitenSeiri = false;
    TcadBox* b = panel_.Context().canvas;
    if (!b)
        return;
    RkoteiSun& sp = b->SunPo;
    sp.zuzure_x = 0;
    sp.zuzure_y = 0;
    sp.HeikoEncyoku = 0;
    sp.H_kakudo = 0;
    {
        // Without the blocker the shown index would be stored: an FSenUrakesi of 5 shows as entry
        // 2, and the canvas would lose its 5.
        const QSignalBlocker quiet(BackErase);
        BackErase->setCurrentIndex(std::min<int>(b->FSenUrakesi, 2));
    }
    sp.Bunkatu = panel_.Context().set2->Bunkatu;
    sp.BunPitch = panel_.Context().set2->BunPitch;
    ChooseLayer(layerSetting == 2 ? 2 : 1);
}

// setChecked does not emit clicked, so checking a button here does not call this method again.
void FigurePlacementRow::ChooseLayer(uint8_t kakikomiLay)
{
    (kakikomiLay == 2 ? SourceLayer : WriteLayer)->setChecked(true);
    if (TcadBox* b = panel_.Context().canvas)
        b->SunPo.KakikomiLay = kakikomiLay;
}

// The result is never null. Callers without a folder share one static string, so one of them can
// read what another wrote.
QString* FolderOrScratch(QString* folder)
{
    static QString scratch;
    return folder ? folder : &scratch;
}

// Starts from Anser, not from the text on show. Text, Anser and H_kakudo are written together so
// that the three agree.
void QuarterTurnBox(TcadBox& box, TComboCalc& angle)
{
    const double a = NextQuarterAngle(angle.Anser);
    angle.setEditText(FloatToStr(a));
    angle.Anser = a;
    box.SunPo.H_kakudo = a;
}

void FigurePlacementRow::QuarterTurn()
{
    if (TcadBox* b = panel_.Context().canvas)
        QuarterTurnBox(*b, *Angle);
}

// Does nothing until the panel is laid out, so the box's starting values cannot replace the
// factors on the canvas.
void FigurePlacementRow::FactorsFromBox()
{
    if (TcadBox* b = panel_.Context().canvas; b && panel_.LaidOut()) {
        b->SunPo.b_x = Scale->Anser_B;
        b->SunPo.b_y = Scale->Anser_H;
    }
}

// Copies from canvas to box, the opposite way to angle.store. Atai_Set comes last, when text and
// Anser already agree.
void FigurePlacementRow::ShowAngle()
{
    if (TcadBox* b = panel_.Context().canvas) {
        Angle->setEditText(FloatToStr(b->SunPo.H_kakudo));
        Angle->Anser = b->SunPo.H_kakudo;
        Angle->Atai_Set();
    }
}

void FigurePlacementRow::ShowFactors()
{
    if (TcadBox* b = panel_.Context().canvas)
        CommitPair(Scale, b->SunPo.b_x, b->SunPo.b_y);
}

void FigurePlacementRow::MirrorPick()
{
    TcadBox* b = panel_.Context().canvas;
    if (!b)
        return;
    // The pop-up wrote what was chosen into the canvas; the boxes show
    // what the canvas holds either way.
    panel_.Popups().MirrorRotation(&panel_, *b, QCursor::pos());
    CommitPair(Scale, b->SunPo.b_x, b->SunPo.b_y);
    CommitValue(Angle, b->SunPo.H_kakudo);
    // Comes after both commits, so the selected text is the new factor pair.
    SelectAndFocus(Scale);
}

} // namespace ui
