#pragma once
// What the site-area tests share: the area settings as a fresh program
// loads them (given back after each test), text styles of a known size, and
// the points and lines of small boundaries.

#include "model/main_settings_records.h"
#include "model/text_style.h"

#include <gtest/gtest.h>

#include <QString>

namespace sitearea_test {

// The settings of a first start: coordinates in survey axes, labels "Pt-",
// pens 1, style 1, two decimals, metres, signs from 1, heights in line type
// 2, bases in line type 2, no clipboard, truncation, rows 5.5 mm high.
inline RFirstData22Record FirstStartSettings()
{
    RFirstData22Record r;
    r.susiki_tanni = 3;
    r.Sikichi_h = 5.5;
    r.susiki_zatyp = 1;
    r.Sikichi_fgo = QStringLiteral("Pt-");
    r.sencol_no = 1;
    r.hyocol_no = 1;
    r.enco1_no = 1;
    r.str_no = 1;
    r.Sikichi_hyouziketa = 2;
    r.Sikichi_tani = 1;
    r.SMen_Ban = 1;
    r.SYa_Typ = 2;
    r.SGen_Typ = 2;
    r.SGen_Hyouzi = 1;
    r.clip_out = false;
    r.kiri_age = 0;
    return r;
}

// Style 1: characters 3 mm wide and high, no spacing; style 2 twice as
// large with a spacing of 0.5 mm.
inline TRRmoziretu2 Styles()
{
    TRRmoziretu2 s{};
    s[1].Haba = 30;
    s[1].takasa = 30;
    s[2].Haba = 60;
    s[2].takasa = 60;
    s[2].Pitch = 5;
    return s;
}

// The settings of a first start for the test, the program's own back after.
struct SiteAreaSettings : ::testing::Test {
    RFirstData22Record saved;
    void SetUp() override
    {
        saved = RFirstData22;
        RFirstData22 = FirstStartSettings();
    }
    void TearDown() override { RFirstData22 = saved; }
};

} // namespace sitearea_test
