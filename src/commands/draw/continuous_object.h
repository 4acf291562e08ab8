#pragma once
// The continuous-draw object: one per canvas (TcadBox::MyRenZokuSen). It holds
// the points picked so far and, on every Keisan, turns them, the cursor and
// the panel values into figure records (FSenData, texts in FStrData): drawn
// as the XOR preview while input goes on, appended to the drawing on commit.
//
// The records leave pen, line type, group and layer at 0 unless a draw type
// wants a fixed one: the appenders give them the canvas's current settings
// at commit. The part not to be committed (the rubber segment to the cursor,
// guide records) always comes last, so Back and Hozon_Kakutei drop it by
// count.

#include "canvas/command_object.h"
#include "kernel/geometry/points.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

struct CanvasServices;
class TcadBox;

class TRenzokuSenobj : public CommandObject {
public:
    // create. `services` gives the corner rounding of the polyline (none
    // when null); it must outlive the object.
    explicit TRenzokuSenobj(const CanvasServices* services = nullptr);
    ~TRenzokuSenobj() override; // Destroy

    // ---- Fields ----
    int32_t kazu = 0;            // picked points (0: nothing pending)
    int32_t Bunkatu = 0;         // kept for the record layout; nothing reads it
    int32_t KaidanHozonKazu = 0; // types 6-12: leading records that form the committed figure
    uint8_t Sakuga_Typ = 0;      // draw type 0-22, copied by every Keisan
    double Scale = 0;            // scale of the group written to, set by every Keisan
    double f_x = 0, f_y = 0;     // the first picked point
    TRRmoziretu2 MoziRetu{};     // the text styles, copied in by mozi_dai
    bool FEncenterHan = false;   // the last added point was read as a circle's centre
    Rdata FEndata{};             // that circle or arc
    bool FTan_Ren = false;       // Hozon_Kakutei drops the pending part
    Tpointdbl FLast_point{};     // the end point of the last Keisan (angle step, fixed length applied)
    int32_t FKeisanKazu = 0;     // the points the last Keisan was made with
    QStringList FStrData;        // texts of the text records
    std::vector<Rdata> FSenData; // the records of the last Keisan
    // What the preview draws in place of FSenData, when it is too large to
    // draw at every move; empty when the preview is FSenData itself.
    std::vector<Rdata> FPreviewData;
    // The records the XOR preview draws (and erases): FPreviewData, or
    // FSenData when that is empty.
    std::span<const Rdata> PreviewRecords() const;
    // The picked points are elements 1 .. kazu; element 0 holds 0.0 and is no
    // point. Both are empty while kazu is 0.
    std::vector<double> FSp_X, FSp_Y;

    // ---- Operations ----
    // Copies the styles in, element i into slot i; at most 61 are taken.
    void mozi_dai(std::span<const Rmoziretu2> _MyMoziRetu);
    // Computes the figure for the cursor (end_x, end_y): the base angle and
    // the step of the angle lock (0 = free direction), the fixed length on
    // paper (0 = free), the write group's scale and the zoom. A draw type
    // above 22 changes nothing.
    void Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto, double _SenL,
                double _Scale, double _bairitu);
    // Appends a picked point; a point read from a circle or arc of radius
    // below 1e-6 is ignored.
    void Add(double _x1, double _y1, bool _EncenterHan, const Rdata& _Endata);
    // Drops the last point and the records it stands for.
    void Back();
    // Prepares the commit: drops the pending point and, with FTan_Ren, the
    // pending records. A single point leaves nothing.
    void Hozon_Kakutei();
    // Empties a pending figure (nothing while kazu is 0).
    void Cls() override;

    // ---- Shared operations of the draw-type builders ----
    // Folds an angle once: 360 gives 0, -30 gives 330, 725 gives 365.
    static double Kakudo_Seiki(double a);
    // Moves a line sideways by KomandSet1.Kiten_zure / Scale, to the left of its
    // drawing direction for a positive value; a line of no length stays.
    void Sen_Zurasi(Rdata& rec) const;
    // Joins two consecutive lines at the crossing of their infinite lines;
    // parallel lines stay as they are.
    static void Kado_Awase(Rdata& a, Rdata& b);
    // The two other corners of the rectangle with opposite corners A and B
    // whose sides run at kakudo and kakudo + 90: C1 reached from A along
    // kakudo, C2 along kakudo + 90.
    static void BoxKado_Keisan(double ax, double ay, double bx, double by, double kakudo,
                               double& c1x, double& c1y, double& c2x, double& c2y);

    // ---- Draw type 0: the single polyline ----
    void Tansen_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                       double _SenL, double _bairitu);
    // Rounds the corner between lines a (earlier) and b (later) into the arc
    // record c; false, nothing changed, when it cannot be rounded.
    bool Kado_Maru(Rdata& a, Rdata& b, Rdata& c) const;
    bool Kado_Mentori(Rdata& a, Rdata& b, Rdata& c, double size) const;

    // ---- Record helpers of the draw-type builders ----
    // A line record from (x1, y1) to (x2, y2), every other field zero.
    static Rdata SenRecord(double x1, double y1, double x2, double y2);
    // The point at `distance` from (x0, y0) in the direction theta (degrees);
    // along +x exactly when theta, folded once, lies within 1e-6 of 0.
    static Tpointdbl PointAlong(double x0, double y0, double theta, double distance);
    // The ends of the segment A->B less a gap s at A and e at B, both
    // measured from A along A->B; a gap of 0 keeps that end exactly.
    static void GapEnds(double ax, double ay, double bx, double by, double s, double e,
                        Tpointdbl& S, Tpointdbl& E);

    // ---- Draw type 1: two lines ----
    void Nisen_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                      double _SenL);
    // The copies of segment A->B at w1 to the right and w2 to the left of its
    // direction; a segment shorter than 0.0001 each way gives A->B twice.
    static void Nisen_Heiko(double ax, double ay, double bx, double by, double w1, double w2,
                            Rdata& right, Rdata& left);
    // Closes the corner between the pair a1 (right), a2 (left) and the next
    // pair b1 (right), b2 (left); parallel pairs stay as they are.
    static void Nisen_Kado(Rdata& a1, Rdata& a2, Rdata& b2, Rdata& b1);

    // ---- Draw types 2-5: arrows ----
    void Yazirusi_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                         double _SenL);
    // Appends the two barbs of a head at the start of `rec` (atStart) or at
    // its end, pointing along the line.
    void Yazirusi_Atama(const Rdata& rec, bool atStart);
    // Heads at the start of `first` and at the end of `last`, start barbs first.
    void Yazirusi_Ryotan(const Rdata& first, const Rdata& last);
    // Pulls the end of `rec` back toward its start by the end circle's radius.
    static void Yazirusi_En(Rdata& rec);

    // ---- Draw type 9: cross between two points ----
    void Batu_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                     double _SenL);
    // Appends the two diagonals of the cross from A to B (gaps and angle from
    // the panel values).
    void Batu_Add(double ax, double ay, double bx, double by, double kakudo);

    // ---- Draw type 6: stairs ----
    void Kaidan_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                       double _SenL);
    // The steps of one flight from (x0, y0) to (x, y): their number n, the
    // rise s of each, the tread w and the kick-in k, both negative for a
    // flight towards -x. False, outputs untouched, when the riser is not
    // positive or the flight would need more steps than a drawing can hold.
    bool Kaidan_Dan(double x0, double y0, double x, double y, int32_t& n, double& s, double& w,
                    double& k) const;
    // Says in FKeisanMsg why a flight could not be built.
    void Kaidan_Muri();
    // The way each fixed flight ran (towards -x or not), by its index, with
    // the point its end was rewritten to: a flight whose end now lies
    // straight above its foot (one step, or no tread) keeps its way by it.
    struct KaidanMuki {
        double x, y;
        bool minusX;
    };
    std::vector<KaidanMuki> FKaidanMuki;

    // ---- Draw type 7: table ----
    void Hyo_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                    double _SenL);

    // ---- Draw type 8: rectangle between two points ----
    void Sikaku_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                       double _SenL);
    // Appends the nested rectangles between the opposite corners R1 and R2,
    // sides along kakudo: four lines each, the outer one first.
    void Sikaku_Tazyu(double r1x, double r1y, double r2x, double r2y, double kakudo);

    // ---- Draw types 16-18: measuring bands ----
    // Width and height of the rectangle from the last point to the cursor,
    // sides along _kakudo, into RFirstData3 (HWaku_B, HWaku_H); the band is
    // the rectangle's two diagonals. Type 16 ignores a cursor closer than
    // 1e-4 to the last point, type 17 one closer than 1e-5.
    void Sokutei_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                        double _SenL);
    void Sokutei2_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                         double _SenL);
    // The distance from the one picked point to the cursor: paper length
    // into RFirstData3.HWaku_B, real length into RFirstData15.W.
    void SokuteiKyori_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                             double _SenL);
    void SokuteiBox(double end_x, double end_y, double kakudo, double minDistance);

    // ---- Draw types 10-12: figures on every pair of points ----
    // Rebuilds FSenData: `add` for every pair of consecutive picked points
    // in order, then (from two points on) KaidanHozonKazu := the records so
    // far, then `add` for the last point and the end point E.
    void Pairs_Keisan(Tpointdbl E, const std::function<void(double ax, double ay, double bx,
                                                            double by)>& add);

    // ---- Draw type 10: circle by two points ----
    void En_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto, double _SenL);
    // Appends the n concentric rings of the pair A, B: on AB as a diameter,
    // or, with the fixed paper radius R (> 0), through A on B's side.
    void En_Tazyu(double ax, double ay, double bx, double by, double R, int32_t n);
    // The centre's offset from the point on the circle for the sector s
    // (0-7): (R, 0) turned by s x 45 degrees, exact on the axes.
    static Tpointdbl En_Chusin_Zure(double R, int s);

    // ---- Draw types 11 and 12: division marks on a line and on a circle ----
    void BunkatuSen_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                           double _SenL);
    // Appends the marks across the segment A->B.
    void BunkatuSen_Add(double ax, double ay, double bx, double by);
    void BunkatuEn_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                          double _SenL);
    // Appends the radial marks of the circle about the first point through B.
    void BunkatuEn_Add(double bx, double by);
    // The divisions of a span (a segment's length, or the 360 degrees of a
    // turn) by the panel's count, or by its pitch when that is set: whole
    // steps of `pitchStep`, a remainder under 0.0001 of a step counting as
    // none. `step` gets the spacing. 0 when no mark is due; also 0 above
    // kMaxDivisions (the marks would only hang the preview), and FKeisanMsg
    // says why.
    int32_t Bunkatu_Su(double span, double pitchStep, double& step);
    // Set by the last Keisan when a segment or circle asked for more
    // divisions than kMaxDivisions and got no marks: the canvas shows it in
    // place of the end-point prompt while the preview follows the cursor.
    QString FKeisanMsg;

    // ---- Draw type 19: tatami layout ----
    void Tatami_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                       double _SenL);
    // Appends the seams and the edging of one room of layout kind 0-4 with
    // the opposite corners P0 and Pf, sides along kakudo; nothing for
    // another kind.
    void Tatami_Heya(uint8_t kind, double p0x, double p0y, double pfx, double pfy, double kakudo);
    // The grid of a layout: G(c, r) in slot c * kTatamiRows + r.
    static constexpr int kTatamiRows = 5;
    using TatamiGrid = std::array<Tpointdbl, 30>;
    // Fills the grid points of layout kind 0-4 for the room with corners
    // P0, Pf (opposite), Pa (from P0 along the room angle) and Pb (across);
    // writes nothing for another kind.
    static void Tatami_Kousi(uint8_t kind, double p0x, double p0y, double pfx, double pfy,
                             double pax, double pay, double pbx, double pby, TatamiGrid& grid);
    // The segment P->Q shifted parallel by dist / Scale into the rectangle
    // with first corner A, opposite corner B and sides along kakudo: to the
    // left of P->Q when B lies in the first or third quadrant of the
    // rectangle's axes, else to the right. A segment shorter than 0.0001
    // each way stays.
    void Uchi_Zurasi(double& p1x, double& p1y, double px, double py, double qx, double qy,
                     double ax, double ay, double bx, double by, double kakudo, double& q1x,
                     double& q1y, double dist) const;

    // ---- Draw type 20: tile layout ----
    void Tairu_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                      double _SenL);
    // Appends to recs the joints of one room with the opposite corners P0
    // and Pf, sides along kakudo: first those across the room angle, then
    // those along it. A fixed room counts its side across up to 10 000 mm
    // (real). False, nothing appended, when a direction would need
    // more joints than a drawing can take.
    bool Tairu_Heya(std::vector<Rdata>& recs, double p0x, double p0y, double pfx, double pfy,
                    double kakudo, bool fixedRoom) const;

    // ---- Draw types 21 and 22: the point lattice between two points ----
    void TenHaiti_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                         double _SenL);
    void TenHaiti2_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                          double _SenL);
    // The most points a lattice places: a larger one builds nothing and
    // FKeisanMsg says why.
    static constexpr int kMostLatticePoints = 100000;
    // The most points the preview of a lattice draws. Every move erases and
    // draws each point's mark in XOR, some 20 microseconds a point at zoom
    // 1: at this many a move still fits in one frame at 60 Hz
    // (bench/point_lattice_bench.cpp). A larger lattice is previewed by its
    // outline and, as a sample of its pitch, its points in the corner at
    // the picked point, as many as this.
    static constexpr int kMostPreviewPoints = 700;

    // ---- Draw types 13-15: section list frames (beams, columns, piles) ----
    void HariList_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                         double _SenL);
    void HasiraList_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                           double _SenL);
    void KuiList_Keisan(double end_x, double end_y, double _kakudo, double _kakudoGoto,
                        double _SenL);
    // Fills rec as the label `str` (style `no`, angle kakudo, string index s)
    // whose base-point position kiten (0-8) lies on (x, y); an empty str
    // leaves rec as it is.
    void MoziSet(Rdata& rec, const QString& str, double x, double y, double kakudo, int32_t s,
                 uint8_t kiten, uint8_t no) const;
    // On entry (x1, y1) = (x2, y2) = the anchor; on return (x1, y1) is the
    // base point of str in style no at kakudo with its position kiten on the
    // anchor, and (x2, y2) its end point.
    void MoziKiten_Keisan(double& x1, double& y1, double& x2, double& y2, double kakudo,
                          const QString& str, uint8_t kiten, uint8_t no) const;

private:
    // Drops `count` records from the end of FSenData (all it has at most).
    void DropRecords(size_t count);
    // Drops the last point: the arrays shrink to kazu elements, kazu - 1;
    // the only point empties the object. True when points are left.
    bool DropLastPoint();

    // The lattice of draw types 21 and 22 from the only picked point to the
    // cursor: nothing for a paper pitch below `leastPitch`.
    void TenHaiti_Kousi(double end_x, double end_y, double leastPitch, bool staggered);

    // The frame of draw type 13 (beams), 14 (columns) or 15 (piles).
    void RcList_Keisan(uint8_t frame, double end_x, double end_y, double kakudo);

    const CanvasServices* services_;
};

// The canvas's continuous-draw object; null when the canvas has none.
TRenzokuSenobj* RenZokuSen(TcadBox& box);
