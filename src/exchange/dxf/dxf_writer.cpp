#include "exchange/dxf/dxf_writer.h"

#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_text.h"
#include "kernel/format.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "platform/text_file.h"

#include <array>
#include <charconv>
#include <cmath>

namespace dxf {

namespace {

// One group code or integer: padded right-aligned in three characters (the
// header, tables, texts and points) or plain (lines, circles, arcs and the
// section marks around the entities).
QByteArrayView Code(int code, bool padded, char (&buf)[16])
{
    char* end = std::to_chars(buf + 3, buf + sizeof buf, code).ptr;
    char* start = buf + 3;
    while (padded && end - start < 3)
        *--start = ' ';
    return QByteArrayView(start, end - start);
}

// Writes pairs in one of the two forms.
class Pairs {
public:
    Pairs(platform::TextFile& f, bool padded) : f_(f), padded_(padded) {}

    void text(int code, QStringView value)
    {
        f_.asciiLine(Code(code, padded_, buf_));
        f_.line(value);
    }
    void text(int code, QByteArrayView ascii)
    {
        f_.asciiLine(Code(code, padded_, buf_));
        f_.asciiLine(ascii);
    }
    void text(int code, const char* ascii) { text(code, QByteArrayView(ascii)); }
    // An integer value, in the form of the codes.
    void integer(int code, int value)
    {
        f_.asciiLine(Code(code, padded_, buf_));
        f_.asciiLine(Code(value, padded_, buf_));
    }
    void real(int code, double value)
    {
        f_.asciiLine(Code(code, padded_, buf_));
        char number[GeneralNumberBytes];
        f_.asciiLine(QByteArrayView(number, FloatToStrG(value, number)));
    }

private:
    platform::TextFile& f_;
    bool padded_;
    char buf_[16];
};

struct LineTypeEntry {
    int typ;
    double length;
    int elements;
    double pattern[6];
    bool plain49; // the element code written "49", not " 49"
};
// The table's entries in their order.
constexpr LineTypeEntry kLineTypeTable[] = {
    {1, 0, 0, {}, false},
    {2, 2, 2, {1, -1}, true},
    {3, 3, 2, {2, -1}, false},
    {4, 7, 2, {6, -1}, false},
    {9, 1, 2, {1, -1}, true},
    {5, 4.3, 4, {4, -1, 1, -1}, false},
    {6, 6.3, 4, {6, -1, 1, -1}, false},
    {7, 4.5, 6, {4, -1, 1, -1, 1, -1}, false},
    {8, 6.5, 6, {6, -1, 1, -1, 1, -1}, false},
};

} // namespace

TDXF1::TDXF1(uint8_t _Papa_no, uint8_t _gl_No, const std::array<double, 16>& _scale,
             const QStringList& _SList, const TRRmoziretu2& _MoziRetu)
    : OutSet(DxfSettei), Gp_Scale(_scale), Grupe_No(_gl_No), StrList(_SList), FMoziRetu(_MoziRetu)
{
    const PaperSize p = Papa_Size(_Papa_no);
    Ppapa_W = p.w;
    Ppapa_H = p.h;
}

TDXF1::~TDXF1() = default;

void TDXF1::Header_Out(platform::TextFile& F) const
{
    Pairs p(F, true);
    p.text(0, "SECTION");
    p.text(2, "HEADER");
    p.text(9, "$ACADVER");
    p.text(1, "AC1009");
    // The texts are code page 932; without this a reader takes the
    // format's default, the Western code page.
    p.text(9, "$DWGCODEPAGE");
    p.text(3, "ANSI_932");
    p.text(9, "$PDMODE");
    p.integer(70, 32);
    p.text(9, "$PDSIZE");
    p.integer(40, 0);
    p.text(9, "$INSBASE");
    p.integer(10, 0);
    p.integer(20, 0);
    p.integer(30, 0);
    p.text(9, "$EXTMIN");
    p.real(10, 0);
    p.real(20, 0);
    p.text(9, "$EXTMAX");
    p.real(10, Ppapa_W * k());
    p.real(20, Ppapa_H * k());
    p.text(9, "$LTSCALE");
    p.real(40, k());
    p.text(0, "ENDSEC");
}

void TDXF1::Ltype_Out(platform::TextFile& F) const
{
    Pairs p(F, true);
    p.text(0, "SECTION");
    p.text(2, "TABLES");
    p.text(0, "TABLE");
    p.text(2, "LTYPE");
    p.integer(70, 9);
    for (const LineTypeEntry& e : kLineTypeTable) {
        p.text(0, "LTYPE");
        p.text(2, SenSyu_Name(e.typ));
        p.integer(70, 64);
        p.text(3, SenSyu_Description(e.typ));
        p.integer(72, 65);
        p.integer(73, e.elements);
        p.real(40, e.length);
        for (int i = 0; i < e.elements; ++i) {
            F.asciiLine(e.plain49 ? QByteArray("49") : QByteArray(" 49"));
            F.line(FloatToStrG(e.pattern[i]));
        }
    }
    p.text(0, "ENDTAB");
}

void TDXF1::Style_Out(platform::TextFile& F) const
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

void TDXF1::Layer_Out(platform::TextFile& F)
{
    LayKazu = 16;
    Pairs p(F, true);
    p.text(0, "TABLE");
    p.text(2, "LAYER");
    p.integer(70, 256);
    for (int g = 0; g < LayKazu; ++g)
        for (int l = 0; l < LayKazu; ++l) {
            p.text(0, "LAYER");
            p.text(2, LayerName(g, l));
            p.integer(70, 64);
            p.integer(62, 7);
            p.text(6, "COUNTINUOUS");
        }
    p.text(0, "ENDTAB");
    p.text(0, "ENDSEC");
}

void TDXF1::Entities_Out(platform::TextFile& F, const FigureList& MyList) const
{
    const double K = k();
    Pairs plain(F, false);
    Pairs padded(F, true);
    // The names every figure repeats, as the bytes written.
    std::array<QByteArray, 256> layerNames;
    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l)
            layerNames[size_t(g * 16 + l)] = LayerName(g, l).toLatin1();
    std::array<QByteArray, 256> typeNames;
    for (int t = 0; t < 256; ++t)
        typeNames[size_t(t)] = SenSyu_Name(t).toLatin1();
    const auto line = [&](QByteArrayView L, QByteArrayView N, int C, double x1, double y1,
                          double x2, double y2) {
        plain.text(0, "LINE");
        plain.text(8, L);
        plain.text(6, N);
        plain.integer(62, C);
        plain.real(10, x1 * K);
        plain.real(20, y1 * K);
        plain.real(11, x2 * K);
        plain.real(21, y2 * K);
    };
    for (const Rdata& d : MyList) {
        if ((d.ztyp == DrSen || d.ztyp == Dren) && d.typ == 9 && !OutSet.out1)
            continue;
        // A value that is no finite number, as it stands or at the scale,
        // leaves the figure out: no reader could take it.
        if (!FiniteFigure(d))
            continue;
        if (OutSet.out3 == 0 && DxfRead_Check[d.glp & 15][d.lay & 15] == LayerHidden)
            continue;
        const QByteArrayView L = layerNames[size_t((d.glp & 15) * 16 + (d.lay & 15))];
        switch (d.ztyp) {
        case DrSen:
            if (AllFinite({d.x1 * K, d.y1 * K, d.x2 * K, d.y2 * K}))
                line(L, typeNames[d.typ], Pen_DxfColor(d.col), d.x1, d.y1, d.x2, d.y2);
            break;
        case Dren: {
            const QByteArrayView N = typeNames[d.typ];
            const int C = Pen_DxfColor(d.col);
            if (d.henpei > 0.9999 && d.henpei < 1.001) {
                if (!AllFinite({d.ex1 * K, d.ey1 * K, d.r * K}))
                    break;
                const bool whole = std::fabs(d.kaisikaku - d.syurokaku) < 0.001 ||
                                   std::fabs(d.kaisikaku - d.syurokaku) == 360;
                plain.text(0, whole ? "CIRCLE" : "ARC");
                plain.text(8, L);
                plain.text(6, N);
                plain.integer(62, C);
                plain.real(10, d.ex1 * K);
                plain.real(20, d.ey1 * K);
                plain.real(40, d.r * K);
                if (!whole) {
                    plain.real(50, AngleNormalize(d.kaisikaku + d.katamuki));
                    plain.real(51, AngleNormalize(d.syurokaku + d.katamuki));
                }
            } else {
                // An ellipse or elliptic arc as 31 lines.
                Tpointdbl pts[32];
                ArcDivide(pts, d.ex1, d.ey1, d.r, d.henpei, d.kaisikaku, d.syurokaku,
                          d.katamuki);
                bool finite = true;
                for (const Tpointdbl& q : pts)
                    finite = finite && AllFinite({q.x * K, q.y * K});
                if (!finite)
                    break;
                for (int i = 1; i < 32; ++i)
                    line(L, N, C, pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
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
            if (!AllFinite({x * K, y * K, st.takasa * 0.1 * K, rotation}))
                break;
            padded.text(0, "TEXT");
            padded.text(8, L);
            padded.real(10, x * K);
            padded.real(20, y * K);
            padded.real(40, st.takasa * 0.1 * K);
            padded.real(41, st.takasa == 0 ? 1.0 : double(st.Haba + st.Pitch) / st.takasa);
            padded.real(50, rotation);
            // What code page 932 cannot hold goes as the escapes readers
            // decode, not as "?".
            padded.text(1, EscapeForCp932(StrList.at(d.s)));
            if (vertical)
                padded.text(7, "TATEGAKI");
            break;
        }
        case DrTen: {
            if (!AllFinite({d.tx1 * K, d.ty1 * K, 0.22 * K}))
                break;
            const int C = Pen_DxfColor(d.col);
            padded.text(0, OutSet.out2 ? "CIRCLE" : "POINT");
            padded.text(8, L);
            padded.text(6, "COUNTINUOUS");
            padded.integer(62, C);
            padded.real(10, d.tx1 * K);
            padded.real(20, d.ty1 * K);
            if (OutSet.out2)
                padded.real(40, 0.22 * K);
            break;
        }
        default:
            break;
        }
    }
}

QByteArray TDXF1::Build(const FigureList& MyList)
{
    if (!AllFinite({k(), Ppapa_W * k(), Ppapa_H * k()}))
        return {};
    platform::TextFile F(platform::TextEncoding::Cp932);
    F.reserve(static_cast<qsizetype>(MyList.size()) * 110 + 20000);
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
    return F.bytes();
}

bool TDXF1::DataOut(const QString& _FileName, const FigureList& MyList)
{
    error_.clear();
    const QByteArray file = Build(MyList);
    if (file.isEmpty()) {
        error_ = QStringLiteral("書き込みグループの縮尺が正しくないため、DXFファイルを書けません。");
        return false;
    }
    return platform::TextFile::SaveBytes(_FileName, file, &error_);
}

} // namespace dxf
