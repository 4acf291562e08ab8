/*
 * Lists the installed font families without the vertical-writing faces and hands the picked one
 * back through Fontnamae and handan. A caller tests handan after the dialog has closed.
 */
#include "ui/dialogs/font_name_dialog.h"

#include "ui/dialogs/popup_dialog.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

QStringList FontNamesForPicking(const QStringList& families)
{
    QStringList out;
    for (const QString& f : families)
        if (!f.contains(QLatin1Char('@')) && !f.contains(QChar(0xFF20)))
            out.push_back(f);
    return out;
}

Tfontmei::Tfontmei(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("ﾌｫﾝﾄ選択"));
    ListBox1 = new QListWidget(this);
    ListBox1->addItems(FontNamesForPicking(QFontDatabase::families()));
    const ClosingButtons closing = MakeClosingButtons(
        *this, true, Button1, Button2, [this] { Button1Click(); }, [this] { Button2Click(); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(ListBox1, 1);
    v->addLayout(closing.row);
    resize(300, 400);
}

void Tfontmei::Button1Click()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    // The current item can be one that is not highlighted, so having a current item is not enough
    // to count as a choice.
    if (!item || !item->isSelected())
        return;
    Fontnamae = item->text();
    handan = true;
    done(QDialog::Accepted);
}

void Tfontmei::Button2Click()
{
    // Fontnamae is left as it was, so handan alone tells the caller whether to use it.
    handan = false;
    done(QDialog::Rejected);
}

void Tfontmei::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ListBox1->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace ui
