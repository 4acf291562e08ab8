/*
 * Connects the tangent and regular polygon modes to the canvas. One registration call gives the
 * registry a factory for the resident polygon, the press, move and release handlers of the modes,
 * their band functions and two cancel hooks. The polygon sits in a holder in the canvas's resident
 * slot, and Takakukei finds it there again for code that has only the canvas.
 */
#include "commands/tangent_polygon/tangent_polygon_family.h"

#include <memory>

#include "canvas/command_object.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/tangent_polygon/polygon_commands.h"
#include "commands/tangent_polygon/regular_polygon.h"
#include "commands/tangent_polygon/tangent_circle_commands.h"
#include "commands/tangent_polygon/tangent_commands.h"

namespace {

// The polygon object stays free of the canvas; this holder lets the canvas
// keep it among its resident objects and empty it on cancel.
class RegularPolygonHolder : public CommandObject {
public:
    // Empties the polygon in place, so a pointer obtained from Takakukei still points to the same
    // object afterwards.
    void Cls() override { polygon.cls(); }
    TTakakukeiobj polygon;
};

} // namespace

// The returned pointer is borrowed: the holder owns the polygon, and the pointer dies with it.
TTakakukeiobj* Takakukei(TcadBox& box)
{
    // The cast yields null both for an empty slot and for a resident of another type.
    auto* holder = dynamic_cast<RegularPolygonHolder*>(box.MyTakakukei1.get());
    return holder ? &holder->polygon : nullptr;
}

void RegisterTangentPolygonFamily(CommandRegistry& registry, CanvasServices& /*services*/)
{
    // The type made here must stay the one Takakukei casts to, or that lookup returns null.
    registry.setResident(ResidentSlot::MyTakakukei1,
                         [](TcadBox&) { return std::make_unique<RegularPolygonHolder>(); });
    registry.setHandlers(dttakakukeikotei,
                         {takakukeikotei_Down, takakukeikotei_Move, takakukeikotei_Up});
    registry.setHandlers(dttakakukeiFree, {takakukeiFree_Down, takakukeiFree_Move, takakukeiFree_Up});
    registry.setHandlers(dtSeSenTenEn, {SeSenTenEn_Down, SeSenTenEn_Move, SeSenTenEn_Up});
    registry.setHandlers(dtSeSenEnEn, {SeSenEnEn_Down, SeSenEnEn_Move, SeSenEnEn_Up});
    registry.setHandlers(dtEnSeSen3ten, {EnSeSen3ten_Down, EnSeSen3ten_Move, EnSeSen3ten_Up});
    registry.setHandlers(dtEnSeSen3tenN, {EnSeSen3tenN_Down, EnSeSen3tenN_Move, EnSeSen3tenN_Up});
    registry.setHandlers(dtEnSeSen3sen, {EnSeSen3sen_Down, EnSeSen3sen_Move, EnSeSen3sen_Up});
    registry.setHandlers(dtSesentenSitei,
                         {SesentenSitei_Down, SesentenSitei_Move, SesentenSitei_Up});
    registry.setHandlers(dtSesenKakuSitei,
                         {SesenKakuSitei_Down, SesenKakuSitei_Move, SesenKakuSitei_Up});
    registry.setCancel(CancelSlot::Sesen_Esc, [](TcadBox& b) { Sesen_Esc(b); });
    // Only modes with a rubber figure get a band; dtSeSenTenEn and dtSeSenEnEn preview nothing and
    // are left out.
    for (Sbuttontype mode : {dttakakukeikotei, dttakakukeiFree})
        registry.setModeBand(mode, Takakukei_Band);
    for (Sbuttontype mode : {dtEnSeSen3ten, dtEnSeSen3tenN, dtEnSeSen3sen})
        registry.setModeBand(mode, RubberCircle_Band);
    for (Sbuttontype mode : {dtSesentenSitei, dtSesenKakuSitei})
        registry.setModeBand(mode, Sesen_Band);
    registry.setCancel(CancelSlot::TakakuBuzai_Esc, [](TcadBox& b) { TakakuBuzai_Esc(b); });
}
