/*
 * Lets the user gather drawing files into an ordered list, then hands that list back for printing
 * or conversion; the work itself is left to the caller, which reads the entry list and the flags
 * wren_pri_han, f_han and f_mohan after the dialog is accepted. A folder picked in the tree
 * becomes folder_, File_Itiran lists its files of the chosen type in ListView1, adding or dragging
 * copies them to ListView2, and a closing button turns ListView2 into FRenf_. A second page edits
 * pairs of strings, kept between uses in MyFhenmozi_ and passed on in MyMemostr_. The type box
 * drives the mask, the comment reader and the conversion buttons through RememberedType, so that
 * value has to be set before a list is filled.
 */
#include "ui/dialogs/file_list_dialog.h"

#include "exchange/jwc/jwc_list_comment.h"
#include "exchange/jww/jww_list_comment.h"
#include "kernel/format.h"
#include "kernel/strings.h"
#include "model/native_file/native_list_comment.h"
#include "platform/message_box.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/text_lines_file.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace ui {

// Static, so the next dialog opens with the type used last. It holds the index of the type box
// directly, and the constructor resets a value outside the box's range to the native type.
int TFpri1::RememberedType = TFpri1::NativeType;

namespace {

// The type box's entries, masks and the conversion targets.
constexpr const char16_t* kTypeCaptions[] = {u"ryj   (RyCADﾌｧｲﾙ）", u"jww", u"ｊwc "};
// Indexed by the type box's index, so the order has to match kTypeCaptions above.
constexpr const char* kTypeExtensions[] = {".ryj", ".jww", ".jwc"};
// Indexed by the conversion number, not by the type: index 0 is .jwc here but .ryj in the table
// above. The leading dot is needed by Kakucyo_Henkan, and ConvertClick steps over it to name the
// kind in its question.
constexpr const char* kConversionExtensions[] = {".jwc", ".ryj", ".jww", ".dxf"};

const QString kNoFiles = QStringLiteral("変換ファイルが選択されていません。");
const QString kPrintQuestion = QStringLiteral(
    "１枚目の図面を読み込むため、作業中の図面が破棄されます。\n\r\n\r                    宜しいですか？");
const QString kPairFilter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ　　[*.txt] (*.txt)");

// "変換XXXファイル" in the conversion question.
QString ConversionQuestion(const QString& kind)
{
    return QStringLiteral("※連続でデーターを読み込む為、作業中の図面は破棄されます。\n\r\n\r変換") +
           kind +
           QStringLiteral("ファイルは同フォルダー内に保存しますので、\n\rホルダー内に変換後と同じ"
                          "ファイル名が有れば上書きされます。\n\r\n\r                  宜しいですか？");
}

// Column widths of the two lists.
constexpr int kFolderListWidths[] = {134, 254, 80, 86};
// The first entry of both width tables is also the lower bound that FitColumns puts on the limit
// for the name column.
constexpr int kChosenListWidths[] = {134, 250};

// The chosen list: a drop from either list goes to the dialog, which adds
// or reorders; the source list never loses the entry dragged.
class ChosenFileList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Gets the widget the drag began in and the entry under the pointer, which is null when the
    // drop lands on the blank area below the entries.
    std::function<void(const QObject* source, QTreeWidgetItem* onto)> Dropped;
    // The second list drags are taken from. While it is null, only drags that began in this list
    // are accepted.
    const QObject* FolderList = nullptr;

protected:
    // Takes a drag or drop from one of the two lists as a copy.
    bool Take(QDropEvent* e) const
    {
        // A drag from another program has a null source. The test for a null FolderList keeps such
        // a drag from matching a list that has not been set yet.
        if (e->source() != this && (!FolderList || e->source() != FolderList)) {
            e->ignore();
            return false;
        }
        // Qt removes the dragged rows from the source view when a drag ends as a move, so the
        // action is forced to copy. Reordering is then done by MoveChosen on the entry itself.
        e->setDropAction(Qt::CopyAction);
        e->accept();
        return true;
    }
    void dragEnterEvent(QDragEnterEvent* e) override { Take(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { Take(e); }
    void dropEvent(QDropEvent* e) override
    {
        // The base class is not called, so Qt inserts no rows of its own; what enters or moves in
        // the list is decided by the Dropped callback.
        if (Take(e) && Dropped)
            Dropped(e->source(), itemAt(e->position().toPoint()));
    }
};

// Takes a list already constructed, so that a plain QTreeWidget and a ChosenFileList get the same
// setup. `widths` must hold at least as many values as there are titles, since the loop reads one
// for each title.
QTreeWidget* MakeList(QWidget* parent, QTreeWidget* list, const QStringList& titles,
                      const int* widths)
{
    list->setParent(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHeaderLabels(titles);
    for (int c = 0; c < titles.size(); ++c)
        list->setColumnWidth(c, widths[c]);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setDragEnabled(true);
    list->setDefaultDropAction(Qt::CopyAction);
    return list;
}

// The most of a list's width its file names take once fitted.
constexpr double kNameShare = 0.4;

// Each column as wide as what it shows, the file names at most a share of
// the list (never less than the column's first width): a longer name is
// cut at its end, the whole of it in its tool tip, and the columns after
// it stay on the list.
void FitColumns(QTreeWidget* list, int nameWidth)
{
    // The columns are fitted first and the name column is cut back afterwards. In a view 1000 wide
    // the limit is 400, so a name needing 520 gets 400; in a view 300 wide the share would be 120,
    // and a nameWidth of 134 wins. A name column narrower than the limit keeps its fitted width.
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
    const int most = std::max(nameWidth, int(list->viewport()->width() * kNameShare));
    if (list->columnWidth(0) > most)
        list->setColumnWidth(0, most);
}

} // namespace

// The order matters: both pages and the buttons are built first, because SetMasks, SetFolder and
// the grid filling below work on those widgets. The lists passed in must stay valid until the
// dialog is destroyed, as the destructor still writes the pairs.
TFpri1::TFpri1(std::vector<Frenf_data>& FRenf, QStringList& MyFhenmozi, QStringList& MyMemostr,
               QString& SaveFilePath, QWidget* parent)
    : QDialog(parent), FRenf_(FRenf), MyFhenmozi_(MyFhenmozi), MyMemostr_(MyMemostr),
      SaveFilePath_(SaveFilePath)
{
    setWindowTitle(QStringLiteral("ファイル連続印刷設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setModal(true);

    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget(PageControl1);
    TabSheet2 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet1, QStringLiteral("ファイル選択"));
    PageControl1->addTab(TabSheet2, QStringLiteral("変換文字の設定"));
    top->addWidget(PageControl1, 1);
    BuildFileTab();
    BuildPairTab();

    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2 = new QPushButton(QStringLiteral("キャンセル"), this);
    Button3 = new QPushButton(QStringLiteral("設定を保持して閉じる"), this);
    Button4 = new QPushButton(QStringLiteral("jwcに変換"), this);
    Button5 = new QPushButton(QStringLiteral("ryjに変換"), this);
    Button6 = new QPushButton(QStringLiteral("jwwに変換"), this);
    Button7 = new QPushButton(QStringLiteral("dxfに変換"), this);
    Button8 = new QPushButton(QStringLiteral("文字列変換"), this);
    // Inside a QDialog a push button is auto-default and would take the Enter key when focused.
    // Turning this off leaves BitBtn1 as the one default button.
    for (QPushButton* b : {Button4, Button5, Button6, Button7, Button8, BitBtn1, Button3, BitBtn2}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    BitBtn1->setDefault(true);
    Button8->setEnabled(false);
    top->addLayout(buttons);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(status);
    StatusPanel1 = new QLabel(
        QStringLiteral("個別選択/移動/削除は、ファイルを右クリック、またはドラッグドロップして下さい。"),
        status);
    status->addWidget(StatusPanel0, 1);
    status->addWidget(StatusPanel1);
    top->addWidget(status);

    connect(BitBtn1, &QPushButton::clicked, this, &TFpri1::OKClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFpri1::CancelClick);
    connect(Button3, &QPushButton::clicked, this, &TFpri1::KeepClick);
    connect(Button4, &QPushButton::clicked, this, [this] { ConvertClick(ToJwc); });
    connect(Button5, &QPushButton::clicked, this, [this] { ConvertClick(ToRyj); });
    connect(Button6, &QPushButton::clicked, this, [this] { ConvertClick(ToJww); });
    connect(Button7, &QPushButton::clicked, this, [this] { ConvertClick(ToDxf); });
    connect(Button8, &QPushButton::clicked, this, &TFpri1::TextConvertClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { UpdateTextConvert(); });

    // The type remembered from the last use, and its masks.
    if (RememberedType < NativeType || RememberedType > JwcType)
        RememberedType = NativeType;
    {
        // Without the blocker the new index would run ComboBox1Change, which fills the file list
        // before a start folder is known and moves the focus to the tree.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(RememberedType);
    }
    // Has to follow the index change, since SetMasks reads the type from the box.
    SetMasks();

    // The folder last saved in; a folder that is gone is forgotten for the
    // home folder.
    QString start = SaveFilePath_;
    // An empty path starts in the home folder but stays empty in SaveFilePath_; only a path that
    // no longer names a folder is overwritten there.
    if (start.isEmpty()) {
        start = QDir::homePath();
    } else if (!QFileInfo(start).isDir()) {
        SaveFilePath_ = QDir::homePath() + u'/';
        start = QDir::homePath();
    }
    SetFolder(start);

    ListView2->clear();
    ColumnToSort = 0;
    wren_pri_han = false;
    f_han = f_mohan = false;

    // The grid: the remembered cells, two per row.
    for (int r = 1; r <= PairRows; ++r)
        for (int c = 1; c <= 2; ++c) {
            // The cells lie row by row, left before right: row 3, column 2 is entry 2 * 2 + 1 = 5.
            // A shorter list leaves the remaining cells empty. The destructor writes the same
            // order back.
            const qsizetype k = 2 * (r - 1) + (c - 1);
            CtrlGrid1->SetCells(c, r, k < MyFhenmozi_.size() ? MyFhenmozi_[k] : QString());
        }
    // "文字列変換" waits for a change of type or of page.
    Button8->setEnabled(false);

    // Fits a screen of 800 x 600 with its frame.
    resize(790, 560);
}

// The pairs are kept however the dialog was closed, cancelling included. The list written has two
// entries for each row, empty cells too, because the constructor finds a cell by its position. The
// grid is a child widget and still exists here; Qt deletes the children after this body has run.
TFpri1::~TFpri1()
{
    CtrlGrid1->ControlHide();
    QStringList cells;
    for (int r = 1; r <= PairRows; ++r)
        cells << CtrlGrid1->Cells(1, r) << CtrlGrid1->Cells(2, r);
    MyFhenmozi_ = cells;
}

// Builds the page from top to bottom and connects as it goes. Several connections stand after the
// code that first fills a widget, so that handlers do not run while widgets they use are still
// missing.
void TFpri1::BuildFileTab()
{
    auto* v = new QVBoxLayout(TabSheet1);
    auto* upper = new QHBoxLayout;
    v->addLayout(upper, 3);

    folders_ = new QFileSystemModel(this);
    // No watcher follows the folders, so the tree does not pick up outside changes by itself. The
    // option is set before setRootPath starts the model reading.
    folders_->setOption(QFileSystemModel::DontWatchForChanges);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setReadOnly(true);
    folders_->setRootPath(QDir::rootPath());
    ShellTreeView10 = new QTreeView(TabSheet1);
    ShellTreeView10->setModel(folders_);
    // Column 0 is the name; the model's other columns, such as size and date, are of no use in a
    // folder tree.
    for (int c = 1; c < folders_->columnCount(); ++c)
        ShellTreeView10->hideColumn(c);
    ShellTreeView10->setHeaderHidden(true);
    ShellTreeView10->setSortingEnabled(true);
    ShellTreeView10->sortByColumn(0, Qt::AscendingOrder);
    // Long folder names are shown whole, the tree scrolling sideways.
    ShellTreeView10->header()->setStretchLastSection(false);
    ShellTreeView10->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ShellTreeView10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShellTreeView10->setMinimumWidth(180);
    // A right click selects the folder under it.
    ShellTreeView10->setContextMenuPolicy(Qt::CustomContextMenu);
    // Making the folder current goes through the selection handler below, so a right click also
    // lists its files. A click on blank space changes nothing.
    connect(ShellTreeView10, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        const QModelIndex at = ShellTreeView10->indexAt(pos);
        if (at.isValid())
            ShellTreeView10->setCurrentIndex(at);
    });
    // The tree reads and sorts folders in the background: until the user
    // does something in it (opens or closes a branch, scrolls it, clicks in
    // it or picks a folder), the folder listed is brought into view again
    // whenever the folders around it arrive or move. After that the tree
    // stays as the user leaves it.
    const auto follow = [this] {
        if (followFolder_)
            ShowFolderInTree();
    };
    connect(folders_, &QFileSystemModel::directoryLoaded, this, follow);
    connect(folders_, &QAbstractItemModel::layoutChanged, this, follow);
    // ShowFolderInTree expands branches itself, which emits the same signal as a branch opened by
    // the user. showingFolder_ is true during that time, so the dialog's own expanding does not
    // end the following.
    const auto usersTurn = [this] {
        if (!showingFolder_)
            followFolder_ = false;
    };
    connect(ShellTreeView10, &QTreeView::expanded, this, usersTurn);
    connect(ShellTreeView10, &QTreeView::collapsed, this, usersTurn);
    // actionTriggered comes from the user working a scroll bar, not from a value set by code, so
    // the scrollTo in ShowFolderInTree does not count as the user's doing.
    for (QScrollBar* bar : {ShellTreeView10->verticalScrollBar(), ShellTreeView10->horizontalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, usersTurn);
    // Mouse and wheel events go to the viewport rather than to the tree widget, so the filter is
    // installed there; see eventFilter.
    ShellTreeView10->viewport()->installEventFilter(this);
    // Connected after setModel, because setting a model gives the view a new selection model. This
    // handler is for folders picked in the tree; SetFolder moves the tree with these signals
    // blocked and refills the list itself.
    connect(ShellTreeView10->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid())
                    return;
                followFolder_ = false;
                folder_ = folders_->filePath(current);
                File_Itiran();
            });
    upper->addWidget(ShellTreeView10, 1);

    auto* right = new QVBoxLayout;
    upper->addLayout(right, 3);
    ComboBox1 = new QComboBox(TabSheet1);
    for (const char16_t* caption : kTypeCaptions)
        ComboBox1->addItem(QString::fromUtf16(caption));
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Connected once the entries are in. Adding the first entry moves the index from -1 to 0,
    // which would otherwise run ComboBox1Change before the lists and buttons exist and overwrite
    // the remembered type.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox1Change(); });
    right->addWidget(ComboBox1, 0, Qt::AlignLeft);

    ListView1 = MakeList(TabSheet1, new QTreeWidget,
                         {QStringLiteral("フォルダ内ファイル名"), QStringLiteral("コメント"),
                          QStringLiteral("サイズ"), QStringLiteral("更新日時")},
                         kFolderListWidths);
    ListView1->setDragDropMode(QAbstractItemView::DragOnly);
    ListView1->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setSortIndicatorShown(true);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            &TFpri1::ListView1ColumnClick);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &TFpri1::ListView1Click);
    // The action belongs to the dialog and outlives the menu made for each right click. Its
    // enabled state follows the selection, so the menu still opens with nothing selected but shows
    // the entry greyed.
    Tuika1 = new QAction(QStringLiteral("追加"), this);
    Tuika1->setEnabled(false);
    connect(Tuika1, &QAction::triggered, this, &TFpri1::AddClick);
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        QMenu menu(this);
        menu.addAction(Tuika1);
        menu.exec(ListView1->viewport()->mapToGlobal(pos));
    });
    right->addWidget(ListView1, 1);

    auto* middle = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("△全て追加"), TabSheet1);
    Button2 = new QPushButton(QStringLiteral("▽全て削除"), TabSheet1);
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        middle->addWidget(b);
    }
    middle->addStretch(1);
    v->addLayout(middle);
    connect(Button1, &QPushButton::clicked, this, &TFpri1::AddAllClick);
    connect(Button2, &QPushButton::clicked, this, &TFpri1::DeleteAllClick);

    auto* chosen = new ChosenFileList;
    chosen->FolderList = ListView1;
    chosen->Dropped = [this](const QObject* source, QTreeWidgetItem* onto) {
        DropOnChosen(source, onto);
    };
    ListView2 = MakeList(TabSheet1, chosen,
                         {QStringLiteral(" 選択ファイル名　"), QStringLiteral("　（フルパスファイル名）")},
                         kChosenListWidths);
    ListView2->setAcceptDrops(true);
    // DragDrop is needed for both uses of this list: entries coming from ListView1 and entries
    // moved within it. An internal-move mode would refuse the first.
    ListView2->setDragDropMode(QAbstractItemView::DragDrop);
    Sakujo1 = new QAction(QStringLiteral("削除"), this);
    Sakujo1->setEnabled(false);
    connect(Sakujo1, &QAction::triggered, this, &TFpri1::DeleteClick);
    connect(ListView2, &QTreeWidget::itemSelectionChanged, this,
            [this] { Sakujo1->setEnabled(!ListView2->selectedItems().isEmpty()); });
    connect(ListView2, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        QMenu menu(this);
        menu.addAction(Sakujo1);
        menu.exec(ListView2->viewport()->mapToGlobal(pos));
    });
    v->addWidget(ListView2, 2);
}

// Row 0 and column 0 of the grid hold titles, so the pairs occupy rows 1 to PairRows, with the
// text to find in column 1 and its replacement in column 2.
void TFpri1::BuildPairTab()
{
    auto* v = new QVBoxLayout(TabSheet2);
    auto* row = new QHBoxLayout;
    Button9 = new QPushButton(QStringLiteral("開く"), TabSheet2);
    Button10 = new QPushButton(QStringLiteral("保存"), TabSheet2);
    Button11 = new QPushButton(QStringLiteral("クリア"), TabSheet2);
    for (QPushButton* b : {Button9, Button10, Button11}) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("※変換はRyCADファイルのみ可能です。"), TabSheet2));
    row->addStretch(1);
    v->addLayout(row);
    connect(Button9, &QPushButton::clicked, this, &TFpri1::OpenClick);
    connect(Button10, &QPushButton::clicked, this, &TFpri1::SaveClick);
    connect(Button11, &QPushButton::clicked, this, &TFpri1::ClearClick);

    CtrlGrid1 = new TCtrlGrid(TabSheet2);
    CtrlGrid1->SetColCount(3);
    CtrlGrid1->SetRowCount(PairRows + 1);
    CtrlGrid1->SetColTitles(
        {QStringLiteral("No"), QStringLiteral("変換前"), QStringLiteral("変換後")});
    // The first title belongs to the header row, which makes PairRows + 1 titles in all. Numbers
    // are padded to two places, so row 7 reads " 7".
    QStringList numbers{QStringLiteral("No")};
    for (int r = 1; r <= PairRows; ++r)
        numbers << Format(QStringLiteral("%2d"), r);
    CtrlGrid1->SetRowTitles(numbers);
    CtrlGrid1->SetColWidth(0, 40);
    CtrlGrid1->SetColWidth(1, 320);
    CtrlGrid1->SetColWidth(2, 320);
    // Connected after the titles are set: UpdateTextConvert uses Button8, which the constructor
    // creates only after this method has returned.
    connect(CtrlGrid1, &QTableWidget::itemChanged, this, [this] { UpdateTextConvert(); });
    v->addWidget(CtrlGrid1, 1);
}

// ---- Modes ----

void TFpri1::SetPrintMode()
{
    // The conversion buttons and the page of pairs go together, since the pairs serve the text
    // conversion alone. The file page is made current before the other one is hidden.
    for (QPushButton* b : {Button4, Button5, Button6, Button7, Button8})
        b->hide();
    PageControl1->setCurrentIndex(0);
    PageControl1->setTabVisible(1, false);
}

void TFpri1::SetConversionMode()
{
    setWindowTitle(QStringLiteral("ファイル一括変換"));
    BitBtn1->hide();
    Button3->hide();
    for (QPushButton* b : {Button4, Button5, Button6, Button7, Button8})
        b->show();
    if (RememberedType == NativeType)
        Button5->setEnabled(false);
    else
        Button4->setEnabled(false);
}

// ---- The folder list ----

void TFpri1::SetMasks()
{
    // An index of -1, meaning no entry, is treated as 0. Index 1 gives ".jww" and the mask
    // "*.jww".
    const int type = std::clamp(ComboBox1->currentIndex(), 0, 2);
    kakucyoSi_Bubun = QString::fromLatin1(kTypeExtensions[type]);
    kakucyo_Si = u'*' + kakucyoSi_Bubun;
}

// cleanPath drops a trailing slash, so "/home/a/" becomes "/home/a". The list is refilled
// explicitly because ShowFolderInTree keeps the tree's selection handler from running.
void TFpri1::SetFolder(const QString& folder)
{
    folder_ = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    ShowFolderInTree();
    File_Itiran();
}

void TFpri1::ShowFolderInTree()
{
    // A folder the model does not know, the empty path included, leaves the tree as it is.
    const QModelIndex at = folders_->index(folder_);
    if (!at.isValid())
        return;
    // Marks the expanding below as the dialog's own, and puts the former value back on leaving, so
    // usersTurn can tell it from the user's.
    const QScopedValueRollback<bool> ours(showingFolder_, true);
    for (QModelIndex up = at.parent(); up.isValid(); up = up.parent())
        ShellTreeView10->expand(up);
    // With its signals on, the selection model would run the handler from BuildFileTab, which ends
    // the following and reads the folder again. As this method runs whenever the model loads or
    // sorts, that would refill the list over and over.
    const QSignalBlocker quiet(ShellTreeView10->selectionModel());
    ShellTreeView10->setCurrentIndex(at);
    ShellTreeView10->scrollTo(at);
}

// The reader is chosen by the remembered type and not by the file's extension. The two agree
// because File_Itiran lists files by the mask of that same type.
QString TFpri1::ListComment(const QString& path) const
{
    switch (RememberedType) {
    case JwwType:
        return JwwListComment(path);
    case JwcType:
        return jwc::ListComment(path);
    default:
        return model::ryj::ListComment(path);
    }
}

// Runs for a new folder, a new type and whenever the window is activated. Refilling drops the
// selection, and so FileName and the add action are reset with it. The status bar shows the folder
// even when it cannot be read and the list stays empty.
void TFpri1::File_Itiran()
{
    ListView1->setUpdatesEnabled(false);
    ListView1->clear();
    FileName.clear();
    StatusPanel0->setText(QDir::toNativeSeparators(folder_));
    const QDir dir(folder_);
    if (!folder_.isEmpty() && dir.exists() && dir.isReadable()) {
        // Pipes, sockets and devices are left out: a list never opens them.
        const QFileInfoList files =
            dir.entryInfoList({kakucyo_Si}, QDir::Files | QDir::Hidden, QDir::Name);
        QList<QTreeWidgetItem*> items;
        for (const QFileInfo& f : files) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, f.fileName());
            item->setToolTip(0, f.fileName());
            item->setText(1, Trim(ListComment(f.filePath())));
            // Whole kilobytes plus one: 2048 bytes give 3 and an empty file gives 1. The number is
            // padded to eight places because SortFolderList compares text; a space sorts before a
            // digit, so 9 comes before 10.
            item->setText(2, Format(QStringLiteral("%8d%s"), f.size() / 1024 + 1,
                                            QStringLiteral("KB")));
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            // Year first and fixed width, so that sorting this column as text is sorting by time.
            item->setText(3, f.lastModified().toString(QStringLiteral("yyyy/MM/dd hh:mm")));
            items.push_back(item);
        }
        ListView1->addTopLevelItems(items);
        SortFolderList();
        FitColumns(ListView1, kFolderListWidths[0]);
    }
    ListView1->setUpdatesEnabled(true);
    Tuika1->setEnabled(false);
}

// Takes the entries out of the widget, sorts the pointers and puts them back; between the two
// loops the local list is their only holder. The sort is stable, so entries equal in the chosen
// column keep their previous order: sorting by name and then by date leaves files of one date in
// name order.
void TFpri1::SortFolderList()
{
    QList<QTreeWidgetItem*> items;
    while (ListView1->topLevelItemCount() > 0)
        items.push_back(ListView1->takeTopLevelItem(0));
    const int col = ColumnToSort;
    const bool down = Column_sortHan;
    std::stable_sort(items.begin(), items.end(), [col, down](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int c = QString::compare(a->text(col), b->text(col), Qt::CaseInsensitive);
        // Descending tests for greater rather than negating less, since std::stable_sort needs a
        // comparison that is false for equal entries.
        return down ? c > 0 : c < 0;
    });
    ListView1->addTopLevelItems(items);
    ListView1->header()->setSortIndicator(col, down ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TFpri1::ListView1ColumnClick(int column)
{
    // The direction flips on each click, also when the click goes to another column: from names
    // ascending, a click on the size gives sizes descending, and one on the date then gives dates
    // ascending.
    Column_sortHan = !Column_sortHan;
    ColumnToSort = column;
    SortFolderList();
}

void TFpri1::ComboBox1Change()
{
    // Set before File_Itiran, because ListComment picks its reader from it. The switch below then
    // turns off the conversion into the type now listed. The chosen list is left alone, so it can
    // hold files of several types; ConvertClick sorts that out file by file.
    RememberedType = std::clamp(ComboBox1->currentIndex(), 0, 2);
    SetMasks();
    File_Itiran();
    switch (RememberedType) {
    case NativeType:
        Button5->setEnabled(false);
        Button4->setEnabled(true);
        Button6->setEnabled(true);
        break;
    case JwcType:
        Button4->setEnabled(false);
        Button6->setEnabled(true);
        Button5->setEnabled(true);
        break;
    default: // JWW
        Button4->setEnabled(true);
        Button5->setEnabled(true);
        Button6->setEnabled(false);
        break;
    }
    UpdateTextConvert();
    ShellTreeView10->setFocus(Qt::OtherFocusReason);
}

void TFpri1::UpdateTextConvert()
{
    // Text conversion needs the native type in the box and at least one replacement in the grid.
    // This is called again when the type, the page or a cell changes.
    Button8->setEnabled(RememberedType == NativeType && Henkan_Ari());
}

// ---- The chosen list ----

void TFpri1::FormShow()
{
    // Emptied first, since the dialog can be shown more than once and the entries would otherwise
    // be added again. FRenf_ is read here in the layout ChosenToFRenf writes: name, then full
    // path.
    ListView2->clear();
    for (const Frenf_data& e : FRenf_)
        AppendChosen(e.ren_fneme, e.ren_flfname);
    BitBtn1->setEnabled(ListView2->topLevelItemCount() > 1);
    Button3->setEnabled(BitBtn1->isEnabled());
}

void TFpri1::ListView1Click()
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    Tuika1->setEnabled(!selected.isEmpty());
    // FileName keeps its last value when the selection becomes empty; File_Itiran is what clears
    // it.
    if (!selected.isEmpty())
        FileName = QDir(folder_).filePath(selected.front()->text(0));
}

// Constructing the item with the list as parent appends it and gives the list ownership.
// Duplicates are not looked for, so one file can be chosen twice. Column 1 must be the full path:
// the conversions read their source from it.
void TFpri1::AppendChosen(const QString& name, const QString& path)
{
    auto* item = new QTreeWidgetItem(ListView2);
    item->setText(0, name);
    item->setToolTip(0, name);
    item->setText(1, path);
}

void TFpri1::FitChosenColumns()
{
    BitBtn1->setEnabled(true);
    Button3->setEnabled(true);
    FitColumns(ListView2, kChosenListWidths[0]);
}

// Serves the menu and the drop from the folder list alike. ListView1Click is called to bring
// FileName in line with the selection before it is used.
void TFpri1::AddClick()
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    ListView1Click();
    AppendChosen(selected.front()->text(0), FileName);
    FitChosenColumns();
}

void TFpri1::AddAllClick()
{
    const QDir dir(folder_);
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QString name = ListView1->topLevelItem(i)->text(0);
        AppendChosen(name, dir.filePath(name));
    }
    FitChosenColumns();
}

void TFpri1::DeleteClick()
{
    const QList<QTreeWidgetItem*> selected = ListView2->selectedItems();
    if (selected.isEmpty())
        return;
    // Deleting a tree item also takes it out of its list. Button3 stays enabled even for an
    // emptied list, so the empty state can be kept through KeepClick.
    delete selected.front();
    BitBtn1->setEnabled(ListView2->topLevelItemCount() > 0);
    Button3->setEnabled(true);
}

void TFpri1::DeleteAllClick()
{
    ListView2->clear();
    BitBtn1->setEnabled(false);
    Button3->setEnabled(true);
}

// The entry takes the index the target had, so it lands after the target when moved down and
// before it when moved up. In A B C D, moving 0 onto 2 gives B C A D, and moving 3 onto 1 gives A
// D B C. False means an index out of range; equal indexes are a success without change.
bool TFpri1::MoveChosen(int from, int onto)
{
    const int n = ListView2->topLevelItemCount();
    if (from < 0 || from >= n || onto < 0 || onto >= n)
        return false;
    if (from == onto)
        return true;
    QTreeWidgetItem* moved = ListView2->takeTopLevelItem(from);
    ListView2->insertTopLevelItem(onto, moved);
    ListView2->setCurrentItem(moved);
    return true;
}

void TFpri1::DropOnChosen(const QObject* source, QTreeWidgetItem* onto)
{
    // An entry from the folder list is appended at the end, wherever it was dropped.
    if (source == ListView1) {
        AddClick();
        return;
    }
    if (source != ListView2)
        return;
    // A drop on the blank area gives -1 and moves nothing. The entry being dragged is the current
    // one, as pressing on it to start the drag made it so.
    move_index = onto ? ListView2->indexOfTopLevelItem(onto) : -1;
    QTreeWidgetItem* dragged = ListView2->currentItem();
    if (move_index >= 0 && dragged)
        MoveChosen(ListView2->indexOfTopLevelItem(dragged), move_index);
}

// Layout for printing and for keeping: han true, the name in ren_fneme and the full path in
// ren_flfname. The conversions fill the same fields differently.
void TFpri1::ChosenToFRenf()
{
    FRenf_.clear();
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView2->topLevelItem(i);
        FRenf_.push_back({true, item->text(0), item->text(1)});
    }
}

// ---- Closing ----

void TFpri1::OKClick()
{
    // FRenf_ is filled before the question is asked, so it holds the new list even when the user
    // declines. An answer other than Yes leaves the dialog open with wren_pri_han false.
    ChosenToFRenf();
    wren_pri_han = platform::MessageDlg(kPrintQuestion, platform::MsgKind::Warning,
                                        platform::MbYes | platform::MbCancel) ==
                   platform::MsgResult::Yes;
    if (wren_pri_han)
        accept();
}

void TFpri1::KeepClick()
{
    ChosenToFRenf();
    // This closes with accept just as OKClick does; the false flag is how the caller tells keeping
    // the list from printing it.
    wren_pri_han = false;
    accept();
}

void TFpri1::CancelClick() { reject(); }

// A dot counts as the start of an extension only after the last slash: "/a.b/plan" becomes
// "/a.b/plan.jww", while "/a/plan.v2.jwc" becomes "/a/plan.v2.jww". Paths are expected with
// forward slashes.
QString TFpri1::Kakucyo_Henkan(const QString& path, int conversion)
{
    const QString ext = QString::fromLatin1(kConversionExtensions[std::clamp(conversion, 0, 3)]);
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot > slash ? path.left(dot) : path) + ext;
}

bool TFpri1::AskDiscard(const QString& kind)
{
    return platform::MessageDlg(ConversionQuestion(kind), platform::MsgKind::Warning,
                                platform::MbYes | platform::MbCancel) == platform::MsgResult::Yes;
}

void TFpri1::ConvertClick(int conversion)
{
    // Cleared at the start so that f_han and f_mohan are not both true; TextConvertClick does the
    // reverse.
    f_mohan = false;
    FRenf_.clear();
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
        Frenf_data e;
        // Here ren_fneme is the full source path and ren_flfname the target path. An entry with
        // han false stays in the list without a target, so FRenf_ matches ListView2 entry for
        // entry.
        e.ren_fneme = ListView2->topLevelItem(i)->text(1);
        const QString target = Kakucyo_Henkan(e.ren_fneme, conversion);
        // A file already of the target type (in whatever case its extension
        // is written) is left as it is.
        e.han = QString::compare(target, e.ren_fneme, Qt::CaseInsensitive) != 0;
        if (e.han)
            e.ren_flfname = target;
        FRenf_.push_back(e);
    }
    if (FRenf_.empty()) {
        platform::MessageDlg(kNoFiles, platform::MsgKind::Confirmation, platform::MbOK);
        f_han = false;
        return;
    }
    const QString kind = QString::fromLatin1(kConversionExtensions[std::clamp(conversion, 0, 3)] + 1);
    f_han = AskDiscard(kind);
    if (f_han)
        accept();
}

void TFpri1::TextConvertClick()
{
    f_han = false;
    FRenf_.clear();
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
        const QString path = ListView2->topLevelItem(i)->text(1);
        // Source and target are the same path, since the text conversion changes a drawing in
        // place of making one with another extension.
        FRenf_.push_back({true, path, path});
    }
    if (FRenf_.empty()) {
        platform::MessageDlg(kNoFiles, platform::MsgKind::Confirmation, platform::MbOK);
        f_mohan = false;
        return;
    }
    CtrlGrid1->ControlHide();
    MyMemostr_.clear();
    // Each pair becomes one string joined by a quote, so "abc" and "xyz" are passed as abc"xyz.
    // Rows with an empty first cell are left out. SavePairs writes the same form.
    for (int r = 1; r <= PairRows; ++r)
        if (!CtrlGrid1->Cells(1, r).isEmpty())
            MyMemostr_ << CtrlGrid1->Cells(1, r) + u'"' + CtrlGrid1->Cells(2, r);
    f_mohan = AskDiscard(QStringLiteral("ryj"));
    if (f_mohan)
        accept();
}

// ---- The replacement grid ----

bool TFpri1::Henkan_Ari() const
{
    for (int r = 1; r <= PairRows; ++r)
        if (!CtrlGrid1->Cells(2, r).isEmpty())
            return true;
    return false;
}

QString TFpri1::PairFolder() const
{
    // Once a pair file has been opened or saved, the choosers start in its folder; before that
    // they start from the folder listed on the first page.
    return HozonName.isEmpty() ? ExistingFolderOrHome(folder_) : QFileInfo(HozonName).path();
}

void TFpri1::OpenClick()
{
    FileChooserRequest request;
    request.folder = PairFolder();
    request.filters = {kPairFilter};
    const FileChooserAnswer answer = ChooseFile(this, request);
    if (answer.chosen)
        OpenPairs(answer.fileName);
}

void TFpri1::SaveClick()
{
    FileChooserRequest request;
    request.save = true;
    request.presetName = QDir(PairFolder()).filePath(QStringLiteral("無題.txt"));
    request.filters = {kPairFilter};
    const FileChooserAnswer answer = ChooseFile(this, request);
    if (!answer.chosen)
        return;
    QString path = answer.fileName;
    // "pairs" becomes "pairs.txt", while a name that has a suffix, such as "pairs.dat", is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    SavePairs(path);
}

void TFpri1::ClearClick()
{
    CtrlGrid1->ControlHide();
    for (int r = 1; r <= PairRows; ++r) {
        CtrlGrid1->SetCells(1, r, QString());
        CtrlGrid1->SetCells(2, r, QString());
    }
    MyFhenmozi_.clear();
}

bool TFpri1::OpenPairs(const QString& path)
{
    QStringList lines;
    // Read before the grid is touched, so a file that fails to load leaves the pairs and HozonName
    // unchanged.
    if (!ReadTextLinesOrTell(path, lines))
        return false;
    CtrlGrid1->ControlHide();
    // The grid shows the file's pairs alone: rows the file does not fill are
    // emptied.
    int row = 1;
    for (const QString& raw : lines) {
        if (row > PairRows)
            break;
        const QString line = Trim(raw);
        // The first quote splits the line, so later quotes stay in the replacement: a"b"c gives a
        // and b"c. A line without a quote is skipped and uses up no row, and lines left over once
        // the rows are full are ignored.
        const qsizetype quote = line.indexOf(u'"');
        if (line.isEmpty() || quote < 0)
            continue;
        CtrlGrid1->SetCells(1, row, Trim(line.left(quote)));
        CtrlGrid1->SetCells(2, row, Trim(line.mid(quote + 1)));
        ++row;
    }
    for (; row <= PairRows; ++row) {
        CtrlGrid1->SetCells(1, row, QString());
        CtrlGrid1->SetCells(2, row, QString());
    }
    HozonName = path;
    return true;
}

bool TFpri1::SavePairs(const QString& path)
{
    CtrlGrid1->ControlHide();
    QStringList lines;
    for (int r = 1; r <= PairRows; ++r)
        if (!CtrlGrid1->Cells(1, r).isEmpty())
            lines << CtrlGrid1->Cells(1, r) + u'"' + CtrlGrid1->Cells(2, r);
    if (!WriteTextLinesOrTell(path, lines))
        return false;
    // Set only after a successful write, so the choosers do not start from a file that was not
    // saved.
    HozonName = path;
    return true;
}

// ---- Events ----

bool TFpri1::eventFilter(QObject* watched, QEvent* e)
{
    // Watches without consuming: the event goes on to the base class, so the tree still handles
    // the click or the turn of the wheel.
    if (watched == ShellTreeView10->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            followFolder_ = false;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool TFpri1::event(QEvent* e)
{
    // Returning to the window lists the folder again, which picks up files added or removed
    // meanwhile. The selection in ListView1 is lost by this, while the chosen list stays.
    if (e->type() == QEvent::WindowActivate)
        File_Itiran();
    return QDialog::event(e);
}

void TFpri1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. Running FormShow then would replace the user's chosen files with the contents of
    // FRenf_.
    if (!e->spontaneous()) {
        FormShow();
        ShowFolderInTree();
    }
}

} // namespace ui
