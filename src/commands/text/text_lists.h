#pragma once
// Texts read out as lists, the texts themselves unchanged: the selected texts
// from the top of the sheet down for the line-text panel and as one column of
// numbers for the table tools; and the whole-text replacement that the
// continuous printing runs on every string of a drawing.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TcadBox;

// One text of the collection: base and end point, string.
struct RZastrData {
    double mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    QString StrData;
};

// Orders texts from the top of the sheet down (by base point y, signed).
class TStrSeiriY2obj {
public:
    int32_t Str_Kazu = 0;
    std::vector<RZastrData> Str_Data;
    QStringList KekaStr; // the strings in order, after Keisan

    void Add(double _mx1, double _my1, double _mx2, double _my2, const QString& _str);
    void Keisan();
};

// Appends the strings of the selected texts to `_StrList` from the top down,
// then clears the selection.
void Mozitoridasi(TcadBox& b, QStringList& _StrList);
// Appends one line per selected text (the text when it reads as a number
// other than 0, else "0") and measures the table's row pitch and, for the
// second column (`_kaime` 1), its column pitch.
void HaniMozi_Torikomi(TcadBox& b, QStringList& _HstrList, double& x_pitch, double& y_pitch,
                       uint8_t _kaime);
// Replaces every string of the drawing that equals a rule's text (trimmed)
// by its replacement, by rule lines `find"replacement`; true when one was
// replaced. Draws nothing and journals nothing.
bool file_Moziihenkan(TcadBox& b, const QStringList& _Memostr);
