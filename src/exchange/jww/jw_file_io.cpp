// Whole-file reading and one-step writing of JWW and JWS files.

#include "exchange/jww/jw_file_io.h"

#include "model/native_file/ry_open_save.h"
#include "platform/replacing_file.h"

#include <QFile>

namespace {

// Far beyond any drawing; keeps a damaged name pointing at a huge file from
// being loaded at all.
constexpr int64_t MaxJwFileBytes = (int64_t(1) << 31) - 1;

} // namespace

bool LoadJwFile(const QString& fileName, QByteArray& bytes)
{
    if (!model::IsBoundedRegularFile(fileName, MaxJwFileBytes))
        return false;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    bytes = std::move(all);
    return true;
}

bool JwFileInput::open(const QString& fileName)
{
    if (!model::IsBoundedRegularFile(fileName, MaxJwFileBytes))
        return false;
    file_.setFileName(fileName);
    if (!file_.open(QIODevice::ReadOnly))
        return false;
    reader_.emplace(file_, static_cast<uint64_t>(file_.size()));
    return true;
}

bool SaveJwFile(const QString& fileName, const QByteArray& bytes, QString* reason)
{
    platform::ReplacingFile f(fileName);
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
    if (!ok && reason)
        *reason = f.errorString();
    return ok;
}
