#pragma once
// TFstock1 "ストックデーター読込み時の設定": how figures are taken over when
// the clipboard stock (stock mode) or one of the program's own figure files
// (own-figure mode, "図形読込み時の設定") is read into the copy data: the pens
// and line types of lines, circles and points, how texts meet the drawing's
// text styles, whether the stock's scale is ignored, and the stock's text
// size factor. The settings are one six-digit code ("%d%d%d%d0%d": the
// treatments of figures and texts, each 1-based, the pen and the line type
// changed to, as box indices, and the scale switch) kept by the main window
// in Stock_set or ryzukei_set, and the factor Stock_Mozi_bai.
//
//     ui::TFstock1 d(owner, canvas, fields, DriveKakikomi);
//     d.Ryzu_han = true;   // own-figure mode
//     d.PlaceBy(mainWindow);
//     d.exec();

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class TcadBox;

namespace ui {

class BasicRadioGroup;
class TLineBox;
class TMColorBox;

// The main window's fields the dialog edits.
struct StockReadingFields {
    int32_t* Stock_set = nullptr;      // stock mode's code
    int32_t* ryzukei_set = nullptr;    // own-figure mode's code
    double* Stock_Mozi_bai = nullptr;  // the stock's text size factor
};

class TFstock1 : public QDialog {
    Q_OBJECT
public:
    // `canvas` gives the pens' colours; `writable`: the program folder may
    // be written (DriveKakikomi), so the start-up setting can be registered.
    TFstock1(QWidget* owner, const TcadBox& canvas, StockReadingFields fields, bool writable);

    // Left edge a fifth of the main window's width right of its left, top
    // 80 pixels below its top.
    void PlaceBy(const QWidget* mainWindow);

    // The canvas's pen colours into the pen box; done on construction.
    void FormCreate();
    // The code of the mode into the controls; done when the dialog shows.
    // A digit that names no item of its control chooses the first item.
    void FormActivate();
    // The text factor can be chosen only for the stock's first text
    // treatment.
    void RadioGroup1Click();
    // "OK": the code into the mode's field and, with the first text
    // treatment, the factor into Stock_Mozi_bai; then the dialog closes.
    void Button1Click();
    void Button2Click(); // "ｷｬﾝｾﾙ": nothing changes
    // "上記設定を新規立上り設定に登録": the code written to the main settings
    // file (section "dmenu", key "Ryzukei_set" or "Stock_set") when it may be
    // written; the main window's fields stay and the dialog stays open.
    void Button3Click();

    // The code the controls show.
    int32_t Code() const;

    int32_t SStock_set = 0; // the code being edited
    bool Ryzu_han = false;  // own-figure mode

    BasicRadioGroup* RadioGroup2; // "線・円・点"
    BasicRadioGroup* RadioGroup1; // "文字処理"
    TMColorBox* MColorBox1;       // "変更線色": pens 1-10
    TLineBox* LineBox1;           // "変更線種": line types 1-9
    QCheckBox* CheckBox1;         // "スケールを無視する。" (stock mode only)
    BasicRadioGroup* RadioGroup8; // "文字倍率"
    QPushButton* Button1;         // "OK"
    QPushButton* Button2;         // "ｷｬﾝｾﾙ"
    QPushButton* Button3;         // "上記設定を新規立上り設定に登録"

protected:
    void showEvent(QShowEvent* e) override;

private:
    const TcadBox& canvas_;
    StockReadingFields fields_;
    bool writable_;
};

} // namespace ui
