// The status area below the canvas and the view switches: the paper and
// scale boxes, the paint, axis-angle, text-frame, hatch-range, scale-mark,
// grid, clipboard-stock and Direct2D buttons, the write-pen button, the zoom
// text of the status bar, and the two canvas events the window handles.

#include "canvas/canvas_services.h"
#include "canvas/cursor_ring.h"
#include "canvas/slots/fill_slots.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/tcadbox.h"
#include "commands/copy/free_copy.h"
#include "kernel/format.h"
#include "model/main_settings_records.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/paper_scale_items.h"
#include "ui/controls/pen_button.h"
#include "ui/mainwindow/main_settings_file.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/status_mouse_hook.h"
#include "ui/panels/command_panel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Two scales closer than this are one. For scales of 1 and above it is
// the whole 1e-6 a typed 100.000001 over 100 falls inside; below 1 it
// shrinks with the scale, so that 2e-7 over 1e-7 is a change.
double SameScaleTolerance(double a, double b)
{
    return 1e-6 * std::min(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The bottom bar: the layer bar and rows of controls as high as a box.
constexpr int kLayerBarWidth = 430;
constexpr int kLayerBarHeight = 50;
constexpr int kStatusRowHeight = 24;

// The panels of the status bar: the prompt (at least), the zoom, the file
// name, and an empty one; of the file name's panel a long prompt leaves at
// least this much.
constexpr std::array<int, 4> kStatusWidths = {40, 86, 400, 50};
constexpr int kFileNameLeast = 160;

QToolButton* SwitchButton(QWidget* parent, const QString& text, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setCheckable(true);
    b->setAutoRaise(true);
    TFRycad1::SetHint(b, hint);
    return b;
}

// PageUp and PageDown in the paper box hand the focus to the canvas, and
// the box's list closing does too.
class PaperBoxHook : public QObject {
public:
    PaperBoxHook(TFRycad1& w) : QObject(&w), w_(w), list_(w.Papabox1->view())
    {
        w.Papabox1->installEventFilter(this);
        list_->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == w_.Papabox1 && e->type() == QEvent::KeyPress)
            return w_.ScaleBox1KeyDown(static_cast<QKeyEvent*>(e)->key());
        if (o == list_ && e->type() == QEvent::Hide)
            w_.Papabox1CloseUp();
        return false;
    }

private:
    TFRycad1& w_;
    QObject* list_;
};

// After every key and every button released, anywhere in the program: the
// window then looks whether the command switched (see QueuePromptCheck).
class PromptSwitchWatch : public QObject {
public:
    explicit PromptSwitchWatch(TFRycad1& w, std::function<void()> check)
        : QObject(&w), check_(std::move(check))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease: check_(); break;
        default: break;
        }
        return false;
    }

private:
    std::function<void()> check_;
};

} // namespace

void TFRycad1::CreateStatusArea()
{
    TcadBox& b = *cadBox1;

    // Paper box and scale box.
    Label9 = new QLabel(QStringLiteral(" 用紙 "), Panel2);
    Papabox1->setMaxVisibleItems(13);
    SetHint(Papabox1, QStringLiteral("|用紙サイズ"));
    connect(Papabox1, &QComboBox::activated, this, [this](int) {
        Papabox1Change();
        Papabox1CloseUp();
    });
    new PaperBoxHook(*this);
    StatusMouseHook::Watch(Label9, [this](StatusMouseHook::Kind k, Qt::MouseButton bt, QPoint) {
        if (k == StatusMouseHook::Kind::Release && bt == Qt::LeftButton)
            Label9Click();
    });

    StatusMouseHook::Watch(StatusBar1, [this](StatusMouseHook::Kind k, Qt::MouseButton bt, QPoint at) {
        if (k == StatusMouseHook::Kind::Release)
            StatusBar1MouseUp(bt, at.x());
    });

    auto* scaleLabel = new QLabel(QStringLiteral("1/"), Panel2);
    scaleLabel->setObjectName(QStringLiteral("ScaleLabel"));
    ScaleBox1->setMaxVisibleItems(25);
    ScaleBox1->FMainasu = false;
    ScaleBox1->Fzerokyohi = true;
    ScaleBox1->Fseisu = false;
    ScaleBox1->clear();
    ScaleBox1->addItems(ScaleBoxItemTexts());
    SetHint(ScaleBox1, QStringLiteral("|スケ－ル"));
    connect(ScaleBox1, &CalcComboBase::exited, this, [this] { ScaleBox1Exit(); });
    connect(ScaleBox1, &CalcComboBase::clicked, this, [this] { ScaleBox1Click(); });
    connect(ScaleBox1, &CalcComboBase::keyUp, this,
            [this](int& key, Qt::KeyboardModifiers) { ScaleBox1KeyUp(key); });
    connect(ScaleBox1, &CalcComboBase::keyDown, this, [this](int& key, Qt::KeyboardModifiers) {
        if (ScaleBox1KeyDown(key))
            key = 0;
    });

    // Switch buttons.
    paintSpeedButton = SwitchButton(
        Panel2, QStringLiteral("ﾍﾟｲﾝﾄ"),
        QStringLiteral("|ペイント実行[左クリック] 　　  図形閉鎖状態確認[右クリック]"));
    connect(paintSpeedButton, &QToolButton::clicked, this, [this] { paintSpeedButtonClick(); });
    StatusMouseHook::Watch(paintSpeedButton,
                           [this](StatusMouseHook::Kind k, Qt::MouseButton bt, QPoint) {
                               if (k == StatusMouseHook::Kind::Release)
                                   paintSpeedButtonMouseUp(bt);
                           });

    zikuSpeedButton1 = SwitchButton(
        Panel2, QStringLiteral("軸角"),
        QStringLiteral("|ﾎﾞﾀﾝを下げて線分を指定すると軸角取得　　ﾎﾞﾀﾝ上げると軸角解除"));
    StatusMouseHook::Watch(zikuSpeedButton1,
                           [this](StatusMouseHook::Kind k, Qt::MouseButton bt, QPoint) {
                               if (k == StatusMouseHook::Kind::Press)
                                   zikuSpeedButton1MouseDown(bt);
                           });

    Speedwaku1 = SwitchButton(Panel2, QStringLiteral("あ"), QStringLiteral("文字枠表示"));
    connect(Speedwaku1, &QToolButton::clicked, this, [this] { Speedwaku1Click(); });

    Speedhatchbtn1 = SwitchButton(Panel2, QStringLiteral("ﾊｯﾁ"),
                                  QStringLiteral("|ハッチ点タイプの範囲を保持する"));
    connect(Speedhatchbtn1, &QToolButton::clicked, this, [this] {
        // One group with the scale-mark button: it goes up without its
        // handler running.
        if (Speedhatchbtn1->isChecked())
            SpeedmemoButton1->setChecked(false);
        Speedhatchbtn1Click();
    });
    SetHint(SpeedmemoButton1, QStringLiteral("|ｸﾛｽﾗｲﾝｶｰｿﾙに目盛を表示する"));
    connect(SpeedmemoButton1, &QToolButton::clicked, this, [this] {
        if (SpeedmemoButton1->isChecked())
            Speedhatchbtn1->setChecked(false);
        SpeedmemoButton1Click();
    });

    SetHint(SpeedButtong1, QStringLiteral("| ｸﾞﾘｯﾄﾞ 設定"));
    SpeedButtong1->setCheckable(true);
    connect(SpeedButtong1, &QToolButton::clicked, this, [this] { Action44Execute(SpeedButtong1); });
    StatusMouseHook::Watch(SpeedButtong1,
                           [this](StatusMouseHook::Kind k, Qt::MouseButton bt, QPoint) {
                               if (k == StatusMouseHook::Kind::Press)
                                   SpeedButtong1MouseDown(bt);
                           });

    SetHint(SpeedButton50, QStringLiteral("|Direct2D描画モードに切り替える。"));
    SetHint(SpeedButton51, QStringLiteral("|Direct2Dで斜め線等を滑らかにする。"));
    connect(SpeedButton50, &QToolButton::clicked, this, [this] { SpeedButton50Click(); });
    connect(SpeedButton51, &QToolButton::clicked, this, [this] { SpeedButton51Click(); });

    // Left panel: the write pen and the clipboard stocks.
    auto* left = qobject_cast<QVBoxLayout*>(Panel3->layout());
    MSpeedButton1 = new TMSpeedButton(Panel3);
    MSpeedButton1->setFixedSize(60, 20);
    MSpeedButton1->FBackcolor = 0x000000; // white strokes on black
    MSpeedButton1->FSencolor = 0xFFFFFF;
    MSpeedButton1->FSenwidth = 3;
    MSpeedButton1->Fpstyle = 0;
    MSpeedButton1->setMouseTracking(true);
    SetHint(MSpeedButton1, QStringLiteral("|書込み線色・線種"));
    StatusMouseHook::Watch(MSpeedButton1, [this](StatusMouseHook::Kind k, Qt::MouseButton bt,
                                                 QPoint at) {
        if (k == StatusMouseHook::Kind::Move)
            MSpeedButton1MouseMove(at.x(), at.y());
        else if (k == StatusMouseHook::Kind::Release)
            MSpeedButton1MouseUp(bt);
    });
    auto* stocks = new QWidget(Panel3);
    auto* row = new QHBoxLayout(stocks);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* stockGroup = new QButtonGroup(this);
    stockGroup->setExclusive(true);
    int tag = 0;
    for (QToolButton** slot : {&SpeedButton11, &SpeedButton2, &SpeedButton3}) {
        auto* s = SwitchButton(stocks, QStringLiteral("S%1").arg(tag + 1), QString());
        s->setProperty("Tag", tag++);
        stockGroup->addButton(s);
        row->addWidget(s);
        connect(s, &QToolButton::clicked, this, [this, s] { SpeedButton11Click(s); });
        *slot = s;
    }
    SpeedButton11->setChecked(true);
    if (left) {
        left->insertWidget(0, MSpeedButton1);
        left->insertWidget(1, stocks);
    }

    CreateViewAidButtons();

    // Canvas events.
    b.FMouse_move = [this](TcadBox&, ShiftState s, double x, double y) { cadBox1mouse_move(s, x, y); };
    b.FMouse_up = [this](TcadBox&, MouseButton bt, ShiftState s, double x, double y) {
        cadBox1Mouse_up(bt, s, x, y);
    };
    b.FSakuga_Click = [this](TcadBox&) { cadBox1Sakuga_Click(); };
    b.FAfterCancel = [this](TcadBox&) {
        promptCancelled_ = true;
        for (CommandPanel* panel : MyFrame)
            if (panel)
                panel->CanvasCancelled();
    };
    qApp->installEventFilter(new PromptSwitchWatch(*this, [this] { QueuePromptCheck(); }));
}

void TFRycad1::QueuePromptCheck()
{
    // Once the input has had its effect: a key or a click may switch the
    // command only in its handler, or in a dialog it opens.
    if (promptCheckQueued_)
        return;
    promptCheckQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            promptCheckQueued_ = false;
            RenewPromptAfterSwitch();
        },
        Qt::QueuedConnection);
}

void TFRycad1::RenewPromptAfterSwitch()
{
    TcadBox& b = *cadBox1;
    if (!promptCancelled_ && b.FButonType == promptMode_)
        return;
    // A dialog still open may switch again; its closing is an input too.
    if (QApplication::activeModalWidget())
        return;
    promptCancelled_ = false;
    promptMode_ = b.FButonType;
    b.RenewPrompt();
}

void TFRycad1::ShowFileNote(const QString& note)
{
    if (note.isEmpty())
        return;
    cadBox1->Msg(note);
    // The check of the prompt after the input that took the step leaves it.
    promptCancelled_ = false;
    promptMode_ = cadBox1->FButonType;
}

void TFRycad1::LayoutStatusArea()
{
    if (!paintSpeedButton)
        return;
    // The two rows beside the layer bar, each control at its width.
    struct Item {
        QWidget* widget;
        int width;
    };
    std::vector<Item> first = {{Label9, 34},
                               {Papabox1, 64},
                               {Panel2->findChild<QLabel*>(QStringLiteral("ScaleLabel")), 14},
                               {ScaleBox1, 72}};
    if (GLview1)
        first.push_back({GLview1, 34});
    if (koteiSpeedButton)
        first.push_back({koteiSpeedButton, 24});
    first.insert(first.end(), {{paintSpeedButton, 40},
                               {ptitButton1, 14},
                               {zikuSpeedButton1, 34},
                               {zikuSpeedButton2, 14},
                               {Speedwaku1, 30},
                               {Speedhatchbtn1, 30}});
    const std::vector<Item> second = {{SpeedButton50, 60},    {SpeedButton51, 24},
                                      {SpeedmemoButton1, 24}, {SpeedmemoButton2, 14},
                                      {Speedofset1, 52},      {SpeedButtong1, 24}};
    constexpr int gap = 2;
    const auto rowWidth = [](const std::vector<Item>& row) {
        int w = 0;
        for (const Item& i : row)
            w += i.width + gap;
        return w;
    };
    int statusWhole = 0;
    for (int w : kStatusWidths)
        statusWhole += w;

    Leiya1->setGeometry(0, (BottomBarHeight - kLayerBarHeight) / 2, kLayerBarWidth,
                        kLayerBarHeight);
    const int start = kLayerBarWidth + 4;
    const int right = width();
    const int top = (BottomBarHeight - 2 * kStatusRowHeight) / 2;
    // As the bar is drawn on a wide window: the status bar follows the grid
    // button, its panels at their own widths.
    if (start + rowWidth(first) <= right && start + rowWidth(second) + statusWhole <= right) {
        SetBottomBarHeight(BottomBarHeight);
        int x = start;
        for (const Item& i : first) {
            i.widget->setGeometry(x, top, i.width, kStatusRowHeight);
            x += i.width + gap;
        }
        x = start;
        for (const Item& i : second) {
            i.widget->setGeometry(x, top + kStatusRowHeight, i.width, kStatusRowHeight);
            x += i.width + gap;
        }
        StatusBar1->move(x, top + kStatusRowHeight);
        return;
    }
    // A narrower window: the controls flow, in their order, over the rows
    // beside the layer bar and, when those are full, over rows of the whole
    // width below it. The status bar follows them on a row with room for
    // its panels, or takes a row of its own, so that the prompt has the
    // width of the window.
    std::vector<Item> all = first;
    all.insert(all.end(), second.begin(), second.end());
    all.push_back({StatusBar1, statusWhole});
    int row = 0;
    int x = start;
    for (const Item& i : all) {
        const int rowStart = row < 2 ? start : 0;
        if (x > rowStart && x + i.width > right) {
            ++row;
            x = row < 2 ? start : 0;
        }
        const int y = row < 2 ? top + row * kStatusRowHeight
                              : BottomBarHeight + (row - 2) * kStatusRowHeight;
        if (i.widget == StatusBar1)
            StatusBar1->move(x, y);
        else
            i.widget->setGeometry(x, y, i.width, kStatusRowHeight);
        x += i.width + gap;
    }
    SetBottomBarHeight(BottomBarHeight + std::max(0, row - 1) * kStatusRowHeight);
}

void TFRycad1::SetBottomBarHeight(int height)
{
    if (Panel2->height() == height && Panel2->minimumHeight() == height)
        return;
    Panel2->setFixedHeight(height);
    // At once, not at the next turn of the event loop: the canvas takes its
    // new size, and its view, before the next click is read on it.
    if (QLayout* l = centralWidget() ? centralWidget()->layout() : nullptr)
        l->activate();
}

void TFRycad1::ShowInFirstStatusPanel(const QString& text)
{
    if (text == firstStatusText_)
        return;
    firstStatusText_ = text;
    LayoutStatusPanels();
}

void TFRycad1::StatusBar1MouseUp(Qt::MouseButton Button, int X)
{
    if (X < StatusPanels[2]->x())
        return;
    if (Button == Qt::LeftButton)
        Open1Click();
    else
        N15Click();
}

void TFRycad1::LayoutStatusPanels()
{
    // The first panel is as wide as its text needs, from its own 40 pixels
    // up to what the status bar has: what to click next matters more than
    // the file name, which gives up its room down to a part of it, and the
    // empty last panel. The zoom stays beside it. A text cut there is whole
    // in the panel's tool tip.
    QLabel* first = StatusPanels[0];
    const QFontMetrics fm(first->font());
    const int frame = 2 * (first->frameWidth() + first->margin()) + fm.averageCharWidth();
    // The button of the save's report, while it shows, right of the first
    // panel, whose sentence points at it. The panel keeps the width of the
    // sentence and of the button's own hint meanwhile, so that the hint does
    // not move the button from under the pointer that reaches it.
    const int report = saveReportButton_ && !saveReportButton_->isHidden()
                           ? saveReportButton_->sizeHint().width()
                           : 0;
    const int kept = report > 0 ? std::max(fm.horizontalAdvance(saveReportSentence_),
                                           fm.horizontalAdvance(saveReportButton_->statusTip()))
                                : 0;
    const int needed = std::max(fm.horizontalAdvance(firstStatusText_), kept) + frame;
    const int room = width() - StatusBar1->mapTo(this, QPoint(0, 0)).x() - report;
    std::array<int, 4> widths = kStatusWidths;
    const int zoom = kStatusWidths[1];
    widths[0] = std::max(kStatusWidths[0], std::min(needed, room - zoom - kFileNameLeast));
    widths[2] = std::clamp(room - zoom - widths[0], 0, kStatusWidths[2]);
    widths[3] = std::clamp(room - zoom - widths[0] - widths[2], 0, kStatusWidths[3]);
    const bool whole = needed <= widths[0];
    first->setText(whole ? firstStatusText_
                         : fm.elidedText(firstStatusText_, Qt::ElideRight, widths[0] - frame));
    first->setToolTip(whole ? QString() : firstStatusText_);
    int x = 0;
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        StatusPanels[i]->setGeometry(x, 0, widths[i], kStatusRowHeight);
        x += widths[i];
        if (i == 0 && report > 0) {
            saveReportButton_->setGeometry(x, 0, report, kStatusRowHeight);
            x += report;
        }
    }
    StatusBar1->resize(x, kStatusRowHeight);
}

// ---- Canvas events ----

void TFRycad1::cadBox1mouse_move(ShiftState, double, double)
{
    // The step has told its prompt.
    promptCancelled_ = false;
    promptMode_ = cadBox1->FButonType;
    StatusPanels[1]->setText(Format("倍率%2.3f", cadBox1->Fbairitu));
}

void TFRycad1::cadBox1Mouse_up(MouseButton, ShiftState, double, double)
{
    TcadBox& b = *cadBox1;
    if (b.FMclick_Han)
        return;
    Tdrawinp& store = *b.MyDraw1;
    const int g = b.FWriteGrupe_No & 15;
    const Sbuttontype mode = b.FButonType;
    if (store.FCopydata.Count() > 0 || mode == dtSenDel || mode == dtCopyFree ||
        mode == dtIdoFree || mode == dtBuzaikotei || mode == dtSenkigo1) {
        store.senmozikaku_ko(g, -1);
        Leiya1->leyson[g] = store.Fleyson[g];
    } else {
        const int l = b.FWriteReiya_No & 15;
        store.senmozikaku_ko(g, l);
        Leiya1->leyson[g][l] = store.Fleyson[g][l];
        Leiya1->leyson[g][16] = store.Fleyson[g][16];
    }
    Leiya1->Paint();
    Leiya1->LG_checkd = true;
    if (b.FMhan1 == 0)
        return;
    for (CommandPanel* panel : MyFrame)
        if (panel) {
            panel->AfterCanvasClick(b.FMhan1);
            break;
        }
}

void TFRycad1::cadBox1Sakuga_Click()
{
    if (!Leiya1->PaintBox_Sakuga)
        return;
    TcadBox& b = *cadBox1;
    const double Old = b.FGrupe_Scale[b.FWriteGrupe_No & 15];
    const double New = ScaleBox1->Anser;
    if (New != 0)
        ApplyScaleChange(New, Old / New, false);
    else
        FullRepaint();
    Leiya1->PaintBox_Sakuga = false;
}

// ---- Paper and scale ----

void TFRycad1::Papabox1Change()
{
    const int item = Papabox1->currentIndex();
    if (item < 0)
        return;
    cadBox1->FPapa_No = static_cast<uint8_t>(PaperNumberOfItem(item));
    cadBox1->MResize();
    FullRepaint();
    canvasWidget->setFocus();
}

void TFRycad1::Papabox1CloseUp() { canvasWidget->setFocus(); }

bool TFRycad1::ScaleBox1KeyDown(int key)
{
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown)
        return false;
    canvasWidget->setFocus();
    return true;
}

void TFRycad1::ScaleBox1KeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ScaleBox1Exit();
}

void TFRycad1::ScaleBox1Click() { ScaleBox1Exit(); }

void TFRycad1::ScaleBox1Exit()
{
    const double Old = cadBox1->FGrupe_Scale[cadBox1->FWriteGrupe_No & 15];
    const double New = ScaleBox1->Anser;
    // A scale of 0 would put every figure of the group at the origin.
    if (std::fabs(Old - New) < SameScaleTolerance(Old, New) || New == 0)
        return;
    ApplyScaleChange(std::fabs(New), std::fabs(Old / New), true);
    canvasWidget->setFocus();
}

// Steps 2-4 of a scale change of the write group: the group's figures keep
// their real sizes (paper coordinates times Bai), the pending copy follows.
void TFRycad1::ApplyScaleChange(double New, double Bai, bool textsToo)
{
    // A group without a scale (0 in a damaged file) has no real sizes to
    // keep: its figures stay where they are rather than collapse.
    if (!(Bai > 0) || !std::isfinite(Bai))
        Bai = 1;
    TcadBox& b = *cadBox1;
    b.FGrupe_Scale[b.FWriteGrupe_No & 15] = New;
    CopyData_Kiten_henkou(b, Bai);
    if (textsToo)
        b.Moziokosahen();
    FullRepaint();
}

// ---- Switch buttons ----

void TFRycad1::RefillPaint()
{
    TcadBox& b = *cadBox1;
    Tdrawinp& store = *b.MyDraw1;
    for (int g = 0; g < 16; ++g)
        store.ironuri_Typ[g] = b.Betanuri[g].ironuriTyp;
    services_.fill().iro_out(store);
}

void TFRycad1::paintSpeedButtonClick()
{
    TcadBox& b = *cadBox1;
    b.services.ring().Ring_Draw(b);
    b.Ring_Switch = true;
    Tdrawinp& store = *b.MyDraw1;
    if (paintSpeedButton->isChecked()) {
        RefillPaint();
        b.Firo_Check = false;
        b.FGra_on = true;
    } else {
        store.iro_clear();
        b.Firo_Check = false;
        b.FGra_on = false;
    }
    FullRepaint();
    // The paint action's menu item is ticked with the button.
    if (PAINT1)
        PAINT1->setChecked(paintSpeedButton->isChecked());
}

void TFRycad1::paintSpeedButtonMouseUp(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    TcadBox& b = *cadBox1;
    Tdrawinp& store = *b.MyDraw1;
    b.services.ring().Ring_Draw(b);
    b.Ring_Switch = true;
    if (b.Firo_Check) {
        b.Firo_Check = false;
        b.FGra_on = true;
        store.iro_clear();
    } else {
        RefillPaint();
        b.Firo_Check = true;
        b.FGra_on = false;
    }
    FullRepaint();
}

void TFRycad1::Speedwaku1Click()
{
    const bool down = Speedwaku1->isChecked();
    Speedwaku1->setText(down ? QStringLiteral("[あ]") : QStringLiteral("あ"));
    cadBox1->FStrWakuView = down;
    FullRepaint();
}

void TFRycad1::zikuSpeedButton1MouseDown(Qt::MouseButton Button)
{
    TcadBox& b = *cadBox1;
    if (Button == Qt::RightButton || Button == Qt::MiddleButton) {
        zikuSpeedButton1->setChecked(true);
        b.dtcommand_Stock(dtzikukaku2);
    } else if (Button == Qt::LeftButton) {
        if (zikuSpeedButton1->isChecked()) {
            s_zikukaku = b.SunPo.Zikukaku;
            b.SunPo.Zikukaku = 0;
        } else {
            b.SunPo.Zikukaku = s_zikukaku;
        }
    }
}

void TFRycad1::Speedhatchbtn1Click()
{
    TcadBox& b = *cadBox1;
    if (Speedhatchbtn1->isChecked()) {
        b.FhatchHozi = true;
        b.FSenUrakesi = 2;
        return;
    }
    // Hachiten_esc(True): the kept boundary is erased and freed in any mode.
    b.FhatchHozi = false;
    b.services.fill().Hachiten_esc(b, true);
    b.MyHachiTen.reset();
    b.FSenUrakesi = 0;
}

void TFRycad1::SpeedmemoButton1Click() { MemoriSet.Memori_hyozi = SpeedmemoButton1->isChecked(); }

void TFRycad1::SpeedButtong1MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton && cadBox1->FGridType)
        cadBox1->dtcommand_Stock(dtGridkizyunTen);
}

void TFRycad1::Action44Execute(QObject*)
{
    if (GridDialog)
        GridDialog(*this);
    SpeedButtong1->setChecked(cadBox1->FGridview != 0);
    FullRepaint();
    if (cadBox1->FRing_han == 1 || cadBox1->FRing_han == 2)
        cadBox1->Ring_Switch = true;
}

void TFRycad1::SpeedButton11Click(QObject* Sender)
{
    if (Sender)
        cadBox1->Fstock_no = static_cast<uint8_t>(Sender->property("Tag").toInt());
}

void TFRycad1::SpeedButton50Click()
{
    TcadBox& b = *cadBox1;
    b.FDi2D_han = SpeedButton50->isChecked();
    if (b.FDi2D_han) {
        SpeedButton51->setEnabled(true);
    } else {
        SpeedButton51->setChecked(false);
        SpeedButton51->setEnabled(false);
        b.FDi2Dsai_han = false;
    }
    if (paintSpeedButton->isChecked()) {
        paintSpeedButton->setChecked(false);
        paintSpeedButtonClick();
    }
}

void TFRycad1::SpeedButton51Click() { cadBox1->FDi2Dsai_han = SpeedButton51->isChecked(); }

void TFRycad1::MSpeedButton1MouseMove(int X, int)
{
    if (X <= 5)
        MSpeedButton1->click();
}

void TFRycad1::MSpeedButton1MouseUp(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    TcadBox& b = *cadBox1;
    b.FPentyp = b.FPentyp == 1 ? 2 : 1;
    MSpeedButton1->Fpstyle = b.FPentyp - 1;
    Fpstyle = MSpeedButton1->Fpstyle;
    MSpeedButton1->update();
}

void TFRycad1::ShowPenButton()
{
    MSpeedButton1->FSencolor = FSencolor;
    MSpeedButton1->Fpstyle = Fpstyle;
    MSpeedButton1->FBackcolor = FBackcolor;
    MSpeedButton1->update();
}

void TFRycad1::Label9Click()
{
    TcadBox& b = *cadBox1;
    b.BKdata_hozon(1);
    FullRepaint(false);
    LeiyabaSakugasyori();
    Leiya1->Repaint();
}

void TFRycad1::N82Click()
{
    cadBox1->MyDraw1->glplay_saikochiku();
    Leiya1->leyson = cadBox1->MyDraw1->Fleyson;
    Leiya1->Repaint();
}

} // namespace ui
