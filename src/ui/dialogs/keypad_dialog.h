#pragma once
// TFcalc1 "数値入力 （マウス及びキー入力可　計算式も可）": the numeric keypad a
// value box opens on a double click. The user composes a number or an
// expression with the mouse (or types it); the keypad does not check it, the
// box evaluates it afterwards. It closes by "OK", by "ｷｬﾝｾﾙ" or Esc, or by
// the mouse leaving it, which counts as "OK".
//
//     ui::TFcalc1 k(owner);
//     k.PlaceAt(QCursor::pos());
//     k.exec();
//     if (k.ok_cancel) box.setEditText(k.Edit1->text());

#include "ui/dialogs/popup_dialog.h"

#include <QPoint>
#include <QRect>
#include <QStringView>

#include <array>

class QLineEdit;
class QPushButton;

namespace ui {

inline constexpr QStringView KeypadCaption = u"数値入力 （マウス及びキー入力可　計算式も可）";

// A key of the keypad: its caption, what it appends and its hint.
struct KeypadKey {
    QStringView caption;
    QStringView appends;
    QStringView hint;
};

// The keys that append their text, in the keypad's reading order (rows of
// five).
inline constexpr std::array<KeypadKey, 20> KeypadKeys{{
    {u"7", u"7", {}}, {u"8", u"8", {}}, {u"9", u"9", {}}, {u"/", u"/", {}}, {u"(", u"(", {}},
    {u"4", u"4", {}}, {u"5", u"5", {}}, {u"6", u"6", {}}, {u"*", u"*", {}}, {u")", u")", {}},
    {u"1", u"1", {}}, {u"2", u"2", {}}, {u"3", u"3", {}}, {u"-", u"-", {}}, {u"+", u"+", {}},
    {u"0", u"0", {}}, {u"00", u"00", {}}, {u"000", u"000", {}}, {u".", u".", u"点"}, {u",", u",", u"ｶﾝﾏ"},
}};

class TFcalc1 : public LeaveClosingDialog {
    Q_OBJECT
public:
    explicit TFcalc1(QWidget* owner = nullptr);
    ~TFcalc1() override;

    // Left edge at the cursor's x minus half the keypad's width, top 20
    // pixels above the cursor.
    void PlaceAt(QPoint cursor);

    // A key pressed (any mouse button): its text goes to the end of the
    // composed text and the caret after it.
    void Press(QStringView appends);
    // "クリア" and " バック  ".
    void Clear();
    void Back();
    // "OK": confirmed. "ｷｬﾝｾﾙ" (and Esc and the close box): not.
    void Button1Click();
    void Button2Click();
    // MouseLeft(cursor), also for a leave of one of its controls: unless
    // the cursor lies 15 pixels inside every edge of the window, the keypad
    // closes as with "OK".

    void reject() override;

    QLineEdit* Edit1;       // the text being composed
    QPushButton* Button1;   // "OK"
    QPushButton* Button2;   // "ｷｬﾝｾﾙ"
    QPushButton* ClearKey;  // "クリア"
    QPushButton* BackKey;   // " バック  "
    std::array<QPushButton*, KeypadKeys.size()> Keys{}; // in the order of KeypadKeys
    bool ok_cancel = false; // closed by "OK" or by the mouse leaving

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void LeftOutside() override { Button1Click(); }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Start();
    void CaretToEnd();
};

} // namespace ui
