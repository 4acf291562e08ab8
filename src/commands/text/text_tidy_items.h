#pragma once
// The text tidy's working list. The tidy commands take the selected texts out
// of the drawing as items, let this object align, turn, convert, recalculate,
// replace or list them, and add the items back as new texts; the area and
// quantity tables hold their labels and values in the same items. Nothing
// here knows the canvas: the object works on the items and the program-wide
// settings the panels write.

#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// A text figure detached from the store: its geometry, style, pen, layer and
// the string itself (in place of the record's string index).
struct Rmoziko {
    double mx1 = 0, my1 = 0; // base point, paper mm
    double mx2 = 0, my2 = 0; // end point
    double kakudo = 0;       // degrees counter-clockwise
    uint8_t No = 0;          // text style 0-60
    uint8_t typ = 0;
    uint8_t col = 0;
    uint8_t glp = 0;
    uint8_t lay = 0;
    uint8_t flg = 0;
    uint8_t Pflg = 0;
    Blocktype UndoTyp = Btandoku;
    uint8_t y_t = 0; // YtVertical: vertical writing
    uint8_t mflg1 = 0;
    QString str; // with any per-text size suffix
};

// What a calculation sheet gives back for the lines it was handed: one
// result line per sheet line, and whether a check gave NG or a result was 0.
struct SheetResult {
    QStringList lines;
    bool ng = false;
};
// Evaluates `sheet` with `ketasu` decimals and rounding mode `marume`
// (0 up, 1 down). False when no sheet could be run.
using CalculationSheet =
    std::function<bool(const QStringList& sheet, int ketasu, int marume, SheetResult& out)>;

// The message of a calculation whose check gave NG or a result of 0.
inline constexpr char16_t kSheetNgMessage[] = u"判定にNGが有るか、０の結果が有ります。";

// Puts the items in the order of the tidy's selection sort by `key`: for
// each position the best key among the items at and after it is found
// scanning forward, a later item replacing the best only when strictly
// better, and exchanged into place. The exchange moves the item that stood
// there behind later equal keys, so equal keys end in an order of their
// own, which the texts' lists and the sheets read back rely on.
//
// The same exchanges are made, each best found through a tournament over
// the places not yet filled (each node holding the place of the best key
// below it, the earlier place on a tie, as the scan takes it): the cost of
// a sort rather than of the scan, which is of the square of the items. A
// key that compares with nothing (NaN) never wins, and its item keeps its
// place when the scan comes to it, as in the scan. `lastToo` is the
// callers' word for the scan of the last place, which finds nothing after
// it either way.
template <class T, class Key>
void TidySelectionSort(std::vector<T>& items, Key key, bool largestFirst, bool lastToo)
{
    (void)lastToo;
    const size_t n = items.size();
    if (n < 2)
        return;
    std::vector<double> keys(n);
    for (size_t i = 0; i < n; ++i)
        keys[i] = key(items[i]);
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t leaves = 1;
    while (leaves < n)
        leaves *= 2;
    std::vector<size_t> tree(2 * leaves, kNone);
    // The better of two places, `a` before `b`: the later only when its key
    // is strictly better.
    const auto better = [&](size_t a, size_t b) {
        if (a == kNone)
            return b;
        if (b == kNone)
            return a;
        return (largestFirst ? keys[b] > keys[a] : keys[b] < keys[a]) ? b : a;
    };
    const auto set = [&](size_t place, bool present) {
        size_t node = leaves + place;
        tree[node] = present && !std::isnan(keys[place]) ? place : kNone;
        for (node /= 2; node >= 1; node /= 2)
            tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    };
    for (size_t i = 0; i < n; ++i)
        tree[leaves + i] = std::isnan(keys[i]) ? kNone : i;
    for (size_t node = leaves - 1; node >= 1; --node)
        tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    for (size_t i = 0; i + 1 < n; ++i) {
        if (std::isnan(keys[i]))
            continue; // never in the tournament
        const size_t best = tree[1];
        if (best != i) {
            std::swap(items[i], items[best]);
            std::swap(keys[i], keys[best]);
            set(best, true);
        }
        set(i, false);
    }
}

// The tidy's width of a string: every character a full or half step of the
// advance `a`, the pitch `p` after every character but the last (tenths of a
// millimetre in, millimetres out). A surrogate pair is one full-width
// character. The size suffix and inline codes count as plain characters.
double TidyWidth(const QString& s, double a, double p);

// True when the first character of `S` is half-width (an empty string is
// not).
bool HankakuHantei(const QString& S);

class TStrSeiriobj {
public:
    // `_moziban` (the current style) is taken and not used, as the callers
    // hand it over.
    TStrSeiriobj(uint8_t _Grp, uint8_t _Lay, double _scale,
                 std::span<const Rmoziretu2> _MyMoziRetu, uint8_t _moziban);

    uint8_t MyGrp = 0;
    uint8_t MyLay = 0;
    double scale = 0;
    // The size suffix of the string Kobetu_Yomi read last: 0 where not given.
    double Moziw = 0, Mozih = 0, MoziAki = 0; // tenths of a millimetre
    uint8_t Mfutosa = 0, Mitalic = 0, Mfont = 0;
    QString HenMozi; // that string without its suffix
    std::array<Rmoziretu2, TextStyleCount> MoziRetu{};
    std::vector<Rmoziko> KekaData; // the items, in list order
    Rmoziko Kekakaistr;            // the one result of KaitenKeisan_str

    // Appends the text figure `_Mydata` with its string; other kinds are
    // passed over.
    void Add(const Rdata& _Mydata, const QString& _str);
    // Reads the per-text size suffix of `Text` into the fields above; true
    // when it gives at least one value. Weight, italic and font beyond a byte
    // are clamped to 0-255.
    bool Kobetu_Yomi(const QString& Text);
    // The end point of a text whose string is now `Text`, along the
    // direction of its old base line, the base point kept.
    void Syuten_Saikeisan(double& mx1, double& my1, double& mx2, double& my2, const QString& Text,
                          uint8_t No, uint8_t y_t);
    // The style of an item; a number beyond the table takes style 0.
    const Rmoziretu2& StyleOf(uint8_t No) const;

    // Alignment and even spacing by MoziSeiriSet.
    void Keisan();
    void Soroe_Keisan(double& mx1, double& my1, double& mx2, double& my2, double x0, double y0,
                      double x0e, double y0e, double kakudo, const QString& str, uint8_t No);
    void Syosuten_Keisan(double& x0e, double& y0e, double mx1, double my1, double mx2, double my2,
                         double kakudo, const QString& str, uint8_t No);

    // Rotation by MoziSeiriSet.Seiri_han.
    void KaitenKeisan();
    // `_RDdata` into Kekakaistr, turned by 0 or 180 degrees from the signs of
    // the copy factors and KomandSet2.MoziKaitenSeiri.
    void KaitenKeisan_str(const Rmoziko& _RDdata, double _bx, double _by);
    // Turns one item by r degrees about the middle of its text box.
    void TurnItem(Rmoziko& item, double r) const;

    // Width, direction and size conversions, and the value change (kind 7);
    // kinds 5 and 6 read the label-text fields of RFirstData15.
    void HankzenKeisan(uint8_t _ZenHan, int _ketano, int _kiritype, const QString& _siki,
                       int _mkiten, int _mozi_han);
    static double Suuti_Marume(int Digits, int Kind, double X);
    static void Suuti_Format(int Digits, int Kind, QString& S, double X);

    // Whole-text replacement by "&H&" rule lines.
    void StrIkatuHenkanKeisan(const QStringList& _Memostr);

    // Reading order from the top of the sheet: batch edit and calculation.
    void StrIkatuyomu(QStringList& _Memostr);
    void StrIkatuhaku(const QStringList& _Memostr);
    // Evaluates the items as the lines of `sheet`; true when the sheet ran
    // and flagged NG (the caller shows kSheetNgMessage after committing).
    // The items keep their strings when the sheet cannot run.
    bool Prog_Keisan(int _ketesu, int _marume, const CalculationSheet& sheet);
    // The order of the batch edit and the calculation.
    void OrderForSheet();
};
