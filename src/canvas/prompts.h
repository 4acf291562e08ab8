#pragma once
// The canvas's prompt, hint, status and marker routines as the services that
// the gestures, the drag menu and the hit commands call.

struct CanvasServices;

// Fills Gamen_Msg, CornerNotice, Hint_Msg, Msg and HitTen_Mark.
void InstallPromptServices(CanvasServices& services);
