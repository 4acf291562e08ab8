/*
 * Offers H-section sizes from three tables, one tab each, and hands the row clicked back through
 * public fields. Showing the dialog rebuilds the tabs from Tab_NO, and each tab change refills the
 * list from the table of that index. A click copies the row's name and five dimensions out at
 * once; OK then only decides whether SentakuHan tells the caller to use them.
 */
#include "ui/dialogs/steel_size_picker.h"

#include "members/steel_size_tables.h"
#include "ui/dialogs/popup_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

using members::SteelTable;

// Runs parallel to kSeriesCaptions: the tab index picks from both, so their order must agree.
constexpr SteelTable kSeries[3] = {SteelTable::PickerHoso, SteelTable::PickerCyu, SteelTable::PickerHiro};
constexpr const char16_t* kSeriesCaptions[3] = {u"細幅", u"中幅", u"広幅"};

} // namespace

Tsteels1::Tsteels1(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("部材選択"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    TabControl1 = new QTabBar(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setMinimumSize(240, 300);
    const ClosingButtons closing =
        MakeClosingButtons(*this, true, Button1, Button2, [this] { Button1Click(); }, [this] { reject(); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(TabControl1);
    v->addWidget(ListBox1);
    v->addLayout(closing.row);
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    FormActivate();
}

void Tsteels1::showEvent(QShowEvent* e)
{
    FormActivate();
    QDialog::showEvent(e);
}

void Tsteels1::FormActivate()
{
    // Removing and adding tabs emits currentChanged, and TabControl1Change would overwrite the
    // caller's Tab_NO before it is used below. With the signals blocked, the list is filled by the
    // direct call at the end.
    const QSignalBlocker quiet(TabControl1);
    while (TabControl1->count() > 0)
        TabControl1->removeTab(0);
    for (const char16_t* c : kSeriesCaptions)
        TabControl1->addTab(QString::fromUtf16(c));
    // An index out of range goes to the nearest tab: 7 gives 2, -1 gives 0.
    TabControl1->setCurrentIndex(std::clamp(Tab_NO, 0, TabControl1->count() - 1));
    TabControl1Change();
}

void Tsteels1::TabControl1Change()
{
    Tab_NO = TabControl1->currentIndex();
    ListBox1->clear();
    if (Tab_NO < 0 || Tab_NO > 2)
        return;
    const SteelTable t = kSeries[Tab_NO];
    for (int i = 0; i < members::SteelRowCount(t); ++i) {
        int row = i;
        ListBox1->addItem(members::SteelSizeRow(t, row).name);
    }
}

void Tsteels1::ListBox1Click()
{
    int row = ListBox1->currentRow();
    if (row < 0 || Tab_NO < 0 || Tab_NO > 2)
        return;
    const members::SteelSize s = members::SteelSizeRow(kSeries[Tab_NO], row);
    BuzaMei = s.name;
    BH = s.c[0];
    BB = s.c[1];
    Btw = s.c[2];
    Btf = s.c[3];
    Br = s.c[4];
    picked_ = true;
}

void Tsteels1::Button1Click()
{
    // Without a row the splice dialog would write an empty name and zero
    // sizes over its own: nothing is chosen.
    if (!picked_) {
        reject();
        return;
    }
    SentakuHan = true;
    accept();
}

} // namespace ui
