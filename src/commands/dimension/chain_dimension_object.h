#pragma once
// The chain dimension object: the computation behind the multi-click
// commands that build arc-length and angle chains, diameter and radius
// dimensions, centre lines, offsets of a range selection, leaders, circle
// division, two sides and text on a circle. The command feeds it the picks,
// asks it at every move and click to rebuild its figure array for the
// cursor, draws that array as the rubber band and finally stores it. The
// object only computes; it draws nothing and touches no drawing.
//
// Which figure it builds is its sub-type, copied from the global chain
// sub-type (KomandSet1.RenSunpoKinou) at every computation, so the last
// panel button pressed decides.
//
// Coordinates are paper millimetres, angles degrees; a value shown is a
// paper length times `Scale`.

#include "kernel/geometry/points.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct RangeOffsetCandidates;

// One pick of a chain.
struct RHiroiData {
    // The figure picked, or a point record (kind 4) at the click when
    // nothing was picked.
    Rdata HitRdata;
    bool HidariMigi = false; // the button flag given to Add
    bool RdataAri = false;   // true when HitRdata is a figure found under the click
};

// The sub-types of the chain (Sakuga_Typ) and the canvas modes that start
// them.
inline constexpr uint8_t RenSunpoEnsyuTen = 0;   // arc length, dots (dtRenSunpo)
inline constexpr uint8_t RenSunpoEnsyuYa = 1;    // arc length, arrows (dtRenSunpo)
inline constexpr uint8_t RenSunpoKakudoTen = 2;  // angle, dots (dtRenSunpokaku)
inline constexpr uint8_t RenSunpoKakudoYa = 3;   // angle, arrows (dtRenSunpokaku)
inline constexpr uint8_t RenSunpoChokkei = 4;    // diameter (dtRenSunpoKei)
inline constexpr uint8_t RenSunpoHankei = 5;     // radius (dtRenSunpoKei)
inline constexpr uint8_t RenSunpoSubTypeCount = 13; // 6-12: centre lines .. text on a circle
inline constexpr uint8_t RenSunpoCyusin = 6;     // centre lines between two picks (dtRenSunpoCyusin)
inline constexpr uint8_t RenSunpoHikidasi2ten = 8; // leader between two points (dtRenSunpoCyusin)
inline constexpr uint8_t RenSunpoHikidasi = 9;   // leader line with text (dtRenSunpoCyusin2)
inline constexpr uint8_t RenSunpoEnBunkatu = 10; // circle division (dtRenSunpoCyusin)
inline constexpr uint8_t RenSunpoNihen = 11;     // two sides from two points (dtRenSunpoCyusin)
inline constexpr uint8_t RenSunpoEnMozi = 12;    // text on a circle (dtRenSunpoCyusin)

class TRenSunpoSenobj {
public:
    // create: a copy of the 61 text styles; no pick, empty figure array,
    // K_j -1, every other field zero.
    explicit TRenSunpoSenobj(const TRRmoziretu2& _MyMoziRetu);

    int32_t kazu = 0;            // picks held, at indices 1..kazu
    int32_t Bunkatu = 0;         // working value of the sub-types that divide
    int32_t KaidanHozonKazu = 0; // working value of the sub-types that step
    uint8_t Sakuga_Typ = 0;      // sub-type, copied at every Keisan
    double Scale = 0;            // real length = paper length x Scale
    int32_t K_j = -1;            // index of the record the builder wrote last
    // Scratch record of computed lines that are not kept; the arrow chains
    // keep the end of their first extension line in it.
    Rdata DammyData;
    Rdata S_SentakuData1; // first selected line of the centre line (Keisan2 NO 1)
    Rdata S_SentakuData2; // second selected line (Keisan2 NO 2)
    Rdata S_Data1;        // the figure of the first pick
    Rdata S_Data2;        // the figure of the third pick
    TRRmoziretu2 MoziRetu{}; // the canvas's text styles, to measure values
    // The picks; element 0 is a copy of pick 1 (after Add) or all zero
    // (after FukusenHaniAdd).
    std::vector<RHiroiData> HiroiData;
    bool senzyou_han = false; // a selected line is given to the centre line
    bool Tan_Ren = false;     // set by the committer; the trimming ignores it
    // Offered to the commands; nothing here writes it, so it stays (0, 0).
    Tpointdbl Last_point{0, 0};
    double sen_pitch = 0; // working value of the centre line
    // The strings of the text records of SenData, by their index `s`.
    QStringList StrData;
    // The figure array: the preview while the command runs, the result
    // after Hozon_Kakutei. Auxiliary records have line type 9; the others
    // carry the dimension pens, and group and layer 0 for the committer to
    // fill.
    std::vector<Rdata> SenData;
    std::vector<double> Sp_X, Sp_Y; // the pick points; index 0 holds 0
    double Center_x1 = 0, Center_y1 = 0, Center_x2 = 0, Center_y2 = 0; // centre-line work
    // Why the last computation of the circle division built nothing, for
    // the status bar (a count beyond kMaxDivisions); empty when it built.
    QString FKeisanMsg;

    // Appends the pick (_x1, _y1) with the figure _Rdata (a point record
    // when nothing was picked); the first pick also fills element 0 and
    // S_Data1, the third S_Data2.
    void Add(double _x1, double _y1, bool _buttontyp, bool _hiroi, const Rdata& _Rdata);
    // Appends a range-selected line or arc; a line shorter than 1e-4 is
    // ignored.
    void FukusenHaniAdd(double _x1, double _y1, const Rdata& _Rdata);
    // The range offsets' candidates are kept for the picks, the panel's
    // spacing and `scale`.
    bool FukusenKouhoKept(double scale) const;
    // Works them out unless kept; false, keeping what was kept before, when
    // `stop` (asked now and then, when given) answered true on the way.
    bool FukusenKouhoMake(double scale, const std::function<bool()>& stop);
    // Rebuilds SenData (and StrData, K_j) for the cursor (end_x, end_y) by
    // the global chain sub-type. The three middle values are the command's
    // angle and length parameters, read only by the sub-types that need
    // them. Never called without a pick. A value past the sub-types changes
    // nothing but Scale and Sakuga_Typ.
    void Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto, double _SenL,
                double _Scale);
    // The centre-line variant: NO 1 gives the first selected line (and
    // senzyou_han), NO 2 the second, any other NO clears senzyou_han. Only
    // the centre line computes here.
    void Keisan2(double end_x, double end_y, double _kakudo, double _kakudoGoto, double _SenL,
                 double _Scale, const Rdata& SenData, int32_t NO);
    // Drops the last pick; with one pick as Cls. Arc-length and angle
    // chains drop the cursor stage and the last segment with it, so that
    // SenData, StrData and K_j are what the remaining picks built; the
    // sub-types 4-9 lose the last record of SenData, 10-12 none.
    void Back();
    // Turns the preview into the result to commit: the last pick leaves
    // the picks, and the arc-length and angle chains lose their guide
    // circles and the segment under the cursor, if any: what the clicks
    // built stays, and nothing is stored with fewer than two measured
    // points (a single pick included). StrData keeps every string, as the
    // text records refer to it by index.
    void Hozon_Kakutei();
    // Forgets every pick; SenData, StrData and K_j stay.
    void Cls();

    // Splits the leader text at every ".." into `lines` (at most last + 1
    // pieces kept, blank ones included) when it holds ".." or "$", W the
    // widest piece in style styleNo, and returns true. Otherwise W := the
    // width of the whole text (kept for an empty text), `lines` untouched,
    // false.
    bool HikiMoziBunkatu(const QString& text, QStringList& lines, uint8_t styleNo, double& W,
                         int last = 20) const;
    // Turns the segment (X1, Y1)-(X2, Y2) by `ang` about c1 when the
    // segment runs within |ang + 3| degrees of the direction c1 -> (X2, Y2),
    // otherwise about c2: both ends move onto the turned ray from the centre,
    // each keeping its distance from it.
    static void HikisenKaiten(double& X1, double& Y1, double c1x, double c1y, double c2x,
                              double c2y, double ang, double& X2, double& Y2);

private:
    // What Keisan hands a builder besides the object itself.
    struct Cursor {
        double end_x, end_y, _kakudo, _kakudoGoto, _SenL;
    };
    using Builder = void (TRenSunpoSenobj::*)(const Cursor&);

    // The builder of a sub-type, or null for a value past the sub-types.
    static Builder BuilderOf(uint8_t Sakuga_Typ);

    // Sub-types 0-3: arc-length and angle chains (chain_arc_angle_builders).
    void EnKakuKeisan(const Cursor& c);
    // Sub-types 4 and 5: diameter and radius (chain_diameter_builders).
    void KeiKeisan(const Cursor& c);
    // Sub-type 6: the centre line between two picks, or lines at a ratio
    // or spacing, single or as thick pairs, from the third pick to the
    // cursor (Cyusin_Keisan) or between the two selected lines
    // (CyusinSen_Keisan) (chain_centre_line_builders).
    void Cyusin_Keisan(const Cursor& c);
    void CyusinSen_Keisan(const Cursor& c);
    // The lines of three picks, from the third pick's point to the cursor
    // or, `between` set, from the first selected line to the second.
    void CyusinSenData(const Cursor& c, bool between);
    // Sub-type 10: a circle or arc divided into points or centre lines
    // (chain_circle_division_builders).
    void EnBunkatu_Keisan(const Cursor& c);
    // Sub-type 11: the two sides of a triangle over two points
    // (chain_two_sides_builders).
    void Nihen_Keisan(const Cursor& c);

    // Sub-type 8: two leader lines between two picks, leaning toward each
    // other from the arrow level to the text level, joined there and
    // labelled; sub-type 9: a leader line from the first pick with shelf,
    // end mark, balloon and text (leader_builders).
    void Hikidasi2ten_Keisan(const Cursor& c);
    void HikidasiSen_Keisan(const Cursor& c);
    // Sub-type 12: the leader text, one character at a time, along the
    // circle of pick 1 from the start pick to the cursor (text_on_circle).
    void EnMozi_Keisan(const Cursor& c);

    // True when the cursor lies closer than `guard` to the last pick.
    bool NearLastPick(double end_x, double end_y, double guard) const;
    // The head of the builders that work from three picks (the two-point
    // leader, the text on a circle): nothing with the cursor within 1e-4 of
    // the last pick; one pick empties the result (K_j -1); true with
    // exactly three picks.
    bool ThreePicksToBuildOn(const Cursor& c);
    // How many records, strings and which K_j the arc-length and angle
    // chains hold right after the pick `picks` was added.
    void EnKakuTrimToPicks(int32_t picks);

    // Sub-type 7: offsets of range-selected lines (range_offsets), with
    // their candidates kept while the picks, spacing and scale stay.
    void Fukusen_Keisan(const Cursor& c);
    std::shared_ptr<const RangeOffsetCandidates> FukusenKouho;
};
