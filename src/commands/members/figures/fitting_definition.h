#pragma once
// The builder of fittings described in fitting definition texts: one text
// holds several fittings of one view (plan, section or elevation, by
// RFirstData5.Tate_Type), and the builder turns one of them into figure
// records in paper millimetres, in the fitting's own frame (x = 0 at its
// first grid point, y = 0 on its reference line). The caller mirrors, moves
// and turns them.
//
// A text is a title comment ("#..."), a count line, then the fittings, each
// ended by a separator row (990-999, whose second and third fields may give
// the fitting's own depth and frame width) and opened by a name row ("3
// 引違い": the number of grid points across the width and a name). Its rows
// are state rows (name, "S" for reference values) and data rows of up to 12
// fields: lines and swing arcs in plan and section; lines, arcs, texts and
// points in elevation, where heights are codes relative to the fitting's
// height. Nothing is ever refused: an unreadable field ends its row, a row
// that means nothing adds nothing.
//
// Two entries, one object per build. The text comes as lines; callers read
// a definition file with platform::TextFile::ReadLines (a byte-order mark
// decides, else code page 932).
//
//   Placing (the definition-fitting figure of the member figure object):
//     TTateguHeiDanobj b(scale);           // the write group's scale
//     b.HeimenKeisan(lines);               // fitting RFirstData5.Taichi_ban
//     b.TTateguData, b.StrData() ...       // at TaHeHaba, or TaHaba x TaTakasa
//   It stores a separator's depth and frame width into RFirstData5
//   (TaMikomi, TaWakuHaba), so the sizes shown for the placed fitting follow
//   the definition.
//
//   Preview (the fitting browser's thumbnails):
//     TTateguHeiDanobj b(50);
//     b.HeimenKeisanview(lines, n, 800);   // fitting n at a width of 800 mm
//     b.TateguSousu(), b.Meisyou(), b.ZenMeisyou(), b.TTateguData ...
//   A preview keeps the separator's depth and frame width to itself
//   (yomuMikomi, yomuWaku) and leaves RFirstData5 as it was, so browsing
//   never changes what a later placement uses. Elevations are previewed at
//   1000 x 1000 whatever the width. A count below 2 gives TateguSousu -1 and
//   no records.

#include "model/rdata.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class TTateguHeiDanobj {
public:
    // The 12 fields of a row; fields not present are empty.
    using Fields = std::array<QString, 12>;

    // create: `_Scale` divides every length of the text (real mm); a scale
    // within 1e-7 of 0 is kept as 1 (ScaleDivisor).
    explicit TTateguHeiDanobj(double _Scale);

    // The build for placing: fitting RFirstData5.Taichi_ban in the view
    // Tate_Type, at the widths of RFirstData5.
    void HeimenKeisan(const QStringList& MyText);
    // The build for a preview of fitting `_outban` at the display width
    // `HyoziHaba` (plan and section); also sets the title, the name and the
    // number of fittings.
    void HeimenKeisanview(const QStringList& MyText, uint8_t _outban, double HyoziHaba);

    int32_t TateguSousu() const { return FTateguSousu; }
    const QString& Meisyou() const { return FMeisyou; }
    const QString& ZenMeisyou() const { return FZenMeisyou; }
    // The texts of the elevation text records; a record's `s` indexes it.
    const QStringList& StrData() const { return FStrData; }

    // ---- Elevation codes ----
    // The height (real mm) a height code `c` stands for in a fitting `H`
    // high with `m` divisions (0 read as 10): up to 500 from the bottom,
    // near 1000 * m from the top, near 1000 * f at f of m divisions.
    static double Hiritu_Takasa(int32_t m, double H, double c);
    // A text code: its first digit (the text flag), whether it writes
    // vertically, and its style (not yet limited to the styles there are).
    static void MoziCode_Yomu(const QString& code, int32_t& d, bool& vertical, int32_t& style);
    // The text flag of a first digit; 0 for anything outside 0-9.
    static uint8_t Mflg_Henkan(int32_t d);
    // The character at the 1-based `position` of `field` as a digit; 0 when
    // it is missing or no digit.
    static int32_t Keta_Yomu(const QString& field, int position);

    // ---- Fields ----
    int32_t kazu = 0;          // records built; the index of the next one
    double Scale = 1;
    double _Takasa = 0;        // height of an elevation, real mm
    int32_t Bunkatukazu = 0;   // grid points across the width (name row)
    int32_t RituYBunKazu = 0;  // height divisions of an elevation; 0 reads as 10
    double BunkatuPitch = 0;   // paper distance between grid points
    double Y_Hiritu = 0;       // ratio of the depth values (plan, section)
    double W_Hiritu = 0;       // ratio of the jamb offsets after an S row
    bool Kizyun_Sitei = false; // an S row gave reference values
    double KizyunMikomi = 0;   // reference depth, mm
    double KizyunWakuhaba = 0; // reference frame width, mm
    double yomuWaku = 0;       // frame width of the fitting's separator
    double yomuMikomi = 0;     // depth of the fitting's separator
    bool WakuMikomi_kotei = false; // the separator gave the fitting its own depth
    std::vector<Rdata> TTateguData; // the built records

private:
    // How the fields of a row are tested while they are cut.
    enum class SplitRules : uint8_t { Placing, Preview };
    static Fields SplitRow(const QString& line, SplitRules rules);

    // The separator that ends fitting `k` (counted from 0): its depth and
    // frame width into yomuMikomi and yomuWaku and WakuMikomi_kotei; the
    // build for placing (`store`) also into RFirstData5.
    void WakuMikomi_Yomu(const QStringList& MyText, int k, bool store);
    // The layer field (field 9): the layer and a line's attribute word.
    static void Reiya_Yomu(const QString& field, uint8_t& lay, uint16_t& attribute);

    // The row interpreters, one row of the selected fitting each.
    void HeiDan_Keisan(const Fields& f, bool placing, double W);
    void En_Keisan(const Fields& f, int32_t i, int32_t j, int32_t k);
    void Ritumen_Keisan(const Fields& f, bool placing, double W);

    // Field 1 or 2 when it is no whole number (plan and section).
    static constexpr int32_t kNoGridPoint = -10;
    // A decimal field; 0 when it is empty or no number.
    static double Real(const QString& field);
    // A pen or line type: a whole number the record's byte holds; `fallback`
    // for no whole number, 0 for one the byte cannot hold.
    static uint8_t ByteField(const QString& field, int32_t fallback = 0);

    // A name row (a whole number of at least 2, then no whole number) sets
    // the grid over the width `W`: true when the row was one.
    bool NameRow(const Fields& f, double W);
    // The paper x of an offset `a` (real mm) from grid point `n`.
    double GridX(int32_t n, double a) const;
    // Appends a record whose coordinates are finite (a value near the
    // double's range can make them infinite) and, for an arc, whose radius
    // is not negative (an elevation's radius of a part of the height less a
    // length can be); anything else is left out.
    void Add(const Rdata& r);

    int32_t FTateguSousu = 0;
    QStringList FStrData;
    QString FZenMeisyou;
    QString FMeisyou;
};
