#pragma once
// The page "画面" of the basic-settings dialog: the cursor cross-lines, the
// screen colours, the distances of the drag menu and how the wheel, the
// middle button and the arrow keys move the view.

#include "ui/dialogs/basic_settings/basic_settings_work.h"
#include "ui/dialogs/basic_settings/page_controls.h"

#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class TSaEdit;

namespace ui {

class ColourBox;

class ScreenPage : public QWidget, public BasicSettingsPage {
    Q_OBJECT
public:
    ScreenPage(BasicSettingsWork& work, QWidget* parent);

    void Fill() override;
    void Load(const Tsyoki_data& record) override;
    bool Check(BasicSettingsRefusal& refusal) override;
    void Apply(Tsyoki_data& sd) override;
    // An older-layout file: the background colour.
    void LoadOlder(const model::OlderBasicSettings& file) override;

    // "既定値に戻す": both drag distances back to 60.
    void SpeedButton12Click();

    BasicRadioGroup* RadioGroup4 = nullptr; // "ｶ-ｿﾙ指定"
    ColourBox* Shape28 = nullptr;           // "ｸﾛｽﾗｲﾝ表示色"
    ColourBox* Shape21 = nullptr;           // "画面背景色"
    ColourBox* Shape31 = nullptr;           // "範囲選択色"
    ColourBox* Shape32 = nullptr;           // "｢/｣単線･｢□｣ﾗﾊﾞｰﾊﾞﾝﾄﾞ色"
    ColourBox* Shape33 = nullptr;           // "読取用ﾃﾞｰﾀｰ色"
    ColourBox* Shape29 = nullptr;           // "ﾒｲﾝ線色"
    ColourBox* Shape30 = nullptr;           // "ｻﾌﾞ線色"
    TSaEdit* SaEdit11 = nullptr;            // "１段目表示移動量"
    TSaEdit* SaEdit12 = nullptr;            // "１段目から２段目表示までの移動量"
    QAbstractButton* SpeedButton12 = nullptr;
    QCheckBox* CheckBox9 = nullptr;  // "拡張ﾄﾞﾗｯｸﾞ機能を使用する"
    QCheckBox* CheckBox10 = nullptr; // "両ﾎﾞﾀﾝ上ﾄﾞﾗｯｸﾞで線選択ﾌｫ-ﾑを表示する"
    QComboBox* ComboBox21 = nullptr; // "中ボタンクリック設定 "
    QComboBox* ComboBox22 = nullptr; // "スクロール拡大縮小率"
    QComboBox* ComboBox23 = nullptr; // "矢印キー移動率"
    QCheckBox* CheckBox11 = nullptr; // "縮小時に点を表示する       "
    QCheckBox* CheckBox16 = nullptr; // "スクロール拡大縮小逆転"
    QCheckBox* CheckBox17 = nullptr; // "縮小時には、補助線等の空き間隔を広げて作画する "

private:
    struct Values;
    void Show(const Values& v);

    BasicSettingsWork& work_;
    StoredChoice wheelTyp_, wheelRate_, keyRate_;
    int32_t keptRing_ = 0;
    // The continuous-line rubber-band colour has no box on the page: it
    // passes through as it came.
    TColor sentakucol4_ = 0;
};

} // namespace ui
