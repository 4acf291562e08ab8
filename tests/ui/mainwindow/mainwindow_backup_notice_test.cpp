// The notice of a periodic backup on the window's canvas: written on its own
// in the corner where a step prompt may stand, and taken off after a while.

#include "ui/mainwindow_file_fixture.h"

#include <QImage>
#include <QRect>

#include <sstream>
#include <string>

namespace mainwindow_backup_notice_test {

namespace {

const QString kNotice = QStringLiteral("定期バックアップ完了");

// Where two pictures differ within the rectangle; empty when they agree.
std::string Differences(const QImage& got, const QImage& want, const QRect& area)
{
    int n = 0;
    QRect where;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((got.pixel(x, y) & 0xFFFFFFu) != (want.pixel(x, y) & 0xFFFFFFu)) {
                ++n;
                where |= QRect(x, y, 1, 1);
            }
    if (n == 0)
        return {};
    std::ostringstream out;
    out << n << " pixels differ, within x " << where.left() << ".." << where.right() << ", y "
        << where.top() << ".." << where.bottom();
    return out.str();
}

struct BackupNotice : filetest::FileWindowTest {
    // The window shown with a few lines drawn, and its canvas.
    TcadBox& shownWithLines()
    {
        exposeWindow();
        addLines(3);
        w->FullRepaint(false);
        settle();
        return *w->cadBox1;
    }
    // The corner: the canvas's top rows, where both texts are written.
    QRect corner() const { return QRect(0, 0, w->cadBox1->Width, 40); }
};

TEST_F(BackupNotice, StandsAloneInTheCornerAndGoesAfterAWhile)
{
    TcadBox& cad = shownWithLines();
    const QRect corner = this->corner();
    const QImage clean = cad.backBuffer.copy();

    // The tidy's result stands in the corner when the backup is made.
    cad.Gamen_Msg(QStringLiteral("完 了[3]"), false);
    w->Timer1Timer();
    ASSERT_TRUE(boxes.boxes().empty());
    settle();
    const QImage shown = cad.backBuffer.copy();
    // What the corner shows: the drawing with the notice alone on it.
    cad.Paint_original(false);
    cad.file_Msg(kNotice);
    EXPECT_EQ(Differences(shown, cad.backBuffer, corner), "");

    // A few seconds later the corner shows the drawing alone again.
    QTest::qWait(3300);
    settle();
    EXPECT_EQ(Differences(cad.backBuffer, clean, corner), "");
}

TEST_F(BackupNotice, APromptWrittenWhileItStandsTakesItOff)
{
    TcadBox& cad = shownWithLines();
    const QRect corner = this->corner();
    const QString prompt = QStringLiteral("完 了[3]");

    w->Timer1Timer();
    ASSERT_TRUE(boxes.boxes().empty());
    settle();
    // A command's prompt within the notice's few seconds: the corner shows
    // the prompt alone, as on the drawing without a notice.
    cad.Gamen_Msg(prompt, false);
    settle();
    const QImage shown = cad.backBuffer.copy();
    cad.Paint_original(false);
    cad.Gamen_Msg(prompt, false);
    EXPECT_EQ(Differences(shown, cad.backBuffer, corner), "");

    // The notice's time runs out: the prompt stays where it is.
    QTest::qWait(3300);
    settle();
    EXPECT_EQ(Differences(cad.backBuffer, shown, corner), "");
}

} // namespace

} // namespace mainwindow_backup_notice_test
