/*
 * Keeps fonts, their measures and the shaped glyphs of strings, so that repeated drawing need not
 * work them out again. Face finds or makes the entry for a font and size, and Layout then finds or
 * makes the string's entry inside that face. The advance is measured at once, but glyphs are
 * shaped only when a suitable device is given. Both levels are bounded by emptying them outright
 * when full, so references handed out earlier do not survive that, nor a change of resolution.
 */
#include "platform/text_layout_cache.h"

#include "platform/gdi_canvas.h"

#include <QChar>
#include <QPaintDevice>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <tuple>

namespace platform {

// A weight of zero or less means 400 and others are held to 1 to 1000, the range QFont accepts.
// Face builds its key with the same limits, so the two must change together.
QFont QtFontOf(const TFont& f, int pixelSize)
{
    QFont q;
    if (!f.Name.isEmpty())
        q.setFamily(f.Name);
    q.setPixelSize(std::max(1, pixelSize));
    const int w = f.Weight <= 0 ? 400 : std::clamp(f.Weight, 1, 1000);
    q.setWeight(QFont::Weight(w));
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.StrikeOut);
    return q;
}

namespace {

// Whether drawText lays the string out as one left-to-right line with
// nothing but glyphs: no control characters, tabs, objects, line breaks or
// characters that would turn the order.
bool PlainLeftToRight(const QString& text)
{
    // Goes by whole code points, so a surrogate pair is judged as the one character it encodes.
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFC || c == 0x2028 ||
            c == 0x2029)
            return false;
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
        case QChar::DirB:
        case QChar::DirS: return false;
        default: break;
        }
    }
    return true;
}

// The glyphs of `text` as drawText would place them, into `out`.
void ShapeString(const QString& text, const QFont& font, const QPaintDevice* device,
                 CachedTextLayout& out)
{
    // Set before any test, so a string that turns out unfit is not tried again; it stays without
    // usable glyphs and keeps its advance.
    out.shaped = true;
    if (text.isEmpty() || font.underline() || font.strikeOut() || font.overline() ||
        !PlainLeftToRight(text))
        return;
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setLineWidth(1e6);
    layout.endLayout();
    // The length is in UTF-16 units, as is text.size(); a line that holds less than the whole
    // string is turned down.
    if (layout.lineCount() != 1 || line.textStart() != 0 || line.textLength() != text.size())
        return;
    // One run: one script item in one font, so drawText draws it in one
    // piece from the start of the base line.
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.size() != 1)
        return;
    QGlyphRun run = runs.front();
    if (!run.rawFont().isValid() || run.glyphIndexes().isEmpty() || run.isRightToLeft() ||
        run.overline() || run.underline() || run.strikeOut())
        return;
    // Moves the glyphs so that the base line lies at y = 0: with the line at 0 and an ascent of
    // 12, a glyph at y = 12 ends at 0. The caller can then place the run by its base line.
    const double base = line.y() + line.ascent();
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions)
        p.ry() -= base;
    run.setPositions(positions);
    out.glyphs = run;
    out.usable = true;
}

} // namespace

CachedTextFace::CachedTextFace(const QFont& f)
    : font(f), ascent(QFontMetricsF(f).ascent()), descent(QFontMetricsF(f).descent()),
      averageCharWidth(QFontMetricsF(f).averageCharWidth()), metrics_(f)
{
}


struct TextLayoutCache::Faces {
    struct Key {
        QString family;
        int pixelSize;
        int weight;
        bool italic, underline, strikeOut;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return qHashMulti(0, k.family, k.pixelSize, k.weight, k.italic, k.underline,
                              k.strikeOut);
        }
    };
    // The faces are held by pointer, so their addresses stay the same when the map grows; last
    // stays valid until the map is cleared.
    std::unordered_map<Key, std::unique_ptr<CachedTextFace>, KeyHash> map;
    // The face asked for last: a redraw asks for one face many times in a row.
    Key lastKey;
    CachedTextFace* last = nullptr;
};

TextLayoutCache::TextLayoutCache() : faces_(std::make_unique<Faces>()) {}
TextLayoutCache::~TextLayoutCache() = default;

CachedTextFace& TextLayoutCache::Face(const TFont& f, int pixelSize)
{
    // Equal fonts must give equal keys: sizes 0 and 1 share a face, as do weights 0 and 400, or
    // 1000 and 1200.
    const Faces::Key key{f.Name,
                      std::max(1, pixelSize),
                      f.Weight <= 0 ? 400 : std::clamp(f.Weight, 1, 1000),
                      f.Italic,
                      f.Underline,
                      f.StrikeOut};
    Faces& fs = *faces_;
    // The pointer is tested first because lastKey means nothing until a face has been stored.
    if (fs.last && fs.lastKey == key)
        return *fs.last;
    auto it = fs.map.find(key);
    if (it == fs.map.end()) {
        // Drops every face, with its strings and last; the emplace below then sets the iterator
        // anew.
        if (fs.map.size() >= kMaxFaces)
            Clear();
        auto face = std::make_unique<CachedTextFace>(QtFontOf(f, pixelSize));
        it = fs.map.emplace(key, std::move(face)).first;
    }
    fs.lastKey = key;
    fs.last = it->second.get();
    return *fs.last;
}

const CachedTextLayout& TextLayoutCache::Layout(CachedTextFace& face, const QString& text,
                                                const QPaintDevice* device, bool shapeAnyDevice)
{
    auto it = face.layouts_.find(text);
    if (it == face.layouts_.end()) {
        // The limit counts the strings of all faces together. Only the layouts are dropped, not
        // the faces, so the caller's face remains valid.
        if (strings_ >= kMaxStrings) {
            for (auto& [key, f] : faces_->map)
                f->layouts_.clear();
            strings_ = 0;
        }
        CachedTextLayout l;
        l.advance = face.metrics_.horizontalAdvance(text);
        it = face.layouts_.emplace(text, std::move(l)).first;
        ++strings_;
    }
    CachedTextLayout& l = it->second;
    // Separate from the making of the entry, so a string first measured without a device can still
    // gain its glyphs on a later call.
    if (!l.shaped && device && (shapeAnyDevice || device->devType() == QInternal::Image))
        ShapeString(text, face.font, device, l);
    return l;
}

void TextLayoutCache::Clear()
{
    faces_->map.clear();
    faces_->last = nullptr;
    strings_ = 0;
}

// Must run before Face and Layout when the target changes, as a difference in any of the three
// values discards everything cached.
void TextLayoutCache::UseResolution(int dpiX, int dpiY, int deviceKind)
{
    if (dpiX == dpiX_ && dpiY == dpiY_ && deviceKind == deviceKind_)
        return;
    Clear();
    dpiX_ = dpiX;
    dpiY_ = dpiY;
    deviceKind_ = deviceKind;
}

std::size_t TextLayoutCache::FaceCount() const { return faces_->map.size(); }

} // namespace platform
