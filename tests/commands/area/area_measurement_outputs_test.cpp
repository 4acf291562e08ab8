// A measurement's results written into the drawing and listed: the
// centroid as two points and a text, the point coordinates as texts, each
// one operation for undo; nothing at zero area; the lists only in the
// measurement mode; the end point of a text at a measured point.

#include "commands/area/measurement_object.h"
#include "commands/area/measurement_outputs.h"
#include "commands/undo/undo_delete.h"

#include "area_fixture.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace area_measurement_outputs_test {

using storetest::Line;
using Pts = std::vector<std::pair<double, double>>;

// The write group's scale of 2 keeps paper and real values apart: 10 mm on paper reads as 20 mm,
// so a result in the wrong one of the two fails. Layer 4 and pen 3 are set so that the written
// figures can be checked for both.
struct OutputsFixture : areatest::AreaFixture {
    void SetUp() override
    {
        AreaFixture::SetUp();
        box->FGrupe_Scale[0] = 2;
        box->FWriteReiya_No = 4;
        box->FPencol = 3;
        box->FPentyp = 1;
        // Style sizes are in tenths of a millimetre: height 3.5 mm and a gap of 0.5 mm, with the
        // width of 3 mm from the base fixture. A half-width character takes half of width and gap,
        // 1.5 mm and 0.25 mm.
        box->FMyMoziRetu[1].takasa = 35;
        box->FMyMoziRetu[1].Pitch = 5;
        RkoteiSun& sp = box->SunPo;
        sp.TaniStyle = {2, 2, 2};
        sp.Tanikazu = {2, 2, 5};
        sp.TaniMarume = 0;
        sp.Skiten_typ = 0;
        box->FButonType = dtSokuteiMen;
        // An earlier operation, which no output may join.
        earlier = add(Line(150, 90, 190, 90));
    }
    // A measurement of paper points, taken with the write group's scale.
    TSokuteiMenobj& measure(const Pts& pts)
    {
        auto m = std::make_unique<TSokuteiMenobj>();
        for (const auto& [x, y] : pts)
            m->Add(x, y, box->FGrupe_Scale[0]);
        // The reference is taken before the move and stays valid after it, since only the pointer
        // changes hands. The canvas then owns the object, so the reference ends with the next
        // measure() or a reset of MySokuteiMen.
        TSokuteiMenobj& ref = *m;
        box->MySokuteiMen = std::move(m);
        return ref;
    }
    QString text(int i) { return store().FStrList[fig(i).s]; }
    int earlier = -1;
};

TEST_F(OutputsFixture, TheCentroidIsTwoPointsAndATextOfOneOperation)
{
    measure({{10, 10}, {40, 10}, {40, 30}, {10, 30}});
    box->SunPo.SokuteiType = 2;
    SokuteiTaniHenkan(*box);
    // On paper the centroid is (25, 20), which is (15, 10) from the first point; doubled by the
    // scale this gives 30 and 20. The text holds the offset from the first point, not a position
    // on the sheet.
    EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("Xc:30mm Yc:20mm"));
    const int start = count();
    SokuteizusinKakutei(*box);
    ASSERT_EQ(count(), start + 3);
    // The points at the first point and at the centroid, in paper
    // millimetres of the write group, on its layer, in the current pen.
    const Rdata& first = fig(start);
    const Rdata& centre = fig(start + 1);
    EXPECT_EQ(first.ztyp, DrTen);
    EXPECT_DOUBLE_EQ(first.tx1, 10);
    EXPECT_DOUBLE_EQ(first.ty1, 10);
    EXPECT_EQ(centre.ztyp, DrTen);
    // The real offset is brought back to paper before it is written: 10 + 30 / 2 = 25 and 10 + 20
    // / 2 = 20. The text below starts at this same point.
    EXPECT_DOUBLE_EQ(centre.tx1, 25);
    EXPECT_DOUBLE_EQ(centre.ty1, 20);
    EXPECT_EQ(centre.col, 3);
    EXPECT_EQ(centre.lay, 4);
    const Rdata& t = fig(start + 2);
    EXPECT_EQ(t.ztyp, DrMozi);
    EXPECT_EQ(text(start + 2), QStringLiteral("Xc:30mm Yc:20mm"));
    EXPECT_DOUBLE_EQ(t.mx1, 25);
    EXPECT_DOUBLE_EQ(t.my1, 20);
    EXPECT_EQ(t.no, 1);

    Undo2(*box);
    EXPECT_EQ(count(), start) << "one undo takes all three and nothing else";
}

TEST_F(OutputsFixture, AnOutlineOfNoAreaWritesNoCentroid)
{
    struct Case {
        const char* what;
        Pts pts;
        int backs;
    } const cases[] = {
        {"two points", {{10, 10}, {40, 10}}, 0},
        {"points on one line", {{10, 10}, {20, 20}, {40, 40}}, 0},
        {"back to two points after a square", {{10, 10}, {40, 10}, {40, 30}, {10, 30}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSokuteiMenobj& m = measure(c.pts);
        for (int k = 0; k < c.backs; ++k)
            m.Back();
        box->SunPo.SokuteiType = 2;
        // The text is filled beforehand so that an empty result proves it was cleared and not
        // merely left alone.
        box->SunPo.MoziRetu = QStringLiteral("stale");
        SokuteiTaniHenkan(*box);
        EXPECT_TRUE(box->SunPo.MoziRetu.isEmpty());
        const int start = count();
        SokuteizusinKakutei(*box);
        EXPECT_EQ(count(), start);
    }
    // The operation before stays the one undo takes back.
    Undo2(*box);
    // The line added in SetUp was the only figure. Had one of the three cases opened an empty
    // operation, this undo would have taken that one and the line would remain.
    EXPECT_EQ(count(), 0);
}

TEST_F(OutputsFixture, PointCoordinatesAreTextsOfTheirOwnOperation)
{
    measure({{10, 10}, {40, 10}, {40, 30}});
    box->SunPo.Skiten_typ = 1; // absolute
    const int start = count();
    Sokuteiza_hozon(*box);
    ASSERT_EQ(count(), start + 3);
    const char* want[] = {"20, 20", "80, 20", "80, 60"}; // real mm at scale 2
    const double xs[] = {10, 40, 40}, ys[] = {10, 10, 30};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Rdata& t = fig(start + i);
        EXPECT_EQ(t.ztyp, DrMozi);
        EXPECT_EQ(text(start + i), QString::fromUtf8(want[i]));
        EXPECT_DOUBLE_EQ(t.mx1, xs[i]);
        EXPECT_DOUBLE_EQ(t.my1, ys[i]);
        EXPECT_DOUBLE_EQ(t.my2, ys[i]);
        // At angle 0 the end of the text lies level with its start, which is why my2 equals my1
        // above.
        EXPECT_DOUBLE_EQ(t.kakudo, 0);
        EXPECT_EQ(t.col, 3);
        EXPECT_EQ(t.lay, 4);
        EXPECT_EQ(t.no, 1);
    }
    // "20, 20": six half-width characters of 1.5 mm, five gaps of 0.25 mm.
    EXPECT_DOUBLE_EQ(fig(start).mx2, 10 + 6 * 1.5 + 5 * 0.25);
    EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("80, 60")) << "the last text stays";

    Undo2(*box);
    ASSERT_EQ(count(), start) << "the texts alone";
    EXPECT_EQ(fig(earlier).ztyp, DrSen);
}

TEST_F(OutputsFixture, ListsOnlyInTheMeasurementModeAndAppended)
{
    measure({{10, 20}, {13, 24}});
    box->SunPo.Skiten_typ = 1;
    box->SunPo.Tanikazu[2] = 2;
    QStringList lines{QStringLiteral("kept")};
    SokuteiMenzatoru(*box, lines, false);
    // The coordinate list is in metres even though the unit style here is millimetres: 10 * 2 = 20
    // mm is written as 0.020. Code 2 gives the three decimals, and the line already in the list is
    // kept.
    EXPECT_EQ(lines, QStringList({QStringLiteral("kept"), QStringLiteral("   0.020,   0.040"),
                                  QStringLiteral("   0.026,   0.048")}));
    lines.clear();
    SokuteiMenzatoru2(*box, lines, 0, 999, 1);
    // These values are in centimetres from the first point: 3 and 4 mm on paper are 6 and 8 mm
    // real, so 0.600 and 0.800. A height of 999 leaves the height column out.
    EXPECT_EQ(lines, QStringList({QStringLiteral("1 0.000 0.000"), QStringLiteral("2 0.600 0.800")}));

    // The measurement is still there, so it is the mode alone that keeps both lists empty.
    box->FButonType = dtSokuteiKeka;
    lines.clear();
    SokuteiMenzatoru(*box, lines, true);
    SokuteiMenzatoru2(*box, lines, 0, 1.2, 1);
    EXPECT_TRUE(lines.isEmpty());

    // Without a measurement nothing changes anywhere.
    box->FButonType = dtSokuteiMen;
    // All the outputs have to accept a canvas with no measurement: the texts keep what they held,
    // the list gets no lines and the drawing keeps its one line.
    box->MySokuteiMen.reset();
    box->SunPo.MoziRetu = QStringLiteral("a");
    box->SunPo.MoziRetu_a.clear();
    SokuteiTaniHenkan(*box);
    SokuteizusinKakutei(*box);
    Sokuteiza_hozon(*box);
    SokuteiMenzatoru(*box, lines, false);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(box->SunPo.MoziRetu, QStringLiteral("a"));
    EXPECT_TRUE(box->SunPo.MoziRetu_a.isEmpty());
    EXPECT_EQ(count(), 1);
}

TEST_F(OutputsFixture, TextEndPointsByTheOneWidthRule)
{
    // A QString holds this character as two UTF-16 units, so a width counted by units would take
    // it for two characters.
    const QString outside = QString::fromUtf8("\xF0\xA0\xAE\xB7"); // U+20BB7, one character
    struct Case {
        const char* what;
        QString text;
        double kakudo;
        double ex, ey;
    } const cases[] = {
        {"half-width characters", QStringLiteral("AB"), 0, 10 + 1.5 + 0.25 + 1.5, 5},
        {"a full-width character", QString::fromUtf8("面"), 0, 13, 5},
        {"outside the basic plane: once, full-width", outside, 0, 13, 5},
        {"a style suffix: the text before it, with its sizes", QStringLiteral("AB##40/50/0/0/0/0"), 0,
         10 + 2 + 0.25 + 2, 5},
        {"360 degrees lies along x", QStringLiteral("AB"), 360, 10 + 3.25, 5},
        {"turned a quarter", QStringLiteral("AB"), 90, 10, 5 + 3.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double ex = -1, ey = -1;
        ASSERT_TRUE(MoziSyuten_Keisan(*box, 10, 5, c.kakudo, c.text, ex, ey));
        EXPECT_NEAR(ex, c.ex, 1e-12);
        EXPECT_NEAR(ey, c.ey, 1e-12);
    }
    // Mozid is left by the last call, whose text has no suffix, so it is the style's 35 tenths.
    EXPECT_DOUBLE_EQ(box->Mozid, 3.5) << "the style's height";
    // With 61 as the current style the call fails and must leave the end point as the caller set
    // it, here at -1.
    box->FMozi_No = 61;
    double ex = -1, ey = -1;
    EXPECT_FALSE(MoziSyuten_Keisan(*box, 10, 5, 0, QStringLiteral("AB"), ex, ey));
    EXPECT_EQ(ex, -1);
}

} // namespace area_measurement_outputs_test
