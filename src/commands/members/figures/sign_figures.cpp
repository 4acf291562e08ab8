// Fitting signs (kind 90), bar hooks (91-94) and the numbered grid-line
// signs on collected lines (95 batch, 113 continuous).
#include "commands/members/figures/member_figure_object.h"

#include "commands/members/figures/rc_section_object.h"
#include "kernel/geometry/points.h"
#include "kernel/text/jtext_utils.h"
#include "kernel/text/serial_text.h"
#include "model/main_settings_records.h"
#include "model/text_extent_length.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A sign text in the width the settings ask for; the whole text, whatever
// its length.
QString SignTextWidth(const QString& text)
{
    switch (RFirstData5.Fugo_HenKanHan) {
    case 1: return ToFullWidth(text);
    case 2: return ToHalfWidth(text);
    default: return text;
    }
}

// The frame records turned about `c` by `angle`: lines at both ends,
// circles at the centre with the angle as their tilt.
void TurnSignRecords(std::vector<Rdata>& records, Tpointdbl c, double angle)
{
    const QuarterExactTurner turn(c, angle, QuarterFold::Once);
    for (Rdata& r : records) {
        if (r.ztyp == DrSen) {
            const Tpointdbl a = turn({r.x1, r.y1});
            const Tpointdbl b = turn({r.x2, r.y2});
            r.x1 = a.x, r.y1 = a.y, r.x2 = b.x, r.y2 = b.y;
        } else if (r.ztyp == Dren) {
            const Tpointdbl e = turn({r.ex1, r.ey1});
            r.ex1 = e.x, r.ey1 = e.y;
            r.katamuki = angle;
        }
    }
}

} // namespace

bool CarrierLineFoot(const Rdata& l, Tpointdbl q, Tpointdbl& f)
{
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    if (!(dx * dx + dy * dy > 1e-12))
        return false;
    if (std::fabs(dx) <= 1e-16)
        f = {l.x1, q.y};
    else if (std::fabs(dy) <= 1e-16)
        f = {q.x, l.y1};
    else
        f = LineFoot(l.x1, l.y1, l.x2, l.y2, q.x, q.y);
    return true;
}

void TBuzaidanmenobj::Sub90_TateguFugo(uint8_t)
{
    const RFirstData5Record& S = RFirstData5;
    const double W = S.Fugo_Haba, H = S.Fugo_Takasa;
    KitenIchi(W, H, 0);
    const Tpointdbl p0{px1 + Ki_x, py1 + Ki_y};
    const QString texts[3] = {SignTextWidth(S.Fugo_a_str), SignTextWidth(S.Fugo_b_str),
                              SignTextWidth(S.Fugo_c_str)};
    FBStrData.clear();
    FBuzaiData.clear();
    const Tpointdbl c{p0.x + W / 2, p0.y + H / 2};
    TRCDanmenobj frame(Scale);
    frame.FugoWakuKeisan(S.Fugo_Type, c.x, c.y);
    if (katamuki != 0)
        TurnSignRecords(frame.RcData, p0, katamuki);
    FBuzaiData = frame.RcData;
    if (S.Fugo_Type > 5)
        return;

    // The texts of the kind: which of A, B, C, where from the centre and by
    // which of their points.
    struct Place {
        int text;
        double dx, dy;
    };
    const double h = MoziRetu[std::min<size_t>(S.Fugo_StrNo, MoziRetu.size() - 1)].takasa * 0.1;
    std::vector<Place> places;
    uint8_t anchor = 6; // centre
    switch (S.Fugo_Type) {
    case 0: places = {{0, 0, H / 4}, {1, 0, -H / 4}}; break;
    case 3:
        places = {{0, 0, 1.2 * h}, {1, 0, 0.1 * h}};
        anchor = 1; // bottom centre
        break;
    case 4: places = {{0, 0, H / 3}, {1, 0, 0}, {2, 0, -H / 3}}; break;
    default: places = {{0, 0, 0}}; break;
    }
    for (const Place& p : places) {
        const QString& text = texts[p.text];
        if (text.isEmpty())
            continue;
        const Tpointdbl at =
            QuarterExactTurnAbout({c.x + p.dx, c.y + p.dy}, p0, katamuki, QuarterFold::Once);
        FBStrData.append(text);
        Rdata r{};
        FugoMoziSaku(r, text, at.x, at.y, katamuki, static_cast<int32_t>(FBStrData.size() - 1), anchor,
                     S.Fugo_StrNo);
        FBuzaiData.push_back(r);
    }
}

void TBuzaidanmenobj::Sub91_Fukku(uint8_t kind)
{
    const double X = px1, Y = py1;
    Ki_x = X;
    Ki_y = Y;
    const double R = sb, L = sh;
    // A hook of no bend or no leg builds nothing, and shows nothing: no
    // click places the figure built before.
    FBuzaiData.clear();
    if (R == 0 || L == 0)
        return;
    Rdata leg{};
    leg.ztyp = DrSen;
    Rdata arc{};
    arc.ztyp = Dren;
    arc.ey1 = Y;
    arc.r = R;
    arc.henpei = 1;
    switch (kind) {
    case 0: // a half circle over the base point, the leg hanging down
        arc.ex1 = X + R, arc.kaisikaku = 0, arc.syurokaku = 180;
        leg.x1 = X + 2 * R, leg.y1 = Y, leg.x2 = X + 2 * R, leg.y2 = Y - L;
        break;
    case 1: // a quarter circle, the leg running right from its top
        arc.ex1 = X + R, arc.kaisikaku = 90, arc.syurokaku = 180;
        leg.x1 = X + R, leg.y1 = Y + R, leg.x2 = X + R + L, leg.y2 = Y + R;
        break;
    case 2:
        arc.ex1 = X - R, arc.kaisikaku = 0, arc.syurokaku = 180;
        leg.x1 = X - 2 * R, leg.y1 = Y, leg.x2 = X - 2 * R, leg.y2 = Y - L;
        break;
    default:
        arc.ex1 = X - R, arc.kaisikaku = 0, arc.syurokaku = 90;
        leg.x1 = X - R, leg.y1 = Y + R, leg.x2 = X - R - L, leg.y2 = Y + R;
        break;
    }
    FBuzaiData = {leg, arc};
    if (katamuki != 0)
        TurnSignRecords(FBuzaiData, {X, Y}, katamuki);
}

void TBuzaidanmenobj::Sub95_ToriFugo(uint8_t) { ToriFugo(true); }

void TBuzaidanmenobj::Sub113_RenzokuToriFugo(uint8_t) { ToriFugo(false); }

void TBuzaidanmenobj::ToriFugo(bool batch)
{
    const RFirstData5Record& S = RFirstData5;
    const double W = S.Fugo_Haba, H = S.Fugo_Takasa;
    KitenIchi(W, H, 0);
    signSeries.Start(SignTextWidth(S.Fugo_a_str));
    const Rmoziretu2& style = MoziRetu[static_cast<size_t>(std::min<int>(S.Fugo_StrNo, TextStyleCount - 1))];
    const uint8_t t = S.Fugo_Type == 1 || S.Fugo_Type == 2 ? S.Fugo_Type : 2;
    FBStrData.clear();
    FBuzaiData.clear();
    // The order from the drawing origin is taken once per collection: the
    // sort keeps a sorted list as it is, and every move would sort again.
    if (batch && !fugorenOrigin) {
        Furennarabekae(0, 0);
        fugorenOrigin = true;
    }
    TRCDanmenobj frame(Scale);
    const bool backwards = batch && S.Fugo_muki != 0;
    const Tpointdbl q = backwards ? Tpointdbl{px1 - Ki_x - W / 2, py1 - Ki_y - H / 2}
                                  : Tpointdbl{px1 + Ki_x + W / 2, py1 + Ki_y + H / 2};
    bool previous = false;
    Tpointdbl prevFoot{}, prevCentre{};
    const size_t n = fugorensenData.size();
    FBuzaiData.reserve(n * 6);
    for (size_t k = 0; k < n; ++k) {
        const Rdata& l = fugorensenData[backwards ? n - 1 - k : k];
        Tpointdbl f{};
        if (!CarrierLineFoot(l, q, f))
            continue;
        // A line continuing the previous one on its straight (or the same
        // line twice) shares its sign.
        if (previous && std::fabs(f.x - prevFoot.x) <= 0.001 && std::fabs(f.y - prevFoot.y) <= 0.001)
            continue;
        const double direction = VectorAngleDeg(l.x1, l.y1, l.x2, l.y2);
        Tpointdbl c = f;
        if (previous) {
            const double d = PointDistance(f, prevCentre);
            if (d <= W && (!batch || d > 0)) {
                double a = direction;
                if (S.Fugo_ichi == 0) {
                    if (a >= 180)
                        a -= 180;
                } else if (a < 180) {
                    a += 180;
                }
                c = {f.x + 1.04 * W * std::cos(a * kDegToRad), f.y + 1.04 * W * std::sin(a * kDegToRad)};
            }
        }
        const double la = direction > 180 ? direction - 180 : direction;
        const double textAngle = S.Fugo_senkakudo != 1 ? 0 : la == 0 ? 90 : Kakudo360(la - 90);
        previous = true;
        prevCentre = c;
        prevFoot = f;
        frame.FugoWakuKeisan(t, c.x, c.y);
        if (la != 0)
            TurnSignRecords(frame.RcData, c, la);
        FBuzaiData.insert(FBuzaiData.end(), frame.RcData.begin(), frame.RcData.end());
        const size_t j = static_cast<size_t>(FBStrData.size());
        const QString& text = signSeries.Text(j);
        if (text.isEmpty())
            continue;
        FBStrData.append(text);
        Rdata r{};
        SignTextRecord(r, signSeries.Width(j, style), c.x, c.y, textAngle,
                       static_cast<int32_t>(j), 6, S.Fugo_StrNo);
        FBuzaiData.push_back(r);
    }
}

void TBuzaidanmenobj::SignSeries::Start(const QString& first)
{
    if (!texts.empty() && texts.front() == first)
        return;
    texts.assign(1, first);
    widths.clear();
}

const QString& TBuzaidanmenobj::SignSeries::Text(size_t j)
{
    while (texts.size() <= j) {
        QString next;
        SerialTextNext(texts.back(), true, next);
        texts.push_back(std::move(next));
    }
    return texts[j];
}

double TBuzaidanmenobj::SignSeries::Width(size_t j, const Rmoziretu2& style)
{
    if (!(style.Haba == haba && style.Pitch == pitch)) {
        widths.clear();
        haba = style.Haba;
        pitch = style.Pitch;
    }
    while (widths.size() <= j)
        widths.push_back(TextExtentLength(Text(widths.size()), haba, pitch));
    return widths[j];
}
