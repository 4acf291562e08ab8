// The splice list and its stored state on their own: splitting a line,
// lines of too few fields, the line written from a name and the rows, the
// record read from the rows, and the two sections of "K_List.ini".

#include "members/splice_data.h"

#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace splice_data_test {

namespace {

// Pads the given cells with "1" up to SpliceRows, so a test names just the leading rows it cares
// about. "1" reads both as a length and as a count, so a padded row is never the one refused.
QStringList Rows(std::initializer_list<const char*> first)
{
    QStringList r;
    for (const char* c : first)
        r << QString::fromUtf8(c);
    while (r.size() < SpliceRows)
        r << QStringLiteral("1");
    return r;
}

// The trailing comma of "1,,2," opens a fourth, empty field, while an empty line gives no fields
// at all. The record reader takes a list shorter than SpliceRows: the empty second cell reads as
// 0.
TEST(SpliceLine, SplitsAtEveryCommaKeepingEmptyFields)
{
    EXPECT_EQ(SplitSpliceLine(QStringLiteral("1,,2,")),
              (QStringList{QStringLiteral("1"), QString(), QStringLiteral("2"), QString()}));
    EXPECT_TRUE(SplitSpliceLine(QString()).isEmpty());
    const Rtugutedata d = SpliceRecordFromCells(SplitSpliceLine(QStringLiteral("1,,2,")));
    EXPECT_EQ(d.h, 1);
    EXPECT_EQ(d.b, 0);
    EXPECT_EQ(d.tw, 2);
}

// Field 0 is the name and field n is row n, so index 26 is the last row. Missing rows are filled
// with "0", but a missing name stays empty.
TEST(SpliceLine, ShortAndEmptyLinesGiveEveryFieldAndKeepTheirName)
{
    const QStringList shortLine = SpliceListFields(QStringLiteral("短い,300,150"));
    ASSERT_EQ(shortLine.size(), SpliceFields);
    EXPECT_EQ(shortLine[0], QStringLiteral("短い"));
    EXPECT_EQ(shortLine[2], QStringLiteral("150"));
    EXPECT_EQ(shortLine[3], QStringLiteral("0"));
    EXPECT_EQ(shortLine[26], QStringLiteral("0"));

    const QStringList empty = SpliceListFields(QString());
    ASSERT_EQ(empty.size(), SpliceFields);
    EXPECT_EQ(empty[0], QString()) << "an empty line is an entry without a name";
    EXPECT_EQ(empty[1], QStringLiteral("0"));

    // Field 0 is "n" and field k holds k - 1, so index 26 must read "25"; the values after it are
    // dropped.
    QString longLine = QStringLiteral("n");
    for (int i = 0; i < 30; ++i)
        longLine += QStringLiteral(",%1").arg(i);
    const QStringList cut = SpliceListFields(longLine);
    ASSERT_EQ(cut.size(), SpliceFields);
    EXPECT_EQ(cut[26], QStringLiteral("25"));
}

TEST(SpliceLine, EmptyCellsAreWrittenAsZeroAndTextsAsTyped)
{
    QStringList cells = Rows({"300", "", " 6.5", "abc"});
    // Removes row 26, so the "0" expected in f[26] comes from the writer's filling and not from a
    // padded "1".
    cells.removeLast(); // a row missing altogether
    const QString line = SpliceListLine(QStringLiteral("H-300"), cells);
    // One comma stands before each row, even a missing one; otherwise later rows would move to
    // other fields when the line is split again.
    EXPECT_EQ(line.count(u','), SpliceRows);
    const QStringList f = SplitSpliceLine(line);
    EXPECT_EQ(f[0], QStringLiteral("H-300"));
    EXPECT_EQ(f[2], QStringLiteral("0"));
    EXPECT_EQ(f[3], QStringLiteral(" 6.5"));
    EXPECT_EQ(f[4], QStringLiteral("abc")) << "the text is kept, the record reads 0";
    EXPECT_EQ(f[26], QStringLiteral("0"));
    EXPECT_EQ(SpliceListLine(QString(), cells).front(), u',') << "an empty name stays empty";
}

// The comma is the separator and the splitter knows no quoting, so "1,5" in a row would come back
// as two rows and shift all that follow.
TEST(SpliceLine, ACommaInTheNameOrARowIsFound)
{
    EXPECT_FALSE(SpliceTextsHaveComma(QStringLiteral("H-300"), Rows({"300"})));
    EXPECT_TRUE(SpliceTextsHaveComma(QStringLiteral("H-300,a"), Rows({"300"})));
    EXPECT_TRUE(SpliceTextsHaveComma(QStringLiteral("H-300"), Rows({"300", "1,5"})));
}

// One text read two ways: as a decimal and as a whole number from 0 to 255. "20.0" is therefore
// the length 20 but the count 0.
struct CellCase {
    const char* text;
    double length; // row 1, a length
    uint8_t count; // row 13, a count
};

TEST(SpliceRecord, LengthsAreDecimalsAndCountsWholeNumbersOfAByte)
{
    // "-1" shows that a count out of range becomes 0 and does not wrap, which would give 255.
    const CellCase cases[] = {
        {"20", 20, 20},   {"20.0", 20, 0}, {"", 0, 0},        {"abc", 0, 0},
        {"255", 255, 255}, {"256", 256, 0}, {"-1", -1, 0},     {" 12", 12, 12},
    };
    for (const CellCase& c : cases) {
        QStringList cells = Rows({});
        // The list starts at index 0 and the rows at 1: cells[0] is row 1, cells[12] row 13.
        cells[0] = QString::fromUtf8(c.text);
        cells[12] = QString::fromUtf8(c.text);
        const Rtugutedata d = SpliceRecordFromCells(cells);
        EXPECT_EQ(d.h, c.length) << c.text;
        EXPECT_EQ(d.Fb_hon, c.count) << c.text;
        EXPECT_TRUE(d.Meisyo.isEmpty());
    }
    // Every row to its field.
    QStringList cells;
    // Each cell holds its own row number, so a field filled from a neighbouring row shows up by
    // its value.
    for (int i = 1; i <= SpliceRows; ++i)
        cells << QString::number(i);
    const Rtugutedata d = SpliceRecordFromCells(cells);
    EXPECT_EQ(d.r, 5);
    EXPECT_EQ(d.Fb_typ, 6);
    EXPECT_EQ(d.Fpl_ud, 11);
    EXPECT_EQ(d.Fb_kei, 12);
    EXPECT_EQ(d.Fb_kankaku2, 17);
    EXPECT_EQ(d.Wb_typ, 18);
    EXPECT_EQ(d.wb_hon, 22);
    EXPECT_EQ(d.Wb_kankaku2, 26);
    EXPECT_EQ(SpliceRowTitles().size(), SpliceRows);
}

// Unlike SpliceRecordFromCells, which turns "abc" into 0, this reading fails and reports the row,
// counted from 1. An empty cell still passes.
TEST(SpliceRecord, TheStrictReadingRefusesTheFirstRowThatIsNoNumberOfItsKind)
{
    const struct {
        int row;
        const char* text;
        int refused; // 0: read
    } cases[] = {
        {16, "120/2", 16}, {16, "60", 0},  {16, "", 0},     {13, "2.5", 13},
        {13, "256", 13},   {13, "-1", 13}, {1, "abc", 1},   {1, " 300", 0},
    };
    for (const auto& c : cases) {
        QStringList cells = Rows({"300"});
        cells[c.row - 1] = QString::fromUtf8(c.text);
        Rtugutedata d;
        // A marker no cell holds. With row 16 bad, row 1 has a good "300", so a surviving -7
        // proves that no field is stored before every row has been read.
        d.h = -7;
        int refused = 0;
        EXPECT_EQ(ReadSpliceCells(cells, d, refused), c.refused == 0) << c.text;
        if (c.refused) {
            EXPECT_EQ(refused, c.refused) << c.text;
            EXPECT_EQ(d.h, -7) << "left as it was";
        } else {
            EXPECT_EQ(d.h, 300) << c.text;
        }
    }
    // A later bad row is found after an earlier good one, the first of two.
    QStringList cells = Rows({"300"});
    // Row 25 is spoiled before row 20, yet 20 is reported: row order decides.
    cells[24] = QStringLiteral("1+1");
    cells[19] = QStringLiteral("9mm");
    Rtugutedata d;
    int refused = 0;
    EXPECT_FALSE(ReadSpliceCells(cells, d, refused));
    EXPECT_EQ(refused, 20);
    cells[19] = QStringLiteral("9");
    cells[24] = QStringLiteral("60");
    ASSERT_TRUE(ReadSpliceCells(cells, d, refused));
    EXPECT_EQ(d.Wpl_gd, 9);
    EXPECT_EQ(d.Wb_kankaku1, 60);
}

// Each test gets its own temporary directory, removed with the fixture. No file exists in it until
// write() is called.
class SpliceIni : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("K_List.ini")); }
    void write(const QByteArray& bytes) const
    {
        // The QFile closes at the end of the function, so the bytes are on disk before a test
        // opens an IniFile on the path.
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Reads the raw bytes past IniFile, so changes it holds but has not saved do not show.
    QByteArray onDisk() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(SpliceIni, MissingKeysGiveTheStartValues)
{
    // Nothing was written, so these start values also hold when the whole file is missing.
    const platform::IniFile ini(path());
    const SpliceSettings s = ReadSpliceSettings(ini);
    EXPECT_EQ(s.NO, 0);
    EXPECT_EQ(s.out_typ, 0);
    EXPECT_EQ(s.out_kiten, 0);
    EXPECT_TRUE(s.Bozai_Han);
    EXPECT_EQ(s.bozai_col, 1);
    EXPECT_EQ(s.bozai_typ, 1);
    EXPECT_EQ(s.bozaiu_typ, 2);
    EXPECT_EQ(s.tugite_col, 1);
    EXPECT_EQ(s.tugite_typ, 1);
    EXPECT_EQ(s.tugiteu_typ, 2);
    EXPECT_EQ(s.bmozi_no, 3);
    EXPECT_EQ(s.bzukei_lay, 0);
    EXPECT_EQ(s.bmozi_lay, 0);
    EXPECT_EQ(s.bozai_aki, 10);
    EXPECT_TRUE(s.list.isEmpty());
}

TEST_F(SpliceIni, HandEditedValuesStayInTheirRanges)
{
    // 258 keeps its low byte, 258 - 256 = 2; the layers are limited to 0 to 15; the unreadable "x"
    // falls back to 10. Total claims two billion lines, but the list ends after data2, the last
    // key present.
    write("[tugite_set]\r\nHyozi_type=258\r\nzukei_lay=40\r\nmozi_lay=-2\r\nBozai_Han=0\r\n"
          "bozai_aki=x\r\n[tugite]\r\nTotal=2000000000\r\ndata0=a\r\ndata2=c\r\n");
    const platform::IniFile ini(path());
    const SpliceSettings s = ReadSpliceSettings(ini);
    EXPECT_EQ(s.out_typ, 2) << "an integer kept in its byte";
    EXPECT_EQ(s.bzukei_lay, 15);
    EXPECT_EQ(s.bmozi_lay, 0);
    EXPECT_FALSE(s.Bozai_Han);
    EXPECT_EQ(s.bozai_aki, 10);
    // A missing line reads empty; the count stops where the keys do.
    EXPECT_EQ(s.list, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")}));
}

TEST_F(SpliceIni, WritingSetsEveryKeyReplacesTheListAndLeavesTheSaveToTheCaller)
{
    write("[tugite]\r\nTotal=3\r\ndata0=a\r\ndata1=b\r\ndata2=c\r\n[other]\r\nkey=1\r\n");
    const QByteArray before = onDisk();
    platform::IniFile ini(path());
    SpliceSettings s;
    s.NO = 1;
    s.out_typ = 3;
    s.Bozai_Han = false;
    s.bmozi_lay = 11;
    s.bozai_aki = 7.5;
    // Two lines replace three, so the old data2 key has to be deleted, not just left beyond Total.
    // The commas check that a line survives as one value.
    s.list = {QStringLiteral("x,1"), QStringLiteral("y,2")};
    WriteSpliceSettings(ini, s);
    EXPECT_EQ(onDisk(), before) << "nothing is saved half-way";
    ASSERT_TRUE(ini.updateFile());

    // A new IniFile reads the saved file, so the values cannot come from the memory of the one
    // that wrote them.
    const platform::IniFile back(path());
    const SpliceSettings r = ReadSpliceSettings(back);
    EXPECT_EQ(r.NO, 1);
    EXPECT_EQ(r.out_typ, 3);
    EXPECT_FALSE(r.Bozai_Han);
    EXPECT_EQ(r.bmozi_lay, 11);
    EXPECT_EQ(r.bozai_aki, 7.5);
    EXPECT_EQ(r.list, s.list);
    EXPECT_FALSE(back.valueExists(QStringLiteral("tugite"), QStringLiteral("data2")));
    EXPECT_EQ(back.readString(QStringLiteral("other"), QStringLiteral("key")), QStringLiteral("1"));

    // An empty list still writes Total=0 and removes data0 and data1 left by the first save.
    platform::IniFile again(path());
    WriteSpliceSettings(again, SpliceSettings{});
    ASSERT_TRUE(again.updateFile());
    const platform::IniFile emptied(path());
    EXPECT_EQ(emptied.readString(QStringLiteral("tugite"), QStringLiteral("Total")), QStringLiteral("0"));
    EXPECT_EQ(emptied.readSection(QStringLiteral("tugite")), QStringList{QStringLiteral("Total")})
        << "no data keys are left";
}

} // namespace

} // namespace splice_data_test
