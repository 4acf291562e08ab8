// The executor's entry points, its line loop and the single-figure commands
// "line", "dot", "arc" and "moji" with the text placement the composite
// commands share.

#include "figures/parametric/figure_command_executor.h"

#include "canvas/tcadbox.h"
#include "figures/parametric/command_fields.h"
#include "figures/parametric/script_interpreter.h"
#include "kernel/geometry/text_box_anchor.h"
#include "kernel/numbers.h"
#include "kernel/strings.h"
#include "model/text_extent_length.h"
#include "model/tdrawinp.h"

#include <cmath>

using parametric::Command;
using parametric::CommandFields;
using parametric::RunResult;

// Keeps the points, the two line elements and their angles for para_keisan, which passes them to
// the script; call this first. para_View runs without them.
void TParaGaibuobj::Gaibuzahyou_yomu(const std::array<double, 4>& _xx,
                                     const std::array<double, 4>& _yy, const Rdata& _sendata1,
                                     const Rdata& _sendata2, double _sen1kakudo,
                                     double _sen2kakudo)
{
    pxx = _xx;
    pyy = _yy;
    Fsendata1 = _sendata1;
    Fsendata2 = _sendata2;
    Fsen1kakudo = _sen1kakudo;
    Fsen2kakudo = _sen2kakudo;
}

double TParaGaibuobj::scale() const { return ScaleDivisor(_Scale); }

// Turns a length of the command text into paper units: with a scale divisor of 50, 1000 becomes
// 20, but between "zusun_set" and "zisun_set" it stays 1000. Values already in paper units must
// not pass through here, or they are divided twice.
double TParaGaibuobj::paper(double v) const { return Fzu_sun ? v : v / scale(); }

// Works in two stages: the script turns its lines into figure commands, then Gaibu_keisan turns
// those into figures. The output arguments are written between the stages, so a script that stops,
// or an empty list, leaves them as they were, while a stop among the commands finds them already
// changed.
RunResult TParaGaibuobj::para_keisan(TcadBox& Mycadbox, const QStringList& _strlist,
                                     uint8_t& _kitencount, double& _sunpokakudo,
                                     double& _sunpokakudogoto, double& x_bai, double& y_bai,
                                     uint8_t& motolayerHan, uint8_t& urasen_Han,
                                     uint8_t& urasen_typ)
{
    Clipstr.clear();
    Gaibustr.clear();
    for (const QString& line : _strlist)
        if (!line.isEmpty())
            Clipstr.append(line);
    if (Clipstr.isEmpty())
        return {};

    const uint8_t group = Mycadbox.FWriteGrupe_No;
    // A group number beyond the scale table draws at scale 1 instead of reading past its end.
    _Scale = group < Mycadbox.FGrupe_Scale.size() ? Mycadbox.FGrupe_Scale[group] : 1.0;
    FwriteGrpNo = group;
    FwriteLayNo = Mycadbox.FWriteReiya_No;
    Fpencol = Mycadbox.FPencol;
    Fpentyp = Mycadbox.FPentyp;
    FMoziNo = Mycadbox.FMozi_No;
    FFMoziRetu = Mycadbox.FMyMoziRetu;

    double offsetX = 0, offsetY = 0;
    {
        // The script object lives for this block only; the offsets and the result lines the second
        // stage needs are copied out before it goes.
        TParamezobj script(scale(), FFMoziRetu);
        script.assign(Clipstr);
        script.pointread(pxx, pyy, scale(), Fsendata1, Fsendata2, Fsen1kakudo, Fsen2kakudo);
        const RunResult r = script.keisan(false);
        if (!r.done())
            return r;
        _kitencount = script.kitencount();
        _sunpokakudo = script.kakudo_han() ? script.kakudo() : 999.0;
        _sunpokakudogoto = script.kakudogoto_han() ? script.kakudogoto() : 0.0;
        motolayerHan = script.motoleiyaHan() == 1 ? 1 : 0;
        x_bai = script.bairitu_x();
        y_bai = script.bairitu_y();
        offsetX = script.offset_x();
        offsetY = script.offset_y();
        urasen_Han = script.urasenHan();
        urasen_typ = script.urasentyp();
        // A group number outside 0-15 becomes 0.
        Fgroup_no = script.group_no() >= 0 && script.group_no() <= 15 ? script.group_no() : 0;
        Fgroup_han = script.group_han();
        Gaibustr = script.ksdata();
    }

    // Figures and strings are cleared together because each text record holds an index into
    // MyStrList.
    Copydata.clear();
    MyStrList.clear();
    Kazu = 0;
    const RunResult r = Gaibu_keisan(offsetX, offsetY);
    // Figures reach the canvas only from a run that finished; after a stop the copy data there is
    // untouched.
    if (r.done()) {
        Copydata_Tuika(Mycadbox);
        Copydata.clear();
        Kazu = 0;
    }
    return r;
}

// The preview: no canvas is involved, so scale, pens and text style are fixed values and the
// offsets are zero. The figures stay in Copydata and their strings in MyStrList for the caller to
// read. Unlike para_keisan, it trims the lines, so lines of blanks are dropped as well.
RunResult TParaGaibuobj::para_View(const QStringList& _strlist, const TRRmoziretu2& Moziretu)
{
    Clipstr.clear();
    Gaibustr.clear();
    for (const QString& line : _strlist) {
        const QString t = Trim(line);
        if (!t.isEmpty())
            Clipstr.append(t);
    }
    if (Clipstr.isEmpty())
        return {};

    _Scale = 100.0;
    FwriteGrpNo = 0;
    FwriteLayNo = 0;
    Fpencol = 1;
    Fpentyp = 1;
    FMoziNo = 1;
    FFMoziRetu = Moziretu;
    {
        TParamezobj script(scale(), FFMoziRetu);
        script.assign(Clipstr);
        const RunResult r = script.keisan(true);
        if (!r.done())
            return r;
        Gaibustr = script.ksdata();
    }
    Copydata.clear();
    MyStrList.clear();
    Kazu = 0;
    return Gaibu_keisan(0, 0);
}

void TParaGaibuobj::Copydata_Tuika(TcadBox& canvas) const
{
    Tdrawinp& store = *canvas.MyDraw1;
    // The copy data is expected empty of texts (the callers cancel the
    // running command first). Should it hold some, their strings stay and
    // the new texts' strings follow them.
    bool heldTexts = false;
    // Text records decide, not the string list: strings that no text record accompanies are
    // replaced below.
    for (const Rdata& r : store.FCopydata)
        if (r.ztyp == DrMozi) {
            heldTexts = true;
            break;
        }
    // New text indices count from 0, so they are shifted past the strings that stay: with three
    // strings held, index 0 becomes 3, where the append below puts its string.
    const int32_t base = heldTexts ? static_cast<int32_t>(store.FDDStrList.size()) : 0;
    // Each record is copied, so the shift leaves this object's own indices alone.
    for (Rdata r : Copydata) {
        if (r.ztyp == DrMozi)
            r.s += base;
        store.Copydata_add(r, 200);
    }
    if (!MyStrList.isEmpty()) {
        if (heldTexts)
            store.FDDStrList.append(MyStrList);
        else
            store.FDDStrList = MyStrList;
    }
    canvas.Moziokosahen_copydata();
}

// Runs the command lines in Gaibustr in order, adding figures to Copydata. Units, polyline and
// remembered attributes start afresh with each run. A line that is no command is ignored, but a
// command that fails stops the run, and the figures made before it remain in Copydata for the
// caller to use or drop.
RunResult TParaGaibuobj::Gaibu_keisan(double dx, double dy)
{
    Kazu = static_cast<int32_t>(Copydata.size());
    Fzu_sun = false;
    polylineOpen_ = false;
    polyline_.clear();
    lastCol_ = lastTyp_ = 0;
    lastLay_ = -1;
    hatchedPieces_ = 0;
    try {
        const qsizetype n = Gaibustr.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QString t = Trim(Gaibustr[i]);
            Command c{};
            if (!parametric::CommandOf(t, polylineOpen_, c))
                continue;
            if (c == Command::ZusunSet) {
                Fzu_sun = true;
                continue;
            }
            if (c == Command::ZisunSet) {
                Fzu_sun = false;
                continue;
            }
            // The text of these two keeps its leading and trailing blanks; the texts of "sarc" and
            // "sbox" are trimmed like other fields.
            const bool keepBlanks = c == Command::Moji || c == Command::MoLine;
            CommandFields f(*this, t, keepBlanks, dx, dy);
            const int required = parametric::RequiredFields(c);
            if (required > 0 && f.count() < required)
                continue;
            // The stop raised inside this handler is not caught by the inner try again; it reaches
            // the outer catch, which turns it into the run's result with the line named.
            try {
                // n counts blank and unknown lines too: with ten lines the flag is set at index 8.
                // Only "point" looks at it.
                runCommand(c, f, i == n - 2);
            } catch (const RangeError& e) {
                // A construction's own conversion out of range.
                parametric::Fail(t, QString::fromUtf8(e.what()));
            }
        }
    } catch (const parametric::RunStop& stop) {
        polylineOpen_ = false;
        polyline_.clear();
        return stop.result();
    }
    // A polyline left open makes nothing.
    polylineOpen_ = false;
    polyline_.clear();
    return {};
}

void TParaGaibuobj::runCommand(Command c, CommandFields& f, bool secondToLast)
{
    switch (c) {
    case Command::Line: Line(f); break;
    case Command::Box: Box(f); break;
    case Command::Moji: Moji(f); break;
    case Command::Dot: Dot(f); break;
    case Command::Arc: Arc(f); break;
    case Command::SLine: SLine(f, true); break;
    case Command::MoLine: SLine(f, false); break;
    case Command::Bunkatusen1: Bunkatusen(f, false); break;
    case Command::Bunkatusen2: Bunkatusen(f, true); break;
    case Command::Hatch1: Hatch1(f); break;
    case Command::Hatchh: Hatchh(f); break;
    case Command::Kumomark: Kumomark(f); break;
    case Command::Dannetu: Dannetu(f); break;
    case Command::PolylineBegin: PolylineBegin(f); break;
    case Command::Point: PolylinePoint(f, secondToLast); break;
    case Command::PolylineEnd: PolylineEnd(f.line()); break;
    case Command::SArc: SArc(f); break;
    case Command::SBox: SBox(f); break;
    case Command::T3Arc: T3Arc(f); break;
    // The loop handles these two before it builds any fields, so they do not arrive here.
    case Command::ZusunSet:
    case Command::ZisunSet:
        break;
    }
}

// A number outside 1-9, such as 0, means the current pen's type. Testing before the cast matters,
// as 257 would otherwise narrow to 1.
uint8_t TParaGaibuobj::lineType(int32_t typ) const
{
    return typ >= 1 && typ <= 9 ? static_cast<uint8_t>(typ) : Fpentyp;
}

// 103 gives colour 3 and sets the generated mark; 0, 11, 100 or 111 give the pen colour without
// it.
uint8_t TParaGaibuobj::colour(int32_t col, bool* generated) const
{
    const bool g = col >= 101 && col <= 110;
    if (generated)
        *generated = g;
    if (g)
        col -= 100;
    return col >= 1 && col <= 10 ? static_cast<uint8_t>(col) : Fpencol;
}

// The -1 that layIf gives for an absent layer ends here as the write layer.
uint8_t TParaGaibuobj::layer(int32_t lay) const
{
    return lay >= 0 && lay <= 15 ? static_cast<uint8_t>(lay) : FwriteLayNo;
}

// 0 and numbers above 60 fall back to the current text style, so the result may differ from the
// field that was read.
uint8_t TParaGaibuobj::style(int32_t no) const
{
    return no >= 1 && no <= 60 ? static_cast<uint8_t>(no) : FMoziNo;
}

Rdata TParaGaibuobj::record(ZuDrawType kind, int32_t col, int32_t typ, int32_t lay) const
{
    Rdata r;
    r.ztyp = kind;
    r.typ = lineType(typ);
    r.col = colour(col);
    r.glp = FwriteGrpNo;
    r.lay = layer(lay);
    return r;
}

Rdata TParaGaibuobj::lineRecord(double x1, double y1, double x2, double y2, int32_t col,
                                int32_t typ, int32_t lay, bool inPaper) const
{
    Rdata r = record(DrSen, col, typ, lay);
    // The mark is asked for separately because record() drops it; arcs and points made from
    // colours 101-110 therefore carry the plain colour only.
    bool generated = false;
    colour(col, &generated);
    if (generated)
        r.sflg2 = Sflg2Generated;
    r.x1 = inPaper ? x1 : paper(x1);
    r.y1 = inPaper ? y1 : paper(y1);
    r.x2 = inPaper ? x2 : paper(x2);
    r.y2 = inPaper ? y2 : paper(y2);
    return r;
}

Rdata TParaGaibuobj::arcRecord(double x, double y, double radius, int32_t col, int32_t typ,
                               int32_t lay) const
{
    Rdata r = record(Dren, col, typ, lay);
    r.ex1 = paper(x);
    r.ey1 = paper(y);
    // A negative radius counts by its size, so -5 draws as 5. The flattening of 1.0 is a start
    // value that "arc" and "sarc" overwrite.
    r.r = paper(std::fabs(radius));
    r.henpei = 1.0;
    return r;
}

int64_t TParaGaibuobj::room() const
{
    return parametric::kMaxFigures - static_cast<int64_t>(Copydata.size());
}

// Both tests come before the push, so a refused figure leaves Copydata and Kazu unchanged and in
// step.
void TParaGaibuobj::add(const Rdata& r, const QString& line)
{
    if (room() <= 0)
        parametric::TooLarge(line, QStringLiteral("more than 100000 figures"));
    if (!FiniteFigure(r))
        parametric::Fail(line, QStringLiteral("a figure whose numbers are not finite"));
    Copydata.push_back(r);
    Kazu = static_cast<int32_t>(Copydata.size());
}

double TParaGaibuobj::textLength(const QString& str, uint8_t no) const
{
    // A style beyond the table has no character width to measure with, so the length is 0.
    if (no >= FFMoziRetu.size())
        return 0;
    const Rmoziretu2& st = FFMoziRetu[no];
    // By character: a pair of surrogates is one full-width character, so a
    // text beyond the basic plane lands where its drawn box is.
    return TextExtentLength(WithoutStyleSuffix(str), st.Haba, st.Pitch);
}

// Finds the text's start so that its anchor falls on (x, y): the anchor's offset within the text
// box is turned by the angle and subtracted. With an offset of (10, 2), angle 0 and the point
// (100, 50), the text starts at (90, 48). The end point lies the text's length further along the
// angle. rec.no must be set beforehand, since it selects the sizes.
void TParaGaibuobj::Mozi_Kiten_Keisan(Rdata& rec, double x, double y, const QString& text,
                                      int32_t anchor, double angle, double gap) const
{
    const double h = rec.no < FFMoziRetu.size() ? FFMoziRetu[rec.no].takasa * 0.1 : 0.0;
    const double w = textLength(text, rec.no);
    Tpointdbl d = TextBoxAnchorOffset(anchor, w, h);
    // A gap replaces the anchor's height offset and lifts the text off the point, in paper units:
    // 0.5 at angle 0 starts a text at 20.5 for y = 20. At 180 degrees the turn puts it below
    // instead.
    if (gap > 0)
        d.y = -gap;
    const Tpointdbl turned = QuarterExactTurn(d.x, d.y, angle, QuarterFold::Once);
    rec.mx1 = x - turned.x;
    rec.my1 = y - turned.y;
    PolarPoint(rec.mx2, rec.my2, angle, w, rec.mx1, rec.my1);
}

void TParaGaibuobj::text(const QString& line, double x, double y, double angle,
                         int32_t styleField, uint8_t no, int32_t anchor, bool vertical,
                         const QString& str, int32_t lay, double gap)
{
    // Tested first, so an empty text makes nothing and does not fail even with a style or anchor
    // out of range.
    if (str.isEmpty())
        return;
    // The field is stored in one byte below and would wrap: 256 would become 0.
    if (styleField < 0 || styleField > 255)
        parametric::Fail(line, QStringLiteral("a text style outside 0-255"));
    if (anchor < 0 || anchor > 255)
        parametric::Fail(line, QStringLiteral("a text anchor outside 0-255"));
    Rdata r;
    r.ztyp = DrMozi;
    // The record holds both the style as written and the style resolved from it: a field of 75
    // gives col 75, while no is the current style.
    r.col = static_cast<uint8_t>(styleField);
    r.no = no;
    r.glp = FwriteGrpNo;
    r.lay = layer(lay);
    r.y_t = vertical ? YtVertical : 0;
    r.kakudo = angle;
    // The index is the place the string will take. The string is appended only after add() accepts
    // the record, so a refused text leaves no stray string behind to shift later ones.
    r.s = static_cast<int32_t>(MyStrList.size());
    Mozi_Kiten_Keisan(r, paper(x), paper(y), str, anchor, angle, gap);
    add(r, line);
    MyStrList.append(str);
}

void TParaGaibuobj::Line(CommandFields& f)
{
    double x1 = f.X(1), y1 = f.Y(2), x2 = f.X(3), y2 = f.Y(4);
    const double angle = f.A(5);
    const int32_t col = f.col(6), typ = f.typ(7), lay = f.lay(8);
    const Tpointdbl move = f.offsetsIf(9);
    const double cx = move.x, cy = move.y;
    // The turn is about the origin and comes before the move: (10, 0)-(20, 0) at 90 degrees with
    // cx = 5 becomes (5, 10)-(5, 20). Near zero the coordinates are left exactly as read.
    if (std::fabs(angle) > 0.0001) {
        const Tpointdbl a = QuarterExactTurn(x1, y1, angle);
        const Tpointdbl b = QuarterExactTurn(x2, y2, angle);
        x1 = a.x;
        y1 = a.y;
        x2 = b.x;
        y2 = b.y;
    }
    add(lineRecord(x1 + cx, y1 + cy, x2 + cx, y2 + cy, col, typ, lay), f.line());
}

void TParaGaibuobj::Dot(CommandFields& f)
{
    const double x = f.X(1), y = f.Y(2);
    const int32_t col = f.col(3);
    const int32_t lay = f.layIf(4, 4);
    // A point line has no line type field, so type 1 is set.
    Rdata r = record(DrTen, col, 1, lay);
    r.tx1 = paper(x);
    r.ty1 = paper(y);
    add(r, f.line());
}

void TParaGaibuobj::Arc(CommandFields& f)
{
    const double x = f.X(1), y = f.Y(2), radius = f.R(3), henpei = f.R(4);
    const double start = f.A(5), end = f.A(6), tilt = f.A(7);
    const int32_t col = f.col(8), typ = f.typ(9);
    const int32_t lay = f.layIf(10, 10);
    Rdata r = arcRecord(x, y, radius, col, typ, lay);
    r.henpei = henpei;
    // A() has already folded each angle once; this second fold brings 800, by then 440, down to
    // 80.
    r.kaisikaku = AngleNormalize(start);
    r.syurokaku = AngleNormalize(end);
    r.katamuki = AngleNormalize(tilt);
    add(r, f.line());
}

void TParaGaibuobj::Moji(CommandFields& f)
{
    const double x = f.X(1), y = f.Y(2), angle = f.A(3);
    const int32_t no = f.I(4), anchor = f.I(5), vertical = f.I(6);
    const QString str = f.T(7);
    const int32_t lay = f.layIf(8, 8);
    // The style goes in twice, as written for the record and resolved for measuring. Only 1 makes
    // the text vertical, and a gap of 0 leaves the height to the anchor.
    text(f.line(), x, y, angle, no, style(no), anchor, vertical == 1, str, lay, 0);
}
