#include "ui/mainwindow/application.h"

#include "platform/message_box.h"
#include "ui/message_dialogs.h"

#include <exception>

namespace ui {

RyApplication::RyApplication(int& argc, char** argv)
    : QApplication(argc, argv), messageBoxes_(platform::InstallMessageHandler(ShowMessageBoxWindow))
{
}

bool RyApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        platform::MessageDlg(QString::fromUtf8(e.what()), platform::MsgKind::Error, platform::MbOK);
    } catch (...) {
        platform::MessageDlg(QStringLiteral("Exception"), platform::MsgKind::Error, platform::MbOK);
    }
    return false;
}

} // namespace ui
