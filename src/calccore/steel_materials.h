#pragma once
// The structural steel grades of the member checks: allowable stresses of
// two plate-thickness sets, their F values, Young's modulus and the limiting
// slenderness derived from them. The secondary beam and the stud take the F
// values of their own column of the table; nothing else differs.

#include <QString>

namespace calccore {

enum class SteelVariant {
    Beam, // the secondary beam and the calculation sheet
    Stud, // the stud calculator
};

// kN in a tonne-force: the allowable stresses are in kN/cm², Young's modulus
// in tf/cm².
inline constexpr double kKnPerTf = 9.80665;

// The slenderness at which the steel of F value `F` (kN/cm²) and Young's
// modulus `E` (tf/cm²) leaves the inelastic range: the square root of
// π²·E/(0.6·F) with F turned into tf/cm², π² taken as 9.8596.
double LimitingSlenderness(double F, double E);

class kozaiobj {
public:
    explicit kozaiobj(SteelVariant variant = SteelVariant::Beam) : variant_(variant) {}

    // Grade 0-3 (SS400, SS490, SM490, SM520) with both slendernesses; any
    // other number only sets Young's modulus and keeps the grade before.
    void inputkou(int namae);

    QString kozaimei;  // the grade's name
    double Lft1 = 0;   // allowable tension and bending stress, first set (kN/cm²)
    double Lfs1 = 0;   // allowable shear stress, first set
    double Lft2 = 0;   // the same, second set (thicker plates)
    double Lfs2 = 0;
    double Ramda1 = 0; // limiting slenderness of F1
    double Ramda2 = 0; // limiting slenderness of F2
    double YangKeisu = 0; // Young's modulus in tf/cm², always 2100
    double F1 = 0;     // F value of the first set (kN/cm²)
    double F2 = 0;     // F value of the second set

private:
    SteelVariant variant_;
};

} // namespace calccore
