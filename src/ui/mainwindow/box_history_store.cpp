/*
 * Keeps the lists of recent box entries as one flat run of lines, where a title line is followed
 * by its value lines and a line holds several items separated by '\r'. Reads and writes find the
 * title first and then count lines from it, so offset 0 is the title itself and 1 its first list.
 * The whole run is loaded from and turned back into a single settings string, with "/" ending a
 * line and ";" between items. A loaded string that lacks the last default title is replaced by the
 * built-in lists.
 */
#include "ui/mainwindow/box_history_store.h"

#include "kernel/strings.h"

#include <array>
#include <string_view>

namespace ui {

namespace {

// The default lists: items separated by blanks, "A" for the ten angles;
// lines not given hold "0".
struct DefaultBlock {
    const char* key;
    // Entries left out of the braces are null pointers, which DefaultLine turns into "0".
    std::array<const char*, 10> lines;
};

constexpr const char* kAngles = "0 15 30 45 60 90 -15 -30 -45 -60";

// The array size must equal the number of rows, since a missing row would leave a block with a
// null key. Each block gives 11 lines, so the defaults make 275. The title "buntoku_com" is also
// the one LoadSettingValue looks for.
constexpr std::array<DefaultBlock, 25> kDefaults{{
    {"sen_com", {"A", "0 1000 2000 3000", "0 50 100 150 200 250",
                 "0,0 50,50 60,60 75,75 90,90 0,100 0,120"}},
    {"sikaku_com", {"100,100 500,500 1000,1000",
                    "0,0 500,500 1000,1000 0,200 0,175 0,150 0,125 0,100",
                    "0,0 50,50 100,100 100,-100 0,100 100,0",
                    "50,50 70,70 75,75 100,100 -50,-50 -60,-60 -70,-70 -75,-75", "A"}},
    {"en_com", {"500 600 700 800 900 1000", "1 0.8 0.7 0.6 0.5 1.8 1.7 1.6 1.5", "A"}},
    {"mozi_com", {"A"}},
    {"sunpo_com", {"A", "7 8 9 10 11 12", "17 18 19 20 22 24"}},
    {"fukusen_com", {"50 100 1000 2000", "0 1 2 3 4 5 10 20", "50 60 75 100 200 300",
                     "50 60 75 100 200 300", "-50 -60 -75 -100 50 60 75 100"}},
    {"ten_com", {"910,910 455,455 1820,1820", "A", "1 2 3 4 5 6 7 8 9",
                 "0.2 0.4 0.6 0.8 1.0 1.2", "2 3 4 5 6 7 8 9", "0.2 0.4 0.6 0.8 1.0 1.2"}},
    {"gazou_com", {"200,200 300,300 400,400"}},
    {"hatch_com", {"A", "1 2 3 10 20 30 100 200 300", "1 2 3 10 20 30 100 200 300"}},
    {"jwzukei_com", {"1,1 1.5,1.5 2,2 0.5,0.5 -1,1 1,-1 -1,-1",
                     "1000,1000 1200,1200 1800,1800 1900,1900", "A",
                     "36 40 50 70 85 95 100 120", "35 40 45 50 100",
                     "600 900 1000 1200 1500 1700 1800 2000", "0 10 20 30 40 50", "A", "A"}},
    {"mentori_com", {"0 30 40 50 100 150 200 300", "0,0 30,30 40,40 50,50 100,100"}},
    {"takakukei_com", {"30,30 45,45 3,3 4,4 4.5,4.5 5,5", "3 5 6 7 8 9 10", "A",
                       "100 300 500 1000 2000"}},
    {"seiri_com", {"0,0 10,10 50,50 100,100 150,150 200,200", "0 1 2 3 4 5 6 7 8",
                   "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9"}},
    {"ryzukei_com", {"1,1 1.5,1.5 2,2 0.5,0.5 -1,1 1,-1 -1,-1", "A"}},
    {"hikidasi_com", {"A", "0 1 2 3 4 5 6 7 8", "0.1 0.5 1 1.5 2 2.5 3 3.5", "A",
                      "0 2 2.5 3 3.5 4 4.5 5 5.5", "0 1 2 3 4 5 6 7 8", "0 1 2 3 4 5 6 7 8"}},
    {"rytategu_com", {"800,800 1000,1000 1500,1000 1800,1800 1800,1900", "A",
                      "800 1000 1200 1500 1700 1800 1900 2000"}},
    {"insatu_com", {"100 86 82 70 61 50 200 141 122 115", "A"}},
    {"cyubun_com", {"2 3 4 5 6 7 8 9 10", "100 125 150 175 200 250 300",
                    "0.2 0.25 0.4 0.5 0.6 0.75 0.8 0.9", "0 5 10 20 25 30 50 100 200",
                    "0 5 10 20 25 30 50 100 200", "2 3 4 5 6 7 8 9 10",
                    "100 200 300 400 500 600 700 800 900 1000"}},
    {"fukusya_com", {"A", "1,1 1.5,1.5 2,2 0.5,0.5 -1,1 1,-1 -1,-1"}},
    {"fairu_com", {"1,1 1.5,1.5 2,2 0.5,0.5 -1,1 1,-1 -1,-1", "A"}},
    {"keisan_com", {"1 5 10 15 20 25 30 35"}},
    {"sesen_com", {"1000 2000 3000 4000 5000 6000 7000 8000", "A"}},
    {"kyokusen_com", {}},
    {"buzai_com", {"50,50 70,70 75,75 100,100 -50,-50 -60,-60 -70,-70 -75,-75", "A", "A"}},
    {"buntoku_com", {"1,1 1.5,1.5 2,2 0.5,0.5 -1,1 1,-1 -1,-1", "A"}},
}};

// Turns one table entry into a stored line: "7 8 9" becomes "7\r8\r9", and an entry that is
// exactly "A" becomes the angle list.
QString DefaultLine(const char* items)
{
    if (items == nullptr)
        return QStringLiteral("0");
    const std::string_view v(items);
    QString s = QString::fromLatin1(v == "A" ? kAngles : items);
    s.replace(u' ', u'\r');
    return s;
}

} // namespace

// Compares every line, not just every eleventh, so blocks need not have equal length; case is
// ignored and the first match wins.
int BoxHistoryStore::findKey(const QString& title) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (lines_[i].compare(title, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QString BoxHistoryStore::combo_data_read(const QString& _title, int& taitle_ichi, int ichi) const
{
    const int at = findKey(_title);
    if (at < 0)
        return QString();
    taitle_ichi = at;
    return combo_data_read_next(at + ichi);
}

// Takes an absolute line index, not an offset from a title.
QString BoxHistoryStore::combo_data_read_next(int ichi) const
{
    if (ichi < 0 || ichi >= lines_.size())
        return QString();
    const QString& line = lines_[ichi];
    // A blank line comes back as one space, so an empty result always means that the index is
    // outside the store.
    return line.isEmpty() ? QStringLiteral(" ") : line;
}

// Overwrites ten consecutive lines starting ichi lines below the title; an unknown title changes
// nothing.
void BoxHistoryStore::combo_data_write(const QString& _title, int ichi, const QString& _text1,
                                       const QString& _text2, const QString& _text3,
                                       const QString& _text4, const QString& _text5,
                                       const QString& _text6, const QString& _text7,
                                       const QString& _text8, const QString& _text9,
                                       const QString& _text10)
{
    const int at = findKey(_title);
    if (at < 0)
        return;
    const std::array<const QString*, 10> texts{&_text1, &_text2, &_text3, &_text4, &_text5,
                                               &_text6, &_text7, &_text8, &_text9, &_text10};
    for (int k = 0; k < 10; ++k) {
        const qsizetype line = static_cast<qsizetype>(at) + ichi + k;
        if (line < 0 || line >= lines_.size())
            continue; // a damaged store is never extended
        const QString& t = *texts[static_cast<size_t>(k)];
        // A blank text is never stored as such: the first becomes "1", the second "2" and the
        // others a single space.
        if (Trim(t).isEmpty())
            lines_[line] = k == 0 ? QStringLiteral("1") : k == 1 ? QStringLiteral("2")
                                                                 : QStringLiteral(" ");
        else
            lines_[line] = t;
    }
}

void BoxHistoryStore::combo_data_default()
{
    lines_.clear();
    for (const DefaultBlock& b : kDefaults) {
        lines_.push_back(QString::fromLatin1(b.key));
        for (const char* items : b.lines)
            lines_.push_back(DefaultLine(items));
    }
}

void BoxHistoryStore::LoadSettingValue(const QString& value)
{
    // An empty setting leaves no lines, so the title test at the end brings in the defaults.
    lines_.clear();
    if (!value.isEmpty()) {
        lines_ = value.split(u'/');
        // The stored form ends every line with "/": what follows the last
        // one is no line, or the store would grow by one at every store.
        if (value.endsWith(u'/'))
            lines_.removeLast();
        for (QString& line : lines_)
            line.replace(u';', u'\r');
    }
    // This drops everything just loaded, not only the absent block.
    if (findKey(QStringLiteral("buntoku_com")) < 0)
        combo_data_default();
}

QString BoxHistoryStore::SettingValue() const
{
    QString text;
    // Line ends are written as "\r\n" to tell them from the lone '\r' between items. They must be
    // replaced first, or their '\r' would become ";" too. The lines "a\rb" and "c" give "a;b/c/".
    for (const QString& line : lines_)
        text += line + QStringLiteral("\r\n");
    text.replace(QStringLiteral("\r\n"), QStringLiteral("/"));
    text.replace(u'\r', u';');
    return text;
}

// Stores the text as given, without the substitutes combo_data_write uses for blanks. The result
// is false, with the store unchanged, when the title is unknown or the line lies outside the
// store.
bool BoxHistoryStore::SetLine(const QString& _title, int ichi, const QString& text)
{
    const int at = findKey(_title);
    if (at < 0 || ichi < 0)
        return false;
    const qsizetype line = static_cast<qsizetype>(at) + ichi;
    if (line >= lines_.size())
        return false;
    lines_[line] = text;
    return true;
}

} // namespace ui
