#pragma once
// The continuous-draw object for the tests of its draw types: on its own
// (points picked, Keisan at a cursor, the records read back) and on a canvas
// in dtDrafRen (clicks, moves and the commit as the line panel makes it).

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/notifications.h"
#include "canvas/tcadbox.h"
#include "commands/draw/continuous_commands.h"
#include "commands/draw/continuous_object.h"
#include "commands/register_all_families.h"
#include "model/command_settings.h"
#include "platform/notification_bus.h"
#include "support/canvas_with_bus.h"
#include "support/fake_canvas_host.h"
#include "support/gui_app.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

namespace continuoustest {

// A line record's ends (x1, y1, x2, y2).
using Ends = std::array<double, 4>;

inline Ends EndsOf(const Rdata& r) { return {r.x1, r.y1, r.x2, r.y2}; }

// The records are lines with these ends, in this order, within 1e-9.
inline ::testing::AssertionResult LinesAre(const std::vector<Rdata>& records,
                                           const std::vector<Ends>& want)
{
    if (records.size() != want.size())
        return ::testing::AssertionFailure()
               << records.size() << " records, not " << want.size();
    for (size_t i = 0; i < want.size(); ++i) {
        const Ends got = EndsOf(records[i]);
        bool same = records[i].ztyp == DrSen;
        for (size_t k = 0; k < 4; ++k)
            same = same && std::fabs(got[k] - want[i][k]) <= 1e-9;
        if (!same)
            return ::testing::AssertionFailure()
                   << "record " << i << " (kind " << int(records[i].ztyp) << ") runs (" << got[0]
                   << ", " << got[1] << ")-(" << got[2] << ", " << got[3] << "), not ("
                   << want[i][0] << ", " << want[i][1] << ")-(" << want[i][2] << ", "
                   << want[i][3] << ")";
    }
    return ::testing::AssertionSuccess();
}

// The object alone, every panel value at its start.
class ObjectFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetRecords(); }
    void TearDown() override { ResetRecords(); }
    static void ResetRecords()
    {
        model::ResetCommandSettings();
        RFirstData3 = {};
        RFirstData15 = {};
    }

    void pick(std::initializer_list<Tpointdbl> points)
    {
        for (const Tpointdbl& p : points)
            obj.Add(p.x, p.y, false, Rdata{});
    }
    // Keisan at the cursor with the base angle and step of the angle lock,
    // the fixed length on paper and the scale; zoom 2.
    void keisan(double x, double y, double kakudo = 0, double step = 0, double length = 0,
                double scale = 100)
    {
        obj.Keisan(x, y, kakudo, step, length, scale, 2);
    }
    const std::vector<Rdata>& records() const { return obj.FSenData; }

    TRenzokuSenobj obj;
};

// The object with the draw type `Typ` chosen.
template <uint8_t Typ>
class DrawTypeFixture : public ObjectFixture {
protected:
    void SetUp() override
    {
        ObjectFixture::SetUp();
        KomandSet1.DrafRenTyp = Typ;
    }
};

// A canvas in dtDrafRen at 1:100 in single input, pen 1 and line type 1,
// whose notifications are all recorded.
class CanvasFixture : public ::testing::Test, protected canvastest::CanvasWithBus {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        model::ResetCommandSettings();
        register_all_families(registry, services);
        MakeCanvas([this](const QString&, int message) { posted.push_back(message - platform::WM_USER); });
        box->Fmessage_name = QStringLiteral("TFrame3");
        box->Resize(400, 300);
        box->FGrupe_Scale[0] = 100;
        box->FPencol = box->FPentyp = 1;
        box->FSentakucol2 = 0x00FF00; // the preview shows on the back buffer
        box->Paint_original(false);
        box->FButonType = dtDrafRen;
        box->Ftanren_Han = false;
        KomandSet2.Tandoku_han = 1;
    }
    void TearDown() override
    {
        FreeCanvas();
        model::ResetCommandSettings();
    }

    // A point `dx`, `dy` millimetres from the view's centre.
    Tpointdbl at(double dx, double dy) const
    {
        return {(box->left_x + box->Right_x) / 2 + dx, (box->left_y + box->Right_y) / 2 + dy};
    }
    void move(Tpointdbl p) { DrafRen_Move(*box, 0, p.x, p.y); }
    void click(Tpointdbl p)
    {
        DrafRen_Down(*box, ssLeft, p.x, p.y);
        DrafRen_Up(*box, 0, 0, 0);
        bus->flush();
    }
    // Two clicks with the cursor moved between them, then the commit the
    // line panel makes in single input on the second click's notification.
    void drawAndCommit(Tpointdbl from, Tpointdbl to)
    {
        click(from);
        move(to);
        click(to);
        DrafRen_Zikou(*box, false, 0);
    }
    std::vector<Rdata> figures() const
    {
        const auto& data = box->MyDraw1->Fdata;
        return std::vector<Rdata>(data.begin(), data.end());
    }
    QImage screen() const { return box->backBuffer.copy(); }

    std::vector<int> posted;
};

} // namespace continuoustest
