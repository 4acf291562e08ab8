#pragma once
// The page "Ryj･jw・dxf" of the basic-settings dialog: how pens 7-10 and the
// texts are saved to JWC files, what an opened native or JWW file may
// replace, and what a DXF file receives.

#include "ui/dialogs/basic_settings/basic_settings_work.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QListWidget;
class TCtrlGrid;

namespace ui {

class BasicRadioGroup;

class ExchangePage : public QWidget, public BasicSettingsPage {
    Q_OBJECT
public:
    ExchangePage(BasicSettingsWork& work, QWidget* parent);

    void Fill() override;
    void Load(const Tsyoki_data& record) override;
    bool Check(BasicSettingsRefusal& refusal) override;
    void Apply(Tsyoki_data& sd) override;

    // What a JWC pen cell (row 1-10) holds now, the text being typed into
    // its drop-down list included.
    QString TextPenCell(int row) const;

    std::array<QComboBox*, 4> PenMapping{}; // ComboBox7 .. ComboBox10: pens 7-10
    TCtrlGrid* CtrlGrid2 = nullptr;         // "保存文字ﾍﾟﾝNO"
    QComboBox* CtrlGrid2Edit = nullptr;     // the cells' drop-down list
    QCheckBox* CheckBox15 = nullptr;        // "補助線は出力しない"
    QListWidget* CheckListBox2 = nullptr;   // "Ryj読み込み設定"
    QCheckBox* CheckBox6 = nullptr;         // "補助線を保存する"
    QCheckBox* CheckBox7 = nullptr;         // "点を円に変換して保存"
    BasicRadioGroup* RadioGroup5 = nullptr; // what DXF saves
    QListWidget* CheckListBox3 = nullptr;   // "JWW読み込み設定"

private:
    void ShowPenMapping(int pen, int32_t value);
    void ShowTextPens(const int32_t* pens);

    BasicSettingsWork& work_;
    int32_t keptDxfRange_ = 0;
};

} // namespace ui
