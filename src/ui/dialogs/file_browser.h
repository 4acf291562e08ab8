#pragma once
// The file browser of the window's open and save-as: a folder tree, the
// drawings of one kind in the chosen folder with the comment, size and date
// their headers give, and a preview of the clicked file drawn in a canvas of
// its own. It never loads a file into the main canvas: it hands a full name
// back, and the window opens or writes that file by its extension.
//
// The previews read through the same readers as the window, each given
// scratch program records, so looking at a file never changes the comment,
// names or dimension settings the next save of the drawing shown writes.

#include "model/layer_bar_state.h"
#include "ui/mainwindow/file_chooser.h"

#include <QDialog>
#include <QString>
#include <QTreeWidgetItem>

#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TcadBox;

namespace jwc {
class TjwData;
}

namespace ui {

class CanvasWidget;

// The four drawing kinds of the kind box, by index.
struct BrowserKind {
    const char16_t* item; // the kind box's text
    const char* pattern;  // list pattern
    const char* extension;
};
inline constexpr BrowserKind kBrowserKinds[4] = {
    {u"ryj (Rycadﾌｧｲﾙ）", "*.ryj", ".ryj"},
    {u"jww ", "*.jww", ".jww"},
    {u"ｊwc ", "*.jwc", ".jwc"},
    {u"dxf ", "*.dxf", ".dxf"},
};

// The list comment of a drawing file of kind 0-3, from its header alone;
// empty for DXF and for a file that cannot be read or is no regular file.
QString BrowserListComment(const QString& path, int kind);

// The size column's text: whole kilobytes plus one, right-aligned in ten.
QString BrowserSizeText(qint64 bytes);

// The list's order: as text, the letters A-Z without regard to case, every
// other character by its code. Negative, 0 or positive.
int BrowserCompare(const QString& a, const QString& b);

// What the browser shares with the batch file chooser: the folder tree's
// model (folders only, refreshed on request, never by a watcher), the file
// list with its four columns, and its entries, ordered by BrowserCompare on
// the list's sort column.
QFileSystemModel* MakeFolderTreeModel(QObject* parent);
// The tree made anew ("Tree更新"): a fresh model of `parent` set on it with
// only the name column shown, the one it had freed; the fresh model.
QFileSystemModel* RenewFolderTreeModel(QTreeView& tree, QObject* parent);
// Shows `folder` as the tree's current node, without telling the tree's
// listeners; nothing when the model has no such folder.
void ShowFolderInTree(QTreeView& tree, const QFileSystemModel& model, const QString& folder);
// A click on a node of the tree selects its folder through `select`,
// unless it is the folder `current` gives.
void FollowFolderTree(QTreeView& tree, const QFileSystemModel& model, QObject* context,
                      std::function<QString()> current,
                      std::function<void(const QString&)> select);
QTreeWidget* MakeFileList(QWidget* parent);
class BrowserListItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override;
};

class TShelview : public QDialog {
    Q_OBJECT

public:
    // `mainCanvas` lends its display settings and paper to the previews.
    // The browser starts in `saveFilePath` (the home folder when that is no
    // folder here) with the kind `openFileType` (0-3; another value is 0).
    TShelview(QWidget* owner, const TcadBox& mainCanvas, const QString& saveFilePath,
              int openFileType);
    ~TShelview() override;

    // The caller's steps before the modal show.
    void Open_Save_Han(uint8_t Han, int ColumnToSort, uint8_t Column_sortHan);
    void FileName_Get(const QString& fname);

    // ---- What a test or a caller sets ----
    // Save mode: the drawing's comment shown for editing (before Open_Save_Han).
    QString JwFile_Koment;
    // Asked by the open action before it hands a file back; false keeps the
    // browser open. Unset: nothing is asked.
    std::function<bool()> ConfirmOpen;
    // The folder "別フォルダに保存" copies into; empty: none chosen.
    std::function<QString(QWidget* owner, const QString& caption)> ChooseFolder;
    // Starts the program with the arguments, without a shell; true when it
    // started.
    std::function<bool(const QString& program, const QStringList& arguments)> StartProgram;

    // ---- Results ----
    uint8_t Open_Save = 0; // 0 open mode, otherwise save mode
    uint8_t hantei = 0;    // 1: a file chosen or a save name accepted
    QString FileName;
    int32_t ColumnToSort = 0;
    uint8_t Column_sortHan = 0; // 0 ascending, 1 descending
    int OpenFileType = 0;       // the kind box's index
    QString SaveFilePath;       // the tree's folder at a result

    // ---- State ----
    QString Fsname;  // full path of the entry last selected
    QString Fopname; // full path of the file previewed
    QString kakucyo_Si, kakucyoSi_Bubun;
    uint8_t Dbl_osaeta = 0;

    // ---- Actions (the handlers of the controls, callable without a show) ----
    // Moves the tree to the folder and refills the list; false (after a
    // message) when it is no folder.
    bool SelectFolder(const QString& folder);
    QString Folder() const { return folder_; }
    void FileList_Set();
    void SelectEntry(const QString& caption); // selects and focuses the entry
    void ListClick();                         // the preview of the focused entry
    void OpenAction();
    void SaveAction();
    void Cancel();
    void ChangeKind(int index);
    void ColumnClick(int column);
    void RefreshTree();
    void OpenInNewInstance();
    void CopyElsewhere();
    void DeleteFocused();
    // Runs what FormActivate does: columns, refill, display settings of the
    // main canvas into the preview, the folder label, the tree focused.
    void Activate();
    // Copies the main canvas's display settings into the preview canvas.
    void Setei_Copy();
    // Reads the main settings file's display settings into the preview.
    void Ini_Read();

    // ---- Controls ----
    QToolBar* ToolBar1 = nullptr; // open
    QToolBar* ToolBar2 = nullptr; // save
    QToolButton* ToolButton1 = nullptr;  // "  開く  "
    QToolButton* ToolButton2 = nullptr;  // "  保存  "
    QToolButton* ToolButton3 = nullptr;  // "ｷｬﾝｾﾙ" (open)
    QToolButton* ToolButton4 = nullptr;  // "ｷｬﾝｾﾙ" (save)
    QToolButton* ToolButton7 = nullptr;  // "Tree更新" (save)
    QToolButton* ToolButton10 = nullptr; // "Tree更新" (open)
    QWidget* Panel2 = nullptr;           // save band
    QComboBox* ComboBox1 = nullptr;      // kind
    QToolButton* SpeedButton1 = nullptr; // "選択ファイル表示"
    QLineEdit* Edit1 = nullptr;          // save name
    QLineEdit* Edit2 = nullptr;          // comment
    QLabel* Label3 = nullptr;            // "コメント"
    QLabel* Label1 = nullptr;            // the tree's folder
    QTreeView* ShellTreeView1 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    CanvasWidget* cadBox2Widget = nullptr;
    QMenu* PopupMenu1 = nullptr;
    // Shown over the preview when the file clicked cannot be shown, with
    // the reader's words; hidden otherwise.
    QLabel* previewNote() const { return previewNote_; }

    TcadBox& cadBox2() { return *cadBox2_; }
    LayerBarState MyLay; // hidden; the preview readers write their layer states into it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ListView1SelectItem();
    QTreeWidgetItem* focusedEntry() const;
    QString entryPath(const QTreeWidgetItem& item) const;
    void setKind(int index); // box index, pattern, extension
    void setCommentEdit(bool enabled);
    void sortList();
    void makeTreeModel();
    void showFolderInTree();
    void previewFile(const QString& path);
    // The note over the preview: why the file is not shown, or none.
    void ShowPreviewRefusal(const QString& reason);
    void redrawPreview();

    QLabel* previewNote_ = nullptr;

    const TcadBox& mainCanvas_;
    // The comment of the kinds that hold one, kept while DXF greys the box.
    QString keptComment_;
    std::unique_ptr<TcadBox> cadBox2_;
    std::unique_ptr<jwc::TjwData> jwData2_;
    QFileSystemModel* treeModel_ = nullptr;
    QString folder_;
};

// The drawing browser as the window's file chooser: in the request's mode,
// kind, sort state and comment, placed over `placeOver`.
FileChooserAnswer ShowFileBrowser(QWidget* owner, const FileChooserRequest& request);

} // namespace ui
