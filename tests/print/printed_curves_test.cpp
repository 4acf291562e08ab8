// Circles, arcs and ellipses on a PDF page: their curves read back from the
// page's content against the true curves worked out by hand from the print
// mapping (x = (X - left) * dots a millimetre, y = page height - (Y - bottom)
// * dots a millimetre), and a dashed arc's dashes where the dash walk puts
// its samples.

#include "print_fixture.h"

#include "print/print_arcs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace printed_curves_test {

using namespace printtest;

namespace {

// A piece of a path on the page, in the page's device pixels: a line (two
// points) or a cubic (four).
struct Piece {
    std::vector<QPointF> p;
};
struct Subpath {
    std::vector<Piece> pieces;
    std::vector<double> dashes; // the pen's pattern along it (none: solid)
};

// The content streams of the PDF file (the toolkit compresses them with
// zlib), and the subpaths drawn in them, in the coordinates the paths are
// written in: the page's device pixels under the page's one matrix.
std::vector<Subpath> PagePaths(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    std::vector<Subpath> out;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        const qsizetype start = at + 7, end = pdf.indexOf("endstream", start);
        at = start;
        if (end < 0)
            break;
        // qUncompress wants the expected size before zlib's stream; a guess
        // too small only makes it try again with more room.
        QByteArray packed("\x00\x10\x00\x00", 4);
        packed += pdf.mid(start, end - start);
        const QByteArray content = qUncompress(packed);
        if (!content.contains(" cm\n"))
            continue;
        std::vector<double> stack, dashes, pattern;
        bool inPattern = false;
        QPointF current;
        for (QByteArray token : content.simplified().split(' ')) {
            // A pattern "[a b ...]phase d".
            if (token.startsWith('[')) {
                inPattern = true;
                pattern.clear();
                token = token.mid(1);
            }
            if (inPattern) {
                const qsizetype close = token.indexOf(']');
                const QByteArray value = close >= 0 ? token.left(close) : token;
                if (!value.isEmpty())
                    pattern.push_back(value.toDouble());
                if (close >= 0)
                    inPattern = false;
                continue;
            }
            if (token == "d") {
                dashes = pattern;
                stack.clear();
                continue;
            }
            bool number = false;
            const double v = token.toDouble(&number);
            if (number) {
                stack.push_back(v);
                continue;
            }
            const auto pt = [&](size_t i) { return QPointF(stack[i], stack[i + 1]); };
            if (token == "m" && stack.size() >= 2) {
                out.push_back({{}, dashes});
                current = pt(stack.size() - 2);
            } else if (token == "l" && stack.size() >= 2 && !out.empty()) {
                const QPointF q = pt(stack.size() - 2);
                out.back().pieces.push_back({{current, q}});
                current = q;
            } else if (token == "c" && stack.size() >= 6 && !out.empty()) {
                const size_t b = stack.size() - 6;
                out.back().pieces.push_back({{current, pt(b), pt(b + 2), pt(b + 4)}});
                current = pt(b + 4);
            }
            stack.clear();
        }
    }
    return out;
}

QPointF At(const Piece& pc, double t)
{
    if (pc.p.size() == 2)
        return pc.p[0] + (pc.p[1] - pc.p[0]) * t;
    const double s = 1 - t;
    return pc.p[0] * (s * s * s) + pc.p[1] * (3 * s * s * t) + pc.p[2] * (3 * s * t * t) +
           pc.p[3] * (t * t * t);
}

double Length(QPointF p) { return std::hypot(p.x(), p.y()); }

// An ellipse on the page, c + u cos t + v sin t, and the distance of a point
// from it (the nearest point found by Newton's steps from the point's own
// parameter).
struct Ellipse {
    QPointF c, u, v;
    QPointF at(double t) const { return c + u * std::cos(t) + v * std::sin(t); }
    double distance(QPointF q) const
    {
        const QPointF d = q - c;
        const double det = u.x() * v.y() - u.y() * v.x();
        double t = std::atan2((u.x() * d.y() - u.y() * d.x()) / det,
                              (d.x() * v.y() - d.y() * v.x()) / det);
        for (int i = 0; i < 30; ++i) {
            const QPointF p = at(t) - q, p1 = v * std::cos(t) - u * std::sin(t);
            const QPointF p2 = c - at(t);
            const double f = QPointF::dotProduct(p, p1);
            const double f1 = QPointF::dotProduct(p1, p1) + QPointF::dotProduct(p, p2);
            t -= f / f1;
        }
        return Length(at(t) - q);
    }
};

// The farthest any printed piece strays from the ellipse, in pixels.
double Departure(const std::vector<Subpath>& paths, const Ellipse& e)
{
    double most = 0;
    for (const Subpath& s : paths)
        for (const Piece& pc : s.pieces)
            for (int i = 0; i <= 64; ++i)
                most = std::max(most, e.distance(At(pc, i / 64.0)));
    return most;
}

size_t Curves(const std::vector<Subpath>& paths)
{
    size_t n = 0;
    for (const Subpath& s : paths)
        for (const Piece& pc : s.pieces)
            n += pc.p.size() == 4;
    return n;
}

// The marks the paths leave, each from its start to its end: a subpath
// without a pattern is one, a patterned one its dashes, found along its
// length.
std::vector<std::pair<QPointF, QPointF>> Marks(const std::vector<Subpath>& paths)
{
    std::vector<std::pair<QPointF, QPointF>> out;
    for (const Subpath& s : paths) {
        if (s.pieces.empty())
            continue;
        if (s.dashes.empty()) {
            out.emplace_back(s.pieces.front().p.front(), s.pieces.back().p.back());
            continue;
        }
        double length = 0, on = 0; // along the path; where the current entry ends
        size_t entry = 0;
        QPointF start = s.pieces.front().p.front(), last = start;
        on = s.dashes[0];
        for (const Piece& pc : s.pieces) {
            for (int i = 1; i <= 20000; ++i) {
                const QPointF q = At(pc, i / 20000.0);
                const double step = Length(q - last);
                while (length + step >= on) {
                    const QPointF at = last + (q - last) * ((on - length) / step);
                    if (entry % 2 == 0)
                        out.emplace_back(start, at);
                    else
                        start = at;
                    ++entry;
                    on += s.dashes[entry % s.dashes.size()];
                }
                length += step;
                last = q;
            }
        }
        if (entry % 2 == 0)
            out.emplace_back(start, last);
    }
    return out;
}

void PrintRecords(PrintCanvas& pc, PdfPrinter& pdf)
{
    ASSERT_TRUE(pdf.printer.BeginDoc(QStringLiteral("curves")));
    print::PrintDrawit(*pc.box, pdf.printer.Canvas(), 0, {}, false);
    pdf.printer.EndDoc();
}

} // namespace

// A point of the page's grid: a printed figure's points are cut toward zero
// to whole pixels, so a point lies less than a pixel from where the mapping
// puts it, toward zero.
bool CutFrom(QPointF printed, QPointF exact)
{
    const auto cut = [](double p, double e) {
        // (An exact value a hair from a whole pixel may fall either side.)
        return p == std::trunc(e) || (std::fabs(e - std::round(e)) < 1e-7 && p == std::round(e));
    };
    return cut(printed.x(), exact.x()) && cut(printed.y(), exact.y());
}

bool Whole(const std::vector<Subpath>& paths)
{
    for (const Subpath& s : paths)
        for (const Piece& pc : s.pieces)
            for (const QPointF& q : pc.p)
                if (q.x() != std::trunc(q.x()) || q.y() != std::trunc(q.y()))
                    return false;
    return true;
}

// How far the cut to whole pixels may take a curve of points cut toward
// zero from the true one: its points stay in the pixel they lie in, a
// pixel's diagonal at most; measured from the true curve moved by half a
// pixel toward zero, half that.
constexpr double kCutReach = std::numbers::sqrt2;

// A circle of radius 400 mm at 1/1 on an A0 sheet: a 101-point outline of
// it strays 0.22 mm from the circle. On the page it is cubic pieces of at
// most 90 degrees, each the standard one (inner control points 4/3 tan(θ/4)
// of the radius along the tangents, within 0.02 printer pixels of the
// circle), every point of them then cut to its whole pixel as the mapping's
// every point is: the curve lies within 0.02 pixels and the half pixel's
// diagonal of the circle moved half a pixel toward the page's origin (0.031
// mm at 600 dpi).
TEST(PrintedCurves, ALargeCircleIsCubicPiecesOnTheTrueCircle)
{
    PrintCanvas pc;
    PdfPrinter pdf;
    pdf.printer.SetPageSize(QPageSize(QPageSize::A0));
    pdf.setUp(*pc.box);
    TcadBox& b = *pc.box;
    b.SunPo.P_kiten = 2;
    pc.place(0, 0);
    pc.add(storetest::Circle(410, 590, 400));
    PrintRecords(pc, pdf);

    const double k = 600 / 25.4;
    const QPointF c((410 - b.Pleft_x) * k, b.Print_HeightPixel - (590 - b.Pleft_y) * k);
    const double R = 400 * k;
    const std::vector<Subpath> paths = PagePaths(pdf.file);
    ASSERT_EQ(paths.size(), 1u);
    const double departure = Departure(paths, {c - QPointF(0.5, 0.5), {R, 0}, {0, R}});
    EXPECT_LE(departure, 0.02 + kCutReach / 2) << departure / k << " mm";
    EXPECT_LE(departure / k, 0.031) << "mm";
    ASSERT_EQ(Curves(paths), paths[0].pieces.size());
    // Equal pieces from the circle's right, turning up the page as the
    // drawing's angles do, each the standard cubic cut to whole pixels.
    const size_t n = paths[0].pieces.size();
    const double theta = 2 * std::numbers::pi / double(n);
    EXPECT_LE(theta, std::numbers::pi / 2 + 1e-9);
    EXPECT_LE(2.7253e-4 * R * std::pow(theta / (std::numbers::pi / 2), 6), 0.02);
    const auto at = [&](double t) { return c + QPointF(R * std::cos(t), -R * std::sin(t)); };
    const auto tangent = [&](double t) { return QPointF(-R * std::sin(t), -R * std::cos(t)); };
    const double kappa = 4.0 / 3 * std::tan(theta / 4);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        const double t0 = theta * double(i), t1 = theta * double(i + 1);
        const Piece& p = paths[0].pieces[i];
        EXPECT_TRUE(CutFrom(p.p[0], at(t0)));
        EXPECT_TRUE(CutFrom(p.p[1], at(t0) + tangent(t0) * kappa));
        EXPECT_TRUE(CutFrom(p.p[2], at(t1) - tangent(t1) * kappa));
        EXPECT_TRUE(CutFrom(p.p[3], at(t1)));
    }
}

// A tilted ellipse (axes 120 and 60 mm, turned 30 degrees) printed with 600
// dots a millimetre across and 300 down, its centre 40 mm left of the page:
// the page's ellipse is the drawing's stretched and mirrored as the mapping
// does, within 0.02 pixels and the cut to whole pixels, and what lies on
// the page is all there.
TEST(PrintedCurves, AnEllipseOfAStretchedMappingPartlyOffThePage)
{
    PrintCanvas pc;
    PdfPrinter pdf;
    pdf.printer.SetResolution(600);
    TcadBox& b = *pc.box;
    pdf.setUp(b);
    b.Pmm_y = 300 / 25.4;
    b.Print_HeightPixel = int(277 * b.Pmm_y);
    b.SunPo.P_kiten = 2;
    pc.place(0, 0);
    Rdata d = storetest::Circle(-40, 140, 120);
    d.henpei = 0.5;
    d.katamuki = 30;
    pc.add(d);
    PrintRecords(pc, pdf);

    const double kx = 600 / 25.4, ky = 300 / 25.4, a = 30 * std::numbers::pi / 180;
    const Ellipse e{{(-40 - b.Pleft_x) * kx, b.Print_HeightPixel - (140 - b.Pleft_y) * ky},
                    {120 * std::cos(a) * kx, -120 * std::sin(a) * ky},
                    {-60 * std::sin(a) * kx, -60 * std::cos(a) * ky}};
    const std::vector<Subpath> paths = PagePaths(pdf.file);
    ASSERT_FALSE(paths.empty());
    EXPECT_GT(Curves(paths), 0u);
    EXPECT_TRUE(Whole(paths));
    const double departure = Departure(paths, e);
    EXPECT_LE(departure, 0.02 + kCutReach);

    std::vector<QPointF> printed;
    for (const Subpath& s : paths)
        for (const Piece& p : s.pieces)
            for (int i = 0; i <= 4096; ++i)
                printed.push_back(At(p, i / 4096.0));
    const QRectF page(0, 0, 190 * kx, 277 * ky);
    int onPage = 0;
    for (int i = 0; i < 180; ++i) {
        const QPointF q = e.at(i * std::numbers::pi / 90);
        if (!page.contains(q))
            continue;
        ++onPage;
        double nearest = 1e300;
        for (const QPointF& p : printed)
            nearest = std::min(nearest, Length(p - q));
        EXPECT_LT(nearest, 0.1 + kCutReach) << "the ellipse at " << i * 2 << " degrees";
    }
    EXPECT_GT(onPage, 30);
}

namespace {

// A PDF page at 1/2 with the frame's corner at the origin, line type 3 of
// dashes 2 mm with gaps of 1.3 mm.
void DashedAtHalf(PrintCanvas& pc, PdfPrinter& pdf)
{
    pdf.setUp(*pc.box, 0.5);
    pc.box->SunPo.P_kiten = 2;
    pc.place(0, 0);
    pc.box->prSenpitch[3] = {2, 0, 0, 1.3};
}

} // namespace

// A half circle of radius 10 mm at 1/2 with dashes of 2 mm and gaps of
// 1.3 mm: the walk takes n = ceil(26 * dots a mm * r * scale * 180 / 360)
// samples at angles 180 i / n, a step of s = pi r / n pixels apart, marks a
// dash while its length is below the dash's (ceil(dash / s) samples), and
// starts the next one when it passes dash and gap (every ceil((dash + gap)
// / s) samples). On the page each dash runs from its first sample to its
// last (cut to its whole pixels), for the pixel form of a one-pixel pen and
// the pen-dot form of a wider one alike: on a circle as the pen's own
// pattern along one curve, on an ellipse (half as high) as a piece of it a
// dash.
TEST(PrintedCurves, ADashedArcsDashesLieWhereTheWalkPutsThem)
{
    struct Case {
        int width;
        double henpei;
        uint8_t typ;
        bool oneCurve;
    };
    // Line type 0 takes row 1, a dash without a gap: one mark the whole way.
    const Case cases[] = {{1, 1, 3, true}, {3, 1, 3, true}, {3, 0.5, 3, false}, {3, 1, 0, true}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(testing::Message() << "pen " << cs.width << ", henpei " << cs.henpei
                                        << ", type " << int(cs.typ));
        PrintCanvas pc;
        PdfPrinter pdf;
        TcadBox& b = *pc.box;
        DashedAtHalf(pc, pdf);
        ASSERT_TRUE(pdf.printer.BeginDoc(QStringLiteral("dashes")));
        platform::GdiCanvas& canvas = pdf.printer.Canvas();
        canvas.Pen.Width = cs.width;
        const auto arc = cs.width == 1 ? print::Arcd2PrintDot : print::Arcd2Print;
        ASSERT_TRUE(arc(b, 100, 100, 10, cs.henpei, 0, 180, 0, cs.typ, canvas, 0));
        pdf.printer.EndDoc();

        const double k = 600 / 25.4, R = 10 * 0.5 * k;
        const QPointF c((100 - b.Pleft_x) * 0.5 * k,
                        b.Print_HeightPixel - (100 - b.Pleft_y) * 0.5 * k);
        const double n = std::ceil(26 * k * 10 * 0.5 * 180 / 360);
        const double s = std::numbers::pi * R / n;
        const double on = cs.typ == 3 ? 2 : 0.5, off = cs.typ == 3 ? 1.3 : 0;
        const int dash = int(std::ceil(on * k / s)), period = int(std::ceil((on + off) * k / s));
        const auto sample = [&](int i) {
            const double t = i * std::numbers::pi / n;
            return QPointF(c.x() + R * std::cos(t), c.y() - R * cs.henpei * std::sin(t));
        };
        const std::vector<Subpath> paths = PagePaths(pdf.file);
        EXPECT_EQ(paths.size() == 1, cs.oneCurve);
        const auto marks = Marks(paths);
        std::vector<std::pair<int, int>> dashes;
        for (int first = 0; first <= int(n); first += period) {
            const int last = std::min(first + dash - 1, int(n));
            if (!dashes.empty() && dashes.back().second + 1 == first)
                dashes.back().second = last; // no gap between them
            else
                dashes.emplace_back(first, last);
        }
        ASSERT_EQ(marks.size(), dashes.size());
        EXPECT_TRUE(Whole(paths));
        for (size_t i = 0; i < dashes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "dash " << i);
            if (cs.oneCurve) {
                // Along the one curve the pattern's lengths put the ends.
                EXPECT_LE(Length(marks[i].first - sample(dashes[i].first)), 0.02 + kCutReach);
                EXPECT_LE(Length(marks[i].second - sample(dashes[i].second)), 0.02 + kCutReach);
            } else {
                EXPECT_TRUE(CutFrom(marks[i].first, sample(dashes[i].first)));
                EXPECT_TRUE(CutFrom(marks[i].second, sample(dashes[i].second)));
            }
        }
        EXPECT_LE(Departure(paths, {c, {R, 0}, {0, -R * cs.henpei}}), 0.02 + kCutReach);
    }
}

// Dashed circles far larger than the page, of radius 290 m on the paper at
// 1/2 (a site drawn in metres read as millimetres), passing down the page
// 50, 55, 60 and 65 mm from its left: n = ceil(26 * dots a mm * r * scale)
// = 8.9 x 10^7 samples each (under the 10^8 beyond which one prints solid),
// of which some 5 000 lie on the page. The first one's dashes (2 mm, gaps
// 1.3) lie where the walk over every sample puts them, dash = ceil(2 k / s)
// samples every ceil(3.3 k / s) (s the step, k the dots a millimetre), each
// dash wholly on the page one piece from its first sample to its last (but
// where the walk's end meets its start); and the four print in a moment,
// where walking every sample took seconds each.
TEST(PrintedCurves, ADashedCircleFarLargerThanThePageWalksOnlyItsPartOnThePage)
{
    PrintCanvas pc;
    PdfPrinter pdf;
    TcadBox& b = *pc.box;
    DashedAtHalf(pc, pdf);
    const double r = 290000, k = 600 / 25.4, R = r * 0.5 * k;
    const double cx = 100 - r, cy = 200; // the page's x 50 mm at 1/2 is the drawing's 100
    ASSERT_TRUE(pdf.printer.BeginDoc(QStringLiteral("far")));
    platform::GdiCanvas& canvas = pdf.printer.Canvas();
    const double W = canvas.width(), H = canvas.height();
    canvas.Pen.Width = 3;
    QElapsedTimer clock;
    clock.start();
    for (int j = 0; j < 4; ++j)
        ASSERT_TRUE(print::Arcd2Print(b, cx + 10 * j, cy, r, 1, 0, 0, 0, 3, canvas, 0));
    const qint64 took = clock.elapsed();
    pdf.printer.EndDoc();
    EXPECT_LT(took, 1000) << "ms";

    const double n = std::ceil(26 * k * r * 0.5);
    ASSERT_LT(n, 1e8);
    const double s = 2 * std::numbers::pi * R / n;
    const int64_t dash = int64_t(std::ceil(2 * k / s)), period = int64_t(std::ceil(3.3 * k / s));
    const QPointF c((cx - b.Pleft_x) * 0.5 * k, b.Print_HeightPixel - (cy - b.Pleft_y) * 0.5 * k);
    ASSERT_NEAR(c.x() + R, 50 * k, 1);
    const auto sample = [&](int64_t i) {
        const double t = double(i) * 2 * std::numbers::pi / n;
        return QPointF(c.x() + R * std::cos(t), c.y() - R * std::sin(t));
    };
    // On the page (`margin` pixels in), on the first circle (the others lie
    // 118 pixels and more to its right), away from where the walk's end
    // meets its start.
    const auto counted = [&](QPointF p, double margin) {
        return p.x() > margin && p.x() < W - margin && p.y() > margin && p.y() < H - margin &&
               std::fabs(p.x() - 50 * k) < 30 && Length(p - sample(0)) > 3;
    };
    std::vector<std::pair<QPointF, QPointF>> expected;
    const int64_t N = int64_t(n);
    for (int64_t first = 0; first <= N; first += period) {
        const double t = double(first) * 2 * std::numbers::pi / n;
        if (t > 0.02 && t < 2 * std::numbers::pi - 0.02)
            continue;
        const int64_t last = std::min(first + dash - 1, N);
        if (counted(sample(first), 20) && counted(sample(last), 20))
            expected.emplace_back(sample(first), sample(last));
    }
    ASSERT_GT(expected.size(), 50u);
    const std::vector<std::pair<QPointF, QPointF>> printed = Marks(PagePaths(pdf.file));
    // Which end comes first along the page is the walk's direction.
    const auto same = [](const std::pair<QPointF, QPointF>& p, const std::pair<QPointF, QPointF>& e) {
        return std::min(Length(p.first - e.first) + Length(p.second - e.second),
                        Length(p.first - e.second) + Length(p.second - e.first)) <= 2 * (0.05 + kCutReach);
    };
    for (const auto& e : expected)
        EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const auto& p) { return same(p, e); }))
            << "the dash at " << e.first.y() << " px";
    size_t inner = 0;
    for (const auto& p : printed)
        if (counted(p.first, 22) && counted(p.second, 22)) {
            ++inner;
            EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const auto& e) { return same(p, e); }))
                << "a mark at " << p.first.y() << " px";
        }
    EXPECT_GE(inner + 2, expected.size());
}

} // namespace printed_curves_test
