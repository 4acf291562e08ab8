/*
 * Connects the two interactive steps of making a library figure to the command registry, and fills
 * the two copy slots through which figure files are saved and read. It must run before either
 * command is started or either slot is called.
 */
#include "commands/figure_library/figure_library_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/copy_slots.h"
#include "commands/copy/copy_click_steps.h"
#include "commands/figure_library/figure_file_saving.h"
#include "commands/figure_library/figure_range_selection.h"
#include "model/figure_file/own_figure_file.h"

void RegisterFigureLibraryFamily(CommandRegistry& registry, CanvasServices& services)
{
    registry.setHandlers(dtTateguHani, {TateguHani_Down, TateguHani_Move, TateguHani_Up});
    registry.setModeBand(dtTateguHani, TateguHani_Band);
    registry.setCancel(CancelSlot::TateguHani_Esc, TateguHani_Esc);
    // The base point's preview is the copy family's, and so is its cancel.
    registry.setHandlers(dtZukeiHozon, {ZukeiHozon_Down, ZukeiHozon_Move, ZukeiHozon_Up});
    registry.setModeBand(dtZukeiHozon, CopyPreview_Band);

    services.copy().ZukeiHozonziko = ZukeiHozonziko;
    // The reader lives only for this call. `out` is assigned after a successful read, so on false
    // the caller's contents are as before.
    services.copy().Zukei_Open = [](TcadBox&, const QString& fileName,
                                    const TRRmoziretu2& moziretu, FigureFileContents& out) {
        TMzukeiFileObj file;
        if (!file.Zukei_Open(fileName, moziretu))
            return false;
        out = file.TakeContents();
        return true;
    };
}
