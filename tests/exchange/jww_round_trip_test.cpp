// A JWW file opened and saved back without an edit: every record comes back
// as it was read, attribute by attribute, and the names the drawing holds
// whole go into a native file cut at a character boundary.

#include "jww_drawing_fixtures.h"
#include "model/native_file_fixtures.h"

#include "model/native_file/ry_open_save.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace jww_round_trip_test {

namespace {

using namespace jwwdraw;

// The program's pens: every one of its own colour.
void ProgramPens(Drawing& d)
{
    static constexpr TColor pens[10] = {16776960, 16777215, 65280,  65535, 16711935,
                                        16711680, 32768,    128,    32896, 8421376};
    for (int p = 1; p <= 10; ++p)
        d.canvas.Pen_color[static_cast<size_t>(p)] = pens[p - 1];
}

// Opens the file's bytes into a fresh drawing with the program's pens.
void OpenInto(const QByteArray& bytes, Drawing& d, const RJwwOpenSettei& options = {})
{
    ProgramPens(d);
    QString why;
    ASSERT_TRUE(OpenJwwBytes(bytes, d.target(), options, &why)) << why.toStdString();
}

// The document read back from what the drawing saves.
JwwDocument SavedBack(const Drawing& d)
{
    QByteArray bytes;
    QString why;
    EXPECT_TRUE(BuildJwwDrawing(d.source(), bytes, &why)) << why.toStdString();
    JwwDocument back;
    EXPECT_TRUE(ReadJwwBytes(bytes, back));
    return back;
}

JwwDocument Plan()
{
    JwwDocument doc = NewDoc();
    // Room names of one size in two pens, in turn, and one of another size.
    doc.JwwMoji.push_back(Moji(10, 10, QStringLiteral("和室"), 3, 3, 0, Head(2)));
    doc.JwwMoji.push_back(Moji(20, 10, QStringLiteral("洋室"), 3, 3, 0, Head(1)));
    doc.JwwMoji.push_back(Moji(30, 10, QStringLiteral("台所"), 3, 3, 0, Head(2)));
    doc.JwwMoji.push_back(Moji(40, 10, QStringLiteral("玄関"), 3, 3, 0, Head(5)));
    doc.JwwMoji.push_back(Moji(50, 10, QStringLiteral("浴室"), 4, 4, 0, Head(1)));
    // A temporary point beside an ordinary one.
    CDataTen kari = Ten(5, 6, Head(3));
    kari.m_bKariten = 1;
    doc.JwwTen.push_back(kari);
    doc.JwwTen.push_back(Ten(7, 8, Head(4)));
    doc.JwwSen.push_back(Sen(0, 0, 100, 0, Head(6, 2, 1, 3)));
    // Print widths of their own, and one no figure here can hold.
    doc.JwwSen.push_back(Sen(0, 5, 100, 5, Head(1)));
    doc.JwwSen.back().Root.m_nPenWidth = 7;
    doc.JwwSen.push_back(Sen(0, 9, 100, 9, Head(1)));
    doc.JwwSen.back().Root.m_nPenWidth = 300;
    doc.JwwMoji[1].Root.m_nPenWidth = 6;
    doc.JwwTen[0].Root.m_nPenWidth = 8;
    // Line types the drawing has no pattern for, pen 9, and flag words (a
    // text's high byte beside its vertical flag), as a peer writes them.
    doc.JwwSen.push_back(Sen(0, 12, 100, 12, Head(2, 12, 0, 1, 0x20)));
    doc.JwwSen.push_back(Sen(0, 14, 100, 14, Head(9, 3, 0, 0, 0x822)));
    doc.JwwSen.push_back(Sen(0, 16, 100, 16, Head(1, 0)));
    doc.JwwEnko.push_back(Enko(50, 50, 10, 0, 90, 0, Head(3, 15, 0, 0, 2)));
    doc.JwwTen[1].Root.m_nPenStyle = 11;
    doc.JwwMoji[2].Root.m_sFlg = 0x4800 | YtVertical;
    doc.JwwMoji[3].Root.m_nPenStyle = 3;
    JWWHead& h = doc.JWWHd;
    h.m_aStrLayName[1 * 16 + 2] = platform::ToCp932(QStringLiteral("計画建物－天空率"));
    h.m_aStrLayName[3] = platform::ToCp932(QStringLiteral(" 5m10mライン"));
    h.m_aStrLayName[4] = platform::ToCp932(QStringLiteral("短い"));
    h.m_aStrGLayName[2] = platform::ToCp932(QStringLiteral("天空図建物位置確認の図面群"));
    h.m_strMemo = platform::ToCp932(QStringLiteral("木造平面図"));
    return doc;
}

} // namespace

TEST(JwwSavedBack, TextsKeepTheirPensAndShowInThem)
{
    for (const bool colours : {false, true}) {
        SCOPED_TRACE(colours ? "file colours" : "program colours");
        const JwwDocument doc = Plan();
        Drawing d;
        RJwwOpenSettei options;
        options.colours = colours;
        OpenInto(FileOf(doc), d, options);
        const std::vector<Rdata> texts = d.of(DrMozi);
        ASSERT_EQ(texts.size(), 5u);
        for (size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(d.text(texts[i]).toStdString());
            // Shown in the colour of the pen the file gave it.
            const Rmoziretu2& style = d.canvas.FMyMoziRetu[texts[i].no];
            EXPECT_EQ(style.col, d.canvas.Pen_color[doc.JwwMoji[i].Root.m_nPenColor]);
        }
        // Texts of one size and pen share a style; another pen is another.
        EXPECT_EQ(texts[0].no, texts[2].no);
        EXPECT_NE(texts[0].no, texts[1].no);

        const JwwDocument back = SavedBack(d);
        ASSERT_EQ(back.JwwMoji.size(), doc.JwwMoji.size());
        for (size_t i = 0; i < doc.JwwMoji.size(); ++i) {
            const CDataMoji& was = doc.JwwMoji[i];
            const CDataMoji& now = back.JwwMoji[i];
            SCOPED_TRACE(was.m_string.text().toStdString());
            EXPECT_EQ(now.Root.m_nPenColor, was.Root.m_nPenColor);
            EXPECT_EQ(now.m_string.text(), was.m_string.text());
            EXPECT_EQ(now.m_dSizeX, was.m_dSizeX);
            EXPECT_EQ(now.m_dSizeY, was.m_dSizeY);
            EXPECT_EQ(now.m_start_x, was.m_start_x);
            EXPECT_EQ(now.m_start_y, was.m_start_y);
        }
    }
}

TEST(JwwSavedBack, ATextStyleColourComesBackFromItsOwnSave)
{
    // Drawn here in style 5 (green, the colour of pen 3), saved, opened.
    Drawing d;
    ProgramPens(d);
    for (Rmoziretu2& s : d.canvas.FMyMoziRetu)
        s.col = 16776960; // cyan, as styles 1 and 2 are
    d.canvas.FMyMoziRetu[5].col = 65280;
    d.canvas.FMyMoziRetu[5].Haba = d.canvas.FMyMoziRetu[5].takasa = 35;
    Rdata r;
    r.ztyp = DrMozi;
    r.typ = 1;
    r.col = 5; // a text made here carries its style's number
    r.no = 5;
    r.mx2 = 10;
    d.store->FStrList << QStringLiteral("居間");
    r.s = 0;
    d.store->Fdata.push_back(r);

    QByteArray bytes;
    QString why;
    ASSERT_TRUE(BuildJwwDrawing(d.source(), bytes, &why)) << why.toStdString();
    Drawing back;
    OpenInto(bytes, back);
    const std::vector<Rdata> texts = back.of(DrMozi);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].col, 3);
    EXPECT_EQ(back.canvas.FMyMoziRetu[texts[0].no].col, TColor(65280));
}

TEST(JwwSavedBack, EveryRecordKeepsItsHead)
{
    const JwwDocument doc = Plan();
    Drawing d;
    OpenInto(FileOf(doc), d);
    const JwwDocument back = SavedBack(d);
    // A width beyond a byte is written as the pen's, 1; the rest as read,
    // the 0 a peer writes for most figures included.
    const auto same = [](const CData& now, const CData& was) {
        const uint16_t width = was.m_nPenWidth > 255 ? 1 : was.m_nPenWidth;
        EXPECT_EQ(now.m_nPenColor, was.m_nPenColor);
        EXPECT_EQ(now.m_nPenStyle, was.m_nPenStyle);
        EXPECT_EQ(now.m_nPenWidth, width);
        EXPECT_EQ(now.m_nLayer, was.m_nLayer);
        EXPECT_EQ(now.m_nGLayer, was.m_nGLayer);
        EXPECT_EQ(now.m_sFlg, was.m_sFlg);
    };
    ASSERT_EQ(back.JwwSen.size(), doc.JwwSen.size());
    for (size_t i = 0; i < doc.JwwSen.size(); ++i) {
        SCOPED_TRACE(i);
        same(back.JwwSen[i].Root, doc.JwwSen[i].Root);
        EXPECT_EQ(back.JwwSen[i].m_start_y, doc.JwwSen[i].m_start_y);
    }
    EXPECT_EQ(back.JwwSen[1].Root.m_nPenWidth, 7);
    ASSERT_EQ(back.JwwMoji.size(), doc.JwwMoji.size());
    for (size_t i = 0; i < doc.JwwMoji.size(); ++i)
        same(back.JwwMoji[i].Root, doc.JwwMoji[i].Root);
    ASSERT_EQ(back.JwwTen.size(), doc.JwwTen.size());
    for (size_t i = 0; i < doc.JwwTen.size(); ++i)
        same(back.JwwTen[i].Root, doc.JwwTen[i].Root);
    ASSERT_EQ(back.JwwEnko.size(), doc.JwwEnko.size());
    for (size_t i = 0; i < doc.JwwEnko.size(); ++i)
        same(back.JwwEnko[i].Root, doc.JwwEnko[i].Root);
}

TEST(JwwSavedBack, ALineTypeOrPenTheDrawingHasNoneForShowsAsItsOwnAndComesBack)
{
    const JwwDocument doc = Plan();
    Drawing d;
    OpenInto(FileOf(doc), d);
    // Shown solid and in pen 2, as a line type without a pattern and a pen
    // beyond the file's eight are shown.
    const std::vector<Rdata> lines = d.of(DrSen);
    ASSERT_EQ(lines.size(), doc.JwwSen.size());
    EXPECT_EQ(lines[3].typ, 1);
    EXPECT_EQ(lines[4].col, 2);
    EXPECT_EQ(lines[5].typ, 1);
    EXPECT_EQ(d.of(Dren)[0].typ, 1);

    // A line type or pen changed here is the one written.
    for (Rdata& r : d.store->Fdata)
        if (r.ztyp == DrSen && r.y1 == 12 + 210)
            r.typ = 2;
        else if (r.ztyp == DrSen && r.y1 == 14 + 210)
            r.col = 5;
    const JwwDocument back = SavedBack(d);
    ASSERT_EQ(back.JwwSen.size(), doc.JwwSen.size());
    EXPECT_EQ(back.JwwSen[3].Root.m_nPenStyle, 2);
    EXPECT_EQ(back.JwwSen[4].Root.m_nPenColor, 5);
    EXPECT_EQ(back.JwwSen[4].Root.m_nPenStyle, 3);
    EXPECT_EQ(back.JwwSen[5].Root.m_nPenStyle, 0);

    // A point of type 100 carries a code, turn and scale the drawing does
    // not hold: it goes back as the plain point it is here.
    JwwDocument special = NewDoc();
    CDataTen p = Ten(5, 5, Head(2, 100));
    p.m_nCode = 3;
    p.m_dBairitsu = 2;
    special.JwwTen.push_back(p);
    Drawing s;
    OpenInto(FileOf(special), s);
    const JwwDocument plain = SavedBack(s);
    ASSERT_EQ(plain.JwwTen.size(), 1u);
    EXPECT_EQ(plain.JwwTen[0].Root.m_nPenStyle, 1);
    EXPECT_EQ(plain.JwwTen[0].Root.m_nPenColor, 2);
}

TEST(JwwSavedBack, TemporaryPointsStayTemporary)
{
    const JwwDocument doc = Plan();
    Drawing d;
    OpenInto(FileOf(doc), d);
    const JwwDocument back = SavedBack(d);
    ASSERT_EQ(back.JwwTen.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back.JwwTen[i].m_bKariten, doc.JwwTen[i].m_bKariten);
        EXPECT_EQ(back.JwwTen[i].Root.m_nPenColor, doc.JwwTen[i].Root.m_nPenColor);
        EXPECT_EQ(back.JwwTen[i].m_start_x, doc.JwwTen[i].m_start_x);
    }
    // Read again, the temporary point is one in the drawing too.
    Drawing again;
    QByteArray bytes;
    ASSERT_TRUE(BuildJwwDrawing(d.source(), bytes));
    OpenInto(bytes, again);
    const std::vector<Rdata> points = again.of(DrTen);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].tkakudo, 1);
    EXPECT_EQ(points[1].tkakudo, 0);
}

TEST(JwwSavedBack, NamesComeBackWholeAndANativeFileCutsThemAtACharacter)
{
    const JwwDocument doc = Plan();
    Drawing d;
    OpenInto(FileOf(doc), d);
    const model::LayerGroupNames& names = d.records.Names;
    EXPECT_EQ(names.layerName(1, 2), QStringLiteral("計画建物－天空率"));
    EXPECT_EQ(names.layerName(0, 3), QStringLiteral(" 5m10mライン"));
    EXPECT_EQ(names.groupName(2), QStringLiteral("天空図建物位置確認の図面群"));
    EXPECT_EQ(d.records.FirstSeta.JwFile_Koment, QStringLiteral("木造平面図"));

    const JwwDocument back = SavedBack(d);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(back.JWWHd.m_aStrLayName[i].text(), doc.JWWHd.m_aStrLayName[i].text()) << i;
    for (int g = 0; g < 16; ++g)
        EXPECT_EQ(back.JWWHd.m_aStrGLayName[g].text(), doc.JWWHd.m_aStrGLayName[g].text()) << g;
    EXPECT_EQ(back.JWWHd.m_strMemo.text(), QStringLiteral("木造平面図"));

    // A native file's fields hold 8 and 16 bytes: cut where a character
    // ends, never inside one.
    QTemporaryDir dir;
    ryjtest::Canvas c;
    const QString path = dir.filePath("plan.ryj");
    {
        TRyOpenSaveobj obj(path, d.records);
        ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
    }
    model::ProgramRecords read;
    ryjtest::Canvas c2;
    TRyOpenSaveobj obj(path, read);
    ASSERT_TRUE(obj.Ry_Open(c2.rc(), c2.bar, 0, false, 0));
    const struct {
        int group, layer;
        const char* cut;
    } layers[] = {
        {1, 2, "計画建物"},     // 8 bytes of double-byte characters
        {0, 3, " 5m10mラ"},     // 6 single bytes and one double
        {0, 4, "短い"},         // whole
    };
    for (const auto& l : layers)
        EXPECT_EQ(read.Names.layerName(l.group, l.layer), QString::fromUtf8(l.cut));
    EXPECT_EQ(read.Names.groupName(2), QStringLiteral("天空図建物位置確"));
}

TEST(JwwSavedBack, ANameSetAnewReplacesTheWholeOne)
{
    model::LayerGroupNames names;
    names.keepLayerName(0, 1, QStringLiteral("計画建物－天空率"));
    EXPECT_EQ(names.layerName(0, 1), QStringLiteral("計画建物－天空率"));
    names.setLayerName(0, 1, QStringLiteral("計画"));
    EXPECT_EQ(names.layerName(0, 1), QStringLiteral("計画"));
    // A name typed here is cut to the field, its first bytes those of the
    // whole name it replaces.
    names.keepLayerName(0, 3, QStringLiteral("計画建物－天空率"));
    names.setLayerName(0, 3, QStringLiteral("計画建物－天空率"));
    EXPECT_EQ(names.layerName(0, 3), QStringLiteral("計画建物"));
    // An image read anew wins over the whole name it no longer holds.
    names.keepLayerName(0, 2, QStringLiteral("天空図建物位置確認"));
    model::SetShortString(names.image.data() + 2 * model::LayerNameBytes, model::LayerNameBytes,
                          QStringLiteral("別"));
    EXPECT_EQ(names.layerName(0, 2), QStringLiteral("別"));
}

} // namespace jww_round_trip_test
