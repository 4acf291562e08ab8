// Reading DXF files in one scan of the (code, value) pairs that checks every
// code, finds the release, the tables section and the extents, and reads the
// layer table, the block definitions and the entities in the file's own
// units; a second scan only where the first could not know enough. The insertions are then expanded twice:
// once for the box the drawing is placed and scaled from, once into the
// staged drawing. Values are decoded only where a text is taken from them.

#include "exchange/dxf/dxf_reader.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text_extent.h"
#include "exchange/dxf/dxf_bands.h"
#include "exchange/dxf/dxf_blocks.h"
#include "exchange/dxf/dxf_conventions.h"
#include "exchange/dxf/dxf_curves.h"
#include "exchange/dxf/dxf_hatch.h"
#include "exchange/dxf/dxf_leaders.h"
#include "exchange/dxf/dxf_extents.h"
#include "exchange/dxf/dxf_layer_states.h"
#include "exchange/dxf/dxf_meshes.h"
#include "exchange/dxf/dxf_mtext_columns.h"
#include "exchange/dxf/dxf_ocs.h"
#include "exchange/dxf/dxf_paper_space.h"
#include "exchange/dxf/dxf_text.h"
#include "exchange/dxf/dxf_text_placement.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "kernel/numbers.h"
#include "kernel/strings.h"
#include "model/tdrawinp.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "platform/piece_io.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace dxf {

namespace {

// The largest scale a drawing opens at: the scale box shows six digits.
constexpr double kMaxScale = 999999;

// The staged list makes room for a figure every this many bytes of the
// file, about the fewest an entity with its layer, line type and colour
// takes; the room not filled is never touched, and a file of smaller
// entities lets the list grow.
constexpr uint64_t kFileBytesPerFigure = 48;

QByteArrayView Trimmed(QByteArrayView v)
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
bool Is(QByteArrayView v, const char (&keyword)[N])
{
    return v.size() == qsizetype(N - 1) && std::memcmp(v.data(), keyword, N - 1) == 0;
}
bool Is(QByteArrayView v, std::string_view keyword)
{
    return v.size() == qsizetype(keyword.size()) && std::memcmp(v.data(), keyword.data(), keyword.size()) == 0;
}

// What a value holds as a number.
enum class Numeric { Finite, NotFinite, None };

// A decimal number of a value: Finite, or NotFinite for the infinities, "not
// a number" and a number beyond the range of a double (a number too small
// for it is 0); None for anything else.
constexpr double kPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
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
[[gnu::noinline]] bool LongDecimal(uint64_t m, int decimals, bool negative, double& out)
{
    if constexpr (std::numeric_limits<long double>::digits != 64 ||
                  std::numeric_limits<long double>::radix != 2) {
        return false;
    } else {
        static constexpr auto powers = [] {
            std::array<long double, 20> p{};
            long double t = 1;
            for (long double& v : p) {
                v = t;
                t *= 10;
            }
            return p;
        }();
        if (decimals >= int(powers.size()))
            return false;
        const long double q = static_cast<long double>(m) / powers[size_t(decimals)];
        uint64_t significand = 0;
        std::memcpy(&significand, &q, sizeof significand);
        if ((significand & 0x7ff) == 0x400)
            return false;
        const double d = static_cast<double>(q);
        out = negative ? -d : d;
        return true;
    }
}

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

Numeric ReadNumber(QByteArrayView v, double& out)
{
    const char* b = v.data();
    const char* e = b + v.size();
    if (b < e && *b == '+')
        ++b;
    if (b == e)
        return Numeric::None;
    if (PlainDecimal(b, e, out))
        return Numeric::Finite;
    double d = 0;
    const auto r = std::from_chars(b, e, d, std::chars_format::general);
    if (r.ptr != e)
        return Numeric::None;
    if (r.ec == std::errc::result_out_of_range) {
        // Only the C library says whether it was too large or too small.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        const std::string digits(b, e);
        d = strtod_l(digits.c_str(), nullptr, c);
    } else if (r.ec != std::errc()) {
        return Numeric::None;
    }
    out = d;
    return std::isfinite(d) ? Numeric::Finite : Numeric::NotFinite;
}

// A value as a number, `fallback` when it is none; a value that is no finite
// number stays so, and the figure it belongs to is dropped.
double NumberOr(QByteArrayView v, double fallback)
{
    double d = 0;
    // Most numbers are plain: read where they are met, without a call.
    if (PlainDecimal(v.data(), v.data() + v.size(), d))
        return d;
    return ReadNumber(v, d) == Numeric::None ? fallback : d;
}

// A value as a finite number, `fallback` for anything else.
double FiniteOr(QByteArrayView v, double fallback)
{
    double d = 0;
    return ReadNumber(v, d) == Numeric::Finite ? d : fallback;
}

bool Integer(QByteArrayView v, int& out)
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
const unsigned char* LineEnd(const unsigned char* p, const unsigned char* e, unsigned char& high)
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
bool IsNumberCode(int code)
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
int ReleaseOf(QByteArrayView v)
{
    int n = 0;
    if (v.size() > 2 && v.startsWith("AC") && Integer(v.sliced(2), n))
        return n;
    return 0;
}

enum class Kind {
    None, Line, Circle, Arc, Point, Text, MText, LwPolyline, Vertex, Seqend, Polyline,
    Block, EndBlk, Insert, Dimension, Attrib, Attdef, Solid, Ellipse, Spline, Hatch, Trace,
    Leader, MultiLeader, Table, Face
};
constexpr int kKinds = static_cast<int>(Kind::Face) + 1;

Kind KindOf(QByteArrayView keyword)
{
    // A value of code 0 is told by its length first: most are no keyword,
    // and each keyword is then one comparison of a known length.
    switch (keyword.size()) {
    case 3:
        return Is(keyword, "ARC") ? Kind::Arc : Kind::None;
    case 4:
        return Is(keyword, "LINE") ? Kind::Line : Is(keyword, "TEXT") ? Kind::Text : Kind::None;
    case 5:
        return Is(keyword, "POINT")   ? Kind::Point
               : Is(keyword, "MTEXT") ? Kind::MText
               : Is(keyword, "BLOCK") ? Kind::Block
               : Is(keyword, "SOLID") ? Kind::Solid
               : Is(keyword, "TRACE") ? Kind::Trace
               : Is(keyword, "HATCH") ? Kind::Hatch
                                      : Kind::None;
    case 6:
        return Is(keyword, "CIRCLE")   ? Kind::Circle
               : Is(keyword, "VERTEX") ? Kind::Vertex
               : Is(keyword, "SEQEND") ? Kind::Seqend
               : Is(keyword, "ENDBLK") ? Kind::EndBlk
               : Is(keyword, "INSERT") ? Kind::Insert
               : Is(keyword, "ATTRIB") ? Kind::Attrib
               : Is(keyword, "ATTDEF") ? Kind::Attdef
               : Is(keyword, "SPLINE") ? Kind::Spline
               : Is(keyword, "3DFACE") ? Kind::Face
               : Is(keyword, "LEADER") ? Kind::Leader
                                       : Kind::None;
    case 7:
        return Is(keyword, "ELLIPSE") ? Kind::Ellipse : Kind::None;
    case 8:
        return Is(keyword, "POLYLINE") ? Kind::Polyline : Kind::None;
    case 9:
        return Is(keyword, "DIMENSION") ? Kind::Dimension : Kind::None;
    case 10:
        return Is(keyword, "LWPOLYLINE")   ? Kind::LwPolyline
               : Is(keyword, "ACAD_TABLE") ? Kind::Table
                                           : Kind::None;
    case 11:
        return Is(keyword, "MULTILEADER") ? Kind::MultiLeader : Kind::None;
    // Dimensions of other kinds are drawn as a DIMENSION is, from their block.
    case 13:
        return Is(keyword, "ARC_DIMENSION") ? Kind::Dimension : Kind::None;
    case 22:
        return Is(keyword, "LARGE_RADIAL_DIMENSION") ? Kind::Dimension : Kind::None;
    default:
        return Kind::None;
    }
}

bool IsTextKind(Kind k) { return k == Kind::Text || k == Kind::MText || k == Kind::Attrib || k == Kind::Attdef; }

// The kinds of a filled triangle or quadrilateral: a TRACE is a SOLID's four
// corners under another name.
bool IsSolidKind(Kind k) { return k == Kind::Solid || k == Kind::Trace; }

// The kinds given by three or four corners: the solids, and a 3-D face,
// which is the outline of its corners.
bool HasCorners(Kind k) { return IsSolidKind(k) || k == Kind::Face; }

// The kinds whose points lie in a plane of their own, given by their
// extrusion direction; the others' points are the world's.
bool IsInPlaneKind(Kind k)
{
    switch (k) {
    case Kind::Circle:
    case Kind::Arc:
    case Kind::Text:
    case Kind::Attrib:
    case Kind::Attdef:
    case Kind::LwPolyline:
    case Kind::Polyline:
    case Kind::Insert:
    case Kind::Solid:
    case Kind::Trace:
    case Kind::Hatch:
        return true;
    default:
        return false;
    }
}

// The name, among the kinds not read, of the widths of polylines whose bands
// would make more figures than a drawing holds, or whose end is missing.
QString PolylineWidthName() { return QStringLiteral("ポリラインの幅"); }

// The kinds whose pairs are all read as a figure's, with nothing of the
// file's layout, its tables or its blocks among them: a run of them is read
// by a loop of its own.
bool IsPlainFigureKind(Kind k)
{
    switch (k) {
    case Kind::Line:
    case Kind::Circle:
    case Kind::Arc:
    case Kind::Point:
    case Kind::Text:
    case Kind::MText:
    case Kind::Attrib:
    case Kind::Attdef:
    case Kind::LwPolyline:
    case Kind::Vertex:
    case Kind::Seqend:
    case Kind::Solid:
    case Kind::Trace:
    case Kind::Ellipse:
    case Kind::Spline:
    case Kind::Face:
        return true;
    default:
        return false;
    }
}

// The results of looking names up, kept by the names' bytes in an open
// table, so that each distinct name is looked up once. Long names, and the
// names past the first few thousand (a damaged file may name a million),
// are not kept.
template <class T>
class NameMemo {
public:
    const T* find(QByteArrayView name) const
    {
        if (used_ == 0 || name.size() > qsizetype(kLongest))
            return nullptr;
        for (size_t at = slot(name);; at = (at + 1) & (entries_.size() - 1)) {
            const Entry& e = entries_[at];
            if (e.size == kEmpty)
                return nullptr;
            if (e.size == name.size() && SameBytes(e.bytes, name.data(), e.size))
                return &e.value;
        }
    }
    // Keeps the value of a name not kept yet.
    void keep(QByteArrayView name, T value)
    {
        if (name.size() > qsizetype(kLongest) || used_ >= kMostNames)
            return;
        if (2 * (used_ + 1) > entries_.size())
            grow();
        put(name, value);
    }
    void clear()
    {
        for (Entry& e : entries_)
            e.size = kEmpty;
        used_ = 0;
    }

private:
    static constexpr size_t kLongest = 27, kMostNames = 4096;
    static constexpr uint8_t kEmpty = 0xFF;
    struct Entry {
        uint8_t size = kEmpty;
        char bytes[kLongest];
        T value{};
    };
    // Names are a few bytes long: compared and hashed where they are met,
    // without a call, a word at a time. The words of a name of n bytes
    // overlap at its end rather than reach past it: whole words of 8 bytes
    // from its start, the last one ending with the name; a name shorter
    // than 8 bytes is one word of its first and last 4 (or 2) bytes.
    template <class Word>
    static uint64_t Load(const char* p)
    {
        Word w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    static size_t WordCount(size_t n) { return n <= 8 ? size_t(n != 0) : (n + 7) / 8; }
    static uint64_t WordOf(const char* p, size_t n, size_t i)
    {
        if (n >= 8)
            return Load<uint64_t>(p + std::min(8 * i, n - 8));
        if (n >= 4)
            return Load<uint32_t>(p) << 32 | Load<uint32_t>(p + n - 4);
        if (n >= 2)
            return Load<uint16_t>(p) << 16 | Load<uint16_t>(p + n - 2);
        return Load<uint8_t>(p);
    }
    // Two names of the same length n.
    static bool SameBytes(const char* a, const char* b, size_t n)
    {
        for (size_t i = 0; i < WordCount(n); ++i)
            if (WordOf(a, n, i) != WordOf(b, n, i))
                return false;
        return true;
    }
    size_t slot(QByteArrayView name) const
    {
        const auto n = size_t(name.size());
        uint64_t h = n;
        for (size_t i = 0; i < WordCount(n); ++i)
            h = (h ^ WordOf(name.data(), n, i)) * 0x9E3779B97F4A7C15ull;
        return size_t(h ^ (h >> 32)) & (entries_.size() - 1);
    }
    void put(QByteArrayView name, T value)
    {
        size_t at = slot(name);
        while (entries_[at].size != kEmpty)
            at = (at + 1) & (entries_.size() - 1);
        Entry& e = entries_[at];
        e.size = static_cast<uint8_t>(name.size());
        std::memcpy(e.bytes, name.data(), size_t(name.size()));
        e.value = value;
        ++used_;
    }
    void grow()
    {
        std::vector<Entry> old(std::max<size_t>(64, 2 * entries_.size()));
        old.swap(entries_);
        used_ = 0;
        for (const Entry& e : old)
            if (e.size != kEmpty)
                put(QByteArrayView(e.bytes, e.size), e.value);
    }
    std::vector<Entry> entries_;
    size_t used_ = 0;
};

// True for an entity that stands for a figure: not for the marks around
// block definitions, nor for a viewport.
bool IsFigureKind(QByteArrayView keyword)
{
    for (std::string_view mark : {"SECTION", "ENDSEC", "BLOCK", "ENDBLK", "EOF", "VIEWPORT"})
        if (Is(keyword, mark))
            return false;
    return !keyword.isEmpty();
}

// The message of the kinds a file held that were not read, with their
// counts. However many kinds a damaged file names, the message stays short.
QString NotReadMessage(const std::map<QString, int64_t>& notRead)
{
    constexpr int kMaxKinds = 20;
    constexpr qsizetype kMaxName = 32;
    QStringList listed;
    for (const auto& [name, count] : notRead) {
        if (listed.size() == kMaxKinds) {
            listed << QStringLiteral("ほか%1種類").arg(notRead.size() - kMaxKinds);
            break;
        }
        const QString shown = name.size() > kMaxName ? name.left(kMaxName) + QChar(0x2026) : name;
        listed << QStringLiteral("%1 %2").arg(shown).arg(count);
    }
    return QStringLiteral("読み込めなかった図形: ") + listed.join(QStringLiteral(", "));
}

// Which colour and line type an entity kind works with: the polyline's
// closing end shares its vertices'.
int SlotOf(Kind k) { return k == Kind::Seqend ? static_cast<int>(Kind::Vertex) : static_cast<int>(k); }

// Where writers mark the extents of an empty drawing: a corner with this
// value or a larger one (1e20 is usual) in both its x and y.
constexpr double kUnsetExtents = 1e10;

// The header's extents.
struct Extents {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool hasMin = false, hasMax = false;
    // Whether they are the box of a drawing. A writer that leaves them
    // unset writes the minimum above the maximum, or its markers; another
    // writes them collapsed onto one point or a line.
    bool set() const
    {
        const auto marked = [](double x, double y) {
            return !(std::fabs(x) < kUnsetExtents) && !(std::fabs(y) < kUnsetExtents);
        };
        return hasMin && hasMax && x1 > x0 && y1 > y0 && !marked(x0, y0) && !marked(x1, y1);
    }
};

// The box of what a drawing holds.
struct Box {
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -x0, y1 = -x0;
    bool empty() const { return !(x1 >= x0); }
    [[gnu::always_inline]] void add(double x, double y)
    {
        if (!AllFinite({x, y}))
            return;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    void add(const Extents& e)
    {
        add(e.x0, e.y0);
        add(e.x1, e.y1);
    }
    // Whether anything of this box lies within the extents or on them.
    bool meets(const Extents& e) const { return !empty() && x0 <= e.x1 && x1 >= e.x0 && y0 <= e.y1 && y1 >= e.y0; }
    // The box of what came after the points of this one: the same box,
    // bit for bit, as those points added one by one after these.
    void add(const Box& b)
    {
        if (b.empty())
            return;
        add(b.x0, b.y0);
        add(b.x1, b.y1);
    }
    // A figure's ends, the box of a circle or of the sweep of an arc, a
    // text's base point.
    void add(const Rdata& d)
    {
        switch (d.ztyp) {
        case DrSen:
            add(d.x1, d.y1);
            add(d.x2, d.y2);
            break;
        case Dren: {
            const ArcBox b = ArcExtent(d.ex1, d.ey1, d.r, d.henpei, d.katamuki, d.kaisikaku, d.syurokaku);
            add(b.x0, b.y0);
            add(b.x1, b.y1);
            break;
        }
        case DrTen:
            add(d.tx1, d.ty1);
            break;
        case DrMozi:
            if (d.s >= 0)
                add(d.mx1, d.my1);
            break;
        case Drsankaku:
            add(d.px1, d.py1);
            add(d.px2, d.py2);
            add(d.px3, d.py3);
            break;
        default:
            break;
        }
    }
};

// How many paper sizes `size` fit between lo and hi, however far apart.
double Across(double lo, double hi, double size)
{
    const double n = (hi - lo) / size;
    return std::isfinite(n) ? n : hi / size - lo / size;
}

// The arc from (ax, ay) to (bx, by) of a polyline segment with this bulge
// (the tangent of a quarter of its included angle, positive counter-
// clockwise): its centre lies off the chord's middle by (1 - b^2) / (4 b)
// of the chord turned left. False when the arc is too flat for its ends to
// come back onto the vertices within the kernel's tolerance, or the chord
// has no length: the segment is a line then.
bool BulgeArc(double ax, double ay, double bx, double by, double bulge, Rdata& d)
{
    const double cx = bx - ax, cy = by - ay;
    const double chord = std::hypot(cx, cy);
    if (!(chord > 0) || !std::isfinite(chord) || !std::isfinite(bulge))
        return false;
    const double f = (1 - bulge * bulge) / (4 * bulge);
    const double ox = (ax + bx) / 2 - cy * f, oy = (ay + by) / 2 + cx * f;
    const double r = (PointDistance(ox, oy, ax, ay) + PointDistance(ox, oy, bx, by)) / 2;
    double s = AngleNormalize(VectorAngleDeg(ox, oy, ax, ay));
    double e = AngleNormalize(VectorAngleDeg(ox, oy, bx, by));
    if (bulge < 0)
        std::swap(s, e);
    const TpointDblDbl ends = ArcEndPoints(ox, oy, r, s, e, 0, 1);
    const double tolerance = kOnSegmentTolerance * chord;
    const double from = bulge > 0 ? PointDistance(ends.x1, ends.y1, ax, ay) : PointDistance(ends.x2, ends.y2, ax, ay);
    const double to = bulge > 0 ? PointDistance(ends.x2, ends.y2, bx, by) : PointDistance(ends.x1, ends.y1, bx, by);
    if (!(from <= tolerance && to <= tolerance))
        return false;
    d.ex1 = ox;
    d.ey1 = oy;
    d.r = r;
    d.henpei = 1;
    d.katamuki = 0;
    d.kaisikaku = s;
    d.syurokaku = e;
    return true;
}

// A circle or arc of a plane seen edge-on from above (its normal level): the
// line it covers on the plan, between the points it reaches furthest along
// that line either way. False when it covers no length, or is no circle of
// its plane.
bool EdgeOnLine(const Placement& plan, const Rdata& d, Rdata& line)
{
    if (d.henpei != 1 || d.katamuki != 0)
        return false;
    const Tpointdbl o = plan.Point(0, 0), ex = plan.Point(1, 0), ey = plan.Point(0, 1);
    const double ax = ex.x - o.x, ay = ex.y - o.y, bx = ey.x - o.x, by = ey.y - o.y;
    // The plane's plan runs along the longer image of its axes.
    const bool alongX = std::hypot(ax, ay) >= std::hypot(bx, by);
    const double n = alongX ? std::hypot(ax, ay) : std::hypot(bx, by);
    if (!(n > 0))
        return false;
    const double ux = (alongX ? ax : bx) / n, uy = (alongX ? ay : by) / n;
    // The point at the angle t lies r (A cos t + B sin t) along it from the
    // centre's plan: furthest at atan2(B, A) and half a turn on.
    const double A = ax * ux + ay * uy, B = bx * ux + by * uy;
    const double back = std::atan2(B, A) * kRadToDeg;
    const auto turn = [](double a) {
        const double t = std::fmod(a, 360.0);
        return t < 0 ? t + 360 : t;
    };
    const double sweep = turn(d.syurokaku - d.kaisikaku);
    std::array<double, 4> at{};
    size_t count = 0;
    if (sweep != 0) {
        at[count++] = d.kaisikaku;
        at[count++] = d.syurokaku;
    }
    for (const double t : {back, back + 180})
        if (sweep == 0 || turn(t - d.kaisikaku) <= sweep)
            at[count++] = t;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    Tpointdbl from{}, to{};
    for (size_t i = 0; i < count; ++i) {
        const double t = at[i] * kDegToRad;
        const Tpointdbl p = plan.Point(d.ex1 + d.r * std::cos(t), d.ey1 + d.r * std::sin(t));
        const double s = p.x * ux + p.y * uy;
        if (s < lo) {
            lo = s;
            from = p;
        }
        if (s > hi) {
            hi = s;
            to = p;
        }
    }
    if (!(hi > lo))
        return false;
    line = d;
    line.ztyp = DrSen;
    line.x1 = from.x;
    line.y1 = from.y;
    line.x2 = to.x;
    line.y2 = to.y;
    return true;
}

} // namespace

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

namespace {

// A binary DXF file starts with a sentinel of 22 bytes: a name of 7 letters,
// then these.
bool IsBinaryDxf(PassSource& source)
{
    static constexpr char kSentinelEnd[] = " Binary DXF\r\n\x1a";
    constexpr size_t kName = 7, kEnd = sizeof kSentinelEnd; // with its zero byte
    if (source.size() < kName + kEnd)
        return false;
    platform::PieceReader& head = source.pass(0, source.size());
    head.need(kName + kEnd);
    return head.available() >= kName + kEnd && std::memcmp(head.current() + kName, kSentinelEnd, kEnd) == 0;
}

} // namespace

TDXFin1::TDXFin1(const TRRmoziretu2& _MoziRetu) : MyMoziRetu(_MoziRetu)
{
    for (Rmoziretu2& st : MyMoziRetu)
        st.mozi_ari = 0;
}

TDXFin1::~TDXFin1() = default;

uint8_t TDXFin1::Gaso_Grupe(int32_t n)
{
    if (n <= 0)
        return 0;
    if (n > 256)
        return 15;
    return static_cast<uint8_t>((n - 1) / 16);
}

uint8_t TDXFin1::Gaso_Reiya(int32_t n)
{
    if (n <= 0)
        return 0;
    if (n > 256)
        return 15;
    return static_cast<uint8_t>((n - 1) % 16);
}

uint8_t TDXFin1::Mozi_Style(double w, double h, uint8_t pen)
{
    // Cut as written: a width of 3.5 mm times the factor 1.14285714285714
    // is 4 mm, not 3.9 mm.
    const auto tenths = [](double mm) -> uint16_t {
        const double t = std::trunc(ShownDigits(mm * 10));
        if (!(t > 0))
            return 0;
        return t >= 65535 ? 65535 : static_cast<uint16_t>(t);
    };
    const uint16_t haba = tenths(w), takasa = tenths(h);
    for (size_t i = 1; i <= 60; ++i) {
        Rmoziretu2& st = MyMoziRetu[i];
        if (st.mozi_ari == 0) {
            st.Haba = haba;
            st.takasa = takasa;
            st.Pitch = 0;
            st.mozi_ari = 1;
            stylePens[i] = pen;
            return static_cast<uint8_t>(i);
        }
        // A style shows in one colour: a text of another pen is another
        // style.
        if (st.Haba == haba && st.takasa == takasa && stylePens[i] == pen)
            return static_cast<uint8_t>(i);
    }
    return 10;
}

bool TDXFin1::Parse(QByteArrayView input, uint8_t _Papa_no)
{
    PassSource source(input);
    return ParseFrom(source, _Papa_no);
}

bool TDXFin1::ParseFrom(PassSource& source, uint8_t _Papa_no)
{
    error_.clear();
    refusal_ = Refusal::None;
    layerStates = FilledReadCheck(LayerEditable);
    Ppapa_W = Papa_Size(_Papa_no).w;
    const auto unreadable = [this] {
        error_ = QStringLiteral("ファイルを読めません。");
        return false;
    };

    if (IsBinaryDxf(source)) {
        error_ = QStringLiteral("バイナリ形式のDXFファイルは読み込めません。");
        refusal_ = Refusal::Binary;
        return false;
    }

    // The encoding: a byte-order mark, else the release and the code page.
    // A UTF-16 file is read as its UTF-8 conversion, whole.
    qsizetype mark = 0;
    platform::TextEncoding marked = platform::TextEncoding::Cp932;
    {
        platform::PieceReader& head = source.pass(0, source.size());
        head.need(static_cast<size_t>(std::min<uint64_t>(4, source.size())));
        marked = platform::TextFile::Detect(
            QByteArrayView(reinterpret_cast<const char*>(head.current()),
                           qsizetype(head.available())),
            platform::TextEncoding::Cp932, &mark);
    }
    QByteArray converted;
    std::optional<PassSource> convertedSource;
    PassSource* in = &source;
    bool asUtf8 = false;
    if (marked == platform::TextEncoding::Utf16Le || marked == platform::TextEncoding::Utf16Be) {
        const QByteArray whole = source.whole();
        converted = platform::TextFile::DecodeAs(QByteArrayView(whole).sliced(mark), marked).toUtf8();
        convertedSource.emplace(converted);
        in = &*convertedSource;
        mark = 0;
        asUtf8 = true;
    } else if (marked == platform::TextEncoding::Utf8Bom) {
        asUtf8 = true;
    }
    // The pairs lie from the mark on; "EOF" may end them sooner.
    uint64_t pairsEnd = in->size();

    // What the pairs say of the file besides its figures: how many there
    // are up to "EOF", the release, the code page, the tables section, the
    // extents, and whether the file ends inside a section. One scan finds
    // these while it stages the figures. A file in which what comes later
    // changes how the figures before it read (a line that is no UTF-8 after
    // texts decoded as UTF-8, the code page named after a text, a second
    // tables section or one never closed, entities before the tables) is
    // scanned a second time with all of it known.
    int64_t pairs = 0, tablesStart = -1, tablesEnd = -1;
    // Every entity starts with a code 0: their count bounds the staged list.
    int64_t zeros = 0;
    int release = 0;
    QByteArray codePageName;
    uint32_t codePage = CodePageOfName(codePageName);
    Extents extents;
    bool inSection = false, ended = false;
    const bool markedUtf8 = asUtf8;
    const auto dropStaged = [this] {
        figures.clear();
        texts.clear();
        layers.clear();
        notRead.clear();
    };

    // The entities, the definitions (the first of each name counts) and the
    // insertions, as the scan that read them leaves them.
    struct TopText {
        size_t at;
        double h, factor;
        TextAlignment align;
    };
    struct TopInsert {
        size_t at;
        int32_t insert;
    };
    std::vector<TopText> topTexts;
    std::vector<TopInsert> topInserts;
    std::vector<BlockDefinition> blocks;
    QHash<QByteArray, int32_t> blockByName;
    std::vector<Insertion> inserts;
    // The figures, texts and insertions of the active layout's paper space,
    // in its own units, until the file is read and one space is chosen.
    struct LayoutStage {
        std::vector<Rdata> figures;
        std::vector<TopText> texts;
        std::vector<TopInsert> inserts;
        Box box;
    };
    LayoutStage layoutStage;

    // Texts are measured as this program measures its own: an MTEXT's lines
    // for its column, a fitted text for the size that fits its points. A
    // style 1 mm wide and high gives a text's length in character widths.
    TMoziViewobj measures;
    Rmoziretu2 oneMillimetre{};
    oneMillimetre.Haba = oneMillimetre.takasa = 10;

    // The box of the figures staged outside definitions, in file order.
    Box stagedBox;
    // Whether a solid was staged, anywhere: the drawing then puts them first.
    bool hasSolids = false;
    // The triangles staged for the bands of polylines with widths.
    int64_t bandTriangles = 0;
    for (bool layoutKnown = false;; layoutKnown = true) {
        dropStaged();
        stagedBox = Box{};
        hasSolids = false;
        bandTriangles = 0;
        topTexts.clear();
        topInserts.clear();
        blocks.clear();
        blockByName.clear();
        inserts.clear();
        layoutStage = LayoutStage{};
        const bool hasTables = tablesStart >= 0;
        const int64_t entitiesFrom = hasTables ? std::max<int64_t>(tablesEnd, 0) : 0;
        // The first scan stages the figures unless told to find the layout
        // alone; it stops staging once the file turns out to need a second.
        bool again = !layoutKnown && !scanOnce;
        PairsAhead rd(in->pass(uint64_t(mark), pairsEnd), in->size() >= readAheadFrom ? readAheadPairs : 0);

        // The named code page stands for the values that are no UTF-8. Before
        // the layout is known the decoding is the one the file has shown so
        // far; a scan that decoded otherwise than the whole file asks is redone.
        bool decodedUtf8 = false, decodedPage = false;
        uint32_t pageDecoded = 0;
        const auto text = [&](QByteArrayView v) {
            bool u = asUtf8;
            if (!layoutKnown) {
                u = markedUtf8 || (release >= 1021 && rd.allUtf8());
                if (u) {
                    decodedUtf8 = true;
                } else {
                    again = again || (decodedPage && pageDecoded != codePage);
                    decodedPage = true;
                    pageDecoded = codePage;
                }
            }
            return u ? QString::fromUtf8(v) : DecodeCodePage(v, codePage);
        };

        // The first entry of each name, by the name's bytes.
        QHash<QByteArray, int32_t> byName;
        QHash<QByteArray, uint8_t> typeByName; // 0: by layer
        NameMemo<int32_t> layerMemo;
        NameMemo<uint8_t> typeMemo;
        Rgaso* entry = nullptr;
        QByteArray entryName;
        // The table's own entry: its group 70 counts the entries.
        bool tableEntry = false;
        DimensionStyles dimStyles;
        const auto closeEntry = [&]() {
            if (entry != nullptr && !byName.contains(entryName)) {
                byName.insert(entryName, static_cast<int32_t>(entry - layers.data()));
                layerMemo.clear();
            }
            entry = nullptr;
            entryName.clear();
        };
        const auto openEntry = [&]() {
            closeEntry();
            layers.push_back(Rgaso{});
            entry = &layers.back();
            tableEntry = false;
        };
        // The entry a layer name names, -1 for none; the line type of a
        // line-type name, 0 for "by layer". Both names repeat from entity to
        // entity: each distinct one is looked up once.
        const auto layerOf = [&](QByteArrayView name) {
            if (const int32_t* kept = quickFigures ? layerMemo.find(name) : nullptr)
                return *kept;
            const auto found = byName.constFind(QByteArray::fromRawData(name.data(), name.size()));
            const int32_t n = found == byName.constEnd() ? -1 : found.value();
            layerMemo.keep(name, n);
            return n;
        };
        const auto typeOf = [&](QByteArrayView name) {
            if (const uint8_t* kept = quickFigures ? typeMemo.find(name) : nullptr)
                return *kept;
            const QByteArray key = QByteArray::fromRawData(name.data(), name.size());
            auto found = typeByName.constFind(key);
            if (found == typeByName.constEnd()) {
                const QString decoded = text(name);
                // By layer (0): the line type the layer gave stays.
                const uint8_t t = decoded.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) == 0
                                      ? 0
                                      : SenSyu_No(decoded);
                found = typeByName.insert(name.toByteArray(), t);
            }
            typeMemo.keep(name, found.value());
            return found.value();
        };

        // The entities, the definitions (the first of each name counts) and the
        // insertions; figures go to the definition being read, if any.
        // The entities outside definitions go straight to the figures to be,
        // in file order, in the file's units; a text's height and width factor
        // wait beside them, an insertion at its place among them.
        figures.reserve(layoutKnown ? static_cast<size_t>(zeros)
                                    : static_cast<size_t>(in->size() / kFileBytesPerFigure));
        platform::PreferLargePages(figures.data(), figures.capacity() * sizeof(Rdata));
        int32_t intoBlock = -1;
        EntitySpace space;
        const auto put = [&](const Rdata& d, double h, double factor, TextAlignment align) {
            if (intoBlock >= 0) {
                blocks[size_t(intoBlock)].items.push_back(StagedItem{d, h, factor, -1, align});
                return;
            }
            if (space.paper()) {
                if (d.ztyp == DrMozi)
                    layoutStage.texts.push_back({layoutStage.figures.size(), h, factor, align});
                layoutStage.figures.push_back(d);
                layoutStage.box.add(d);
                return;
            }
            if (d.ztyp == DrMozi)
                topTexts.push_back({figures.size(), h, factor, align});
            figures.push_back(d);
            stagedBox.add(d);
        };
        // An entity in a plane of its own puts its figures, made in that
        // plane, onto the plan.
        const Placement* toPlan = nullptr;
        const auto add = [&](const Rdata& d, double h = 0, double factor = 1, TextAlignment align = {}) {
            if (toPlan == nullptr)
                return put(d, h, factor, align);
            Rdata p;
            double ph = 0, pf = 1;
            TextAlignment pa;
            if (toPlan->Place(StagedItem{d, h, factor, -1, align}, p, ph, pf, &pa)) {
                if (FiniteFigure(p))
                    put(p, ph, pf, pa);
            } else if (d.ztyp == Dren && EdgeOnLine(*toPlan, d, p) && FiniteFigure(p)) {
                put(p, 0, 1, {});
            }
        };

        // The working values, kept from entity to entity as the file leaves
        // them.
        struct KindAttributes {
            uint8_t col = 0, typ = 0;
            // A solid's: the colour number its pen came from, for a number
            // no pen stands for; 0 for none.
            uint8_t number = 0;
        };
        KindAttributes attrs[kKinds];
        int32_t layerIndex = 1;
        double x = 0, y = 0, x2 = 0, y2 = 0, r = 0, start = 0, end = 0;
        // A solid's third and fourth corners; without a fourth it is a
        // triangle.
        double x3 = 0, y3 = 0, x4 = 0, y4 = 0;
        bool fourthCorner = false;
        int32_t faceFlags = 0; // a 3-D face's: 1, 2, 4, 8 its edges 1 to 4 hidden
        double h = 0, widthFactor = 1, angle = 0, dirX = 0, dirY = 0;
        // An MTEXT's column width (0: its paragraphs are not wrapped) and the
        // factor of its line spacing; its columns side by side.
        double columnWidth = 0, lineSpacing = 1;
        MTextColumnReader mtextColumns;
        bool vertical = false;
        int32_t textFlags = 0; // an attribute's: 1 invisible, 2 constant
        QString chunks, string;
        // How a text stands at its points: a TEXT's alignment point and
        // groups 72, 73 (74 of an attribute) and 71, an MTEXT's attachment
        // point; from an MTEXT's embedded object on, the pairs are that
        // object's, not the text's.
        double alignX = 0, alignY = 0;
        bool hasAlignPoint = false, embedded = false;
        int32_t alignH = 0, alignV = 0, generation = 0, attachment = 1;
        // Block definitions and insertions.
        QByteArray blockName;
        double baseX = 0, baseY = 0;
        Insertion insertion;
        // Polylines: a vertex and the bulge of the segment that leaves it.
        struct Vertex {
            double x, y, bulge;
        };
        std::vector<Vertex> lwVertices;
        int32_t lwFlags = 0;
        Vertex runFirst{0, 0, 0}, runPrev{0, 0, 0};
        double bulge = 0;
        int runCount = 0;
        bool runClosed = false;
        int32_t polylineFlags = 0;
        // What the next SEQEND ends: a polyline's vertices or an insertion's
        // attributes.
        Kind sequence = Kind::None;
        // An entity's plane: its normal (extrusion direction) and the height
        // of its points in it; a 2-D polyline's holds for its vertices.
        double normalX = 0, normalY = 0, normalZ = 1, elevation = 0;
        bool hasNormal = false, polylineInPlane = false;
        Placement entityPlan, polylinePlan;
        // Meshes: the vertex records' flags and groups 71 to 74, and the
        // polyline's 71 and 72.
        PolylineMesh mesh;
        bool meshOpen = false;
        std::vector<MeshEdge> meshEdges;
        int32_t vertexFlags = 0, meshM = 0, meshN = 0;
        std::array<int32_t, 4> faceIndex{};
        // The widths of the polyline being read, and the bands of an
        // old-style one's segments, each with its solid, till its end.
        PolylineWidths lwWidths, runWidths;
        std::vector<BandSegment> runBands;
        std::vector<Rdata> runSolids;
        std::vector<BandSegment> lwBands;
        std::vector<BandTriangle> bandOut;
        HatchReader hatch;
        QString attdefTag;
        // Ellipses and splines, and the points of a spline's lines.
        EllipseEntity ellipse;
        SplineEntity spline;
        std::vector<Tpointdbl> splinePoints;
        LeaderEntity leader;
        MultiLeaderEntity multiLeader;
        TableReference table;
        // The values a figure entity of this kind starts from; the others it
        // takes as the entity before left them.
        const auto startFigure = [&](Kind kd) {
            space.start();
            hasNormal = false;
            normalX = normalY = elevation = 0;
            normalZ = 1;
            if (kd == Kind::Attdef)
                attdefTag.clear();
            if (IsTextKind(kd)) {
                angle = 0;
                vertical = false;
                widthFactor = 1;
                textFlags = 0;
                chunks.clear();
                string.clear();
                hasAlignPoint = embedded = false;
                alignH = alignV = generation = 0;
                attachment = 1;
                columnWidth = 0;
                lineSpacing = 1;
                mtextColumns = {};
            } else if (HasCorners(kd)) {
                fourthCorner = false;
                faceFlags = 0;
            } else if (kd == Kind::LwPolyline) {
                lwVertices.clear();
                lwFlags = 0;
                lwWidths.Start();
            } else if (kd == Kind::Vertex) {
                bulge = 0;
                vertexFlags = 0;
                faceIndex = {};
                runWidths.AddVertex();
            } else if (kd == Kind::Polyline) {
                meshM = meshN = 0;
                // The bands of a polyline that no SEQEND ended (whether it
                // closes is not known) are told.
                if (!runBands.empty())
                    ++notRead[PolylineWidthName()];
                runWidths.Start();
                runBands.clear();
                runSolids.clear();
            } else if (kd == Kind::Ellipse) {
                ellipse.Start();
            } else if (kd == Kind::Spline) {
                spline.Start();
            } else if (kd == Kind::Hatch) {
                hatch.Start();
            } else if (kd == Kind::Leader) {
                leader.Start();
            } else if (kd == Kind::MultiLeader) {
                multiLeader.Start();
            } else if (kd == Kind::Table) {
                table.Start();
            }
        };

        Kind kind = Kind::None;
        const auto record = [&](ZuDrawType z, uint8_t typ, uint8_t col) {
            Rdata d;
            d.ztyp = z;
            d.typ = typ;
            d.col = col;
            d.glp = Gaso_Grupe(layerIndex);
            d.lay = Gaso_Reiya(layerIndex);
            return d;
        };
        // A figure with a value that is no finite number has no place in the
        // drawing.
        const auto stage = [&](const Rdata& d) {
            if (FiniteFigure(d))
                add(d);
        };
        const auto addLine = [&](Vertex a, Vertex b, uint8_t typ, uint8_t col) {
            Rdata d = record(DrSen, typ, col);
            d.x1 = a.x;
            d.y1 = a.y;
            d.x2 = b.x;
            d.y2 = b.y;
            stage(d);
        };
        // A polyline's segment: an arc where the vertex it leaves has a bulge.
        const auto addSegment = [&](Vertex a, Vertex b, uint8_t typ, uint8_t col) {
            Rdata d = record(Dren, typ, col);
            if (a.bulge != 0 && BulgeArc(a.x, a.y, b.x, b.y, a.bulge, d))
                stage(d);
            else
                addLine(a, b, typ, col);
        };
        const auto inRange = [](uint8_t typ) -> uint8_t { return typ >= 1 && typ <= 9 ? typ : 1; };
        // A polyline's segment from a to b, with the widths of the one that
        // leaves vertex i: added to `bands` where it has a width (true),
        // else drawn as addSegment draws it.
        const auto segmentOrBand = [&](Vertex a, Vertex b, const PolylineWidths& w, size_t i,
                                       const KindAttributes& k, std::vector<BandSegment>& bands) {
            const double startWidth = w.Any() ? w.StartOf(i) : 0, endWidth = w.Any() ? w.EndOf(i) : 0;
            if (startWidth == 0 && endWidth == 0) {
                addSegment(a, b, k.typ, k.col);
                return false;
            }
            BandSegment s{{a.x, a.y}, {b.x, b.y}, startWidth, endWidth};
            Rdata arc;
            if (a.bulge != 0 && BulgeArc(a.x, a.y, b.x, b.y, a.bulge, arc)) {
                s.arc = true;
                s.centre = {arc.ex1, arc.ey1};
                s.radius = arc.r;
                s.sweep = 4 * std::atan(a.bulge);
            }
            bands.push_back(s);
            return true;
        };
        // A filled figure in its pen; a colour number no pen stands for is
        // its own colour. A layer entry without a colour gives no pen: pen
        // 1, as a number without a pen does.
        const auto solidOf = [&](const KindAttributes& a) {
            Rdata d = record(Drsankaku, inRange(a.typ), a.col != 0 ? a.col : Dxf_PenNo(0));
            if (a.number >= kFirstOwnDxfColour) {
                d.psolid = SolidOwnColour;
                d.pdmy1 = DxfColourRgb(a.number);
            }
            return d;
        };
        // The bands of a polyline's segments, the triangles of each in its
        // solid (the one given for all, where one is). Bands that would make
        // more figures than a drawing holds are told instead.
        const auto stageBands = [&](std::span<const BandSegment> segments, std::span<const Rdata> solids) {
            if (segments.empty() || solids.empty())
                return;
            bandOut.clear();
            if (!BandTriangles(segments, size_t(kBlockExpansionLimit - bandTriangles), bandOut)) {
                ++notRead[PolylineWidthName()];
                return;
            }
            bandTriangles += int64_t(bandOut.size());
            hasSolids = hasSolids || !bandOut.empty();
            for (const BandTriangle& t : bandOut) {
                Rdata d = solids[std::min(t.segment, solids.size() - 1)];
                d.px1 = t.a.x;
                d.py1 = t.a.y;
                d.px2 = t.b.x;
                d.py2 = t.b.y;
                d.px3 = t.c.x;
                d.py3 = t.c.y;
                d.pflg1 = t.half;
                stage(d);
            }
        };
        const auto placingOf = [&](Kind kd) {
            return TextPlacingOf(kd == Kind::MText, x, y, hasAlignPoint ? Tpointdbl{alignX, alignY} : Tpointdbl{x, y},
                                 alignH, alignV, generation, attachment);
        };
        const auto addText = [&](Kind kd, uint8_t pen) {
            if (!AllFinite({h, x, y, angle}))
                return;
            // A TEXT's width is its height times its width factor; an MTEXT's
            // group 41 is the width of its column, no size of its characters:
            // its paragraphs are broken into lines that fit the column, as
            // wide as this program draws them, each character as wide as the
            // height (a half-width one half as wide).
            const bool mtext = kd == Kind::MText;
            const double factor = mtext ? 1 : widthFactor;
            const auto runWidth = [&](const QString& run) {
                return MeasureText(measures, run, oneMillimetre, false).length * h;
            };
            const MTextColumns columns = mtext ? mtextColumns.columns() : MTextColumns{};
            const std::vector<MTextLine> lines =
                !mtext ? std::vector<MTextLine>{{PlainText(string), h, -1}}
                       : MTextLines(chunks + string, h, std::isfinite(columnWidth) ? columnWidth : 0, runWidth,
                                    columns.count);
            const MTextLinePlaces places =
                PlaceMTextLines(lines, mtext ? LineSpacingFactor(lineSpacing) : 1, columns.step);
            const double below = places.below;
            // A paragraph aligned otherwise than the attachment point stands
            // in the column: the one the file gives, or as wide as the
            // longest line without one.
            double column = std::isfinite(columnWidth) && columnWidth > 0 ? columnWidth : 0;
            const TextPlacing placing = placingOf(kd);
            if (mtext && column == 0)
                for (const MTextLine& l : lines)
                    if (l.alignment >= 0 && l.alignment != placing.align.horizontal) {
                        for (const MTextLine& m : lines)
                            column = std::max(column, h > 0 ? runWidth(Trim(m.text)) * (m.height / h) : 0);
                        break;
                    }
            bool added = false;
            for (size_t i = 0; i < lines.size(); ++i) {
                const QString s = kd == Kind::Text ? lines[i].text : Trim(lines[i].text);
                if (s.isEmpty())
                    continue;
                Rdata d = record(DrMozi, 0, pen);
                d.mx1 = placing.at.x;
                d.my1 = placing.at.y;
                d.mx2 = placing.second.x;
                d.my2 = placing.second.y;
                if (i > 0) {
                    const Tpointdbl top = QuarterExactPoint(placing.at.x, placing.at.y, angle, places.along[i]);
                    PolarPoint(d.mx1, d.my1, angle - 90, places.down[i], top.x, top.y);
                }
                d.kakudo = angle;
                d.y_t = vertical ? YtVertical : 0;
                d.s = static_cast<int32_t>(texts.size());
                if (!FiniteFigure(d))
                    continue;
                texts.append(s);
                TextAlignment align = placing.align;
                const double lh = lines[i].height;
                if (mtext && lh > 0 && std::isfinite(lh)) {
                    align.paragraph = lines[i].alignment;
                    align.column = column / lh;
                    align.below = below / lh;
                    align.firstHeight = lines.front().height / lh;
                }
                add(d, lh, factor, align);
                added = true;
            }
            // A text with nothing to show still claims the style of its size.
            if (!added) {
                Rdata d = record(DrMozi, 0, pen);
                d.s = -1;
                add(d, h, factor);
            }
        };

        // A filled triangle, or a quadrilateral whose corners run first,
        // second, fourth, third round it: the triangles of its first three
        // corners and of its last three, kept as the two halves of one
        // solid. A colour number no pen stands for is the solid's own colour.
        const auto addSolidOf = [&](const KindAttributes& a, const std::array<Tpointdbl, 4>& q) {
            for (const Tpointdbl& c : q)
                if (!AllFinite({c.x, c.y}))
                    return;
            Rdata d = solidOf(a);
            const auto corners = [](Rdata& t, Tpointdbl p1, Tpointdbl p2, Tpointdbl p3) {
                t.px1 = p1.x;
                t.py1 = p1.y;
                t.px2 = p2.x;
                t.py2 = p2.y;
                t.px3 = p3.x;
                t.py3 = p3.y;
            };
            const auto same = [](Tpointdbl p, Tpointdbl o) { return p.x == o.x && p.y == o.y; };
            hasSolids = true;
            corners(d, q[0], q[1], q[2]);
            // A triangle repeats a corner as its fourth.
            if (same(q[3], q[0]) || same(q[3], q[1]) || same(q[3], q[2])) {
                stage(d);
                return;
            }
            Rdata second = d;
            corners(second, q[1], q[2], q[3]);
            d.pflg1 = SolidFirstHalf;
            second.pflg1 = SolidSecondHalf;
            stage(d);
            stage(second);
        };
        const auto addSolid = [&](const KindAttributes& a) {
            addSolidOf(a, {Tpointdbl{x, y}, {x2, y2}, {x3, y3}, fourthCorner ? Tpointdbl{x4, y4} : Tpointdbl{x3, y3}});
        };
        // A hatch's fill as solids of three corners, its pattern as lines and
        // points; what it could not draw is told.
        // The scale the drawing opens at, at least, for the curves whose
        // lines stay within a hundredth of a millimetre of them on paper:
        // the drawing's box holds the extents where they are set, else what
        // the figures staged so far cover. A layout's sheet opens at 1/1,
        // whatever the model's box.
        const auto leastScale = [&]() {
            Box seen = stagedBox;
            if (extents.set()) {
                seen = Box{};
                seen.add(extents);
            }
            const PaperSize sheet = Papa_Size(_Papa_no);
            return seen.empty() || space.paper()
                       ? 1.0
                       : LeastScale(seen.x1 - seen.x0, seen.y1 - seen.y0, sheet.w, sheet.h, kMaxScale);
        };
        const auto addHatch = [&](const KindAttributes& a) {
            const HatchFigures f = hatch.Figures(kHatchChordTolerance * leastScale());
            if (f.tooFine)
                ++notRead[HatchTooFineName()];
            if (f.noPattern)
                ++notRead[HatchNoPatternName()];
            if (f.tooComplex)
                ++notRead[HatchTooComplexName()];
            for (const kernel::Triangle& t : f.triangles)
                addSolidOf(a, {t.a, t.b, t.c, t.c});
            for (const HatchStroke& st : f.strokes) {
                if (!st.dot()) {
                    addLine({st.x1, st.y1, 0}, {st.x2, st.y2, 0}, inRange(a.typ), a.col);
                    continue;
                }
                Rdata d = record(DrTen, a.typ, a.col);
                d.tx1 = st.x1;
                d.ty1 = st.y1;
                stage(d);
            }
        };

        // A note's lines and arrows, its text as an MTEXT; a note that
        // draws nothing, or not its block, is told.
        const auto addAnnotation = [&](const KindAttributes& a, const AnnotationFigures& f, const char* name) {
            if ((f.lines.empty() && !f.text) || f.blockLeftOut)
                ++notRead[QLatin1String(name)];
            for (const std::array<Tpointdbl, 2>& l : f.lines)
                addLine({l[0].x, l[0].y, 0}, {l[1].x, l[1].y, 0}, inRange(a.typ), a.col);
            for (const std::array<Tpointdbl, 3>& t : f.arrows)
                addSolidOf(a, {t[0], t[1], t[2], t[2]});
            if (!f.text)
                return;
            const AnnotationText& t = *f.text;
            x = t.at.x;
            y = t.at.y;
            h = t.height;
            angle = t.angle;
            columnWidth = t.width;
            lineSpacing = t.lineSpacing;
            attachment = t.attachment;
            chunks.clear();
            string = text(t.string);
            hasAlignPoint = embedded = false;
            mtextColumns = {};
            addText(Kind::MText, a.col);
        };

        // The figure of a complete entity, as its points stand.
        const auto finishFigure = [&](Kind kd) {
            const KindAttributes& a = attrs[SlotOf(kd)];
            switch (kd) {
            case Kind::Line:
                addLine({x, y, 0}, {x2, y2, 0}, inRange(a.typ), a.col);
                break;
            case Kind::Circle:
            case Kind::Arc: {
                Rdata d = record(Dren, inRange(a.typ), a.col);
                d.ex1 = x;
                d.ey1 = y;
                d.r = r;
                d.henpei = 1;
                d.katamuki = 0;
                d.kaisikaku = kd == Kind::Arc ? start : 0;
                d.syurokaku = kd == Kind::Arc ? end : 0;
                stage(d);
                break;
            }
            case Kind::Point: {
                Rdata d = record(DrTen, a.typ, a.col);
                d.tx1 = x;
                d.ty1 = y;
                stage(d);
                break;
            }
            case Kind::Text:
            case Kind::MText:
                addText(kd, a.col);
                break;
            case Kind::Attrib:
                if ((textFlags & 1) == 0)
                    addText(Kind::Text, a.col);
                break;
            case Kind::Attdef:
                // Only a constant attribute is drawn from its definition; the
                // others are drawn from the values their insertions carry.
                if ((textFlags & 3) == 2)
                    addText(Kind::Text, a.col);
                break;
            case Kind::LwPolyline: {
                const size_t n = lwVertices.size();
                lwBands.clear();
                for (size_t i = 1; i < n; ++i)
                    segmentOrBand(lwVertices[i - 1], lwVertices[i], lwWidths, i - 1, a, lwBands);
                if ((lwFlags & 1) != 0 && n >= 2)
                    segmentOrBand(lwVertices[n - 1], lwVertices[0], lwWidths, n - 1, a, lwBands);
                const Rdata solid = lwBands.empty() ? Rdata{} : solidOf(a);
                stageBands(lwBands, {&solid, 1});
                break;
            }
            case Kind::Vertex: {
                const Vertex v{x, y, bulge};
                if (runCount == 0)
                    runFirst = v;
                else if (segmentOrBand(runPrev, v, runWidths, size_t(runCount - 1), a, runBands))
                    runSolids.push_back(solidOf(a));
                runPrev = v;
                ++runCount;
                break;
            }
            case Kind::Seqend:
                // An insertion's attributes end here too: that closes no run.
                if (sequence == Kind::Polyline && runClosed && runCount >= 2 &&
                    segmentOrBand(runPrev, runFirst, runWidths, size_t(runCount - 1), a, runBands))
                    runSolids.push_back(solidOf(a));
                if (sequence == Kind::Polyline)
                    stageBands(runBands, runSolids);
                runBands.clear();
                runSolids.clear();
                runWidths.Start();
                runCount = 0;
                sequence = Kind::None;
                break;
            case Kind::Polyline:
                runCount = 0;
                runClosed = (polylineFlags & 1) != 0;
                sequence = Kind::Polyline;
                break;
            case Kind::Block:
                blocks.push_back(BlockDefinition{baseX, baseY, {}});
                intoBlock = static_cast<int32_t>(blocks.size() - 1);
                if (!blockByName.contains(blockName))
                    blockByName.insert(blockName, intoBlock);
                break;
            case Kind::Table:
                table.PlaceInto(insertion);
                [[fallthrough]];
            case Kind::Insert:
            case Kind::Dimension:
                if (intoBlock >= 0)
                    blocks[size_t(intoBlock)].items.push_back(
                        StagedItem{Rdata{}, 0, 1, static_cast<int32_t>(inserts.size())});
                else if (space.paper())
                    layoutStage.inserts.push_back({layoutStage.figures.size(), static_cast<int32_t>(inserts.size())});
                else
                    topInserts.push_back({figures.size(), static_cast<int32_t>(inserts.size())});
                inserts.push_back(insertion);
                sequence = Kind::Insert;
                break;
            case Kind::Solid:
            case Kind::Trace:
                addSolid(a);
                break;
            case Kind::Ellipse: {
                Rdata d = record(Dren, inRange(a.typ), a.col);
                if (ellipse.Curve(d))
                    stage(d);
                else
                    ++notRead[QStringLiteral("ELLIPSE")];
                break;
            }
            case Kind::Spline: {
                if (!spline.Polyline(splinePoints, kSplineTolerance * leastScale()))
                    ++notRead[QStringLiteral("SPLINE")];
                // Its lines are the pieces of one curve, as this program's
                // own curves are marked (first, middle, last): a piece too
                // short to see at a small zoom is still drawn.
                for (size_t i = 1; i < splinePoints.size(); ++i) {
                    Rdata d = record(DrSen, inRange(a.typ), a.col);
                    d.x1 = splinePoints[i - 1].x;
                    d.y1 = splinePoints[i - 1].y;
                    d.x2 = splinePoints[i].x;
                    d.y2 = splinePoints[i].y;
                    d.sflg2 = i + 1 == splinePoints.size() ? Sflg2CurveC : i == 1 ? Sflg2CurveA : Sflg2CurveB;
                    stage(d);
                }
                break;
            }
            case Kind::Face:
                FaceEdges({Tpointdbl{x, y}, {x2, y2}, {x3, y3}, fourthCorner ? Tpointdbl{x4, y4} : Tpointdbl{x3, y3}},
                          faceFlags, meshEdges);
                for (const MeshEdge& e : meshEdges)
                    addLine({e.x1, e.y1, 0}, {e.x2, e.y2, 0}, inRange(a.typ), a.col);
                break;
            case Kind::Hatch:
                addHatch(a);
                break;
            case Kind::Leader:
                addAnnotation(a, leader.Figures(dimStyles.Arrow(leader.Style())), "LEADER");
                break;
            case Kind::MultiLeader:
                addAnnotation(a, multiLeader.Figures(), "MULTILEADER");
                break;
            case Kind::EndBlk:
            case Kind::None:
                break;
            }
        };
        // The plan of an entity with a normal of its own: false when it lies
        // in the world's plane after all.
        const auto planeOf = [&](Placement& at) {
            PlanMap plane;
            if (!hasNormal || !PlanOfNormal(normalX, normalY, normalZ, plane))
                return false;
            at = Placement::OnPlan(plane, elevation);
            return true;
        };
        // The figure of a complete entity on the plan: a mesh's edges, a 2-D
        // polyline's or another entity's figures from its own plane, the tag
        // of an attribute definition outside blocks.
        const auto finish = [&](Kind kd) {
            if (!hasNormal && !polylineInPlane && !meshOpen && kd != Kind::Polyline && kd != Kind::Attdef)
                return finishFigure(kd);
            switch (kd) {
            case Kind::Polyline: {
                finishFigure(kd);
                // A 3-D polyline's and a mesh's points are the world's.
                meshOpen = PolylineMesh::IsMesh(polylineFlags);
                if (meshOpen)
                    mesh.Start(polylineFlags, meshM, meshN);
                polylineInPlane = (polylineFlags & (8 | 16 | 64)) == 0 && planeOf(polylinePlan);
                return;
            }
            case Kind::Vertex:
                if (meshOpen) {
                    mesh.Record(x, y, vertexFlags, faceIndex, meshEdges);
                    const KindAttributes& a = attrs[SlotOf(kd)];
                    for (const MeshEdge& e : meshEdges)
                        addLine({e.x1, e.y1, 0}, {e.x2, e.y2, 0}, a.typ, a.col);
                    return;
                }
                toPlan = polylineInPlane ? &polylinePlan : nullptr;
                finishFigure(kd);
                toPlan = nullptr;
                return;
            case Kind::Seqend:
                toPlan = polylineInPlane && sequence == Kind::Polyline ? &polylinePlan : nullptr;
                if (sequence == Kind::Polyline)
                    meshOpen = polylineInPlane = false;
                finishFigure(kd);
                toPlan = nullptr;
                return;
            case Kind::Insert: {
                PlanMap plane;
                if (hasNormal && PlanOfNormal(normalX, normalY, normalZ, plane)) {
                    if (plane.mirror) {
                        // Seen from below: x negated, the turn reversed, kept
                        // as the insertion's own scales and turn.
                        insertion.x = -insertion.x;
                        insertion.sx = -insertion.sx;
                        insertion.rot = -insertion.rot;
                        insertion.colGap = -insertion.colGap;
                    } else {
                        insertion.inPlane = true;
                        insertion.plane = plane;
                        insertion.z = elevation;
                    }
                }
                finishFigure(kd);
                return;
            }
            default:
                break;
            }
            toPlan = IsInPlaneKind(kd) && planeOf(entityPlan) ? &entityPlan : nullptr;
            if (kd == Kind::Attdef && intoBlock < 0 && (textFlags & 2) == 0) {
                // Outside blocks, a definition that is not constant shows its tag.
                string = attdefTag;
                addText(Kind::Text, attrs[SlotOf(kd)].col);
            } else {
                finishFigure(kd);
            }
            toPlan = nullptr;
        };

        int code = 0;
        QByteArrayView v, raw;
        bool afterTableStart = false, afterSectionStart = false;
        // Whether the section is one of figures: its unknown entities are told.
        bool figureSection = false;
        // Whether anything was read before a tables section began, which the
        // figures of a file with tables leave out.
        bool readBeforeTables = false;
        enum class Look { None, Version, CodePage, ExtMin, ExtMax } look = Look::None;
        bool watching = false;
        int64_t i = 0;
        bool atEof = false;
        // A pair of where a text stands; false for the other pairs of a text.
        const auto textPlacementPair = [&] {
            if (kind == Kind::MText) {
                constexpr double none = std::numeric_limits<double>::quiet_NaN();
                if (code >= 1000) {
                    mtextColumns.xdataPair(code, v, rd.numberOr(v, none));
                    return true;
                }
                embedded = embedded || code == 101;
                if (embedded) {
                    mtextColumns.embeddedPair(code, rd.numberOr(v, none));
                    return true;
                }
                if (code == 71 && !Integer(v, attachment))
                    attachment = 1;
                return code == 71;
            }
            const bool attribute = kind == Kind::Attrib || kind == Kind::Attdef;
            int n = 0;
            switch (code) {
            case 11: alignX = rd.numberOr(v, 0); hasAlignPoint = true; return true;
            case 21: alignY = rd.numberOr(v, 0); hasAlignPoint = true; return true;
            case 71: generation = Integer(v, n) ? n : 0; return true;
            case 72: alignH = Integer(v, n) ? n : 0; return true;
            case 73:
            case 74:
                if (code == (attribute ? 74 : 73))
                    alignV = Integer(v, n) ? n : 0;
                return true;
            default: return false;
            }
        };
        // A pair of a polyline's plane, widths and mesh records: false for
        // the pairs the figure's other pairs share.
        const auto polylinePair = [&] {
            if (kind == Kind::LwPolyline) {
                switch (code) {
                case 38: elevation = rd.numberOr(v, 0); return true;
                case 40:
                case 41: lwWidths.Own(code, rd.numberOr(v, 0)); return true;
                case 43: lwWidths.Whole(code, rd.numberOr(v, 0)); return true;
                default: return false;
                }
            }
            int n = 0;
            switch (code) {
            case 40:
            case 41: runWidths.Own(code, rd.numberOr(v, 0)); return true;
            case 70: vertexFlags = Integer(v, n) ? n : 0; return true;
            case 71:
            case 72:
            case 73:
            case 74: faceIndex[size_t(code - 71)] = Integer(v, n) ? n : 0; return true;
            default: return false;
            }
        };
        // A pair of an entity's plane.
        const auto planePair = [&] {
            switch (code) {
            case 30: elevation = rd.numberOr(v, 0); break;
            case 210: normalX = rd.numberOr(v, 0); hasNormal = true; break;
            case 220: normalY = rd.numberOr(v, 0); hasNormal = true; break;
            case 230: normalZ = rd.numberOr(v, 1); hasNormal = true; break;
            default: break;
            }
        };
        // A pair of a figure's layer, colour or line type, which the
        // figure's kind keeps for the next of its kind; false for the others.
        const auto attributePair = [&](KindAttributes& a, bool isText) __attribute__((always_inline)) {
            switch (code) {
            case 8: {
                const int32_t found = layerOf(v);
                if (found >= 0) {
                    const Rgaso& e = layers[static_cast<size_t>(found)];
                    // A text takes its layer's colour as a line does, not
                    // its line type.
                    a.col = static_cast<uint8_t>(e.Gcol);
                    if (!isText)
                        a.typ = static_cast<uint8_t>(e.GTyp);
                    layerIndex = e.LayBan;
                } else if (isText) {
                    // No colour known: the style keeps the canvas's.
                    a.col = 0;
                } else {
                    a.col = 1;
                    a.typ = 1;
                }
                return true;
            }
            case 62: {
                int c = 1;
                if (!Integer(v, c))
                    c = 1;
                // By layer: the colour the layer gave stays.
                if (c != 256)
                    a.col = Dxf_PenNo(c);
                return true;
            }
            case 6:
                if (!isText) {
                    const uint8_t t = typeOf(v);
                    if (t != 0)
                        a.typ = t;
                }
                return true;
            default:
                return false;
            }
        };
        // A pair of a solid's layer or colour: the colour number it names,
        // which its pen stands for unless no pen does.
        const auto solidColourPair = [&](KindAttributes& a) {
            const auto own = [](int32_t c) { return uint8_t(c >= 1 && c <= 255 ? c : 0); };
            if (code == 8) {
                const int32_t found = layerOf(v);
                a.number = found >= 0 ? own(layers[static_cast<size_t>(found)].Gnum) : 0;
            } else if (code == 62) {
                int c = 1;
                if (!Integer(v, c))
                    c = 1;
                // By layer: the number the layer gave stays.
                if (c != 256)
                    a.number = own(c);
            }
        };
        // A pair of the figure entity being read.
        const auto figurePair = [&] {
            if (kind == Kind::Hatch) {
                KindAttributes& a = attrs[SlotOf(kind)];
                solidColourPair(a);
                if (attributePair(a, false))
                    return;
                if (code == 67)
                    space.pair(v);
                else if (code == 30 || code == 210 || code == 220 || code == 230)
                    planePair();
                else
                    hatch.Pair(code, rd.numberOr(v, 0));
                return;
            }
            if (kind == Kind::Leader || kind == Kind::MultiLeader || kind == Kind::Table) {
                KindAttributes& a = attrs[SlotOf(kind)];
                solidColourPair(a);
                if (code == 67) {
                    space.pair(v);
                } else if (!attributePair(a, false)) {
                    const double n = rd.numberOr(v, 0);
                    kind == Kind::Leader        ? leader.Pair(code, v, n)
                    : kind == Kind::MultiLeader ? multiLeader.Pair(code, v, n)
                                                : table.Pair(code, v, n);
                }
                return;
            }
            if ((kind == Kind::LwPolyline || kind == Kind::Vertex) && polylinePair())
                return;
            // An old-style polyline's vertices and its end take its layer,
            // colour and line type.
            if ((kind == Kind::Vertex || kind == Kind::Seqend) && sequence == Kind::Polyline &&
                (code == 8 || code == 62 || code == 6))
                return;
            KindAttributes& a = attrs[SlotOf(kind)];
            if (kind == Kind::Ellipse || kind == Kind::Spline) {
                if (code == 67)
                    space.pair(v);
                else if (!attributePair(a, false)) {
                    const double n = rd.numberOr(v, std::numeric_limits<double>::quiet_NaN());
                    kind == Kind::Ellipse ? ellipse.Pair(code, n) : spline.Pair(code, n);
                }
                return;
            }
            // A polyline's bands are solids too.
            if (IsSolidKind(kind) || kind == Kind::LwPolyline || kind == Kind::Vertex)
                solidColourPair(a);
            const bool isText = IsTextKind(kind);
            const bool textLike = isText && kind != Kind::MText;
            if (isText && textPlacementPair())
                return;
            if (attributePair(a, isText))
                return;
            switch (code) {
            case 10:
                x = rd.numberOr(v, 0);
                // Each pair of 10 and 20 of a light-weight polyline is a vertex.
                if (kind == Kind::LwPolyline) {
                    lwVertices.push_back({x, lwVertices.empty() ? 0 : lwVertices.back().y, 0});
                    lwWidths.AddVertex();
                }
                break;
            case 20:
                y = rd.numberOr(v, 0);
                if (kind == Kind::LwPolyline) {
                    if (lwVertices.empty()) {
                        lwVertices.push_back({0, y, 0});
                        lwWidths.AddVertex();
                    } else
                        lwVertices.back().y = y;
                }
                break;
            case 11:
                if (kind == Kind::MText)
                    dirX = rd.numberOr(v, 0);
                else if (kind == Kind::Line || HasCorners(kind))
                    x2 = rd.numberOr(v, 0);
                break;
            case 21:
                if (kind == Kind::MText) {
                    dirY = rd.numberOr(v, 0);
                    angle = VectorAngleDeg(0, 0, dirX, dirY);
                } else if (kind == Kind::Line || HasCorners(kind)) {
                    y2 = rd.numberOr(v, 0);
                }
                break;
            case 12:
            case 22:
                if (HasCorners(kind))
                    (code == 12 ? x3 : y3) = rd.numberOr(v, 0);
                break;
            case 13:
            case 23:
                if (HasCorners(kind)) {
                    (code == 13 ? x4 : y4) = rd.numberOr(v, 0);
                    fourthCorner = true;
                }
                break;
            case 40:
                if (kind == Kind::Circle || kind == Kind::Arc)
                    r = rd.numberOr(v, 0);
                else if (isText)
                    h = rd.numberOr(v, 2.5);
                break;
            case 41:
                if (textLike)
                    widthFactor = rd.numberOr(v, 1);
                else if (kind == Kind::MText)
                    columnWidth = rd.numberOr(v, 0);
                break;
            case 44:
                if (kind == Kind::MText)
                    lineSpacing = rd.numberOr(v, 1);
                break;
            case 42:
                // The bulge of the segment that leaves the vertex: the tangent
                // of a quarter of its included angle.
                if (kind == Kind::LwPolyline && !lwVertices.empty())
                    lwVertices.back().bulge = rd.numberOr(v, 0);
                else if (kind == Kind::Vertex)
                    bulge = rd.numberOr(v, 0);
                break;
            case 50:
                if (kind == Kind::Arc)
                    start = rd.numberOr(v, 0);
                else if (isText)
                    angle = rd.numberOr(v, 0);
                break;
            case 51:
                if (kind == Kind::Arc)
                    end = rd.numberOr(v, 0);
                break;
            case 70:
                if (kind == Kind::LwPolyline && !Integer(v, lwFlags))
                    lwFlags = 0;
                else if ((kind == Kind::Attrib || kind == Kind::Attdef) && !Integer(v, textFlags))
                    textFlags = 0;
                else if (kind == Kind::Face && !Integer(v, faceFlags))
                    faceFlags = 0;
                break;
            case 1:
                // The chunks of a long text join as they stand.
                if (isText)
                    string = text(chunks.isEmpty() ? v : raw);
                break;
            case 3:
                if (kind == Kind::MText)
                    chunks += text(raw);
                break;
            case 7:
                if (textLike)
                    vertical = Is(v, "TATEGAKI");
                break;
            case 30:
            case 210:
            case 220:
            case 230:
                // A line's or a point's points are the world's, and an
                // MTEXT's too.
                if (IsInPlaneKind(kind))
                    planePair();
                break;
            case 2:
                if (kind == Kind::Attdef && intoBlock < 0)
                    attdefTag = text(v);
                break;
            case 67:
                space.pair(v);
                break;
            default:
                break;
            }
        };
        // A run of plain figure entities, from the pair after the code 0 that
        // starts the first, read as the loop below reads it, without the
        // tests for what no such pair can be. It stops at a pair the loop
        // must see (a code 0 of another kind; a code 2 or 9, which the layout
        // may watch), left pending for it; at the end of the pairs; or where
        // the first scan turns out to need a second, which stages nothing
        // more. `i` is left at the last pair taken.
        enum class Stop { Pending, Ended, Over };
        // A LINE is most of many drawings: its pairs are the few of
        // figurePair's that a line takes, handled where they are met, and a
        // line of the world's plane outside definitions is staged in place
        // in the figures' list, as finish would stage it.
        const auto linePair = [&]() __attribute__((always_inline)) {
            switch (code) {
            case 10: x = rd.numberOr(v, 0); break;
            case 20: y = rd.numberOr(v, 0); break;
            case 11: x2 = rd.numberOr(v, 0); break;
            case 21: y2 = rd.numberOr(v, 0); break;
            case 67: space.pair(v); break;
            default: attributePair(attrs[static_cast<int>(Kind::Line)], false); break;
            }
        };
        const auto finishLine = [&]() __attribute__((always_inline)) {
            if (hasNormal || polylineInPlane || meshOpen || intoBlock >= 0 || space.paper())
                return finish(Kind::Line);
            if (!AllFinite({x, y, x2, y2}))
                return;
            const KindAttributes& a = attrs[static_cast<int>(Kind::Line)];
            Rdata& d = figures.emplace_back();
            d.ztyp = DrSen;
            d.typ = inRange(a.typ);
            d.col = a.col;
            d.glp = Gaso_Grupe(layerIndex);
            d.lay = Gaso_Reiya(layerIndex);
            d.x1 = x;
            d.y1 = y;
            d.x2 = x2;
            d.y2 = y2;
            stagedBox.add(x, y);
            stagedBox.add(x2, y2);
        };
        const auto plainFigures = [&]() {
            for (;;) {
                if (!rd.next(code, v, raw))
                    return Stop::Ended;
                if (code == 0) {
                    const Kind next = KindOf(v);
                    if (!IsPlainFigureKind(next))
                        return Stop::Pending;
                    if (!layoutKnown)
                        ++zeros;
                    if (kind == Kind::Line)
                        finishLine();
                    else
                        finish(kind);
                    kind = next;
                    readBeforeTables = readBeforeTables || tablesStart < 0;
                    startFigure(kind);
                } else if (code == 2 || code == 9) {
                    return Stop::Pending;
                } else if (kind == Kind::Line) {
                    linePair();
                } else {
                    figurePair();
                }
                ++i;
                if (!layoutKnown && again)
                    return Stop::Over;
            }
        };
        // The pair the loop of plain figures stopped at.
        bool pending = false;
        for (; !atEof && (pending || rd.next(code, v, raw)); ++i) {
            pending = false;
            if (!layoutKnown) {
                if (code == 9) {
                    look = Is(v, "$ACADVER")       ? Look::Version
                           : Is(v, "$DWGCODEPAGE") ? Look::CodePage
                           : Is(v, "$EXTMIN")      ? Look::ExtMin
                           : Is(v, "$EXTMAX")      ? Look::ExtMax
                                                   : Look::None;
                } else if (code == 0) {
                    look = Look::None;
                    ++zeros;
                    if (Is(v, "SECTION")) {
                        inSection = true;
                    } else if (Is(v, "ENDSEC")) {
                        inSection = false;
                    } else if (Is(v, "EOF")) {
                        // What follows the end (padding, another file) is no
                        // part of the drawing.
                        ended = atEof = true;
                    }
                } else if (look == Look::Version && code == 1) {
                    release = ReleaseOf(v);
                    look = Look::None;
                } else if (look == Look::CodePage && code == 3) {
                    codePageName = v.toByteArray();
                    codePage = CodePageOfName(codePageName);
                    look = Look::None;
                } else if ((look == Look::ExtMin || look == Look::ExtMax) && (code == 10 || code == 20)) {
                    const bool low = look == Look::ExtMin;
                    (code == 10 ? (low ? extents.x0 : extents.x1) : (low ? extents.y0 : extents.y1)) =
                        rd.finiteOr(v, 0);
                    if (code == 20) {
                        (low ? extents.hasMin : extents.hasMax) = true;
                        look = Look::None;
                    }
                }
                if (code == 2 && Is(v, "TABLES")) {
                    // The last tables section is the one read.
                    again = again || tablesStart >= 0 || readBeforeTables;
                    tablesStart = i;
                    tablesEnd = -1;
                    watching = true;
                } else if (watching && code == 0 && Is(v, "ENDSEC")) {
                    tablesEnd = i;
                    watching = false;
                }
                if (again)
                    continue;
            }
            const bool inTables = layoutKnown ? hasTables && i >= tablesStart && i <= tablesEnd
                                              : tablesStart >= 0 && (tablesEnd < 0 || i <= tablesEnd);
            const bool entitiesHere = layoutKnown ? i >= entitiesFrom
                                                  : !(tablesStart >= 0 && (tablesEnd < 0 || i < tablesEnd));
            if (code == 0) {
                if (kind != Kind::None)
                    finish(kind);
                kind = Kind::None;
                closeEntry();
                dimStyles.Close();
                afterTableStart = Is(v, "TABLE");
                afterSectionStart = Is(v, "SECTION");
                if (Is(v, "ENDSEC")) {
                    figureSection = false;
                    intoBlock = -1;
                }
                if (inTables && Is(v, "LAYER")) {
                    openEntry();
                } else if (inTables && Is(v, "DIMSTYLE")) {
                    dimStyles.Open();
                } else if (entitiesHere) {
                    kind = KindOf(v);
                    readBeforeTables = readBeforeTables || (tablesStart < 0 && kind != Kind::None);
                    startFigure(kind);
                    if (kind == Kind::Polyline) {
                        polylineFlags = 0;
                    } else if (kind == Kind::Block) {
                        blockName.clear();
                        baseX = baseY = 0;
                    } else if (kind == Kind::EndBlk) {
                        intoBlock = -1;
                    } else if (kind == Kind::Insert || kind == Kind::Dimension) {
                        insertion = Insertion{};
                        insertion.dimension = kind == Kind::Dimension;
                    } else if (kind == Kind::None && figureSection &&
                               IsFigureKind(v)) {
                        ++notRead[QString::fromLatin1(v)];
                        readBeforeTables = readBeforeTables || tablesStart < 0;
                    }
                }
                if (quickFigures && IsPlainFigureKind(kind) && (layoutKnown || !again)) {
                    const Stop stop = plainFigures();
                    if (stop == Stop::Ended) {
                        ++i;
                        break;
                    }
                    pending = stop == Stop::Pending;
                }
                continue;
            }
            if (afterSectionStart && code == 2)
                figureSection = Is(v, "ENTITIES") || Is(v, "BLOCKS");
            afterSectionStart = false;
            if (inTables && code == 2 && afterTableStart && Is(v, "LAYER")) {
                // The table's own entry, entry 0, which no layer name names.
                openEntry();
                tableEntry = true;
                afterTableStart = false;
                continue;
            }
            afterTableStart = false;

            if (entry != nullptr) {
                if (code == 2) {
                    entry->GasoMei = DecodeEscapes(text(v));
                    entry->LayBan = static_cast<int32_t>(layers.size() - 1);
                    entryName = v.toByteArray();
                } else if (code == 62) {
                    int c = 1;
                    if (!Integer(v, c))
                        c = 1;
                    // A layer switched off keeps its colour as the number's
                    // absolute value.
                    if (c < 0) {
                        entry->hidden = !tableEntry;
                        c = c == std::numeric_limits<int>::min() ? 0 : -c;
                    }
                    entry->Gcol = Dxf_PenNo(c);
                    entry->Gnum = c;
                } else if (code == 70 && !tableEntry) {
                    int flags = 0;
                    if (Integer(v, flags) && (flags & 1) != 0)
                        entry->hidden = true; // frozen
                } else if (code == 6) {
                    entry->GTyp = SenSyu_No(text(v));
                }
                continue;
            }
            if (dimStyles.Pair(code, v, rd.numberOr(v, 0)))
                continue;
            if (kind == Kind::None || kind == Kind::EndBlk)
                continue;
            if (kind == Kind::Polyline) {
                // Its layer, colour and line type hold for its vertices and
                // its end, whose own are not read: writers copy the layer to
                // them, not always the colour.
                KindAttributes& own = attrs[SlotOf(Kind::Vertex)];
                solidColourPair(own);
                if (attributePair(own, false))
                    continue;
                if (code == 70 && !Integer(v, polylineFlags))
                    polylineFlags = 0;
                int n = 0;
                if (code == 71 || code == 72)
                    (code == 71 ? meshM : meshN) = Integer(v, n) ? n : 0;
                else if (code == 40 || code == 41)
                    runWidths.Whole(code, rd.numberOr(v, 0));
                else
                    planePair();
                continue;
            }
            if (kind == Kind::Block) {
                if (code == 2)
                    blockName = v.toByteArray();
                else if (code == 10)
                    baseX = rd.numberOr(v, 0);
                else if (code == 20)
                    baseY = rd.numberOr(v, 0);
                continue;
            }
            if (kind == Kind::Dimension) {
                // Its drawn form is its block at the origin; its points only
                // made that block.
                if (code == 2)
                    insertion.block = v.toByteArray();
                else if (code == 67)
                    space.pair(v);
                continue;
            }
            if (kind == Kind::Insert) {
                int n = 1;
                switch (code) {
                case 2: insertion.block = v.toByteArray(); break;
                case 10: insertion.x = rd.numberOr(v, 0); break;
                case 20: insertion.y = rd.numberOr(v, 0); break;
                case 41: insertion.sx = rd.numberOr(v, 1); break;
                case 42: insertion.sy = rd.numberOr(v, 1); break;
                case 50: insertion.rot = rd.numberOr(v, 0); break;
                case 70: insertion.cols = Integer(v, n) ? n : 1; break;
                case 71: insertion.rows = Integer(v, n) ? n : 1; break;
                case 44: insertion.colGap = rd.numberOr(v, 0); break;
                case 45: insertion.rowGap = rd.numberOr(v, 0); break;
                case 67: space.pair(v); break;
                case 30:
                case 210:
                case 220:
                case 230: planePair(); break;
                default: break;
                }
                continue;
            }

            figurePair();
        }
        // The last entity of a file without "EOF" has no closing "0": it is not
        // added.
        if (!runBands.empty())
            ++notRead[PolylineWidthName()];

        if (rd.readFailed() || source.failed()) {
            dropStaged();
            return unreadable();
        }
        if (layoutKnown)
            break;
        pairs = i;
        if (ended)
            pairsEnd = uint64_t(mark) + rd.position();
        if (rd.bad() || pairs == 0) {
            dropStaged();
            error_ = QStringLiteral("DXFの値の並びとして読めません。");
            refusal_ = Refusal::NotDxf;
            return false;
        }
        // A copy that stopped inside a section holds only part of it.
        if (!ended && inSection) {
            dropStaged();
            error_ = QStringLiteral("ファイルが途中で切れています。");
            refusal_ = Refusal::Cut;
            return false;
        }
        if (!asUtf8 && release >= 1021)
            asUtf8 = rd.allUtf8();
        again = again || (tablesStart >= 0 && tablesEnd < 0) || (decodedUtf8 && !asUtf8) ||
                (decodedPage && (asUtf8 || pageDecoded != codePage));
        if (!again)
            break;
    }
    utf8 = asUtf8;

    // Blocks drawn where they are inserted. An insertion with no definition
    // to draw is told with the kinds not read.
    const LayoutInsertions layoutBlocks = InsertLayoutBlocks(blockByName, blocks, inserts);
    ResolveDefinitions(inserts, blockByName);
    const BlockExpansion expansion(blocks, inserts);
    for (const Insertion& ins : inserts)
        if (ins.definition < 0)
            ++notRead[ins.dimension ? QStringLiteral("DIMENSION")
                      : ins.table   ? QStringLiteral("ACAD_TABLE")
                                    : QStringLiteral("INSERT")];
    const bool sheet = ChooseSpace(expansion, layoutBlocks, figures, topTexts, topInserts, stagedBox, layoutStage.figures,
                                   layoutStage.texts, layoutStage.inserts, layoutStage.box, notRead);
    // The header's extents are the model space's.
    if (sheet)
        extents = Extents{};
    // The insertions outside definitions, each as the one item of a walk.
    std::vector<StagedItem> topInsertItems;
    topInsertItems.reserve(topInserts.size());
    for (const TopInsert& t : topInserts)
        topInsertItems.push_back(StagedItem{Rdata{}, 0, 1, t.insert});
    int64_t expanded = 0;
    if (!expansion.WithinLimit(topInsertItems, &expanded)) {
        error_ = QStringLiteral("ブロックを展開すると図形が %1 個を超えます。").arg(kBlockExpansionLimit);
        refusal_ = Refusal::Expansion;
        figures.clear();
        texts.clear();
        layers.clear();
        notRead.clear();
        return false;
    }

    // The drawing's box: the header's extents where they are set, which its
    // writer drew it on, figures beside them staying where they are, off
    // the paper. Without them, what the figures cover, the inserted ones
    // with the rest (each staged one is finite); the same where the
    // extents are plainly stale. Extents that the whole drawing lies beside
    // are widened to take it in.
    // A figure's box, the figure counted as lying beside the extents or
    // meeting them.
    const auto tally = [&extents](const Rdata& d, FiguresAgainstExtents& t) {
        Box one;
        one.add(d);
        if (!one.empty())
            ++(one.meets(extents) ? t.meeting : t.beside);
        return one;
    };
    Box figuresBox = stagedBox;
    FiguresAgainstExtents inserted;
    expansion.Walk(topInsertItems, [&](const StagedItem& it, const Placement& at) {
        Rdata d;
        double th = 0, factor = 1;
        if (at.Place(it, d, th, factor) && FiniteFigure(d))
            figuresBox.add(tally(d, inserted));
    });
    const bool stale = extents.set() && PlainlyStale(extents.x1 - extents.x0, extents.y1 - extents.y0,
                                                     figuresBox.x1 - figuresBox.x0, figuresBox.y1 - figuresBox.y0, [&] {
                                                         FiguresAgainstExtents all = inserted;
                                                         for (const Rdata& d : figures)
                                                             tally(d, all);
                                                         return all;
                                                     });
    Box box;
    if (extents.set() && !stale)
        box.add(extents);
    if (!extents.set() || stale || !figuresBox.meets(extents))
        box.add(figuresBox);
    // One scale at which both the width and the height fit the paper: the
    // smallest whole one, 1 when the drawing fits at 1/1.
    const PaperSize paper = Papa_Size(_Papa_no);
    minX = box.empty() ? 0 : box.x0;
    minY = box.empty() ? 0 : box.y0;
    maxX = box.empty() ? 0 : box.x1;
    maxY = box.empty() ? 0 : box.y1;
    {
        const double need = std::ceil(std::max(Across(minX, maxX, paper.w), Across(minY, maxY, paper.h)));
        k = !(need >= 1) ? 1.0 : (need > kMaxScale ? double(kMaxScale) : need);
    }
    // A layout's sheet is drawn in the paper's millimetres.
    if (sheet)
        k = 1;
    // A point far on the other side of the box from its minimum: each part
    // is scaled before the two meet, so that the distance stays finite.
    const auto shift = [this](double v, double min) {
        const double s = (v - min) / k;
        return std::isfinite(s) || !std::isfinite(v) ? s : v / k - min / k;
    };
    // A placed figure onto the paper at the scale, its text's style
    // claimed and its start where it covers what its alignment asks; false
    // when it has no place in the drawing.
    const auto onPaper = [&](Rdata& d, double th, double factor, const TextAlignment& align) {
        switch (d.ztyp) {
        case DrSen:
            d.x1 = shift(d.x1, minX);
            d.y1 = shift(d.y1, minY);
            d.x2 = shift(d.x2, minX);
            d.y2 = shift(d.y2, minY);
            break;
        case Dren:
            d.ex1 = shift(d.ex1, minX);
            d.ey1 = shift(d.ey1, minY);
            d.r /= k;
            break;
        case DrTen:
            d.tx1 = shift(d.tx1, minX);
            d.ty1 = shift(d.ty1, minY);
            break;
        case Drsankaku:
            d.px1 = shift(d.px1, minX);
            d.py1 = shift(d.py1, minY);
            d.px2 = shift(d.px2, minX);
            d.py2 = shift(d.py2, minY);
            d.px3 = shift(d.px3, minX);
            d.py3 = shift(d.py3, minY);
            break;
        case DrMozi: {
            if (!AllFinite({th, factor}))
                return false;
            double hk = th / k, wk = hk * factor;
            // A vertical text is one of this program's, standing at its point.
            const bool aligned = d.s >= 0 && d.y_t != YtVertical;
            if (aligned && align.fitted()) {
                const double units = MeasureText(measures, texts.at(d.s), oneMillimetre, false).length;
                FitBetween(align, {d.mx1 / k, d.my1 / k}, {d.mx2 / k, d.my2 / k}, units, wk, hk, d.kakudo);
            }
            d.no = Mozi_Style(wk, hk, d.col);
            if (d.s < 0)
                return false;
            d.mx1 = shift(d.mx1, minX);
            d.my1 = shift(d.my1, minY);
            if (aligned) {
                const TextMeasure m = MeasureText(measures, texts.at(d.s), MyMoziRetu[d.no], false);
                const double height = m.cross * 0.1;
                const Tpointdbl start = AlignedStart(align, {d.mx1, d.my1}, d.kakudo, m.length, height,
                                                     height * align.firstHeight, hk * align.below,
                                                     wk * align.column);
                d.mx1 = start.x;
                d.my1 = start.y;
            }
            break;
        }
        default:
            break;
        }
        return FiniteFigure(d);
    };
    // The figures in file order, each insertion's where it stands among
    // them: in place when there is none, so the drawing is never held twice.
    std::vector<Rdata> out;
    if (!topInserts.empty())
        out.reserve(figures.size() + static_cast<size_t>(expanded));
    size_t kept = 0;
    size_t nextText = 0, nextInsert = 0;
    const auto expand = [&](size_t before) {
        for (; nextInsert < topInserts.size() && topInserts[nextInsert].at == before; ++nextInsert)
            expansion.Walk(std::span(&topInsertItems[nextInsert], 1),
                           [&](const StagedItem& it, const Placement& at) {
                               Rdata d;
                               double th = 0, factor = 1;
                               TextAlignment align;
                               if (at.Place(it, d, th, factor, &align) && onPaper(d, th, factor, align))
                                   out.push_back(d);
                           });
    };
    for (size_t i = 0; i < figures.size(); ++i) {
        expand(i);
        // Placed where it lies: a figure dropped is passed over by the next
        // one kept, or cut off with the rest.
        Rdata& d = figures[i];
        double th = 0, factor = 1;
        TextAlignment align;
        if (nextText < topTexts.size() && topTexts[nextText].at == i) {
            th = topTexts[nextText].h;
            factor = topTexts[nextText].factor;
            align = topTexts[nextText].align;
            ++nextText;
        }
        if (!onPaper(d, th, factor, align))
            continue;
        if (!topInserts.empty())
            out.push_back(d);
        else if (kept++ != i)
            figures[kept - 1] = d;
    }
    expand(figures.size());
    if (topInserts.empty())
        figures.resize(kept);
    else
        figures = std::move(out);
    // Fills lie under the lines and texts drawn on them: the solids go first
    // in the list, which is the order of drawing and printing.
    if (hasSolids)
        std::stable_partition(figures.begin(), figures.end(), [](const Rdata& d) { return d.ztyp == Drsankaku; });
    layerStates = LayerStatesOf(layers, figures);
    return true;
}

bool TDXFin1::Load(const QString& _FileName, uint8_t _Papa_no)
{
    if (!QFileInfo::exists(_FileName))
        return false;
    // The file is read a piece at a time, once for each pass: it is never
    // held whole beside the drawing it becomes.
    QFile file;
    QString why;
    bool parsed = platform::TextFile::Open(_FileName, file, &why);
    if (parsed) {
        PassSource source(file, static_cast<uint64_t>(file.size()));
        parsed = ParseFrom(source, _Papa_no);
    }
    if (!parsed) {
        if (!why.isEmpty())
            error_ = why;
        if (refusal_ == Refusal::Cut)
            platform::MessageDlg(QStringLiteral("%1 は途中で切れているため、開けません。").arg(_FileName),
                                 platform::MsgKind::Error, platform::MbOK);
        else if (refusal_ == Refusal::Binary)
            platform::MessageDlg(QStringLiteral("バイナリ形式のDXFファイルは読み込めません！"), platform::MsgKind::Error,
                                 platform::MbOK);
        else if (refusal_ == Refusal::Expansion)
            platform::MessageDlg(QStringLiteral("%1 を開けません。\n%2").arg(_FileName, error_),
                                 platform::MsgKind::Error, platform::MbOK);
        else
            platform::MessageDlg(QStringLiteral("このファイルは,DXFﾃﾞ-ﾀ-ファイルではありません！"),
                                 platform::MsgKind::Error, platform::MbYes);
        figures.clear();
        texts.clear();
        layers.clear();
        notRead.clear();
        return false;
    }
    return true;
}

void TDXFin1::Apply(TcadBox& Mycadbox)
{
    Mycadbox.DataAllclear();
    Mycadbox.FGrupe_Scale.fill(k);

    // The canvas's styles, with the sizes the texts claimed and the colours
    // of their pens.
    TRRmoziretu2 styles = Mycadbox.FMyMoziRetu;
    for (size_t i = 0; i < styles.size(); ++i) {
        Rmoziretu2& st = styles[i];
        st.mozi_ari = 0;
        if (MyMoziRetu[i].mozi_ari != 0) {
            st.Haba = MyMoziRetu[i].Haba;
            st.takasa = MyMoziRetu[i].takasa;
            st.Pitch = 0;
            st.mozi_ari = 1;
            if (stylePens[i] != 0)
                st.col = Mycadbox.Pen_color[stylePens[i]];
        }
    }
    MyMoziRetu = styles;
    Mycadbox.FMyMoziRetu = styles;

    Tdrawinp& store = *Mycadbox.MyDraw1;
    // A drawing without texts is moved into the store whole; otherwise
    // each text is added with its string, in its place among the rest.
    // Every text staged has its string: without strings there is none.
    if (texts.isEmpty() ||
        std::none_of(figures.begin(), figures.end(), [](const Rdata& d) { return d.ztyp == DrMozi; })) {
        RKazu_Data counts{};
        size_t kept = 0;
        for (size_t i = 0; i < figures.size(); ++i) {
            const Rdata& d = figures[i];
            if (!Tdrawinp::FileRecordAcceptable(d))
                continue;
            ++counts[d.glp][d.lay][0];
            if (kept != i)
                figures[kept] = d;
            ++kept;
        }
        figures.resize(kept);
        store.Filedata_take(std::move(figures), counts);
    }
    store.Fdata.reserve(figures.size());
    for (const Rdata& d : figures) {
        if (d.ztyp != DrMozi) {
            store.Filedata_add(d);
            continue;
        }
        double x = d.mx1, y = d.my1, angle = d.kakudo;
        const bool vertical = d.y_t == YtVertical;
        if (vertical) {
            // The base line of a vertical text lies half a character width
            // beside the point written.
            PolarPoint(x, y, angle + 180, styles[d.no].Haba * 0.1 / 2, d.mx1, d.my1);
            angle = AngleNormalize(angle - 90);
        }
        const int32_t before = store.Fdata.Count();
        Mycadbox.MoziFGaibuAdd(x, y, angle, texts.at(d.s), d.no, d.glp, d.lay, vertical ? 1 : 0);
        // The text keeps the pen it was read with, which a save names
        // again; one of no pen carries its style's number, as one made here.
        if (d.col != 0 && store.Fdata.Count() > before)
            store.Fdata.back().col = d.col;
    }
    store.FRead_Check = layerStates;
    // Opening a drawing is no operation to take back.
    store.Dcls();

    if (!notRead.empty())
        platform::MessageDlg(NotReadMessage(notRead), platform::MsgKind::Warning, platform::MbOK);
}

bool TDXFin1::Datain(const QString& _FileName, TcadBox& Mycadbox, uint8_t _Papa_no)
{
    if (!Load(_FileName, _Papa_no))
        return false;
    Apply(Mycadbox);
    return true;
}

} // namespace dxf
