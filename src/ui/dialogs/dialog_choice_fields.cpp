#include "ui/dialogs/dialog_choice_fields.h"

#include "ui/controls/picker_boxes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

QComboBox* MakeChoiceList(QWidget* parent, std::initializer_list<const char16_t*> items)
{
    auto* list = new QComboBox(parent);
    for (const char16_t* item : items)
        list->addItem(QString::fromUtf16(item));
    return list;
}

TLineBox* MakeLineTypeBox(QWidget* parent)
{
    constexpr int lineTypes = 9;
    auto* box = new TLineBox(parent);
    for (int i = 0; i < lineTypes; ++i)
        box->addItem(QStringLiteral(" "));
    box->setMinimumWidth(110);
    return box;
}

TMColorBox* MakePenBox(QWidget* parent)
{
    auto* b = new TMColorBox(parent);
    for (int i = 0; i < kPens; ++i)
        b->addItem(QStringLiteral(" "));
    b->setMinimumWidth(70);
    return b;
}

QGroupBox* MakeChoiceGroup(QWidget* parent, QStringView title,
                           std::initializer_list<const char16_t*> items, QButtonGroup*& group,
                           Qt::Orientation orientation)
{
    auto* box = new QGroupBox(title.toString(), parent);
    QBoxLayout* v = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                                  : new QVBoxLayout(box);
    group = new QButtonGroup(box);
    int id = 0;
    for (const char16_t* item : items) {
        auto* b = new QRadioButton(QString::fromUtf16(item), box);
        group->addButton(b, id++);
        v->addWidget(b);
    }
    return box;
}

void ShowChoiceIndex(QComboBox& list, int index)
{
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
}

void ShowChoiceIndex(QButtonGroup& group, int id)
{
    if (QAbstractButton* b = group.button(id)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group lets go of its checked button only while it is not
    // exclusive.
    const bool exclusive = group.exclusive();
    group.setExclusive(false);
    for (QAbstractButton* b : group.buttons())
        b->setChecked(false);
    group.setExclusive(exclusive);
}

uint8_t ChoiceIndexOr(const QComboBox& list, int offset, uint8_t stored)
{
    return list.currentIndex() >= 0 ? static_cast<uint8_t>(list.currentIndex() + offset) : stored;
}

uint8_t ChoiceIndexOr(const QButtonGroup& group, uint8_t stored)
{
    return group.checkedId() >= 0 ? static_cast<uint8_t>(group.checkedId()) : stored;
}

} // namespace ui
