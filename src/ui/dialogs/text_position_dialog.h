#pragma once
// TFmozise1 "位置設定": the alignment and the even spacing that the text
// spacing of the tidy panel applies to the selected texts. It edits the
// program-wide text tidy settings; "OK" reads the pitch first and stores
// everything together, so a pitch that is no number leaves every setting
// as it was and the dialog open on that box.
//
//     ui::TFmozise1 d(panel, MoziSeiriSet);
//     d.PlaceBy(panel->window());
//     d.exec();

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;
class TComboCalc;
struct RMoziSeiriSet;

namespace ui {

class TFmozise1 : public QDialog {
public:
    TFmozise1(QWidget* owner, RMoziSeiriSet& settings);

    // Left edge at the main window's left plus a quarter of its width, top
    // 100 pixels below its top.
    void PlaceBy(const QWidget* mainWindow);

    // The groups, the direction and the pitch from the settings (done on
    // construction).
    void FormCreate();
    // An alignment chosen in one group: the other group and the even
    // spacing direction follow.
    void RadioGroup1Click();
    void RadioGroup2Click();
    // "OK": false, with nothing stored, when the pitch is no number.
    bool Button1Click();
    void Button2Click();
    // "均等配置取消し": the pitch 0.
    void SpeedButton1Click();

    // The item chosen in a group (0-4), and choosing one as a click does.
    int Group1Index() const;
    int Group2Index() const;
    void ChooseGroup1(int index);
    void ChooseGroup2(int index);

    void reject() override;

    QGroupBox* RadioGroup1;   // "水平（文字角度0°）"
    QGroupBox* RadioGroup2;   // "鉛直（文字角度90°）"
    QButtonGroup* Items1;
    QButtonGroup* Items2;
    QRadioButton* RadioButton1; // "水平"
    QRadioButton* RadioButton2; // "鉛直"
    TComboCalc* ComboCalc1;     // "文字ﾋﾟｯﾁ"
    QToolButton* SpeedButton1;  // "均等配置取消し"
    QPushButton* Button1;       // "OK"
    QPushButton* Button2;       // "ｷｬﾝｾﾙ"

private:
    RMoziSeiriSet& settings_;
};

} // namespace ui
