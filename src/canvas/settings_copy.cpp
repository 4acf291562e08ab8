/*
 * Carries drawing settings across in two one-way, field-by-field copies: from a settings record
 * into a canvas, and from one canvas into another that serves as a preview. The first takes whole
 * colour tables but widths pen by pen; the second takes colours pen by pen and no widths. Only the
 * first asks the host for a repaint, and only when the background colour differs, so other changes
 * show at the next paint.
 */
#include "canvas/settings_copy.h"

#include "canvas/tcadbox.h"
#include "model/settings_record.h"

void sd_cadbox_copy(const Tsyoki_data& sd, TcadBox& cadbox)
{
    // Pens 0 and 11-256 keep the canvas's own widths.
    for (size_t p = 1; p <= 10; ++p)
        cadbox.Pen_width[p] = sd.Pen_width[p];
    cadbox.FMyMoziRetu = sd.SMoziRetu;
    cadbox.kobetuFont = sd.kbFont;
    cadbox.Pen_color = sd.Pen_color;
    cadbox.PrPen_color = sd.PrPen_color;
    cadbox.Pen_Tenkei = sd.Pen_Tenkei;
    cadbox.FpriMoziOkime = sd.PriMOkime;
    // Compared before the assignment below; afterwards the two colours would be equal and no
    // repaint would be requested.
    const bool newBackground = cadbox.Color != sd.gcolor;
    cadbox.Color = sd.gcolor;
    cadbox.FSentakucol = sd.Sentakucol;
    cadbox.FSentakucol2 = sd.Sentakucol2;
    cadbox.FSentakucol3 = sd.Sentakucol3;
    cadbox.FSentakucol4 = sd.Sentakucol4;
    cadbox.FRingcol = sd.Ringcol;
    cadbox.FGridcolor1 = sd.Gridcolor1;
    cadbox.FGridcolor2 = sd.Gridcolor2;
    // The settings keep these within the canvas fields' ranges; the fields
    // take them unchanged.
    cadbox.FRing_han = static_cast<uint8_t>(sd.RingHan);
    // These casts keep only the low bits: 256 would arrive as 0, so a wider settings range needs
    // wider canvas fields too.
    cadbox.FPrintMoziiro = static_cast<uint8_t>(sd.PrintMoziiro);
    cadbox.FPrintSeniro = static_cast<uint8_t>(sd.Printseniro);
    cadbox.FPrintMozino = static_cast<uint8_t>(sd.PrintMozino);
    cadbox.FPrintSenno = static_cast<uint8_t>(sd.PrintSenno);
    cadbox.FDridoL1 = static_cast<uint16_t>(sd.DridoL1);
    cadbox.FDridoL2 = static_cast<uint16_t>(sd.DridoL2);
    cadbox.FDGamen_LR = sd.DGamen_LR;
    cadbox.FUpsensentaku = sd.Upsensentaku;
    cadbox.FDothyouzi = sd.Dothyouzi;
    cadbox.FWheel_typ = sd.wheel_typ;
    cadbox.FWheel_kasoku = sd.wheel_kasoku;
    cadbox.Fkey_kasoku = sd.key_kasoku;
    cadbox.Ftensen_mabiki = sd.tensen_mabiki;
    cadbox.Betanuri = sd.Betanuri;
    cadbox.FMozi_No = static_cast<uint8_t>(sd.syo_MoziNo);
    cadbox.FBitDrawtyp = sd.BitDrawtyp;
    cadbox.FBittukatyp = static_cast<uint8_t>(sd.Bittukatyp);
    cadbox.Fjpgtobmp = sd.jpgtobmp;
    // A canvas without a host takes the settings without asking for a repaint.
    if (newBackground && cadbox.host)
        cadbox.host->invalidateAll();
}

void CopyPreviewLook(const TcadBox& from, TcadBox& to)
{
    // The target's table sets the count, so the source needs at least as many styles.
    for (size_t n = 0; n < to.FMyMoziRetu.size(); ++n) {
        Rmoziretu2& t = to.FMyMoziRetu[n];
        const Rmoziretu2& f = from.FMyMoziRetu[n];
        t.col = f.col;
        t.Pcol = f.Pcol;
        t.PBcol = f.PBcol;
        t.Haba = f.Haba;
        t.takasa = f.takasa;
        t.Pitch = f.Pitch;
        t.Futosa = f.Futosa;
        t.itaric = f.itaric;
        // Font names are cut to 80 characters; shorter ones pass whole.
        t.fontname = f.fontname.left(80);
        t.Pfontname = f.Pfontname.left(80);
    }
    for (size_t p = 1; p <= 10; ++p)
        to.Pen_color[p] = from.Pen_color[p];
    for (size_t i = 1; i <= 5; ++i)
        to.kobetuFont.fontname[i] = from.kobetuFont.fontname[i].left(80);
    to.Color = from.Color;
    to.FRingcol = from.FRingcol;
    to.FRing_han = from.FRing_han;
    to.FSentakucol = from.FSentakucol;
    to.FSentakucol2 = from.FSentakucol2;
    to.FSentakucol3 = from.FSentakucol3;
    to.FSentakucol4 = from.FSentakucol4;
    // Arcd_2d reads this flag to choose between GDI and Direct2D.
    to.FDi2D_han = from.FDi2D_han;
    to.FDothyouzi = true;
}
