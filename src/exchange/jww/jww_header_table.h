/*
 * A single function walks the members of a JWWHead in a fixed sequence and hands a visitor a Row,
 * a reference to the member and its value in a new drawing. The constants ahead of it supply those
 * values where they vary within an array. Nothing here keeps state or tests a version: the visitor
 * decides what a visit does and must compare the Row's since itself. The number and order of
 * visits do not depend on the header's contents, so saving a drawing can collect the field
 * addresses of three headers and compare them position by position. Moving, adding or dropping a
 * visit changes the layout for all users of the walk at once.
 */
#pragma once
// The header of a JWW file after the signature and the version, as one
// table: every field in file order with its name, its width (that of its
// type: a DWord, a Double or a string), the version from which files carry
// it, and its value in a new drawing. The reader, the writer and
// InitJwwHeader all walk this table, so they cannot disagree on the layout.

#include "exchange/jww/jww_document.h"

#include <array>
#include <cstdint>

namespace jwwheader {

// A plain aggregate filled by position, so a field that names its version must also spell out the
// index, -1 for a single one.
struct Row {
    const char* name;
    // Nested arrays are flattened into one number: layer 5 of group 2 has index 2 * 16 + 5 = 37.
    int index = -1;     // the entry of an array field; -1 for a single field
    // The bound is inclusive: a field with 300 is present in version 300 itself. With 0 no version
    // is too low.
    uint32_t since = 0; // files of a lower version do not carry the field
};

inline constexpr uint32_t Since300 = 300;
inline constexpr uint32_t Since420 = 420;

// Values of a new drawing that differ from entry to entry.
inline constexpr std::array<uint32_t, 10> NewPenColor = {
    0, 0xC0C000, 0xFFFFFF, 0xC000, 0xC0C0, 0xC000C0, 0xFF0000, 0xFF00, 0xFF, 0x808080};
// Differs from NewPenColor in entries 0 and 2 alone, where 0 and 0xFFFFFF change places. Saving a
// drawing sets print pens 1-9 from its own pens but not entry 0, so in a new drawing's file that
// one comes from here.
inline constexpr std::array<uint32_t, 10> NewPrtPenColor = {
    0xFFFFFF, 0xC0C000, 0, 0xC000, 0xC0C0, 0xC000C0, 0xFF0000, 0xFF00, 0xFF, 0x808080};
inline constexpr std::array<uint32_t, 10> NewPrtPenWidth = {1, 1, 2, 3, 4, 5, 6, 7, 8, 1};
inline constexpr std::array<double, 10> NewPrtTenHankei = {1.0, 0.2, 0.3, 0.4, 0.5,
                                                           0.5, 0.5, 0.5, 0.5, 1.0};
// The drawing has no counterpart for these, so a save of a new drawing writes them unchanged.
inline constexpr std::array<double, 10> NewFukusenSuuchi = {780,  900,  1410, 750,  400,
                                                            1050, 4685, 1425, 2800, 2050};
// m_alLType1 and m_alLType3: pattern, unit dots, pitch, print pitch.
inline constexpr std::array<std::array<uint32_t, 4>, 8> NewLType1 = {{
    {0x99999999, 4, 1, 10},
    {0xC3C3C3C3, 8, 1, 10},
    {0xE7E7E7E7, 8, 1, 10},
    {0xF99FF99F, 16, 1, 10},
    {0xFFF99FFF, 32, 1, 10},
    {0xF24FF24F, 16, 1, 10},
    {0xFFF24FFF, 32, 1, 10},
    {0x22222222, 4, 1, 10},
}};
// The columns are those of NewLType1 with larger pitches: 2 and 20 where that has 1 and 10. The
// last two rows share a pattern and differ in the pitches, 4 and 40 in the last.
inline constexpr std::array<std::array<uint32_t, 4>, 4> NewLType3 = {{
    {0xFFF99FFF, 32, 2, 20},
    {0xFFF24FFF, 32, 2, 20},
    {0xFFFE7FFF, 32, 2, 20},
    {0xFFFE7FFF, 32, 4, 40},
}};
// m_alLType2: pattern, random width, pitch, print random width, print pitch.
inline constexpr std::array<std::array<uint32_t, 5>, 5> NewLType2 = {{
    {0xCCB2B32A, 1, 3, 1, 2},
    {0xCCB2B32A, 1, 4, 1, 5},
    {0xCCB2B32A, 2, 5, 2, 10},
    {0xCCB2B32A, 2, 6, 2, 20},
    {0xCCB2B32A, 2, 7, 2, 25},
}};
// Text kinds 1-10: width and height, spacing, pen.
inline constexpr std::array<double, 10> NewMojiSize = {2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10};
// In millimetres, while the drawing's styles count tenths: a style pitch of 5 is saved as 0.5.
inline constexpr std::array<double, 10> NewMojiSpacing = {0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1};
// Kind 1 is at index 0, so kind 3 takes the pen at index 2, which is 5.
inline constexpr std::array<uint32_t, 10> NewMojiCol = {3, 1, 5, 2, 3, 3, 4, 4, 5, 5};
// Names of the extended print pens 1-16.
inline constexpr std::array<const char*, 17> NewUDColorName = {
    "",          "black",    "red",    "green",      "blue",      "yellow",
    "magenta",   "cyan",     "white",  "deeppink",   "brown",     "orange",
    "lightgreen", "lightblue", "lavender", "lightgray", "darkgray"};
inline constexpr uint32_t NewPenSxfColor = 0x2FF00FF;
inline constexpr uint32_t NewPrtPenSxfColor = 0x20000C0; // entries 17-256
// 4294967296 - 4500 = 4294962796. It is held unsigned so that visitors receive a uint32_t; a
// signed constant would reach them as another type.
inline constexpr uint32_t NewEyeH = 0xFFFFEE6C;          // -4500 as a DWord

// Calls v(row, field, newValue) for every header field in file order; H is
// JWWHead or const JWWHead. newValue is a uint32_t for a DWord, a double for
// a Double and a const char* for a string.
template <class H, class V>
void VisitHeader(H& h, V&& v)
{
    using R = Row;
    v(R{"m_strMemo"}, h.m_strMemo, "");
    // The u suffix matters here and below: it makes newValue a uint32_t, where a bare 2 would be
    // deduced as int.
    v(R{"m_nZumen"}, h.m_nZumen, 2u);
    v(R{"m_nWriteGLay"}, h.m_nWriteGLay, 0u);
    // A group's own four fields come first, then its 16 layers, before the next group starts: 4 +
    // 16 * 2 = 36 visits a group, 576 in all.
    for (int g = 0; g < 16; ++g) {
        auto& G = h.GLay[g];
        // 3 marks the write group, so group 0 has to agree with the 0 given to m_nWriteGLay.
        v(R{"GLay.m_anGLay", g}, G.m_anGLay, g == 0 ? 3u : 2u);
        v(R{"GLay.m_anWriteLay", g}, G.m_anWriteLay, 0u);
        v(R{"GLay.m_adScale", g}, G.m_adScale, 1.0);
        v(R{"GLay.m_anGLayProtect", g}, G.m_anGLayProtect, 0u);
        for (int k = 0; k < 16; ++k) {
            // Layer 0 gets 0 too, although a save marks each group's write layer with 3; the save
            // sets all 256 states from the drawing.
            v(R{"GLay.m_nLay.m_aanLay", g * 16 + k}, G.m_nLay[k].m_aanLay, 0u);
            v(R{"GLay.m_nLay.m_aanLayProtect", g * 16 + k}, G.m_nLay[k].m_aanLayProtect, 0u);
        }
    }
    // Visited like other fields, because they take up room in the file and everything after them
    // would shift without them.
    for (int i = 0; i < 14; ++i)
        v(R{"Dummy", i}, h.Dummy[i], 0u);
    v(R{"m_lnSunpou1"}, h.m_lnSunpou1, 0u);
    v(R{"m_lnSunpou2"}, h.m_lnSunpou2, 0u);
    v(R{"m_lnSunpou3"}, h.m_lnSunpou3, 0u);
    v(R{"m_lnSunpou4"}, h.m_lnSunpou4, 0u);
    v(R{"m_lnSunpou5"}, h.m_lnSunpou5, 0u);
    v(R{"Dummy1"}, h.Dummy1, 0u);
    v(R{"m_nMaxDrawWid"}, h.m_nMaxDrawWid, 10u);
    v(R{"m_DPPrtGenten_x"}, h.m_DPPrtGenten_x, 0.0);
    v(R{"m_DPPrtGenten_y"}, h.m_DPPrtGenten_y, 0.0);
    v(R{"m_dPrtBairitsu"}, h.m_dPrtBairitsu, 1.0);
    v(R{"m_nPrt90Kaiten"}, h.m_nPrt90Kaiten, 0u);
    v(R{"m_nMemoriMode"}, h.m_nMemoriMode, 0u);
    v(R{"m_dMemoriHyoujiMin"}, h.m_dMemoriHyoujiMin, 15.0);
    v(R{"m_dMemoriX"}, h.m_dMemoriX, 5.0);
    v(R{"m_dMemoriY"}, h.m_dMemoriY, 5.0);
    v(R{"m_DpMemoriKijunTen_x"}, h.m_DpMemoriKijunTen_x, 0.0);
    v(R{"m_DpMemoriKijunTen_y"}, h.m_DpMemoriKijunTen_y, 0.0);
    // Numbered as the layers above, group * 16 + layer: entry 37 names layer 5 of group 2.
    for (int i = 0; i < 256; ++i)
        v(R{"m_aStrLayName", i}, h.m_aStrLayName[i], "");
    for (int i = 0; i < 16; ++i)
        v(R{"m_aStrGLayName", i}, h.m_aStrGLayName[i], "");
    v(R{"m_dKageLevel"}, h.m_dKageLevel, 36.0);
    v(R{"m_dKageIdo"}, h.m_dKageIdo, 0.0);
    v(R{"m_nKage9_15Flg"}, h.m_nKage9_15Flg, 0u);
    v(R{"m_dKabeKageLevel"}, h.m_dKabeKageLevel, 0.0);
    // Fields with a later version sit in the middle of the layout. A reader of an older file must
    // pass over them without consuming bytes, or each later field is read from the wrong place.
    v(R{"m_dTenkuuZuLevel", -1, Since300}, h.m_dTenkuuZuLevel, 0.0);
    v(R{"m_dTenkuuZuEnkoR", -1, Since300}, h.m_dTenkuuZuEnkoR, 0.0);
    v(R{"m_nMMTani3D"}, h.m_nMMTani3D, 0u);
    v(R{"m_dBairitsu"}, h.m_dBairitsu, 1.0);
    v(R{"m_DPGenten_x"}, h.m_DPGenten_x, 0.0);
    v(R{"m_DPGenten_y"}, h.m_DPGenten_y, 0.0);
    v(R{"m_dHanniBairitsu"}, h.m_dHanniBairitsu, 1.0);
    v(R{"m_DPHanniGenten_x"}, h.m_DPHanniGenten_x, 0.0);
    v(R{"m_DPHanniGenten_y"}, h.m_DPHanniGenten_y, 0.0);
    // Zoom jumps 0-3 are in every file (without the group before version
    // 300); 4-7 only from version 300.
    for (int z = 0; z < 8; ++z) {
        auto& Z = h.m_dZoom[z];
        // Jump 3 gets 0 and jump 4 gets 300. Below version 300 the block is therefore 4 * 3
        // doubles, 96 bytes; from 300 it is 8 * (3 doubles and a DWord), 224 bytes.
        const uint32_t since = z < 4 ? 0 : Since300;
        v(R{"m_dZoom.m_dZoomJumpBairitsu", z, since}, Z.m_dZoomJumpBairitsu, 1.0);
        v(R{"m_dZoom.m_DPZoomJumpGenten_x", z, since}, Z.m_DPZoomJumpGenten_x, 0.0);
        v(R{"m_dZoom.m_DPZoomJumpGenten_y", z, since}, Z.m_DPZoomJumpGenten_y, 0.0);
        v(R{"m_dZoom.m_nZoomJumpGLay", z, Since300}, Z.m_nZoomJumpGLay, 0u);
    }
    // A run of eight fields that older files lack as a whole: six doubles and two DWords, 56
    // bytes.
    v(R{"dDm11", -1, Since300}, h.dDm11, 0.0);
    v(R{"dDm12", -1, Since300}, h.dDm12, 0.0);
    v(R{"dDm13", -1, Since300}, h.dDm13, 0.0);
    v(R{"lnDm1", -1, Since300}, h.lnDm1, 0u);
    v(R{"dDm21", -1, Since300}, h.dDm21, 0.0);
    v(R{"dDm22", -1, Since300}, h.dDm22, 0.0);
    v(R{"m_dMojiBG", -1, Since300}, h.m_dMojiBG, 0.0);
    v(R{"m_nMojiBG", -1, Since300}, h.m_nMojiBG, 0u);
    for (int i = 0; i < 10; ++i)
        v(R{"m_adFukusenSuuchi", i}, h.m_adFukusenSuuchi[i], NewFukusenSuuchi[i]);
    v(R{"m_dRyoygawaFukusenTomeDe"}, h.m_dRyoygawaFukusenTomeDe, 0.0);
    for (int i = 0; i < 10; ++i) {
        v(R{"m_Pen.m_m_aPenColor", i}, h.m_Pen[i].m_m_aPenColor, NewPenColor[i]);
        // A save does not set this width from the drawing. For a drawing opened from a JWW file
        // the value is thus the same as just after the open, and the file's own width goes back.
        v(R{"m_Pen.m_anPenWidth", i}, h.m_Pen[i].m_anPenWidth, 1u);
    }
    for (int i = 0; i < 10; ++i) {
        v(R{"m_PrtPen.m_aPrtpenColor", i}, h.m_PrtPen[i].m_aPrtpenColor, NewPrtPenColor[i]);
        v(R{"m_PrtPen.m_anPrtPenWidth", i}, h.m_PrtPen[i].m_anPrtPenWidth, NewPrtPenWidth[i]);
        v(R{"m_PrtPen.m_adPrtTenHankei", i}, h.m_PrtPen[i].m_adPrtTenHankei,
          NewPrtTenHankei[i]);
    }
    for (int i = 0; i < 8; ++i) {
        auto& L = h.m_alLType1[i];
        v(R{"m_alLType1.m_alLtype", i}, L.m_alLtype, NewLType1[i][0]);
        v(R{"m_alLType1.m_anTokushusSenUnitDot", i}, L.m_anTokushusSenUnitDot, NewLType1[i][1]);
        v(R{"m_alLType1.m_anTokushuSenPich", i}, L.m_anTokushuSenPich, NewLType1[i][2]);
        v(R{"m_alLType1.m_anPrtTokushuSenPich", i}, L.m_anPrtTokushuSenPich, NewLType1[i][3]);
    }
    // Five DWords an entry, against four in the tables before and after, so the column numbers do
    // not carry over: the pitch is column 2 in all three, but the print pitch is column 4 here and
    // 3 there.
    for (int i = 0; i < 5; ++i) {
        auto& L = h.m_alLType2[i];
        v(R{"m_alLType2.m_alLtype", i}, L.m_alLtype, NewLType2[i][0]);
        v(R{"m_alLType2.m_anRandSenWide", i}, L.m_anRandSenWide, NewLType2[i][1]);
        v(R{"m_alLType2.m_anTokushuSenPich", i}, L.m_anTokushuSenPich, NewLType2[i][2]);
        v(R{"m_alLType2.m_anPrtRandSenWide", i}, L.m_anPrtRandSenWide, NewLType2[i][3]);
        v(R{"m_alLType2.m_anPrtTokushuSenPich", i}, L.m_anPrtTokushuSenPich, NewLType2[i][4]);
    }
    for (int i = 0; i < 4; ++i) {
        auto& L = h.m_alLType3[i];
        v(R{"m_alLType3.m_alLtype", i}, L.m_alLtype, NewLType3[i][0]);
        v(R{"m_alLType3.m_anTokushusSenUnitDot", i}, L.m_anTokushusSenUnitDot, NewLType3[i][1]);
        v(R{"m_alLType3.m_anTokushuSenPich", i}, L.m_anTokushuSenPich, NewLType3[i][2]);
        v(R{"m_alLType3.m_anPrtTokushuSenPich", i}, L.m_anPrtTokushuSenPich, NewLType3[i][3]);
    }
    v(R{"m_nDrawGamenTen"}, h.m_nDrawGamenTen, 0u);
    v(R{"m_nDrawPrtTen"}, h.m_nDrawPrtTen, 0u);
    v(R{"m_nBitMapFirstDraw"}, h.m_nBitMapFirstDraw, 31u);
    v(R{"m_nGyakuDraw"}, h.m_nGyakuDraw, 0u);
    v(R{"m_nGyakuSearch"}, h.m_nGyakuSearch, 0u);
    v(R{"m_nColorPrint"}, h.m_nColorPrint, 0u);
    v(R{"m_nLayJunPrint"}, h.m_nLayJunPrint, 1u);
    v(R{"m_nColJunPrint"}, h.m_nColJunPrint, 1u);
    v(R{"m_nPrtRenzoku"}, h.m_nPrtRenzoku, 0u);
    v(R{"m_nPrtKyoutuuGray"}, h.m_nPrtKyoutuuGray, 0u);
    v(R{"m_nPrtDispOnlyNonDraw"}, h.m_nPrtDispOnlyNonDraw, 10u);
    v(R{"m_lnDrawTime"}, h.m_lnDrawTime, 0u);
    v(R{"nEyeInit"}, h.nEyeInit, 0u);
    // A DWord despite the m_d prefix. The width in the file follows the member's type, not its
    // name.
    v(R{"m_dEye_H_ichi_1"}, h.m_dEye_H_ichi_1, NewEyeH);
    v(R{"m_dEye_H_ichi_2"}, h.m_dEye_H_ichi_2, NewEyeH);
    v(R{"m_dEye_H_ichi_3"}, h.m_dEye_H_ichi_3, NewEyeH);
    v(R{"m_dEye_Z_Ichi_1"}, h.m_dEye_Z_Ichi_1, 2000.0);
    v(R{"m_dEye_Y_Ichi_1"}, h.m_dEye_Y_Ichi_1, 1000000.0);
    v(R{"m_dEye_Z_Ichi_2"}, h.m_dEye_Z_Ichi_2, 1000000.0);
    v(R{"m_dEye_Y_Ichi_2"}, h.m_dEye_Y_Ichi_2, 1000000.0);
    v(R{"m_dEye_V_Ichi_3"}, h.m_dEye_V_Ichi_3, 35.26);
    v(R{"m_dSenNagasaSunpou"}, h.m_dSenNagasaSunpou, 0.0);
    v(R{"m_dBoxSunpouX"}, h.m_dBoxSunpouX, 0.0);
    v(R{"m_dBoxSunpouY"}, h.m_dBoxSunpouY, 0.0);
    v(R{"m_dEnHankeySunpou"}, h.m_dEnHankeySunpou, 0.0);
    v(R{"m_nSolidNinniColor"}, h.m_nSolidNinniColor, 0u);
    v(R{"m_SolidColor"}, h.m_SolidColor, 0x808080u);
    for (int i = 0; i < 257; ++i) {
        v(R{"m_PenSxf.m_m_aPenColor", i, Since420}, h.m_PenSxf[i].m_m_aPenColor, NewPenSxfColor);
        v(R{"m_PenSxf.m_anPenWidth", i, Since420}, h.m_PenSxf[i].m_anPenWidth, 1u);
    }
    // Kept apart from the loop above: the file has all 257 screen entries before the first print
    // entry, and one merged loop would interleave them.
    for (int i = 0; i < 257; ++i) {
        auto& P = h.m_PrtPenSxf[i];
        // NewUDColorName ends at index 16, so the test also keeps the lookup inside the array:
        // entry 16 is darkgray, entry 17 has an empty name.
        v(R{"m_PrtPenSxf.m_astrUDColorName", i, Since420}, P.m_astrUDColorName,
          i < 17 ? NewUDColorName[i] : "");
        v(R{"m_PrtPenSxf.m_aPrtpenColor", i, Since420}, P.m_aPrtpenColor,
          i < 17 ? 0u : NewPrtPenSxfColor);
        v(R{"m_PrtPenSxf.m_anPrtPenWidth", i, Since420}, P.m_anPrtPenWidth, 1u);
        v(R{"m_PrtPenSxf.m_adPrtTenHankei", i, Since420}, P.m_adPrtTenHankei, 1.0);
    }
    for (int i = 0; i < 33; ++i) {
        auto& L = h.m_alLType1Sxf[i];
        v(R{"m_alLType1Sxf.m_alLtype", i, Since420}, L.m_alLtype, 1u);
        v(R{"m_alLType1Sxf.m_anTokushusSenUnitDot", i, Since420}, L.m_anTokushusSenUnitDot, 1u);
        v(R{"m_alLType1Sxf.m_anTokushuSenPich", i, Since420}, L.m_anTokushuSenPich, 1u);
        v(R{"m_alLType1Sxf.m_anPrtTokushuSenPich", i, Since420}, L.m_anPrtTokushuSenPich, 1u);
    }
    for (int i = 0; i < 33; ++i) {
        auto& L = h.m_alLType4Sxf[i];
        v(R{"m_alLType4Sxf.m_astrUDLTypeName", i, Since420}, L.m_astrUDLTypeName, "");
        v(R{"m_alLType4Sxf.m_anUDLTypeSegment", i, Since420}, L.m_anUDLTypeSegment, 0u);
        // All ten pitches are visited whatever the segment count says, since the layout has a
        // fixed size. Pitch 3 of entry 2 has index 23.
        for (int k = 0; k < 10; ++k)
            v(R{"m_alLType4Sxf.m_aadUDLTypePitch", i * 10 + k, Since420},
              L.m_aadUDLTypePitch[k], 0.0);
    }
    // In a file below version 420 these follow m_SolidColor directly. Width and height share one
    // table, so a new kind is as wide as it is high.
    for (int i = 0; i < 10; ++i) {
        auto& M = h.m_Moji[i];
        v(R{"m_Moji.m_adMojiX", i}, M.m_adMojiX, NewMojiSize[i]);
        v(R{"m_Moji.m_adMojiy", i}, M.m_adMojiy, NewMojiSize[i]);
        v(R{"m_Moji.m_adMojiD", i}, M.m_adMojiD, NewMojiSpacing[i]);
        v(R{"m_Moji.m_anMojiCol", i}, M.m_anMojiCol, NewMojiCol[i]);
    }
    // Not derived from the kinds above: kind 3 there has the same size but spacing 0 and pen 5,
    // here 0.5 and 2.
    v(R{"m_dMojiSizeX"}, h.m_dMojiSizeX, 3.0);
    v(R{"m_dMojiSizeY"}, h.m_dMojiSizeY, 3.0);
    v(R{"m_dMojiKankaku"}, h.m_dMojiKankaku, 0.5);
    v(R{"m_nMojiColor"}, h.m_nMojiColor, 2u);
    v(R{"m_nMojiShu"}, h.m_nMojiShu, 3u);
    v(R{"m_dMojiSeiriGyouKan"}, h.m_dMojiSeiriGyouKan, 0.0);
    v(R{"m_dMojiSeiriSuu"}, h.m_dMojiSeiriSuu, 0.0);
    v(R{"m_nMojiKijunZureOn"}, h.m_nMojiKijunZureOn, 1u);
    // Gives -1, 0 and 1. The 1.0 makes newValue a double; all three X values precede the Y values.
    for (int i = 0; i < 3; ++i)
        v(R{"m_adMojiKijunZureX", i}, h.m_adMojiKijunZureX[i], i - 1.0);
    for (int i = 0; i < 3; ++i)
        v(R{"m_adMojiKijunZureY", i}, h.m_adMojiKijunZureY[i], i - 1.0);
}

} // namespace jwwheader
