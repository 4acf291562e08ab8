#pragma once
// The start of every input of a target whose reader lives in a dialog: the
// widget application, every message box answered with its default instead
// of shown, and the input as a file of this process's scratch folder.

#include "gui_app.h"
#include "platform/message_box.h"
#include "scratch_file.h"

#include <QString>

#include <cstddef>

namespace fuzz {

// The file `name` of the scratch folder, holding `bytes`; empty when it
// could not be written.
inline QString DialogInputFile(const QString& name, const char* bytes, size_t size)
{
    WidgetApp();
    static const platform::MessageHandlerToken quiet = platform::InstallMessageHandler(
        [](const platform::MessageRequest& r) { return platform::DefaultAnswer(r); });
    const QString folder = ScratchFolder();
    if (folder.isEmpty() || !WriteWholeFile(folder + name, bytes, size))
        return {};
    return folder + name;
}

} // namespace fuzz
