// The batch attribute change and the string replacement on a selection made
// in code: codes per figure kind, restyled texts keeping the chosen point,
// the write group and layer, the replacement rules, and one undo per change.

#include "canvas/text_extent.h"
#include "commands/register_all_families.h"
#include "commands/text/batch_attribute_change.h"
#include "commands/undo/undo_delete.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace text_batch_change_test {

namespace {

// Fixture that gives a test a fresh canvas with three known text styles and no change requested. A
// test puts figures in the store with the add helpers, sets codes in box->SunPo, runs the change
// and reads the store again, since a changed figure need not keep its index.
class BatchChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        c.MakeCanvas([](const QString&, int) {});
        box = c.box.get();
        box->Resize(200, 100);
        canvastest::SetView(*box, 4, 1, 0, 0);
        box->FRing_han = 0;
        // "abcd" runs 40 mm in style 1 and 30 mm in style 2.
        for (auto [no, haba] : {std::pair{1, 200}, std::pair{2, 150}, std::pair{50, 100}}) {
            Rmoziretu2& st = box->FMyMoziRetu[no];
            // Haba counts tenths of a millimetre for a full-width character and a half-width one
            // takes half: 200 is 20 mm, so the four letters of "abcd" take 10 mm each.
            st.Haba = static_cast<uint16_t>(haba);
            st.takasa = 50;
            st.Pitch = 0;
        }
        // The current pen, line type, group and layer differ from the 2, 1, 3 and 5 that base()
        // gives a figure, so a value taken from the wrong side shows up.
        box->FPencol = 7;
        box->FPentyp = 4;
        box->FWriteGrupe_No = 4;
        box->FWriteReiya_No = 6;
        noChange();
    }
    void TearDown() override { c.FreeCanvas(); }

    // Sets the four attribute codes to 200, which leaves an attribute as it is, keeps a text's
    // start point and asks for no move to another group or layer. A test then sets just the code
    // it is about.
    void noChange()
    {
        RkoteiSun& sp = box->SunPo;
        sp.SenColzokuHenNo = sp.SentypzokuHenNo = sp.TenColzokuHenNo = sp.MozizokuHenNo = 200;
        sp.MoziZokuseiKitenNo = 0;
        sp.KakikomiLay = 0;
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& fig(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }
    // The only figure of a kind.
    const Rdata& only(ZuDrawType ztyp)
    {
        for (int32_t i = 0; i < count(); ++i)
            if (fig(i).ztyp == ztyp)
                return fig(i);
        // A missing kind is recorded as a failure and a blank static record is returned, so the
        // caller's reference stays valid and the remaining checks still run.
        ADD_FAILURE() << "no figure of kind " << int(ztyp);
        static Rdata none;
        return none;
    }
    QString textOf(const Rdata& t) { return store().FStrList.value(t.s); }

    // Common part of the added figures. FlgMarked makes them selected, which the batch change
    // requires before it touches a figure.
    Rdata base(ZuDrawType ztyp)
    {
        Rdata f;
        f.ztyp = ztyp;
        f.col = 2;
        f.typ = 1;
        f.glp = 3;
        f.lay = 5;
        f.flg = FlgMarked;
        return f;
    }
    // Opens an operation per figure, so an undo right after an add takes back that one figure.
    void add(const Rdata& f)
    {
        store().BeginOperation();
        store().data_add(f);
    }
    void addLine(double x1 = 1, double y1 = 1, double x2 = 20, double y2 = 1, uint16_t sflg2 = 0)
    {
        Rdata f = base(DrSen);
        f.x1 = x1, f.y1 = y1, f.x2 = x2, f.y2 = y2, f.sflg2 = sflg2;
        add(f);
    }
    void addCircle()
    {
        Rdata f = base(Dren);
        f.ex1 = 30, f.ey1 = 15, f.r = 3, f.henpei = 1, f.syurokaku = 0, f.kaisikaku = 0;
        add(f);
    }
    void addPoint()
    {
        Rdata f = base(DrTen);
        f.tx1 = 5, f.ty1 = 20;
        add(f);
    }
    // The string has to be in the list before its index is stored in the figure. The end point is
    // not set here: Moziokosahen_Ichi works it out from string, style and angle, and it needs the
    // index of the text just added.
    void addText(const QString& s = "abcd", uint16_t no = 1, double x = 10, double y = 10,
                 double angle = 0)
    {
        Rdata f = base(DrMozi);
        f.no = no;
        f.kakudo = angle;
        f.mx1 = x, f.my1 = y;
        store().FStrList.append(s);
        f.s = static_cast<int32_t>(store().FStrList.size() - 1);
        add(f);
        Moziokosahen_Ichi(*box, count() - 1);
    }
    // Adds one figure of each of the four kinds, which is what lets only() find a figure by kind
    // alone.
    void addAllKinds()
    {
        addLine();
        addCircle();
        addPoint();
        addText();
    }

    canvastest::CanvasWithBus c;
    // Borrowed from c, which owns the canvas; it must not be used after TearDown.
    TcadBox* box = nullptr;
};

} // namespace

TEST_F(BatchChange, CodesActOnTheirKindsOnly)
{
    // The first four numbers are the codes handed in; the remaining six are the attributes
    // expected afterwards.
    struct Case {
        const char* what;
        uint8_t senCol, senTyp, tenCol, mozi;
        uint8_t lineCol, lineTyp, circleCol, circleTyp, pointCol, textNo;
    };
    // Code 250 stands for the current pen 7 or type 4, and in that row the point takes pen 7 too
    // although its own code is 200. Type 19, pen 0 and style 50 are accepted, while pen 20 and
    // style 51 leave the figures alone.
    const Case cases[] = {
        {"pen 3, others unchanged", 3, 200, 200, 200, 3, 1, 3, 1, 2, 1},
        {"current pen and type", 250, 250, 200, 200, 7, 4, 7, 4, 7, 1},
        {"line type 19, point pen 0", 200, 19, 0, 200, 2, 19, 2, 19, 0, 1},
        {"pen 20 is no pen", 20, 200, 200, 200, 2, 1, 2, 1, 2, 1},
        {"style 50", 200, 200, 200, 50, 2, 1, 2, 1, 2, 50},
        {"style 51 is no style", 200, 200, 200, 51, 2, 1, 2, 1, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Starts a row with unmarked leftovers gone; without this the figures of the previous row
        // would stay in the store and only() would return those.
        store().All_clear();
        addAllKinds();
        RkoteiSun& sp = box->SunPo;
        sp.SenColzokuHenNo = k.senCol;
        sp.SentypzokuHenNo = k.senTyp;
        sp.TenColzokuHenNo = k.tenCol;
        sp.MozizokuHenNo = k.mozi;
        All_ZokuSeiHen(*box, false);
        // A changed figure replaces its old record, so four figures must remain four.
        ASSERT_EQ(count(), 4);
        EXPECT_EQ(only(DrSen).col, k.lineCol);
        EXPECT_EQ(only(DrSen).typ, k.lineTyp);
        EXPECT_EQ(only(Dren).col, k.circleCol);
        EXPECT_EQ(only(Dren).typ, k.circleTyp);
        EXPECT_EQ(only(DrTen).col, k.pointCol);
        EXPECT_EQ(only(DrMozi).no, k.textNo);
        EXPECT_EQ(only(DrMozi).col, 2) << "a text keeps its pen";
        EXPECT_EQ(textOf(only(DrMozi)), "abcd");
        for (int32_t i = 0; i < count(); ++i) {
            // The mark becomes FlgWasMarked even in the rows whose codes alter nothing, so a
            // second change needs the figures marked again.
            EXPECT_EQ(fig(i).flg, FlgWasMarked);
            EXPECT_EQ(fig(i).glp, 3);
            EXPECT_EQ(fig(i).lay, 5);
        }
    }
}

// Code 251 turns a line's sflg2 from 0 into 70 and code 252 turns 70 back into 0. The line holding
// 64 goes through both untouched.
TEST_F(BatchChange, TheLineMarkSetsAndClearsOnlyItsOwnValues)
{
    addLine(1, 1, 20, 1, 0);
    addLine(1, 5, 20, 5, 70);
    addLine(1, 9, 20, 9, 64);
    addCircle();
    // Keyed by the line's height, because a change may reorder the store.
    const auto words = [&] {
        std::map<double, uint16_t> w;
        for (int32_t i = 0; i < count(); ++i)
            if (fig(i).ztyp == DrSen)
                w[fig(i).y1] = fig(i).sflg2;
        return w;
    };
    const double tiltBefore = only(Dren).katamukiz;
    // Marks the figures afresh before the change, since the previous run left them as FlgWasMarked
    // and nothing would be selected.
    const auto mark = [&](uint8_t code) {
        for (int32_t i = 0; i < count(); ++i)
            store().Fdata.at(i).flg = FlgMarked;
        box->SunPo.SenColzokuHenNo = code;
        All_ZokuSeiHen(*box, false);
    };
    mark(251);
    // The second run shows that the code sets the mark and does not toggle it: 70 stays 70.
    mark(251);
    EXPECT_EQ(words(), (std::map<double, uint16_t>{{1, 70}, {5, 70}, {9, 64}}));
    EXPECT_EQ(only(Dren).katamukiz, tiltBefore) << "a circle carries no mark";
    // Code 251 must not be taken for a pen number.
    EXPECT_EQ(only(DrSen).col, 2);
    mark(252);
    EXPECT_EQ(words(), (std::map<double, uint16_t>{{1, 0}, {5, 0}, {9, 64}}));
}

// The text shrinks from 40 to 30 mm. With keep 0 the start at 10 stays; with 1 the middle at 30
// stays, giving 15 to 45; with 2 the end at 50 stays, giving 20 to 50. The value 7 behaves like 0.
// At an angle the shift runs along the text.
TEST_F(BatchChange, ARestyledTextKeepsTheChosenPoint)
{
    struct Case {
        uint8_t keep;
        double angle;
        double bx, by, ex, ey;
    };
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    const Case cases[] = {
        {0, 0, 10, 10, 40, 10},
        {1, 0, 15, 10, 45, 10},
        {2, 0, 20, 10, 50, 10},
        {7, 0, 10, 10, 40, 10},
        {1, 90, 10, 15, 10, 45},
        {2, 30, 10 + 10 * c30, 10 + 10 * s30, 10 + 40 * c30, 10 + 40 * s30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "keep " << int(k.keep) << " at " << k.angle);
        store().All_clear();
        addText("abcd", 1, 10, 10, k.angle);
        // Confirms the starting length of 40 mm, on which the expected points rest.
        ASSERT_NEAR(std::hypot(fig(0).mx2 - 10, fig(0).my2 - 10), 40, 1e-9);
        box->SunPo.MozizokuHenNo = 2;
        box->SunPo.MoziZokuseiKitenNo = k.keep;
        All_ZokuSeiHen(*box, false);
        const Rdata& t = only(DrMozi);
        EXPECT_NEAR(t.mx1, k.bx, 1e-9);
        EXPECT_NEAR(t.my1, k.by, 1e-9);
        EXPECT_NEAR(t.mx2, k.ex, 1e-9);
        EXPECT_NEAR(t.my2, k.ey, 1e-9);
        EXPECT_EQ(t.no, 2);
    }
}

// The flag argument or KakikomiLay 1 moves figures to the write group 4 and layer 6. KakikomiLay 2
// moves them to the group but keeps layer 5, and 0 without the flag moves nothing.
TEST_F(BatchChange, WriteGroupAndLayer)
{
    struct Case {
        const char* what;
        bool toWriteLayer;
        uint8_t kakikomi;
        uint8_t glp, lay;
    };
    const Case cases[] = {
        {"ﾚｲﾔ: the write group and layer", true, 0, 4, 6},
        {"ｸﾞﾙ-ﾌﾟ: the write group, own layer", false, 2, 4, 5},
        {"their own group and layer", false, 0, 3, 5},
        {"the write layer by code", false, 1, 4, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        store().All_clear();
        addAllKinds();
        box->SunPo.KakikomiLay = k.kakikomi;
        All_ZokuSeiHen(*box, k.toWriteLayer);
        ASSERT_EQ(count(), 4);
        for (int32_t i = 0; i < count(); ++i) {
            EXPECT_EQ(fig(i).glp, k.glp);
            EXPECT_EQ(fig(i).lay, k.lay);
            EXPECT_EQ(fig(i).col, 2) << "attributes unchanged";
        }
    }
}

TEST_F(BatchChange, OnlySelectedFiguresOfEditableLayersChange)
{
    addLine(1, 1, 20, 1);
    addLine(1, 5, 20, 5);
    // The second line is deselected and the third lies on a display-only layer, so each fails one
    // of the two conditions and just the line at height 1 may take pen 9.
    store().Fdata.at(1).flg = FlgNone;
    Rdata shown = base(DrSen);
    shown.y1 = shown.y2 = 9, shown.x2 = 20, shown.lay = 7;
    add(shown);
    // Indexed by group, then layer; it has to match the glp 3 and lay 7 of the third line.
    store().FRead_Check[3][7] = LayerDisplayOnly;
    box->SunPo.SenColzokuHenNo = 9;
    All_ZokuSeiHen(*box, false);
    ASSERT_EQ(count(), 3);
    for (int32_t i = 0; i < count(); ++i)
        EXPECT_EQ(fig(i).col, fig(i).y1 == 1 ? 9 : 2) << "the line at " << fig(i).y1;
}

TEST_F(BatchChange, EachChangeIsOneUndoStep)
{
    addAllKinds();
    box->SunPo.SenColzokuHenNo = 5;
    All_ZokuSeiHen(*box, false);
    box->SunPo.SenColzokuHenNo = 6;
    // The first change used up the selection; without marking again the second call would do
    // nothing and the undo would take back the first.
    for (int32_t i = 0; i < count(); ++i)
        store().Fdata.at(i).flg = FlgMarked;
    All_ZokuSeiHen(*box, false);
    ASSERT_EQ(only(DrSen).col, 6);
    Undo2(*box);
    ASSERT_EQ(count(), 4);
    EXPECT_EQ(only(DrSen).col, 5) << "the second change only is taken back";
    EXPECT_EQ(only(Dren).col, 5);
    EXPECT_EQ(textOf(only(DrMozi)), "abcd");
}

// With nothing selected neither call may open an undo step, so the undo that follows must still
// reach the operation that added the line.
TEST_F(BatchChange, NothingSelectedKeepsThePreviousStepUndoable)
{
    addLine();
    store().Fdata.at(0).flg = FlgNone;
    box->SunPo.SenColzokuHenNo = 5;
    All_ZokuSeiHen(*box, false);
    All_MoziHenKan(*box, "a", "b", false, false, true);
    EXPECT_EQ(only(DrSen).col, 2);
    Undo2(*box);
    EXPECT_EQ(count(), 0) << "the undo still takes the added line back";
}

TEST_F(BatchChange, ReplacementRules)
{
    struct Case {
        const char* text;
        const char* find;
        const char* by;
        bool matchCase, wholeOnly, widthsApart;
        QString expected;
    };
    // With wholeOnly the find string must be the entire text, so "abc" is left alone by "ab". With
    // widthsApart false the result comes out in full width even where nothing matches, and the two
    // half-width characters ｶﾞ count as the one character ガ.
    const Case cases[] = {
        {"Aa", "a", "b", false, false, true, "bb"},
        {"Aa", "a", "b", true, false, true, "Ab"},
        {"ab", "ab", "X", true, true, true, "X"},
        {"abc", "ab", "X", true, true, true, "abc"},
        {"xyz", "q", "r", true, false, false, QString::fromUtf16(u"ｘｙｚ")},
        {"xa", "ａ", "ｂ", true, false, false, QString::fromUtf16(u"ｘｂ")},
        {"ｶﾞ1", "ガ", "キ", true, false, false, QString::fromUtf16(u"キ１")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(ReplacedTextString(QString::fromUtf8(k.text), QString::fromUtf8(k.find),
                                     QString::fromUtf8(k.by), k.matchCase, k.wholeOnly,
                                     k.widthsApart),
                  k.expected);
    }
}

TEST_F(BatchChange, ReplacingInSelectedTexts)
{
    addText("Aa", 1, 10, 10);
    addText("aaaa", 1, 10, 20);
    addLine();
    store().Fdata.at(1).flg = FlgNone;
    All_MoziHenKan(*box, "", "b", false, false, true);
    All_MoziHenKan(*box, "a", "", false, false, true);
    // A run that reached the figures would have left FlgWasMarked here, so the mark still being
    // set proves that an empty find or replacement string returns early.
    EXPECT_EQ(store().Fdata.at(0).flg, FlgMarked) << "an empty string does nothing";
    All_MoziHenKan(*box, "a", "bcd", false, false, true);
    ASSERT_EQ(count(), 3);
    for (int32_t i = 0; i < count(); ++i) {
        const Rdata& f = fig(i);
        if (f.ztyp != DrMozi)
            continue;
        // Told apart by the base line height, as the store order may have changed.
        const bool selected = f.my1 == 10;
        EXPECT_EQ(textOf(f), selected ? "bcdbcd" : "aaaa");
        // The end point follows the new string: six characters of 10 mm.
        EXPECT_NEAR(f.mx2, selected ? 10 + 60 : 10 + 40, 1e-9);
    }
    // The change must leave no figures behind in the copy list.
    EXPECT_EQ(store().FCopydata.Count(), 0);
    Undo2(*box);
    ASSERT_EQ(count(), 3);
    for (int32_t i = 0; i < count(); ++i) {
        if (fig(i).ztyp == DrMozi) {
            // The order after an undo is left open; what matters is that "bcdbcd" is gone.
            EXPECT_TRUE(textOf(fig(i)) == "Aa" || textOf(fig(i)) == "aaaa")
                << textOf(fig(i)).toStdString();
        }
    }
}

} // namespace text_batch_change_test
