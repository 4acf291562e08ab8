#pragma once
// The lists and button groups of a settings dialog over byte fields: a
// stored value that no item stands for shows none, and a list that shows
// none leaves its field as it was.

#include <QStringView>
#include <Qt>

#include <cstdint>
#include <initializer_list>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QWidget;

namespace ui {

// The pens and line types a dialog's lists offer.
inline constexpr int kPens = 10;
inline constexpr int kLineTypes = 9;

class TLineBox;
class TMColorBox;

// A drop-down list of the items given.
QComboBox* MakeChoiceList(QWidget* parent, std::initializer_list<const char16_t*> items);
// A line-type box of types 1-9, wide enough to show the samples.
TLineBox* MakeLineTypeBox(QWidget* parent);
// A pen box of pens 1-10, their swatches black until the owner copies the
// canvas's pen colours in (TMColorBox::irocopy).
TMColorBox* MakePenBox(QWidget* parent);
// A titled group of radio buttons, one per item, their ids the item
// numbers from 0, in `group`; the buttons stand below one another or, with
// Qt::Horizontal, side by side.
QGroupBox* MakeChoiceGroup(QWidget* parent, QStringView title,
                           std::initializer_list<const char16_t*> items, QButtonGroup*& group,
                           Qt::Orientation orientation = Qt::Vertical);

// Item `index` shown; none when the list holds no such item.
void ShowChoiceIndex(QComboBox& list, int index);
void ShowChoiceIndex(QButtonGroup& group, int id);

// The item shown plus `offset` (1 where item 0 stands for number 1), or
// `stored` when none is shown.
uint8_t ChoiceIndexOr(const QComboBox& list, int offset, uint8_t stored);
uint8_t ChoiceIndexOr(const QButtonGroup& group, uint8_t stored);

} // namespace ui
