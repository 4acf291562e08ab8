#pragma once
// TFsiage1 "仕上デ－タ－入力・仕上表作成": the finish schedule of up to 50
// rooms, entered room by room, kept in "siage.stc" of the program folder and
// in finish data files, and output as a ruled table (or the shown room's
// texts) that the user then places on the drawing with the mouse.
//
//     ui::TFsiage1 d(panel, mainCanvas, DriveKakikomi);
//     d.exec(); // an output leaves the canvas in the figure placement
//
// Three pages: "仕上入力" (the room counter and the 26 entry boxes),
// "出力設定" (the table's sizes, pens, styles and column titles, kept in
// SiageSettei) and "登録" (the four word lists the boxes offer).

#include "members/finish_schedule/finish_schedule_rooms.h"
#include "members/finish_schedule/finish_schedule_settings.h"
#include "ui/mainwindow/file_chooser.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TcadBox;

namespace ui {

class TMColorBox;

class TFsiage1 : public QDialog {
    Q_OBJECT
public:
    // FormCreate: "siage.stc" read, the settings page from SiageSettei, the
    // titles and word lists from the main settings file (when `writable`).
    TFsiage1(QWidget* owner, TcadBox& canvas, bool writable);
    ~TFsiage1() override;

    // The 26 entry boxes as a room, and a room into them.
    members::Rsiage Boxes() const;
    void ShowBoxes(const members::Rsiage& r);

    // The room operations.
    void CounterClick(int step);  // the record counter, -1 "DN", +1 "UP"
    void Button1Click();          // "表示ﾃﾞ-ﾀ-ｸﾘｱ"
    void BitBtn2Click();          // "ﾚｺ-ﾄﾞ挿入"
    void BitBtn1Click();          // "表示ﾚｺ-ﾄﾞ削除"
    void SpeedButton14Click();    // "表示ﾚｺ-ﾄﾞ保持"
    void SpeedButton15Click();    // "保持ﾚｺ-ﾄﾞ貼付"
    void New1Click();             // "新規作成(&N)"
    void Open1Click();            // "仕上げデーター開く(&O)"
    void Save1Click();            // "仕上げデーター保存(&S)"
    void K1Click();               // "登録データー開く(&K)"
    void N3Click();               // "登録データー保存(&T)"
    void SpeedButton4Click();     // "この設定を初期設定として登録する"
    void SpeedButton7Click();     // "上記を初期設定に戻す"
    void A2Click();               // "A2ｻｲｽﾞ"
    void A3Click();               // "A3ｻｲｽﾞ"
    // The tool bar: "閉じる", "表示ﾚｺ-ﾄﾞ出力" and "仕上表出力".
    void CloseWithSaving();
    void RecordOutput();
    void ScheduleOutput();

    // "siage.stc": read (a missing file changes nothing) and written with
    // the boxes stored; false, after telling the user, when it could not be
    // written.
    void Stc_Yomi();
    bool Stc_Hozon();
    void Settei_Hyozi();
    void Settei_Hozon();
    void Title_Hyozi();
    void List_Set();
    void Ini_Yomi();
    void Ini_Hozon();

    members::SiageTitles Titles() const;
    members::SiageWordLists WordLists() const;

    members::SiageRoomTable rooms;
    FileChooser ChooseFile = ShowFileDialog;

    // Tool bar.
    QToolButton* ToolClose;
    QToolButton* ToolHold;
    QToolButton* ToolPaste;
    QToolButton* ToolRecordOutput;
    QToolButton* ToolScheduleOutput;
    QTabWidget* PageControl1;

    // "仕上入力".
    QToolButton* UpDownDn;
    QToolButton* UpDownUp;
    QLabel* LabelNo; // the shown record's number
    QComboBox* Kai;
    std::array<QComboBox*, 3> Situmei;
    QComboBox* TenzyouH;
    std::array<QComboBox*, 3> Yuka, Habagi, kosikabe, kabe, Tenzyo, Mawarib, Bikou;
    std::array<QLabel*, 3> RoomLabels;   // titles 1-3
    std::array<QWidget*, 7> FinishGroups; // titles 4-10
    QPushButton* BitBtn1; // "表示ﾚｺ-ﾄﾞ削除"
    QPushButton* Button1; // "表示ﾃﾞ-ﾀ-ｸﾘｱ"
    QPushButton* BitBtn2; // "ﾚｺ-ﾄﾞ挿入"

    // "出力設定".
    QTableWidget* StringGrid1; // the column titles ① to ⑩
    QSpinBox* SpinW;
    QSpinBox* SpinH;
    std::array<QSpinBox*, 9> SpinWidths;
    QCheckBox* CheckTenzyo;
    QCheckBox* CheckKabe;
    QCheckBox* CheckMfuchi;
    QSpinBox* SpinTitleH;
    QSpinBox* SpinGyokan;
    QComboBox* TitleStyle;
    QComboBox* FinishStyle;
    TMColorBox* OuterPen;
    TMColorBox* RoomRulePen;
    TMColorBox* InnerRulePen;
    QComboBox* BlankRows;
    QComboBox* StartLayer;
    QPushButton* ButtonA2;
    QPushButton* ButtonA3;
    QPushButton* SpeedButton4;
    QPushButton* SpeedButton7;

    // "登録".
    std::array<QPlainTextEdit*, 4> Memos;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildInputPage(QWidget* page);
    void BuildSettingsPage(QWidget* page);
    void BuildRegistrationPage(QWidget* page);
    void ShowShown(const members::Rsiage& r);
    // The boxes and the working file stored, the settings taken, the table
    // (or the shown room) handed to the placing, the dialog closed.
    void Output(bool wholeSchedule);
    void Preset(const std::array<int, 11>& values);
    bool InputPageHas(QObject* o) const;

    TcadBox& canvas_;
    bool writable_;
    bool yomi_han = true;
    QWidget* inputPage_ = nullptr;
};

} // namespace ui
