/*
 * Turns typed text into numbers, formats checked values for a report and does small geometry and
 * soil calculations. The two parsers share WithoutBlanks, and they and PolygonCentroid answer with
 * a bool while writing results through reference arguments.
 */
#include "calccore/report_number_helpers.h"

#include "kernel/format.h"
#include "kernel/parse.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace calccore {

namespace {

QString WithoutBlanks(const QString& text)
{
    QString s = text;
    s.remove(u' ');
    return s;
}

} // namespace

void FormatJudge(uint8_t kind, QString& text, double a, double b)
{
    if (kind == 1)
        text = a >= b ? Format(QStringLiteral(" <%6.2f(KN/m2) 判定 OK"), a)
                      : Format(QStringLiteral(" >%6.2f(KN/m2) 判定 NG"), a);
    else if (kind == 2)
        text = a >= b ? Format(QStringLiteral(" >%6.2f 判定 OK"), b)
                      : Format(QStringLiteral(" <%6.2f 判定 NG"), b);
}

bool ParseFloatText(const QString& text, double& out)
{
    const QString s = WithoutBlanks(text);
    if (s.isEmpty()) {
        out = 0;
        return true;
    }
    double v = 0;
    // The range test comes before the cast, because converting a double beyond float's range is
    // undefined.
    if (!TryStrToFloat(s, v) || std::fabs(v) > FLT_MAX)
        return false;
    out = static_cast<float>(v);
    return true;
}

bool ParseIntText(const QString& text, int32_t& out)
{
    const QString s = WithoutBlanks(text);
    if (s.isEmpty()) {
        out = 0;
        return true;
    }
    return TryStrToInt(s, out);
}

void FormatNonZero(QString& text, double x)
{
    text = x == 0 ? QString() : Format(QStringLiteral("%-3.2f"), x);
}

bool PolygonCentroid(int k, std::span<const double> x, std::span<const double> y,
                     std::span<double> a, std::span<double> gx, std::span<double> gy, double& cx,
                     double& cy)
{
    if (k < 0)
        return false;
    const size_t vertices = static_cast<size_t>(k) + 1, sums = vertices + 1;
    if (x.size() < vertices || y.size() < vertices || a.size() < sums || gx.size() < sums ||
        gy.size() < sums)
        return false;
    const size_t total = vertices;
    // The last vertex pairs with vertex 0, which closes the outline. Reversing the direction of
    // travel flips the sign of a, gx and gy together, so the centroid stays the same. The unit
    // square (0,0), (0,1), (1,1), (1,0) sums to area 1 and moments 0.5 and 0.5, so cx = cy = 0.5.
    for (size_t i = 0; i < vertices; ++i) {
        const size_t j = i == vertices - 1 ? 0 : i + 1;
        const double dx = x[j] - x[i], dy = y[j] - y[i];
        a[i] = dx * 0.5 * (y[j] + y[i]);
        gx[i] = dx * 0.5 * (dy * (1.0 / 3.0) * (y[j] + 2 * y[i]) + y[i] * y[i]);
        gy[i] = (dx * (1.0 / 3.0) * (x[j] + 2 * x[i]) + x[i] * x[i]) * (-0.5 * dy);
        a[total] += a[i];
        gx[total] += gx[i];
        gy[total] += gy[i];
    }
    // The rows and sums are already written when this returns false.
    if (a[total] == 0)
        return false;
    cx = gy[total] / a[total];
    cy = gx[total] / a[total];
    return true;
}

double ActiveEarthCoef(double phi)
{
    // For φ = 30 this is tan(30°) squared, about 0.333.
    const double t = std::tan((45 - phi / 2) * std::numbers::pi / 180);
    return t * t;
}

double LinearInterp(double first, double last, double len, double x)
{
    if (len == 0)
        return first;
    // With first 10, last 4, len 3 and x 1 this gives 4 + 6 * 2 / 3 = 8.
    return last + (first - last) * (len - x) / len;
}

} // namespace calccore
