/*
 * Writes the settings held by the given object to their file and, on failure, shows an error
 * naming the file before returning false.
 */
#include "ui/dialogs/settings_file_save.h"

#include "platform/ini_file.h"
#include "platform/message_box.h"

namespace ui {

bool SaveSettingsFile(platform::IniFile& ini)
{
    if (ini.updateFile())
        return true;
    QString text = QStringLiteral("設定ファイルに書き込めませんでした。\n%1").arg(ini.fileName());
    if (!ini.errorString().isEmpty())
        text += u'\n' + ini.errorString();
    platform::MessageDlg(text, platform::MsgKind::Error, platform::MbOK);
    return false;
}

} // namespace ui
