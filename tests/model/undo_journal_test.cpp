/*
 * Drives UndoJournal against a Tdrawinp and checks the drawing (Fdata), the journal (FDdata), the
 * strings and the counts per kind. Undo and redo are the same call: it walks the journal from its
 * end, takes figures out or brings them back, and flips the tags of their entries, so that the
 * next call does the reverse. For lines, tag 5 marks an entry whose figure stands in the drawing
 * and 8 one whose figure was taken out. data_add and the deletions write entries, while
 * Filedata_add and undodata_del change the drawing without the journal.
 */
#include "model/tdrawinp.h"
#include "model/undo.h"
#include "store_fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace undo_journal_test {

using namespace storetest;

namespace {

// Gives the x by which a test recognises its figures: mx1 for a text, x1 for other kinds. It
// serves the drawing and the journal alike, since both are lists of Rdata.
std::vector<double> Xs(const FigureList& list)
{
    std::vector<double> v;
    for (const Rdata& r : list)
        v.push_back(r.ztyp == DrMozi ? r.mx1 : r.x1);
    return v;
}

std::vector<int> Tags(const FigureList& list)
{
    std::vector<int> v;
    for (const Rdata& r : list)
        v.push_back(r.UndoTyp);
    return v;
}

} // namespace

TEST(UndoJournal, ThreeAddedLinesGoComeBackAndGoAgain)
{
    Tdrawinp st;
    st.data_add(Line(100, 0, 1, 1)); // an earlier operation's figure
    // The journal is not emptied here yet; the first data_add that follows drops the entry of
    // figure 100, so the undo below leaves that figure standing.
    st.BeginOperation();
    for (double x : {1.0, 2.0, 3.0})
        st.data_add(Line(x, 0, x, 1));

    std::vector<int32_t> erased;
    UndoHooks hooks;
    hooks.beforeRemove = [&](int32_t i) { erased.push_back(i); };
    const UndoResult r1 = UndoJournal(st, 0, hooks);
    EXPECT_EQ(r1.removed, 3);
    EXPECT_EQ(r1.added, 0);
    EXPECT_EQ(Xs(st.Fdata), (std::vector<double>{100}));
    // The hook gets the index as it is before the erase: the list is 100, 1, 2, 3, and taking
    // lines from the end reports 3, 2, 1.
    EXPECT_EQ(erased, (std::vector<int32_t>{3, 2, 1}));
    // Same entries in their places, tagged 8.
    EXPECT_EQ(Xs(st.FDdata), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Tags(st.FDdata), (std::vector<int>{8, 8, 8}));
    EXPECT_EQ(st.Kazu_Data[0][0][0], 1);

    const UndoResult r2 = UndoJournal(st, 0);
    EXPECT_EQ(r2.added, 3);
    // The redo also walks from the end and appends, so the lines return as 3, 2, 1 behind figure
    // 100.
    EXPECT_EQ(Xs(st.Fdata), (std::vector<double>{100, 3, 2, 1}));
    EXPECT_EQ(Tags(st.FDdata), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(st.Kazu_Data[0][0][0], 4);

    const UndoResult r3 = UndoJournal(st, 0);
    EXPECT_EQ(r3.removed, 3);
    EXPECT_EQ(Xs(st.Fdata), (std::vector<double>{100}));
}

TEST(UndoJournal, MoveIsUndoneAndRedoneExactly)
{
    Tdrawinp st;
    for (double x : {1.0, 2.0, 3.0})
        st.data_add(Line(x, 0, x, 1));
    st.Fdata[0].flg = 1;
    st.Fdata[2].flg = 1;
    // A move: the marked figures deleted, moved copies added.
    st.BeginOperation();
    // Copied by value before the deletion, which erases these elements and shifts the one between
    // them.
    const Rdata a = st.Fdata[0];
    const Rdata c = st.Fdata[2];
    st.data_sakuzyo(std::vector<int32_t>{0, 2});
    Rdata a2 = a, c2 = c;
    a2.x1 += 10;
    c2.x1 += 10;
    a2.flg = c2.flg = 0;
    st.data_add(a2);
    st.data_add(c2);
    EXPECT_EQ(Xs(st.Fdata), (std::vector<double>{2, 11, 13}));

    // In the free move mode the sources come back marked.
    const UndoResult r = UndoJournal(st, 1);
    EXPECT_EQ(r.removed, 2);
    EXPECT_EQ(r.added, 2);
    ASSERT_EQ(st.Fdata.size(), 3u);
    // Figures brought back are appended, not put in their former places: 1, 2, 3 before the move
    // reads 2, 1, 3 now.
    EXPECT_EQ(Xs(st.Fdata), (std::vector<double>{2, 1, 3}));
    EXPECT_EQ(st.Fdata[1].flg, 1);
    EXPECT_EQ(st.Fdata[2].flg, 1);
    EXPECT_EQ(st.Fdata[1].Pflg, 0);
    // Removed copies (now 8) first, then the sources (now 5), in walk order.
    EXPECT_EQ(Xs(st.FDdata), (std::vector<double>{13, 11, 1, 3}));
    EXPECT_EQ(Tags(st.FDdata), (std::vector<int>{8, 8, 5, 5}));

    UndoJournal(st, 0);
    std::vector<double> xs = Xs(st.Fdata);
    // Sorted because undo and redo change the order; what counts is which figures are present.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{2, 11, 13}));
    UndoJournal(st, 0);
    xs = Xs(st.Fdata);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(st.Kazu_Data[0][0][0], 3);
}

TEST(UndoJournal, DeletedTextComesBackWithItsStringInItsSlot)
{
    Tdrawinp st;
    st.data_add(Text(st, QStringLiteral("甲")));
    st.data_add(Text(st, QStringLiteral("乙")));
    st.BeginOperation();
    st.data_del(0);
    // The deletion blanks the slot instead of removing it, otherwise the second text's string
    // would move down to index 0.
    EXPECT_TRUE(st.FStrList.at(0).isEmpty());
    UndoJournal(st, 0);
    ASSERT_EQ(st.Fdata.size(), 2u);
    // The text returns at the end of Fdata, yet still refers to string slot 0.
    EXPECT_EQ(st.Fdata[1].s, 0);
    EXPECT_EQ(st.FStrList.at(0), QStringLiteral("甲"));
    EXPECT_EQ(st.Kazu_Data[0][0][1], 2);
    // Redo empties the slot again.
    UndoJournal(st, 0);
    EXPECT_TRUE(st.FStrList.at(0).isEmpty());
    EXPECT_EQ(st.Kazu_Data[0][0][1], 1);
}

TEST(UndoJournal, ATextWhoseJournalStringIsGoneIsSkippedNotBroughtBackEmpty)
{
    Tdrawinp st;
    st.data_add(Text(st, QStringLiteral("甲")));
    st.data_add(Line(5, 0, 1, 1));
    st.BeginOperation();
    st.data_del(1);
    st.data_del(0);
    st.FDStrList.clear(); // the journal lost its strings
    const UndoResult r = UndoJournal(st, 0);
    // The walk meets the text's entry first and skips it, then goes on to the line, so a lost
    // string costs just that one text.
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(Xs(st.Fdata), (std::vector<double>{5}));
    EXPECT_EQ(st.Kazu_Data[0][0][1], 0);
}

TEST(UndoJournal, EmptyJournalChangesNothing)
{
    Tdrawinp st;
    st.Filedata_add(Line(0, 0, 1, 1));
    const UndoResult r = UndoJournal(st, 0);
    EXPECT_EQ(r.removed + r.added + r.skipped, 0);
    EXPECT_EQ(st.Fdata.size(), 1u);
}

TEST(UndoJournal, AFigureAppendedOutsideTheJournalIsNeverTakenForAnAddedOne)
{
    Tdrawinp st;
    st.BeginOperation();
    st.data_add(Line(1, 0, 1, 1));
    // A figure appended without a journal entry now stands last.
    st.Filedata_add(Line(99, 0, 1, 1));
    // Being last proves nothing: the entry's figure is at index 0 and 99 stands at the end, so
    // erasing the last figure would destroy one the journal never recorded.
    UndoJournal(st, 0);
    EXPECT_EQ(Xs(st.Fdata), (std::vector<double>{99}));
}

TEST(UndoJournal, AnEntryWhoseFigureIsGoneIsSkippedAndDropped)
{
    Tdrawinp st;
    st.Filedata_add(Line(50, 0, 1, 1));
    st.BeginOperation();
    st.data_add(Line(1, 0, 1, 1));
    st.data_add(Line(2, 0, 1, 1));
    // Figure 1 leaves the drawing without passing through the journal.
    st.undodata_del(1);
    ASSERT_EQ(Xs(st.Fdata), (std::vector<double>{50, 2}));

    const UndoResult r = UndoJournal(st, 0);
    EXPECT_EQ(r.removed, 1);
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(Xs(st.Fdata), (std::vector<double>{50}));
    // The entry of figure 1 is dropped rather than tagged 8; if kept, it would make the redo add a
    // figure that the undo had not removed.
    EXPECT_EQ(Xs(st.FDdata), (std::vector<double>{2}));
    // Redo brings back only the figure the journal still describes.
    UndoJournal(st, 0);
    EXPECT_EQ(Xs(st.Fdata), (std::vector<double>{50, 2}));
}

TEST(UndoJournal, FiguresMovedByALaterDeletionAreFoundBySerial)
{
    Tdrawinp st;
    for (double x : {1.0, 2.0, 3.0})
        st.data_add(Line(x, 0, x, 1));
    // Undo, then redo: the figures come back in reverse order, so the first
    // entry's figure is no longer the last of the list.
    UndoJournal(st, 0);
    UndoJournal(st, 0);
    ASSERT_EQ(Xs(st.Fdata), (std::vector<double>{3, 2, 1}));
    UndoJournal(st, 0);
    EXPECT_TRUE(st.Fdata.empty());
}

TEST(UndoJournal, OtherKindsAreOnlyRetagged)
{
    Tdrawinp st;
    Rdata box = Line(0, 0, 5, 5);
    box.ztyp = DrBox;
    st.data_add(box);
    // For a box the entry's tag alternates between BDcopy and BDel, while the figure itself stays
    // in Fdata.
    UndoJournal(st, 0);
    EXPECT_EQ(st.Fdata.size(), 1u);
    EXPECT_EQ(st.FDdata[0].UndoTyp, BDcopy);
    UndoJournal(st, 0);
    EXPECT_EQ(st.Fdata.size(), 1u);
    EXPECT_EQ(st.FDdata[0].UndoTyp, BDel);
}

TEST(UndoJournal, ASolidIsTakenBackAndBroughtBackAsALineIs)
{
    Tdrawinp st;
    st.BeginOperation();
    st.data_add(Line(0, 0, 4, 0));
    st.data_add(Solid(0, 0, 4, 0, 0, 3, 2, 0x0A0B0C));
    UndoJournal(st, 0);
    EXPECT_TRUE(st.Fdata.empty()) << "one undo takes the line and the fill";
    UndoJournal(st, 0);
    ASSERT_EQ(st.Fdata.size(), 2u);
    // Redo reverses the order of the two figures, so the fill is picked by its kind and not by a
    // fixed index.
    const Rdata& back = st.Fdata[0].ztyp == Drsankaku ? st.Fdata[0] : st.Fdata[1];
    EXPECT_EQ(back.ztyp, Drsankaku);
    EXPECT_EQ(back.py3, 3);
    EXPECT_EQ(SolidRgb(back), 0x0A0B0Cu);
}

TEST(UndoJournal, AStopMarkEndsTheWalk)
{
    Tdrawinp st;
    st.data_add(Line(1, 0, 1, 1));
    Rdata stop;
    stop.UndoTyp = BNO;
    st.Ddata_add(stop);
    st.data_add(Line(2, 0, 1, 1));
    UndoJournal(st, 0);
    EXPECT_EQ(Xs(st.Fdata), (std::vector<double>{1}));
    EXPECT_EQ(Tags(st.FDdata), (std::vector<int>{5, BDNO, 8}));
}

TEST(UndoJournal, UndoForgetsAStartedOperationThatChangedNothing)
{
    Tdrawinp st;
    st.data_add(Line(1, 0, 1, 1));
    st.BeginOperation();
    UndoJournal(st, 0);
    // The undo cancels the pending start. The old entry must survive, because dropping it waits
    // for a first change that never came.
    EXPECT_FALSE(st.OperationPending());
    EXPECT_EQ(st.FDdata.size(), 1u);
}

} // namespace undo_journal_test
