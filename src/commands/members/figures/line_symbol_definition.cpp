/*
 * Turns the text rows of a line symbol file into drawing records for one chosen symbol. Senkiview
 * clears the state, walks the rows, splits each one it needs into Y_token and hands it to the
 * line, arc, text or point reader, which appends a record through Add. The readers share Y_token
 * and Mpoint, the nine anchor points of the last label read. A row that refers to a label must
 * therefore come after it; before any label the anchors are zero.
 */
#include "commands/members/figures/line_symbol_definition.h"

#include "kernel/parse.h"
#include "kernel/strings.h"
#include "model/text_extent_length.h"

#include <cmath>

namespace {

constexpr int kSymbolTokens = 17;
// Limits the pieces looked at, including the empty ones that runs of spaces produce; kSymbolTokens
// limits those stored.
constexpr int kSymbolPieces = 61;
constexpr int kLabelStyle = 3;

// The fallback covers a token that does not parse. A token missing from a short row is not such a
// case: Y_token is filled with "0" beforehand, so it reads as 0.
int32_t SymbolInt(const QString& token, int32_t fallback) { return StrToIntDef(token, fallback); }

double SymbolReal(const QString& token, double fallback) { return StrToFloatDef(token, fallback); }

// A line type or a colour held in a byte; a value the byte cannot hold
// takes 1.
uint8_t SymbolByte(const QString& token, int32_t fallback)
{
    const int32_t v = SymbolInt(token, fallback);
    return v >= 0 && v <= 255 ? static_cast<uint8_t>(v) : uint8_t{1};
}

// Layers run from 0 to 15; anything else, 16 or -1 for instance, goes to layer 0.
uint8_t SymbolLayer(const QString& token)
{
    const int32_t v = SymbolInt(token, 0);
    return v >= 0 && v <= 15 ? static_cast<uint8_t>(v) : uint8_t{0};
}

// What a point code adds to its point (an anchor point of the last label,
// whole or one coordinate of it) and the code the record keeps.
struct PointCode {
    Tpointdbl offset{};
    // ReadPointCode replaces it with 255 for an anchor code and with 0 for a code it cannot use,
    // so it fits a byte on return.
    int32_t value = 0;  // the code as read
    bool plain = false; // 0-299 (the caller decides which of them count)
};

PointCode ReadPointCode(const QString& token, const std::array<Tpointdbl, 9>& anchors)
{
    PointCode c;
    c.value = SymbolInt(token, 0);
    const int32_t v = c.value;
    // 300-308 add the whole anchor, 310-318 its x and 320-328 its y. So 314 adds the x of anchor
    // 4, the label's centre, and nothing to y. Codes ending in 9 are not anchors and fall through.
    if (v >= 300 && v <= 328 && v % 10 <= 8) {
        // The anchor is the token's third character.
        int k = token.size() >= 3 ? token[2].digitValue() : -1;
        // Keeps the index inside the nine anchors when the third character is not a digit from 0
        // to 8.
        if (k < 0 || k > 8)
            k = v % 10;
        const Tpointdbl& a = anchors[static_cast<size_t>(k)];
        if (v < 310)
            c.offset = a;
        else if (v < 320)
            c.offset = {a.x, 0};
        else
            c.offset = {0, a.y};
        // plain stays false, so the callers do not test this 255 against their own code ranges.
        c.value = 255;
        return c;
    }
    // Codes 256-299 do not fit the record's byte: they count as no code.
    if (v >= 0 && v <= 255) {
        c.plain = true;
        return c;
    }
    c.value = 0;
    return c;
}

} // namespace

void TSenkigouobj::Add(const Rdata& r)
{
    TSenkiData.push_back(r);
    kazu = static_cast<int32_t>(TSenkiData.size());
}

// Rows with "99" in their first four columns separate the symbols, and count9 numbers them: symbol
// 2 is what follows the second such row. The rows before the first one hold the title and the
// symbol count; the first row after a separator gives the symbol's name.
void TSenkigouobj::Senkiview(const QStringList& MyText, uint8_t _outban, uint8_t, double, double,
                             double)
{
    count9 = 0;
    Hazime = 0;
    Ato999 = false;
    Mpoint = {};
    FBaiSyori = 0;
    Bpoint = {};
    FStrData.clear();
    TSenkiData.clear();
    kazu = 0;

    for (const QString& row : MyText) {
        const QString trimmed = Trim(row);
        if (trimmed.isEmpty())
            continue;
        bool scaleRow = false;
        if (row.startsWith(u'#')) {
            // The first is the title; any later one a comment.
            if (Hazime == 0) {
                FZenMeisyou = row;
                Hazime = 1;
            }
        } else if (const qsizetype at = row.indexOf(QStringLiteral("99")); at >= 0 && at <= 3) {
            ++count9;
            Ato999 = true;
        } else if (count9 == _outban || count9 == 0) {
            if (row.contains(u'e'))
                Zu_typ = 1;
            else if (row.contains(u'"'))
                Zu_typ = 2;
            else if (row.contains(QStringLiteral("30000")))
                Zu_typ = 3;
            else if (Ato999)
                Zu_typ = 10;
            else
                Zu_typ = 0;

            // Clears the previous row's tokens, which a shorter row would otherwise inherit.
            Y_token.fill(QStringLiteral("0"));
            int stored = 0;
            const QStringList pieces = trimmed.split(u' ');
            for (qsizetype i = 0; i < pieces.size() && i < kSymbolPieces && stored < kSymbolTokens; ++i) {
                const QString piece = Trim(pieces[i]);
                if (!piece.isEmpty())
                    Y_token[static_cast<size_t>(stored++)] = piece;
            }

            if (Hazime == 1) {
                // The first row after the title that is neither a comment nor a separator gives
                // the number of symbols, which ends the reading early.
                FSousu = SymbolInt(Y_token[0], 0);
                Hazime = 2;
            } else {
                if (Ato999) {
                    FSizikaisu = SymbolInt(Y_token[0], 0);
                    Ato999 = false;
                    if (Zu_typ == 10 && count9 == _outban) {
                        // The name runs from its second token to the end of
                        // the row; a lone token gives the row from its
                        // first "0".
                        const qsizetype from = row.indexOf(Y_token[1]);
                        FMeisyou = from >= 0 ? row.mid(from) : row;
                    }
                }
                if (count9 == _outban) {
                    const int32_t first = SymbolInt(Y_token[0], 0);
                    // Such a row makes no record. Its code and two values are kept for the caller
                    // and are not applied to the coordinates here.
                    if (first >= 760 && first <= 764) {
                        FBaiSyori = first;
                        Bpoint = {SymbolReal(Y_token[1], 1), SymbolReal(Y_token[2], 1)};
                        scaleRow = true;
                    } else {
                        switch (Zu_typ) {
                        case 0: LineRow(); break;
                        case 1: ArcRow(); break;
                        case 2: TextRow(row); break;
                        case 3: PointRow(); break;
                        default: break;
                        }
                    }
                }
            }
        }
        // Symbols past the count are never read.
        if (!scaleRow && count9 > FSousu)
            break;
    }
}

void TSenkigouobj::LineRow()
{
    const PointCode c1 = ReadPointCode(Y_token[0], Mpoint);
    const PointCode c2 = ReadPointCode(Y_token[1], Mpoint);
    Rdata r{};
    r.ztyp = DrSen;
    r.col = SymbolByte(Y_token[6], 1);
    // A missing or zero colour becomes 2. The test for connection lines comes afterwards, so their
    // 11 wins over any written colour.
    if (r.col == 0)
        r.col = 2;
    const auto connection = [](const PointCode& c) { return c.plain && c.value >= 100 && c.value <= 229; };
    if (connection(c1) || connection(c2))
        r.col = 11;
    Tpointdbl a{SymbolReal(Y_token[2], 0), SymbolReal(Y_token[3], 0)};
    Tpointdbl b{SymbolReal(Y_token[4], 0), SymbolReal(Y_token[5], 0)};
    // A connection line starts at the written point farther from the
    // symbol's origin (the second on a tie).
    if (r.col == 11 && std::hypot(a.x, a.y) <= std::hypot(b.x, b.y))
        std::swap(a, b);
    // The offsets wait until after the swap, because the distances are compared on the coordinates
    // as written. c1 goes with whichever point is now the start.
    r.x1 = a.x + c1.offset.x;
    r.y1 = a.y + c1.offset.y;
    r.x2 = b.x + c2.offset.x;
    r.y2 = b.y + c2.offset.y;
    r.sflg1 = static_cast<uint8_t>(c1.value);
    r.sflg11 = static_cast<uint8_t>(c2.value);
    r.typ = SymbolByte(Y_token[7], 1);
    r.lay = SymbolLayer(Y_token[8]);
    Add(r);
}

void TSenkigouobj::ArcRow()
{
    const PointCode c1 = ReadPointCode(Y_token[0], Mpoint);
    const PointCode c2 = ReadPointCode(Y_token[1], Mpoint);
    Rdata r{};
    r.ztyp = Dren;
    // An arc has one point, so only the first code's offset moves it; the second code counts just
    // for eflg2.
    r.ex1 = SymbolReal(Y_token[2], 0) + c1.offset.x;
    r.ey1 = SymbolReal(Y_token[3], 0) + c1.offset.y;
    r.r = std::fabs(SymbolReal(Y_token[10], 0));
    // A missing token reads as 0 and so ends up as 1 as well.
    r.henpei = SymbolReal(Y_token[11], 1);
    if (r.henpei == 0)
        r.henpei = 1;
    r.kaisikaku = Kakudo360(SymbolReal(Y_token[4], 0));
    r.syurokaku = Kakudo360(SymbolReal(Y_token[5], 0));
    r.katamuki = 0;
    r.col = SymbolByte(Y_token[6], 1);
    if (r.col == 0)
        r.col = 2;
    const bool firstCounts = c1.plain && ((c1.value >= 0 && c1.value <= 4) || c1.value == 8);
    const bool secondCounts = c2.plain && ((c2.value >= 1 && c2.value <= 4) || c2.value == 8);
    // A plain code outside the accepted ones is stored as 0, for example 7, while an anchor code
    // such as 304 keeps its 255.
    r.eflg1 = firstCounts || !c1.plain ? static_cast<uint8_t>(c1.value) : uint8_t{0};
    r.eflg2 = secondCounts || !c2.plain ? static_cast<uint8_t>(c2.value) : uint8_t{0};
    // Auxiliary arcs.
    if ((c1.plain && c1.value == 8) || r.col == 7)
        r.col = 11;
    r.typ = SymbolByte(Y_token[7], 1);
    r.lay = SymbolLayer(Y_token[8]);
    Add(r);
}

// Point codes are not read here, so a label does not shift a point.
void TSenkigouobj::PointRow()
{
    Rdata r{};
    r.ztyp = DrTen;
    r.tx1 = SymbolReal(Y_token[2], 0);
    r.ty1 = SymbolReal(Y_token[3], 0);
    r.typ = SymbolByte(Y_token[7], 1);
    r.lay = SymbolLayer(Y_token[8]);
    Add(r);
}

void TSenkigouobj::TextRow(const QString& row)
{
    // The label is cut from the untouched row, because the tokens have lost its spaces. Without a
    // closing "$ mark it runs to the end of the row.
    QString label = row.mid(row.indexOf(u'"') + 1);
    const qsizetype end = label.indexOf(QStringLiteral("\"$"));
    if (end >= 0)
        label.truncate(end);
    FStrData.append(label);
    const Tpointdbl p{SymbolReal(Y_token[2], 0), SymbolReal(Y_token[3], 0)};
    const Tpointdbl q{SymbolReal(Y_token[4], 0), SymbolReal(Y_token[5], 0)};
    double angle = 0;
    // The text runs from p towards q, with the angle brought into 0 to 360: straight down gives
    // -90, kept as 270. Equal points have no direction and give a level text.
    if (p.x != q.x || p.y != q.y) {
        angle = std::atan2(q.y - p.y, q.x - p.x) * kRadToDeg;
        if (angle < 0)
            angle += 360;
    }
    const QString& t7 = Y_token[7];
    // The anchor is the first digit of a token of three or more characters: "412" gives 4, while
    // "12" gives 0.
    int anchor = t7.size() > 2 ? t7[0].digitValue() : 0;
    if (anchor < 0)
        anchor = 0;
    Rdata r{};
    r.ztyp = DrMozi;
    r.s = static_cast<int32_t>(FStrData.size() - 1);
    r.no = kLabelStyle;
    r.y_t = 0;
    r.kakudo = angle;
    r.lay = SymbolLayer(Y_token[8]);
    // Needs r.kakudo set already, and replaces the anchors that later rows refer to.
    MoziWaku(r, label, p, static_cast<uint8_t>(anchor));
    Add(r);
}

// Anchors count in threes from the text's start along the base, then the middle, then the top.
// With anchor 4, W = 20, H = 4, no angle and p = (10, 10), the offset is (10, 2), the base runs
// from (0, 8) to (20, 8), and Mpoint[4] comes back to p.
void TSenkigouobj::MoziWaku(Rdata& r, const QString& label, Tpointdbl p, uint8_t anchor)
{
    const Rmoziretu2& st = MoziRetu[kLabelStyle];
    const double W = label.isEmpty() ? 0 : TextExtentLength(label, st.Haba, st.Pitch);
    const double H = st.takasa * 0.1;
    const int a = anchor > 8 ? 0 : anchor;
    const double dx = a % 3 == 0 ? 0 : a % 3 == 1 ? W / 2 : W;
    const double dy = a / 3 == 0 ? 0 : a / 3 == 1 ? H / 2 : H;
    const double angle = r.kakudo;
    const bool level = std::fabs(AngleNormalize(angle)) <= 1e-6;
    auto turn = [angle](double x, double y) { return QuarterExactTurn(x, y, angle); };
    const Tpointdbl d = turn(dx, dy);
    const Tpointdbl start{p.x - d.x, p.y - d.y};
    const Tpointdbl along = level ? Tpointdbl{W, 0} : turn(W, 0);
    const Tpointdbl up = turn(0, H);
    r.mx1 = start.x;
    r.my1 = start.y;
    r.mx2 = start.x + along.x;
    r.my2 = start.y + along.y;
    // The corners 0, 2, 6 and 8 must be set before the midpoints taken from them, and 1 and 7
    // before the centre 4.
    Mpoint[0] = start;
    Mpoint[2] = {r.mx2, r.my2};
    Mpoint[1] = Midpoint(Mpoint[0], Mpoint[2]);
    Mpoint[6] = {start.x + up.x, start.y + up.y};
    Mpoint[8] = {Mpoint[6].x + along.x, Mpoint[6].y + along.y};
    Mpoint[7] = Midpoint(Mpoint[6], Mpoint[8]);
    Mpoint[3] = Midpoint(Mpoint[0], Mpoint[6]);
    Mpoint[4] = Midpoint(Mpoint[1], Mpoint[7]);
    Mpoint[5] = Midpoint(Mpoint[2], Mpoint[8]);
}
