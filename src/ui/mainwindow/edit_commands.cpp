// The editing actions of the main window that need no panel.

#include "canvas/tcadbox.h"
#include "commands/undo/undo_delete.h"
#include "model/tdrawinp.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/main_window.h"

namespace ui {

void TFRycad1::Action1Execute(QObject*)
{
    if (Undo2(*cadBox1)) {
        cadBox1->CornerNotice(QStringLiteral(" 完  了 "));
    } else {
        // After the new step's prompt, which the cancel of Back calls for:
        // coming later, it would write over this.
        RenewPromptAfterSwitch();
        cadBox1->Msg(QStringLiteral("戻す操作はありません"));
    }
    Tdrawinp& store = *cadBox1->MyDraw1;
    store.senmozikaku();
    Leiya1->leyson = store.Fleyson;
    Leiya1->update();
}

void TFRycad1::BindEditActions()
{
    BindAction(1, [this](QObject* sender) { Action1Execute(sender); });
}

} // namespace ui
