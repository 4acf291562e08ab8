#include "ui/dialogs/text_list_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

TFmlist1::TFmlist1(QWidget* owner, QStringList& memo, const QStringList& history,
                   QComboBox& textBox)
    : QDialog(owner), memo_(memo), history_(history), textBox_(textBox)
{
    setWindowTitle(QStringLiteral("選択文字をダブルクリックしてください"));
    ListBox1 = new QListWidget(this);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Button1 = new QPushButton(QStringLiteral("確定"), this);
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button3 = new QPushButton(QStringLiteral("文字入力文字列を挿入"), this);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button2->setAutoDefault(false);
    Button3->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    ListBox1->viewport()->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* v = new QVBoxLayout(this);
    v->addWidget(ListBox1, 1);
    v->addLayout(buttons);
    resize(420, 360);

    Han = false;
    if (!memo_.isEmpty())
        ListBox1->addItems(memo_);
}

void TFmlist1::ListBox1Click() { Button1->setEnabled(ListBox1->currentRow() >= 0); }

void TFmlist1::Button1Click()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return;
    const QString s = item->text();
    // The history keeps one entry per text.
    if (textBox_.findText(s, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        textBox_.addItem(s);
    textBox_.setEditText(s);
    if (OnChosen)
        OnChosen(s);
    done(QDialog::Accepted);
}

void TFmlist1::Button2Click() { done(QDialog::Rejected); }

void TFmlist1::Button3Click()
{
    for (const QString& s : history_) {
        if (memo_.contains(s))
            continue;
        memo_.prepend(s);
        ListBox1->insertItem(0, s);
    }
}

bool TFmlist1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ListBox1->viewport()) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            Han = true;
        } else if (e->type() == QEvent::MouseButtonRelease && Han) {
            Han = false;
            Button1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace ui
