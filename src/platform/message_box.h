#pragma once
// Every dialog text of the program goes through one function, so that the
// user interface can show it and tests can record and answer it.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

enum class MsgKind { Information, Warning, Error, Confirmation };

// Buttons of a message box, combined as flags.
enum MsgButton : unsigned {
    MbOK = 1u << 0,
    MbCancel = 1u << 1,
    MbYes = 1u << 2,
    MbNo = 1u << 3,
    MbAbort = 1u << 4,
    MbRetry = 1u << 5,
    MbIgnore = 1u << 6,
};

enum class MsgResult { None, OK, Cancel, Yes, No, Abort, Retry, Ignore };

struct MessageRequest {
    QString text;
    QString caption;     // empty: the application's title
    MsgKind kind = MsgKind::Information;
    unsigned buttons = MbOK;
    MsgResult defaultButton = MsgResult::None; // None: the first button
};

using MessageHandler = std::function<MsgResult(const MessageRequest&)>;

// Shows the box through the installed handler and returns the button pressed.
// Without a handler (no user interface yet) the text goes to standard error
// and the default button is the answer.
MsgResult ShowMessageBox(const MessageRequest& request);

// The plain information box with one OK button.
void ShowMessage(const QString& text);

// Warning, error and question boxes with the given buttons.
MsgResult MessageDlg(const QString& text, MsgKind kind, unsigned buttons,
                     MsgResult defaultButton = MsgResult::None);

// The error box of a save that failed: "<file> に保存できませんでした。" with
// the system's reason on the line below, so that every save tells why in
// the same words.
void ShowSaveFailure(const QString& file, const QString& reason);

// The button a box answers with when nobody is asked.
MsgResult DefaultAnswer(const MessageRequest& request);

// Installs a handler for as long as the returned token lives; releasing the
// token gives the previous handler back.
class MessageHandlerToken {
public:
    MessageHandlerToken() = default;
    MessageHandlerToken(MessageHandlerToken&&) noexcept;
    MessageHandlerToken& operator=(MessageHandlerToken&&) noexcept;
    MessageHandlerToken(const MessageHandlerToken&) = delete;
    MessageHandlerToken& operator=(const MessageHandlerToken&) = delete;
    ~MessageHandlerToken();

private:
    friend MessageHandlerToken InstallMessageHandler(MessageHandler handler);
    explicit MessageHandlerToken(std::shared_ptr<MessageHandler> previous);
    std::shared_ptr<MessageHandler> previous_;
    bool active_ = false;
};

[[nodiscard]] MessageHandlerToken InstallMessageHandler(MessageHandler handler);

// The tests' handler: records every box and answers from a queue of answers
// (then with each box's default button).
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    void answerWith(MsgResult r) { answers_.push_back(r); }
    const std::vector<MessageRequest>& boxes() const { return boxes_; }
    void clear() { boxes_.clear(); }

private:
    std::vector<MessageRequest> boxes_;
    std::vector<MsgResult> answers_;
    MessageHandlerToken token_;
};

} // namespace platform
