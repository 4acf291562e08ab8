#include "commands/copy/clip_stock.h"

#include "canvas/tcadbox.h"
#include "model/clipboard_transfer.h"

void Clip_Copy(TcadBox& box, platform::Clipboard& clipboard)
{
    model::CopyDataToStock(*box.MyDraw1, box, clipboard);
}
