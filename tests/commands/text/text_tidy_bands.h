#pragma once
// A list of texts whose order of the sheet is worked by hand, for the tests
// of the tidy's sorts and of the batch edit that reads in that order.
//
// 3 000 texts in 60 bands of 50, the bands from the top of the sheet down
// in the list and each band two rows 20 mm apart: first its k = 25 + b % 25
// texts of the lower row, then the m = 50 - k of the upper row, named
// "band-place". By hand: a band's items stay among its own 50 places (every
// item of the bands above is better, of the bands below worse). Place i of
// the first m holds lower text i, and the first upper text after it stands
// at place k + i (the ones before it have already gone), so the two change
// places: the upper texts k .. 49 come first in order, and the lower texts
// 0 .. m-1 go in order to the places k .. 49. The lower texts m .. k-1 then
// stand where they stood, with nothing better after them. So a band reads:
// the upper row k .. 49, the lower texts m .. k-1, then 0 .. m-1.

#include <QString>
#include <QStringList>

#include <vector>

namespace tidy_bands {

struct BandText {
    QString name;
    double x = 0, y = 0;
};

struct Bands {
    std::vector<BandText> list; // in the order the tidy is handed them
    QStringList sheetOrder;     // the names in the order of the sheet
};

inline Bands HandWorkedBands()
{
    Bands c;
    for (int b = 0; b < 60; ++b) {
        const int k = 25 + b % 25, m = 50 - k;
        const double upper = 3000 - 40 * b, lower = upper - 20;
        const auto name = [b](int i) { return QStringLiteral("%1-%2").arg(b).arg(i); };
        for (int i = 0; i < 50; ++i)
            c.list.push_back({name(i), 10.0 * (i % 7), i < k ? lower : upper});
        for (int i = k; i < 50; ++i)
            c.sheetOrder << name(i);
        for (int i = m; i < k; ++i)
            c.sheetOrder << name(i);
        for (int i = 0; i < m; ++i)
            c.sheetOrder << name(i);
    }
    return c;
}

} // namespace tidy_bands
