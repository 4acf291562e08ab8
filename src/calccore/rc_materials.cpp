/*
 * Turns the grade and kind codes of concrete, reinforcing steel and bars into names, allowable
 * stresses and section values. Each setter overwrites its object's values from the codes alone,
 * and codes outside the known range fall back to the nearest entry.
 */
#include "calccore/rc_materials.h"

#include <algorithm>
#include <array>

namespace calccore {

namespace {

// The row index is the bar kind. Kind 0 repeats D10, so it reads the same as kind 1.
struct BarRow {
    const char* name;
    double area, perimeter, weight;
};

// A row naming two sizes holds the means of their areas and perimeters.
constexpr std::array<BarRow, 11> kBars{{
    {"D10", 0.713, 3.0, 0.56},
    {"D10", 0.713, 3.0, 0.56},
    {"D10,13", 0.9915, 3.5, 0.7775},
    {"D13", 1.27, 4.0, 0.995},
    {"D13,16", 1.63, 4.5, 1.2775},
    {"D16", 1.99, 5.0, 1.56},
    {"D16,19", 2.43, 5.5, 1.905},
    {"D19", 2.87, 6.0, 2.25},
    {"D19,22", 3.37, 6.5, 2.65},
    {"D22", 3.87, 7.0, 3.04},
    {"D25", 5.07, 8.0, 3.98},
}};

} // namespace

void Tconckyoudo::Setcon(uint8_t Mykyoudo, uint8_t Mysyurui, double ganma)
{
    c_kyodo = Mykyoudo;
    c_syurui = Mysyurui;
    gemma = ganma;
    const bool light = Mysyurui >= 2;
    concsyumei = light ? QStringLiteral("１種軽量ｺﾝｸﾘｰﾄ") : QStringLiteral("普通ｺﾝｸﾘｰﾄ");
    // Only the lookup is clamped; c_kyodo keeps the code as given.
    const int grade = std::clamp<int>(Mykyoudo, 1, 4);
    static constexpr std::array<const char*, 4> names{"FC-18", "FC-21", "FC-24", "FC-27"};
    conckyomei = QString::fromLatin1(names[grade - 1]);
    const double Fc = 1500.0 + 300.0 * grade;
    cLfc = Fc / 3.0;
    // The second limit takes over for stronger concrete: Fc = 2100 gives 70, Fc = 2400 gives 74
    // instead of 80.
    cLfs = std::min(Fc / 30.0, Fc / 100.0 + 50.0);
    // Must precede csfs, which inherits the reduction.
    if (light)
        cLfs *= 0.9;
    cuLfa = std::min(Fc / 15.0, 2.0 * Fc / 75.0 + 90.0);
    cdLfa = std::min(Fc / 10.0, Fc / 25.0 + 135.0);
    csfc = 2.0 * cLfc;
    csfs = 1.5 * cLfs;
    cusfa = 1.5 * cuLfa;
    cdsfa = 1.5 * cdLfa;
}

void Ttekinkyoudo::Settetu(uint8_t Mykyoudo)
{
    t_Kyodo = Mykyoudo;
    if (Mykyoudo >= 2) {
        kyoudomei = QStringLiteral("SD345");
        tLft = tLfc = 21600;
        tLfs = 19600;
        tsft = tsfc = 34300;
        tsfs = 29400;
    } else {
        kyoudomei = QStringLiteral("SD295");
        tLft = tLfc = tLfs = 19600;
        tsft = tsfc = tsfs = 29400;
    }
}

void Ttekin_dan::Settekin(uint8_t Mysyurui)
{
    t_syurui = Mysyurui;
    // Kinds above 10 read the D25 row, while t_syurui keeps the kind passed in.
    const BarRow& row = kBars[std::min<size_t>(Mysyurui, kBars.size() - 1)];
    tekinmei = QString::fromLatin1(row.name);
    t_danmen = row.area;
    t_syucyo = row.perimeter;
    t_weight = row.weight;
}

} // namespace calccore
