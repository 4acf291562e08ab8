#pragma once
// The cross-line cursor of the canvas: a horizontal and a vertical arm
// through the mouse point across the visible window, tilted by the drawing's
// axis angle, with optional graduation ticks at a real-size spacing. The
// segments are computed here and drawn by the canvas in XOR (drawing them
// again erases them).

#include "canvas/command_object.h"
#include "model/rdata.h"

#include <cstdint>
#include <vector>

class TcadBox;
struct CanvasServices;
class CommandRegistry;

// A list of plain line records (kind 0, ends x1, y1, x2, y2).
using TRRData = std::vector<Rdata>;

// The graduation settings of the cursor ring, one record for the program
// (MemoriSettei of the main settings file).
struct RMemoriSet {
    double Memori_Lx = 1000;   // tick spacing on the horizontal arm, real size
    double Memori_Ly = 1000;   // tick spacing on the vertical arm, real size
    double Memori_de = 2;      // short tick height, screen millimetres
    double Memori_de2 = 4;     // long tick height, screen millimetres
    bool Memori_hyozi = false; // ticks shown
    uint8_t Memori_totukan = 5; // every n-th tick from the cursor is long
};
extern RMemoriSet MemoriSet;

class TRingobj : public CommandObject {
public:
    TRingobj() = default;

    // Window corners, copied from the canvas before each computation.
    double FRleft_x = 0, FRleft_y = 0;
    double FRRight_x = 0, FRRight_y = 0;
    int32_t kazu = 0; // index of the last segment written
    TRRData FRingData; // segment 0 the horizontal arm, 1 the vertical arm, then ticks

    // Shortens the list to i segments (a drawing pass that gave up keeps
    // exactly what it drew).
    void cut(int32_t i);
    // Recomputes the segments for the cross point, the tilt in degrees, the
    // zoom factor (screen mm per world mm) and the write group's scale;
    // _typ is not read.
    void KeiSan(double _xx, double _yy, double _kkatamuki, double _Bairitu, double _scale,
                uint8_t _typ);
};

namespace canvas {

// The ring object of the canvas (null when the canvas has none).
TRingobj* RingObject(TcadBox& box);

// The modes in which the ring shows with the setting "only while a range is
// being selected".
bool IsRingMode(int mode);

// Fills the resident slots of the ring and the grid objects.
void RegisterCanvasResidents(CommandRegistry& registry);

// Fills the ring and cursor slots of the services.
void InstallRingServices(CanvasServices& services);

} // namespace canvas
