#pragma once
// Envelope processing (包絡) of the lines inside one rectangular window:
// the clean-up of wall junctions drawn as pairs of parallel lines. Collinear
// pieces become one line; lines that come into the window run to the lines
// they meet (outer lines to the outer corner, inner lines to the inner
// one); lines wholly inside are re-spanned between the lines they meet; the
// stretch of a line between the two lines of a wall that crosses or joins
// it is cut out.
//
// Use: create with the window and the view scale, Add every line to process
// (records of kind DrSen; the caller's records are copied, never changed),
// HoKeiAll once, read KakogoData, free. Every result is a copy of a line
// handed over, or of a piece of one, so it keeps that line's typ, col, glp
// and lay; the callers take the end points and those four fields.
//
// Working state in each copy: Pflg holds the window class (10 one end
// inside, held first; 11 wholly inside; 12 passing through; 0 after the
// join pass for a line that has none), sflg10 the pass mark (50 finished or
// replaced by its pieces; for class 11 the kind 1-4 of the inner pass).
// Passes 2 to 7 only let lines of the same pen, layer group and layer act
// on each other, and always test against the working set as it stands: a
// line moved earlier in a pass is met in its new place.

#include "kernel/geometry/points.h"
#include "model/rdata.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class THourakukei2 {
public:
    // create. The window corners in any order; _bairitu the view scale in
    // screen millimetres per drawing unit (lines meet within 30 screen mm).
    THourakukei2(double _x1, double _y1, double _x2, double _y2, double _bairitu);

    // ---- Fields, in their established order ----
    double wx1 = 0, wy1 = 0; // one window corner
    double wx2 = 0, wy2 = 0; // the opposite corner
    int32_t s_Kazu = -1;     // index of the last record added; -1 before the first
    int32_t Z_Kazu = -1;     // kept for the record; nothing uses it
    double bairitu = 1;
    TRRdata HoSakugaData;    // the working set
    TRRdata FKakogoData;     // the result

    // ---- Properties ----
    const TRRdata& KakogoData() const { return FKakogoData; }

    // ---- Operations ----
    // Copies the record into the working set and gives the copy its window
    // class (a copy without one is kept as it came).
    void Add(const Rdata& _sakudata);
    // Runs the seven passes. The result is in KakogoData: the surviving
    // lines in working order, then the pieces cut by passes 6 and 7. A line
    // without a window class comes back as it stands after the join pass.
    // The working set is left empty, so a second run gives nothing.
    void HoKeiAll();

private:
    void HoKeiJoin();
    void HoKeiCrossFar();
    void HoKeiInner();
    void HoKeiCrossNear();
    void HoKeiInnerFree();
    void HoKeiInnerCut();
    void HoKeiThroughCut();

    // The window class of the record (10, 11, 12, or 0 for none); for class
    // 10 the record's ends are put inside end first. Writes Pflg and sflg10
    // of a classified record only.
    uint8_t WindowClass(Rdata& rec) const;
    // The tolerant meeting test: crossing, an intersection near an end of
    // either, or within 16 degrees of perpendicular. `at` receives the
    // intersection whenever the two are not parallel.
    bool LinesMeet(const Rdata& a, const Rdata& b, Tpointdbl& at) const;
    // The strict crossing test, ends included within the kernel's tolerance.
    static bool LinesCross(const Rdata& a, const Rdata& b, Tpointdbl& at);
    bool EndTouches(size_t own) const;
    bool AbutCountOk(size_t own) const;
    static bool ShareEnd(const Rdata& a, const Rdata& b);
    void InnerClassify(size_t own);
    static bool CollinearStrict(const Tpointdbl& p1, const Tpointdbl& p2, const Tpointdbl& p3,
                                const Tpointdbl& p4);
    static bool CollinearLoose(const Tpointdbl& p1, const Tpointdbl& p2, const Tpointdbl& p3,
                               const Tpointdbl& p4);
    static void FarthestPair(const Tpointdbl& p1, const Tpointdbl& p2, const Tpointdbl& p3,
                             const Tpointdbl& p4, Tpointdbl& first, Tpointdbl& second);
    static void ListAddCopy(TRRdata& list, const Rdata& rec);

    // Where the first end of record `own` goes among the points where it
    // meets the other lines, measured from its second end: the farthest
    // (a later one on a tie), the nearest, or the nearest that is not the
    // second end itself. It stays when it meets nothing.
    enum class MeetingChoice { Farthest, Nearest, NearestApart };
    void MoveFirstEnd(size_t own, MeetingChoice choice);
    // Cuts the stretch between the outermost crossings out of record `own`;
    // the piece before it goes to `first`, the piece after it to `second`.
    // False when fewer than two crossings were found.
    bool CutBetweenCrossings(size_t own, bool skipSharedEnds, Rdata& first, Rdata& second) const;
};
