#pragma once
// TFbuzai1 "鉄骨部材": the steel section the member placement draws, one row
// of the twelve families' size tables (the H-sections also from five typed
// sizes), shown as its section, plan or elevation ("作図タイプ"), or only
// its name as a text ("部材名出力"). The output buttons read the typed sizes
// first; a text that is no number is pointed out and nothing is stored.
// Otherwise the choice goes into the canvas's member parameters and the
// member settings, the name's text style into "K_List.ini" ([SDanmen]
// SMozi_no, when the program folder may be written), and the dialog closes
// with Sentaku_Han set, which the member panel reads.
//
//     ui::TFbuzai1 d(panel, canvas, writable);
//     d.PlaceBy(mainWindow);
//     d.exec();
//     if (d.Sentaku_Han) ...

#include <QDialog>

#include <array>
#include <cstdint>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TSaEdit;
class TcadBox;

namespace platform {
class Clipboard;
}

namespace ui {

// The family pages, in order: the page index is the member kind.
inline constexpr int SteelPageCount = 12;

class TFbuzai1 : public QDialog {
    Q_OBJECT
public:
    // `writable`: the program folder may be written (the text style is kept
    // in "K_List.ini"); `clipboard`: where a right press on "部材名出力" puts
    // the name (the system's when null).
    TFbuzai1(QWidget* owner, TcadBox& canvas, bool writable, platform::Clipboard* clipboard = nullptr);

    // Left edge a quarter of the main window's width right of its left, top
    // 100 pixels below its top.
    void PlaceBy(const QWidget* mainWindow);

    // The opening: the canvas's last member, the factor and the text style.
    void FormCreate();
    // The page shown (0-11) and its change.
    int ActivePage() const;
    void SetActivePage(int page);
    void PageControl1Change();
    // The series buttons "細幅", "中幅", "広幅": the H list of the series.
    void SpeedButton1Click();
    // "任意": the five size boxes instead of the list.
    void SpeedButton4Click();
    // A row chosen in the H list (index -1 as the first row).
    void ComboBox1Change();
    // A row chosen in the list of page 1-11.
    void SizeListChange(int page);
    // An arrangement of lipped channels (0 "〔", 1 "〕〔", 2 "〔〕").
    void SpeedButton17Click(int tag);
    // "図形出力" and "部材名出力": false, with a message and nothing stored,
    // when a typed size is no number.
    bool Button1Click();
    bool Button3Click();
    // The right press on "部材名出力": the name on the clipboard.
    void Button3MouseDown();
    // The text style list as it opens: its list 260 pixels wide.
    void ComboBox8DropDown();

    // ---- Fields ----
    uint8_t Buzaityp = 0;  // the family (page)
    uint8_t Buzaiichi = 0; // row of the size chosen
    uint8_t Buzaisyu = 0;  // H series: 0 narrow, 1 medium, 2 wide, 4 typed
    uint8_t Buzaisyu2 = 0; // lipped channels: 0 single, 1 back to back, 2 face to face
    double SH = 0, SB = 0, Stw = 0, Stf = 0, Sr = 0, Sr2 = 0; // the row's columns (real mm)
    QString BuzaMei;       // the row's name
    bool Sentaku_Han = false;

    // ---- Controls ----
    QPushButton* Button1;  // "図形出力"
    QPushButton* Button2;  // "ｷｬﾝｾﾙ"
    QPushButton* Button3;  // "部材名出力"
    std::array<QToolButton*, SteelPageCount> PageTabs{};
    QStackedWidget* Pages;
    std::array<QToolButton*, 4> SeriesButtons{}; // "細幅", "中幅", "広幅", "任意"
    QStackedWidget* HStrip;  // the H list, or the five size boxes
    QComboBox* ComboBox1;    // the H list
    std::array<TSaEdit*, 5> SizeEdits{}; // H, B, tw, tf, r
    std::array<QComboBox*, SteelPageCount> SizeLists{}; // pages 1-11 (entry 0 is the H list)
    QComboBox* FactorList;   // "内側半径Ｒ=" factor "* t"
    std::array<QToolButton*, 3> ArrangeButtons{}; // "〔", "〕〔", "〔〕"
    QComboBox* ComboBox8;    // the text style ("文字NO")
    std::array<QRadioButton*, 3> DrawTypes{}; // "作図タイプ": "断面", "平面", "立面"
    QWidget* RadioGroup1;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The series of the series button down (0-2), or 4 for "任意".
    uint8_t SeriesDown() const;
    void SetSeriesDown(uint8_t series);
    bool Output(bool nameOnly);
    void MoziNo_Read();
    void MoziNo_Write();

    TcadBox& canvas_;
    bool writable_;
    platform::Clipboard* clipboard_;
    QButtonGroup* pageGroup_;
};

} // namespace ui
