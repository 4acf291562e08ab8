#pragma once
// The copy data: preview, clipboard and filling, filled by the copy family.

#include "canvas/slots/slot_types.h"

struct CopySlots {
    // Erases the copy-data preview at the given placement state.
    std::function<void(TcadBox&, int heikoEncyoku, int flag, double su_x, double su_y, double x,
                       double y, double kakudo, double b_x, double b_y)>
        CopyData_Kesi = [](TcadBox&, int, int, double, double, double, double, double, double,
                           double) {};
    // Reads the current clipboard stock into the copy data (texts into its
    // text list, the stock's group scales kept); _Typ is the six-digit option
    // code (up to 99999: the default). Nothing is read until it is filled.
    std::function<void(TcadBox&, double _Mozi_bai, int32_t _Typ)> Clip_Get =
        [](TcadBox&, double, int32_t) {};
    // Copies the marked figures into the copy data, shifted by (x, y).
    std::function<void(Tdrawinp&, double x, double y)> Copy_add = [](Tdrawinp&, double, double) {};
    // After a scale change in the clipboard paste mode: cancels the pending
    // commands, reads the stock into the copy data again at the write
    // group's scale and enters the paste placement again.
    std::function<void(TcadBox&)> Clip_Scale_hen = [](TcadBox&) {};

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("CopyData_Kesi", CopyData_Kesi);
        f("Clip_Get", Clip_Get);
        f("Copy_add", Copy_add);
        f("Clip_Scale_hen", Clip_Scale_hen);
    }
};
