#pragma once
// The outline a hatch fills and the hatch lines made from it. The outline is
// either picked (vertices clicked one at a time, rectangles, arcs followed
// from the last vertex) or taken from a range selection (lines and arc
// chords in any order). Hatch lines of five kinds are laid through a base
// point and kept where crossing parity puts them inside.
//
// A pure object on the kernel and the store's records: the canvas holds one
// in MyHachiTen, the figure scripts and the placing of copies make their own.
// Its lists are public so that those callers read the kept boundary.

#include "canvas/command_object.h"
#include "kernel/geometry/points.h"
#include "model/line_piece.h"
#include "model/rdata.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// One vertex of a picked boundary (also the area measurement's vertex).
struct RHachiData {
    double x = 0, y = 0;
    bool tunagi = false;   // an edge runs on to the next vertex; false closes a loop
    bool Entunagi = false; // generated along a followed arc
    double L = 0;          // running lengths of the area measurement
    double total_L = 0;
};
using RHHachiData = std::vector<RHachiData>;

// Asked during long generations: true stops them at once, keeping what was
// made. The callers pass the Esc key's poll; tests pass a script.
using HatchEscPoll = std::function<bool()>;

// What a generation did.
enum class HatchRun : uint8_t {
    Made,        // the result is complete (or the kind was unknown: nothing changed)
    TooFine,     // a pitch of 0 or less, or too many lines: nothing made
    Interrupted, // stopped by the Esc poll; the lines made before stay
};

// More hatch lines or brick courses than this are refused, and more brick
// joint places than kHatchMaxJoints: a pitch that small fills no drawing
// anyone can use and would take minutes.
inline constexpr double kHatchMaxLines = 100000;
inline constexpr double kHatchMaxJoints = 1000000;

// The arc segmentation of the hatch boundary: pts.size() - 1 equal steps
// from s to e counter-clockwise (s = e a full turn from s; a zero sweep a
// full turn from 0). Near-unit radii take s as a parametric angle, every
// other figure as a world direction from the centre. True when |e - s| < 0.1.
bool EnBunkatu(std::span<Tpointdbl> pts, double cx, double cy, double r, double henpei,
               double s, double e, double k);

class THachiTenobj : public CommandObject {
public:
    THachiTenobj() = default;
    void Cls() override { Clear(); }

    int32_t Fichi = 0; // entries in use of the form in use
    int32_t kaime = 0; // 1 once the box was set
    double Lu_x = 0, Lu_y = 0; // box: least x, greatest y
    double Ld_x = 0, Ld_y = 0; // box: least x, least y
    double R_x = 0;            // box: greatest x
    double Fk_x = 0, Fk_y = 0; // base point; (0, 0) none
    // Loop starts of the picked boundary: entry 0 the vertex after the first
    // closed loop, each later entry the vertex after a loop closed on the
    // one before. It grows with the loops, so every loop closes.
    std::vector<int32_t> Senkire = std::vector<int32_t>(1, 0);
    RHSendata MyData;          // the range boundary
    bool Entocyu = false;      // an arc pick waits for its end point
    bool Enkaisi = false;      // the waiting arc runs counter-clockwise
    Rdata ENDdata{};           // the arc being followed
    RHHachiData FMyhachiData;  // the picked boundary
    RHSendata FMySenData;      // the hatch lines of the last generation

    int32_t ichi() const { return Fichi; }
    const RHHachiData& MyhachiData() const { return FMyhachiData; }
    const RHSendata& MySenData() const { return FMySenData; }

    void Add(double _x, double _y);
    void EnAdd(double _x, double _y, Rdata _Mydata);
    void Clear();
    void Back(uint8_t _typ);
    HatchRun SenKei(double _kaku, double _pitch1, double _pitch2, int32_t _syu,
                    const HatchEscPoll& esc = {});
    void HaniAdd(const Rdata& _Mydata);
    HatchRun HaniSenKei(double _kaku, double _pitch1, double _pitch2, int32_t _syu,
                        const HatchEscPoll& esc = {});
    void kiten_set(double _x, double _y)
    {
        Fk_x = _x;
        Fk_y = _y;
    }

    // The joint clip of the brick hatch: 0 outside, 1 wholly inside, 2 the
    // inside piece (ax, ay)-(bx, by); outputs written only for 2.
    uint8_t MejiKiri(double& ax, double& ay, double x1, double y1, double x2, double y2,
                     double& bx, double& by) const;
    uint8_t HaniMejiKiri(double& ax, double& ay, double x1, double y1, double x2, double y2,
                         double& bx, double& by) const;

private:
    void widenBox(double minX, double minY, double maxX, double maxY);
    void appendVertex(double x, double y, bool arc);
    void appendArcPoints(std::span<const Tpointdbl> pts);
    void EnSyutenAdd();
    HatchRun generate(bool picked, double kaku, double p1, double p2, int32_t syu,
                      const HatchEscPoll& esc);
};
