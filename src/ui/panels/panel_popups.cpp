#include "ui/panels/panel_popups.h"

#include "ui/dialogs/draw_values_dialog.h"

#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace ui {

namespace {

class ProgramPopups : public PanelPopups {
public:
    bool Keypad(QPoint cursor, QString& text) override
    {
        QDialog d;
        d.setWindowTitle(KeypadCaption.toString());
        auto* edit = new QLineEdit(text, &d);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        auto* layout = new QVBoxLayout(&d);
        layout->addWidget(edit);
        layout->addWidget(buttons);
        d.adjustSize();
        // Centred on the cursor across, a little above it.
        d.move(cursor.x() - d.width() / 2, cursor.y() - 20);
        edit->selectAll();
        if (d.exec() != QDialog::Accepted)
            return false;
        text = edit->text();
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
