// A partner's curves small on the paper, opened through the window, saved
// over the file as DXF with F7 and opened again: the canvas shows them, and
// their highlight when they are selected, as it did before the save, though
// the save wrote each curve as plain lines.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "platform/tcolor.h"
#include "support/test_data.h"
#include "ui/panels/range_erase_panel.h"

#include <QFile>
#include <QImage>

#include <vector>

namespace curves_saved_back_window_test {

namespace {

// The pixels of one colour in a picture of the canvas.
struct Ink {
    QImage picture;
    QRgb colour;

    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() &&
               picture.pixel(x, y) == colour;
    }
    int count() const
    {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += at(x, y);
        return n;
    }
    // The pixels of this ink with none of `other`'s at or beside them (the
    // eight pixels around included).
    std::vector<QPoint> apartFrom(const Ink& other) const
    {
        std::vector<QPoint> apart;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (!at(x, y))
                    continue;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = other.at(x + dx, y + dy);
                if (!near)
                    apart.push_back(QPoint(x, y));
            }
        return apart;
    }
};

struct CurvesSavedBackWindow : filetest::FileWindowTest {
    // The curves' ink on the canvas as the window shows it.
    Ink curvesShown()
    {
        settle();
        const TcadBox& cad = *w->cadBox1;
        return {w->canvasWidget->grab().toImage().convertToFormat(QImage::Format_RGB32),
                platform::TColorToRgb(cad.Pen_color[kCurvesPen]) | 0xff000000u};
    }
    // The fixture opened as a partner's file on A2, and its path.
    QString openPartner()
    {
        exposeWindow();
        const QString partner = at(QStringLiteral("curves.dxf"));
        EXPECT_TRUE(QFile::copy(
            test_support::TestData(QStringLiteral("dxf/ezdxf_r2000_small_curves.dxf")), partner));
        QFile(partner).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        w->cadBox1->FPapa_No = 2;
        openBy(0, partner);
        settle();
        return partner;
    }
    // Saved over itself with F7, the message of the save answered, and
    // opened again.
    void saveAndOpenAgain(const QString& partner)
    {
        QTest::keyClick(w.get(), Qt::Key_F7);
        settle();
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        boxes.answerWith(platform::MsgResult::Yes);
        openBy(0, partner);
        settle();
    }
    int linesMarkedAsCurves() const
    {
        int n = 0;
        for (const Rdata& r : w->cadBox1->MyDraw1->Fdata)
            n += r.ztyp == DrSen && r.sflg2 >= 64;
        return n;
    }
    int ofKind(ZuDrawType kind) const
    {
        int n = 0;
        for (const Rdata& r : w->cadBox1->MyDraw1->Fdata)
            n += r.ztyp == kind;
        return n;
    }
    // The layer's colour 1 (red) reads as pen 5.
    static constexpr int kCurvesPen = 5;
};

} // namespace

// The spline of ezdxf_r2000_small_curves.dxf comes in as 294 lines marked as
// a curve's pieces, the ellipse and the elliptic arc as curves; the save
// writes the ellipse and the arc as 31 lines each and every piece as a plain
// line, so the file opens again as 356 lines, none marked, most of them
// under the 0.8 mm of screen below which a lone line is left out at the
// opening zoom (0.355: 1 mm of paper is 1.34 pixels). Shown as before means:
// every pixel of the curves' colour before the save has one of that colour
// at it or beside it after (within one pixel, the ellipse's outline and its
// chords apart by less than that), the other way round too, and there are
// at least as many as before (the ink along the curves is not shorter).
TEST_F(CurvesSavedBackWindow, ASplineAndEllipsesSavedAndOpenedAgainShowAsBefore)
{
    const QString partner = openPartner();
    const TcadBox& cad = *w->cadBox1;
    ASSERT_EQ(figures(), 296) << messages().join('|').toStdString();
    EXPECT_EQ(linesMarkedAsCurves(), 294);
    EXPECT_EQ(ofKind(Dren), 2);
    EXPECT_EQ(cad.FGrupe_Scale[0], 50);
    EXPECT_NEAR(cad.Fbairitu, 0.355, 0.001);
    const Ink before = curvesShown();

    saveAndOpenAgain(partner);
    ASSERT_EQ(figures(), 294 + 2 * 31) << messages().join('|').toStdString();
    EXPECT_EQ(ofKind(DrSen), 294 + 2 * 31);
    EXPECT_EQ(linesMarkedAsCurves(), 0) << "the file holds plain lines";
    EXPECT_EQ(cad.FGrupe_Scale[0], 50);
    EXPECT_NEAR(cad.Fbairitu, 0.355, 0.001);
    const Ink after = curvesShown();

    const int shownBefore = before.count();
    EXPECT_GT(shownBefore, 250) << "the curves are on the screen at all";
    EXPECT_EQ(before.apartFrom(after).size(), 0u) << "curve pixels lost";
    EXPECT_EQ(after.apartFrom(before).size(), 0u) << "curve pixels where there were none";
    EXPECT_GE(after.count(), shownBefore);
}

// The same curves saved back and opened again, every figure then selected
// with 消去's 全選択 and the selection taken down with 全解除: the highlight
// covers the curves where the drawing shows them, none of their pieces left
// in their own colour (at the opening zoom most are far under the 0.8 mm of
// screen below which a lone line is not drawn), and 全解除 gives the curves
// back in their own colour, none of the highlight left.
TEST_F(CurvesSavedBackWindow, ACurveSavedBackIsHighlightedWholeAndGivenBackWhole)
{
    saveAndOpenAgain(openPartner());
    ASSERT_EQ(figures(), 294 + 2 * 31) << messages().join('|').toStdString();
    ASSERT_EQ(linesMarkedAsCurves(), 0);
    ASSERT_NEAR(w->cadBox1->Fbairitu, 0.355, 0.001);
    // The selection in a colour no pen has (by default it is the curves'
    // own).
    w->cadBox1->FSentakucol = 0x3080C0;
    const Ink own = curvesShown();
    ASSERT_GT(own.count(), 250);

    w->Action[4]->trigger(); // "消去"
    settle();
    auto* erase = dynamic_cast<ui::TFrame11*>(w->MyFrame[10]);
    ASSERT_NE(erase, nullptr);
    QTest::mouseClick(erase->SpeedButton7, Qt::LeftButton); // 全選択
    const Ink left = curvesShown();
    const Ink highlight{left.picture,
                        platform::TColorToRgb(w->cadBox1->FSentakucol) | 0xff000000u};
    EXPECT_EQ(left.count(), 0) << "pieces of the curves not highlighted";
    EXPECT_EQ(own.apartFrom(highlight).size(), 0u) << "curve pixels with no highlight at them";
    EXPECT_EQ(highlight.apartFrom(own).size(), 0u) << "highlight where no curve was";

    QTest::mouseClick(erase->SpeedButton12, Qt::LeftButton); // 全解除
    const Ink back = curvesShown();
    const Ink stillHighlighted{back.picture, highlight.colour};
    EXPECT_EQ(stillHighlighted.count(), 0) << "pieces of the curves left highlighted";
    EXPECT_EQ(own.apartFrom(back).size(), 0u) << "curve pixels lost";
    EXPECT_EQ(back.apartFrom(own).size(), 0u) << "curve pixels where there were none";
}

} // namespace curves_saved_back_window_test
