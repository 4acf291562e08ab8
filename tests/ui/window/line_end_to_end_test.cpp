// From the user's side: the main window's line command, two clicks on the
// canvas, the drawing saved and opened again in a new window.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/panels/line_panel.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

namespace line_end_to_end_test {

namespace {

using filetest::FileWindowTest;

// Drives the line command with synthetic mouse events and follows the single figure it makes
// through a save and a reopen. LeftClick builds each click from three Send calls, delivered
// synchronously to the canvas. The test keeps its own copy of the figure, so the one read in the
// second window can be compared with it.
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// `held` is the button state after the event, as Qt reports it: left on the press, none on the
// release.
void LeftClick(QWidget* w, QPoint at)
{
    Send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

struct LineEndToEnd : FileWindowTest {};

TEST_F(LineEndToEnd, ALineDrawnWithTwoClicksIsSavedAndOpenedAgain)
{
    w->resize(1000, 700);
    w->show();
    QAction* line = w->Action[8];
    ASSERT_TRUE(line->isEnabled());
    line->trigger();
    auto* panel = dynamic_cast<ui::TFrame3*>(w->MyFrame[2]);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SpeedButton8->isChecked()) << "the line command starts in single drawing";
    EXPECT_EQ(w->cadBox1->FButonType, dtDrafRen);

    QWidget* canvas = w->canvasWidget;
    // The second click is at x 300, so a narrower canvas would not contain it.
    ASSERT_GT(canvas->width(), 300);
    LeftClick(canvas, QPoint(100, 120));
    LeftClick(canvas, QPoint(300, 200));
    QCoreApplication::sendPostedEvents(); // the panel hears that the line is done
    ASSERT_EQ(figures(), 1);
    const Rdata drawn = w->cadBox1->MyDraw1->Fdata[0];
    EXPECT_EQ(drawn.ztyp, DrSen);
    // The clicks lie 200 pixels apart across and 80 down, so neither coordinate pair may coincide.
    EXPECT_NE(drawn.x1, drawn.x2);
    EXPECT_NE(drawn.y1, drawn.y2);

    const QString path = at("line.ryj");
    choose(path);
    ASSERT_TRUE(w->N15Click());
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();

    makeWindow();
    // An empty drawing here shows that the figure counted after opening came from the file.
    ASSERT_EQ(figures(), 0);
    choose(path);
    w->Open1Click();
    ASSERT_EQ(figures(), 1);
    const Rdata read = w->cadBox1->MyDraw1->Fdata[0];
    EXPECT_EQ(read.ztyp, DrSen);
    // Coordinates are compared exactly, with no tolerance for rounding in the file.
    EXPECT_EQ(read.x1, drawn.x1);
    EXPECT_EQ(read.y1, drawn.y1);
    EXPECT_EQ(read.x2, drawn.x2);
    EXPECT_EQ(read.y2, drawn.y2);
    EXPECT_EQ(read.glp, drawn.glp);
    EXPECT_EQ(read.lay, drawn.lay);
}

} // namespace

} // namespace line_end_to_end_test
