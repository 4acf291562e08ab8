// The main window's menu items and small buttons that open no command
// panel: the view-aid dialogs, the offset and quick command windows, the
// fixed view, the paint display, the parts of the window shown or hidden,
// and the dialogs of other parts, offered once their maker is given.

#include "canvas/cursor_ring.h"
#include "canvas/tcadbox.h"
#include "model/program_records.h"
#include "platform/message_box.h"
#include "ui/canvas_widget.h"
#include "ui/controls/pen_button.h"
#include "ui/controls/layer_bar.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/basic_settings/basic_settings_dialog.h"
#include "ui/dialogs/box_list_settings_dialog.h"
#include "ui/dialogs/clipboard_table_dialog.h"
#include "ui/dialogs/dimension_settings_dialog.h"
#include "ui/dialogs/edit_options_dialog.h"
#include "ui/dialogs/external_program_list_dialog.h"
#include "ui/dialogs/group_layer_settings_dialog.h"
#include "ui/dialogs/key_settings_dialog.h"
#include "ui/dialogs/line_pitch_dialog.h"
#include "ui/dialogs/offset_popups.h"
#include "ui/dialogs/pen_choice_popup.h"
#include "ui/dialogs/quick_command_window.h"
#include "ui/dialogs/system_settings_dialog.h"
#include "ui/dialogs/text_base_frame_dialog.h"
#include "ui/dialogs/text_search_window.h"
#include "ui/dialogs/view_aid_dialogs.h"
#include "ui/mainwindow/actions_table.h"
#include "ui/mainwindow/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QToolButton>

namespace ui {

namespace {

// Typing goes to the dialog, not into a composition of the main window.
void CloseInputMethod() { QGuiApplication::inputMethod()->reset(); }

} // namespace

// Besides filling the hooks, this reads registry_ once, so the canvas handlers must be registered
// before it runs. Actions 5, 63, 64 and 65 need no BindAction line here, because SetMenuDialog
// binds them together with their makers. The lambdas take the canvas from the window when they
// run, not when they are bound.
void TFRycad1::BindMenuDialogActions()
{
    // The view-aid dialogs of this window.
    AxisAngleDialog = [](TFRycad1& w, QPoint cursor, bool atCursor) {
        TFZikukaku1 d(&w, *w.cadBox1);
        d.adjustSize();
        if (atCursor)
            PlaceAboveCursor(d, cursor);
        else
            d.move(w.x() + w.width() / 2 - d.frameGeometry().width() * 3 / 4, w.y() + 80);
        // exec returns once the dialog is closed, so Ziku_Set can still be read from the local
        // object. Both callers put the result on zikuSpeedButton1 as its checked state.
        d.exec();
        return d.Ziku_Set;
    };
    ScaleMarkDialog = [](TFRycad1& w, QPoint cursor) {
        TFmomori1 d(&w);
        d.adjustSize();
        PlaceAboveCursor(d, cursor);
        d.exec();
    };
    WritePenDialog = [](TFRycad1& w, QPoint topLeft) {
        TcadBox& b = *w.cadBox1;
        TS_Erabu d(&w, b, w.MSpeedButton1);
        d.move(topLeft);
        // The popup is given numbers one lower than the canvas keeps: pen 3 goes in as 2. The
        // canvas values must be at least 1, as 0 would turn into 255 in the cast.
        d.irocopy(b.Pen_color, static_cast<uint8_t>(b.FPencol - 1),
                  static_cast<uint8_t>(b.FPentyp - 1));
        d.exec();
    };
    GridDialog = [](TFRycad1& w) {
        TFgrid1 d(&w, *w.cadBox1);
        d.adjustSize();
        // The centre is worked out from the dialog's size, so adjustSize has to come first.
        d.move(w.geometry().center() - d.rect().center());
        d.exec();
    };
    // "基本設定" opens at the window's place; "ﾍﾟｲﾝﾄ色変更" where the dialog
    // places itself.
    const auto basicSettings = [](BasicSettingsMode mode) {
        // The mode is captured by copy because the outer lambda has returned long before the
        // dialog is opened. A null result means that no window outlives the call; the text search
        // maker is the one here that returns a window.
        return [mode](TFRycad1& w, QPoint topLeft) -> QWidget* {
            TPagesDlg d(&w, w, *w.cadBox1, model::ProgramWideRecords(), BasicSettingsPlace(&w));
            // A point of (0, 0) counts as null and means "no place asked for"; the paint colours
            // handler passes QPoint() for this.
            if (!topLeft.isNull())
                d.move(topLeft);
            d.OpenAs(mode);
            d.exec();
            return nullptr;
        };
    };
    SetMenuDialog(MenuDialog::BasicSettings, basicSettings(BasicSettingsMode::All));
    SetMenuDialog(MenuDialog::PaintColours, basicSettings(BasicSettingsMode::PaintColours));
    SetMenuDialog(MenuDialog::TextFrameSettings, [](TFRycad1& w, QPoint topLeft) -> QWidget* {
        TFMozi_set1 d(&w, *w.cadBox1, w.DriveKakikomi);
        d.adjustSize();
        d.move(topLeft);
        d.exec();
        return nullptr;
    });
    SetMenuDialog(MenuDialog::DimensionSettings, [](TFRycad1& w, QPoint topLeft) -> QWidget* {
        TsunpoSet d(&w, *w.cadBox1, w.DriveKakikomi);
        d.move(topLeft);
        d.exec();
        return nullptr;
    });
    BindSettingsMenuDialogs();
    BindAction(55, [this](QObject* s) { Action55Execute(s); });
    BindAction(56, [this](QObject* s) { Action56Execute(s); });
    BindAction(15, [this](QObject* s) { Action15Execute(s); });
    BindAction(2, [this](QObject* s) { Action2Execute(s); });
    BindAction(47, [this](QObject* s) { Action47Execute(s); });
    BindAction(29, [this](QObject* s) { Action29Execute(s); });
    BindAction(45, [this](QObject* s) { Action45Execute(s); });
    BindAction(61, [this](QObject* s) { Action61Execute(s); });
    BindAction(44, [this](QObject* s) { Action44Execute(s); });
    // The attribute pick runs as a sub-command only once the canvas has its
    // handlers: entering a mode without them would leave the running
    // command without input.
    const ModeHandlers& pick = registry_.handlers(dtzokusei);
    // The test is made once, at binding time: handlers registered later do not bring action 3 to
    // life without another call.
    if (pick.Down || pick.Up)
        BindAction(3, [this](QObject* s) { Action3Execute(s); });
}

void TFRycad1::BindSettingsMenuDialogs()
{
    KeySettingsDialog = [](TFRycad1& w, QPoint topLeft) {
        TFkey1 d(&w, w.ActionList, w.DriveKakikomi);
        d.move(topLeft);
        d.exec();
    };
    BindAction(52, [this](QObject* s) { Action52Execute(s); });
    SetMenuDialog(MenuDialog::TextSearch, [](TFRycad1& w, QPoint) -> QWidget* {
        // Created on the heap and returned, since this window stays open beside the main window.
        // The point goes unused here because N66Click moves the window itself.
        return new TFkensa1(&w, *w.cadBox1, w.canvasWidget);
    });
    SetMenuDialog(MenuDialog::BoxListSettings, [](TFRycad1& w, QPoint topLeft) -> QWidget* {
        TCmblst1 d(&w, w.DriveKakikomi);
        // For this dialog the point's x is the middle, not the left edge: with x 600 and a dialog
        // 300 wide, the left edge lands at 450.
        d.move(topLeft.x() - d.frameGeometry().width() / 2, topLeft.y());
        d.exec();
        return nullptr;
    });
    SetMenuDialog(MenuDialog::SystemSettings, [](TFRycad1& w, QPoint topLeft) -> QWidget* {
        Tbackset d(&w, w.Timer1, QCoreApplication::applicationFilePath());
        d.move(topLeft);
        d.exec();
        return nullptr;
    });
    SetMenuDialog(MenuDialog::About, [](TFRycad1& w, QPoint topLeft) -> QWidget* {
        TcadBox& canvas = *w.cadBox1;
        TAboutBox d(&w, [&canvas] { canvas.Data_kakunin(); });
        d.move(topLeft);
        d.exec();
        return nullptr;
    });
    // The program choice and the reading of the program's result from the
    // clipboard; the settings block comes from its own owner.
    ExternalProgramParts parts = externalParts_;
    parts.chooseProgram = [](TFRycad1& w, QPoint topLeft, QString& name) {
        TFprog1 d(&w, w.DriveKakikomi);
        d.move(topLeft);
        d.exec();
        // The name is handed over whatever the user chose, so a caller has to go by the returned
        // flag before using it.
        name = d.f_name;
        return d.ProHan == 1;
    };
    parts.buildTable = [](TFRycad1& w) {
        ReadClipboardTable(&w, *w.cadBox1, w.PictureClipboard(), w.DriveKakikomi);
    };
    // The record was copied from externalParts_ and only two of its members replaced, so whatever
    // its other owner has already put there is kept.
    SetExternalProgramParts(std::move(parts));
}

namespace {

// The action or menu item of each dialog of another part.
int ActionOfMenuDialog(TFRycad1::MenuDialog d)
{
    switch (d) {
    case TFRycad1::MenuDialog::BasicSettings: return 5;
    case TFRycad1::MenuDialog::PaintColours: return 65;
    case TFRycad1::MenuDialog::SystemSettings: return 30;
    case TFRycad1::MenuDialog::DimensionSettings: return 63;
    case TFRycad1::MenuDialog::TextFrameSettings: return 64;
    // Zero says that the dialog has no numbered action. Text search, box list and About end here;
    // they are started by the menu items given to RegisterMenuDialogItem.
    default: return 0;
    }
}

} // namespace

// Works before or after SetMenuDialog: the item is enabled at once if the maker is already there,
// otherwise SetMenuDialog enables it later. The item must not be null, and registering it twice
// would connect it twice and run its click handler twice per choice.
void TFRycad1::RegisterMenuDialogItem(MenuCommand command, QAction* item)
{
    // Count is only a starting value; commands without a dialog here return before it could be
    // used as an index.
    MenuDialog d = MenuDialog::Count;
    switch (command) {
    case MenuCommand::TextSearch: d = MenuDialog::TextSearch; break;
    case MenuCommand::BoxListSettings: d = MenuDialog::BoxListSettings; break;
    case MenuCommand::About: d = MenuDialog::About; break;
    default: return;
    }
    menuDialogItems_[static_cast<size_t>(d)] = item;
    item->setEnabled(static_cast<bool>(menuDialogs_[static_cast<size_t>(d)]));
    connect(item, &QAction::triggered, this, [this, d] {
        switch (d) {
        case MenuDialog::TextSearch: N66Click(); break;
        case MenuDialog::BoxListSettings: N76Click(); break;
        // Only three values can reach this switch, so the default is About.
        default: About1Click(); break;
        }
    });
}

// An empty maker is allowed and withdraws the dialog: its menu item is disabled and its numbered
// action is bound to an empty handler. A later call for the same dialog replaces the maker.
void TFRycad1::SetMenuDialog(MenuDialog which, MenuDialogMaker maker)
{
    const auto i = static_cast<size_t>(which);
    if (i >= menuDialogs_.size())
        return;
    // Noted before the move, since a moved-from maker can no longer be relied on to tell whether
    // one was given.
    const bool given = static_cast<bool>(maker);
    menuDialogs_[i] = std::move(maker);
    if (QAction* item = menuDialogItems_[i])
        item->setEnabled(given);
    // The button exists only after CreateViewAidButtons, which creates it disabled. That method
    // therefore has to run before the paint colours maker is set, or the button stays disabled.
    if (which == MenuDialog::PaintColours && ptitButton1)
        ptitButton1->setEnabled(given);
    const int n = ActionOfMenuDialog(which);
    if (n == 0)
        return;
    std::function<void(QObject*)> handler;
    if (given) {
        switch (which) {
        case MenuDialog::BasicSettings:
            // The place is worked out inside the handler, so it follows the window wherever it
            // stands when the item is chosen. A window at x 100, y 50 gives 250, 130.
            handler = [this](QObject*) {
                RunMenuDialog(MenuDialog::BasicSettings, QPoint(x() + 150, y() + 80), false);
                PenButtonFromCanvas(true);
            };
            break;
        case MenuDialog::PaintColours:
            handler = [this](QObject*) {
                RunMenuDialog(MenuDialog::PaintColours, QPoint(), false);
                // The paint colours leave the pen button's background as it is; only the basic
                // settings take over the canvas colour as well.
                PenButtonFromCanvas(false);
            };
            break;
        case MenuDialog::SystemSettings:
            handler = [this](QObject*) {
                RunMenuDialog(MenuDialog::SystemSettings, QPoint(x() + 100, y() + 80), false);
            };
            break;
        case MenuDialog::DimensionSettings:
            handler = [this](QObject*) {
                RunMenuDialog(MenuDialog::DimensionSettings, QPoint(x() + width() / 4, y() + 80),
                              false);
            };
            break;
        // Only TextFrameSettings is left at this point, as dialogs without an action number
        // returned above. It is the one that also ends a running text composition first.
        default:
            handler = [this](QObject*) {
                RunMenuDialog(MenuDialog::TextFrameSettings, QPoint(x() + width() / 4, y() + 80),
                              true);
            };
            break;
        }
    }
    BindAction(n, std::move(handler));
}

// The maker's result is dropped, so this suits makers that finish their dialog before returning.
// The stored maker is called through a reference and must not be replaced while its dialog is
// open.
void TFRycad1::RunMenuDialog(MenuDialog which, QPoint topLeft, bool closeInputMethod)
{
    const MenuDialogMaker& make = menuDialogs_[static_cast<size_t>(which)];
    if (!make)
        return;
    if (closeInputMethod)
        CloseInputMethod();
    make(*this, topLeft);
}

void TFRycad1::PenButtonFromCanvas(bool background)
{
    TcadBox& b = *cadBox1;
    // The remainder keeps the index inside the colour table: with 16 colours, pen 17 takes entry
    // 1. The table must not be empty.
    MSpeedButton1->FSencolor = b.Pen_color[b.FPencol % b.Pen_color.size()];
    MSpeedButton1->Fpstyle = b.FPentyp - 1;
    if (background)
        MSpeedButton1->FBackcolor = b.Color;
    // The window keeps its own copies of the pen values, which have to follow the button;
    // MSpeedButton1Click copies them in the same way.
    FSencolor = MSpeedButton1->FSencolor;
    Fpstyle = MSpeedButton1->Fpstyle;
    FBackcolor = MSpeedButton1->FBackcolor;
    MSpeedButton1->update();
}

void TFRycad1::N76Click()
{
    // The dialog's middle goes below the window's middle.
    RunMenuDialog(MenuDialog::BoxListSettings, QPoint(x() + width() / 2, y() + 80), false);
}

void TFRycad1::About1Click()
{
    RunMenuDialog(MenuDialog::About, QPoint(x() + width() / 4, y() + 100), false);
}

void TFRycad1::N66Click()
{
    // One search window at a time: while the pointer is set, choosing the item again does nothing.
    if (textSearchWindow_)
        return;
    const MenuDialogMaker& make = menuDialogs_[static_cast<size_t>(MenuDialog::TextSearch)];
    if (!make)
        return;
    // A maker may return null; then nothing is stored and the next choice tries again.
    if (QWidget* w = make(*this, QPoint(x() + Panel3->width() + 10, y() + 90))) {
        textSearchWindow_ = w;
        w->move(x() + Panel3->width() + 10, y() + 90);
        w->show();
    }
}

void TFRycad1::Action3Execute(QObject*) { cadBox1->dtcommand_Stock(dtzokusei); }

void TFRycad1::Action29Execute(QObject*)
{
    Tsendot d(this, *cadBox1, DriveKakikomi);
    d.move(x() + width() / 4, y() + 80);
    d.exec();
}

void TFRycad1::Action45Execute(QObject*)
{
    TFHensyu1 d(this, *cadBox1);
    d.move(x() + width() / 4, y() + 80);
    d.exec();
    // Read after exec, so that the window's copy takes up a change made on the canvas while the
    // dialog was open.
    DHorakuHanDel = cadBox1->FHorakuHanDel;
}

void TFRycad1::Action61Execute(QObject*)
{
    TFsetei2 d(this, GroupLayerSettingsTargets{*cadBox1, Leiya1->leyson, ScaleBox1, DriveKakikomi,
                                              [this] { FullRepaint(); }});
    d.move(x() + Panel3->width() + 10, y() + 80);
    d.exec();
}

// Panel2, Speedofset1 and MSpeedButton1 must exist already. The arrow buttons are children of
// Panel2, which deletes them with itself.
void TFRycad1::CreateViewAidButtons()
{
    auto arrow = [this](const QString& name) {
        auto* b = new QToolButton(Panel2);
        b->setText(QStringLiteral("▼"));
        b->setObjectName(name);
        b->setAutoRaise(true);
        return b;
    };
    zikuSpeedButton2 = arrow(QStringLiteral("zikuSpeedButton2"));
    SetHint(zikuSpeedButton2, QStringLiteral("|軸角設定"));
    connect(zikuSpeedButton2, &QToolButton::clicked, this, [this] { zikuSpeedButton2Click(); });
    SpeedmemoButton2 = arrow(QStringLiteral("SpeedmemoButton2"));
    SetHint(SpeedmemoButton2, QStringLiteral("|目盛り設定"));
    connect(SpeedmemoButton2, &QToolButton::clicked, this, [this] { SpeedmemoButton2Click(); });
    // The paint colours' dialog belongs to the basic settings.
    ptitButton1 = arrow(QStringLiteral("ptitButton1"));
    SetHint(ptitButton1, QStringLiteral("|ﾍﾟｲﾝﾄ色変更"));
    ptitButton1->setEnabled(false);
    connect(Speedofset1, &QToolButton::clicked, this, [this] { Speedofset1Click(); });
    connect(MSpeedButton1, &QAbstractButton::clicked, this, [this] { MSpeedButton1Click(); });
    connect(ptitButton1, &QToolButton::clicked, this, [this] {
        // Going through the action lets the button and the menu item share one handler; a missing
        // or disabled action makes the click do nothing.
        if (Action[65] && Action[65]->isEnabled())
            Action[65]->trigger();
    });
}

void TFRycad1::Action55Execute(QObject*)
{
    CloseInputMethod();
    if (AxisAngleDialog)
        zikuSpeedButton1->setChecked(AxisAngleDialog(*this, QCursor::pos(), false));
}

void TFRycad1::zikuSpeedButton2Click()
{
    CloseInputMethod();
    if (!AxisAngleDialog)
        return;
    zikuSpeedButton1->setChecked(AxisAngleDialog(*this, QCursor::pos(), true));
    // The angle is copied only after the dialog has closed, when the canvas holds the final value.
    s_zikukaku = cadBox1->SunPo.Zikukaku;
}

void TFRycad1::SpeedmemoButton2Click()
{
    CloseInputMethod();
    if (ScaleMarkDialog)
        ScaleMarkDialog(*this, QCursor::pos());
}

void TFRycad1::MSpeedButton1Click()
{
    if (WritePenDialog)
        WritePenDialog(*this, QPoint(x() + 2, y() + 70));
    // The popup was given the button itself, so the choice is read back from there. Without a
    // popup the copies simply repeat the button's present values.
    FSencolor = MSpeedButton1->FSencolor;
    Fpstyle = MSpeedButton1->Fpstyle;
    MSpeedButton1->update();
    QuickPenShow();
}

// ---- Tool windows ----

void TFRycad1::Action47Execute(QObject*)
{
    if (mquick2) {
        QuickWindowClose();
        return;
    }
    // The canvas corner is measured within the window and then added to the window's place. With
    // the window at 100, 50 and the canvas at 180, 90 inside it, the quick window goes to 280,
    // 200.
    const QPoint canvasAt = canvasWidget->mapTo(this, QPoint(0, 0));
    QuickWindowCreate(x() + canvasAt.x(), y() + canvasAt.y() + 60);
}

void TFRycad1::OffsetWindowClose()
{
    if (MyOfset1) {
        QWidget* o = MyOfset1;
        // Cleared before the delete, so that code running during the destruction already finds no
        // offset window.
        MyOfset1 = nullptr;
        delete o; // it stores its place as it goes
    }
    // The offset is reset even if no window was open, so closing never leaves a shift behind on
    // the canvas.
    cadBox1->SunPo.ofs_x = 0;
    cadBox1->SunPo.ofs_y = 0;
}

void TFRycad1::Action56Execute(QObject*)
{
    if (MyOfset1) {
        OffsetWindowClose();
    } else {
        CloseInputMethod();
        MyOfset1 = new TFOfset1(this, *cadBox1, ofv_left, ofv_top);
        MyOfset1->move(x() + ofv_left, y() + ofv_top);
        MyOfset1->show();
    }
    // setChecked sends no clicked signal, so Speedofset1Click does not run a second time. The
    // button is turned over rather than set, which relies on it having matched the window before.
    Speedofset1->setChecked(!Speedofset1->isChecked());
}

void TFRycad1::Speedofset1Click()
{
    // A click has already turned the button over, so isChecked gives the new state: checked asks
    // for the window, unchecked closes it.
    if (Speedofset1->isChecked() && !MyOfset1) {
        // Through the button the window is kept reachable inside the main
        // window, whatever place was stored.
        int left = ofv_left, top = ofv_top;
        // In a window 1000 wide and 700 high, a stored left of 1400 becomes 500 and a stored top
        // of 900 becomes 690; negative values become 0.
        if (left > width())
            left = width() / 2;
        if (left < 0)
            left = 0;
        if (top > height())
            top = height() - 10;
        if (top < 0)
            top = 0;
        // The window is given the stored place, while the corrected one is used only for the move.
        MyOfset1 = new TFOfset1(this, *cadBox1, ofv_left, ofv_top);
        MyOfset1->move(x() + left, y() + top);
        MyOfset1->show();
    } else {
        OffsetWindowClose();
    }
}

// ---- Single steps ----

void TFRycad1::Action15Execute(QObject*)
{
    QAction* a = Action[15];
    a->setCheckable(true);
    a->setChecked(!a->isChecked());
    TcadBox& b = *cadBox1;
    b.FView_hani_Kotei = a->isChecked();
    if (koteiSpeedButton)
        koteiSpeedButton->setChecked(b.FView_hani_Kotei);
    // On release the H_ values take over the scale, centre and corners of the view now shown.
    // Switching the fixed view on leaves them untouched.
    if (!b.FView_hani_Kotei) {
        b.H_bairitu = b.Fbairitu;
        b.H_center_x = b.center_x;
        b.H_center_y = b.center_y;
        b.H_Left_x = b.left_x;
        b.H_Left_y = b.left_y;
        b.H_Right_x = b.Right_x;
        b.H_Right_y = b.Right_y;
    }
}

void TFRycad1::Action2Execute(QObject*)
{
    // Choosing the item turns its tick over, and the fills are shown or
    // taken away as the paint button does it: rebuilt or cleared, the fill
    // display switched with them and the canvas repainted at once; the
    // button and the tick then agree.
    const bool shown = PAINT1 ? PAINT1->isChecked() : paintSpeedButton->isChecked();
    paintSpeedButton->setChecked(!shown);
    // Setting the button's state sends no clicked signal, so its click handler is called by hand,
    // after the new state is in place.
    paintSpeedButtonClick();
}

void TFRycad1::N29Click()
{
    cadBox1->ALLCancel();
}

void TFRycad1::N83Click() { cadBox1->kioku_Cls(); }

void TFRycad1::N33Click()
{
    ActionExecute(24, nullptr);
    // isHidden tells the panel's own setting; isVisible would also be false whenever the main
    // window itself is not shown. The same holds for Panel2 in N35Click.
    Panel3->setVisible(Panel3->isHidden());
}

void TFRycad1::N35Click() { Panel2->setVisible(Panel2->isHidden()); }

void TFRycad1::N62Click()
{
    platform::MessageRequest r;
    r.text = QStringLiteral("現在はヘルプファイルは有りません。\nRyCADのHPの気ままに解説をご覧ください。");
    r.kind = platform::MsgKind::Confirmation;
    r.buttons = platform::MbOK;
    platform::ShowMessageBox(r);
}

} // namespace ui
