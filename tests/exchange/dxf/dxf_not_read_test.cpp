// What a DXF open tells it did not read, on files another program wrote
// (Debian's python3-ezdxf, once; see tests/data/dxf/make_xref_fixtures.py):
// each external reference the drawing inserts named by its file, the
// missing ones marked, in the one message of what was not read.

#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc_dxf_fixtures.h"

#include "support/test_data.h"

#include <QDir>
#include <QFile>

#include <cmath>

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

} // namespace
} // namespace dxf_not_read_test
