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

// Input figures are built in colours other than the pen's, so a line in pen colour 5 can be taken
// as a piece of outline. The fixture is also the base of the string tests further down.
class TextOutlines : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        c.MakeCanvas([](const QString&, int) {});
        box = c.box.get();
        box->Resize(200, 100);
        canvastest::SetView(*box, 4, 1, 0, 0);
        box->FRing_han = 0;
        Rmoziretu2& st = box->FMyMoziRetu[1];
        // Sizes are in tenths of a millimetre: a full-width character is 2.5 mm wide and 3 mm
        // high, and a half-width one steps 1.25 mm, the figure the position checks are built on.
        st.Haba = 25;
        st.takasa = 30;
        st.Pitch = 0;
        st.Futosa = 400;
        st.fontname = QStringLiteral("IPAGothic");
        // Entry 2 differs from the style's own font, so a face taken from a suffix's font number
        // can be told from the style's.
        box->kobetuFont.fontname[2] = QStringLiteral("IPAMincho");
        box->FPencol = 5;
        box->FPentyp = 2;
    }
    void TearDown() override { c.FreeCanvas(); }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& fig(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }
    // Only the string is stored here; the record itself is returned, so a test can change it or
    // pass it on without adding it. Colour, group and layer differ from one another and from the
    // pen, which shows where an outline gets each of them.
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
    void add(const Rdata& f)
    {
        // Each call opens an operation of its own, so figures added through here are separate undo
        // steps.
        store().BeginOperation();
        store().data_add(f);
    }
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
        // Turning the points back by the angle makes the text lie along the first axis: at 30
        // degrees the point 10 mm along the base direction gives a = 10, k = 0. With no lines the
        // extents come out hugely negative, and the check on the length fails.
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
    // The expected sizes work out at 32 pixels a millimetre: 3 mm high gives 96, a half width of
    // 1.25 mm gives 40. Vertical text swaps the roles, 2.5 mm giving 80 and half of 3 mm giving
    // 48. The escapement counts tenths of a degree, so 30 degrees is 300. A font number without an
    // entry falls back to the style's face.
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
    // This line is marked like the text, so it is its kind alone that keeps it out of the
    // conversion.
    Rdata line{};
    line.ztyp = DrSen, line.x1 = 1, line.y1 = 1, line.x2 = 40, line.y2 = 1, line.col = 2;
    line.typ = 1, line.flg = FlgMarked;
    add(line);
    Autoline_keiasn(*box);

    const std::vector<Rdata> lines = outlines();
    ASSERT_GT(lines.size(), 8u);
    // The keys are exact coordinates, so neighbouring pieces must share their joint to the last
    // bit; a joint off by a rounding error counts as two open ends. In closed chains every point
    // is met an even number of times.
    std::map<std::pair<double, double>, int> ends;
    for (const Rdata& l : lines) {
        EXPECT_EQ(l.typ, 2);
        EXPECT_EQ(l.glp, 3) << "the text's group";
        EXPECT_EQ(l.lay, 5) << "the text's layer";
        EXPECT_GT(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 0) << "no empty piece";
        // Two half-width steps from the base at x 10 reach 12.5, and the 3 mm height from y 10
        // reaches 13; the rest is margin for the shapes of the letters.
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
    // Mozi_SenAdd gathers its pieces in FCopydata, so anything left there after the conversion
    // would be pieces that were not cleared away.
    EXPECT_EQ(store().FCopydata.Count(), 0);

    Undo2(*box);
    EXPECT_TRUE(outlines().empty());
    // The text and the plain line. Figures are counted by kind because their order after the undo
    // is not part of the check.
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
        // Six half-width steps make 7.5 mm. Measured along a wrong angle, the length would shrink
        // and the width grow, which the ratio below catches as well.
        EXPECT_NEAR(along, 6 * 1.25, 1.0);
        EXPECT_LT(across, 3.0);
        EXPECT_GT(along, 2.5 * across);
    }

    store().All_clear();
    // The first H takes one step of 1.25 mm from x 10, so x 11.25 parts the two letters. Each gets
    // its own lowest and highest y, and the raised one must be about 0.55 of the other's height.
    add(text("H^uH"));
    Autoline_keiasn(*box);
    double h1lo = 1e9, h1hi = -1e9, h2lo = 1e9, h2hi = -1e9;
    for (const Rdata& l : outlines())
        for (auto [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            double& lo = x < 11.25 ? h1lo : h2lo;
            double& hi = x < 11.25 ? h1hi : h2hi;
            lo = std::min(lo, y), hi = std::max(hi, y);
        }
    // With no points right of the split, the start values would still stand with the low above the
    // high, and the ratio below would mean nothing.
    ASSERT_LT(h2lo, h2hi) << "the raised run has an outline";
    EXPECT_NEAR((h2hi - h2lo) / (h1hi - h1lo), 0.55, 0.06);
}

TEST_F(TextOutlines, PiecesAndSteps)
{
    // A piece of two equal points adds nothing; others land at the given
    // place, the dialog's form with its downward offset.
    Mozi_SenAdd(*box, 3, 4, 3, 4, true, 0, 1, 1, 32);
    EXPECT_EQ(store().FCopydata.Count(), 0);
    // 32 path units make a millimetre, and y on the path runs downward: (32, 64) lies 1 mm right
    // and 2 mm down. The first form starts from (1, -1) and ends at (2, -3); the second starts
    // from (1, 1) and ends at (2, -1).
    Mozi_SenAdd(*box, 0, 0, 32, 64, true, 0, 1, 1, 32);
    Mozi_SenAdd2(*box, 0, 0, 32, 64, false, 1, 1, 0, 0, 32, 3, 4, 6, 7);
    ASSERT_EQ(store().FCopydata.Count(), 2);
    const Rdata& a = store().FCopydata[0];
    const Rdata& b = store().FCopydata[1];
    EXPECT_EQ(std::vector<double>({a.x1, a.y1, a.x2, a.y2}), std::vector<double>({1, -1, 2, -3}));
    EXPECT_EQ(std::vector<double>({b.x1, b.y1, b.x2, b.y2}), std::vector<double>({1, 1, 2, -1}));
    // The last four arguments set line type, colour, group and layer, in that order, whatever the
    // current pen is.
    EXPECT_EQ(std::vector<int>({b.typ, b.col, b.glp, b.lay}), std::vector<int>({3, 4, 6, 7}));
    store().CopyData_cls();

    // Nothing to convert: the previous step stays undoable.
    Rdata line{};
    line.ztyp = DrSen, line.x2 = 10, line.col = 2, line.typ = 1;
    Rdata t = text("H");
    // Neither the text nor the line is marked, so the conversion finds no work.
    t.flg = FlgNone;
    // Both adds share one operation. If the conversion opened an empty step of its own, the undo
    // would take back that step and leave both figures in place.
    store().BeginOperation();
    store().data_add(line);
    store().data_add(t);
    Autoline_keiasn(*box);
    Undo2(*box);
    ASSERT_EQ(count(), 0) << "the undo took back the last adds";
}

// A typed string outlined character by character: each character's lines are
// those of the character alone, moved by the steps of the sizes and gap.
class StringOutline : public TextOutlines {
protected:
    std::vector<Rdata> lines(const QString& s, const StringOutlineStyle& st)
    {
        // StringOutlines leaves its pieces in FCopydata, so what an earlier call left there is
        // cleared first and each result holds one string only.
        store().CopyData_cls();
        StringOutlines(*box, s, st);
        std::vector<Rdata> out;
        for (size_t i = 0; i < store().FCopydata.size(); ++i)
            out.push_back(store().FCopydata[i]);
        return out;
    }
    static StringOutlineStyle style(bool vertical = false)
    {
        StringOutlineStyle st;
        st.face = QStringLiteral("IPAGothic");
        // Width, height and gap are in tenths of a millimetre, so 4 mm, 4 mm and 0.5 mm; seido is
        // the precision in pixels a millimetre.
        st.MHaba = 40, st.MTakasa = 40, st.MAki = 5, st.seido = 30;
        st.vertical = vertical;
        return st;
    }
};

TEST_F(StringOutline, EachCharacterStepsTheNextByTheSizesAndTheGap)
{
    // A narrow letter steps by half the width across but by the full height down. The byte escapes
    // stand in a literal apart from the "A", since a hex escape would otherwise take the letter in
    // as one more digit.
    const struct {
        const char* text;
        const char* last; // the character whose own lines end the outline
        bool vertical;
        double dx, dy;    // where they are moved to, mm
    } cases[] = {
        {"AB", "B", false, 2.5, 0},    // (5 + 40 / 2) x 0.1 for a narrow letter
        {"AB", "B", true, 0, -4.5},    // (40 + 5) x 0.1 down
        {"\xe3\x81\x82" "A", "A", false, 4.5, 0}, // after a full-width character
        {" A", "A", false, 2.5, 0},    // a blank draws nothing but steps
        {"\xf0\xa0\xae\xb7" "A", "A", false, 4.5, 0}, // a surrogate pair is one wide character
    };
    for (const auto& c : cases) {
        const std::vector<Rdata> alone = lines(QString::fromUtf8(c.last), style(c.vertical));
        const std::vector<Rdata> all = lines(QString::fromUtf8(c.text), style(c.vertical));
        ASSERT_FALSE(alone.empty()) << c.text;
        ASSERT_GE(all.size(), alone.size()) << c.text;
        // The last character's pieces close the list, so the comparison starts this far in. The
        // check above keeps the unsigned subtraction from wrapping round.
        const size_t first = all.size() - alone.size();
        if (std::string(c.text) == " A") {
            EXPECT_EQ(first, 0u) << "a blank adds no lines";
        }
        for (size_t i = 0; i < alone.size(); ++i) {
            const Rdata& a = alone[i];
            const Rdata& b = all[first + i];
            EXPECT_NEAR(b.x1 - a.x1, c.dx, 1e-9) << c.text;
            EXPECT_NEAR(b.y1 - a.y1, c.dy, 1e-9) << c.text;
            EXPECT_NEAR(b.x2 - a.x2, c.dx, 1e-9) << c.text;
            EXPECT_NEAR(b.y2 - a.y2, c.dy, 1e-9) << c.text;
        }
    }
}

TEST_F(StringOutline, TheFontIsTheHeightAtThePrecisionInTheCurrentPen)
{
    // A copy taken before the first outline, compared at the end after both precisions have been
    // used.
    const platform::TFont before = box->FCanvas.Font;
    const std::vector<Rdata> a = lines("A", style());
    ASSERT_FALSE(a.empty());
    double top = -1e9, bottom = 1e9;
    for (const Rdata& l : a) {
        top = std::max({top, l.y1, l.y2});
        bottom = std::min({bottom, l.y1, l.y2});
        EXPECT_EQ(l.col, 5);
        EXPECT_EQ(l.typ, 2);
        // A typed string has no placed text to take a group and layer from, so the current writing
        // group and layer are used, where converted texts keep their own.
        EXPECT_EQ(l.glp, box->FWriteGrupe_No);
        EXPECT_EQ(l.lay, box->FWriteReiya_No);
    }
    // A capital of a 120-pixel font at 30 pixels a millimetre: about 3 mm,
    // below the base point (y grows downward on the path).
    EXPECT_GT(top - bottom, 2.4);
    EXPECT_LT(top - bottom, 4.0);
    EXPECT_LE(top, 0.0);
    // Twice the precision: the same letter at the same size.
    StringOutlineStyle fine = style();
    // The font becomes 240 pixels high, but at 60 pixels a millimetre that is still 4 mm.
    // Precision may only make the outline finer, so the letter's height has to agree within 0.1
    // mm.
    fine.seido = 60;
    double top2 = -1e9, bottom2 = 1e9;
    for (const Rdata& l : lines("A", fine)) {
        top2 = std::max({top2, l.y1, l.y2});
        bottom2 = std::min({bottom2, l.y1, l.y2});
    }
    EXPECT_NEAR(top2 - bottom2, top - bottom, 0.1);
    EXPECT_EQ(box->FCanvas.Font, before) << "the canvas font is left alone";
}

} // namespace text_outlines_test
