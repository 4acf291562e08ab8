// The thumbnail renderer's model: construction with the library figures'
// styles and its own papers and dash patterns, filling, the colour table, the
// two fits and the mapping from world millimetres to the cell's pixels.

#include "figures/thumbnail_renderer.h"

#include "figures/figure_text_styles.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr TColor kPenRed = 0x0000FF;

// Paper sizes by number; 5-7 have none.
constexpr Rpapa kThumbnailPapers[PaperCount] = {
    {1189, 841}, {841, 594},   {594, 420},     {420, 298},     {297, 211},
    {0, 0},      {0, 0},       {0, 0},         {1681, 1189},   {2378, 1682},
    {3362, 2378}, {4756, 3364}, {10000, 7073}, {50000, 35366}, {100000, 70732},
};

// Dash, dot 1, dot 2, gap of line types 1-9.
constexpr std::array<std::array<int32_t, 4>, 9> kThumbnailDashes = {{
    {0, 0, 0, 0},
    {4, 0, 0, 3},
    {8, 0, 0, 5},
    {16, 0, 0, 3},
    {16, 2, 0, 3},
    {40, 2, 0, 3},
    {16, 2, 2, 3},
    {40, 2, 2, 3},
    {1, 0, 0, 3},
}};

const QString kThumbnailGothic = QStringLiteral("ＭＳ ゴシック");

// A world-to-pixel product truncated toward zero and held in the int range,
// plus the cell's offset, held there too.
int CellPixel(double product, int offset)
{
    double t = std::trunc(product);
    if (std::isnan(t))
        t = 0;
    t = std::clamp(t, double(std::numeric_limits<int>::min()),
                   double(std::numeric_limits<int>::max()));
    const int64_t sum = static_cast<int64_t>(t) + offset;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

} // namespace

TZukeiDraw::TZukeiDraw(double pixelsPerInch)
{
    Syoki_set();
    mm = pixelsPerInch / 25.4;
    FFPapa_No = 3;
    FMozi_No = 2;
    Sa_width = 640;
    Sa_Height = 480;
    All_Kazu = 0;
    Senpitch = kThumbnailDashes;
    tate_s = {u'\uFF1D', u'\u30FC', u'\u2015', u'\uFF08', u'\uFF09', u'(', u')', u'\u3002'};
}

TZukeiDraw::~TZukeiDraw() = default;

void TZukeiDraw::Syoki_set()
{
    MyMoziRetu2 = LibraryFigureTextStyles();
    Myitaric.fill(0);
    for (int k = 1; k <= 5; ++k) {
        kobetuFont2.fontname[static_cast<size_t>(k)] = kThumbnailGothic;
        kobetuFont2.Pfontname[static_cast<size_t>(k)] = kThumbnailGothic;
    }
    for (int i = 0; i < PaperCount; ++i)
        papa[static_cast<size_t>(i)] = kThumbnailPapers[i];
}

void TZukeiDraw::Add(std::span<const Rdata> data)
{
    JwkStrList.clear();
    Zukei_Data.assign(data.begin(), data.end());
    All_Kazu = static_cast<int32_t>(Zukei_Data.size());
}

void TZukeiDraw::GL_Add(const Rdata& _GL_Data)
{
    const Rdata& r = _GL_Data;
    double d = 0;
    switch (r.ztyp) {
    case DrSen:
        d = PointDistance(r.x1, r.y1, r.x2, r.y2);
        break;
    case Dren:
        d = PointDistance(r.ex1 - r.r, r.ey1 - r.r, r.ex1 + r.r, r.ey1 + r.r);
        break;
    case DrMozi:
        d = PointDistance(r.mx1, r.my1, r.mx2, r.my2);
        break;
    default:
        return;
    }
    if (!(d >= 20))
        return;
    Zukei_Data.push_back(r);
    All_Kazu = static_cast<int32_t>(Zukei_Data.size());
}

void TZukeiDraw::irocopy(std::span<const TColor> ccol)
{
    if (ccol.size() > static_cast<size_t>(PenCount))
        throw RangeError("more colours than the 257 pens");
    for (size_t i = 1; i < ccol.size(); ++i)
        Pen_color[i] = ccol[i] == 0 ? platform::clWhite : ccol[i];
    Pen_color[0] = platform::clWhite;
    Pen_color[11] = kPenRed;
}

void TZukeiDraw::bai_kei(double G_little)
{
    cadbox_width = Sa_width / mm;
    cadbox_height = Sa_Height / mm;
    // No caller picks a paper without a size; such a number shows the A3
    // sheet rather than dividing by nothing.
    size_t n = FFPapa_No;
    if (n >= papa.size() || !(papa[n].w > 0) || !(papa[n].h > 0))
        n = 3;
    const double w = papa[n].w, h = papa[n].h;
    if (w / h >= Sa_width / Sa_Height)
        bairitu = G_little * cadbox_width / w;
    else
        bairitu = G_little * cadbox_height / h;
    center_x = w / 2;
    center_y = h / 2;
    const double mx = std::fabs(cadbox_width - bairitu * w) * 0.5 / bairitu;
    const double my = std::fabs(cadbox_height - bairitu * h) * 0.5 / bairitu;
    Left_x = -mx;
    Left_y = -my;
    Right_x = w + mx;
    Right_y = h + my;
}

void TZukeiDraw::Ldbai_keisan(double x1, double y1, double x2, double y2)
{
    cadbox_width = Sa_width / mm;
    cadbox_height = Sa_Height / mm;
    int64_t tw = 0, th = 0;
    if (!TryTrunc(std::fabs(x1 - x2) * 1000, tw) || !TryTrunc(std::fabs(y1 - y2) * 1000, th) ||
        tw == 0 || th == 0)
        return;
    const double w = std::fabs(x1 - x2), h = std::fabs(y1 - y2);
    // The zoom the fit had before cancels out; written without it, a
    // renderer never fitted before gets a zoom too.
    bairitu = std::min(cadbox_width / w, cadbox_height / h);
    if (bairitu > 1000)
        bairitu = 1000;
    center_x = x1 + std::fabs(x2 - x1) / 2;
    center_y = y2 + std::fabs(y2 - y1) / 2;
    Left_x = center_x - cadbox_width / 2 / bairitu;
    Right_x = center_x + cadbox_width / 2 / bairitu;
    Left_y = center_y - cadbox_height / 2 / bairitu;
    Right_y = center_y + cadbox_height / 2 / bairitu;
}

int TZukeiDraw::Gamen_x(double x) const
{
    return CellPixel(mm * bairitu * (x - Left_x), Zu_Rect.left());
}

int TZukeiDraw::Gamen_y(double y) const
{
    return CellPixel(Sa_Height - mm * bairitu * (y - Left_y), Zu_Rect.top());
}
