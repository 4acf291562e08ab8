// Native drawing files larger than the pieces they are read and written in:
// a drawing comes back record for record whatever piece a record or a text
// straddles, a save streamed to disk writes the very bytes of the image built
// in memory, a damaged large file changes nothing, and a save that fails
// halfway leaves the previous file whole.

#include "model/native_file_fixtures.h"

#include "model/native_file/native_file_parse.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>
#include <vector>

namespace native_file_large_drawing_test {

using namespace ryjtest;

namespace {

const QString kDamagedLarge = QStringLiteral("このﾌｧｲﾙは壊れているため、開く事ができません！");

// About 2.4 MB: several pieces of a megabyte, with one text of 1.4 MB in the
// middle of the text section, longer than a piece by itself.
constexpr int kLargeFigures = 30000;
constexpr qsizetype kLongTextUnits = 700000;

bool StoredKindInFile(const Rdata& d)
{
    return d.ztyp == DrSen || d.ztyp == Dren || d.ztyp == DrMozi || d.ztyp == DrTen;
}

class NativeLargeDrawingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    model::ProgramRecords records;
    platform::MessageBoxRecorder boxes;

    NativeLargeDrawingTest() { FillRecords(records); }

    QString path(const QString& name) const { return dir.filePath(name); }

    QByteArray image(Canvas& c)
    {
        TRyOpenSaveobj obj(QString(), records);
        QByteArray b;
        EXPECT_TRUE(obj.BuildFile(c.rc(), c.bar, b));
        return b;
    }

    // Every stored kind over every group and layer with coordinates that use
    // all the bits of a double, and, spread among them, records the reader
    // must pass over: a line of pen 0, one of line type 0, a circle without
    // a radius, a figure of a kind the file does not hold, and texts naming
    // no string (index -1, and one past the last).
    // Returns the index of the long string.
    static qsizetype FillLarge(Canvas& c)
    {
        qsizetype longText = -1;
        FillSettings(c);
        Tdrawinp& st = c.store;
        uint32_t seed = 20261217;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed;
        };
        const auto coord = [&] { return static_cast<double>(next()) / 3.0 - 7.0e8; };
        for (int i = 0; i < kLargeFigures; ++i) {
            const auto g = static_cast<uint8_t>(next() % 16);
            const auto l = static_cast<uint8_t>(next() % 16);
            Rdata r;
            switch (i % 7) {
            case 0:
            case 1:
                r = Line(coord(), coord(), coord(), coord(), g, l);
                r.typ = static_cast<uint8_t>(1 + i % 9);
                r.col = static_cast<uint8_t>(1 + i % 10);
                break;
            case 2:
                r = Circle(coord(), coord(), 1 + next() % 1000, g, l);
                break;
            case 3:
                r = Point(coord(), coord(), g, l);
                break;
            case 4:
            case 5:
                if (longText < 0 && i >= kLargeFigures / 2)
                    longText = st.FStrList.size();
                r = Text(st,
                         st.FStrList.size() == longText ? QString(kLongTextUnits, u'長')
                                                        : QStringLiteral("文字 %1").arg(i),
                         static_cast<uint8_t>(1 + i % 60), g, l);
                r.mx1 = coord();
                break;
            default:
                r = Line(coord(), coord(), coord(), coord(), g, l);
                switch (i % 98) {
                case 6: r.col = 0; break;
                case 13: r.typ = 0; break;
                case 20: r = Circle(1, 2, 0, g, l); break;
                case 27: r.ztyp = DrBox; break;
                case 34: r = Text(st, QStringLiteral("x"), 1, g, l); r.s = -1; break;
                case 41: r = Text(st, QStringLiteral("y"), 1, g, l); r.s = 1 << 30; break;
                default: break;
                }
                break;
            }
            st.Fdata.push_back(r);
        }
        return longText;
    }

    struct Kept {
        Rdata record;
        FigureSerial serial;
    };
    // What a read of c's file must leave in an emptied store, by the rules
    // of the store and of the layer filter, with the serials of an empty
    // store: every record the store takes is numbered, and the texts naming
    // no string leave afterwards (`dropped` counts them).
    static std::vector<Kept> Expected(const Canvas& c, bool layerFilter, int& dropped)
    {
        std::vector<Kept> out;
        dropped = 0;
        FigureSerial serial = 0;
        for (const Rdata& d : c.store.Fdata) {
            if (!StoredKindInFile(d) || !Tdrawinp::FileRecordAcceptable(d))
                continue;
            if (layerFilter && c.bar.Read_Check[d.glp][d.lay] == LayerHidden)
                continue;
            ++serial;
            if (d.isText() && (d.s < 0 || d.s >= c.store.FStrList.size())) {
                ++dropped;
                continue;
            }
            out.push_back({d, serial});
        }
        return out;
    }
};

} // namespace

TEST_F(NativeLargeDrawingTest, LargeDrawingComesBackRecordForRecord)
{
    Canvas a;
    const qsizetype longText = FillLarge(a);
    const QByteArray built = image(a);
    ASSERT_GT(built.size(), 2 << 20);
    {
        TRyOpenSaveobj obj(path("a.ryj"), records);
        ASSERT_TRUE(obj.Ry_save_bk(a.rc(), a.bar));
    }
    EXPECT_TRUE(ReadAll(path("a.ryj")) == built) << "the streamed save writes the image";
    ASSERT_TRUE(model::KeepPreviousCopy(path("a.ryj")));
    EXPECT_TRUE(ReadAll(path("a.r$$")) == built) << "the previous copy, made in pieces";

    for (uint8_t readtyp : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(static_cast<int>(readtyp));
        int dropped = 0;
        const std::vector<Kept> want = Expected(a, readtyp == 1, dropped);
        ASSERT_GT(dropped, 0);
        boxes.clear();
        Canvas b;
        TRyOpenSaveobj obj(path("a.ryj"), records);
        ASSERT_TRUE(obj.Ry_Open(b.rc(), b.bar, readtyp, false, 0));

        ASSERT_EQ(b.store.Fdata.size(), want.size());
        RKazu_Data counts{};
        for (size_t i = 0; i < want.size(); ++i) {
            const Rdata& w = want[i].record;
            ASSERT_TRUE(SameRecordBytes(b.store.Fdata[i], w)) << i;
            ASSERT_EQ(b.store.Fdata.serial(i), want[i].serial) << i;
            ++counts[w.glp][w.lay][w.isText() ? 1 : 0];
        }
        EXPECT_TRUE(b.store.Kazu_Data == counts);
        EXPECT_EQ(b.store.FStrList, a.store.FStrList);
        EXPECT_EQ(b.store.FStrList.at(longText).size(), kLongTextUnits);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  QStringLiteral("不正な文字要素(%1)個を削除しました").arg(dropped));

        // What was read saves, through either form of the save, as the
        // image built in memory.
        const QByteArray again = image(b);
        TRyOpenSaveobj bk(path("b.ryj"), records);
        ASSERT_TRUE(bk.Ry_save_bk(b.rc(), b.bar));
        EXPECT_TRUE(ReadAll(path("b.ryj")) == again);
        std::vector<const Rdata*> all;
        for (const Rdata& d : b.store.Fdata)
            all.push_back(&d);
        TRyOpenSaveobj bun(path("c.ryj"), records);
        ASSERT_TRUE(bun.Ry_save_bun(b.rc(), b.bar, b.store.FStrList, all));
        EXPECT_TRUE(ReadAll(path("c.ryj")) == again);
    }
}

TEST_F(NativeLargeDrawingTest, DamagedLargeFileChangesNothing)
{
    Canvas a;
    const qsizetype longText = FillLarge(a);
    const QByteArray file = image(a);

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    std::vector<Case> cases;
    for (qsizetype n : {qsizetype(1) << 20, (qsizetype(1) << 20) + 1, (qsizetype(2) << 20) - 37,
                        file.size() - (qsizetype(1) << 20), file.size() - 2045 - 4,
                        file.size() - 1})
        cases.push_back({"cut short", file.left(n)});
    // A kind byte no record has, deep in the figure section: the first
    // record that starts after 1.5 MB is found by reading the records.
    {
        TRyOpenSaveobj obj(QString(), records);
        Canvas one;
        FillSettings(one);
        QByteArray empty;
        ASSERT_TRUE(obj.BuildFile(one.rc(), one.bar, empty));
        const qsizetype tail = model::ryj::GridRecordSize + 2 * model::ryj::GridFillerWords;
        qsizetype at = empty.size() - tail - 12 + 4; // the first record
        int k = 0;
        while (at < (qsizetype(3) << 19)) {
            const uint8_t kind = static_cast<uint8_t>(file[at]);
            at += 1 + (kind == DrSen     ? model::ryj::LineBodySize
                       : kind == Dren   ? model::ryj::CircleBodySize
                       : kind == DrMozi ? model::ryj::TextBodySize
                                        : model::ryj::PointBodySize);
            ++k;
        }
        ASSERT_LT(k, kLargeFigures);
        QByteArray bad = file;
        bad[at] = 7;
        cases.push_back({"unknown kind after 1.5 MB", bad});
        // The long text announcing more than the file holds.
        QByteArray longer = file;
        const QByteArray longTextStart = QByteArray::fromRawData(
            reinterpret_cast<const char*>(a.store.FStrList.at(longText).utf16()), 64);
        const qsizetype textAt = longer.indexOf(longTextStart);
        ASSERT_GT(textAt, 4);
        longer[textAt - 1] = 0x7F; // the top byte of its length
        cases.push_back({"text longer than the file", longer});
    }

    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SCOPED_TRACE(k.bytes.size());
        ASSERT_TRUE(WriteAll(path("bad.ryj"), k.bytes));
        Canvas c;
        FillSettings(c);
        c.store.FStrList.append(QStringLiteral("kept"));
        c.store.Fdata.push_back(Text(c.store, QStringLiteral("kept too")));
        c.store.Fdata.push_back(Line(1, 1, 2, 2));
        const QByteArray before = image(c);
        const RKazu_Data countsBefore = c.store.Kazu_Data;
        boxes.clear();
        TRyOpenSaveobj obj(path("bad.ryj"), records);
        EXPECT_FALSE(obj.Ry_Open(c.rc(), c.bar, 0, false, 0));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, kDamagedLarge);
        EXPECT_TRUE(image(c) == before);
        EXPECT_TRUE(c.store.Kazu_Data == countsBefore);
    }
}

TEST_F(NativeLargeDrawingTest, SaveFailingHalfwayLeavesThePreviousFileWhole)
{
    Canvas a;
    FillLarge(a);
    const QByteArray previous("the previous drawing");
    std::vector<const Rdata*> all;
    for (const Rdata& d : a.store.Fdata)
        all.push_back(&d);

    // The file system takes the first megabyte and refuses the rest.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (bool bun : {false, true}) {
        SCOPED_TRACE(bun ? "Ry_save_bun" : "Ry_save_bk");
        ASSERT_TRUE(WriteAll(path("d.ryj"), previous));
        rlimit small = saved;
        small.rlim_cur = rlim_t(1) << 20;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        TRyOpenSaveobj obj(path("d.ryj"), records);
        const bool written = bun ? obj.Ry_save_bun(a.rc(), a.bar, a.store.FStrList, all)
                                 : obj.Ry_save_bk(a.rc(), a.bar);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
        EXPECT_FALSE(written);
        EXPECT_FALSE(obj.errorString().isEmpty());
        EXPECT_EQ(ReadAll(path("d.ryj")), previous);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("d.ryj")})
            << "no temporary file stays behind";
    }
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(boxes.boxes().empty()) << "the caller tells the user";
}

TEST_F(NativeLargeDrawingTest, PreviousCopyRefusedHalfwayKeepsTheOlderCopy)
{
    // Sizes about the copy's megabyte pieces and the file's own buffer.
    const QByteArray older("the older copy");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const qsizetype size : {qsizetype(40000), qsizetype(3 << 20) + 17}) {
        SCOPED_TRACE(size);
        QByteArray drawing(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            drawing[i] = char(i * 7 + i / 251);
        ASSERT_TRUE(WriteAll(path("p.ryj"), drawing));
        ASSERT_TRUE(WriteAll(path("p.r$$"), older));
        rlimit small = saved;
        small.rlim_cur = rlim_t(size - 100);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool kept = model::KeepPreviousCopy(path("p.ryj"));
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
        EXPECT_FALSE(kept);
        EXPECT_EQ(ReadAll(path("p.r$$")), older);
        EXPECT_EQ(ReadAll(path("p.ryj")), drawing);
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        files.sort();
        EXPECT_EQ(files, (QStringList{QStringLiteral("p.r$$"), QStringLiteral("p.ryj")}))
            << "no temporary file stays behind";
    }
    std::signal(SIGXFSZ, oldHandler);
}

} // namespace native_file_large_drawing_test
