#pragma once
// The materials of the reinforced-concrete calculators: concrete (strength
// grade and kind), reinforcing steel grade and deformed bar size, each set
// from a small code and read field by field. Stresses in N/cm² (a design
// strength of 18 N/mm² is 1800), bar areas in cm², perimeters in cm,
// masses in kg/m.

#include <QString>

#include <cstdint>

namespace calccore {

class Tconckyoudo {
public:
    // Codes beyond the lists read as the nearest listed code; γ is kept but
    // nothing reads it.
    void Setcon(uint8_t Mykyoudo, uint8_t Mysyurui, double ganma);

    QString conckyomei; // "FC-18" .. "FC-27"
    QString concsyumei; // "普通ｺﾝｸﾘｰﾄ" or "１種軽量ｺﾝｸﾘｰﾄ"
    uint8_t c_kyodo = 0;
    uint8_t c_syurui = 0; // 0 or 1 normal, 2 light-weight type 1
    double cLfc = 0, cLfs = 0, cuLfa = 0, cdLfa = 0;
    double csfc = 0, csfs = 0, cusfa = 0, cdsfa = 0;
    double gemma = 0;
};

class Ttekinkyoudo {
public:
    // Codes above 2 read as 2.
    void Settetu(uint8_t Mykyoudo);

    QString kyoudomei;
    uint8_t t_Kyodo = 0;
    double tLft = 0, tLfc = 0, tLfs = 0;
    double tsft = 0, tsfc = 0, tsfs = 0;
};

class Ttekin_dan {
public:
    // Codes above 10 read as 10.
    void Settekin(uint8_t Mysyurui);

    QString tekinmei;
    uint8_t t_syurui = 0;
    double t_danmen = 0, t_syucyo = 0, t_weight = 0;
};

// The selection of the materials dialog.
struct Rzai {
    uint8_t syutetu = 0; // main-bar grade code
    uint8_t sttetu = 0;  // stirrup grade code
    uint8_t conckyo = 0; // strength code
    uint8_t concsyu = 0; // kind code
    float gemma = 0;     // γ of light-weight concrete, as typed
};

} // namespace calccore
