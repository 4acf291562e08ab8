// The main window's pen choice at the cursor and its quick command window:
// made at start-up when the settings ask for it, recorded by the settings
// writer, and kept showing the write pen.

#include "canvas/tcadbox.h"
#include "ui/controls/pen_button.h"
#include "ui/dialogs/pen_choice_popup.h"
#include "ui/dialogs/quick_command_window.h"
#include "ui/mainwindow/main_window.h"

#include <QAction>
#include <QCursor>

#include <array>

namespace ui {

void TFRycad1::BindPenActions()
{
    BindAction(50, [this](QObject* s) { Action50Execute(s); });
}

void TFRycad1::Action50Execute(QObject*)
{
    TcadBox& b = *cadBox1;
    TS_Erabu d(this, b, MSpeedButton1);
    d.PlaceCentredOn(QCursor::pos());
    d.irocopy(b.Pen_color, static_cast<uint8_t>(b.FPencol - 1), static_cast<uint8_t>(b.FPentyp - 1));
    d.exec();
    // The window's own record of the button follows what it now shows.
    FSencolor = MSpeedButton1->FSencolor;
    Fpstyle = MSpeedButton1->Fpstyle;
    MSpeedButton1->update();
    QuickPenShow();
}

void TFRycad1::QuickWindowCreate(int left, int top)
{
    if (mquick2)
        return;
    std::array<QAction*, QuickCommandActions.size()> actions{};
    for (size_t i = 0; i < actions.size(); ++i)
        actions[i] = Action[static_cast<size_t>(QuickCommandActions[i])];
    mquick2 = new Tmquick2(this, *cadBox1, MSpeedButton1, actions);
    mquick2->move(left, top);
    mquick2->show();
    CheckAction(Action[47]);
}

void TFRycad1::QuickWindowClose()
{
    Action[47]->setChecked(false);
    if (mquick2) {
        Tmquick2* q = mquick2;
        mquick2 = nullptr;
        q->close(); // it frees itself
    }
}

void TFRycad1::QuickPenShow()
{
    if (mquick2)
        mquick2->ShowPen();
}

} // namespace ui
