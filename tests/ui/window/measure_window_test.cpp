// The measurement from the user's side, through the main window: "測定",
// three clicks, the result text placed with 結果出力 and a click, taken back
// with one undo, saved and read again; the centroid and the coordinates
// written; the coordinate list copied with tabs.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "ui/panels/measure_panel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace measure_window_test {

using ui::TFrame13;

// Two tests drive the main window by its actions, panel buttons and canvas clicks, and judge the
// outcome by the figures stored in cadBox1's drawing. The helpers open the panel and read back the
// texts and points. They go through w at each call, so they also serve after makeWindow, while a
// panel or box reference taken earlier belongs to the window before it.
struct MeasureWindow : filetest::FileWindowTest {
    TFrame13* openPanel()
    {
        QAction* measure = w->Action[6];
        EXPECT_TRUE(measure->isEnabled()) << "測定 is offered";
        measure->trigger();
        // Null when the slot is empty or holds another kind of frame, so callers assert on it
        // before pressing a button.
        return dynamic_cast<TFrame13*>(w->MyFrame[12]);
    }
    QStringList texts() const
    {
        QStringList out;
        const Tdrawinp& d = *w->cadBox1->MyDraw1;
        // A text figure holds only an index, s, into FStrList; the list comes out in the order of
        // Fdata.
        for (const Rdata& f : d.Fdata)
            if (f.ztyp == DrMozi)
                out << d.FStrList[f.s];
        return out;
    }
    int points() const
    {
        int n = 0;
        // The comparison adds 1 for a point figure and 0 for any other.
        for (const Rdata& f : w->cadBox1->MyDraw1->Fdata)
            n += f.ztyp == DrTen;
        return n;
    }
};

TEST_F(MeasureWindow, AMeasuredLengthPlacedAsATextTakenBackSavedAndReadAgain)
{
    exposeWindow();
    TFrame13* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton1->click(); // 距離
    TcadBox& box = *w->cadBox1;
    ASSERT_EQ(box.FButonType, dtSokuteiMen);
    // Set before the first click, so that the whole measurement runs under these two settings.
    box.SunPo.TaniStyle[0] = 2;
    box.SunPo.Tanikazu[0] = 3;
    clickCanvas(QPoint(200, 400));
    clickCanvas(QPoint(500, 400));
    const QString afterTwo = panel->Edit1->text();
    EXPECT_TRUE(afterTwo.startsWith(QStringLiteral(" L="))) << afterTwo.toStdString();
    clickCanvas(QPoint(500, 200));
    ASSERT_TRUE(panel->SpeedButton6->isEnabled());
    // Kept as a copy, because it is compared again after the undo steps and after the window has
    // been replaced.
    const QString result = box.SunPo.MoziRetu;
    EXPECT_TRUE(result.endsWith(QStringLiteral(" mm"))) << result.toStdString();

    panel->SpeedButton6->click(); // 結果出力
    ASSERT_EQ(box.FButonType, dtSokuteiKeka);
    clickCanvas(QPoint(300, 300));
    settle();
    ASSERT_EQ(texts(), QStringList{result});
    EXPECT_EQ(box.FButonType, dtSokuteiMen) << "measuring again";

    // F4 works as a toggle here: the first press empties the drawing, the second restores the
    // text.
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(figures(), 0) << "one undo takes the text";
    QTest::keyClick(w.get(), Qt::Key_F4);
    ASSERT_EQ(texts(), QStringList{result}) << "and a second brings it back";

    const QString path = at("measured.ryj");
    choose(path);
    ASSERT_TRUE(w->N15Click());
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    // With a new window, the text found below can only come from the saved file.
    makeWindow();
    choose(path);
    w->Open1Click();
    EXPECT_EQ(texts(), QStringList{result});
}

TEST_F(MeasureWindow, CentroidAndCoordinatesAreWrittenAndTheListCopied)
{
    exposeWindow();
    TFrame13* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton2->click(); // 図芯
    // The corners of a rectangle of 300 by 200 pixels, in order around it.
    for (QPoint p : {QPoint(200, 400), QPoint(500, 400), QPoint(500, 200), QPoint(200, 200)})
        clickCanvas(p);
    EXPECT_TRUE(panel->Edit1->text().startsWith(QStringLiteral("Xc:"))) << panel->Edit1->text().toStdString();
    // Unlike the length, this result is written by the button alone, with no click on the canvas.
    panel->SpeedButton6->click();
    settle();
    EXPECT_EQ(points(), 2);
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts()[0].startsWith(QStringLiteral("Xc:")));

    panel->SpeedButton10->click(); // 座標
    clickCanvas(QPoint(200, 400));
    clickCanvas(QPoint(500, 400));
    panel->SpeedButton4->click(); // 座標ｺﾋﾟ-
    // Empty parts are skipped so that a closing line break doesn't count as a third row.
    const QStringList copied =
        QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(copied.size(), 2);
    for (const QString& line : copied) {
        EXPECT_EQ(line.count(QLatin1Char('\t')), 1) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1Char(',')));
    }
    ASSERT_EQ(w->Myzahyostr.size(), 2);
    EXPECT_TRUE(w->Myzahyostr[0].contains(QLatin1Char(','))) << "kept with commas";

    panel->SpeedButton6->click();
    settle();
    // The centroid's text and two new ones: 1 + 2 = 3.
    EXPECT_EQ(texts().size(), 3) << "one coordinate text per point";
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(texts().size(), 1) << "one undo takes the coordinate texts only";
    EXPECT_EQ(points(), 2);
}

} // namespace measure_window_test
