#pragma once
// The program's "now": the local date and time that date placeholders and
// calendars show. Tests fix it for as long as a ScopedClock lives.

#include <QDate>
#include <QDateTime>

namespace kernel {

// The current local date and time, or the fixed moment of the innermost
// ScopedClock alive. Safe from any thread.
QDateTime CurrentLocalDateTime();

// Fixes the clock at `now` while it lives; the destructor gives back what was
// there before, so clocks nest.
class ScopedClock {
public:
    explicit ScopedClock(const QDateTime& now);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    QDateTime previous_;
    bool hadPrevious_ = false;
};

// One era of the Japanese calendar: the Gregorian date of its first day.
struct JapaneseEra {
    int year;
    int month;
    int day;
    const char16_t* name;
};

// The eras from Meiji on, oldest first.
extern const JapaneseEra kJapaneseEras[5];

// The year within the Japanese era of `date` (the era's first day is year 1).
// Dates before the first era in the table give their Gregorian year.
int JapaneseEraYear(const QDate& date);

// The parts of a moment that date placeholders show: the year within its
// era, the last two digits of the year, the month, the day, the hour.
enum class DateField { EraYear, Year2, Month, Day, Hour };
int DateFieldValue(DateField field, const QDateTime& now);

} // namespace kernel
