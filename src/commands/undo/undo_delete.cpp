#include "commands/undo/undo_delete.h"

#include "canvas/notifications.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "model/undo.h"

#include <memory>

bool Undo2(TcadBox& box)
{
    const Sbuttontype mode = box.FButonType;
    // Undo moves figures: no command may keep an index into them. The hatch
    // boundary holds no index: it stays, with the point mode's step, so the
    // same boundary can be hatched again with other settings.
    const bool hatching = mode == dtHachi2ten || mode == dtHachiTen;
    std::unique_ptr<CommandObject> hatchBoundary;
    const _Bswitch hatchStep = box.FB_Switch;
    if (hatching)
        hatchBoundary = std::move(box.MyHachiTen);
    // A figure waiting to be placed holds no index either: the figure read
    // from a figure file, the stock read from the clipboard and the point
    // count of a parametric figure's input outlive the cancel, so the next
    // click places again.
    const bool placing = mode == dtCopyZukei || mode == dthenkeizukei || mode == dtCopyTazuMen;
    Tdrawinp& store = *box.MyDraw1;
    FigureList heldCopy;
    QStringList heldTexts;
    const uint8_t points = box.SunPo.Henzu_kaisu;
    const bool scriptBackErase = box.SunPo.henzuura_Han;
    if (placing) {
        heldCopy = std::move(store.FCopydata);
        heldTexts = std::move(store.FDDStrList);
    }
    box.All_Esc(true);
    if (placing) {
        store.FCopydata = std::move(heldCopy);
        store.FDDStrList = std::move(heldTexts);
        box.SunPo.Henzu_kaisu = points;
        box.SunPo.henzuura_Han = scriptBackErase;
    }
    if (hatchBoundary) {
        box.MyHachiTen = std::move(hatchBoundary);
        // The rectangle mode's first corner went with the cancel.
        if (mode == dtHachiTen)
            box.FB_Switch = hatchStep;
    }
    if ((mode == dtFukusen || mode == dtFukuSenTanbu) && box.SunPo.Ren_kazu > 1)
        --box.SunPo.Ren_kazu;

    UndoResult r;
    {
        box.Gamen_Msg(QStringLiteral(" 処理中 "), false);
        const uint8_t reAdded = mode == dtIdoFree ? FlgMarked : FlgNone;
        r = UndoJournal(*box.MyDraw1, reAdded);
        // The sources of an undone move come back as the selection to move.
        if (reAdded == FlgMarked && r.added > 0)
            box.FHaniAka_Cyu = true;
        box.Paint_original(false);
    }

    if (hatching)
        box.PostNotification(canvas_notice::HatchUndo);
    return r.removed > 0 || r.added > 0;
}

void Sakuzyo(TcadBox& box, bool _Han, bool sakugaHan, bool _Dcls)
{
    (void)sakugaHan;
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return;
    if (_Dcls)
        store.BeginOperation();
    box.Ring_Draw();
    box.Ring_Switch = true;
    if (_Han)
        box.FHaniAka_Cyu = false;
    store.data_sakuzyo3();
    box.services.redraw().Drawit(box, false, false);
}
