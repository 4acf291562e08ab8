// Clipboard stocks come from other instances and other programs: reading any
// block must either refuse it or hand over exactly Data_kazu sound records and
// a readable string section, and what was read must write and read back the
// same.
#include "model/clipboard_transfer.h"
#include "model/rdata.h"
#include "platform/byte_io.h"
#include "platform/clipboard.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

bool ReadAll(TDDGObject& o, std::vector<Rdata>& recs, QStringList& strings)
{
    platform::ByteReader rd = o.M().Reader();
    for (int32_t i = 0; i < o.Data_kazu(); ++i) {
        Rdata r;
        if (!model::ReadRdataImage(rd, r))
            return false;
        recs.push_back(r);
    }
    return model::ReadStockStrings(rd, strings);
}

// Writes the records and strings as stock `no` with the header of `from`,
// reads it back and checks the header came through.
bool Rewrite(platform::Clipboard& clip, const TDDGObject& from, const std::vector<Rdata>& recs,
             const QStringList& strings, uint8_t no, std::vector<Rdata>& outRecs,
             QStringList& outStrings)
{
    TDDGObject w(clip);
    for (const Rdata& r : recs)
        w.DataInput(r, static_cast<int32_t>(recs.size()), 0, 0, from.Fkakudo, from.FBai_x,
                    from.FBai_y, from.FMaeGrupe_Scale, from.FMymoziretu);
    if (recs.empty()) { // no figure: nothing is put, and nothing to compare
        outStrings = strings;
        return true;
    }
    w.SList() = strings;
    w.CopyToClipBoad(no);
    TDDGObject again(clip);
    again.DataOutput(TRRmoziretu2{}, no);
    if (again.Data_kazu() != static_cast<int32_t>(recs.size()) ||
        again.Mymoziretu() != from.FMymoziretu)
        return false;
    return ReadAll(again, outRecs, outStrings);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::MemoryClipboardBackend backend;
    platform::Clipboard clip(backend);
    clip.SetData(model::StockFormatName(0),
                 QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    TDDGObject o(clip);
    try {
        o.DataOutput(TRRmoziretu2{}, 0);
    } catch (const model::StockReadError&) {
        if (o.Data_kazu() != 0 || o.M().Size() != 0)
            __builtin_trap();
        return 0;
    }
    std::vector<Rdata> recs;
    QStringList strings;
    if (!ReadAll(o, recs, strings))
        __builtin_trap();
    for (const Rdata& r : recs) {
        if (r.glp > 15 || r.lay > 15 || r.flg != 0 || r.Pflg != 0)
            __builtin_trap();
        if (r.isText() && (r.s < 0 || r.s >= strings.size() || r.no > 60))
            __builtin_trap();
    }
    for (int s = 1; s <= 60; ++s) {
        const int32_t m = o.MoziBanHen(s);
        if (m < 1 || m > 10)
            __builtin_trap();
    }

    // Written again and read back, a stock stays the same. The first pass
    // may quiet signalling NaNs (positions are moved by the base point), so
    // the second and third generations are compared.
    std::vector<Rdata> recs2, recs3;
    QStringList strings2, strings3;
    if (!Rewrite(clip, o, recs, strings, 1, recs2, strings2) || recs2.size() != recs.size() ||
        strings2 != strings)
        __builtin_trap();
    if (!Rewrite(clip, o, recs2, strings2, 2, recs3, strings3) || recs3.size() != recs.size() ||
        strings3 != strings)
        __builtin_trap();
    for (size_t i = 0; i < recs2.size(); ++i)
        if (!SameRecordBytes(recs2[i], recs3[i]))
            __builtin_trap();
    return 0;
}
