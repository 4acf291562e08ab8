// A picture dropped on the main window, as the user sees it: painted in the
// back buffer on both back ends, under or over the figures, hidden with its
// layer or while the print frame is turned, capping the zoom until it is
// deleted with the image panel's "指定消去".

#include "ui/mainwindow_file_fixture.h"

#include "model/picture.h"
#include "ui/canvas_widget.h"
#include "ui/panels/image_panel.h"

#include <QFile>
#include <QImage>
#include <QToolButton>

namespace mainwindow_pictures_test {

namespace {

struct DroppedPicture : filetest::FileWindowTest {
    TcadBox& cad() { return *w->cadBox1; }
    bool reddish(double x, double y)
    {
        const QRgb c = cad().backBuffer.pixel(cad().WorldToPixelX(x), cad().WorldToPixelY(y));
        return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
    }
    void repaint()
    {
        w->FullRepaint();
        QCoreApplication::sendPostedEvents();
    }
};

TEST_F(DroppedPicture, ShowsOnBothBackEndsUnderOrOverTheFiguresOnlyOnEditableLayers)
{
    const QString photo = at("Photo.JPG");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(photo, "JPG"));
    w->resize(1000, 700);
    w->show();
    ASSERT_GT(w->canvasWidget->width(), 300);
    w->AcceptFiles({photo});
    ASSERT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    auto* panel = dynamic_cast<ui::TFrame15*>(w->MyFrame[14]);
    ASSERT_NE(panel, nullptr) << "the image panel is open";
    const RBitMapData& placed = cad().MyDraw1->MyBitMapData[0];
    ASSERT_EQ(placed.x2, 200);
    ASSERT_EQ(placed.y2, 100);
    EXPECT_FALSE(cad().S_Switch) << "a dropped picture is picked by the user first";

    cad().Hani_Zoom(-100, 150, 300, -50); // first corner upper left
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2 ? "second back end" : "GDI");
        cad().FDi2D_han = d2;
        repaint();
        EXPECT_TRUE(reddish(100, 50));
    }
    cad().FDi2D_han = false;

    // A line across it: over the picture, or under it when pictures come
    // last.
    cad().SenData_Add(*cad().MyDraw1, -50, 50, 250, 50);
    repaint();
    EXPECT_FALSE(reddish(100, 50));
    EXPECT_TRUE(reddish(100, 40));
    cad().FBitDrawtyp = true;
    repaint();
    EXPECT_TRUE(reddish(100, 50));
    cad().FBitDrawtyp = false;

    const uint8_t g = placed.glp, l = placed.lay;
    for (uint8_t state : {uint8_t(1), uint8_t(0)}) {
        cad().MyDraw1->FRead_Check[g][l] = state;
        repaint();
        EXPECT_FALSE(reddish(100, 40)) << "layer state " << int(state);
    }
    cad().MyDraw1->FRead_Check[g][l] = LayerEditable;
    cad().FPrintKaiten = true;
    repaint();
    EXPECT_FALSE(reddish(100, 40));
    cad().FPrintKaiten = false;

    // The zoom stops at 12 while the picture shows, and goes on once
    // "指定消去" took it away.
    cad().Hani_Zoom(99, 41, 101, 39);
    EXPECT_DOUBLE_EQ(cad().Fbairitu, 12);
    repaint();
    panel->SpeedButton5->click();
    EXPECT_EQ(cad().FButonType, dtpictureDel);
    clickCanvas(QPoint(w->canvasWidget->width() / 2, w->canvasWidget->height() / 2));
    EXPECT_EQ(cad().MyDraw1->BitMap_Ban, 0);
    cad().Hani_Zoom(99.9, 40.1, 100.1, 39.9);
    EXPECT_GT(cad().Fbairitu, 12);
}

struct TexturePictures : filetest::FileWindowTest {};

// A drawing from outside whose texture fills name a picture file beyond the
// limit of every picture a drawing names (512 MB): the open tells which
// files are not shown, once, and the drawing opens with the names kept (a
// save gives them back). A texture within the limit is not told about.
TEST_F(TexturePictures, ATextureBeyondThePictureLimitIsToldAtTheOpen)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString big = at("big.png"), small = at("small.png");
    ASSERT_TRUE(picture.save(big, "PNG"));
    ASSERT_TRUE(picture.save(small, "PNG"));
    {
        QFile f(big);
        ASSERT_TRUE(f.resize((qint64(512) << 20) + 1)); // the zeros take no disk
    }
    const QString plan = at("plan.ryj");
    {
        ryjtest::Canvas c;
        c.store.Fdata.push_back(ryjtest::Line(0, 0, 10, 10));
        model::ProgramRecords records;
        records.FillPicturePaths[2][1] = big;
        records.FillPicturePaths[3][0] = small;
        records.FillPicturePaths[5][2] = big;
        TRyOpenSaveobj obj(plan, records);
        ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
    }
    choose(plan);
    w->Open1Click();
    ASSERT_EQ(figures(), 1);
    ASSERT_EQ(messages().size(), 1) << messages().join('|').toStdString();
    EXPECT_EQ(messages()[0], QStringLiteral(u"塗りつぶしの画像ファイルが512MBを超えるため、表示しません。\n") + big);
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Warning);
    EXPECT_EQ(w->cadBox1->Betanuri[2].filepath_e, big);
    EXPECT_EQ(w->cadBox1->Betanuri[3].Filepath_d, small);
}

} // namespace

} // namespace mainwindow_pictures_test
