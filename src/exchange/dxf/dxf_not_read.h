#pragma once
// What a DXF open tells the user it did not read, in one message: the kinds
// of entity it did not convert, with their counts; the external references
// the drawing inserts, each by the name of its file, marked where that file
// is not there, since the drawing is not whole without them; and the
// layouts' sheets left out beside the drawing, each by its name with the
// scales of its viewports. However much a damaged or hostile file names,
// the message stays short.
//
// A reference's path is the partner's: it is shown and tested for
// existence, never opened.
//
// The drawing keeps what was not read in its inventory until the next open
// or a new drawing, and every save of it names what the file written lacks.

#include "model/file_inventory.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace dxf {

// A block that stands for an external reference (block flag 4, or 8 for an
// overlay): its definition, its name and the path it gives (group 1), as
// the file writes it.
struct ExternalBlock {
    int32_t definition = -1;
    QString name, path;
};

// An external reference the drawing inserts: the path its block gives (the
// block's name where it gives none), and whether its file is there.
struct ExternalReference {
    QString path;
    enum class Found : uint8_t { Unjudged, Yes, No } found = Found::Unjudged;
    friend bool operator==(const ExternalReference&, const ExternalReference&) = default;
};

// A layout's sheet left out of the drawing, by the name the file gives it,
// with the scales of its viewports in the file's order, each as the model's
// millimetres that a millimetre of the sheet shows.
struct LayoutLeftOut {
    QString name;
    std::vector<double> scales;
    friend bool operator==(const LayoutLeftOut&, const LayoutLeftOut&) = default;
};

// How many references the message names; those beyond are counted.
inline constexpr size_t kReferencesNamed = 10;

// The references among `blocks` whose definitions the drawing draws
// (`reached`, by definition), each path once, in the order of the blocks.
std::vector<ExternalReference> ReferencesInserted(std::span<const ExternalBlock> blocks,
                                                  const std::vector<char>& reached);

// The name of a reference's file: the last part of its path, whichever
// separators the partner's system writes.
QString ReferenceFileName(const QString& path);

// Whether the file of a reference's path is there, beside a host in
// `hostFolder`: the path itself (an absolute one as it stands, a relative
// one from the host's folder), or a file of its name in the host's folder,
// where a partner sends the referenced files with the drawing whatever
// folder the path names. A reference without a path has no file.
bool ReferenceFound(const QString& path, const QString& hostFolder);

// Judges the references the message names against a host in `hostFolder`.
void JudgeReferences(std::vector<ExternalReference>& references, const QString& hostFolder);

// A viewport's scale as the message shows it, to a tenth: "1/50", "1/33.3"
// for a reduction, "2/1" for an enlargement.
QString ScaleText(double modelPerPaper);

// The message: a line of the kinds not read, with their counts, and the
// references named; a line for each layout left out.
QString NotReadMessage(const std::map<QString, int64_t>& notRead, std::span<const ExternalReference> references,
                       std::span<const LayoutLeftOut> layouts);

// A kind of entity as a user knows it: "画像" for an IMAGE, "背景マスク"
// for a WIPEOUT, "図形 (SHAPE)" for a kind with no word of its own; the
// reader's own names of what it leaves out ("ポリラインの幅") as they are.
QString KindInUserWords(const QString& kind);

// Puts what the open did not read into the drawing's inventory, for every
// save of it to name: the layouts by name, the references counted, the
// kinds in the user's words with their counts.
void AddNotRead(model::FileInventory& inventory, const std::map<QString, int64_t>& notRead,
                std::span<const ExternalReference> references, std::span<const LayoutLeftOut> layouts);

} // namespace dxf
