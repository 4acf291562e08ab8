#pragma once
// The figure fill of a region: of the lines of a figure placed over a
// region, the parts inside the region come back as new line records.
// Inside is the even-odd rule over all boundary segments together, so
// several outlines in any order make one region and an outline inside
// another makes a hole. Nothing is repeated or laid out here: every
// pattern line is used where the caller placed it.
//
// A pure object on the kernel and the store's records; one object serves
// one fill.

#include "commands/hatch/hatch_boundary.h"
#include "kernel/geometry/hatch_crossings.h"
#include "model/rdata.h"

#include <array>
#include <cstdint>
#include <vector>

class THachiZuobj {
public:
    int32_t Fichi = 0;  // boundary segments
    int32_t Zuichi = 0; // pattern lines
    double Lu_x = 0, Lu_y = 0, Ld_x = 0, Ld_y = 0, R_x = 0; // boundary box
    double Zuu_x = 0, Zuu_y = 0, Zud_x = 0, Zud_y = 0;      // pattern box
    int32_t kaime = 0;
    int32_t Zukeikaime = 0;
    std::array<int32_t, 11> Senkire{};
    std::vector<Rdata> MyData;    // boundary segments (ends only)
    std::vector<Rdata> zukeiData; // pattern lines
    RHHachiData MyhachiData;      // kept for the callers; nothing fills it
    std::vector<Rdata> MySenData; // the pieces inside

    // A line gives one boundary segment, a circle or arc 120 chords; any
    // other figure nothing.
    void LeiyaSenAdd(const Rdata& _Mydata);
    // A pattern line (the caller passes lines only).
    void ZukeiSenAdd(const Rdata& _Mydata);
    // The fill. Only the first pitch is looked at, to refuse 0.1 or less with
    // "ピッチを上げて下さい。" (the result then stays as it was); false then.
    bool HaniSenKei(double _kaku, double _pitch1, double _pitch2, int32_t _syu);

private:
    void ZukeiSenKiritori();
    // 0 nothing, 1 crosses at least twice, 2 wholly inside, 3 one end
    // inside: the piece (ox1, oy1)-(ox2, oy2) from the crossing to it.
    uint8_t SenNaigaiHantei(const std::vector<kernel::BoundaryEdge>& edges, const Rdata& line,
                            double& ox1, double& oy1, double& ox2, double& oy2) const;
    void appendSegment(double x1, double y1, double x2, double y2);
};
