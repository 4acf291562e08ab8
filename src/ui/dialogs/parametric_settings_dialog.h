#pragma once
// TFPraset1 "変形図形の作成設定": the ten options with which a selection is
// saved as parametric figure data (the main window's Henkeiset): how pens,
// line types, texts, numbers and layers are written, the given pen, line
// type and text style, and the anchor of a text's base point. "OK" keeps
// them for the running program; "上記設定を新規立上り設定に登録" writes them
// as the start-up values of the main settings file and changes nothing else.
//
//     ui::TFPraset1 d(owner, canvas, window.Henkeiset, window.DriveKakikomi);
//     d.PlaceAt(QCursor::pos());
//     d.exec();

#include "ui/mainwindow/main_window_fields.h"

#include <QDialog>
#include <QPoint>

#include <array>
#include <cstdint>

class QComboBox;
class QPushButton;
class TcadBox;

namespace ui {

class BasicRadioGroup;
class TCombopiBox;
class TLineBox;
class TMColorBox;

class TFPraset1 : public QDialog {
    Q_OBJECT
public:
    // `canvas` gives the pens' colours and the text styles; `writable`: the
    // program folder may be written (DriveKakikomi).
    TFPraset1(QWidget* owner, const TcadBox& canvas, henset_data& Henkeiset, bool writable);

    // Left edge at the cursor's x less the dialog's width plus 150, top 20
    // pixels below the cursor.
    void PlaceAt(QPoint cursor);

    // The controls from Henkeiset; done when the dialog shows.
    void FormActivate();
    // A picker item chosen: M_kiten follows it.
    void CombopiBox1Change();
    // "OK": the ten values into Henkeiset, then the dialog closes.
    void Button1Click();
    void Button2Click(); // "ｷｬﾝｾﾙ": Henkeiset stays
    // "上記設定を新規立上り設定に登録": the values, as "OK" makes them, into
    // section "henkeizukei_set" of the main settings file where it may be
    // written; Henkeiset stays and so does the dialog.
    void Button3Click();

    // The values the controls show; a group with no item chosen keeps the
    // value it was given.
    henset_data Values() const;

    // The anchor number (of the base point of a text) of a picker item,
    // and the item of an anchor number (-1 for a number outside 0-8).
    static int AnchorOfItem(int item);
    static int ItemOfAnchor(int anchor);

    bool Active_han = false;
    int M_kiten = 0;

    BasicRadioGroup* RadioGroup2; // "線色属性処理"
    BasicRadioGroup* RadioGroup3; // "線種属性処理"
    BasicRadioGroup* RadioGroup4; // "文字処理"
    BasicRadioGroup* RadioGroup1; // "数値丸め処理"
    BasicRadioGroup* RadioGroup5; // "数値ﾀｲﾌﾟ"
    BasicRadioGroup* RadioGroup6; // "ﾚｲﾔ処理"
    TMColorBox* MColorBox1;       // "指定線色": pens 1-10
    TLineBox* LineBox1;           // "指定線種": line types 1-9
    QComboBox* ComboBox1;         // "指定文字": text styles 1-60
    TCombopiBox* CombopiBox1;     // "文字基点出力位置"
    QPushButton* Button1;         // "OK"
    QPushButton* Button2;         // "ｷｬﾝｾﾙ"
    QPushButton* Button3;         // "上記設定を新規立上り設定に登録"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();

    const TcadBox& canvas_;
    henset_data& Henkeiset_;
    bool writable_;
};

} // namespace ui
