#pragma once
// Pens of continuous-drawing records: the builders leave pen, line type,
// group and layer at 0 so that the commit gives the canvas's current ones.

#include "model/rdata.h"

#include <gtest/gtest.h>

#include <vector>

namespace continuoustest {

// Every record leaves pen, line type, group and layer to the commit.
inline ::testing::AssertionResult LeftToTheCommit(const std::vector<Rdata>& records)
{
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].col != 0 || records[i].typ != 0 || records[i].glp != 0 || records[i].lay != 0)
            return ::testing::AssertionFailure() << "record " << i << " has a pen of its own";
    return ::testing::AssertionSuccess();
}

// Every stored figure took the pen and line type given, on the group given.
inline ::testing::AssertionResult StoredWith(const std::vector<Rdata>& figures, int col, int typ,
                                             int glp)
{
    for (size_t i = 0; i < figures.size(); ++i)
        if (figures[i].col != col || figures[i].typ != typ || figures[i].glp != glp)
            return ::testing::AssertionFailure()
                   << "figure " << i << ": pen " << int(figures[i].col) << ", line type "
                   << int(figures[i].typ) << ", group " << int(figures[i].glp);
    return ::testing::AssertionSuccess();
}

} // namespace continuoustest
