#pragma once
// Program-wide settings records that the main settings file fills at
// start-up and that commands of many families read: one instance of each for
// the whole program. The dimension settings, the names of groups and layers,
// the native-file read options and the fill picture names travel in native
// files and live in ProgramWideRecords() (program_records.h); the graduation
// settings of the cursor ring live with the ring (canvas/cursor_ring.h).

#include "kernel/color.h"

#include <QString>

#include <array>
#include <cstdint>

// The wall-quantity settings ("KaberyouSet"), which the main settings file
// keeps among the drawing-command settings (its reader's ketasu, tani and
// the working copies of Typx_u, Typx_d); the tabulation's RKaberyouSet names
// them Tani, Ketasu, Typy_L, Typy_R and Y_Irekae.
struct RKaberyouSettei {
    // Unit (0 m, 1 cm) and decimals (0 three, 1 two, 2 one): stored under
    // the keys "ketasu" and "tani", which cross.
    uint8_t KabeTani = 0, KabeKeta = 0;
    uint8_t Typx_u = 0, Typx_d = 0;
    uint8_t Typy_u = 0, Typy_d = 0; // copies of Typx_u and Typx_d, not stored
    double Bairitu1 = 0, Bairitu2 = 0, Bairitu3 = 0, Bairitu4 = 0, Bairitu5 = 0, Bairitu6 = 0;
    bool SonZaiKei = false;
    bool YHanten = false; // swap the Y side-end line types; not stored
};

// Drawing-command settings.
struct RSakugaSettei : RKaberyouSettei {
    uint8_t AtaiSen = 0; // dimension value line
    // The hatch pitches, the values of continuous drawing and the stair
    // tread, riser and kick depth live in the command settings
    // (model/command_settings.h). Stairs: width, landing, gap (real mm),
    // storey height (m).
    double Kaidan_Haba = 1000, Kaidan_Odoriba = 1000, Kaidan_Aki = 200, Kaidan_Kaidaka = 2.9;
};

// Settings of many drawing commands.
struct RKomandoSettei {
    bool hozyosen_del = false; // auxiliary lines are not output
    uint8_t Ruisun = 0, hankeimozi_type = 0, atr_keta = 0;
    uint8_t Bunkatu_No = 0, Kumo_wariNo = 0, Box_R = 0;
    QString hankeimozimei; // prefix of radius values, at most 6 bytes
    double senkankaku = 0, senkankaku1 = 0, AsiAki = 0;
    double Yas_Nagasa = 0, Yas_Kakudo = 0, Yas_Modori = 0; // arrows
    double haba = 0, r_kei = 0, r_aki = 0;                 // insulation lines
    std::array<uint8_t, 11> Mozi_PenNo{}; // pen of each JW text size (entry 0 = size 1)
    double Copy_Pitch = 0;   // spacing of the continuous copy
    // How the figure browsers' choice is placed: 0 keeps the figure's own
    // pens ("元図色"), 1 draws it all in FigurePen ("指定線色"), pen 1-10.
    uint8_t FigurePenMode = 0;
    uint8_t FigurePen = 1;
};

// Bulk text input, the table-output settings (RHyouSettei) of the area panel and the text
// tools, and the layer of placed data. The area tables know this record as
// RMemoHyouSet: MemoPitchX is memo_xkan, MemoMaxGyou memo_gyo, MemoStrNo
// memo_moziNo, MemoKiten memo_kiten, HyouPitchX x_pitch, HyouPitchY y_pitch
// (the area panel's Hyou_xPitch, Hyou_yPitch).
struct RMemoSettei {
    double memo_h = 0;
    uint8_t memo_w = 0, memo_keta = 0, memo_marume = 0;
    // Layout of the bulk text table; kept only while the program runs.
    double memo_xkan = 20.0;  // column spacing in paper millimetres
    int32_t memo_gyo = 500;   // most lines turned into rows
    uint8_t memo_moziNo = 1;  // text style 1-60
    uint8_t memo_kiten = 0;   // nine-point anchor, 0 left-bottom
    // The table sheet and the column pick; kept only while the program runs.
    double x_pitch = 17.0, y_pitch = 5.0; // text spacing of the table, mm
    bool KekkaNomi = false; // results only
    uint8_t HyouKeta = 0;   // decimals of the sheet
    // The layer of placed library figures: 1 the write layer, 2 the
    // figure's own layer. (The layer of placed files and of copies is in
    // KomandSet3.)
    uint8_t jwzu_Layer = 0, Ryzu_Layer = 0;
};

// Section-list frame of reinforced-concrete members.
struct RRcWakuSettei {
    uint8_t Rcwaku_typ = 0;
    uint8_t RcMozino = 0; // text style 1-60
    uint16_t Rclistw = 0; // frame spacing, paper mm
};

// The finish schedule's output settings (SiageSet of the finish schedule
// dialog; its fields are named after their keys of "NSiage_set"). Sizes are
// paper mm; the heights are negative, the table growing down from y = 0.
struct RSiageSettei {
    double Zentai_w = 530, Zentai_H = -340; // table width and height
    double TitleH = -8, Gyokan = -7;        // title row height, row pitch
    std::array<double, 9> Title_w{10, 26, 22, 70, 50, 70, 70, 60, 22}; // columns 1-9
    uint8_t Gpencol = 2; // outer frame pen
    uint8_t Tpencol = 1; // rules between rooms and columns, under the titles
    uint8_t Npencol = 6; // rules between a room's lines and in blank groups
    uint8_t LayNo = 0;   // layer of the first table
    uint8_t TMoziNo = 3, SMoziNo = 2; // text styles of the titles and finishes
    uint8_t Gyokansensu = 2;          // rows per blank group, 2 or 3
    bool Han_tenzyo = true, Han_Kabe = true, Han_Mfuchi = true; // columns 3, 7, 9 output
};

// Leader settings.
struct RFirstData11Record {
    double Hikidasi_kakudo = 0, Hikidasi_L2 = 0, Hikidasi_r = 0, Hikidasi_Brunr = 0,
           Hikidasi_L1 = 0, Hikikankaku = 0;
    uint8_t Hikidasi_Type = 0, Hikidasi_Type2 = 0, Hikidasi_Muki = 0, HikiMoziNo = 0,
            Hikidasi_Soroe = 0, Hikidasi_Moichi = 0;
    // Not kept in the settings file: each run starts from these. The leader
    // panel and its text window write them.
    QString HikiMozi;               // leader text, lines separated by ".."
    uint8_t Hikidasi_sunType = 2;   // two-point leader text: 0 none, 1 value, 2 leader text
    uint8_t Enmozi_Type = 0;        // text on a circle: outside or inside, horizontal or vertical
    double Enmozi_Aki = 2;          // its gap, paper mm
};

// The reinforced-concrete member of the RC dialog, read by the RC section
// figures. HWaku_B, HWaku_H: cell sizes of an RC section list (paper mm):
// the column width and row height of the last list frame, or the width and
// height (or the distance) of the last measuring band.
struct RFirstData3Record {
    double HWaku_B = 36.0;
    double HWaku_H = 90.0;
    QString HFugo = QStringLiteral("RG1");         // member sign
    QString HichiL = QStringLiteral("左端");       // position names of sections 1, 2, 3
    QString HichiC = QStringLiteral("中央");
    QString HichiR = QStringLiteral("右端");
    QString HSyukin = QStringLiteral("D22");       // main bar
    QString HStTekin = QStringLiteral("D10");      // stirrup or hoop
    QString HStTekin2 = QStringLiteral("D10");     // hoop of the second pile section
    QString HHaraTekin = QStringLiteral("D10");    // web bar
    QString HHabatome = QStringLiteral("D10-@1000");  // tie bar text
    QString HDaiyaHoop = QStringLiteral("D10-@600");  // diamond hoop of the column
    QString KDaiyaHoop = QStringLiteral("D16-@1000"); // diamond hoop of the pile
    uint16_t H_B = 300, H_D = 600;                 // breadth (pile: diameter) and depth, mm
    uint16_t HStpitch = 250, HStpitch2 = 250;      // stirrup or hoop pitches, mm
    // Main bar counts: beam top (ue) and bottom (sita) bars of the
    // positions L, C, R in layers 1 and 2; column X and Y counts of its two
    // sections in the L1 and C1 pairs; pile counts of its two sections in
    // HuekinHonL1 and HSitakinHonL1.
    uint8_t HuekinHonL1 = 2, HSitakinHonL1 = 2, HuekinHonC1 = 0, HSitakinHonC1 = 0,
            HuekinHonR1 = 0, HSitakinHonR1 = 0;
    uint8_t HuekinHonL2 = 0, HSitakinHonL2 = 0, HuekinHonC2 = 0, HSitakinHonC2 = 0,
            HuekinHonR2 = 0, HSitakinHonR2 = 0;
    uint8_t HSTHon = 2, HSTHon2 = 2; // stirrup or hoop legs (column: Y, X direction)
    uint8_t HHaraHon = 2;            // web bars
    uint8_t HHariType = 1;           // sections side by side
    uint8_t TekinDanType = 0;
    bool HDanmennomi = false;        // the section drawings only, no labels
};

// The drawing settings of reinforced-concrete members ("K_List.ini",
// [RCDanSen] and [RCDanKeiz]). Other names of the same fields: HKaburi is
// HHKaburi, KKaburi is KuiKaburi, SyukinSen, StSen, HabaSen, KugiriSen are
// SyukinTyp, StTyp, HabaTyp, KugiriTyp, FugoMoziNo is MoziNo. RcMozino,
// Rclistw and Rcwaku_typ of the same dialog live in RcWakuSettei. The
// section figures know the record as RRcSetei.
struct RRcSetteiRecord {
    uint16_t HHKaburi = 40;  // beam and column cover, mm
    uint16_t KuiKaburi = 100; // pile cover, mm
    uint16_t SyukinKei = 30; // drawn diameter of every bar mark but D10, mm
    uint16_t D10Kei = 12;    // drawn diameter of the D10 mark, mm
    uint8_t SyukinCol = 1, SyukinTyp = 1; // main and web bars
    uint8_t StCol = 1, StTyp = 1;         // stirrups and hoops
    uint8_t HabaCol = 1, HabaTyp = 1;     // tie bars
    uint8_t KugiriCol = 1, KugiriTyp = 1; // section outline
    uint16_t Yoryoku = 0;    // margin added to the width the bars need, mm
    uint8_t HookTyp = 0;     // hook kind 0-3 of the width check
    uint8_t PageNo = 0;      // dialog page of the last OK
    uint8_t MoziNo = 2;      // text style of the labels
};

// Fitting settings: the door and window fittings' sizes in real mm (the
// generators divide them by the scale), their counts, switches and pens. Only
// the pens and the layer are kept between runs ("TateguSet").
struct RFirstData15Record {
    double W = 1800.0; // fitting width (real mm); the distance band writes its measure here
    double H = 1900.0;          // frame height of an elevation
    double Gakuw = 25.0;        // casing width of an elevation
    uint8_t Maisu = 1;          // units side by side, 1-7
    double Waku_uw = 40.0, Waku_dw = 40.0, Waku_Lw = 40.0; // top rail, bottom rail, stile
    double Waku_cw = 40.0;      // overlap of two sashes where they meet
    double Waku_ccw = 40.0;     // read by no fitting
    double Mizukiri = 45.0;     // sill drip height; 0 draws none
    uint8_t Gakukazu = 0;       // casing sides: 0 none, 1 two, 2 three, 3 four
    double HHoudatew = 70.0;    // mullion between two units
    double chiri = 15.0;        // reveal of the frame outline
    bool chiriHan = true;       // draw the reveal
    bool ZenW = false;          // W is the width of the whole row of units
    uint8_t Hiraki = 0;         // opening mark 0-8
    uint8_t KamachiHan = 1;     // sashes: 0 none, 1 standard widths, 2 the entered widths
    double Kaiichi = 0.0;       // meeting line from the unit's left edge; 0 the centre
    uint8_t GHatch = 0;         // kind 52's hatch: 0 none, 1 jalousie, 2 louvre
    uint8_t Kankikomado = 0;    // kind 51's small window: 0 none, 1 left, 2 right
    bool NakaSanHan = false;    // draw the middle rail
    double NakaSanH = 860.0;    // its lower edge above the bottom rail
    double NakaSanW = 40.0;     // its width
    double Mikomi = 70.0;       // frame depth in plan
    double Waku_Hw = 25.0;      // frame width in plan
    double HG_w = 25.0, HG_H = 40.0; // casing width and depth in plan
    bool HG_Han = false;        // draw the casing in plan
    uint8_t Hsen_typ = 0;       // envelope line type 0-4
    uint8_t H_Hanten = 0;       // mirrored left to right
    uint8_t H_Oyako = 0;        // door leaves: 0 single, 1 double
    uint8_t H_color1 = 3;       // pen of the plan's fitting lines
    uint8_t H_color2 = 6;       // pen of the plan's sill lines
    uint8_t WakuSoNa = 0;       // base point outside (0) or inside (1) the frame
    uint8_t WsunSoNa = 0;       // the width includes frame and casing
    // The label texts' size, also the target of the text tidy's free-size
    // conversion, which knows them as KobetuSettei.KobetuW, KobetuH,
    // KobetuAki, KobetuFutosa, KobetuItalic, KobetuFont. Width, height and
    // pitch in tenths of a millimetre; weight 0-9, italic 0-1, font 0-5, 0
    // meaning the style's own.
    uint16_t Kmoziw = 30, kmozih = 30, kmoziaki = 5;
    uint8_t Kfont = 0, kitalic = 0, kfutosa = 0;
    uint8_t H_Ley = 0;          // layer 0-15 of the coloured plan lines
};

// The fitting and sign settings: the fitting definition to place and its
// sizes (real mm), and the fitting signs and grid-line signs (paper mm).
struct RFirstData5Record {
    QString TaFileName;       // the fitting definition file
    uint8_t Taichi_ban = 2;   // the fitting of the file to place
    double TaHeHaba = 1700, TaHaba = 1700, TaTakasa = 2000, TaMikomi = 70, TaWakuHaba = 35;
    double Tasinzure = 0;
    uint8_t Tate_Type = 0;    // 0 plan, 1 section, 2 elevation
    uint8_t TateCombo_List_Ban = 0;
    bool TaFileHen = true;    // the definition is to be read again before it is drawn
    bool TaKitenTyp = false;
    int32_t Tabx = 1, Taby = 1; // mirror factors of the definition figure
    uint8_t Fugo_Type = 0;    // sign outline 0-5
    QString Fugo_a_str, Fugo_b_str, Fugo_c_str;
    double Fugo_Haba = 8, Fugo_Takasa = 8;
    uint8_t Fugo_Takaku = 0;  // corners: 0 circle, 3-8, 9 a square on its corner
    double Fugo_L1 = 2, Fugo_L2 = 2;
    uint8_t Fugo_StrNo = 3, Fugo_HenKanHan = 0, Fugo_ichi = 0, Fugo_muki = 0, Fugo_senkakudo = 0;
    bool auto_nanba = false;
};

// The line-symbol settings: the definition chosen in the line-symbol
// browser and the panel's factors and angle, which the line-symbol figure
// reads; it rebuilds when senki_henkou is set and clears it.
struct RFirstData18Record {
    QString SenkiFileName;     // the line-symbol definition file
    uint8_t senki_ban = 0;     // the symbol of the file, from 1
    uint8_t senki_index = 0;   // the file's position in the browser's list
    double senki_bx = 1, senki_by = 1; // factors; a negative one mirrors
    double senki_kakudo = 0;   // degrees
    bool senki_henkou = true;
};

// Area-table settings.
struct RFirstData22Record {
    uint8_t susiki_tanni = 0, susiki_Marume = 0, susiki_haichi = 0;
    QString Sikichi_fgo; // prefix of the point symbols
    int32_t SMen_Ban = 0; // first symbol number
    double Sikichi_h = 0; // table row height, paper mm
    uint8_t susiki_zatyp = 0, sencol_no = 0, hyocol_no = 0, enco1_no = 0, str_no = 0,
            Sikichi_hyouziketa = 0, Sikichi_tani = 0, SYa_Typ = 0, SGen_Typ = 0,
            SGen_Hyouzi = 0, kiri_age = 0;
    bool clip_out = false;
};

// Columns and rows of the figure browsers.
struct RZukeiViewSettei {
    uint8_t Yoko = 0, tate = 0, PYoko = 0, Ptate = 0;
};

// DXF output.
struct RDxfSettei {
    bool out1 = false;        // auxiliary lines saved
    bool out2 = false;        // points saved as circles
    uint8_t out3 = 0;         // 0 only what is shown, 1 all data
    TColor startBackground = 0; // the canvas colour at start-up
};

// What an opened JWW file may replace.
struct RJwwOpenSettei {
    bool fontNames = false;   // "jww_open_set1"
    bool colours = false;     // "jww_open_set2": line and text colours
    bool background = false;  // "jww_open_set3"
    TColor startBackground = 0;
};

// The random variation of the hand-drawn line command, per pen 1-10.
struct RRandomSettei {
    std::array<uint8_t, 10> yure{};  // largest amplitude
    std::array<uint8_t, 10> b_Min{}; // first division count
    std::array<uint8_t, 10> b_Max{}; // second division count
    std::array<uint8_t, 10> type{};  // 0 keep, 1-10 the pen that replaces the line's pen
    double min_L = 0;                // shortest line converted, paper mm
};

// The timber section settings (MokuSetData): the timber dialog writes them
// on OK and the timber section worker reads the pitch, type, pens and
// corner sizes. The member panel knows this record as RMokuDanmen. The
// pitch and the four pens and line types are kept in "K_List.ini"
// ("MokuSet"); the rest lives for the run.
struct RMokuSet {
    double Moku_B = 105;  // breadth, real mm
    double Moku_H = 105;  // depth, real mm
    double MPH1 = 1.0;    // hatch pitch, paper mm
    uint8_t Moku_Type = 0; // 0 one diagonal, 1 both, 2 hatched, 3 notched, 4 chamfered, 5 rounded
    uint8_t gai_col = 1, gai_Typ = 1; // outline pen and line type, 1-based
    uint8_t Nai_col = 1, Nai_Typ = 1; // diagonal and hatch pen and line type, 1-based
    double Men_L = 20;    // chamfer length or corner radius, real mm
    double Men_b = 10, Men_h = 10; // corner notch width and height, real mm
};

// Per-layer pen, line type and switch command, and the write position of
// each command number 1-38.
struct RLayerSetting {
    uint8_t col = 0; // 0 none, 1-10 pen
    uint8_t typ = 0; // 0 none, 1-9 line type
    // Code page 932, at most 6 bytes; its first two characters are a
    // command number "01".."38"; blank or empty means none.
    QString label = QStringLiteral(" ");
};
struct RCommandWritePos {
    uint8_t group = 0; // 0 not set, 1-16 group code + 1
    uint8_t layer = 0; // 0 not set, 1-16 layer code + 1
};
inline constexpr int LayerSwitchCommandBytes = 6;
inline constexpr int CommandWritePosCount = 38;
struct RLayyaSettei {
    std::array<RLayerSetting, 256> layers; // index group x 16 + layer
    std::array<RCommandWritePos, CommandWritePosCount> commands{}; // index command number - 1

    // The write position of a command number; null outside 1-38.
    RCommandWritePos* forCommand(int number);
    RLayerSetting& layer(int group, int layer);
};

// The mode button each of the 29 command panels used last.
inline constexpr int FrameKiokuCells = 29;
using RFrameKioku = std::array<uint8_t, FrameKiokuCells>;

extern RSakugaSettei SakugaSettei;
extern RKomandoSettei KomandoSettei;
extern RMemoSettei MemoSettei;
extern RRcWakuSettei RcWakuSettei;
extern RSiageSettei SiageSettei;
extern RFirstData3Record RFirstData3;
extern RRcSetteiRecord RRcSettei;
extern RFirstData11Record RFirstData11;
extern RFirstData5Record RFirstData5;
extern RFirstData18Record RFirstData18;
extern RFirstData15Record RFirstData15;
extern RFirstData22Record RFirstData22;
extern RZukeiViewSettei ZukeiViewSettei;
extern RDxfSettei DxfSettei;
extern RJwwOpenSettei JwwOpenSettei;
extern RRandomSettei RandomSettei;
extern RMokuSet MokuSetData;
extern RLayyaSettei Layya_settei;
extern RFrameKioku Frame_Kioku;

namespace model {

// The dimension settings record is kept as its packed image
// (ProgramRecords::SunpoSet); these read and write its fields at the
// offsets of model::sunpo_offset (bytes, or little-endian singles).
uint8_t SunpoByte(int offset);
void SetSunpoByte(int offset, uint8_t v);
float SunpoSingle(int offset);
void SetSunpoSingle(int offset, float v);

// Every record above back to its state at program start.
void ResetMainSettingsRecords();

} // namespace model
