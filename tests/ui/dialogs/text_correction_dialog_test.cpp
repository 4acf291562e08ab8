// The batch text correction and its conversion dialog: reversing, undo
// points, the conversion options, the calculation sheet, the empty list and
// the list handed back.

#include "ui/widget_app.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "model/layer_bar_state.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/text_conversion_dialog.h"
#include "ui/dialogs/text_correction_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace text_correction_dialog_test {

namespace {

class Correction : public ::testing::Test {
protected:
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    LayerBarState bar;
    platform::MessageBoxRecorder boxes;
    std::unique_ptr<ui::Thenko1> d;

    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        box = std::make_unique<TcadBox>(registry, services);
    }
    void TearDown() override
    {
        d.reset();
        box.reset();
    }

    void Open(const QStringList& texts)
    {
        d = std::make_unique<ui::Thenko1>(nullptr, *box, bar, QString());
        d->moziyomu(texts);
        d->Activated();
    }
    QStringList Rows() const
    {
        QStringList out;
        for (int r = 0; r < d->TextCount(); ++r)
            out.push_back(d->Text(r));
        return out;
    }

    // "変換" answered with these edits and check boxes (clicked as the user
    // does), then "変換" or "ｷｬﾝｾﾙ".
    struct Answer {
        QString find, replace;
        bool widthsApart = true, wholeOnly = false, caseSensitive = false;
        bool convert = true;
    };
    void Convert(const Answer& a)
    {
        d->execConversion = [a](ui::TFHenkan1& h) {
            h.Edit1->setText(a.find);
            h.Edit2->setText(a.replace);
            if (!a.widthsApart)
                h.CheckBox1->click();
            if (a.wholeOnly)
                h.CheckBox2->click();
            if (a.caseSensitive)
                h.CheckBox3->click();
            (a.convert ? h.Button1 : h.Button2)->click();
            return 0;
        };
        d->Convert();
    }
};

} // namespace

TEST_F(Correction, ReversingSwapsAroundTheMiddleAndUndoGoesBack)
{
    const QStringList five{"1", "2", "3", "4", "5"};
    Open(five);
    d->Reverse();
    EXPECT_EQ(Rows(), (QStringList{"5", "4", "3", "2", "1"}));
    // The row numbers stay.
    EXPECT_EQ(d->StringGrid1->Cells(0, 1), "1");
    d->Reverse();
    EXPECT_EQ(Rows(), five);
    d->Reverse();
    d->Undo();
    EXPECT_EQ(Rows(), five);
}

TEST_F(Correction, ConversionOptions)
{
    const struct {
        QStringList rows;
        Answer answer;
        QStringList expected;
    } cases[] = {
        // Whole texts only: the exact text is replaced, a longer one kept.
        {{"ABC", "ABCD"}, {"ABC", "X", true, true}, {"X", "ABCD"}},
        // Widths not told apart: every row turns full width, found or not.
        {{"abc 12"}, {"zz", "y", false}, {QString::fromUtf8("ａｂｃ　１２")}},
        // The find string is widened as well, so it still matches.
        {{"a1"}, {"1", "2", false}, {QString::fromUtf8("ａ2")}},
        // Letter case not told apart, then told apart.
        {{"aA"}, {"a", "b"}, {"bb"}},
        {{"aA"}, {"a", "b", true, false, true}, {"bA"}},
        // Empty strings and "ｷｬﾝｾﾙ" change nothing.
        {{"abc"}, {"a", ""}, {"abc"}},
        {{"abc"}, {"a", "b", true, false, false, false}, {"abc"}},
    };
    for (const auto& c : cases) {
        Open(c.rows);
        Convert(c.answer);
        EXPECT_EQ(Rows(), c.expected) << c.rows.join('|').toStdString();
    }
}

TEST_F(Correction, TheConversionKeepsItsStringsAndItsUndoPoint)
{
    Open({"abc", "cab"});
    Convert({"a", "x"});
    EXPECT_EQ(Rows(), (QStringList{"xbc", "cxb"}));
    EXPECT_EQ(d->Mae_str, "a");
    EXPECT_EQ(d->Ato_str, "x");
    // The activation the toolkit reports once the conversion dialog has
    // gone leaves the conversion's undo point.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(d.get(), &activate);
    d->Undo();
    EXPECT_EQ(Rows(), (QStringList{"abc", "cab"}));
    // A later activation renews it.
    QCoreApplication::sendEvent(d.get(), &activate);
    d->SetText(0, "new");
    d->Undo();
    EXPECT_EQ(Rows(), (QStringList{"abc", "cab"}));

    // The next conversion dialog starts from the last strings.
    QString preset;
    d->execConversion = [&](ui::TFHenkan1& h) {
        preset = h.Edit1->text() + "/" + h.Edit2->text();
        h.Button2->click();
        return 0;
    };
    d->Convert();
    EXPECT_EQ(preset, "a/x");
}

TEST_F(Correction, TheCalculationSetsNoUndoPoint)
{
    Open({"1+1"});
    // No sheet: the calculation is not offered.
    EXPECT_FALSE(d->Button4->isEnabled());

    QStringList sheetSeen;
    services.text().Tprogcalc_calc = [&](const QStringList& sheet, int ketasu, int marume,
                                         QStringList& results, bool& ng) {
        sheetSeen = sheet;
        results.clear();
        for (const QString& s : sheet)
            results.push_back(s + QStringLiteral("=") + QString::number(ketasu * 10 + marume));
        ng = sheet.contains("0");
        return true;
    };
    Open({"1+1", "2+2"});
    EXPECT_TRUE(d->Button4->isEnabled());
    d->SetText(0, "3+3");
    d->ComboBox1->setCurrentIndex(2);
    d->ComboBox2->setCurrentIndex(1);
    d->Calculate();
    EXPECT_EQ(sheetSeen, (QStringList{"3+3", "2+2"}));
    EXPECT_EQ(Rows(), (QStringList{"3+3=21", "2+2=21"}));
    EXPECT_TRUE(boxes.boxes().empty());
    d->Undo();
    EXPECT_EQ(Rows(), (QStringList{"1+1", "2+2"})) << "the activation's undo point";

    Open({"0"});
    d->Calculate();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("判定にNGが有るか、０の結果が有ります。"));
}

TEST_F(Correction, AnEmptyListCanOnlyBeCancelled)
{
    Open({});
    EXPECT_FALSE(d->StringGrid1->isVisibleTo(d.get()));
    EXPECT_FALSE(d->Button2->isVisibleTo(d.get()));
    QStringList kept{"stays"};
    d->mozihaku(kept);
    EXPECT_EQ(kept, QStringList{"stays"});
}

TEST_F(Correction, OkHandsBackTheRowEditedInItsCell)
{
    Open({"first", "second"});
    d->show();
    d->StringGrid1->SetCurrent(1, 2);
    d->StringGrid1->SetShowControls(true);
    ASSERT_EQ(d->StringGrid1->CurrentControl(), d->Edit1);
    EXPECT_EQ(d->Edit1->text(), "second");
    d->Edit1->setText("edited");
    d->Button2->click();
    EXPECT_TRUE(d->Han);
    QStringList list{"first", "second"};
    d->mozihaku(list);
    EXPECT_EQ(list, (QStringList{"first", "edited"}));
    EXPECT_EQ(d->Status1->text(), QStringLiteral("文字数=2"));
}

TEST_F(Correction, TheRowsGoToTheClipboardOneALine)
{
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip(backend);
    Open({"a", "b"});
    d->clipboard = &clip;
    d->CopyToClipboard();
    EXPECT_EQ(clip.GetText().value_or(QString()), QStringLiteral("a\r\nb"));
}

TEST(TextConversionDialog, CancelTakesTheEditsAndDropsTheOptions)
{
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    ui::TFHenkan1 h(nullptr);
    h.Preset("ab", "cd");
    h.CheckBox1->click(); // widths not told apart
    h.CheckBox2->click();
    h.CheckBox3->click();
    h.Button2->click();
    EXPECT_FALSE(h.Henkan_Suru);
    EXPECT_FALSE(h.OMozikubetu_Suru);
    EXPECT_FALSE(h.TocyuMozi_Sinai);
    EXPECT_FALSE(h.ZenHankubetu_Suru);
    EXPECT_EQ(h.MaeStr, "ab") << "only 変換 widens the find string";
    EXPECT_EQ(h.AtoStr, "cd");
}

} // namespace text_correction_dialog_test
