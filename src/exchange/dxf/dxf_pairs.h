#pragma once
// The (group code, value) pairs of a DXF file: a code line (an integer) and
// a value line, both trimmed, read a piece at a time from the bytes of the
// file, on the calling thread or read ahead on a thread of their own; and
// the numbers of values as the reader takes them, read where they are met
// without the general routine wherever they are plainly written.

#include "platform/byte_io.h"
#include "platform/piece_io.h"
#include "platform/text_file.h"

#include <QByteArrayView>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace dxf {

inline QByteArrayView Trimmed(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && static_cast<unsigned char>(v[b]) <= 0x20)
        ++b;
    while (e > b && static_cast<unsigned char>(v[e - 1]) <= 0x20)
        --e;
    return v.sliced(b, e - b);
}

// The keywords are literals: their length is known without counting.
template <size_t N>
inline bool Is(QByteArrayView v, const char (&keyword)[N])
{
    return v.size() == qsizetype(N - 1) && std::memcmp(v.data(), keyword, N - 1) == 0;
}
inline bool Is(QByteArrayView v, std::string_view keyword)
{
    return v.size() == qsizetype(keyword.size()) && std::memcmp(v.data(), keyword.data(), keyword.size()) == 0;
}

// What a value holds as a number.
enum class Numeric { Finite, NotFinite, None };

inline constexpr double kPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The quotient m / 10^decimals, correctly rounded, for a whole number m
// above 2^53 (the 16 to 19 digits other writers print a double with) and at
// most 19 decimals, without the general routine. Both are exact in the
// 64-bit significand of the x87 extended format (which the x87 divides in,
// as the system sets it up), so their quotient there is rounded once;
// rounding that to a double again gives the correctly rounded double unless
// the first rounding landed exactly halfway between two doubles (the low 11
// of its 64 bits 100 0000 0000), where the true quotient may lie on either
// side: false then, and the general routine decides.
[[gnu::noinline]] bool LongDecimal(uint64_t m, int decimals, bool negative, double& out);

// The eight digits at p as a whole number; false, nothing read, when the
// eight bytes are not all digits. Numbers of other writers run to 16 or 17
// digits: taken eight at a time in one word, by the usual multiplications
// that join neighbouring digits, then pairs, then fours, rather than one
// multiplication a digit in a chain.
[[gnu::always_inline]] inline bool EightDigits(const char* p, uint64_t& out)
{
    constexpr uint64_t highNibbles = 0xF0F0F0F0F0F0F0F0ull, threes = 0x3030303030303030ull;
    const auto w = platform::LoadLittleEndian<uint64_t>(reinterpret_cast<const unsigned char*>(p));
    // '0' to '9': the high half of each byte is 3, and stays 3 with 6 added.
    if ((w & highNibbles) != threes || ((w + 0x0606060606060606ull) & highNibbles) != threes)
        return false;
    uint64_t v = w - threes;                  // one digit a byte, the first lowest
    v = v * 10 + (v >> 8);                    // two-digit numbers in every other byte
    constexpr uint64_t pairs = 0x000000FF000000FFull;
    v = ((v & pairs) * (100 + (1000000ull << 32)) +
         ((v >> 16) & pairs) * (1 + (10000ull << 32))) >> 32;
    out = v;
    return true;
}

// The digits from p on added to m, eight at a time while eight are at hand;
// p is left after the last.
[[gnu::always_inline]] inline void AddDigits(const char*& p, const char* e, uint64_t& m)
{
    for (uint64_t eight = 0; e - p >= 8 && EightDigits(p, eight); p += 8)
        m = m * 100000000 + eight;
    for (unsigned c; p < e && (c = static_cast<unsigned char>(*p) - unsigned('0')) < 10; ++p)
        m = m * 10 + c;
}

// A plain decimal ("-12.5", "300", ".25") of at most 19 digits, leading
// zeros and all, as drawings' numbers are written, without the general
// routine. Where the digits make a whole number of at most 2^53, that number
// and the power of ten it is divided by are both exact doubles, so their
// quotient is the correctly rounded number the general routine gives; longer
// ones go to LongDecimal. False for any other form.
[[gnu::always_inline]] inline bool PlainDecimal(const char* b, const char* e, double& out)
{
    const char* p = b;
    const bool negative = p < e && *p == '-';
    p += negative;
    uint64_t m = 0;
    const char* const whole = p;
    AddDigits(p, e, m);
    const auto wholeDigits = p - whole;
    int decimals = 0;
    if (p < e && *p == '.') {
        const char* const fraction = ++p;
        AddDigits(p, e, m);
        decimals = int(p - fraction);
    }
    // Nineteen digits cannot overflow the whole number; more are left to the
    // general routine, whatever their leading zeros.
    const auto digits = wholeDigits + decimals;
    if (p != e || digits == 0 || digits > 19)
        return false;
    if (m > (uint64_t(1) << 53))
        return LongDecimal(m, decimals, negative, out);
    const double d = double(m) / kPowersOf10[decimals];
    out = negative ? -d : d;
    return true;
}

// A decimal number of a value: Finite, or NotFinite for the infinities, "not
// a number" and a number beyond the range of a double (a number too small
// for it is 0); None for anything else. A number of a locale of decimal
// commas ("2,5") is the decimal it writes.
Numeric ReadNumber(QByteArrayView v, double& out);

// A value as a number, `fallback` when it is none; a value that is no finite
// number stays so, and the figure it belongs to is dropped.
inline double NumberOr(QByteArrayView v, double fallback)
{
    double d = 0;
    // Most numbers are plain: read where they are met, without a call.
    if (PlainDecimal(v.data(), v.data() + v.size(), d))
        return d;
    return ReadNumber(v, d) == Numeric::None ? fallback : d;
}

// A value as a finite number, `fallback` for anything else.
double FiniteOr(QByteArrayView v, double fallback);

inline bool Integer(QByteArrayView v, int& out)
{
    const char* b = v.data();
    const char* e = b + v.size();
    if (b < e && *b == '+')
        ++b;
    // Group codes and flags are a few plain digits: no need for the general
    // routine, which is as fast but costs a call per pair.
    if (e - b >= 1 && e - b <= 9) {
        int n = 0;
        const char* p = b;
        while (p < e && *p >= '0' && *p <= '9')
            n = n * 10 + (*p++ - '0');
        if (p == e) {
            out = n;
            return true;
        }
    }
    int i = 0;
    const auto r = std::from_chars(b, e, i);
    if (b == e || r.ec != std::errc() || r.ptr != e)
        return false;
    out = i;
    return true;
}

// The first CR or LF from p on (e when there is none), eight bytes at a
// time while eight are at hand; `high` gains the top bit of any byte before
// it that has it.
inline const unsigned char* LineEnd(const unsigned char* p, const unsigned char* e, unsigned char& high)
{
    constexpr uint64_t ones = 0x0101010101010101ull, tops = 0x8080808080808080ull;
    // The top bit of each byte that is 0, exact up to the first such byte.
    const auto zeroBytes = [](uint64_t x) { return (x - ones) & ~x & tops; };
    for (; e - p >= 8; p += 8) {
        const auto w = platform::LoadLittleEndian<uint64_t>(p);
        const uint64_t ends = zeroBytes(w ^ (ones * '\r')) | zeroBytes(w ^ (ones * '\n'));
        const uint64_t before = ends == 0 ? ~uint64_t(0) : (ends & (0 - ends)) - 1;
        if ((w & before & tops) != 0)
            high |= 0x80;
        if (ends != 0)
            return p + std::countr_zero(ends) / 8;
    }
    while (p < e && *p != '\r' && *p != '\n')
        high |= *p++;
    return p;
}

// The pairs of a file: a code line (an integer) and a value line, both
// trimmed. A code that is no integer, or a code without its value, makes
// the file bad; blank lines after the last pair are no pair. The lines come
// from a reader a piece at a time: a value is good until the next pair is
// read.
class PairReader {
public:
    explicit PairReader(platform::PieceReader& in) : in_(in) {}

    // `raw` is the value line as it stands, blanks and all.
    bool next(int& code, QByteArrayView& value, QByteArrayView* raw = nullptr)
    {
        if (quick(code, value, raw))
            return true;
        QByteArrayView codeLine;
        if (!line(codeLine))
            return false;
        codeLine = Trimmed(codeLine);
        if (codeLine.isEmpty() && restIsBlank())
            return false;
        QByteArrayView valueLine;
        if (!Integer(codeLine, code) || !line(valueLine)) {
            bad_ = true;
            return false;
        }
        value = Trimmed(valueLine);
        if (raw)
            *raw = valueLine;
        return true;
    }
    // The next pair where it lies whole in the bytes at hand, as nearly
    // every pair does; false, nothing read, where the general reading of
    // next() is needed. It never fetches: the bytes of the pairs it read
    // stay where they are until next() is called.
    bool nextInPlace(int& code, QByteArrayView& value, QByteArrayView& raw) { return quick(code, value, &raw); }
    bool bad() const { return bad_; }
    // The device could not deliver the bytes.
    bool readFailed() const { return in_.readFailed(); }
    // The offset of the line after the last pair read.
    uint64_t position() const { return in_.position(); }
    // Whether every line read so far is well-formed UTF-8.
    bool allUtf8() const { return utf8_; }

private:
    // The pair read where it lies whole in the bytes at hand with a code of
    // plain digits, as nearly every pair does: no call per line. False,
    // nothing read, for any other; the general reading takes it then.
    bool quick(int& code, QByteArrayView& value, QByteArrayView* raw)
    {
        const unsigned char* const s = in_.current();
        const unsigned char* const e = s + in_.available();
        const unsigned char* p = s;
        while (p < e && *p == ' ')
            ++p;
        const unsigned char* const digits = p;
        int n = 0;
        while (p < e && p - digits < 9 && static_cast<unsigned>(*p - '0') < 10)
            n = n * 10 + (*p++ - '0');
        // A line end and the byte after it at hand.
        if (p == digits || p + 1 >= e || (*p != '\r' && *p != '\n'))
            return false;
        p += *p == '\r' && p[1] == '\n' ? 2 : 1;
        const unsigned char* const line = p;
        unsigned char high = 0;
        p = LineEnd(p, e, high);
        if (p + 1 >= e)
            return false;
        const QByteArrayView valueLine(reinterpret_cast<const char*>(line), p - line);
        p += *p == '\r' && p[1] == '\n' ? 2 : 1;
        if ((high & 0x80) != 0 && utf8_)
            utf8_ = platform::TextFile::IsValidUtf8(valueLine);
        code = n;
        value = Trimmed(valueLine);
        if (raw)
            *raw = valueLine;
        in_.advance(static_cast<size_t>(p - s));
        return true;
    }

    bool line(QByteArrayView& out)
    {
        if (in_.atEnd())
            return false;
        // Lines are a few bytes long: a plain loop beats a library search.
        size_t i = 0;
        unsigned char high = 0;
        for (;;) {
            const size_t n = in_.available();
            const unsigned char* p = in_.current();
            while (i < n && p[i] != '\r' && p[i] != '\n')
                high |= p[i++];
            if (i < n || in_.remaining() == i)
                break;
            // The line goes on past the bytes at hand: twice as many are
            // asked for, so that a long line is not gathered a byte a read.
            if (!in_.need(size_t(std::min<uint64_t>(std::max<size_t>(i + 1, 2 * i), in_.remaining()))))
                return false;
        }
        // A line end of CR LF needs its LF at hand.
        if (i < in_.remaining() && in_.current()[i] == '\r' && i + 1 < in_.remaining())
            in_.need(i + 2);
        const unsigned char* p = in_.current();
        out = QByteArrayView(reinterpret_cast<const char*>(p), static_cast<qsizetype>(i));
        if ((high & 0x80) != 0 && utf8_)
            utf8_ = platform::TextFile::IsValidUtf8(out);
        size_t end = i;
        if (i < in_.available() && p[i] == '\r' && i + 1 < in_.available() && p[i + 1] == '\n')
            ++end;
        // The last line may end the bytes without a line break.
        in_.advance(end < in_.available() ? end + 1 : end);
        return true;
    }
    bool restIsBlank()
    {
        while (!in_.atEnd()) {
            const size_t n = in_.available();
            const unsigned char* p = in_.current();
            for (size_t i = 0; i < n; ++i)
                if (p[i] > 0x20)
                    return false;
            in_.advance(n);
            if (!in_.atEnd() && !in_.need(1))
                return true;
        }
        return true;
    }

    platform::PieceReader& in_;
    bool bad_ = false;
    bool utf8_ = true;
};

// The codes whose values the reader takes as decimal numbers (of the
// figures, the header's extents, the blocks and the insertions): parsed
// where they are read ahead. The heights (30, 31) and the rest are never
// taken as numbers.
inline bool IsNumberCode(int code)
{
    constexpr uint64_t codes = uint64_t(1) << 10 | uint64_t(1) << 11 | uint64_t(1) << 20 | uint64_t(1) << 21 |
                               uint64_t(1) << 40 | uint64_t(1) << 41 | uint64_t(1) << 42 | uint64_t(1) << 44 |
                               uint64_t(1) << 45 | uint64_t(1) << 50 | uint64_t(1) << 51;
    return unsigned(code) < 64 && (codes >> code & 1) != 0;
}

// The pairs of a file, read either on the calling thread or, a piece of a
// few thousand pairs at a time, on a thread of their own while the caller
// hands the pairs of the piece before to their fields. The thread reads
// them as PairReader does and copies their lines into the piece's bytes;
// while the caller is not short of pieces it also parses each value of a
// number code with the routine a field calls, and the caller parses the
// others itself, so the caller sees every pair, value and number as it
// would have read them, and the state across the pairs stays on its thread.
// The pieces are a fixed ring of reused buffers, split after a whole pair:
// the thread waits for a free one, and the caller for a filled one; the
// first pair that is none ends the last piece, and where the caller stops
// early the thread is told and joined.
class PairsAhead {
public:
    // Read ahead where `pairsPerPiece` is not 0.
    PairsAhead(platform::PieceReader& in, size_t pairsPerPiece) : plain_(in)
    {
        if (pairsPerPiece == 0)
            return;
        for (Piece& p : ring_) {
            p.pairs.resize(pairsPerPiece);
            p.bytes.resize(std::max<size_t>(kPieceBytes, 32 * pairsPerPiece));
        }
        try {
            thread_ = std::thread([this] { produce(); });
            ahead_ = true;
        } catch (const std::system_error&) {
            // No thread to be had: every pair is read here.
        }
    }
    ~PairsAhead()
    {
        if (!ahead_)
            return;
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    PairsAhead(const PairsAhead&) = delete;
    PairsAhead& operator=(const PairsAhead&) = delete;

    bool next(int& code, QByteArrayView& value, QByteArrayView& raw)
    {
        if (!ahead_)
            return plain_.next(code, value, &raw);
        if (pair_ == piecePairsEnd_ && !nextPiece())
            return false;
        cur_ = pair_++;
        const char* line = pieceBytes_ + cur_->rawAt;
        code = cur_->code;
        raw = QByteArrayView(line, qsizetype(cur_->rawSize));
        value = QByteArrayView(line + cur_->valueAt, qsizetype(cur_->valueSize));
        return true;
    }
    // The value of the pair last read as a number, `fallback` when it is
    // none, as NumberOr reads it.
    double numberOr(QByteArrayView v, double fallback) const
    {
        if (!ahead_ || cur_->numeric == kNotParsed)
            return NumberOr(v, fallback);
        return cur_->numeric == uint8_t(Numeric::None) ? fallback : cur_->number;
    }
    // The same as a finite number, as FiniteOr reads it.
    double finiteOr(QByteArrayView v, double fallback) const
    {
        if (!ahead_ || cur_->numeric == kNotParsed)
            return FiniteOr(v, fallback);
        return cur_->numeric == uint8_t(Numeric::Finite) ? cur_->number : fallback;
    }
    bool bad() const { return ahead_ ? ended_ && end_.bad : plain_.bad(); }
    bool readFailed() const { return ahead_ ? readFailed_ : plain_.readFailed(); }
    uint64_t position() const
    {
        if (!ahead_)
            return plain_.position();
        return ended_ ? end_.position : cur_ != nullptr ? cur_->end : 0;
    }
    bool allUtf8() const
    {
        if (!ahead_)
            return plain_.allUtf8();
        return ended_ ? end_.utf8 : cur_ == nullptr || cur_->utf8;
    }

private:
    static constexpr size_t kRing = 8, kPieceBytes = size_t(1) << 18;
    static constexpr uint8_t kNotParsed = 0xFF;
    struct Pair {
        double number;
        uint64_t end; // the offset of the line after the pair
        uint32_t rawAt, rawSize, valueAt, valueSize;
        int32_t code;
        uint8_t numeric; // a Numeric, or kNotParsed
        bool utf8;       // every line up to this pair's is UTF-8
    };
    struct Piece {
        std::vector<Pair> pairs;
        std::vector<char> bytes;
        size_t count = 0;
        bool readFailed = false;
    };
    // How the pairs ended, after the last piece.
    struct End {
        bool bad = false, readFailed = false, utf8 = true;
        uint64_t position = 0;
        std::exception_ptr error;
    };

    void produce()
    {
        try {
            for (size_t n = 0;; ++n) {
                Piece& p = ring_[n % kRing];
                Spin([&] { return n < taken_ + kRing; });
                {
                    std::unique_lock lock(mutex_);
                    changed_.wait(lock, [&] { return stop_ || n < taken_ + kRing; });
                    if (stop_)
                        return;
                }
                const bool more = fill(p);
                {
                    std::lock_guard lock(mutex_);
                    ++filled_;
                    if (!more) {
                        end_.bad = plain_.bad();
                        end_.readFailed = plain_.readFailed();
                        end_.utf8 = plain_.allUtf8();
                        end_.position = plain_.position();
                        last_ = n;
                    }
                }
                changed_.notify_all();
                if (!more)
                    return;
            }
        } catch (...) {
            std::lock_guard lock(mutex_);
            end_.error = std::current_exception();
            last_ = filled_;
            ++filled_;
            ring_[last_ % kRing].count = 0;
            changed_.notify_all();
        }
    }
    // Reads pairs into a piece until it is full; false at the end of them.
    bool fill(Piece& p)
    {
        p.count = 0;
        // The numbers are parsed here while the caller has a filled piece in
        // hand beyond the one it reads; else they are left to the caller,
        // which parses them with the same routine, so that the slower of the
        // two threads sheds them.
        parseNumbers_ = filled_.load(std::memory_order_relaxed) >= taken_.load(std::memory_order_relaxed) + 2;
        // Pairs read in place lie one after another in the reader's bytes,
        // code lines between them: such a run is copied into the piece at
        // once, before anything may fetch and move those bytes, rather than
        // a copy a line. `used` counts the piece's bytes up to the run.
        size_t used = 0, runAt = 0;
        const char *runFrom = nullptr, *runEnd = nullptr;
        const auto endRun = [&] {
            if (runFrom == nullptr)
                return;
            const size_t n = size_t(runEnd - runFrom);
            std::memcpy(p.bytes.data() + runAt, runFrom, n);
            used = runAt + n;
            runFrom = nullptr;
        };
        int code = 0;
        QByteArrayView value, raw;
        bool inPlace = false;
        if (hasPending_) {
            // The pair that did not fit the piece before: its lines are still
            // where the reader left them.
            hasPending_ = false;
            code = pendingCode_;
            value = pendingValue_;
            raw = pendingRaw_;
        } else if (!readPair(code, value, raw, inPlace, endRun)) {
            p.readFailed = plain_.readFailed();
            return false;
        }
        for (;;) {
            const size_t size = size_t(raw.size());
            const size_t from = inPlace && runFrom != nullptr ? runAt + size_t(raw.data() - runFrom) : used;
            if (from + size > p.bytes.size()) {
                if (p.count > 0) {
                    endRun();
                    pendingCode_ = code;
                    pendingValue_ = value;
                    pendingRaw_ = raw;
                    hasPending_ = true;
                    break;
                }
                // One line longer than a piece holds: the piece grows to it.
                p.bytes.resize(size);
            }
            const char* line = raw.data();
            if (inPlace) {
                if (runFrom == nullptr) {
                    runFrom = line;
                    runAt = used;
                }
                runEnd = line + size;
            } else {
                if (size != 0)
                    std::memcpy(p.bytes.data() + used, line, size);
                used += size;
            }
            put(p, from, code, line, size, size_t(value.data() - line), size_t(value.size()));
            if (p.count == p.pairs.size())
                break;
            if (!readPair(code, value, raw, inPlace, endRun)) {
                p.readFailed = plain_.readFailed();
                return false;
            }
        }
        endRun();
        p.readFailed = plain_.readFailed();
        return true;
    }
    // The next pair, in place where it can be; else the run so far is
    // copied first, since the general reading may move the reader's bytes.
    template <class EndRun>
    bool readPair(int& code, QByteArrayView& value, QByteArrayView& raw, bool& inPlace, EndRun& endRun)
    {
        inPlace = plain_.nextInPlace(code, value, raw);
        if (inPlace)
            return true;
        endRun();
        return plain_.next(code, value, &raw);
    }
    // The pair whose value line goes to `at` in the piece's bytes, parsed
    // from `raw`, where it lies now.
    void put(Piece& p, size_t at, int code, const char* raw, size_t size, size_t valueAt, size_t valueSize)
    {
        Pair& q = p.pairs[p.count++];
        q.code = code;
        q.rawAt = uint32_t(at);
        q.rawSize = uint32_t(size);
        q.valueAt = uint32_t(valueAt);
        q.valueSize = uint32_t(valueSize);
        q.end = plain_.position();
        q.utf8 = plain_.allUtf8();
        q.numeric = kNotParsed;
        if (parseNumbers_ && IsNumberCode(code)) {
            // Most numbers are plain: read where they are met, as NumberOr does.
            const char* const b = raw + valueAt;
            double d = 0;
            q.numeric = PlainDecimal(b, b + valueSize, d)
                            ? uint8_t(Numeric::Finite)
                            : uint8_t(ReadNumber(QByteArrayView(b, qsizetype(valueSize)), d));
            q.number = d;
        }
    }
    // The next filled piece in turn; false after the last.
    bool nextPiece()
    {
        std::unique_lock lock(mutex_);
        if (piece_ != nullptr) {
            if (lastTaken_)
                return atEnd();
            ++taken_;
            changed_.notify_all();
        }
        lock.unlock();
        Spin([&] { return filled_ > taken_; });
        lock.lock();
        changed_.wait(lock, [&] { return filled_ > taken_; });
        piece_ = &ring_[taken_ % kRing];
        pair_ = piece_->pairs.data();
        piecePairsEnd_ = pair_ + piece_->count;
        pieceBytes_ = piece_->bytes.data();
        const size_t count = piece_->count;
        readFailed_ = piece_->readFailed;
        if (taken_ == last_) {
            lastTaken_ = true;
            if (end_.error)
                std::rethrow_exception(end_.error);
            if (count == 0)
                return atEnd();
        }
        return true;
    }
    // Waits a little for the other thread before sleeping: a piece takes
    // tens of microseconds, about what a wake-up costs.
    template <class Ready>
    static void Spin(Ready ready)
    {
        for (int i = 0; i < 4096 && !ready(); ++i) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#else
            std::this_thread::yield();
#endif
        }
    }
    // The reader's state after its last pair.
    bool atEnd()
    {
        ended_ = true;
        readFailed_ = end_.readFailed;
        return false;
    }

    // Each thread's fields on cache lines of their own: the caller's are
    // written at every pair, and the thread's reader at every line.
    static constexpr size_t kLine = 64;
    // The caller's side.
    alignas(kLine) bool ahead_ = false;
    const Piece* piece_ = nullptr;
    // The pairs of the piece at hand, the next of them and the one last read.
    const Pair *pair_ = nullptr, *piecePairsEnd_ = nullptr, *cur_ = nullptr;
    const char* pieceBytes_ = nullptr;
    bool readFailed_ = false, lastTaken_ = false, ended_ = false;
    // The thread's side (the caller's when nothing is read ahead), and the
    // pair that did not fit the piece before.
    alignas(kLine) PairReader plain_;
    bool hasPending_ = false, parseNumbers_ = true;
    int pendingCode_ = 0;
    QByteArrayView pendingValue_, pendingRaw_;
    // Shared, under the mutex.
    alignas(kLine) std::array<Piece, kRing> ring_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Changed under the mutex, and watched without it while a thread spins.
    std::atomic<size_t> filled_ = 0, taken_ = 0;
    size_t last_ = SIZE_MAX;
    End end_;
    bool stop_ = false;
    std::thread thread_;
};

// Release number of an "ACnnnn" version text; 0 for anything else.
inline int ReleaseOf(QByteArrayView v)
{
    int n = 0;
    if (v.size() > 2 && v.startsWith("AC") && Integer(v.sliced(2), n))
        return n;
    return 0;
}

// The bytes of a file for the reader's passes: in memory, or a device read
// again from its start for each pass.
class PassSource {
public:
    explicit PassSource(QByteArrayView bytes) : bytes_(bytes), size_(uint64_t(bytes.size())) {}
    PassSource(QIODevice& device, uint64_t size) : device_(&device), size_(size) {}

    uint64_t size() const { return size_; }
    // A reader of the bytes from `from` up to `to`.
    platform::PieceReader& pass(uint64_t from, uint64_t to)
    {
        if (device_ == nullptr) {
            reader_.emplace(bytes_.sliced(qsizetype(from), qsizetype(to - from)));
        } else {
            if (!device_->seek(qint64(from))) {
                failed_ = true;
                to = from;
            }
            reader_.emplace(*device_, to - from);
        }
        return *reader_;
    }
    // The whole input in memory (a device read whole).
    QByteArray whole()
    {
        if (device_ == nullptr)
            return bytes_.toByteArray();
        QByteArray all;
        if (device_->seek(0))
            all = device_->readAll();
        if (uint64_t(all.size()) != size_)
            failed_ = true;
        return all;
    }
    // A pass could not be placed or the input not read whole: the file is
    // unreadable, whatever the passes found.
    bool failed() const { return failed_; }

private:
    QByteArrayView bytes_;
    QIODevice* device_ = nullptr;
    uint64_t size_ = 0;
    bool failed_ = false;
    std::optional<platform::PieceReader> reader_;
};

// Whether the bytes are those of a binary DXF file.
bool IsBinaryDxf(PassSource& source);

} // namespace dxf
