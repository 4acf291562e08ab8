#pragma once
// The result of an external transformation: after the batch program has
// ended, "jwc_temp.txt" holds its figures in the exchange file's record
// language, with attribute records between them. TGaiYomu reads the whole
// file and turns its figure records into a list of RGdata in real-scale
// millimetres, which the transformation panel hands to the canvas appenders
// (SenGaibuAdd, EnGaibuAdd, TenGaibuAdd, MoziGaibuAdd) in order.
//
// The reader hands back a record list rather than calling a sink: the whole
// result is read and checked before the caller appends anything, so a
// result the batch program did not produce changes nothing.
//
// What reaches the list is sound for the appenders: an attribute record out
// of range (pens and point pens 1-10, line types 1-9, text styles 0-60)
// takes the reader's default (lc 1, lt 1, pn 2, cn 2), a record with a value
// that is not a finite number is dropped, blank lines are skipped.

#include "kernel/geometry/points.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace transform {

// One figure of the result.
struct RGdata {
    uint8_t Dtyp = 0;  // 0 line, 1 circle/arc/ellipse, 2 point, 3 text, 4 vertical text
    uint8_t typ = 0;   // line type (points and texts: 1)
    uint8_t col = 0;   // pen (points: the point pen; texts: 3)
    uint8_t glp = 0;   // not set: the figures go to the write group and layer
    uint8_t lay = 0;
    double x1 = 0, y1 = 0; // start point, centre or position
    double x2 = 0, y2 = 0; // end point of lines and texts
    double r = 0;          // radius
    double henpei = 0;     // flattening (1 for a circle)
    double kaisikaku = 0;  // start angle, degrees in [0, 360)
    double syurokaku = 0;  // end angle, degrees in [0, 360)
    double katamuki = 0;   // tilt of a circle, angle of a text, degrees in [0, 360)
    uint8_t MoziNo = 0;    // text style
    QString str;           // the text
};

// The largest coordinate or radius a result's figure may have, in real
// millimetres: a million kilometres, far beyond any sheet at the largest
// scale (A0 at 1/999999 is 1.2e9 mm), and where a double still resolves a
// ten-thousandth of a millimetre.
inline constexpr double FarthestResultValue = 1e12;

// The message of a result the batch program did not produce.
inline constexpr char16_t NotRunMessage[] = u"外部変形は実行されませんでした。";

class TGaiYomu {
public:
    // How reading ended.
    enum class Yomu {
        Read,       // the whole result was read into MyGdata
        NotRun,     // a line "hq": the program gave no result; the message was shown
        Unreadable, // the file could not be read (errorString() says why)
    };

    // Loads FilePath + "jwc_temp.txt" whole (UTF-8 where its bytes are
    // that, else code page 932, unless a byte-order mark names UTF-8 or
    // UTF-16). lt, lc, pn, cn := the given
    // values; GGenten := _Genten times the write group's scale. When the
    // file cannot be read, G_Yomu reports Unreadable.
    TGaiYomu(int _Wlg, int _Wly, int _lt, int _lc, int _pn, int _cn,
             const std::array<double, 16>& _Grupe_Scale, const QString& _Fpath,
             const Tpointdbl& _Genten);
    virtual ~TGaiYomu();
    TGaiYomu(const TGaiYomu&) = delete;
    TGaiYomu& operator=(const TGaiYomu&) = delete;

    // Reads every line into MyGdata. At a line "hq" it shows NotRunMessage
    // (a confirmation box with OK) and stops: the caller appends nothing of
    // such a result.
    Yomu G_Yomu();
    // Replaces the lines with those of another file; false (the lines as
    // they were) when it cannot be read.
    bool GFileopen(const QString& _filename);
    // Splits one line into Y_token; true when it is the marker "hq".
    bool Token_Bun(const QString& L);
    // Turns the fields in Y_token into one record of MyGdata, unless a value
    // is not a finite number or lies beyond FarthestResultValue: then the
    // line is counted in leftOut.
    void Gdata_Add();

    bool loaded() const { return loaded_; }
    QString errorString() const { return error_; }
    // The lines read.
    const QStringList& lines() const { return FFileList; }

    int32_t D_kazu = 0; // records in MyGdata
    int32_t leftOut = 0; // figure lines left out: numbers no drawing holds
    uint8_t lt = 1, lc = 1, pn = 2, cn = 2; // attributes while reading
    int32_t Wlg = 0, Wly = 0;
    double Dbairitu = 1; // factor of every value ("by")
    QString FilePath;    // the folder, ending in "/" unless empty
    QString Filename;    // "jwc_temp.txt"
    std::array<double, 16> GGrupe_Scale{};
    std::array<QString, 17> Y_token;
    Tpointdbl GGenten{0, 0}; // the origin, real-scale mm
    std::vector<RGdata> MyGdata;

private:
    QStringList FFileList;
    bool loaded_ = false;
    QString error_;
};

// The attribute values a result may set; anything else takes the default.
inline constexpr int ResultPenMin = 1, ResultPenMax = 10;
inline constexpr int ResultLineTypeMin = 1, ResultLineTypeMax = 9;
inline constexpr int ResultStyleMin = 0, ResultStyleMax = 60;

} // namespace transform

using transform::RGdata;
using transform::TGaiYomu;
