// The drawing painted onto a canvas the caller supplies: what the screen
// shows, for the clipboard picture, and one print range through the print
// primitives, for the print panel's picture output. Neither paints the
// background, the paper or print frame or the grid. Each call draws the
// whole; the print range also goes figure by figure (`MetafileSheet`), for
// a picture drawn in slices.

#include "canvas/redraw/metafile_sheet.h"
#include "canvas/redraw/redraw.h"
#include "canvas/shapes.h"
#include "canvas/slots/fill_slots.h"
#include "canvas/slots/picture_slots.h"
#include "canvas/slots/print_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/text/text_draw.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "model/tdrawinp.h"


namespace {

constexpr TColor kPureWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;

const Rmoziretu2* StyleOf(const TcadBox& box, int no)
{
    if (no < 0 || static_cast<size_t>(no) >= box.FMyMoziRetu.size())
        return nullptr;
    return &box.FMyMoziRetu[static_cast<size_t>(no)];
}

TColor PenColourOf(const TcadBox& box, uint8_t col)
{
    return col < box.Pen_color.size() ? box.Pen_color[col] : kBlack;
}

bool RecordOnEditableLayer(const Tdrawinp& store, const Rdata& rec)
{
    return rec.glp <= 15 && rec.lay <= 15 && store.FRead_Check[rec.glp][rec.lay] == LayerEditable;
}

// The vector (x, y) turned counter-clockwise by h degrees; exact at the
// quarter turns, so a print frame at 90 degrees moves by whole millimetres.
// The frame is turned back by -h, so the quarter test folds the angle.
void TurnVector(double h, double& x, double& y)
{
    const Tpointdbl t = QuarterExactTurn(x, y, h, QuarterFold::Once);
    x = t.x;
    y = t.y;
}

double IntoOneTurn(double a)
{
    if (a < 0)
        a += 360;
    else if (a >= 360)
        a -= 360;
    return a;
}

// Moves the print frame to sheet bun_No (2 right, 3 above, 4 beyond the
// corner); other numbers leave it.
void PrintSheet(TcadBox& box, uint8_t bun_No)
{
    if (bun_No < 2 || bun_No > 4)
        return;
    const double h = box.SunPo.pri_kakudo;
    double w = box.FPrintbairitu != 0 ? box.Print_width / box.FPrintbairitu : 0;
    double v = box.FPrintbairitu != 0 ? box.Print_Height / box.FPrintbairitu : 0;
    if (box.FPrintKaiten)
        std::swap(w, v);
    const double W = box.PRight_x - box.Pleft_x, H = box.PRight_y - box.Pleft_y;
    double px = box.Pleft_x, py = box.Pleft_y;
    if (bun_No == 2) {
        double ax = w + box.Fpaki_x, ay = 0;
        TurnVector(h, ax, ay);
        px += ax;
        py += ay;
    } else if (bun_No == 3) {
        double ax = 0, ay = v + box.Fpaki_y;
        TurnVector(h, ax, ay);
        px += ax;
        py += ay;
    } else {
        double ax = box.Fpaki_x, ay = box.Fpaki_y;
        TurnVector(h, ax, ay);
        px = box.PRight_x + ax;
        py = box.PRight_y + ay;
    }
    box.Pleft_x = px;
    box.Pleft_y = py;
    box.PRight_x = px + W;
    box.PRight_y = py + H;
}

// Positions and angles of the turned print frame: turned about its corner
// by the frame's angle backwards, so the primitives see an upright frame.
struct PrintTurn {
    double h = 0;
    double px = 0, py = 0;
    void point(double& x, double& y) const
    {
        if (h == 0)
            return;
        double dx = x - px, dy = y - py;
        TurnVector(-h, dx, dy);
        x = px + dx;
        y = py + dy;
    }
    double angle(double a) const { return h == 0 ? a : IntoOneTurn(a - h); }
};

TColor PrintLineColour(const TcadBox& box, uint8_t col)
{
    const size_t c = col < box.PrPen_color.size() ? col : 0;
    switch (box.FPrintSeniro) {
    case 0: return kBlack;
    case 1: return box.PrPen_color[c];
    case 2: return PenColourOf(box, col);
    default: return col == box.FPrintSenno ? box.PrPen_color[c] : kBlack;
    }
}

void PrintText(TcadBox& box, const Rdata& rec, const PrintTurn& turn, platform::GdiCanvas& canvas,
               uint8_t bun_No, bool kage)
{
    double x1 = rec.mx1, y1 = rec.my1, x2 = rec.mx2, y2 = rec.my2;
    turn.point(x1, y1);
    turn.point(x2, y2);
    const Rmoziretu2* style = StyleOf(box, rec.no);
    TColor colour = style ? style->col : kBlack;
    if (style && box.FPrintMoziiro == 1)
        colour = style->Pcol;
    const TColor background = style ? style->PBcol : kPureWhite;
    box.services.print().MoziPrint2(box,
                                    {.X = x1, .Y = y1, .sX = x2, .sY = y2,
                                     .kakudo = turn.angle(rec.kakudo), .text = rec.s,
                                     .yokotate = rec.y_t, .M_NO = rec.no, .col = colour,
                                     .Bcol = background, .bun_No = bun_No, .kage_on = kage,
                                     .slant = canvas::TextSlantOf(box, rec)},
                                    canvas);
}

void PrintFigure(TcadBox& box, const Rdata& rec, const PrintTurn& turn,
                 platform::GdiCanvas& canvas, uint8_t bun_No, bool kage)
{
    PrintSlots& print = box.services.print();
    const uint8_t width = rec.col < box.Pen_width.size() ? box.Pen_width[rec.col] : 1;
    switch (rec.ztyp) {
    case DrSen: {
        if (rec.typ == 9)
            return;
        canvas.Pen.Color = PrintLineColour(box, rec.col);
        canvas.Pen.Width = width;
        double x1 = rec.x1, y1 = rec.y1, x2 = rec.x2, y2 = rec.y2;
        turn.point(x1, y1);
        turn.point(x2, y2);
        print.SenTodPrint(box, x1, y1, x2, y2, rec.typ, canvas, bun_No);
        return;
    }
    case DrBox:
        if (rec.typ == 9)
            return;
        canvas.Pen.Color = kBlack;
        canvas.Pen.Width = width;
        print.RectangledPrint(box, rec.x1, rec.y1, rec.x2, rec.y2, canvas, bun_No);
        return;
    case Dren: {
        if (rec.typ == 9)
            return;
        canvas.Pen.Color = PrintLineColour(box, rec.col);
        canvas.Pen.Width = width;
        double x = rec.ex1, y = rec.ey1;
        turn.point(x, y);
        const auto& arc = width == 1 ? print.Arcd2PrintDot : print.Arcd2Print;
        arc(box, x, y, rec.r, rec.henpei, rec.kaisikaku, rec.syurokaku, turn.angle(rec.katamuki),
            rec.typ, canvas, bun_No);
        return;
    }
    case DrMozi:
        if (!box.FStrWakuView)
            PrintText(box, rec, turn, canvas, bun_No, kage);
        return;
    case DrTen: {
        const size_t c = rec.col < box.Prdot_color.size() ? rec.col : 0;
        TColor colour = box.Prdot_color[c];
        if (box.FPrintSeniro == 0)
            colour = kBlack;
        else if (box.FPrintSeniro == 2)
            colour = PenColourOf(box, rec.col);
        canvas.Pen.Color = colour;
        canvas.Pen.Width = 6;
        double x = rec.tx1, y = rec.ty1;
        turn.point(x, y);
        const double size = rec.col < box.Pen_Tenkei.size() ? box.Pen_Tenkei[rec.col] : 0;
        print.TendPrint(box, x, y, colour, size, canvas, bun_No);
        return;
    }
    default:
        return;
    }
}

} // namespace

void TcadBox::DrawitMeta(platform::GdiCanvas& DrawCanvas, bool _han)
{
    if (!FBitDrawtyp)
        services.picture().Picture_Draw(*this, DrawCanvas);
    // The fills in their picture form, whatever the screen shows of them.
    services.fill().Ironuri_Draw(*this, DrawCanvas, 2, 0);

    const Tdrawinp& store = *MyDraw1;
    const int64_t count = static_cast<int64_t>(store.Fdata.size());
    // The draw list as the last redraw's culling left it, also the part a
    // stopped redraw did not paint, last entry first.
    for (size_t k = store.FSakugaData.size(); k-- > 0;) {
        // An entry naming no figure (the list is older than a deletion)
        // is passed over, as the incremental repaint does.
        const int64_t idx = store.FSakugaData[k].DataBan;
        if (idx < 0 || idx >= count)
            continue;
        const Rdata rec = store.Fdata[static_cast<size_t>(idx)];
        if (!RecordOnEditableLayer(store, rec))
            continue;
        DrawCanvas.Pen.Mode = platform::pmCopy;
        DrawCanvas.Pen.Style = platform::psSolid;
        TColor colour = _han ? kBlack : PenColourOf(*this, rec.col);
        if (colour == kPureWhite)
            colour = kBlack; // white would vanish on the paper the picture lands on
        DrawCanvas.Pen.Color = colour;
        switch (rec.ztyp) {
        case DrSen: {
            DrawCanvas.Pen.Width = 1;
            double x1 = rec.x1, y1 = rec.y1, x2 = rec.x2, y2 = rec.y2;
            if (!canvas::redraw::ClipToView(*this, x1, y1, x2, y2))
                break;
            SenTypeDraw(WorldToPixelX(x1), WorldToPixelY(y1), WorldToPixelX(x2),
                        WorldToPixelY(y2), rec.typ, DrawCanvas);
            break;
        }
        case DrBox:
            DrawCanvas.Pen.Width = 1;
            if (!canvas::BoxMeetsView(*this, rec.x1, rec.y1, rec.x2, rec.y2))
                break;
            DrawCanvas.Brush.Style = platform::bsClear;
            DrawCanvas.Rectangle(WorldToPixelX(rec.x1), WorldToPixelY(rec.y1),
                                 WorldToPixelX(rec.x2), WorldToPixelY(rec.y2));
            break;
        case Dren:
            // Every curve goes to Arcd, however wide (it draws nothing for
            // line types without a look), as the incremental repaint does.
            DrawCanvas.Pen.Width = 1;
            Arcd(rec.ex1, rec.ey1, rec.r, rec.henpei, rec.kaisikaku, rec.syurokaku, rec.katamuki,
                 rec.typ, DrawCanvas);
            break;
        case DrMozi: {
            const Rmoziretu2* style = StyleOf(*this, rec.no);
            const bool black = _han || (style && style->col == kPureWhite);
            services.text().MoziZukei(*this, rec.mx1, rec.my1, rec.mx2, rec.my2, rec.kakudo,
                                      rec.no, rec.s, rec.y_t, black ? 20 : 0, DrawCanvas,
                                      canvas::TextSlantOf(*this, rec));
            break;
        }
        case DrTen: {
            DrawCanvas.Pen.Width = 3;
            const double rho = Fbairitu < 1 ? 0.2 / Fbairitu : 0.3 / Fbairitu;
            Arcd(rec.tx1, rec.ty1, rho, 1, 0, 0, 0, 1, DrawCanvas);
            break;
        }
        default:
            break;
        }
    }
    if (FBitDrawtyp)
        services.picture().Picture_Draw(*this, DrawCanvas);
}

namespace canvas::redraw {

MetafileSheet::MetafileSheet(TcadBox& box, platform::GdiCanvas& printCanvas, uint8_t bun_No,
                             bool kage_on)
    : box_(box), canvas_(printCanvas), bun_No_(bun_No), kage_on_(kage_on), lx_(box.Pleft_x),
      ly_(box.Pleft_y), rx_(box.PRight_x), ry_(box.PRight_y)
{
    PrintSheet(box, bun_No);
    h_ = box.SunPo.pri_kakudo;
    px_ = box.Pleft_x;
    py_ = box.Pleft_y;
}

MetafileSheet::~MetafileSheet()
{
    box_.Pleft_x = lx_;
    box_.Pleft_y = ly_;
    box_.PRight_x = rx_;
    box_.PRight_y = ry_;
}

void MetafileSheet::Figure(const Rdata& rec)
{
    if (RecordOnEditableLayer(*box_.MyDraw1, rec))
        PrintFigure(box_, rec, PrintTurn{h_, px_, py_}, canvas_, bun_No_, kage_on_);
}

void MetafileSheet::Text(const Rdata& rec)
{
    if (rec.ztyp == DrMozi && RecordOnEditableLayer(*box_.MyDraw1, rec))
        PrintText(box_, rec, PrintTurn{h_, px_, py_}, canvas_, bun_No_, kage_on_);
}

} // namespace canvas::redraw

void TcadBox::DrawitMeta2(platform::GdiCanvas& printCanvas, uint8_t bun_No, bool _kage_on)
{
    canvas::redraw::MetafileSheet sheet(*this, printCanvas, bun_No, _kage_on);
    if (!FBitDrawtyp)
        services.picture().Picture_Print(*this, printCanvas, bun_No);
    services.fill().Ironuri_Draw(*this, printCanvas, 1, bun_No);
    printCanvas.Pen.Mode = platform::pmCopy;
    printCanvas.Pen.Style = platform::psSolid;

    const Tdrawinp& store = *MyDraw1;
    if (store.Fdata.empty())
        return;
    const size_t first = static_cast<size_t>(std::max<int32_t>(store.Fhihyo_count, 0));
    for (size_t i = first; i < store.Fdata.size(); ++i)
        sheet.Figure(store.Fdata[i]);
    // Texts last, over every other figure, while their frames are shown.
    if (FStrWakuView) {
        for (size_t i = first; i < store.Fdata.size(); ++i)
            sheet.Text(store.Fdata[i]);
    }
    if (FBitDrawtyp)
        services.picture().Picture_Print(*this, printCanvas, bun_No);
}
