#pragma once
// The parameters of every command, one record per canvas (`SunPo`): the
// values the tool panels set before or during a command and the mode handlers
// read. A preview canvas carries its own set.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>

// The erase and selection filter: 96 members, bit n = member n.
//   SakMozi, SakTen, SakSen, SakEn     figure kinds that may be taken
//   SakNanameSen                       only lines more than 10 degrees off the axes
//   SakLcol1..10, SakLStyle1..10       pens and line types 1-10 (others pass)
//   SakLMozi1..60                      text styles 1-60
//   SakLTen1..10                       point pens 1-10 (other pens never taken)
//   SakMoziMei                         texts only when they match MoziRetu3
using TSyoukyoTyp = std::bitset<96>;

enum TSyoukyoMember : int {
    SakMozi = 0,
    SakTen = 1,
    SakSen = 2,
    SakEn = 3,
    SakNanameSen = 4,
    SakLcol1 = 5,     // .. SakLcol10 = 14
    SakLStyle1 = 15,  // .. SakLStyle10 = 24
    SakLMozi1 = 25,   // .. SakLMozi60 = 84
    SakLTen1 = 85,    // .. SakLTen10 = 94
    SakMoziMei = 95,
};

constexpr int SakLcol(int pen) { return SakLcol1 + pen - 1; }       // pen 1-10
constexpr int SakLStyle(int typ) { return SakLStyle1 + typ - 1; }   // type 1-10
constexpr int SakLMozi(int style) { return SakLMozi1 + style - 1; } // style 1-60
constexpr int SakLTen(int pen) { return SakLTen1 + pen - 1; }       // pen 1-10

struct RkoteiSun {
    double FukuSun = 0;
    int32_t Bunkatu = 0;
    Tpointdbl H_D1{}, H_D2{};
    Tpointdbl Box_bd{};
    double H_kakudo = 0;
    uint8_t kaku15_han = 0;
    QString MoziRetu, MoziRetu_a, MoziRetu2;
    QString MoziRetu3; // pattern of the text-content filter
    uint8_t y_t = 0;
    int32_t Mozi_kazu = 0;
    TpointDblDbl M_HD{};
    Rdata ZokuSeiData{};
    Rdata hzuData1{}, hzuData2{};
    uint8_t M_kiten = 0, P_kiten = 0, E_kiten = 0;
    double En_henpei = 0, En_f_kaku = 0, En_e_kaku = 0, En_katamuki = 0, En_r = 0;
    Tpointdbl Enc_za{};
    TSyoukyoTyp SyoukyoTyp;
    int32_t HeikoEncyoku = 0, MHeikoEncyoku = 0;
    double b_x = 0, b_y = 0;
    uint8_t KakikomiLay = 0;
    double Fm_x = 0, Fm_y = 0, FmP_x = 0;
    double Wsen_Kan1 = 0, Wsen_kan2 = 0;
    uint8_t Spo_strNo = 0, Spo_SenNo = 0, Spo_TenNo = 0;
    uint8_t TateyokoHi = 0;
    uint8_t MozizokuHenNo = 0, SenColzokuHenNo = 0, SentypzokuHenNo = 0, TenColzokuHenNo = 0,
            MoziZokuseiKitenNo = 0;
    int32_t RenzokuSen = 0;
    double BunPitch = 0;
    uint8_t Bunika_izyo = 0, Bun_typ = 0;
    uint16_t Bunkazu = 0;
    double SyusokuHiritu = 0;
    uint8_t SokuteiType = 0;
    std::array<uint8_t, 3> TaniStyle{};
    std::array<uint8_t, 3> Tanikazu{};
    uint8_t TaniMarume = 0;
    Tpointdbl Skiten_za{};
    uint8_t Skiten_typ = 0;
    uint8_t MentoriType = 0;
    double MentoriSunpo = 0;
    uint8_t YukaMenType = 0;
    double EnSets_r = 0;
    uint8_t TakakuType = 0;
    double SH = 0, SB = 0, Stw = 0, Stf = 0, sr = 0, sr2 = 0;
    uint8_t Buzaityp = 0, Buzaiichi = 0, Buzaisyu = 0, Buzaihyozityp = 0;
    uint8_t Mozi_Waku = 0, Mozi_Waku_syu = 0;
    double Mozi_LR = 0, Mozi_DP = 0, Mozi_enr = 0;
    double Zikukaku = 0; // axis angle of the drawing, degrees
    uint8_t BoxKiten_ichi = 0;
    double ofs_x = 0, ofs_y = 0;
    double Grd_x = 0, Grd_y = 0;
    double Grd_kx = 0, Grd_ky = 0;
    double Grd_Kakudo = 0;
    uint8_t SpBeze_type = 0;
    double Hyoukankaku = 0, Su_kankaku = 0, Su_kankaku1 = 0;
    uint8_t UraSenDelsenTyp = 0;
    bool BoxnaiHan = false;
    uint8_t Ebunkatu_Typ = 0;
    uint8_t zoku_kobeR = 0;
    bool Hatch_sun = false;
    int32_t Ren_kazu = 0;
    double bzure_x = 0, bzure_y = 0;
    double tentoen_r = 0, tentoen_henpei = 0;
    double pri_kakudo = 0;
    uint8_t renbox = 0;
    uint8_t Henzu_kaisu = 0;
    bool henzuura_Han = false;
    uint8_t Henzu_sendel = 0;
    double zuzure_x = 0, zuzure_y = 0;
    double tanido_kaku = 0;
    uint8_t tanido_index = 0;
    bool SenKaku_Han = false;
    bool Pen_colsyu = false;
    bool damy = false;
    uint8_t menseki_typ = 0;
    uint8_t kiten_no = 0;
    // The batch text edit lists only the texts the "*[" filter lets through
    // when the reading was asked to; the writing takes back the same texts.
    bool Ikatusyusei_chk = false;
};
