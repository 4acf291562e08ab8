#pragma once
// The stretch object: one line or arc has one end brought to a target
// point, the end chosen from where the figure was picked so that the picked
// part stays, whether the figure grows or shrinks. It only computes; the
// result is worked out as soon as the figure is fed in.

#include "commands/trim/trim_records.h"

#include <cstdint>

class TSinsyukuobj {
public:
    TSinsyukuobj(double _ax1, double _ay1, double _ax2, double _ay2, double _SikakuHani)
        : ax1(_ax1), ay1(_ay1), ax2(_ax2), ay2(_ay2), SikakuHani(_SikakuHani)
    {
    }
    virtual ~TSinsyukuobj() = default;

    // A line: the result's matching end goes to the target's foot on it. A
    // slanted line too short to carry a direction comes back unchanged.
    void Seninput(double _x1, double _y1, double _x2, double _y2, uint8_t _typ, uint8_t _col,
                  uint8_t _glp, uint8_t _lay);
    // An arc or elliptic arc: its start or end angle moves to the target's
    // direction; a closed circle or ellipse comes back unchanged.
    void Eninput(double _ex, double _ey, double _er, double _henpei, double _kaisikaku,
                 double _syurokaku, double _katamuki, uint8_t _typ, uint8_t _col, uint8_t _glp,
                 uint8_t _lay);

    const Renkodata& Kekaendata() const { return FKekaendata; }
    const RSendata& Kekasendata() const { return FKekasendata; }
    uint8_t Sentyp() const { return FSentyp; }

    // ---- Fields ----
    double ax1 = 0, ay1 = 0; // where the figure was picked
    double ax2 = 0, ay2 = 0; // where the moving end goes
    double SikakuHani = 0;   // kept for the caller; nothing here reads it
    Renkodata endata{};
    RSendata sendata{};
    Renkodata FKekaendata{};
    RSendata FKekasendata{};
    uint8_t FSentyp = 0; // 0 a line, 1 an arc

private:
    void KeisanSen();
    void KeisanEn();
};

