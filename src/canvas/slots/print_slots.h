#pragma once
// The print frame and the printer primitives: the frame geometry is filled by
// the print-frame command, the primitives by the print layer
// (print::RegisterPrintPrimitives), which stands above the command families.
// The canvas's metafile of the print frame draws through the primitives.

#include "canvas/slots/slot_types.h"
#include "platform/tcolor.h"

#include <cstdint>

// A text figure as the printer text primitive prints it, in world
// coordinates: the turn of a turned frame already applied.
struct TextPrint {
    double X = 0, Y = 0;      // base point
    double sX = 0, sY = 0;    // end point
    double kakudo = 0;        // angle, degrees
    int32_t text = 0;         // index of the string in the store's list
    int32_t yokotate = 0;     // 32 vertical, anything else horizontal
    int32_t M_NO = 0;         // style
    TColor col = 0;           // text colour of colour modes 1 and 2
    TColor Bcol = 0;          // back colour
    uint8_t bun_No = 0;       // the sheet
    bool kage_on = false;     // shadows of framed texts
    double slant = 0;         // degrees
};

struct PrintSlots {
    // Turns the reference point (x1, y1) into the print frame's corners: (x1,
    // y1) becomes corner 1, (x2, y2) corner 2; an anchor kind above 8 writes
    // nothing. Nothing is written until it is filled.
    std::function<void(TcadBox&, double& x1, double& y1, double& x2, double& y2)>
        PrintWaku_Keisan = [](TcadBox&, double&, double&, double&, double&) {};

    // The printer primitives: world coordinates onto a printer page, false
    // when the element cannot reach the frame. Nothing is printed until the
    // print layer fills them.
    std::function<bool(TcadBox&, double x1, double y1, double x2, double y2, uint8_t typ,
                       platform::GdiCanvas&, uint8_t bun_No)>
        SenTodPrint = [](TcadBox&, double, double, double, double, uint8_t,
                         platform::GdiCanvas&, uint8_t) { return false; };
    std::function<void(TcadBox&, double X1, double Y1, double X2, double Y2,
                       platform::GdiCanvas&, uint8_t bun_No)>
        RectangledPrint = [](TcadBox&, double, double, double, double, platform::GdiCanvas&,
                             uint8_t) {};
    std::function<bool(TcadBox&, double X1, double Y1, TColor color, double pen_ban,
                       platform::GdiCanvas&, uint8_t bun_No)>
        TendPrint = [](TcadBox&, double, double, TColor, double, platform::GdiCanvas&,
                       uint8_t) { return false; };
    // Arcd2Print for pens wider than one pixel, Arcd2PrintDot for one-pixel pens.
    std::function<bool(TcadBox&, double X1, double Y1, double r, double henpei, double s_kaku,
                       double e_kaku, double katamuki, uint8_t typ, platform::GdiCanvas&,
                       uint8_t bun_No)>
        Arcd2Print = [](TcadBox&, double, double, double, double, double, double, double,
                        uint8_t, platform::GdiCanvas&, uint8_t) { return false; };
    std::function<bool(TcadBox&, double X1, double Y1, double r, double henpei, double s_kaku,
                       double e_kaku, double katamuki, uint8_t typ, platform::GdiCanvas&,
                       uint8_t bun_No)>
        Arcd2PrintDot = [](TcadBox&, double, double, double, double, double, double, double,
                           uint8_t, platform::GdiCanvas&, uint8_t) { return false; };
    // A text figure.
    std::function<void(TcadBox&, const TextPrint&, platform::GdiCanvas&)> MoziPrint2 =
        [](TcadBox&, const TextPrint&, platform::GdiCanvas&) {};

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("PrintWaku_Keisan", PrintWaku_Keisan);
        f("SenTodPrint", SenTodPrint);
        f("RectangledPrint", RectangledPrint);
        f("TendPrint", TendPrint);
        f("Arcd2Print", Arcd2Print);
        f("Arcd2PrintDot", Arcd2PrintDot);
        f("MoziPrint2", MoziPrint2);
    }
};
