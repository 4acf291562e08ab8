#pragma once
// Range selection and the range erase, filled by the selection and range
// families.

#include "canvas/slots/slot_types.h"

struct SelectionSlots {
    // The right-button rule of the range modes: takes the marks off the
    // marked figures the rectangle takes (also those it only crosses with
    // Bubun) under the filter, and shows them in their own look. Nothing is
    // unmarked until it is filled.
    std::function<void(TcadBox&, double X1, double Y1, double X2, double Y2, double zikukaku,
                       bool Bubun)>
        Hani_Sentaku2 = [](TcadBox&, double, double, double, double, double, bool) {};
    // The single pick of the range modes: toggles the mark of the figure
    // nearest (X, Y) (texts only with `texts`); true with its index in No, or
    // false with No := -1. Nothing is picked until it is filled.
    std::function<bool(TcadBox&, int32_t& No, bool texts, double X, double Y)> HaniSentaku_Hit =
        [](TcadBox&, int32_t& No, bool, double, double) {
            No = -1;
            return false;
        };
    // Marks again the figures whose marks the last clearing of the selection
    // ended. Nothing until the selection family fills it.
    std::function<void(TcadBox&)> Zen_HaniGet = [](TcadBox&) {};
    // Cuts and deletes inside the chosen cut-out range. Nothing until the
    // line-editing family fills it.
    std::function<void(TcadBox&)> Kiritori_Sakuzyo = [](TcadBox&) {};
    // The drag box's range edits, on the rectangle (x1, y1)-(x2, y2) along
    // kakudo, each one undo step: the cut-erase deletes the lines and points
    // inside and keeps the outer pieces of crossing lines; the envelope
    // replaces the lines in the range by their envelope. zensen takes lines
    // of every type, not only solid ones. Nothing until the cut-range
    // family fills them.
    std::function<void(TcadBox&, bool zensen, double x1, double y1, double x2, double y2,
                       double kakudo)>
        Hani_Kiritorikesi = [](TcadBox&, bool, double, double, double, double, double) {};
    std::function<void(TcadBox&, bool zensen, double x1, double y1, double x2, double y2,
                       double kakudo)>
        Houraku_Hani = [](TcadBox&, bool, double, double, double, double, double) {};
    // The envelope of the lines in the current pen at a box just placed
    // with corner (x1, y1), opposite corner (x2, y2) before the turn and the
    // turn kakudo about (x1, y1); it joins the placement's undo step.
    std::function<void(TcadBox&, double x1, double y1, double x2, double y2, double kakudo)>
        Houraku_Box = [](TcadBox&, double, double, double, double, double) {};
    // Places points, circles or copies of the stock figure on the marked
    // lines and arcs as the point panel's range settings say, as one undo
    // step. Empty until the line-editing family fills it: the point panel
    // offers its placement over a range only when it is set.
    std::function<void(TcadBox&)> Tenhaniziko;
    // Turns the marked lines into walls of two lines by the two-line
    // settings, as one undo step, and ends the range selection. Empty until
    // the line-editing family fills it.
    std::function<void(TcadBox&)> Wsenziko;
    // Converts the marked points and circles into each other by the
    // conversion type (0-3), as one undo step. Empty until the line-editing
    // family fills it.
    std::function<void(TcadBox&, uint8_t p_typ)> tentoen_hen;

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("Hani_Sentaku2", Hani_Sentaku2);
        f("HaniSentaku_Hit", HaniSentaku_Hit);
        f("Zen_HaniGet", Zen_HaniGet);
        f("Kiritori_Sakuzyo", Kiritori_Sakuzyo);
        f("Hani_Kiritorikesi", Hani_Kiritorikesi);
        f("Houraku_Hani", Houraku_Hani);
        f("Houraku_Box", Houraku_Box);
        f("Tenhaniziko", Tenhaniziko);
        f("Wsenziko", Wsenziko);
        f("tentoen_hen", tentoen_hen);
    }
};
