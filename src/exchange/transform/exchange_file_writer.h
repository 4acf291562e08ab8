#pragma once
// The exchange file of an external transformation, "jwc_temp.txt" in the
// batch file's folder: the drawing's settings, the picked points, the
// selected figures and the figures picked one by one, in the record language
// the batch programs read. Every coordinate is in real-scale millimetres
// relative to the origin point; numbers are written with FloatToStrG; the
// text is code page 932 with CR LF line ends.
//
// The writer takes everything it writes as plain data, so it needs no
// canvas: the drawing's figures and strings, the copy data and its strings,
// the text styles, the group scales, the current attributes, the paper
// rectangle, the origin and the point slots with a picked flag each.
//
// The file is built in memory and replaces any earlier one through a
// temporary file, so a failed write leaves no half-written exchange file.

#include "kernel/geometry/points.h"
#include "model/figure_list.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>

struct Rdata;

namespace transform {

// The exchange file's name, in the batch file's folder.
inline constexpr char16_t ExchangeFileName[] = u"jwc_temp.txt";
// The font record's face name.
inline constexpr char16_t ExchangeFontName[] = u"ＭＳ ゴシック";

// The folder as the writer and the reader keep it: ending in "/" unless
// empty.
QString ExchangeFolder(const QString& _Fpath);

class TGaiwrite {
public:
    // FilePath := _Fpath with "/" appended when it is not empty and does not
    // end in one; Filename := "jwc_temp.txt".
    explicit TGaiwrite(const QString& _Fpath);
    virtual ~TGaiwrite();
    TGaiwrite(const TGaiwrite&) = delete;
    TGaiwrite& operator=(const TGaiwrite&) = delete;

    // Builds the whole file and saves it. _CData/_StrData: the drawing's
    // figures (those marked 1 are written) and strings; _kData/_kstrData:
    // the copy data and its strings (all lines, circles and texts written,
    // each after its "hhp" record); _MoziRetu: the text styles (1 to 10
    // used); _Grupe_Scale: the 16 group scales; _Zikukaku: the axis angle;
    // _Grup/_Lay: write group and layer (0-15); _pencol/_pentyp/_Mozi_No:
    // current pen, line type and text style; _DataHani: the paper rectangle;
    // _Genten: the origin (paper mm); _SiteitenNo/_Siteitenza/_Siteiten_ari:
    // per point slot its number, its point (paper mm) and whether it was
    // picked (a slot is written when its number is not 0 and it was picked,
    // wherever the point lies); _karisen: the pick kind; _jwbat_han: the
    // batch marker (2 writes the font record). The three slot spans are
    // read up to the shortest of them.
    // False, with the reason in errorString(), when the group is outside
    // 0-15 or the file could not be written; an earlier file is then whole.
    bool G_Write(const FigureList& _CData, const QStringList& _StrData,
                 const FigureList& _kData, const QStringList& _kstrData,
                 const TRRmoziretu2& _MoziRetu, const std::array<double, 16>& _Grupe_Scale,
                 double _Zikukaku, int _Grup, int _Lay, uint8_t _pencol, uint8_t _pentyp,
                 uint8_t _Mozi_No, const TpointDblDbl& _DataHani, const Tpointdbl& _Genten,
                 std::span<const int32_t> _SiteitenNo, std::span<const Tpointdbl> _Siteitenza,
                 std::span<const bool> _Siteiten_ari, uint8_t _karisen, uint8_t _jwbat_han);

    // The lines of the file last built, one record each.
    const QStringList& lines() const { return FFileList; }
    // The full path written: FilePath + Filename.
    QString fullPath() const { return FilePath + Filename; }
    QString errorString() const { return error_; }

    QString FilePath; // the folder, ending in "/" unless empty
    QString Filename; // "jwc_temp.txt"

private:
    // One record writer per record kind, each adding one line.
    void hk_Write(double kaku);
    void hs_Write(const std::array<double, 16>& scales);
    void hc_Write(const TRRmoziretu2& styles);
    void hn_Write(const TpointDblDbl& hani);
    void hp_Write(int32_t no, double x, double y, uint8_t karisen);
    void lg_Write(int g);
    void ly_Write(int l);
    void lc_Write(int c);
    void lt_Write(int t);
    void cn_Write(int n);
    void pn_Write(int p);
    void cnFont_Write();
    void Sen_Write(const Rdata& d);
    void ci_Write(const Rdata& d);
    void ch_Write(const Rdata& d, const QString& str);
    void pt_Write(const Rdata& d);

    // Paper millimetres to the file's units: times the write group's scale,
    // less the origin at that scale.
    double X(double x) const { return x * s_ - ox_; }
    double Y(double y) const { return y * s_ - oy_; }

    QStringList FFileList;
    double s_ = 1, ox_ = 0, oy_ = 0;
    QString error_;
};

} // namespace transform

using transform::TGaiwrite;
