// The figure library's text figures, opened as the browsers open them: the
// first byte chooses the opener (a fitting of a fitting definition, a line
// symbol of a line-symbol definition, a parametric figure script), the
// second the fitting or symbol, the rest is the file. An opener that refuses
// the file leaves an empty loader with a reason; one that loads counts every
// element it holds, each finite, a text indexing its own string, and an
// extent of finite numbers whose corners are in order once anything widened
// it.
#include "figures/library/library_figure_loader.h"
#include "gui_app.h"
#include "kernel/numbers.h"
#include "require.h"
#include "scratch_file.h"

#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

void RequireEmpty(const TjwZukeiData& z)
{
    Require(z.LAll_Data.empty() && z.JwkStrList2.isEmpty() && z.All_Kazu == 0 &&
                z.extent.count == 0 && z.TateguSousu == 0,
            "a refused figure leaves an empty loader");
}

void RequireSound(const TjwZukeiData& z)
{
    Require(z.All_Kazu == static_cast<int32_t>(z.LAll_Data.size()), "the count of the elements");
    for (const Rdata& d : z.LAll_Data) {
        Require(FiniteFigure(d), "a finite element");
        if (d.ztyp == DrMozi)
            Require(d.s >= 0 && d.s < z.JwkStrList2.size(), "a text indexes its string");
    }
    const exchange::FigureExtent& e = z.extent;
    Require(AllFinite({e.Left_x, e.Left_y, e.Right_x, e.Right_y}), "a finite extent");
    if (e.count > 0)
        Require(e.Left_x <= e.Right_x && e.Left_y <= e.Right_y, "the extent's corners in order");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    fuzz::GuiApp();
    const QString file = fuzz::WriteScratchFile("rycad_library_text_XXXXXX", data + 2, size - 2);
    if (file.isEmpty())
        return 0;
    TjwZukeiData z;
    QString why;
    bool loaded = false;
    switch (data[0] % 3) {
    case 0:
        loaded = z.Tateguzukeiopen(file, data[1], &why);
        break;
    case 1:
        loaded = z.Senkigouzukeiopen(file, data[1], &why);
        break;
    default:
        loaded = z.Parametzukeiopen(file, (data[1] & 1) != 0, &why);
        break;
    }
    if (!loaded) {
        RequireEmpty(z);
        Require(!why.isEmpty(), "a refusal gives its reason");
        return 0;
    }
    RequireSound(z);
    return 0;
}
