#pragma once
// TFHensyu1 "設定": the options of the envelope, back-line erase and figure
// hatch commands: whether each works on every line or on solid lines only,
// the pens and the line type that back-line erase and figure hatch treat,
// and whether a line with both ends inside the area is deleted. The line
// type is stored as soon as it is chosen; the rest on OK.
//
//     ui::TFHensyu1 d(panel, canvas);
//     d.PlaceAtCursor(QCursor::pos());
//     d.exec();

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
class TMSpeedButton;
class TcadBox;

namespace ui {

class TLineBox;

class TFHensyu1 : public QDialog {
    Q_OBJECT
public:
    TFHensyu1(QWidget* owner, TcadBox& canvas);

    // Left edge at the cursor's x less the dialog's width plus 60, top 15
    // pixels below the cursor (the panels).
    void PlaceAtCursor(QPoint cursor);
    // Left edge a quarter of the main window's width right of its left, top
    // 80 pixels below its top (the main window).
    void PlaceBy(const QWidget* mainWindow);

    // The canvas's options shown; done on construction.
    void FormCreate();
    // A line type chosen in the box: stored at once.
    void LineTypeChange();
    void SelectAll();   // "全て選択"
    void ReleaseAll();  // "全て解除"
    // The right button released over a pen button: that one alone down.
    void OnlyThis(TMSpeedButton* button);
    void Button1Click(); // "OK"
    void Button2Click(); // "ｷｬﾝｾﾙ": the line type chosen stays

    std::array<QRadioButton*, 2> HorakuButtons{};    // "包絡": "実線のみ", "全ての線"
    std::array<QRadioButton*, 2> HorakuDelButtons{}; // "包絡消去・裏線消･図形ﾊｯﾁ"
    std::array<TMSpeedButton*, 10> PenButtons{};      // pens 1-10
    TLineBox* LineBox1;                               // line types 1-9
    QPushButton* AllButton;                           // "全て選択"
    QPushButton* NoneButton;                          // "全て解除"
    QCheckBox* CheckBox1; // "線両端がｴﾘｱ内に入る場合削除する"
    QPushButton* Button1; // "OK" (Enter)
    QPushButton* Button2; // "ｷｬﾝｾﾙ" (Esc)

    void reject() override { Button2Click(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TcadBox& canvas_;
};

} // namespace ui
