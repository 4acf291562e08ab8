#pragma once
// The command settings that the tool panels write and the command objects
// read: one instance of each record for the whole program, so that a value
// outlives the panel that set it. Some fields are read from the main
// settings file at start-up and written back at the end; the others start
// from the values below in every run.
//
// The drawing commands, the drawing-values dialog and the settings file know
// many of these values under other record names; the program keeps one
// storage, these records, and the other names map onto it:
//   SakugaSet.Sakuga_Typ, SakugaSettei.Ren_Typ   = KomandSet1.DrafRenTyp
//   SakugaSettei.Ren_TypMae                      = KomandSet1.DrafRenTypMae
//   SakugaSet.Kado_r                             = KomandSet1.En_hankei
//   SakugaSet.Nisen_W1/W2, SakugaSettei.Ren_W1/W2 = KomandSet1.Wsen_kankaku1/2
//   SakugaSet.Sen_zure, SakugaSettei.Ren_Hensin  = KomandSet1.Kiten_zure
//   SakugaSet.Hyo_pitch, SakugaSettei.Ren_HyouKan = KomandSet1.Hyou_pitch
//   SakugaSet.Bunkatu_kazu, SakugaSettei.Ren_BunKazu = KomandSet1.Bunkatu_su
//   SakugaSet.Bunkatu_pitch, SakugaSettei.Ren_BunKan = KomandSet1.Bunkatu_pitch
//   SakugaSet.Kaidan_fumi/keage, SakugaSettei.Kaidan_Fumi/Keage = KomandSet1.Fumizura/Keage
//   SakugaSet.Sikaku_B/D                         = KomandSet1.Sikaku_B/D
//   SakugaSet.Tazyu_kazu                         = KomandSet1.Tazyu_su
//   KankyoSet.Zure_S/Zure_E                      = KomandSet2.Sikaku_zure_x/y
//   KomandSet4.Sokutei_L                         = RFirstData15.W
//   SakugaSettei.pitch1/pitch2                   = KomandSet1.Hatch_pitch1/2
//   SakugaSettei.Enshori ("SunpoSet" "Enshori")   = KomandSet1.RenSunpoKinou
//   KomandoSettei.SenKgoto ("Papa" "SenKgoto")   = KomandSet2.Kakudo_goto_index
//   KomandoSettei.Tatami_Syu, KankyoSet.Tatami_Syurui = KomandSet2.Tatami_index
//   KankyoSet.EnSyukiten                         = KomandSet2.Ensyu_kiten
//   KankyoSet.Tandoku                            = KomandSet2.Tandoku_han == 1
//   KankyoSet.Aki_S/Aki_E                        = KomandSet2.Aki_kaisi/Aki_syuryo
//   KankyoSet.Hasi_Sen                           = KomandSet2.Tansen_han
//   SakugaSettei.Ren_EnR                         = SakugaSet.En_hankei (below)
//   SakugaSettei.Kaidan_Kekomi                   = SakugaSet.Kaidan_kekomi (below)
//   KomandoSettei.Syusoku_Hi                     = KankyoSet.Syusokuhi (below)
//   KankyoSet.Haba_pitch/Taka_pitch              = KomandSet2.Ten_Pitch.Haba_pitch/Taka_pitch
//   KankyoSet.Chidori                            = KomandSet2.Ten_Tidori
//   TenHani_Typ, TenHani_Syu                     = KomandSet2.TenHani_Ichi
//   TenHani_Bunkazu                              = KomandSet2.TenHani_Bunkatu
//   TenHani_Ten_en                               = KomandSet2.TenHani_Zukei
//   TenHani_r                                    = KomandSet2.TenHani_Hankei
//   BunkatuAtumi (the division objects)          = KomandSet2.Bun_atumi
//   KomandSet3.Copy_Layer/File_Layer             = MemoSettei.Copy_Layer/File_Layer
//   Mentori_B/Mentori_D (the chamfer worker)    = KomandSet2.Mentori_L_B/Mentori_L_D
//   ButonKioku, MenuKioku                        = Frame_Kioku (the same array, see below)
//   RSakugaSettei.Sakuga_No                      = KomandSet1.DrafRenTyp
//   RSakugaSettei.Kiten_No                       = BuzaiSettei.BuzaiKiten
//   RKansuSettei.Buzai_ZureX/Buzai_ZureY         = BuzaiSettei.BuzaiZureX/BuzaiZureY
//   RKansuSettei.Buzai_Hanten                    = BuzaiSettei.BuzaiHanten
//   KomandoSetei.BuzaiOutTyp                     = BuzaiSettei.BuzaiMeiHan
//   KomandoSetei.BuzaiMoziNo                     = BuzaiSettei.BuzaiMoziNo
//   KomandoSetei.CNarabeTyp                      = BuzaiSettei.CKumiawase
//   KakuRHiritu, KomandoSetei.Box_R              = KomandoSettei.Box_R
//   KomandSet2.Kyokusen_BunkatuNo, KomandSet2.Kumo_wariNo ("Kyokusen")
//                                                = KomandoSettei.Bunkatu_No, KomandoSettei.Kumo_wariNo
//   KomandSet2.Dannetu_haba/Dannetu_r_kei/Dannetu_r_aki ("Dannetu_set")
//                                                = KomandoSettei.haba/r_kei/r_aki
//   SunPo.En_f_kaku, En_e_kaku, Bunkatu of the sine command
//                                                = KomandSet2.Sinko_Sinpuku/Sinko_Sycle/Sinko_Bunkatu
// Real lengths are millimetres at full scale, divided by the scale of the
// layer group drawn on; paper lengths are used as they are.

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
    double Hatch_kakudo = 45;   // hatch angle, degrees (kept for the program run only)
    int32_t Fugo_KaisiNo = 1;   // the area panel's sign start number (kept for the program run only)
};

struct RKomandSet2 {
    uint8_t Kakudo_goto_index = 1; // angle-step item (settings "Papa" "SenKgoto")
    double Sikaku_zure_x = 0;  // shifts of the start and end point of draw type 8 (real)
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
    // The distances of the parallel-line panel's double line from its centre
    // line (right, left; real mm), kept from its last use.
    double Fukusen_wsen1 = 50;
    double Fukusen_wsen2 = 50;
    // Division count and pitch of the division and copy panels; the count
    // starts at the first count the division's boxes offer.
    uint16_t Bunkatu = 2;
    double BunPitch = 0;
    double Bun_atumi = 0;      // thickness of division members (real mm); 0 draws single lines
    // The centre-line and division panel: the item of its convergence list,
    // the ratio (up to 1 a fraction of the span, above 1 a distance in mm
    // from the start line) of its centre-line tool, whether 全数 and 端線 are
    // down, and the circle division (0 points by count, 1 points by pitch,
    // 2 lines by count, 3 lines by pitch). A fresh run draws the centre.
    uint8_t Syusoku_index = 0;
    double Cyusin_wariai = 0.5;
    bool Zensu_han = false;
    bool Bun_tansen = false;
    uint8_t Enbun_Typ = 0;
    bool MoziKaitenSeiri = false; // texts of mirrored copies turned upright
    uint8_t Hatch_syu = 0;        // hatch kind 0-4 (kept for the program run only)
    uint8_t HikidasiMenuNo = 1;   // the leader kind chosen last: 0 two points, 1 line, 2 on a circle

    // The point panel's arrows (paper sizes): the first arrow is drawn with
    // the dimension arrows' head, so that it shows at once.
    double Yazirusi_Kakudo = 15;  // head angle, degrees
    double Yazirusi_Nagasa = 1.5; // head length
    double Yazirusi_Aki = 0;      // stays back from its base point (negative: goes beyond)
    uint8_t Yazirusi_Syu = 0;     // arrow kind 0-2
    bool Yazirusi_Hanten = false; // reversed; the arrow figure's KomandoSetei.YazirusiHanten
    // Points over a range: where (0 line ends, 1 division points, 2 circle
    // centres, 3 arc ends, 4 line crossings), the division count (2 up to
    // kMaxDivisions), what (0 a point, 1 a circle, 2 the stock figure) and
    // the circle's radius on paper.
    uint8_t TenHani_Ichi = 0;
    int32_t TenHani_Bunkatu = 2;
    uint8_t TenHani_Zukei = 0;
    double TenHani_Hankei = 1.0;
    // The point lattice between two points: its pitches (real) and whether
    // alternate columns are staggered.
    struct RTenPitch {
        double Haba_pitch = 910.0; // from column to column (x)
        double Taka_pitch = 910.0; // from row to row (y)
    } Ten_Pitch;
    bool Ten_Tidori = false;
    // The polygon panel, kept for the program run only: corner count, size
    // (corner radius or side, paper mm), tilt of the base side (degrees), and
    // the two-side box: its two values, what they mean (0 distances, 1
    // angles, 2 slopes, 3 perpendiculars) and whether the first line is hidden.
    uint16_t Takaku_Kazu = 3;
    double Takaku_Sunpo = 100;
    double Takaku_Kakudo = 0;
    double Nihen_B = 0;
    double Nihen_H = 0;
    uint8_t Nihen_Typ = 0;
    uint8_t Nihen_SenHihyozi = 0;
    // Sides of the L-shaped chamfer (real mm): along the first line and
    // along the second.
    double Mentori_L_B = 0;
    double Mentori_L_D = 0;
    // The kind of the sine command, kept for the program run only: 0 a
    // sine, 1 an insulation line sized by its arc diameter, 2 by its line
    // length. The curve panel's Dannetu_typ.
    uint8_t Sinko_Typ = 0;
    // The sine as the curve panel shows it, kept for the program run only:
    // amplitude from crest to trough and cycle length (real mm), and the
    // steps of one cycle. The cancel clears the canvas's arc angles, which
    // would otherwise carry them; these stay, so Back and Esc never leave a
    // sine of nothing behind the panel's values.
    double Sinko_Sinpuku = 100;
    double Sinko_Sycle = 100;
    int32_t Sinko_Bunkatu = 4;
    uint8_t Syukei_Typ = 0; // the area panel's tally kind, 0-5 (kept for the program run only)
};

struct RKomandSet3 {
    uint8_t Copy_Layer = 0; // 0 own layer, 1 write layer, 2 write group (settings "Papa" "Copy_Layer")
    uint8_t File_Layer = 1; // 1 write group and layer, 2 write group (settings "Papa" "File_Layer")
};


// The text tidy: the arrangement panel's option and the position dialog's
// alignment and even spacing, kept until the program ends. The tidy
// operations know them under other names:
//   SeiriSettei.KaitenType    = MoziSeiriSet.Seiri_han
//   SeiriSettei.CopyMoziSeiri = KomandSet2.MoziKaitenSeiri
//   SoroeSettei.SoroeHoukou   = MoziSeiriSet.MoziIchi_Typ
//   SoroeSettei.SoroeIchi     = MoziSeiriSet.MoziIchi_Ban
//   SoroeSettei.KintouHan     = MoziSeiriSet.Kintou_Han (1 = on)
//   SoroeSettei.KintouHoukou  = MoziSeiriSet.Kintou_Houkou
//   SoroeSettei.KintouPitch   = MoziSeiriSet.Kintou_Pitch
struct RMoziSeiriSet {
    // One byte shared by the panel's modes; the text rotation reads it as
    // 0 +90, 1 +180, 2 -90, 3 all to 0, 4 all to 90 degrees.
    uint8_t Seiri_han = 1;
    uint8_t MoziIchi_Typ = 0;  // alignment axis: 0 none, 1 horizontal texts, 2 vertical texts
    uint8_t MoziIchi_Ban = 1;  // 0 unchanged, 1 left/bottom, 2 centre, 3 right/top, 4 decimal point
    uint8_t Kintou_Han = 0;    // 1 when even spacing is on
    uint8_t Kintou_Houkou = 0; // 0 rows stepping down, 1 columns stepping right
    double Kintou_Pitch = 0;   // mm; negative: the style height plus its magnitude
};

// The member figures: where a figure's box lies on its placement point (the
// nine-way anchor, column = value div 3 left to right, row = value mod 3 top
// to bottom), the offset of a steel member from that point (real mm), and
// what the steel dialog chose to output. Start at 0 in every run.
struct RBuzaiSettei {
    uint8_t BuzaiKiten = 0;
    double BuzaiZureX = 0;
    double BuzaiZureY = 0;
    uint8_t BuzaiMeiHan = 0; // 1: only the member's name as a text
    uint8_t BuzaiMoziNo = 0; // text style of that name
    uint8_t BuzaiHanten = 0; // non-zero: the sections that can be are drawn mirrored
    uint8_t CKumiawase = 0;  // lipped channels: 0 single, 1 back to back, 2 face to face
};

// The drawing values that have no field in the records above.
struct RSakugaSet {
    double En_hankei = 2.5;      // end circle of the arrow type with a circle (paper)
    double Kaidan_kekomi = 30.0; // stairs: kick-in depth (real)
};

// The panel options that have no field in the records above.
struct RKankyoSet {
    double Syusokuhi = 1.0;    // convergence ratio of division marks on a line
};

// The most divisions the division marks may ask for, by count or by pitch:
// more would only hang the drawing.
inline constexpr int kMaxDivisions = 10000;

extern RKomandSet1 KomandSet1;
extern RKomandSet2 KomandSet2;
extern RKomandSet3 KomandSet3;
extern RSakugaSet SakugaSet;
extern RKankyoSet KankyoSet;
extern RMoziSeiriSet MoziSeiriSet;
extern RBuzaiSettei BuzaiSettei;

// The tool each panel had down, one cell per panel: the panels know it as
// ButonKioku, the main window as Frame_Kioku, the dimension and text panels
// as Menu_kioku; all three names are the one array.
inline RFrameKioku& ButonKioku = Frame_Kioku;
inline RFrameKioku& Menu_kioku = Frame_Kioku;

namespace model {

// The records back to their values at program start.
void ResetCommandSettings();

} // namespace model
