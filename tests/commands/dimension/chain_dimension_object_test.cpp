// The chain dimension object: its picks, the dispatch by sub-type, the
// arc-length and angle chains stage by stage, back and commit, and the
// diameter and radius dimensions.

#include "commands/dimension/chain_dimension_object.h"

#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/dimension_settings.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace chain_dimension_object_test {

namespace {

constexpr uint8_t kLinePen = 2, kMarkPen = 5, kValueStyle = 3, kBareStyle = 4;
constexpr double kEps = 1e-9;

Rdata Circle(double cx, double cy, double r, double henpei = 1)
{
    Rdata c;
    c.ztyp = Dren;
    c.typ = 1;
    c.ex1 = cx;
    c.ey1 = cy;
    c.r = r;
    c.henpei = henpei;
    return c;
}

Rdata PointRec(double x, double y)
{
    Rdata p;
    p.ztyp = DrTen;
    p.tx1 = x;
    p.ty1 = y;
    return p;
}

Tpointdbl Polar(double angle, double d)
{
    return {d * std::cos(angle * kDegToRad), d * std::sin(angle * kDegToRad)};
}

bool SameBytes(const Rdata& a, const Rdata& b) { return std::memcmp(&a, &b, sizeof(Rdata)) == 0; }

void ExpectSameRecords(const std::vector<Rdata>& got, const std::vector<Rdata>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(SameBytes(got[i], want[i])) << "record " << i;
}

void ExpectLine(const Rdata& l, double x1, double y1, double x2, double y2, uint8_t pen)
{
    EXPECT_EQ(l.ztyp, DrSen);
    EXPECT_EQ(l.col, pen);
    EXPECT_NEAR(l.x1, x1, kEps);
    EXPECT_NEAR(l.y1, y1, kEps);
    EXPECT_NEAR(l.x2, x2, kEps);
    EXPECT_NEAR(l.y2, y2, kEps);
}

void ExpectDot(const Rdata& d, double x, double y)
{
    EXPECT_EQ(d.ztyp, DrTen);
    EXPECT_EQ(d.col, kMarkPen);
    EXPECT_NEAR(d.tx1, x, kEps);
    EXPECT_NEAR(d.ty1, y, kEps);
}

class ChainObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        settings.PenNo = kLinePen;
        settings.TenNo = kMarkPen;
        settings.strNo = kValueStyle;
        settings.Ataiaki = 0.5f;
        settings.AtaiDe = 0;
        settings.YaNagasa = 1.5f;
        settings.YaKakudo = 15;
        settings.Tanbustori = 0;
        settings.Kanma = 1;
        settings.SyosuTen = 1;
        settings.SyosuKeta = 3;
        settings.Tani = 0;
        settings.KakuHyouZi = 0;
        settings.Kakuketa = 0;
        settings.hankeimozi_type = 0;
        settings.hankeimozimei = QStringLiteral("R=");
        apply();
        styles[kValueStyle].Haba = 20;
        styles[kValueStyle].takasa = 20;
    }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        model::ResetMainSettingsRecords();
        model::ProgramWideRecords().SunpoSet = {};
        KomandSet1.RenSunpoKinou = 0;
    }
    void apply() { model::SetSunpoSettei(settings); }

    // The panel's choice of sub-type, with the end marks it stands for.
    void use(uint8_t sub)
    {
        KomandSet1.RenSunpoKinou = sub;
        if (sub <= 3) {
            settings.Tanbustori = (sub == 1 || sub == 3) ? 1 : 0;
            apply();
        }
    }

    TRenSunpoSenobj& start(double x, double y, const Rdata& fig, bool hit = true)
    {
        obj = std::make_unique<TRenSunpoSenobj>(styles);
        obj->Add(x, y, false, hit, fig);
        return *obj;
    }
    // A few mouse moves at one point: enough for every stage to make its
    // room and then follow the cursor.
    void settle(double x, double y)
    {
        for (int i = 0; i < 3; ++i)
            obj->Keisan(x, y, 0, 0, 0, scale);
    }
    // A click as the canvas handles it: the moves up to it, the computation
    // at the clicked point, then the pick.
    void click(double x, double y)
    {
        settle(x, y);
        obj->Add(x, y, false, false, PointRec(x, y));
    }
    void click(Tpointdbl p) { click(p.x, p.y); }

    // The arc-length chain on the circle of radius 10 at the origin:
    // extension lines from radius 12, the dimension circle at radius 15,
    // then the measured points in the given directions.
    void arcChain(const Rdata& measured, std::initializer_list<double> directions)
    {
        start(10, 0, measured);
        click(12, 0);
        click(0, 15);
        for (double a : directions)
            click(Polar(a, 20));
    }
    // The angle chain about the origin: guide circles at 5 and 8.
    void angleChain(std::initializer_list<double> directions)
    {
        start(0, 0, PointRec(0, 0), false);
        click(5, 0);
        click(0, 8);
        for (double a : directions)
            click(Polar(a, 10));
    }
    QString textOf(const Rdata& t) const { return obj->StrData.value(t.s); }

    RSunpoSettei settings;
    TRRmoziretu2 styles{};
    double scale = 1;
    std::unique_ptr<TRenSunpoSenobj> obj;
};

} // namespace

TEST_F(ChainObject, PicksAndTheirCopies)
{
    const Rdata c = Circle(0, 0, 10);
    TRenSunpoSenobj& o = start(10, 0, c);
    EXPECT_EQ(o.K_j, -1);
    ASSERT_EQ(o.HiroiData.size(), 2u);
    EXPECT_TRUE(SameBytes(o.HiroiData[0].HitRdata, c));
    EXPECT_TRUE(o.HiroiData[1].RdataAri);
    EXPECT_TRUE(SameBytes(o.S_Data1, c));
    EXPECT_EQ(o.Sp_X, (std::vector<double>{0, 10}));
    o.Add(1, 2, true, false, PointRec(1, 2));
    o.Add(3, 4, false, true, Circle(5, 5, 1));
    EXPECT_EQ(o.kazu, 3);
    EXPECT_TRUE(o.HiroiData[2].HidariMigi);
    EXPECT_EQ(o.S_Data2.ex1, 5); // the third pick's figure
    EXPECT_EQ(o.Sp_Y, (std::vector<double>{0, 0, 2, 4}));
    EXPECT_EQ(o.Last_point.x, 0);

    o.Cls();
    EXPECT_EQ(o.kazu, 0);
    EXPECT_TRUE(o.Sp_X.empty());
    EXPECT_TRUE(o.HiroiData.empty());

    // A range-selected line too short to have a direction is no pick.
    TRenSunpoSenobj r(styles);
    Rdata shortLine = Rdata();
    shortLine.x2 = 0.00005;
    r.FukusenHaniAdd(0, 0, shortLine);
    EXPECT_EQ(r.kazu, 0);
    Rdata line = shortLine;
    line.x2 = 5;
    r.FukusenHaniAdd(1, 1, line);
    EXPECT_EQ(r.kazu, 1);
    EXPECT_FALSE(r.HiroiData[1].RdataAri);
    EXPECT_EQ(r.HiroiData[0].HitRdata.x2, 0); // element 0 stays empty

    r.Keisan2(0, 0, 0, 0, 0, 2, line, 1);
    EXPECT_TRUE(r.senzyou_han);
    EXPECT_EQ(r.Scale, 2);
    r.Keisan2(0, 0, 0, 0, 0, 2, line, 3);
    EXPECT_FALSE(r.senzyou_han);
}

TEST_F(ChainObject, DispatchBySubTypeReadAtEveryComputation)
{
    use(4);
    TRenSunpoSenobj& o = start(5, 0, Circle(0, 0, 5));
    settings.SyosuTen = 0;
    apply();
    o.Keisan(0, 3, 0, 0, 0, 1);
    ASSERT_EQ(o.SenData.size(), 4u);
    EXPECT_EQ(textOf(o.SenData[3]), QStringLiteral("10"));

    // The panel switches to the radius while the object lives.
    use(5);
    o.Keisan(0, 3, 0, 0, 0, 1);
    EXPECT_EQ(o.Sakuga_Typ, 5);
    EXPECT_EQ(textOf(o.SenData[3]), QStringLiteral("5"));

    // A value past the sub-types computes nothing, but takes the scale and
    // type.
    for (uint8_t t : {uint8_t(13), uint8_t(255)}) {
        const std::vector<Rdata> before = o.SenData;
        use(t);
        o.Keisan(3, 0, 0, 0, 0, 50);
        EXPECT_EQ(o.Sakuga_Typ, t);
        EXPECT_EQ(o.Scale, 50);
        ExpectSameRecords(o.SenData, before);
    }
}

TEST_F(ChainObject, ArcLengthChainWithDots)
{
    use(0);
    arcChain(Circle(0, 0, 10), {0, 90});
    settle(-20, 1);
    TRenSunpoSenobj& o = *obj;
    ASSERT_EQ(o.SenData.size(), 12u);
    EXPECT_EQ(o.K_j, 11);

    const Rdata& c0 = o.SenData[0];
    EXPECT_EQ(c0.ztyp, Dren);
    EXPECT_EQ(c0.typ, 9);
    EXPECT_NEAR(c0.r, 12, kEps);
    EXPECT_EQ(c0.henpei, 1);
    EXPECT_EQ(o.SenData[1].typ, 9);
    EXPECT_NEAR(o.SenData[1].r, 15, kEps);
    ExpectLine(o.SenData[2], 12, 0, 15, 0, kLinePen);
    ExpectDot(o.SenData[3], 15, 0);
    const Rdata& arc = o.SenData[4];
    EXPECT_EQ(arc.ztyp, Dren);
    EXPECT_EQ(arc.typ, 0);
    EXPECT_EQ(arc.col, kLinePen);
    EXPECT_NEAR(arc.r, 15, kEps);
    EXPECT_NEAR(arc.kaisikaku, 0, kEps);
    EXPECT_NEAR(arc.syurokaku, 90, kEps);
    ExpectLine(o.SenData[5], 0, 12, 0, 15, kLinePen);
    ExpectDot(o.SenData[6], 0, 15);
    const Rdata& text = o.SenData[7];
    EXPECT_EQ(text.ztyp, DrMozi);
    EXPECT_EQ(text.no, kValueStyle);
    EXPECT_EQ(textOf(text), QStringLiteral("15.708")); // the measured circle's arc
    EXPECT_NEAR(text.kakudo, 315, kEps);                // the first point seen from the second

    // The commit keeps the first point and the complete segment.
    const std::vector<Rdata> preview = o.SenData;
    o.Hozon_Kakutei();
    ExpectSameRecords(o.SenData, {preview.begin() + 2, preview.begin() + 8});
    EXPECT_EQ(o.kazu, 4);
    EXPECT_EQ(o.StrData.size(), 2); // strings are never trimmed
}

TEST_F(ChainObject, ArcLengthValues)
{
    struct Case {
        Rdata measured;
        double from, to, scale;
        uint8_t keta;
        const char* want;
        double sweepStart, sweepEnd;
    } cases[] = {
        {Circle(0, 0, 10), 0, 90, 100, 1, "1,570.8", 0, 90},
        {Circle(0, 0, 10), 350, 10, 1, 3, "3.491", 350, 10}, // 20 degrees, not 340
        // Along the ellipse of radii 10 and 5, not its radius alone.
        {Circle(0, 0, 10, 0.5), 0, 90, 1, 2, "12.11", 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        settings.SyosuKeta = c.keta;
        use(0);
        scale = c.scale;
        arcChain(c.measured, {c.from, c.to});
        settle(-20, 1);
        EXPECT_EQ(textOf(obj->SenData[7]), QString::fromUtf8(c.want));
        EXPECT_NEAR(obj->SenData[4].kaisikaku, c.sweepStart, 1e-9);
        EXPECT_NEAR(obj->SenData[4].syurokaku, c.sweepEnd, 1e-9);
    }
}

TEST_F(ChainObject, AngleChainWithDots)
{
    use(2);
    angleChain({45, 135});
    settle(0, -10);
    TRenSunpoSenobj& o = *obj;
    ASSERT_EQ(o.SenData.size(), 12u);
    EXPECT_NEAR(o.SenData[0].r, 5, kEps);
    EXPECT_NEAR(o.SenData[1].r, 8, kEps);
    EXPECT_EQ(textOf(o.SenData[7]), QString::fromUtf8("90ﾟ"));
    // The cursor segment runs on from 135 to 270 degrees.
    EXPECT_EQ(textOf(o.SenData[11]), QString::fromUtf8("135ﾟ"));
    o.Hozon_Kakutei();
    EXPECT_EQ(o.SenData.size(), 6u);
    EXPECT_EQ(textOf(o.SenData[5]), QString::fromUtf8("90ﾟ"));
}

TEST_F(ChainObject, StagesMakeRoomBeforeTheyFollow)
{
    use(0);
    start(10, 0, Circle(0, 0, 10));
    obj->Keisan(12, 0, 0, 0, 0, 1);
    EXPECT_EQ(obj->SenData.size(), 1u);
    click(12, 0);
    click(0, 15);
    // Dots: the first move after the third pick only appends two records.
    obj->Keisan(20, 0, 0, 0, 0, 1);
    EXPECT_EQ(obj->SenData.size(), 4u);
    EXPECT_TRUE(SameBytes(obj->SenData[2], Rdata()));
    obj->Keisan(20, 0, 0, 0, 0, 1);
    ExpectLine(obj->SenData[2], 12, 0, 15, 0, kLinePen);

    // Arrows need two moves, and keep the first point in DammyData.
    use(1);
    start(10, 0, Circle(0, 0, 10));
    click(12, 0);
    click(0, 15);
    obj->Keisan(20, 0, 0, 0, 0, 1);
    EXPECT_EQ(obj->SenData.size(), 3u);
    obj->Keisan(20, 0, 0, 0, 0, 1);
    EXPECT_EQ(obj->SenData.size(), 4u);
    EXPECT_TRUE(SameBytes(obj->SenData[3], Rdata()));
    obj->Keisan(20, 0, 0, 0, 0, 1);
    ExpectLine(obj->SenData[3], 12, 0, 15, 0, kLinePen);
    EXPECT_NEAR(obj->DammyData.x2, 15, kEps);

    // The cursor on the last pick changes nothing.
    const std::vector<Rdata> before = obj->SenData;
    obj->Keisan(0, 15.00005, 0, 0, 0, 1);
    ExpectSameRecords(obj->SenData, before);
}

TEST_F(ChainObject, ArcLengthChainWithArrows)
{
    use(1);
    arcChain(Circle(0, 0, 10), {0, 90});
    settle(-20, 1);
    TRenSunpoSenobj& o = *obj;
    ASSERT_EQ(o.SenData.size(), 18u);
    EXPECT_EQ(o.K_j, 17);
    EXPECT_TRUE(SameBytes(o.SenData[2], Rdata())); // the placeholder stays empty
    ExpectLine(o.SenData[3], 12, 0, 15, 0, kLinePen);
    ExpectLine(o.SenData[5], 0, 12, 0, 15, kLinePen);
    // The wings open along the arc from both ends.
    const Tpointdbl w1 = Polar(105, 1.5), w3 = Polar(345, 1.5);
    ExpectLine(o.SenData[6], 15, 0, 15 + w1.x, w1.y, kMarkPen);
    ExpectLine(o.SenData[8], 0, 15, w3.x, 15 + w3.y, kMarkPen);
    EXPECT_EQ(textOf(o.SenData[10]), QStringLiteral("15.708"));

    const std::vector<Rdata> preview = o.SenData;
    o.Hozon_Kakutei();
    ExpectSameRecords(o.SenData, {preview.begin() + 3, preview.begin() + 11});

    // Without an arrow length the wings are zero-length lines at the ends.
    settings.YaNagasa = 0;
    apply();
    arcChain(Circle(0, 0, 10), {0, 90});
    for (int i = 6; i <= 7; ++i)
        ExpectLine(obj->SenData[i], 15, 0, 15, 0, kMarkPen);
    for (int i = 8; i <= 9; ++i)
        ExpectLine(obj->SenData[i], 0, 15, 0, 15, kMarkPen);
}

TEST_F(ChainObject, CommitWithoutACompleteSegmentStoresNothing)
{
    struct Case {
        uint8_t sub;
        size_t records; // with the first measured point and the cursor segment
    } cases[] = {{0, 8}, {1, 11}, {2, 8}, {3, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.sub));
        use(c.sub);
        if (c.sub <= 1)
            arcChain(Circle(0, 0, 10), {0});
        else
            angleChain({0});
        settle(0, -20);
        ASSERT_EQ(obj->SenData.size(), c.records);
        obj->Hozon_Kakutei();
        EXPECT_TRUE(obj->SenData.empty());

        // A single pick: its guide circle is no dimension.
        TRenSunpoSenobj& o = c.sub <= 1 ? start(10, 0, Circle(0, 0, 10)) : start(0, 0, PointRec(0, 0));
        settle(3, 3);
        ASSERT_EQ(o.SenData.size(), 1u);
        o.Hozon_Kakutei();
        EXPECT_TRUE(o.SenData.empty());
        EXPECT_EQ(o.kazu, 0);
    }
}

TEST_F(ChainObject, CommitStraightAfterAClickOrABackKeepsTheClickedSegment)
{
    for (uint8_t sub : {uint8_t(0), uint8_t(3)}) {
        SCOPED_TRACE(int(sub));
        use(sub);
        const size_t first = sub == 0 ? 2 : 3;
        // Another command chosen right after the fifth click: no move.
        if (sub == 0)
            arcChain(Circle(0, 0, 10), {0, 90});
        else
            angleChain({0, 90});
        std::vector<Rdata> shown = obj->SenData;
        obj->Hozon_Kakutei();
        ExpectSameRecords(obj->SenData, {shown.begin() + first, shown.end()});
        EXPECT_EQ(obj->SenData.size(), sub == 0 ? 6u : 8u); // the first point and one segment

        // 確定 straight after a back: what the screen shows after the back.
        if (sub == 0)
            arcChain(Circle(0, 0, 10), {0, 90, 180});
        else
            angleChain({0, 90, 180});
        settle(5, -20);
        obj->Back();
        shown = obj->SenData;
        obj->Hozon_Kakutei();
        ExpectSameRecords(obj->SenData, {shown.begin() + first, shown.end()});
        EXPECT_EQ(obj->StrData.size(), 1); // the value of the segment kept
    }
}

TEST_F(ChainObject, BackLeavesWhatTheRemainingPicksBuilt)
{
    for (uint8_t sub : {uint8_t(0), uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(sub));
        use(sub);
        const std::initializer_list<double> all{0, 60, 150};
        // What the chain held right after each click, by picks.
        std::vector<std::vector<Rdata>> records(7);
        std::vector<QStringList> strings(7);
        std::vector<int32_t> kj(7);
        auto keep = [&] {
            records[obj->kazu] = obj->SenData;
            strings[obj->kazu] = obj->StrData;
            kj[obj->kazu] = obj->K_j;
        };
        auto chain = [&](size_t measured) {
            const bool angle = sub >= 2;
            angle ? start(0, 0, PointRec(0, 0), false) : start(10, 0, Circle(0, 0, 10));
            keep();
            click(angle ? 5 : 12, 0);
            keep();
            click(0, angle ? 8 : 15);
            keep();
            size_t n = 0;
            for (double a : all) {
                if (n++ == measured)
                    break;
                click(Polar(a, 20));
                keep();
            }
        };
        chain(3);
        settle(-5, -20);
        // Back down to two picks, each time as if the last pick had just
        // been made.
        for (int32_t picks = 5; picks >= 2; --picks) {
            obj->Back();
            ASSERT_EQ(obj->kazu, picks);
            EXPECT_EQ(obj->Sp_X.size(), static_cast<size_t>(picks + 1));
            ExpectSameRecords(obj->SenData, records[picks]);
            EXPECT_EQ(obj->StrData, strings[picks]);
            EXPECT_EQ(obj->K_j, kj[picks]);
        }

        // The cursor after a back builds what a chain of those picks builds.
        chain(3);
        settle(-5, -20);
        obj->Back();
        settle(-5, -20);
        const std::vector<Rdata> afterBack = obj->SenData;
        const QStringList stringsAfterBack = obj->StrData;
        chain(2);
        settle(-5, -20);
        ExpectSameRecords(afterBack, obj->SenData);
        EXPECT_EQ(stringsAfterBack, obj->StrData);

        // With one pick, back forgets it and keeps the preview.
        start(10, 0, Circle(0, 0, 10));
        settle(3, 3);
        obj->Back();
        EXPECT_EQ(obj->kazu, 0);
        EXPECT_EQ(obj->SenData.size(), 1u);
    }
}

TEST_F(ChainObject, DiameterAndRadius)
{
    // A style without size and no gap: the text starts on its point.
    settings.strNo = kBareStyle;
    settings.Ataiaki = 0;
    settings.SyosuTen = 0;
    struct Case {
        uint8_t sub;
        Rdata figure;
        double cx, cy;
        uint8_t markType;
        const char* want;
        double x1, y1, x2, y2, tx, ty, angle;
    } cases[] = {
        {4, Circle(0, 0, 5), 0, 3, 1, "R=10", 0, 5, 0, -5, 0, 0, 90},
        {4, Circle(0, 0, 5), 0, 3, 2, "10R=", 0, 5, 0, -5, 0, 0, 90},
        {5, Circle(0, 0, 5), 3, 0, 0, "5", 0, 0, 5, 0, 2.5, 0, 0},
        // The ellipse is measured across its short axis.
        {4, Circle(0, 0, 10, 0.5), 0, 7, 0, "10", 0, 5, 0, -5, 0, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        settings.hankeimozi_type = c.markType;
        apply();
        use(c.sub);
        TRenSunpoSenobj& o = start(c.figure.r, 0, c.figure);
        o.Keisan(c.cx, c.cy, 0, 0, 0, 1);
        ASSERT_EQ(o.SenData.size(), 4u);
        EXPECT_EQ(o.K_j, 3);
        ExpectLine(o.SenData[0], c.x1, c.y1, c.x2, c.y2, kLinePen);
        ExpectDot(o.SenData[1], c.x1, c.y1);
        ExpectDot(o.SenData[2], c.x2, c.y2);
        const Rdata& t = o.SenData[3];
        EXPECT_EQ(o.StrData, QStringList{QString::fromUtf8(c.want)});
        EXPECT_EQ(t.s, 0);
        EXPECT_EQ(t.no, kBareStyle);
        EXPECT_NEAR(t.mx1, c.tx, kEps);
        EXPECT_NEAR(t.my1, c.ty, kEps);
        EXPECT_NEAR(t.kakudo, c.angle, kEps);

        // The commit keeps the whole dimension.
        o.Hozon_Kakutei();
        EXPECT_EQ(o.SenData.size(), 4u);
    }
}

// The value of a diameter or radius of the circle of radius 10 at the
// origin, the cursor in each quadrant and on the axes between them: a
// value whose direction points left or down, (90, 270], is turned round
// so that it reads from the bottom or the right, and it stays beside its
// line, its bottom 0.5 off it, centred on its point. "20" and "10" run
// 2 mm and stand 2 mm high; h stands for 1/sqrt(2).
TEST_F(ChainObject, DiameterAndRadiusValuesReadUprightBesideTheirLines)
{
    settings.SyosuTen = 0;
    apply();
    constexpr double h = 0.70710678118654752;
    struct Case {
        const char* what;
        uint8_t sub;
        double cx, cy;        // the cursor
        double angle;         // the stored text angle
        double bx, by;        // the text's start
    } const cases[] = {
        {"diameter, upper right", 4, 7, 7, 45, -1.5 * h, -0.5 * h},
        {"diameter, upper left: turned", 4, -7, 7, 315, -0.5 * h, 1.5 * h},
        {"diameter, lower left: turned", 4, -7, -7, 45, -1.5 * h, -0.5 * h},
        {"diameter, lower right", 4, 7, -7, 315, -0.5 * h, 1.5 * h},
        {"diameter, straight up", 4, 0, 7, 90, -0.5, -1},
        {"diameter, left: turned", 4, -7, 0, 0, -1, 0.5},
        {"diameter, straight down: turned", 4, 0, -7, 90, -0.5, -1},
        {"diameter, right", 4, 7, 0, 0, -1, 0.5},
        {"radius, upper right", 5, 7, 7, 45, 3.5 * h, 4.5 * h},
        {"radius, upper left: turned", 5, -7, 7, 315, -5.5 * h, 6.5 * h},
        {"radius, lower left: turned", 5, -7, -7, 45, -6.5 * h, -5.5 * h},
        {"radius, lower right", 5, 7, -7, 315, 4.5 * h, -3.5 * h},
        {"radius, straight up", 5, 0, 7, 90, -0.5, 4},
        {"radius, left: turned", 5, -7, 0, 0, -6, 0.5},
        {"radius, straight down: turned", 5, 0, -7, 90, -0.5, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        use(c.sub);
        TRenSunpoSenobj& o = start(10, 0, Circle(0, 0, 10));
        o.Keisan(c.cx, c.cy, 0, 0, 0, 1);
        ASSERT_EQ(o.SenData.size(), 4u);
        const Rdata& t = o.SenData[3];
        EXPECT_EQ(o.StrData, QStringList{c.sub == 4 ? QStringLiteral("20") : QStringLiteral("10")});
        EXPECT_NEAR(t.kakudo, c.angle, kEps);
        EXPECT_NEAR(t.mx1, c.bx, kEps);
        EXPECT_NEAR(t.my1, c.by, kEps);
        EXPECT_NEAR(t.mx2, c.bx + 2 * std::cos(c.angle * kDegToRad), kEps);
        EXPECT_NEAR(t.my2, c.by + 2 * std::sin(c.angle * kDegToRad), kEps);
        // The line itself still runs towards the cursor.
        const Tpointdbl end = Polar(VectorAngleDeg(0, 0, c.cx, c.cy), 10);
        const Rdata& line = o.SenData[0];
        EXPECT_NEAR(c.sub == 4 ? line.x1 : line.x2, end.x, kEps);
        EXPECT_NEAR(c.sub == 4 ? line.y1 : line.y2, end.y, kEps);
    }
}

TEST_F(ChainObject, DiameterArrowsAndGuards)
{
    settings.Tanbustori = 1;
    apply();
    use(5);
    TRenSunpoSenobj& o = start(5, 0, Circle(0, 0, 5));
    o.Keisan(3, 0, 0, 0, 0, 1);
    ASSERT_EQ(o.SenData.size(), 6u);
    EXPECT_EQ(o.K_j, 5);
    // The arrowhead at the centre points outwards too.
    const Tpointdbl w = Polar(15, 1.5);
    ExpectLine(o.SenData[1], 0, 0, w.x, w.y, kMarkPen);
    const Tpointdbl w3 = Polar(165, 1.5);
    ExpectLine(o.SenData[3], 5, 0, 5 + w3.x, w3.y, kMarkPen);

    settings.YaNagasa = 0;
    apply();
    o.Keisan(0, 3, 0, 0, 0, 1);
    for (int i = 1; i <= 2; ++i)
        ExpectLine(o.SenData[i], 0, 0, 0, 0, kMarkPen);
    for (int i = 3; i <= 4; ++i)
        ExpectLine(o.SenData[i], 0, 5, 0, 5, kMarkPen);

    // The cursor on the pick, or a second pick, leaves the dimension.
    const std::vector<Rdata> before = o.SenData;
    o.Keisan(5, 0.00005, 0, 0, 0, 1);
    ExpectSameRecords(o.SenData, before);
    o.Add(0, 3, false, false, PointRec(0, 3));
    o.Keisan(-3, 0, 0, 0, 0, 1);
    ExpectSameRecords(o.SenData, before);
    // Back with two picks drops one record of these sub-types.
    o.Back();
    EXPECT_EQ(o.kazu, 1);
    EXPECT_EQ(o.SenData.size(), 5u);
}

} // namespace chain_dimension_object_test
