#pragma once
// The page "ペン・印刷" of the basic-settings dialog: screen, print and point
// colours of pens 1-10, their print widths in three width sets, the print
// radii of points, the colour modes of printed lines and texts, the slight
// enlargement of printed texts and the pause between the drawings of a
// continuous print. The page stands on its own, so the print panel can show
// it alone to set the widths.
//
// Leaving a width box puts the ten widths into the canvas's print widths at
// once, before OK; Cancel leaves them there.

#include "platform/tcolor.h"
#include "ui/dialogs/basic_settings/basic_settings_work.h"

#include <QWidget>

#include <array>
#include <span>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QSpinBox;
class QToolButton;
class TComboCalc;
class TSaEdit;

namespace ui {

class ColourBox;

class PenPrintPage : public QWidget, public BasicSettingsPage {
public:
    static constexpr int kPens = 10;

    PenPrintPage(BasicSettingsWork& work, QWidget* parent);

    void Fill() override;
    void Load(const Tsyoki_data& record) override;
    bool Check(BasicSettingsRefusal& refusal) override;
    void Apply(Tsyoki_data& sd) override;
    // An older-layout file: the pens' screen colours and the width boxes.
    void LoadOlder(const model::OlderBasicSettings& file) override;

    // The text style page's "印刷色" button colours that page's column of
    // print colours through this page's column colouring: the dialog hands
    // the button and the ten boxes over here.
    void ConnectStyleColumnButton(QAbstractButton* SpeedButton31,
                                  std::span<ColourBox* const, kPens> column);

    // Colours a whole column with one choice of the chooser (which opens on
    // the colour it showed last); the column follows from the button's name.
    void SpeedButton31Click(QObject* Sender);
    // "画面色をコピー", "線の画面色をコピー", "線の印刷色をコピー".
    void N11Click();
    void N12Click();
    void N20Click();
    // Every width box takes `width`, every radius box `tag` tenths.
    void N110Click(int width);
    void N021Click(int tag);
    // Shows width set `k` (0-2) in the width boxes, after storing the
    // boxes into the set they showed.
    void RadioGroup6Click(int k);
    // Leaving a width box: the ten widths into the canvas and the shown set.
    void SpinEdit1Exit();
    // The modes enable their number boxes.
    void RadioGroup2Click();
    void RadioGroup3Click();

    // Controls, named as the dialog names them; arrays by pen (index 0 = pen 1).
    std::array<ColourBox*, kPens> Shape1{};  // screen colours (Shape1-Shape10)
    std::array<ColourBox*, kPens> Shape34{}; // print colours (Shape34-Shape43)
    std::array<ColourBox*, kPens> Shape54{}; // point print colours (Shape54-Shape63)
    std::array<QSpinBox*, kPens> SpinEdit{}; // print widths (SpinEdit1-SpinEdit10)
    std::array<TSaEdit*, kPens> SaEdit{};    // point radii (SaEdit1-SaEdit10)
    QToolButton* SpeedButton33 = nullptr;    // "画面"
    QToolButton* SpeedButton34 = nullptr;    // "印刷" of the pens
    QToolButton* SpeedButton32 = nullptr;    // "印刷" of the points
    QToolButton* SpeedButton7 = nullptr;     // "幅"
    QToolButton* SpeedButton8 = nullptr;     // "点半径"
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QMenu* PopupMenu4 = nullptr;
    QAction* N11 = nullptr;
    QAction* N12 = nullptr;
    QAction* N20 = nullptr;
    std::array<QAction*, 6> WidthPresets{};  // "幅1" ... "幅6"
    std::array<QAction*, 9> RadiusPresets{}; // "0.2" ... "1.0"
    QButtonGroup* RadioGroup6 = nullptr;     // "設定 1" ... "設定 3"
    QButtonGroup* RadioGroup3 = nullptr;     // line print mode
    QButtonGroup* RadioGroup2 = nullptr;     // text print mode
    QLabel* Label79 = nullptr;
    QComboBox* ComboBox15 = nullptr; // pen "1" ... "10"
    QLabel* Label80 = nullptr;
    QComboBox* ComboBox16 = nullptr; // text style "1" ... "50"
    QCheckBox* CheckBox1 = nullptr;  // "文字を少し大きく印刷する"
    TComboCalc* ComboCalc1 = nullptr; // seconds between continuous prints

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowWidthSet(int k);
    // The width boxes into the shown set of the working copy.
    void StoreShownWidths();
    void ShowColours(const std::array<TColor, PenCount>& screen,
                     const std::array<TColor, PenCount>& print,
                     const std::array<TColor, PenCount>& points);
    void ShowModes(int lineMode, int lineNo, int textMode, int textNo);
    void ShowRadii(const std::array<float, PenCount>& radii);
    void ShowWaitingTime(double seconds);
    std::span<ColourBox* const> Column(QObject* button) const;

    BasicSettingsWork& work_;
    std::array<ColourBox*, kPens> styleColumn_{};
    QAbstractButton* styleColumnButton_ = nullptr;
    int shownSet_ = 0; // the width set the boxes show
    // A print number with no item in its list is kept unless one is chosen.
    int lineNo_ = 0;
    int textNo_ = 0;
    // What Check read, for Apply.
    std::array<float, kPens> radii_{};
    double waitingTime_ = 0;
};

} // namespace ui
