#pragma once
// The page "設定ファイル" of the basic-settings dialog: opens a settings file
// of the current layout into the dialog, and saves the dialog as one.

#include "ui/dialogs/basic_settings/basic_settings_work.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace ui {

class TPagesDlg;

class SettingsFilePage : public QWidget, public BasicSettingsPage {
public:
    SettingsFilePage(BasicSettingsWork& work, QWidget* parent);

    // The page keeps no value of the settings.
    void Fill() override {}
    void Load(const Tsyoki_data&) override {}
    bool Check(BasicSettingsRefusal&) override { return true; }
    void Apply(Tsyoki_data&) override {}

    // "設定ファイルを開く": the file into the dialog; the program's settings
    // change only with OK. False when nothing was taken.
    bool Button8Click();
    // "保存": the dialog applied and saved; false when nothing was written.
    bool Button9Click();

    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QCheckBox* CheckBox3 = nullptr; // "文字サイズは読込まない。"

private:
    TPagesDlg* dialog() const;
};

} // namespace ui
