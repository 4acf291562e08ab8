// The finish schedule's working file "siage.stc": any bytes read as the
// file. What the reader gives is what the bytes hold whole: the shown room
// only with its four bytes, at most 50 rooms, exactly as many as whole
// records follow, the held room only after all 50, and no text longer than
// its field.
#include "members/finish_schedule/finish_schedule_file.h"
#include "require.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

void RequireRoom(const members::Rsiage& r)
{
    auto fits = [](const QString& s, int most) { return s.size() <= most; };
    Require(fits(r.Kai, members::SiageShortText), "storey");
    Require(fits(r.TenzyouH, members::SiageShortText), "ceiling height");
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<size_t>(k);
        Require(fits(r.Situmei[i], members::SiageNameText), "room name");
        Require(fits(r.Habagi[i], members::SiageNameText), "skirting");
        Require(fits(r.Mawarib[i], members::SiageNameText), "cornice");
        for (const auto* a : {&r.Yuka, &r.kosikabe, &r.kabe, &r.Tenzyo, &r.Bikou})
            Require(fits((*a)[i], members::SiageFinishText), "finish");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const members::SiageStc stc =
        members::ReadSiageStc(QByteArrayView(reinterpret_cast<const char*>(data),
                                             static_cast<qsizetype>(size)));
    Require(stc.shown.has_value() == (size >= 4), "shown room");
    const size_t whole = size >= 4 ? (size - 4) / members::RsiageBytes : 0;
    Require(stc.rooms.size() == std::min<size_t>(whole, members::SiageRooms), "room count");
    Require(stc.stock.has_value() == (whole > members::SiageRooms), "held room");
    for (const members::Rsiage& r : stc.rooms)
        RequireRoom(r);
    if (stc.stock)
        RequireRoom(*stc.stock);
    return 0;
}
