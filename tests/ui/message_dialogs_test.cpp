/*
 * Turns message requests into Qt message boxes and checks the outcome from both ends. One test
 * builds a box per request and inspects it without showing it; the other runs the box modally and
 * lets a timer press a button. Both make sure of the widget application first, since Qt cannot
 * create widgets without it.
 */
#include "ui/message_dialogs.h"

#include "widget_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace message_dialogs_test {

namespace {

using platform::MessageRequest;
using platform::MsgKind;
using platform::MsgResult;

TEST(MessageDialogs, BoxesShowTheRequestedKindButtonsDefaultAndCaption)
{
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    // Requests with an empty caption are expected to show this name as the title, so the rows with
    // "RyCAD" depend on it being set before the boxes are built.
    QApplication::setApplicationDisplayName(QStringLiteral("RyCAD"));
    struct Case {
        MessageRequest request;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        QString caption;
    };
    // Rows that name no default expect Yes or OK to have it, and a request with button flags 0
    // still expects an OK button.
    const Case cases[] = {
        {{QStringLiteral(u"現図面を保存しますか？"), {}, MsgKind::Confirmation,
          platform::MbYes | platform::MbNo | platform::MbCancel},
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Yes, QStringLiteral("RyCAD")},
        {{QStringLiteral("a"), QStringLiteral("caption"), MsgKind::Warning,
          platform::MbOK | platform::MbCancel, MsgResult::Cancel},
         QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
         QStringLiteral("caption")},
        {{QStringLiteral("b"), {}, MsgKind::Error, platform::MbOK}, QMessageBox::Critical,
         QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("RyCAD")},
        {{QStringLiteral("c"), {}, MsgKind::Information, 0}, QMessageBox::Information,
         QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("RyCAD")},
        {{QStringLiteral("d"), {}, MsgKind::Error,
          platform::MbAbort | platform::MbRetry | platform::MbIgnore, MsgResult::Retry},
         QMessageBox::Critical, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
         QMessageBox::Retry, QStringLiteral("RyCAD")},
    };
    for (const Case& c : cases) {
        const auto box = ui::BuildMessageBox(c.request);
        EXPECT_EQ(box->text(), c.request.text);
        EXPECT_EQ(box->icon(), c.icon) << c.request.text.toStdString();
        EXPECT_EQ(box->standardButtons(), c.buttons) << c.request.text.toStdString();
        // QMessageBox answers null both for a missing default and for a button it does not have,
        // so without this check the comparison below could pass on two nulls.
        ASSERT_NE(box->defaultButton(), nullptr) << c.request.text.toStdString();
        EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton))
            << c.request.text.toStdString();
        EXPECT_EQ(box->windowTitle(), c.caption);
    }
}

TEST(MessageDialogs, ThePressedButtonIsTheAnswer)
{
    ASSERT_TRUE(uitest::EnsureWidgetApp());
    for (const auto& [button, result] :
         {std::pair{QMessageBox::No, MsgResult::No}, std::pair{QMessageBox::Cancel, MsgResult::Cancel},
          std::pair{QMessageBox::Yes, MsgResult::Yes}}) {
        // ShowMessageBoxWindow does not return until the box closes, so the click is queued
        // beforehand and runs inside the box's own event loop.
        QTimer::singleShot(0, [button = button] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(button)->click();
        });
        const MessageRequest request{QStringLiteral("q"), {}, MsgKind::Confirmation,
                                     platform::MbYes | platform::MbNo | platform::MbCancel};
        EXPECT_EQ(ui::ShowMessageBoxWindow(request), result);
    }
}

} // namespace

} // namespace message_dialogs_test
