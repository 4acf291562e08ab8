// The main window's actions: made from the action table with their tool
// buttons and menu items, the tick of the command in use, and the common
// switch of every action that opens a command panel.

#include "canvas/slots/fill_slots.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "ui/canvas_widget.h"
#include "ui/mainwindow/actions_table.h"
#include "ui/mainwindow/keys_shortcuts.h"
#include "ui/mainwindow/main_settings_file.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/panel_host.h"
#include "ui/panels/command_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace ui {

namespace {

QString ActionCaption(const ActionDef& d)
{
    return d.caption ? QString::fromUtf16(d.caption) : QStringLiteral("Action%1").arg(d.n);
}

// A menu item with a caption of its own: it runs its action and shows the
// action's state.
QAction* OwnCaptionItem(QAction* action, const QString& caption, QObject* parent)
{
    auto* item = new QAction(caption, parent);
    auto sync = [item, action] {
        item->setEnabled(action->isEnabled());
        item->setCheckable(action->isCheckable());
        item->setChecked(action->isChecked());
    };
    sync();
    QObject::connect(action, &QAction::changed, item, sync);
    QObject::connect(item, &QAction::triggered, action, [action, sync] {
        action->trigger();
        sync(); // the item's own toggle must not outlive the action's state
    });
    return item;
}

uint8_t& VariantField(TFRycad1& w, VariantByte v)
{
    switch (v) {
    case VariantByte::zokukara_copy: return w.zokukara_copy;
    case VariantByte::zokukara_syokyo: return w.zokukara_syokyo;
    case VariantByte::Mozikara_hiki: return w.Mozikara_hiki;
    case VariantByte::zokusei_seiriiko: return w.zokusei_seiriiko;
    case VariantByte::zogen_iko: return w.zogen_iko;
    case VariantByte::fugo_iko: return w.fugo_iko;
    case VariantByte::buntoku_iko: return w.buntoku_iko;
    case VariantByte::moku_iko: return w.moku_iko;
    case VariantByte::dot_iko: return w.dot_iko;
    case VariantByte::takaku_iko: return w.takaku_iko;
    case VariantByte::torifugo_iko:
    case VariantByte::None: break;
    }
    return w.torifugo_iko;
}

// The line command starts with a draw type of its own: the measuring and
// picking types (16-18, above 20) become the single line, and the rectangle
// between two points that the rectangle panel set gives back the type it
// replaced.
void DrawTypeRule()
{
    auto own = [](uint8_t t) { return t == 16 || t == 17 || t == 18 || t > 20; };
    uint8_t& t = KomandSet1.DrafRenTyp;
    const uint8_t before = KomandSet1.DrafRenTypMae;
    if (own(t))
        t = 0;
    else if (t == 8)
        t = (before == 8 || own(before)) ? 0 : before;
}

} // namespace

void TFRycad1::CreateActions()
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const ActionDef& d : ActionTable()) {
        auto* a = new QAction(ActionCaption(d), this);
        a->setObjectName(QStringLiteral("Action%1").arg(d.n));
        a->setProperty("category", QStringLiteral("リスト"));
        SetActionTag(a, d.tag);
        // The first shortcut is the primary one, which no action has; the
        // keys are secondary shortcuts.
        QList<QKeySequence> keys{QKeySequence()};
        if (d.key)
            keys.push_back(QKeySequence(QString::fromLatin1(d.key), QKeySequence::PortableText));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        if (d.kind == ActionKind::Panel) {
            // A command is ticked only by its code; an unticked action is not
            // checkable, so choosing it never ticks it by itself.
            group->addAction(a);
            connect(a, &QAction::toggled, this, [this, a, n = d.n](bool on) {
                if (on) {
                    PressToolButton(toolButtonOf_[n]);
                } else {
                    a->setCheckable(false);
                    if (QToolButton* b = toolButtonOf_[n])
                        b->setChecked(false);
                }
            });
        }
        connect(a, &QAction::triggered, this, [this, a, n = d.n] {
            // Only code ticks an action: choosing a ticked setting (the
            // fixed view, the paint display) leaves its tick to its handler.
            if (a->isCheckable() && !a->actionGroup())
                a->setChecked(!a->isChecked());
            ActionList1Execute(a);
            ActionExecute(n, a);
            // The Alt form ends with the text panel, which the action may
            // have replaced.
            if (MozikaHan)
                key_plain_restore();
        });
        addAction(a);
        Action[d.n] = a;
    }
    ActionList.clear();
    for (uint8_t n : ActionListOrder())
        ActionList.push_back(Action[n]);

    // The point sub-commands of the running command (nothing runs them).
    actionHandlers_[20] = [this](QObject*) { cadBox1->dtcommand_Stock(dtNitenkan); };
    actionHandlers_[21] = [this](QObject*) { cadBox1->dtcommand_Stock(dtSenZyouTen); };
    actionHandlers_[22] = [this](QObject*) { cadBox1->dtcommand_Stock(dtEnZyouTen); };
    actionHandlers_[52] = [this](QObject* s) { Action52Execute(s); };
    // The handlers of the other parts of the window.
    actionHandlers_[48] = [this](QObject* s) { Action48Execute(s); };

    // The command buttons, two per row.
    auto* grid = new QWidget(ToolBar4);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    int i = 0;
    for (const ToolButtonDef& t : ToolBar4Layout()) {
        QAction* a = Action[t.action];
        auto* b = new QToolButton(grid);
        b->setText(t.caption ? QString::fromUtf16(t.caption) : a->text());
        b->setObjectName(QStringLiteral("ToolButton_%1").arg(a->objectName()));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setEnabled(a->isEnabled());
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        connect(b, &QToolButton::clicked, this, [a, b] {
            // The button's own toggle is undone: its state follows the
            // command's marking.
            b->setChecked(!b->isChecked());
            if (a->isEnabled())
                a->trigger();
        });
        toolButtonOf_[t.action] = b;
        layout->addWidget(b, i / 2, i % 2);
        ++i;
    }
    ToolBar4->addWidget(grid);

    // The main menu. " ﾌｧｲﾙ " and " 設定 " exist already: the file commands
    // add their own items before "終了".
    QMenuBar* bar = menuBar();
    QAction* settingsAt = nullptr;
    for (QAction* m : bar->actions())
        if (m->menu() && m->text() == QStringLiteral(" 設定 "))
            settingsAt = m;
    auto itemOf = [this](const MenuItemDef& it, QObject* parent) -> QAction* {
        if (it.action == 0) {
            // A command of another part of the window, greyed until it is
            // part of the window.
            auto* item = new QAction(QString::fromUtf16(it.caption), parent);
            item->setProperty("menuCommand", static_cast<int>(it.command));
            switch (it.command) {
            case MenuCommand::RegroupLayers:
                connect(item, &QAction::triggered, this, [this] { N82Click(); });
                break;
            case MenuCommand::ClearSelection:
                connect(item, &QAction::triggered, this, [this] { N29Click(); });
                break;
            case MenuCommand::ForgetRange:
                connect(item, &QAction::triggered, this, [this] { N83Click(); });
                break;
            case MenuCommand::ShowCommandPanel:
            case MenuCommand::ShowLayerBar:
                item->setCheckable(true);
                item->setChecked(true);
                connect(item, &QAction::triggered, this, [this, c = it.command] {
                    c == MenuCommand::ShowCommandPanel ? N33Click() : N35Click();
                });
                break;
            case MenuCommand::Help:
                connect(item, &QAction::triggered, this, [this] { N62Click(); });
                break;
            case MenuCommand::TextSearch:
            case MenuCommand::BoxListSettings:
            case MenuCommand::About:
                RegisterMenuDialogItem(it.command, item);
                break;
            default:
                item->setEnabled(false);
                break;
            }
            return item;
        }
        QAction* a = Action[it.action];
        if (it.action == 2)
            return PaintMenuItem(parent);
        return it.caption ? OwnCaptionItem(a, QString::fromUtf16(it.caption), parent) : a;
    };
    for (const MenuDef& m : MainMenuLayout()) {
        if (m.id == MenuId::Bar) {
            QAction* before = nullptr;
            for (const MenuItemDef& it : m.items)
                bar->insertAction(before, itemOf(it, bar));
            continue;
        }
        QMenu* menu = nullptr;
        switch (m.id) {
        case MenuId::File: menu = FileMenu; break;
        case MenuId::Settings:
            menu = settingsAt ? settingsAt->menu() : bar->addMenu(QString::fromUtf16(m.title));
            break;
        default:
            menu = new QMenu(QString::fromUtf16(m.title), bar);
            if (m.id == MenuId::Edit || m.id == MenuId::Draw)
                bar->insertMenu(settingsAt, menu);
            else
                bar->addMenu(menu);
            break;
        }
        QMenu* sub = nullptr;
        for (const MenuItemDef& it : m.items) {
            if (it.command == MenuCommand::SubmenuFigures) {
                sub = new QMenu(QString::fromUtf16(it.caption), menu);
                menu->addMenu(sub);
                continue;
            }
            QMenu* target = it.inSubmenu && sub ? sub : menu;
            QAction* item = itemOf(it, target);
            if (target == FileMenu && Exit1)
                FileMenu->insertAction(Exit1, item);
            else
                target->addAction(item);
        }
        switch (m.id) {
        case MenuId::Edit: EditMenu = menu; break;
        case MenuId::Draw: DrawMenu = menu; break;
        case MenuId::Settings: SettingsMenu = menu; break;
        case MenuId::View: ViewMenu = menu; break;
        case MenuId::External: ExternalMenu = menu; break;
        case MenuId::Help: HelpMenu = menu; break;
        default: break;
        }
    }
    // Opening " 作画 " starts the attribute pick as a sub-command.
    connect(DrawMenu, &QMenu::aboutToShow, this, [this] {
        if (actionHandlers_[3])
            actionHandlers_[3](DrawMenu);
    });

    cadBox1->FBanGo_Click = [this](TcadBox&, Sbuttontype t, int32_t& GenBan, int X, int Y) {
        cadBox1BanGo_Click(t, GenBan, X, Y);
    };
    RefreshActionStates();
    keyFilter_ = InstallKeyFilter(*this);
}

void TFRycad1::RefreshActionStates()
{
    const PanelFactoryTable& makers = PanelFactories();
    for (const ActionDef& d : ActionTable()) {
        bool available = false;
        if (const PanelActionDef* p = PanelActionOf(d.n))
            available = static_cast<bool>(makers[p->slot]);
        else if (d.n == 66)
            available = static_cast<bool>(makers[28]); // the text tools' bulk text editor
        else if (d.n == 52)
            available = static_cast<bool>(KeySettingsDialog);
        else
            available = static_cast<bool>(actionHandlers_[d.n]);
        // The actions that start greyed are enabled by their owner when due.
        Action[d.n]->setEnabled(available && !d.startDisabled);
    }
}

void TFRycad1::BindAction(int n, std::function<void(QObject*)> handler)
{
    if (n < 1 || n > ActionCount)
        return;
    actionHandlers_[static_cast<size_t>(n)] = std::move(handler);
    const ActionDef& d = ActionTable()[static_cast<size_t>(n - 1)];
    if (n == 52 && !KeySettingsDialog)
        return; // nothing to show yet
    // The actions that start greyed are enabled by their owner when due;
    // before the actions exist, making them sets their states.
    if (Action[n])
        Action[n]->setEnabled(static_cast<bool>(actionHandlers_[n]) && !d.startDisabled);
}

void TFRycad1::OpenStartPanel()
{
    // The file panel is the panel of the start; its action is ticked.
    if (const PanelFactory& make = PanelFactories()[15]) {
        if (CommandPanel* panel = make(*this)) {
            MyFrame[15] = panel;
            HostPanel(panel);
            // Laid out once the window is set up: the box histories come
            // from the settings file, which is read later in the set-up.
            QTimer::singleShot(0, panel, [this, panel] { panel->FirstLayout(FCombo_alldata); });
        }
    }
    CheckAction(Action[24]);
}

void TFRycad1::CheckAction(QAction* action)
{
    action->setCheckable(true);
    action->setChecked(true);
}

QAction* TFRycad1::PaintMenuItem(QObject* parent)
{
    // The tick of the fill display belongs to the menu item, not to the
    // paint action: Esc runs the first ticked action of the list again, and
    // showing the fills is no command to start over.
    QAction* action = Action[2];
    PAINT1 = new QAction(action->text(), parent);
    PAINT1->setObjectName(QStringLiteral("PAINT1"));
    PAINT1->setCheckable(true);
    PAINT1->setEnabled(action->isEnabled());
    connect(action, &QAction::changed, PAINT1, [this, action] { PAINT1->setEnabled(action->isEnabled()); });
    connect(PAINT1, &QAction::triggered, this, [this, action] {
        // Only code ticks the item: the paint routine sets it as the fills go.
        PAINT1->setChecked(!PAINT1->isChecked());
        action->trigger();
    });
    return PAINT1;
}

void TFRycad1::PressToolButton(QToolButton* button)
{
    // The command buttons are one group: a button down raises the others.
    for (QToolButton* b : toolButtonOf_)
        if (b && b != button)
            b->setChecked(false);
    if (button)
        button->setChecked(true);
}

void TFRycad1::ActionExecute(int n, QObject* Sender)
{
    if (n < 1 || n > ActionCount)
        return;
    if (PanelActionOf(n)) {
        RunPanelAction(n, Sender);
        return;
    }
    if (n == 66) {
        // The text panel hands over to the line-text command's input.
        if (!PanelFactories()[28])
            return;
        Frame_Kioku[20] = 0;
        if (QToolButton* b = toolButtonOf_[39])
            b->click();
        else
            Action[39]->trigger();
        if (CommandPanel* p = MyFrame[28])
            p->RunStep(PanelStep::LineTextInput);
        return;
    }
    if (const auto& h = actionHandlers_[static_cast<size_t>(n)])
        h(Sender);
}

void TFRycad1::RunPanelAction(int n, QObject* Sender)
{
    const PanelActionDef& p = *PanelActionOf(n);
    const PanelFactory& make = PanelFactories()[p.slot];
    // Without its panel the command is not offered (its action is greyed).
    if (!make)
        return;
    TcadBox& b = *cadBox1;
    auto has = [&p](PanelExtra e) { return p.extra == e || p.extra2 == e; };

    // 1. A fresh panel: its own slot is freed without storing its lists.
    if (CommandPanel* own = MyFrame[p.slot]) {
        if (has(PanelExtra::KeepOpenPanel))
            return;
        MyFrame[p.slot] = nullptr;
        delete own;
    }
    // 2.
    if (p.kiokuCell >= 0)
        Frame_Kioku[static_cast<size_t>(p.kiokuCell)] = p.kiokuValue;
    if (has(PanelExtra::DrawTypeRule))
        DrawTypeRule();
    if (p.esc == EscAt::BeforeClose)
        b.All_Esc(false);
    // 3-5.
    frame_close(true);
    if (p.writeLayer)
        write_layer_set(Sender);
    if (p.esc == EscAt::AfterWriteLayer)
        b.All_Esc(false);
    // 6.
    const bool focus = p.focus == FocusRule::Always ||
                       (p.focus == FocusRule::NoCommandLineFile && _ParamStr.isEmpty()) ||
                       (p.focus == FocusRule::WhenActive && isActiveWindow());
    if (focus)
        canvasWidget->setFocus();
    if (p.esc == EscAt::AfterFocus)
        b.All_Esc(false);
    if (has(PanelExtra::Kioku26Reset) && Frame_Kioku[26] == 3)
        Frame_Kioku[26] = 0;
    if (p.kiokuCls)
        b.kioku_Cls();
    // 7.
    if (p.byte != VariantByte::None)
        VariantField(*this, p.byte) = p.byteValue;
    if (p.byte2 != VariantByte::None)
        VariantField(*this, p.byte2) = 0;
    // The last script goes before the panel runs its steps, which may
    // choose the next one ("変形" runs "選択" at once).
    if (has(PanelExtra::ClearHenkeiText))
        henkeiText.clear();
    // 8-9.
    CommandPanel* panel = make(*this);
    if (panel) {
        if (p.hasStepBefore)
            panel->RunStep(p.step);
        MyFrame[p.slot] = panel;
        HostPanel(panel);
        panel->FirstLayout(FCombo_alldata);
        if (p.hasStepAfter)
            panel->RunStep(p.step);
    }
    // 10.
    switch (p.mark) {
    case MarkRule::Self: CheckAction(Action[n]); break;
    case MarkRule::Action: CheckAction(Action[p.markAction]); break;
    case MarkRule::Button: PressToolButton(toolButtonOf_[p.markAction]); break;
    }
    // 11.
    if (p.cursorHint >= 0)
        b.FcursorHan = static_cast<uint8_t>(p.cursorHint);
    if (has(PanelExtra::HatchKeepRelease) && b.FhatchHozi) {
        // A kept hatch range is dropped with its button.
        if (Speedhatchbtn1) {
            const QSignalBlocker quiet(Speedhatchbtn1);
            Speedhatchbtn1->setChecked(false);
        }
        b.services.fill().Hachiten_esc(b, true);
        b.FSenUrakesi = 0;
        b.FhatchHozi = false;
    }
    if (has(PanelExtra::LeaderPlaceA) || has(PanelExtra::LeaderPlaceB))
        LeaderTextPlace(has(PanelExtra::LeaderPlaceB));
}

void TFRycad1::FullRepaint(bool _han)
{
    cadBox1->Paint_original(_han);
    canvasWidget->update();
}

} // namespace ui
