#pragma once
// The program's message boxes as windows: the handler the running program
// installs for every dialog text (tests install a recorder instead).

#include "platform/message_box.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace ui {

// The box for a request: icon by kind, the requested buttons in the order
// the platform shows them, the default button (the first one when none is
// named) and the caption (the application's title when none is given).
std::unique_ptr<QMessageBox> BuildMessageBox(const platform::MessageRequest& request,
                                             QWidget* parent = nullptr);

// Shows the box modally over the active window and returns the pressed
// button (closing it with Esc presses the button Qt makes its escape button).
platform::MsgResult ShowMessageBoxWindow(const platform::MessageRequest& request);

} // namespace ui
