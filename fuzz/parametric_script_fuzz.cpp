// Parametric figure scripts: any bytes as the lines of a .pz1 file (code
// page 932 unless a byte-order mark says otherwise), collected for their
// input lines as the browsers do, run as a browser's thumbnail runs them and
// placed as the figure panel places them, with picked points and lines and
// the write group's scale (0 included) taken from the first bytes. Every
// run ends, and what it made is sound: at most the figure limit of figures,
// every one at finite places, of a kind the copy data holds, with pens,
// line types, layers and text styles the drawing has and texts whose
// strings are in their list; a placement that did not end appends nothing.
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "figures/parametric/figure_command_executor.h"
#include "figures/parametric/script_interpreter.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

#include "gui_app.h"
#include "require.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using fuzz::Require;

TRRmoziretu2 Styles()
{
    TRRmoziretu2 s{};
    for (size_t i = 0; i < s.size(); ++i) {
        s[i].Haba = static_cast<uint16_t>(10 + 5 * i);
        s[i].takasa = static_cast<uint16_t>(20 + 5 * i);
        s[i].Pitch = static_cast<int16_t>(i % 7);
    }
    return s;
}

void RequireSound(const std::vector<Rdata>& figures, const QStringList& strings)
{
    Require(static_cast<int64_t>(figures.size()) <= parametric::kMaxFigures, "the figure limit");
    for (const Rdata& r : figures) {
        Require(FiniteFigure(r), "finite places");
        Require(r.ztyp == DrSen || r.ztyp == Dren || r.ztyp == DrMozi || r.ztyp == DrTen, "kind");
        Require(r.glp <= 15 && r.lay <= 15, "group and layer");
        if (r.ztyp == DrMozi) {
            Require(r.no <= 60, "text style");
            Require(r.s >= 0 && r.s < strings.size(), "the text's string");
        } else {
            Require(r.col >= 1 && r.col <= 10, "pen");
            Require(r.typ >= 1 && r.typ <= 9, "line type");
        }
    }
}

double Byte(const uint8_t* data, size_t size, size_t i, double scale, double shift)
{
    return i < size ? data[i] * scale + shift : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::GuiApp();
    // A script shows no box; should one come, it is answered at once.
    static const platform::MessageHandlerToken quiet = platform::InstallMessageHandler(
        [](const platform::MessageRequest& r) { return platform::DefaultAnswer(r); });
    static const TRRmoziretu2 styles = Styles();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = platform::TextFile::SplitLines(
        platform::TextFile::Decode(bytes, platform::TextEncoding::Cp932));

    {
        TParamezobj browser(100, styles);
        browser.assign(lines);
        browser.inputdata_yomu();
        Require(browser.inputdata().size() % 4 == 0, "four texts per input line");
    }
    {
        TParaGaibuobj preview;
        const parametric::RunResult r = preview.para_View(lines, styles);
        Require(r.done() || !r.Message().isEmpty(), "a failure says so");
        RequireSound(preview.Copydata, preview.MyStrList);
    }

    // One canvas for every run (making one is dear), its copy data emptied.
    static CommandRegistry registry;
    static CanvasServices services;
    static TcadBox cad(registry, services);
    cad.MyDraw1->CopyData_cls();
    cad.MyDraw1->FDDStrList.clear();
    cad.FWriteGrupe_No = size > 0 ? data[0] % 16 : 0;
    cad.FGrupe_Scale.fill(100);
    cad.FGrupe_Scale[cad.FWriteGrupe_No] = size > 1 ? (data[1] % 8 == 0 ? 0 : data[1] * 0.5) : 100;
    cad.FWriteReiya_No = size > 2 ? data[2] % 16 : 0;
    cad.FPencol = 1 + (size > 3 ? data[3] % 10 : 0);
    cad.FPentyp = 1 + (size > 4 ? data[4] % 9 : 0);
    cad.FMozi_No = size > 5 ? data[5] % 61 : 1;
    cad.FMyMoziRetu = styles;

    TParaGaibuobj place;
    std::array<double, 4> xs{}, ys{};
    for (size_t i = 0; i < 4; ++i) {
        xs[i] = Byte(data, size, 6 + 2 * i, 3.5, -200);
        ys[i] = Byte(data, size, 7 + 2 * i, -2.25, 150);
    }
    Rdata a, b;
    a.ztyp = size > 14 && data[14] % 3 == 0 ? Dren : DrSen;
    a.x1 = xs[0];
    a.y1 = ys[1];
    a.x2 = xs[2];
    a.y2 = ys[3];
    b.ztyp = size > 15 && data[15] % 2 == 0 ? Drno : DrSen;
    b.x1 = ys[0];
    b.x2 = xs[3];
    place.Gaibuzahyou_yomu(xs, ys, a, b, Byte(data, size, 16, 1.5, 0), Byte(data, size, 17, -1.5, 0));
    uint8_t code = 0, own = 0, erase = 0, eraseType = 0;
    double angle = 0, step = 0, fx = 0, fy = 0;
    const parametric::RunResult r =
        place.para_keisan(cad, lines, code, angle, step, fx, fy, own, erase, eraseType);
    const Tdrawinp& store = *cad.MyDraw1;
    if (!r.done())
        Require(store.FCopydata.empty(), "a failed placement appends nothing");
    RequireSound(std::vector<Rdata>(store.FCopydata.begin(), store.FCopydata.end()),
                 store.FDDStrList);
    Require(place.group_no() >= 0 && place.group_no() <= 15, "the script's group");
    return 0;
}
