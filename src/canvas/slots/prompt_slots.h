#pragma once
// Prompts, the status text, the snap marker, the rubber rectangle and the grid
// lines, filled from the canvas's own routines.

#include "canvas/slots/slot_types.h"

struct PromptSlots {
    // The prompts, the status text, the snap marker and the rubber rectangle
    // they show, filled from the canvas's own routines of the same names.
    std::function<void(TcadBox&, const QString& text, bool flag)> Gamen_Msg =
        [](TcadBox&, const QString&, bool) {};
    std::function<void(TcadBox&, const QString& text, uint8_t kind)> Hint_Msg =
        [](TcadBox&, const QString&, uint8_t) {};
    std::function<void(TcadBox&, const QString& text)> CornerNotice = [](TcadBox&, const QString&) {};
    std::function<void(TcadBox&, const QString& S)> Msg = [](TcadBox&, const QString&) {};
    std::function<void(TcadBox&, double x, double y, int typ)> HitTen_Mark =
        [](TcadBox&, double, double, int) {};
    std::function<void(TcadBox&, double x1, double y1, double x2, double y2, uint8_t typ)>
        BoxSenTos3 = [](TcadBox&, double, double, double, double, uint8_t) {};
    // The grid lines that the press-point snap takes as extra candidates.
    std::function<std::span<const Rdata>(TcadBox&)> GridData = [](TcadBox&) {
        return std::span<const Rdata>{};
    };

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("Gamen_Msg", Gamen_Msg);
        f("Hint_Msg", Hint_Msg);
        f("CornerNotice", CornerNotice);
        f("Msg", Msg);
        f("HitTen_Mark", HitTen_Mark);
        f("BoxSenTos3", BoxSenTos3);
        f("GridData", GridData);
    }
};
