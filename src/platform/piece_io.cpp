#include "platform/piece_io.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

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

// One job at a time on a thread of its own: the writer's writes and the
// reader's reads beside the caller, who waits for a job before the next.
class PieceThread {
public:
    PieceThread() : thread_([this] { run(); }) {}
    ~PieceThread()
    {
        {
            std::lock_guard l(m_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join(); // after the job at hand
    }
    void start(std::function<void()> job)
    {
        {
            std::lock_guard l(m_);
            job_ = std::move(job);
        }
        cv_.notify_all();
    }
    // Returns once the job started last has ended; what it wrote is then
    // the caller's to read.
    void wait()
    {
        std::unique_lock l(m_);
        cv_.wait(l, [this] { return !job_; });
    }

private:
    void run()
    {
        std::unique_lock l(m_);
        for (;;) {
            cv_.wait(l, [this] { return job_ || stop_; });
            if (!job_)
                return;
            l.unlock();
            job_();
            l.lock();
            job_ = nullptr;
            cv_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::function<void()> job_;
    bool stop_ = false;
    std::thread thread_;
};

namespace {

// Reads from `device` into `buffer` from `end` on until `size` bytes are
// there; false when the file ended early or could not be read.
bool ReadOn(QIODevice& device, unsigned char* buffer, size_t& end, size_t size)
{
    while (end < size) {
        const qint64 got =
            device.read(reinterpret_cast<char*>(buffer + end), static_cast<qint64>(size - end));
        if (got <= 0)
            return false;
        end += static_cast<size_t>(got);
    }
    return true;
}

// Writes all n bytes: a write the device takes only in part goes on with
// the rest, so a device that is full fails with its own words rather than
// leaving the bytes short.
bool WriteAll(QIODevice& device, const char* p, qint64 n)
{
    while (n > 0) {
        const qint64 put = device.write(p, n);
        if (put <= 0)
            return false;
        p += put;
        n -= put;
    }
    return true;
}

} // namespace

struct PieceReader::Ahead {
    PieceThread thread;
    bool pending = false;   // a read was started and not waited for
    size_t got = 0;         // bytes it read, at next_ after the headroom
    bool shortRead = false; // the device gave fewer than asked: read no more ahead
};

PieceReader::PieceReader(QByteArrayView bytes)
    : data_(reinterpret_cast<const unsigned char*>(bytes.data())),
      end_(static_cast<size_t>(bytes.size())), total_(static_cast<uint64_t>(bytes.size()))
{
}

PieceReader::PieceReader(QIODevice& device, uint64_t size) : device_(&device), total_(size) {}

PieceReader::~PieceReader() = default;

void PieceReader::readAhead()
{
    if (device_ && !ahead_)
        ahead_ = std::make_unique<Ahead>();
}

void PieceReader::startAhead()
{
    const uint64_t rest = total_ - (base_ + end_);
    if (rest == 0 || ahead_->shortRead)
        return;
    const size_t want = static_cast<size_t>(std::min<uint64_t>(Piece, rest));
    if (next_.size() < Headroom + Piece)
        next_.resize(Headroom + Piece);
    Ahead* a = ahead_.get();
    QIODevice* device = device_;
    unsigned char* to = next_.data() + Headroom;
    a->pending = true;
    a->thread.start([a, device, to, want] {
        a->got = 0;
        a->shortRead = !ReadOn(*device, to, a->got, want);
    });
}

bool PieceReader::fetchAhead(size_t n, uint64_t left)
{
    size_t got = 0;
    if (ahead_->pending) {
        ahead_->thread.wait();
        ahead_->pending = false;
        got = ahead_->got;
    }
    const size_t kept = end_ - pos_;
    if (kept <= Headroom && n <= kept + got) {
        // The usual case: the piece read ahead, behind the bytes not read yet.
        unsigned char* at = next_.data() + Headroom - kept;
        if (kept)
            std::memcpy(at, data_ + pos_, kept);
        buffer_.swap(next_);
        base_ += pos_;
        pos_ = 0;
        data_ = at;
        end_ = kept + got;
        startAhead();
        return true;
    }
    // A field longer than the bytes at hand: gathered here and read on.
    const size_t size =
        std::max(kept + got, static_cast<size_t>(std::min<uint64_t>(std::max(Piece, n), left)));
    std::vector<unsigned char> whole(size);
    if (kept)
        std::memcpy(whole.data(), data_ + pos_, kept);
    if (got)
        std::memcpy(whole.data() + kept, next_.data() + Headroom, got);
    buffer_.swap(whole);
    base_ += pos_;
    pos_ = 0;
    end_ = kept + got;
    data_ = buffer_.data();
    if (!ReadOn(*device_, buffer_.data(), end_, size)) {
        readFailed_ = true;
        ok_ = false;
        return false;
    }
    startAhead();
    return true;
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
    if (ahead_)
        return fetchAhead(n, left);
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
    if (!ReadOn(*device_, buffer_.data(), end_, size)) {
        readFailed_ = true;
        ok_ = false;
        return false;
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
    settle();
    if (failed_)
        return;
    if (!sink_->seek(static_cast<qint64>(at)) ||
        !WriteAll(*sink_, static_cast<const char*>(p), static_cast<qint64>(n)) ||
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

// The writing thread, and whether a write it made was refused.
struct PieceWriter::Beside {
    PieceThread thread;
    bool refused = false;
};

PieceWriter::PieceWriter(QIODevice* sink, bool sinkFailed) : sink_(sink), failed_(sinkFailed) {}

PieceWriter::~PieceWriter() = default;

void PieceWriter::writeBeside()
{
    if (sink_ && !failed_ && !beside_)
        beside_ = std::make_unique<Beside>();
}

void PieceWriter::settle()
{
    if (!beside_)
        return;
    beside_->thread.wait();
    if (beside_->refused)
        failed_ = true;
}

void PieceWriter::flush()
{
    const size_t u = used();
    if (!sink_ || u == 0)
        return;
    if (beside_) {
        // The other buffer is free once its write has ended; a refused
        // write stops the handing on, as it stops the writes in turn.
        settle();
        if (!failed_) {
            Beside* b = beside_.get();
            QIODevice* sink = sink_;
            const char* p = reinterpret_cast<const char*>(base());
            const auto n = static_cast<qint64>(u);
            b->thread.start([b, sink, p, n] {
                if (!WriteAll(*sink, p, n))
                    b->refused = true;
            });
        }
        buf_.swap(inFlight_);
        if (buf_.isEmpty())
            buf_.resize(static_cast<qsizetype>(Piece));
        cur_ = base();
        end_ = base() + capacity();
        flushed_ += u;
        return;
    }
    if (!failed_ && !WriteAll(*sink_, reinterpret_cast<const char*>(base()), static_cast<qint64>(u)))
        failed_ = true;
    flushed_ += u;
    cur_ = base();
}

// Unbuffered: a piece goes to the system as it is handed over. Bytes the
// file kept back in a buffer of its own would only be written when it is
// committed, and a write failing there would not stop the commit: a full
// disk would replace the previous file with a file cut short.
PieceFile::PieceFile(const QString& path, PieceWrites writes)
    : file_(path), opened_(file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)),
      writer_(&file_, !opened_)
{
    if (writes == PieceWrites::Beside)
        writer_.writeBeside();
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
