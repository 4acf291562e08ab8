/*
 * Exercises the drawing store: adding, deleting, undoing, loading, counting, clearing and text
 * compaction. A change goes into the figure list, the journal and the per-layer counts together,
 * and a text also owns a slot in the string list and, once journalled, a second one in the
 * journal's strings. BeginOperation only marks a new operation; the first change after it empties
 * the old journal, which is why many tests call it before the step they look at. Occupancy is
 * derived from the counts by separate recomputations. Refused input has to leave all of these as
 * they were.
 */
#include "model/tdrawinp.h"
#include "model/undo.h"
#include "platform/message_box.h"
#include "store_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace store_ops_test {

using namespace storetest;

namespace {

// Lists x1 in list order; the tests give each line its own x1, so this shows which figures remain
// and where they moved.
std::vector<double> LineStarts(const Tdrawinp& st)
{
    std::vector<double> v;
    for (const Rdata& r : st.Fdata)
        v.push_back(r.x1);
    return v;
}

} // namespace

// ---- Creation ----

TEST(StoreCreate, EveryLayerEditableAndNothingCounted)
{
    Tdrawinp st;
    for (int g = 0; g < 16; ++g) {
        for (int l = 0; l < 16; ++l) {
            // State 2 makes a layer editable.
            EXPECT_EQ(st.FRead_Check[g][l], 2);
            EXPECT_EQ(st.Fleyson[g][l], 0);
            EXPECT_EQ(st.Kazu_Data[g][l][0], 0);
            EXPECT_EQ(st.Kazu_Data[g][l][1], 0);
        }
        // Index 16 is the summary column of the group, beyond its 16 layers.
        EXPECT_EQ(st.Fleyson[g][16], 0);
    }
    EXPECT_EQ(st.BitMap_Ban, 0);
    EXPECT_EQ(st.Fhihyo_count, 0);
    EXPECT_TRUE(st.Fdata.empty());
    EXPECT_TRUE(st.FDdata.empty());
    EXPECT_GT(st.LCpuCount, 0);
}

// ---- Adding ----

TEST(StoreAdd, DataAddOfTextSavesItsStringAndExtendsTheDrawList)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 1, 1));
    Rdata t = Text(st, QStringLiteral("寸法"), 2, 3);
    // Emptied so that the one entry found afterwards must come from the text.
    st.FSakugaData.clear();
    const int32_t idx = st.data_add(t);

    EXPECT_EQ(idx, 1);
    ASSERT_EQ(st.FSakugaData.size(), 1u);
    // A draw list entry refers to its figure by index in Fdata.
    EXPECT_EQ(st.FSakugaData.back().DataBan, 1);
    EXPECT_EQ(st.Fdata[1].UndoTyp, BDel);
    ASSERT_EQ(st.FDdata.size(), 2u);
    // In a journal entry of a text, Bs is the index of the saved string in FDStrList.
    const Rdata& j = st.FDdata[1];
    EXPECT_EQ(j.UndoTyp, BDel);
    ASSERT_GE(j.Bs, 0);
    ASSERT_LT(j.Bs, st.FDStrList.size());
    EXPECT_EQ(st.FDStrList.at(j.Bs), QStringLiteral("寸法"));
    // Slot 1 counts texts and slot 0 the other figures.
    EXPECT_EQ(st.Kazu_Data[2][3][1], 1);
    EXPECT_EQ(st.Kazu_Data[2][3][0], 0);
    EXPECT_EQ(st.Kazu_Data[0][0][0], 1);
    // The store leaves the occupancy to the caller.
    EXPECT_EQ(st.Fleyson[2][3], 0);
}

TEST(StoreAdd, CdataAddKeepsTheCallersTagAndIgnoresMove)
{
    for (int32_t move : {0, 1, -5, 12345}) {
        Tdrawinp st;
        Rdata r = Line(1, 2, 3, 4);
        // A tag other than the BDel that data_add would set, so the list copy shows whether the
        // caller's tag was kept. The journal copy is tagged BDel in either case.
        r.UndoTyp = Bcopy;
        st.cdata_add(r, move);
        ASSERT_EQ(st.Fdata.size(), 1u);
        EXPECT_TRUE(SameRecordBytes(st.Fdata[0], r)) << move;
        EXPECT_TRUE(st.FSakugaData.empty());
        ASSERT_EQ(st.FDdata.size(), 1u);
        EXPECT_TRUE(SameRecordBytes(st.FDdata[0], Tagged(r, BDel)));
        EXPECT_EQ(st.Kazu_Data[0][0][0], 1);
    }
}

TEST(StoreAdd, AFigureOfTheListItselfIsDuplicatedCountedAndJournalled)
{
    // Copy commands duplicate figures in place: the record handed over lies
    // in the list the append may move.
    Tdrawinp st;
    st.data_add(Line(1, 2, 3, 4));
    // Starts a new operation so that the journal holds just the 100 copies and not the first line.
    st.BeginOperation();
    // The argument is a reference into the list itself. When the append reallocates, that
    // reference dangles, so the record has to be copied out before the list grows.
    for (int k = 0; k < 100; ++k)
        st.cdata_add(st.Fdata[st.Fdata.Count() - 1], 0);
    ASSERT_EQ(st.Fdata.Count(), 101);
    for (const Rdata& r : st.Fdata) {
        EXPECT_EQ(r.x1, 1);
        EXPECT_EQ(r.y2, 4);
    }
    EXPECT_EQ(st.Kazu_Data[0][0][0], 101);
    EXPECT_EQ(st.FDdata.size(), 100u);
}

TEST(StoreAdd, PaddingAndReservedBytesSurviveTheListTheJournalAndTheCopyData)
{
    // Texts are left out because their journal copy gets another Bs; the next test covers them.
    for (Rdata r : {Line(1, 2, 3, 4, 5, 6), Circle(3, 4, 5, 1, 2), Point(7, 8, 9, 10)}) {
        FillPadding(r, 0xA5);
        r.UndoTyp = Bcopy;
        Tdrawinp st;
        st.data_add(r);
        EXPECT_TRUE(SameRecordBytes(st.Fdata[0], Tagged(r, BDel)));
        EXPECT_TRUE(SameRecordBytes(st.FDdata[0], Tagged(r, BDel)));

        // Colour code 200 leaves the pen as it is, so the copy can be compared byte for byte.
        st.Copydata_add(st.Fdata[0], 200);
        EXPECT_TRUE(SameRecordBytes(st.FCopydata[0], Tagged(r, BDel)));

        // Without this the deletion would be appended behind the entry of the add, and index 0
        // would be the wrong one.
        st.BeginOperation();
        st.data_del(0);
        EXPECT_TRUE(SameRecordBytes(st.FDdata[0], Tagged(r, BDcopy)));

        // A figure brought back keeps the tag of its journal entry, here BDcopy.
        st.undodata_add(st.FDdata[0]);
        EXPECT_TRUE(SameRecordBytes(st.Fdata[0], Tagged(r, BDcopy)));
    }
}

TEST(StoreAdd, PaddingOfATextSurvivesAllButTheJournalStringIndex)
{
    Tdrawinp st;
    Rdata t = Text(st, QStringLiteral("abc"));
    FillPadding(t, 0x5A);
    // The figure itself must keep 77, while the journal copy has Bs replaced by the index of its
    // saved string.
    t.Bs = 77;
    st.data_add(t);
    EXPECT_TRUE(SameRecordBytes(st.Fdata[0], Tagged(t, BDel)));
    Rdata j = st.FDdata[0];
    EXPECT_NE(j.Bs, 77);
    // Puts the one permitted difference back, so the comparison covers all other bytes.
    j.Bs = 77;
    EXPECT_TRUE(SameRecordBytes(j, Tagged(t, BDel)));
}

TEST(StoreAdd, AppendingGrowsTheListGeometrically)
{
    Tdrawinp st;
    int reallocations = 0;
    const Rdata* last = nullptr;
    for (int k = 0; k < 20000; ++k) {
        st.data_add(Line(k, 0, k, 1));
        if (st.Fdata.data() != last) {
            // A changed data address means the list was moved. Growth by half each time needs
            // about 25 moves for 20000 figures, whereas growing by a fixed 100 would need 200.
            ++reallocations;
            last = st.Fdata.data();
        }
    }
    EXPECT_LT(reallocations, 40);
}

TEST(StoreAdd, FigureOutsideTheLayerTablesIsRefusedWithNothingChanged)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 1, 1));
    // Groups and layers of a figure run from 0 to 15, so each record is one step too far in just
    // one of them.
    Rdata bad = Line(0, 0, 2, 2, 16, 0);
    Rdata bad2 = Line(0, 0, 2, 2, 0, 16);
    for (const Rdata& r : {bad, bad2}) {
        EXPECT_THROW(st.data_add(r), RangeError);
        EXPECT_THROW(st.cdata_add(r, 0), RangeError);
    }
    EXPECT_EQ(st.Fdata.size(), 1u);
    EXPECT_EQ(st.FDdata.size(), 1u);
    EXPECT_EQ(st.FSakugaData.size(), 1u);
}

TEST(StoreAdd, TextWithoutAStringSlotIsRefusedWithNothingChanged)
{
    Tdrawinp st;
    Rdata t = Text(st, QStringLiteral("x"));
    // The store has one string, so 0 is the only valid slot; 1 is just past the end and -1 below
    // the start.
    t.s = 1;
    EXPECT_THROW(st.data_add(t), RangeError);
    t.s = -1;
    EXPECT_THROW(st.cdata_add(t, 0), RangeError);
    EXPECT_TRUE(st.Fdata.empty());
    EXPECT_TRUE(st.FDdata.empty());
    EXPECT_EQ(st.Kazu_Data[0][0][1], 0);
}

// ---- Deleting ----

TEST(StoreDelete, DeletingFigureZeroOfThreeMovesTheLastIntoItsPlace)
{
    Tdrawinp st;
    for (double x : {0.0, 1.0, 2.0})
        st.data_add(Line(x, 0, x, 1));
    st.BeginOperation();
    st.data_del(0);
    // The gap is filled with the last figure instead of shifting the rest: 0, 1, 2 becomes 2, 1.
    // Indices held by callers can therefore change after a deletion.
    EXPECT_EQ(LineStarts(st), (std::vector<double>{2.0, 1.0}));
    ASSERT_EQ(st.FDdata.size(), 1u);
    EXPECT_EQ(st.FDdata[0].x1, 0.0);
    EXPECT_EQ(st.FDdata[0].UndoTyp, BDcopy);
    EXPECT_EQ(st.Kazu_Data[0][0][0], 2);
}

TEST(StoreDelete, IndexOutsideTheListRaisesWithNothingChanged)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 1, 1));
    // Below the list, exactly at its size, and far beyond it.
    for (int32_t i : {-1, 1, 100}) {
        EXPECT_THROW(st.data_del(i), RangeError);
        EXPECT_THROW(st.undodata_del(i), RangeError);
    }
    EXPECT_EQ(st.Fdata.size(), 1u);
    EXPECT_EQ(st.FDdata.size(), 1u);
}

TEST(StoreDelete, DeletedTextLeavesAnEmptySlotAndComesBackWithItsString)
{
    Tdrawinp st;
    st.data_add(Text(st, QStringLiteral("一")));
    st.data_add(Text(st, QStringLiteral("二")));
    st.data_add(Text(st, QStringLiteral("三")));
    st.BeginOperation();
    st.data_del(1);
    // The slot is emptied but not removed, because removing it would shift the slot numbers other
    // texts hold in s.
    ASSERT_EQ(st.FStrList.size(), 3);
    EXPECT_EQ(st.FStrList.at(0), QStringLiteral("一"));
    EXPECT_TRUE(st.FStrList.at(1).isEmpty());
    EXPECT_EQ(st.FStrList.at(2), QStringLiteral("三"));
    EXPECT_EQ(st.Kazu_Data[0][0][1], 2);

    // The entry carries two indices: s names the slot in the drawing, here 1, and Bs the saved
    // string. The undo writes that string back into the same slot.
    const Rdata entry = st.FDdata[0];
    EXPECT_EQ(entry.s, 1);
    EXPECT_EQ(st.FDStrList.at(entry.Bs), QStringLiteral("二"));
    // The returned index is used because a restored figure need not stand where it was before.
    const int32_t idx = st.undodata_add(entry);
    EXPECT_EQ(st.Fdata[idx].s, 1);
    EXPECT_EQ(st.FStrList.at(1), QStringLiteral("二"));
}

TEST(StoreDelete, AJournalTextWithoutItsSlotOrStringIsRefusedWithNothingChanged)
{
    Tdrawinp st;
    st.data_add(Text(st, QStringLiteral("一")));
    st.BeginOperation();
    st.data_del(0);
    const Rdata entry = st.FDdata[0];
    struct Case {
        const char* what;
        int32_t s;
        int32_t Bs;
    };
    // Each case spoils one index and keeps the other valid, so both checks are proved separately.
    // Valid here is only 0 for s, as the drawing has one slot.
    for (const Case& c : {Case{"slot below the list", -1, entry.Bs},
                          Case{"slot beyond the list", 1, entry.Bs},
                          Case{"string below the journal", entry.s, -1},
                          Case{"string beyond the journal", entry.s, 5}}) {
        Rdata bad = entry;
        bad.s = c.s;
        bad.Bs = c.Bs;
        EXPECT_THROW(st.undodata_add(bad), RangeError) << c.what;
        EXPECT_EQ(st.Fdata.Count(), 0) << c.what;
        // The slot must still be empty, which shows that the string is not written before both
        // indices are checked.
        EXPECT_TRUE(st.FStrList.at(0).isEmpty()) << c.what;
    }
}

TEST(StoreDelete, SetDeletionTakesTheListedFiguresWhateverTheirOrder)
{
    // The same set in ascending order, mixed, and with duplicates; a figure listed twice must be
    // deleted and journalled once.
    const std::vector<std::vector<int32_t>> lists = {
        {1, 3, 4}, {4, 1, 3}, {3, 3, 1, 4, 1}};
    for (const auto& del : lists) {
        Tdrawinp st;
        for (int k = 0; k < 6; ++k)
            st.data_add(Line(k, 0, k, 1));
        st.BeginOperation();
        const FigureMoves moves = st.data_sakuzyo(del);
        const std::vector<double> starts = LineStarts(st);
        // Compared as a set, since filling gaps may reorder the figures that stay.
        const std::multiset<double> left(starts.begin(), starts.end());
        EXPECT_EQ(left, (std::multiset<double>{0, 2, 5}));
        EXPECT_EQ(st.FDdata.size(), 3u);
        // Where the kept figures went.
        for (int before : {0, 2, 5}) {
            // The result translates old indices into new ones, with -1 for deleted figures. Each
            // line's x1 is its old index, which makes the translation easy to check.
            const int32_t after = moves.indexAfter(before);
            ASSERT_GE(after, 0);
            EXPECT_EQ(st.Fdata[after].x1, before);
        }
        for (int gone : {1, 3, 4})
            EXPECT_EQ(moves.indexAfter(gone), -1);
    }
}

TEST(StoreDelete, SetDeletionWithABadIndexChangesNothing)
{
    Tdrawinp st;
    for (int k = 0; k < 4; ++k)
        st.data_add(Line(k, 0, k, 1));
    st.BeginOperation();
    // Valid indices are 0 to 3. The bad one comes last here and first in the next call, so the
    // whole list must be checked before anything is deleted.
    EXPECT_THROW(st.data_sakuzyo(std::vector<int32_t>{0, 2, 4}), RangeError);
    EXPECT_THROW(st.data_sakuzyo_a(std::vector<int32_t>{-1, 2}), RangeError);
    EXPECT_EQ(st.Fdata.size(), 4u);
    // The journal of the previous operation is still there.
    EXPECT_EQ(st.FDdata.size(), 4u);
}

TEST(StoreDelete, EmptySetDeletesNothingAndStillRecomputesTheOccupancy)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 1, 1, 4, 5));
    // Adding does not update the occupancy, so it is stale at this point and a recomputation
    // becomes visible.
    EXPECT_EQ(st.Fleyson[4][5], 0);
    st.data_sakuzyo(std::vector<int32_t>{});
    EXPECT_EQ(st.Fdata.size(), 1u);
    EXPECT_EQ(st.Fleyson[4][5], 1);
    EXPECT_EQ(st.Fleyson[4][16], 1);

    Tdrawinp st2;
    st2.data_add(Line(0, 0, 1, 1, 4, 5));
    // The variant with the suffix _a returns early on an empty set, so the stale 0 remains.
    st2.data_sakuzyo_a(std::vector<int32_t>{});
    EXPECT_EQ(st2.Fleyson[4][5], 0);
}

TEST(StoreDelete, CollectedDeletionRecomputesOnlyWhenSomethingWent)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 1, 1, 1, 1));
    st.data_add(Line(1, 0, 1, 1, 1, 2));
    st.data_sakuzyo3_delete({});
    EXPECT_EQ(st.Fleyson[1][1], 0);
    st.data_sakuzyo3_delete({{0}});
    EXPECT_EQ(st.Fdata.size(), 1u);
    EXPECT_EQ(st.Fleyson[1][1], 0);
    // This value was a stale 0 before, so the 1 proves that the recomputation ran; the 0 of the
    // emptied layer alone would not.
    EXPECT_EQ(st.Fleyson[1][2], 1);
}

TEST(StoreDelete, IndexAfterDel)
{
    // Five figures, delete 1: the last (4) moves to 1, the others stay.
    EXPECT_EQ(Tdrawinp::IndexAfterDel(1, 1, 5), -1);
    // The arguments are the index to translate, the deleted index and the number of figures before
    // the deletion.
    EXPECT_EQ(Tdrawinp::IndexAfterDel(4, 1, 5), 1);
    EXPECT_EQ(Tdrawinp::IndexAfterDel(0, 1, 5), 0);
    EXPECT_EQ(Tdrawinp::IndexAfterDel(3, 1, 5), 3);
    // Deleting the last figure moves nothing.
    EXPECT_EQ(Tdrawinp::IndexAfterDel(4, 4, 5), -1);
    EXPECT_EQ(Tdrawinp::IndexAfterDel(3, 4, 5), 3);
}

// ---- Journal ----

TEST(StoreJournal, DclsOnAnEmptyJournalLeavesItsStrings)
{
    Tdrawinp st;
    st.FDStrList.append(QStringLiteral("kept"));
    // With no entries Dcls returns without touching the strings; with an entry, as below, it
    // empties both lists.
    st.Dcls();
    EXPECT_EQ(st.FDStrList.size(), 1);

    st.data_add(Text(st, QStringLiteral("t")));
    st.Dcls();
    EXPECT_TRUE(st.FDdata.empty());
    EXPECT_TRUE(st.FDStrList.isEmpty());
}

TEST(StoreJournal, DdataDelBeyondTheLastChangesNothing)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 1, 1));
    st.data_add(Line(1, 0, 1, 1));
    st.data_add(Line(2, 0, 1, 1));
    // Index 3 equals the size. Unlike data_del, this call ignores an index outside the list
    // instead of raising.
    st.Ddata_del(3);
    st.Ddata_del(-1);
    EXPECT_EQ(st.FDdata.size(), 3u);
    st.Ddata_del(0);
    ASSERT_EQ(st.FDdata.size(), 2u);
    // As in the figure list, the last entry fills the gap: 0, 1, 2 becomes 2, 1.
    EXPECT_EQ(st.FDdata[0].x1, 2.0);
    EXPECT_EQ(st.FDdata[1].x1, 1.0);
}

TEST(StoreJournal, AnOperationThatChangesNothingLeavesThePreviousOneUndoable)
{
    Tdrawinp st;
    st.BeginOperation();
    st.data_add(Line(0, 0, 1, 1));
    st.data_add(Line(1, 0, 1, 1));
    st.BeginOperation(); // a command that ends without a change
    EXPECT_EQ(st.FDdata.size(), 2u);
    st.BeginOperation();
    st.data_add(Line(5, 0, 1, 1));
    // The first change after the mark drops the two old entries, so only the new line is left and
    // nothing is pending any more.
    ASSERT_EQ(st.FDdata.size(), 1u);
    EXPECT_EQ(st.FDdata[0].x1, 5.0);
    EXPECT_FALSE(st.OperationPending());
}

TEST(StoreJournal, DeletionOpensThePendingOperationBeforeSavingTheString)
{
    Tdrawinp st;
    st.data_add(Text(st, QStringLiteral("a")));
    st.BeginOperation();
    st.data_del(0);
    // The old journal with its string from the add has to go first. If the string were saved
    // before the pending operation opened, it would be wiped with the old ones and Bs would point
    // at nothing.
    ASSERT_EQ(st.FDdata.size(), 1u);
    ASSERT_EQ(st.FDStrList.size(), 1);
    EXPECT_EQ(st.FDdata[0].Bs, 0);
    EXPECT_EQ(st.FDStrList.at(0), QStringLiteral("a"));
}

TEST(StoreJournal, JournalEntriesCarryTheFiguresSerial)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 1, 1));
    st.data_add(Line(1, 0, 1, 1));
    EXPECT_NE(st.Fdata.serial(0), st.Fdata.serial(1));
    // A figure and its journal entry share one serial. Indices change with every deletion, so the
    // serial is what links the two.
    EXPECT_EQ(st.FDdata.serial(1), st.Fdata.serial(1));
    const FigureSerial s0 = st.Fdata.serial(0);
    st.BeginOperation();
    st.data_del(0);
    EXPECT_EQ(st.FDdata.serial(0), s0);
    // A deleted figure is no longer found by its serial, although the journal still holds it.
    EXPECT_EQ(st.Fdata.indexOfSerial(s0), -1);
}

// ---- Reading from files ----

TEST(StoreFileAdd, RecordsThatFailTheChecksAreSkipped)
{
    struct Case {
        const char* name;
        Rdata rec;
        bool accepted;
    };
    // Each helper builds a record that is otherwise valid, so a refusal can only come from the
    // value under test.
    auto line = [](uint8_t typ, uint8_t col) {
        Rdata r = Line(0, 0, 1, 1);
        r.typ = typ;
        r.col = col;
        return r;
    };
    auto circle = [](double radius, double henpei, uint8_t typ = 1) {
        Rdata r = Circle(0, 0, radius);
        r.henpei = henpei;
        r.typ = typ;
        return r;
    };
    auto point = [](uint8_t col) {
        Rdata r = Point(0, 0);
        r.col = col;
        return r;
    };
    // The line type and the pen are not checked for texts. The store has no strings here, so slot
    // 0 does not exist either; loading accepts that and leaves it to Filedata_err_del.
    Rdata oddText;
    oddText.ztyp = DrMozi;
    oddText.typ = 0;
    oddText.col = 200;
    oddText.s = 0;
    Rdata triangle;
    triangle.ztyp = Drsankaku;
    const std::vector<Case> cases = {
        {"line typ 0", line(0, 1), false},
        {"line typ 10", line(10, 1), false},
        {"line typ 1", line(1, 1), true},
        {"line typ 9 col 10", line(9, 10), true},
        {"line col 0", line(1, 0), false},
        {"line col 11", line(1, 11), false},
        {"circle r 0", circle(0, 1), false},
        {"circle henpei 0", circle(5, 0), false},
        {"circle typ 0", circle(5, 1, 0), false},
        {"circle ok", circle(5, 0.5), true},
        {"point col 0", point(0), false},
        {"point col 11", point(11), false},
        {"point col 10", point(10), true},
        {"text with odd header bytes", oddText, true},
        {"triangle", triangle, true},
        {"group 16", Line(0, 0, 1, 1, 16, 0), false},
        {"layer 16", Line(0, 0, 1, 1, 0, 16), false},
        {"text on layer 200", [] { Rdata t; t.ztyp = DrMozi; t.lay = 200; return t; }(), false},
    };
    for (const Case& c : cases) {
        Tdrawinp st;
        EXPECT_EQ(st.Filedata_add(c.rec), c.accepted) << c.name;
        EXPECT_EQ(st.Fdata.size(), c.accepted ? 1u : 0u) << c.name;
        // Loading is not an operation to undo, so nothing is journalled, and the draw list is left
        // alone too.
        EXPECT_TRUE(st.FDdata.empty()) << c.name;
        EXPECT_TRUE(st.FSakugaData.empty()) << c.name;
        if (c.accepted) {
            EXPECT_TRUE(SameRecordBytes(st.Fdata[0], c.rec)) << c.name;
            const int slot = c.rec.isText() ? 1 : 0;
            EXPECT_EQ(st.Kazu_Data[c.rec.glp][c.rec.lay][slot], 1) << c.name;
        }
    }
}

TEST(StoreFileAdd, DamagedTextsAreDroppedInOrderAndReported)
{
    platform::MessageBoxRecorder rec;
    Tdrawinp st;
    // Slots 0 and 1 exist, so the texts with s 2 and -1 below are the damaged ones.
    st.FStrList = {QStringLiteral("a"), QStringLiteral("b")};
    auto text = [&](int32_t s, double x) {
        Rdata t;
        t.ztyp = DrMozi;
        t.s = s;
        t.mx1 = x;
        t.glp = 1;
        t.lay = 1;
        return t;
    };
    st.Filedata_add(Line(0, 0, 1, 1));
    st.Filedata_add(text(2, 1));  // beyond the list
    st.Filedata_add(text(1, 2));
    st.Filedata_add(text(-1, 3)); // negative
    st.Filedata_add(Line(4, 0, 1, 1));
    st.Filedata_add(text(0, 5));
    // The damaged texts are counted as well while loading, so their removal has to take them out
    // of the counts again.
    EXPECT_EQ(st.Kazu_Data[1][1][1], 4);

    EXPECT_EQ(st.Filedata_err_del(), 2);
    ASSERT_EQ(st.Fdata.size(), 4u);
    // The order of the file is kept here, unlike a normal deletion, which would move the last
    // figure into a gap.
    EXPECT_EQ(st.Fdata[0].ztyp, DrSen);
    EXPECT_EQ(st.Fdata[1].mx1, 2.0);
    EXPECT_EQ(st.Fdata[2].x1, 4.0);
    EXPECT_EQ(st.Fdata[3].mx1, 5.0);
    EXPECT_EQ(st.Kazu_Data[1][1][1], 2);
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_EQ(rec.boxes()[0].text, QStringLiteral("不正な文字要素(2)個を削除しました"));
    EXPECT_EQ(rec.boxes()[0].buttons, unsigned(platform::MbYes));
    EXPECT_EQ(rec.boxes()[0].kind, platform::MsgKind::Information);
}

TEST(StoreFileAdd, ValidTextsShowNoMessage)
{
    platform::MessageBoxRecorder rec;
    Tdrawinp st;
    st.FStrList = {QStringLiteral("a")};
    Rdata t;
    // A new record is all zero, so its s is 0 and names the only string.
    t.ztyp = DrMozi;
    st.Filedata_add(t);
    EXPECT_EQ(st.Filedata_err_del(), 0);
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_EQ(st.Fdata.size(), 1u);
}

// ---- Counts and occupancy ----

TEST(StoreCounts, CountsNeverGoBelowZeroAndCheckTheirRange)
{
    Tdrawinp st;
    // The count is already 0 and must stay there rather than wrap or turn negative.
    st.Kazu_Mainasu(3, 4, 1);
    EXPECT_EQ(st.Kazu_Data[3][4][0], 0);
    // Kind 1 goes to slot 0 and kind 2, the texts, to slot 1.
    st.Kazu_purasu(3, 4, 2);
    st.Kazu_purasu(3, 4, 7); // neither kind: nothing
    EXPECT_EQ(st.Kazu_Data[3][4][1], 1);
    EXPECT_EQ(st.Kazu_Data[3][4][0], 0);
    st.Kazu_purasu(15, 16, 1); // the summary column accepts counts
    EXPECT_EQ(st.Kazu_Data[15][16][0], 1);
    EXPECT_THROW(st.Kazu_purasu(16, 0, 1), RangeError);
    // The layer may be 16 at most, one more than the last group.
    EXPECT_THROW(st.Kazu_purasu(0, 17, 1), RangeError);
    EXPECT_THROW(st.Kazu_Mainasu(-1, 0, 1), RangeError);
}

TEST(StoreCounts, OccupancyOfAGroupIsTheUnionOfItsLayers)
{
    // Runs with the text on the lower layer and then on the higher one, so a summary that just
    // took the first or last layer would fail.
    for (bool swapped : {false, true}) {
        Tdrawinp st;
        const uint8_t textLayer = swapped ? 1 : 0;
        const uint8_t lineLayer = swapped ? 0 : 1;
        st.data_add(Text(st, QStringLiteral("t"), 7, textLayer));
        st.data_add(Line(0, 0, 1, 1, 7, lineLayer));
        st.senmozikaku();
        EXPECT_EQ(st.Fleyson[7][textLayer], 2);
        EXPECT_EQ(st.Fleyson[7][lineLayer], 1);
        // The values combine as bits: 1 for lines, 2 for texts, so 1 and 2 on separate layers give
        // 3 for the group.
        EXPECT_EQ(st.Fleyson[7][16], 3);
        EXPECT_EQ(st.Fleyson[6][16], 0);
        // The summary exists only in the occupancy; column 16 of the counts stays 0.
        for (int g = 0; g < 16; ++g)
            EXPECT_EQ(st.Kazu_Data[g][16][0] + st.Kazu_Data[g][16][1], 0);
    }
}

TEST(StoreCounts, OneLayerRecomputationWidensButNeverNarrowsTheSummary)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 1, 1, 2, 4));
    st.senmozikaku();
    EXPECT_EQ(st.Fleyson[2][16], 1);
    st.data_add(Text(st, QStringLiteral("t"), 2, 5));
    st.senmozikaku_ko(2, 5);
    EXPECT_EQ(st.Fleyson[2][5], 2);
    // The text's 2 is added to the 1 already in the summary, without looking at the other layers.
    EXPECT_EQ(st.Fleyson[2][16], 3);
    EXPECT_EQ(st.gen_write_g, 2);
    EXPECT_EQ(st.gen_write_l, 5);
    st.BeginOperation();
    st.data_del(0); // the line of layer 4
    // Layer 4 is now empty, but clearing the summary bit would need a look at the other layers.
    // The group keeps 3 until it is recomputed as a whole.
    st.senmozikaku_ko(2, 4);
    EXPECT_EQ(st.Fleyson[2][4], 0);
    EXPECT_EQ(st.Fleyson[2][16], 3);
    // Layer -1 means the whole group, and with only the text left the summary drops to 2.
    st.senmozikaku_ko(2, -1);
    EXPECT_EQ(st.Fleyson[2][16], 2);
}

TEST(StoreCounts, WholeGroupRecomputationFindsTheHighestLayerHoldingBoth)
{
    Tdrawinp st;
    st.data_add(Line(0, 0, 1, 1, 9, 3));
    st.data_add(Text(st, QStringLiteral("t"), 9, 4));
    st.senmozikaku_ko(9, -1);
    // Layer 3 has only a line and layer 4 only a text, so no single layer holds both, even though
    // the group summary is 3.
    EXPECT_EQ(st.gen_write_l, -1);
    EXPECT_EQ(st.Fleyson[9][16], 3);

    for (uint8_t l : {5, 11}) {
        st.data_add(Line(0, 0, 1, 1, 9, l));
        st.data_add(Text(st, QStringLiteral("t"), 9, l));
    }
    st.senmozikaku_ko(9, -1);
    // Layers 5 and 11 both hold a line and a text, and the higher one is reported.
    EXPECT_EQ(st.gen_write_l, 11);
    EXPECT_THROW(st.senmozikaku_ko(16, -1), RangeError);
    // Here 16 is refused as a layer, although the count functions accept it as the summary column.
    EXPECT_THROW(st.senmozikaku_ko(0, 16), RangeError);
}

// ---- Emptying ----

TEST(StoreClear, AllClearReturnsToTheStateAfterCreation)
{
    Tdrawinp st;
    // Gives every list and table checked below some content, because an empty one would pass
    // without being cleared.
    st.Yosi_inp(420, 297);
    st.data_add(Text(st, QStringLiteral("t"), 1, 2));
    st.data_add(Line(0, 0, 1, 1));
    st.Copydata_add(Line(0, 0, 1, 1), 200);
    st.FDDStrList.append(QStringLiteral("c"));
    st.iro_add(Rironuri{1, 2, 0, 1, 13});
    st.FRead_Check[3][4] = 0;
    st.senmozikaku();
    st.M_SakugaData.push_back({0});
    st.FSakugaDatah.push_back({1});

    st.All_clear();
    EXPECT_TRUE(st.Fdata.empty());
    EXPECT_TRUE(st.FDdata.empty());
    EXPECT_TRUE(st.FCopydata.empty());
    EXPECT_TRUE(st.Fironuri.empty());
    EXPECT_TRUE(st.FStrList.isEmpty());
    EXPECT_TRUE(st.FDStrList.isEmpty());
    EXPECT_TRUE(st.FDDStrList.isEmpty());
    EXPECT_TRUE(st.M_SakugaData.empty());
    EXPECT_TRUE(st.FSakugaData.empty());
    EXPECT_EQ(st.FRead_Check, FilledReadCheck(2));
    EXPECT_EQ(st.Fleyson, RRleyson{});
    EXPECT_EQ(st.Kazu_Data, RKazu_Data{});
    EXPECT_EQ(st.BitMap_Ban, 0);
    // Kept: the paper size and the selection list.
    EXPECT_EQ(st.Papa_w, 420);
    EXPECT_EQ(st.FSakugaDatah.size(), 1u);
}

TEST(StoreClear, ClsEmptiesFiguresAndTextsOnly)
{
    Tdrawinp st;
    st.data_add(Text(st, QStringLiteral("t"), 1, 2));
    st.Copydata_add(Line(0, 0, 1, 1), 200);
    st.FRead_Check[3][4] = 1;
    // The selection list is emptied by cls but kept by All_clear, while the copy data and the
    // layer states are treated the other way round.
    st.FSakugaDatah.push_back({0});
    st.cls();
    EXPECT_TRUE(st.Fdata.empty());
    EXPECT_TRUE(st.FStrList.isEmpty());
    EXPECT_TRUE(st.FDdata.empty());
    EXPECT_TRUE(st.FSakugaDatah.empty());
    EXPECT_EQ(st.FCopydata.size(), 1u);
    EXPECT_EQ(st.FRead_Check[3][4], 1);
    EXPECT_EQ(st.Kazu_Data[1][2][1], 0);
    EXPECT_EQ(st.Fleyson[1][16], 0);
}

TEST(StoreClear, ListClearers)
{
    Tdrawinp st;
    st.M_SakugaData = {{1}};
    st.FSakugaData = {{2}};
    st.FSakugaDatah = {{3}};
    st.cls3();
    EXPECT_TRUE(st.FSakugaDatah.empty());
    EXPECT_EQ(st.FSakugaData.size(), 1u);
    // Filled again, as cls3 has just emptied it; cls2 must empty all three lists.
    st.FSakugaDatah = {{3}};
    st.cls2();
    EXPECT_TRUE(st.M_SakugaData.empty());
    EXPECT_TRUE(st.FSakugaData.empty());
    EXPECT_TRUE(st.FSakugaDatah.empty());
}

// ---- Copy data and text compaction ----

TEST(StoreCopyData, ShortLinesAreDroppedAndPensFollowTheColourCode)
{
    Tdrawinp st;
    st.Copydata_add(Line(0, 0, 0, 0), 200);
    // The limit is 1e-5: a length just below it is dropped, and the line of exactly that length
    // further down is kept.
    st.Copydata_add(Line(0, 0, 0.9e-5, 0), 200);
    EXPECT_TRUE(st.FCopydata.empty());
    st.Copydata_add(Line(0, 0, 1e-5, 0), 200);
    EXPECT_EQ(st.FCopydata.size(), 1u);

    struct Case {
        uint8_t sencol;
        uint8_t lineCol, textCol;
    };
    // Code 0 gives pen 1, codes such as 5 and 10 are the pen itself, and 11 or 200 leave the
    // figure's own pen 4. Texts keep their 7 under each code.
    for (const Case c : {Case{0, 1, 7}, Case{5, 5, 7}, Case{10, 10, 7}, Case{11, 4, 7},
                         Case{200, 4, 7}}) {
        Tdrawinp s2;
        Rdata l = Line(0, 0, 1, 0);
        l.col = 4;
        Rdata ci = Circle(0, 0, 1);
        ci.col = 4;
        Rdata p = Point(0, 0);
        p.col = 4;
        Rdata t;
        t.ztyp = DrMozi;
        t.col = 7;
        for (const Rdata& r : {l, ci, p, t})
            s2.Copydata_add(r, c.sencol);
        ASSERT_EQ(s2.FCopydata.size(), 4u);
        EXPECT_EQ(s2.FCopydata[0].col, c.lineCol) << int(c.sencol);
        EXPECT_EQ(s2.FCopydata[1].col, c.lineCol) << int(c.sencol);
        EXPECT_EQ(s2.FCopydata[2].col, c.lineCol) << int(c.sencol);
        EXPECT_EQ(s2.FCopydata[3].col, c.textCol) << int(c.sencol);
    }
    st.CopyData_cls();
    EXPECT_TRUE(st.FCopydata.empty());
}

TEST(StoreTexts, CompactionRemovesEmptySlotsAndRenumbersTheTexts)
{
    Tdrawinp st;
    st.FStrList = {QStringLiteral("A"), QString(), QStringLiteral("B"), QString()};
    Rdata t0;
    t0.ztyp = DrMozi;
    t0.s = 0;
    Rdata t2 = t0;
    t2.s = 2;
    st.data_add(t0);
    st.data_add(t2);
    st.data_add(Line(0, 0, 1, 1));
    ASSERT_FALSE(st.FDdata.empty());
    st.Mozi_seiri();
    EXPECT_EQ(st.FStrList, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(st.Fdata[0].s, 0);
    // With slot 1 gone, "B" moves from slot 2 to 1 and its text has to follow.
    EXPECT_EQ(st.Fdata[1].s, 1);
    // The journal entry of that text still names slot 2, so it cannot be kept.
    EXPECT_TRUE(st.FDdata.empty());
    EXPECT_TRUE(st.FDStrList.isEmpty());
}

TEST(StoreTexts, CompactionRemovesTheFreeSlotsOneByOneAndKeepsLiveEmptyTexts)
{
    Tdrawinp st;
    st.FStrList = {QString(), QStringLiteral("a"), QString(), QString(), QStringLiteral("b"),
                   QStringLiteral("c"), QString(), QString()};
    // Texts at the strings, a live text whose own string is empty (slot 2),
    // one beyond the list and one negative; slots 0, 3, 6 and 7 are free.
    for (int32_t s : {1, 2, 4, 5, 9, -3}) {
        Rdata t;
        t.ztyp = DrMozi;
        t.s = s;
        // Loading does not check the slot, which is how the texts with 9 and -3 get into the
        // store.
        st.Filedata_add(t);
    }
    // The rule applied step by step: the first free slot goes, the texts
    // behind it move down.
    QStringList strs = st.FStrList;
    std::vector<int32_t> expect;
    for (const Rdata& r : st.Fdata)
        expect.push_back(r.s);
    for (;;) {
        qsizetype a = -1;
        for (qsizetype k = 0; k < strs.size() && a < 0; ++k) {
            // An empty string alone does not make a slot free; no text may refer to it either.
            const bool live = std::find(expect.begin(), expect.end(), k) != expect.end();
            if (strs.at(k).isEmpty() && !live)
                a = k;
        }
        if (a < 0)
            break;
        for (int32_t& s : expect)
            if (s > a)
                --s;
        strs.removeAt(a);
    }
    // Has to match the slow loop above, including for the two texts whose slots never existed.
    st.Mozi_seiri();
    EXPECT_EQ(st.FStrList, strs);
    EXPECT_EQ(st.FStrList.size(), 4);
    for (size_t k = 0; k < expect.size(); ++k)
        EXPECT_EQ(st.Fdata[k].s, expect[k]) << k;
    // Each text keeps its own string, the empty one included.
    EXPECT_EQ(st.FStrList.at(st.Fdata[0].s), QStringLiteral("a"));
    EXPECT_EQ(st.FStrList.at(st.Fdata[1].s), QString());
    EXPECT_EQ(st.FStrList.at(st.Fdata[2].s), QStringLiteral("b"));
    EXPECT_EQ(st.FStrList.at(st.Fdata[3].s), QStringLiteral("c"));
}

// The journal names its texts by their slots: the compaction keeps it
// unless it removes or moves one of them, and an undo after a kept journal
// brings back exactly what the operation changed.
TEST(StoreTexts, CompactionKeepsTheJournalWhereItsTextsKeepTheirSlots)
{
    const struct {
        const char* what;
        // Texts "a", "b", "c" in slots 0..2, each its own operation; then the
        // last operation.
        void (*last)(Tdrawinp&);
        bool kept;
        // Left empty where the journal is dropped, as those cases stop before the undo.
        QStringList textsAfterUndo; // the strings of the texts, in list order
    } cases[] = {
        {"a line, no free slot",
         [](Tdrawinp& st) { st.data_add(Line(7, 0, 8, 0)); }, true, {"a", "b", "c"}},
        {"a line after an earlier deletion before every text",
         [](Tdrawinp& st) {
             // "a" goes and "c" takes its place in the list, giving "c", "b". The line is then a
             // separate operation, so the journal names no text and survives although the slots of
             // "b" and "c" move.
             st.data_del(0);
             st.BeginOperation();
             st.data_add(Line(7, 0, 8, 0));
         },
         true, {"c", "b"}},
        {"a text added behind a free slot",
         [](Tdrawinp& st) {
             // Frees slot 1 while "d" lands in slot 3. The compaction moves "d" to 2, so its
             // journal entry would name the wrong slot.
             st.data_del(1);
             st.BeginOperation();
             st.data_add(Text(st, QStringLiteral("d")));
         },
         false, {}},
        {"a text added, no free slot",
         [](Tdrawinp& st) { st.data_add(Text(st, QStringLiteral("d"))); }, true,
         {"a", "b", "c"}},
        {"a deleted text, whose slot is free",
         [](Tdrawinp& st) { st.data_del(2); }, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tdrawinp st;
        for (const char* t : {"a", "b", "c"}) {
            // Each text is its own operation, so the earlier ones are no longer in the journal
            // when the last step runs.
            st.BeginOperation();
            st.data_add(Text(st, QString::fromLatin1(t)));
        }
        st.BeginOperation();
        c.last(st);
        ASSERT_FALSE(st.FDdata.empty());
        st.Mozi_seiri();
        EXPECT_EQ(!st.FDdata.empty(), c.kept);
        // A null QString compares equal to an empty one, so this finds any empty slot.
        EXPECT_FALSE(st.FStrList.contains(QString())) << "every free slot is removed";
        if (!c.kept)
            continue;
        // The undo takes the last operation's figure back, and no other.
        const UndoResult r = UndoJournal(st, 0);
        // In the kept cases the last operation added exactly one figure, and the undo takes just
        // that one away.
        EXPECT_EQ(r.removed, 1);
        QStringList texts;
        for (const Rdata& d : st.Fdata) {
            // After the undo no line may be left, and only a text has an s that can be looked up.
            ASSERT_EQ(d.ztyp, DrMozi);
            texts << st.FStrList.at(d.s);
        }
        EXPECT_EQ(texts, c.textsAfterUndo);
    }
}

TEST(StoreTexts, CompactionWithoutEmptySlotsChangesNothing)
{
    Tdrawinp st;
    st.FStrList = {QStringLiteral("a")};
    Rdata t;
    t.ztyp = DrMozi;
    st.Filedata_add(t);
    st.Mozi_seiri();
    EXPECT_EQ(st.FStrList.size(), 1);
    EXPECT_EQ(st.Fdata[0].s, 0);
}

TEST(StoreFills, IroClearEmptiesTheVertexList)
{
    Tdrawinp st;
    st.iro_add(Rironuri{1, 2, 0, 3, 13});
    st.iro_add(Rironuri{3, 4, 1, 3, 13});
    ASSERT_EQ(st.Fironuri.size(), 2u);
    EXPECT_EQ(st.Fironuri[1].iro_no, 1);
    st.iro_clear();
    EXPECT_TRUE(st.Fironuri.empty());
    // Clearing a vector leaves its capacity alone, so 0 shows that the memory is given back as
    // well.
    EXPECT_EQ(st.Fironuri.capacity(), 0u);
}

} // namespace store_ops_test
