// The main window as the user meets it: keys and clicks delivered through the
// window as the windowing system delivers them (Shift pressed and released
// around the characters typed with it, Enter on a message box, F4), and
// checked by what the window shows: its title and the canvas as last painted
// to the screen, not only the store.

#include "ui/mainwindow_file_fixture.h"
#include "ui/user_script.h"

#include "canvas/tcadbox.h"
#include "canvas/text_extent.h"
#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/offset_popups.h"
#include "ui/mainwindow/application.h"
#include "ui/message_dialogs.h"
#include "ui/panels/chamfer_panel.h"
#include "ui/panels/copy_move_panel.h"
#include "ui/panels/erase_cut_panel.h"
#include "ui/panels/line_panel.h"
#include "ui/panels/range_erase_panel.h"
#include "ui/panels/rectangle_panel.h"
#include "ui/panels/panel_tools.h"
#include "ui/panels/polygon_panel.h"
#include "ui/panels/text_panel.h"
#include "model/command_settings.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace window_scenarios_test {

namespace {

struct WindowScenario : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        show();
    }

    void show()
    {
        exposeWindow();
        // No ring follows the pointer: the pictures compared are the drawing's.
        w->cadBox1->FRing_han = 0;
        settle();
    }

    QWindow* window() const { return w->windowHandle(); }
    TcadBox& box() const { return *w->cadBox1; }
    QWidget* canvas() const { return w->canvasWidget; }

    // Types `text` with the keyboard into the focused control: the capitals
    // and the signs that need Shift on the keyboard come with Shift going
    // down before and up after them, as separate key events.
    void typeKeys(const QString& text)
    {
        for (const QChar c : text) {
            const bool shifted = QStringView(u"+*()@").contains(c) || c.isUpper();
            QTest::keyClick(window(), c.toLatin1(), shifted ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }

    void enterKey() { QTest::keyClick(window(), Qt::Key_Return); }

    // Focuses a value box as a click would and types over its text.
    void typeInto(QComboBox* box, const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        box->lineEdit()->selectAll();
        typeKeys(text);
    }

    // The canvas as the screen shows it: the window's last painted picture.
    QImage shownCanvas() const
    {
        settle();
        const QImage shot = w->screen()->grabWindow(w->winId()).toImage();
        const QRect area(canvas()->mapTo(w.get(), QPoint(0, 0)), canvas()->size());
        return shot.copy(area).convertToFormat(QImage::Format_RGB32);
    }
    QImage buffer() const { return box().backBuffer.copy(); }
    // The lines of the drawing, in a fixed order.
    std::vector<std::array<double, 4>> drawing() const
    {
        std::vector<std::array<double, 4>> out;
        for (const Rdata& f : box().MyDraw1->Fdata)
            out.push_back({f.x1, f.y1, f.x2, f.y2});
        std::sort(out.begin(), out.end());
        return out;
    }
    // A picture without its outermost pixels, where a full redraw draws the
    // window's edge and a repaint of an erased window does not.
    static QImage inside(const QImage& img)
    {
        return img.copy(img.rect().adjusted(1, 1, -1, -1));
    }

    // True when something other than the background lies within two pixels
    // of the middle of the segment a-b.
    bool showsNear(const QImage& img, QPoint a, QPoint b) const
    {
        const QPoint m = (a + b) / 2;
        const QRgb bg = platform::TColorToRgb(box().Color) | 0xFF000000u;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (img.pixel(m.x() + dx, m.y() + dy) != bg)
                    return true;
        return false;
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), canvas()->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(canvas(), &e);
    }
    void moveTo(QPoint at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void leftClick(QPoint at)
    {
        moveTo(at);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        settle();
    }
    void rightClick(QPoint at)
    {
        moveTo(at);
        mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        settle();
    }

    // A line between two pixels, added to the drawing as one operation.
    Rdata addLine(QPoint from, QPoint to, uint8_t pen)
    {
        TcadBox& b = box();
        const Tpointdbl p = b.PixelToWorld(from.x(), from.y());
        const Tpointdbl q = b.PixelToWorld(to.x(), to.y());
        Rdata l{};
        l.ztyp = DrSen;
        l.x1 = p.x, l.y1 = p.y, l.x2 = q.x, l.y2 = q.y;
        l.col = pen;
        l.typ = 1;
        b.MyDraw1->BeginOperation();
        b.MyDraw1->data_add(l);
        b.MyDraw1->sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
        return l;
    }

    // With a point read marked, the pointer moves `away` and the user leaves
    // the command: the marked place shows the drawing alone.
    void expectLeavingTakesTheMarker(QPoint away, const std::function<void()>& leave)
    {
        const QRect marked = box().SnapMarkerArea.boundingRect();
        ASSERT_FALSE(marked.isEmpty()) << "the point read is marked";
        moveTo(away);
        settle();
        leave();
        settle();
        const QImage shown = buffer().copy(marked);
        box().Paint_original(false);
        EXPECT_EQ(shown, buffer().copy(marked)) << "the point read shows the drawing alone";
    }

    ui::TFrame3* openLinePanel()
    {
        w->Action[8]->trigger();
        settle();
        return dynamic_cast<ui::TFrame3*>(w->MyFrame[2]);
    }
};

// ---- Value boxes ----

struct TypedValue {
    const char16_t* keys;
    const char16_t* shown;
    double value;
};

constexpr TypedValue kTypedValues[] = {
    {u"2*300", u"600", 600},
    {u"(2+3)*4", u"20", 20},
    {u"35@@30@36", u"35.51", 35.51},
    {u"2+3", u"5", 5},
};

TEST_F(WindowScenario, APanelBoxTakesWhatIsTypedWithShift)
{
    ui::TFrame3* panel = openLinePanel();
    ASSERT_NE(panel, nullptr);
    TComboCalc* length = panel->ComboCalc2;
    for (const TypedValue& t : kTypedValues) {
        const QString keys = QString::fromUtf16(t.keys);
        typeInto(length, keys);
        EXPECT_EQ(length->currentText(), keys) << "every character arrives";
        enterKey();
        EXPECT_EQ(length->currentText(), QString::fromUtf16(t.shown)) << keys.toStdString();
        EXPECT_DOUBLE_EQ(length->Anser, t.value) << keys.toStdString();
    }
}

TEST_F(WindowScenario, TheScaleBoxTakesWhatIsTypedWithShift)
{
    for (const TypedValue& t : kTypedValues) {
        const QString keys = QString::fromUtf16(t.keys);
        typeInto(w->ScaleBox1, keys);
        enterKey();
        EXPECT_EQ(w->ScaleBox1->currentText(), QString::fromUtf16(t.shown)) << keys.toStdString();
        EXPECT_DOUBLE_EQ(box().FGrupe_Scale[box().FWriteGrupe_No], t.value) << keys.toStdString();
    }
}

// A scale the box shows is the scale it reads when the user clicks back into
// it: going in and out of the box never changes the write group's scale,
// whether the user typed it or the window put it there.
TEST_F(WindowScenario, AScaleSurvivesClickingBackIntoTheScaleBox)
{
    TComboCalc* scaleBox = w->ScaleBox1;
    const auto groupScale = [this] { return box().FGrupe_Scale[box().FWriteGrupe_No & 15]; };
    const auto leaveAndComeBack = [&] {
        canvas()->setFocus(Qt::MouseFocusReason);
        settle();
        QTest::mouseClick(scaleBox->lineEdit(), Qt::LeftButton);
        settle();
        ASSERT_TRUE(scaleBox->lineEdit()->hasFocus()) << "the click entered the box";
        canvas()->setFocus(Qt::MouseFocusReason);
        settle();
    };
    const struct {
        const char16_t* keys;
        const char16_t* shown;
        double scale;
    } typed[] = {
        {u"0.0000001", u"0.0000001", 1e-7},
        // Less apart than a scale change of a whole scale needs, but twice
        // the scale.
        {u"0.0000002", u"0.0000002", 2e-7},
        {u"100000000000000000000", u"100000000000000000000", 1e20},
        {u"1/30000000", u"0.0000000333333333333333", 0.0000000333333333333333},
    };
    for (const auto& t : typed) {
        const QString keys = QString::fromUtf16(t.keys);
        typeInto(scaleBox, keys);
        enterKey();
        settle();
        EXPECT_EQ(scaleBox->currentText(), QString::fromUtf16(t.shown)) << keys.toStdString();
        ASSERT_EQ(groupScale(), t.scale) << keys.toStdString();
        leaveAndComeBack();
        EXPECT_EQ(groupScale(), t.scale) << keys.toStdString();
        EXPECT_EQ(scaleBox->currentText(), QString::fromUtf16(t.shown)) << keys.toStdString();
    }

    // A group whose scale comes from the drawing, put into the box by a right
    // release on the layer bar.
    box().FGrupe_Scale[box().FWriteGrupe_No & 15] = 2.5e-8;
    w->Leiya1MouseUp(Qt::RightButton, Qt::NoModifier, 0, 0);
    settle();
    EXPECT_EQ(scaleBox->currentText(), QStringLiteral("0.000000025"));
    leaveAndComeBack();
    EXPECT_EQ(groupScale(), 2.5e-8);
}

TEST_F(WindowScenario, ARefusedExpressionClosedWithEnterStaysClosed)
{
    // The real message box, closed as a user does: Enter goes down on it, and
    // comes up again over the box that asked.
    const platform::MessageHandlerToken real = platform::InstallMessageHandler(ui::ShowMessageBoxWindow);
    ui::TFrame3* panel = openLinePanel();
    ASSERT_NE(panel, nullptr);
    TComboCalc* length = panel->ComboCalc2;
    typeInto(length, QStringLiteral("100"));
    enterKey();
    ASSERT_EQ(length->Anser, 100);

    uitest::MessageBoxCloser closer(true);
    typeInto(length, QStringLiteral("5+"));
    const double typed = length->Anser; // the plain number typed so far
    QTest::keyPress(window(), Qt::Key_Return);
    QTest::keyRelease(window(), Qt::Key_Return); // the message opens and is closed
    EXPECT_EQ(closer.shown.size(), 1);
    QTest::keyRelease(window(), Qt::Key_Return); // the release of the Enter that closed it
    settle();
    closer.stop();
    EXPECT_EQ(closer.shown.size(), 1) << "the message came back";
    EXPECT_EQ(length->currentText(), "5+") << "the text stays for correction";
    EXPECT_EQ(length->Anser, typed);
}

// ---- The window shows what the canvas holds ----

TEST_F(WindowScenario, BackAndExecuteShowTheirResultWithoutAMouseMove)
{
    ASSERT_NE(openLinePanel(), nullptr);
    const QPoint a(100, 100), b(250, 250); // on the panel's angle step
    EXPECT_FALSE(showsNear(shownCanvas(), a, b));
    leftClick(a);
    leftClick(b);
    ASSERT_EQ(figures(), 1);
    EXPECT_TRUE(showsNear(shownCanvas(), a, b));

    // F4 takes the line back, F4 again brings it back: the screen follows
    // each at once.
    QTest::keyClick(window(), Qt::Key_F4);
    ASSERT_EQ(figures(), 0);
    QImage shown = shownCanvas();
    EXPECT_EQ(shown, buffer());
    EXPECT_FALSE(showsNear(shown, a, b));
    QTest::keyClick(window(), Qt::Key_F4);
    ASSERT_EQ(figures(), 1);
    shown = shownCanvas();
    EXPECT_EQ(shown, buffer());
    EXPECT_TRUE(showsNear(shown, a, b));

    // The erase panel: a range around the line, then 実行.
    w->Action[4]->trigger();
    settle();
    auto* erase = dynamic_cast<ui::TFrame11*>(w->MyFrame[10]);
    ASSERT_NE(erase, nullptr);
    leftClick(QPoint(50, 50));
    moveTo(QPoint(350, 250));
    leftClick(QPoint(350, 250));
    ASSERT_TRUE(erase->SpeedButton4->isEnabled());
    QTest::mouseClick(erase->SpeedButton4, Qt::LeftButton);
    ASSERT_EQ(figures(), 0);
    shown = shownCanvas();
    EXPECT_EQ(shown, buffer());
    EXPECT_FALSE(showsNear(shown, a, b));
}

TEST_F(WindowScenario, TheCutOutDragKeepsThePartBetweenTwoCrossingsAndBackUndoesIt)
{
    ASSERT_NE(openLinePanel(), nullptr);
    ASSERT_GT(canvas()->width(), 700);
    ASSERT_GT(canvas()->height(), 400);
    leftClick(QPoint(100, 200));
    leftClick(QPoint(500, 200));
    leftClick(QPoint(200, 100));
    leftClick(QPoint(200, 300));
    leftClick(QPoint(400, 100));
    leftClick(QPoint(400, 300));
    ASSERT_EQ(figures(), 3);
    const auto before = drawing();
    const Rdata horizontal = box().MyDraw1->Fdata[0];

    // A right drag up and to the right, beyond the first ring: "線分中抜".
    const QPoint from(600, 350), to(655, 295);
    moveTo(from);
    mouse(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseMove, QPoint(630, 320), Qt::NoButton, Qt::RightButton);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
    settle();
    ASSERT_EQ(box().FButonType, dtSennakanuki);
    ASSERT_EQ(figures(), 3) << "the drag drew nothing";

    // A left click on the horizontal line between the two verticals.
    leftClick(QPoint(300, 201));
    ASSERT_EQ(figures(), 3);
    const Rdata kept = box().MyDraw1->Fdata[2];
    EXPECT_EQ(kept.y1, horizontal.y1);
    EXPECT_EQ(kept.y2, horizontal.y2);
    EXPECT_NEAR(std::fabs(kept.x2 - kept.x1), std::fabs(box().MyDraw1->Fdata[1].x1 -
                                                        box().MyDraw1->Fdata[0].x1),
                1e-9)
        << "from one vertical to the other";
    const QImage cut = shownCanvas();
    EXPECT_TRUE(showsNear(cut, QPoint(250, 200), QPoint(350, 200)));
    EXPECT_FALSE(showsNear(cut, QPoint(120, 200), QPoint(160, 200))) << "the outer part is gone";

    // F4 brings the line back.
    QTest::keyClick(window(), Qt::Key_F4);
    EXPECT_EQ(drawing(), before);
    const QImage back = shownCanvas();
    EXPECT_TRUE(showsNear(back, QPoint(120, 200), QPoint(160, 200)));
}

TEST_F(WindowScenario, TheEnvelopeDragBoxCutsAwayWhatARightClickClosesInAndBackUndoesIt)
{
    ASSERT_NE(openLinePanel(), nullptr);
    leftClick(QPoint(100, 200));
    leftClick(QPoint(500, 200));
    leftClick(QPoint(300, 100));
    leftClick(QPoint(300, 300));
    ASSERT_EQ(figures(), 2);
    const Sbuttontype lineMode = box().FButonType;
    const auto before = drawing();

    // A left drag to the right, beyond the second ring: "包絡".
    const QPoint from(220, 250), to(370, 250);
    moveTo(from);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, QPoint(290, 250), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    settle();
    ASSERT_EQ(box().FButonType, dtDraggu);
    ASSERT_EQ(figures(), 2) << "the drag drew nothing";

    // The box from the drag's start over the crossing, closed with a right click.
    const QPoint corner(380, 150);
    moveTo(QPoint(330, 180));
    moveTo(corner);
    mouse(QEvent::MouseButtonPress, corner, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, corner, Qt::RightButton, Qt::NoButton);
    settle();
    EXPECT_EQ(box().FButonType, lineMode) << "the line command goes on";
    EXPECT_EQ(figures(), 4) << "each line keeps its two outer pieces";
    QImage shown = shownCanvas();
    EXPECT_EQ(shown, buffer()) << "no box left on the screen";
    EXPECT_FALSE(showsNear(shown, QPoint(290, 200), QPoint(310, 200))) << "the crossing is cut away";
    EXPECT_FALSE(showsNear(shown, QPoint(300, 190), QPoint(300, 210)));
    EXPECT_TRUE(showsNear(shown, QPoint(120, 200), QPoint(160, 200)));
    EXPECT_TRUE(showsNear(shown, QPoint(300, 270), QPoint(300, 290)));

    QTest::keyClick(window(), Qt::Key_F4);
    EXPECT_EQ(drawing(), before);
    shown = shownCanvas();
    EXPECT_TRUE(showsNear(shown, QPoint(290, 200), QPoint(310, 200)));
}

TEST_F(WindowScenario, AResizeKeepsThePendingFiguresAndTheCommitLeavesNoStraySegment)
{
    ui::TFrame3* panel = openLinePanel();
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->SpeedButton6, Qt::LeftButton); // 連続
    const QPoint a(100, 100), b(250, 100), c(250, 250);
    leftClick(a);
    leftClick(b);
    moveTo(c);
    settle();
    ASSERT_TRUE(panel->SpeedButton4->isEnabled()); // 確定
    ASSERT_TRUE(showsNear(shownCanvas(), a, b));
    ASSERT_TRUE(showsNear(shownCanvas(), b, c));
    // The view is fitted to the new size: the points move on the screen.
    const Tpointdbl wa = box().PixelToWorld(a.x(), a.y());
    const Tpointdbl wb = box().PixelToWorld(b.x(), b.y());
    const Tpointdbl wc = box().PixelToWorld(c.x(), c.y());
    auto pixel = [this](Tpointdbl p) {
        return QPoint(box().WorldToPixelX(p.x), box().WorldToPixelY(p.y));
    };

    w->resize(1180, 760);
    settle();
    QImage shown = shownCanvas();
    EXPECT_EQ(shown, buffer());
    EXPECT_TRUE(showsNear(shown, pixel(wa), pixel(wb))) << "the pending segment was wiped";
    EXPECT_TRUE(showsNear(shown, pixel(wb), pixel(wc))) << "the rubber segment was wiped";
    // As a full redraw with the overlays shows it.
    box().Paint_original(false);
    EXPECT_EQ(inside(buffer()), inside(shown));

    QTest::mouseClick(panel->SpeedButton4, Qt::LeftButton);
    ASSERT_EQ(figures(), 1);
    shown = shownCanvas();
    EXPECT_EQ(shown, buffer());
    EXPECT_TRUE(showsNear(shown, pixel(wa), pixel(wb)));
    EXPECT_FALSE(showsNear(shown, pixel(wb), pixel(wc))) << "a stray rubber segment stayed";
    // Nothing else either: a full redraw paints the same picture.
    box().Paint_original(false);
    EXPECT_EQ(inside(buffer()), inside(shown));
}

// ---- The title ----

TEST_F(WindowScenario, TheTitleNamesTheFileAtOnce)
{
    addLines(1);
    const QString first = at("first.ryj");
    choose(first);
    ASSERT_TRUE(w->N15Click());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(u"RyCAD — first.ryj"));
    const QString second = at("second.ryj");
    choose(second);
    ASSERT_TRUE(w->N15Click());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(u"RyCAD — second.ryj"));

    makeWindow();
    show();
    choose(first);
    w->Open1Click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(u"RyCAD — first.ryj"));

    makeWindow({second});
    EXPECT_EQ(w->windowTitle(), QStringLiteral(u"RyCAD — ") + second);
}

// ---- What the canvas tells the user ----

// The whole text of the status bar's first panel: a text cut to fit keeps
// the whole in its tool tip.
QString FirstStatusPanel(const ui::TFRycad1& w)
{
    const QLabel* first = w.StatusPanels[0];
    return first->toolTip().isEmpty() ? first->text() : first->toolTip();
}

// Whether a widget lies wholly inside the window, left to right.
bool InsideWindow(const ui::TFRycad1& w, const QWidget* c)
{
    const int left = c->mapTo(&w, QPoint(0, 0)).x();
    return left >= 0 && left + c->width() <= w.width();
}

TEST_F(WindowScenario, TheCanvasPromptIsShownInTheCaptionAndTheStatusBar)
{
    addLines(1);
    choose(at("drawn.ryj"));
    ASSERT_TRUE(w->N15Click());
    const QString file = QStringLiteral("drawn.ryj");
    int titles = 0;
    QObject::connect(w.get(), &QWidget::windowTitleChanged, [&titles] { ++titles; });

    w->Action[34]->trigger(); // 接線
    settle();
    moveTo(QPoint(300, 300));
    settle();
    const QString prompt = QStringLiteral(u"点指示    [左クリック（自由）：右クリック（指定）]");
    ASSERT_EQ(box().Hint.trimmed(), prompt);
    EXPECT_EQ(w->windowTitle(), prompt + QStringLiteral(u" — ") + file) << "the file is still named";
    EXPECT_EQ(FirstStatusPanel(*w), prompt);
    EXPECT_TRUE(InsideWindow(*w, w->StatusPanels[0]));

    // The same prompt on every move: the title is set once.
    const int once = titles;
    EXPECT_GE(once, 1);
    moveTo(QPoint(310, 305));
    moveTo(QPoint(320, 310));
    settle();
    EXPECT_EQ(titles, once);

    // A control's hint takes the place, and the canvas takes it back when
    // the mouse comes back over it.
    ui::TFRycad1::SetHint(w->Papabox1, QStringLiteral(u"|用紙サイズ"));
    QEnterEvent overPaper(QPointF(2, 2), w->Papabox1->mapToGlobal(QPointF(2, 2)),
                          w->Papabox1->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w->Papabox1, &overPaper);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(u"用紙サイズ — ") + file);
    EXPECT_EQ(FirstStatusPanel(*w), QStringLiteral(u"用紙サイズ"));
    EXPECT_TRUE(w->StatusPanels[0]->toolTip().isEmpty()) << "a short text is shown whole";
    QEnterEvent overCanvas(QPointF(300, 300), canvas()->mapToGlobal(QPointF(300, 300)),
                           canvas()->mapToGlobal(QPointF(300, 300)));
    QApplication::sendEvent(canvas(), &overCanvas);
    EXPECT_EQ(w->windowTitle(), prompt + QStringLiteral(u" — ") + file);
    EXPECT_EQ(FirstStatusPanel(*w), prompt);
}

TEST_F(WindowScenario, AChamferThatDoesNotFitIsRefusedWhereTheUserSeesIt)
{
    // An L corner: a line along and a line up from its end.
    addLine(QPoint(200, 300), QPoint(500, 300), 1);
    addLine(QPoint(200, 300), QPoint(200, 100), 1);
    const auto before = drawing();
    w->Action[31]->trigger(); // 面取
    settle();
    auto* panel = dynamic_cast<ui::TFrame21*>(w->MyFrame[20]);
    ASSERT_NE(panel, nullptr);
    typeInto(panel->ComboCalc1, QStringLiteral("1000000")); // far beyond both lines
    enterKey();
    settle();
    ASSERT_EQ(box().FButonType, dtMentori2);

    leftClick(QPoint(400, 300));
    leftClick(QPoint(200, 200));
    const QString refusal = QStringLiteral(u"面取り寸法が線に収まりません");
    EXPECT_EQ(w->windowTitle(), refusal + QStringLiteral(u" — RyCAD"));
    EXPECT_EQ(FirstStatusPanel(*w), refusal);
    EXPECT_EQ(drawing(), before) << "the drawing is unchanged";
    EXPECT_EQ(shownCanvas(), buffer());
}

// ---- Typing texts ----

TEST_F(WindowScenario, TheTextCommandKeepsTheLettersAfterAnUndoAndF4TakesBackTheText)
{
    w->Action[12]->trigger(); // 文字
    settle();
    auto* panel = dynamic_cast<ui::TFrame5*>(w->MyFrame[4]);
    ASSERT_NE(panel, nullptr);
    QComboBox* input = panel->ComboBox1;
    auto typingIntoTheBox = [&] {
        const QWidget* f = QApplication::focusWidget();
        return f == input || f == input->lineEdit();
    };
    ASSERT_TRUE(typingIntoTheBox());
    typeKeys(QStringLiteral("Q1")); // Q is 接線 outside the text command
    ASSERT_EQ(input->currentText(), QStringLiteral("Q1"));

    // The click as the windowing system gives it, which moves the focus.
    moveTo(QPoint(300, 300));
    QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    settle();
    ASSERT_EQ(figures(), 1);
    EXPECT_TRUE(typingIntoTheBox()) << "the next text is typed at once";
    EXPECT_EQ(input->currentText(), QString());

    // 元に戻す on the menu bar takes the text back; the text command goes on.
    QMenuBar* bar = w->menuBar();
    QAction* undo = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == QStringLiteral(u"元に戻す"))
            undo = a;
    ASSERT_NE(undo, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(undo).center());
    settle();
    ASSERT_EQ(figures(), 0);
    ASSERT_TRUE(typingIntoTheBox());
    typeKeys(QStringLiteral("Ab")); // A is 文字 and B is □ outside it
    EXPECT_EQ(input->currentText(), QStringLiteral("Ab"));
    EXPECT_EQ(w->MyFrame[4], panel);
    EXPECT_EQ(box().FButonType, dtMozi);

    // Placed, then F4: Back takes it away, the text command still runs.
    leftClick(QPoint(300, 200));
    ASSERT_EQ(figures(), 1);
    QTest::keyClick(window(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0);
    EXPECT_EQ(w->MyFrame[4], panel);
    EXPECT_EQ(box().FButonType, dtMozi);
    EXPECT_EQ(shownCanvas(), buffer());
}

// ---- Attributes and the axis angle taken from a line ----

TEST_F(WindowScenario, ARightClickOnTheVeryPixelOfAFreeClickedCornerReadsThatCorner)
{
    w->Action[9]->trigger(); // 矩形
    settle();
    ASSERT_EQ(box().FButonType, dtDrafRen) << "the free rectangle";
    const QPoint corner(200, 150);
    leftClick(corner);
    moveTo(QPoint(360, 260));
    leftClick(QPoint(360, 260));
    ASSERT_EQ(box().MyDraw1->Fdata.Count(), 4);

    // A second rectangle begun by a right click on that same pixel starts
    // at the corner itself.
    rightClick(corner);
    moveTo(QPoint(120, 80));
    leftClick(QPoint(120, 80));
    ASSERT_EQ(box().MyDraw1->Fdata.Count(), 8) << "the right click read the corner";
    const Tpointdbl c = box().PixelToWorld(corner.x(), corner.y());
    int ends = 0;
    for (const Rdata& f : box().MyDraw1->Fdata)
        ends += int(f.x1 == c.x && f.y1 == c.y) + int(f.x2 == c.x && f.y2 == c.y);
    EXPECT_EQ(ends, 4) << "two sides of each rectangle end exactly at the corner";
}

TEST_F(WindowScenario, TheNextCommandOrEscTakesTheMarkerOfAPointReadOffTheScreen)
{
    // A room placed at the end of a line by a right click, as a toilet is
    // placed at a room's corner; then the user goes on to the walls, or
    // cancels with Esc, the pointer away from the corner.
    const QPoint corner(200, 300), away(450, 120);
    addLine(QPoint(100, 300), corner, 1);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the next command", [this] { w->Action[16]->trigger(); }}, // "/→/"
        {"Esc", [this] { QTest::keyClick(window(), Qt::Key_Escape); }},
    };
    for (const auto& [way, goOn] : ways) {
        SCOPED_TRACE(way);
        w->FullRepaint();
        w->Action[9]->trigger(); // "□"
        settle();
        auto* p = dynamic_cast<ui::TFrame2*>(w->MyFrame[1]);
        ASSERT_NE(p, nullptr);
        QTest::mouseClick(p->ToolButton2, Qt::LeftButton); // "固定寸法"
        ASSERT_EQ(box().FButonType, dtBoxsunpo);
        const int before = figures();
        rightClick(corner);
        ASSERT_EQ(figures(), before + 4) << "the rectangle is placed at the point read";
        expectLeavingTakesTheMarker(away, goOn);
    }
}

// A polygon's centre read at a line's end with an offset of 10^14 mm typed
// into the offset window: at the scale of the write group the point lies
// 10^12 paper millimetres away, where no pixel counts to, and its marker,
// which would lie there too, marks nothing on the screen.
TEST_F(WindowScenario, APointReadFarOffTheScreenThroughAnOffsetMarksNothing)
{
    const QPoint end(200, 300);
    addLine(QPoint(100, 300), end, 1);
    w->Action[56]->trigger(); // "ｵﾌｾｯﾄ設定"
    settle();
    auto* offset = qobject_cast<ui::TFOfset1*>(w->MyOfset1.data());
    ASSERT_NE(offset, nullptr);
    offset->RenButton->click(); // "常駐": every point read takes the offset
    offset->ComboofsetCalc1->setEditText(QStringLiteral("99999999999999,0"));
    QTest::keyClick(offset->ComboofsetCalc1->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(box().SunPo.ofs_x, 99999999999999.0);
    w->Action[35]->trigger(); // "△"
    settle();
    ASSERT_EQ(box().FButonType, dttakakukeiFree);
    w->FullRepaint();
    settle();
    const QImage before = buffer();
    const Tpointdbl read = box().PixelToWorld(end.x(), end.y());
    moveTo(end);
    mouse(QEvent::MouseButtonPress, end, Qt::RightButton, Qt::RightButton);
    const double scale = box().FGrupe_Scale[box().FWriteGrupe_No];
    EXPECT_EQ(box().Dstart.x, box().MyDraw1->Fdata[0].x2 + 99999999999999.0 / scale)
        << "the line's end, offset";
    EXPECT_NEAR(box().Dstart.y, read.y, 1e-6);
    EXPECT_TRUE(box().SnapMarkerArea.isEmpty()) << "no pixel of the screen is marked";
    EXPECT_EQ(buffer(), before) << "nothing drawn on the screen";
    mouse(QEvent::MouseButtonRelease, end, Qt::RightButton, Qt::NoButton);
    settle();
}

// A line ended at a point read by a right click: its commit takes the
// marker of that point off with it, so that nothing is left marked for the
// next command to take off, and the canvas shows the drawing.
TEST_F(WindowScenario, ALineEndedAtAPointReadTakesItsMarkerOffWithIt)
{
    const QPoint corner(200, 300);
    addLine(QPoint(100, 300), corner, 1);
    for (bool direct2d : {false, true}) {
        SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
        QTest::keyClick(window(), Qt::Key_Escape);
        box().FDi2D_han = direct2d;
        w->FullRepaint();
        settle();
        w->Action[8]->trigger();
        settle();
        leftClick(QPoint(300, 200));
        moveTo(QPoint(250, 260));
        const int before = figures();
        rightClick(corner);
        ASSERT_EQ(figures(), before + 1) << "the line is drawn to the point read";
        EXPECT_TRUE(box().SnapMarkerArea.isEmpty()) << "nothing is left marked";
        const QImage shown = buffer();
        box().Paint_original(false);
        EXPECT_EQ(shown, buffer()) << "the canvas shows the drawing alone";
    }
}

TEST_F(WindowScenario, LeavingACommandMidStepTakesTheMarkerOfThePointRead)
{
    // A point read by a right click at a line's end, the command waiting
    // for its next point with the pointer away; then the user leaves it.
    const QPoint corner(200, 300), away(450, 120);
    addLine(QPoint(100, 300), corner, 1);
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"／, its first point",
         [this, corner] {
             w->Action[8]->trigger();
             settle();
             rightClick(corner);
             ASSERT_EQ(box().FButonType, dtDrafRen);
         }},
        {"2点間 while a line's band follows the cursor",
         [this, corner] {
             w->Action[8]->trigger();
             settle();
             leftClick(QPoint(300, 200));
             moveTo(QPoint(320, 240));
             w->Action[20]->trigger();
             rightClick(corner);
             ASSERT_EQ(box().FButonType, dtNitenkan);
         }},
        {"寸法, a measured point",
         [this, corner] {
             w->Action[7]->trigger();
             settle();
             leftClick(QPoint(150, 350));
             moveTo(QPoint(180, 400));
             leftClick(QPoint(180, 400));
             rightClick(corner);
             ASSERT_EQ(box().FButonType, dtsunposen);
         }},
        {"複写, its base point",
         [this, corner] {
             w->Action[10]->trigger();
             settle();
             auto* p = dynamic_cast<ui::TFrame10*>(w->MyFrame[9]);
             ASSERT_NE(p, nullptr);
             leftClick(QPoint(80, 280));
             moveTo(QPoint(220, 320));
             leftClick(QPoint(220, 320));
             ASSERT_TRUE(p->SpeedButton4->isEnabled()) << "the line is selected";
             QTest::mouseClick(p->SpeedButton4, Qt::LeftButton); // "範囲確定"
             settle();
             rightClick(corner);
             ASSERT_EQ(p->btn_ichi(), ui::TFrame10::PlacePage);
         }},
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Esc", [this] { QTest::keyClick(window(), Qt::Key_Escape); }},
        {"the next command", [this] { w->Action[16]->trigger(); }}, // "|→|"
        {"the panel 整理", [this] { w->Action[36]->trigger(); }},
    };
    for (const auto& [command, readPoint] : commands)
        for (const auto& [way, leave] : ways)
            for (bool direct2d : {false, true}) {
                SCOPED_TRACE(command);
                SCOPED_TRACE(way);
                SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
                QTest::keyClick(window(), Qt::Key_Escape);
                box().FDi2D_han = direct2d;
                w->FullRepaint();
                settle();
                box().SnapMarkerArea = QRegion();
                readPoint();
                if (HasFatalFailure())
                    return;
                expectLeavingTakesTheMarker(away, leave);
            }
}

// A mode whose first step draws a mark at the cursor (the intersection
// cut's square, the polygon of a given size) shows its prompt at once
// after Esc but draws the mark only with the next move: at the resting
// pointer it would lie over what the last click made. The mark goes when
// the pointer leaves the canvas for the panel, and Esc pressed with the
// pointer there draws none: the canvas shows the drawing as it was before
// the pointer came.
TEST_F(WindowScenario, TheMarkOfAFirstStepGoesWhenThePointerLeavesTheCanvas)
{
    addLine(QPoint(150, 200), QPoint(450, 200), 1);
    addLine(QPoint(300, 80), QPoint(300, 320), 1);
    const std::pair<const char*, std::function<QWidget*()>> modes[] = {
        {"交点切断",
         [this]() -> QWidget* {
             w->Action[14]->trigger(); // "線×"
             settle();
             auto* p = dynamic_cast<ui::TFrame6*>(w->MyFrame[5]);
             if (!p)
                 return nullptr;
             QTest::mouseClick(p->SpeedButton6, Qt::LeftButton);
             return box().FButonType == dtSenkotensetu ? p : nullptr;
         }},
        {"△ 寸法",
         [this]() -> QWidget* {
             w->Action[35]->trigger(); // "△"
             settle();
             auto* p = dynamic_cast<ui::TFrame25*>(w->MyFrame[24]);
             if (!p)
                 return nullptr;
             QTest::mouseClick(p->SpeedButton2, Qt::LeftButton);
             return box().FButonType == dttakakukeikotei ? p : nullptr;
         }},
    };
    const QPoint crossing(300, 200);
    // The pointer onto the canvas and off it, as the canvas is told.
    const auto enter = [this](QPoint at) {
        const QPointF p(at);
        QEnterEvent e(p, p, canvas()->mapToGlobal(p));
        QApplication::sendEvent(canvas(), &e);
        moveTo(at);
        settle();
    };
    const auto leaveForThePanel = [this] {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(canvas(), &e);
        settle();
    };
    for (const auto& [mode, open] : modes) {
        SCOPED_TRACE(mode);
        ASSERT_NE(open(), nullptr);
        leaveForThePanel();
        w->FullRepaint();
        settle();
        const QImage before = buffer();

        enter(crossing);
        ASSERT_NE(buffer(), before) << "the mark follows the cursor";
        leaveForThePanel();
        EXPECT_EQ(buffer(), before) << "the mark drawn by the move";

        enter(crossing + QPoint(20, 10));
        const QImage resting = buffer();
        QTest::keyClick(window(), Qt::Key_Escape);
        settle();
        EXPECT_FALSE(box().Hint.trimmed().isEmpty()) << "the step's prompt at once";
        EXPECT_EQ(buffer(), before) << "no mark at the resting pointer after Esc";
        moveTo(crossing + QPoint(20, 10));
        settle();
        EXPECT_EQ(buffer(), resting) << "the mark comes with the move";
        leaveForThePanel();
        EXPECT_EQ(buffer(), before) << "the mark drawn after Esc";

        // Esc with the pointer over the panel: the prompt of the step, and
        // nothing at the last point of the canvas.
        QTest::keyClick(window(), Qt::Key_Escape);
        settle();
        EXPECT_FALSE(box().Hint.trimmed().isEmpty());
        EXPECT_EQ(buffer(), before) << "Esc with the pointer off the canvas";
    }
}

TEST_F(WindowScenario, TheCornerPromptShowsTheLastValueAlone)
{
    // A room's side dimensioned in two pieces, the long one first: each
    // value measured is written at the canvas's corner, and the short one
    // written over the long one left the long one's tail beside it ("910"
    // over "2,730" read "91030").
    const QPoint a(100, 300), b(400, 300), c(430, 300);
    addLine(a, b, 1);
    addLine(b, c, 1);
    w->Action[7]->trigger(); // "寸法"
    settle();
    ASSERT_EQ(box().FButonType, dtsunposen);
    leftClick(QPoint(150, 200));
    leftClick(QPoint(250, 200));
    for (const QPoint p : {a, b, c})
        rightClick(p);
    const Tdrawinp& store = *box().MyDraw1;
    QStringList values;
    for (const Rdata& f : store.Fdata)
        if (f.ztyp == DrMozi)
            values << store.FStrList[f.s];
    ASSERT_EQ(values.size(), 2) << "both values are written";
    ASSERT_GT(values[0].size(), values[1].size()) << "the long one first";
    const QString value = values[1];
    moveTo(QPoint(450, 120));
    settle();

    const QRect corner(0, 0, 240, 30);
    const QImage shown = buffer().copy(corner);
    box().Paint_original(false);
    box().Gamen_Msg(QStringLiteral(" ") + value, false);
    EXPECT_EQ(shown, buffer().copy(corner)) << "the corner shows \"" << value.toStdString()
                                            << "\" alone";
}

TEST_F(WindowScenario, F5AndTheAxisButtonTakeWhatALineCarries)
{
    TcadBox& b = box();
    Tdrawinp& store = *b.MyDraw1;
    auto line = [&](double x1, double y1, double x2, double y2, uint8_t col, uint8_t typ,
                    uint8_t lay) {
        Rdata l;
        l.ztyp = DrSen;
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        l.col = col;
        l.typ = typ;
        l.lay = lay;
        store.BeginOperation();
        store.data_add(l);
    };
    const double cx = (b.left_x + b.Right_x) / 2, cy = (b.left_y + b.Right_y) / 2;
    const double span = (b.Right_x - b.left_x) / 4;
    line(cx - span, cy, cx + span, cy, 3, 2, 4);
    const double c30 = std::cos(30 * kDegToRad), s30 = std::sin(30 * kDegToRad);
    const double ox = cx - span, oy = cy - span / 2;
    line(ox, oy, ox + span * c30, oy + span * s30, 1, 1, 0);
    store.sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    auto pixel = [&](double x, double y) { return QPoint(b.WorldToPixelX(x), b.WorldToPixelY(y)); };

    b.FPencol = 1;
    b.FPentyp = 1;
    QTest::keyClick(window(), Qt::Key_F5);
    settle();
    ASSERT_EQ(b.FButonType, dtzokusei);
    leftClick(pixel(cx, cy));
    EXPECT_EQ(b.FPencol, 3);
    EXPECT_EQ(b.FPentyp, 2);
    EXPECT_EQ(b.FWriteReiya_No, 4);
    EXPECT_NE(b.FButonType, dtzokusei) << "back to the command that was running";

    w->zikuSpeedButton1->setChecked(false);
    w->zikuSpeedButton1MouseDown(Qt::RightButton);
    settle();
    ASSERT_EQ(b.FButonType, dtzikukaku2);
    leftClick(pixel(ox + span * c30 * 0.1, oy + span * s30 * 0.1));
    EXPECT_NEAR(b.SunPo.Zikukaku, 30, 1e-9);
}

// ---- Copy and move ----

struct CopyMoveScenario : WindowScenario {
    // A horizontal line of 200 pixels at pixel row 200, from pixel column 200.
    void drawLine() { source = addLine(QPoint(200, 200), QPoint(400, 200), 1); }
    // The copy and move panel of action n, a rectangle around the line and
    // 範囲確定: the panel asks for the base point.
    ui::TFrame10* selectLine(int action)
    {
        w->Action[action]->trigger();
        settle();
        return selectAgain(dynamic_cast<ui::TFrame10*>(w->MyFrame[9]));
    }
    // With the panel at its selection page: the rectangle and 範囲確定.
    ui::TFrame10* selectAgain(ui::TFrame10* p)
    {
        if (!p)
            return nullptr;
        leftClick(QPoint(150, 150));
        moveTo(QPoint(450, 250));
        leftClick(QPoint(450, 250));
        if (!p->SpeedButton4->isEnabled())
            return nullptr;
        QTest::mouseClick(p->SpeedButton4, Qt::LeftButton);
        settle();
        return p;
    }
    // The same with the base point at the line's start; the cursor then
    // moves on over the canvas.
    ui::TFrame10* selectAndTakeBase(int action)
    {
        ui::TFrame10* p = selectLine(action);
        if (!p)
            return nullptr;
        leftClick(QPoint(200, 200));
        moveTo(QPoint(260, 300));
        settle();
        return p;
    }
    // The source line shifted by (dx, dy) world millimetres is in the drawing.
    bool hasShifted(double dx, double dy) const
    {
        for (const Rdata& f : box().MyDraw1->Fdata)
            if (f.ztyp == DrSen && std::fabs(f.x1 - source.x1 - dx) < 1e-6 &&
                std::fabs(f.y1 - source.y1 - dy) < 1e-6 &&
                std::fabs(f.x2 - source.x2 - dx) < 1e-6 && std::fabs(f.y2 - source.y2 - dy) < 1e-6)
                return true;
        return false;
    }
    // The world shift between two pixels.
    Tpointdbl shiftOf(QPoint from, QPoint to) const
    {
        const Tpointdbl a = box().PixelToWorld(from.x(), from.y());
        const Tpointdbl b = box().PixelToWorld(to.x(), to.y());
        return {b.x - a.x, b.y - a.y};
    }
    // A typed offset (real mm) on the write group's paper.
    double paper(double real) const
    {
        const double s = box().FGrupe_Scale[box().FWriteGrupe_No & 15];
        return s == 0 ? real : real / s;
    }

    Rdata source{};
};

TEST_F(CopyMoveScenario, EachActionOpensItsVariantWithItsTool)
{
    struct Case {
        int action;
        bool copy;
        int tool;
        Sbuttontype mode;
        bool keepsMarks; // a selection handed over by the attribute panel
    } const cases[] = {
        {10, true, ui::TFrame10::Naka, dtHaniCopy, false},
        {19, false, ui::TFrame10::Naka, dtHaniMove, false},
        {53, false, ui::TFrame10::Paramet, dtHaniParamet, false},
        {46, false, ui::TFrame10::Paramet, dtHaniParamet, false},
        {79, true, ui::TFrame10::Naka, dtHaniCopy, true},
        {80, false, ui::TFrame10::Naka, dtHaniMove, true},
    };
    drawLine();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        box().MyDraw1->Fdata[0].flg = 1;
        box().FHaniAka_Cyu = true;
        // The parametric remembered tool of 53 must not leak into the others.
        Frame_Kioku[14] = 0;
        w->Action[k.action]->trigger();
        settle();
        auto* p = dynamic_cast<ui::TFrame10*>(w->MyFrame[9]);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Copying(), k.copy);
        EXPECT_EQ(p->Tools().Current(), k.tool);
        EXPECT_EQ(box().FButonType, k.mode);
        if (k.keepsMarks) {
            EXPECT_EQ(box().MyDraw1->Fdata[0].flg, 1) << "the handed-over selection stays";
        }
    }
}

TEST_F(CopyMoveScenario, TheBackEraseBoxShowsTheSwitchAsEveryCancelLeavesIt)
{
    ASSERT_NE(openLinePanel(), nullptr); // another panel made before the copy panel
    drawLine();
    ui::TFrame10* p = selectAndTakeBase(10);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->btn_ichi(), ui::TFrame10::PlacePage);

    // The panel's own cancel (再選択) turns back-erase off ...
    p->ComboBox5->setCurrentIndex(1); // 裏消
    ASSERT_EQ(box().FSenUrakesi, 1);
    QTest::mouseClick(p->SpeedButton9, Qt::LeftButton);
    settle();
    EXPECT_EQ(box().FSenUrakesi, 0);
    EXPECT_EQ(p->ComboBox5->currentIndex(), 0);

    // ... and so does one from outside the panel: Back on the placement page.
    ASSERT_EQ(selectAgain(p), p);
    leftClick(QPoint(200, 200));
    ASSERT_EQ(p->btn_ichi(), ui::TFrame10::PlacePage);
    p->ComboBox5->setCurrentIndex(2); // ﾊｯﾁ
    w->Action[1]->trigger();
    settle();
    EXPECT_EQ(box().FSenUrakesi, 0);
    EXPECT_EQ(p->ComboBox5->currentIndex(), 0);

    // A kept hatch keeps the switch through the cancel, and the box shows it.
    box().FhatchHozi = true;
    p->ComboBox5->setCurrentIndex(2);
    QTest::mouseClick(p->SpeedButton9, Qt::LeftButton);
    settle();
    EXPECT_EQ(box().FSenUrakesi, 2);
    EXPECT_EQ(p->ComboBox5->currentIndex(), 2);
    box().FhatchHozi = false;
}

TEST_F(CopyMoveScenario, ACopyIsPlacedByAClickAndOneUndoTakesItAway)
{
    drawLine();
    ui::TFrame10* p = selectAndTakeBase(10);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Copying());
    EXPECT_EQ(p->btn_ichi(), ui::TFrame10::PlacePage);
    leftClick(QPoint(260, 300));
    ASSERT_EQ(figures(), 2);
    const Tpointdbl d = shiftOf(QPoint(200, 200), QPoint(260, 300));
    EXPECT_TRUE(hasShifted(0, 0));
    EXPECT_TRUE(hasShifted(d.x, d.y));
    QTest::keyClick(window(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 1);
    EXPECT_TRUE(hasShifted(0, 0));
}

// A copy placed with ﾊｯﾁ is cut to the square of back-erase lines it lands
// in; the range hatch's notice of its end stands in the canvas's corner a
// few seconds, as the other notices there do, and goes by itself.
TEST_F(CopyMoveScenario, TheRangeHatchsNoticeGoesFromTheCornerAfterAWhile)
{
    box().FSenUrakesicol = 1u << 1; // pen 1 bounds the hatch
    // Taller than the selection rectangle: the square is not selected.
    const QPoint corners[] = {{250, 120}, {350, 120}, {350, 280}, {250, 280}};
    for (size_t i = 0; i < 4; ++i)
        addLine(corners[i], corners[(i + 1) % 4], 1);
    drawLine();
    ui::TFrame10* p = selectAndTakeBase(10);
    ASSERT_NE(p, nullptr);
    p->ComboBox5->setCurrentIndex(2); // ﾊｯﾁ
    ASSERT_EQ(box().FSenUrakesi, 2);
    leftClick(QPoint(200, 200));
    ASSERT_EQ(figures(), 6) << "the piece of the line within the square";
    expectCornerNoticeGoesAfterAWhile(QStringLiteral(u" 完  了 "));
}

// A copy placed with 裏消 over the line it was copied from cuts what lies
// under it; the back-erase's notice of its end goes from the corner by
// itself, as the range hatch's does. A copy with no outline line of the
// chosen colours cuts nothing and ends the same way: its " 計算中 " does
// not stay in the corner.
TEST_F(CopyMoveScenario, TheBackErasesNoticeGoesFromTheCornerAfterAWhile)
{
    const struct {
        const char* name;
        _ColBan colours;
        int figures; // after the copy: the source cut away, or the source and the copy
    } cases[] = {
        {"the copy's pen-1 line is the outline", _ColBan(1u << 1), 1},
        {"no line of the copy has an outline colour", _ColBan(1u << 3), 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        box().MyDraw1->cls();
        box().FSenUrakesicol = k.colours;
        drawLine();
        ui::TFrame10* p = selectAndTakeBase(10);
        ASSERT_NE(p, nullptr);
        p->ComboBox5->setCurrentIndex(1); // 裏消
        ASSERT_EQ(box().FSenUrakesi, 1);
        leftClick(QPoint(200, 200));
        EXPECT_EQ(figures(), k.figures);
        expectCornerNoticeGoesAfterAWhile(QStringLiteral(u" 終  了 "));
        QTest::keyClick(window(), Qt::Key_Escape);
        settle();
    }
}

TEST_F(CopyMoveScenario, AMoveTakesTheSourceAwayAndOneUndoBringsItBack)
{
    drawLine();
    ui::TFrame10* p = selectAndTakeBase(19);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Copying());
    leftClick(QPoint(260, 300));
    ASSERT_EQ(figures(), 1);
    const Tpointdbl d = shiftOf(QPoint(200, 200), QPoint(260, 300));
    EXPECT_TRUE(hasShifted(d.x, d.y));
    EXPECT_FALSE(hasShifted(0, 0));
    QTest::keyClick(window(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 1);
    EXPECT_TRUE(hasShifted(0, 0));
    EXPECT_FALSE(hasShifted(d.x, d.y));
}

TEST_F(CopyMoveScenario, ATypedOffsetPlacesOnceAndTheSameOffsetAgainPlacesNothing)
{
    drawLine();
    ui::TFrame10* p = selectAndTakeBase(10);
    ASSERT_NE(p, nullptr);
    p->ComboBox3->setCurrentIndex(2);
    typeInto(p->CombobBox1, QStringLiteral("100,0"));
    enterKey();
    settle();
    ASSERT_EQ(figures(), 2);
    EXPECT_TRUE(hasShifted(paper(100), 0));
    EXPECT_EQ(p->ComboBox3->currentText(), QStringLiteral("自由"));
    EXPECT_TRUE(p->SpeedButton8->isEnabled());
    enterKey();
    settle();
    EXPECT_EQ(figures(), 2);
}

TEST_F(CopyMoveScenario, TheFirstOffsetTypedAfterOpeningIsTakenEvenIfItIs5000And2000)
{
    drawLine();
    ui::TFrame10* p = selectAndTakeBase(10);
    ASSERT_NE(p, nullptr);
    typeInto(p->CombobBox1, QStringLiteral("5000,2000"));
    enterKey();
    settle();
    ASSERT_EQ(figures(), 2);
    EXPECT_TRUE(hasShifted(paper(5000), paper(2000)));
}

// Esc on the placement page, with the base point read by a right click
// (marked) and the copy following the cursor: the canvas is as it was before
// the copy, and the copy starts again at its selection. After a copy placed
// on a read point, Esc leaves the drawing as a redraw paints it.
TEST_F(CopyMoveScenario, EscOnThePlacementPageLeavesNothingOnTheCanvas)
{
    drawLine();
    box().Paint_original(false);
    settle();
    const QImage before = buffer();
    ui::TFrame10* p = selectLine(10);
    ASSERT_NE(p, nullptr);
    rightClick(QPoint(201, 201)); // just beside the line's start
    ASSERT_EQ(p->btn_ichi(), ui::TFrame10::PlacePage);
    moveTo(QPoint(260, 300));
    settle();
    ASSERT_NE(buffer(), before);

    QTest::keyClick(window(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(buffer(), before);
    EXPECT_EQ(inside(shownCanvas()), inside(before));
    p = dynamic_cast<ui::TFrame10*>(w->MyFrame[9]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->btn_ichi(), ui::TFrame10::SelectPage);
    EXPECT_EQ(box().FButonType, dtHaniCopy);

    // A copy placed with its target read at the line's end.
    p = selectLine(10);
    ASSERT_NE(p, nullptr);
    rightClick(QPoint(201, 201));
    rightClick(QPoint(399, 199));
    ASSERT_EQ(figures(), 2);
    moveTo(QPoint(300, 350));
    settle();
    QTest::keyClick(window(), Qt::Key_Escape);
    settle();
    const QImage afterEsc = buffer();
    box().Paint_original(false);
    EXPECT_EQ(afterEsc, buffer());
}

// A text written upward (90 degrees) from pixel (300, 240): copied with the
// factors -1,1 its ends change places and it reads downward, unless "↺"
// turned the copied text first.
TEST_F(CopyMoveScenario, TheTextTurnMakesAMirroredCopyOfAnUpwardTextReadUpward)
{
    TcadBox& b = box();
    const Tpointdbl base = b.PixelToWorld(300, 240);
    Rdata t{};
    t.ztyp = DrMozi;
    t.no = b.FMozi_No;
    t.col = 1;
    t.kakudo = 90;
    t.mx1 = base.x, t.my1 = base.y;
    b.MyDraw1->FStrList.append(QStringLiteral("AB"));
    t.s = static_cast<int32_t>(b.MyDraw1->FStrList.size() - 1);
    b.MyDraw1->BeginOperation();
    b.MyDraw1->data_add(t);
    Moziokosahen_Ichi(b, 0);
    b.MyDraw1->sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    const Rdata& source = b.MyDraw1->Fdata[0];
    ASSERT_GT(b.WorldToPixelY(source.my2), 155) << "the text lies inside the selection";

    w->Action[10]->trigger(); // 複写
    settle();
    ui::TFrame10* p = selectAgain(dynamic_cast<ui::TFrame10*>(w->MyFrame[9]));
    ASSERT_NE(p, nullptr);
    leftClick(QPoint(300, 240));
    ASSERT_EQ(p->btn_ichi(), ui::TFrame10::PlacePage);
    typeInto(p->ComboBox4, QStringLiteral("-1,1"));
    enterKey();
    ASSERT_EQ(b.SunPo.b_x, -1);
    ASSERT_EQ(b.SunPo.b_y, 1);
    ASSERT_TRUE(p->SpeedButton29->isEnabled());
    const auto placedAngle = [&] {
        const Rdata& f = b.MyDraw1->Fdata[static_cast<size_t>(figures() - 1)];
        EXPECT_EQ(b.MyDraw1->FStrList.value(f.s), QStringLiteral("AB"));
        return f.kakudo;
    };

    // Without the turn the mirrored copy reads downward.
    leftClick(QPoint(600, 300));
    ASSERT_EQ(figures(), 2);
    EXPECT_NEAR(placedAngle(), 270, 1e-6);

    // "↺" switches the upright correction on and turns the copied text.
    QTest::mouseClick(p->SpeedButton29, Qt::LeftButton);
    settle();
    EXPECT_TRUE(KomandSet2.MoziKaitenSeiri);
    leftClick(QPoint(700, 300));
    ASSERT_EQ(figures(), 3);
    EXPECT_NEAR(placedAngle(), 90, 1e-6) << "the copy reads upward";

    // Pressed again it switches the correction off, which turns nothing:
    // the copied text stays as the first press left it.
    QTest::mouseClick(p->SpeedButton29, Qt::LeftButton);
    settle();
    EXPECT_FALSE(KomandSet2.MoziKaitenSeiri);
    leftClick(QPoint(800, 300));
    ASSERT_EQ(figures(), 4);
    EXPECT_NEAR(placedAngle(), 90, 1e-6);

    // One undo takes the last copy away.
    QTest::keyClick(window(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 3);
    EXPECT_NEAR(placedAngle(), 90, 1e-6);
}

// A vertical axis line at pixel column 500 beside the copied line, outside
// the selection rectangle; the mirror image of the copied line about it
// runs from column 600 to 800.
struct MirrorScenario : CopyMoveScenario {
    void drawAxis() { axisX = addLine(QPoint(500, 100), QPoint(500, 300), 2).x1; }
    // The source line mirrored about the axis is in the drawing, either way round.
    bool hasImage() const
    {
        const double x1 = 2 * axisX - source.x1, x2 = 2 * axisX - source.x2;
        for (const Rdata& f : box().MyDraw1->Fdata) {
            if (f.ztyp != DrSen)
                continue;
            const bool same = std::fabs(f.x1 - x1) < 1e-6 && std::fabs(f.x2 - x2) < 1e-6 &&
                              std::fabs(f.y1 - source.y1) < 1e-6 && std::fabs(f.y2 - source.y2) < 1e-6;
            const bool turned = std::fabs(f.x1 - x2) < 1e-6 && std::fabs(f.x2 - x1) < 1e-6 &&
                                std::fabs(f.y1 - source.y2) < 1e-6 && std::fabs(f.y2 - source.y1) < 1e-6;
            if (same || turned)
                return true;
        }
        return false;
    }
    double axisX = 0;
};

TEST_F(MirrorScenario, ACopyMirroredAboutAPickedLineIsAddedAndOneUndoTakesItAway)
{
    drawLine();
    drawAxis();
    ui::TFrame10* p = selectAndTakeBase(10);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SpeedButton6->isEnabled()) << "反転 once the mirror commands are there";
    QTest::mouseClick(p->SpeedButton6, Qt::LeftButton);
    settle();
    EXPECT_EQ(box().FButonType, dtCopyHanten);
    leftClick(QPoint(500, 250));
    ASSERT_EQ(figures(), 3);
    EXPECT_TRUE(hasImage());
    EXPECT_TRUE(hasShifted(0, 0)) << "a mirror copy keeps its source";
    EXPECT_EQ(p->btn_ichi(), ui::TFrame10::SelectPage);
    QTest::keyClick(window(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 2);
    EXPECT_FALSE(hasImage());
}

TEST_F(MirrorScenario, AMoveMirroredAboutTwoSnappedPointsReplacesItsSourceAsOneUndoStep)
{
    drawLine();
    drawAxis();
    ui::TFrame10* p = selectAndTakeBase(19);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->SpeedButton6, Qt::LeftButton);
    settle();
    EXPECT_EQ(box().FButonType, dtIdoHanten);
    // Just beside the axis line's ends: the right clicks snap to them.
    rightClick(QPoint(501, 101));
    rightClick(QPoint(501, 299));
    ASSERT_EQ(figures(), 2);
    EXPECT_TRUE(hasImage());
    EXPECT_FALSE(hasShifted(0, 0)) << "a mirror move takes its source away";
    QTest::keyClick(window(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 2);
    EXPECT_TRUE(hasShifted(0, 0));
    EXPECT_FALSE(hasImage());
}

// ---- A first start ----

TEST_F(WindowScenario, AFirstStartOpensFilesAtHomeInJapanese)
{
    ASSERT_FALSE(QFile::exists(QDir(program.path()).filePath("rycad.ini")));
    QTranslator* japanese = ui::InstallToolkitJapaneseTexts();
    ASSERT_NE(japanese, nullptr) << "Qt's Japanese translations are not installed";
    w->ChooseFile = ui::ShowFileBrowser;
    QString folder, caption;
    QStringList buttons;
    uitest::WhenShown<ui::TShelview>([&](ui::TShelview& d) {
        folder = d.Folder();
        caption = d.windowTitle();
        for (const QToolButton* b : d.findChildren<QToolButton*>())
            if (b->isVisibleTo(&d))
                buttons << b->text();
        d.Cancel();
    });
    w->Open1Click();
    QCoreApplication::removeTranslator(japanese);
    delete japanese;
    EXPECT_EQ(folder, QDir::homePath());
    EXPECT_EQ(caption, QStringLiteral(u"ﾌｧｲﾙ開く"));
    EXPECT_TRUE(buttons.contains(QStringLiteral(u"  開く  "))) << buttons.join('|').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral(u"ｷｬﾝｾﾙ"))) << buttons.join('|').toStdString();
    // The stored folder stays as it was until the user picks another.
    EXPECT_EQ(w->SaveFilePath, QStringLiteral("c:\\"));
}

// The window of a first start, shown as the program shows it.
struct FirstStart : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        w->ShowAsStored();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        WindowScenario::settle();
    }

    // True when the panel lies inside the window and none of its controls
    // is squeezed below the size its caption needs.
    ::testing::AssertionResult shownWhole(const QWidget* panel) const
    {
        const int right = panel->mapTo(w.get(), QPoint(panel->width(), 0)).x();
        if (right > w->width())
            return ::testing::AssertionFailure()
                   << "the panel ends at " << right << ", the window at " << w->width();
        for (const QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            if (ui::InStrip(b) && b->isVisible() && b->width() < b->sizeHint().width())
                return ::testing::AssertionFailure() << b->text().toStdString() << " is squeezed";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(FirstStart, EveryCommandPanelIsShownWhole)
{
    const QSize needed = ui::TFRycad1::FirstStartSize();
    const QRect screen = w->screen()->availableGeometry();
    if (needed.width() > screen.width() || needed.height() > screen.height()) {
        // A small screen gets the window maximised.
        EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
        GTEST_SKIP() << "the screen (" << screen.width() << " x " << screen.height()
                     << ") is smaller than the first-start window";
    }
    // Maximised by the settings default; where nothing maximises it (no
    // window manager) and when the user restores it, it has the first-start
    // size, in the middle of the screen.
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    w->showNormal();
    WindowScenario::settle();
    EXPECT_EQ(w->size(), needed);
    EXPECT_NEAR(w->geometry().center().x(), screen.center().x(), 10);

    w->Action[8]->trigger();
    WindowScenario::settle();
    auto* line = dynamic_cast<ui::TFrame3*>(w->MyFrame[2]);
    ASSERT_NE(line, nullptr);
    for (int type = 0; type <= 22; ++type)
        for (const int way : {ui::TFrame3::Tandoku, ui::TFrame3::Renzoku}) {
            KomandSet1.DrafRenTyp = 0;
            line->Wsen_type();
            line->Ways().Press(way);
            KomandSet1.DrafRenTyp = static_cast<uint8_t>(type);
            line->Wsen_type();
            WindowScenario::settle();
            EXPECT_TRUE(shownWhole(line)) << "draw type " << type << " way " << way;
        }

    w->Action[4]->trigger();
    WindowScenario::settle();
    ASSERT_NE(w->MyFrame[10], nullptr);
    EXPECT_TRUE(shownWhole(w->MyFrame[10]));
}

} // namespace

} // namespace window_scenarios_test
