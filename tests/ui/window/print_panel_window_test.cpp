// The print panel from the user's side, through the main window: "印刷"
// starts the frame command; the paper set-up, a frame clicked onto the
// canvas, three files chosen for continuous printing, the first of them on
// the canvas at once, and all three printed into one PDF file in order.

#include "ui/mainwindow_file_fixture.h"
#include "print/print_fixture.h"
#include "ui/user_script.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "platform/printer_unit.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/dialogs/file_list_dialog.h"
#include "ui/panels/print_panel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPageSize>
#include <QPrintDialog>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <vector>

namespace print_panel_window_test {

namespace {

using platform::MsgResult;
using ui::TFrame8;

// A native drawing of `lines` solid lines 5 mm apart.
void WriteLines(const QString& path, int lines)
{
    ryjtest::Canvas c;
    for (int i = 0; i < lines; ++i) {
        Rdata r = ryjtest::Line(5 * i, 0, 5 * i, 10);
        r.typ = 1;
        c.store.Fdata.push_back(r);
    }
    model::ProgramRecords records;
    TRyOpenSaveobj obj(path, records);
    ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
}

// The pixels of a page that are not white (pens may print in colour).
int Ink(const QImage& page)
{
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            n += qGray(page.pixel(x, y)) < 250;
    return n;
}

struct PrintWindowTest : filetest::FileWindowTest {
    TFrame8* openPanel()
    {
        QAction* print = w->Action[18];
        EXPECT_EQ(print->text(), QStringLiteral("印刷"));
        print->trigger();
        settle();
        return dynamic_cast<TFrame8*>(w->MyFrame[7]);
    }
};

TEST_F(PrintWindowTest, PrintStartsTheFrameCommandOnTheToolBar)
{
    exposeWindow();
    TFrame8* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(w->PanelArea->widget(), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(w->cadBox1->FButonType, dtprintsen);
    EXPECT_EQ(panel->ComboCalc1->currentText(), QStringLiteral("100"));
    EXPECT_FALSE(panel->SpeedButton1->isEnabled());
}

TEST_F(PrintWindowTest, ThreeFilesChosenAreShownFirstAndPrintedInOrder)
{
    exposeWindow();
    for (int i = 1; i <= 3; ++i)
        WriteLines(at(QStringLiteral("sheet%1.ryj").arg(i)), i);
    w->t_time = 0.01; // a short pause between the files
    TFrame8* panel = openPanel();
    ASSERT_NE(panel, nullptr);

    // The set-up: the program's printer into a PDF file, confirmed.
    const QString pdf = at(QStringLiteral("out.pdf"));
    platform::TNkPrinter& printer = ui::ProgramPrinter();
    printer.SetPdfFile(pdf);
    printer.SetResolution(300);
    printer.SetPageSize(QPageSize(QPageSize::A4));
    printer.SetMargins(QMarginsF(10, 10, 10, 10));
    uitest::WhenShown<QPrintDialog>([](QPrintDialog& d) { d.done(QDialog::Accepted); });
    panel->SpeedButton2->click();
    EXPECT_TRUE(panel->SpeedButton5->isEnabled());
    EXPECT_EQ(printer.PdfFile(), pdf);

    // The frame, centred on a point of the drawing's place.
    QTest::mouseClick(panel->Label3, Qt::LeftButton);
    TcadBox& cad = *w->cadBox1;
    filetest::LeftClickAt(w->canvasWidget, QPoint(cad.WorldToPixelX(5), cad.WorldToPixelY(5)));
    ASSERT_TRUE(panel->SpeedButton1->isEnabled());

    // "F選択": the three files of the folder, OK, Yes.
    uitest::WhenShown<ui::TFpri1>([this](ui::TFpri1& d) {
        d.SetFolder(work.path());
        d.AddAllClick();
        d.OKClick();
    });
    boxes.answerWith(MsgResult::Yes);
    panel->SpeedButton15->click();
    settle();
    ASSERT_TRUE(panel->ren_pri_han) << messages().join('|').toStdString();
    ASSERT_EQ(w->FRenf.size(), 3u);
    EXPECT_EQ(figures(), 1) << "the first file is on the canvas";
    EXPECT_EQ(title(), "sheet1.ryj");

    // "印刷実行", Yes.
    boxes.clear();
    boxes.answerWith(MsgResult::Yes);
    ASSERT_TRUE(panel->SpeedButton1->isEnabled());
    panel->SpeedButton1->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Job() == nullptr; }, 30000));
    ASSERT_EQ(boxes.boxes().size(), 1u) << messages().join('|').toStdString();
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("ファイル連続印刷を開始します。\n\r\n\r"));
    EXPECT_EQ(title(), "sheet3.ryj");

    ASSERT_EQ(printtest::PdfPages(pdf), 3);
    std::vector<int> ink;
    for (int page = 1; page <= 3; ++page)
        ink.push_back(Ink(printtest::PdfRaster(pdf, page, 72)));
    EXPECT_GT(ink[0], 0);
    EXPECT_LT(ink[0], ink[1]) << "one line, then two";
    EXPECT_LT(ink[1], ink[2]) << "two lines, then three";
}

} // namespace

} // namespace print_panel_window_test
