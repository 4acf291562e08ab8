// The script language: tidying, the run line by line with its conditions
// and loops, variables and their substitution, and the wrapping of the
// output. Positions in the comments are those of the user's view, counted
// from 1; the code counts from 0.

#include "figures/parametric/script_interpreter.h"

#include "kernel/expr/formula_calc.h"
#include "kernel/expr/simple_formula.h"
#include "kernel/format.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

using parametric::kMaxScriptLines;
using parametric::kMaxValueLength;

namespace {

// The built-in variables, in their order; all start as "0" but the last.
constexpr const char16_t* kBuiltInHensu[] = {
    u"%gpread_x1",    u"%gpread_y1",   u"%gpread_x2",   u"%gpread_y2",   u"%gpread_x3",
    u"%gpread_y3",    u"%gpread_x4",   u"%gpread_y4",   u"%result_a",    u"%result_x1",
    u"%result_y1",    u"%result_x2",   u"%result_y2",   u"%sread_glp1",  u"%sread_lay1",
    u"%sread_col1",   u"%sread_typ1",  u"%sread_glp2",  u"%sread_lay2",  u"%sread_col2",
    u"%sread_typ2",   u"%sread_kakudo1", u"%sread_kakudo2", u"%result_gscale",
};

// The reserved words, in the order they are tested; the first seventeen are
// the point statements with the pick code each sets.
struct ReservedWord {
    const char16_t* word;
    uint8_t code; // 0: no point statement
};
// yoyaku_check takes the first entry found in a line, so the order decides when one word holds
// another, as "polyline_begin" holds "line". Those two both carry code 0, so that overlap changes
// no pick code.
constexpr ReservedWord kReservedWords[] = {
    {u"gpoint_read2", 2},    {u"gpoint_read3", 3},    {u"gpoint_read4", 4},
    {u"gsen_read1a", 100},   {u"gsen_read1b", 101},   {u"gsen_read1c", 102},
    {u"gsen_read2", 103},    {u"gsen_readd1a", 110},  {u"gsen_readd1b", 111},
    {u"gsen_readd1c", 112},  {u"gsen_readd2", 113},   {u"gsen_readd3", 114},
    {u"gsen_read1d", 104},   {u"gsen_readd1d", 115},  {u"gpoint_reada2", 202},
    {u"gpoint_reada3", 203}, {u"gpoint_reada4", 204}, {u"line", 0},
    {u"box", 0},             {u"moji", 0},            {u"dot", 0},
    {u"arc", 0},             {u"sline", 0},           {u"moline", 0},
    {u"bunkatusen1", 0},     {u"bunkatusen2", 0},     {u"hatch1", 0},
    {u"hatchh", 0},          {u"kumomark", 0},        {u"polyline_begin", 0},
    {u"point", 0},           {u"polyline_end", 0},    {u"zisun_set", 0},
    {u"zusun_set", 0},       {u"sbox", 0},            {u"t3arc", 0},
    {u"if", 0},              {u"then", 0},            {u"elseif", 0},
    {u"endif", 0},           {u"exit", 0},
};
// Entries below this index set Fkitencount in yoyaku_check. A new point statement therefore goes
// into the leading block, and this count rises with it.
constexpr int kPointStatements = 17;

// Matches anywhere in the line and with regard to case, while if_hantei, loop_kaisu and
// yoyaku_check lower the line first.
bool Has(const QString& s, QStringView word) { return s.contains(word); }

// A value or a line longer than the limit ends the run.
void CheckLength(qsizetype length, const QString& line)
{
    // A length of 32766 still passes; 32767 throws RunStop, which keisan turns into its result.
    if (length > kMaxValueLength)
        parametric::TooLarge(line, QStringLiteral("a value or a substituted line of more than "
                                                  "32766 characters"));
}

} // namespace

namespace parametric {

// Applying it to a tidied line changes nothing, so inputdata_yomu and keisan can each tidy the
// same script.
QString TidyLine(const QString& raw)
{
    QString t = Trim(raw);
    if (t.isEmpty() || t.startsWith(u'#'))
        return {};
    const QString lower = t.toLower();
    // Blanks stay in condition and loop lines because if_hantei and loop_kaisu cut their text by
    // positions that count on them. In other lines they go, inside quotes too: "%a = 3" becomes
    // "%a=3".
    if (!lower.contains(u"if") && !lower.contains(u"loop"))
        t.remove(u' ');
    return t;
}

bool IsInputLine(const QString& tidied)
{
    const qsizetype m = tidied.indexOf(u'%');
    if (m < 0 || !Trim(tidied).toLower().startsWith(u"input"))
        return false;
    // A missing "=" gives -1 and fails the same test. The search starts behind the "%", so a "="
    // inside the prompt is passed over.
    return tidied.indexOf(u'=', m + 1) >= 2;
}

// Indices count the raw lines, blank and comment lines included, so they fit the script as stored.
// The tests are those of inputdata_yomu, so entry k belongs to row k of its result.
std::vector<qsizetype> InputLineIndices(const QStringList& script)
{
    std::vector<qsizetype> at;
    for (qsizetype i = 0; i < script.size(); ++i)
        if (const QString t = TidyLine(script[i]); !t.isEmpty() && IsInputLine(t))
            at.push_back(i);
    return at;
}

} // namespace parametric

TParamezobj::TParamezobj(double _scale, const TRRmoziretu2& _Mymoziretu)
    : write_scale(_scale), MMymoziretu(_Mymoziretu)
{
    // Runs before anything else can add a variable, which gives the built-in ones the lowest
    // indices and so the first turn in every substitution.
    for (const char16_t* name : kBuiltInHensu)
        setHensu(QString::fromUtf16(name), QStringLiteral("0"));
    setHensu(QStringLiteral("%result_gscale"), Format(QStringLiteral("%g"), _scale));
}

QStringList TParamezobj::Hensudata() const
{
    QStringList out;
    for (const Hensu& h : FHensudata)
        out << h.name << h.value;
    return out;
}

QStringList TParamezobj::inputdata() const
{
    QStringList out;
    for (const InputRow& r : Finputdata)
        out << r.name << r.value << r.prompt << r.kind;
    return out;
}

QString TParamezobj::hensu(const QString& name) const
{
    const auto it = hensuIndex_.constFind(name.toLower());
    return it == hensuIndex_.constEnd() ? QString() : FHensudata[static_cast<size_t>(*it)].value;
}

// Redefining a variable replaces its value alone: it keeps its index and the spelling of its first
// definition. The index matters because hensu_okikae replaces names in that order.
void TParamezobj::setHensu(const QString& name, const QString& value)
{
    const QString key = name.toLower();
    const auto it = hensuIndex_.constFind(key);
    if (it != hensuIndex_.constEnd()) {
        FHensudata[static_cast<size_t>(*it)].value = value;
        return;
    }
    // The size before the push is the index the new entry is about to get, so the insert has to
    // come first.
    hensuIndex_.insert(key, static_cast<qsizetype>(FHensudata.size()));
    FHensudata.push_back({name, value, key});
    // Keeps the lengths ascending and free of duplicates, which lets hensu_okikae stop at the
    // first one that overruns the line. The length of an empty name, which hensu_set can produce,
    // is left out; it would otherwise match at each "%".
    const auto at = std::lower_bound(keyLengths_.begin(), keyLengths_.end(), key.size());
    if (!key.isEmpty() && (at == keyLengths_.end() || *at != key.size()))
        keyLengths_.insert(at, key.size());
}

// Has to come before pointread, whose scaling depends on Fzusun_han. The search runs over the raw
// lines, before tidying drops the comments.
void TParamezobj::assign(const QStringList& Liststr)
{
    Fksdata = Liststr;
    Fzusun_han = false;
    for (const QString& line : Fksdata)
        if (line.contains(QStringLiteral("zusun_set"), Qt::CaseInsensitive)) {
            Fzusun_han = true;
            break;
        }
}

void TParamezobj::pointread(const std::array<double, 4>& _xx, const std::array<double, 4>& _yy,
                            double _scale, const Rdata& _senData1, const Rdata& _senData2,
                            double _sen1kakudo, double _sen2kakudo)
{
    // Reads Fzusun_han at the time of the call: with a scale of 50, a coordinate of 2 becomes
    // "100" in an ordinary script and stays "2" in one of figure size.
    const auto scaled = [&](double v) {
        return Format(QStringLiteral("%g"), Fzusun_han ? v : v * _scale);
    };
    const auto number = [](int v) { return Format(QStringLiteral("%d"), v); };
    for (int i = 0; i < 4; ++i) {
        setHensu(Format(QStringLiteral("%%gpread_x%d"), i + 1), scaled(_xx[static_cast<size_t>(i)]));
        setHensu(Format(QStringLiteral("%%gpread_y%d"), i + 1), scaled(_yy[static_cast<size_t>(i)]));
    }
    FsenData1 = _senData1;
    FsenData2 = _senData2;
    // A picked line gives its attributes, and its ends in place of two
    // picked points; the second only after a first.
    const auto readLine = [&](const Rdata& r, int n) {
        setHensu(Format(QStringLiteral("%%sread_glp%d"), n), number(r.glp));
        setHensu(Format(QStringLiteral("%%sread_lay%d"), n), number(r.lay));
        setHensu(Format(QStringLiteral("%%sread_col%d"), n), number(r.col));
        setHensu(Format(QStringLiteral("%%sread_typ%d"), n), number(r.typ));
        const int p = 2 * n - 1;
        setHensu(Format(QStringLiteral("%%gpread_x%d"), p), scaled(r.x1));
        setHensu(Format(QStringLiteral("%%gpread_y%d"), p), scaled(r.y1));
        setHensu(Format(QStringLiteral("%%gpread_x%d"), p + 1), scaled(r.x2));
        setHensu(Format(QStringLiteral("%%gpread_y%d"), p + 1), scaled(r.y2));
    };
    if (FsenData1.ztyp == DrSen) {
        readLine(FsenData1, 1);
        if (FsenData2.ztyp == DrSen)
            readLine(FsenData2, 2);
    }
    // Set whether or not a line was picked.
    setHensu(QStringLiteral("%sread_kakudo1"), Format(QStringLiteral("%3.8f"), _sen1kakudo));
    setHensu(QStringLiteral("%sread_kakudo2"), Format(QStringLiteral("%3.8f"), _sen2kakudo));
}

void TParamezobj::ksdata_seiri()
{
    QStringList tidy;
    tidy.reserve(Fksdata.size());
    for (const QString& raw : Fksdata)
        if (QString t = parametric::TidyLine(raw); !t.isEmpty())
            tidy.append(t);
    Fksdata = tidy;
}

// Without this step the script's own assignments would overwrite what pointread stored.
// "%gpread_x1=10" has its name at 0 and its "=" at 10 and is dropped; a line where the name stands
// behind the "=" only reads the point and is kept.
void TParamezobj::removePointAssignments()
{
    QStringList kept;
    kept.reserve(Fksdata.size());
    for (const QString& t : Fksdata) {
        const qsizetype p = t.toLower().indexOf(u"%gpread_");
        const qsizetype e = t.indexOf(u'=');
        // A "=" from the third character on with the name before it.
        if (p >= 0 && e >= 2 && p < e)
            continue;
        kept.append(t);
    }
    Fksdata = kept;
}

// Works on the tidied lines and leaves them in Fksdata. Evaluated is not used here, since it
// throws RunStop and this method has no handler for it.
void TParamezobj::inputdata_yomu()
{
    ksdata_seiri();
    std::vector<InputRow> rows;
    for (const QString& t : Fksdata) {
        if (!parametric::IsInputLine(t))
            continue;
        const qsizetype m = t.indexOf(u'%');
        // For input"幅"%w=100 the "%" is at 8: the name is "%w", the value "100", and the prompt is
        // cut as two characters from position 5, the opening quote and 幅, of which 幅 remains.
        const qsizetype e = t.indexOf(u'=', m + 1);
        InputRow row;
        row.name = Trim(t.mid(m, e - m));
        QString value = Trim(t.mid(e + 1));
        // The prompt runs from behind "input" to the character before the
        // one in front of the "%": the closing quote of the usual form.
        row.prompt = Trim(m - 6 > 0 ? t.mid(5, m - 6) : QString()).remove(u'"');
        if (row.prompt.isEmpty())
            row.prompt = QStringLiteral("入力");
        // Quotes alone decide the kind, so "12" in quotes is a text.
        if (value.contains(u'"')) {
            value.remove(u'"');
            row.kind = QStringLiteral("1");
        } else {
            // The formula is evaluated as written, without replacing variables.
            value = FloatToStr(kernel::SikiKeisan(value).value, 15);
            row.kind = QStringLiteral("0");
        }
        // An empty quoted text also ends up as "0", though its kind stays "1".
        row.value = value.isEmpty() ? QStringLiteral("0") : value;
        rows.push_back(row);
    }
    Finputdata = std::move(rows);
}

// Tidying comes first because the later steps expect tidied lines. When the run stops,
// write_matome has not been reached and Fksdata still holds the tidied script, not figure
// commands; check the result before reading ksdata.
parametric::RunResult TParamezobj::keisan(bool View_han)
{
    try {
        ksdata_seiri();
        if (!View_han)
            removePointAssignments();
        ksdata_kaiseki();
    } catch (const parametric::RunStop& stop) {
        return stop.result();
    } catch (const RangeError& e) {
        // No routine of the run is known to raise it; should one, the run
        // still ends as failed rather than taking its caller down.
        return {parametric::RunStatus::Failed, QString(), QString::fromUtf8(e.what())};
    }
    return {};
}

// One pass over the lines, steered by three flags rather than a stack: the next line with "endif"
// ends a skip, whichever condition began it. Output gathers in a separate list, and Fksdata stays
// unchanged while it is being iterated.
void TParamezobj::ksdata_kaiseki()
{
    // Index 100000 is the first line beyond the limit, and it is the one reported.
    if (Fksdata.size() > kMaxScriptLines)
        parametric::TooLarge(Fksdata.value(static_cast<qsizetype>(kMaxScriptLines)),
                             QStringLiteral("more than 100000 script lines"));
    // Checked for the whole script before anything runs, so an overlong line stops the run even
    // inside a branch that would be skipped.
    for (const QString& t : std::as_const(Fksdata))
        CheckLength(t.size(), t);
    // False while the lines of an untrue condition are skipped; "loop" is likewise false while the
    // body of a loop with count 0 is skipped.
    bool execution = true;
    bool loop = true;
    bool recording = false;
    QStringList body;
    int32_t count = 0;
    int64_t lines = Fksdata.size();
    QStringList out;

    for (const QString& t : std::as_const(Fksdata)) {
        // Has to precede the skip test, or the line that ends the skip would itself be skipped.
        if (Has(t, u"endif") && !execution)
            execution = true;
        if (!execution)
            continue;
        if (Has(t, u"endloop") && !loop)
            loop = true;
        if (!loop)
            continue;
        // Takes "elseif" lines too, as they hold "if". The line leaves here before the recording
        // step, so a condition inside a loop is decided once, and the copies repeat just the lines
        // that ran in the first pass.
        if (Has(t, u"if") && !Has(t, u"endif")) {
            execution = if_hantei(hensu_okikae(t).text);
            continue;
        }
        if (Has(t, u"endif"))
            continue;
        if (Has(t, u"loop") && !Has(t, u"endloop")) {
            // The count is fixed here from the variables' present values. The body runs once as it
            // is read and count times more at "endloop": a count of 3 gives four passes, a count
            // of 0 none.
            count = loop_kaisu(hensu_okikae(t).text, t);
            loop = count != 0;
            recording = count != 0;
            // A loop line met during a recording starts it anew, with its own count and an empty
            // body.
            body.clear();
            continue;
        }
        if (Has(t, u"endloop")) {
            // The copies follow the "endloop" line at once; a copy holds
            // no condition, loop or "endif" line (none is ever recorded), so
            // running the body again is the same as visiting its copies.
            if (!body.isEmpty()) {
                // Widened before multiplying: a 32-bit count times a body of up to 100000 lines
                // can exceed 32 bits. The sum is checked before a single copy runs.
                const int64_t added = static_cast<int64_t>(count) * body.size();
                if (lines + added > kMaxScriptLines)
                    parametric::TooLarge(t, QStringLiteral("the loop expands to more than 100000 "
                                                           "script lines"));
                lines += added;
                for (int32_t pass = 0; pass < count; ++pass)
                    for (const QString& copy : std::as_const(body))
                        runLine(copy, out);
            }
            recording = false;
            body.clear();
            continue;
        }
        // Recorded before substitution, so each pass reads the values of its own moment;
        // "%x=%x+10" moves on by 10 every time.
        if (recording)
            body.append(t);
        runLine(t, out);
    }
    write_matome(out);
}

// The order of the tests is the rule: a "$" goes to kansu_keisan even in an assignment, then come
// assignments, then lines that only read variables, and last plain commands.
void TParamezobj::runLine(const QString& t, QStringList& out)
{
    const qsizetype m = t.indexOf(u'%');
    const bool input = t.toLower().startsWith(u"input");
    // In an input line the "=" is sought behind the "%", because the prompt in front may hold one
    // of its own.
    const qsizetype e = input ? (m < 0 ? -1 : t.indexOf(u'=', m + 1)) : t.indexOf(u'=');
    if (t.contains(u'$')) {
        kansu_keisan(hensu_okikae(t).text, t);
        return;
    }
    if (m >= 0 && e >= 2) {
        hensu_set(t, m, e);
        return;
    }
    if (input)
        return; // an input line without its "=" assigns nothing and shows nothing
    // A line that uses variables is written out without the reserved-word test: "line,%x,0" with
    // %x at 5 gives "line,5,0". If a name stays unresolved the text comes back empty and the line
    // is dropped.
    if (m >= 0 && e < 0) {
        const Okikae s = hensu_okikae(t);
        if (!s.text.isEmpty())
            out.append(s.text);
        return;
    }
    // Without variables, a line counts as a command only if it holds a reserved word; others
    // vanish from the output without an error.
    if (yoyaku_check(t))
        out.append(t);
}

// Callers charge before they do the work, so the limit stops a costly substitution ahead of time.
// The total runs over the whole life of the object and is not reset.
void TParamezobj::charge(int64_t characters, const QString& line)
{
    work_ += characters;
    if (work_ > parametric::kMaxSubstitutionWork)
        parametric::TooLarge(line, QStringLiteral("substitutions of more than 100000000 characters"));
}

TParamezobj::Okikae TParamezobj::hensu_okikae(const QString& s)
{
    CheckLength(s.size(), s);
    Okikae r;
    r.text = s;
    // Every name begins with "%": a name occurs in the line only where one
    // of its "%" stands, and a line without one names no variable. The
    // names at a "%" are looked up by each length a name has.
    if (s.contains(u'%')) {
        const QString lower = s.toLower();
        charge(2 * lower.size(), s);
        std::vector<qsizetype> noted;
        for (qsizetype at = lower.indexOf(u'%'); at >= 0; at = lower.indexOf(u'%', at + 1)) {
            for (qsizetype n : keyLengths_) {
                if (at + n > lower.size())
                    break;
                charge(n, s);
                // The key reads the buffer of "lower" without copying it, so it serves for this
                // lookup only and "lower" must stay unchanged meanwhile.
                const auto it = hensuIndex_.constFind(QString::fromRawData(lower.constData() + at, n));
                if (it != hensuIndex_.constEnd())
                    noted.push_back(*it);
            }
        }
        // Back into order of definition, each variable once, since one replace handles all its
        // places.
        std::sort(noted.begin(), noted.end());
        noted.erase(std::unique(noted.begin(), noted.end()), noted.end());
        // Where one name begins another, the earlier definition wins: with %a (5) defined before
        // %ab, the text "%ab" turns into "5b", and %ab is then no longer found.
        for (qsizetype i : noted) {
            const Hensu& h = FHensudata[static_cast<size_t>(i)];
            charge(r.text.size(), s);
            // Counted in the current text, which the replacements before this one may have
            // changed.
            const qsizetype n = r.text.count(h.name, Qt::CaseInsensitive);
            if (n == 0)
                continue;
            // The new length is worked out before the text is built, so an oversized result is
            // refused without being allocated. Two places of a 2-character name with a 5-character
            // value take 20 characters to 26.
            const qsizetype grown = r.text.size() + n * (h.value.size() - h.name.size());
            CheckLength(grown, s);
            charge(r.text.size() + grown, s);
            r.text.replace(h.name, h.value, Qt::CaseInsensitive);
        }
    }
    if (r.text.contains(u'%')) {
        r.text.clear();
    } else if (r.text.contains(u'"')) {
        r.text.remove(u'"');
        r.isText = true;
    }
    return r;
}

// m and e are the positions of the "%" and the "=" found by runLine. A "%" behind the "=" gives an
// empty name.
void TParamezobj::hensu_set(const QString& t, qsizetype m, qsizetype e)
{
    const QString name = m < e ? Trim(t.mid(m, e - m)) : QString();
    const QString r = Trim(t.mid(e + 1));
    // The value of a formula; 0 when it does not evaluate, and the run
    // fails at a zero denominator, whose substitute the figures would take.
    const auto evaluated = [&t](const QString& formula) {
        return kernel::TGPcalc::TPcalc(parametric::Evaluated(formula, t, QStringLiteral("the value")));
    };
    QString value;
    if (!r.contains(u'%')) {
        // A literal text keeps its quotes in the variable, so lines using it are recognised as
        // text later. A text that came through a substitution is stored without them: after
        // %b="abc", the line %c=%b stores plain abc.
        value = r.contains(u'"') ? r : evaluated(r);
    } else {
        const Okikae s = hensu_okikae(r);
        value = s.isText ? s.text : evaluated(s.text);
    }
    CheckLength(value.size(), t);
    setHensu(name, value);
}

// Expects the substituted line. An unresolved variable has emptied it, so "if" is not found and
// the condition counts as false.
bool TParamezobj::if_hantei(const QString& s) const
{
    const QString lower = s.toLower();
    const qsizetype i = lower.indexOf(u"if");
    const qsizetype h = lower.indexOf(u"then");
    if (i < 0 || h < 0 || i >= h)
        return false;
    // From the second character behind "if" to the one before the
    // character in front of "then".
    const qsizetype n = h - i - 3;
    // In "if 5>3 then" the "then" is at 7, so four characters from position 2 are cut, giving
    // "5>3".
    const QString c = Trim(n > 0 ? s.mid(i + 2, n) : QString());
    // The two-character operators come first; otherwise ">" would match inside ">=" and leave "=3"
    // as the right side.
    for (QStringView op : {u">=", u"<=", u">", u"<", u"="}) {
        const qsizetype at = c.indexOf(op);
        if (at < 0)
            continue;
        // A side that is no number counts as 0, so comparing two words for equality gives true.
        const double a = StrToFloatDef(Trim(c.left(at)), 0);
        const double b = StrToFloatDef(Trim(c.mid(at + op.size())), 0);
        if (op == u">=")
            return a >= b;
        if (op == u"<=")
            return a <= b;
        if (op == u">")
            return a > b;
        if (op == u"<")
            return a < b;
        return a == b;
    }
    return false;
}

// Zero means that the body is skipped; malformed and emptied lines end there too. "line" is the
// unsubstituted text, kept for the failure message.
int32_t TParamezobj::loop_kaisu(const QString& s, const QString& line) const
{
    const QString lower = s.toLower();
    const qsizetype l = lower.indexOf(u"loop");
    const qsizetype d = lower.indexOf(u"do");
    if (l < 0 || d < 0 || l >= d)
        return 0;
    // For "loop 3 do" the "do" is at 7, so three characters behind "loop" are cut and trimmed to
    // "3".
    const qsizetype n = d - l - 4;
    const QString c = Trim(n > 0 ? s.mid(l + 4, n) : QString());
    int32_t count = 0;
    if (TryStrToInt(c, count) && count > 0)
        return count;
    const double v = kernel::SikiKeisan(c).value;
    // Written as a negation so that NaN is refused as well.
    if (!(v > 0))
        return 0;
    // Fractions are cut off: 3.5 gives 3, and 0.5 gives 0 and so no pass.
    if (!TryTrunc32(v, count))
        parametric::Fail(line, QStringLiteral("a loop count beyond the 32-bit range"));
    return count > 0 ? count : 0;
}

// Besides testing the line it records the pick code. Of several point statements the last one run
// decides; other commands leave Fkitencount alone.
bool TParamezobj::yoyaku_check(const QString& t)
{
    const QString lower = t.toLower();
    for (int i = 0; i < static_cast<int>(std::size(kReservedWords)); ++i) {
        if (!lower.contains(QStringView(kReservedWords[i].word)))
            continue;
        if (i < kPointStatements)
            Fkitencount = kReservedWords[i].code;
        return true;
    }
    return false;
}

// "exit" cuts the output here, not the run: the lines behind it have already run, so their
// assignments and function calls took effect and could have failed the run.
void TParamezobj::write_matome(const QStringList& out)
{
    QStringList result;
    result.reserve(out.size() + 2);
    result.append(QStringLiteral("write_begin"));
    for (const QString& line : out) {
        if (Trim(line).toLower().startsWith(u"exit"))
            break;
        result.append(line);
    }
    result.append(QStringLiteral("write_end"));
    Fksdata = result;
}
