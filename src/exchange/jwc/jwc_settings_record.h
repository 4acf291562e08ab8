#pragma once
// The dimension and text-offset settings a JWC file carries, as the fields of
// the program's dimension settings record (model::ProgramRecords::SunpoSet):
// the same fields in the same order, bytes, singles and one 16-bit value
// packed from offset 0 (sunpomozi_point) to 125 (subugamen4_bai).

#include "exchange/jwc/jwc_data.h"
#include "model/program_records.h"

namespace jwc {

// Calls `f` on each field of the record in its order, with its offset.
template <class Fields, class F>
void EachSunpoField(Fields& o, F&& f)
{
    int at = 0;
    const auto field = [&](auto& v) {
        f(v, at);
        at += static_cast<int>(sizeof(v));
    };
    field(o.sunpomozi_point);
    field(o.sunposencolor_point);
    field(o.sunpotencolor_point);
    field(o.sunpo_hanare);
    field(o.hikidasisen_tositu);
    field(o.yazirusi_nagasa);
    field(o.yazirusi_kakudo);
    field(o.hankei_ichi);
    field(o.sunpo_kanma);
    field(o.sunpo_fdou);
    field(o.sunpotan_keizyo);
    field(o.sunpochi_tani);
    field(o.sunpo_hyouziketa);
    field(o.yokomozi_leftzure);
    field(o.yokomozi_nakazure);
    field(o.yokomozi_rightzure);
    field(o.tatemozi_downzure);
    field(o.tatemozi_nakazure);
    field(o.tatemozi_upzure);
    field(o.bunhenmozisu_sitei);
    field(o.yokomozi_kizyunten);
    field(o.tatemozi_kizyunten);
    field(o.fukusen_kankaku);
    field(o.saveleftdown_x);
    field(o.saveleftdown_y);
    field(o.savegamenvew_bai);
    for (auto& v : o.subugamen)
        field(v);
}

// Offset of the last field, subugamen4_bai.
inline constexpr int LastSunpoFieldOffset = 125;

// The fields into the record's image, and back (little-endian).
void ToSunpoSet(const JwcFields& o, model::SunpoSetImage& img);
void FromSunpoSet(const model::SunpoSetImage& img, JwcFields& o);

} // namespace jwc
