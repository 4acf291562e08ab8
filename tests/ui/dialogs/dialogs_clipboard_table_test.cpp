// The clipboard-table form on a canvas: the settings it reads from and
// saves to section "Clip_set", and the reading that turns the clipboard's
// text into a table or figure commands for the placing, with the messages
// it gives.

#include "ui/panel_canvas_fixture.h"

#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/clipboard_table_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace dialogs_clipboard_table_test {

namespace {

using ui::TFexel1;

// Runs each test with its own ini file in a temporary folder, an in-memory clipboard and recorded
// message boxes. A test sets the clipboard text and the ini first, then builds the form, then
// clicks, because the settings are read when the form is built.
class ClipboardTable : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        // The ini path is worked out from the program folder, so this override has to stand before
        // iniPath(), writeIni() or a form is used.
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        box().FWriteGrupe_No = 2;
        // The write group is 2, so its scale of 50 is the one the readings below must pick up.
        box().FGrupe_Scale[2] = 50;
        box().FPencol = 4;
        box().FPentyp = 1;
        // Every text style gets the same size and no pitch, so a text's expected width doesn't
        // hang on the style it names.
        for (Rmoziretu2& st : box().FMyMoziRetu) {
            st.Haba = 30;
            st.takasa = 30;
            st.Pitch = 0;
        }
    }
    // Ends the override while the temporary folder still exists.
    void TearDown() override { folder.reset(); }

    QString iniPath() const { return platform::ProgramFileWithExtension(QStringLiteral(".ini")); }
    // Replaces the whole file. The QFile closes as it leaves scope, so the text is on disk before
    // a form reads it. A failed ASSERT here leaves only this helper, not the calling test.
    void writeIni(const QByteArray& text)
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Counts the placed elements of one kind; each comparison adds 0 or 1.
    size_t copies(ZuDrawType kind) const
    {
        size_t n = 0;
        for (const Rdata& r : canvas.box->MyDraw1->FCopydata)
            n += r.ztyp == kind;
        return n;
    }

    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MemoryClipboardBackend memory;
    // Holds on to the backend, so memory must stay declared before it.
    platform::Clipboard clip{memory};
    platform::MessageBoxRecorder boxes;
};

TEST_F(ClipboardTable, OpeningStartsThePlacingAndShowsTheDefaults)
{
    // A different mode and a leftover element are put in place first, so the checks show that
    // opening the form switches the mode and empties the copy data.
    box().FButonType = dtSen;
    box().MyDraw1->FCopydata.push_back(storetest::Line(0, 0, 1, 1));
    TFexel1 d(nullptr, box(), clip, true);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("クリップボード（テキスト）設定・罫線設定"));
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 0);
    const ClipTableSettings s = d.Settings();
    const ClipTableSettings defaults;
    EXPECT_EQ(s.Senout, defaults.Senout);
    EXPECT_EQ(s.GaiSen_col, 1);
    EXPECT_EQ(s.TateSen_col, 5);
    EXPECT_EQ(s.Mozi_NO, 2);
    EXPECT_EQ(s.Mkiten, 1);
    EXPECT_EQ(s.Skiten, 2);
    EXPECT_EQ(s.Mozi_kan, QStringLiteral("6"));
    EXPECT_EQ(s.Mozi_pt, QStringLiteral("15"));
    EXPECT_EQ(s.M_Maxl, QStringLiteral("11"));
    EXPECT_TRUE(s.M_KeiHan);
    EXPECT_TRUE(s.M_cyouHan);
    EXPECT_EQ(d.ComboBox2->count(), 16);
    // The sixteen entries end in "F" at index 15, while ComboBox1 shows "50" at index 49, so an
    // entry's text is not always its index.
    EXPECT_EQ(d.ComboBox2->itemText(15), QStringLiteral("F"));
    EXPECT_EQ(d.ComboBox1->itemText(49), QStringLiteral("50"));
    EXPECT_FALSE(d.Button1->isVisible());
}

TEST_F(ClipboardTable, TheSettingsComeFromTheFileAndGoBackInOrder)
{
    // Holds six of the nineteen keys, out of the form's order, with Skiten outside its list. Keys
    // left out take their defaults.
    writeIni("[Clip_set]\r\nSenout=3\r\nMozi_NO=9\r\nMozi_kan=7.5\r\nM_KeiHan=0\r\nSkiten=7\r\n"
             "Sen_Lay=15\r\n");
    TFexel1 d(nullptr, box(), clip, true);
    ClipTableSettings s = d.Settings();
    EXPECT_EQ(s.Senout, 3);
    EXPECT_EQ(s.Mozi_NO, 9);
    EXPECT_EQ(s.Mozi_kan, QStringLiteral("7.5"));
    EXPECT_FALSE(s.M_KeiHan);
    EXPECT_EQ(s.Skiten, 2) << "a choice the list lacks takes the default";
    EXPECT_EQ(s.Sen_Lay, 15);

    // None of these three texts is a number. On saving, each gets its own fallback: 0 for L_aki, 6
    // for Mozi_pt (not the 15 shown on opening) and 11 for M_Maxl.
    d.ComboCalc3->setEditText(QStringLiteral("abc")); // 左の空き
    d.ComboCalc2->setEditText(QStringLiteral("x"));   // 文字間隔
    d.ComboCalc5->setEditText(QStringLiteral(""));    // the limit
    d.Button3Click();
    platform::IniFile ini(iniPath());
    // Keys already in the file keep their places, and the thirteen missing ones follow in the
    // form's order.
    EXPECT_EQ(ini.readSection(QStringLiteral("Clip_set")),
              (QStringList{"Senout", "Mozi_NO", "Mozi_kan", "M_KeiHan", "Skiten", "Sen_Lay",
                           "Mkiten", "L_aki", "R_aki", "GaiSen_typ", "GaiSen_col", "YokoSen_typ",
                           "YokoSen_col", "TateSen_typ", "TateSen_col", "Mozi_Lay", "Mozi_pt",
                           "M_cyouHan", "M_Maxl"}));
    auto value = [&ini](const char* key) {
        return ini.readString(QStringLiteral("Clip_set"), QLatin1String(key));
    };
    EXPECT_EQ(value("L_aki"), QStringLiteral("0"));
    EXPECT_EQ(value("Mozi_pt"), QStringLiteral("6"));
    EXPECT_EQ(value("M_Maxl"), QStringLiteral("11"));
    EXPECT_EQ(value("M_KeiHan"), QStringLiteral("0"));
    EXPECT_EQ(value("M_cyouHan"), QStringLiteral("1"));
    // The replaced choice is saved, so the 7 in the file is gone.
    EXPECT_EQ(value("Skiten"), QStringLiteral("2"));

    // A new file gets the keys in the order of the form.
    QFile::remove(iniPath());
    TFexel1 e(nullptr, box(), clip, true);
    e.Button3Click();
    platform::IniFile fresh(iniPath());
    EXPECT_EQ(fresh.readSection(QStringLiteral("Clip_set")),
              (QStringList{"Mkiten", "Skiten", "Senout", "L_aki", "R_aki", "GaiSen_typ",
                           "GaiSen_col", "Sen_Lay", "YokoSen_typ", "YokoSen_col", "TateSen_typ",
                           "TateSen_col", "Mozi_NO", "Mozi_Lay", "Mozi_kan", "Mozi_pt", "M_KeiHan",
                           "M_cyouHan", "M_Maxl"}));
}

TEST_F(ClipboardTable, NothingIsWrittenWhereTheFolderMayNotBe)
{
    // The last argument decides whether settings may be written. Reading doesn't depend on it:
    // tests below pass false and still get the values from their ini.
    TFexel1 d(nullptr, box(), clip, false);
    EXPECT_FALSE(d.Clip_Hozon());
    d.Button3Click();
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(ClipboardTable, NoTextOnTheClipboardIsTold)
{
    TFexel1 d(nullptr, box(), clip, false);
    d.Button1Click();
    // ASSERT stops the test here if no message came, as the next lines index the first one.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("クリップボードにテキストデーターがありません。"));
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Information);
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 0);
}

TEST_F(ClipboardTable, RowsBecomeATableAtTheScaleOfTheWriteGroup)
{
    // Splitting at the line feed leaves the carriage return in Clipstr, but the placed texts come
    // without it. The final line break adds no third row.
    clip.SetText(QStringLiteral("a\tb\r\n1\t2\r\n"));
    writeIni("[Clip_set]\r\nMozi_kan=0\r\nSen_Lay=3\r\nMozi_Lay=4\r\n");
    TFexel1 d(nullptr, box(), clip, false);
    d.Button1Click();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(d._Scale, 50);
    EXPECT_EQ(d.Clipstr, (QStringList{"a\tb\r", "1\t2\r"}));
    EXPECT_EQ(d.ComboCalc1->currentText(), QStringLiteral("6")) << "文字行間 0 became 6";
    EXPECT_EQ(box().FButonType, dtCopyZukei);
    EXPECT_EQ(box().SunPo.KakikomiLay, 2);
    EXPECT_EQ(copies(DrMozi), 4u);
    // Two rows and two columns need three horizontal and three vertical lines.
    EXPECT_EQ(copies(DrSen), 6u);
    EXPECT_EQ(box().MyDraw1->FDDStrList, (QStringList{"a", "b", "1", "2"}));
    for (const Rdata& r : box().MyDraw1->FCopydata) {
        EXPECT_EQ(r.lay, r.ztyp == DrMozi ? 4 : 3);
        if (r.ztyp == DrSen) {
            // Rows run downwards from 0, so the lowest line is at 2 × -6 = -12. The row height is
            // a paper size and is not multiplied or divided by 50.
            EXPECT_GE(r.y2, -12) << "two rows of 6, whatever the scale";
        }
    }
}

TEST_F(ClipboardTable, ATableTooLargeForThePaperIsToldAndPlacesNothing)
{
    clip.SetText(QStringLiteral("a\nb\nc\n"));
    // The value is itself a finite double, but three such rows come to 3e308, beyond the largest
    // double of about 1.8e308. The size must be caught after the sum, not just when the setting is
    // read.
    writeIni("[Clip_set]\r\nMozi_kan=1e308\r\n");
    TFexel1 d(nullptr, box(), clip, false);
    d.Button1Click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("図形が大きすぎて作図できません。"));
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 0);
}

TEST_F(ClipboardTable, AFigureBlockIsReadAsCommands)
{
    // The first line makes this a figure block instead of a table. No closing line is needed.
    clip.SetText(QStringLiteral("write_begin\nline:0:0:1000:0:0:2:3\nmoji:0:0:0:3:0:0:Ab\n"));
    TFexel1 d(nullptr, box(), clip, false);
    d.Button1Click();
    ASSERT_EQ(box().MyDraw1->FCopydata.Count(), 2);
    const Rdata& l = box().MyDraw1->FCopydata[0];
    // Command lengths are real sizes, divided by the write group's scale: 1000 / 50 = 20.
    EXPECT_DOUBLE_EQ(l.x2, 20) << "1000 real mm at 1:50";
    // The colour comes from the command, since SetUp left FPencol at 4.
    EXPECT_EQ(l.col, 2);
    EXPECT_EQ(l.glp, 2);
    EXPECT_EQ(box().MyDraw1->FDDStrList, QStringList{"Ab"});
    // The end point follows the current style of the text.
    const Rdata& t = box().MyDraw1->FCopydata[1];
    // With Haba 30 and Pitch 0 from SetUp, the two letters span 3.0.
    EXPECT_DOUBLE_EQ(t.mx2 - t.mx1, 3.0);
}

TEST_F(ClipboardTable, ABadCommandStopsTheReadingWithItsLine)
{
    // The line command is good and the dot command fails on its first field, so this shows that
    // elements read before a failure are dropped too.
    clip.SetText(QStringLiteral("read_begin\nline:0:0:5:0:0:1:1\ndot:a:0:1\nwrite_end\n"));
    TFexel1 d(nullptr, box(), clip, false);
    d.Button1Click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("'a' は数値ではありません。\ndot:a:0:1"));
    EXPECT_EQ(box().MyDraw1->FCopydata.Count(), 0) << "nothing of the reading";
    EXPECT_EQ(box().FButonType, dtCopyZukei);

    // The other failure kinds are built by hand, to check the wording alone. Only the kind changes
    // between the two calls; the field and the full command line are quoted in both.
    FigureCommandFailure f;
    f.kind = FigureCommandFailure::Kind::Range;
    f.field = QStringLiteral("300");
    f.line = QStringLiteral("moji:0:0:0:300:0:0:T");
    EXPECT_EQ(ui::FigureCommandFailureMessage(f),
              QStringLiteral("'300' は範囲外の値です。\nmoji:0:0:0:300:0:0:T"));
    f.kind = FigureCommandFailure::Kind::Integer;
    EXPECT_EQ(ui::FigureCommandFailureMessage(f),
              QStringLiteral("'300' は正しい整数ではありません。\nmoji:0:0:0:300:0:0:T"));
}

} // namespace

} // namespace dialogs_clipboard_table_test
