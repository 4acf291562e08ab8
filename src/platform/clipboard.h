#pragma once
// The clipboard as the program uses it: blocks of bytes under formats
// registered by name ("Rystock00", ...), each name a MIME type of its own
// (application/x-rystock00), so every running instance of the program agrees
// on it. Setting one format keeps every other format the clipboard holds: the
// three figure stocks live side by side, and a stock never wipes out the text
// or picture another program put there.
//
// Where the contents live is a backend: the system clipboard through Qt, or a
// plain in-memory stand-in for tests and fuzzing.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

class QImage;
class QMimeData;

namespace platform {

// The clipboard cannot be reached (no GUI application, or the system refused).
class ClipboardError : public std::runtime_error {
public:
    explicit ClipboardError(const std::string& what) : std::runtime_error(what) {}
};

class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    // The current contents, or null when the clipboard holds nothing. The
    // pointer is valid until the next call. ClipboardError when the clipboard
    // cannot be reached.
    virtual const QMimeData* contents() = 0;
    // Replaces the whole contents. ClipboardError when the clipboard cannot
    // be reached (the data is then dropped).
    virtual void replace(std::unique_ptr<QMimeData> data) = 0;
};

// The desktop's clipboard (QGuiApplication::clipboard()).
class SystemClipboardBackend final : public ClipboardBackend {
public:
    const QMimeData* contents() override;
    void replace(std::unique_ptr<QMimeData> data) override;
};

// Contents held in this object only.
class MemoryClipboardBackend final : public ClipboardBackend {
public:
    MemoryClipboardBackend();
    ~MemoryClipboardBackend() override;
    const QMimeData* contents() override;
    void replace(std::unique_ptr<QMimeData> data) override;

private:
    std::unique_ptr<QMimeData> data_;
};

class Clipboard {
public:
    explicit Clipboard(ClipboardBackend& backend) : backend_(backend) {}

    // The program's clipboard, over the system backend.
    static Clipboard& System();

    // The MIME type of a format registered by name: "Rystock01" gives
    // "application/x-rystock01".
    static QString RegisteredFormatMimeType(const QString& formatName);

    // The data held under the named format; nullopt when the clipboard holds
    // none. ClipboardError when the clipboard cannot be reached.
    std::optional<QByteArray> GetData(const QString& formatName);

    // Puts the data under the named format. Every other format the clipboard
    // holds stays as it is; only this one is replaced. ClipboardError when
    // the clipboard cannot be reached.
    void SetData(const QString& formatName, const QByteArray& data);

    // Replaces everything the clipboard holds by one picture in two forms:
    // the vector form (SVG, "image/svg+xml") and the pixel form. ClipboardError
    // when the clipboard cannot be reached.
    void SetPicture(const QByteArray& svg, const QImage& image);
    // The picture held: the pixel form when there is one, else the vector
    // form drawn at its own size on white. Null when the clipboard holds
    // neither. ClipboardError when the clipboard cannot be reached.
    QImage GetPicture();
    // Replaces everything the clipboard holds by plain text.
    void SetText(const QString& text);
    // The plain text held; nullopt when the clipboard holds none.
    std::optional<QString> GetText();

    ClipboardBackend& backend() { return backend_; }

private:
    ClipboardBackend& backend_;
};

} // namespace platform
