/*
 * Checks the binary form of the basic settings in two layouts: where each value lies in the bytes,
 * what survives a round trip and which input is refused. FilledRecord and OlderFile supply known
 * content; WriteBasicSettingsFile turns a record into bytes, which the tests inspect through At or
 * cut and alter before handing them to a reader. A refused read must leave the caller's record as
 * it was, so the refusal tests plant values beforehand and look for them afterwards. The last test
 * alone uses the disk, comparing stored seed files with bytes made on the spot.
 */
#include "model/basic_settings_file.h"

#include "model/basic_settings_fixtures.h"
#include "platform/byte_io.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstring>

namespace basic_settings_file_test {

namespace {

using basic_settings_test::FilledRecord;
using basic_settings_test::OlderFile;
using model::BasicSettingsFileRead;
using model::BasicSettingsFixedBytes;
using model::OlderBasicSettings;
using model::ReadBasicSettingsFile;
using model::ReadOlderBasicSettingsFile;
using model::WriteBasicSettingsFile;

// Values lie packed without alignment, such as a double at offset 4661, so they are loaded from a
// byte pointer and not through a cast to T. The offset is not checked against the array's size;
// callers must stay inside it.
template <class T>
T At(const QByteArray& b, int offset)
{
    return platform::LoadLittleEndian<T>(reinterpret_cast<const unsigned char*>(b.data()) + offset);
}

// Bytes of an empty record: the fixed part, 16 groups of 6 colours, 7 bytes
// and three empty names, 61 styles of 23 bytes and two empty names, and
// five empty pairs.
constexpr int EmptyRecordBytes = BasicSettingsFixedBytes + 16 * (24 + 7 + 3 * 6) +
                                 61 * (23 + 2 * 6) + 5 * 2 * 6;

// The offsets are written out as literals on purpose of comparison: a round trip alone would still
// pass if writer and reader moved a field together, while existing files would no longer be read
// correctly.
TEST(BasicSettingsFile, FixedPartHoldsEveryFieldAtItsOffset)
{
    const Tsyoki_data sd = FilledRecord();
    const QByteArray b = WriteBasicSettingsFile(sd);
    EXPECT_EQ(At<int32_t>(b, 0), 100);
    EXPECT_EQ(At<int32_t>(b, 4 + 4 * 29), 30);        // set 3, pen 10
    EXPECT_EQ(At<int32_t>(b, 124), 2);                 // pwno
    // The colour table bases lie 1028 bytes apart (1156 - 128), room for 257 four-byte entries,
    // and entry n is found at base + 4n.
    EXPECT_EQ(At<uint32_t>(b, 128 + 4 * 3), sd.Pen_color[3]);
    EXPECT_EQ(At<uint32_t>(b, 128), 0u);               // entry 0 is not written
    EXPECT_EQ(At<uint32_t>(b, 1156 + 4 * 10), sd.PrPen_color[10]);
    EXPECT_EQ(At<uint32_t>(b, 2184 + 4 * 1), sd.Prdot_color[1]);
    // Unlike the colours, these are shifted by one: pen n is stored at entry n - 1, so pen 10 is
    // at 3212 + 36 and the entry after it stays 0.
    EXPECT_EQ(At<float>(b, 3212), sd.Pen_Tenkei[1]);   // pens 1-10 at entries 0-9
    EXPECT_EQ(At<float>(b, 3212 + 4 * 9), sd.Pen_Tenkei[10]);
    EXPECT_EQ(At<float>(b, 3212 + 4 * 10), 0.0f);
    EXPECT_EQ(At<uint8_t>(b, 4240 + 10), 30);
    EXPECT_EQ(At<uint8_t>(b, 4497), 1);                // PriMOkime
    EXPECT_EQ(At<uint32_t>(b, 4498), 0x123456u);       // gcolor
    // This value occupies 4558 to 4561, so the one-byte flags follow directly at 4562.
    EXPECT_EQ(At<int32_t>(b, 4498 + 4 * 15), 62);      // DridoL2
    EXPECT_EQ(At<uint8_t>(b, 4562), 1);                // DGamen_LR
    EXPECT_EQ(At<uint8_t>(b, 4562 + 12), 1);           // En_Henkan
    EXPECT_EQ(At<int32_t>(b, 4575), 1);                // Gamen_Nomi
    EXPECT_EQ(At<uint8_t>(b, 4580), 1);                // jSencol_Han
    EXPECT_EQ(At<int32_t>(b, 4582), 0);                // text pen entry 0
    // The text pens are not shifted: pen 1 is at entry 1, and entry 0 holds 0.
    EXPECT_EQ(At<int32_t>(b, 4582 + 4), 10);           // text pen 1
    EXPECT_EQ(At<int32_t>(b, 4626 + 12), 10);          // Pen10_HozonBan
    EXPECT_EQ(At<uint8_t>(b, 4642), 1);
    EXPECT_EQ(At<int32_t>(b, 4644), 1);
    EXPECT_EQ(At<int32_t>(b, 4649 + 8), 3);            // key_kasoku
    EXPECT_EQ(At<double>(b, 4661), 2.5);
    EXPECT_EQ(At<int32_t>(b, 4669 + 4 * 5), 11);       // syo_yosiNo
    EXPECT_EQ(At<int32_t>(b, 4669 + 4 * 6), 5);        // syo_MoziNo
    EXPECT_EQ(At<uint8_t>(b, 4712), 1);                // kage_on
    // The variable part starts right behind the fixed one; from there on, positions depend on the
    // lengths of the names before them.
    EXPECT_EQ(At<int32_t>(b, BasicSettingsFixedBytes), 100); // first colour of group 0
}

TEST(BasicSettingsFile, EmptyRecordHasTheLayoutsSizeAndSixByteNames)
{
    const QByteArray b = WriteBasicSettingsFile(Tsyoki_data{});
    // Behind the fixed part come 16 × 49 = 784, 61 × 35 = 2135 and 60 bytes, 2979 in all.
    EXPECT_EQ(b.size(), EmptyRecordBytes);
    // The first picture name of group 0: count 2 and one NUL character.
    const int name = BasicSettingsFixedBytes + 24 + 7;
    // The length is passed explicitly because the literal contains NULs, at which a plain C string
    // would end.
    EXPECT_EQ(b.mid(name, 6), QByteArray("\x02\0\0\0\0\0", 6));
    // The second name's count follows at once, which shows that an empty name takes exactly six
    // bytes.
    EXPECT_EQ(At<int32_t>(b, name + 6), 2);
}

TEST(BasicSettingsFile, RoundTripRestoresEveryField)
{
    const Tsyoki_data sd = FilledRecord();
    const QByteArray b = WriteBasicSettingsFile(sd);
    Tsyoki_data back;
    ASSERT_EQ(ReadBasicSettingsFile(b, back), BasicSettingsFileRead::Read);
    // Writing the record again compares the stored fields in one go. A field that the writer skips
    // would leave these bytes equal, hence the direct comparisons with the source below.
    EXPECT_EQ(WriteBasicSettingsFile(back), b);
    EXPECT_EQ(back.SMoziRetu, sd.SMoziRetu);
    EXPECT_EQ(back.spen_w, sd.spen_w);
    EXPECT_EQ(back.Pen_Tenkei, sd.Pen_Tenkei);
    EXPECT_EQ(back.Betanuri[7].filepath_e, sd.Betanuri[7].filepath_e);
    EXPECT_EQ(back.Betanuri[15].Houkou_f, 5);
    EXPECT_EQ(back.kbFont.Pfontname[5], QStringLiteral("P5"));
    EXPECT_EQ(back.T_time, 2.5);
    EXPECT_EQ(back.syo_yosiNo, 11);
    EXPECT_TRUE(back.kage_on);
}

TEST(BasicSettingsFile, MoziAriIsNotStored)
{
    // The flag is set before writing, so the 0 read back shows that it did not travel through the
    // file.
    Tsyoki_data sd = FilledRecord();
    sd.SMoziRetu[4].mozi_ari = 1;
    Tsyoki_data back;
    ASSERT_EQ(ReadBasicSettingsFile(WriteBasicSettingsFile(sd), back),
              BasicSettingsFileRead::Read);
    EXPECT_EQ(back.SMoziRetu[4].mozi_ari, 0);
}

// The limit is 80 bytes, not characters, and あ takes two. With x in front, 40 of them need 81
// bytes; cutting at 80 would split the last one, so 39 remain and the name ends at 79 bytes.
TEST(BasicSettingsFile, FontNamesAreCutBetweenCharacters)
{
    struct Case {
        QString name;
        QString kept;
    };
    const QString a40 = QString(40, QChar(u'あ'));
    const QString a39 = QString(39, QChar(u'あ'));
    const Case cases[] = {
        {a40, a40},                                  // exactly 80 bytes
        {a40 + u'あ', a40},                          // 82 bytes: the last character goes
        {u'x' + a40, u'x' + a39},                    // 81 bytes: never half a character
        {QString(90, QChar(u'z')), QString(80, QChar(u'z'))},
    };
    for (const Case& c : cases) {
        // The same name goes into three different fields, as the limit applies to each of them.
        Tsyoki_data sd;
        sd.SMoziRetu[0].fontname = c.name;
        sd.SMoziRetu[60].Pfontname = c.name;
        sd.kbFont.fontname[3] = c.name;
        Tsyoki_data back;
        ASSERT_EQ(ReadBasicSettingsFile(WriteBasicSettingsFile(sd), back),
                  BasicSettingsFileRead::Read);
        EXPECT_EQ(back.SMoziRetu[0].fontname, c.kept) << c.name.size();
        EXPECT_EQ(back.SMoziRetu[60].Pfontname, c.kept);
        EXPECT_EQ(back.kbFont.fontname[3], c.kept);
    }
}

TEST(BasicSettingsFile, OtherVersionIsIgnored)
{
    QByteArray b = WriteBasicSettingsFile(FilledRecord());
    // The file begins with the number 100 as a little-endian int, so changing its lowest byte is
    // enough to make it 99.
    b[0] = 99;
    Tsyoki_data sd;
    sd.pwno = 1;
    // A different version is reported apart from damage, and the record keeps its value in both
    // cases.
    EXPECT_EQ(ReadBasicSettingsFile(b, sd), BasicSettingsFileRead::OtherVersion);
    EXPECT_EQ(sd.pwno, 1);
}

TEST(BasicSettingsFile, EveryTruncationIsRefusedAndChangesNothing)
{
    const QByteArray b = WriteBasicSettingsFile(FilledRecord());
    // Runs through every proper prefix, from no bytes at all to one byte short, so that each field
    // is once the one cut off.
    for (qsizetype n = 0; n < b.size(); ++n) {
        Tsyoki_data sd;
        // One planted value belongs to the fixed part and one to the names behind it. A reader
        // that filled the record while parsing would overwrite the first before noticing that a
        // later part is missing.
        sd.pwno = 1;
        sd.SMoziRetu[0].fontname = QStringLiteral("kept");
        ASSERT_EQ(ReadBasicSettingsFile(b.left(n), sd), BasicSettingsFileRead::Damaged) << n;
        ASSERT_EQ(sd.pwno, 1);
        ASSERT_EQ(sd.SMoziRetu[0].fontname, QStringLiteral("kept"));
    }
}

TEST(BasicSettingsFile, StringCountPastTheEndOrNegativeIsRefused)
{
    const QByteArray good = WriteBasicSettingsFile(Tsyoki_data{});
    const int firstName = BasicSettingsFixedBytes + 24 + 7;
    // A negative count, a huge one, and one equal to the file's whole size, which is too long
    // because the name starts well inside the file.
    for (int32_t count : {int32_t{-2}, int32_t{1 << 30}, int32_t(good.size())}) {
        QByteArray b = good;
        std::memcpy(b.data() + firstName, &count, 4);
        Tsyoki_data sd;
        EXPECT_EQ(ReadBasicSettingsFile(b, sd), BasicSettingsFileRead::Damaged) << count;
    }
}

TEST(BasicSettingsFile, OlderLayoutReadsEveryPart)
{
    OlderBasicSettings o;
    // The second argument tells the reader whether to expect picture names, so it has to match
    // what OlderFile was asked to include.
    ASSERT_TRUE(ReadOlderBasicSettingsFile(OlderFile(true), true, o));
    // High indices are picked in most parts, so a loop that stops early or an offset that slips in
    // an earlier part shows up.
    EXPECT_EQ(o.rows[9].width, 29);
    EXPECT_EQ(o.rows[9].height, 39);
    EXPECT_EQ(o.rows[9].spacing, 9);
    EXPECT_EQ(o.styleColours[2], 0x102u);
    EXPECT_EQ(o.penColours[9], 0x209u);
    EXPECT_EQ(o.printWidths[0], 1);
    EXPECT_EQ(o.fontNames[4], QStringLiteral(u"書体4"));
    EXPECT_EQ(o.background, 0xABCDEFu);
    EXPECT_EQ(o.fills[15].leiya_f2, 155u);
    EXPECT_EQ(o.fills[15].Houkou_f, 6);
    EXPECT_EQ(o.textPrintMode, 1);
    EXPECT_EQ(o.linePrintMode, 2);
    EXPECT_EQ(o.radii[9], 9.5f);
    EXPECT_EQ(o.pictureNames[47], QStringLiteral("p47"));

    // Without the paint item the names are not there to read.
    OlderBasicSettings without;
    ASSERT_TRUE(ReadOlderBasicSettingsFile(OlderFile(false), false, without));
    EXPECT_TRUE(without.pictureNames[0].isEmpty());
}

TEST(BasicSettingsFile, OlderLayoutTruncationsAreRefused)
{
    const QByteArray b = OlderFile(true);
    OlderBasicSettings o;
    // Set once and kept through all the refused reads; finding 7 at the end proves that none of
    // them stored the background.
    o.background = 7;
    for (qsizetype n = 0; n < b.size(); ++n)
        ASSERT_FALSE(ReadOlderBasicSettingsFile(b.left(n), true, o)) << n;
    EXPECT_EQ(o.background, 7u);
    // A file that ends before the names cannot give them.
    EXPECT_FALSE(ReadOlderBasicSettingsFile(OlderFile(false), true, o));
}

// The seeds of the fuzz target (fuzz/seeds/rop2) are the files made here;
// with RYCAD_WRITE_FUZZ_SEEDS set they are written into the folder first:
//   RYCAD_WRITE_FUZZ_SEEDS=1 build-test/tests/test_model --gtest_filter='BasicSettingsFile.FuzzSeeds*'
TEST(BasicSettingsFile, FuzzSeedsAreTheFilesMadeHere)
{
    const std::pair<QString, QByteArray> seeds[] = {
        {"empty.rop2", WriteBasicSettingsFile(Tsyoki_data{})},
        {"filled.rop2", WriteBasicSettingsFile(FilledRecord())},
        {"older.rop2", OlderFile(true)},
    };
    const QString folder =
        QDir::cleanPath(test_support::TestDataDir() + QStringLiteral("/../../fuzz/seeds/rop2"));
    // Writing comes before the comparison, so a run with the variable set also verifies what it
    // has just written.
    if (qEnvironmentVariableIsSet("RYCAD_WRITE_FUZZ_SEEDS")) {
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto& [name, bytes] : seeds) {
            QFile f(folder + u'/' + name);
            // A short write counts as failure. The file closes when f leaves scope, so its content
            // is flushed before the loop below reads it.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        }
    }
    for (const auto& [name, bytes] : seeds) {
        QFile f(folder + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        // Compared inside EXPECT_TRUE so that a mismatch prints the message and not the binary
        // content of both files.
        EXPECT_TRUE(f.readAll() == bytes)
            << name.toStdString() << " is not the seed made here; write the seeds again";
    }
    // Finds stray files in the folder. Rewriting the seeds does not delete any, so after renaming
    // a seed the old file has to be removed by hand.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), qsizetype(std::size(seeds)));
}

} // namespace

} // namespace basic_settings_file_test
