/*
 * Picks the command block out of the clipboard rows and runs it line by line, adding records and
 * strings to a working set that replaces the caller's only when the whole block has gone through.
 * One runner object serves the block from first to last, because the unit switch, the open
 * polyline and its points carry over from line to line. Each line is split into fields, matched to
 * a command and converted to paper millimetres before its figures are added. A bad field or a
 * figure that is not finite throws, and the entry function turns that into a failure for the
 * caller.
 */
#include "commands/text/figure_command_reader.h"

#include "commands/circle/circle_geometry.h"
#include "commands/dimension/chain_value_texts.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// An angle smaller than this turns nothing.
constexpr double kLeastTurn = 1e-4;
// The label of a dimension line stands this far above it, paper mm.
constexpr double kLabelLift = 0.5;

// Exact and case-sensitive, unlike the command keywords, so "Read_Begin" opens no block.
bool IsBeginMarker(const QString& trimmed)
{
    return trimmed == QStringLiteral("read_begin") || trimmed == QStringLiteral("write_begin");
}

// A field refused: the reading stops where it stands.
struct Stop {
    FigureCommandFailure failure;
};

// Runs the lines of one block in order. It keeps references to the context and the output, so both
// must outlive it.
class CommandRun {
public:
    CommandRun(const FigureCommandContext& c, PlacingFigures& out)
        : c_(c), out_(out), calc_(c.sink), divisor_(ScaleDivisor(c.scale))
    {
    }

    void Line(const QString& raw)
    {
        // After the split F_[0] holds the keyword, so field numbers count from 1: "dot:10:20:3"
        // gives x in F_[1] and the pen in F_[3].
        const QString t = Trim(raw);
        line_ = t;
        F_ = t.split(u':');
        // Only records this line added are tested below, so the failure can name the very line
        // that made the figure.
        const size_t before = out_.Copydata.size();
        Run(t);
        for (size_t i = before; i < out_.Copydata.size(); ++i)
            if (!FiniteFigure(out_.Copydata[i]))
                Refuse(FigureCommandFailure::Kind::TooLarge, line_);
    }

private:
    void Run(const QString& t)
    {
        // Keywords match as prefixes in any case, so "LINE:" works too. No keyword here begins
        // another, so the order of the tests is free. A line matching none is passed over, as is a
        // "point" or "polyline_end" outside an open polyline.
        auto is = [&t](const char* keyword) {
            return t.startsWith(QLatin1String(keyword), Qt::CaseInsensitive);
        };
        if (is("zusun_set"))
            zu_sun_ = true;
        else if (is("zisun_set"))
            zu_sun_ = false;
        else if (is("line"))
            line_Com(false);
        else if (is("box"))
            line_Com(true);
        else if (is("moji"))
            moji_Com();
        else if (is("dot"))
            dot_Com();
        else if (is("arc"))
            arc_Com();
        else if (is("sline"))
            sline_Com();
        else if (is("polyline_begin"))
            polyline_begin_Com();
        else if (open_ && is("point"))
            point_Com();
        else if (open_ && is("polyline_end"))
            polyline_end_Com();
        else if (is("sarc"))
            sarc_Com();
        else if (is("sbox"))
            sbox_Com();
        else if (is("t3arc"))
            t3arc_Com();
    }

    // Never returns, so the converters below can use their value right after the check. The throw
    // ends the whole block, not just this line.
    [[noreturn]] void Refuse(FigureCommandFailure::Kind kind, const QString& field) const
    {
        throw Stop{{kind, field, line_}};
    }

    // Fields after the keyword. An empty piece counts, so a trailing ":" adds one.
    int Count() const { return static_cast<int>(F_.size()) - 1; }
    QString Field(int i) const { return F_[i]; }
    double Real(int i) const
    {
        double v = 0;
        // The formula is evaluated to text first and that text converted; a refusal names the
        // field as typed, not the evaluated text.
        if (!TryStrToFloat(calc_.TPcalc2(F_[i]), v))
            Refuse(FigureCommandFailure::Kind::Real, F_[i]);
        return v;
    }
    // Converted as it stands, not evaluated.
    double PlainReal(int i) const
    {
        double v = 0;
        if (!TryStrToFloat(F_[i], v))
            Refuse(FigureCommandFailure::Kind::Real, F_[i]);
        return v;
    }
    int32_t Int(int i) const
    {
        int32_t v = 0;
        if (!TryStrToInt(calc_.TPcalc3(F_[i]), v))
            Refuse(FigureCommandFailure::Kind::Integer, F_[i]);
        return v;
    }
    double Angle(int i) const { return AngleNormalize(Real(i)); }

    // The line's required fields and, after them, the layer and group that
    // may follow (-1 when not given). False when it has fewer fields than
    // required: such a line is passed over.
    bool Shape(int required)
    {
        const int n = Count();
        if (n < required)
            return false;
        // Cleared so that a layer and group given on an earlier line do not leak into this one.
        lay_ = grp_ = -1;
        // Layer and group come as a pair. A "line" needs 7 fields: 7 or 9 are accepted, 8 stop the
        // reading, and fields past the ninth are ignored.
        if (n == required + 1)
            Refuse(FigureCommandFailure::Kind::Fields, F_[required + 1]);
        // These two are read before the command's own fields, so a bad layer is reported ahead of
        // a bad coordinate.
        if (n >= required + 2) {
            lay_ = Int(required + 1);
            grp_ = Int(required + 2);
        }
        return true;
    }

    // Here and in the three below, a number out of range is no error: it falls back to the
    // canvas's current setting. The -1 of a layer or group not given takes the same way.
    uint8_t Pen(int v) const { return v >= 1 && v <= 10 ? uint8_t(v) : c_.FPencol; }
    uint8_t Typ(int v) const { return v >= 1 && v <= 9 ? uint8_t(v) : c_.FPentyp; }
    uint8_t Grp() const { return grp_ >= 0 && grp_ <= 15 ? uint8_t(grp_) : c_.FWriteGrupe_No; }
    uint8_t Lay() const { return lay_ >= 0 && lay_ <= 15 ? uint8_t(lay_) : c_.FWriteReiya_No; }

    // Real to paper millimetres: at scale 100, 5000 becomes 50; after "zusun_set" 50 stays 50.
    double Sc(double v) const { return zu_sun_ ? v : v / divisor_; }
    Tpointdbl Sc(Tpointdbl p) const { return {Sc(p.x), Sc(p.y)}; }

    const Rmoziretu2& Style(uint8_t no) const
    {
        // A number past the end of the table takes its last style. The context's styles must be
        // set before a text command runs.
        return (*c_.styles)[std::min<size_t>(no, c_.styles->size() - 1)];
    }
    void Text(const QString& text, uint8_t anchor, Tpointdbl at, const ClipTextAttrs& a)
    {
        MoziRec_Add(out_, text, anchor, at.x, at.y, a, *c_.styles);
    }
    ClipTextAttrs Attrs(uint8_t style, double angle) const
    {
        ClipTextAttrs a;
        a.style = style;
        // The style number doubles as the colour byte; moji_Com replaces it with the number as
        // typed.
        a.col = style;
        a.glp = Grp();
        a.lay = Lay();
        a.angle = angle;
        return a;
    }
    void Seg(uint8_t typ, uint8_t col, Tpointdbl p, Tpointdbl q)
    {
        SenRec_Add(out_, typ, col, Grp(), Lay(), p.x, p.y, q.x, q.y);
    }
    // The four sides of the box with edges A (a1 a2) and B (b1 b2).
    void Frame(uint8_t typ, uint8_t col, const std::array<Tpointdbl, 4>& p)
    {
        // Corners come in rows, (a1 b1), (a2 b1), (a1 b2), (a2 b2), not round the outline; given
        // in outline order, two of these sides would become diagonals.
        Seg(typ, col, p[0], p[1]);
        Seg(typ, col, p[2], p[3]);
        Seg(typ, col, p[0], p[2]);
        Seg(typ, col, p[1], p[3]);
    }
    // No centre is passed, unlike in sbox_Com, which turns its corners about the box's own centre.
    static Tpointdbl Turned(Tpointdbl p, double angle)
    {
        return std::fabs(angle) > kLeastTurn ? QuarterExactTurn(p.x, p.y, angle) : p;
    }

    void line_Com(bool box)
    {
        if (!Shape(7))
            return;
        const double x1 = Real(1), y1 = Real(2), x2 = Real(3), y2 = Real(4);
        const double a = Angle(5);
        const uint8_t col = Pen(Int(6)), typ = Typ(Int(7));
        if (!box) {
            Seg(typ, col, Turned(Sc(Tpointdbl{x1, y1}), a), Turned(Sc(Tpointdbl{x2, y2}), a));
            return;
        }
        // All four corners are built before turning, so a turned box keeps its right angles.
        Frame(typ, col, {Turned(Sc(Tpointdbl{x1, y1}), a), Turned(Sc(Tpointdbl{x2, y1}), a),
                         Turned(Sc(Tpointdbl{x1, y2}), a), Turned(Sc(Tpointdbl{x2, y2}), a)});
    }

    // The text is a single field, so it cannot hold a ":": "10:30" without layer and group makes 8
    // fields, which Shape refuses.
    void moji_Com()
    {
        if (!Shape(7))
            return;
        const double x = Real(1), y = Real(2), a = Angle(3);
        const int32_t style = Int(4), anchor = Int(5), vertical = Int(6);
        // Both numbers end up in a byte, so anything that would wrap is refused rather than cut.
        if (style < 0 || style > 255)
            Refuse(FigureCommandFailure::Kind::Range, F_[4]);
        if (anchor < 0 || anchor > 255)
            Refuse(FigureCommandFailure::Kind::Range, F_[5]);
        ClipTextAttrs attrs = Attrs(style >= 1 && style <= 50 ? uint8_t(style) : c_.FMozi_No, a);
        // Style 55 is written in the current style, yet the colour byte keeps 55.
        attrs.col = uint8_t(style);
        attrs.y_t = vertical == 1 ? YtVertical : 0;
        // Anchors 9 to 255 pass the range check but are placed as 0.
        Text(Field(7), anchor <= 8 ? uint8_t(anchor) : 0, Sc(Tpointdbl{x, y}), attrs);
    }

    void dot_Com()
    {
        if (!Shape(3))
            return;
        const double x = Real(1), y = Real(2);
        Rdata r{};
        r.ztyp = DrTen;
        r.typ = 1;
        r.col = Pen(Int(3));
        r.glp = Grp();
        r.lay = Lay();
        r.tx1 = Sc(x);
        r.ty1 = Sc(y);
        out_.Copydata.push_back(r);
    }

    // Takes values already in paper millimetres and normalized degrees; callers do the scaling.
    void Circle(Tpointdbl centre, double r, double henpei, double start, double end,
                double tilt, uint8_t col, uint8_t typ)
    {
        Rdata c{};
        c.ztyp = Dren;
        c.typ = typ;
        c.col = col;
        c.glp = Grp();
        c.lay = Lay();
        c.ex1 = centre.x;
        c.ey1 = centre.y;
        c.r = r;
        c.kaisikaku = start;
        c.syurokaku = end;
        c.katamuki = tilt;
        c.henpei = henpei;
        out_.Copydata.push_back(c);
    }

    void arc_Com()
    {
        if (!Shape(9))
            return;
        const double x = Real(1), y = Real(2), r = Real(3), henpei = Real(4);
        const double s = Angle(5), e = Angle(6), tilt = Angle(7);
        const uint8_t col = Pen(Int(8)), typ = Typ(Int(9));
        Circle(Sc(Tpointdbl{x, y}), Sc(r), henpei, s, e, tilt, col, typ);
    }

    void sline_Com()
    {
        if (!Shape(8))
            return;
        const double x1 = Real(1), y1 = Real(2), x2 = Real(3), y2 = Real(4);
        const int32_t style = Int(5), decimals = Int(6);
        const uint8_t col = Pen(Int(7)), typ = Typ(Int(8));
        const Tpointdbl p = Sc(Tpointdbl{x1, y1}), q = Sc(Tpointdbl{x2, y2});
        Seg(typ, col, p, q);
        // Multiplying back gives the real length whichever unit the ends came in: at scale 100,
        // ends 50 mm apart on paper are labelled 5000.
        const double length = PointDistance(p.x, p.y, q.x, q.y) * divisor_;
        const int places = decimals >= 1 && decimals <= 4 ? decimals : 0;
        ClipTextAttrs attrs = Attrs(style >= 1 && style <= 50 ? uint8_t(style) : c_.FMozi_No,
                                    VectorAngleDeg(x1, y1, x2, y2));
        attrs.lift = kLabelLift;
        Text(Format("%2.*n", places, length), 1, Sc(Tpointdbl{(x1 + x2) / 2, (y1 + y2) / 2}),
             attrs);
    }

    void polyline_begin_Com()
    {
        if (!Shape(2))
            return;
        polyCol_ = Pen(Int(1));
        polyTyp_ = Typ(Int(2));
        // Kept aside because any command between here and "polyline_end" overwrites grp_ and lay_
        // through its own Shape.
        polyGrp_ = grp_;
        polyLay_ = lay_;
        open_ = true;
    }

    void point_Com()
    {
        // Stops the reading where other short commands are merely passed over. Shape is not used,
        // so further fields are ignored.
        if (Count() < 2)
            Refuse(FigureCommandFailure::Kind::Fields, line_);
        const double x = Real(1), y = Real(2);
        // Stored unscaled; the unit in force at "polyline_end" applies to all the points.
        points_.push_back({x, y});
    }

    void polyline_end_Com()
    {
        // Seg takes group and layer from these two, so they must be restored before the loop.
        grp_ = polyGrp_;
        lay_ = polyLay_;
        // Three points give two lines; none or one gives nothing.
        for (size_t k = 1; k < points_.size(); ++k)
            Seg(polyTyp_, polyCol_, Sc(points_[k - 1]), Sc(points_[k]));
        // The next polyline starts afresh.
        points_.clear();
        open_ = false;
    }

    void sarc_Com()
    {
        if (!Shape(9))
            return;
        const double x = Real(1), y = Real(2), r = Real(3), henpei = PlainReal(4);
        const double tilt = Angle(5);
        const int32_t style = Int(6);
        const QString text = Field(7);
        const uint8_t col = Pen(Int(8)), typ = Typ(Int(9));
        const Tpointdbl centre = Sc(Tpointdbl{x, y});
        // Only the centre is scaled. The radius is a paper size: 5 stays 5 mm at any scale, while
        // arc_Com would divide it.
        Circle(centre, r, henpei, 0, 0, tilt, col, typ);
        // Styles 51 to 60 mean the current style here, and anything else outside 1 to 50 means
        // style 1.
        uint8_t no = 1;
        if (style >= 1 && style <= 50)
            no = uint8_t(style);
        else if (style >= 51 && style <= 60)
            no = c_.FMozi_No;
        Text(text, 6, centre, Attrs(no, tilt));
    }

    void sbox_Com()
    {
        if (!Shape(9))
            return;
        const double x = Real(1), y = Real(2), margin = Real(3), H = Real(4);
        const double a = Angle(5);
        const int32_t style = Int(6);
        const QString text = Field(7);
        const uint8_t col = Pen(Int(8)), typ = Typ(Int(9));
        const uint8_t no = style >= 1 && style <= 10 ? uint8_t(style) : c_.FMozi_No;
        // Margin and height are paper sizes too: a text 20 mm long with margin 2 gets a box 24 mm
        // wide.
        const double W = Mozi_Nagasa(text, Style(no)) + 2 * margin;
        const Tpointdbl C = Sc(Tpointdbl{x, y});
        // In the corner order Frame expects.
        std::array<Tpointdbl, 4> p{Tpointdbl{C.x - W / 2, C.y - H / 2},
                                   Tpointdbl{C.x + W / 2, C.y - H / 2},
                                   Tpointdbl{C.x - W / 2, C.y + H / 2},
                                   Tpointdbl{C.x + W / 2, C.y + H / 2}};
        // Turning about the centre keeps the box round its text, which is anchored at that same
        // point.
        if (std::fabs(a) > kLeastTurn)
            for (Tpointdbl& q : p)
                q = QuarterExactTurnAbout(q, C, a);
        Frame(typ, col, p);
        Text(text, 6, C, Attrs(no, a));
    }

    void t3arc_Com()
    {
        if (!Shape(8))
            return;
        const Tpointdbl P1{Real(1), Real(2)};
        const Tpointdbl P2{Real(3), Real(4)};
        const Tpointdbl P3{Real(5), Real(6)};
        const uint8_t col = Pen(Int(7)), typ = Typ(Int(8));
        // The circle through the ends P1, P3 and the middle point P2.
        Tpointdbl centre{};
        double radius = 0;
        // The ends go first and the middle point last, here and in the angle call below. When no
        // circle is found, the line gives no figure and no failure.
        if (!En3ten_Keisan(P1, P3, P2, centre, radius))
            return;
        double s = 0, e = 0;
        ArcAnglesThrough(centre, P1, P3, P2, s, e);
        // Worked out in the typed units and scaled only here; the angles are the same either way.
        Circle(Sc(centre), Sc(radius), 1.0, s, e, 0, col, typ);
    }

    const FigureCommandContext& c_;
    PlacingFigures& out_;
    kernel::TGPcalc calc_;
    double divisor_;
    // Stays as set for the following lines until the other unit command comes.
    bool zu_sun_ = false;
    QString line_;
    QStringList F_;
    int lay_ = -1, grp_ = -1;
    // The open polyline.
    bool open_ = false;
    uint8_t polyCol_ = 1, polyTyp_ = 1;
    int polyLay_ = -1, polyGrp_ = -1;
    std::vector<Tpointdbl> points_;
};

} // namespace

bool Gaibu_Yomi(const QStringList& Clipstr, const FigureCommandContext& context, PlacingFigures& out,
                FigureCommandFailure& failure)
{
    // Cleared first, so a kind other than None on return belongs to this reading.
    failure = {};
    // Lines before the first begin marker are no part of the block, nor is
    // a later begin marker.
    QStringList Gaibustr;
    bool found = false;
    for (const QString& line : Clipstr) {
        const QString t = Trim(line);
        if (IsBeginMarker(t)) {
            found = true;
            continue;
        }
        // A "#" anywhere drops the whole line, even inside the text of a "moji".
        if (line.contains(u'#'))
            continue;
        if (!found)
            continue;
        // Tested only once a begin marker was seen, so an earlier "write_end" ends nothing.
        // Without one the block runs to the last row.
        if (t == QStringLiteral("write_end"))
            break;
        Gaibustr.push_back(line);
    }
    if (!found)
        return false;

    // Built apart from `out`, so a throw halfway leaves the caller's figures untouched.
    PlacingFigures built;
    try {
        CommandRun run(context, built);
        for (const QString& line : Gaibustr)
            run.Line(line);
    } catch (const Stop& stop) {
        failure = stop.failure;
        // Still true: a block was there, so the rows must not be read as a table.
        return true;
    }
    // Also replaces `out` when the block made no figure, leaving it empty.
    out = std::move(built);
    return true;
}
