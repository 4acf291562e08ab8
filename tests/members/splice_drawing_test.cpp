// The splice geometry on its own: the side view of a 300×150 splice in the
// order its plates and bolts are drawn, the member lines and the gap, the
// bolt layouts of the flange plan and their counts, the section outline
// with and without fillets, the base points, the three texts, and the
// output into the figure buffer with and without the member.

#include "members/figure_buffer.h"
#include "members/splice_data.h"
#include "members/splice_drawing.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <vector>

namespace splice_drawing_test {

namespace {

// What a routine drew, in order.
struct Drawn {
    enum Kind { Line, Arc, Text } kind;
    uint8_t typ = 0, col = 0, lay = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // an arc: centre, radius in x2
    double s = 0, e = 0;                   // an arc's angles
    QString text;
};

class Recorder : public SpliceSink {
public:
    void Line(uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2,
              uint8_t lay) override
    {
        all.push_back({Drawn::Line, typ, col, lay, x1, y1, x2, y2, 0, 0, {}});
    }
    void Arc(uint8_t typ, uint8_t col, double x, double y, double r, double s, double e,
             uint8_t lay) override
    {
        all.push_back({Drawn::Arc, typ, col, lay, x, y, r, 0, s, e, {}});
    }
    void Text(const QString& text, double x, double y, uint8_t style, uint8_t lay) override
    {
        all.push_back({Drawn::Text, 0, style, lay, x, y, 0, 0, 0, 0, text});
    }
    int count(Drawn::Kind k) const
    {
        return static_cast<int>(std::count_if(all.begin(), all.end(), [k](const Drawn& d) { return d.kind == k; }));
    }
    std::vector<Drawn> arcs() const
    {
        std::vector<Drawn> a;
        std::copy_if(all.begin(), all.end(), std::back_inserter(a), [](const Drawn& d) { return d.kind == Drawn::Arc; });
        return a;
    }
    std::vector<Drawn> all;
};

// H-300×150×6.5×9 with four flange bolts and three web bolts a side.
Rtugutedata Splice300()
{
    return SpliceRecordFromCells(SpliceListFields(QStringLiteral(
        "H-300x150,300,150,6.5,9,13,1,410,150,9,60,9,20,4,40,40,70,0,1,170,6,20,3,40,40,60,0")).mid(1));
}

SpliceStyles Pens()
{
    SpliceStyles s;
    s.bozai_col = 2;
    s.bozai_typ = 1;
    s.bozaiu_typ = 2;
    s.tugite_col = 3;
    s.tugite_typ = 4;
    s.tugiteu_typ = 5;
    s.bozai_aki = 10;
    return s;
}

void ExpectLine(const Drawn& d, double x1, double y1, double x2, double y2, const char* what)
{
    ASSERT_EQ(d.kind, Drawn::Line) << what;
    EXPECT_DOUBLE_EQ(d.x1, x1) << what;
    EXPECT_DOUBLE_EQ(d.y1, y1) << what;
    EXPECT_DOUBLE_EQ(d.x2, x2) << what;
    EXPECT_DOUBLE_EQ(d.y2, y2) << what;
}

TEST(SpliceSideView, PlatesFirstThenFlangeBoltsThenWebBoltsInTheirOrder)
{
    const Rtugutedata d = Splice300();
    const SpliceStyles s = Pens();
    Recorder rec;
    SpliceFigure f(d, s, rec);
    f.Tugiteita_Sakuga(SpliceSide, 1, 0, 0, 7);

    // 4 flange plates of 3 sides and the web plate of 4; 8 flange bolts of
    // 3 lines; 3 rows of 2 web bolts, each a cross and a circle.
    ASSERT_EQ(rec.all.size(), size_t(16 + 24 + 6 * 3));
    const std::vector<Drawn>& a = rec.all;
    // The outer top plate on the top face, its sides down to it.
    ExpectLine(a[0], -205, 159, 205, 159, "outer top plate");
    ExpectLine(a[1], -205, 150, -205, 159, "its left end");
    ExpectLine(a[2], 205, 150, 205, 159, "its right end");
    ExpectLine(a[3], -205, 132, 205, 132, "inner top plate under the flange");
    ExpectLine(a[6], -205, -159, 205, -159, "outer bottom plate");
    ExpectLine(a[9], -205, -132, 205, -132, "inner bottom plate");
    // The web plate: 2·40 + 2·60 high, closed.
    ExpectLine(a[12], -85, 100, 85, 100, "web plate top");
    ExpectLine(a[13], -85, -100, 85, -100, "web plate bottom");
    ExpectLine(a[14], -85, -100, -85, 100, "web plate left");
    ExpectLine(a[15], 85, -100, 85, 100, "web plate right");
    // The first top flange bolt: its axis 12 past both plates, then the
    // shank at the smaller x.
    ExpectLine(a[16], -165, 120, -165, 171, "top flange bolt axis");
    ExpectLine(a[17], -175, 132, -175, 159, "its left shank");
    ExpectLine(a[18], -155, 132, -155, 159, "its right shank");
    ExpectLine(a[19], 165, 120, 165, 171, "the bolt at the other plate end");
    ExpectLine(a[22], -165, -171, -165, -120, "bottom flange bolt axis");
    ExpectLine(a[28], -95, 120, -95, 171, "the second bolt, one pitch in");
    // The first web bolt, at the plate's lower edge plus its edge distance.
    ExpectLine(a[40], -45, -75, -45, -45, "web bolt cross, upright");
    ExpectLine(a[41], -60, -60, -30, -60, "web bolt cross, across");
    EXPECT_EQ(a[42].kind, Drawn::Arc);
    EXPECT_DOUBLE_EQ(a[42].x2, 10) << "the bolt's radius";
    EXPECT_EQ(a[42].s, 0);
    EXPECT_EQ(a[42].e, 0) << "a whole circle";

    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].col, 3) << i;
        EXPECT_EQ(a[i].lay, 7) << i;
    }
    // Front lines in the plate line type, the shanks hidden.
    EXPECT_EQ(a[0].typ, 4);
    EXPECT_EQ(a[16].typ, 4);
    EXPECT_EQ(a[17].typ, 5);
}

TEST(SpliceMember, SideViewFacesRunThroughTheGapAndTheEndsStandApart)
{
    const Rtugutedata d = Splice300();
    for (double gap : {10.0, 0.0}) {
        SpliceStyles s = Pens();
        s.bozai_aki = gap;
        Recorder rec;
        SpliceFigure(d, s, rec).Bozai_Preview(SpliceSide, 1, 0, 0, 0);
        ASSERT_EQ(rec.all.size(), 6u);
        const double faces[] = {-150, -141, 150, 141};
        for (int i = 0; i < 4; ++i) {
            ExpectLine(rec.all[i], -500, faces[i], 500, faces[i], "a flange face");
            EXPECT_EQ(rec.all[i].typ, 1);
        }
        ExpectLine(rec.all[4], -gap / 2, -150, -gap / 2, 150, "left member end");
        ExpectLine(rec.all[5], gap / 2, -150, gap / 2, 150, "right member end");
        EXPECT_EQ(rec.all[4].typ, 2) << "the ends are hidden";
        EXPECT_EQ(rec.all[5].col, 2);
    }
}

TEST(SpliceMember, FlangePlanStopsAtTheGapAndShowsTheWebHidden)
{
    const Rtugutedata d = Splice300();
    Recorder rec;
    SpliceFigure(d, Pens(), rec).Bozai_Preview(SpliceFlangePlan, 0, 0, 0, 0);
    ASSERT_EQ(rec.all.size(), 10u);
    // Base point 0: the flange's lower edge on the origin, 150 wide.
    ExpectLine(rec.all[0], -500, 0, -5, 0, "lower edge, left");
    ExpectLine(rec.all[1], 5, 0, 500, 0, "lower edge, right");
    ExpectLine(rec.all[2], -500, 150, -5, 150, "upper edge, left");
    ExpectLine(rec.all[4], -500, 71.75, -5, 71.75, "web face below the web line");
    ExpectLine(rec.all[7], 5, 78.25, 500, 78.25, "web face above it");
    EXPECT_EQ(rec.all[4].typ, 2);
    ExpectLine(rec.all[8], -5, 0, -5, 150, "member end");
}

struct BasePointCase {
    int kiten;
    double bottom;
};

TEST(SpliceBasePoint, PutsTheSectionOnTheOriginAndClampsWhatNoButtonGives)
{
    const Rtugutedata d = Splice300();
    const BasePointCase cases[] = {{0, 0}, {1, -150}, {2, -300}, {7, -300}, {-3, 0}};
    for (const BasePointCase& c : cases) {
        Recorder rec;
        SpliceFigure(d, Pens(), rec).Dan_Preview(c.kiten, 1, 0, 0, 1, 0);
        // Line 1 rises from the bottom at the left flange tip.
        ExpectLine(rec.all.at(0), -75, c.bottom, -75, c.bottom + 9, "left flange tip");
        ExpectLine(rec.all.at(5), -75, c.bottom + 300, 75, c.bottom + 300, "top of the section");
    }
}

TEST(SpliceSection, SquareCornersBelowTheLeastFilletArcsFromIt)
{
    Rtugutedata d = Splice300();
    d.r = 0.00009;
    Recorder square;
    SpliceFigure(d, Pens(), square).Dan_Preview(1, 2, 0, 0, 1, 3);
    ASSERT_EQ(square.all.size(), 12u);
    EXPECT_EQ(square.count(Drawn::Arc), 0);
    ExpectLine(square.all[1], -75, -141, -3.25, -141, "flange meets the web");
    ExpectLine(square.all[2], -3.25, -141, -3.25, 141, "web face, flange to flange");

    d.r = 0.0001;
    Recorder round;
    SpliceFigure(d, Pens(), round).Dan_Preview(1, 2, 0, 0, 1, 3);
    ASSERT_EQ(round.all.size(), 16u);
    ExpectLine(round.all[1], -75, -141, -3.2501, -141, "stops short by r");
    ExpectLine(round.all[2], -3.25, -140.9999, -3.25, 140.9999, "web face stops short");
    const std::vector<Drawn> arcs = round.arcs();
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_DOUBLE_EQ(arcs[0].x1, -3.2501);
    EXPECT_DOUBLE_EQ(arcs[0].y1, -140.9999);
    EXPECT_EQ(arcs[0].s, 270);
    EXPECT_EQ(arcs[0].e, 359.99999) << "not 360, which would read as a whole circle";
    EXPECT_EQ(arcs[1].s, 0);
    EXPECT_EQ(arcs[1].e, 90);
    EXPECT_EQ(arcs[2].s, 180);
    EXPECT_EQ(arcs[3].e, 180);
    EXPECT_EQ(arcs[3].lay, 3);
}

// The flange bolts of a flange plan (the crosses' circles), in drawing order.
std::vector<Drawn> PlanFlangeBolts(const Rtugutedata& d)
{
    Recorder rec;
    SpliceFigure(d, Pens(), rec).Tugiteita_Sakuga(SpliceFlangePlan, 0, 0, 0, 0);
    std::vector<Drawn> bolts = rec.arcs();
    std::erase_if(bolts, [&](const Drawn& a) { return a.x2 != d.Fb_kei / 2.0; });
    return bolts;
}

// Their centre heights.
std::vector<double> BoltRows(const Rtugutedata& d)
{
    std::vector<double> ys;
    for (const Drawn& a : PlanFlangeBolts(d))
        ys.push_back(a.y1);
    return ys;
}

TEST(SpliceFlangeBolts, StaggeredPutsTheEvenBoltsOnTheInnerGaugeLines)
{
    Rtugutedata d = Splice300();
    d.Fb_typ = 2;
    d.Fb_hon = 5; // two a half, the fifth left out
    d.Fb_kankaku2 = 30;
    d.Wb_kei = 16;
    const std::vector<double> ys = BoltRows(d);
    // Edges at 0 and 150, gauge lines 40 in, the inner ones 30 further.
    const std::vector<double> want = {80, 80, 70, 70, 110, 110, 40, 40};
    EXPECT_EQ(ys, want);
}

TEST(SpliceFlangeBolts, TwoLinesDrawFourRowsAndACountBelowOneDrawsNone)
{
    Rtugutedata d = Splice300();
    d.Fb_typ = 3;
    d.Fb_hon = 8;
    d.Fb_kankaku2 = 30;
    d.Wb_kei = 16;
    const std::vector<double> want = {110, 110, 40, 40, 80, 80, 70, 70,
                                      110, 110, 40, 40, 80, 80, 70, 70};
    EXPECT_EQ(BoltRows(d), want);
    d.Fb_hon = 3; // below four: no bolt of the two-line layout
    EXPECT_TRUE(BoltRows(d).empty());
    d.Fb_typ = 1;
    d.Fb_hon = 1;
    EXPECT_TRUE(BoltRows(d).empty());
}

// H-588×300×12×20 with an outer plate 530 × 300, bolts M22 at a pitch of 60
// and 40 from the plate's end and edge, the gauge lines 60 apart.
Rtugutedata Splice588(int fbTyp, int fbHon, double pitch)
{
    Rtugutedata d = SpliceRecordFromCells(SpliceListFields(QStringLiteral(
        "H-588x300,588,300,12,20,28,3,530,300,16,110,16,22,16,40,40,60,60,1,290,9,22,6,40,40,60,0"))
                                               .mid(1));
    d.Fb_typ = static_cast<uint8_t>(fbTyp);
    d.Fb_hon = static_cast<uint8_t>(fbHon);
    d.Fb_kankaku1 = pitch;
    return d;
}

// The x of the top flange's bolts in the side view: the front axes that
// cross the flange's middle (no plate side or web bolt reaches it).
std::vector<double> SideViewTopFlangeBolts(const Rtugutedata& d)
{
    Recorder rec;
    SpliceFigure(d, Pens(), rec).Tugiteita_Sakuga(SpliceSide, 1, 0, 0, 0);
    const double mid = d.h / 2 - d.tf / 2;
    std::vector<double> xs;
    for (const Drawn& a : rec.all)
        if (a.kind == Drawn::Line && a.typ == Pens().tugite_typ && a.x1 == a.x2 && a.y1 < mid &&
            a.y2 > mid)
            xs.push_back(a.x1);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The distinct x of the flange bolts in the flange plan.
std::vector<double> PlanBoltColumns(const Rtugutedata& d)
{
    std::vector<double> xs;
    for (const Drawn& a : PlanFlangeBolts(d))
        xs.push_back(a.x1);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

TEST(SpliceSideView, FlangeBoltsStandWhereThePlanHasThemForEveryArrangement)
{
    struct Case {
        int fbTyp, fbHon;
        double pitch;
        std::vector<double> xs; // worked by hand: ±(265 − 40 − i·pitch)
        const char* what;
    };
    const Case cases[] = {
        // 16 a side on four gauge lines: 4 along each.
        {3, 16, 60, {-225, -165, -105, -45, 45, 105, 165, 225}, "two gauge lines"},
        // 8 a side on two gauge lines: 4 along each.
        {1, 8, 60, {-225, -165, -105, -45, 45, 105, 165, 225}, "one gauge line"},
        // 12 a side staggered over two gauge lines: 6 along, every 30.
        {2, 12, 30, {-225, -195, -165, -135, -105, -75, 75, 105, 135, 165, 195, 225}, "staggered"},
    };
    for (const Case& c : cases) {
        const Rtugutedata d = Splice588(c.fbTyp, c.fbHon, c.pitch);
        EXPECT_EQ(SideViewTopFlangeBolts(d), c.xs) << c.what;
        EXPECT_EQ(PlanBoltColumns(d), c.xs) << c.what << ": the plan";
    }
}

TEST(SpliceWebBolts, NoWebBoltsLeaveAPlateOfTheEdgesLessOnePitch)
{
    Rtugutedata d = Splice300();
    d.wb_hon = 0;
    Recorder rec;
    SpliceFigure(d, Pens(), rec).Tugiteita_Sakuga(SpliceSide, 1, 0, 0, 0);
    // 2·40 − 60 = 20 high; no web bolt after the flange bolts.
    ExpectLine(rec.all.at(12), -85, 10, 85, 10, "web plate top");
    EXPECT_EQ(rec.all.size(), size_t(16 + 24));
}

TEST(SpliceEndSection, InnerPlatesStandBetweenTheGaugeLinesAndBoltsOnThem)
{
    Rtugutedata d = Splice300();
    d.Fb_typ = 3;
    d.Fb_kankaku2 = 30;
    Recorder rec;
    SpliceFigure(d, Pens(), rec).Tugiteita_Sakuga(SpliceEndSection, 1, 0, 0, 0);
    const std::vector<Drawn>& a = rec.all;
    ExpectLine(a.at(0), -75, 159, 75, 159, "outer top plate");
    // Inner plates 60 wide centred 40 + 15 in from the outer plate's edges
    // (they overlap at the web when that wide).
    ExpectLine(a.at(3), -50, 132, 10, 132, "left inner top plate");
    ExpectLine(a.at(6), -10, 132, 50, 132, "right inner top plate");
    // Web plates on both faces, 200 high about mid-depth.
    ExpectLine(a.at(18), -9.25, -100, -9.25, 100, "left web plate");
    ExpectLine(a.at(21), 9.25, -100, 9.25, 100, "right web plate");
    // Two gauge lines: 8 flange bolts of 3 lines, then 3 web bolts.
    ASSERT_EQ(a.size(), size_t(24 + 24 + 9));
    ExpectLine(a.at(24), -35, 120, -35, 171, "outer gauge line, top");
    ExpectLine(a.at(36), -5, 120, -5, 171, "inner gauge line, top");
    ExpectLine(a.at(48), -21.25, -60, 21.25, -60, "web bolt through the web");
}

TEST(SpliceTexts, ThreeLinesWithAndWithoutInnerPlates)
{
    Rtugutedata d = Splice300();
    std::array<QString, 3> t = Siyou_Mozi(d);
    EXPECT_EQ(t[0], QStringLiteral("Ｈ- 300 X 150 X  6.5 X 9  "));
    EXPECT_EQ(t[1], QStringLiteral("Ｆ 外PL-9  内PL-9  HTB 4-M20"));
    EXPECT_EQ(t[2], QStringLiteral("Ｗ　2PL-6  HTB 3-M20"));
    d.Fpl_ud = 0;
    EXPECT_EQ(Siyou_Mozi(d)[1], QStringLiteral("Ｆ 外PL-9  HTB 4-M20"));
}

TEST(SpliceOutput, TheTextListStandsFiveMillimetresApartAtAnyScale)
{
    const TRRmoziretu2 styles{};
    for (double scale : {20.0, 100.0}) {
        FigureBuffer buf(scale, styles);
        Tugite_Copydata(buf, Splice300(), Pens(), SpliceTextList, 2, 4, 6, 12, true);
        ASSERT_EQ(buf.Kazu(), 3);
        for (int i = 0; i < 3; ++i) {
            const Rdata& r = buf.Copydata[size_t(i)];
            EXPECT_EQ(r.ztyp, DrMozi);
            EXPECT_DOUBLE_EQ(r.mx1, 0);
            EXPECT_DOUBLE_EQ(r.my1, -5.0 * i) << scale;
            EXPECT_EQ(r.lay, 6) << "the text layer";
            EXPECT_EQ(r.no, 12);
            EXPECT_EQ(buf.MyStrList[r.s], Siyou_Mozi(Splice300())[size_t(i)]);
        }
    }
}

TEST(SpliceOutput, WithoutTheMemberOnlyTheMemberEndsStay)
{
    const TRRmoziretu2 styles{};
    const Rtugutedata d = Splice300();
    struct Case {
        int view;
        bool bozai;
        size_t member; // member lines after the plates and bolts
    };
    const Case cases[] = {{SpliceSide, true, 6},        {SpliceSide, false, 2},
                          {SpliceFlangePlan, true, 10}, {SpliceFlangePlan, false, 2},
                          {SpliceEndSection, true, 16}, {SpliceEndSection, false, 0}};
    for (const Case& c : cases) {
        Recorder rec;
        SpliceFigure(d, Pens(), rec).Tugiteita_Sakuga(c.view, 0, 0, 0, 5);
        FigureBuffer buf(1, styles);
        Tugite_Copydata(buf, d, Pens(), c.view, 0, 5, 6, 3, c.bozai);
        ASSERT_EQ(buf.Copydata.size(), rec.all.size() + c.member) << c.view << c.bozai;
        for (const Rdata& r : buf.Copydata)
            EXPECT_EQ(r.lay, 5);
        if (c.view != SpliceEndSection) {
            // The last two: the member ends, from the section's bottom up.
            const Rdata& end = buf.Copydata.back();
            EXPECT_DOUBLE_EQ(end.x1, 5);
            EXPECT_DOUBLE_EQ(end.y1, 0);
            EXPECT_EQ(end.typ, 2);
        }
    }
    FigureBuffer none(1, styles);
    Tugite_Copydata(none, d, Pens(), 4, 0, 0, 0, 3, true);
    EXPECT_EQ(none.Kazu(), 0) << "no such view";
}

} // namespace

} // namespace splice_drawing_test
