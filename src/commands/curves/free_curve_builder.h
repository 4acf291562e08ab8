#pragma once
// The point-sequence object of the canvas (TcadBox::MySpline, resident). The
// free-curve command collects its picked points in it and turns them into
// the figure records of one of ten curve kinds (Keisan); the polygon range
// keeps the vertices of the polygon being entered in it and, when the
// polygon is closed, turns them into the edge records the marking passes
// test against (TakakuKeisan).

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
    // Division count of the last spline computation (kinds 0, 2, 6, 7).
    int32_t Bunkatu = 0;
    // Curve kind of the last Keisan.
    uint8_t Sb_Type = 0;
    // The result. Record 0 is a placeholder, the figures are records 1 ..
    // size - 1 in drawing order; an empty array means nothing was built.
    // After TakakuKeisan record 0 runs from (0, 0) to point 1 and is no
    // edge; record j joins point j to point j + 1, record kazu closes the
    // polygon back to point 1.
    std::vector<Rdata> SenHozonData;

    void Add(double _x1, double _y1);
    // Drops the last point (from one point: empties the object, result too).
    void Back();
    // The curve of kind `_type` (0 .. 9) through the points; another kind
    // only records itself in Sb_Type. `_Wariai` is the cloud-mark ratio
    // number of kind 4 (0: the program setting).
    void Keisan(int32_t _bunkatu, uint8_t _type, double _Wariai);
    void TakakuKeisan();
    // Drops the points and the result; Bunkatu and Sb_Type stay.
    void Cls() override;
};

// The canvas's point-sequence object; null when the canvas has none.
TSupuLineobj* SupuLine(TcadBox& box);
