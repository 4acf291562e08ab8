#include "commands/area/measurement_texts.h"

#include "commands/area/area_rounding.h"
#include "kernel/format.h"
#include "kernel/numbers.h"

#include <cmath>

namespace {

// The three settings bytes index 0 lengths, 1 areas, 2 coordinates.
constexpr int kLength = 0;
constexpr int kArea = 1;
constexpr int kCoordinate = 2;

// Real millimetres over these give the unit of a unit byte: 0 m, 1 cm, any
// other value mm; square millimetres likewise for the area's units.
double UnitDivisor(uint8_t taniStyle)
{
    switch (taniStyle) {
    case 0: return 1000.0;
    case 1: return 10.0;
    default: return 1.0;
    }
}

double AreaUnitDivisor(uint8_t taniStyle)
{
    const double d = UnitDivisor(taniStyle);
    return d * d;
}

QString LengthUnit(uint8_t taniStyle)
{
    switch (taniStyle) {
    case 0: return QStringLiteral(" m");
    case 1: return QStringLiteral(" cm");
    default: return QStringLiteral(" mm");
    }
}

// "^u" raises what follows: the 2 of the area unit is drawn as a power.
QString AreaUnit(uint8_t taniStyle)
{
    switch (taniStyle) {
    case 0: return QStringLiteral("m^u2");
    case 1: return QStringLiteral("cm^u2");
    default: return QStringLiteral("mm^u2");
    }
}

QString CoordinateUnit(uint8_t taniStyle)
{
    switch (taniStyle) {
    case 0: return QStringLiteral("m");
    case 1: return QStringLiteral("cm");
    default: return QStringLiteral("mm");
    }
}

// The first point's paper coordinates, the origin of the relative lists.
Tpointdbl FirstPoint(const TSokuteiMenobj& m)
{
    const auto& pts = m.MyMenData();
    return pts.empty() ? Tpointdbl{} : Tpointdbl{pts.front().x, pts.front().y};
}

} // namespace

double SokuteiUnitFactor(uint8_t taniStyle) { return 1.0 / UnitDivisor(taniStyle); }

void SokuteiResultTexts(const TSokuteiMenobj& m, const RkoteiSun& sp, QString& moziRetu,
                        QString& moziRetu_a)
{
    const AreaRounding mode = AreaRoundingOf(sp.TaniMarume);
    auto shown = [mode](double v, uint8_t code) {
        return AreaNumberText(v, AreaDecimals(code), mode);
    };

    const QString lengthText =
        shown(m.Nagasa() / UnitDivisor(sp.TaniStyle[kLength]), sp.Tanikazu[kLength]);
    const QString lengthUnit = LengthUnit(sp.TaniStyle[kLength]);
    const QString areaText =
        shown(std::fabs(m.MenSeki()) / AreaUnitDivisor(sp.TaniStyle[kArea]), sp.Tanikazu[kArea]);
    const QString areaUnit = AreaUnit(sp.TaniStyle[kArea]);

    // The centroid and the last point's offset, both from the first point;
    // no texts for a decimals code beyond the settings' choices, and no
    // centroid where the outline has no area (what the object still holds
    // then belongs to an earlier outline).
    QString centroidText, coordinatesText;
    const uint8_t code = sp.Tanikazu[kCoordinate];
    if (code <= 5) {
        const double d = UnitDivisor(sp.TaniStyle[kCoordinate]);
        const QString unit = CoordinateUnit(sp.TaniStyle[kCoordinate]);
        auto coordinate = [&](double v) { return shown(v / d, code); };
        if (m.HasCentroid())
            centroidText = QStringLiteral("Xc:") + coordinate(m.xc()) + unit +
                           QStringLiteral(" Yc:") + coordinate(m.yc()) + unit;
        coordinatesText = coordinate(m.xd()) + QStringLiteral(" ,") + coordinate(m.yd());
    }

    switch (sp.SokuteiType) {
    case 0:
        moziRetu = lengthText + lengthUnit;
        moziRetu_a = lengthText;
        return;
    case 1:
        moziRetu = areaText + areaUnit;
        moziRetu_a = areaText;
        return;
    case 2:
        moziRetu = centroidText;
        moziRetu_a = centroidText;
        return;
    case 3:
        moziRetu = coordinatesText;
        moziRetu_a = coordinatesText;
        return;
    case 4:
    case 5: {
        // A blank between the two: run together, the length's unit would
        // read as the first digits of the area ("70.000 mm600.000").
        const QString both = lengthText + lengthUnit + QLatin1Char(' ') + areaText;
        moziRetu = both + areaUnit;
        moziRetu_a = both;
        return;
    }
    default:
        return;
    }
}

QString SokuteiZahyoFormat(uint8_t tanikazu)
{
    switch (tanikazu) {
    case 1: return QStringLiteral("%.4f, %.4f");
    case 2: return QStringLiteral("%.3f, %.3f");
    case 3: return QStringLiteral("%.2f, %.2f");
    case 4: return QStringLiteral("%.1f, %.1f");
    case 5: return QStringLiteral("%.0f, %.0f");
    default: return QStringLiteral("%.5f, %.5f");
    }
}

QString SokuteiZahyo_Mozi(const TSokuteiMenobj& m, int i, const QString& fmt, double q,
                          Tpointdbl b, uint8_t Skiten_typ)
{
    const auto& pts = m.MyMenData();
    if (i < 0 || i >= static_cast<int>(pts.size()))
        return {};
    const RHachiData& p = pts[static_cast<size_t>(i)];
    switch (Skiten_typ) {
    case 0: {
        const Tpointdbl o = FirstPoint(m);
        return Format(fmt, (p.x - o.x) * q, (p.y - o.y) * q);
    }
    case 1: return Format(fmt, p.x * q, p.y * q);
    default: return Format(fmt, p.x * q - b.x, p.y * q - b.y);
    }
}

void SokuteiListLines(const TSokuteiMenobj& m, const RkoteiSun& sp, double scale,
                      bool kyoridata_han, QStringList& out)
{
    static constexpr const char* kCoordinateFormats[] = {
        "%8.5f,%8.5f", "%8.4f,%8.4f", "%8.3f,%8.3f", "%8.2f,%8.2f", "%8.1f,%8.1f", "%8.0f,%8.0f"};
    static constexpr const char* kDistanceFormats[] = {
        "%10.5f,%10.5f", "%10.4f,%10.4f", "%10.3f,%10.3f",
        "%10.2f,%10.2f", "%10.1f,%10.1f", "%10.0f,%10.0f"};
    const auto& pts = m.MyMenData();
    const double s = ScaleDivisor(scale);

    if (kyoridata_han) {
        const uint8_t code = sp.Tanikazu[kLength];
        const QString fmt = QString::fromLatin1(kDistanceFormats[code <= 5 ? code : 0]);
        const double q = UnitDivisor(sp.TaniStyle[kLength]) / s;
        for (size_t i = 0; i < pts.size(); ++i) {
            // The points of a followed arc carry no lengths of their own: the
            // next picked point's line includes the arc.
            if (i > 0 && pts[i].total_L == 0)
                continue;
            out.append(Format(fmt, pts[i].L / q, pts[i].total_L / q));
        }
        return;
    }

    // Always metres: the coordinate input reads them back as metres.
    const uint8_t code = sp.Tanikazu[kCoordinate];
    const QString fmt = QString::fromLatin1(kCoordinateFormats[code <= 5 ? code : 0]);
    const double q = 1000.0 / s;
    const Tpointdbl b{sp.Skiten_za.x / 1000.0, sp.Skiten_za.y / 1000.0};
    const Tpointdbl o = FirstPoint(m);
    for (const RHachiData& p : pts) {
        switch (sp.Skiten_typ) {
        case 0: out.append(Format(fmt, (p.x - o.x) / q, (p.y - o.y) / q)); break;
        case 1: out.append(Format(fmt, p.x / q, p.y / q)); break;
        default: out.append(Format(fmt, p.x / q - b.x, p.y / q - b.y)); break;
        }
    }
}

void SokuteiNumberedLines(const TSokuteiMenobj& m, double scale, double z_zahyo, int32_t _NO,
                          QStringList& out)
{
    const auto& pts = m.MyMenData();
    const double q = 10.0 / ScaleDivisor(scale);
    const Tpointdbl o = FirstPoint(m);
    for (size_t i = 0; i < pts.size(); ++i) {
        const int64_t n = static_cast<int64_t>(_NO) + static_cast<int64_t>(i);
        const RHachiData& p = pts[i];
        if (z_zahyo != 999)
            out.append(Format(QStringLiteral("%d %3.3f %3.3f %3.3f"), n, p.x / q, z_zahyo * 100,
                              p.y / q));
        else
            out.append(Format(QStringLiteral("%d %3.3f %3.3f"), n, (p.x - o.x) / q,
                              (p.y - o.y) / q));
    }
}
