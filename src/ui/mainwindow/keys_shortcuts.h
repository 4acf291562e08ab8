#pragma once
// The keys of the main window reach it before any of its controls.

#include <QKeySequence>
#include <QList>

class QAction;

namespace ui {

class KeyFilter;
class TFRycad1;

// Installs the window's key handling on the application (it lives as long
// as the window).
KeyFilter* InstallKeyFilter(TFRycad1& w);

// An action's secondary shortcuts: every shortcut after its first.
QList<QKeySequence> SecondaryShortcuts(const QAction* a);
// Replaces them, keeping the first shortcut.
void SetSecondaryShortcuts(QAction* a, const QList<QKeySequence>& keys);

} // namespace ui
