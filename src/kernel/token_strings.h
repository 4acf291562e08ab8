#pragma once
// Two string routines the settings readers, the lists and the value boxes
// share: cutting delimited fields off the front of a text, and telling the
// second byte of a double-byte character apart from a character of its own.

#include <QString>

// Cuts the text before the first Delim off S into Token; S keeps what follows
// the delimiter. Without a delimiter in S (or with an empty Delim) the whole
// of S is the token and S becomes empty. Repeated calls yield the fields in
// order: 'a,b,,c' at ',' gives "a", "b", "", "c".
void TakeToken(QString& S, const QString& Delim, QString& Token);

// True when the character at Index (1-based) is the second byte of a
// double-byte character: an odd number of code page 932 lead bytes (the low
// 8 bits of each character are tested) runs back from Index - 1. Index 1
// gives false. An Index outside the text throws RangeError("Illegal Index").
bool Zenkaku_Kouhan(const QString& S, int Index);
