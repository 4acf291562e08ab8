#pragma once
// The lean of letters read off their ink: the centre of the ink of every row
// (or column) of a picture, and the least-squares line through those
// centres. Letters symmetric about an upright axis ("HH") have their rows'
// centres on one upright line; a shear by t moves each row's centre by t
// pixels a row, so the line's slope is the shear.

#include <QImage>

#include <vector>

namespace test_support {

// The line c = a + b s through the centres c of the ink of the rows (s the
// row) or of the columns (s the column) that hold ink, from the first to the
// last of them; ink is every pixel of another colour than `background`.
struct CentreLine {
    double a = 0, b = 0;
    int first = 0, last = -1;
    double at(double s) const { return a + b * s; }
};

inline CentreLine InkCentres(const QImage& img, bool byRows, QRgb background)
{
    std::vector<double> s, c;
    const int lines = byRows ? img.height() : img.width();
    const int along = byRows ? img.width() : img.height();
    CentreLine l;
    for (int i = 0; i < lines; ++i) {
        double sum = 0;
        int n = 0;
        for (int j = 0; j < along; ++j) {
            const QRgb p = byRows ? img.pixel(j, i) : img.pixel(i, j);
            if ((p & 0xFFFFFFu) != (background & 0xFFFFFFu)) {
                sum += j;
                ++n;
            }
        }
        if (n == 0)
            continue;
        if (l.last < l.first)
            l.first = i;
        l.last = i;
        s.push_back(i);
        c.push_back(sum / n);
    }
    if (s.empty())
        return l;
    const double k = double(s.size());
    double ms = 0, mc = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        ms += s[i] / k;
        mc += c[i] / k;
    }
    double ss = 0, sc = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        ss += (s[i] - ms) * (s[i] - ms);
        sc += (s[i] - ms) * (c[i] - mc);
    }
    l.b = ss > 0 ? sc / ss : 0;
    l.a = mc - l.b * ms;
    return l;
}

} // namespace test_support
