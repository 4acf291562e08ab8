#pragma once
// TFsetei2 "ｸﾞﾙ-ﾌﾟﾚｲﾔ設定": the scale and name of every group, the name, pen,
// line type and switch command of every layer, and the write group and
// layer of every command number. It works on copies and, on OK, rescales
// the groups whose scale changed (their figures keep their real size),
// repaints, and writes the names and settings into the program's tables.
// It can also register its values as the start-up settings in the main
// settings file and load them back from there.
//
// The main window opens it from its menu:
//     ui::TFsetei2 d(window, {canvas, bar.leyson, scaleBox, DriveKakikomi,
//                             [&] { window.FullRepaint(false); }});
//     d.move(...);
//     d.exec();
// Nothing is handed back: the dialog writes its results itself.

#include "model/layer_tables.h"
#include "model/main_settings_records.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QToolButton;
class TComboCalc;
class TCtrlGrid;
class TcadBox;

namespace ui {

class TFsetei3;

// What the dialog works on besides the program's name and settings tables.
struct GroupLayerSettingsTargets {
    TcadBox& canvas;             // group scales, write group, figures
    const RRleyson& leyson;      // occupancy of the bar; column 16 summarises a group
    TComboCalc* scaleBox = nullptr; // the main window's scale box, shown again on OK
    bool writable = false;          // the program folder may be written (DriveKakikomi)
    // The full repaint after OK; none: the canvas's own, shown through its
    // host.
    std::function<void()> fullRepaint;
};

// The command numbers 1-38: the labels of the switch-command list and the
// row titles of the command grid.
extern const std::array<QString, CommandWritePosCount> CommandLabels;
extern const std::array<QString, CommandWritePosCount> CommandRowTitles;

// The cell text of a write-group or write-layer code (0 not set, 1-16 the
// number 0-F) and back; a full-width blank reads as not set.
QString CodeCellText(int code);
uint8_t CodeOfCellText(const QString& text);

// A scale as its cell shows it: two decimals below 0.9999, none above.
QString ScaleCellText(double scale);

// The tab strip of the groups: sixteen buttons "[0]" .. "[F]", one pressed.
class GroupTabs : public QWidget {
    Q_OBJECT
public:
    explicit GroupTabs(QWidget* parent);
    int count() const { return static_cast<int>(buttons_.size()); }
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    QToolButton* button(int index) const { return buttons_[static_cast<size_t>(index)]; }

signals:
    void currentChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QToolButton*, 16> buttons_{};
    int current_ = 0;
};

class TFsetei2 : public QDialog {
    Q_OBJECT
public:
    TFsetei2(QWidget* owner, GroupLayerSettingsTargets targets);
    ~TFsetei2() override;

    // Fills the grids from the canvas and the tables (done on construction).
    void FormCreate();
    // The layer grid is stored into the copies of the group it showed, then
    // filled from those of the group `index`.
    void TabControl1Change(int index);
    // OK: the cells are read and every scale cell checked first; a cell
    // that is no number above 0 is pointed out with a message and nothing
    // is applied (false, the dialog stays open). Otherwise the changed
    // scales rescale their groups, the canvas is repainted, names and
    // settings go into the tables, the scale box shows the write group's
    // scale, and the dialog closes.
    bool Button1Click();
    // "ｷｬﾝｾﾙ" and "閉じる" apply nothing, as Esc and the close box.
    void Button2Click();
    void Button6Click();
    // The grids' clicks: the data column of the group grid takes no input.
    void CtrlGrid1Click();
    void CtrlGrid2Click();
    void CtrlGrid3Click();
    void SpeedButton1Click(); // layer settings copied between groups
    void SpeedButton2Click(); // the shown group's layers emptied
    void SpeedButton3Click(); // every layer emptied
    void SpeedButton4Click(); // every command's write position cleared
    void SpeedButton5Click(); // register as the start-up settings
    void SpeedButton6Click(); // the group names emptied
    void SpeedButton7Click(); // open the registered settings
    void SpeedButton8Click(); // take the registered settings over
    void N1Click();           // "レイヤ名称削除"
    void N2Click();           // "グループ名称削除"
    void N1001Click(int scale); // "全スケールの変更": every scale cell

    // Shows the unit dialog of the layer copy modally; tests replace it.
    std::function<void(TFsetei3&)> ShowUnitDialog;

    // Working copies, index group x 16 + layer.
    std::array<QString, 256> Hlayya_name;
    std::array<uint8_t, 256> Hlayya_col{};
    std::array<uint8_t, 256> Hlayya_typ{};
    std::array<QString, 256> Hlayya_com; // switch-command labels, at most 6 bytes
    std::array<RCommandWritePos, CommandWritePosCount> Hcom_Layido{};

    GroupTabs* TabControl1;
    TCtrlGrid* CtrlGrid1; // groups: name, scale, data
    TCtrlGrid* CtrlGrid2; // layers of the shown group: name, pen, line type, command
    TCtrlGrid* CtrlGrid3; // commands: write group, write layer
    QLineEdit* Edit1;       // group names
    TComboCalc* ComboCalc1; // scales
    QLineEdit* Edit2;       // layer names
    QComboBox* ComboBox1;   // pen
    QComboBox* ComboBox2;   // line type
    QComboBox* ComboBox5;   // switch command
    QComboBox* ComboBox3;   // write group or layer of a command
    QPushButton* Button1;   // "OK"
    QPushButton* Button2;   // "ｷｬﾝｾﾙ"
    QPushButton* Button6;   // "閉じる"
    std::array<QPushButton*, 8> SpeedButtons{}; // SpeedButton1 .. SpeedButton8
    QMenu* PopupMenu1;
    QAction* N1;
    QAction* N2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildGrids();
    void BuildButtons();
    void LayOut();
    void AttachControls();
    // The in-cell controls off their cells, their texts written back.
    void HideEditors();
    // The focus to the tab strip and the controls off: what every button
    // does first.
    void LeaveCells();
    void StoreLayerGrid(int group);
    void FillLayerGrid(int group);
    void ReadCommandGrid();
    void FillCommandGrid();
    void SetScaleCell(int group, const QString& text);
    // The scale a cell stands for: the group's own exact scale while the
    // cell was never edited (in its box or by a button); false (with a
    // message and the cell made current) for a text that is no number
    // above 0.
    bool ReadScaleCell(int group, double& scale);
    void LoadRegistered();
    bool WriteRegistered();

    GroupLayerSettingsTargets t_;
    int shownGroup_ = 0;
    std::array<QString, 16> openedScale_; // what each scale cell showed at opening
    std::array<bool, 16> scaleKept_{};    // neither the user nor a button changed the cell since
    bool scaleEdited_ = false;            // typed or chosen in the scale box while it is shown
};

} // namespace ui
