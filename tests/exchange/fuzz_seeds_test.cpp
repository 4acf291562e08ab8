// The seeds of the JWC, JWW and JWS reader fuzz targets (fuzz/seeds/jwc,
// jww, jws; the JWS figure target shares the JWS ones): one small file per
// record kind, and nested blocks for the JWS figures, made here from the
// program's own JWW record writer and the tests' byte builders, never from
// outside files. Each seed in the folder must be the one made here and read whole
// with its record. With RYCAD_WRITE_FUZZ_SEEDS set the seeds are written
// into the folder first:
//   RYCAD_WRITE_FUZZ_SEEDS=1 build-test/tests/test_exchange --gtest_filter='FuzzSeeds.*'

#include "exchange/jwc/jwc_data.h"
#include "exchange/jww/jws_figure.h"
#include "exchange/jww/jws_file.h"

#include "exchange/jwc_dxf_fixtures.h"
#include "exchange/jwk_fixtures.h"
#include "exchange/jww_drawing_fixtures.h"
#include "exchange/jww_fixtures.h"
#include "support/test_data.h"

#include "model/native_file/native_file_format.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

namespace fuzz_seeds_test {

namespace {

using exchangetest::JwcBuilder;
using jwwdraw::Define;
using jwwdraw::Enko;
using jwwdraw::Insert;
using jwwdraw::Moji;
using jwwdraw::NewDoc;
using jwwdraw::Sen;
using jwwdraw::Ten;

struct Seed {
    QString name;
    QByteArray bytes;
};

// What the fuzzer finds in the folder: the seeds written there (when asked)
// and each the same bytes as made here.
void ExpectFolderHolds(const QString& kind, const std::vector<Seed>& seeds)
{
    const QString folder =
        QDir::cleanPath(test_support::TestDataDir() + QStringLiteral("/../../fuzz/seeds/") + kind);
    if (qEnvironmentVariableIsSet("RYCAD_WRITE_FUZZ_SEEDS")) {
        ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
        for (const Seed& s : seeds)
            ASSERT_TRUE(jwwtest::WriteFile(folder + u'/' + s.name, s.bytes))
                << s.name.toStdString();
    }
    for (const Seed& s : seeds) {
        SCOPED_TRACE(s.name.toStdString());
        // Compared whole, not printed: a seed is some thousand bytes.
        EXPECT_TRUE(jwwtest::ReadFile(folder + u'/' + s.name) == s.bytes)
            << "not the seed made here; run this test with RYCAD_WRITE_FUZZ_SEEDS set to write the seeds again";
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), qsizetype(seeds.size()))
        << "a file in " << folder.toStdString() << " that no seed here makes";
}

// ---- JWC ----

std::vector<Seed> JwcSeeds()
{
    const auto file = [](const std::function<void(JwcBuilder&)>& fill) {
        JwcBuilder b;
        b.names.replace(0, 8, platform::ToCp932(u"壁").leftJustified(8, ' '));
        b.names.replace(2048, 16, platform::ToCp932(u"一階").leftJustified(16, ' '));
        fill(b);
        return b.bytes();
    };
    return {
        {"empty.jwc", file([](JwcBuilder&) {})},
        {"line.jwc", file([](JwcBuilder& b) { b.lines = {{0, 0, 100, 50, 1, 1, 0, 0, 0}}; })},
        {"arc.jwc", file([](JwcBuilder& b) {
             b.arcs = {{100, 50, 25, 5000, 0, 90 * 65536, 30 * 65536, 1, 2, 0x11, 0, 0, 0}};
         })},
        {"text.jwc", file([](JwcBuilder& b) {
             b.texts = {{0, 0, 100, 0, 0, 3, 0, 0, 0}};
             b.strings = {QStringLiteral("壁芯")};
         })},
        {"picture-text.jwc", file([](JwcBuilder& b) {
             b.texts = {{0, 0, 100, 0, 0, 1, 0, 0, 0}};
             b.strings = {model::ryj::PictureLinePrefix + QStringLiteral("plan.bmp,100,50")};
         })},
        {"point.jwc", file([](JwcBuilder& b) { b.points = {{50, 25, 0, 1, 0, 0}}; })},
    };
}

TEST(FuzzSeeds, JwcOneFilePerRecordKind)
{
    const std::vector<Seed> seeds = JwcSeeds();
    QTemporaryDir dir;
    for (const Seed& s : seeds) {
        SCOPED_TRACE(s.name.toStdString());
        const QString path = dir.filePath(s.name);
        ASSERT_TRUE(jwwtest::WriteFile(path, s.bytes));
        TjwData jw;
        ASSERT_TRUE(jw.jwcopen(path));
        const QString& name = s.name;
        EXPECT_EQ(jw.LsenFigures.list.size(), name.startsWith(u"line") ? 1u : 0u);
        EXPECT_EQ(jw.Lenko.size(), name.startsWith(u"arc") ? 1u : 0u);
        EXPECT_EQ(jw.Lmoziretu.size(), name.contains(u"text") ? 1u : 0u);
        EXPECT_EQ(jw.Lten.size(), name.startsWith(u"point") ? 1u : 0u);
        EXPECT_EQ(jw.layerNames[0], QStringLiteral("壁"));
    }
    ExpectFolderHolds(QStringLiteral("jwc"), seeds);
}

// ---- JWW ----

std::vector<Seed> JwwSeeds()
{
    const auto file = [](const std::function<void(JwwDocument&)>& fill) {
        JwwDocument doc = NewDoc(3);
        doc.JWWHd.m_aStrLayName[0] = platform::ToCp932(u"壁");
        fill(doc);
        return jwwdraw::FileOf(doc);
    };
    CDataSolid solid;
    solid.Root = jwwdraw::Head(10);
    solid.m_end_x = 20;
    solid.m_DPoint2_x = 20;
    solid.m_DPoint2_y = 10;
    solid.m_DPoint3_y = 10;
    solid.m_Color = 0x336699;
    CDataSunpou dimension;
    dimension.Sen = Sen(0, -10, 100, -10);
    dimension.Moji = Moji(45, -8, QStringLiteral("100"));
    dimension.m_SenHo1 = Sen(0, 0, 0, -12);
    dimension.m_SenHo2 = Sen(100, 0, 100, -12);
    dimension.m_Ten1 = Ten(0, -10);
    dimension.m_Ten2 = Ten(100, -10);
    dimension.m_TenHo1 = Ten(0, 0);
    dimension.m_TenHo2 = Ten(100, 0);
    return {
        {"empty.jww", file([](JwwDocument&) {})},
        {"line.jww", file([](JwwDocument& d) { d.JwwSen.push_back(Sen(-100, -50, 100, 50)); })},
        {"arc.jww",
         file([](JwwDocument& d) { d.JwwEnko.push_back(Enko(10, 20, 30, 15, 120, 0, jwwdraw::Head(), 0.5, 30)); })},
        {"point.jww", file([](JwwDocument& d) { d.JwwTen.push_back(Ten(5, 5)); })},
        {"text.jww", file([](JwwDocument& d) {
             d.JwwMoji.push_back(Moji(-50, 0, QStringLiteral("壁芯"), 3, 3, 0.5, jwwdraw::Head(),
                                      30, QStringLiteral("ＭＳ ゴシック")));
         })},
        {"solid.jww", file([&solid](JwwDocument& d) { d.JwwSolid.push_back(solid); })},
        {"dimension.jww", file([&dimension](JwwDocument& d) { d.JwwSunpou.push_back(dimension); })},
        {"block.jww", file([](JwwDocument& d) {
             d.JwwBlock.push_back(Insert(0, 100, 50, 2, 1, 45));
             Define(d, 0, 2);
             d.JwwBlockList.AddDataListSen(Sen(0, 0, 10, 0));
             d.JwwBlockList.AddDataListMoji(Moji(0, 5, QStringLiteral("窓")));
         })},
        // Every string in the Unicode form, with the settings texts of
        // version-8 writers.
        {"unicode.jww", jwwtest::Version8File()},
        // A photo bundled in the file, placed by its text, after a block
        // list: the JPEG seed's bytes, read from its folder.
        {"picture.jww", file([](JwwDocument& d) {
             d.JwwBlock.push_back(Insert(0, 100, 50));
             Define(d, 0, 1);
             d.JwwBlockList.AddDataListSen(Sen(0, 0, 10, 0));
             d.JwwMoji.push_back(Moji(-150, 20, jwwdraw::kPhotoText));
             const QByteArray jpeg = jwwtest::ReadFile(QDir::cleanPath(
                 test_support::TestDataDir() + QStringLiteral("/../../fuzz/seeds/jpeg/baseline.jpg")));
             d.JwwImage = {CDataBundleImage{"%temp%site.jpg", uint32_t(jpeg.size()), jpeg}};
         })},
    };
}

TEST(FuzzSeeds, JwwOneFilePerRecordKind)
{
    const std::vector<Seed> seeds = JwwSeeds();
    for (const Seed& s : seeds) {
        SCOPED_TRACE(s.name.toStdString());
        JwwDocument doc;
        ASSERT_TRUE(ReadJwwBytes(s.bytes, doc));
        const QString& name = s.name;
        EXPECT_EQ(doc.JwwSen.size(), name.startsWith(u"line") || name.startsWith(u"unicode") ? 1u : 0u);
        EXPECT_EQ(doc.JwwEnko.size(), name.startsWith(u"arc") ? 1u : 0u);
        EXPECT_EQ(doc.JwwTen.size(), name.startsWith(u"point") ? 1u : 0u);
        EXPECT_EQ(doc.JwwSolid.size(), name.startsWith(u"solid") ? 1u : 0u);
        EXPECT_EQ(doc.JwwSunpou.size(), name.startsWith(u"dimension") ? 1u : 0u);
        const bool picture = name.startsWith(u"picture");
        EXPECT_EQ(doc.JwwBlock.size(),
                  name.startsWith(u"block") || name.startsWith(u"unicode") || picture ? 1u : 0u);
        if (name.startsWith(u"unicode"))
            EXPECT_TRUE(doc.JWWHd.m_strMemo.isUnicode());
        else
            EXPECT_EQ(doc.JwwMoji.size(), name.startsWith(u"text") || picture ? 1u : 0u);
        EXPECT_EQ(doc.JwwImage.size(), picture ? 1u : 0u);
        jwwdraw::Drawing d;
        EXPECT_TRUE(jwwdraw::Open(doc, d));
        EXPECT_EQ(d.store->BitMap_Ban, picture ? 1 : 0) << "the photo placed";
    }
    ExpectFolderHolds(QStringLiteral("jww"), seeds);
}

// ---- JWS ----

// A figure file holds, after its own fixed header, the object list of a
// drawing file: the JWW seed's bytes after the drawing's header, less the
// picture count that ends a drawing file.
QByteArray JwsFile(const QByteArray& jww, qsizetype jwwHeader)
{
    return jwwtest::JwsHeader() + jww.mid(jwwHeader).chopped(4);
}

TEST(FuzzSeeds, JwsOneFilePerRecordKind)
{
    // The JWW seeds' records, but for the Unicode strings.
    const std::vector<Seed> drawings = JwwSeeds();
    ASSERT_EQ(drawings[0].name, QStringLiteral("empty.jww"));
    // The empty drawing: its header, a count of no records, no definitions
    // and no pictures.
    const qsizetype jwwHeader = drawings[0].bytes.size() - 2 - 2 - 4;
    std::vector<Seed> seeds;
    for (const Seed& s : drawings) {
        // A figure file has no picture list.
        if (s.name.startsWith(u"unicode") || s.name.startsWith(u"picture"))
            continue;
        seeds.push_back({s.name.chopped(4) + QStringLiteral(".jws"), JwsFile(s.bytes, jwwHeader)});
    }
    for (const Seed& s : seeds) {
        SCOPED_TRACE(s.name.toStdString());
        JwsDocument doc;
        ASSERT_TRUE(ReadJwsBytes(s.bytes, doc));
        const QString& name = s.name;
        EXPECT_EQ(doc.JwsSen.size(), name.startsWith(u"line") ? 1u : 0u);
        EXPECT_EQ(doc.JwsEnko.size(), name.startsWith(u"arc") ? 1u : 0u);
        EXPECT_EQ(doc.JwsTen.size(), name.startsWith(u"point") ? 1u : 0u);
        EXPECT_EQ(doc.JwsMoji.size(), name.startsWith(u"text") ? 1u : 0u);
        EXPECT_EQ(doc.JwsSolid.size(), name.startsWith(u"solid") ? 1u : 0u);
        EXPECT_EQ(doc.JwsSunpou.size(), name.startsWith(u"dimension") ? 1u : 0u);
        EXPECT_EQ(doc.JwsBlock.size(), name.startsWith(u"block") ? 1u : 0u);
        EXPECT_EQ(doc.JwsBlockList.GetMemberCount(), name.startsWith(u"block") ? 2u : 0u);
    }

    // For the figure target: a mirrored, turned insertion whose definition
    // holds an arc, a text, a point and an insertion, mirrored the other
    // way, of a line and a point.
    JwwDocument nested = NewDoc(3);
    nested.JWWHd.m_aStrLayName[0] = platform::ToCp932(u"壁"); // the header of the seeds above
    nested.JwwBlock.push_back(Insert(1, 50, 20, -1, 2, 30));
    Define(nested, 1, 4);
    nested.JwwBlockList.AddDataListEnko(Enko(0, 0, 5, 0, 90));
    nested.JwwBlockList.AddDataListMoji(Moji(0, 5, QStringLiteral("扉")));
    nested.JwwBlockList.AddDataListTen(Ten(3, 3));
    nested.JwwBlockList.AddDataListBlock(Insert(2, 10, 0, 1, -1));
    Define(nested, 2, 2);
    nested.JwwBlockList.AddDataListSen(Sen(0, 0, 10, 0));
    nested.JwwBlockList.AddDataListTen(Ten(2, 2));
    const QByteArray nestedJws = JwsFile(jwwdraw::FileOf(nested), jwwHeader);
    exchange::LibraryFigure figure;
    QString reason;
    ASSERT_TRUE(jws::ReadJwsFigureBytes(nestedJws, figure, reason)) << reason.toStdString();
    EXPECT_EQ(figure.LAll_Data.size(), 5u);
    EXPECT_EQ(figure.JwkStrList2, QStringList{QStringLiteral("扉")});
    seeds.push_back({QStringLiteral("nested_blocks.jws"), nestedJws});
    ExpectFolderHolds(QStringLiteral("jws"), seeds);
}

// ---- JWK ----

TEST(FuzzSeeds, JwkOneFilePerRecordKind)
{
    using jwktest::JwkBytes;
    JwkBytes line, arc, point, text, all;
    line.line(100, 200, 300, 200, 1, 2, 0x25);
    arc.arc(0, 0, 50, 5000, 0, 90 * 65536, 0);
    point.point(10, 20);
    text.text(0, 0, 40, 0, 3, 0, 34);
    text.pool = platform::ToCp932(u"壁") + QByteArray(1, '\0');
    all.line(0, 0, 10, 5).arc(5, 5, 2, 10000, 0, 0, 0).point(1, 1).text(0, 0, 9, 0);
    all.pool = QByteArray("AB\0", 3);
    const std::vector<Seed> seeds = {
        {"empty.jwk", JwkBytes{}.file("0,0,0,0,0,0,1,,")},
        {"line.jwk", line.file("1,0,0,0,0,0,1,0,50")},
        {"arc.jwk", arc.file("0,1,0,0,0,0,1,0,1")},
        {"point.jwk", point.file("0,0,1,0,0,0,1,0,1")},
        {"text.jwk", text.file("0,0,0,1,0,0,1,3,1")},
        {"all.jwk", all.file("1,1,1,1,2.5,-1.5,1,3,100")},
    };
    for (const Seed& s : seeds) {
        SCOPED_TRACE(s.name.toStdString());
        jwk::JwkFigure f;
        QString reason;
        ASSERT_TRUE(jwk::ReadJwkBytes(s.bytes, f, reason));
        EXPECT_EQ(f.LAll_Data.size(), s.name == u"all.jwk" ? 4u : s.name == u"empty.jwk" ? 0u : 1u);
        EXPECT_EQ(f.JwkStrList2.size(), s.name == u"text.jwk" || s.name == u"all.jwk" ? 1 : 0);
    }
    ExpectFolderHolds(QStringLiteral("jwk"), seeds);
}

} // namespace

} // namespace fuzz_seeds_test
