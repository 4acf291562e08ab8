#pragma once
// The program's drawing settings as the main window keeps them: read from
// the settings file, edited by the basic-settings dialog, and copied into the
// canvas when the dialog is confirmed and when a drawing is opened. Many of
// its fields only pass through the main window to printing and the file
// exchange; the canvas takes the ones settings_copy names.

#include "model/document_settings.h"
#include "model/text_style.h"
#include "platform/tcolor.h"

#include <array>
#include <cstdint>

struct Tsyoki_data {
    std::array<int32_t, 30> spen_w{}; // three sets of ten pen widths
    int32_t pwno = 0;                 // the set of spen_w in use, 0-2
    std::array<TColor, PenCount> Pen_color{};   // screen colour of each pen
    std::array<TColor, PenCount> PrPen_color{}; // print colour of each pen
    std::array<TColor, PenCount> Prdot_color{}; // print colour of the points of each pen
    std::array<float, PenCount> Pen_Tenkei{};   // point diameter of each pen
    std::array<uint8_t, PenCount> Pen_width{};  // line width of each pen
    bool PriMOkime = false;  // print-text switch
    TColor gcolor = 0;       // background colour of the canvas
    TColor syo_gcolor = 0;   // background colour for the print and JWW output settings
    TColor Sentakucol = 0, Sentakucol2 = 0, Sentakucol3 = 0, Sentakucol4 = 0; // selection, previews
    TColor Ringcol = 0;      // cursor ring colour
    int32_t RingHan = 0;     // cursor ring mode
    TColor Gridcolor1 = 0, Gridcolor2 = 0;
    int32_t PrintMoziiro = 0, Printseniro = 0, PrintMozino = 0, PrintSenno = 0;
    int32_t DridoL1 = 0, DridoL2 = 0; // ring radii of the drag-direction menu, pixels
    bool DGamen_LR = false, Upsensentaku = false, scl_han = false, Dothyouzi = false,
         tensen_mabiki = false;
    // Print output: font name, text colour, text weight, line colour, line
    // width, screen colour.
    bool FontMei_Han = false, Mozicol_Han = false, MoziFutosa_Han = false, Sencol_Han = false,
         SenHaba_Han = false, Gamencol_Han = false;
    bool Hozyo_Out = false, En_Henkan = false; // DXF output: auxiliary lines, circle conversion
    int32_t Gamen_Nomi = 0;                    // DXF output
    bool jFontMei_Han = false, jSencol_Han = false, jGamencol_Han = false; // JWW output
    std::array<int32_t, 11> jww_Mozi_PenNo{}; // pen numbers of the JWW text kinds
    int32_t Pen7_HozonBan = 0, Pen8_HozonBan = 0, Pen9_HozonBan = 0, Pen10_HozonBan = 0;
    bool BitDrawtyp = false, jpgtobmp = false;
    int32_t Bittukatyp = 0; // placed-picture kind
    bool hozyosen_del = false;
    int32_t wheel_typ = 0, wheel_kasoku = 0, key_kasoku = 0;
    double T_time = 0;
    int32_t Sen_kitemindex = 0;
    // Layer keeping on reading: four file kinds (JWW, the native file, ...).
    int32_t FLayer_Hozi = 0, CLayer_Hozi = 0, jwLayer_Hozi = 0, RyLayer_Hozi = 0;
    int32_t syo_yosiNo = 0; // initial paper
    int32_t syo_MoziNo = 0; // default text style
    std::array<bool, 15> setf_open{};
    bool kage_on = false; // text shadow when printing
    std::array<uint8_t, 204> yobi_data{}; // spare
    TRRmoziretu2 SMoziRetu{};             // the 61 text styles
    RkobetuFont kbFont;                   // five screen and five print font names
    std::array<Rbetanuri, 16> Betanuri{}; // fills of the 16 layer groups
};
