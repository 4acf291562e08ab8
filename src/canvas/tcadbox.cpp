/*
 * Builds, repaints and tears down the canvas. The constructor fills in defaults, creates the store
 * MyDraw1 and the resident objects, and opens the painter FCanvas on an image whose changes are
 * reported to the host. A repaint goes through the redraw slot and, unless interrupted, on to the
 * overlay routines of the registry. P_Switch links one repaint to the next: a whole-window pass
 * sets it, and a partial pass that finds it set stops early. The short methods at the end hand the
 * view window and the write group to the store.
 */
#include "canvas/tcadbox.h"

#include "canvas/redraw/redraw.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/ring_slots.h"

#include <algorithm>
#include <cmath>

namespace {

struct StyleDefault {
    TColor col;
    uint16_t size; // width and height
    int16_t pitch;
};

// Text styles 0-10; 11-60 repeat the last row.
constexpr StyleDefault kStyles[] = {
    {0x808080, 20, 1}, {0xFFFF00, 20, 1}, {0xFFFF00, 25, 2}, {0xFFFFFF, 30, 2},
    {0xFFFFFF, 30, 5}, {0x00FF00, 35, 5}, {0x00FF00, 40, 5}, {0x00FFFF, 40, 5},
    {0x00FFFF, 50, 5}, {0xFF00FF, 50, 5}, {0xFF00FF, 60, 5}, {0xFF0000, 60, 5},
};

constexpr Rpapa kPapers[PaperCount] = {
    {1189, 841}, {841, 594},    {594, 420},     {420, 298},    {297, 210},
    {0, 0},      {0, 0},        {0, 0},         {1682, 1189},  {2378, 1682},
    {3364, 2378}, {4756, 3364}, {10000, 7073},  {50000, 35366}, {100000, 70732},
};

// Indexed by pen number modulo 10, so pen 1 takes the second entry and pen 10 the first.
constexpr TColor kPenCycle[10] = {0xFFFF00, 0xFFFFFF, 0x00FF00, 0x00FFFF, 0xFF00FF,
                                  0xFF0000, 0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00};

// Indexed by (line type - 1) modulo 10, unlike the pen cycle above: type 1 takes the first row,
// type 10 the last.
constexpr RSenpitch kSenpitch[10] = {
    {1, 0, 0, 0},  {4, 0, 0, 3},  {8, 0, 0, 5},  {16, 0, 0, 3}, {16, 2, 0, 3},
    {40, 2, 0, 3}, {16, 2, 2, 3}, {40, 2, 2, 3}, {1, 0, 0, 3},  {1, 0, 0, 3},
};
constexpr RprSenpitch kPrSenpitch[10] = {
    {0.5, 0, 0, 0},      {0.5, 0, 0, 0.8},     {4.0, 0, 0, 0.8},     {8.0, 0, 0, 0.8},
    {8.0, 0.8, 0, 0.8},  {16.0, 0.8, 0, 0.8},  {8.0, 0.8, 0.8, 0.8}, {16.0, 0.8, 0.8, 0.8},
    {0.2, 0, 0, 0.8},    {0.2, 0, 0, 0.8},
};

const QString kGothic = QStringLiteral(u"ＭＳ ゴシック");

} // namespace

TcadBox::TcadBox(const CommandRegistry& reg, CanvasServices& svc, CanvasHost* h, double pixelsPerInch,
                 double logicalDpiX)
    : registry(reg), services(svc), host(h)
{
    // Pixels per millimetre: 96 pixels per inch give about 3.78.
    mm = pixelsPerInch / 25.4;
    // A dot until the print panel puts the printer's page here.
    Print_width = 0.1;
    Print_Height = 0.1;
    FPrintbairitu = 1.0;
    // 1.0 at 96 dpi, 1.5 at 144 dpi.
    kakudairitu = logicalDpiX / 96.0;
    Fmessage_name = QStringLiteral("FNO");
    // Has to come before the back buffer is made, because it sets the Width and Height the buffer
    // is sized from.
    ApplyDefaults();
    MyDraw1 = std::make_unique<Tdrawinp>();
    // The factories receive a canvas that is only partly built: defaults and an empty store are
    // there, the back buffer and its painter are not.
    CreateResidentObjects();
    Ringold = {-50000, -50000};
    tate_s = {u'\uFF1D', u'\u30FC', u'\u2015', u'\uFF08', u'\uFF09', u'(', u')', u'\u3002'};
    backBuffer = QImage(Width, Height, QImage::Format_RGB32);
    backBuffer.fill(platform::TColorToRgb(Color));
    FCanvas.begin(&backBuffer);
    // Whatever draws into the buffer, in a canvas event or outside one (a
    // menu action, a panel button, an undo), the window learns of it.
    FCanvas.SetOnDrawn([this] {
        // The host is optional; without one the drawing simply stays in the buffer.
        if (host)
            host->present();
    });
}

// Sets Width and Height without touching the back buffer, so a call after construction would leave
// the two out of step until the next Resize.
void TcadBox::ApplyDefaults()
{
    for (int i = 0; i < TextStyleCount; ++i) {
        // Row 11 is the last, so styles 11 and 60 both get 0xFF0000 at size 60.
        const StyleDefault& d = kStyles[std::min(i, 11)];
        Rmoziretu2& s = FMyMoziRetu[static_cast<size_t>(i)];
        s.col = d.col;
        s.Haba = d.size;
        s.takasa = d.size;
        s.Pitch = d.pitch;
        s.Futosa = 400;
        s.fontname = kGothic;
        s.Pcol = 0x000000;
        s.PBcol = 0xFFFFFF;
        s.Pfontname = kGothic;
    }
    for (int i = 1; i <= 5; ++i)
        kobetuFont.fontname[static_cast<size_t>(i)] = kGothic;

    std::copy(std::begin(kPapers), std::end(kPapers), Fpapa.begin());
    FPapa_No = 0;
    FMozi_No = 1;
    FWriteGrupe_No = 0;
    FWriteReiya_No = 0;

    // Groups 2 to 4 start at scale 30, group 15 at 1 and the others at 100.
    for (int g = 0; g < 16; ++g)
        FGrupe_Scale[static_cast<size_t>(g)] = (g >= 2 && g <= 4) ? 30 : (g == 15 ? 1 : 100);

    for (int p = 0; p < PenCount; ++p) {
        Pen_color[static_cast<size_t>(p)] = 0xFFFFFF;
        Pen_width[static_cast<size_t>(p)] = 1;
        PrPen_color[static_cast<size_t>(p)] = 0x000000;
        Prdot_color[static_cast<size_t>(p)] = 0x000000;
    }
    Pen_color[0] = 0x000000;
    // Pen 11 gets the colour of pen 1, and so on. Pen 0 keeps the black set above, and pens over
    // 250 keep the white from the first loop.
    for (int p = 1; p <= 250; ++p)
        Pen_color[static_cast<size_t>(p)] = kPenCycle[p % 10];

    // Line types count from 1; entry 0 of both tables is not written here.
    for (int i = 1; i <= 40; ++i) {
        Senpitch[static_cast<size_t>(i)] = kSenpitch[(i - 1) % 10];
        prSenpitch[static_cast<size_t>(i)] = kPrSenpitch[(i - 1) % 10];
    }

    for (Rbetanuri& b : Betanuri) {
        b.leiya_d = 0x00FFFF;
        b.leiya_e = 0x808080;
        b.leiya_f = 0xC0C0C0;
        b.leiya_d2 = 0x00FFFF;
        b.leiya_e2 = 0x808080;
        b.leiya_f2 = 0xC0C0C0;
        b.ironuriTyp = 1;
    }
    Pen_Tenkei.fill(0.2f);

    SunPo.P_kiten = 4;
    SunPo.BoxKiten_ichi = 4;

    FlgButonType = dtNo;
    HitButonType = dtNo;
    FPentyp = 1;
    FPencol = 1;
    FPenwidth = 1;
    MM_Switch = false;
    S_Switch = false;
    M_button = _M_button::none;
    S_button = _M_button::none;
    RenzokucopyHan = false;

    Width = 640;
    Height = 480;

    SunPo.Zikukaku = 0;
    FRing_han = 0;
    SunPo.UraSenDelsenTyp = 1;
    SunPo.BoxnaiHan = true;
    SunPo.henzuura_Han = false;

    Ataini_iko = false;
    SunPo.tentoen_r = 0.2;
    SunPo.SenKaku_Han = false;
    SunPo.Pen_colsyu = false;

    // Our second back end is the same painter as the first, so it is always there.
    FDi2D_han = true;
    Hint_Hantei = false;
    dai_kaisu = 0;
    sai_kaisu = 0;
    Hani_kiokuAru = false;
}

// Fills each resident field from the factory registered under the same position. The list must
// follow the order of ResidentSlot: the assertion compares only the counts, so two swapped entries
// would compile and put objects into the wrong fields.
void TcadBox::CreateResidentObjects()
{
    const std::array<std::unique_ptr<CommandObject>*, 8> fields = {
        &MyGridobj, &MyMoziView, &MyMoziView2, &MyRenZokuSen,
        &MyRing1,   &MyTakakukei1, &MySpline,  &MyEnKiten1};
    static_assert(fields.size() == static_cast<size_t>(ResidentSlot::Count));
    for (size_t i = 0; i < fields.size(); ++i) {
        const ResidentFactory& make = registry.resident(static_cast<ResidentSlot>(i));
        // A slot without a factory leaves its field null.
        if (make)
            *fields[i] = make(*this);
    }
}

TcadBox::~TcadBox()
{
    // Ends running commands while their objects and the store still exist.
    All_Esc(false);
    DataAllclear();
    // Each object once, in the order of their release; reset() clears the field.
    for (auto* p : {&MySokuteiMen, &FukuEnview, &MyHachiTen, &MySikichiMen, &MyYukaMen,
                    &MyMoziSetuDan, &MySesenTenen, &MySesenEnEn, &MyKakuSokutei, &MySpline,
                    &MyRenSunpoSen, &MyMoziView, &MyMoziView2, &Sunpoview, &MyGridobj, &MyRing1,
                    &MyRenZokuSen})
        p->reset();
    if (host)
        host->hideHint();
    for (auto* p : {&MyBuzai, &MyTakakukei1, &MyEnKiten1})
        p->reset();
    // The store goes after the command objects, so a destructor that reaches it through the canvas
    // still finds it. The painter is closed last, before the member image it paints on is
    // destroyed.
    MyDraw1.reset();
    FCanvas.end();
}

// Replaces the whole store instead of emptying it, so pointers and references into the old one
// dangle afterwards. Commands are ended first, while the old data is still there.
void TcadBox::DataAllclear()
{
    All_Esc(false);
    dai_kaisu = 0;
    sai_kaisu = 0;
    Hani_kiokuAru = false;
    MyDraw1 = std::make_unique<Tdrawinp>();
}

// Negative sizes count as 0, but the image is kept at least 1 x 1, since a painter cannot open on
// an empty image. A new buffer holds only the background colour, and bai_kei runs even when the
// size did not change.
void TcadBox::Resize(int width, int height)
{
    Width = std::max(width, 0);
    Height = std::max(height, 0);
    if (backBuffer.width() != Width || backBuffer.height() != Height) {
        FCanvas.end(); // a painter must not outlive its buffer
        backBuffer = QImage(std::max(Width, 1), std::max(Height, 1), QImage::Format_RGB32);
        backBuffer.fill(platform::TColorToRgb(Color));
        FCanvas.begin(&backBuffer);
    }
    bai_kei(0.98, false);
}

void TcadBox::Paint(bool wholeWindow)
{
    // The area was erased: the ring, drawn in XOR once more, comes back there
    // as it is elsewhere. Without that, a window erased whole has no ring.
    if (RingSakuYameSwitch)
        services.ring().Ring_Draw(*this);
    else if (wholeWindow && (FRing_han == 1 || FRing_han == 2))
        Ring_Switch = true;
    if (wholeWindow)
        SnapMarkerArea = QRegion();
    // True means interrupted. The overlays are then left out, and a whole-window pass sets
    // P_Switch itself, as RedrawOverlays would have done.
    const bool interrupted = services.redraw().Drawit(*this, true, true);
    if (!interrupted)
        RedrawOverlays(wholeWindow);
    else if (wholeWindow)
        P_Switch = true;
}

void TcadBox::RepaintArea(const QRegion& area, bool wholeWindow)
{
    // Lifts the clip on every way out, after Paint has finished; a clip left behind would cut off
    // later drawing.
    struct ClipReset {
        platform::GdiCanvas& c;
        ~ClipReset() { c.ResetClip(); }
    } reset{FCanvas};
    FCanvas.SetClipRegion(area);
    // The background erase that precedes every repaint: the repaint draws
    // figures only, so whatever was removed there must not stay behind. It
    // is the full redraw's background, grey border included: an area
    // repainted at the window's edge keeps its piece of the border.
    const platform::TBrush brush = FCanvas.Brush;
    // The background painter may change brush and pen, so both are put back before Paint draws
    // with them.
    const platform::TPen pen = FCanvas.Pen;
    canvas::redraw::PaintBackground(*this);
    FCanvas.Brush = brush;
    FCanvas.Pen = pen;
    Paint(wholeWindow);
}

// Repaints the whole window outside a window repaint and tells the caller whether it was
// interrupted. Unlike Paint, it flags the ring for redrawing without looking at
// RingSakuYameSwitch.
bool TcadBox::Paint_original(bool _han)
{
    S_button = _M_button::none;
    SnapMarkerArea = QRegion();
    const bool interrupted = services.redraw().Drawit(*this, _han, false);
    if (!interrupted)
        RedrawOverlays(true);
    else
        P_Switch = true;
    if (FRing_han == 1 || FRing_han == 2)
        Ring_Switch = true;
    return interrupted;
}

void TcadBox::RedrawOverlays(bool wholeWindow)
{
    // Overlays that have no registered routine are skipped.
    auto run = [&](OverlaySlot s) {
        if (const CanvasRoutine& fn = registry.overlay(s))
            fn(*this);
    };
    run(OverlaySlot::Hachiten_View);
    run(OverlaySlot::SokuteiMen_View);
    run(OverlaySlot::SikichiMen_View);
    run(OverlaySlot::SikichiZa_View);
    run(OverlaySlot::YukaMen_View);
    run(OverlaySlot::kyokusen3ten_Redraw);
    run(OverlaySlot::SupuLine_Redraw);
    // The overlays above run on every pass. Those below run on a whole-window pass, or on a
    // partial one while P_Switch is clear.
    if (wholeWindow)
        P_Switch = true;
    else if (P_Switch)
        return;
    run(OverlaySlot::DrafRen_Trace);
    run(OverlaySlot::RenSunpo_Redraw);
    run(OverlaySlot::KiritoriHani_View);
    // Tested again because a whole-window pass has just set the flag: the mode's band is then not
    // drawn here, only on partial passes.
    if (!P_Switch)
        if (const CanvasRoutine& band = registry.modeBand(FButonType))
            band(*this);
}

double TcadBox::Grupe_Scalewari(double value) const
{
    // The mask keeps the index within 0-15.
    const double scale = FGrupe_Scale[FWriteGrupe_No & 15];
    // A scale of practically zero gives 1.0, not the value itself, and avoids the division.
    // Otherwise 3000 in a group of scale 30 gives 100.
    if (std::fabs(scale) <= 1e-7)
        return 1.0;
    return value / scale;
}

void TcadBox::Data_sort(bool _han)
{
    // True sorts by the view window and magnification, false by the write group. The view pass
    // below follows in both cases.
    if (_han)
        MyDraw1->Data_sort_hyozi(left_x, left_y, Right_x, Right_y, Fbairitu);
    else
        MyDraw1->Data_sort(false, FWriteGrupe_No);
    MyDraw1->sakugaahan_kei(left_x, left_y, Right_x, Right_y, Fbairitu, false);
}

void TcadBox::Data_kakunin() { MyDraw1->Data_kakunin(); }

void TcadBox::MoziKazu(std::span<int32_t> MoziSu)
{
    // Refreshes the counts before they are copied. The shorter of the two lengths limits the copy,
    // so surplus entries of the caller's span keep their old values.
    MyDraw1->Mnogoto_kazu_kei(-1);
    const size_t n = std::min(MoziSu.size(), MyDraw1->Monokaku_kazu.size());
    for (size_t i = 0; i < n; ++i)
        MoziSu[i] = MyDraw1->Monokaku_kazu[i];
}

void TcadBox::Strlist_error_del() { MyDraw1->Filedata_err_del(); }

void TcadBox::BKdata_hozon(int32_t hozon_yomikomi) { MyDraw1->BKdata_hozon(hozon_yomikomi); }
