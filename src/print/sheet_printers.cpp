/*
 * Prints one sheet of the placed frame as a walk through phases that can stop and go on later.
 * SheetRun keeps the phase, the place in the figure list and the fill stepper; each Slice makes a
 * short-lived Printer that continues from them and sends every figure to the print primitives.
 * These read the frame from the canvas, so a slice moves the frame to its sheet and gives it back
 * at the end. Paper size, scale and pixel density must have been stored by PrintSet before.
 * PrintDrawit and PrintDrawit_misusitei do a sheet with one Slice call.
 */
#include "print/sheet_printers.h"

#include "canvas/canvas_services.h"
#include "canvas/print_frame_turn.h"
#include "canvas/redraw/metafile_sheet.h"
#include "canvas/shapes.h"
#include "canvas/slots/fill_slots.h"
#include "canvas/slots/picture_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "kernel/geometry/points.h"
#include "platform/gdi_canvas.h"
#include "print/print_arcs.h"
#include "print/print_primitives.h"
#include "print/print_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace print {

namespace {

// The frame corners of the canvas, kept for the time of one sheet.
struct SavedFrame {
    TcadBox& box;
    double lx, ly, rx, ry;
    explicit SavedFrame(TcadBox& b)
        : box(b), lx(b.Pleft_x), ly(b.Pleft_y), rx(b.PRight_x), ry(b.PRight_y)
    {
    }
    // Runs on every way out of the slice, a thrown error included. Without it each further slice
    // would move the frame on by another sheet.
    ~SavedFrame()
    {
        box.Pleft_x = lx;
        box.Pleft_y = ly;
        box.PRight_x = rx;
        box.PRight_y = ry;
    }
    // A copy would write the corners back a second time, so copying is ruled out.
    SavedFrame(const SavedFrame&) = delete;
    SavedFrame& operator=(const SavedFrame&) = delete;
};

// One sheet in world millimetres, measured along the axes of the frame.
struct SheetSize {
    double W, H;
};

// Paper of 200 by 280 mm at a scale of 0.01 covers 20000 by 28000 in the drawing; on a rotated
// page the two are swapped.
SheetSize SheetSizeOf(const TcadBox& box)
{
    const double w = box.Print_width / box.FPrintbairitu;
    const double h = box.Print_Height / box.FPrintbairitu;
    return box.FPrintKaiten ? SheetSize{h, w} : SheetSize{w, h};
}

void MoveFrameTo(TcadBox& box, double x1, double y1)
{
    // The extent has to be read before corner 1 is overwritten, or the frame would change its
    // size.
    const double dx = box.PRight_x - box.Pleft_x, dy = box.PRight_y - box.Pleft_y;
    box.Pleft_x = x1;
    box.Pleft_y = y1;
    box.PRight_x = x1 + dx;
    box.PRight_y = y1 + dy;
}

// Sheet 2 lies beside the placed frame, sheet 3 along its other side and sheet 4 across the
// corner; any other number leaves the frame where it is. With an unturned frame, S.W = 20000 and a
// gap of 100, sheet 2 starts 20100 further along x.
void MoveToSheet(TcadBox& box, uint8_t bun_No)
{
    const SheetSize S = SheetSizeOf(box);
    const double k = box.SunPo.pri_kakudo;
    // Offsets are given in the frame's own axes and turned by the frame angle, so that the sheets
    // of a turned frame stay in line with it.
    const auto R = [k](double x, double y) { return canvas::RectangleTurn(x, y, k); };
    switch (bun_No) {
    case 2: {
        const Tpointdbl a = R(S.W, 0), g = R(box.Fpaki_x, 0);
        MoveFrameTo(box, box.Pleft_x + a.x + g.x, box.Pleft_y + a.y + g.y);
        break;
    }
    case 3: {
        const Tpointdbl a = R(0, S.H), g = R(0, box.Fpaki_y);
        MoveFrameTo(box, box.Pleft_x + a.x + g.x, box.Pleft_y + a.y + g.y);
        break;
    }
    case 4: {
        // Sheet 4 starts from the frame's second corner, so only the gap is added and no sheet
        // size.
        const Tpointdbl g = R(box.Fpaki_x, box.Fpaki_y);
        MoveFrameTo(box, box.PRight_x + g.x, box.PRight_y + g.y);
        break;
    }
    default: break;
    }
}

} // namespace

// The sheet's phases, in their printing order; the figure passes keep their
// place in the figure list between slices.
enum class SheetRun::Phase { PicturesUnder, Fills, Figures, Texts, PicturesOver, Done };

// The work of one slice, made anew each time once the frame stands on its sheet. It holds
// references to the canvas and the widths and must not outlive the slice.
class SheetRun::Printer {
public:
    Printer(TcadBox& b, platform::GdiCanvas& c, uint8_t bun, const PenWidths& w, bool kage,
            Kind kind, canvas::redraw::MetafileSheet* metafile = nullptr)
        : box(b), canvas(c), bun_No(bun), widths(w), kage_on(kage), kind_(kind),
          turn(b, kind == Kind::Numbered), metafile_(metafile)
    {
    }

    // Steps 2 to 7 of a sheet, from `phase` and `at` on, until `steps` (a
    // picture pass, the fills, or one figure each) have been taken or the
    // sheet is done.
    void run(Phase& phase, size_t& at, FillStepper& fills, size_t steps, const QDeadlineTimer& until)
    {
        const Tdrawinp& store = *box.MyDraw1;
        // Figures before this index are not printed. A negative count is raised to 0 first, since
        // as a size_t it would become huge and skip the whole list.
        const size_t first = size_t(std::max(0, store.Fhihyo_count));
        // At least one step, then as many as the time allows.
        for (bool begun = false; phase != Phase::Done && steps > 0 && !(begun && until.hasExpired()); begun = true) {
            switch (phase) {
            case Phase::PicturesUnder:
                // `FBitDrawtyp` decides whether the pictures lie under or over the figures. One of
                // the two picture phases draws them; the other just takes its step and moves on.
                if (!box.FBitDrawtyp)
                    box.services.picture().Picture_Print(box, canvas, bun_No);
                phase = Phase::Fills;
                --steps;
                break;
            case Phase::Fills:
                // A sheet of many fills is composed over several slices.
                if (!fills)
                    fills = box.services.fill().Ironuri_Steps(box, canvas, 1, bun_No);
                // False means that fills remain: the phase and the stepper stay as they are, and
                // the next round or slice calls the same stepper again.
                if (!fills(until)) {
                    --steps;
                    break;
                }
                fills = nullptr;
                // Lines set only the colour and width of the pen, so they rely on the mode and
                // style restored here after the fills.
                canvas.Pen.Mode = platform::pmCopy;
                canvas.Pen.Style = platform::psSolid;
                // An empty figure list skips both figure passes; the
                // metafile paints nothing more then.
                phase = store.Fdata.size() > 0 ? Phase::Figures
                        : metafile_           ? Phase::Done
                                              : Phase::PicturesOver;
                at = first;
                --steps;
                break;
            case Phase::Figures:
            case Phase::Texts: {
                const bool texts = phase == Phase::Texts;
                const size_t n = store.Fdata.size();
                // With 10 figures, `first` 2 and 5 steps, a slice prints figures 2 to 6 and leaves
                // `at` at 7. The next one prints 7 to 9 and changes the phase with 2 steps left.
                for (at = std::max(at, first); at < n && steps > 0; --steps) {
                    figure(store.Fdata[at++], texts);
                    // A figure may take long (a dashed curve much larger
                    // than the sheet): the slice ends on the clock.
                    if (until.hasExpired())
                        break;
                }
                // Steps or time ran out before the end of the list: phase and place stay for the
                // next slice.
                if (at < n)
                    break;
                // With the text frame view on, texts get a pass of their own after all other
                // figures, so a band also covers lines that come later in the list than its text.
                phase = !texts && box.FStrWakuView ? Phase::Texts : Phase::PicturesOver;
                at = first;
                break;
            }
            case Phase::PicturesOver:
                if (box.FBitDrawtyp)
                    box.services.picture().Picture_Print(box, canvas, bun_No);
                phase = Phase::Done;
                --steps;
                break;
            case Phase::Done: break;
            }
        }
    }

    // The figures of this slice that were drawn; Slice adds them to the sheet's total.
    int64_t count = 0;

private:
    TcadBox& box;
    platform::GdiCanvas& canvas;
    uint8_t bun_No;
    const PenWidths& widths;
    bool kage_on;
    Kind kind_;
    canvas::PrintFrameTurn turn;
    canvas::redraw::MetafileSheet* metafile_;

    void counted(bool reached)
    {
        if (reached)
            ++count;
    }

    TColor lineColour(uint8_t col) const
    {
        // Mode 0 prints black, 1 the print colour and 2 the screen colour of the pen. Mode 3 gives
        // only pen `FPrintSenno` its print colour and leaves the others black.
        switch (box.FPrintSeniro) {
        case 0: return platform::clBlack;
        case 1: return box.PrPen_color[col];
        case 2: return box.Pen_color[col];
        case 3: return col == box.FPrintSenno ? box.PrPen_color[col] : platform::clBlack;
        default: return platform::clBlack;
        }
    }

    int lineWidth(uint8_t col) const
    {
        // The print widths apply to pens 1 to 10 and only when a set is chosen; otherwise the
        // canvas's own pen width is taken.
        if (widths.Pw_NO != 0 && col >= 1 && col <= 10)
            return widths.ppen_w[col];
        return box.Pen_width[col];
    }

    void figure(const Rdata& d, bool textPass)
    {
        // The metafile's sheet draws the figures itself, so the checks below are passed by and
        // nothing is counted.
        if (metafile_) {
            if (textPass)
                metafile_->Text(d);
            else
                metafile_->Figure(d);
            return;
        }
        // Groups and layers above 15 are turned away before they can index the table. Only figures
        // whose layer has the state 2 are printed.
        if (d.glp > 15 || d.lay > 15 || box.MyDraw1->FRead_Check[d.glp][d.lay] != 2)
            return;
        if (textPass) {
            if (d.ztyp == DrMozi)
                text(d);
            return;
        }
        switch (d.ztyp) {
        case DrSen: {
            if (d.typ == 9)
                return;
            canvas.Pen.Color = lineColour(d.col);
            canvas.Pen.Width = lineWidth(d.col);
            double x1 = d.x1, y1 = d.y1, x2 = d.x2, y2 = d.y2;
            turn.point(x1, y1);
            turn.point(x2, y2);
            counted(SenTodPrint(box, x1, y1, x2, y2, d.typ, canvas, bun_No));
            return;
        }
        case Dren: {
            if (d.typ == 9)
                return;
            canvas.Pen.Mode = platform::pmCopy;
            canvas.Pen.Color = lineColour(d.col);
            canvas.Pen.Width = lineWidth(d.col);
            double cx = d.ex1, cy = d.ey1;
            turn.point(cx, cy);
            // Turning the centre is not enough: the tilt of an ellipse has to follow the frame as
            // well.
            const double tilt = turn.angle(d.katamuki);
            // The choice reads back the pen width just set, so the width must be assigned before
            // it.
            const bool reached =
                canvas.Pen.Width == 1
                    ? Arcd2PrintDot(box, cx, cy, d.r, d.henpei, d.kaisikaku, d.syurokaku, tilt,
                                    d.typ, canvas, bun_No)
                    : Arcd2Print(box, cx, cy, d.r, d.henpei, d.kaisikaku, d.syurokaku, tilt, d.typ,
                                 canvas, bun_No);
            counted(reached);
            return;
        }
        case DrMozi:
            // With the text frame view on, texts wait for their own pass; printing them here too
            // would put them on the paper twice.
            if (!box.FStrWakuView)
                text(d);
            return;
        case DrTen: {
            // Unlike lines, dots do not single out one pen in mode 3: all modes but 0 and 2 take
            // the dot's print colour.
            switch (box.FPrintSeniro) {
            case 0: canvas.Pen.Color = platform::clBlack; break;
            case 2: canvas.Pen.Color = box.Pen_color[d.col]; break;
            default: canvas.Pen.Color = box.Prdot_color[d.col]; break;
            }
            canvas.Pen.Width = kind_ == Kind::AcrossDown ? 4 : 6;
            double x = d.tx1, y = d.ty1;
            turn.point(x, y);
            // The pen's colour is passed on as the filling, so the rim and the inside of the dot
            // match.
            counted(TendPrint(box, x, y, canvas.Pen.Color, box.Pen_Tenkei[d.col], canvas, bun_No));
            return;
        }
        case Drsankaku:
            solid(d);
            return;
        default: return;
        }
    }

    // A solid triangle filled in its colour (black when lines print black),
    // outlined in it so that the halves of a quadrilateral meet.
    void solid(const Rdata& d)
    {
        QPolygon corners(3);
        const double xs[3] = {d.px1, d.px2, d.px3}, ys[3] = {d.py1, d.py2, d.py3};
        double turned[2][3];
        for (int k = 0; k < 3; ++k) {
            turned[0][k] = xs[k];
            turned[1][k] = ys[k];
            turn.point(turned[0][k], turned[1][k]);
        }
        const FrameTestBox frame = FrameTestBoxOf(box);
        const auto [loX, hiX] = std::minmax({turned[0][0], turned[0][1], turned[0][2]});
        const auto [loY, hiY] = std::minmax({turned[1][0], turned[1][1], turned[1][2]});
        // Compares bounding boxes only: a triangle that misses the frame while its box overlaps it
        // is still drawn.
        if (hiX < frame.loX() || loX > frame.hiX() || hiY < frame.loY() || loY > frame.hiY())
            return;
        // All three corners are mapped before the canvas is touched; one that does not map leaves
        // the whole triangle out.
        for (int k = 0; k < 3; ++k) {
            const double x = turned[0][k], y = turned[1][k];
            QPoint p;
            if (!PrintPoint(box, x, y, bun_No, p))
                return;
            corners.setPoint(k, p);
        }
        // A figure's own colour gives way to black in line mode 0, where lineColour answers black
        // for every pen.
        const TColor colour = d.psolid == SolidOwnColour && box.FPrintSeniro != 0
                                  ? SolidRgb(d)
                                  : lineColour(d.col);
        canvas.Pen.Mode = platform::pmCopy;
        canvas.Pen.Style = platform::psSolid;
        canvas.Pen.Width = 1;
        canvas.Pen.Color = colour;
        canvas.Brush.Style = platform::bsSolid;
        canvas.Brush.Color = colour;
        canvas.Polygon(corners);
        // Cleared again so that the solid filling does not carry over to the figures after it.
        canvas.Brush.Style = platform::bsClear;
        ++count;
    }

    void text(const Rdata& d)
    {
        // The style number is checked before it indexes the style table; a text without a valid
        // style is not printed.
        if (d.no >= TextStyleCount)
            return;
        const Rmoziretu2& style = box.FMyMoziRetu[d.no];
        double x1 = d.mx1, y1 = d.my1, x2 = d.mx2, y2 = d.my2;
        turn.point(x1, y1);
        turn.point(x2, y2);
        // Text mode 1 hands over the style's print colour and every other mode its screen colour;
        // MoziPrint uses it in modes 1 and 2 only.
        counted(MoziPrint(box,
                          {.X = x1, .Y = y1, .sX = x2, .sY = y2,
                           .kakudo = turn.angle(d.kakudo), .text = d.s, .yokotate = d.y_t,
                           .M_NO = d.no,
                           .col = box.FPrintMoziiro == 1 ? style.Pcol : style.col,
                           .Bcol = style.PBcol, .bun_No = bun_No, .kage_on = kage_on,
                           .slant = canvas::TextSlantOf(box, d)},
                          canvas));
    }
};

void PrintSet(TcadBox& box, double Dot_x, double Dot_y, double _width, double _height,
              double _Pbairitu, int32_t _HPixel)
{
    // Dots per inch become pixels per millimetre: 600 gives about 23.62.
    box.Pmm_x = Dot_x / 25.4;
    box.Pmm_y = Dot_y / 25.4;
    box.Print_HeightPixel = _HPixel;
    box.FPrintbairitu = _Pbairitu;
    box.Print_width = _width;
    box.Print_Height = _height;
}

// Changes the paper size alone; scale and pixel density stay as PrintSet left them.
void Printsize_hen(TcadBox& box, double _width, double _height)
{
    box.Print_width = _width;
    box.Print_Height = _height;
}

// A numbered sheet. The canvas's drawing counter is noted here, so nothing else should draw on
// that canvas between this point and the call of Empty.
SheetRun::SheetRun(TcadBox& box, platform::GdiCanvas& printCanvas, uint8_t bun_No,
                   const PenWidths& widths, bool kage_on)
    : box_(box), canvas_(printCanvas), bun_No_(bun_No), widths_(widths), kage_on_(kage_on),
      kind_(Kind::Numbered), drawingsBefore_(printCanvas.Drawings())
{
}

// A sheet by column and row, both counted from 1, so that 1, 1 is the frame as placed.
SheetRun::SheetRun(TcadBox& box, platform::GdiCanvas& printCanvas, int32_t ix, int32_t iy,
                   const PenWidths& widths, bool kage_on)
    : box_(box), canvas_(printCanvas), widths_(widths), kage_on_(kage_on), kind_(Kind::AcrossDown),
      ix_(ix), iy_(iy), drawingsBefore_(printCanvas.Drawings())
{
}

// Takes no pen widths, because the metafile's sheet draws the figures itself.
SheetRun::SheetRun(TcadBox& box, platform::GdiCanvas& canvas, uint8_t bun_No, bool kage_on,
                   Kind kind)
    : box_(box), canvas_(canvas), bun_No_(bun_No), kage_on_(kage_on), kind_(kind),
      drawingsBefore_(canvas.Drawings())
{
}

std::unique_ptr<SheetRun> SheetRun::Metafile(TcadBox& box, platform::GdiCanvas& pictureCanvas,
                                             uint8_t bun_No, bool kage_on)
{
    return std::unique_ptr<SheetRun>(new SheetRun(box, pictureCanvas, bun_No, kage_on, Kind::Metafile));
}

SheetRun::~SheetRun() = default;

bool SheetRun::Done() const { return phase_ == Phase::Done; }

// Call it until it answers true; a call after that does nothing and answers true again.
bool SheetRun::Slice(size_t steps, const QDeadlineTimer& until)
{
    if (Done())
        return true;
    // Between slices the canvas keeps its own frame, so that a repaint of
    // the window meanwhile shows it where it is.
    if (kind_ == Kind::Metafile) {
        // The metafile's sheet moves and turns the frame as the whole
        // picture does, and gives it back.
        canvas::redraw::MetafileSheet sheet(box_, canvas_, bun_No_, kage_on_);
        // The Printer keeps a pointer to `sheet`, which therefore has to be made first and outlive
        // it.
        Printer p(box_, canvas_, bun_No_, widths_, kage_on_, kind_, &sheet);
        p.run(phase_, at_, fills_, steps, until);
        return Done();
    }
    // Must be taken before the frame moves; it gives the corners back when the function returns.
    const SavedFrame saved(box_);
    if (kind_ == Kind::Numbered) {
        MoveToSheet(box_, bun_No_);
    } else {
        const SheetSize S = SheetSizeOf(box_);
        // Columns go towards larger x and rows towards smaller y. With S.W = 20000, S.H = 28000
        // and gaps of 100, column 3 of row 2 is moved by dx = 40200 and dy = -28100.
        const double dx = (S.W + box_.Fpaki_x) * (ix_ - 1);
        const double dy = -(S.H + box_.Fpaki_y) * (iy_ - 1);
        MoveFrameTo(box_, box_.Pleft_x + dx, box_.Pleft_y + dy);
    }
    Printer p(box_, canvas_, kind_ == Kind::Numbered ? bun_No_ : 0, widths_, kage_on_, kind_);
    p.run(phase_, at_, fills_, steps, until);
    // Each Printer starts counting at 0, so the slices are summed here.
    count_ += p.count;
    return Done();
}

// An estimate for the progress bar: 0.02 before the figures, 0.97 spread over them and the rest
// for the pictures on top. Halfway through the text pass `done` is 1.5 / 2 = 0.75, which gives
// 0.7475.
double SheetRun::Share() const
{
    switch (phase_) {
    case Phase::PicturesUnder: return 0;
    case Phase::Fills: return 0.01;
    case Phase::Figures:
    case Phase::Texts: {
        const Tdrawinp& store = *box_.MyDraw1;
        const size_t first = size_t(std::max(0, store.Fhihyo_count));
        const size_t n = store.Fdata.size();
        // Nothing to print in the list; this also keeps the division below from having a zero
        // divisor.
        if (n <= first)
            return 0.02;
        const double passes = box_.FStrWakuView ? 2 : 1;
        // `at_` is held between `first` and n, so that the unsigned subtraction cannot wrap while
        // the place still lies before `first`.
        const double inPass = double(std::min(std::max(at_, first), n) - first) / double(n - first);
        const double done = (phase_ == Phase::Texts ? 1 + inPass : inPass) / passes;
        return 0.02 + 0.97 * done;
    }
    case Phase::PicturesOver: return 0.99;
    case Phase::Done: return 1;
    }
    return 1;
}

// Judges only what has run so far, so it is meant for a finished sheet: asked before the first
// slice, it would call a sheet with figures empty.
bool SheetRun::Empty() const
{
    // Pictures and fills count as well: a sheet that holds only them is no
    // empty sheet, and the next one must not print over it.
    if (box_.MyDraw1->Fdata.size() == 0)
        return false;
    return count_ == 0 && canvas_.Drawings() == drawingsBefore_;
}

void PrintDrawit(TcadBox& box, platform::GdiCanvas& printCanvas, uint8_t bun_No,
                 const PenWidths& widths, bool _kage_on)
{
    // The largest possible step count, so that the slice never ends for want of steps.
    SheetRun(box, printCanvas, bun_No, widths, _kage_on).Slice(SIZE_MAX);
}

bool PrintDrawit_misusitei(TcadBox& box, platform::GdiCanvas& printCanvas, int32_t ix,
                           int32_t iy, const PenWidths& widths, bool _kage_on)
{
    SheetRun run(box, printCanvas, ix, iy, widths, _kage_on);
    run.Slice(SIZE_MAX);
    // True means that nothing was printed on this sheet; it does not report success.
    return run.Empty();
}

} // namespace print
