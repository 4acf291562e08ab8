#pragma once
// The makers of the command panels, by slot. A panel family adds its maker
// with one line in RegisterPanelFactories; the main window enables the
// actions of a slot only once the slot has a maker.

#include "ui/mainwindow/actions_table.h"

#include <array>
#include <functional>

namespace ui {

class CommandPanel;
class TFRycad1;
struct PanelContext;

// Makes the panel of a slot for the main window (the window places it).
using PanelFactory = std::function<CommandPanel*(TFRycad1& owner)>;
using PanelFactoryTable = std::array<PanelFactory, PanelSlotCount + 1>; // entry 0 unused

// The program's table, filled by RegisterPanelFactories the first time it is
// asked for.
PanelFactoryTable& PanelFactories();
void RegisterPanelFactories(PanelFactoryTable& table);

// What a panel of the window is built with: the window's canvas, its Back
// action, layer bar, history store, tool bar and canvas control.
PanelContext PanelContextOf(TFRycad1& owner);

// The store keeps at most this many entries of the text panel's history.
inline constexpr int TextHistoryMax = 21;

} // namespace ui
