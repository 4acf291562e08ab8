#pragma once
// A list of whole figure records: the figure list, the journal, the copy data
// and the backup list of a drawing. The records lie in one contiguous vector
// (a pass can walk them as an array), each beside a serial number that names
// the figure for as long as the store lives. The figure list hands out a new
// serial to every record appended without one; the journal keeps the serial
// of the figure it describes, so undo can check that it removes the figure
// the entry was written for.
//
// The list also notes which places changed, for the index that finds
// figures by where they lie (model/figure_index.h): appends and removals are
// noted by the list itself; whoever changes where a figure lies in place
// (its coordinates, radius, angles, kind) through a reference says so with
// touched(i), or touchedAll() after changing many. Marks and attribute words
// need no word.

#include "kernel/numbers.h" // RangeError, raised for indices outside the list
#include "model/rdata.h"

#include <cstdint>
#include <vector>

using FigureSerial = uint64_t;

// No figure carries this serial: an entry with it never matches a figure.
inline constexpr FigureSerial NoFigureSerial = 0;

class FigureList {
public:
    using iterator = std::vector<Rdata>::iterator;
    using const_iterator = std::vector<Rdata>::const_iterator;

    FigureList();
    // A copy or a moved list is new to every index: it starts a generation
    // of its own.
    FigureList(const FigureList& other);
    FigureList(FigureList&& other) noexcept;
    FigureList& operator=(const FigureList& other);
    FigureList& operator=(FigureList&& other) noexcept;

    size_t size() const { return recs_.size(); }
    bool empty() const { return recs_.empty(); }
    // The count as the commands and files keep it: a signed 32-bit value.
    int32_t Count() const { return static_cast<int32_t>(recs_.size()); }

    // Unchecked access (passes walk known ranges).
    Rdata& operator[](size_t i) { return recs_[i]; }
    const Rdata& operator[](size_t i) const { return recs_[i]; }
    // Checked access: RangeError outside the list.
    Rdata& at(int64_t i);
    const Rdata& at(int64_t i) const;

    Rdata* data() { return recs_.data(); }
    const Rdata* data() const { return recs_.data(); }
    iterator begin() { return recs_.begin(); }
    iterator end() { return recs_.end(); }
    const_iterator begin() const { return recs_.begin(); }
    const_iterator end() const { return recs_.end(); }
    Rdata& back() { return recs_.back(); }
    const Rdata& back() const { return recs_.back(); }

    FigureSerial serial(size_t i) const { return serials_[i]; }

    // Appends a copy under a new serial and returns that serial.
    FigureSerial push_back(const Rdata& r);
    // Appends a copy that keeps the given serial (journal entries, figures
    // coming back by undo).
    void push_back(const Rdata& r, FigureSerial serial);

    // Removes record i by moving the last record into its place (constant
    // time; the order is not kept). RangeError outside the list.
    void swapRemove(int64_t i);
    // Removes record i and closes the gap, keeping the order of the others
    // (linear time). RangeError outside the list.
    void removeKeepOrder(int64_t i);
    // Removes every record for which pred(record) holds, keeping the order
    // of the others, in one pass. Returns the number removed.
    template <class Pred>
    size_t removeIfKeepOrder(Pred pred)
    {
        size_t out = 0;
        for (size_t k = 0; k < recs_.size(); ++k) {
            if (pred(static_cast<const Rdata&>(recs_[k])))
                continue;
            if (out != k) {
                recs_[out] = recs_[k];
                serials_[out] = serials_[k];
            }
            ++out;
        }
        const size_t removed = recs_.size() - out;
        recs_.resize(out);
        serials_.resize(out);
        if (removed > 0)
            touchedAll();
        return removed;
    }
    void pop_back();
    void clear();
    void reserve(size_t n);
    size_t capacity() const { return recs_.capacity(); }
    // Replaces the whole list by these records, each under a new serial, in
    // one step: the records are taken over, not copied.
    void adopt(std::vector<Rdata>&& recs);

    // Index of the record with this serial, searched from the end; -1 when
    // no record has it.
    int64_t indexOfSerial(FigureSerial serial) const;
    // The same, looking first at `hint`, the index where the record was
    // last seen (a kept pick): a deletion since may have moved it.
    int64_t indexOfSerial(FigureSerial serial, int64_t hint) const;

    // The serial the next push_back(r) hands out.
    FigureSerial nextSerial() const { return next_; }

    // ---- What changed, for the index of places ----

    // Record i was changed in place where it lies (or in kind). RangeError
    // outside the list.
    void touched(int64_t i);
    // Records were changed in place all over the list.
    void touchedAll();
    // Changes whenever the list changed as a whole (cleared, reordered,
    // replaced, or too many single changes to note); never the same for two
    // lists, nor twice for one.
    uint64_t generation() const { return generation_; }
    // The places noted since the generation began, oldest first: an append,
    // the place a removal changed (the record moved in, or the last place,
    // emptied), or touched(). A place may repeat, and a noted place may lie
    // beyond the list by now.
    const std::vector<int32_t>& changedPlaces() const { return changed_; }

    // A mark of the list as it stands: two marks are equal only when no
    // append, removal, reorder or change noted above came between them.
    struct ChangeMark {
        uint64_t generation = 0;
        size_t places = 0;
        bool operator==(const ChangeMark&) const = default;
    };
    ChangeMark changeMark() const { return {generation_, changed_.size()}; }

private:
    void noteChange(size_t i);

    std::vector<Rdata> recs_;
    std::vector<FigureSerial> serials_;
    FigureSerial next_ = 1;
    uint64_t generation_;
    std::vector<int32_t> changed_;
};
