#pragma once
// The copy and move panel: one panel for both commands (its hidden "複写"
// box says which). The user selects figures with the range tools, confirms
// them, clicks the base point and then places copies or moves them with the
// offset, angle, scale, direction and write-target controls, or mirrors them
// about a line. The strip shows one of three pages for those steps.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class TComboBCalc;
class TComboCalc;

namespace platform {
class Clipboard;
}

namespace ui {

class TFrame10 : public CommandPanel {
public:
    // `zokukara_copy`: opened on a selection made before (its range tools
    // then keep the marks).
    TFrame10(PanelContext context, bool zokukara_copy, QWidget* parent = nullptr);

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    void RunStep(PanelStep step) override;
    bool onNotify(int n) override;
    void AfterCanvasClick(int kind) override;
    void CanvasCancelled() override;

    // The selection tools. Slot values: 範囲内 0, 切出し and ﾊﾟﾗﾒﾄﾘｯｸ 1,
    // 範囲外 2, 多角形 3; ﾊﾟﾗﾒﾄﾘｯｸ has a tool number of its own.
    enum Tool { Naka = 0, Kiritori = 1, Soto = 2, Takakukei = 3, Paramet = 4 };
    // The pages: selection, placement, base-point prompt.
    enum Page { SelectPage = 0, PlacePage = 1, BasePointPage = 2 };

    QCheckBox* Checkcopy;        // "複写": copy when ticked, move otherwise
    // Selection page.
    QToolButton* SpeedButton22;  // "前範"
    QToolButton* SpeedButton1;   // "範囲内"
    QToolButton* SpeedButton7;   // "範囲外"
    QToolButton* SpeedButton20;  // "ﾊﾟﾗﾒﾄﾘｯｸ" (move only)
    QToolButton* SpeedButton3;   // "切出し" (copy only)
    QToolButton* SpeedButton15;  // "多角形"
    QToolButton* SpeedButton16;  // "BK"
    QToolButton* SpeedButton4;   // "範囲確定"
    AnyMouseButton* SpeedButton28; // "文字個別"
    QToolButton* SpeedButton26;  // "線個別"
    QCheckBox* CheckBox1;        // "線"
    QCheckBox* CheckBox2;        // "点"
    QCheckBox* CheckBox3;        // "円"
    QCheckBox* CheckBox4;        // "文字"
    QToolButton* SpeedButton2;   // "全選択"
    QToolButton* SpeedButton13;  // "全取消"
    QToolButton* SpeedButton14;  // "部分"
    QToolButton* SpeedButton32;  // "文編集"
    QToolButton* SpeedButton33;  // "消去"
    QToolButton* SpeedButton34;  // "文回転"
    QToolButton* SpeedButton35;  // "文入替"
    QToolButton* SpeedButton36;  // "計算"
    QToolButton* SpeedButton37;  // "ﾚｲﾔ"
    QToolButton* SpeedButton38;  // "ｸﾞﾙ-ﾌﾟ"
    // Placement page.
    QToolButton* SpeedButton9;   // "再選択"
    QToolButton* SpeedButton6;   // "反転"
    QToolButton* SpeedButton18;  // "基点変更"
    QToolButton* SpeedButton10;  // "X軸平行"
    QToolButton* SpeedButton19;  // "角取得"
    QLabel* Label1;              // "XY"
    QComboBox* ComboBox3;        // direction: "自由", "X", "Y"
    TComboBCalc* CombobBox1;     // offset
    QToolButton* SpeedButton8;   // "連続"
    AnyMouseButton* SpeedButton5; // "角度毎"
    TComboCalc* combobox2;       // angle
    QToolButton* SpeedButton12;  // "度"
    QToolButton* SpeedButton11;  // "∠"
    AnyMouseButton* SpeedButton17; // "割"
    QToolButton* SpeedButton27;  // "倍率"
    TComboBCalc* ComboBox4;      // scale
    QToolButton* SpeedButton29;  // the text-tidy button
    AnyMouseButton* SpeedButton21; // "ｽﾄｯｸ"
    QToolButton* SpeedButton23;  // "書ﾚｲﾔ"
    QToolButton* SpeedButton24;  // "書ｸﾞﾙﾌﾟ"
    QToolButton* SpeedButton25;  // "元属性"
    QComboBox* ComboBox5;        // back-erase: "----", "裏消", "ﾊｯﾁ" (copy only)
    QToolButton* SpeedButton31;  // "MC"
    QCheckBox* CheckBox5;        // "Pen色種"
    // Base-point page.
    QLabel* Label2;              // "基準点を指示してください"
    QWidget* SelectRow;
    QWidget* PlaceRow;
    QWidget* BaseRow;
    // Where ｽﾄｯｸ puts the copy data; null: the desktop's clipboard.
    platform::Clipboard* StockClipboard = nullptr;

    bool Copying() const;
    int btn_ichi() const { return btn_ichi_; }
    ToolGroup& Tools() { return tools_; }
    double Sen_Heikou_Kakudo() const { return Sen_Heikou_Kakudo_; }

    // 範囲確定, 再選択, 度 and the offset commit.
    void SpeedButton4Click();
    void SpeedButton9Click();
    void SpeedButton12Click();
    void OffsetCommit();
    // The right click on the scale box: the next step of its sign cycle.
    void ScaleSignStep();
    // The scale menu's factor (tag / 100), keeping the signs of the scale.
    void ScaleMenuPick(int tag);
    // Space in a value box with the modifiers held.
    void SpaceKey(Qt::KeyboardModifiers shift);
    // The mirror pop-up at the cursor and its choice into the boxes.
    void kiten_r_hen();

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &tools_; }
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildSelectRow();
    void BuildPlaceRow();
    void Connect();
    void BindBoxes();
    void ToolClick(int tool);
    void Button_Ichi(int page);
    // The range mode of the selection tool that is down.
    Sbuttontype SelectionMode() const;
    void FreeMode();
    void MoveToWrite(bool layer);
    void AnglePick(bool parallel);
    void AngleStep(bool add);
    void SaveFigures();
    // The back-erase box as the canvas's switch stands.
    void ShowBackErase();
    void Took100();
    void Took101();
    void Took105();
    void Took106();
    void Took110();
    void Took111();
    void Took112();
    void Took114();
    void Took115();
    void Took119();

    bool zokukara_copy_;
    ToolGroup tools_;
    AllUpGroup bubun_;
    AllUpGroup writeTarget_;
    std::array<QCheckBox*, 4> kinds_{};
    int btn_ichi_ = 0;
    int count_ = 0;
    bool Sen_Heikou_Han_ = false;
    double Sen_Heikou_Kakudo_ = 0;
};

} // namespace ui
