#pragma once
// TFtexttou1: the registered strings, a library of often used strings kept in
// groups (the tabs) in "list1.dat" in the program folder. The user picks
// entries into the output box, edits it (numbering, case and width, the
// per-text style suffix), keeps the library (add, change, delete, reorder,
// import from and export to a text file) and hands the output string back
// with the way the caller combines it with its own text.
//
// The library is written back only on "OK", and only when it was changed
// here (an import counts as a change) and the program folder may be
// written: "ｷｬﾝｾﾙ" leaves "list1.dat" as it was, whatever was imported.
//
//     ui::TFtexttou1 d(owner, canvas, DriveKakikomi);
//     d.Fkiten = true;                  // offer the base-point list
//     d.Edit1->setText(current);
//     d.exec();
//     if (d.FHan) combine(d.FStrkeka, d.FMtype);

#include "kernel/text/registered_strings.h"
#include "ui/mainwindow/file_chooser.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QAction;
class QPushButton;
class QTabBar;
class QToolButton;
class TcadBox;

namespace platform {
class IniFile;
}

namespace ui {

class TCombopiBox;
class TextEditMenu;

// The group tab last chosen with "OK" (program-wide, not stored).
extern int TourokuTabNo;

// How the caller combines the output string with its own text.
enum class RegisteredStringPlacement : uint8_t { Replace = 0, Before = 1, After = 2 };

// What a caller's opener of the dialog hands back: the string chosen,
// whether it was confirmed, and how it goes with the caller's text
// (RegisteredStringPlacement).
struct RegisteredStringsAnswer {
    QString text;
    bool confirmed = false;
    uint8_t placement = 0;
};

class TFtexttou1 : public QDialog {
    Q_OBJECT
public:
    // Reads "list1.dat" of the program folder. `writable`: the program
    // folder may be written (DriveKakikomi).
    TFtexttou1(QWidget* owner, TcadBox& canvas, bool writable);
    ~TFtexttou1() override;

    // The file of the library.
    static QString LibraryFileName();

    // Results, read by the caller after the modal show.
    QString FStrkeka;    // the output string
    bool FHan = false;   // closed with "OK"
    uint8_t FMtype = 0;  // RegisteredStringPlacement
    // Set by the caller before the show: offer the base-point list.
    bool Fkiten = false;

    // State of the dialog.
    bool DblHan = false;      // a double click happened in the list
    bool File_open = false;   // a text file was imported
    bool kakikae_han = false; // the library was changed here

    // The library in memory, one element per tab.
    const std::vector<kernel::RegisteredStringGroup>& Groups() const { return groups_; }
    // The group the list shows (-1: none).
    int CurrentGroup() const;

    // Tab change: the list shows the chosen group.
    void TabControl1Change();
    // A click on entry `row`: the entry goes into the output box (appended
    // with "挿入" down, else replacing the text; at the caret after a click
    // into the box).
    void ListBox1Click(int row);
    // A double click on entry `row`: as a click, then "OK".
    void ListBox1DblClick(int row);
    // An entry dragged onto another: moved to just before it, the group
    // written back. False when nothing moved.
    bool DropEntry(int from, int onto);

    // The list menu.
    void PopupMenu11Popup(); // enables its items
    void AddClick();         // "出力文字列を追加"
    void ChangeClick();      // "選択文字列を出力文字列に変更"
    void DeleteClick();      // "選択文字列を削除"

    // "増" / "減": the next or previous number step of the output string.
    void StepClick(bool up);
    void ClearClick(); // "Ｃ"
    void DotsClick();  // ".."
    void SuffixClick(); // "任意文字記号追加"

    // "開く": imports a text file chosen with ChooseFile (true when one was
    // read); "保存": exports the library to a chosen file.
    bool OpenClick();
    bool SaveClick();
    // Import and export by name (what the buttons do after the chooser).
    bool ImportFile(const QString& path);
    bool ExportFile(const QString& path);

    // The base-point list changed: M_kiten follows at once.
    void KitenChange();
    // Its right button: the base-point picker at `cursor`.
    void KitenRightClick(QPoint cursor);

    // "OK": the results, the tab, and "list1.dat" written when the library
    // was changed and may be written (false, with a message, when writing
    // failed; the dialog then stays open). "ｷｬﾝｾﾙ": closes, nothing kept.
    bool OKClick();
    void CancelClick();

    // The file choosers of "開く" and "保存" (tests answer them).
    FileChooser ChooseFile = ShowFileDialog;

    QTabBar* TabControl1;
    QListWidget* ListBox1;
    QMenu* PopupMenu11;
    QAction* N_Add;    // "出力文字列を追加"
    QAction* N_Change; // "選択文字列を出力文字列に変更"
    QAction* N_Delete; // "選択文字列を削除"
    QAction* N_NewTab; // "新規タブを作成" (hidden)
    QToolButton* OpenButton;   // "開く"
    QToolButton* SaveButton;   // "保存"
    QToolButton* UpButton;     // "増"
    QToolButton* DownButton;   // "減"
    QToolButton* FrontButton;  // "前" (number at the front)
    QToolButton* BackButton;   // "後"
    QToolButton* InsertButton; // "挿入"
    QLineEdit* Edit1;          // the output string
    TextEditMenu* PopupMenu3;  // its edit menu
    QToolButton* ClearButton;  // "Ｃ"
    QToolButton* DotsButton;   // ".."
    QComboBox* ComboBCalc1;    // "W,H"
    QComboBox* ComboCalc1;     // "空き"
    QComboBox* ComboBox1;      // "太さ"
    QComboBox* ComboBox2;      // "斜め"
    QComboBox* ComboBox3;      // "ﾌｫﾝﾄNo"
    std::array<QLabel*, 5> SuffixLabels{}; // the labels of the five boxes above
    QPushButton* SuffixButton; // "任意文字記号追加"
    QToolButton* ReplaceButton; // "上書き"
    QToolButton* PrependButton; // "前追加"
    QToolButton* AppendButton;  // "後追加"
    TCombopiBox* CombopiBox1;   // the base-point list
    QPushButton* Button1;       // "OK"
    QPushButton* Button2;       // "ｷｬﾝｾﾙ"

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildWindow();
    void RebuildTabs(int select);
    void FillList();
    void StoreCurrentGroup();

    TcadBox& canvas_;
    bool writable_;
    std::unique_ptr<platform::IniFile> myini_;
    std::vector<kernel::RegisteredStringGroup> groups_;
    bool caretChosen_ = false; // a click into the output box placed the caret
    int dragFrom_ = -1;
};

} // namespace ui
