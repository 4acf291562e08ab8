// Reading native drawing files of the current version: round trips, the
// reading options, refusals, previews, working copies and placed pictures.

#include "model/native_file_fixtures.h"

#include "model/native_file/native_file_parse.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace native_file_read_test {

using namespace ryjtest;

namespace {

// The fixture gives each test a fresh temporary folder, one set of program records and a recorder
// that collects message boxes. Tests fill a Canvas, write it through a TRyOpenSaveobj, open the
// bytes into a second Canvas and compare the two. Some patch or splice the bytes in between to
// reach refusals, damaged texts and odd picture lines. Saving and opening share the same records,
// so a value found there after an open proves nothing unless the test cleared, changed or copied
// it first.
class NativeReadTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    model::ProgramRecords records;
    platform::MessageBoxRecorder boxes;

    NativeReadTest() { FillRecords(records); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A small picture file.
    QString png(const QString& name, const QString& folder = QString())
    {
        // Twice as wide as high; tests that place this picture mostly pass a box of the same
        // proportion, such as 10 by 5.
        QImage img(4, 2, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString p = (folder.isEmpty() ? dir.path() : folder) + u'/' + name;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns one. On failure the path is still returned.
        EXPECT_TRUE(img.save(p, "PNG"));
        return p;
    }

    // Each call makes its own file object, so nothing but the canvas and the shared records
    // carries over from a save to a later open.
    bool save(Canvas& c, const QString& file)
    {
        TRyOpenSaveobj obj(file, records);
        return obj.Ry_save_bk(c.rc(), c.bar);
    }

    // With readtyp 0 the figures of hidden layers are read too; 1 leaves them out. The last
    // argument stays 0 and no layer target is passed, so the layer states land in the canvas's own
    // bar and store.
    bool open(Canvas& c, const QString& file, uint8_t readtyp = 0)
    {
        TRyOpenSaveobj obj(file, records);
        return obj.Ry_Open(c.rc(), c.bar, readtyp, false, 0);
    }

    // Builds the file's bytes in memory, which is why the object gets no path. Comparing two such
    // images shows whether anything that a save would write has changed, in the canvas or in the
    // records.
    QByteArray image(Canvas& c)
    {
        TRyOpenSaveobj obj(QString(), records);
        QByteArray b;
        EXPECT_TRUE(obj.BuildFile(c.rc(), c.bar, b));
        return b;
    }

    // A drawing with every stored kind, a figure of another kind and texts.
    void FillDrawing(Canvas& c)
    {
        FillSettings(c);
        Tdrawinp& st = c.store;
        // The layer states exist twice, in the bar and in the store. They are made equal here, and
        // a test that changes the bar afterwards leaves the store's copy behind.
        st.FRead_Check = c.bar.Read_Check;
        st.Fdata.push_back(Line(1, 2, 3, 4, 1, 2));
        Rdata t = Text(st, QStringLiteral("ｱｲｳ漢字①"), 0, 3, 4);
        // These three sizes are not expected back: the round trip test wants them as 0, so they
        // must start from something else to prove it.
        t.m_h = 5;
        t.m_w = 6;
        t.m_pt = 7;
        st.Fdata.push_back(t);
        Rdata box = Line(0, 0, 9, 9);
        // The kind that is not stored. Six figures are pushed here, and a full read gives five.
        box.ztyp = DrBox;
        st.Fdata.push_back(box);
        st.Fdata.push_back(Circle(5, 6, 7, 15, 15));
        st.Fdata.push_back(Point(8, 9, 2, 0));
        st.Fdata.push_back(Text(st, QStringLiteral("second"), 60));
        // Texts name their string by its index in this list, so an empty slot has to keep its
        // place; dropping one would shift the strings after it.
        st.FStrList.append(QString()); // an emptied slot travels as well
    }
};

bool SameBytes(const Rdata& a, const Rdata& b) { return SameRecordBytes(a, b); }

} // namespace

TEST_F(NativeReadTest, RoundTripKeepsEveryField)
{
    Canvas a;
    FillDrawing(a);
    ASSERT_TRUE(save(a, path("a.ryj")));
    const QString comment = records.FirstSeta.JwFile_Koment;
    // A full copy, taken before the records are wiped. The later comparisons need it because the
    // open writes into the same records object.
    const model::ProgramRecords written = records;
    // From here to the loop below, what the save left in the records is blanked, so that a match
    // after the open can only come from the file.
    records.FirstSeta.JwFile_Koment.clear();
    records.SunpoSet.fill(0);
    records.Names = model::LayerGroupNames{};
    for (auto& e : records.FillPicturePaths)
        e.fill(QString());

    Canvas b;
    // A marker for the one style field that the file does not carry: 77 must survive the read.
    for (auto& m : b.settings.FMyMoziRetu)
        m.itaric = 77;
    ASSERT_TRUE(open(b, path("a.ryj")));
    EXPECT_TRUE(boxes.boxes().empty());

    const DocumentSettings& s = b.settings;
    const DocumentSettings& o = a.settings;
    EXPECT_EQ(records.FirstSeta.RyFileHan, QStringLiteral("Ry(Qo_K)"));
    EXPECT_EQ(records.FirstSeta.JwFile_Koment, comment);
    EXPECT_EQ(s.FPapa_No, o.FPapa_No);
    EXPECT_EQ(s.FGrupe_Scale, o.FGrupe_Scale);
    EXPECT_EQ(s.FWriteGrupe_No, 5);
    EXPECT_EQ(s.FWriteReiya_No, 7);
    EXPECT_EQ(b.bar.FWriteGrupe_No, 5);
    EXPECT_EQ(b.bar.FWriteReiya_No, 7);
    // The group to write on reaches three places: the settings, the bar's own field and the bar's
    // FRG_ban. They have to agree after an open.
    EXPECT_EQ(b.bar.FRG_ban, 5);
    EXPECT_EQ(b.bar.Read_Check, a.bar.Read_Check);
    EXPECT_EQ(b.store.FRead_Check, a.bar.Read_Check);
    EXPECT_EQ(b.bar.LCheck, a.bar.LCheck);
    EXPECT_EQ(b.bar.LGCheck, a.bar.LGCheck);
    EXPECT_EQ(b.bar.FR_ban, a.bar.FR_ban);
    for (int i = 0; i < 61; ++i) {
        Rmoziretu2 expected = o.FMyMoziRetu[i];
        expected.itaric = 77; // not in the file
        EXPECT_EQ(s.FMyMoziRetu[i], expected) << i;
    }
    // Starts at 1 because entry 0 is special: after a read it holds the drawing's Color, which is
    // checked after the loop.
    for (int p = 1; p < PenCount; ++p) {
        EXPECT_EQ(s.Pen_color[p], o.Pen_color[p]);
        EXPECT_EQ(s.Pen_width[p], o.Pen_width[p]);
        EXPECT_EQ(s.Pen_Tenkei[p], o.Pen_Tenkei[p]);
        EXPECT_EQ(s.Prdot_color[p], o.Prdot_color[p]);
    }
    EXPECT_EQ(s.Pen_color[0], o.Color);
    EXPECT_EQ(s.Color, o.Color);
    for (int g = 0; g < 16; ++g) {
        const Rbetanuri& x = s.Betanuri[g];
        const Rbetanuri& y = o.Betanuri[g];
        EXPECT_EQ(x.leiya_d, y.leiya_d);
        EXPECT_EQ(x.leiya_f2, y.leiya_f2);
        EXPECT_EQ(x.ironuriTyp, y.ironuriTyp);
        EXPECT_EQ(x.Houkou_f, y.Houkou_f);
        // The fill paths are compared with the records and not with the first canvas: entry 0 of a
        // group's paths goes to Filepath_d and entry 2 to filepath_f.
        EXPECT_EQ(x.Filepath_d, written.FillPicturePaths[g][0]);
        EXPECT_EQ(x.filepath_f, written.FillPicturePaths[g][2]);
    }
    EXPECT_EQ(s.FPrintMoziiro, 2);
    EXPECT_EQ(s.FPrintSeniro, 1);
    EXPECT_EQ(s.Senpitch, o.Senpitch);
    EXPECT_EQ(s.prSenpitch, o.prSenpitch);
    EXPECT_EQ(records.SunpoSet, written.SunpoSet);
    EXPECT_EQ(records.Names.image, written.Names.image);
    EXPECT_EQ(records.Names.layerName(3, 4), QStringLiteral("L3-4"));
    EXPECT_EQ(records.FillPicturePaths, written.FillPicturePaths);
    EXPECT_EQ(s.FGridview, 2);
    EXPECT_TRUE(s.FGridType);
    EXPECT_EQ(s.SunPo.Grd_x, 5.5);
    EXPECT_EQ(s.SunPo.Grd_y, 6.5);
    EXPECT_EQ(s.SunPo.Grd_kx, 1.25);
    EXPECT_EQ(s.SunPo.Grd_ky, -2.5);
    EXPECT_EQ(s.SunPo.Grd_Kakudo, 30);

    // Figures of the four kinds in their order; the rectangle is not stored.
    EXPECT_EQ(b.store.FStrList, a.store.FStrList);
    ASSERT_EQ(b.store.Fdata.Count(), 5);
    std::vector<Rdata> expected;
    for (const Rdata& d : a.store.Fdata)
        if (d.ztyp != DrBox)
            expected.push_back(d);
    // Entry 1 is the text with style 0. The comparison below covers the whole record, so the
    // fields that a round trip changes must be set to their read values first.
    expected[1].m_h = expected[1].m_w = expected[1].m_pt = 0;
    expected[1].no = 60; // style 0 comes back as 60
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_TRUE(SameBytes(b.store.Fdata[k], expected[k])) << k;
    // Counts are kept by group, layer and kind. Index 1 counts texts, here the one on group 3,
    // layer 4; index 0 counts the circle on 15, 15.
    EXPECT_EQ(b.store.Kazu_Data[3][4][1], 1);
    EXPECT_EQ(b.store.Kazu_Data[15][15][0], 1);
}

TEST_F(NativeReadTest, ResavingAReadFileIsByteExact)
{
    Canvas a;
    FillDrawing(a);
    const QString pic = png(QStringLiteral("pic.png"));
    // The picture must be added before the first image is built, since its line is part of the
    // bytes compared.
    ASSERT_TRUE(a.store.BitMapdata_add(10, 20, 52, 41, 1, 1, pic, 0, false));
    const QByteArray first = image(a);
    ASSERT_TRUE(WriteAll(path("a.ryj"), first));

    Canvas b;
    ASSERT_TRUE(open(b, path("a.ryj")));
    EXPECT_EQ(b.store.BitMap_Ban, 1);
    // The read does change some values, for instance style 0 into 60 and the text's sizes into 0.
    // Equal bytes therefore also show that a save writes the same for both forms, so opening and
    // saving again does not alter a file.
    EXPECT_EQ(image(b), first);
}

TEST_F(NativeReadTest, OptionsOffKeepTheCanvasChoices)
{
    Canvas a;
    FillDrawing(a);
    ASSERT_TRUE(save(a, path("a.ryj")));
    // Reset only after the save, so the file is complete and just the read is restricted.
    records.ReadOptions = model::NativeReadOptions{};
    // A colour found neither in the file nor on the canvas by design of the test: if the open fell
    // back to it, the Color check below would fail.
    records.ReadOptions.defaultColor = 0x777777;

    Canvas b;
    // The markers differ from field to field, so a mix-up between screen and print colours or
    // between the two font names shows as well.
    for (auto& m : b.settings.FMyMoziRetu) {
        m.col = 0xAA;
        m.Pcol = 0xBB;
        m.PBcol = 0xCC;
        m.fontname = QStringLiteral("keep");
        m.Pfontname = QStringLiteral("keep too");
        m.Futosa = 700;
    }
    b.settings.Pen_color.fill(0xDD);
    b.settings.Pen_width.fill(9);
    b.settings.Color = 0xEE;
    ASSERT_TRUE(open(b, path("a.ryj")));

    for (int i = 0; i < 61; ++i) {
        const Rmoziretu2& m = b.settings.FMyMoziRetu[i];
        EXPECT_EQ(m.col, 0xAAu);
        EXPECT_EQ(m.Pcol, 0xBBu);
        EXPECT_EQ(m.PBcol, 0xCCu);
        EXPECT_EQ(m.fontname, QStringLiteral("keep"));
        EXPECT_EQ(m.Pfontname, QStringLiteral("keep too"));
        EXPECT_EQ(m.Futosa, 700);
        EXPECT_EQ(m.Haba, a.settings.FMyMoziRetu[i].Haba) << "sizes are always read";
    }
    EXPECT_EQ(b.settings.Pen_color[5], 0xDDu);
    EXPECT_EQ(b.settings.Pen_width[5], 9);
    EXPECT_EQ(b.settings.Color, 0xEEu) << "a current file keeps the canvas colour";
    // Pen 0 takes the file's drawing colour even with the options off, while pen 5 and Color
    // itself keep the canvas's values.
    EXPECT_EQ(b.settings.Pen_color[0], a.settings.Color);
    // Always replaced.
    EXPECT_EQ(b.settings.Pen_Tenkei, a.settings.Pen_Tenkei);
    EXPECT_EQ(b.settings.Prdot_color[7], a.settings.Prdot_color[7]);
    EXPECT_EQ(b.settings.Senpitch, a.settings.Senpitch);
    EXPECT_EQ(b.settings.Betanuri[3].leiya_e, a.settings.Betanuri[3].leiya_e);
}

TEST_F(NativeReadTest, FontNamesAreCutToTheirEightyBytes)
{
    Canvas a;
    a.settings.FMyMoziRetu[1].fontname = QString(50, QChar(0x3042)); // 100 bytes in CP932
    // 79 single bytes and one double-byte character make 81 bytes. A cut at 80 would leave half a
    // character, so the whole character goes and 79 bytes remain.
    a.settings.FMyMoziRetu[2].Pfontname = QString(79, u'a') + QChar(0x3042);
    ASSERT_TRUE(save(a, path("a.ryj")));
    Canvas b;
    ASSERT_TRUE(open(b, path("a.ryj")));
    // 80 bytes hold 40 of the 50 double-byte characters.
    EXPECT_EQ(b.settings.FMyMoziRetu[1].fontname, QString(40, QChar(0x3042)));
    EXPECT_EQ(b.settings.FMyMoziRetu[2].Pfontname, QString(79, u'a'))
        << "a double-byte character is never split";
}

TEST_F(NativeReadTest, LinePatternOneStartsWithOne)
{
    Canvas a;
    // The first value 7 is expected back as 1, in the screen and in the print pattern; 2, 3 and 4
    // stay as they are.
    a.settings.Senpitch[1] = {7, 2, 3, 4};
    a.settings.prSenpitch[1] = {7.5, 2, 3, 4};
    ASSERT_TRUE(save(a, path("a.ryj")));
    Canvas b;
    ASSERT_TRUE(open(b, path("a.ryj")));
    EXPECT_EQ(b.settings.Senpitch[1], (RSenpitch{1, 2, 3, 4}));
    EXPECT_EQ(b.settings.prSenpitch[1], (RprSenpitch{1.0, 2, 3, 4}));

    // Only when some pattern has a first value that is not negative.
    for (int i = 1; i <= 40; ++i) {
        // The loop has to cover the 40 patterns in both tables: a single first value of 0 or more
        // would bring back the replacement by 1.
        a.settings.Senpitch[i][0] = -1;
        a.settings.prSenpitch[i][0] = -1;
    }
    ASSERT_TRUE(save(a, path("a.ryj")));
    Canvas c;
    ASSERT_TRUE(open(c, path("a.ryj")));
    EXPECT_EQ(c.settings.Senpitch[1][0], -1);
    EXPECT_EQ(c.settings.prSenpitch[1][0], -1.0);
}

TEST_F(NativeReadTest, RefusedFilesLeaveTheDrawingAlone)
{
    Canvas a;
    FillDrawing(a);
    ASSERT_TRUE(save(a, path("a.ryj")));
    QByteArray bytes = ReadAll(path("a.ryj"));

    struct Case {
        const char* name;
        QByteArray file;
        QString message;
    };
    QByteArray lowerMagic = bytes;
    // The magic's text begins at byte 2, so byte 5 is its fourth character, the Q. One changed
    // letter case is enough for a refusal.
    lowerMagic[2 + 3] = 'q'; // "Ry(qo_K)"
    QByteArray newer = bytes;
    // The version's text begins at byte 13, so byte 16 is its last digit: 4.10 becomes 4.11, the
    // smallest step that counts as too new.
    newer[11 + 2 + 3] = '1'; // "4.11"
    const QString notNative = QStringLiteral("このファイルは,Rycadﾃﾞ-ﾀ-ファイルではありません！");
    const QString tooNew = QStringLiteral("下位ﾊﾞ-ｼﾞｮﾝでは、このﾌｧｲﾙを開く事ができません！\n\r"
                                          "最新ﾊﾞ-ｼﾞｮﾝにｱｯﾌﾟｸﾞﾚ-ﾄﾞしてください");
    const Case cases[] = {
        {"magic in other case", lowerMagic, notNative},
        {"empty file", QByteArray(), notNative},
        {"version 4.11", newer, tooNew},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(WriteAll(path("bad.ryj"), k.file));
        Canvas b;
        FillDrawing(b);
        // Must come before the image is taken, because the comment is part of what a save writes;
        // set later, it would make the images differ without any fault of the open.
        records.FirstSeta.JwFile_Koment = QStringLiteral("kept");
        const QByteArray before = image(b);
        boxes.clear();
        TRyOpenSaveobj obj(path("bad.ryj"), records);
        EXPECT_FALSE(obj.Ry_Open(b.rc(), b.bar, 0, false, 0));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, k.message);
        EXPECT_EQ(boxes.boxes()[0].buttons, unsigned(platform::MbYes));
        EXPECT_EQ(image(b), before);
        EXPECT_EQ(records.FirstSeta.JwFile_Koment, QStringLiteral("kept"));

        // A preview tells nothing, and keeps the open's words for when the
        // user opens the file.
        const platform::MessageRequest told = boxes.boxes()[0];
        boxes.clear();
        TRyOpenSaveobj look(path("bad.ryj"), records);
        EXPECT_FALSE(look.Ry_Open_view(b.rc(), b.bar, 1, false, 0));
        EXPECT_TRUE(boxes.boxes().empty());
        // The preview returns false like the open, but keeps its message in the object.
        // ShowRefusal on that same object then shows the box with the same text, kind and buttons
        // as a direct open.
        EXPECT_EQ(look.refusal(), k.message);
        EXPECT_EQ(image(b), before);
        look.ShowRefusal();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, told.text);
        EXPECT_EQ(boxes.boxes()[0].kind, told.kind);
        EXPECT_EQ(boxes.boxes()[0].buttons, told.buttons);
    }
    // The last case of the loop had a correct magic and was refused for its version only, so the
    // records hold the normal magic at this point.
    EXPECT_EQ(records.FirstSeta.RyFileHan, QStringLiteral("Ry(Qo_K)"));
    {
        TRyOpenSaveobj obj(path("bad.ryj"), records);
        Canvas b;
        // Written after the object was made: the file's content is read when Ry_Open is called,
        // not in the constructor.
        ASSERT_TRUE(WriteAll(path("bad.ryj"), lowerMagic));
        EXPECT_FALSE(obj.Ry_Open(b.rc(), b.bar, 0, false, 0));
        EXPECT_EQ(records.FirstSeta.RyFileHan, QStringLiteral("Ry(qo_K)")) << "kept even when refused";
    }

    // A file that is not there, or cannot be read whole, is refused silently.
    boxes.clear();
    Canvas b;
    EXPECT_FALSE(open(b, path("none.ryj")));
    TRyOpenSaveobj view(path("none.ryj"), records);
    EXPECT_FALSE(view.Ry_Open_view(b.rc(), b.bar, 1, false, 0));
    // A folder in place of a file: it exists, but it cannot be read as one.
    EXPECT_FALSE(open(b, dir.path()));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(NativeReadTest, VersionValues)
{
    // The version is taken as a decimal number, so 4.10 equals 4.1. Text that is not a number, and
    // empty text, count as 1.2.
    EXPECT_EQ(model::ryj::VersionValue(QStringLiteral("4.10")), 4.1);
    EXPECT_EQ(model::ryj::VersionValue(QStringLiteral("3.16")), 3.16);
    EXPECT_EQ(model::ryj::VersionValue(QStringLiteral("v4")), 1.2);
    EXPECT_EQ(model::ryj::VersionValue(QString()), 1.2);
}

TEST_F(NativeReadTest, LayerFilterOfPreviewsAndReadTypeOne)
{
    Canvas a;
    // One layer of each state gets a figure. Only the hidden one is filtered out, so 3 figures are
    // read with type 0 and 2 with type 1.
    a.bar.Read_Check = FilledReadCheck(LayerEditable);
    a.bar.Read_Check[1][2] = LayerHidden;
    a.bar.Read_Check[3][3] = LayerDisplayOnly;
    a.store.Fdata.push_back(Line(0, 0, 1, 1, 1, 2)); // hidden
    a.store.Fdata.push_back(Point(0, 0, 3, 3));      // display only
    a.store.Fdata.push_back(Circle(0, 0, 1, 0, 0));  // editable
    ASSERT_TRUE(save(a, path("a.ryj")));

    Canvas all;
    ASSERT_TRUE(open(all, path("a.ryj"), 0));
    EXPECT_EQ(all.store.Fdata.Count(), 3);

    Canvas filtered;
    ASSERT_TRUE(open(filtered, path("a.ryj"), 1));
    ASSERT_EQ(filtered.store.Fdata.Count(), 2);
    // The point on the display-only layer comes first now, because the line before it was left
    // out.
    EXPECT_EQ(filtered.store.Fdata[0].ztyp, DrTen);

    Canvas preview;
    TRyOpenSaveobj obj(path("a.ryj"), records);
    // Read type 0 is passed on purpose: for an open it means no filter, yet the preview still
    // gives 2 figures.
    ASSERT_TRUE(obj.Ry_Open_view(preview.rc(), preview.bar, 0, false, 0));
    EXPECT_EQ(preview.store.Fdata.Count(), 2) << "a preview always filters";
}

TEST_F(NativeReadTest, PreviewNeverChangesWhatTheNextSaveWrites)
{
    Canvas other;
    FillDrawing(other);
    ASSERT_TRUE(save(other, path("other.ryj")));

    // Three record sets take part: the fixture's belong to the previewed file, mine to the current
    // drawing, and scratch receives what the preview reads.
    model::ProgramRecords mine;
    mine.FirstSeta.JwFile_Koment = QStringLiteral("my drawing");
    mine.SunpoSet.fill(0x42);
    mine.Names.setLayerName(0, 0, QStringLiteral("mine"));
    mine.FillPicturePaths[0][0] = QStringLiteral("/mine.bmp");
    // The preview runs on mine, so mine needs the fixture's reading options and not those of a new
    // record set.
    mine.ReadOptions = records.ReadOptions;
    Canvas current;
    TRyOpenSaveobj w(QString(), mine);
    QByteArray before;
    ASSERT_TRUE(w.BuildFile(current.rc(), current.bar, before));

    Canvas preview;
    model::ProgramRecords scratch;
    TRyOpenSaveobj view(path("other.ryj"), mine);
    ASSERT_TRUE(view.Ry_Open_view(preview.rc(), preview.bar, 1, false, 0, nullptr, &scratch));
    EXPECT_EQ(scratch.FirstSeta.JwFile_Koment, records.FirstSeta.JwFile_Koment);
    EXPECT_EQ(scratch.Names.layerName(3, 4), QStringLiteral("L3-4"));

    QByteArray after;
    ASSERT_TRUE(w.BuildFile(current.rc(), current.bar, after));
    EXPECT_EQ(after, before);
    // Mine has never opened a file, so its magic text is empty. A plain open would fill it even
    // when refusing, but a preview must not.
    EXPECT_TRUE(mine.FirstSeta.RyFileHan.isEmpty());
}

TEST_F(NativeReadTest, MainOpenSendsLayerStatesToTheMainWindow)
{
    Canvas a;
    a.bar.Read_Check = FilledReadCheck(LayerDisplayOnly);
    a.settings.FWriteGrupe_No = 4;
    ASSERT_TRUE(save(a, path("a.ryj")));

    Canvas side;
    LayerBarState mainBar;
    Tdrawinp mainStore;
    // Holds the bar and store that stand for the main window. With the last number 1 and this
    // target, the layer states and FRG_ban go there.
    const RyLayerTarget main{mainBar, mainStore};
    TRyOpenSaveobj obj(path("a.ryj"), records);
    ASSERT_TRUE(obj.Ry_Open(side.rc(), side.bar, 0, false, 1, &main));
    EXPECT_EQ(mainBar.Read_Check, FilledReadCheck(LayerDisplayOnly));
    EXPECT_EQ(mainStore.FRead_Check, FilledReadCheck(LayerDisplayOnly));
    EXPECT_EQ(mainBar.FRG_ban, 4);
    // The side canvas's store keeps the editable states; the file's display-only states must not
    // reach it.
    EXPECT_EQ(side.store.FRead_Check, FilledReadCheck(LayerEditable));
    EXPECT_EQ(side.settings.FWriteGrupe_No, 4) << "the canvas settings go to the canvas";
}

TEST_F(NativeReadTest, WorkingCopyReadsBackThroughTheOptions)
{
    Canvas a;
    FillDrawing(a);
    a.bar.Read_Check = FilledReadCheck(LayerEditable);
    // Only the bar is changed. The states used for the filter and handed on to the second bar are
    // the bar's, not the older copy in the store.
    a.bar.Read_Check[1][2] = LayerHidden; // the first line's layer
    records.ReadOptions.textColours = false;
    const QString comment = records.FirstSeta.JwFile_Koment;

    Canvas b;
    b.settings.FMyMoziRetu[4].col = 0x99;
    TRyOpenSaveobj obj(path("work.ryj"), records);
    // Saves from the first canvas and reads into the second in one call, through memory. The path
    // is given only to show that no file appears there.
    ASSERT_TRUE(obj.Ry_save_open(a.rc(), b.rc(), a.bar, b.bar));
    EXPECT_FALSE(QFile::exists(path("work.ryj"))) << "nothing on disk";
    EXPECT_EQ(records.FirstSeta.JwFile_Koment, comment) << "the working copy's comment is dropped";
    // Six figures less the rectangle and the line on group 1, layer 2. The string list below still
    // arrives complete, since the filter leaves out figures and not strings.
    EXPECT_EQ(b.store.Fdata.Count(), 4) << "the hidden line and the rectangle stay out";
    EXPECT_EQ(b.store.FStrList, a.store.FStrList);
    EXPECT_EQ(b.settings.FMyMoziRetu[4].col, 0x99u);
    EXPECT_EQ(b.settings.FMyMoziRetu[4].fontname, a.settings.FMyMoziRetu[4].fontname);
    EXPECT_EQ(b.bar.Read_Check, a.bar.Read_Check);
}

TEST_F(NativeReadTest, TextsReplaceTheTextListAndDamagedTextsAreDropped)
{
    Canvas a;
    Rdata t = Text(a.store, QStringLiteral("one"));
    a.store.Fdata.push_back(t);
    // The list holds one string, so 0 is the only valid index.
    t.s = 5; // no such string
    a.store.Fdata.push_back(t);
    ASSERT_TRUE(save(a, path("a.ryj")));

    Canvas b;
    b.store.FStrList = {QStringLiteral("old 1"), QStringLiteral("old 2")};
    // Damaged texts do not refuse the file: the open succeeds, drops them and tells their number
    // in one box.
    ASSERT_TRUE(open(b, path("a.ryj")));
    EXPECT_EQ(b.store.FStrList, QStringList{QStringLiteral("one")});
    EXPECT_EQ(b.store.Fdata.Count(), 1);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("不正な文字要素(1)個を削除しました"));
}

TEST_F(NativeReadTest, OnlyTextsNamingNoStringAreDropped)
{
    // The file holds two strings; `index` is what its second text names.
    // `before`: a text already in the store, naming its string 3.
    struct Case {
        const char* name;
        int32_t index;
        bool before;
        int dropped;
    };
    const Case cases[] = {
        {"every index names a string", 1, false, 0},
        {"index -1", -1, false, 1},
        {"one past the last string", 2, false, 1},
        {"far past the last string", 1 << 30, false, 1},
        {"a text of the store beyond the file's strings", 1, true, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas a;
        a.store.Fdata.push_back(Text(a.store, QStringLiteral("one"), 1, 2, 3));
        Rdata t = Text(a.store, QStringLiteral("two"), 1, 2, 3);
        // The strings have indexes 0 and 1. So 1 is the last valid value, 2 the first one past the
        // end, and -1 the first below.
        t.s = k.index;
        a.store.Fdata.push_back(t);
        ASSERT_TRUE(save(a, path("t.ryj")));

        Canvas b;
        if (k.before) {
            b.store.FStrList = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                QStringLiteral("d")};
            Rdata old = Text(b.store, QStringLiteral("e"), 1, 2, 3);
            // Valid while the store has its own five strings, but the open replaces them with the
            // file's two. Index 3 then names nothing, and this older text is dropped along with
            // its count.
            old.s = 3;
            b.store.Fdata.push_back(old);
            // Pushing a figure does not count it, so the count is raised by hand; otherwise the
            // drop would leave it one short of the texts.
            b.store.Kazu_purasu(2, 3, KazuMozi);
        }
        boxes.clear();
        ASSERT_TRUE(open(b, path("t.ryj")));
        // With the older text: 2 from the file plus 1 minus 1 dropped gives 2. An open adds to the
        // figures already in the store.
        EXPECT_EQ(b.store.Fdata.Count(), 2 + (k.before ? 1 : 0) - k.dropped);
        EXPECT_EQ(b.store.Kazu_Data[2][3][1], b.store.Fdata.Count());
        for (const Rdata& d : b.store.Fdata)
            EXPECT_TRUE(d.s >= 0 && d.s < b.store.FStrList.size()) << d.s;
        if (k.dropped == 0) {
            EXPECT_TRUE(boxes.boxes().empty());
        } else {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text,
                      QStringLiteral("不正な文字要素(%1)個を削除しました").arg(k.dropped));
        }
    }
}

// ---- Pictures ----

TEST_F(NativeReadTest, FortyPicturesComeBack)
{
    Canvas a;
    for (int i = 0; i < 40; ++i) {
        const QString p = png(QStringLiteral("p%1.png").arg(i));
        ASSERT_TRUE(a.store.BitMapdata_add(i, 0, i + 10, 5, 0, 1, p, 0, false));
    }
    TRyOpenSaveobj w(path("a.ryj"), records);
    ASSERT_TRUE(w.Ry_save_bk(a.rc(), a.bar));
    EXPECT_EQ(w.BmpstrList.size(), 40);

    Canvas b;
    ASSERT_TRUE(open(b, path("a.ryj")));
    EXPECT_EQ(b.store.BitMap_Ban, 40);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(b.store.MyBitMapData[i].FileName, a.store.MyBitMapData[i].FileName);
        // The line holds sizes with two decimals on another scale. A width of 10 is written as
        // 5.70 and comes back as about 9.996, so an exact comparison would fail.
        EXPECT_NEAR(b.store.MyBitMapData[i].x2, i + 10, 0.01);
    }
    EXPECT_EQ(b.store.Kazu_Data[0][1][0], 40);
    // Pictures live in MyBitMapData and are counted under index 0 of their layer; they are not
    // figures in Fdata.
    EXPECT_TRUE(b.store.Fdata.empty());
}

TEST_F(NativeReadTest, PictureMovedWithTheDrawingIsFoundByItsName)
{
    QTemporaryDir first;
    Canvas a;
    const QString p = png(QStringLiteral("plan.png"), first.path());
    ASSERT_TRUE(a.store.BitMapdata_add(0, 0, 10, 10, 0, 0, p, 0, false));
    TRyOpenSaveobj w(first.filePath(QStringLiteral("d.ryj")), records);
    ASSERT_TRUE(w.Ry_save_bk(a.rc(), a.bar));
    // After both moves the stored path leads nowhere, so the picture can only be found by its bare
    // name in the folder of the opened drawing.
    ASSERT_TRUE(QFile::rename(first.filePath(QStringLiteral("d.ryj")), path("d.ryj")));
    ASSERT_TRUE(QFile::rename(p, path("plan.png")));

    Canvas b;
    ASSERT_TRUE(open(b, path("d.ryj")));
    EXPECT_EQ(b.store.BitMap_Ban, 1);
    EXPECT_EQ(b.store.MyBitMapData[0].FileName, QDir(dir.path()).filePath("plan.png"));
}

TEST_F(NativeReadTest, PictureLinesThatCannotBePlacedBecomeTexts)
{
    // Missing, undecodable and pipe-named pictures all stay as their lines.
    ASSERT_TRUE(WriteAll(path("bad.png"), "not a picture"));
    // Opening a pipe for reading blocks until someone writes to it. If the open tried to load this
    // picture, the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(path("pipe.png").toLocal8Bit().constData(), 0600), 0);
    const QString good = png(QStringLiteral("a,b.png"));

    Canvas empty;
    QByteArray base = image(empty);
    platform::ByteWriter pics;
    const QStringList lines = {
        QStringLiteral("^@BM/nowhere/gone.png,67.80,16.14,12.35,1.00,2,3"),
        QStringLiteral("^@BM") + path("bad.png") + QStringLiteral(",10.00,10.00,0.00,0.00,0,0"),
        QStringLiteral("^@BM") + path("pipe.png") + QStringLiteral(",10.00,10.00,0.00,0.00,0,0"),
        QStringLiteral("^@BM") + good + QStringLiteral(",11.41,5.71,1.00,2.00,0,1"),
        QStringLiteral("not a picture line"),
        QStringLiteral("^@BM/x.png,1,2,3"),
    };
    // The picture list is made by hand, a count and then the lines, because a save would not write
    // missing pictures or malformed lines from an empty canvas.
    pics.i32(static_cast<int32_t>(lines.size()));
    for (const QString& l : lines)
        LongWStr(pics, l);
    ASSERT_TRUE(WriteAll(path("d.ryj"), Splice(base, Int32Bytes(0), Int32Bytes(0), pics.take())));

    Canvas b; // paper 0: D = 1189
    ASSERT_TRUE(open(b, path("d.ryj")));
    ASSERT_EQ(b.store.BitMap_Ban, 1) << "the name with a comma is placed";
    EXPECT_EQ(b.store.MyBitMapData[0].FileName, good);
    EXPECT_EQ(b.store.MyBitMapData[0].lay, 1);
    // The factor is the paper's 1189 over 678: 11.41 becomes about 20.01, added to the left edge
    // at 1.
    EXPECT_NEAR(b.store.MyBitMapData[0].x2, 1 + 11.41 * 1189 / 678, 1e-9);
    EXPECT_NEAR(b.store.MyBitMapData[0].y2, 2 + 5.71 * 1189 / 678, 1e-9);

    // Three lines are texts now, from the last line to the first; the lines
    // that do not parse are left out.
    ASSERT_EQ(b.store.FStrList.size(), 3);
    EXPECT_EQ(b.store.FStrList[0], lines[2]);
    EXPECT_EQ(b.store.FStrList[1], lines[1]);
    EXPECT_EQ(b.store.FStrList[2], lines[0]);
    ASSERT_EQ(b.store.Fdata.Count(), 3);
    const Rdata& t = b.store.Fdata[2];
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(t.col, 1);
    EXPECT_EQ(t.no, 1);
    EXPECT_EQ(t.glp, 2);
    EXPECT_EQ(t.lay, 3);
    EXPECT_EQ(t.mx1, 12.35);
    EXPECT_EQ(t.my1, 1.0);
    // A line kept as a text scales its width by 678 over 1189, the inverse of a placed picture:
    // 67.80 gives about 38.66, so the end lies near 51.01. The comparison is exact, so the order
    // of the operations matters too.
    EXPECT_EQ(t.mx2, 12.35 + 67.80 * 678.0 / 1189);
    EXPECT_EQ(t.my2, 1.0);
    EXPECT_EQ(t.s, 2);
}

TEST_F(NativeReadTest, MoreThanFortyPictureLinesKeepTheGrid)
{
    Canvas a;
    a.settings.SunPo.Grd_x = 12.5;
    a.settings.FGridview = 3;
    QByteArray base = image(a);
    const QString p = png(QStringLiteral("p.png"));
    platform::ByteWriter pics;
    pics.i32(41);
    // Each line carries its own number as its x position, which later tells which lines got a
    // slot.
    for (int i = 0; i < 41; ++i)
        LongWStr(pics, QStringLiteral("^@BM%1,1.00,1.00,%2.00,0.00,0,0").arg(p).arg(i));
    ASSERT_TRUE(WriteAll(path("d.ryj"), Splice(base, Int32Bytes(0), Int32Bytes(0), pics.take())));

    Canvas b;
    ASSERT_TRUE(open(b, path("d.ryj")));
    EXPECT_EQ(b.store.BitMap_Ban, 40);
    EXPECT_EQ(b.store.MyBitMapData[0].x1, 40.0) << "placed from the last line";
    ASSERT_EQ(b.store.FStrList.size(), 1) << "the line without a slot stays as a text";
    EXPECT_EQ(b.store.Fdata[0].mx1, 0.0);
    EXPECT_EQ(b.settings.SunPo.Grd_x, 12.5);
    EXPECT_EQ(b.settings.FGridview, 3);
    // Lines beyond the limit turn into texts without the message about 40 pictures.
    for (const auto& box : boxes.boxes())
        EXPECT_NE(box.text, QStringLiteral("ｸﾞﾗﾌｨｯｸ表示は40までです。これ以上は表示できません！"));
}

TEST_F(NativeReadTest, PictureLineParse)
{
    model::ryj::PictureLine pl;
    // The six numbers are split off from the right, so commas before them belong to the name.
    ASSERT_TRUE(model::ryj::Picture_Parse(QStringLiteral("^@BMC:\\a,b\\c.jpg,1.5,2,-3.25,4,15,255"), pl));
    EXPECT_EQ(pl.fileName, QStringLiteral("C:\\a,b\\c.jpg"));
    EXPECT_EQ(pl.w, 1.5);
    EXPECT_EQ(pl.h, 2);
    EXPECT_EQ(pl.x1, -3.25);
    EXPECT_EQ(pl.y1, 4);
    EXPECT_EQ(pl.glp, 15);
    EXPECT_EQ(pl.lay, 255);
    // In order: no prefix, five numbers only, a value that is no number, layer 256 just above the
    // accepted 255, a negative group, and a bare prefix.
    const char* bad[] = {"BM/a.png,1,2,3,4,5,6", "^@BM/a.png,1,2,3,4,5", "^@BM,1,2,3,x,5,6",
                         "^@BM/a.png,1,2,3,4,5,256", "^@BM/a.png,1,2,3,4,-1,0", "^@BM"};
    for (const char* b : bad)
        EXPECT_FALSE(model::ryj::Picture_Parse(QString::fromUtf8(b), pl)) << b;
    // An empty name still parses. The same struct held a name from the first line, so a successful
    // parse has to overwrite it.
    ASSERT_TRUE(model::ryj::Picture_Parse(QStringLiteral("^@BM,1,2,3,4,5,6"), pl));
    EXPECT_TRUE(pl.fileName.isEmpty());
}

} // namespace native_file_read_test
