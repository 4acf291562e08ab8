/*
 * Turns a catalogue section number into text: either the property lines of one section or its
 * one-line caption. Each listing function asks RowOf for the row of its own family's table, adds
 * the few values the row does not hold, and formats everything with labels and units. A number
 * outside the family's range gives false before the caller's list is touched, so a caller can try
 * the families one after another. SectionCaption makes the same range lookups over all the tables
 * and joins a family sign to the row's size text. The functions share only constant tables and one
 * blank string, so they can be called in any order.
 */
#include "members/steel_catalogue/section_listings.h"

#include "kernel/format.h"
#include "members/steel_catalogue/tables/bcp_table.h"
#include "members/steel_catalogue/tables/bcr_table.h"
#include "members/steel_catalogue/tables/channel_table.h"
#include "members/steel_catalogue/tables/equal_angle_table.h"
#include "members/steel_catalogue/tables/i_section_table.h"
#include "members/steel_catalogue/tables/lipped_channel_table.h"
#include "members/steel_catalogue/tables/pipe_table.h"
#include "members/steel_catalogue/tables/rect_tube_table.h"
#include "members/steel_catalogue/tables/rolled_h_table.h"
#include "members/steel_catalogue/tables/square_tube_table.h"
#include "members/steel_catalogue/tables/tee_table.h"
#include "members/steel_catalogue/tables/unequal_angle_table.h"
#include "members/steel_section_models.h"

#include <iterator>

namespace members::steel_catalogue {

namespace {

// The row of `no` in a table whose first row is section number `first`, or
// null.
template <class Row, size_t N>
const Row* RowOf(const Row (&rows)[N], int first, int no)
{
    // The upper bound comes from the table's length, so adding a row widens the accepted range by
    // one number. With first = 100 and 35 rows the numbers 100 to 134 pass. The cast keeps the sum
    // and the comparison in signed int.
    if (no < first || no >= first + static_cast<int>(N))
        return nullptr;
    // The position in the table is the section number less the first one, so rows must stay in
    // number order without gaps: 134 in a table starting at 100 reads rows[34]. The pointer leads
    // into the constant table itself, so a caller that wants to change a value has to copy the
    // row.
    return &rows[no - first];
}

// Stands as the second and the fifth entry of each listing, which sets the name and the size block
// apart from the properties.
const QString Empty;

// Lines 3 of the families that print the weights "%-10.2f;" (H, I, CT,
// channels, lipped channels, angles).
QString WeightLine(double Wg, double Wn)
{
    // The tubes and pipes format this line themselves, because their listings put a space before
    // each semicolon.
    return Format(QStringLiteral("単位重量(kg/m)(N/m)  [Wg]:%-10.2f;[Wn]:%-10.2f"), Wg, Wn);
}

// The square tubes' listing, shared by the BCR and BCP columns.
void SquareTubeLines(const SquareTubeRow& s, double r, QStringList& lines)
{
    // Assigning the braced list replaces whatever the caller's list held. The radius comes in as a
    // parameter because the row has no such column and its ratio to the thickness differs between
    // the families that share these lines.
    lines = {Format(QStringLiteral("□-%g×%g×%g"), s.H, s.B, s.t),
             Empty,
             Format(QStringLiteral("サイズ(mm)[H]:%-3.0f ;[B]:%-3.0f ;[t]:%-1.1f  ;[r]:%g"), s.H, s.B, s.t, r),
             Format(QStringLiteral("単位重量(kg/m)(N/m)  [Wg]:%-10.2f ;[Wn]:%-10.2f"), s.Wg, UnitWeightNewton(s.Wg)),
             Empty,
             Format(QStringLiteral("断面積(cm2)          [A]:%-g"), s.A),
             Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:%-g"), s.I),
             Format(QStringLiteral("断面係数(cm3)        [Z]:%-g"), s.Z),
             Format(QStringLiteral("断面二次半径(cm)　   [i]:%-g"), s.i),
             Format(QStringLiteral("塑性断面係数(cm3)    [Zp]:%-g"), s.Zp)};
}

} // namespace

// The factor is a long double, so where that type is wider than double the product is rounded just
// once, on the way back. A weight of 50 kg/m gives 490 N/m.
double UnitWeightNewton(double Wg) { return static_cast<double>(Wg * 9.8L); }

// Serves both the rolled sizes and the typed-size entry 63, which has no table row. For 63 the
// zero-initialized row is printed as it stands, so its name line reads BH-0×0×0×0 and both unit
// weights are 0.
bool RolledHListing(int no, QStringList& lines)
{
    RolledHRow h{};
    // Tested before the table lookup, since 63 follows directly on the last rolled size, 62, and
    // would otherwise be refused.
    if (no == BuiltUpHNumber) {
        h.size = u"";
    } else if (const RolledHRow* row = RowOf(RolledHRows, 1, no)) {
        // Copied rather than pointed to, because Wn may be filled in next and the table is
        // constant.
        h = *row;
        // A stored 0 means that the weight in newtons is to be derived: Wg = 50 gives Wn = 490. A
        // stored value other than 0 is shown unchanged, even if it differs from that product.
        if (h.Wn == 0)
            h.Wn = UnitWeightNewton(h.Wg);
    } else {
        return false;
    }
    // The two entries differ in the name's prefix alone; the rest of the format is shared, so a
    // change to the lines below affects both.
    const QString name = no == BuiltUpHNumber ? QStringLiteral("BH-%g×%g×%g×%g") : QStringLiteral("H-%g×%g×%g×%g");
    // The Zpx column is one character narrower than the others because its label is one longer: 6
    // + 9 and 5 + 10 both make 15, which keeps the second column aligned.
    lines = {Format(name, h.H, h.B, h.tw, h.tf),
             Empty,
             Format(QStringLiteral("サイズ(mm)[H]:%g ;[B]:%g ;[tw]:%g ;[tf]:%g ;[r]:%g"), h.H, h.B, h.tw, h.tf, h.r),
             WeightLine(h.Wg, h.Wn),
             Empty,
             Format(QStringLiteral("断面積(cm2)          [A]:%-10g"), h.A),
             Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:%-10g;[Iy]:%-10g"), h.Ix, h.Iy),
             Format(QStringLiteral("断面係数(cm3)        [Zx]:%-10g;[Zy]:%-10g"), h.Zx, h.Zy),
             Format(QStringLiteral("せん断断面積(cm2)　  [Ax]:%-10g;[Ay]:%-10g"), h.Ax, h.Ay),
             Format(QStringLiteral("断面二次半径(cm)　   [ix]:%-10g;[iy]:%-10g"), h.ix, h.iy),
             Format(QStringLiteral("横座屈二次半径(cm)   [ib]:%-10g"), h.ib),
             Format(QStringLiteral("                     [η]:%-10g"), h.eta),
             Format(QStringLiteral("塑性断面係数(cm3)    [Zpx]:%-9g;[Zpy]:%-10g"), h.Zpx, h.Zpy)};
    return true;
}

bool SquareTubeListing(int no, QStringList& lines)
{
    // The first number repeats in SectionCaption, as do those of the other families; change both
    // places together, or caption and listing will describe different rows.
    const SquareTubeRow* s = RowOf(SquareTubeRows, 100, no);
    if (!s)
        return false;
    // The corner radius is taken as twice the thickness: t = 6 shows r = 12.
    SquareTubeLines(*s, s->t * 2.0, lines);
    return true;
}

bool RectTubeListing(int no, QStringList& lines)
{
    // Starts as all zeros, and stays so for the typed-size entry 339. That number lies far outside
    // the table's 135 to 163, so the lookup fails first and the second test lets it through; other
    // numbers are refused there.
    RectTubeRow s{};
    if (const RectTubeRow* row = RowOf(RectTubeRows, 135, no))
        s = *row;
    else if (no != BoxTubeNumber)
        return false;
    // Unlike the square tubes, these carry separate values for the two axes, so the property lines
    // have two padded columns instead of one plain value.
    lines = {Format(QStringLiteral("□-%g×%g×%g"), s.H, s.B, s.t),
             Empty,
             Format(QStringLiteral("サイズ(mm)[H]:%-3.0f ;[B]:%-3.0f ;[t]:%-1.1f  ;[r]:%g"), s.H, s.B, s.t, s.t * 2.0),
             Format(QStringLiteral("単位重量(kg/m)(N/m)  [Wg]:%-10.2f ;[Wn]:%-10.2f"), s.Wg, UnitWeightNewton(s.Wg)),
             Empty,
             Format(QStringLiteral("断面積(cm2)          [A]:%-10g"), s.A),
             Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:%-10g ;[Iy]:%-10g"), s.Ix, s.Iy),
             Format(QStringLiteral("断面係数(cm3)        [Zx]:%-10g ;[Zy]:%-10g"), s.Zx, s.Zy),
             Format(QStringLiteral("断面二次半径(cm)　   [ix]:%-10g ;[iy]:%-10g"), s.ix, s.iy),
             Format(QStringLiteral("塑性断面係数(cm3)    [Zpx]:%-9g ;[Zpy]:%-10g"), s.Zpx, s.Zpy)};
    return true;
}

bool ColumnTubeListing(int no, QStringList& lines)
{
    // The two tables adjoin, 164 to 205 and then 206 to 338. The first lookup wins, so a row
    // appended to the first table would also claim 206 and hide the first row of the second; the
    // second range would have to move up with it.
    if (const SquareTubeRow* s = RowOf(BcrRows, 164, no))
        SquareTubeLines(*s, s->t * 2.5, lines);
    else if (const SquareTubeRow* p = RowOf(BcpRows, 206, no))
        SquareTubeLines(*p, p->t * 3.5, lines);
    else
        return false;
    return true;
}

bool PipeListing(int no, QStringList& lines)
{
    // Remains all zeros for the typed-size entry 497, which follows directly on the last table
    // number, 496.
    PipeRow p{};
    if (const PipeRow* row = RowOf(PipeRows, 350, no))
        p = *row;
    else if (no != PipeNumber)
        return false;
    // The size line fixes one decimal for the diameter and thickness, while the name line uses the
    // shorter general form, so 100 appears as 100.0 in one and as 100 in the other.
    lines = {Format(QStringLiteral("〇-%g×%g"), p.D, p.t),
             Empty,
             Format(QStringLiteral("サイズ(mm)[D]:%-3.1f ;[t]:%-1.1f"), p.D, p.t),
             Format(QStringLiteral("単位重量(kg/m)(N/m)  [Wg]:%-1.2f ;[Wn]:%-1.2f"), p.Wg, UnitWeightNewton(p.Wg)),
             Empty,
             Format(QStringLiteral("断面積(cm2)          [A]:%-g"), p.A),
             Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [I]:%-g"), p.I),
             Format(QStringLiteral("断面係数(cm3)        [Z]:%-g"), p.Z),
             Format(QStringLiteral("断面二次半径(cm)　   [i]:%-g"), p.i),
             Format(QStringLiteral("塑性断面係数(cm3)    [Zp]:%-g"), p.Zp)};
    return true;
}

bool LippedChannelListing(int no, QStringList& lines)
{
    const LippedChannelRow* c = RowOf(LippedChannelRows, 500, no);
    if (!c)
        return false;
    // The row has no plastic moduli, so they are computed from the four dimensions in mm. This has
    // to come after the null check, because it reads through the row pointer.
    const double Zpx = LippedChannelZpx(c->H, c->B, c->H2, c->t);
    const double Zpy = LippedChannelZpy(c->H, c->B, c->H2, c->t);
    // The radius shown is twice the thickness, so t = 2.3 gives 4.6. The computed moduli are cut
    // to one decimal, whereas the stored columns are printed in general form.
    lines = {Format(QStringLiteral("C-%g×%g×%g×%g"), c->H, c->B, c->H2, c->t),
             Empty,
             Format(QStringLiteral("サイズ(mm)[H]:%g ;[B]:%g ;[H2]:%g ;[t]:%g ;[r]:%g"), c->H, c->B, c->H2, c->t,
                    c->t * 2.0),
             WeightLine(c->Wg, UnitWeightNewton(c->Wg)),
             Empty,
             Format(QStringLiteral("断面積(cm2)          [A]:%-8g"), c->A),
             Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:%-8g;[Iy]:%-8g"), c->Ix, c->Iy),
             Format(QStringLiteral("断面係数(cm3)        [Zx]:%-8g;[Zy]:%-8g"), c->Zx, c->Zy),
             Format(QStringLiteral("断面二次半径(cm)　   [ix]:%-8g;[iy]:%-8g"), c->ix, c->iy),
             Format(QStringLiteral("重心(cm)             [cx]:%-8g;[cy]:%-8g"), c->cx, c->cy),
             Format(QStringLiteral("せん断中心(cm)　     [sx]:%-8g;[sy]:%-8g"), c->sx, c->sy),
             Format(QStringLiteral("塑性断面係数(cm3)    [Zpx]:%-7.1f;[Zpy]:%-8.1f"), Zpx, Zpy)};
    return true;
}

bool EqualAngleListing(int no, QStringList& lines)
{
    const EqualAngleRow* a = RowOf(EqualAngleRows, 550, no);
    if (!a)
        return false;
    // The plastic modulus is the one property here that is not a table column; it is computed from
    // the legs, the thickness and both radii, and is shown with two decimals.
    const double Zp = EqualAnglePlasticModulus(a->H, a->B, a->t, a->r1, a->r2);
    // One value each of I, Z and i serves both axes because the legs are equal; the principal axes
    // still differ, hence the max and min entries.
    lines = {Format(QStringLiteral("L-%g×%g×%g"), a->H, a->B, a->t),
             Empty,
             Format(QStringLiteral("サイズ(mm)[H]:%g ;[B]:%g ;[t]:%g  ;[r1]:%g;[r2]:%g"), a->H, a->B, a->t, a->r1, a->r2),
             WeightLine(a->Wg, UnitWeightNewton(a->Wg)),
             Empty,
             Format(QStringLiteral("断面積(cm2)        [A]:%-6g"), a->A),
             Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4) [I]:%-6g;max[Iu]:%-6g;min[Iv]:%-6g"), a->I, a->Iu, a->Iv),
             Format(QStringLiteral("断面係数(cm3)      [Z]:%-6g"), a->Z),
             Format(QStringLiteral("断面二次半径(cm)   [i]:%-6g;max[iu]:%-6g;min[iv]:%-6g"), a->i, a->iu, a->iv),
             Format(QStringLiteral("重心(cm)          [cx]:%-6g;[cy]:%-6g"), a->cx, a->cy),
             Format(QStringLiteral("塑性断面係数(cm3) [Zp]:%-6.2f"), Zp)};
    return true;
}

bool UnequalAngleListing(int no, QStringList& lines)
{
    const UnequalAngleRow* a = RowOf(UnequalAngleRows, 670, no);
    if (!a)
        return false;
    // With unequal legs the x and y values differ, so the principal-axis values move to lines of
    // their own. Their first column is narrowed from 8 to 5 because the label is three characters
    // longer, which keeps the second column in place. No plastic modulus is listed for this
    // family.
    lines = {Format(QStringLiteral("L-%g×%g×%g"), a->H, a->B, a->t),
             Empty,
             Format(QStringLiteral("サイズ(mm)[H]:%g ;[B]:%g ;[t]:%g  ;[r1]:%g;[r2]:%g"), a->H, a->B, a->t, a->r1, a->r2),
             WeightLine(a->Wg, UnitWeightNewton(a->Wg)),
             Empty,
             Format(QStringLiteral("断面積(cm2)          [A]:%-8g"), a->A),
             Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)   [Ix]:%-8g;[Iy]:%-8g"), a->Ix, a->Iy),
             Format(QStringLiteral("                     max[Iu]:%-5g;min[Iv]:%-8g"), a->Iu, a->Iv),
             Format(QStringLiteral("断面係数(cm3)        [Zx]:%-8g;[Zy]:%-8g"), a->Zx, a->Zy),
             Format(QStringLiteral("断面二次半径(cm)　   [ix]:%-8g;[iy]:%-8g"), a->ix, a->iy),
             Format(QStringLiteral("                     max[iu]:%-5g;min[iv]:%-8g"), a->iu, a->iv),
             Format(QStringLiteral("重心(cm)             [cx]:%-8g;[cy]:%-8g"), a->cx, a->cy)};
    return true;
}

bool ChannelListing(int no, QStringList& lines)
{
    const ChannelRow* c = RowOf(ChannelRows, 600, no);
    if (!c)
        return false;
    // All the properties come straight from the row; only the weight in newtons is derived.
    lines = {Format(QStringLiteral("[-%g×%g×%g×%g"), c->H, c->B, c->tw, c->tf),
             Empty,
             Format(QStringLiteral("サイズ(mm)[H]:%g ;[B]:%g ;[tw]:%g ;[tf]:%g  ;[r1]:%g;[r2]:%g"), c->H, c->B, c->tw,
                    c->tf, c->r1, c->r2),
             WeightLine(c->Wg, UnitWeightNewton(c->Wg)),
             Empty,
             Format(QStringLiteral("断面積(cm2)        [A]:%-6g"), c->A),
             Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4) [Ix]:%-6g;[Iy]:%-6g"), c->Ix, c->Iy),
             Format(QStringLiteral("断面係数(cm3)      [Zx]:%-6g;[Zy]:%-6g"), c->Zx, c->Zy),
             Format(QStringLiteral("断面二次半径(cm)   [ix]:%-6g;[iy]:%-6g"), c->ix, c->iy),
             Format(QStringLiteral("重心(cm)           [cx]:%-6g;[cy]:%-6g"), c->cx, c->cy)};
    return true;
}

bool ISectionListing(int no, QStringList& lines)
{
    const ISectionRow* s = RowOf(ISectionRows, 650, no);
    if (!s)
        return false;
    // Shear areas, ib, η and the plastic moduli are not in this family's rows. They are derived
    // from the dimensions together with the table's own A and Iy; of the two radii only r1 takes
    // part, and r2 is merely displayed.
    const HDerivedValues d = HDerivedModel(s->H, s->B, s->tw, s->tf, s->r1, s->A, s->Iy);
    // Table columns are printed in general form and derived values with fixed decimals: two for
    // the shear areas, ib and η, none for the plastic moduli.
    lines = {Format(QStringLiteral("I-%g×%g×%g×%g"), s->H, s->B, s->tw, s->tf),
             Empty,
             Format(QStringLiteral("サイズ(mm)[H]:%g ;[B]:%g ;[tw]:%g ;[tf]:%g  ;[r1]:%g;[r2]:%g"), s->H, s->B, s->tw,
                    s->tf, s->r1, s->r2),
             WeightLine(s->Wg, UnitWeightNewton(s->Wg)),
             Empty,
             Format(QStringLiteral("断面積(cm2)          [A]:%-6g"), s->A),
             Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)  [Ix]:%-6g;[Iy]:%-6g"), s->Ix, s->Iy),
             Format(QStringLiteral("断面係数(cm3)       [Zx]:%-6g;[Zy]:%-6g"), s->Zx, s->Zy),
             Format(QStringLiteral("せん断断面積(cm2)　 [Ax]:%-6.2f;[Ay]:%-6.2f"), d.Ax, d.Ay),
             Format(QStringLiteral("断面二次半径(cm)    [ix]:%-6g;[iy]:%-6g"), s->ix, s->iy),
             Format(QStringLiteral("横座屈二次半径(cm)  [ib]:%-6.2f"), d.ib),
             Format(QStringLiteral("                    [η]:%-6.2f"), d.eta),
             Format(QStringLiteral("塑性断面係数(cm3)   [Zpx]:%-6.0f;[Zpy]:%-6.0f"), d.Zpx, d.Zpy)};
    return true;
}

bool TeeListing(int no, QStringList& lines)
{
    const TeeRow* t = RowOf(TeeRows, 720, no);
    if (!t)
        return false;
    // The centroid closes this listing; as with the channels, no plastic modulus is given.
    lines = {Format(QStringLiteral("CT-%g×%g×%g×%g"), t->H, t->B, t->tw, t->tf),
             Empty,
             Format(QStringLiteral("サイズ(mm)[H]:%g ;[B]:%g ;[tw]:%g ;[tf]:%g  ;[r]:%g"), t->H, t->B, t->tw, t->tf, t->r),
             WeightLine(t->Wg, UnitWeightNewton(t->Wg)),
             Empty,
             Format(QStringLiteral("断面積(cm2)          [A]:%-6g"), t->A),
             Format(QStringLiteral("断面二次ﾓｰﾒﾝﾄ(cm4)  [Ix]:%-8g;[Iy]:%-8g"), t->Ix, t->Iy),
             Format(QStringLiteral("断面係数(cm3)       [Zx]:%-8g;[Zy]:%-8g"), t->Zx, t->Zy),
             Format(QStringLiteral("断面二次半径(cm)    [ix]:%-8g;[iy]:%-8g"), t->ix, t->iy),
             Format(QStringLiteral("重心(cm)            [cx]:%-8g;[cy]:%-8g"), t->cx, t->cy)};
    return true;
}

} // namespace members::steel_catalogue

namespace members::steel_catalogue {

// Tries the tables one by one. Their number ranges do not overlap, so the order of the tests has
// no effect on the result.
QString SectionCaption(int no)
{
    // Both texts are read up to their terminating null, so the size column has to be a terminated
    // UTF-16 string. The result is a new QString that does not depend on the table.
    auto caption = [](const char16_t* sign, const char16_t* size) {
        return QString::fromUtf16(sign) + QString::fromUtf16(size);
    };
    if (const RolledHRow* r = RowOf(RolledHRows, 1, no))
        return caption(u"Ｈ－", r->size);
    if (const SquareTubeRow* r = RowOf(SquareTubeRows, 100, no))
        return caption(u"□－", r->size);
    if (const RectTubeRow* r = RowOf(RectTubeRows, 135, no))
        return caption(u"□－", r->size);
    // The square, rectangular, BCR and BCP tubes share one sign, so the caption alone does not
    // tell which table a size came from.
    if (const SquareTubeRow* r = RowOf(BcrRows, 164, no))
        return caption(u"□－", r->size);
    if (const SquareTubeRow* r = RowOf(BcpRows, 206, no))
        return caption(u"□－", r->size);
    if (const PipeRow* r = RowOf(PipeRows, 350, no))
        return caption(u"○－", r->size);
    if (const LippedChannelRow* r = RowOf(LippedChannelRows, 500, no))
        return caption(u"C－", r->size);
    if (const EqualAngleRow* r = RowOf(EqualAngleRows, 550, no))
        return caption(u"L－", r->size);
    // Same sign as the equal angles; the two families are told apart by number and by the size
    // text.
    if (const UnequalAngleRow* r = RowOf(UnequalAngleRows, 670, no))
        return caption(u"L－", r->size);
    if (const ChannelRow* r = RowOf(ChannelRows, 600, no))
        return caption(u"[－", r->size);
    if (const ISectionRow* r = RowOf(ISectionRows, 650, no))
        return caption(u"I－", r->size);
    if (const TeeRow* r = RowOf(TeeRows, 720, no))
        return caption(u"CT－", r->size);
    // The typed-size entries 63, 339, 497, 700 and 701 end here as well, since they have no row
    // and so no size text.
    return {};
}

} // namespace members::steel_catalogue
