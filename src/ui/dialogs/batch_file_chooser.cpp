/*
 * Shows a folder tree beside a list of files and lets the user pick one. A folder change goes
 * through SelectFolder, which records the path and whether it exists, then has BatList_Set rebuild
 * the rows; a row that becomes current puts its name in Filename, and that name enables OK. A
 * double click merely sets a flag, and the mouse release after it accepts. OkAction writes the
 * results: the full path into a field and the folder through the reference taken at construction,
 * so the caller's string must outlive the dialog.
 */
#include "ui/dialogs/batch_file_chooser.h"

#include "exchange/transform/transform_directives.h"
#include "ui/dialogs/file_browser.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ui {

// Division drops the remainder before one is added, so 0 and 1023 bytes both show 1KB, 1024 shows
// 2KB and 5000 (4 + 1) shows 5KB.
QString BatchSizeText(qint64 bytes)
{
    return QString::asprintf("%8lld%s", static_cast<long long>(bytes / 1024 + 1), "KB");
}

TFgview::TFgview(QWidget* owner, QString& batFilePath) : QDialog(owner), batFilePath_(batFilePath)
{
    setWindowTitle(QStringLiteral("外部変形ファイル選択"));
    setModal(true);

    auto button = [this](const QString& text, auto slot) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    SpeedButton1 = button(QStringLiteral("OK"), [this] { OkAction(); });
    SpeedButton1->setEnabled(false);
    SpeedButton2 = button(QStringLiteral("ｷｬﾝｾﾙ"), [this] { CancelAction(); });
    auto* top = new QHBoxLayout;
    top->setContentsMargins(4, 2, 4, 2);
    auto bevel = [this] {
        auto* f = new QFrame(this);
        f->setFrameShape(QFrame::VLine);
        f->setFrameShadow(QFrame::Sunken);
        return f;
    };
    top->addWidget(bevel());
    top->addWidget(SpeedButton1);
    top->addWidget(bevel());
    top->addWidget(SpeedButton2);
    top->addWidget(bevel());
    top->addStretch();

    ShellTreeView1 = new QTreeView(this);
    ShellTreeView1->setHeaderHidden(true);
    ShellTreeView1->setRootIsDecorated(false);
    treeModel_ = MakeFolderTreeModel(this);
    ShellTreeView1->setModel(treeModel_);
    for (int c = 1; c < treeModel_->columnCount(); ++c)
        ShellTreeView1->hideColumn(c);
    FollowFolderTree(*ShellTreeView1, *treeModel_, this, [this] { return folder_; },
                     [this](const QString& path) { SelectFolder(path); });

    ListView1 = MakeFileList(this);
    const int widths[4] = {134, 254, 80, 86};
    for (int c = 0; c < 4; ++c)
        ListView1->setColumnWidth(c, widths[c]);
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // miss the releases ListMouseUp waits for.
    ListView1->viewport()->installEventFilter(this);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] { ListView1SelectItem(); });
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this] { ListView1SelectItem(); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListDoubleClick(); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { ColumnClick(c); });

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(ShellTreeView1);
    splitter->addWidget(ListView1);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);

    StatusBar1 = new QLabel(this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->addLayout(top);
    v->addWidget(splitter, 1);
    v->addWidget(StatusBar1);

    // The remembered folder, or the home folder where that is none here.
    if (batFilePath_.isEmpty())
        batFilePath_ = QDir::homePath();
    // An empty path was replaced above in the caller's own string, which keeps the home folder
    // even after a cancel. A path that is no folder stays in that string until OK overwrites it.
    if (!SelectFolder(batFilePath_))
        SelectFolder(QDir::homePath());
}

TFgview::~TFgview() = default;

void TFgview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Files may have come or gone since construction. The refill also drops a Filename chosen
    // before the show.
    BatList_Set();
}

void TFgview::showFolderInTree() { ShowFolderInTree(*ShellTreeView1, *treeModel_, folder_); }

bool TFgview::SelectFolder(const QString& folder)
{
    const QFileInfo info(folder);
    folderValid_ = info.isDir();
    // A path that is no folder is kept as given, so the status line shows it while folderValid_
    // blocks the listing and OK.
    folder_ = folderValid_ ? QDir::cleanPath(info.absoluteFilePath()) : folder;
    if (folderValid_)
        showFolderInTree();
    StatusBar1->setText(QDir::toNativeSeparators(folder_));
    BatList_Set();
    return folderValid_;
}

void TFgview::BatList_Set()
{
    ListView1->setUpdatesEnabled(false);
    ListView1->clear();
    // Must follow clear(): removing the rows can fire the selection signals, and
    // ListView1SelectItem would enable OK again from the old name.
    Filename.clear();
    SpeedButton1->setEnabled(false);
    if (folderValid_) {
        const QFileInfoList files =
            QDir(folder_).entryInfoList(kakucyo_Si, QDir::Files | QDir::Hidden | QDir::System,
                                        QDir::NoSort);
        const QLocale locale = QLocale::system();
        for (const QFileInfo& f : files) {
            auto* item = new BrowserListItem(ListView1);
            item->setText(0, f.fileName());
            // A file that cannot be read is listed with no comment.
            item->setText(1, transform::BatchFileCommentOf(f.filePath()));
            item->setText(2, BatchSizeText(f.size()));
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            item->setText(3, locale.toString(f.lastModified().date(), QLocale::ShortFormat));
        }
        for (int c = 0; c < 4; ++c)
            ListView1->resizeColumnToContents(c);
    }
    // The order of the last header click: the click inverts the flag back.
    Column_sortHan = Column_sortHan ? 0 : 1;
    // Example: after an ascending click the flag is 1; the line above makes it 0, this call sorts
    // ascending and leaves 1 again, so a refill does not turn the order round.
    ColumnClick(ColumnToSort);
    ListView1->setUpdatesEnabled(true);
}

void TFgview::sortList()
{
    ListView1->sortItems(ColumnToSort, Column_sortHan ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TFgview::ColumnClick(int column)
{
    ColumnToSort = column >= 0 && column <= 3 ? column : 0;
    sortList();
    Column_sortHan = Column_sortHan ? 0 : 1;
}

void TFgview::SelectEntry(const QString& caption)
{
    const QList<QTreeWidgetItem*> found = ListView1->findItems(caption, Qt::MatchExactly, 0);
    if (!found.isEmpty())
        ListView1->setCurrentItem(found.front());
}

void TFgview::ListView1SelectItem()
{
    // With no current row the last name stays, so losing the current row alone does not disable
    // OK.
    if (QTreeWidgetItem* item = ListView1->currentItem())
        Filename = item->text(0);
    SpeedButton1->setEnabled(!Filename.isEmpty());
}

void TFgview::OkAction()
{
    // Nothing focused yet: nothing to hand back (the button is disabled then).
    if (Filename.isEmpty() || !folderValid_)
        return;
    KakuteiHan = 1;
    // The root folder already ends in a slash: "/" and "run.sh" give "/run.sh", while "/home"
    // gives "/home/run.sh".
    FullPathname = (folder_.endsWith(u'/') ? folder_ : folder_ + u'/') + Filename;
    batFilePath_ = folder_;
    accept();
}

void TFgview::CancelAction() { reject(); }

void TFgview::ListDoubleClick() { Dbl_osaeta = 1; }

void TFgview::ListMouseUp()
{
    if (Dbl_osaeta)
        OkAction();
}

bool TFgview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease)
        ListMouseUp();
    return QDialog::eventFilter(watched, event);
}

} // namespace ui
