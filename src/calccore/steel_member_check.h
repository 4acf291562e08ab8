#pragma once
// The allowable-stress check of a rolled steel member that also picks its
// section: for given design forces it tries the sections of one series of
// the member table in order and stops at the first that passes bending,
// shear and deflection. The stud variant adds an axial force with column
// buckling, a slenderness limit and the square tubes.
//
// Lengths of members in m, section dimensions in mm, moments in kN·m,
// forces in kN, stresses in kN/cm², deflections in cm; Young's modulus in
// tf/cm² as the material table gives it. A force acts by its magnitude: an
// uplift or a negative shear is checked as hard as its positive.

#include "calccore/steel_materials.h"
#include "calccore/steel_member_table.h"

#include <QString>

#include <cstdint>

namespace calccore {

// The name a member takes when no section of its series passes.
inline constexpr char16_t kNoMoreSections[] = u"断面がもう有りません！";

class tetuobj {
public:
    explicit tetuobj(SteelVariant variant = SteelVariant::Beam) : variant_(variant) {}

    // Beam variant. A bracing length `_zLb` of 0 takes the span.
    void inputData(double _Span, double _zLb, double _Moment, double _Sendan, double _Twamikeisu,
                   double _yang, double __Ft, double __Fs, double _Ramda, int32_t _TanCyo,
                   double _Twamiseigen1, double _Twamiseigen2);
    // Stud variant: buckling lengths, the axial force and the F value, and
    // the slenderness limit; `_zLb` is taken as it is.
    void inputData(double _Span, double _zLb, double _Lkx, double _Lky, double _Moment,
                   double _Sendan, double _NN, double _Twamikeisu, double _yang, double __FF,
                   double __Ft, double __Fs, double _Ramda, int32_t _TanCyo, double _Twamiseigen1,
                   double _Twamiseigen2, double _LamdaHandan);

    // The first section of series `BuNo` that passes, or the state of no
    // more sections ("断面がもう有りません！", `M_keka` and `Twamikeka` 100).
    void Tetu_Kentei(int BuNo);
    // One section up from the current one, evaluated without judging.
    void Danmen_UP(int BuNo);
    // The H section of series 1, 2 or 3 of depth _h and width _b, when `hh`
    // is "h"; _tw, _tf and r are not compared. Nothing changes when no
    // section matches.
    void Buzai_dai(const QString& hh, double _h, double _b, double _tw, double _tf, double r);

    SteelVariant variant() const { return variant_; }

    // The input.
    double Span = 0;       // m
    double Moment = 0;     // kN·m
    double Sendan = 0;     // kN
    double Twamikeisu = 0; // deflection times stiffness, summed over the loads
    double NN = 0;         // axial force (stud)
    double yang = 0;       // Young's modulus (tf/cm²)
    double _Ft = 0;        // allowable tension and bending stress
    double FF = 0;         // F value (stud)
    int32_t TanCyo = 0;    // 0 long-term ("長期算定"), 1 short-term ("短期算定")
    double Twamiseigen1 = 0; // deflection limit as a length (cm)
    double Twamiseigen2 = 0; // deflection limit as span over this
    double Lb = 0;         // distance between lateral supports (m)
    double Lkx = 0, Lky = 0; // buckling lengths (stud, m)
    double LamdaHandan = 0;  // slenderness limit (stud)
    double omega = 0;      // limiting slenderness of the material

    // The current section.
    double H = 0, B = 0, t1 = 0, t2 = 0;
    QString Member;
    double Ix = 0, Iy = 0, Zx = 0, Zy = 0, A = 0, _ix = 0, _iy = 0, ii = 0, W = 0, n = 0;
    int32_t basyo = 0; // its index in the series, from 1

    // The results.
    double fb = 0, _fb1 = 0, _fb2 = 0; // allowable bending stresses
    double _Fs = 0;       // allowable shear stress used (raised for short-term)
    double _fc = 0;       // allowable compressive stress (stud)
    double Lamda = 0;     // slenderness (stud)
    double Twamikeka = 0; // deflection (cm)
    double MaxTwami = 0;  // governing deflection limit (cm)
    double M_keka = 0;    // bending ratio (stud: with the axial force)
    double Q_keka = 0;    // shear ratio

private:
    std::span<const SteelSection> series(int BuNo) const;
    void load(const SteelSection& s, bool tube);
    // Evaluates the loaded section; true when it passes every check.
    bool evaluate(bool tube);
    void noMoreSections();

    SteelVariant variant_;
    double inputFs_ = 0; // the allowable shear stress as given
};

} // namespace calccore
