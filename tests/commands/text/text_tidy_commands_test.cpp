// The text tidy commands on a selection made in code: one undo step that
// brings back exactly the selected texts, the new texts unmarked, the texts
// of display-only layers untouched; emptied strings; the batch edit's
// reading and writing; the calculation sheet's NG note; the turn of the
// copy data's texts.

#include "canvas/slots/text_slots.h"
#include "canvas/text_extent.h"
#include "commands/register_all_families.h"
#include "commands/text/text_tidy_bands.h"
#include "commands/text/text_tidy_commands.h"
#include "commands/undo/undo_delete.h"
#include "model/command_settings.h"
#include "platform/message_box.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace text_tidy_commands_test {

namespace {

// Runs the text tidy commands on figures placed in a canvas store and checks the strings,
// positions, marks and undo steps they leave behind. The fixture adds lines and texts, opening an
// operation for each, so a test knows which step an undo should reach. Some commands read the
// global settings, which is why these are reset around every test and between runs of the shared
// command table. States are compared as sorted keys, not by position in the store. The batch edit
// is a pair of calls: the writing relies on the reading made before it on the same selection.
constexpr uint8_t kShownOnly = 1; // a layer that is displayed, not editable

// One figure as the tests compare them: its kind, string, geometry, marks
// and layer.
using FigureKey = std::tuple<int, QString, double, double, double, double, double, int, int, int,
                             int, int>;

// Owns a canvas for one test and offers short ways to fill its store and look into it. `box` is a
// borrowed pointer into `c`, valid from SetUp until FreeCanvas in TearDown.
class TidyCommands : public ::testing::Test {
protected:
    // The order counts: the application exists before the canvas is made, and the command families
    // are registered into the registry and services first, so the later setting of a service by a
    // test replaces what registration put there. The view gives 4 pixels per mm, so 200 x 100
    // pixels show 50 x 25 mm.
    void SetUp() override
    {
        EnsureGuiApp();
        model::ResetCommandSettings();
        register_all_families(c.registry, c.services);
        c.MakeCanvas([](const QString&, int) {});
        box = c.box.get();
        box->Resize(200, 100);
        canvastest::SetView(*box, 4, 1, 0, 0);
        box->FRing_han = 0;
        // Style 1: 2 mm wide, 4 mm high, no pitch.
        Rmoziretu2& st = box->FMyMoziRetu[1];
        st.Haba = 20;
        st.takasa = 40;
        st.Pitch = 0;
    }
    // The settings outlive the fixture, so they are put back here as well as in SetUp; otherwise a
    // test's alignment choices would reach whatever test runs next in the same process.
    void TearDown() override
    {
        c.FreeCanvas();
        model::ResetCommandSettings();
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& fig(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }
    QString textOf(const Rdata& t) { return store().FStrList.value(t.s); }

    // A line added as an operation of its own: the step before the tidy.
    void addLine()
    {
        Rdata f;
        f.ztyp = DrSen;
        f.x1 = 0, f.y1 = 0, f.x2 = 5, f.y2 = 0;
        f.col = 1, f.typ = 1;
        store().BeginOperation();
        store().data_add(f);
    }
    // The string goes into the store's list first, because the figure refers to it by index. The
    // end point is not filled in here: Moziokosahen_Ichi is run on the stored text afterwards, and
    // count() - 1 names it because the new figure stands last. BeginOperation makes every text an
    // undo step of its own, so after several calls one undo takes back the last text alone.
    void addText(const QString& s, double x, double y, uint8_t flg = FlgMarked, uint8_t lay = 0,
                 double angle = 0)
    {
        Rdata f;
        f.ztyp = DrMozi;
        f.no = 1;
        f.col = 2;
        f.kakudo = angle;
        f.mx1 = x, f.my1 = y;
        f.lay = lay;
        f.flg = flg;
        store().FStrList.append(s);
        f.s = static_cast<int32_t>(store().FStrList.size() - 1);
        store().BeginOperation();
        store().data_add(f);
        Moziokosahen_Ichi(*box, count() - 1);
    }
    // Two selected texts, one unselected and one selected on a layer that
    // is only displayed, after a line drawn as the previous operation.
    void addMixedSelection()
    {
        // Layer 3 of group 0 is the one "gh" is put on below. That text carries the selection mark
        // like "ab" and "cd", so the layer state is what sets it apart, while "ef" differs by its
        // missing mark.
        store().FRead_Check[0][3] = kShownOnly;
        addLine();
        addText("ab", 10, 50);
        addText("cd", 10, 30);
        addText("ef", 10, 10, FlgNone);
        addText("gh", 40, 40, FlgMarked, 3);
    }

    // Holds the string itself rather than its index, so a text that comes back under another index
    // still compares equal. A text is described by its mx/my points and a line by x/y; fields that
    // belong to texts are set to 0 for other kinds. The mark must stay at tuple place 7, since
    // figures() clears it by that number.
    FigureKey keyOf(const Rdata& f)
    {
        const bool text = f.ztyp == DrMozi;
        return {f.ztyp,
                text ? textOf(f) : QString(),
                text ? f.mx1 : f.x1,
                text ? f.my1 : f.y1,
                text ? f.mx2 : f.x2,
                text ? f.my2 : f.y2,
                text ? f.kakudo : 0,
                f.flg,
                f.glp,
                f.lay,
                text ? f.no : 0,
                text ? f.y_t : 0};
    }
    // Every figure; `marks` false leaves the selection marks out, which an
    // undo does not bring back.
    std::vector<FigureKey> figures(bool marks = true)
    {
        // Marks are cleared before the sort, so they can't influence the order. Sorting makes the
        // comparison independent of where a figure stands in the store, which a replaced or
        // restored text need not keep.
        std::vector<FigureKey> all;
        for (int32_t i = 0; i < count(); ++i) {
            all.push_back(keyOf(fig(i)));
            if (!marks)
                std::get<7>(all.back()) = 0;
        }
        std::sort(all.begin(), all.end());
        return all;
    }
    // The text with string `s`; nullptr when there is none.
    const Rdata* text(const QString& s)
    {
        // Takes the first match, so the tests give their texts distinct strings. The pointer leads
        // into the store: use it before the next command or undo, or copy what is needed, as the
        // tests do with keyOf.
        for (int32_t i = 0; i < count(); ++i)
            if (fig(i).ztyp == DrMozi && textOf(fig(i)) == s)
                return &fig(i);
        return nullptr;
    }
    int texts()
    {
        int n = 0;
        for (int32_t i = 0; i < count(); ++i)
            n += fig(i).ztyp == DrMozi;
        return n;
    }
    // A sheet that gives every line back with `prefix` in front and the NG
    // flag `ng`.
    void scriptSheet(const QString& prefix, bool ng)
    {
        // Stands in for the calculation service. Both values are captured by copy, because the
        // service calls this after scriptSheet has returned. The result has one line per sheet
        // line, and an empty line stays empty instead of turning into the bare prefix.
        c.services.text().Tprogcalc_calc = [prefix, ng](const QStringList& sheet, int, int,
                                                        QStringList& results, bool& flag) {
            results.clear();
            for (const QString& line : sheet)
                results.append(line.isEmpty() ? line : prefix + line);
            flag = ng;
            return true;
        };
    }

    canvastest::CanvasWithBus c;
    TcadBox* box = nullptr;
};

// One row of the command table: a label for SCOPED_TRACE and the call, including any settings it
// needs.
struct TidyRun {
    const char* what;
    std::function<void(TcadBox&)> run;
};

// Every command with settings that change the texts it is given.
std::vector<TidyRun> AllTidyCommands(const std::function<void()>& sheet)
{
    // Each entry sets its own options when it runs, not when the table is built, because the tests
    // reset the settings just before the run. `sheet` is likewise called inside the calculation
    // entry, so the service is scripted right before it is used.
    return {
        {"alignment",
         [](TcadBox& b) {
             MoziSeiriSet.MoziIchi_Typ = 1;
             MoziSeiriSet.MoziIchi_Ban = 3; // right ends under the first text's
             MoziSeiriSet.Kintou_Han = 1;
             // With "ab" at y 50 and "cd" at y 30, a step of 7 puts "cd" at 43, so the alignment
             // has something to change.
             MoziSeiriSet.Kintou_Pitch = 7;
             MoziSeiretuKei(b);
         }},
        {"rotation",
         [](TcadBox& b) {
             MoziSeiriSet.Seiri_han = 1;
             MoziKaitenSeiri(b);
         }},
        {"conversion", [](TcadBox& b) { HankZenSeiri(b, 1, 0, 0, QString(), 0, 0); }},
        {"replacement",
         [](TcadBox& b) {
             MoziikatuHenkanSeiri(b, {QStringLiteral("&H&ab\"xy"), QStringLiteral("&H&cd\"zw")});
         }},
        {"calculation",
         [sheet](TcadBox& b) {
             sheet();
             progMozi_keisanSeiri(b, 2, 0);
         }},
        {"batch edit",
         [](TcadBox& b) {
             QStringList lines;
             // The reading reports false when there is nothing to edit. Leaving here keeps the
             // writing from running, which the test without a selection depends on.
             if (!Mozi_ikkatusyusei_yomu(b, lines, false))
                 return;
             for (QString& l : lines)
                 l += QStringLiteral("!");
             Mozi_ikkatusyusei_haku(b, lines);
         }},
    };
}

} // namespace

TEST_F(TidyCommands, EachCommandIsOneUndoStepThatBringsBackExactlyTheSelectedTexts)
{
    for (const TidyRun& k : AllTidyCommands([this] { scriptSheet("=", false); })) {
        SCOPED_TRACE(k.what);
        // The store is emptied and the settings are reset for every command, since the alignment
        // and rotation entries leave their choices in MoziSeiriSet.
        store().All_clear();
        model::ResetCommandSettings();
        addMixedSelection();
        const std::vector<FigureKey> before = figures();
        const std::vector<FigureKey> beforeUnmarked = figures(false);
        // Keys are copied now because the command may rearrange the store, after which the pointer
        // from text() could no longer be relied on.
        const FigureKey unselected = keyOf(*text("ef"));
        const FigureKey shownOnly = keyOf(*text("gh"));

        k.run(*box);
        ASSERT_EQ(texts(), 4);
        EXPECT_NE(figures(), before) << "the selected texts changed";
        ASSERT_TRUE(text("ef") && text("gh"));
        EXPECT_EQ(keyOf(*text("ef")), unselected);
        EXPECT_EQ(keyOf(*text("gh")), shownOnly) << "a display-only layer is not touched";
        for (int32_t i = 0; i < count(); ++i) {
            // "gh" is left out because it keeps its mark: the command must not touch it at all.
            // Its string is also unchanged, so it can still be told apart by name here.
            if (fig(i).ztyp == DrMozi && textOf(fig(i)) != "gh") {
                EXPECT_NE(fig(i).flg, FlgMarked)
                    << textOf(fig(i)).toStdString() << " is no longer selected";
            }
        }

        // A single undo has to be exactly enough. If a command used two steps, part of its change
        // would remain; if it opened none of its own, the undo would take back "gh", the figure
        // added last.
        Undo2(*box);
        EXPECT_EQ(figures(false), beforeUnmarked) << "one undo brings back the texts as they were";
    }
}

TEST_F(TidyCommands, AMovedTextLeavesNoImageWhereItStood)
{
    // The view is 50 x 25 mm at 4 pixels a millimetre, y upward.
    box->Color = 0;
    box->FMyMoziRetu[1].col = 0xFFFFFF;
    addText("ab", 5, 20);
    addText("cd", 5, 4);
    canvastest::ClearToBlack(*box);
    // Both texts as the screen shows them.
    for (int32_t i = 0; i < count(); ++i) {
        const Rdata& t = fig(i);
        box->Mozi(t.mx1, t.my1, t.mx2, t.my2, t.kakudo, t.no, t.s, t.y_t, 0, box->FCanvas);
    }
    // The pixels of the lower text, 4 mm high from y = 4 mm.
    const auto litWhereCdStood = [&] {
        int n = 0;
        // "cd" stands 5 mm from the left and reaches from y 4 to 8 mm. Rows count downward, so
        // with a height of 100 this is rows 68 to 83 and columns 20 to 39. After the move it
        // covers 12 to 16 mm, rows 36 to 51, outside the counted area.
        for (int y = box->Height - 4 * 8; y < box->Height - 4 * 4; ++y)
            for (int x = 4 * 5; x < 4 * 10; ++x)
                n += box->backBuffer.pixel(x, y) != canvastest::kBlack;
        return n;
    };
    // Without this check the final count of 0 would also pass if the text had never been drawn.
    ASSERT_GT(litWhereCdStood(), 0);
    MoziSeiriSet.MoziIchi_Typ = 1;
    MoziSeiriSet.MoziIchi_Ban = 1;
    MoziSeiriSet.Kintou_Han = 1;
    MoziSeiriSet.Kintou_Pitch = 8; // the lower text goes up to y = 12
    MoziSeiretuKei(*box);
    ASSERT_NE(text("cd"), nullptr);
    EXPECT_EQ(text("cd")->my1, 12);
    EXPECT_EQ(litWhereCdStood(), 0);
}

TEST_F(TidyCommands, WithNoSelectedTextThePreviousOperationStaysUndoable)
{
    for (const TidyRun& k : AllTidyCommands([this] { scriptSheet("=", false); })) {
        SCOPED_TRACE(k.what);
        store().All_clear();
        model::ResetCommandSettings();
        // The text comes first and the line second, so the line is the step an undo should reach.
        // An operation opened by a command that found no selection would stand in between, and the
        // line would survive the undo.
        addText("ef", 10, 10, FlgNone);
        addLine();
        k.run(*box);
        ASSERT_EQ(count(), 2);
        EXPECT_EQ(textOf(fig(0)), "ef");
        Undo2(*box);
        ASSERT_EQ(count(), 1) << "the undo still takes the line back";
        EXPECT_EQ(textOf(fig(0)), "ef");
    }
}

TEST_F(TidyCommands, AnEmptyDrawingLeavesTheAlignmentDoingNothingAtAll)
{
    box->Ring_Switch = false;
    MoziSeiretuKei(*box);
    EXPECT_FALSE(box->Ring_Switch) << "the cursor ring is left alone";
    EXPECT_FALSE(store().OperationPending());
    EXPECT_EQ(count(), 0);
}

TEST_F(TidyCommands, EmptiedStringsRemoveTheirTextsExceptInTheConversions)
{
    struct Case {
        const char* what;
        std::function<void()> run;
        bool keptEmpty;
    };
    // In the first three cases "ab" turns into an empty string and its text goes; in the last the
    // text is empty from the start and stays. "cd" never becomes empty, which shows that the
    // removal is limited to the emptied text.
    const Case cases[] = {
        {"a replacement rule without a quote",
         [this] { MoziikatuHenkanSeiri(*box, {QStringLiteral("&h&ab")}); }, false},
        {"a calculation giving an empty line",
         [this] {
             c.services.text().Tprogcalc_calc = [](const QStringList& sheet, int, int,
                                                   QStringList& results, bool& ng) {
                 results = sheet;
                 results.replaceInStrings(QStringLiteral("ab"), QString());
                 ng = false;
                 return true;
             };
             progMozi_keisanSeiri(*box, 0, 0);
         },
         false},
        {"an emptied line of the batch edit",
         [this] {
             QStringList lines;
             ASSERT_TRUE(Mozi_ikkatusyusei_yomu(*box, lines, false));
             // The line is emptied, not removed, so the list still has one line per text and "cd"
             // keeps its place in it.
             lines.replaceInStrings(QStringLiteral("ab"), QString());
             Mozi_ikkatusyusei_haku(*box, lines);
         },
         false},
        {"a width conversion of an empty text",
         [this] { HankZenSeiri(*box, 0, 0, 0, {}, 0, 0); }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        store().All_clear();
        addText(k.keptEmpty ? "" : "ab", 10, 50);
        addText("cd", 10, 30);
        k.run();
        ASSERT_NE(text("cd"), nullptr);
        EXPECT_EQ(texts(), k.keptEmpty ? 2 : 1);
        if (k.keptEmpty) {
            EXPECT_NE(text(""), nullptr) << "the text stays with its empty string";
        }
    }
}

TEST_F(TidyCommands, TheBatchEditPutsEachLineBackOnTheTextItWasReadFrom)
{
    addText("top", 10, 100);
    addText("mid", 10, 50);
    addText("low", 10, -20000);
    // The old entry must be gone after the reading, so the list is replaced and not added to.
    QStringList lines{QStringLiteral("stale")};
    ASSERT_TRUE(Mozi_ikkatusyusei_yomu(*box, lines, false));
    // Worked out: "low" gives |-20000 + 9000| = 11000, "top" 9100 and "mid" 9050. The lowest text
    // on the sheet therefore comes first.
    EXPECT_EQ(lines, (QStringList{"low", "top", "mid"})) << "|y + 9000| largest first";
    EXPECT_EQ(count(), 3) << "the reading changes nothing";

    // Lines go by place in the reading order: the first to "low", the empty second to "top", the
    // third to "mid". The fourth has no text to go to.
    Mozi_ikkatusyusei_haku(*box, {QStringLiteral("LOW"), QString(), QStringLiteral("MID"),
                                  QStringLiteral("ignored")});
    ASSERT_EQ(texts(), 2) << "the emptied line removed its text; the extra line is ignored";
    ASSERT_TRUE(text("LOW") && text("MID"));
    EXPECT_EQ(text("LOW")->my1, -20000);
    EXPECT_EQ(text("MID")->my1, 50);
    EXPECT_EQ(text("MID")->flg, FlgNone);
    Undo2(*box);
    EXPECT_EQ(texts(), 3);
    EXPECT_TRUE(text("top") && text("mid") && text("low"));
}

// The batch edit over 3 000 texts with many equal heights: read in the
// order of the sheet worked by hand, and each line written back onto the
// text it was read from.
TEST_F(TidyCommands, TheBatchEditOfManyEqualHeightsReadsInTheOrderWorkedByHand)
{
    const tidy_bands::Bands bands = tidy_bands::HandWorkedBands();
    // The edit reads the selection from the last figure down.
    for (auto t = bands.list.rbegin(); t != bands.list.rend(); ++t)
        addText(t->name, t->x, t->y);
    QStringList lines;
    ASSERT_TRUE(Mozi_ikkatusyusei_yomu(*box, lines, false));
    EXPECT_EQ(lines, bands.sheetOrder);

    // The added mark makes every new string differ from every old one, so finding a name with it
    // proves that this text was written. Names are unique, so comparing x and y with the list then
    // shows that no line landed on a neighbour of equal height.
    QStringList edited;
    for (const QString& line : lines)
        edited << line + QStringLiteral("'");
    Mozi_ikkatusyusei_haku(*box, edited);
    ASSERT_EQ(texts(), 3000);
    std::map<QString, const Rdata*> byString;
    for (int32_t i = 0; i < count(); ++i)
        byString[textOf(fig(i))] = &fig(i);
    for (const tidy_bands::BandText& t : bands.list) {
        const auto moved = byString.find(t.name + QStringLiteral("'"));
        ASSERT_NE(moved, byString.end()) << t.name.toStdString();
        EXPECT_EQ(moved->second->mx1, t.x) << t.name.toStdString();
        EXPECT_EQ(moved->second->my1, t.y) << t.name.toStdString();
    }
}

TEST_F(TidyCommands, ABatchEditListShorterThanTheTextsChangesNothing)
{
    addLine();
    addText("one", 10, 100);
    addText("two", 10, 50);
    QStringList lines;
    ASSERT_TRUE(Mozi_ikkatusyusei_yomu(*box, lines, false));
    const std::vector<FigureKey> before = figures();
    // One line for two texts. No part of the list is applied, not even the line that has a text,
    // and the marks stay too because figures() includes them.
    Mozi_ikkatusyusei_haku(*box, {QStringLiteral("ONE")});
    EXPECT_EQ(figures(), before);
    Undo2(*box);
    // The last step before the edit was adding "two", so the undo leaves "one" as the single text.
    EXPECT_EQ(texts(), 1) << "the step before is still the one undone";
}

TEST_F(TidyCommands, TheBatchEditWritesBackThroughTheFilterOfItsReading)
{
    addText("*lead", 10, 100);
    addText("a*[1]:x", 10, 80);
    addText("b*[2]", 10, 60);    // no ":" after the mark
    addText("c:*[3]", 10, 40);   // the mark after the ":"
    addText("plain", 10, 20);
    QStringList lines;
    ASSERT_TRUE(Mozi_ikkatusyusei_yomu(*box, lines, true));
    EXPECT_EQ(lines, (QStringList{"*lead", "a*[1]:x"}));
    // The writing gets no filter argument. Two lines for five selected texts would count as too
    // short a list, so it has to work on the two texts the reading picked.
    Mozi_ikkatusyusei_haku(*box, {QStringLiteral("*LEAD"), QStringLiteral("A*[1]:X")});
    EXPECT_TRUE(text("*LEAD") && text("A*[1]:X"));
    EXPECT_TRUE(text("b*[2]") && text("c:*[3]") && text("plain")) << "filtered out, untouched";
    EXPECT_EQ(texts(), 5);

    // Nothing passes the filter: nothing is listed.
    store().All_clear();
    addText("plain", 10, 20);
    lines = QStringList{QStringLiteral("stale")};
    EXPECT_FALSE(Mozi_ikkatusyusei_yomu(*box, lines, true));
}

TEST_F(TidyCommands, AnNgSheetShowsItsMessageOnceAfterTheTextsChanged)
{
    addText("a=1", 10, 100);
    addText("b=2", 10, 50);
    scriptSheet("r", true);
    // Declared before the handler's token, so they are destroyed after it and the handler never
    // writes to vectors that are gone.
    std::vector<QString> shown;
    std::vector<bool> changedBefore;
    auto token = platform::InstallMessageHandler([&](const platform::MessageRequest& r) {
        shown.push_back(r.text);
        // Looks into the store while the message is being shown, which is the one moment that can
        // tell whether the replacement came first.
        changedBefore.push_back(text("ra=1") && text("rb=2"));
        return platform::MsgResult::OK;
    });
    progMozi_keisanSeiri(*box, 0, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], QString::fromUtf16(kSheetNgMessage));
    EXPECT_TRUE(changedBefore[0]) << "the texts were replaced before the note";

    // A sheet without NG says nothing.
    scriptSheet("s", false);
    // The first calculation cleared the marks. Without marking the texts again the second run
    // would find no selection, and the missing message would prove nothing. The new prefix goes in
    // front of the old one, giving "sra=1".
    for (int32_t i = 0; i < count(); ++i)
        store().Fdata.at(i).flg = FlgMarked;
    progMozi_keisanSeiri(*box, 0, 0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(text("sra=1"));
}

TEST_F(TidyCommands, WithoutASheetTheCalculationTouchesNothing)
{
    addLine();
    // The text is selected, so the missing sheet is the reason that nothing happens, not a missing
    // selection.
    addText("a=1", 10, 100);
    const std::vector<FigureKey> before = figures();
    progMozi_keisanSeiri(*box, 0, 0);
    EXPECT_EQ(figures(), before);
    EXPECT_FALSE(store().OperationPending());
    Undo2(*box);
    EXPECT_EQ(texts(), 0) << "the undo takes back the text added last";
}

TEST_F(TidyCommands, TheCopyDataTurnChangesTheCopyDataInPlaceAndJournalsNothing)
{
    addLine();
    // Counted after the line was added, so any later growth of the journal would come from the
    // copy data work.
    const int32_t journal = store().FDdata.Count();
    Rdata t;
    t.ztyp = DrMozi;
    t.no = 1; // 4 mm high
    t.mx1 = 0, t.my1 = 0, t.mx2 = 10, t.my2 = 0;
    store().FDDStrList.append(QStringLiteral("abc"));
    t.s = static_cast<int32_t>(store().FDDStrList.size() - 1);
    store().Copydata_add(t, 200);
    Rdata line;
    line.ztyp = DrSen;
    line.x1 = 1, line.y1 = 1, line.x2 = 9, line.y2 = 1;
    store().Copydata_add(line, 200);

    // Both factors positive: a half turn about the middle of the text box.
    box->SunPo.b_x = 1;
    box->SunPo.b_y = 1;
    // The box spans x 0 to 10 and y 0 to 4, so its middle is (5, 2) and a half turn takes (x, y)
    // to (10 - x, 4 - y). The base point (0, 0) lands on (10, 4) and the end point (10, 0) on (0,
    // 4).
    copydata_mozikaiten(*box);
    const Rdata& turned = store().FCopydata[0];
    EXPECT_NEAR(turned.mx1, 10, 1e-9);
    EXPECT_NEAR(turned.my1, 4, 1e-9);
    EXPECT_NEAR(turned.mx2, 0, 1e-9);
    EXPECT_NEAR(turned.my2, 4, 1e-9);
    EXPECT_NEAR(turned.kakudo, 180, 1e-9);
    EXPECT_EQ(store().FCopydata[1].x1, 1) << "a line of the copy data stays";
    EXPECT_EQ(store().FDDStrList.value(turned.s), "abc");

    // Mirrored in x with the upright switch off: the text is not turned.
    box->SunPo.b_x = -1;
    KomandSet2.MoziKaitenSeiri = false;
    copydata_mozikaiten(*box);
    // A second half turn would bring the base point back to (0, 0), so finding it still at (10, 4)
    // shows that this call left the text alone.
    EXPECT_NEAR(store().FCopydata[0].mx1, 10, 1e-9);
    EXPECT_NEAR(store().FCopydata[0].my1, 4, 1e-9);

    EXPECT_EQ(store().FDdata.Count(), journal) << "the journal is not touched";
    EXPECT_EQ(count(), 1);
    store().CopyData_cls();
    Undo2(*box);
    EXPECT_EQ(count(), 0) << "the line is still the operation undone";
}

} // namespace text_tidy_commands_test
