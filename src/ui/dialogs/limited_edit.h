#pragma once
// Name edits that limit what the user types, never a text the program puts
// there: a longer name read from a drawing is shown and kept whole.

#include <QString>

class QLineEdit;
class QWidget;

namespace ui {

// What a user may type for a group's and a layer's name.
constexpr int kGroupNameChars = 14, kLayerNameChars = 8;

// An edit that takes at most `most` typed characters.
QLineEdit* LimitedEdit(int most, QWidget* parent);

// The edit keeps `text` whole while it shows it (call after setting it).
void AllowShownText(QLineEdit* edit, const QString& text);

// Another limit for typing; what the edit shows stays.
void SetTypingLimit(QLineEdit* edit, int most);

} // namespace ui
