// From the user's side, through the main window: walls from the centre lines
// of a room with a toilet beside it at 1/50, 2線化 on the parallel-line
// panel with the spacing typed, a range round both and 実行. Every face of
// every wall comes out once, whether the edge the two rooms share was drawn
// by both or by one of them.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "support/wall_faces.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/parallel_line_panel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace parallel_line_walls_window_test {

namespace {

using ui::TFrame4;
using walltest::Segment;

struct WallsFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        kept2 = KomandSet2;
        w->resize(1000, 700);
        w->show();
        QApplication::setActiveWindow(w.get());
    }
    void TearDown() override
    {
        KomandSet2 = kept2;
        FileWindowTest::TearDown();
    }
    TcadBox& b() { return *w->cadBox1; }
    TFrame4* panel() { return dynamic_cast<TFrame4*>(w->MyFrame[3]); }
    double& scale() { return b().FGrupe_Scale[b().FWriteGrupe_No & 15]; }
    // The pixel of a point of the plan, given in millimetres.
    QPoint pixel(double x, double y)
    {
        return {b().WorldToPixelX(origin.x + x / planScale),
                b().WorldToPixelY(origin.y + y / planScale)};
    }
    void draw(const std::vector<Segment>& lines)
    {
        for (const Segment& s : walltest::OnPaper(lines, planScale, origin))
            b().MyDraw1->data_add(storetest::Line(s.x1, s.y1, s.x2, s.y2));
        b().MyDraw1->sakugaahan_kei(b().left_x, b().left_y, b().Right_x, b().Right_y,
                                    b().Fbairitu, false);
    }

    RKomandSet2 kept2;
    double planScale = 50;
    Tpointdbl origin{};
};

TEST_F(WallsFromTheWindow, ARoomAndAToiletAt1To50GiveEveryFaceOnce)
{
    struct Variant {
        const char* name;
        bool toiletDrawsTheSharedEdge;
    } const variants[] = {{"both rooms draw the shared edge", true},
                          {"the shared edge drawn once, as after 重複削除", false}};
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        b().DataAllclear();
        scale() = planScale;
        w->Action[16]->trigger(); // |→|
        TFrame4* p = panel();
        ASSERT_NE(p, nullptr);
        p->SpeedButton15->click(); // 2線化
        ASSERT_EQ(b().FButonType, dtHani);
        QComboBox* spacing = p->ComboCalc3;
        spacing->lineEdit()->selectAll();
        QTest::keyClicks(spacing->lineEdit(), QStringLiteral("60"));
        QTest::keyClick(spacing->lineEdit(), Qt::Key_Return);
        ASSERT_DOUBLE_EQ(KomandSet2.Nisenka_kankaku, 60);
        ASSERT_TRUE(p->SpeedButton18->isChecked()) << "交点包絡 down";
        ASSERT_FALSE(p->SpeedButton19->isChecked()) << "端部線付 up";

        // The plan's lower left corner a quarter of the way in from the left
        // and low on the canvas, where the whole plan is in view.
        const QWidget* canvas = w->canvasWidget;
        origin = b().PixelToWorld(canvas->width() / 4, canvas->height() * 3 / 4);
        b().MyDraw1->BeginOperation();
        // The toilet's left edge comes last.
        std::vector<Segment> centre = walltest::kRoomAndToilet;
        if (!v.toiletDrawsTheSharedEdge)
            centre.pop_back();
        draw(centre);
        const int drawn = figures();
        ASSERT_EQ(drawn, int(centre.size()));
        const QPoint from = pixel(-500, -500), to = pixel(4500, 2500);
        ASSERT_TRUE(canvas->rect().contains(from) && canvas->rect().contains(to));

        clickCanvas(from);
        clickCanvas(to);
        ASSERT_TRUE(p->SpeedButton16->isEnabled()) << "実行 once the range was chosen";
        p->SpeedButton16->click(); // 実行

        std::vector<Rdata> walls;
        for (int i = drawn; i < figures(); ++i)
            walls.push_back(b().MyDraw1->Fdata[i]);
        walltest::ExpectFaces(
            walls, walltest::OnPaper(walltest::kRoomAndToiletFaces, planScale, origin), 1e-6);
    }
}

} // namespace

} // namespace parallel_line_walls_window_test
