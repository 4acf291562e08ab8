#pragma once
// The pages "設定ファイル" of the basic-settings dialog: one opens a settings
// file of the current layout into the dialog and saves the dialog as one;
// the other, shown only with the paint colours, opens a file of the older
// layout.

#include "ui/dialogs/basic_settings/basic_settings_work.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace ui {

class TPagesDlg;

class SettingsFilePage : public QWidget, public BasicSettingsPage {
public:
    SettingsFilePage(BasicSettingsWork& work, QWidget* parent, bool olderLayout = false);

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

    // "設定ﾌｧｲﾙを開く": a file of the older layout into the dialog, taking
    // what the fixed choice of the page names (print widths and paint
    // groups besides the colours). False when nothing was taken.
    bool Button3Click();

    // Current layout.
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QCheckBox* CheckBox3 = nullptr; // "文字サイズは読込まない。"
    // Older layout.
    QPushButton* Button3 = nullptr;

private:
    TPagesDlg* dialog() const;
    // The file the user chose to open, read whole; false (told) when it
    // could not be read, or nothing was chosen.
    bool ChooseAndLoad(TPagesDlg& dlg, QString& fileName, QByteArray& bytes);
};

} // namespace ui
