// The finish schedule from the user's side: "建具", "仕上", "作成", a room
// typed in and "仕上表出力", a click on the canvas: the table's lines and
// texts are stored as one undo step, "siage.stc" holds the room and the
// next opening shows it. The shown room alone goes onto the write layer.

#include "ui/mainwindow_file_fixture.h"
#include "ui/user_script.h"

#include "canvas/tcadbox.h"
#include "members/finish_schedule/finish_schedule_file.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "ui/dialogs/finish_schedule_dialog.h"
#include "ui/panels/fittings_panel.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace finish_schedule_window_test {

namespace {

using ui::TFrame32;
using ui::TFsiage1;

// Both tests share this path: the panel opens the dialog, an output button in it fills the copy
// data, and a click on the canvas places that in the drawing.
struct FinishFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    QPoint pixel(double x, double y) const { return {box().WorldToPixelX(x), box().WorldToPixelY(y)}; }
    // The centre of the visible world range, so a click there lands on the canvas whatever the
    // zoom.
    Tpointdbl middle() const { return {(box().left_x + box().Right_x) / 2, (box().left_y + box().Right_y) / 2}; }
    // Returns null when slot 31 holds no TFrame32. The EXPECT checks do not stop the test, so
    // callers assert the pointer before they use it.
    TFrame32* openFinish()
    {
        QAction* a = w->Action[58]; // "建具"
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        settle();
        auto* p = dynamic_cast<TFrame32*>(w->MyFrame[31]);
        if (!p)
            return nullptr;
        EXPECT_TRUE(p->SpeedButton15->isEnabled());
        QTest::mouseClick(p->SpeedButton15, Qt::LeftButton); // "仕上"
        EXPECT_TRUE(ui::InStrip(p->SpeedButton16));
        return p;
    }
    int count(int kind) const
    {
        int n = 0;
        for (const Rdata& r : box().MyDraw1->Fdata)
            n += r.ztyp == kind ? 1 : 0;
        return n;
    }
    // For a text record, s is an index into FStrList. The texts come in the order of Fdata, which
    // the exact list comparison in the second test depends on.
    QStringList texts() const
    {
        QStringList t;
        for (const Rdata& r : box().MyDraw1->Fdata)
            if (r.ztyp == DrMozi)
                t.append(box().MyDraw1->FStrList[static_cast<size_t>(r.s)]);
        return t;
    }
};

} // namespace

TEST_F(FinishFromTheWindow, ATypedRoomIsOutputPlacedUndoneInOneStepAndKeptForTheNextOpening)
{
    TFrame32* p = openFinish();
    ASSERT_NE(p, nullptr);
    // The handler has to be registered before the click on SpeedButton16 that brings the dialog
    // up.
    uitest::WhenShown<TFsiage1>([](TFsiage1& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("仕上デ－タ－入力・仕上表作成"));
        // Typed as the input method hands the characters over.
        for (QChar c : QStringLiteral("居間"))
            QTest::sendKeyEvent(QTest::Click, d.Situmei[0]->lineEdit(), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        d.Yuka[0]->setEditText(QStringLiteral("フローリング"));
        d.ToolScheduleOutput->click();
    });
    QTest::mouseClick(p->SpeedButton16, Qt::LeftButton);
    settle();
    // At this point the table is only copy data waiting for a position; nothing is placed until
    // the canvas is clicked.
    ASSERT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    EXPECT_EQ(box().SunPo.HeikoEncyoku, 0);
    ASSERT_GT(box().MyDraw1->FCopydata.Count(), 0);

    const Tpointdbl m = middle();
    clickCanvas(pixel(m.x, m.y));
    settle();
    // Only one room is filled in, yet the count passes 60 because the empty groups are ruled too.
    EXPECT_GT(count(DrSen), 60) << "the frame, rules and blank groups";
    const QStringList placed = texts();
    EXPECT_TRUE(placed.contains(QStringLiteral("居間")));
    EXPECT_TRUE(placed.contains(QStringLiteral("フローリング")));
    EXPECT_TRUE(placed.contains(QStringLiteral("備　考")));
    // If lines and texts were stored as separate steps, one F4 would leave some of them and the
    // count would not reach 0.
    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    EXPECT_EQ(figures(), 0) << "one undo takes the whole table";

    // The working file holds the room, and the next opening shows it.
    const std::optional<members::SiageStc> stc = members::ReadSiageStcFile(program.path());
    // Read after the undo, so this also shows that undoing the placement leaves the stored room
    // alone. The list holds 50 rooms though one was typed.
    ASSERT_TRUE(stc.has_value());
    ASSERT_EQ(stc->rooms.size(), 50u);
    EXPECT_EQ(stc->rooms[0].Situmei[0], QStringLiteral("居間"));
    QString shown;
    // If the dialog does not appear, shown stays empty and the last comparison fails.
    uitest::WhenShown<TFsiage1>([&shown](TFsiage1& d) {
        shown = d.Situmei[0]->currentText();
        d.ToolClose->click();
    });
    QTest::mouseClick(p->SpeedButton16, Qt::LeftButton);
    settle();
    EXPECT_EQ(shown, QStringLiteral("居間"));
}

TEST_F(FinishFromTheWindow, TheShownRoomAloneGoesOntoTheWriteLayer)
{
    box().FWriteReiya_No = 6;
    TFrame32* p = openFinish();
    ASSERT_NE(p, nullptr);
    uitest::WhenShown<TFsiage1>([](TFsiage1& d) {
        d.Situmei[0]->setEditText(QStringLiteral("玄関"));
        d.kabe[0]->setEditText(QStringLiteral("タイル"));
        d.ToolRecordOutput->click();
    });
    QTest::mouseClick(p->SpeedButton16, Qt::LeftButton);
    settle();
    ASSERT_EQ(box().FButonType, dtCopyZukei);
    // The whole table set 2 here; the single room sets 1, and its texts then land on layer 6,
    // chosen above.
    EXPECT_EQ(box().SunPo.KakikomiLay, 1);
    const Tpointdbl m = middle();
    clickCanvas(pixel(m.x, m.y));
    settle();
    EXPECT_EQ(count(DrSen), 0);
    EXPECT_EQ(texts(), (QStringList{"玄関", "タイル"}));
    // This loop would pass on an empty drawing; the list check before it makes sure there are two
    // texts to look at.
    for (const Rdata& r : box().MyDraw1->Fdata)
        EXPECT_EQ(r.lay, 6);
}

} // namespace finish_schedule_window_test
