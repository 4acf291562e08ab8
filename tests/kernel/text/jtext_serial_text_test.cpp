#include "kernel/text/serial_text.h"

#include <gtest/gtest.h>

namespace jtext_serial_text_test {

namespace {

struct Row {
    const char* s;
    bool up;
    const char* r;
};

constexpr bool Up = true;
constexpr bool Down = false;

QString next(const char* s, bool up)
{
    QString r = QStringLiteral("untouched");
    SerialTextNext(QString::fromUtf8(s), up, r);
    return r;
}

QString nextInt(const char* s, bool up)
{
    QString r = QStringLiteral("untouched");
    SerialTextNextInt(QString::fromUtf8(s), up, r);
    return r;
}

TEST(JTextSerial, TrailingElement)
{
    const Row rows[] = {
        // plain numbers and their width
        {"1", Up, "2"}, {"9", Up, "10"}, {"１", Up, "２"}, {"10", Down, "9"}, {"0", Down, "0"},
        {"１０", Down, "９"},
        // leading zeros
        {"0", Up, "1"}, {"05", Up, "06"}, {"09", Up, "10"}, {"010", Up, "011"}, {"01", Down, "00"},
        {"０５", Up, "０６"},
        {"00", Up, "1"}, {"005", Up, "006"}, {"009", Up, "010"}, {"000", Up, "001"}, {"0099", Up, "00100"},
        {"00", Down, "0"},
        // a leading hyphen
        {"-5", Up, "-6"}, {"-5", Down, "-4"}, {"-0", Up, "-1"}, {"-0", Down, "-0"}, {"－５", Up, "－６"},
        {"-10000", Up, "-10001"},
        // signs and blanks before a number
        {"+5", Up, "+6"}, {" 5", Up, " 6"},
        // a prefix and a number part
        {"X1", Up, "X2"}, {"X9", Up, "X10"}, {"X09", Up, "X10"}, {"X0", Up, "X01"}, {"x7", Up, "x8"},
        {"No.9", Up, "No.10"}, {"1.05", Up, "1.06"}, {"1,05", Up, "1,6"}, {"A-1", Up, "A-2"},
        {"第3", Up, "第4"}, {"第３", Up, "第４"}, {"第０９", Up, "第１０"}, {"X1", Down, "X0"},
        {"X0", Down, "X00"},
        // letters
        {"A", Up, "B"}, {"Z", Up, "A"}, {"A", Down, "Z"}, {"z", Up, "a"}, {"Ａ", Up, "Ｂ"}, {"1A", Up, "1B"},
        {"AB", Up, "AC"}, {"AＺ", Up, "AＡ"}, {"X", Up, "Y"},
        // symbol cycles
        {"あ", Up, "い"}, {"ん", Up, "あ"}, {"あ", Down, "ん"}, {"第あ", Up, "第い"}, {"ｦ", Up, "ﾝ"},
        {"①", Up, "②"}, {"⑳", Up, "①"}, {"北", Up, "東"}, {"断", Up, "平"}, {"Ⅷ", Up, "Ⅹ"},
        {"ⅷ", Up, "ⅸ"}, {"ⅹ", Up, "Ⅰ"}, {"＋", Down, "≠"}, {"A甲", Up, "A乙"}, {"－", Up, "×"},
        // nothing to step
        {"★", Up, "★"}, {"A★", Up, "A★"}, {"", Up, ""}, {"-", Up, "-"},
        // split at the last non-digit when a leading zero or minus hides it
        {"0.5", Up, "0.6"}, {"-1.5", Up, "-1.6"}, {"0-1", Up, "0-2"}, {"05A1", Up, "05A2"},
        // numbers beyond the whole-number range stay as they are
        {"99999999999", Up, "99999999999"}, {"X99999999999", Up, "X99999999999"},
        {"099999999999", Up, "099999999999"},
        {"2147483647", Up, "2147483648"}, {"X2147483647", Up, "X2147483648"},
        // a hexadecimal number ending in a letter steps its letter
        {"$A", Up, "$B"},
        {"$10", Up, "$17"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(next(r.s, r.up), QString::fromUtf8(r.r)) << r.s << (r.up ? " up" : " down");
}

TEST(JTextSerial, LeadingElement)
{
    const Row rows[] = {
        {"5", Up, "6"}, {"007", Up, "8"}, {"-5", Up, "0"}, {"12号", Up, "13号"}, {"１２号", Up, "１３号"},
        {"3", Down, "2"}, {"0", Down, "0"},
        {"A1", Up, "B1"}, {"X1", Up, "Y1"}, {"Z1", Up, "Z1"}, {"A", Down, "A"}, {"Z", Up, "Z"},
        {"a", Down, "a"}, {"z", Up, "z"}, {"Ａ", Up, "Ｂ"},
        {"あ1", Up, "い1"}, {"1A", Up, "2A"}, {"★1", Up, "★1"}, {"★", Up, "★"}, {"①", Up, "②"},
        {"", Up, ""},
        {"99999999999", Up, "99999999999"}, {"99999999999A", Up, "99999999999A"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(nextInt(r.s, r.up), QString::fromUtf8(r.r)) << r.s << (r.up ? " up" : " down");
}

TEST(JTextSerial, EveryCycleStepsBothWaysAndBack)
{
    // Stepping up then down gives the character back for every cycle entry,
    // and a full round of a cycle returns to its start.
    const char* firsts[] = {"あ", "ア", "ｱ", "①", "下", "Ⅰ", "Α", "α", "→", "▽", "□", "○", "＋", "㎡", "東", "平"};
    const int sizes[] = {46, 46, 46, 20, 14, 19, 22, 22, 6, 4, 4, 5, 10, 3, 4, 3};
    for (size_t i = 0; i < std::size(firsts); ++i) {
        const QString start = QString::fromUtf8(firsts[i]);
        QString c = start;
        for (int k = 0; k < sizes[i]; ++k) {
            QString before = c;
            ASSERT_TRUE(SerialSymbolStep(c, true)) << firsts[i];
            QString back = c;
            ASSERT_TRUE(SerialSymbolStep(back, false));
            EXPECT_EQ(back, before);
            if (k + 1 < sizes[i]) {
                EXPECT_NE(c, start) << firsts[i] << " step " << k;
            }
        }
        EXPECT_EQ(c, start) << firsts[i];
    }
}

TEST(JTextSerial, SymbolStepRefusesOthers)
{
    for (const char* t : {"★", "A", "", "あい", "Ω", "Ⅸ"}) {
        QString c = QString::fromUtf8(t);
        EXPECT_FALSE(SerialSymbolStep(c, true)) << t;
        EXPECT_EQ(c, QString::fromUtf8(t));
    }
}

} // namespace

} // namespace jtext_serial_text_test
