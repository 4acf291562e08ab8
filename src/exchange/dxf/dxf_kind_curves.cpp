// ELLIPSE and SPLINE, read by their own entity records (dxf_curves): an
// ellipse drawn as this program's elliptic arc, a spline as the lines that
// stay within a hundredth of a millimetre of it on paper.

#include "exchange/dxf/dxf_curves.h"
#include "exchange/dxf/dxf_kinds.h"

#include <limits>

namespace dxf {

namespace {

// Their layer, colour, line type and space are read as every kind's; the
// rest of their pairs, their plane's too, are the curve's.
bool LeftToEveryKind(int code) { return code == 8 || code == 62 || code == 6 || code == 67; }

class EllipseReader final : public EntityReader {
public:
    void Start(EntityScan&) override { ellipse_.Start(); }
    bool Pair(EntityScan& s) override
    {
        if (LeftToEveryKind(s.code))
            return false;
        ellipse_.Pair(s.code, s.number(std::numeric_limits<double>::quiet_NaN()));
        return true;
    }
    void Finish(EntityScan& s) override
    {
        const KindAttributes& a = *s.stage.attributes;
        Rdata d = s.stage.record(Dren, LineTypeInRange(a.typ), a.col);
        if (ellipse_.Curve(d))
            s.stage.stage(d);
        else
            ++s.stage.notRead[QStringLiteral("ELLIPSE")];
    }

private:
    EllipseEntity ellipse_;
};

class SplineReader final : public EntityReader {
public:
    void Start(EntityScan&) override { spline_.Start(); }
    bool Pair(EntityScan& s) override
    {
        if (LeftToEveryKind(s.code))
            return false;
        spline_.Pair(s.code, s.number(std::numeric_limits<double>::quiet_NaN()));
        return true;
    }
    void Finish(EntityScan& s) override
    {
        if (!s.stage.addSpline(spline_, *s.stage.attributes, "SPLINE", points_))
            ++s.stage.notRead[QStringLiteral("SPLINE")];
    }

private:
    SplineEntity spline_;
    std::vector<Tpointdbl> points_;
};

} // namespace

std::unique_ptr<EntityReader> MakeEllipseReader() { return std::make_unique<EllipseReader>(); }
std::unique_ptr<EntityReader> MakeSplineReader() { return std::make_unique<SplineReader>(); }

} // namespace dxf
