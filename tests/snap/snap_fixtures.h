#pragma once
// Small drawings for the snap and pick tests: a store whose draw list holds
// every figure (as after a redraw of a view that shows them all), on an A3
// sheet, with the text styles of a new canvas.

#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "model/text_style.h"

#include <memory>
#include <vector>

namespace snaptest {

using storetest::Circle;
using storetest::Line;
using storetest::Point;

inline Rdata Arc(double cx, double cy, double radius, double s, double e, uint8_t glp = 0,
                 uint8_t lay = 0)
{
    Rdata r = Circle(cx, cy, radius, glp, lay);
    r.kaisikaku = s;
    r.syurokaku = e;
    return r;
}

inline Rdata Ellipse(double cx, double cy, double radius, double henpei, double katamuki = 0,
                     double s = 0, double e = 0)
{
    Rdata r = Circle(cx, cy, radius);
    r.henpei = henpei;
    r.katamuki = katamuki;
    r.kaisikaku = s;
    r.syurokaku = e;
    return r;
}

// A text record with its base line from (x1, y1) to (x2, y2) in style `no`;
// the string does not matter to the snaps.
inline Rdata TextAt(Tdrawinp& store, double x1, double y1, double x2, double y2, uint8_t no = 1)
{
    Rdata r = storetest::Text(store, QStringLiteral("abc"));
    r.mx1 = x1;
    r.my1 = y1;
    r.mx2 = x2;
    r.my2 = y2;
    r.no = no;
    return r;
}

struct Drawing {
    std::unique_ptr<Tdrawinp> store = std::make_unique<Tdrawinp>();
    TRRmoziretu2 styles{};
    std::vector<Rdata> grid;

    Drawing()
    {
        store->Yosi_inp(420, 297);
        for (auto& s : styles)
            s.takasa = 50; // 5 drawing units high
    }

    // Appends a figure and lists it for drawing; returns its index.
    int32_t add(const Rdata& r)
    {
        store->Fdata.push_back(r);
        const int32_t i = store->Fdata.Count() - 1;
        store->FSakugaData.push_back({i});
        return i;
    }
    Tdrawinp& s() { return *store; }
};

} // namespace snaptest
