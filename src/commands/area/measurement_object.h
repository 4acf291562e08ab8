#pragma once
// A boundary picked point by point, where a stretch may follow a circle or an
// elliptic arc of the drawing, with what a measurement reads from it: the
// length of the open path, the signed area, first moments and centroid of the
// polygon closed back to the first point, and the terms of the last segment.
//
// Pure computation on the store's records: the measurement command keeps one
// in MySokuteiMen, the site-area object and the coordinate input dialog make
// their own short-lived ones.

#include "canvas/command_object.h"
#include "commands/hatch/hatch_boundary.h"
#include "model/rdata.h"

#include <vector>

class TSokuteiMenobj : public CommandObject {
public:
    TSokuteiMenobj() = default;

    // Appends the paper point and recomputes everything with the scale given;
    // a pending arc pick is inserted first, running from the previous point
    // towards this one.
    void Add(double _x, double _y, double _scale);
    // Remembers a picked circle or arc and the direction of the pick from its
    // centre; the next Add inserts it. Figures of any other kind are ignored.
    void EnAdd(double _x, double _y, const Rdata& _Mydata);
    // Drops the last picked point, or the whole run of arc points at the end.
    // A pending arc pick stays pending.
    void Back();
    // Empties the point list; the results keep their values.
    void Clear();

    int ichi() const { return static_cast<int>(FMyMenData.size()); }
    double MenSeki() const { return FMenSeki; }
    void setMenSeki(double v) { FMenSeki = v; }
    double Nagasa() const { return FNagasa; }
    void setNagasa(double v) { FNagasa = v; }
    double BuMenSeki() const { return FBuMenSeki; }
    void setBuMenSeki(double v) { FBuMenSeki = v; }
    double maeNagasa() const { return mae_nagasa; }
    double bugx() const { return Fbugx; }
    double bugy() const { return Fbugy; }
    double tgx() const { return FTgx; }
    double tgy() const { return FTgy; }
    double Gentenx() const { return FGentenx; }
    double Genteny() const { return FGenteny; }
    double xc() const { return Fxc; }
    double yc() const { return Fyc; }
    double xc2() const { return Fxc2; }
    double yc2() const { return Fyc2; }
    // The last point of the list minus the first, real millimetres.
    double xd() const { return Fxd; }
    double yd() const { return Fyd; }
    double Scale() const { return FScale; }
    bool Entocyu() const { return FEntocyu; }
    const std::vector<RHachiData>& MyMenData() const { return FMyMenData; }

    // False when the last computation found no area (fewer than three points
    // off one line): xc2, yc2 and the moments then still hold the values of
    // an earlier outline, which the coordinate input dialog reads, but they
    // belong to no centroid of this outline and nothing may be written there.
    bool HasCentroid() const { return FHasCentroid; }

private:
    struct RZaData {
        double x = 0, y = 0;
        double A = 0, gx = 0, gy = 0;
    };

    double Scale_Kake(double v) const { return v * FScale; }
    // Recomputes every result from the stored points.
    void MenSeki_Keisan();
    void EnTen_Add();
    void EnBunkatuTen(double s, double e, std::vector<RHachiData>& out) const;

    double FMenSeki = 0;
    double FNagasa = 0;
    double mae_nagasa = 0;
    double FBuMenSeki = 0;
    double Fbugx = 0;
    double Fbugy = 0;
    double FTgx = 0;
    double FTgy = 0;
    double FGentenx = 0;
    double FGenteny = 0;
    double Fxc = 0;
    double Fyc = 0;
    double Fxc2 = 0;
    double Fyc2 = 0;
    double Fxd = 0;
    double Fyd = 0;
    double FScale = 1;
    double En_tocyukaku = 0;
    bool FEntocyu = false;
    bool FHasCentroid = false;
    Rdata ENDdata{};
    std::vector<RHachiData> FMyMenData;
};
