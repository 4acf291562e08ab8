#pragma once
// The object of the continuous-arc mode (TcadBox::MyKakuSokutei): the arc
// through three points, and the arcs the user has fixed but not yet
// committed, each with the first two of the points it was drawn through.

#include "canvas/command_object.h"
#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cstdint>
#include <vector>

class TcadBox;

struct RRenzokuKoData {
    Tpointdbl RDstart; // the arc's start point in the chain
    Tpointdbl RKold;   // the point it passes through
};

class TRenzokuKoobj : public CommandObject {
public:
    int32_t kazu = 0;
    double Kakudokeka = 0;
    // The arc the last successful Keisan computed.
    Rdata EnData{};
    std::vector<Rdata> EnHozonData;
    std::vector<RRenzokuKoData> PointData;

    // The arc from P1 to P3 through P2 into EnData. False (EnData as it
    // was) when two points lie within 0.01 of each other on both axes, the
    // three lie on one line or the radius comes out 0.
    bool Keisan(double _x1, double _y1, double _x2, double _y2, double _x3, double _y3);
    // Appends the arc through the three points as a pending arc. Three
    // points that admit no circle add nothing and give false: a pending arc
    // repeating the last rubber arc would start the next arc off the click.
    bool Add(double _x1, double _y1, double _x2, double _y2, double _x3, double _y3);
    // Drops the last pending arc (nothing when there is none).
    void Back();
    // Drops every pending arc; EnData stays.
    void Cls() override;
};

// The canvas's continuous-arc object; null when the canvas has none.
TRenzokuKoobj* RenzokuKo(TcadBox& box);
