// The section-property dialog: its tree, what a selection lists, the typed
// sizes behind "計算" and "クリア", and the clipboard copies.

#include "ui/widget_app.h"

#include "members/steel_catalogue/section_listings.h"
#include "members/steel_catalogue/typed_sections.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/dialogs/section_property_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace section_property_dialog_test {

namespace {

using ui::TDansei1;

// Builds a fresh dialog for each test and drives it as a user would: a tree node is selected,
// sizes go into the typed row, a button is clicked, then the listing, the grid or the clipboard is
// read back. The dialog itself is never run modally, so the helpers can act on it directly between
// the checks.
class SectionPropertyDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here leaves d null, and GoogleTest then skips the test body, so the
        // tests may use d without checking it.
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        d = std::make_unique<TDansei1>(nullptr);
    }

    // The node captioned `caption` anywhere in the tree.
    QTreeWidgetItem* node(const QString& caption)
    {
        // Exact matching keeps "H形鋼" from also finding longer captions that contain it. The helper
        // relies on captions being unique in the whole tree, not just within one family.
        const auto found = d->TreeView1->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        // The check is non-fatal because ASSERT macros need a function returning void. A missing
        // caption therefore comes back as null, which callers must expect.
        EXPECT_EQ(found.size(), 1) << caption.toStdString();
        return found.isEmpty() ? nullptr : found.front();
    }
    // Selects the node as a click on it does.
    void select(const QString& caption)
    {
        QTreeWidgetItem* n = node(caption);
        // This leaves only select(), not the calling test, which goes on with the previous
        // selection after the failure is recorded.
        ASSERT_NE(n, nullptr);
        d->TreeView1->setCurrentItem(n);
    }
    // Fills row 1 from column 0; row 0 holds the headers. Columns beyond the given texts keep what
    // they held, so a shorter list does not clear the rest of the row.
    void type(std::initializer_list<const char*> cells)
    {
        int c = 0;
        for (const char* text : cells)
            d->CtrlGrid1->SetCells(c++, 1, QString::fromUtf8(text));
    }
    QStringList headers() const
    {
        QStringList h;
        for (int c = 0; c < 5; ++c)
            h << d->CtrlGrid1->Cells(c, 0);
        return h;
    }
    // What "クリップコピー" puts on the clipboard with item `kind` chosen.
    QString copy(int kind)
    {
        d->RadioItems[kind]->click();
        platform::Clipboard::System().SetText(QStringLiteral("before"));
        d->Button2->click();
        return platform::Clipboard::System().GetText().value_or(QStringLiteral("<none>"));
    }
    // The expected listing of a catalogue number, taken straight from the catalogue rather than
    // from the dialog. The builders are tried in turn until one returns true for the number; they
    // must share one signature to stand in the same braced list.
    static QStringList listing(int no)
    {
        QStringList lines;
        using namespace members::steel_catalogue;
        for (auto* b : {RolledHListing, SquareTubeListing, RectTubeListing, ColumnTubeListing, PipeListing,
                        LippedChannelListing, EqualAngleListing, UnequalAngleListing, ChannelListing,
                        ISectionListing, TeeListing})
            if (b(no, lines))
                break;
        return lines;
    }
    // The last line gets its line end too, and an empty list gives an empty text with no stray
    // line end.
    static QString crlf(const QStringList& lines)
    {
        QString text;
        for (const QString& l : lines)
            text += l + QStringLiteral("\r\n");
        return text;
    }

    // Declared before the dialog: members are destroyed in reverse order, so the recorder outlives
    // d and is already in place when SetUp builds it.
    platform::MessageBoxRecorder messages;
    std::unique_ptr<TDansei1> d;
};

} // namespace

TEST_F(SectionPropertyDialog, TheFormAsItOpens)
{
    EXPECT_EQ(d->windowTitle(), QStringLiteral("断面性能"));
    EXPECT_EQ(d->size(), QSize(790, 544)) << "narrow enough for a screen 800 pixels wide";
    EXPECT_EQ(d->gen_ichi, 0);
    EXPECT_TRUE(d->MemoLines().isEmpty());
    EXPECT_TRUE(d->Memo1->isReadOnly());
    EXPECT_TRUE(d->GroupBox1->isEnabled());
    // The untouched grid holds single spaces. A catalogue selection later leaves empty strings
    // instead, so the two states are not interchangeable in comparisons.
    EXPECT_EQ(headers(), QStringList(5, QStringLiteral(" ")));
    EXPECT_EQ(d->CtrlGrid1->Cells(0, 1), QStringLiteral(" "));
    EXPECT_TRUE(d->RadioItems[0]->isChecked());
    // Nothing to compute before a selection; an empty listing copies empty.
    d->Button3->click();
    EXPECT_TRUE(d->MemoLines().isEmpty());
    EXPECT_EQ(copy(2), QString());

    QStringList roots;
    for (int i = 0; i < d->TreeView1->topLevelItemCount(); ++i)
        roots << d->TreeView1->topLevelItem(i)->text(0);
    EXPECT_EQ(roots, (QStringList{"断面性能", "単位変換", "材料"}));
    QStringList families;
    for (int i = 0; i < d->TreeView1->topLevelItem(0)->childCount(); ++i)
        families << d->TreeView1->topLevelItem(0)->child(i)->text(0);
    EXPECT_EQ(families, (QStringList{"H形鋼", "鋼管", "リップ溝形鋼", "山形鋼(等辺）", "山形鋼(不等辺）", "溝形鋼",
                                     "I型鋼", "CT形鋼", "■任意サイズ", "●任意サイズ"}));
    EXPECT_FALSE(d->TreeView1->topLevelItem(0)->isExpanded());
}

TEST_F(SectionPropertyDialog, TheTreeHoldsEverySizeOnceWithItsCaption)
{
    // Every node with a section number, walked in tree order.
    std::vector<std::pair<int, QString>> sizes;
    // A std::function, since the lambda has to call itself by name. It records a node before its
    // children, and a section number of 0 marks a node that carries no size.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* n) {
        if (const int no = TDansei1::SectionNumber(n))
            sizes.emplace_back(no, n->text(0));
        for (int i = 0; i < n->childCount(); ++i)
            walk(n->child(i));
    };
    for (int i = 0; i < d->TreeView1->topLevelItemCount(); ++i)
        walk(d->TreeView1->topLevelItem(i));
    // 635 catalogue sizes plus the five typed entries. A size added to the tree changes both this
    // count and the one below.
    ASSERT_EQ(sizes.size(), 640u);
    // One number followed by one to three "×" parts, so two to four dimensions: "○－34.0×2.3" has
    // two, "Ｈ－300×300×10×15" four. A trailing "*" is allowed, as in "C－120×60×20×4*".
    const QRegularExpression caption(
        QStringLiteral("^(Ｈ－|□－|○－|C－|L－|\\[－|I－|CT－)[0-9.]+(×[0-9.]+){1,3}\\*?$"));
    std::set<int> seen;
    int catalogue = 0;
    for (const auto& [no, text] : sizes) {
        EXPECT_TRUE(seen.insert(no).second) << no;
        // The typed entries have numbers, so they take part in the duplicate check above, but
        // their captions hold no dimensions for the pattern.
        if (text.endsWith(QStringLiteral("任意サイズ")))
            continue;
        ++catalogue;
        EXPECT_TRUE(caption.match(text).hasMatch()) << no << " " << text.toStdString();
    }
    EXPECT_EQ(catalogue, 635);
    // Fixed pairs of caption and number, since the count and the pattern would still pass if two
    // sizes had swapped numbers. The typed pipe is written with "〇", the catalogue pipes with "○";
    // these are different characters and the lookup is exact.
    const struct {
        const char* caption;
        int no;
    } known[] = {{"Ｈ－300×300×10×15", 51}, {"□－200×100×4.5", 157}, {"○－34.0×2.3", 353},
                 {"○－1016×22", 496},      {"C－120×60×20×4*", 509}, {"L－90×75×9", 670},
                 {"[－150×75×6.5×10", 603}, {"I－600×190×16×35", 669}, {"CT－62.5×60×6×8", 722},
                 {"H任意サイズ", 63},      {"□任意サイズ", 339},     {"〇任意サイズ", 497},
                 {"■任意サイズ", 700},     {"●任意サイズ", 701}};
    for (const auto& k : known)
        EXPECT_EQ(TDansei1::SectionNumber(node(QString::fromUtf8(k.caption))), k.no) << k.caption;
}

TEST_F(SectionPropertyDialog, RootsFamiliesAndGroupsRefuseTheSelection)
{
    select(QStringLiteral("Ｈ－150×75×5×7"));
    // Kept as the reference for the refusals below, hence the fatal check against the catalogue:
    // size 3 must really be shown first.
    const QStringList shown = d->MemoLines();
    ASSERT_EQ(shown, listing(3));
    for (const char* caption : {"断面性能", "H形鋼", "細幅", "鋼管", "単位変換", "材料", "CT形鋼"}) {
        select(QString::fromUtf8(caption));
        EXPECT_EQ(d->gen_ichi, 3) << caption;
        EXPECT_EQ(d->MemoLines(), shown) << caption;
        // The tree has to go back to the size as well; otherwise the highlighted node and the
        // listing would disagree.
        EXPECT_EQ(TDansei1::SectionNumber(d->TreeView1->currentItem()), 3) << caption;
    }
    // A refused first click leaves no selection at all.
    TDansei1 fresh(nullptr);
    // Here there is no earlier size to go back to, unlike in the loop above.
    fresh.TreeView1->setCurrentItem(fresh.TreeView1->topLevelItem(1));
    EXPECT_EQ(fresh.gen_ichi, 0);
    EXPECT_TRUE(fresh.MemoLines().isEmpty());
}

TEST_F(SectionPropertyDialog, CopiesTheChosenLinesEachEndingWithCrLf)
{
    select(QStringLiteral("Ｈ－150×75×5×7"));
    const QStringList all = listing(3);
    ASSERT_EQ(all.size(), 13);
    const QStringList props = {all[0], all[5], all[6], all[7], all[8], all[9], all[10], all[11], all[12]};
    EXPECT_EQ(copy(0), crlf(props));
    // The heading is copied with a half-width "H-", while the tree caption has the full-width
    // "Ｈ－", so the caption cannot serve as the expected text.
    EXPECT_EQ(copy(1), crlf({QStringLiteral("H-150×75×5×7"), all[3]}));
    EXPECT_EQ(copy(2), crlf(all));
    EXPECT_EQ(copy(2).count(QStringLiteral("\r\n")), 13);

    // The solid sections: their timber line 4 among the properties, their
    // concrete line 3 as the weight.
    for (const char* entry : {"■任意サイズ", "●任意サイズ"}) {
        select(QString::fromUtf8(entry));
        // Selecting the entry is enough to get a full listing, computed with zero sizes, so no
        // "計算" is needed before the copy.
        const QStringList s = d->MemoLines();
        ASSERT_EQ(s.size(), 11) << entry;
        EXPECT_EQ(copy(0), crlf({s[0], s[4], s[6], s[7], s[8], s[9], s[10]})) << entry;
        EXPECT_EQ(copy(1), crlf({s[0], s[3]})) << entry;
    }
}

TEST_F(SectionPropertyDialog, TypedEntriesSetUpTheGridAndCatalogueSizesEmptyIt)
{
    const struct {
        const char* entry;
        QStringList headers;
        const char* firstLine;
    } entries[] = {
        {"H任意サイズ", {"H(mm)", "B(mm)", "tw(mm)", "tf(mm)", "r(mm)"}, "BH-0×0×0×0"},
        {"□任意サイズ", {"H(mm)", "B(mm)", "t(mm)", "r(mm)", ""}, "□-0×0×0"},
        {"〇任意サイズ", {"D(mm)", "t(mm)", "", "", ""}, "〇-0×0"},
        {"■任意サイズ", {"H(mm)", "B(mm)", "", "", ""}, "■-0×0"},
        {"●任意サイズ", {"直径D(mm)", "", "", "", ""}, "●-0"},
    };
    for (const auto& e : entries) {
        // Leftover text goes in first, so that the empty cells checked below prove the selection
        // cleared the row.
        type({"1", "2", "3", "4", "5"});
        select(QString::fromUtf8(e.entry));
        EXPECT_TRUE(d->GroupBox1->isEnabled()) << e.entry;
        EXPECT_EQ(headers(), e.headers) << e.entry;
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(d->CtrlGrid1->Cells(c, 1), QString()) << e.entry << " column " << c;
        EXPECT_EQ(d->MemoLines().value(0), QString::fromUtf8(e.firstLine)) << e.entry;

        // Going to a catalogue size between the entries makes each pass start from a disabled
        // group and empty headers, so the next entry has to set both again.
        select(QStringLiteral("L－20×20×3"));
        EXPECT_FALSE(d->GroupBox1->isEnabled()) << e.entry;
        EXPECT_EQ(headers(), QStringList(5, QString())) << e.entry;
        // "計算" on a catalogue size does nothing.
        const QStringList shown = d->MemoLines();
        type({"100", "100", "6", "6", "6"});
        d->Button3->click();
        EXPECT_EQ(d->MemoLines(), shown) << e.entry;
    }
}

TEST_F(SectionPropertyDialog, ComputeAndClear)
{
    select(QStringLiteral("H任意サイズ"));
    type({"400", "200", "8", "13", "0"});
    d->Button3->click();
    // The expected lines come from the same computation the catalogue offers, so this checks that
    // the cells arrive in the order H, B, tw, tf, r, not the arithmetic itself.
    EXPECT_EQ(d->MemoLines(), members::steel_catalogue::BuiltUpHComputation({400, 200, 8, 13, 0}).lines);
    // "クリア" empties the typed row; the headers and the listing stay.
    d->Button4->click();
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(d->CtrlGrid1->Cells(c, 1), QString());
    EXPECT_EQ(headers().value(4), QStringLiteral("r(mm)"));
    EXPECT_EQ(d->MemoLines(), members::steel_catalogue::BuiltUpHComputation({400, 200, 8, 13, 0}).lines);
    EXPECT_TRUE(messages.boxes().empty());
    // Without a web the r cell is emptied.
    type({"300", "150", "", "10", "10"});
    d->Button3->click();
    // The typed radius of 10 is dropped from the cell and also counts as 0 in the listing, so the
    // grid and the result agree.
    EXPECT_EQ(d->CtrlGrid1->Cells(4, 1), QString());
    EXPECT_EQ(d->MemoLines().value(2), QStringLiteral("サイズ(mm)[H]:300 ;[B]:150 ;[tw]:0 ;[tf]:10 ;[r]:0"));

    // The solid sections list zeros after "クリア".
    select(QStringLiteral("■任意サイズ"));
    type({"300", "200"});
    d->Button3->click();
    EXPECT_EQ(d->MemoLines().value(0), QStringLiteral("■-300×200"));
    d->Button4->click();
    // Empty cells count as 0, and a solid section accepts 0, so this lists without a message. The
    // H entry refuses the same empty row, because its H must be above 0.
    d->Button3->click();
    EXPECT_EQ(d->MemoLines().value(0), QStringLiteral("■-0×0"));

    select(QStringLiteral("□任意サイズ"));
    type({"200", "100", "6", "12"});
    d->Button3->click();
    // r is the outer corner radius, the inner one being r - t = 6. Outer area 200×100 - (4 -
    // π)×12² = 19876.4, inner 188×88 - (4 - π)×6² = 16513.1; the difference of 3363.3 mm2 is 33.63
    // cm2.
    EXPECT_EQ(d->MemoLines().value(5), QStringLiteral("断面積(cm2)          [A]:33.63     "));

    // The typed pipe.
    select(QStringLiteral("〇任意サイズ"));
    type({"216.3", "8"});
    d->Button3->click();
    EXPECT_EQ(d->MemoLines(), members::steel_catalogue::PipeComputation({216.3, 8, 0, 0, 0}).lines);
    EXPECT_TRUE(messages.boxes().empty());
}

// A size that is no section, or a cell that holds no number, is told with
// the box it concerns: the listing of the size before goes, so that no
// copy takes it for this one, and what was typed stays to be corrected.
TEST_F(SectionPropertyDialog, ASizeThatIsNoSectionIsToldAndTheListingCleared)
{
    // Each case computes a good size first, then one that is refused. The limits are traced by the
    // numbers: t = 75 is not below half of H = 100, r = 5 is neither 0 nor at least t = 12, and tf
    // = 13 is over half of H = 20. Empty cells read as 0, so an all-empty H row fails at H.
    const struct {
        const char* entry;
        // The arrays behind these lists live as long as the table itself, so a case must not be
        // copied out to something that outlives it.
        std::initializer_list<const char*> before, typed;
        // The column of the refused cell, counted from 0, where the grid is expected to put its
        // current cell.
        int cell;
        const char16_t* message;
    } cases[] = {
        {"□任意サイズ", {"200", "100", "6", "12"}, {"100", "100", "75", ""}, 2,
         u"t(mm)はH(mm)の半分より小さい数値にして下さい。"},
        {"□任意サイズ", {"200", "100", "6", "12"}, {"200", "100", "12", "5"}, 3,
         u"r(mm)は0か、t(mm)以上でB(mm)の半分以下の数値にして下さい。"},
        {"□任意サイズ", {"200", "100", "6", "12"}, {"200", "100", "abc", "0"}, 2, u"'abc' は数値ではありません。"},
        {"H任意サイズ", {"400", "200", "8", "13", "0"}, {"400", "200", "-8", "13", "0"}, 2,
         u"tw(mm)は0以上の数値にして下さい。"},
        {"H任意サイズ", {"400", "200", "8", "13", "0"}, {"20", "100", "6", "13", "0"}, 3,
         u"tf(mm)はH(mm)の半分より小さい数値にして下さい。"},
        {"H任意サイズ", {"400", "200", "8", "13", "0"}, {"", "", "", "", ""}, 0, u"H(mm)は0より大きい数値にして下さい。"},
        {"H任意サイズ", {"400", "200", "8", "13", "0"}, {"400", "200", "8", "1 3", "0"}, 3,
         u"'1 3' は数値ではありません。"},
        {"〇任意サイズ", {"216.3", "8"}, {"216.3", "0"}, 1, u"t(mm)は0より大きい数値にして下さい。"},
        {"■任意サイズ", {"300", "200"}, {"300", "-200"}, 1, u"B(mm)は0以上の数値にして下さい。"},
        {"●任意サイズ", {"100"}, {"1OO"}, 0, u"'1OO' は数値ではありません。"},
    };
    for (const auto& c : cases) {
        // Neighbouring cases may share an entry, and setting the node that is already current
        // signals no change. The texts therefore have to fill all the columns the entry uses.
        select(QString::fromUtf8(c.entry));
        type(c.before);
        d->Button3->click();
        // Without a listing in place, the check that it was cleared would pass for nothing.
        ASSERT_GT(d->MemoLines().size(), 5) << c.entry;
        // Drops the boxes recorded so far, so the count of one below belongs to the refused size
        // alone.
        messages.clear();
        type(c.typed);
        d->Button3->click();
        ASSERT_EQ(messages.boxes().size(), 1u) << c.entry << " " << c.cell;
        EXPECT_EQ(messages.boxes()[0].text, QString::fromUtf16(c.message));
        EXPECT_TRUE(d->MemoLines().isEmpty()) << c.entry << " " << c.cell;
        EXPECT_EQ(d->CtrlGrid1->currentColumn(), c.cell) << c.entry;
        int col = 0;
        for (const char* text : c.typed)
            EXPECT_EQ(d->CtrlGrid1->Cells(col++, 1), QString::fromUtf8(text)) << c.entry << " kept";
        // The copy of the cleared listing takes nothing of the size before.
        EXPECT_EQ(copy(2), QString()) << c.entry;
    }
}

TEST_F(SectionPropertyDialog, TypedCellsTakeTheKeys)
{
    select(QStringLiteral("●任意サイズ"));
    d->show();
    d->activateWindow();
    // Keyboard focus is reported only for an active window, so the editor could not be found
    // through focusWidget() before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    d->CtrlGrid1->setFocus();
    // The widget counts its rows without the header, while Cells() has the header as row 0: widget
    // cell (0, 0) is Cells(0, 1).
    d->CtrlGrid1->setCurrentCell(0, 0);
    // F2 opens the cell's editor, which takes the digits.
    QTest::keyClick(d->CtrlGrid1, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // Cell editors are children of the view's viewport, so this shows that F2 opened one and that
    // the focus did not stay on the grid.
    ASSERT_EQ(editor->parentWidget(), d->CtrlGrid1->viewport()) << editor->metaObject()->className();
    // With the input method off, digits go straight into the cell instead of through a composition
    // that has to be confirmed.
    EXPECT_FALSE(editor->testAttribute(Qt::WA_InputMethodEnabled));
    QTest::keyClicks(editor, QStringLiteral("100"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor hands its text over after the key
    EXPECT_EQ(d->CtrlGrid1->Cells(0, 1), QStringLiteral("100"));
    d->Button3->click();
    EXPECT_EQ(d->MemoLines().value(0), QStringLiteral("●-100"));
    // π/4 × 100² = 7854 mm2, which is 78.54 cm2.
    EXPECT_EQ(d->MemoLines().value(6), QStringLiteral("断面積(cm2)          [A]:78.54     "));
}

TEST_F(SectionPropertyDialog, PlacedCentredAcrossTheMainWindowAndBelowItsTop)
{
    QWidget mainWindow;
    // The odd width makes the rounding visible: with a dialog 790 wide and no frames, (1001 - 790)
    // / 2 gives 105, so x is 205 and y is 50 + 80 = 130.
    mainWindow.setGeometry(100, 50, 1001, 700);
    d->PlaceBy(&mainWindow);
    const QRect m = mainWindow.frameGeometry();
    EXPECT_EQ(d->pos(), QPoint(m.left() + (m.width() - d->frameGeometry().width()) / 2, m.top() + 80));

    // A main window low on the screen: the dialog is lifted to end with the
    // screen, its buttons visible.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // 80 below this window's top leaves only some 220 pixels of screen, far less than the dialog's
    // height of 544, so the lift must take effect.
    mainWindow.setGeometry(screen.left() + 10, screen.bottom() - 300, 1001, 300);
    d->PlaceBy(&mainWindow);
    EXPECT_EQ(d->frameGeometry().bottom(), screen.bottom());
    // Only the height is corrected; the dialog stays centred across the main window.
    EXPECT_EQ(d->pos().x(),
              mainWindow.frameGeometry().left() + (1001 - d->frameGeometry().width()) / 2);
}

} // namespace section_property_dialog_test
