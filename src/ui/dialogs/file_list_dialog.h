#pragma once
// TFpri1 "ファイル連続印刷設定" / "ファイル一括変換": picks drawing files
// from a folder into an ordered list, for continuous printing (print mode)
// or for converting them all into another format or replacing texts in them
// (conversion mode). The dialog reads only the files' headers, for the
// comment column; it loads no drawing.
//
//     ui::TFpri1 d(w.FRenf, w.MyFhenmozi, w.MyMemostr, w.SaveFilePath, &w);
//     d.SetPrintMode();
//     d.exec();
//     if (d.wren_pri_han) ... // w.FRenf holds the files, in order
//
// Every button has its routine, callable without exec(): tests press them
// and answer the message boxes through the platform's recorder.
//
// The replacement grid outlives the dialog in `MyFhenmozi`, which keeps its
// cells, not comma texts: two strings per row, row by row ("変換前", then
// "変換後"), so a text holding a comma or a quote comes back as it was.

#include "ui/mainwindow/file_chooser.h"
#include "ui/mainwindow/main_window_fields.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class TCtrlGrid;

namespace ui {

class TFpri1 : public QDialog {
    Q_OBJECT
public:
    // The file types of the type box, and the remembered one.
    enum FileType { NativeType = 0, JwwType = 1, JwcType = 2 };
    // The targets of the conversion buttons.
    enum Conversion { ToJwc = 0, ToRyj = 1, ToJww = 2, ToDxf = 3 };
    // The type the box shows when the dialog opens: the one chosen last in
    // this run of the program (0 at start, never stored).
    static int RememberedType;
    // Rows of the replacement grid, its title row not counted.
    static constexpr int PairRows = 20;

    TFpri1(std::vector<Frenf_data>& FRenf, QStringList& MyFhenmozi, QStringList& MyMemostr,
           QString& SaveFilePath, QWidget* parent = nullptr);
    // Keeps the grid's cells in MyFhenmozi.
    ~TFpri1() override;

    // The caller's mode, set before the dialog is shown.
    void SetPrintMode();
    void SetConversionMode();

    // ---- The first tab ----
    // The chosen list from FRenf; "OK" only for more than one file. Runs
    // when the dialog is shown.
    void FormShow();
    // The folder list of the tree's folder, sorted as last asked.
    void File_Itiran();
    // The folder listed; SetFolder selects it in the tree and lists it.
    const QString& Folder() const { return folder_; }
    void SetFolder(const QString& folder);
    void ComboBox1Change();
    // A click on a header: sorts by that column, the other way round.
    void ListView1ColumnClick(int column);
    void ListView1Click();
    void AddClick();       // "追加"
    void AddAllClick();    // "△全て追加"
    void DeleteClick();    // "削除"
    void DeleteAllClick(); // "▽全て削除"
    // Moves chosen entry `from` to the place of entry `onto` (the entries
    // between move one place towards `from`); false when either is no entry.
    bool MoveChosen(int from, int onto);
    // A drop on the chosen list from `source` onto `onto` (null: no entry):
    // from the folder list its selected file is added, from the chosen list
    // its current entry moves there.
    void DropOnChosen(const QObject* source, QTreeWidgetItem* onto);

    // ---- Closing ----
    void OKClick();   // print mode: asks, then closes with wren_pri_han
    void KeepClick(); // "設定を保持して閉じる"
    void CancelClick();
    void ConvertClick(int conversion); // "jwcに変換" .. "dxfに変換"
    void TextConvertClick();           // "文字列変換"

    // ---- The second tab ----
    void OpenClick();  // "開く"
    void SaveClick();  // "保存"
    void ClearClick(); // "クリア"
    // The pair file into the grid / the grid's pairs into a file; a file
    // that cannot be read or written is told, the grid keeps its cells.
    bool OpenPairs(const QString& path);
    bool SavePairs(const QString& path);
    // Some row has a "変換後" text.
    bool Henkan_Ari() const;

    // `path` with its extension changed to the conversion's.
    static QString Kakucyo_Henkan(const QString& path, int conversion);

    // Results.
    bool wren_pri_han = false;
    bool f_han = false;
    bool f_mohan = false;

    QString kakucyo_Si;      // "*.ryj", "*.jww" or "*.jwc"
    QString kakucyoSi_Bubun; // the same without the star
    QString FileName;        // the file last clicked in the folder list
    int ColumnToSort = 0;
    bool Column_sortHan = false; // descending
    int move_index = -1;
    QString HozonName; // the pair file last opened or saved

    FileChooser ChooseFile = ShowFileDialog;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QTreeView* ShellTreeView10;
    QLabel* StatusPanel0; // the folder
    QLabel* StatusPanel1; // the hint
    QComboBox* ComboBox1;
    QTreeWidget* ListView1;
    QTreeWidget* ListView2;
    QAction* Tuika1;  // "追加"
    QAction* Sakujo1; // "削除"
    QPushButton* Button1; // "△全て追加"
    QPushButton* Button2; // "▽全て削除"
    QPushButton* BitBtn1; // "OK"
    QPushButton* BitBtn2; // "キャンセル"
    QPushButton* Button3; // "設定を保持して閉じる"
    QPushButton* Button4; // "jwcに変換"
    QPushButton* Button5; // "ryjに変換"
    QPushButton* Button6; // "jwwに変換"
    QPushButton* Button7; // "dxfに変換"
    QPushButton* Button8; // "文字列変換"
    QPushButton* Button9;  // "開く"
    QPushButton* Button10; // "保存"
    QPushButton* Button11; // "クリア"
    TCtrlGrid* CtrlGrid1;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void BuildFileTab();
    void BuildPairTab();
    void SetMasks();
    // Selects the listed folder in the tree, its parents opened.
    void ShowFolderInTree();
    QString ListComment(const QString& path) const;
    void SortFolderList();
    void AppendChosen(const QString& name, const QString& path);
    void FitChosenColumns();
    void ChosenToFRenf();
    void UpdateTextConvert();
    bool AskDiscard(const QString& kind);
    QString PairFolder() const;

    std::vector<Frenf_data>& FRenf_;
    QStringList& MyFhenmozi_;
    QStringList& MyMemostr_;
    QString& SaveFilePath_;
    QFileSystemModel* folders_;
    QString folder_;
    // The tree follows folder_ until the user does something in it.
    bool followFolder_ = true;
    bool showingFolder_ = false; // the tree's branches are opened by ShowFolderInTree
};

} // namespace ui
