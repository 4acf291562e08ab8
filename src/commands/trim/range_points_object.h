#pragma once
// The range object: the computation behind two actions on the figures of a
// range selection. KeiSan marks points over the collected lines and arcs
// (end points, division points, centres, arc ends or crossings) and hands
// them back as point or circle records; KeiSan2 turns collected centre lines
// into walls of two lines.
//
// The object only computes: it never draws and never touches a drawing. Its
// only outside input besides the collected figures is the command settings
// record. One object serves one computation: create, Add each figure, one
// KeiSan (or KeiSan2), read TenData, free.

#include "model/rdata.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using TRRData = std::vector<Rdata>;

// More results than this would only exhaust memory: a computation that
// would hand back more gives nothing and reports it through TooMany.
inline constexpr std::size_t kMaxRangeResults = 1000000;

class TTenHaniobj {
public:
    TTenHaniobj() = default;

    // Copies the figure into the collection with its working marks cleared.
    // Callers add only lines and circles or arcs.
    void Add(const Rdata& _SenData);

    // The points over the range, by the point settings (what to mark, the
    // division count, the output kind and radius). The collection is empty
    // afterwards.
    void KeiSan();

    // Two-line conversion: every collected line becomes two wall lines at
    // the spacing on either side, joined where walls meet or cross, with
    // free ends lengthened or closed, by the two-line settings. Lines on one
    // straight line that touch or overlap are one wall. Figures other than
    // lines are left out. The collection is empty afterwards.
    void KeiSan2();

    // The crossing cut of the join mode: every wall line is cut where it
    // crosses another and alternate pieces are kept, from its start point
    // when its start mark (sflg2) is 0, else from its first crossing; an end
    // with a mark (sflg10) is no piece boundary either. With _Han 3 the end
    // lines follow, whole. Replaces TenData.
    void KotenSetu(const std::vector<Rdata>& _SenData, const std::vector<Rdata>& _TanbuSen,
                   uint8_t _Han);

    // The scale divisor of the wall widths; 0 reads as 1.
    double scale() const { return Fscale == 0 ? 1.0 : Fscale; }
    void setscale(double Value) { Fscale = Value == 0 ? 1.0 : Value; }

    uint8_t Ten_en() const { return FTen_en; }
    const TRRData& TenData() const { return FTenData; }
    int Ichi() const { return Fichi; }
    // The last computation stopped because it would have handed back more
    // than kMaxRangeResults records; TenData is then empty.
    bool TooMany() const { return FTooMany; }

private:
    // Appends one output record at (x, y); false once the cap is passed.
    bool Emit(double x, double y, double radius);

    int Fichi = 0;
    double Fscale = 0;
    uint8_t FTen_en = 0;
    bool FTooMany = false;
    std::vector<Rdata> MyData;
    TRRData FTenData;
};
