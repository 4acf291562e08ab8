// A partner's JWW drawing saved back: every field of its header as the file had
// it unless the drawing changed it since, its protected layers opened
// protected from edits and written back protected, its groups' write
// layers back, and the change of its version named; the program's own new
// drawing still written with a new drawing's header. And a text's width
// word back as read while the text is as it came.

#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"
#include "exchange/jww/jww_header_table.h"

#include "exchange/jww_drawing_fixtures.h"
#include "exchange/jww_fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace jww_header_kept_test {

using namespace jwwtest;
using namespace jwwdraw;

namespace {

// Every field of a header, by its name, as text a failure shows: doubles
// to the bit.
std::vector<std::pair<std::string, std::string>> Fields(const JWWHead& h)
{
    std::vector<std::pair<std::string, std::string>> out;
    const auto name = [](const jwwheader::Row& row) {
        std::string n = row.name;
        if (row.index >= 0)
            n.append("[").append(std::to_string(row.index)).append("]");
        return n;
    };
    const auto text = [](const auto& f) -> std::string {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, uint32_t>) {
            return std::to_string(f);
        } else if constexpr (std::is_same_v<F, double>) {
            uint64_t bits = 0;
            std::memcpy(&bits, &f, sizeof f);
            return std::to_string(f) + " (" + std::to_string(bits) + ")";
        } else {
            return f.cp932().toHex().toStdString();
        }
    };
    jwwheader::VisitHeader(h, [&](const jwwheader::Row& r, const auto& f, auto) {
        out.emplace_back(name(r), text(f));
    });
    return out;
}

// The names of the fields in which two headers differ, with both values.
std::vector<std::string> Differences(const JWWHead& want, const JWWHead& got)
{
    const auto a = Fields(want), b = Fields(got);
    std::vector<std::string> out;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].second != b[i].second)
            out.push_back(a[i].first + ": " + a[i].second + " -> " + b[i].second);
    return out;
}

std::string Joined(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& one : v)
        s += one + "\n";
    return s;
}

JWWHead HeaderOf(const QByteArray& bytes)
{
    JwwDocument doc;
    EXPECT_TRUE(ReadJwwBytes(bytes, doc));
    return doc.JWWHd;
}

struct Saved {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Opens the file's bytes as the window does (from a file) into `d`.
void OpenInto(Drawing& d, const Saved& at, const QByteArray& file, const RJwwOpenSettei& options)
{
    const QString path = at.path("received.jww");
    ASSERT_TRUE(WriteFile(path, file));
    QString why;
    ASSERT_TRUE(OpenJwwDrawing(path, d.target(), options, &why)) << why.toStdString();
}

JWWHead SaveAndRead(const Drawing& d, const Saved& at)
{
    const QString path = at.path("saved.jww");
    QString why;
    EXPECT_TRUE(SaveJwwDrawing(path, d.source(), &why)) << why.toStdString();
    return HeaderOf(ReadFile(path));
}

} // namespace

// The shadow study opened and saved as F7 does, with the file's colours
// taken or not: every header field back as read, the version alone raised.
TEST(JwwHeaderKept, EveryFieldOfAPartnersHeaderGoesBackAsRead)
{
    const QByteArray file = PartnersShadowStudy();
    JWWHead want = HeaderOf(file);
    ASSERT_EQ(want.JW_DATA_VERSION, 600u);
    want.JW_DATA_VERSION = 700;
    for (const bool colours : {false, true}) {
        SCOPED_TRACE(colours);
        RJwwOpenSettei options;
        options.colours = colours;
        options.background = colours;
        options.startBackground = 0xFFFFFF;
        Saved at;
        Drawing d;
        OpenInto(d, at, file, options);
        const JWWHead got = SaveAndRead(d, at);
        EXPECT_EQ(got.JW_DATA_VERSION, 700u);
        EXPECT_TRUE(Differences(want, got).empty()) << Joined(Differences(want, got));
        // The second save, from the drawing of the first, the same.
        Drawing again;
        OpenInto(again, at, ReadFile(at.path("saved.jww")), options);
        EXPECT_TRUE(Differences(want, SaveAndRead(again, at)).empty());
    }
}

// A protected layer and the layers of a protected group open display only,
// the others as the file has them; made editable here, a layer goes back
// unprotected and editable; a group's write layer chosen anew goes back as
// the drawing has it, and a scale changed as changed; the rest as read.
TEST(JwwHeaderKept, ProtectionsAndWriteLayersBackUnlessChanged)
{
    const QByteArray file = PartnersShadowStudy();
    const JWWHead read = HeaderOf(file);
    Saved at;
    Drawing d;
    OpenInto(d, at, file, {});
    EXPECT_EQ(d.store->FRead_Check[1][4], LayerDisplayOnly);
    EXPECT_EQ(d.store->FRead_Check[1][5], LayerEditable);
    EXPECT_EQ(d.store->FRead_Check[1][12], LayerDisplayOnly); // as the file has it
    for (int l = 0; l < 16; ++l)
        EXPECT_EQ(d.store->FRead_Check[3][l], LayerDisplayOnly) << l;
    EXPECT_EQ(d.store->FRead_Check[2][4], LayerEditable);
    EXPECT_EQ(d.bar.FR_ban[1], 9);
    EXPECT_EQ(d.bar.FR_ban[2], 15);

    d.bar.LCheck[1][4] = LayerEditable;
    d.bar.LGCheck[3] = LayerEditable;
    d.bar.FR_ban[2] = 6;
    d.bar.read_hen();
    d.canvas.FGrupe_Scale[5] = 20;
    const JWWHead got = SaveAndRead(d, at);

    JWWHead want = read;
    want.JW_DATA_VERSION = 700;
    want.GLay[1].m_nLay[4].m_aanLayProtect = 0;
    want.GLay[3].m_anGLayProtect = 0;
    want.GLay[2].m_anWriteLay = 6;
    want.GLay[2].m_nLay[6].m_aanLay = 3;
    want.GLay[2].m_nLay[15].m_aanLay = 2;
    want.GLay[5].m_adScale = 20;
    EXPECT_TRUE(Differences(want, got).empty()) << Joined(Differences(want, got));
}

// The version of a file other than the one a save writes is named for
// every save; a file of version 7.00 names none.
TEST(JwwHeaderKept, AChangeOfVersionIsNamed)
{
    struct Case {
        uint32_t version;
        const char16_t* line; // empty: none
    };
    for (const Case& c : {Case{600, u"ファイルのバージョン 6.00 を 7.00 で書き出しました"},
                          Case{420, u"ファイルのバージョン 4.20 を 7.00 で書き出しました"},
                          Case{700, u""}}) {
        SCOPED_TRACE(c.version);
        Saved at;
        Drawing d;
        OpenInto(d, at, PartnersShadowStudy(c.version), {});
        const QStringList lines = d.canvas.FSource.inventory.lines();
        const QStringList named = lines.filter(QStringLiteral("バージョン"));
        if (QStringView(c.line).isEmpty())
            EXPECT_TRUE(named.isEmpty()) << named.join('|').toStdString();
        else
            EXPECT_EQ(named, QStringList{QString::fromUtf16(c.line)}) << lines.join('|').toStdString();
        // The settings a save of another kind has no place for are named
        // too (a JWW save leaves them out of its report).
        EXPECT_EQ(lines.filter(QStringLiteral("図面の設定")).size(), 1) << lines.join('|').toStdString();
    }
}

// The program's own new drawing, and one whose file was not a JWW file,
// are written with a new drawing's header and the drawing's settings.
TEST(JwwHeaderKept, ANewDrawingWritesANewHeader)
{
    Saved at;
    Drawing fresh;
    JwwDocument made;
    TJww_OpSaobj save(QStringLiteral("t.jww"));
    ASSERT_TRUE(save.Save(made, fresh.source(), 0));
    const JWWHead got = SaveAndRead(fresh, at);
    EXPECT_TRUE(Differences(made.JWWHd, got).empty()) << Joined(Differences(made.JWWHd, got));
    JwwDocument blank;
    InitJwwHeader(blank);
    EXPECT_EQ(got.m_dKageLevel, blank.JWWHd.m_dKageLevel);
    EXPECT_EQ(got.m_nLayJunPrint, blank.JWWHd.m_nLayJunPrint);
    EXPECT_EQ(got.GLay[1].m_anWriteLay, 0u);
}

// The value texts of a partner's JWW dimensions (flags 0x4010) carry a width word
// no byte holds: back as read, as another text's, while the text keeps
// its style; one given another style here, and one
// made here, go with the pen's width 1.
TEST(JwwTextWidthWord, BackAsReadWhileTheTextIsAsItCame)
{
    JwwDocument doc = NewDoc(3);
    CDataMoji value = Moji(-5, -78, QStringLiteral("200"), 2.5, 2.5, 0, Head(1, 1, 0, 0, 0x4010));
    value.Root.m_nPenWidth = 8259;
    value.m_nMojiShu = 1;
    doc.JwwMoji.push_back(value);
    CDataMoji plain = Moji(-50, 0, QStringLiteral("居間"), 3.5, 3.5, 0.5);
    plain.Root.m_nPenWidth = 300;
    plain.m_nMojiShu = 2;
    doc.JwwMoji.push_back(plain);
    CDataMoji other = Moji(-50, 20, QStringLiteral("寝室"), 4.5, 4.5, 0.5);
    other.Root.m_nPenWidth = 400;
    doc.JwwMoji.push_back(other);

    Saved at;
    Drawing d;
    OpenInto(d, at, FileOf(doc), {});
    for (Rdata& r : d.store->Fdata)
        if (r.ztyp == DrMozi && d.text(r) == QStringLiteral("寝室"))
            r.no = 1; // the style of another size: the text changed here
    const QString path = at.path("saved.jww");
    QString why;
    ASSERT_TRUE(SaveJwwDrawing(path, d.source(), &why)) << why.toStdString();
    JwwDocument back;
    ASSERT_TRUE(ReadJwwBytes(ReadFile(path), back));
    std::map<QString, std::pair<uint16_t, uint16_t>> widths; // by text: width, flags
    for (const CDataMoji& m : back.JwwMoji)
        widths[m.m_string.text()] = {m.Root.m_nPenWidth, m.Root.m_sFlg};
    EXPECT_EQ(widths[QStringLiteral("200")].first, 8259);
    EXPECT_EQ(widths[QStringLiteral("200")].second, 0x4010);
    EXPECT_EQ(widths[QStringLiteral("居間")].first, 300);
    EXPECT_EQ(widths[QStringLiteral("寝室")].first, 1);
}

} // namespace jww_header_kept_test
