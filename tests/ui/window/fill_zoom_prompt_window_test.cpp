// ﾍﾟｲﾝﾄ beyond the fills' zoom limit while a command's longer prompt stands:
// the fill pass tells the limit in the prompt's corner, and taking off what
// the longer prompt leaves beside it repaints the drawing, fills and all.
// The window shows the limit's prompt and the fills it can, on both back
// ends, and goes on.

#include "colour_fills_window_fixture.h"

#include "canvas/slots/prompt_slots.h"

#include <gtest/gtest.h>

namespace fill_zoom_prompt_window_test {

namespace {

using colourfillstest::kBlue;

const QString kLimit = QStringLiteral("色塗表示倍率を超えました。");

struct FillZoomPromptWindow : colourfillstest::ColourFillsWindowTest {};

} // namespace

TEST_F(FillZoomPromptWindow, BeyondTheZoomLimitPaintUnderALongerPromptTellsTheLimit)
{
    rect(-20000, -20000, 20000, 50); // 40 000 + 20 050 pixels: beyond the limit
    rect(20, 60, 80, 90, 14);
    for (const bool direct2d : {false, true}) {
        SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
        b->FDi2D_han = direct2d;
        // A command's prompt, longer than the limit's, stands in the corner.
        b->Gamen_Msg(QStringLiteral("1点目指示    [左クリック：（自由）  右クリック：（点読取り）]"), false);
        ASSERT_FALSE(b->PromptArea.isEmpty());
        QStringList prompts;
        auto shown = b->services.prompt().Gamen_Msg;
        b->services.prompt().Gamen_Msg = [&](TcadBox& box, const QString& text, bool flag) {
            prompts << text;
            shown(box, text, flag);
        };
        paint();
        b->services.prompt().Gamen_Msg = shown;
        EXPECT_TRUE(b->FGra_on);
        EXPECT_EQ(at(50, 75), rgb(kBlue)) << "the small region is painted";
        EXPECT_TRUE(prompts.contains(kLimit));
        paint(); // off again for the other back end
        ASSERT_FALSE(b->FGra_on);
    }
}

} // namespace fill_zoom_prompt_window_test
