/*
 * Finds the placed text under a point by walking the draw list, then either just hands out its
 * string or also makes it the picked text. Both read functions search through the same helper and
 * differ in how they choose among overlapping hits and in what they store in SunPo afterwards. A
 * pick records the index together with the figure's serial, and the placement code compares the
 * two before it acts on the pick. The height measured during the search is reused to find the
 * frame point nearest the click.
 */
#include "commands/text/text_read.h"

#include "canvas/tcadbox.h"
#include "canvas/text_extent.h"
#include "commands/text/character_position.h"
#include "commands/text/text_pick_band.h"

#include <array>
#include <cmath>

namespace {

// The string of a text, empty for an index the list lacks.
QString StringOf(const Tdrawinp& store, const Rdata& t)
{
    return t.s >= 0 && t.s < store.FStrList.size() ? store.FStrList[t.s] : QString();
}

// The index of the text under the point, -1 for none: the shortest base
// line, or the first found when `first` is set.
int32_t FindText(TcadBox& b, double X, double Y, bool first, double& height)
{
    Tdrawinp& store = *b.MyDraw1;
    int32_t found = -1;
    double best = 0;
    for (const Rsakuga& e : store.FSakugaData) {
        const int32_t i = e.DataBan;
        if (i < 0 || i >= store.Fdata.Count())
            continue;
        const Rdata& t = store.Fdata[static_cast<size_t>(i)];
        // The range checks come first because the group and layer go into editable() and the style
        // number indexes FMyMoziRetu on the next statement.
        if (t.ztyp != DrMozi || t.glp > 15 || t.lay > 15 || !store.editable(t.glp, t.lay) ||
            t.no >= b.FMyMoziRetu.size())
            continue;
        const double h =
            0.1 * MeasureText(b, StringOf(store, t), b.FMyMoziRetu[t.no], t.y_t == YtVertical).cross;
        if (!b.MoziWaku_Hit(t.mx1, t.my1, t.mx2, t.my2, h, X, Y, t.y_t))
            continue;
        const double len = std::hypot(t.mx1 - t.mx2, t.my1 - t.my2);
        // The strict comparison keeps the earlier of equal lengths: hits of 30, 12 and 12 give the
        // second. The height is stored with the index, so it belongs to the text returned.
        if (found < 0 || len < best) {
            found = i;
            best = len;
            height = h;
            if (first)
                break;
        }
    }
    return found;
}

// The text under the point; a miss of a pick forgets the picked text. An
// empty drawing changes nothing.
int32_t FindOrForget(TcadBox& b, double X, double Y, bool first, double& height, QString& _Mozi,
                     bool MHan)
{
    // Returns before the reset below, so the earlier pick and the caller's string survive even a
    // missed pick.
    if (b.MyDraw1->Fdata.Count() == 0)
        return -1;
    const int32_t index = FindText(b, X, Y, first, height);
    if (index < 0 && !MHan) {
        b.DelMoziNo = -1;
        b.DelMoziSerial = NoFigureSerial;
        _Mozi.clear();
    }
    return index;
}

// Marks, highlights and remembers the text at `index` as the picked one.
void PickRead(TcadBox& b, int32_t index, bool gdiOnly)
{
    Tdrawinp& store = *b.MyDraw1;
    Rdata& t = store.Fdata[static_cast<size_t>(index)];
    // Set before the record is copied, so ZokuSeiData carries the mark too.
    t.flg = FlgMarked;
    DrawTextOver(b, t, 2, gdiOnly);
    b.SunPo.ZokuSeiData = t;
    b.DelMoziNo = index;
    b.DelMoziSerial = store.Fdata.serial(static_cast<size_t>(index));
}

} // namespace

int NearestTextFramePoint(double mx1, double my1, double mx2, double my2, double h, double x,
                          double y)
{
    const double dx = mx2 - mx1, dy = my2 - my1;
    double tlx = mx1, tly = my1, trx = mx2, try_ = my2;
    // A base line of no length has no direction and would divide by zero; its top corners stay on
    // its end points.
    if (!(std::fabs(dx) < 1e-4 && std::fabs(dy) < 1e-4)) {
        const double L = std::hypot(dx, dy);
        // (-dy, dx) / L is the unit vector to the left of the base line. From (0, 0) to (10, 0)
        // with h = 4, the top corners are (0, 4) and (10, 4).
        tlx = mx1 - dy * h / L;
        tly = my1 + dx * h / L;
        trx = mx2 - dy * h / L;
        try_ = my2 + dx * h / L;
    }
    auto mid = [](double a, double b) { return (a + b) / 2; };
    const std::array<Tpointdbl, 9> p = {{{tlx, tly},
                                         {mid(mx1, tlx), mid(my1, tly)},
                                         {mx1, my1},
                                         {mid(tlx, trx), mid(tly, try_)},
                                         {mid(mx1, trx), mid(my1, try_)},
                                         {mid(mx1, mx2), mid(my1, my2)},
                                         {trx, try_},
                                         {mid(mx2, trx), mid(my2, try_)},
                                         {mx2, my2}}};
    std::array<double, 9> dist{};
    double least = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        dist[i] = std::hypot(p[i].x - x, p[i].y - y);
        if (i == 0 || dist[i] < least)
            least = dist[i];
    }
    // A second pass with a tolerance lets the lowest index win a tie despite rounding: in that
    // frame, (2.5, 4) is 2.5 from points 0 and 3, and 0 is returned.
    for (size_t i = 0; i < p.size(); ++i)
        if (std::fabs(dist[i] - least) < 1e-6)
            return static_cast<int>(i);
    return 0;
}

bool Mozi_yomu(TcadBox& b, double X1, double Y1, QString& _Mozi, bool MHan)
{
    Tdrawinp& store = *b.MyDraw1;
    double h = 0;
    const int32_t index = FindOrForget(b, X1, Y1, false, h, _Mozi, MHan);
    if (index < 0)
        return false;
    if (!MHan) {
        PickRead(b, index, false);
        const Rdata& t = store.Fdata[static_cast<size_t>(index)];
        b.SunPo.kiten_no =
            static_cast<uint8_t>(NearestTextFramePoint(t.mx1, t.my1, t.mx2, t.my2, h, X1, Y1));
    }
    _Mozi = StringOf(store, store.Fdata[static_cast<size_t>(index)]);
    b.Hani_kiokuAru = true;
    return true;
}

bool Mozi_yomu2(TcadBox& b, double X1, double Y1, QString& _Mozi, bool MHan)
{
    Tdrawinp& store = *b.MyDraw1;
    double h = 0;
    const int32_t index = FindOrForget(b, X1, Y1, true, h, _Mozi, MHan);
    if (index < 0)
        return false;
    if (!MHan)
        PickRead(b, index, true);
    const Rdata t = store.Fdata[static_cast<size_t>(index)];
    _Mozi = StringOf(store, t);
    const TMoziSetuDanobj at(t, _Mozi, b.FMyMoziRetu, X1, Y1, 0, 0, t.y_t, 0);
    // Stored for a plain read as well as for a pick.
    b.SunPo.Mozi_kazu = at.Mozi_ichi();
    b.Hani_kiokuAru = true;
    return true;
}
