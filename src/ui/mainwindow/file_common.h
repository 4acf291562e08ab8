#pragma once
// What the main window's open, save and backup routines share: the file
// types by extension, and the question before a drawing with figures is
// dropped.

#include "ui/mainwindow/file_chooser.h"

#include <QString>

class QComboBox;
class TcadBox;
class TLeiya;

namespace ui {

class TFRycad1;

// The extension of a file name as the file commands compare it: from the
// last "." of the name (not of its folder), with the dot, lower-cased; empty
// when the name has none.
QString LowerFileExtension(const QString& fileName);

// The drawing types by extension.
enum class DrawingType {
    Native,  // ".ryj"
    Jww,     // ".jww"
    Jwc,     // ".jwc"
    Dxf,     // ".dxf"
    Unknown, // anything else
};
DrawingType DrawingTypeOf(const QString& lowerExtension);

// True when the file names a drawing type the program reads and writes;
// otherwise a message says that such a file cannot be opened (`saving`
// false) or written.
bool AcceptDrawingType(const QString& fileName, bool saving);

// True for the extensions of picture files that a drop places as a picture.
bool IsPictureExtension(const QString& lowerExtension);

// Why a drawing file cannot even be handed to its reader (missing, no
// regular file, not readable); empty when it can. The readers tell of a file
// they refuse by its content themselves.
QString UnreadableDrawingReason(const QString& fileName);
// "<file> を開けません。" with the reason on its own line.
void ShowOpenFailure(const QString& fileName, const QString& reason);

// "現図面が破棄されますがよろしいですか？" when the drawing holds figures: true
// when it may be dropped (no figures, or Yes).
bool ConfirmDiscard(TFRycad1& w);

// The request of the drawing browser of the open and save-as commands: the
// stored folder, the last kind and sort state, the main canvas and where the
// browser lies.
FileChooserRequest DrawingBrowserRequest(TFRycad1& w);
// Keeps what the browser gives back whether a file was chosen or not: the
// kind it ended with and its sort state.
void KeepBrowserState(TFRycad1& w, const FileChooserAnswer& answer);

// Shows the file panel when no file panel is the current panel, as after
// every opening and saving through the file commands.
void ShowFilePanel(TFRycad1& w);

// Every group and layer editable, group 0 layer 0 the write position: the
// layer states of a new drawing and of an opened DXF drawing.
void ResetLayerStates(TcadBox& cad, TLeiya& bar);

// The paper box shows the drawing's paper number; the box lists the papers
// without the empty numbers 5-7.
void ShowPaper(QComboBox& box, int paperNo);

// Every layer and group name a single blank, as a new drawing has them.
void BlankLayerNames();

// The folder of a file, with a trailing "/", as the window keeps it in
// SaveFilePath.
QString FolderOf(const QString& fileName);

} // namespace ui
