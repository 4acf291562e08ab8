#pragma once
// TFsigu1 "鉄骨": a steel beam-to-column connection of a box column, the
// sizes of up to four beams and of the lower and upper column, how the
// column narrows, the plate projection, the plate thicknesses (typed, or
// calculated from the beam flanges with "計算"), the labels to write and
// the pens, line types and layers of the output (tab "出力設定"). The dialog
// adds nothing to the drawing: "出力" builds the connection's elevation
// into a figure buffer, hands it to the canvas as copy data and closes,
// leaving the canvas in the figure placement (dtCopyZukei) where the user
// places it; "計算" does the same with calculated plates but stays open.
// The settings live in "K_List.ini" ([SSiguchi], written on "出力" when the
// program folder may be written).
//
// Opening cancels the running command and puts the canvas into the figure
// placement with no copy data; after "ｷｬﾝｾﾙ" a drawing that "計算" handed
// over can still be placed.
//
//     ui::TFsigu1 d(panel, canvas, writable);
//     d.PlaceBy(mainWindow, panelAreaWidth);
//     d.exec();

#include "members/steel_connection_drawing.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TComboCalc;
class TCtrlGrid;
class TcadBox;

namespace ui {

class TMColorBox;

class TFsigu1 : public QDialog {
    Q_OBJECT
public:
    TFsigu1(QWidget* owner, TcadBox& canvas, bool writable);

    // Left edge 130 pixels right of the main window's command-button area
    // (`panelAreaWidth` wide), top 80 pixels below the main window's top;
    // within the screen.
    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth);

    // Cancels the running command, the empty figure placement, the settings.
    void FormCreate();
    // "出力": refused with a message when the lower column has no width or
    // the top or bottom plate is 0; silently when too little is given to
    // draw; otherwise the drawing handed to the placement, the settings
    // saved and the dialog closed. True when it was handed over.
    bool Button1Click();
    // "計算": the plates calculated, the drawing handed to the placement and
    // the plate boxes filled; the dialog stays open.
    bool Button4Click();
    // "部材ｻｲｽﾞ全ｸﾘｱ": every size cell emptied; titles and list cells stay.
    void Button3Click();

    // Reads the controls and builds into `buf`; false (B_han) when too
    // little is given to draw.
    bool Siguchi_Sakusei(FigureBuffer& buf, uint8_t KeisanHan);
    // What the builder takes from the controls.
    SteelConnection ReadConnection() const;

    void Settei_Yomikomi();
    void Settei_Kakikomi();

    // The tabs: 0 "出力設定", 1 "鉄骨仕口".
    QTabWidget* PageControl1;

    // "鉄骨仕口".
    QButtonGroup *RadioGroup1, *RadioGroup2, *RadioGroup3;
    TComboCalc *ComboCalc1, *ComboCalc2, *ComboCalc3, *ComboCalc4;
    TComboCalc *ComboCalc5, *ComboCalc6, *ComboCalc7, *ComboCalc8, *ComboCalc9;
    TCtrlGrid* CtrlGrid1; // beams: "  H", "  B", "  tw", "  tf", "ﾘｽﾄ "; rows ①..④
    TCtrlGrid* CtrlGrid2; // columns: "  B", "  D", "  t", "ﾘｽﾄ "; rows ①, ②
    QLineEdit* Edit1;     // the standard plate thicknesses
    QCheckBox *PLriyo, *PLMout, *BMout;
    QPushButton *Button1, *Button2, *Button3, *Button4;

    // "出力設定": pens (item i is pen i + 1), line types (item i is type
    // i + 1), layers ("0".."9", "A".."D"), text styles (item i is i + 1).
    TMColorBox *MColorBox1, *MColorBox2, *MColorBox3, *MColorBox4;
    QComboBox *ComboBox7, *ComboBox8, *ComboBox9;
    QComboBox *ComboBox3, *ComboBox4, *ComboBox6;
    QComboBox *ComboBox1, *ComboBox2;

    // The plate thicknesses: the five boxes' values as they change, and the
    // intermediate plate at beam 4, which only "計算" sets.
    ConnectionPlates Plates;
    // The last build had too little to draw.
    bool B_han = false;
    // The last selected cell of each grid.
    int scol1 = 0, sRow1 = 0, scol2 = 0, sRow2 = 0;

private:
    // Steps 3 to 7 of "出力" and "計算": the build and the hand-over; false
    // when too little was given.
    bool BuildAndHandOver(uint8_t KeisanHan);
    // The "  B" cell of the lower column is empty: said, and true.
    bool LowerColumnMissing();
    // After the message, with its cell made current: a size cell whose
    // text is no number, a size no connection can be drawn with (a column
    // of no width, a wall of half its width or more, flanges that meet, a
    // negative size), or neither beam ① nor ② with a depth.
    bool SizesRefused();
    SteelConnectionStyles ReadStyles() const;

    TcadBox& canvas_;
    bool writable_;
};

} // namespace ui
