// The external transformation from the user's side: "外変", a batch file
// chosen, a range selected and points picked on the canvas, the batch
// program run (small shell transformers here) and its result in the
// drawing as one undoable step; and the panel's steps on their own, with a
// fake program runner.

#include "ui/mainwindow_file_fixture.h"
#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "exchange/transform/transform_directives.h"
#include "model/tdrawinp.h"
#include "platform/cp932.h"
#include "platform/process_runner.h"
#include "ui/dialogs/batch_file_chooser.h"
#include "ui/mainwindow/clipboard_exchange.h"
#include "ui/panels/transformation_panel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace transformation_panel_test {

namespace {

const QString kNotRun = QStringLiteral("外部変形は実行されませんでした。");

// A batch file as the chooser and the directives read it: code page 932.
void Put(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::ToCp932(text));
}

// The directives of a transformer that asks for a range, deletes it and
// asks for two points; `more` adds directives.
QString Directives(const QString& more = {})
{
    return QStringLiteral("#!/bin/sh\n"
                          "# REM 線を右へ移動\n"
                          "# REM #jw\n"
                          "# REM #cd\n"
                          "# REM #h1\n"
                          "# REM #hc 移動する線を選択\n"
                          "# REM #ht1\n"
                          "# REM #1 基点を指示\n"
                          "# REM #2 移動先を指示\n") +
           more + QStringLiteral("# REM #e\n");
}

// Every line of the selection moved by (10, 0) as the whole result.
const QString kMoveLines = QStringLiteral(
    "awk '/^ / && NF == 4 { printf \" %.10g %.10g %.10g %.10g\\r\\n\", $1 + 10, $2 + 0, $3 + 10, $4 + 0 }' "
    "jwc_temp.txt > result.txt && mv result.txt jwc_temp.txt\n");

// ---- From the main window, with real programs ----

struct TransformEndToEnd : filetest::FileWindowTest {
    ui::TFrame31* panel = nullptr;

    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        TcadBox& b = *w->cadBox1;
        b.FGrupe_Scale.fill(1);
        b.FWriteGrupe_No = 0;
        b.FWriteReiya_No = 0;
        // Two lines to move, one to leave alone.
        b.SenData_Add(*b.MyDraw1, 10, 10, 30, 10);
        b.SenData_Add(*b.MyDraw1, 10, 20, 30, 25);
        b.SenData_Add(*b.MyDraw1, 150, 150, 160, 150);
        b.Hani_Zoom(0, 0, 200, 200);
        b.Paint_original(false);
        settle();
    }

    QString batch(const QString& name, const QString& text)
    {
        const QString path = at(name);
        Put(path, text);
        return path;
    }
    QPoint pixel(double x, double y) const
    {
        return {w->cadBox1->WorldToPixelX(x), w->cadBox1->WorldToPixelY(y)};
    }
    // "外変" and the batch file chosen in the chooser, as the user does.
    void open(const QString& path)
    {
        QAction* action = w->Action[57];
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        panel = dynamic_cast<ui::TFrame31*>(w->MyFrame[30]);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(w->Gaibuhen1, nullptr);
        settle();
        bool chosen = false;
        QTimer::singleShot(0, w.get(), [&] {
            auto* d = qobject_cast<ui::TFgview*>(QApplication::activeModalWidget());
            if (!d)
                return;
            d->SelectFolder(QFileInfo(path).absolutePath());
            d->SelectEntry(QFileInfo(path).fileName());
            d->OkAction();
            chosen = true;
        });
        panel->SpeedButton1->click();
        ASSERT_TRUE(chosen);
    }
    // The range round the two lines, "範囲確定", then the two points.
    void selectAndPick()
    {
        ASSERT_EQ(panel->VisibleRow(), 1);
        EXPECT_EQ(panel->Label2->text().trimmed(), QStringLiteral("移動する線を選択"));
        EXPECT_EQ(w->cadBox1->FButonType, dtHaniGaibu);
        clickCanvas(pixel(5, 5));
        clickCanvas(pixel(35, 30));
        ASSERT_EQ(marked(), 2);
        panel->SpeedButton3->click();
        ASSERT_EQ(panel->VisibleRow(), 3);
        EXPECT_EQ(panel->Label3->text().trimmed(), QStringLiteral("基点を指示"));
        clickCanvas(pixel(50, 50));
        EXPECT_EQ(panel->Label3->text().trimmed(), QStringLiteral("移動先を指示"));
        clickCanvas(pixel(60, 50));
    }
    void waitForTheEnd()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !panel->Running(); }, 15000));
        settle();
    }
    int marked() const
    {
        int n = 0;
        const Tdrawinp& s = *w->cadBox1->MyDraw1;
        for (int i = 0; i < s.Fdata.Count(); ++i)
            n += s.Fdata[static_cast<size_t>(i)].flg == FlgMarked;
        return n;
    }
    // What `of` gives of each figure of the kind `kind`, sorted.
    template <class Of>
    auto sortedOf(ZuDrawType kind, Of of) const
    {
        std::vector<decltype(of(std::declval<const Rdata&>()))> out;
        const Tdrawinp& s = *w->cadBox1->MyDraw1;
        for (int i = 0; i < s.Fdata.Count(); ++i) {
            const Rdata& r = s.Fdata[static_cast<size_t>(i)];
            if (r.ztyp == kind)
                out.push_back(of(r));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // The lines of the drawing as (x1, y1, x2, y2), sorted.
    std::vector<std::array<double, 4>> lines() const
    {
        return sortedOf(DrSen, [](const Rdata& r) { return std::array<double, 4>{r.x1, r.y1, r.x2, r.y2}; });
    }
    using Lines = std::vector<std::array<double, 4>>;
    // The texts of the drawing, sorted.
    QStringList texts() const
    {
        const Tdrawinp& s = *w->cadBox1->MyDraw1;
        const auto all = sortedOf(DrMozi, [&](const Rdata& r) { return s.FStrList[static_cast<size_t>(r.s)]; });
        return QStringList(all.begin(), all.end());
    }
    // The circles of the drawing as (x, y, r), sorted.
    std::vector<std::array<double, 3>> circles() const
    {
        return sortedOf(Dren, [](const Rdata& r) { return std::array<double, 3>{r.ex1, r.ey1, r.r}; });
    }
    // A script as a shell script written here is: UTF-8.
    QString utf8Batch(const QString& name, const QString& text)
    {
        const QString path = at(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path;
    }
};

TEST_F(TransformEndToEnd, TheMovedLinesTakeThePlaceOfTheSelectionAsOneUndoableStep)
{
    const Lines before = lines();
    const QString path = batch(QStringLiteral("move.sh"), Directives() + kMoveLines);
    open(path);
    EXPECT_EQ(panel->FF_name, QFileInfo(path).absoluteFilePath());
    selectAndPick();
    EXPECT_TRUE(panel->Running()) << "the window goes on while the program runs";
    ASSERT_NE(panel->WaitWindow(), nullptr);
    EXPECT_TRUE(panel->WaitWindow()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), panel->WaitWindow());
    waitForTheEnd();
    EXPECT_EQ(panel->WaitWindow(), nullptr);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(lines(), (Lines{{20, 10, 40, 10}, {20, 20, 40, 25}, {150, 150, 160, 150}}));
    EXPECT_EQ(w->cadBox1->FButonType, dtNo) << "the run ends the picks";
    EXPECT_TRUE(panel->SpeedButton13->isEnabled());

    // The exchange file gave the program the two points.
    QFile exchange(at(QStringLiteral("jwc_temp.txt")));
    ASSERT_TRUE(exchange.exists());

    Undo2(*w->cadBox1);
    EXPECT_EQ(lines(), before);
}

TEST_F(TransformEndToEnd, AProgramThatLeavesNoResultGivesTheSelectionBack)
{
    struct Case {
        const char* what;
        const char* script;
        QString message; // contained in the one message
    } const cases[] = {
        {"the exchange file left as written", "exit 0\n", kNotRun},
        {"no result file at all", "rm -f jwc_temp.txt\n",
         QStringLiteral("外部変形の結果を読み込めませんでした。")},
    };
    const Lines before = lines();
    for (const Case& c : cases) {
        boxes.clear();
        open(batch(QStringLiteral("nothing.sh"), Directives() + QString::fromLatin1(c.script)));
        selectAndPick();
        waitForTheEnd();
        ASSERT_EQ(messages().size(), 1) << c.what;
        EXPECT_TRUE(messages()[0].contains(c.message)) << c.what;
        EXPECT_EQ(lines(), before) << c.what;
        EXPECT_EQ(marked(), 2) << "the selection is back: " << c.what;
        // Nothing is left for undo to take or to repeat.
        Undo2(*w->cadBox1);
        EXPECT_EQ(lines(), before) << c.what;
        w->cadBox1->ALLCancel();
    }
}

TEST_F(TransformEndToEnd, AHangingProgramIsEndedFromTheWaitWindow)
{
    const Lines before = lines();
    open(batch(QStringLiteral("hang.sh"), Directives() + QStringLiteral("sleep 60\n")));
    selectAndPick();
    ASSERT_TRUE(panel->Running());
    auto* wait = panel->WaitWindow();
    ASSERT_NE(wait, nullptr);
    auto* end = wait->findChild<QPushButton*>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->text(), QStringLiteral("プログラムを終了"));
    // Escape does not close it: the program would go on unwatched.
    QTest::keyClick(wait, Qt::Key_Escape);
    EXPECT_TRUE(panel->Running());
    end->click();
    waitForTheEnd();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(kNotRun));
    EXPECT_EQ(lines(), before);
}

TEST_F(TransformEndToEnd, ARepeatedBatchStartsItsNextRun)
{
    open(batch(QStringLiteral("again.sh"), Directives(QStringLiteral("# REM #hr\n")) + kMoveLines));
    selectAndPick();
    waitForTheEnd();
    EXPECT_EQ(lines().size(), 3u);
    // The next run asks for its range again.
    EXPECT_EQ(panel->VisibleRow(), 1);
    EXPECT_EQ(panel->Hani_kazu, 1);
    EXPECT_EQ(panel->si_kazu, 0);
    EXPECT_EQ(w->cadBox1->FButonType, dtHaniGaibu);
}

TEST_F(TransformEndToEnd, AWindowsBatchFileIsRefusedAndNothingRuns)
{
    open(batch(QStringLiteral("mirror.bat"), QStringLiteral("REM #jw\r\nREM #h1\r\nREM #e\r\n")));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("このシステムでは実行できません")));
    EXPECT_TRUE(panel->FF_name.isEmpty());
    EXPECT_EQ(panel->VisibleRow(), 0);
    EXPECT_FALSE(panel->SpeedButton13->isEnabled());
}

TEST_F(TransformEndToEnd, AnotherCommandFreesThePanelAndItsDirectives)
{
    w->Action[57]->trigger();
    ASSERT_NE(w->MyFrame[30], nullptr);
    ASSERT_NE(w->Gaibuhen1, nullptr);
    w->Action[8]->trigger(); // the line command
    EXPECT_EQ(w->MyFrame[30], nullptr);
    EXPECT_EQ(w->Gaibuhen1, nullptr);
}

TEST_F(TransformEndToEnd, ExternalProgramsHandOnTheCanvasSettingsBlock)
{
    ui::ExternalProgramParts parts;
    ASSERT_TRUE(parts.settingsBlock);
    w->cadBox1->FWriteReiya_No = 7;
    QStringList block;
    parts.settingsBlock(*w->cadBox1, block);
    ASSERT_EQ(block.size(), 20);
    EXPECT_EQ(block.front(), QStringLiteral("read_begin"));
    EXPECT_EQ(block[12], QStringLiteral("setlay_no:7"));
    EXPECT_EQ(block.back(), QStringLiteral("read_end"));
}

// The title-block texts a script writes come in as it wrote them: UTF-8
// from a shell script written here (with or without a byte-order mark), code
// page 932 from a script of that code page, as a program of the exchange
// partners writes.
TEST_F(TransformEndToEnd, AScriptsTextsComeInAsItWroteThem)
{
    const QString write = QStringLiteral(
        "printf '%sch 100 100 1 0 \"矩計図 S=1/20\\r\\nch 100 90 1 0 \"軒高 6200\\r\\n' > jwc_temp.txt\n");
    struct Case {
        const char* what;
        bool utf8;
        const char* mark; // printf's octal escapes of a byte-order mark
    } const cases[] = {
        {"a UTF-8 script", true, ""},
        {"a UTF-8 script writing a byte-order mark", true, "\\357\\273\\277"},
        {"a code page 932 script", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = Directives() + write.arg(QString::fromLatin1(c.mark));
        const QString name = QStringLiteral("title.sh");
        open(c.utf8 ? utf8Batch(name, text) : batch(name, text));
        selectAndPick();
        waitForTheEnd();
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        EXPECT_EQ(texts(), (QStringList{QStringLiteral("矩計図 S=1/20"), QStringLiteral("軒高 6200")}));
        Undo2(*w->cadBox1);
        EXPECT_TRUE(texts().isEmpty());
        w->cadBox1->ALLCancel();
    }
}

// A script that fails (it emptied the exchange file by the common redirect
// onto itself, or a signal ended it): the selection it deleted is back, and
// the user is told the status and the last lines of its error output.
TEST_F(TransformEndToEnd, AFailedScriptGivesTheSelectionBackAndTellsItsStatusAndErrors)
{
    struct Case {
        const char* what;
        QString script;
        QString said; // the first line of the message
        QStringList errors;
    } const cases[] = {
        {"exit status 1",
         QStringLiteral("awk '{ print }' jwc_temp.txt > jwc_temp.txt\n"
                        "echo 'awk: 1: 予期しない文字' >&2\necho 'jwc_temp.txt: 読めません' >&2\nexit 1\n"),
         QStringLiteral("外部変形プログラム fail.sh は終了コード 1 で終了しました。"),
         {QStringLiteral("awk: 1: 予期しない文字"), QStringLiteral("jwc_temp.txt: 読めません")}},
        {"ended by a signal", QStringLiteral("echo 'killed' >&2\nkill -9 $$\n"),
         QStringLiteral("外部変形プログラム fail.sh は異常終了しました。"), {QStringLiteral("killed")}},
    };
    const Lines before = lines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        open(utf8Batch(QStringLiteral("fail.sh"), Directives() + c.script));
        selectAndPick();
        waitForTheEnd();
        EXPECT_EQ(lines(), before);
        EXPECT_EQ(marked(), 2) << "the selection is back";
        ASSERT_EQ(messages().size(), 1);
        const QStringList said = messages()[0].split(u'\n');
        EXPECT_EQ(said.front(), c.said);
        EXPECT_TRUE(said.contains(kNotRun));
        for (const QString& e : c.errors)
            EXPECT_TRUE(said.contains(e)) << e.toStdString() << " in " << messages()[0].toStdString();
        EXPECT_LE(said.size(), 12) << "the box fits the smallest screen";
        Undo2(*w->cadBox1);
        EXPECT_EQ(lines(), before) << "nothing left for undo to take";
        w->cadBox1->ALLCancel();
    }
}

// A script that reads its standard input (a question, a filter without a
// file) finds it empty and goes on at once: its line is in the drawing
// without a click.
TEST_F(TransformEndToEnd, AScriptThatReadsItsInputGoesOnAtOnce)
{
    open(utf8Batch(QStringLiteral("ask.sh"),
                   Directives() + QStringLiteral("read answer\nsort > /dev/null\n"
                                                 "printf ' 0 0 100 0\\r\\n' > jwc_temp.txt\n")));
    selectAndPick();
    const bool ended = QTest::qWaitFor([this] { return !panel->Running(); }, 10000);
    if (!ended)
        panel->WaitWindow()->findChild<QPushButton*>()->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !panel->Running(); }, 5000));
    settle();
    EXPECT_TRUE(ended) << "the script waited for input";
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(lines(), (Lines{{0, 0, 100, 0}, {150, 150, 160, 150}}));
}

// Records of numbers no drawing holds (a radius of 10^300, a value "nan")
// are left out and counted on the message line; the rest of the result is
// taken.
TEST_F(TransformEndToEnd, NumbersNoDrawingHoldsAreLeftOutAndCounted)
{
    open(utf8Batch(QStringLiteral("far.sh"),
                   Directives() + QStringLiteral("printf ' 0 0 100 0\\r\\nci 0 0 1e300 0 90 1 0\\r\\n"
                                                 "ci 100 100 nan\\r\\nci 50 50 10\\r\\n' > jwc_temp.txt\n")));
    selectAndPick();
    waitForTheEnd();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    EXPECT_EQ(lines(), (Lines{{0, 0, 100, 0}, {150, 150, 160, 150}}));
    EXPECT_EQ((circles()), (std::vector<std::array<double, 3>>{{50, 50, 10}}));
    expectCornerNoticeGoesAfterAWhile(QStringLiteral("読み込めなかった行 2"));
}

// ---- The panel on its own, with a fake runner ----

class TransformationPanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        box().Fmessage_name = QStringLiteral("TFrame31");
        box().FGrupe_Scale.fill(1);
        before_ = platform::ProcessRunner::SetMaker([this] {
            auto f = std::make_unique<platform::FakeProcessRunner>();
            fake = f.get();
            return f;
        });
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        ui::TransformationPanelLinks links;
        links.directives = &directives;
        links.chooseBatchFile = [this](QWidget*, QRect) { return chosen; };
        panel = std::make_unique<ui::TFrame31>(c, links);
        panel->FirstLayout(store);
    }
    void TearDown() override
    {
        panel.reset();
        platform::ProcessRunner::SetMaker(before_);
    }
    void open(const QString& text)
    {
        chosen = dir.filePath(QStringLiteral("t.sh"));
        Put(chosen, text);
        panel->SpeedButton1Click();
    }
    void pickAt(double x, double y)
    {
        box().SunPo.Enc_za = {x, y};
        notice(canvas_notice::PointPlaced);
    }
    // The fake program ends; what it was given is then in `fake`.
    void programEnds(bool started)
    {
        ASSERT_NE(fake, nullptr);
        ASSERT_TRUE(panel->Running());
        fake->finish(started);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !panel->Running(); }, 5000));
    }

    QTemporaryDir dir;
    QString chosen;
    transform::TGaibuhen directives;
    std::unique_ptr<ui::TFrame31> panel;
    platform::FakeProcessRunner* fake = nullptr;
    platform::MessageBoxRecorder boxes;
    platform::ProcessRunner::Maker before_;
};

TEST_F(TransformationPanel, OptionInputsBuildTheArgumentsOfTheProgram)
{
    struct Case {
        const char* typed;
        QStringList arguments;
    } const cases[] = {
        {"", {QStringLiteral("-r100")}},
        {"50", {QStringLiteral("-r50")}},
    };
    for (const Case& c : cases) {
        open(QStringLiteral("# REM #jw\n# REM #c 半径 [100]/ -r\n# REM #e\n"));
        ASSERT_EQ(panel->VisibleRow(), 2);
        EXPECT_EQ(panel->Label1->text(), QStringLiteral(" 半径 [100]"));
        panel->ComboBox1->setEditText(QString::fromUtf8(c.typed));
        QTest::keyClick(panel->ComboBox1->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(panel->Running()) << c.typed;
        EXPECT_EQ(fake->program, QStringLiteral("/bin/sh"));
        EXPECT_EQ(fake->arguments, QStringList{chosen} + c.arguments) << c.typed;
        EXPECT_EQ(fake->folder, QFileInfo(chosen).absolutePath());
        programEnds(true);
    }
}

TEST_F(TransformationPanel, TheInputBoxShowsNoEditMenu)
{
    open(QStringLiteral("# REM #jw\n# REM #c 半径 [100]/ -r\n# REM #e\n"));
    ASSERT_EQ(panel->VisibleRow(), 2);
    // Should a menu open, it is closed again so that the test ends.
    bool menuShown = false;
    QTimer::singleShot(200, [&menuShown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    QLineEdit* edit = panel->ComboBox1->lineEdit();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &e);
    QTest::qWait(300);
    EXPECT_FALSE(menuShown);
}

TEST_F(TransformationPanel, PointSlotsTakeThePicksInTurnAndThePickAtTheOriginCounts)
{
    open(QStringLiteral("# REM #jw\n# REM #1 一点目\n# REM #2 二点目\n# REM #e\n"));
    ASSERT_EQ(panel->VisibleRow(), 3);
    EXPECT_EQ(panel->Label3->text().trimmed(), QStringLiteral("一点目"));
    EXPECT_EQ(box().FButonType, dttenGaibuopt);
    pickAt(0, 0);
    EXPECT_EQ(panel->Label3->text().trimmed(), QStringLiteral("二点目"));
    EXPECT_FALSE(panel->Running());
    pickAt(12.5, -3);
    ASSERT_TRUE(panel->Running());
    EXPECT_TRUE(panel->Siteiten_ari[0]);
    EXPECT_TRUE(panel->Siteiten_ari[1]);
    EXPECT_FALSE(panel->Siteiten_ari[2]);
    EXPECT_EQ(panel->Siteitenza[1].x, 12.5);
    QFile f(dir.filePath(QStringLiteral("jwc_temp.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList written = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    const auto slot = [&](const char* no) {
        for (const QString& l : written)
            if (l.startsWith(QLatin1String(no)))
                return l.mid(3).simplified();
        return QStringLiteral("(none)");
    };
    EXPECT_EQ(slot("hp1"), QStringLiteral("0 0")) << "a pick at the origin is written";
    EXPECT_EQ(slot("hp2"), QStringLiteral("12.5 -3"));
    programEnds(true);
}

TEST_F(TransformationPanel, ButtonsAndBranchesAddToTheOptions)
{
    open(QStringLiteral("# REM #jw\n# REM #hm 処理を選択|鏡|\n# REM #e\n"
                        "# REM #:1\n# REM #k 向き|上|下|左|右|5|6|7|8|9|/ -d\n# REM #e\n"));
    ASSERT_EQ(panel->VisibleRow(), 4);
    EXPECT_TRUE(panel->Branch[0]->isVisibleTo(panel.get()));
    EXPECT_EQ(panel->Branch[0]->text(), QStringLiteral("鏡"));
    EXPECT_FALSE(panel->Branch[1]->isVisibleTo(panel.get())) << "one caption, one button";
    panel->BranchClick(1);
    ASSERT_EQ(panel->VisibleRow(), 5);
    EXPECT_EQ(panel->Option[0]->text(), QStringLiteral("上"));
    EXPECT_TRUE(panel->Option[8]->isVisibleTo(panel.get()));
    // A pick on the canvas while the buttons are shown adds nothing.
    pickAt(1, 1);
    EXPECT_EQ(panel->VisibleRow(), 5);
    EXPECT_FALSE(panel->Running());
    panel->OptionClick(9);
    ASSERT_TRUE(panel->Running());
    EXPECT_EQ(fake->arguments, (QStringList{chosen, QStringLiteral("1"), QStringLiteral("-d9")}));
    programEnds(true);
}

TEST_F(TransformationPanel, AProgramThatCannotStartGivesTheDeletedFiguresBackAndSaysSo)
{
    Tdrawinp& s = *box().MyDraw1;
    s.BeginOperation();
    s.data_add(storetest::Line(10, 10, 20, 10));
    s.data_add(storetest::Line(10, 30, 20, 30));
    s.Fdata[0].flg = FlgMarked;
    chosen = dir.filePath(QStringLiteral("t.sh"));
    Put(chosen, QStringLiteral("# REM #jw\n# REM #h1\n# REM #ht1\n# REM #e\n"));
    panel->SpeedButton1Click();
    ASSERT_EQ(panel->VisibleRow(), 1);
    panel->SpeedButton3Click();
    ASSERT_TRUE(panel->Running());
    EXPECT_EQ(s.Fdata.Count(), 1) << "deleted before the program runs";
    programEnds(false);
    ASSERT_EQ(s.Fdata.Count(), 2);
    EXPECT_EQ(s.Fdata[0].flg + s.Fdata[1].flg, FlgMarked) << "the selection is back";
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("起動できませんでした")));
    EXPECT_TRUE(boxes.boxes()[0].text.contains(chosen));
}

TEST_F(TransformationPanel, StopKeepsThePointModeAndTheSequenceGoesOn)
{
    open(QStringLiteral("# REM #jw\n# REM #1\n# REM #2\n# REM #e\n"));
    pickAt(1, 1);
    panel->StopClick();
    EXPECT_EQ(panel->VisibleRow(), 0);
    EXPECT_EQ(box().FButonType, dttenGaibuopt);
    pickAt(2, 2);
    EXPECT_TRUE(panel->Running());
    EXPECT_EQ(panel->Siteitenza[1].x, 2);
    programEnds(true);
    // A re-run with no batch chosen does nothing.
    panel->FF_name.clear();
    panel->SpeedButton13Click();
    EXPECT_FALSE(panel->Running());
}

} // namespace

} // namespace transformation_panel_test
