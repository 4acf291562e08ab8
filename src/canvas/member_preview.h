#pragma once
// What the canvas needs of the member object (`MyBuzai`) of the member,
// fitting, arrow and line-symbol modes: the figure records of its preview as
// last built, so that a cancel can draw them once more and take them off
// the screen, and with its texts the figure the stock buttons copy.

#include <QStringList>

#include <span>

#include "canvas/command_object.h"
#include "model/rdata.h"

class MemberPreviewObject : public CommandObject {
public:
    virtual std::span<const Rdata> BuzaiData() const = 0;
    // The texts of the figure, indexed by its text records' `s`.
    virtual QStringList BStrData() const { return {}; }
};
