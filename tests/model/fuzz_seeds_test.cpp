// The seeds of the figure record and clipboard stock fuzz targets
// (fuzz/seeds/rdata_image, fuzz/seeds/clipboard_stock), made here by the
// program's own record and stock writers: each seed in the folder must be the
// one made here and read back whole. With RYCAD_WRITE_FUZZ_SEEDS set the
// seeds are written into the folder first:
//   RYCAD_WRITE_FUZZ_SEEDS=1 build-test/tests/test_model --gtest_filter='ModelFuzzSeeds.*'

#include "model/clipboard_transfer.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"
#include "platform/byte_io.h"
#include "platform/clipboard.h"
#include "store_fixtures.h"
#include "support/test_data.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace fuzz_seeds_test {

namespace {

struct Seed {
    QString name;
    QByteArray bytes;
};

// A file that can't be opened gives an empty array, so in ExpectFolderHolds a missing seed fails
// the comparison like a changed one.
QByteArray ReadWhole(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Checks the folder in both directions: each seed must be there byte for byte, and the file count
// must match so that nothing else lies beside them. In writing mode the comparison still runs, on
// what was just written.
void ExpectFolderHolds(const QString& kind, const std::vector<Seed>& seeds)
{
    const QString folder =
        QDir::cleanPath(test_support::TestDataDir() + QStringLiteral("/../../fuzz/seeds/") + kind);
    if (qEnvironmentVariableIsSet("RYCAD_WRITE_FUZZ_SEEDS")) {
        ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
        for (const Seed& s : seeds) {
            // The file closes at the end of each turn, so its bytes are out before the loop below
            // reads them back.
            QFile f(folder + u'/' + s.name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        f.write(s.bytes) == s.bytes.size())
                << s.name.toStdString();
        }
    }
    for (const Seed& s : seeds) {
        SCOPED_TRACE(s.name.toStdString());
        EXPECT_TRUE(ReadWhole(folder + u'/' + s.name) == s.bytes)
            << "not the seed made here; run this test with RYCAD_WRITE_FUZZ_SEEDS set to write the seeds again";
    }
    // With each seed found above, an equal count leaves no room for a stale file, such as one left
    // after a seed was renamed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), qsizetype(seeds.size()))
        << "a file in " << folder.toStdString() << " that no seed here makes";
}

// One record of each kind the images hold: a line, a circle, an elliptic
// arc, a point, a text and a box.
std::vector<Rdata> EveryKind(Tdrawinp& store)
{
    // The order of the returned records matters: the callers pick the line, arc and text as 0, 2
    // and 4, and the stock takes the first five, so the box must stay last.
    Rdata arc = storetest::Circle(5, -5, 12.5, 2, 7);
    arc.kaisikaku = 30;
    arc.syurokaku = 300;
    arc.henpei = 0.5;
    arc.katamuki = 15;
    Rdata text = storetest::Text(store, QStringLiteral("通り芯 X1"), 1, 15);
    // The same number as the later of the two styles that ClipboardStockSeeds gives a font name.
    text.no = 60;
    Rdata box = storetest::Line(0, 0, 10, 5, 15, 3);
    box.ztyp = DrBox;
    box.col = 10;
    box.typ = 9;
    return {storetest::Line(-1000, 2.5, 3e5, -7.25),
            storetest::Circle(0, 0, 100),
            arc,
            storetest::Point(1e-3, -4),
            text,
            box};
}

// The images follow each other with no count or separator, so the number of records can be told
// only from the length.
QByteArray Images(const std::vector<Rdata>& records)
{
    platform::ByteWriter w;
    for (const Rdata& r : records)
        model::WriteRdataImage(w, r);
    return w.take();
}

std::vector<Seed> RdataImageSeeds()
{
    Tdrawinp store;
    const std::vector<Rdata> all = EveryKind(store);
    const QByteArray every = Images(all);
    return {{QStringLiteral("line.seed"), Images({all[0]})},
            {QStringLiteral("arc.seed"), Images({all[2]})},
            {QStringLiteral("text.seed"), Images({all[4]})},
            {QStringLiteral("every_kind.seed"), every},
            // The last image cut short: the reader stops before it.
            {QStringLiteral("cut.seed"), every.first(every.size() - 40)}};
}

// Goes through a clipboard held in memory, so making a seed leaves the desktop's clipboard alone.
// The result is empty if nothing was stored under the format name.
QByteArray Stock(const std::vector<Rdata>& records, const QStringList& strings,
                 const TRRmoziretu2& styles)
{
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip(backend);
    TRRG_Scale scales{};
    // The scales repeat as 1, 50, 99, so neighbouring entries always differ.
    for (size_t i = 0; i < scales.size(); ++i)
        scales[i] = 1.0 + 49.0 * static_cast<double>(i % 3);
    {
        TDDGObject o(clip);
        // Each call is given the full record count, not the number put in so far.
        for (const Rdata& r : records)
            o.DataInput(r, static_cast<int32_t>(records.size()), 10, -20, 30.0, 2.0, 0.5, scales,
                        styles);
        o.SList() = strings;
        o.CopyToClipBoad(0);
    }
    return clip.GetData(model::StockFormatName(0)).value_or(QByteArray());
}

std::vector<Seed> ClipboardStockSeeds()
{
    Tdrawinp store;
    const std::vector<Rdata> all = EveryKind(store);
    TRRmoziretu2 styles{};
    // Each entry gets its own width and height: entry 7 has 27, 32 and a pitch of 2. An entry
    // written in the wrong place would change the seed's bytes.
    for (size_t n = 0; n < styles.size(); ++n) {
        styles[n].Haba = static_cast<uint16_t>(20 + n);
        styles[n].takasa = static_cast<uint16_t>(25 + n);
        styles[n].Pitch = static_cast<int16_t>(n % 5);
    }
    styles[1].fontname = QStringLiteral("ＭＳ 明朝");
    styles[60].fontname = QStringLiteral("IPAGothic");
    // A stock holds lines, circles and arcs, points and texts: no box.
    const std::vector<Rdata> stocked(all.begin(), all.begin() + 5);
    return {{QStringLiteral("one_line.seed"), Stock({all[0]}, {}, TRRmoziretu2{})},
            {QStringLiteral("every_kind.seed"), Stock(stocked, store.FStrList, styles)},
            {QStringLiteral("texts.seed"),
             Stock({all[4], all[4]}, {QStringLiteral("通り芯 X1"), QString()}, styles)}};
}

} // namespace

TEST(ModelFuzzSeeds, RecordImagesReadBackWhole)
{
    const std::vector<Seed> seeds = RdataImageSeeds();
    for (const Seed& s : seeds) {
        SCOPED_TRACE(s.name.toStdString());
        platform::ByteReader rd(reinterpret_cast<const uint8_t*>(s.bytes.constData()),
                                size_t(s.bytes.size()));
        Rdata r;
        size_t read = 0;
        while (model::ReadRdataImage(rd, r))
            ++read;
        // The division rounds down: cut.seed is six images less 40 bytes, so five are expected.
        EXPECT_EQ(read, size_t(s.bytes.size()) / model::RdataImageSize);
    }
    // A failed expectation above doesn't stop the test, so in writing mode the seeds are written
    // even then.
    ExpectFolderHolds(QStringLiteral("rdata_image"), seeds);
}

TEST(ModelFuzzSeeds, StocksReadBackWithEveryRecord)
{
    const std::vector<Seed> seeds = ClipboardStockSeeds();
    // Matched to the seeds by position; a seed added to ClipboardStockSeeds needs its count here,
    // or the index below runs past the end.
    const std::vector<int32_t> counts{1, 5, 2};
    for (size_t i = 0; i < seeds.size(); ++i) {
        SCOPED_TRACE(seeds[i].name.toStdString());
        platform::MemoryClipboardBackend backend;
        platform::Clipboard clip(backend);
        clip.SetData(model::StockFormatName(0), seeds[i].bytes);
        TDDGObject o(clip);
        o.DataOutput(TRRmoziretu2{}, 0);
        EXPECT_EQ(o.Data_kazu(), counts[i]);
    }
    ExpectFolderHolds(QStringLiteral("clipboard_stock"), seeds);
}

} // namespace fuzz_seeds_test
