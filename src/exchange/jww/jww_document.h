#pragma once
// The JWW document: everything a JWW drawing file holds, in memory. The
// reader fills it from a file, the conversion from the drawing fills it for
// the writer; each open, save or preview works on a document of its own.

#include "exchange/jww/jww_lists.h"
#include "exchange/jww/jww_records.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

// One layer of a layer group: state (0 hidden, 1 display only, 2 editable,
// 3 the layer written to) and protection.
struct JWWLay {
    uint32_t m_aanLay = 0;
    uint32_t m_aanLayProtect = 0;
    bool operator==(const JWWLay&) const = default;
};

// One layer group (148 bytes in the file).
struct JWWGLay {
    uint32_t m_anGLay = 0;     // state; 3 is the group written to
    uint32_t m_anWriteLay = 0; // the layer written to in this group
    double m_adScale = 0;      // scale denominator
    uint32_t m_anGLayProtect = 0;
    std::array<JWWLay, 16> m_nLay{};
    bool operator==(const JWWGLay&) const = default;
};

// One zoom jump (28 bytes; 24 before version 300, without the group).
struct JWWZoom {
    double m_dZoomJumpBairitsu = 0;
    double m_DPZoomJumpGenten_x = 0, m_DPZoomJumpGenten_y = 0;
    uint32_t m_nZoomJumpGLay = 0;
    bool operator==(const JWWZoom&) const = default;
};

// A screen pen: colour 0x00BBGGRR and width.
struct JWWPen {
    uint32_t m_m_aPenColor = 0;
    uint32_t m_anPenWidth = 0;
    bool operator==(const JWWPen&) const = default;
};

// A print pen: colour, width and the radius of printed points.
struct JWWPrtPen {
    uint32_t m_aPrtpenColor = 0;
    uint32_t m_anPrtPenWidth = 0;
    double m_adPrtTenHankei = 0;
    bool operator==(const JWWPrtPen&) const = default;
};

// An extended print pen with a colour name.
struct JWWPrtPen2 {
    JwString m_astrUDColorName;
    uint32_t m_aPrtpenColor = 0;
    uint32_t m_anPrtPenWidth = 0;
    double m_adPrtTenHankei = 0;
    bool operator==(const JWWPrtPen2&) const = default;
};

// A dashed line type: 32-bit dash pattern, its length in dots, screen pitch,
// print pitch.
struct JWWLType1 {
    uint32_t m_alLtype = 0;
    uint32_t m_anTokushusSenUnitDot = 0;
    uint32_t m_anTokushuSenPich = 0;
    uint32_t m_anPrtTokushuSenPich = 0;
    bool operator==(const JWWLType1&) const = default;
};

// A random line type: pattern, random width, pitch, print random width,
// print pitch.
struct JWWLType2 {
    uint32_t m_alLtype = 0;
    uint32_t m_anRandSenWide = 0;
    uint32_t m_anTokushuSenPich = 0;
    uint32_t m_anPrtRandSenWide = 0;
    uint32_t m_anPrtTokushuSenPich = 0;
    bool operator==(const JWWLType2&) const = default;
};

// A user-defined line type.
struct JWWLType4 {
    JwString m_astrUDLTypeName;
    uint32_t m_anUDLTypeSegment = 0; // segments used
    std::array<double, 10> m_aadUDLTypePitch{};
    bool operator==(const JWWLType4&) const = default;
};

// A text kind: width, height, spacing (mm) and pen.
struct JWWMoji {
    double m_adMojiX = 0, m_adMojiy = 0, m_adMojiD = 0;
    uint32_t m_anMojiCol = 0;
    bool operator==(const JWWMoji&) const = default;
};

// The header of a JWW drawing. A default-constructed header is all zeros;
// InitJwwHeader gives the values of a new drawing.
struct JWWHead {
    QByteArray head; // the signature "JwwData."
    uint32_t JW_DATA_VERSION = 0; // format version times 100
    JwString m_strMemo;           // the drawing's comment
    uint32_t m_nZumen = 0;        // paper size code
    uint32_t m_nWriteGLay = 0;    // the group written to
    std::array<JWWGLay, 16> GLay{};
    std::array<uint32_t, 14> Dummy{};
    uint32_t m_lnSunpou1 = 0, m_lnSunpou2 = 0, m_lnSunpou3 = 0, m_lnSunpou4 = 0, m_lnSunpou5 = 0;
    uint32_t Dummy1 = 0;
    uint32_t m_nMaxDrawWid = 0;
    double m_DPPrtGenten_x = 0, m_DPPrtGenten_y = 0; // print origin
    double m_dPrtBairitsu = 0;                       // print scale
    uint32_t m_nPrt90Kaiten = 0;
    uint32_t m_nMemoriMode = 0;
    double m_dMemoriHyoujiMin = 0;
    double m_dMemoriX = 0, m_dMemoriY = 0;
    double m_DpMemoriKijunTen_x = 0, m_DpMemoriKijunTen_y = 0;
    std::array<JwString, 256> m_aStrLayName; // index group x 16 + layer
    std::array<JwString, 16> m_aStrGLayName;
    double m_dKageLevel = 0, m_dKageIdo = 0;
    uint32_t m_nKage9_15Flg = 0;
    double m_dKabeKageLevel = 0;
    double m_dTenkuuZuLevel = 0, m_dTenkuuZuEnkoR = 0; // from version 300
    uint32_t m_nMMTani3D = 0;
    double m_dBairitsu = 0;
    double m_DPGenten_x = 0, m_DPGenten_y = 0;
    double m_dHanniBairitsu = 0;
    double m_DPHanniGenten_x = 0, m_DPHanniGenten_y = 0;
    std::array<JWWZoom, 8> m_dZoom{}; // 4 to 7 from version 300
    double dDm11 = 0, dDm12 = 0, dDm13 = 0; // from version 300 to m_nMojiBG
    uint32_t lnDm1 = 0;
    double dDm21 = 0, dDm22 = 0;
    double m_dMojiBG = 0;
    uint32_t m_nMojiBG = 0;
    std::array<double, 10> m_adFukusenSuuchi{};
    double m_dRyoygawaFukusenTomeDe = 0;
    std::array<JWWPen, 10> m_Pen{}; // 0 is the background
    std::array<JWWPrtPen, 10> m_PrtPen{};
    std::array<JWWLType1, 8> m_alLType1{};
    std::array<JWWLType2, 5> m_alLType2{};
    std::array<JWWLType1, 4> m_alLType3{};
    uint32_t m_nDrawGamenTen = 0, m_nDrawPrtTen = 0, m_nBitMapFirstDraw = 0;
    uint32_t m_nGyakuDraw = 0, m_nGyakuSearch = 0;
    uint32_t m_nColorPrint = 0, m_nLayJunPrint = 0, m_nColJunPrint = 0;
    uint32_t m_nPrtRenzoku = 0, m_nPrtKyoutuuGray = 0;
    uint32_t m_nPrtDispOnlyNonDraw = 0; // 10 for every file before version 600
    uint32_t m_lnDrawTime = 0;
    uint32_t nEyeInit = 0;
    uint32_t m_dEye_H_ichi_1 = 0, m_dEye_H_ichi_2 = 0, m_dEye_H_ichi_3 = 0; // integers
    double m_dEye_Z_Ichi_1 = 0, m_dEye_Y_Ichi_1 = 0, m_dEye_Z_Ichi_2 = 0, m_dEye_Y_Ichi_2 = 0;
    double m_dEye_V_Ichi_3 = 0;
    double m_dSenNagasaSunpou = 0, m_dBoxSunpouX = 0, m_dBoxSunpouY = 0, m_dEnHankeySunpou = 0;
    uint32_t m_nSolidNinniColor = 0;
    uint32_t m_SolidColor = 0;
    std::array<JWWPen, 257> m_PenSxf{};            // from version 420 ...
    std::array<JWWPrtPen2, 257> m_PrtPenSxf{};
    std::array<JWWLType1, 33> m_alLType1Sxf{};
    std::array<JWWLType4, 33> m_alLType4Sxf{};     // ... to here
    std::array<JWWMoji, 10> m_Moji{};              // text kinds 1-10
    double m_dMojiSizeX = 0, m_dMojiSizeY = 0;
    double m_dMojiKankaku = 0;
    uint32_t m_nMojiColor = 0;
    uint32_t m_nMojiShu = 0;
    double m_dMojiSeiriGyouKan = 0, m_dMojiSeiriSuu = 0;
    uint32_t m_nMojiKijunZureOn = 0;
    std::array<double, 3> m_adMojiKijunZureX{};
    std::array<double, 3> m_adMojiKijunZureY{};

    bool operator==(const JWWHead&) const = default;
};

// A JWW drawing in memory: header, the records outside blocks by kind, the
// block definitions with their members, and the pictures stored in the file.
struct JwwDocument {
    JWWHead JWWHd;
    std::vector<CDataSen> JwwSen;
    std::vector<CDataEnko> JwwEnko;
    std::vector<CDataTen> JwwTen;
    std::vector<CDataMoji> JwwMoji;
    std::vector<CDataSolid> JwwSolid;
    std::vector<CDataBlock> JwwBlock;
    std::vector<CDataSunpou> JwwSunpou;
    std::vector<CDataBundleImage> JwwImage;
    TJWWBlockList JwwBlockList;

    // The seven record arrays, as the archive code fills them.
    JwRecordArrays records()
    {
        return {JwwSen, JwwEnko, JwwTen, JwwMoji, JwwSolid, JwwBlock, JwwSunpou};
    }
};

// Empties the document: the memo, the layer, group, colour and line-type
// names of the header and every record array. The other header fields (the
// signature and the version among them) and the block list keep what they
// hold.
void ClearJwwGlobals(JwwDocument& doc);

// Gives every header field the value of a new drawing; the records and the
// block list are not touched.
void InitJwwHeader(JwwDocument& doc);
