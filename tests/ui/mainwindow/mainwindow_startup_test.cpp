/*
 * Starts the main window over a temporary program folder and checks what it takes from the
 * settings file, what it shows and what it writes back. The tests rest on one life cycle: the
 * settings file is put in place first, the window's constructor reads it, and the settings are
 * stored when the window is destroyed. That is why many tests hold the window in an inner block
 * and open the ini file only after it. Message boxes go to a recorder, which also supplies the
 * answers, so questions and warnings can be counted without a user. The later tests send events to
 * a shown window and look at its layout and its painted pixels.
 */
#include "ui/mainwindow_fixtures.h"
#include "ui/mainwindow_file_fixture.h"

#include "platform/cp932.h"
#include "platform/message_box.h"
#include "ui/canvas_widget.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/main_window.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <cerrno>

namespace mainwindow_startup_test {

namespace {

using mainwindow_test::ReadFile;
using mainwindow_test::WriteFile;
using platform::MsgResult;

// The temporary folder is declared before the override that points at it, so it is destroyed later
// and the path stays valid for as long as the override exists.
struct StartupTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;

    // The application must exist before any widget is made. The settings are reset here as well as
    // in TearDown, so a test does not depend on what ran before it.
    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        mainwindow_test::ResetProgramWideSettings();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
    }
    void TearDown() override
    {
        // The override goes first, while the temporary folder still exists; dir is removed only
        // when the fixture itself is destroyed.
        folder.reset();
        mainwindow_test::ResetProgramWideSettings();
    }
    QString settingsFile() const { return ui::TFRycad1::SettingsFileName(); }
    // Stores the text as CP932 bytes. Call it before constructing the window, because a file
    // written later is not seen by the constructor.
    void writeSettings(const char16_t* text)
    {
        WriteFile(settingsFile(), platform::ToCp932(QString::fromUtf16(text)));
    }
};

TEST_F(StartupTest, UnwritableFolderGivesOneMessageAndWritesNothing)
{
    // A file where the folder should be: nothing can be created in it.
    const QString notAFolder = dir.filePath("program");
    // A one-byte file now has the folder's name, so creating any file below that path fails
    // whatever the user's rights are.
    WriteFile(notAFolder, "x");
    // This second override takes over from the fixture's one for the rest of the test. It is a
    // local, so it ends before TearDown releases the outer one.
    platform::ProgramFolderOverride here(notAFolder);
    {
        ui::TFRycad1 w;
        // An assertion that stops the test, because front() on an empty list would be undefined.
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const platform::MessageRequest& m = boxes.boxes().front();
        EXPECT_EQ(m.text, QStringLiteral(u"書き込めないフォルダです。\n\r"
                                         u"管理者として実行するか、RyCADの保存先を変更してください."));
        EXPECT_EQ(m.kind, platform::MsgKind::Error);
        EXPECT_EQ(m.buttons, unsigned(platform::MbYes));
        EXPECT_FALSE(w.DriveKakikomi);
        EXPECT_FALSE(w.update_data);
        // The resource values stay.
        EXPECT_EQ(w.cadBox1->FPapa_No, 2);
        EXPECT_EQ(w.cadBox1->Color, 0u);
        EXPECT_EQ(w.cadBox1->message_name(), "TFRycad1");
        EXPECT_FALSE(w.acceptDrops());
        // Changes a value just before the window is destroyed, so the checks below also cover a
        // shutdown with something new to store.
        w.cadBox1->Color = 255;
    }
    // The blocking file is still the only file in the temporary folder: neither start-up nor
    // shutdown left anything beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"program"});
    // Still the one message from start-up; the shutdown adds none of its own.
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(StartupTest, WritableFolderReadsDefaultsAndWritesAtShutdown)
{
    {
        // No settings file exists yet, so the values checked in this block are the defaults, such
        // as 900000 ms (15 minutes) for the backup timer.
        ui::TFRycad1 w;
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_TRUE(w.DriveKakikomi);
        EXPECT_TRUE(w.update_data);
        EXPECT_TRUE(w.acceptDrops());
        EXPECT_EQ(w.ExePath, dir.path() + "/");
        EXPECT_EQ(w.cadBox1->FMyMoziRetu[10].Haba, 60);
        EXPECT_EQ(w.Timer1.interval(), 900000);
        EXPECT_EQ(w.Papabox1->currentText(), "A2");
        EXPECT_EQ(w.ScaleBox1->currentText(), "100");
        EXPECT_EQ(w.StatusPanels[0]->text(), sizeof(void*) == 8 ? "64bit" : "32bit");
        EXPECT_FALSE(w.SpeedButton51->isEnabled());
        EXPECT_EQ(w.sd.gcolor, 0u);
        EXPECT_EQ(w.FSencolor, w.cadBox1->Pen_color[1]);
        EXPECT_TRUE(QFile::exists(dir.filePath("K_List.ini")));
        EXPECT_FALSE(QFile::exists(dir.filePath("writablecheck.temporary")));
        // The settings file is still absent while the window lives. The same path is read after
        // the block, which shows that the shutdown creates it.
        EXPECT_FALSE(QFile::exists(settingsFile()));
    }
    const platform::IniFile ini(settingsFile());
    EXPECT_EQ(ini.readString("Backup", "Timer"), "900000");
    EXPECT_EQ(ini.readString("dmenu", "dmenu11"), "1");
    EXPECT_EQ(ini.readString("SunpoSet", "senkankaku"), "7");
}

// A settings file the user made read-only (chmod a-w) stays as it is at
// shutdown, and the user is told why it was not written.
TEST_F(StartupTest, AReadOnlySettingsFileIsLeftAndTold)
{
    writeSettings(u"[Backup]\r\nTimer=1800000\r\n");
    ASSERT_TRUE(QFile::setPermissions(settingsFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = ReadFile(settingsFile());
    {
        ui::TFRycad1 w;
        EXPECT_TRUE(boxes.boxes().empty());
        // Makes the value in memory (10 minutes) differ from the stored one (30 minutes), so a
        // write that got through would change the file's bytes.
        w.Timer1.setInterval(600000);
    }
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("設定ファイルに書き込めませんでした。\n") + settingsFile() +
                                         u'\n' + qt_error_string(EACCES));
    EXPECT_TRUE(ReadFile(settingsFile()) == before);
    // Gives the write permission back so that the temporary folder can be removed on platforms
    // that refuse to delete read-only files.
    QFile::setPermissions(settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(StartupTest, SettingsFileShapesTheWindow)
{
    writeSettings(u"[Papa]\r\nP_NO=9\r\n[G_scale]\r\nscale1=50\r\n[Backup]\r\nTimer=1200000\r\n"
                  u"[Direct2D]\r\nHan_1=1\r\nHan_2=1\r\n[Memori_set]\r\nMemori_hyozi=1\r\n"
                  u"[dmenu]\r\ndmenu11=0\r\n");
    ui::TFRycad1 w;
    // P_NO is the paper number and not a list position in words: 9 selects the item "3A", while
    // the default number 2 gives "A2".
    EXPECT_EQ(w.Papabox1->currentText(), "3A");
    EXPECT_EQ(w.ScaleBox1->currentText(), "50");
    EXPECT_DOUBLE_EQ(w.ScaleBox1->Anser, 50.0);
    EXPECT_EQ(w.Timer1.interval(), 1200000);
    EXPECT_TRUE(w.SpeedButton50->isChecked());
    // SpeedButton51 depends on SpeedButton50: it is disabled with the defaults and usable here
    // because Han_1=1 presses the first button. Han_2=1 then presses the second.
    EXPECT_TRUE(w.SpeedButton51->isEnabled());
    EXPECT_TRUE(w.SpeedButton51->isChecked());
    EXPECT_TRUE(w.SpeedmemoButton1->isChecked());
    // The window is never shown here, so isVisible() would be false for every child. isVisibleTo
    // asks whether the panel would appear if the window did.
    EXPECT_FALSE(w.Panel3->isVisibleTo(&w));
}

// The backup interval is what the system settings allow, 10 to 480 minutes:
// a stored interval outside it is taken as the nearest end, the user is told
// once at start-up, and the program stores the interval it uses.
TEST_F(StartupTest, ABackupIntervalOutsideTheSettingsRangeIsClampedAndTold)
{
    // The rows cover values below the range, above it, exactly on both ends and inside it. Text
    // that is not a number takes the default of 900000 and gives no message.
    const struct {
        const char* stored;
        int interval;
        bool told;
    } cases[] = {
        {"-5", 600000, true},         {"0", 600000, true},         {"1000", 600000, true},
        {"28800001", 28800000, true}, {"600000", 600000, false},   {"28800000", 28800000, false},
        {"1234567", 1234567, false},  {"abc", 900000, false},
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        // The recorder lives for the whole test, so without this the messages of earlier rows
        // would be counted again.
        boxes.clear();
        WriteFile(settingsFile(), platform::ToCp932("[Backup]\r\nTimer=" + stored + "\r\n"));
        {
            ui::TFRycad1 w;
            EXPECT_EQ(w.Timer1.interval(), c.interval) << c.stored;
            ASSERT_EQ(boxes.boxes().size(), c.told ? 1u : 0u) << c.stored;
            if (c.told) {
                const QString& text = boxes.boxes().front().text;
                EXPECT_TRUE(text.contains("Timer=" + stored)) << text.toStdString();
                // Only clamped rows get here, so the division is exact: 600000 / 60000 gives 10
                // and 28800000 / 60000 gives 480.
                EXPECT_TRUE(text.contains(QStringLiteral(u"%1分にしました").arg(c.interval / 60000)))
                    << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral(u"ﾊﾞｯｸｱｯﾌﾟ間隔は 10分～480分です")))
                    << text.toStdString();
            }
            // A new drawing reads the file again: the same interval, no
            // second message.
            w.ini_data_read(0);
            EXPECT_EQ(w.Timer1.interval(), c.interval) << c.stored;
            EXPECT_EQ(boxes.boxes().size(), c.told ? 1u : 0u) << c.stored;
        }
        // Read after the window is gone, when the interval in use has replaced the stored text:
        // "-5" has become "600000" and "abc" has become "900000".
        const platform::IniFile ini(settingsFile());
        EXPECT_EQ(ini.readString("Backup", "Timer"), QString::number(c.interval)) << c.stored;
    }
}

// The chain dimensions' sub-type is the one byte the panels write and the
// chain object reads: the settings file's value reaches it.
TEST_F(StartupTest, SettingsFileGivesTheChainDimensionSubType)
{
    writeSettings(u"[SunpoSet]\r\nEnshori=2\r\n");
    ui::TFRycad1 w;
    EXPECT_EQ(KomandSet1.RenSunpoKinou, 2);
}

TEST_F(StartupTest, ClosingMaximisedKeepsTheStoredBounds)
{
    writeSettings(u"[dmenu]\r\nMain_State=1\r\nMain_top=11\r\nMain_Left=12\r\n"
                  u"Main_width=900\r\nMain_Height=700\r\n");
    {
        ui::TFRycad1 w;
        // The constructor only sets the state; the window first appears through ShowAsStored,
        // which has to keep it maximised.
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        w.ShowAsStored();
        EXPECT_TRUE(w.isMaximized());
    }
    const platform::IniFile ini(settingsFile());
    // The state does not come back as it was read: 1 opened the window maximised, and 2 is what a
    // maximised window stores. The bounds below are the file's own, not the size of the maximised
    // window.
    EXPECT_EQ(ini.readString("dmenu", "Main_State"), "2");
    EXPECT_EQ(ini.readString("dmenu", "Main_top"), "11");
    EXPECT_EQ(ini.readString("dmenu", "Main_Left"), "12");
    EXPECT_EQ(ini.readString("dmenu", "Main_width"), "900");
    EXPECT_EQ(ini.readString("dmenu", "Main_Height"), "700");
}

TEST_F(StartupTest, NormalWindowStoresItsBounds)
{
    writeSettings(u"[dmenu]\r\nMain_State=0\r\nMain_width=640\r\nMain_Height=480\r\n");
    {
        ui::TFRycad1 w;
        EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
        // Moves away from the 640 by 480 in the file, so the stored bounds can only come from the
        // window itself.
        w.resize(700, 500);
    }
    const platform::IniFile ini(settingsFile());
    EXPECT_EQ(ini.readString("dmenu", "Main_State"), "0");
    EXPECT_EQ(ini.readString("dmenu", "Main_width"), "700");
    EXPECT_EQ(ini.readString("dmenu", "Main_Height"), "500");
}

TEST_F(StartupTest, CommandLineDrawingBecomesTheCurrentFile)
{
    const QString drawing = dir.filePath("sub/plan.ryj");
    ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
    filetest::WriteDrawing(drawing, 1);
    ui::TFRycad1 w({drawing});
    EXPECT_EQ(w._ParamStr, drawing);
    EXPECT_EQ(w.SaveFileName, drawing);
    EXPECT_EQ(w.SaveFilePath, dir.filePath("sub") + "/");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), drawing);
    // The title bar names the drawing at once, before any hint changes it.
    EXPECT_EQ(w.windowTitle(), QStringLiteral(u"RyCAD — ") + drawing);
    // The display name belongs to the application and outlives the window. Left as it is, it would
    // show up in the titles that later tests compare.
    QGuiApplication::setApplicationDisplayName("RyCAD");
}

TEST_F(StartupTest, CloseQuestionFollowsTheSave)
{
    ui::TFRycad1 w;
    // An empty drawing closes without a question.
    w.show();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(boxes.boxes().empty());

    w.show();
    // One blank record is enough to make the drawing count as not empty, so closing now asks.
    w.cadBox1->MyDraw1->Fdata.push_back(Rdata{});
    bool saveWrites = false;
    int saves = 0;
    // Stands in for the save dialog. Its result says whether a file was written, and the close
    // logic depends on that.
    w.SaveAs = [&] {
        ++saves;
        return saveWrites;
    };

    boxes.answerWith(MsgResult::Cancel);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral(u"現図面を保存しますか？"));
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Warning);
    EXPECT_EQ(boxes.boxes()[0].buttons,
              unsigned(platform::MbYes | platform::MbNo | platform::MbCancel));
    EXPECT_EQ(saves, 0);

    // Yes with a save that writes nothing: the window stays and asks again.
    boxes.answerWith(MsgResult::Yes);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(w.update_data);

    // Yes with a save that writes: the window stays, the next close is quiet.
    saveWrites = true;
    boxes.answerWith(MsgResult::Yes);
    EXPECT_FALSE(w.close());
    // The counter runs through the whole test: one save that wrote nothing and one that wrote.
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(w.update_data);
    // One box each for Cancel, the failed Yes and the successful Yes. The next close adds none,
    // although the drawing still holds its record, because update_data is false.
    EXPECT_EQ(boxes.boxes().size(), 3u);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(boxes.boxes().size(), 3u);

    // No: closes without saving.
    w.show();
    // The successful save cleared this flag; without setting it again the close would be quiet and
    // the No answer would never be used.
    w.update_data = true;
    boxes.answerWith(MsgResult::No);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(saves, 2);
}

TEST_F(StartupTest, HintShowsInTheCaptionAndBarsFollowTheSize)
{
    ui::TFRycad1 w;
    w.resize(900, 600);
    w.show();
    // The text before the bar is the tool tip and the text after it the status tip. Nothing stands
    // before the bar here, so the tool tip stays empty.
    ui::TFRycad1::SetHint(w.SpeedButton50, QStringLiteral(u"|書込み線色・線種"));
    QStatusTipEvent tip(w.SpeedButton50->statusTip());
    QApplication::sendEvent(w.SpeedButton50, &tip);
    // The application title (the drawing) follows the caption.
    EXPECT_EQ(w.windowTitle(), QStringLiteral(u"書込み線色・線種 — RyCAD"));
    EXPECT_EQ(w.SpeedButton50->toolTip(), "");
    // The status bar's first panel shows it too, whole.
    EXPECT_EQ(w.StatusPanels[0]->text(), QStringLiteral(u"書込み線色・線種"));
    EXPECT_EQ(w.StatusPanels[0]->toolTip(), "");

    w.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(w.StatusBar1->x(), w.SpeedButtong1->x() + w.SpeedButtong1->width() + 2);
    EXPECT_EQ(w.ControlBar1->height(), w.Panel2->height() + 2);
    // The tool bar is kept 350 pixels wider than the window, so it measures 1350 at this width of
    // 1000.
    EXPECT_EQ(w.ToolBar1->width(), w.width() + 350);
}

TEST_F(StartupTest, TheFirstStatusPanelWidensForItsTextUpToTheWindowsEdge)
{
    ui::TFRycad1 w;
    w.resize(1000, 700);
    w.show();
    QApplication::processEvents();
    const std::array<QLabel*, 4>& panels = w.StatusPanels;
    // Gives the x just past the widget's last pixel in window coordinates, so a widget that ends
    // at the window's edge yields exactly w.width().
    auto rightEdgeOf = [&w](const QWidget* c) { return c->mapTo(&w, QPoint(c->width(), 0)).x(); };
    // True when each panel starts where the one before it ends, without gap or overlap. The first
    // panel has no predecessor, so the loop starts at 1.
    auto follow = [&panels] {
        for (size_t i = 1; i < panels.size(); ++i)
            if (panels[i]->x() != panels[i - 1]->x() + panels[i - 1]->width())
                return false;
        return true;
    };
    const QString prompt = QStringLiteral(u"1点目指示    [左クリック：（自由）  右クリック：（点読取り）]");
    for (const int width : {1280, 1000, 800}) {
        SCOPED_TRACE(width);
        w.resize(width, 700);
        QApplication::processEvents();
        QStatusTipEvent tip(prompt);
        QApplication::sendEvent(w.canvasWidget, &tip);
        // Whether the prompt fits depends on the font as well as the width, so both outcomes are
        // accepted. An empty tool tip means the panel shows it whole; otherwise the tool tip
        // carries the full text.
        const bool whole = panels[0]->toolTip().isEmpty();
        EXPECT_EQ(whole ? panels[0]->text() : panels[0]->toolTip(), prompt);
        if (whole) {
            EXPECT_LE(rightEdgeOf(panels[0]), w.width());
        } else {
            EXPECT_TRUE(panels[0]->text().endsWith(u'…')) << "a cut shows it is cut";
            EXPECT_EQ(rightEdgeOf(panels[0]), w.width()) << "cut only where the window ends";
        }
        EXPECT_GE(panels[0]->width(), 40);
        EXPECT_TRUE(follow());
        // A short text narrows the panel again, to no less than its 40 pixels.
        QStatusTipEvent shortTip(QStringLiteral("ab"));
        QApplication::sendEvent(w.canvasWidget, &shortTip);
        EXPECT_EQ(panels[0]->text(), "ab");
        EXPECT_EQ(panels[0]->width(), 40);
        EXPECT_TRUE(follow());
    }
    // The last text sent was the short one, so the full prompt of an earlier cut must not linger
    // in the tool tip.
    EXPECT_TRUE(panels[0]->toolTip().isEmpty());
}

} // namespace

namespace {

TEST_F(StartupTest, ShownWindowPaintsTheCanvasWithThePaperFrameAndTheLayerBar)
{
    ui::TFRycad1 w;
    // Clears a maximised state from start-up, which would otherwise override the size set next.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1000, 700);
    w.show();
    QApplication::processEvents();
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Widget coordinates are logical and the image is in device pixels. At a ratio of 2, the
    // widget's x of 10 is column 20 of the image.
    const qreal scale = shot.devicePixelRatio();

    // The canvas: black ground with the paper frame in olive.
    const QRect canvas(w.canvasWidget->mapTo(&w, QPoint(0, 0)), w.canvasWidget->size());
    // A canvas with almost no area would make the pixel count below meaningless, so the test stops
    // here.
    ASSERT_GT(canvas.width(), 200);
    ASSERT_GT(canvas.height(), 200);
    int frame = 0;
    for (int y = canvas.top(); y <= canvas.bottom(); ++y)
        for (int x = canvas.left(); x <= canvas.right(); ++x)
            if (shot.pixel(int(x * scale), int(y * scale)) == qRgb(0x80, 0x80, 0x00))
                ++frame;
    EXPECT_GT(frame, canvas.width()); // at least the two long sides
    // One pixel in from the corner lies outside the paper frame, so it shows the plain ground.
    EXPECT_EQ(shot.pixel(int((canvas.left() + 1) * scale), int((canvas.top() + 1) * scale)),
              qRgb(0, 0, 0));

    // The layer bar lies in the bottom bar and draws something.
    ASSERT_TRUE(w.Leiya1->isVisible());
    const QRect bar(w.Leiya1->mapTo(&w, QPoint(0, 0)), w.Leiya1->size());
    ASSERT_GT(bar.width(), 100);
    ASSERT_GT(bar.height(), 10);
    // The corner pixel is the reference: a single pixel that differs proves that the bar is not
    // one flat colour, and both loops stop there.
    const QRgb first = shot.pixel(int(bar.left() * scale), int(bar.top() * scale));
    bool varied = false;
    for (int y = bar.top(); y <= bar.bottom() && !varied; ++y)
        for (int x = bar.left(); x <= bar.right() && !varied; ++x)
            varied = shot.pixel(int(x * scale), int(y * scale)) != first;
    EXPECT_TRUE(varied);
}

} // namespace

} // namespace mainwindow_startup_test
