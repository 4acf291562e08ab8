#pragma once
// The page "ペイント" of the basic-settings dialog: the colour fills of the
// 16 layer groups, one group at a time. The fill values live in the working
// copy (`HBetanuri`), the picture file names in `Mykoment`; the three name
// boxes hold the shown group's names until the group changes, the page is
// left or the dialog is applied.

#include "ui/dialogs/basic_settings/basic_settings_work.h"
#include "ui/mainwindow/file_chooser.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace ui {

class BasicRadioGroup;
class ColourBox;

class PaintPage : public QWidget, public BasicSettingsPage {
    Q_OBJECT
public:
    PaintPage(BasicSettingsWork& work, QWidget* parent);

    void Fill() override;
    void Load(const Tsyoki_data& record) override;
    bool Check(BasicSettingsRefusal& refusal) override;
    void Apply(Tsyoki_data& sd) override;
    // The dialog fills the working copy (also from a settings file); the
    // page shows it for the tab's group, and keeps the shown names when the
    // page is left.
    void SelectGroup(int group) override;
    void PagesChanged() override;
    void Leaving() override;

    // Shows the group of the tab.
    void TabControl1Change();
    // Stores the name boxes into the names of the group they show.
    void TabControl1Changing();
    // Rebuilds the direction box of a layer (1 D, 2 E, 3 F) for the kind,
    // selects the item, sets the picture button and empties the name box.
    void Houkou_Set(int kind, int layer, int item);
    // "これらの全設定(ｺﾒﾝﾄ以外）を全てのｸﾞﾙ-ﾌﾟにｺﾋﾟ-する"
    void Button2Click();
    // "左記のﾍﾟｲﾝﾄ作画方法のみ全てのｸﾞﾙ-ﾌﾟﾟにｺﾋﾟ-する"
    void Button5Click();
    // "全てのｸﾞﾙ-ﾌﾟのｺﾒﾝﾄをｸﾘｱする"
    void SpeedButton13Click();
    // A "画像" button of layer 0-2: the chosen picture's full name into the
    // layer's name box.
    void SpeedButton42Click(int layer);

    // The group whose values the boxes show.
    int ShownGroup() const { return shownGroup_; }

    QTabBar* TabControl1 = nullptr;
    std::array<ColourBox*, 3> StartColour{}; // Shape22, Shape23, Shape24
    std::array<ColourBox*, 3> EndColour{};   // Shape25, Shape26, Shape27
    std::array<QComboBox*, 3> Kind{};        // ComboBox1 .. ComboBox3
    std::array<QComboBox*, 3> Direction{};   // ComboBox4 .. ComboBox6
    std::array<QLineEdit*, 3> PictureName{}; // gEdit1 .. gEdit3
    std::array<QPushButton*, 3> PictureButton{}; // SpeedButton42 .. SpeedButton44
    BasicRadioGroup* RadioGroup1 = nullptr;  // "ペイント作画方法"
    QPushButton* Button2 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* SpeedButton13 = nullptr;

    // The picture chooser; tests answer it from a script.
    FileChooser ChooseFile = ShowFileDialog;

private:
    void KindChanged(int layer);
    void DirectionChanged(int layer);
    void ColourChosen(int layer, bool end, TColor colour);
    void SwapColours(int layer);
    void SetPictureName(int layer, const QString& name);

    BasicSettingsWork& work_;
    int shownGroup_ = 0;
    bool showing_ = false; // the boxes are being filled, not edited
};

} // namespace ui
