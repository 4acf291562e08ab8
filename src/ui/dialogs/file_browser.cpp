/*
 * Runs a modal browser that opens or saves a drawing, with a folder tree, the files of one kind in
 * the tree's folder and a preview. SelectFolder alone sets folder_; it then points the tree at the
 * folder and refills the list through FileList_Set, which goes by the kind setKind stored last. A
 * click on a file reads it into cadBox2_, a canvas apart from the main one, using a copy of the
 * program's records. OpenAction and SaveAction leave their result in FileName, OpenFileType and
 * hantei, and ShowFileBrowser collects it once exec returns. Mode, comment and sort direction
 * therefore have to be set before exec.
 */
#include "ui/dialogs/file_browser.h"

#include "canvas/settings_copy.h"
#include "canvas/tcadbox.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/jwc/jwc_data.h"
#include "exchange/jwc/jwc_list_comment.h"
#include "exchange/jww/jww_drawing.h"
#include "exchange/jww/jww_list_comment.h"
#include "model/main_settings_records.h"
#include "model/native_file/native_list_comment.h"
#include "model/native_file/ry_open_save.h"
#include "model/program_records.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/notification_bus.h"
#include "platform/program_folder.h"
#include "platform/replacing_file.h"
#include "ui/canvas_widget.h"
#include "ui/mainwindow/file_common.h"
#include "ui/mainwindow/main_settings_file.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>
#include <limits>

namespace ui {

namespace {

constexpr int kColumnWidths[4] = {134, 254, 80, 86};

// Folds a to z up to capitals ('a' 0x61 becomes 'A' 0x41) and leaves every other character alone.
// Folding up rather than down matters for the order: '_' (0x5F) sorts after the letters, where
// folding down would put it before them.
QChar FoldAsciiCase(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

// The root folder already ends in a separator and must not get a second one: "/" stays "/", while
// "/home/a" becomes "/home/a/".
QString WithSeparator(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// The folder when it is one here, else the home folder.
QString StartFolder(const QString& folder)
{
    return QDir::cleanPath(ExistingFolderOrHome(folder));
}

// The comment the drawing shows, kept across a preview whatever its reader
// does.
class PreviewGuard {
public:
    // The comment is copied on construction and written back by the destructor, so it returns on
    // an early return and on an exception alike. Copying is forbidden, since a second guard would
    // write its value back at a moment of its own.
    PreviewGuard() : comment_(model::ProgramWideRecords().FirstSeta.JwFile_Koment) {}
    ~PreviewGuard() { model::ProgramWideRecords().FirstSeta.JwFile_Koment = comment_; }
    PreviewGuard(const PreviewGuard&) = delete;
    PreviewGuard& operator=(const PreviewGuard&) = delete;

private:
    QString comment_;
};

// The locale's time format without its seconds (and what separates them).
QString MinutesTimeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Takes out the seconds with the non-letters before them and any fraction after them:
    // "HH:mm:ss" becomes "HH:mm", and "h:mm:ss AP" becomes "h:mm AP". A format without seconds
    // passes unchanged.
    format.remove(QRegularExpression(QStringLiteral("[^A-Za-z]*s+(\\.z+)?")));
    return format.trimmed();
}

} // namespace

// The kind is the index used by the kind box: 0, 1 and 2 each have a reader of their own, and any
// other, such as 3 for DXF, gives an empty comment.
QString BrowserListComment(const QString& path, int kind)
{
    QString comment;
    switch (kind) {
    case 0: comment = model::ryj::ListComment(path); break;
    case 1: comment = JwwListComment(path); break;
    case 2: comment = jwc::ListComment(path); break;
    default: break;
    }
    // A JWW memo is kept whole up to its length; the list shows it up to
    // its first zero character.
    const qsizetype nul = comment.indexOf(QChar(u'\0'));
    return nul < 0 ? comment : comment.left(nul);
}

QString BrowserSizeText(qint64 bytes)
{
    // Whole kilobytes plus one, so an empty file shows 1KB, 1024 bytes show 2KB and 2500 bytes
    // show 3KB. The padding to ten places is needed for sorting, because the list compares cells
    // as text: with it "9KB" comes before "10KB", as a blank sorts before a digit.
    return QString::asprintf("%10lld%s", static_cast<long long>(bytes / 1024 + 1), "KB");
}

// QTreeWidget sorts through this operator, so each column follows BrowserCompare on the text
// shown. An item outside a tree has no sort column and is compared by its first one.
bool BrowserListItem::operator<(const QTreeWidgetItem& other) const
{
    const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
    return BrowserCompare(text(c), other.text(c)) < 0;
}

QFileSystemModel* MakeFolderTreeModel(QObject* parent)
{
    auto* model = new QFileSystemModel(parent);
    // Refreshed on request, never by a watcher.
    model->setOption(QFileSystemModel::DontWatchForChanges);
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The model reads nothing until it has a root path; from "/" it reaches every folder the tree
    // may be sent to.
    model->setRootPath(QStringLiteral("/"));
    return model;
}

// Setting a model gives the view a new selection model too, so connections to the old one no
// longer report anything. The caller has to call FollowFolderTree again after this, as
// makeTreeModel does.
QFileSystemModel* RenewFolderTreeModel(QTreeView& tree, QObject* parent)
{
    QFileSystemModel* model = MakeFolderTreeModel(parent);
    QAbstractItemModel* old = tree.model();
    tree.setModel(model);
    // Column 0 is the folder's name; the model's further columns are hidden again each time, since
    // the tree shows names alone.
    for (int c = 1; c < model->columnCount(); ++c)
        tree.hideColumn(c);
    if (old && old != model)
        old->deleteLater();
    return model;
}

// Makes the folder current in the tree without reporting it as the user's choice, and keeps it in
// view while the model is still reading. A folder the model does not know leaves the tree as it
// is.
void ShowFolderInTree(QTreeView& tree, const QFileSystemModel& model, const QString& folder)
{
    const QModelIndex index = model.index(folder);
    if (!index.isValid())
        return;
    {
        // Without the block, currentChanged would reach the handler FollowFolderTree connected,
        // and code that merely shows a folder would count as selecting one.
        const QSignalBlocker quiet(tree.selectionModel());
        tree.setCurrentIndex(index);
    }
    tree.scrollTo(index);
    // The folders above it are read in the background, and what they hold
    // comes in above it once read, which pushes it out of view: while it is
    // the tree's folder it is scrolled to again after each of them. One such
    // follower a tree, for the folder shown last.
    static const char kFollower[] = "folderInView";
    // Deleting the earlier follower also cuts its connections and drops its pending timers, as it
    // is the context of both. That is why RefreshTree shows the folder right after renewing the
    // model: the old follower still refers to the old model, which is deleted later from the event
    // loop.
    delete tree.findChild<QObject*>(QLatin1String(kFollower), Qt::FindDirectChildrenOnly);
    auto* follower = new QObject(&tree);
    follower->setObjectName(QLatin1String(kFollower));
    // True for the folder itself and those above it. The separator keeps apart names that merely
    // begin alike: for "/home/ab/c", "/home/ab" matches through "/home/ab/", but "/home/a" does
    // not.
    const auto above = [folder](const QString& path) {
        return path == folder || folder.startsWith(path.endsWith(u'/') ? path : path + u'/');
    };
    const auto again = [&tree, &model, folder, follower] {
        // Put off to the next turn of the event loop, so that the view has taken in the new rows
        // before it scrolls.
        QTimer::singleShot(0, follower, [&tree, &model, folder] {
            // The index is looked up afresh, because rows may have moved since the signal. If the
            // user has meanwhile gone to another folder, the current index differs and the tree is
            // not pulled back.
            const QModelIndex now = model.index(folder);
            if (now.isValid() && tree.currentIndex() == now)
                tree.scrollTo(now);
        });
    };
    QObject::connect(&model, &QFileSystemModel::directoryLoaded, follower,
                     [above, again](const QString& path) {
                         if (above(path))
                             again();
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, follower,
                     [&model, above, again](const QModelIndex& parent) {
                         if (above(model.filePath(parent)))
                             again();
                     });
    // The folders read are sorted a moment later, which moves them again.
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, follower, again);
}

// Hands a folder picked in the tree, by mouse or key, to `select`. The connection belongs to the
// tree's present selection model, so it has to be made anew after each change of model. `model` is
// held by reference and must live as long as the connection.
void FollowFolderTree(QTreeView& tree, const QFileSystemModel& model, QObject* context,
                      std::function<QString()> current,
                      std::function<void(const QString&)> select)
{
    QObject::connect(tree.selectionModel(), &QItemSelectionModel::currentChanged, context,
                     [&model, current = std::move(current),
                      select = std::move(select)](const QModelIndex& index) {
                         const QString path = model.filePath(index);
                         // The folder already shown is passed over, which keeps the list from
                         // being read a second time for it. An empty path means that there is no
                         // current index.
                         if (!path.isEmpty() && QDir::cleanPath(path) != current())
                             select(path);
                     });
}

QTreeWidget* MakeFileList(QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(4);
    list->setHeaderLabels({QStringLiteral("ﾌｧｲﾙ名"), QStringLiteral("コメント"),
                           QStringLiteral("サイズ"), QStringLiteral("更新日時")});
    list->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Automatic sorting stays off, as it would move items while their cells are being filled. The
    // header stays clickable all the same, and the clicks go to ColumnClick, which sorts on
    // request.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(true);
    return list;
}

// Compares by UTF-16 code unit with ASCII case ignored, giving -1, 0 or 1. If one text is the
// beginning of the other, the shorter comes first: "plan" before "Plan2". "PLAN" and "plan" are
// equal.
int BrowserCompare(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = FoldAsciiCase(a[i]).unicode(), y = FoldAsciiCase(b[i]).unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Builds the window in its open form: the save tool bar and the name band are made but stay hidden
// until Open_Save_Han asks for saving. By the end the stored folder is selected and its files are
// listed, so the later setters work on a filled list.
TShelview::TShelview(QWidget* owner, const TcadBox& mainCanvas, const QString& saveFilePath,
                     int openFileType)
    : QDialog(owner), mainCanvas_(mainCanvas), jwData2_(std::make_unique<jwc::TjwData>())
{
    setWindowTitle(QStringLiteral("ﾌｧｲﾙを開く"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);

    auto toolButton = [this](QToolBar* bar, const QString& text, auto slot) {
        auto* b = new QToolButton(bar);
        b->setText(text);
        bar->addWidget(b);
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    ToolBar1 = new QToolBar(this);
    ToolButton1 = toolButton(ToolBar1, QStringLiteral("  開く  "), [this] { OpenAction(); });
    ToolButton3 = toolButton(ToolBar1, QStringLiteral("ｷｬﾝｾﾙ"), [this] { Cancel(); });
    ToolButton10 = toolButton(ToolBar1, QStringLiteral("Tree更新"), [this] { RefreshTree(); });
    ToolBar2 = new QToolBar(this);
    ToolButton2 = toolButton(ToolBar2, QStringLiteral("  保存  "), [this] { SaveAction(); });
    ToolButton4 = toolButton(ToolBar2, QStringLiteral("ｷｬﾝｾﾙ"), [this] { Cancel(); });
    ToolButton7 = toolButton(ToolBar2, QStringLiteral("Tree更新"), [this] { RefreshTree(); });

    auto* Panel3 = new QWidget(this);
    auto* kindRow = new QHBoxLayout(Panel3);
    kindRow->setContentsMargins(4, 0, 4, 0);
    kindRow->addWidget(new QLabel(QStringLiteral("種類選択"), Panel3));
    ComboBox1 = new QComboBox(Panel3);
    for (const BrowserKind& k : kBrowserKinds)
        ComboBox1->addItem(QString::fromUtf16(k.item));
    kindRow->addWidget(ComboBox1);
    SpeedButton1 = new QToolButton(Panel3);
    SpeedButton1->setText(QStringLiteral("選択ファイル表示"));
    SpeedButton1->setCheckable(true);
    SpeedButton1->setChecked(true);
    kindRow->addWidget(SpeedButton1);

    Panel2 = new QWidget(this);
    auto* saveRow = new QHBoxLayout(Panel2);
    saveRow->setContentsMargins(4, 0, 4, 0);
    saveRow->addWidget(new QLabel(QStringLiteral("保存ﾌｧｲﾙ名"), Panel2));
    Edit1 = new QLineEdit(Panel2);
    saveRow->addWidget(Edit1, 1);
    Label3 = new QLabel(QStringLiteral("コメント"), Panel2);
    saveRow->addWidget(Label3);
    Edit2 = new QLineEdit(Panel2);
    Edit2->setMaxLength(199);
    saveRow->addWidget(Edit2, 2);
    Panel2->hide();

    auto* bands = new QHBoxLayout;
    bands->setContentsMargins(0, 0, 0, 0);
    bands->addWidget(ToolBar1);
    bands->addWidget(ToolBar2);
    bands->addWidget(Panel3);
    bands->addStretch();
    ToolBar2->hide();

    ShellTreeView1 = new QTreeView(this);
    ShellTreeView1->setHeaderHidden(true);
    ShellTreeView1->setRootIsDecorated(false);
    makeTreeModel();

    ListView1 = MakeFileList(this);
    ListView1->setMinimumWidth(400);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Two filters are needed, as key events arrive at the list itself but mouse releases at its
    // viewport; eventFilter tells them apart by the object watched.
    ListView1->installEventFilter(this);
    ListView1->viewport()->installEventFilter(this);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("新規に選択ファイルを開く"), this,
                          [this] { OpenInNewInstance(); });
    PopupMenu1->addAction(QStringLiteral("別フォルダに保存"), this, [this] { CopyElsewhere(); });
    PopupMenu1->addAction(QStringLiteral("削除"), this, [this] { DeleteFocused(); });
    // The entry under the pointer is made current first, because the menu's actions work on
    // focusedEntry. The position comes in viewport coordinates, hence the viewport in the mapping
    // to the screen.
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QTreeWidgetItem* item = ListView1->itemAt(at))
            ListView1->setCurrentItem(item);
        PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at));
    });

    cadBox2Widget = new CanvasWidget(this);
    cadBox2Widget->setMinimumSize(120, 120);
    // The preview canvas shares the main canvas's registry and services but holds its own drawing,
    // so clearing it for the next file leaves the main one alone.
    cadBox2_ = std::make_unique<TcadBox>(mainCanvas.registry, mainCanvas.services, cadBox2Widget);
    TcadBox& box = *cadBox2_;
    box.Fmessage_name = QStringLiteral("TShelview");
    box.bus = &platform::NotificationBus::instance();
    box.FButonType = dtNo;
    box.Color = 0;
    cadBox2Widget->setCanvas(cadBox2_.get());
    // Over the preview canvas: why a file clicked is not shown.
    previewNote_ = new QLabel(cadBox2Widget);
    previewNote_->setWordWrap(true);
    previewNote_->setAlignment(Qt::AlignCenter);
    previewNote_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The label covers the preview canvas; letting mouse events through keeps the canvas beneath
    // it usable.
    previewNote_->setAttribute(Qt::WA_TransparentForMouseEvents);
    previewNote_->hide();
    auto* noteLayout = new QVBoxLayout(cadBox2Widget);
    noteLayout->addWidget(previewNote_);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(ShellTreeView1);
    splitter->addWidget(ListView1);
    splitter->addWidget(cadBox2Widget);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setStretchFactor(2, 2);

    Label1 = new QLabel(this);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->addLayout(bands);
    // Its own row, so that name and comment keep room on a small screen.
    v->addWidget(Panel2);
    v->addWidget(splitter, 1);
    v->addWidget(Label1);

    // `activated` reports a pick by the user alone. setKind sets the index from code, and with
    // currentIndexChanged it would come back here through ChangeKind.
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) { ChangeKind(i); });
    // Enter in the save band saves, as "  保存  " does.
    for (QLineEdit* edit : {Edit1, Edit2})
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (Open_Save != 0)
                SaveAction();
        });
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] { ListView1SelectItem(); });
    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListClick(); });
    // A double click is just noted here; eventFilter opens the file when the button is released
    // over the list. The first click of the pair has by then gone through ListClick. When saving,
    // a double click does nothing more than select.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Open_Save == 0)
            Dbl_osaeta = 1;
    });
    connect(ShellTreeView1, &QTreeView::doubleClicked, this, [this] {
        if (Open_Save == 0)
            Dbl_osaeta = 1;
    });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { ColumnClick(c); });

    // Starting a program and asking for a folder go through replaceable function members, so their
    // users, OpenInNewInstance and CopyElsewhere, depend on no particular process or dialog.
    StartProgram = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    ChooseFolder = [](QWidget* parent, const QString& caption) {
        return QFileDialog::getExistingDirectory(parent, caption, QString());
    };

    // The stored folder, or home where that is no folder here; the kind the
    // program used last.
    const int kind = openFileType >= 0 && openFileType <= 3 ? openFileType : 0;
    // The kind comes before the folder, since SelectFolder lists the files at once and needs the
    // pattern. A stored kind outside 0 to 3 has already become 0 here.
    setKind(kind);
    setCommentEdit(kind != 3);
    SaveFilePath = StartFolder(saveFilePath);
    SelectFolder(SaveFilePath);
}

TShelview::~TShelview()
{
    jwData2_->Clear();
    cadBox2_->DataAllclear();
    // The canvas goes before the widget that shows it.
    cadBox2Widget->setCanvas(nullptr);
    cadBox2_.reset();
}

void TShelview::makeTreeModel()
{
    // "Tree更新" makes it anew.
    QFileSystemModel* model = RenewFolderTreeModel(*ShellTreeView1, this);
    treeModel_ = model;
    FollowFolderTree(*ShellTreeView1, *model, this, [this] { return folder_; },
                     [this](const QString& path) { SelectFolder(path); });
}

void TShelview::showFolderInTree() { ShowFolderInTree(*ShellTreeView1, *treeModel_, folder_); }

// Returns false, after a message, if the path is no folder; folder_ and the file list then stay as
// they were and the tree goes back to folder_. On success folder_ is absolute and clean, the form
// FollowFolderTree's comparison relies on.
bool TShelview::SelectFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        platform::MessageDlg(QStringLiteral("%1 はフォルダではありません。").arg(folder),
                             platform::MsgKind::Error, platform::MbOK);
        showFolderInTree();
        return false;
    }
    folder_ = QDir::cleanPath(info.absoluteFilePath());
    showFolderInTree();
    FileList_Set();
    Label1->setText(QDir::toNativeSeparators(folder_));
    return true;
}

void TShelview::RefreshTree()
{
    // A model that does not watch only learns of new folders when made anew.
    makeTreeModel();
    showFolderInTree();
}

// Sets the box, the list's pattern, the extension for saving and OpenFileType together, so that
// they cannot disagree. The index is not checked here: it must be 0 to 3, which each caller sees
// to. The list is not read again.
void TShelview::setKind(int index)
{
    const BrowserKind& k = kBrowserKinds[index];
    ComboBox1->setCurrentIndex(index);
    kakucyo_Si = QString::fromLatin1(k.pattern);
    kakucyoSi_Bubun = QString::fromLatin1(k.extension);
    OpenFileType = index;
}

void TShelview::setCommentEdit(bool enabled)
{
    Edit2->setEnabled(enabled);
    Label3->setEnabled(enabled);
}

void TShelview::ChangeKind(int index)
{
    if (index < 0 || index > 3)
        return;
    setKind(index);
    // A name typed with one of the kinds' extensions takes the one chosen,
    // so that the box shows what will be written.
    const QString typed = Edit1->text().trimmed();
    for (const BrowserKind& k : kBrowserKinds) {
        const QLatin1String extension(k.extension);
        // Runs after setKind, so kakucyoSi_Bubun is already the new extension. With ".dxf" chosen,
        // a typed "plan.JWW" loses its four last characters and becomes "plan.dxf". A name with
        // none of the known extensions is left alone; SaveAction completes it.
        if (typed.endsWith(extension, Qt::CaseInsensitive)) {
            if (extension != kakucyoSi_Bubun)
                Edit1->setText(typed.chopped(extension.size()) + kakucyoSi_Bubun);
            break;
        }
    }
    // A DXF file holds no comment; every other kind keeps the drawing's (or
    // the one typed), also when it comes back after DXF.
    if (index == 3) {
        // Whether the box is enabled tells if the kind before was one with a comment. Picking DXF
        // twice in a row thus cannot replace the kept comment by the emptied box.
        if (Edit2->isEnabled())
            keptComment_ = Edit2->text();
        Edit2->clear();
    } else if (!Edit2->isEnabled()) {
        Edit2->setText(keptComment_);
    }
    setCommentEdit(index != 3);
    FileList_Set();
    ShellTreeView1->setFocus();
}

// Switches the window between opening (0) and saving (any other value). JwFile_Koment and
// Column_sortHan must be set beforehand: the first fills the comment box, the second gives the
// direction of the sort at the end.
void TShelview::Open_Save_Han(uint8_t Han, int /*ColumnToSort*/, uint8_t /*Column_sortHan*/)
{
    Open_Save = Han;
    // Every browser starts sorted by file name; the direction is that of
    // its creation.
    ColumnToSort = 0;
    if (Han != 0) {
        setWindowTitle(QStringLiteral("ﾌｧｲﾙ保存"));
        Panel2->show();
        ToolBar2->show();
        ToolBar1->hide();
        Edit2->setText(JwFile_Koment);
        keptComment_ = JwFile_Koment;
        // Saving starts with the preview switched off, so a click on a file takes over its name
        // without reading the drawing. The user can switch it on again.
        SpeedButton1->setChecked(false);
    } else {
        setWindowTitle(QStringLiteral("ﾌｧｲﾙ開く"));
        Panel2->hide();
        ToolBar2->hide();
        ToolBar1->show();
    }
    sortList();
}

// Prepares a save from the drawing's present name. The extension chooses the kind, and an unknown
// or missing one gives kind 0. The name box gets all but the last extension: "a.b.jww" shows as
// "a.b".
void TShelview::FileName_Get(const QString& fname)
{
    FileName = fname;
    const QFileInfo info(fname);
    Edit1->setText(info.completeBaseName());
    const QString ext = LowerFileExtension(fname);
    int kind = 0;
    if (ext == QLatin1String(".jwc"))
        kind = 2;
    else if (ext == QLatin1String(".dxf"))
        kind = 3;
    else if (ext == QLatin1String(".jww"))
        kind = 1;
    setKind(kind);
    // If the folder to save in is gone, SelectFolder has already told the user, and the home
    // folder takes its place so that the window still has a valid one.
    if (!SelectFolder(SaveFilePath)) {
        SaveFilePath = QDir::homePath();
        SelectFolder(SaveFilePath);
    }
}

// Reads the folder again for the current kind, hidden files included. The comment column needs a
// call of the kind's comment reader for each file, so the cost grows with their number. Items from
// before the call are deleted; no pointer to one may be kept across it.
void TShelview::FileList_Set()
{
    ListView1->setUpdatesEnabled(false);
    ListView1->clear();
    const QDir dir(folder_);
    const QFileInfoList files =
        dir.entryInfoList({kakucyo_Si}, QDir::Files | QDir::Hidden, QDir::NoSort);
    const QLocale locale = QLocale::system();
    const QString timeFormat = MinutesTimeFormat(locale);
    const int kind = OpenFileType;
    for (const QFileInfo& f : files) {
        auto* item = new BrowserListItem(ListView1);
        item->setText(0, f.fileName());
        item->setText(1, BrowserListComment(f.filePath(), kind).trimmed());
        item->setText(2, BrowserSizeText(f.size()));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        const QDateTime t = f.lastModified();
        item->setText(3, locale.toString(t.date(), QLocale::ShortFormat) + u' ' +
                             locale.toString(t.time(), timeFormat));
    }
    for (int c = 0; c < 4; ++c)
        ListView1->resizeColumnToContents(c);
    sortList();
    ListView1->setUpdatesEnabled(true);
}

void TShelview::sortList()
{
    ListView1->sortItems(ColumnToSort, Column_sortHan ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TShelview::ColumnClick(int column)
{
    // Each click turns the direction, also when it moves to another column: with names ascending,
    // the next click on the size column gives sizes descending.
    Column_sortHan = Column_sortHan ? 0 : 1;
    ColumnToSort = column;
    sortList();
}

QTreeWidgetItem* TShelview::focusedEntry() const
{
    QTreeWidgetItem* item = ListView1->currentItem();
    // The current item can be unselected, for instance after Ctrl and a click, so both conditions
    // are tested. Opening, copying and deleting work on an entry that is visibly selected.
    return item && item->isSelected() ? item : nullptr;
}

QString TShelview::entryPath(const QTreeWidgetItem& item) const
{
    return WithSeparator(folder_) + item.text(0);
}

void TShelview::SelectEntry(const QString& caption)
{
    const QList<QTreeWidgetItem*> found = ListView1->findItems(caption, Qt::MatchExactly, 0);
    if (!found.isEmpty())
        ListView1->setCurrentItem(found.front());
}

void TShelview::ListView1SelectItem()
{
    QTreeWidgetItem* item = focusedEntry();
    // Reloading the list clears the selection and may lead here without an entry. The boxes then
    // keep their text, so a name typed for saving survives a change of folder or kind.
    if (!item)
        return;
    Edit2->setText(item->text(1));
    Edit1->setText(item->text(0).section(u'.', 0, 0));
    Fsname = entryPath(*item);
}

void TShelview::ListClick()
{
    if (!SpeedButton1->isChecked() || cadBox2Widget->isHidden())
        return;
    QTreeWidgetItem* item = focusedEntry();
    if (!item)
        return;
    Dbl_osaeta = 0;
    const QString path = entryPath(*item);
    // The file last tried is not read again, whether it was shown or refused, because Fopname is
    // set before the reading starts.
    if (path == Fopname)
        return;
    cadBox2_->DataAllclear();
    Fopname = path;
    Ini_Read();
    previewFile(path);
}

// Reads one file into the preview canvas, which ListClick has emptied. Four extensions are known;
// for others the method ends with no note shown. A refusal, by return value or by exception, ends
// as text over the canvas.
void TShelview::previewFile(const QString& path)
{
    TcadBox& box = *cadBox2_;
    const QString ext = LowerFileExtension(path);
    ShowPreviewRefusal({});
    if (ext != QLatin1String(".jwc") && ext != QLatin1String(".ryj") &&
        ext != QLatin1String(".dxf") && ext != QLatin1String(".jww"))
        return;
    // A look at a file is no open: a file its reader refuses is told in
    // the preview, and the message waits until the user opens the file.
    // A pipe or a device named like a drawing would never end its read.
    if (!model::IsBoundedRegularFile(path, std::numeric_limits<int64_t>::max())) {
        ShowPreviewRefusal(QStringLiteral("図面ファイルではありません。"));
        box.MResize();
        redrawPreview();
        return;
    }
    const PreviewGuard guard;
    // The exchange readers tell of a file they refuse themselves: their
    // first words are held back for the preview to show.
    QString told;
    // `told` is declared before the token and so outlives it, which the handler needs as it holds
    // a reference. The first message is kept, and later ones do not replace it. The reader goes on
    // with the default answer instead of waiting for the user.
    const platform::MessageHandlerToken heldBack =
        platform::InstallMessageHandler([&told](const platform::MessageRequest& r) {
            if (told.isEmpty())
                told = r.text;
            return platform::DefaultAnswer(r);
        });
    // The readers are given this copy to work on, so what a previewed file brings along does not
    // end up in the records of the open drawing.
    model::ProgramRecords scratch = model::ProgramWideRecords();
    bool read = false;
    QString reason;
    try {
        if (ext == QLatin1String(".jwc")) {
            if (!jwData2_->jwcopen(path)) {
                // The canvas keeps what it showed, as the reader left it.
                ShowPreviewRefusal(told);
                return;
            }
            jwData2_->Str_setei(box, MyLay, scratch);
            jwData2_->Sen_SenAddview(box, *box.MyDraw1, false);
            jwData2_->Clear();
            redrawPreview();
            return;
        }
        if (ext == QLatin1String(".ryj")) {
            TRyOpenSaveobj obj(path, scratch);
            read = obj.Ry_Open_view(RyCanvas{box, *box.MyDraw1}, MyLay, 1, false, 0, nullptr,
                                    &scratch);
            reason = obj.refusal();
        } else if (ext == QLatin1String(".dxf")) {
            // The paper comes from the main canvas and has to be set before the reading, as Datain
            // is given it. The text settings the reader found are taken over only if the file was
            // read.
            box.FPapa_No = mainCanvas_.FPapa_No;
            dxf::TDXFin1 reader(box.FMyMoziRetu);
            reader.PensOf(mainCanvas_.Pen_color);
            read = reader.Datain(path, box, box.FPapa_No);
            if (read)
                box.FMyMoziRetu = reader.MyMoziRetu;
            box.Moziokosahen();
        } else {
            read = PreviewJwwDrawing(path, box, box.MyDraw1, MyLay, JwwOpenSettei, &scratch,
                                     &reason);
        }
    } catch (const std::exception& e) {
        // An exception can leave half a drawing in the canvas; it is cleared so that the note does
        // not stand over fragments. `read` is still false here, so the reason is shown below.
        box.DataAllclear();
        reason = QString::fromLocal8Bit(e.what());
    }
    if (!read)
        ShowPreviewRefusal(reason.isEmpty() ? told : reason);
    box.MResize();
    redrawPreview();
}

// An empty reason takes the note away. The test uses isHidden, which tells whether the label
// itself was hidden, independently of whether the window is on screen yet.
void TShelview::ShowPreviewRefusal(const QString& reason)
{
    if (reason.isEmpty() && previewNote_->isHidden())
        return;
    previewNote_->setText(reason.isEmpty() ? QString()
                                           : QStringLiteral("表示できません。\n") + reason);
    previewNote_->setVisible(!reason.isEmpty());
}

void TShelview::redrawPreview()
{
    cadBox2_->Paint_original(false);
    if (cadBox2_->host)
        cadBox2_->host->invalidateAll();
}

void TShelview::OpenAction()
{
    // hantei becomes 1 just before accept. If nothing is chosen or ConfirmOpen declines, it stays
    // 0 and the window remains open.
    hantei = 0;
    // Nothing chosen: nothing to open, and nothing to ask.
    if (Edit1->text().isEmpty() || Fsname.isEmpty())
        return;
    if (ConfirmOpen && !ConfirmOpen())
        return;
    hantei = 1;
    cadBox2_->DataAllclear();
    SaveFilePath = folder_;
    FileName = Fsname;
    OpenFileType = ComboBox1->currentIndex();
    accept();
}

// Checks the name and hands it back in FileName; no file is written here. Each refusal returns
// before accept with hantei at 0, so the user can mend the name and try again.
void TShelview::SaveAction()
{
    hantei = 0;
    const auto refuseName = [] {
        platform::MessageDlg(QStringLiteral("保存ﾌｧｲﾙ名を正しく入力してください。"),
                             platform::MsgKind::Error, platform::MbYes);
    };
    // Blanks around a name are never meant; a name that ends in a separator
    // names a folder, not a file.
    const QString typed = Edit1->text().trimmed();
    if (typed.isEmpty() || typed.endsWith(u'/')) {
        refuseName();
        return;
    }
    // The kind's extension once: a name typed with it, in whatever case, is
    // kept as typed. A name may lead into a folder below the tree's or be a
    // full path.
    QString name = QDir(folder_).absoluteFilePath(typed);
    if (!typed.endsWith(kakucyoSi_Bubun, Qt::CaseInsensitive))
        name += kakucyoSi_Bubun;
    name = QDir::cleanPath(name);
    const QFileInfo target(name);
    // Tested after the extension is added, since a folder may itself bear a name such as
    // "plan.jww".
    if (target.isDir()) {
        refuseName();
        return;
    }
    // Told here, so that the user mends the name in the browser.
    if (!target.absoluteDir().exists()) {
        platform::MessageDlg(QStringLiteral("%1 はフォルダではありません。")
                                 .arg(QDir::toNativeSeparators(target.absolutePath())),
                             platform::MsgKind::Error, platform::MbOK);
        return;
    }
    if (target.exists() &&
        platform::MessageDlg(
            QStringLiteral("同名ﾌｧｲﾙが既に存在します。既存のﾌｧｲﾙを書換えますか？"),
            platform::MsgKind::Warning, platform::MbYes | platform::MbCancel) !=
            platform::MsgResult::Yes)
        return;
    FileName = name;
    // A DXF save leaves the drawing its comment for the next save.
    if (ComboBox1->currentIndex() != 3)
        JwFile_Koment = Edit2->text();
    // The folder of the tree is remembered, even if the name typed led to another one.
    SaveFilePath = folder_;
    OpenFileType = ComboBox1->currentIndex();
    hantei = 1;
    accept();
}

void TShelview::Cancel()
{
    hantei = 0;
    reject();
}

void TShelview::OpenInNewInstance()
{
    QTreeWidgetItem* item = focusedEntry();
    if (!item)
        return;
    // The path is taken before the window closes. reject ends the dialog, but this method runs on,
    // so a failed start is still reported.
    const QString path = entryPath(*item);
    hantei = 0;
    reject();
    if (!StartProgram(QCoreApplication::applicationFilePath(), {path}))
        platform::MessageDlg(QStringLiteral("新しいRycadを起動できません。"),
                             platform::MsgKind::Error, platform::MbOK);
}

void TShelview::CopyElsewhere()
{
    QTreeWidgetItem* item = focusedEntry();
    if (!item)
        return;
    const QString source = entryPath(*item);
    const QString target = ChooseFolder(this, QStringLiteral("送り先を指定してください。"));
    if (target.isEmpty())
        return;
    const QString copy = WithSeparator(QDir::cleanPath(target)) + item->text(0);
    const QFileInfo copyInfo(copy);
    if (copyInfo.exists()) {
        // Replacing the file by itself would lose it.
        if (copyInfo.canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
            platform::MessageDlg(QStringLiteral("送り先が元のファイルと同じです。"),
                                 platform::MsgKind::Error, platform::MbOK);
            return;
        }
        if (platform::MessageDlg(QStringLiteral("%1 は既に存在します。置き換えますか？").arg(copy),
                                 platform::MsgKind::Warning,
                                 platform::MbYes | platform::MbCancel) != platform::MsgResult::Yes)
            return;
    }
    // Through the replacing file, as every save: a failed copy leaves the
    // file there whole and nothing beside it, a link there stays a link.
    QString reason;
    if (!platform::CopyReplacing(source, copy, &reason)) {
        QString text = QStringLiteral("%1 をコピーできません。").arg(copy);
        if (!reason.isEmpty())
            text += u'\n' + reason;
        platform::MessageDlg(text, platform::MsgKind::Error, platform::MbOK);
    }
}

void TShelview::DeleteFocused()
{
    QTreeWidgetItem* item = focusedEntry();
    if (!item)
        return;
    const QString path = entryPath(*item);
    if (platform::MessageDlg(QStringLiteral("%1 をごみ箱に移動しますか？").arg(path),
                             platform::MsgKind::Confirmation,
                             platform::MbYes | platform::MbCancel) != platform::MsgResult::Yes)
        return;
    if (!QFile::moveToTrash(path))
        platform::MessageDlg(
            QStringLiteral("%1 をごみ箱に移動できません。ファイルは削除していません。").arg(path),
            platform::MsgKind::Error, platform::MbOK);
    // The list is read again whether or not the move succeeded, so it shows what the folder really
    // holds. `item` is invalid from here on.
    FileList_Set();
}

void TShelview::Setei_Copy()
{
    CopyPreviewLook(mainCanvas_, *cadBox2_);
}

// Called before each new preview, and the settings file is opened afresh each time, so settings
// saved in between take effect with the next file clicked.
void TShelview::Ini_Read()
{
    const platform::IniFile ini(platform::ProgramSettingsFile());
    ReadPreviewSettings(ini, *cadBox2_);
}

// Runs at each show: the files may have changed since the constructor listed them, and the preview
// takes the main canvas's present look.
void TShelview::Activate()
{
    for (int c = 0; c < 4; ++c)
        ListView1->setColumnWidth(c, kColumnWidths[c]);
    FileList_Set();
    Setei_Copy();
    Label1->setText(QDir::toNativeSeparators(folder_));
    ShellTreeView1->setFocus();
}

void TShelview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Activate();
}

bool TShelview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease &&
        Dbl_osaeta != 0) {
        OpenAction();
        // The release is passed on, so the viewport can finish its own handling of the mouse.
        return false;
    }
    if (watched == ListView1 && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on a file opens it when opening, and has no effect here when saving. The release
        // of the key is used, not the press.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Open_Save == 0)
            OpenAction();
        else if (key == Qt::Key_Escape)
            Cancel();
    }
    return QDialog::eventFilter(watched, event);
}

// Runs the browser once and turns its members into the answer. Without a main canvas there is
// nothing for the preview to borrow from, and the plain file dialog is used instead.
FileChooserAnswer ShowFileBrowser(QWidget* owner, const FileChooserRequest& request)
{
    FileChooserAnswer answer;
    if (!request.mainCanvas)
        return ShowFileDialog(owner, request);
    TShelview browser(owner, *request.mainCanvas, request.folder, request.kind);
    // These members come before Open_Save_Han, which copies the comment into its box and sorts by
    // the direction. FileName_Get follows it, as the name and kind belong to saving alone.
    browser.JwFile_Koment = request.comment;
    browser.ConfirmOpen = request.confirmOpen;
    browser.Column_sortHan = 0;
    browser.Open_Save_Han(request.save ? 1 : 0, request.sortColumn,
                          request.sortDescending ? 1 : 0);
    if (request.save)
        browser.FileName_Get(request.presetName);
    if (request.placeOver) {
        const QWidget* over = request.placeOver;
        browser.setGeometry(QRect(over->mapToGlobal(QPoint(0, 0)), over->size()));
    }
    browser.exec();
    // Kind and sorting go back even after a cancel, so the caller can keep them for next time.
    // File name and comment are filled in only for a confirmed choice. After a DXF save the
    // comment is still the one the request brought, since SaveAction leaves it alone.
    answer.kind = browser.OpenFileType;
    answer.sortColumn = browser.ColumnToSort;
    answer.sortDescending = browser.Column_sortHan != 0;
    answer.chosen = browser.hantei == 1;
    if (answer.chosen) {
        answer.fileName = browser.FileName;
        if (request.save)
            answer.comment = browser.JwFile_Koment;
    }
    return answer;
}

} // namespace ui
