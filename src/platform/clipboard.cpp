#include "platform/clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QThread>

namespace platform {

namespace {

const QString kQtImageMime = QStringLiteral("application/x-qt-image");
const QString kColorMime = QStringLiteral("application/x-color");

QClipboard* ReachableClipboard()
{
    // Without a GUI application Qt has no clipboard (with a bare core
    // application it would even crash), and the clipboard belongs to the
    // thread of the application.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr)
        throw ClipboardError("the clipboard needs a GUI application");
    if (QThread::currentThread() != app->thread())
        throw ClipboardError("the clipboard is used from the main thread only");
    QClipboard* clip = QGuiApplication::clipboard();
    if (clip == nullptr)
        throw ClipboardError("the clipboard cannot be opened");
    return clip;
}

// A copy of every format of `from`. Pictures and colours are held as values
// rather than bytes, so they are carried over as values.
std::unique_ptr<QMimeData> CopyOf(const QMimeData* from)
{
    auto to = std::make_unique<QMimeData>();
    if (from == nullptr)
        return to;
    const QStringList formats = from->formats();
    for (const QString& format : formats) {
        if (format == kQtImageMime || format == kColorMime)
            continue;
        to->setData(format, from->data(format));
    }
    if (from->hasImage())
        to->setImageData(from->imageData());
    if (from->hasColor())
        to->setColorData(from->colorData());
    return to;
}

} // namespace

// ---- System ----

const QMimeData* SystemClipboardBackend::contents()
{
    return ReachableClipboard()->mimeData(QClipboard::Clipboard);
}

void SystemClipboardBackend::replace(std::unique_ptr<QMimeData> data)
{
    QClipboard* clip = ReachableClipboard();
    clip->setMimeData(data.release(), QClipboard::Clipboard); // the clipboard owns it now
}

// ---- Memory ----

MemoryClipboardBackend::MemoryClipboardBackend() = default;
MemoryClipboardBackend::~MemoryClipboardBackend() = default;

const QMimeData* MemoryClipboardBackend::contents() { return data_.get(); }

void MemoryClipboardBackend::replace(std::unique_ptr<QMimeData> data) { data_ = std::move(data); }

// ---- Clipboard ----

Clipboard& Clipboard::System()
{
    static SystemClipboardBackend backend;
    static Clipboard clipboard(backend);
    return clipboard;
}

QString Clipboard::RegisteredFormatMimeType(const QString& formatName)
{
    return QStringLiteral("application/x-") + formatName.toLower();
}

std::optional<QByteArray> Clipboard::GetData(const QString& formatName)
{
    const QString mime = RegisteredFormatMimeType(formatName);
    const QMimeData* held = backend_.contents();
    if (held == nullptr || !held->hasFormat(mime))
        return std::nullopt;
    return held->data(mime);
}

void Clipboard::SetData(const QString& formatName, const QByteArray& data)
{
    // The new contents are built before the old ones are handed back: the
    // clipboard deletes its previous data when it takes the new.
    std::unique_ptr<QMimeData> next = CopyOf(backend_.contents());
    next->setData(RegisteredFormatMimeType(formatName), data);
    backend_.replace(std::move(next));
}

void Clipboard::SetPicture(const QByteArray& svg, const QImage& image)
{
    auto next = std::make_unique<QMimeData>();
    next->setData(QStringLiteral("image/svg+xml"), svg);
    next->setImageData(image);
    backend_.replace(std::move(next));
}

QImage Clipboard::GetPicture()
{
    const QMimeData* data = backend_.contents();
    if (data == nullptr)
        return QImage();
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull())
            return image;
    }
    const QString svgType = QStringLiteral("image/svg+xml");
    if (!data->hasFormat(svgType))
        return QImage();
    QSvgRenderer svg(data->data(svgType));
    const QSize size = svg.defaultSize();
    if (!svg.isValid() || size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

void Clipboard::SetText(const QString& text)
{
    auto next = std::make_unique<QMimeData>();
    next->setText(text);
    backend_.replace(std::move(next));
}

std::optional<QString> Clipboard::GetText()
{
    const QMimeData* held = backend_.contents();
    if (held == nullptr || !held->hasText())
        return std::nullopt;
    return held->text();
}

} // namespace platform
