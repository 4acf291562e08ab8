// The action list of the main window: every action with its caption,
// command number and first key, the list order, the command buttons and
// the menus.

#include "ui/mainwindow_actions_fixture.h"
#include "ui/mainwindow_status_fixture.h"

#include "platform/clipboard.h"
#include "ui/canvas_widget.h"
#include "ui/dialogs/quick_command_window.h"
#include "ui/dialogs/view_aid_dialogs.h"
#include "ui/mainwindow/actions_table.h"
#include "ui/mainwindow/panel_host.h"
#include "ui/user_script.h"

#include <QApplication>
#include <QGridLayout>
#include <QMenu>
#include <QRegularExpression>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <map>

namespace mainwindow_actions_table_test {

namespace {

using ActionTableTest = mainwindow_test::WindowFixture;

struct Expected {
    int n;
    const char16_t* caption;
    int tag;
    const char* key; // "" none
    bool enabled;    // with the stand-in panels of the fixture and no other handlers
};

// The stand-in panels cover the slots of the fixture; the other panel
// actions, the dialogs and the handlers of other parts of the window are
// greyed.
const Expected kExpected[] = {
    {1, u" Back  ", 63, "F4", true},        {2, u"ﾍﾟｲﾝﾄ", 60, "F1", true},
    {3, u"属性取得", 64, "F5", true},      {4, u"消去", 20, "D", true},
    {5, u"基本設定", 61, "F2", true},      {6, u"測定", 25, "N", true},
    {7, u"寸法", 5, "S", true},             {8, u"／", 1, "L", true},
    {9, u"□", 2, "B", true},                {10, u"複写", 21, "C", true},
    {11, u"中分", 18, "I", true},           {12, u"文字", 4, "A", true},
    {13, u"○", 3, "E", true},               {14, u"線×", 19, "Ctrl+D", true},
    {15, u"表示範囲固定", 62, "F3", true}, {16, u"|→|", 6, "W", true},
    {17, u"Ｔ伸", 17, "T", true},           {18, u"印刷", 16, "O", true},
    {19, u"移動", 22, "M", true},           {20, u"2点間", 0, "", true},
    {21, u"線上点", 0, "", true},           {22, u"円上点", 0, "", true},
    {23, u"画像", 8, "Y", true},            {24, u"ﾌｧｲﾙ", 23, "F", true},
    {25, u"点 ↓", 7, "U", true},            {26, u"属変", 24, "Z", true},
    {27, u"JW図", 10, "J", true},           {28, u"ﾊｯﾁ", 9, "Ctrl+H", true},
    {29, u"線ﾋﾟｯﾁ設定", 0, "", true},      {30, u"ﾊﾞｯｸｱｯﾌﾟ", 0, "", true},
    {31, u"面取", 11, "R", true},           {32, u"求積", 26, "K", true},
    {33, u"図形", 14, "G", true},           {34, u"接線", 27, "Q", true},
    {35, u"△", 12, "Ctrl+T", true},         {36, u"整理", 13, "Ctrl+S", true},
    {37, u"曲線", 28, "Ctrl+R", true},     {38, u"H", 29, "Ctrl+B", true},
    {39, u"文特", 30, "Ctrl+A", true},      {40, u"引出", 15, "H", true},
    {41, u"ｺ-ﾅ-", 31, "V", true},           {42, u"文字消", 0, "", false},
    {43, u"新規", 0, "", true},             {44, u"Action44", 65, "F6", true},
    {45, u"編集設定", 71, "F12", true},    {46, u"ﾊﾟﾗﾒ", 0, "", true},
    {47, u"ｺﾏﾝﾄﾞ", 0, "", true},           {48, u"上書保存", 66, "F7", true},
    {49, u"ｽﾄｯｸﾃﾞ-ﾀ-", 33, "X", true},      {50, u"線選択", 70, "F11", true},
    {51, u"複線のみ", 6, "", true},         {52, u"Action52", 0, "", true},
    {53, u"ﾊﾟﾗﾒﾄ", 32, "P", true},          {54, u"ﾚｲﾔｸﾞﾙ-ﾌﾟ表示", 67, "F8", true},
    {55, u"軸角設定", 68, "F9", true},     {56, u"ｵﾌｾｯﾄ設定", 69, "F10", true},
    {57, u"外変", 35, "", true},            {58, u"建具", 34, "", true},
    {59, u"建電", 37, "", true},            {60, u"記変", 38, "", true},
    {61, u"Action61", 0, "", true},        {62, u"ｸﾘｯﾌﾟﾎﾞ-ﾄﾞへｺﾋﾟ-", 0, "", true},
    {63, u"寸法設定", 0, "", true},         {64, u"文字基点枠線設定", 0, "", true},
    {65, u"ﾍﾟｲﾝﾄ色変更", 0, "", true},     {66, u"Action66", 0, "", true},
    {67, u"Action67", 36, "", true},        {68, u"移1", 72, "", false},
    {69, u"移2", 73, "", false},            {70, u"移3", 74, "", false},
    {71, u"移4", 75, "", false},            {72, u"移5", 76, "", false},
    {73, u"ﾚｲﾔ表示", 0, "", true},         {74, u"ﾌﾟﾛｸﾞﾗﾑ", 0, "", true},
    {75, u"外部ﾌﾟﾛｸﾞﾗﾑ再実行", 0, "", false}, {76, u"変形", 39, "", true},
    {77, u"Ry図", 40, "", true},            {78, u"JW図", 41, "", true},
    {79, u"Action79", 0, "", true},         {80, u"Action80", 0, "", true},
    {81, u"Action81", 42, "", true},        {82, u"Action82", 0, "", true},
    {83, u"Action83", 44, "", true},        {84, u"Action84", 45, "", true},
    {85, u"Action85", 0, "", true},         {86, u"Action86", 43, "", true},
    {87, u"Action87", 0, "", true},        {88, u"Action88", 46, "", true},
    {89, u"Action89", 0, "", true},        {90, u"Action90", 0, "", true},
    {91, u"Action91", 0, "", true},         {92, u"Action92", 0, "", true},
    {93, u"Action93", 0, "", true},         {94, u"Action94", 0, "", true},
};

TEST_F(ActionTableTest, EveryActionHasItsCaptionTagKeyAndState)
{
    // The loop goes over the table and not over the window's actions, so a row that was left out
    // would go unnoticed without this count.
    ASSERT_EQ(std::size(kExpected), 94u);
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.n);
        QAction* a = action(e.n);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->objectName(), QStringLiteral("Action%1").arg(e.n));
        EXPECT_EQ(a->text(), QString::fromUtf16(e.caption));
        EXPECT_EQ(ui::ActionTag(a), e.tag);
        // The list of shortcuts begins with an empty sequence and the key from the table comes
        // second. Action1 therefore has an empty entry and F4, while Action20, whose key is "",
        // has the empty entry alone.
        QList<QKeySequence> keys{QKeySequence()};
        if (*e.key)
            keys.push_back(QKeySequence(QString::fromLatin1(e.key)));
        EXPECT_EQ(a->shortcuts(), keys);
        EXPECT_EQ(a->isEnabled(), e.enabled);
    }
}

TEST_F(ActionTableTest, ListOrderDecidesWhichTickedCommandEscRuns)
{
    // The numbers are read from the object names by dropping the six letters in front: "Action12"
    // gives 12.
    std::vector<int> order;
    for (QAction* a : w->ActionList)
        order.push_back(a->objectName().mid(6).toInt());
    // The list does not run in plain number order. It goes 2, 5, 7 to 18, then 1, 3, 4, 6, then 19
    // to 51, 53 to 65, 52, and 66 to 94, which makes 94 entries with none repeated.
    std::vector<int> expected{2, 5};
    for (int n = 7; n <= 18; ++n)
        expected.push_back(n);
    // These four are the ones skipped at the start; they come after 18.
    for (int n : {1, 3, 4, 6})
        expected.push_back(n);
    for (int n = 19; n <= 51; ++n)
        expected.push_back(n);
    for (int n = 53; n <= 65; ++n)
        expected.push_back(n);
    // 52 stands behind 65 and not between 51 and 53, which is why the range is broken in two
    // above.
    expected.push_back(52);
    for (int n = 66; n <= 94; ++n)
        expected.push_back(n);
    EXPECT_EQ(order, expected);
}

TEST_F(ActionTableTest, CommandButtonsInTheirOrderWithTheirCaptions)
{
    // Listed as the buttons appear, left to right and then down. Several captions differ from the
    // text of their action: Action17 reads "Ｔ伸" in the action list and "ＬＴ" on its button, so the
    // two tables cannot be merged.
    const std::pair<int, const char16_t*> expected[] = {
        {18, u"印刷"}, {8, u"／"},   {17, u"ＬＴ"},  {9, u"□"},     {11, u"中分"}, {13, u"○"},
        {14, u"線×"}, {12, u"文字"}, {4, u"消去"},   {7, u"寸法"},   {10, u"複写"}, {16, u"/→/"},
        {19, u"移動"}, {25, u" 点 ↓"}, {24, u"ﾌｧｲﾙ"}, {23, u"画像"}, {26, u"属変"}, {28, u"ﾊｯﾁ"},
        {6, u"測定"},  {27, u"JW図"}, {32, u"求積"},  {31, u"面取"},  {34, u"接線"}, {35, u" △ "},
        {37, u"曲線"}, {36, u"整理"}, {38, u"Ｈ"},    {33, u"図形"},  {39, u"文特"}, {40, u"引出"},
        {57, u"外変"}, {58, u"建具"}, {60, u"記変"},  {59, u"建電"},
    };
    // The anchored name pattern picks out the command buttons and leaves aside other tool buttons
    // that sit on the same bar.
    const QList<QToolButton*> all = w->ToolBar4->findChildren<QToolButton*>(
        QRegularExpression("^ToolButton_Action"));
    ASSERT_EQ(all.size(), 34);
    // The grid is reached through the first button's parent, so this relies on the buttons sharing
    // one parent widget.
    QWidget* grid = all.front()->parentWidget();
    auto* layout = qobject_cast<QGridLayout*>(grid->layout());
    ASSERT_NE(layout, nullptr);
    for (int i = 0; i < 34; ++i) {
        // Two buttons to a row: index 5 is row 2, column 1, and must be Action13.
        auto* b = qobject_cast<QToolButton*>(layout->itemAtPosition(i / 2, i % 2)->widget());
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->objectName(), QStringLiteral("ToolButton_Action%1").arg(expected[i].first));
        EXPECT_EQ(b->text(), QString::fromUtf16(expected[i].second)) << i;
    }
}

// A separator becomes "-", so a missing or misplaced one shows up in the comparison just like a
// wrong caption.
QStringList Captions(const QList<QAction*>& items)
{
    QStringList out;
    for (QAction* a : items)
        out.push_back(a->isSeparator() ? QString("-") : a->text());
    return out;
}

TEST_F(ActionTableTest, MainMenuLayout)
{
    // The bar mixes menus with items that run directly, such as undo and save, and their order
    // across the bar is checked as one list.
    QStringList bar = Captions(w->menuBar()->actions());
    EXPECT_EQ(bar, (QStringList{" ﾌｧｲﾙ ", " 編集 ", " 作画 ", " 設定 ", " 表示 ", "外部", "元に戻す",
                                "属性", "上書保存", "変形図", "Ry図", "JW図", "移1", "移2", "移3",
                                "移4", "移5", " ヘルプ "}));
    const QStringList draw = Captions(w->DrawMenu->actions());
    EXPECT_EQ(draw, (QStringList{"／　線", "□　四角", "○　円", "△　多角形", "曲線", "接線", "文字",
                                 "文字特殊", "中心線・分割線", "|→|　複線", "寸法", "画像", "点 ↓",
                                 "ﾊｯﾁ", "図形", "測定", "求積", "引出線", "H", "建具"}));
    // The file commands add their own items between these.
    const QStringList mine{"新規作成", "ｽﾄｯｸﾃﾞ-ﾀ-を開く", "上書保存", "ﾍﾟｲﾝﾄ",
                           "ﾍﾟｲﾝﾄ色変更", "印刷", "外部変形"};
    QStringList file = Captions(w->FileMenu->actions());
    ASSERT_FALSE(file.isEmpty());
    // Checked before the filter, because the closing item is not among the captions that are kept
    // and would be gone afterwards.
    EXPECT_EQ(file.back(), "終了");
    // Drops the items and separators that others add but keeps the order of the rest. The
    // comparison then fails if one of these captions is missing, stands in the wrong place or
    // appears twice.
    file.removeIf([&](const QString& c) { return !mine.contains(c); });
    EXPECT_EQ(file, mine);
}

TEST_F(ActionTableTest, MenuItemWithItsOwnCaptionRunsAndShowsItsAction)
{
    // Looked up by its menu caption, which is longer than the plain "／" of the action it runs.
    QAction* item = nullptr;
    for (QAction* a : w->DrawMenu->actions())
        if (a->text() == QStringLiteral("／　線"))
            item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    // The item and the panel are linked by slot: the line command opens in slot 2.
    EXPECT_EQ(openSlot(), 2);
    EXPECT_TRUE(item->isChecked());
    // Qt flips the tick of a checkable action when it is triggered, so without a correction the
    // second choice would clear it while the panel is still open.
    item->trigger(); // choosing it again keeps the tick
    EXPECT_TRUE(item->isChecked());
    // The count for slot 2 has gone up with both triggers, so the second choice was carried out
    // and not ignored.
    EXPECT_EQ(made[2], 2);
    // Starting another command has to take the tick away from this item, although the item itself
    // was not touched.
    action(9)->trigger();
    EXPECT_FALSE(item->isChecked());
}

TEST_F(ActionTableTest, OnlyTheHandlerChangesTheTickOfASetting)
{
    // The tick is set before the handler is bound, so the first trigger starts from a known state.
    QAction* fixed = action(15);
    fixed->setCheckable(true);
    fixed->setChecked(true);
    std::vector<bool> seen;
    w->BindAction(15, [&](QObject*) {
        // Qt has already flipped the tick of a checkable action by the time it reports the
        // trigger. The handler must nevertheless find the old state: it sees true and sets false,
        // then sees false and sets true, so the setting ends as it began.
        seen.push_back(fixed->isChecked());
        fixed->setChecked(!fixed->isChecked());
    });
    fixed->trigger();
    fixed->trigger();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(fixed->isChecked());
}

// ---- What each action reaches in the program as built ----

enum class Reach {
    Panel,      // a command panel (its slot from the action's row)
    Dialog,     // a modal dialog, known by its caption
    ToolWindow, // a window that stays beside the main window
    Step,       // a single step of the window (undo, save, a sub-command ...)
};

struct Reached {
    int n;
    Reach reach;
    bool built;              // what it opens exists in the program
    // Compared with the window just for Dialog rows, where it must match the title exactly. In the
    // other rows it is a note for the reader, and it may be null.
    const char16_t* what;    // the dialog's caption; for what is missing, its name
    // Defaults to false so that most rows can leave it out; the recall steps and the repeated
    // program run set it.
    bool startsGreyed = false; // built, but offered only once its owner says so
};

// Every action of the window with what opens it. A dialog or panel that
// comes into the program is marked built here; the window must then offer
// its action.
const Reached kReached[] = {
    {1, Reach::Step, true, u"undo"},
    {2, Reach::Step, true, u"paint display"},
    {3, Reach::Step, true, u"attribute pick"},
    {4, Reach::Panel, true, nullptr},
    {5, Reach::Dialog, true, u"基本設定"},
    {6, Reach::Panel, true, nullptr},
    {7, Reach::Panel, true, u"TFrame14"},
    {8, Reach::Panel, true, nullptr},
    {9, Reach::Panel, true, nullptr},
    {10, Reach::Panel, true, nullptr},
    {11, Reach::Panel, true, nullptr},
    {12, Reach::Panel, true, nullptr},
    {13, Reach::Panel, true, nullptr},
    {14, Reach::Panel, true, nullptr},
    {15, Reach::Step, true, u"fixed view"},
    {16, Reach::Panel, true, nullptr},
    {17, Reach::Panel, true, nullptr},
    {18, Reach::Panel, true, nullptr},
    {19, Reach::Panel, true, nullptr},
    {20, Reach::Step, true, u"midpoint pick"},
    {21, Reach::Step, true, u"point on a line"},
    {22, Reach::Step, true, u"point on a circle"},
    {23, Reach::Panel, true, nullptr},
    {24, Reach::Panel, true, u"TFrame16"},
    {25, Reach::Panel, true, nullptr},
    {26, Reach::Panel, true, nullptr},
    {27, Reach::Panel, true, u"TFrame19"},
    {28, Reach::Panel, true, nullptr},
    {29, Reach::Dialog, true, u"線種ﾋﾟｯﾁ設定"},
    {30, Reach::Dialog, true, u"システム設定"},
    {31, Reach::Panel, true, nullptr},
    {32, Reach::Panel, true, u"TFrame22"},
    {33, Reach::Panel, true, u"TFrame23"},
    {34, Reach::Panel, true, nullptr},
    {35, Reach::Panel, true, nullptr},
    {36, Reach::Panel, true, nullptr},
    {37, Reach::Panel, true, nullptr},
    {38, Reach::Panel, true, nullptr},
    {39, Reach::Panel, true, nullptr},
    {40, Reach::Panel, true, u"TFrame30"},
    {41, Reach::Panel, true, nullptr},
    {42, Reach::Step, false, u"nothing runs it"},
    {43, Reach::Step, true, u"new drawing"},
    {44, Reach::Dialog, true, u"グリッド設定"},
    {45, Reach::Dialog, true, u"設定"},
    {46, Reach::Panel, true, nullptr},
    {47, Reach::ToolWindow, true, u"quick commands"},
    {48, Reach::Step, true, u"save"},
    {49, Reach::Panel, true, u"TFrame16"},
    {50, Reach::Dialog, true, u"線色線種選択"},
    {51, Reach::Panel, true, nullptr},
    {52, Reach::Dialog, true, u"ｷ-設定"},
    {53, Reach::Panel, true, nullptr},
    {54, Reach::Dialog, true, u"ｸﾞﾙ-ﾌﾟ・ﾚｲﾔ別表示"},
    {55, Reach::Dialog, true, u"軸角設定"},
    {56, Reach::ToolWindow, true, u"offsets"},
    {57, Reach::Panel, true, u"TFrame31"},
    {58, Reach::Panel, true, u"TFrame32"},
    {59, Reach::Panel, true, u"TFrame33"},
    {60, Reach::Panel, true, u"TFrame34"},
    {61, Reach::Dialog, true, u"ｸﾞﾙ-ﾌﾟﾚｲﾔ設定"},
    {62, Reach::Step, true, u"picture to the clipboard"},
    {63, Reach::Dialog, true, u"寸法設定"},
    {64, Reach::Dialog, true, u"文字基準点枠線設定"},
    {65, Reach::Dialog, true, u"ﾍﾟｲﾝﾄ色"},
    // The text panel's hand-over to the text tools' bulk text editor.
    {66, Reach::Dialog, true, u"文字一括入力"},
    {67, Reach::Panel, true, u"TFrame19"},
    {68, Reach::Step, true, u"recall memory 1", true},
    {69, Reach::Step, true, u"recall memory 2", true},
    {70, Reach::Step, true, u"recall memory 3", true},
    {71, Reach::Step, true, u"recall memory 4", true},
    {72, Reach::Step, true, u"recall memory 5", true},
    {73, Reach::Dialog, true, u"ｸﾞﾙ-ﾌﾟ・ﾚｲﾔ別表示"},
    {74, Reach::Dialog, true, u"プログラム選択"},
    {75, Reach::Step, true, u"プログラム選択", true},
    {76, Reach::Panel, true, u"TFrame23"},
    {77, Reach::Panel, true, u"TFrame23"},
    {78, Reach::Panel, true, u"TFrame19"},
    {79, Reach::Panel, true, nullptr},
    {80, Reach::Panel, true, nullptr},
    {81, Reach::Panel, true, nullptr},
    {82, Reach::Panel, true, nullptr},
    {83, Reach::Panel, true, nullptr},
    {84, Reach::Panel, true, nullptr},
    {85, Reach::Panel, true, u"TFrame30"},
    {86, Reach::Panel, true, nullptr},
    {87, Reach::Panel, true, u"TFrame32"},
    {88, Reach::Panel, true, nullptr},
    {89, Reach::Panel, true, nullptr},
    {90, Reach::Panel, true, nullptr},
    {91, Reach::Panel, true, nullptr},
    {92, Reach::Panel, true, nullptr},
    {93, Reach::Panel, true, nullptr},
    {94, Reach::Panel, true, u"TFrame32"},
};

// The slot whose panel an action shows.
int SlotOf(int n)
{
    // An action without a panel row gives 0, so slot 0 stands for no panel and must not be used to
    // look up a factory or a frame.
    const ui::PanelActionDef* p = ui::PanelActionOf(n);
    return p ? p->slot : 0;
}

struct BuiltActions : mainwindow_test::WindowTest {
    platform::MemoryClipboardBackend memory;
    // Built on memory and therefore declared after it, because members are initialised in the
    // order of their declaration.
    platform::Clipboard clip{memory};

    void SetUp() override
    {
        // The base has to run first, since it provides the window that is changed on the next
        // line.
        WindowTest::SetUp();
        w->ExchangeClipboard = &clip;
    }

    // Triggers the action and returns the caption of the modal dialog it
    // showed (closed again at once); empty when none came.
    QString DialogOf(QAction* a)
    {
        QString seen;
        // Queued before the trigger, because a modal dialog keeps a()->trigger() from returning.
        // The timer then fires inside the dialog's own event loop, reads the title and closes it.
        QTimer::singleShot(0, [&seen] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                seen = m->windowTitle();
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->done(QDialog::Rejected); // some take no Esc
                else
                    m->close();
            }
        });
        a->trigger();
        // If no dialog came, the timer is still waiting and holds a reference to seen. Running it
        // here, while seen exists, keeps it from writing to a variable that is gone and from
        // closing some later dialog.
        QCoreApplication::processEvents();
        return seen;
    }
};

TEST_F(BuiltActions, EveryActionIsOfferedExactlyWhenWhatItOpensIsBuilt)
{
    // Ties the table to the program's own count, so an action added there without a row here fails
    // at once.
    ASSERT_EQ(std::size(kReached), static_cast<size_t>(ui::ActionCount));
    const ui::PanelFactoryTable& panels = ui::PanelFactories();
    for (const Reached& r : kReached) {
        SCOPED_TRACE(testing::Message() << "Action" << r.n);
        // The table counts from 0 and the actions from 1, so Action1 is entry 0. The assertion
        // below makes sure that the entry is the one meant before its fields are compared.
        const ui::ActionDef& def = ui::ActionTable()[static_cast<size_t>(r.n - 1)];
        ASSERT_EQ(def.n, r.n);
        EXPECT_EQ(def.startDisabled, r.startsGreyed);
        // Two different reasons lead to a greyed action. Action42 is greyed because nothing is
        // built for it, though its definition does not ask for that; Action68 is built but starts
        // greyed by its definition.
        EXPECT_EQ(w->Action[r.n]->isEnabled(), r.built && !r.startsGreyed);
        if (r.reach == Reach::Panel) {
            const int slot = SlotOf(r.n);
            ASSERT_GT(slot, 0);
            // A slot with nothing registered tests as false, so this compares the factory's
            // presence with the table without making a panel.
            EXPECT_EQ(static_cast<bool>(panels[static_cast<size_t>(slot)]), r.built);
        }
    }
}

TEST_F(BuiltActions, EveryOfferedActionOpensWhatItStandsFor)
{
    for (const Reached& r : kReached) {
        // Leaves out Action42, the recall steps 68 to 72 and Action75, which are greyed in a new
        // window and cannot be tried here.
        if (!r.built || r.startsGreyed)
            continue;
        SCOPED_TRACE(testing::Message() << "Action" << r.n);
        QAction* a = w->Action[r.n];
        switch (r.reach) {
        case Reach::Panel:
            // Arranged ahead of the trigger for whichever panel brings up a dialog on opening;
            // without it the test would stand waiting for a user.
            uitest::CancelDialogShownNext(); // the steel member variant opens its dialog
            a->trigger();
            QCoreApplication::processEvents();
            EXPECT_NE(w->MyFrame[static_cast<size_t>(SlotOf(r.n))], nullptr);
            break;
        case Reach::Dialog:
            // An action that shows no dialog gives an empty string, which matches none of the
            // captions and so fails as well.
            EXPECT_EQ(DialogOf(a), QString::fromUtf16(r.what));
            break;
        case Reach::ToolWindow: {
            a->trigger();
            // Just two rows are tool windows, 47 and 56, so whatever is not 47 is looked for in
            // MyOfset1. A third tool window would need its own case here.
            const bool shown = r.n == 47 ? static_cast<bool>(w->mquick2)
                                         : static_cast<bool>(w->MyOfset1);
            EXPECT_TRUE(shown);
            // These windows are not modal, so trigger returns at once and the same action serves
            // to close the window. The pointer must be empty again afterwards.
            a->trigger(); // and closed again
            EXPECT_FALSE(r.n == 47 ? static_cast<bool>(w->mquick2)
                                   : static_cast<bool>(w->MyOfset1));
            break;
        }
        case Reach::Step:
            break; // each has its own tests
        }
    }
}

// The menu items that run no action: the dialogs of other parts are
// offered only once they are built.
TEST_F(BuiltActions, MenuItemsWithoutAnActionAreOfferedWhenBuilt)
{
    const std::pair<const char16_t*, bool> items[] = {
        {u"グループレイヤ再整理", true}, {u"文字列位置検索", true}, 
        {u"選択状態を解除", true},       {u"前範囲保持データを削除", true},
        {u"数値入力ﾎﾞｯｸｽ設定", true},   {u"ﾒｲﾝ作画編集ｺﾏﾝﾄﾞ", true},
        {u"ｸﾞﾙ-ﾌﾟﾚｲﾔ表示ｺﾏﾝﾄﾞ", true},   {u"ヘルプ", true},
        {u"バージョン情報", true},
    };
    // Collected by caption, which means that two items with the same caption would count as one in
    // the size check below.
    std::map<QString, bool> found;
    // findChildren also goes down into submenus. The property marks the items that run a menu
    // command of their own, and it tells them apart from items that stand for an action.
    for (QMenu* m : w->menuBar()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->property("menuCommand").isValid())
                found[a->text()] = a->isEnabled();
    // Catches an extra item in the menus, which the loop over the expected ones would not notice.
    ASSERT_EQ(found.size(), std::size(items));
    for (const auto& [caption, built] : items) {
        const QString c = QString::fromUtf16(caption);
        // Must come before the lookup, since operator[] on a map would add a missing caption as
        // false and hide that it was not there.
        ASSERT_TRUE(found.count(c)) << c.toStdString();
        EXPECT_EQ(found[c], built) << c.toStdString();
    }
}

TEST_F(BuiltActions, GridDialogOpensFromF6TheSettingsMenuAndTheGridButton)
{
    // The key press below is sent to the canvas, so the window has to be on the screen before it
    // can be handled as a real one.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Found by its own caption in the settings menu, as the action behind the dialog is captioned
    // "Action44".
    QAction* item = nullptr;
    for (QAction* a : w->SettingsMenu->actions())
        if (a->text() == QStringLiteral("ｸﾞﾘｯﾄﾞ設定"))
            item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());

    int shown = 0;
    // Waits for a single showing, so it is called again before each of the three ways in. The
    // dialog is rejected, which leaves the grid settings alone and lets the triggering call
    // return.
    auto expectGrid = [&shown] {
        uitest::WhenShown<ui::TFgrid1>([&shown](ui::TFgrid1& d) {
            ++shown;
            d.reject();
        });
    };
    expectGrid();
    QTest::keyClick(w->canvasWidget, Qt::Key_F6);
    // The count runs on over the three ways, so 1, 2 and 3 show that each opened the dialog
    // exactly once.
    EXPECT_EQ(shown, 1);
    expectGrid();
    item->trigger();
    EXPECT_EQ(shown, 2);
    expectGrid();
    w->SpeedButtong1->click();
    EXPECT_EQ(shown, 3);
}

} // namespace

} // namespace mainwindow_actions_table_test
