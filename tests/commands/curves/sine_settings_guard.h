#pragma once
// Keeps the program-wide settings the sine and hand-drawn computations read
// (pattern kind, the sine's sizes, insulation sizes, hand-drawn table) and
// gives them back.

#include "model/command_settings.h"
#include "model/main_settings_records.h"

#include <cstdint>

namespace sinetest {

// Keeps the program-wide settings the object reads and gives them back.
class SineSettingsGuard {
public:
    SineSettingsGuard()
        : typ_(KomandSet2.Sinko_Typ), sinpuku_(KomandSet2.Sinko_Sinpuku),
          sycle_(KomandSet2.Sinko_Sycle), bunkatu_(KomandSet2.Sinko_Bunkatu), haba_(KomandoSettei.haba), r_kei_(KomandoSettei.r_kei),
          r_aki_(KomandoSettei.r_aki), random_(RandomSettei)
    {
    }
    ~SineSettingsGuard()
    {
        KomandSet2.Sinko_Typ = typ_;
        KomandSet2.Sinko_Sinpuku = sinpuku_;
        KomandSet2.Sinko_Sycle = sycle_;
        KomandSet2.Sinko_Bunkatu = bunkatu_;
        KomandoSettei.haba = haba_;
        KomandoSettei.r_kei = r_kei_;
        KomandoSettei.r_aki = r_aki_;
        RandomSettei = random_;
    }

private:
    uint8_t typ_;
    double sinpuku_, sycle_;
    int32_t bunkatu_;
    double haba_, r_kei_, r_aki_;
    RRandomSettei random_;
};

// The hand-drawn table with the same entry for every pen: the wobble 1, the
// two division counts, the pen kept; every line converted.
inline void HandDrawnTable(uint8_t b_Min, uint8_t b_Max)
{
    for (int k = 0; k < 10; ++k) {
        RandomSettei.yure[k] = 1;
        RandomSettei.b_Min[k] = b_Min;
        RandomSettei.b_Max[k] = b_Max;
        RandomSettei.type[k] = 0;
    }
    RandomSettei.min_L = 0;
}

} // namespace sinetest
