/*
 * Tells the program's current time and derives era years and date fields from a given moment. The
 * fixed moment and its mutex are shared by the whole process, so a ScopedClock made on one thread
 * changes CurrentLocalDateTime for the others too. Each ScopedClock saves the moment it replaces,
 * so nested ones must end in reverse order of their making.
 */
#include "kernel/text/clock.h"

#include <iterator>
#include <mutex>

namespace kernel {

namespace {

std::mutex& clockMutex()
{
    static std::mutex m;
    return m;
}

// The fixed moment; invalid while the real clock runs.
QDateTime& fixedNow()
{
    static QDateTime t;
    return t;
}

} // namespace

const JapaneseEra kJapaneseEras[5] = {
    {1868, 1, 1, u"明治"},
    {1912, 7, 30, u"大正"},
    {1926, 12, 25, u"昭和"},
    {1989, 1, 8, u"平成"},
    {2019, 5, 1, u"令和"},
};

QDateTime CurrentLocalDateTime()
{
    {
        std::lock_guard<std::mutex> lock(clockMutex());
        if (fixedNow().isValid())
            return fixedNow();
    }
    return QDateTime::currentDateTime();
}

ScopedClock::ScopedClock(const QDateTime& now)
{
    std::lock_guard<std::mutex> lock(clockMutex());
    previous_ = fixedNow();
    hadPrevious_ = previous_.isValid();
    fixedNow() = now;
}

ScopedClock::~ScopedClock()
{
    std::lock_guard<std::mutex> lock(clockMutex());
    fixedNow() = hadPrevious_ ? previous_ : QDateTime();
}

int JapaneseEraYear(const QDate& date)
{
    // Newest era first, so the first start not after the date is the right one: 2019-04-30 gives
    // 2019 - 1989 + 1 = 31, and 2019-05-01 gives 1.
    for (size_t i = std::size(kJapaneseEras); i-- > 0;) {
        const JapaneseEra& era = kJapaneseEras[i];
        if (date >= QDate(era.year, era.month, era.day))
            return date.year() - era.year + 1;
    }
    return date.year();
}

int DateFieldValue(DateField field, const QDateTime& now)
{
    switch (field) {
    case DateField::EraYear: return JapaneseEraYear(now.date());
    case DateField::Year2: return now.date().year() % 100;
    case DateField::Month: return now.date().month();
    case DateField::Day: return now.date().day();
    case DateField::Hour: return now.time().hour();
    }
    return 0;
}

} // namespace kernel
