#pragma once
// The area and quantity panel ("求積"): site areas by base and height, by
// Heron's formula and by the corners of a boundary, floor areas of
// rectangles, triangles and circles, the wall quantity, totals of selected
// numbers and lengths, the table sheet, a two-column table read from
// selected numbers, and the section properties of a triangulated figure.
// Each sub-mode sets an area mode of the canvas or the range selection with
// its filter; the canvas computes, writes and places the results. The panel
// shows the options of the sub-mode, switches its output and back buttons
// as the canvas reports progress, and remembers the sub-mode, the input
// method and the tally kind for the next time.

#include "ui/panels/command_panel.h"
#include "ui/panels/panel_tools.h"

#include <QStringList>

#include <span>
#include <vector>

class QLabel;
class TComboCalc;

namespace ui {

// What of the main window the panel fills: the lines of the table that the
// table sheet and the table builder read.
struct AreaPanelLinks {
    QStringList* MyHyoustr = nullptr;
};

class TFrame22 : public CommandPanel {
public:
    // The sub-modes by the value the remembered-tool cell holds.
    enum SubMode {
        Sansya = 0,      // 三斜
        YukaMen = 1,     // □△面積
        Kaberyou = 2,    // 壁量
        Syukei = 3,      // 集計
        HyouKeisan = 4,  // 表計算
        HyouTorikomi = 5, // 表取込
        Heron = 6,       // ﾍﾛﾝ
        DanmenSeino = 7, // 断面性能
        Zahyou = 8,      // 座標
    };
    // The input methods of the site areas, by their tags (SunPo.menseki_typ).
    enum InputMethod { Youso = 0, Jidou = 1, HanJidou = 2 };
    // The tally kinds by the value KomandSet2.Syukei_Typ keeps.
    enum TallyKind { Suuti = 0, Sentyou = 1, Ensyuu = 2, KajyuJyusin = 3, SenEnList = 4, Susiki = 5 };
    static constexpr int kSubModeSlot = 15;

    TFrame22(PanelContext context, AreaPanelLinks links, QWidget* parent = nullptr);
    ~TFrame22() override;

    QString HistoryKey() const override;
    QList<QComboBox*> HistoryBoxes() const override;
    bool onNotify(int n) override;

    ToolGroup& SubModes() { return subModes_; }
    ToolGroup& InputMethods() { return inputs_; }
    ToolGroup& Tallies() { return tallies_; }
    // The page of options shown (0-8).
    int Page() const { return page_; }

    // The sub-modes, in the order of the row.
    QToolButton* SpeedButton1;  // "三斜"
    QToolButton* SpeedButton27; // "ﾍﾛﾝ"
    QToolButton* SpeedButton31; // "座標"
    QToolButton* SpeedButton2;  // "□△面積"
    QToolButton* SpeedButton10; // "壁量"
    QToolButton* SpeedButton19; // "集計"
    QToolButton* SpeedButton24; // "表計算"
    QToolButton* SpeedButton14; // "表取込"
    QToolButton* SpeedButton28; // "断面性能"
    // Site areas and section properties.
    QToolButton* SpeedButton4;  // "結果出力"
    QToolButton* SpeedButton3;  // "BACK"
    QToolButton* SpeedButton6;  // "設定"
    QToolButton* SpeedButton34; // "要素毎"
    QToolButton* SpeedButton35; // "自動"
    QToolButton* SpeedButton36; // "半自動"
    QToolButton* SpeedButton37; // "線個別"
    // Floor areas.
    QToolButton* SpeedButton12; // "結果出力"
    QToolButton* SpeedButton13; // "BACK"
    QToolButton* SpeedButton7;  // "四角形"
    QToolButton* SpeedButton8;  // "三角形"
    QToolButton* SpeedButton11; // "円･円弧"
    QToolButton* SpeedButton15; // "設定"
    // Wall quantity.
    QToolButton* SpeedButton9;  // "壁量計算"
    QToolButton* SpeedButton5;  // "設定"
    // Two-column table.
    QToolButton* SpeedButton16; // "確定"
    QToolButton* SpeedButton17; // "1列目ﾃﾞ-ﾀ-"
    QToolButton* SpeedButton18; // "2列目ﾃﾞ-ﾀ-"
    QToolButton* SpeedButton25; // "ﾀﾃ集計" (not shown)
    // Tallies.
    QToolButton* SpeedButton20; // "計算"
    QToolButton* SpeedButton21; // "数値"
    QToolButton* SpeedButton22; // "線長"
    QToolButton* SpeedButton23; // "円周長"
    QToolButton* SpeedButton30; // "線円長ﾘｽﾄ"
    QToolButton* SpeedButton32; // "数式"
    QToolButton* SpeedButton29; // "▼"
    QToolButton* SpeedButton26; // "荷重重心" (not shown)
    // Table sheet.
    QToolButton* SpeedButton33; // "入力"
    QLabel* Label2;             // "字NO"
    QComboBox* ComboBox3;       // the text style of the results
    QLabel* Label1;             // "符号"
    TComboCalc* ComboCalc1;     // the start number of the signs
    QWidget* ScrollBox1;        // the options
    QWidget* ScrollBox2;        // the sub-modes

    // The buttons' actions, as their clicks run them.
    void SpeedButton4Click();  // 結果出力 of the site areas
    void SpeedButton12Click(); // 結果出力 of the floor areas
    void SpeedButton9Click();  // 壁量計算
    void SpeedButton20Click(); // 計算
    void SpeedButton33Click(); // 入力
    void SpeedButton18Click(); // 2列目ﾃﾞ-ﾀ-
    void SpeedButton16Click(); // 確定
    void SpeedButton29Click(); // ▼
    void Label1Click();        // 符号

protected:
    void Prepare() override;
    void Started() override;
    ToolGroup* WheelTools() override { return &subModes_; }
    bool eventFilter(QObject* watched, QEvent* e) override;

public:
    // The rows of the panel's tables (defined with them).
    struct SubModeRow;
    struct TallyRow;

private:
    // The sub-modes in the order of the row.
    static std::span<const SubModeRow> SubModeTable();

    void BuildSubModes();
    void BuildOptions();
    void BindControls();

    const SubModeRow* RowOf(int subMode) const;
    void ChooseSubMode(int subMode);
    void ShowPage(int page);
    void ChooseInputMethod(int method);
    void ChooseTally(int kind);
    // The start numbers of the signs from the box's text, when it is a
    // whole number.
    void StoreSignStart();

    // The further steps of the sub-modes when chosen, and their reactions
    // to a result placed (100), an entry or range (106) and a confirmation
    // (111).
    void SiteChosen();
    void SectionChosen();
    void FloorChosen();
    void WallChosen();
    void TallyChosen();
    void TwoColumnChosen();
    void SitePlaced();
    void SectionPlaced();
    void FloorPlaced();
    void WallPlaced();
    void RangePlaced();
    void SiteEntered();
    void FloorEntered();
    void WallEntered();
    void TallyEntered();
    void SiteConfirmed();
    void FloorConfirmed();
    void WallConfirmed();
    void TallyConfirmed();

    // The site outputs: 結果出力 and BACK on or off, 設定 and the style box
    // the other way.
    void SetSitePending(bool pending);
    void SetBack(bool on);
    // The first column selected again: 確定 off, 1列目ﾃﾞ-ﾀ- down.
    void FirstColumnAgain();
    void FillStyleList();
    TcadBox* canvas() const { return Context().canvas; }

    AreaPanelLinks links_;
    QStringList ownTable_; // when the window gives no list
    ToolGroup subModes_;
    ToolGroup inputs_;
    ToolGroup tallies_;
    ToolGroup floorKinds_;
    ToolGroup columns_;
    std::vector<QWidget*> options_;
    int page_ = -1;
    int remembered_ = 0;
};

} // namespace ui
