#pragma once
// The value change's settings and registered formulas, kept in "K_List.ini"
// of the program folder (sections "siki_set" and "siki_list"): read and
// written here, apart from the formula dialog, so that the panel reads the
// settings without one and what a file gives can be checked on any bytes.

#include <QString>
#include <QStringList>

namespace ui {

// The value-change settings as the panel keeps them.
struct ValueFormula {
    int ketano = 2;     // decimals 0-3
    int kiritype = 0;   // 0 down, 1 up, 2 half up
    int mkiten = 0;     // base point 0 left, 1 middle, 2 right
    QString keisansiki; // the formula, "a" the number of the text
    int Mozi_han = 0;   // 0 a value change, 1-7 a string replacement
};

// "K_List.ini" in the program folder.
QString ValueFormulaFile();
// The settings of "siki_set" (each key's default when missing).
ValueFormula ReadValueFormula(const QString& file);
// The registered formulas of "siki_list": as many as its "Total" counts
// (none when it is missing or no number), a missing one empty, but never
// more than the section has keys.
QStringList ReadValueFormulaList(const QString& file);
// Writes "siki_set" "kiten" alone; false (after telling the user) when the
// file could not be written.
bool WriteValueFormulaBasePoint(const QString& file, int mkiten);
// Writes the settings into "siki_set" and `formulas` as the whole of
// "siki_list", in one write of the file: the settings and the new list
// arrive together or not at all. False (after telling the user) when the
// file could not be written.
bool WriteValueFormulaRegistration(const QString& file, const ValueFormula& v,
                                   const QStringList& formulas);

} // namespace ui
