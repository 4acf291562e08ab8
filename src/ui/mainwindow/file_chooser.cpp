/*
 * Runs the toolkit's file dialog for a request and turns the result into an answer. One table
 * supplies both the filter rows offered and the extension added to a saved name, so the text the
 * dialog reports as selected can be looked up again. A request with its own filters bypasses that
 * table and uses its own default suffix.
 */
#include "ui/mainwindow/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace ui {

namespace {

struct FilterRow {
    const char16_t* filter;
    const char* extension; // given to a saved name without one
};
// The native drawing first: it is the one type every command reads and
// writes.
constexpr FilterRow kFilters[] = {
    {u"RyCAD図面 (*.ryj *.RYJ)", ".ryj"},
    {u"JWW図面 (*.jww *.JWW)", ".jww"},
    {u"JWC図面 (*.jwc *.JWC)", ".jwc"},
    {u"DXF図面 (*.dxf *.DXF)", ".dxf"},
    {u"すべてのファイル (*)", ".ryj"},
};

QString Filters()
{
    QStringList rows;
    for (const FilterRow& r : kFilters)
        rows << QString::fromUtf16(r.filter);
    return rows.join(QStringLiteral(";;"));
}

// Compares the whole filter text, so it works only on rows made from the same table; an empty or
// unknown filter gives ".ryj".
QString ExtensionOfFilter(const QString& filter)
{
    for (const FilterRow& r : kFilters)
        if (filter == QString::fromUtf16(r.filter))
            return QString::fromLatin1(r.extension);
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
    // The folder of the offered name is tested on its own: if it is gone, the file name is kept
    // and offered in the home folder.
    if (!request.presetName.isEmpty()) {
        const QFileInfo preset(request.presetName);
        start = QDir(ExistingFolderOrHome(preset.path())).filePath(preset.fileName());
    }
    QString selectedFilter;
    if (!request.filters.isEmpty()) {
        const QString filters = request.filters.join(QStringLiteral(";;"));
        answer.fileName =
            request.save
                ? QFileDialog::getSaveFileName(owner, request.title, start, filters, &selectedFilter)
                : QFileDialog::getOpenFileName(owner, request.title, start, filters, &selectedFilter);
        // indexOf gives -1 when the reported filter is not in the list, for instance when it stays
        // empty; the index then falls back to 0.
        answer.filterIndex = std::max<int>(0, static_cast<int>(request.filters.indexOf(selectedFilter)));
        if (request.save && !request.defaultSuffix.isEmpty() && !answer.fileName.isEmpty() &&
            QFileInfo(answer.fileName).suffix().isEmpty())
            answer.fileName += u'.' + request.defaultSuffix;
    } else if (request.save) {
        answer.fileName = QFileDialog::getSaveFileName(owner, QStringLiteral("名前をつけて保存"),
                                                       start, Filters(), &selectedFilter);
        if (!answer.fileName.isEmpty() && QFileInfo(answer.fileName).suffix().isEmpty())
            answer.fileName += ExtensionOfFilter(selectedFilter);
    } else {
        answer.fileName = QFileDialog::getOpenFileName(owner, QStringLiteral("ﾌｧｲﾙを開く"), start,
                                                       Filters(), &selectedFilter);
    }
    // An empty name is how the dialog reports a cancel, which is why the suffix steps above leave
    // an empty name alone.
    answer.chosen = !answer.fileName.isEmpty();
    return answer;
}

} // namespace ui
