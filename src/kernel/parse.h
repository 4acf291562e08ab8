#pragma once
// Text to numbers with the program's own rules, independent of the locale and
// never throwing: a routine that fails returns false and leaves its output as
// it was.

#include <QString>
#include <QStringView>

#include <cstdint>

// The whole-number rule: optional leading blanks, an optional "+" or "-",
// then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or
// "0X"; nothing may follow, and the value must fit a signed 32-bit integer.
bool TryStrToInt(QStringView s, int32_t& out);
int32_t StrToIntDef(QStringView s, int32_t fallback);

// The real-number rule: optional blanks around, an optional sign, digits with
// at most one "." (at least one digit in all), then optionally "e" or "E", an
// optional sign and digits. "." is the decimal point whatever the locale.
// A value beyond the double range fails.
bool TryStrToFloat(QStringView s, double& out);
double StrToFloatDef(QStringView s, double fallback);
