// The calculation of selected texts in the main window: the copy panel's
// "計算" opens the text tools in their range calculation, whose "実行"
// runs the texts of a range as a calculation sheet, one undo step.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "canvas/text_extent.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "ui/canvas_widget.h"
#include "ui/panels/copy_move_panel.h"
#include "ui/panels/text_tools_panel.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

namespace calc_sheet_window_test {

namespace {

// Texts go straight into the store and are then worked on through panels and canvas clicks. A
// range is picked twice in each run: once for the copy command, which leads to the text tools, and
// once more for the calculation itself.
struct CalcSheetFromTheWindow : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        w->cadBox1->FRing_han = 0;
        settle();
    }
    TcadBox& box() const { return *w->cadBox1; }
    void click(QPoint at)
    {
        filetest::LeftClickAt(w->canvasWidget, at);
        settle();
    }
    void range(QPoint a, QPoint b)
    {
        click(a);
        click(b);
    }
    // Adds a text without the user interface; `at` is a canvas pixel, turned into world
    // coordinates for the base point.
    void text(QPoint at, const QString& s)
    {
        TcadBox& b = box();
        const Tpointdbl base = b.PixelToWorld(at.x(), at.y());
        Rdata t{};
        t.ztyp = DrMozi;
        t.no = b.FMozi_No;
        t.col = 1;
        t.mx1 = base.x, t.my1 = base.y;
        b.MyDraw1->FStrList.append(s);
        // The figure refers to its string by index, so the string is appended first and the index
        // is that of the last entry.
        t.s = static_cast<int32_t>(b.MyDraw1->FStrList.size() - 1);
        // Gives the text an operation of its own, so that a later undo of the calculation brings
        // back the old wording and leaves the text in place.
        b.MyDraw1->BeginOperation();
        b.MyDraw1->data_add(t);
        // Takes the index of the figure just added, so it has to follow data_add.
        Moziokosahen_Ichi(b, figures() - 1);
        b.MyDraw1->sakugaahan_kei(b.left_x, b.left_y, b.Right_x, b.Right_y, b.Fbairitu, false);
    }
    // The texts from the top down.
    QStringList texts() const
    {
        // World y grows upwards, so it is negated to sort the highest text first: heights 5 and 3
        // become -5 and -3. Texts at the same height are ordered by their string.
        std::vector<std::pair<double, QString>> at;
        const Tdrawinp& d = *box().MyDraw1;
        for (const Rdata& r : d.Fdata)
            if (r.ztyp == DrMozi)
                at.push_back({-r.my1, d.FStrList[r.s]});
        std::sort(at.begin(), at.end());
        QStringList out;
        for (const auto& [y, s] : at)
            out.append(s);
        return out;
    }
    ui::TFrame29* textTools() const { return dynamic_cast<ui::TFrame29*>(w->MyFrame[28]); }
    // The copy panel's "計算" on the texts of the range.
    ui::TFrame29* calculateFromTheCopyPanel()
    {
        // Gives null when either panel is not there, so callers assert on the result before using
        // it.
        w->Action[10]->trigger(); // 複写
        settle();
        auto* copy = dynamic_cast<ui::TFrame10*>(w->MyFrame[9]);
        if (!copy)
            return nullptr;
        // The two clicks are opposite corners of a box that holds the texts which the tests place
        // at y 200 and 300.
        range({250, 150}, {900, 350});
        // An EXPECT, since a fatal ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(copy->SpeedButton36->isEnabled());
        QTest::mouseClick(copy->SpeedButton36, Qt::LeftButton);
        settle();
        return textTools();
    }
    void pick(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so it is
        // emitted by hand to reach the panel's handler.
        emit list->activated(index);
    }
};

TEST_F(CalcSheetFromTheWindow, TheCopyPanelsCalculationWritesResultsAndVerdictsIntoTheTexts)
{
    text({300, 200}, QStringLiteral("M: 6*6/8 = 0"));
    text({300, 300}, QStringLiteral("σ: 4.5/2 = 0 < 3"));
    ui::TFrame29* p = calculateFromTheCopyPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(w->buntoku_iko, 1);
    EXPECT_EQ(p->Tools().Current(), ui::TFrame29::RangeCalculation);
    EXPECT_TRUE(w->Action[39]->isChecked()) << "文特";
    pick(p->ComboBox1, 2); // "0.00"
    pick(p->ComboBox2, 0); // "切り上げ"
    EXPECT_EQ(MemoSettei.memo_keta, 2);

    range({250, 150}, {900, 350});
    ASSERT_TRUE(p->SpeedButton17->isEnabled());
    QTest::mouseClick(p->SpeedButton17, Qt::LeftButton);
    settle();
    // The old 0 after the equals sign is replaced. 6*6/8 gives 4.5, written without a padding zero
    // although two decimals are set; 4.5/2 gives 2.25, which is below 3 and earns the OK.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("M: 6*6/8 =4.5"),
                                    QStringLiteral("σ: 4.5/2 =2.25< 3 OK")}));
    EXPECT_TRUE(boxes.boxes().empty());
    // The range mode stays on after a run, so another range can be picked at once; the next test
    // relies on this.
    EXPECT_EQ(box().FButonType, dtHani);

    QTest::keyClick(w.get(), Qt::Key_F4);
    settle();
    // A single F4 restores both texts.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("M: 6*6/8 = 0"),
                                    QStringLiteral("σ: 4.5/2 = 0 < 3")}));
}

TEST_F(CalcSheetFromTheWindow, ANegativeVerdictAndAStoppedSheetAreTold)
{
    text({300, 200}, QStringLiteral("σ: 5 = 0 < 3"));
    ui::TFrame29* p = calculateFromTheCopyPanel();
    ASSERT_NE(p, nullptr);
    range({250, 150}, {900, 350});
    QTest::mouseClick(p->SpeedButton17, Qt::LeftButton);
    settle();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("σ: 5 =5< 3 NG")});
    // Fatal, because the next line reads the first box.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("判定にNGが有るか、０の結果が有ります。"));

    // Cleared so that the count below covers the second run alone.
    boxes.clear();
    text({300, 300}, QStringLiteral("m: max{1,2,3,4,5,6,7,8,9,10,11,12} ="));
    range({250, 150}, {900, 350});
    QTest::mouseClick(p->SpeedButton17, Qt::LeftButton);
    settle();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral("計算できない式があります： m: max{1,2,3,4,5,6,7,8,9,10,11,12} ="));
    // The first text lies in the second range too and keeps its earlier result, while the text
    // that stopped the sheet is left as typed. The one box is about the stop, with no second
    // notice of the NG.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("σ: 5 =5< 3 NG"),
                                    QStringLiteral("m: max{1,2,3,4,5,6,7,8,9,10,11,12} =")}));
}

TEST_F(CalcSheetFromTheWindow, ADivisionByZeroIsToldAndWritesItsSubstitute)
{
    text({300, 200}, QStringLiteral("x: 1/0 ="));
    ui::TFrame29* p = calculateFromTheCopyPanel();
    ASSERT_NE(p, nullptr);
    range({250, 150}, {900, 350});
    QTest::mouseClick(p->SpeedButton17, Qt::LeftButton);
    settle();
    // The text still receives a value, 999999, so the message box is what tells the user that the
    // result is not a real quotient.
    EXPECT_EQ(texts(), QStringList{QStringLiteral("x: 1/0 =999999")});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("分母が０")));
}

} // namespace

} // namespace calc_sheet_window_test
