// Fitting signs, bar hooks and numbered grid-line signs built by the member
// figure object: the texts by outline kind, the turn about the lower-left
// corner, the width conversion of long texts, the mirrored hooks, and the
// signs on collected lines (order, continuing lines, shifted overlaps, the
// reversed numbering and the text angles).

#include "commands/members/figures/member_figure_object.h"
#include "model/command_settings.h"
#include "kernel/text/serial_text.h"
#include "model/main_settings_records.h"
#include "model/text_extent_length.h"

#include "member_figure_fixture.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace sign_figures_test {

namespace {

using membertest::IsArc;
using membertest::IsLine;

class SignFigures : public membertest::MemberFigure {
protected:
    void SetUp() override
    {
        MemberFigure::SetUp();
        BuzaiSettei.BuzaiKiten = 2; // the lower-left corner on the point
        RFirstData5.Fugo_Haba = 8;
        RFirstData5.Fugo_Takasa = 8;
        RFirstData5.Fugo_Takaku = 0;
        RFirstData5.Fugo_StrNo = 2;
    }
    void sign(double angle = 0) { keisan(90, 0, 100, 50, 0, 0, 0, 0, 0, 0, angle); }
    std::vector<const Rdata*> texts() const
    {
        std::vector<const Rdata*> t;
        for (const Rdata& r : obj.FBuzaiData)
            if (r.ztyp == DrMozi)
                t.push_back(&r);
        return t;
    }
    // The centre of the text box of a text record (style 2: 3.5 high).
    static Tpointdbl centre(const Rdata& t)
    {
        const double h = 3.5;
        const double a = t.kakudo * M_PI / 180;
        return {(t.mx1 + t.mx2) / 2 - h / 2 * std::sin(a), (t.my1 + t.my2) / 2 + h / 2 * std::cos(a)};
    }
    void addLine(double x1, double y1, double x2, double y2)
    {
        Rdata r{};
        r.ztyp = DrSen;
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
        obj.FurenAdd(r);
    }
    void gridSigns(uint8_t kind, double x, double y) { keisan(kind, 0, x, y, 0, 0, 0, 0, 0, 0); }
    // The circles' centres of the signs, in output order.
    std::vector<Tpointdbl> signCentres() const
    {
        std::vector<Tpointdbl> c;
        for (const Rdata& r : obj.FBuzaiData)
            if (r.ztyp == Dren)
                c.push_back({r.ex1, r.ey1});
        return c;
    }
};

} // namespace

TEST_F(SignFigures, EachOutlineKindPlacesItsTexts)
{
    RFirstData5.Fugo_a_str = QStringLiteral("AW");
    RFirstData5.Fugo_b_str = QStringLiteral("1");
    RFirstData5.Fugo_c_str = QStringLiteral("x");
    struct Case {
        uint8_t type;
        std::vector<QString> texts;
        std::vector<double> dy; // from the centre (104, 54)
        size_t frame;           // outline records before the texts
    };
    const Case cases[] = {
        {0, {"AW", "1"}, {2, -2}, 2},
        {1, {"AW"}, {0}, 1},
        {2, {"AW"}, {0}, 5},
        {4, {"AW", "1", "x"}, {8.0 / 3, 0, -8.0 / 3}, 3},
        {5, {"AW"}, {0}, 0},
        {6, {}, {}, 0},
    };
    for (const Case& c : cases) {
        RFirstData5.Fugo_Type = c.type;
        sign();
        ASSERT_EQ(obj.BStrData(), QStringList(c.texts.begin(), c.texts.end())) << int(c.type);
        const auto t = texts();
        ASSERT_EQ(t.size(), c.texts.size()) << int(c.type);
        EXPECT_EQ(count(), c.frame + c.texts.size()) << int(c.type);
        for (size_t i = 0; i < t.size(); ++i) {
            const Tpointdbl m = centre(*t[i]);
            EXPECT_NEAR(m.x, 104, 1e-9) << int(c.type) << " text " << i;
            EXPECT_NEAR(m.y, 54 + c.dy[i], 1e-9) << int(c.type) << " text " << i;
            EXPECT_EQ(t[i]->s, static_cast<int32_t>(i));
            EXPECT_EQ(t[i]->no, 2);
        }
    }
}

TEST_F(SignFigures, TheBracketsTextsStandOnItsBarByTheirBottoms)
{
    RFirstData5.Fugo_Type = 3;
    RFirstData5.Fugo_a_str = QStringLiteral("A");
    RFirstData5.Fugo_b_str = QStringLiteral("B");
    sign();
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    // Bottom centre at 1.2 h and 0.1 h above the centre (h 3.5).
    EXPECT_NEAR(t[0]->my1, 54 + 1.2 * 3.5, 1e-9);
    EXPECT_NEAR(t[1]->my1, 54 + 0.1 * 3.5, 1e-9);
    EXPECT_NEAR((t[0]->mx1 + t[0]->mx2) / 2, 104, 1e-9);
}

TEST_F(SignFigures, AnEmptyTextIsSkippedAndTheOthersKeepTheirPlaces)
{
    RFirstData5.Fugo_Type = 4;
    RFirstData5.Fugo_a_str = QStringLiteral("A");
    RFirstData5.Fugo_c_str = QStringLiteral("C");
    sign();
    EXPECT_EQ(obj.BStrData(), (QStringList{"A", "C"}));
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(centre(*t[1]).y, 54 - 8.0 / 3, 1e-9);
    EXPECT_EQ(t[1]->s, 1);
}

TEST_F(SignFigures, AQuarterTurnTurnsTheSignAboutItsLowerLeftCorner)
{
    RFirstData5.Fugo_Type = 0;
    RFirstData5.Fugo_a_str = QStringLiteral("A");
    sign(90);
    // Anchor 2 turned: the corner stays on the click, the centre goes to
    // (100 - 4, 50 + 4).
    ASSERT_EQ(count(), 3u);
    EXPECT_TRUE(IsLine(rec(0), 96, 50 + 4 - 3.6, 96, 50 + 4 + 3.6));
    EXPECT_EQ(rec(1).ztyp, Dren);
    EXPECT_NEAR(rec(1).ex1, 96, 1e-12);
    EXPECT_NEAR(rec(1).ey1, 54, 1e-12);
    EXPECT_EQ(rec(1).katamuki, 90);
    const Tpointdbl m = centre(rec(2));
    EXPECT_NEAR(m.x, 96 - 2, 1e-9);
    EXPECT_NEAR(m.y, 54, 1e-9);
    EXPECT_EQ(rec(2).kakudo, 90);
}

TEST_F(SignFigures, TextsAreConvertedWholeWhateverTheirLength)
{
    RFirstData5.Fugo_Type = 1;
    QString longText;
    for (int i = 0; i < 2000; ++i)
        longText += QChar(u'0' + i % 10);
    RFirstData5.Fugo_a_str = longText;
    RFirstData5.Fugo_HenKanHan = 1;
    sign();
    ASSERT_EQ(obj.BStrData().size(), 1);
    const QString full = obj.BStrData()[0];
    ASSERT_EQ(full.size(), 2000);
    EXPECT_EQ(full.back(), QChar(u'９'));

    RFirstData5.Fugo_a_str = full;
    RFirstData5.Fugo_HenKanHan = 2;
    sign();
    EXPECT_EQ(obj.BStrData()[0], longText);

    RFirstData5.Fugo_HenKanHan = 0;
    RFirstData5.Fugo_a_str = QStringLiteral("Ａ1");
    sign();
    EXPECT_EQ(obj.BStrData()[0], QStringLiteral("Ａ1"));
}

TEST_F(SignFigures, HooksAreMirroredAboutTheBasePointAndTurnWithIt)
{
    // sb: the bend radius, sh: the leg.
    keisan(91, 0, 10, 20, 5, 2, 0, 0, 0, 0);
    ASSERT_EQ(count(), 2u);
    EXPECT_TRUE(IsLine(rec(0), 14, 20, 14, 15));
    EXPECT_TRUE(IsArc(rec(1), 12, 20, 2, 0, 180));
    keisan(93, 0, 10, 20, 5, 2, 0, 0, 0, 0);
    EXPECT_TRUE(IsLine(rec(0), 6, 20, 6, 15));
    EXPECT_TRUE(IsArc(rec(1), 8, 20, 2, 0, 180));
    keisan(92, 0, 10, 20, 5, 2, 0, 0, 0, 0);
    EXPECT_TRUE(IsLine(rec(0), 12, 22, 17, 22));
    EXPECT_TRUE(IsArc(rec(1), 12, 20, 2, 90, 180));
    keisan(94, 0, 10, 20, 5, 2, 0, 0, 0, 0);
    EXPECT_TRUE(IsLine(rec(0), 8, 22, 3, 22));
    EXPECT_TRUE(IsArc(rec(1), 8, 20, 2, 0, 90));

    keisan(91, 0, 10, 20, 5, 2, 0, 0, 0, 0, 90);
    EXPECT_TRUE(IsLine(rec(0), 10, 24, 15, 24));
    EXPECT_TRUE(IsArc(rec(1), 10, 22, 2, 0, 180));
    EXPECT_EQ(rec(1).katamuki, 90);
    EXPECT_EQ(rec(1).henpei, 1);
}

TEST_F(SignFigures, AHookWithoutBendOrLegLeavesNothingBehind)
{
    keisan(91, 0, 10, 20, 5, 2, 0, 0, 0, 0);
    ASSERT_EQ(count(), 2u);
    keisan(91, 0, 10, 20, 5, 0, 0, 0, 0, 0);
    EXPECT_EQ(count(), 0u);
    keisan(92, 0, 10, 20, 0, 2, 0, 0, 0, 0);
    EXPECT_EQ(count(), 0u);
}

// ---- Grid-line signs ----

TEST_F(SignFigures, VerticalLinesGetARowOfNumberedSignsByDistanceOrDelivery)
{
    RFirstData5.Fugo_Type = 1;
    RFirstData5.Fugo_a_str = QStringLiteral("1");
    BuzaiSettei.BuzaiKiten = 4; // centred on the cursor
    for (double x : {30.0, 10.0, 20.0})
        addLine(x, 0, x, 100);
    gridSigns(95, 0, 80);
    EXPECT_EQ(obj.BStrData(), (QStringList{"1", "2", "3"}));
    auto c = signCentres();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].x, 10);
    EXPECT_EQ(c[1].x, 20);
    EXPECT_EQ(c[2].x, 30);
    for (const Tpointdbl& p : c)
        EXPECT_EQ(p.y, 80);
    // The order was taken once: a second move numbers alike.
    gridSigns(95, 0, 70);
    EXPECT_EQ(signCentres()[0].x, 10);

    obj.Furencls();
    for (double x : {30.0, 10.0, 20.0})
        addLine(x, 0, x, 100);
    gridSigns(113, 0, 80);
    c = signCentres();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].x, 30);
    EXPECT_EQ(c[1].x, 10);
    EXPECT_EQ(c[2].x, 20);
}

TEST_F(SignFigures, ALineContinuingThePreviousOneSharesItsSign)
{
    RFirstData5.Fugo_a_str = QStringLiteral("A");
    BuzaiSettei.BuzaiKiten = 4;
    addLine(10, 0, 10, 50);
    addLine(10, 50, 10, 100);
    addLine(10, 50, 10, 100);
    addLine(40, 0, 40, 100);
    addLine(5, 5, 5, 5); // no direction: no sign
    gridSigns(113, 0, 80);
    EXPECT_EQ(obj.BStrData(), (QStringList{"A", "B"}));
    EXPECT_EQ(signCentres().size(), 2u);
}

TEST_F(SignFigures, AnOverlappingSignMovesAlongItsLineOrTheOtherWay)
{
    RFirstData5.Fugo_Type = 1;
    BuzaiSettei.BuzaiKiten = 4;
    struct Case {
        uint8_t ichi;
        double y1, y2; // the second line's direction
        double wantY;
    };
    // Lines 5 apart (closer than W = 8): the second sign goes 1.04 W along
    // its line, up for a direction below 180, down with "反転".
    const Case cases[] = {
        {0, 0, 100, 80 + 8.32},
        {0, 100, 0, 80 + 8.32},
        {1, 0, 100, 80 - 8.32},
        {1, 100, 0, 80 - 8.32},
    };
    for (const Case& c : cases) {
        RFirstData5.Fugo_ichi = c.ichi;
        obj.Furencls();
        addLine(10, 0, 10, 100);
        addLine(15, c.y1, 15, c.y2);
        gridSigns(113, 0, 80);
        const auto s = signCentres();
        ASSERT_EQ(s.size(), 2u);
        EXPECT_NEAR(s[0].y, 80, 1e-12);
        EXPECT_NEAR(s[1].x, 15, 1e-9);
        EXPECT_NEAR(s[1].y, c.wantY, 1e-9) << int(c.ichi) << " " << c.y1;
    }
}

TEST_F(SignFigures, ReversedNumberingStartsFromTheLastLineOnTheOtherSide)
{
    RFirstData5.Fugo_Type = 1;
    RFirstData5.Fugo_a_str = QStringLiteral("1");
    RFirstData5.Fugo_muki = 1;
    BuzaiSettei.BuzaiKiten = 2; // lower-left corner on the cursor
    for (double x : {10.0, 20.0})
        addLine(x, 0, x, 100);
    gridSigns(95, 0, 80);
    const auto c = signCentres();
    ASSERT_EQ(c.size(), 2u);
    // Q mirrored: (0 - 0 - 4, 80 - 0 - 4); the last line comes first.
    EXPECT_EQ(c[0].x, 20);
    EXPECT_EQ(c[0].y, 76);
    EXPECT_EQ(c[1].x, 10);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(centre(*t[0]).x, 20, 1e-9);
    EXPECT_EQ(obj.BStrData()[0], QStringLiteral("1"));
}

TEST_F(SignFigures, LineAngleTurnsTextsAndFrames)
{
    RFirstData5.Fugo_Type = 0; // taken as 2 by the grid-line signs
    RFirstData5.Fugo_a_str = QStringLiteral("X1");
    BuzaiSettei.BuzaiKiten = 4;
    addLine(0, 10, 100, 10);
    addLine(50, 0, 50, 100);
    RFirstData5.Fugo_senkakudo = 1;
    gridSigns(113, 20, 60);
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->kakudo, 90);
    EXPECT_EQ(t[1]->kakudo, 360);
    EXPECT_EQ(obj.BStrData(), (QStringList{"X1", "X2"}));
    // Kind 2 outlines: four ticks and the ellipse, turned by the line's angle
    // on the vertical line.
    ASSERT_EQ(count(), 12u);
    EXPECT_EQ(rec(4).katamuki, 0);
    EXPECT_EQ(rec(10).katamuki, 90);

    RFirstData5.Fugo_senkakudo = 0;
    gridSigns(113, 20, 60);
    for (const Rdata* r : texts())
        EXPECT_EQ(r->kakudo, 0);
}

TEST_F(SignFigures, ASignMovedOntoTheNextFootStaysForTheBatchAndMovesForTheContinuous)
{
    RFirstData5.Fugo_Type = 1;
    BuzaiSettei.BuzaiKiten = 4;
    // The second sign goes up 8.32 along its line, exactly onto the third
    // line's foot; the lines lie in the batch order from the origin too.
    auto lines = [this] {
        obj.Furencls();
        addLine(0, 75, 100, 75);
        addLine(80, 0, 80, 100);
        addLine(0, 88.32, 100, 88.32);
    };
    for (uint8_t kind : {uint8_t(95), uint8_t(113)}) {
        lines();
        gridSigns(kind, 80, 80);
        const auto c = signCentres();
        ASSERT_EQ(c.size(), 3u);
        EXPECT_EQ(c[0].y, 75);
        EXPECT_NEAR(c[1].x, 80, 1e-12);
        EXPECT_NEAR(c[1].y, 88.32, 1e-9);
        EXPECT_NEAR(c[2].x, kind == 95 ? 80 : 88.32, 1e-9) << int(kind);
        EXPECT_NEAR(c[2].y, 88.32, 1e-9);
    }
}

// The numbers are stepped and measured once per series and kept from move to
// move: whatever came before, a move gives what a fresh object gives, and its
// texts are the series stepped one by one and measured in the style's width.
TEST_F(SignFigures, KeptNumbersGiveWhatAFreshObjectGives)
{
    RFirstData5.Fugo_Type = 2;
    RFirstData5.Fugo_Haba = 0.5; // every other sign moves off its neighbour
    BuzaiSettei.BuzaiKiten = 4;
    std::vector<Rdata> lines;
    for (int i = 0; i < 40; ++i) {
        Rdata r{};
        r.ztyp = DrSen;
        r.x1 = r.x2 = i * 0.4;
        r.y1 = 0, r.y2 = 100;
        lines.push_back(r);
    }
    for (const Rdata& l : lines)
        obj.FurenAdd(l);
    struct Step {
        const char* first;
        double x, y;
        int width;      // 0 as given, 1 full, 2 half
        double advance; // style 2's width
    } const steps[] = {
        {"X8", 0, 50, 0, 30},   {"X8", 1, 60, 0, 30},  {"A", 1, 60, 0, 30},
        {"X8", 1, 60, 0, 30},   {"X8", 1, 60, 0, 45},  {"X8", 1, 60, 1, 45},
        {"", 2, 70, 0, 45},     {"Ｙ9", 3, 20, 2, 30}, {"Z", 0, 10, 0, 30},
    };
    for (const Step& st : steps) {
        RFirstData5.Fugo_a_str = QString::fromUtf8(st.first);
        RFirstData5.Fugo_HenKanHan = static_cast<uint8_t>(st.width);
        styles[2].Haba = st.advance;
        obj.syokika(styles, 1);
        gridSigns(95, st.x, st.y);
        TBuzaidanmenobj fresh(styles, 1);
        for (const Rdata& l : lines)
            fresh.FurenAdd(l);
        fresh.Keisan(95, 0, st.x, st.y, 0, 0, 0, 0, 0, 0, 0);
        const std::string what = std::string(st.first) + " at " + std::to_string(st.x);
        EXPECT_EQ(obj.BStrData(), fresh.BStrData()) << what;
        ASSERT_EQ(obj.FBuzaiData.size(), fresh.FBuzaiData.size()) << what;
        for (size_t i = 0; i < fresh.FBuzaiData.size(); ++i)
            EXPECT_EQ(std::memcmp(&obj.FBuzaiData[i], &fresh.FBuzaiData[i], sizeof(Rdata)), 0)
                << what << ", record " << i;

        const QStringList texts = fresh.BStrData();
        if (*st.first) {
            EXPECT_EQ(texts.size(), 40) << what;
        }
        QString next = texts.isEmpty() ? QString() : texts.front();
        for (const QString& t : texts) {
            EXPECT_EQ(t, next) << what;
            QString stepped;
            SerialTextNext(t, true, stepped);
            next = stepped;
        }
        for (const Rdata& r : fresh.FBuzaiData)
            if (r.ztyp == DrMozi) {
                EXPECT_NEAR(std::hypot(r.mx2 - r.mx1, r.my2 - r.my1),
                            TextExtentLength(texts[r.s], st.advance, 5), 1e-9)
                    << what;
            }
    }
}

TEST_F(SignFigures, NoCollectedLinesGiveNothing)
{
    RFirstData5.Fugo_a_str = QStringLiteral("1");
    gridSigns(95, 0, 0);
    EXPECT_EQ(count(), 0u);
    EXPECT_TRUE(obj.BStrData().isEmpty());
}

} // namespace sign_figures_test
