#pragma once
// Text from numbers with the program's own rules, whatever the user's locale:
// "." as the decimal point, halves rounded away from zero on the exact value
// of the double, and the general number format with 15 significant digits.

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <type_traits>

class FormatArg {
public:
    enum class Kind { Int, Double, String };

    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : kind_(Kind::Int), i_(static_cast<int64_t>(v)) {}
    FormatArg(bool v) : kind_(Kind::Int), i_(v ? 1 : 0) {}
    FormatArg(float v) : kind_(Kind::Double), d_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(const QString& s) : kind_(Kind::String), s_(s) {}
    FormatArg(const char* utf8) : kind_(Kind::String), s_(QString::fromUtf8(utf8)) {}
    FormatArg(const char16_t* s) : kind_(Kind::String), s_(QString::fromUtf16(s)) {}
    FormatArg(QChar c) : kind_(Kind::String), s_(c) {}

    Kind kind() const { return kind_; }
    int64_t toInt() const;
    double toDouble() const;
    QString toString() const;

private:
    Kind kind_;
    int64_t i_ = 0;
    double d_ = 0;
    QString s_;
};

// The formatting routine of the program's texts and files. Each item is
// %[index:][-][width][.precision]type with width and precision given as digits
// or "*" (taken from the next argument); types, in either case:
//   d  decimal integer; the precision is the least number of digits
//   u  the same for an unsigned value
//   x  upper-case hexadecimal; the precision is the least number of digits
//   e  scientific, "d.ddd" then "E", a sign and at least three exponent digits;
//      the precision is the number of digits (default 15)
//   f  fixed with `precision` decimals (default 2)
//   n  like f, with "," between thousands
//   g  general format with at most `precision` significant digits (default 15)
//   s  the text; a precision cuts it to that many characters
// "%%" is one "%". A missing argument leaves the item as it stands.
QString FormatList(const QString& fmt, std::initializer_list<FormatArg> args);

template <class... Args>
QString Format(const QString& fmt, const Args&... args)
{
    return FormatList(fmt, {FormatArg(args)...});
}

// The general number format: at most `precision` significant digits, no
// trailing zeros and no trailing point; fixed notation while the magnitude is
// at least 0.00001 and the integer part has at most `precision` digits,
// otherwise "1.5E-7" / "1E20" (no "+", no leading zeros). 0 gives "0";
// NaN gives "NAN" and the infinities "INF" and "-INF".
QString FloatToStr(double x, int precision = 15);

// The "%g" of the exchange files (DXF and the transformation file): 15
// significant digits in fixed notation down to 0.0001, otherwise scientific
// with at least three exponent digits and no "+" ("1E-005", "2.5E020").
QString FloatToStrG(double x);
// The same as ASCII into `out`, which holds GeneralNumberBytes bytes;
// returns the length. For writers of long files.
inline constexpr int GeneralNumberBytes = 32;
int FloatToStrG(double x, char* out);

// Fixed notation with `decimals` decimals, halves away from zero. A value that
// rounds to zero carries no minus sign.
QString FormatFixed(double x, int decimals);
