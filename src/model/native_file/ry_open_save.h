#pragma once
// Moving a whole drawing between a canvas and a native drawing file. One
// object serves one file operation: create it for a file name, call one
// operation, free it.
//
// The canvas side is given as its settings (the canvas derives from
// DocumentSettings) and its store, beside the layer bar's state, so the model
// layer never needs the canvas itself:
//     RyCanvas{cadBox1, *cadBox1.MyDraw1}
//
// Writing builds the file in one pass and hands it, a buffer at a time, to
// a temporary file in the same folder that is then renamed over the target,
// so a failed save leaves the previous file whole. Reading parses the file
// completely as it reads it, and only then changes the canvas, the bar, the
// store and the program-wide records; a file that cannot be read leaves them
// as they were.

#include "model/document_settings.h"
#include "model/layer_bar_state.h"
#include "model/native_file/native_file_format.h"
#include "model/program_records.h"
#include "model/rdata.h"
#include "model/tdrawinp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// The canvas side of a file operation.
struct RyCanvas {
    DocumentSettings& settings;
    Tdrawinp& store;
};

// Where the layer states of a main open go (`_Han` 1): the main window's bar
// and the store of its main canvas.
struct RyLayerTarget {
    LayerBarState& bar;
    Tdrawinp& store;
};

namespace platform {
class PieceWriter;
}

class TRyOpenSaveobj {
public:
    // create. `records` are the program-wide records the file's header,
    // fixed blocks and reading options come from and go to.
    explicit TRyOpenSaveobj(const QString& _Filename,
                            model::ProgramRecords& records = model::ProgramWideRecords());
    ~TRyOpenSaveobj(); // Destroy
    TRyOpenSaveobj(const TRyOpenSaveobj&) = delete;
    TRyOpenSaveobj& operator=(const TRyOpenSaveobj&) = delete;

    // Writes the complete file for that canvas and bar. False when nothing
    // was written: a comment or path too long for the file (after a
    // message), or a file that could not be created or replaced (the
    // previous file is then whole; errorString() says why).
    bool Ry_save_bk(RyCanvas Mycadbox, LayerBarState& _Lay);
    // The same with the figure section made of `Mydata` (every element that
    // is a stored kind; null pointers are passed over) and the text section
    // made of `_StrList`.
    bool Ry_save_bun(RyCanvas Mycadbox, LayerBarState& _Lay, const QStringList& _StrList,
                     std::span<const Rdata* const> Mydata);
    // Writes the drawing of Mycadbox to memory and reads it back into op_cad
    // and op_Lay, as a file read with the layer filter; nothing on disk. The
    // caller empties op_cad first.
    bool Ry_save_open(RyCanvas Mycadbox, RyCanvas op_cad, LayerBarState& _Lay,
                      LayerBarState& op_Lay);

    // Reads the file into the canvas. `_Readtyp` 1 keeps only the figures of
    // layers the file does not hide; `_Han` 1 sends the layer states to
    // `mainWindow` (when given) instead of `_Lay` and the canvas's store.
    // The caller has emptied the canvas. True when the file was read.
    bool Ry_Open(RyCanvas Mycadbox, LayerBarState& _Lay, uint8_t _Readtyp, bool Fjpgtobmp,
                 uint8_t _Han, const RyLayerTarget* mainWindow = nullptr);
    // The preview form: always the layer filter, and the program-wide records
    // the file carries (comment, dimension settings, fill paths, names) go to
    // a scratch copy instead, handed to `scratch` when given. A file it
    // refuses is not told about (a look at a file is no open): refusal()
    // holds the words an open would show, and ShowRefusal() shows them.
    bool Ry_Open_view(RyCanvas Mycadbox, LayerBarState& _Lay, uint8_t _Readtyp, bool Fjpgtobmp,
                      uint8_t _Han, const RyLayerTarget* mainWindow = nullptr,
                      model::ProgramRecords* scratch = nullptr);

    // The file image Ry_save_bk writes, without writing it. False (with the
    // message) when a string is too long for the file.
    bool BuildFile(RyCanvas Mycadbox, LayerBarState& _Lay, QByteArray& out);
    // What that image holds apart from the figures and their texts: papers,
    // scales, layer states, styles, pens, fills, the records the file
    // carries, pictures and grid. Two equal images mean the drawing's
    // settings did not change. Nothing is checked and nothing told.
    QByteArray SettingsImage(RyCanvas Mycadbox, LayerBarState& _Lay);

    QString errorString() const { return error_; }
    // Why the last read refused the file by its content, in the words of
    // the open's message; empty when it did not.
    const QString& refusal() const { return refusal_; }
    // The open's message for that refusal.
    void ShowRefusal() const;

    // ---- Fields ----
    uint8_t kpapaNo = 0;
    QString Filename;
    QStringList BmpstrList;
    double _varsion = 0;
    int32_t mozitotal = 0;
    int32_t mlisttotal = 0;
    Rgrid_setdata grid_setdata;

private:
    // The figures to write: the store's list (written in a pool task) or an
    // array of records.
    struct Figures {
        const FigureList* list = nullptr;
        std::span<const Rdata* const> array;
    };
    enum class CommentKind { Drawing, WorkingCopy };
    const QString& Comment(CommentKind comment) const;
    // False (after the message) when a string is too long for the file.
    bool CheckLengths(const QStringList& texts, CommentKind comment);
    void WriteImage(platform::PieceWriter& w, RyCanvas Mycadbox, LayerBarState& _Lay,
                    const Figures& figures, const QStringList& texts, CommentKind comment);
    bool Build(RyCanvas Mycadbox, LayerBarState& _Lay, const Figures& figures,
               const QStringList& texts, CommentKind comment, QByteArray& out);
    bool Save(RyCanvas Mycadbox, LayerBarState& _Lay, const Figures& figures,
              const QStringList& texts);
    bool Open(RyCanvas Mycadbox, LayerBarState& _Lay, uint8_t _Readtyp, bool Fjpgtobmp,
              uint8_t _Han, const RyLayerTarget* mainWindow, bool view,
              model::ProgramRecords* scratch);

    model::ProgramRecords& records_;
    QString error_;
    QString refusal_;
    bool refusalWarns_ = false; // a warning rather than an error
};

namespace model {

// The copy of the previous version kept when a drawing is saved over: the
// same name with the previous-copy extension of its type (".r$$" for a
// native drawing).
QString PreviousCopyName(const QString& drawingFile,
                         const QString& copyExtension = QStringLiteral(".r$$"));
// The periodic backup: the drawing's name with the extension ".rbk", or
// "noname.rbk" in `programFolder` for a drawing without a name.
QString PeriodicBackupName(const QString& drawingFile, const QString& programFolder);
// Copies an existing drawing file to its previous-copy name (overwriting it),
// through a temporary file. True when there was nothing to copy or the copy
// was made; otherwise the system's words for what failed go to `reason`.
bool KeepPreviousCopy(const QString& drawingFile,
                      const QString& copyExtension = QStringLiteral(".r$$"),
                      QString* reason = nullptr);

// True when `path` names a regular file of at most `maxBytes` bytes: the only
// kind of path a file named inside a drawing is opened from (a pipe or a
// device would never end or block the program).
bool IsBoundedRegularFile(const QString& path, int64_t maxBytes);

} // namespace model
