// Native drawing files (.ryj, .rbk, .r$$): parsing any bytes, and applying
// whatever parses to a canvas, store and layer bar, and the file list's
// comment from the header alone. Picture lines may name any path; only
// regular files are ever opened, so the target never blocks.
#include "model/document_settings.h"
#include "model/layer_bar_state.h"
#include "model/native_file/native_file_parse.h"
#include "model/native_file/native_list_comment.h"
#include "model/native_file/ry_open_save.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"

#include "scratch_file.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

platform::MessageHandlerToken& Silence()
{
    static platform::MessageHandlerToken token = platform::InstallMessageHandler(
        [](const platform::MessageRequest& r) { return platform::DefaultAnswer(r); });
    return token;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Silence();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The parser alone, in both forms the readers use.
    for (bool filter : {false, true}) {
        model::ryj::StagedDrawing st;
        model::ryj::ParseRequest request;
        request.layerFilter = filter;
        (void)model::ryj::ParseNativeFile(bytes, request, st);
    }
    // The file list's comment, from the header alone.
    (void)model::ryj::ListCommentOfHeader(bytes);

    // The whole open, through a file as the program reads it.
    const QString file = fuzz::WriteScratchFile("ryj_reader_fuzz-XXXXXX.ryj", data, size);
    if (file.isEmpty())
        return 0;
    model::ProgramRecords records;
    records.ReadOptions = model::NativeReadOptions{true, true, true, true, true, true, 0};
    DocumentSettings settings;
    LayerBarState bar;
    Tdrawinp store;
    TRyOpenSaveobj obj(file, records);
    if (obj.Ry_Open({settings, store}, bar, static_cast<uint8_t>(size & 1), false, 0)) {
        // What was read must write again.
        QByteArray out;
        TRyOpenSaveobj w(QString(), records);
        (void)w.BuildFile({settings, store}, bar, out);
    }
    return 0;
}
