// The centre of rigidity and the eccentricity of a plan (kind 16): plain
// numbers written as texts are axial forces, numbers marked with a "K" are
// the horizontal stiffnesses of resisting elements in the text's direction.
// The results are texts written straight into the drawing below the origin
// of the counted texts.

#include "commands/area/tabulation_object.h"

#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/text/jtext_utils.h"
#include "platform/message_box.h"

#include <cmath>

namespace {

// The text of a number as the rigidity calculation reads it: half width,
// trimmed.
QString RigidityText(const QString& s) { return Trim(ToHalfWidth(s)); }

// Only the ASCII letters are raised, so that a "ｋ" left in full width is not
// taken for a marker.
QString AsciiUpper(QString s)
{
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return s;
}

double ReadNumber(const QString& s)
{
    double v = 0;
    return TryStrToFloat(s, v) ? v : 0.0;
}

void RigidityMessage(const QString& text)
{
    platform::MessageDlg(text, platform::MsgKind::Information, platform::MbOK);
}

} // namespace

double HensinFe(double R)
{
    if (R <= 0.15)
        return 1.0;
    if (R < 0.3)
        return 1.0 + 0.5 * (R - 0.15) / 0.15;
    return 1.5;
}

void TKaberyouobj::HensinKeisan(const QStringList& _StrList)
{
    HyouStrData.clear();
    Data.clear();
    HyouData.clear();

    // The stiffness of a text, 0 when it is no "K" text.
    const auto stiffness = [](const QString& u) {
        const qsizetype at = u.indexOf(u'K');
        if (at < 0)
            return 0.0;
        QString rest = u;
        rest.remove(at, 1);
        return ReadNumber(rest);
    };

    double x0 = 100000.0, y0 = 100000.0;
    for (const Rdata& t : SyukeiData) {
        const QString u = AsciiUpper(RigidityText(_StrList.value(t.s)));
        if (u.contains(u'K') || ReadNumber(u) != 0) {
            x0 = std::min(x0, t.mx1);
            y0 = std::min(y0, t.my1);
        }
    }

    double sumN = 0, SNx = 0, SNy = 0;
    for (const Rdata& t : SyukeiData) {
        QString s = RigidityText(_StrList.value(t.s));
        s.remove(u',');
        const double N = ReadNumber(s);
        if (N == 0)
            continue;
        sumN += N;
        SNx += N * (t.mx1 - x0);
        SNy += N * (t.my1 - y0);
    }

    struct Element {
        double x, y, Kx, Ky;
    };
    std::vector<Element> elements;
    double sumKx = 0, sumKy = 0, SKx = 0, SKy = 0;
    for (const Rdata& t : SyukeiData) {
        const double k = stiffness(AsciiUpper(RigidityText(_StrList.value(t.s))));
        if (k == 0)
            continue;
        // A text turned by 90 degrees has an end point a rounding off the
        // axis; its crumb of a part across would pass the direction checks
        // and make the elastic radius endless. Along an axis the element
        // counts wholly in its direction, as the wall lines do.
        double Kx = 0, Ky = 0, kakudo = 0;
        switch (HoukouHantei(t.mx1, t.my1, t.mx2, t.my2, kakudo)) {
        case 0: Kx = k; break;
        case 1: Ky = k; break;
        default: KabeBunkai(t.mx1, t.my1, t.mx2, t.my2, k, Kx, Ky); break;
        }
        sumKx += Kx;
        sumKy += Ky;
        SKx += Ky * (t.mx1 - x0);
        SKy += Kx * (t.my1 - y0);
        elements.push_back({t.mx1 - x0, t.my1 - y0, Kx, Ky});
    }

    if (sumN == 0)
        return RigidityMessage(QStringLiteral(u"軸力ﾃﾞｰﾀｰがありません。"));
    if (sumKx == 0 && sumKy == 0)
        return RigidityMessage(QStringLiteral(u"両方向の水平剛性ﾃﾞｰﾀｰがありません。"));
    if (sumKy == 0)
        return RigidityMessage(QStringLiteral(u"Ｙ方向の水平剛性ﾃﾞｰﾀｰがありません。"));
    if (sumKx == 0)
        return RigidityMessage(QStringLiteral(u"Ｘ方向の水平剛性ﾃﾞｰﾀｰがありません。"));

    const double f = scale / 1000;
    const double Gx = SNx / sumN * f, Gy = SNy / sumN * f;
    const double lx = SKx / sumKy * f, ly = SKy / sumKx * f;
    double kR = 0;
    for (const Element& e : elements)
        kR += e.Ky * std::pow(e.x * f - lx, 2) + e.Kx * std::pow(e.y * f - ly, 2);
    // Without torsional stiffness, or with a total of the wrong sign, the
    // elastic radii have no value: the ratios would be meaningless numbers.
    if (!(kR > 0) || sumKx < 0 || sumKy < 0)
        return RigidityMessage(QStringLiteral(u"ねじり剛性が計算できません。"));
    const double rex = std::sqrt(kR / sumKx), rey = std::sqrt(kR / sumKy);
    const double Rex = std::fabs(ly - Gy) / rex, Rey = std::fabs(lx - Gx) / rey;

    ResultText(QStringLiteral(u"重心"), SNx / sumN + x0, SNy / sumN + y0);
    ResultText(QStringLiteral(u"剛心"), SKx / sumKy + x0, SKy / sumKx + y0);
    ResultText(Format(QStringLiteral(u"剛心(m) lx=%6.3f ly=%6.3f"), lx, ly), x0, y0 - 15.5);
    ResultText(Format(QStringLiteral(u"重心(m) Gx=%6.3f Gy=%6.3f"), Gx, Gy), x0, y0 - 21.0);
    ResultText(Format(QStringLiteral(u"偏心距離(m) ex=|lx-Gx|=%4.3f ey=|ly-Gy|=%4.3f"),
                      std::fabs(lx - Gx), std::fabs(ly - Gy)),
               x0, y0 - 26.5);
    ResultText(Format(QStringLiteral(u"水平剛性 ΣKx=%6.3f ΣKy=%6.3f"), sumKx, sumKy), x0,
               y0 - 32.0);
    ResultText(Format(QStringLiteral(u"ねじり剛性 kR=%6.3f"), kR), x0, y0 - 37.5);
    ResultText(Format(QStringLiteral(u"弾力半径 rex=%6.3f rey=%6.3f"), rex, rey), x0, y0 - 43.0);
    ResultText(Format(QStringLiteral(u"偏心率 Rex=%6.3f Rey=%6.3f"), Rex, Rey), x0, y0 - 48.5);
    ResultText(Format(QStringLiteral(u"X方向 Fe=%4.3f  Y方向 Fe=%4.3f"), HensinFe(Rex),
                      HensinFe(Rey)),
               x0, y0 - 54.0);
}
