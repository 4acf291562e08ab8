/*
 * Installs the message box handler and the toolkit's Japanese texts while the application object
 * is built, and turns exceptions thrown during event delivery into error boxes.
 */
#include "ui/mainwindow/application.h"

#include "platform/message_box.h"
#include "ui/message_dialogs.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <exception>

namespace ui {

QTranslator* InstallToolkitJapaneseTexts()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

// The base class is built first, so QCoreApplication::instance() already exists when the body
// creates the translator as its child.
RyApplication::RyApplication(int& argc, char** argv)
    : QApplication(argc, argv), messageBoxes_(platform::InstallMessageHandler(ShowMessageBoxWindow))
{
    // The program speaks Japanese whatever the desktop's language.
    InstallToolkitJapaneseTexts();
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
    // Reached only after a caught exception: the box has been closed and the event is reported as
    // not handled.
    return false;
}

} // namespace ui
