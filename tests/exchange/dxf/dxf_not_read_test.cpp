// What a DXF open tells it did not read, on files another program wrote
// (Debian's python3-ezdxf, once; see tests/data/dxf/make_xref_fixtures.py):
// each external reference the drawing inserts named by its file, the
// missing ones marked, in the one message of what was not read; where a
// reference's file is found; a viewport's scale as the message shows it;
// a message that stays short whatever a hostile file names; and what a save
// of the drawing names that the file written lacks.

#include "exchange/dxf/dxf_not_read.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "support/test_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace dxf_not_read_test {

using namespace exchangetest;

namespace {

// Places within this of the ones worked by hand.
constexpr double kPlace = 1e-9;

QString Fixture(const char* name) { return test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name); }

struct DxfExternalReferences : DxfFileTest {
    // Opens a file as the window does, by its name.
    bool open(const QString& path)
    {
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        return reader->Datain(path, *cad, 2);
    }
};

// The host of two references, BASE (xref_base.dxf beside it: a rectangle
// of 3000 x 2000 and a circle) and GONE (gone.dxf, no such file), opens as
// its one line, 5940 long at 1/10 on A2: 594 on the paper, nothing of
// either reference drawn. The message names both files, in the order of
// their definitions, and marks the one that is not there.
TEST_F(DxfExternalReferences, TheHostOpensAsItsLineAndNamesBothFiles)
{
    ASSERT_TRUE(open(Fixture("ezdxf_r2000_xref_host.dxf")));
    EXPECT_EQ(reader->k, 10);
    const std::vector<Rdata> lines = of(DrSen);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, 0, kPlace);
    EXPECT_NEAR(lines[0].y1, 0, kPlace);
    EXPECT_NEAR(lines[0].x2, 594, kPlace);
    EXPECT_NEAR(lines[0].y2, 0, kPlace);
    EXPECT_EQ(store().Fdata.Count(), 1);
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "読み込めなかった図形: 外部参照 xref_base.dxf, 外部参照 gone.dxf（ファイルがありません）")});
}

// A reference is part of the drawing where an insertion of it is: the
// plant drawing 設備図.dxf, inserted in the block ROOM that the plan
// inserts, is named by its file's name alone (the partner's Windows folder
// means nothing here), and found where it lies beside the host whatever
// folder the path names; old.dxf, inserted only in a block nothing inserts,
// and spare.dxf, inserted nowhere, are not named.
TEST_F(DxfExternalReferences, OnlyTheReferencesTheDrawingInsertsAreNamed)
{
    const QString host = at(QStringLiteral("plan.dxf"));
    ASSERT_TRUE(QFile::copy(Fixture("ezdxf_r2018_xref_nested.dxf"), host));
    ASSERT_TRUE(open(host));
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("読み込めなかった図形: 外部参照 設備図.dxf（ファイルがありません）")});

    boxes.clear();
    WriteFile(at(QStringLiteral("設備図.dxf")), "0\r\nEOF\r\n");
    ASSERT_TRUE(open(host));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("読み込めなかった図形: 外部参照 設備図.dxf")});
}

// Parsed from its bytes alone the host has no folder to find its
// references in: each is named by its file, none marked.
TEST_F(DxfExternalReferences, BytesWithoutAFileNameTheirReferencesUnjudged)
{
    QFile f(Fixture("ezdxf_r2000_xref_host.dxf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
    ASSERT_TRUE(reader->Parse(f.readAll(), 2));
    reader->Apply(*cad);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("読み込めなかった図形: 外部参照 xref_base.dxf, 外部参照 gone.dxf")});
}

// Where a reference's file is found beside a host: the path as written
// (from the host's folder where it is relative, in either kind of
// separators), else a file of its name in the host's folder, whatever
// folder the partner's path names. A folder of the name, a file only in
// another folder of the host's, a path that leads out of the folder to
// nothing and no path at all find none.
TEST(DxfReferenceFiles, AReferenceIsFoundByItsPathOrBesideTheHost)
{
    QTemporaryDir host;
    ASSERT_TRUE(host.isValid());
    ASSERT_TRUE(QDir(host.path()).mkpath(QStringLiteral("sub/folder.dxf")));
    WriteFile(host.filePath(QStringLiteral("beside.dxf")), "0\r\nEOF\r\n");
    WriteFile(host.filePath(QStringLiteral("sub/part.dxf")), "0\r\nEOF\r\n");
    struct Case {
        QString path;
        bool found;
        const char* name; // the name the message shows
    };
    for (const Case& c : {Case{QStringLiteral("beside.dxf"), true, "beside.dxf"},
                          Case{QStringLiteral("C:\\partner\\plans\\beside.dxf"), true, "beside.dxf"},
                          Case{QStringLiteral("//server/plans/beside.dxf"), true, "beside.dxf"},
                          Case{QStringLiteral("sub\\part.dxf"), true, "part.dxf"},
                          Case{QStringLiteral("sub/part.dxf"), true, "part.dxf"},
                          Case{host.filePath(QStringLiteral("sub/part.dxf")), true, "part.dxf"},
                          Case{QStringLiteral("other\\part.dxf"), false, "part.dxf"},
                          Case{QStringLiteral("sub\\folder.dxf"), false, "folder.dxf"},
                          Case{QStringLiteral("..\\..\\gone.dxf"), false, "gone.dxf"},
                          Case{QStringLiteral("gone.dxf"), false, "gone.dxf"},
                          Case{QString(), false, ""}}) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(dxf::ReferenceFound(c.path, host.path()), c.found);
        EXPECT_EQ(dxf::ReferenceFileName(c.path), QString::fromUtf8(c.name));
    }
}

// A viewport's scale in the message, from the model's millimetres that a
// millimetre of the sheet shows: a reduction as 1/n, an enlargement as n/1,
// n to a tenth (10000 / 200 = 50; 1000 / 30 = 33.33; 7000 / 240 = 29.17;
// 20 / 40 = 0.5, twice the model's size; 1 / 0.4 = 2.5).
TEST(DxfViewportScales, AScaleIsShownAsOneInNOrNToOne)
{
    struct Case {
        double modelPerPaper;
        const char* shown;
    };
    for (const Case& c : {Case{10000.0 / 200, "1/50"}, Case{8000.0 / 80, "1/100"}, Case{1000.0 / 30, "1/33.3"},
                          Case{7000.0 / 240, "1/29.2"}, Case{1, "1/1"}, Case{20.0 / 40, "2/1"}, Case{0.4, "2.5/1"},
                          Case{1.0 / 3, "3/1"}, Case{1e12, "1/1000000000000"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(dxf::ScaleText(c.modelPerPaper), QLatin1String(c.shown));
    }
}

// A hostile file of 5000 references, each inserted, each path 300
// characters long, and 1000 layouts of twelve viewports each at 1/50, one
// named with a control character: the open ends, and the message is a line
// of ten references (their names cut at 32 characters, marked missing) and
// the count of the rest, ten layouts' lines of ten scales and the count of
// the rest, and a line counting the other layouts. Only the references
// named are looked for.
TEST_F(DxfExternalReferences, AHostileFilesReferencesAndLayoutsAreToldInAFewLines)
{
    constexpr int kReferences = 5000, kLayouts = 1000, kViewports = 12;
    DxfPairs f;
    f(0, "SECTION")(2, "BLOCKS");
    for (int i = 0; i < kReferences; ++i)
        f(0, "BLOCK")(2, "X" + QByteArray::number(i))(70, "4")(1, QByteArray(300 - 8, 'p') + QByteArray::number(100000 + i)
                                                                      + ".dxf")(0, "ENDBLK");
    for (int l = 0; l < kLayouts; ++l) {
        f(0, "BLOCK")(330, QByteArray::number(0x1000 + l, 16))(2, l == 0 ? QByteArray("*Paper_Space")
                                                                         : "*Paper_Space" + QByteArray::number(l - 1));
        for (int v = 0; v < kViewports; ++v)
            f(0, "VIEWPORT")(67, "1")(41, "10")(45, "500")(69, QByteArray::number(2 + v));
        f(0, "ENDBLK");
    }
    f(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES")(0, "LINE")(8, "0")(10, "0")(20, "0")(11, "100")(21, "0");
    for (int i = 0; i < kReferences; ++i)
        f(0, "INSERT")(2, "X" + QByteArray::number(i))(10, "0")(20, "0");
    f(0, "ENDSEC")(0, "SECTION")(2, "OBJECTS");
    for (int l = 0; l < kLayouts; ++l)
        f(0, "LAYOUT")(100, "AcDbLayout")(1, l == 1 ? QByteArray("A\aB") : "L" + QByteArray::number(l))(
            330, QByteArray::number(0x1000 + l, 16));
    f(0, "ENDSEC")(0, "EOF");
    ASSERT_TRUE(read(f.bytes));
    EXPECT_EQ(store().Fdata.Count(), 1);
    ASSERT_EQ(messages().size(), 1);
    const QStringList lines = messages().front().split(u'\n');
    ASSERT_EQ(lines.size(), 12);
    const QString cut = QString(32, u'p') + QChar(0x2026);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("読み込めなかった図形: 外部参照 ") + cut +
                                    QStringLiteral("（ファイルがありません）, 外部参照 ")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("（ファイルがありません）, 外部参照ほか4990件"))) << lines[0].toStdString();
    const QString scales = QStringLiteral("1/50, 1/50, 1/50, 1/50, 1/50, 1/50, 1/50, 1/50, 1/50, 1/50, ほか2");
    EXPECT_EQ(lines[1], QStringLiteral("レイアウト L0: ビューポート %1 は読み込んでいません").arg(scales));
    EXPECT_EQ(lines[2], QStringLiteral("レイアウト A\uFFFDB: ビューポート %1 は読み込んでいません").arg(scales));
    EXPECT_EQ(lines[10], QStringLiteral("レイアウト L9: ビューポート %1 は読み込んでいません").arg(scales));
    EXPECT_EQ(lines[11], QStringLiteral("ほかのレイアウト 990 件は読み込んでいません"));
    EXPECT_LT(messages().front().size(), 2000);
    ASSERT_EQ(reader->externalReferences.size(), size_t(kReferences));
    EXPECT_EQ(reader->externalReferences[dxf::kReferencesNamed - 1].found, dxf::ExternalReference::Found::No);
    EXPECT_EQ(reader->externalReferences[dxf::kReferencesNamed].found, dxf::ExternalReference::Found::Unjudged);

    // What a save of the drawing names is as short: ten layouts by name,
    // the rest and the references counted; and the point mode, which the
    // file leaves at the format's default.
    const QStringList lacking = cad->FSource.inventory.lines();
    ASSERT_EQ(lacking.size(), 3) << lacking.join('|').toStdString();
    EXPECT_EQ(lacking[0], QStringLiteral("レイアウト L0, A\uFFFDB, L2, L3, L4, L5, L6, L7, L8, L9, ほか990"));
    EXPECT_EQ(lacking[1], QStringLiteral("外部参照 5000件"));
    EXPECT_EQ(lacking[2], QStringLiteral("図面の設定: 点の表示 ($PDMODE, $PDSIZE)"));
}

// What a save names of a drawing read from a DXF file: nothing for a file
// read whole; the layouts by name (cut at 32 characters, a control
// character shown as such), the references counted, the kinds in the
// words a user knows them by with their counts, ten by name and the rest
// counted.
TEST(DxfNotWritten, WhatASaveLacksIsNamedInTheUsersWords)
{
    std::map<QString, int64_t> many;
    for (int i = 0; i < 25; ++i)
        many[QStringLiteral("K%1").arg(i, 2, 10, QChar(u'0'))] = i + 1;
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QStringLiteral("図形 (K%1) %2個").arg(i, 2, 10, QChar(u'0')).arg(i + 1);
    int64_t rest = 0;
    for (int i = 10; i < 25; ++i)
        rest += i + 1;
    struct Case {
        const char* what;
        std::map<QString, int64_t> kinds;
        int references;
        QStringList layouts;
        QStringList lines;
    };
    std::vector<Case> cases;
    cases.push_back({"a file read whole", {}, 0, {}, {}});
    cases.push_back({"a layout of a long name and one with a line break", {}, 0,
                     {QString(40, u'長'), QStringLiteral("A\nB")},
                     {QStringLiteral("レイアウト ") + QString(32, u'長') + QChar(0x2026) + QStringLiteral(", A\uFFFDB")}});
    cases.push_back({"a reference and kinds of words of their own, and the reader's own names",
                     {{QStringLiteral("IMAGE"), 1}, {QStringLiteral("WIPEOUT"), 2}, {QStringLiteral("SHAPE"), 3},
                      {QStringLiteral("ポリラインの幅"), 4}},
                     1,
                     {},
                     {QStringLiteral("外部参照 1件"),
                      QStringLiteral("読み込めなかった図形: 画像 1個, 図形 (SHAPE) 3個, 背景マスク 2個, ポリラインの幅 4個")}});
    cases.push_back({"twenty-five kinds", many, 0, {},
                     {QStringLiteral("読み込めなかった図形: ") + ten.join(QStringLiteral(", ")) +
                      QStringLiteral(", ほか15 %1個").arg(rest)}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<dxf::ExternalReference> references(size_t(c.references));
        std::vector<dxf::LayoutLeftOut> layouts;
        for (const QString& name : c.layouts)
            layouts.push_back({name, {}});
        model::FileInventory inventory;
        dxf::AddNotRead(inventory, c.kinds, references, layouts);
        EXPECT_EQ(inventory.lines(), c.lines);
    }
}

} // namespace
} // namespace dxf_not_read_test
