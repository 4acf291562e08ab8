#include "exchange/dxf/dxf_writer.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_preprocessor.h"
#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_file_place.h"
#include "exchange/dxf/dxf_kept.h"
#include "exchange/dxf/dxf_text_placement.h"
#include "exchange/dxf/dxf_text.h"
#include "exchange/dxf/dxf_text_styles.h"
#include "exchange/jww/jww_drawing.h"
#include "kernel/format.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/text_pen.h"
#include "platform/cp932.h"
#include "platform/piece_io.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace dxf {

namespace {

// The text of each number written lately, by the number's bits: a
// drawing's figures share their ends and their axis lines, so most of its
// coordinates were written a little before, and copying their text costs
// a fraction of working the digits out again. The same bits give the same
// text, so the file is the same.
class NumberTexts {
public:
    NumberTexts() : entries_(size_t(1) << kBits) {}
    // The text of `v` into `out` (GeneralNumberBytes of room); its length.
    // The copies are of the whole room of an entry, a few moves each, so a
    // number met for the first time costs little more than its digits.
    int put(double v, char* out)
    {
        const auto bits = std::bit_cast<uint64_t>(v);
        Entry& e = entries_[size_t((bits * 0x9E3779B97F4A7C15ull) >> (64 - kBits))];
        if (e.len != 0 && e.bits == bits) {
            std::memcpy(out, e.text, sizeof e.text);
            return e.len;
        }
        const int n = FloatToStrG(v, out);
        e.bits = bits;
        e.len = static_cast<uint8_t>(n);
        std::memcpy(e.text, out, sizeof e.text);
        return n;
    }

private:
    static constexpr int kBits = 12;
    struct Entry {
        uint64_t bits = 0;
        // The longest text is 22 bytes: a sign, fifteen digits, the point,
        // "E", the exponent's sign and three digits.
        char text[23];
        uint8_t len = 0; // 0: no text yet
    };
    static_assert(sizeof(Entry::text) <= GeneralNumberBytes);
    std::vector<Entry> entries_;
};

// Writes pairs, "code CR LF value CR LF", straight into the writer's
// buffer: a file of a million figures is some twenty million short lines.
// A code or an integer is padded right-aligned in three characters (the
// header, tables, texts and points) or plain (lines, circles, arcs and the
// section marks around the entities).
class Pairs {
public:
    Pairs(platform::PieceWriter& w, bool padded, NumberTexts* numbers = nullptr)
        : w_(w), padded_(padded), numbers_(numbers)
    {
    }

    void text(int code, QStringView value)
    {
        bool ascii = true;
        for (QChar c : value)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            Line l = begin(code, static_cast<size_t>(value.size()));
            for (QChar c : value)
                *l.p++ = static_cast<char>(c.unicode());
            l.crlf();
            done(l);
        } else {
            text(code, QByteArrayView(platform::ToCp932(value)));
        }
    }
    void text(int code, QByteArrayView ascii)
    {
        Line l = begin(code, static_cast<size_t>(ascii.size()));
        l.put(ascii);
        l.crlf();
        done(l);
    }
    void text(int code, const char* ascii) { text(code, QByteArrayView(ascii)); }
    // An integer value, in the form of the codes.
    void integer(int code, int value)
    {
        Line l = begin(code, 0);
        l.code(value, padded_);
        done(l);
    }
    void real(int code, double value)
    {
        Line l = begin(code, 0);
        l.real(value);
        done(l);
    }
    // A figure's colour number, and its true colour where it has one.
    void colour(const WrittenColour& c)
    {
        integer(62, c.number);
        if (c.trueColour != 0)
            integer(420, int(c.trueColour & 0xFFFFFF));
    }

    // One pair's worth of room and more: a figure's pairs written in one go
    // through the cursor.
    struct Line {
        char* p;
        NumberTexts* numbers = nullptr;
        void put(QByteArrayView v)
        {
            if (!v.isEmpty())
                std::memcpy(p, v.data(), static_cast<size_t>(v.size()));
            p += v.size();
        }
        // A literal: its length is known, so the copy is a few moves, not a
        // call.
        template <size_t N>
        void put(const char (&literal)[N])
        {
            std::memcpy(p, literal, N - 1);
            p += N - 1;
        }
        void crlf()
        {
            p[0] = '\r';
            p[1] = '\n';
            p += 2;
        }
        void code(int v, bool padded)
        {
            char buf[16];
            char* e = std::to_chars(buf, buf + sizeof buf, v).ptr;
            for (auto n = e - buf; padded && n < 3; ++n)
                *p++ = ' ';
            put(QByteArrayView(buf, e - buf));
            crlf();
        }
        void real(double v)
        {
            p += numbers ? numbers->put(v, p) : FloatToStrG(v, p);
            crlf();
        }
        // A whole pair of a real value.
        void pair(int c, double v, bool padded)
        {
            code(c, padded);
            real(v);
        }
        // A figure's colour in plain codes, as Pairs::colour writes it.
        void colour(const WrittenColour& c)
        {
            put("62\r\n");
            code(c.number, false);
            if (c.trueColour != 0) {
                put("420\r\n");
                code(int(c.trueColour & 0xFFFFFF), false);
            }
        }
    };
    // Room for a code and a value of up to `extra` bytes besides a number,
    // the code written.
    Line begin(int code, size_t extra)
    {
        w_.room(kPairBytes + extra);
        Line l{reinterpret_cast<char*>(w_.cursor()), numbers_};
        l.code(code, padded_);
        return l;
    }
    // Room for n pairs of codes and numbers and `extra` bytes of names.
    Line many(size_t n, size_t extra)
    {
        w_.room(n * kPairBytes + extra);
        return Line{reinterpret_cast<char*>(w_.cursor()), numbers_};
    }
    void done(const Line& l) { w_.advance(reinterpret_cast<unsigned char*>(l.p)); }

    bool padded() const { return padded_; }

private:
    // A code of up to eleven characters, a number and two line ends.
    static constexpr size_t kPairBytes = 16 + GeneralNumberBytes + 4;

    platform::PieceWriter& w_;
    bool padded_;
    NumberTexts* numbers_;
};

// The width factor of a text of style `st` written at `height`: the one
// its file gave it (`kept`, while the text keeps its style) as long as the
// style still draws the width that factor gave it; else the style's own,
// unless a reader would take that at this height for another width than
// the style's (the height is the file's, not the style's), where the one
// that gives the style's width at this height.
double WidthFactor(const std::optional<KeptText>& kept, const Rmoziretu2& st, double height)
{
    const int width = st.Haba + st.Pitch;
    if (kept && kept->widthFactor > 0 && StyleTenths(height * kept->widthFactor) == width)
        return kept->widthFactor;
    const double own = st.takasa == 0 ? 1.0 : double(width) / st.takasa;
    if (!kept || !(height > 0) || StyleTenths(height * own) == width)
        return own;
    return width / (height * 10);
}

struct LineTypeEntry {
    int typ;
    bool plain49; // the element code written "49", not " 49"
};
// The table's entries in their order.
constexpr LineTypeEntry kLineTypeTable[] = {
    {1, false}, {2, true}, {3, false}, {4, false}, {9, true}, {5, false}, {6, false}, {7, false}, {8, false},
};

} // namespace

TDXF1::TDXF1(uint8_t _Papa_no, uint8_t _gl_No, const std::array<double, 16>& _scale, const Tdrawinp& store,
             const TRRmoziretu2& _MoziRetu)
    : OutSet(DxfSettei), figureKept(&store.FKept), Gp_Scale(_scale), Grupe_No(_gl_No), StrList(store.FStrList),
      FMoziRetu(_MoziRetu)
{
    const PaperSize p = Papa_Size(_Papa_no);
    Ppapa_W = p.w;
    Ppapa_H = p.h;
}

TDXF1::~TDXF1() = default;

void TDXF1::Header_Out(platform::PieceWriter& F) const
{
    const FilePlace at = PlaceOf(placement, k());
    Pairs p(F, true);
    p.text(0, "SECTION");
    p.text(2, "HEADER");
    p.text(9, "$ACADVER");
    p.text(1, "AC1009");
    // The texts are code page 932; without this a reader takes the
    // format's default, the Western code page.
    p.text(9, "$DWGCODEPAGE");
    p.text(3, "ANSI_932");
    // A partner's points and insertion base as the file gave them, else
    // points as this program draws them and the base at the origin; zeros
    // as the program's own header writes them, so that its file opened and
    // saved again is the same.
    const DxfHeaderKept& h = headerKept;
    p.text(9, "$PDMODE");
    p.integer(70, h.pdMode);
    const auto number = [&p](int code, double v) {
        if (v == 0)
            p.integer(code, 0);
        else
            p.real(code, v);
    };
    p.text(9, "$PDSIZE");
    number(40, h.pdSize);
    p.text(9, "$INSBASE");
    number(10, h.insBaseX);
    number(20, h.insBaseY);
    number(30, h.insBaseZ);
    p.text(9, "$EXTMIN");
    p.real(10, at.x(0));
    p.real(20, at.y(0));
    p.text(9, "$EXTMAX");
    p.real(10, at.x(Ppapa_W));
    p.real(20, at.y(Ppapa_H));
    p.text(9, "$LTSCALE");
    p.real(40, ltScale_);
    if (placement.insUnits != 0) {
        p.text(9, "$INSUNITS");
        p.integer(70, placement.insUnits);
    }
    p.text(0, "ENDSEC");
}

void TDXF1::Ltype_Out(platform::PieceWriter& F) const
{
    Pairs p(F, true);
    p.text(0, "SECTION");
    p.text(2, "TABLES");
    p.text(0, "TABLE");
    p.text(2, "LTYPE");
    p.integer(70, int(std::size(kLineTypeTable) + headerKept.lineTypes.size()));
    for (const LineTypeEntry& e : kLineTypeTable) {
        const LineTypePattern& pattern = SenSyu_Pattern(e.typ);
        p.text(0, "LTYPE");
        p.text(2, SenSyu_Name(e.typ));
        p.integer(70, 64);
        p.text(3, SenSyu_Description(e.typ));
        p.integer(72, 65);
        p.integer(73, pattern.elements);
        p.real(40, pattern.length * ownTypesScale_);
        Pairs element(F, !e.plain49);
        for (int i = 0; i < pattern.elements; ++i)
            element.real(49, pattern.pattern[size_t(i)] * ownTypesScale_);
    }
    // A partner's own line types after them, as its file defined them.
    for (size_t i = 0; i < headerKept.lineTypes.size(); ++i) {
        const DxfLineTypeKept& t = headerKept.lineTypes[i];
        p.text(0, "LTYPE");
        p.text(2, QByteArrayView(fileTypeBytes_[i].first));
        p.integer(70, t.flags);
        p.text(3, QByteArrayView(fileTypeBytes_[i].second));
        p.integer(72, 65);
        p.integer(73, int(t.elements.size()));
        p.real(40, t.length);
        for (const double e : t.elements)
            p.real(49, e);
    }
    p.text(0, "ENDTAB");
}

void TDXF1::Style_Out(platform::PieceWriter& F) const
{
    Pairs p(F, true);
    p.text(0, "TABLE");
    p.text(2, "STYLE");
    p.integer(5, 3);
    p.text(100, "AcDbSymbolTable");
    p.integer(70, 2);
    struct Entry {
        int handle;
        const char* name;
        int flags;
        double lastHeight;
    };
    for (const Entry& e : {Entry{10, "STANDARD", 64, 0}, Entry{28, "TATEGAKI", 68, 1}}) {
        p.text(0, "STYLE");
        p.integer(5, e.handle);
        p.text(100, "AcDbSymbolTableRecord");
        p.text(100, "AcDbTextStyleTableRecord");
        p.text(2, e.name);
        p.integer(70, e.flags);
        p.real(40, 0);
        p.real(41, 1);
        p.real(50, 0);
        p.integer(71, 0);
        p.real(42, e.lastHeight);
        p.text(3, "TXT");
        p.text(4, "BIGFONT");
    }
    p.text(0, "ENDTAB");
}

std::optional<KeptColour> TDXF1::keptColour(const Rdata& d) const
{
    return figureKept != nullptr ? KeptColourOf(*figureKept, d) : std::nullopt;
}

WrittenColour TDXF1::colourOf(const Rdata& d, int pen) const
{
    // A partner's figure in the colour it came in while it shows in the pen
    // it was read in: by its layer where its layer still has that colour.
    if (const std::optional<KeptColour> k = keptColour(d); k && k->pen == pen) {
        const auto i = size_t((d.glp & 15) * 16 + (d.lay & 15));
        if (k->byLayer && layersKept.fromDxf && layersKept.colour[i] == k->number &&
            layersKept.trueColour[i] == k->trueColour)
            return {256, 0};
        if (k->number != 0)
            return {k->number, k->trueColour};
        if (k->trueColour != 0)
            return {NearestDxfColour(TrueColourRgb(k->trueColour)), k->trueColour};
    }
    return {Pen_DxfColor(pen), 0};
}

bool TDXF1::writtenHidden(int g, int l) const
{
    return layersKept.fromDxf && DxfRead_Check[g & 15][l & 15] == LayerHidden;
}

void TDXF1::Layer_Out(platform::PieceWriter& F)
{
    LayKazu = 16;
    notPlotted_.clear();
    layerTrueColours_.clear();
    Pairs p(F, true);
    p.text(0, "TABLE");
    p.text(2, "LAYER");
    p.integer(70, 256);
    for (int g = 0; g < LayKazu; ++g)
        for (int l = 0; l < LayKazu; ++l) {
            // A hidden layer of a partner's drawing goes back frozen (flag
            // 1) or switched off (a negative colour) as it came, one hidden
            // here since switched off; locked (flag 4) while it is not
            // editable here; in its own colour.
            const auto i = size_t(g * 16 + l);
            const bool hidden = writtenHidden(g, l);
            const bool frozen = hidden && layersKept.frozen[i];
            const bool off = hidden && (layersKept.off[i] || !frozen);
            const bool locked = layersKept.fromDxf && layersKept.locked[i] && DxfRead_Check[g][l] != LayerEditable;
            const int colour = layersKept.fromDxf && layersKept.colour[i] != 0 ? layersKept.colour[i] : 7;
            p.text(0, "LAYER");
            p.text(2, QByteArrayView(layerBytes_[i]));
            p.integer(70, 64 | (frozen ? 1 : 0) | (locked ? 4 : 0));
            p.integer(62, off ? -colour : colour);
            p.text(6, "COUNTINUOUS");
            // What release 12 has no place for: a layer not plotted (one
            // still not printed here), a layer's true colour.
            if (layersKept.fromDxf) {
                if (layersKept.notPlotted[i] && DxfRead_Check[g][l] == LayerDisplayOnly)
                    notPlotted_.push_back(i);
                if (layersKept.trueColour[i] != 0)
                    layerTrueColours_.push_back(i);
            }
        }
    p.text(0, "ENDTAB");
    p.text(0, "ENDSEC");
}

void TDXF1::Entities_Out(platform::PieceWriter& F, const FigureList& MyList)
{
    hiddenLeftOut_.fill(0);
    auxiliaryLeftOut_ = 0;
    ellipsesAsLines_ = 0;
    const FilePlace at = PlaceOf(placement, k());
    NumberTexts numbers;
    TMoziViewobj measures;
    Pairs plain(F, false, &numbers);
    Pairs padded(F, true, &numbers);
    // The names every figure repeats, as the bytes written.
    std::array<QByteArray, 256> typeNames;
    for (int t = 0; t < 256; ++t)
        typeNames[size_t(t)] = SenSyu_Name(t).toLatin1();
    // The head of a figure in plain codes: its kind, layer, line type and
    // colour.
    const auto head = [](Pairs::Line& o, QByteArrayView kind, QByteArrayView L, QByteArrayView N,
                         WrittenColour C) {
        o.put("0\r\n");
        o.put(kind);
        o.put("\r\n8\r\n");
        o.put(L);
        o.put("\r\n6\r\n");
        o.put(N);
        o.put("\r\n");
        o.colour(C);
    };
    // A partner's line or curve in its own line type while it is drawn in
    // the one it was read in, which the file's table defines.
    const auto typeName = [&](const Rdata& d) -> QByteArrayView {
        if (d.kept != 0 && figureKept != nullptr) {
            const model::FigureKept& kept = figureKept->of(d);
            if (!kept.dxfLineType.isEmpty() && kept.dxfLineTypeAs == d.typ)
                if (const auto found = fileTypeByName_.constFind(kept.dxfLineType); found != fileTypeByName_.constEnd())
                    return QByteArrayView(found.value());
        }
        return typeNames[d.typ];
    };
    // The room of a figure's kind, line type and layer, and its true
    // colour, at most.
    size_t longestType = 32;
    for (const auto& [name, description] : fileTypeBytes_)
        longestType = std::max(longestType, size_t(name.size()));
    size_t names = 64 + longestType + 24;
    for (const QByteArray& L : layerBytes_)
        names = std::max(names, 64 + longestType + 24 + size_t(L.size()));
    const auto line = [&](QByteArrayView L, QByteArrayView N, WrittenColour C, double x1, double y1,
                          double x2, double y2) {
        Pairs::Line o = plain.many(5, names);
        head(o, "LINE", L, N, C);
        o.put("10\r\n");
        o.real(at.x(x1));
        o.put("20\r\n");
        o.real(at.y(y1));
        o.put("11\r\n");
        o.real(at.x(x2));
        o.put("21\r\n");
        o.real(at.y(y2));
        plain.done(o);
    };
    const size_t count = MyList.size();
    for (size_t i = 0; i < count; ++i) {
        const Rdata& d = MyList[i];
        // A value that is no finite number, as it stands or at the scale,
        // leaves the figure out: no reader could take it.
        if (!FiniteFigure(d))
            continue;
        // The program's own drawing leaves out its hidden layers' figures
        // where the settings say so; a partner's goes back with them. Both
        // leave out the auxiliary lines unless told to write them. What is
        // left out is counted for the message line.
        if (OutSet.out3 == 0 && !layersKept.fromDxf && DxfRead_Check[d.glp & 15][d.lay & 15] == LayerHidden) {
            ++hiddenLeftOut_[size_t((d.glp & 15) * 16 + (d.lay & 15))];
            continue;
        }
        if ((d.ztyp == DrSen || d.ztyp == Dren) && d.typ == 9 && !OutSet.out1) {
            ++auxiliaryLeftOut_;
            continue;
        }
        const QByteArrayView L = layerBytes_[size_t((d.glp & 15) * 16 + (d.lay & 15))];
        switch (d.ztyp) {
        case DrSen:
            if (AllFinite({at.x(d.x1), at.y(d.y1), at.x(d.x2), at.y(d.y2)}))
                line(L, typeName(d), colourOf(d, d.col), d.x1, d.y1, d.x2, d.y2);
            break;
        case Dren: {
            const QByteArrayView N = typeName(d);
            const WrittenColour C = colourOf(d, d.col);
            if (d.henpei > 0.9999 && d.henpei < 1.001) {
                if (!AllFinite({at.x(d.ex1), at.y(d.ey1), at.length(d.r)}))
                    break;
                const bool whole = std::fabs(d.kaisikaku - d.syurokaku) < 0.001 ||
                                   std::fabs(d.kaisikaku - d.syurokaku) == 360;
                Pairs::Line o = plain.many(6, names);
                head(o, whole ? "CIRCLE" : "ARC", L, N, C);
                o.pair(10, at.x(d.ex1), false);
                o.pair(20, at.y(d.ey1), false);
                o.pair(40, at.length(d.r), false);
                if (!whole) {
                    o.pair(50, AngleNormalize(d.kaisikaku + d.katamuki), false);
                    o.pair(51, AngleNormalize(d.syurokaku + d.katamuki), false);
                }
                plain.done(o);
            } else {
                // An ellipse or elliptic arc as 31 lines.
                Tpointdbl pts[32];
                ArcDivide(pts, d.ex1, d.ey1, d.r, d.henpei, d.kaisikaku, d.syurokaku,
                          d.katamuki);
                bool finite = true;
                for (const Tpointdbl& q : pts)
                    finite = finite && AllFinite({at.x(q.x), at.y(q.y)});
                if (!finite)
                    break;
                for (int i = 1; i < 32; ++i)
                    line(L, N, C, pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
                ++ellipsesAsLines_;
            }
            break;
        }
        case DrMozi: {
            // A text without a string of its own or a style has nothing to
            // write.
            if (d.s < 0 || d.s >= StrList.size() || d.no >= FMoziRetu.size())
                break;
            const Rmoziretu2& st = FMoziRetu[d.no];
            double x = d.mx1, y = d.my1, rotation = d.kakudo;
            const bool vertical = d.y_t == YtVertical;
            if (vertical) {
                // Tategaki_Kiten: the insertion point half a character to
                // the side of the base line.
                const double theta = VectorAngleDeg(d.mx1, d.my1, d.mx2, d.my2);
                PolarPoint(x, y, theta + 90, st.Haba * 0.1 / 2, d.mx1, d.my1);
                rotation = AngleNormalize(d.kakudo + 90);
            }
            // A partner's text at the height its file gave it while it keeps
            // the style it was read with at that style's size, by its
            // alignment point while it still starts where that put it.
            const std::optional<KeptText> kept =
                figureKept != nullptr ? KeptTextOf(*figureKept, d) : std::nullopt;
            // A vertical text's height and place are its style's; its slant,
            // which it shows, goes back with it as well.
            const bool readStyle = kept && model::KeepsReadTextStyle(figureKept->of(d), d, FMoziRetu);
            const bool keptStyle = readStyle && !vertical;
            const double height = keptStyle ? kept->height : st.takasa * 0.1;
            const QString& string = StrList.at(d.s);
            bool byPoint = false;
            if (keptStyle && kept->aligned) {
                TextAlignment a;
                a.horizontal = kept->horizontal;
                a.vertical = kept->vertical;
                const Tpointdbl start = TextStartAt(measures, a, kept->point, d.kakudo, string, st, height, 0);
                byPoint = start.x == d.mx1 && start.y == d.my1 && AllFinite({at.x(kept->point.x), at.y(kept->point.y)});
            }
            if (!AllFinite({at.x(x), at.y(y), at.length(height), rotation}))
                break;
            padded.text(0, "TEXT");
            padded.text(8, L);
            // The colour it shows in, or a text read back (here or by any
            // reader) takes its layer's; a partner's text of a colour no pen
            // has in that colour while it keeps its pen and style.
            padded.colour(keptStyle ? colourOf(d, d.col)
                                    : WrittenColour{Pen_DxfColor(TextPen(Pen_color, FMoziRetu, d, 9)), 0});
            padded.real(10, at.x(x));
            padded.real(20, at.y(y));
            padded.real(40, at.length(height));
            padded.real(41, WidthFactor(keptStyle ? kept : std::nullopt, st, height));
            padded.real(50, rotation);
            // A partner's slant while the text keeps its style, as it shows
            // (canvas::TextSlantOf).
            if (readStyle && kept->slant != 0 && std::isfinite(kept->slant))
                padded.real(51, kept->slant);
            // What code page 932 cannot hold goes as the escapes readers
            // decode, not as "?"; a control character, which would end the
            // value's line, and a caret that would read as one, in caret
            // notation; a diameter mark as the format's code.
            padded.text(1, EscapeForCp932(CaretEncoded(DiameterMarksCoded(string)), &escaped_));
            if (vertical)
                padded.text(7, "TATEGAKI");
            if (byPoint) {
                padded.integer(72, kept->horizontal);
                padded.real(11, at.x(kept->point.x));
                padded.real(21, at.y(kept->point.y));
                if (kept->vertical != 0)
                    padded.integer(73, kept->vertical);
            }
            break;
        }
        case DrTen: {
            if (!AllFinite({at.x(d.tx1), at.y(d.ty1), at.length(0.22)}))
                break;
            padded.text(0, OutSet.out2 ? "CIRCLE" : "POINT");
            padded.text(8, L);
            padded.text(6, "COUNTINUOUS");
            padded.colour(colourOf(d, d.col));
            padded.real(10, at.x(d.tx1));
            padded.real(20, at.y(d.ty1));
            if (OutSet.out2)
                padded.real(40, at.length(0.22));
            break;
        }
        case Drsankaku: {
            // A quadrilateral, kept as two triangles that share a side, is
            // one entity whose corners run first, second, fourth, third
            // round it, its triangles the first three corners and the last
            // three; a triangle repeats its third corner.
            const Rdata* second = i + 1 < count && SolidSecondHalfOf(d, MyList[i + 1]) &&
                                          FiniteFigure(MyList[i + 1])
                                      ? &MyList[i + 1]
                                      : nullptr;
            Tpointdbl q[4] = {{d.px1, d.py1}, {d.px2, d.py2}, {d.px3, d.py3}, {d.px3, d.py3}};
            if (second != nullptr) {
                // Halves across the first and third corner: the side they
                // share is the middle of the four.
                if (second->px1 == d.px1 && second->py1 == d.py1)
                    std::swap(q[0], q[1]);
                q[3] = {second->px3, second->py3};
            }
            // The quadrilateral is one figure: a corner no number holds at
            // the scale leaves out both halves.
            if (second != nullptr)
                ++i;
            bool finite = true;
            for (const Tpointdbl& c : q)
                finite = finite && AllFinite({at.x(c.x), at.y(c.y)});
            if (!finite)
                break;
            // A solid of a partner's colour in it; one of its own colour from
            // another peer in the nearest number that is no pen's.
            WrittenColour C = colourOf(d, d.col);
            if (!keptColour(d) && d.psolid == SolidOwnColour)
                C = {NearestDxfColour(SolidRgb(d)), 0};
            Pairs::Line o = plain.many(10, names);
            o.put("0\r\nSOLID\r\n8\r\n");
            o.put(L);
            o.put("\r\n");
            o.colour(C);
            for (int c = 0; c < 4; ++c) {
                o.pair(10 + c, at.x(q[c].x), false);
                o.pair(20 + c, at.y(q[c].y), false);
            }
            plain.done(o);
            break;
        }
        default:
            break;
        }
    }
}

namespace {

// How many bytes of a file WrittenHere looks at: the header and the first
// entry of the line types, with room for what a header may add.
constexpr qsizetype kHeadLooked = 4096;

} // namespace

bool WrittenHere(QByteArrayView head)
{
    // The writer's header up to the point mode, the code page from when
    // the writer named it.
    static const QByteArray release = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n";
    static const QByteArray codePage = "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_932\r\n";
    static const QByteArray pointMode = "  9\r\n$PDMODE\r\n 70\r\n";
    static const QByteArray firstLineType = "  0\r\nLTYPE\r\n  2\r\n" + SenSyu_Name(1).toLatin1() +
                                            "\r\n 70\r\n 64\r\n  3\r\n" +
                                            platform::ToCp932(SenSyu_Description(1)) + "\r\n 72\r\n 65\r\n";
    if (!head.startsWith(release))
        return false;
    QByteArrayView rest = head.sliced(release.size());
    if (rest.startsWith(codePage))
        rest = rest.sliced(codePage.size());
    return rest.startsWith(pointMode) && rest.indexOf(firstLineType) >= 0;
}

bool FileWrittenHere(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) && WrittenHere(f.read(kHeadLooked));
}

model::FileInventory TDXF1::leftOut() const
{
    model::FileInventory lacking;
    for (size_t i = 0; i < hiddenLeftOut_.size(); ++i)
        lacking.add(model::Lack::HiddenLayerFigures, layerNames_[i], hiddenLeftOut_[i]);
    lacking.add(model::Lack::AuxiliaryLines, QString(), auxiliaryLeftOut_);
    lacking.add(model::Lack::EllipsesAsLines, QString(), ellipsesAsLines_);
    for (size_t i : notPlotted_)
        lacking.add(model::Lack::NotPlottedLayer, layerNames_[i]);
    for (size_t i : layerTrueColours_)
        lacking.add(model::Lack::LayerTrueColour, layerNames_[i]);
    // A name of the drawing's that goes out as another: one a layer table
    // cannot hold, or of characters code page 932 has not.
    for (size_t i = 0; i < layerNames_.size(); ++i) {
        const QString given = LayerNames[i].trimmed();
        if (!given.isEmpty() && given != layerNames_[i])
            lacking.add(model::Lack::LayerRenamed, LayerNames[i] + u'\n' + layerNames_[i]);
    }
    for (char32_t c : escaped_)
        lacking.add(model::Lack::CharactersEscaped, QString::fromUcs4(&c, 1));
    if (ltScaleLeftOut_)
        lacking.add(model::Lack::HeaderSetting, kLineTypeScaleSetting);
    return lacking;
}

void TDXF1::TakeCanvas(const TcadBox& cad)
{
    DxfRead_Check = cad.MyDraw1->FRead_Check;
    Pen_color = cad.Pen_color;
    placement = cad.FDxfPlacement;
    layersKept = cad.FDxfLayers;
    headerKept = cad.FDxfHeader;
}

bool TDXF1::Writable() const
{
    // A scale of 0 would put every figure on one point, one below 0 mirror
    // them through the origin: no drawing's size in the file.
    const FilePlace at = PlaceOf(placement, k());
    return k() > 0 && AllFinite({k(), at.x(0), at.y(0), at.x(Ppapa_W), at.y(Ppapa_H), at.length(1)}) &&
           placement.unit > 0;
}

void TDXF1::Write(platform::PieceWriter& F, const FigureList& MyList)
{
    escaped_.clear();
    layerNames_ = WrittenLayerNames(LayerNames);
    for (size_t i = 0; i < layerNames_.size(); ++i)
        layerBytes_[i] = platform::ToCp932(EscapeForCp932(layerNames_[i], &escaped_));
    // The partner's $LTSCALE while the drawing is at the scale it was read
    // at: its own line types are drawn to it.
    const double ownScale = PlaceOf(placement, k()).length(1);
    const DxfHeaderKept& h = headerKept;
    const bool keepScale = h.fromDxf && ownScale == h.ownLtScale && std::isfinite(h.ltScale) && h.ltScale > 0;
    ltScale_ = keepScale ? h.ltScale : ownScale;
    ownTypesScale_ = keepScale ? ownScale / h.ltScale : 1;
    ltScaleLeftOut_ = h.fromDxf && !keepScale && !OwnLineTypeScale(h.ltScale, h.ownLtScale);
    fileTypeBytes_.clear();
    fileTypeByName_.clear();
    for (const DxfLineTypeKept& t : h.lineTypes) {
        const QByteArray name = platform::ToCp932(EscapeForCp932(t.name, &escaped_));
        fileTypeBytes_.emplace_back(name, platform::ToCp932(EscapeForCp932(t.description, &escaped_)));
        fileTypeByName_.insert(t.name, name);
    }
    Header_Out(F);
    Ltype_Out(F);
    Style_Out(F);
    Layer_Out(F);
    Pairs plain(F, false);
    plain.text(0, "SECTION");
    plain.text(2, "ENTITIES");
    Entities_Out(F, MyList);
    plain.text(0, "ENDSEC");
    plain.text(0, "EOF");
}

QByteArray TDXF1::Build(const FigureList& MyList)
{
    if (!Writable())
        return {};
    platform::PieceWriter F(nullptr);
    F.reserve(MyList.size() * 110 + 20000);
    Write(F, MyList);
    return F.take();
}

bool TDXF1::DataOut(const QString& _FileName, const FigureList& MyList)
{
    error_.clear();
    if (!Writable()) {
        error_ = QStringLiteral("書き込みグループの縮尺が正しくないため、DXFファイルを書けません。");
        return false;
    }
    return platform::SaveInPieces(
        _FileName,
        [&](platform::PieceWriter& F) {
            Write(F, MyList);
            return true;
        },
        &error_);
}

} // namespace dxf
