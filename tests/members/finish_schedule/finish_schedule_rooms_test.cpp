// The finish schedule's rooms as the dialog edits them: storing the boxes
// (byte limits that keep whole characters, the three-line flag), moving,
// inserting (refused while the last room holds text), deleting, holding,
// clearing; the finish data files written and read again, refused when
// damaged or cut short; "siage.stc" written and read back.

#include "members/finish_schedule/finish_schedule_file.h"
#include "members/finish_schedule/finish_schedule_rooms.h"

#include "platform/cp932.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace finish_schedule_rooms_test {

namespace {

using namespace members;

// Fills only the first name line and the first floor line, so "室3" also carries "室3床"; the other
// fields keep the record's defaults. Filling two fields makes it a room with text for Insert and
// RoomHasText.
Rsiage Named(const QString& name)
{
    Rsiage r;
    r.Situmei[0] = name;
    r.Yuka[0] = name + QStringLiteral("床");
    return r;
}

// Records 0 to count - 1 go through StoredRoom, as boxes do when the dialog stores them, and the
// rest stay blank. There is no range check, so count may be at most SiageRooms; Filled(SiageRooms)
// leaves no blank record at the end.
SiageRoomTable Filled(int count)
{
    SiageRoomTable t;
    for (int k = 0; k < count; ++k)
        t.Siagedata[static_cast<size_t>(k)] = StoredRoom(Named(QStringLiteral("室%1").arg(k)));
    return t;
}

// The tests tell rooms apart by their first name line, so this is how they see where a room ended
// up after a shift. k must be a valid index.
QString NameOf(const SiageRoomTable& t, int k) { return t.Siagedata[static_cast<size_t>(k)].Situmei[0]; }

} // namespace

TEST(FinishScheduleRooms, StoringKeepsWholeCharactersWithinEachFieldAndSetsTheFlag)
{
    struct Case {
        const char* what;
        QString Rsiage::*single;
        std::array<QString, 3> Rsiage::*lines;
        QString typed, kept;
    };
    // Each of these characters takes two bytes in code page 932, so 31 of them need 62 bytes and
    // only 30 fit into 60.
    const QString wide31 = QString(31, QChar(0x5BA4)); // 室
    const QString half61 = QString(61, u'a');
    // The limits count bytes, not characters. In the mixed case 59 half-width letters leave one
    // byte, too little for "壁", so the whole character is dropped and 59 bytes remain. The emoji
    // is two UTF-16 units but must become a single "?".
    const Case cases[] = {
        {"31 full-width in 60 bytes", nullptr, &Rsiage::Situmei, wide31, QString(30, QChar(0x5BA4))},
        {"60 half-width stay whole", nullptr, &Rsiage::Situmei, half61.left(60), half61.left(60)},
        {"61 half-width cut to 60", nullptr, &Rsiage::Habagi, half61, half61.left(60)},
        {"half then wide at the limit", nullptr, &Rsiage::Mawarib,
         QString(59, u'a') + QStringLiteral("壁"), QString(59, u'a')},
        {"storey: 5 full-width", &Rsiage::Kai, nullptr, QStringLiteral("一二三四五六"),
         QStringLiteral("一二三四五")},
        {"126 bytes: 63 full-width", nullptr, &Rsiage::Bikou, QString(64, QChar(0x58C1)),
         QString(63, QChar(0x58C1))},
        {"not in code page 932", &Rsiage::TenzyouH, nullptr, QStringLiteral("2\U0001F600"),
         QStringLiteral("2?")},
    };
    for (const Case& c : cases) {
        Rsiage boxes;
        if (c.single)
            boxes.*c.single = c.typed;
        else
            (boxes.*c.lines)[0] = c.typed;
        const Rsiage kept = StoredRoom(boxes);
        EXPECT_EQ(c.single ? kept.*c.single : (kept.*c.lines)[0], c.kept) << c.what;
        // What is kept is what the file holds.
        QByteArray image(RsiageBytes, '\0');
        // The buffer has to be RsiageBytes long, since the write and the read get a bare pointer
        // and no size. Passing the record through it shows that the cut made on storing agrees
        // with the field sizes in the file.
        WriteRsiage(kept, reinterpret_cast<uint8_t*>(image.data()));
        const Rsiage back = ReadRsiage(reinterpret_cast<const uint8_t*>(image.constData()));
        EXPECT_EQ(c.single ? back.*c.single : (back.*c.lines)[0], c.kept) << c.what;
    }

    // The flag retukazu is worked out from the texts on storing, not taken from the boxes: a third
    // line sets it to 1, while a second line alone leaves it 0.
    Rsiage boxes;
    boxes.Bikou[2] = QStringLiteral("備考3");
    EXPECT_EQ(StoredRoom(boxes).retukazu, 1) << "a third remark alone";
    boxes.Bikou[2].clear();
    boxes.Bikou[1] = QStringLiteral("備考2");
    EXPECT_EQ(StoredRoom(boxes).retukazu, 0);
    SiageRoomTable t;
    // The boxes carry Outsuru at its default, so storing must leave the record's own value alone;
    // copying the whole record over would lose the 7.
    t.Siagedata[4].Outsuru = 7;
    t.Siage_Hozon(4, boxes);
    EXPECT_EQ(t.Siagedata[4].Outsuru, 7) << "left as read";
}

// MoveTo first stores the boxes into the record at shown, then makes the new index the shown one
// and returns that record for the boxes. The order matters: with the index changed first, the edit
// "玄関" would land in room 1.
TEST(FinishScheduleRooms, MovingStoresTheBoxesIntoTheRoomTheyStoodFor)
{
    SiageRoomTable t = Filled(3);
    Rsiage shown = t.MoveTo(0, t.Shown());
    shown.Situmei[0] = QStringLiteral("玄関");
    shown = t.MoveTo(1, shown);
    EXPECT_EQ(NameOf(t, 0), QStringLiteral("玄関"));
    EXPECT_EQ(shown.Situmei[0], QStringLiteral("室1"));
    EXPECT_EQ(t.shown, 1);
    EXPECT_EQ(t.Maeposition, 1);
    // Moving to where the boxes already stand stores nothing.
    shown.Situmei[0] = QStringLiteral("変更");
    // The returned room comes from the table, so the unsaved "変更" is dropped from the boxes as
    // well.
    EXPECT_EQ(t.MoveTo(1, shown).Situmei[0], QStringLiteral("室1"));
    EXPECT_EQ(NameOf(t, 1), QStringLiteral("室1"));
}

TEST(FinishScheduleRooms, InsertShiftsTheRoomsAfterTheShownOneAndIsRefusedWhenTheLastHoldsText)
{
    SiageRoomTable t = Filled(10);
    // Written straight into the table, past StoredRoom, so the flag has to be set by hand to match
    // the third line.
    t.Siagedata[8].Bikou[2] = QStringLiteral("三行");
    t.Siagedata[8].retukazu = 1;
    Rsiage boxes = t.MoveTo(5, t.Shown());
    boxes.Kai = QStringLiteral("2F");
    // With room 5 shown, Insert stores the boxes into 5, moves rooms 6 to 9 on to 7 to 10, and
    // leaves a blank record at 6, which becomes the shown one.
    ASSERT_TRUE(t.Insert(boxes));
    EXPECT_EQ(t.shown, 6);
    EXPECT_EQ(t.Siagedata[5].Kai, QStringLiteral("2F")) << "the boxes' edits stored";
    // The user types into the emptied boxes and moves on.
    Rsiage typed = Named(QStringLiteral("新室"));
    // Moving on is what stores the typed text: it goes into record 6, the shown one, and not into
    // 7, the target.
    t.MoveTo(7, typed);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(NameOf(t, k), QStringLiteral("室%1").arg(k));
    EXPECT_EQ(NameOf(t, 6), QStringLiteral("新室"));
    for (int k = 7; k <= 10; ++k)
        EXPECT_EQ(NameOf(t, k), QStringLiteral("室%1").arg(k - 1));
    EXPECT_EQ(t.Siagedata[9].retukazu, 1) << "the former 8 keeps its flag";
    EXPECT_EQ(t.Siagedata[10].retukazu, 0);

    // Record 49 filled: nothing moves, nothing is stored.
    SiageRoomTable full = Filled(SiageRooms);
    Rsiage edited = full.MoveTo(3, full.Shown());
    edited.Kai = QStringLiteral("B1");
    const SiageTable before = full.Siagedata;
    EXPECT_FALSE(full.Insert(edited));
    EXPECT_EQ(full.shown, 3);
    // A second table wraps the saved records so that NameOf can read them too.
    SiageRoomTable was{};
    was.Siagedata = before;
    for (int k = 0; k < SiageRooms; ++k)
        EXPECT_EQ(NameOf(full, k), NameOf(was, k));
    EXPECT_TRUE(full.Siagedata[3].Kai.isEmpty());

    // At index 49 the boxes stand for record 49.
    SiageRoomTable last;
    Rsiage at49 = last.MoveTo(49, last.Shown());
    EXPECT_TRUE(last.Insert(at49)) << "empty boxes: the blank entry stays at 49";
    EXPECT_EQ(last.shown, 49);
    at49.Situmei[0] = QStringLiteral("倉庫");
    // The table's own record 49 is still blank here; the refusal comes from the text in the boxes,
    // which have not been stored yet.
    EXPECT_FALSE(last.Insert(at49));
}

TEST(FinishScheduleRooms, DeleteHoldPasteAndNew)
{
    SiageRoomTable t = Filled(3);
    t.Siagedata[0].Outsuru = 3;
    // Room 0 is the shown one, so the later rooms move down by one and the boxes get the room that
    // took its place. The index stays and the freed records at the end are blank.
    const Rsiage shown = t.Delete();
    EXPECT_EQ(shown.Situmei[0], QStringLiteral("室1"));
    EXPECT_EQ(NameOf(t, 1), QStringLiteral("室2"));
    EXPECT_TRUE(NameOf(t, 2).isEmpty());
    EXPECT_EQ(t.Siagedata[2].retukazu, 0);
    EXPECT_EQ(t.Siagedata[49].Situmei[0], QString());

    Rsiage held = Named(QStringLiteral("保持室"));
    held.Bikou[2] = QStringLiteral("x");
    // Hold works out the flag as storing does: held never had retukazu set, yet the held copy has
    // 1 from its third remark.
    t.Hold(held);
    EXPECT_EQ(t.Stockdata.retukazu, 1);
    EXPECT_EQ(t.Paste().Situmei[0], QStringLiteral("保持室"));
    EXPECT_EQ(NameOf(t, 0), QStringLiteral("室1")) << "pasting alone stores nothing";

    // New empties the texts of the rooms but leaves Outsuru, the shown index and the held room as
    // they were; index 1 is used so that a reset to 0 would show.
    t.Siagedata[1].Outsuru = 9;
    t.shown = 1;
    t.New();
    EXPECT_FALSE(RoomHasText(t.Siagedata[0]));
    EXPECT_EQ(t.Siagedata[1].Outsuru, 9);
    EXPECT_EQ(t.shown, 1);
    EXPECT_EQ(t.Stockdata.Situmei[0], QStringLiteral("保持室"));
}

TEST(FinishScheduleRooms, AFinishDataFileGivesBackItsRoomsAndADamagedOneIsRefused)
{
    SiageRoomTable t = Filled(SiageRooms);
    t.Siagedata[7].Bikou[2] = QStringLiteral("三行目");
    t.Siagedata[7].retukazu = 1;
    const QByteArray image = SiageDataImage(t.Siagedata);
    ASSERT_EQ(image.size(), SiageDataBytes);
    // The mark is a length byte, 12, followed by its 12 characters, 13 bytes in all. Four bytes of
    // Int32 follow, so the rooms begin at byte 17.
    EXPECT_EQ(image.left(13), QByteArray("\x0cRy_siagedata"));
    // The size is given because the zero bytes would otherwise end the literal after its first
    // byte.
    EXPECT_EQ(image.mid(13, 4), QByteArray("\x01\0\0\0", 4));
    const std::optional<SiageTable> back = ReadSiageData(image);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)[7].Bikou[2], QStringLiteral("三行目"));
    EXPECT_EQ((*back)[7].retukazu, 1);
    EXPECT_EQ((*back)[49].Situmei[0], QStringLiteral("室49"));
    EXPECT_EQ(SiageDataImage(*back), image) << "written again byte for byte";

    // The Int32 is not looked at.
    QByteArray other = image;
    other[13] = 7;
    EXPECT_TRUE(ReadSiageData(other).has_value());

    struct Bad {
        const char* what;
        QByteArray bytes;
    };
    QByteArray wrongMark = image;
    wrongMark[5] = 'X';
    QByteArray wrongLength = image;
    wrongLength[0] = 11;
    // The size and the mark, length byte included, must both be right: a file that stops at a room
    // boundary, here after 25 rooms, is refused just like one lacking its last byte.
    const Bad bad[] = {
        {"empty", QByteArray()},
        {"the mark alone", image.left(13)},
        {"one byte short", image.left(SiageDataBytes - 1)},
        {"half the rooms", image.left(17 + 25 * RsiageBytes)},
        {"another mark", wrongMark},
        {"another length byte", wrongLength},
    };
    for (const Bad& b : bad)
        EXPECT_FALSE(ReadSiageData(b.bytes).has_value()) << b.what;

    // A length byte beyond its field reads as the field's maximum.
    QByteArray damaged = image;
    // This is the length byte of room 2's first name line: the 17 bytes of header, two whole
    // rooms, then the field's offset within the room.
    const int nameAt = 17 + 2 * RsiageBytes + rsiage_offset::Situmei;
    damaged[nameAt] = static_cast<char>(200);
    const std::optional<SiageTable> clamped = ReadSiageData(damaged);
    ASSERT_TRUE(clamped.has_value());
    EXPECT_EQ(platform::ToCp932((*clamped)[2].Situmei[0]).size(), SiageNameText);
    EXPECT_TRUE((*clamped)[2].Situmei[0].startsWith(QStringLiteral("室2")));
}

TEST(FinishScheduleRooms, OpeningShowsRoomZeroAndKeepsTheHeldRoom)
{
    SiageRoomTable t = Filled(10);
    t.Hold(Named(QStringLiteral("保持")));
    // Room 7 is shown before the file is opened. If Opened kept that index, the next move would
    // write room 0's boxes over the file's room 7, which the check on "読込7" would catch.
    t.MoveTo(7, t.Shown());
    SiageTable file{};
    file[0] = Named(QStringLiteral("読込0"));
    file[1] = Named(QStringLiteral("読込1"));
    file[7] = Named(QStringLiteral("読込7"));
    Rsiage boxes = t.Opened(file, QStringLiteral("/tmp/a.sdt"));
    EXPECT_EQ(t.shown, 0);
    EXPECT_EQ(t.Save_openName, QStringLiteral("/tmp/a.sdt"));
    EXPECT_EQ(boxes.Situmei[0], QStringLiteral("読込0"));
    boxes.Kai = QStringLiteral("1F");
    EXPECT_EQ(t.MoveTo(1, boxes).Situmei[0], QStringLiteral("読込1"));
    EXPECT_EQ(t.Siagedata[0].Kai, QStringLiteral("1F"));
    EXPECT_EQ(NameOf(t, 7), QStringLiteral("読込7"));
    EXPECT_EQ(t.Stockdata.Situmei[0], QStringLiteral("保持"));
}

TEST(FinishScheduleRooms, TheWorkingFileIsWrittenWholeAndReadBack)
{
    QTemporaryDir dir;
    SiageRoomTable t = Filled(4);
    t.Hold(Named(QStringLiteral("保持")));
    ASSERT_TRUE(WriteSiageStcFile(dir.path(), 3, t.Siagedata, t.Stockdata));
    QFile f(QDir(dir.path()).filePath(QStringLiteral("siage.stc")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.size(), SiageStcBytes);
    // The file starts with the shown index as a four-byte integer, low byte first.
    EXPECT_EQ(bytes.left(4), QByteArray("\x03\0\0\0", 4));

    SiageRoomTable again;
    const Rsiage shown = again.StcRead(ReadSiageStc(bytes));
    EXPECT_EQ(again.shown, 3);
    EXPECT_EQ(again.Maeposition, 3);
    EXPECT_EQ(shown.Situmei[0], QStringLiteral("室3"));
    EXPECT_EQ(again.Stockdata.Situmei[0], QStringLiteral("保持"));

    // A shown index beyond the table is brought into it.
    for (const auto& [stored, want] : {std::pair{77, 49}, std::pair{-3, 0}}) {
        QByteArray b = bytes;
        // Only the first four bytes are taken from the new image and put over those of the real
        // file, so the index is the one thing that changes.
        const QByteArray v = SiageStcImage(stored, t.Siagedata, t.Stockdata).left(4);
        b.replace(0, 4, v);
        SiageRoomTable r;
        r.StcRead(ReadSiageStc(b));
        EXPECT_EQ(r.shown, want) << stored;
    }

    // A folder that cannot hold the file: told, not passed over.
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(WriteSiageStcFile(blocker.fileName(), 0, SiageTable{}, Rsiage{}, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace finish_schedule_rooms_test
