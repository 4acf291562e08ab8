/*
 * Turns figure records into lines of command text gathered in SList. The constructor fixes the
 * base point, scale and options and writes the opening lines; a DataInput call then appends at
 * most one line, and filesave or Clipcopy hands out the list without changing it. Coordinates pass
 * through length() for the scale and then real() for the cut, in that order, so that the cut
 * applies to the number as written.
 */
#include "commands/parametric/figure_command_writer.h"

#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/text_box_anchor.h"
#include "model/text_extent_length.h"
#include "platform/clipboard.h"
#include "platform/text_file.h"

#include <cmath>

TParamefileobj::TParamefileobj(double _point_x, double _point_y, double _Scale,
                               const TRRmoziretu2& _Mymoziretu, uint8_t _sencolSyori,
                               uint8_t _sentypSyori, uint8_t _mozinoSyori, uint8_t _marumeSyori,
                               uint8_t _suchiSyori, uint8_t _leiyaSyori, uint8_t _siteicol_no,
                               uint8_t _siteityp_no, uint8_t _siteimozi_no, uint8_t _mozikiten_no)
    : Scale(_Scale), Point_x(_point_x), Point_y(_point_y), MMymoziretu(_Mymoziretu),
      FsencolSyori(_sencolSyori), FsentypSyori(_sentypSyori), FmozinoSyori(_mozinoSyori),
      FmarumeSyori(_marumeSyori), FsuchiSyori(_suchiSyori), FleiyaSyori(_leiyaSyori),
      Fsiteicol_no(_siteicol_no), Fsiteityp_no(_siteityp_no), Fsiteimozi_no(_siteimozi_no),
      Fmozikiten_no(_mozikiten_no)
{
    // Lengths are then written unscaled, and this opening command in the text goes with them.
    if (FsuchiSyori == 1) {
        SList.append(QStringLiteral("#図寸に設定"));
        SList.append(QStringLiteral("zusun_set"));
    }
    SList.append(QString());
}

double TParamefileobj::length(double v) const
{
    // With Scale 100, a length of 5 is written as 500 under option 0 and as 5 otherwise.
    return FsuchiSyori == 0 ? v * Scale : v;
}

double TParamefileobj::real(double v) const
{
    if (FmarumeSyori != 1)
        return v;
    // Cut toward zero at the fourth decimal; a value a hair below the next
    // step (0.29999999999) counts as that step. Adding 0 turns the -0 of a
    // small negative value into 0.
    const double t = v >= 0 ? std::trunc(v * 10000 + 0.0001) : std::trunc(v * 10000 - 0.0001);
    // For example 1.23456 becomes 12345.6001, is cut to 12345 and gives 1.2345; -0.00001 is cut to
    // -0 and comes out as 0.
    return t / 10000 + 0.0;
}

int32_t TParamefileobj::colour(const Rdata& r) const
{
    // Values other than 1 and 2 keep the figure's own colour; lineType follows the same pattern.
    return FsencolSyori == 1 ? 0 : FsencolSyori == 2 ? Fsiteicol_no : r.col;
}

int32_t TParamefileobj::lineType(const Rdata& r) const
{
    return FsentypSyori == 1 ? 0 : FsentypSyori == 2 ? Fsiteityp_no : r.typ;
}

int32_t TParamefileobj::layer(const Rdata& r) const
{
    return FleiyaSyori == 1 ? -1 : r.lay;
}

void TParamefileobj::DataInput(const Rdata& _Rec, const QStringList& _StrList)
{
    const Rdata& r = _Rec;
    switch (r.ztyp) {
    case DrSen:
        SList.append(Format(QStringLiteral("line:%g:%g:%g:%g:%g:%d:%d:%d"),
                            real(length(r.x1 - Point_x)), real(length(r.y1 - Point_y)),
                            real(length(r.x2 - Point_x)), real(length(r.y2 - Point_y)), 0.0,
                            colour(r), lineType(r), layer(r)));
        break;
    case Dren:
        // Only the centre and the radius are lengths. The flattening and the angles go through
        // real() alone, since the scale must not change them.
        SList.append(Format(QStringLiteral("arc:%g:%g:%g:%g:%g:%g:%g:%d:%d:%d"),
                            real(length(r.ex1 - Point_x)), real(length(r.ey1 - Point_y)),
                            real(length(r.r)), real(r.henpei), real(r.kaisikaku),
                            real(r.syurokaku), real(r.katamuki), colour(r), lineType(r),
                            layer(r)));
        break;
    case DrTen:
        SList.append(Format(QStringLiteral("dot:%g:%g:%d:%d"), real(length(r.tx1 - Point_x)),
                            real(length(r.ty1 - Point_y)), colour(r), layer(r)));
        break;
    case DrMozi:
        if (r.s >= 0 && r.s < _StrList.size())
            text(r, _StrList[r.s]);
        break;
    default:
        break;
    }
}

void TParamefileobj::text(const Rdata& r, const QString& str)
{
    // The record's own style gives the sizes, whatever number is written.
    static const Rmoziretu2 kNoStyle{};
    // A style number beyond the table falls back to a style with all sizes zero instead of reading
    // past its end.
    const Rmoziretu2& own = r.no < MMymoziretu.size() ? MMymoziretu[r.no] : kNoStyle;

    int32_t no = r.no;
    QString written = str;
    // The suffix keeps the sizes with the text itself: a style of 30, 30 and 5 appends
    // "##30/30/5/0/0/0". The style number is still written unchanged.
    if (FmozinoSyori == 1)
        written += Format(QStringLiteral("##%d/%d/%d/%d/%d/%d"), own.Haba, own.takasa, own.Pitch, 0,
                          0, 0);
    else if (FmozinoSyori == 2)
        no = Fsiteimozi_no;

    double x = length(r.mx1 - Point_x);
    double y = length(r.my1 - Point_y);
    int32_t anchor = 0;
    if (Fmozikiten_no >= 1 && Fmozikiten_no <= 9) {
        anchor = Fmozikiten_no;
        // Measured on the string without its style suffix, and on str rather than written, so that
        // the suffix added above does not widen the box.
        const double w = TextExtentLength(WithoutStyleSuffix(str), own.Haba, own.Pitch);
        // The stored height counts in tenths, so 30 enters as 3. The offset is found for an
        // unturned box, then turned by the text's angle and scaled like the position it is added
        // to.
        const Tpointdbl o = TextBoxAnchorOffset(anchor, w, own.takasa * 0.1);
        const Tpointdbl turned = QuarterExactTurn(o.x, o.y, r.kakudo, QuarterFold::Once);
        x += length(turned.x);
        y += length(turned.y);
    }
    const int32_t vertical = r.y_t == YtVertical ? 1 : r.y_t;
    SList.append(Format(QStringLiteral("moji:%g:%g:%g:%d:%d:%d:\"%s\":%d"), real(x), real(y),
                        real(r.kakudo), no, anchor, vertical, written, layer(r)));
}

bool TParamefileobj::filesave(const QString& Fname, QString* error) const
{
    if (Fname.isEmpty())
        return true;
    platform::TextFile file(platform::TextEncoding::Cp932);
    for (const QString& line : SList)
        file.line(line);
    return file.save(Fname, error);
}

bool TParamefileobj::Clipcopy(platform::Clipboard& clipboard) const
{
    // The constructor leaves at least one line, so this applies only when the public SList has
    // been emptied since.
    if (SList.isEmpty())
        return true;
    QString text;
    for (const QString& line : SList)
        text += line + QStringLiteral("\r\n");
    // Only a ClipboardError becomes a false result; other exceptions pass on to the caller.
    try {
        clipboard.SetText(text);
    } catch (const platform::ClipboardError&) {
        return false;
    }
    return true;
}

bool TParamefileobj::Clipcopy() const
{
    return Clipcopy(platform::Clipboard::System());
}
