// A partner's DXF opened through the window's file chooser, as the user
// opens it: the one message of what was not read names what leaves the
// drawing less than whole, the external references the plan inserts and
// the sheet of a layout beside it with its viewports' scales.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "support/test_data.h"

#include <QFile>

namespace dxf_not_read_window_test {

namespace {

struct DxfNotReadWindow : filetest::FileWindowTest {
    // The fixture copied into the work folder, with the files named beside
    // it, and opened from there by the chooser.
    void open(const char* name, QStringList beside = {})
    {
        beside << QLatin1String(name);
        for (const QString& f : beside)
            ASSERT_TRUE(QFile::copy(test_support::TestData(QStringLiteral("dxf/")) + f, at(f)));
        w->cadBox1->FPapa_No = 2;
        openBy(0, at(QLatin1String(name)));
        settle();
    }
};

// The host of the references BASE (xref_base.dxf, sent with it) and GONE
// (gone.dxf, not sent) opens as its one line, and the user is told both
// files, the one not there marked.
TEST_F(DxfNotReadWindow, TheHostsReferencesAreNamedTheMissingOneMarked)
{
    open("ezdxf_r2000_xref_host.dxf", {QStringLiteral("xref_base.dxf")});
    EXPECT_EQ(figures(), 1);
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "読み込めなかった図形: 外部参照 xref_base.dxf, 外部参照 gone.dxf（ファイルがありません）")});
}

// A plan beside a layout of two viewports opens as its five lines, and the
// user is told the sheet left out and its two scales.
TEST_F(DxfNotReadWindow, ALayoutBesideThePlanIsNamedWithItsScales)
{
    open("ezdxf_r2000_layout_plan.dxf");
    EXPECT_EQ(figures(), 5);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("レイアウト Layout1: ビューポート 1/50, 1/100 は読み込んでいません")});
}

} // namespace
} // namespace dxf_not_read_window_test
