// The basic-settings dialog's frame with pages of the test's own: the fill
// and apply orders, the check of every page before anything is applied, the
// opening modes and page changes, the styles copied into the canvas with
// their texts measured again, registration and the settings-file page.

#include "ui/mainwindow_fixtures.h"

#include "model/basic_settings_file.h"
#include "model/basic_settings_fixtures.h"
#include "support/fake_canvas_host.h"
#include "ui/dialogs/basic_settings/basic_settings_dialog.h"
#include "ui/dialogs/basic_settings/settings_file_page.h"
#include "ui/dialogs/dialog_number_fields.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>

namespace basic_settings_dialog_test {

namespace {

// Shared by all fake pages. SetUp points it at the fixture's log before the dialog is built, and
// while it is null Log writes nothing.
std::vector<std::string>* gLog = nullptr;

// An entry is the word directly followed by the number, so Log(2, "apply") adds "apply2"; the
// tests compare these strings.
void Log(int sheet, const char* what)
{
    if (gLog)
        gLog->push_back(std::string(what) + std::to_string(sheet));
}

// A page with one number box, applied into `DridoL1` plus its sheet number
// times 1000 (so the last applied page is seen), refusing a box that is no
// number.
class FakePage : public QWidget, public ui::BasicSettingsPage {
public:
    // The box starts at "1", so an untouched page applies its sheet number times 1000 plus 1, for
    // example 7001 for sheet 7.
    FakePage(int sheet, QWidget* parent) : QWidget(parent), sheet_(sheet)
    {
        edit = new QLineEdit(QStringLiteral("1"), this);
        (new QVBoxLayout(this))->addWidget(edit);
    }
    void Fill() override { Log(sheet_, "fill"); }
    // Loads DridoL2 although Apply writes DridoL1, so a sheet-coded value such as 7001 is not
    // loaded back as the text of a box.
    void Load(const Tsyoki_data& sd) override
    {
        Log(sheet_, "load");
        edit->setText(QString::number(sd.DridoL2));
    }
    // Leaves no log entry. On refusal it hands over the widget that is to get the focus and the
    // message to show.
    bool Check(ui::BasicSettingsRefusal& r) override
    {
        bool ok = false;
        edit->text().toInt(&ok);
        if (ok)
            return true;
        r.field = edit;
        r.message = ui::NotARealNumberMessage(edit->text());
        return false;
    }
    // toInt gives 0 for a text that is no number, so this relies on Check having passed first.
    void Apply(Tsyoki_data& sd) override
    {
        Log(sheet_, "apply");
        sd.DridoL1 = sheet_ * 1000 + edit->text().toInt();
    }
    // Packs two numbers into one entry: sheet 1 with group 3 is logged as "group103".
    void SelectGroup(int group) override { Log(sheet_ * 100 + group, "group"); }
    void PagesChanged() override { Log(sheet_, "changed"); }
    void Leaving() override { Log(sheet_, "leave"); }
    void LoadOlder(const model::OlderBasicSettings& file) override
    {
        Log(sheet_, "older");
        edit->setText(QString::number(file.printWidths[0]));
    }

    QLineEdit* edit = nullptr;

private:
    int sheet_;
};

// Seven fakes come first and the two real sheets 5 and 9 after them. The real ones write nothing
// to the log, so counts and orders taken from it cover the fakes alone.
std::vector<ui::BasicSettingsSheet> Sheets()
{
    std::vector<ui::BasicSettingsSheet> s;
    const std::pair<int, const char16_t*> fakes[] = {
        {1, u"文字・印刷"}, {2, u"ペン・印刷"}, {3, u"画面"}, {4, u"ペイント"},
        {6, u"Ryj･jw・dxf"}, {7, u"コマンド"}, {8, u"画像"}};
    // The number is copied into the lambda by an init-capture, because the factory runs after the
    // loop has ended and a structured binding cannot be captured by name before C++20.
    for (const auto& [n, caption] : fakes)
        s.push_back({n, QString::fromUtf16(caption),
                     [number = n](ui::BasicSettingsWork&, QWidget* parent) {
                         auto* p = new FakePage(number, parent);
                         // One object fills both parts: the widget placed on the tab and the page
                         // interface that the dialog calls.
                         return ui::BasicSettingsPageParts{p, p};
                     }});
    // The program's own settings-file sheets beside the fakes.
    for (const ui::BasicSettingsSheet& real : ui::ProgramBasicSettingsSheets())
        if (real.number == 5 || real.number == 9)
            s.push_back(real);
    return s;
}

// Builds the canvas, the records and the dialog in order of dependence and takes them down in
// reverse. The dialog holds the test's own sheets, while the settings in win and the canvas box
// can be read directly to see what reached the program.
struct DialogTest : mainwindow_test::SettingsFixture {
    FakeCanvasHost host;
    model::ProgramRecords records;
    std::vector<std::string> log;
    // Collects the message boxes, so a test can count them and read their texts.
    platform::MessageBoxRecorder messages;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    std::unique_ptr<ui::TPagesDlg> dlg;

    void SetUp() override
    {
        SettingsFixture::SetUp();
        box = std::make_unique<TcadBox>(registry, services, &host);
        // Makes the fixture's directory the program folder, so the settings file written by
        // registration lands there.
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        // Must come before the dialog is made, because its constructor already fills the pages and
        // those entries are checked.
        gLog = &log;
        // The marks set from here on must be in place before the dialog takes its working copy.
        // The fill picture gets two different names, one in the canvas and one in the records, to
        // tell which source the dialog uses.
        box->FMyMoziRetu[2].Haba = 77;
        box->Betanuri[5].filepath_e = QStringLiteral("canvas.png");
        records.FillPicturePaths[5][1] = QStringLiteral("e5.png");
        win.pen_w[13] = 9;
        win.DriveKakikomi = true;
        dlg = std::make_unique<ui::TPagesDlg>(nullptr, win, *box, records, QPoint(10, 20),
                                              Sheets());
    }
    void TearDown() override
    {
        // The dialog was given references to the canvas box and the records, so it goes first.
        dlg.reset();
        box.reset(); // before the host it draws through
        gLog = nullptr;
        folder.reset();
        SettingsFixture::TearDown();
    }
    // Gives null for sheets 5 and 9, which are not fakes.
    FakePage* page(int sheet) { return dynamic_cast<FakePage*>(dlg->sheet(sheet)); }
    // Returns the entries that begin with the given word, in the order they were logged; rfind
    // with position 0 matches only at the start.
    std::vector<std::string> taken(const char* what)
    {
        std::vector<std::string> r;
        for (const std::string& s : log)
            if (s.rfind(what, 0) == 0)
                r.push_back(s);
        return r;
    }
    // Hidden tabs stay in the tab widget and are included in count(), so each one is asked whether
    // it is visible.
    QStringList visibleTabs()
    {
        QStringList r;
        for (int i = 0; i < dlg->PageControl1->count(); ++i)
            if (dlg->PageControl1->isTabVisible(i))
                r << dlg->PageControl1->tabText(i);
        return r;
    }
    // A text of style 2 in the drawing.
    int32_t storeText()
    {
        // Start and end are the same point, so the record has no length of its own until the text
        // is measured.
        Rdata m;
        m.ztyp = DrMozi;
        m.mx1 = m.mx2 = 10;
        m.my1 = m.my2 = 20;
        m.no = 2;
        box->MyDraw1->FStrList.append(QStringLiteral("abcd"));
        // The record refers to its string by index, so the string is appended first; in an empty
        // list it gets index 0.
        m.s = static_cast<int32_t>(box->MyDraw1->FStrList.size() - 1);
        return box->MyDraw1->cdata_add(m);
    }
    double textLength(int32_t i)
    {
        const Rdata& r = box->MyDraw1->Fdata[static_cast<size_t>(i)];
        return r.mx2 - r.mx1;
    }
};

TEST_F(DialogTest, FillTakesTheWorkingCopyAndFillsThePagesInOrder)
{
    EXPECT_EQ(taken("fill"), (std::vector<std::string>{"fill1", "fill2", "fill3", "fill4",
                                                       "fill6", "fill7", "fill8"}));
    const ui::BasicSettingsWork& w = dlg->work();
    EXPECT_EQ(w.MoziRetu[2].Haba, 77);
    EXPECT_EQ(w.spen_w[13], 9);
    EXPECT_TRUE(w.HBetanuri[5].filepath_e.isEmpty()); // the names live in Mykoment
    // Picture names lie in one flat list, three for each paint group: group 5, name 1 is index 5 *
    // 3 + 1 = 16.
    EXPECT_EQ(w.Mykoment[5 * 3 + 1], QStringLiteral("e5.png"));
    EXPECT_EQ(dlg->pos(), QPoint(10, 20));
}

TEST_F(DialogTest, OwnPlaceIsBelowTheMainWindowsToolBar)
{
    QWidget main;
    main.move(40, 30);
    auto* bar = new QWidget(&main);
    bar->setObjectName(QStringLiteral("ControlBar1"));
    bar->setFixedHeight(26);
    // The dialog goes 110 to the right of the window and 70 plus the bar's height below its top,
    // here to (150, 126).
    EXPECT_EQ(ui::BasicSettingsPlace(&main), QPoint(40 + 110, 30 + 70 + 26));
}

TEST_F(DialogTest, OkAppliesEveryPageInTheApplyOrder)
{
    dlg->work().MoziRetu[4].takasa = 55;
    // Index 11 is group 3, name 2. OK must bring it to two places: filepath_f in the settings and
    // slot [3][2] of the records.
    dlg->work().Mykoment[3 * 3 + 2] = QStringLiteral("f3.png");
    log.clear();
    dlg->OKBtnClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // This is not the tab order: sheet 4 is applied before 2 and sheet 8 before 7. Sheet 7 comes
    // last, so its 7001 is the value that remains.
    EXPECT_EQ(taken("apply"), (std::vector<std::string>{"apply1", "apply4", "apply2", "apply3",
                                                        "apply6", "apply8", "apply7"}));
    EXPECT_EQ(win.sd.DridoL1, 7001);
    EXPECT_EQ(win.sd.SMoziRetu[4].takasa, 55);
    EXPECT_EQ(box->FMyMoziRetu[4].takasa, 55);
    EXPECT_EQ(win.sd.Betanuri[3].filepath_f, QStringLiteral("f3.png"));
    EXPECT_EQ(records.FillPicturePaths[3][2], QStringLiteral("f3.png"));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(DialogTest, ARefusedFieldShowsItsPageAndAppliesNothing)
{
    dlg->show();
    page(2)->edit->setText(QStringLiteral("x"));
    const Tsyoki_data before = win.sd;
    // A valid change made elsewhere in the dialog shows that one refused field holds back
    // everything, not just its own page.
    dlg->work().MoziRetu[4].takasa = 55;
    log.clear();
    dlg->OKBtnClick();
    EXPECT_TRUE(taken("apply").empty());
    EXPECT_EQ(win.sd.DridoL1, before.DridoL1);
    EXPECT_NE(box->FMyMoziRetu[4].takasa, 55);
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->PageControl1->currentWidget(), page(2));
    // The dialog's focusWidget is compared instead of hasFocus, so the check does not depend on
    // the window being active.
    EXPECT_EQ(dlg->focusWidget(), page(2)->edit);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, ui::NotARealNumberMessage(QStringLiteral("x")));

    // Registration and the settings-file save refuse it likewise.
    dlg->Button6Click();
    EXPECT_FALSE(QFile::exists(platform::ProgramFileWithExtension(QStringLiteral(".ini"))));
    EXPECT_EQ(messages.boxes().size(), 2u);
}

TEST_F(DialogTest, OpeningModesShowTheirSheetsAndCaption)
{
    // Group 3 is expected below as "group103", the first page being told the group.
    box->FWriteGrupe_No = 3;
    struct Case {
        ui::BasicSettingsMode mode;
        QString caption;
        QStringList tabs;
        int current;
    };
    const Case cases[] = {
        {ui::BasicSettingsMode::All, u"基本設定"_qs,
         {u"文字・印刷"_qs, u"ペン・印刷"_qs, u"画面"_qs, u"ペイント"_qs, u"Ryj･jw・dxf"_qs,
          u"コマンド"_qs, u"画像"_qs, u"設定ファイル"_qs},
         1},
        {ui::BasicSettingsMode::PaintColours, u"ﾍﾟｲﾝﾄ色"_qs,
         {u"ペイント"_qs, u"旧形式設定ファイル"_qs, u"設定ファイル"_qs}, 4},
        {ui::BasicSettingsMode::PenWidths, u"線幅設定"_qs, {u"ペン・印刷"_qs}, 2},
        {ui::BasicSettingsMode::Pictures, u"画像設定"_qs, {u"画像"_qs}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // Each mode gets a new dialog, so tabs hidden for one case cannot affect the next.
        dlg = std::make_unique<ui::TPagesDlg>(nullptr, win, *box, records, QPoint(), Sheets());
        log.clear();
        dlg->OpenAs(c.mode);
        EXPECT_EQ(dlg->windowTitle(), c.caption);
        EXPECT_EQ(visibleTabs(), c.tabs);
        // The expected page is looked up by sheet number, which differs from the tab index: sheet
        // 8 is the seventh tab.
        EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->sheet(c.current));
        // Every page opens on the write group and is refreshed after it.
        EXPECT_EQ(taken("group").front(), "group103");
        ASSERT_FALSE(taken("changed").empty());
    }
}

TEST_F(DialogTest, LeavingAPageTellsItBeforeThePagesRefresh)
{
    // This mode opens on sheet 4 and also shows sheet 5, so the change below leaves sheet 4.
    dlg->OpenAs(ui::BasicSettingsMode::PaintColours);
    log.clear();
    dlg->PageControl1->setCurrentWidget(dlg->sheet(5));
    ASSERT_GE(log.size(), 2u);
    // The page being left is told first, so whatever it still does on leaving is done before any
    // page refreshes. The refresh begins with sheet 1 although its tab is hidden in this mode.
    EXPECT_EQ(log[0], "leave4");
    EXPECT_EQ(log[1], "changed1");
}

// Registration and the settings-file save put the styles into the canvas
// before OK: the texts are measured again at once, so a Cancel afterwards
// leaves none measured with the old styles.
TEST_F(DialogTest, StylesCopiedBeforeOkMeasureTheTextsAgain)
{
    const int32_t t = storeText();
    // Without this call the length could still be the 0 that storeText gives the record, and then
    // any measuring at all would pass the test.
    box->Moziokosahen();
    const double before = textLength(t);
    // Twice the width of 77 that SetUp gave style 2, so a text measured again must come out
    // longer.
    dlg->work().MoziRetu[2].Haba = 154;
    const int repaints = host.invalidateAllCount;
    dlg->Button7Click();
    // Cancel does not take the styles back: the canvas keeps 154 after it.
    dlg->reject();
    EXPECT_EQ(box->FMyMoziRetu[2].Haba, 154);
    EXPECT_GT(textLength(t), before);
    EXPECT_GT(host.invalidateAllCount, repaints);
}

TEST_F(DialogTest, RegistrationWritesTheFileOnlyWhereItMay)
{
    const QString ini = platform::ProgramFileWithExtension(QStringLiteral(".ini"));
    // Without write permission both buttons do nothing to the disk and show no message either.
    win.DriveKakikomi = false;
    dlg->Button6Click();
    dlg->Button7Click();
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_TRUE(messages.boxes().empty());

    win.DriveKakikomi = true;
    dlg->work().Mykoment[3 * 3 + 1] = QStringLiteral("e3.png");
    dlg->Button6Click();
    const platform::IniFile file(ini);
    EXPECT_EQ(file.readString("ColMemo", "Memo(3,1)"), QStringLiteral("e3.png"));
    // The file receives the values of the pages as applied, with sheet 7 last, while
    // win.sd.DridoL1 is still 0 at the end; the pages are therefore applied to something other
    // than the live settings.
    EXPECT_EQ(file.readString("PenCol", "Drido1"), QStringLiteral("7001"));
    // The two buttons write different parts: PenSet is absent after the first and appears with its
    // 183 keys after the second.
    EXPECT_FALSE(file.sectionExists("PenSet"));
    dlg->Button7Click();
    EXPECT_EQ(platform::IniFile(ini).readSection("PenSet").size(), 183);
    // Registration applies nothing but the styles.
    EXPECT_EQ(win.sd.DridoL1, 0);
}

struct SettingsFilePageTest : DialogTest {
    // One class serves both sheets: sheet 9 saves and opens the current layout, sheet 5 opens the
    // older one.
    ui::SettingsFilePage* filePage()
    {
        return dynamic_cast<ui::SettingsFilePage*>(dlg->sheet(9));
    }
    ui::SettingsFilePage* olderPage()
    {
        return dynamic_cast<ui::SettingsFilePage*>(dlg->sheet(5));
    }
    // Replaces the file chooser for the following clicks. An empty name stands for Cancel, and
    // each use also checks the offered filter.
    void answer(const QString& name)
    {
        // The name is captured by value because the chooser is called after this function has
        // returned.
        dlg->chooser = [name](QWidget*, const ui::FileChooserRequest& r) {
            EXPECT_EQ(r.filters, QStringList{u"設定ファイル(rop2) (*.rop2)"_qs});
            return ui::FileChooserAnswer{!name.isEmpty(), name};
        };
    }
};

TEST_F(SettingsFilePageTest, SaveThenOpenRestoresTheDialog)
{
    // One value of each kind is changed: text style, pen width, individual font and picture name,
    // so the round trip covers them all.
    dlg->work().MoziRetu[7].fontname = QStringLiteral(u"ＭＳ 明朝");
    dlg->work().MoziRetu[7].takasa = 45;
    dlg->work().spen_w[25] = 4;
    dlg->work().MkobetuFont.Pfontname[2] = QStringLiteral("P2");
    dlg->work().Mykoment[4] = QStringLiteral("e1.png");
    page(3)->edit->setText(QStringLiteral("5"));
    // Given without an extension; the save adds .rop2, as the next read expects.
    answer(dir.filePath("mine"));
    ASSERT_TRUE(filePage()->Button9Click());
    const QByteArray bytes = mainwindow_test::ReadFile(dir.filePath("mine.rop2"));
    Tsyoki_data saved;
    ASSERT_EQ(model::ReadBasicSettingsFile(bytes, saved), model::BasicSettingsFileRead::Read);
    // Sheet 3 holds 5 and would give 3005, but sheet 7 is applied after it and its box still holds
    // 1.
    EXPECT_EQ(saved.DridoL1, 7001);
    EXPECT_EQ(win.sd.SMoziRetu[7].takasa, 45); // the save applies the dialog first

    // Changed in the dialog, then opened again.
    dlg->work().MoziRetu[7] = Rmoziretu2{};
    dlg->work().spen_w[25] = 1;
    dlg->work().MkobetuFont.Pfontname[2].clear();
    dlg->work().Mykoment[4].clear();
    log.clear();
    answer(dir.filePath("mine.rop2"));
    ASSERT_TRUE(filePage()->Button8Click());
    EXPECT_EQ(dlg->work().MoziRetu[7].fontname, QStringLiteral(u"ＭＳ 明朝"));
    EXPECT_EQ(dlg->work().MoziRetu[7].takasa, 45);
    EXPECT_EQ(dlg->work().spen_w[25], 4);
    EXPECT_EQ(dlg->work().MkobetuFont.Pfontname[2], QStringLiteral("P2"));
    EXPECT_EQ(dlg->work().Mykoment[4], QStringLiteral("e1.png"));
    // One load for each fake page.
    EXPECT_EQ(taken("load").size(), 7u);
    EXPECT_FALSE(taken("changed").empty());
}

TEST_F(SettingsFilePageTest, KeepSizesTakesOnlyColoursAndFonts)
{
    Tsyoki_data sd;
    for (Rmoziretu2& m : sd.SMoziRetu) {
        // The sizes in the file differ from the dialog's, so a size taken over by mistake would
        // show up as 99.
        m.Haba = m.takasa = 99;
        m.col = 5;
        m.fontname = QStringLiteral("F");
    }
    mainwindow_test::WriteFile(dir.filePath("a.rop2"), model::WriteBasicSettingsFile(sd));
    const Rmoziretu2 before = dlg->work().MoziRetu[2];
    filePage()->CheckBox3->setChecked(true);
    answer(dir.filePath("a.rop2"));
    ASSERT_TRUE(filePage()->Button8Click());
    EXPECT_EQ(dlg->work().MoziRetu[2].Haba, before.Haba);
    EXPECT_EQ(dlg->work().MoziRetu[2].takasa, before.takasa);
    EXPECT_EQ(dlg->work().MoziRetu[2].col, 5u);
    EXPECT_EQ(dlg->work().MoziRetu[2].fontname, QStringLiteral("F"));
}

TEST_F(SettingsFilePageTest, BadFilesChangeNothing)
{
    const QByteArray good = model::WriteBasicSettingsFile(Tsyoki_data{});
    QByteArray other = good;
    // Only the first byte differs, so the length is still right and the file is turned down for
    // its content.
    other[0] = 99;
    mainwindow_test::WriteFile(dir.filePath("short.rop2"), good.left(4000));
    mainwindow_test::WriteFile(dir.filePath("other.rop2"), other);
    const auto styles = dlg->work().MoziRetu;

    answer(dir.filePath("short.rop2"));
    EXPECT_FALSE(filePage()->Button8Click());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, dir.filePath("short.rop2") + u" を開けません。"_qs);

    answer(dir.filePath("other.rop2")); // another version: passed over silently
    EXPECT_FALSE(filePage()->Button8Click());
    answer(QString()); // cancelled
    EXPECT_FALSE(filePage()->Button8Click());
    EXPECT_FALSE(filePage()->Button9Click());
    // Still the one message from the truncated file: the other version and both cancels add none.
    EXPECT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(dlg->work().MoziRetu, styles);
    EXPECT_TRUE(taken("load").empty());
}

TEST_F(SettingsFilePageTest, OlderLayoutFillsThePaintGroupsAndThePages)
{
    mainwindow_test::WriteFile(dir.filePath("old.rop2"), basic_settings_test::OlderFile(true));
    mainwindow_test::WriteFile(dir.filePath("cut.rop2"), basic_settings_test::OlderFile(false));
    const auto fills = dlg->work().HBetanuri;

    // The truncated file is tried first, while the paint groups still hold their old values, so a
    // partial load would be noticed.
    answer(dir.filePath("cut.rop2")); // ends before the picture names
    EXPECT_FALSE(olderPage()->Button3Click());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, dir.filePath("cut.rop2") + u" を開けません。"_qs);
    EXPECT_TRUE(taken("older").empty());
    EXPECT_EQ(dlg->work().HBetanuri[15].leiya_f2, fills[15].leiya_f2);

    answer(dir.filePath("old.rop2"));
    ASSERT_TRUE(olderPage()->Button3Click());
    EXPECT_EQ(dlg->work().HBetanuri[15].leiya_f2, 155u);
    EXPECT_EQ(dlg->work().HBetanuri[15].Houkou_f, 6);
    // Index 47 is 15 * 3 + 2, the third name of group 15.
    EXPECT_EQ(dlg->work().Mykoment[47], QStringLiteral("p47"));
    EXPECT_EQ(taken("older").size(), 7u);
    EXPECT_EQ(page(2)->edit->text(), QStringLiteral("1"));
    EXPECT_FALSE(taken("changed").empty());
}

} // namespace

} // namespace basic_settings_dialog_test
