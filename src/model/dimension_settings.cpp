/*
 * Gathers the dimension settings into one RSunpoSettei and spreads such a record back over the
 * places that hold them: bytes and singles at fixed offsets, the globals SakugaSettei and
 * KomandoSettei, and a few switches held only in memory. SunpoSettei and SetSunpoSettei walk the
 * same two tables, so reading and writing agree on every offset.
 */
#include "model/dimension_settings.h"

#include "model/main_settings_records.h"
#include "model/program_records.h"

#include <algorithm>

namespace model {

namespace {

// The switches of the dimension panel live as long as the program.
struct UnstoredSwitches {
    bool RuisunHan = false;
    bool HikinobiHan = false;
    double SiteiKakudo = 0;
};
UnstoredSwitches& Unstored()
{
    // Built on the first call and shared by all later ones, so a write through the returned
    // reference is seen by the next reader.
    static UnstoredSwitches u;
    return u;
}

// Where each field of the image lies, as one table both directions walk.
struct ByteField {
    uint8_t RSunpoSettei::*field;
    int offset;
};
struct SingleField {
    float RSunpoSettei::*field;
    int offset;
};

using namespace sunpo_offset;

// A field listed here is both read and written. The last three pens are placed relative to
// Pen7_Ban, one byte each, so Pen10_Ban lies at Pen7_Ban + 3.
constexpr ByteField kByteFields[] = {
    {&RSunpoSettei::strNo, strNo},
    {&RSunpoSettei::PenNo, PenNo},
    {&RSunpoSettei::TenNo, TenNo},
    {&RSunpoSettei::Kanma, Kanma},
    {&RSunpoSettei::SyosuTen, SyosuTen},
    {&RSunpoSettei::Tanbustori, Tanbustori},
    {&RSunpoSettei::Tani, Tani},
    {&RSunpoSettei::SyosuKeta, SyosuKeta},
    {&RSunpoSettei::KakuHyouZi, KakuHyouZi},
    {&RSunpoSettei::Kakuketa, Kakuketa},
    {&RSunpoSettei::Pen7_Ban, Pen7_Ban},
    {&RSunpoSettei::Pen8_Ban, Pen7_Ban + 1},
    {&RSunpoSettei::Pen9_Ban, Pen7_Ban + 2},
    {&RSunpoSettei::Pen10_Ban, Pen7_Ban + 3},
};

constexpr SingleField kSingleFields[] = {
    {&RSunpoSettei::Ataiaki, Ataiaki},     {&RSunpoSettei::AtaiDe, AtaiDe},
    {&RSunpoSettei::YaNagasa, YaNagasa},   {&RSunpoSettei::YaKakudo, YaKakudo},
    {&RSunpoSettei::a_left, a_left},       {&RSunpoSettei::a_Ycenter, a_Ycenter},
    {&RSunpoSettei::a_right, a_right},     {&RSunpoSettei::a_down, a_down},
    {&RSunpoSettei::a_Tcenter, a_Tcenter}, {&RSunpoSettei::a_up, a_up},
};

// The bytes of a radius text the settings keep.
constexpr int HankeimozimeiBytes = 6;

} // namespace

RSunpoSettei SunpoSettei()
{
    RSunpoSettei s;
    for (const ByteField& f : kByteFields)
        s.*f.field = SunpoByte(f.offset);
    for (const SingleField& f : kSingleFields)
        s.*f.field = SunpoSingle(f.offset);
    s.AtaiSen = SakugaSettei.AtaiSen;
    s.AsiAki = KomandoSettei.AsiAki;
    s.Ruisun = KomandoSettei.Ruisun;
    s.hankeimozi_type = KomandoSettei.hankeimozi_type;
    s.hankeimozimei = KomandoSettei.hankeimozimei;
    s.senkankaku = KomandoSettei.senkankaku;
    s.senkankaku1 = KomandoSettei.senkankaku1;
    const UnstoredSwitches& u = Unstored();
    s.RuisunHan = u.RuisunHan;
    s.HikinobiHan = u.HikinobiHan;
    s.SiteiKakudo = u.SiteiKakudo;
    return s;
}

// Replaces every setting, not just changed ones: to alter one field, start from the result of
// SunpoSettei, or the others are overwritten with whatever the record holds.
void SetSunpoSettei(const RSunpoSettei& s)
{
    for (const ByteField& f : kByteFields)
        SetSunpoByte(f.offset, s.*f.field);
    for (const SingleField& f : kSingleFields)
        SetSunpoSingle(f.offset, s.*f.field);
    SakugaSettei.AtaiSen = s.AtaiSen;
    KomandoSettei.AsiAki = s.AsiAki;
    KomandoSettei.Ruisun = s.Ruisun;
    KomandoSettei.hankeimozi_type = s.hankeimozi_type;
    // The limit counts CP932 bytes, not characters: three double-byte characters already fill the
    // six, so a longer text reads back shorter than it was set.
    KomandoSettei.hankeimozimei = CutToCp932Bytes(s.hankeimozimei, HankeimozimeiBytes);
    KomandoSettei.senkankaku = s.senkankaku;
    KomandoSettei.senkankaku1 = s.senkankaku1;
    UnstoredSwitches& u = Unstored();
    u.RuisunHan = s.RuisunHan;
    u.HikinobiHan = s.HikinobiHan;
    u.SiteiKakudo = s.SiteiKakudo;
}

void ResetSunpoSwitches()
{
    // Back to false, false and 0; the settings stored elsewhere keep their values.
    Unstored() = UnstoredSwitches{};
}

uint8_t SunpoStyleNo(uint8_t styleNo)
{
    // Only the upper end is limited; 0 passes through unchanged.
    return std::min(styleNo, SunpoMaxStyleNo);
}

} // namespace model
