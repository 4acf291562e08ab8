// A value box its dialog reads as a number is no value once the user emptied
// it: clicked in, all selected, BackSpace, Enter pressed or not, then the
// dialog's OK. Where the owner needs the number, OK names the box and stores
// nothing, the dialog stays and the box has the focus; where the owner reads a
// blank box as its default, the emptied box reads as that default. It is never
// turned into 0 (or 1) on the way.

#include "ui/dialogs/coordinate_input_dialog.h"
#include "ui/dialogs/daylight_width_dialog.h"
#include "ui/dialogs/offset_popups.h"
#include "ui/dialogs/print_dialogs.h"
#include "ui/dialogs/rigid_frame_dialog.h"
#include "ui/dialogs/splice_dialog.h"
#include "ui/dialogs/steel_connection_dialog.h"
#include "ui/dialogs/text_outline_dialog.h"
#include "ui/dialogs/timber_section_dialog.h"
#include "ui/dialogs/view_aid_dialogs.h"

#include "ui/dialogs/member_dialog_fixture.h"
#include "ui/mainwindow_fixtures.h"

#include "canvas/cursor_ring.h"
#include "model/tdrawinp.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/controls/pair_value_box.h"
#include "ui/panels/panel_popups.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace emptied_boxes_test {

namespace {

// Gives each test a canvas prepared for member dialogs and known scale marks. The dialogs are
// opened on this canvas, and what they hand over is read back from its copy buffer.
class EmptiedBoxes : public mainwindow_test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        box = std::make_unique<TcadBox>(registry, services);
        uitest::SetUpMemberCanvas(*box);
        // MemoriSet is shared by the whole program, so it is filled again before each test. The
        // five values differ from each other and from 0, so a box stored as 0 or in the wrong
        // field would show.
        MemoriSet.Memori_Lx = 910;
        MemoriSet.Memori_Ly = 455;
        MemoriSet.Memori_de = 2;
        MemoriSet.Memori_de2 = 4;
        MemoriSet.Memori_totukan = 5;
    }
    // The number of figures waiting in the copy buffer. An OK that is refused must leave it as it
    // was.
    size_t copied() const { return box->MyDraw1->FCopydata.size(); }
    std::vector<Rdata> copy() const { return uitest::HandedOver(*box); }
    // As the user empties a box: a click in it, Ctrl+A, BackSpace, and Enter
    // when asked for.
    static void Empty(QComboBox& b, bool enter)
    {
        // Works through mouse and key events on the line edit and not through setEditText, so that
        // whatever the box does on typing, focus or Enter happens as it does for a user.
        QLineEdit* edit = b.lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Stops only this helper, not the test that called it. It makes sure the box is really
        // blank before Enter is sent.
        ASSERT_EQ(b.currentText(), QString());
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
    }
    // A 400 box column, two H-600 beams and plates of 16: a connection
    // "出力" draws.
    static void FillConnection(ui::TFsigu1& d)
    {
        // The member sizes come first, then the five plates, so that the one box a test empties
        // afterwards is the only gap among them.
        uitest::FillConnectionSizes(d);
        for (QComboBox* plate : {d.ComboCalc5, d.ComboCalc6, d.ComboCalc7, d.ComboCalc8, d.ComboCalc9})
            plate->setEditText(QStringLiteral("16"));
    }

    // Members are destroyed in reverse order, so the registry and the services outlive the canvas
    // that was built on them.
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    // This list and the font setting below are handed to dialogs. As members of the fixture they
    // outlive every dialog a test opens.
    QStringList memory;
    model::TextOutlineFontImage outlineSet{};
};

// What the owner keeps, as one text: equal before and after a refused OK.
struct Refused {
    // Shown in the trace together with the Enter variant, so a failure names the dialog and the
    // box.
    const char* name;
    // Makes a new dialog for each run, filled so that the OK would go through but for the emptied
    // box. The functions below may cast to the type made here.
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<QComboBox*(QDialog&)> box;
    std::function<QPushButton*(QDialog&)> ok;
    // The full text of the one message expected at OK.
    QString message;
    // Called once after open and once after OK, while the dialog still exists, because in one row
    // the values to keep live in the dialog itself.
    std::function<std::string()> stored;
};

} // namespace

TEST_F(EmptiedBoxes, AnEmptiedNumberIsNamedAtOkAndNothingIsStored)
{
    // The quotes are empty because the message repeats the text of the box, and that text is
    // blank.
    const QString notANumber = QStringLiteral("'' は数値ではありません。");
    // Fills three pairs, 0 and 0, 10 and 0, 10 and 10, so the grid has its points and the refusal
    // comes from the radius box.
    auto vertices = [this] {
        auto d = std::make_unique<ui::TZahyoinp>(nullptr, *box, memory);
        d->CtrlGrid1->SetCells(1, 1, QStringLiteral("0"));
        d->CtrlGrid1->SetCells(2, 1, QStringLiteral("0"));
        d->CtrlGrid1->SetCells(1, 2, QStringLiteral("10"));
        d->CtrlGrid1->SetCells(2, 2, QStringLiteral("0"));
        d->CtrlGrid1->SetCells(1, 3, QStringLiteral("10"));
        d->CtrlGrid1->SetCells(2, 3, QStringLiteral("10"));
        return d;
    };
    // Chooses a method and gives a height in advance, so that the missing coefficient is what the
    // calculation stops at.
    auto daylight = [] {
        auto d = std::make_unique<ui::TFsaiko1>(nullptr, false);
        d->Method->button(1)->click();
        d->HeightBox->setText(QStringLiteral("10"));
        return d;
    };
    // Gives the text "AB" to outline, so that an OK that is let through would have something to
    // draw. The list file is named inside the test's own directory.
    auto outline = [this] {
        auto d = std::make_unique<ui::TFMozito1>(nullptr, *box, outlineSet, false,
                                                 dir.filePath("K_List.ini"));
        d->Edit1->setText(QStringLiteral("AB"));
        return d;
    };
    auto connection = [this] {
        auto d = std::make_unique<ui::TFsigu1>(nullptr, *box, false);
        FillConnection(*d);
        return d;
    };
    // Spelled out as std::function because several rows share it; each row gets its own copy,
    // which still reads the one canvas.
    const std::function<std::string()> copyCount = [this] { return std::to_string(copied()); };
    // Joins the five fields into one text, so a single comparison notices a change in any of them.
    // This catches a dialog that stores its good boxes before it comes to the blank one.
    const std::function<std::string()> marks = [] {
        return std::to_string(MemoriSet.Memori_Lx) + "," + std::to_string(MemoriSet.Memori_Ly) + ","
               + std::to_string(MemoriSet.Memori_de) + "," + std::to_string(MemoriSet.Memori_de2) + ","
               + std::to_string(MemoriSet.Memori_totukan);
    };
    // The timber dialog's values live in two places, the canvas and the shared MokuSetData, and
    // both must be unchanged after a refused OK.
    const std::function<std::string()> timber = [this] {
        return std::to_string(box->SunPo.SB) + "," + std::to_string(box->SunPo.SH) + ","
               + std::to_string(MokuSetData.MPH1) + "," + std::to_string(MokuSetData.Men_L) + ","
               + std::to_string(MokuSetData.Men_b);
    };
    using Z = ui::TZahyoinp;
    using S = ui::TFsaiko1;
    using M = ui::TFMozito1;
    using A = ui::TFZikukaku1;
    using G = ui::TFmomori1;
    using W = ui::TFbuzai3;
    using O = ui::TFofset2;
    using C = ui::TFsigu1;
    // Declared outside the table because two functions of one row share it: open sets it and
    // stored reads through it. Both capture it by reference.
    ui::TFofset2* offset = nullptr;
    const Refused cases[] = {
        {"座標入力 円半径", vertices, [](QDialog& d) { return static_cast<Z&>(d).ComboCalc1; },
         [](QDialog& d) { return static_cast<Z&>(d).Button1; }, notANumber, copyCount},
        {"採光必要巾 緩和補正係数", daylight, [](QDialog& d) { return static_cast<S&>(d).Coefficient; },
         [](QDialog& d) { return static_cast<S&>(d).CalcButton; },
         QStringLiteral("ﾃﾞ-ﾀ-未入力部分があります。"),
         [] { return std::string("no result"); }},
        {"文字線分化 幅X高", outline, [](QDialog& d) { return static_cast<M&>(d).ComboBCalc1; },
         [](QDialog& d) { return static_cast<M&>(d).Button1; }, notANumber, copyCount},
        {"文字線分化 空き", outline, [](QDialog& d) { return static_cast<M&>(d).ComboCalc1; },
         [](QDialog& d) { return static_cast<M&>(d).Button1; }, notANumber, copyCount},
        {"軸角", [this] { return std::make_unique<A>(nullptr, *box); },
         [](QDialog& d) { return static_cast<A&>(d).ComboCalc1; },
         [](QDialog& d) { return static_cast<A&>(d).KakuteiButton; }, notANumber,
         [this] { return std::to_string(box->SunPo.Zikukaku); }},
        {"目盛り Ｘ､Ｙ間隔", [] { return std::make_unique<G>(nullptr); },
         [](QDialog& d) { return static_cast<G&>(d).PairBox; },
         [](QDialog& d) { return static_cast<G&>(d).OkButton; }, notANumber, marks},
        {"目盛り 目盛突出", [] { return std::make_unique<G>(nullptr); },
         [](QDialog& d) { return static_cast<G&>(d).TotukanBox; },
         [](QDialog& d) { return static_cast<G&>(d).OkButton; }, notANumber, marks},
        {"目盛り ①目盛高さ", [] { return std::make_unique<G>(nullptr); },
         [](QDialog& d) { return static_cast<G&>(d).HighBox; },
         [](QDialog& d) { return static_cast<G&>(d).OkButton; }, notANumber, marks},
        {"目盛り ②目盛高さ", [] { return std::make_unique<G>(nullptr); },
         [](QDialog& d) { return static_cast<G&>(d).LowBox; },
         [](QDialog& d) { return static_cast<G&>(d).OkButton; }, notANumber, marks},
        {"木材断面 Ｂ Ｘ H", [this] { return std::make_unique<W>(nullptr, *box, false); },
         [](QDialog& d) { return static_cast<W&>(d).ComboBCalc1; },
         [](QDialog& d) { return static_cast<W&>(d).Button1; }, notANumber, timber},
        {"木材断面 面取り ｂ X h", [this] { return std::make_unique<W>(nullptr, *box, false); },
         [](QDialog& d) { return static_cast<W&>(d).ComboBCalc2; },
         [](QDialog& d) { return static_cast<W&>(d).Button1; }, notANumber, timber},
        {"木材断面 面取り L oｒ R", [this] { return std::make_unique<W>(nullptr, *box, false); },
         [](QDialog& d) { return static_cast<W&>(d).ComboCalc2; },
         [](QDialog& d) { return static_cast<W&>(d).Button1; }, notANumber, timber},
        {"木材断面 ピッチ (設定)",
         [this] {
             // The pitch box is on the second page, which must be in front before the test can
             // click into the box.
             auto d = std::make_unique<W>(nullptr, *box, false);
             d->PageControl1->setCurrentIndex(1);
             return d;
         },
         [](QDialog& d) { return static_cast<W&>(d).ComboCalc1; },
         [](QDialog& d) { return static_cast<W&>(d).Button1; }, notANumber, timber},
        {"オフセット値入力",
         [this, &offset] {
             auto d = std::make_unique<O>(nullptr, *box);
             d->keka_x = 300;
             d->keka_y = -200;
             // Points into the dialog whose ownership is returned in the next line. Moving the
             // unique_ptr does not move the dialog, so the address stays good until the run ends.
             offset = d.get();
             return d;
         },
         [](QDialog& d) { return static_cast<O&>(d).ComboBCalc1; },
         [](QDialog& d) { return static_cast<O&>(d).Button1; }, notANumber,
         [&offset] {
             // The dialog's result code is part of the text, so an OK that was accepted with
             // unchanged values would be noticed too.
             return std::to_string(offset->keka_x) + "," + std::to_string(offset->keka_y) + ","
                    + std::to_string(offset->result());
         }},
        {"仕口 最上PL", connection, [](QDialog& d) { return static_cast<C&>(d).ComboCalc5; },
         [](QDialog& d) { return static_cast<C&>(d).Button1; }, notANumber, copyCount},
        {"仕口 中①PL", connection, [](QDialog& d) { return static_cast<C&>(d).ComboCalc7; },
         [](QDialog& d) { return static_cast<C&>(d).Button1; }, notANumber, copyCount},
        {"印刷範囲枠数 空き寸法 Ｘ", [] { return std::make_unique<ui::TFprintbun1>(); },
         [](QDialog& d) { return static_cast<ui::TFprintbun1&>(d).ComboCalc1; },
         [](QDialog& d) { return static_cast<ui::TFprintbun1&>(d).OKButton; },
         QStringLiteral("'' は正しい整数ではありません。"), [] { return std::string("kept"); }},
    };
    // Each row runs twice, once leaving the box without Enter and once after Enter, because a box
    // may evaluate its text on Enter and could put a number there before OK is pressed.
    for (const Refused& c : cases)
        for (const bool enter : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (enter ? ", Enter" : ", no Enter"));
            // Set before open, since the axis angle dialog is built on this canvas and its stored
            // value is compared afterwards. A result left by an earlier run cannot pass for this
            // one.
            box->SunPo.Zikukaku = 30;
            std::unique_ptr<QDialog> d = c.open();
            // Read after open, as the offset row has no dialog to read before that, and ahead of
            // the emptying.
            const std::string before = c.stored();
            d->show();
            // Clicks, keys and the focus check need a window that is on screen and active; without
            // an active window the application has no focus widget.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
            QApplication::setActiveWindow(d.get());
            QComboBox* b = c.box(*d);
            Empty(*b, enter);
            // Cleared after the box was emptied, so that a message at Enter is not counted and the
            // one below is that of the OK button.
            messages.clear();
            QTest::mouseClick(c.ok(*d), Qt::LeftButton);
            EXPECT_EQ(messages.boxes().size(), 1u);
            // The count above is only an EXPECT and does not stop the test, so the first box is
            // read only if there is one.
            if (!messages.boxes().empty()) {
                EXPECT_EQ(messages.boxes()[0].text, c.message);
            }
            EXPECT_TRUE(d->isVisible());
            // Still blank: refusing must not write 0 or an old value into the box.
            EXPECT_EQ(b->currentText(), QString());
            EXPECT_EQ(c.stored(), before);
            // In an editable combo box the focus may be on the inner line edit, a child of the
            // box, so both the box and its descendants count.
            EXPECT_TRUE(b->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == b)
                << "the box to correct";
            // The stored text of this row is a constant and cannot show a change. The blank result
            // label is what proves that nothing was calculated.
            if (auto* s = dynamic_cast<ui::TFsaiko1*>(d.get())) {
                EXPECT_EQ(s->ResultLabel->text(), QString()) << "no width";
            }
            // The same holds for the print dialog, whose stored text is constant too: FHan must
            // still be false after the refused OK.
            if (auto* p = dynamic_cast<ui::TFprintbun1*>(d.get())) {
                EXPECT_FALSE(p->FHan);
            }
            // The dialog is destroyed at the end of this round, so the pointer is dropped before
            // it would dangle. The next open of the offset row sets it again.
            offset = nullptr;
        }
}

// Where the owner reads a blank box as its default, an emptied box reads as
// that default typed, never as 0.
TEST_F(EmptiedBoxes, AnEmptiedBoxReadAsItsDefaultIsNotZero)
{
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "no Enter");
        // The rigid frame's beam span: blank is 6000.
        std::vector<Rdata> typed, emptied;
        // The first round types the default and gives the reference, the second empties the box.
        // Apart from that both take the same steps, so a difference in the figures comes from that
        // box alone.
        for (std::vector<Rdata>* out : {&typed, &emptied}) {
            // The canvas is shared by both rounds, so figures of the round before must not be left
            // in what this one reads.
            box->MyDraw1->FCopydata.clear();
            auto d = std::make_unique<ui::TFKozoz1>(nullptr, *box, false);
            d->show();
            QApplication::setActiveWindow(d.get());
            d->PageControl1->setCurrentIndex(1);
            if (out == &typed)
                d->GSpn->setEditText(QStringLiteral("6000"));
            else
                Empty(*d->GSpn, enter);
            messages.clear();
            QTest::mouseClick(d->SpeedButton1, Qt::LeftButton);
            // No message and a closed dialog together mean that the blank box was accepted, the
            // opposite of the refusals in the other test.
            EXPECT_TRUE(messages.boxes().empty());
            EXPECT_FALSE(d->isVisible()) << "built";
            *out = copy();
        }
        // Two empty results would agree with each other and prove nothing, so the reference must
        // contain figures.
        ASSERT_FALSE(typed.empty());
        EXPECT_EQ(emptied.size(), typed.size()) << "a span of 6000, not 0";
        // Runs to the smaller size, because a failed size check does not stop the test and the
        // longer list must not be indexed past the end of the shorter.
        for (size_t i = 0; i < std::min(typed.size(), emptied.size()); ++i) {
            // The x coordinates are compared because the span runs along x: a beam of 0 instead of
            // 6000 would move them.
            EXPECT_DOUBLE_EQ(emptied[i].x1, typed[i].x1) << i;
            EXPECT_DOUBLE_EQ(emptied[i].x2, typed[i].x2) << i;
        }

        // The connection's plate projection: blank is 25.
        std::vector<Rdata> plateTyped, plateEmptied;
        // The same comparison for the connection, with 25 typed in the first round and the box
        // emptied in the second.
        for (std::vector<Rdata>* out : {&plateTyped, &plateEmptied}) {
            box->MyDraw1->FCopydata.clear();
            auto d = std::make_unique<ui::TFsigu1>(nullptr, *box, false);
            // All other sizes and plates are given, so the drawing goes through and the projection
            // is the only thing that differs between the rounds.
            FillConnection(*d);
            d->show();
            QApplication::setActiveWindow(d.get());
            if (out == &plateTyped)
                d->ComboCalc2->setEditText(QStringLiteral("25"));
            else
                Empty(*d->ComboCalc2, enter);
            messages.clear();
            QTest::mouseClick(d->Button1, Qt::LeftButton);
            EXPECT_TRUE(messages.boxes().empty());
            *out = copy();
        }
        // As above, the typed round must have drawn something before the comparison means
        // anything.
        ASSERT_FALSE(plateTyped.empty());
        EXPECT_EQ(plateEmptied.size(), plateTyped.size());
        for (size_t i = 0; i < std::min(plateTyped.size(), plateEmptied.size()); ++i) {
            EXPECT_DOUBLE_EQ(plateEmptied[i].x1, plateTyped[i].x1) << i;
            EXPECT_DOUBLE_EQ(plateEmptied[i].x2, plateTyped[i].x2) << i;
        }

        // The splice's gap between the member ends: no number is 10, also at
        // the redraw.
        auto s = std::make_unique<ui::TFtugite1>(nullptr, *box, ui::DefaultPanelPopups(), false);
        s->show();
        QApplication::setActiveWindow(s.get());
        // No second dialog with a typed value is needed here, because the number the dialog works
        // with can be read directly from its settings.
        Empty(*s->ComboCalc1, enter);
        QTest::mouseClick(s->Button3, Qt::LeftButton);
        // The default goes into the setting only. The box stays blank as the user left it, so a
        // later redraw meets the same blank box and must come to 10 again.
        EXPECT_DOUBLE_EQ(s->Settei.bozai_aki, 10);
        EXPECT_EQ(s->ComboCalc1->currentText(), QString());
    }
}

} // namespace emptied_boxes_test
