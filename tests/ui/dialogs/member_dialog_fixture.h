#pragma once
// What the member dialogs' tests share: a canvas whose write group is 2 at
// 1/50 with text styles of 3 mm and a pitch of 0.5 mm, the figures a dialog
// handed over to place, and the connection dialog's sizes of a 400 box
// column and two H-600 beams.

#include "canvas/tcadbox.h"
#include "model/tdrawinp.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/steel_connection_dialog.h"

#include <QString>

#include <vector>

namespace uitest {

inline void SetUpMemberCanvas(TcadBox& box)
{
    box.FWriteGrupe_No = 2;
    box.FGrupe_Scale[2] = 50;
    for (Rmoziretu2& st : box.FMyMoziRetu) {
        st.Haba = 30;
        st.takasa = 30;
        st.Pitch = 5;
    }
}

// The figures handed over to place with the mouse.
inline std::vector<Rdata> HandedOver(const TcadBox& box)
{
    const FigureList& c = box.MyDraw1->FCopydata;
    return std::vector<Rdata>(c.begin(), c.end());
}

// A 400 box column and two H-600 beams with flanges of 17 and 13.
inline void FillConnectionSizes(ui::TFsigu1& d)
{
    const char16_t* beams[2][4] = {{u"600", u"200", u"11", u"17"}, {u"600", u"200", u"11", u"13"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            d.CtrlGrid1->SetCells(c + 1, r + 1, QString::fromUtf16(beams[r][c]));
    d.CtrlGrid2->SetCells(1, 1, QStringLiteral("400"));
    d.CtrlGrid2->SetCells(2, 1, QStringLiteral("400"));
    d.CtrlGrid2->SetCells(3, 1, QStringLiteral("19"));
}

} // namespace uitest
