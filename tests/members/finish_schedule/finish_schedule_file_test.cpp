// The finish schedule's room records and "siage.stc": every field at its
// offset in code page 932, a length byte larger than its field, and files
// cut short, which give the whole records they hold.

#include "members/finish_schedule/finish_schedule_file.h"

#include "platform/cp932.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace finish_schedule_file_test {

namespace {

using namespace members;
namespace off = members::rsiage_offset;

// A short string at `offset` of a record image.
void PutText(QByteArray& record, int offset, const QString& text)
{
    // The length byte counts bytes in code page 932, not characters: 仕上0 is three characters but
    // five bytes. The caller must pick a text that fits its field, as nothing here cuts it.
    const QByteArray bytes = platform::ToCp932(text);
    record[offset] = static_cast<char>(bytes.size());
    std::memcpy(record.data() + offset + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The zero fill gives every field that is not set a length of 0, so it reads as empty. Situmei and
// Yuka have three lines each, and just the first is filled.
QByteArray Room(const QString& name, const QString& floor = {})
{
    QByteArray r(RsiageBytes, '\0');
    PutText(r, off::Kai, QStringLiteral("1"));
    PutText(r, off::Situmei, name);
    PutText(r, off::Yuka, floor);
    return r;
}

// The lowest byte comes first, whatever the byte order of the machine. Shifting the value as
// unsigned keeps negative numbers well defined.
QByteArray Int32(int32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

// A whole file: the shown room, 50 rooms named "室1" .. "室50", the held room.
QByteArray WholeFile(int32_t shown)
{
    // The order fixes the size: 4 bytes, then 51 records of RsiageBytes each.
    QByteArray f = Int32(shown);
    for (int k = 1; k <= SiageRooms; ++k)
        f += Room(QStringLiteral("室%1").arg(k));
    f += Room(QStringLiteral("保持"));
    return f;
}

TEST(FinishScheduleFile, EveryFieldIsReadFromItsOffset)
{
    // Exactly one of text and lines is set per row, and it decides whether one string or three are
    // checked. lineBytes includes the length byte, so 11 means at most 10 bytes of text, and it is
    // also the step from one line to the next.
    struct Field {
        int offset;
        QString Rsiage::*text;
        std::array<QString, 3> Rsiage::*lines;
        int lineBytes;
    };
    const Field fields[] = {
        {off::Kai, &Rsiage::Kai, nullptr, 11},
        {off::TenzyouH, &Rsiage::TenzyouH, nullptr, 11},
        {off::Situmei, nullptr, &Rsiage::Situmei, 61},
        {off::Yuka, nullptr, &Rsiage::Yuka, 127},
        {off::Habagi, nullptr, &Rsiage::Habagi, 61},
        {off::kosikabe, nullptr, &Rsiage::kosikabe, 127},
        {off::kabe, nullptr, &Rsiage::kabe, 127},
        {off::Tenzyo, nullptr, &Rsiage::Tenzyo, 127},
        {off::Mawarib, nullptr, &Rsiage::Mawarib, 61},
        {off::Bikou, nullptr, &Rsiage::Bikou, 127},
    };
    for (const Field& f : fields) {
        // A fresh image for each field means that any other string found filled must come from a
        // wrong offset.
        QByteArray image(RsiageBytes, '\0');
        // The two numbers differ, so reading one in place of the other would fail.
        image[off::retukazu] = 1;
        image[off::Outsuru] = 7;
        const int lines = f.text ? 1 : 3;
        for (int k = 0; k < lines; ++k)
            PutText(image, f.offset + k * f.lineBytes, QStringLiteral("仕上%1").arg(k));
        const Rsiage r = ReadRsiage(reinterpret_cast<const uint8_t*>(image.constData()));
        EXPECT_EQ(r.retukazu, 1);
        EXPECT_EQ(r.Outsuru, 7);
        if (f.text) {
            EXPECT_EQ(r.*f.text, "仕上0") << f.offset;
        } else {
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ((r.*f.lines)[static_cast<size_t>(k)], QStringLiteral("仕上%1").arg(k))
                    << f.offset << " line " << k;
        }
        // Nothing of it reaches another field.
        int filled = 0;
        for (const QString* s : {&r.Kai, &r.TenzyouH})
            filled += !s->isEmpty();
        for (const auto* a : {&r.Situmei, &r.Yuka, &r.Habagi, &r.kosikabe, &r.kabe, &r.Tenzyo,
                              &r.Mawarib, &r.Bikou})
            for (const QString& s : *a)
                filled += !s.isEmpty();
        // One string is expected for Kai and TenzyouH, three for the others; a line read at a
        // neighbour's offset as well would raise the count.
        EXPECT_EQ(filled, lines) << f.offset;
    }
}

TEST(FinishScheduleFile, ALengthByteBeyondItsFieldReadsOnlyTheField)
{
    // Every byte is A, so text continues past the end of each field and a read that trusted the
    // length byte would return more than 10, 60 or 126 characters. For the last line of Bikou, 255
    // bytes would even run beyond the record.
    QByteArray image(RsiageBytes, 'A');
    image[off::Kai] = static_cast<char>(255);
    image[off::Situmei] = static_cast<char>(200);
    image[off::Bikou + 2 * 127] = static_cast<char>(255); // the record's last field
    const Rsiage r = ReadRsiage(reinterpret_cast<const uint8_t*>(image.constData()));
    EXPECT_EQ(r.Kai, QString(10, u'A'));
    EXPECT_EQ(r.Situmei[0], QString(60, u'A'));
    EXPECT_EQ(r.Bikou[2], QString(126, u'A'));
}

TEST(FinishScheduleFile, AWholeFileGivesTheShownRoomTheRoomsAndTheHeldRoom)
{
    const QByteArray f = WholeFile(7);
    // Checked first, since the cut sizes in the next test are worked out from the same layout.
    ASSERT_EQ(f.size(), SiageStcBytes);
    const SiageStc stc = ReadSiageStc(f);
    EXPECT_EQ(stc.shown, 7);
    ASSERT_EQ(stc.rooms.size(), 50u);
    EXPECT_EQ(stc.rooms[0].Situmei[0], "室1");
    EXPECT_EQ(stc.rooms[49].Situmei[0], "室50");
    ASSERT_TRUE(stc.stock.has_value());
    EXPECT_EQ(stc.stock->Situmei[0], "保持");
}

TEST(FinishScheduleFile, AFileCutShortGivesTheWholeRecordsItHolds)
{
    const QByteArray f = WholeFile(2);
    struct Case {
        int size;
        size_t rooms;
        bool shown;
        bool stock;
    };
    // A part counts when all its bytes are there: 3 bytes give no shown number, 4 do. With 4 + 50
    // * RsiageBytes the rooms are complete but the held room has not begun, and one byte less than
    // the whole file still loses it.
    const Case cases[] = {
        {0, 0, false, false},
        {3, 0, false, false},
        {4, 0, true, false},
        {4 + RsiageBytes - 1, 0, true, false},
        {4 + 2 * RsiageBytes + 100, 2, true, false}, // cut inside record 3
        {4 + 50 * RsiageBytes, 50, true, false},
        {SiageStcBytes - 1, 50, true, false},
    };
    for (const Case& c : cases) {
        const SiageStc stc = ReadSiageStc(f.left(c.size));
        EXPECT_EQ(stc.rooms.size(), c.rooms) << c.size;
        EXPECT_EQ(stc.shown.has_value(), c.shown) << c.size;
        EXPECT_EQ(stc.stock.has_value(), c.stock) << c.size;
        // The names prove that the surviving records are the first ones, in order, and not merely
        // the right number.
        for (size_t k = 0; k < stc.rooms.size(); ++k)
            EXPECT_EQ(stc.rooms[k].Situmei[0], QStringLiteral("室%1").arg(k + 1));
    }
}

TEST(FinishScheduleFile, TheFileIsReadFromTheFolderAndAMissingOneGivesNothing)
{
    QTemporaryDir dir;
    // A missing file gives no value at all, whereas ReadSiageStc on zero bytes gives a SiageStc
    // with nothing in it.
    EXPECT_FALSE(ReadSiageStcFile(dir.path()).has_value());
    QFile out(QDir(dir.path()).filePath("siage.stc"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(WholeFile(0) + QByteArray(5000, 'x')); // what follows is never used
    // Closing flushes the buffered bytes, so the read below, which opens the file by its folder,
    // sees all of them.
    out.close();
    const std::optional<SiageStc> stc = ReadSiageStcFile(dir.path());
    ASSERT_TRUE(stc.has_value());
    EXPECT_EQ(stc->rooms.size(), 50u);
    EXPECT_TRUE(stc->stock.has_value());
}

} // namespace

} // namespace finish_schedule_file_test
