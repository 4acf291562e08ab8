// Settings files of the basic-settings dialog: the version-100 reader and
// the older-layout reader. A record read whole must write a stream that
// reads back to the same bytes; a refused stream leaves the record as it
// was.
#include "model/basic_settings_file.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    Tsyoki_data sd;
    sd.pwno = 1234;
    if (model::ReadBasicSettingsFile(bytes, sd) == model::BasicSettingsFileRead::Read) {
        const QByteArray written = model::WriteBasicSettingsFile(sd);
        Tsyoki_data again;
        if (model::ReadBasicSettingsFile(written, again) != model::BasicSettingsFileRead::Read ||
            model::WriteBasicSettingsFile(again) != written)
            std::abort();
    } else if (sd.pwno != 1234) {
        std::abort();
    }

    for (bool withNames : {false, true}) {
        model::OlderBasicSettings older;
        older.textPrintMode = 1234;
        if (!model::ReadOlderBasicSettingsFile(bytes, withNames, older) &&
            older.textPrintMode != 1234)
            std::abort();
    }
    return 0;
}
