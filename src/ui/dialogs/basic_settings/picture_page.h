#pragma once
// The page "画像" of the basic-settings dialog: how placed pictures are drawn
// and opened. The image panel's "設定" shows this page on its own.

#include "ui/dialogs/basic_settings/basic_settings_work.h"

#include <QWidget>

class QCheckBox;

namespace ui {

class BasicRadioGroup;

class PicturePage : public QWidget, public BasicSettingsPage {
    Q_OBJECT
public:
    PicturePage(BasicSettingsWork& work, QWidget* parent);

    void Fill() override;
    void Load(const Tsyoki_data& record) override;
    bool Check(BasicSettingsRefusal& refusal) override;
    void Apply(Tsyoki_data& sd) override;

    QCheckBox* CheckBox12 = nullptr;        // "画像は一番最後に作図する。"
    BasicRadioGroup* RadioGroup7 = nullptr; // "ビットマップ画像の表示方法"
    QCheckBox* CheckBox13 = nullptr;        // "jpeg画像をﾋﾞｯﾄﾏｯﾌﾟ画像に変換して開く"

private:
    void Show(bool drawLast, int32_t kind, bool jpegToBitmap);

    BasicSettingsWork& work_;
    int32_t keptKind_ = 0;
};

} // namespace ui
