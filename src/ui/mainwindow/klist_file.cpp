/*
 * Fills the area-table fields of the shared settings record in one pass, each key with its own
 * default beside it, and then has the ini file written.
 */
#include "ui/mainwindow/klist_file.h"

#include "kernel/parse.h"
#include "model/main_settings_records.h"
#include "platform/ini_file.h"

#include <algorithm>

namespace ui {

bool klist_ini_read(const QString& exePath)
{
    platform::IniFile ini(exePath + QLatin1String(KListFileName));
    RFirstData22Record& r = RFirstData22;
    auto integer = [&](const char* section, const char* key, int32_t def) {
        return StrToIntDef(ini.readString(section, key), def);
    };
    // Clamped before the cast, because narrowing alone would wrap: 300 is stored as 255, not 44,
    // and -1 as 0, not 255.
    auto byte = [&](const char* key, int32_t def) {
        return static_cast<uint8_t>(std::clamp<int32_t>(integer("Skobarikei", key, def), 0, 255));
    };
    r.Sikichi_fgo = ini.readString("sikichidata", "fugo", QStringLiteral("Pt-"));
    r.SMen_Ban = integer("sikichidata", "kaisi_no", 1);
    r.Sikichi_hyouziketa = byte("keta", 2);
    r.Sikichi_tani = byte("tani", 1);
    r.SYa_Typ = byte("ya_syu", 2);
    r.SGen_Typ = byte("gen_syu", 2);
    r.SGen_Hyouzi = byte("gen_hyozi", 1);
    r.susiki_zatyp = byte("za_type", 1);
    r.sencol_no = byte("sencol_no", 1);
    r.hyocol_no = byte("hyoucol_no", 1);
    r.enco1_no = byte("encol_no", 1);
    r.str_no = byte("moji_no", 1);
    r.Sikichi_h = StrToFloatDef(ini.readString("Skobarikei", "hyou_h"), 5.5);
    r.clip_out = integer("Skobarikei", "clip_out", 0) != 0;
    r.kiri_age = byte("kiri_age", 0);
    // The record is already filled here, so a false result concerns the write alone and the values
    // read above stay in force.
    return ini.updateFile();
}

} // namespace ui
