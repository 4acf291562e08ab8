#pragma once
// The records of the JWW drawing and JWS figure archives: the
// common head, one record per figure kind, the block definition and the
// picture stored in a drawing. Texts are kept in the form the file holds
// them (JwString), so a file read and written again keeps every byte of its
// code page 932 strings; the conversions to and from the drawing decode and
// encode them.
//
// Coordinates are millimetres on the paper with the origin at its centre;
// arc angles are radians, text angles degrees.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// A string of the archive in one of its two forms. Our files and those of
// the format's older writers hold code page 932 bytes; version-8 writers
// write the archive's Unicode form, whose text may hold characters code page
// 932 lacks. A byte string is the code page 932 form.
class JwString {
public:
    JwString() = default;
    JwString(QByteArray cp932) : bytes_(std::move(cp932)) {}
    JwString(const char* cp932) : bytes_(cp932) {}
    static JwString Unicode(QString text);

    bool isUnicode() const { return unicode_; }
    bool isEmpty() const { return unicode_ ? text_.isEmpty() : bytes_.isEmpty(); }
    void clear() { *this = JwString(); }
    // The text as written.
    QString text() const;
    // The bytes of the code page 932 form, as the writer writes every
    // string: those held, or the Unicode text encoded ("?" for a character
    // code page 932 lacks).
    QByteArray cp932() const;

    bool operator==(const JwString&) const = default;

private:
    QByteArray bytes_;
    QString text_;
    bool unicode_ = false;
};

// The head every record begins with (15 bytes in the file, 13 in files
// before version 351, which lack the pen width).
struct CData {
    uint32_t m_lGroup = 0;    // group (curve) attribute
    uint8_t m_nPenStyle = 0;  // line type; 100 marks a point with code, angle and scale
    uint16_t m_nPenColor = 0; // pen; 10 on a solid means it carries its own colour
    uint16_t m_nPenWidth = 0;
    uint16_t m_nLayer = 0;  // 0-15
    uint16_t m_nGLayer = 0; // 0-15
    uint16_t m_sFlg = 0;    // flags; a text's vertical-writing flag
    bool operator==(const CData&) const = default;
};

// A line.
struct CDataSen {
    CData Root;
    double m_start_x = 0, m_start_y = 0, m_end_x = 0, m_end_y = 0;
    bool operator==(const CDataSen&) const = default;
};

// A circle, arc, ellipse or elliptic arc.
struct CDataEnko {
    CData Root;
    double m_start_x = 0, m_start_y = 0; // centre
    double m_dHankei = 0;                // radius
    double m_radKaishiKaku = 0;          // start angle
    double m_radEnkoKaku = 0;            // sweep angle
    double m_radKatamukiKaku = 0;        // tilt
    double m_dHenpeiRitsu = 0;           // second radius / first radius
    uint32_t m_bZenEnFlg = 0;            // 1: full circle or full ellipse
    bool operator==(const CDataEnko&) const = default;
};

// A point. Code, rotation and scale are carried only by a point of pen
// style 100.
inline constexpr uint8_t JwwSpecialPointStyle = 100;
struct CDataTen {
    CData Root;
    double m_start_x = 0, m_start_y = 0;
    uint32_t m_bKariten = 0; // 1: temporary point
    uint32_t m_nCode = 0;
    double m_radKaitenKaku = 0;
    double m_dBairitsu = 0;
    bool operator==(const CDataTen&) const = default;
};

// A text: its base line, kind, character size and spacing, angle, font.
struct CDataMoji {
    CData Root;
    double m_start_x = 0, m_start_y = 0, m_end_x = 0, m_end_y = 0;
    uint32_t m_nMojiShu = 0; // text kind
    double m_dSizeX = 0, m_dSizeY = 0; // character width and height (mm)
    double m_dKankaku = 0;             // character spacing (mm)
    double m_degKakudo = 0;            // angle (degrees)
    JwString m_strFontName;
    JwString m_string;
    bool operator==(const CDataMoji&) const = default;
};

// A filled triangle or quadrilateral. The colour is carried only by a solid
// of pen 10.
struct CDataSolid {
    CData Root;
    double m_start_x = 0, m_start_y = 0, m_end_x = 0, m_end_y = 0;
    double m_DPoint2_x = 0, m_DPoint2_y = 0, m_DPoint3_x = 0, m_DPoint3_y = 0;
    uint32_t m_Color = 0; // 0x00BBGGRR
    bool operator==(const CDataSolid&) const = default;
};

// The pen number of a solid that carries its own colour in m_Color.
inline constexpr uint16_t JwwSolidOwnColourPen = 10;

// An insertion of a block definition.
struct CDataBlock {
    CData Root;
    double m_DPKijunTen_x = 0, m_DPKijunTen_y = 0; // insertion point
    double m_dBairitsuX = 0, m_dBairitsuY = 0;     // scales
    double m_radKaitenKaku = 0;                    // rotation
    uint32_t m_n_Number = 0;                       // number of the definition
    bool operator==(const CDataBlock&) const = default;
};

// A dimension: its line and value text, and from version 420 the SXF parts
// (mode, two auxiliary lines and four points).
struct CDataSunpou {
    CData Root;
    CDataSen Sen;
    CDataMoji Moji;
    uint32_t m_bSxfMode = 0; // a Word in the file
    CDataSen m_SenHo1, m_SenHo2;
    CDataTen m_Ten1, m_Ten2, m_TenHo1, m_TenHo2;
    bool operator==(const CDataSunpou&) const = default;
};

// A block definition; its `Count` member records follow it.
struct CDataList {
    CData Root;
    uint32_t m_nNumber = 0;
    uint32_t m_bReffered = 0;
    uint32_t m_time = 0;
    JwString m_strName;
    int32_t Count = 0;
    bool operator==(const CDataList&) const = default;
};

// A picture file carried inside a drawing.
struct CDataBundleImage {
    JwString m_aStrTempGazouName;
    uint32_t m_nSize = 0; // written as the byte count of m_bImage
    QByteArray m_bImage;
    bool operator==(const CDataBundleImage&) const = default;
};

// The kind of a member record of a block definition.
enum class CDataType : uint8_t {
    Sen = 0,
    Enko = 1,
    Ten = 2,
    Moji = 3,
    Sunpou = 4,
    Solid = 5,
    Block = 6,
    Typerr = 7, // no such member
};

// The seven record arrays of a drawing or a figure, one per kind, as the
// readers fill them with the records outside blocks.
struct JwRecordArrays {
    std::vector<CDataSen>& Sen;
    std::vector<CDataEnko>& Enko;
    std::vector<CDataTen>& Ten;
    std::vector<CDataMoji>& Moji;
    std::vector<CDataSolid>& Solid;
    std::vector<CDataBlock>& Block;
    std::vector<CDataSunpou>& Sunpou;
};
