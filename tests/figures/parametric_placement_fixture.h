#pragma once
// A canvas on which parametric figures are placed as the figure panel will
// place them: a script is chosen (the panel runs it once and sets the mode
// its declaration asks for), and every notification of the placing modes is
// answered by running the script again with the picks, through the
// executor. Presses, moves and releases go through the mode's handlers with
// the posted notifications delivered first, as the canvas's window does.

#include "canvas/canvas_services.h"
#include "canvas/command_registry.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/tcadbox.h"
#include "commands/parametric/computed_figure_placing.h"
#include "commands/parametric/placement_notices.h"
#include "commands/register_all_families.h"
#include "figures/parametric/figure_command_executor.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "platform/notification_bus.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "support/gui_app.h"
#include "support/sized_text_styles.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <vector>

namespace parametric_placement_test {

using Ends = std::array<double, 4>;

// A figure in its own coordinates: a line along x and a shorter one up.
inline const QStringList kFigure = {"line:0:0:10:0:0:1:1:-1", "line:0:0:0:5:0:1:1:-1"};

struct Placing : ::testing::Test, canvastest::CanvasWithBus {
    QStringList script;
    std::vector<int> posted;
    std::vector<QString> prompts;
    uint8_t code = 0;

    void SetUp() override
    {
        EnsureGuiApp();
        register_all_families(registry, services);
        services.prompt().Gamen_Msg = [this](TcadBox&, const QString& text, bool) {
            prompts.push_back(text);
        };
        MakeCanvas([this](const QString&, int n) {
            posted.push_back(n - platform::WM_USER);
            panel(n - platform::WM_USER);
        });
        box->Fmessage_name = QStringLiteral("TFRycad1");
        box->Resize(200, 100);
        canvastest::SetView(*box, 1, 1, 0, 0);
        box->FRing_han = 0;
        box->Color = 0x000000;
        box->FDi2D_han = false;
        box->FGrupe_Scale[0] = 1;
        box->FWriteGrupe_No = 0;
        box->FWriteReiya_No = 0;
        box->FPencol = 1;
        box->FPentyp = 1;
        box->FMozi_No = 1;
        box->FMyMoziRetu = test_support::SizedTextStyles();
        box->backBuffer.fill(canvastest::kBlack);
    }
    void TearDown() override { FreeCanvas(); }

    RkoteiSun& S() { return box->SunPo; }
    Tdrawinp& store() { return *box->MyDraw1; }

    // The panel's choice of a script: the running command cancelled, the
    // script run with no picks, and the mode its declaration asks for.
    void choose(const QStringList& lines)
    {
        script = lines;
        box->All_Esc(false);
        S().b_x = S().b_y = 1;
        S().HeikoEncyoku = 0;
        S().KakikomiLay = 1;
        runScript();
        S().Henzu_kaisu = code;
        if (code <= 1) {
            box->FButonType = dtCopyZukei;
        } else if (code == 103 || code == 113 || code == 114) {
            S().Henzu_sendel = code == 103 ? 0 : code - 100;
            box->FButonType = dtCopyHenkeiZukei2;
        } else if (code >= 100 && code <= 115) {
            S().Henzu_sendel = code - 100;
            box->FButonType = dtCopyHenkeiZukei;
        } else {
            S().Henzu_kaisu = code >= 202 && code <= 204 ? code - 200 : code;
            box->FButonType = dthenkeizukei;
        }
    }

    // The panel's answers to the notifications: the figure computed again
    // for the picks; after the point input of an automatic placement it is
    // placed at the first point and the input starts again.
    void panel(int n)
    {
        if (n == parametric_notice::FirstLinePicked || n == parametric_notice::SecondLinePicked) {
            runScript();
            return;
        }
        if (n != parametric_notice::PointsEntered)
            return;
        const double angle = runScript();
        if (angle < 900)
            S().H_kakudo = angle;
        if (code >= 202 && code <= 204) {
            CopyHenkei_zikou(*box);
            S().Henzu_kaisu = code - 200;
            box->FButonType = dthenkeizukei;
        } else {
            box->FButonType = dtCopyZukei;
        }
    }

    // One run of the script with the picks; the reading angle it asks for
    // (999 for none).
    double runScript()
    {
        TParaGaibuobj run;
        run.Gaibuzahyou_yomu(box->HenPo.Hpoint_x, box->HenPo.Hpoint_y, S().hzuData1,
                             S().hzuData2, S().sr, S().sr2);
        uint8_t moto = 0, ura = 0, uraTyp = 0;
        double angle = 999, step = 0, bx = 0, by = 0;
        const parametric::RunResult r =
            run.para_keisan(*box, script, code, angle, step, bx, by, moto, ura, uraTyp);
        EXPECT_TRUE(r.done()) << r.reason.toStdString();
        S().EnSets_r = step;
        return angle;
    }

    const ModeHandlers& handlers() const { return registry.handlers(box->FButonType); }
    // Each event first delivers what was posted, as the window does.
    void move(double x, double y)
    {
        bus->flush();
        handlers().Move(*box, 0, x, y);
    }
    void press(double x, double y, ShiftState s = ssLeft)
    {
        bus->flush();
        handlers().Down(*box, s, x, y);
    }
    void release(double x, double y)
    {
        bus->flush();
        handlers().Up(*box, 0, x, y);
    }
    void click(double x, double y, ShiftState s = ssLeft)
    {
        move(x, y);
        press(x, y, s);
        release(x, y);
        bus->flush();
    }

    // Lines of an earlier operation, shown in the view.
    void drawing(std::initializer_list<Rdata> figures)
    {
        canvastest::DrawShown(*box, figures);
        store().Dcls();
    }
    static Rdata Line(double x1, double y1, double x2, double y2)
    {
        Rdata r = storetest::Line(x1, y1, x2, y2);
        r.typ = 1;
        r.col = 1;
        return r;
    }
    // The lines of the drawing, each as its ends.
    std::vector<Ends> lines() const
    {
        std::vector<Ends> out;
        for (const Rdata& f : box->MyDraw1->Fdata)
            if (f.ztyp == DrSen)
                out.push_back({f.x1, f.y1, f.x2, f.y2});
        return out;
    }
    bool holds(const Ends& e, double tol = 1e-9) const
    {
        for (const Ends& l : lines()) {
            const bool forward = std::fabs(l[0] - e[0]) <= tol && std::fabs(l[1] - e[1]) <= tol &&
                                 std::fabs(l[2] - e[2]) <= tol && std::fabs(l[3] - e[3]) <= tol;
            const bool backward = std::fabs(l[0] - e[2]) <= tol && std::fabs(l[1] - e[3]) <= tol &&
                                  std::fabs(l[2] - e[0]) <= tol && std::fabs(l[3] - e[1]) <= tol;
            if (forward || backward)
                return true;
        }
        return false;
    }
};

} // namespace parametric_placement_test
