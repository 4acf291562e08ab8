/*
 * Fills a single canvas slot, SenTanZa, with a lambda that captures nothing and forwards to the
 * global snap routine.
 */
#include "snap/snap_services.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/snap_slots.h"
#include "snap/snap_point.h"

namespace snap {

void RegisterSnapServices(CanvasServices& services)
{
    services.snap().SenTanZa = [](Tdrawinp& store, double& x, double& y, double bairitu, int hit_typ,
                           std::span<const Rdata> gridData, std::span<const Rmoziretu2> styles,
                           bool mozihit) {
        // x and y go through by reference, so a snap moves the caller's own point; on false it
        // stays unchanged.
        return ::SenTanZa(store, x, y, bairitu, hit_typ, gridData, styles, mozihit);
    };
}

} // namespace snap
