#pragma once
// A regular polygon as the list of its sides, one line record per side. A
// pure computation: it draws nothing and touches neither canvas nor store.

#include <cstdint>
#include <vector>

#include "model/rdata.h"

using TRRData = std::vector<Rdata>;

// The ways of fixing a polygon (the panel's buttons), held in `_Sitei`.
enum TakakuWay : uint8_t {
    TakakuInscribedFixed = 0,      // 内接 with 固定: a corner on the circle, tilt fixed
    TakakuRadius = 1,              // 半径: the given size is the corner radius
    TakakuSide = 2,                // 辺: the given size is the side length
    TakakuCircumscribedFixed = 3,  // 外接 with 固定: the sides touch the circle
    TakakuInscribedFree = 4,       // 内接 with 自由: the first corner at the second point
    TakakuCircumscribedFree = 5,   // 外接 with 自由: a side touches the circle there
};

class TTakakukeiobj {
public:
    TTakakukeiobj() = default;

    // Drops a pending polygon.
    void cls() { FTakData.clear(); }

    // Computes the polygon about (_Dstart_x, _Dstart_y). The second point is
    // read by ways 0, 3, 4 and 5, the size by ways 1 and 2, the tilt by ways
    // 0-3. A way outside 0-5 computes nothing and keeps the previous result.
    void Keisan(int32_t _Kakusu, double _Dstart_x, double _Dstart_y, double _Dold_x,
                double _Dold_y, double _r, double _katamuki, uint8_t _Sitei);

    int32_t kakusu = 3;
    double px1 = 0, py1 = 0;
    double px2 = 0, py2 = 0;
    double r = 0;
    double katamuki = 0;
    uint8_t Sitei = 0;
    TRRData FTakData;
};
