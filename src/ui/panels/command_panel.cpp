#include "ui/panels/command_panel.h"

#include "ui/mainwindow/box_history_store.h"

#include <QComboBox>

namespace ui {

QString BoxItemsLine(const QComboBox& box)
{
    QString line;
    for (int i = 0; i < box.count(); ++i)
        line += box.itemText(i) + QStringLiteral("\r\n");
    return line;
}

void SetBoxItemsLine(QComboBox& box, const QString& line)
{
    // As a list's text: every line break ends an item, so a break at the
    // very end adds no empty item, while one between two breaks does.
    QStringList items;
    QString item;
    bool open = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\r' || c == u'\n') {
            items.push_back(item);
            item.clear();
            open = false;
            if (c == u'\r' && i + 1 < line.size() && line[i + 1] == u'\n')
                ++i;
        } else {
            item += c;
            open = true;
        }
    }
    if (open)
        items.push_back(item);
    const QString text = box.currentText();
    box.clear();
    box.addItems(items);
    if (box.isEditable())
        box.setEditText(text);
}

void CommandPanel::FirstLayout(const BoxHistoryStore& store)
{
    const QString key = HistoryKey();
    const QList<QComboBox*> boxes = HistoryBoxes();
    if (!key.isEmpty() && !boxes.isEmpty()) {
        int at = -1;
        const QString first = store.combo_data_read(key, at, 1);
        // Without the key (a damaged settings value) the boxes get no items.
        for (qsizetype k = 0; k < boxes.size() && k < 10; ++k)
            SetBoxItemsLine(*boxes[k], at < 0    ? QString()
                                       : k == 0 ? first
                                                : store.combo_data_read_next(at + static_cast<int>(k) + 1));
    }
    laidOut_ = true;
    Started();
}

} // namespace ui
