// The area and quantity panel from the main window's "求積", as the user
// works it: a site area by base and height clicked on two triangles, put
// out and its table placed; the coordinate table of a selected outline
// confirmed by the drag menu; a rectangle's floor area confirmed the same
// way; the wall quantity and the total line length of a range. Each flow
// ends in its input again, and one Back takes back what it wrote and placed.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "commands/area/floor_area_commands.h"
#include "commands/area/floor_area_object.h"
#include "commands/area/site_area_commands.h"
#include "commands/area/site_area_object.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/panels/area_panel.h"
#include "support/test_data.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace area_panel_window_test {

namespace {

using ui::TFrame22;

void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct AreaPanelWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        kept = ButonKioku;
        keptSet2 = KomandSet2;
        exposeWindow();
        b = w->cadBox1.get();
        b->FRing_han = 0;
    }
    void TearDown() override
    {
        ButonKioku = kept;
        KomandSet2 = keptSet2;
        FileWindowTest::TearDown();
    }

    TFrame22* openPanel()
    {
        QAction* area = w->Action[32];
        EXPECT_TRUE(area->isEnabled());
        area->trigger();
        settle();
        return dynamic_cast<TFrame22*>(w->MyFrame[21]);
    }
    QPointF pixel(double x, double y) const
    {
        return {b->WorldToPixelX(x) + 0.5, b->WorldToPixelY(y) + 0.5};
    }
    void clickAt(Tpointdbl q, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* canvas = w->canvasWidget;
        const QPointF at = pixel(q.x, q.y);
        Send(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(canvas, QEvent::MouseButtonPress, at, button, button);
        Send(canvas, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
        settle();
    }
    // The drag menu's "確定": the left button dragged straight up.
    void confirmByDrag(Tpointdbl q)
    {
        QWidget* canvas = w->canvasWidget;
        const QPointF at = pixel(q.x, q.y);
        Send(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // Beyond the inner ring, which only hides the hint.
        for (int dy = 10; dy <= 80; dy += 10)
            Send(canvas, QEvent::MouseMove, at - QPointF(0, dy), Qt::NoButton, Qt::LeftButton);
        Send(canvas, QEvent::MouseButtonRelease, at - QPointF(0, 80), Qt::LeftButton, Qt::NoButton);
        settle();
    }
    double cx() const { return (b->left_x + b->Right_x) / 2; }
    double cy() const { return (b->left_y + b->Right_y) / 2; }
    double unit() const { return (b->Right_y - b->left_y) / 20; }
    Tpointdbl p(double i, double j) const { return {cx() + i * unit(), cy() + j * unit()}; }

    // Lines through the corners, closed, of one operation.
    void outline(std::initializer_list<Tpointdbl> corners)
    {
        Tdrawinp& s = *b->MyDraw1;
        s.BeginOperation();
        const std::vector<Tpointdbl> c(corners);
        for (size_t i = 0; i < c.size(); ++i) {
            const Tpointdbl a = c[i], e = c[(i + 1) % c.size()];
            s.data_add(storetest::Line(a.x, a.y, e.x, e.y));
        }
        s.sakugaahan_kei(b->left_x, b->left_y, b->Right_x, b->Right_y, b->Fbairitu, false);
        b->Paint_original(false);
        settle();
    }
    void rangeAround()
    {
        clickAt(p(-9, -7));
        clickAt(p(9, 7));
    }
    size_t count(ZuDrawType kind) const
    {
        size_t n = 0;
        for (const Rdata& r : b->MyDraw1->Fdata)
            n += r.ztyp == kind;
        return n;
    }
    // The table waiting at the cursor is placed by a click, once.
    void place()
    {
        const size_t copies = b->MyDraw1->FCopydata.size();
        ASSERT_GT(copies, 0u);
        ASSERT_EQ(b->FButonType, dtcopyMenseki);
        const int before = figures();
        clickAt(p(-15, 8));
        EXPECT_EQ(figures(), before + static_cast<int>(copies));
    }
    void undo()
    {
        w->Action[1]->trigger(); // " Back  "
        settle();
    }

    RFrameKioku kept;
    RKomandSet2 keptSet2;
    TcadBox* b = nullptr;
};

TEST_F(AreaPanelWindow, ASiteAreaClickedOnTwoTrianglesIsPutOutPlacedAndTakenBack)
{
    outline({p(-8, -2), p(-2, -2), p(-5, 4)});
    outline({p(2, -2), p(8, -2), p(5, 3)});
    const int drawn = figures();
    TFrame22* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SpeedButton1->isChecked()) << "三斜";
    ASSERT_EQ(b->FButonType, dtSikichi);

    for (const Tpointdbl& q : {p(-8, -2), p(-2, -2), p(-5, 4), p(2, -2), p(8, -2), p(5, 3)})
        clickAt(q, Qt::RightButton);
    ASSERT_NE(SikichiMenOf(*b), nullptr);
    EXPECT_EQ(SikichiMenOf(*b)->Fichi, 2);
    ASSERT_TRUE(panel->SpeedButton4->isEnabled());
    EXPECT_FALSE(w->Action[1]->isEnabled()) << "no Back while entries are pending";

    panel->SpeedButton4->click(); // 結果出力
    settle();
    EXPECT_GT(figures(), drawn) << "the calculation is in the drawing";
    place();
    EXPECT_EQ(b->FButonType, dtSikichi) << "三斜 again";
    EXPECT_TRUE(w->Action[1]->isEnabled());
    EXPECT_FALSE(panel->SpeedButton4->isEnabled());

    undo();
    EXPECT_EQ(figures(), drawn) << "calculation and table go together";
}

// A surveyor's site of 30 m by 20 m in a DXF file drawn in metres
// ($INSUNITS 6) opens in millimetres at 1/51 on A2, telling in the message
// line that it converted the unit; its floor area by its four corners is
// 600 m².
TEST_F(AreaPanelWindow, ASiteDrawnInMetresMeasuresSixHundredSquareMetres)
{
    const QString path = at(QStringLiteral("site.dxf"));
    ASSERT_TRUE(QFile::copy(test_support::TestData(QStringLiteral("dxf/ezdxf_r2000_site_metres.dxf")), path));
    {
        // A printer without margins: the site fills the sheet's width.
        const filetest::PrinterMarginsFor margins(QMarginsF(0, 0, 0, 0));
        ASSERT_TRUE(w->File_Open(path));
    }
    settle();
    EXPECT_EQ(b->Hint.trimmed(), QStringLiteral("DXFの単位（m）をmmに換算して読み込みました。"));
    ASSERT_EQ(b->FGrupe_Scale[0], 51);
    const double wide = 30000.0 / 51, high = 20000.0 / 51;
    b->MResize();
    settle();
    TFrame22* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton2->click(); // □△面積
    ASSERT_TRUE(panel->SpeedButton7->isChecked()) << "四角形";
    for (const Tpointdbl& q : {Tpointdbl{0, 0}, {wide, 0}, {wide, high}, {0, high}})
        clickAt(q, Qt::RightButton);
    ASSERT_TRUE(panel->SpeedButton12->isEnabled());
    confirmByDrag({wide / 2, high / 2});
    ASSERT_EQ(b->FButonType, dtcopyMenseki);
    QStringList put;
    for (const Rdata& r : b->MyDraw1->FCopydata)
        if (r.ztyp == DrMozi && r.s >= 0 && r.s < b->MyDraw1->FDDStrList.size())
            put << b->MyDraw1->FDDStrList[r.s];
    EXPECT_TRUE(put.filter(QStringLiteral("600.00")).size() > 0) << put.join('|').toStdString();
}

TEST_F(AreaPanelWindow, TheCoordinateTableOfASelectedOutlineIsConfirmedByTheDragMenu)
{
    outline({p(-6, -4), p(6, -4), p(6, 4), p(-6, 4)});
    const int drawn = figures();
    TFrame22* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton35->click(); // 自動
    panel->SpeedButton31->click(); // 座標
    ASSERT_EQ(b->FButonType, dtHani);
    rangeAround();
    ASSERT_TRUE(panel->SpeedButton4->isEnabled()) << "the range was reported";

    confirmByDrag(p(0, -9));
    EXPECT_EQ(b->FButonType, dtcopyMenseki) << "確定 put the result out";
    EXPECT_GE(count(DrMozi), 4u) << "the corners' labels";
    place();
    EXPECT_EQ(b->FButonType, dtHani) << "自動 selects the next outline";

    undo();
    EXPECT_EQ(figures(), drawn);
}

TEST_F(AreaPanelWindow, ARectanglesFloorAreaIsConfirmedByTheDragMenuAndPlaced)
{
    outline({p(-6, -4), p(6, -4), p(6, 4), p(-6, 4)});
    const int drawn = figures();
    TFrame22* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton2->click(); // □△面積
    ASSERT_EQ(b->FButonType, dtYuka);
    ASSERT_TRUE(panel->SpeedButton7->isChecked()) << "四角形";
    for (const Tpointdbl& q : {p(-6, -4), p(6, -4), p(6, 4), p(-6, 4)})
        clickAt(q, Qt::RightButton);
    ASSERT_TRUE(panel->SpeedButton12->isEnabled());

    confirmByDrag(p(0, -9));
    EXPECT_EQ(b->FButonType, dtcopyMenseki);
    EXPECT_GT(figures(), drawn) << "the sign and the dimensions";
    place();
    EXPECT_EQ(b->FButonType, dtYuka);
    EXPECT_FALSE(panel->SpeedButton12->isEnabled());

    undo();
    EXPECT_EQ(figures(), drawn);
}

// Two rectangles' floor areas put out one after the other, the second table
// moved over the first one's framed texts before it is placed, then the
// panel closed by another command: each step repaints parts of the window,
// and the tables show there as a whole redraw shows them. (Run under a
// memory checker, this is where a repaint's clip once freed stayed in use.)
TEST_F(AreaPanelWindow, TablesMovedOverFramedTablesRepaintAsAWholeRedraw)
{
    // The panel closed by another command, and by a save as from the
    // status bar's file name (which opens the file panel).
    const std::function<void()> closers[] = {
        [this] { w->Action[7]->trigger(); }, // 寸法
        [this] {
            choose(at("tables.ryj"));
            QLabel* name = w->StatusPanels[2];
            QTest::mouseClick(name, Qt::RightButton, Qt::NoModifier, name->rect().center());
        },
    };
    for (const auto& close : closers) {
        makeWindow();
        exposeWindow();
        b = w->cadBox1.get();
        b->FRing_han = 0;
        outline({p(-9, -4), p(-3, -4), p(-3, 2), p(-9, 2)});
        outline({p(2, -3), p(8, -3), p(8, 3), p(2, 3)});
        TFrame22* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        panel->SpeedButton2->click(); // □△面積
        for (const Tpointdbl& q : {p(-9, -4), p(-3, -4), p(-3, 2), p(-9, 2)})
            clickAt(q, Qt::RightButton);
        confirmByDrag(p(0, -9));
        place();
        for (const Tpointdbl& q : {p(2, -3), p(8, -3), p(8, 3), p(2, 3)})
            clickAt(q, Qt::RightButton);
        confirmByDrag(p(0, -9));
        ASSERT_EQ(b->FButonType, dtcopyMenseki);
        // The table follows the pointer across the first one, then is
        // placed beside it.
        QWidget* canvas = w->canvasWidget;
        for (int i = 0; i <= 24; ++i) {
            const Tpointdbl at = p(-18 + i * 0.5, 8 - i * 0.25);
            Send(canvas, QEvent::MouseMove, pixel(at.x, at.y), Qt::NoButton, Qt::NoButton);
            settle();
        }
        clickAt(p(-15, 7));
        ASSERT_EQ(b->FButonType, dtYuka);
        close();
        settle();
        EXPECT_EQ(w->MyFrame[21], nullptr) << "the area panel is closed";

        // Where the tables stand (the prompt in the corner is the window's,
        // not the drawing's).
        const QRect tables = QRect(pixel(p(-20, 11).x, p(-20, 11).y).toPoint(),
                                   pixel(p(-6, 3).x, p(-6, 3).y).toPoint()) &
                             QRect(0, 60, b->backBuffer.width(), b->backBuffer.height());
        const QImage shown = b->backBuffer.copy(tables);
        b->Paint_original(false);
        settle();
        const QImage whole = b->backBuffer.copy(tables);
        int differ = 0, drawn = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                differ += shown.pixel(x, y) != whole.pixel(x, y);
                drawn += whole.pixel(x, y) != whole.pixel(0, 0);
            }
        EXPECT_GT(drawn, 200) << "the tables are there";
        EXPECT_EQ(differ, 0) << "pixels of the tables that a whole redraw shows otherwise";
    }
    EXPECT_TRUE(QFile::exists(at("tables.ryj")));
}

// A round column's floor area: a circle of radius 455 at 1/100 picked by a
// right click under "円･円弧" is an item the panel offers to put out and to
// take back. Its area comes from the radius as written, 455 mm cut to two
// decimals of a metre: 0.45 x 0.45 x 3.14 = 0.63585, cut to 0.6358 m².
TEST_F(AreaPanelWindow, APickedCircleIsPutOutAndTakenBackLikeAShape)
{
    const Tpointdbl c = p(0, 0);
    ASSERT_EQ(b->FGrupe_Scale[b->FWriteGrupe_No & 15], 100);
    const double r = 455.0 / 100;
    Tdrawinp& s = *b->MyDraw1;
    s.BeginOperation();
    s.data_add(storetest::Circle(c.x, c.y, r));
    s.sakugaahan_kei(b->left_x, b->left_y, b->Right_x, b->Right_y, b->Fbairitu, false);
    b->Paint_original(false);
    settle();
    const int drawn = figures();
    TFrame22* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton2->click(); // □△面積
    panel->SpeedButton11->click(); // 円･円弧
    ASSERT_EQ(b->SunPo.YukaMenType, YukaEn);
    EXPECT_FALSE(panel->SpeedButton12->isEnabled());
    EXPECT_FALSE(panel->SpeedButton13->isEnabled());
    const auto items = [this] {
        const TYukaMenobj* o = YukaMenOf(*b);
        return o ? o->YukaData().size() : 0u;
    };

    clickAt({c.x + r, c.y}, Qt::RightButton);
    ASSERT_EQ(items(), 1u);
    EXPECT_EQ(YukaMenOf(*b)->YukaData()[0].Box_Type, YukaCircle);
    EXPECT_TRUE(panel->SpeedButton12->isEnabled()) << "結果出力";
    ASSERT_TRUE(panel->SpeedButton13->isEnabled()) << "BACK";
    EXPECT_FALSE(w->Action[1]->isEnabled()) << "no Back while items are pending";

    panel->SpeedButton13->click(); // BACK
    settle();
    EXPECT_EQ(items(), 0u) << "the circle is taken back";

    clickAt({c.x + r, c.y}, Qt::RightButton);
    ASSERT_EQ(items(), 1u);
    EXPECT_EQ(YukaMenOf(*b)->YukaData()[0].syoukei, QStringLiteral("0.6358"));
    ASSERT_TRUE(panel->SpeedButton12->isEnabled());
    panel->SpeedButton12->click(); // 結果出力
    settle();
    ASSERT_EQ(b->FButonType, dtcopyMenseki);
    // The sign, its mark, the radius text and the radius line.
    EXPECT_EQ(figures(), drawn + 4);
    const QStringList& put = b->MyDraw1->FDDStrList;
    EXPECT_TRUE(put.contains(QStringLiteral("0.45 X 0.45 X 3.14"))) << put.join('|').toStdString();
    EXPECT_EQ(put.count(QStringLiteral("0.6358")), 2) << "the row and the total";
    place();
    EXPECT_EQ(b->FButonType, dtYuka) << "□△面積 again";

    undo();
    EXPECT_EQ(figures(), drawn) << "the item and its table go together";
}

// The corners read for a floor area are marked in XOR while their shape is
// entered; a finished shape (a rectangle, a triangle, a circle picked) takes
// its marks off, so the canvas shows the marks of the shape in progress
// only: a triangle begun at a corner of the rectangle shows that corner's
// mark, which drawn over the rectangle's would have wiped both. BACK keeps
// the marks of a shape begun, the result output drops them with it.
TEST_F(AreaPanelWindow, AFinishedFloorShapeTakesTheMarksOfItsCornersOff)
{
    const Tpointdbl a = p(-6, -4), c = p(6, -4), d = p(6, 4), e = p(-6, 4), f = p(12, -4);
    outline({a, c, d, e});
    outline({c, f, d});
    Tdrawinp& s = *b->MyDraw1;
    s.BeginOperation();
    s.data_add(storetest::Circle(p(-12, 0).x, p(-12, 0).y, 2 * unit()));
    s.sakugaahan_kei(b->left_x, b->left_y, b->Right_x, b->Right_y, b->Fbairitu, false);
    TFrame22* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton2->click(); // □△面積
    ASSERT_EQ(b->FButonType, dtYuka);
    b->Paint_original(false);
    settle();

    // What a full redraw shows, with the marks of the corners `marked`.
    const auto shows = [this](std::initializer_list<Tpointdbl> marked) {
        const QImage shown = b->backBuffer.copy();
        b->Paint_original(false);
        for (const Tpointdbl& q : marked)
            b->HitTen_Mark(q.x, q.y, 0);
        return shown == b->backBuffer;
    };
    const auto rectangle = [&] {
        for (const Tpointdbl& q : {a, c, d, e})
            clickAt(q, Qt::RightButton);
    };
    const auto items = [this] {
        const TYukaMenobj* o = YukaMenOf(*b);
        return o ? o->Fichi : 0;
    };
    rectangle();
    ASSERT_EQ(items(), 1);
    EXPECT_TRUE(shows({})) << "the rectangle is finished";

    // Anew, and on to a triangle at the rectangle's corner.
    panel->SpeedButton2->click();
    settle();
    rectangle();
    panel->SpeedButton8->click(); // 三角形
    clickAt(c, Qt::RightButton);
    EXPECT_TRUE(shows({c})) << "the triangle's first corner alone";
    clickAt(f, Qt::RightButton);
    EXPECT_TRUE(shows({c, f}));
    clickAt(d, Qt::RightButton);
    ASSERT_EQ(items(), 2);
    EXPECT_TRUE(shows({})) << "the triangle is finished";

    // A circle picked by a point read on it is finished at once.
    panel->SpeedButton11->click(); // 円･円弧
    clickAt(p(-10, 0), Qt::RightButton);
    ASSERT_EQ(items(), 3);
    EXPECT_TRUE(shows({})) << "the circle is an item";

    // BACK redraws the canvas without the last item; the rectangle begun
    // goes on, its corners marked.
    panel->SpeedButton7->click(); // 四角形
    clickAt(a, Qt::RightButton);
    clickAt(c, Qt::RightButton);
    ASSERT_TRUE(panel->SpeedButton13->isEnabled());
    panel->SpeedButton13->click(); // BACK
    settle();
    ASSERT_EQ(items(), 2);
    EXPECT_TRUE(shows({a, c})) << "the two corners taken";

    // The result output drops the rectangle begun, and its marks: round
    // its corners the canvas shows what a full redraw of the drawing, the
    // items written into it, shows.
    panel->SpeedButton12->click(); // 結果出力
    settle();
    ASSERT_EQ(b->FButonType, dtcopyMenseki);
    const auto round = [this](Tpointdbl q) {
        return QRect(b->WorldToPixelX(q.x) - 6, b->WorldToPixelY(q.y) - 6, 13, 13);
    };
    const QImage atA = b->backBuffer.copy(round(a)), atC = b->backBuffer.copy(round(c));
    b->Paint_original(false);
    EXPECT_EQ(atA, b->backBuffer.copy(round(a)));
    EXPECT_EQ(atC, b->backBuffer.copy(round(c)));
}

TEST_F(AreaPanelWindow, TheWallQuantityOfARangeIsPlacedAndTakenBack)
{
    outline({p(-6, -4), p(6, -4), p(6, 4), p(-6, 4)});
    const int drawn = figures();
    TFrame22* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton10->click(); // 壁量
    ASSERT_FALSE(panel->SpeedButton9->isEnabled());
    rangeAround();
    ASSERT_TRUE(panel->SpeedButton9->isEnabled());
    panel->SpeedButton9->click(); // 壁量計算
    settle();
    EXPECT_EQ(figures(), drawn + 8) << "a length and a multiplier per wall";
    place();
    EXPECT_EQ(b->FButonType, dtHani);
    EXPECT_FALSE(panel->SpeedButton9->isEnabled());

    undo();
    EXPECT_EQ(figures(), drawn);
}

TEST_F(AreaPanelWindow, TheTotalLineLengthOfARangeIsPlacedAndTakenBack)
{
    outline({p(-6, -4), p(6, -4), p(6, 4), p(-6, 4)});
    const int drawn = figures();
    TFrame22* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton19->click(); // 集計
    panel->SpeedButton22->click(); // 線長
    EXPECT_EQ(KomandSet2.Syukei_Typ, TFrame22::Sentyou);
    rangeAround();
    ASSERT_TRUE(panel->SpeedButton20->isEnabled());
    panel->SpeedButton20->click(); // 計算
    settle();
    place();
    EXPECT_EQ(b->FButonType, dtHani);
    bool total = false;
    for (const Rdata& r : b->MyDraw1->Fdata)
        if (r.ztyp == DrMozi)
            total = total || b->MyDraw1->FStrList.value(r.s).contains(QStringLiteral("m"));
    EXPECT_TRUE(total);

    undo();
    EXPECT_EQ(figures(), drawn);
}

} // namespace

} // namespace area_panel_window_test
