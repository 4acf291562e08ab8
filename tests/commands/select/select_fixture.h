/*
 * Builds the canvas that the selection tests run on and turns what happens on it into values a
 * test can compare. SetUp fills the registry and services, makes the canvas with a notification
 * callback, then fixes the view, colours and filter; TearDown frees the canvas. Tests add figures
 * to the store, run a range or a click, and read back marks by index, prompts, notification
 * numbers and pixels. Notifications wait on the bus, so a test has to call flush before it can see
 * them.
 */
#pragma once
// A canvas of the program for the range selection tests: every family
// registered, a 200 x 100 view at one pixel per millimetre from (0, 0), a
// black background, the selection colour red, every filter member on, and
// the panel's notifications recorded.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/store_fixtures.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

namespace selecttest {

using storetest::Circle;
using storetest::Line;
using storetest::Point;

// A line's ends (x1, y1, x2, y2), comparable as a whole.
using Ends = std::array<double, 4>;
inline Ends EndsOf(const Rdata& f) { return {f.x1, f.y1, f.x2, f.y2}; }

inline constexpr QRgb kRed = 0xFF0000u; // FSentakucol 0x0000FF as a pixel
inline constexpr QRgb kGreen = 0x00FF00u;

struct SelectFixture : ::testing::Test, canvastest::CanvasWithBus {
    std::vector<int> posted;
    std::vector<QString> prompts;

    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        // Assigned after registration, so an assignment made there cannot replace this recorder.
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& text, bool) {
            prompts.push_back(text);
        };
        MakeCanvas([this](const QString&, int n) { posted.push_back(n - platform::WM_USER); });
        box->Fmessage_name = QStringLiteral("TFRycad1");
        box->Resize(200, 100);
        canvastest::SetView(*box, 1, 1, 0, 0);
        box->Color = 0x000000;
        box->FDi2D_han = false;
        box->FDi2Dsai_han = false;
        box->FSentakucol = 0x0000FF;
        for (int pen = 1; pen <= 3; ++pen)
            box->Pen_color[pen] = 0x00FF00;
        box->FDridoL1 = 60;
        box->FDridoL2 = 60;
        TSyoukyoTyp& f = box->SunPo.SyoukyoTyp;
        f.set();
        f.reset(SakNanameSen);
        f.reset(SakMoziMei);
        box->backBuffer.fill(canvastest::kBlack);
    }

    void TearDown() override { FreeCanvas(); }

    Tdrawinp& store() { return *box->MyDraw1; }
    Rdata& fig(int i) { return store().Fdata[static_cast<size_t>(i)]; }

    // Opens an operation before storing, then returns the figure's index, which is the last
    // position in Fdata; marked() reports the same indices.
    int add(const Rdata& r)
    {
        store().BeginOperation();
        store().data_add(r);
        return store().Fdata.Count() - 1;
    }

    int addText(double x1, double y1, double x2, double y2,
                const QString& s = QStringLiteral("abc"))
    {
        Rdata t = storetest::Text(store(), s);
        t.mx1 = x1;
        t.my1 = y1;
        t.mx2 = x2;
        t.my2 = y2;
        return add(t);
    }

    static Rdata Arc(double cx, double cy, double r, double s, double e)
    {
        Rdata a = Circle(cx, cy, r);
        a.kaisikaku = s;
        a.syurokaku = e;
        return a;
    }

    // Counts a figure by FlgMarked alone, so one left at FlgWasMarked by a cancel is not in the
    // set.
    std::set<int> marked()
    {
        std::set<int> out;
        for (int i = 0; i < store().Fdata.Count(); ++i)
            if (fig(i).flg == FlgMarked)
                out.insert(i);
        return out;
    }

    // Delivers what is queued and empties posted by the swap, so each call returns just what
    // arrived since the one before.
    std::vector<int> flush()
    {
        bus->flush();
        std::vector<int> out;
        out.swap(posted);
        return out;
    }

    // Masks off the alpha byte so that the pixel compares equal to kRed or kGreen.
    QRgb at(double x, double y) const
    {
        return box->backBuffer.pixel(box->WorldToPixelX(x), box->WorldToPixelY(y)) & 0xFFFFFFu;
    }
};

} // namespace selecttest
