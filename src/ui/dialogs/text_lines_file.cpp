#include "ui/dialogs/text_lines_file.h"

#include "platform/cp932.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

#include <QFileInfo>

#include <algorithm>

namespace ui {

QString ChooseTextFile(const FileChooser& choose, QWidget* owner, const QString& filter, bool save,
                       const QString& presetName)
{
    FileChooserRequest request;
    request.save = save;
    request.presetName = presetName;
    request.filters = {filter};
    const FileChooserAnswer answer = choose(owner, request);
    if (!answer.chosen)
        return {};
    QString path = answer.fileName;
    if (save && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    return path;
}

bool ReadTextLinesOrTell(const QString& path, QStringList& lines)
{
    QString error;
    if (platform::TextFile::ReadLines(path, lines, platform::TextEncoding::Cp932, &error))
        return true;
    platform::MessageDlg(QStringLiteral("ファイルを読み込めませんでした。\n%1").arg(error),
                         platform::MsgKind::Error, platform::MbOK);
    return false;
}

bool WriteTextLinesOrTell(const QString& path, const QStringList& lines)
{
    // Code page 932 as the peers read it, unless a text needs more.
    const bool cp932 = std::all_of(lines.begin(), lines.end(),
                                   [](const QString& l) { return platform::CanEncodeCp932(l); });
    platform::TextFile file(cp932 ? platform::TextEncoding::Cp932 : platform::TextEncoding::Utf8Bom);
    for (const QString& l : lines)
        file.line(l);
    QString error;
    if (file.save(path, &error))
        return true;
    platform::MessageDlg(QStringLiteral("ファイルに書き込めませんでした。\n%1").arg(error),
                         platform::MsgKind::Error, platform::MbOK);
    return false;
}

} // namespace ui
