#pragma once
// The functions a calculation sheet calls with braces: min{, max{, hypot{,
// heron{, heronz{, kajyu{ (load cases into [MX], [QX], [δEI]), s_member{
// (an H section into [IX] ... [部材]), if{, case{ and base_xn{ (the neutral
// axis of a column base). Calls do not nest: the first name found decides,
// and its arguments are what stands between the first "{" and the first "}".

#include <QString>

namespace calccore {

class Tprogcalc;

// The result text of the call in `text` (the sheet's variables already
// replaced); empty for a name that is no function. False when the call
// stops the run: more than 11 arguments, a condition of four pieces, a
// case{ selector beyond its slots, s_member{ with fewer than three
// arguments, base_xn{ with N or B 0.
bool EvalFunction(Tprogcalc& sheet, const QString& text, QString& result);

// One condition of if{ ("a>b", "a>=b", "a<b", "a<=b", "a=b"), the pieces
// evaluated unrounded. False in `stop` when it has more than three pieces.
bool EvalCondition(const Tprogcalc& sheet, const QString& c, bool& stop);

// The area of the triangle of sides a, b and c; 0 when they form none.
double Heron(double a, double b, double c);

// The neutral-axis depth of a column base plate.
class SBaseobj {
public:
    // Under the moment _M and the axial force _N, plate width _B and depth
    // _D, tension bolts of area _at at _dt from the edge: the depth x in
    // 0.._D by 50 bisections. _N and _B must not be 0.
    double xn(double _M, double _N, double _B, double _D, double _dt, double _at) const;
};

} // namespace calccore
