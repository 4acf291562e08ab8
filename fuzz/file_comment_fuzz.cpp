// The comments the file browser lists: any bytes, written to a file, read
// as the header of each of the four drawing kinds (native, JWW, JWC, DXF)
// as the browser lists them. A comment ends before any zero character, a
// JWC comment holds at most 63 characters, a DXF file has none, and the
// native and JWC comments of the file are those of its bytes. Reading a
// comment never touches the open drawing's comment.
#include "exchange/jwc/jwc_list_comment.h"
#include "model/native_file/native_list_comment.h"
#include "model/program_records.h"
#include "platform/message_box.h"
#include "ui/dialogs/file_browser.h"

#include "gui_app.h"
#include "scratch_file.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

platform::MessageHandlerToken& Silence()
{
    static platform::MessageHandlerToken token = platform::InstallMessageHandler(
        [](const platform::MessageRequest& r) { return platform::DefaultAnswer(r); });
    return token;
}

void Require(bool sound)
{
    if (!sound)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::GuiApp();
    Silence();
    const QString file = fuzz::WriteScratchFile("file_comment_fuzz-XXXXXX", data, size);
    if (file.isEmpty())
        return 0;
    const QString kept = QStringLiteral("open drawing");
    model::ProgramWideRecords().FirstSeta.JwFile_Koment = kept;
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    for (int kind = 0; kind < 4; ++kind) {
        const QString comment = ui::BrowserListComment(file, kind);
        Require(!comment.contains(QChar(u'\0')));
        Require(model::ProgramWideRecords().FirstSeta.JwFile_Koment == kept);
        switch (kind) {
        case 0: Require(comment == model::ryj::ListCommentOfHeader(bytes)); break;
        case 2:
            Require(comment.size() <= 63);
            Require(comment == jwc::ListCommentOfHeader(bytes));
            break;
        case 3: Require(comment.isEmpty()); break;
        default: break;
        }
    }
    return 0;
}
