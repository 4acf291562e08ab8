#pragma once
// TFtugite1 "鉄骨継手リスト": the bolted splices of steel H members. The
// data tab keeps the splice list (one line a splice: its name and the 26
// input rows), edited entry by entry, read from and written to list files
// and filled from the steel sizes; the drawing tab chooses an entry, shows
// it in one of four views (side view, flange plan, end section, text list)
// on its own preview canvas and, on "OK", hands it to the drawing's figure
// placement (dtCopyZukei), where the user places it; the output settings
// tab holds the pens, line types, text style, layers and the gap between
// the member ends. The settings and the list live in "K_List.ini"
// (sections "tugite_set" and "tugite", written when the program folder may
// be written).
//
// Opening cancels the running command and puts the canvas into the figure
// placement with no copy data, so that after "ｷｬﾝｾﾙ" nothing can be placed.
//
//     ui::TFtugite1 d(panel, canvas, popups, writable);
//     d.PlaceBy(mainWindow);
//     d.exec();

#include "members/splice_data.h"
#include "ui/controls/ctrl_grid.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class TComboCalc;
class TcadBox;
struct SpliceStyles;

namespace ui {

class CanvasWidget;
class PanelPopups;
class TLineBox;
class TMColorBox;

// The input grid of both tabs: a title column and the input column, rows
// 1-26 the splice's values. Enter steps to the next row's input cell (the
// last row back to the first).
class SpliceGrid : public TCtrlGrid {
    Q_OBJECT
public:
    explicit SpliceGrid(QWidget* parent = nullptr);
    void EnterStep();
    // A cell being typed takes its text now.
    void CommitEdit();
    // The texts of the input rows 1-26.
    QStringList Values() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};

class TFtugite1 : public QDialog {
    Q_OBJECT
public:
    // `canvas`: the main canvas, which takes the splice; `popups`: the file
    // choosers; `writable`: the settings may be written.
    TFtugite1(QWidget* owner, TcadBox& canvas, PanelPopups& popups, bool writable);
    ~TFtugite1() override;

    // Left edge a sixth of the main window's width right of its left, top
    // 76 pixels below its top.
    void PlaceBy(const QWidget* mainWindow);

    // The empty figure placement, the settings and the list, the entry
    // chosen last shown.
    void FormCreate();

    // ---- The data tab ----
    void Button4Click(); // "追加": the entry at the end
    void Button6Click(); // "挿入": the entry where the selected line stands
    void Button7Click(); // "読込": the selected line into the entry
    void Button8Click(); // "差替": the selected line replaced by the entry
    void Button5Click(); // "削除": the selected line deleted
    void Button9Click(); // "全ｸﾘｱ": after a question, everything emptied
    void SpeedButton3Click(); // the list from a file
    void SpeedButton4Click(); // the list into a file
    void SpeedButton5Click(); // a steel size into rows 1-5 and the name
    void SpeedButton9Click(); // "下記ﾘｽﾄを保持する": the settings and the list kept

    // ---- The drawing tab ----
    // The entry chosen in the name box into the grid, and the preview.
    void ComboBox1Change();
    // "差替": the chosen entry replaced by the grid, the settings kept.
    void SpeedButton8Click();
    // A view button (its Tag: the view + 1).
    void SpeedButton6Click(int tag);
    void RadioGroup1Click();
    // "再作画": the preview drawn again from the grid.
    void Button3Click();
    // "OK": the splice handed to the placement, the settings kept, closed.
    void Button1Click();
    // Any tab change: the name box follows the list.
    void PageControl1Change();

    // The drawing tab's grid into Tugitedata, as the preview and OK both
    // take it: a row whose text is no number of its kind is told with its
    // row made current, and Tugitedata stays as it was (false).
    bool Grid_Yomi();
    // The list line of the data tab's entry ("NONAME" for an entry without
    // a name) or of the drawing tab's.
    QString List_Gyou(bool dataTab) const;
    // The name box filled again from the list, its choice kept.
    void Meisyo_Set();
    void Ini_Yomikomi();
    void Ini_Kakikomi();

    // The splice drawn: the preview or the output (Tugite_Copydata).
    SpliceStyles Styles() const;
    TcadBox& Preview() const { return *preview_; }
    QStringList List() const;
    bool Bozai_Han() const;

    Rtugutedata Tugitedata;
    bool sakuga_han = false;
    int buzaiTab_NO = 0;
    // The view, base point, pens, line types, text style, layers and gap
    // as the buttons and boxes set them; the chosen entry, the member tick
    // and the list are taken from their controls when the state is written.
    SpliceSettings Settei;

    // "作図", "ﾃﾞｰﾀｰ作成", "出力設定".
    QTabWidget* PageControl1;
    // The drawing tab.
    CanvasWidget* tugibox1;
    QComboBox* ComboBox1; // "選択"
    SpliceGrid* CtrlGrid2;
    QToolButton* SpeedButton6; // side view
    QToolButton* SpeedButton7; // flange plan
    QToolButton* SpeedButton2; // end section
    QToolButton* SpeedButton1; // "文字列"
    QGroupBox* RadioGroup1;    // "作図基準点"
    QButtonGroup* RadioItems;
    QCheckBox* CheckBox1;      // "母材を作図"
    QPushButton* Button3;      // "再作画"
    QPushButton* SpeedButton8; // "差替"
    QPushButton* Button1;      // "OK"
    QPushButton* Button2;      // "ｷｬﾝｾﾙ"
    // The data tab.
    SpliceGrid* CtrlGrid1;
    QComboBox* ComboBox5; // "名称"
    QListWidget* ListBox1; // "データーリスト"
    QPushButton *Button4, *Button6, *Button7, *Button8, *Button5, *Button9;
    QToolButton *SpeedButton3, *SpeedButton4, *SpeedButton5;
    QPushButton* SpeedButton9; // "下記ﾘｽﾄを保持する"
    // The output settings.
    TMColorBox *MColorBox1, *MColorBox2;
    TLineBox *LineBox1, *LineBox4, *LineBox2, *LineBox3;
    QComboBox *ComboBox2, *ComboBox3, *ComboBox4;
    TComboCalc* ComboCalc1;

private:
    QWidget* BuildDrawingTab();
    QWidget* BuildDataTab();
    QWidget* BuildSettingsTab();
    void SettingsToBoxes();
    // The selected list line, -1 for none.
    int Selected() const;
    // False, after the warning, when the entry holds a "," the line cannot keep.
    bool EntryWithoutComma(bool dataTab) const;
    // The rows read make a splice: a member size (rows 1-5) that makes no H
    // is told with its row made current (false).
    bool EntryIsASplice();
    // The refusal of a row: its message, the row made current.
    void RefuseRow(int row, const QString& message);
    void InsertLine(int at, const QString& line);

    TcadBox& canvas_;
    PanelPopups& popups_;
    bool writable_;
    std::unique_ptr<TcadBox> preview_;
    std::array<QToolButton*, 4> viewButtons_{};
};

} // namespace ui
