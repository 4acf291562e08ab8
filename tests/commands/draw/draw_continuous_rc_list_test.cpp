// Section list frames (draw types 13-15) of continuous drawing.

#include "continuous_fixture.h"

#include "model/main_settings_records.h"

#include <cmath>
#include <vector>

namespace draw_continuous_rc_list_test {

namespace {

using continuoustest::Ends;
using continuoustest::LinesAre;

// A label expected at the anchor (x, y) by its base-point position.
struct Label {
    const char16_t* text;
    double x, y;
    // Position of the anchor within the text: here 6 is the centre and 7 the top-left corner.
    uint8_t kiten;
};

class RcList : public continuoustest::ObjectFixture {
protected:
    void SetUp() override
    {
        ObjectFixture::SetUp();
        // The frame settings are global, so they are kept here and put back in TearDown; otherwise
        // the values below would reach other tests.
        savedRc = RcWakuSettei;
        KomandSet1.DrafRenTyp = 13;
        KomandSet1.Bunkatu_su = 3;
        RcWakuSettei.Rcwaku_typ = 0;
        RcWakuSettei.RcMozino = 3;
        RcWakuSettei.Rclistw = 36;
        // Style sizes are in tenths of a millimetre. These belong to style 3, the one RcMozino
        // selects, and the text lengths expected below follow from them.
        style().Haba = 30;   // 3 mm
        style().takasa = 20; // 2 mm
        style().Pitch = 10;  // 1 mm
    }
    void TearDown() override
    {
        RcWakuSettei = savedRc;
        ObjectFixture::TearDown();
    }
    Rmoziretu2& style() { return obj.MoziRetu[3]; }

    std::vector<Rdata> ofKind(uint8_t ztyp) const
    {
        // Keeps the order of the records, on which the tests rely when they index lines and
        // labels.
        std::vector<Rdata> out;
        for (const Rdata& r : records())
            if (r.ztyp == ztyp)
                out.push_back(r);
        return out;
    }
    std::vector<Rdata> lines() const { return ofKind(DrSen); }
    std::vector<Rdata> labels() const { return ofKind(DrMozi); }

    // The point of a label record at its base-point position, recovered
    // from its base and end points and the style's height.
    Tpointdbl anchorOf(const Rdata& r, uint8_t kiten) const
    {
        // Shares of the text length and height from the base point to the anchor, indexed by
        // position 0 to 8. Position 6 lies half a length along and half a height up; position 7
        // lies at the start, a full height up.
        static constexpr double along[9] = {0, 0.5, 1, 1, 1, 0.5, 0.5, 0, 0};
        static constexpr double across[9] = {0, 0, 0, 0.5, 1, 1, 0.5, 1, 0.5};
        const double L = std::hypot(r.mx2 - r.mx1, r.my2 - r.my1);
        const double h = obj.MoziRetu[r.no].takasa / 10.0;
        const double c = std::cos(r.kakudo * kDegToRad), s = std::sin(r.kakudo * kDegToRad);
        const double a = along[kiten] * L, b = across[kiten] * h;
        // The offset is turned by the text's angle before it is added. For a base point at (14.5,
        // -42), height 2, angle 0 and position 7 this gives (14.5, -40).
        return {r.mx1 + a * c - b * s, r.my1 + a * s + b * c};
    }

    // The label records are these, in this order, each a horizontal text of
    // style 3, pen 1, line type 1, at the angle given, its string in FStrData.
    ::testing::AssertionResult labelsAre(const std::vector<Rdata>& got,
                                         const std::vector<Label>& want, double kakudo = 0)
    {
        if (got.size() != want.size())
            return ::testing::AssertionFailure() << got.size() << " labels, not " << want.size();
        for (size_t i = 0; i < want.size(); ++i) {
            const Rdata& r = got[i];
            // An index outside the string list reads as an empty text, so a wrong index ends in a
            // failed comparison rather than an access out of range.
            const QString text = r.s >= 0 && r.s < obj.FStrData.size() ? obj.FStrData.at(r.s)
                                                                       : QString();
            const Tpointdbl at = anchorOf(r, want[i].kiten);
            const QString wanted = QString::fromUtf16(want[i].text);
            // The style, pen and other attributes are tested together with the place, but the
            // message shows text and place alone. If those agree in a failure, one of the
            // attributes or the angle differs.
            if (text != wanted || r.typ != 1 || r.col != 1 || r.no != 3 || r.y_t != 0 ||
                r.glp != 0 || r.lay != 0 || std::fabs(r.kakudo - kakudo) > 1e-12 ||
                std::fabs(at.x - want[i].x) > 1e-9 || std::fabs(at.y - want[i].y) > 1e-9)
                return ::testing::AssertionFailure()
                       << "label " << i << " \"" << text.toStdString() << "\" at (" << at.x
                       << ", " << at.y << "), not \"" << wanted.toStdString() << "\" at ("
                       << want[i].x << ", " << want[i].y << ")";
        }
        return ::testing::AssertionSuccess();
    }

    RRcWakuSettei savedRc{};
};

// Full-width horizontal lines of the 100 wide frame at these heights.
std::vector<Ends> Across(std::initializer_list<double> ys, double x2 = 100)
{
    std::vector<Ends> out;
    for (double y : ys)
        out.push_back({0, y, x2, y});
    return out;
}

TEST_F(RcList, BeamFrameRecordByRecord)
{
    pick({{0, 0}});
    keisan(100, -300);

    // Three floors share 300, so a row is 100 high. At a row boundary comes the boundary line,
    // then the three header lines of the row below it, then the five footer lines of the row above
    // it. The top boundary has no footer and the bottom one no header: 4 + 9 + 15 = 28 lines.
    std::vector<Ends> want = Across({0, -5, -10, -15,
                                     -100, -105, -110, -115, -95, -90, -85, -80, -75,
                                     -200, -205, -210, -215, -195, -190, -185, -180, -175,
                                     -300, -295, -290, -285, -280, -275});
    // After the two outer edges come the label column at 25 and data columns every 36: 61 and 97.
    // The next, at 133, would lie outside the 100 wide frame.
    want.insert(want.end(), {{0, 0, 0, -300}, {100, -300, 100, 0}, {25, 0, 25, -300},
                             {61, 0, 61, -300}, {97, 0, 97, -300}});
    const std::vector<Rdata> ls = lines();
    EXPECT_TRUE(LinesAre(ls, want));
    for (size_t i = 0; i < ls.size(); ++i)
        EXPECT_EQ(ls[i].typ, i >= 31 ? 9 : 0) << "line " << i;
    // 33 lines and 10 labels for each of 3 floors.
    ASSERT_EQ(records().size(), 63u);
    EXPECT_EQ(records()[32].ztyp, DrSen) << "the lines come first";

    std::vector<Label> want_labels;
    for (int F = 0; F < 3; ++F) {
        // The labels repeat from floor to floor, one row height lower.
        const double o = -100.0 * F;
        // Cell texts are centred in the 25 wide label column and the 5 high cells, hence 12.5 and
        // 2.5. Footer labels follow from the bottom cell upwards. The free space from 15 to 75 has
        // its middle at 45, where the last label stands, with the floor label 5 above it.
        want_labels.insert(want_labels.end(),
                           {{u"符号", 12.5, o - 2.5, 6}, {u"ＢＸＤ", 12.5, o - 7.5, 6},
                            {u"位置", 12.5, o - 12.5, 6}, {u"幅止メ筋", 12.5, o - 97.5, 6},
                            {u"腹筋", 12.5, o - 92.5, 6}, {u"ＳＴ", 12.5, o - 87.5, 6},
                            {u"下バ筋", 12.5, o - 82.5, 6}, {u"上バ筋", 12.5, o - 77.5, 6},
                            {u"階", 14.5, o - 40, 7}, {u"断面図", 12.5, o - 45, 6}});
    }
    EXPECT_TRUE(labelsAre(labels(), want_labels));
    ASSERT_EQ(obj.FStrData.size(), 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(labels()[static_cast<size_t>(i)].s, i);
    // The frame leaves its row height and column width in the shared record, in paper millimetres.
    EXPECT_EQ(RFirstData3.HWaku_H, 100);
    EXPECT_EQ(RFirstData3.HWaku_B, 36);
    EXPECT_EQ(obj.FLast_point.x, 100);
    EXPECT_EQ(obj.FLast_point.y, -300);

    // A "階" written from its top-left corner: the base point lies a text
    // height lower, the end point a text length along.
    const Rdata kai = labels()[8];
    EXPECT_DOUBLE_EQ(kai.mx1, 14.5);
    EXPECT_DOUBLE_EQ(kai.my1, -42);
    EXPECT_DOUBLE_EQ(kai.mx2, 17.5);
    EXPECT_DOUBLE_EQ(kai.my2, -42);
}

TEST_F(RcList, FooterCellsByFrameAndOutputSetting)
{
    struct Case {
        uint8_t frame, output;
        // Fewer footer cells leave more free space, and the last label moves with its middle. With
        // three cells the space runs from 15 to 85 and the label stands at 50; with two it ends at
        // 90 and the label stands at 52.5.
        std::vector<Label> row1; // after the first two header cells
    } const cases[] = {
        {13, 1, {{u"位置", 12.5, -12.5, 6}, {u"ＳＴ", 12.5, -97.5, 6},
                 {u"下バ筋", 12.5, -92.5, 6}, {u"上バ筋", 12.5, -87.5, 6},
                 {u"階", 14.5, -45, 7}, {u"断面図", 12.5, -50, 6}}},
        {13, 2, {{u"位置", 12.5, -12.5, 6}, {u"腹筋", 12.5, -97.5, 6}, {u"ＳＴ", 12.5, -92.5, 6},
                 {u"下バ筋", 12.5, -87.5, 6}, {u"上バ筋", 12.5, -82.5, 6},
                 {u"階", 14.5, -42.5, 7}, {u"断面図", 12.5, -47.5, 6}}},
        {14, 0, {{u"位置", 12.5, -12.5, 6}, {u"ダイヤフ－プ", 12.5, -97.5, 6},
                 {u"フ－プ", 12.5, -92.5, 6}, {u"主筋", 12.5, -87.5, 6},
                 {u"階", 14.5, -45, 7}, {u"断面図", 12.5, -50, 6}}},
        {14, 1, {{u"位置", 12.5, -12.5, 6}, {u"フ－プ", 12.5, -97.5, 6},
                 {u"主筋", 12.5, -92.5, 6}, {u"階", 14.5, -47.5, 7}, {u"断面図", 12.5, -52.5, 6}}},
        {14, 2, {{u"位置", 12.5, -12.5, 6}, {u"フ－プ", 12.5, -97.5, 6},
                 {u"主筋", 12.5, -92.5, 6}, {u"階", 14.5, -47.5, 7}, {u"断面図", 12.5, -52.5, 6}}},
        {15, 0, {{u"位置", 12.5, -12.5, 6}, {u"ダイヤフ－プ", 12.5, -97.5, 6},
                 {u"フ－プ", 12.5, -92.5, 6}, {u"主筋", 12.5, -87.5, 6},
                 {u"断面図", 12.5, -50, 6}}},
        {15, 7, {{u"位置", 12.5, -12.5, 6}, {u"ダイヤフ－プ", 12.5, -97.5, 6},
                 {u"フ－プ", 12.5, -92.5, 6}, {u"主筋", 12.5, -87.5, 6},
                 {u"断面図", 12.5, -50, 6}}}, // an unknown setting counts as 0
        {15, 1, {{u"位置", 12.5, -12.5, 6}, {u"フ－プ", 12.5, -97.5, 6},
                 {u"主筋", 12.5, -92.5, 6}, {u"断面図", 12.5, -52.5, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << int(c.frame) << ", setting " << int(c.output));
        // Also clears the labels and strings of the previous case, so that the whole lists can be
        // compared.
        obj.Cls();
        KomandSet1.DrafRenTyp = c.frame;
        KomandSet1.Bunkatu_su = 1;
        RcWakuSettei.Rcwaku_typ = c.output;
        pick({{0, 0}});
        keisan(100, -100);
        // The number of footer cells: the list without the third header cell and the section
        // label, and for types 13 and 14 without the floor label, which type 15 does not have.
        const int K = static_cast<int>(c.row1.size()) - (c.frame == 15 ? 2 : 3);
        // Two row boundaries, three header lines, K footer lines, then the two edges with the
        // label column, and two data columns.
        EXPECT_EQ(lines().size(), static_cast<size_t>(2 + 3 + K + 3 + 2));
        std::vector<Label> want = {{u"符号", 12.5, -2.5, 6},
                                   {c.frame == 15 ? u"杭径" : u"ＢＸＤ", 12.5, -7.5, 6}};
        want.insert(want.end(), c.row1.begin(), c.row1.end());
        EXPECT_TRUE(labelsAre(labels(), want));
    }
}

TEST_F(RcList, FrameDrawnUpAndLeftKeepsTheLabelColumnOnTheFirstPointsSide)
{
    KomandSet1.Bunkatu_su = 1;
    pick({{0, 0}});
    keisan(-100, 100);
    const std::vector<Rdata> ls = lines();
    ASSERT_EQ(ls.size(), 15u);
    // With one floor the order is boundary 0, headers 1 to 3, boundary 4, footers 5 to 9, edges 10
    // and 11, label column 12 and data columns 13 and 14. The positions are those of a frame drawn
    // down and right with both signs changed.
    EXPECT_TRUE(LinesAre({ls[0], ls[1], ls[4], ls[5], ls[10], ls[11], ls[12], ls[13], ls[14]},
                         {{0, 0, -100, 0}, {0, 5, -100, 5}, {0, 100, -100, 100},
                          {0, 95, -100, 95}, {0, 0, 0, 100}, {-100, 100, -100, 0},
                          {-25, 0, -25, 100}, {-61, 0, -61, 100}, {-97, 0, -97, 100}}));
    const std::vector<Rdata> ts = labels();
    ASSERT_EQ(ts.size(), 10u);
    // The cells are mirrored but the text is not. The floor label still starts 2 to the right of
    // the column's middle, at -12.5 + 2 = -10.5, and not at -14.5.
    EXPECT_TRUE(labelsAre({ts[0], ts[3], ts[8], ts[9]},
                          {{u"符号", -12.5, 2.5, 6}, {u"幅止メ筋", -12.5, 97.5, 6},
                           {u"階", -10.5, 40, 7}, {u"断面図", -12.5, 45, 6}}));
}

TEST_F(RcList, TurnedFrameTurnsItsLinesAndLabelsTogether)
{
    KomandSet1.Bunkatu_su = 1;
    // u is the base direction and v its left normal. The helper below takes distances along the
    // frame and down from its first point, the way the unturned tests count them.
    const Tpointdbl u{std::cos(30 * kDegToRad), std::sin(30 * kDegToRad)};
    const Tpointdbl v{-u.y, u.x};
    const auto at = [&](double along, double down) {
        return Tpointdbl{along * u.x - down * v.x, along * u.y - down * v.y};
    };
    pick({{0, 0}});
    const Tpointdbl c = at(100, 100);
    // The angle has to be passed along with the turned corner. The corner alone would describe an
    // upright rectangle of other proportions.
    keisan(c.x, c.y, 30);
    const std::vector<Rdata> ls = lines();
    ASSERT_EQ(ls.size(), 15u);
    const auto seg = [&](Tpointdbl p, Tpointdbl q) { return Ends{p.x, p.y, q.x, q.y}; };
    EXPECT_TRUE(LinesAre({ls[1], ls[12], ls[13]},
                         {seg(at(0, 5), at(100, 5)), seg(at(25, 0), at(25, 100)),
                          seg(at(61, 0), at(61, 100))}));
    const std::vector<Rdata> ts = labels();
    ASSERT_EQ(ts.size(), 10u);
    const Tpointdbl fugo = at(12.5, 2.5), kai = at(14.5, 40), danmen = at(12.5, 45);
    EXPECT_TRUE(labelsAre({ts[0], ts[8], ts[9]},
                          {{u"符号", fugo.x, fugo.y, 6}, {u"階", kai.x, kai.y, 7},
                           {u"断面図", danmen.x, danmen.y, 6}},
                          30));
    // Written along the frame's base direction.
    EXPECT_NEAR(ts[0].mx2 - ts[0].mx1, 7 * u.x, 1e-9); // two full-width characters and a gap
    EXPECT_NEAR(ts[0].my2 - ts[0].my1, 7 * u.y, 1e-9);
}

TEST_F(RcList, NoDataColumnsMeansNoLabels)
{
    struct Case {
        const char* what;
        double width;
        uint16_t columnWidth;
    } const cases[] = {
        {"40 wide: less than one column beside the labels", 40, 36},
        {"a column width of 0 from the settings file", 100, 0},
    };
    for (const Case& c : cases) {
        obj.Cls();
        // A value the frame would not write, which shows that the column width in the shared
        // record is left alone when there is no data column.
        RFirstData3.HWaku_B = 7;
        RcWakuSettei.Rclistw = c.columnWidth;
        pick({{0, 0}});
        keisan(c.width, -300);
        // The 33 lines of the full frame without the two data columns. The label column's line at
        // 25 is still drawn, although its labels are missing.
        EXPECT_EQ(lines().size(), 31u) << c.what;
        // With a width of 40 the first data column would end at 25 + 36 = 61. With a column width
        // of 0 no number of columns would fill the frame, so that too has to count as none.
        EXPECT_TRUE(labels().empty()) << c.what;
        EXPECT_TRUE(obj.FStrData.isEmpty()) << c.what;
        EXPECT_EQ(RFirstData3.HWaku_B, 7) << c.what;
        EXPECT_EQ(RFirstData3.HWaku_H, 100) << c.what;
    }
}

TEST_F(RcList, InputThatBuildsNoNewFrame)
{
    pick({{0, 0}});
    keisan(100, -300);
    const std::vector<Rdata> frame = records();

    // A cursor on the first point changes nothing.
    keisan(0.000001, 0);
    EXPECT_EQ(records().size(), frame.size());
    EXPECT_EQ(obj.FStrData.size(), 30);
    EXPECT_EQ(obj.FLast_point.x, 100);

    // After the second click the frame stays; a third click is taken back.
    pick({{100, -300}, {50, 50}});
    keisan(50, 50);
    // The extra pick is dropped from the count, and the coordinate list holds one entry more than
    // the count.
    EXPECT_EQ(obj.kazu, 2);
    EXPECT_EQ(obj.FSp_X.size(), 3u);
    std::vector<Ends> frameLines;
    for (const Rdata& r : frame)
        if (r.ztyp == DrSen)
            frameLines.push_back(continuoustest::EndsOf(r));
    // The lines are compared by their ends, so a frame rebuilt to the third point at (50, 50)
    // would be noticed even with the same number of records.
    EXPECT_TRUE(LinesAre(lines(), frameLines));
    EXPECT_EQ(records().size(), frame.size());

    // A floor count of 0 gives no frame, and the prompt says why.
    obj.Cls();
    // The row height comes from dividing by the floor count, so 0 has to be refused before that.
    KomandSet1.Bunkatu_su = 0;
    pick({{0, 0}});
    keisan(100, -300);
    EXPECT_TRUE(records().empty());
    EXPECT_FALSE(obj.FKeisanMsg.isEmpty());
}

TEST_F(RcList, LabelPlacementByBasePointPosition)
{
    // "AB" (half-width) measures 1.5 + 0.5 + 1.5; "ＡＢ" twice that.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Both points go in as the anchor and come out as the base point and the end of the text. A
    // half-width character takes half the character width of 3 and half the gap of 1.
    obj.MoziKiten_Keisan(x1, y1, x2, y2, 0, QStringLiteral("AB"), 0, 3);
    EXPECT_DOUBLE_EQ(x2 - x1, 3.5);
    x1 = y1 = x2 = y2 = 0;
    obj.MoziKiten_Keisan(x1, y1, x2, y2, 0, QStringLiteral(u"ＡＢ"), 0, 3);
    EXPECT_DOUBLE_EQ(x2 - x1, 7);

    // Position 3 is the middle of the right side: 10 - 7 = 3 and 10 - 2 / 2 = 9. A position of 9
    // lies past the known ones and leaves the anchor as the base point, like 0.
    struct Case {
        uint8_t kiten;
        double bx, by; // base point for the anchor (10, 10), "ＡＢ" 7 long, 2 high
    } const cases[] = {{0, 10, 10}, {1, 6.5, 10}, {2, 3, 10}, {3, 3, 9}, {4, 3, 8},
                       {5, 6.5, 8}, {6, 6.5, 9},  {7, 10, 8}, {8, 10, 9}, {9, 10, 10}};
    for (const Case& c : cases) {
        // Both points have to be set again, because the previous call has overwritten them.
        x1 = x2 = 10, y1 = y2 = 10;
        obj.MoziKiten_Keisan(x1, y1, x2, y2, 0, QStringLiteral(u"ＡＢ"), c.kiten, 3);
        EXPECT_DOUBLE_EQ(x1, c.bx) << int(c.kiten);
        EXPECT_DOUBLE_EQ(y1, c.by) << int(c.kiten);
        EXPECT_DOUBLE_EQ(x2, c.bx + 7) << int(c.kiten);
        EXPECT_DOUBLE_EQ(y2, c.by) << int(c.kiten);
    }

    // At 90 degrees the centre's offset turns with the text.
    x1 = x2 = 10, y1 = y2 = 10;
    // Unturned, the centre lies (3.5, 1) from the base point. Turned by 90 degrees this is (-1,
    // 3.5), so the base point is (11, 6.5) and the text ends 7 higher, at 13.5.
    obj.MoziKiten_Keisan(x1, y1, x2, y2, 90, QStringLiteral(u"ＡＢ"), 6, 3);
    EXPECT_NEAR(x1, 11, 1e-12);
    EXPECT_NEAR(y1, 6.5, 1e-12);
    EXPECT_NEAR(y2, 13.5, 1e-12);

    // An empty text leaves the record as it was.
    Rdata rec{};
    // A mark in the record, to show that it is left untouched and is not turned into an empty
    // label.
    rec.x1 = 5;
    obj.MoziSet(rec, QString(), 1, 1, 0, 0, 6, 3);
    EXPECT_EQ(rec.ztyp, DrSen);
    EXPECT_EQ(rec.x1, 5);

    // A style number past the last style reads the last one.
    obj.MoziRetu[60].Haba = 10;
    obj.MoziRetu[60].Pitch = 0;
    x1 = y1 = x2 = y2 = 0;
    obj.MoziKiten_Keisan(x1, y1, x2, y2, 0, QStringLiteral(u"ＡＢ"), 0, 200);
    EXPECT_DOUBLE_EQ(x2 - x1, 2);
}

TEST_F(RcList, BackDropsTheSecondPointAndTheNextMoveRebuilds)
{
    KomandSet1.Bunkatu_su = 1;
    pick({{0, 0}});
    keisan(100, -100);
    // Fixes the frame with its second point, so that Back has a point to take away.
    pick({{100, -100}});
    keisan(100, -100);
    const size_t built = records().size();
    obj.Back();
    EXPECT_EQ(obj.kazu, 1);
    // Back also takes off one record, which leaves the frame incomplete until the next move builds
    // it anew from the first point.
    EXPECT_EQ(records().size(), built - 1);
    keisan(100, -100);
    EXPECT_EQ(records().size(), built);
}

class RcListOnTheCanvas : public continuoustest::CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // Saved after the base set-up and put back before the base tear-down, so the global
        // settings are changed only while the canvas exists.
        saved = RcWakuSettei;
        // The same output setting, text style and column width as in RcList.
        RcWakuSettei = {0, 3, 36};
    }
    void TearDown() override
    {
        RcWakuSettei = saved;
        CanvasFixture::TearDown();
    }
    RRcWakuSettei saved{};
};

TEST_F(RcListOnTheCanvas, TwoClicksStoreTheFrameWithItsLabels)
{
    KomandSet1.DrafRenTyp = 14;
    KomandSet1.Bunkatu_su = 1;
    const Tpointdbl p = at(0, 0), q = at(100, -60);
    drawAndCommit(p, q);
    // Reads the figures back from the drawing, so this covers the commit as well as the building
    // of the frame.
    const std::vector<Rdata> stored = figures();
    std::vector<Rdata> ls;
    QStringList texts;
    for (const Rdata& r : stored) {
        if (r.ztyp == DrSen)
            ls.push_back(r);
        else if (r.ztyp == DrMozi)
            texts.append(box->MyDraw1->FStrList.at(r.s));
    }
    // 2 row lines, 3 header, 3 footer, 2 edges, the label column, 2 data columns.
    ASSERT_EQ(ls.size(), 13u);
    // The first line is the top boundary and the last one the second data column, at 25 + 2 * 36 =
    // 97. They show that the order survives the commit and that the frame is 60 high.
    EXPECT_TRUE(LinesAre({ls[0], ls[12]}, {{p.x, p.y, p.x + 100, p.y},
                                            {p.x + 97, p.y, p.x + 97, p.y - 60}}));
    EXPECT_EQ(ls[11].typ, 9);
    EXPECT_EQ(ls[12].typ, 9);
    // Setting 0 gives type 14 three footer cells, so there are three header cells, three footer
    // cells, the floor label and the section label, in the order they were built.
    const QStringList want = {QStringLiteral(u"符号"),   QStringLiteral(u"ＢＸＤ"),
                              QStringLiteral(u"位置"),   QStringLiteral(u"ダイヤフ－プ"),
                              QStringLiteral(u"フ－プ"), QStringLiteral(u"主筋"),
                              QStringLiteral(u"階"),     QStringLiteral(u"断面図")};
    EXPECT_EQ(texts, want);
    // 13 lines and 8 labels, so the commit adds no figure of another kind.
    EXPECT_EQ(stored.size(), ls.size() + 8);
}

} // namespace

} // namespace draw_continuous_rc_list_test
