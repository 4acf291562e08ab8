#include "ui/mainwindow/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace ui {

namespace {

// The native drawing first: it is the one type every command reads and
// writes.
QString Filters()
{
    return QStringLiteral("RyCAD図面 (*.ryj *.RYJ);;すべてのファイル (*)");
}

} // namespace

FileChooserAnswer ShowFileDialog(QWidget* owner, const FileChooserRequest& request)
{
    FileChooserAnswer answer;
    QString start = request.folder;
    if (!request.presetName.isEmpty())
        start = request.presetName;
    if (start.isEmpty())
        start = QDir::homePath();
    QString selectedFilter;
    if (request.save) {
        answer.fileName = QFileDialog::getSaveFileName(owner, QStringLiteral("名前をつけて保存"),
                                                       start, Filters(), &selectedFilter);
        if (!answer.fileName.isEmpty() && QFileInfo(answer.fileName).suffix().isEmpty())
            answer.fileName += QStringLiteral(".ryj");
    } else {
        answer.fileName = QFileDialog::getOpenFileName(owner, QStringLiteral("ﾌｧｲﾙを開く"), start,
                                                       Filters(), &selectedFilter);
    }
    answer.chosen = !answer.fileName.isEmpty();
    return answer;
}

} // namespace ui
