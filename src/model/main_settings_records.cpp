/*
 * Holds the program-wide instance of each settings record and puts them back to their defaults on
 * reset. Small lookups turn command, group and layer numbers into array positions. The dimension
 * settings are not held here: their accessors work on the packed image in ProgramWideRecords(), so
 * a value set through them is seen by every other reader of that image.
 */
#include "model/main_settings_records.h"

#include "model/dimension_settings.h"
#include "model/program_records.h"

#include <cstring>

RSakugaSettei SakugaSettei;
RKomandoSettei KomandoSettei;
RMemoSettei MemoSettei;
RRcWakuSettei RcWakuSettei;
RSiageSettei SiageSettei;
RFirstData3Record RFirstData3;
RRcSetteiRecord RRcSettei;
RFirstData11Record RFirstData11;
RFirstData5Record RFirstData5;
RFirstData18Record RFirstData18;
RFirstData15Record RFirstData15;
RFirstData22Record RFirstData22;
RZukeiViewSettei ZukeiViewSettei;
RDxfSettei DxfSettei;
RJwwOpenSettei JwwOpenSettei;
RRandomSettei RandomSettei;
RMokuSet MokuSetData;
RLayyaSettei Layya_settei;

namespace {

// The leader panel (cell 24) starts with its second button.
RFrameKioku InitialFrameKioku()
{
    RFrameKioku k{};
    k[24] = 1;
    return k;
}

} // namespace

RFrameKioku Frame_Kioku = InitialFrameKioku();

RCommandWritePos* RLayyaSettei::forCommand(int number)
{
    // Command 1 is entry 0 and command 38 is entry 37; 0 and 39 give null.
    if (number < 1 || number > CommandWritePosCount)
        return nullptr;
    return &commands[static_cast<size_t>(number - 1)];
}

RLayerSetting& RLayyaSettei::layer(int group, int layer)
{
    // at() checks the combined index alone, so layer must be 0-15: group 0 with layer 16 would
    // reach group 1's layer 0.
    return layers.at(static_cast<size_t>(group * 16 + layer));
}

namespace model {

uint8_t SunpoByte(int offset)
{
    return ProgramWideRecords().SunpoSet.at(static_cast<size_t>(offset));
}

void SetSunpoByte(int offset, uint8_t v)
{
    ProgramWideRecords().SunpoSet.at(static_cast<size_t>(offset)) = v;
}

float SunpoSingle(int offset)
{
    auto& image = ProgramWideRecords().SunpoSet;
    const size_t at = static_cast<size_t>(offset);
    // The sign is tested on offset itself: -1 as size_t is the largest value, and adding 4 wraps
    // it to 3, which would pass the size test.
    if (offset < 0 || at + 4 > image.size())
        return 0.0f;
    // Lowest byte first on any host: 1.0f is 0x3F800000, kept as 00 00 80 3F.
    const uint32_t bits = static_cast<uint32_t>(image[at]) | (static_cast<uint32_t>(image[at + 1]) << 8) |
                          (static_cast<uint32_t>(image[at + 2]) << 16) |
                          (static_cast<uint32_t>(image[at + 3]) << 24);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

void SetSunpoSingle(int offset, float v)
{
    auto& image = ProgramWideRecords().SunpoSet;
    const size_t at = static_cast<size_t>(offset);
    // A single that does not fit whole is dropped, with no byte written.
    if (offset < 0 || at + 4 > image.size())
        return;
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (size_t i = 0; i < 4; ++i)
        image[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

void ResetMainSettingsRecords()
{
    ResetSunpoSwitches();
    SakugaSettei = {};
    KomandoSettei = {};
    MemoSettei = {};
    RcWakuSettei = {};
    SiageSettei = {};
    RFirstData3 = {};
    RRcSettei = {};
    RFirstData11 = {};
    RFirstData5 = {};
    RFirstData18 = {};
    RFirstData15 = {};
    RFirstData22 = {};
    ZukeiViewSettei = {};
    DxfSettei = {};
    JwwOpenSettei = {};
    RandomSettei = {};
    MokuSetData = {};
    Layya_settei = {};
    // A plain {} would clear cell 24, which has to start at 1.
    Frame_Kioku = InitialFrameKioku();
}

} // namespace model
