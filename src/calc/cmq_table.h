#pragma once
// The C, Mo, Q table without its dialog: the end moments, the simple-beam
// moment and the end shears of every load row of one beam, their totals,
// and the lines that scale the end moments by 0.6 and 1.3 and lower Mo by
// 0.35 and 0.65 of their mean.

#include "calccore/beam_load_cases.h"

#include <QStringList>

namespace calc {

// The record with its results and totals filled.
calccore::Rinputdata ComputeCmqTable(const calccore::Rinputdata& beam);

// The table of a computed record, line by line: every one of the five rows
// (an empty row as type 0 and zeros), the totals, a blank line and the
// 0.6C and 1.3C lines.
QStringList CmqTableLines(const calccore::Rinputdata& d);

} // namespace calc
