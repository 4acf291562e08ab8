#pragma once
// The cancel of the modes that show a rubber circle or arc: it takes the
// pending figure off the screen and leaves every command field as it was.

#include "canvas/tcadbox.h"

void En_Saisakuga(TcadBox& box);
