#pragma once
// The dimension settings of the whole program under their own names: the one
// way the dimension objects, the dimension commands, panels and dialogs read
// and write them.
//
// Most of them live in the packed dimension settings image
// (ProgramRecords::SunpoSet, offsets model::sunpo_offset), which the main
// settings file fills and native files carry byte for byte; a few live in
// the command records (SakugaSettei, KomandoSettei), and three are switches
// of the panel that nothing stores. A reader gets a copy of all of them at
// once; a writer changes the copy and hands it back, and every field lands
// where it is kept, so the image stays the one truth that files write.
//
// Lengths are paper millimetres, angles degrees.

#include "model/text_style.h"

#include <QString>

#include <cstdint>

struct RSunpoSettei {
    // Kept in the packed image.
    uint8_t strNo = 0;   // text style of dimension values
    uint8_t PenNo = 0;   // pen of dimension and extension lines (1-10)
    uint8_t TenNo = 0;   // pen of end points and arrows (1-10)
    float Ataiaki = 0;   // gap between dimension line and value
    float AtaiDe = 0;    // overshoot of extension lines beyond the dimension line
    float YaNagasa = 0;  // arrow length
    float YaKakudo = 0;  // arrow half-angle
    uint8_t Kanma = 0;      // 1: thousands separators in values
    uint8_t SyosuTen = 0;   // 1: decimals shown
    uint8_t Tanbustori = 0; // end marks: 0 points, 1 arrows
    uint8_t Tani = 0;       // unit of lengths: 0 mm, 1 m
    uint8_t SyosuKeta = 0;  // decimals of lengths, items 0-4
    // The text base-point shifts of the text placement ("Strzureset").
    float a_left = 0, a_Ycenter = 0, a_right = 0;
    float a_down = 0, a_Tcenter = 0, a_up = 0;
    uint8_t KakuHyouZi = 0; // angles: 0 degrees, 1 degrees, minutes and seconds
    uint8_t Kakuketa = 0;   // decimals of angles (0-4)
    // The pens given to pens 7-10 ("PenCol" "Pen7_Ban" .. "Pen10_Ban").
    uint8_t Pen7_Ban = 0, Pen8_Ban = 0, Pen9_Ban = 0, Pen10_Ban = 0;

    // Kept in the command records.
    uint8_t AtaiSen = 0;         // SakugaSettei: single values 0 value only, 1 with dimension line
    double AsiAki = 0;           // KomandoSettei: gap before the extension line under HikinobiHan
    uint8_t Ruisun = 0;          // KomandoSettei: cumulative 0 dimension line and value, 1 value only
    uint8_t hankeimozi_type = 0; // KomandoSettei: radius text 0 none, 1 before, 2 after the value
    QString hankeimozimei;       // KomandoSettei: that text, at most 6 bytes of code page 932
    double senkankaku = 0;       // KomandoSettei: extension spacing (2) of the panel
    double senkankaku1 = 0;      // KomandoSettei: extension spacing (1)

    // Switches of the dimension panel; never stored.
    bool RuisunHan = false;   // cumulative dimensions on
    bool HikinobiHan = false; // extension lines begin AsiAki before the measured point
    double SiteiKakudo = 0;   // angle of the angle-given dimension
};

namespace model {

// Every dimension setting as it stands now.
RSunpoSettei SunpoSettei();

// Writes every field of `s` to where it is kept. hankeimozimei is cut to
// what 6 bytes of code page 932 hold, as the settings file keeps it.
void SetSunpoSettei(const RSunpoSettei& s);

// The panel's switches (RuisunHan, HikinobiHan, SiteiKakudo) back to their
// state at program start; part of ResetMainSettingsRecords.
void ResetSunpoSwitches();

// The highest text style a dimension value can take.
inline constexpr uint8_t SunpoMaxStyleNo = TextStyleCount - 1;

// The text style a dimension value is written in for a style byte: the
// byte comes from files and dialogs and may exceed the 61 styles, and a
// style above 60 counts as 60.
uint8_t SunpoStyleNo(uint8_t styleNo);

} // namespace model
