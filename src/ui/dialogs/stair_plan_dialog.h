#pragma once
// TFwsen2 "階段平面の寸法入力(踏面、蹴上は、/コマンドと連動)": the stair type and
// sizes of the stair plan. OK reads all six sizes first; a size that is no
// number is pointed out and nothing is stored. Otherwise the sizes go into
// the stair settings (the tread and riser are those of the line command's
// stairs) and, with the type, into the canvas's stair parameters, and
// Sentaku_Han tells the member panel to start the stair command.
//
//     ui::TFwsen2 d(panel, canvas);
//     d.PlaceBy(mainWindow);
//     d.exec();
//     if (d.Sentaku_Han) ...

#include <QDialog>

#include <array>
#include <cstdint>

class QPushButton;
class QRadioButton;
class TSaEdit;
class TcadBox;

namespace ui {

// The stair types of the radio buttons, in their order.
inline constexpr std::array<uint8_t, 3> StairTypes = {20, 21, 22};

class TFwsen2 : public QDialog {
    Q_OBJECT
public:
    TFwsen2(QWidget* owner, TcadBox& canvas);

    // Left edge a quarter of the main window's width right of its left, top
    // 100 pixels below its top.
    void PlaceBy(const QWidget* mainWindow);

    // The sizes and the canvas's stair type (any type but 20-22 shows
    // "折り返り階段"); done on construction.
    void FormCreate();
    // A stair type chosen (20, 21 or 22).
    void TypeClick(uint8_t type);
    // OK: false, with a message and nothing stored, when a size is no
    // number; otherwise stored, Sentaku_Han set and closed.
    bool Button1Click();
    void Button2Click(); // "ｷｬﾝｾﾙ"

    bool Sentaku_Han = false; // closed by OK
    uint8_t Kaidantyp = 20;   // the chosen stair type

    std::array<QRadioButton*, 3> TypeButtons{}; // by StairTypes
    TSaEdit* FumiEdit;     // "踏面"
    TSaEdit* KeageEdit;    // "蹴上げ"
    TSaEdit* HabaEdit;     // "階段幅"
    TSaEdit* OdoribaEdit;  // "踊り場幅"
    TSaEdit* AkiEdit;      // "階段間の空き"
    TSaEdit* KaidakaEdit;  // "階高"
    QPushButton* Button1;  // "OK"
    QPushButton* Button2;  // "ｷｬﾝｾﾙ"

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TcadBox& canvas_;
};

} // namespace ui
