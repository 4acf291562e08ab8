// Line-symbol definition files come from anywhere (library folders, other
// installations): any bytes, decoded as the browser decodes a file, read as
// definition text. The first byte picks the symbol. Whatever the text, the
// build gives as many records as it counts, of the four kinds it makes, on
// layers 0-F, and every label it holds indexed by its text record.
#include "commands/members/figures/line_symbol_definition.h"
#include "platform/text_file.h"
#include "require.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t symbol = data[0];
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QStringList lines =
        platform::TextFile::SplitLines(platform::TextFile::Decode(bytes, platform::TextEncoding::Cp932));
    TSenkigouobj s(1);
    for (Rmoziretu2& st : s.MoziRetu) {
        st.Haba = 30;
        st.takasa = 30;
        st.Pitch = 5;
    }
    s.Senkiview(lines, symbol, 0, 1, 1, 0);
    Require(s.kazu == static_cast<int32_t>(s.TSenkiData.size()), "record count");
    int32_t texts = 0;
    for (const Rdata& r : s.TSenkiData) {
        Require(r.ztyp == DrSen || r.ztyp == Dren || r.ztyp == DrMozi || r.ztyp == DrTen, "kind");
        Require(r.lay <= 15, "layer");
        if (r.ztyp == DrMozi) {
            Require(r.s == texts++, "text index");
            Require(r.no == 3, "text style");
        }
        if (r.ztyp == Dren)
            Require(!(r.r < 0) && r.henpei != 0, "arc radius and flattening");
    }
    Require(texts == s.StrData().size(), "labels");
    return 0;
}
