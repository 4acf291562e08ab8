#pragma once
// The computation behind the site-area commands: the entries of one site
// area (triangles by base and height or by Heron's formula, section
// triangles, or the corners of a boundary for the coordinate method), their
// lengths and areas as rounded texts, the lines, texts and sign ellipses that
// show the calculation on the drawing, and the result tables.
//
// Pure computation on paper coordinates: the canvas keeps one in
// MySikichiMen while the user enters a site area, the site table from a
// selected boundary fills one at once. Lengths and areas in the texts are
// real: paper length times `scale`, in millimetres or, with the setting
// Sikichi_tani 1, in metres. The settings record RFirstData22 is read at
// every computation and never written.

#include "commands/text/text_tidy_items.h"
#include "commands/trim/trim_records.h"
#include "kernel/geometry/points.h"
#include "model/line_piece.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace platform {
class Clipboard;
} // namespace platform

// The kinds of a site-area object (Fkyuseki_type).
enum SikichiKind : uint8_t {
    SikichiSansya = 0,       // base and height, picked point by point
    SikichiHeron = 1,        // Heron's formula, picked point by point
    SikichiDanmen = 2,       // section properties of triangles
    SikichiZahyo = 3,        // coordinate method
    SikichiSansyaDrawn = 10, // base and height of drawn triangles: no sides
    SikichiHeronDrawn = 11,  // Heron of drawn triangles: no sides
    SikichiSansyaAuto = 20,  // base and height of a cut boundary: sides off the outline
    SikichiHeronAuto = 21,   // Heron of a cut boundary: sides off the outline
};

// One triangle entry.
struct RSikiData {
    // Base and height: [0] the height from the foot to the apex, kind 20 also
    // the two other sides in [1] and [2]. Heron: the three sides.
    std::array<RSendata, 3> YaSen{};
    RSendata GenSen{};               // the base
    std::array<Rmoziko, 3> Yastr{};  // the height text, or the side texts A, B, C
    Rmoziko Genstr{};                // the base text
    Rmoziko Fugostr{};               // the sign (entry number)
    Renkodata FugoEn{};              // the ellipse around the sign
    QString syoukei;                 // base x height (the doubled area), or the Heron area
};

// One section triangle, with its side Dten1-Dten2 horizontal.
struct RDanseiData {
    Tpointdbl Dten1{}, Dten2{}, Dten3{};   // paper coordinates
    RSendata DSen1{}, DSen2{}, DSen3{};    // the sides as picked; zero in a split's second half
    TpointdblE Dc{};                       // centroid, real millimetres
    long double DA = 0;                    // area, real square millimetres
    long double Db = 0;                    // horizontal side, real centimetres
    long double Dh = 0;                    // height, real centimetres
    long double DIx = 0;                   // Db Dh^3 / 36, cm^4
    // The second half of a picked triangle that was cut in two: it goes
    // with the record before it.
    bool SplitHalf = false;
};

// Running totals over the section triangles.
struct RDantotal {
    long double A_total = 0, A_cx = 0, A_cy = 0;
};

// One point of the coordinate method.
struct RSikiZaData {
    Rmoziko Fugostr{}; // the label
    double px = 0, py = 0; // real coordinates relative to the first point
};

class TSikichiMenobj {
public:
    // create: group and layer of the table figures, the scale of the write
    // group, the drawing's text styles and the kind.
    TSikichiMenobj(uint8_t _Grp, uint8_t _Lay, double _scale, const TRRmoziretu2& _MyMoziRetu,
                   uint8_t _kyuseki_type);

    int32_t Fichi = 0;    // entries; signs are numbered from it
    double Kakudo = 0;    // angle of the next text placed
    double scale = 1;
    uint8_t Str_No = 1;   // style of every text
    uint8_t MyGrp = 0, MyLay = 0;
    uint8_t Fkyuseki_type = 0;
    double p0x = 0, p0y = 0; // real coordinates of the coordinate method's first point
    QString Baimen, Goukei;  // the two totals of the last table
    TRRmoziretu2 MoziRetu{};
    RDantotal DRui{};
    std::vector<Tpointdbl> SgaiData; // the outline of a cut boundary (kinds 20, 21)
    // What the calculation shows on the drawing, as of the last matome or
    // matome_za.
    std::vector<Rmoziko> Fstr_d;
    std::vector<RSendata> Fsen_d;
    std::vector<Renkodata> Fen_d;
    std::vector<RSikiData> SikiData;
    std::vector<RDanseiData> DanseiData;
    std::vector<RSikiZaData> SikiZaData;
    // The last result table: lines and texts in paper millimetres with the
    // origin at its upper left corner, the texts' strings by their `s`.
    std::vector<Rdata> HyouData;
    QStringList HyouStrData;
    // Where a table goes as text when clip_out is set.
    platform::Clipboard* clipboard;

    // One triangle P1 P2 P3 by the kind (base P1-P2 and apex P3 for the
    // base-and-height kinds). `senhyozi` has no effect.
    void Add(double _x1, double _y1, double _x2, double _y2, double _x3, double _y3,
             bool senhyozi);
    // One point of the coordinate method.
    void Add_Za(double _x1, double _y1);
    // Corner i of the outline of a cut boundary; the outline ends there.
    void Add_gaiZa(int i, double _x1, double _y1);
    // Rebuilds the three output lists from the triangle entries (0); any
    // other value only the line list, from the sides of the section
    // triangles.
    void matome(int _typ);
    // Rebuilds the text list from the coordinate method's labels.
    void matome_za();
    // Drops the last entry (a split section triangle with both its halves);
    // with none, clear. The output lists stay as they are.
    void Back();
    // Empties everything for a new calculation; p0x, p0y and Kakudo stay.
    void clear();

    // The result tables (site_area_tables.cpp): by the kind, the
    // base-and-height table, the Heron table or the section-property list;
    // and the coordinate-method table. Each replaces the last table.
    void HyoudataSaku();
    void HyouzadataSaku();

    // The number texts and rounded numbers of the tables and entries.
    double Marume(int n, double x) const;
    QString Nagasa2tenStr(double x1, double y1, double x2, double y2) const;
    QString Menseki_Kake(const QString& a, const QString& b) const;
    QString Menseki_Heron(const QString& a, const QString& b, const QString& c) const;
    QString MensekiStr(double x) const;
    QString ZahyoStr(double x) const;
    double MensekiMarume(double x) const;
    double ZahyoMarume(double x) const;
    double Marume6(double x) const;

private:
    // A number written in one of the object's texts; 0 when it reads as none.
    static double TextNumber(const QString& s);
    // A text item of `s` whose box point `code` lies on (x, y), at Kakudo.
    Rmoziko MoziIchiItem(double x, double y, const QString& s, uint8_t code) const;
    static Tpointdbl Zusin3(double x1, double y1, double x2, double y2, double x3, double y3);
    // The sign of the next entry and its ellipse, at the triangle's centroid.
    void FugoSet(RSikiData& e, double x1, double y1, double x2, double y2, double x3,
                 double y3);
    void SansyaAdd(double x1, double y1, double x2, double y2, double x3, double y3);
    void HeronAdd(double x1, double y1, double x2, double y2, double x3, double y3);
    void DanmenAdd(double x1, double y1, double x2, double y2, double x3, double y3);
    // The section totals again from the records.
    void DanmenRuikei();

    // Tables.
    // A column of a result table: where its header is centred, its header
    // on the clipboard, where its row texts stand and by which point.
    struct HyouColumn {
        double headerX;
        const char16_t* header;
        const char16_t* clipHeader;
        double textX;
        uint8_t code;
    };
    // The header row and the ruling above it.
    void HyouHeader(std::span<const HyouColumn> cols, double W, QStringList& clip);
    // Entry j's row: the ruling above it and one text per column.
    void HyouRow(int j, double W, std::span<const HyouColumn> cols, const QStringList& texts,
                 QStringList& clip);
    // The rulings below the entries down to row `last`, the verticals `full`
    // down to it and `rows` down to the last entry.
    void HyouRulings(int n, int last, double W, std::initializer_list<double> full,
                     std::initializer_list<double> rows);
    // The header and one row per triangle entry, the row's texts by `row`;
    // the sum of the entries' subtotals.
    double SikiRows(std::span<const HyouColumn> cols, double W, QStringList& clip,
                    const std::function<QStringList(const RSikiData&)>& row);
    // How far a row's texts stand above its lower ruling.
    double HyouInset() const;
    void SansyaHyouSaku(QStringList& clip);
    void HeronHyouSaku(QStringList& clip);
    void DanmenHyouSaku();
    void HyouMozi_Set(double x, double y, const QString& s, uint8_t code);
    void HyouSen_Set(double x1, double y1, double x2, double y2);
    // Lowest and highest y of a section triangle, real.
    void SaisyoSaidai(const RDanseiData& d, double& ymin, double& ymax) const;
    // The plastic-modulus share of a section triangle cut by the horizontal
    // line at real height gy (cm^3); -10 when the line misses a side.
    double SoseiZ_Bunkatu(const RDanseiData& d, double gy) const;
    // Puts the lines on the clipboard, each ended by CR LF, when clip_out is
    // set.
    void ClipOut(const QStringList& lines) const;
};
