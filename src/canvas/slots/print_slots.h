#pragma once
// The print primitives, filled by the printing family: each turns world
// coordinates into the printer pixels of print range bun_No and draws only
// what lies in that range, in the canvas's current pen.

#include "canvas/slots/slot_types.h"

#include "platform/tcolor.h"

struct PrintSlots {
    // A segment with its line type; true when something was drawn.
    std::function<bool(TcadBox&, double x1, double y1, double x2, double y2, uint8_t typ,
                       platform::GdiCanvas&, uint8_t bun_No)>
        SenTodPrint = [](TcadBox&, double, double, double, double, uint8_t, platform::GdiCanvas&,
                         uint8_t) { return false; };
    // A rectangle by two opposite corners, when it meets the range.
    std::function<void(TcadBox&, double X1, double Y1, double X2, double Y2, platform::GdiCanvas&,
                       uint8_t bun_No)>
        RectangledPrint = [](TcadBox&, double, double, double, double, platform::GdiCanvas&,
                             uint8_t) {};
    // A circle, arc or elliptic arc with its line type; the Dot form is the
    // thin-pen method for a pen one pixel wide.
    using ArcPrint = std::function<bool(TcadBox&, double X1, double Y1, double r, double henpei,
                                        double s_kaku, double e_kaku, double katamuki,
                                        uint8_t typ, platform::GdiCanvas&, uint8_t bun_No)>;
    ArcPrint Arcd2Print = [](TcadBox&, double, double, double, double, double, double, double,
                             uint8_t, platform::GdiCanvas&, uint8_t) { return false; };
    ArcPrint Arcd2PrintDot = [](TcadBox&, double, double, double, double, double, double, double,
                                uint8_t, platform::GdiCanvas&, uint8_t) { return false; };
    // Text string `text` of style M_NO from (X, Y) towards (sX, sY);
    // yokotate 32 is vertical. _col is used when the print text colour is 1
    // or 2; _Bcol is the shadow background.
    std::function<void(TcadBox&, double X, double Y, double sX, double sY, double _kakudo,
                       int text, int yokotate, int M_NO, TColor _col, TColor _Bcol,
                       platform::GdiCanvas&, uint8_t bun_No, bool _kage_on)>
        MoziPrint2 = [](TcadBox&, double, double, double, double, double, int, int, int, TColor,
                        TColor, platform::GdiCanvas&, uint8_t, bool) {};
    // A point of the colour and size pen_ban; true when drawn.
    std::function<bool(TcadBox&, double X1, double Y1, TColor color, double pen_ban,
                       platform::GdiCanvas&, uint8_t bun_No)>
        TendPrint = [](TcadBox&, double, double, TColor, double, platform::GdiCanvas&, uint8_t) {
            return false;
        };

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("SenTodPrint", SenTodPrint);
        f("RectangledPrint", RectangledPrint);
        f("Arcd2Print", Arcd2Print);
        f("Arcd2PrintDot", Arcd2PrintDot);
        f("MoziPrint2", MoziPrint2);
        f("TendPrint", TendPrint);
    }
};
