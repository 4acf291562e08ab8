// Telling the tool panels what happened: a message without parameters, posted
// to the window class named by Fmessage_name and handled after the posting
// routine has returned to the event loop.

#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "platform/notification_bus.h"

namespace {

bool IsCanvasNotice(int n)
{
    return n >= 100 && n <= 122 && n != 104 && n != 108;
}

platform::NotificationBus& BusOf(const TcadBox& b)
{
    return b.bus ? *b.bus : platform::NotificationBus::instance();
}

} // namespace

void TcadBox::PostNotification(int n)
{
    if (Fmessage_name == QLatin1String("FNO") || !IsCanvasNotice(n))
        return;
    BusOf(*this).post(Fmessage_name, platform::WM_USER + n);
}

void TcadBox::PostAnglePickNotification(Sbuttontype startedFrom)
{
    if (Fmessage_name == QLatin1String("FNO"))
        return;
    const bool drafter = startedFrom == dtDraf || startedFrom == dtDrafRen;
    BusOf(*this).post(drafter ? QStringLiteral("TFrame3") : Fmessage_name,
                      platform::WM_USER + canvas_notice::ValueTaken);
}
