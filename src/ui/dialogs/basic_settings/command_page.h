#pragma once
// The page "コマンド" of the basic-settings dialog: the "/" command's start
// angle, the paper and text style a new drawing starts with, and where the
// file, copy and figure commands put what they place.

#include "ui/dialogs/basic_settings/basic_settings_work.h"
#include "ui/dialogs/basic_settings/page_controls.h"

#include <QWidget>

class QComboBox;

namespace ui {

class CommandPage : public QWidget, public BasicSettingsPage {
    Q_OBJECT
public:
    CommandPage(BasicSettingsWork& work, QWidget* parent);

    void Fill() override;
    void Load(const Tsyoki_data& record) override;
    bool Check(BasicSettingsRefusal& refusal) override;
    void Apply(Tsyoki_data& sd) override;

    QComboBox* ComboBox13 = nullptr; // "/ ｺﾏﾝﾄﾞ立上り設定角度"
    QComboBox* ComboBox11 = nullptr; // "新規立ち上げ用紙ｻｲｽﾞ"
    QComboBox* ComboBox14 = nullptr; // "文字ＮＯ"
    QComboBox* ComboBox17 = nullptr; // "ﾌｧｲﾙｺﾏﾝﾄﾞ"
    QComboBox* ComboBox18 = nullptr; // "複写・移動ｺﾏﾝﾄﾞ"
    QComboBox* ComboBox19 = nullptr; // "JW図形"
    QComboBox* ComboBox20 = nullptr; // "Ry図形"

private:
    void Show(int32_t angle, int32_t paper, int32_t textNo, int32_t fileLayer,
              int32_t copyLayer, int32_t jwLayer, int32_t ryLayer);

    BasicSettingsWork& work_;
    StoredChoice angle_, textNo_, fileLayer_, copyLayer_, jwLayer_, ryLayer_;
    int32_t keptPaper_ = 0;
};

} // namespace ui
