#pragma once
// The program's application object: an error that reaches the event loop is
// shown in a message box and the program runs on.

#include <QApplication>

namespace ui {

class RyApplication : public QApplication {
public:
    RyApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace ui
