// The group and layer display dialog "ｸﾞﾙ-ﾌﾟ・ﾚｲﾔ別表示", opened as the user
// opens it (F8, "ﾚｲﾔ表示", the write-group button) from a shown main window:
// the write cell and its controls, the states and the write position and
// how each way of closing applies them, names, the scale, the paper and the
// operations on whole groups or layers.

#include "ui/mainwindow_status_fixture.h"

#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "platform/tcolor.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/dialogs/group_layer_unit_dialog.h"
#include "ui/dialogs/layer_display_dialog.h"
#include "ui/mainwindow/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <vector>

namespace dialogs_layer_display_test {

namespace {

using ui::TFLgh1;
using ui::TFsetei3;

constexpr QRgb kTeal = platform::TColorToRgb(0x808000);
constexpr QRgb kFuchsia = platform::TColorToRgb(0xFF00FF);
constexpr QRgb kYellow = platform::TColorToRgb(0x00FFFF);

TFLgh1* OpenDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TFLgh1*>(top); d && d->isVisible())
            return d;
    return nullptr;
}

struct DisplayDialogTest : mainwindow_test::WindowTest {
    TLeiya* bar = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        w->resize(1200, 800);
        w->show();
        bar = w->Leiya1;
        b->FGrupe_Scale.fill(100);
    }

    // Makes group g, layer l the write position as the bar does.
    void writePosition(int g, int l)
    {
        bar->SetWritePosition(g, l);
        bar->FWriteGrupe_No = static_cast<uint8_t>(g);
        bar->FWriteReiya_No = static_cast<uint8_t>(l);
        b->FWriteGrupe_No = static_cast<uint8_t>(g);
        b->FWriteReiya_No = static_cast<uint8_t>(l);
    }

    void addLine(int g, int l, double x1, double y1, double x2, double y2)
    {
        b->SenData_Add3(*b->MyDraw1, x1, y1, x2, y2, 1, 1, static_cast<uint8_t>(g),
                        static_cast<uint8_t>(l), 0, 0);
    }

    // Opens the dialog through F8 (group view) or "ﾚｲﾔ表示" and runs the
    // script in it while it is shown modally; a dialog the script leaves
    // open is closed with "閉じる".
    void run(bool groupView, const std::function<void(TFLgh1&)>& script)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            TFLgh1* d = OpenDialog();
            ASSERT_NE(d, nullptr);
            ran = true;
            script(*d);
            if (OpenDialog() == d)
                d->SpeedButton6Click();
        });
        if (groupView)
            w->Action[54]->trigger();
        else
            w->Action[73]->trigger();
        EXPECT_TRUE(ran);
    }

    static void press(TFLgh1& d, int n, Qt::MouseButton button)
    {
        const QPoint at = d.CellRect(n).center();
        QTest::mousePress(d.DrawGrid1, button, {}, at);
        QTest::mouseRelease(d.DrawGrid1, button, {}, at);
    }

    // A colour at or right next to a point of the drawn grid.
    static bool colourNear(const QImage& img, QPoint p, QRgb c)
    {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (img.valid(p.x() + dx, p.y() + dy) &&
                    (img.pixel(p.x() + dx, p.y() + dy) & 0xFFFFFF) == (c & 0xFFFFFF))
                    return true;
        return false;
    }
    // A point on the falling diagonal of a cell, three quarters along, and
    // a point of the cell away from diagonals, caption and thumbnail.
    static QPoint onDiagonal(const QRect& r)
    {
        return {r.left() + r.width() * 3 / 4, r.top() + r.height() * 3 / 4};
    }
    static QPoint plain(const QRect& r) { return {r.center().x(), r.bottom() - 3}; }

    static model::LayerGroupNames& names() { return model::ProgramWideRecords().Names; }
};

TEST_F(DisplayDialogTest, WriteCellItsNameAndScale)
{
    b->FGrupe_Scale[2] = 30;
    names().setGroupName(2, QStringLiteral("Second"));
    names().setLayerName(2, 4, QStringLiteral("Walls"));
    writePosition(2, 4);
    run(true, [&](TFLgh1& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("ｸﾞﾙ-ﾌﾟ・ﾚｲﾔ別表示"));
        EXPECT_TRUE(d.Gen_hyouzi);
        EXPECT_TRUE(d.SpeedButton1->isChecked());
        EXPECT_FALSE(d.SpeedButton8->isEnabled());
        const QImage grid = d.DrawAllCells().copy();
        EXPECT_TRUE(colourNear(grid, plain(d.CellRect(2)), kTeal));
        EXPECT_FALSE(colourNear(grid, plain(d.CellRect(3)), kTeal));
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("Second"));
        EXPECT_TRUE(d.ComboCalc1->isEnabled());
        EXPECT_TRUE(d.Label2->isEnabled());
        EXPECT_EQ(d.ComboCalc1->currentText(), QStringLiteral("30"));
        EXPECT_EQ(d.CellCaption(2), QStringLiteral("ｸﾞﾙ-ﾌﾟ[2] 1/30[Second"));
        EXPECT_EQ(d.CellCaption(11), QStringLiteral("ｸﾞﾙ-ﾌﾟ[B] 1/100["));
        // At most 14 characters are typed into a group's name.
        d.Edit1->clear();
        QTest::keyClicks(d.Edit1, QStringLiteral("abcdefghijklmnopqrst"));
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("abcdefghijklmn"));

        // The layer view: the write layer's name, 8 characters, no scale.
        d.SpeedButton2->click();
        EXPECT_FALSE(d.Gen_hyouzi);
        const QImage layers = d.DrawAllCells().copy();
        EXPECT_TRUE(colourNear(layers, plain(d.CellRect(4)), kTeal));
        EXPECT_FALSE(colourNear(layers, plain(d.CellRect(2)), kTeal));
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("Walls"));
        EXPECT_FALSE(d.ComboCalc1->isEnabled());
        EXPECT_EQ(d.CellCaption(4), QStringLiteral("ﾚｲﾔ(4)Walls"));
        d.Edit1->clear();
        QTest::keyClicks(d.Edit1, QStringLiteral("abcdefghijkl"));
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("abcdefgh"));
    });
}

TEST_F(DisplayDialogTest, BothBackEndsDrawTheCells)
{
    writePosition(2, 0);
    bar->LGCheck[5] = LayerHidden;
    bar->read_hen();
    // A line across the middle of an A3 sheet in group 3.
    b->FPapa_No = 3;
    w->Papabox1->setCurrentIndex(3);
    addLine(3, 0, 50, 150, 370, 150);
    b->MyDraw1->senmozikaku();
    bar->leyson = b->MyDraw1->Fleyson;
    for (const bool direct2d : {false, true}) {
        SCOPED_TRACE(direct2d ? "Direct2D" : "GDI");
        b->FDi2D_han = direct2d;
        run(true, [&](TFLgh1& d) {
            const QImage grid = d.DrawAllCells().copy();
            EXPECT_TRUE(colourNear(grid, plain(d.CellRect(2)), kTeal));
            EXPECT_TRUE(colourNear(grid, onDiagonal(d.CellRect(5)), kFuchsia));
            // Ink below the caption: the line in cell 3, nothing in cell 4.
            auto ink = [&](int n) {
                const QRect r = d.CellRect(n).adjusted(0, 30, 0, 0);
                const QRgb back = grid.pixel(r.left() + 1, r.bottom() - 1);
                int count = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        count += grid.pixel(x, y) != back ? 1 : 0;
                return count;
            };
            EXPECT_GT(ink(3), d.CellRect(3).width() / 2);
            EXPECT_EQ(ink(4), 0);
        });
    }
}

TEST_F(DisplayDialogTest, LeftPressesCycleStatesAndRightPressMovesTheWritePosition)
{
    writePosition(0, 0);
    bar->LCheck[5][3] = LayerHidden;
    bar->FR_ban[9] = 6;
    bar->read_hen();
    run(true, [&](TFLgh1& d) {
        // Three presses on group 5 from editable: hidden, display only,
        // editable; its layers follow in the effective states.
        struct Step {
            uint8_t group, layer0, layer3;
            QRgb cross;
        };
        const Step steps[] = {{LayerHidden, LayerHidden, LayerHidden, kFuchsia},
                              {LayerDisplayOnly, LayerDisplayOnly, LayerHidden, kYellow},
                              {LayerEditable, LayerEditable, LayerHidden, 0}};
        for (const Step& s : steps) {
            press(d, 5, Qt::LeftButton);
            EXPECT_EQ(d.LGCheck[5], s.group);
            EXPECT_EQ(d.Read_Check[5][0], s.layer0);
            EXPECT_EQ(d.Read_Check[5][3], s.layer3);
            const QImage grid = d.DrawAllCells().copy();
            EXPECT_EQ(colourNear(grid, onDiagonal(d.CellRect(5)), kFuchsia), s.cross == kFuchsia);
            EXPECT_EQ(colourNear(grid, onDiagonal(d.CellRect(5)), kYellow), s.cross == kYellow);
        }
        EXPECT_EQ(bar->LGCheck[5], LayerEditable) << "the bar waits for the close";

        // A left press on the write cell changes nothing.
        press(d, 0, Qt::LeftButton);
        EXPECT_EQ(d.LGCheck[0], LayerEditable);

        // A right press on group 9: at once the canvas's write group; the
        // write layer follows on the close.
        press(d, 7, Qt::LeftButton); // 7 hidden
        press(d, 9, Qt::LeftButton); // 9 hidden
        press(d, 9, Qt::RightButton);
        EXPECT_EQ(d.FRG_ban, 9);
        EXPECT_EQ(b->FWriteGrupe_No, 9);
        EXPECT_EQ(bar->FWriteGrupe_No, 9);
        EXPECT_EQ(b->FWriteReiya_No, 0);
        EXPECT_EQ(d.LGCheck[9], LayerEditable);
        EXPECT_EQ(d.Read_Check[9][2], LayerEditable);
        EXPECT_EQ(d.StatusTexts[0], QStringLiteral("ｸﾞﾙ-ﾌﾟNO-* 9"));
        EXPECT_EQ(d.focusWidget(), d.Edit1) << "the new write cell's name can be typed at once";
    });
    // "閉じる": states and the write position reach the bar, the store and
    // the scale box.
    EXPECT_EQ(b->FWriteGrupe_No, 9);
    EXPECT_EQ(b->FWriteReiya_No, 6);
    EXPECT_EQ(bar->FRG_ban, 9);
    EXPECT_EQ(bar->FWriteReiya_No, 6);
    EXPECT_EQ(bar->LGCheck[7], LayerHidden);
    EXPECT_EQ(bar->LGCheck[9], LayerEditable);
    EXPECT_EQ(bar->Read_Check[7][0], LayerHidden);
    EXPECT_EQ(b->MyDraw1->FRead_Check[7][0], LayerHidden);
    EXPECT_EQ(b->MyDraw1->FRead_Check[5][3], LayerHidden);
    EXPECT_EQ(w->ScaleBox1->currentText(), QStringLiteral("100"));
}

TEST_F(DisplayDialogTest, WholeStateButtons)
{
    writePosition(4, 3);
    run(false, [&](TFLgh1& d) {
        EXPECT_FALSE(d.Gen_hyouzi);
        bar->LCheck[0][5] = LayerDisplayOnly; // another group: untouched
        d.SpeedButton4->click();              // "全非表示×"
        for (int l = 0; l < 16; ++l) {
            const uint8_t want = l == 3 ? LayerEditable : LayerHidden;
            EXPECT_EQ(d.LCheck[4][l], want) << l;
            EXPECT_EQ(d.Read_Check[4][l], want) << l;
        }
        EXPECT_EQ(d.LCheck[0][0], LayerEditable);
        d.SpeedButton5->click(); // "全編集不可△"
        EXPECT_EQ(d.LCheck[4][0], LayerDisplayOnly);
        EXPECT_EQ(d.Read_Check[4][15], LayerDisplayOnly);
        EXPECT_EQ(d.LCheck[4][3], LayerEditable);

        d.SpeedButton1->click(); // the group view
        d.SpeedButton4->click();
        for (int g = 0; g < 16; ++g)
            EXPECT_EQ(d.LGCheck[g], g == 4 ? LayerEditable : LayerHidden) << g;
        EXPECT_EQ(d.Read_Check[0][0], LayerHidden);
        EXPECT_EQ(d.Read_Check[4][0], LayerDisplayOnly) << "the layer's own state";
        d.SpeedButton3->click(); // "全編集可○"
        EXPECT_EQ(d.LGCheck[0], LayerEditable);
        EXPECT_EQ(d.Read_Check[0][0], LayerEditable);
    });
}

TEST_F(DisplayDialogTest, OperationsOnWholeGroupsAndLayers)
{
    b->FGrupe_Scale[2] = 50;
    writePosition(1, 0);
    addLine(1, 0, 0, 0, 100, 0);
    addLine(1, 2, 0, 10, 100, 10);
    b->MyDraw1->senmozikaku();
    bar->leyson = b->MyDraw1->Fleyson;
    auto figuresIn = [&](int g) {
        int n = 0;
        for (const Rdata& r : b->MyDraw1->Fdata)
            n += r.glp == g && r.ztyp < delSen ? 1 : 0;
        return n;
    };
    auto choose = [](TFLgh1& d, uint8_t op, int from, int to) {
        d.ShowUnitDialog = [=](TFsetei3& u) {
            u.Copy_Select = op;
            u.hensyubtn = op;
            u.Motoindex = from;
            u.Atoindex = to;
            u.Hantei = true;
        };
        d.SpeedButton7->click();
    };
    run(true, [&](TFLgh1& d) {
        // Group 1 (1/100) to group 2 (1/50): asked first; Cancel stops.
        boxes.answerWith(platform::MsgResult::Cancel);
        choose(d, TFsetei3::OpCopy, 1, 2);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  QStringLiteral("複写元ｽｹ-ﾙと複写先ｽｹ-ﾙが異なっています！\n\r\n\r"
                                 "このまま強制複写してもよろしいですか？"));
        EXPECT_EQ(figuresIn(2), 0);
        EXPECT_FALSE(d.SpeedButton8->isEnabled());
        boxes.answerWith(platform::MsgResult::Yes);
        choose(d, TFsetei3::OpCopy, 1, 2);
        EXPECT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(figuresIn(2), 2);
        EXPECT_EQ(d.hensyuNo, TFsetei3::OpCopy);
        EXPECT_TRUE(d.SpeedButton8->isEnabled());
        EXPECT_NE(bar->leyson[2][16], 0) << "the occupancy follows";
        EXPECT_EQ(d.MyDraw[2]->All_Kazu, 2) << "the view is loaded again";

        // Erase never asks.
        choose(d, TFsetei3::OpErase, 2, 2);
        EXPECT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(figuresIn(2), 0);
        EXPECT_EQ(d.hensyuNo, TFsetei3::OpErase);

        // "元に戻す" brings the copy back.
        d.SpeedButton8->click();
        EXPECT_EQ(figuresIn(2), 2);
        EXPECT_TRUE(d.SpeedButton8->isEnabled());

        // The layer view never asks: layer 0 of group 1 moves to layer 5.
        d.SpeedButton2->click();
        choose(d, TFsetei3::OpMove, 0, 5);
        EXPECT_EQ(boxes.boxes().size(), 2u);
        int onLayer5 = 0;
        for (const Rdata& r : b->MyDraw1->Fdata)
            onLayer5 += r.glp == 1 && r.lay == 5 && r.ztyp < delSen ? 1 : 0;
        EXPECT_EQ(onLayer5, 1);

        // The unit dialog closed without OK does nothing.
        d.ShowUnitDialog = [](TFsetei3& u) { u.Hantei = false; };
        const size_t before = b->MyDraw1->Fdata.size();
        d.SpeedButton7->click();
        EXPECT_EQ(b->MyDraw1->Fdata.size(), before);
    });
}

TEST_F(DisplayDialogTest, ScaleAppliesWhenCommittedAndKeepsRealSizes)
{
    writePosition(3, 0);
    addLine(3, 0, 10, 20, 30, 40);
    run(true, [&](TFLgh1& d) {
        auto commit = [&](const QString& text) {
            d.ComboCalc1->setFocus();
            d.ComboCalc1->setEditText(text);
            QTest::keyClick(d.ComboCalc1, Qt::Key_Return);
        };
        commit(QStringLiteral("100.0000001"));
        EXPECT_EQ(b->FGrupe_Scale[3], 100);
        EXPECT_EQ(b->MyDraw1->Fdata[0].x1, 10);

        // Typing alone applies nothing.
        d.ComboCalc1->setFocus();
        d.ComboCalc1->setEditText(QString());
        QTest::keyClicks(d.ComboCalc1, QStringLiteral("50"));
        EXPECT_EQ(b->FGrupe_Scale[3], 100);

        commit(QStringLiteral("50"));
        EXPECT_EQ(b->FGrupe_Scale[3], 50);
        const Rdata& r = b->MyDraw1->Fdata[0];
        EXPECT_DOUBLE_EQ(r.x1, 20);
        EXPECT_DOUBLE_EQ(r.y1, 40);
        EXPECT_DOUBLE_EQ(r.x2, 60);
        EXPECT_DOUBLE_EQ(r.y2, 80);
        EXPECT_EQ(d.CellCaption(3), QStringLiteral("※ｸﾞﾙ-ﾌﾟ[3] 1/50["));
    });
    // The main window's scale box shows the write group's new scale.
    EXPECT_EQ(w->ScaleBox1->currentText(), QStringLiteral("50"));
}

TEST_F(DisplayDialogTest, PaperNumbersOfThePaperBox)
{
    run(true, [&](TFLgh1& d) {
        const struct {
            const char* item;
            int paper;
        } cases[] = {{"A0", 0}, {"A4", 4}, {"2A", 8}, {"5A", 11}, {"100m", 14}};
        for (const auto& c : cases) {
            d.Papabox2->setCurrentText(QString::fromLatin1(c.item));
            EXPECT_EQ(d.MyDraw[0]->FFPapa_No, c.paper) << c.item;
            EXPECT_EQ(d.MyDraw[15]->FFPapa_No, c.paper) << c.item;
        }
    });
}

TEST_F(DisplayDialogTest, NamesAreStoredOnEnterCutAtCharacters)
{
    writePosition(6, 2);
    run(false, [&](TFLgh1& d) {
        d.Edit1->setText(QStringLiteral("壱弐参四五六七八"));
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        EXPECT_EQ(names().layerName(6, 2), QStringLiteral("壱弐参四"));
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("壱弐参四"));
        EXPECT_EQ(d.CellCaption(2), QStringLiteral("ﾚｲﾔ(2)壱弐参四"));
        d.SpeedButton1->click();
        d.Edit1->setText(QStringLiteral("GroupSix"));
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        EXPECT_EQ(names().groupName(6), QStringLiteral("GroupSix"));
    });
}

TEST_F(DisplayDialogTest, EveryApplyingCloseAppliesAlike)
{
    // Each way of closing after group 8 was hidden.
    const std::function<void(TFLgh1&)> closes[] = {
        [](TFLgh1& d) { d.SpeedButton6->click(); },
        [](TFLgh1& d) { QTest::keyClick(d.DrawGrid1, Qt::Key_Escape); },
        [](TFLgh1& d) { QTest::keyClick(d.DrawGrid1, Qt::Key_Return); },
        [](TFLgh1& d) { QTest::keyClick(d.Edit1, Qt::Key_Escape); },
        [](TFLgh1& d) {
            QTest::mouseClick(d.StatusBar1, Qt::LeftButton, {}, QPoint(20, 5));
        },
        [](TFLgh1& d) {
            // The pointer leaves the window.
            QCursor::setPos(d.frameGeometry().bottomRight() + QPoint(50, 50));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&d, &leave);
        },
    };
    int way = 0;
    for (const auto& close : closes) {
        SCOPED_TRACE(way++);
        bar->LGCheck.fill(LayerEditable);
        bar->read_hen();
        run(true, [&](TFLgh1& d) {
            press(d, 8, Qt::LeftButton);
            close(d);
            EXPECT_EQ(OpenDialog(), nullptr);
        });
        EXPECT_EQ(bar->LGCheck[8], LayerHidden);
        EXPECT_EQ(b->MyDraw1->FRead_Check[8][0], LayerHidden);
    }
}

TEST_F(DisplayDialogTest, TheCloseBoxAppliesNoStatesButKeepsTheWriteGroupEditable)
{
    writePosition(0, 1);
    bar->LGCheck[5] = LayerHidden;
    bar->LGCheck[6] = LayerDisplayOnly;
    bar->read_hen();
    b->MyDraw1->FRead_Check = bar->Read_Check;
    run(true, [&](TFLgh1& d) {
        press(d, 6, Qt::LeftButton); // display only -> editable, not applied
        press(d, 3, Qt::LeftButton); // editable -> hidden, not applied
        press(d, 5, Qt::RightButton);
        d.close();
        EXPECT_EQ(OpenDialog(), nullptr);
    });
    EXPECT_EQ(b->FWriteGrupe_No, 5);
    EXPECT_EQ(bar->FWriteGrupe_No, 5);
    EXPECT_EQ(bar->LGCheck[5], LayerEditable);
    EXPECT_EQ(bar->Read_Check[5][1], LayerEditable);
    EXPECT_EQ(b->MyDraw1->FRead_Check[5][1], LayerEditable);
    // Every other state stays as it was.
    EXPECT_EQ(bar->LGCheck[6], LayerDisplayOnly);
    EXPECT_EQ(bar->LGCheck[3], LayerEditable);
    EXPECT_EQ(b->MyDraw1->FRead_Check[6][0], LayerDisplayOnly);
}

TEST_F(DisplayDialogTest, LinesDrawnInTwoGroupsAreShownAndHidden)
{
    // Lines in groups 0 and 1, drawn with the line command on the canvas.
    auto click = [&](QPoint at) {
        QWidget* c = w->canvasWidget;
        for (auto [type, button, held] :
             {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
              std::tuple{QEvent::MouseButtonPress, Qt::LeftButton,
                         Qt::MouseButtons(Qt::LeftButton)},
              std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton,
                         Qt::MouseButtons(Qt::NoButton)}}) {
            QMouseEvent e(type, QPointF(at), c->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
            QApplication::sendEvent(c, &e);
        }
        QCoreApplication::sendPostedEvents();
    };
    w->Action[8]->trigger();
    writePosition(0, 0);
    click({100, 120});
    click({400, 120});
    writePosition(1, 0);
    click({100, 300});
    click({400, 300});
    ASSERT_EQ(b->MyDraw1->Fdata.size(), 2u);
    EXPECT_EQ(b->MyDraw1->Fdata[1].glp, 1);
    // The rows of the canvas where a drawn horizontal line starts, as a share
    // of its height (the window may have been laid out again meanwhile).
    auto lineRows = [&] {
        w->FullRepaint();
        const QImage shot = w->canvasWidget->grab().toImage();
        const QRgb back = shot.pixel(5, 5);
        std::vector<double> rows;
        for (int y = 10; y < shot.height() - 10; ++y) {
            int n = 0;
            for (int x = 10; x < shot.width() - 10; ++x)
                n += shot.pixel(x, y) != back ? 1 : 0;
            // Not the paper frame, which runs almost across; one row per line.
            if (n > 100 && n < shot.width() / 2 &&
                (rows.empty() || rows.back() < double(y - 1) / shot.height()))
                rows.push_back(double(y) / shot.height());
        }
        return rows;
    };
    ASSERT_EQ(lineRows().size(), 2u);

    // The write-group button opens the group view.
    bool ran = false;
    QTimer::singleShot(0, [&] {
        TFLgh1* d = OpenDialog();
        ASSERT_NE(d, nullptr);
        ran = true;
        EXPECT_TRUE(d->Gen_hyouzi);
        EXPECT_TRUE(d->CellCaption(0).startsWith(QStringLiteral("※ｸﾞﾙ-ﾌﾟ[0]")));
        EXPECT_TRUE(d->CellCaption(1).startsWith(QStringLiteral("※ｸﾞﾙ-ﾌﾟ[1]")));
        EXPECT_FALSE(d->CellCaption(2).startsWith(QStringLiteral("※")));
        EXPECT_GE(d->MyDraw[0]->All_Kazu, 1);
        EXPECT_GE(d->MyDraw[1]->All_Kazu, 1);
        press(*d, 0, Qt::RightButton); // write group 0
        press(*d, 1, Qt::LeftButton);  // group 1 hidden
        d->SpeedButton6->click();
    });
    QTest::mouseClick(w->GLview1, Qt::RightButton);
    ASSERT_TRUE(ran);
    EXPECT_EQ(bar->LGCheck[1], LayerHidden);
    EXPECT_EQ(b->MyDraw1->FRead_Check[1][0], LayerHidden);
    EXPECT_EQ(w->GLview1->text(), QStringLiteral("[0]"));
    // Group 1's line (the lower one) is gone from the canvas.
    const std::vector<double> rows = lineRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_LT(rows[0], 0.3);
}

} // namespace

} // namespace dialogs_layer_display_test
