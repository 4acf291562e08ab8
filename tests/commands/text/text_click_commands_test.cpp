// The one-click text commands driven through the canvas as a user drives
// them: numbering, delete and cut; the pick band they share and the pick of
// the text-read modes.

#include "canvas/notifications.h"
#include "commands/register_all_families.h"
#include "commands/text/attribute_pick.h"
#include "commands/text/text_join.h"
#include "commands/text/text_pick_band.h"
#include "commands/undo/undo_delete.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace text_click_commands_test {

namespace {

// Shift states as a mouse press reports them: the button held down plus the modifier key. click()
// reads the button from the same bits.
constexpr uint8_t L = ssLeft, R = ssRight, SL = ssLeft | ssShift, SR = ssRight | ssShift,
                  CL = ssLeft | ssCtrl;

// A character's advance in the fixture's style 2: 2.5 mm full width, half
// of that for a half-width character, no pitch.
double Advance(QChar c) { return c.unicode() >= 0x100 ? 2.5 : 1.25; }

// Fixture for commands driven by clicks. Texts and lines go into the store and onto the draw list,
// click() sends a press and a release through the canvas, and the callbacks installed in SetUp
// record what the canvas reports in upCode, position and posted.
class TextClick : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(c.registry, c.services);
        c.MakeCanvas([this](const QString&, int message) {
            // Stored relative to WM_USER so that the numbers compare directly with the
            // canvas_notice values.
            posted.push_back(message - platform::WM_USER);
        });
        box = c.box.get();
        box->Fmessage_name = QStringLiteral("TFRycad1");
        box->Resize(200, 100);
        canvastest::SetView(*box, 4, 1, 0, 0); // 50 x 25 mm, 4 pixels a millimetre
        box->FRing_han = 0;
        for (int no : {1, 2}) {
            Rmoziretu2& st = box->FMyMoziRetu[no];
            // Tenths of a millimetre: 2.5 mm wide and 4 mm high. Styles 1 and 2 are the same size,
            // so switching between them leaves a text's length alone.
            st.Haba = 25;
            st.takasa = 40;
            st.Pitch = 0;
        }
        // The current style is 1 while the placed texts use 2, so a style read from a text is
        // visible as a change of this value.
        box->FMozi_No = 1;
        // Keeps the value FMhan1 has at the release of the button, the sign by which the panel
        // learns whether a click was used up.
        box->FMouse_up = [this](TcadBox& b, MouseButton, ShiftState, double, double) {
            upCode = b.FMhan1;
        };
        box->FBanGo_Click = [this](TcadBox&, Sbuttontype, int32_t& ichi, int, int) {
            position = ichi;
        };
        box->Paint_original(false);
    }
    void TearDown() override { c.FreeCanvas(); }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& fig(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }
    QString stringOf(int32_t i) { return store().FStrList.value(fig(i).s); }
    std::vector<QString> strings()
    {
        std::vector<QString> out;
        for (int32_t i = 0; i < count(); ++i)
            out.push_back(stringOf(i));
        return out;
    }

    // Takes millimetres and sends whole pixels, so a position is exact to about a quarter of a
    // millimetre. The release drops the button bits from the shift state, because the button is no
    // longer held, but keeps Shift and Ctrl.
    void click(uint8_t shift, double x, double y)
    {
        const int px = box->WorldToPixelX(x), py = box->WorldToPixelY(y);
        const MouseButton b = (shift & ssRight) ? MouseButton::Right : MouseButton::Left;
        box->MouseDown(b, ShiftState(shift), px, py);
        box->MouseUp(b, ShiftState(shift & ~(ssLeft | ssRight)), px, py);
    }

    // A placed text of style 2 from (x, y) to the right, group 3 layer 5,
    // pen 2, on the draw list.
    int32_t placeText(const QString& s, double x = 10, double y = 10, uint8_t yt = 0)
    {
        double len = 0;
        for (QChar ch : s)
            len += Advance(ch);
        Rdata t;
        t.ztyp = DrMozi;
        t.mx1 = x;
        t.my1 = y;
        // The end point is computed here from Advance() and not by the program, which gives the
        // tests an independent measure. A vertical text runs downward, so its end lies below its
        // start and its angle is 270.
        t.mx2 = yt == YtVertical ? x : x + len;
        t.my2 = yt == YtVertical ? y - len : y;
        t.y_t = yt;
        t.kakudo = yt == YtVertical ? 270 : 0;
        t.no = 2;
        t.col = 2;
        t.glp = 3;
        t.lay = 5;
        // The index kept in t.s is that of the string just appended, so the append comes first.
        store().FStrList.append(s);
        t.s = static_cast<int32_t>(store().FStrList.size() - 1);
        // Makes the text an undo step of its own, so an undo after a command takes back the
        // command and leaves the text.
        store().BeginOperation();
        const int32_t i = store().data_add(t);
        cull();
        return i;
    }
    // Rebuilds the draw list for the current view. It has to follow any direct change of the
    // store, because the picks work on what that list holds.
    void cull()
    {
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                               box->Fbairitu, false);
    }
    // The middle of character k of s placed at x, just above the base line.
    static double charMiddle(const QString& s, int k, double x = 10)
    {
        for (int i = 0; i < k; ++i)
            x += Advance(s[i]);
        // For "A10" and k = 2 this is 10 + 1.25 + 1.25 + 0.625 = 13.125.
        return x + Advance(s[k]) / 2;
    }

    // Counts the pixels that differ between a copy taken earlier and the present back buffer; the
    // canvas must not have been resized in between.
    int differingPixels(const QImage& before)
    {
        int n = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                n += box->backBuffer.pixel(x, y) != before.pixel(x, y);
        return n;
    }

    // Delivers the messages still waiting in the event queue, then empties the record, so a call
    // returns what arrived since the previous call.
    std::vector<int> notices()
    {
        QCoreApplication::sendPostedEvents();
        std::vector<int> out;
        out.swap(posted);
        return out;
    }
    // By default a line lies in group 0, layer 3, away from the texts in group 3, layer 5, so a
    // layer setting can hit one kind and spare the other.
    int32_t placeLine(double x1, double y1, double x2, double y2, uint8_t col = 3, uint8_t typ = 2,
                      uint8_t glp = 0, uint8_t lay = 3)
    {
        Rdata l;
        l.ztyp = DrSen;
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        l.col = col;
        l.typ = typ;
        l.glp = glp;
        l.lay = lay;
        store().BeginOperation();
        const int32_t i = store().data_add(l);
        cull();
        return i;
    }

    std::vector<int> posted;
    canvastest::CanvasWithBus c;
    TcadBox* box = nullptr;
    // The value -1 means that no button release has been reported yet.
    int upCode = -1;
    // The last position a command asked the panel to refresh; tests reset it to -1 to see whether
    // a click asks again.
    int32_t position = -1;
};

} // namespace

TEST_F(TextClick, NumberingStepsTheClickedPartOfEachText)
{
    struct Case {
        const char16_t* before;
        int at; // clicked character
        uint8_t shift;
        const char16_t* after;
    };
    // A left click counts up and a right click down, stopping at 0 and wrapping between A and Z.
    // Leading zeros keep their place, as in 009 to 010, and full-width characters stay full width.
    // Clicking the 1 of "12" gives 22. With Shift either button removes the clicked character, and
    // Ctrl changes nothing.
    const Case cases[] = {
        {u"A9", 1, L, u"A10"},   {u"A10", 2, R, u"A9"},   {u"0", 0, R, u"0"},
        {u"09", 1, L, u"10"},    {u"009", 2, L, u"010"},  {u"Z", 0, L, u"A"},
        {u"A", 0, R, u"Z"},      {u"Ｚ", 0, L, u"Ａ"},    {u"Ａ９", 1, L, u"Ａ１０"},
        {u"12", 0, L, u"22"},    {u"A-1", 1, SL, u"A1"},  {u"A-1", 1, SR, u"A1"},
        {u"A1", 1, CL, u"A1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.before).toStdString() + " click " +
                     std::to_string(k.at));
        store().cls();
        store().cls2();
        box->FButonType = dtnanbering;
        const QString before = QString::fromUtf16(k.before);
        placeText(before);
        store().Dcls();
        click(k.shift, charMiddle(before, k.at), 11);
        ASSERT_EQ(count(), 1);
        const QString after = QString::fromUtf16(k.after);
        EXPECT_EQ(stringOf(0), after);
        EXPECT_EQ(fig(0).mx1, 10);
        EXPECT_EQ(fig(0).no, 2);
        EXPECT_EQ(fig(0).glp, 3);
        EXPECT_EQ(fig(0).lay, 5);
        EXPECT_EQ(fig(0).col, 2);
        // An unchanged text has opened no undo step, so an undo there would take back the placing
        // of the text itself.
        if (after != before) {
            double len = 0;
            for (QChar ch : after)
                len += Advance(ch);
            // For "A9" to "A10" the end moves from 12.5 to 13.75.
            EXPECT_DOUBLE_EQ(fig(0).mx2, 10 + len) << "the end follows the new string";
            Undo2(*box);
            ASSERT_EQ(count(), 1);
            EXPECT_EQ(stringOf(0), before) << "one undo brings the old text back";
        }
    }
}

TEST_F(TextClick, NumberingClicksFollowEachOtherAndKeepTheUndoOfTheLastChange)
{
    box->FButonType = dtnanbering;
    placeText("A7");
    placeText("B-", 10, 20);
    // Quick clicks on one spot, each before any redraw: every click finds
    // the text the previous one left.
    for (int i = 0; i < 3; ++i)
        click(L, charMiddle("A7", 1), 11);
    ASSERT_EQ(count(), 2);
    // Three steps lead from A7 over A8 and A9 to A10. The changed text is stored again at the end,
    // which is why "B-" now comes first.
    EXPECT_EQ(strings(), (std::vector<QString>{"B-", "A10"}));

    click(L, charMiddle("B-", 1), 21);
    EXPECT_EQ(strings(), (std::vector<QString>{"B-", "A10"})) << "a symbol forms no series";
    Undo2(*box);
    EXPECT_EQ(strings(), (std::vector<QString>{"B-", "A9"}))
        << "the click that changed nothing left the previous step undoable";

    // Overlapping texts: the shorter one is stepped.
    placeText("C1", 30, 10);
    placeText("C1000", 30, 10);
    // Both texts start at the same point, so the click at 31.875 lies on the second character of
    // either one.
    click(L, charMiddle("C1", 1, 30), 11);
    EXPECT_EQ(stringOf(count() - 1), "C2");

    // Cleared so that the next check cannot pass on the value of an earlier click.
    upCode = -1;
    click(R, 45, 3);
    EXPECT_EQ(upCode, 2) << "a right click on nothing offers the panel's command list";
    click(L, 45, 3);
    EXPECT_EQ(upCode, 0);
}

// The right button deletes and the left button cuts. The delete picks "ab" although "abcd" was
// placed earlier, while the cut takes "abcd" for being first.
TEST_F(TextClick, DeleteTakesTheShorterOfOverlappingTextsAndCutTheFirst)
{
    box->FButonType = dtMoziDel;
    placeText("abcd");
    placeText("ab");
    click(R, 10.5, 11);
    EXPECT_EQ(strings(), (std::vector<QString>{"abcd"}));
    EXPECT_EQ(position, 49) << "the layer bar is refreshed";
    EXPECT_EQ(upCode, 0);
    Undo2(*box);
    ASSERT_EQ(count(), 2);

    // The cut deals with the first text of the draw list only.
    store().Dcls();
    // The border between a and b lies at 10 + 1.25 = 11.25. A click just past it cuts there and
    // leaves "a" from 10 to 11.25 and "bcd" from 11.25 to 15.
    click(L, 11.25 + 0.1, 11);
    ASSERT_EQ(count(), 3);
    // Sorted because the order in which the two pieces are stored is not part of the rule.
    std::vector<QString> s = strings();
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, (std::vector<QString>{"a", "ab", "bcd"}));
    for (int32_t i = 0; i < count(); ++i) {
        if (stringOf(i) == "bcd") {
            EXPECT_DOUBLE_EQ(fig(i).mx1, 11.25) << "the rest starts at the second character";
            EXPECT_DOUBLE_EQ(fig(i).mx2, 15);
        }
        if (stringOf(i) == "a") {
            EXPECT_DOUBLE_EQ(fig(i).mx2, 11.25);
        }
        EXPECT_EQ(fig(i).no, 2);
        EXPECT_EQ(fig(i).lay, 5);
        EXPECT_EQ(fig(i).col, 2);
    }
    Undo2(*box);
    s = strings();
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, (std::vector<QString>{"ab", "abcd"})) << "one undo rejoins the cut";
}

TEST_F(TextClick, DeleteAndCutMissesChangeNothing)
{
    box->FButonType = dtMoziDel;
    placeText("abcd");
    placeText("xy", 30, 10);
    position = -1;
    click(R, 45, 3);
    EXPECT_EQ(upCode, 1) << "a right click on nothing passes to the panel";
    EXPECT_EQ(position, 49);
    EXPECT_EQ(count(), 2);

    // The nearest border is the start at 10 here and the end at 15 for the next click. A cut at
    // either would leave a piece without characters, so both clicks are ignored.
    click(L, 10.2, 11); // before the first character
    click(L, 14.8, 11); // the last half of the last character
    EXPECT_EQ(strings(), (std::vector<QString>{"abcd", "xy"}));

    // The text deleted was the last figure: a second click on its spot
    // meets the other text, moved into the freed place, nowhere.
    click(R, 31, 11);
    EXPECT_EQ(strings(), (std::vector<QString>{"abcd"}));
    // After the delete the store holds one figure, so an index remembered from the first click
    // would point past it. The click has to count as a miss, which upCode 1 reports.
    click(R, 31, 11);
    EXPECT_EQ(upCode, 1);
    EXPECT_EQ(strings(), (std::vector<QString>{"abcd"}));
}

TEST_F(TextClick, CutReadsTheSuffixHeightAndDeleteTheStyleHeight)
{
    box->FButonType = dtMoziDel;
    // Style height 4 mm, the suffix asks for 8 mm.
    placeText("abcd##25/80");
    // The click is 6 mm above the base line at 10: beyond the 4 mm of the style but within the 8
    // mm of the suffix, so the delete misses and the cut below hits.
    click(R, 11, 16);
    EXPECT_EQ(count(), 1) << "above the style's height: not the delete's";
    click(L, 11.35, 16);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(stringOf(count() - 2), "a");

    // A vertical text: the cut looks across by the style's width, the
    // delete by its height.
    store().cls();
    store().cls2();
    placeText("abcd", 20, 20, YtVertical);
    // Vertical writing runs downward; its band lies to the left of that,
    // on the +x side. 3 mm across: within the height, beyond the width.
    click(L, 23, 20 - 2.5 - 0.1);
    EXPECT_EQ(count(), 1) << "beyond the width: not the cut's";
    click(R, 23, 18);
    EXPECT_EQ(count(), 0);
}

TEST_F(TextClick, CutShowsTheHitMarkerWithoutFrames)
{
    box->FButonType = dtMoziDel;
    placeText("abcd");
    box->Paint_original(false);
    const QImage before = box->backBuffer.copy();
    // With the frames switched off the marker is the feedback left to look for.
    box->FStrWakuView = false;
    click(L, 11.35, 11);
    ASSERT_EQ(count(), 2);
    // The cut point is the border after the first character, on the base line; the loops compare a
    // square reaching 6 pixels to each side of it.
    const int cx = box->WorldToPixelX(11.25), cy = box->WorldToPixelY(10);
    int changed = 0;
    for (int y = cy - 6; y <= cy + 6; ++y)
        for (int x = cx - 6; x <= cx + 6; ++x)
            changed += box->backBuffer.pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(changed, 0) << "the cut point is marked";
}

TEST_F(TextClick, TheReadPickTakesOnlyEditableTextsOnTheirBand)
{
    placeText("abcd");
    Rdata line;
    line.ztyp = DrSen;
    line.x1 = 0;
    // The line runs through the text's band at the very height of the clicks, so the pick must
    // pass over it and still find the text.
    line.y1 = 11;
    line.x2 = 40;
    line.y2 = 11;
    line.col = 1;
    line.typ = 1;
    store().data_add(line);
    cull();
    box->FPencol = 7;
    box->FPentyp = 3;
    box->FMozi_No = 1;
    EXPECT_FALSE(Moziyomu_Hit(*box, 12, 9)) << "below the base line";
    EXPECT_FALSE(Moziyomu_Hit(*box, 30, 11)) << "lines are not read";
    ASSERT_TRUE(Moziyomu_Hit(*box, 12, 11));
    EXPECT_EQ(box->FMozi_No, 2);
    EXPECT_EQ(box->SunPo.ZokuSeiData.ztyp, DrMozi);
    // The text gives its style, but the pen and line type handed on are the current 7 and 3, not
    // the text's own pen 2.
    EXPECT_EQ(box->SunPo.ZokuSeiData.col, 7);
    EXPECT_EQ(box->SunPo.ZokuSeiData.typ, 3);
    EXPECT_EQ(box->SunPo.ZokuSeiData.flg, 0);

    // A text running out of the view is read on its visible part only.
    placeText("abcdefghijklmnopqrstuvwxyz0123456789", 40, 20);
    // The 36 characters take 45 mm, from 40 to 85, while the view ends at 50. A click at 49 is on
    // the part still visible.
    EXPECT_TRUE(Moziyomu_Hit(*box, 49, 21));

    store().FRead_Check[3][5] = 1; // display only
    // Set back to 1 so that the check after the refused pick can tell an untouched style from one
    // read earlier.
    box->FMozi_No = 1;
    EXPECT_FALSE(Moziyomu_Hit(*box, 12, 11));
    EXPECT_EQ(box->FMozi_No, 1);
}

TEST_F(TextClick, JoinPutsTheOtherTextBeforeAfterOrInsideTheSource)
{
    struct Case {
        const char* name;
        const char* source;
        uint8_t first;
        double firstX;
        uint8_t second;
        std::vector<QString> after; // the drawing's strings, in store order
    };
    // "ABC" runs from 10 to 13.75, so 10.3 puts the other text in front and 13.5 behind. A first
    // click with the right button asks for an insertion: 12.6 is just past the border at 12.5, so
    // "XY" goes before the C. The second button decides whether the other text is moved (left) or
    // copied (right).
    const Case cases[] = {
        {"nearer the base point", "ABC", L, 10.3, L, {"XYABC"}},
        {"nearer the end point", "ABC", L, 13.5, L, {"ABCXY"}},
        {"copied", "ABC", L, 13.5, R, {"XY", "ABCXY"}},
        {"inserted at the third character", "ABCD", R, 12.6, L, {"ABXYCD"}},
        {"inserted before the first character", "ABCD", R, 10.1, L, {"ABCD", "XY"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        store().cls();
        store().cls2();
        box->FButonType = dtRenKetuMozi;
        // The join takes two clicks and keeps its progress in FB_Switch: _off waits for the
        // source, on1 for the other text.
        box->FB_Switch = _Bswitch::_off;
        placeText(k.source);
        placeText("XY", 30, 20);
        click(k.first, k.firstX, 11);
        EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
        EXPECT_EQ(fig(0).flg, FlgMarked) << "the source is highlighted";
        position = -1;
        click(k.second, 30.5, 21);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        EXPECT_EQ(strings(), k.after);
        if (k.after.size() == 2 && k.after[0] == k.source)
            continue; // nothing joined
        EXPECT_EQ(position, 49);
        // The joined text is stored last and takes over the base point and layer of the source,
        // not those of the other text.
        const Rdata& joined = fig(count() - 1);
        EXPECT_EQ(joined.mx1, 10);
        EXPECT_EQ(joined.my1, 10);
        EXPECT_EQ(joined.flg, 0);
        EXPECT_EQ(joined.lay, 5);
        // Five half-width characters give 10 + 6.25 = 16.25.
        EXPECT_DOUBLE_EQ(joined.mx2, 10 + 1.25 * stringOf(count() - 1).size());
        Undo2(*box);
        std::vector<QString> back = strings();
        std::sort(back.begin(), back.end());
        EXPECT_EQ(back, (std::vector<QString>{QString(k.source), "XY"})) << "one undo";
    }
}

TEST_F(TextClick, AJoinCancelledOrOvertakenLeavesTheTextsAlone)
{
    box->FButonType = dtRenKetuMozi;
    placeText("ABC");
    placeText("XY", 30, 20);
    placeText("PQ", 30, 5);
    box->Paint_original(false);
    // Reference picture without a highlight, taken before the first click.
    const QImage shown = box->backBuffer.copy();

    click(L, 13.5, 11);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_GT(differingPixels(shown), 0) << "the source is drawn highlighted";
    // Cancelling has to take the mark off the source as well as reset the step, or the text would
    // stay highlighted and selected.
    box->All_Esc(true);
    EXPECT_EQ(fig(0).flg, 0);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);

    // The source moved under the command between the clicks: the second
    // click joins nothing.
    click(L, 30.3, 6); // PQ, the last figure
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    store().BeginOperation();
    // PQ was picked as figure 2 and is now figure 0, so the index kept from the first click no
    // longer names it. The join must notice this and end without touching a text.
    store().data_del(0); // PQ moves into the freed place
    cull();
    click(L, 30.5, 21);
    EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
    EXPECT_EQ(strings(), (std::vector<QString>{"PQ", "XY"}));

    // An undo between the clicks ends the join.
    click(L, 30.3, 6);
    ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
    Undo2(*box);
    const std::vector<QString> afterUndo = strings();
    click(L, 30.5, 21);
    EXPECT_EQ(strings(), afterUndo) << "the second click is a first pick again";

    // A second click on the source itself joins nothing and waits.
    box->All_Esc(true);
    // After the cancel this is a first pick, so the next click on the same spot meets the source
    // itself.
    click(L, 30.5, 21);
    click(L, 30.5, 21);
    EXPECT_EQ(box->FB_Switch, _Bswitch::on1);
    EXPECT_EQ(strings(), afterUndo);
}

TEST_F(TextClick, AClickAsNearBothEndsJoinsAfterTheSource)
{
    placeText("ABCD"); // 10 .. 15
    int32_t index = -1;
    bool after = false;
    // index and after are filled in by the call. The middle of the text is 12.5: a click exactly
    // there counts as after, and one at 12.4 as before.
    ASSERT_TRUE(RenKetuMozi_ZengoHit(*box, index, false, 12.5, 11, after));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(after);
    ASSERT_TRUE(RenKetuMozi_ZengoHit(*box, index, false, 12.4, 11, after));
    EXPECT_FALSE(after);
}

TEST_F(TextClick, TheAxisAngleRunsFromTheLinesEndNearerTheClick)
{
    placeLine(0, 10, 10, 10);
    Rdata circle;
    circle.ztyp = Dren;
    circle.ex1 = 30;
    circle.ey1 = 10;
    circle.r = 3;
    circle.henpei = 1;
    circle.kaisikaku = 0;
    circle.syurokaku = 360;
    circle.col = 1;
    circle.typ = 1;
    circle.lay = 3;
    store().data_add(circle);
    cull();
    struct Case {
        double x, y, angle;
    };
    // From the end at 10 the line runs back at 180 degrees and from the end at 0 it runs at 0. A
    // click at 5 is as near to both and gives 180. The last click is on the circle's rim, 3 mm
    // from its centre.
    for (const Case& k : {Case{9, 10, 180}, Case{1, 10, 0}, Case{5, 11, 180}, Case{33, 10, 77}}) {
        SCOPED_TRACE(k.x);
        box->FButonType = dtDraf;
        // A value no line here produces, so an angle left alone can be told from one that was
        // read.
        box->SunPo.Zikukaku = 77;
        // The pick is laid over the running command, which must be current again after the click
        // whether or not an angle was read.
        box->dtcommand_Stock(dtzikukaku2);
        click(L, k.x, k.y);
        EXPECT_DOUBLE_EQ(box->SunPo.Zikukaku, k.angle) << "a circle leaves the angle";
        EXPECT_EQ(box->FButonType, dtDraf);
    }
}

TEST_F(TextClick, AttributePickTakesLinesAndTextsAndChangeGivesThemTheCurrentOnes)
{
    placeLine(0, 10, 10, 10, 3, 2, 0, 3);
    placeText("abcd", 20, 10); // style 2, group 3 layer 5
    box->FPencol = 1;
    box->FPentyp = 1;
    box->FButonType = dtDraf;
    box->dtcommand_Stock(dtzokusei);
    position = -1;
    // A successful pick refreshes position 20; a successful change, further down, refreshes
    // position 45.
    click(L, 5, 10.2);
    EXPECT_EQ(position, 20);
    EXPECT_EQ(box->SunPo.ZokuSeiData.col, 3);
    EXPECT_EQ(box->SunPo.ZokuSeiData.typ, 2);
    EXPECT_EQ(box->FButonType, dtDraf);

    box->dtcommand_Stock(dtzokusei);
    click(L, 21, 11);
    EXPECT_EQ(position, 20);
    // The text hands over its style 2, while the pen checked next is the current 1 and not the
    // text's 2.
    EXPECT_EQ(box->FMozi_No, 2);
    EXPECT_EQ(box->SunPo.ZokuSeiData.col, 1) << "a text lends no pen";
    EXPECT_EQ(notices(), std::vector<int>{}) << "not entered from the text command";
    // The notice goes out when the pick was started from the text command; the same click from
    // dtDraf just before sent none.
    box->FButonType = dtMozi;
    box->dtcommand_Stock(dtzokusei);
    click(L, 21, 11);
    EXPECT_EQ(notices(), std::vector<int>{canvas_notice::TextAttributesPicked});

    // The change: the line moves to the write layer with the current pen.
    box->FWriteGrupe_No = 1;
    box->FWriteReiya_No = 5;
    box->FPencol = 4;
    box->FPentyp = 3;
    box->FButonType = dtDraf;
    box->dtcommand_Stock(dtZokuseiHen);
    // The change answers to the right button, so the left click ends without effect and the
    // command is started again for the next click.
    click(L, 5, 10.2);
    EXPECT_EQ(fig(0).col, 3) << "a left click does not change";
    box->dtcommand_Stock(dtZokuseiHen);
    click(R, 5, 10.2);
    EXPECT_EQ(position, 45);
    // The changed line is stored anew at the end of the list, so it is no longer figure 0.
    const Rdata& line = fig(count() - 1);
    EXPECT_EQ(line.ztyp, DrSen);
    EXPECT_EQ(line.glp, 1);
    EXPECT_EQ(line.lay, 5);
    EXPECT_EQ(line.col, 4);
    EXPECT_EQ(line.typ, 3);
    Undo2(*box);
    // Counts the lines as well as checking them: an undo that restored the old line but kept the
    // changed one would give 2.
    int32_t lines = 0;
    for (int32_t i = 0; i < count(); ++i)
        if (fig(i).ztyp == DrSen) {
            ++lines;
            EXPECT_EQ(fig(i).glp, 0);
            EXPECT_EQ(fig(i).lay, 3);
            EXPECT_EQ(fig(i).col, 3);
        }
    EXPECT_EQ(lines, 1) << "one undo brings the old line back";

    // A display-only layer: never changed; Shift+left picks it.
    store().FRead_Check[0][3] = 1;
    cull();
    box->dtcommand_Stock(dtzokusei);
    click(R, 5, 10.2);
    EXPECT_EQ(store().Fdata.Count(), 2);
    for (int32_t i = 0; i < count(); ++i)
        if (fig(i).ztyp == DrSen) {
            EXPECT_EQ(fig(i).col, 3);
        }
    box->dtcommand_Stock(dtzokusei);
    box->SunPo.ZokuSeiData = Rdata();
    // Drno marks the data as empty, so the plain click can be seen to leave it alone and the click
    // with Shift to fill it.
    box->SunPo.ZokuSeiData.ztyp = Drno;
    click(L, 5, 10.2);
    EXPECT_EQ(box->SunPo.ZokuSeiData.ztyp, Drno);
    box->dtcommand_Stock(dtzokusei);
    click(SL, 5, 10.2);
    EXPECT_EQ(box->SunPo.ZokuSeiData.ztyp, DrSen);
}

// The prompt a pick shows in the corner is the one the user should read:
// the corner after the click must equal the same corner with the expected
// prompt written on the untouched screen.
TEST_F(TextClick, PicksTellWhatTheyReadInTheCorner)
{
    placeLine(0, 10, 10, 10, 3, 2);
    placeText("abcd", 20, 10); // style 2
    // The strip covers the full width of the canvas and its top 30 pixels, enough to catch a
    // prompt of another length.
    const QRect corner(0, 0, 200, 30);
    struct Case {
        Sbuttontype mode;
        double x, y;
        const char16_t* prompt;
    };
    for (const Case& k : {Case{dtzokusei, 5, 10.2, u"線色No.3 線種No.2"}, Case{dtzokusei, 21, 11, u"文字No.2"},
                          Case{dtzokusei, 40, 20, u"読取失敗 "}, Case{dtzikukaku2, 40, 20, u"未読取り "}}) {
        const QString prompt = QString::fromUtf16(k.prompt);
        SCOPED_TRACE(prompt.toStdString());
        // Wipes the prompt of the previous case, so that the blank picture really is one.
        box->Paint_original(false);
        const QImage blank = box->backBuffer.copy(corner);
        box->FButonType = dtDraf;
        box->dtcommand_Stock(k.mode);
        click(L, k.x, k.y);
        const QImage shown = box->backBuffer.copy(corner);
        ASSERT_NE(shown, blank) << "nothing was shown";
        box->Paint_original(false);
        // Makes sure the repaint has removed the prompt; otherwise the expected one would be drawn
        // over it and the comparison would prove nothing.
        ASSERT_EQ(box->backBuffer.copy(corner), blank);
        box->Gamen_Msg(prompt, false);
        EXPECT_EQ(shown, box->backBuffer.copy(corner));
    }
}

TEST_F(TextClick, AChangedTextKeepsItsWritingDirectionAndLayer)
{
    placeText("ab", 20, 20, YtVertical); // style 2: 2.5 mm steps
    Rmoziretu2& st = box->FMyMoziRetu[4];
    // Style 4 is 5 mm wide and 3 mm high. Measured by height, two half-width characters take 2 x
    // 1.5 = 3 mm and end at 17; measured by width they would end at 15.
    st.Haba = 50;
    st.takasa = 30;
    st.Pitch = 0;
    box->FMozi_No = 4;
    box->FPencol = 6;
    // The text is vertical, so the current direction would turn it if the change took it over.
    box->SunPo.y_t = 0; // horizontal writing is current
    box->FButonType = dtDraf;
    box->dtcommand_Stock(dtZokuseiHen);
    click(R, 21, 19);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(stringOf(0), "ab");
    EXPECT_EQ(fig(0).no, 4);
    EXPECT_EQ(fig(0).col, 6);
    EXPECT_EQ(fig(0).glp, 3);
    EXPECT_EQ(fig(0).lay, 5);
    EXPECT_EQ(fig(0).y_t, YtVertical);
    EXPECT_DOUBLE_EQ(fig(0).mx1, 20);
    EXPECT_NEAR(fig(0).mx2, 20, 1e-9) << "still running down";
    // Two half-width characters, each half the new height down.
    EXPECT_NEAR(fig(0).my2, 20 - 2 * 1.5, 1e-9) << "measured by the new height";
}

// A text whose string is empty: one read from a file keeps the end point
// of the string it no longer has, so its band can be clicked.
TEST_F(TextClick, ATextWithoutCharactersIsChangedInPlaceNeverLost)
{
    // Run once with the text as figure 0 and sole entry, and once behind other figures, since the
    // text is taken out and stored again and the store is briefly empty in one case but not in the
    // other.
    for (const bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "the only figure" : "among others");
        store().cls();
        store().cls2();
        if (!alone) {
            placeLine(0, 20, 10, 20);
            placeText("XY", 30, 20);
        }
        const int32_t i = placeText("", 10, 10);
        // placeText gives an empty string no length. The end is moved to 15 by hand, then
        // touched() reports the direct edit and cull() brings it to the draw list, so that the
        // click at 12 finds a band.
        store().Fdata[static_cast<size_t>(i)].mx2 = 15;
        store().Fdata.touched(i);
        cull();
        const int32_t before = count();
        box->FPencol = 6;
        box->FPentyp = 3;
        box->FMozi_No = 1;
        box->FButonType = dtDraf;
        box->dtcommand_Stock(dtZokuseiHen);
        position = -1;
        click(R, 12, 11);
        EXPECT_EQ(position, 45) << "changed, not refused";
        ASSERT_EQ(count(), before);
        const Rdata& t = fig(count() - 1);
        EXPECT_EQ(t.ztyp, DrMozi);
        EXPECT_EQ(stringOf(count() - 1), QString());
        EXPECT_EQ(t.col, 6);
        EXPECT_EQ(t.typ, 3);
        EXPECT_EQ(t.no, 1);
        EXPECT_EQ(t.glp, 3);
        EXPECT_EQ(t.lay, 5);
        EXPECT_EQ(t.mx1, 10);
        EXPECT_EQ(t.mx2, 15) << "no character to measure: the end stays";

        Undo2(*box);
        ASSERT_EQ(count(), before) << "one undo step";
        // Looks for the old text by its empty string and counts the finds, so a changed copy left
        // next to it would give 2.
        int32_t empty = 0;
        for (int32_t k = 0; k < count(); ++k)
            if (fig(k).ztyp == DrMozi && stringOf(k).isEmpty()) {
                ++empty;
                EXPECT_EQ(fig(k).col, 2);
                EXPECT_EQ(fig(k).no, 2);
                EXPECT_EQ(fig(k).mx2, 15);
            }
        EXPECT_EQ(empty, 1) << "the old text is back, the changed one gone";
    }
}

// Joining two texts without characters leaves one text without characters
// at the source's place, not nothing.
TEST_F(TextClick, JoiningTwoTextsWithoutCharactersKeepsOne)
{
    for (const bool move : {true, false}) {
        SCOPED_TRACE(move ? "moved" : "copied");
        store().cls();
        store().cls2();
        box->FButonType = dtRenKetuMozi;
        box->FB_Switch = _Bswitch::_off;
        for (const double y : {10.0, 20.0}) {
            // The source lies at height 10 and the other text at 20. Both get an end at 15 by
            // hand, as their empty strings give them no band to click.
            const int32_t i = placeText("", 10, y);
            store().Fdata[static_cast<size_t>(i)].mx2 = 15;
            store().Fdata.touched(i);
        }
        placeLine(0, 2, 40, 2);
        cull();
        click(L, 12, 11); // the source, joined before or after
        ASSERT_EQ(box->FB_Switch, _Bswitch::on1);
        click(move ? L : R, 12, 21);
        EXPECT_EQ(box->FB_Switch, _Bswitch::_off);
        int32_t texts = 0;
        for (int32_t k = 0; k < count(); ++k)
            texts += fig(k).ztyp == DrMozi;
        // Moving uses up the other text and leaves the joined one; copying leaves the other text
        // beside it.
        EXPECT_EQ(texts, move ? 1 : 2);
        const Rdata& joined = fig(count() - 1);
        EXPECT_EQ(joined.ztyp, DrMozi);
        EXPECT_EQ(stringOf(count() - 1), QString());
        // Height 10 shows that the remaining text stands at the source's place and not at the
        // other's.
        EXPECT_EQ(joined.my1, 10);
        Undo2(*box);
        texts = 0;
        for (int32_t k = 0; k < count(); ++k)
            texts += fig(k).ztyp == DrMozi;
        EXPECT_EQ(texts, 2) << "one undo brings both back";
    }
}

TEST_F(TextClick, TextReadingFillsTheBufferForThePanelThatAsked)
{
    placeText("A", 10, 10);
    placeText("B", 20, 10);
    placeText("C", 30, 10);
    placeText("D", 40, 10);
    box->FButonType = dtRenSunpoCyusin;
    box->dtcommand_Stock(dtMoziyomu2);
    // In this mode reading goes on from click to click: the strings are appended in click order
    // with two dots between them, and a notice is sent for each.
    for (double x : {10.5, 20.5, 30.5})
        click(L, x, 11);
    EXPECT_EQ(box->SunPo.MoziRetu2, "A..B..C");
    EXPECT_EQ(notices(), (std::vector<int>{canvas_notice::TextRead, canvas_notice::TextRead,
                                           canvas_notice::TextRead}));
    // A right click on an empty spot finishes the series; it sends a different notice and leaves
    // the collected string as it is.
    click(R, 45, 3);
    EXPECT_EQ(notices(), std::vector<int>{canvas_notice::ReadingFinished});
    EXPECT_EQ(box->SunPo.MoziRetu2, "A..B..C");
    EXPECT_EQ(box->FButonType, dtMoziyomu2) << "the leader panel ends the reading";

    struct Step {
        uint8_t shift;
        double x;
        const char* want;
    };
    box->SunPo.MoziRetu2 = "A";
    // This mode reads a single text and returns to the command before it. Coming from the leader
    // command, Shift with the left button puts the new string in front, the right button puts it
    // behind, and a plain left click replaces what was there.
    for (const Step& k : {Step{SL, 20.5, "B..A"}, Step{R, 30.5, "B..A..C"}, Step{L, 40.5, "D"}}) {
        box->FButonType = dtRenSunpoCyusin;
        box->dtcommand_Stock(dtMoziyomu);
        click(k.shift, k.x, 11);
        EXPECT_EQ(box->SunPo.MoziRetu2, k.want);
        EXPECT_EQ(box->FButonType, dtRenSunpoCyusin);
    }
    box->FButonType = dtDraf;
    box->dtcommand_Stock(dtMoziyomu);
    // The same Shift click that put B in front of A above now discards the D left in the buffer,
    // since the command underneath is a different one.
    click(SL, 10.5, 11);
    EXPECT_EQ(box->SunPo.MoziRetu2, "A") << "from another command the read replaces";
}

} // namespace text_click_commands_test
