#pragma once
// TFwsen1 "作画数値設定": the draw type of continuous drawing and the values
// its draw types use (two-line and tile spacings, eccentric distance, stair
// sizes, tatami kind, division lines, circle radius, arrow, table and
// section-list frame sizes). It opens on the current values and, on OK or
// when the mouse leaves it, stores them all at once into the command
// settings, the dimension settings and the section-list frame settings.
//
// The line panel's "▼" button opens it:
//     ui::TFwsen1 d(panel, canvas);
//     d.PlaceBy(QCursor::pos(), mainWindow);
//     d.exec();
// and then shows the draw type KomandSet1.DrafRenTyp again. Handan tells
// whether OK was pressed.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringView>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class TComboBCalc;
class TComboCalc;
class TSaEdit;
class TcadBox;

namespace ui {

// The entries of the draw-type list: entry i is draw type i, except the last
// two (tatami 19, tile 20).
inline constexpr std::array<QStringView, 18> DrawTypeEntries = {
    u" 単線",      u" ２線",         u" 始点←",         u" 終点→",
    u" 始点←｜終点→", u" 始点←｜終点○", u" 階段",          u" 表",
    u" 四角",      u" ×",           u"円(2点円）",       u"分割線(線上）",
    u"分割線(円上）", u"RC梁断面ﾘｽﾄ枠",  u"RC柱断面ﾘｽﾄ枠",     u"杭断面ﾘｽﾄ枠",
    u"畳",        u"タイル",
};
inline constexpr int TatamiEntry = 16, TileEntry = 17;
inline constexpr int TatamiDrawType = 19, TileDrawType = 20;

// The entry that shows a draw type (-1: none), and the draw type of an entry.
int DrawTypeEntryOf(int drawType);
int DrawTypeOfEntry(int entry);

inline constexpr std::array<QStringView, 5> TatamiKinds = {u"4.5帖（1）", u"4.5帖（2）", u"6帖",
                                                           u"8帖", u"10帖"};

class TFwsen1 : public QDialog {
    Q_OBJECT
public:
    TFwsen1(QWidget* owner, TcadBox& canvas);
    ~TFwsen1() override;

    // Left edge at the cursor's x minus a quarter of the dialog's width, top
    // 80 pixels below the main window's top.
    void PlaceBy(QPoint cursor, const QWidget* mainWindow);

    // Shows the current values (done on construction).
    void FormCreate();
    // OK: every field is read first; a field that cannot be read is pointed
    // out, nothing is stored and the dialog stays open (false). Otherwise
    // all values are stored, Handan is set and the dialog closes. While a
    // field's message is shown, a second reading (the mouse leaving for the
    // message) reads nothing.
    bool Button1Click();
    // Cancel: nothing is stored.
    void Button2Click();
    // The mouse left the dialog with the cursor at `globalCursor`: outside
    // the window rectangle with its right and bottom edges pulled in by 5
    // pixels, the values are applied as by OK.
    void MouseLeft(QPoint globalCursor);
    // The rectangle the cursor leaves.
    QRect LeaveRect() const;

    void reject() override; // Esc and the close box cancel

    bool Handan = false; // True after OK
    double _W1 = 0;      // the pair box's values, taken on a click or Enter
    double _W2 = 0;

    // Controls, named as the line panel's settings know them.
    QComboBox* ComboBox1;   // "作画ﾀｲﾌﾟ"
    TComboBCalc* ComboBCalc1; // "2線間隔" "ﾀｲﾙ　X、Y" "分割線長"
    TSaEdit* SaEdit3;       // "偏芯距離"
    TSaEdit* SaEdit4;       // "階段踏面"
    TSaEdit* SaEdit5;       // "階段蹴上"
    TSaEdit* SaEdit6;       // "ｹｺﾐ奥行"
    QComboBox* ComboBox3;   // "畳種類"
    TSaEdit* SaEdit8;       // "分割線分割数" "ﾘｽﾄ階分割数"
    TSaEdit* SaEdit9;       // "分割線分割間隔"
    TComboCalc* ComboCalc1; // "分割線収束比"
    TSaEdit* SaEdit7;       // "円半径"
    TSaEdit* SaEdit1;       // "矢印長さ"
    TSaEdit* SaEdit2;       // "矢印角度"
    TSaEdit* SaEdit10;      // "表線間隔"
    TSaEdit* SaEdit11;      // "ﾘｽﾄ枠間隔"
    QComboBox* ComboBox2;   // "文字NO"
    QPushButton* Button1;   // OK
    QPushButton* Button2;   // Cancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void BuildControls();
    void BindKeys();
    // Enter moves the focus on, Shift+Enter back; posted, so the key is
    // finished first.
    void MoveFocusByEnter(Qt::KeyboardModifiers shift);
    void TakePair();
    bool ReadPairBox(double& w1, double& w2);
    bool ReadRatioBox(double& ratio);

    TcadBox& canvas_;
    bool reading_ = false; // Button1Click is reading the fields
};

} // namespace ui
