#include "ui/panels/panel_popups.h"

#include "ui/dialogs/draw_values_dialog.h"
#include "ui/dialogs/keypad_dialog.h"
#include "ui/dialogs/pen_type_filter_dialog.h"
#include "ui/dialogs/text_style_filter_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>

namespace ui {

namespace {

class ProgramPopups : public PanelPopups {
public:
    bool Keypad(QPoint cursor, QString& text) override
    {
        TFcalc1 k(QApplication::activeWindow());
        k.PlaceAt(cursor);
        k.exec();
        if (!k.ok_cancel)
            return false;
        text = k.Edit1->text();
        return true;
    }

    int CommandList(QPoint cursor, int mno) override
    {
        if (mno < 1 || mno > static_cast<int>(CommandListRows.size()))
            return -1;
        QMenu menu;
        const auto& rows = CommandListRows[static_cast<size_t>(mno - 1)];
        for (int i = 0; i < 3; ++i)
            menu.addAction(rows[static_cast<size_t>(i)].toString())->setData(i);
        const QSize s = menu.sizeHint();
        const QAction* chosen = menu.exec(QPoint(cursor.x() - s.width() / 2 + 6,
                                                 cursor.y() - s.height() / 2 + 6));
        return chosen ? chosen->data().toInt() : -1;
    }
};

} // namespace

int PanelPopups::Menu(QPoint at, std::span<const PopupItem> items, int checkedTag)
{
    QMenu menu;
    QMenu* sub = nullptr;
    for (const PopupItem& it : items) {
        if (it.tag == SubmenuTag) {
            sub = menu.addMenu(it.caption.toString());
            continue;
        }
        QMenu* into = it.inSubmenu && sub ? sub : &menu;
        QAction* a = into->addAction(it.caption.toString());
        a->setData(it.tag);
        if (checkedTag >= 0) {
            a->setCheckable(true);
            a->setChecked(it.tag == checkedTag);
        }
    }
    const QAction* chosen = menu.exec(at);
    return chosen ? chosen->data().toInt() : -1;
}

void PanelPopups::DrawValues(QWidget* owner, TcadBox& canvas, QPoint cursor)
{
    TFwsen1 d(owner, canvas);
    d.PlaceBy(cursor, owner ? owner->window() : nullptr);
    d.exec();
}

bool PanelPopups::PenTypeFilter(QWidget* owner, TcadBox& canvas, QPoint cursor)
{
    TSen_Set2 d(owner, canvas);
    d.PlaceAt(cursor);
    d.exec();
    return d.OK;
}

bool PanelPopups::TextStyleFilter(QWidget* owner, TcadBox& canvas, QPoint cursor)
{
    TFmo_set2 d(owner, canvas);
    d.PlaceAt(cursor);
    return d.exec() == QDialog::Accepted;
}

PanelPopups& DefaultPanelPopups()
{
    static ProgramPopups popups;
    return popups;
}

ListChoice CommandListChoice(int row)
{
    return row == 0 ? ListChoice::First : row == 2 ? ListChoice::Last : ListChoice::None;
}

} // namespace ui
