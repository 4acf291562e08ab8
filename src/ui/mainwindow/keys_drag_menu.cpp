// The command positions of the canvas's drag-direction menu: each runs a
// command of the main window, or takes the attributes of the last picked
// figure as the write attributes.

#include "canvas/tcadbox.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/actions_table.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/panel_host.h"

#include <QAction>

namespace ui {

namespace {

// A drag-menu position: reset cells of Frame_Kioku first, then run an action.
enum class KiokuRule : uint8_t { None, Set, SetUnless };

struct DragPosition {
    uint8_t position;
    uint8_t action;
    KiokuRule rule = KiokuRule::None;
    uint8_t cell = 0;
    uint8_t value = 0;
    uint8_t unless = 0; // SetUnless: the cell keeps this value
};

constexpr DragPosition kPositions[] = {
    {10, 12},
    {11, 17},
    {12, 14, KiokuRule::Set, 21, 0},
    {13, 41},
    {14, 8},
    {15, 10, KiokuRule::SetUnless, 13, 0, 3},
    {16, 19, KiokuRule::SetUnless, 14, 0, 3},
    {17, 4},
    {18, 51},
    {19, 9},
    {22, 13},
    {23, 31},
    {24, 26},
    {25, 7},
    {26, 11, KiokuRule::Set, 12, 0},
    {27, 53},
    {28, 14, KiokuRule::SetUnless, 21, 1, 5},
    {29, 28},
    {30, 49},
    {31, 50},
    {32, 1},
    {36, 40},
    {37, 14, KiokuRule::Set, 21, 3},
    {38, 50}, // the pen choice at the cursor, as "線選択"
    {39, 6},
    {40, 32},
    {41, 38},
    {42, 58},
    {43, 39},
    {44, 36},
    {50, 81},
};

} // namespace

void TFRycad1::cadBox1BanGo_Click(Sbuttontype, int32_t& GenBan, int, int)
{
    if (GenBan == 0)
        return;
    const int32_t pos = GenBan;
    GenBan = 0;
    LGButtonHan = false;

    auto run = [this](int n) { ActionExecute(n, Action[n]); };
    bool found = false;
    for (const DragPosition& d : kPositions) {
        if (d.position != pos)
            continue;
        found = true;
        uint8_t& cell = Frame_Kioku[d.cell];
        if (d.rule == KiokuRule::Set || (d.rule == KiokuRule::SetUnless && cell != d.unless))
            cell = d.value;
        run(d.action);
        break;
    }
    // The cut-out mode is one of the erase and cut panel's tools; without
    // that panel the choice enters the mode itself, with the cutter filter
    // the panel starts with (every kind, pen and line type).
    if (pos == 37 && !PanelFactories()[PanelActionOf(14)->slot]) {
        TcadBox& b = *cadBox1;
        frame_close(true);
        b.All_Esc(false);
        TSyoukyoTyp& f = b.SunPo.SyoukyoTyp;
        f.set();
        f.reset(SakNanameSen);
        for (int style = 51; style <= 60; ++style)
            f.reset(static_cast<size_t>(SakLMozi(style)));
        f.reset(SakMoziMei);
        b.FButonType = dtSennakanuki;
    }
    if (!found) {
        switch (pos) {
        case 20: {
            // The attributes of the last picked figure become the write
            // attributes; its layer becomes editable.
            TcadBox& b = *cadBox1;
            const Rdata& f = b.SunPo.ZokuSeiData;
            const uint8_t g = f.glp & 15, l = f.lay & 15;
            b.FWriteGrupe_No = g;
            b.FWriteReiya_No = l;
            const uint8_t was = b.MyDraw1->FRead_Check[g][l];
            b.MyDraw1->FRead_Check[g][l] = 2;
            Leiya1->zokuseihenko(g, l);
            b.FPencol = f.col;
            b.FPentyp = f.typ;
            FSencolor = b.Pen_color[b.FPencol % b.Pen_color.size()];
            Fpstyle = b.FPentyp - 1;
            ShowPenButton();
            QuickPenShow();
            ShowScaleOfWriteGroup();
            Speed_GL_hyozi();
            if (was == 1) {
                FullRepaint();
                if (b.FRing_han == 1 || b.FRing_han == 2)
                    b.Ring_Switch = true;
            }
            break;
        }
        case 33:
            Frame_Kioku[3] = Frame_Kioku[3] == 0 ? 1 : 0;
            run(7);
            break;
        case 45:
        case 46:
        case 47:
        case 48:
        case 49:
            LeiyabaSakugasyori();
            if (pos == 45)
                run(81);
            break;
        default:
            break;
        }
    }
    // 4. The leader command keeps its text window.
    if (pos != 36)
        LeaderTextHide();
    // The text command enters the Alt form of the keys; every other
    // position leaves it, once the text panel is gone.
    ActionList1Execute(pos == 10 ? Action[12] : Action[19]);
}

} // namespace ui
