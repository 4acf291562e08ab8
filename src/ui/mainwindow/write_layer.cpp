// The write group and layer of the main window: the layer bar's events, the
// occupancy marks, the write-group button, the pen, line type and command a
// layer switches to, the display dialog's openings and the five memories of
// the whole group and layer state in the fixed-view button's menu.

#include "canvas/tcadbox.h"
#include "kernel/expr/value_box_expr.h"
#include "kernel/format.h"
#include "kernel/parse.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/controls/pen_button.h"
#include "ui/dialogs/layer_display_dialog.h"
#include "ui/mainwindow/main_settings_file.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/status_mouse_hook.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace ui {

namespace {

// The label of a group or layer number: "0" .. "9", "A" .. "F".
QString GLLabel(int n)
{
    // Any other number gives an empty label, so the write-group button would then read "[]" and
    // not a wrong digit.
    if (n < 0 || n > 15)
        return {};
    // Digits are counted from '0' and letters from 'A' less 10: 7 gives "7", 12 gives 'A' + 2,
    // which is "C".
    return QString(QChar(n < 10 ? u'0' + n : u'A' + n - 10));
}

// The command number a layer's switch label starts with; 0 for none.
int SwitchCommandNumber(const QString& label)
{
    // A label of blanks counts as no command.
    if (label.trimmed().isEmpty())
        return 0;
    // The first two characters of the untrimmed label are parsed, so the number has to stand at
    // its very start: "12abc" gives 12, and text that is no number gives the default 0.
    return StrToIntDef(QStringView(label).left(2), 0);
}

} // namespace

// Builds the write-group button, the fixed-view button with its memory menu, and the links to the
// layer bar. Panel2 and Leiya1 must exist before the call, as they are used as parent and signal
// source here; ScaleBox1 and Papabox1 are first read when the dialog opens.
void TFRycad1::CreateWriteLayerControls()
{
    // A layer's command is the action tagged with its number.
    LayerCommand = [](TFRycad1& w, int n) {
        // The action is looked up at the time of the call; a number without an action does
        // nothing.
        if (QAction* a = w.ActionOfTag(n))
            a->trigger();
    };
    LayerDisplayDialog = [](TFRycad1& w, bool groupView, const QRect& bounds) {
        TcadBox& b = *w.cadBox1;
        // The dialog is a local that works directly on the canvas, the layer bar and the scale
        // box. Its two callbacks hold the window by reference, which is sound because they go with
        // the dialog at the end of this call.
        TFLgh1 d(&w, {b, *w.Leiya1, w.ScaleBox1, w.Papabox1->currentIndex(),
                      [&w](double scale, double bai) { w.ApplyScaleChange(scale, bai, true); },
                      [&w] { w.Action1Execute(nullptr); }});
        d.resize(bounds.size());
        d.move(bounds.topLeft());
        // Both views are loaded for the current paper number before the dialog is shown.
        if (groupView)
            d.Data_G_yomu(b.FPapa_No);
        else
            d.Data_L_yomu(b.FPapa_No);
        // exec returns once the dialog is closed, so callers can read the new write position
        // straight after LayerDisplayDialog.
        d.exec();
    };
    GLview1 = new QToolButton(Panel2);
    GLview1->setText(QStringLiteral("[0]"));
    GLview1->setAutoRaise(true);
    SetHint(GLview1, QStringLiteral("書込ｸﾞﾙ-ﾌﾟNO|書込ｸﾞﾙ-ﾌﾟNO   左クリック[,レイヤ表示]： "
                                    "右クリック[グル－プ表示]"));
    // The hook is used because a tool button's clicked signal comes for the left button alone,
    // while here the right one opens the group view. A release outside the button's rectangle is
    // dropped, so dragging off it cancels the click.
    StatusMouseHook::Watch(GLview1, [this](StatusMouseHook::Kind k, Qt::MouseButton bt, QPoint at) {
        if (k == StatusMouseHook::Kind::Release && GLview1->rect().contains(at))
            GLview1MouseUp(bt);
    });

    koteiSpeedButton = new QToolButton(Panel2);
    koteiSpeedButton->setText(QStringLiteral("固"));
    koteiSpeedButton->setCheckable(true);
    koteiSpeedButton->setAutoRaise(true);
    SetHint(koteiSpeedButton, QStringLiteral("表示範囲固定"));
    // The button runs the fixed-view action and always shows the canvas's
    // state, also when that action is not available.
    connect(koteiSpeedButton, &QToolButton::clicked, this, [this] {
        QAction* fixedView = ActionOfTag(62);
        if (fixedView && fixedView->isEnabled())
            fixedView->trigger();
        // Qt has flipped the checkable button by the time clicked arrives. Setting it from the
        // canvas flag puts it back when the action was missing or disabled.
        koteiSpeedButton->setChecked(cadBox1->FView_hani_Kotei);
    });

    PopupMenu1 = new QMenu(this);
    for (int i = 0; i < GLMemoryCount; ++i) {
        QAction* a = PopupMenu1->addAction(QStringLiteral("移動%1").arg(i + 1));
        a->setCheckable(true);
        // Recall items carry 10-14 and store items 1-5. N112Click subtracts 10 and N111Click 1 to
        // reach the same slots 0-4, so numbers and handlers must change together.
        a->setData(10 + i);
        connect(a, &QAction::triggered, this, [this, a] { N112Click(a); });
        N112_512[static_cast<size_t>(i)] = a;
    }
    QMenu* N70 = PopupMenu1->addMenu(QStringLiteral("ｸﾞﾙｰﾌﾟﾚｲﾔ登録"));
    for (int i = 0; i < GLMemoryCount; ++i) {
        QAction* a = N70->addAction(QStringLiteral("登録%1").arg(i + 1));
        a->setCheckable(true);
        a->setData(1 + i);
        connect(a, &QAction::triggered, this, [this, a] { N111Click(a); });
        // The tick of these store items is the record of which slots are filled; N112Click reads
        // it.
        N111_511[static_cast<size_t>(i)] = a;
    }
    N71 = PopupMenu1->addAction(QStringLiteral("クリア"));
    connect(N71, &QAction::triggered, this, [this] { N71Click(); });
    // Without this policy Qt does not send customContextMenuRequested, and the menu would not
    // open.
    koteiSpeedButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(koteiSpeedButton, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(koteiSpeedButton->mapToGlobal(at)); });

    // Press and release work as a pair: the press takes the write position over from the bar, and
    // the release applies that layer's pen and command.
    connect(Leiya1, &TLeiya::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
                Leiya1MouseDown(b, s, x, y);
            });
    connect(Leiya1, &TLeiya::mouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
                Leiya1MouseUp(b, s, x, y);
            });
    connect(Leiya1, &TLeiya::mouseMove, this,
            [this](Qt::KeyboardModifiers s, int x, int y) { Leiya1MouseMove(s, x, y); });
    connect(Leiya1, &TLeiya::mouseLeave, this, [this] { Leiya1MouseLeave(); });
}

// Ties the action numbers to their handlers: 54 opens the group view, 73 the layer view, and 68-72
// recall slots 0-4 in that order.
void TFRycad1::BindWriteLayerActions()
{
    BindAction(54, [this](QObject* s) { Action54Execute(s); });
    BindAction(73, [this](QObject* s) { Action73Execute(s); });
    // "移1" .. "移5".
    BindAction(68, [this](QObject* s) { Action68Execute(s); });
    BindAction(69, [this](QObject* s) { Action69Execute(s); });
    BindAction(70, [this](QObject* s) { Action70Execute(s); });
    BindAction(71, [this](QObject* s) { Action71Execute(s); });
    BindAction(72, [this](QObject* s) { Action72Execute(s); });
}

void TFRycad1::LeiyabaSakugasyori()
{
    // The order matters: senmozikaku runs on the store first, then the bar gets its copy of
    // Fleyson, then it paints. Copied earlier, the bar would paint the marks from before the call.
    Tdrawinp& store = *cadBox1->MyDraw1;
    store.senmozikaku();
    Leiya1->leyson = store.Fleyson;
    Leiya1->Paint();
}

void TFRycad1::Speed_GL_hyozi()
{
    GLview1->setText(QStringLiteral("[%1]").arg(GLLabel(cadBox1->FWriteGrupe_No)));
}

// Applies what the settings hold for one layer: pen, line type and, unless _Sennomi is true, its
// command. A zero pen or type means the layer names none and the current one stays.
void TFRycad1::Sencoltyp_Hen(uint8_t W_glpNo, uint8_t W_layNo, bool _Sennomi)
{
    TcadBox& b = *cadBox1;
    // While FHaniAka_Cyu is set, a full switch is refused altogether, pen and type included; a
    // call with _Sennomi still goes through.
    if (b.FHaniAka_Cyu && !_Sennomi)
        return;
    // Both numbers index the settings table; being unsigned, they need just the upper bound.
    if (W_glpNo > 15 || W_layNo > 15)
        return;
    const RLayerSetting& s = Layya_settei.layer(W_glpNo, W_layNo);
    bool changed = false;
    if (s.col != 0) {
        b.FPencol = s.col;
        MSpeedButton1->FSencolor = b.Pen_color[s.col];
        FSencolor = MSpeedButton1->FSencolor;
        changed = true;
    }
    if (s.typ != 0) {
        b.FPentyp = s.typ;
        // FPentyp counts from 1 and the button's style from 0, so type 3 is stored as style 2.
        MSpeedButton1->Fpstyle = s.typ - 1;
        Fpstyle = MSpeedButton1->Fpstyle;
        changed = true;
    }
    if (!_Sennomi) {
        // Only the drawing commands 1-38 can be a layer's command: a label
        // read from the settings file never starts a file or dialog action.
        const int n = SwitchCommandNumber(s.label);
        if (n >= 1 && n <= CommandWritePosCount && LayerCommand) {
            // Set before the command is started, so whatever the command runs already finds the
            // flag set.
            LGButtonHan = true;
            LayerCommand(*this, n);
            changed = true;
        }
    }
    // The quick window's pen button shows the same pen, whatever changed.
    QuickPenShow();
    if (changed)
        MSpeedButton1->update();
}

// A right press makes the bar's group and layer the canvas's write position. It has to happen on
// the press, since Leiya1MouseUp reads the position from the canvas.
void TFRycad1::Leiya1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (Button != Qt::RightButton)
        return;
    cadBox1->FWriteGrupe_No = Leiya1->FWriteGrupe_No;
    cadBox1->FWriteReiya_No = Leiya1->FWriteReiya_No;
}

// Runs for either button: a left click can change the read states, which go from the bar to the
// store here.
void TFRycad1::Leiya1MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    TcadBox& b = *cadBox1;
    Sencoltyp_Hen(b.FWriteGrupe_No, b.FWriteReiya_No, false);
    b.MyDraw1->FRead_Check = Leiya1->Read_Check;
    // The write group changes by the right button, so the scale box needs following up just then.
    // Its text is rewritten when the scale differs, which leaves an unchanged entry alone.
    if (Button == Qt::RightButton) {
        const double scale = b.FGrupe_Scale[b.FWriteGrupe_No & 15];
        if (ScaleBox1->Anser != scale) {
            ScaleBox1->Anser = scale;
            ScaleBox1->setEditText(kernel::BoxValueText(scale));
        }
    }
    Speed_GL_hyozi();
}

// Names are padded, not cut: a longer name stays whole. With a group scale of 50 the group text
// ends in " 1/ 50", with 100 in " 1/100", because the number is set three wide.
QString LayerBarMessage(bool layerMode, int cell, int writeGroup, double groupScale)
{
    if (cell < 0 || cell > 15)
        return {};
    const model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    const QString number = cell < 10 ? QString::number(cell) : GLLabel(cell);
    if (layerMode)
        return u'(' + number + QStringLiteral(") ") +
               names.layerName(writeGroup & 15, cell).leftJustified(8, u' ') + u' ';
    return u'[' + number + QStringLiteral("] ") + names.groupName(cell).leftJustified(16, u' ') +
           Format(" 1/%3g", groupScale);
}

void TFRycad1::Leiya1MouseMove(Qt::KeyboardModifiers, int, int Y)
{
    TcadBox& b = *cadBox1;
    const bool layerMode = Leiya1->LG_checkd;
    const uint8_t colNo = layerMode ? 0 : 1;
    const int cell = layerMode ? Leiya1->FMoveLayNo : Leiya1->FMoveGlpNo;
    // Outside the cells the scale is 0, but it is not shown, as LayerBarMessage returns an empty
    // text for such a cell.
    const double scale = cell >= 0 && cell <= 15 ? b.FGrupe_Scale[static_cast<size_t>(cell)] : 0;
    b.ShortMsg3(LayerBarMessage(layerMode, cell, Leiya1->FWriteGrupe_No, scale), colNo);
    // At a Y of 2 or less this second message follows the first under the same colNo.
    if (Y <= 2)
        b.ShortMsg3(QStringLiteral("ursakuga"), colNo);
}

// The full repaint is costly, so it waits until the pointer leaves and is skipped when
// FG_click_han was not set. Clearing the flag keeps the next leave from repainting again.
void TFRycad1::Leiya1MouseLeave()
{
    if (!Leiya1->FG_click_han)
        return;
    Leiya1->FG_click_han = false;
    Leiya1->Repaint();
    FullRepaint();
}

void TFRycad1::GLview1MouseUp(Qt::MouseButton Button)
{
    if (LayerDisplayDialog && (Button == Qt::LeftButton || Button == Qt::RightButton)) {
        // The dialog covers the space between the bars. With the window at (100, 50), 1200 x 800
        // in size, a left panel 60 wide, a tool bar 40 high and a bottom bar 50 high, it gets
        // (160, 90) and 1140 x 710.
        const int left = x() + Panel3->width();
        const int top = y() + ToolBar1->height();
        const QRect bounds(left, top, width() - Panel3->width(),
                           height() - Panel2->height() - ToolBar1->height());
        LayerDisplayDialog(*this, Button == Qt::RightButton, bounds);
        // The dialog may have moved the write position, so the label, the pen and the layer's
        // command are brought up to date from the canvas.
        Speed_GL_hyozi();
        Sencoltyp_Hen(cadBox1->FWriteGrupe_No, cadBox1->FWriteReiya_No, false);
    }
    FullRepaint();
}

void TFRycad1::Action54Execute(QObject*)
{
    // The bar is refreshed even when no dialog can be opened.
    LeiyabaSakugasyori();
    if (!LayerDisplayDialog)
        return;
    const QPoint at = canvasWidget->mapToGlobal(QPoint(0, 0));
    // The rectangle starts 56 above the canvas and is 64 taller, so it ends 8 below the canvas's
    // lower edge.
    LayerDisplayDialog(*this, true,
                       QRect(at.x(), at.y() - 56, canvasWidget->width(), canvasWidget->height() + 64));
    Speed_GL_hyozi();
    // The canvas shows the states and the write position just applied.
    FullRepaint();
}

// The same steps as Action54Execute, with the layer view in place of the group view.
void TFRycad1::Action73Execute(QObject*)
{
    LeiyabaSakugasyori();
    if (!LayerDisplayDialog)
        return;
    const QPoint at = canvasWidget->mapToGlobal(QPoint(0, 0));
    LayerDisplayDialog(*this, false,
                       QRect(at.x(), at.y() - 56, canvasWidget->width(), canvasWidget->height() + 64));
    Speed_GL_hyozi();
    FullRepaint();
}

// ---- The memories ----

void TFRycad1::GL_Touroku(int slot)
{
    if (slot < 0 || slot >= GLMemoryCount)
        return;
    TcadBox& b = *cadBox1;
    GLMemorySlot& m = GL_data[static_cast<size_t>(slot)];
    m.LGCheck = Leiya1->LGCheck;
    m.LCheck = Leiya1->LCheck;
    m.FR_ban = Leiya1->FR_ban;
    // The effective states are taken from the store and not from the bar's own Read_Check.
    m.Read_Check = b.MyDraw1->FRead_Check;
    m.WriteGrupe_No = b.FWriteGrupe_No;
    m.WriteReiya_No = b.FWriteReiya_No;
    m.ViewKept = koteiSpeedButton->isChecked();
    // When the view is not fixed, the numbers of an earlier store stay in the slot; GL_Idou tests
    // ViewKept before it reads them.
    if (m.ViewKept) {
        m.bairitu = b.Fbairitu;
        m.center_x = b.center_x;
        m.center_y = b.center_y;
        m.left_x = b.left_x;
        m.left_y = b.left_y;
        m.Right_x = b.Right_x;
        m.Right_y = b.Right_y;
    }
}

// Puts a slot back into the bar, the store and the canvas, then redraws. It does not check that
// the slot was ever stored: N112Click and RecallMemory test the tick first.
void TFRycad1::GL_Idou(int slot)
{
    if (slot < 0 || slot >= GLMemoryCount)
        return;
    TcadBox& b = *cadBox1;
    const GLMemorySlot& m = GL_data[static_cast<size_t>(slot)];
    Leiya1->LGCheck = m.LGCheck;
    Leiya1->FR_ban = m.FR_ban;
    Leiya1->LCheck = m.LCheck;
    Leiya1->Read_Check = m.Read_Check;
    b.MyDraw1->FRead_Check = Leiya1->Read_Check;
    Leiya1->FRG_ban = m.WriteGrupe_No;
    // The comparison must come before the next assignment, which makes both numbers equal. A
    // command in progress is cancelled when the write group changes and is left running otherwise.
    if (m.WriteGrupe_No != b.FWriteGrupe_No)
        b.All_Esc(true);
    b.FWriteGrupe_No = Leiya1->FWriteGrupe_No = m.WriteGrupe_No;
    b.FWriteReiya_No = Leiya1->FWriteReiya_No = m.WriteReiya_No;
    const double scale = b.FGrupe_Scale[b.FWriteGrupe_No & 15];
    ScaleBox1->Anser = scale;
    ScaleBox1->setEditText(kernel::BoxValueText(scale));
    Leiya1->zokuseihenko(b.FWriteGrupe_No & 15, b.FWriteReiya_No & 15);
    LeiyabaSakugasyori();
    Speed_GL_hyozi();
    if (m.ViewKept) {
        // The stored view goes into the H_ fields, and MResize below is called once these and the
        // fixed flag are set.
        b.H_bairitu = m.bairitu;
        b.H_center_x = m.center_x;
        b.H_center_y = m.center_y;
        b.H_Left_x = m.left_x;
        b.H_Left_y = m.left_y;
        b.H_Right_x = m.Right_x;
        b.H_Right_y = m.Right_y;
        b.FView_hani_Kotei = true;
    } else {
        b.FView_hani_Kotei = false;
    }
    // setChecked does not send clicked, so the fixed-view action is not run a second time.
    koteiSpeedButton->setChecked(m.ViewKept);
    if (QAction* Action15 = ActionOfTag(62)) {
        // A QAction shows a tick when it is checkable, so this comes before the tick.
        Action15->setCheckable(true);
        Action15->setChecked(m.ViewKept);
    }
    b.MResize();
    FullRepaint();
}

void TFRycad1::N111Click(QObject* Sender)
{
    auto* item = qobject_cast<QAction*>(Sender);
    if (!item)
        return;
    const int n = item->data().toInt();
    if (n < 1 || n > GLMemoryCount)
        return;
    const size_t i = static_cast<size_t>(n - 1);
    // The click has just flipped the item, so storing a filled slot again would have unticked it.
    // Both ticks are therefore set by hand.
    N111_511[i]->setChecked(true);
    N112_512[i]->setChecked(true);
    GL_Touroku(n - 1);
    if (QAction* a = MemoryRecallAction(n - 1))
        a->setEnabled(true);
}

void TFRycad1::N112Click(QObject* Sender)
{
    auto* item = qobject_cast<QAction*>(Sender);
    if (!item)
        return;
    // 10-14 become slots 0-4.
    const int slot = item->data().toInt() - 10;
    if (slot < 0 || slot >= GLMemoryCount)
        return;
    // The menu ticks the item on the click: whether the slot was stored is
    // the tick of its store item.
    item->setChecked(N111_511[static_cast<size_t>(slot)]->isChecked());
    if (item->isChecked())
        GL_Idou(slot);
}

// Clears the ticks and disables the recall actions. The contents of GL_data stay, but nothing
// recalls them until the slot is stored again.
void TFRycad1::N71Click()
{
    for (int i = 0; i < GLMemoryCount; ++i) {
        N111_511[static_cast<size_t>(i)]->setChecked(false);
        N112_512[static_cast<size_t>(i)]->setChecked(false);
        if (QAction* a = MemoryRecallAction(i))
            a->setEnabled(false);
    }
}

void TFRycad1::Action68Execute(QObject*) { RecallMemory(0); }
void TFRycad1::Action69Execute(QObject*) { RecallMemory(1); }
void TFRycad1::Action70Execute(QObject*) { RecallMemory(2); }
void TFRycad1::Action71Execute(QObject*) { RecallMemory(3); }
void TFRycad1::Action72Execute(QObject*) { RecallMemory(4); }

// Returns the first action with the tag, or null when there is none, so callers have to test the
// result.
QAction* TFRycad1::ActionOfTag(int tag) const
{
    for (QAction* a : ActionList)
        if (a && ActionTag(a) == tag)
            return a;
    return nullptr;
}

// The slot is used as an index without a check; the callers pass the constants 0-4. An unticked
// recall item means an empty slot, and the call does nothing.
void TFRycad1::RecallMemory(int slot)
{
    if (N112_512[static_cast<size_t>(slot)]->isChecked())
        GL_Idou(slot);
}

} // namespace ui
