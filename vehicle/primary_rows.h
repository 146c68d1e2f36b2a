#pragma once
// Rows that list the same vehicle as another row. The showroom's catalogue view
// lists primary rows only; every row not in the table is its own primary row.
#include <span>

namespace korvane {

struct PrimaryRowPair {
    int row;      // duplicate catalogue index
    int primary;  // the row shown for it
};

// All pairs, sorted by row.
std::span<const PrimaryRowPair> primaryRowPairs();
// Primary row of a catalogue index (the index itself when it is not paired).
int primaryRowOf(int index);
bool isPrimaryRow(int index);

} // namespace korvane
