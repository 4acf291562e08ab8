#include "exchange/transform/exchange_result_reader.h"

#include "exchange/transform/exchange_file_writer.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

#include <cmath>

namespace transform {

namespace {

// The value of an attribute record: the whole number after its two letters,
// or `fallback` when there is none or it lies outside [lo, hi]. The one-byte
// attributes would otherwise wrap, and a pen, line type or style the drawing
// does not have would stop the appenders halfway through a result.
uint8_t Attribute(const QString& T, int lo, int hi, uint8_t fallback)
{
    int32_t v = 0;
    if (!TryStrToInt(Trim(T.mid(2)), v) || v < lo || v > hi)
        return fallback;
    return static_cast<uint8_t>(v);
}

double Number(const QString& s, double fallback) { return StrToFloatDef(s, fallback); }

bool IsTextKeyword(const QString& k)
{
    static const QStringList keys{QStringLiteral("ch"), QStringLiteral("cs"),
                                  QStringLiteral("cr"), QStringLiteral("co"),
                                  QStringLiteral("cp"), QStringLiteral("ct"),
                                  QStringLiteral("cz"), QStringLiteral("c2")};
    return keys.contains(k);
}

// The angle of a text from its record's four values: an axis direction
// where one of the last two is 0; otherwise the last two are an end point
// when they are large beside the start, else a direction from the start.
double TextAngle(double V0, double V1, double V2, double V3, double x1, double y1, double x2,
                 double y2)
{
    double a;
    if (V2 == 0 && V3 > 0)
        a = 90;
    else if (V2 == 0 && V3 < 0)
        a = 270;
    else if (V2 > 0 && V3 == 0)
        a = 0;
    else if (V2 < 0 && V3 == 0)
        a = 180;
    else if (V2 == 0 && V3 == 0)
        a = 0;
    else if (std::fabs(V2) > 0.8 * std::fabs(V0) || std::fabs(V3) > 0.8 * std::fabs(V1))
        a = VectorAngleDeg(V0, V1, V2, V3);
    else
        a = VectorAngleDeg(x1, y1, x2, y2);
    return AngleNormalize(a);
}

// A record a drawing can hold: every value a finite number, and every
// coordinate and radius within FarthestResultValue.
bool Holdable(const RGdata& g)
{
    if (!AllFinite({g.x1, g.y1, g.x2, g.y2, g.r, g.henpei, g.kaisikaku, g.syurokaku, g.katamuki}))
        return false;
    for (const double v : {g.x1, g.y1, g.x2, g.y2, g.r})
        if (std::fabs(v) > FarthestResultValue)
            return false;
    return true;
}

// A field that names a number no drawing holds ("nan", "inf", "-Infinity"),
// which would otherwise read as the default 0.
bool NamesNoNumber(const QString& field)
{
    QStringView f(field);
    if (f.startsWith(u'+') || f.startsWith(u'-'))
        f = f.mid(1);
    return f.compare(u"nan", Qt::CaseInsensitive) == 0 || f.compare(u"inf", Qt::CaseInsensitive) == 0 ||
           f.compare(u"infinity", Qt::CaseInsensitive) == 0;
}

} // namespace

TGaiYomu::TGaiYomu(int _Wlg, int _Wly, int _lt, int _lc, int _pn, int _cn,
                   const std::array<double, 16>& _Grupe_Scale, const QString& _Fpath,
                   const Tpointdbl& _Genten)
    : lt(static_cast<uint8_t>(_lt)), lc(static_cast<uint8_t>(_lc)),
      pn(static_cast<uint8_t>(_pn)), cn(static_cast<uint8_t>(_cn)), Wlg(_Wlg), Wly(_Wly),
      FilePath(ExchangeFolder(_Fpath)), Filename(QString::fromUtf16(ExchangeFileName)),
      GGrupe_Scale(_Grupe_Scale)
{
    if (Wlg < 0 || Wlg > 15) {
        error_ = QStringLiteral("write group out of range");
        return;
    }
    const double s = GGrupe_Scale[static_cast<size_t>(Wlg)];
    GGenten = {_Genten.x * s, _Genten.y * s};
    loaded_ = GFileopen(FilePath + Filename);
}

TGaiYomu::~TGaiYomu() = default;

bool TGaiYomu::GFileopen(const QString& _filename)
{
    QStringList lines;
    // Read as the batch files are: a script written here writes UTF-8, a
    // program of the exchange partners code page 932, whose Japanese text
    // is practically never valid UTF-8.
    if (!platform::TextFile::ReadLines(_filename, lines, platform::TextEncoding::Utf8, &error_))
        return false;
    FFileList = std::move(lines);
    loaded_ = true;
    error_.clear();
    return true;
}

TGaiYomu::Yomu TGaiYomu::G_Yomu()
{
    D_kazu = 0;
    Dbairitu = 1;
    leftOut = 0;
    MyGdata.clear();
    if (!loaded_)
        return Yomu::Unreadable;
    for (const QString& line : FFileList) {
        const QString T = TrimLeft(line);
        if (Trim(T).isEmpty())
            continue;
        if (T.startsWith(u"lc"))
            lc = Attribute(T, ResultPenMin, ResultPenMax, 1);
        else if (T.startsWith(u"lt"))
            lt = Attribute(T, ResultLineTypeMin, ResultLineTypeMax, 1);
        else if (T.startsWith(u"pn"))
            pn = Attribute(T, ResultPenMin, ResultPenMax, 2);
        else if (T.startsWith(u"cn"))
            cn = Attribute(T, ResultStyleMin, ResultStyleMax, 2);
        else if (T.startsWith(u"by"))
            Dbairitu = Number(Trim(T.mid(2)), 1);
        else if (Token_Bun(T)) {
            platform::MessageDlg(QString::fromUtf16(NotRunMessage), platform::MsgKind::Confirmation,
                                 platform::MbOK);
            return Yomu::NotRun;
        } else
            Gdata_Add();
    }
    return Yomu::Read;
}

bool TGaiYomu::Token_Bun(const QString& L)
{
    if (L.startsWith(u"hq"))
        return true;
    Y_token.fill(QStringLiteral("0"));
    const QString line = Trim(L);
    QStringView rest(line);
    size_t stored = 0;
    for (int round = 0; round < 61 && stored < Y_token.size() && !rest.isEmpty(); ++round) {
        if (rest.startsWith(u'"')) {
            Y_token[stored++] = rest.mid(1).toString();
            break;
        }
        const qsizetype blank = rest.indexOf(u' ');
        const QString piece = Trim((blank < 0 ? rest : rest.left(blank)).toString());
        rest = blank < 0 ? QStringView() : rest.mid(blank + 1);
        if (!piece.isEmpty())
            Y_token[stored++] = piece;
    }
    return false;
}

void TGaiYomu::Gdata_Add()
{
    const double first = Number(Y_token[0], -1000000);
    const bool plainLine = first > -1000000;
    const QString key = plainLine ? QString() : Y_token[0];
    const size_t v0 = plainLine ? 0 : 1;
    bool named = false; // a value named "nan" or "inf"
    const auto V = [&](size_t i) {
        named = named || NamesNoNumber(Y_token[v0 + i]);
        return Number(Y_token[v0 + i], 0);
    };
    const double D = Dbairitu, Gx = GGenten.x, Gy = GGenten.y;

    RGdata g;
    if (plainLine) {
        g.Dtyp = 0;
        g.typ = lt;
        g.col = lc;
        g.x1 = V(0) * D + Gx;
        g.y1 = V(1) * D + Gy;
        g.x2 = V(2) * D + Gx;
        g.y2 = V(3) * D + Gy;
    } else if (key == u"pt") {
        g.Dtyp = 2;
        g.typ = 1;
        g.col = pn;
        g.x1 = V(0) * D + Gx;
        g.y1 = V(1) * D + Gy;
    } else if (key == u"ci") {
        g.Dtyp = 1;
        g.typ = lt;
        g.col = lc;
        g.x1 = V(0) * D + Gx;
        g.y1 = V(1) * D + Gy;
        g.r = std::fabs(V(2) * D);
        g.kaisikaku = AngleNormalize(V(3));
        g.syurokaku = AngleNormalize(V(4));
        g.henpei = std::fabs(V(5));
        if (g.henpei <= 0.01 || std::fabs(g.henpei - 1) < 0.01)
            g.henpei = 1;
        g.katamuki = AngleNormalize(V(6));
    } else if (IsTextKeyword(key) || key == u"cv") {
        g.Dtyp = key == u"cv" ? 4 : 3;
        g.typ = 1;
        g.col = 3;
        g.MoziNo = cn;
        g.x1 = V(0) * D + Gx;
        g.y1 = V(1) * D + Gy;
        g.x2 = V(2) * D + g.x1;
        g.y2 = V(3) * D + g.y1;
        g.katamuki = TextAngle(V(0), V(1), V(2), V(3), g.x1, g.y1, g.x2, g.y2);
        g.str = Y_token[5];
    } else {
        return;
    }
    // A value beyond the double range (a large value times a large "by"),
    // or named as no number, has no place in a drawing: the line is left
    // out and counted.
    if (named || !Holdable(g)) {
        ++leftOut;
        return;
    }
    MyGdata.push_back(std::move(g));
    D_kazu = static_cast<int32_t>(MyGdata.size());
}

} // namespace transform
