#pragma once
// "文字・印刷": the 61 text styles of the working copy, shown ten at a time in
// a table with their colours and font names beside it, and the five screen
// and five print individual fonts.
//
// The shown block lives twice: in the table and labels while it is edited,
// and in `work.MoziRetu`. MoziHyo_Hozon moves it back (after reading every
// cell, so a bad cell stores nothing), TabControl2Change moves it out.

#include "ui/dialogs/basic_settings/basic_settings_work.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QTabBar;
class QToolButton;
class TCtrlGrid;

namespace ui {

class ColourBox;

class TextStylePage : public QWidget, public BasicSettingsPage {
    Q_OBJECT
public:
    TextStylePage(BasicSettingsWork& work, QWidget* parent);

    // ---- BasicSettingsPage ----
    // Styles and individual fonts from the canvas, the first block into the
    // table, the shadow tick from `sd`, the in-cell boxes installed.
    void Fill() override;
    // The working copy was loaded by the dialog: the shadow tick from the
    // record and the table refilled for the shown block.
    void Load(const Tsyoki_data& record) override;
    // Every cell of the shown block can be stored.
    bool Check(BasicSettingsRefusal& refusal) override;
    // The shown block into `work.MoziRetu`, then the styles, the individual
    // fonts and the shadow tick into `sd`.
    void Apply(Tsyoki_data& sd) override;
    // An older-layout file: the screen colours of the shown rows.
    void LoadOlder(const model::OlderBasicSettings& file) override;

    // The table for the block chosen in TabControl2.
    void TabControl2Change();
    // The shown block and the individual font labels into the working copy.
    // A cell outside its field's range stores nothing: `refusal` names the
    // grid (its current cell moved onto the bad one) and the message.
    bool MoziHyo_Hozon(BasicSettingsRefusal& refusal);
    // Installs the in-cell boxes (first time) and allows editing on every
    // column but "数".
    void CtrlGrid1Click();

    // The font buttons: which one was released, and with which mouse button
    // at which screen point.
    void FontButtonMouseUp(int tag, Qt::MouseButton button, QPoint globalPos);
    void PopupM1Popup();
    // A font label clicked at a screen point: a style's (Label15Click) or
    // an individual font's (Label69Click).
    void Label15Click(QLabel* label, QPoint globalPos);
    void Label69Click(QLabel* label, QPoint globalPos);

    void SpeedButton1Click(); // scale every size
    void SpeedButton2Click(); // fonts of the shown rows to another block
    void SpeedButton3Click(); // colours of the shown rows to another block
    // One colour for a whole column: screen, print, back.
    void SpeedButton15Click();
    void SpeedButton31Click();
    void SpeedButton35Click();

    // The font chooser, opened at a screen point; the chosen face, or none
    // when cancelled. Tests answer it.
    std::function<std::optional<QString>(QPoint place)> ChooseFont;

    // The block shown (0-5).
    int ShownBlock() const { return shownBlock_; }

    QTabBar* TabControl2;
    TCtrlGrid* CtrlGrid1;
    QComboBox* ComboBox24; // weight "1" .. "10"
    QComboBox* ComboBox25; // italic "0", "1"
    std::array<ColourBox*, 10> ScreenColour{}; // Shape11 .. Shape20
    std::array<ColourBox*, 10> PrintColour{};  // Shape44 .. Shape53
    std::array<ColourBox*, 10> BackColour{};   // Shape64 .. Shape73
    std::array<QLabel*, 10> ScreenFont{};      // Label15 .. Label24
    std::array<QLabel*, 10> PrintFont{};       // Label115 .. Label124
    std::array<QLabel*, 5> ScreenOwnFont{};    // Label69 .. Label73
    std::array<QLabel*, 5> PrintOwnFont{};     // Label130 .. Label134
    QToolButton* SpeedButton15; // "画面色"
    QToolButton* SpeedButton31; // "印刷色"
    QToolButton* SpeedButton35; // "ﾊﾞｯｸ"
    QToolButton* SpeedButton14; // "画面用ﾌｫﾝﾄ"
    QToolButton* SpeedButton40; // "印刷用ﾌｫﾝﾄ"
    QToolButton* SpeedButton28; // "画面用任意ﾌｫﾝﾄ"
    QToolButton* SpeedButton41; // "印刷用任意ﾌｫﾝﾄ"
    QToolButton* SpeedButton1;  // "全文字サイズを右記倍率に変更する"
    QToolButton* SpeedButton2;  // "No1~10のフォント名を右記NOにコピーする"
    QToolButton* SpeedButton3;  // "No1~10の表示色を右記NOにコピーする"
    QButtonGroup* RadioGroup8;  // "0.7", "0.5", "1.41", "2.0"
    QButtonGroup* RadioGroup9;  // "NO11~20" .. "NO51~60"
    QCheckBox* CheckBox2;       // "バック色を影風に表現する。"
    QMenu* PopupM1;
    QAction* N1;                // "印刷用フォント名をコピー"
    QAction* N2;                // "画面用フォント名をコピー"
    std::array<QAction*, 5> N3{}; // N3 .. N7: screen individual font 1-5
    std::array<QAction*, 5> N15{}; // N15 .. N19: print individual font 1-5
    QAction* N10;               // "画面任意フォントをコピー"
    QAction* N13;               // "印刷任意フォントをコピー"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The number cells of the shown rows: width, height, spacing, italic.
    using ShownCells = std::array<std::array<int32_t, 4>, 10>;
    void BuildLayout();
    // Closes whatever edits a cell, its text going into the cell.
    void EndCellEdit();
    // Reads every number cell of the shown block; a value outside its
    // field is refused as MoziHyo_Hozon says, with nothing stored.
    bool ReadShownCells(ShownCells& values, BasicSettingsRefusal& refusal);
    void OnBlockChanged(int index);
    // An individual font into the ten screen (ptag 1) or print (ptag 2)
    // font labels.
    void CopyOwnFontToRows(const QLabel* source);
    std::optional<QString> ChooseFontAt(QPoint mouse, int up);

    BasicSettingsWork& work_;
    int shownBlock_ = 0;
};

} // namespace ui
