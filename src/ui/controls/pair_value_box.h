#pragma once
// TComboBCalc: the pair value box, "x,y" (an offset, a pitch, a pair of
// factors, a width and a height). Enter, on the key press, evaluates both
// halves ('100,50', '100..50', '100' for 100,100, '2*3,4'); the arrow keys
// turn the first value into a direction (right v,0; left -v,0; up 0,v;
// down 0,-v). The owner reads Anser_B and Anser_H.
//
// Options: FWenter (a repeated Enter switches both values by 1000 and back)
// and Fzerokyohi (a half that reads "0" is taken as "1"), public fields and
// properties Wenter and zerokyohi. A half the box cannot evaluate is refused
// with a message; text, pair and history stay as they were.

#include "ui/controls/calc_combo_base.h"

class TComboBCalc : public ui::CalcComboBase {
    Q_OBJECT
    Q_PROPERTY(bool Wenter MEMBER FWenter)
    Q_PROPERTY(bool zerokyohi MEMBER Fzerokyohi)
public:
    explicit TComboBCalc(QWidget* parent = nullptr);

    QString buf;      // the half last evaluated
    int posi = 1;     // where its reading stopped (1-based)
    QString SAnser_B; // first half (x) after the last split
    QString SAnser_H; // second half (y) after the last split
    int EnterKai = 0; // Enter presses in a row while FWenter is set
    bool FWenter = false;
    bool Fzerokyohi = false;
    double kekadatab = 0; // the two values of the last evaluation
    double kekadatah = 0;
    double Anser_B = 0; // the box's pair
    double Anser_H = 0;

    // The history commit: the text to the top of the list.
    void Atai_Set();
    // Splits the text into SAnser_B and SAnser_H.
    void Atai_Bunkatu();

    bool KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool KeyPress(QChar& key) override;
    bool KeyUp(int& key, Qt::KeyboardModifiers shift) override;
    bool DoEnter() override;
    bool Click() override;
    bool Select() override;

protected:
    bool OwnsArrowKeys() const override { return true; }
    // A pair typed and not entered is taken as Enter reads it, without the
    // repeated-Enter scaling and the history: both halves evaluated and
    // shown, then the box's click.
    bool TakeTyped() override;
    bool TypedTextReadable() const override;

private:
    kernel::BoxCalcResult Calc_Siki(const QString& text);
    // Splits the text and evaluates both halves; false after the message
    // for a half that cannot be evaluated.
    bool EvaluateHalves(double& b, double& h);
    // The two halves of `text` as Atai_Bunkatu splits them.
    void SplitPair(QString text, QString& first, QString& second) const;
    bool EnterPair();
    bool ArrowPair(int key);
};
