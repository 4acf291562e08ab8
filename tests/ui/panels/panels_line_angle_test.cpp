// The line panel's "角度取得": the angle pick entered from continuous
// drawing reads a line of the drawing and hands the angle back to the
// panel and to the drafter.

#include "ui/panel_canvas_fixture.h"

#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/line_panel.h"
#include "ui/panels/panel_popups.h"

#include <QTest>

#include <cmath>
#include <memory>

namespace panels_line_angle_test {

namespace {

class NoPopups : public ui::PanelPopups {
public:
    bool Keypad(QPoint, QString&) override { return false; }
    int CommandList(QPoint, int) override { return -1; }
};

class LinePanelAngle : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        model::ResetCommandSettings();
        store.combo_data_default();
    }
    void TearDown() override { model::ResetCommandSettings(); }

    // The panel alone: no main window around it.
    std::unique_ptr<ui::TFrame3> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        auto p = std::make_unique<ui::TFrame3>(c);
        p->FirstLayout(store);
        return p;
    }

    NoPopups popups;
};

TEST_F(LinePanelAngle, TheAngleOfAPickedLineGoesToTheBoxAndTheDrafter)
{
    // 20 millimetres at 40 degrees from (50, 30).
    const double a = 40 * kDegToRad;
    Tdrawinp& drawing = *box().MyDraw1;
    drawing.BeginOperation();
    drawing.data_add(storetest::Line(50, 30, 50 + 20 * std::cos(a), 30 + 20 * std::sin(a)));
    drawing.sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                           box().Fbairitu, false);
    box().SunPo.Zikukaku = 10;

    auto p = open();
    ASSERT_EQ(box().FButonType, dtDrafRen);
    QTest::mouseClick(p->SpeedButton5, Qt::LeftButton);
    EXPECT_EQ(box().FButonType, dtkakudo);

    // Near the lower end, so the line is read upward.
    click(box().WorldToPixelX(53), box().WorldToPixelY(32.5));
    EXPECT_EQ(box().FButonType, dtDrafRen);
    EXPECT_NEAR(box().SunPo.H_kakudo, 30, 1e-9) << "kept against the axis";
    EXPECT_NEAR(AngleNormalize(box().SunPo.H_kakudo + box().SunPo.Zikukaku), 40, 1e-9)
        << "the drafter draws along the picked line";
    EXPECT_NEAR(p->ComboCalc1->Anser, 30, 1e-9);
    // The box shows the angle as it is typed, against the axis.
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("30"));
    // A second press while the pick runs keeps the drafter as the command
    // to go back to.
    QTest::mouseClick(p->SpeedButton5, Qt::LeftButton);
    QTest::mouseClick(p->SpeedButton5, Qt::LeftButton);
    EXPECT_EQ(box().FlgButonType, dtDrafRen);
    click(box().WorldToPixelX(53), box().WorldToPixelY(32.5));
    EXPECT_EQ(box().FButonType, dtDrafRen);
}

TEST_F(LinePanelAngle, AMissLeavesThePanelAndThePickAsTheyWere)
{
    auto p = open();
    box().SunPo.H_kakudo = 15;
    p->ComboCalc1->setEditText(QStringLiteral("15"));
    QTest::mouseClick(p->SpeedButton5, Qt::LeftButton);
    click(100, 50);
    EXPECT_EQ(box().FButonType, dtkakudo);
    EXPECT_EQ(box().Hint, QStringLiteral(u"  線がありません！"));
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("15"));
    EXPECT_EQ(box().SunPo.H_kakudo, 15);
}

} // namespace

} // namespace panels_line_angle_test
