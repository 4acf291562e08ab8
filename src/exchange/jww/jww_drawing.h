#pragma once
// Between a JWW document and the drawing: opening (the header into the
// canvas settings and the layer bar, the records into figures, block
// insertions expanded), the preview of the file browser, and saving (the
// drawing into a new document for the writer). Then the whole roads from a
// file and to one.
//
// The drawing side is given as its parts, never as the canvas or the bar
// widget: the canvas settings (the canvas derives from DocumentSettings), the
// store, the layer bar's state and the program records that carry the
// comment and the layer and group names.

#include "exchange/jww/jww_archive.h"
#include "exchange/jww/jww_document.h"

#include "model/document_settings.h"
#include "model/layer_bar_state.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "platform/piece_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The drawing a JWW document is converted into.
struct JwwDrawingParts {
    DocumentSettings& canvas;
    Tdrawinp& store;
    LayerBarState& bar;
    model::ProgramRecords& records; // the comment and the layer and group names
};

// The drawing a JWW document is made from.
struct JwwDrawingSource {
    const DocumentSettings& canvas;
    const Tdrawinp& store;
    const LayerBarState& bar;
    const model::ProgramRecords& records;
};

// An open drawing that a whole file replaces: the store is swapped for a new
// one only when the file went through.
struct JwwDrawingTarget {
    DocumentSettings& canvas;
    std::unique_ptr<Tdrawinp>& store;
    LayerBarState& bar;
    model::ProgramRecords& records;
};

// More figures than this made from block definitions (or passed over in
// them) refuse the file: a few nested insertions can multiply a small file
// into more than any memory holds.
inline constexpr int64_t JwwBlockExpansionLimit = 10'000'000;

// Whether `next` is the second half of the quadrilateral solid whose first
// half is `first`: made together by an open, and since then untouched. A
// save joins the two into one solid again.
bool SolidSecondHalfOf(const Rdata& first, const Rdata& next);

// The conversions of one file, created for its name and used once.
class TJww_OpSaobj {
public:
    explicit TJww_OpSaobj(const QString& _Filename); // create

    // Converts the document into the drawing: the store is emptied, the
    // canvas settings, the bar, the comment and the names take the header's,
    // and every record becomes figures. False, with `reason`, when a value
    // has no place in the drawing (a write group above 15, a state above
    // 65 535, a pen colour that is no RGB value, a text size beyond 32 bits,
    // a block number above 2^31 - 1, ...) or the blocks expand beyond
    // JwwBlockExpansionLimit; the parts then hold part of the file, so
    // callers convert into staged copies (OpenJwwDrawing does). `_Readtyp`
    // is not used.
    bool Open(const JwwDocument& doc, JwwDrawingParts Mycadbox, const RJwwOpenSettei& options,
              uint8_t _Readtyp, QString* reason = nullptr);
    // The same for a preview: pen 0 is taken with pens 1-9, and no figure of
    // a layer the file hides is made (a hidden text claims no text style).
    bool Open_view(const JwwDocument& doc, JwwDrawingParts Mycadbox,
                   const RJwwOpenSettei& options, uint8_t _Readtyp, QString* reason = nullptr);
    // Fills the document from the drawing: a new header with the drawing's
    // paper, scales, layer states, pens, text kinds, comment and names, and
    // its lines, circles and arcs, points and texts (the kinds the file
    // has), and the pictures a JWW drawing carried inside it with their
    // texts. False, with `reason`, when a colour is no RGB value or a text
    // has a style above 60; the document is then not to be written.
    // `_Readtyp` is not used.
    bool Save(JwwDocument& doc, JwwDrawingSource Mycadbox, uint8_t _Readtyp,
              QString* reason = nullptr);

    QString Filename;
    uint8_t kpapaNo = 0; // the paper of the last conversion

private:
    bool convert(const JwwDocument& doc, JwwDrawingParts Mycadbox, const RJwwOpenSettei& options,
                 bool preview, QString* reason);
};

// The per-text size suffix a text read from a JWW file carries when its size
// has no style of its own: "##w/h/p/0/0/0", tenths of a millimetre.
struct MoziSuffix {
    QString base; // the text before the suffix
    int64_t width = 0, height = 0, spacing = 0;
};
// True (with `out`) when the text, longer than seven characters, carries a
// suffix after its first character with a width and a height above 0.
bool MoziSuffix_Yomu(const QString& text, MoziSuffix& out);

// The JWW paper code as the drawing keeps it: the codes without a paper of
// their own (5-7, above 14) are placed as paper 11 and become paper 11.
uint8_t JwwPaperOfCode(uint32_t m_nZumen);

// ---- Whole files ----

// Whether this program wrote the JWW file: its records outside blocks come
// kind by kind as this program's writer puts them, with no kind the writer
// never writes (see JwListEnd::writerOrder). A file that cannot be read is
// taken for another program's: a save keeps it as its copy.
bool JwwWrittenHere(const QString& fileName);

// Asked, once a file that stops short of what it declares (a count of
// records, the block list after them) has been read and converted, and
// before the target takes anything: true when the drawing takes what was
// read. Without it the target takes such a file as it was read.
using JwwShortFileAnswer = std::function<bool(const JwListEnd&)>;

// Opens a JWW file into the drawing: checks and reads it whole, converts it
// into staged copies of the target, and only when all went through the
// target takes them. False, with `reason`, when the file is not a JWW file
// of a version this program reads, is damaged, or has a value the drawing
// cannot take; false with `reason` left empty when the file stops short and
// `keepShort` declined it. The target is then as it was.
bool OpenJwwDrawing(const QString& fileName, JwwDrawingTarget target,
                    const RJwwOpenSettei& options, QString* reason = nullptr,
                    const JwwShortFileAnswer& keepShort = {});
bool OpenJwwBytes(QByteArrayView bytes, JwwDrawingTarget target, const RJwwOpenSettei& options,
                  QString* reason = nullptr);
// The same from a reader: the file is converted as it is read, so a copy of
// its records never waits beside the drawing.
bool OpenJwwFrom(platform::PieceReader& r, JwwDrawingTarget target, const RJwwOpenSettei& options,
                 QString* reason = nullptr, const JwwShortFileAnswer& keepShort = {});

// The same for the preview canvas of the file browser. The comment and the
// names the file carries go to `scratch` (when given), never to the program's
// records, so looking at a file changes nothing the next save writes.
bool PreviewJwwDrawing(const QString& fileName, DocumentSettings& canvas,
                       std::unique_ptr<Tdrawinp>& store, LayerBarState& bar,
                       const RJwwOpenSettei& options, model::ProgramRecords* scratch = nullptr,
                       QString* reason = nullptr);

// The drawing as a JWW file image, the records made from the figures as
// they are written: what TJww_OpSaobj::Save and the writer of documents
// write. False, with `reason`, when the drawing cannot be converted (then
// before a byte is written).
bool WriteJwwDrawing(platform::PieceWriter& w, JwwDrawingSource source, QString* reason = nullptr);

// The bytes of the drawing as a JWW file; false, with `reason`, when the
// drawing cannot be converted or written.
bool BuildJwwDrawing(JwwDrawingSource source, QByteArray& out, QString* reason = nullptr);
// Writes the drawing as a JWW file in one step (a failure leaves the
// previous file whole). False, with `reason`, when nothing was written.
bool SaveJwwDrawing(const QString& fileName, JwwDrawingSource source, QString* reason = nullptr);
