#pragma once
// The file chooser of the main window's open and save commands. The window
// asks through a replaceable function, so tests answer it from a script and
// the program shows the toolkit's file dialog.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
class TcadBox;

namespace ui {

struct FileChooserRequest {
    bool save = false;   // save mode: a name that may not exist yet
    QString presetName;  // the name offered in save mode (may be empty)
    QString folder;      // where the chooser starts when no name is offered
    // The chooser's own title and file types ("name (*.a *.b)" each, the
    // first chosen at start); empty: the drawing types of the open and save
    // commands.
    QString title;
    QStringList filters;
    // Save mode with own file types: the extension (without its dot) a name
    // chosen without one gets.
    QString defaultSuffix;

    // What the drawing browser of the window's open and save-as needs
    // beside the above (other choosers leave them unset):
    const TcadBox* mainCanvas = nullptr; // display settings and paper of the previews
    QWidget* placeOver = nullptr;        // the browser covers this widget
    int kind = 0;                        // drawing kind the browser starts with (0-3)
    int sortColumn = 0;                  // sort state of the previous browser
    bool sortDescending = false;
    QString comment;                     // save mode: the drawing's comment, to edit
    // Open mode: asked before a chosen drawing replaces the one shown; false
    // keeps the browser open.
    std::function<bool()> confirmOpen;
};

struct FileChooserAnswer {
    bool chosen = false; // false: the user cancelled
    QString fileName;    // full name of the chosen file
    int filterIndex = 0; // the file type chosen, as an index of the request's filters
    // Given back by the drawing browser, whether a file was chosen or not:
    // the kind last chosen and the sort state; in save mode with a name
    // accepted, the comment as edited.
    std::optional<int> kind{};
    std::optional<int> sortColumn{};
    bool sortDescending = false;
    std::optional<QString> comment{};
};

using FileChooser = std::function<FileChooserAnswer(QWidget* owner, const FileChooserRequest&)>;

// The folder when it exists, else the user's home folder: where a chooser
// starts for a stored folder.
QString ExistingFolderOrHome(const QString& folder);

// The toolkit's file dialog over the drawing types the program knows; in
// save mode a name without an extension gets the extension of the type
// chosen (".ryj" for all files).
FileChooserAnswer ShowFileDialog(QWidget* owner, const FileChooserRequest& request);

} // namespace ui
