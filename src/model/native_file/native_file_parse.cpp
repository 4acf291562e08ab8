// Parsing a native drawing file, from memory or from the file as it is read,
// into a staged drawing. Every read is bounds-checked; a count is accepted only when the smallest record it
// announces still fits in the bytes left, so a damaged count can never make
// the parser reserve or loop beyond the file.

#include "model/native_file/native_file_parse.h"

#include "kernel/parse.h"
#include "model/tdrawinp.h"
#include "platform/byte_io.h"
#include "platform/fork_join.h"
#include "platform/piece_io.h"

#include <QIODevice>

#include <algorithm>
#include <bit>
#include <limits>
#include <type_traits>

namespace model::ryj {

namespace {

using platform::PieceReader;

// A record with every byte zero, copied rather than built for each figure.
const Rdata BlankFigureRecord;

class Parser {
public:
    Parser(PieceReader& input, StagedDrawing& out) : rd_(input), out_(out) {}

    bool ok() const { return rd_.ok(); }
    double v() const { return out_.version; }

    // ANSI string: Word n, n bytes of code page 932 ending in a 0 byte.
    bool Read_AStr(QString& s)
    {
        uint16_t n = 0;
        return rd_.u16(n) && rd_.cp932Text(n, s);
    }

    // Wide string: Word n, n bytes of UTF-16LE.
    bool Read_WStr(QString& s)
    {
        uint16_t n = 0;
        return rd_.u16(n) && rd_.utf16Text(n, s);
    }

    // Long wide string: Integer n, n bytes of UTF-16LE.
    bool readLongWStr(QString& s)
    {
        int32_t n = 0;
        if (!rd_.i32(n))
            return false;
        if (n < 0) {
            rd_.fail();
            return false;
        }
        return rd_.utf16Text(static_cast<size_t>(n), s);
    }

    // The strings of the old layouts: ANSI up to 3.17, wide above.
    bool readOldStr(QString& s) { return v() <= LastAnsiText ? Read_AStr(s) : Read_WStr(s); }

    // A count that announces records of at least `minSize` bytes each.
    bool checkCount(int64_t count, size_t minSize)
    {
        if (count < 0 || static_cast<uint64_t>(count) > rd_.remaining() / minSize) {
            rd_.fail();
            return false;
        }
        return true;
    }

    // ---- Settings section ----

    void layerStates()
    {
        StagedDrawing& o = out_;
        o.paperNo = rd_.u8();
        for (double& s : o.groupScales)
            s = rd_.f64();
        o.writeGroup = rd_.u8();
        o.writeLayer = rd_.u8();
        for (auto& row : o.readCheck)
            rd_.bytes(row.data(), row.size());
        rd_.bytes(o.FR_ban.data(), o.FR_ban.size());
        rd_.bytes(o.LGCheck.data(), o.LGCheck.size());
        o.hasLCheck = v() >= FirstWithLayerStates;
        if (o.hasLCheck)
            for (auto& row : o.LCheck)
                rd_.bytes(row.data(), row.size());
    }

    void fills()
    {
        for (Rbetanuri& b : out_.fills) {
            b.leiya_d = rd_.u32();
            b.leiya_e = rd_.u32();
            b.leiya_f = rd_.u32();
            b.leiya_d2 = rd_.u32();
            b.leiya_e2 = rd_.u32();
            b.leiya_f2 = rd_.u32();
            b.ironuriTyp = rd_.u8();
            b.beta_gura_d = rd_.u8();
            b.beta_gura_e = rd_.u8();
            b.beta_gura_f = rd_.u8();
            b.Houkou_d = rd_.u8();
            b.Houkou_e = rd_.u8();
            b.Houkou_f = rd_.u8();
        }
    }

    bool Open_Setting()
    {
        StagedDrawing& o = out_;
        layerStates();
        o.firstStyle = 0;
        o.styles.assign(StyleCount, StagedStyle{});
        for (StagedStyle& s : o.styles) {
            s.Haba = rd_.u16();
            s.takasa = rd_.u16();
            s.Pitch = rd_.i16();
        }
        for (StagedStyle& s : o.styles) {
            s.col = rd_.u32();
            s.Pcol = rd_.u32();
            s.PBcol = rd_.u32();
        }
        for (StagedStyle& s : o.styles)
            if (!Read_WStr(s.fontname))
                return false;
        for (StagedStyle& s : o.styles)
            if (!Read_WStr(s.Pfontname))
                return false;
        for (StagedStyle& s : o.styles)
            s.Futosa1 = rd_.u16();
        for (StagedStyle& s : o.styles)
            s.Futosa2 = rd_.u16();

        o.penCount = PenTableCount;
        o.penColors.resize(PenTableCount);
        o.penWidths.resize(PenTableCount);
        o.penTenkei.resize(PenTableCount);
        o.prdotColors.resize(PenTableCount);
        for (TColor& c : o.penColors)
            c = rd_.u32();
        rd_.bytes(o.penWidths.data(), o.penWidths.size());
        fills();
        o.printMoziiro = rd_.u8();
        o.printSeniro = rd_.u8();
        for (float& t : o.penTenkei)
            t = rd_.f32();
        for (TColor& c : o.prdotColors)
            c = rd_.u32();
        o.hasLinePatterns = true;
        for (int i = 1; i <= LineTypeCount; ++i)
            for (int32_t& d : o.senpitch[static_cast<size_t>(i)])
                d = rd_.i32();
        for (int i = 1; i <= LineTypeCount; ++i)
            for (double& d : o.prSenpitch[static_cast<size_t>(i)])
                d = rd_.f64();
        o.background = rd_.u32();
        rd_.skip(2 * 4 + ReservedIntegers * 4);
        return ok();
    }

    bool Open_Setting_old()
    {
        StagedDrawing& o = out_;
        layerStates();
        o.firstStyle = 1;
        o.styles.assign(OldStyleCount, StagedStyle{});
        for (StagedStyle& s : o.styles) {
            s.Haba = rd_.u16();
            s.takasa = rd_.u16();
            s.Pitch = rd_.i16();
        }
        for (StagedStyle& s : o.styles)
            s.col = rd_.u32();
        for (StagedStyle& s : o.styles)
            if (!readOldStr(s.fontname))
                return false;
        for (StagedStyle& s : o.styles)
            s.Futosa1 = rd_.u16();
        rd_.skip(10 * 4);
        o.penCount = OldPenCount;
        o.penWidths.resize(OldPenCount);
        o.penTenkei.resize(OldPenCount);
        rd_.bytes(o.penWidths.data(), o.penWidths.size());
        fills();
        o.printMoziiro = rd_.u8();
        o.printSeniro = rd_.u8();
        for (float& t : o.penTenkei)
            t = rd_.f32();
        o.background = rd_.u32();
        rd_.skip(8);
        return ok();
    }

    // ---- Fixed blocks ----

    bool Open_Fixed()
    {
        StagedDrawing& o = out_;
        rd_.bytes(o.sunpoSet.data(), o.sunpoSet.size());
        rd_.skip(SharedCommandSettingsImageSize + TextOutlineFontImageSize);
        o.hasFillPaths = true;
        for (auto& entry : o.fillPaths)
            for (QString& p : entry)
                if (!Read_WStr(p))
                    return false;
        rd_.bytes(o.names.image.data(), o.names.image.size());
        return ok();
    }

    bool Open_Fixed_old()
    {
        StagedDrawing& o = out_;
        rd_.bytes(o.sunpoSet.data(), o.sunpoSet.size());
        rd_.skip(SharedCommandSettingsImageSize + TextOutlineFontImageSize);
        o.hasPanelOptions = v() < FirstWithoutPanelBytes;
        if (o.hasPanelOptions)
            rd_.bytes(o.panelOptions.data(), o.panelOptions.size());
        rd_.skip(OldFillPathsImageSize);
        rd_.bytes(o.names.image.data(), o.names.image.size());
        return ok();
    }

    // ---- Figures ----

    // The body length of a record of kind k (after its kind byte, which the
    // body repeats); 0 for a kind that is none of the four stored kinds: its
    // length is then unknown, and everything after it would be misread.
    static size_t BodySize(uint8_t k, bool old)
    {
        switch (k) {
        case DrSen: return old ? OldLineBodySize : LineBodySize;
        case Dren: return old ? OldCircleBodySize : CircleBodySize;
        case DrMozi: return old ? OldTextBodySize : TextBodySize;
        case DrTen: return old ? OldPointBodySize : PointBodySize;
        default: return 0;
        }
    }

    // Reads the fields of one body whose bytes are known to be there.
    struct BodyFields {
        const unsigned char* p;
        uint8_t u8() { return *p++; }
        uint16_t u16() { return take<uint16_t>(); }
        int32_t i32() { return take<int32_t>(); }
        float f32() { return take<float>(); }
        double f64() { return take<double>(); }
        void skip(size_t n) { p += n; }
        template <class T>
        T take()
        {
            const T v = platform::LoadLittleEndian<T>(p);
            p += sizeof(T);
            return v;
        }
    };

    // One body of the current layout into d (all zero). False when the
    // line-type rule drops the figure.
    static bool currentBody(uint8_t k, BodyFields f, Rdata& d)
    {
        f.skip(1); // the body repeats the kind
        switch (k) {
        case DrSen:
            d.ztyp = DrSen;
            d.typ = f.u8();
            d.col = f.u8();
            d.glp = f.u8();
            d.lay = f.u8();
            f.skip(1);
            d.x1 = f.f64();
            d.y1 = f.f64();
            d.x2 = f.f64();
            d.y2 = f.f64();
            d.z1 = f.f64();
            d.z2 = f.f64();
            d.sflg1 = f.u8();
            d.sflg2 = f.u16();
            return d.typ >= 1 && d.typ <= 9;
        case Dren:
            d.ztyp = Dren;
            d.typ = f.u8();
            d.col = f.u8();
            d.glp = f.u8();
            d.lay = f.u8();
            f.skip(1);
            d.ex1 = f.f64();
            d.ey1 = f.f64();
            f.skip(8);
            d.r = f.f64();
            d.henpei = f.f64();
            d.kaisikaku = f.f64();
            d.syurokaku = f.f64();
            d.katamuki = f.f64();
            f.skip(17);
            d.eflg1 = f.u8();
            d.eflg2 = f.u8();
            d.eflg3 = f.u8();
            return d.typ >= 1 && d.typ <= 9;
        case DrMozi:
            d.ztyp = DrMozi;
            d.col = f.u8();
            d.glp = f.u8();
            d.lay = f.u8();
            f.skip(1);
            d.mx1 = f.f64();
            d.my1 = f.f64();
            d.mx2 = f.f64();
            d.my2 = f.f64();
            f.skip(16);
            d.kakudo = f.f64();
            d.m_h = f.i32();
            d.m_w = f.i32();
            d.m_pt = f.i32();
            d.s = f.i32();
            f.skip(4);
            d.no = f.u8();
            if (d.no < 1 || d.no > 60)
                d.no = 60;
            d.y_t = f.u8();
            f.skip(2);
            d.mflg1 = f.u8();
            d.itaric = f.u8();
            d.nini = f.u8();
            d.futosa = f.u8();
            d.f_no = f.u8();
            return true;
        default: // DrTen
            d.ztyp = DrTen;
            d.col = f.u8();
            d.glp = f.u8();
            d.lay = f.u8();
            d.tx1 = f.f64();
            d.ty1 = f.f64();
            d.tz1 = f.f64();
            f.skip(25);
            d.tflg1 = f.u8();
            d.tflg2 = f.u8();
            return true;
        }
    }

    // One body of the old layouts (RMsen, RMenko, RMmozi, RMten).
    static bool oldBody(uint8_t k, BodyFields f, Rdata& d)
    {
        f.skip(1);
        switch (k) {
        case DrSen:
            d.ztyp = DrSen;
            d.typ = f.u8();
            d.col = f.u8();
            d.glp = f.u8();
            d.lay = f.u8();
            d.x1 = f.f64();
            d.y1 = f.f64();
            d.x2 = f.f64();
            d.y2 = f.f64();
            d.sflg1 = f.u8();
            d.sflg2 = f.u16();
            return d.typ >= 1 && d.typ <= 9;
        case Dren:
            d.ztyp = Dren;
            d.typ = f.u8();
            d.col = f.u8();
            d.glp = f.u8();
            d.lay = f.u8();
            d.ex1 = f.f64();
            d.ey1 = f.f64();
            d.r = f.f64();
            d.henpei = f.f32();
            d.kaisikaku = f.f32();
            d.syurokaku = f.f32();
            d.katamuki = f.f32();
            d.eflg1 = f.u8();
            d.eflg2 = f.u8();
            d.eflg3 = f.u8();
            return d.typ >= 1 && d.typ <= 9;
        case DrMozi:
            d.ztyp = DrMozi;
            d.col = f.u8();
            d.glp = f.u8();
            d.lay = f.u8();
            d.mx1 = f.f64();
            d.my1 = f.f64();
            d.mx2 = f.f64();
            d.my2 = f.f64();
            d.kakudo = f.f32();
            d.s = f.u16();
            d.no = f.u8();
            if (d.no < 1 || d.no > 10)
                d.no = 10;
            d.y_t = f.u8();
            d.mflg1 = static_cast<uint8_t>(f.u16() & 0xFF);
            d.itaric = 0;
            d.nini = 0;
            d.futosa = 1;
            d.f_no = 1;
            return true;
        default: // DrTen
            d.ztyp = DrTen;
            d.col = f.u8();
            d.glp = f.u8();
            d.lay = f.u8();
            d.tx1 = f.f64();
            d.ty1 = f.f64();
            d.tflg1 = f.u8();
            d.tflg2 = f.u8();
            return true;
        }
    }

    // Open_Sub4a (current bodies) and Open_Sub4 (old bodies). Each record is
    // decoded straight into its place in the staged list; the figures the
    // store would not take are dropped here, so the staged list is the
    // store's list to be and is handed over whole.
    bool figures(bool layerFilter, bool inTask)
    {
        StagedDrawing& o = out_;
        int32_t count = 0;
        const bool old = o.oldLayout;
        const size_t smallest = 1 + BodySize(DrTen, old);
        if (!rd_.i32(count) || !checkCount(count, smallest))
            return false;
        o.figureCount = count;
        o.figures.clear();
        o.figures.reserve(static_cast<size_t>(count));
        platform::PreferLargePages(o.figures.data(), o.figures.capacity() * sizeof(Rdata));
        o.counts = {};
        o.textRefs = {};
        const auto loop = [&] {
            for (int32_t i = 0; i < count; ++i) {
                if (!rd_.need(1))
                    return;
                const uint8_t k = *rd_.current();
                const size_t body = BodySize(k, old);
                if (body == 0) {
                    rd_.fail();
                    return;
                }
                if (!rd_.need(1 + body))
                    return;
                const BodyFields fields{rd_.current() + 1};
                rd_.advance(1 + body);
                // Built on the stack and copied into the list in one piece.
                // It starts as a copy of a blank record: zeroing it in place
                // took the processor longer than decoding the fields.
                Rdata d = BlankFigureRecord; // all zero: marks, journal tag, reserved bytes
                bool keep = old ? oldBody(k, fields, d) : currentBody(k, fields, d);
                // The store takes only figures within its 16 x 16 tables, so
                // the layer filter never looks outside them.
                keep = keep && Tdrawinp::FileRecordAcceptable(d) &&
                       !(layerFilter && o.readCheck[d.glp][d.lay] == LayerHidden);
                if (!keep)
                    continue;
                o.figures.push_back(d);
                if (d.isText()) {
                    ++o.counts[d.glp][d.lay][1];
                    o.textRefs.lowest = std::min(o.textRefs.lowest, d.s);
                    o.textRefs.highest = std::max(o.textRefs.highest, d.s);
                } else {
                    ++o.counts[d.glp][d.lay][0];
                }
            }
        };
        if (inTask)
            platform::forkJoin(1, [&](int) { loop(); });
        else
            loop();
        // A list the layer filter thinned out much is not kept at the size
        // the file announced.
        if (o.figures.size() < o.figures.capacity() / 4 * 3)
            o.figures.shrink_to_fit();
        return ok();
    }

    // ---- Texts and pictures ----

    // Open_Text: Integer counts, long wide strings.
    bool Open_Text()
    {
        StagedDrawing& o = out_;
        int32_t count = 0;
        if (!rd_.i32(count) || !checkCount(count, 4))
            return false;
        o.texts.clear();
        o.texts.reserve(count);
        for (int32_t i = 0; i < count; ++i) {
            QString s;
            if (!readLongWStr(s))
                return false;
            o.texts.append(std::move(s));
        }
        int32_t m = 0;
        if (!rd_.i32(m) || !checkCount(m, 4))
            return false;
        o.pictureLines.clear();
        for (int32_t i = 0; i < m; ++i) {
            QString s;
            if (!readLongWStr(s))
                return false;
            o.pictureLines.append(std::move(s));
        }
        return true;
    }

    // Open_Text_w (UTF-16) and Open_Text_a (code page 932): Word counts and
    // Word lengths; the picture part from version 1.29 on.
    bool Open_Text_old(bool ansi)
    {
        StagedDrawing& o = out_;
        const auto readOne = [&](QString& s) {
            if (ansi)
                return Read_AStr(s);
            return Read_WStr(s);
        };
        uint16_t count = 0;
        if (!rd_.u16(count) || !checkCount(count, 2))
            return false;
        o.texts.clear();
        o.texts.reserve(count);
        for (int i = 0; i < count; ++i) {
            QString s;
            if (!readOne(s))
                return false;
            o.texts.append(std::move(s));
        }
        o.pictureLines.clear();
        if (v() >= FirstWithPictures) {
            uint16_t m = 0;
            if (!rd_.u16(m) || !checkCount(m, 2))
                return false;
            for (int i = 0; i < m; ++i) {
                QString s;
                if (!readOne(s))
                    return false;
                o.pictureLines.append(std::move(s));
            }
        }
        return true;
    }

    bool Open_Grid()
    {
        StagedDrawing& o = out_;
        o.hasGrid = v() >= FirstWithGrid;
        if (!o.hasGrid)
            return true;
        o.grid.RGridview = rd_.i32();
        o.grid.RGridType = rd_.u8() != 0;
        o.grid.RGrd_x = rd_.f64();
        o.grid.RGrd_y = rd_.f64();
        o.grid.RGrd_kx = rd_.f64();
        o.grid.RGrd_ky = rd_.f64();
        o.grid.RGrd_Kakudo = rd_.f64();
        rd_.skip(GridFillerWords * 2);
        return ok();
    }

private:
    PieceReader& rd_;
    StagedDrawing& out_;
};

} // namespace

double VersionValue(const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        return UnreadableVersion;
    return v;
}

namespace {

ParseStatus ParseSections(PieceReader& input, const ParseRequest& request, StagedDrawing& out)
{
    Parser p(input, out);

    // A file too short for its first string is no drawing either.
    QString first;
    const bool gotFirst = p.Read_AStr(first);
    out.RyFileHan = first;
    if (request.checkMagic && (!gotFirst || first != Magic))
        return ParseStatus::NotNative;
    if (!gotFirst)
        return ParseStatus::Damaged;

    if (!p.Read_AStr(out.versionText))
        return ParseStatus::Damaged;
    out.version = VersionValue(out.versionText);
    if (out.version > NewestReadable)
        return ParseStatus::TooNew;
    out.oldLayout = out.version <= LastOldLayout;

    if (!(out.version <= LastAnsiText ? p.Read_AStr(out.comment) : p.Read_WStr(out.comment)))
        return ParseStatus::Damaged;

    if (!(out.oldLayout ? p.Open_Setting_old() : p.Open_Setting()))
        return ParseStatus::Damaged;
    if (!(out.oldLayout ? p.Open_Fixed_old() : p.Open_Fixed()))
        return ParseStatus::Damaged;
    if (!p.figures(request.layerFilter, request.figuresInTask))
        return ParseStatus::Damaged;

    bool texts;
    if (out.version <= LastAnsiText)
        texts = p.Open_Text_old(true);
    else if (out.oldLayout)
        texts = p.Open_Text_old(false);
    else
        texts = p.Open_Text();
    if (!texts)
        return ParseStatus::Damaged;

    if (!p.Open_Grid())
        return ParseStatus::Damaged;
    return ParseStatus::Ok;
}

} // namespace

ParseStatus ParseNativeFile(QByteArrayView bytes, const ParseRequest& request, StagedDrawing& out)
{
    PieceReader input(bytes);
    return ParseSections(input, request, out);
}

ParseStatus ParseNativeFile(QIODevice& device, uint64_t size, const ParseRequest& request,
                            StagedDrawing& out)
{
    PieceReader input(device, size);
    const ParseStatus status = ParseSections(input, request, out);
    if (status != ParseStatus::Ok && input.readFailed())
        return ParseStatus::ReadError;
    return status;
}

bool Picture_Parse(const QString& line, PictureLine& out)
{
    if (!line.startsWith(PictureLinePrefix))
        return false;
    const QString rest = line.mid(PictureLinePrefix.size());
    // Six numbers from the right; whatever is left of them is the name.
    QStringView fields[6];
    qsizetype end = rest.size();
    for (int k = 5; k >= 0; --k) {
        if (end == 0)
            return false;
        const qsizetype comma = rest.lastIndexOf(u',', end - 1);
        if (comma < 0)
            return false;
        fields[k] = QStringView(rest).mid(comma + 1, end - comma - 1);
        end = comma;
    }
    PictureLine r;
    r.fileName = rest.left(end);
    if (!TryStrToFloat(fields[0], r.w) || !TryStrToFloat(fields[1], r.h) ||
        !TryStrToFloat(fields[2], r.x1) || !TryStrToFloat(fields[3], r.y1))
        return false;
    if (!TryStrToInt(fields[4], r.glp) || !TryStrToInt(fields[5], r.lay))
        return false;
    if (r.glp < 0 || r.glp > 255 || r.lay < 0 || r.lay > 255)
        return false;
    out = std::move(r);
    return true;
}

} // namespace model::ryj
