// The piece writer: records laid out in place, images handed to a device a
// piece at a time, and counts patched after the records they count, on both
// sides of a piece's end.

#include "platform/piece_io.h"

#include "platform/byte_io.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace piece_io_test {

namespace {

constexpr size_t Piece = size_t(1) << 20;

// A record of every field kind, through `w`'s own fields or a cursor.
template <class W>
void Fields(W& w)
{
    w.u8(0xAB);
    w.i16(-2);
    w.u32(0x01020304);
    w.f64(1.5);
    w.f32(0.25f);
    w.bytes(QByteArrayView("name"));
}

} // namespace

// Filler up to a few bytes short of the first piece's end, then records laid
// out through a cursor, a count patched into the first piece and one into the
// piece at hand: the device gets the bytes of the same image built field by
// field in memory.
TEST(PieceIo, RecordsInPlaceAndPatchesAcrossAPiecesEnd)
{
    for (size_t shortOfEnd : {size_t(0), size_t(3), size_t(23)}) {
        SCOPED_TRACE(shortOfEnd);
        const QByteArray filler(qsizetype(Piece - shortOfEnd), 'f');

        platform::PieceWriter plain(nullptr);
        plain.u32(0);
        plain.bytes(filler);
        for (int i = 0; i < 3; ++i)
            Fields(plain);
        const uint64_t late = plain.position();
        plain.u32(0);
        plain.patchI32(0, 3);
        plain.patchI32(late, -7);
        const QByteArray expected = plain.take();

        QBuffer device;
        ASSERT_TRUE(device.open(QIODevice::ReadWrite));
        platform::PieceWriter w(&device);
        w.u32(0);
        w.bytes(filler);
        for (int i = 0; i < 3; ++i) {
            platform::PieceCursor r(w, 1 + 2 + 4 + 8 + 4 + 4);
            Fields(r);
            r.done();
        }
        ASSERT_EQ(w.position(), late);
        w.u32(0);
        w.patchI32(0, 3);     // handed to the device already
        w.patchI32(late, -7); // still in the buffer
        ASSERT_TRUE(w.finish());
        EXPECT_TRUE(device.data() == expected) << device.data().size() << " against " << expected.size();
    }
}

// Many pieces: records of random lengths, counts patched into pieces long
// written and into the one at hand, a record larger than a piece. The device
// gets the image the memory form builds.
TEST(PieceIo, ManyPiecesWithPatchesGiveTheImageOfTheMemoryForm)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        auto build = [seed](platform::PieceWriter& w) {
            std::mt19937 gen(seed);
            std::vector<uint64_t> counts;
            for (int i = 0; i < 60000; ++i) {
                if (i % 997 == 0) {
                    counts.push_back(w.position());
                    w.u32(0);
                }
                const size_t n = gen() % 300;
                platform::PieceCursor r(w, n + 8);
                r.u32(static_cast<uint32_t>(i));
                r.bytes(QByteArray(qsizetype(n), char('a' + i % 26)));
                r.done();
                if (i == 30000)
                    w.bytes(QByteArray(qsizetype(3 * Piece + 17), 'L'));
                if (i % 4999 == 0 && !counts.empty())
                    w.patchI32(counts[gen() % counts.size()], i);
            }
            for (size_t k = 0; k < counts.size(); k += 3)
                w.patchI32(counts[k], -int32_t(k));
        };
        platform::PieceWriter plain(nullptr);
        build(plain);
        const QByteArray expected = plain.take();
        ASSERT_GT(expected.size(), qsizetype(10 * Piece));

        QBuffer device;
        ASSERT_TRUE(device.open(QIODevice::ReadWrite));
        {
            platform::PieceWriter w(&device);
            build(w);
            ASSERT_TRUE(w.finish());
        }
        EXPECT_TRUE(device.data() == expected);
    }
}

namespace {

// A device that takes the first `room` bytes and refuses every write after.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override
    {
        ++attempts;
        if (taken + n > room_)
            return -1;
        taken += n;
        return n;
    }

public:
    qint64 attempts = 0;

private:
    qint64 room_;
    qint64 taken = 0;
};

} // namespace

// A device that fills up in the middle of a save: the save says so at its
// end, whether the refused piece was the first, one in the middle or none.
TEST(PieceIo, AWriteTheDeviceRefusesFailsTheSave)
{
    for (qint64 room : {qint64(0), qint64(Piece), qint64(5 * Piece), qint64(40 * Piece)}) {
        SCOPED_TRACE(room);
        FullDevice device(room);
        platform::PieceWriter w(&device);
        const QByteArray record(1000, 'r');
        for (int i = 0; i < 20000; ++i)
            w.bytes(record);
        EXPECT_EQ(w.finish(), room >= qint64(20000 * 1000));
    }
}

} // namespace piece_io_test

namespace piece_io_test {

namespace {

// A device in memory that notes each write: its length and whether the
// thread that made the image wrote it.
class NotingDevice : public QBuffer {
public:
    struct Write {
        qint64 size;
        bool byCaller;
        bool operator==(const Write&) const = default;
    };
    NotingDevice() { open(QIODevice::ReadWrite); }
    std::vector<Write> writes;
    std::thread::id caller = std::this_thread::get_id();

protected:
    qint64 writeData(const char* p, qint64 n) override
    {
        writes.push_back({n, std::this_thread::get_id() == caller});
        return QBuffer::writeData(p, n);
    }
};

// Random records, counts patched into pieces long written and into the one
// at hand, and one field longer than three pieces.
void RandomImage(platform::PieceWriter& w, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<uint64_t> counts;
    for (int i = 0; i < 40000; ++i) {
        if (i % 997 == 0) {
            counts.push_back(w.position());
            w.u32(0);
        }
        const size_t n = gen() % 300;
        platform::PieceCursor r(w, n + 8);
        r.u32(static_cast<uint32_t>(gen()));
        r.bytes(QByteArray(qsizetype(n), char('a' + i % 26)));
        r.done();
        if (i == 20000)
            w.bytes(QByteArray(qsizetype(3 * Piece + 17), 'L'));
        if (i % 4999 == 0 && !counts.empty())
            w.patchI32(counts[gen() % counts.size()], i);
    }
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

} // namespace

// Pieces written beside the caller reach the device in the order and the
// lengths of the writes in turn, each on the writing thread (the patches of
// pieces written already on the caller's, once the pieces before are in),
// and the device holds the image of the memory form.
TEST(PieceIoBeside, PiecesReachTheDeviceInOrderOnTheirOwnThread)
{
    for (unsigned seed : {4u, 5u}) {
        SCOPED_TRACE(seed);
        platform::PieceWriter plain(nullptr);
        RandomImage(plain, seed);
        const QByteArray expected = plain.take();

        NotingDevice inTurn, beside;
        {
            platform::PieceWriter w(&inTurn);
            RandomImage(w, seed);
            ASSERT_TRUE(w.finish());
        }
        {
            platform::PieceWriter w(&beside);
            w.writeBeside();
            RandomImage(w, seed);
            ASSERT_TRUE(w.finish());
        }
        EXPECT_TRUE(beside.data() == expected);
        EXPECT_TRUE(inTurn.data() == expected);
        std::vector<qint64> sizes, sizesInTurn;
        for (const auto& x : beside.writes) {
            sizes.push_back(x.size);
            // Only a patch (a count of four bytes) is written by the caller.
            EXPECT_EQ(x.byCaller, x.size == 4) << x.size;
        }
        for (const auto& x : inTurn.writes)
            sizesInTurn.push_back(x.size);
        EXPECT_EQ(sizes, sizesInTurn);
        EXPECT_GT(sizes.size(), 10u);
    }
}

// A file of no bytes, of one byte, of a piece but one, exactly one piece,
// one piece and a byte, and a field longer than three pieces written in one
// call: the file written beside holds the image.
TEST(PieceIoBeside, FilesOfNoneOneAndManyPieces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bin"));
    for (size_t size : {size_t(0), size_t(1), Piece - 1, Piece, Piece + 1, 2 * Piece, 3 * Piece + 17}) {
        SCOPED_TRACE(size);
        QByteArray image(qsizetype(size), '\0');
        for (size_t i = 0; i < size; ++i)
            image[qsizetype(i)] = char(i * 131 + i / 4096);
        const bool whole = size > Piece;
        QString error;
        ASSERT_TRUE(platform::SaveInPieces(
            path,
            [&](platform::PieceWriter& w) {
                if (whole) {
                    w.bytes(image);
                } else {
                    for (char c : image)
                        w.u8(uint8_t(c));
                }
                return true;
            },
            &error, platform::PieceWrites::Beside))
            << error.toStdString();
        EXPECT_TRUE(FileBytes(path) == image);
    }
}

// A device that refuses a write on the writing thread: the save fails, and
// the device is asked for exactly the writes it was asked for in turn (no
// piece is handed on after the refusal is known).
TEST(PieceIoBeside, ARefusedWriteOnTheWritingThreadFailsTheSave)
{
    for (qint64 room : {qint64(0), qint64(Piece), qint64(5 * Piece), qint64(40 * Piece)}) {
        SCOPED_TRACE(room);
        const auto save = [room](bool beside, qint64& taken) {
            FullDevice device(room);
            bool ok = false;
            {
                platform::PieceWriter w(&device);
                if (beside)
                    w.writeBeside();
                const QByteArray record(1000, 'r');
                for (int i = 0; i < 20000; ++i)
                    w.bytes(record);
                ok = w.finish();
            }
            taken = device.attempts;
            return ok;
        };
        qint64 inTurn = 0, beside = 0;
        EXPECT_EQ(save(true, beside), room >= qint64(20000 * 1000));
        EXPECT_EQ(save(false, inTurn), room >= qint64(20000 * 1000));
        EXPECT_EQ(beside, inTurn);
    }
}

// A file system that refuses writes past a limit, and a save given up after
// five pieces: the previous file stays whole, no temporary file stays
// behind, and a refused write gives the words of the writes in turn. The
// limit falls between pieces, inside a piece, and inside the last piece of
// a small file (a write the system takes only in part, of bytes the file
// would otherwise have kept back until its commit).
TEST(PieceIoBeside, AFailedOrCancelledSaveLeavesThePreviousFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.bin"));
    const QByteArray previous("the previous file");
    const auto writePrevious = [&] {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(previous) == previous.size();
    };
    const auto only = QStringList{QStringLiteral("d.bin")};
    struct Case {
        rlim_t limit;
        size_t image;
    };
    const Case cases[] = {{rlim_t(Piece), 6 * Piece}, {rlim_t(Piece + 100), Piece + 5000}, {2048, 4769}};

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const Case& c : cases) {
        QStringList errors;
        for (auto writes : {platform::PieceWrites::InTurn, platform::PieceWrites::Beside}) {
            SCOPED_TRACE(testing::Message() << c.limit << " of " << c.image << ", beside "
                                            << (writes == platform::PieceWrites::Beside));
            ASSERT_TRUE(writePrevious());
            rlimit small = saved;
            small.rlim_cur = c.limit;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
            QString error;
            const bool written = platform::SaveInPieces(
                path,
                [&c](platform::PieceWriter& w) {
                    for (size_t i = 0; i < c.image; ++i)
                        w.u8(uint8_t(i));
                    return true;
                },
                &error, writes);
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
            EXPECT_FALSE(written);
            EXPECT_FALSE(error.isEmpty());
            errors << error;
            EXPECT_TRUE(FileBytes(path) == previous);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), only);

            const bool cancelled = platform::SaveInPieces(
                path,
                [](platform::PieceWriter& w) {
                    for (int i = 0; i < 5; ++i)
                        w.bytes(QByteArray(qsizetype(Piece), char('a' + i)));
                    w.u8(1);
                    return false;
                },
                nullptr, writes);
            EXPECT_FALSE(cancelled);
            EXPECT_TRUE(FileBytes(path) == previous);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), only);
        }
        EXPECT_EQ(errors.value(0), errors.value(1));
    }
    std::signal(SIGXFSZ, oldHandler);
}

} // namespace piece_io_test

namespace piece_io_test {

namespace {

// Reads through `r` as a parser would (values, short and long fields, runs
// of records taken where they lie, skips), step by step: the bytes each step
// got, the position after it and whether it worked.
struct Trace {
    std::vector<QByteArray> steps;
    bool readFailed = false;
    bool operator==(const Trace&) const = default;
};

Trace ReadTrace(platform::PieceReader& r, unsigned seed)
{
    std::mt19937 gen(seed);
    Trace trace;
    for (int step = 0; step < 200000 && r.ok() && !r.atEnd(); ++step) {
        QByteArray got;
        const auto note = [&got](const void* p, size_t n) {
            got.append(static_cast<const char*>(p), qsizetype(n));
        };
        switch (gen() % 7) {
        case 0: {
            const uint32_t v = r.u32();
            note(&v, 4);
            break;
        }
        case 1: {
            const double v = r.f64();
            note(&v, 8);
            break;
        }
        case 2:
            got += r.take(gen() % 3000);
            break;
        case 3:
            // Now and then a field longer than the piece at hand.
            got += r.take(gen() % 50 == 0 ? size_t(Piece + gen() % (2 * Piece)) : gen() % 9000);
            break;
        case 4:
            r.skip(gen() % 500);
            break;
        case 5: {
            // Records taken in runs where they lie, as the readers of lines
            // do (a run ends where the bytes at hand end).
            const size_t n = 22;
            for (size_t left = gen() % 5000; left > 0 && r.need(n);) {
                const size_t run = std::min<size_t>(r.available() / n, left);
                note(r.current(), run * n);
                r.advance(run * n);
                left -= run;
            }
            break;
        }
        default: {
            uint8_t v = 0;
            r.u8(v);
            note(&v, 1);
            break;
        }
        }
        const uint64_t at = r.position();
        note(&at, 8);
        got.append(r.ok() ? 'k' : 'x');
        trace.steps.push_back(got);
    }
    trace.readFailed = r.readFailed();
    return trace;
}

} // namespace

// The strings of a file, each a length and its bytes, read alike by the
// reader of bytes in memory and the reader of files in pieces, also where
// a string runs across a piece's end: UTF-16LE ends at its first zero unit
// and drops an odd last byte, code page 932 ends at its first zero byte, and
// a string longer than the bytes left fails the reader and leaves the text
// it was to fill as it was.
TEST(PieceIo, StringsReadAlikeInMemoryAndAcrossAPiecesEnd)
{
    const QByteArray strings("A\0B\0\0\0C\0" "D\0E" "\x82\xA0\0x" "Fin", 18);
    const auto expectStrings = [](auto& r) {
        QString t;
        EXPECT_TRUE(r.utf16Text(8, t));
        EXPECT_EQ(t, QStringLiteral("AB"));
        EXPECT_TRUE(r.utf16Text(3, t));
        EXPECT_EQ(t, QStringLiteral("D"));
        EXPECT_TRUE(r.cp932Text(4, t));
        EXPECT_EQ(t, QStringLiteral("あ"));
        EXPECT_TRUE(r.cp932Text(0, t));
        EXPECT_EQ(t, QString());
        t = QStringLiteral("kept");
        EXPECT_FALSE(r.cp932Text(4, t));
        EXPECT_EQ(t, QStringLiteral("kept"));
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.utf16Text(0, t)) << "a failed reader reads nothing more";
    };
    {
        SCOPED_TRACE("bytes in memory");
        platform::ByteReader r(strings);
        expectStrings(r);
    }
    {
        SCOPED_TRACE("a file in memory");
        platform::PieceReader r(strings);
        expectStrings(r);
    }
    for (size_t before : {Piece - 1, Piece - 5, Piece - 11}) {
        SCOPED_TRACE(testing::Message() << "a file read in pieces, " << Piece - before
                                        << " bytes left of the first");
        QByteArray file(qsizetype(before), 'p');
        file += strings;
        QBuffer device(&file);
        device.open(QIODevice::ReadOnly);
        platform::PieceReader r(device, uint64_t(file.size()));
        ASSERT_TRUE(r.skip(before));
        expectStrings(r);
    }
}

// The piece read ahead on a thread of its own: the parser gets the values,
// positions and failures of the reads in turn, for files of no byte, of a
// piece exactly, of many pieces, with fields longer than a piece and records
// across the pieces' ends. A file cut short of the size it claims (another
// program cutting it while it is read) fails as a device that ran dry both
// ways, after the same values; read ahead, it may hand out the bytes that
// did arrive of its last piece before it fails.
TEST(PieceIoAhead, ReadsAheadGiveTheBytesAndFailuresOfTheReadsInTurn)
{
    struct Case {
        size_t size;
        size_t cutTo; // bytes the device really has
    };
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {Piece, Piece},
        {Piece + 1, Piece + 1},
        {7 * Piece + 12345, 7 * Piece + 12345},
        {7 * Piece + 12345, 3 * Piece + 10},
        {2 * Piece, Piece},
    };
    for (const Case& c : cases) {
        const bool cut = c.cutTo < c.size;
        for (unsigned seed : {11u, 12u, 13u}) {
            SCOPED_TRACE(testing::Message() << c.size << " cut to " << c.cutTo << ", seed " << seed);
            QByteArray bytes(qsizetype(c.cutTo), '\0');
            std::mt19937 gen(seed);
            for (char& b : bytes)
                b = char(gen());
            const auto read = [&](bool ahead) {
                QBuffer device(&bytes);
                device.open(QIODevice::ReadOnly);
                platform::PieceReader r(device, c.size);
                if (ahead)
                    r.readAhead();
                return ReadTrace(r, seed);
            };
            const Trace inTurn = read(false), ahead = read(true);
            if (!cut) {
                EXPECT_TRUE(ahead == inTurn);
                continue;
            }
            // The steps before the one that failed in turn are the same.
            size_t failed = 0;
            while (failed < inTurn.steps.size() && inTurn.steps[failed].endsWith('k'))
                ++failed;
            ASSERT_LE(failed, ahead.steps.size());
            for (size_t i = 0; i < failed; ++i)
                ASSERT_TRUE(ahead.steps[i] == inTurn.steps[i]) << "step " << i;
            EXPECT_EQ(ahead.readFailed, inTurn.readFailed);
        }
        // Read a byte at a time: both fail as a device that ran dry, read
        // ahead no sooner than in turn.
        const auto byteByByte = [&c](bool ahead) {
            QByteArray bytes(qsizetype(c.cutTo), 'b');
            QBuffer device(&bytes);
            device.open(QIODevice::ReadOnly);
            platform::PieceReader r(device, c.size);
            if (ahead)
                r.readAhead();
            uint64_t read = 0;
            uint8_t v = 0;
            while (r.u8(v))
                ++read;
            return std::pair(r.readFailed(), read);
        };
        const auto inTurn = byteByByte(false), ahead = byteByByte(true);
        EXPECT_EQ(inTurn.first, cut) << c.size << " cut to " << c.cutTo;
        EXPECT_EQ(ahead.first, cut) << c.size << " cut to " << c.cutTo;
        EXPECT_GE(ahead.second, inTurn.second);
        if (!cut) {
            EXPECT_EQ(ahead.second, c.size);
        }
        EXPECT_LE(ahead.second, c.cutTo);
    }
}

} // namespace piece_io_test
