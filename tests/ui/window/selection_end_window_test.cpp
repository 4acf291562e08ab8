// A selection ended, and a text replacement, over a large drawing, as the
// user meets them in the main window: 全選択 in 消去 then 全解除 or Esc,
// 属変's 文字変換 over a range round the whole sheet, and the bulk text
// editor of 移動's 文編集 over the same range. Each settles within a few full
// redraws of the same drawing measured in the same run, and leaves the
// canvas as a full redraw draws it.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "exchange/jwc_dxf_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/long_steps.h"
#include "ui/canvas_widget.h"
#include "ui/dialogs/text_conversion_dialog.h"
#include "ui/dialogs/text_correction_dialog.h"
#include "ui/panels/copy_move_panel.h"
#include "ui/panels/attribute_change_panel.h"
#include "ui/panels/range_erase_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <random>
#include <span>
#include <vector>

namespace selection_end_window_test {

namespace {

// A partner's plan of `lines` short lines, `texts` texts "X" and `circles`
// small circles, each at a random place of 560 x 380 mm of an A2 sheet (a
// seeded generator: the same plan at every run), each kind in a colour of
// its own.
QByteArray PlanDxf(int lines, int texts, int circles)
{
    std::mt19937 random(1163);
    const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * (random() / 4294967296.0); };
    exchangetest::DxfPairs p;
    p(0, "SECTION")(2, "ENTITIES");
    for (int i = 0; i < lines; ++i) {
        const double x = uniform(10, 570), y = uniform(10, 390);
        p(0, "LINE")(8, "0")(62, "2")(10, x)(20, y)(11, x + uniform(-3, 3))(21, y + uniform(-3, 3));
    }
    for (int i = 0; i < texts; ++i)
        p(0, "TEXT")(8, "0")(62, "3")(10, uniform(10, 570))(20, uniform(10, 390))(40, 2.5)(1, "X");
    for (int i = 0; i < circles; ++i)
        p(0, "CIRCLE")(8, "0")(62, "5")(10, uniform(10, 570))(20, uniform(10, 390))(40, uniform(0.5, 2));
    p(0, "ENDSEC")(0, "EOF");
    return p.bytes;
}

// Seconds a step took, with what it queued done.
double SecondsOf(const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return double(clock.nsecsElapsed()) / 1e9;
}

struct SelectionEndWindow : filetest::FileWindowTest {
    QString plan;

    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        QApplication::setActiveWindow(w.get());
        w->cadBox1->FRing_han = 0;
        plan = at("plan.dxf");
    }
    void open(int lines, int texts, int circles)
    {
        mainwindow_test::WriteFile(plan, PlanDxf(lines, texts, circles));
        w->cadBox1->FPapa_No = 2;
        openBy(0, plan);
        settle();
        ASSERT_EQ(figures(), lines + texts + circles) << messages().join('|').toStdString();
    }
    TcadBox& box() const { return *w->cadBox1; }
    ui::CanvasWidget* canvas() const { return static_cast<ui::CanvasWidget*>(w->canvasWidget); }
    QImage shown() const { return box().backBuffer.copy(); }
    // The longest of three full repaints of the window, each as a window
    // uncovered repaints it: the yardstick a step is held to. The longest,
    // so that a busy moment of the machine during the step finds its like
    // in the yardstick.
    double fullRedraw()
    {
        double longest = 0;
        for (int i = 0; i < 3; ++i)
            longest = std::max(longest, SecondsOf([&] {
                canvas()->invalidateAll();
                settle();
            }));
        return longest;
    }
    void click(QToolButton* b)
    {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->text().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // The 消去 panel, everything selected by its 全選択.
    ui::TFrame11* selectAll()
    {
        w->Action[4]->trigger(); // "消去"
        settle();
        auto* erase = dynamic_cast<ui::TFrame11*>(w->MyFrame[10]);
        if (!erase)
            return nullptr;
        click(erase->SpeedButton7); // 全選択
        return erase;
    }
    // Answers 文字変換's dialog, once it shows, with "X" to "Y" and 変換.
    static void answerConversion(bool& asked, int tries = 100)
    {
        QTimer::singleShot(10, [&asked, tries] {
            auto* d = dynamic_cast<ui::TFHenkan1*>(QApplication::activeModalWidget());
            if (!d) {
                if (tries > 0)
                    answerConversion(asked, tries - 1);
                return;
            }
            asked = true;
            d->Edit1->setText(QStringLiteral("X"));
            d->Edit2->setText(QStringLiteral("Y"));
            d->Button1->click(); // 変換
        });
    }
    // Runs `script` on the bulk text editor once it shows.
    static void whenEditorShows(const std::function<void(ui::Thenko1&)>& script, int tries = 1000)
    {
        QTimer::singleShot(0, [script, tries] {
            auto* d = dynamic_cast<ui::Thenko1*>(QApplication::activeModalWidget());
            if (d)
                script(*d);
            else if (tries > 0)
                QTimer::singleShot(10, [script, tries] { whenEditorShows(script, tries - 1); });
        });
    }
    // The figures a step draws, counted as the full redraws it runs (each
    // the whole drawing) and the figures it draws again one by one.
    double figuresDrawnBy(const std::function<void()>& step)
    {
        RedrawSlots& r = box().services.redraw();
        const auto drawit = r.Drawit;
        const auto look = r.Zukei_Look;
        int redraws = 0, oneByOne = 0;
        r.Drawit = [&](TcadBox& b, bool phan, bool waku) {
            ++redraws;
            return drawit(b, phan, waku);
        };
        r.Zukei_Look = [&](TcadBox& b, std::span<const Rdata> list, std::size_t i, bool selected,
                           platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
            ++oneByOne;
            look(b, list, i, selected, gdi, d2);
        };
        step();
        r.Drawit = drawit;
        r.Zukei_Look = look;
        return double(redraws) * figures() + oneByOne;
    }
    // The range round the whole window, from the top left corner.
    void rangeRoundTheWindow()
    {
        clickCanvas(QPoint(2, 2));
        filetest::MoveOver(canvas(), QPoint(canvas()->width() - 3, canvas()->height() - 3));
        clickCanvas(QPoint(canvas()->width() - 3, canvas()->height() - 3));
        settle();
    }
    // Whether the busy cursor was asked for within half a second of `from`.
    static bool busyWithinHalfASecond(std::chrono::steady_clock::time_point from,
                                      const std::vector<platform::BusyCursorAsk>& asks)
    {
        return std::any_of(asks.begin(), asks.end(), [&](const platform::BusyCursorAsk& a) {
            return a.busy && a.at >= from && a.at <= from + std::chrono::milliseconds(500);
        });
    }
    int marked() const
    {
        return int(std::count_if(box().MyDraw1->Fdata.begin(), box().MyDraw1->Fdata.end(),
                                 [](const Rdata& f) { return f.flg == FlgMarked; }));
    }
};

} // namespace

// 1.5 x 10^5 lines, 7 500 texts and 7 500 circles, all selected: 全解除, and
// Esc, each take the marks off within three full redraws and half a second,
// drawing the drawing once, the canvas then as it was before the selection,
// pixel for pixel.
TEST_F(SelectionEndWindow, EndingASelectionOfALargeDrawingCostsAboutOneRedraw)
{
    open(150000, 7500, 7500);
    const QImage before = shown();
    const std::pair<const char*, std::function<void(ui::TFrame11&)>> ends[] = {
        {"全解除", [&](ui::TFrame11& erase) { click(erase.SpeedButton12); }},
        {"Esc",
         [&](ui::TFrame11&) {
             QTest::keyClick(canvas(), Qt::Key_Escape);
             settle();
         }},
    };
    for (const auto& [way, end] : ends) {
        SCOPED_TRACE(way);
        ui::TFrame11* erase = selectAll();
        ASSERT_NE(erase, nullptr);
        ASSERT_EQ(marked(), figures());
        ASSERT_FALSE(shown() == before) << "the selection shows";
        const double redraw = fullRedraw();
        double drawn = 0;
        const double took = SecondsOf([&] { drawn = figuresDrawnBy([&] { end(*erase); }); });
        EXPECT_EQ(marked(), 0);
        EXPECT_LE(took, 3 * redraw + 0.5) << "a full redraw takes " << redraw << " s";
        EXPECT_LE(drawn, figures()) << "the drawing drawn once";
        EXPECT_TRUE(shown() == before) << "the canvas as before the selection";
    }
}

// The texts of a part of the same drawing selected in 消去 (its kinds 文字
// alone, a range round a twelfth of the window's width and an eighth of its
// height: about a hundred texts): 全解除 draws them again one by one, and the
// repaint of their places, a region of hundreds of small pieces, costs about
// one redraw, on both back ends. The
// least of three rounds is held to three full redraws, so that a busy moment
// of the machine does not decide.
TEST_F(SelectionEndWindow, EndingASelectionOfAHundredTextsCostsAboutOneRedraw)
{
    open(150000, 7500, 7500);
    w->Action[4]->trigger(); // "消去"
    settle();
    auto* erase = dynamic_cast<ui::TFrame11*>(w->MyFrame[10]);
    ASSERT_NE(erase, nullptr);
    for (QCheckBox* kind : {erase->CheckBox1, erase->CheckBox2, erase->CheckBox4})
        kind->setChecked(false); // 線, 点, 円
    const QRect range(QPoint(150, 100), QPoint(150 + box().Width / 12, 100 + box().Height / 8));
    for (bool direct2d : {false, true}) {
        SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
        box().FDi2D_han = direct2d;
        const double redraw = fullRedraw();
        const QImage before = shown();
        double least = 1e9;
        for (int round = 0; round < 3; ++round) {
            clickCanvas(range.topLeft());
            filetest::MoveOver(canvas(), range.bottomRight());
            clickCanvas(range.bottomRight());
            settle();
            ASSERT_GT(marked(), 100);
            ASSERT_LT(size_t(marked()), kManyPlaces) << "drawn one by one";
            least = std::min(least, SecondsOf([&] { click(erase->SpeedButton12); })); // 全解除
            EXPECT_EQ(marked(), 0);
            EXPECT_TRUE(shown() == before) << "the canvas as before the selection";
        }
        EXPECT_LE(least, 3 * redraw) << "a full redraw takes " << redraw << " s";
    }
}

// 5 x 10^4 texts "X" among 2 x 10^5 lines: 属変, a range round the sheet,
// 範囲確定, 文字, 文字変換 "X" to "Y" settles within a few full redraws, the
// canvas then as a full redraw draws it, and the DXF saved with F7 holds "Y"
// in every text.
TEST_F(SelectionEndWindow, ATextReplacementOverALargeDrawingCostsAFewRedraws)
{
    const int texts = 50000;
    open(200000, texts, 0);
    const double redraw = fullRedraw();
    w->Action[26]->trigger(); // "属変"
    settle();
    auto* change = dynamic_cast<ui::TFrame18*>(w->MyFrame[17]);
    ASSERT_NE(change, nullptr);
    rangeRoundTheWindow();
    ASSERT_EQ(marked(), figures());
    click(change->SpeedButton2);  // 範囲確定
    click(change->SpeedButton11); // 文字
    bool asked = false;
    answerConversion(asked);
    const double took = SecondsOf([&] { click(change->SpeedButton19); }); // 文字変換
    ASSERT_TRUE(asked);
    EXPECT_LE(took, 3 * redraw + 0.5) << "a full redraw takes " << redraw << " s";
    const QImage after = shown();
    w->FullRepaint();
    settle();
    EXPECT_TRUE(shown() == after) << "the canvas shows the drawing as a full redraw does";

    QTest::keyClick(w.get(), Qt::Key_F7);
    settle();
    const QString python = exchangetest::PythonWithEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    const QStringList read = exchangetest::ScriptLines(python, QStringLiteral(R"(
import sys, collections, ezdxf
doc = ezdxf.readfile(sys.argv[1])
seen = collections.Counter(e.dxf.text for e in doc.modelspace().query("TEXT"))
for text, n in sorted(seen.items()):
    print(text, n)
)"), plan);
    EXPECT_EQ(read, QStringList{QStringLiteral("Y %1").arg(texts)});
}

// 6 x 10^4 texts "X" among 6 x 10^4 lines: 移動, a range round the sheet,
// 文編集. The editor shows its rows within three full redraws and half a
// second of the click, the busy cursor up within half a second of the click
// and the arrow back while the user edits; 変換 "X" to "Y", and its OK
// writes every text back within the same, the busy cursor again within half
// a second of the OK.
TEST_F(SelectionEndWindow, TheBulkTextEditorOverManyTextsOpensAndAppliesInAFewRedraws)
{
    const int texts = 60000;
    open(texts, texts, 0);
    const double redraw = fullRedraw();
    w->Action[19]->trigger(); // "移動"
    settle();
    auto* move = dynamic_cast<ui::TFrame10*>(w->MyFrame[9]);
    ASSERT_NE(move, nullptr);
    ASSERT_FALSE(move->Checkcopy->isChecked());
    rangeRoundTheWindow();
    ASSERT_EQ(marked(), figures());

    RedrawSlots& r = box().services.redraw();
    const auto drawit = r.Drawit;
    const auto look = r.Zukei_Look;
    int looks = 0, redraws = 0;
    // The main canvas's: the editor's preview draws with the same services.
    r.Zukei_Look = [&](TcadBox& b, std::span<const Rdata> list, std::size_t i, bool selected,
                       platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        if (&b == &box())
            ++looks;
        look(b, list, i, selected, gdi, d2);
    };
    r.Drawit = [&](TcadBox& b, bool phan, bool waku) {
        if (&b == &box())
            ++redraws;
        return drawit(b, phan, waku);
    };
    QElapsedTimer clock;
    double opened = -1, okAt = -1;
    std::chrono::steady_clock::time_point clicked, ok;
    int rows = 0;
    bool idleWhileShown = false;
    whenEditorShows([&](ui::Thenko1& d) {
        opened = double(clock.nsecsElapsed()) / 1e9;
        idleWhileShown = !platform::BusyCursorShown();
        rows = d.TextCount();
        d.execConversion = [](ui::TFHenkan1& h) {
            h.Edit1->setText(QStringLiteral("X"));
            h.Edit2->setText(QStringLiteral("Y"));
            h.Button1->click(); // 変換
            return 0;
        };
        d.Convert();
        okAt = double(clock.nsecsElapsed()) / 1e9;
        ok = std::chrono::steady_clock::now();
        d.Button2->click(); // OK
    });
    waitForTheUser(); // the cursor the range showed given back before the click
    platform::ForgetBusyCursorAsks();
    clock.start();
    clicked = std::chrono::steady_clock::now();
    QTest::mouseClick(move->SpeedButton32, Qt::LeftButton); // 文編集
    const double done = double(clock.nsecsElapsed()) / 1e9;
    r.Drawit = drawit;
    r.Zukei_Look = look;
    settle();
    const std::vector<platform::BusyCursorAsk> asks = platform::BusyCursorAsks();

    ASSERT_GE(opened, 0) << "the editor did not show";
    EXPECT_EQ(rows, texts);
    EXPECT_LE(opened, 3 * redraw + 0.5) << "a full redraw takes " << redraw << " s";
    EXPECT_LE(done - okAt, 3 * redraw + 0.5) << "a full redraw takes " << redraw << " s";
    EXPECT_GT(looks, 0) << "the lines lost their marks, drawn again one by one";
    if (opened > 0.5) {
        EXPECT_TRUE(busyWithinHalfASecond(clicked, asks)) << "the busy cursor while the rows fill";
    }
    EXPECT_TRUE(idleWhileShown) << "the arrow while the user edits";
    EXPECT_GT(redraws, 0);
    if (done - okAt > 0.5) {
        EXPECT_TRUE(busyWithinHalfASecond(ok, asks))
            << "the busy cursor while the texts are written back";
    }
    waitForTheUser();
    EXPECT_FALSE(platform::BusyCursorShown()) << "the arrow back at the end";
    int ys = 0, xs = 0;
    for (const Rdata& f : box().MyDraw1->Fdata)
        if (f.ztyp == DrMozi) {
            const QString& t = box().MyDraw1->FStrList[f.s];
            ys += t == QStringLiteral("Y");
            xs += t == QStringLiteral("X");
        }
    EXPECT_EQ(ys, texts) << "every text replaced";
    EXPECT_EQ(xs, 0);
    EXPECT_EQ(figures(), 2 * texts);
}

} // namespace selection_end_window_test
