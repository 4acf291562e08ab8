#pragma once
// TSokuset "求積設定": how the site-area and floor-area tables are written
// (units, decimals, rounding, sign numbering, table height, pens and line
// types, text style, clipboard output). The area panel opens it on one of
// its two pages, "敷地面積出力設定" or "床面積出力設定"; "OK" stores every
// field either way, and keeps them in "K_List.ini" when the program folder
// may be written.
//
//     ui::TSokuset d(owner, canvas, ui::TSokuset::FloorPage, DriveKakikomi);
//     ui::PlaceByMainWindow(d, mainWindow, 100);
//     d.exec();

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TComboCalc;
class TcadBox;

namespace ui {

class TLineBox;

class TSokuset : public QDialog {
    Q_OBJECT
public:
    // The pages; the other one is hidden.
    static constexpr int SitePage = 0, FloorPage = 1;

    // `writable`: "K_List.ini" of the program folder may be written
    // (DriveKakikomi).
    TSokuset(QWidget* owner, const TcadBox& canvas, int page, bool writable);

    // The style list and every control from the settings (done on
    // construction).
    void FormCreate();
    // "OK": every field read first (a sign number that is no whole number
    // gets the message and the focus, and nothing is stored), then stored,
    // written to "K_List.ini" and closed. False when refused.
    bool OKClick();
    // The area keys of "sikichidata" and "Skobarikei" in one write, the
    // other keys of those sections left as they are; nothing without the
    // write flag. False when the file could not be written (told).
    bool KList_Hozon();
    // "ｷｬﾝｾﾙ": closes, nothing stored.
    void CancelClick();

    QComboBox* ComboBox1;      // "単位"
    QComboBox* ComboBox2;      // "小数点以下桁数"
    TComboCalc* ComboCalc1;    // "符号開始NO(数字)"
    QComboBox* ComboBox3;      // "出力文字NO"
    TComboCalc* ComboCalc2;    // "表の高さ(図寸)"
    QLineEdit* Edit1;          // "座標面積用符号名称"
    QButtonGroup* RadioGroup2; // "座標求積出力指定"
    QComboBox* ComboBox7;      // "丸め処理"
    QTabWidget* PageControl1;
    TLineBox* LineBox1;        // "三斜弦・ヘロン線種"
    TLineBox* LineBox2;        // "三斜矢線種"
    QButtonGroup* RadioGroup1; // "三斜求積の弦線出力（要素毎）"
    QComboBox* ComboBox4;      // "線色No"
    QComboBox* ComboBox5;      // "符号円線色No"
    QComboBox* ComboBox6;      // "表線色No"
    QCheckBox* CheckBox1;      // "表結果をクリップボードに出力する"
    QPushButton* Button1;      // "OK"
    QPushButton* Button2;      // "ｷｬﾝｾﾙ"

private:
    const TcadBox& canvas_;
    bool writable_;
};

} // namespace ui
