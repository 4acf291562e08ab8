// A JWW document into the drawing: the header into the canvas settings, the
// layer bar, the comment and the names; each record into figures; the text
// sizes into the drawing's text styles.

#include "exchange/jww/jww_archive.h"
#include "exchange/jww/jww_mapping.h"
#include "exchange/jww/jww_open_conversion.h"

#include "exchange/jww/jww_header_table.h"

#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "model/native_file/native_file_format.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <unordered_set>

namespace jwwopen {

namespace {

const QString kDefaultFont = QStringLiteral(u"ＭＳ ゴシック");
constexpr int FontNameBytes = 80;
constexpr uint16_t PointSkipFlag = 0x2000;

bool Finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

Point Rotate(Point p, double degrees)
{
    const double a = degrees * kDegToRad;
    const double c = std::cos(a), s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Point Scale(Point p, const Placement& t)
{
    return {t.bx * p.x, t.by * p.y};
}

// Where a line end or a text point lies relative to its insertion point:
// turned by `degrees` (unless the derived angle is 0), then scaled. Outside
// blocks the point itself.
Point TurnedThenScaled(Point p, const Placement& t, double degrees)
{
    if (!t.block)
        return p;
    return t.ang == 0 ? Scale(p, t) : Scale(Rotate(p, degrees), t);
}

// A figure's head: pen, line type and print width of its own record, group
// and layer of the record that places it; what the drawing shows otherwise
// kept in `kept`.
void SetHead(model::FigureKeptTable& kept, Rdata& d, ZuDrawType kind, const CData& own, uint16_t penStyle,
             uint16_t col, const CData& place)
{
    d.ztyp = kind;
    // The print width rides in the byte the drawing carries unchanged, so
    // that a save gives it back; one no byte holds is written as the pen's.
    const bool widthKept = own.m_nPenWidth <= 0xFF;
    d.atu = widthKept ? static_cast<uint8_t>(own.m_nPenWidth) : 0;
    d.typ = static_cast<uint8_t>(Typ_Henkan(penStyle));
    d.col = static_cast<uint8_t>(col);
    d.glp = static_cast<uint8_t>(Glp_Henkan(place.m_nGLayer));
    d.lay = static_cast<uint8_t>(Lay_Henkan(place.m_nLayer));
    // The file's own line type, pen, flags and curve attribute beside the
    // drawing's, for the save to give back what the drawing shows another
    // way or not at all.
    model::FigureKept k;
    k.jwwHead = true;
    k.jwwWidth = widthKept;
    k.jwwPenStyle = static_cast<uint8_t>(penStyle);
    k.jwwPenColor = own.m_nPenColor;
    k.jwwFlags = own.m_sFlg;
    k.jwwCurveGroup = own.m_lGroup;
    d.kept = kept.intern(k);
}

Rdata NewFigure(model::FigureKeptTable& kept, ZuDrawType kind, const CData& own, uint16_t penStyle, uint16_t col,
                const CData& place)
{
    Rdata d = FileFigures::Blank;
    SetHead(kept, d, kind, own, penStyle, col, place);
    return d;
}

uint8_t Pen(uint16_t m_nPenColor)
{
    return static_cast<uint8_t>(Col_Henkan(m_nPenColor));
}

// A state the drawing's byte-sized tables can take after mapping.
uint16_t State(uint32_t v, int group, int layer)
{
    if (v > 0xFFFF) {
        if (layer < 0)
            Refuse(QStringLiteral("レイヤグループ %1 の状態 %2 は扱えません（65535 まで）。")
                       .arg(group)
                       .arg(v));
        Refuse(QStringLiteral("レイヤ %1-%2 の状態 %3 は扱えません（65535 まで）。")
                   .arg(group)
                   .arg(layer)
                   .arg(v));
    }
    return static_cast<uint16_t>(v);
}

// A colour of the header: only plain RGB values have a place in the drawing.
TColor Colour(uint32_t v, int pen, bool print)
{
    if (v > 0x7FFFFFFFu) {
        const QString which = pen == 0 && !print ? QStringLiteral("背景色")
                              : print          ? QStringLiteral("ペン%1 の印刷色").arg(pen)
                                               : QStringLiteral("ペン%1 の色").arg(pen);
        Refuse(QStringLiteral("%1 $%2 はRGBの色ではありません。")
                   .arg(which, QString::number(v, 16).toUpper()));
    }
    return v;
}

} // namespace

QStringList JwwSettingsNotKept(const JWWHead& read)
{
    // The fields a save takes from the drawing: the paper, the groups'
    // scales and states, the layers' states, the pens' colours, the print
    // pens 1-9, the text kinds, the comment and the names. The reserved
    // fields hold nothing.
    static constexpr const char* kKept[] = {
        "m_strMemo", "m_nZumen", "m_nWriteGLay", "GLay.m_adScale", "GLay.m_anGLay", "GLay.m_anWriteLay",
        "GLay.m_nLay.m_aanLay", "m_aStrLayName", "m_aStrGLayName", "m_Pen.m_m_aPenColor", "m_Moji.",
        "Dummy", "dDm", "lnDm"};
    // The rest, by what a user knows them as; a name holding "Sxf" is of the
    // extended pens and line types.
    struct Topic {
        const char* prefix;
        const char16_t* words;
    };
    static constexpr Topic kTopics[] = {
        {"GLay.", u"レイヤーのプロテクト"},
        {"m_lnSunpou", u"寸法の設定"},
        {"m_dSenNagasaSunpou", u"寸法の設定"},
        {"m_dBoxSunpou", u"寸法の設定"},
        {"m_dEnHankeySunpou", u"寸法の設定"},
        {"m_DPPrtGenten", u"印刷の設定"},
        {"m_dPrtBairitsu", u"印刷の設定"},
        {"m_nPrt", u"印刷の設定"},
        {"m_nColorPrint", u"印刷の設定"},
        {"m_nLayJunPrint", u"印刷の設定"},
        {"m_nColJunPrint", u"印刷の設定"},
        {"m_nMemoriMode", u"目盛の設定"},
        {"m_dMemori", u"目盛の設定"},
        {"m_DpMemoriKijunTen", u"目盛の設定"},
        {"m_dKage", u"日影図の設定"},
        {"m_nKage", u"日影図の設定"},
        {"m_dKabeKage", u"日影図の設定"},
        {"m_dTenkuuZu", u"天空図の設定"},
        {"m_nMMTani3D", u"2.5Dの設定"},
        {"nEyeInit", u"2.5Dの設定"},
        {"m_dEye", u"2.5Dの設定"},
        {"m_dBairitsu", u"表示の倍率と位置"},
        {"m_DPGenten", u"表示の倍率と位置"},
        {"m_dHanniBairitsu", u"表示の倍率と位置"},
        {"m_DPHanniGenten", u"表示の倍率と位置"},
        {"m_dZoom", u"表示の倍率と位置"},
        {"m_dMojiBG", u"文字の背景"},
        {"m_nMojiBG", u"文字の背景"},
        {"m_adFukusenSuuchi", u"複線の間隔"},
        {"m_dRyoygawaFukusenTomeDe", u"複線の間隔"},
        {"m_Pen.", u"ペンの設定"},
        {"m_PrtPen.", u"ペンの設定"},
        {"m_alLType", u"線種の設定"},
        {"m_nSolid", u"ソリッドの色"},
        {"m_SolidColor", u"ソリッドの色"},
        {"m_dMoji", u"文字の設定"},
        {"m_nMoji", u"文字の設定"},
        {"m_adMoji", u"文字の設定"},
        {"m_", u"表示の設定"},
    };
    QStringList lost;
    const auto differs = [&](const jwwheader::Row& row, bool changed) {
        if (!changed)
            return;
        const std::string_view name(row.name);
        for (const char* kept : kKept)
            if (name.starts_with(kept))
                return;
        // The print pens 1-9 are the drawing's.
        if (name.starts_with("m_PrtPen.") && row.index >= 1 && row.index <= 9)
            return;
        QString words;
        if (name.find("Sxf") != std::string_view::npos) {
            words = name.find("LType") != std::string_view::npos ? QStringLiteral("SXFの線種")
                                                                  : QStringLiteral("SXFのペン");
        } else {
            for (const Topic& t : kTopics) {
                if (name.starts_with(t.prefix)) {
                    words = QString::fromUtf16(t.words);
                    break;
                }
            }
        }
        if (!words.isEmpty() && !lost.contains(words))
            lost << words;
    };
    struct Compare {
        decltype(differs)& d;
        void operator()(const jwwheader::Row& row, const uint32_t& field, uint32_t fresh) const
        {
            d(row, field != fresh);
        }
        void operator()(const jwwheader::Row& row, const double& field, double fresh) const
        {
            // Bit for bit: a value written back from defaults is another.
            d(row, std::memcmp(&field, &fresh, sizeof field) != 0);
        }
        void operator()(const jwwheader::Row& row, const JwString& field, const char* fresh) const
        {
            d(row, field.cp932() != QByteArray(fresh));
        }
    };
    jwwheader::VisitHeader(read, Compare{differs});
    return lost;
}

bool IsWriterSetting(const CDataMoji& m)
{
    static const QRegularExpression setting(QStringLiteral("^[A-Za-z0-9_]+ = .*$"));
    return m.m_start_x == 0 && m.m_start_y == WriterSettingY &&
           setting.match(m.m_string.text()).hasMatch();
}

void KeepTextKind(model::FigureKeptTable& kept, Rdata& d, const CDataMoji& m, uint16_t width, TextSize read)
{
    const bool fits = read.width >= 0 && read.width <= 0xFFFF && read.height >= 0 &&
                      read.height <= 0xFFFF && read.spacing >= INT16_MIN &&
                      read.spacing <= INT16_MAX;
    if (!fits || d.no == 0)
        return;
    kept.update(d, [&](model::FigureKept& k) {
        k.jwwText = true;
        k.jwwKind = m.m_nMojiShu;
        k.jwwWidthWord = width;
        k.jwwStyle = d.no;
        k.jwwReadWidth = int32_t(read.width);
        k.jwwReadHeight = int32_t(read.height);
        k.jwwReadSpacing = int32_t(read.spacing);
        k.jwwSizeX = m.m_dSizeX;
        k.jwwSizeY = m.m_dSizeY;
        k.jwwSpacing = m.m_dKankaku;
        k.jwwFont = m.m_strFontName.text();
    });
}

bool TextAsRead(const model::FigureKept& k, const Rdata& r, TextSize written)
{
    return k.jwwText && k.jwwStyle == r.no &&
           written == TextSize{k.jwwReadWidth, k.jwwReadHeight, k.jwwReadSpacing};
}

std::optional<uint32_t> KeptTextKind(const model::FigureKept& k, const Rdata& r, TextSize written)
{
    // The file marks italic in the kind: a text whose italic changed here
    // has another kind.
    if (!TextAsRead(k, r, written) || (k.jwwKind >= 1000) != (r.itaric != 0))
        return std::nullopt;
    return k.jwwKind;
}

std::optional<uint16_t> KeptTextWidth(const model::FigureKept& k, const Rdata& r, TextSize written)
{
    if (!TextAsRead(k, r, written))
        return std::nullopt;
    return k.jwwWidthWord;
}

void Refuse(const QString& message)
{
    throw Stop{message};
}

int32_t R(double v)
{
    int64_t r = 0;
    if (!TryRound(v * 10.0, r) || r < INT32_MIN || r > INT32_MAX)
        Refuse(QStringLiteral("文字の大きさ %1 mm は扱えません。").arg(FloatToStr(v)));
    return static_cast<int32_t>(r);
}

Conversion::Conversion(const JwwDocument& doc, JwwDrawingParts out, const RJwwOpenSettei& options,
                       bool preview)
    : doc_(doc), out_(out), options_(options), preview_(preview)
{
}

Point Conversion::Shifted(Point q, const Placement& t) const
{
    if (!t.block)
        return {q.x + offX_, q.y + offY_};
    return {q.x + (t.X + offX_), q.y + (t.Y + offY_)};
}

void Conversion::Run()
{
    CheckBlockExpansion();
    Header();
    // A figure per record at the most outside blocks (a dimension up to
    // eight); blocks add theirs as they come.
    figures_.list.reserve(doc_.JwwSen.size() + doc_.JwwTen.size() + doc_.JwwEnko.size() +
                          doc_.JwwMoji.size() + 2 * doc_.JwwSunpou.size());
    for (const CDataSen& s : doc_.JwwSen)
        Line(s);
    for (const CDataTen& p : doc_.JwwTen)
        Ten(p);
    for (const CDataEnko& e : doc_.JwwEnko)
        Enko(e);
    Rest();
    Finish();
}

void Conversion::Rest()
{
    const Placement outside;
    std::vector<bool> placed(doc_.JwwImage.size(), false);
    for (const CDataMoji& m : doc_.JwwMoji) {
        if (IsWriterSetting(m)) {
            out_.store.JwwSettingTexts.push_back(Jww_TextRecordBytes(m));
        } else if (!BundledPicture(m, placed)) {
            curves_ += m.Root.m_lGroup != 0;
            Moji(m, m.Root, {m.Root, m.Root, m.Root}, outside);
        }
    }
    // An image no picture shows waits for the next JWW save as it came.
    for (size_t i = 0; i < placed.size(); ++i)
        if (!placed[i])
            out_.store.JwwImagesUnplaced.push_back(
                {doc_.JwwImage[i].m_aStrTempGazouName.cp932(), doc_.JwwImage[i].m_bImage});
    for (const CDataSunpou& s : doc_.JwwSunpou)
        Sunpou(s, outside);
    for (const CDataSolid& s : doc_.JwwSolid)
        Solid(s, {s.Root, s.Root, s.Root}, outside);
    for (const CDataBlock& b : doc_.JwwBlock)
        Block_Tenkai(b);
}

void Conversion::Inventory()
{
    model::FileInventory& lacking = out_.canvas.FSource.inventory;
    // The definitions an insertion reaches, through the nested ones.
    const TJWWBlockList& list = doc_.JwwBlockList;
    std::unordered_set<int64_t> reached;
    std::vector<int64_t> walk;
    const auto reach = [&](uint32_t number) {
        if (reached.insert(number).second)
            walk.push_back(number);
    };
    for (const CDataBlock& b : doc_.JwwBlock)
        reach(b.m_n_Number);
    while (!walk.empty()) {
        const int64_t n = walk.back();
        walk.pop_back();
        if (n > INT32_MAX)
            continue;
        const int i = static_cast<int>(n);
        for (int j = 0, members = list.GetDataListCount(i); j < members; ++j) {
            if (list.GetCDataType(i, j) != CDataType::Block)
                continue;
            CDataBlock nested;
            list.GetCDataBlock(i, j, nested);
            reach(nested.m_n_Number);
        }
    }
    lacking.add(model::Lack::BlocksExploded, QString(), int64_t(doc_.JwwBlock.size()));
    for (const CDataList& d : list.FBlockList())
        if (!reached.contains(d.m_nNumber))
            lacking.add(model::Lack::UnusedBlock,
                        d.m_strName.isEmpty() ? QStringLiteral("（名前なし）") : d.m_strName.text());
    lacking.add(model::Lack::DimensionsAsFigures, QString(), int64_t(doc_.JwwSunpou.size()));
    for (const CDataSolid& s : doc_.JwwSolid)
        curves_ += s.Root.m_lGroup != 0;
    lacking.add(model::Lack::CurveAttributes, QString(), curves_);
    // The header's settings a save of another kind has no place for; a
    // JWW save gives them back (KeepFileHeader), in the version it writes.
    for (const QString& setting : JwwSettingsNotKept(doc_.JWWHd))
        lacking.add(model::Lack::HeaderSetting, setting);
    if (const uint32_t v = doc_.JWWHd.JW_DATA_VERSION; v != SavedVersion)
        lacking.add(model::Lack::FileVersion,
                    QStringLiteral("%1.%2").arg(v / 100).arg(v % 100, 2, 10, QChar(u'0')));
}

void Conversion::Finish()
{
    if (!preview_)
        Inventory();
    // Fills lie under the lines and texts drawn on them: the solids go
    // first in the list, which is the order of drawing.
    if (solids_)
        std::stable_partition(figures_.list.begin(), figures_.list.end(),
                              [](const Rdata& d) { return d.ztyp == Drsankaku; });
    if (out_.store.JwwTextKinds)
        for (int i = 1; i <= 10; ++i)
            out_.store.JwwTextKinds->stylesAsOpened[i - 1] = out_.canvas.FMyMoziRetu[i];
    out_.store.Filedata_take(std::move(figures_));
    figures_ = {};
    if (!preview_)
        KeepFileHeader(doc_.JWWHd, out_);
}

void Conversion::Header()
{
    const JWWHead& hd = doc_.JWWHd;
    DocumentSettings& c = out_.canvas;
    LayerBarState& bar = out_.bar;
    Tdrawinp& store = out_.store;

    taken_.fill(false);
    store.All_clear();

    c.FPapa_No = JwwPaperOfCode(hd.m_nZumen);
    const PaperHalf half = Papa_Hanbun(c.FPapa_No);
    offX_ = half.x;
    offY_ = half.y;

    for (int g = 0; g < 16; ++g) {
        const JWWGLay& gl = hd.GLay[g];
        c.FGrupe_Scale[g] = gl.m_adScale;
        bar.LGCheck[g] = static_cast<uint8_t>(Zyoutai_Henkan(State(gl.m_anGLay, g, -1)));
        for (int l = 0; l < 16; ++l) {
            const uint16_t s = State(gl.m_nLay[l].m_aanLay, g, l);
            bar.LCheck[g][l] = static_cast<uint8_t>(Zyoutai_Henkan(s));
            if (Kakikomi_Hantei(s))
                bar.FR_ban[g] = static_cast<uint8_t>(l);
        }
        // A protected group or layer is shown and not edited, as a
        // partner's locked layer is; a save gives the protection back while
        // it is not made editable here.
        const auto protect = [](uint8_t& state) { state = std::min(state, LayerDisplayOnly); };
        if (gl.m_anGLayProtect != 0)
            protect(bar.LGCheck[g]);
        for (int l = 0; l < 16; ++l)
            if (gl.m_nLay[l].m_aanLayProtect != 0)
                protect(bar.LCheck[g][l]);
    }

    const uint32_t w = hd.m_nWriteGLay;
    if (w > 15)
        Refuse(QStringLiteral("書込みレイヤグループ %1 は扱えません（0～15）。").arg(w));
    c.FWriteGrupe_No = static_cast<uint8_t>(w);
    bar.FRG_ban = static_cast<uint8_t>(w);
    c.FWriteReiya_No = bar.FR_ban[w];
    bar.FWriteGrupe_No = static_cast<uint8_t>(w);
    bar.FWriteReiya_No = bar.FR_ban[w];

    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l) {
            const uint8_t e = std::min(bar.LGCheck[g], bar.LCheck[g][l]);
            store.FRead_Check[g][l] = e;
            bar.Read_Check[g][l] = e;
        }

    c.Color = options_.background ? Colour(hd.m_Pen[0].m_m_aPenColor, 0, false)
                                  : options_.startBackground;
    // The preview shows the file's own pen 0 as well; an open keeps the
    // program's.
    const int firstPen = preview_ ? 0 : 1;
    for (int i = firstPen; i <= 9; ++i) {
        if (options_.colours) {
            c.Pen_color[i] = Colour(hd.m_Pen[i].m_m_aPenColor, i, false);
            c.PrPen_color[i] = Colour(hd.m_PrtPen[i].m_aPrtpenColor, i, true);
        }
        const uint32_t width = hd.m_PrtPen[i].m_anPrtPenWidth;
        if (width > 0x7FFFFFFFu)
            Refuse(QStringLiteral("ペン%1 の印刷線幅 %2 は扱えません。").arg(i).arg(width));
        c.Pen_width[i] = static_cast<uint8_t>(Byte_Hani(static_cast<int32_t>(width)));
        c.Pen_Tenkei[i] = static_cast<float>(hd.m_PrtPen[i].m_adPrtTenHankei);
    }

    for (int i = 1; i <= 10; ++i) {
        const JWWMoji& k = hd.m_Moji[i - 1];
        Rmoziretu2& s = c.FMyMoziRetu[i];
        s.Haba = static_cast<uint16_t>(Word_Hani(R(k.m_adMojiX)));
        s.takasa = static_cast<uint16_t>(Word_Hani(R(k.m_adMojiy)));
        s.Pitch = static_cast<int16_t>(SmallInt_Hani(R(k.m_adMojiD)));
    }

    // What the file's kinds were, for a save to give back while the
    // styles stay as the open leaves them (taken in Finish).
    Tdrawinp::JwwTextKindTable kinds;
    for (int i = 0; i < 10; ++i) {
        const JWWMoji& k = hd.m_Moji[i];
        kinds.kinds[i] = {k.m_adMojiX, k.m_adMojiy, k.m_adMojiD, k.m_anMojiCol};
    }
    store.JwwTextKinds = kinds;

    model::ProgramRecords& records = out_.records;
    records.FirstSeta.JwFile_Koment = hd.m_strMemo.text();
    for (int i = 0; i < 256; ++i)
        records.Names.keepLayerName(i / 16, i % 16, hd.m_aStrLayName[i].text());
    for (int g = 0; g < 16; ++g)
        records.Names.keepGroupName(g, hd.m_aStrGLayName[g].text());
}

void Conversion::Line(const CDataSen& s, const Heads& h, const Placement& t)
{
    // Made in its place at the end of the list, not copied there.
    Rdata& d = figures_.next();
    SetHead(out_.store.FKept, d, DrSen, h.own, h.own.m_nPenStyle, Pen(h.own.m_nPenColor), h.place);
    if (!Shown(d)) {
        figures_.keepLast(false);
        return;
    }
    if (t.block) {
        const Point a = Shifted(TurnedThenScaled({s.m_start_x, s.m_start_y}, t, t.ang), t);
        const Point b = Shifted(TurnedThenScaled({s.m_end_x, s.m_end_y}, t, t.ang), t);
        d.x1 = a.x;
        d.y1 = a.y;
        d.x2 = b.x;
        d.y2 = b.y;
    } else {
        // Outside blocks a point of the file moved onto the paper, worked
        // out in place: most figures of a drawing are such lines.
        d.x1 = s.m_start_x + offX_;
        d.y1 = s.m_start_y + offY_;
        d.x2 = s.m_end_x + offX_;
        d.y2 = s.m_end_y + offY_;
    }
    figures_.keepLast(Finite({d.x1, d.y1, d.x2, d.y2}));
}

void Conversion::Ten(const CDataTen& p, const Heads& h, const Placement& t)
{
    // A point at the paper's centre (or a block's origin) is the origin
    // mark a JWW file carries, not a figure.
    if (std::abs(p.m_start_x) <= 0.0001 && std::abs(p.m_start_y) <= 0.0001)
        return;
    if (h.flag.m_sFlg == PointSkipFlag)
        return;
    Rdata d = NewFigure(out_.store.FKept, DrTen, h.own, h.own.m_nPenStyle, Pen(h.own.m_nPenColor), h.place);
    if (!Shown(d))
        return;
    Point q{p.m_start_x, p.m_start_y};
    if (t.block)
        q = Rotate(Scale(q, t), t.ang); // scaled first, then turned, whatever the angle
    q = Shifted(q, t);
    if (!Finite({q.x, q.y}))
        return;
    d.tx1 = q.x;
    d.ty1 = q.y;
    d.tkakudo = p.m_bKariten;
    // The code, turn and scale a point of style 100 has in the file, for a
    // save to give back; the drawing shows the point as a plain one. From a
    // block they stay the definition's.
    if (h.own.m_nPenStyle == JwwSpecialPointStyle) {
        d.tdmy1 = p.m_nCode;
        d.tdmy2 = p.m_radKaitenKaku;
        d.tdmy3 = p.m_dBairitsu;
        d.tdflg1 = JwwPointFigureKept;
    }
    figures_.add(d);
}

void Conversion::Enko(const CDataEnko& e, const Heads& h, const Placement& t)
{
    if (e.m_bZenEnFlg > 0xFFFF)
        Refuse(QStringLiteral("円の全円フラグ %1 は扱えません（65535 まで）。").arg(e.m_bZenEnFlg));
    Rdata d = NewFigure(out_.store.FKept, Dren, h.own, h.own.m_nPenStyle, Pen(h.own.m_nPenColor), h.place);
    if (!Shown(d))
        return;

    Point c{e.m_start_x, e.m_start_y};
    if (t.block) // the stored rotation decides here, not the derived angle
        c = t.rot == 0 ? Scale(c, t) : Scale(Rotate(c, t.ang), t);
    c = Shifted(c, t);

    double r = std::abs(t.bx * e.m_dHankei);
    if (std::isinf(r))
        r = 0;
    const double henpei = std::abs(e.m_dHenpeiRitsu * t.bx / t.by);

    auto [start, end] = ArcEndsRead(e.m_radKaishiKaku, e.m_radEnkoKaku, t.ang);
    if (e.m_bZenEnFlg == 1) {
        start = 0;
        end = 0;
    } else if (std::abs(start - end) < 0.001) {
        return;
    }
    double tilt = Kakudo_Seiki(e.m_radKatamukiKaku * kRadToDeg);

    // A mirrored block mirrors the arc's ends (the new start is the mirrored
    // end) and its tilt.
    jwblocks::MirrorArc(r, t.bx, t.by, start, end, tilt);
    if (r == 0 || henpei == 0)
        return;
    if (!Finite({c.x, c.y, r, start, end, tilt, henpei}))
        return;
    d.ex1 = c.x;
    d.ey1 = c.y;
    d.r = r;
    d.kaisikaku = start;
    d.syurokaku = end;
    d.katamuki = tilt;
    d.henpei = henpei;
    figures_.add(d);
}

void Conversion::Moji(const CDataMoji& m, const CData& typ, const Heads& h, const Placement& t)
{
    Rdata d =
        NewFigure(out_.store.FKept, DrMozi, h.own, typ.m_nPenStyle, MojiCol_Henkan(h.own.m_nPenColor), h.place);
    if (!Shown(d))
        return;
    // The whole word goes back with the text, its low byte from y_t.
    out_.store.FKept.update(d, [&](model::FigureKept& k) { k.jwwFlags = h.flag.m_sFlg; });
    if (t.block) {
        if (h.flag.m_sFlg > 255)
            Refuse(QStringLiteral("ブロックの文字のフラグ %1 は扱えません（255 まで）。")
                       .arg(h.flag.m_sFlg));
        d.y_t = static_cast<uint8_t>(h.flag.m_sFlg);
    } else {
        // The vertical-writing flag travels in the low byte.
        d.y_t = static_cast<uint8_t>(h.flag.m_sFlg & 0xFF);
    }
    // Turned by the rotation alone, without the half turn of a mirror.
    const Point a = Shifted(TurnedThenScaled({m.m_start_x, m.m_start_y}, t, t.rd), t);
    const Point b = Shifted(TurnedThenScaled({m.m_end_x, m.m_end_y}, t, t.rd), t);
    const double angle = t.block ? Kakudo_Seiki(m.m_degKakudo + t.ang) : m.m_degKakudo;
    const double height = m.m_dSizeY * t.by;
    const double width = m.m_dSizeX * t.bx;
    const double spacing = m.m_dKankaku * t.bx;
    if (!Finite({a.x, a.y, b.x, b.y, angle, height, width, spacing}))
        return;
    d.mx1 = a.x;
    d.my1 = a.y;
    d.mx2 = b.x;
    d.my2 = b.y;
    d.kakudo = angle;
    d.m_h = R(height);
    d.m_w = R(width);
    d.m_pt = SmallInt_Hani(R(spacing));
    d.itaric = t.block ? 0 : (m.m_nMojiShu >= 1000 ? 1 : 0);
    d.futosa = t.block ? 4 : 1;
    d.f_no = 1;

    int no = 0;
    MoziRetu_Kensaku(no, d.m_w, d.m_h, m.m_strFontName.text(), d.col, d.m_pt);
    d.no = static_cast<uint8_t>(no);
    // A text of a block goes back as a text of its own, in the size of its
    // insertion: the kind belongs to the definition.
    if (!t.block)
        KeepTextKind(out_.store.FKept, d, m, h.own.m_nPenWidth, {d.m_w, d.m_h, d.m_pt});
    // A blank text keeps the style it claimed but makes no figure.
    const QString text = m.m_string.text();
    if (Trim(text).isEmpty())
        return;
    Tdrawinp& store = out_.store;
    store.FStrList.append(text + suffix_);
    d.s = static_cast<int32_t>(store.FStrList.size() - 1);
    figures_.add(d);
}

bool Conversion::BundledPicture(const CDataMoji& m, std::vector<bool>& placed)
{
    PictureText pic;
    if (m.m_degKakudo != 0 || !ReadPictureText(m.m_string.text(), pic))
        return false;
    size_t i = 0;
    while (i < doc_.JwwImage.size() &&
           !SamePictureName(pic.name, doc_.JwwImage[i].m_aStrTempGazouName.text()))
        ++i;
    if (i == doc_.JwwImage.size())
        return false;
    const Rdata head =
        NewFigure(out_.store.FKept, DrMozi, m.Root, m.Root.m_nPenStyle, Pen(m.Root.m_nPenColor), m.Root);
    if (!Shown(head))
        return false;
    // The text's base point is the picture's lower left corner.
    const double x1 = m.m_start_x + offX_, y1 = m.m_start_y + offY_;
    const double x2 = x1 + pic.width, y2 = y1 + pic.height;
    if (!Finite({x1, y1, x2, y2}))
        return false;
    const CDataBundleImage& image = doc_.JwwImage[i];
    JwwBundledPicture bundled;
    bundled.image = {image.m_aStrTempGazouName.cp932(), image.m_bImage};
    bundled.textRecord = Jww_TextRecordBytes(m);
    bool made = false;
    try {
        made = out_.store.BitMapdata_addBundled(x1, y1, x2, y2, head.glp, head.lay, pic.name,
                                                std::move(bundled), out_.canvas.Fjpgtobmp);
    } catch (const PictureLoadError&) {
        made = false; // stays the text it came as, its image kept beside
    }
    if (made)
        placed[i] = true;
    return made;
}

void Conversion::Sunpou(const CDataSunpou& s, const Placement& t)
{
    const CData& dim = s.Root;
    Line(s.Sen, {s.Sen.Root, dim, dim}, t);
    // Outside blocks the value text takes its line type from the dimension.
    Moji(s.Moji, t.block ? s.Moji.Root : dim, {s.Moji.Root, dim, dim}, t);
    if (s.m_bSxfMode == 0)
        return;
    Line(s.m_SenHo1, {s.m_SenHo1.Root, dim, dim}, t);
    Line(s.m_SenHo2, {s.m_SenHo2.Root, dim, dim}, t);
    for (const CDataTen* p : {&s.m_Ten1, &s.m_Ten2, &s.m_TenHo1, &s.m_TenHo2})
        Ten(*p, {p->Root, dim, t.block ? dim : p->Root}, t);
}

void Conversion::Solid(const CDataSolid& s, const Heads& h, const Placement& t)
{
    Rdata d = NewFigure(out_.store.FKept, Drsankaku, h.own, h.own.m_nPenStyle, Pen(h.own.m_nPenColor), h.place);
    if (!Shown(d))
        return;
    // What the file gave is kept for the save: its colour number and line
    // type byte, and its own colour, in which it is filled.
    d.pscol = h.own.m_nPenColor <= 0xFF ? static_cast<uint8_t>(h.own.m_nPenColor) : 0;
    d.pflg2 = static_cast<uint8_t>(h.own.m_nPenStyle);
    if (h.own.m_nPenColor == JwwSolidOwnColourPen) {
        d.psolid = SolidOwnColour;
        d.pdmy1 = s.m_Color;
    }
    Point q[4] = {{s.m_start_x, s.m_start_y},
                  {s.m_end_x, s.m_end_y},
                  {s.m_DPoint2_x, s.m_DPoint2_y},
                  {s.m_DPoint3_x, s.m_DPoint3_y}};
    for (Point& p : q) {
        p = t.block ? Shifted(TurnedThenScaled(p, t, t.ang), t) : Point{p.x + offX_, p.y + offY_};
        if (!Finite({p.x, p.y}))
            return;
    }
    std::array<Rdata, 2> records;
    const int n = JwwSolidRecords(d, {{{q[0].x, q[0].y}, {q[1].x, q[1].y}, {q[2].x, q[2].y}, {q[3].x, q[3].y}}}, records);
    for (int i = 0; i < n; ++i)
        solids_ |= figures_.add(records[size_t(i)]);
}

void Conversion::MoziRetu_Kensaku(int& no, int32_t w, int32_t h, const QString& font,
                                  uint8_t col, int32_t pt)
{
    suffix_.clear();
    const QString stored =
        model::CutToCp932Bytes(font.isEmpty() ? kDefaultFont : font, FontNameBytes);
    const auto haba = static_cast<uint16_t>(Word_Hani(w));
    const auto takasa = static_cast<uint16_t>(Word_Hani(h));
    const auto pitch = static_cast<int16_t>(SmallInt_Hani(pt));
    DocumentSettings& c = out_.canvas;
    const TColor colour = c.Pen_color[Col_Henkan(col)];
    for (int i = 1; i <= 60; ++i) {
        Rmoziretu2& style = c.FMyMoziRetu[i];
        if (!taken_[i]) {
            style.Haba = haba;
            style.takasa = takasa;
            style.Pitch = pitch;
            // The style takes the colour of the text's pen (the file's or the
            // program's), so that a text shows, and is written back, in
            // the pen it was read with.
            style.col = colour;
            if (options_.fontNames) {
                style.fontname = stored;
                style.Pfontname = stored;
            }
            taken_[i] = true;
            no = i;
            return;
        }
        // A style of another font is another style: a text never shows in
        // a font it was not written in.
        const bool same = style.Haba == haba && style.takasa == takasa && style.Pitch == pitch &&
                          style.col == colour &&
                          (!options_.fontNames || style.fontname == stored);
        if (same) {
            no = i;
            return;
        }
        no = 60;
        if (i == 60)
            suffix_ = Format(QStringLiteral("##%d/%d/%d/0/0/0"), w, h, pt);
    }
}

bool ReadPictureText(const QString& text, PictureText& out)
{
    if (!text.startsWith(model::ryj::PictureLinePrefix))
        return false;
    PictureText pic;
    pic.fields = text.mid(model::ryj::PictureLinePrefix.size()).split(u',');
    // The name, the size and at most the four numbers of how it is shown.
    if (pic.fields.size() < 3 || pic.fields.size() > 7 || pic.fields[0].isEmpty())
        return false;
    std::array<double, 6> v{0, 0, 0, 0, 1, 0};
    for (qsizetype k = 1; k < pic.fields.size(); ++k)
        if (!TryStrToFloat(pic.fields[k], v[size_t(k - 1)]) || !std::isfinite(v[size_t(k - 1)]))
            return false;
    if (!(v[0] > 0 && v[1] > 0) || v[2] != 0 || v[3] != 0 || v[4] != 1 || v[5] != 0)
        return false;
    pic.name = pic.fields[0];
    pic.width = v[0];
    pic.height = v[1];
    out = std::move(pic);
    return true;
}

bool SamePictureName(const QString& inText, const QString& inList)
{
    static const QString mark = QStringLiteral("%temp%");
    const auto bare = [](const QString& name) {
        return name.startsWith(mark, Qt::CaseInsensitive) ? QStringView(name).mid(mark.size())
                                                          : QStringView(name);
    };
    return bare(inText) == bare(inList);
}

} // namespace jwwopen

uint8_t JwwPaperOfCode(uint32_t m_nZumen)
{
    if (m_nZumen <= 4 || (m_nZumen >= 8 && m_nZumen <= 14))
        return static_cast<uint8_t>(m_nZumen);
    return 11;
}

TJww_OpSaobj::TJww_OpSaobj(const QString& _Filename) : Filename(_Filename) {}

bool TJww_OpSaobj::Open(const JwwDocument& doc, JwwDrawingParts Mycadbox,
                        const RJwwOpenSettei& options, uint8_t, QString* reason)
{
    return convert(doc, Mycadbox, options, false, reason);
}

bool TJww_OpSaobj::Open_view(const JwwDocument& doc, JwwDrawingParts Mycadbox,
                             const RJwwOpenSettei& options, uint8_t, QString* reason)
{
    return convert(doc, Mycadbox, options, true, reason);
}

bool TJww_OpSaobj::convert(const JwwDocument& doc, JwwDrawingParts Mycadbox,
                           const RJwwOpenSettei& options, bool preview, QString* reason)
{
    return jwwopen::Guarded(reason, [&] {
        jwwopen::Conversion(doc, Mycadbox, options, preview).Run();
        kpapaNo = Mycadbox.canvas.FPapa_No;
    });
}
