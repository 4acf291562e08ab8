// The finish schedule as a ruled table: the frame, column rules and titles
// of the default settings; rooms of two and three rows with their rules and
// texts; switched-off columns; continuation frames on the next layers and,
// after layer 15, side by side; blank groups, including one that does not
// fit before a filled room; and the texts of the shown room alone.

#include "members/figure_buffer.h"
#include "members/finish_schedule/finish_schedule_table.h"

#include "kernel/geometry/points.h"
#include "support/sized_text_styles.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace finish_schedule_table_test {

namespace {

using namespace members;

// The settings a first output takes: the page shows width ② as 30, its
// lower bound, and the record follows it.
RSiageSettei Defaults()
{
    RSiageSettei s;
    s.Title_w[1] = 30;
    return s;
}

Rsiage Room(const QString& name, int rows = 2)
{
    Rsiage r;
    r.Kai = QStringLiteral("1F");
    r.Situmei[0] = name;
    r.Yuka[0] = QStringLiteral("フローリング");
    r.kabe[0] = QStringLiteral("クロス");
    r.TenzyouH = QStringLiteral("2400");
    if (rows == 3) {
        r.Bikou[2] = QStringLiteral("備考");
        r.retukazu = 1;
    }
    return r;
}

class FinishTable : public ::testing::Test {
protected:
    TRRmoziretu2 styles = test_support::SizedTextStyles();
    FigureBuffer out{1.0, styles};
    SiageTitles titles = DefaultSiageTitles();

    void clear()
    {
        out.Copydata.clear();
        out.MyStrList.clear();
    }
    std::vector<Rdata> lines() const
    {
        std::vector<Rdata> v;
        for (const Rdata& r : out.Copydata)
            if (r.ztyp == DrSen)
                v.push_back(r);
        return v;
    }
    std::vector<Rdata> textsOf(const QString& s) const
    {
        std::vector<Rdata> v;
        for (const Rdata& r : out.Copydata)
            if (r.ztyp == DrMozi && out.MyStrList[r.s] == s)
                v.push_back(r);
        return v;
    }
    std::optional<Rdata> text(const QString& s) const
    {
        const auto v = textsOf(s);
        return v.empty() ? std::nullopt : std::optional<Rdata>(v.front());
    }
    // The centre of a text's box.
    Tpointdbl centre(const Rdata& t) const
    {
        return {(t.mx1 + t.mx2) / 2, t.my1 + styles[t.no].takasa * 0.1 / 2};
    }
    // The outer frames: their top lines, in build order.
    std::vector<Rdata> frameTops(uint8_t pen) const
    {
        std::vector<Rdata> v;
        for (const Rdata& r : lines())
            if (r.col == pen && r.y1 == 0 && r.y2 == 0)
                v.push_back(r);
        return v;
    }
};

} // namespace

TEST_F(FinishTable, TheDefaultFrameHas49RowsAndColumnTenTakesTheRest)
{
    const RSiageSettei s = Defaults();
    const SiageColumns c = SiageColumnLayout(s);
    EXPECT_EQ(c.w[9], 126);
    EXPECT_EQ(c.x[9], 404);
    Siagehyo_Sakusei(out, SiageTable{}, s, titles);
    const std::vector<Rdata> l = lines();
    ASSERT_GE(l.size(), 5u);
    // Top, bottom, left and right in the outer pen, then the title rule.
    const double D = 49 * 7 + 8;
    EXPECT_EQ(D, 351);
    struct L {
        double x1, y1, x2, y2;
        uint8_t col;
    };
    const L frame[] = {{0, 0, 530, 0, 2}, {0, -D, 530, -D, 2}, {0, 0, 0, -D, 2},
                       {530, 0, 530, -D, 2}, {0, -8, 530, -8, 1}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(l[i].x1, frame[i].x1) << i;
        EXPECT_EQ(l[i].y1, frame[i].y1) << i;
        EXPECT_EQ(l[i].x2, frame[i].x2) << i;
        EXPECT_EQ(l[i].y2, frame[i].y2) << i;
        EXPECT_EQ(l[i].col, frame[i].col) << i;
        EXPECT_EQ(l[i].typ, 1);
        EXPECT_EQ(l[i].lay, 0);
    }
    // Nine full-height column rules, one at each column's right edge.
    std::vector<double> rules;
    for (const Rdata& r : l)
        if (r.x1 == r.x2 && r.y1 == 0 && r.y2 == -D && r.col == 1)
            rules.push_back(r.x1);
    EXPECT_EQ(rules, (std::vector<double>{10, 40, 62, 132, 182, 252, 322, 382, 404}));
    // Titles centred in the title row, in the title style.
    const std::optional<Rdata> t10 = text(QStringLiteral("備　考"));
    ASSERT_TRUE(t10);
    EXPECT_NEAR(centre(*t10).x, 404 + 63, 1e-9);
    EXPECT_NEAR(centre(*t10).y, -4, 1e-9);
    EXPECT_EQ(t10->no, 3);
    EXPECT_EQ(t10->col, 3);
}

TEST_F(FinishTable, ARoomsRowsRulesAndTextsStandWhereItsBlockIs)
{
    RSiageSettei s = Defaults();
    SiageTable rooms{};
    rooms[0] = Room(QStringLiteral("居間"));
    rooms[0].Situmei[1] = QStringLiteral("食堂");
    rooms[1] = Room(QStringLiteral("寝室"), 3); // a third remark alone makes three rows
    rooms[2] = Room(QStringLiteral("和室"), 3);
    rooms[2].Situmei[2] = QStringLiteral("床の間");
    Siagehyo_Sakusei(out, rooms, s, titles);
    const SiageColumns c = SiageColumnLayout(s);

    // Room 0: rows below the title at -15 and -22.
    EXPECT_NEAR(centre(*text(QStringLiteral("居間"))).y, -11.5, 1e-9);
    EXPECT_NEAR(centre(*text(QStringLiteral("食堂"))).y, -18.5, 1e-9);
    EXPECT_NEAR(centre(textsOf(QStringLiteral("1F"))[0]).y, -15, 1e-9) << "the block's middle";
    EXPECT_NEAR(centre(textsOf(QStringLiteral("1F"))[0]).x, c.c[0], 1e-9);
    EXPECT_NEAR(centre(textsOf(QStringLiteral("2400"))[0]).x, c.c[2], 1e-9);
    // Room 1: three rows; its only name line sits at the block's middle.
    EXPECT_NEAR(centre(*text(QStringLiteral("寝室"))).y, -22 - 10.5, 1e-9);
    const Rdata remark = textsOf(QStringLiteral("備考"))[0];
    EXPECT_NEAR(remark.mx1, c.x[9] + 2, 1e-9) << "remarks start 2 mm into their column";
    EXPECT_NEAR(centre(remark).y, -22 - 17.5, 1e-9);
    // Room 2: ① and ③ without ②: both at the block's middle.
    EXPECT_NEAR(centre(*text(QStringLiteral("和室"))).y, -43 - 10.5, 1e-9);
    EXPECT_NEAR(centre(*text(QStringLiteral("床の間"))).y, -43 - 10.5, 1e-9);

    // Rules across the rows: inner ones from column 4 in the inner pen,
    // the room's last in the room pen across the whole width.
    struct H {
        double y, x1;
        uint8_t col;
    };
    std::vector<H> want{{-15, c.x[3], 6}, {-22, 0, 1}, {-29, c.x[3], 6}, {-36, c.x[3], 6},
                        {-43, 0, 1},      {-50, c.x[3], 6}, {-57, c.x[3], 6}, {-64, 0, 1}};
    std::vector<H> got;
    for (const Rdata& r : lines())
        if (r.y1 == r.y2 && r.y1 < -8 && r.y1 > -351)
            got.push_back({r.y1, r.x1, r.col});
    ASSERT_EQ(got.size(), want.size() + 40) << "20 blank groups after the rooms";
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].y, want[i].y) << i;
        EXPECT_EQ(got[i].x1, want[i].x1) << i;
        EXPECT_EQ(got[i].col, want[i].col) << i;
    }
    for (const Rdata& t : out.Copydata)
        if (t.ztyp == DrMozi && t.my1 < -8) {
            EXPECT_EQ(t.no, 2) << out.MyStrList[t.s].toStdString();
        }
}

TEST_F(FinishTable, ColumnsSwitchedOffLoseTheirWidthTitleAndTexts)
{
    RSiageSettei s = Defaults();
    s.Han_tenzyo = false;
    s.Han_Kabe = false;
    SiageTable rooms{};
    rooms[0] = Room(QStringLiteral("居間"));
    Siagehyo_Sakusei(out, rooms, s, titles);
    const SiageColumns c = SiageColumnLayout(s);
    EXPECT_EQ(c.w[2], 0);
    EXPECT_EQ(c.w[6], 0);
    EXPECT_EQ(c.w[9], 126 + 22 + 70);
    EXPECT_FALSE(text(QStringLiteral("天井高")));
    EXPECT_FALSE(text(QStringLiteral("壁")));
    EXPECT_FALSE(text(QStringLiteral("2400")));
    EXPECT_FALSE(text(QStringLiteral("クロス")));
    EXPECT_TRUE(text(QStringLiteral("フローリング")));
    std::multiset<double> rules;
    for (const Rdata& r : lines())
        if (r.x1 == r.x2 && r.y1 == 0 && r.col == 1)
            rules.insert(r.x1);
    EXPECT_EQ(rules.count(40), 1u) << "one rule where column 3 was";
    EXPECT_EQ(rules.size(), 7u);

    // Nine widths beyond the table's: column 10 is their excess, outside.
    RSiageSettei wide = Defaults();
    wide.Zentai_w = 300;
    EXPECT_EQ(SiageColumnLayout(wide).w[9], 104);
    EXPECT_EQ(SiageColumnLayout(wide).x[9], 404);
}

TEST_F(FinishTable, ARoomThatDoesNotFitStartsAFrameOnTheNextLayer)
{
    RSiageSettei s = Defaults();
    s.LayNo = 3;
    SiageTable rooms{};
    for (int i = 0; i < 25; ++i)
        rooms[static_cast<size_t>(i)] = Room(QStringLiteral("室%1").arg(i));
    Siagehyo_Sakusei(out, rooms, s, titles);
    EXPECT_EQ(text(QStringLiteral("室23"))->lay, 3);
    const Rdata first = *text(QStringLiteral("室24"));
    EXPECT_EQ(first.lay, 4);
    EXPECT_NEAR(centre(first).y, -15, 1e-9) << "at the top of the new frame";
    const std::vector<Rdata> tops = frameTops(2);
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[1].lay, 4);
    EXPECT_EQ(tops[1].x1, 0) << "at the same place";
    EXPECT_EQ(textsOf(QStringLiteral("階")).size(), 2u) << "each frame has its titles";
}

TEST_F(FinishTable, ABlankGroupThatDoesNotFitNoLongerEndsTheOutput)
{
    RSiageSettei s = Defaults();
    SiageTable rooms{};
    for (int i = 0; i < 24; ++i)
        rooms[static_cast<size_t>(i)] = Room(QStringLiteral("室%1").arg(i));
    // Room 24 is blank: 48 rows used, its two rows do not fit the 49.
    rooms[25] = Room(QStringLiteral("後の室"));
    Siagehyo_Sakusei(out, rooms, s, titles);
    const std::optional<Rdata> after = text(QStringLiteral("後の室"));
    ASSERT_TRUE(after) << "the room after the blank one is output";
    EXPECT_EQ(after->lay, 1);
    EXPECT_NEAR(centre(*after).y, -15, 1e-9);

    // Blank rooms after the last filled one still end it: the second frame
    // gets one room and 23 groups of two rows (48 rows), no more.
    int groupRules = 0;
    for (const Rdata& r : lines())
        if (r.lay == 1 && r.y1 == r.y2 && r.x1 == 0 && r.col == 6)
            ++groupRules;
    EXPECT_EQ(groupRules, 23);
}

TEST_F(FinishTable, AllBlankRoomsFillTheFrameWithGroupsAndTheLeftOverRowHasNoRule)
{
    RSiageSettei s = Defaults();
    Siagehyo_Sakusei(out, SiageTable{}, s, titles);
    std::vector<double> inner, room;
    for (const Rdata& r : lines())
        if (r.y1 == r.y2 && r.x1 == 0 && r.y1 < -8 && r.y1 > -351)
            (r.col == 6 ? inner : room).push_back(r.y1);
    EXPECT_EQ(inner.size(), 24u);
    ASSERT_EQ(room.size(), 24u);
    EXPECT_EQ(room.back(), -8 - 48 * 7) << "row 49 is left over";

    // Three rows a group, and a room ending exactly on the bottom edge
    // draws no rule there.
    RSiageSettei three = Defaults();
    three.Gyokansensu = 3;
    three.Zentai_H = -100;
    three.TitleH = -4;
    three.Gyokan = -16; // 6 rows, the frame 100 high
    SiageTable rooms{};
    for (int i = 0; i < 3; ++i)
        rooms[static_cast<size_t>(i)] = Room(QStringLiteral("室%1").arg(i));
    clear();
    Siagehyo_Sakusei(out, rooms, three, titles);
    int onBottom = 0, roomRules = 0;
    for (const Rdata& r : lines()) {
        if (r.y1 == -100 && r.y2 == -100)
            ++onBottom;
        if (r.y1 == r.y2 && r.x1 == 0 && r.col == 1 && r.y1 < -4 && r.y1 > -100)
            ++roomRules;
    }
    EXPECT_EQ(onBottom, 1) << "only the frame's own bottom";
    EXPECT_EQ(roomRules, 2);
}

TEST_F(FinishTable, FramesAfterLayer15StandSideBySide)
{
    RSiageSettei s = Defaults();
    s.Zentai_H = -100;
    s.Gyokan = -16;
    s.TitleH = -16;
    SiageTable rooms{};
    for (int i = 0; i < SiageRooms; ++i)
        rooms[static_cast<size_t>(i)] = Room(QStringLiteral("室%1").arg(i), 3);
    Siagehyo_Sakusei(out, rooms, s, titles);
    const std::vector<Rdata> tops = frameTops(2);
    ASSERT_EQ(tops.size(), 25u);
    for (size_t k = 0; k < tops.size(); ++k) {
        EXPECT_EQ(tops[k].lay, std::min<size_t>(k, 15)) << k;
        const double x = k < 15 ? 0 : (k - 15) * 540.0;
        EXPECT_EQ(tops[k].x1, x) << "frame " << k + 1;
    }
    const Rdata last = *text(QStringLiteral("室49"));
    EXPECT_EQ(last.lay, 15);
    EXPECT_NEAR(centre(last).x, 9 * 540 + SiageColumnLayout(s).c[1], 1e-9);
}

TEST_F(FinishTable, TheShownRoomAloneGivesItsTextsOnTheWriteLayer)
{
    RSiageSettei s = Defaults();
    Rsiage room = Room(QStringLiteral("玄関"), 3);
    HyoziRecord_Sakusei(out, room, s, 7);
    EXPECT_TRUE(lines().empty());
    const Rdata name = *text(QStringLiteral("玄関"));
    EXPECT_EQ(name.lay, 7);
    EXPECT_NEAR(centre(name).y, -10.5, 1e-9) << "no title row";
    EXPECT_EQ(out.Kazu(), 6);

    clear();
    Rsiage blank;
    blank.Kai = QStringLiteral("1F");
    blank.Habagi[0] = QStringLiteral("木製");
    EXPECT_TRUE(SiageRoomBlank(blank));
    HyoziRecord_Sakusei(out, blank, s, 7);
    EXPECT_EQ(out.Kazu(), 0);
}

} // namespace finish_schedule_table_test
