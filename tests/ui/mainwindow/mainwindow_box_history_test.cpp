/*
 * Checks how the combo box history store lays out, reads and writes its lines. A name line heads
 * each block and its boxes follow, one line each, with a box's entries joined by carriage returns.
 * A named read ignores letter case and hands back the name line's index in t; combo_data_read_next
 * takes absolute indexes, hence the sums on t.
 */
#include "ui/mainwindow/box_history_store.h"

#include <gtest/gtest.h>

namespace mainwindow_box_history_test {

namespace {

const QString kAngles = QStringLiteral("0\r15\r30\r45\r60\r90\r-15\r-30\r-45\r-60");

TEST(BoxHistoryStoreTest, DefaultsHoldEveryPanelBlock)
{
    ui::BoxHistoryStore s;
    s.combo_data_default();
    ASSERT_EQ(s.lines().size(), 275);
    EXPECT_EQ(s.lines().first(), "sen_com");
    EXPECT_EQ(s.lines()[264], "buntoku_com");
    int t = -1;
    EXPECT_EQ(s.combo_data_read("sen_com", t, 1), kAngles);
    EXPECT_EQ(t, 0);
    for (int k = 5; k <= 10; ++k)
        EXPECT_EQ(s.combo_data_read_next(t + k), "0");
    EXPECT_EQ(s.combo_data_read("Jwzukei_Com", t, 7), QStringLiteral("0\r10\r20\r30\r40\r50"));
    EXPECT_EQ(s.combo_data_read_next(t + 9), kAngles);
    EXPECT_EQ(s.combo_data_read("kyokusen_com", t, 10), "0");
    EXPECT_EQ(s.combo_data_read("fukusen_com", t, 4), QStringLiteral("50\r60\r75\r100\r200\r300"));
}

TEST(BoxHistoryStoreTest, WritesStoreMarkersForEmptyBoxesAndNeverGrow)
{
    ui::BoxHistoryStore s;
    s.combo_data_default();
    s.combo_data_write("EN_COM", 1, "", " \r\n", "\t", "7\r\n8\r\n", "", "", "", "", "", "");
    int t = -1;
    // Boxes holding only white space read back as "1" and "2" in the first two places, but as one
    // blank in the third and tenth.
    EXPECT_EQ(s.combo_data_read("en_com", t, 1), "1");
    EXPECT_EQ(s.combo_data_read_next(t + 2), "2");
    EXPECT_EQ(s.combo_data_read_next(t + 3), " ");
    EXPECT_EQ(s.combo_data_read_next(t + 4), "7\r\n8\r\n");
    EXPECT_EQ(s.combo_data_read_next(t + 10), " ");
    // The next block is untouched.
    EXPECT_EQ(s.combo_data_read_next(t + 11), "mozi_com");

    const QStringList before = s.lines();
    s.combo_data_write("no_such_com", 1, "a", "b", "c", "d", "e", "f", "g", "h", "i", "j");
    EXPECT_EQ(s.lines(), before);
    // The last block near the end of the store: lines beyond it are not added.
    s.combo_data_write("buntoku_com", 5, "a", "b", "c", "d", "e", "f", "g", "h", "i", "j");
    // The number passed is the offset of the first value: "a" goes to 264 + 5 = 269 and "f" to
    // 274, the last line, so "g" to "j" are dropped.
    EXPECT_EQ(s.lines().size(), 275);
    EXPECT_EQ(s.lines().last(), "f");
}

TEST(BoxHistoryStoreTest, ReadsStayWithinTheStore)
{
    ui::BoxHistoryStore s;
    // Slashes part the lines and the semicolon reads back as a carriage return: three lines, so
    // index 3 is already outside.
    s.LoadSettingValue("x/buntoku_com/;");
    int t = 42;
    EXPECT_EQ(s.combo_data_read("missing", t, 1), "");
    EXPECT_EQ(t, 42);
    EXPECT_EQ(s.combo_data_read("BUNTOKU_COM", t, 1), "\r");
    EXPECT_EQ(t, 1);
    EXPECT_EQ(s.combo_data_read("buntoku_com", t, 2), "");
    EXPECT_EQ(s.combo_data_read_next(-1), "");
    EXPECT_EQ(s.combo_data_read_next(3), "");

    s.LoadSettingValue("buntoku_com//x");
    EXPECT_EQ(s.combo_data_read_next(1), " "); // an empty line reads as one blank
}

} // namespace

} // namespace mainwindow_box_history_test
