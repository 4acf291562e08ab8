// The initial value lists of the numeric boxes: the store the dialog reads
// from the settings file, the rewrite of one box from the memo, and what
// registering writes.

#include "ui/mainwindow_fixtures.h"

#include "ui/dialogs/box_list_settings_dialog.h"

#include <QTextEdit>
#include <QTreeWidget>

namespace dialogs_box_list_settings_test {

namespace {

using mainwindow_test::ReadFile;
using mainwindow_test::WriteFile;

struct BoxListSettings : mainwindow_test::ProgramFolderTest {
    QString iniPath() const { return platform::ProgramFileWithExtension(QStringLiteral(".ini")); }
    std::unique_ptr<ui::TCmblst1> dialog(bool writable = true)
    {
        return std::make_unique<ui::TCmblst1>(nullptr, writable);
    }
    // The box node of a command with a caption.
    static QTreeWidgetItem* Box(ui::TCmblst1& d, const QString& command, const QString& box)
    {
        for (int i = 0; i < d.TreeView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* c = d.TreeView1->topLevelItem(i);
            if (c->text(0) != command)
                continue;
            for (int k = 0; k < c->childCount(); ++k)
                if (c->child(k)->text(0) == box)
                    return c->child(k);
        }
        return nullptr;
    }
    static void Click(ui::TCmblst1& d, QTreeWidgetItem* node)
    {
        ASSERT_NE(node, nullptr);
        d.TreeView1->setCurrentItem(node);
        emit d.TreeView1->itemClicked(node, 0);
    }
    static QString Slot(const ui::TCmblst1& d, const char* key, int slot)
    {
        int at = -1;
        return d.MystrData.combo_data_read(QString::fromLatin1(key), at, slot);
    }
};

TEST_F(BoxListSettings, FirstStartShowsTheBuiltInListsOfTheTree)
{
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("数値入力ﾎﾞｯｸｽの初期数値表示設定"));
    EXPECT_EQ(d->TreeView1->topLevelItemCount(), 24);
    EXPECT_EQ(d->MystrData.lines().size(), 275);
    const struct {
        const char16_t* command;
        const char16_t* box;
        const char* memo;
    } cases[] = {
        {u"/", u"線長", "0\n1000\n2000\n3000"},
        {u"点", u"点範囲-分割数", "2\n3\n4\n5\n6\n7\n8\n9"},
        {u"印刷", u"倍率%", "100\n86\n82\n70\n61\n50\n200\n141\n122\n115"},
        {u"寸法", u"間隔②", "7\n8\n9\n10\n11\n12"},
        {u"|→|", u"2線化-出寸法", "-50\n-60\n-75\n-100\n50\n60\n75\n100"},
    };
    for (const auto& c : cases) {
        Click(*d, Box(*d, QString::fromUtf16(c.command), QString::fromUtf16(c.box)));
        EXPECT_EQ(d->Memo1->toPlainText(), QString::fromLatin1(c.memo));
        EXPECT_TRUE(d->Memo1->isEnabled());
    }
    // The node index counts command nodes too: "/" is 0, its first box 1.
    Click(*d, Box(*d, QStringLiteral("/"), QStringLiteral("傾き")));
    EXPECT_EQ(d->NO, 1);
    Click(*d, Box(*d, QStringLiteral("□"), QStringLiteral("任意BXD(X,Y)")));
    EXPECT_EQ(d->NO, 6);
}

TEST_F(BoxListSettings, RewritingABoxChangesOnlyItsSlot)
{
    auto d = dialog();
    const QStringList before = d->MystrData.lines();
    QTreeWidgetItem* division = Box(*d, QStringLiteral("点"), QStringLiteral("点範囲-分割数"));

    // An empty memo stores the box's built-in list, and leaves the memo.
    Click(*d, division);
    d->Button4Click();
    d->Memo1->setPlainText("\n  \n");
    d->Button5Click();
    EXPECT_EQ(Slot(*d, "ten_com", 5), "2\r3\r4\r5\r6\r7\r8\r9");
    EXPECT_EQ(Slot(*d, "ten_com", 1), "910,910\r455,455\r1820,1820");
    EXPECT_EQ(d->Memo1->toPlainText(), "\n  \n");

    // Twenty lines keep fifteen, in the memo and the store; leading empty
    // lines go, later ones stay as empty items.
    QStringList twenty{"", ""};
    for (int i = 1; i <= 18; ++i)
        twenty.push_back(QString::number(i));
    twenty[5] = "";
    d->Memo1->setPlainText(twenty.join(u'\n'));
    d->Button5Click();
    EXPECT_EQ(d->Memo1->toPlainText().split(u'\n').size(), 15);
    EXPECT_EQ(Slot(*d, "ten_com", 5), "1\r2\r3\r\r5\r6\r7\r8\r9\r10\r11\r12\r13");

    // A formula with a division, as the boxes take it, is stored as its
    // value (the stored form cannot hold "/"), and the memo shows it.
    d->Memo1->setPlainText("1/3\n5\n1/2,1/4\n7");
    d->Button5Click();
    EXPECT_EQ(Slot(*d, "ten_com", 5), "0.333333333333333\r5\r0.5,0.25\r7");
    EXPECT_EQ(d->Memo1->toPlainText(), "0.333333333333333\n5\n0.5,0.25\n7");
    d->Memo1->setPlainText("5\n7");
    d->Button5Click();

    // The print scale box shows its stored list after a rewrite.
    Click(*d, Box(*d, QStringLiteral("印刷"), QStringLiteral("倍率%")));
    d->Button4Click();
    d->Button5Click();
    EXPECT_EQ(d->Memo1->toPlainText(), "100\n86\n82\n70\n61\n50\n200\n141\n122\n115");

    // A command node empties and disables the memo; rewriting then changes
    // nothing.
    const QStringList now = d->MystrData.lines();
    Click(*d, d->TreeView1->topLevelItem(0));
    EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(d->Memo1->isEnabled());
    d->Memo1->setPlainText("99");
    d->Button5Click();
    EXPECT_EQ(d->MystrData.lines(), now);
    EXPECT_EQ(now.size(), before.size());

    // A node reached with the keys is no click: the memo stays.
    Click(*d, division);
    d->TreeView1->setCurrentItem(Box(*d, QStringLiteral("/"), QStringLiteral("線長")));
    EXPECT_EQ(d->Memo1->toPlainText(), "5\n7");
}

// Each line of the memo is what a box takes, or the rewrite is refused with
// the line's message, the line selected for correction and nothing stored.
TEST_F(BoxListSettings, ALineThatIsNoNumberOrFormulaIsRefusedAndNamed)
{
    platform::MessageBoxRecorder boxes;
    auto d = dialog();
    Click(*d, Box(*d, QStringLiteral("□"), QStringLiteral("任意BXD(X,Y)")));
    const QString kept = Slot(*d, "sikaku_com", 2);
    const struct {
        const char* memo;
        int line;
        const char* message;
    } refused[] = {
        {"5\nabc\n7", 1, "'abc' は数値ではありません。"},
        {"2;4", 0, "'2;4' は数値ではありません。"},
        {"0,0\n12abc", 1, "'12abc' は数値ではありません。"},
        {"100,x", 0, "'100,x' は数値ではありません。"},
        {"1,2,3", 0, "'1,2,3' は数値ではありません。"},
        {"5\n1/0", 1, "0で割ることはできません\n1/0"},
        {"10+", 0, "計算式が正しくありません\n10+"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.memo);
        boxes.clear();
        d->Memo1->setPlainText(QString::fromUtf8(c.memo));
        d->Button5Click();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(Slot(*d, "sikaku_com", 2), kept) << "nothing stored";
        EXPECT_EQ(d->Memo1->toPlainText(), QString::fromUtf8(c.memo)) << "nothing lost";
        EXPECT_EQ(d->Memo1->textCursor().selectedText(),
                  QString::fromUtf8(c.memo).split(u'\n')[c.line]);
    }

    // What the boxes take is stored as typed: numbers, formulas without a
    // division, degrees with minutes, the pair forms, an empty item.
    boxes.clear();
    d->Memo1->setPlainText("0,0\n1.0\n-50\n2*3+1\n35@@30\n100..50\n\n 7 \n1e3");
    d->Button5Click();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Slot(*d, "sikaku_com", 2), "0,0\r1.0\r-50\r2*3+1\r35@@30\r100..50\r\r 7 \r1e3");
    // The arc tangent of a gradient, "//1", is 45 degrees.
    d->Memo1->setPlainText("//1\n(1+2)/4,10");
    d->Button5Click();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Slot(*d, "sikaku_com", 2), "45\r0.75,10");
}

TEST_F(BoxListSettings, RegisteringWritesAllBlocksThatReadBackEqualAndCancelWritesNothing)
{
    WriteFile(iniPath(), "[Other]\nkey=1\n");
    {
        auto d = dialog();
        Click(*d, Box(*d, QStringLiteral("接線"), QStringLiteral("円半径")));
        d->Memo1->setPlainText("100\n200");
        d->Button5Click();
        d->Button2Click();
    }
    EXPECT_EQ(ReadFile(iniPath()), "[Other]\nkey=1\n");

    QStringList written;
    {
        auto d = dialog();
        Click(*d, Box(*d, QStringLiteral("接線"), QStringLiteral("円半径")));
        d->Memo1->setPlainText("100\n200");
        d->Button5Click();
        written = d->MystrData.lines();
        d->Button1Click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
    const platform::IniFile ini(iniPath());
    const QString value = ini.readString("dmenu", "suchibox_data");
    EXPECT_TRUE(value.startsWith(QStringLiteral("sen_com/0;15;30;")));
    EXPECT_TRUE(value.contains(QStringLiteral("sesen_com/100;200/")));
    EXPECT_TRUE(value.contains(QStringLiteral("kyokusen_com/0/0/0/0/0/0/0/0/0/0/")));
    EXPECT_EQ(ini.readString("Other", "key"), "1");
    // Read back, again and again: the same 25 blocks.
    for (int round = 0; round < 2; ++round) {
        auto again = dialog();
        EXPECT_EQ(again->MystrData.lines(), written);
        again->Button1Click();
    }
    EXPECT_EQ(written.size(), 275);

    // The program folder not writable: nothing written, closed all the same.
    auto d = dialog(false);
    Click(*d, Box(*d, QStringLiteral("接線"), QStringLiteral("円半径")));
    d->Button4Click();
    d->Button5Click();
    d->Button1Click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(platform::IniFile(iniPath()).readString("dmenu", "suchibox_data"), value);
}

TEST_F(BoxListSettings, AnIncompleteStoreGivesTheBuiltInOneAndAMissingKeyAnEmptyMemo)
{
    WriteFile(iniPath(), "[dmenu]\nsuchibox_data=sen_com/9/8\n");
    EXPECT_EQ(dialog()->MystrData.lines().size(), 275);

    WriteFile(iniPath(), "[dmenu]\nsuchibox_data=sen_com/9;8/7/6/5/4/3/2/1/0/x/buntoku_com/1/\n");
    auto d = dialog();
    Click(*d, Box(*d, QStringLiteral("/"), QStringLiteral("傾き")));
    EXPECT_EQ(d->Memo1->toPlainText(), "9\n8");
    Click(*d, Box(*d, QStringLiteral("○"), QStringLiteral("半径")));
    EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
    const QStringList before = d->MystrData.lines();
    d->Memo1->setPlainText("1");
    d->Button5Click();
    EXPECT_EQ(d->MystrData.lines(), before);
}

} // namespace

} // namespace dialogs_box_list_settings_test
