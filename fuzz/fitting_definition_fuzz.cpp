// Fitting definition files come from anywhere (library folders, other
// installations): any bytes, decoded as the callers decode a file, built for
// placing and as a preview. The first byte picks the view (its low two bits;
// 3 is a view that builds nothing) and the fitting (the rest). Whatever the
// text, each build gives as many records as it counts, of the kinds of its
// view, finite, on layers 0-F, texts in one of the 61 styles, each indexed
// by its own entry of the texts; the preview leaves the settings record as
// it was.
#include "commands/members/figures/fitting_definition.h"
#include "model/main_settings_records.h"
#include "model/rdata.h"
#include "model/text_style.h"
#include "platform/text_file.h"
#include "require.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

void RequireSound(const TTateguHeiDanobj& b, uint8_t view)
{
    Require(b.kazu == static_cast<int32_t>(b.TTateguData.size()), "record count");
    int32_t texts = 0;
    for (const Rdata& r : b.TTateguData) {
        Require(FiniteFigure(r), "finite record");
        Require(r.lay <= 15 && r.glp == 0, "layer");
        if (view == 2) {
            Require(r.ztyp == DrSen || r.ztyp == Dren || r.ztyp == DrMozi || r.ztyp == DrTen, "kind");
        } else {
            Require(r.ztyp == DrSen || r.ztyp == Dren, "kind");
        }
        if (r.ztyp == Dren)
            Require(r.henpei == 1 && !(r.r < 0), "arc radius and flattening");
        if (r.ztyp == DrMozi) {
            Require(r.s == texts++, "text index");
            Require(r.no < TextStyleCount, "text style");
        }
    }
    Require(texts == b.StrData().size(), "texts");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t view = data[0] & 3;
    const uint8_t fitting = data[0] >> 2;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QStringList lines =
        platform::TextFile::SplitLines(platform::TextFile::Decode(bytes, platform::TextEncoding::Cp932));

    RFirstData5 = RFirstData5Record{};
    RFirstData5.Tate_Type = view;
    RFirstData5.Taichi_ban = fitting;
    {
        TTateguHeiDanobj b(50);
        b.HeimenKeisan(lines);
        RequireSound(b, view);
    }

    RFirstData5 = RFirstData5Record{};
    RFirstData5.Tate_Type = view;
    const RFirstData5Record before = RFirstData5;
    TTateguHeiDanobj b(50);
    b.HeimenKeisanview(lines, fitting, 800);
    RequireSound(b, view);
    Require(b.TateguSousu() == -1 || b.TateguSousu() >= 2 || b.TateguSousu() == 0, "fitting count");
    Require(RFirstData5.TaMikomi == before.TaMikomi && RFirstData5.TaWakuHaba == before.TaWakuHaba,
            "settings untouched by the preview");
    return 0;
}
