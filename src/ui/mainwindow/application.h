#pragma once
// The program's application object: every dialog text of the program is
// shown as a message box window, and an error that reaches the event loop is
// shown in one and the program runs on.

#include "platform/message_box.h"

#include <QApplication>

namespace ui {

class RyApplication : public QApplication {
public:
    RyApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    platform::MessageHandlerToken messageBoxes_;
};

} // namespace ui
