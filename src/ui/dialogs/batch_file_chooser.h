#pragma once
// The chooser of the batch program of an external transformation: a folder
// tree and the batch files of the chosen folder ("*.bat" and their Linux
// form "*.sh"), each with the comment of its first remark line, its size
// and its date. It hands back the full path of the chosen file; running it
// is the transformation panel's business.

#include <QDialog>
#include <QString>

#include <cstdint>

class QFileSystemModel;
class QLabel;
class QToolButton;
class QTreeView;
class QTreeWidget;

namespace ui {

class TFgview : public QDialog {
    Q_OBJECT

public:
    // Opens in `batFilePath` (the home folder when that is empty or no
    // folder here) and fills the list; the OK action writes the chosen
    // folder back into it.
    TFgview(QWidget* owner, QString& batFilePath);
    ~TFgview() override;

    // ---- Results and state ----
    uint8_t KakuteiHan = 0; // 1: a file was chosen
    QString FullPathname;   // the chosen file: the folder, "/", the name
    QString Filename;       // the caption of the entry last focused
    QStringList kakucyo_Si{QStringLiteral("*.bat"), QStringLiteral("*.sh")};
    uint8_t Dbl_osaeta = 0; // a double click was seen: the next release over the list is OK
    int32_t ColumnToSort = 0;   // 0 name, 1 comment, 2 size, 3 date
    uint8_t Column_sortHan = 0; // the direction of the next header click: 0 ascending

    // ---- Actions (the handlers of the controls, callable without a show) ----
    // Moves the tree to the folder and refills the list; false when it is
    // no folder (the list is then empty).
    bool SelectFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // Refills the list from the folder, in the order of the last header click.
    void BatList_Set();
    void ColumnClick(int column);
    // Focuses the entry with this caption.
    void SelectEntry(const QString& caption);
    void OkAction();
    void CancelAction();
    void ListDoubleClick();
    void ListMouseUp();

    // ---- Controls ----
    QToolButton* SpeedButton1 = nullptr; // "OK"
    QToolButton* SpeedButton2 = nullptr; // "ｷｬﾝｾﾙ"
    QTreeView* ShellTreeView1 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QLabel* StatusBar1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ListView1SelectItem();
    void sortList();
    void showFolderInTree();

    QString& batFilePath_;
    QFileSystemModel* treeModel_ = nullptr;
    QString folder_;
    bool folderValid_ = false;
};

// The size column's text: whole kilobytes plus one, right-aligned in eight.
QString BatchSizeText(qint64 bytes);

} // namespace ui
