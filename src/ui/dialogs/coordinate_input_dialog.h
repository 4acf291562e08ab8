#pragma once
// TZahyoinp "座標入力": a boundary typed as up to 200 coordinate pairs (more
// when a file or the coordinate memory brings more), placed as its outline
// with vertex marks and a centroid cross or as its area and centroid table.
// "OK" hands the figures to the canvas's placing (dtCopyZukei); the list is
// kept in the main window's coordinate memory for the next opening and can
// be saved to and read from a text file.
//
//     ui::TZahyoinp d(owner, canvas, window.Myzahyostr);
//     d.Preset(choice);
//     d.exec();
//     if (d.handan) d.ReadBack(choice);

#include "commands/area/coordinate_outline.h"
#include "ui/mainwindow/file_chooser.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class TComboCalc;
class TCtrlGrid;
class TcadBox;

namespace ui {

// What the polygon panel keeps of the dialog between openings.
struct CoordinateInputChoice {
    int tanbusyori = 0;   // the vertex mark: 0 circle, 1 point, 2 none
    int tani = 0;         // the unit: 0 m, 1 mm
    double enkei = 0;     // the circle radius; 0 shows 0.5
    uint8_t zu_keka = 0;  // 0 the outline, 1 the area and centroid table
    bool xy_hanten = false;
};

class TZahyoinp : public QDialog {
public:
    // The coordinate rows the grid has at the least.
    static constexpr int CoordinateRows = 200;

    // `memory`: the main window's coordinate memory, read now and rewritten
    // by "OK".
    TZahyoinp(QWidget* owner, TcadBox& canvas, QStringList& memory);
    ~TZahyoinp() override;

    // The opener's choices into the controls, and back after "OK".
    void Preset(const CoordinateInputChoice& c);
    void ReadBack(CoordinateInputChoice& c) const;

    // The grid from the coordinate memory and the style list from the
    // canvas (done on construction).
    void FormCreate();
    // "OK": false (the dialog stays open, nothing placed) when a cell the
    // outline reads holds no number; true when it closed.
    bool Button1Click();
    void Button2Click(); // "ｷｬﾝｾﾙ"
    void ComboBox1Change();
    void ComboBox3Change();
    // The file menu: empty the grid; a coordinate file into the grid or the
    // grid into one, through ChooseFile or by name.
    void NewClick();
    bool OpenClick();
    bool SaveClick();
    bool LoadFile(const QString& path);
    bool SaveFile(const QString& path);

    void reject() override;

    // The rows of the grid as typed, from row 1 on.
    std::vector<CoordinateRow> Rows() const;

    double _Scale = 1;
    uint8_t KMozi_No = 1;
    uint8_t SenPenTyp = 1, SenPencol = 1;
    uint8_t EnPenTyp = 1, EnPencol = 1;
    bool handan = false;

    QMenuBar* MainMenu1;
    QMenu* FileMenu;      // "ファイル(&F)"
    TCtrlGrid* CtrlGrid1; // "NO ", "X座標     ", "Y座標     "
    QGroupBox* GroupBox1; // "交点出力処理"
    QLabel* Label1;       // "交点"
    QComboBox* ComboBox1; // "円", "点", "無し"
    QLabel* Label2;       // "円半径(図寸法)"
    TComboCalc* ComboCalc1;
    QLabel* Label3;       // "座標単位"
    QComboBox* ComboBox2; // "   m", "  mm"
    QToolButton* SpeedButton1; // "図形出力"
    QToolButton* SpeedButton2; // "面積図芯算定表出力"
    QLabel* Label4;            // "出力文字No"
    QComboBox* ComboBox3;      // the text styles 1-50
    QToolButton* SpeedButton3; // "XY座標反転作図"
    QPushButton* Button1;      // "OK"
    QPushButton* Button2;      // "ｷｬﾝｾﾙ"

    FileChooser ChooseFile = ShowFileDialog;

private:
    // At least `rows` coordinate rows, numbered.
    void GrowTo(int rows);
    void ClearCells();
    // Rows 1 .. up to the first with an empty X cell, each as "x<sep>y".
    QStringList RowLines(const QString& separator) const;
    CoordinateOutputSettings OutputSettings() const;

    TcadBox& canvas_;
    QStringList& memory_;
};

} // namespace ui
