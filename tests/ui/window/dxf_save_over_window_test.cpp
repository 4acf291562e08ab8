// A partner's DXF plan opened through the window's file chooser and saved
// over itself, as an office saves out of habit: the file that came stays
// beside the new one as its previous copy however often it is saved over,
// that day or the next, and the report names what the new file no longer
// holds (the plan of tests/data/dxf/make_partner_plan_fixture.py: a layout
// 平面図A1 and the external references BASE, sent with it, and GONE, not
// sent; a dimension, a multileader and a spline it writes as lines).

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "exchange/jwc_dxf_fixtures.h"
#include "model/tdrawinp.h"
#include "support/test_data.h"
#include "ui/dialogs/save_report_dialog.h"
#include "ui/user_script.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QToolButton>

#include <cerrno>

namespace dxf_save_over_window_test {

namespace {

using mainwindow_test::ReadFile;
using platform::MsgResult;

// What the open tells, worked from the script: the two references by their
// files, the one not sent marked, and the sheet with the scales of its two
// viewports (200 mm of paper for 10 m, 80 mm for 8 m).
const QString kOpened = QStringLiteral(
    "読み込めなかった図形: 外部参照 xref_base.dxf, 外部参照 gone.dxf（ファイルがありません）\n"
    "レイアウト 平面図A1: ビューポート 1/50, 1/100 は読み込んでいません");
// What every DXF save of that drawing reports: the layout and references,
// and what goes back as lines and texts. Its point mode ($PDMODE 0) and
// line-type scale (1, where the plan opens at 1/50) go back as they came; a
// save of another kind names them (kHeaderElsewhere).
const QString kHeaderElsewhere = QStringLiteral("図面の設定: 点の表示 ($PDMODE, $PDSIZE), 線種の尺度 ($LTSCALE)");
const QStringList kNotWritten = {
    QStringLiteral("レイアウト 平面図A1"),
    QStringLiteral("外部参照 2件"),
    QStringLiteral("寸法 1個 を線と文字で書き出しました"),
    QStringLiteral("引出線 1個 を線と文字で書き出しました"),
    QStringLiteral("スプライン 1個 を線分で書き出しました"),
};
const QString kSentence = filetest::kReportSentence.arg(kNotWritten.size());

struct DxfSaveOverWindow : filetest::FileWindowTest {
    QString plan;        // the partner's plan in the work folder
    QByteArray received; // its bytes as they came

    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
        plan = at("plan.dxf");
    }
    // The plan copied into the work folder with the reference sent beside
    // it, and opened from there by the chooser.
    void openPartnersPlan()
    {
        for (const QString& f : {plan, at("xref_base.dxf"), at("plan.dx$")})
            QFile::remove(f);
        ASSERT_TRUE(QFile::copy(test_support::TestData("dxf/ezdxf_r2018_partner_plan.dxf"), plan));
        ASSERT_TRUE(QFile::copy(test_support::TestData("dxf/xref_base.dxf"), at("xref_base.dxf")));
        QFile::setPermissions(plan, QFile::ReadOwner | QFile::WriteOwner);
        received = ReadFile(plan);
        w->cadBox1->FPapa_No = 2;
        boxes.clear();
        openBy(0, plan);
        settle();
        ASSERT_GT(figures(), 0) << messages().join('|').toStdString();
    }
    void pressF7()
    {
        w->cadBox1->Msg(QString());
        QTest::keyClick(w.get(), Qt::Key_F7);
        settle();
    }
    QString messageLine() const { return w->cadBox1->Hint.trimmed(); }
    // The whole text of the status bar's first panel: a text cut to fit
    // keeps the whole in its tool tip.
    QString firstStatusPanel() const
    {
        const QLabel* first = w->StatusPanels[0];
        return first->toolTip().isEmpty() ? first->text() : first->toolTip();
    }
    // What the last save reports its file lacks.
    QStringList reported() const
    {
        return w->SaveReports().empty() ? QStringList() : w->SaveReports().front().inventory.lines();
    }
    // A line drawn as a user draws one, so that the drawing has changed.
    void drawALine()
    {
        addLines(1);
        settle();
    }
};

// Opened, a line drawn, F7: the file that came is plan.dx$ byte for byte,
// plan.dxf the release 12 file the program writes, and the message line says
// in a sentence that the file lacks something. A second F7 keeps the
// partner's file as the copy (the first save is replaced by the second, not
// kept), and so does a third after the drawing is closed and opened again
// the next day: the copy keeps the last file that came from outside. The
// report names the same each time; an auxiliary line drawn, which the
// output settings leave out, is counted after the rest.
TEST_F(DxfSaveOverWindow, F7AgainAndAgainKeepsThePartnersFile)
{
    openPartnersPlan();
    EXPECT_EQ(messages(), QStringList{kOpened});

    boxes.clear();
    drawALine();
    pressF7();
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_TRUE(ReadFile(at("plan.dx$")) == received) << "the partner's file, byte for byte";
    const QByteArray first = ReadFile(plan);
    EXPECT_FALSE(first == received);
    EXPECT_TRUE(first.contains("$ACADVER\r\n  1\r\nAC1009\r\n")) << "a release 12 file";
    EXPECT_EQ(messageLine(), kSentence);
    EXPECT_EQ(reported(), kNotWritten);
    ASSERT_EQ(w->SaveReports().size(), 1u);
    EXPECT_EQ(w->SaveReports()[0].previousCopy, at("plan.dx$"));
    EXPECT_TRUE(w->SaveReports()[0].copyFromOutside);

    drawALine();
    pressF7();
    EXPECT_TRUE(ReadFile(at("plan.dx$")) == received) << "still the partner's file";
    EXPECT_FALSE(ReadFile(plan) == first);
    EXPECT_EQ(reported(), kNotWritten);
    EXPECT_TRUE(w->SaveReports()[0].copyFromOutside);

    // The next day: opened again (the program's own file now), F7.
    const QByteArray second = ReadFile(plan);
    makeWindow();
    exposeWindow();
    openBy(0, plan);
    settle();
    ASSERT_GT(figures(), 0);
    drawALine();
    drawALine();
    w->cadBox1->MyDraw1->Fdata.back().typ = 9;
    pressF7();
    EXPECT_TRUE(ReadFile(at("plan.dx$")) == received) << "the partner's file after the next day's save";
    EXPECT_FALSE(ReadFile(plan) == second);
    // The drawing opened from the program's own file lacks nothing of it;
    // the writer leaves out the auxiliary line.
    EXPECT_EQ(reported(), QStringList{QStringLiteral("書き出さなかった図形: 補助線 1個")});
}

// A newer plan from the partner, copied over the one saved here and
// opened, is kept in its place by the next F7: the copy keeps the last
// file that came from outside.
TEST_F(DxfSaveOverWindow, ANewerFileFromThePartnerTakesTheCopysPlace)
{
    openPartnersPlan();
    drawALine();
    pressF7();
    ASSERT_TRUE(ReadFile(at("plan.dx$")) == received);
    ASSERT_TRUE(QFile::remove(plan));
    ASSERT_TRUE(QFile::copy(test_support::TestData("dxf/ezdxf_r2007_unused_blocks.dxf"), plan));
    QFile::setPermissions(plan, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray newer = ReadFile(plan);
    openBy(0, plan);
    settle();
    drawALine();
    pressF7();
    EXPECT_TRUE(ReadFile(at("plan.dx$")) == newer);
    ASSERT_EQ(w->SaveReports().size(), 1u);
    EXPECT_TRUE(w->SaveReports()[0].copyFromOutside);
}

// The report is seen whole at 800 x 600: the message line's sentence
// fits the window, the button "保存の報告" beside it is on the screen, and
// its window lists the file, every line of what it lacks and where the
// partner's file was kept, its button visible, within the screen.
TEST_F(DxfSaveOverWindow, TheReportIsOneClickAwayAt800By600)
{
    // At 1280 pixels the status bar shares its row with the bottom bar's
    // controls, with less room than at 800.
    w->resize(1280, 1024);
    settle();
    openPartnersPlan();
    drawALine();
    pressF7();
    settle();
    EXPECT_EQ(w->StatusPanels[0]->text(), kSentence) << "cut to " << w->StatusPanels[0]->text().toStdString();
    w->resize(800, 600);
    settle();
    const QLabel* status = w->StatusPanels[0];
    EXPECT_EQ(status->text(), kSentence) << "cut to " << status->text().toStdString();
    EXPECT_TRUE(status->toolTip().isEmpty());
    EXPECT_GE(status->mapTo(w.get(), QPoint(0, 0)).x(), 0);
    EXPECT_LE(status->mapTo(w.get(), QPoint(0, status->height())).y(), w->height());
    QToolButton* button = w->SaveReportButton();
    ASSERT_TRUE(button->isVisible());
    const QRect onWindow(button->mapTo(w.get(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(w->rect().contains(onWindow)) << onWindow.x() << "," << onWindow.y();
    EXPECT_GE(onWindow.left(), status->mapTo(w.get(), QPoint(status->width(), 0)).x());
    // The pointer that reaches the button shows the button's hint on the
    // message line, and the button stays under it.
    QTest::mouseMove(button, button->rect().center());
    QStatusTipEvent tip(button->statusTip());
    QCoreApplication::sendEvent(button, &tip);
    settle();
    EXPECT_EQ(firstStatusPanel(), button->statusTip());
    EXPECT_EQ(QRect(button->mapTo(w.get(), QPoint(0, 0)), button->size()), onWindow);

    QStringList listed;
    QRect shown;
    bool closeVisible = false;
    uitest::WhenShown<ui::SaveReportWindow>([&](ui::SaveReportWindow& d) {
        listed = d.List->toPlainText().split(u'\n');
        shown = d.frameGeometry();
        closeVisible = d.CloseButton->isVisible();
        d.CloseButton->click();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    QStringList expected{QStringLiteral("plan.dxf に書き出せなかった内容:")};
    for (const QString& line : kNotWritten)
        expected << QStringLiteral("　・") + line;
    expected << QStringLiteral("　ほかのプログラムが書いた元のファイルは plan.dx$ に残してあります。");
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(closeVisible);
    EXPECT_LE(shown.width(), 800);
    EXPECT_LE(shown.height(), 600);

    // A new drawing has nothing to report.
    w->Action[43]->trigger();
    settle();
    EXPECT_FALSE(w->SaveReportButton()->isVisible());
}

// The other saves over the partner's file keep it too: 名前をつけて保存
// onto its own name, and Yes to the close question (which saves as).
TEST_F(DxfSaveOverWindow, SaveAsAndTheCloseQuestionKeepThePartnersFileToo)
{
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "the close question" : "save as");
        openPartnersPlan();
        addLines(1);
        choose(plan);
        if (closing) {
            platform::MessageBoxRecorder asked;
            asked.answerWith(MsgResult::Yes);
            EXPECT_FALSE(w->close()) << "the window stays open after the save";
            ASSERT_FALSE(asked.boxes().empty());
            EXPECT_EQ(asked.boxes()[0].text, QStringLiteral("現図面を保存しますか？"));
        } else {
            EXPECT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        }
        EXPECT_TRUE(ReadFile(at("plan.dx$")) == received);
        EXPECT_FALSE(ReadFile(plan) == received);
        EXPECT_EQ(reported(), kNotWritten);
    }
}

// Saved as a drawing of another kind, the file also lacks what the DXF
// file held, and the report says so at that save and the next F7. Opened
// from there the drawing is the program's own, and its DXF save over the
// partner's file (kept) reports nothing.
TEST_F(DxfSaveOverWindow, ASaveOfAnotherKindNamesThemUntilTheNextOpen)
{
    for (const char* extension : {".ryj", ".jww", ".jwc"}) {
        SCOPED_TRACE(extension);
        openPartnersPlan();
        const QString other = at(QStringLiteral("plan") + QLatin1String(extension));
        QFile::remove(other);
        choose(other);
        ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        // The multileader's arrow is a solid, which only JWW keeps.
        QStringList lacks = kNotWritten;
        lacks.insert(2, kHeaderElsewhere);
        if (QLatin1String(extension) != QLatin1String(".jww"))
            lacks << QStringLiteral("ソリッド 3個 は %1 ファイルに保存できないため、保存されていません")
                         .arg(QLatin1String(extension + 1));
        EXPECT_EQ(reported(), lacks);
        pressF7();
        EXPECT_EQ(reported(), lacks);

        choose(other);
        w->Open1Click();
        ASSERT_GT(figures(), 0);
        choose(plan);
        w->cadBox1->Msg(QString());
        ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        EXPECT_TRUE(ReadFile(at("plan.dx$")) == received);
        EXPECT_EQ(messageLine(), QString());
        EXPECT_TRUE(w->SaveReports().empty());
    }
}

// The program's own drawing saved as DXF onto a name that is free keeps no
// copy, and F7 over it keeps the first save as own.dx$, the rule of every
// file of its own. A new drawing after the partner's plan is the
// program's own: its save reports nothing.
TEST_F(DxfSaveOverWindow, TheProgramsOwnDrawingSavedOverADxfKeepsTheCopy)
{
    openPartnersPlan();
    w->Action[43]->trigger(); // 新規
    settle();
    ASSERT_EQ(figures(), 0);
    const QString own = at("own.dxf");
    addLines(2);
    choose(own);
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(at("own.dx$")));
    EXPECT_EQ(messageLine(), QString());
    const QByteArray first = ReadFile(own);

    addLines(1);
    pressF7();
    EXPECT_TRUE(ReadFile(at("own.dx$")) == first);
    const QByteArray second = ReadFile(own);
    EXPECT_FALSE(second == first);
    EXPECT_EQ(messageLine(), QString());
    EXPECT_TRUE(w->SaveReports().empty());
    EXPECT_FALSE(w->SaveReportButton()->isVisible());

    addLines(1);
    pressF7();
    EXPECT_TRUE(ReadFile(at("own.dx$")) == second) << "the copy follows the program's own file";
}

// On a removable, network, CD-ROM or RAM drive the partner's file is kept
// as on a fixed disk: partners' files arrive on shares and sticks. The
// program's own file there keeps no copy, as before.
TEST_F(DxfSaveOverWindow, ThePartnersFileIsKeptOnEveryDrive)
{
    for (const ui::DriveKind kind :
         {ui::DriveKind::Removable, ui::DriveKind::Remote, ui::DriveKind::CdRom, ui::DriveKind::RamDisk}) {
        SCOPED_TRACE(int(kind));
        drive = ui::DriveKind::Fixed;
        openPartnersPlan();
        drive = kind;
        drawALine();
        pressF7();
        EXPECT_TRUE(ReadFile(at("plan.dx$")) == received);
        EXPECT_FALSE(ReadFile(plan) == received);
        EXPECT_EQ(reported(), kNotWritten);

        // Its own file from then on: saved over without a copy there.
        ASSERT_TRUE(QFile::remove(at("plan.dx$")));
        drawALine();
        pressF7();
        EXPECT_FALSE(QFile::exists(at("plan.dx$")));
    }
}

// The copy cannot be kept (a folder has its name): the save stops with the
// system's reason, and the partner's file stays byte for byte.
TEST_F(DxfSaveOverWindow, ACopyThatCannotBeKeptStopsTheSave)
{
    openPartnersPlan();
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("plan.dx$")));
    boxes.clear();
    drawALine();
    pressF7();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_EQ(messages()[0], plan + QStringLiteral(" に保存できませんでした。\n前の図面を ") + at("plan.dx$") +
                                 QStringLiteral(" に残せませんでした。\n") + qt_error_string(EISDIR));
    EXPECT_TRUE(ReadFile(plan) == received);
    EXPECT_EQ(messageLine(), QString());
    EXPECT_TRUE(w->DrawingChanged());
}

// The architect's plan of tests/data/dxf/make_inventory_fixtures.py saved
// over itself with F7: the report names every lack, the writer's own after
// the drawing's, and the file written, read back by ezdxf, holds none of
// what was named (no block, weight, line type drawn solid, style, group or
// height of the plan's; its layer "Tschüss mit ü" under that name, its
// insertion base, point mode, line-type scale and ZIGZAG, of dashes alone,
// as they came),
// while the plan itself is the copy; ezdxf's auditor finds nothing.
TEST_F(DxfSaveOverWindow, TheArchitectsPlanNamesEveryLackAndTheFileHoldsNoneOfIt)
{
    const QString python = exchangetest::PythonWithEzdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian's python3-ezdxf) is not installed";
    const QString architect = at("architect.dxf");
    ASSERT_TRUE(QFile::copy(test_support::TestData("dxf/ezdxf_r2013_architect_plan.dxf"), architect));
    ASSERT_TRUE(QFile::copy(test_support::TestData("dxf/xref_base.dxf"), at("xref_base.dxf")));
    QFile::setPermissions(architect, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray came = ReadFile(architect);
    openBy(0, architect);
    settle();
    ASSERT_GT(figures(), 0) << messages().join('|').toStdString();
    drawALine();
    boxes.clear();
    pressF7();
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_TRUE(ReadFile(at("architect.dx$")) == came);
    const QStringList lines = reported();
    ASSERT_EQ(lines.size(), 19) << lines.join('|').toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("レイアウト 平面図A1, 立面図A1"));
    EXPECT_EQ(lines.mid(18), (QStringList{QStringLiteral("コードページ932にない文字（\\U+の符号で書き出し）: ü")}));
    EXPECT_EQ(messageLine(), filetest::kReportSentence.arg(19));
    // The header settings go back as they came; GAS, of a text, is solid.
    EXPECT_FALSE(lines.join('|').contains(QStringLiteral("図面の設定"))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("線種 GAS を実線で書き出しました (3個)"))) << lines.join('|').toStdString();

    // Read as ezdxf recovers a file, which decodes the "\U+" codes of names
    // as of texts: its plain reading takes the layer's name as it stands,
    // backslashes and all, which its auditor finds no name.
    const QString script = QStringLiteral(R"(
import sys, ezdxf
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
msp = doc.modelspace()
print("blocks", len([b for b in doc.blocks if not b.name.startswith(("*", "$"))]))
print("kinds", " ".join(sorted({e.dxftype() for e in msp})))
weights = [e for e in msp if e.dxf.hasattr("lineweight") and e.dxf.lineweight >= 0]
weights += [l for l in doc.layers if l.dxf.hasattr("lineweight") and l.dxf.lineweight >= 0]
print("weights", len(weights))
print("linetypes", " ".join(sorted(t.dxf.name.upper() for t in doc.linetypes)))
print("styles", " ".join(sorted(s.dxf.name.upper() for s in doc.styles)))
print("layers", " ".join(sorted(l.dxf.name for l in doc.layers)))
print("insbase", " ".join("%g" % v for v in doc.header.get("$INSBASE", (0, 0, 0))))
print("pdmode", doc.header.get("$PDMODE", 0), "ltscale", doc.header.get("$LTSCALE", 1))
raised = [e for e in msp if e.dxftype() == "LINE" and (e.dxf.start.z or e.dxf.end.z)]
raised += [e for e in msp if e.dxftype() == "POINT" and e.dxf.location.z]
print("raised", len(raised))
print("thick", len([e for e in msp if e.dxf.hasattr("thickness") and e.dxf.thickness]))
)");
    const QStringList out = exchangetest::ScriptLines(python, script, architect);
    ASSERT_EQ(out.size(), 11) << out.join('|').toStdString();
    EXPECT_EQ(out[0], QStringLiteral("errors 0"));
    EXPECT_EQ(out[1], QStringLiteral("blocks 0"));
    EXPECT_EQ(out[2], QStringLiteral("kinds ARC CIRCLE LINE POINT SOLID TEXT"));
    EXPECT_EQ(out[3], QStringLiteral("weights 0"));
    EXPECT_FALSE(out[4].split(u' ').contains(QStringLiteral("GAS"))) << out[4].toStdString();
    EXPECT_TRUE(out[4].split(u' ').contains(QStringLiteral("ZIGZAG"))) << out[4].toStdString();
    for (const char* theirs : {"ROMANS", "MINCHO"})
        EXPECT_FALSE(out[5].split(u' ').contains(QLatin1String(theirs))) << out[5].toStdString();
    EXPECT_TRUE(out[6].contains(QStringLiteral(" Tschüss mit ü"))) << out[6].toStdString();
    EXPECT_FALSE(out[6].split(u' ').contains(QStringLiteral("0-6"))) << out[6].toStdString();
    // The header settings release 12 holds that the drawing does not
    // model go back as they came.
    EXPECT_EQ(out[7], QStringLiteral("insbase 900 1800 0"));
    EXPECT_EQ(out[8], QStringLiteral("pdmode 3 ltscale 45.0"));
    EXPECT_EQ(out[9], QStringLiteral("raised 0"));
    EXPECT_EQ(out[10], QStringLiteral("thick 0"));
}

} // namespace
} // namespace dxf_save_over_window_test
