// The page "ペイント" of the basic settings: the groups' fills shown one group
// at a time, the kinds and their direction lists, the colour boxes with the
// right-click swap, the copies to all groups and the picture names.

#include "basic_settings_page_fixture.h"

#include "ui/dialogs/basic_settings/colour_box.h"
#include "ui/dialogs/basic_settings/page_controls.h"
#include "ui/dialogs/basic_settings/paint_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace basic_settings_paint_test {

namespace {

using ui::ColourChooser;
using ui::PaintPage;

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

struct PaintPageTest : basic_settings_test::PageFixture<PaintPage> {
    ColourChooser::ShowFunction previous;

    // The working fills and picture names, as the dialog takes them from
    // the canvas and the program's picture list before its pages fill.
    PaintPage& Open()
    {
        for (size_t g = 0; g < 16; ++g) {
            work->HBetanuri[g] = box->Betanuri[g];
            for (size_t l = 0; l < 3; ++l)
                work->Mykoment[g * 3 + l] = model::ProgramWideRecords().FillPicturePaths[g][l];
        }
        return PageFixture::Open();
    }
    // What OK applies of group g: the page hands over the shown names, the
    // dialog takes the working fills with their names.
    Rbetanuri Applied(size_t g)
    {
        Confirm();
        Rbetanuri b = work->HBetanuri[g];
        b.Filepath_d = work->Mykoment[g * 3];
        b.filepath_e = work->Mykoment[g * 3 + 1];
        b.filepath_f = work->Mykoment[g * 3 + 2];
        return b;
    }
    // A settings file's fills, as the dialog takes them before the pages
    // load the file's record.
    void LoadFile(const Tsyoki_data& r)
    {
        for (size_t g = 0; g < 16; ++g) {
            work->HBetanuri[g] = r.Betanuri[g];
            work->Mykoment[g * 3] = r.Betanuri[g].Filepath_d;
            work->Mykoment[g * 3 + 1] = r.Betanuri[g].filepath_e;
            work->Mykoment[g * 3 + 2] = r.Betanuri[g].filepath_f;
        }
        page->Load(r);
    }

    void SetUp() override
    {
        PageFixture::SetUp();
        previous = ColourChooser::SetShowHook([](QWidget*, TColor& c) {
            c = 0xABCDEF;
            return true;
        });
        for (size_t g = 0; g < 16; ++g) {
            Rbetanuri& b = box->Betanuri[g];
            b.leiya_d = 0x10 + g;
            b.leiya_f = 0x20 + g;
            b.leiya_f2 = 0x30 + g;
            b.ironuriTyp = static_cast<uint8_t>(g % 3);
            b.beta_gura_d = 1;
            b.Houkou_d = static_cast<uint8_t>(g % 12);
            b.beta_gura_e = 3;
            b.Houkou_e = 2;
            for (size_t l = 0; l < 3; ++l)
                model::ProgramWideRecords().FillPicturePaths[g][l] =
                    QStringLiteral("g%1_%2.png").arg(g).arg(l);
        }
    }
    void TearDown() override
    {
        ColourChooser::SetShowHook(previous);
        PageFixture::TearDown();
    }
};

TEST_F(PaintPageTest, KindsListTheirDirections)
{
    // kind chosen on a layer -> its direction list and picture button
    struct Case {
        int layer; // 0 D, 1 E, 2 F
        const char* kind;
        QStringList firstItems; // empty: the list is empty and disabled
        int count;
        bool pictureButton;
    };
    const Case cases[] = {
        {1, "テクスチャ", {"パターン1", "パターン2", "パターン3", "パターン4"}, 4, true},
        {0, "ｸﾞﾗﾃﾞ-ｼｮﾝ(エリア毎)", {"上下", "左右", "中(上→下)"}, 12, false},
        {1, "ｸﾞﾗﾃﾞ-ｼｮﾝ(エリア毎)", {"上→下", "左→右", "中(上→下)"}, 12, false},
        {2, "ｸﾞﾗﾃﾞ-ｼｮﾝ(用紙全体)", {"上→下", "左→右"}, 12, false},
        {0, "ハッチﾊﾟﾀｰﾝ01", {"透過無", "全色透過", "前景色透過", "背景色透過"}, 4, false},
        {2, "ハッチﾊﾟﾀｰﾝ53", {"透過無"}, 4, false},
        {1, "ベタ", {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " on layer " + std::to_string(c.layer));
        Rbetanuri& stored = box->Betanuri[0];
        stored.beta_gura_d = stored.beta_gura_e = stored.beta_gura_f = 5;
        PaintPage& p = Open();
        const size_t l = static_cast<size_t>(c.layer);
        ASSERT_FALSE(p.PictureName[l]->text().isEmpty());
        p.Kind[l]->setCurrentText(QString::fromUtf8(c.kind));
        ASSERT_EQ(p.Kind[l]->currentText(), QString::fromUtf8(c.kind));
        const QComboBox* dir = p.Direction[l];
        EXPECT_EQ(dir->count(), c.count);
        EXPECT_EQ(Items(dir).mid(0, static_cast<int>(c.firstItems.size())), c.firstItems);
        EXPECT_EQ(dir->isEnabled(), c.count > 0);
        EXPECT_EQ(p.PictureButton[l]->isEnabled(), c.pictureButton);
        EXPECT_TRUE(p.PictureName[l]->text().isEmpty()); // a new kind starts without a picture
        uint8_t Rbetanuri::*const kinds[] = {&Rbetanuri::beta_gura_d, &Rbetanuri::beta_gura_e,
                                             &Rbetanuri::beta_gura_f};
        EXPECT_EQ(work->HBetanuri[0].*kinds[l], p.Kind[l]->currentIndex());
    }
}

TEST_F(PaintPageTest, GroupsShowTheirOwnValues)
{
    PaintPage& p = Open();
    EXPECT_EQ(p.TabControl1->count(), 16);
    EXPECT_EQ(p.TabControl1->tabText(0), "ｸﾞﾙ-ﾌﾟ0");
    EXPECT_EQ(p.TabControl1->tabText(15), "ｸﾞﾙ-ﾌﾟF");
    p.TabControl1->setCurrentIndex(11);
    EXPECT_EQ(p.StartColour[0]->Colour(), 0x10u + 11);
    EXPECT_EQ(p.EndColour[2]->Colour(), 0x30u + 11);
    EXPECT_EQ(p.RadioGroup1->ItemIndex(), 11 % 3);
    EXPECT_EQ(p.Direction[0]->currentIndex(), 11);
    EXPECT_EQ(p.Direction[1]->currentText(), "パターン3");
    EXPECT_TRUE(p.PictureButton[1]->isEnabled());
    EXPECT_FALSE(p.Direction[2]->isEnabled()); // layer F is solid
    EXPECT_EQ(p.PictureName[2]->text(), "g11_2.png");
}

TEST_F(PaintPageTest, OkWithoutEditsKeepsEveryGroup)
{
    PaintPage& p = Open();
    p.TabControl1->setCurrentIndex(3); // the write group, as the dialog opens
    for (size_t g = 0; g < 16; ++g) {
        SCOPED_TRACE(g);
        const Rbetanuri a = Applied(g);
        const Rbetanuri& b = box->Betanuri[g];
        EXPECT_EQ(a.leiya_d, b.leiya_d);
        EXPECT_EQ(a.leiya_f2, b.leiya_f2);
        EXPECT_EQ(a.ironuriTyp, b.ironuriTyp);
        EXPECT_EQ(a.Houkou_d, b.Houkou_d);
        EXPECT_EQ(a.beta_gura_e, b.beta_gura_e);
        EXPECT_EQ(a.filepath_e, QStringLiteral("g%1_1.png").arg(g));
        EXPECT_EQ(a.filepath_f, QStringLiteral("g%1_2.png").arg(g));
    }
}

TEST_F(PaintPageTest, StoredKindOrDirectionWithoutItemShowsNoneAndIsKept)
{
    box->Betanuri[0].beta_gura_f = 90;
    box->Betanuri[0].Houkou_f = 4;
    box->Betanuri[0].Houkou_d = 40;
    box->Betanuri[0].ironuriTyp = 7;
    PaintPage& p = Open();
    EXPECT_EQ(p.Kind[2]->currentIndex(), -1);
    EXPECT_EQ(p.Direction[2]->currentIndex(), -1);
    EXPECT_EQ(p.Direction[0]->currentIndex(), -1);
    EXPECT_EQ(p.RadioGroup1->ItemIndex(), -1);
    Rbetanuri b = Applied(0);
    EXPECT_EQ(b.beta_gura_f, 90);
    EXPECT_EQ(b.Houkou_f, 4);
    EXPECT_EQ(b.Houkou_d, 40);
    EXPECT_EQ(b.ironuriTyp, 7);

    // Changing the box stores what it shows: a new kind starts on its
    // first direction.
    p.Kind[2]->setCurrentIndex(2);
    p.Direction[0]->setCurrentIndex(5);
    b = Applied(0);
    EXPECT_EQ(b.beta_gura_f, 2);
    EXPECT_EQ(b.Houkou_f, 0);
    EXPECT_EQ(b.Houkou_d, 5);
}

TEST_F(PaintPageTest, RightClickSwapsTheLayersColours)
{
    PaintPage& p = Open();
    p.TabControl1->setCurrentIndex(15);
    QTest::mouseClick(p.EndColour[2], Qt::RightButton);
    EXPECT_EQ(p.StartColour[2]->Colour(), 0x30u + 15);
    EXPECT_EQ(p.EndColour[2]->Colour(), 0x20u + 15);
    EXPECT_EQ(work->HBetanuri[15].leiya_f, 0x30u + 15);
    EXPECT_EQ(work->HBetanuri[15].leiya_f2, 0x20u + 15);
    EXPECT_EQ(work->HBetanuri[15].leiya_d, 0x10u + 15); // other layers stay
    // Twice is back.
    QTest::mouseClick(p.StartColour[2], Qt::RightButton);
    EXPECT_EQ(work->HBetanuri[15].leiya_f, 0x20u + 15);

    // A left pick stores into the shown group.
    QTest::mouseClick(p.StartColour[1], Qt::LeftButton);
    EXPECT_EQ(work->HBetanuri[15].leiya_e, 0xABCDEFu);
    EXPECT_EQ(work->HBetanuri[14].leiya_e, box->Betanuri[14].leiya_e);
}

TEST_F(PaintPageTest, CopiesToAllGroupsKeepPictureNames)
{
    PaintPage& p = Open();
    p.TabControl1->setCurrentIndex(4);
    p.PictureName[0]->setText("typed.png");
    QTest::mouseClick(p.Button2, Qt::LeftButton);
    for (size_t g = 0; g < 16; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(work->HBetanuri[g].leiya_d, 0x10u + 4);
        EXPECT_EQ(work->HBetanuri[g].Houkou_d, 4);
        EXPECT_EQ(work->HBetanuri[g].ironuriTyp, 1);
    }
    EXPECT_EQ(Applied(9).Filepath_d, "g9_0.png");
    EXPECT_EQ(Applied(4).Filepath_d, "typed.png");

    // The method alone.
    p.TabControl1->setCurrentIndex(2);
    p.RadioGroup1->findChildren<QRadioButton*>()[2]->click();
    EXPECT_EQ(work->HBetanuri[2].ironuriTyp, 2);
    EXPECT_EQ(work->HBetanuri[3].ironuriTyp, 1);
    QTest::mouseClick(p.Button5, Qt::LeftButton);
    for (const Rbetanuri& b : work->HBetanuri)
        EXPECT_EQ(b.ironuriTyp, 2);
}

TEST_F(PaintPageTest, TypedPictureNameSurvivesAGroupSwitch)
{
    PaintPage& p = Open();
    p.TabControl1->setCurrentIndex(2);
    p.PictureName[1]->clear();
    QTest::keyClicks(p.PictureName[1], "mine.bmp");
    p.TabControl1->setCurrentIndex(7);
    EXPECT_EQ(p.PictureName[1]->text(), "g7_1.png");
    p.TabControl1->setCurrentIndex(2);
    EXPECT_EQ(p.PictureName[1]->text(), "mine.bmp");
    EXPECT_EQ(Applied(2).filepath_e, "mine.bmp");

    // Typing stops at 40 characters; a longer chosen path is kept whole.
    p.PictureName[0]->clear();
    QTest::keyClicks(p.PictureName[0], QString(45, QChar('x')));
    EXPECT_EQ(p.PictureName[0]->text().size(), 40);
    const QString longPath = "/home/user/pictures/" + QString(60, QChar('p')) + ".png";
    p.ChooseFile = [&](QWidget*, const ui::FileChooserRequest&) {
        return ui::FileChooserAnswer{true, longPath};
    };
    QTest::mouseClick(p.PictureButton[1], Qt::LeftButton); // E is a texture
    EXPECT_EQ(p.PictureName[1]->text(), longPath);
    EXPECT_EQ(Applied(2).filepath_e, longPath);

    // Clearing every name.
    QTest::mouseClick(p.SpeedButton13, Qt::LeftButton);
    EXPECT_TRUE(p.PictureName[1]->text().isEmpty());
    Confirm();
    for (const QString& name : work->Mykoment)
        EXPECT_TRUE(name.isEmpty());
}

TEST_F(PaintPageTest, SettingsRecordFillsAllGroups)
{
    PaintPage& p = Open();
    p.TabControl1->setCurrentIndex(6);
    Tsyoki_data r{};
    r.Betanuri[6].leiya_e2 = 0x445566;
    r.Betanuri[6].beta_gura_d = 4;
    r.Betanuri[6].Houkou_d = 3;
    r.Betanuri[6].filepath_f = "file.jpg";
    r.Betanuri[1].Filepath_d = "one.png";
    LoadFile(r);
    EXPECT_EQ(p.EndColour[1]->Colour(), 0x445566u);
    EXPECT_EQ(p.Direction[0]->currentText(), "背景色透過");
    EXPECT_EQ(p.PictureName[2]->text(), "file.jpg");
    EXPECT_EQ(Applied(1).Filepath_d, "one.png");
}

TEST_F(PaintPageTest, DialogHooksSelectShowAndKeep)
{
    PaintPage& p = Open();
    // The dialog opens on the write group.
    p.SelectGroup(3);
    EXPECT_EQ(p.ShownGroup(), 3);
    EXPECT_EQ(p.PictureName[0]->text(), "g3_0.png");
    // Leaving the page keeps what was typed; a refresh shows it again.
    p.PictureName[0]->setText("left.png");
    p.Leaving();
    EXPECT_EQ(work->Mykoment[9], "left.png");
    work->HBetanuri[3].leiya_d = 0x777777;
    p.PagesChanged();
    EXPECT_EQ(p.StartColour[0]->Colour(), 0x777777u);
    EXPECT_EQ(p.PictureName[0]->text(), "left.png");
    p.SelectGroup(16); // no such group
    EXPECT_EQ(p.ShownGroup(), 3);
}

} // namespace

} // namespace basic_settings_paint_test
