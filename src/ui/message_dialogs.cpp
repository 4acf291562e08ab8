/*
 * Turns a message request into a Qt message box and the pressed button back into a platform
 * result. The table kButtons joins each request flag to its Qt button and its result and is read
 * in both directions: BuildMessageBox goes from flags to buttons, ShowMessageBoxWindow from the
 * button to the result. A new kind of button needs a row there, or it is neither shown nor
 * reported.
 */
#include "ui/message_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <utility>

namespace ui {

namespace {

struct ButtonRow {
    platform::MsgButton flag;
    QMessageBox::StandardButton button;
    platform::MsgResult result;
};

// In the order the buttons stand in the box.
constexpr std::array<ButtonRow, 7> kButtons{{
    {platform::MbYes, QMessageBox::Yes, platform::MsgResult::Yes},
    {platform::MbNo, QMessageBox::No, platform::MsgResult::No},
    {platform::MbOK, QMessageBox::Ok, platform::MsgResult::OK},
    {platform::MbCancel, QMessageBox::Cancel, platform::MsgResult::Cancel},
    {platform::MbAbort, QMessageBox::Abort, platform::MsgResult::Abort},
    {platform::MbRetry, QMessageBox::Retry, platform::MsgResult::Retry},
    {platform::MbIgnore, QMessageBox::Ignore, platform::MsgResult::Ignore},
}};

QMessageBox::Icon IconOf(platform::MsgKind kind)
{
    switch (kind) {
    case platform::MsgKind::Warning: return QMessageBox::Warning;
    case platform::MsgKind::Error: return QMessageBox::Critical;
    case platform::MsgKind::Confirmation: return QMessageBox::Question;
    case platform::MsgKind::Information: break;
    }
    // Reached for Information and for any value outside the enumeration.
    return QMessageBox::Information;
}

} // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const platform::MessageRequest& request,
                                             QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(IconOf(request.kind));
    box->setText(request.text);
    box->setWindowTitle(request.caption.isEmpty() ? QApplication::applicationDisplayName()
                                                  : request.caption);
    // A request that names no buttons gets OK, so it can still be answered.
    const unsigned wanted = request.buttons != 0 ? request.buttons : unsigned(platform::MbOK);
    QMessageBox::StandardButtons buttons;
    for (const ButtonRow& row : kButtons)
        if (wanted & row.flag)
            buttons |= row.button;
    box->setStandardButtons(buttons);
    const platform::MsgResult wantedDefault = platform::DefaultAnswer(request);
    // The default is set when its button is also among those wanted; otherwise the choice is left
    // to Qt.
    for (const ButtonRow& row : kButtons)
        if ((wanted & row.flag) && row.result == wantedDefault)
            box->setDefaultButton(row.button);
    return box;
}

platform::MsgResult ShowMessageBoxWindow(const platform::MessageRequest& request)
{
    std::unique_ptr<QMessageBox> box = BuildMessageBox(request, QApplication::activeWindow());
    const int pressed = box->exec();
    for (const ButtonRow& row : kButtons)
        if (pressed == row.button)
            return row.result;
    // Reached when exec returns a value that no row of the table holds.
    return platform::MsgResult::None;
}

} // namespace ui
