/*
 * Gives both extern settings objects their single definition, starting from the header's member
 * defaults.
 */
#include "commands/draw/continuous_settings.h"

RSakugaSet SakugaSet;
RKankyoSet KankyoSet;
