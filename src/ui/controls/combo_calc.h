#pragma once
// TComboCalc: the numeric entry box of the command panels, the settings
// dialogs and the main window's scale box. The user types a number or a
// small expression ('2+3*4', '//0.5' for an angle from a gradient,
// '35@@30@36' for degrees, minutes and seconds) and releases Enter: the box
// shows the result, puts the text at the top of its history and keeps the
// number in Anser. An owner that puts a value in itself does
//     box->setEditText(kernel::BoxValueText(v)); box->Atai_Set();
// and reads box->Anser. Every value the box shows reads back as itself when
// the user enters the box again (no exponent the grammar would stop at); an
// owner's text in the general format's exponent form is read as its number.
//
// Options (public fields, also properties of the same names without the F):
// FMainasu (negative results allowed), Fseisu (whole numbers: results shown
// with no decimals, below 0.999 with two), FWenter (a repeated Enter switches
// the value by 1000 and back), Fzerokyohi (0 becomes 1). An expression the
// box cannot evaluate (an operand missing at the end, a division by zero) is
// refused with a message; text, Anser, history and Enter count then stay as
// they were.

#include "ui/controls/calc_combo_base.h"

class TComboCalc : public ui::SingleValueCalcBox {
    Q_OBJECT
    Q_PROPERTY(bool Mainasu MEMBER FMainasu)
    Q_PROPERTY(bool seisu MEMBER Fseisu)
    Q_PROPERTY(bool Wenter MEMBER FWenter)
    Q_PROPERTY(bool zerokyohi MEMBER Fzerokyohi)
public:
    explicit TComboCalc(QWidget* parent = nullptr);

    bool FMainasu = false;
    bool Fseisu = false;
    bool Fzerokyohi = false;

    bool KeyPress(QChar& key) override;
    bool DoEnter() override;
    bool Change() override;
    bool Click() override;

protected:
    kernel::BoxCalcResult Evaluate(const QString& text) const override;
    bool EnterCommit() override;
};
