#include "ui/mainwindow/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace ui {

namespace {

// The native drawing first: it is the one type every command reads and
// writes. Each type's filter names the extension a saved name without one
// takes.
struct DrawingFilter {
    const char* filter;
    const char* extension;
};
constexpr DrawingFilter kDrawingFilters[] = {
    {"RyCAD図面 (*.ryj *.RYJ)", ".ryj"},
    {"JWW図面 (*.jww *.JWW)", ".jww"},
};

QString Filters()
{
    QStringList filters;
    for (const DrawingFilter& f : kDrawingFilters)
        filters << QString::fromUtf8(f.filter);
    filters << QStringLiteral("すべてのファイル (*)");
    return filters.join(QStringLiteral(";;"));
}

QString ExtensionOfFilter(const QString& selectedFilter)
{
    for (const DrawingFilter& f : kDrawingFilters)
        if (selectedFilter == QString::fromUtf8(f.filter))
            return QString::fromLatin1(f.extension);
    return QStringLiteral(".ryj");
}

} // namespace

QString ExistingFolderOrHome(const QString& folder)
{
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

FileChooserAnswer ShowFileDialog(QWidget* owner, const FileChooserRequest& request)
{
    FileChooserAnswer answer;
    // A stored folder may name a drive or a folder this machine has not got
    // (the settings default is "c:\\"): the chooser starts at home then.
    QString start = ExistingFolderOrHome(request.folder);
    if (!request.presetName.isEmpty()) {
        const QFileInfo preset(request.presetName);
        start = QDir(ExistingFolderOrHome(preset.path())).filePath(preset.fileName());
    }
    QString selectedFilter;
    if (request.save) {
        answer.fileName = QFileDialog::getSaveFileName(owner, QStringLiteral("名前をつけて保存"),
                                                       start, Filters(), &selectedFilter);
        if (!answer.fileName.isEmpty() && QFileInfo(answer.fileName).suffix().isEmpty())
            answer.fileName += ExtensionOfFilter(selectedFilter);
    } else {
        answer.fileName = QFileDialog::getOpenFileName(owner, QStringLiteral("ﾌｧｲﾙを開く"), start,
                                                       Filters(), &selectedFilter);
    }
    answer.chosen = !answer.fileName.isEmpty();
    return answer;
}

} // namespace ui
