// What a drawing read from a partner's DXF file holds otherwise than the
// file did, or not at all, as every save of it names it, on the partners'
// files of tests/data/dxf/make_inventory_fixtures.py (ezdxf's), worked from
// what the script writes; and a file this program wrote, opened again,
// names nothing, and is told from another program's.

#include "exchange/jwc_dxf_fixtures.h"

#include "canvas/tcadbox.h"
#include "exchange/dxf/dxf_layer_names.h"
#include "exchange/dxf/dxf_writer.h"
#include "model/main_settings_records.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

namespace dxf_inventory_test {

namespace {

using exchangetest::ReadFile;

struct DxfInventory : exchangetest::CanvasTest {
    std::unique_ptr<TDXFin1> reader;
    dxf::LayerNameTable names;

    void SetUp() override
    {
        CanvasTest::SetUp();
        DxfSettei = RDxfSettei{};
        cad->FPapa_No = 2;
    }
    bool open(const QString& path)
    {
        platform::MessageBoxRecorder quiet;
        reader = std::make_unique<TDXFin1>(cad->FMyMoziRetu);
        reader->PensOf(cad->Pen_color);
        if (!reader->Datain(path, *cad, cad->FPapa_No))
            return false;
        names = dxf::LayerNamesOf(reader->layers);
        return true;
    }
    static QString data(const char* name) { return test_support::TestData(QStringLiteral("dxf/")) + QLatin1String(name); }
    QStringList lacking() const { return cad->FSource.inventory.lines(); }
    // Saves the drawing as the window saves a DXF file; what the writer
    // says the file lacks.
    QStringList save(const QString& path)
    {
        model::FileInventory leftOut;
        exchangetest::SaveDxfAsTheWindowDoes(*cad, names, path, leftOut);
        return leftOut.lines();
    }
};

// Each partner's file names what its drawing lacks, counted as the script
// made it: the architect's plan every kind of it, the consultant's file of
// 300 layers the 46 past the 256th on one, the survey its heights and
// thicknesses, the release 12 file its own line types, the gear library
// the blocks nothing inserts.
TEST_F(DxfInventory, APartnersFileNamesWhatItsDrawingHoldsOtherwise)
{
    const struct {
        const char* fixture;
        QStringList lines;
    } cases[] = {
        {"ezdxf_r2013_architect_plan.dxf",
         {
             // Two layouts, two references, a picture, a mask.
             u"レイアウト 平面図A1, 立面図A1"_qs,
             u"外部参照 2件"_qs,
             u"読み込めなかった図形: 画像 1個, 背景マスク 1個"_qs,
             u"使われていないブロック定義 UNUSED を書き出していません"_qs,
             // ROMANS and MINCHO; Standard is every file's.
             u"文字スタイル 2種類 とそのフォント"_qs,
             u"グループ 1個"_qs,
             // $INSBASE (900, 1800), $PDMODE 3, $LTSCALE 45 against the 1/100
             // the plan opens at.
             u"図面の設定: 挿入基点 ($INSBASE), 点の表示 ($PDMODE, $PDSIZE), 線種の尺度 ($LTSCALE)"_qs,
             // Four doors and the title block.
             u"ブロック 5個 を分解して書き出しました"_qs,
             u"ブロックの属性 2個 を文字として書き出しました"_qs,
             u"寸法 2個 を線と文字で書き出しました"_qs,
             u"ハッチング 2個 を線とソリッドで書き出しました"_qs,
             u"グラデーション 1個 を単色で書き出しました"_qs,
             // The note, and the two columns ezdxf writes as an MTEXT each.
             u"複数行文字 3個 を1行ずつの文字で書き出しました"_qs,
             // Three lines of the layer 設備 in GAS, of a text, solid; one
             // line in ZIGZAG, of dashes alone, in the nearest.
             u"線種 GAS を実線で書き出しました (3個)"_qs,
             u"線種 ZIGZAG を近い線種で書き出しました (1個)"_qs,
             // The four walls of 壁 at 0.50 mm, a line at 0.70.
             u"線の太さ (2種類, 5個)"_qs,
             u"図形ごとの線種の尺度 (1個)"_qs,
             u"透過 (1個)"_qs,
             // A point at 1200 and a line rising to 300; a circle 2400 thick.
             u"Z座標 (2個)"_qs,
             u"厚さ (1個)"_qs,
         }},
        {"ezdxf_r2010_mep_inches.dxf",
         {u"文字スタイル 200種類 とそのフォント"_qs, u"図面の設定: 点の表示 ($PDMODE, $PDSIZE), 線種の尺度 ($LTSCALE)"_qs,
          // Entries 257-302 of the table (0, Defpoints, M-001 ... M-300)
          // stand for the last layer, entry 256's.
          u"レイヤー 46個 を「M-254」にまとめました"_qs}},
        {"ezdxf_r2004_survey_metres.dxf",
         {u"図面の設定: 点の表示 ($PDMODE, $PDSIZE), 線種の尺度 ($LTSCALE)"_qs,
          u"ポリライン 30個 を線と円弧に分けて書き出しました"_qs,
          // Twenty survey points, thirty buildings 3 m up.
          u"Z座標 (50個)"_qs, u"厚さ (30個)"_qs}},
        {"ezdxf_r12_own_line_types.dxf",
         {u"図面の設定: 点の表示 ($PDMODE, $PDSIZE)"_qs,
          // Three lines of each, all of dashes and gaps alone; DASHED and
          // CENTER are this program's.
          u"線種 GAS_LINE 他 5種類 を近い線種で書き出しました (18個)"_qs}},
        {"ezdxf_r2007_unused_blocks.dxf",
         {u"使われていないブロック定義 GEAR, GENAXEH を書き出していません"_qs,
          u"図面の設定: 点の表示 ($PDMODE, $PDSIZE)"_qs, u"ブロック 2個 を分解して書き出しました"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        ASSERT_TRUE(open(data(c.fixture)));
        EXPECT_EQ(lacking(), c.lines);
        EXPECT_FALSE(dxf::FileWrittenHere(data(c.fixture)));
    }
}

// Saved, the file is told for this program's, and opened again it names
// only what a DXF save gives back as the partner's file had it (its header
// settings, its own line types drawn in the nearest): every other lack was
// named once, by the save of the partner's file, and the file written holds
// none of it (no block, no weight, no line type drawn solid). The writer
// names what it cannot hold itself: the characters code page 932 has not of
// a layer name, written in escapes under that name.
TEST_F(DxfInventory, TheFileThisProgramWroteNamesNothing)
{
    for (const char* fixture : {"ezdxf_r2013_architect_plan.dxf", "ezdxf_r2010_mep_inches.dxf",
                                "ezdxf_r2004_survey_metres.dxf", "ezdxf_r12_own_line_types.dxf",
                                "ezdxf_r2007_unused_blocks.dxf", "ezdxf_r2018_partner_plan.dxf"}) {
        SCOPED_TRACE(fixture);
        ASSERT_TRUE(open(data(fixture)));
        QStringList givenBack;
        for (const QString& line : lacking())
            if (line.startsWith(u"図面の設定: "_qs) || line.contains(u"を近い線種で書き出しました"_qs))
                givenBack << line;
        const QString saved = at("saved.dxf");
        const QStringList writer = save(saved);
        if (QLatin1String(fixture) == QLatin1String("ezdxf_r2013_architect_plan.dxf")) {
            EXPECT_EQ(writer, (QStringList{u"コードページ932にない文字（\\U+の符号で書き出し）: ü"_qs}));
        }
        EXPECT_TRUE(dxf::FileWrittenHere(saved));
        const QByteArray bytes = ReadFile(saved);
        for (const char* absent : {"\r\nBLOCKS\r\n", "\r\nINSERT\r\n", "\r\nGAS\r\n", "\r\nMTEXT\r\n",
                                   "\r\nLWPOLYLINE\r\n", "\r\nHATCH\r\n", "\r\nDIMENSION\r\n"})
            EXPECT_EQ(bytes.indexOf(absent), -1) << QByteArray(absent).trimmed().toStdString();
        // No weight, line-type scale, transparency or thickness.
        const QList<QByteArray> lines = bytes.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
            for (const char* code : {"370", "48", "440", "39"})
                EXPECT_NE(lines[i].trimmed(), QByteArray(code)) << "line " << i;
        ASSERT_TRUE(open(saved));
        EXPECT_EQ(lacking(), givenBack);
    }
}

// Another program's header or line-type table, even one of release 12 in
// this program's code page, is not this program's: a file is told by the
// writer's own first lines.
TEST(DxfWrittenHere, OnlyTheWritersOwnBeginning)
{
    const QByteArray own = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  9\r\n$DWGCODEPAGE\r\n"
                           "  3\r\nANSI_932\r\n  9\r\n$PDMODE\r\n 70\r\n 32\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n"
                           "  2\r\nTABLES\r\n  0\r\nTABLE\r\n  2\r\nLTYPE\r\n 70\r\n  9\r\n  0\r\nLTYPE\r\n  2\r\n"
                           "COUNTINUOUS\r\n 70\r\n 64\r\n  3\r\n\x8e\xc0\x90\xfc\r\n 72\r\n 65\r\n";
    EXPECT_TRUE(dxf::WrittenHere(own));
    QByteArray before = own;
    EXPECT_TRUE(dxf::WrittenHere(before.replace("  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_932\r\n", "")))
        << "as the program wrote it before it named its code page";
    QByteArray lf = own;
    EXPECT_FALSE(dxf::WrittenHere(lf.replace("\r\n", "\n")));
    QByteArray base = own;
    EXPECT_FALSE(dxf::WrittenHere(base.replace("  9\r\n$PDMODE", "  9\r\n$INSBASE")));
    QByteArray continuous = own;
    EXPECT_FALSE(dxf::WrittenHere(continuous.replace("COUNTINUOUS", "CONTINUOUS")));
    EXPECT_FALSE(dxf::WrittenHere(QByteArray()));
}

} // namespace
} // namespace dxf_inventory_test
