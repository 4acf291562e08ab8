/*
 * Keeps a user-edited list of programs in a sorted list box and an INI file, and hands the chosen
 * path back to the caller. An entry is one string in both places, the comment and the path joined
 * by "|". A click on an entry splits it into the two edits, the buttons build entries from those
 * edits, and each add, change or delete writes the whole list again. Nothing is launched here: the
 * run button and the double-click both end in Button3Click, which fills f_name and ProHan and
 * accepts the dialog.
 */
#include "ui/dialogs/external_program_list_dialog.h"

#include "kernel/parse.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "ui/dialogs/settings_file_save.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr char kExeListSection[] = "EXEList";

// Keys count from 0, so three entries are No-0, No-1 and No-2 beside Total=3. Loading and saving
// share this numbering.
QString ExeListKey(int i) { return QStringLiteral("No-%1").arg(i); }

} // namespace

TFprog1::TFprog1(QWidget* owner, bool writable) : QDialog(owner), writable_(writable)
{
    setWindowTitle(QStringLiteral("プログラム選択"));
    ListBox1 = new QListWidget(this);
    ListBox1->setSortingEnabled(true);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget::item { height: 18px; }"));
    // Mouse events of a list widget arrive at its viewport, so a filter on the list box itself
    // would not see the double-click and its release.
    ListBox1->viewport()->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });

    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
    QPalette face = Edit1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    Edit1->setPalette(face);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("参照"));
    Edit3 = new QLineEdit(QStringLiteral("無題"), this);

    Button5 = new QPushButton(QStringLiteral("削除"), this);
    Button2 = new QPushButton(QStringLiteral("変更"), this);
    Button1 = new QPushButton(QStringLiteral("追加"), this);
    Button3 = new QPushButton(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑを実行"), this);
    Button4 = new QPushButton(QStringLiteral("閉じる"), this);
    for (QPushButton* b : {Button5, Button2, Button1, Button3, Button4}) {
        // Without this, Enter in the comment box could press one of these buttons.
        b->setAutoDefault(false);
        // Only closing is possible at first. Choosing a file enables "追加"; clicking an entry
        // enables the three buttons that need one.
        b->setEnabled(b == Button4);
    }
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    auto* path = new QHBoxLayout;
    path->addWidget(Edit1, 1);
    path->addWidget(SpeedButton1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button5, Button2, Button1, Button3, Button4})
        buttons->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(ListBox1, 1);
    v->addWidget(new QLabel(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ名(ﾌﾙﾊﾟｽ）"), this));
    v->addLayout(path);
    v->addWidget(new QLabel(QStringLiteral("ｺﾒﾝﾄ"), this));
    v->addWidget(Edit3);
    v->addLayout(buttons);
    resize(520, 360);

    Dbl_osaeta = false;
    ProHan = 0;
    exe_list_load();
}

QString TFprog1::ListFileName()
{
    return platform::ProgramFolder() + QStringLiteral("EXE_List.ini");
}

void TFprog1::exe_list_load()
{
    const platform::IniFile ini(ListFileName());
    // A missing or unreadable Total counts as 0 and leaves the list empty.
    const int32_t total = StrToIntDef(ini.readString(QLatin1String(kExeListSection), QStringLiteral("Total")), 0);
    for (int32_t i = 0; i < total; ++i) {
        const QString entry = ini.readString(QLatin1String(kExeListSection), ExeListKey(i));
        // A gap ends the reading even if Total promises more: with Total=5 and No-2 empty, only
        // No-0 and No-1 are loaded.
        if (entry.isEmpty())
            break;
        ListBox1->addItem(entry);
    }
}

void TFprog1::exe_list_save()
{
    // The list box keeps the change for this session, but the file stays as it was.
    if (!writable_)
        return;
    platform::IniFile ini(ListFileName());
    ini.writeString(QLatin1String(kExeListSection), QStringLiteral("Total"),
                    QString::number(ListBox1->count()));
    // Entries are numbered in the sorted order of the list box. The loop removes no keys; after a
    // delete it is the smaller Total that keeps loading from reaching a higher number.
    for (int i = 0; i < ListBox1->count(); ++i)
        ini.writeString(QLatin1String(kExeListSection), ExeListKey(i), ListBox1->item(i)->text());
    SaveSettingsFile(ini);
}

QString TFprog1::EntryComment() const
{
    QString c = Edit3->text();
    // A plain bar in the comment would shift the path to a later field when the entry is split.
    // "a|b" is therefore kept as "a｜b", with the full-width bar.
    c.replace(u'|', u'｜');
    return c;
}

void TFprog1::FocusComment()
{
    Edit3->setFocus(Qt::OtherFocusReason);
    Edit3->selectAll();
}

void TFprog1::SpeedButton1Click()
{
    FileChooserRequest r;
    // Programs here carry no extension of their own: every file is offered.
    r.filters = QStringList{QStringLiteral("実行ﾌﾟﾛｸﾞﾗﾑ[exe] (*)")};
    const FileChooserAnswer a = ChooseFile(this, r);
    if (!a.chosen)
        return;
    Edit1->setText(a.fileName);
    Button1->setEnabled(true);
    FocusComment();
}

void TFprog1::Button1Click()
{
    // The sorted list box puts the new entry in its place. Duplicates are not looked for.
    ListBox1->addItem(EntryComment() + QLatin1Char('|') + Edit1->text());
    exe_list_save();
}

void TFprog1::ListBox1Click()
{
    QListWidgetItem* item = ListBox1->currentItem();
    // The current item can be unselected, as after a Ctrl+click that takes the selection away, so
    // both are tested.
    if (!item || !item->isSelected())
        return;
    // value() gives an empty string for a field that is absent, so an entry without "|" shows only
    // its comment.
    const QStringList fields = item->text().split(QLatin1Char('|'));
    Edit3->setText(fields.value(0));
    Edit1->setText(fields.value(1));
    Button2->setEnabled(true);
    Button3->setEnabled(true);
    Button5->setEnabled(true);
    FocusComment();
}

void TFprog1::Button2Click()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !item->isSelected())
        return;
    // A changed entry carries a third field, as in "CAD|/opt/cad|1". ListBox1Click reads only the
    // first two fields, so it shows the same as one without it.
    item->setText(EntryComment() + QLatin1Char('|') + Edit1->text() + QStringLiteral("|1"));
    ListBox1->sortItems();
    exe_list_save();
}

void TFprog1::Button5Click()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !item->isSelected())
        return;
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete ListBox1->takeItem(ListBox1->row(item));
    // The list box would otherwise make a neighbour current. With no current item, change and
    // delete do nothing until the next click on an entry.
    ListBox1->setCurrentRow(-1);
    ListBox1->clearSelection();
    exe_list_save();
}

void TFprog1::Button3Click()
{
    if (Edit1->text().isEmpty())
        return;
    // The path comes from the edit and not from the list, so a file just picked with "参照" can be
    // run without being added.
    f_name = Edit1->text();
    ProHan = 1;
    accept();
}

void TFprog1::ListBox1DblClick() { Dbl_osaeta = true; }

// A double-click arrives as press, release, double-click, release. The first release finds the
// flag unset and does nothing; the second one finds it set and closes the dialog.
void TFprog1::ListBox1MouseUp()
{
    // Only the release that ends the double-click runs the entry.
    if (!Dbl_osaeta)
        return;
    Dbl_osaeta = false;
    Button3Click();
}

void TFprog1::Button4Click() { reject(); }

bool TFprog1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ListBox1->viewport()) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            ListBox1DblClick();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            // The entry was chosen by the first click of the double-click.
            ListBox1MouseUp();
        }
    }
    // The events are only watched, never swallowed, so the list box still does its own selecting.
    return QDialog::eventFilter(watched, e);
}

} // namespace ui
