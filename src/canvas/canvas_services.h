#pragma once
// The routines the canvas core calls that live elsewhere: in the command
// families, in the redraw, and in the canvas parts that build on the core
// (cursor ring, gestures, hit commands). Each is a slot with a harmless
// default, filled by whoever implements it, so the core never includes them
// and can be tested with fakes.

#include "canvas/shift_state.h"
#include "kernel/geometry/points.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

class TcadBox;
class Tdrawinp;
namespace platform {
class GdiCanvas;
class Direct2DCanvas;
} // namespace platform

struct CanvasServices {
    using Point = std::function<void(TcadBox&, ShiftState, double x, double y)>;

    // Cursor ring.
    std::function<void(TcadBox&)> Ring_Esc = [](TcadBox&) {};
    std::function<void(TcadBox&)> Ring_Draw = [](TcadBox&) {};
    Point Ring_Move = [](TcadBox&, ShiftState, double, double) {};
    Point Ring_Up = [](TcadBox&, ShiftState, double, double) {};
    Point Cursor_Set = [](TcadBox&, ShiftState, double, double) {};

    // Both-button gestures.
    Point Gesture_Down = [](TcadBox&, ShiftState, double, double) {};
    Point Gesture_Move = [](TcadBox&, ShiftState, double, double) {};
    Point Gesture_Up = [](TcadBox&, ShiftState, double, double) {};

    // The command chosen in the drag-direction menu, run on the release.
    std::function<void(TcadBox&, MouseButton, ShiftState, double x, double y)> HitCommand_Up =
        [](TcadBox&, MouseButton, ShiftState, double, double) {};

    // The full redraw; true when the user interrupted it.
    std::function<bool(TcadBox&, bool _phan, bool waku_han2)> Drawit =
        [](TcadBox&, bool, bool) { return false; };

    // Ends the highlight of a picked figure (nothing for -1).
    std::function<void(TcadBox&, int index)> Zukei_Redraw = [](TcadBox&, int) {};

    // Erases the copy-data preview at the given placement state.
    std::function<void(TcadBox&, int heikoEncyoku, int flag, double su_x, double su_y, double x,
                       double y, double kakudo, double b_x, double b_y)>
        CopyData_Kesi = [](TcadBox&, int, int, double, double, double, double, double, double,
                           double) {};

    // The right-click snap of the store (snap/): moves (x, y) to the nearest
    // characteristic point near it; false, with (x, y) unchanged, when there
    // is none. Nothing snaps until it is filled.
    std::function<bool(Tdrawinp&, double& x, double& y, double bairitu, int hit_typ,
                       std::span<const Rdata> gridData, std::span<const Rmoziretu2> styles,
                       bool mozihit)>
        SenTanZa = [](Tdrawinp&, double&, double&, double, int, std::span<const Rdata>,
                      std::span<const Rmoziretu2>, bool) { return false; };

    // The nearest line within 4 / Fbairitu of (x, y) on a visible layer (a
    // text by its base line): true with its end points.
    std::function<bool(TcadBox&, TpointDblDbl& line, double x, double y)> Sen_HitZahyo =
        [](TcadBox&, TpointDblDbl&, double, double) { return false; };

    // Draws one figure in the selected look (`selected`) or in its own look,
    // on the GDI canvas or, when `d2` is given, on that Direct2D canvas.
    std::function<void(TcadBox&, const Rdata& figure, bool selected, platform::GdiCanvas* gdi,
                       platform::Direct2DCanvas* d2)>
        Zukei_Look = [](TcadBox&, const Rdata&, bool, platform::GdiCanvas*,
                        platform::Direct2DCanvas*) {};

    // The right-button rule of the range modes: takes the marks off the
    // marked figures the rectangle takes (also those it only crosses with
    // Bubun) under the filter, and shows them in their own look. Nothing is
    // unmarked until it is filled.
    std::function<void(TcadBox&, double X1, double Y1, double X2, double Y2, double zikukaku,
                       bool Bubun)>
        Hani_Sentaku2 = [](TcadBox&, double, double, double, double, double, bool) {};
    // The single pick of the range modes: toggles the mark of the figure
    // nearest (X, Y) (texts only with `texts`); true with its index in No, or
    // false with No := -1. Nothing is picked until it is filled.
    std::function<bool(TcadBox&, int32_t& No, bool texts, double X, double Y)> HaniSentaku_Hit =
        [](TcadBox&, int32_t& No, bool, double, double) {
            No = -1;
            return false;
        };

    // Drops the hatch boundary that is kept between commands (erased and
    // freed with `all`); nothing is kept until it is filled.
    std::function<void(TcadBox&, bool all)> Hachiten_esc = [](TcadBox&, bool) {};

    // True when a placed picture lies in the view window.
    std::function<bool(TcadBox&)> Picture_ViewCheck = [](TcadBox&) { return false; };

    // ---- Gestures, drag menu and hit commands ----
    // The prompts, the status text, the snap marker and the rubber rectangle
    // they show, filled from the canvas's own routines of the same names.
    std::function<void(TcadBox&, const QString& text, bool flag)> Gamen_Msg =
        [](TcadBox&, const QString&, bool) {};
    std::function<void(TcadBox&, const QString& text, uint8_t kind)> Hint_Msg =
        [](TcadBox&, const QString&, uint8_t) {};
    std::function<void(TcadBox&, const QString& S)> Msg = [](TcadBox&, const QString&) {};
    std::function<void(TcadBox&, double x, double y, int typ)> HitTen_Mark =
        [](TcadBox&, double, double, int) {};
    std::function<void(TcadBox&, double x1, double y1, double x2, double y2, uint8_t typ)>
        BoxSenTos3 = [](TcadBox&, double, double, double, double, uint8_t) {};
    // The grid lines that the press-point snap takes as extra candidates.
    std::function<std::span<const Rdata>(TcadBox&)> GridData = [](TcadBox&) {
        return std::span<const Rdata>{};
    };
    // The routines of the families that the hit commands run.
    std::function<void(TcadBox&)> iikatusinexe = [](TcadBox&) {};
    std::function<void(TcadBox&)> iikatuBubunexe = [](TcadBox&) {};
    std::function<void(TcadBox&, bool _Tan_ren)> DrafRen_ZikouDraggu = [](TcadBox&, bool) {};
    std::function<void(TcadBox&, bool _Tan_ren)> RenSunpo_ZikouDraggu = [](TcadBox&, bool) {};
    std::function<void(TcadBox&, bool _Han)> SupuLine_Zikou = [](TcadBox&, bool) {};
    std::function<void(TcadBox&)> kyokusen3ten_Zikou = [](TcadBox&) {};
    // Paints the records of the pending continuous line (MyRenZokuSen) with
    // the pen the caller set.
    std::function<void(TcadBox&)> RenZokuSen_Paint = [](TcadBox&) {};
    // The convex rounding of the corner between two lines (the corner-trim
    // computation of the trimming commands, rounding kind 2): both lines,
    // picked at their midpoints, are cut back from their crossing by `size`
    // and joined by the arc tangent to both there. True with the shortened
    // lines in a and b and the arc (centre, radius, start and end angle,
    // tilt) in `arc`; false when no rounding came out.
    std::function<bool(Rdata& a, Rdata& b, Rdata& arc, double size)> KeisanMentori_Round =
        [](Rdata&, Rdata&, Rdata&, double) { return false; };
    // Reads the current clipboard stock into the copy data (texts into its
    // text list, the stock's group scales kept); _Typ is the six-digit option
    // code (up to 99999: the default). Nothing is read until it is filled.
    std::function<void(TcadBox&, double _Mozi_bai, int32_t _Typ)> Clip_Get =
        [](TcadBox&, double, int32_t) {};
    // Copies the marked figures into the copy data, shifted by (x, y).
    std::function<void(Tdrawinp&, double x, double y)> Copy_add = [](Tdrawinp&, double, double) {};
    // Deletes the text whose frame holds the point, as an operation of its
    // own, and takes it off the screen: true when a text was deleted. No
    // text is deleted until the text commands fill it.
    std::function<bool(TcadBox&, double x, double y)> Mozi_Sakuzyo = [](TcadBox&, double,
                                                                          double) { return false; };
    // The figure under a point: true with its index; false leaves Index.
    std::function<bool(TcadBox&, int32_t& Index, bool filter, double x, double y)> Zukei_Hit =
        [](TcadBox&, int32_t&, bool, double, double) { return false; };
    // The nearest line near a point: true with its end points.
    std::function<bool(TcadBox&, TpointDblDbl& line, double x, double y)> Sen_HitZahyo2 =
        [](TcadBox&, TpointDblDbl&, double, double) { return false; };
    // The nearest circle or arc on an editable layer near a point.
    std::function<bool(TcadBox&, double x, double y, Rdata& en)> En_HitData =
        [](TcadBox&, double, double, Rdata&) { return false; };
    // The point of a circle or arc taken by the one-eighth pick: the nearest
    // of its eight points in the direction of (px, py), or its centre.
    std::function<Tpointdbl(const Rdata& en, double px, double py, bool centre)> En4_Point =
        [](const Rdata& en, double, double, bool) { return Tpointdbl{en.ex1, en.ey1}; };
    // Hands a picked point to the command kept in FlgButonType.
    std::function<void(TcadBox&, double x, double y)> SenCyuTen_Up = [](TcadBox&, double, double) {};

    // ---- Painters the redraw calls that live elsewhere ----
    // The full redraw's text painters: the text record `rec` in colour state
    // ONhan, on the canvas's GDI canvas or on the redraw's Direct2D canvas.
    std::function<void(TcadBox&, platform::GdiCanvas&, const Rdata& rec, int ONhan)> Drawit_Mozi =
        [](TcadBox&, platform::GdiCanvas&, const Rdata&, int) {};
    std::function<void(TcadBox&, platform::Direct2DCanvas&, const Rdata& rec, int ONhan)>
        Drawit_Mozi2d = [](TcadBox&, platform::Direct2DCanvas&, const Rdata&, int) {};
    // The text drawers of the incremental redraw: base point (X, Y), end of
    // the base line (sX, sY), angle, style, string index, direction, colour
    // state.
    std::function<void(TcadBox&, double X, double Y, double sX, double sY, double _kakudo,
                       int m_no, int text, int yokotate, int ONhan, platform::GdiCanvas&)>
        MoziZukei = [](TcadBox&, double, double, double, double, double, int, int, int, int,
                       platform::GdiCanvas&) {};
    std::function<void(TcadBox&, double X, double Y, double sX, double sY, double _kakudo,
                       int m_no, int text, int yokotate, int ONhan, platform::Direct2DCanvas&)>
        MoziZukei2d = [](TcadBox&, double, double, double, double, double, int, int, int, int,
                         platform::Direct2DCanvas&) {};
    // The text box of the figure-array previews: the frame of a text whose
    // base line runs (X1, Y1)-(X2, Y2), of height h (world mm), angle and
    // direction (32: vertical), in the pen as it is.
    std::function<void(TcadBox&, platform::GdiCanvas&, double X1, double Y1, double X2, double Y2,
                       double h, double kakudo, int yokotate)>
        MoziWaku_Box = [](TcadBox&, platform::GdiCanvas&, double, double, double, double, double,
                          double, int) {};
    // Placed pictures into the view.
    std::function<void(TcadBox&, platform::GdiCanvas&)> Picture_Draw =
        [](TcadBox&, platform::GdiCanvas&) {};
    // Colour fills: kind 0 the screen form, 1 the print form of range `a`,
    // 2 the metafile form; Ironuri_Draw2 the screen form that the Direct2D
    // redraw runs on the GDI canvas, Ironuri_Drawd the fills on a Direct2D
    // canvas.
    std::function<void(TcadBox&, platform::GdiCanvas&, int kind, int a)> Ironuri_Draw =
        [](TcadBox&, platform::GdiCanvas&, int, int) {};
    std::function<void(TcadBox&, platform::GdiCanvas&, int kind, int a)> Ironuri_Draw2 =
        [](TcadBox&, platform::GdiCanvas&, int, int) {};
    std::function<void(TcadBox&, platform::Direct2DCanvas&, int kind, int a)> Ironuri_Drawd =
        [](TcadBox&, platform::Direct2DCanvas&, int, int) {};
    // The reference lines of the running dimension-line command, extended to
    // the view and painted on FCanvas (nothing in other modes).
    std::function<void(TcadBox&)> Sunposen_View = [](TcadBox&) {};
    // ---- Fills and the clipboard stock (their families fill these) ----
    // Rebuilds the colour-fill regions from the lines and arcs on layer 13
    // of every editable group whose ironuri_Typ is not 2. No fills until the
    // fill family is part of the program.
    std::function<void(Tdrawinp&)> iro_out = [](Tdrawinp&) {};
    // After a scale change in the clipboard paste mode: cancels the pending
    // commands, reads the stock into the copy data again at the write
    // group's scale and enters the paste placement again.
    std::function<void(TcadBox&)> Clip_Scale_hen = [](TcadBox&) {};
    // The line picked for a line symbol (MyBuzai's SenkiData1); null while
    // no member-figure object exists.
    std::function<const Rdata*(TcadBox&)> SenkiData1 = [](TcadBox&) -> const Rdata* {
        return nullptr;
    };

    // ---- Range erase ----
    // Marks again the figures whose marks the last clearing of the selection
    // ended. Nothing until the selection family fills it.
    std::function<void(TcadBox&)> Zen_HaniGet = [](TcadBox&) {};
    // Cuts and deletes inside the chosen cut-out range. Nothing until the
    // line-editing family fills it.
    std::function<void(TcadBox&)> Kiritori_Sakuzyo = [](TcadBox&) {};
    // Removes the last vertex of the polygon outline being entered. Nothing
    // until the curve family fills it.
    std::function<void(TcadBox&)> SupuLine_Back = [](TcadBox&) {};

    // ---- Opening drawings and placing pictures ----
    // Recomputes the end point of every text of the drawing from the text
    // styles (after a drawing was read). Nothing until the text family fills it.
    std::function<void(TcadBox&)> Moziokosahen = [](TcadBox&) {};
    // Adds an image file as a placed picture at the world origin on the write
    // group and layer, picked for moving, and announces it. Empty until the
    // pictures family fills it; callers then place the picture through the
    // store themselves.
    std::function<void(TcadBox&, const QString& fname)> pictureAdd;
};
