// The stair plans (kinds 20-22), lines only: one line per riser, the sides
// of the flights and the edges of the landing. 20 turns back at a landing
// on the left with the lower flight along y = 0 .. Wf and the upper one
// along y = G + Wf .. G + 2Wf; 21 is straight; 22 is straight with a landing
// half-way. x runs along the stair, y across it.
//
// Sizes: riser R (sh), tread T (sb), flight width Wf (stw), landing depth L
// (stf), storey height Hs in metres (sr), gap between the flights G (sr2).

#include "commands/members/figures/member_figure_object.h"

#include "model/command_settings.h"

#include <cmath>
#include <vector>

namespace {

// The riser count of a storey: an exact multiple of the riser gives that
// many, anything more than 0.0001 of a riser beyond gives one more. False,
// with the reason, when no stair can be drawn: a riser or storey height of
// 0 or less, too few risers, or more than the program draws.
bool RiserCount(double R, double Hs, int& N, QString& why)
{
    if (!(R > 0)) {
        why = QStringLiteral(u"蹴上が0以下のため階段を作図できません");
        return false;
    }
    if (!(Hs > 0)) {
        why = QStringLiteral(u"階高が0以下のため階段を作図できません");
        return false;
    }
    const double n = std::trunc(Hs * 1000 / R + 0.9999);
    if (n < 1) {
        why = QStringLiteral(u"段数が1未満のため階段を作図できません");
        return false;
    }
    if (!(n <= kMaxDivisions)) {
        why = QStringLiteral(u"段数が%1を超えるため階段を作図できません").arg(kMaxDivisions);
        return false;
    }
    N = static_cast<int>(n);
    return true;
}

} // namespace

void TBuzaidanmenobj::Sub20_Kaidan(uint8_t)
{
    const double R = sh, T = sb, Wf = stw, L = stf, Hs = sr, G = sr2;
    int N = 0;
    QString why;
    if (!RiserCount(R, Hs, N, why)) {
        FBuzaiData.clear();
        FKeisanMsg = why;
        return;
    }
    Outline o;
    switch (SiteiTyp) {
    case 20: {
        // Each flight needs a riser line for its sides to end at.
        if (N < 2) {
            FBuzaiData.clear();
            FKeisanMsg = QStringLiteral(u"段数が2未満のため折り返り階段を作図できません");
            return;
        }
        // The base point anchors the landing only.
        KitenIchi(L, 2 * Wf + G, 0);
        std::vector<double> x(static_cast<size_t>(N) + 1, 0.0);
        o.line(0, 0, 0, 2 * Wf + G);
        int k = 0;
        for (int j = 1; j <= N; ++j) {
            const double xj = L + k * T;
            x[static_cast<size_t>(j)] = xj;
            if (j % 2 == 1) {
                o.line(xj, 0, xj, Wf);
            } else {
                o.line(xj, G + Wf, xj, G + 2 * Wf);
                ++k;
            }
        }
        // The sides end at the flight's last riser: the lower at x_N, the
        // upper at x_(N-1) (the same x for an even N).
        const double lower = x[static_cast<size_t>(N)], upper = x[static_cast<size_t>(N - 1)];
        o.line(0, 0, lower, 0);
        o.line(0, G + 2 * Wf, upper, G + 2 * Wf);
        o.line(L, Wf, lower, Wf);
        o.line(L, G + Wf, upper, G + Wf);
        o.line(L, Wf, L, G + Wf);
        break;
    }
    case 21: {
        const double run = (N - 1) * T;
        KitenIchi(run, Wf, 0);
        for (int i = 0; i < N; ++i)
            o.line(i * T, 0, i * T, Wf);
        o.line(0, 0, run, 0);
        o.line(0, Wf, run, Wf);
        break;
    }
    default: { // 22
        const int h = N / 2;
        KitenIchi((N - 2) * T + L, Wf, 0);
        double last = 0;
        for (int i = 0; i < N; ++i) {
            last = i < h ? i * T : L + (i - 1) * T;
            o.line(last, 0, last, Wf);
        }
        o.line(0, 0, last, 0);
        o.line(0, Wf, last, Wf);
        break;
    }
    }
    PlaceOutline(o);
}
