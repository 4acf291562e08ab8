// A DXF file of a program that prints its numbers in a locale of decimal
// commas ("2,5"), every real number so (tests/data/dxf/make_kept_fixtures.py:
// a square of four LINEs 2,5 long from (10,25; 20,5)), opened through the
// window's file chooser and saved over itself with F7: the drawing shown is
// the square, and the file written is that square, as ezdxf reads it.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "exchange/jwc_dxf_fixtures.h"
#include "model/tdrawinp.h"
#include "support/test_data.h"

#include <QFile>

#include <cmath>

namespace dxf_decimal_comma_window_test {

namespace {


struct DxfDecimalCommaWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
    }
};

// The square's four sides as the drawing holds them: each 2.5 of the file
// long on the paper, as its scale shows it, and their lengths' sum.
double Sides(const Tdrawinp& store, int& lines)
{
    double sum = 0;
    lines = 0;
    for (const Rdata& d : store.Fdata) {
        if (d.ztyp != DrSen)
            continue;
        ++lines;
        sum += std::hypot(d.x2 - d.x1, d.y2 - d.y1);
    }
    return sum;
}

} // namespace

TEST_F(DxfDecimalCommaWindow, OpenedAndSavedByF7TheSquareStaysTheSquare)
{
    const QString python = exchangetest::PythonWithEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    const QString square = at("square.dxf");
    ASSERT_TRUE(QFile::copy(test_support::TestData("dxf/comma_r12_square.dxf"), square));
    QFile::setPermissions(square, QFile::ReadOwner | QFile::WriteOwner);
    w->cadBox1->FPapa_No = 2;
    openBy(0, square);
    settle();
    ASSERT_EQ(figures(), 4) << messages().join('|').toStdString();
    int lines = 0;
    const double shown = Sides(*w->cadBox1->MyDraw1, lines);
    EXPECT_EQ(lines, 4);
    EXPECT_GT(shown, 0);

    boxes.clear();
    w->cadBox1->Msg(QString());
    QTest::keyClick(w.get(), Qt::Key_F7);
    settle();
    ASSERT_TRUE(QFile::exists(at("square.dx$"))) << "F7 saved over the file";

    const QString script = QStringLiteral(R"(
import sys, ezdxf
for e in ezdxf.readfile(sys.argv[1]).modelspace().query("LINE"):
    s, t = e.dxf.start, e.dxf.end
    print("%.4f %.4f %.4f" % (s.x, s.y, (t - s).magnitude))
)");
    const QStringList out = exchangetest::ScriptLines(python, script, square);
    ASSERT_EQ(out.size(), 4) << out.join('|').toStdString();
    for (const QString& l : out)
        EXPECT_EQ(l.split(u' ').last(), QStringLiteral("2.5000")) << l.toStdString();
    QStringList starts;
    for (const QString& l : out)
        starts << l.section(u' ', 0, 1);
    starts.sort();
    EXPECT_EQ(starts, (QStringList{QStringLiteral("10.2500 20.5000"), QStringLiteral("10.2500 23.0000"),
                                   QStringLiteral("12.7500 20.5000"), QStringLiteral("12.7500 23.0000")}));

    // Opened again, the drawing is the one that was shown.
    openBy(0, square);
    settle();
    ASSERT_EQ(figures(), 4) << messages().join('|').toStdString();
    EXPECT_NEAR(Sides(*w->cadBox1->MyDraw1, lines), shown, 1e-9);
}

} // namespace dxf_decimal_comma_window_test
