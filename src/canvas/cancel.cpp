// The central cancel: ends the running command from any panel, menu or key.

#include "canvas/selection/selection.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/tcadbox.h"

#include <utility>

void TcadBox::All_Esc(bool ButonTypeHan)
{
    // The cursor ring goes first, before anything it depends on changes.
    services.ring().Ring_Esc(*this);

    for (CancelSlot slot : CancelRoutinesOf(FButonType)) {
        if (slot == CancelSlot::Hachiten_esc && FhatchHozi)
            continue;
        if (const CanvasRoutine& fn = registry.cancel(slot))
            fn(*this);
    }

    // Before the mode is reset: the running mode decides what was highlighted.
    for (const auto& [index, serial] :
         {std::pair{DelsenNo, DelsenSerial}, std::pair{DelsenNo2, DelsenSerial2},
          std::pair{DelsenNo3, DelsenSerial3}, std::pair{DelsenNo4, DelsenSerial4},
          std::pair{DelMoziNo, DelMoziSerial}})
        EndPickHighlight(*this, index, serial);

    MyDraw1->CopyData_cls();
    MyDraw1->FDDStrList.clear();
    if (MyRenZokuSen)
        MyRenZokuSen->Cls();

    MM_Switch = false;
    S_Switch = false;
    P_Switch = true;
    FB_Switch = FN_Switch = SSB_Switch = SSB_Switch1 = _Bswitch::_off;
    M_button = S_button = _M_button::none;

    if (!ButonTypeHan)
        FButonType = dtNo;
    HitButonType = dtNo;
    FlgButonType = dtNo;

    en_han1 = true;
    en_han2 = true;
    SunPo.En_f_kaku = 0;
    SunPo.En_e_kaku = 0;
    SunPo.henzuura_Han = false;
    SunPo.Henzu_kaisu = 0;
    SunPo.Henzu_sendel = 0;
    SunPo.hzuData1.ztyp = Drno;
    SunPo.hzuData2.ztyp = Drno;

    Ataini_iko = false;
    Sakuga_Kazu = 0;

    for (Tpointdbl* p : {&Dold, &Kold, &Dstart, &Mold, &Sold, &Rold, &Eold, &Msold, &Msold2})
        *p = {0, 0};

    DelsenNo = DelsenNo2 = DelMoziNo = DelsenNo3 = DelsenNo4 = -1;
    DelsenSerial = DelsenSerial2 = DelsenSerial3 = DelsenSerial4 = DelMoziSerial = NoFigureSerial;
    point_count = 0;
    Kiri_sen1 = {0, 0, 0, 0};
    FukusenChainSerial = NoFigureSerial;
    SunPo.renbox = 0;
    if (!FhatchHozi)
        FSenUrakesi = 0;

    MySokuteiMen.reset();
    Sunpoview.reset();
    FukuEnview.reset();
    if (!FhatchHozi)
        MyHachiTen.reset();
    MySikichiMen.reset();
    MyYukaMen.reset();
    MyMoziSetuDan.reset();
    MySesenTenen.reset();
    MySesenEnEn.reset();
    MyKakuSokutei.reset();
    if (MySpline)
        MySpline->Cls();
    MyBuzai.reset();
    MyRenSunpoSen.reset();
    if (MyTakakukei1)
        MyTakakukei1->Cls();

    FHaniAka_Cyu = false;

    // The circles on the points the command read go with it. Repainted at
    // once, the command at rest: what the next one draws there by XOR finds
    // the drawing alone, and its rubber band comes off whole.
    if (!SnapMarkerArea.isEmpty()) {
        const QRegion marked = SnapMarkerArea;
        SnapMarkerArea = QRegion();
        RepaintArea(marked, false);
    }

    if (FAfterCancel)
        FAfterCancel(*this);
}
