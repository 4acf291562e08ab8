/*
 * Fills a steel object from a table of grades, indexed by grade number, and derives its limiting
 * slendernesses. The variant fixed at construction selects which pair of F values is used.
 */
#include "calccore/steel_materials.h"

#include <cmath>
#include <iterator>

namespace calccore {

namespace {

struct SteelGrade {
    const char16_t* name;
    double Lft1, Lfs1, Lft2, Lfs2;
    double beamF1, beamF2; // the secondary beam's F values
    double studF1, studF2; // the stud's
};

constexpr SteelGrade kSteelGrades[] = {
    {u"SS400", 15.6, 9.0, 14.0, 8.1, 23.5, 21.5, 23.53, 21.57},
    {u"SS490", 18.2, 10.5, 16.3, 9.4, 27.5, 25.5, 27.45, 25.49},
    {u"SM490", 21.5, 12.5, 19.3, 11.2, 32.3, 29.4, 32.36, 29.41},
    {u"SM520", 23.5, 13.58, 21.1, 12.2, 35.3, 33.3, 35.3, 33.34},
};

constexpr double kYoungTf = 2100;
constexpr double kPiSquared = 9.8596;

} // namespace

double LimitingSlenderness(double F, double E)
{
    // Dividing F by kKnPerTf brings it to the unit of E. F 23.5 and E 2100 give the root of 20705
    // / 1.438, about 120.
    return std::sqrt(kPiSquared * E / (0.6 * F / kKnPerTf));
}

void kozaiobj::inputkou(int namae)
{
    // Set ahead of the range check, so it holds for an unknown grade too, and ahead of the
    // slendernesses, which use it.
    YangKeisu = kYoungTf;
    if (namae < 0 || namae >= static_cast<int>(std::size(kSteelGrades)))
        return;
    const SteelGrade& g = kSteelGrades[namae];
    kozaimei = QString::fromUtf16(g.name);
    Lft1 = g.Lft1;
    Lfs1 = g.Lfs1;
    Lft2 = g.Lft2;
    Lfs2 = g.Lfs2;
    const bool beam = variant_ == SteelVariant::Beam;
    F1 = beam ? g.beamF1 : g.studF1;
    F2 = beam ? g.beamF2 : g.studF2;
    Ramda1 = LimitingSlenderness(F1, YangKeisu);
    Ramda2 = LimitingSlenderness(F2, YangKeisu);
}

} // namespace calccore
