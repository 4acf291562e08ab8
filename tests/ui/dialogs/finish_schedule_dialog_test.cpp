// The finish schedule dialog on a canvas: the settings page from the
// output settings and back (bounds, presets, register and restore), the
// titles and word lists of the main settings file, the room counter and
// its label, insert refused while room 49 holds text, finish data files
// saved, reopened and refused when cut short, the registration text into
// the drop-down lists, "siage.stc" that cannot be written, and Enter on
// the input page.

#include "ui/panel_canvas_fixture.h"

#include "members/finish_schedule/finish_schedule_file.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/finish_schedule_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <deque>

namespace finish_schedule_dialog_test {

namespace {

using ui::TFsiage1;

// Gives a test its own temporary directory as program folder, freshly reset settings records, a
// recorder in place of real message boxes and a scripted file chooser. The dialog then reads and
// writes its settings and working files without touching a real installation.
class FinishDialog : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        // SiageSettei is global and tests change it directly, so it is reset here and again in
        // TearDown. Otherwise the pen 12 set in one test would show up in the next.
        model::ResetMainSettingsRecords();
        // Must be in force before a dialog is built or iniPath() is called, as both look in the
        // program folder.
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
    }
    void TearDown() override
    {
        // The override ends while dir still exists, since dir is a member and is removed only when
        // the fixture is destroyed.
        folder.reset();
        model::ResetMainSettingsRecords();
    }
    QString iniPath() const { return platform::ProgramFileWithExtension(QStringLiteral(".ini")); }
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Replaces the whole file. The QFile closes on return, so the bytes are on disk before a
    // dialog reads them. A failed ASSERT leaves only this helper; the calling test runs on.
    void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The file chooser answers with the next name (none: cancelled).
    void answerFiles(TFsiage1& d)
    {
        // Stands in for the real chooser, so it adds no suffix to a name and checks nothing. The
        // request is recorded before the queue is looked at, so a cancelled call can still be
        // examined through asked.
        d.ChooseFile = [this](QWidget*, const ui::FileChooserRequest& r) {
            asked.push_back(r);
            ui::FileChooserAnswer a;
            if (!names.empty()) {
                a.chosen = true;
                a.fileName = names.front();
                names.pop_front();
            }
            return a;
        };
    }
    QStringList messages() const
    {
        QStringList t;
        for (const platform::MessageRequest& m : boxes.boxes())
            t << m.text;
        return t;
    }

    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    std::deque<QString> names;
    std::vector<ui::FileChooserRequest> asked;
};

} // namespace

TEST_F(FinishDialog, TheSettingsPageShowsTheRecordWithinItsBoundsAndGivesItBack)
{
    // The record must be changed before the dialog is built, because the constructor loads the
    // boxes from it.
    SiageSettei.Gpencol = 12; // beyond the ten pens
    SiageSettei.LayNo = 11;
    TFsiage1 d(nullptr, box(), false);
    EXPECT_EQ(d.SpinW->value(), 530);
    EXPECT_EQ(d.SpinH->value(), 340);
    EXPECT_EQ(d.SpinWidths[1]->value(), 30) << "26 lies below the box's bound";
    EXPECT_EQ(d.SpinTitleH->value(), 8);
    EXPECT_EQ(d.SpinGyokan->value(), 7);
    EXPECT_EQ(d.TitleStyle->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d.FinishStyle->currentText(), QStringLiteral("2"));
    // Pens are counted from 1 in the record and from 0 in the box: 12 is brought down to pen 10,
    // which is index 9. Saving writes 10 back, so the out-of-range value is gone from the record.
    EXPECT_EQ(d.OuterPen->currentIndex(), 9);
    // Layers are listed as single hexadecimal digits, so layer 11 appears as "B".
    EXPECT_EQ(d.StartLayer->currentText(), QStringLiteral("B"));
    EXPECT_EQ(d.BlankRows->currentIndex(), 0);
    EXPECT_TRUE(d.CheckKabe->isChecked());
    EXPECT_EQ(d.StringGrid1->item(0, 0)->text(), QString()) << "not writable: no titles";

    d.A3Click();
    d.CheckMfuchi->setChecked(false);
    d.TitleStyle->setCurrentIndex(39);
    d.BlankRows->setCurrentIndex(1);
    // Moves the boxes into the record. Heights change sign on the way: the box holds 234 and the
    // record gets -234, just as title height 8 becomes -8. The style is index plus one (39 gives
    // 40), but the blank rows box is not: its index 1 is stored as 3.
    d.Settei_Hozon();
    const RSiageSettei& s = SiageSettei;
    EXPECT_EQ(s.Zentai_w, 382);
    EXPECT_EQ(s.Zentai_H, -234);
    // The width raised to 30 for display is what gets saved, so showing and saving alone replaces
    // the 26.
    EXPECT_EQ(s.Title_w[1], 30);
    EXPECT_EQ(s.Title_w[8], 20);
    EXPECT_EQ(s.TitleH, -8);
    EXPECT_EQ(s.TMoziNo, 40);
    EXPECT_EQ(s.Gyokansensu, 3);
    EXPECT_EQ(s.Gpencol, 10);
    EXPECT_FALSE(s.Han_Mfuchi);
}

TEST_F(FinishDialog, TitlesAndListsComeFromTheSettingsFileAndTheRegisterWritesTheChangedWidth)
{
    // Key M1 belongs to column 0 and M3 to column 2. M3 is present but empty, which must count as
    // not set, so that column keeps its built-in title.
    write(iniPath(), QByteArrayLiteral("[NSiage_set]\r\nM3=\r\nM1=Storey\r\n"));
    // Opened after the raw write, because its update has to keep the M1 title already in the file.
    platform::IniFile seed(iniPath());
    seed.writeString(QStringLiteral("NSiage_mei"), QStringLiteral("SituMei"), QStringLiteral("居間;寝室;"));
    seed.writeString(QStringLiteral("NSiage_mei"), QStringLiteral("yuka"), QStringLiteral("フローリング;"));
    ASSERT_TRUE(seed.updateFile());

    // With true as the last argument the titles are read from the file; the test above passes
    // false and finds the title grid empty.
    TFsiage1 d(nullptr, box(), true);
    EXPECT_EQ(d.StringGrid1->item(0, 0)->text(), QStringLiteral("Storey"));
    EXPECT_EQ(d.StringGrid1->item(0, 2)->text(), QStringLiteral("天井高"));
    EXPECT_EQ(d.RoomLabels[0]->text(), QStringLiteral("Storey"));
    EXPECT_EQ(d.Memos[0]->toPlainText(), QStringLiteral("居間\n寝室"));
    // The first list serves both the room names and the ceiling height. "居間;寝室;" gives two
    // entries: the semicolon at the end does not add an empty third one.
    for (QComboBox* b : {d.Situmei[2], d.TenzyouH}) {
        ASSERT_EQ(b->count(), 2);
        EXPECT_EQ(b->itemText(1), QStringLiteral("寝室"));
    }
    EXPECT_EQ(d.Habagi[0]->count(), 1) << "list 2 feeds the skirting too";
    EXPECT_EQ(d.Kai->count(), 0);
    EXPECT_EQ(d.kabe[0]->count(), 0);

    d.SpinWidths[3]->setValue(90);
    d.SpeedButton4Click();
    // A new IniFile reads what reached the disk, not what the dialog holds in memory.
    const platform::IniFile ini(iniPath());
    EXPECT_EQ(ini.readString(QStringLiteral("NSiage_set"), QStringLiteral("Title_w3")), QStringLiteral("90"));
    EXPECT_EQ(ini.readString(QStringLiteral("NSiage_set"), QStringLiteral("Zentai_H")), QStringLiteral("-340"));
    EXPECT_EQ(ini.readString(QStringLiteral("NSiage_set"), QStringLiteral("M1")), QStringLiteral("Storey"));

    // Changed but not registered, so going back to 90 can only come from the file.
    d.SpinWidths[3]->setValue(120);
    d.SpeedButton7Click();
    EXPECT_EQ(d.SpinWidths[3]->value(), 90) << "restored from the file";

    // Closing keeps the lists as edited, a line with ";" as it stands.
    d.Memos[3]->setPlainText(QStringLiteral("木製;塩ビ\n\nアルミ\n"));
    d.show();
    d.close();
    const platform::IniFile after(iniPath());
    // The blank line is dropped and the other lines are joined with ";". The semicolon inside the
    // first line is not escaped, so these two lines would be read back as three entries.
    EXPECT_EQ(after.readString(QStringLiteral("NSiage_mei"), QStringLiteral("Bikou")),
              QStringLiteral("木製;塩ビ;アルミ;"));
}

TEST_F(FinishDialog, TheCounterMovesBetweenRoomsAndStaysAtItsEnds)
{
    TFsiage1 d(nullptr, box(), false);
    d.Situmei[0]->setEditText(QStringLiteral("居間"));
    d.CounterClick(-1);
    EXPECT_EQ(d.Situmei[0]->currentText(), QStringLiteral("居間")) << "below 0: the boxes stay";
    // Moving stores the boxes in the room being left, then loads the next one. Room 1 has no data,
    // so the box turns blank while 居間 is kept in room 0.
    d.UpDownUp->click();
    EXPECT_EQ(d.LabelNo->text(), QStringLiteral("1"));
    EXPECT_EQ(d.Situmei[0]->currentText(), QString());
    EXPECT_EQ(d.rooms.Siagedata[0].Situmei[0], QStringLiteral("居間"));
    d.UpDownDn->click();
    EXPECT_EQ(d.Situmei[0]->currentText(), QStringLiteral("居間"));

    // A working file naming a room beyond the table shows the last.
    members::SiageTable rooms{};
    // Only room 49 has a name, so finding it in the box shows that the room's data was loaded as
    // well as the number being limited from 77 to 49.
    rooms[49].Situmei[0] = QStringLiteral("倉庫");
    ASSERT_TRUE(members::WriteSiageStcFile(dir.path(), 77, rooms, members::Rsiage{}));
    TFsiage1 again(nullptr, box(), false);
    EXPECT_EQ(again.LabelNo->text(), QStringLiteral("49"));
    EXPECT_EQ(again.Situmei[0]->currentText(), QStringLiteral("倉庫"));
}

TEST_F(FinishDialog, InsertIsRefusedWhileRoom49HoldsText)
{
    TFsiage1 d(nullptr, box(), false);
    // A remark alone is enough to block the insert; the room needs no name.
    d.rooms.Siagedata[49].Bikou[0] = QStringLiteral("最後");
    d.Situmei[0]->setEditText(QStringLiteral("居間"));
    d.BitBtn2->click();
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("最終レコード(No.49)にデーターがあるため挿入できません。")});
    EXPECT_EQ(d.Situmei[0]->currentText(), QStringLiteral("居間"));
    EXPECT_EQ(d.LabelNo->text(), QStringLiteral("0"));
    EXPECT_EQ(d.rooms.Siagedata[49].Bikou[0], QStringLiteral("最後"));

    d.rooms.Siagedata[49] = members::Rsiage{};
    // With room 49 empty the same click succeeds: the boxes are stored in room 0, and the dialog
    // moves on to a blank room 1 after it.
    d.BitBtn2->click();
    EXPECT_EQ(d.LabelNo->text(), QStringLiteral("1"));
    EXPECT_EQ(d.Situmei[0]->currentText(), QString());
    EXPECT_EQ(d.rooms.Siagedata[0].Situmei[0], QStringLiteral("居間"));
}

TEST_F(FinishDialog, AFinishDataFileIsSavedAndReopenedAndOneCutShortIsRefused)
{
    TFsiage1 d(nullptr, box(), false);
    answerFiles(d);
    d.Situmei[0]->setEditText(QStringLiteral("居間"));
    d.CounterClick(1);
    d.Situmei[0]->setEditText(QStringLiteral("寝室"));
    names = {file(QStringLiteral("a.sdt"))};
    // Room 1 was typed but not left, so saving has to take the boxes into the table first; the
    // reopened file is checked for 寝室 below.
    d.Save1Click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].defaultSuffix, QStringLiteral("sdt"));
    // The size is fixed, however few rooms are filled, which is how a file 100 bytes short can be
    // told apart.
    EXPECT_EQ(QFileInfo(file(QStringLiteral("a.sdt"))).size(), members::SiageDataBytes);

    QFile whole(file(QStringLiteral("a.sdt")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    write(file(QStringLiteral("short.sdt")), whole.readAll().left(members::SiageDataBytes - 100));
    // Text not yet stored in the table, so a refused open that reloaded the boxes would show.
    d.Situmei[0]->setEditText(QStringLiteral("書きかけ"));
    names = {file(QStringLiteral("short.sdt"))};
    d.Open1Click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("このファイルは,仕上げﾃﾞ-ﾀ-ﾌｧｲﾙではありません！")});
    EXPECT_EQ(d.Situmei[0]->currentText(), QStringLiteral("書きかけ")) << "nothing changed";
    EXPECT_EQ(d.LabelNo->text(), QStringLiteral("1"));
    EXPECT_EQ(d.rooms.Save_openName, file(QStringLiteral("a.sdt")));

    d.New1Click(); // the recorder answers Yes
    // Emptied first, so that the 居間 found after reopening must come from the file.
    EXPECT_TRUE(d.rooms.Siagedata[0].Situmei[0].isEmpty());
    names = {file(QStringLiteral("a.sdt"))};
    d.Open1Click();
    EXPECT_EQ(d.LabelNo->text(), QStringLiteral("0"));
    EXPECT_EQ(d.Situmei[0]->currentText(), QStringLiteral("居間"));
    EXPECT_EQ(d.rooms.Siagedata[1].Situmei[0], QStringLiteral("寝室"));
    // An empty queue cancels the chooser; only the name it was offered matters here.
    names = {};
    d.Save1Click();
    EXPECT_EQ(asked.back().presetName, file(QStringLiteral("a.sdt")));
}

TEST_F(FinishDialog, TheRegistrationTextFillsTheListsAndIsWrittenBack)
{
    TFsiage1 d(nullptr, box(), false);
    answerFiles(d);
    // "Hall" stands after the end mark of block 1, yet it is taken into list 1. Blocks 2 and 3 are
    // absent, which leaves their lists empty.
    write(file(QStringLiteral("reg.txt")),
          QByteArrayLiteral("#<siage1_begin>\r\nLiving\r\n#<siage1_end>\r\nHall\r\n"
                            "#<siage4_begin>\r\nWood\r\n#<siage4_end>\r\n"));
    d.Situmei[0]->setEditText(QStringLiteral("typed"));
    names = {file(QStringLiteral("reg.txt"))};
    d.K1Click();
    EXPECT_EQ(d.Memos[0]->toPlainText(), QStringLiteral("Living\nHall"));
    EXPECT_EQ(d.Situmei[0]->count(), 2);
    EXPECT_EQ(d.Situmei[0]->currentText(), QStringLiteral("typed")) << "the text typed stays";
    EXPECT_EQ(d.Bikou[2]->itemText(0), QStringLiteral("Wood"));

    // Given without a suffix, and the chooser stub adds none, so the dialog itself has to make it
    // out.txt.
    names = {file(QStringLiteral("out"))};
    d.N3Click();
    EXPECT_EQ(asked.back().presetName, QStringLiteral("仕上登録"));
    QFile out(file(QStringLiteral("out.txt")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // Writing puts the file in regular form: "Hall" moves inside its block, and the empty lists 2
    // and 3 still get their begin and end marks.
    EXPECT_EQ(out.readAll(),
              QByteArrayLiteral("#<siage1_begin>\r\nLiving\r\nHall\r\n#<siage1_end>\r\n"
                                "#<siage2_begin>\r\n#<siage2_end>\r\n#<siage3_begin>\r\n"
                                "#<siage3_end>\r\n#<siage4_begin>\r\nWood\r\n#<siage4_end>\r\n"));
}

TEST_F(FinishDialog, AWorkingFileThatCannotBeWrittenStopsTheOutput)
{
    write(file(QStringLiteral("blocker")), "x");
    // A plain file used as the folder makes creating anything beneath it fail, whatever rights the
    // user has. This inner override ends with the test body, before TearDown releases the outer
    // one.
    const platform::ProgramFolderOverride blocked(file(QStringLiteral("blocker")));
    // A known starting value, so that a change made by the output would be seen.
    box().FButonType = dtSen;
    TFsiage1 d(nullptr, box(), false);
    d.Situmei[0]->setEditText(QStringLiteral("居間"));
    d.show();
    d.ToolScheduleOutput->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("「siage.stc」を書き込めません。")));
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
    EXPECT_EQ(box().FButonType, dtSen) << "nothing output";
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 0);
    // The close button is held back too while the working file cannot be written. The test then
    // uses hide(), which sends no close event.
    d.ToolClose->click();
    EXPECT_TRUE(d.isVisible());
    d.hide();
}

TEST_F(FinishDialog, EnterOnTheInputPageMovesThroughTheBoxes)
{
    TFsiage1 d(nullptr, box(), false);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Focus may rest on the combo box or on a widget inside it, so both count as being in the box.
    auto focusIn = [](const QWidget* box) {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == box || box->isAncestorOf(f));
    };
    d.Situmei[0]->setFocus();
    ASSERT_TRUE(focusIn(d.Situmei[0]));
    // The key goes to whichever widget has the focus, as with real typing, so this depends on the
    // focus check just before it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(focusIn(d.Situmei[0])) << "on to the next box";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(focusIn(d.Situmei[0])) << "and back";
    EXPECT_TRUE(d.isVisible()) << "Enter does not close the dialog";
    d.hide();
}

} // namespace finish_schedule_dialog_test
