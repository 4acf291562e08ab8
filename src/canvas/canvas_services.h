#pragma once
// The routines the canvas core calls that live elsewhere: in the command
// families, in the redraw, and in the canvas parts that build on the core
// (cursor ring, gestures, hit commands). Each is a slot with a harmless
// default, filled by whoever implements it, so the core never includes them
// and can be tested with fakes.
//
// The slots stand in groups, one a family (canvas/slots/): a caller includes
// the group it calls, so a change to one family's slots recompiles only its
// callers. A test lists the slots still at their defaults once every family
// has registered.

#include <memory>

struct RingSlots;
struct GestureSlots;
struct RedrawSlots;
struct PromptSlots;
struct SnapSlots;
struct PickSlots;
struct SelectionSlots;
struct CopySlots;
struct DrawSlots;
struct TextSlots;
struct PictureSlots;
struct FillSlots;
struct DimensionSlots;
struct CurveSlots;
struct LineBuildSlots;
struct MemberSlots;
struct PrintSlots;

struct CanvasServices {
    CanvasServices();
    ~CanvasServices();
    CanvasServices(CanvasServices&&) noexcept;
    CanvasServices& operator=(CanvasServices&&) noexcept;

    RingSlots& ring() { return *ring_; }
    const RingSlots& ring() const { return *ring_; }
    GestureSlots& gesture() { return *gesture_; }
    const GestureSlots& gesture() const { return *gesture_; }
    RedrawSlots& redraw() { return *redraw_; }
    const RedrawSlots& redraw() const { return *redraw_; }
    PromptSlots& prompt() { return *prompt_; }
    const PromptSlots& prompt() const { return *prompt_; }
    SnapSlots& snap() { return *snap_; }
    const SnapSlots& snap() const { return *snap_; }
    PickSlots& pick() { return *pick_; }
    const PickSlots& pick() const { return *pick_; }
    SelectionSlots& selection() { return *selection_; }
    const SelectionSlots& selection() const { return *selection_; }
    CopySlots& copy() { return *copy_; }
    const CopySlots& copy() const { return *copy_; }
    DrawSlots& draw() { return *draw_; }
    const DrawSlots& draw() const { return *draw_; }
    TextSlots& text() { return *text_; }
    const TextSlots& text() const { return *text_; }
    PictureSlots& picture() { return *picture_; }
    const PictureSlots& picture() const { return *picture_; }
    FillSlots& fill() { return *fill_; }
    const FillSlots& fill() const { return *fill_; }
    DimensionSlots& dimension() { return *dimension_; }
    const DimensionSlots& dimension() const { return *dimension_; }
    CurveSlots& curve() { return *curve_; }
    const CurveSlots& curve() const { return *curve_; }
    LineBuildSlots& lineBuild() { return *lineBuild_; }
    const LineBuildSlots& lineBuild() const { return *lineBuild_; }
    MemberSlots& member() { return *member_; }
    const MemberSlots& member() const { return *member_; }
    PrintSlots& print() { return *print_; }
    const PrintSlots& print() const { return *print_; }

private:
    std::unique_ptr<RingSlots> ring_;
    std::unique_ptr<GestureSlots> gesture_;
    std::unique_ptr<RedrawSlots> redraw_;
    std::unique_ptr<PromptSlots> prompt_;
    std::unique_ptr<SnapSlots> snap_;
    std::unique_ptr<PickSlots> pick_;
    std::unique_ptr<SelectionSlots> selection_;
    std::unique_ptr<CopySlots> copy_;
    std::unique_ptr<DrawSlots> draw_;
    std::unique_ptr<TextSlots> text_;
    std::unique_ptr<PictureSlots> picture_;
    std::unique_ptr<FillSlots> fill_;
    std::unique_ptr<DimensionSlots> dimension_;
    std::unique_ptr<CurveSlots> curve_;
    std::unique_ptr<LineBuildSlots> lineBuild_;
    std::unique_ptr<MemberSlots> member_;
    std::unique_ptr<PrintSlots> print_;
};
