#pragma once
// The canvas the dimension command tests share: a 100 x 75 mm view at four
// pixels a millimetre over a black background, scale 1 in every group, the
// dimension settings the tests expect (kept and given back), and clicks fed
// through the canvas's own dispatchers.

#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/dimension_settings.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace dimensiontest {

inline constexpr uint8_t L = ssLeft, R = ssRight, SL = ssLeft | ssShift, SR = ssRight | ssShift,
                         CL = ssLeft | ssCtrl;

// A segment's ends, for comparing segments.
using Ends = std::array<double, 4>;
inline Ends EndsOf(const TpointDblDbl& l) { return {l.x1, l.y1, l.x2, l.y2}; }
inline Ends EndsOf(const Rdata& l) { return {l.x1, l.y1, l.x2, l.y2}; }

inline constexpr TColor kSilver = 0xC0C0C0;
inline constexpr TColor kGray = 0x808080;

class DimensionCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        kept = model::SunpoSettei();
        RSunpoSettei s = kept;
        s.Tanbustori = 0;
        s.Ataiaki = 0.5f;
        s.AtaiDe = 0;
        s.YaNagasa = 2;
        s.YaKakudo = 15;
        s.Kanma = 1;
        s.SyosuTen = 0;
        s.SyosuKeta = 0;
        s.Tani = 0;
        s.AtaiSen = 0;
        s.RuisunHan = false;
        s.HikinobiHan = false;
        model::SetSunpoSettei(s);

        register_all_families(c.registry, c.services);
        c.MakeCanvas([](const QString&, int) {});
        box = c.box.get();
        box->Resize(400, 300);
        canvastest::SetView(*box, 4, 1, 0, 0);
        box->FRing_han = 0;
        box->Color = 0x000000;
        for (double& s : box->FGrupe_Scale)
            s = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        Rmoziretu2& st = box->FMyMoziRetu[3];
        st.Haba = 25;
        st.takasa = 25;
        st.Pitch = 0;
        RkoteiSun& sp = box->SunPo;
        sp.H_kakudo = 0;
        sp.Zikukaku = 0;
        sp.Su_kankaku = 7;
        sp.Su_kankaku1 = 14;
        sp.Spo_strNo = 3;
        sp.Spo_SenNo = 1;
        sp.Spo_TenNo = 2;
        sp.damy = false;
        box->Pen_color[1] = 0xFFFFFF;
        box->Pen_color[2] = 0x00FFFF;
    }
    void TearDown() override
    {
        c.FreeCanvas();
        model::SetSunpoSettei(kept);
    }

    Tdrawinp& store() { return *box->MyDraw1; }
    int32_t count() { return store().Fdata.Count(); }
    const Rdata& fig(int32_t i) { return store().Fdata[static_cast<size_t>(i)]; }
    QString stringOf(const Rdata& t) { return store().FStrList.value(t.s); }

    // A press and its release at world (x, y) as the window feeds them.
    void click(uint8_t shift, double x, double y)
    {
        const int px = box->WorldToPixelX(x), py = box->WorldToPixelY(y);
        const MouseButton b = (shift & ssRight) ? MouseButton::Right : MouseButton::Left;
        box->MouseDown(b, ShiftState(shift), px, py);
        box->MouseUp(b, ShiftState(shift & ~(ssLeft | ssRight)), px, py);
    }
    // A move to world (x, y), with `shift` held, and what it posted delivered.
    void move(double x, double y, uint8_t shift = 0)
    {
        box->MouseMove(ShiftState(shift), box->WorldToPixelX(x), box->WorldToPixelY(y));
        c.bus->flush();
    }
    // A move to the point and a click there, as a hand does it.
    void moveAndClick(uint8_t shift, double x, double y)
    {
        move(x, y);
        click(shift, x, y);
        c.bus->flush();
    }
    // The status line without the two blanks Msg puts before the prompt.
    QString status() const { return box->Hint.mid(2); }
    // A click at a pixel (x, y) of the window.
    void clickPixel(uint8_t shift, int px, int py)
    {
        const MouseButton b = (shift & ssRight) ? MouseButton::Right : MouseButton::Left;
        box->MouseDown(b, ShiftState(shift), px, py);
        box->MouseUp(b, ShiftState(shift & ~(ssLeft | ssRight)), px, py);
    }

    // A line of pen 3 on the draw list, as one operation of its own.
    int32_t placeLine(double x1, double y1, double x2, double y2, uint8_t glp = 0, uint8_t lay = 0)
    {
        Rdata l;
        l.ztyp = DrSen;
        l.typ = 1;
        l.col = 3;
        l.glp = glp;
        l.lay = lay;
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        store().BeginOperation();
        const int32_t i = store().data_add(l);
        cull();
        return i;
    }
    // A circle (or, with henpei, an ellipse) of pen 3 on the draw list, as
    // one operation of its own.
    int32_t placeCircle(double cx, double cy, double r, double henpei = 1, uint8_t lay = 0)
    {
        Rdata e;
        e.ztyp = Dren;
        e.typ = 1;
        e.col = 3;
        e.lay = lay;
        e.ex1 = cx;
        e.ey1 = cy;
        e.r = r;
        e.henpei = henpei;
        store().BeginOperation();
        const int32_t i = store().data_add(e);
        cull();
        return i;
    }
    void cull()
    {
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y, box->Fbairitu,
                               false);
    }

    // The figures of a kind, in list order.
    std::vector<Rdata> figuresOf(uint8_t ztyp)
    {
        std::vector<Rdata> out;
        for (const Rdata& f : store().Fdata)
            if (f.ztyp == ztyp)
                out.push_back(f);
        return out;
    }

    // Pixels of one colour in a window row.
    int colourInRow(const QImage& img, int row, TColor colour)
    {
        const QRgb want = platform::TColorToRgb(colour) & 0xFFFFFFu;
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, row) & 0xFFFFFFu) == want;
        return n;
    }
    int colourInColumn(const QImage& img, int column, TColor colour)
    {
        const QRgb want = platform::TColorToRgb(colour) & 0xFFFFFFu;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            n += (img.pixel(column, y) & 0xFFFFFFu) == want;
        return n;
    }

    RSunpoSettei kept;
    canvastest::CanvasWithBus c;
    TcadBox* box = nullptr;
};

} // namespace dimensiontest
