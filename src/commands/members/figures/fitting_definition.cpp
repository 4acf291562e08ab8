/*
 * Cuts the rows of a fitting definition into fields, finds the rows of one fitting and hands them
 * to the plan and section or the elevation interpreter, which append records through Add. Both
 * builds first read ahead to the separator that closes the chosen fitting, because its depth and
 * frame width must be known before the first row is interpreted. State passes from row to row in
 * members: NameRow sets the grid that GridX uses, so a name row has to come before the data rows
 * it serves. View and sizes come from the shared RFirstData5, which the build for placing also
 * updates.
 */
#include "commands/members/figures/fitting_definition.h"

#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/token_strings.h"
#include "model/main_settings_records.h"

namespace {

// What a decimal field that is no number converts to; a field is a number
// when it converts to at least the build's limit.
constexpr double kNoNumber = -90001;
// Both limits lie above kNoNumber, so a failed conversion falls below either. A field of -85000
// still counts as a number when placing but ends the row in a preview.
constexpr double kPlacingNumberLimit = -90000;
constexpr double kPreviewNumberLimit = -80000;

// The separators: a first field of 990-999 (the preview takes any line
// beginning with "99").
constexpr int32_t kFirstSeparator = 990;
constexpr int32_t kLastSeparator = 999;
const QString kSeparatorStart = QStringLiteral("99");

// Single letters that may stand in a row without ending it: A-F as layer digits, E also as the arc
// mark in field 10, S as the start of a state row.
bool IsFieldLetter(const QString& field)
{
    if (field.size() != 1)
        return false;
    const char16_t c = field[0].toUpper().unicode();
    return (c >= u'A' && c <= u'F') || c == u'S';
}

bool IsComment(const QString& line) { return line.contains(u'#'); }

} // namespace

TTateguHeiDanobj::TTateguHeiDanobj(double _Scale) : Scale(ScaleDivisor(_Scale)) {}

TTateguHeiDanobj::Fields TTateguHeiDanobj::SplitRow(const QString& line, SplitRules rules)
{
    const double limit = rules == SplitRules::Placing ? kPlacingNumberLimit : kPreviewNumberLimit;
    Fields f;
    QString rest = line;
    bool quoted = false; // field 10 holds a double quote: it and the later fields stand as cut
    for (int n = 0; n < int(f.size()); ++n) {
        rest = Trim(rest);
        rest.replace(u'\t', u' ');
        QString field;
        TakeToken(rest, QStringLiteral(" "), field);
        f[size_t(n)] = field;
        // Tested before the number check, since a quoted text is neither a number nor a field
        // letter and would otherwise be cleared.
        if (n == 9 && field.contains(u'"'))
            quoted = true;
        if (quoted)
            continue;
        const double value = StrToFloatDef(field, kNoNumber);
        if (value >= limit)
            continue;
        // A name that holds blanks: in a preview the rest of the line after
        // a first field of one or two characters.
        if (rules == SplitRules::Preview && n == 1 && value < kPlacingNumberLimit &&
            StrToFloatDef(f[0], kNoNumber) >= 2) {
            f[1] = Trim(Trim(line).mid(2));
            return f;
        }
        if (IsFieldLetter(field))
            continue;
        // The unreadable field and those after it stay empty, so the interpreters read them as 0
        // or their fallback. When placing, a name is cleared here too, and NameRow still accepts
        // the row because an empty field is no whole number.
        f[size_t(n)].clear();
        return f;
    }
    return f;
}

void TTateguHeiDanobj::WakuMikomi_Yomu(const QStringList& MyText, int k, bool store)
{
    int counted = 0;
    for (const QString& raw : MyText) {
        const QString line = Trim(raw);
        if (!line.startsWith(kSeparatorStart))
            continue;
        if (counted++ != k)
            continue;
        // Only blanks separate these fields; a tab stays inside one.
        QString rest = line;
        std::array<QString, 3> cut;
        for (QString& field : cut) {
            rest = Trim(rest);
            rest.replace(QStringLiteral("  "), QStringLiteral(" "));
            TakeToken(rest, QStringLiteral(" "), field);
        }
        yomuMikomi = StrToFloatDef(cut[1], 0);
        yomuWaku = StrToFloatDef(cut[2], 0);
        // The depth decides whether the separator counts: "990 70 35" gives depth 70 and width 35,
        // while "990" alone clears the flag. A width of 0 or less leaves TaWakuHaba unchanged.
        if (yomuMikomi > 0) {
            WakuMikomi_kotei = true;
            if (store) {
                RFirstData5.TaMikomi = yomuMikomi;
                if (yomuWaku > 0)
                    RFirstData5.TaWakuHaba = yomuWaku;
            }
        } else {
            WakuMikomi_kotei = false;
        }
        return;
    }
    WakuMikomi_kotei = false;
}

void TTateguHeiDanobj::Reiya_Yomu(const QString& field, uint8_t& lay, uint16_t& attribute)
{
    // 0-9 and A-F in either case; any other character (an "S" passes the
    // field test) gives layer 0.
    const auto value = [](QChar c) -> uint8_t {
        const char16_t u = c.toUpper().unicode();
        if (u >= u'0' && u <= u'9')
            return uint8_t(u - u'0');
        if (u >= u'A' && u <= u'F')
            return uint8_t(10 + (u - u'A'));
        return 0;
    };
    // The length of the field selects the rule: "3" gives layer 3 with Sflg2Generated, "03" gives
    // layer 3 with attribute 0, and "-5" gives layer 0 with Sflg2Generated.
    switch (field.size()) {
    case 0:
        lay = 0;
        attribute = Sflg2Generated;
        break;
    case 1:
        lay = value(field[0]);
        attribute = Sflg2Generated;
        break;
    case 2:
        if (field[0] == u'-') {
            lay = 0;
            attribute = Sflg2Generated;
        } else {
            lay = value(field[1]);
            attribute = 0;
        }
        break;
    default:
        lay = 0;
        attribute = 0;
        break;
    }
}

void TTateguHeiDanobj::HeimenKeisan(const QStringList& MyText)
{
    const RFirstData5Record& S = RFirstData5;
    WakuMikomi_kotei = false;
    // S is a reference, so the depth and width stored here are already in the sizes that
    // HeiDan_Keisan divides by its reference values.
    WakuMikomi_Yomu(MyText, S.Taichi_ban, true);
    kazu = 0;
    TTateguData.clear();
    FStrData.clear();

    bool counted = false;
    int32_t fitting = 0;
    for (const QString& raw : MyText) {
        const QString line = Trim(raw);
        if (line.isEmpty() || IsComment(line))
            continue;
        if (!counted) {
            int32_t count = 0;
            // Lines that are no count are passed over until one is found, whereas the preview
            // gives up at its first non-comment line if that is no usable count.
            if (TryStrToInt(line, count) && count >= 0) {
                FTateguSousu = count;
                fitting = 0;
                counted = true;
            } else {
                FTateguSousu = 0;
            }
            continue;
        }
        const Fields f = SplitRow(line, SplitRules::Placing);
        const int32_t v = StrToIntDef(f[0], kNoGridPoint);
        if (v >= kFirstSeparator && v <= kLastSeparator) {
            ++fitting;
            continue;
        }
        // A first field of 0 drops the row. An S row converts to kNoGridPoint, not 0, and so still
        // reaches the interpreter.
        if (v == 0)
            continue;
        if (fitting > S.Taichi_ban)
            break;
        if (fitting < S.Taichi_ban)
            continue;
        if (S.Tate_Type == 0 || S.Tate_Type == 1)
            HeiDan_Keisan(f, true, S.TaHeHaba);
        else if (S.Tate_Type == 2)
            Ritumen_Keisan(f, true, S.TaHaba);
    }
}

void TTateguHeiDanobj::HeimenKeisanview(const QStringList& MyText, uint8_t _outban, double HyoziHaba)
{
    WakuMikomi_kotei = false;
    WakuMikomi_Yomu(MyText, _outban, false);
    kazu = 0;
    TTateguData.clear();
    FStrData.clear();
    Kizyun_Sitei = false;

    const uint8_t view = RFirstData5.Tate_Type;
    bool titled = false;
    bool counted = false;
    int32_t fitting = 0;
    for (const QString& raw : MyText) {
        const QString line = Trim(raw);
        if (line.isEmpty())
            continue;
        if (IsComment(line)) {
            if (!titled) {
                FZenMeisyou = Trim(line.mid(1));
                titled = true;
            }
            continue;
        }
        if (!counted) {
            counted = true;
            int32_t count = 0;
            if (TryStrToInt(line, count) && count >= 2) {
                FTateguSousu = count;
                continue;
            }
            FTateguSousu = -1;
            return;
        }
        if (line.startsWith(kSeparatorStart)) {
            ++fitting;
            continue;
        }
        if (fitting > _outban || FTateguSousu < _outban)
            break;
        if (fitting < _outban)
            continue;
        const Fields f = SplitRow(line, SplitRules::Preview);
        if (StrToIntDef(f[0], kNoGridPoint) == 0)
            continue;
        if (view == 0 || view == 1)
            HeiDan_Keisan(f, false, HyoziHaba);
        else if (view == 2)
            Ritumen_Keisan(f, false, HyoziHaba);
    }
}

bool TTateguHeiDanobj::NameRow(const Fields& f, double W)
{
    int32_t n = 0;
    if (!TryStrToInt(f[0], n) || n < 2 || StrToIntDef(f[1], kNoGridPoint) > kNoGridPoint)
        return false;
    Bunkatukazu = n;
    // At least two grid points keep the divisor at 1 or more. Three points over 800 mm at scale 50
    // give 800 / 2 / 50 = 8 paper mm.
    BunkatuPitch = W / (double(n) - 1) / Scale;
    FMeisyou = f[1];
    return true;
}

double TTateguHeiDanobj::GridX(int32_t n, double a) const
{
    // Grid points count from 1. With a pitch of 8 and scale 50, offset 25 from point 3 lies at 0.5
    // + 2 * 8 = 16.5.
    return a / Scale + (double(n) - 1) * BunkatuPitch;
}

void TTateguHeiDanobj::Add(const Rdata& r)
{
    if (!FiniteFigure(r) || (r.ztyp == Dren && r.r < 0))
        return;
    TTateguData.push_back(r);
    kazu = int32_t(TTateguData.size());
}

double TTateguHeiDanobj::Real(const QString& field) { return StrToFloatDef(field, 0); }

uint8_t TTateguHeiDanobj::ByteField(const QString& field, int32_t fallback)
{
    const int32_t v = StrToIntDef(field, fallback);
    // An out-of-range value becomes 0 instead of wrapping: 300 would otherwise turn into 44.
    return v >= 0 && v <= 255 ? uint8_t(v) : uint8_t{0};
}

int32_t TTateguHeiDanobj::Keta_Yomu(const QString& field, int position)
{
    if (position < 1 || position > field.size())
        return 0;
    const char16_t c = field[position - 1].unicode();
    return c >= u'0' && c <= u'9' ? int32_t(c - u'0') : 0;
}
