#pragma once
// The program's application object: every dialog text of the program is
// shown as a message box window, and an error that reaches the event loop is
// shown in one and the program runs on.

#include "platform/message_box.h"

#include <QApplication>

class QTranslator;

namespace ui {

// Loads the toolkit's own Japanese texts (the buttons and labels of standard
// dialogs: "はい", "キャンセル", "開く" ...) into the running application. The
// translator belongs to the application; null when the texts are not
// installed.
QTranslator* InstallToolkitJapaneseTexts();

class RyApplication : public QApplication {
public:
    RyApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    platform::MessageHandlerToken messageBoxes_;
};

} // namespace ui
