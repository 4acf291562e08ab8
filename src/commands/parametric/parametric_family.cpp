#include "commands/parametric/parametric_family.h"

#include "canvas/command_registry.h"
#include "commands/copy/copy_click_steps.h"
#include "commands/curves/pending_outline.h"
#include "commands/parametric/figure_point_input.h"
#include "commands/parametric/line_placement.h"

void RegisterParametricFamily(CommandRegistry& registry)
{
    registry.setHandlers(dthenkeizukei, {HenkeiZukei_Down, HenkeiZukei_Move, HenkeiZukei_Up});
    registry.setHandlers(dtCopyHenkeiZukei,
                         {CopyHenkeiZukei_Down, CopyHenkeiZukei_Move, CopyHenkeiZukei_Up});
    registry.setHandlers(dtCopyHenkeiZukei2,
                         {CopyHenkeiZukei2_Down, CopyHenkeiZukei2_Move, CopyHenkeiZukei2_Up});
    // The rubber segment of the point input and the previews along the
    // lines; their cancels are the outline's and the copy modes'.
    registry.setModeBand(dthenkeizukei, OutlineBand);
    for (Sbuttontype mode : {dtCopyHenkeiZukei, dtCopyHenkeiZukei2})
        registry.setModeBand(mode, CopyPreview_Band);
}
