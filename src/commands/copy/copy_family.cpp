#include "commands/copy/copy_family.h"

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "canvas/slots/copy_slots.h"
#include "commands/copy/copy_preview.h"
#include "commands/copy/back_erase.h"
#include "commands/copy/clip_stock.h"
#include "commands/copy/copy_click_steps.h"
#include "commands/copy/free_copy.h"
#include "commands/copy/held_copy_placing.h"
#include "commands/copy/pitch_copies.h"
#include "commands/copy/range_hatch.h"
#include "model/tdrawinp.h"

void RegisterCopyFamily(CommandRegistry& registry, CanvasServices& services)
{
    for (Sbuttontype mode : {dtCopyFree, dtIdoFree})
        registry.setHandlers(mode, {CopyFree_Down, CopyFree_Move, CopyFree_Up});
    for (Sbuttontype mode : {dtcopyMenseki, dtCopyTazuMen, dtCopyZukei}) {
        registry.setHandlers(mode, {CopyMenseki_Down, CopyMenseki_Move, CopyMenseki_Up});
        // A right click places the held figures (a connection, a splice, the
        // stock) at the point it read: the circle there marks a placing
        // done and goes with the preview when the pointer leaves.
        registry.setLeaveErase(mode, [](TcadBox& b) { b.EraseSnapMarkers(); });
    }
    for (Sbuttontype mode : {dtCopyFree, dtIdoFree, dtcopyMenseki, dtCopyTazuMen, dtCopyZukei})
        registry.setModeBand(mode, CopyPreview_Band);
    registry.setCancel(CancelSlot::CopyFree_Esc, CopyFree_Esc);
    // The kind byte the callers pass (always 10) chooses nothing.
    services.copy().CopyData_Kesi = [](TcadBox& box, int heiko, int, double su_x, double su_y,
                                       double x, double y, double kakudo, double b_x, double b_y) {
        CopyData_Kesi(box, heiko, su_x, su_y, x, y, kakudo, b_x, b_y);
    };
    services.copy().Clip_Get = [](TcadBox& box, double bai, int32_t typ) { Clip_Get(box, bai, typ); };
    services.copy().Clip_Scale_hen = [](TcadBox& box) { Clip_Scale_hen(box); };
    services.copy().Copy_add = [](Tdrawinp& store, double x, double y) { store.Copy_add(x, y); };
    // Always handled: the caller then adds the copy into the operation the
    // back-erase began.
    services.copy().SenUrakesi_Zikou = [](TcadBox& box, int heiko, double x0, double y0,
                                          double kx, double ky, double kakudo, double b_x,
                                          double b_y) {
        SenUrakesi_Zikou(box, heiko, x0, y0, kx, ky, kakudo, b_x, b_y);
        return true;
    };
    // The range hatch takes the place of the copy: always handled.
    services.copy().UrakesiHachi_Zikou = [](TcadBox& box, int heiko, double x0, double y0,
                                            double kx, double ky, double kakudo, double b_x,
                                            double b_y) {
        UrakesiHachi_Zikou(box, heiko, x0, y0, kx, ky, kakudo, b_x, b_y);
        return true;
    };
    services.copy().UrakesiHachi_Zikou2 = [](TcadBox& box, int heiko, double x0, double y0,
                                             double kx, double ky, double kakudo, double b_x,
                                             double b_y) {
        UrakesiHachi_Zikou2(box, heiko, x0, y0, kx, ky, kakudo, b_x, b_y);
        return true;
    };
    // Handled whenever it runs, also when no position results: the caller
    // then places nothing rather than one plain copy.
    services.copy().CopyPitch_Add = [](TcadBox& box, double st_x, double st_y, double Do_x,
                                       double Do_y) {
        CopyPitch_Add(box, st_x, st_y, Do_x, Do_y);
        return true;
    };
}
