#pragma once
// TFKozoz1 "ラ－メン図作成": the bar-arrangement elevation of one member of a
// reinforced-concrete rigid frame, a beam (tab "RC梁") or a column (tab
// "RC柱"), with the pens, layers, text styles and anchorage factors of the
// output on the tab "出力設定". The dialog adds nothing to the drawing: OK
// builds the elevation into a figure buffer, hands it to the canvas as copy
// data and leaves the canvas in the figure placement (dtCopyZukei), where
// the user places it; a box whose text is no number, or a stirrup or hoop
// pitch that cannot be drawn, is pointed out and the dialog stays open.
// The settings live in "K_List.ini" ([Kakouzu], written when the program
// folder may be written).
//
// Opening cancels the running command and puts the canvas into the figure
// placement with no copy data, so that after "ｷｬﾝｾﾙ" nothing can be placed.
//
//     ui::TFKozoz1 d(panel, canvas, writable);
//     d.PlaceBy(mainWindow);
//     d.exec();

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class TComboCalc;
class TcadBox;
struct BeamBars;
struct ColumnBars;
struct RigidFrameStyles;

namespace ui {

class TMColorBox;

class TFKozoz1 : public QDialog {
    Q_OBJECT
public:
    TFKozoz1(QWidget* owner, TcadBox& canvas, bool writable);

    // Left edge a sixth of the main window's width right of its left, top
    // 76 pixels below its top.
    void PlaceBy(const QWidget* mainWindow);

    // Cancels the running command, the empty figure placement, the settings.
    void FormCreate();
    // "ＯＫ" of the beam tab and "OK" of the column tab: false, with the
    // message and nothing handed over, when a box cannot be read or the
    // stirrups or hoops cannot be drawn; otherwise the elevation handed to
    // the placement, the settings saved and the dialog closed.
    bool SpeedButton1Click();
    bool SpeedButton4Click();

    // A measured width and height (real mm): the span and depth of the beam
    // when the dialog shows the beam tab, otherwise the column's height
    // (the height) and width (the width).
    void SpanDepthSet(double width, double height);

    void Settei_Yomikomi();
    void Settei_Kakikomi();

    // What the builders take from the boxes, a blank box as its fallback.
    // A text that is no number is refused (false): its message, the tab of
    // the box shown and the box given the focus with its text selected.
    bool ReadStyles(RigidFrameStyles& s);
    bool ReadBeam(BeamBars& b);
    bool ReadColumn(ColumnBars& c);

    // The tabs: 0 "出力設定", 1 "RC梁", 2 "RC柱".
    QTabWidget* PageControl1;

    // "出力設定": pens (item i is pen i + 1), layers ("0".."F"), styles.
    TMColorBox *GSyucol, *Gstcol, *Ghikiscol, *Ghikitcol, *Gcutcol, *GLocol;
    QComboBox *Gsyulay, *GstLay, *GHikislay, *GHikitlay, *Gcutlay, *GLolay, *Gmozilay;
    QComboBox *GfgoMNo, *GMno;
    TComboCalc *GTeiL1, *GTeiL2, *Gteir, *Gyocyo1, *Gyocyo2;

    // "RC梁".
    QComboBox *Gfgo, *Gsyukin, *Gharakin, *Gteitype, *Gstkei, *Gstpitch;
    TComboCalc *Gkaburi, *GstModori, *GHhaba, *GSpn, *GSei;
    std::array<QComboBox*, 4> GLhon{}, GChon{}, GRhon{}; // rows top 1, top 2, bottom 1, bottom 2
    QPushButton* SpeedButton1; // "ＯＫ"
    QPushButton* SpeedButton2; // "ｷｬﾝｾﾙ"

    // "RC柱".
    QComboBox *Cfgo, *Csyukin, *Ckaburi, *Cuhon, *Cukazu, *Cdhon, *Cdkazu, *Choopkei, *CHpitch;
    TComboCalc *Csei, *Cspn, *CHmodori;
    QCheckBox* sphoop;
    QPushButton* SpeedButton4; // "OK"
    QPushButton* SpeedButton5; // "ｷｬﾝｾﾙ"

private:
    // The OK sequence of either tab.
    bool Output(bool beam);

    TcadBox& canvas_;
    bool writable_;
};

} // namespace ui
