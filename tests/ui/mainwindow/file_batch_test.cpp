// The window's work over a list of files: the batch conversion into each
// format and back, the text replacement in native files, files that cannot
// be read, and the opening of a file of the continuous printing.

#include "ui/mainwindow_file_fixture.h"

#include "exchange/jww_fixtures.h"
#include "support/test_data.h"

#include "model/program_records.h"
#include "ui/controls/layer_bar.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace file_batch_test {

namespace {

using filetest::FiguresIn;
using filetest::WriteDrawing;
using mainwindow_test::ReadFile;

const QString kDone = QStringLiteral(u"\u3000\u3000\u3000変換が完了しました。\u3000\u3000 \u3000");

// What a figure is, as a reader gives it back: its kind, place in the
// layers, and the four leading values (end points, centre and radius, or a
// text's base and end point) to a thousandth; a text's string.
using Figure = std::tuple<int, int, int, long long, long long, long long, long long, QString>;

long long Thousandths(double v)
{
    return std::llround(v * 1000);
}

std::vector<Figure> FiguresOf(const TcadBox& cad)
{
    std::vector<Figure> out;
    const Tdrawinp& store = *cad.MyDraw1;
    for (const Rdata& r : store.Fdata) {
        const double* v = &r.x1; // the union's first four doubles
        const QString text = r.isText() ? store.FStrList.value(r.s) : QString();
        out.emplace_back(r.ztyp, r.glp, r.lay, Thousandths(v[0]), Thousandths(v[1]),
                         Thousandths(v[2]), Thousandths(v[3]), text);
    }
    return out;
}

// The lines of a drawing placed as a DXF reader places them: moved to the
// origin and scaled to the paper. Each end point as a fraction of the
// drawing's width, to a thousandth.
std::vector<Figure> PlacedLines(const TcadBox& cad)
{
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY;
    for (const Rdata& r : cad.MyDraw1->Fdata) {
        minX = std::min({minX, r.x1, r.x2});
        minY = std::min({minY, r.y1, r.y2});
        maxX = std::max({maxX, r.x1, r.x2});
    }
    const double width = maxX - minX;
    std::vector<Figure> out;
    for (const Rdata& r : cad.MyDraw1->Fdata)
        out.emplace_back(r.ztyp, r.glp, r.lay, Thousandths((r.x1 - minX) / width),
                         Thousandths((r.y1 - minY) / width), Thousandths((r.x2 - minX) / width),
                         Thousandths((r.y2 - minY) / width), QString());
    return out;
}

struct FileBatchTest : filetest::FileWindowTest {
    std::vector<int> pauses;

    void SetUp() override
    {
        FileWindowTest::SetUp();
        w->BatchPause = [this](int ms) { pauses.push_back(ms); };
    }
    void entry(bool han, const QString& source, const QString& target = {})
    {
        w->FRenf.push_back({han, source, target});
    }
    // Opens a file as the user does and gives back its figures.
    std::vector<Figure> opened(const QString& path)
    {
        EXPECT_TRUE(w->File_Open(path)) << path.toStdString() << ": "
                                        << messages().join('|').toStdString();
        return FiguresOf(*w->cadBox1);
    }
    // Every group and layer editable and the write position 0/0.
    void expectAllEditable()
    {
        const TLeiya& bar = *w->Leiya1;
        const TcadBox& cad = *w->cadBox1;
        EXPECT_EQ(cad.FWriteGrupe_No, 0);
        EXPECT_EQ(cad.FWriteReiya_No, 0);
        EXPECT_EQ(bar.FWriteGrupe_No, 0);
        for (size_t g = 0; g < 16; ++g) {
            EXPECT_EQ(bar.LGCheck[g], LayerEditable) << g;
            for (size_t l = 0; l < 16; ++l) {
                EXPECT_EQ(bar.LCheck[g][l], LayerEditable) << g << "/" << l;
                EXPECT_EQ(bar.Read_Check[g][l], LayerEditable) << g << "/" << l;
                EXPECT_EQ(cad.MyDraw1->FRead_Check[g][l], LayerEditable) << g << "/" << l;
            }
        }
    }
    // Layer states and names a batch must not leave behind.
    void muddleLayers()
    {
        w->Leiya1->LGCheck[2] = LayerHidden;
        w->Leiya1->LCheck[1][4] = LayerDisplayOnly;
        w->cadBox1->FWriteGrupe_No = 3;
        model::ProgramWideRecords().Names.setGroupName(1, QStringLiteral("立面図"));
    }
    // Afterwards: an empty, unnamed drawing with every layer editable.
    void expectEmptyUnnamed()
    {
        EXPECT_EQ(figures(), 0);
        EXPECT_TRUE(w->SaveFileName.isEmpty());
        EXPECT_EQ(title(), "Ry");
        EXPECT_TRUE(w->StatusPanels[2]->text().isEmpty());
        expectAllEditable();
        EXPECT_EQ(model::ProgramWideRecords().Names.groupName(1), " ");
    }
};

TEST_F(FileBatchTest, ConvertsMarkedEntriesAndRemembersTheLastWritten)
{
    WriteDrawing(at("a.ryj"), 1);
    WriteDrawing(at("b.ryj"), 2);
    WriteDrawing(at("c.ryj"), 3);
    // A target that exists is replaced whole, the file there kept as its
    // previous copy, as a save over it keeps it.
    WriteDrawing(at("c2.ryj"), 7);
    entry(true, at("a.ryj"), at("a2.ryj"));
    entry(false, at("b.ryj"), at("b2.ryj"));
    entry(true, at("c.ryj"), at("c2.ryj"));
    w->SaveFileName = at("shown.ryj");
    muddleLayers();

    w->Renzoku_f_hen();

    EXPECT_EQ(messages(), QStringList{kDone});
    EXPECT_EQ(pauses, (std::vector<int>{400, 400}));
    EXPECT_EQ(FiguresIn(at("a2.ryj")), 1);
    EXPECT_FALSE(QFile::exists(at("b2.ryj")));
    EXPECT_EQ(FiguresIn(at("c2.ryj")), 3);
    EXPECT_EQ(FiguresIn(at("c2.r$$")), 7);
    EXPECT_EQ(w->FileNameKeep1->FileNames()[0], at("c2.ryj"));
    expectEmptyUnnamed();
}

// The recent list takes the last target written: not that of an unmarked
// last entry, and none when nothing was written.
TEST_F(FileBatchTest, RecentListTakesOnlyWrittenTargets)
{
    WriteDrawing(at("a.ryj"), 1);
    WriteDrawing(at("b.ryj"), 2);
    entry(true, at("a.ryj"), at("a2.ryj"));
    entry(false, at("b.ryj"), QString());
    w->Renzoku_f_hen();
    EXPECT_EQ(w->FileNameKeep1->FileNames()[0], at("a2.ryj"));

    w->FileNameKeep1->cls();
    w->FRenf.clear();
    boxes.clear();
    entry(false, at("a.ryj"), at("a3.ryj"));
    w->Renzoku_f_hen();
    EXPECT_TRUE(w->FileNameKeep1->FileNames()[0].isEmpty());
    EXPECT_FALSE(QFile::exists(at("a3.ryj")));

    // An empty list reads and writes nothing and still ends as usual.
    w->FRenf.clear();
    boxes.clear();
    addLines(2);
    w->Renzoku_f_hen();
    EXPECT_EQ(messages(), QStringList{kDone});
    EXPECT_EQ(figures(), 0);
    EXPECT_TRUE(pauses.size() == 1);
}

TEST_F(FileBatchTest, JwwFixtureConvertsToNative)
{
    const QString source = at("seed.jww");
    ASSERT_TRUE(QFile::copy(test_support::TestData("jww/seed_v351.jww"), source));
    std::vector<Figure> expected = opened(source);
    ASSERT_FALSE(expected.empty());
    // The file's solid (a quadrilateral: two solid triangles) has no place
    // in a native file; every other figure comes through.
    const auto solids = std::erase_if(expected, [](const Figure& f) {
        return std::get<0>(f) == Drsankaku;
    });
    EXPECT_EQ(solids, 2u);

    boxes.answerWith(platform::MsgResult::Yes);
    w->Action43Execute(nullptr);
    entry(true, source, at("seed.ryj"));
    w->Renzoku_f_hen();
    // The end names the file with the beginning of what it lacks, and the
    // report lists it all: what the JWW file held (its header's settings,
    // its block and dimension) and the solids a native file cannot hold.
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().startsWith(kDone + QStringLiteral("\n\n書き出せなかった内容のあるファイル:\nseed.ryj: ")))
        << messages().last().toStdString();
    EXPECT_TRUE(messages().last().endsWith(QStringLiteral("\n\n一覧は「保存の報告」で見られます。")));
    ASSERT_EQ(w->SaveReports().size(), 1u);
    const QStringList lines = w->SaveReports()[0].inventory.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("ソリッド 2個 は ryj ファイルに保存できないため、保存されていません")))
        << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("ブロック 1個 を分解して書き出しました")));
    EXPECT_FALSE(w->SaveReportButton()->isHidden());

    EXPECT_EQ(opened(at("seed.ryj")), expected);
}

// A native drawing with lines on several layers, converted to
// JWC and to DXF in one batch, reads back with the same figures.
TEST_F(FileBatchTest, NativeConvertsToJwcAndDxf)
{
    TcadBox& cad = *w->cadBox1;
    cad.FGrupe_Scale.fill(100);
    Tdrawinp& store = *cad.MyDraw1;
    store.Fdata.push_back(ryjtest::Line(10, 20, 110, 20, 0, 1));
    store.Fdata.push_back(ryjtest::Line(10, 20, 10, 90, 2, 5));
    store.Fdata.push_back(ryjtest::Line(-40.5, 12.25, 60, 70.75, 1, 0));
    const QString source = at("plan.ryj");
    choose(source);
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    const std::vector<Figure> expected = opened(source);
    ASSERT_EQ(expected.size(), 3u);
    const std::vector<Figure> placed = PlacedLines(cad);

    entry(true, source, at("plan.jwc"));
    entry(true, source, at("plan.dxf"));
    w->Renzoku_f_hen();
    ASSERT_EQ(messages().last(), kDone) << messages().join('|').toStdString();
    EXPECT_EQ(w->FileNameKeep1->FileNames()[0], at("plan.dxf"));

    EXPECT_EQ(opened(at("plan.jwc")), expected);
    opened(at("plan.dxf"));
    EXPECT_EQ(PlacedLines(cad), placed);
}

// A DXF target that exists, a partner's plan, is kept as its previous copy
// byte for byte, as F7 keeps it: a batch may write over a whole folder.
TEST_F(FileBatchTest, AnExistingDxfTargetIsKeptAsItsCopy)
{
    WriteDrawing(at("a.ryj"), 2);
    const QString target = at("partner.dxf");
    ASSERT_TRUE(QFile::copy(test_support::TestData("dxf/ezdxf_r2018_partner_plan.dxf"), target));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray partner = ReadFile(target);
    entry(true, at("a.ryj"), target);
    w->Renzoku_f_hen();
    ASSERT_EQ(messages().last(), kDone) << messages().join('|').toStdString();
    EXPECT_FALSE(ReadFile(target) == partner);
    EXPECT_TRUE(ReadFile(at("partner.dx$")) == partner);
    EXPECT_EQ(opened(target).size(), 2u);
}

// A batch to DXF over a partner's JWW plan with blocks and a drawing of the
// program's own with a hidden layer and an auxiliary line, as an office
// converts a set: the end names each file that lacks something with the
// beginning of what it lacks, and the report lists all of it, each file
// with its own.
TEST_F(FileBatchTest, TheEndNamesEveryFileThatLacksSomething)
{
    const QString plan = at("plan.jww");
    ASSERT_TRUE(jwwtest::WriteFile(plan, jwwtest::PartnersPlanWithBlocks()));
    addLines(3);
    w->cadBox1->MyDraw1->Fdata[1].lay = 3;
    w->cadBox1->MyDraw1->Fdata[2].typ = 9;
    TLeiya& bar = *w->Leiya1;
    bar.LCheck[0][3] = LayerHidden;
    bar.read_hen();
    w->Leiya1MouseUp(Qt::LeftButton, {}, 0, 0);
    choose(at("own.ryj"));
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    boxes.clear();
    entry(true, plan, at("plan.dxf"));
    entry(true, at("own.ryj"), at("own.dxf"));
    w->Renzoku_f_hen();
    ASSERT_EQ(messages().size(), 1) << messages().join('|').toStdString();
    const QStringList said = messages()[0].split(u'\n');
    ASSERT_EQ(said.size(), 7) << messages()[0].toStdString();
    EXPECT_EQ(said[0], kDone);
    EXPECT_EQ(said[2], QStringLiteral("書き出せなかった内容のあるファイル:"));
    EXPECT_TRUE(said[3].startsWith(QStringLiteral("plan.dxf: 使われていないブロック定義 未使用; 図面の設定: ")))
        << said[3].toStdString();
    EXPECT_EQ(said[4], QStringLiteral("own.dxf: 書き出さなかった図形: 非表示レイヤー「0-3」1個; 書き出さなかった図形: 補助線 1個"));
    EXPECT_EQ(said[6], QStringLiteral("一覧は「保存の報告」で見られます。"));
    ASSERT_EQ(w->SaveReports().size(), 2u);
    EXPECT_EQ(w->SaveReports()[0].file, at("plan.dxf"));
    EXPECT_TRUE(w->SaveReports()[0].inventory.lines().contains(QStringLiteral("ブロック 2個 を分解して書き出しました")));
    EXPECT_EQ(w->SaveReports()[1].inventory.lines(),
              (QStringList{QStringLiteral("書き出さなかった図形: 非表示レイヤー「0-3」1個"),
                           QStringLiteral("書き出さなかった図形: 補助線 1個")}));
    EXPECT_EQ(w->cadBox1->Hint.trimmed(),
              QStringLiteral("書き出せなかった内容のあるファイル 2 件（保存の報告）"));
}

// A source that cannot be read writes nothing: not the drawing shown before
// the batch, nor the one of the entry before. Each reader's box names the
// file in its caption, and the batch goes on to its end.
TEST_F(FileBatchTest, UnreadableSourceOverwritesNothing)
{
    WriteDrawing(at("good.ryj"), 2);
    mainwindow_test::WriteFile(at("broken.ryj"), QByteArray(300, 'x'));
    mainwindow_test::WriteFile(at("broken.jwc"), QByteArray(500, 'j'));
    WriteDrawing(at("kept.ryj"), 5);
    const QByteArray kept = ReadFile(at("kept.ryj"));
    entry(true, at("broken.ryj"), at("kept.ryj"));
    entry(true, at("good.ryj"), at("good.jww"));
    entry(true, at("missing.ryj"), at("missing.jwc"));
    entry(true, at("broken.jwc"), at("broken.ryj"));
    entry(true, at("notes.txt"), at("notes.ryj"));
    addLines(4);

    struct Box {
        QString text, caption;
    };
    std::vector<Box> shown;
    const platform::MessageHandlerToken watch =
        platform::InstallMessageHandler([&shown](const platform::MessageRequest& r) {
            shown.push_back({r.text, r.caption.isEmpty()
                                         ? QGuiApplication::applicationDisplayName()
                                         : r.caption});
            return platform::DefaultAnswer(r);
        });
    w->Renzoku_f_hen();

    EXPECT_EQ(ReadFile(at("kept.ryj")), kept);
    EXPECT_FALSE(QFile::exists(at("missing.jwc")));
    EXPECT_EQ(ReadFile(at("broken.ryj")), QByteArray(300, 'x'));
    EXPECT_FALSE(QFile::exists(at("notes.ryj")));
    EXPECT_TRUE(QFile::exists(at("good.jww")));
    EXPECT_EQ(w->FileNameKeep1->FileNames()[0], at("good.jww"));

    ASSERT_EQ(shown.size(), 5u);
    const QStringList sources{at("broken.ryj"), at("missing.ryj"), at("broken.jwc"),
                              at("notes.txt")};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(shown[i].text.toStdString());
        EXPECT_EQ(shown[i].caption, sources[static_cast<qsizetype>(i)]);
    }
    EXPECT_EQ(shown[3].text, QStringLiteral("このファイルはRycadで読めるcadファイルではありません！"));
    EXPECT_EQ(shown[4].text, kDone);
    EXPECT_EQ(pauses.size(), 1u);
    expectEmptyUnnamed();
}

// An empty drawing makes no DXF file; a target that names no drawing type
// is refused with a message.
TEST_F(FileBatchTest, TargetsThatGetNothing)
{
    WriteDrawing(at("empty.ryj"), 0);
    WriteDrawing(at("a.ryj"), 1);
    entry(true, at("empty.ryj"), at("empty.dxf"));
    entry(true, at("a.ryj"), at("a.txt"));
    w->Renzoku_f_hen();
    EXPECT_FALSE(QFile::exists(at("empty.dxf")));
    EXPECT_FALSE(QFile::exists(at("a.txt")));
    ASSERT_EQ(messages().size(), 2) << messages().join('|').toStdString();
    EXPECT_TRUE(messages()[0].contains(".ryj"));
    EXPECT_EQ(messages()[1], kDone);
    EXPECT_TRUE(w->FileNameKeep1->FileNames()[0].isEmpty());
}

// A native drawing with a line and the texts given.
void WriteTexts(const QString& path, const QStringList& texts)
{
    ryjtest::Canvas c;
    c.store.Fdata.push_back(ryjtest::Line(0, 0, 10, 10));
    for (const QString& t : texts)
        c.store.Fdata.push_back(ryjtest::Text(c.store, t));
    model::ProgramRecords records;
    TRyOpenSaveobj obj(path, records);
    ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
}

QStringList TextsIn(const QString& path)
{
    platform::MessageBoxRecorder quiet;
    ryjtest::Canvas c;
    model::ProgramRecords records;
    TRyOpenSaveobj obj(path, records);
    if (!obj.Ry_Open(c.rc(), c.bar, 0, false, 0))
        return {QStringLiteral("(unreadable)")};
    QStringList out;
    for (const Rdata& r : c.store.Fdata)
        if (r.isText())
            out << c.store.FStrList.value(r.s);
    return out;
}

// Text replacement writes only native files in which a text changed, each
// under its own name; a JWW file is read and left alone, as is a native
// file that cannot be read. It ends as the conversion does, without
// touching the recent list.
TEST_F(FileBatchTest, TextReplacementWritesOnlyChangedNativeFiles)
{
    const QString jww = at("seed.jww");
    ASSERT_TRUE(QFile::copy(test_support::TestData("jww/seed_v351.jww"), jww));
    WriteTexts(at("match.ryj"), {QStringLiteral("一階"), QStringLiteral("二階")});
    WriteTexts(at("other.ryj"), {QStringLiteral("屋根")});
    WriteTexts(at("skipped.ryj"), {QStringLiteral("一階")});
    mainwindow_test::WriteFile(at("broken.ryj"), QByteArray(300, 'x'));
    // Times in the past, so that a rewrite shows in them.
    const QDateTime past = QDateTime::currentDateTime().addDays(-3);
    for (const char* name : {"seed.jww", "match.ryj", "other.ryj", "skipped.ryj", "broken.ryj"}) {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const QByteArray jwwBytes = ReadFile(jww);
    const QByteArray otherBytes = ReadFile(at("other.ryj"));
    entry(true, jww);
    entry(true, at("broken.ryj"));
    entry(true, at("match.ryj"));
    entry(true, at("other.ryj"));
    entry(false, at("skipped.ryj"));
    w->MyMemostr = {QStringLiteral(" 一階 \"1F"), QStringLiteral("no rule"),
                    QStringLiteral("漢字\"かんじ")};
    w->SaveFileName = at("shown.ryj");
    muddleLayers();
    addLines(3);

    w->Renzoku_f_mohen();

    ASSERT_EQ(messages().size(), 2) << messages().join('|').toStdString();
    EXPECT_EQ(messages()[1], kDone);
    EXPECT_EQ(pauses.size(), 3u);
    const auto modified = [this](const char* name) {
        return QFileInfo(at(name)).lastModified();
    };
    EXPECT_EQ(ReadFile(jww), jwwBytes);
    EXPECT_EQ(modified("seed.jww"), past);
    EXPECT_EQ(ReadFile(at("broken.ryj")), QByteArray(300, 'x'));
    EXPECT_EQ(ReadFile(at("other.ryj")), otherBytes);
    EXPECT_EQ(modified("other.ryj"), past);
    EXPECT_EQ(modified("skipped.ryj"), past);
    EXPECT_NE(modified("match.ryj"), past);
    EXPECT_EQ(TextsIn(at("match.ryj")), (QStringList{"1F", QStringLiteral("二階")}));
    EXPECT_EQ(TextsIn(at("skipped.ryj")), QStringList{QStringLiteral("一階")});
    // The file before the replacement is its previous copy; a file left
    // as it was has none.
    EXPECT_EQ(TextsIn(at("match.r$$")), (QStringList{QStringLiteral("一階"), QStringLiteral("二階")}));
    EXPECT_FALSE(QFile::exists(at("other.r$$")));
    EXPECT_TRUE(w->FileNameKeep1->FileNames()[0].isEmpty());
    expectEmptyUnnamed();
}

TEST_F(FileBatchTest, ContinuousPrintOpensOneFile)
{
    WriteDrawing(at("sheet.ryj"), 3, 9);
    EXPECT_TRUE(w->renzoku_print(at("sheet.ryj")));
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_EQ(figures(), 3);
    EXPECT_EQ(w->SaveFileName, at("sheet.ryj"));
    EXPECT_EQ(title(), "sheet.ryj");
    EXPECT_FALSE(backsUpAtTheTick()) << "as in its file";
    EXPECT_EQ(w->cadBox1->FButonType, dtNo);
    // The recent list is the user's, not the printing's.
    EXPECT_TRUE(w->FileNameKeep1->FileNames()[0].isEmpty());

    // A file that does not open is told about and leaves the drawing.
    EXPECT_FALSE(w->renzoku_print(at("gone.ryj")));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(messages()[0].contains(at("gone.ryj")));
    EXPECT_EQ(figures(), 3);
    EXPECT_EQ(w->SaveFileName, at("sheet.ryj"));
    EXPECT_EQ(title(), "sheet.ryj") << "the drawing shown keeps its name";
}

// In paint mode the next file is shown with its fills.
TEST_F(FileBatchTest, ContinuousPrintRefillsInPaintMode)
{
    {
        ryjtest::Canvas c;
        c.store.Fdata.push_back(ryjtest::Line(0, 0, 10, 10));
        for (int g = 0; g < 16; ++g)
            c.settings.Betanuri[g].ironuriTyp = static_cast<uint8_t>(g % 3);
        model::ProgramRecords records;
        TRyOpenSaveobj obj(at("sheet.ryj"), records);
        ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
    }
    TcadBox& cad = *w->cadBox1;
    w->paintSpeedButton->setChecked(true);
    cad.Firo_Check = true;
    ASSERT_TRUE(w->renzoku_print(at("sheet.ryj")));
    EXPECT_FALSE(cad.Firo_Check);
    for (int g = 0; g < 16; ++g)
        EXPECT_EQ(cad.MyDraw1->ironuri_Typ[g], g % 3) << g;
}

} // namespace

} // namespace file_batch_test
