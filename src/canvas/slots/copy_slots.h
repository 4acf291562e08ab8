#pragma once
// The copy data: preview, clipboard and filling, filled by the copy family.

#include "canvas/slots/slot_types.h"
#include "model/figure_file/own_figure_file.h"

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
    // The placements of held copy data that a free copy's target click can
    // take instead of the plain copy, each with the placement's values
    // (constraint, offset, target, turn, factors): the back-erase under the
    // copy, the range hatch of the copy's area (the second while the hatch
    // is held), and copies at the division points from (st_x, st_y) to
    // (Do_x, Do_y). Each answers whether it took the click, and the copy
    // family's always do: after the back-erase the caller adds the copy
    // into the cut's operation; the hatch and the division copies stand in
    // place of the copy. The defaults, on a canvas no family filled, answer
    // false, and the caller places the copy plainly.
    using PlacementRoutine = std::function<bool(TcadBox&, int heikoEncyoku, double x0, double y0,
                                                double kx, double ky, double kakudo, double b_x,
                                                double b_y)>;
    PlacementRoutine SenUrakesi_Zikou = [](TcadBox&, int, double, double, double, double, double,
                                           double, double) { return false; };
    PlacementRoutine UrakesiHachi_Zikou = [](TcadBox&, int, double, double, double, double,
                                             double, double, double) { return false; };
    PlacementRoutine UrakesiHachi_Zikou2 = [](TcadBox&, int, double, double, double, double,
                                              double, double, double) { return false; };
    std::function<bool(TcadBox&, double st_x, double st_y, double Do_x, double Do_y)>
        CopyPitch_Add = [](TcadBox&, double, double, double, double) { return false; };

    // Reads a figure file of the program's own format (the figure library
    // family fills it); the canvas's text styles go with it. False, `out`
    // untouched, when the file cannot be read or is damaged.
    std::function<bool(TcadBox&, const QString& fileName, const TRRmoziretu2& moziretu,
                       FigureFileContents& out)>
        Zukei_Open = [](TcadBox&, const QString&, const TRRmoziretu2&, FigureFileContents&) {
            return false;
        };

    // Writes the marked figures of editable layers as the program's own
    // figure file Fname, relative to the base point (with `han`: the point
    // of the running command's last first press, else the one the base
    // point step stored), then ends the running command in the figure
    // library's range selection. False when the file could not be written:
    // the user has been told and the command goes on. Empty until the figure
    // library fills it; the panels offer no figure saving while it is empty.
    std::function<bool(TcadBox&, const QString& Fname, bool han)> ZukeiHozonziko;

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("CopyData_Kesi", CopyData_Kesi);
        f("Clip_Get", Clip_Get);
        f("Copy_add", Copy_add);
        f("Clip_Scale_hen", Clip_Scale_hen);
        f("SenUrakesi_Zikou", SenUrakesi_Zikou);
        f("UrakesiHachi_Zikou", UrakesiHachi_Zikou);
        f("UrakesiHachi_Zikou2", UrakesiHachi_Zikou2);
        f("CopyPitch_Add", CopyPitch_Add);
        f("Zukei_Open", Zukei_Open);
        f("ZukeiHozonziko", ZukeiHozonziko);
    }
};
