#pragma once
// A canvas of the program for the line-editing tests: every family
// registered, a 200 x 100 view at one pixel per millimetre from (0, 0) and
// every member of the erase filter on.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "model/store_fixtures.h"
#include "support/canvas_view.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace lineedittest {

class LineEditCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        box = std::make_unique<TcadBox>(registry, services, &host);
        box->Resize(200, 100);
        canvastest::SetView(*box, 1, 1, 0, 0);
        box->SunPo.SyoukyoTyp.set();
    }

    Tdrawinp& store() { return *box->MyDraw1; }

    // The figures as one operation (so a later undo has something to
    // show), entered into the view's draw list.
    void draw(std::initializer_list<Rdata> figs)
    {
        store().BeginOperation();
        for (const Rdata& r : figs)
            store().data_add(r);
        cull();
    }
    void cull()
    {
        store().sakugaahan_kei(box->left_x, box->left_y, box->Right_x, box->Right_y,
                               box->Fbairitu, false);
    }

    // A press and release of the mode's handlers at one world point.
    void clickIn(Sbuttontype mode, uint8_t shift, double x, double y)
    {
        registry.handlers(mode).Down(*box, ShiftState(shift), x, y);
        registry.handlers(mode).Up(*box, 0, x, y);
    }
    // The status text the mode's Move shows now.
    QString promptIn(Sbuttontype mode)
    {
        registry.handlers(mode).Move(*box, 0, 0, 0);
        return box->Hint.trimmed();
    }

    // Every line of the drawing as a segment, rounded and sorted, each one
    // running from its smaller end, so that drawings compare as sets.
    using LineEnds = std::array<double, 4>;
    std::vector<LineEnds> lines()
    {
        std::vector<LineEnds> out;
        for (const Rdata& f : store().Fdata) {
            if (f.ztyp != DrSen)
                continue;
            LineEnds s{f.x1, f.y1, f.x2, f.y2};
            for (double& v : s)
                v = std::round(v * 1e6) / 1e6;
            if (std::make_pair(s[2], s[3]) < std::make_pair(s[0], s[1]))
                s = {s[2], s[3], s[0], s[1]};
            out.push_back(s);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<LineEnds> sorted(std::vector<LineEnds> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }

    // The journal of the last operation, by tag (8 deleted, 5 added).
    std::vector<int> journalTags()
    {
        std::vector<int> tags;
        for (const Rdata& r : store().FDdata)
            tags.push_back(static_cast<int>(r.UndoTyp));
        return tags;
    }

    CommandRegistry registry;
    CanvasServices services;
    FakeCanvasHost host;
    std::unique_ptr<TcadBox> box;
};

} // namespace lineedittest
