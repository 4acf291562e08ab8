// The drawing-values dialog: what it shows on opening, what OK, Cancel and
// the mouse leaving store, the zero replacements, a bad field that stores
// nothing, and the keys and mouse moves that move the focus.

#include "ui/dialogs/draw_values_dialog.h"

#include "ui/widget_app.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/value_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace draw_values_dialog_test {

namespace {

using ui::TFwsen1;
using model::sunpo_offset::YaKakudo;
using model::sunpo_offset::YaNagasa;

// The dialog reads and writes program-wide records, so SetUp resets them and fills in known values
// before a test opens it. Message boxes end up in the recorder, where the tests count them and
// read their text.
class DrawValuesDialog : public ::testing::Test {
protected:
    // The widget application must exist before any widget is built. The resets come before the
    // assignments, which they would otherwise wipe out.
    void SetUp() override
    {
        ASSERT_TRUE(uitest::EnsureWidgetApp());
        model::ResetCommandSettings();
        model::ResetMainSettingsRecords();
        box = std::make_unique<TcadBox>(registry, services);
        // Sizes are in tenths of a millimetre: style 12 gets 120, 125 and 12, which the list shows
        // as W=12.0, H=12.5 and 1.2 mm.
        for (int n = 0; n < TextStyleCount; ++n) {
            auto& s = box->FMyMoziRetu[static_cast<size_t>(n)];
            s.Haba = static_cast<uint16_t>(10 * n);
            s.takasa = static_cast<uint16_t>(10 * n + 5);
            s.Pitch = static_cast<int16_t>(n);
        }
        // The values from here on all differ from one another, so a field shown in the wrong edit
        // is noticed.
        KomandSet1.DrafRenTyp = 1;
        KomandSet1.Wsen_kankaku1 = 75.5;
        KomandSet1.Wsen_kankaku2 = 60;
        KomandSet1.Kiten_zure = 12.5;
        KomandSet1.Fumizura = 250;
        KomandSet1.Keage = 180;
        SakugaSet.Kaidan_kekomi = 25;
        KomandSet2.Tatami_index = 2;
        KomandSet1.Bunkatu_su = 12;
        KomandSet1.Bunkatu_pitch = 455;
        KankyoSet.Syusokuhi = 0.8;
        SakugaSet.En_hankei = 2.5;
        // These two are kept in single precision; 1.5 and 15 are exact in it, so the tests can
        // compare with plain equality.
        model::SetSunpoSingle(YaNagasa, 1.5f);
        model::SetSunpoSingle(YaKakudo, 15.0f);
        KomandSet1.Hyou_pitch = 5;
        RcWakuSettei.Rclistw = 30;
        RcWakuSettei.RcMozino = 3;
    }

    // The dialog is built but not shown; tests that look at focus or visibility call Activate
    // first.
    std::unique_ptr<TFwsen1> open() { return std::make_unique<TFwsen1>(nullptr, *box); }

    // Focus checks need a shown, active window, and processEvents lets the pending show and
    // activation events arrive before the test goes on.
    static void Activate(QWidget& w)
    {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QCoreApplication::processEvents();
    }

    // A snapshot of everything the dialog may store.
    struct Stored {
        // The records are copied whole and by value, so later writes to the globals do not reach
        // the snapshot.
        RKomandSet1 k1;
        RKomandSet2 k2;
        RSakugaSet sakuga;
        RKankyoSet kankyo;
        RRcWakuSettei rc;
        float yaNagasa, yaKakudo;
    };
    // The braces fill Stored in the order of its members. The last two are both float, so swapping
    // them would still compile.
    static Stored Snapshot()
    {
        return {KomandSet1, KomandSet2, SakugaSet, KankyoSet, RcWakuSettei,
                model::SunpoSingle(YaNagasa), model::SunpoSingle(YaKakudo)};
    }
    // Compares field by field just the values the dialog edits. A further value stored by the
    // dialog needs a line here, and a member in Stored if it lives in another record.
    static void ExpectUnchanged(const Stored& s)
    {
        EXPECT_EQ(KomandSet1.DrafRenTyp, s.k1.DrafRenTyp);
        EXPECT_EQ(KomandSet1.Wsen_kankaku1, s.k1.Wsen_kankaku1);
        EXPECT_EQ(KomandSet1.Wsen_kankaku2, s.k1.Wsen_kankaku2);
        EXPECT_EQ(KomandSet1.Kiten_zure, s.k1.Kiten_zure);
        EXPECT_EQ(KomandSet1.Fumizura, s.k1.Fumizura);
        EXPECT_EQ(KomandSet1.Keage, s.k1.Keage);
        EXPECT_EQ(KomandSet1.Bunkatu_su, s.k1.Bunkatu_su);
        EXPECT_EQ(KomandSet1.Bunkatu_pitch, s.k1.Bunkatu_pitch);
        EXPECT_EQ(KomandSet1.Hyou_pitch, s.k1.Hyou_pitch);
        EXPECT_EQ(KomandSet2.Tatami_index, s.k2.Tatami_index);
        EXPECT_EQ(SakugaSet.Kaidan_kekomi, s.sakuga.Kaidan_kekomi);
        EXPECT_EQ(SakugaSet.En_hankei, s.sakuga.En_hankei);
        EXPECT_EQ(KankyoSet.Syusokuhi, s.kankyo.Syusokuhi);
        EXPECT_EQ(RcWakuSettei.Rclistw, s.rc.Rclistw);
        EXPECT_EQ(RcWakuSettei.RcMozino, s.rc.RcMozino);
        EXPECT_EQ(model::SunpoSingle(YaNagasa), s.yaNagasa);
        EXPECT_EQ(model::SunpoSingle(YaKakudo), s.yaKakudo);
    }

    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    platform::MessageBoxRecorder messages;
};

TEST(DrawTypeEntries, TatamiAndTileSitAtTheEndOfTheList)
{
    struct Case {
        int drawType;
        int entry;
    };
    // Types 0, 7 and 15 sit at their own number, while 19 and 20 follow directly as entries 16 and
    // 17. Types 18 and 21 have no entry and give -1.
    for (const Case c : {Case{0, 0}, Case{7, 7}, Case{15, 15}, Case{19, 16}, Case{20, 17},
                         Case{18, -1}, Case{21, -1}}) {
        EXPECT_EQ(ui::DrawTypeEntryOf(c.drawType), c.entry) << c.drawType;
        // The way back is checked only where an entry exists, since -1 names no draw type.
        if (c.entry >= 0) {
            EXPECT_EQ(ui::DrawTypeOfEntry(c.entry), c.drawType) << c.entry;
        }
    }
    EXPECT_EQ(ui::DrawTypeEntries[16], u"畳");
    EXPECT_EQ(ui::DrawTypeEntries[17], u"タイル");
}

TEST_F(DrawValuesDialog, OpensOnTheCurrentValues)
{
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("作画数値設定"));
    EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral(" ２線"));
    EXPECT_EQ(d->ComboBCalc1->currentText(), QStringLiteral("75.5,60"));
    // The pair is already evaluated on opening, so _B and _H hold numbers before anything is typed
    // or clicked.
    EXPECT_EQ(d->ComboBCalc1->Anser_B, 75.5);
    EXPECT_EQ(d->ComboBCalc1->Anser_H, 60);
    // Numbers appear without trailing zeros: 15.0f is shown as "15" and 12.5 as "12.5".
    const std::pair<QLineEdit*, const char*> shown[] = {
        {d->SaEdit3, "12.5"}, {d->SaEdit4, "250"}, {d->SaEdit5, "180"},  {d->SaEdit6, "25"},
        {d->SaEdit8, "12"},   {d->SaEdit9, "455"}, {d->SaEdit7, "2.5"},  {d->SaEdit1, "1.5"},
        {d->SaEdit2, "15"},   {d->SaEdit10, "5"},  {d->SaEdit11, "30"},
    };
    for (const auto& [edit, text] : shown)
        EXPECT_EQ(edit->text(), QString::fromUtf8(text)) << text;
    EXPECT_EQ(d->ComboBox3->currentText(), QStringLiteral("6帖"));
    EXPECT_EQ(d->ComboCalc1->currentText(), QStringLiteral("0.8"));
    EXPECT_EQ(d->ComboCalc1->Anser, 0.8);
    // RcMozino counts text styles from 1, so style 3 is the list's index 2.
    EXPECT_EQ(d->ComboBox2->currentIndex(), 2);
    EXPECT_FALSE(d->Handan);
}

TEST_F(DrawValuesDialog, TextStyleListHasOneLinePerStyleOfTheCanvas)
{
    // A negative spacing, to check the sign: -15 tenths must read -1.5 mm.
    box->FMyMoziRetu[60].Pitch = -15;
    auto d = open();
    // Element 0 of the canvas array has no line; the list begins with style 1, so row 59 shows
    // element 60.
    ASSERT_EQ(d->ComboBox2->count(), 60);
    EXPECT_EQ(d->ComboBox2->itemText(0), QStringLiteral("1   W=1.0  H=1.5  間隔=0.1 mm"));
    EXPECT_EQ(d->ComboBox2->itemText(11), QStringLiteral("12  W=12.0  H=12.5  間隔=1.2 mm"));
    EXPECT_EQ(d->ComboBox2->itemText(59), QStringLiteral("60  W=60.0  H=60.5  間隔=-1.5 mm"));
}

TEST_F(DrawValuesDialog, ValuesOutsideTheListsShowNoEntryAndAreKeptOnOk)
{
    KomandSet1.DrafRenTyp = 18; // measuring a length for a panel
    KomandSet2.Tatami_index = 7;
    // Styles count from 1 in the list, so 0 matches no line and leaves the box without a
    // selection.
    RcWakuSettei.RcMozino = 0;
    auto d = open();
    EXPECT_EQ(d->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(d->ComboBox3->currentIndex(), -1);
    EXPECT_EQ(d->ComboBox2->currentIndex(), -1);
    // With index -1 in all three lists, OK must leave the stored numbers alone instead of writing
    // a value made from -1.
    ASSERT_TRUE(d->Button1Click());
    EXPECT_EQ(KomandSet1.DrafRenTyp, 18);
    EXPECT_EQ(KomandSet2.Tatami_index, 7);
    EXPECT_EQ(RcWakuSettei.RcMozino, 0);
}

TEST_F(DrawValuesDialog, TileOpensOnTileAndTatamiIsStoredAs19)
{
    KomandSet1.DrafRenTyp = 20;
    auto d = open();
    EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("タイル"));
    // The entry is looked up by its text; it is entry 16, but the draw type stored for it is 19.
    d->ComboBox1->setCurrentIndex(d->ComboBox1->findText(QStringLiteral("畳")));
    ASSERT_TRUE(d->Button1Click());
    EXPECT_EQ(KomandSet1.DrafRenTyp, 19);
}

TEST_F(DrawValuesDialog, OkStoresEveryValueAndCloses)
{
    auto d = open();
    d->ComboBox1->setCurrentIndex(13); // "RC梁断面ﾘｽﾄ枠"
    d->ComboBCalc1->setEditText(QStringLiteral("100,50"));
    // Every text differs from the value SetUp stored, so a field that OK skips would fail its
    // check below.
    const std::pair<QLineEdit*, const char*> typed[] = {
        {d->SaEdit3, "3.25"}, {d->SaEdit4, "260"}, {d->SaEdit5, "170.5"}, {d->SaEdit6, "0"},
        {d->SaEdit8, "7"},    {d->SaEdit9, "0.5"}, {d->SaEdit7, "3"},     {d->SaEdit1, "2.5"},
        {d->SaEdit2, "30"},   {d->SaEdit10, "7.5"}, {d->SaEdit11, "40"},
    };
    for (const auto& [edit, text] : typed)
        edit->setText(QString::fromUtf8(text));
    d->ComboBox3->setCurrentIndex(4);
    d->ComboCalc1->setEditText(QStringLiteral("1.4"));
    d->ComboBox2->setCurrentIndex(9);

    ASSERT_TRUE(d->Button1Click());
    EXPECT_TRUE(d->Handan);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(KomandSet1.DrafRenTyp, 13);
    EXPECT_EQ(KomandSet1.Wsen_kankaku1, 100);
    EXPECT_EQ(KomandSet1.Wsen_kankaku2, 50);
    // The dialog keeps the evaluated pair in its own _W1 and _W2 besides storing it in KomandSet1.
    EXPECT_EQ(d->_W1, 100);
    EXPECT_EQ(d->_W2, 50);
    EXPECT_EQ(KomandSet1.Kiten_zure, 3.25);
    EXPECT_EQ(KomandSet1.Fumizura, 260);
    EXPECT_EQ(KomandSet1.Keage, 170.5);
    EXPECT_EQ(SakugaSet.Kaidan_kekomi, 0); // no replacement for the kick depth
    EXPECT_EQ(KomandSet2.Tatami_index, 4);
    EXPECT_EQ(KomandSet1.Bunkatu_su, 7);
    EXPECT_EQ(KomandSet1.Bunkatu_pitch, 0.5);
    EXPECT_EQ(KankyoSet.Syusokuhi, 1.4);
    EXPECT_EQ(SakugaSet.En_hankei, 3);
    EXPECT_EQ(model::SunpoSingle(YaNagasa), 2.5f);
    EXPECT_EQ(model::SunpoSingle(YaKakudo), 30.0f);
    EXPECT_EQ(KomandSet1.Hyou_pitch, 7.5);
    EXPECT_EQ(RcWakuSettei.Rclistw, 40);
    // List index 9 is stored as style 10, the reverse of the shift made on opening.
    EXPECT_EQ(RcWakuSettei.RcMozino, 10);
}

TEST_F(DrawValuesDialog, ValueBoxesTakeWhatTheyShowAlsoWithoutEnter)
{
    struct Case {
        QString pair, ratio;
        double w1, w2, syusoku;
    };
    // A single number fills both spacings, so "90" gives 90 and 90, and an empty pair gives 0 and
    // 0. In "2E-6" the minus belongs to the exponent and is no subtraction.
    for (const Case& c : {Case{"2*30,40", "1/4", 60, 40, 0.25}, Case{"90", "2E-6", 90, 90, 2e-6},
                          Case{"", "1.2", 0, 0, 1.2}}) {
        // A successful OK closes the dialog, so every case gets a new one.
        auto d = open();
        d->ComboBCalc1->setEditText(c.pair);
        d->ComboCalc1->setEditText(c.ratio);
        ASSERT_TRUE(d->Button1Click()) << c.pair.toStdString();
        EXPECT_EQ(KomandSet1.Wsen_kankaku1, c.w1) << c.pair.toStdString();
        EXPECT_EQ(KomandSet1.Wsen_kankaku2, c.w2) << c.pair.toStdString();
        EXPECT_EQ(KankyoSet.Syusokuhi, c.syusoku) << c.ratio.toStdString();
    }
}

TEST_F(DrawValuesDialog, ZeroAndBadSpacingsTakeTheirReplacements)
{
    // Edit and stored value are reached through functions because the dialog is built anew for
    // each case and the value is read only after OK.
    struct Case {
        std::function<TSaEdit*(TFwsen1&)> edit;
        QString text;
        std::function<double()> stored;
        double expected;
    };
    // Zero becomes 2, 1 or 30 depending on the field, but stays 0 for Bunkatu_pitch. Rclistw falls
    // back to 36 for zero and also for an empty text, a fraction or 70000.
    const Case cases[] = {
        {[](TFwsen1& d) { return d.SaEdit10; }, "0", [] { return KomandSet1.Hyou_pitch; }, 2},
        {[](TFwsen1& d) { return d.SaEdit7; }, "0", [] { return SakugaSet.En_hankei; }, 1},
        {[](TFwsen1& d) { return d.SaEdit4; }, "0", [] { return KomandSet1.Fumizura; }, 30},
        {[](TFwsen1& d) { return d.SaEdit5; }, "0.00", [] { return KomandSet1.Keage; }, 30},
        {[](TFwsen1& d) { return d.SaEdit9; }, "0", [] { return KomandSet1.Bunkatu_pitch; }, 0},
        {[](TFwsen1& d) { return d.SaEdit11; }, "0", [] { return double(RcWakuSettei.Rclistw); }, 36},
        {[](TFwsen1& d) { return d.SaEdit11; }, "", [] { return double(RcWakuSettei.Rclistw); }, 36},
        {[](TFwsen1& d) { return d.SaEdit11; }, "4.5", [] { return double(RcWakuSettei.Rclistw); }, 36},
        {[](TFwsen1& d) { return d.SaEdit11; }, "70000", [] { return double(RcWakuSettei.Rclistw); }, 36},
    };
    for (const Case& c : cases) {
        auto d = open();
        c.edit(*d)->setText(c.text);
        ASSERT_TRUE(d->Button1Click()) << c.text.toStdString();
        EXPECT_EQ(c.stored(), c.expected) << c.text.toStdString();
    }
    // The replacements are made silently: none of these texts raises a message.
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(DrawValuesDialog, BadFieldStoresNothingAndKeepsTheDialogOpen)
{
    struct Case {
        std::function<QWidget*(TFwsen1&)> set; // makes one field bad, returns it
        QString message;                        // empty: the value box's own message
    };
    // 1.5 and 70000 are numbers but not accepted as the division count. 1e39 fits a double but
    // exceeds the largest float, about 3.4e38, and this value is stored in single precision. The
    // last two cases fail in the expression boxes, by a division by zero and an unfinished
    // product.
    const Case cases[] = {
        {[](TFwsen1& d) { d.SaEdit10->setText("abc"); return d.SaEdit10; }, "'abc' は数値ではありません。"},
        {[](TFwsen1& d) { d.SaEdit3->clear(); return d.SaEdit3; }, "'' は数値ではありません。"},
        {[](TFwsen1& d) { d.SaEdit8->setText("1.5"); return d.SaEdit8; }, "'1.5' は正しい整数ではありません。"},
        {[](TFwsen1& d) { d.SaEdit8->setText("70000"); return d.SaEdit8; }, "'70000' は正しい整数ではありません。"},
        {[](TFwsen1& d) { d.SaEdit2->setText("1e39"); return d.SaEdit2; }, "'1e39' は数値ではありません。"},
        {[](TFwsen1& d) { d.ComboBCalc1->setEditText("5/0,1"); return d.ComboBCalc1; }, ""},
        {[](TFwsen1& d) { d.ComboCalc1->setEditText("2*"); return d.ComboCalc1; }, ""},
    };
    for (const Case& c : cases) {
        auto d = open();
        Activate(*d);
        // Good values before and after the bad one are not stored either.
        d->ComboBox1->setCurrentIndex(0);
        d->SaEdit4->setText(QStringLiteral("222"));
        d->SaEdit11->setText(QStringLiteral("44"));
        // Taken after the good edits and before OK, so the comparison covers exactly what the
        // refused OK does.
        const Stored before = Snapshot();
        // The recorder lives for the whole test; without clearing it, the count of one would fail
        // from the second case on.
        messages.clear();
        QWidget* bad = c.set(*d);

        EXPECT_FALSE(d->Button1Click());
        ASSERT_EQ(messages.boxes().size(), 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(messages.boxes()[0].text, c.message);
        }
        EXPECT_EQ(messages.boxes()[0].kind, platform::MsgKind::Error);
        ExpectUnchanged(before);
        EXPECT_FALSE(d->Handan);
        EXPECT_TRUE(d->isVisible());
        QWidget* focused = d->focusWidget();
        // A combo box may hold the focus in its inner line edit, so a child of the bad widget
        // counts as well.
        EXPECT_TRUE(focused == bad || bad->isAncestorOf(focused)) << c.message.toStdString();
    }
}

TEST_F(DrawValuesDialog, CancelAndEscStoreNothing)
{
    for (const bool byEsc : {false, true}) {
        auto d = open();
        Activate(*d);
        d->SaEdit4->setText(QStringLiteral("111"));
        d->ComboBox1->setCurrentIndex(5);
        const Stored before = Snapshot();
        if (byEsc)
            QTest::keyClick(d->SaEdit4, Qt::Key_Escape);
        else
            d->Button2->click();
        EXPECT_FALSE(d->Handan);
        // A QDialog's result is Rejected from the start, so it is the visibility check below that
        // shows the dialog has closed.
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_FALSE(d->isVisible());
        ExpectUnchanged(before);
    }
}

TEST_F(DrawValuesDialog, MouseLeavingAppliesTheValuesOnlyOutsideThePulledInRectangle)
{
    struct Case {
        QPoint offset; // from the bottom right corner of the window rectangle
        bool applies;
    };
    // The two cases that store nothing must stay first: they expect the 250 from SetUp, which the
    // first applying case turns into 275 for the rest of the loop. The right and bottom edges are
    // pulled in by 5 pixels: 6 pixels inside the corner still counts as inside, 5 on one axis
    // alone is already outside.
    for (const Case c : {Case{{-10, -10}, false}, Case{{-6, -6}, false}, Case{{-5, -10}, true},
                         Case{{-10, -5}, true}, Case{{30, 30}, true}}) {
        auto d = open();
        d->setGeometry(100, 100, 300, 200);
        d->SaEdit4->setText(QStringLiteral("275"));
        // Read after setGeometry, as the frame rectangle follows from it and may be larger than
        // the 300 by 200 client area.
        const QRect f = d->frameGeometry();
        // Windows' right and bottom edges lie one pixel past Qt's.
        const QPoint corner(f.left() + f.width(), f.top() + f.height());
        d->MouseLeft(corner + c.offset);
        EXPECT_EQ(d->Handan, c.applies) << c.offset.x() << "," << c.offset.y();
        EXPECT_EQ(KomandSet1.Fumizura, c.applies ? 275 : 250);
    }
    auto d = open();
    d->setGeometry(100, 100, 300, 200);
    d->MouseLeft(QPoint(50, 150)); // left of the window: the left edge is not pulled in
    EXPECT_TRUE(d->Handan);
}

TEST_F(DrawValuesDialog, MouseLeavingWithABadFieldShowsTheMessageAndStaysOpen)
{
    auto d = open();
    Activate(*d);
    d->SaEdit7->setText(QStringLiteral("x"));
    const Stored before = Snapshot();
    // Far enough outside to apply, so the values are read just as for OK and the bad text stops
    // them from being stored.
    d->MouseLeft(d->frameGeometry().bottomRight() + QPoint(40, 40));
    EXPECT_EQ(messages.boxes().size(), 1u);
    EXPECT_FALSE(d->Handan);
    EXPECT_TRUE(d->isVisible());
    ExpectUnchanged(before);
}

TEST_F(DrawValuesDialog, TheMessageOfABadFieldTakingTheMouseAppliesNothingAgain)
{
    // A message window shown as the mouse leaves takes the pointer from the
    // dialog, which hears of it as a leave of its own before the message is
    // the active modal window: the values must not be read again for it.
    auto d = open();
    Activate(*d);
    d->SaEdit7->setText(QStringLiteral("x"));
    const QPoint outside = d->frameGeometry().bottomRight() + QPoint(40, 40);
    int shown = 0;
    const platform::MessageHandlerToken token =
        platform::InstallMessageHandler([&](const platform::MessageRequest&) {
            // The limit ends the recursion if the dialog did read its values again on every nested
            // leave; the test then fails on the count instead of running out of stack.
            if (++shown < 8) {
                QEvent leave(QEvent::Leave);
                // A Leave event carries no position, so the pointer itself is put outside the
                // dialog before the event is sent.
                QCursor::setPos(outside);
                // sendEvent delivers at once, so this leave arrives while the outer MouseLeft is
                // still waiting for the message to be answered.
                QApplication::sendEvent(d.get(), &leave);
            }
            return platform::MsgResult::OK;
        });
    d->MouseLeft(outside);
    // One message in all: the nested leave was ignored. A second reading of the bad field would
    // have raised another.
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(d->Handan);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(DrawValuesDialog, PlacedAQuarterOfItsWidthLeftOfTheCursorAnd80BelowTheMainWindow)
{
    QWidget mainWindow;
    mainWindow.setGeometry(0, 50, 800, 600);
    auto d = open();
    d->PlaceBy(QPoint(500, 300), &mainWindow);
    // The quarter is a whole-number division of the frame width: a frame 400 wide would start at
    // 500 - 100 = 400. The cursor's height of 300 plays no part in the top edge.
    EXPECT_EQ(d->frameGeometry().left(), 500 - d->frameGeometry().width() / 4);
    EXPECT_EQ(d->frameGeometry().top(), mainWindow.frameGeometry().top() + 80);
}

TEST_F(DrawValuesDialog, EnterMovesTheFocusOnAndShiftEnterBack)
{
    auto d = open();
    Activate(*d);
    d->SaEdit4->setFocus();
    QTest::keyClick(d->SaEdit4, Qt::Key_Return);
    // Lets a focus change that was queued by the key take effect before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(d->focusWidget(), d->SaEdit5);
    EXPECT_EQ(d->SaEdit4->text(), QStringLiteral("250")); // the key typed nothing

    QTest::keyClick(d->SaEdit5, Qt::Key_Return, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->focusWidget(), d->SaEdit4);

    d->ComboBox3->setFocus();
    // The keypad's Enter is a key of its own in Qt and must move the focus from a list as Return
    // does from an edit.
    QTest::keyClick(d->ComboBox3, Qt::Key_Enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->focusWidget(), d->SaEdit8);
    EXPECT_FALSE(d->Handan); // Enter never confirmed the dialog
    EXPECT_TRUE(d->isVisible());
}

TEST_F(DrawValuesDialog, PairBoxTakesItsValuesOnEnterAndOnAClick)
{
    auto d = open();
    Activate(*d);
    d->ComboBCalc1->setFocus();
    QCoreApplication::processEvents();
    d->ComboBCalc1->setEditText(QStringLiteral("30,2*20"));
    // Enter does two things here: it evaluates "30,2*20" into 30 and 40, and it moves the focus on
    // to the next field.
    QTest::keyClick(d->ComboBCalc1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(d->_W1, 30);
    EXPECT_EQ(d->_W2, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->focusWidget(), d->SaEdit3);

    // A pick from the list goes through the box's click.
    d->ComboBCalc1->setCurrentIndex(d->ComboBCalc1->findText(QStringLiteral("100,100")));
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends the signal itself.
    emit d->ComboBCalc1->activated(d->ComboBCalc1->currentIndex());
    EXPECT_EQ(d->_W1, 100);
    EXPECT_EQ(d->_W2, 100);
}

TEST_F(DrawValuesDialog, DivisionCountNeverRestsOnZeroOrEmpty)
{
    auto d = open();
    Activate(*d);
    d->SaEdit8->setFocus();
    d->SaEdit8->clear();
    // A zero typed into the emptied field turns into 1 as soon as the key is handled, without
    // leaving the field.
    QTest::keyClick(d->SaEdit8, Qt::Key_0);
    EXPECT_EQ(d->SaEdit8->text(), QStringLiteral("1"));

    d->SaEdit8->clear();
    QTest::keyClick(d->SaEdit8, Qt::Key_Backspace); // an empty text stays on other keys
    EXPECT_EQ(d->SaEdit8->text(), QString());
    // Return on the empty field fills in 1, so the field is not left without a count.
    QTest::keyClick(d->SaEdit8, Qt::Key_Return);
    EXPECT_EQ(d->SaEdit8->text(), QStringLiteral("1"));
}

TEST_F(DrawValuesDialog, MouseOverANumericEditOrThePairBoxFocusesAndSelectsIt)
{
    auto d = open();
    Activate(*d);
    d->SaEdit3->setFocus();
    for (QWidget* w : std::initializer_list<QWidget*>{d->SaEdit6, d->ComboBCalc1, d->SaEdit10}) {
        // The event is sent straight to the widget, so the test does not depend on where the real
        // pointer is.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(w, &enter);
        QWidget* focused = d->focusWidget();
        ASSERT_TRUE(focused == w || w->isAncestorOf(focused));
        // The focus may rest on a combo box or directly on a line edit; either way the line edit
        // that holds the selection is found. This local box hides the fixture's canvas of the same
        // name.
        auto* box = qobject_cast<QComboBox*>(focused);
        QLineEdit* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(focused);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->selectedText(), edit->text());
        // An empty text would equal an empty selection, so the comparison above proves something
        // only if there is text.
        EXPECT_FALSE(edit->text().isEmpty());
    }
    // A plain list is not focused by the mouse.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(d->ComboBox2, &enter);
    EXPECT_NE(d->focusWidget(), d->ComboBox2);
}

TEST_F(DrawValuesDialog, LongValuesAreShownWholeWhileTypingIsLimited)
{
    KomandSet1.Fumizura = 1234.5678; // more than the edit takes when typed
    SakugaSet.En_hankei = 123.25;
    auto d = open();
    EXPECT_EQ(d->SaEdit4->text(), QStringLiteral("1234.5678"));
    // The long text is read back unshortened, so an OK without any edit loses no digits of the
    // stored value.
    ASSERT_TRUE(d->Button1Click());
    EXPECT_EQ(KomandSet1.Fumizura, 1234.5678);
    EXPECT_EQ(SakugaSet.En_hankei, 123.25);

    struct Case {
        std::function<TSaEdit*(TFwsen1&)> edit;
        const char* typed;
        QString kept;
    };
    // A key that would break the limit is dropped while the ones before it stay: "12.345" ends as
    // 12.34, and in "-1.239" both the sign and the third decimal are missing.
    const Case cases[] = {
        {[](TFwsen1& d) { return d.SaEdit4; }, "123.456", "123.45"}, // 3+2 digits
        {[](TFwsen1& d) { return d.SaEdit7; }, "12.345", "12.34"},   // 2+2 digits
        {[](TFwsen1& d) { return d.SaEdit11; }, "1234567", "12345"}, // 5 characters
        {[](TFwsen1& d) { return d.SaEdit8; }, "123", "12"},         // 2 digits
        {[](TFwsen1& d) { return d.SaEdit3; }, "-1.239", "1.23"},    // no sign, 2 decimals
    };
    auto e = open();
    Activate(*e);
    // All cases can share one dialog, as nothing is confirmed and each edit is cleared first. The
    // text is typed key by key because setText is not held to these limits.
    for (const Case& c : cases) {
        TSaEdit* edit = c.edit(*e);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.kept) << c.typed;
    }
}

} // namespace

} // namespace draw_values_dialog_test
