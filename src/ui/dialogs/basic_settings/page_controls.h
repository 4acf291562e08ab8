#pragma once
// Small controls and mappings the single-setting pages of the basic-settings
// dialog share: a captioned group of radio buttons, a list of tick boxes, and
// drop-down lists whose item stands for a stored number.
//
// A stored number that has no item shows no item and is given back unchanged
// by the apply unless the user picks one: opening the dialog and pressing OK
// never turns a value the list cannot show into another.

#include <QGroupBox>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

class QButtonGroup;
class QComboBox;
class QListWidget;

namespace ui {

// A radio group: a framed caption over one button per item; ItemIndex is -1
// while none is chosen.
class BasicRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    BasicRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);
    int ItemIndex() const;
    // An index outside the items chooses none.
    void SetItemIndex(int index);
    int Count() const;

signals:
    void Clicked(int index);

private:
    QButtonGroup* buttons_;
};

// A list of tick boxes, one per item.
QListWidget* MakeCheckList(const QStringList& items, QWidget* parent);
void SetChecks(QListWidget& list, std::initializer_list<bool> states);
bool Checked(const QListWidget& list, int row);

// A drop-down list of fixed items.
QComboBox* MakeChoiceBox(const QStringList& items, QWidget* parent);
// The items "first" ... "last" as decimal text.
QStringList NumberItems(int first, int last);

// A drop-down list whose item is a stored number less an offset (item =
// value - offset). Show remembers the stored number; Value gives the chosen
// item's number, or the remembered number while no item is chosen.
class StoredChoice {
public:
    StoredChoice() = default;
    StoredChoice(QComboBox* box, int offset) : box_(box), offset_(offset) {}
    void Show(int32_t value);
    int32_t Value() const;
    QComboBox* Box() const { return box_; }

private:
    QComboBox* box_ = nullptr;
    int offset_ = 0;
    int32_t kept_ = 0;
};

} // namespace ui
