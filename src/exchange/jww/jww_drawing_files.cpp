// JWW files to and from the drawing, whole: the check, the read and the
// conversion into staged copies that the drawing takes only when all went
// through; the conversion and the one-step write.

#include "exchange/jww/jw_file_io.h"
#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"
#include "exchange/jww/jww_open_conversion.h"

#include "platform/piece_io.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace {

bool Fail(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return false;
}

// Why the check refused the file, from what it left of the header.
QString CheckRefusal(const JWWHead& h)
{
    if (h.head != QByteArrayLiteral("JwwData."))
        return QStringLiteral("JWWファイルではありません。");
    const uint32_t v = h.JW_DATA_VERSION;
    if (v != 230 && v < 300)
        return QStringLiteral("この版（%1）のJWWファイルは読めません。").arg(v);
    return QStringLiteral("JWWファイルが壊れています。");
}

// The drawing being made from a file, apart from the one shown.
struct Staged {
    DocumentSettings canvas;
    std::unique_ptr<Tdrawinp> store = std::make_unique<Tdrawinp>();
    LayerBarState bar;
    model::ProgramRecords records;

    JwwDrawingParts parts() { return {canvas, *store, bar, records}; }
};

// The lines, arcs and points of a file converted as they are read, so no
// copy of their records waits beside the drawing; once the file is read
// they are put in the order the whole conversion gives them (lines, then
// points, then arcs), whatever order the file held them in.
class StreamedConversion final : public JwStreamedRecords {
public:
    explicit StreamedConversion(jwwopen::Conversion& c) : c_(c) {}

    // A refusal of the header or of a record waits for the end of the
    // file: a damaged file, and then blocks that expand too far, are told
    // first, as the whole conversion tells them.
    void Header() { guard([&] { c_.Header(); }); }
    const QString* refusal() const { return refused_ ? &refusal_ : nullptr; }

    void Expect(size_t records) override
    {
        std::vector<Rdata>& list = c_.figures().list;
        list.reserve(records);
        platform::PreferLargePages(list.data(), list.capacity() * sizeof(Rdata));
    }
    void Sen(const CDataSen& d) override { add(LineRun, [&] { c_.Line(d); }); }
    void Ten(const CDataTen& d) override { add(PointRun, [&] { c_.Ten(d); }); }
    void Enko(const CDataEnko& d) override { add(ArcRun, [&] { c_.Enko(d); }); }

    // Lines first, then points, then arcs, each kind in file order.
    void Order()
    {
        if (std::is_sorted(runs_.begin(), runs_.end(),
                           [](const Run& a, const Run& b) { return a.kind < b.kind; }))
            return;
        std::vector<uint32_t> to(c_.figures().list.size());
        uint32_t next = 0;
        for (int kind = LineRun; kind <= ArcRun; ++kind)
            for (const Run& run : runs_)
                if (run.kind == kind)
                    for (size_t i = run.begin; i < run.end; ++i)
                        to[i] = next++;
        std::vector<Rdata>& list = c_.figures().list;
        for (size_t i = 0; i < to.size(); ++i)
            while (to[i] != i) {
                const uint32_t j = to[i];
                std::swap(list[i], list[j]);
                std::swap(to[i], to[j]);
            }
        runs_ = {};
    }

private:
    // The kinds in the order of the whole conversion.
    enum : uint8_t { LineRun, PointRun, ArcRun };
    struct Run {
        uint8_t kind;
        size_t begin, end;
    };

    template <class F>
    void guard(F&& step)
    {
        if (refused_)
            return;
        try {
            step();
        } catch (const jwwopen::Stop& stop) {
            refusal_ = stop.message;
            refused_ = true;
        }
    }
    template <class F>
    void add(uint8_t kind, F&& step)
    {
        const size_t at = c_.figures().list.size();
        guard(step);
        const size_t end = c_.figures().list.size();
        if (end == at)
            return;
        if (!runs_.empty() && runs_.back().kind == kind)
            runs_.back().end = end;
        else
            runs_.push_back({kind, at, end});
    }

    jwwopen::Conversion& c_;
    std::vector<Run> runs_;
    bool refused_ = false;
    QString refusal_;
};

// Reads and converts a file as it is read.
bool Convert(platform::PieceReader& r, Staged& st, const RJwwOpenSettei& options, bool preview,
             QString* reason, JwListEnd* end = nullptr)
{
    const auto unreadable = [&] {
        return Fail(reason, r.readFailed() ? QStringLiteral("ファイルを読めません。")
                                           : QStringLiteral("JWWファイルが壊れています。"));
    };
    try {
        JwwDocument doc;
        // The header fields a file of an older version does not carry keep
        // the values of a new drawing.
        InitJwwHeader(doc);
        if (!ReadJwwHeader(r, doc.JWWHd))
            return r.readFailed() ? unreadable() : Fail(reason, CheckRefusal(doc.JWWHd));
        st.records.FirstSeta.JwFile_Koment = doc.JWWHd.m_strMemo.text();
        jwwopen::Conversion conversion(doc, st.parts(), options, preview);
        StreamedConversion streamed(conversion);
        streamed.Header();
        if (!ReadJwwRecords(r, doc.JWWHd.JW_DATA_VERSION, doc, streamed, end))
            return unreadable();
        return jwwopen::Guarded(reason, [&] {
            conversion.CheckBlockExpansion();
            if (const QString* why = streamed.refusal())
                jwwopen::Refuse(*why);
            streamed.Order();
            conversion.Rest();
            conversion.Finish();
        });
    } catch (const std::bad_alloc&) {
        return Fail(reason, QStringLiteral("メモリが足りません。"));
    }
}

} // namespace

namespace {

// The records a look at a file's writer passes over.
class PassedOver final : public JwStreamedRecords {
public:
    void Expect(size_t) override {}
    void Sen(const CDataSen&) override {}
    void Enko(const CDataEnko&) override {}
    void Ten(const CDataTen&) override {}
};

} // namespace

bool JwwWrittenHere(const QString& fileName)
{
    JwFileInput in;
    if (!in.open(fileName))
        return false;
    try {
        JwwDocument doc;
        JwListEnd end;
        PassedOver passed;
        return ReadJwwHeader(in.reader(), doc.JWWHd) &&
               ReadJwwRecords(in.reader(), doc.JWWHd.JW_DATA_VERSION, doc, passed, &end) && end.writerOrder;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool OpenJwwBytes(QByteArrayView bytes, JwwDrawingTarget target, const RJwwOpenSettei& options,
                  QString* reason)
{
    platform::PieceReader r(bytes);
    return OpenJwwFrom(r, target, options, reason);
}

bool OpenJwwFrom(platform::PieceReader& r, JwwDrawingTarget target, const RJwwOpenSettei& options,
                 QString* reason, const JwwShortFileAnswer& keepShort)
{
    Staged st{target.canvas, std::make_unique<Tdrawinp>(), target.bar, target.records};
    JwListEnd end;
    if (!Convert(r, st, options, false, reason, &end))
        return false;
    if (end.shortOfFile() && keepShort && !keepShort(end))
        return false;
    st.canvas.FSource.otherProgram = !end.writerOrder;
    target.canvas = std::move(st.canvas);
    target.store = std::move(st.store);
    target.bar = std::move(st.bar);
    target.records = std::move(st.records);
    return true;
}

bool OpenJwwDrawing(const QString& fileName, JwwDrawingTarget target,
                    const RJwwOpenSettei& options, QString* reason,
                    const JwwShortFileAnswer& keepShort)
{
    JwFileInput in;
    if (!in.open(fileName))
        return Fail(reason, QStringLiteral("ファイルを読めません。"));
    return OpenJwwFrom(in.reader(), target, options, reason, keepShort);
}

bool PreviewJwwDrawing(const QString& fileName, DocumentSettings& canvas,
                       std::unique_ptr<Tdrawinp>& store, LayerBarState& bar,
                       const RJwwOpenSettei& options, model::ProgramRecords* scratch,
                       QString* reason)
{
    JwFileInput in;
    if (!in.open(fileName))
        return Fail(reason, QStringLiteral("ファイルを読めません。"));
    Staged st{canvas, std::make_unique<Tdrawinp>(), bar, {}};
    if (!Convert(in.reader(), st, options, true, reason))
        return false;
    canvas = std::move(st.canvas);
    store = std::move(st.store);
    bar = std::move(st.bar);
    if (scratch)
        *scratch = std::move(st.records);
    return true;
}

bool BuildJwwDrawing(JwwDrawingSource source, QByteArray& out, QString* reason)
{
    try {
        platform::PieceWriter w(nullptr);
        // Most records are lines of about 50 bytes.
        w.reserve(source.store.Fdata.size() * 56 + 65536);
        if (!WriteJwwDrawing(w, source, reason))
            return false;
        out = w.take();
        return true;
    } catch (const std::bad_alloc&) {
        return Fail(reason, QStringLiteral("メモリが足りません。"));
    }
}

bool SaveJwwDrawing(const QString& fileName, JwwDrawingSource source, QString* reason)
{
    // Written to the temporary file as the records are made (the file's
    // writes on a thread of their own beside the making); a drawing that
    // cannot be converted is refused and the temporary file dropped, so the
    // file it would have replaced stays whole.
    bool refused = false;
    try {
        QString why;
        const bool saved = platform::SaveInPieces(
            fileName,
            [&](platform::PieceWriter& w) {
                refused = !WriteJwwDrawing(w, source, reason);
                return !refused;
            },
            &why, platform::PieceWrites::Beside);
        if (!saved && !refused)
            return Fail(reason, why);
        return saved;
    } catch (const std::bad_alloc&) {
        return Fail(reason, QStringLiteral("メモリが足りません。"));
    }
}
