// Pictures a partner's JWW drawing carries inside the file: the picture list
// after the block list read and told when damaged, the text "^@BM..." that
// names one of its images placed as a picture of the drawing, and a JWW
// save that gives back that text and the image byte for byte (the text
// moved with the picture where the user moved it); what cannot be placed
// stays as it came.

#include "exchange/jww/jww_archive.h"
#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"

#include "exchange/jww_drawing_fixtures.h"
#include "exchange/jww_fixtures.h"

#include "platform/piece_io.h"

#include <gtest/gtest.h>

#include <optional>

namespace jww_bundled_picture_test {

using namespace jwwdraw;
using jwwtest::Bytes;

namespace {

// Half sizes of A2, the paper of NewDoc.
constexpr double OffX = 297, OffY = 210;

const QByteArray kPng = QByteArrayLiteral("\x89PNG\r\n\x1a\n-not-decoded");

// A version-700 file of no records, `definitions` empty definitions after
// them (the block list's count read as a reference), then `tail`: the
// picture list.
QByteArray FileWithPictureList(int definitions, const QByteArray& tail)
{
    Bytes b;
    b.raw(jwwtest::JwwHeader(700)).count(0).u16(static_cast<uint16_t>(definitions));
    for (int i = 0; i < definitions; ++i) {
        if (i == 0)
            b.newClass("CDataList");
        else
            b.ref(1);
        b.head({}).u32(uint32_t(i)).u32(0).u32(0).str("def").count(0);
    }
    return b.raw(tail).b;
}

// What an open of the bytes gives, asked as the window asks of a file that
// stops short (and answered yes).
struct Opened {
    bool ok = false;
    bool asked = false;
    QString why;
    Drawing d;
};
Opened OpenAsTheWindowDoes(const QByteArray& bytes)
{
    Opened o;
    platform::PieceReader r(bytes);
    o.ok = OpenJwwFrom(r, o.d.target(), {}, &o.why, [&o](const JwListEnd&) {
        o.asked = true;
        return true;
    });
    return o;
}

Drawing OpenedSitePlan(const JwwDocument& doc)
{
    Drawing d;
    QString why;
    EXPECT_TRUE(OpenJwwBytes(FileOf(doc), d.target(), {}, &why)) << why.toStdString();
    return d;
}

std::vector<const RBitMapData*> Pictures(const Drawing& d)
{
    std::vector<const RBitMapData*> out;
    for (const RBitMapData& p : d.store->MyBitMapData)
        if (!p.FileName.isEmpty())
            out.push_back(&p);
    return out;
}

std::optional<CDataMoji> TextOf(const JwwDocument& doc, const QString& text)
{
    for (const CDataMoji& m : doc.JwwMoji)
        if (m.m_string.text() == text)
            return m;
    return std::nullopt;
}

TEST(JwwPictureList, ReadAfterTheBlockListWhateverItHolds)
{
    const QByteArray jpeg = SmallPhotoJpeg();
    const QByteArray list = Bytes{}
                                .u32(2)
                                .str("%temp%site.jpg")
                                .u32(uint32_t(jpeg.size()))
                                .raw(jpeg)
                                .str(platform::ToCp932(u"図.png"))
                                .u32(uint32_t(kPng.size()))
                                .raw(kPng)
                                .b;
    const std::vector<CDataBundleImage> expected = {
        {"%temp%site.jpg", uint32_t(jpeg.size()), jpeg},
        {platform::ToCp932(u"図.png"), uint32_t(kPng.size()), kPng}};
    for (const int definitions : {0, 1, 2}) {
        SCOPED_TRACE(definitions);
        const QByteArray file = FileWithPictureList(definitions, list);
        JwwDocument doc;
        ASSERT_TRUE(ReadJwwBytes(file, doc));
        EXPECT_EQ(doc.JwwBlockList.GetBlockListCount(), definitions);
        EXPECT_TRUE(doc.JwwImage == expected);
        // The open reads them as the plain reader does, and asks nothing.
        const Opened o = OpenAsTheWindowDoes(file);
        EXPECT_TRUE(o.ok) << o.why.toStdString();
        EXPECT_FALSE(o.asked);
    }
    // A file before version 700 has none: what follows its block list is
    // not read.
    QByteArray old = FileWithPictureList(0, list);
    old.replace(8, 4, Bytes{}.u32(600).b);
    JwwDocument doc;
    ASSERT_TRUE(ReadJwwBytes(old, doc));
    EXPECT_TRUE(doc.JwwImage.empty());
}

TEST(JwwPictureList, ADamagedListIsRefusedOrAskedAbout)
{
    const QByteArray whole = Bytes{}.str("a.png").u32(uint32_t(kPng.size())).raw(kPng).b;
    const struct {
        const char* what;
        QByteArray list;
        bool read;     // the file reads
        size_t images; // whole images read
        bool asked;    // the open asks whether to keep what was read
    } cases[] = {
        {"no list at all", {}, true, 0, false},
        {"a count beyond the images there", Bytes{}.u32(3).raw(whole).raw(whole).b, true, 2, true},
        {"a count of 2^32 - 1 and nothing after it", Bytes{}.u32(0xFFFFFFFF).b, true, 0, true},
        {"a count cut after its first Word", Bytes{}.u16(1).b, true, 0, true},
        {"an image's size beyond the bytes left",
         Bytes{}.u32(2).raw(whole).str("b.png").u32(1000).raw(kPng).b, false, 0, false},
        {"a size of 2^32 - 1", Bytes{}.u32(1).str("b.png").u32(0xFFFFFFFF).b, false, 0, false},
        {"a name's length beyond the bytes left", Bytes{}.u32(1).u8(200).raw("b.png").b, false, 0,
         false},
        {"an image cut inside its size", Bytes{}.u32(1).str("b.png").u16(3).b, false, 0, false},
    };
    for (const auto& c : cases) {
        for (const int definitions : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", definitions " << definitions);
            const QByteArray file = FileWithPictureList(definitions, c.list);
            JwwDocument doc;
            ASSERT_EQ(ReadJwwBytes(file, doc), c.read);
            EXPECT_EQ(doc.JwwImage.size(), c.images);
            const Opened o = OpenAsTheWindowDoes(file);
            EXPECT_EQ(o.ok, c.read);
            EXPECT_EQ(o.asked, c.asked);
            if (!c.read) {
                EXPECT_EQ(o.why, QStringLiteral("JWWファイルが壊れています。"));
            }
        }
    }
}

// The photo of the site plan becomes a picture of the drawing at the text's
// place and size, on the text's layer, holding the decoded JPEG; the text
// is no figure. The picture list may hold its name with or without the
// folder mark "%temp%" the text gives.
TEST(JwwBundledPicture, TheTextOfABundledPhotoBecomesAPlacedPicture)
{
    for (const QByteArray& name : {QByteArray("%temp%site.jpg"), QByteArray("site.jpg")}) {
        for (const bool jpgToBmp : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << name.constData() << (jpgToBmp ? ", as a bitmap" : ""));
            Drawing d;
            d.canvas.Fjpgtobmp = jpgToBmp;
            QString why;
            ASSERT_TRUE(OpenJwwBytes(FileOf(PartnersSitePlan(name)), d.target(), {}, &why))
                << why.toStdString();
            const auto pictures = Pictures(d);
            ASSERT_EQ(pictures.size(), 1u);
            const RBitMapData& p = *pictures[0];
            EXPECT_EQ(p.FileName, QStringLiteral("%temp%site.jpg"));
            EXPECT_DOUBLE_EQ(p.x1, OffX + kPhotoX);
            EXPECT_DOUBLE_EQ(p.y1, OffY + kPhotoY);
            EXPECT_DOUBLE_EQ(p.x2, OffX + kPhotoX + 80);
            EXPECT_DOUBLE_EQ(p.y2, OffY + kPhotoY + 60);
            EXPECT_EQ(p.glp, 1);
            EXPECT_EQ(p.lay, 2);
            EXPECT_EQ(p.imageNo, jpgToBmp ? PictureJpegBitmap : PictureJpeg);
            EXPECT_EQ(p.imageWidth(), 16);
            EXPECT_EQ(p.imageHeight(), 12);
            EXPECT_EQ(d.store->BitMap_Ban, 1);
            EXPECT_EQ(d.store->Kazu_Data[1][2][0], 1) << "counted on its layer";
            const auto texts = d.of(DrMozi);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(d.text(texts[0]), QStringLiteral(u"敷地"));
            EXPECT_TRUE(d.store->JwwImagesUnplaced.empty());
            // Nothing of the file is lost to a JWW save: the text of a curve
            // goes back whole.
            EXPECT_TRUE(d.canvas.FSource.inventory.empty())
                << d.canvas.FSource.inventory.lines().join('|').toStdString();
        }
    }
}

// Opened and saved as JWW: the picture list holds the photo under its
// name with its bytes, and the text that placed it is back as it came; a
// second save of that file writes the same bytes as the first.
TEST(JwwBundledPicture, ASaveGivesThePhotoAndItsTextBackByteForByte)
{
    for (const QByteArray& name : {QByteArray("%temp%site.jpg"), QByteArray("site.jpg")}) {
        SCOPED_TRACE(name.constData());
        const JwwDocument sent = PartnersSitePlan(name);
        const Drawing d = OpenedSitePlan(sent);
        const QByteArray first = SavedBytes(d);
        JwwDocument back;
        ASSERT_TRUE(ReadJwwBytes(first, back));
        EXPECT_TRUE(back.JwwImage == sent.JwwImage);
        const std::optional<CDataMoji> text = TextOf(back, kPhotoText);
        ASSERT_TRUE(text);
        EXPECT_TRUE(*text == sent.JwwMoji[1]) << "the text with its head, as it came";
        EXPECT_EQ(back.JwwMoji.size(), 2u);
        EXPECT_EQ(back.JwwSen.size(), 1u);

        Drawing again;
        QString why;
        ASSERT_TRUE(OpenJwwBytes(first, again.target(), {}, &why)) << why.toStdString();
        EXPECT_EQ(Pictures(again).size(), 1u);
        EXPECT_TRUE(SavedBytes(again) == first) << "a fixed point";
        // The document road writes the same.
        JwwDocument made;
        TJww_OpSaobj obj(QStringLiteral("t.jww"));
        ASSERT_TRUE(obj.Save(made, d.source(), 0));
        EXPECT_TRUE(FileOf(made) == first);
    }
}

// Moved by the user, made wider and brought to the front: the text goes to
// the picture's new place with its new width among its numbers, and the
// same image goes with it. Deleted, neither goes.
TEST(JwwBundledPicture, AMovedPictureGoesBackWhereItIs)
{
    const JwwDocument sent = PartnersSitePlan();
    Drawing d = OpenedSitePlan(sent);
    ASSERT_EQ(Pictures(d).size(), 1u);
    RBitMapData& p = d.store->MyBitMapData[0];
    p.x1 += 10;
    p.y1 += 5;
    p.x2 += 20.5;
    p.y2 += 5;
    d.store->BitMapdata_ZenHan(0, 0, 0, false);
    JwwDocument back = SavedBack(d);
    EXPECT_TRUE(back.JwwImage == sent.JwwImage);
    const std::optional<CDataMoji> text =
        TextOf(back, QStringLiteral("^@BM%temp%site.jpg,90.5,60,0,0,1,0"));
    ASSERT_TRUE(text) << back.JwwMoji.back().m_string.text().toStdString();
    CDataMoji expected = sent.JwwMoji[1];
    expected.m_string = text->m_string;
    expected.m_start_x += 10;
    expected.m_end_x += 10;
    expected.m_start_y += 5;
    expected.m_end_y += 5;
    EXPECT_TRUE(*text == expected);

    d.store->BitMapdata_BubunDel(0);
    back = SavedBack(d);
    EXPECT_TRUE(back.JwwImage.empty());
    EXPECT_FALSE(TextOf(back, kPhotoText));
    EXPECT_EQ(back.JwwMoji.size(), 1u);
}

// Two texts that place one photo make two pictures, and the photo goes
// back once.
TEST(JwwBundledPicture, OnePhotoPlacedTwiceGoesBackOnce)
{
    JwwDocument sent = PartnersSitePlan();
    CDataMoji second = sent.JwwMoji[1];
    second.m_start_x = second.m_end_x = 100;
    sent.JwwMoji.push_back(second);
    const Drawing d = OpenedSitePlan(sent);
    EXPECT_EQ(Pictures(d).size(), 2u);
    const JwwDocument back = SavedBack(d);
    EXPECT_TRUE(back.JwwImage == sent.JwwImage);
    EXPECT_EQ(back.JwwMoji.size(), 3u);
}

// What does not become a picture stays as it came: a text whose image is not
// in the file stays a text, and so does one whose image does not decode or
// that turns or cuts its picture; an image no text names is kept. A JWW save
// gives back every image of the list.
constexpr const char* kTurned = "^@BM%temp%site.jpg,80,60,0,0,1,90";
constexpr const char* kCutOut = "^@BM%temp%site.jpg,80,60,0.25,0,2,0";

TEST(JwwBundledPicture, WhatIsNoPictureHereStaysAsItCame)
{
    const struct {
        const char* what;
        void (*change)(JwwDocument&);
        QString text; // the text that stays a text
    } cases[] = {
        {"the text names an image the file does not hold",
         [](JwwDocument& d) { d.JwwImage[0].m_aStrTempGazouName = "other.jpg"; }, kPhotoText},
        {"the image does not decode",
         [](JwwDocument& d) {
             d.JwwImage[0].m_bImage = kPng;
             d.JwwImage[0].m_nSize = uint32_t(kPng.size());
         },
         kPhotoText},
        {"the text is turned", [](JwwDocument& d) { d.JwwMoji[1].m_degKakudo = 30; }, kPhotoText},
        {"the picture is turned", [](JwwDocument& d) { d.JwwMoji[1].m_string = kTurned; },
         QString::fromLatin1(kTurned)},
        {"the picture is cut out", [](JwwDocument& d) { d.JwwMoji[1].m_string = kCutOut; },
         QString::fromLatin1(kCutOut)},
        {"no text names the image",
         [](JwwDocument& d) { d.JwwMoji.pop_back(); }, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JwwDocument sent = PartnersSitePlan();
        c.change(sent);
        const Drawing d = OpenedSitePlan(sent);
        EXPECT_TRUE(Pictures(d).empty());
        QStringList texts;
        for (const Rdata& t : d.of(DrMozi))
            texts << d.text(t);
        QStringList expected{QStringLiteral(u"敷地")};
        if (!c.text.isEmpty())
            expected << c.text;
        EXPECT_EQ(texts, expected);
        const JwwDocument back = SavedBack(d);
        EXPECT_TRUE(back.JwwImage == sent.JwwImage);
        if (!c.text.isEmpty()) {
            EXPECT_TRUE(TextOf(back, c.text));
        }
    }
}

} // namespace
} // namespace jww_bundled_picture_test
