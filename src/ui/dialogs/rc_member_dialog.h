#pragma once
// TFRcbuzai1 "ＲＣ部材": the reinforced-concrete member the member placement
// draws: a beam, column or pile section with its bars, or a single bar
// mark. The beam and column OKs check whether the main bars fit side by
// side in the section (a beam's are split into two layers where they do
// not) and warn when the width falls short. Every OK stores the member in
// RFirstData3, the drawing settings in RRcSettei, the kind in the canvas's
// SunPo.Buzaityp (30 beam, 31 column, 32 pile, 33 bar) and the settings in
// "K_List.ini" (when the program folder may be written), and closes with
// Sentaku_Han set, which the member panel reads.
//
//     ui::TFRcbuzai1 d(panel, canvas, writable);
//     d.PlaceBy(mainWindow);
//     d.exec();
//     if (d.Sentaku_Han) ...

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class TSaEdit;
class TcadBox;

namespace ui {

class TLineBox;
class TMColorBox;

// The pages, in order.
enum RcPage : int { RcSettingsPage = 0, RcBeamPage, RcColumnPage, RcPilePage, RcBarPage, RcPageCount };

// The form the bars of a row are checked in: a beam's stirrup or a
// column's hoop.
enum class RcRowForm : uint8_t { Beam, Column };

// The width check of a row of main bars, from the bar and stirrup names
// (their diameters and spacing in the program's tables), the hook kind and
// the cover; the width and the margin it is compared with.
struct RcRowCheck {
    QString syukin;   // main bar, "D13" .. "D41"
    QString stirrup;  // stirrup or hoop, "D10" .. "S16"
    RcRowForm form = RcRowForm::Beam;
    int hook = 0;     // HookTyp 0-3
    double cover = 0; // mm
    double width = 0; // the section's width the row lies in, mm
    double margin = 0; // added to what the bars need, mm

    // The width i bars (i >= 2) need in one row, mm.
    double RequiredWidth(int i) const;
    // How many of n bars fit in one row; `fits` turns false when not even
    // two do (the capacity is then 2).
    int Capacity(int n, bool& fits) const;
};

class TFRcbuzai1 : public QDialog {
    Q_OBJECT
public:
    // `writable`: the program folder may be written ("K_List.ini").
    TFRcbuzai1(QWidget* owner, TcadBox& canvas, bool writable);

    // Left edge a quarter of the main window's width right of its left, top
    // 100 pixels below its top.
    void PlaceBy(const QWidget* mainWindow);

    // The opening: the settings file, the records into the pages.
    void FormCreate();
    void KList_Read();
    void KList_Write();
    // The text style list: styles 1-50 of the canvas.
    void MoziList_Set();

    int ActivePage() const;
    void SetActivePage(int page);

    // The row capacity of n bars of the current H_B (RcRowCheck), which
    // clears Haba_check when two bars do not fit.
    int SyukinHon_Keisan(const QString& syukin, const QString& stirrup, int n, RcRowForm form);
    // n bars split into the layers by the row capacity; Haba_check is
    // cleared when the second layer would hold more than the first.
    void HonSplit(const QString& syukin, const QString& stirrup, int n, RcRowForm form,
                  uint8_t& layer1, uint8_t& layer2);
    // RFirstData3.HHaraHon from the web bar count list and the depth.
    void HaraHon_Set();

    // The OKs: true when the dialog closed with the member stored; false
    // with a box that could not be read, or a section's B, D or diameter
    // not more than twice its cover (its message shown naming the box,
    // nothing stored), or after "No" to the width warning.
    bool SpeedButton6Click();  // beam
    bool SpeedButton8Click();  // column
    bool SpeedButton10Click(); // pile
    bool SpeedButton12Click(); // single bar
    // "自動" and "手動" of the beam's bar distribution.
    void SpeedButton14Click();
    void SpeedButton15Click();
    bool AutoDistribution() const;
    // "増減" of a member page: the next (left button) or previous sign of
    // its numbered series.
    void SignStep(int page, bool next);
    // "ｸﾘｱｰ" of the beam's positions C and R, of the column and of the pile.
    void ClearBeamFrom(int position);
    void ClearColumn();
    void ClearPile();

    bool Sentaku_Han = false;
    bool Haba_check = true;

    // ---- Controls ----
    std::array<QToolButton*, RcPageCount> PageTabs{};
    QStackedWidget* Pages;
    // "設定"
    QTabWidget* SettingsTabs;
    TSaEdit* MarginEdit;                // "主筋本数算定幅の余力値"
    QButtonGroup* HookGroup;            // "フック種類"
    std::array<TSaEdit*, 4> SizeEdits{}; // covers of beams and piles, drawn diameters
    std::array<TMColorBox*, 4> ColorBoxes{}; // main bars, stirrups, ties, outline
    std::array<TLineBox*, 4> LineBoxes{};
    QComboBox* HabatomeList;  // "幅止め筋"
    QComboBox* HDaiyaList;    // "柱ﾀﾞｲﾔﾌ-ﾌﾟ"
    QComboBox* KDaiyaList;    // "杭ﾀﾞｲﾔﾌ-ﾌﾟ"
    QComboBox* MoziList;      // "文字ＮＯ"
    QButtonGroup* WakuGroup;  // the output of web and tie bars
    // "梁断面"
    QLineEdit* BeamSign;
    QComboBox* BeamHaraKei;   // "腹筋径"
    TSaEdit* BeamB;
    TSaEdit* BeamD;
    QComboBox* BeamHaraHon;   // "腹筋本数"
    QComboBox* BeamSyukin;    // "主筋径"
    QComboBox* BeamSt;        // "ＳＴ径"
    QComboBox* BeamPitch;     // "ー＠"
    QComboBox* BeamStHon;     // "ST本数"
    std::array<QComboBox*, 3> BeamPositions{};
    // [face: 0 top, 1 bottom][position L, C, R][layer 1, 2]
    std::array<std::array<std::array<TSaEdit*, 2>, 3>, 2> BeamCounts{};
    QCheckBox* BeamOnly;      // "配筋図のみ出力"
    QToolButton* AutoButton;  // "自動"
    QToolButton* ManualButton; // "手動"
    QPushButton* BeamOK;
    // "柱断面"
    QLineEdit* ColumnSign;
    TSaEdit* ColumnB;
    TSaEdit* ColumnD;
    QComboBox* ColumnSyukin;
    QComboBox* ColumnHoop;    // "ﾌ-ﾌﾟ径"
    QComboBox* ColumnPitch;
    QComboBox* ColumnLegsX;   // "ﾌ-ﾌﾟ本数" under "Ｘ方向"
    QComboBox* ColumnLegsY;   // under "Ｙ方向"
    std::array<QComboBox*, 2> ColumnPositions{};
    // [section][0 X, 1 Y]
    std::array<std::array<TSaEdit*, 2>, 2> ColumnCounts{};
    QCheckBox* ColumnOnly;
    QPushButton* ColumnOK;
    // "杭断面"
    QLineEdit* PileSign;
    TSaEdit* PileDiameter;
    QComboBox* PileSyukin;
    std::array<QComboBox*, 2> PilePositions{};
    std::array<TSaEdit*, 2> PileCounts{};
    std::array<QComboBox*, 2> PileHoops{};
    std::array<QComboBox*, 2> PilePitches{};
    QCheckBox* PileOnly;
    QPushButton* PileOK;
    // "鉄筋"
    QButtonGroup* BarGroup;
    QPushButton* BarOK;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The pages, built into Pages in their order.
    void BuildSettingsPage();
    void BuildBeamPage();
    void BuildColumnPage();
    void BuildPilePage();
    void BuildBarPage();
    void AddClosing(QWidget* page, QVBoxLayout* v, QPushButton*& ok, std::function<bool()> click);
    struct SettingsValues;
    bool ReadSettings(SettingsValues& v);
    // The settings page into RRcSettei; with `member` (the beam, column
    // and pile OKs) also the output of web bars and the bar texts.
    void ApplySettings(const SettingsValues& v, bool member);
    // The counts of the beam boxes into the distribution rows of "自動"
    // (inner rows) or "手動" (outer rows).
    void PlaceBeamCounts(bool automatic);
    void OnlyFollows(QCheckBox* clicked);
    // Closes with the member stored, or asks the width warning.
    bool Finish(bool warn);

    TcadBox& canvas_;
    bool writable_;
    QButtonGroup* pageGroup_;
    QGridLayout* beamGrid_;
    QLabel* topLabel_;
    QLabel* bottomLabel_;
};

} // namespace ui
