// The text to outline dialog: its settings file and style bytes, what OK
// and Cancel leave in the copy data, and the empty string.

#include "ui/widget_app.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "platform/ini_file.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/dialogs/text_outline_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace text_outline_dialog_test {

namespace {

// The fixture holds what the dialog works on: the canvas box, whose copy data receives the
// outlines, and the style image, which the buttons change directly. Registry and services are
// declared before the box, so they are built earlier and destroyed later than the box made from
// them.
class Outline : public ::testing::Test {
protected:
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    model::TextOutlineFontImage set{};
    QTemporaryDir dir;
    QString ini;

    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        box = std::make_unique<TcadBox>(registry, services);
        // This sets just the path. The file appears when WriteSettings runs, so a test that leaves
        // out that call starts the dialog without settings.
        ini = dir.filePath("K_List.ini");
    }
    size_t copied() const { return box->MyDraw1->FCopydata.size(); }
    void WriteSettings()
    {
        platform::IniFile f(ini);
        f.writeString("outLine_set", "Haba", "50");
        f.writeString("outLine_set", "Takasa", "60");
        f.writeString("outLine_set", "Aki", "3");
        f.writeString("outLine_set", "Seido", "4");
        f.writeString("outLine_set", "Mozi", "AB");
        f.writeString("outLine_set", "FontName", "IPAGothic");
        ASSERT_TRUE(f.updateFile());
    }
};

} // namespace

TEST_F(Outline, StartsFromTheSettingsFileAndTheStyleBytes)
{
    // Style 11 reads as 10 plus 1: the ten is SpeedButton3, and the one is SpeedButton2 as against
    // SpeedButton1. Clicking SpeedButton1 therefore leaves 10, and SpeedButton3 off with
    // SpeedButton2 clicked gives 0 + 1 = 1.
    model::SetTextOutlineStyle(set, 11);
    model::SetTextOutlineDirection(set, 1);
    WriteSettings();
    ui::TFMozito1 d(nullptr, *box, set, false, ini);
    EXPECT_EQ(d.ComboBCalc1->currentText(), "50,60");
    EXPECT_EQ(d.ComboCalc1->currentText(), "3");
    // Seido is stored as a position in the list, not as the number shown: position 4 is the entry
    // "10", and Mseido holds that entry's value.
    EXPECT_EQ(d.ComboBox1->currentText(), "10");
    EXPECT_EQ(d.Mseido, 10);
    EXPECT_EQ(d.Edit1->text(), "AB");
    EXPECT_EQ(d.FontButton->text(), "IPAGothic");
    EXPECT_TRUE(d.SpeedButton2->isChecked());
    EXPECT_TRUE(d.SpeedButton3->isChecked());
    EXPECT_TRUE(d.SpeedButton5->isChecked());

    // The style byte follows the buttons.
    d.SpeedButton1->click();
    EXPECT_EQ(model::TextOutlineStyle(set), 10);
    d.SpeedButton3->setChecked(false);
    d.SpeedButton2->click();
    EXPECT_EQ(model::TextOutlineStyle(set), 1);

    // Without a file: the defaults.
    ui::TFMozito1 fresh(nullptr, *box, set, false, dir.filePath("none.ini"));
    EXPECT_EQ(fresh.ComboBCalc1->currentText(), "40,40");
    EXPECT_EQ(fresh.ComboBox1->currentText(), "30");
    EXPECT_EQ(fresh.Fontname, QStringLiteral("ＭＳ ゴシック"));
}

TEST_F(Outline, OkPlacesTheLinesAndKeepsTheSettingsOnlyWhereItMayWrite)
{
    WriteSettings();
    // The lambda's QFile closes on return, before the dialog works with the same path.
    const QByteArray before = [&] {
        QFile f(ini);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        ui::TFMozito1 d(nullptr, *box, set, false, ini);
        d.SpeedButton4->click(); // horizontal
        d.Edit1->setText("A");
        d.Button1->click();
        EXPECT_TRUE(d.Yes_NO);
        EXPECT_GT(copied(), 0u);
        EXPECT_EQ(model::TextOutlineDirection(set), 0);
    }
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "not writable: the old settings stay";
    f.close();

    ui::TFMozito1 d(nullptr, *box, set, true, ini);
    // One box carries both sizes: the text is split at the comma, 70 going to Haba and 80 to
    // Takasa.
    d.ComboBCalc1->setEditText("70,80");
    d.ComboBox1->setCurrentIndex(0);
    d.Edit1->setText("xyz");
    d.Button1->click();
    const platform::IniFile after(ini);
    EXPECT_EQ(after.readString("outLine_set", "Haba"), "70");
    EXPECT_EQ(after.readString("outLine_set", "Takasa"), "80");
    EXPECT_EQ(after.readString("outLine_set", "Seido"), "0");
    EXPECT_EQ(after.readString("outLine_set", "Mozi"), "xyz");
}

TEST_F(Outline, AnEmptyStringKeepsTheDialogAndCancelAddsNothing)
{
    ui::TFMozito1 d(nullptr, *box, set, false, ini);
    // The dialog must be shown first, since one that was never shown is not visible and the check
    // after the refused OK would fail.
    d.show();
    d.Edit1->clear();
    d.Button1->click();
    EXPECT_FALSE(d.Yes_NO);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(copied(), 0u);
    // With a usable text back in place, the empty copy data after Button2 comes from cancelling
    // and not from the empty string.
    d.Edit1->setText("A");
    d.Button2->click();
    EXPECT_FALSE(d.Yes_NO);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(copied(), 0u);
}

} // namespace text_outline_dialog_test
