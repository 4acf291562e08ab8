#pragma once
// Little-endian binary reading and writing for the program's files and
// clipboard blobs. Records are read and written field by field, never by
// copying structs. The reader never reads past its end: a read that does not
// fit fails, leaves its output untouched, and every later read fails too, so a
// parser can read a whole record and test once.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform {

// The unsigned integer of a value's size, whose bytes are shifted into place.
template <size_t N>
using UnsignedOfSize = std::conditional_t<N == 1, uint8_t,
                       std::conditional_t<N == 2, uint16_t,
                       std::conditional_t<N == 4, uint32_t, uint64_t>>>;

// A little-endian value at p; the caller has made sure the bytes are there.
template <class T>
T LoadLittleEndian(const unsigned char* p)
{
    using U = UnsignedOfSize<sizeof(T)>;
    U u = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&u, p, sizeof(T));
    } else {
        for (size_t i = 0; i < sizeof(T); ++i)
            u |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
    }
    T v;
    std::memcpy(&v, &u, sizeof(T));
    return v;
}

// Stores v at p least significant byte first; the caller has made room.
template <class T>
void StoreLittleEndian(char* p, T v)
{
    using U = UnsignedOfSize<sizeof(T)>;
    U u;
    std::memcpy(&u, &v, sizeof(T));
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &u, sizeof(T));
    } else {
        for (size_t i = 0; i < sizeof(T); ++i)
            p[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    }
}

// The text of n bytes of UTF-16LE at p, ending at its first zero unit (an
// odd last byte belongs to no unit); the caller has made sure the bytes are
// there.
QString Utf16TextAt(const unsigned char* p, size_t n);
// The text of n bytes of code page 932 at p, ending at its first zero byte;
// the caller has made sure the bytes are there.
QString Cp932TextAt(const unsigned char* p, size_t n);

// The bounds-checked reads of a reader, written once for every reader of the
// program. `Reader` gives need(n) (true when n more bytes lie at current(),
// otherwise the reader fails), current() and advance(n) (passes over bytes
// need made sure of). A read that does not fit leaves its output untouched.
template <class Reader>
class CheckedReads {
public:
    bool u8(uint8_t& v) { return get(v); }
    bool i8(int8_t& v) { return get(v); }
    bool u16(uint16_t& v) { return get(v); }
    bool i16(int16_t& v) { return get(v); }
    bool u32(uint32_t& v) { return get(v); }
    bool i32(int32_t& v) { return get(v); }
    bool u64(uint64_t& v) { return get(v); }
    bool i64(int64_t& v) { return get(v); }
    bool f32(float& v) { return get(v); }
    bool f64(double& v) { return get(v); }

    // Value forms: 0 when the read fails.
    uint8_t u8() { return value<uint8_t>(); }
    int8_t i8() { return value<int8_t>(); }
    uint16_t u16() { return value<uint16_t>(); }
    int16_t i16() { return value<int16_t>(); }
    uint32_t u32() { return value<uint32_t>(); }
    int32_t i32() { return value<int32_t>(); }
    uint64_t u64() { return value<uint64_t>(); }
    int64_t i64() { return value<int64_t>(); }
    float f32() { return value<float>(); }
    double f64() { return value<double>(); }

    bool bytes(void* out, size_t n)
    {
        if (!self().need(n))
            return false;
        if (n)
            std::memcpy(out, self().current(), n);
        self().advance(n);
        return true;
    }
    // n bytes as a byte array; empty (and failed) when they are not there.
    QByteArray take(size_t n)
    {
        if (!self().need(n))
            return {};
        QByteArray r(reinterpret_cast<const char*>(self().current()), static_cast<qsizetype>(n));
        self().advance(n);
        return r;
    }
    bool skip(size_t n)
    {
        if (!self().need(n))
            return false;
        self().advance(n);
        return true;
    }
    // n bytes of UTF-16LE read as a text that ends at its first zero unit (an
    // odd last byte belongs to no unit). False, with `out` untouched and the
    // reader failed, when the n bytes are not there.
    bool utf16Text(size_t n, QString& out) { return text(n, out, Utf16TextAt); }
    // n bytes of code page 932 read as a text that ends at its first zero
    // byte; as above when the bytes are not there.
    bool cp932Text(size_t n, QString& out) { return text(n, out, Cp932TextAt); }

private:
    Reader& self() { return static_cast<Reader&>(*this); }
    bool text(size_t n, QString& out, QString (*decode)(const unsigned char*, size_t))
    {
        if (!self().need(n))
            return false;
        out = decode(self().current(), n);
        self().advance(n);
        return true;
    }
    template <class T>
    bool get(T& v)
    {
        if (!self().need(sizeof(T)))
            return false;
        v = LoadLittleEndian<T>(self().current());
        self().advance(sizeof(T));
        return true;
    }
    template <class T>
    T value()
    {
        T v{};
        get(v);
        return v;
    }
};

class ByteReader : public CheckedReads<ByteReader> {
public:
    ByteReader() = default;
    ByteReader(const void* data, size_t size)
        : data_(static_cast<const unsigned char*>(data)), size_(size) {}
    explicit ByteReader(QByteArrayView bytes)
        : ByteReader(bytes.data(), static_cast<size_t>(bytes.size())) {}

    bool ok() const { return ok_; }
    size_t pos() const { return pos_; }
    size_t size() const { return size_; }
    size_t remaining() const { return ok_ ? size_ - pos_ : 0; }
    bool atEnd() const { return pos_ >= size_; }

    // True when n more bytes can be read; otherwise the reader fails.
    bool need(size_t n)
    {
        if (!ok_ || n > size_ - pos_) {
            ok_ = false;
            return false;
        }
        return true;
    }
    // Marks the input as bad, e.g. a count that makes no sense.
    void fail() { ok_ = false; }

    // Moves to an absolute offset within the data.
    bool seek(size_t offset)
    {
        if (!ok_ || offset > size_) {
            ok_ = false;
            return false;
        }
        pos_ = offset;
        return true;
    }
    const unsigned char* current() const { return data_ + pos_; }

private:
    friend class CheckedReads<ByteReader>;
    void advance(size_t n) { pos_ += n; }

    const unsigned char* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    bool ok_ = true;
};

class ByteWriter {
public:
    ByteWriter() = default;

    void u8(uint8_t v) { put(v); }
    void i8(int8_t v) { put(v); }
    void u16(uint16_t v) { put(v); }
    void i16(int16_t v) { put(v); }
    void u32(uint32_t v) { put(v); }
    void i32(int32_t v) { put(v); }
    void u64(uint64_t v) { put(v); }
    void i64(int64_t v) { put(v); }
    void f32(float v) { put(v); }
    void f64(double v) { put(v); }
    void bytes(const void* p, size_t n)
    {
        buf_.append(static_cast<const char*>(p), static_cast<qsizetype>(n));
    }
    void bytes(QByteArrayView b) { buf_.append(b); }
    void zeros(size_t n) { buf_.append(static_cast<qsizetype>(n), '\0'); }

    // Rewrites a 32-bit value at an offset already written (a count known
    // only at the end).
    void patchU32(size_t offset, uint32_t v);

    size_t size() const { return static_cast<size_t>(buf_.size()); }
    const QByteArray& data() const { return buf_; }
    QByteArray take() { return std::move(buf_); }
    void reserve(size_t n) { buf_.reserve(static_cast<qsizetype>(n)); }

private:
    template <class T>
    void put(T v)
    {
        char b[sizeof(T)];
        StoreLittleEndian(b, v);
        buf_.append(b, sizeof(T));
    }

    QByteArray buf_;
};

// The text's UTF-16LE units and one zero unit.
void WriteUtf16Text(ByteWriter& w, QStringView text);

} // namespace platform
