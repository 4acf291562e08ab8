// Leaving and entering the canvas. Rubber bands are XOR drawings that the
// mode handlers erase at the next mouse move; once the pointer has left no
// move arrives, so the canvas erases the cursor ring and the running
// command's band itself.

#include "canvas/shapes.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"

namespace {

// A band position that was never drawn: a later erase there lies far
// outside any view.
constexpr Tpointdbl kNotDrawn{-50000, -50000};

bool IsRangeMode(Sbuttontype mode)
{
    switch (mode) {
    case dtHani:
    case dtHanipgc:
    case dthanipgm:
    case dtHaniCopy:
    case dtHaniMove:
    case dtKiritoriHani:
    case dtKiritorisakuzyo:
    case dtHaniGaibu:
    case dtHachiHani: return true;
    default: return false;
    }
}

// The turned-rectangle angle of the rectangle commands, one step into
// [0, 360).
double BoxAngle(const RkoteiSun& p)
{
    double a = p.H_kakudo + p.Zikukaku;
    if (a >= 360)
        a -= 360;
    else if (a < 0)
        a += 360;
    return a;
}

} // namespace

void TcadBox::CMMouseEnter()
{
    Ring_NaiGai = false;
    if (FSakuga_Click)
        FSakuga_Click(*this);
}

void TcadBox::CMMouseLeave() { Rubber_Kesi(); }

void TcadBox::Rubber_Kesi()
{
    if (Ring_NaiGai)
        return;
    Ring_Draw();
    Ring_NaiGai = true;
    Ring_Switch = true;

    // Every band is erased with a solid XOR pen of width 1, its colour passed
    // through XorPenColor once the pen is in XOR mode (xorPen), or set as an
    // explicit XOR with the background (xorPenAs). The pen goes back to copy
    // mode after the erase.
    const auto xorPenAs = [this](TColor c) {
        FCanvas.Pen.Mode = platform::pmXor;
        FCanvas.Pen.Style = platform::psSolid;
        FCanvas.Pen.Width = 1;
        FCanvas.Pen.Color = c;
    };
    const auto xorPen = [this, &xorPenAs](TColor c) {
        xorPenAs(c);
        FCanvas.Pen.Color = XorPenColor(c);
    };
    const auto copyPen = [this] { FCanvas.Pen.Mode = platform::pmCopy; };
    const auto segment = [this](const Tpointdbl& a, const Tpointdbl& b, uint8_t typ) {
        SenTos(a.x, a.y, b.x, b.y, typ, FCanvas);
    };
    const auto segmentOf = [this](const TpointDblDbl& s, uint8_t typ) {
        SenTos(s.x1, s.y1, s.x2, s.y2, typ, FCanvas);
    };

    const Sbuttontype mode = FButonType;
    if (IsRangeMode(mode)) {
        if (!S_Switch)
            return;
        if (!P_Switch) {
            xorPenAs(FSentakucol ^ Color);
            BoxSenTod4a(Dstart.x, Dstart.y, Dold.x, Dold.y, SunPo.Zikukaku);
            copyPen();
        }
        Dold = Dstart;
        return;
    }

    switch (mode) {
    case dtDraf:
        if (!S_Switch)
            return;
        xorPen(Pen_color[FPencol]);
        segment(Dstart, Dold, FPentyp);
        copyPen();
        P_Switch = true;
        Dold = Dstart;
        return;
    case dtSen: {
        if (!S_Switch)
            return;
        const Rdata& z = SunPo.ZokuSeiData;
        xorPen(Pen_color[z.col]);
        segment(Dstart, Dold, static_cast<uint8_t>(z.typ + 100));
        copyPen();
        P_Switch = true;
        Dold = Dstart;
        return;
    }
    case dtBoxSen:
        if (!S_Switch)
            return;
        xorPen(Pen_color[FPencol]);
        BoxSenTod2(Dstart.x, Dstart.y, Dold.x, Dold.y, BoxAngle(SunPo), FCanvas);
        copyPen();
        P_Switch = true;
        Dold = Dstart;
        return;
    case dtBoxsunpo:
        if (P_Switch)
            return;
        xorPen(Pen_color[FPencol]);
        BoxSenTod(Hb_x, Hb_y, su_x, su_y, BoxAngle(SunPo), static_cast<uint8_t>(FPentyp + 100),
                  FCanvas);
        copyPen();
        P_Switch = true;
        su_x = Hb_x;
        su_y = Hb_y;
        return;
    case dtprintsen:
        if (!P_Switch) {
            xorPenAs(Color ^ 0xFFFF00);
            BoxSenTod3(Pleft_x, Pleft_y, PRight_x, PRight_y, SunPo.pri_kakudo, 1, 1);
            copyPen();
        }
        P_Switch = true;
        S_button = _M_button::none;
        return;
    case dtMozi:
    case dtSokuteiKeka:
        xorPenAs(0xC8FF00 ^ Color);
        // The text frame belongs to the text commands; they register it.
        if (const CanvasRoutine& frame = registry.leaveErase(mode))
            frame(*this);
        copyPen();
        P_Switch = true;
        Kold = kNotDrawn;
        return;
    case dtEnKotei:
        // Only a preview still on the screen is erased: right after a
        // placement the erase would wipe the placed circle off the screen.
        if (!P_Switch) {
            xorPen(Pen_color[FPencol]);
            Arcd2(Dold.x, Dold.y, Grupe_Scalewari(SunPo.En_r), SunPo.En_henpei, SunPo.En_f_kaku,
                  SunPo.En_e_kaku, SunPo.En_katamuki, FPentyp, FCanvas);
            copyPen();
        }
        P_Switch = true;
        Dold = kNotDrawn;
        return;
    case dtHachi2ten:
        if (!P_Switch && FB_Switch == _Bswitch::on1) {
            xorPenAs(FSentakucol ^ Color);
            BoxSenTod4a(Dstart.x, Dstart.y, Kold.x, Kold.y, SunPo.Zikukaku);
            copyPen();
        }
        P_Switch = true;
        S_button = _M_button::none;
        return;
    case dtpictureMove:
        if (!S_Switch)
            return;
        if (!P_Switch) {
            xorPenAs(Color ^ 0xC0C0C0);
            BoxSenTod3(Hb_x, Hb_y, su_x, su_y, 0, 1, 0);
            copyPen();
        }
        P_Switch = true;
        S_button = _M_button::none;
        return;
    case dtsinko:
        if (!S_Switch)
            return;
        xorPen(Pen_color[FPencol]);
        segmentOf(Wsen_left, FPentyp);
        segmentOf(Wsen_right, FPentyp);
        copyPen();
        P_Switch = true;
        Dold = Dstart;
        return;
    default:
        // Whatever else a mode keeps on the screen in XOR (a cursor square, a
        // shape following the cursor, drawn by a move or at the last point
        // right after a cancel) is its band: drawn once more it goes, and
        // with P_Switch set the next move draws it afresh, as after a repaint
        // of the whole window.
        if (!P_Switch)
            if (const CanvasRoutine& band = registry.modeBand(mode)) {
                band(*this);
                copyPen();
                P_Switch = true;
            }
        // What else the mode takes off with its band, the band gone first.
        if (const CanvasRoutine& more = registry.leaveErase(mode))
            more(*this);
        return;
    }
}
