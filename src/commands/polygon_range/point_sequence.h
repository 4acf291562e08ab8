#pragma once
// The point-sequence object of the canvas (TcadBox::MySpline, resident). The
// polygon range keeps the vertices of the polygon being entered in it and,
// when the polygon is closed, turns them into the edge records the marking
// passes test against.

#include "canvas/command_object.h"
#include "model/rdata.h"

#include <cstdint>
#include <vector>

class TcadBox;

class TSupuLineobj : public CommandObject {
public:
    // The points are elements 1 .. kazu; element 0 holds (0, 0) and is no
    // point. Both arrays are empty while kazu is 0.
    std::vector<double> Sp_X, Sp_Y;
    int32_t kazu = 0;
    // The edges of the closed polygon (TakakuKeisan): record 0 runs from
    // (0, 0) to point 1 and is no edge; record j joins point j to point j + 1,
    // record kazu closes the polygon back to point 1.
    std::vector<Rdata> SenHozonData;

    void Add(double _x1, double _y1);
    // Drops the last point (from one point: empties the object).
    void Back();
    void TakakuKeisan();
    void Cls() override;
};

// The canvas's point-sequence object; null when the canvas has none.
TSupuLineobj* SupuLine(TcadBox& box);
