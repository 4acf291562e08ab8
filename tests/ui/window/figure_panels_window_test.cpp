// The figure panels from the user's side, through the main window: each
// action opens its panel, the browser chosen there hands over a figure, a
// fitting or a script, clicks on the canvas place it where they fall, and
// one undo takes each placement away whole and leaves the command ready to
// place again: a JWS figure, a fitting of a JW_OPT1 definition file, an own
// figure file and a script asking two points. Every step's prompt reaches
// the status bar.

#include "ui/mainwindow_file_fixture.h"
#include "ui/user_script.h"

#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/members/figures/fitting_definition.h"
#include "model/command_settings.h"
#include "model/figure_file/own_figure_file.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "platform/text_file.h"
#include "support/test_data.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/figure_browser.h"
#include "ui/dialogs/fitting_browser.h"
#include "ui/dialogs/parametric_figure_browser.h"
#include "ui/panels/jw_figure_panel.h"
#include "ui/panels/own_figure_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <vector>

namespace figure_panels_window_test {

namespace {

constexpr double kTol = 1e-9;

struct FigurePanelsFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    const Rdata& figure(size_t i) const { return box().MyDraw1->Fdata[i]; }
    // The world point a click on the pixel gives.
    Tpointdbl world(QPoint spot) const { return box().PixelToWorld(spot.x(), spot.y()); }
    void moveTo(QPoint spot) { filetest::MoveOver(w->canvasWidget, spot); }
    void undo()
    {
        QTest::keyClick(w.get(), Qt::Key_F4);
        settle();
    }
    // The whole text of the status bar's first panel.
    QString status() const
    {
        const QLabel* first = w->StatusPanels[0];
        return first->toolTip().isEmpty() ? first->text() : first->toolTip();
    }
};

TEST_F(FigurePanelsFromTheWindow, TheFigurePanelsActionsAreOffered)
{
    for (int n : {27, 67, 78, 33, 76, 77, 60})
        EXPECT_TRUE(w->Action[n]->isEnabled()) << n;
}

TEST_F(FigurePanelsFromTheWindow, AJwsFigureChosenIsPlacedWithAClickAndUndoneAtOnce)
{
    ASSERT_TRUE(QFile::copy(test_support::TestData(QStringLiteral("jww/seed_v700.jws")),
                            at(QStringLiteral("seed.jws"))));
    w->ZukeiFilePath = work.path();
    uitest::WhenShown<ui::Tz_view>([](ui::Tz_view& b) {
        b.DrawGrid1SelectCell(0);
        b.DecideClick();
    });
    w->Action[78]->trigger();
    settle();
    auto* p = dynamic_cast<ui::TFrame19*>(w->MyFrame[18]);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->SpeedButton9->isChecked());
    ASSERT_EQ(box().FButonType, dtCopyZukei);
    const int32_t inFigure = box().MyDraw1->FCopydata.Count();
    ASSERT_GT(inFigure, 0);

    clickCanvas({400, 300});
    settle();
    EXPECT_EQ(figures(), inFigure);
    undo();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole figure";
    clickCanvas({300, 250});
    settle();
    EXPECT_EQ(figures(), inFigure) << "and the figure is there to be placed again";
}

// "JW建具" opens the panel on the fittings; "選択" offers the JW_OPT1 files
// of the folder; a click places fitting 1 with its origin on the base
// point's anchor: every record of the definition, moved there.
TEST_F(FigurePanelsFromTheWindow, AJwFittingChosenIsPlacedWithAClickAndEachPlacementIsOneUndo)
{
    const QString definitions = test_support::TestData(QStringLiteral("fittings/plan_fittings.dat"));
    ASSERT_TRUE(QFile::copy(definitions, at(QStringLiteral("JW_OPT1.dat"))));
    w->JwTateguFilePath = work.path();
    w->Action[67]->trigger();
    settle();
    auto* p = dynamic_cast<ui::TFrame19*>(w->MyFrame[18]);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->SpeedButton3->isChecked()) << "the fittings action opens the fittings";
    EXPECT_EQ(p->RowShown(), 1);
    EXPECT_EQ(box().FButonType, dtNo) << "no command before a fitting is chosen";

    uitest::WhenShown<ui::TFtataiew1>([](ui::TFtataiew1& b) {
        EXPECT_TRUE(b.SpeedButton1->isChecked()) << "plans";
        ASSERT_EQ(b.ComboBox3->count(), 1);
        b.DrawGrid1SelectCell(0);
        b.DecideClick();
    });
    QTest::mouseClick(p->SpeedButton10, Qt::LeftButton);
    settle();
    ASSERT_EQ(box().FButonType, dtBuzaikotei);
    ASSERT_EQ(box().SunPo.Buzaityp, 40);
    ASSERT_EQ(RFirstData5.TaFileName, at(QStringLiteral("JW_OPT1.dat")));
    ASSERT_EQ(RFirstData5.Taichi_ban, 1);
    ASSERT_EQ(RFirstData5.Tate_Type, 0);

    // The base point inside the frame, in the middle of the jamb (the
    // list's item 4): the fitting's own origin lies on the click.
    QTest::mouseClick(p->SpeedButton14, Qt::LeftButton);
    EXPECT_EQ(p->SpeedButton14->text(), QStringLiteral(u"基点内"));
    p->CombopiBox1->setCurrentIndex(4);
    emit p->CombopiBox1->activated(4);
    settle();
    ASSERT_EQ(BuzaiSettei.BuzaiKiten, 4);
    ASSERT_EQ(box().FButonType, dtBuzaikotei);

    // Fitting 1 as the definition builds it, in its own coordinates.
    const double scale = box().FGrupe_Scale[box().FWriteGrupe_No & 15];
    QStringList text;
    ASSERT_TRUE(platform::TextFile::ReadLines(definitions, text));
    TTateguHeiDanobj built(scale);
    built.HeimenKeisan(text);
    const std::vector<Rdata>& own = built.TTateguData;
    ASSERT_EQ(own.size(), 7u);

    const QPoint spot(400, 300);
    moveTo(spot);
    EXPECT_EQ(status(), QStringLiteral(u"複写位置指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    clickCanvas(spot);
    settle();
    ASSERT_EQ(figures(), 7);
    const Tpointdbl c = world(spot);
    const double ox = c.x, oy = c.y;
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(i);
        const Rdata& r = figure(i);
        ASSERT_EQ(r.ztyp, own[i].ztyp);
        if (r.ztyp == DrSen) {
            EXPECT_NEAR(r.x1, own[i].x1 + ox, kTol);
            EXPECT_NEAR(r.y1, own[i].y1 + oy, kTol);
            EXPECT_NEAR(r.x2, own[i].x2 + ox, kTol);
            EXPECT_NEAR(r.y2, own[i].y2 + oy, kTol);
        } else {
            EXPECT_NEAR(r.ex1, own[i].ex1 + ox, kTol);
            EXPECT_NEAR(r.ey1, own[i].ey1 + oy, kTol);
            EXPECT_DOUBLE_EQ(r.r, own[i].r);
            EXPECT_DOUBLE_EQ(r.kaisikaku, own[i].kaisikaku);
            EXPECT_DOUBLE_EQ(r.syurokaku, own[i].syurokaku);
        }
    }

    // A second fitting further right; one undo takes only the second away.
    const QPoint next(550, 300);
    clickCanvas(next);
    settle();
    ASSERT_EQ(figures(), 14);
    EXPECT_NEAR(figure(7).x1, own[0].x1 + world(next).x, kTol);
    undo();
    ASSERT_EQ(figures(), 7) << "one undo, one fitting";
    EXPECT_NEAR(figure(0).x1, own[0].x1 + ox, kTol) << "the first stays where it was";
    undo(); // undo toggles: the second comes back
    ASSERT_EQ(figures(), 14);

    // Undo frees the placing object but keeps the mode: the next move shows
    // the fitting again and a click places it.
    undo();
    ASSERT_EQ(figures(), 7);
    ASSERT_EQ(box().FButonType, dtBuzaikotei);
    clickCanvas({300, 400});
    settle();
    EXPECT_EQ(figures(), 14);
    EXPECT_NEAR(figure(7).x1, own[0].x1 + world({300, 400}).x, kTol);
}

// "Ry図" opens the own figure browser at once; the figure of a .sk3 file
// made by the program's own writer follows the cursor at its base point and
// a click places it. Drawn at half the write group's scale, it keeps its
// real size (half as large on the paper), or with "スケールを無視" ticked
// its size on the paper (the factors 2).
TEST_F(FigurePanelsFromTheWindow, AnOwnFigureChosenIsPlacedAtItsBasePointWithAClickAndUndoneAtOnce)
{
    const double scale = box().FGrupe_Scale[box().FWriteGrupe_No & 15];
    // The base point (5, 5) is the corner of the line.
    TMzukeiFileObj file;
    file.DataInput(ryjtest::Line(5, 5, 25, 15), 5, 5, scale / 2, {}, box().FMyMoziRetu);
    file.DataInput(ryjtest::Circle(15, 5, 4), 5, 5, scale / 2, {}, box().FMyMoziRetu);
    ASSERT_EQ(file.Zukei_Save(at(QStringLiteral("corner.sk3"))), FigureFileSaveResult::Saved);
    w->RyZukeiFilePath = work.path();
    addLines(1); // a figure drawn before, its own operation

    struct Case {
        bool ignoreScale;
        double factor; // the panel's factors
        double size;   // the figure on the paper, against the file
    } cases[] = {{false, 1, 0.5}, {true, 2, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ignoreScale);
        uitest::WhenShown<ui::TFMzuview1>([k](ui::TFMzuview1& b) {
            b.CheckBox1->setChecked(k.ignoreScale);
            b.DrawGrid1SelectCell(0);
            b.DecideClick();
        });
        w->Action[77]->trigger();
        settle();
        auto* p = dynamic_cast<ui::TFrame23*>(w->MyFrame[22]);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->SpeedButton2->isChecked());
        ASSERT_EQ(box().FButonType, dtCopyZukei);
        EXPECT_DOUBLE_EQ(box().SunPo.b_x, k.factor);
        EXPECT_DOUBLE_EQ(box().SunPo.b_y, k.factor);
        ASSERT_EQ(box().MyDraw1->FCopydata.Count(), 2);

        const QPoint spot(420, 320);
        moveTo(spot);
        EXPECT_FALSE(status().isEmpty());
        EXPECT_EQ(status(), box().Hint.trimmed());
        clickCanvas(spot);
        settle();
        ASSERT_EQ(figures(), 3);
        const Tpointdbl c = world(spot);
        const Rdata& line = figure(1);
        ASSERT_EQ(line.ztyp, DrSen);
        EXPECT_NEAR(line.x1, c.x, kTol);
        EXPECT_NEAR(line.y1, c.y, kTol);
        EXPECT_NEAR(line.x2, c.x + 20 * k.size, kTol);
        EXPECT_NEAR(line.y2, c.y + 10 * k.size, kTol);
        const Rdata& circle = figure(2);
        ASSERT_EQ(circle.ztyp, Dren);
        EXPECT_NEAR(circle.ex1, c.x + 10 * k.size, kTol);
        EXPECT_NEAR(circle.ey1, c.y, kTol);
        EXPECT_NEAR(circle.r, 4 * k.size, kTol);

        undo();
        EXPECT_EQ(figures(), 1) << "one undo takes the whole figure and only it";
        // The figure is still there to be placed again.
        ASSERT_EQ(box().FButonType, dtCopyZukei);
        clickCanvas({300, 250});
        settle();
        EXPECT_EQ(figures(), 3);
        EXPECT_NEAR(figure(1).x1, world({300, 250}).x, kTol);
        undo();
        EXPECT_EQ(figures(), 1);
    }
}

// "変形" opens the parametric browser at once; the script of the fixture
// asks two points and places a line from the first to the second, with a
// point on the second, as soon as the second is given.
TEST_F(FigurePanelsFromTheWindow, AScriptAskingTwoPointsIsPlacedByTwoClicksAndUndoneAtOnce)
{
    ASSERT_TRUE(QFile::copy(test_support::TestData(QStringLiteral("parametric/two_points.pz1")),
                            at(QStringLiteral("two_points.pz1"))));
    w->ParaZukeiFilePath = work.path();
    uitest::WhenShown<ui::TParview1>([](ui::TParview1& b) {
        b.DrawGrid1SelectCell(0);
        b.DecideClick();
    });
    w->Action[76]->trigger();
    settle();
    auto* p = dynamic_cast<ui::TFrame23*>(w->MyFrame[22]);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->SpeedButton12->isChecked());
    ASSERT_EQ(box().FButonType, dthenkeizukei);
    ASSERT_EQ(box().SunPo.Henzu_kaisu, 2);

    const QPoint first(350, 350), second(500, 280);
    moveTo(first);
    EXPECT_EQ(status(), QStringLiteral(u"点指示    [左クリック（自由）：右クリック（点読取り）]"));
    clickCanvas(first);
    moveTo({420, 300});
    EXPECT_EQ(status(), QStringLiteral(u"点指示   [左クリック：（自由）  右クリック：（点読取り）]"));
    EXPECT_EQ(figures(), 0) << "nothing before the second point";
    clickCanvas(second);
    settle();
    ASSERT_EQ(figures(), 2);
    const Tpointdbl a = world(first), b = world(second);
    const Rdata& line = figure(0);
    ASSERT_EQ(line.ztyp, DrSen);
    EXPECT_NEAR(line.x1, a.x, kTol);
    EXPECT_NEAR(line.y1, a.y, kTol);
    EXPECT_NEAR(line.x2, b.x, kTol);
    EXPECT_NEAR(line.y2, b.y, kTol);
    const Rdata& dot = figure(1);
    ASSERT_EQ(dot.ztyp, DrTen);
    EXPECT_NEAR(dot.tx1, b.x, kTol);
    EXPECT_NEAR(dot.ty1, b.y, kTol);
    EXPECT_EQ(box().FButonType, dthenkeizukei) << "the next figure's points";

    undo();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole figure";

    // The input asks for two points again, and two clicks place again.
    ASSERT_EQ(box().FButonType, dthenkeizukei);
    EXPECT_EQ(box().SunPo.Henzu_kaisu, 2);
    clickCanvas(second);
    clickCanvas(first);
    settle();
    ASSERT_EQ(figures(), 2);
    EXPECT_NEAR(figure(0).x1, b.x, kTol);
    EXPECT_NEAR(figure(0).x2, a.x, kTol);
}

// A script dividing by zero, and one whose lines all drop, chosen in the
// parametric browser: neither waits for a click, and each says why.
TEST_F(FigurePanelsFromTheWindow, AScriptThatCannotMakeItsFigureSaysWhyAndPlacesNothing)
{
    const auto write = [this](const char* name, const QStringList& lines) {
        platform::TextFile file(platform::TextEncoding::Cp932);
        for (const QString& line : lines)
            file.line(line);
        ASSERT_TRUE(file.save(at(QString::fromUtf8(name))));
    };
    write("a_zero.pz1", {"line:0:0:100:0:0:0:0:-1", "line:0:0:100/0:100:0:0:0:-1"});
    write("b_dropped.pz1", {"line:0:0:%nothing:100:0:0:0:-1", "lne:0:0:100:100:0:0:0:-1"});
    w->ParaZukeiFilePath = work.path();
    const auto choose = [this](int cell) {
        uitest::WhenShown<ui::TParview1>([cell](ui::TParview1& b) {
            b.DrawGrid1SelectCell(cell);
            b.DecideClick();
        });
        if (auto* p = dynamic_cast<ui::TFrame23*>(w->MyFrame[22]))
            p->SpeedButton9->click();
        else
            w->Action[76]->trigger();
        settle();
    };

    choose(0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral("変形図形データーを実行できません。\nline:0:0:100/0:100:0:0:0:-1"));
    EXPECT_EQ(box().FButonType, dtNo);
    clickCanvas({300, 250});
    settle();
    EXPECT_EQ(figures(), 0) << "nothing is placed, not even the line before";

    QStringList onCanvas;
    auto shown = box().services.prompt().Gamen_Msg;
    box().services.prompt().Gamen_Msg = [&](TcadBox& b, const QString& text, bool flag) {
        onCanvas << text;
        shown(b, text, flag);
    };
    const QString said = QStringLiteral(u"変形図形データーに作図する図形がありません");
    choose(1);
    EXPECT_EQ(boxes.boxes().size(), 1u) << "a prompt, not a box";
    EXPECT_EQ(box().FButonType, dtNo);
    EXPECT_EQ(onCanvas, QStringList{said}) << "on the drawing, where it stands";
    moveTo({320, 260});
    EXPECT_EQ(status(), said);
    clickCanvas({300, 250});
    settle();
    EXPECT_EQ(figures(), 0);
}

} // namespace

} // namespace figure_panels_window_test
