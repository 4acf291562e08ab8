// Figure kind 40, fittings of definition files: the anchor by the base point
// and the view, the mirror factors on lines, arcs and texts, the turn, the
// moves that only translate the built figure, a file that cannot be read
// (said once, tried again), and a fitting that shows again after an undo
// freed the placing object.

#include "member_figure_fixture.h"

#include "canvas/tcadbox.h"
#include "commands/members/figures/fitting_definition.h"
#include "commands/members/member_placement.h"
#include "commands/register_all_families.h"
#include "commands/undo/undo_delete.h"
#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace jw_fitting_figure_test {

namespace {

using membertest::IsArc;
using membertest::IsLine;

// Builds figures of kind 40 from small definition texts written to temporary files, first on a
// bare object and then through the canvas handlers that move and click. The sizes, the mirror
// factors, the view and the file name travel in the global RFirstData5, the base point in
// BuzaiSettei. TaFileHen in that record ties the steps together: a test sets it to ask for a fresh
// build, and a successful build clears it. While it is clear, an object that already holds records
// only shifts them, so a changed setting needs the flag set again before the next build.
constexpr uint8_t kJwFitting = 40;

// A plan fitting: one line across the width, to the fitting's depth.
const char* const kPlan = "# plan\n2\n990\n2 a\n1 2 0 0 0 70\n991\n";
// An elevation fitting: a horizontal text across the width at 500, an arc
// of radius 100 from 0 to 90 and a point.
const char* const kElevation =
    "# elevation\n2\n990\n2 w\n1 2 0 500 0 500 10000 5 0 \"T\"\n"
    "1 1 0 500 0 90 1 1 0 E 100\n1 1 0 500 0 500 30000 5 0\n991\n";

// Fixture with a record that is ready to build: each test starts with the plan text on disk, known
// sizes, base point 4 and a pending build request, and changes just what it is about.
class JwFitting : public membertest::MemberFigure {
protected:
    void SetUp() override
    {
        MemberFigure::SetUp();
        ASSERT_TRUE(dir.isValid());
        RFirstData5.TaKitenTyp = true; // no frame allowance
        RFirstData5.TaMikomi = 100;
        RFirstData5.Tasinzure = 0;
        // The plan's line takes its length from TaHeHaba, 800 here; the test that sets it to 400
        // gets a line half as long.
        RFirstData5.TaHeHaba = 800;
        RFirstData5.TaHaba = 800;
        RFirstData5.TaTakasa = 2000;
        RFirstData5.Taichi_ban = 1;
        BuzaiSettei.BuzaiKiten = 4;
        use(kPlan, 0);
    }
    // The record asks for `text` in the view `view`, read anew.
    void use(const char* text, uint8_t view)
    {
        // The counter gives every call a file name of its own, so a second text in the same test
        // also changes the name in the record.
        const QString path = dir.filePath(QStringLiteral("JW_OPT%1.dat").arg(++files));
        QFile f(path);
        // A failed assertion leaves just this helper, not the test that called it; the record then
        // keeps its former file name and view.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Closing flushes the text to disk before a build opens the file by its path.
        f.close();
        RFirstData5.TaFileName = path;
        RFirstData5.Tate_Type = view;
        RFirstData5.TaFileHen = true;
    }
    void build(double x, double y, double angle = 0)
    {
        obj.Keisan(kJwFitting, 0, x, y, 0, 0, 0, 0, 0, 0, angle);
    }
    // Returns a pointer into the object's record vector, or nullptr if there is no record of that
    // kind. A later build can change or replace the records, so fetch it again after each one.
    const Rdata* first(ZuDrawType kind) const
    {
        for (const Rdata& r : obj.FBuzaiData)
            if (r.ztyp == kind)
                return &r;
        return nullptr;
    }

    QTemporaryDir dir;
    int files = 0;
};

} // namespace

TEST_F(JwFitting, TheBasePointAnchorsTheFittingsOriginByItsDepthAndWidth)
{
    // The plan at 1:1, no frame allowance: A = B = 0, C = 100, D = 800.
    const struct {
        // Base points 0, 1 and 2 shift x by plus the depth, 6 and 8 by minus the depth. In y, 2
        // and 8 shift by plus one width, 0 and 6 by minus two widths. 4 and the unknown code 9
        // shift nothing.
        uint8_t kiten;
        double kx, ky;
    } cases[] = {
        {2, 100, 800},   {4, 0, 0},      {0, 100, -1600}, {1, 100, 0},
        {6, -100, -1600}, {8, -100, 800}, {9, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kiten));
        BuzaiSettei.BuzaiKiten = c.kiten;
        // Cleared so that offsets left by the previous case cannot pass for this one's.
        obj.Ki_x = obj.Ki_y = 0;
        RFirstData5.TaFileHen = true;
        build(1000, 2000);
        EXPECT_EQ(obj.Ki_x, c.kx);
        EXPECT_EQ(obj.Ki_y, c.ky);
        EXPECT_EQ(obj.Maex1, 1000 + c.kx);
        EXPECT_EQ(obj.Maey1, 2000 + c.ky);
        ASSERT_EQ(count(), 1u);
        // With base point 2 the line runs from (1100, 2800) to (1900, 2900): the offset moves both
        // ends, while the length stays width by depth.
        EXPECT_TRUE(IsLine(rec(0), 1000 + c.kx, 2000 + c.ky, 1800 + c.kx, 2100 + c.ky));
        EXPECT_FALSE(RFirstData5.TaFileHen) << "the build clears the request";
    }

    // The frame allowance and the other views.
    RFirstData5.TaKitenTyp = false;
    RFirstData5.TaWakuHaba = 30;
    RFirstData5.Tasinzure = 20;
    BuzaiSettei.BuzaiKiten = 0;
    RFirstData5.TaFileHen = true;
    build(0, 0);
    EXPECT_EQ(obj.Ki_x, 120) << "depth and centre offset";
    EXPECT_EQ(obj.Ki_y, -30 - 1600) << "-B - 2D";
    use(kElevation, 2);
    BuzaiSettei.BuzaiKiten = 6;
    build(0, 0);
    // The allowance cancels out: -(2000 - 30) - 30 is -2000.
    EXPECT_EQ(obj.Ki_x, -(2000 - 30) - 30) << "-C - A for a height less the frame";
    EXPECT_EQ(obj.Ki_y, -30 - 1600);
    // The offsets still hold -2000 and -1630 from the build before, so the zeros below must come
    // from this build.
    RFirstData5.Tate_Type = 3;
    RFirstData5.TaFileHen = true;
    build(0, 0);
    EXPECT_EQ(obj.Ki_x, 0) << "an unknown view has no sizes";
    EXPECT_EQ(obj.Ki_y, 0);
}

TEST_F(JwFitting, TheScaleDividesTheSizes)
{
    obj.syokika(styles, 50);
    BuzaiSettei.BuzaiKiten = 2;
    RFirstData5.TaFileHen = true;
    build(10, 20);
    // 100 / 50 = 2 and 800 / 50 = 16. The position (10, 20) is not divided, so the line starts at
    // (12, 36).
    EXPECT_DOUBLE_EQ(obj.Ki_x, 2);
    EXPECT_DOUBLE_EQ(obj.Ki_y, 16);
    ASSERT_EQ(count(), 1u);
    EXPECT_TRUE(IsLine(rec(0), 12, 36, 28, 38));
}

TEST_F(JwFitting, MirrorFactorsFlipLinesArcsAndPoints)
{
    use(kElevation, 2);
    const struct {
        int bx, by;
        double lineX2, lineY; // the text's end and the line's height
        double s, e;          // the arc
    } cases[] = {
        {1, 1, 800, 500, 360, 90}, // as the definition wrote it
        {-1, 1, -800, 500, 90, 180},
        {1, -1, 800, -500, 270, 0},
        {-1, -1, -800, -500, 180, 270},
    };
    // A flip reverses the sense of rotation, so start and end trade places: 0 to 90 flipped in x
    // becomes 180 - 90 = 90 to 180 - 0 = 180. Flipping both ways restores the sense and adds a
    // half turn, 180 to 270.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bx << "," << c.by);
        RFirstData5.Tabx = c.bx;
        RFirstData5.Taby = c.by;
        RFirstData5.TaFileHen = true;
        build(0, 0);
        const Rdata* arc = first(Dren);
        ASSERT_NE(arc, nullptr);
        EXPECT_TRUE(IsArc(*arc, 0, c.lineY, 100, c.s, c.e));
        // The flip is carried by the start and end angles alone; the tilt is left for the turn.
        EXPECT_EQ(arc->katamuki, 0);
        const Rdata* point = first(DrTen);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->tx1, 0);
        EXPECT_EQ(point->ty1, c.lineY);
    }
}

TEST_F(JwFitting, TextsRunAsTheFlipSays)
{
    use(kElevation, 2);
    // The text is also read directly, to learn the style the reader picks for it instead of fixing
    // a number here.
    TTateguHeiDanobj definition(1);
    definition.HeimenKeisan(QString::fromLatin1(kElevation).split(u'\n'));
    ASSERT_FALSE(definition.TTateguData.empty());
    const uint8_t style = definition.TTateguData[0].no;
    const struct {
        int bx, by;
        double angle, kakudo;
        double x, y; // the base point
    } cases[] = {
        {1, 1, 0, 360, 0, 500},
        {-1, 1, 0, 360, 0, 500},   // starts at the flipped base, runs right
        {1, -1, 0, 180, 0, -500},
        {-1, -1, 0, 180, 0, -500}, // the half turn of the other records
        {1, 1, 90, 90, -500, 0},
        {-1, 1, 90, 90, -500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bx << "," << c.by << " at " << c.angle);
        RFirstData5.Tabx = c.bx;
        RFirstData5.Taby = c.by;
        RFirstData5.TaFileHen = true;
        build(0, 0, c.angle);
        const Rdata* t = first(DrMozi);
        ASSERT_NE(t, nullptr);
        // A flip in y turns the text by 180 while a flip in x leaves its direction alone; the
        // figure's own angle then shows as 90.
        EXPECT_EQ(t->kakudo, c.kakudo);
        // A tolerance is needed for the quarter turn, where the cosine of 90 degrees is not
        // exactly zero in floating point.
        EXPECT_NEAR(t->mx1, c.x, 1e-9);
        EXPECT_NEAR(t->my1, c.y, 1e-9);
        EXPECT_EQ(t->typ, 1);
        EXPECT_EQ(t->col, 1);
        EXPECT_EQ(t->no, style) << "the definition's style";
        ASSERT_EQ(obj.FBStrData.size(), 1);
        // The label runs to the end of its row, so the closing quote of the definition stays in
        // the string.
        EXPECT_EQ(obj.FBStrData[0], QStringLiteral("T\""));
        EXPECT_EQ(t->s, 0);
    }
}

TEST_F(JwFitting, AnAngleTurnsTheFigureAboutItsOriginAndSetsTheArcsTilt)
{
    use(kElevation, 2);
    RFirstData5.Tabx = -1;
    build(10, 20, 90);
    const Rdata* arc = first(Dren);
    ASSERT_NE(arc, nullptr);
    // The arc's centre (0, 500) turns to (-500, 0) and then moves by (10, 20).
    EXPECT_NEAR(arc->ex1, 10 - 500, 1e-9);
    EXPECT_NEAR(arc->ey1, 20, 1e-9);
    EXPECT_EQ(arc->katamuki, 90);
    EXPECT_EQ(arc->kaisikaku, 90) << "mirrored before the turn";
    EXPECT_EQ(arc->syurokaku, 180);
}

TEST_F(JwFitting, MovesOnlyTranslateTheBuiltFigure)
{
    use(kElevation, 2);
    BuzaiSettei.BuzaiKiten = 2;
    build(0, 0);
    // A copy, since the next build changes the object's records. The order is that of the
    // definition: text, arc, point.
    const std::vector<Rdata> built = obj.FBuzaiData;
    ASSERT_EQ(built.size(), 3u);
    ASSERT_FALSE(RFirstData5.TaFileHen);
    // The file is gone: a move does not read it.
    ASSERT_TRUE(QFile::remove(RFirstData5.TaFileName));
    // Set up before the build, so that a message caused by an attempt to read the removed file
    // would be recorded.
    platform::MessageBoxRecorder boxes;
    build(10, -5, 45); // the angle alone shows only at the next build
    ASSERT_EQ(count(), built.size());
    const Rdata* t = first(DrMozi);
    EXPECT_EQ(t->mx1, built[0].mx1 + 10);
    EXPECT_EQ(t->my2, built[0].my2 - 5);
    EXPECT_EQ(t->kakudo, built[0].kakudo);
    EXPECT_EQ(first(Dren)->ex1, built[1].ex1 + 10);
    EXPECT_EQ(first(Dren)->katamuki, 0);
    EXPECT_EQ(first(DrTen)->ty1, built[2].ty1 - 5);
    EXPECT_EQ(obj.Maex1, obj.Ki_x + 10);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(JwFitting, AnUnreadableFileIsSaidOnceAndTriedAgain)
{
    platform::MessageBoxRecorder boxes;
    const QString good = RFirstData5.TaFileName;
    RFirstData5.TaFileName = dir.filePath(QStringLiteral("missing_JW_OPT1.dat"));
    // Repeated builds at new positions stand for a pointer that keeps moving: each fails again,
    // but only the first may show a message.
    for (int i = 0; i < 20; ++i)
        build(i, 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("建具ファイルを読めません\n")));
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("missing_JW_OPT1.dat")));
    EXPECT_TRUE(RFirstData5.TaFileHen) << "the next build tries again";
    EXPECT_EQ(count(), 0u) << "nothing to show or place";

    // The panel changes the record: said again, once.
    RFirstData5.TaHeHaba = 900;
    build(0, 0);
    build(1, 0);
    EXPECT_EQ(boxes.boxes().size(), 2u);

    // The file reads: built, and later failures are news again.
    RFirstData5.TaFileName = good;
    build(0, 0);
    EXPECT_EQ(count(), 1u);
    EXPECT_FALSE(RFirstData5.TaFileHen);
}

TEST_F(JwFitting, AnEmptyNameKeepsTheTextReadLast)
{
    build(0, 0);
    ASSERT_EQ(count(), 1u);
    RFirstData5.TaFileName.clear();
    RFirstData5.TaHeHaba = 400;
    // The request makes the figure build anew with the new width, although there is no file to
    // read.
    RFirstData5.TaFileHen = true;
    build(0, 0);
    ASSERT_EQ(count(), 1u);
    EXPECT_TRUE(IsLine(rec(0), 0, 0, 400, 100));
}

TEST_F(JwFitting, AnObjectMadeAfterTheLastBuildBuildsAtItsFirstCall)
{
    build(0, 0);
    ASSERT_FALSE(RFirstData5.TaFileHen);
    TBuzaidanmenobj fresh{styles, 1};
    // The first object has already cleared the request, so the flag cannot trigger this build;
    // having no figure of its own must be enough.
    fresh.Keisan(kJwFitting, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(fresh.FBuzaiData.size(), 1u);
    EXPECT_TRUE(IsLine(fresh.FBuzaiData[0], 5, 5, 805, 105));
}

// ---- On a canvas ----

namespace {

class JwFittingPlacing : public JwFitting, protected canvastest::CanvasWithBus {
protected:
    void SetUp() override
    {
        JwFitting::SetUp();
        EnsureGuiApp();
        // The command families are registered before the canvas is made.
        register_all_families(registry, services);
        MakeCanvas([](const QString&, int) {});
        box->Resize(400, 300);
        canvastest::SetView(*box, 1, 1, 0, 0);
        // At 1:10 the fitting of 800 by 100 becomes 80 by 10, hence the line from (50, 50) to
        // (130, 60) in the test.
        box->FGrupe_Scale[0] = 10;
        box->FButonType = dtBuzaikotei;
        box->SunPo.Buzaityp = kJwFitting;
    }
    void TearDown() override
    {
        // The canvas goes first, in the reverse order of SetUp.
        FreeCanvas();
        JwFitting::TearDown();
    }
    void move(double x, double y) { Buzaikotei_Move(*box, 0, x, y); }
    void click(double x, double y)
    {
        Buzaikotei_Down(*box, ssLeft, x, y);
        Buzaikotei_Up(*box, 0, x, y);
        // Flushes the bus so that what the click posted is delivered before a test counts the
        // figures.
        bus->flush();
    }
    // Gives nullptr both when no placing object exists and when it is of another type. Undo frees
    // the object, so ask again after it instead of keeping the pointer.
    TBuzaidanmenobj* member() const { return dynamic_cast<TBuzaidanmenobj*>(box->MyBuzai.get()); }
    int figures() const { return box->MyDraw1->Fdata.Count(); }
};

} // namespace

TEST_F(JwFittingPlacing, AfterAnUndoTheFittingShowsAtTheNextMoveAndPlacesAgain)
{
    move(50, 50);
    ASSERT_NE(member(), nullptr);
    ASSERT_EQ(member()->FBuzaiData.size(), 1u);
    EXPECT_TRUE(IsLine(member()->FBuzaiData[0], 50, 50, 130, 60)) << "1:10";
    click(60, 50);
    ASSERT_EQ(figures(), 1);

    // The undo frees the placing object and keeps the mode.
    Undo2(*box);
    ASSERT_EQ(figures(), 0);
    ASSERT_EQ(member(), nullptr);
    ASSERT_EQ(box->FButonType, dtBuzaikotei);
    // Nothing sets TaFileHen again after the undo: the move has to create a new placing object,
    // and that object has to build because it holds no records yet.
    move(70, 50);
    ASSERT_NE(member(), nullptr);
    EXPECT_EQ(member()->FBuzaiData.size(), 1u) << "the fitting shows";
    click(70, 50);
    EXPECT_EQ(figures(), 1) << "and the click places it";
}

} // namespace jw_fitting_figure_test
