// JWW files to and from the drawing, whole: the check, the read and the
// conversion into staged copies that the drawing takes only when all went
// through; the conversion and the one-step write.

#include "exchange/jww/jw_file_io.h"
#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_file.h"

#include <new>
#include <utility>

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

// Checks and reads the bytes into `doc`; the file's memo goes to `seta`.
bool ReadDocument(QByteArrayView bytes, JwwDocument& doc, RFirstSeta& seta, QString* reason)
{
    if (!CheckJwwBytes(bytes, doc, seta))
        return Fail(reason, CheckRefusal(doc.JWWHd));
    InitJwwHeader(doc);
    if (!ReadJwwBytes(bytes, doc))
        return Fail(reason, QStringLiteral("JWWファイルが壊れています。"));
    return true;
}

// The drawing being made from a file, apart from the one shown.
struct Staged {
    DocumentSettings canvas;
    std::unique_ptr<Tdrawinp> store = std::make_unique<Tdrawinp>();
    LayerBarState bar;
    model::ProgramRecords records;

    JwwDrawingParts parts() { return {canvas, *store, bar, records}; }
};

bool Convert(const QString& fileName, QByteArrayView bytes, Staged& st,
             const RJwwOpenSettei& options, bool preview, QString* reason)
{
    try {
        JwwDocument doc;
        if (!ReadDocument(bytes, doc, st.records.FirstSeta, reason))
            return false;
        TJww_OpSaobj obj(fileName);
        return preview ? obj.Open_view(doc, st.parts(), options, 1, reason)
                       : obj.Open(doc, st.parts(), options, 0, reason);
    } catch (const std::bad_alloc&) {
        return Fail(reason, QStringLiteral("メモリが足りません。"));
    }
}

} // namespace

bool OpenJwwBytes(const QString& fileName, QByteArrayView bytes, JwwDrawingTarget target,
                  const RJwwOpenSettei& options, QString* reason)
{
    Staged st{target.canvas, std::make_unique<Tdrawinp>(), target.bar, target.records};
    if (!Convert(fileName, bytes, st, options, false, reason))
        return false;
    target.canvas = std::move(st.canvas);
    target.store = std::move(st.store);
    target.bar = std::move(st.bar);
    target.records = std::move(st.records);
    return true;
}

bool OpenJwwDrawing(const QString& fileName, JwwDrawingTarget target,
                    const RJwwOpenSettei& options, QString* reason)
{
    QByteArray bytes;
    if (!LoadJwFile(fileName, bytes))
        return Fail(reason, QStringLiteral("ファイルを読めません。"));
    return OpenJwwBytes(fileName, bytes, target, options, reason);
}

bool PreviewJwwDrawing(const QString& fileName, DocumentSettings& canvas,
                       std::unique_ptr<Tdrawinp>& store, LayerBarState& bar,
                       const RJwwOpenSettei& options, model::ProgramRecords* scratch,
                       QString* reason)
{
    QByteArray bytes;
    if (!LoadJwFile(fileName, bytes))
        return Fail(reason, QStringLiteral("ファイルを読めません。"));
    Staged st{canvas, std::make_unique<Tdrawinp>(), bar, {}};
    if (!Convert(fileName, bytes, st, options, true, reason))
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
        JwwDocument doc;
        TJww_OpSaobj obj(QString{});
        if (!obj.Save(doc, source, 0, reason))
            return false;
        QString why;
        if (!BuildJwwFile(doc, out, &why))
            return Fail(reason, why);
        return true;
    } catch (const std::bad_alloc&) {
        return Fail(reason, QStringLiteral("メモリが足りません。"));
    }
}

bool SaveJwwDrawing(const QString& fileName, JwwDrawingSource source, QString* reason)
{
    QByteArray bytes;
    if (!BuildJwwDrawing(source, bytes, reason))
        return false;
    return SaveJwFile(fileName, bytes, reason);
}
