#pragma once
// TFMozito1 "文字線分化": a typed string turned into the outline lines of its
// characters, in a chosen font, size, gap and direction, put into the main
// canvas's copy data for placing (the text tools panel has set the
// placement mode). Its sizes and string persist in "K_List.ini" after an OK
// when the program folder is writable; its style and direction in the
// outline settings record, which the drawing carries.
//
//     ui::TFMozito1 d(owner, canvas, records.TextOutlineFont, writable, klistPath);
//     d.exec();
//     if (d.Yes_NO) ... place

#include "model/program_records.h"

#include <QDialog>
#include <QString>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TComboBCalc;
class TComboCalc;
class TcadBox;

namespace ui {

class TFMozito1 : public QDialog {
public:
    TFMozito1(QWidget* owner, TcadBox& canvas, model::TextOutlineFontImage& senMoziSet,
              bool writable, const QString& settingsFile);
    ~TFMozito1() override;

    // "OK": an empty string keeps the dialog open on the text field.
    void Button1Click();
    // "ｷｬﾝｾﾙ".
    void Button2Click();
    // The font button: the font picker; a face chosen becomes the font.
    void FontClick();
    // The style byte from the style buttons.
    void StyleClick();

    QString Fontname;
    double MHaba = 40, MTakasa = 40, MAki = 5;
    double Mseido = 30;
    int MseidoNo = 8;
    bool Yes_NO = false;
    bool fonthandan = false;

    // The font picker: the face chosen, empty for none (tests answer it).
    std::function<QString()> chooseFont;

    QToolButton* FontButton;
    QToolButton* SpeedButton1; // "標準"
    QToolButton* SpeedButton2; // "斜体"
    QToolButton* SpeedButton3; // "太字" (hidden)
    QToolButton* SpeedButton4; // "横"
    QToolButton* SpeedButton5; // "縦"
    TComboBCalc* ComboBCalc1;  // "幅X高"
    TComboCalc* ComboCalc1;    // "空き"
    QComboBox* ComboBox1;      // "出力精度"
    QLineEdit* Edit1;          // "出力文字列"
    QPushButton* Button1;      // "OK"
    QPushButton* Button2;      // "ｷｬﾝｾﾙ"

protected:
    void reject() override { Button2Click(); }

private:
    void TakeSizes();
    void SetFontName(const QString& face);

    TcadBox& canvas_;
    model::TextOutlineFontImage& senMoziSet_;
    bool writable_;
    QString settingsFile_;
};

} // namespace ui
