// The drawing into a new JWW document: paper, scales, layer states, pens,
// text kinds, comment and names into the header; lines, circles and arcs,
// points, texts and solids into records, moved so that the paper's centre is the
// origin; the pictures a JWW drawing carried inside it back into its picture
// list, with the texts that place them.

#include "exchange/jww/jww_archive.h"
#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"
#include "exchange/jww/jww_header_table.h"
#include "exchange/jww/jww_mapping.h"
#include "exchange/jww/jww_open_conversion.h"

#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "model/native_file/native_file_format.h"
#include "model/text_pen.h"
#include "platform/cp932.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using jwwopen::Refuse;

const QString kDefaultFont = QStringLiteral(u"ＭＳ ゴシック");
// 2π as JWW files store a whole turn: rounded to single precision.
constexpr double FullTurn = 6.2831854820251465;

// A colour the file can hold: only plain RGB values.
uint32_t Rgb(TColor c, const QString& what)
{
    if (c > 0x7FFFFFFFu)
        Refuse(QStringLiteral("%1 $%2 はRGBの色ではありません。")
                   .arg(what, QString::number(c, 16).toUpper()));
    return c;
}

// The pen of text style n: the first of pens 1-8 of its colour, else 2.
uint16_t MojiCol_Jww(const DocumentSettings& c, int n)
{
    return StylePen(c.Pen_color, c.FMyMoziRetu, n, 8);
}

// The pen `pen` of a figure read from a file (`k` what it keeps): the
// file's own where the drawing shows that pen as `pen` (a pen beyond the
// drawing's), so that a figure nobody changed goes back as it came.
uint16_t KeptPen(const model::FigureKept& k, const Rdata& r, uint16_t pen, uint16_t (*shown)(uint16_t))
{
    if (k.jwwHead && shown(k.jwwPenColor) == r.col)
        return k.jwwPenColor;
    return pen;
}

uint16_t FigurePenShown(uint16_t filePen)
{
    return static_cast<uint16_t>(Col_Henkan(filePen));
}

// A text's pen (TextPen): where that is the text's own, the file's own
// pen it was read with.
uint16_t JwwTextPen(const DocumentSettings& c, const model::FigureKept& k, const Rdata& r)
{
    const uint16_t pen = TextPen(c.Pen_color, c.FMyMoziRetu, r, 8);
    return pen == r.col ? KeptPen(k, r, pen, MojiCol_Henkan) : pen;
}

// Whether a point goes back with the code, turn and scale of its style 100.
bool PointFigureKept(const Rdata& r)
{
    return r.ztyp == DrTen && r.tdflg1 == JwwPointFigureKept;
}

// The line type written: the file's own while the figure keeps the type
// the drawing showed it with (one without a pattern is shown as 1). A
// point of style 100 that lacks its code, turn and scale (a drawing saved
// before they were kept) goes back as the plain point the drawing holds.
uint16_t PenStyle(const model::FigureKept& k, const Rdata& r)
{
    const bool lacking =
        r.ztyp == DrTen && k.jwwPenStyle == JwwSpecialPointStyle && !PointFigureKept(r);
    if (k.jwwHead && !lacking && r.typ == Typ_Henkan(k.jwwPenStyle))
        return k.jwwPenStyle;
    return r.typ;
}

// The head of the record of `r`, which keeps `k`: a figure read from a file
// goes back with its flag word and curve attribute; one made here has none.
CData Head(const model::FigureKept& k, const Rdata& r, uint16_t pen)
{
    CData h;
    h.m_lGroup = k.jwwHead ? k.jwwCurveGroup : 0;
    h.m_nPenStyle = PenStyle(k, r);
    h.m_nPenColor = pen;
    // The width the figure was read with; 1, the pen's, for one made here.
    h.m_nPenWidth = k.jwwWidth || r.atu != 0 ? r.atu : 1;
    h.m_nLayer = r.lay;
    h.m_nGLayer = r.glp;
    h.m_sFlg = k.jwwHead ? k.jwwFlags : 0;
    return h;
}

// Pens 9 and above have no place among the file's pens 1-8 of figures made
// here; one read from a file keeps its own.
uint16_t FigurePen(const model::FigureKept& k, const Rdata& r)
{
    return KeptPen(k, r, MojiCol_Henkan(r.col), FigurePenShown);
}

// Whether the drawing goes back with the text kinds of the JWW file it was
// opened from: while its styles 1-10 are as the open left them.
bool FileTextKindsKept(const JwwDrawingSource& src)
{
    const auto& kept = src.store.JwwTextKinds;
    if (!kept)
        return false;
    for (int i = 1; i <= 10; ++i)
        if (src.canvas.FMyMoziRetu[i] != kept->stylesAsOpened[i - 1])
            return false;
    return true;
}

// The fields of the header the drawing models, from the drawing. With
// `fromFile` (the drawing of a JWW file), each group's write layer too,
// which a new drawing's header leaves at 0.
void Header(JWWHead& h, const JwwDrawingSource& src, bool fromFile)
{
    const DocumentSettings& c = src.canvas;
    const LayerBarState& bar = src.bar;
    h.m_nZumen = c.FPapa_No;
    for (int g = 0; g < 16; ++g) {
        JWWGLay& gl = h.GLay[g];
        gl.m_adScale = c.FGrupe_Scale[g];
        gl.m_anGLay = g == c.FWriteGrupe_No ? 3 : Zyoutai_Jww(bar.LGCheck[g]);
        if (fromFile)
            gl.m_anWriteLay = bar.FR_ban[g];
        for (int l = 0; l < 16; ++l)
            gl.m_nLay[l].m_aanLay = l == bar.FR_ban[g] ? 3 : Zyoutai_Jww(bar.LCheck[g][l]);
    }
    h.m_nWriteGLay = bar.FRG_ban;

    h.m_Pen[0].m_m_aPenColor = Rgb(c.Color, QStringLiteral("背景色"));
    for (int k = 1; k <= 9; ++k) {
        h.m_Pen[k].m_m_aPenColor = Rgb(c.Pen_color[k], QStringLiteral("ペン%1 の色").arg(k));
        JWWPrtPen& p = h.m_PrtPen[k];
        p.m_aPrtpenColor = Rgb(c.PrPen_color[k], QStringLiteral("ペン%1 の印刷色").arg(k));
        p.m_anPrtPenWidth = c.Pen_width[k];
        p.m_adPrtTenHankei = c.Pen_Tenkei[k];
    }
    const bool fileKinds = FileTextKindsKept(src);
    for (int i = 1; i <= 10; ++i) {
        JWWMoji& k = h.m_Moji[i - 1];
        if (fileKinds) {
            const Tdrawinp::JwwTextKind& file = src.store.JwwTextKinds->kinds[i - 1];
            k = {file.width, file.height, file.spacing, file.colour};
            continue;
        }
        // Style sizes are tenths of a millimetre, the file's millimetres.
        const Rmoziretu2& s = c.FMyMoziRetu[i];
        k.m_adMojiX = s.Haba * 0.1;
        k.m_adMojiy = s.takasa * 0.1;
        k.m_adMojiD = s.Pitch * 0.1;
        k.m_anMojiCol = MojiCol_Jww(c, i);
    }

    h.m_strMemo = platform::ToCp932(src.records.FirstSeta.JwFile_Koment);
    const model::LayerGroupNames& names = src.records.Names;
    for (int i = 0; i < 256; ++i)
        h.m_aStrLayName[i] = platform::ToCp932(names.layerName(i / 16, i % 16));
    for (int g = 0; g < 16; ++g)
        h.m_aStrGLayName[g] = platform::ToCp932(names.groupName(g));
}

// One field of a header, whatever its type.
using HeaderField = std::variant<uint32_t*, double*, JwString*>;

std::vector<HeaderField> FieldsOf(JWWHead& h)
{
    std::vector<HeaderField> out;
    out.reserve(4096);
    jwwheader::VisitHeader(h, [&out](const jwwheader::Row&, auto& field, auto) { out.push_back(&field); });
    return out;
}

// Bit for bit: a double written otherwise is another value.
bool Same(const HeaderField& a, const HeaderField& b)
{
    return std::visit(
        [&b](auto* x) {
            auto* y = std::get<std::remove_pointer_t<decltype(x)>*>(b);
            if constexpr (std::is_same_v<decltype(x), double*>)
                return std::memcmp(x, y, sizeof *x) == 0;
            else
                return *x == *y;
        },
        a);
}

void Assign(const HeaderField& to, const HeaderField& from)
{
    std::visit([&from](auto* x) { *x = *std::get<std::remove_pointer_t<decltype(x)>*>(from); }, to);
}

// The header a JWW save writes: a new drawing's with the fields the drawing
// models; for the drawing of a JWW file, each field the drawing writes as
// it would have just after the open as the file had it. A protection goes
// back while its group or layer is not made editable here.
JWWHead SavedHeader(const JwwDrawingSource& src)
{
    JwwDocument made;
    InitJwwHeader(made);
    const model::DrawingSource& kept = src.canvas.FSource;
    JWWHead file, opened;
    const bool fromFile = !kept.jwwHeader.isEmpty() &&
                          jwwopen::HeaderOfImage(kept.jwwHeader, file) &&
                          jwwopen::HeaderOfImage(kept.jwwHeaderAsOpened, opened);
    JWWHead& now = made.JWWHd;
    Header(now, src, fromFile);
    if (!fromFile)
        return now;
    const std::vector<HeaderField> f = FieldsOf(file), o = FieldsOf(opened), n = FieldsOf(now);
    for (size_t i = 0; i < n.size(); ++i)
        if (Same(o[i], n[i]))
            Assign(n[i], f[i]);
    for (int g = 0; g < 16; ++g) {
        JWWGLay& gl = now.GLay[g];
        if (src.bar.LGCheck[g] == LayerEditable)
            gl.m_anGLayProtect = 0;
        for (int l = 0; l < 16; ++l)
            if (src.bar.LCheck[g][l] == LayerEditable)
                gl.m_nLay[l].m_aanLayProtect = 0;
    }
    return now;
}

} // namespace

namespace jwwopen {

QByteArray HeaderImage(const JWWHead& h)
{
    JwwDocument doc;
    doc.JWWHd = h;
    QByteArray image;
    return BuildJwwFile(doc, image) ? image : QByteArray();
}

bool HeaderOfImage(const QByteArray& image, JWWHead& h)
{
    JwwDocument doc;
    InitJwwHeader(doc);
    if (!ReadJwwBytes(image, doc))
        return false;
    h = std::move(doc.JWWHd);
    return true;
}

void KeepFileHeader(const JWWHead& read, JwwDrawingParts drawing)
{
    model::DrawingSource& kept = drawing.canvas.FSource;
    JwwDocument opened;
    InitJwwHeader(opened);
    const bool made = Guarded(nullptr, [&] {
        Header(opened.JWWHd, {drawing.canvas, drawing.store, drawing.bar, drawing.records}, true);
    });
    kept.jwwHeader = made ? HeaderImage(read) : QByteArray();
    kept.jwwHeaderAsOpened = kept.jwwHeader.isEmpty() ? QByteArray() : HeaderImage(opened.JWWHd);
    if (kept.jwwHeaderAsOpened.isEmpty())
        kept.jwwHeader.clear();
}

} // namespace jwwopen

namespace {

CDataEnko Arc(const model::FigureKeptTable& kept, const Rdata& r, PaperHalf d)
{
    CDataEnko e;
    const model::FigureKept& k = kept.of(r);
    e.Root = Head(k, r, FigurePen(k, r));
    e.m_start_x = r.ex1 + d.x;
    e.m_start_y = r.ey1 + d.y;
    e.m_dHankei = r.r;
    e.m_dHenpeiRitsu = r.henpei;
    e.m_radKatamukiKaku = r.katamuki * kDegToRad;
    const double a = r.kaisikaku, b = r.syurokaku;
    if (std::abs(a - b) < 0.00001) {
        e.m_bZenEnFlg = 1;
        e.m_radKaishiKaku = 0;
        e.m_radEnkoKaku = FullTurn;
    } else {
        e.m_bZenEnFlg = 0;
        const ArcRadians written = ArcRadiansWritten(a, b);
        e.m_radKaishiKaku = written.start;
        e.m_radEnkoKaku = written.sweep;
    }
    return e;
}

// False for a text with an empty string, which the file does not keep; stops
// the conversion for a text without a string or with a style beyond 60.
bool TextKept(const Rdata& r, const JwwDrawingSource& src)
{
    const QStringList& strings = src.store.FStrList;
    if (r.s < 0 || r.s >= strings.size())
        Refuse(QStringLiteral("文字 %1 の文字列がありません。").arg(r.s));
    if (r.no > 60)
        Refuse(QStringLiteral("文字種 %1 の文字があります（0～60）。").arg(r.no));
    return !strings[r.s].isEmpty();
}

// A text TextKept keeps. With the file's text kinds (`fileKinds`), a text
// read from the file goes back with its kind while it has the style and
// size it was read with: the kind names an entry of that table.
CDataMoji Text(const Rdata& r, const JwwDrawingSource& src, PaperHalf d, bool fileKinds)
{
    const DocumentSettings& c = src.canvas;
    const QString& text = src.store.FStrList[r.s];
    CDataMoji m;
    const model::FigureKept& k = src.store.FKept.of(r);
    m.Root = Head(k, r, JwwTextPen(c, k, r));
    // The vertical flag in the low byte of the word the text was read with.
    m.Root.m_sFlg = static_cast<uint16_t>((m.Root.m_sFlg & 0xFF00) | r.y_t);
    m.m_start_x = r.mx1 + d.x;
    m.m_start_y = r.my1 + d.y;
    m.m_end_x = r.mx2 + d.x;
    m.m_end_y = r.my2 + d.y;
    m.m_degKakudo = r.kakudo;
    const Rmoziretu2& style = c.FMyMoziRetu[r.no];
    MoziSuffix suffix;
    jwwopen::TextSize size{style.Haba, style.takasa, style.Pitch};
    if (MoziSuffix_Yomu(text, suffix)) {
        m.m_string = platform::ToCp932(suffix.base);
        size = {suffix.width, suffix.height, suffix.spacing};
    } else {
        m.m_string = platform::ToCp932(text);
    }
    m.m_dSizeX = static_cast<double>(size.width) * 0.1;
    m.m_dSizeY = static_cast<double>(size.height) * 0.1;
    m.m_dKankaku = static_cast<double>(size.spacing) * 0.1;
    if (const std::optional<uint16_t> width = jwwopen::KeptTextWidth(k, r, size))
        m.Root.m_nPenWidth = *width;
    const std::optional<uint32_t> kind =
        fileKinds ? jwwopen::KeptTextKind(k, r, size) : std::nullopt;
    m.m_nMojiShu = kind ? *kind : (r.no <= 10 ? r.no : 0);
    m.m_strFontName = platform::ToCp932(style.fontname.isEmpty() ? kDefaultFont : style.fontname);
    // A text nobody resized goes back in the size and font it was read
    // with, to the last digit, whatever its style shows.
    if (jwwopen::TextAsRead(k, r, size)) {
        m.m_dSizeX = k.jwwSizeX;
        m.m_dSizeY = k.jwwSizeY;
        m.m_dKankaku = k.jwwSpacing;
        m.m_strFontName = platform::ToCp932(k.jwwFont);
    }
    return m;
}

CDataSen Line(const model::FigureKeptTable& kept, const Rdata& r, PaperHalf d)
{
    CDataSen s;
    const model::FigureKept& k = kept.of(r);
    s.Root = Head(k, r, FigurePen(k, r));
    s.m_start_x = r.x1 + d.x;
    s.m_start_y = r.y1 + d.y;
    s.m_end_x = r.x2 + d.x;
    s.m_end_y = r.y2 + d.y;
    return s;
}

CDataTen Point(const model::FigureKeptTable& kept, const Rdata& r, PaperHalf d)
{
    CDataTen p;
    const model::FigureKept& k = kept.of(r);
    p.Root = Head(k, r, FigurePen(k, r));
    p.m_start_x = r.tx1 + d.x;
    p.m_start_y = r.ty1 + d.y;
    // A temporary point, which does not print, stays one.
    p.m_bKariten = r.tkakudo != 0 ? 1 : 0;
    // A point of style 100 goes back with the code, turn and scale it came with.
    if (p.Root.m_nPenStyle == JwwSpecialPointStyle && PointFigureKept(r)) {
        p.m_nCode = r.tdmy1 >= 0 && r.tdmy1 <= 0xFFFFFFFF ? static_cast<uint32_t>(r.tdmy1) : 0;
        p.m_radKaitenKaku = r.tdmy2;
        p.m_dBairitsu = r.tdmy3;
    }
    return p;
}

} // namespace

bool SolidSecondHalfOf(const Rdata& first, const Rdata& next)
{
    return next.ztyp == Drsankaku && first.pflg1 == SolidFirstHalf &&
           next.pflg1 == SolidSecondHalf && next.col == first.col && next.typ == first.typ &&
           next.atu == first.atu && next.glp == first.glp && next.lay == first.lay &&
           next.psolid == first.psolid && next.pscol == first.pscol &&
           next.pflg2 == first.pflg2 && next.pdmy1 == first.pdmy1 && next.px2 == first.px3 &&
           next.py2 == first.py3 &&
           ((next.px1 == first.px1 && next.py1 == first.py1) ||
            (next.px1 == first.px2 && next.py1 == first.py2));
}

namespace {

// A solid record of a solid triangle, or of the two halves of a
// quadrilateral: the colour number and line type byte it was read with, its
// own colour when it has one.
CDataSolid SolidRecord(const model::FigureKeptTable& table, const Rdata& r, const Rdata* second, PaperHalf d)
{
    CDataSolid s;
    const model::FigureKept& k = table.of(r);
    // The file's colour number while the solid is shown in the pen it was
    // read with; a pen given here is the one written.
    const bool kept = r.pscol != 0 && Col_Henkan(r.pscol) == r.col;
    uint16_t pen = kept ? r.pscol : FigurePen(k, r);
    if (r.psolid == SolidOwnColour) {
        pen = JwwSolidOwnColourPen;
        s.m_Color = r.pdmy1 >= 0 && r.pdmy1 <= 0xFFFFFFFF ? static_cast<uint32_t>(r.pdmy1) : 0;
    } else if (pen == JwwSolidOwnColourPen) {
        pen = FigurePen(k, r); // no colour of its own to go with it
    }
    s.Root = Head(k, r, pen);
    if (r.pflg2 != 0)
        s.Root.m_nPenStyle = r.pflg2;
    const Rdata& last = second != nullptr ? *second : r;
    s.m_start_x = r.px1 + d.x;
    s.m_start_y = r.py1 + d.y;
    s.m_end_x = r.px2 + d.x;
    s.m_end_y = r.py2 + d.y;
    s.m_DPoint2_x = r.px3 + d.x;
    s.m_DPoint2_y = r.py3 + d.y;
    s.m_DPoint3_x = last.px3 + d.x;
    s.m_DPoint3_y = last.py3 + d.y;
    return s;
}

// The solids of the drawing in its order, the halves of a quadrilateral
// joined again into one record.
std::vector<CDataSolid> Solids(const Tdrawinp& store, PaperHalf d)
{
    std::vector<CDataSolid> out;
    const size_t n = store.Fdata.size();
    for (size_t i = 0; i < n; ++i) {
        const Rdata& r = store.Fdata[i];
        if (r.ztyp != Drsankaku)
            continue;
        if (i + 1 < n && SolidSecondHalfOf(r, store.Fdata[i + 1])) {
            out.push_back(SolidRecord(store.FKept, r, &store.Fdata[i + 1], d));
            ++i;
        } else {
            out.push_back(SolidRecord(store.FKept, r, nullptr, d));
        }
    }
    return out;
}

// The settings texts the file came with, to go back to it as they were.
std::vector<CDataMoji> KeptSettingTexts(const JwwDrawingSource& src)
{
    std::vector<CDataMoji> kept;
    for (const QByteArray& bytes : src.store.JwwSettingTexts) {
        CDataMoji m;
        if (!Jww_TextRecordFromBytes(bytes, m))
            Refuse(QStringLiteral("図面に残した設定の文字が壊れています。"));
        kept.push_back(std::move(m));
    }
    return kept;
}

// The text that placed a picture a JWW drawing carried inside it: as it
// came while the picture lies where the open put it on the paper it had;
// else at the picture's lower left corner, its end point moved with it and
// the picture's size among its numbers.
CDataMoji BundledPictureText(const RBitMapData& p, PaperHalf d)
{
    const JwwBundledPicture& kept = p.jwwBundled;
    CDataMoji m;
    if (!Jww_TextRecordFromBytes(kept.textRecord, m))
        Refuse(QStringLiteral("図面に残した画像の文字が壊れています。"));
    const bool layerKept =
        p.glp == Glp_Henkan(m.Root.m_nGLayer) && p.lay == Lay_Henkan(m.Root.m_nLayer);
    if (p.x1 == kept.x1 && p.y1 == kept.y1 && p.x2 == kept.x2 && p.y2 == kept.y2 &&
        m.m_start_x - d.x == kept.x1 && m.m_start_y - d.y == kept.y1 && layerKept)
        return m;
    const double x = std::min(p.x1, p.x2) + d.x, y = std::min(p.y1, p.y2) + d.y;
    m.m_end_x += x - m.m_start_x;
    m.m_end_y += y - m.m_start_y;
    m.m_start_x = x;
    m.m_start_y = y;
    if (!layerKept) {
        m.Root.m_nGLayer = p.glp;
        m.Root.m_nLayer = p.lay;
    }
    jwwopen::PictureText text;
    if (jwwopen::ReadPictureText(m.m_string.text(), text)) {
        const double w = std::abs(p.x2 - p.x1), h = std::abs(p.y2 - p.y1);
        if (w != text.width)
            text.fields[1] = FloatToStr(w);
        if (h != text.height)
            text.fields[2] = FloatToStr(h);
        m.m_string = platform::ToCp932(model::ryj::PictureLinePrefix + text.fields.join(u','));
    }
    return m;
}

std::vector<CDataMoji> BundledPictureTexts(const Tdrawinp& store, PaperHalf d)
{
    std::vector<CDataMoji> texts;
    for (const RBitMapData& p : store.MyBitMapData)
        if (!p.FileName.isEmpty() && !p.jwwBundled.empty())
            texts.push_back(BundledPictureText(p, d));
    return texts;
}

// The picture list the drawing gives back: every image of the file's list
// it keeps.
std::vector<CDataBundleImage> BundledImages(const Tdrawinp& store)
{
    std::vector<CDataBundleImage> images;
    for (const JwwBundledImage& im : store.JwwBundledImages())
        images.push_back({JwString(im.name), static_cast<uint32_t>(im.bytes.size()), im.bytes});
    return images;
}

void Figures(JwwDocument& doc, const JwwDrawingSource& src)
{
    const PaperHalf d = Papa_HanbunMinus(src.canvas.FPapa_No);
    const bool fileKinds = FileTextKindsKept(src);
    std::array<size_t, 5> counts{}; // by kind: lines, -, texts, arcs, points
    for (const Rdata& r : src.store.Fdata)
        if (r.ztyp <= DrTen)
            ++counts[r.ztyp];
    doc.JwwSen.reserve(counts[DrSen]);
    doc.JwwMoji.reserve(counts[DrMozi] + src.store.JwwSettingTexts.size());
    doc.JwwEnko.reserve(counts[Dren]);
    doc.JwwTen.reserve(counts[DrTen]);
    for (const Rdata& r : src.store.Fdata) {
        switch (r.ztyp) {
        case DrSen:
            doc.JwwSen.push_back(Line(src.store.FKept, r, d));
            break;
        case Dren:
            doc.JwwEnko.push_back(Arc(src.store.FKept, r, d));
            break;
        case DrTen:
            doc.JwwTen.push_back(Point(src.store.FKept, r, d));
            break;
        case DrMozi:
            if (TextKept(r, src))
                doc.JwwMoji.push_back(Text(r, src, d, fileKinds));
            break;
        default: // rectangles and what is not drawn have no record; solids follow
            break;
        }
    }
    for (CDataMoji& m : KeptSettingTexts(src))
        doc.JwwMoji.push_back(std::move(m));
    for (CDataMoji& m : BundledPictureTexts(src.store, d))
        doc.JwwMoji.push_back(std::move(m));
    doc.JwwSolid = Solids(src.store, d);
    doc.JwwImage = BundledImages(src.store);
}

} // namespace

bool MoziSuffix_Yomu(const QString& text, MoziSuffix& out)
{
    if (text.size() <= 7)
        return false;
    const qsizetype at = text.indexOf(QStringLiteral("##"));
    if (at < 1)
        return false;
    QStringView rest = QStringView(text).mid(at + 2);
    std::array<double, 3> v{};
    for (double& field : v) {
        const qsizetype slash = rest.indexOf(u'/');
        field = StrToFloatDef(slash < 0 ? rest : rest.left(slash), 0);
        rest = slash < 0 ? QStringView() : rest.mid(slash + 1);
    }
    if (!(v[0] > 0 && v[1] > 0))
        return false;
    // A size no integer holds is not a size: the text keeps its suffix.
    MoziSuffix s;
    if (!TryTrunc(v[0], s.width) || !TryTrunc(v[1], s.height) || !TryTrunc(v[2], s.spacing))
        return false;
    s.base = text.left(at);
    out = std::move(s);
    return true;
}

bool WriteJwwDrawing(platform::PieceWriter& w, JwwDrawingSource src, QString* reason)
{
    return jwwopen::Guarded(reason, [&] {
        // A document of the header alone; the records go out from the
        // drawing itself, kind by kind as the file keeps them, without a
        // copy of every figure between.
        JwwDocument doc;
        doc.JWWHd = SavedHeader(src);
        const Tdrawinp& store = src.store;
        doc.JwwImage = BundledImages(store);
        const size_t n = store.Fdata.size();
        const auto hasRecord = [&src](const Rdata& r) {
            return r.ztyp == DrSen || r.ztyp == Dren || r.ztyp == DrTen ||
                   (r.ztyp == DrMozi && TextKept(r, src));
        };
        const PaperHalf d = Papa_HanbunMinus(src.canvas.FPapa_No);
        const bool fileKinds = FileTextKindsKept(src);
        JwwFileWriter file(w, doc);
        QString why;
        // The figures are counted only until their number takes the long
        // form in the file; a drawing of fewer has its records counted and
        // listed by kind first.
        const std::vector<CDataSolid> solids = Solids(store, d);
        const std::vector<CDataMoji> pictures = BundledPictureTexts(store, d);
        uint64_t counted = solids.size() + pictures.size();
        size_t i = 0;
        for (; i < n && !JwwFileWriter::RecordsInLongForm(counted); ++i)
            counted += hasRecord(store.Fdata[i]);
        std::array<std::vector<int32_t>, 5> of; // by kind: lines, -, texts, arcs, points
        if (!JwwFileWriter::RecordsInLongForm(counted)) {
            for (size_t k = 0; k < n; ++k)
                if (hasRecord(store.Fdata[k]))
                    of[store.Fdata[k].ztyp].push_back(static_cast<int32_t>(k));
            const std::vector<CDataMoji> kept = KeptSettingTexts(src);
            const uint64_t records = uint64_t(of[DrSen].size()) + of[Dren].size() +
                                     of[DrTen].size() + of[DrMozi].size() + kept.size() +
                                     pictures.size() + solids.size();
            if (!file.begin(records, &why))
                Refuse(why);
            JwObjectWriter& objects = file.objects();
            for (const int32_t k : of[DrSen])
                objects.write(Line(store.FKept, store.Fdata[static_cast<size_t>(k)], d));
            for (const int32_t k : of[Dren])
                objects.write(Arc(store.FKept, store.Fdata[static_cast<size_t>(k)], d));
            for (const int32_t k : of[DrTen])
                objects.write(Point(store.FKept, store.Fdata[static_cast<size_t>(k)], d));
            for (const int32_t k : of[DrMozi])
                objects.write(Text(store.Fdata[static_cast<size_t>(k)], src, d, fileKinds));
            for (const CDataMoji& m : kept)
                objects.write(m);
            for (const CDataMoji& m : pictures)
                objects.write(m);
            for (const CDataSolid& solid : solids)
                objects.write(solid);
            file.end();
            return;
        }
        // A larger drawing goes out in one walk, its lines written as they
        // come and the other kinds listed for after them; the number of
        // records is set once they are written. A drawing refused for its
        // texts is refused for them first, as the walk over the texts would.
        if (!file.begin(counted, &why)) {
            for (size_t k = 0; k < n; ++k)
                hasRecord(store.Fdata[k]);
            KeptSettingTexts(src);
            Refuse(why);
        }
        JwObjectWriter& objects = file.objects();
        uint64_t lines = 0;
        for (size_t k = 0; k < n; ++k) {
            const Rdata& r = store.Fdata[k];
            if (r.ztyp == DrSen) {
                objects.write(Line(store.FKept, r, d));
                ++lines;
            } else if (hasRecord(r)) {
                of[r.ztyp].push_back(static_cast<int32_t>(k));
            }
        }
        const std::vector<CDataMoji> kept = KeptSettingTexts(src);
        for (const int32_t k : of[Dren])
            objects.write(Arc(store.FKept, store.Fdata[static_cast<size_t>(k)], d));
        for (const int32_t k : of[DrTen])
            objects.write(Point(store.FKept, store.Fdata[static_cast<size_t>(k)], d));
        for (const int32_t k : of[DrMozi])
            objects.write(Text(store.Fdata[static_cast<size_t>(k)], src, d, fileKinds));
        for (const CDataMoji& m : kept)
            objects.write(m);
        for (const CDataMoji& m : pictures)
            objects.write(m);
        for (const CDataSolid& solid : solids)
            objects.write(solid);
        if (!file.setRecords(lines + of[Dren].size() + of[DrTen].size() + of[DrMozi].size() +
                                 kept.size() + pictures.size() + solids.size(),
                             &why))
            Refuse(why);
        file.end();
    });
}

bool TJww_OpSaobj::Save(JwwDocument& doc, JwwDrawingSource Mycadbox, uint8_t, QString* reason)
{
    return jwwopen::Guarded(reason, [&] {
        InitJwwHeader(doc);
        doc.JWWHd = SavedHeader(Mycadbox);
        Figures(doc, Mycadbox);
        kpapaNo = Mycadbox.canvas.FPapa_No;
    });
}
