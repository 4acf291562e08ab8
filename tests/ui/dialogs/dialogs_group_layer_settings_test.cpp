// The group and layer settings dialog "ｸﾞﾙ-ﾌﾟﾚｲﾔ設定": what it shows at
// opening, what OK applies (scales with their figures, names, layer
// settings, command write positions) and what it refuses, the clearing
// buttons and the layer copy, and the start-up settings it registers in the
// main settings file and loads back.

#include "ui/dialogs/group_layer_settings_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "kernel/format.h"
#include "kernel/strings.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/group_layer_unit_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace dialogs_group_layer_settings_test {

namespace {

using ui::TFsetei2;
using ui::TFsetei3;

QString N(int n) { return QString::number(n); }

// Fixture for the tests below. The names and Layya_settei are program-wide, while the scales and
// figures belong to the box made here, so a test sets both, opens a dialog on them and reads them
// back after OK.
struct SettingsDialogTest : ::testing::Test {
    // Declared first, so it is destroyed last: the temporary folder still exists while the other
    // members are torn down.
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    CommandRegistry registry;
    CanvasServices services;
    // Declared after the registry and services it is built on, so it is destroyed before them.
    std::unique_ptr<TcadBox> box;
    RRleyson leyson{};
    std::unique_ptr<TComboCalc> scaleBox;
    // Counts calls of the repaint callback handed to the dialog. An accepted OK adds one, a
    // refused one adds nothing.
    int repaints = 0;

    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        // Names and layer settings outlive a test, so they are reset here and again in TearDown.
        // Otherwise one test's names would show up in the next one's grids.
        mainwindow_test::ResetProgramWideSettings();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        box = std::make_unique<TcadBox>(registry, services);
        // Group scales start at 1/100, the figure that the expected coordinates below are worked
        // out from unless a test sets another scale.
        box->FGrupe_Scale.fill(100);
        scaleBox = std::make_unique<TComboCalc>();
    }
    void TearDown() override
    {
        folder.reset();
        mainwindow_test::ResetProgramWideSettings();
    }

    // Builds the dialog on the fixture's own objects but does not show it. The callback holds this
    // fixture, so the dialog must be gone before the fixture is. Pass false to play a program
    // folder that cannot be written.
    std::unique_ptr<TFsetei2> open(bool writable = true)
    {
        return std::make_unique<TFsetei2>(
            nullptr, ui::GroupLayerSettingsTargets{*box, leyson, scaleBox.get(), writable,
                                                   [this] { ++repaints; }});
    }

    static model::LayerGroupNames& names() { return model::ProgramWideRecords().Names; }
    // Worked out at the time of the call, so it points into the temporary folder only while the
    // override set in SetUp is in force.
    static QString iniPath() { return platform::ProgramFileWithExtension(".ini"); }

    // Appends a line of group g to the drawing, so the first line added after the list is empty is
    // fig(0). Coordinates count at the scale the group has at that moment.
    void addLine(uint8_t g, double x1, double y1, double x2, double y2)
    {
        box->SenData_Add3(*box->MyDraw1, x1, y1, x2, y2, 1, 1, g, 0, 0, 0);
    }
    const Rdata& fig(int i) const { return box->MyDraw1->Fdata[static_cast<size_t>(i)]; }

    // Every scale, name and layer setting as a text, to see that nothing
    // changed.
    std::vector<QString> everything() const
    {
        // The texts are joined in a fixed order, so two snapshots can be compared as whole
        // vectors. Of a figure only x1 and y2 are taken, which is enough to show a rescale as long
        // as they are not zero.
        std::vector<QString> all;
        for (double s : box->FGrupe_Scale)
            all.push_back(FloatToStr(s));
        for (int g = 0; g < 16; ++g) {
            all.push_back(names().groupName(g));
            for (int l = 0; l < 16; ++l) {
                const RLayerSetting& s = Layya_settei.layer(g, l);
                // A blank switch command and an empty one both mean none.
                all.push_back(names().layerName(g, l) + N(s.col) + N(s.typ) + Trim(s.label));
            }
        }
        for (const RCommandWritePos& c : Layya_settei.commands)
            all.push_back(N(c.group) + N(c.layer));
        for (size_t i = 0; i < box->MyDraw1->Fdata.size(); ++i)
            all.push_back(FloatToStr(fig(static_cast<int>(i)).x1) + FloatToStr(fig(static_cast<int>(i)).y2));
        return all;
    }
};

TEST_F(SettingsDialogTest, OpensOnTheWriteGroupWithItsLayersScalesAndCommands)
{
    // The write group decides which tab is current and whose layers fill CtrlGrid2: group 10 gives
    // tab "[A]".
    box->FWriteGrupe_No = 10;
    for (int l = 0; l < 16; ++l)
        names().setLayerName(10, l, "A層" + N(l));
    // The blanks around the name are there to be trimmed: the cell is expected to read just "基礎".
    names().setGroupName(4, "  基礎 ");
    Layya_settei.layer(10, 2) = RLayerSetting{3, 5, QStringLiteral("04文字")};
    // Command positions are stored one higher than the digit shown, with 0 for none. So {11, 0}
    // shows as "A" and blank, and {1, 16} as "0" and "F".
    Layya_settei.commands[0] = {11, 0};
    Layya_settei.commands[1] = {1, 16};
    // Index 16 lies past the sixteen layers 0 to 15. A count there alone must be enough for group
    // 4's data cell to read "*有".
    leyson[4][16] = 3;
    // From 0.9999 up a scale shows as a whole number, below that with two decimals. So 0.9999
    // gives "1" but 0.99989 gives "1.00", and 1.5 gives "2".
    const struct {
        double scale;
        const char* shown;
    } scales[] = {{0.5, "0.50"}, {100, "100"}, {1.5, "2"}, {0.125, "0.13"},
                  {0.9999, "1"}, {0.99989, "1.00"}, {2000, "2000"}};
    for (size_t g = 0; g < std::size(scales); ++g)
        box->FGrupe_Scale[g] = scales[g].scale;

    auto d = open();
    EXPECT_EQ(d->TabControl1->tabText(d->TabControl1->currentIndex()), "[A]");
    for (int l = 0; l < 16; ++l)
        EXPECT_EQ(d->CtrlGrid2->Cells(1, l + 1), "A層" + N(l));
    // Row 0 and column 0 hold headings, so layer 2 is on row 3. Columns 1 to 4 are name, pen, line
    // type and switch command.
    EXPECT_EQ(d->CtrlGrid2->Cells(2, 3), "3");
    EXPECT_EQ(d->CtrlGrid2->Cells(3, 3), "5");
    EXPECT_EQ(d->CtrlGrid2->Cells(4, 3), "04文字");
    EXPECT_EQ(d->CtrlGrid2->Cells(2, 4), ""); // pen 0 shows nothing
    for (size_t g = 0; g < std::size(scales); ++g)
        EXPECT_EQ(d->CtrlGrid1->Cells(2, static_cast<int>(g) + 1), scales[g].shown) << g;
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 5), "基礎");
    // Group 4 is on row 5. Group 5, on the next row, has no data and stays blank.
    EXPECT_EQ(d->CtrlGrid1->Cells(3, 5), "*有");
    EXPECT_EQ(d->CtrlGrid1->Cells(3, 6), "");
    EXPECT_EQ(d->CtrlGrid1->Cells(0, 11), "[ A ]");
    EXPECT_EQ(d->CtrlGrid3->Cells(0, 32), "32ﾊﾟﾗﾒﾄ");
    EXPECT_EQ(d->CtrlGrid3->Cells(1, 1), "A");
    EXPECT_EQ(d->CtrlGrid3->Cells(2, 1), "");
    EXPECT_EQ(d->CtrlGrid3->Cells(1, 2), "0");
    EXPECT_EQ(d->CtrlGrid3->Cells(2, 2), "F");
    EXPECT_EQ(d->ComboBox5->count(), 39);
    EXPECT_EQ(d->ComboBox5->itemText(6), "06|→|");
    EXPECT_EQ(d->windowTitle(), "ｸﾞﾙ-ﾌﾟﾚｲﾔ設定");
    EXPECT_TRUE(d->Button1->isEnabled());
    EXPECT_FALSE(d->Button6->isEnabled());
}

TEST_F(SettingsDialogTest, OkWithoutEditsKeepsEveryExactScaleAndFigure)
{
    // The cells show rounded text, so an OK that simply read them back would turn 1.5 into 2 and
    // 0.125 into 0.13, and rescale the lines of those groups.
    box->FGrupe_Scale[1] = 1.5;   // shown "2"
    box->FGrupe_Scale[2] = 0.125; // shown "0.13"
    box->FWriteGrupe_No = 1;
    addLine(0, 10, 20, 30, 40);
    addLine(1, 10, 20, 30, 40);
    addLine(2, 10, 20, 30, 40);
    names().setGroupName(1, "一");
    // Names a file held whole, longer than a name typed here may be.
    names().keepLayerName(1, 2, QStringLiteral("計画建物－天空率"));
    names().keepGroupName(2, QStringLiteral("天空図建物位置確認の図面群"));
    Layya_settei.layer(1, 1) = RLayerSetting{2, 3, QStringLiteral("21複写")};
    const std::vector<QString> before = everything();

    auto d = open();
    d->show();
    // Called directly rather than clicked to get its result: true when the settings were accepted,
    // false when a cell was refused.
    EXPECT_TRUE(d->Button1Click());
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(box->FGrupe_Scale[1], 1.5);
    EXPECT_EQ(box->FGrupe_Scale[2], 0.125);
    // OK repaints once even when nothing was changed.
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    // The scale box outside the dialog follows write group 1: it holds the exact 1.5 while showing
    // the rounded "2".
    EXPECT_EQ(scaleBox->Anser, 1.5);
    EXPECT_EQ(scaleBox->currentText(), "2");
}

TEST_F(SettingsDialogTest, ATypedScaleRescalesItsGroupAndATinyChangeNothing)
{
    addLine(0, 10, 20, 30, 40);
    addLine(1, 10, 20, 30, 40);
    auto d = open();
    d->show();
    // QApplication::focusWidget() answers only for the active window, so without this the key
    // clicks below would have no widget to go to.
    QApplication::setActiveWindow(d.get());
    d->CtrlGrid1->setFocus();
    QCoreApplication::processEvents();

    // The data column takes no input; the name column has its edit.
    d->CtrlGrid1->SetCurrent(3, 1);
    EXPECT_FALSE(d->CtrlGrid1->Editing());
    EXPECT_EQ(d->CtrlGrid1->CurrentControl(), nullptr);
    d->CtrlGrid1->SetCurrent(1, 1);
    EXPECT_TRUE(d->CtrlGrid1->Editing());
    EXPECT_EQ(d->CtrlGrid1->CurrentControl(), d->Edit1);

    d->CtrlGrid1->SetCurrent(2, 1);
    ASSERT_EQ(d->CtrlGrid1->CurrentControl(), d->ComboCalc1);
    // The first Enter goes to the grid and moves the focus into the box lying over the cell. The
    // second, after typing, puts the text into the cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), d->ComboCalc1);
    QTest::keyClicks(d->ComboCalc1, "200");
    QTest::keyClick(d->ComboCalc1, Qt::Key_Return);
    EXPECT_EQ(d->CtrlGrid1->Cells(2, 1), "200");
    // Off by only a millionth from the present 100. OK must count this as no change, leaving the
    // scale at exactly 100 and the figures of group 1 unmoved.
    d->CtrlGrid1->SetCells(2, 2, "100.000001");

    d->Button1->click();
    EXPECT_EQ(box->FGrupe_Scale[0], 200);
    // Figures are multiplied by old scale over new: 10 * 100 / 200 = 5, and y2 goes from 40 to 20.
    EXPECT_EQ(fig(0).x1, 5);
    EXPECT_EQ(fig(0).y1, 10);
    EXPECT_EQ(fig(0).x2, 15);
    EXPECT_EQ(fig(0).y2, 20);
    EXPECT_EQ(box->FGrupe_Scale[1], 100);
    EXPECT_EQ(fig(1).x1, 10);
    EXPECT_EQ(fig(1).y2, 40);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(scaleBox->Anser, 200);
    EXPECT_EQ(scaleBox->currentText(), "200");
}

// A scale cell shows 1/1.5 rounded as "2": typing "2" there is asking for
// 1/2; only a cell the user never changed keeps the exact scale.
TEST_F(SettingsDialogTest, ARetypedScaleCountsEvenAsTheTextItShowed)
{
    // In each case the cell starts at 1.5, shown as "2", and scale is what OK must leave behind.
    // The first and third case end with the same text in the cell but different scales, so
    // comparing texts cannot tell them apart: what counts is whether the user changed the box.
    const struct {
        const char* name;
        std::function<void(TFsetei2&)> edit;
        double scale;
    } cases[] = {
        {"retyped as shown",
         [](TFsetei2& d) {
             // Selects the old text, so that the "2" typed next replaces it instead of being added
             // to it.
             QTest::keyClick(d.ComboCalc1, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(d.ComboCalc1, "2");
             QTest::keyClick(d.ComboCalc1, Qt::Key_Return);
         },
         2},
        {"stepped through the list",
         [](TFsetei2& d) {
             QTest::keyClick(d.ComboCalc1, Qt::Key_Down);
             QTest::keyClick(d.ComboCalc1, Qt::Key_Down);
             QTest::keyClick(d.ComboCalc1, Qt::Key_Return);
         },
         5},
        {"entered but not typed in",
         [](TFsetei2& d) { QTest::keyClick(d.ComboCalc1, Qt::Key_Return); }, 1.5},
        {"typed, then given up with Esc",
         [](TFsetei2& d) {
             QTest::keyClicks(d.ComboCalc1, "7");
             QTest::keyClick(d.ComboCalc1, Qt::Key_Escape);
         },
         1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->FGrupe_Scale[1] = 1.5;
        // The box is shared by all rounds. Emptying the list makes this round's line fig(0) again,
        // drawn at the 1.5 just set.
        box->MyDraw1->Fdata.clear();
        addLine(1, 30, 60, 90, 120);
        auto d = open();
        d->show();
        QApplication::setActiveWindow(d.get());
        d->CtrlGrid1->setFocus();
        d->CtrlGrid1->SetCurrent(2, 2);
        ASSERT_EQ(d->CtrlGrid1->CurrentControl(), d->ComboCalc1);
        EXPECT_EQ(d->ComboCalc1->currentText(), "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), d->ComboCalc1);
        c.edit(*d);
        d->CtrlGrid1->SetCurrent(1, 1); // the box leaves the cell
        // A kept 1.5 still reads "2" in the cell; the other results are whole numbers and read as
        // themselves.
        EXPECT_EQ(d->CtrlGrid1->Cells(2, 2), c.scale == 1.5 ? "2" : N(static_cast<int>(c.scale)));
        d->Button1->click();
        EXPECT_EQ(box->FGrupe_Scale[1], c.scale);
        // Retyping "2" gives 30 * 1.5 / 2 = 22.5 and the step to 5 gives 9, while a kept 1.5
        // leaves 30.
        EXPECT_DOUBLE_EQ(fig(0).x1, 30 * 1.5 / c.scale);
        EXPECT_DOUBLE_EQ(fig(0).y2, 120 * 1.5 / c.scale);
    }
}

TEST_F(SettingsDialogTest, ABadScaleCellLeavesEveryScaleNameAndSettingAsItWas)
{
    addLine(0, 10, 20, 30, 40);
    names().setGroupName(0, "旧");
    const std::vector<QString> before = everything();
    // Not a number, zero, negative, empty, and a number too large for a double: OK refuses them
    // all in the same way.
    for (const char* bad : {"abc", "0", "-5", "", "1e999"}) {
        boxes.clear();
        auto d = open();
        d->show();
        // Valid edits in all three grids, the scale one even on a row before the bad cell. None
        // may get through, so OK has to check the scales before it applies anything.
        d->CtrlGrid1->SetCells(2, 1, "200");
        d->CtrlGrid1->SetCells(1, 1, "新");
        d->CtrlGrid2->SetCells(1, 1, "新層");
        d->CtrlGrid2->SetCells(2, 1, "7");
        d->CtrlGrid3->SetCells(1, 1, "B");
        // Row 4 is group 3, the number the message must name.
        d->CtrlGrid1->SetCells(2, 4, QString::fromLatin1(bad));

        EXPECT_FALSE(d->Button1Click()) << bad;
        EXPECT_EQ(everything(), before) << bad;
        EXPECT_EQ(repaints, 0);
        ASSERT_EQ(boxes.boxes().size(), 1u) << bad;
        EXPECT_TRUE(boxes.boxes()[0].text.contains("[ 3 ]")) << boxes.boxes()[0].text.toStdString();
        EXPECT_TRUE(d->isVisible());
        // After a refusal the grid stands on the bad cell, ready for correction.
        EXPECT_EQ(d->CtrlGrid1->Col(), 2);
        EXPECT_EQ(d->CtrlGrid1->Row(), 4);
    }
}

// An emptied scale cell is no scale: it is not turned into 1 (the box
// refuses zero) on the way to OK, whether Enter was pressed in it, the
// cell was left or OK was clicked straight away; OK names it and applies
// nothing.
TEST_F(SettingsDialogTest, AnEmptiedScaleCellIsNamedAtOkAndNothingIsApplied)
{
    const struct {
        const char* name;
        std::function<void(TFsetei2&)> after; // after the last BackSpace
    } cases[] = {
        {"Enter", [](TFsetei2& d) { QTest::keyClick(d.ComboCalc1, Qt::Key_Return); }},
        {"no Enter", [](TFsetei2&) {}},
        {"the cell left by a click on another",
         [](TFsetei2& d) {
             // The model's indexes leave out the heading row and column, so index(4, 0) is the
             // cell that Cells calls (1, 5), the name of group 4.
             QTest::mouseClick(d.CtrlGrid1->viewport(), Qt::LeftButton, {},
                               d.CtrlGrid1->visualRect(d.CtrlGrid1->model()->index(4, 0)).center());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A scale of two digits, which the two BackSpaces below empty exactly.
        box->FGrupe_Scale[1] = 57;
        box->MyDraw1->Fdata.clear();
        addLine(1, 10, 20, 30, 40);
        const std::vector<QString> before = everything();
        auto d = open();
        d->show();
        QApplication::setActiveWindow(d.get());
        d->CtrlGrid1->setFocus();
        QCoreApplication::processEvents();
        // Group 1's scale cell: a click on it, Enter into its box, BackSpace
        // until nothing is left.
        const QRect cell = d->CtrlGrid1->visualRect(d->CtrlGrid1->model()->index(1, 1));
        QTest::mouseClick(d->CtrlGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_EQ(d->CtrlGrid1->CurrentControl(), d->ComboCalc1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), d->ComboCalc1);
        ASSERT_EQ(d->ComboCalc1->currentText(), "57");
        QTest::keyClick(d->ComboCalc1, Qt::Key_End);
        QTest::keyClick(d->ComboCalc1, Qt::Key_Backspace);
        QTest::keyClick(d->ComboCalc1, Qt::Key_Backspace);
        ASSERT_EQ(d->ComboCalc1->currentText(), "");
        c.after(*d);
        EXPECT_NE(d->CtrlGrid1->Cells(2, 2), "1") << "no scale of 1/1 made up";

        boxes.clear();
        // A real mouse click, so OK is reached the way a user reaches it, with the emptied box
        // possibly still open over the cell.
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("ｸﾞﾙ-ﾌﾟ[ 1 ] のｽｹｰﾙ: '' は数値ではありません。"));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(everything(), before) << "nothing applied";
        EXPECT_EQ(box->FGrupe_Scale[1], 57);
        EXPECT_EQ(fig(0).x1, 10);
        EXPECT_EQ(repaints, 0);
        EXPECT_EQ(d->CtrlGrid1->Col(), 2);
        EXPECT_EQ(d->CtrlGrid1->Row(), 2);
        EXPECT_EQ(d->CtrlGrid1->Cells(2, 2), "") << "the cell as the user left it";

        // Corrected, OK applies the scale typed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "50");
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        EXPECT_EQ(box->FGrupe_Scale[1], 50);
        // The line was drawn at 1/57, so x1 becomes 10 * 57 / 50 = 11.4.
        EXPECT_DOUBLE_EQ(fig(0).x1, 10 * 57.0 / 50);
        EXPECT_FALSE(d->isVisible());
        // The accepted OK has counted one repaint, and the next round expects none before its own
        // correction.
        repaints = 0;
    }
}

TEST_F(SettingsDialogTest, CommandCellsBecomeWriteGroupAndLayerCodes)
{
    // Text and code must convert both ways without loss over the full range: 0 for none, then 1 to
    // 16 for the digits 0 to F.
    for (int code = 0; code <= 16; ++code)
        EXPECT_EQ(ui::CodeOfCellText(ui::CodeCellText(code)), code) << code;
    // Blanks are trimmed, the full-width one too, so " B " is 12. Decimal numbers are read as
    // well: "15" is 16, and "99" is held at 16. A negative number, an unknown letter or a
    // lower-case "a" gives 0.
    const struct {
        const char16_t* group;
        const char16_t* layer;
        uint8_t groupCode, layerCode;
    } rows[] = {
        {u"A", u"", 11, 0},   {u"　", u"F", 0, 16}, {u"0", u"9", 1, 10},
        {u" B ", u"x", 12, 0}, {u"15", u"-3", 16, 0}, {u"99", u"a", 16, 0},
    };
    auto d = open();
    for (size_t r = 0; r < std::size(rows); ++r) {
        d->CtrlGrid3->SetCells(1, static_cast<int>(r) + 1, QString::fromUtf16(rows[r].group));
        d->CtrlGrid3->SetCells(2, static_cast<int>(r) + 1, QString::fromUtf16(rows[r].layer));
    }
    // Unlike a bad scale, a command cell that cannot be read does not stop OK; it just counts as
    // none.
    ASSERT_TRUE(d->Button1Click());
    for (size_t r = 0; r < std::size(rows); ++r) {
        EXPECT_EQ(Layya_settei.commands[r].group, rows[r].groupCode) << r;
        EXPECT_EQ(Layya_settei.commands[r].layer, rows[r].layerCode) << r;
    }
}

TEST_F(SettingsDialogTest, ALayerCopyOntoTheShownGroupShowsAtOnceAndSurvivesOK)
{
    // Group 5 is both the group shown and the target of the copy, so its grid holds the old "五"
    // names when the copy is made.
    box->FWriteGrupe_No = 5;
    for (int l = 0; l < 16; ++l) {
        names().setLayerName(2, l, "二" + N(l));
        names().setLayerName(5, l, "五" + N(l));
        // Pens run from 1 to 10 and line types from 1 to 9, so neighbouring layers differ and a
        // copy shifted by a layer would be noticed.
        Layya_settei.layer(2, l) = RLayerSetting{static_cast<uint8_t>(l % 10 + 1),
                                                 static_cast<uint8_t>(l % 9 + 1),
                                                 ui::CommandLabels[static_cast<size_t>(l)]};
    }
    auto d = open();
    bool asked = false;
    // The hook receives the copy dialog and works its buttons here, copying from group 2 to group
    // 5. It uses the test's locals by reference, so it must run while they live.
    d->ShowUnitDialog = [&](TFsetei3& u) {
        asked = true;
        EXPECT_EQ(u.windowTitle(), "ﾚｲﾔ名一括複写");
        EXPECT_TRUE(u.ToolButton34->isHidden());
        EXPECT_TRUE(u.ToolButton35->isHidden());
        EXPECT_TRUE(u.ToolButton36->isHidden());
        u.show();
        u.SourceButtons[2]->click();
        u.TargetButtons[5]->click();
        u.Button1->click();
    };
    d->SpeedButtons[0]->click();
    ASSERT_TRUE(asked);
    // The grid must show the copied layers before OK. If it kept the old names, OK would write
    // them back over the copy.
    for (int l = 0; l < 16; ++l) {
        EXPECT_EQ(d->CtrlGrid2->Cells(1, l + 1), "二" + N(l));
        EXPECT_EQ(d->CtrlGrid2->Cells(2, l + 1), N(l % 10 + 1));
    }
    ASSERT_TRUE(d->Button1Click());
    for (int l = 0; l < 16; ++l) {
        EXPECT_EQ(names().layerName(5, l), "二" + N(l));
        // The source group keeps its layers: this is a copy, not a move.
        EXPECT_EQ(names().layerName(2, l), "二" + N(l));
        EXPECT_EQ(Layya_settei.layer(5, l).col, Layya_settei.layer(2, l).col);
        EXPECT_EQ(Layya_settei.layer(5, l).typ, Layya_settei.layer(2, l).typ);
        EXPECT_EQ(Layya_settei.layer(5, l).label, Layya_settei.layer(2, l).label);
    }
}

TEST_F(SettingsDialogTest, ClearingButtonsAndMenuItemsEmptyWhatTheyName)
{
    // Three groups are filled so that clearing one can be told from clearing them all.
    for (int g : {0, 3, 4})
        for (int l = 0; l < 16; ++l) {
            names().setLayerName(g, l, N(g) + "層" + N(l));
            Layya_settei.layer(g, l) = RLayerSetting{4, 2, QStringLiteral("20消去")};
        }
    names().setGroupName(0, "零");
    Layya_settei.commands[3] = {2, 2};

    {
        auto d = open();
        // Changes the group shown to 3, which the next button then works on.
        d->TabControl1->button(3)->click();
        EXPECT_EQ(d->CtrlGrid2->Cells(1, 1), "3層0");
        d->SpeedButtons[1]->click(); // "表示ﾚｲﾔﾃﾞ-ﾀ-ｸﾘｱ"
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(d->CtrlGrid2->Cells(c, 1), "") << c;
        ASSERT_TRUE(d->Button1Click());
    }
    for (int l = 0; l < 16; ++l) {
        EXPECT_EQ(names().layerName(3, l), "");
        EXPECT_EQ(Layya_settei.layer(3, l).col, 0);
        EXPECT_EQ(Layya_settei.layer(3, l).typ, 0);
        EXPECT_EQ(Layya_settei.layer(3, l).label, "");
        // Groups 0 and 4 were not shown at the time, so their names and pens must survive.
        EXPECT_EQ(names().layerName(4, l), "4層" + N(l));
        EXPECT_EQ(names().layerName(0, l), "0層" + N(l));
        EXPECT_EQ(Layya_settei.layer(4, l).col, 4);
    }

    addLine(0, 10, 20, 30, 40);
    {
        auto d = open();
        d->N1Click(); // layer names of the grid only
        d->SpeedButtons[3]->click(); // commands
        d->SpeedButtons[5]->click(); // group names
        // Gives all groups the scale 50; row 16, group 15, shows that it reaches the last one.
        d->N1001Click(50);
        EXPECT_EQ(d->CtrlGrid1->Cells(2, 16), "50");
        ASSERT_TRUE(d->Button1Click());
    }
    EXPECT_EQ(names().layerName(0, 0), "");
    // Clearing the names leaves the pen at 4, and group 4, which was not shown, keeps its names.
    EXPECT_EQ(Layya_settei.layer(0, 0).col, 4);
    EXPECT_EQ(names().layerName(4, 0), "4層0");
    EXPECT_EQ(names().groupName(0), "");
    EXPECT_EQ(Layya_settei.commands[3].group, 0);
    EXPECT_EQ(box->FGrupe_Scale[15], 50);
    // Going from 1/100 to 1/50 doubles the line: 30 * 100 / 50 = 60.
    EXPECT_EQ(fig(0).x2, 60);

    {
        auto d = open();
        d->SpeedButtons[2]->click(); // every layer
        ASSERT_TRUE(d->Button1Click());
    }
    EXPECT_EQ(names().layerName(4, 15), "");
    EXPECT_EQ(Layya_settei.layer(4, 15).col, 0);
}

TEST_F(SettingsDialogTest, RegisteredSettingsOpenAgainAndAreTheStartUpSettings)
{
    // A file that already holds a foreign section and an old scale. Registering must keep the
    // first and overwrite the second.
    mainwindow_test::WriteFile(iniPath(), "[Other]\r\nkeep=1\r\n[G_scale]\r\nscale1=5\r\n");
    box->FGrupe_Scale[1] = 1.5;
    names().setGroupName(0, "基礎");
    names().setLayerName(0, 0, "通り芯");
    Layya_settei.layer(0, 1) = RLayerSetting{3, 5, QStringLiteral("04文字")};
    Layya_settei.commands[0] = {11, 0};
    const std::vector<QString> before = everything();

    auto d = open();
    d->CtrlGrid1->SetCells(2, 3, "250");
    d->CtrlGrid1->SetCells(1, 4, "屋根");
    d->CtrlGrid2->SetCells(1, 3, "仕上");
    d->CtrlGrid3->SetCells(2, 2, "C");
    // Registers what the grids hold, edits included. Afterwards OK is off and Button6 is on, so
    // these edits cannot be applied from this dialog.
    d->SpeedButtons[4]->click();
    EXPECT_FALSE(d->Button1->isEnabled());
    EXPECT_FALSE(d->Button2->isEnabled());
    EXPECT_TRUE(d->Button6->isEnabled());
    EXPECT_EQ(everything(), before); // registering applies nothing

    const platform::IniFile ini(iniPath());
    EXPECT_EQ(ini.readString("Other", "keep"), "1");
    // Scale keys count from 1, so scale1 is group 0, while the name keys GNo and LNo count from 0.
    EXPECT_EQ(ini.readString("G_scale", "scale1"), "100");
    EXPECT_EQ(ini.readString("G_scale", "scale2"), "1.5"); // the exact scale, not "2"
    EXPECT_EQ(ini.readString("G_scale", "scale3"), "250");
    EXPECT_EQ(ini.readString("G_Name", "GNo0"), "基礎");
    EXPECT_EQ(ini.readString("G_Name", "GNo3"), "屋根");
    EXPECT_EQ(ini.readString("L_Name", "LNo0"), "通り芯");
    EXPECT_EQ(ini.readString("L_Name", "LNo2"), "仕上");
    // The numbers inside the brackets are padded with a blank to two places, and that blank is
    // part of the key.
    EXPECT_EQ(ini.readString("L_ColTypName", "LCTNNo( 0, 1)"), "3,5,04文字");
    EXPECT_EQ(ini.readString("Com_LGNo", "Cm_LGNo( 0)"), "11,0");
    // The "C" typed on row 2 belongs to commands[1] and is stored as code 13, one more than the
    // digit's value 12.
    EXPECT_EQ(ini.readString("Com_LGNo", "Cm_LGNo( 1)"), "0,13");
    d.reset();

    auto again = open();
    again->SpeedButtons[6]->click(); // "新規登録設定を開く"
    EXPECT_FALSE(again->Button1->isEnabled());
    EXPECT_FALSE(again->Button2->isEnabled());
    EXPECT_FALSE(again->SpeedButtons[7]->isEnabled());
    EXPECT_TRUE(again->Button6->isEnabled());
    // Opened from the file, the cell shows the exact "1.5", not the rounded "2" that the same
    // scale gives when the dialog opens on the box.
    EXPECT_EQ(again->CtrlGrid1->Cells(2, 2), "1.5");
    EXPECT_EQ(again->CtrlGrid1->Cells(2, 3), "250");
    EXPECT_EQ(again->CtrlGrid1->Cells(1, 4), "屋根");
    EXPECT_EQ(again->CtrlGrid2->Cells(1, 1), "通り芯");
    EXPECT_EQ(again->CtrlGrid2->Cells(1, 3), "仕上");
    EXPECT_EQ(again->CtrlGrid2->Cells(4, 2), "04文字");
    // The pen of layer 1 is also kept outside the grid's text, and loading must fill it too.
    EXPECT_EQ(again->Hlayya_col[1], 3);
    EXPECT_EQ(again->CtrlGrid3->Cells(1, 1), "A");
    EXPECT_EQ(again->CtrlGrid3->Cells(2, 2), "C");
    // Leaves the view of the registered settings without applying any of them.
    again->Button6->click();
    EXPECT_EQ(everything(), before);

    // What was registered is what a new start reads.
    mainwindow_test::ResetProgramWideSettings();
    TcadBox fresh(registry, services);
    ui::MainWindowFields win;
    ui::BoxHistoryStore histories;
    ui::MainSettingsTargets t{fresh, win, histories, {}};
    ui::ReadMainSettings(platform::IniFile(iniPath()), t, 0);
    EXPECT_EQ(fresh.FGrupe_Scale[1], 1.5);
    EXPECT_EQ(fresh.FGrupe_Scale[2], 250);
    EXPECT_EQ(names().groupName(3), "屋根");
    EXPECT_EQ(names().layerName(0, 2), "仕上");
    EXPECT_EQ(Layya_settei.layer(0, 1).label, "04文字");
    EXPECT_EQ(Layya_settei.commands[1].layer, 13);
}

TEST_F(SettingsDialogTest, TakingTheRegisteredSettingsOverAppliesThemOnOK)
{
    // The file starts with a UTF-8 byte order mark, which the reader has to pass over to find
    // [G_scale]. It has no scale2, and its scale3 is an impossible 0.
    mainwindow_test::WriteFile(
        iniPath(), QStringLiteral("[G_scale]\r\nscale1=200\r\nscale3=0\r\n[G_Name]\r\nGNo0=基礎\r\n"
                                  "[L_Name]\r\nLNo0=柱\r\n[Com_LGNo]\r\nCm_LGNo( 0)=2,3\r\n")
                       .toUtf8()
                       .prepend("\xEF\xBB\xBF"));
    addLine(0, 10, 20, 30, 40);
    auto d = open();
    // This button puts the registered settings into the grids for use, so OK stays on, whereas
    // SpeedButtons[6] only shows them and turns OK off.
    d->SpeedButtons[7]->click(); // "初期設定のｸﾞﾙ-ﾌﾟ・ﾚｲﾔ名と入れ替える"
    EXPECT_FALSE(d->SpeedButtons[4]->isEnabled());
    EXPECT_FALSE(d->SpeedButtons[6]->isEnabled());
    EXPECT_FALSE(d->Button6->isEnabled());
    EXPECT_TRUE(d->Button1->isEnabled());
    EXPECT_EQ(d->CtrlGrid1->Cells(2, 1), "200");
    EXPECT_EQ(d->CtrlGrid1->Cells(2, 2), "100");
    EXPECT_EQ(d->CtrlGrid1->Cells(2, 3), "0"); // shown as registered, refused at OK

    EXPECT_FALSE(d->Button1Click());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains("[ 2 ]"));
    // Group 0 had a valid 200 waiting, but the bad scale of group 2 holds everything back.
    EXPECT_EQ(box->FGrupe_Scale[0], 100);

    // The user is sent to the cell, its value box over it.
    ASSERT_EQ(d->CtrlGrid1->CurrentControl(), d->ComboCalc1);
    EXPECT_EQ(d->ComboCalc1->currentText(), "0");
    // Changed in the box without Enter; the next OK must still read it as the cell's value.
    d->ComboCalc1->setEditText("100");
    ASSERT_TRUE(d->Button1Click());
    EXPECT_EQ(box->FGrupe_Scale[0], 200);
    // Group 0 goes from 100 to 200, so x2 is 30 * 100 / 200 = 15.
    EXPECT_EQ(fig(0).x2, 15);
    EXPECT_EQ(names().groupName(0), "基礎");
    EXPECT_EQ(names().layerName(0, 0), "柱");
    EXPECT_EQ(names().layerName(0, 1), " "); // a name not registered is one blank
    EXPECT_EQ(Layya_settei.commands[0].group, 2);
    EXPECT_EQ(Layya_settei.commands[0].layer, 3);
}

TEST_F(SettingsDialogTest, WithTheFolderNotWritableTheRegistryButtonsDoNothing)
{
    names().setGroupName(0, "基礎");
    auto d = open(false);
    // Register, show the registered settings, and take them over. With writable false none of them
    // may touch the file, the grids or the state of the buttons.
    for (int b : {4, 6, 7})
        d->SpeedButtons[static_cast<size_t>(b)]->click();
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_TRUE(d->Button1->isEnabled());
    EXPECT_TRUE(d->Button2->isEnabled());
    EXPECT_FALSE(d->Button6->isEnabled());
    EXPECT_TRUE(d->SpeedButtons[7]->isEnabled());
    EXPECT_EQ(d->CtrlGrid1->Cells(1, 1), "基礎");
    EXPECT_EQ(d->CtrlGrid1->Cells(2, 1), "100");
    // The clicks are passed over silently, without a message.
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace

} // namespace dialogs_group_layer_settings_test
