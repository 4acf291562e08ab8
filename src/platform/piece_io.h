#pragma once
// Files of a million figures read and written a piece at a time: the reader
// parses a file as it comes from the device, so a drawing is never held
// beside the whole file it was read from; the writer hands its image to the
// device whenever its buffer fills, so a save never builds the whole image
// first. Both also work on bytes in memory. Values are little-endian.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/byte_io.h"
#include "platform/replacing_file.h"

namespace platform {

// Asks the system to back a large list with two-megabyte pages where it can:
// a list of a million figures would otherwise be faulted in a 4 KiB page at
// a time. Only a hint; nothing depends on it.
void PreferLargePages(const void* p, size_t bytes);

// The bytes of a file, either all in memory or read from a device a piece
// at a time. Reads never go past the end: a read that does not fit fails,
// and every later read fails too, so a section can be read whole and tested
// once.
class PieceReader : public CheckedReads<PieceReader> {
public:
    explicit PieceReader(QByteArrayView bytes);
    // `size` bytes from `device`, open at the start of them.
    PieceReader(QIODevice& device, uint64_t size);
    ~PieceReader();
    PieceReader(const PieceReader&) = delete;
    PieceReader& operator=(const PieceReader&) = delete;

    // From here on the device's next piece is read on a thread of its own
    // while the caller parses the one at hand (two buffers, used in turn):
    // the same bytes in the same order. A device that runs dry fails the
    // reads as in turn (readFailed()), once the bytes of the last piece it
    // did deliver are read. The device is the reader's until it is gone.
    // Nothing happens for bytes in memory.
    void readAhead();

    bool ok() const { return ok_; }
    // The device failed to deliver bytes it should have had.
    bool readFailed() const { return readFailed_; }
    uint64_t remaining() const { return ok_ ? total_ - (base_ + pos_) : 0; }
    bool atEnd() const { return !ok_ || base_ + pos_ >= total_; }
    // Where the next byte lies in the whole input.
    uint64_t position() const { return base_ + pos_; }
    void fail() { ok_ = false; }

    // True when n more bytes can be read, which then lie at current() (up
    // to available()).
    bool need(size_t n)
    {
        if (ok_ && n <= end_ - pos_)
            return true;
        return fetch(n);
    }
    const unsigned char* current() const { return data_ + pos_; }
    // The bytes at current() that lie in memory already.
    size_t available() const { return end_ - pos_; }
    // Passes over n bytes that need(n) made sure of.
    void advance(size_t n) { pos_ += n; }

private:
    // A file is read in pieces of this size (a longer field takes a larger
    // piece of its own length).
    static constexpr size_t Piece = size_t(1) << 20;

    // Keeps the bytes not yet read and reads on until n bytes are at hand.
    bool fetch(size_t n);
    bool fetchAhead(size_t n, uint64_t left);
    void startAhead();
    // Room in front of a piece read ahead for the bytes of the piece before
    // that are not read yet (the start of a record across the pieces' end).
    static constexpr size_t Headroom = 4096;

    const unsigned char* data_ = nullptr;
    size_t end_ = 0; // bytes at data_
    size_t pos_ = 0; // next byte at data_
    QIODevice* device_ = nullptr;
    uint64_t total_ = 0; // bytes in the whole input
    uint64_t base_ = 0;  // where data_ lies in the input
    std::vector<unsigned char> buffer_;
    bool ok_ = true;
    bool readFailed_ = false;
    // The piece read ahead and the thread reading it (ended first).
    std::vector<unsigned char> next_;
    struct Ahead;
    std::unique_ptr<Ahead> ahead_;
};

// A file image written field by field in one pass into one buffer. With a
// device to go to, the buffer is handed to it whenever it fills, so a save
// never holds the whole image; without one, the buffer grows into the image.
class PieceWriter {
public:
    // `sink` null: the image stays in memory. `sinkFailed`: the device could
    // not be opened; the bytes are built (every setting is looked at as in a
    // save that works) and dropped.
    explicit PieceWriter(QIODevice* sink, bool sinkFailed = false);
    ~PieceWriter();
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;

    // From here on each full piece goes to the device on a thread of its
    // own while the caller fills the next one (two buffers, used in turn),
    // so the device's copy of the bytes runs beside the work that makes
    // them. The device sees the same writes in the same order; a write it
    // refuses fails the save as it does on the calling thread. Nothing
    // happens for the memory form or a device that could not be opened.
    void writeBeside();
    // Returns once the device has every piece handed to it (a device is
    // used by one thread at a time: call it before the caller touches the
    // device itself).
    void settle();

    void reserve(size_t n)
    {
        if (n > capacity())
            enlarge(n);
    }

    void u8(uint8_t v) { put(v); }
    void u16(uint16_t v) { put(v); }
    void i16(int16_t v) { put(v); }
    void u32(uint32_t v) { put(v); }
    void i32(int32_t v) { put(v); }
    void f32(float v) { put(v); }
    void f64(double v) { put(v); }
    void bytes(const void* p, size_t n)
    {
        room(n);
        if (n)
            std::memcpy(cur_, p, n);
        cur_ += n;
    }
    void bytes(QByteArrayView b) { bytes(b.data(), static_cast<size_t>(b.size())); }

    // n bytes at hand, to be filled through cursor() and passed with
    // advance().
    void room(size_t n)
    {
        if (static_cast<size_t>(end_ - cur_) < n)
            makeRoom(n);
    }
    unsigned char* cursor() { return cur_; }
    void advance(unsigned char* to) { cur_ = to; }

    // Where the next byte goes, counted from the start of the image.
    uint64_t position() const { return flushed_ + used(); }
    // Rewrites the 32-bit value written at `at` (a count known only after
    // the records it counts). A value handed to the device already is
    // rewritten there.
    void patchI32(uint64_t at, int32_t v);
    // Rewrites the n bytes written at `at` in the same way (a header that
    // says what the records after it hold).
    void patch(uint64_t at, const void* p, size_t n);

    // The device form: hands the rest to the device. False when any of it
    // could not be written.
    bool finish()
    {
        flush();
        settle();
        return !failed_;
    }
    // The memory form: the image.
    QByteArray take()
    {
        buf_.resize(static_cast<qsizetype>(used()));
        cur_ = end_ = nullptr;
        return std::move(buf_);
    }

private:
    // Pieces handed to a device: large enough that a write costs little
    // beside its bytes, small enough to stay in the cache.
    static constexpr size_t Piece = size_t(1) << 20;

    size_t used() const { return buf_.isEmpty() ? 0 : static_cast<size_t>(cur_ - base()); }
    size_t capacity() const { return static_cast<size_t>(buf_.size()); }
    unsigned char* base() { return reinterpret_cast<unsigned char*>(buf_.data()); }
    const unsigned char* base() const
    {
        return reinterpret_cast<const unsigned char*>(buf_.constData());
    }

    template <class T>
    void put(T v)
    {
        room(sizeof(T));
        StoreLittleEndian(reinterpret_cast<char*>(cur_), v);
        cur_ += sizeof(T);
    }

    void makeRoom(size_t n);
    void enlarge(size_t n);
    void flush();

    QIODevice* sink_;
    bool failed_;
    uint64_t flushed_ = 0; // bytes handed to the device (or dropped)
    QByteArray buf_;
    unsigned char* cur_ = nullptr;
    unsigned char* end_ = nullptr;
    // The piece the thread of writeBeside() may still be writing, and the
    // thread (ended first, before the buffers go).
    QByteArray inFlight_;
    struct Beside;
    std::unique_ptr<Beside> beside_;
};

// The fields of one record of known largest size laid out straight into a
// PieceWriter's buffer, unchecked: room for `room` bytes is made first and
// done() passes over what was written. A file of a million records written
// field by field through checked appends pays more for the checks than for
// the bytes.
class PieceCursor {
public:
    PieceCursor(PieceWriter& w, size_t room) : w_(w)
    {
        w.room(room);
        p_ = reinterpret_cast<char*>(w.cursor());
    }
    void u8(uint8_t v) { put(v); }
    void u16(uint16_t v) { put(v); }
    void i16(int16_t v) { put(v); }
    void u32(uint32_t v) { put(v); }
    void i32(int32_t v) { put(v); }
    void f32(float v) { put(v); }
    void f64(double v) { put(v); }
    void bytes(QByteArrayView b)
    {
        if (!b.isEmpty())
            std::memcpy(p_, b.data(), static_cast<size_t>(b.size()));
        p_ += b.size();
    }
    void done() { w_.advance(reinterpret_cast<unsigned char*>(p_)); }

private:
    template <class T>
    void put(T v)
    {
        StoreLittleEndian(p_, v);
        p_ += sizeof(T);
    }

    PieceWriter& w_;
    char* p_;
};

// Whether a save's pieces go to the file on the thread that makes them, or
// on a thread of their own while the next is made (PieceWriter::writeBeside).
enum class PieceWrites { InTurn, Beside };

// Writes a file through a temporary file beside it that replaces `path`
// only once every byte is on disk: `write(PieceWriter&)` produces the image
// and returns false to give up (nothing is replaced). False, with the
// device's words in `error` when it failed, when the file was not written;
// the previous file is then whole.
template <class Write>
bool SaveInPieces(const QString& path, Write&& write, QString* error = nullptr,
                  PieceWrites writes = PieceWrites::InTurn);

// The temporary file of SaveInPieces with its writer.
class PieceFile {
public:
    explicit PieceFile(const QString& path, PieceWrites writes = PieceWrites::InTurn);

    PieceWriter& writer() { return writer_; }
    // Replaces the target; false (with the reason) when the file could not
    // be opened, written or renamed.
    bool commit(QString* error);
    // Gives up: the target stays as it was.
    void cancel()
    {
        writer_.settle();
        file_.cancelWriting();
    }

private:
    ReplacingFile file_;
    bool opened_;
    PieceWriter writer_;
};

template <class Write>
bool SaveInPieces(const QString& path, Write&& write, QString* error, PieceWrites writes)
{
    PieceFile file(path, writes);
    if (!write(file.writer())) {
        file.cancel();
        return false;
    }
    return file.commit(error);
}

} // namespace platform
