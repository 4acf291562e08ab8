#pragma once
// Fonts, their metrics and the shaped glyphs of the strings a canvas writes,
// kept between drawings. A redraw writes the same few characters in the same
// few fonts thousands of times (each display run of a text is one
// character), and finding the font, measuring and shaping the string again
// costs several times more than putting its glyphs on the surface.
//
// Nothing here depends on where or at what angle a string is written, only
// on the font and the string, so an entry stays right across pans, turns and
// redraws. A font setting that changes (face, size, weight, slant) asks for
// another entry; the cache is bounded, and drops everything when it fills.
// Like the canvas that owns it, a cache is used by one thread: Qt's fonts
// belong to the thread that made them.

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QString>

#include <cstddef>
#include <memory>
#include <unordered_map>

class QPaintDevice;

namespace platform {

struct TFont;

// One string in one font.
struct CachedTextLayout {
    double advance = 0; // QFontMetricsF::horizontalAdvance of the string
    // The string's glyphs as one run, positioned from the start of its base
    // line, when the run draws exactly what QPainter::drawText draws (one
    // item in one font, left to right, no decoration); otherwise `usable` is
    // false and the string is written through drawText. Shaped for images,
    // and for the other devices where asked.
    bool shaped = false;
    bool usable = false;
    QGlyphRun glyphs;
};

// One font as the canvas asks for it, with the metrics the canvas reads.
class CachedTextFace {
public:
    CachedTextFace(const QFont& font);
    const QFont font;
    const double ascent, descent, averageCharWidth;

    std::size_t size() const { return layouts_.size(); } // strings kept

private:
    friend class TextLayoutCache;
    struct Hash {
        std::size_t operator()(const QString& s) const { return qHash(s); }
    };
    QFontMetricsF metrics_;
    std::unordered_map<QString, CachedTextLayout, Hash> layouts_;
};

class TextLayoutCache {
public:
    TextLayoutCache();
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    // The font `f` describes at `pixelSize` pixels. The reference holds
    // until the next call of Face or Clear.
    CachedTextFace& Face(const TFont& f, int pixelSize);
    // The layout of `text` in `face`; `device` is the image it will be drawn
    // on (its resolution chooses the font's engine, as the painter's), or,
    // with `shapeAnyDevice`, whatever device the run will be drawn on. The
    // reference holds until the next call of Layout, Face or Clear.
    const CachedTextLayout& Layout(CachedTextFace& face, const QString& text,
                                   const QPaintDevice* device, bool shapeAnyDevice = false);
    void Clear();
    // The fonts are made for one resolution and kind of device (an image, a
    // printer's page; QPaintDevice::devType): another one empties the cache.
    void UseResolution(int dpiX, int dpiY, int deviceKind = 0);
    std::size_t FaceCount() const;

    std::size_t StringCount() const { return strings_; }

    // Bounds: the cache keeps at most this many strings over all its faces
    // (a few megabytes), and this many faces; past either it starts again
    // empty (of strings, or of everything).
    static constexpr std::size_t kMaxStrings = 16384;
    static constexpr std::size_t kMaxFaces = 64;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
    std::size_t strings_ = 0;
    int dpiX_ = 0, dpiY_ = 0, deviceKind_ = 0;
};

// The Qt font a logical font gives at `pixelSize` pixels.
QFont QtFontOf(const TFont& f, int pixelSize);

} // namespace platform
