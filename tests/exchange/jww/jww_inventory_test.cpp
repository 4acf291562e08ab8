// What a drawing read from a partner's JWW drawing holds otherwise than the file
// did, or not at all, as every save of it names it; and the files this
// program wrote told from the partner's.

#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"

#include "exchange/jww_drawing_fixtures.h"
#include "exchange/jww_fixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace jww_inventory_test {

using namespace jwwtest;
using namespace jwwdraw;

namespace {

// The plan of PartnersPlanWithBlocks: its two insertions go back as their
// blocks' figures, the definition nothing inserts not at all, the
// dimension as its lines, points and text, the line of a curve without
// its curve, the header's settings a save of another kind has no place
// for but those of the drawing's paper, scales, layers, pens and text
// kinds, and the file of version 6.00 as one of 7.00.
TEST(JwwInventory, APartnersPlanNamesWhatItsDrawingHoldsOtherwise)
{
    Drawing d;
    QString why;
    ASSERT_TRUE(OpenJwwBytes(PartnersPlanWithBlocks(), d.target(), {}, &why)) << why.toStdString();
    EXPECT_TRUE(d.canvas.FSource.otherProgram);
    const QStringList lines = d.canvas.FSource.inventory.lines();
    ASSERT_GE(lines.size(), 5) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("使われていないブロック定義 未使用 を書き出していません"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("図面の設定: "))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("天空図の設定"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("日影図の設定"))) << lines[1].toStdString();
    EXPECT_FALSE(lines[1].contains(QStringLiteral("レイヤー"))) << "the layers' states are the drawing's";
    EXPECT_EQ(lines[2], QStringLiteral("ファイルのバージョン 6.00 を 7.00 で書き出しました"));
    EXPECT_EQ(lines.mid(3), (QStringList{QStringLiteral("ブロック 2個 を分解して書き出しました"),
                                         QStringLiteral("寸法 1個 を線と文字で書き出しました"),
                                         QStringLiteral("曲線属性 (1個)")}));
    // The figures are all there: two lines and a text, the dimension's line
    // and text (its SXF parts are drawn in SXF mode only), the blocks' two
    // lines and arc.
    EXPECT_EQ(d.of(DrSen).size(), 2u + 1u + 2u);
    EXPECT_EQ(d.of(Dren).size(), 1u);
    EXPECT_EQ(d.of(DrMozi).size(), 2u);
}

// This program's save of it is told for its own, the partner's not; the
// save opened again names nothing but the header's settings and the curve
// attribute it gave back, which only a save of another kind leaves out (a
// JWW save drops them from its report).
TEST(JwwInventory, TheFileThisProgramWroteNamesNothing)
{
    QTemporaryDir dir;
    const QString theirs = dir.filePath(QStringLiteral("plan.jww"));
    ASSERT_TRUE(WriteFile(theirs, PartnersPlanWithBlocks()));
    EXPECT_FALSE(JwwWrittenHere(theirs));

    Drawing d;
    QString why;
    ASSERT_TRUE(OpenJwwDrawing(theirs, d.target(), {}, &why)) << why.toStdString();
    const QString ours = dir.filePath(QStringLiteral("ours.jww"));
    ASSERT_TRUE(SaveJwwDrawing(ours, d.source(), &why)) << why.toStdString();
    EXPECT_TRUE(JwwWrittenHere(ours));

    Drawing again;
    ASSERT_TRUE(OpenJwwDrawing(ours, again.target(), {}, &why)) << why.toStdString();
    EXPECT_FALSE(again.canvas.FSource.otherProgram);
    model::FileInventory named = again.canvas.FSource.inventory;
    EXPECT_TRUE(named.has(model::Lack::HeaderSetting));
    named.drop(model::Lack::HeaderSetting);
    EXPECT_TRUE(named.has(model::Lack::CurveAttributes)) << "given back with the figure that had it";
    named.drop(model::Lack::CurveAttributes);
    EXPECT_TRUE(named.empty()) << named.lines().join('|').toStdString();

    // A file that is none, or is missing, is taken for another program's.
    EXPECT_FALSE(JwwWrittenHere(dir.filePath(QStringLiteral("missing.jww"))));
    ASSERT_TRUE(WriteFile(dir.filePath(QStringLiteral("broken.jww")), QByteArray("JwwData.", 8)));
    EXPECT_FALSE(JwwWrittenHere(dir.filePath(QStringLiteral("broken.jww"))));
}

} // namespace
} // namespace jww_inventory_test
