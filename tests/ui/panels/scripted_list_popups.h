#pragma once
// Pop-ups for the panel tests that answer the command list from a script
// and count the pen and line-type filter dialogs opened.

#include "ui/panels/panel_popups.h"

#include <vector>

namespace uitest {

class ScriptedListPopups : public ui::PanelPopups {
public:
    std::vector<int> listsAsked; // the list numbers asked for, in order
    int listRow = -1;            // the row every list answers
    int filterCalls = 0;
    bool Keypad(QPoint, QString&) override { return false; }
    int CommandList(QPoint, int mno) override
    {
        listsAsked.push_back(mno);
        return listRow;
    }
    bool PenTypeFilter(QWidget*, TcadBox&, QPoint) override
    {
        ++filterCalls;
        return true;
    }
};

} // namespace uitest
