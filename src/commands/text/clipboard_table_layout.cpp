/*
 * Turns tab-separated clipboard text into the texts and ruled lines of a table. ClipboardRows
 * splits the text into rows; Hyou_Sakusei then reads these twice, first to find the column widths,
 * then to place texts and lines with them. The top left corner lies at the origin and rows run
 * towards negative y. Results are appended to the caller's PlacingFigures, where a text record
 * refers to its string by index, so the two lists have to grow and shrink together.
 */
#include "commands/text/clipboard_table_layout.h"

#include "commands/dimension/chain_value_texts.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/text/jtext_utils.h"
#include "kernel/token_strings.h"

#include <algorithm>
#include <optional>

namespace {

// A box that holds no number counts as this.
constexpr double kDefaultPitch = 6;
constexpr double kDefaultLongCell = 11;

// The anchors of "左", "中" and "右": left, centre and right, each at the
// text's middle height.
uint8_t Kiten_Henkan(int choice)
{
    // Hyou_Sakusei compares with the results 8 and 3 to find the column edge, so a change here has
    // to be made there too.
    switch (choice) {
    case 0: return 8;
    case 2: return 3;
    default: return 6;
    }
}

// Unlike PositiveBox, this accepts 0 as a valid entry, as the margins need.
double BoxNumber(const QString& text, double fallback)
{
    double v = 0;
    return TryStrToFloat(text, v) ? v : fallback;
}

// The row pitch and the least column width: 6 when the box holds no number,
// and 6 also for an exact 0, which the box is then to show.
double PositiveBox(const QString& text, bool& reset)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        return kDefaultPitch;
    if (v == 0) {
        reset = true;
        return kDefaultPitch;
    }
    return v;
}

// The next cell of a row: the text before the next tab, or an empty text
// once the row has run out.
QString NextCell(QString& row)
{
    QString token;
    TakeToken(row, QStringLiteral("\t"), token);
    return token;
}

// Takes the row by value, since NextCell eats it up. An empty cell between tabs counts, so "a",
// tab, tab, "b" gives 3; a tab at the very end adds none.
int CellCount(QString row)
{
    int n = 0;
    while (!row.isEmpty()) {
        NextCell(row);
        ++n;
    }
    return n;
}

// A column headed by a unit of area or length gets no line on its left.
bool IsUnitCell(const QString& cell)
{
    // Narrowing and lower-casing first lets full-width and capital forms match as well; only the
    // first letter is looked at.
    return cell == QStringLiteral("㎡") || ToHalfWidth(cell).toLower().startsWith(u'm');
}

} // namespace

QStringList ClipboardRows(const QString& text)
{
    QStringList rows;
    QString rest = text;
    while (!rest.isEmpty()) {
        QString piece;
        TakeToken(rest, QStringLiteral("\n"), piece);
        // Only a line without a single character is dropped. A blank line ending in carriage
        // return and line feed still holds the carriage return, so it stays and becomes an empty
        // table row.
        if (!piece.isEmpty())
            rows.push_back(piece);
    }
    return rows;
}

void Mozi_KitenIchi(Rdata& rec, double X, double Y, uint8_t anchor, const Rmoziretu2& style,
                    const QString& text, double angle, double V)
{
    // Both ends start at the anchor point, and AnchoredText_Ichi then moves them apart according
    // to the text's extent. A V of 0 or less passes no offset at all.
    rec.mx1 = rec.mx2 = X;
    rec.my1 = rec.my2 = Y;
    AnchoredText_Ichi(rec.mx1, rec.my1, rec.mx2, rec.my2, angle, text, anchor, style,
                      V > 0 ? std::optional<double>(-V) : std::nullopt);
}

void MoziRec_Add(PlacingFigures& f, const QString& text, uint8_t anchor, double X, double Y,
                 const ClipTextAttrs& a, const TRRmoziretu2& styles)
{
    if (text.isEmpty())
        return;
    // The string goes in first, because the record's index is taken from the new size of the list.
    f.MyStrList.push_back(text);
    Rdata r{};
    r.ztyp = DrMozi;
    r.col = a.col;
    r.no = a.style;
    r.glp = a.glp;
    r.lay = a.lay;
    r.y_t = a.y_t;
    r.kakudo = a.angle;
    r.s = static_cast<int32_t>(f.MyStrList.size() - 1);
    // A style number past the end is measured with the last style, though the record keeps the
    // number given. The table must hold at least one style.
    const Rmoziretu2& style = styles[std::min<size_t>(a.style, styles.size() - 1)];
    Mozi_KitenIchi(r, X, Y, anchor, style, text, a.angle, a.lift);
    f.Copydata.push_back(r);
}

void SenRec_Add(PlacingFigures& f, uint8_t typ, uint8_t col, uint8_t glp, uint8_t lay, double x1,
                double y1, double x2, double y2)
{
    Rdata r{};
    r.ztyp = DrSen;
    r.typ = typ;
    r.col = col;
    r.glp = glp;
    r.lay = lay;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    f.Copydata.push_back(r);
}

bool ClipCellIsNumber(const QString& cell)
{
    QString s = ToHalfWidth(Trim(cell));
    // Commas are removed before parsing, so "1,234" counts as a number, as do full-width digits
    // after the narrowing.
    s.remove(u',');
    double v = 0;
    return TryStrToFloat(s, v);
}

ClipTableResult Hyou_Sakusei(const QStringList& Clipstr, const ClipTableSettings& settings,
                                const TRRmoziretu2& styles, PlacingFigures& out)
{
    ClipTableResult resets;
    // The sizes on entry mark where this call's output begins, so that a failure can take back
    // just that.
    const size_t before = out.Copydata.size();
    const qsizetype stringsBefore = out.MyStrList.size();
    const uint8_t AS = Kiten_Henkan(settings.Mkiten);
    const uint8_t AN = Kiten_Henkan(settings.Skiten);
    // Chooses the lines: 0 draws all, 1 the frame and the lines between rows, 2 the frame and the
    // lines between columns, 3 the frame alone, 4 and above none.
    const int O = settings.Senout;
    const double LM = BoxNumber(settings.L_aki, 0);
    const double RM = BoxNumber(settings.R_aki, 0);
    // The settings hold list positions counted from 0, while pens, types and styles count from 1
    // here: position 2 gives number 3.
    const auto pen = [](int index) { return static_cast<uint8_t>(index + 1); };
    const uint8_t GT = pen(settings.GaiSen_typ), GC = pen(settings.GaiSen_col);
    const uint8_t YT = pen(settings.YokoSen_typ), YC = pen(settings.YokoSen_col);
    const uint8_t TT = pen(settings.TateSen_typ), TC = pen(settings.TateSen_col);
    const auto LL = static_cast<uint8_t>(settings.Sen_Lay);
    const auto TL = static_cast<uint8_t>(settings.Mozi_Lay);
    const uint8_t S = pen(settings.Mozi_NO);
    const Rmoziretu2& style = styles[std::min<size_t>(S, styles.size() - 1)];
    const double P = PositiveBox(settings.Mozi_kan, resets.Mozi_kan);
    const double W0 = PositiveBox(settings.Mozi_pt, resets.Mozi_pt);
    const bool M = settings.M_KeiHan;
    const double longCell = BoxNumber(settings.M_Maxl, kDefaultLongCell);

    // How wide a cell asks its column to be: all cells with the margins, or
    // only its strings or only its numbers without them.
    enum class Kind { All, Strings, Numbers };
    auto Mozi_Haba = [&](const QString& cell, Kind kind) -> double {
        if (cell.isEmpty())
            return 0;
        // A long cell asks for no width, so it cannot stretch its column; its text is still placed
        // and may run past the edges. With the limit 11, a cell of 11 units is already long.
        if (settings.M_cyouHan && cell.size() >= longCell)
            return 0;
        const double L = Mozi_Nagasa(cell, style);
        switch (kind) {
        case Kind::All: return L + LM + RM;
        case Kind::Strings: return ClipCellIsNumber(cell) ? 0 : L;
        case Kind::Numbers: return ClipCellIsNumber(cell) ? L : 0;
        }
        return 0;
    };

    // Starts at 1, so the width lists have an element even without rows.
    int N = 1;
    for (const QString& row : Clipstr)
        N = std::max(N, CellCount(row));

    std::vector<double> colW(size_t(N), 0), strW(size_t(N), 0), numW(size_t(N), 0);
    std::vector<bool> leftLine(size_t(N), true);
    // A copy of the row, because NextCell consumes it and the second pass needs the original
    // again.
    for (QString row : Clipstr) {
        for (size_t j = 0; j < size_t(N); ++j) {
            const QString cell = Trim(NextCell(row));
            colW[j] = std::max(colW[j], Mozi_Haba(cell, Kind::All));
            // Applied for empty and long cells too, so no column ends up narrower than W0.
            colW[j] = std::max(colW[j], W0);
            strW[j] = std::max(strW[j], Mozi_Haba(cell, Kind::Strings));
            numW[j] = std::max(numW[j], Mozi_Haba(cell, Kind::Numbers));
            if (M && j > 0 && IsUnitCell(cell))
                leftLine[j] = false;
        }
    }
    const double bottom = -P * Clipstr.size();

    ClipTextAttrs text;
    text.style = S;
    text.col = S;
    text.lay = TL;
    auto line = [&](uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2) {
        SenRec_Add(out, typ, col, 0, LL, x1, y1, x2, y2);
    };
    // Both positions drop by P at the start of each row. With P 6, the first row has its text at
    // -3 and its lower line at -6.
    double textY = P / 2, lineY = 0;
    for (qsizetype i = 0; i < Clipstr.size(); ++i) {
        QString row = Clipstr[i];
        textY -= P;
        lineY -= P;
        double x = 0;
        for (size_t j = 0; j < size_t(N); ++j) {
            QString tok = NextCell(row);
            if (const qsizetype cr = tok.indexOf(u'\r'); cr >= 0)
                tok.remove(cr, 1);
            if (j > 0)
                x += colW[j - 1];
            if (!Trim(tok).isEmpty()) {
                // The widest text of its kind is centred in the column, the
                // others align to its left or right edge.
                const bool number = ClipCellIsNumber(tok);
                const uint8_t K = number ? AN : AS;
                // For a column of width 20 at x 0 whose widest number is 8, right-aligned numbers
                // end at 20 - (20 - 8) / 2 = 14. The widest then spans 6 to 14 and sits centred,
                // and a shorter one ends at 14 as well.
                const double B = number ? numW[j] : strW[j];
                double ax = x + colW[j] / 2;
                if (K == 3)
                    ax = x + colW[j] - (colW[j] - B) / 2;
                else if (K == 8)
                    ax = x + (colW[j] - B) / 2;
                MoziRec_Add(out, tok, K, ax, textY, text, styles);
            }
            // Vertical lines run the full height down to bottom, so they are drawn during the
            // first row and not again.
            if (i == 0) {
                if (j == 0 && O < 4)
                    line(GT, GC, x, 0, x, bottom);
                else if (j > 0 && (O == 0 || O == 2) && leftLine[j])
                    line(TT, TC, x, 0, x, bottom);
            }
            if (j == size_t(N) - 1) {
                // Adding the last column makes x the full table width, which the horizontal lines
                // after this loop rely on.
                x += colW[j];
                if (i == 0 && O < 4)
                    line(GT, GC, x, 0, x, bottom);
            }
        }
        if (i == 0 && O < 4)
            line(GT, GC, 0, 0, x, 0);
        // The lower line of the last row is the bottom of the frame, so it takes the frame's pen
        // and follows the frame's setting.
        if (i == Clipstr.size() - 1) {
            if (O < 4)
                line(GT, GC, 0, lineY, x, lineY);
        } else if (O < 2) {
            line(YT, YC, 0, lineY, x, lineY);
        }
    }
    // Huge pitches or margins can push coordinates out of the finite range. Then the whole table
    // is withdrawn, figures and strings alike, and tooLarge tells the caller.
    if (!std::all_of(out.Copydata.begin() + qsizetype(before), out.Copydata.end(), FiniteFigure)) {
        out.Copydata.resize(before);
        out.MyStrList.resize(stringsBefore);
        resets.tooLarge = true;
    }
    return resets;
}
