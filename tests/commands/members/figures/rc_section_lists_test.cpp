// The reinforced-concrete cells of a section list and the single bar mark
// as member figures: which rows and labels a cell has and where they stand,
// the separator lines, the hoop symbol, and how a turned figure turns.

#include "member_figure_fixture.h"

#include <QString>

#include <cmath>
#include <vector>

namespace rc_section_lists_test {

namespace {

using membertest::IsLine;
using membertest::MemberFigure;

constexpr double kW = 5.0; // label row height

class RcListCellFigure : public MemberFigure {
protected:
    void SetUp() override
    {
        MemberFigure::SetUp();
        BuzaiSettei.BuzaiKiten = 2; // the cell's lower-left corner on the point
        RRcSettei.MoziNo = 2;       // 3 mm wide, 3.5 mm high, 0.5 mm apart
        rc.syokika(styles, 50);
    }
    void place(uint8_t kind, double x = 100, double y = 200, double angle = 0)
    {
        rc.Keisan(kind, 0, x, y, 0, 0, 0, 0, 0, 0, angle);
    }
    // The texts and their centres, in order.
    struct Text {
        QString s;
        double x, y;
    };
    std::vector<Text> texts() const
    {
        std::vector<Text> out;
        for (const Rdata& r : rc.FBuzaiData) {
            if (r.ztyp != DrMozi)
                continue;
            const double h = styles[r.no].takasa * 0.1;
            out.push_back({rc.FBStrData.at(r.s), (r.mx1 + r.mx2) / 2, r.my1 + h / 2});
        }
        return out;
    }
    std::vector<Rdata> ofKind(ZuDrawType k) const
    {
        std::vector<Rdata> out;
        for (const Rdata& r : rc.FBuzaiData)
            if (r.ztyp == k)
                out.push_back(r);
        return out;
    }
    static void ExpectTexts(const std::vector<Text>& got, const std::vector<Text>& want, double ox,
                            double oy)
    {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].s, want[i].s) << i;
            EXPECT_NEAR(got[i].x, ox + want[i].x, 1e-9) << i << " " << want[i].s.toStdString();
            EXPECT_NEAR(got[i].y, oy + want[i].y, 1e-9) << i << " " << want[i].s.toStdString();
        }
    }

    TBuzaidanmenobj rc{styles, 50};
};

// ---- Beams ----

TEST_F(RcListCellFigure, ABeamCellOfEveryRowSet)
{
    // The start record: 300 x 600, 2 + 2 bars of D22, two D10 web bars,
    // stirrups D10 at 250, a cell 36 x 90.
    struct Case {
        uint8_t V, hara;
        std::vector<Text> lower; // after the symbol and the size
        double sectionY;
    };
    const Case cases[] = {
        {0, 2, {{u"Ｄ１０－＠２５０"_qs, 18, 2.5 * kW}, {u"２－Ｄ１０"_qs, 18, 1.5 * kW},
                {u"Ｄ１０－＠１０００"_qs, 18, 0.5 * kW}}, 50},
        {2, 2, {{u"Ｄ１０－＠２５０"_qs, 18, 1.5 * kW}, {u"２－Ｄ１０"_qs, 18, 0.5 * kW}}, 47.5},
        {1, 2, {{u"Ｄ１０－＠２５０"_qs, 18, 0.5 * kW}}, 45},
        // Without web bars the rows stay where they are.
        {0, 0, {{u"Ｄ１０－＠２５０"_qs, 18, 2.5 * kW}}, 50},
        // A row set of no meaning is the whole set.
        {7, 2, {{u"Ｄ１０－＠２５０"_qs, 18, 2.5 * kW}, {u"２－Ｄ１０"_qs, 18, 1.5 * kW},
                {u"Ｄ１０－＠１０００"_qs, 18, 0.5 * kW}}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.V));
        RcWakuSettei.Rcwaku_typ = c.V;
        RFirstData3.HHaraHon = c.hara;
        place(30);
        const int v = c.V == 1 || c.V == 2 ? c.V : 0;
        const double top = (v == 1 ? 2.5 : v == 2 ? 3.5 : 4.5) * kW;
        std::vector<Text> want{{u"左端"_qs, 18, 90 - 2.5 * kW},
                               {u"２－Ｄ２２"_qs, 18, top},
                               {u"２－Ｄ２２"_qs, 18, top - kW},
                               {u"ＲＧ１"_qs, 18, 90 - 0.5 * kW},
                               {u"３００×６００"_qs, 18, 90 - 1.5 * kW}};
        want.insert(want.end(), c.lower.begin(), c.lower.end());
        ExpectTexts(texts(), want, 100, 200);
        // The three labels, the outline, then the stirrup: its top line
        // 6 wide at the section's height + 6.
        ASSERT_GE(rc.FBuzaiData.size(), 4u);
        EXPECT_TRUE(IsLine(rc.FBuzaiData[3], 115, 200 + c.sectionY + 6, 121, 200 + c.sectionY + 6));
        // The right edge, then the plain square of two legs left of the
        // middle by (5 x 3 + 3 x 0.5) mm, on the stirrup row.
        const std::vector<Rdata> lines = ofKind(DrSen);
        size_t edge = 0;
        while (edge < lines.size() && !IsLine(lines[edge], 136, 290, 136, 200))
            ++edge;
        ASSERT_LT(edge + 4, lines.size());
        const double sy = 200 + c.lower[0].y;
        EXPECT_TRUE(IsLine(lines[edge + 1], 100 + 1.5 - 1.2, sy - 1.2, 100 + 1.5 - 1.2, sy + 1.2));
        EXPECT_TRUE(IsLine(lines[edge + 4], 100 + 1.5 - 1.2, sy + 1.2, 100 + 1.5 + 1.2, sy + 1.2));
        EXPECT_EQ(lines.size(), edge + 5) << "nothing after the symbol but texts";
        for (const Rdata& r : lines) {
            if (r.typ == 0) {
                EXPECT_EQ(r.col, 0);
            }
        }
    }
}

TEST_F(RcListCellFigure, SectionsOnlyCentresTheSectionsAndWritesNoText)
{
    RFirstData3.HDanmennomi = true;
    RFirstData3.HHariType = 2;
    RFirstData3.HuekinHonC1 = 2;
    for (const uint8_t kind : {30, 31, 32}) {
        SCOPED_TRACE(int(kind));
        place(kind, 0, 0);
        EXPECT_TRUE(rc.FBStrData.isEmpty());
        EXPECT_TRUE(ofKind(DrMozi).empty());
        // Two sections at X/4 and 3X/4 of a 72 wide cell, at half its height.
        const Rdata& first = rc.FBuzaiData.front();
        if (kind == 32) {
            EXPECT_EQ(first.ztyp, Dren);
            EXPECT_NEAR(first.ex1, 18, 1e-9);
            EXPECT_NEAR(first.ey1, 45, 1e-9);
        } else {
            EXPECT_TRUE(IsLine(first, 15, 51, 21, 51));
        }
        bool second = false;
        for (const Rdata& r : rc.FBuzaiData)
            second |= kind == 32 ? (r.ztyp == Dren && std::fabs(r.ex1 - 54) < 1e-9)
                                 : IsLine(r, 51, 51, 57, 51);
        EXPECT_TRUE(second);
    }
}

TEST_F(RcListCellFigure, ThreeBeamSectionsWithTheirSeparators)
{
    RFirstData3.HHariType = 3;
    RFirstData3.HuekinHonC1 = 3;
    RFirstData3.HuekinHonR1 = 4;
    RFirstData3.HuekinHonR2 = 1;
    RFirstData3.HSitakinHonR1 = 2;
    place(30, 0, 0);
    // X = 108: separators at 36 and 72, each the position row and the bar
    // rows, before anything else.
    EXPECT_TRUE(IsLine(rc.FBuzaiData[0], 36, 80, 36, 75));
    EXPECT_TRUE(IsLine(rc.FBuzaiData[1], 36, 25, 36, 15));
    EXPECT_TRUE(IsLine(rc.FBuzaiData[2], 72, 80, 72, 75));
    EXPECT_TRUE(IsLine(rc.FBuzaiData[3], 72, 25, 72, 15));
    const std::vector<Text> t = texts();
    ASSERT_GE(t.size(), 9u);
    const Text want[] = {{u"左端"_qs, 18, 77.5},        {u"２－Ｄ２２"_qs, 18, 22.5},
                         {u"２－Ｄ２２"_qs, 18, 17.5},   {u"中央"_qs, 54, 77.5},
                         {u"３－Ｄ２２"_qs, 54, 22.5},   {u"０－Ｄ２２"_qs, 54, 17.5},
                         {u"右端"_qs, 90, 77.5},        {u"５－Ｄ２２"_qs, 90, 22.5},
                         {u"２－Ｄ２２"_qs, 90, 17.5}};
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(t[i].s, want[i].s) << i;
        EXPECT_NEAR(t[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(t[i].y, want[i].y, 1e-9) << i;
    }
    // The symbol and the size stand over the whole cell, its edge at 108.
    EXPECT_NEAR(t[9].x, 54, 1e-9);
    bool edge = false;
    for (const Rdata& r : rc.FBuzaiData)
        edge |= IsLine(r, 108, 90, 108, 0);
    EXPECT_TRUE(edge);
}

TEST_F(RcListCellFigure, ABeamOfNoSectionCountKeepsOnlyTheClosingPart)
{
    RFirstData3.HHariType = 4;
    place(30, 0, 0);
    const std::vector<Text> t = texts();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].s, u"ＲＧ１"_qs);
    EXPECT_EQ(ofKind(Dren).size(), 0u);
    EXPECT_EQ(ofKind(DrSen).size(), 5u); // right edge and hoop square
}

// ---- Columns and piles ----

TEST_F(RcListCellFigure, AColumnCountsItsBarsAndShowsItsHoopLegs)
{
    RFirstData3.HuekinHonL1 = 2;
    RFirstData3.HSitakinHonL1 = 2;
    RFirstData3.HSTHon = 4;  // Y: upright legs
    RFirstData3.HSTHon2 = 3; // X: one across
    RFirstData3.HStTekin = QStringLiteral("D13");
    RFirstData3.HStpitch = 100;
    place(31, 0, 0);
    const std::vector<Text> want{{u"左端"_qs, 18, 77.5},
                                 {u"４－Ｄ２２"_qs, 18, 2.5 * kW},
                                 {u"ＲＧ１"_qs, 18, 87.5},
                                 {u"３００×６００"_qs, 18, 82.5},
                                 {u"Ｄ１３－＠１００"_qs, 18, 1.5 * kW},
                                 {u"Ｄ１０－＠６００"_qs, 18, 0.5 * kW}};
    ExpectTexts(texts(), want, 0, 0);
    // The hoop symbol: the square, one line across, two upright at thirds.
    const std::vector<Rdata> lines = ofKind(DrSen);
    const double x = 1.5, y = 7.5;
    ASSERT_GE(lines.size(), 7u);
    const size_t s = lines.size() - 7;
    EXPECT_TRUE(IsLine(lines[s], x - 1.2, y - 1.2, x - 1.2, y + 1.2));
    EXPECT_TRUE(IsLine(lines[s + 4], x - 1.2, y, x + 1.2, y));
    EXPECT_TRUE(IsLine(lines[s + 5], x - 0.4, y - 1.2, x - 0.4, y + 1.2));
    EXPECT_TRUE(IsLine(lines[s + 6], x + 0.4, y - 1.2, x + 0.4, y + 1.2));
    // Row set 1 drops the diamond hoops and lowers the section by half a row.
    RcWakuSettei.Rcwaku_typ = 1;
    place(31, 0, 0);
    ASSERT_EQ(texts().size(), 5u);
    EXPECT_TRUE(IsLine(rc.FBuzaiData[2], 15, 42.5 + 6, 21, 42.5 + 6));
}

TEST_F(RcListCellFigure, ATwoPositionPileHasTwoHoopLabelsAndNoHoopSymbol)
{
    RFirstData3.HHariType = 2;
    RFirstData3.H_B = 800;
    RFirstData3.HichiL = QStringLiteral("杭頭");
    RFirstData3.HichiC = QStringLiteral("杭脚");
    RFirstData3.HuekinHonL1 = 8;
    RFirstData3.HSitakinHonL1 = 6;
    RFirstData3.HStTekin = QStringLiteral("D13");
    RFirstData3.HStpitch = 100;
    RFirstData3.HStTekin2 = QStringLiteral("D10");
    RFirstData3.HStpitch2 = 150;
    place(32, 0, 0);
    const std::vector<Text> want{{u"杭頭"_qs, 18, 77.5},
                                 {u"８－Ｄ２２"_qs, 18, 12.5},
                                 {u"杭脚"_qs, 54, 77.5},
                                 {u"６－Ｄ２２"_qs, 54, 12.5},
                                 {u"Ｄ１３－＠１００"_qs, 18, 7.5},
                                 {u"Ｄ１０－＠１５０"_qs, 54, 7.5},
                                 {u"ＲＧ１"_qs, 36, 87.5},
                                 {u"８００φ"_qs, 36, 82.5},
                                 {u"Ｄ１６－＠１０００"_qs, 36, 2.5}};
    ExpectTexts(texts(), want, 0, 0);
    // The separator through the bar and hoop rows; lines: two separators,
    // the right edge, nothing else (the bars are circles).
    EXPECT_TRUE(IsLine(rc.FBuzaiData[0], 36, 80, 36, 75));
    EXPECT_TRUE(IsLine(rc.FBuzaiData[1], 36, 15, 36, 5));
    EXPECT_EQ(ofKind(DrSen).size(), 3u);
    EXPECT_EQ(ofKind(Dren).size(), 2u + 8u + 2u + 6u);
}

// ---- Labels ----

TEST_F(RcListCellFigure, LabelsAreWhollyFullWidthInAStyleOfTheSixtyOne)
{
    RFirstData3.HFugo = QString(2000, QLatin1Char('A'));
    RRcSettei.MoziNo = 99;
    place(30, 0, 0);
    const std::vector<Text> t = texts();
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[3].s, QString(2000, QChar(0xFF21)));
    for (const Rdata& r : ofKind(DrMozi))
        EXPECT_EQ(r.no, 60);
}

// ---- Turned figures ----

TEST_F(RcListCellFigure, ATurnedListTurnsAsAWholeAboutItsBasePoint)
{
    place(30, 100, 200, 0);
    const std::vector<Rdata> flat = rc.FBuzaiData;
    const std::vector<Text> flatTexts = texts();
    place(30, 100, 200, 90);
    ASSERT_EQ(rc.FBuzaiData.size(), flat.size());
    // A quarter turn about (100, 200): (x, y) -> (100 - (y - 200), 200 + (x - 100)).
    for (size_t i = 0; i < flat.size(); ++i) {
        const Rdata& a = flat[i];
        const Rdata& b = rc.FBuzaiData[i];
        ASSERT_EQ(a.ztyp, b.ztyp) << i;
        if (a.ztyp == DrSen) {
            EXPECT_NEAR(b.x1, 300 - a.y1, 1e-9) << i;
            EXPECT_NEAR(b.y1, 100 + a.x1, 1e-9) << i;
            EXPECT_NEAR(b.x2, 300 - a.y2, 1e-9) << i;
            EXPECT_NEAR(b.y2, 100 + a.x2, 1e-9) << i;
        } else if (a.ztyp == Dren) {
            EXPECT_NEAR(b.ex1, 300 - a.ey1, 1e-9) << i;
            EXPECT_NEAR(b.ey1, 100 + a.ex1, 1e-9) << i;
            EXPECT_EQ(b.r, a.r);
        } else {
            EXPECT_EQ(b.kakudo, 90) << i;
        }
    }
    const std::vector<Rdata> turnedTexts = ofKind(DrMozi);
    for (size_t i = 0; i < flatTexts.size(); ++i) {
        // The text's centre, turned with its box.
        const Rdata& r = turnedTexts[i];
        const double h = styles[r.no].takasa * 0.1;
        EXPECT_NEAR((r.mx1 + r.mx2) / 2 - h / 2, 300 - flatTexts[i].y, 1e-9) << i;
        EXPECT_NEAR((r.my1 + r.my2) / 2, 100 + flatTexts[i].x, 1e-9) << i;
    }
}

// ---- The bar mark ----

TEST_F(RcListCellFigure, TheBarMarkIsAnchoredAndTurnsAboutItsCorner)
{
    BuzaiSettei.BuzaiKiten = 4; // centred
    RFirstData3.HSyukin = QStringLiteral("D29");
    place(33, 10, 20, 0);
    // d = 30 / 50: the mark's box of d x d centred on the point.
    ASSERT_EQ(rc.FBuzaiData.size(), 3u);
    EXPECT_TRUE(IsLine(rc.FBuzaiData[0], 9.7, 19.7, 10.3, 20.3));
    EXPECT_EQ(rc.FBuzaiData[2].ex1, 10);
    EXPECT_TRUE(rc.FBStrData.isEmpty());
    // At 90 degrees the anchored corner is (10.3, 19.7); the mark turns about
    // it and lands centred on the point again.
    place(33, 10, 20, 90);
    ASSERT_EQ(rc.FBuzaiData.size(), 3u);
    EXPECT_NEAR(rc.FBuzaiData[2].ex1, 10, 1e-9);
    EXPECT_NEAR(rc.FBuzaiData[2].ey1, 20, 1e-9);
    EXPECT_TRUE(IsLine(rc.FBuzaiData[0], 10.3, 19.7, 9.7, 20.3));
}

} // namespace

} // namespace rc_section_lists_test
