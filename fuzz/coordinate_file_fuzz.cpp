// Coordinate files of the coordinate input dialog ("座標入力"), of any bytes:
// the input, written to a file, read as the dialog's file menu reads it (a
// byte-order mark, else code page 932). Every point read has an X and a Y
// text, neither empty, holding no blank and in its half-width form, and no
// more points come than lines before the first empty one; the dialog opened
// on the file shows exactly those points from row 1 on, every row after them
// empty and numbered, at least its 200 rows; the grid saved and read again
// gives the same points (unless a UTF-16 file held a surrogate without its
// pair, which no file written can); and the outline of the points is refused
// with nothing built, or built of finite figures only, a cross of two lines,
// a side for every point and a mark at each.
#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/area/coordinate_outline.h"
#include "dialog_input.h"
#include "kernel/numbers.h"
#include "kernel/text/jtext_utils.h"
#include "require.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/coordinate_file.h"
#include "ui/dialogs/coordinate_input_dialog.h"
#include "ui/dialogs/text_lines_file.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using fuzz::Require;

TcadBox& Canvas()
{
    static CommandRegistry registry;
    static CanvasServices services;
    static TcadBox box(registry, services);
    return box;
}

// One dialog for the process: it is what a user opening file after file in
// one dialog meets, and a dialog made for every input would dwarf the read.
ui::TZahyoinp& Dialog()
{
    static QStringList memory;
    static ui::TZahyoinp dialog(nullptr, Canvas(), memory);
    return dialog;
}

bool SamePoints(const std::vector<CoordinateRow>& a, const std::vector<CoordinateRow>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const CoordinateRow& p, const CoordinateRow& q) {
                          return p.x == q.x && p.y == q.y;
                      });
}

void CheckPoints(const QStringList& lines, const std::vector<CoordinateRow>& points)
{
    const auto firstEmpty = std::find_if(lines.begin(), lines.end(),
                                         [](const QString& l) { return l.isEmpty(); });
    Require(points.size() <= size_t(firstEmpty - lines.begin()),
            "at most a point a line before the first empty one");
    for (const CoordinateRow& p : points)
        for (const QString& t : {p.x, p.y})
            Require(!t.isEmpty() && !t.contains(u' ') && ToHalfWidth(t) == t,
                    "a coordinate text is a half-width piece without blanks");
}

void CheckGrid(ui::TZahyoinp& d, const std::vector<CoordinateRow>& points)
{
    const TCtrlGrid& grid = *d.CtrlGrid1;
    Require(grid.RowCount() >= ui::TZahyoinp::CoordinateRows + 1 &&
                size_t(grid.RowCount()) >= points.size() + 1,
            "a row for every point, and at least the dialog's rows");
    for (int r = 1; r < grid.RowCount(); ++r) {
        const size_t i = size_t(r - 1);
        const bool read = i < points.size();
        Require(grid.Cells(1, r) == (read ? points[i].x : QString()) &&
                    grid.Cells(2, r) == (read ? points[i].y : QString()),
                "the grid holds the points read and nothing after them");
        Require(grid.Cells(0, r) == QStringLiteral("%1  ").arg(r), "every row numbered");
    }
}

void CheckOutline(const std::vector<CoordinateRow>& points)
{
    CoordinateOutputSettings s;
    s.scale = 100;
    CoordinateFigures built;
    QString bad;
    const CoordinateRefusal refusal = CoordinateOutlineFigures(points, s, built, bad);
    if (refusal != CoordinateRefusal::None) {
        Require(built.Copydata.empty() && built.MyStrList.isEmpty(),
                "a refused outline builds nothing");
        return;
    }
    Require(built.Copydata.size() == (points.empty() ? 0 : 2 + 2 * points.size()),
            "a cross, the sides and the marks");
    for (const Rdata& f : built.Copydata)
        Require(FiniteFigure(f), "every figure of the outline finite");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = fuzz::DialogInputFile(QStringLiteral("points.txt"),
                                               reinterpret_cast<const char*>(data), size);
    if (file.isEmpty())
        return 0;
    const QString again = fuzz::ScratchFolder() + QStringLiteral("again.txt");

    QStringList lines;
    Require(ui::ReadTextLinesOrTell(file, lines), "a coordinate file reads");
    const std::vector<CoordinateRow> points = ui::CoordinateFileRows(lines);
    CheckPoints(lines, points);

    ui::TZahyoinp& d = Dialog();
    Require(d.LoadFile(file), "the dialog opens the file");
    CheckGrid(d, points);

    const bool wellFormed = std::all_of(points.begin(), points.end(), [](const CoordinateRow& p) {
        return p.x.isValidUtf16() && p.y.isValidUtf16();
    });
    Require(d.SaveFile(again), "the grid saves");
    QStringList saved;
    Require(ui::ReadTextLinesOrTell(again, saved), "the saved file reads");
    Require(!wellFormed || SamePoints(ui::CoordinateFileRows(saved), points),
            "the grid saved reads back as the same points");

    CheckOutline(points);
    return 0;
}
