/*
 * Triggers the Back command twice over one added figure: the first takes it out, the second
 * restores it, and the layer bar's marks must follow the store both times.
 */
#include "ui/mainwindow_actions_fixture.h"

#include "ui/controls/layer_bar.h"

namespace mainwindow_edit_commands_test {

namespace {

using EditCommandsTest = mainwindow_test::WindowFixture;

TEST_F(EditCommandsTest, BackTakesTheLastOperationBackAndTheLayerBarFollows)
{
    TcadBox& box = *w->cadBox1;
    Tdrawinp& store = *box.MyDraw1;
    box.SenData_Add2(store, 0, 0, 10, 0, 1, 1, 2, 5, 0, 1); // a new operation on layer 2-5
    store.senmozikaku();
    // Set by hand so the bar starts out marked; otherwise the false expected after the first
    // trigger would prove nothing.
    w->Leiya1->leyson = store.Fleyson;
    ASSERT_EQ(store.Fdata.Count(), 1);
    ASSERT_TRUE(w->Leiya1->leyson[2][5]);

    action(1)->trigger(); // " Back  "
    EXPECT_EQ(store.Fdata.Count(), 0);
    EXPECT_FALSE(w->Leiya1->leyson[2][5]) << "the bar no longer marks the layer as used";

    action(1)->trigger(); // and again: the line comes back
    EXPECT_EQ(store.Fdata.Count(), 1);
    EXPECT_TRUE(w->Leiya1->leyson[2][5]);
}

} // namespace

} // namespace mainwindow_edit_commands_test
