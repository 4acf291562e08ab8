/*
 * Runs the panel that reads the stock and clipboard data and sets how the held copy is placed. The
 * constructor builds one strip of buttons and boxes, then Connect and BindBoxes tie them to the
 * canvas's SunPo fields, which are the shared state: a control writes them at once, and
 * ShowFactors and onNotify carry them back into the boxes. Prepare resets those fields, while
 * Started shows them, disables buttons whose hooks are not set and reads the stock if that was
 * asked for beforehand. Work that belongs to the window goes through hooks_, whose members may be
 * empty.
 */
#include "ui/panels/file_panel.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/copy/clip_stock.h"
#include "commands/text/text_tidy_commands.h"
#include "kernel/format.h"
#include "platform/clipboard.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/stock_reading_dialog.h"
#include "ui/mainwindow/main_window_fields.h"
#include "ui/panels/panel_box_helpers.h"
#include "ui/panels/panel_popups.h"
#include "ui/panels/placement_parameters.h"
#include "ui/panels/value_box_reactions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

namespace {

// Set by the stock command before the panel is made: read the stock at the
// first layout.
constexpr int kReadStockSlot = 23;

// A list box that tells when its list closes.
class CloseUpListBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    // May stay empty; hidePopup tests it before the call.
    std::function<void()> onCloseUp;

    // The base class closes the list first, so the callback runs with the list already gone and
    // can move the focus elsewhere.
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (onCloseUp)
            onCloseUp();
    }
};

} // namespace

// The buttons and boxes must all exist before Connect and BindBoxes run at the end, as both use
// the member pointers without a test. The widgets are children of the panel, which deletes them.
TFrame16::TFrame16(PanelContext context, FilePanelHooks hooks, QWidget* parent)
    : CommandPanel(std::move(context), parent), hooks_(std::move(hooks))
{
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(1);
    QWidget* p = this;

    // File functions.
    SpeedButton1 = MakeBarToolButton(p, u"開く", u"ﾌｧｲﾙを開く");
    SpeedButton2 = MakeToolButton(p, u"保存", u"ﾌｧｲﾙ保存");
    SpeedButton16 = MakeBarToolButton(p, u"ﾌｧｲﾙ変換", u"ﾌｧｲﾙを一括変換する");
    SpeedButton3 = MakeToolButton(
        p, u"ｽﾄｯｸﾃﾞ-ﾀ読込",
        u"ｽﾄｯｸﾃﾞ-ﾀ-読込  (複写・移動ｺﾏﾝﾄﾞのｽﾄｯｸﾃﾞ-ﾀ-で確保したﾃﾞ-ﾀ-を読込む）");
    SpeedButton12 = MakeToolButton(p, u"▼", u"読み込み設定");
    SpeedButton10 = MakeToolButton(
        p, u"ｸﾘｯﾌﾟ読込",
        u"ｸﾘｯﾌﾟﾎﾞｰﾄﾞのﾃｷｽﾄﾃﾞｰﾀｰを読み込む。（ｴｸｾﾙで範囲選択してｺﾋﾟｰしたﾃﾞｰﾀｰを読み込む）");
    SpeedButton11 = MakeToolButton(p, u"▼", u"罫線・文字ｻｲｽﾞ設定");
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton2, SpeedButton16,
                                                      SpeedButton3, SpeedButton12, SpeedButton10,
                                                      SpeedButton11})
        strip->addWidget(w);
    strip->addSpacing(8);

    // Placement parameters.
    SpeedButton4 = MakeToolButton(p, u"角度取得", u"図面上の線から角度取得");
    SpeedButton8 = MakeAnyMouseButton(p, u"角度毎");
    BarHint(SpeedButton8,
            u"図形角度毎回転　「左ｸﾘｯｸ：反時計回り回転　/　右ｸﾘｯｸ：時計回りに回転」");
    ComboCalc1 = new TComboCalc(p);
    ComboCalc1->FMainasu = true;
    SetItems(ComboCalc1, {u"0", u"10", u"15", u"30", u"45", u"60", u"90", u"180", u"-90"});
    ComboCalc1->setEditText(QStringLiteral("0"));
    ComboCalc1->setMinimumWidth(70);
    BarHint(ComboCalc1, u"図形角度");
    SpeedButton9 = MakeToolButton(p, u"度", u"");
    SpeedButton13 = MakeAnyMouseButton(p, u"割");
    Hint(SpeedButton13, u"分割設定");
    SpeedButton14 = MakeToolButton(p, u"倍率", u"");
    ComboBCalc1 = new TComboBCalc(p);
    ComboBCalc1->Fzerokyohi = true;
    SetItems(ComboBCalc1, {u"1,1", u"1.5,1.5", u"2,2", u"0.5,0.5", u"-1,1", u"1,-1", u"-1,-1"});
    ComboBCalc1->setEditText(QStringLiteral("1,1"));
    ComboBCalc1->setMinimumWidth(80);
    BarHint(ComboBCalc1, u"倍率");
    // A button with a picture only: the turn of the copy data's texts.
    SpeedButton15 = MakeToolButton(p, u"↺", u"");
    SpeedButton5 = MakeBarToolButton(p, u"書込ﾚｲﾔ", u"表示ﾚｲﾔ書込");
    SpeedButton6 = MakeBarToolButton(p, u"元ﾚｲﾔ", u"元ﾚｲﾔに書込");
    SpeedButton7 = MakeBarToolButton(p, u"元ｸﾞﾙ-ﾌﾟ", u"元ｸﾞﾙ-ﾌﾟ書込");
    // The hidden button stays in the strip and in the group, so code that walks over the three
    // layer buttons needs no special case.
    SpeedButton7->setVisible(false);
    layerGroup_ = new QButtonGroup(this);
    // With an exclusive group, checking one button raises the others. Code that shows a layer
    // therefore checks a single button and leaves the rest to the group.
    layerGroup_->setExclusive(true);
    for (QToolButton* b : {SpeedButton5, SpeedButton6, SpeedButton7}) {
        b->setCheckable(true);
        layerGroup_->addButton(b);
    }
    SpeedButton5->setChecked(true);
    auto* list = new CloseUpListBox(p);
    SetItems(list, {u"----", u"裏消", u"ﾊｯﾁ"});
    // Once the list closes, the focus goes to the scale box, so that the next typed key reaches
    // the factors rather than changing the list's entry.
    list->onCloseUp = [this] {
        if (!ComboBCalc1->hasFocus())
            ComboBCalc1->setFocus();
    };
    ComboBox1 = list;
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton4, SpeedButton8, ComboCalc1, SpeedButton9, SpeedButton13, SpeedButton14,
             ComboBCalc1, SpeedButton15, SpeedButton5, SpeedButton6, SpeedButton7, ComboBox1})
        strip->addWidget(w);
    strip->addStretch();

    Connect();
    BindBoxes();
}

// The handlers keep the canvas pointer taken here and test it on each use, so without a canvas the
// placement buttons do nothing. The panel is the context object of each connection, which ends the
// connection together with the panel.
void TFrame16::Connect()
{
    TcadBox* box = Context().canvas;
    auto on = [this](QToolButton* b, auto f) { QObject::connect(b, &QToolButton::clicked, this, f); };

    on(SpeedButton1, [this] {
        if (hooks_.open)
            hooks_.open();
    });
    on(SpeedButton2, [this] {
        if (hooks_.saveAs)
            hooks_.saveAs();
    });
    on(SpeedButton3, [this] { SpeedButton3Click(); });
    on(SpeedButton12, [this] { SpeedButton12Click(); });
    on(SpeedButton16, [this] { SpeedButton16Click(); });
    // The reading changes the canvas's factors and layer behind the boxes, so both are shown again
    // afterwards. Checking the button does not emit clicked, so the layer handler does not run and
    // KakikomiLay is not written a second time.
    on(SpeedButton10, [this, box] {
        if (!hooks_.readClipboardTable)
            return;
        hooks_.readClipboardTable();
        // The reading places at the factors 1, each figure on its own layer.
        ShowFactors();
        if (box && box->SunPo.KakikomiLay == 2)
            SpeedButton6->setChecked(true);
    });
    on(SpeedButton11, [this] {
        if (hooks_.clipboardTableSettings)
            hooks_.clipboardTableSettings();
        ShowFactors();
    });
    on(SpeedButton4, [box] {
        if (box)
            box->dtcommand_Stock(dtkakudo);
    });
    // The last argument gives the direction: true for the left button, false for the right one.
    // Other mouse buttons are ignored. A right click turns the figure on the press and opens the
    // pop-up on the release, so both happen in one click.
    SpeedButton8->onPress = [this, box](Qt::MouseButton b, QPoint) {
        if (box && (b == Qt::LeftButton || b == Qt::RightButton))
            AngleByStep(*box, *ComboCalc1, b == Qt::LeftButton);
    };
    // The right button's release also offers the continuous copies, as 割.
    SpeedButton8->onRelease = [this, box](Qt::MouseButton b, QPoint) {
        if (box && b == Qt::RightButton)
            Popups().ContinuousCopy(this, *box, QCursor::pos(), this);
    };
    on(SpeedButton9, [this, box] {
        if (box)
            AnglePlus90(*box, *ComboCalc1);
    });
    on(SpeedButton13, [this, box] {
        if (box)
            Popups().ContinuousCopy(this, *box, QCursor::pos(), this);
    });
    SpeedButton13->onRelease = [this, box](Qt::MouseButton b, QPoint at) {
        if (box && b == Qt::RightButton)
            Popups().OffsetValue(this, *box, at, this);
    };
    // Each press turns the upright correction of mirrored texts over and
    // turns the copy data's texts again by it.
    on(SpeedButton15, [this, box] {
        // A reference, so that turning it over changes the shared setting itself. The flag must
        // change before copydata_mozikaiten runs, since the texts are turned by its new value.
        bool& upright = Context().set2->MoziKaitenSeiri;
        upright = !upright;
        if (box)
            copydata_mozikaiten(*box);
    });
    on(SpeedButton14, [this, box] {
        if (box)
            ScalePresets(*this, Popups(), *box, *ComboBCalc1, count_);
    });
    // The KakikomiLay value behind each layer button: 1 the write layer, 2 the source layer, 0 the
    // source group. As its button is hidden, a click cannot choose 0.
    const std::array<std::pair<QToolButton*, uint8_t>, 3> layers{
        {{SpeedButton5, 1}, {SpeedButton6, 2}, {SpeedButton7, 0}}};
    // A structured binding cannot be captured directly in C++17, so the value is copied into v for
    // the handler.
    for (const auto& [button, value] : layers)
        on(button, [box, v = value] {
            if (box)
                box->SunPo.KakikomiLay = v;
        });
    // This signal also comes when code sets the index, not just on a choice by the user. The test
    // for i >= 0 keeps the -1 of a list without a selection from being stored as 255.
    QObject::connect(ComboBox1, &QComboBox::currentIndexChanged, this, [box](int i) {
        if (box && i >= 0)
            box->FSenUrakesi = static_cast<uint8_t>(i);
    });
    // The filter gives the list its right-click menu and hands some keys to the canvas, see
    // eventFilter.
    ComboBox1->installEventFilter(this);
}

// Couples the two value boxes with the canvas. The reactions carry the stores and the keys: a
// committed angle goes to H_kakudo, a committed pair to b_x and b_y, and Space in either box turns
// the angle, not the factors.
void TFrame16::BindBoxes()
{
    TcadBox* box = Context().canvas;
    SingleBoxReactions angle;
    angle.store = [box](double v) {
        if (box)
            box->SunPo.H_kakudo = v;
    };
    angle.space = [this] { QuarterTurn(); };
    angle.keypadKeepsWenter = true;
    BindSingleBox(*this, *ComboCalc1, angle, ComboBCalc1);

    PairBoxReactions scale;
    scale.store = [box](double x, double y) {
        if (!box)
            return;
        box->SunPo.b_x = x;
        box->SunPo.b_y = y;
    };
    scale.space = [this] { QuarterTurn(); };
    scale.keypadKeepsWenter = true;
    scale.arrowsToCanvas = true;
    // The mirror step shares count_ with the "倍率" presets, so both go on from the same place in
    // the cycle.
    scale.rightClick = [this, box] {
        if (box)
            MirrorCycleStep(*box, *ComboBCalc1, count_);
    };
    BindPairBox(*this, *ComboBCalc1, scale, ComboBCalc1);
    // Choosing a factor pair ends the upright turn of mirrored texts.
    QObject::connect(ComboBCalc1, &TComboBCalc::clicked, this,
                     [this] { Context().set2->MoziKaitenSeiri = false; });
}

QString TFrame16::HistoryKey() const { return QStringLiteral("fairu_com"); }

QList<QComboBox*> TFrame16::HistoryBoxes() const { return {ComboBCalc1, ComboCalc1}; }

// Puts the canvas into a neutral state: no running command, no parallel constraint, angle 0, no
// offset. The upright flag is cleared before the test for a canvas, so it is reset even when there
// is none. The division count and pitch come from the shared settings.
void TFrame16::Prepare()
{
    Context().set2->MoziKaitenSeiri = false;
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    box->FButonType = dtNo;
    RkoteiSun& sp = box->SunPo;
    sp.HeikoEncyoku = 0;
    sp.KakikomiLay = 1;
    sp.H_kakudo = 0;
    // The list has the entries 0 to 2, so a larger stored value is shown as 2. For example, 5
    // selects "ﾊｯﾁ", and if that changes the index, the list's handler writes 2 back to
    // FSenUrakesi.
    ComboBox1->setCurrentIndex(std::min<int>(box->FSenUrakesi, 2));
    sp.Bunkatu = Context().set2->Bunkatu;
    sp.BunPitch = Context().set2->BunPitch;
    sp.zuzure_x = 0;
    sp.zuzure_y = 0;
}

// The order matters: the factors are set to 1 and shown before a stock read, because the read
// brings its own factors, which would otherwise be overwritten. The focus goes to the scale box
// last, after the steps that could move it.
void TFrame16::Started()
{
    TcadBox* box = Context().canvas;
    if (box) {
        RkoteiSun& sp = box->SunPo;
        ShowValue(ComboCalc1, sp.H_kakudo);
        // The factors start as the box shows them, so that the mirror cycle
        // and the presets work on what the user sees (a stock read brings
        // its own).
        sp.b_x = 1;
        sp.b_y = 1;
        ShowFactors();
        sp.KakikomiLay = Context().set3->File_Layer;
        (sp.KakikomiLay == 2 ? SpeedButton6 : SpeedButton5)->setChecked(true);
    }
    InstallHook();

    // Buttons whose hooks are missing are greyed here, once. The stock settings need both
    // pointers, and the batch conversion needs its four lists and fields as well as both routines.
    SpeedButton12->setEnabled(hooks_.stockOption && hooks_.stockTextFactor);
    SpeedButton10->setEnabled(static_cast<bool>(hooks_.readClipboardTable));
    SpeedButton11->setEnabled(static_cast<bool>(hooks_.clipboardTableSettings));
    SpeedButton16->setEnabled(hooks_.batch.FRenf && hooks_.batch.MyFhenmozi &&
                              hooks_.batch.MyMemostr && hooks_.batch.SaveFilePath &&
                              hooks_.convertFiles && hooks_.replaceTexts);
    SpeedButton1->setEnabled(static_cast<bool>(hooks_.open));
    SpeedButton2->setEnabled(static_cast<bool>(hooks_.saveAs));

    // The stock command leaves 1 in this cell to have the stock read as soon as the panel shows;
    // the cell is not cleared here.
    if ((*Context().kioku)[kReadStockSlot] == 1)
        SpeedButton3Click();
    ComboBCalc1->setFocus();
}

// Clip_Get comes after All_Esc, and the boxes are filled from SunPo after Clip_Get, so they show
// what the stock brought. Without the window's pointers the text factor is 1.0 and the option 0.
// The placing type is set last, when the copy data and the boxes agree.
void TFrame16::SpeedButton3Click()
{
    TcadBox* box = Context().canvas;
    if (!box)
        return;
    box->All_Esc(false);
    Clip_Get(*box, hooks_.stockTextFactor ? *hooks_.stockTextFactor : 1.0,
             hooks_.stockOption ? *hooks_.stockOption : 0,
             StockClipboard ? *StockClipboard : platform::Clipboard::System());
    RkoteiSun& sp = box->SunPo;
    ShowFactors();
    ComboCalc1->setEditText(FloatToStr(sp.H_kakudo));
    // Anser is set along with the text because QuarterTurn goes by Anser; with the text alone, the
    // next Space would step from the old angle.
    ComboCalc1->Anser = sp.H_kakudo;
    sp.HeikoEncyoku = 0;
    box->FButonType = dtCopyTazuMen;
}

// Does nothing unless both settings are lent by the window. Afterwards the running command is
// ended and the drawing painted again.
void TFrame16::SpeedButton12Click()
{
    TcadBox* box = Context().canvas;
    if (!box || !hooks_.stockOption || !hooks_.stockTextFactor)
        return;
    Popups().StockReading(this, *box, {hooks_.stockOption, nullptr, hooks_.stockTextFactor}, false,
                          Context().host.SettingsWritable());
    box->All_Esc(false);
    box->Paint_original(false);
}

// If neither kind of run was chosen, it returns and the batch list stays as it is. If both flags
// were set, the conversion would win over the text replacement.
void TFrame16::SpeedButton16Click()
{
    const PanelPopups::BatchChoice c = Popups().BatchConversion(this, hooks_.batch);
    if (!c.f_han && !c.f_mohan)
        return;
    // The batch ends on a new drawing, which may show the panels anew:
    // nothing of this panel is used after it runs.
    std::vector<Frenf_data>* list = hooks_.batch.FRenf;
    // The routine is copied out of hooks_, and the list pointer is taken beforehand, because the
    // panel and its hooks_ may be gone once the run returns. The list itself belongs to the
    // window, so it can still be emptied then.
    const std::function<void()> run = c.f_han ? hooks_.convertFiles : hooks_.replaceTexts;
    if (run)
        run();
    if (list)
        list->clear();
}

// Writes text and stored pair together, so that 1.5 and 2 give "1.5,2" with Anser_B 1.5 and
// Anser_H 2. Editing the text alone would leave the box's pair behind.
void TFrame16::ShowFactors()
{
    const TcadBox* box = Context().canvas;
    if (!box)
        return;
    ComboBCalc1->setEditText(Format("%g,%g", box->SunPo.b_x, box->SunPo.b_y));
    ComboBCalc1->Anser_B = box->SunPo.b_x;
    ComboBCalc1->Anser_H = box->SunPo.b_y;
}

// Steps from the box's committed value, not from a text still being typed, then gives box and
// canvas the same angle.
void TFrame16::QuarterTurn()
{
    const double next = NextQuarterAngle(ComboCalc1->Anser);
    ShowValue(ComboCalc1, next);
    if (TcadBox* box = Context().canvas)
        box->SunPo.H_kakudo = next;
}

void TFrame16::kiten_r_hen()
{
    if (TcadBox* box = Context().canvas)
        MirrorRotationPick(*this, Popups(), *box, *ComboBCalc1, *ComboCalc1);
}

void TFrame16::AfterCanvasClick(int kind)
{
    if (kind == 1)
        kiten_r_hen();
}

// Returns false for the notices it does not handle. The picked angle already stands in H_kakudo,
// so it is just copied into the box, both as text and as committed value.
bool TFrame16::onNotify(int n)
{
    if (n != canvas_notice::ValueTaken)
        return false;
    // The angle that 角度取得 picked.
    if (const TcadBox* box = Context().canvas) {
        ComboCalc1->setEditText(FloatToStr(box->SunPo.H_kakudo));
        ComboCalc1->Anser = box->SunPo.H_kakudo;
    }
    return true;
}

// An ignored wheel event goes on to the parent widget. The position is compared in global
// coordinates, because the tool bar area is not part of this panel.
void TFrame16::wheelEvent(QWheelEvent* e)
{
    // The panel has no tools for the wheel to step: over the tool bar the
    // turn is left to whoever wants it.
    if (OverToolBar(Context().host.toolBarArea, e->globalPosition().toPoint())) {
        e->ignore();
        return;
    }
    CommandPanel::wheelEvent(e);
}

// The base filter runs first for every watched object and its result is not used. Returning true
// for the right click keeps the list's own menu away, and for the keys handed to the canvas it
// keeps the list from changing its entry.
bool TFrame16::eventFilter(QObject* watched, QEvent* e)
{
    CommandPanel::eventFilter(watched, e);
    if (watched != ComboBox1)
        return false;
    if (e->type() == QEvent::ContextMenu) {
        if (TcadBox* box = Context().canvas)
            Popups().EditOptions(this, *box, QCursor::pos());
        return true;
    }
    if (e->type() == QEvent::KeyPress && MovesToCanvas(static_cast<QKeyEvent*>(e)->key())) {
        FocusCanvas();
        return true;
    }
    return false;
}

} // namespace ui
