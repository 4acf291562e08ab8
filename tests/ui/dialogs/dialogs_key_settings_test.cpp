// The key assignment dialog over the main window: what it shows of the
// actions' keys, what OK gives the actions and the settings file, and what
// the next start reads back.

#include "ui/mainwindow_actions_fixture.h"

#include "ui/canvas_widget.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/key_settings_dialog.h"
#include "ui/mainwindow/keys_shortcuts.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

#include <map>

namespace dialogs_key_settings_test {

namespace {

using mainwindow_test::ReadFile;
using mainwindow_test::WriteFile;

// Runs against a real main window and its settings file. action(n) takes the number of an action,
// while tagOf gives its group, and the two differ: action(8) belongs to group 1. Two actions may
// share a group, as 16 and 51 share group 6.
struct KeySettings : mainwindow_test::WindowFixture {
    QString iniPath() const { return ui::TFRycad1::SettingsFileName(); }

    // Starts the program again over the same folder.
    void restart()
    {
        // The old window is destroyed before the new one is built. Assigning the new pointer alone
        // would construct the second window while the first still exists.
        w.reset();
        w = std::make_unique<ui::TFRycad1>();
        // Work queued during construction is delivered here, so a test sees the window in its
        // settled state.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<ui::TFkey1> dialog(bool writable = true)
    {
        return std::make_unique<ui::TFkey1>(nullptr, w->ActionList, writable);
    }
    // The action a key runs: the first of the list that holds it.
    QAction* runs(const QKeySequence& key) const
    {
        // List order decides between actions holding the same key: for a key of group 6 this
        // returns action 16, never 51.
        for (QAction* a : w->ActionList)
            if (ui::SecondaryShortcuts(a).contains(key))
                return a;
        return nullptr;
    }
    // The action the window triggers for a key pressed on the canvas.
    QAction* pressed(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QAction* hit = nullptr;
        std::vector<QMetaObject::Connection> c;
        // Every action is watched, and the first one triggered is kept in case it triggers others
        // in turn.
        for (QAction* a : w->ActionList)
            c.push_back(QObject::connect(a, &QAction::triggered, [&hit, a] {
                if (!hit)
                    hit = a;
            }));
        QWidget* target = w->canvasWidget;
        // Qt offers a key as ShortcutOverride before it sends the KeyPress, and the same order is
        // kept here. The event starts unaccepted, so only a handler can claim it.
        QKeyEvent over(QEvent::ShortcutOverride, key, mods);
        over.setAccepted(false);
        QApplication::sendEvent(target, &over);
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(target, &press);
        // The slots hold a reference to the local variable hit, so they must be disconnected
        // before this method returns.
        for (auto& k : c)
            QObject::disconnect(k);
        return hit;
    }
    // Null gives 0, so a key that ran nothing shows up as a wrong group number instead of a crash.
    int tagOf(QAction* a) const { return a ? ui::ActionTag(a) : 0; }
};

QKeySequence Key(const char* text) { return QKeySequence::fromString(QString::fromLatin1(text)); }

// The n-th cell (0-51) of the letter grid: A plain, A Ctrl, B plain ...
void LetterCell(int n, int& col, int& row)
{
    // Two columns per letter, both counted from 1: n = 0 is column 1, row 1 (A), n = 5 is column
    // 2, row 3 (Ctrl+C), n = 51 is column 2, row 26 (Ctrl+Z).
    col = n % 2 + 1;
    row = n / 2 + 1;
}

TEST(KeyTexts, CellsAndRowsOfKeyTexts)
{
    // Case and spaces do not matter, and CTRL alone is accepted as a modifier. The column tells
    // plain (1) from Ctrl (2) and the row is the letter's place in the alphabet, so "ctrl + z" is
    // column 2, row 26.
    const struct {
        const char* text;
        bool ok;
        int col, row;
    } cells[] = {
        {"A", true, 1, 1},     {"CTRL+A", true, 2, 1}, {"ctrl + z", true, 2, 26},
        {" q ", true, 1, 17},  {"+A", false, 0, 0},    {"SHIFT+A", false, 0, 0},
        {"ALT+B", false, 0, 0}, {"F3", false, 0, 0},   {"CTRL+SHIFT+A", false, 0, 0},
        {"1", false, 0, 0},    {"", false, 0, 0},
    };
    for (const auto& c : cells) {
        int col = 0, row = 0;
        EXPECT_EQ(ui::TFkey1::key_cell_read(QString::fromLatin1(c.text), col, row), c.ok) << c.text;
        // The outputs are compared only after success; a refused text promises nothing about them.
        if (c.ok) {
            EXPECT_EQ(col, c.col) << c.text;
            EXPECT_EQ(row, c.row) << c.text;
        }
    }
    // F3 to F12 map to the row of their own number and space to row 13. F1 and F2 are refused
    // although the grid has rows for them, because those rows show the mouse clicks. "F03" is
    // refused too, so a number with a leading zero does not pass.
    const struct {
        const char* text;
        bool ok;
        int row;
    } rows[] = {
        {"F3", true, 3}, {"f12", true, 12}, {"space", true, 13}, {"SPACE", true, 13},
        {"F1", false, 0}, {"F2", false, 0}, {"F13", false, 0},   {"F20", false, 0},
        {"A", false, 0}, {"", false, 0},   {"F", false, 0},     {"F03", false, 0},
    };
    for (const auto& r : rows) {
        int row = 0;
        EXPECT_EQ(ui::TFkey1::fkey_row_read(QString::fromLatin1(r.text), row), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(row, r.row) << r.text;
        }
    }
    // The file's key texts, and what the toolkit reads back from them.
    for (const char* t : {"A", "CTRL+A", "F3", "F12", "space"}) {
        // KeyText must return the file's own spelling, "CTRL+A" and "space", where Qt's portable
        // text would be "Ctrl+A" and "Space".
        const QKeySequence k = QKeySequence::fromString(QString::fromLatin1(t));
        EXPECT_FALSE(k.isEmpty()) << t;
        EXPECT_EQ(ui::TFkey1::KeyText(k), QString::fromLatin1(t));
    }
}

TEST_F(KeySettings, OpensFromTheWindowShowingTheBuiltInKeys)
{
    ASSERT_TRUE(action(52)->isEnabled());
    std::map<QString, QString> seen;
    // Triggering the action runs the dialog modally and does not return until it closes. The zero
    // timer therefore fires inside the dialog's event loop, and the texts are copied into seen to
    // be compared afterwards.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<ui::TFkey1*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen["title"] = d->windowTitle();
        seen["L"] = d->CtrlGrid1->Cells(1, 12);
        seen["Ctrl+H"] = d->CtrlGrid1->Cells(2, 8);
        seen["Ctrl+C"] = d->CtrlGrid1->Cells(2, 3);
        seen["F1"] = d->CtrlGrid2->Cells(1, 1);
        seen["F2"] = d->CtrlGrid2->Cells(1, 2);
        seen["F4"] = d->CtrlGrid2->Cells(1, 4);
        seen["space"] = d->CtrlGrid2->Cells(1, 13);
        seen["list1"] = QString::number(d->ComboBox1->count());
        seen["list2"] = QString::number(d->ComboBox2->count());
        // Closes the dialog; without this the trigger below would never return.
        d->Button2Click();
    });
    action(52)->trigger();
    EXPECT_EQ(seen["title"], QStringLiteral("ｷ-設定"));
    EXPECT_EQ(seen["L"], QStringLiteral("01 線"));
    EXPECT_EQ(seen["Ctrl+H"], QStringLiteral("09 ﾊｯﾁ"));
    EXPECT_EQ(seen["Ctrl+C"], QString());
    EXPECT_EQ(seen["F1"], QStringLiteral("左ｸﾘｯｸ"));
    EXPECT_EQ(seen["F2"], QStringLiteral("右ｸﾘｯｸ"));
    EXPECT_EQ(seen["F4"], QStringLiteral("63 Back"));
    EXPECT_EQ(seen["space"], QString());
    EXPECT_EQ(seen["list1"], "47"); // 46 groups and the blank item
    EXPECT_EQ(seen["list2"], "18");
    // Cancelled: nothing written.
    EXPECT_FALSE(ReadFile(iniPath()).contains("Key_Set"));
}

TEST_F(KeySettings, DefaultValuesThenOkGiveTheDefaultTable)
{
    auto d = dialog();
    // Fills the grids with the default table, which differs from the built-in keys: Ctrl+C was
    // blank there and now shows group 34.
    d->Button4Click();
    EXPECT_EQ(d->CtrlGrid1->Cells(2, 3), QStringLiteral("34 建具"));
    EXPECT_EQ(d->CtrlGrid2->Cells(1, 1), QStringLiteral("左ｸﾘｯｸ"));
    d->Button1Click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // The cell names a group and the key ends up on that group's action: 34 in the cell of Ctrl+C
    // becomes a key of action 58.
    EXPECT_EQ(runs(Key("Ctrl+C")), action(58));
    EXPECT_EQ(runs(Key("Ctrl+E")), action(57));
    EXPECT_EQ(runs(Key("Ctrl+J")), action(60));
    EXPECT_EQ(runs(Key("L")), action(8));
    EXPECT_EQ(runs(Key("F12")), action(45));
    // The F1 row holds a mouse click label and no group, so OK gives that key to no action.
    EXPECT_EQ(runs(Key("F1")), nullptr);
    // The whole list is compared, so a second key left over from before would fail here.
    EXPECT_EQ(ui::SecondaryShortcuts(action(39)), QList<QKeySequence>{Key("Ctrl+A")});
    // A key of an open command runs it: "L" the line panel.
    EXPECT_EQ(tagOf(pressed(Qt::Key_L)), 1);
    EXPECT_EQ(openSlot(), 2);
}

TEST_F(KeySettings, EveryKeyOfAFullTableRunsItsGroupAfterOkAndAfterARestart)
{
    auto d = dialog();
    // Both grids have to be free of their old labels before the fill, since a leftover cell would
    // give some group an extra key.
    d->Button3Click();
    d->Button5Click();
    std::map<QString, int> expected; // key text -> group
    // The 46 groups take the first 46 of the 52 letter cells, from A for group 1 to Ctrl+W for
    // group 46.
    for (int g = 1; g <= 46; ++g) {
        int col = 0, row = 0;
        LetterCell(g - 1, col, row);
        d->CtrlGrid1->SetCells(col, row, ui::TFkey1::GroupLabel(g));
        const QString letter(QChar(u'A' + row - 1));
        expected[col == 1 ? letter : QStringLiteral("Ctrl+") + letter] = g;
    }
    // Rows 3 to 13 take groups 60 to 70: F3 gets 60, F12 gets 69 and Space gets 70. Rows 1 and 2
    // stay with the mouse clicks.
    for (int r = 3; r <= 13; ++r) {
        const int g = 60 + r - 3;
        d->CtrlGrid2->SetCells(1, r, ui::TFkey1::GroupLabel(g));
        expected[r == 13 ? QStringLiteral("Space") : QStringLiteral("F%1").arg(r)] = g;
    }
    d->Button1Click();
    // With the dialog gone, the check can only find keys that the actions themselves hold.
    d.reset();

    // Run twice with the same table: after OK it sees the keys just applied, after the restart
    // those read back from the file.
    const auto check = [&](const char* when) {
        for (const auto& [text, group] : expected) {
            QAction* a = runs(QKeySequence::fromString(text));
            ASSERT_NE(a, nullptr) << when << " " << text.toStdString();
            EXPECT_EQ(tagOf(a), group) << when << " " << text.toStdString();
        }
        // Group 6 is answered by its first action, and its second holds
        // the same keys.
        EXPECT_EQ(runs(Key("Ctrl+C")), action(16));
        EXPECT_EQ(ui::SecondaryShortcuts(action(51)), ui::SecondaryShortcuts(action(16)));
        // The groups beyond the rows have no key left.
        EXPECT_TRUE(ui::SecondaryShortcuts(action(72)).isEmpty()) << when;
        // A live key: Ctrl+A is group 2, the rectangle.
        EXPECT_EQ(tagOf(pressed(Qt::Key_A, Qt::ControlModifier)), 2) << when;
    };
    check("after OK");

    // The file: a line per tagged action, group 6 twice with its keys.
    const platform::IniFile ini(iniPath());
    EXPECT_EQ(ini.readString("Key_Set", "KTotal"), "64");
    QStringList sixes;
    for (int i = 1; i <= 64; ++i) {
        const QString line = ini.readString("Key_Set", QString::number(i));
        // A line is an empty first field, then the group, then its keys, hence the leading comma.
        EXPECT_TRUE(line.startsWith(u',')) << i;
        // The comma after the 6 keeps groups 60 to 69 out of the match.
        if (line.startsWith(QStringLiteral(",6,")))
            sixes.push_back(line);
    }
    EXPECT_EQ(sixes, (QStringList{",6,CTRL+C", ",6,CTRL+C"}));
    EXPECT_EQ(ini.readString("Key_Set", "1"), ",60,F3"); // Action2 comes first
    EXPECT_TRUE(ReadFile(iniPath()).contains(",70,space"));

    restart();
    check("after a restart");
}

TEST_F(KeySettings, RepeatedOkGivesEachKeyOnceAndABlankCellLeavesItsKeyDead)
{
    // Started from a file that gives group 6 its "W": both of its actions.
    WriteFile(iniPath(), "[Key_Set]\nKTotal=2\n1=,6,W\n2=,1,L\n");
    restart();
    // Both actions of group 6 must start with W, or the repeated OK below would prove nothing
    // about duplicates.
    ASSERT_EQ(ui::SecondaryShortcuts(action(51)), QList<QKeySequence>{Key("W")});
    // Each round opens a new dialog on the keys the previous round left. If both actions of group
    // 6 added their W to the shared list, it would grow with every OK.
    for (int i = 0; i < 3; ++i)
        dialog()->Button1Click();
    EXPECT_EQ(ui::SecondaryShortcuts(action(16)), QList<QKeySequence>{Key("W")});
    EXPECT_EQ(ui::SecondaryShortcuts(action(51)), QList<QKeySequence>{Key("W")});
    EXPECT_EQ(ui::SecondaryShortcuts(action(8)), QList<QKeySequence>{Key("L")});

    // The blank item chosen in W's cell through its list.
    auto d = dialog();
    d->show();
    QCoreApplication::processEvents();
    d->CtrlGrid1->setFocus();
    // W is the 23rd letter and column 1 is the plain key. The grid is shown and focused first, so
    // that the cell's list becomes the current control and the choice below reaches the cell.
    d->CtrlGrid1->SetCurrent(1, 23);
    ASSERT_EQ(d->CtrlGrid1->CurrentControl(), d->ComboBox1);
    // The blank item is the last one of the list, after the 46 groups.
    d->ComboBox1->setCurrentIndex(d->ComboBox1->count() - 1);
    d->Button1Click();
    // A cleared cell holds a single space, not an empty string, and OK has to treat it as no
    // group.
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 23), QStringLiteral(" "));
    EXPECT_EQ(runs(Key("W")), nullptr);
    EXPECT_TRUE(ui::SecondaryShortcuts(action(51)).isEmpty());
    EXPECT_EQ(pressed(Qt::Key_W), nullptr);
    restart();
    // The blank choice outlives the restart: W does not come back from the built-in keys.
    EXPECT_EQ(runs(Key("W")), nullptr);
}

TEST_F(KeySettings, AGroupKeepsAllItsKeysAcrossARestart)
{
    auto d = dialog();
    d->Button3Click();
    // Twelve cells in reading order, A, Ctrl+A, B and so on to Ctrl+F, all given to group 26,
    // whose action is 32.
    for (int n = 0; n < 12; ++n) {
        int col = 0, row = 0;
        LetterCell(n, col, row);
        d->CtrlGrid1->SetCells(col, row, ui::TFkey1::GroupLabel(26));
    }
    d->Button1Click();
    EXPECT_EQ(ui::SecondaryShortcuts(action(32)).size(), 12);
    restart();
    const QList<QKeySequence> keys = ui::SecondaryShortcuts(action(32));
    ASSERT_EQ(keys.size(), 12);
    // The order of the cells survives the file as well as the number of keys: n = 0 is A and n =
    // 11 is column 2, row 6, Ctrl+F.
    EXPECT_EQ(keys.front(), Key("A"));
    EXPECT_EQ(keys.back(), Key("Ctrl+F"));
}

TEST_F(KeySettings, KeysOfAnEditedFileThatHaveNoCellOpenSafelyAndOkDropsThem)
{
    // Each line mixes keys that have a cell with keys that have none. Of group 62's four only F3
    // is usable: F20 has no row, F1 belongs to the mouse click, and A lies in the letter grid,
    // where this group is not shown.
    WriteFile(iniPath(),
              "[Key_Set]\nKTotal=3\n1=,62,F20,F3,F1,A\n2=,1,Shift+L,L,F5\n3=,12,Alt+T,Ctrl+T\n");
    restart();
    auto d = dialog();
    EXPECT_EQ(d->CtrlGrid2->Cells(1, 3), QStringLiteral("62 表示範囲固定"));
    EXPECT_EQ(d->CtrlGrid2->Cells(1, 1), QStringLiteral("左ｸﾘｯｸ"));
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 12), QStringLiteral("01 線"));
    // Row 6 is the letter F, which a reader looking only at the first character of "F5" would
    // fill.
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 6), QString()); // F5 is no letter
    EXPECT_EQ(d->CtrlGrid1->Cells(2, 20), QStringLiteral("12 多角形"));
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 1), QString());
    d->Button1Click();
    // OK rebuilds the keys from the cells, so whatever had no cell is gone from the action: F20,
    // F1 and A here, Shift+L and F5 for group 1, Alt+T for group 12.
    EXPECT_EQ(ui::SecondaryShortcuts(action(15)), QList<QKeySequence>{Key("F3")});
    EXPECT_EQ(ui::SecondaryShortcuts(action(8)), QList<QKeySequence>{Key("L")});
    EXPECT_EQ(ui::SecondaryShortcuts(action(35)), QList<QKeySequence>{Key("Ctrl+T")});
}

TEST_F(KeySettings, WithoutWritingOkStillAppliesTheKeys)
{
    auto d = dialog(false);
    d->Button3Click();
    // Column 2, row 11 is Ctrl+K, K being the 11th letter.
    d->CtrlGrid1->SetCells(2, 11, ui::TFkey1::GroupLabel(26));
    d->Button1Click();
    EXPECT_EQ(runs(Key("Ctrl+K")), action(32));
    // The writable flag governs the file alone: the action already has its key, yet no section was
    // written.
    EXPECT_FALSE(ReadFile(iniPath()).contains("Key_Set"));
}

} // namespace

} // namespace dialogs_key_settings_test
