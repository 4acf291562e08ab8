// The end point of a stored text by its string, style, direction and angle,
// and the appenders through which texts enter a drawing.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "canvas/text_appenders.h"
#include "canvas/text_extent.h"
#include "model/undo.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace text_extent_rule_test {

namespace {

// Holds four styles and a box whose store the tests fill directly. Style 3 differs from style 1
// only in its negative pitch, and style 4 differs in every size, so measuring with the wrong style
// shows up in the length.
class TextExtentRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        box = std::make_unique<TcadBox>(registry, services, &host);
        setStyle(1, 25, 40, 5);
        setStyle(2, 30, 40, 5);
        setStyle(3, 25, 40, -5);
        setStyle(4, 50, 60, 10); // another style, current while stored texts are measured
        // Group 2 and layer 6 are the values a newly written record must carry; records copied
        // from a source keep their own instead.
        box->FWriteGrupe_No = 2;
        box->FWriteReiya_No = 6;
    }
    // Sizes are in tenths of a millimetre, so a width of 25 advances 2.5. The pitch is stored
    // signed, which lets -5 through.
    void setStyle(int no, int w, int h, int p)
    {
        Rmoziretu2& st = box->FMyMoziRetu[no];
        st.Haba = static_cast<uint16_t>(w);
        st.takasa = static_cast<uint16_t>(h);
        st.Pitch = static_cast<int16_t>(p);
    }
    Tdrawinp& store() { return *box->MyDraw1; }

    // A text stored without an end point (it sits on the base point).
    int32_t storeText(const QString& str, int no, double kakudo = 0, uint8_t y_t = 0)
    {
        Rdata m;
        m.ztyp = DrMozi;
        // With the end on the start, a text that a pass skipped is recognised by mx2 still being
        // 10.
        m.mx1 = m.mx2 = 10;
        m.my1 = m.my2 = 20;
        m.kakudo = kakudo;
        m.no = static_cast<uint8_t>(no);
        m.y_t = y_t;
        store().FStrList.append(str);
        // The string has to be appended first, since the record refers to it by its position in
        // FStrList.
        m.s = static_cast<int32_t>(store().FStrList.size() - 1);
        return store().cdata_add(m);
    }
    const Rdata& at(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }

    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
};

const QString kFace = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair

} // namespace

// Style 1: width 25, height 40, pitch 5 (tenths of a millimetre); a half
// step of the codes g = 2 (half the height), a half pitch f = 0.25.
TEST_F(TextExtentRule, LengthOfAStoredText)
{
    struct Case {
        const char* what;
        QString text;
        int no;
        uint8_t y_t;
        double length;
        double mozid;
    };
    // A half-width character advances half the width and is followed by half the pitch, a
    // full-width one by the full pitch, and nothing follows the last. So "abあ" gives 1.25 + 0.25 +
    // 1.25 + 0.25 + 2.5 = 5.5. Codes count as characters first and are corrected afterwards, which
    // can make a length negative: "ab^3" gives 5.75 - 10 + 0.25 = -4.
    const Case cases[] = {
        {"two half-width, one full-width", QString::fromUtf8("abあ"), 1, 0, 5.5, 4.0},
        {"one full-width: no pitch after it", QString::fromUtf8("あ"), 1, 0, 2.5, 4.0},
        {"one half-width", "a", 1, 0, 1.25, 4.0},
        {"a negative pitch shortens", "ab", 3, 0, 1.25 - 0.25 + 1.25, 4.0},
        {"vertical: the height advances, Mozid the width", QString::fromUtf8("あい"), 1, 32,
         4 + 0.5 + 4, 2.5},
        {"suffix width 25.9 measures as 25", "abcdefgh##25.9", 2, 0, 8 * 1.25 + 7 * 0.25, 4.0},
        {"one unit with a suffix: a blank after it", "a##30/40/5/0/0/0", 1, 0,
         1.5 + 0.25 + 1.5, 4.0},
        {"## in 7 units is two characters", "ab##", 1, 0, 4 * 1.25 + 3 * 0.25, 4.0},
        {"a surrogate pair is one full-width character", "a" + kFace, 1, 0, 1.25 + 0.25 + 2.5,
         4.0},
        {"^c not at the start takes nothing", "ab^c", 1, 0, 4 * 1.25 + 3 * 0.25, 4.0},
        {"^c at the start adds a half pitch, its characters counted", "^cab", 1, 0,
         4 * 1.25 + 3 * 0.25 + 0.25, 4.0},
        {"^1 inside and ^2 at the end: no digit correction", "^1ab^2", 1, 0,
         6 * 1.25 + 5 * 0.25, 4.0},
        {"^3 ending 4 units: five half steps less, one half pitch more", "ab^3", 1, 0,
         4 * 1.25 + 3 * 0.25 - 5 * 2 + 0.25, 4.0},
        {"^3 ending 3 units: nothing", "a^3", 1, 0, 3 * 1.25 + 2 * 0.25, 4.0},
        {"^u twice: two steps each, one half pitch", "^ua^ub", 1, 0,
         6 * 1.25 + 5 * 0.25 - 2 * 2 * 2 + 0.25, 4.0},
        {"^B: three steps", "^Bab", 1, 0, 4 * 1.25 + 3 * 0.25 - 3 * 2 + 0.25, 4.0},
        {"empty: no length", "", 1, 0, 0, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row runs four times, with its own style or another one current and with both
        // directions set in SunPo. Only the style and direction stored in the record may affect
        // the length.
        for (int current : {1, 4}) {
            for (uint8_t direction : {uint8_t(0), uint8_t(32)}) {
                // Whatever style and direction are current.
                box->FMozi_No = static_cast<uint8_t>(current);
                box->SunPo.y_t = direction;
                const int32_t i = storeText(c.text, c.no, 0, c.y_t);
                box->Moziokosahen();
                // Texts of earlier rounds stay in the store, so the new one is read through its
                // index. Mozid is compared right after the pass and has to match this newest text.
                EXPECT_DOUBLE_EQ(at(i).mx2 - at(i).mx1, c.length);
                EXPECT_EQ(at(i).my2, at(i).my1);
                EXPECT_DOUBLE_EQ(box->Mozid, c.mozid);
            }
        }
    }
}

TEST_F(TextExtentRule, EndPointAlongTheAngle)
{
    // Both angles must count as exactly horizontal. An angle of 1e-7 degrees taken literally would
    // raise the end by about 5e-9, and the exact comparison with 20 would fail.
    for (double kakudo : {360.0, 1e-7}) {
        const int32_t i = storeText("ab", 1, kakudo);
        box->Moziokosahen();
        EXPECT_EQ(at(i).mx2, 10 + 2.75) << kakudo;
        EXPECT_EQ(at(i).my2, 20) << kakudo;
    }
    // In vertical writing the height advances: two half-width characters give 2 + 0.25 + 2 = 4.25,
    // laid off along 30 degrees.
    const int32_t j = storeText("ab", 1, 30, 32);
    box->Moziokosahen();
    EXPECT_DOUBLE_EQ(at(j).mx2, 10 + 4.25 * std::cos(30 * M_PI / 180));
    EXPECT_DOUBLE_EQ(at(j).my2, 20 + 4.25 * std::sin(30 * M_PI / 180));
}

TEST_F(TextExtentRule, WhichTextsThePassesMeasure)
{
    const int32_t before = storeText("ab", 1);
    const int32_t from = storeText("ab", 1);
    const int32_t styleless = storeText("ab", 61);
    // The pass starts at this index, so the first text keeps its end of 10 while the second
    // becomes 10 + 2.75.
    store().Fhihyo_count = from;
    box->Moziokosahen();
    EXPECT_EQ(at(before).mx2, 10) << "before the first visited figure";
    EXPECT_EQ(at(from).mx2, 12.75);
    EXPECT_EQ(at(styleless).mx2, 10) << "a style outside the table keeps its end point";

    store().Fhihyo_count = 0;
    // Measures one record by its index, which now reaches the text that the pass left out.
    Moziokosahen_Ichi(*box, before);
    EXPECT_EQ(at(before).mx2, 12.75);
    Moziokosahen_Ichi(*box, 99); // outside the list: nothing

    Rdata copy = at(from);
    copy.mx2 = copy.mx1;
    // Copied records take their strings from FDDStrList. Index 0 is "abc" there but "ab" in
    // FStrList, so the expected 10 + 4.25 shows which list was read.
    store().FDDStrList = QStringList{"abc"};
    copy.s = 0;
    store().FCopydata.push_back(copy);
    box->Moziokosahen_copydata();
    EXPECT_DOUBLE_EQ(store().FCopydata[0].mx2, 10 + 3 * 1.25 + 2 * 0.25);
}

// ---- Appenders ----

TEST_F(TextExtentRule, PendingTextBecomesARecordOnTheWriteLayer)
{
    RkoteiSun& sp = box->SunPo;
    sp.MoziRetu = "ab";
    sp.M_HD = {1, 2, 3.75, 2};
    // The record's angle is the sum of H_kakudo and Zikukaku, 350 + 20 = 370, brought back to 10.
    sp.H_kakudo = 350;
    sp.Zikukaku = 20;
    sp.y_t = 32;
    box->FMozi_No = 1;
    MoziWaku_Touroku(*box, store());
    ASSERT_EQ(store().Fdata.Count(), 1);
    const Rdata& m = at(0);
    EXPECT_EQ(m.ztyp, DrMozi);
    // Both ends come from M_HD as they stand.
    EXPECT_EQ(m.mx1, 1);
    EXPECT_EQ(m.mx2, 3.75);
    EXPECT_EQ(m.kakudo, 10) << "folded once";
    EXPECT_EQ(m.no, 1);
    EXPECT_EQ(m.col, 1);
    EXPECT_EQ(m.glp, 2);
    EXPECT_EQ(m.lay, 6);
    EXPECT_EQ(m.y_t, 32);
    EXPECT_EQ(store().FStrList.at(m.s), "ab");

    // Joined to the running step: one undo takes both.
    MoziWaku_Touroku2(*box, store(), false);
    // With false the second record goes into the step already open, so the journal holds two
    // entries and a single undo empties the drawing.
    EXPECT_EQ(store().FDdata.Count(), 2);
    UndoJournal(store(), 0);
    EXPECT_EQ(store().Fdata.Count(), 0);

    // An empty pending string adds nothing and leaves the journal.
    MoziWaku_Touroku(*box, store());
    // The count is taken after a successful append, so the comparison below would catch an empty
    // string that starts a new step or adds an entry.
    const int32_t journal = store().FDdata.Count();
    sp.MoziRetu.clear();
    MoziWaku_Touroku(*box, store());
    EXPECT_EQ(store().Fdata.Count(), 1);
    EXPECT_EQ(store().FDdata.Count(), journal);
}

TEST_F(TextExtentRule, CopiesOfARecordWithANewString)
{
    Rdata src;
    src.ztyp = DrMozi;
    src.mx1 = 5;
    src.my1 = 5;
    src.mx2 = 50;
    src.my2 = 5;
    src.no = 1;
    // Group 9 and layer 3 differ from the box's write group and layer, and the end at 50 lies far
    // from any measured one, so a kept value cannot be mistaken for a recomputed one.
    src.glp = 9;
    src.lay = 3;
    src.flg = 1;

    // Replaces only the string and clears the mark; the end stays at 50 although "x" is much
    // shorter.
    MoziData_Add2(*box, src, "x", store(), true);
    EXPECT_EQ(at(0).glp, 9) << "group and layer kept";
    EXPECT_EQ(at(0).mx2, 50) << "end point kept";
    EXPECT_EQ(at(0).flg, 0);

    // The end follows the new string with the code correction.
    MoziData_Add3(*box, src, "^uab", true);
    // 5 + 5 + 0.75 - 4 + 0.25 = 7: two half steps for ^u are taken off and one half pitch is
    // added.
    EXPECT_DOUBLE_EQ(at(1).mx2, 5 + 4 * 1.25 + 3 * 0.25 - 4 + 0.25);
    EXPECT_EQ(at(1).flg, 0);

    // The start kept, or any start, even far left and below.
    MoziData_Add4(*box, src, "ab", std::nullopt);
    EXPECT_EQ(at(2).mx1, 5);
    EXPECT_EQ(at(2).mx2, 5 + 2.75);
    EXPECT_EQ(at(2).flg, 1) << "marks kept";
    MoziData_Add4(*box, src, "ab", Tpointdbl{-10000, -6000});
    EXPECT_EQ(at(3).mx1, -10000);
    EXPECT_EQ(at(3).my1, -6000);
    // The end is measured from the new start, so it moves along with it.
    EXPECT_EQ(at(3).mx2, -10000 + 2.75);
    // Nothing measured: the end point of the source stays.
    MoziData_Add4(*box, src, "##30/40/5/1/0/0", std::nullopt);
    // The string begins with its suffix, so no text is left to measure.
    EXPECT_EQ(at(4).mx2, 50);
    // Five records were added but only four are in the journal: the third appender's step replaced
    // the one before it, and the three calls of the fourth joined it.
    EXPECT_EQ(store().FDdata.Count(), 4)
        << "the third appender began a step, the fourth joins it";
}

TEST_F(TextExtentRule, EndPointsOfTheEndPointOperations)
{
    RkoteiSun& sp = box->SunPo;
    box->FMozi_No = 1;
    sp.MoziRetu = "^uab";
    sp.M_HD = {10, 20, 0, 0};
    MoziSyuten_Keisan(*box);
    // The same string measures 2 when stored, because the ^u correction applies there; here its
    // four characters count plainly as 5.75.
    EXPECT_EQ(sp.M_HD.x2, 10 + 5.75) << "no code correction, exactly along x";
    EXPECT_EQ(sp.M_HD.y2, 20);
    EXPECT_DOUBLE_EQ(box->Mozid, 4.0);

    // x2 and y2 go in as the old end, which supplies only the direction, and come out as the new
    // end. From (10, 20) towards (10, 30) that is straight up, so the length 2.75 gives y 22.75.
    double x2 = 10, y2 = 30;
    MoziSyuten_Keisan2(*box, "ab", 10, 20, x2, y2);
    // A tolerance is needed because the cosine of 90 degrees is not exactly zero in doubles.
    EXPECT_NEAR(x2, 10, 1e-12);
    EXPECT_DOUBLE_EQ(y2, 22.75) << "towards the old end";
}

} // namespace text_extent_rule_test
