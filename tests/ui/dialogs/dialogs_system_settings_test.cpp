// The system settings dialog: the backup interval it sets or refuses, and
// the file association buttons over a temporary pair of XDG folders.

#include "ui/mainwindow_fixtures.h"

#include "platform/file_associations.h"
#include "support/xdg_folders.h"
#include "ui/controls/value_edit.h"
#include "ui/dialogs/system_settings_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace dialogs_system_settings_test {

namespace {

// Holds the two things the dialog works on: the backup timer, whose interval is the setting
// itself, and temporary XDG folders, so that the association buttons do not touch the user's own
// entries.
struct SystemSettings : mainwindow_test::ProgramFolderTest {
    QTimer timer;
    testsupport::TemporaryXdgFolders xdg;

    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // 900000 ms are 15 minutes, the value the dialog shows at first.
        timer.setInterval(900000);
    }
    // The program path has a space in it on purpose, so that the test of the desktop entry can see
    // whether the path is quoted.
    std::unique_ptr<ui::Tbackset> dialog()
    {
        return std::make_unique<ui::Tbackset>(nullptr, timer,
                                              QStringLiteral("/opt/Ry CAD/bin/rycad"));
    }
    bool red(const QLabel* l) const { return l->palette().color(QPalette::WindowText) == Qt::red; }
};

TEST_F(SystemSettings, MinutesFrom10To480SetTheTimerOthersAreRefused)
{
    EXPECT_EQ(dialog()->SaEdit2->text(), "15");
    // Not a whole number of minutes: 1234567 / 60000 is about 20.6, and the dialog shows 20,
    // cutting the rest off.
    timer.setInterval(1234567); // from an edited settings file
    EXPECT_EQ(dialog()->SaEdit2->text(), "20");

    const struct {
        const char* typed;
        bool taken;
        int ms;
    } cases[] = {
        {"10", true, 600000}, {"480", true, 480 * 60000}, {"9", false, 0},
        {"481", false, 0},    {"abc", false, 0},          {"", false, 0},
        {"10.5", false, 0},   {"-20", false, 0},
    };
    for (const auto& c : cases) {
        // An accepted case leaves its own interval in the timer, so each case starts again from 15
        // minutes. A refused one must leave exactly that.
        timer.setInterval(900000);
        messages.clear();
        auto d = dialog();
        d->SaEdit2->setText(QString::fromLatin1(c.typed));
        // The handler returns whether the minutes were taken, and the timer, the dialog result and
        // the message must all agree with it.
        EXPECT_EQ(d->Button1Click(), c.taken) << c.typed;
        EXPECT_EQ(timer.interval(), c.taken ? c.ms : 900000) << c.typed;
        EXPECT_EQ(d->result(), c.taken ? QDialog::Accepted : 0) << c.typed;
        ASSERT_EQ(messages.boxes().size(), c.taken ? 0u : 1u) << c.typed;
        if (!c.taken) {
            // toInt() gives 0 for text that is no whole number. So "9", "481" and "-20" expect the
            // message about the range, while "abc", "10.5" and the empty text expect the one about
            // the integer.
            const bool whole = QString::fromLatin1(c.typed).toInt() != 0;
            EXPECT_EQ(messages.boxes()[0].text,
                      whole ? QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ間隔は 10分～480分です")
                            : QStringLiteral("'%1' は正しい整数ではありません。").arg(c.typed))
                << c.typed;
        }
    }
    // Cancel changes nothing.
    auto d = dialog();
    // 30 would be accepted, so only the cancel keeps it from the timer.
    d->SaEdit2->setText("30");
    d->Button2->click();
    EXPECT_EQ(timer.interval(), 900000);
}

TEST_F(SystemSettings, AssociationButtonsWriteTheEntriesAndLeaveTheDialogOpen)
{
    auto d = dialog();
    d->show();
    EXPECT_TRUE(d->Label14->text().isEmpty());
    EXPECT_FALSE(d->CheckBox4->isChecked());
    EXPECT_FALSE(d->CheckBox3->isChecked());

    // Nothing ticked: nothing written, nothing said.
    d->BitBtn1->click();
    EXPECT_TRUE(d->Label14->text().isEmpty());
    // Not even the data folder may be created when no kind is ticked.
    EXPECT_FALSE(QDir(xdg.path("data")).exists());
    EXPECT_TRUE(d->isVisible());

    d->CheckBox4->setChecked(true);
    d->CheckBox3->setChecked(true);
    d->BitBtn1->click();
    EXPECT_EQ(d->Label14->text(), QStringLiteral("登録しました。"));
    EXPECT_FALSE(red(d->Label14));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(QFile::exists(platform::FileKindPackagePath("ryj")));
    EXPECT_TRUE(QFile::exists(platform::FileKindPackagePath("jwc")));
    const QByteArray entry = mainwindow_test::ReadFile(platform::DesktopEntryPath());
    // The quotes keep the path with its space as one argument, and %f stays outside them.
    EXPECT_TRUE(entry.contains("Exec=\"/opt/Ry CAD/bin/rycad\" %f\n"));
    EXPECT_TRUE(entry.contains("MimeType=application/x-ryj;application/x-jwc;\n"));

    // With only CheckBox4 left ticked, the release covers ryj alone: its line goes from the list
    // of defaults and the one for jwc stays.
    d->CheckBox3->setChecked(false);
    d->BitBtn2->click();
    EXPECT_EQ(d->Label14->text(), QStringLiteral("関連付けを解除しました。"));
    EXPECT_TRUE(d->isVisible());
    const QByteArray list = mainwindow_test::ReadFile(platform::MimeAppsListPath());
    EXPECT_FALSE(list.contains("application/x-ryj"));
    EXPECT_TRUE(list.contains("application/x-jwc=rycad.desktop"));
    // The release takes back the association only. The package that describes the file kind is
    // left in place.
    EXPECT_TRUE(QFile::exists(platform::FileKindPackagePath("ryj")));

    d->Button5->click();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(SystemSettings, AFolderThatCannotBeWrittenIsReportedInRed)
{
    // A plain file where the data folder belongs makes every attempt to create something below it
    // fail, whatever rights the user running the test has.
    mainwindow_test::WriteFile(xdg.path("data"), "not a folder");
    auto d = dialog();
    d->show();
    d->CheckBox4->setChecked(true);
    d->BitBtn1->click();
    EXPECT_EQ(d->Label14->text(), QStringLiteral("登録に失敗しました。"));
    EXPECT_TRUE(red(d->Label14));
    EXPECT_TRUE(d->isVisible());
    // The next success is black again.
    QFile::remove(xdg.path("data"));
    // The same dialog is used again, so the colour left by the failure has to be reset along with
    // the text.
    d->BitBtn1->click();
    EXPECT_EQ(d->Label14->text(), QStringLiteral("登録しました。"));
    EXPECT_FALSE(red(d->Label14));
}

} // namespace

} // namespace dialogs_system_settings_test
