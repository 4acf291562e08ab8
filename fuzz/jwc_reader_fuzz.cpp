// JWC drawing files: any bytes read as a JWC file and, when they are read,
// applied to a scratch canvas as the main window applies them (records,
// settings into the canvas and a layer bar, names into scratch records),
// then written again, and the file list's comment taken from the same file.
// Every figure of the applied drawing must be finite, and the lines made
// figures as the file is read must give the drawing that the line records
// made figures afterwards give.
// Picture texts may name any path; only regular files are ever opened, so
// the target never blocks.
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "exchange/jwc/jwc_data.h"
#include "exchange/jwc/jwc_list_comment.h"
#include "model/layer_bar_state.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"

#include "gui_app.h"
#include "scratch_file.h"
#include "finite_figures.h"

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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
    fuzz::GuiApp();
    Silence();
    const QString file = fuzz::WriteScratchFile("jwc_reader_fuzz-XXXXXX.jwc", data, size);
    if (file.isEmpty())
        return 0;
    // The file list's comment, from the same file.
    (void)jwc::ListComment(file);
    // One canvas for every run (making one is dear), emptied each time.
    static CommandRegistry registry;
    static CanvasServices services;
    static TcadBox cad(registry, services);
    static const DocumentSettings fresh = [] {
        cad.Resize(320, 240);
        return static_cast<const DocumentSettings&>(cad);
    }();
    static_cast<DocumentSettings&>(cad) = fresh;
    cad.DataAllclear();
    LayerBarState bar;
    model::ProgramRecords records;
    TjwData jw, plain;
    const bool opened = jw.jwcopen(file);
    if (plain.jwcopen(file, TjwData::ReadLines::AsRecords) != opened)
        std::abort();
    if (!opened)
        return 0;
    Tdrawinp plainStore;
    if (size & 1) {
        jw.Sen_SenAdd(*cad.MyDraw1, false);
        plain.Sen_SenAdd(plainStore, false);
    } else {
        cad.MyDraw1->FRead_Check[0][1] = LayerHidden;
        jw.Sen_SenAddview(cad, *cad.MyDraw1, false);
        plain.Sen_SenAddview(cad, plainStore, false);
    }
    const Tdrawinp& store = *cad.MyDraw1;
    if (store.Fdata.size() != plainStore.Fdata.size() || store.FStrList != plainStore.FStrList ||
        store.Kazu_Data != plainStore.Kazu_Data)
        std::abort();
    for (size_t i = 0; i < store.Fdata.size(); ++i)
        if (std::memcmp(&store.Fdata[i], &plainStore.Fdata[i], sizeof(Rdata)) != 0)
            std::abort();
    jw.Str_setei(cad, bar, records);
    jw.Clear();
    fuzz::RequireFiniteDrawing(*cad.MyDraw1);
    // What was read writes again.
    QByteArray out;
    const std::array<uint8_t, 11> pens{1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    (void)jw.BuildFile(*cad.MyDraw1, cad, bar, pens, records, out);
    return 0;
}
