/*
 * Routes message boxes through one replaceable handler held in a shared slot. The message
 * functions build a request and pass it to ShowMessageBox, which calls the handler in that slot or
 * falls back to standard error and DefaultAnswer. Installing a handler returns a token holding the
 * one it replaced, so nested tokens must be released in reverse order of installation.
 */
#include "platform/message_box.h"

#include <cstdio>

namespace platform {

namespace {
std::shared_ptr<MessageHandler>& current()
{
    static std::shared_ptr<MessageHandler> handler;
    return handler;
}
} // namespace

MsgResult DefaultAnswer(const MessageRequest& request)
{
    // Taken as given, without checking that the button is among those offered.
    if (request.defaultButton != MsgResult::None)
        return request.defaultButton;
    // Priority order, not flag order: MbYes | MbNo | MbCancel (14) gives Yes, though MbCancel is
    // the lowest bit set.
    static const std::pair<MsgButton, MsgResult> order[] = {
        {MbYes, MsgResult::Yes},     {MbOK, MsgResult::OK},       {MbNo, MsgResult::No},
        {MbCancel, MsgResult::Cancel}, {MbAbort, MsgResult::Abort}, {MbRetry, MsgResult::Retry},
        {MbIgnore, MsgResult::Ignore},
    };
    for (const auto& [button, result] : order)
        if (request.buttons & button)
            return result;
    // Reached when no known flag is set, such as buttons == 0.
    return MsgResult::OK;
}

MsgResult ShowMessageBox(const MessageRequest& request)
{
    // Hold a reference: the handler may install another while it runs.
    const std::shared_ptr<MessageHandler> handler = current();
    // An empty std::function counts as no handler; calling it would throw.
    if (handler && *handler)
        return (*handler)(request);
    std::fprintf(stderr, "%s\n", request.text.toLocal8Bit().constData());
    return DefaultAnswer(request);
}

void ShowMessage(const QString& text)
{
    ShowMessageBox({text, QString(), MsgKind::Information, MbOK, MsgResult::OK});
}

MsgResult MessageDlg(const QString& text, MsgKind kind, unsigned buttons, MsgResult defaultButton)
{
    return ShowMessageBox({text, QString(), kind, buttons, defaultButton});
}

void ShowSaveFailure(const QString& file, const QString& reason)
{
    QString text = QStringLiteral("%1 に保存できませんでした。").arg(file);
    if (!reason.isEmpty())
        text += u'\n' + reason;
    MessageDlg(text, MsgKind::Error, MbOK);
}

MessageHandlerToken::MessageHandlerToken(std::shared_ptr<MessageHandler> previous)
    : previous_(std::move(previous)), active_(true)
{
}

MessageHandlerToken::MessageHandlerToken(MessageHandlerToken&& o) noexcept
    : previous_(std::move(o.previous_)), active_(o.active_)
{
    // The moved-from token must not restore anything when it is destroyed.
    o.active_ = false;
}

MessageHandlerToken& MessageHandlerToken::operator=(MessageHandlerToken&& o) noexcept
{
    if (this != &o) {
        if (active_)
            current() = std::move(previous_);
        previous_ = std::move(o.previous_);
        active_ = o.active_;
        o.active_ = false;
    }
    return *this;
}

MessageHandlerToken::~MessageHandlerToken()
{
    // A null previous_ is valid and brings back the standard error fallback.
    if (active_)
        current() = std::move(previous_);
}

MessageHandlerToken InstallMessageHandler(MessageHandler handler)
{
    auto previous = current();
    current() = std::make_shared<MessageHandler>(std::move(handler));
    return MessageHandlerToken(std::move(previous));
}

MessageBoxRecorder::MessageBoxRecorder()
{
    // The handler captures this; token_ is the last member, so it is destroyed first and
    // uninstalls the handler before the vectors go.
    token_ = InstallMessageHandler([this](const MessageRequest& r) {
        boxes_.push_back(r);
        if (!answers_.empty()) {
            const MsgResult a = answers_.front();
            answers_.erase(answers_.begin());
            return a;
        }
        return DefaultAnswer(r);
    });
}

} // namespace platform
