#pragma once
// The command settings that the tool panels write and the command objects
// read: one instance of each record for the whole program, so that a value
// outlives the panel that set it. Some fields are read from the main
// settings file at start-up and written back at the end; the others start
// from the values below in every run.
//
// Other parts of the program keep some of these values under other names,
// not yet joined to these records:
//   KomandSet1.DrafRenTyp     = SakugaSettei.Ren_Typ (settings file) and
//                               SakugaSet.Sakuga_Typ (continuous drawing)
//   KomandSet1.DrafRenTypMae  = SakugaSettei.Ren_TypMae
//   KomandSet1.Wsen_kankaku1/2 = SakugaSettei.Ren_W1/Ren_W2, SakugaSet.Nisen_W1/W2
//   KomandSet1.Hyou_pitch     = SakugaSettei.Ren_HyouKan, SakugaSet.Hyo_pitch
//   KomandSet1.Bunkatu_su     = SakugaSettei.Ren_BunKazu, SakugaSet.Bunkatu_kazu
//   KomandSet1.Bunkatu_pitch  = SakugaSettei.Ren_BunKan, SakugaSet.Bunkatu_pitch
//   KomandSet1.Fumizura/Keage = SakugaSettei.Kaidan_Fumi/Kaidan_Keage,
//                               SakugaSet.Kaidan_fumi/Kaidan_keage
//   KomandSet1.Sikaku_B/D     = SakugaSet.Sikaku_B/Sikaku_D
//   KomandSet1.Tazyu_su       = SakugaSet.Tazyu_kazu
//   KomandSet1.Hatch_pitch1/2 = SakugaSettei.pitch1/pitch2
//   KomandSet2.Kakudo_goto_index = KomandoSettei.SenKgoto
//   KomandSet2.Tatami_index   = KomandoSettei.Tatami_Syu, KankyoSet.Tatami_Syurui
//   KomandSet2.Ensyu_kiten    = KankyoSet.EnSyukiten
//   KomandSet2.Tandoku_han    = KankyoSet.Tandoku (1 single, 0 continuous)
//   KomandSet2.Aki_kaisi/Aki_syuryo = KankyoSet.Aki_S/Aki_E
//   KomandSet2.Tansen_han     = KankyoSet.Hasi_Sen
//   KomandSet3.Copy_Layer/File_Layer = MemoSettei.Copy_Layer/File_Layer
//   ButonKioku                = Frame_Kioku (the same array, see below)

#include "model/main_settings_records.h"

#include <cstdint>

struct RKomandSet1 {
    uint8_t DrafRenTyp = 0;    // draw type of continuous drawing; 18 measures a length for a panel
    uint8_t DrafRenTypMae = 0; // the draw type the rectangle panel replaced
    double Fukusen_kankaku = 1000; // parallel-line spacing
    double En_hankei = 0;      // last circle radius; the line panel's corner radius
    double Wsen_kankaku1 = 50; // two-line spacings
    double Wsen_kankaku2 = 50;
    double Kiten_zure = 0;     // offset from the base point
    double Hyou_pitch = 5;     // table line spacing (paper mm)
    uint16_t Bunkatu_su = 3;   // division count
    double Bunkatu_pitch = 0;  // division pitch; wins over the count when set
    double Fumizura = 200;     // stairs: tread and riser
    double Keage = 200;
    double Sikaku_B = 0;       // rectangle sides of draw type 8
    double Sikaku_D = 0;
    uint16_t Tazyu_su = 1;     // nested figures
    uint8_t RenSunpoKinou = 0; // sub-function of the chain-dimension object (settings "SunpoSet" "Enshori")
    double Hatch_pitch1 = 1000; // hatch spacings (settings "Hatch_set" "pitch1", "pitch2")
    double Hatch_pitch2 = 1000;
};

struct RKomandSet2 {
    uint8_t Kakudo_goto_index = 1; // angle-step item (settings "Papa" "SenKgoto")
    double Sikaku_zure_x = 0;
    double Sikaku_zure_y = 0;
    double Sen_kakudo = 0;     // line angle kept across panels
    uint8_t Tatami_index = 0;
    bool Ensyu_kiten = false;  // a line begun on a circle starts on its circumference
    uint8_t Tandoku_han = 0;   // 1 single drawing, 0 continuous
    double Aki_kaisi = 0;      // gaps at the start and the end
    double Aki_syuryo = 0;
    bool Tansen_han = false;   // end lines
    uint8_t Fukusen_ryomen = 0;
    double Nisenka_kankaku = 50;
    uint8_t Nisenka_syori = 1;
    double Nisenka_desunpo = 0;
    uint16_t Bunkatu = 0;      // division count and pitch of the division and copy panels
    double BunPitch = 0;
    bool MoziKaitenSeiri = false; // texts of mirrored copies turned upright
};

struct RKomandSet3 {
    uint8_t Copy_Layer = 0; // 0 own layer, 1 write layer, 2 write group (settings "Papa" "Copy_Layer")
    uint8_t File_Layer = 1; // 1 write group and layer, 2 write group (settings "Papa" "File_Layer")
};

struct RKomandSet4 {
    double Sokutei_L = 0; // the last spacing measured by continuous drawing (real mm)
};

extern RKomandSet1 KomandSet1;
extern RKomandSet2 KomandSet2;
extern RKomandSet3 KomandSet3;
extern RKomandSet4 KomandSet4;

// The tool each panel had down, one cell per panel: the panels know it as
// ButonKioku, the main window as Frame_Kioku; both names are the one array.
inline RFrameKioku& ButonKioku = Frame_Kioku;

namespace model {

// The four records back to their values at program start.
void ResetCommandSettings();

} // namespace model
