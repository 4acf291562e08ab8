/*
 * Computes the property listing of a section whose dimensions the user types in. Each computation
 * first passes the sizes and the shape's captions to a refusal check, then calculates the
 * properties, and finally formats the lines only if the results are usable. The caller therefore
 * gets one of three outcomes: a refusal, a result not marked as listed, or a listed result with
 * its lines. The H, box and pipe shapes take their properties from the section models, while the
 * solid rectangle and circle are calculated here in cm. Captions and typed sizes go by position,
 * so the order of the two must agree.
 */
#include "members/steel_catalogue/typed_sections.h"

#include "kernel/format.h"
#include "members/steel_section_models.h"

#include <cmath>
#include <initializer_list>

namespace members::steel_catalogue {

namespace {

// Rejects infinities as well as NaN, which huge sizes can produce through overflow or a division
// of two infinities. An empty list counts as finite.
bool AllSizesFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// These two convert in long double and round once to double. Going to cm and back may still change
// the last bit, which the short number formats hide.
double TypedCm(double mm) { return static_cast<double>(mm * 0.1L); }
double TypedMm(double cm) { return static_cast<double>(cm * 10.0L); }

constexpr long double CirclePi = 3.14159265358979323846264338327950288L;

TypedListing Refused(const SizeRefusal& refusal)
{
    // Only the refusal is filled in; the lines and the listed mark keep the state of a fresh
    // result.
    TypedListing out;
    out.refusal = refusal;
    return out;
}

} // namespace

const SizeCaptions& BuiltUpHCaptions()
{
    // Slot n names typed[n]: H, B, tw, tf, r, the order in which BuiltUpHComputation reads them.
    // The object is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const SizeCaptions c{QStringLiteral("H(mm)"), QStringLiteral("B(mm)"), QStringLiteral("tw(mm)"),
                                QStringLiteral("tf(mm)"), QStringLiteral("r(mm)")};
    return c;
}

const SizeCaptions& BoxTubeCaptions()
{
    // The radius sits in the fourth slot here, not the fifth as for the H section, and is read as
    // typed[3]. Unused slots hold an empty string.
    static const SizeCaptions c{QStringLiteral("H(mm)"), QStringLiteral("B(mm)"), QStringLiteral("t(mm)"),
                                QStringLiteral("r(mm)"), QString()};
    return c;
}

const SizeCaptions& PipeCaptions()
{
    static const SizeCaptions c{QStringLiteral("D(mm)"), QStringLiteral("t(mm)"), QString(), QString(), QString()};
    return c;
}

const SizeCaptions& SolidRectangleCaptions()
{
    static const SizeCaptions c{QStringLiteral("H(mm)"), QStringLiteral("B(mm)"), QString(), QString(), QString()};
    return c;
}

const SizeCaptions& SolidCircleCaptions()
{
    static const SizeCaptions c{QStringLiteral("直径D(mm)"), QString(), QString(), QString(), QString()};
    return c;
}

TypedListing BuiltUpHComputation(const TypedSizes& typed)
{
    // A refusal converts to true, so this returns early with the reason; the model below sees only
    // sizes that passed the check.
    if (const SizeRefusal no = HSectionRefusal(typed, BuiltUpHCaptions(), HWeb::Optional))
        return Refused(no);
    TypedListing out;
    const double H = typed[0], B = typed[1], tw = typed[2], tf = typed[3];
    double r = typed[4];
    // Without a web there is no corner for a fillet, so a typed radius is dropped before the model
    // runs and the size line shows r as 0. The flag reports this to the caller, and stays set even
    // if the result is then not listed.
    if (tw == 0) {
        r = 0;
        out.emptyRadius = true;
    }
    const BuiltUpHValues v = BuiltUpHModel(H, B, tw, tf, r);
    // Written as a negated comparison so that a NaN area is caught along with zero and negative
    // ones. The result then goes back without lines and without a refusal.
    if (!(v.A > 0) || !AllSizesFinite({v.A, v.Ix, v.Iy, v.Zx, v.Zy, v.Zpx, v.Zpy, v.ix, v.iy, v.ib, v.eta,
                                   v.Wg, v.Wn, v.Ax, v.Ay}))
        return out;
    // Set only after the checks, so a result marked as listed has its lines filled in just below.
    out.listed = true;
    out.lines = {Format(QStringLiteral("BH-%g×%g×%g×%g"), H, B, tw, tf),
                 QString(),
                 Format(QStringLiteral("サイズ(mm)[H]:%g ;[B]:%g ;[tw]:%g ;[tf]:%g ;[r]:%g"), H, B, tw, tf, r),
                 Format(QStringLiteral("単位重量(kg/m)(N/m)  [Wg]:%-10.2f;[Wn]:%-10.2f"), v.Wg, v.Wn),
                 QString(),
                 Format(QStringLiteral("断面積(cm2)          [A]:%-10.2f"), v.A),
                 Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:%-10.0f;[Iy]:%-10.0f"), v.Ix, v.Iy),
                 Format(QStringLiteral("断面係数(cm3)        [Zx]:%-10.0f;[Zy]:%-10.0f"), v.Zx, v.Zy),
                 Format(QStringLiteral("せん断断面積(cm2)　  [Ax]:%-10.2f;[Ay]:%-10.2f"), v.Ax, v.Ay),
                 Format(QStringLiteral("断面二次半径(cm)　   [ix]:%-10.2f;[iy]:%-10.2f"), v.ix, v.iy),
                 Format(QStringLiteral("横座屈二次半径(cm)   [ib]:%-10.2f"), v.ib),
                 Format(QStringLiteral("                     [η]:%-10.2f"), v.eta),
                 Format(QStringLiteral("塑性断面係数(cm3)    [Zpx]:%-9.0f;[Zpy]:%-10.0f"), v.Zpx, v.Zpy)};
    return out;
}

TypedListing BoxTubeComputation(const TypedSizes& typed)
{
    if (const SizeRefusal no = BoxTubeRefusal(typed, BoxTubeCaptions()))
        return Refused(no);
    TypedListing out;
    // The radius is typed by the user here, not derived from the thickness as in the catalogue
    // listings.
    const double H = typed[0], B = typed[1], t = typed[2], r = typed[3];
    const BoxTubeValues v = BoxTubeModel(H, B, t, r);
    // The conversion back to mm and the formatting come after this test, so unusable results do
    // not reach the lines.
    if (!(v.A > 0) || !AllSizesFinite({v.A, v.Ix, v.Iy, v.Zx, v.Zy, v.ix, v.iy, v.Zpx, v.Zpy, v.Wg, v.Wn}))
        return out;
    // The size line shows the dimensions back in mm from their cm values.
    const double Hmm = TypedMm(TypedCm(H)), Bmm = TypedMm(TypedCm(B)), tmm = TypedMm(TypedCm(t)), rmm = TypedMm(TypedCm(r));
    out.listed = true;
    out.lines = {Format(QStringLiteral("□-%g×%g×%g "), Hmm, Bmm, tmm),
                 QString(),
                 Format(QStringLiteral("サイズ(mm)[H]:%-3.0f ;[B]:%-3.0f ;[t]:%-1.1f ;[r]:%1.2f"), Hmm, Bmm, tmm, rmm),
                 Format(QStringLiteral("単位重量(kg/m)(N/m)  [Wg]:%-10.2f ;[Wn]:%-10.2f"), v.Wg, v.Wn),
                 QString(),
                 Format(QStringLiteral("断面積(cm2)          [A]:%-10.2f"), v.A),
                 Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:%-10.2f ;[Iy]:%-10.2f"), v.Ix, v.Iy),
                 Format(QStringLiteral("断面係数(cm3)        [Zx]:%-10.2f ;[Zy]:%-10.2f"), v.Zx, v.Zy),
                 Format(QStringLiteral("断面二次半径(cm)　   [ix]:%-10.2f ;[iy]:%-10.2f"), v.ix, v.iy),
                 Format(QStringLiteral("塑性断面係数(cm3)    [Zpx]:%-9.2f ;[Zpy]:%-10.2f"), v.Zpx, v.Zpy)};
    return out;
}

TypedListing PipeComputation(const TypedSizes& typed)
{
    if (const SizeRefusal no = PipeRefusal(typed, PipeCaptions()))
        return Refused(no);
    TypedListing out;
    const double D = typed[0], t = typed[1];
    const PipeValues v = PipeModel(D, t);
    // The same test as for the other shapes: the area must be positive and each property finite
    // before anything is shown.
    if (!(v.A > 0) || !AllSizesFinite({v.A, v.I, v.Z, v.i, v.Zp, v.Wg, v.Wn}))
        return out;
    out.listed = true;
    out.lines = {Format(QStringLiteral("〇-%g×%g"), D, t),
                 QString(),
                 Format(QStringLiteral("サイズ(mm)[D]:%-3.1f ;[t]:%-1.1f"), D, t),
                 Format(QStringLiteral("単位重量(kg/m)(N/m)  [Wg]:%-1.2f ;[Wn]:%-1.2f"), v.Wg, v.Wn),
                 QString(),
                 Format(QStringLiteral("断面積(cm2)          [A]:%-10.2f"), v.A),
                 Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:%-10.2f"), v.I),
                 Format(QStringLiteral("断面係数(cm3)        [Z]:%-10.2f"), v.Z),
                 Format(QStringLiteral("断面二次半径(cm)　   [i]:%-10.2f"), v.i),
                 Format(QStringLiteral("塑性断面係数(cm3)    [Zp]:%-10.2f"), v.Zp)};
    return out;
}

TypedListing SolidRectangleComputation(const TypedSizes& typed)
{
    // The last argument matches the two sizes this shape reads, typed[0] and typed[1].
    if (const SizeRefusal no = NonNegativeRefusal(typed, SolidRectangleCaptions(), 2))
        return Refused(no);
    TypedListing out;
    // From here on all lengths are in cm; the name line converts back to mm, while the size line
    // shows cm.
    const double H = TypedCm(typed[0]), B = TypedCm(typed[1]);
    // These zeros are what gets listed when either size is 0.
    double A = 0, Ix = 0, Iy = 0, Zx = 0, Zy = 0, Zpx = 0, Zpy = 0, ix = 0, iy = 0, concrete = 0, timber = 0;
    const long double h = H, b = B;
    // A zero size skips the formulas, since the radii of gyration would divide 0 by 0. The listing
    // still appears, with the typed sizes and zero properties.
    if (H != 0 && B != 0) {
        // For 300×200 mm, h = 30 and b = 20: A = 600, Ix = 45000, Iy = 20000, Zx = 3000, Zy =
        // 2000, Zpx = 4500 and Zpy = 3000.
        A = static_cast<double>(b * h);
        Ix = static_cast<double>(h * h * h * b / 12);
        Iy = static_cast<double>(b * b * b * h / 12);
        Zx = static_cast<double>(h * h * b / 6);
        Zy = static_cast<double>(b * b * h / 6);
        Zpx = static_cast<double>(h * h * b / 4);
        Zpy = static_cast<double>(b * b * h / 4);
        // The cast makes the division run in long double. In the same example ix is the root of
        // 45000 / 600 = 75, about 8.66 cm.
        ix = static_cast<double>(std::sqrt(static_cast<long double>(Ix) / A));
        iy = static_cast<double>(std::sqrt(static_cast<long double>(Iy) / A));
        // Dividing by 100 turns cm into m, and 24 and 6 are weights in kN per cubic metre: 0.2 ×
        // 0.3 × 24 = 1.44 kN/m, and 0.36 kN/m with 6.
        concrete = static_cast<double>(b / 100 * (h / 100) * 24);
        timber = static_cast<double>(b / 100 * (h / 100) * 6);
        // Sizes that are not zero can still fail here: very small ones may round the area to 0,
        // and very large ones may overflow.
        if (!(A > 0) || !AllSizesFinite({A, Ix, Iy, Zx, Zy, Zpx, Zpy, ix, iy, concrete, timber}))
            return out;
    }
    // Worked out outside the block because the weight lines print the whole product, factors
    // included, for zero sizes too.
    const double hm = static_cast<double>(h / 100), bm = static_cast<double>(b / 100);
    out.listed = true;
    out.lines = {Format(QStringLiteral("■-%g×%g"), TypedMm(H), TypedMm(B)),
                 QString(),
                 Format(QStringLiteral("サイズ(cm)[H]:%-3.1f ;[B]:%-3.1f"), H, B),
                 Format(QStringLiteral("コンクリート単位重量(kN/m)  [Wn]:%4.3f*%4.3f*%4.1f=%4.3f"), hm, bm, 24.0, concrete),
                 Format(QStringLiteral("木材単位重量(kN/m)          [Wn]:%4.3f*%4.3f*%4.1f=%4.3f"), hm, bm, 6.0, timber),
                 QString(),
                 Format(QStringLiteral("断面積(cm2)          [A]:%-10.2f"), A),
                 Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:%-10.2f ;[Iy]:%-10.2f"), Ix, Iy),
                 Format(QStringLiteral("断面係数(cm3)        [Zx]:%-10.2f ;[Zy]:%-10.2f"), Zx, Zy),
                 Format(QStringLiteral("断面二次半径(cm)　   [ix]:%-10.2f ;[iy]:%-10.2f"), ix, iy),
                 Format(QStringLiteral("塑性断面係数(cm3)    [Zpx]:%-9.2f ;[Zpy]:%-10.2f"), Zpx, Zpy)};
    return out;
}

TypedListing SolidCircleComputation(const TypedSizes& typed)
{
    if (const SizeRefusal no = NonNegativeRefusal(typed, SolidCircleCaptions(), 1))
        return Refused(no);
    TypedListing out;
    // One size only, converted to cm before the formulas use it.
    const double D = TypedCm(typed[0]);
    double A = 0, I = 0, Z = 0, Zp = 0, i = 0, concrete = 0, timber = 0;
    // A zero diameter keeps the zeros above and avoids dividing 0 by 0 for i; it is still listed.
    if (D != 0) {
        const long double d = D;
        // For 200 mm, d = 20: A = 314.16, I = 7853.98, Z = 785.40, Zp = 1333.33 and i = 5, a
        // quarter of the diameter.
        A = static_cast<double>(CirclePi * d * d / 4);
        I = static_cast<double>(CirclePi * d * d * d * d / 64);
        Z = static_cast<double>(CirclePi * d * d * d / 32);
        Zp = static_cast<double>(d * d * d / 6);
        i = static_cast<double>(std::sqrt(static_cast<long double>(I) / A));
        // The factor 0.0001 turns square cm into square m, so the same example gives about 0.754
        // kN/m, and 0.188 kN/m with 6.
        concrete = static_cast<double>(A * 0.0001L * 24);
        timber = static_cast<double>(A * 0.0001L * 6);
        if (!(A > 0) || !AllSizesFinite({A, I, Z, Zp, i, concrete, timber}))
            return out;
    }
    out.listed = true;
    // The name line is in mm and the size line in cm, so a typed 200 appears as 200 and then as
    // 20.0.
    out.lines = {Format(QStringLiteral("●-%g"), TypedMm(D)),
                 QString(),
                 Format(QStringLiteral("サイズ(cm)[D]:%-3.1f"), D),
                 Format(QStringLiteral("コンクリート単位重量(kN/m)  [Wn]:%4.3f"), concrete),
                 Format(QStringLiteral("木材単位重量(kN/m)          [Wn]:%4.3f"), timber),
                 QString(),
                 Format(QStringLiteral("断面積(cm2)          [A]:%-10.2f"), A),
                 Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:%-10.2f"), I),
                 Format(QStringLiteral("断面係数(cm3)        [Z]:%-10.2f"), Z),
                 Format(QStringLiteral("断面二次半径(cm)　   [i]:%-10.2f"), i),
                 Format(QStringLiteral("塑性断面係数(cm3)    [Zpx]:%-9.2f"), Zp)};
    return out;
}

} // namespace members::steel_catalogue
