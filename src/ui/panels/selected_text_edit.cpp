/*
 * Reads the marked texts into a list, lets the batch correction popup edit that list, writes it
 * back on success, and restores the canvas mode on each path that cancels the selection.
 */
#include "ui/panels/selected_text_edit.h"

#include "canvas/canvas_host.h"
#include "canvas/selection/selection.h"
#include "canvas/tcadbox.h"
#include "commands/text/text_tidy_commands.h"
#include "model/layer_bar_state.h"
#include "ui/panels/panel_popups.h"

#include <QStringList>

namespace ui {

void EditSelectedTexts(QWidget* owner, PanelPopups& popups, TcadBox& canvas, LayerBarState* bar,
                       bool keepWhenNone)
{
    // Kept from before the reading starts, because All_Esc runs first at the end and the mode is
    // set again after it.
    const auto mode = canvas.FButonType;
    QStringList texts;
    bool read = false;
    {
        Hani_Hantenkobetu(canvas, 2);
        read = Mozi_ikkatusyusei_yomu(canvas, texts, false);
    }
    if (!read) {
        if (keepWhenNone)
            return;
        canvas.All_Esc(false);
        canvas.FButonType = mode;
        return;
    }
    LayerBarState none;
    const bool ok = popups.BatchTextCorrection(owner, canvas, bar ? *bar : none, texts);
    if (ok)
        Mozi_ikkatusyusei_haku(canvas, texts);
    canvas.All_Esc(false);
    canvas.FButonType = mode;
}

} // namespace ui
