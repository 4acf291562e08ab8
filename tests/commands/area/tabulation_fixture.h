#pragma once
// What the tabulation tests share: the wall-quantity settings as a fresh
// program loads them (given back after each test), text styles of a known
// size, and figure records.

#include "commands/area/tabulation_object.h"
#include "model/main_settings_records.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace tabulation_test {

// The settings of a first start: metres with two decimals, the multipliers
// 1.0, 1.5, 2.0, 2.5, 3.0, 4.0 of pens 1-6, the existing wall quantity on,
// side-end line types 2 (upper, left) and 5 (lower, right), no Y swap.
inline void FirstStartSettings(RSakugaSettei& s)
{
    s.KabeTani = 0;
    s.KabeKeta = 1;
    s.Bairitu1 = 1.0;
    s.Bairitu2 = 1.5;
    s.Bairitu3 = 2.0;
    s.Bairitu4 = 2.5;
    s.Bairitu5 = 3.0;
    s.Bairitu6 = 4.0;
    s.SonZaiKei = true;
    s.YHanten = false;
    s.Typx_u = s.Typy_u = 2;
    s.Typx_d = s.Typy_d = 5;
}

// Style 1: characters 3 mm wide and high, no spacing; style 2: the same with
// 1 mm spacing.
inline TRRmoziretu2 Styles()
{
    TRRmoziretu2 t{};
    t[1].Haba = 30;
    t[1].takasa = 30;
    t[1].Pitch = 0;
    t[2] = t[1];
    t[2].Pitch = 10;
    return t;
}

struct TabulationSettings : ::testing::Test {
    RSakugaSettei saved;
    void SetUp() override
    {
        saved = SakugaSettei;
        FirstStartSettings(SakugaSettei);
    }
    void TearDown() override { SakugaSettei = saved; }

    // A tabulation of `kind` in group 3, layer 4, style 1.
    static TKaberyouobj Make(uint8_t kind, double scale = 1)
    {
        return TKaberyouobj(3, 4, Styles(), 1, scale, kind);
    }
};

inline Rdata Line(double x1, double y1, double x2, double y2, uint8_t col = 1, uint8_t typ = 1)
{
    Rdata r;
    r.ztyp = DrSen;
    r.typ = typ;
    r.col = col;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

inline Rdata Arc(double r, double start, double end, uint8_t col = 1, uint8_t typ = 1,
                 double henpei = 1)
{
    Rdata a;
    a.ztyp = Dren;
    a.typ = typ;
    a.col = col;
    a.r = r;
    a.henpei = henpei;
    a.kaisikaku = start;
    a.syurokaku = end;
    return a;
}

inline Rdata Text(int32_t s)
{
    Rdata t;
    t.ztyp = DrMozi;
    t.typ = 1;
    t.col = 1;
    t.s = s;
    return t;
}

// The strings of the table's texts, in record order.
inline QStringList Texts(const TKaberyouobj& o)
{
    QStringList out;
    for (const Rdata& r : o.HyouData)
        if (r.ztyp == DrMozi)
            out << o.HyouStrData.value(r.s);
    return out;
}

} // namespace tabulation_test
