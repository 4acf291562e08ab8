#pragma once
// Selected boundary lines made into what the site-area tables take: the
// lines chained end to end into one closed boundary with its corners in a
// fixed direction (Keisan_za), that boundary cut into triangles
// (Keisan_heron, "自動"), or the triangles the user drew found in a network
// of lines (Keisan_hanzi_heron, "半自動").
//
// Pure computation on paper coordinates; it draws nothing and touches no
// drawing. A boundary that cannot be used is reported in a warning box.

#include "model/rdata.h"

#include <cstdint>
#include <deque>
#include <vector>

// A boundary segment along the chain; `del_han`: already chained.
struct Rarray_za {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool del_han = false;
};

// A boundary corner.
struct Rarray_za2 {
    double x = 0, y = 0;
    bool del_han = false;
};

// A triangle: its corners, x values first, then y values, and its centroid.
struct Rarray_heron {
    double x1 = 0, x2 = 0, x3 = 0, y1 = 0, y2 = 0, y3 = 0;
    double cx1 = 0, cy1 = 0;
};

// A line of a drawn network, numbered from 1.
struct Rsend {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t sen_no = 0;
};

using Tarray_za = std::vector<Rarray_za2>;
using Tarray_heron = std::vector<Rarray_heron>;

// The message of lines that do not join into one closed boundary, or of a
// drawn network with a free line end.
inline constexpr char16_t kUnjoinedLinesMessage[] =
    u"連結されていない線分があります!\r\n処理を中断します。";
// The message of a boundary that could not be cut into triangles whole.
inline constexpr char16_t kNotTriangulableMessage[] =
    u"三角形に分割できない部分があります!\r\n処理を中断します。";

class Tskoten_zyunbanobj {
public:
    Tskoten_zyunbanobj() = default;

    int32_t LastNo = -1;          // index of the last collected record
    std::vector<Rdata> FSdata;    // the collected figures, in order
    Tarray_za Fza;                // the corners, in their final order
    Tarray_heron Fheron;          // the triangles, sorted
    std::vector<Rarray_za> DFza2; // the segments in chain order, each along the chain

    const Tarray_za& za() const { return Fza; }
    const Tarray_heron& heron() const { return Fheron; }

    void Add(const Rdata& _Mydata);
    void cls();

    // Chains the collected lines into DFza2 and their corners into Fza:
    // clockwise for mathematical coordinates, counter-clockwise for
    // surveying ones (RFirstData22.susiki_zatyp 1), from the corner a point
    // of pen 6 marks. False, with Fza as it was, when no line was collected
    // or the lines do not close (then with the warning). Empties FSdata.
    // `handan` does not change the result.
    bool Keisan_za(bool handan);
    // Keisan_za, then the boundary cut into triangles. A boundary that
    // cannot be cut whole gives the warning and no triangles.
    void Keisan_heron();
    // The triangles drawn as lines among the collected figures. A line end
    // that meets no other gives the warning and no triangles.
    void Keisan_hanzi_heron();

    // Segment A1-A2 against segment B1-B2, ends included; parallel when the
    // determinant is at most 1e-6. The crossing on A in (x, y).
    static bool Sen_Kousa(double a1x, double a1y, double a2x, double a2y, double b1x, double b1y,
                          double b2x, double b2y, double& x, double& y);
    // Puts the longest side first: P1 P2 when it is the longest, P2 P3 when
    // that one is, else P1 P3 (also at a tie for the longest).
    static void Kado_Narabe(Rarray_heron& t);

private:
    // The first three corners left, P1 P2 P3: 1 their triangle is cut off, 2
    // P2 lies on the line P1 P3 and goes without a triangle, 0 not now.
    // `orientation`: the sign of the boundary's area.
    int HeronHantei(const std::deque<Rarray_za2>& left, double orientation) const;
};
