// The load cases by type: each form of the calculators, the rounding of
// moments and shears, the retaining wall's refusals and the table's sums.

#include "calccore/beam_load_cases.h"
#include "calccore/round_up.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace beam_load_cases_test {

using calccore::CMQForm;
using calccore::CMQResults;
using calccore::ComputeLoadCase;

namespace {

CMQResults Case(CMQForm form, double L, int type, std::initializer_list<double> data,
                QStringList* messages = nullptr)
{
    std::array<double, 7> D{};
    size_t i = 1;
    for (const double v : data)
        D[i++] = v;
    return ComputeLoadCase(form, L, type, D, [messages](const QString& m) {
        if (messages)
            messages->append(m);
    });
}

void ExpectResults(const CMQResults& r, const CMQResults& want, const char* what)
{
    EXPECT_DOUBLE_EQ(r.CL, want.CL) << what;
    EXPECT_DOUBLE_EQ(r.CR, want.CR) << what;
    EXPECT_DOUBLE_EQ(r.M, want.M) << what;
    EXPECT_DOUBLE_EQ(r.QL, want.QL) << what;
    EXPECT_DOUBLE_EQ(r.QR, want.QR) << what;
    EXPECT_NEAR(r.Tawami, want.Tawami, 0.05) << what;
}

} // namespace

TEST(BeamLoadCases, RoundUpRaisesTheMagnitudeToTheNextHundredth)
{
    const std::pair<double, double> cases[] = {
        {1.235, 1.24}, {1.2305, 1.23}, {1.234, 1.24}, {-1.235, -1.24},
        {-1.2305, -1.23}, {0, 0}, {2, 2}, {1e300, 1e300},
    };
    for (const auto& [x, y] : cases)
        EXPECT_DOUBLE_EQ(calccore::RoundUp100(x), y) << x;
}

TEST(BeamLoadCases, EveryFormComputesItsTypes)
{
    struct Row {
        const char* what;
        CMQForm form;
        double L;
        int type;
        std::initializer_list<double> data;
        CMQResults want;
    };
    const CMQForm F = CMQForm::Full;
    const CMQForm W = CMQForm::RetainingWall;
    const CMQForm S = CMQForm::Stud;
    const CMQForm T = CMQForm::Table;
    const Row rows[] = {
        {"uniform load", F, 6, 1, {5, 2}, {30, 30, 45, 30, 30, 168750000}},
        {"uniform load, stud", S, 6, 1, {5, 2}, {30, 30, 45, 30, 30, 168750000}},
        {"a width of 0 counts as 1", F, 6, 1, {5, 0}, {15, 15, 22.5, 15, 15, 84375000}},
        {"a width of 0, wall", W, 6, 1, {5, 0}, {}},
        {"a width of 0, table", T, 6, 1, {5, 0}, {}},
        // The deflection at mid-span, 10·2·(3·36 − 4·4)/48 = 38.333.
        {"point load", F, 6, 2, {10, 2}, {8.89, 4.45, 13.34, 6.67, 3.34, 38333333.3}},
        {"point load at the middle and a uniform load", F, 4, 3, {10, 2},
         {7.67, 7.67, 14, 9, 9, (10 * 64 / 48.0 + 5 * 2 * 256 / 384.0) * 1e6}},
        {"two point loads keep their shear", F, 6, 4, {10.004}, {13.34, 13.34, 20.01, 10.004, 10.004,
                                                                 23 * 10.004 * 216 / 648.0 * 1e6}},
        {"three point loads", S, 4, 5, {8}, {10, 10, 16, 12, 12, 19 * 8 * 64 / 384.0 * 1e6}},
        {"trapezoidal load", T, 6, 6, {4, 2}, {11.39, 11.39, 17.34, 10, 10, 176 * 176 * 4.0 / 1920 * 1e6}},
        {"triangular load", F, 6, 7, {2}, {11.25, 11.25, 18, 9, 9, 6 * 1296 / 120.0 * 1e6}},
        {"cantilever, uniform load", F, 2, 10, {3, 1, 1}, {0, 0, 8, 8, 8, 4 * 16 / 8.0 * 1e6}},
        {"cantilever, end load", T, 2, 11, {5}, {0, 0, 10, 5, 5, 5 * 8 / 3.0 * 1e6}},
        {"cantilever, load at a", W, 3, 12, {4, 1}, {0, 0, 4, 4, 4, 4 * 1 * 8 / 6.0 * 1e6}},
        {"cantilever, load at the fixed end", F, 3, 12, {4, 0}, {0, 0, 0, 4, 4, 0}},
        {"a negative moment is not under-stated", S, 1, 11, {-1.235}, {0, 0, -1.24, -1.235, -1.235,
                                                                       -1.235 / 3 * 1e6}},
        {"varying load toward the fixed end", W, 3, 13, {2, 8}, {0, 0, 18, 15, 15, 0}},
        {"varying load toward the free end", W, 3, 14, {2, 8}, {0, 0, 27, 15, 15, 0}},
        {"the wall computes a zero first value", W, 3, 13, {0, 8}, {0, 0, 12, 12, 12, 0}},
        {"the wall's load at the span's end", W, 3, 12, {4, 3}, {0, 0, 12, 4, 4, 4 * 9 * 6 / 6.0 * 1e6}},
        {"no first value", F, 6, 1, {0, 2, 5}, {}},
        {"no first value, stud", S, 6, 3, {0, 2}, {}},
        {"types 13 and 14 are the wall's", F, 3, 13, {2, 8}, {}},
        {"no type 0", F, 6, 0, {5, 2}, {}},
        {"no type 8", W, 6, 8, {5, 2}, {}},
        {"no type 9", F, 6, 9, {5, 2}, {}},
        {"no type 15", W, 6, 15, {5, 2}, {}},
        {"a span of 0", F, 0, 2, {10, 0}, {}},
        {"a negative span", T, -6, 6, {4, 2}, {}},
    };
    for (const Row& r : rows)
        ExpectResults(Case(r.form, r.L, r.type, r.data), r.want, r.what);
}

TEST(BeamLoadCases, TheFullFormAddsAUniformLoadBehindItsOwnData)
{
    // Types 1, 2, 6, 10 and 12 take it from DATA3, the others from DATA2.
    const CMQResults beam = Case(CMQForm::Full, 6, 2, {10, 2, 2});
    EXPECT_DOUBLE_EQ(beam.CL, 8.89 + 6);
    EXPECT_DOUBLE_EQ(beam.M, 13.34 + 9);
    EXPECT_DOUBLE_EQ(beam.QR, 3.34 + 6);
    EXPECT_NEAR(beam.Tawami, 38333333.3 + 5 * 2 * 1296 / 384.0 * 1e6, 0.05);
    const CMQResults cantilever = Case(CMQForm::Full, 2, 11, {5, 3});
    EXPECT_DOUBLE_EQ(cantilever.CL, 0);
    EXPECT_DOUBLE_EQ(cantilever.M, 10 + 6);
    EXPECT_DOUBLE_EQ(cantilever.QL, 5 + 6);
    EXPECT_NEAR(cantilever.Tawami, (40 / 3.0 + 3 * 16 / 8.0) * 1e6, 0.05);
    // The other forms have none.
    EXPECT_DOUBLE_EQ(Case(CMQForm::Stud, 2, 11, {5, 3}).M, 10);
}

// A point load's deflection term is the one at mid-span, where every other
// beam type takes its own, so the terms of several loads add up to the
// deflection of one point: P·a·(3L² − 4a²)/48 for a ≤ L/2, the same with
// b = L − a for a load nearer the right end.
TEST(BeamLoadCases, APointLoadsDeflectionIsTakenAtMidSpan)
{
    struct Row {
        double L, P, a, want; // want: the term / 10⁶ in kN·m³
    };
    const Row rows[] = {
        {6, 20, 1, 43.3333333},  // 20·1·(108 − 4)/48 = 2080/48
        {6, 20, 5, 43.3333333},  // b = 1: the mirror of the one above
        {6, 10, 2, 38.3333333},  // 10·2·(108 − 16)/48 = 1840/48
        {6, 10, 4, 38.3333333},  // b = 2
        {6, 20, 3, 90},          // at mid-span: P·L³/48 = 20·216/48, as type 3
        {4, 12, 0.5, 5.875},     // 12·0.5·(48 − 1)/48 = 282/48
        {6, 20, 0, 0},           // on the support
    };
    for (const Row& r : rows) {
        for (const CMQForm form :
             {CMQForm::Full, CMQForm::Stud, CMQForm::Table, CMQForm::RetainingWall}) {
            SCOPED_TRACE(testing::Message() << r.L << " " << r.P << " " << r.a << " form "
                                            << static_cast<int>(form));
            EXPECT_NEAR(Case(form, r.L, 2, {r.P, r.a}).Tawami, r.want * 1e6, 0.05);
        }
    }
    // Two loads of 20 kN at 1 m from either end deflect the middle of a
    // 6 m span by twice 43.333, as the superposition of the two says; the
    // central 20 kN alone deflects it by 90.
    EXPECT_NEAR(Case(CMQForm::Stud, 6, 2, {20, 1}).Tawami +
                    Case(CMQForm::Stud, 6, 2, {20, 5}).Tawami,
                86.6666667e6, 0.05);
    EXPECT_NEAR(Case(CMQForm::Stud, 6, 3, {20}).Tawami, Case(CMQForm::Stud, 6, 2, {20, 3}).Tawami,
                1e-6);
}

TEST(BeamLoadCases, TheWallRefusesLoadsAtOrBeyondTheSpan)
{
    struct Refusal {
        int type;
        double position;
        const char16_t* message;
    };
    const Refusal refusals[] = {
        {2, 6, u"TYPE2:荷重位置(DATA2)がスパン以上です！\n      計算不可能! 位置を変更してください。"},
        {6, 7, u"TYPE6:Ｌｘ(DATA2)がスパン以上です！\n      計算不可能! 寸法を変更してください。"},
        {12, 6.5, u"TYPE12:荷重位置(DATA2)がスパン以上です！\n       計算不可能! 位置を変更してください。"},
    };
    for (const Refusal& r : refusals) {
        QStringList messages;
        ExpectResults(Case(CMQForm::RetainingWall, 6, r.type, {10, r.position}, &messages), {}, "refused");
        EXPECT_EQ(messages, QStringList{QString::fromUtf16(r.message)}) << r.type;
        // The table refuses a point load off the span as the wall does.
        QStringList table;
        const CMQResults tabulated = Case(CMQForm::Table, 6, r.type, {10, r.position}, &table);
        if (r.type == 6) {
            EXPECT_TRUE(table.isEmpty());
        } else {
            ExpectResults(tabulated, {}, "refused by the table");
            EXPECT_EQ(table, QStringList{QString::fromUtf16(r.message)}) << r.type;
            EXPECT_EQ(calccore::LoadPositionRefusal(CMQForm::Table, r.type, 6, r.position),
                      QString::fromUtf16(r.message));
        }
        // The stud and the full form compute what the formulas give.
        QStringList none;
        Case(CMQForm::Stud, 6, r.type, {10, r.position}, &none);
        EXPECT_TRUE(none.isEmpty());
    }
    QStringList messages;
    calccore::CMQObj wall(CMQForm::RetainingWall, [&messages](const QString& m) { messages.append(m); });
    wall.inputData(6, calccore::RGriddata{2, 10, 2, 99});
    EXPECT_DOUBLE_EQ(wall.M, 13.34);
    EXPECT_DOUBLE_EQ(wall.DATA[3], 99);
    wall.inputData(6, calccore::RGriddata{2, 10, 6, 0});
    EXPECT_DOUBLE_EQ(wall.M, 0);
    EXPECT_EQ(messages.size(), 1);
}

// Off-span cases of the C, Mo, Q table on a 6 m span: 20 kN at 8 m would
// tabulate Mo = 20·8·(−2)/6 = −53.33 and QL = 20·(−2)/6 = −6.67; at 6 m
// the load stands on the support. Both are refused, as the wall refuses
// them; the cantilever's load at its free end (a = L) is not.
TEST(BeamLoadCases, TheTableRefusesAPointLoadOffItsSpan)
{
    struct Row {
        int type;
        double a;
        bool refused;
    };
    const Row rows[] = {
        {2, 8, true}, {2, 6, true}, {2, 5.99, false}, {2, 0, false},
        {12, 6.01, true}, {12, 6, false}, {12, 3, false}, {3, 8, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " at " << r.a);
        QStringList messages;
        const CMQResults got = Case(CMQForm::Table, 6, r.type, {20, r.a}, &messages);
        EXPECT_EQ(messages.size(), r.refused ? 1 : 0);
        EXPECT_EQ(calccore::LoadPositionRefusal(CMQForm::Table, r.type, 6, r.a).isEmpty(),
                  !r.refused);
        if (r.refused)
            ExpectResults(got, {}, "refused");
        else
            EXPECT_GT(got.QL + got.QR, 0) << "computed";
    }
    // A 20 kN cantilever load at its free end: M = 20·6, as type 11.
    EXPECT_DOUBLE_EQ(Case(CMQForm::Table, 6, 12, {20, 6}).M, 120);
}

TEST(BeamLoadCases, ObjectsResetEveryResultOnEachInput)
{
    calccore::CMQTNObj full;
    full.inputData(6, 1, {5, 2});
    EXPECT_DOUBLE_EQ(full.M, 45);
    EXPECT_DOUBLE_EQ(full.DATA[1], 5);
    full.inputData(6, 8, {5, 2});
    EXPECT_DOUBLE_EQ(full.M, 0);
    EXPECT_DOUBLE_EQ(full.Tawami, 0);
    // Seven values: the seventh is dropped.
    full.inputData(6, 1, {5, 2, 0, 0, 0, 0, 9});
    EXPECT_DOUBLE_EQ(full.DATA[6], 0);
    calccore::CMQObj table(CMQForm::Table);
    // The table's row has no third value.
    table.inputData(6, calccore::RGriddata{1, 5, 2, 7});
    EXPECT_DOUBLE_EQ(table.DATA[3], 0);
    EXPECT_DOUBLE_EQ(table.QL, 30);
}

TEST(BeamLoadCases, OneBeamOfTheTableSumsItsRows)
{
    calccore::Rinputdata beam;
    beam.fgo = QStringLiteral("B1");
    beam.Spn = 6;
    beam.inpData[0] = {1, 5, 2};
    beam.inpData[1] = {3, 10, 0};
    beam.inpData[3] = {42, 1, 1}; // an unknown type adds nothing
    calccore::Tkeisancmq cmq;
    cmq._input(beam);
    const calccore::Rinputdata& d = cmq.CMQData();
    EXPECT_EQ(d.fgo, QStringLiteral("B1"));
    EXPECT_DOUBLE_EQ(d.kakukeka[0]._Mo, 45);
    EXPECT_DOUBLE_EQ(d.kakukeka[1]._Cl, 7.5);
    EXPECT_DOUBLE_EQ(d.kakukeka[3]._Mo, 0);
    EXPECT_DOUBLE_EQ(d.Totalkeka._Cl, 30 + 7.5);
    EXPECT_DOUBLE_EQ(d.Totalkeka._Cr, 30 + 7.5);
    EXPECT_DOUBLE_EQ(d.Totalkeka._Mo, 45 + 15);
    EXPECT_DOUBLE_EQ(d.Totalkeka._Ql, 30 + 5);
    EXPECT_DOUBLE_EQ(d.Totalkeka._Qr, 30 + 5);
    EXPECT_NEAR(d.Totalkeka._Twa, 168750000 + 10 * 216 / 48.0 * 1e6, 0.05);
    // A second beam starts its sums again.
    cmq._input(beam);
    EXPECT_DOUBLE_EQ(cmq.CMQData().Totalkeka._Mo, 60);
}

} // namespace beam_load_cases_test
