/*
 * Builds radio groups, tick lists and number lists for the settings pages and translates between
 * their rows and stored values. Button ids and list rows both count from 0, and an index of -1
 * stands for no choice. StoredChoice adds an offset to that and keeps the number last shown, so
 * Show has to run before Value gives a stored number back.
 */
#include "ui/dialogs/basic_settings/page_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

BasicRadioGroup::BasicRadioGroup(const QString& caption, const QStringList& items,
                                 QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this))
{
    auto* v = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        buttons_->addButton(b, i);
        v->addWidget(b);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, &BasicRadioGroup::Clicked);
}

int BasicRadioGroup::ItemIndex() const { return buttons_->checkedId(); }

int BasicRadioGroup::Count() const { return static_cast<int>(buttons_->buttons().size()); }

void BasicRadioGroup::SetItemIndex(int index)
{
    // Ids were given in item order from 0, so -1 or a number past the last item finds no button
    // and goes on to the clearing below.
    if (QAbstractButton* b = buttons_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group keeps its choice; none is chosen only with the
    // exclusion lifted for the moment.
    buttons_->setExclusive(false);
    for (QAbstractButton* b : buttons_->buttons())
        b->setChecked(false);
    buttons_->setExclusive(true);
}

QListWidget* MakeCheckList(const QStringList& items, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

void SetChecks(QListWidget& list, std::initializer_list<bool> states)
{
    int row = 0;
    for (bool on : states) {
        // A row past the end has no item and its state is dropped; rows beyond the given states
        // keep their ticks.
        if (QListWidgetItem* item = list.item(row++))
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

bool Checked(const QListWidget& list, int row)
{
    const QListWidgetItem* item = list.item(row);
    return item != nullptr && item->checkState() == Qt::Checked;
}

QComboBox* MakeChoiceBox(const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

QStringList NumberItems(int first, int last)
{
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << QString::number(i);
    return items;
}

void StoredChoice::Show(int32_t value)
{
    kept_ = value;
    // The subtraction runs in 64 bits, so a value near the int32_t limits cannot overflow. With
    // offset 1, value 7 selects item 6, while value 0 gives -1 and selects none.
    const int64_t item = static_cast<int64_t>(value) - offset_;
    box_->setCurrentIndex(item >= 0 && item < box_->count() ? static_cast<int>(item) : -1);
}

int32_t StoredChoice::Value() const
{
    const int item = box_->currentIndex();
    return item < 0 ? kept_ : item + offset_;
}

} // namespace ui
