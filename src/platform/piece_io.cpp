#include "platform/piece_io.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <algorithm>

namespace platform {

void PreferLargePages(const void* p, size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t Large = uintptr_t(2) << 20;
    if (bytes < 4 * Large)
        return;
    const auto at = reinterpret_cast<uintptr_t>(p);
    const uintptr_t begin = (at + Large - 1) & ~(Large - 1);
    const uintptr_t end = (at + bytes) & ~(Large - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

bool PieceReader::fetch(size_t n)
{
    if (!ok_)
        return false;
    const uint64_t left = total_ - (base_ + pos_);
    if (device_ == nullptr || n > left) {
        ok_ = false;
        return false;
    }
    const size_t kept = end_ - pos_;
    const size_t size = static_cast<size_t>(std::min<uint64_t>(std::max(Piece, n), left));
    if (buffer_.size() < size) {
        std::vector<unsigned char> larger(size);
        if (kept)
            std::memcpy(larger.data(), data_ + pos_, kept);
        buffer_.swap(larger);
    } else if (kept) {
        std::memmove(buffer_.data(), data_ + pos_, kept);
    }
    base_ += pos_;
    pos_ = 0;
    end_ = kept;
    data_ = buffer_.data();
    while (end_ < size) {
        const qint64 got = device_->read(reinterpret_cast<char*>(buffer_.data() + end_),
                                         static_cast<qint64>(size - end_));
        if (got <= 0) {
            // The file ended early or could not be read.
            readFailed_ = true;
            ok_ = false;
            return false;
        }
        end_ += static_cast<size_t>(got);
    }
    return true;
}

void PieceWriter::patchI32(uint64_t at, int32_t v)
{
    char b[4];
    StoreLittleEndian(b, v);
    patch(at, b, 4);
}

void PieceWriter::patch(uint64_t at, const void* p, size_t n)
{
    if (at >= flushed_) {
        std::memcpy(base() + (at - flushed_), p, n);
        return;
    }
    flush();
    if (failed_)
        return;
    if (!sink_->seek(static_cast<qint64>(at)) ||
        sink_->write(static_cast<const char*>(p), static_cast<qint64>(n)) != static_cast<qint64>(n) ||
        !sink_->seek(static_cast<qint64>(flushed_)))
        failed_ = true;
}

void PieceWriter::makeRoom(size_t n)
{
    if (sink_) {
        flush();
        if (n > capacity())
            enlarge(std::max(Piece, n));
        else if (buf_.isEmpty())
            enlarge(Piece);
        return;
    }
    enlarge(std::max(used() + n, capacity() * 2));
}

void PieceWriter::enlarge(size_t n)
{
    const size_t u = used();
    buf_.resize(static_cast<qsizetype>(n)); // keeps the bytes written
    cur_ = base() + u;
    end_ = base() + n;
}

void PieceWriter::flush()
{
    const size_t u = used();
    if (sink_ && u > 0 && !failed_ &&
        sink_->write(reinterpret_cast<const char*>(base()), static_cast<qint64>(u)) !=
            static_cast<qint64>(u))
        failed_ = true;
    if (sink_ && u > 0) {
        flushed_ += u;
        cur_ = base();
    }
}

PieceFile::PieceFile(const QString& path)
    : file_(path), opened_(file_.open(QIODevice::WriteOnly)), writer_(&file_, !opened_)
{
}

bool PieceFile::commit(QString* error)
{
    if (!opened_ || !writer_.finish()) {
        if (error)
            *error = file_.errorString();
        if (opened_)
            file_.cancelWriting();
        return false;
    }
    if (!file_.commit()) {
        if (error)
            *error = file_.errorString();
        return false;
    }
    return true;
}

} // namespace platform
