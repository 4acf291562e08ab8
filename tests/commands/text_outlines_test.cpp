// Texts turned into outline lines: the font each text is outlined with, the
// structure and placement of the lines (closed chains, no empty pieces,
// along the text's angle, smaller raised runs), their attributes, what else
// of the selection survives, and one undo.

#include "commands/register_all_families.h"
#include "commands/text/text_outlines.h"
#include "commands/undo/undo_delete.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace text_outlines_test {

namespace {

// Builds a canvas whose text style 1 is 2.5 mm wide and 3 mm high, marks texts for conversion and
// reads back the lines that Autoline_keiasn puts in the store. The texts carry colour 1 while the
// current pen is colour 5, so outlines() can tell converted lines from other figures by colour
// alone. The tests check the font choice, the geometry and attributes of the lines, and the undo
// steps; each test starts from a fresh canvas.
class TextOutlines : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        c.MakeCanvas([](const QString&, int) {});
        // The canvas stays owned by c; this pointer is a shorthand and must not be used after
        // TearDown has freed the canvas.
        box = c.box.get();
        box->Resize(200, 100);
        canvastest::SetView(*box, 4, 1, 0, 0);
        box->FRing_han = 0;
        Rmoziretu2& st = box->FMyMoziRetu[1];
        st.Haba = 25;
        st.takasa = 30;
        st.Pitch = 0;
        st.Futosa = 400;
        st.fontname = QStringLiteral("IPAGothic");
        // Entry 2 is the font that a text suffix ending in /2 refers to.
        box->kobetuFont.fontname[2] = QStringLiteral("IPAMincho");
        box->FPencol = 5;
        box->FPentyp = 2;
    }
    void TearDown() override { c.FreeCanvas(); }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& fig(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }
    // The string is stored in FStrList and the figure holds only its index, taken as size - 1
    // after the append, so it is right whatever the list held before. The figure itself is not
    // added; the caller does that with add().
    Rdata text(const QString& s, double angle = 0, uint8_t yt = 0)
    {
        Rdata f{};
        f.ztyp = DrMozi;
        f.mx1 = 10, f.my1 = 10, f.kakudo = angle, f.y_t = yt, f.no = 1;
        f.col = 1, f.glp = 3, f.lay = 5, f.flg = FlgMarked;
        store().FStrList.append(s);
        f.s = static_cast<int32_t>(store().FStrList.size() - 1);
        return f;
    }
    // Each call opens its own operation, so one undo takes back one added figure and not several.
    void add(const Rdata& f)
    {
        store().BeginOperation();
        store().data_add(f);
    }
    // Returns copies, so the result stays usable after the store is cleared or converted again.
    std::vector<Rdata> outlines()
    {
        std::vector<Rdata> out;
        for (int32_t i = 0; i < count(); ++i)
            if (fig(i).ztyp == DrSen && fig(i).col == 5)
                out.push_back(fig(i));
        return out;
    }
    // Extents of the outline along the angle and across it.
    static std::pair<double, double> extents(const std::vector<Rdata>& lines, double angle)
    {
        const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
        double amin = 1e9, amax = -1e9, cmin = 1e9, cmax = -1e9;
        for (const Rdata& l : lines)
            for (auto [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
                const double a = x * c + y * s, k = -x * s + y * c;
                amin = std::min(amin, a), amax = std::max(amax, a);
                cmin = std::min(cmin, k), cmax = std::max(cmax, k);
            }
        return {amax - amin, cmax - cmin};
    }

    canvastest::CanvasWithBus c;
    TcadBox* box = nullptr;
};

} // namespace

TEST_F(TextOutlines, TheFontOfEachText)
{
    struct Case {
        const char* what;
        QString s;
        double angle;
        uint8_t yt;
        int h, w, escapement;
        QString face;
    };
    // The sizes follow from 32 pixels per mm: height 3 mm gives 96, and the width is half of 2.5
    // mm, 40. Vertical text swaps the two: 2.5 mm gives 80 and half of 3 mm gives 48. The suffix
    // 50/60 replaces the style: 6 mm gives 192, half of 5 mm gives 80. The escapement is in tenths
    // of a degree, and a font number without an entry falls back to the style's font.
    const Case cases[] = {
        {"horizontal", "H", 0, 0, 96, 40, 0, "IPAGothic"},
        {"vertical", "H", 0, YtVertical, 80, 48, 0, "IPAGothic"},
        {"turned 30 degrees", "H", 30, 0, 96, 40, 300, "IPAGothic"},
        {"a suffix's own size and font", "HHHH##50/60/0/0/0/2", 0, 0, 192, 80, 0, "IPAMincho"},
        {"a font number beyond the table", "HHHH##50/60/0/0/0/7", 0, 0, 192, 80, 0, "IPAGothic"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Rdata t = text(k.s, k.angle, k.yt);
        const OutlineFont f = OutlineFontOf(*box, t, k.s, OutlinePixelsPerMm);
        EXPECT_EQ(f.h, k.h);
        EXPECT_EQ(f.w, k.w);
        EXPECT_EQ(f.escapement, k.escapement);
        EXPECT_EQ(f.face, k.face);
    }
}

TEST_F(TextOutlines, TextsBecomeClosedChainsOfLinesInTheCurrentPen)
{
    add(text("H8"));
    Rdata line{};
    line.ztyp = DrSen, line.x1 = 1, line.y1 = 1, line.x2 = 40, line.y2 = 1, line.col = 2;
    line.typ = 1, line.flg = FlgMarked;
    add(line);
    Autoline_keiasn(*box);

    const std::vector<Rdata> lines = outlines();
    ASSERT_GT(lines.size(), 8u);
    // Counts how often each point is a line end. In closed chains that number is even. The key is
    // the exact pair of doubles, so neighbouring pieces must share identical coordinates, not
    // merely close ones.
    std::map<std::pair<double, double>, int> ends;
    for (const Rdata& l : lines) {
        EXPECT_EQ(l.typ, 2);
        EXPECT_EQ(l.glp, 3) << "the text's group";
        EXPECT_EQ(l.lay, 5) << "the text's layer";
        EXPECT_GT(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 0) << "no empty piece";
        // Two half-width characters of 1.25 mm each start at x = 10 and so end at 12.5; 0.2 mm is
        // left as slack on either side.
        for (double x : {l.x1, l.x2})
            EXPECT_TRUE(x > 9.8 && x < 10 + 2 * 1.25 + 0.2) << x;
        for (double y : {l.y1, l.y2})
            EXPECT_TRUE(y > 9.5 && y < 13.2) << y;
        ++ends[{l.x1, l.y1}];
        ++ends[{l.x2, l.y2}];
    }
    for (const auto& [point, n] : ends)
        EXPECT_EQ(n % 2, 0) << "an open end at " << point.first << ", " << point.second;

    int texts = 0, kept = 0;
    for (int32_t i = 0; i < count(); ++i) {
        texts += fig(i).ztyp == DrMozi;
        kept += fig(i).ztyp == DrSen && fig(i).col == 2;
    }
    EXPECT_EQ(texts, 0);
    EXPECT_EQ(kept, 1) << "a selected line is not a text and stays";
    // The pieces are collected in the copy data first, so nothing may remain there once they are
    // in the drawing.
    EXPECT_EQ(store().FCopydata.Count(), 0);

    Undo2(*box);
    EXPECT_TRUE(outlines().empty());
    // Both originals are back: the conversion is an operation of its own, apart from the two adds.
    ASSERT_EQ(count(), 2);
    texts = 0;
    for (int32_t i = 0; i < count(); ++i)
        texts += fig(i).ztyp == DrMozi;
    EXPECT_EQ(texts, 1) << "one undo brings the text back";
}

TEST_F(TextOutlines, OutlinesFollowTheAngleAndTheRunSizes)
{
    for (double angle : {0.0, 30.0}) {
        SCOPED_TRACE(angle);
        store().All_clear();
        add(text("HHHHHH", angle));
        Autoline_keiasn(*box);
        const auto [along, across] = extents(outlines(), angle);
        EXPECT_NEAR(along, 6 * 1.25, 1.0);
        EXPECT_LT(across, 3.0);
        // Rules out an outline laid across the angle, which the separate limits would show less
        // clearly.
        EXPECT_GT(along, 2.5 * across);
    }

    store().All_clear();
    add(text("H^uH"));
    Autoline_keiasn(*box);
    double h1lo = 1e9, h1hi = -1e9, h2lo = 1e9, h2hi = -1e9;
    for (const Rdata& l : outlines())
        for (auto [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            // The first H fills x from 10 to 11.25, so an end left of 11.25 belongs to it and the
            // rest to the raised run.
            double& lo = x < 11.25 ? h1lo : h2lo;
            double& hi = x < 11.25 ? h1hi : h2hi;
            lo = std::min(lo, y), hi = std::max(hi, y);
        }
    // Without any point right of 11.25 the low mark stays at 1e9 and the high mark at -1e9, so
    // this stops the test before the ratio is formed from them.
    ASSERT_LT(h2lo, h2hi) << "the raised run has an outline";
    EXPECT_NEAR((h2hi - h2lo) / (h1hi - h1lo), 0.55, 0.06);
}

TEST_F(TextOutlines, PiecesAndSteps)
{
    // A piece of two equal points adds nothing; others land at the given
    // place, the dialog's form with its downward offset.
    Mozi_SenAdd(*box, 3, 4, 3, 4, true, 0, 1, 1, 32);
    EXPECT_EQ(store().FCopydata.Count(), 0);
    Mozi_SenAdd(*box, 0, 0, 32, 64, true, 0, 1, 1, 32);
    Mozi_SenAdd2(*box, 0, 0, 32, 64, false, 1, 1, 0, 0, 32, 3, 4, 6, 7);
    ASSERT_EQ(store().FCopydata.Count(), 2);
    const Rdata& a = store().FCopydata[0];
    const Rdata& b = store().FCopydata[1];
    // Pixels are divided by 32 and y is turned over: (32, 64) is 1 mm right and 2 mm down. From
    // (1, 1) the plain form b runs to (2, -1); a has both ends another 2 mm lower.
    EXPECT_EQ(std::vector<double>({a.x1, a.y1, a.x2, a.y2}), std::vector<double>({1, -1, 2, -3}));
    EXPECT_EQ(std::vector<double>({b.x1, b.y1, b.x2, b.y2}), std::vector<double>({1, 1, 2, -1}));
    EXPECT_EQ(std::vector<int>({b.typ, b.col, b.glp, b.lay}), std::vector<int>({3, 4, 6, 7}));
    store().CopyData_cls();

    // Nothing to convert: the previous step stays undoable.
    Rdata line{};
    line.ztyp = DrSen, line.x2 = 10, line.col = 2, line.typ = 1;
    Rdata t = text("H");
    // Neither figure is marked, so the conversion finds nothing. Both go into one operation here,
    // unlike with add(), so a single undo must remove both; had the conversion opened an empty
    // operation, that undo would have been spent on it and two figures would remain.
    t.flg = FlgNone;
    store().BeginOperation();
    store().data_add(line);
    store().data_add(t);
    Autoline_keiasn(*box);
    Undo2(*box);
    ASSERT_EQ(count(), 0) << "the undo took back the last adds";
}

} // namespace text_outlines_test
