#pragma once
// The attribute-change panel: figures selected by range (inside or outside,
// narrowed by pen, line type, text style or point pen) get a new pen, line
// type, text style, group or layer in one undoable step; or single lines,
// circles and points change one click at a time. The strip shows either the
// selection row or, once a selection is confirmed, the change row.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include "model/command_params.h"

#include <vector>

class QComboBox;
class QLabel;
class TComboCalc;

namespace ui {

class TLineBox;
class TMColorBox;

// The selection kinds of the selection row.
enum class AttributeSelectKind { SenCol = 0, SenTyp, Mozi, TenCol, All, Write };

// The filter a selection kind sets: `value` is the pen (1-10), line type
// (1-9) or text style (0 for every style, 1-50) chosen in its box. Styles
// 51-60 return false (the filter stays as it was).
bool AttributeFilterSet(AttributeSelectKind kind, int value, TSyoukyoTyp& f);
// The line/circle choice applied to a filter: 0 both, 1 lines only, 2
// circles only.
void ApplyLineCircleChoice(int choice, TSyoukyoTyp& f);

class TFrame18 : public CommandPanel {
public:
    explicit TFrame18(PanelContext context, QWidget* parent = nullptr);

    bool onNotify(int n) override;
    void RunStep(PanelStep step) override;

    // Selection methods in their wheel order.
    enum Method { Naka = 0, Soto = 1, Kobetu = 2 };
    // Change kinds of the change row.
    enum Change {
        CSenCol = 0,
        CSenTyp,
        CSenColTyp,
        CMozi,
        CTenCol,
        CKashika,
        CKaijo,
        CWriteLayer,
        CWriteGroup
    };

    // Selection row.
    QToolButton* SpeedButton18; // "前範"
    QToolButton* SpeedButton1;  // "範囲内"
    QToolButton* SpeedButton20; // "範囲外"
    QToolButton* SpeedButton21; // "線円点"
    QToolButton* SpeedButton2;  // "範囲確定"
    QLabel* Label1;             // "選択時"
    QToolButton* SpeedButton3;  // "線色"
    QToolButton* SpeedButton4;  // "線種"
    QToolButton* SpeedButton5;  // "文字"
    QToolButton* SpeedButton6;  // "点色"
    QToolButton* SpeedButton7;  // "ALL"
    QToolButton* SpeedButton22; // "書込線色種"
    TMColorBox* ColorBox1;
    TLineBox* LineBox1;
    QComboBox* ComboBox1;       // "ALL", styles 1-60
    QToolButton* SpeedButton30; // "書込レイヤ"
    QToolButton* SpeedButton29; // "元レイヤ"
    QToolButton* SpeedButton24; // "個別線選択"
    QComboBox* ComboBox5;       // "線円", "線", "円"
    QToolButton* SpeedButton23; // "部分"
    QToolButton* SpeedButton25; // "複写"
    QToolButton* SpeedButton26; // "移動"
    QToolButton* SpeedButton27; // "文編集"
    QToolButton* SpeedButton31; // "文回転"
    QToolButton* SpeedButton32; // "文入替"
    QToolButton* SpeedButton28; // "消去"
    QToolButton* SpeedButton33; // "計算"
    QLabel* Label4;             // "右クリック処理"
    QComboBox* ComboBox4;       // "線色変更", "線種変更"
    // Change row.
    QToolButton* SpeedButton16; // "再選択"
    QToolButton* SpeedButton8;  // "変更実行"
    QLabel* Label2;             // "変更後"
    QToolButton* SpeedButton9;  // "線色"
    QToolButton* SpeedButton10; // "線種"
    QToolButton* SpeedButton17; // "線色種"
    QToolButton* SpeedButton11; // "文字"
    QToolButton* SpeedButton12; // "点色"
    QToolButton* SpeedButton34; // "可視化"
    QToolButton* SpeedButton35; // "解除"
    QToolButton* SpeedButton13; // "書込ﾚｲﾔ"
    QToolButton* SpeedButton14; // "書込ｸﾞﾙ-ﾌﾟ"
    QToolButton* SpeedButton19; // "文字変換"
    TMColorBox* ColorBox2;
    TLineBox* LineBox2;
    QComboBox* ComboBox2;       // styles 1-60
    QLabel* Label3;             // "基準点"
    QComboBox* ComboBox3;       // "左下", "中下", "右下"
    TComboCalc* ComboCalc1;     // the focus holder
    QWidget* SelectRow;
    QWidget* ChangeRow;

    ToolGroup& Methods() { return methods_; }
    ToolGroup& Kinds() { return kinds_; }
    ToolGroup& Changes() { return changes_; }
    int btn_ichi() const { return btn_ichi_; }
    uint8_t Kobetukesu() const { return Kobetukesu_; }

    // 範囲確定, 変更実行 and 再選択.
    void SpeedButton2Click();
    void SpeedButton8Click();
    // "文字変換": the selected texts through the text conversion dialog.
    void SpeedButton19Click();
    void SpeedButton16Click();

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &methods_; }
    bool WheelOverBar(int delta) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void MethodClick(int method);
    void KindClick(AttributeSelectKind kind);
    void FilterBoxChanged();
    void ChangeClick(int change);
    void HenkoAtai_Set();
    void SetUpChangeRow();
    void Button_Ichi(int step);
    void RefreshLayerBar();
    void Took106();

    ToolGroup methods_;
    ToolGroup kinds_;
    ToolGroup changes_;
    AllUpGroup layerButtons_;
    AllUpGroup bubun_;
    std::vector<QToolButton*> handOver_;
    int btn_ichi_ = 0;
    uint8_t Kobetukesu_ = 0;
    bool k_sentaku_ = false;
};

} // namespace ui
