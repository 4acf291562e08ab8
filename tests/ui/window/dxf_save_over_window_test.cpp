// A partner's DXF plan opened through the window's file chooser and saved
// over itself, as an office saves out of habit: the file that came stays
// beside the new one as its previous copy, and the message line names what
// the new file no longer holds (the plan of tests/data/dxf/
// make_partner_plan_fixture.py: a layout 平面図A1 and the external
// references BASE, sent with it, and GONE, not sent).

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "support/test_data.h"

#include <QDir>
#include <QFile>
#include <QLabel>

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
// What every save of that drawing tells on the message line.
const QString kNotWritten = QStringLiteral("書き出していません: レイアウト 平面図A1, 外部参照 2件");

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
};

// Opened, F7: the file that came is plan.dx$ byte for byte, plan.dxf the
// release 12 file the program writes, and the message line, on a window of
// 800 x 600 too, names the layout and the references the new file lacks. A
// second F7 keeps the first save as the copy and names them again: the
// drawing still lacks them. With an auxiliary line drawn, which the output
// settings leave out, the note counts it after them.
TEST_F(DxfSaveOverWindow, F7KeepsThePartnersFileAndNamesWhatTheNewFileLacks)
{
    openPartnersPlan();
    EXPECT_EQ(messages(), QStringList{kOpened});

    boxes.clear();
    pressF7();
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_TRUE(ReadFile(at("plan.dx$")) == received) << "the partner's file, byte for byte";
    const QByteArray first = ReadFile(plan);
    EXPECT_FALSE(first == received);
    EXPECT_TRUE(first.contains("$ACADVER\r\n  1\r\nAC1009\r\n")) << "a release 12 file";
    EXPECT_EQ(messageLine(), kNotWritten);
    EXPECT_EQ(firstStatusPanel(), kNotWritten);

    w->resize(800, 600);
    settle();
    const QLabel* status = w->StatusPanels[0];
    EXPECT_GE(status->mapTo(w.get(), QPoint(0, 0)).x(), 0);
    EXPECT_LE(status->mapTo(w.get(), QPoint(status->width(), 0)).x(), w->width());
    EXPECT_LE(status->mapTo(w.get(), QPoint(0, status->height())).y(), w->height());
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("書き出していません"))) << status->text().toStdString();
    EXPECT_EQ(firstStatusPanel(), kNotWritten);

    pressF7();
    EXPECT_TRUE(ReadFile(at("plan.dx$")) == first) << "the first save is now the previous copy";
    EXPECT_EQ(messageLine(), kNotWritten);

    addLines(1);
    w->cadBox1->MyDraw1->Fdata.back().typ = 9;
    pressF7();
    EXPECT_EQ(messageLine(), kNotWritten + QStringLiteral(" / 書き出さなかった図形: 補助線 1個"));
    EXPECT_EQ(firstStatusPanel(), messageLine());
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
        EXPECT_EQ(messageLine(), kNotWritten);
    }
}

// Saved as a drawing of another kind, the file also lacks the layout and
// the references, and the message line says so at that save and the next
// F7. Opened from there the drawing is the program's own, and its DXF save
// over the partner's file (kept) names nothing.
TEST_F(DxfSaveOverWindow, ASaveOfAnotherKindNamesThemUntilTheNextOpen)
{
    for (const char* extension : {".ryj", ".jww", ".jwc"}) {
        SCOPED_TRACE(extension);
        openPartnersPlan();
        const QString other = at(QStringLiteral("plan") + QLatin1String(extension));
        QFile::remove(other);
        choose(other);
        w->cadBox1->Msg(QString());
        ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        EXPECT_EQ(messageLine(), kNotWritten);
        pressF7();
        EXPECT_EQ(messageLine(), kNotWritten);

        choose(other);
        w->Open1Click();
        ASSERT_GT(figures(), 0);
        choose(plan);
        w->cadBox1->Msg(QString());
        ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        EXPECT_TRUE(ReadFile(at("plan.dx$")) == received);
        EXPECT_EQ(messageLine(), QString());
    }
}

// The program's own drawing saved as DXF onto a name that is free keeps no
// copy, and F7 over it keeps the first save as plan.dx$. A new drawing after
// the partner's plan is the program's own: its save names nothing.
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
    EXPECT_FALSE(ReadFile(own) == first);
    EXPECT_EQ(messageLine(), QString());
}

// On a removable, network, CD-ROM or RAM drive no copy is kept: plan.dxf is
// the new file, and the note is told all the same.
TEST_F(DxfSaveOverWindow, NoCopyAwayFromFixedDisks)
{
    for (const ui::DriveKind kind :
         {ui::DriveKind::Removable, ui::DriveKind::Remote, ui::DriveKind::CdRom, ui::DriveKind::RamDisk}) {
        SCOPED_TRACE(int(kind));
        drive = ui::DriveKind::Fixed;
        openPartnersPlan();
        drive = kind;
        pressF7();
        EXPECT_FALSE(QFile::exists(at("plan.dx$")));
        EXPECT_FALSE(ReadFile(plan) == received);
        EXPECT_EQ(messageLine(), kNotWritten);
    }
}

// The copy cannot be kept (a folder has its name): the save stops with the
// system's reason, and the partner's file stays byte for byte.
TEST_F(DxfSaveOverWindow, ACopyThatCannotBeKeptStopsTheSave)
{
    openPartnersPlan();
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("plan.dx$")));
    boxes.clear();
    pressF7();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_EQ(messages()[0], plan + QStringLiteral(" に保存できませんでした。\n前の図面を ") + at("plan.dx$") +
                                 QStringLiteral(" に残せませんでした。\n") + qt_error_string(EISDIR));
    EXPECT_TRUE(ReadFile(plan) == received);
    EXPECT_EQ(messageLine(), QString());
}

} // namespace
} // namespace dxf_save_over_window_test
