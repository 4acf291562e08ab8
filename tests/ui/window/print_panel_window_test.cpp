// The print panel from the user's side, through the main window: "印刷"
// starts the frame command; the paper set-up, a frame clicked onto the
// canvas, three files chosen for continuous printing, the first of them on
// the canvas at once, and all three printed into one PDF file in order; a
// file of the list that cannot be read gives no page.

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

// A native drawing of a line and the text `text`.
void WriteText(const QString& path, const QString& text)
{
    ryjtest::Canvas c;
    c.store.Fdata.push_back(ryjtest::Line(0, 0, 10, 10));
    c.store.Fdata.push_back(ryjtest::Text(c.store, text));
    model::ProgramRecords records;
    TRyOpenSaveobj obj(path, records);
    ASSERT_TRUE(obj.Ry_save_bk(c.rc(), c.bar));
}

// A box as the user sees it: its text under its title.
struct Box {
    QString text, caption;
};

struct PrintWindowTest : filetest::FileWindowTest {
    TFrame8* openPanel()
    {
        QAction* print = w->Action[18];
        EXPECT_EQ(print->text(), QStringLiteral("印刷"));
        print->trigger();
        settle();
        return dynamic_cast<TFrame8*>(w->MyFrame[7]);
    }

    // The print panel open with its set-up confirmed, the program's
    // printer into `pdf`, and its frame placed about the point (5, 5).
    TFrame8* panelWithFrame(const QString& pdf)
    {
        TFrame8* panel = openPanel();
        if (!panel)
            return nullptr;
        platform::TNkPrinter& printer = ui::ProgramPrinter();
        printer.SetPdfFile(pdf);
        printer.SetResolution(300);
        printer.SetPageSize(QPageSize(QPageSize::A4));
        printer.SetMargins(QMarginsF(10, 10, 10, 10));
        uitest::WhenShown<QPrintDialog>([](QPrintDialog& d) { d.done(QDialog::Accepted); });
        panel->SpeedButton2->click();
        QTest::mouseClick(panel->Label3, Qt::LeftButton);
        TcadBox& cad = *w->cadBox1;
        filetest::LeftClickAt(w->canvasWidget, QPoint(cad.WorldToPixelX(5), cad.WorldToPixelY(5)));
        EXPECT_TRUE(panel->SpeedButton1->isEnabled());
        return panel;
    }

    // "F選択": every file of the folder and OK; the question whether to
    // read the first is answered as the boxes are.
    void chooseEveryFile(TFrame8& panel)
    {
        uitest::WhenShown<ui::TFpri1>([this](ui::TFpri1& d) {
            d.SetFolder(work.path());
            d.AddAllClick();
            d.OKClick();
        });
        panel.SpeedButton15->click();
        settle();
    }

    // "印刷実行" and the print to its end, its question answered as the
    // boxes are.
    void printTheList(TFrame8& panel)
    {
        ASSERT_TRUE(panel.SpeedButton1->isEnabled());
        panel.SpeedButton1->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel.Job() == nullptr; }, 30000));
    }

    // Records every box from now on with the title it shows, answering
    // each with its first button (Yes to the questions).
    platform::MessageHandlerToken watchBoxes(std::vector<Box>& shown)
    {
        return platform::InstallMessageHandler([&shown](const platform::MessageRequest& r) {
            shown.push_back({r.text, r.caption.isEmpty() ? QGuiApplication::applicationDisplayName()
                                                         : r.caption});
            return platform::DefaultAnswer(r);
        });
    }
};

QString Texts(const std::vector<Box>& shown)
{
    QStringList all;
    for (const Box& b : shown)
        all << b.caption + QStringLiteral(": ") + b.text;
    return all.join(u'|');
}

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
    // The set-up: the program's printer into a PDF file, confirmed; the
    // frame, centred on a point of the drawing's place.
    const QString pdf = at(QStringLiteral("out.pdf"));
    TFrame8* panel = panelWithFrame(pdf);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->SpeedButton5->isEnabled());
    EXPECT_EQ(ui::ProgramPrinter().PdfFile(), pdf);

    // "F選択": the three files of the folder, OK, Yes.
    boxes.answerWith(MsgResult::Yes);
    chooseEveryFile(*panel);
    ASSERT_TRUE(panel->ren_pri_han) << messages().join('|').toStdString();
    ASSERT_EQ(w->FRenf.size(), 3u);
    EXPECT_EQ(figures(), 1) << "the first file is on the canvas";
    EXPECT_EQ(title(), "sheet1.ryj");

    // "印刷実行", Yes.
    boxes.clear();
    boxes.answerWith(MsgResult::Yes);
    printTheList(*panel);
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

// A damaged first file, a good second one, and a drawing being worked on
// on the canvas: one page, the second file's; nothing of the drawing that
// was on the canvas. The damaged file is told under its own name, when it
// is chosen and when the print reads it again.
TEST_F(PrintWindowTest, AnUnreadableFirstFilePrintsNoPage)
{
    exposeWindow();
    mainwindow_test::WriteFile(at(QStringLiteral("0壊れ.ryj")),
                               QByteArray("\x09\x00Ry(Qo_K)\x00\x05\x00", 13));
    WriteText(at(QStringLiteral("1平面図.ryj")), QStringLiteral("PLAN"));
    w->t_time = 0.01;
    Tdrawinp& store = *w->cadBox1->MyDraw1;
    store.Fdata.push_back(ryjtest::Text(store, QStringLiteral("WORKING")));
    const QString pdf = at(QStringLiteral("out.pdf"));
    TFrame8* panel = panelWithFrame(pdf);
    ASSERT_NE(panel, nullptr);

    std::vector<Box> shown;
    const platform::MessageHandlerToken watch = watchBoxes(shown);
    const QString damaged = QStringLiteral("このﾌｧｲﾙは壊れているため、開く事ができません！");
    chooseEveryFile(*panel);
    ASSERT_TRUE(panel->ren_pri_han) << Texts(shown).toStdString();
    ASSERT_EQ(w->FRenf.size(), 2u);
    ASSERT_EQ(shown.size(), 2u) << Texts(shown).toStdString();
    EXPECT_EQ(shown[1].text, damaged);
    EXPECT_EQ(shown[1].caption, QStringLiteral("0壊れ.ryj"));
    EXPECT_EQ(figures(), 1) << "the drawing worked on stays";
    EXPECT_EQ(title(), QStringLiteral("Ry")) << "the unnamed drawing's title";

    shown.clear();
    printTheList(*panel);
    EXPECT_EQ(printtest::PdfPages(pdf), 1);
    const QString text = printtest::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("PLAN"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("WORKING"))) << text.toStdString();
    ASSERT_EQ(shown.size(), 2u) << Texts(shown).toStdString();
    EXPECT_EQ(shown[0].text, QStringLiteral("ファイル連続印刷を開始します。\n\r\n\r"));
    EXPECT_EQ(shown[1].text, damaged);
    EXPECT_EQ(shown[1].caption, QStringLiteral("0壊れ.ryj"));
    EXPECT_EQ(title(), QStringLiteral("1平面図.ryj"));

    // Printed again, the list starts again from its first file: the drawing
    // left on the canvas, the last of the list, is not printed for it.
    shown.clear();
    QFile::remove(pdf);
    printTheList(*panel);
    ASSERT_EQ(printtest::PdfPages(pdf), 1) << Texts(shown).toStdString();
}

// Each box of a continuous print is titled with the file it is about: an
// empty file after a good one is told under its own name, not under the
// name of the drawing on the canvas, which keeps its own title.
TEST_F(PrintWindowTest, AFileThatCannotBeReadIsToldUnderItsOwnName)
{
    exposeWindow();
    WriteText(at(QStringLiteral("断面図.ryj")), QStringLiteral("SECTION"));
    mainwindow_test::WriteFile(at(QStringLiteral("空.ryj")), QByteArray());
    w->t_time = 0.01;
    const QString pdf = at(QStringLiteral("out.pdf"));
    TFrame8* panel = panelWithFrame(pdf);
    ASSERT_NE(panel, nullptr);

    std::vector<Box> shown;
    const platform::MessageHandlerToken watch = watchBoxes(shown);
    chooseEveryFile(*panel);
    ASSERT_TRUE(panel->ren_pri_han) << Texts(shown).toStdString();
    ASSERT_EQ(w->FRenf.size(), 2u);
    EXPECT_EQ(title(), QStringLiteral("断面図.ryj"));
    shown.clear();
    printTheList(*panel);
    ASSERT_EQ(shown.size(), 2u) << Texts(shown).toStdString();
    EXPECT_EQ(shown[1].text, QStringLiteral("このファイルは,Rycadﾃﾞ-ﾀ-ファイルではありません！"));
    EXPECT_EQ(shown[1].caption, QStringLiteral("空.ryj"));
    EXPECT_EQ(title(), QStringLiteral("断面図.ryj")) << "the drawing shown keeps its name";
    EXPECT_EQ(w->SaveFileName, at(QStringLiteral("断面図.ryj")));
    ASSERT_EQ(printtest::PdfPages(pdf), 1);
    EXPECT_TRUE(printtest::PdfText(pdf).contains(QStringLiteral("SECTION")));
}

} // namespace

} // namespace print_panel_window_test
