#pragma once
// The columns of an MTEXT and where its lines stand in them. A file gives
// an MTEXT's columns in its embedded object (from the 2018 release on) or
// in its XDATA of the application "ACAD" (the releases before it); its text
// breaks from one column to the next at "\N". Each column starts one column
// width and one gutter along the text's direction from the one before it,
// its first base line level with the first column's.

#include "exchange/dxf/dxf_text.h"

#include <QByteArrayView>

#include <vector>

namespace dxf {

// The columns an MTEXT's pairs give: how many its column breaks may reach
// (0 or 1: its breaks are new lines; the largest int when the number is
// left to its text, as for columns of an automatic height), and the
// distance from the start of one to the start of the next.
struct MTextColumns {
    int count = 0;
    double step = 0;
};

// Reads an MTEXT's column pairs. Columns of a kind the format does not
// know, or with a width that is no number above 0 or a gutter that is no
// number of 0 or more, are none.
class MTextColumnReader {
public:
    // A pair of the MTEXT's embedded object (after its group 101), its value
    // as a number (NaN for none).
    void embeddedPair(int code, double number);
    // A pair of the MTEXT's XDATA (group 1001 on): its value as it stands
    // and as a number (NaN for none).
    void xdataPair(int code, QByteArrayView value, double number);
    MTextColumns columns() const;

private:
    int type_ = 0, count_ = 0;
    double width_ = 0, gutter_ = 0;
    // Inside the XDATA's column information, of the application "ACAD":
    // the key whose value comes next (-1 for none), and the column heights
    // still to come after their count.
    bool acad_ = false, info_ = false;
    int key_ = -1, heights_ = 0;
};

// Where the lines of an MTEXT stand from its point: each `along` its
// direction by its column's distance `step` and `down` across it by the
// line distances above it in its column (each line 5/3 of its own height
// times `spacing` below the one before it); `below` how far the first
// column's last base line lies below its first, which places the block of
// lines as the MTEXT's attachment asks.
struct MTextLinePlaces {
    std::vector<double> along, down;
    double below = 0;
};
MTextLinePlaces PlaceMTextLines(const std::vector<MTextLine>& lines, double spacing, double step);

} // namespace dxf
