#pragma once
// A circle touching up to three figures (lines, circles, points), found by an
// iteration that starts at the pick points: each step puts a circle through
// the current contact points, then moves each contact point onto its figure
// toward that circle, until every figure is touched. With a fixed radius it
// touches the first two figures and the third pick point chooses among the
// candidates. A pure computation: it draws nothing and holds only copies.

#include "model/rdata.h"

class TEnSeSanSenobj {
public:
    // A null record is a plain point: the figure's pick point. With a fixed
    // radius (_r not 0) the third figure is always its pick point.
    TEnSeSanSenobj(const Rdata* _Ddata1, const Rdata* _Ddata2, const Rdata* _Ddata3, double _x1,
                   double _y1, double _x2, double _y2, double _x3, double _y3, double _r);

    // The preview: the third figure is the cursor, coarse tangency, few steps.
    void Keisan();
    // The final circle: any mix of lines, circles and points, fine tangency.
    void Keisan_up();

    // Written only when a computation settles (always for three points);
    // otherwise it keeps what it held, centre (0, 0) radius 0 in a new object.
    const Rdata& EnData() const { return FEnData; }

    double xx1 = 0, yy1 = 0;
    double xx2 = 0, yy2 = 0;
    double xx3 = 0, yy3 = 0;
    double rr1 = 0;
    Rdata ZuData1{}, ZuData2{}, ZuData3{};

    struct Maru {
        double x = 0, y = 0, r = 0;
    };
    struct Setten {
        const Rdata* zu = nullptr; // its figure
        double x = 0, y = 0;       // its contact point
    };

private:
    void Keisan_main(bool up);
    void Kakikomi(const Maru& m);
    void EnKeisan(Maru& m, const Setten& a, const Setten& b, const Setten& c) const;
    bool SenSetten(int it, const Rdata& d, const Maru& m, double& x, double& y) const;
    bool SenSetten_up(int it, const Rdata& d, const Maru& m, double& x, double& y) const;
    bool EnSetten(int it, const Rdata& d, const Maru& m, double& x, double& y) const;
    bool EnSetten_up(int it, const Rdata& d, const Maru& m, double& x, double& y) const;

    Rdata FEnData{};
};
