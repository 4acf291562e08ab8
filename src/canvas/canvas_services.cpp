/*
 * Creates, moves and destroys the slot groups here because the header only forward-declares them,
 * and a unique_ptr needs the complete type to delete its group.
 */
#include "canvas/canvas_services.h"

#include "canvas/slots/ring_slots.h"
#include "canvas/slots/gesture_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/slots/pick_slots.h"
#include "canvas/slots/selection_slots.h"
#include "canvas/slots/copy_slots.h"
#include "canvas/slots/draw_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/slots/picture_slots.h"
#include "canvas/slots/fill_slots.h"
#include "canvas/slots/dimension_slots.h"
#include "canvas/slots/curve_slots.h"
#include "canvas/slots/line_build_slots.h"
#include "canvas/slots/member_slots.h"
#include "canvas/slots/print_slots.h"

// Allocates every group up front: the accessors dereference their pointers unchecked, so a group
// added to the header needs its line here too.
CanvasServices::CanvasServices()
    : ring_(std::make_unique<RingSlots>())
    , gesture_(std::make_unique<GestureSlots>())
    , redraw_(std::make_unique<RedrawSlots>())
    , prompt_(std::make_unique<PromptSlots>())
    , snap_(std::make_unique<SnapSlots>())
    , pick_(std::make_unique<PickSlots>())
    , selection_(std::make_unique<SelectionSlots>())
    , copy_(std::make_unique<CopySlots>())
    , draw_(std::make_unique<DrawSlots>())
    , text_(std::make_unique<TextSlots>())
    , picture_(std::make_unique<PictureSlots>())
    , fill_(std::make_unique<FillSlots>())
    , dimension_(std::make_unique<DimensionSlots>())
    , curve_(std::make_unique<CurveSlots>())
    , lineBuild_(std::make_unique<LineBuildSlots>())
    , member_(std::make_unique<MemberSlots>())
    , print_(std::make_unique<PrintSlots>())
{
}

CanvasServices::~CanvasServices() = default;
// The groups keep their addresses, so references taken through the accessors stay valid, but the
// source is left with null pointers and its accessors must not be called.
CanvasServices::CanvasServices(CanvasServices&&) noexcept = default;
// Frees the groups held before, so references into them dangle afterwards.
CanvasServices& CanvasServices::operator=(CanvasServices&&) noexcept = default;
