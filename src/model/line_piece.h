#pragma once
// A line piece with its pen data: what the trim, stretch and offset objects
// take in and give back, and what the hatch boundary and its hatch lines are
// made of. Only a value record; the figures themselves are Rdata.

#include <cstdint>
#include <vector>

struct RSendata {
    double x1 = 0, y1 = 0; // first end
    double x2 = 0, y2 = 0; // second end
    uint8_t typ = 0;       // line type
    uint8_t col = 0;       // pen
    uint8_t glp = 0;       // layer group
    uint8_t lay = 0;       // layer
    uint8_t flg = 0;       // marker; 2 marks a line whose second end is held at an earlier corner
};

using RHSendata = std::vector<RSendata>;
