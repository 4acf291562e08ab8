// A JWW file opened and saved back without an edit: every record comes back
// as it was read, attribute by attribute, and the names the drawing holds
// whole go into a native file cut at a character boundary.

#include "exchange/jww_drawing_fixtures.h"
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

// A partner's lines, arcs, points and texts of curves (their curve
// attribute, the 32-bit group of their record's head): each goes back with
// its own, a copy of one with the one it was copied from, and a figure
// drawn here with none.
TEST(JwwSavedBack, CurveAttributesComeBackOnTheRecordsThatCarriedThem)
{
    JwwDocument doc = NewDoc();
    const uint32_t groups[] = {1, 0, 93, 0x80000001u};
    for (size_t i = 0; i < std::size(groups); ++i) {
        CData h = Head();
        h.m_lGroup = groups[i];
        const double y = 10.0 * double(i);
        doc.JwwSen.push_back(Sen(0, y, 50, y, h));
        doc.JwwEnko.push_back(Enko(100, y, 5, 0, 90, 0, h));
        doc.JwwTen.push_back(Ten(200, y, h));
        doc.JwwMoji.push_back(Moji(300, y, QStringLiteral("曲線"), 3, 3, 0, h));
    }
    Drawing d;
    OpenInto(FileOf(doc), d);
    FigureList& f = d.store->Fdata;
    // A copy of the line of group 93, moved, as the copy command makes it;
    // a line drawn here.
    std::vector<size_t> lines;
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i].ztyp == DrSen)
            lines.push_back(i);
    ASSERT_EQ(lines.size(), 4u);
    Rdata copy = f[lines[2]];
    const double offset = copy.y1 - 20; // where the paper puts the file's origin
    copy.y1 += 5;
    copy.y2 += 5;
    f.push_back(copy);
    f.push_back(LineRdata(0, 35 + offset, 50, 35 + offset, 1, 1));
    const JwwDocument back = SavedBack(d);
    ASSERT_EQ(back.JwwSen.size(), 6u);
    for (const CDataSen& s : back.JwwSen) {
        SCOPED_TRACE(s.m_start_y);
        const uint32_t want = s.m_start_y == 25 ? 93 : s.m_start_y == 35 ? 0 : groups[size_t(s.m_start_y / 10)];
        EXPECT_EQ(s.Root.m_lGroup, want);
    }
    ASSERT_EQ(back.JwwEnko.size(), 4u);
    ASSERT_EQ(back.JwwTen.size(), 4u);
    ASSERT_EQ(back.JwwMoji.size(), 4u);
    for (size_t i = 0; i < std::size(groups); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.JwwEnko[i].Root.m_lGroup, groups[i]);
        EXPECT_EQ(back.JwwTen[i].Root.m_lGroup, groups[i]);
        EXPECT_EQ(back.JwwMoji[i].Root.m_lGroup, groups[i]);
    }
    // And from the program's own file the same again.
    Drawing again;
    OpenInto(SavedBytes(d), again);
    EXPECT_TRUE(SavedBytes(again) == SavedBytes(d));
}

// A partner's texts in ＭＳ 明朝 at sizes no tenth of a millimetre holds
// (2.25 wide, 0.25 apart; 1.875 high; 0.3 wide), opened with a new user's
// settings, which take no font from the file: each goes back in its font,
// size and spacing to the last digit while it keeps its style; one given
// another style here goes in that style's size and font.
TEST(JwwSavedBack, ATextGoesBackInTheFontAndSizeItWasReadWith)
{
    JwwDocument doc = NewDoc();
    const QString mincho = QStringLiteral(u"ＭＳ 明朝");
    doc.JwwMoji.push_back(Moji(0, 0, QStringLiteral("表題"), 2.25, 3, 0.25, Head(), 0, mincho));
    doc.JwwMoji.push_back(Moji(0, 10, QStringLiteral("注記"), 1.875, 1.875, 0, Head(), 0, mincho));
    doc.JwwMoji.push_back(Moji(0, 20, QStringLiteral("細字"), 0.3, 2.5, 0.3, Head(), 0, QString()));
    doc.JwwMoji.push_back(Moji(0, 30, QStringLiteral("変更"), 2.25, 3, 0.25, Head(), 0, mincho));
    Drawing d;
    OpenInto(FileOf(doc), d);
    FigureList& f = d.store->Fdata;
    ASSERT_EQ(f.size(), 4u);
    f[3].no = 5; // given style 5 here
    const Rmoziretu2& five = d.canvas.FMyMoziRetu[5];
    const JwwDocument back = SavedBack(d);
    ASSERT_EQ(back.JwwMoji.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CDataMoji& was = doc.JwwMoji[i];
        const CDataMoji& now = back.JwwMoji[i];
        EXPECT_EQ(now.m_dSizeX, was.m_dSizeX);
        EXPECT_EQ(now.m_dSizeY, was.m_dSizeY);
        EXPECT_EQ(now.m_dKankaku, was.m_dKankaku);
        EXPECT_EQ(now.m_strFontName.text(), was.m_strFontName.text());
    }
    EXPECT_EQ(back.JwwMoji[3].m_dSizeX, five.Haba * 0.1);
    EXPECT_EQ(back.JwwMoji[3].m_strFontName.text(), five.fontname.isEmpty() ? QStringLiteral(u"ＭＳ ゴシック") : five.fontname);
    // From the program's own file the same again.
    Drawing again;
    OpenInto(SavedBytes(d), again);
    EXPECT_TRUE(SavedBytes(again) == SavedBytes(d));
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

namespace {

CDataTen FigurePoint(double x, double y, CData h, uint32_t code, double turn, double scale)
{
    CDataTen p = Ten(x, y, h);
    p.m_nCode = code;
    p.m_radKaitenKaku = turn;
    p.m_dBairitsu = scale;
    return p;
}

// Points of style 100 as a peer writes them, each with a code, turn and
// scale: one in group 1 layer 3, a temporary one in pen 300 with the
// largest code, one of code 0; a plain point beside them; and one inside
// a block placed twice as large and turned a quarter.
JwwDocument FigurePoints()
{
    JwwDocument doc = NewDoc();
    doc.JwwTen.push_back(FigurePoint(5, 5, Head(2, 100, 1, 3), 7, 0.5, 2.5));
    doc.JwwTen.push_back(FigurePoint(15, 5, Head(300, 100), 0xFFFFFFFFu, -1.25, 0.125));
    doc.JwwTen.back().m_bKariten = 1;
    doc.JwwTen.push_back(FigurePoint(25, 5, Head(4, 100), 0, 3, 1));
    doc.JwwTen.push_back(Ten(35, 5, Head(3)));
    Define(doc, 1, 1);
    doc.JwwBlockList.AddDataListTen(FigurePoint(10, 0, Head(5, 100), 12, 0.25, 1.5));
    doc.JwwBlock.push_back(Insert(1, -50, -50, 2, 2, 90, Head(1, 1, 2, 7)));
    return doc;
}

void ExpectSamePoint(const CDataTen& now, const CDataTen& was)
{
    EXPECT_NEAR(now.m_start_x, was.m_start_x, 1e-9);
    EXPECT_NEAR(now.m_start_y, was.m_start_y, 1e-9);
    EXPECT_EQ(now.Root.m_nPenStyle, was.Root.m_nPenStyle);
    EXPECT_EQ(now.Root.m_nPenColor, was.Root.m_nPenColor);
    EXPECT_EQ(now.Root.m_nLayer, was.Root.m_nLayer);
    EXPECT_EQ(now.Root.m_nGLayer, was.Root.m_nGLayer);
    EXPECT_EQ(now.m_bKariten, was.m_bKariten);
    // Only a point of style 100 has them in the file (a reader leaves the
    // previous point's in the others).
    if (was.Root.m_nPenStyle != 100)
        return;
    EXPECT_EQ(now.m_nCode, was.m_nCode);
    EXPECT_EQ(now.m_radKaitenKaku, was.m_radKaitenKaku);
    EXPECT_EQ(now.m_dBairitsu, was.m_dBairitsu);
}

// The points `FigurePoints` saves back: as read, the block's placed at
// (-50, -30) in the insertion's group and layer with the definition's code,
// turn and scale.
std::vector<CDataTen> FigurePointsSaved()
{
    std::vector<CDataTen> out = FigurePoints().JwwTen;
    out.push_back(FigurePoint(-50, -30, Head(5, 100, 2, 7), 12, 0.25, 1.5));
    return out;
}

} // namespace

TEST(JwwSavedBack, PointsOfStyleOneHundredComeBackWithTheirCodeTurnAndScale)
{
    Drawing d;
    OpenInto(FileOf(FigurePoints()), d);
    // Shown as plain points, solid, in pen 2 for the pen beyond eight.
    const std::vector<Rdata> shown = d.of(DrTen);
    ASSERT_EQ(shown.size(), 5u);
    for (const Rdata& p : shown)
        EXPECT_EQ(p.typ, 1);
    EXPECT_EQ(shown[1].col, 2);

    const std::vector<CDataTen> want = FigurePointsSaved();
    JwwDocument viaDocument;
    TJww_OpSaobj obj(QStringLiteral("t.jww"));
    ASSERT_TRUE(obj.Save(viaDocument, d.source(), 0));
    QByteArray bytes;
    ASSERT_TRUE(BuildJwwDrawing(d.source(), bytes));
    for (const JwwDocument& back : {SavedBack(d), viaDocument}) {
        ASSERT_EQ(back.JwwTen.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectSamePoint(back.JwwTen[i], want[i]);
        }
    }
    // Opened again and saved once more, nothing has changed.
    Drawing again;
    OpenInto(bytes, again);
    const JwwDocument twice = SavedBack(again);
    ASSERT_EQ(twice.JwwTen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSamePoint(twice.JwwTen[i], want[i]);
    }
}

TEST(JwwSavedBack, PointsOfStyleOneHundredComeBackFromADrawingOfManyRecords)
{
    JwwDocument doc = FigurePoints();
    AddLinesForTheLongForm(doc);
    Drawing d;
    OpenInto(FileOf(doc), d);
    const JwwDocument back = SavedBack(d);
    const std::vector<CDataTen> want = FigurePointsSaved();
    ASSERT_EQ(back.JwwTen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSamePoint(back.JwwTen[i], want[i]);
    }
    EXPECT_EQ(back.JwwSen.size(), doc.JwwSen.size());
}

TEST(JwwSavedBack, APointOfStyleOneHundredKeepsItsCodeWhileItKeepsItsStyle)
{
    JwwDocument doc = NewDoc();
    doc.JwwTen.push_back(FigurePoint(5, 5, Head(2, 100), 7, 0.5, 2.5));
    doc.JwwTen.push_back(FigurePoint(15, 5, Head(2, 100), 8, 0.75, 3));
    doc.JwwTen.push_back(FigurePoint(25, 5, Head(2, 100), 9, 1, 4));
    Drawing d;
    OpenInto(FileOf(doc), d);
    FigureList& f = d.store->Fdata;
    ASSERT_EQ(f.size(), 3u);
    // Moved here: still the file's point.
    f[0].tx1 += 10;
    // Given line type 2 here: a plain point of that type.
    f[1].typ = 2;
    // One kept from before its code was (style 100 remembered, the code
    // not): the plain point it was shown as.
    f[2].tdmy1 = f[2].tdmy2 = f[2].tdmy3 = 0;
    f[2].tdflg1 = 0;
    // One made here: a plain point.
    Rdata made;
    made.ztyp = DrTen;
    made.typ = 1;
    made.col = 3;
    made.tx1 = 297 + 35;
    made.ty1 = 210 + 5;
    f.push_back(made);

    const JwwDocument back = SavedBack(d);
    ASSERT_EQ(back.JwwTen.size(), 4u);
    ExpectSamePoint(back.JwwTen[0], FigurePoint(15, 5, Head(2, 100), 7, 0.5, 2.5));
    ExpectSamePoint(back.JwwTen[1], Ten(15, 5, Head(2, 2)));
    ExpectSamePoint(back.JwwTen[2], Ten(25, 5, Head(2, 1)));
    ExpectSamePoint(back.JwwTen[3], Ten(35, 5, Head(3, 1)));
}

TEST(JwwSavedBack, ColourNumbersAboveTheEightPensComeBackOnEveryKind)
{
    // Colour numbers as a peer writes them for its extended colours: one
    // past a byte, and a large one.
    for (const uint16_t pen : {uint16_t(9), uint16_t(256), uint16_t(300), uint16_t(0x1234)}) {
        SCOPED_TRACE(pen);
        JwwDocument doc = NewDoc();
        doc.JwwSen.push_back(Sen(0, 0, 100, 0, Head(pen, 2)));
        doc.JwwEnko.push_back(Enko(50, 50, 10, 0, 90, 0, Head(pen, 1)));
        doc.JwwTen.push_back(Ten(5, 5, Head(pen)));
        doc.JwwTen.push_back(FigurePoint(6, 5, Head(pen, 100), 3, 0.5, 2));
        doc.JwwMoji.push_back(Moji(10, 10, QStringLiteral("和室"), 3, 3, 0, Head(pen)));
        CDataSolid solid;
        solid.Root = Head(pen);
        solid.m_start_x = 0;
        solid.m_start_y = 20;
        solid.m_end_x = 10;
        solid.m_end_y = 20;
        solid.m_DPoint2_x = solid.m_DPoint3_x = 5;
        solid.m_DPoint2_y = solid.m_DPoint3_y = 30;
        doc.JwwSolid.push_back(solid);
        Drawing d;
        OpenInto(FileOf(doc), d);
        JwwDocument viaDocument;
        TJww_OpSaobj obj(QStringLiteral("t.jww"));
        ASSERT_TRUE(obj.Save(viaDocument, d.source(), 0));
        for (const JwwDocument& back : {SavedBack(d), viaDocument}) {
            ASSERT_EQ(back.JwwSen.size(), 1u);
            ASSERT_EQ(back.JwwEnko.size(), 1u);
            ASSERT_EQ(back.JwwTen.size(), 2u);
            ASSERT_EQ(back.JwwMoji.size(), 1u);
            ASSERT_EQ(back.JwwSolid.size(), 1u);
            EXPECT_EQ(back.JwwSen[0].Root.m_nPenColor, pen);
            EXPECT_EQ(back.JwwSen[0].Root.m_nPenStyle, 2);
            EXPECT_EQ(back.JwwEnko[0].Root.m_nPenColor, pen);
            EXPECT_EQ(back.JwwTen[0].Root.m_nPenColor, pen);
            ExpectSamePoint(back.JwwTen[1], doc.JwwTen[1]);
            EXPECT_EQ(back.JwwMoji[0].Root.m_nPenColor, pen);
            EXPECT_EQ(back.JwwSolid[0].Root.m_nPenColor, pen);
            EXPECT_EQ(back.JwwSolid[0].m_Color, 0u);
        }
    }
}

namespace {

// A plan whose header has text kinds of its own (2, 2.5, ... 6.5 mm, the
// colour numbers 10 down to 1) and whose texts name kinds in another order
// than the one in which they claim styles: 5 mm of kind 7 (style 1), 2 mm of
// kind 1 (style 2), a free 4.2 mm (style 3), 3 mm of kind 3 in italic
// (style 4), and 5 mm of kind 7 again (style 1).
JwwDocument KindsPlan()
{
    JwwDocument doc = NewDoc();
    for (int i = 0; i < 10; ++i) {
        JWWMoji& k = doc.JWWHd.m_Moji[i];
        k.m_adMojiX = k.m_adMojiy = 2 + 0.5 * i;
        k.m_adMojiD = i == 1 ? 0.5 : 0;
        k.m_anMojiCol = static_cast<uint32_t>(10 - i);
    }
    const auto text = [&doc](double x, const QString& s, double size, uint32_t kind) {
        doc.JwwMoji.push_back(Moji(x, 10, s, size, size, 0, Head(1)));
        doc.JwwMoji.back().m_nMojiShu = kind;
    };
    text(10, QStringLiteral("一"), 5, 7);
    text(20, QStringLiteral("二"), 2, 1);
    text(30, QStringLiteral("三"), 4.2, 0);
    text(40, QStringLiteral("四"), 3, 1003);
    text(50, QStringLiteral("五"), 5, 7);
    return doc;
}

std::vector<uint32_t> KindsOf(const JwwDocument& doc)
{
    std::vector<uint32_t> out;
    for (const CDataMoji& m : doc.JwwMoji)
        out.push_back(m.m_nMojiShu);
    return out;
}

void ExpectKindsOf(const JwwDocument& back, const JwwDocument& was)
{
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(back.JWWHd.m_Moji[i], was.JWWHd.m_Moji[i]);
    }
}

// The document of both ways the drawing is saved.
std::vector<JwwDocument> BothSaves(const Drawing& d)
{
    JwwDocument viaDocument;
    TJww_OpSaobj obj(QStringLiteral("t.jww"));
    EXPECT_TRUE(obj.Save(viaDocument, d.source(), 0));
    return {SavedBack(d), viaDocument};
}

} // namespace

TEST(JwwSavedBack, TextKindsComeBackInTheFilesOrder)
{
    const JwwDocument doc = KindsPlan();
    Drawing d;
    OpenInto(FileOf(doc), d);
    // The open itself is as before: the texts claim styles 1 to 4 in turn.
    const std::vector<Rdata> texts = d.of(DrMozi);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].no, 1);
    EXPECT_EQ(texts[1].no, 2);
    EXPECT_EQ(texts[2].no, 3);
    EXPECT_EQ(texts[3].no, 4);
    EXPECT_EQ(texts[4].no, 1);
    EXPECT_EQ(d.canvas.FMyMoziRetu[1].Haba, 50);
    EXPECT_EQ(d.canvas.FMyMoziRetu[5].Haba, 40); // kind 5, claimed by no text
    EXPECT_EQ(texts[3].itaric, 1);

    const std::vector<uint32_t> want = {7, 1, 0, 1003, 7};
    for (const JwwDocument& back : BothSaves(d)) {
        ExpectKindsOf(back, doc);
        EXPECT_EQ(KindsOf(back), want);
    }
    // Opened again and saved once more: still the file's.
    QByteArray bytes;
    ASSERT_TRUE(BuildJwwDrawing(d.source(), bytes));
    Drawing again;
    OpenInto(bytes, again);
    const JwwDocument twice = SavedBack(again);
    ExpectKindsOf(twice, doc);
    EXPECT_EQ(KindsOf(twice), want);
}

TEST(JwwSavedBack, TextKindsComeBackFromADrawingOfManyRecords)
{
    JwwDocument doc = KindsPlan();
    AddLinesForTheLongForm(doc);
    Drawing d;
    OpenInto(FileOf(doc), d);
    const JwwDocument back = SavedBack(d);
    ExpectKindsOf(back, doc);
    EXPECT_EQ(KindsOf(back), (std::vector<uint32_t>{7, 1, 0, 1003, 7}));
}

TEST(JwwSavedBack, AStyleChangedAfterTheOpenIsWhatTheKindsBecome)
{
    for (const int changed : {1, 7}) {
        SCOPED_TRACE(changed);
        Drawing d;
        OpenInto(FileOf(KindsPlan()), d);
        d.canvas.FMyMoziRetu[static_cast<size_t>(changed)].Haba += 5;
        const int width1 = changed == 1 ? 55 : 50;
        for (const JwwDocument& back : BothSaves(d)) {
            // The styles as they are now, kind i from style i, each text
            // the number of its style.
            const auto& k = back.JWWHd.m_Moji;
            EXPECT_DOUBLE_EQ(k[0].m_adMojiX, width1 * 0.1);
            EXPECT_DOUBLE_EQ(k[0].m_adMojiy, 5.0);
            EXPECT_DOUBLE_EQ(k[1].m_adMojiX, 2.0);
            EXPECT_DOUBLE_EQ(k[2].m_adMojiX, 4.2);
            EXPECT_DOUBLE_EQ(k[3].m_adMojiX, 3.0);
            EXPECT_DOUBLE_EQ(k[6].m_adMojiX, changed == 7 ? 5.5 : 5.0);
            EXPECT_DOUBLE_EQ(k[1].m_adMojiD, 0);
            // Every style's colour is pen 1's: colour number 1.
            EXPECT_EQ(k[0].m_anMojiCol, 1u);
            EXPECT_EQ(KindsOf(back), (std::vector<uint32_t>{1, 2, 3, 4, 1}));
        }
    }
}

TEST(JwwSavedBack, ATextKeepsItsKindWhileItKeepsItsStyleSizeAndItalic)
{
    Drawing d;
    OpenInto(FileOf(KindsPlan()), d);
    FigureList& f = d.store->Fdata;
    ASSERT_EQ(f.size(), 5u);
    // Moved here: still the file's text.
    f[0].mx1 += 10;
    f[0].mx2 += 10;
    // Given another style here: the number of its style.
    f[1].no = 3;
    f[4].no = 2;
    // No longer italic: the number of its style.
    f[3].itaric = 0;
    // Changed in place, as the text commands make it anew: the text made
    // in its place keeps the kind while it keeps the style.
    for (const uint8_t style : {uint8_t(3), uint8_t(5)}) {
        Rdata made;
        made.ztyp = DrMozi;
        CarryHead(made, f[2]);
        made.no = made.col = style;
        made.mx1 = 60;
        made.mx2 = 70;
        d.store->FStrList << QStringLiteral("三畳");
        made.s = static_cast<int32_t>(d.store->FStrList.size() - 1);
        f.push_back(made);
    }
    // Read before texts kept their kind.
    d.store->FKept.update(f[2], [](model::FigureKept& k) { k.jwwText = false; });
    // Made here in style 1.
    Rdata own;
    own.ztyp = DrMozi;
    own.no = own.col = 1;
    d.store->FStrList << QStringLiteral("新");
    own.s = static_cast<int32_t>(d.store->FStrList.size() - 1);
    f.push_back(own);

    for (const JwwDocument& back : BothSaves(d)) {
        ASSERT_EQ(back.JwwMoji.size(), 8u);
        EXPECT_EQ(back.JwwMoji[0].m_start_x, 20);
        EXPECT_EQ(KindsOf(back), (std::vector<uint32_t>{7, 3, 3, 4, 2, 0, 5, 1}));
    }
}

TEST(JwwSavedBack, ATextOfAStyleBeyondTheKindsKeepsItsKindUntilItsStyleIsResized)
{
    // Eleven sizes: the eleventh text claims style 11, and names kind 6.
    JwwDocument doc = NewDoc();
    for (int i = 1; i <= 11; ++i) {
        doc.JwwMoji.push_back(Moji(10 * i, 10, QStringLiteral("字"), i, i, 0, Head(1)));
        doc.JwwMoji.back().m_nMojiShu = i == 11 ? 6 : 0;
    }
    Drawing d;
    OpenInto(FileOf(doc), d);
    ASSERT_EQ(d.of(DrMozi).back().no, 11);
    EXPECT_EQ(SavedBack(d).JwwMoji.back().m_nMojiShu, 6u);
    d.canvas.FMyMoziRetu[11].takasa = 120;
    const JwwDocument resized = SavedBack(d);
    EXPECT_EQ(resized.JwwMoji.back().m_nMojiShu, 0u);
    EXPECT_DOUBLE_EQ(resized.JwwMoji.back().m_dSizeY, 12.0);
}

} // namespace jww_round_trip_test
