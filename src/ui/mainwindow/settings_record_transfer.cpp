/*
 * Carries settings both ways between the record `win.sd` and the places that use them: the window,
 * the canvas and the program-wide records. ini_load_set gathers them into the record, and
 * sd_cadbox_copy hands them out again, so a setting added to one function usually needs its
 * counterpart in the other. Gathering also writes a little outside the record: the window's widths
 * of pens 1-10 and the start colours of the native, JWW and DXF settings. On the way out, many
 * integer fields are clamped to the byte range.
 */
#include "ui/mainwindow/settings_record_transfer.h"

#include "canvas/settings_copy.h"
#include "canvas/tcadbox.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "ui/mainwindow/main_window_fields.h"

#include <algorithm>

namespace ui {

namespace {

// Saturates where a bare cast would wrap: 300 becomes 255 rather than 44, and -5 becomes 0 rather
// than 251.
uint8_t Byte(int32_t v) { return static_cast<uint8_t>(std::clamp<int32_t>(v, 0, 255)); }

// The pen-width set in use; a set number the program never writes (over 2)
// reads as the last set.
size_t PenSet(int32_t n) { return static_cast<size_t>(std::clamp<int32_t>(n, 0, 2)); }

using namespace model::sunpo_offset;

} // namespace

void ini_load_set(MainWindowFields& win, const TcadBox& box)
{
    Tsyoki_data& sd = win.sd;
    // 1-2. Pen widths.
    for (size_t i = 0; i < 30; ++i)
        sd.spen_w[i] = win.pen_w[i];
    sd.pwno = win.ppen_wno;
    // Set n holds pens 1-10 at indexes n * 10 to n * 10 + 9. Set 1 reads pen_w[10] to pen_w[19]; a
    // set number of 7 reads as set 2 and ends at pen_w[29], the last of the 30.
    const size_t set = PenSet(win.ppen_wno);
    for (size_t p = 1; p <= 10; ++p) {
        const uint8_t w = win.pen_w[set * 10 + p - 1];
        sd.Pen_width[p] = w;
        win.ppen_w[p] = w;
    }
    // 3-7. Styles, fonts, colours, point radii and switches.
    sd.SMoziRetu = box.FMyMoziRetu;
    sd.kbFont = box.kobetuFont;
    sd.Pen_color = box.Pen_color;
    sd.PrPen_color = box.PrPen_color;
    sd.PriMOkime = box.FpriMoziOkime;
    sd.gcolor = box.Color;
    // Must be filled before the read options, JwwOpenSettei and DxfSettei further down, which take
    // their start colour from it.
    sd.syo_gcolor = box.Color;
    sd.Sentakucol = box.FSentakucol;
    sd.Sentakucol2 = box.FSentakucol2;
    sd.Sentakucol3 = box.FSentakucol3;
    sd.Sentakucol4 = box.FSentakucol4;
    sd.Ringcol = box.FRingcol;
    sd.Gridcolor1 = box.FGridcolor1;
    sd.Gridcolor2 = box.FGridcolor2;
    sd.Pen_Tenkei = box.Pen_Tenkei;
    sd.RingHan = box.FRing_han;
    sd.PrintMoziiro = box.FPrintMoziiro;
    sd.Printseniro = box.FPrintSeniro;
    sd.PrintMozino = box.FPrintMozino;
    sd.PrintSenno = box.FPrintSenno;
    sd.DridoL1 = box.FDridoL1;
    sd.DridoL2 = box.FDridoL2;
    sd.DGamen_LR = box.FDGamen_LR;
    sd.Upsensentaku = box.FUpsensentaku;
    sd.Dothyouzi = box.FDothyouzi;
    // 8. Pens 7-10 of the dimensions.
    sd.Pen7_HozonBan = model::SunpoByte(Pen7_Ban);
    sd.Pen8_HozonBan = model::SunpoByte(Pen7_Ban + 1);
    sd.Pen9_HozonBan = model::SunpoByte(Pen7_Ban + 2);
    sd.Pen10_HozonBan = model::SunpoByte(Pen7_Ban + 3);
    // 9-10. What opened native and JWW files may replace.
    model::NativeReadOptions& ro = model::ProgramWideRecords().ReadOptions;
    // `ro` is a reference, so setting defaultColor through it below changes the program-wide
    // record itself.
    sd.FontMei_Han = ro.fontNames;
    sd.Mozicol_Han = ro.textColours;
    sd.MoziFutosa_Han = ro.textWeights;
    sd.Sencol_Han = ro.lineColours;
    sd.SenHaba_Han = ro.printWidths;
    sd.Gamencol_Han = ro.background;
    ro.defaultColor = sd.syo_gcolor;
    sd.jFontMei_Han = JwwOpenSettei.fontNames;
    sd.jSencol_Han = JwwOpenSettei.colours;
    sd.jGamencol_Han = JwwOpenSettei.background;
    JwwOpenSettei.startBackground = sd.syo_gcolor;
    // 11-12.
    sd.hozyosen_del = KomandoSettei.hozyosen_del;
    sd.wheel_typ = box.FWheel_typ;
    sd.wheel_kasoku = box.FWheel_kasoku;
    sd.key_kasoku = box.Fkey_kasoku;
    sd.T_time = win.t_time;
    sd.tensen_mabiki = box.Ftensen_mabiki;
    // 13-14.
    sd.Betanuri = box.Betanuri;
    sd.Hozyo_Out = DxfSettei.out1;
    sd.En_Henkan = DxfSettei.out2;
    sd.Gamen_Nomi = DxfSettei.out3;
    DxfSettei.startBackground = sd.syo_gcolor;
    // 15-17.
    sd.syo_yosiNo = win.Syo_Papano;
    sd.Sen_kitemindex = KomandSet2.Kakudo_goto_index;
    sd.syo_MoziNo = box.FMozi_No;
    sd.FLayer_Hozi = KomandSet3.File_Layer;
    sd.CLayer_Hozi = KomandSet3.Copy_Layer;
    sd.jwLayer_Hozi = MemoSettei.jwzu_Layer;
    sd.RyLayer_Hozi = MemoSettei.Ryzu_Layer;
    for (size_t i = 0; i < 11; ++i)
        sd.jww_Mozi_PenNo[i] = KomandoSettei.Mozi_PenNo[i];
    sd.BitDrawtyp = box.FBitDrawtyp;
    sd.Bittukatyp = box.FBittukatyp;
    sd.jpgtobmp = box.Fjpgtobmp;
}

void sd_cadbox_copy(MainWindowFields& win, TcadBox& _cadbox, bool _shelview)
{
    // A view of the record, not a copy. The writes to `win` below go to other fields, so the
    // canvas step still gets the record's own values, not the clamped ones.
    const Tsyoki_data& sd = win.sd;
    // 1-2. The window's pen widths; the canvas takes sd's widths of pens 1-10.
    for (size_t i = 0; i < 30; ++i)
        win.pen_w[i] = Byte(sd.spen_w[i]);
    const size_t set = PenSet(sd.pwno);
    // The window gets the clamped set number, so it names the set its ten widths are taken from.
    win.ppen_wno = static_cast<uint8_t>(set);
    for (size_t p = 1; p <= 10; ++p)
        win.ppen_w[p] = win.pen_w[set * 10 + p - 1];
    // 2-7, 9-11: everything the canvas takes.
    ::sd_cadbox_copy(sd, _cadbox);
    // 8. The program-wide settings.
    if (!_shelview) {
        // With `_shelview` set, this whole block is skipped: the canvas and window change, while
        // the program-wide records keep their values.
        model::SetSunpoByte(Pen7_Ban, Byte(sd.Pen7_HozonBan));
        model::SetSunpoByte(Pen7_Ban + 1, Byte(sd.Pen8_HozonBan));
        model::SetSunpoByte(Pen7_Ban + 2, Byte(sd.Pen9_HozonBan));
        model::SetSunpoByte(Pen7_Ban + 3, Byte(sd.Pen10_HozonBan));
        model::NativeReadOptions& ro = model::ProgramWideRecords().ReadOptions;
        ro.fontNames = sd.FontMei_Han;
        ro.textColours = sd.Mozicol_Han;
        ro.textWeights = sd.MoziFutosa_Han;
        ro.lineColours = sd.Sencol_Han;
        ro.printWidths = sd.SenHaba_Han;
        ro.background = sd.Gamencol_Han;
        // One colour feeds three places, here and in the JWW and DXF settings; a change to one
        // must keep them equal.
        ro.defaultColor = sd.syo_gcolor;
        JwwOpenSettei.fontNames = sd.jFontMei_Han;
        JwwOpenSettei.colours = sd.jSencol_Han;
        JwwOpenSettei.background = sd.jGamencol_Han;
        JwwOpenSettei.startBackground = sd.syo_gcolor;
        DxfSettei.out1 = sd.Hozyo_Out;
        DxfSettei.out2 = sd.En_Henkan;
        DxfSettei.out3 = Byte(sd.Gamen_Nomi);
        KomandoSettei.hozyosen_del = sd.hozyosen_del;
        KomandSet2.Kakudo_goto_index = Byte(sd.Sen_kitemindex);
        KomandSet3.File_Layer = Byte(sd.FLayer_Hozi);
        KomandSet3.Copy_Layer = Byte(sd.CLayer_Hozi);
        MemoSettei.jwzu_Layer = Byte(sd.jwLayer_Hozi);
        MemoSettei.Ryzu_Layer = Byte(sd.RyLayer_Hozi);
        for (size_t i = 0; i < 11; ++i)
            KomandoSettei.Mozi_PenNo[i] = Byte(sd.jww_Mozi_PenNo[i]);
    }
    // 9, 12.
    win.t_time = sd.T_time;
    // Keeps the paper number within 0 to PaperCount - 1: a negative number gives the first paper,
    // one too large the last.
    win.Syo_Papano = static_cast<uint8_t>(std::clamp<int32_t>(sd.syo_yosiNo, 0, PaperCount - 1));
}

} // namespace ui
