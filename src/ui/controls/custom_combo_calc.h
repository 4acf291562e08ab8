#pragma once
// TCustomCombocalc: the plain calculating box of one command panel. Like
// TComboCalc it evaluates its expression on the Enter release and keeps a
// history, but a sign in front of a number is ignored ('-5' is 5), the
// result keeps its sign on Enter, entering the box shows the absolute value,
// and there are no angle or degree forms, no whole-number or zero options.
// FWenter is a plain field for the owner to set.

#include "ui/controls/calc_combo_base.h"

class TCustomCombocalc : public ui::SingleValueCalcBox {
    Q_OBJECT
public:
    explicit TCustomCombocalc(QWidget* parent = nullptr);

    bool KeyPress(QChar& key) override;
    bool DoEnter() override;
    bool Change() override;
    bool Click() override;

protected:
    kernel::BoxCalcResult Evaluate(const QString& text) const override;
    bool EnterCommit() override;
};
