// The creation settings of parametric figure data "変形図形の作成設定": the
// text-style list, the anchors of the base-point picker, the ten values
// "OK" keeps and "ｷｬﾝｾﾙ" drops, and the registration of the start-up values.

#include "ui/dialogs/parametric_settings_dialog.h"

#include "ui/mainwindow_fixtures.h"

#include "ui/controls/picker_boxes.h"
#include "ui/dialogs/basic_settings/page_controls.h"

#include <QComboBox>
#include <QPushButton>

#include <memory>

namespace dialogs_parametric_settings_test {

namespace {

using ui::henset_data;
using ui::TFPraset1;

// The member set plays the part of the program's running settings: the dialog is built on it, and
// "OK" is the one button that may change it.
struct ParametricSettings : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::ProgramFolderOverride> folder;
    platform::MessageBoxRecorder boxes;
    CommandRegistry registry;
    CanvasServices services;
    std::unique_ptr<TcadBox> box;
    henset_data set{};

    void SetUp() override
    {
        mainwindow_test::EnsureApp();
        folder = std::make_unique<platform::ProgramFolderOverride>(dir.path());
        box = std::make_unique<TcadBox>(registry, services);
        // The order is that of the fields: six choices for colour, line type, text, rounding,
        // numbers and layer, then the numbers of colour, line type and text style, then the
        // anchor. The values differ enough to show a mix-up among the last four.
        set = {1, 2, 1, 1, 0, 1, 3, 4, 5, 6};
    }

    // The dialog as its opener shows it.
    std::unique_ptr<TFPraset1> open(bool writable = true)
    {
        auto d = std::make_unique<TFPraset1>(nullptr, *box, set, writable);
        // The controls are filled on activation, not in the constructor. As the dialog is never
        // shown here, the test calls it itself.
        d->FormActivate();
        return d;
    }
    // A picker item chosen as the user does.
    static void choose(TFPraset1& d, int item)
    {
        // setCurrentIndex alone doesn't send activated, and M_kiten follows from that signal, so
        // both steps are needed.
        d.CombopiBox1->setCurrentIndex(item);
        emit d.CombopiBox1->activated(item);
    }

    // Resolved through the folder override, so the settings file lies in the temporary directory
    // and starts out missing.
    static QString iniPath() { return platform::ProgramFileWithExtension(".ini"); }
};

// Compares field by field; a field added to henset_data has to be added here too, or a difference
// in it goes unnoticed.
bool Same(const henset_data& a, const henset_data& b)
{
    return a.sencolSyori == b.sencolSyori && a.sentypSyori == b.sentypSyori &&
           a.mozinoSyori == b.mozinoSyori && a.marumeSyori == b.marumeSyori &&
           a.suchiSyori == b.suchiSyori && a.leiyaSyori == b.leiyaSyori &&
           a.siteicol_no == b.siteicol_no && a.siteityp_no == b.siteityp_no &&
           a.siteimozi_no == b.siteimozi_no && a.mozikiten_no == b.mozikiten_no;
}

TEST_F(ParametricSettings, TheTextStyleListOffersStylesOneToSixtyWithTheirSizes)
{
    // Sizes are held in tenths of a millimetre: 35 shows as 3.5, a pitch of 5 as 0.5. Styles are
    // used from index 1, so style 60 is list item 59.
    box->FMyMoziRetu[1].Haba = 35;
    box->FMyMoziRetu[1].takasa = 40;
    box->FMyMoziRetu[1].Pitch = 5;
    box->FMyMoziRetu[60].Haba = 100;
    box->FMyMoziRetu[60].takasa = 125;
    box->FMyMoziRetu[60].Pitch = 0;
    // Built without activation, which is why the list stands at item 0 although set names style 5.
    TFPraset1 d(nullptr, *box, set, true);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("変形図形の作成設定"));
    ASSERT_EQ(d.ComboBox1->count(), 60);
    EXPECT_EQ(d.ComboBox1->itemText(0), QStringLiteral("1     W=3.5  H=4.0  間隔=0.5mm"));
    EXPECT_EQ(d.ComboBox1->itemText(59), QStringLiteral("60    W=10.0  H=12.5  間隔=0.0mm"));
    EXPECT_EQ(d.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(d.MColorBox1->count(), 10);
    EXPECT_EQ(d.LineBox1->count(), 9);
    EXPECT_EQ(d.CombopiBox1->count(), 9);
    EXPECT_TRUE(d.Active_han);
}

TEST_F(ParametricSettings, ThePickerItemsGiveTheAnchorsColumnByColumn)
{
    // Position is the picker item, value the anchor number it stands for: item 0 gives 7, item 4
    // gives 6, item 8 gives 2. ItemOfAnchor is checked as the exact inverse, with -1 for a number
    // that is no anchor.
    const int anchors[] = {7, 8, 0, 5, 6, 1, 4, 3, 2};
    auto d = open();
    for (int item = 0; item < 9; ++item) {
        choose(*d, item);
        EXPECT_EQ(d->M_kiten, anchors[item]) << "item " << item;
        EXPECT_EQ(TFPraset1::ItemOfAnchor(anchors[item]), item);
    }
    EXPECT_EQ(TFPraset1::ItemOfAnchor(9), -1);
}

TEST_F(ParametricSettings, ActivationShowsTheTenValues)
{
    auto d = open();
    EXPECT_EQ(d->RadioGroup2->ItemIndex(), 1);
    EXPECT_EQ(d->RadioGroup3->ItemIndex(), 2);
    EXPECT_EQ(d->RadioGroup4->ItemIndex(), 1);
    EXPECT_EQ(d->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(d->RadioGroup5->ItemIndex(), 0);
    EXPECT_EQ(d->RadioGroup6->ItemIndex(), 1);
    // The stored numbers count from 1 and the lists from 0, so colour 3, line type 4 and style 5
    // show as 2, 3 and 4. The radio groups are stored as they stand.
    EXPECT_EQ(d->MColorBox1->currentIndex(), 2);
    EXPECT_EQ(d->LineBox1->currentIndex(), 3);
    EXPECT_EQ(d->ComboBox1->currentIndex(), 4);
    EXPECT_EQ(d->CombopiBox1->currentIndex(), 4) << "anchor 6 is the centre";
    EXPECT_EQ(d->M_kiten, 6);
    EXPECT_TRUE(Same(d->Values(), set)) << "nothing changed, nothing differs";

    // No item belongs to anchor 12. The picker stays at 0, but the value itself is kept and not
    // replaced by the anchor of item 0.
    set.mozikiten_no = 12;
    auto outside = open();
    EXPECT_EQ(outside->CombopiBox1->currentIndex(), 0) << "no item changed";
    EXPECT_EQ(outside->M_kiten, 12);
}

TEST_F(ParametricSettings, OkStoresTheTenValuesAndCancelNone)
{
    // A copy, since the dialog works on set itself and there would be nothing else to compare
    // with.
    const henset_data before = set;
    auto cancelled = open();
    cancelled->RadioGroup2->SetItemIndex(2);
    cancelled->MColorBox1->setCurrentIndex(9);
    choose(*cancelled, 8);
    cancelled->Button2->click();
    EXPECT_EQ(cancelled->result(), QDialog::Rejected);
    EXPECT_TRUE(Same(set, before));

    auto d = open();
    d->RadioGroup2->SetItemIndex(2);
    d->RadioGroup3->SetItemIndex(0);
    d->RadioGroup4->SetItemIndex(2);
    d->RadioGroup1->SetItemIndex(0);
    d->RadioGroup5->SetItemIndex(1);
    d->RadioGroup6->SetItemIndex(0);
    d->MColorBox1->setCurrentIndex(9);
    d->LineBox1->setCurrentIndex(0);
    d->ComboBox1->setCurrentIndex(59);
    choose(*d, 8);
    d->Button1->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // List indexes are stored plus one, so 9, 0 and 59 become 10, 1 and 60; picker item 8 becomes
    // anchor 2. Every one of the ten values differs from the start, so a control that is not
    // stored shows up.
    EXPECT_TRUE(Same(set, henset_data{2, 0, 2, 0, 1, 0, 10, 1, 60, 2}));
    EXPECT_FALSE(QFile::exists(iniPath())) << "only registering touches the settings file";
}

TEST_F(ParametricSettings, RegisteringWritesTheSectionOnlyWhereSettingsMayBeWritten)
{
    {
        platform::IniFile ini(iniPath());
        // A foreign key in the same section: it must still be there afterwards, which shows that
        // registering adds its keys without replacing the section.
        ini.writeString("henkeizukei_set", "kept", "yes");
        ASSERT_TRUE(ini.updateFile());
    }
    const henset_data before = set;
    auto d = open();
    d->RadioGroup5->SetItemIndex(1);
    choose(*d, 2);
    d->Button3->click();
    // Opened after the click, so it reads what registering put on disk.
    const platform::IniFile ini(iniPath());
    const std::pair<const char*, const char*> written[] = {
        {"sencolSyori", "1"}, {"sentypSyori", "2"}, {"mozinoSyori", "1"},
        {"marumeSyori", "1"}, {"suchiSyori", "1"},  {"leiyaSyori", "1"},
        {"siteicol_no", "3"}, {"siteityp_no", "4"}, {"siteimozi_no", "5"},
        {"mozikiten_no", "0"},
    };
    for (const auto& [key, value] : written)
        EXPECT_EQ(ini.readString("henkeizukei_set", key), value) << key;
    EXPECT_EQ(ini.readString("henkeizukei_set", "kept"), "yes");
    // Registering and "OK" are independent: the file has the changed values while the running ones
    // remain.
    EXPECT_TRUE(Same(set, before)) << "Henkeiset stays";
    EXPECT_EQ(d->result(), 0) << "the dialog stays open";
    d->Button2Click();
    EXPECT_TRUE(Same(set, before)) << "cancelled after registering: the running values stay";
    EXPECT_TRUE(boxes.boxes().empty());

    // The next start reads the registered values; the window's shutdown
    // leaves the section as registered.
    const henset_data registered{1, 2, 1, 1, 1, 1, 3, 4, 5, 0};
    ui::MainWindowFields win;
    ui::BoxHistoryStore store;
    ui::MainSettingsTargets t{*box, win, store, {}};
    {
        platform::IniFile started(iniPath());
        ui::ReadMainSettings(started, t, 1);
        EXPECT_TRUE(Same(win.Henkeiset, registered));
        // Zeroed on purpose: if the shutdown wrote the running values, suchiSyori would end up as
        // 0 in the file instead of the registered 1.
        win.Henkeiset = henset_data{};
        ui::WriteMainSettings(started, t);
        ASSERT_TRUE(started.updateFile());
    }
    EXPECT_EQ(platform::IniFile(iniPath()).readString("henkeizukei_set", "suchiSyori"), "1");

    // With the file gone, its mere existence at the end would tell of a write.
    QFile::remove(iniPath());
    auto locked = open(false);
    EXPECT_FALSE(locked->Button3->isEnabled());
    // A disabled button ignores click(), so the handler is called directly to check that it
    // refuses on its own as well.
    locked->Button3Click();
    EXPECT_FALSE(QFile::exists(iniPath()));
}

} // namespace

} // namespace dialogs_parametric_settings_test
