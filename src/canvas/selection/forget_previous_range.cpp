// Forgetting the remembered previous range.

#include "canvas/tcadbox.h"

void TcadBox::kioku_Cls()
{
    // With no remembered range the store is left untouched and only the flag is written.
    if (Hani_kiokuAru) {
        Tdrawinp& store = *MyDraw1;
        if (store.Fdata.empty())
            return;
        if (FHaniAka_Cyu)
            ALLCancel();
        store.Hanikioku_Cls();
    }
    Hani_kiokuAru = false;
}
