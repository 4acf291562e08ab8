#pragma once
// The computation behind the floor-area command: a floor measured shape by
// shape. Every triangle, four-point figure (rectangle, trapezoid, general
// quadrilateral), circle, circular segment or half circle becomes one
// numbered item with its dimension texts placed on the segments they
// measure, its auxiliary lines (heights, diagonals, radii), its sign in a
// mark, and its area. An area is always the shape's formula over the
// dimension texts as shown, rounded to the area decimals, so the written
// calculation adds up; the floor-area table lists the items with their
// formulas and the total.
//
// Pure computation on paper coordinates: the canvas keeps one in MyYukaMen
// while the user measures a floor. Lengths in the texts are real: paper
// length times `scale`, in millimetres or, with the setting Sikichi_tani 1,
// in metres. The settings record RFirstData22 is read whenever an item is
// built and never written; its style and first sign number are taken once,
// at creation.

#include "commands/text/text_tidy_items.h"
#include "commands/trim/trim_records.h"
#include "kernel/geometry/points.h"
#include "model/line_piece.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The kinds of item (KType).
enum YukaKind : uint8_t {
    YukaSikaku = 0,  // four-point figure
    YukaSankaku = 1, // triangle
    YukaEn = 2,      // circle or arc
};

// The shapes of a four-point figure (Box_Type).
enum YukaSikakuShape : uint8_t {
    YukaRectangle = 0,
    YukaTrapezoid = 1,
    YukaQuadrilateral = 2,
};

// The shapes of a circle or arc (Box_Type).
enum YukaEnShape : uint8_t {
    YukaCircle = 0,
    YukaSegment = 1, // an arc of less than a half circle, as the segment under its chord
    YukaHalfCircle = 2,
};

// One item. Which texts and lines a shape fills is listed where they are
// set; every other field stays empty.
struct RYukaData {
    RSendata EnKeiSen{}; // kept empty
    Rmoziko Yokostr{};   // first dimension text
    Rmoziko Tatestr{};   // second dimension text
    Rmoziko Tate2str{};  // third dimension text
    Rmoziko Ekakustr{};  // the sweep of an arc, with its degree sign
    Rmoziko Fugostr{};   // the sign: the item's number
    Renkodata FugoEn{};  // the mark around the sign (drawn with flattening 0.7)
    Renkodata EnEn{};    // kept empty
    RSendata YaSen{}, YaSen2{}, YaSen3{}, YaSen4{}; // auxiliary lines
    QString syoukei;     // the item's area text
    uint8_t KType = 0;   // YukaKind
    uint8_t Box_Type = 0; // YukaSikakuShape or YukaEnShape; 0 for a triangle
};

class TYukaMenobj {
public:
    // create: group and layer of the table figures, the scale of the write
    // group and the drawing's text styles. The two style numbers are not
    // read: every text takes the area settings' style.
    TYukaMenobj(uint8_t _Grp, uint8_t _Lay, double _scale, const TRRmoziretu2& _MyMoziRetu,
                uint8_t _moziban, uint8_t _mozibanF);

    int32_t Fichi = 0;  // items; the index of the next one
    double scale = 1;
    double Kakudo = 0;  // angle of the text being placed; 0 between items
    uint8_t Str_No2 = 0; // the settings' style as given
    uint8_t MyGrp = 0, MyLay = 0;
    QString Yukamenseki; // the total of the last table
    // The parallel sides of the last trapezoid: 0 P1P2 and P3P4, 1 P2P3 and
    // P4P1.
    uint8_t Heikou_ichi = 0;
    int32_t Syoki_ban = 0;   // first sign number
    TRRmoziretu2 MoziRetu{};
    std::vector<RYukaData> FYukaData;
    // The last table: lines and texts in paper millimetres with the origin
    // at its upper left corner, the texts' strings by their `s`.
    std::vector<Rdata> FHyouData;
    QStringList FHyouStrData;
    uint8_t FStr_No = 1; // style of every text

    const std::vector<RYukaData>& YukaData() const { return FYukaData; }
    const std::vector<Rdata>& HyouData() const { return FHyouData; }
    const QStringList& HyouStrData() const { return FHyouStrData; }
    uint8_t Str_No() const { return FStr_No; }

    // The item of the corners P1..P4 in pick order: YTyp 0 the four-point
    // figure (four_point_figures.cpp), 1 the triangle P1 P2 P3; any other
    // kind adds nothing. A four-point figure that no order of its corners
    // makes convex is refused with a message and adds nothing.
    void Add(double _x1, double _y1, double _x2, double _y2, double _x3, double _y3, double _x4,
             double _y4, uint8_t YTyp);
    // The item of a picked circle, arc of at most a half circle, or half
    // circle, with YTyp 2 (floor_area_circles.cpp); (_x1, _y1), the point
    // picked, gives a circle's radius its direction. Any other figure or
    // kind adds nothing; an ellipse or a larger arc is refused with a
    // message.
    void EnAdd(double _x1, double _y1, const Rdata& _EnRdata, uint8_t YTyp);
    // Drops the last item, so the next one gets its number again; with
    // none, clear.
    void Back();
    void clear();
    // The floor-area table from the items (floor_area_table.cpp): one row
    // per item, sign, formula and area, then the total.
    void HyouSakuZu();

private:
    // Number texts.
    double Marume(int n, double x) const;
    QString NagasaStr(double x) const;
    QString Nagasa2tenStr(Tpointdbl a, Tpointdbl b) const;
    QString MensekiStr(double a) const;
    QString Menseki_Kake(const QString& a, const QString& b) const;
    QString Menseki_Kake2(const QString& a, const QString& b, double f) const;
    QString Menseki_En(const QString& a, double f) const;
    QString Menseki_Wa(const QString& a, const QString& b, const QString& c, const QString& d,
                       double f) const;
    QString Menseki_Daikei(const QString& a, const QString& b, const QString& c) const;
    QString Menseki_Yumi(const QString& a, const QString& b, const QString& r,
                         const QString& t) const;

    // Texts and signs.
    double TextHeight() const;
    // Text s with its box point `code` on (x, y), at Kakudo.
    Rmoziko MoziIchi(Tpointdbl at, const QString& s, uint8_t code) const;
    // The dimension text s of a segment: centred on the middle of a and b,
    // reading from `from` towards `to`.
    Rmoziko SegmentText(Tpointdbl a, Tpointdbl b, Tpointdbl from, Tpointdbl to,
                        const QString& s);
    // The length text of the segment from a to b, on it, reading from a.
    Rmoziko SideText(Tpointdbl a, Tpointdbl b);
    // The next item's number at `at` by `code`, and its mark of radius r
    // around it.
    void FugoSet(RYukaData& e, Tpointdbl at, uint8_t code, double r);
    RSendata YaLine(Tpointdbl a, Tpointdbl b) const;

    void SankakuAdd(Tpointdbl p1, Tpointdbl p2, Tpointdbl p3);
    void SikakuAdd(uint8_t YTyp, double _x1, double _y1, double _x2, double _y2, double _x3,
                   double _y3, double _x4, double _y4);
    // The formula of item e in the table.
    static QString HyouSiki(const RYukaData& e);
    void HyouSen_Set(Rdata& rec, double x1, double y1, double x2, double y2) const;
    void HyouMozi_Set(Rdata& rec, const QString& s, double x, double y, int32_t index,
                      uint8_t code) const;
};
