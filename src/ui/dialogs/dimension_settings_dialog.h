#pragma once
// TsunpoSet "寸法設定": the program-wide dimension settings (style and pens
// of dimensions, gaps, arrows, how values are written, the added text of
// radius values). "OK" stores them for every later dimension; "上記設定を
// 新規起動時の設定にする" writes them as the start-up values of the main
// settings file instead, leaving the running settings alone.
//
// A number the user did not touch keeps its stored value exactly: the
// boxes show one decimal, and a stored 1.26 must not become 1.3 because the
// dialog was confirmed.
//
//     ui::TsunpoSet d(owner, canvas, DriveKakikomi);
//     ui::PlaceByMainWindow(d, mainWindow, 80);
//     d.exec();

#include "model/dimension_settings.h"
#include "platform/tcolor.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TSaEdit;
class TcadBox;

namespace ui {

// A pen's colour shown beside its list: a square or a round mark.
class PenSwatch : public QWidget {
public:
    PenSwatch(QWidget* parent, bool round);
    void SetColour(TColor c);
    TColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool round_;
    TColor colour_ = 0;
};

class TsunpoSet : public QDialog {
    Q_OBJECT
public:
    // `writable`: the program folder may be written (DriveKakikomi).
    TsunpoSet(QWidget* owner, TcadBox& canvas, bool writable);

    // Every control from the settings (done on construction).
    void FormCreate();
    // "OK": every number read first; one that is no number is refused with
    // its message and the focus, and nothing is stored. Otherwise every
    // setting and the canvas's dimension style and pens are stored and the
    // dialog closes. False when refused.
    bool OKClick();
    void CancelClick(); // "ｷｬﾝｾﾙ"
    // "上記設定を新規起動時の設定にする": section "SunpoSet" of the main
    // settings file from the controls, a number that is none written as its
    // default, "Enshori" as the end-mark choice. False, writing nothing,
    // when the folder may not be written or the file could not be saved
    // (then with a message). The running settings stay as they are.
    bool StartValuesClick();
    // The leader panel's opening: the controls leaders do not use are
    // disabled and out of the tab order.
    void HikidasiHide();

    QTabWidget* PageControl1;
    QComboBox* ComboBox1;  // "文字NO", styles 1-50
    QComboBox* ComboBox2;  // "線色NO"
    PenSwatch* Shape1;
    QComboBox* ComboBox3;  // "点・矢印色NO"
    PenSwatch* Shape2;
    TSaEdit* SaEdit1;      // "寸法線からの空き"
    TSaEdit* SaEdit2;      // "引出し線の出"
    TSaEdit* SaEdit3;      // "矢印長"
    TSaEdit* SaEdit4;      // "矢印角度"
    QComboBox* ComboBox4;  // "寸法値ｶﾝﾏ表示"
    QComboBox* ComboBox5;  // "寸法値小数点表示"
    QComboBox* ComboBox11; // "寸法値小数点桁数"
    QComboBox* ComboBox7;  // "寸法値単位"
    QComboBox* ComboBox6;  // "寸法値端部処理"
    QComboBox* ComboBox8;  // "寸法値の処理"
    QComboBox* ComboBox9;  // "角度表示種類"
    QComboBox* ComboBox10; // "角度小数点桁数"
    QComboBox* ComboBox12; // "累寸の処理"
    TSaEdit* SaEdit5;      // "測定点から引出し線先端までの離れ"
    QComboBox* ComboBox13; // "半径・直径値追加文字処理"
    QLineEdit* Edit1;      // "半径・直径用追加文字"
    QPushButton* Button1;  // "OK"
    QPushButton* Button2;  // "ｷｬﾝｾﾙ"
    QPushButton* Button3;  // "上記設定を新規起動時の設定にする"

    // The styles the list offers.
    static constexpr int kListedStyles = 50;

protected:
    // Enter moves to the next control, Shift+Enter to the previous one.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* BuildPage();
    void ShowPen(QComboBox* list, PenSwatch* swatch);
    // The five numbers in the order Ataiaki, AtaiDe, YaNagasa, YaKakudo,
    // AsiAki: an untouched box gives the stored value; `strict` refuses a
    // box that is no number, otherwise it gives the number's default.
    bool ReadNumbers(std::array<double, 5>& v, bool strict) const;
    // The settings the controls stand for, with the numbers `v`; a list
    // that shows no entry (a stored value it does not offer) keeps the
    // stored value.
    RSunpoSettei Collect(const std::array<double, 5>& v) const;

    TcadBox& canvas_;
    bool writable_;
    RSunpoSettei stored_;               // the settings when the dialog opened
    std::array<TSaEdit*, 5> numbers_{}; // the five boxes in ReadNumbers' order
    std::array<QString, 5> shown_;      // the texts they showed then
};

} // namespace ui
