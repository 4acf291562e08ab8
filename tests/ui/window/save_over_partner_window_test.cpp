// Saves over files the user did not make with this program, or may not
// write, as an office meets them: a partner's JWW plan with blocks saved over
// with F7 again and again keeps the partner's file as its ".jw$" and reports
// what the new file lacks; a partner's photo bundled in its drawing goes
// back with F7; a drawing the user made read-only is refused
// with the system's reason, of every kind, by F7 and by save as, and stays
// byte for byte with the drawing still changed; a folder that is gone is
// named as the cause.

#include "ui/mainwindow_file_fixture.h"

#include "canvas/tcadbox.h"
#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"
#include "exchange/jww_drawing_fixtures.h"
#include "exchange/jww_fixtures.h"
#include "model/tdrawinp.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace save_over_partner_window_test {

namespace {

using mainwindow_test::ReadFile;

struct SaveOverPartner : filetest::FileWindowTest {
    void SetUp() override
    {
        FileWindowTest::SetUp();
        exposeWindow();
    }
    void pressF7()
    {
        w->cadBox1->Msg(QString());
        QTest::keyClick(w.get(), Qt::Key_F7);
        settle();
    }
    QStringList reported() const
    {
        return w->SaveReports().empty() ? QStringList() : w->SaveReports().front().inventory.lines();
    }
};

// The plan of jwwtest::PartnersPlanWithBlocks, opened, a line drawn, F7, a
// line, F7: plan.jw$ is the partner's file byte for byte after both, and after a
// third F7 the next day; every save reports the blocks drawn as their
// figures, the definition nothing inserts, the dimension and the curve,
// and the version 6.00 written as 7.00.
TEST_F(SaveOverPartner, F7AgainAndAgainOverAPartnersPlanKeepsItAsItsCopy)
{
    const QString plan = at("plan.jww");
    const QByteArray received = jwwtest::PartnersPlanWithBlocks();
    ASSERT_TRUE(jwwtest::WriteFile(plan, received));
    openBy(0, plan);
    settle();
    ASSERT_GT(figures(), 0) << messages().join('|').toStdString();
    EXPECT_TRUE(w->cadBox1->FSource.otherProgram);

    for (int save = 0; save < 3; ++save) {
        SCOPED_TRACE(save);
        if (save == 2) {
            // The next day, from the program's own file.
            makeWindow();
            exposeWindow();
            openBy(0, plan);
            settle();
            ASSERT_GT(figures(), 0);
            EXPECT_FALSE(w->cadBox1->FSource.otherProgram);
        }
        addLines(1);
        boxes.clear();
        pressF7();
        EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
        EXPECT_TRUE(ReadFile(at("plan.jw$")) == received) << "the partner's file, byte for byte";
        EXPECT_TRUE(JwwWrittenHere(plan));
        JwwDocument written;
        ASSERT_TRUE(ReadJwwBytes(ReadFile(plan), written));
        EXPECT_EQ(std::count_if(written.JwwSen.begin(), written.JwwSen.end(),
                                [](const CDataSen& s) { return s.Root.m_lGroup == 1; }),
                  1)
            << "the line of a curve with its attribute, the lines drawn here with none";
        if (save == 2) {
            EXPECT_TRUE(w->SaveReports().empty()) << reported().join('|').toStdString();
            continue;
        }
        // The curve attribute goes back on the figure that had it.
        const QStringList lines = reported();
        ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("使われていないブロック定義 未使用 を書き出していません"));
        EXPECT_EQ(lines[1], QStringLiteral("ファイルのバージョン 6.00 を 7.00 で書き出しました"));
        EXPECT_EQ(lines.mid(2), (QStringList{QStringLiteral("ブロック 2個 を分解して書き出しました"),
                                             QStringLiteral("寸法 1個 を線と文字で書き出しました")}));
        EXPECT_EQ(w->cadBox1->Hint.trimmed(), filetest::kReportSentence.arg(4));
        ASSERT_EQ(w->SaveReports().size(), 1u);
        EXPECT_TRUE(w->SaveReports()[0].copyFromOutside);
    }
}

// A partner's shadow study opened as the window opens it, a line drawn, F7:
// the file written holds the partner's header field for field, but for the
// version, and its protected layer not editable on the screen.
TEST_F(SaveOverPartner, F7OverAPartnersShadowStudyKeepsItsHeader)
{
    const QString study = at("study.jww");
    const QByteArray received = jwwtest::PartnersShadowStudy();
    ASSERT_TRUE(jwwtest::WriteFile(study, received));
    openBy(0, study);
    settle();
    ASSERT_GT(figures(), 0) << messages().join('|').toStdString();
    EXPECT_EQ(w->cadBox1->MyDraw1->FRead_Check[1][4], LayerDisplayOnly);
    addLines(1);
    pressF7();
    JwwDocument sent, back;
    ASSERT_TRUE(ReadJwwBytes(received, sent));
    ASSERT_TRUE(ReadJwwBytes(ReadFile(study), back));
    sent.JWWHd.JW_DATA_VERSION = 700;
    EXPECT_TRUE(back.JWWHd == sent.JWWHd) << "the partner's header";
    EXPECT_EQ(back.JwwSen.size(), sent.JwwSen.size() + 1);
}

// A partner's site plan with a photo bundled in it, opened as the window
// opens it: the photo shows on the canvas in its place; F7 writes the photo
// back into the file's picture list under its name, byte for byte, with the
// text that places it as it came, and names nothing lost. Saved as a file
// of each other kind, which cannot carry the photo, the report names it.
TEST_F(SaveOverPartner, F7OverAPartnersSitePlanGivesItsPhotoBack)
{
    const QString site = at("site.jww");
    const JwwDocument sent = jwwdraw::PartnersSitePlan();
    ASSERT_TRUE(jwwtest::WriteFile(site, jwwdraw::FileOf(sent)));
    openBy(0, site);
    settle();
    ASSERT_EQ(figures(), 2) << messages().join('|').toStdString();
    TcadBox& cad = *w->cadBox1;
    const RBitMapData& photo = cad.MyDraw1->MyBitMapData[0];
    ASSERT_EQ(photo.imageNo, PictureJpeg);
    // The middle of its lower left quarter, green in the photo.
    w->FullRepaint();
    settle();
    const QRgb shown = cad.backBuffer.pixel(cad.WorldToPixelX(photo.x1 + 20),
                                            cad.WorldToPixelY(photo.y1 + 15));
    EXPECT_NEAR(qRed(shown), 0x60, 24);
    EXPECT_NEAR(qGreen(shown), 0xA0, 24);
    EXPECT_NEAR(qBlue(shown), 0x40, 24);

    addLines(1);
    pressF7();
    EXPECT_TRUE(boxes.boxes().empty()) << messages().join('|').toStdString();
    EXPECT_FALSE(reported().join('|').contains(QStringLiteral("画像")))
        << reported().join('|').toStdString();
    JwwDocument back;
    ASSERT_TRUE(ReadJwwBytes(ReadFile(site), back));
    EXPECT_TRUE(back.JwwImage == sent.JwwImage);
    ASSERT_EQ(back.JwwMoji.size(), 2u);
    EXPECT_TRUE(back.JwwMoji[1] == sent.JwwMoji[1]) << "the photo's text as it came";
    EXPECT_EQ(back.JwwSen.size(), 2u);

    for (const char* extension : {".dxf", ".ryj", ".jwc"}) {
        SCOPED_TRACE(extension);
        choose(at(QStringLiteral("site") + QLatin1String(extension)));
        ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        EXPECT_TRUE(reported().contains(QStringLiteral("同梱の画像 1個")))
            << reported().join('|').toStdString();
    }
}

// A drawing of each kind saved once here, then made read-only (chmod a-w)
// and changed: F7 and save as onto it are refused with the system's
// reason, as for its administrator too; the file and its copy stay as they
// were, and the drawing is still to be saved.
TEST_F(SaveOverPartner, AReadOnlyDrawingIsRefusedAndStaysAsItWas)
{
    for (const char* extension : {".ryj", ".jww", ".jwc", ".dxf"}) {
        SCOPED_TRACE(extension);
        const QString file = at(QStringLiteral("permit") + QLatin1String(extension));
        addLines(2);
        choose(file);
        ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = ReadFile(file);
        const QStringList folder = QDir(work.path()).entryList(QDir::Files | QDir::Hidden);
        for (const bool saveAs : {false, true}) {
            SCOPED_TRACE(saveAs ? "save as" : "F7");
            addLines(1);
            settle();
            boxes.clear();
            if (saveAs) {
                choose(file);
                EXPECT_FALSE(w->N15Click());
            } else {
                pressF7();
            }
            EXPECT_EQ(messages(), QStringList{file + QStringLiteral(" に保存できませんでした。\n") +
                                              qt_error_string(EACCES)});
            EXPECT_TRUE(ReadFile(file) == before);
            EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), folder) << "no copy, no part file";
            EXPECT_TRUE(w->DrawingChanged());
        }
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        w->Action[43]->trigger();
        settle();
    }
}

// The folder of the drawing was removed since it was opened: F7 names the
// folder and the system's reason, not the copy it could not make.
TEST_F(SaveOverPartner, AFolderThatIsGoneIsNamed)
{
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("sub")));
    const QString file = at("sub/plan.ryj");
    addLines(2);
    choose(file);
    ASSERT_TRUE(w->N15Click()) << messages().join('|').toStdString();
    ASSERT_TRUE(QDir(at("sub")).removeRecursively());
    addLines(1);
    boxes.clear();
    pressF7();
    EXPECT_EQ(messages(), QStringList{file + QStringLiteral(" に保存できませんでした。\nフォルダー ") + at("sub") +
                                      QStringLiteral(" に書き込めません。\n") + qt_error_string(ENOENT)});
    EXPECT_TRUE(w->DrawingChanged());
}

} // namespace
} // namespace save_over_partner_window_test
