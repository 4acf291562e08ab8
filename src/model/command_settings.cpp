/*
 * Holds the one shared instance of each command settings record and resets them together.
 */
#include "model/command_settings.h"

RKomandSet1 KomandSet1;
RKomandSet2 KomandSet2;
RKomandSet3 KomandSet3;
RSakugaSet SakugaSet;
RKankyoSet KankyoSet;
RMoziSeiriSet MoziSeiriSet;
RBuzaiSettei BuzaiSettei;

namespace model {

void ResetCommandSettings()
{
    // Empty braces bring back the member initialisers, not zeros: Fukusen_kankaku returns to 1000.
    KomandSet1 = {};
    KomandSet2 = {};
    KomandSet3 = {};
    SakugaSet = {};
    KankyoSet = {};
    MoziSeiriSet = {};
    BuzaiSettei = {};
}

} // namespace model
