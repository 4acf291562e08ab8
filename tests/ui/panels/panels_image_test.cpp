// The image panel on a canvas: its first layout, the size box with and
// without the kept aspect, the base point and the picture angle, the size of
// a picked picture, clearing every picture, and pictures placed from a file
// and from the clipboard.

#include "ui/panel_canvas_fixture.h"

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "model/picture.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "support/file_size_limit.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/picker_boxes.h"
#include "ui/panels/image_panel.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>
#include <deque>
#include <memory>
#include <utility>

namespace panels_image_test {

namespace {

using ui::TFrame15;

// The base-point picker and the file chooser answered from a script.
class ScriptedPopups : public uitest::ScriptedBasePointPopups {
public:
    std::deque<ui::FileChooserAnswer> files;
    std::vector<ui::FileChooserRequest> asked;
    // The request is recorded before the answer is looked up, so an unplanned call is seen in
    // asked as well. Answers are used in the order they were pushed; with none left a default one
    // is returned, and no real dialog opens.
    ui::FileChooserAnswer ChooseFile(QWidget*, const ui::FileChooserRequest& r) override
    {
        asked.push_back(r);
        if (files.empty())
            return {};
        ui::FileChooserAnswer a;
        std::swap(a, files.front());
        files.pop_front();
        return a;
    }
};

// Adds to the canvas fixture what this panel needs from outside: scripted pickers, recorded
// message boxes and a temporary folder. A test can thus run through dialogs and files without a
// user, and what it writes goes when the folder does.
class ImagePanel : public uitest::PanelCanvasTest {
protected:
    void SetUp() override
    {
        PanelCanvasTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
        // that was not made.
        ASSERT_TRUE(folder.isValid());
        box().MyDraw1->FRead_Check = FilledReadCheck(LayerEditable);
    }

    // As the first layout already reads the canvas's SunPo, remembered values have to be set
    // before this call. The callback captures the fixture and counts calls; it stays valid because
    // the panel is a local of the test.
    std::unique_ptr<TFrame15> open()
    {
        ui::PanelContext c;
        c.canvas = &box();
        c.kioku = &kioku;
        c.popups = &popups;
        c.host.refreshLayerBar = [this] { ++layerBarRefreshes; };
        auto p = std::make_unique<TFrame15>(c);
        p->FirstLayout(store);
        return p;
    }
    QString sizeText(const TFrame15& p) const { return p.ComboBCalc11->currentText(); }
    // Offsets of the picture's two corners from the base point, read afresh at each call.
    Tpointdbl d1() { return box().SunPo.H_D1; }
    Tpointdbl d2() { return box().SunPo.H_D2; }
    // The path is returned even if saving fails; the failure is reported here, and the test goes
    // on to trip over the absent file.
    QString writePng(const QString& name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    ScriptedPopups popups;
    QTemporaryDir folder;
    // Message boxes are collected here for the tests to count and answer.
    platform::MessageBoxRecorder boxes;
    int layerBarRefreshes = 0;
};

// A remembered width of 0.4 is too small to use and is replaced by 200, while 150 is taken over as
// it is. The kept aspect is switched on at opening although it was off before.
TEST_F(ImagePanel, TheFirstLayoutMovesPicturesAtTheRememberedWidth)
{
    box().SunPo.FmP_x = 0.4;
    box().SunPo.TateyokoHi = 0;
    box().FButonType = dtSen;
    auto p = open();
    EXPECT_EQ(box().FButonType, dtpictureMove);
    EXPECT_EQ(box().SunPo.TateyokoHi, 1);
    EXPECT_DOUBLE_EQ(box().SunPo.FmP_x, 200);
    EXPECT_EQ(sizeText(*p), "200,200");
    EXPECT_EQ(p->ComboBox1->currentIndex(), TFrame15::Bcenter);
    EXPECT_TRUE(p->CheckBox1->isChecked());
    EXPECT_TRUE(p->SpeedButton9->isEnabled()) << "the picture settings page exists";

    box().SunPo.FmP_x = 150;
    // The first panel is still alive; the second one reads the same canvas and must take the width
    // from there.
    auto again = open();
    EXPECT_EQ(sizeText(*again), "150,150");
}

TEST_F(ImagePanel, ThePickedSizeAndTheKeptAspectGiveTheCornerOffsets)
{
    auto p = open();
    box().SunPo.b_x = 200;
    box().SunPo.b_y = 100;
    // The picked size is put into b_x and b_y first, because the notice makes the panel read it
    // from there.
    notice(canvas_notice::PicturePlaced);
    EXPECT_EQ(sizeText(*p), "200,100");
    // With the base point in the centre the corners lie half the size away on either side: 200 / 2
    // = 100 and 100 / 2 = 50.
    EXPECT_DOUBLE_EQ(d1().x, -100);
    EXPECT_DOUBLE_EQ(d1().y, -50);
    EXPECT_DOUBLE_EQ(d2().x, 100);
    EXPECT_DOUBLE_EQ(d2().y, 50);

    type(p->ComboBCalc11, QStringLiteral("300"));
    enter(p->ComboBCalc11);
    // One value is taken as the width, and the height follows from the picked picture: 300 * 100 /
    // 200 = 150, so the upper corner lies at 75.
    EXPECT_EQ(sizeText(*p), "300,150");
    EXPECT_DOUBLE_EQ(box().SunPo.FmP_x, 300);
    EXPECT_DOUBLE_EQ(d2().y, 75);

    // Without the aspect both values count.
    p->CheckBox1->click();
    EXPECT_EQ(box().SunPo.TateyokoHi, 0);
    type(p->ComboBCalc11, QStringLiteral("40,70"));
    enter(p->ComboBCalc11);
    // Half of the typed 40 and 70; the picture's own proportion no longer plays a part.
    EXPECT_DOUBLE_EQ(d2().x, 20);
    EXPECT_DOUBLE_EQ(d2().y, 35);
}

TEST_F(ImagePanel, TheBasePointAndTheAngleTurnTheOffsets)
{
    auto p = open();
    // With the aspect off, the 200 by 100 passed in the loop is used as it stands.
    p->CheckBox1->setChecked(false);
    struct Case {
        int entry;
        double angle;
        Tpointdbl want1, want2;
    };
    // The lower left corner is turned about the base point, and the second corner is that result
    // plus (200, 100), unturned. From the centre at 90 degrees, (-100, -50) turns to (50, -100),
    // and the second is (250, 0). With the lower left corner as base the offset is zero, so the
    // angle does not matter. 359.9995 counts as no turn: a real one would shift the corners by
    // almost 0.001, far beyond the 1e-9 allowed below.
    const Case cases[] = {
        {TFrame15::Bcenter, 90, {50, -100}, {250, 0}},
        {TFrame15::Bcenter, 359.9995, {-100, -50}, {100, 50}},
        {TFrame15::Bhidarid, 0, {0, 0}, {200, 100}},
        {TFrame15::Bhidarid, 37, {0, 0}, {200, 100}},
        {TFrame15::Bhidarid, 90, {0, 0}, {200, 100}},
        {TFrame15::BMigiu, 180, {200, 100}, {400, 200}},
        {TFrame15::BueC, 270, {-100, 100}, {100, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " angle " << c.angle);
        // The angle comes first, since both handlers below work out the offsets from it.
        box().SunPo.H_kakudo = c.angle;
        p->ComboBox1->setCurrentIndex(c.entry);
        p->ComboBox1Change();
        p->ComboBCalc11Click(200, 100);
        EXPECT_NEAR(d1().x, c.want1.x, 1e-9);
        EXPECT_NEAR(d1().y, c.want1.y, 1e-9);
        EXPECT_NEAR(d2().x, c.want2.x, 1e-9);
        EXPECT_NEAR(d2().y, c.want2.y, 1e-9);
    }

    // A right click on the canvas that read no point opens the picker.
    box().SunPo.H_kakudo = 0;
    // The answer is laid ready before the click, because the picker is asked within
    // AfterCanvasClick.
    popups.kitenAnswer = TFrame15::Bhidariu;
    p->AfterCanvasClick(1);
    EXPECT_EQ(popups.basePointCalls, 1);
    EXPECT_FALSE(popups.withAngleSeen);
    EXPECT_EQ(p->ComboBox1->currentIndex(), TFrame15::Bhidariu);
    // With the upper left corner as base and no angle, the lower corner lies the full height of
    // 100 below it.
    EXPECT_DOUBLE_EQ(d1().y, -100);

    // A click on "基点" goes back to the centre; the arrows leave the list
    // as it is.
    QTest::mouseClick(p->Label1, Qt::LeftButton);
    EXPECT_EQ(p->ComboBox1->currentIndex(), TFrame15::Bcenter);
    QTest::keyClick(p->ComboBox1, Qt::Key_Down);
    EXPECT_EQ(p->ComboBox1->currentIndex(), TFrame15::Bcenter);
}

TEST_F(ImagePanel, ModeButtonsAndMoveAfterThem)
{
    auto p = open();
    p->SpeedButton4->click();
    EXPECT_EQ(box().FButonType, dtpictureKakudai);
    p->SpeedButton5->click();
    EXPECT_EQ(box().FButonType, dtpictureDel);
    p->SpeedButton7->click();
    EXPECT_EQ(box().FButonType, dtpicturezen);
    p->SpeedButton8->click();
    EXPECT_EQ(box().FButonType, dtpicturehai);
    // Pressed last, after four other modes: the panel opens in this mode, so pressing it first
    // would show nothing.
    p->SpeedButton2->click();
    EXPECT_EQ(box().FButonType, dtpictureMove);
    EXPECT_TRUE(p->SpeedButton2->isChecked());
    // At least one refresh is asked for; which button caused it is left open.
    EXPECT_GE(layerBarRefreshes, 1);
}

TEST_F(ImagePanel, ClearingEveryPictureAsksFirst)
{
    auto p = open();
    const QString red = writePng("r.png", 10, 10);
    ASSERT_TRUE(box().MyDraw1->BitMapdata_add(0, 0, 50, 50, 0, 0, red, 0, false));
    // Set before the press, as the question is asked and answered inside click().
    boxes.answerWith(platform::MsgResult::Cancel);
    p->SpeedButton3->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("復活はできません！よろしいですか？"));
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Warning);
    // Cancel leaves the count at one picture.
    EXPECT_EQ(box().MyDraw1->BitMap_Ban, 1);

    boxes.answerWith(platform::MsgResult::OK);
    p->SpeedButton3->click();
    EXPECT_EQ(box().MyDraw1->BitMap_Ban, 0);
    // Clearing must empty the slot too, not merely set the count to zero, or the old file name
    // would remain in it.
    EXPECT_TRUE(box().MyDraw1->MyBitMapData[0].FileName.isEmpty());
}

TEST_F(ImagePanel, AFileIsPlacedPickedAndItsSizeShown)
{
    auto p = open();
    const QString file = writePng("wide.png", 40, 20);
    // False means the chooser was cancelled. It is still recorded, so asked holds one request
    // afterwards.
    popups.files.push_back({false, {}});
    p->SpeedButton11->click();
    EXPECT_EQ(box().MyDraw1->BitMap_Ban, 0) << "cancelled";
    ASSERT_EQ(popups.asked.size(), 1u);
    EXPECT_FALSE(popups.asked[0].save);
    // value(0) gives an empty string for an empty list, so an absent filter fails the expectation
    // instead of stopping the program.
    EXPECT_TRUE(popups.asked[0].filters.value(0).startsWith(QStringLiteral("すべて (*.gif")));

    // Starts from the deleting mode to show that placing a picture goes back to moving.
    box().FButonType = dtpictureDel;
    popups.files.push_back({true, file});
    p->SpeedButton11->click();
    // Delivers the canvas's queued notices; the size box is filled by one of them.
    canvas.bus->flush();
    EXPECT_EQ(box().MyDraw1->MyBitMapData[0].FileName, file);
    EXPECT_EQ(box().FButonType, dtpictureMove);
    EXPECT_TRUE(box().S_Switch);
    // The width is the 200 set at opening and the height follows the file: 200 * 20 / 40 = 100.
    EXPECT_EQ(sizeText(*p), "200,100");
    EXPECT_DOUBLE_EQ(d1().x, -100);
}

// A picture file its reader cannot take is told in the program's words:
// what it is not, after the file's name, nothing placed.
TEST_F(ImagePanel, APictureThatCannotBeReadIsToldInJapanese)
{
    auto p = open();
    // The first two begin like a real PNG and JPEG and then break off, so a look at the opening
    // bytes is not enough to turn them down; the third is no metafile from its first byte and gets
    // its own reason.
    const struct {
        const char* name;
        QByteArray bytes;
        const char16_t* reason;
    } cases[] = {
        {"broken.png", QByteArray("\x89PNG\r\n\x1a\n not a picture"), u"画像ファイルとして読めません。壊れているか、拡張子の形式ではありません。"},
        {"broken.jpg", QByteArray("\xFF\xD8\xFF\xE0 cut"), u"画像ファイルとして読めません。壊れているか、拡張子の形式ではありません。"},
        {"text.wmf", QByteArray("plain text, no metafile"), u"メタファイル（wmf、emf）ではありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = folder.filePath(c.name);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closing writes the buffered bytes out before the panel reads the file.
        f.close();
        // Boxes add up over the loop, so they are cleared for the count of one to belong to this
        // case.
        boxes.clear();
        popups.files.push_back({true, file});
        p->SpeedButton11->click();
        canvas.bus->flush();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, file + QStringLiteral(" を開けません。\n") + QString::fromUtf16(c.reason));
        EXPECT_EQ(box().MyDraw1->BitMap_Ban, 0);
    }
}

TEST_F(ImagePanel, TheClipboardsPictureIsSavedLowerCaseAsABitmapAndPlaced)
{
    auto p = open();
    auto& clip = platform::Clipboard::System().backend();
    // An empty set of data stands for a clipboard without a picture, whatever was on it before.
    clip.replace(std::make_unique<QMimeData>());
    p->SpeedButton6->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("ｸﾘｯﾌﾟﾎﾟｰﾄﾞに画像(bmp,emf)ﾃﾞｰﾀｰがありません。"));
    // The clipboard is looked at first: with no picture there, the user is not asked for a file
    // name.
    EXPECT_TRUE(popups.asked.empty());

    QImage image(30, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    clip.replace(std::move(data));
    popups.files.push_back({true, folder.filePath("Site Photo.BMP")});
    p->SpeedButton6->click();
    canvas.bus->flush();
    // Only the file name is put in lower case. The folder keeps its spelling, as on a
    // case-sensitive system the path would otherwise lead elsewhere.
    const QString saved = folder.filePath("site photo.bmp");
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(QImage(saved).size(), QSize(30, 10));
    EXPECT_TRUE(popups.asked.back().save);
    const RBitMapData& placed = box().MyDraw1->MyBitMapData[0];
    EXPECT_EQ(placed.FileName, saved);
    EXPECT_EQ(placed.imageNo, PictureBmp);
    EXPECT_TRUE(box().S_Switch);
    // 200 * 10 / 30 is 66.67, shown rounded as 67.
    EXPECT_EQ(sizeText(*p), "200,67");

    // A folder that cannot be written: told, nothing placed.
    popups.files.push_back({true, folder.filePath("no/such/folder/x.bmp")});
    boxes.clear();
    p->SpeedButton6->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // The one picture is that of the successful save above.
    EXPECT_EQ(box().MyDraw1->BitMap_Ban, 1);

    // A picture the user made read-only: told with the reason, the file as
    // it was, nothing placed.
    const QByteArray before = [&] {
        // Kept to compare later; a failed open would give empty bytes.
        QFile f(saved);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_TRUE(QFile::setPermissions(saved, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Another colour than the saved blue, so that an overwrite would change the file's bytes.
    image.fill(Qt::red);
    data = std::make_unique<QMimeData>();
    data->setImageData(image);
    clip.replace(std::move(data));
    popups.files.push_back({true, saved});
    boxes.clear();
    p->SpeedButton6->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, saved + QStringLiteral(" に保存できませんでした。\n") + qt_error_string(EACCES));
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == before);
    EXPECT_EQ(box().MyDraw1->BitMap_Ban, 1);
    // Gives the owner the right to write again before the folder is cleared away.
    QFile::setPermissions(saved, QFile::ReadOwner | QFile::WriteOwner);
}

// クリップ画像 saved over a bitmap of 600 054 bytes, the disk full after
// 794 624 bytes of the new one (4 800 054): told with the system's reason,
// the old bitmap byte for byte, nothing beside it, nothing placed.
TEST_F(ImagePanel, TheClipboardsPictureSavedOverABitmapOnAFullDiskKeepsTheOldOne)
{
    auto p = open();
    const QString bitmap = folder.filePath("site.bmp");
    // At three bytes a pixel a row takes 600 bytes, a multiple of four, so BMP adds no padding:
    // 600 * 1000 plus 54 bytes of headers is 600 054.
    QImage old(200, 1000, QImage::Format_RGB888);
    old.fill(Qt::green);
    ASSERT_TRUE(old.save(bitmap, "BMP"));
    QFile oldFile(bitmap);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    const QByteArray before = oldFile.readAll();
    oldFile.close();
    ASSERT_EQ(before.size(), 600054);
    // Hidden files are listed too, so that a temporary file left behind by the failed save would
    // be noticed.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

    QImage image(1600, 1000, QImage::Format_RGB32);
    image.fill(Qt::blue);
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    platform::Clipboard::System().backend().replace(std::move(data));
    popups.files.push_back({true, bitmap});
    {
        // The limit holds inside these braces only, round the save; the checks that follow run
        // without it.
        const testsupport::FileSizeLimit full(794624);
        p->SpeedButton6->click();
    }
    canvas.bus->flush();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // The full disk is imitated by a limit on file size, so the system's reason is EFBIG and not
    // the one for a lack of space.
    EXPECT_EQ(boxes.boxes()[0].text, bitmap + QStringLiteral(" に保存できませんでした。\n") + qt_error_string(EFBIG));
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE so that a failure prints the size and not 600 000 bytes of
    // content.
    EXPECT_TRUE(oldFile.readAll() == before) << oldFile.size() << " bytes";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
    EXPECT_EQ(box().MyDraw1->BitMap_Ban, 0);
}

} // namespace

} // namespace panels_image_test
