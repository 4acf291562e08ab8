#pragma once
// The journal walk of undo: takes the last operation back, and called again
// repeats it. The canvas wraps it with its screen work (erasing a figure
// before it is removed, drawing the figures that come back).
//
// Each journal entry carries the serial of the figure it describes. An added
// figure is removed only when the figure with that serial is found in the
// figure list (normally it is the last one); an entry whose figure is gone is
// skipped and dropped from the journal, so a wrong figure is never removed.

#include "model/rdata.h"

#include <cstdint>
#include <functional>

class Tdrawinp;

struct UndoHooks {
    // Called with the index of a figure just before it is removed.
    std::function<void(int32_t index)> beforeRemove;
    // Called with the index of a figure just after it came back.
    std::function<void(int32_t index)> afterAdd;
};

struct UndoResult {
    int32_t removed = 0; // figures taken out of the drawing
    int32_t added = 0;   // figures put back
    int32_t skipped = 0; // entries whose figure was no longer in the drawing
};

// Walks the journal from its last entry to its first:
// - an entry tagged 5 (added) is re-tagged 8 and, for a line, text, circle,
//   point or solid triangle, its figure is removed (undodata_del);
// - an entry tagged 8 (deleted) is re-tagged 5 and, for those kinds, counted
//   and added back (undodata_add) with `flg` := reAddedFlg and `Pflg` := 0,
//   a text with its journalled string; the entry itself keeps its marks;
// - an entry tagged 9 is re-tagged 10 and the walk stops there;
// - other kinds are only re-tagged, other tags left as they are.
// When figures were both removed and added back, the journal becomes the
// removed entries followed by the re-added ones, each in walk order (then any
// other entries), so the figures added back are the last of the list in the
// order the journal ends with; otherwise every entry keeps its place.
UndoResult UndoJournal(Tdrawinp& store, uint8_t reAddedFlg, const UndoHooks& hooks = {});
