// The tangent panel on a canvas: the kinds with their modes and the
// controls they enable, the two rows, the radius and angle boxes, the angle
// taken from a line, the label that clears the radius, the wheel and Space
// between lines and circles, what a reopened panel keeps; and from the
// user's side through the main window: a tangent drawn, taken back, saved
// and read again, and a rubber tangent taken away.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/tangent_panel.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <memory>

namespace panels_tangent_test {

namespace {

using ui::TFrame24;

// Each test opens a TFrame24 on the fixture's canvas and reads its effect in the canvas mode,
// SunPo and the panel's own controls. The panel takes the wheel over a tool bar area supplied by
// the host, so a bare widget plays that part. The box, kioku and store outlive a panel, which lets
// a test close one and open another on what it left. The end-to-end tests further down use the
// main window with real pixels, and compare figures or whole canvas images.
class TangentPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        store.combo_data_default();
        box().FGrupe_Scale[0] = 1;
        // Made once per test and owned by the fixture, so it is still there when a test's local
        // panel goes away.
        barArea = std::make_unique<QWidget>();
        barArea->resize(600, 40);
    }

    // May be called more than once in a test: a later panel is laid out from the same kioku, store
    // and box as the one before.
    std::unique_ptr<TFrame24> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.host.toolBarArea = barArea.get();
        auto p = std::make_unique<TFrame24>(c);
        p->FirstLayout(store);
        return p;
    }
    void wheel(TFrame24& p, int delta) { wheelOver(p, *barArea, delta); }

    std::unique_ptr<QWidget> barArea;
};

TEST_F(TangentPanel, EachKindSetsItsModeAndEnablesOnlyWhatItAsks)
{
    auto p = open();
    EXPECT_TRUE(p->SpeedButton1->isChecked()) << "接線 first";
    EXPECT_TRUE(p->SpeedButton3->isChecked());
    EXPECT_EQ(box().FButonType, dtSeSenTenEn);
    EXPECT_TRUE(p->HookInstalled());

    // The rows are pressed one after another on one panel, so their order counts. 接円 is pressed
    // before any circle kind and therefore gives 3図形, the kind down at the start; 接線 in the last
    // row comes back to 点＆円 because that was the last line kind pressed.
    struct Case {
        const char* what;
        // Pointers to members let the table name a button without an open panel; they are applied
        // to p in the loop.
        QToolButton* TFrame24::*button;
        Sbuttontype mode;
        bool angle;  // 角度 label and box, 平行取得, 鉛直取得
        bool radius; // 円半径 label and box
        bool circleRow;
    } const cases[] = {
        {"円＆円", &TFrame24::SpeedButton4, dtSeSenEnEn, false, true, false},
        {"角度指定", &TFrame24::SpeedButton9, dtSesenKakuSitei, true, true, false},
        {"点指定", &TFrame24::SpeedButton5, dtSesentenSitei, false, true, false},
        {"点＆円", &TFrame24::SpeedButton3, dtSeSenTenEn, false, true, false},
        {"接円: 3図形, the circle kind down from the start", &TFrame24::SpeedButton2, dtEnSeSen3sen, false, true, true},
        {"3点(外接円）", &TFrame24::SpeedButton7, dtEnSeSen3ten, false, false, true},
        {"3点（内接円）", &TFrame24::SpeedButton8, dtEnSeSen3tenN, false, false, true},
        {"3図形(円線点)", &TFrame24::SpeedButton6, dtEnSeSen3sen, false, true, true},
        {"接線: the line kind still down", &TFrame24::SpeedButton1, dtSeSenTenEn, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A command half done is cancelled by every kind.
        box().FButonType = dtSeSenTenEn;
        // Pretends that a first point has already been given, so each press has something to
        // cancel.
        box().FB_Switch = _Bswitch::on1;
        (p.get()->*c.button)->click();
        // For 接線 and 接円 this is the mode of the kind still down in their row, since these two
        // buttons only choose the row.
        EXPECT_EQ(box().FButonType, c.mode);
        EXPECT_EQ(box().FB_Switch, _Bswitch::_off);
        for (QWidget* w : {static_cast<QWidget*>(p->Label2), static_cast<QWidget*>(p->ComboCalc2),
                           static_cast<QWidget*>(p->SpeedButton10),
                           static_cast<QWidget*>(p->SpeedButton11)})
            EXPECT_EQ(w->isEnabled(), c.angle) << w->metaObject()->className();
        EXPECT_EQ(p->Label1->isEnabled(), c.radius);
        EXPECT_EQ(p->ComboCalc1->isEnabled(), c.radius);
        // One row in the strip, the other parked below it.
        for (QWidget* w : {static_cast<QWidget*>(p->SpeedButton3), static_cast<QWidget*>(p->ComboCalc2)})
            EXPECT_EQ(ui::InStrip(w), !c.circleRow);
        // SpeedButton6 and the radius box stand for the circle row, the two widgets above for the
        // line row. Checking both ways makes sure that the rows are never shown together.
        for (QWidget* w : {static_cast<QWidget*>(p->SpeedButton6), static_cast<QWidget*>(p->ComboCalc1)})
            EXPECT_EQ(ui::InStrip(w), c.circleRow);
        // The row is noted at once, not when the panel closes; a reopened panel picks its row from
        // this.
        EXPECT_EQ(kioku[16], c.circleRow ? 1 : 0);
    }
}

TEST_F(TangentPanel, BoxesGiveTheRadiusAndTheAngleAtEveryKeyAndTheLabelClearsOnlyTheBox)
{
    auto p = open();
    // The angle box is enabled only with this kind, so it has to come before any typing there.
    p->SpeedButton9->click(); // 角度指定
    type(p->ComboCalc2, QStringLiteral("45"));
    EXPECT_EQ(box().SunPo.H_kakudo, 45) << "taken at every key release";
    // The Enter completes the entry, and the part after the point must survive it: 22.5, not 22.
    type(p->ComboCalc2, QStringLiteral("22.5"));
    enter(p->ComboCalc2);
    EXPECT_EQ(box().SunPo.H_kakudo, 22.5) << "a fraction when Enter is let go";

    p->SpeedButton2->click(); // 接円, 3図形
    type(p->ComboCalc1, QStringLiteral("250"));
    EXPECT_EQ(box().SunPo.EnSets_r, 250);
    // Changes the text alone. Box and canvas now differ, 0 against 250, until the box reports that
    // it was used.
    QTest::mouseClick(p->Label1, Qt::LeftButton);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("0"));
    EXPECT_EQ(box().SunPo.EnSets_r, 250) << "the canvas keeps its radius until the box is used";
    // Stands for the user touching the box, upon which the panel reads its text and hands the 0 to
    // the canvas.
    emit p->ComboCalc1->clicked();
    EXPECT_EQ(box().SunPo.EnSets_r, 0);
}

TEST_F(TangentPanel, APickedAngleEndsInTheAngleKind)
{
    // Starts at (50, 70), 20 long, at 300 degrees. The clicks below fall about 3 units along it: 3
    // * cos 300 = 1.5 and 3 * sin 300 = -2.6, hence (51.5, 67.4).
    lineAt(50, 70, 20, 300);

    auto p = open();
    p->SpeedButton9->click(); // 角度指定
    // The square direction is asked for: 300 + 90 = 390, folded to 30.
    p->SpeedButton11->click(); // 鉛直取得
    EXPECT_EQ(box().FButonType, dtkakudo);
    EXPECT_FALSE(p->Hei_Encyoku);
    // Near the first end, so the line is read away from it.
    click(box().WorldToPixelX(51.5), box().WorldToPixelY(70 - 2.6));
    EXPECT_EQ(box().FButonType, dtSesenKakuSitei);
    EXPECT_NEAR(box().SunPo.H_kakudo, 30, 1e-9);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("30"));

    // The same line at the same spot, now read as it lies, gives 300. Only Hei_Encyoku tells the
    // two readings apart.
    p->SpeedButton10->click(); // 平行取得
    EXPECT_TRUE(p->Hei_Encyoku);
    click(box().WorldToPixelX(51.5), box().WorldToPixelY(70 - 2.6));
    EXPECT_NEAR(box().SunPo.H_kakudo, 300, 1e-9);
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("300"));

    // The notice sets the angle kind's mode whatever kind is down.
    p->SpeedButton4->click(); // 円＆円
    // No angle was asked for here, the notice is simply sent while a kind without an angle is
    // down.
    notice(canvas_notice::ValueTaken);
    EXPECT_EQ(box().FButonType, dtSesenKakuSitei);
}

TEST_F(TangentPanel, WheelAndSpaceSwitchLinesAndCircles)
{
    auto p = open();
    // The steps run in sequence on one panel, so the second and the last arrive at the row already
    // shown and test that it stays. The turns of 3 and 2 mark the two sides of the threshold.
    struct Step {
        const char* what;
        int delta;
        int subMode;
        Sbuttontype mode;
    } const steps[] = {
        {"towards the user: 接円", -120, TFrame24::Circles, dtEnSeSen3sen},
        {"again: 接円 stays", -3, TFrame24::Circles, dtEnSeSen3sen},
        {"a fine turn does nothing", 2, TFrame24::Circles, dtEnSeSen3sen},
        {"away: 接線", 3, TFrame24::Lines, dtSeSenTenEn},
        {"away again: 接線 once more", 120, TFrame24::Lines, dtSeSenTenEn},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // A mode that no kind of this panel sets. If it is still there afterwards the wheel did
        // nothing; if it is gone the mode was set anew, even where the row did not change.
        box().FButonType = dtDraf;
        wheel(*p, s.delta);
        EXPECT_EQ(p->SubModes().Current(), s.subMode);
        // A turn of 2 is below the limit of 3 and must leave dtDraf alone, though Current() still
        // reports the row from the step before.
        EXPECT_EQ(box().FButonType, std::abs(s.delta) < 3 ? dtDraf : s.mode);
    }

    // Space goes to the text field, where it would normally be typed; here it has to switch the
    // row. Unlike the wheel it has no direction, so a second press leads back.
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->SubModes().Current(), TFrame24::Circles);
    EXPECT_EQ(box().FButonType, dtEnSeSen3sen);
    QTest::keyClick(p->ComboCalc1->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->SubModes().Current(), TFrame24::Lines);
    p->SpeedButton9->click(); // 角度指定: the angle box can be typed in
    QTest::keyClick(p->ComboCalc2->lineEdit(), Qt::Key_Space);
    EXPECT_EQ(p->SubModes().Current(), TFrame24::Circles);
}

TEST_F(TangentPanel, AReopenedPanelKeepsItsSubModeAndListsButStartsAtZero)
{
    {
        auto p = open();
        p->SpeedButton9->click();
        type(p->ComboCalc2, QStringLiteral("45"));
        enter(p->ComboCalc2);
        p->SpeedButton2->click();
        type(p->ComboCalc1, QStringLiteral("1234"));
        enter(p->ComboCalc1);
        p->SpeedButton7->click(); // 3点(外接円）
        // The lists go to the store here; without this the entries 1234 and 45 looked up below
        // would have no way into the second panel.
        p->StoreHistories(store);
    }
    // Makes sure the old angle is still on the canvas, so that the 0 found later is the work of
    // opening the panel.
    ASSERT_EQ(box().SunPo.H_kakudo, 45);
    auto p = open();
    EXPECT_EQ(box().SunPo.EnSets_r, 0) << "any radius again";
    EXPECT_EQ(box().SunPo.H_kakudo, 0);
    EXPECT_TRUE(p->SpeedButton2->isChecked()) << "接円 came back";
    // 3点(外接円） was down when the first panel closed. The row is remembered, the kind within it is
    // not.
    EXPECT_TRUE(p->SpeedButton6->isChecked()) << "the kinds start as the panel first shows them";
    EXPECT_EQ(box().FButonType, dtEnSeSen3sen);
    // findText() gives -1 for a missing entry. The values are kept in the lists only, while the
    // boxes themselves show 0.
    EXPECT_GE(p->ComboCalc1->findText(QStringLiteral("1234")), 0);
    EXPECT_GE(p->ComboCalc2->findText(QStringLiteral("45")), 0);
    EXPECT_EQ(p->ComboCalc1->currentText(), QStringLiteral("0"));
    EXPECT_EQ(p->ComboCalc2->currentText(), QStringLiteral("0"));
}

// ---- Through the main window ----

struct TangentEndToEnd : filetest::FileWindowTest {
    // A circle of `radiusPx` pixels about the pixel `centre`; its world
    // centre and radius.
    void circleAt(QPoint centre, int radiusPx)
    {
        // Fills c and r, which expectTangent() relies on, so this has to run before any such
        // check.
        TcadBox& b = *w->cadBox1;
        c = b.PixelToWorld(centre.x(), centre.y());
        // The world radius is measured, not assumed: the distance between the world x of the
        // centre and that of a point radiusPx to its right, whatever the window's zoom.
        r = std::abs(b.PixelToWorld(centre.x() + radiusPx, centre.y()).x - c.x);
        b.EnData_Add(*b.MyDraw1, c.x, c.y, r, 1, 0, 0, 0);
        // The circle was added straight to the drawing, past the mouse, so the canvas image has to
        // be brought up to date before anything is clicked or hashed.
        w->FullRepaint(false);
    }
    // Returns the first line found; callers make sure there is just one by counting two figures,
    // the circle being the other.
    Rdata onlyLine() const
    {
        for (const Rdata& d : w->cadBox1->MyDraw1->Fdata)
            if (d.ztyp == DrSen)
                return d;
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // noted and an empty record handed back.
        ADD_FAILURE() << "no line";
        return {};
    }
    // The line touches the circle at its end: the radius there is square
    // to the line.
    void expectTangent(const Rdata& d) const
    {
        // The tolerance grows with the radius, because the world size of 60 pixels depends on the
        // view.
        EXPECT_NEAR(std::hypot(d.x2 - c.x, d.y2 - c.y), r, 1e-6 * r);
        // Product of the radius to the touching point and the line's direction. Divided by both
        // lengths it is the cosine of the angle between them, which is 0 for a right angle
        // whatever the size of the figures.
        const double dot = (d.x2 - c.x) * (d.x2 - d.x1) + (d.y2 - c.y) * (d.y2 - d.y1);
        EXPECT_NEAR(dot / (r * std::hypot(d.x2 - d.x1, d.y2 - d.y1)), 0, 1e-9);
    }
    // Two equal hashes mean the same picture, pixel for pixel, which is how a rubber line left
    // behind is noticed.
    QByteArray canvasHash() const
    {
        const QImage img = w->cadBox1->backBuffer.copy();
        return QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
            QCryptographicHash::Sha1);
    }
    // Can return null, when the slot is empty or holds another panel; callers have to check before
    // using it.
    TFrame24* openPanel()
    {
        QAction* tangent = w->Action[34];
        EXPECT_TRUE(tangent->isEnabled());
        tangent->trigger();
        return dynamic_cast<TFrame24*>(w->MyFrame[23]);
    }

    Tpointdbl c{};
    double r = 0;
};

TEST_F(TangentEndToEnd, ATangentFromAPointDrawnTakenBackSavedAndReadAgain)
{
    w->resize(1000, 700);
    w->show();
    QApplication::setActiveWindow(w.get());
    circleAt(QPoint(420, 260), 60);
    TFrame24* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->SpeedButton3->click(); // 点＆円
    ASSERT_EQ(w->cadBox1->FButonType, dtSeSenTenEn);

    // First the free point, then the circle. Pixel (420, 200) is 60 above the centre at row 260,
    // so it lies on the circle and picks the upper of the two tangents possible from the point.
    clickCanvas(QPoint(200, 300));
    clickCanvas(QPoint(420, 200)); // on the circle, above its centre
    ASSERT_EQ(figures(), 2);
    const Rdata drawn = onlyLine();
    expectTangent(drawn);
    // World y runs up, so the upper tangent touches above the centre.
    EXPECT_GT(drawn.y2, c.y) << "the tangent of the clicked side";

    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(figures(), 1) << "one undo takes the tangent back, the circle stays";
    // The same two clicks work again after the undo, so the command is ready at its first step and
    // not stuck halfway.
    clickCanvas(QPoint(200, 300));
    clickCanvas(QPoint(420, 200));
    ASSERT_EQ(figures(), 2);

    const QString path = at("tangent.ryj");
    choose(path);
    ASSERT_TRUE(w->N15Click());
    // Saving must not have asked or complained about anything.
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    // The new window has neither circle nor line; both counted below were read from the file.
    makeWindow();
    choose(path);
    w->Open1Click();
    ASSERT_EQ(figures(), 2);
    const Rdata read = onlyLine();
    // Exact on purpose: a tangent rounded on its way through the file would no longer touch the
    // circle properly.
    EXPECT_EQ(read.x1, drawn.x1);
    EXPECT_EQ(read.y1, drawn.y1);
    EXPECT_EQ(read.x2, drawn.x2);
    EXPECT_EQ(read.y2, drawn.y2);
}

TEST_F(TangentEndToEnd, ACircleThroughThreeClicksFromTheCircleKinds)
{
    w->resize(1000, 700);
    w->show();
    QApplication::setActiveWindow(w.get());
    TFrame24* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Brings up the circle row first, since the button for three points sits in it.
    panel->SpeedButton2->click(); // 接円
    panel->SpeedButton7->click(); // 3点(外接円）
    ASSERT_EQ(w->cadBox1->FButonType, dtEnSeSen3ten);
    // A right angle at (300, 300), so the longest side is the diameter: the centre falls at pixel
    // (350, 250) with a radius of about 70.7 pixels, never clicked itself.
    const QPoint corners[] = {QPoint(300, 300), QPoint(400, 300), QPoint(300, 200)};
    for (QPoint at : corners)
        clickCanvas(at);
    ASSERT_EQ(figures(), 1);
    const Rdata circle = w->cadBox1->MyDraw1->Fdata[0];
    EXPECT_EQ(circle.ztyp, Dren);
    for (QPoint at : corners) {
        // The corners are turned into world coordinates by the canvas itself, so the check holds
        // for any zoom of the window.
        const Tpointdbl p = w->cadBox1->PixelToWorld(at.x(), at.y());
        EXPECT_NEAR(std::hypot(p.x - circle.ex1, p.y - circle.ey1), circle.r, 1e-6 * circle.r);
    }
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(figures(), 0);
}

TEST_F(TangentEndToEnd, EscOrAnotherCommandTakesTheRubberTangentAway)
{
    w->resize(1000, 700);
    w->show();
    QApplication::setActiveWindow(w.get());
    circleAt(QPoint(420, 260), 60);
    ASSERT_NE(openPanel(), nullptr);
    // The circle, where it is touched, the start: the end follows the
    // cursor as a rubber tangent. The canvas as it was before the first
    // move must come back.
    auto rubber = [&] {
        // Esc opens the panel afresh: it is looked up each time.
        auto* panel = dynamic_cast<TFrame24*>(w->MyFrame[23]);
        // Without a panel there is nothing to click; the empty array keeps the return type the
        // same on both ways out.
        if (!panel) {
            ADD_FAILURE() << "no tangent panel";
            return QByteArray();
        }
        panel->SpeedButton5->click(); // 点指定
        EXPECT_EQ(w->cadBox1->FButonType, dtSesentenSitei);
        // 480 is the circle's right edge, 420 + 60, so the click lands on or close to its outline.
        clickCanvas(QPoint(480, 262));
        clickCanvas(QPoint(520, 300));
        clickCanvas(QPoint(530, 200));
        // Taken after the third click and before any move: clicks may change the picture too, and
        // only the rubber tangent is to be measured.
        const QByteArray before = canvasHash();
        // Two places, so the tangent drawn for the first must be gone as well when the picture is
        // compared later.
        for (QPoint at : {QPoint(300, 150), QPoint(320, 420)}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(at), w->canvasWidget->mapToGlobal(QPointF(at)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w->canvasWidget, &move);
        }
        EXPECT_NE(canvasHash(), before) << "the rubber tangent follows the cursor";
        // The rubber tangent is left on the canvas; taking it away is up to the caller.
        return before;
    };
    QByteArray before = rubber();
    QTest::keyClick(w->canvasWidget, Qt::Key_Escape);
    EXPECT_EQ(canvasHash(), before);
    // Only the circle: the tangent was never completed with a last click, so nothing may have been
    // added.
    EXPECT_EQ(figures(), 1);
    EXPECT_EQ(w->cadBox1->FB_Switch, _Bswitch::_off);

    // The hash is taken anew, since the picture before this round need not equal the one from the
    // first.
    before = rubber();
    // Leaves the tangent command with the rubber still showing. Its panel goes from slot 23, and
    // the picture must come back without any Esc.
    w->Action[8]->trigger(); // the line command
    EXPECT_EQ(w->MyFrame[23], nullptr);
    EXPECT_EQ(canvasHash(), before);
    EXPECT_EQ(figures(), 1);
}

} // namespace

} // namespace panels_tangent_test
