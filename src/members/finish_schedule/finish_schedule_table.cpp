/*
 * Draws the finish schedule by walking the rooms from top to bottom with a running y that starts
 * under the title row and falls by one row pitch per row. The column layout is computed first and
 * shared through Table by the frame and the room blocks, so rules, titles and texts line up. A
 * filled room that does not fit opens a new frame, while a blank one just draws empty ruled rows.
 * The texts of a single room come from the same block code with its rules turned off.
 */
#include "members/finish_schedule/finish_schedule_table.h"

#include <algorithm>
#include <cmath>

namespace members {

namespace {

constexpr uint8_t kSolid = 1;
constexpr uint8_t kCentre = 6;     // anchor: the text's centre
constexpr uint8_t kMiddleLeft = 8; // anchor: the middle of its start side
constexpr int kTopLayer = 15;
// The gap between frames side by side on the last layer.
constexpr double kFrameGap = 10;
// Within this of the frame's bottom a room's closing rule would lie on it.
constexpr double kOnBottom = 0.001;

// What a table draws with, fixed for one build.
struct Table {
    FigureBuffer& out;
    const RSiageSettei& s;
    SiageColumns col;
    // Table width, title row height, row pitch and frame depth. The depth is compared with |y| to
    // find the frame's bottom.
    double W = 0, T = 0, P = 0, D = 0;
    bool rules = true; // false: the texts of one room only
};

// The texts of one room's block: its rows start below `top`; line j has
// its middle at y_m(j), the block its middle at y_b.
void BlockTexts(const Table& t, const Rsiage& r, double top, int m, uint8_t layer, double ox)
{
    const uint8_t style = t.s.SMoziNo;
    const SiageColumns& c = t.col;
    auto text = [&](const QString& s, uint8_t anchor, double x, double y) {
        t.out.AddTextRecord(s, anchor, ox + x, y, style, layer, 0);
    };
    // Two rows have their middle one pitch below the top, three rows one and a half: with top -20
    // and pitch 10, -30 or -35.
    const double yb = m == 2 ? top - t.P : top - 1.5 * t.P;
    for (int j = 0; j < m; ++j) {
        const auto i = static_cast<size_t>(j);
        const double y = top - (j + 1) * t.P;
        const double ym = y + t.P / 2;
        // Floor and ceiling height are written once per room, centred over all its rows.
        if (j == 0) {
            text(r.Kai, kCentre, c.c[0], yb);
            if (t.s.Han_tenzyo)
                text(r.TenzyouH, kCentre, c.c[2], yb);
        }
        if (t.rules) {
            // Rules inside a block start at the fourth column, leaving floor, room name and
            // ceiling height undivided. The last row's rule spans the table, except on the frame's
            // bottom, where Frame has already drawn a line in its own pen.
            if (j < m - 1)
                t.out.AddLineRecord(kSolid, t.s.Npencol, ox + c.x[3], y, ox + t.W, y, layer);
            else if (!(std::fabs(std::fabs(y) - t.D) < kOnBottom))
                t.out.AddLineRecord(kSolid, t.s.Tpencol, ox, y, ox + t.W, y, layer);
        }
        // A name without a second line is centred on the block; otherwise each line stands in its
        // own row.
        text(r.Situmei[i], kCentre, c.c[1], r.Situmei[1].isEmpty() ? yb : ym);
        text(r.Yuka[i], kCentre, c.c[3], ym);
        text(r.Habagi[i], kCentre, c.c[4], ym);
        text(r.kosikabe[i], kCentre, c.c[5], ym);
        if (t.s.Han_Kabe)
            text(r.kabe[i], kCentre, c.c[6], ym);
        text(r.Tenzyo[i], kCentre, c.c[7], ym);
        if (t.s.Han_Mfuchi)
            text(r.Mawarib[i], kCentre, c.c[8], ym);
        text(r.Bikou[i], kMiddleLeft, c.x[9] + 2, ym);
    }
}

int RowsOf(const Rsiage& r) { return r.retukazu == 1 ? 3 : 2; }

// The frame with its column rules and titles (Hyo_Waku).
void Frame(const Table& t, const SiageTitles& titles, uint8_t layer, double ox)
{
    const RSiageSettei& s = t.s;
    FigureBuffer& out = t.out;
    out.AddLineRecord(kSolid, s.Gpencol, ox, 0, ox + t.W, 0, layer);
    out.AddLineRecord(kSolid, s.Gpencol, ox, -t.D, ox + t.W, -t.D, layer);
    out.AddLineRecord(kSolid, s.Gpencol, ox, 0, ox, -t.D, layer);
    out.AddLineRecord(kSolid, s.Gpencol, ox + t.W, 0, ox + t.W, -t.D, layer);
    out.AddLineRecord(kSolid, s.Tpencol, ox, -t.T, ox + t.W, -t.T, layer);
    auto title = [&](size_t k) {
        const bool off = (k == 2 && !s.Han_tenzyo) || (k == 6 && !s.Han_Kabe) ||
                         (k == 8 && !s.Han_Mfuchi);
        if (!off)
            out.AddTextRecord(titles[k], kCentre, ox + t.col.c[k], -t.T / 2, s.TMoziNo, layer, 0);
    };
    title(0);
    for (size_t k = 0; k < 9; ++k) {
        // A column switched off has width 0, so its right rule would fall on the one before it and
        // is left out.
        if (t.col.w[k] > 0)
            out.AddLineRecord(kSolid, s.Tpencol, ox + t.col.x[k + 1], 0, ox + t.col.x[k + 1], -t.D,
                              layer);
        title(k + 1);
    }
}

} // namespace

SiageColumns SiageColumnLayout(const RSiageSettei& s)
{
    SiageColumns c;
    double sum = 0;
    for (size_t k = 0; k < 9; ++k) {
        c.w[k] = s.Title_w[k];
        sum += c.w[k];
    }
    // The width of a column switched off goes to the tenth: with the default widths and total,
    // dropping the ceiling height lowers the sum from 400 to 378 and widens column 10 from 130 to
    // 152.
    if (!s.Han_tenzyo) {
        sum -= c.w[2];
        c.w[2] = 0;
    }
    if (!s.Han_Kabe) {
        sum -= c.w[6];
        c.w[6] = 0;
    }
    if (!s.Han_Mfuchi) {
        sum -= c.w[8];
        c.w[8] = 0;
    }
    c.w[9] = std::fabs(s.Zentai_w - sum);
    double x = 0;
    for (size_t k = 0; k < 10; ++k) {
        c.x[k] = x;
        c.c[k] = x + c.w[k] / 2;
        x += c.w[k];
    }
    return c;
}

bool SiageRoomBlank(const Rsiage& r)
{
    // Other fields do not count: a room with nothing but remarks is blank, and its remarks are not
    // drawn.
    return r.Situmei[0].isEmpty() && r.Yuka[0].isEmpty() && r.kabe[0].isEmpty();
}

void Siagehyo_Sakusei(FigureBuffer& out, const SiageTable& rooms, const RSiageSettei& s,
                      const SiageTitles& titles)
{
    Table t{out, s, SiageColumnLayout(s)};
    t.W = s.Zentai_w;
    t.T = std::fabs(s.TitleH);
    t.P = std::fabs(s.Gyokan);
    const double H = std::fabs(s.Zentai_H);
    // Must come before the division by the pitch; written this way it also stops on NaN.
    if (!(t.P > 0))
        return;
    const double n = std::floor((H + t.T) / t.P);
    // A whole number of rows plus the title row, so that the last row can end exactly on the
    // frame's bottom. With height 40, title 20 and pitch 10, n is 6 and the depth 80.
    t.D = n * t.P + t.T;

    int layer = std::min<int>(s.LayNo, kTopLayer);
    double ox = 0;
    Frame(t, titles, static_cast<uint8_t>(layer), ox);
    double y = -t.T;
    auto nextFrame = [&] {
        if (layer < kTopLayer)
            ++layer;
        else
            ox += t.W + kFrameGap;
        Frame(t, titles, static_cast<uint8_t>(layer), ox);
        y = -t.T;
    };

    // Blank rooms after the last filled one fill the rest of the frame.
    int lastFilled = -1;
    for (int i = 0; i < SiageRooms; ++i)
        if (!SiageRoomBlank(rooms[static_cast<size_t>(i)]))
            lastFilled = i;

    for (int i = 0; i < SiageRooms; ++i) {
        const Rsiage& r = rooms[static_cast<size_t>(i)];
        // Used by blank rooms only, which never change the frame; a filled room reads layer again
        // after nextFrame.
        const auto lay = static_cast<uint8_t>(layer);
        if (SiageRoomBlank(r)) {
            const int G = s.Gyokansensu;
            if (std::fabs(y) + G * t.P > t.D) {
                // A group that does not fit is left out while rooms follow.
                if (i < lastFilled)
                    continue;
                // Past the last filled room nothing else can need a frame, so the table ends here.
                return;
            }
            for (int j = 0; j < G; ++j) {
                y -= t.P;
                if (j < G - 1)
                    out.AddLineRecord(kSolid, s.Npencol, ox, y, ox + t.W, y, lay);
                else if (!(std::fabs(std::fabs(y) - t.D) < kOnBottom))
                    out.AddLineRecord(kSolid, s.Tpencol, ox, y, ox + t.W, y, lay);
            }
            continue;
        }
        const int m = RowsOf(r);
        // A room is never split between frames. At depth 80 and pitch 10, two rows from y = -60
        // just fit, while from -70 they go to the next frame.
        if (std::fabs(y) + m * t.P > t.D)
            nextFrame();
        BlockTexts(t, r, y, m, static_cast<uint8_t>(layer), ox);
        y -= m * t.P;
    }
}

void HyoziRecord_Sakusei(FigureBuffer& out, const Rsiage& room, const RSiageSettei& s,
                         uint8_t layer)
{
    if (SiageRoomBlank(room))
        return;
    Table t{out, s, SiageColumnLayout(s)};
    t.W = s.Zentai_w;
    t.P = std::fabs(s.Gyokan);
    // Title height and depth stay 0 here, which is harmless only because BlockTexts uses the depth
    // for rules alone.
    t.rules = false;
    BlockTexts(t, room, 0, RowsOf(room), layer, 0);
}

} // namespace members
