#include "model/command_settings.h"

RKomandSet1 KomandSet1;
RKomandSet2 KomandSet2;
RKomandSet3 KomandSet3;
RKomandSet4 KomandSet4;
RSakugaSet SakugaSet;
RKankyoSet KankyoSet;

namespace model {

void ResetCommandSettings()
{
    KomandSet1 = {};
    KomandSet2 = {};
    KomandSet3 = {};
    KomandSet4 = {};
    SakugaSet = {};
    KankyoSet = {};
}

} // namespace model
