#pragma once
// What a figure read from a peer's file keeps of that file beside what the
// drawing shows, so that a save to that peer gives it back: one home of
// named fields, each of one meaning, in a table of the store. A record names
// its entry by `Rdata::kept`, 0 for none. The entries never change and never
// go while the store lives, so a copied record, a journal entry and a
// figure brought back by undo share the entry of the figure they came from;
// a figure made here has none. A stock or a figure file carries the entries
// of its records after them (WriteKeptEntries, ReadKeptEntries), and the
// entries of one table go into another with AdoptKeptEntries.

#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace platform {
class ByteReader;
class ByteWriter;
} // namespace platform

namespace model {

struct FigureKept {
    // A JWW or JWS record's head, where `jwwHead`: its line type, pen, flag
    // word and curve attribute (`m_lGroup`); its print width rides in the
    // record's `atu` where `jwwWidth` (a width no byte holds goes back as
    // the pen's).
    bool jwwHead = false;
    bool jwwWidth = false;
    uint16_t jwwPenStyle = 0;
    uint16_t jwwPenColor = 0;
    uint16_t jwwFlags = 0;
    uint32_t jwwCurveGroup = 0;
    // A JWW text's record, where `jwwText`: its text kind and width word,
    // the style it claimed and its size in tenths as the drawing read it
    // (what it goes back with while it keeps them), its character width,
    // height and spacing in millimetres and its font's name as the record
    // gave them (the drawing holds sizes to a tenth, and a font by style).
    bool jwwText = false;
    uint32_t jwwKind = 0;
    uint16_t jwwWidthWord = 0;
    uint8_t jwwStyle = 0;
    int32_t jwwReadWidth = 0, jwwReadHeight = 0, jwwReadSpacing = 0;
    double jwwSizeX = 0, jwwSizeY = 0, jwwSpacing = 0;
    QString jwwFont;

    // A DXF entity's colour, where `dxfColour`: its colour number (1-255;
    // 0 where it had none of its own), whether that came by its layer, the
    // pen it was read in, and the true colour beside it (the DXF reader's
    // set bit with 0x00RRGGBB; 0 none).
    bool dxfColour = false;
    bool dxfByLayer = false;
    uint8_t dxfColourNumber = 0;
    uint8_t dxfPen = 0;
    uint32_t dxfTrueColour = 0;

    // A DXF text's size and alignment, where `dxfText`: its height on the
    // paper and its width factor (0 where none is kept), the style it was
    // given and that style's height then (tenths), and for a TEXT standing
    // by its alignment point, groups 72 and 73 and that point on the paper;
    // its obliquing angle (degrees, group 51).
    bool dxfText = false;
    bool dxfAligned = false;
    uint8_t dxfHorizontal = 0, dxfVertical = 0;
    uint8_t dxfStyle = 0;
    uint16_t dxfStyleHeight = 0;
    double dxfHeight = 0, dxfWidthFactor = 0;
    double dxfPointX = 0, dxfPointY = 0;
    double dxfSlant = 0;

    // A DXF line or curve's line type of the file's own (DxfLineTypeKept),
    // by name, and the line type it was drawn in then: given back while it
    // keeps that one. Empty for none.
    QString dxfLineType;
    uint8_t dxfLineTypeAs = 0;

    bool operator==(const FigureKept&) const = default;
    bool empty() const { return *this == FigureKept{}; }
};

// Whether a text keeps the style it was read with from a DXF file: the
// style's number and, in `styles`, that style's height as they were then.
// What the text kept of its size, alignment and slant holds only while it
// does, on the screen as in a save.
bool KeepsReadTextStyle(const FigureKept& k, const Rdata& d, std::span<const Rmoziretu2> styles);

class FigureKeptTable {
public:
    // The entry holding `k`, added when none does; 0 for an empty one.
    uint32_t intern(const FigureKept& k);
    // The entry `ref` names; the empty one for 0 and for a number no entry
    // has (a damaged record).
    const FigureKept& of(uint32_t ref) const;
    const FigureKept& of(const Rdata& d) const { return of(d.kept); }
    // Changes what the record keeps: `change` edits a copy of its entry.
    template <class Change>
    void update(Rdata& d, Change change)
    {
        FigureKept k = of(d);
        change(k);
        d.kept = intern(k);
    }
    size_t size() const { return entries_.size(); }

private:
    struct Hash {
        size_t operator()(const FigureKept& k) const;
    };
    std::vector<FigureKept> entries_;
    std::unordered_map<FigureKept, uint32_t, Hash> index_;
    // The entries intern gave lately (0 none), by a few bits of their digest.
    struct Recent {
        uint32_t ref = 0;
        uint64_t digest = 0;
    };
    std::array<Recent, 64> recent_{}; // 2^6, the bits intern takes
};

// Into `to`, the entries of `from` that `records` name, each record then
// naming its entry of `to`. A record naming none of `from` keeps none.
void AdoptKeptEntries(FigureKeptTable& to, const FigureKeptTable& from, std::span<Rdata> records);

// What each record of a stock or a figure file keeps, written after its
// records and texts: a mark, an int32 count, then each record's entry in
// their order (an empty one for a record that keeps none).
void WriteKeptEntries(platform::ByteWriter& w, std::span<const FigureKept> entries);
// Reads what WriteKeptEntries wrote for the `records` read before it into
// `table`, each record then naming its entry there. Where the bytes hold no
// such block (a stock written before it, or by another program), or one
// for another number of records, the records keep nothing: what the bytes
// of a record hold at `kept` names nothing here. False for a block cut
// short, read as none.
bool ReadKeptEntries(platform::ByteReader& rd, FigureKeptTable& table, std::span<Rdata> records);

} // namespace model
