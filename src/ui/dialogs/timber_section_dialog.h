#pragma once
// TFbuzai3 "木断面入力": the timber section the member placement draws: its
// width B and depth H in mm (typed, or one of 28 standard sizes), one of six
// types (a diagonal, both diagonals, hatched, notched, chamfered or rounded
// corners) with the notch, chamfer or radius, and on the tab "設定" the pens
// and line types of the outline and of the infill and the hatch pitch.
// OK reads the pitch first: a text that is no number, or a pitch of 0 or
// less, is pointed out and nothing is stored. Otherwise the section goes
// into the canvas's member parameters (kind 50) and the timber settings
// (MokuSetData), the pitch and pens into "K_List.ini" ([MokuSet], when the
// program folder may be written), and the dialog closes with Sentaku_Han
// set, which the member panel reads.
//
//     ui::TFbuzai3 d(panel, canvas, writable);
//     d.PlaceBy(mainWindow);
//     d.exec();
//     if (d.Sentaku_Han) ...

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TComboBCalc;
class TComboCalc;
class TcadBox;

namespace ui {

class TLineBox;
class TMColorBox;

// The standard sizes of the size box, B x H in mm.
inline constexpr int TimberSizeCount = 28;

class TFbuzai3 : public QDialog {
    Q_OBJECT
public:
    TFbuzai3(QWidget* owner, TcadBox& canvas, bool writable);

    // Left edge a quarter of the main window's width right of its left, top
    // 100 pixels below its top.
    void PlaceBy(const QWidget* mainWindow);

    // The settings and the last section; done on construction.
    void FormCreate();
    // A size taken from the size box (a list pick or a key released in it).
    void ComboBCalc1Click();
    // The focus to the page shown: the size box or the pitch box.
    void PageControl1Change();
    // OK: false, with a message and nothing stored, when the pitch is no
    // number or 0 or less; otherwise stored, Sentaku_Han set and closed.
    bool Button1Click();
    void Button2Click(); // "ｷｬﾝｾﾙ"

    // "[MokuSet]" of "K_List.ini": the pitch and the four pens and types.
    void Settei_Yomikomi();
    void Settei_Kakikomi();
    // The list text of standard size `Index` (0-27): "105,240".
    static QString Sunpo_List(int Index);

    // ---- Fields ----
    double SH = 0, SB = 0, Stw = 0, Stf = 0, Sr = 0, Sr2 = 0; // the section (real mm)
    bool Sentaku_Han = false;

    // ---- Controls ----
    QTabWidget* PageControl1; // "断面寸法", "設定"
    std::array<QToolButton*, 6> TypeButtons{}; // SpeedButton1..6, types 0-5
    TComboBCalc* ComboBCalc1; // " Ｂ Ｘ H"
    TComboBCalc* ComboBCalc2; // notch "ｂ X h"
    TComboCalc* ComboCalc2;   // chamfer or radius "L oｒ R"
    TMColorBox* MColorBox1;   // outline pen
    TLineBox* LineBox1;       // outline line type
    TMColorBox* MColorBox2;   // hatch pen
    TLineBox* LineBox2;       // hatch line type
    TComboCalc* ComboCalc1;   // hatch pitch
    QLabel* Picture;          // the section of the type down, with B and H
    QPushButton* Button1;     // "OK"
    QPushButton* Button2;     // "ｷｬﾝｾﾙ"

private:
    int TypeDown() const;
    void ShowPicture();

    TcadBox& canvas_;
    bool writable_;
};

} // namespace ui
