// The table of texts of the bulk text editor (kind 5): one row a line, one
// column a tab-separated cell, with the cell arithmetic of "$" instructions
// over the cells to their left.

#include "commands/area/tabulation_object.h"

#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char16_t kLaterColumnMessage[] =
    u"現位置から後は指定できません！番号を現位置から一つ前に変更します。";
// The text of an instruction from its fourth character holds at most this
// many characters.
constexpr int kInstructionArgumentsLength = 20;

// The value of column j (counted from 1); column 0 is what lies left of the
// first column: nothing, 0.
double ColumnValue(const std::vector<double>& values, int j)
{
    return j >= 1 && j <= static_cast<int>(values.size()) ? values[static_cast<size_t>(j - 1)] : 0;
}

// A column number of an instruction in column c (0-based): below 1 counts as
// 1; one at or after c is refused with the message and becomes the column
// just before c.
int InstructionColumn(const QString& part, int c)
{
    int n = 0;
    if (!TryStrToInt(part, n) || n < 1)
        n = 1;
    if (n - 1 >= c) {
        platform::ShowMessage(QString::fromUtf16(kLaterColumnMessage));
        n = c;
    }
    return n;
}

// w cut to d decimals toward zero, after a nudge away from zero that keeps a
// value just under a step (2.9999999) on it.
double CutToDecimals(double w, int d)
{
    if (d <= 0)
        return std::trunc(w >= 0 ? w + 0.001 : w - 0.001);
    const double f = std::pow(10.0, d);
    return std::trunc(w >= 0 ? w * f + 0.0001 : w * f - 0.0001) / f;
}

} // namespace

QString TKaberyouobj::RetuKeisan(std::vector<double>& values, int c, const QString& cell)
{
    if (!cell.startsWith(u'$'))
        return cell;
    const QChar op = cell.size() > 1 ? cell[1] : QChar();
    const QStringList parts = cell.mid(3, kInstructionArgumentsLength).split(u',');
    auto part = [&parts](qsizetype i) { return i < parts.size() ? Trim(parts[i]) : QString(); };
    const int from = InstructionColumn(part(0), c);
    const int to = InstructionColumn(part(1), c);
    double mult = 1.0;
    if (!TryStrToFloat(part(2), mult) || mult == 0)
        mult = 1.0;

    double w = 0;
    if (op == u'+') {
        for (int j = from; j <= to; ++j)
            w += ColumnValue(values, j);
    } else if (op == u'-') {
        w = ColumnValue(values, from) - ColumnValue(values, to);
    } else if (op == u'*' || op == u'X' || op == u'x') {
        w = ColumnValue(values, from);
        for (int j = from + 1; j <= to; ++j)
            w *= ColumnValue(values, j);
    } else if (op == u'/') {
        const double divisor = ColumnValue(values, to);
        w = divisor == 0 ? 0 : ColumnValue(values, from) / divisor;
    }
    return Format(QStringLiteral("%g"), CutToDecimals(w * mult, MemoSettei.memo_keta));
}

void TKaberyouobj::IkkatuHyou(const QStringList& _StrList)
{
    HyouStrData.clear();
    HyouData.clear();
    const RMemoSettei& set = MemoSettei;
    const double pitch = set.memo_h > 0
                             ? set.memo_h
                             : Style(Str_No).takasa * 0.1 + std::fabs(set.memo_h);
    // The cells of the line laid out; a line may hold any number of them.
    std::vector<double> values;
    int row = 0;
    const qsizetype last = std::min<qsizetype>(_StrList.size(), std::max(set.memo_gyo, 0));
    for (qsizetype i = 0; i < last; ++i) {
        const QString& line = _StrList[i];
        if (Trim(line).startsWith(u'#'))
            continue;
        if (line.isEmpty() || line == QStringLiteral("\t")) {
            ++row;
            continue;
        }
        const QStringList cells = line.split(u'\t');
        for (qsizetype n = 0; n < cells.size(); ++n) {
            const int c = static_cast<int>(n);
            const QString cell = Trim(cells[n]).isEmpty() ? QString() : cells[n];
            const QString t = RetuKeisan(values, c, cell);
            if (values.size() <= static_cast<size_t>(c))
                values.resize(static_cast<size_t>(c) + 1, 0.0);
            double v = 0;
            values[static_cast<size_t>(c)] = TryStrToFloat(t, v) ? v : 0;
            if (t.isEmpty())
                continue;
            HyouText(t, set.memo_kiten, c * set.memo_xkan, -row * pitch);
        }
        ++row;
    }
}
