#include "commands/text/text_lists.h"

#include "commands/text/text_tidy_items.h"

#include "canvas/tcadbox.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/text/jtext_utils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A text the user has selected: marked, on a layer that can be edited.
bool ListsSelectedText(const Tdrawinp& store, const Rdata& f)
{
    return f.ztyp == DrMozi && f.flg == FlgMarked && f.glp < 16 && f.lay < 16 &&
           store.editable(f.glp, f.lay);
}

// One text of the table column: where it stands and its string's index.
struct Rmozikok {
    double mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    int32_t s = 0;
};

// A table cell's value test: the text in half width without its thousands
// separators reads as a number other than 0.
bool ListsCellIsNumber(const QString& text)
{
    QString n = ToHalfWidth(text);
    n.remove(u',');
    double v = 0;
    return TryStrToFloat(n, v) && v != 0;
}

// One rule of the drawing-wide replacement, `find"replacement`.
struct FileReplaceRule {
    QString find;
    QString replacement;
};

// The rules of `lines` in order; a line without a quote is no rule, and
// further quotes belong to the replacement.
std::vector<FileReplaceRule> FileReplaceRules(const QStringList& lines)
{
    std::vector<FileReplaceRule> rules;
    for (const QString& line : lines) {
        if (line.isEmpty() || line == u"\"")
            continue;
        const qsizetype q = line.indexOf(u'"');
        if (q < 0)
            continue;
        rules.push_back({Trim(line.left(q)), Trim(line.mid(q + 1))});
    }
    return rules;
}

} // namespace

void TStrSeiriY2obj::Add(double _mx1, double _my1, double _mx2, double _my2, const QString& _str)
{
    Str_Data.push_back({_mx1, _my1, _mx2, _my2, _str});
    ++Str_Kazu;
}

void TStrSeiriY2obj::Keisan()
{
    TidySelectionSort(
        Str_Data, [](const RZastrData& d) { return d.my1; }, true, false);
    KekaStr.clear();
    for (const RZastrData& d : Str_Data)
        KekaStr.append(d.StrData);
}

void Mozitoridasi(TcadBox& b, QStringList& _StrList)
{
    const Tdrawinp& store = *b.MyDraw1;
    if (store.Fdata.empty())
        return;
    TStrSeiriY2obj sorter;
    for (int32_t i = std::max(store.Fhihyo_count, 0); i < store.Fdata.Count(); ++i) {
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (ListsSelectedText(store, f))
            sorter.Add(f.mx1, f.my1, f.mx2, f.my2, store.FStrList.value(f.s));
    }
    sorter.Keisan();
    _StrList.append(sorter.KekaStr);
    b.ALLCancel();
}

void HaniMozi_Torikomi(TcadBox& b, QStringList& _HstrList, double& x_pitch, double& y_pitch,
                       uint8_t _kaime)
{
    const Tdrawinp& store = *b.MyDraw1;
    if (store.Fdata.empty())
        return;
    std::vector<Rmozikok> column;
    for (int32_t i = std::max(store.Fhihyo_count, 0); i < store.Fdata.Count(); ++i) {
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (ListsSelectedText(store, f))
            column.push_back({f.mx1, f.my1, f.mx2, f.my2, f.s});
    }
    TidySelectionSort(
        column, [](const Rmozikok& m) { return std::fabs(m.my1); }, true, false);
    for (const Rmozikok& m : column) {
        const QString text = store.FStrList.value(m.s);
        _HstrList.append(ListsCellIsNumber(text) ? text : QStringLiteral("0"));
    }
    // Two rows give no pitch to trust, and rows closer than 2 mm are taken
    // as one row.
    if (column.size() >= 3) {
        const double d = std::fabs(column[0].my1 - column[1].my1);
        if (d > 2)
            y_pitch = d;
    }
    if (column.size() >= 2) {
        if (_kaime == 0)
            b.SunPo.Hyoukankaku = column[0].mx1;
        else if (_kaime == 1)
            x_pitch = std::fabs(column[0].mx1 - b.SunPo.Hyoukankaku);
    }
}

bool file_Moziihenkan(TcadBox& b, const QStringList& _Memostr)
{
    QStringList& strings = b.MyDraw1->FStrList;
    if (strings.isEmpty())
        return false;
    bool replaced = false;
    for (const FileReplaceRule& r : FileReplaceRules(_Memostr)) {
        if (r.replacement.isEmpty())
            continue;
        for (QString& s : strings) {
            if (Trim(s) == r.find) {
                s = r.replacement;
                replaced = true;
            }
        }
    }
    if (replaced)
        b.Moziokosahen();
    return replaced;
}
