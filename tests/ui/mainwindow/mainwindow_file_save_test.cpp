// Saving drawings through the window's own routines: save, save-as, the
// previous copy and the changed flag.

#include "ui/mainwindow_file_fixture.h"
#include "support/file_size_limit.h"

#include "model/store_fixtures.h"
#include "model/tdrawinp.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <cerrno>

namespace mainwindow_file_save_test {

namespace {

using filetest::FiguresIn;
using filetest::WriteDrawing;
using mainwindow_test::ReadFile;
using platform::MsgResult;

struct FileSaveTest : filetest::FileWindowTest {
    // plan.ryj with two lines, opened, and one line added.
    QString openPlanAndDraw()
    {
        const QString plan = at("plan.ryj");
        WriteDrawing(plan, 2);
        choose(plan);
        w->Open1Click();
        addLines(1);
        w->update_data = true;
        return plan;
    }
};

TEST_F(FileSaveTest, SavingOverKeepsThePreviousCopy)
{
    const QString plan = openPlanAndDraw();
    const QByteArray before = ReadFile(plan);
    w->Action48Execute(nullptr);

    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_EQ(ReadFile(at("plan.r$$")), before);
    EXPECT_EQ(FiguresIn(plan), 3);
    EXPECT_FALSE(w->update_data);
    EXPECT_FALSE(backsUpAtTheTick()) << "as written";
    // Nothing but the drawing and its previous copy: no temporary file left.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), (QStringList{"plan.r$$", "plan.ryj"}));
}

// A name as long as the folder takes (250 bytes of Japanese words with
// blanks): saved as, changed, and saved over with F7, in every kind.
TEST_F(FileSaveTest, ANameAsLongAsTheFolderTakesIsSavedOver)
{
    exposeWindow();
    for (const char* extension : {".ryj", ".jww", ".jwc", ".dxf"}) {
        SCOPED_TRACE(extension);
        QString name;
        while (name.toUtf8().size() + 14 + 4 <= 250)
            name += QStringLiteral(u"敷地 測量 ");
        while (name.toUtf8().size() + 4 < 250)
            name += u'x';
        name += QString::fromLatin1(extension);
        ASSERT_EQ(name.toUtf8().size(), 250);
        const QString plan = at(name);
        addLines(1);
        choose(plan);
        ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        const QByteArray first = ReadFile(plan);
        ASSERT_FALSE(first.isEmpty());

        addLines(2);
        QTest::keyClick(w.get(), Qt::Key_F7);
        settle();
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        EXPECT_NE(ReadFile(plan), first) << "the change is in the file";
        // The drawing and, for the kinds that keep one, its previous copy:
        // no temporary file is left beside them.
        for (const QString& f : QDir(work.path()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_TRUE(f == name || f.chopped(4) == name.chopped(4)) << f.toStdString();
        boxes.clear();
        for (const QString& f : QDir(work.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(at(f));
    }
}

TEST_F(FileSaveTest, NoPreviousCopyAwayFromFixedDisks)
{
    for (ui::DriveKind kind : {ui::DriveKind::Removable, ui::DriveKind::Remote,
                               ui::DriveKind::CdRom, ui::DriveKind::RamDisk}) {
        SCOPED_TRACE(int(kind));
        const QString plan = openPlanAndDraw();
        drive = kind;
        w->Action48Execute(nullptr);
        EXPECT_EQ(FiguresIn(plan), 3);
        EXPECT_FALSE(QFile::exists(at("plan.r$$")));
        drive = ui::DriveKind::Fixed;
    }
}

TEST_F(FileSaveTest, FailedWriteKeepsTheChangedFlagAndSaysSo)
{
    const QString plan = openPlanAndDraw();
    const QByteArray before = ReadFile(plan);
    // The folder is gone: neither the copy nor the drawing can be written.
    w->SaveFileName = at("gone/plan.ryj");
    w->Action48Execute(nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith(at("gone/plan.ryj") + QStringLiteral(u" に保存できませんでした。")));
    EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Error);
    EXPECT_TRUE(w->update_data);
    EXPECT_EQ(ReadFile(plan), before);
    EXPECT_FALSE(QFile::exists(at("plan.r$$")));

    // Save-as into a folder that does not exist: the name stays as well.
    w->SaveFileName = plan;
    boxes.clear();
    choose(at("gone/other.ryj"));
    EXPECT_FALSE(w->N15Click());
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(w->update_data);
    EXPECT_EQ(w->SaveFileName, plan);
    EXPECT_EQ(w->FileNameKeep1->FileNames()[0], plan);
}

// A disk that fills while the drawing is written, in every kind: the save
// says so with the system's reason, the drawing there before stays byte for
// byte beside its previous copy, nothing else is left, and the drawing still
// counts as changed.
TEST_F(FileSaveTest, ASaveOntoAFullDiskSaysWhyAndKeepsTheFileThereBefore)
{
    exposeWindow();
    for (const char* extension : {".ryj", ".jww", ".jwc", ".dxf"}) {
        SCOPED_TRACE(extension);
        const QString plan = at(QStringLiteral("plan") + QString::fromLatin1(extension));
        addLines(2);
        choose(plan);
        ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        const QByteArray before = ReadFile(plan);
        ASSERT_FALSE(before.isEmpty());
        const QStringList files = QDir(work.path()).entryList(QDir::Files | QDir::Hidden);

        addLines(20000);
        w->update_data = true;
        {
            const testsupport::FileSizeLimit full(before.size() + 4096);
            QTest::keyClick(w.get(), Qt::Key_F7);
            settle();
        }
        ASSERT_EQ(boxes.boxes().size(), 1u) << messages().join('|').toStdString();
        EXPECT_EQ(boxes.boxes()[0].kind, platform::MsgKind::Error);
        EXPECT_TRUE(messages()[0].startsWith(plan + QStringLiteral(u" に保存できませんでした。")))
            << messages()[0].toStdString();
        EXPECT_TRUE(messages()[0].endsWith(qt_error_string(EFBIG))) << messages()[0].toStdString();
        EXPECT_TRUE(ReadFile(plan) == before) << ReadFile(plan).size() << " bytes";
        EXPECT_TRUE(w->update_data);
        QStringList now = QDir(work.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& f : files)
            now.removeAll(f);
        EXPECT_EQ(now.size(), 1) << "the previous copy only: " << now.join(' ').toStdString();
        boxes.clear();
        for (const QString& f : QDir(work.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(at(f));
        w->cadBox1->MyDraw1->Fdata.clear();
    }
}

// The previous copy cannot be kept (a folder has its name): the save stops
// before the drawing is touched and says why, in the system's words.
TEST_F(FileSaveTest, APreviousCopyThatCannotBeKeptIsToldWithItsReason)
{
    const QString plan = openPlanAndDraw();
    const QByteArray before = ReadFile(plan);
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("plan.r$$")));
    w->Action48Execute(nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(messages()[0], plan + QStringLiteral(u" に保存できませんでした。\n前の図面を ") +
                                 at("plan.r$$") + QStringLiteral(u" に残せませんでした。\n") +
                                 qt_error_string(EISDIR));
    EXPECT_EQ(ReadFile(plan), before);
    EXPECT_TRUE(w->update_data);
}

TEST_F(FileSaveTest, OtherTypesAreRefusedNotReportedAsSaved)
{
    const QString plan = openPlanAndDraw();
    const struct {
        const char* name;
        const char16_t* message;
    } cases[] = {
        {"a.txt", u"このファイル名では保存できません。拡張子を .ryj、.jww、.jwc か .dxf にしてください。"},
        {"a", u"このファイル名では保存できません。拡張子を .ryj、.jww、.jwc か .dxf にしてください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Save-as to that name.
        boxes.clear();
        choose(at(c.name));
        EXPECT_FALSE(w->N15Click());
        EXPECT_EQ(messages(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_FALSE(QFile::exists(at(c.name)));
        EXPECT_TRUE(w->update_data);
        EXPECT_EQ(w->SaveFileName, plan);
        EXPECT_EQ(w->FileNameKeep1->FileNames()[0], plan);
        // Save under that name.
        boxes.clear();
        w->SaveFileName = at(c.name);
        w->Action48Execute(nullptr);
        EXPECT_EQ(messages(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_FALSE(QFile::exists(at(c.name)));
        EXPECT_TRUE(w->update_data);
        w->SaveFileName = plan;
    }
}

TEST_F(FileSaveTest, SaveAsWritesAndRenames)
{
    const QString plan = openPlanAndDraw();
    const QString copy = at("copy.ryj");
    choose(copy);
    EXPECT_TRUE(w->N15Click());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].save);
    EXPECT_EQ(asked[1].presetName, plan);
    EXPECT_EQ(FiguresIn(copy), 3);
    EXPECT_EQ(FiguresIn(plan), 2);
    EXPECT_FALSE(w->update_data);
    EXPECT_EQ(w->SaveFileName, copy);
    EXPECT_EQ(title(), "copy.ryj");
    EXPECT_EQ(w->FileNameKeep1->FileNames()[0], copy);
    EXPECT_FALSE(backsUpAtTheTick()) << "as written";
}

// Only JWW and DXF files keep solids: a .ryj or JWC save writes the rest,
// and its report says how many solids the file lacks; a JWW or DXF save
// reports nothing. No box stops the save.
TEST_F(FileSaveTest, ASaveThatCannotHoldTheSolidsSaysSo)
{
    const struct {
        const char* name;
        const char16_t* line;
    } cases[] = {
        {"solids.ryj", u"ソリッド 3個 は ryj ファイルに保存できないため、保存されていません"},
        {"solids.jwc", u"ソリッド 3個 は jwc ファイルに保存できないため、保存されていません"},
        {"solids.dxf", nullptr},
        {"solids.jww", nullptr},
    };
    openPlanAndDraw();
    Tdrawinp& store = *w->cadBox1->MyDraw1;
    ASSERT_TRUE(store.Filedata_add(storetest::Solid(0, 0, 10, 0, 10, 5, 3)));
    ASSERT_TRUE(store.Filedata_add(storetest::Solid(0, 0, 10, 5, 0, 5, 3)));
    // A quadrilateral read as two halves counts once.
    Rdata first = storetest::Solid(20, 0, 30, 0, 30, 5, 4);
    Rdata second = storetest::Solid(20, 0, 30, 5, 20, 5, 4);
    first.pflg1 = SolidFirstHalf;
    second.pflg1 = SolidSecondHalf;
    ASSERT_TRUE(store.Filedata_add(first));
    ASSERT_TRUE(store.Filedata_add(second));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        choose(at(c.name));
        EXPECT_TRUE(w->N15Click());
        EXPECT_TRUE(QFile::exists(at(c.name)));
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        if (c.line) {
            ASSERT_EQ(w->SaveReports().size(), 1u);
            EXPECT_EQ(w->SaveReports()[0].inventory.lines(), QStringList{QString::fromUtf16(c.line)});
        } else {
            EXPECT_TRUE(w->SaveReports().empty());
        }
    }
}

TEST_F(FileSaveTest, UnnamedAndEmptyDrawings)
{
    // An empty drawing is saved as any other: the chooser is asked.
    choose(at("empty.ryj"));
    EXPECT_TRUE(w->N15Click());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(FiguresIn(at("empty.ryj")), 0);
    EXPECT_EQ(w->SaveFileName, at("empty.ryj"));
    QFile::remove(at("empty.ryj"));
    w->SaveFileName.clear();
    asked.clear();

    // Save on an unnamed drawing runs save-as; cancelling it writes nothing.
    addLines(2);
    w->update_data = false;
    w->Action48Execute(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_TRUE(w->update_data);
    EXPECT_TRUE(w->SaveFileName.isEmpty());
    EXPECT_TRUE(QDir(work.path()).entryList(QDir::Files).isEmpty());

    choose(at("new.ryj"));
    w->Action48Execute(nullptr);
    EXPECT_EQ(FiguresIn(at("new.ryj")), 2);
    EXPECT_EQ(w->SaveFileName, at("new.ryj"));
    EXPECT_FALSE(w->update_data);
}

TEST_F(FileSaveTest, CloseQuestionYesRunsSaveAs)
{
    addLines(1);
    w->update_data = true;
    w->show();
    choose(at("closing.ryj"));
    boxes.answerWith(MsgResult::Yes);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(FiguresIn(at("closing.ryj")), 1);
    EXPECT_FALSE(w->update_data);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

// A click on the status bar's file-name panel, or right of it, opens a
// drawing (left button) or saves as (any other); the prompt and the zoom
// panels take no click.
TEST_F(FileSaveTest, AClickOnTheFileNamePanelOpensOrSavesAs)
{
    exposeWindow();
    const QString plan = at("plan.ryj");
    WriteDrawing(plan, 2);
    const auto clickPanel = [this](int panel, Qt::MouseButton button) {
        QLabel* label = w->StatusPanels[panel];
        QTest::mouseClick(label, button, Qt::NoModifier, label->rect().center());
        settle();
    };
    struct Case {
        int panel;
        Qt::MouseButton button;
        bool asks;
        bool save;
    };
    const Case cases[] = {
        {0, Qt::LeftButton, false, false}, {1, Qt::RightButton, false, false},
        {2, Qt::LeftButton, true, false},  {2, Qt::RightButton, true, true},
        {3, Qt::MiddleButton, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "panel " << c.panel << " button " << int(c.button));
        asked.clear();
        clickPanel(c.panel, c.button);
        ASSERT_EQ(asked.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(asked[0].save, c.save);
        }
    }
    // The left click opens what the chooser hands back.
    choose(plan);
    clickPanel(2, Qt::LeftButton);
    EXPECT_EQ(figures(), 2);
    EXPECT_EQ(w->SaveFileName, plan);
}

} // namespace

} // namespace mainwindow_file_save_test
