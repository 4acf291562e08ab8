// A value typed into a box of a panel is the value the command uses, in the
// main window as the user meets it: typed with the keyboard, not entered,
// then a click on the canvas (or Tab first); every click of a continuous
// chain; a text the box refuses draws nothing; a spacing taken by clicks
// reads in its box as the canvas tells it.

#include "ui/mainwindow_file_fixture.h"
#include "ui/platform_keys.h"
#include "ui/user_script.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "kernel/parse.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/mainwindow/actions_table.h"
#include "ui/panels/command_panel.h"
#include "ui/panels/line_panel.h"
#include "ui/panels/parallel_line_panel.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <string>
#include <vector>

namespace typed_values_window_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct TypedValues : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    QWidget* canvas() const { return w->canvasWidget; }
    double scale() const { return box().FGrupe_Scale[box().FWriteGrupe_No & 15]; }

    ui::TFrame3* openLinePanel()
    {
        w->Action[8]->trigger();
        settle();
        return dynamic_cast<ui::TFrame3*>(w->MyFrame[2]);
    }

    // A click into the box takes the focus, Ctrl+A, then the keys; no Enter.
    void typeInto(QComboBox* b, const QString& keys)
    {
        QTest::mouseClick(b->lineEdit(), Qt::LeftButton);
        settle();
        ASSERT_TRUE(b->lineEdit()->hasFocus());
        uitest::CtrlA(true);
        typeKeys(keys);
        ASSERT_EQ(b->currentText(), keys) << "every character arrives";
    }
    // The keys at the control with the focus; the signs that need Shift
    // come with it, as separate key events.
    static void typeKeys(const QString& keys)
    {
        for (const QChar c : keys) {
            const bool shifted = QStringView(u"+*()@").contains(c);
            if (shifted)
                uitest::PlatformKey(true, Qt::Key_Shift, Qt::ShiftModifier);
            const Qt::KeyboardModifiers mods = shifted ? Qt::ShiftModifier : Qt::NoModifier;
            uitest::PlatformKey(true, c.unicode(), mods, QString(c));
            uitest::PlatformKey(false, c.unicode(), mods, QString(c));
            if (shifted)
                uitest::PlatformKey(false, Qt::Key_Shift, Qt::NoModifier);
        }
    }
    // A value put in as the user does it with Enter.
    void enterInto(QComboBox* b, const QString& keys)
    {
        typeInto(b, keys);
        uitest::TapKey(Qt::Key_Return, QStringLiteral("\r"));
        settle();
    }

    // A click on the canvas as the platform delivers it: the canvas takes
    // the focus as the button goes down.
    void click(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas()->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &move);
        QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }

    // The direction of a line in degrees, [0, 360).
    static double angleOf(const Rdata& r)
    {
        double a = std::atan2(r.y2 - r.y1, r.x2 - r.x1) * 180 / kPi;
        return a < 0 ? a + 360 : a;
    }
    // A pixel `length` pixels from `from` at `degrees` (y grows downwards).
    static QPoint toward(QPoint from, double degrees, double length)
    {
        const double r = degrees * kPi / 180;
        return from + QPoint(static_cast<int>(std::lround(length * std::cos(r))),
                             static_cast<int>(std::lround(-length * std::sin(r))));
    }
    const Rdata& figure(int i) const { return box().MyDraw1->Fdata[static_cast<size_t>(i)]; }
};

// ---- The line panel: single lines ----

enum class Then { Click, Tab };

struct TypedCase {
    const char* what;
    int boxIndex; // 1 angle, 2 length
    const char16_t* keys;
    Then then;
    const char16_t* shown; // the box afterwards
    double aim;            // the direction of the second click
    double angle;          // the line's direction
    double length;         // real mm; 0: up to the second click
};

// The second click lies off the line's direction (for a negative length, on
// the other side): the line takes the angle and length the box shows.
constexpr TypedCase kTypedCases[] = {
    {"an angle with a decimal, then a click", 1, u"72.5", Then::Click, u"72.5", 80, 72.5, 0},
    {"an angle with a decimal, then Tab", 1, u"122.25", Then::Tab, u"122.25", 130, 122.25, 0},
    {"a negative angle, then a click", 1, u"-300", Then::Click, u"-300", 68, 60, 0},
    {"a negative length, then a click", 2, u"-300", Then::Click, u"-300", 8, 180, 300},
    {"a length by arithmetic, then a click", 2, u"1000/3", Then::Click, u"333.333333333333", 8,
     0, 1000.0 / 3},
    {"a length by arithmetic, then Tab", 2, u"(2+3)*4", Then::Tab, u"20", 8, 0, 20},
};

TEST_F(TypedValues, ALinePanelValueTypedIsTheValueTheLineIsDrawnAt)
{
    ui::TFrame3* panel = openLinePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SpeedButton8->isChecked()) << "single lines";
    TComboCalc* valueBoxes[] = {nullptr, panel->ComboCalc1, panel->ComboCalc2};
    const QPoint first(250, 350);
    for (const TypedCase& c : kTypedCases) {
        // Angle 0 and a free length, entered as a user does.
        enterInto(panel->ComboCalc1, QStringLiteral("0"));
        enterInto(panel->ComboCalc2, QStringLiteral("0"));
        const int before = figures();

        TComboCalc* b = valueBoxes[c.boxIndex];
        typeInto(b, QString::fromUtf16(c.keys));
        if (c.then == Then::Tab) {
            uitest::TapKey(Qt::Key_Tab);
            settle();
            EXPECT_FALSE(b->lineEdit()->hasFocus()) << c.what;
        }
        click(first);
        click(toward(first, c.aim, 180));
        ASSERT_EQ(figures(), before + 1) << c.what;
        const Rdata& line = figure(before);
        EXPECT_EQ(b->currentText(), QString::fromUtf16(c.shown)) << c.what;
        EXPECT_NEAR(angleOf(line), c.angle, 1e-9) << c.what;
        if (c.length > 0) {
            EXPECT_NEAR(std::hypot(line.x2 - line.x1, line.y2 - line.y1), c.length / scale(), 1e-9)
                << c.what;
        }
        EXPECT_TRUE(messages().isEmpty()) << c.what;
    }
}

// The continuous line: each click takes what the boxes show at that click.
TEST_F(TypedValues, AContinuousChainTakesTheValueTypedBeforeEachClick)
{
    ui::TFrame3* panel = openLinePanel();
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->SpeedButton6, Qt::LeftButton); // "連続"
    settle();
    ASSERT_TRUE(panel->SpeedButton6->isChecked());
    enterInto(panel->ComboCalc2, QStringLiteral("0"));

    const QPoint p1(400, 460);
    typeInto(panel->ComboCalc1, QStringLiteral("72.5"));
    click(p1);
    const QPoint p2 = toward(p1, 78, 120);
    click(p2);
    ASSERT_TRUE(panel->SpeedButton4->isEnabled()) << "a line is pending";
    typeInto(panel->ComboCalc1, QStringLiteral("122.25"));
    const QPoint p3 = toward(p2, 115, 120);
    click(p3);
    typeInto(panel->ComboCalc2, QStringLiteral("1000/3"));
    click(toward(p3, 115, 60));
    QTest::mouseClick(panel->SpeedButton4, Qt::LeftButton); // "確定"
    settle();

    ASSERT_EQ(figures(), 3);
    EXPECT_NEAR(angleOf(figure(0)), 72.5, 1e-9);
    EXPECT_NEAR(angleOf(figure(1)), 122.25, 1e-9);
    EXPECT_NEAR(angleOf(figure(2)), 122.25, 1e-9);
    EXPECT_NEAR(std::hypot(figure(2).x2 - figure(2).x1, figure(2).y2 - figure(2).y1),
                (1000.0 / 3) / scale(), 1e-9);
    // One chain: each line starts where the one before ends.
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(figure(i).x1, figure(i - 1).x2) << i;
        EXPECT_EQ(figure(i).y1, figure(i - 1).y2) << i;
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(TypedValues, ALengthTheBoxRefusesDrawsNothing)
{
    ui::TFrame3* panel = openLinePanel();
    ASSERT_NE(panel, nullptr);
    enterInto(panel->ComboCalc1, QStringLiteral("0"));
    enterInto(panel->ComboCalc2, QStringLiteral("100"));
    TComboCalc* length = panel->ComboCalc2;
    typeInto(length, QStringLiteral("5*"));
    const QPoint first(250, 350);
    click(first);
    click(QPoint(450, 350));
    EXPECT_EQ(figures(), 0) << "nothing drawn";
    ASSERT_EQ(messages(), QStringList({QStringLiteral("計算式が正しくありません"),
                                       QStringLiteral("計算式が正しくありません")}))
        << "each refused click is told";
    EXPECT_EQ(length->currentText(), QStringLiteral("5*"));
    EXPECT_TRUE(length->lineEdit()->hasFocus()) << "the box, for the correction";

    // Corrected where it stands (its text selected): the line takes the
    // corrected length.
    typeKeys(QStringLiteral("5*20"));
    ASSERT_EQ(length->currentText(), QStringLiteral("5*20"));
    click(first);
    click(QPoint(450, 350));
    ASSERT_EQ(figures(), 1);
    EXPECT_NEAR(figure(0).x2 - figure(0).x1, 100 / scale(), 1e-9);
    EXPECT_EQ(length->currentText(), QStringLiteral("100"));
}

// ---- The parallel-line panel: a spacing taken by clicks ----

TEST_F(TypedValues, ASpacingTakenByClicksReadsInItsBoxAsOnTheCanvasAndIsUsed)
{
    w->Action[16]->trigger(); // "|→|"
    settle();
    auto* panel = dynamic_cast<ui::TFrame4*>(w->MyFrame[3]);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(box().FButonType, dtFukusen);
    const Tpointdbl a = box().PixelToWorld(200, 400), z = box().PixelToWorld(600, 400);
    box().MyDraw1->BeginOperation();
    box().SenData_Add(*box().MyDraw1, a.x, a.y, z.x, z.y);
    box().MyDraw1->sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                                  box().Fbairitu, false);
    ASSERT_EQ(figures(), 1);

    // The line, then the point whose distance is the spacing.
    click(QPoint(400, 400));
    const QPoint at(400, 157);
    click(at);
    const double real = std::fabs(box().PixelToWorld(at.x(), at.y()).y - a.y) * scale();
    // The canvas tells it to the thousandth ("[%2.3f]").
    const double told = std::round(real * 1000) / 1000;
    ASSERT_GT(std::fabs(real - told), 1e-9) << "a spacing with more digits than shown";
    TComboCalc* spacing = panel->ComboCalc5;
    const QString shown = spacing->currentText();
    EXPECT_EQ(shown.toDouble(), told) << shown.toStdString();
    EXPECT_LE(shown.size() - shown.indexOf(u'.') - 1, 3) << shown.toStdString();
    // Its start in view: the caret, which the edit scrolls to, before the
    // first digit at the left edge.
    QLineEdit* edit = spacing->lineEdit();
    edit->grab();
    EXPECT_EQ(edit->cursorPosition(), 0);
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LT(caret.left(), edit->fontMetrics().averageCharWidth()) << shown.toStdString();
    EXPECT_EQ(box().SunPo.FukuSun, shown.toDouble()) << "the spacing used is the one shown";

    // The copy at the spacing shown.
    click(QPoint(400, 300));
    ASSERT_EQ(figures(), 2);
    EXPECT_NEAR(std::fabs(figure(1).y1 - a.y), told / scale(), 1e-9);
    EXPECT_NEAR(std::fabs(figure(1).y2 - a.y), told / scale(), 1e-9);
}

// ---- Every panel's boxes ----

// In every panel, whatever the user typed into its boxes and did not enter
// is what the boxes hold once the user acts in the panel: each box shows a
// number (the panel may put its own in place of the one typed: a print
// scale within its bounds, a picture's height kept to its width) and holds
// the number it shows.
TEST_F(TypedValues, EveryPanelBoxHoldsWhatItShowsWhenThePanelIsUsed)
{
    int panels = 0;
    int taken = 0;
    for (const ui::PanelActionDef& def : ui::PanelActionTable()) {
        uitest::CancelDialogShownNext();
        w->Action[def.action]->trigger();
        settle();
        ui::CommandPanel* panel = w->MyFrame[def.slot];
        if (!panel)
            continue;
        ++panels;
        const std::string what = "action " + std::to_string(def.action);
        std::vector<ui::CalcComboBase*> typed;
        for (ui::CalcComboBase* b : panel->findChildren<ui::CalcComboBase*>()) {
            if (!b->isEnabled() || !b->isVisibleTo(panel))
                continue;
            b->lineEdit()->selectAll();
            const auto* single = qobject_cast<TComboCalc*>(b);
            // A whole-number box takes digits only.
            QTest::keyClicks(b->lineEdit(), !single ? QStringLiteral("2*6,3")
                                            : single->Fseisu ? QStringLiteral("12")
                                                             : QStringLiteral("3*4"));
            typed.push_back(b);
        }
        // A press in the panel, away from its controls.
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(panel->width() - 1, 1));
        settle();
        for (ui::CalcComboBase* b : typed) {
            const QString text = b->currentText();
            const std::string name = what + " box at x " + std::to_string(b->x()) + ": "
                                     + text.toStdString();
            EXPECT_FALSE(b->HasUntakenText()) << name;
            double x = 0, y = 0;
            if (auto* pair = qobject_cast<TComboBCalc*>(b)) {
                const qsizetype comma = text.indexOf(u',');
                ASSERT_GT(comma, 0) << name;
                ASSERT_TRUE(TryStrToFloat(text.left(comma), x) && TryStrToFloat(text.mid(comma + 1), y))
                    << name;
                EXPECT_EQ(pair->Anser_B, x) << name;
                EXPECT_EQ(pair->Anser_H, y) << name;
            } else if (auto* single = qobject_cast<TComboCalc*>(b)) {
                ASSERT_TRUE(TryStrToFloat(text, x)) << name;
                EXPECT_EQ(single->Anser, x) << name;
            }
            ++taken;
        }
        uitest::CancelDialogShownNext();
        box().All_Esc(false);
        settle();
    }
    EXPECT_GT(panels, 20);
    EXPECT_GT(taken, 60);
}

} // namespace

} // namespace typed_values_window_test
