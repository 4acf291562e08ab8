// The figures a command keeps picked between its steps, and the cancel that
// ends their highlight: whatever ran in between (an erase from the drag
// menu, an undo) may have moved the picked figure or another one into its
// place, and the cancel must end the highlight of the figure picked, and of
// no other.

#include "commands/line_edit/line_pick.h"
#include "model/undo.h"

#include "line_edit_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace kept_picks_cancel_test {

using storetest::Line;

class KeptPicks : public lineedittest::LineEditCanvas {
protected:
    void SetUp() override
    {
        LineEditCanvas::SetUp();
        box->Color = 0xFFFFFF;
        box->Pen_color[1] = 0x0000FF;
        box->FSentakucol = 0x00FF00;
        box->FDi2D_han = false;
        box->FRing_han = 0;
    }

    // Pixels drawn in the selection colour: figures shown as picked.
    int pickedPixels() const
    {
        const QRgb picked = qRgb(0, 0xFF, 0);
        int n = 0;
        for (int y = 0; y < box->backBuffer.height(); ++y)
            for (int x = 0; x < box->backBuffer.width(); ++x)
                n += (box->backBuffer.pixel(x, y) | 0xFF000000u) == picked;
        return n;
    }
    // The full redraw a drag-menu command or an undo ends with.
    void redraw()
    {
        cull();
        box->Paint_original(false);
    }
    std::vector<uint8_t> marks() const
    {
        std::vector<uint8_t> out;
        for (const Rdata& f : box->MyDraw1->Fdata)
            out.push_back(f.flg);
        return out;
    }
};

// Three horizontal lines; each command picks the first one (index 0), which
// is not the last, so that an erase moves the last line into its place.
TEST_F(KeptPicks, TheCancelEndsTheHighlightOfThePickedFigureWhereverItWentAndTouchesNoOther)
{
    struct Case {
        const char* name;
        Sbuttontype mode;
        uint8_t shift;
        double x, y; // the pick, on the first line
    } const cases[] = {
        {"partial erase", dtSenDel, ssLeft, 40, 20},
        {"stretch", dtSenSinsyuku, ssLeft, 40, 20},
        {"corner", dttreming, ssLeft, 40, 20},
        {"chamfer", dtMentori, ssLeft, 40, 20},
        {"centre line", dtSencyusin, ssLeft, 40, 20},
        {"division by count", dtsenbunkatu, ssLeft, 40, 20},
        {"batch stretch", dtiikatusin, ssLeft, 40, 20},
        {"line drawn on from a stretched end", dtSenSinsyuku, ssRight, 79, 20},
    };
    // What runs between the pick and the cancel: an erase of the picked
    // figure and its undo, or an erase of the figure before the picked one
    // (the picked one moves into its place) and its undo.
    enum class Between { ErasePickedAndUndo, EraseOtherAndUndo };
    for (Between between : {Between::ErasePickedAndUndo, Between::EraseOtherAndUndo}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(between == Between::ErasePickedAndUndo ? "the picked figure erased"
                                                                : "another figure erased");
            box->All_Esc(false);
            store().All_clear();
            const bool otherFirst = between == Between::EraseOtherAndUndo;
            if (otherFirst)
                draw({Line(20, 80, 80, 80), Line(20, 50, 80, 50), Line(20, 20, 80, 20)});
            else
                draw({Line(20, 20, 80, 20), Line(20, 50, 80, 50), Line(20, 80, 80, 80)});
            redraw();
            box->FButonType = c.mode;
            clickIn(c.mode, c.shift, c.x, c.y);
            const int32_t picked = otherFirst ? 2 : 0;
            const FigureSerial serial = store().Fdata.serial(static_cast<size_t>(picked));
            ASSERT_EQ(store().Fdata[static_cast<size_t>(picked)].flg, FlgMarked) << "picked";
            ASSERT_GT(pickedPixels(), 0) << "shown as picked";

            store().BeginOperation();
            store().data_del(otherFirst ? 0 : picked);
            redraw();
            UndoJournal(store(), FlgNone);
            redraw();
            const std::vector<uint8_t> before = marks();

            box->All_Esc(false);
            EXPECT_EQ(pickedPixels(), 0) << "no figure is shown as picked";
            const int64_t now = store().Fdata.indexOfSerial(serial);
            ASSERT_GE(now, 0);
            const std::vector<uint8_t> after = marks();
            for (size_t i = 0; i < after.size(); ++i) {
                if (static_cast<int64_t>(i) == now)
                    EXPECT_NE(after[i], FlgMarked) << "the picked figure lost its mark";
                else
                    EXPECT_EQ(after[i], before[i]) << "figure " << i << " was not picked";
            }
        }
    }
}

} // namespace kept_picks_cancel_test
