// DXF files: any bytes parsed as a DXF file and, when they are read, applied
// to a scratch canvas (figures, texts and the styles they claim), which must
// then hold only figures at finite places; then written again as release 12.
// The pairs read ahead on a second thread stage the same drawing.
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_writer.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"

#include "gui_app.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::GuiApp();
    // The message of what was not read is answered at once.
    static const platform::MessageHandlerToken quiet = platform::InstallMessageHandler(
        [](const platform::MessageRequest& r) { return platform::DefaultAnswer(r); });
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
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
    TDXFin1 reader(cad.FMyMoziRetu);
    // The same bytes with their pairs read ahead on a second thread, in
    // pieces of a few pairs: the same result and the same staged drawing.
    TDXFin1 ahead(cad.FMyMoziRetu);
    ahead.readAheadFrom = 0;
    ahead.readAheadPairs = 1 + size % 13;
    const bool read = reader.Parse(bytes, static_cast<uint8_t>(size % 16));
    bool same = read == ahead.Parse(bytes, static_cast<uint8_t>(size % 16)) &&
                reader.errorString() == ahead.errorString() && reader.texts == ahead.texts &&
                reader.figures.size() == ahead.figures.size() && reader.notRead == ahead.notRead &&
                reader.externalReferences == ahead.externalReferences &&
                reader.layoutsLeftOut == ahead.layoutsLeftOut && reader.layerStates == ahead.layerStates;
    for (size_t i = 0; same && i < reader.figures.size(); ++i)
        same = SameRecordBytes(reader.figures[i], ahead.figures[i]);
    if (!same) {
        std::fprintf(stderr, "the pairs read ahead stage another drawing\n");
        std::abort();
    }
    if (!read)
        return 0;
    reader.Apply(cad);
    for (const Rdata& d : cad.MyDraw1->Fdata)
        if (!FiniteFigure(d)) {
            std::fprintf(stderr, "a figure of kind %d at a place that is no finite number\n", int(d.ztyp));
            std::abort();
        }
    TDXF1 writer(cad.FPapa_No, cad.FWriteGrupe_No, cad.FGrupe_Scale, cad.MyDraw1->FStrList,
                 cad.FMyMoziRetu);
    (void)writer.Build(cad.MyDraw1->Fdata);
    return 0;
}
