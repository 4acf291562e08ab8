// The steel grades, the member table and the member check that picks a
// section for the secondary beam and the stud.

#include "calccore/round_up.h"
#include "calccore/steel_materials.h"
#include "calccore/steel_member_check.h"
#include "calccore/steel_member_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace steel_check_test {

using calccore::kozaiobj;
using calccore::SteelVariant;
using calccore::tetuobj;

namespace {

// Rounds to the nearest hundredth for comparison with hand values. It must not stand in for
// RoundUp100, which raises.
double Two(double x) { return std::round(x * 100) / 100; }

// The secondary beam of the examples: SS400, span and bracing 6 m, M 45,
// Q 30, δEI 168750000, limits 2 cm and span/300.
tetuobj BeamOf(double moment, int tanCyo = 0, double shear = 30, double tawami = 168750000)
{
    // The steel is made with the same variant as the member because the limiting slenderness
    // differs between them: SS400 has 120.00 for the beam and 119.93 for the stud.
    kozaiobj steel(SteelVariant::Beam);
    steel.inputkou(0);
    tetuobj beam(SteelVariant::Beam);
    beam.inputData(6, 6, moment, shear, tawami, steel.YangKeisu, steel.Lft1, steel.Lfs1,
                   steel.Ramda1, tanCyo, 2, 300);
    return beam;
}

} // namespace

TEST(SteelMaterials, GradesGiveTheirStressesAndLimitingSlenderness)
{
    struct Grade {
        int namae;
        const char16_t* name;
        double Lft1, Lfs1, Lft2, Lfs2;
        double beam1, beam2, stud1, stud2;
    };
    // The stresses are common to both variants, so the loop checks some on the beam object and
    // some on the stud. The limiting slenderness has its own columns; they lie close together, and
    // for SM520 the first value is 97.91 in both, so the other rows have to tell the variants
    // apart.
    const Grade grades[] = {
        {0, u"SS400", 15.6, 9.0, 14.0, 8.1, 120.00, 125.46, 119.93, 125.26},
        {1, u"SS490", 18.2, 10.5, 16.3, 9.4, 110.93, 115.20, 111.03, 115.22},
        {2, u"SM490", 21.5, 12.5, 19.3, 11.2, 102.36, 107.29, 102.26, 107.27},
        {3, u"SM520", 23.5, 13.58, 21.1, 12.2, 97.91, 100.81, 97.91, 100.75},
    };
    for (const Grade& g : grades) {
        kozaiobj beam(SteelVariant::Beam);
        kozaiobj stud(SteelVariant::Stud);
        beam.inputkou(g.namae);
        stud.inputkou(g.namae);
        EXPECT_EQ(beam.kozaimei, QString::fromUtf16(g.name));
        EXPECT_DOUBLE_EQ(beam.Lft1, g.Lft1);
        EXPECT_DOUBLE_EQ(stud.Lfs1, g.Lfs1);
        EXPECT_DOUBLE_EQ(beam.Lft2, g.Lft2);
        EXPECT_DOUBLE_EQ(stud.Lfs2, g.Lfs2);
        EXPECT_DOUBLE_EQ(beam.YangKeisu, 2100);
        EXPECT_DOUBLE_EQ(Two(beam.Ramda1), g.beam1) << g.namae;
        EXPECT_DOUBLE_EQ(Two(beam.Ramda2), g.beam2) << g.namae;
        EXPECT_DOUBLE_EQ(Two(stud.Ramda1), g.stud1) << g.namae;
        EXPECT_DOUBLE_EQ(Two(stud.Ramda2), g.stud2) << g.namae;
    }
}

TEST(SteelMaterials, AnUnknownGradeKeepsTheOneBeforeAndAnotherReplacesIt)
{
    kozaiobj steel(SteelVariant::Stud);
    steel.inputkou(2);
    // Spoiling the modulus shows what an unknown code does: it writes the modulus again but leaves
    // name and stresses of the grade before. A caller therefore sees no sign that the code was not
    // accepted.
    steel.YangKeisu = 0;
    steel.inputkou(4);
    EXPECT_EQ(steel.kozaimei, QStringLiteral("SM490"));
    EXPECT_DOUBLE_EQ(steel.F1, 32.36);
    EXPECT_DOUBLE_EQ(steel.YangKeisu, 2100);
    steel.inputkou(0);
    EXPECT_EQ(steel.kozaimei, QStringLiteral("SS400"));
    EXPECT_DOUBLE_EQ(steel.F1, 23.53);
    EXPECT_DOUBLE_EQ(steel.F2, 21.57);
    EXPECT_DOUBLE_EQ(steel.Lfs2, 8.1);
}

// Every weight is that of steel of 7.85 t/m³ within 1 %: a row typed wrong
// shows here.
TEST(SteelMemberTable, WeightsFollowTheAreasAndSeriesKeepTheirSizes)
{
    // The leading 0 is a filler, so that the series number 1 to 4 can be used as the index.
    const size_t sizes[] = {0, 20, 15, 10, 19};
    for (int BuNo = 1; BuNo <= 4; ++BuNo) {
        const auto series = calccore::SteelSeries(BuNo);
        EXPECT_EQ(series.size(), sizes[BuNo]);
        for (size_t i = 0; i < series.size(); ++i) {
            const calccore::SteelSection& s = series[i];
            // One cm² of steel weighs 0.785 kg per metre, and 9.8 turns that into newtons: 26.67
            // cm² gives about 205 N/m.
            EXPECT_NEAR(s.W, 0.785 * s.A * 9.8, 0.01 * s.W) << BuNo << "/" << i + 1;
            // The radius of gyration and the section modulus are recomputed from Ix, with 5 % left
            // for the rounding of the table.
            EXPECT_NEAR(s.ix, std::sqrt(s.Ix / s.A), 0.05 * s.ix) << BuNo << "/" << i + 1;
            // H is in mm while the rest is in cm, so H / 20 is half the depth in cm: 1810 / (200 /
            // 20) = 181.
            EXPECT_NEAR(s.Zx, s.Ix / (s.H / 20), 0.05 * s.Zx) << BuNo << "/" << i + 1;
            if (i > 0) {
                // The search takes the first section that passes, so the rows must run roughly
                // from weak to strong. A drop of up to a fifth against the row before is accepted.
                EXPECT_GE(s.Zx, series[i - 1].Zx * 0.8) << BuNo << "/" << i + 1;
            }
        }
    }
    // The index counts from 0, while basyo and the messages above count from 1: this is the ninth
    // row of series 2.
    EXPECT_DOUBLE_EQ(calccore::SteelSeries(2)[8].W, 1224.7);
    EXPECT_DOUBLE_EQ(calccore::SteelSeries(4)[3].W, 128.2);
    EXPECT_TRUE(calccore::SteelSeries(0).empty());
    EXPECT_TRUE(calccore::SteelSeries(5).empty());
}

TEST(SteelMemberCheck, BeamTakesTheFirstSectionThatPasses)
{
    // The governing fb is the larger of _fb1 and _fb2. The moment becomes 4500 kN·cm, and 4500 /
    // (638 · 7.93) = 0.889 is raised to 0.89. Both deflection limits meet here, as 600 cm / 300 is
    // 2 cm as well.
    tetuobj beam = BeamOf(45);
    beam.Tetu_Kentei(1);
    EXPECT_EQ(beam.basyo, 11);
    EXPECT_EQ(beam.Member, QStringLiteral("H -346 x 174 x 6.0 x  9"));
    EXPECT_DOUBLE_EQ(beam._fb1, 6.66);
    EXPECT_DOUBLE_EQ(beam._fb2, 7.93);
    EXPECT_DOUBLE_EQ(beam.fb, 7.93);
    EXPECT_DOUBLE_EQ(beam.M_keka, 0.89);
    EXPECT_DOUBLE_EQ(beam.Q_keka, 0.17);
    EXPECT_DOUBLE_EQ(Two(beam.Twamikeka), 0.73);
    EXPECT_DOUBLE_EQ(beam.MaxTwami, 2);
    EXPECT_DOUBLE_EQ(beam.Zx, 638);
    EXPECT_DOUBLE_EQ(beam.W, 404.1);

    tetuobj wide = BeamOf(45);
    wide.Tetu_Kentei(3);
    EXPECT_EQ(wide.Member, QStringLiteral("H -200 x 200 x 8.0 x 12"));
    EXPECT_DOUBLE_EQ(wide.M_keka, 0.62);
    EXPECT_DOUBLE_EQ(wide.Q_keka, 0.24);
    // The deflection is δEI / (E · Ix · 10) and is not rounded by the check, hence the rounding in
    // the test.
    EXPECT_DOUBLE_EQ(Two(wide.Twamikeka), 1.70);

    // An uplift is checked by its size.
    for (const double m : {-45.0, 45.0}) {
        // Shear and deflection are negative in both passes and the moment in one, so each of the
        // three has to be taken by its size.
        tetuobj b = BeamOf(m, 0, -30, -168750000);
        b.Tetu_Kentei(1);
        EXPECT_EQ(b.basyo, 11) << m;
        EXPECT_DOUBLE_EQ(b.M_keka, 0.89) << m;
        EXPECT_DOUBLE_EQ(b.Q_keka, 0.17) << m;
    }
    // Small forces stop at the first section.
    tetuobj light = BeamOf(0.1, 0, 0.1, 1000);
    light.Tetu_Kentei(1);
    EXPECT_EQ(light.basyo, 1);
    EXPECT_EQ(light.Member, QStringLiteral("H -100 x  50 x 5.0 x  7"));
}

// The shear is carried by the web between the flanges, (H − 2·tf)·tw; a
// tube's by its two walls between the others, 2·(H − 2·t)·t. SS400, fs 9.0
// kN/cm², the ratio raised to the next hundredth.
TEST(SteelMemberCheck, ShearIsCarriedByTheWebBetweenTheFlanges)
{
    // One steel object serves both variants here, since the shear ratio rests on Lfs1, which is
    // 9.0 for either.
    kozaiobj steel(SteelVariant::Stud);
    steel.inputkou(0);
    const struct {
        SteelVariant variant;
        int series, section;
        double shear;
        const char16_t* member;
        double ratio; // by hand
    } cases[] = {
        // (10 − 1.4)·0.5 = 4.30 cm²: 20 / (4.30·9) = 0.517 (the full depth gave 0.45)
        {SteelVariant::Beam, 1, 1, 20, u"H -100 x  50 x 5.0 x  7", 0.52},
        // (34.6 − 1.8)·0.6 = 19.68: 30 / (19.68·9) = 0.169 (0.16)
        {SteelVariant::Beam, 1, 11, 30, u"H -346 x 174 x 6.0 x  9", 0.17},
        // (20 − 2.4)·0.8 = 14.08: 30 / (14.08·9) = 0.237 (0.21)
        {SteelVariant::Beam, 3, 5, 30, u"H -200 x 200 x 8.0 x 12", 0.24},
        // A negative shear by its size.
        {SteelVariant::Beam, 3, 5, -30, u"H -200 x 200 x 8.0 x 12", 0.24},
        // The stud's H alike: (10 − 1.6)·0.6 = 5.04: 20 / (5.04·9) = 0.441 (0.37)
        {SteelVariant::Stud, 3, 1, 20, u"H -100 x 100 x 6.0 x  8", 0.44},
        // 2·(10 − 0.46)·0.23 = 4.388: 20 / (4.388·9) = 0.506 (0.49)
        {SteelVariant::Stud, 4, 1, 20, u"□ -100 x 100 x 2.3", 0.51},
    };
    for (const auto& c : cases) {
        tetuobj member(c.variant);
        // The two variants take different argument lists: the stud has further lengths, an axial
        // force, F1 and a slenderness limit. The beam rows use no moment and no deflection,
        // leaving shear as the one load.
        if (c.variant == SteelVariant::Beam)
            member.inputData(1, 1, 0, c.shear, 0, steel.YangKeisu, steel.Lft1, steel.Lfs1, steel.Ramda1, 0, 2,
                             300);
        else
            member.inputData(1, 1, 1, 1, 0, c.shear, 0, 0, steel.YangKeisu, steel.F1, steel.Lft1, steel.Lfs1,
                             steel.Ramda1, 0, 2, 300, 250);
        // Danmen_UP moves one section on and computes its ratios whether they pass or not. Calling
        // it c.section times thus reaches the wanted row, where Tetu_Kentei would stop at the
        // first that passes.
        for (int i = 0; i < c.section; ++i)
            member.Danmen_UP(c.series);
        EXPECT_EQ(member.Member, QString::fromUtf16(c.member));
        EXPECT_DOUBLE_EQ(member.Q_keka, c.ratio) << member.Member.toStdString();
    }
    // 40 kN overstresses the web of H-100×50 (40 / (4.30·9) = 1.04), which
    // the full depth passed (0.89): the search goes on to H-125×60.
    tetuobj shortBeam(SteelVariant::Beam);
    shortBeam.inputData(1, 1, 1, 40, 0, steel.YangKeisu, steel.Lft1, steel.Lfs1, steel.Ramda1, 0, 2, 300);
    shortBeam.Tetu_Kentei(1);
    EXPECT_EQ(shortBeam.Member, QStringLiteral("H -125 x  60 x 6.0 x  8"));
    EXPECT_DOUBLE_EQ(shortBeam.Q_keka, 0.68); // 40 / ((12.5 − 1.6)·0.6·9) = 0.680
}

TEST(SteelMemberCheck, ShortTermRaisesTheAllowancesOnce)
{
    // The second argument selects the short-term check, which raises fs from 9.0 to 13.5. The
    // check is run twice on one object because a factor applied on every run would give 20.25.
    tetuobj beam = BeamOf(45, 1);
    beam.Tetu_Kentei(1);
    EXPECT_DOUBLE_EQ(beam._Fs, 13.5);
    beam.Tetu_Kentei(1);
    EXPECT_DOUBLE_EQ(beam._Fs, 13.5);
    // 1.5 times the long-term bending stresses of the chosen section.
    tetuobj longTerm = BeamOf(45);
    // The long-term beam is stepped by hand to the section the short-term search chose; allowable
    // bending stresses depend on the section, so they compare only on the same row.
    longTerm.Danmen_UP(1);
    for (int i = 1; i < beam.basyo; ++i)
        longTerm.Danmen_UP(1);
    EXPECT_EQ(longTerm.basyo, beam.basyo);
    EXPECT_DOUBLE_EQ(beam._fb1, longTerm._fb1 * 1.5);
    EXPECT_DOUBLE_EQ(beam._fb2, longTerm._fb2 * 1.5);
    // The raised allowances let an earlier row pass than the eleventh, which the long-term check
    // needs.
    EXPECT_LT(beam.basyo, 11);
    // The deflection limit too: 2.77 cm passes short-term against 2 × 1.5.
    tetuobj deflection = BeamOf(0.1, 1, 0.1, 168750000);
    deflection.Tetu_Kentei(3);
    EXPECT_EQ(deflection.basyo, 4);
    EXPECT_GT(deflection.Twamikeka, 2);
}

TEST(SteelMemberCheck, AValueAtItsLimitFails)
{
    kozaiobj steel(SteelVariant::Beam);
    steel.inputkou(0);
    // Section 3/1 has fb 15.6 and Zx 75.6: a moment of 11.79 gives 1.00.
    tetuobj bending(SteelVariant::Beam);
    // 1179 / (15.6 · 75.6) is 0.9997, which is raised to 1.00. A ratio must stay below 1 after
    // raising, so the search has to move on to section 2.
    bending.inputData(1, 1, 11.79, 0, 0, 2100, steel.Lft1, steel.Lfs1, steel.Ramda1, 0, 2, 300);
    bending.Danmen_UP(3);
    EXPECT_DOUBLE_EQ(bending.M_keka, 1.00);
    bending.Tetu_Kentei(3);
    EXPECT_EQ(bending.basyo, 2);
    // A deflection of exactly 2 cm against 2 cm.
    tetuobj deflection(SteelVariant::Beam);
    // The deflection term is built backwards from the wanted result: dividing by 2100 · 378 · 10
    // returns exactly 2. Moment and shear are zero, so the deflection alone rejects the first
    // section.
    deflection.inputData(6, 1, 0, 0, 2.0 * 2100 * 378 * 10, 2100, steel.Lft1, steel.Lfs1,
                         steel.Ramda1, 0, 2, 300);
    deflection.Danmen_UP(3);
    EXPECT_DOUBLE_EQ(deflection.Twamikeka, 2);
    deflection.Tetu_Kentei(3);
    EXPECT_EQ(deflection.basyo, 2);
}

TEST(SteelMemberCheck, BeyondTheLastSectionThereAreNoMore)
{
    // No section of the series carries this moment. The end of the table shows in the name and in
    // ratios of 100, which can never pass, while the dimensions go to zero. fb and Q_keka keep the
    // last section's values, so they must not be read as a result.
    tetuobj beam = BeamOf(5000);
    beam.Tetu_Kentei(3);
    EXPECT_EQ(beam.Member, QStringLiteral("断面がもう有りません！"));
    EXPECT_DOUBLE_EQ(beam.M_keka, 100);
    EXPECT_DOUBLE_EQ(beam.Twamikeka, 100);
    EXPECT_DOUBLE_EQ(beam.Zx, 0);
    EXPECT_DOUBLE_EQ(beam.H, 0);
    EXPECT_GT(beam.fb, 0); // the last section's
    EXPECT_GT(beam.Q_keka, 0);

    tetuobj up = BeamOf(45);
    up.Tetu_Kentei(3);
    EXPECT_EQ(up.basyo, 5);
    // Five steps from section 5 reach 10, the last row of series 3. One step more gives the
    // message, and stepping again keeps it instead of running past the table.
    for (int i = 0; i < 5; ++i)
        up.Danmen_UP(3);
    EXPECT_EQ(up.basyo, 10);
    EXPECT_EQ(up.Member, QStringLiteral("H -400 x 400 x 13.0 x 21"));
    up.Danmen_UP(3);
    EXPECT_EQ(up.Member, QStringLiteral("断面がもう有りません！"));
    EXPECT_DOUBLE_EQ(up.M_keka, 100);
    up.Danmen_UP(3);
    EXPECT_EQ(up.Member, QStringLiteral("断面がもう有りません！"));
    // The tubes are the stud's.
    tetuobj tubes = BeamOf(0.1, 0, 0.1, 1000);
    // The forces are tiny, so it is the beam variant and not the strength that shuts out series 4.
    tubes.Tetu_Kentei(4);
    EXPECT_EQ(tubes.Member, QStringLiteral("断面がもう有りません！"));
}

TEST(SteelMemberCheck, MemberByDimensionsForTheSheet)
{
    tetuobj beam;
    // A lookup without a match on a new object leaves it empty. The three arguments after the
    // dimensions are varied in the next call and do not change the section found.
    beam.Buzai_dai(QStringLiteral("h"), 200, 99, 0, 0, 0);
    EXPECT_EQ(beam.Member, QString());
    EXPECT_DOUBLE_EQ(beam.Zx, 0);
    beam.Buzai_dai(QStringLiteral("h"), 200, 100, 1, 2, 3);
    EXPECT_EQ(beam.Member, QStringLiteral("H -200 x 100 x 5.5 x  8"));
    EXPECT_DOUBLE_EQ(beam.Zx, 181);
    // Unlike s_member in the sheet, a failed lookup here keeps the section found before. A caller
    // has to clear the object or compare the name to notice the miss.
    beam.Buzai_dai(QStringLiteral("h"), 200, 99, 0, 0, 0);
    beam.Buzai_dai(QStringLiteral("c"), 300, 300, 0, 0, 0);
    EXPECT_DOUBLE_EQ(beam.Zx, 181);
    // Series 3 after series 1 and 2.
    beam.Buzai_dai(QStringLiteral("h"), 300, 300, 0, 0, 0);
    EXPECT_DOUBLE_EQ(beam.Zx, 1350);
}

TEST(SteelMemberCheck, StudBucklesWithinItsSlendernessLimit)
{
    kozaiobj steel(SteelVariant::Stud);
    steel.inputkou(0);
    // The defaults load the stud so lightly that the slenderness limit decides, unless a test
    // passes its own moment or axial force.
    auto stud = [&](double limit, int tanCyo = 0, double moment = 0.1, double axial = 1) {
        tetuobj s(SteelVariant::Stud);
        s.inputData(5, 0, 5, 5, moment, 1, axial, 0, steel.YangKeisu, steel.F1, steel.Lft1,
                    steel.Lfs1, steel.Ramda1, tanCyo, 2, 300, limit);
        return s;
    };
    // Tubes 1 to 8 pass their stresses but are slenderer than 100.
    tetuobj slender = stud(100);
    slender.Tetu_Kentei(4);
    EXPECT_EQ(slender.basyo, 9);
    EXPECT_EQ(slender.Member, QStringLiteral("□ -150 x 150 x 4.5"));
    EXPECT_LE(slender.Lamda, 100);
    tetuobj first = stud(250);
    first.Tetu_Kentei(4);
    EXPECT_EQ(first.basyo, 1);
    // The length of 5 m enters as 500 cm, giving a slenderness of about 126: above the limit of
    // 100 used before, but within 250, so the first tube is now accepted.
    EXPECT_DOUBLE_EQ(first.Lamda, 500 / 3.97);
    // A tube bends with the full stress and shears on two walls.
    EXPECT_DOUBLE_EQ(first.fb, steel.Lft1);
    EXPECT_DOUBLE_EQ(first.Q_keka, 0.03); // 1 / (2 · (100 − 4.6) · 2.3 · 0.01 · 9), raised
    // Elastic buckling beyond the limiting slenderness.
    const double q = (first.Lamda / first.omega) * (first.Lamda / first.omega);
    EXPECT_LT(first.omega, first.Lamda);
    EXPECT_DOUBLE_EQ(first._fc, calccore::RoundUp100(0.277 * steel.F1 / q));
    tetuobj shortTerm = stud(250, 1);
    shortTerm.Tetu_Kentei(4);
    EXPECT_DOUBLE_EQ(shortTerm.fb, steel.Lft1 * 1.5);
    // The expected value starts from the long-term stress already raised to a hundredth, so the
    // factor 1.5 comes after that rounding.
    EXPECT_DOUBLE_EQ(shortTerm._fc, first._fc * 1.5);
    // The axial force, pulling or pushing, adds to the bending ratio.
    for (const double axial : {60.0, -60.0}) {
        // With no moment the combined ratio is the axial part alone, 60 / (A · fc), which can be
        // checked directly. Both signs use the buckling stress.
        tetuobj loaded = stud(250, 0, 0, axial);
        loaded.Tetu_Kentei(4);
        EXPECT_GT(loaded.basyo, 1);
        EXPECT_DOUBLE_EQ(loaded.M_keka, calccore::RoundUp100(60 / (loaded.A * loaded._fc)));
        EXPECT_LT(loaded.M_keka, 1);
    }
    // An H section of the stud buckles inelastically below the limit.
    tetuobj h(SteelVariant::Stud);
    // The third and fourth lengths are 2 here instead of 5, which keeps the slenderness below the
    // limiting value and selects the other buckling formula. The second length stays 5, so lateral
    // buckling still lowers fb.
    h.inputData(5, 5, 2, 2, 0.1, 1, 1, 0, steel.YangKeisu, steel.F1, steel.Lft1, steel.Lfs1,
                steel.Ramda1, 0, 2, 300, 250);
    h.Tetu_Kentei(3);
    EXPECT_EQ(h.basyo, 1);
    EXPECT_LT(h.Lamda, h.omega);
    const double qh = (h.Lamda / h.omega) * (h.Lamda / h.omega);
    // At the limiting slenderness qh is 1 and this gives F1 · 0.6 / 2.167 = 0.277 · F1, so the
    // inelastic and elastic formulas meet there. A change to one constant would open a step
    // between them.
    EXPECT_DOUBLE_EQ(h._fc,
                     calccore::RoundUp100(steel.F1 * (1 - 0.4 * qh) / (1.5 + (2.0 / 3.0) * qh)));
    EXPECT_LT(h.fb, steel.Lft1); // lateral buckling counts for an H
}

} // namespace steel_check_test
