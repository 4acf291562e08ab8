// Draw type 6 of continuous drawing: stairs in section. A flight climbs (or
// descends) from one picked point to the height of the next in steps of the
// tread and at most the riser; only the heights of the points and the side
// each end lies on shape it.

#include "commands/draw/continuous_object.h"
#include "model/command_settings.h"

#include <cmath>

namespace {

// A flight of more steps than this stands for a riser far too small for the
// height it has to climb: no drawing, only a hang on every mouse move.
constexpr int kMostStepsPerFlight = 10000;

// Riser j leans back by the kick-in against the direction of the flight;
// tread j runs from its top forward to the foot of the next riser.
void AppendFlight(std::vector<Rdata>& recs, double x0, double y0, int32_t n, double s, double w,
                  double k)
{
    for (int32_t j = 1; j <= n; ++j) {
        const double foot = x0 + (j - 1) * w, bottom = y0 + (j - 1) * s, top = y0 + j * s;
        recs.push_back(TRenzokuSenobj::SenRecord(foot, bottom, foot - k, top));
        recs.push_back(TRenzokuSenobj::SenRecord(foot - k, top, x0 + j * w, top));
    }
}

} // namespace

bool TRenzokuSenobj::Kaidan_Dan(double x0, double y0, double x, double y, int32_t& n, double& s,
                                double& w, double& k) const
{
    // SakugaSet.Kaidan_fumi, Kaidan_keage: tread and greatest rise.
    const double tread = KomandSet1.Fumizura / Scale;
    const double riser = KomandSet1.Keage / Scale;
    const double kick = SakugaSet.Kaidan_kekomi / Scale;
    const double dy = y - y0;
    if (!(riser > 0))
        return false;
    // An excess below 0.0001 of a step adds no step.
    const double steps = std::trunc(std::fabs(dy) / riser + 0.9999);
    if (!(steps <= kMostStepsPerFlight))
        return false;
    n = steps == 0 ? 1 : static_cast<int32_t>(steps);
    const bool towardsMinusX = x - x0 < 0;
    w = towardsMinusX ? -tread : tread;
    k = towardsMinusX ? -kick : kick;
    s = dy / n;
    return true;
}

void TRenzokuSenobj::Kaidan_Keisan(double end_x, double end_y, double /*_kakudo*/,
                                   double /*_kakudoGoto*/, double /*_SenL*/)
{
    if (kazu < 1)
        return;
    // Built aside: a flight that cannot be built leaves the figure, the
    // points and the count as they were.
    std::vector<Rdata> recs;
    std::vector<double> px = FSp_X, py = FSp_Y;
    // With one point no flight is fixed: ways kept from an earlier figure go.
    std::vector<KaidanMuki> muki = kazu >= 2 ? FKaidanMuki : std::vector<KaidanMuki>{};
    const double none = std::nan("");
    muki.resize(static_cast<size_t>(kazu) + 1, KaidanMuki{none, none, false});
    int32_t n = 0;
    double s = 0, w = 0, k = 0;
    for (size_t i = 2; i <= static_cast<size_t>(kazu); ++i) {
        if (!Kaidan_Dan(px[i - 1], py[i - 1], px[i], py[i], n, s, w, k)) {
            Kaidan_Muri();
            return;
        }
        // Once rewritten, the end of a one-step flight lies straight above
        // its foot and no longer tells which way the flight was drawn.
        bool minusX = px[i] - px[i - 1] < 0;
        const KaidanMuki was = muki[i];
        if (was.x == px[i] && was.y == py[i] && was.minusX != minusX) {
            w = -w;
            k = -k;
            minusX = was.minusX;
        }
        AppendFlight(recs, px[i - 1], py[i - 1], n, s, w, k);
        // The next flight starts at this one's top height, straight above
        // the foot of its last riser.
        const Rdata& topTread = recs.back();
        px[i] = topTread.x1 + k;
        py[i] = topTread.y1;
        muki[i] = {px[i], py[i], minusX};
    }
    // Everything but the top tread of the last fixed flight is kept on a
    // commit that drops the pending flight. With one point nothing is fixed
    // yet: a count left from an earlier figure must not cut into this one.
    const int32_t keep = kazu >= 2 ? static_cast<int32_t>(recs.size()) - 1 : 0;
    const size_t last = static_cast<size_t>(kazu);
    if (!Kaidan_Dan(px[last], py[last], end_x, end_y, n, s, w, k)) {
        Kaidan_Muri();
        return;
    }
    AppendFlight(recs, px[last], py[last], n, s, w, k);

    FSenData = std::move(recs);
    FSp_X = std::move(px);
    FSp_Y = std::move(py);
    FKaidanMuki = std::move(muki);
    KaidanHozonKazu = keep;
    FLast_point = {end_x, end_y};
}

void TRenzokuSenobj::Kaidan_Muri()
{
    if (KomandSet1.Keage / Scale > 0)
        FKeisanMsg =
            QStringLiteral(u"段数が%1を超えるため階段を作図できません").arg(kMostStepsPerFlight);
    else
        FKeisanMsg = QStringLiteral(u"蹴上が0以下のため階段を作図できません");
}
