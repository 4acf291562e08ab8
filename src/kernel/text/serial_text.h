#pragma once
// The next or previous text of a series: numbers with a prefix (X1, X2 ...),
// numbers with leading zeros, letters and one-character marks that step
// through fixed cycles (①, ② ...; あ, い ...). A text that fits no form comes
// back unchanged.

#include <QString>

// Steps the element at the end of `s` (up: next, down: previous) into `r`.
void SerialTextNext(const QString& s, bool up, QString& r);

// Steps the element at the start of `s`; knows fewer forms than
// SerialTextNext, keeps no leading zeros and does not wrap letters.
void SerialTextNextInt(const QString& s, bool up, QString& r);

// Replaces a one-character text by the next (up) or previous entry of its
// symbol cycle, wrapping at the ends. False, with nothing changed, for a text
// that no cycle holds.
bool SerialSymbolStep(QString& c, bool up);
