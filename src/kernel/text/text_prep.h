#pragma once
// Preparing a text of a figure-library drawing before it is drawn character
// by character: date and time placeholders become the current value,
// superscript and subscript markers are taken out and listed, and a text
// ending in a middle dot is spread over the extent it had with the dot.

#include <QString>

#include <cstdint>
#include <span>

// Marker kinds of TextScriptMarkers.
constexpr int32_t kScriptMarkerSuperscript = 1; // "^u"
constexpr int32_t kScriptMarkerSubscript = 2;   // "^d"

// Replaces a placeholder text ("$Y", "&m", "%d", ...) by the current date or
// time value. True when the text was one and was replaced.
bool TextPlaceholderReplace(QString& text);

// Removes the "^u" and "^d" markers, leftmost first, writing each one's kind
// and starting position to the next entries of `kinds` and `positions`. When
// the lists are full, further markers are still removed, without an entry.
// True when the text held a marker.
bool TextScriptMarkers(QString& text, std::span<int32_t> positions, std::span<int32_t> kinds);

// Both steps above, then the spread of a text ending in "・" or "･": the dots
// go and new pitches make the rest span the extent the text had with them.
// True when a placeholder was replaced or new pitches were computed (the
// layout length is then left alone); false with the layout length set to the
// prepared text's length in units otherwise.
bool TextAutoPrepare(QString& text, double& fullPitch, double& halfPitch, double fullAdvance,
                     double halfAdvance, int32_t& layoutLength, std::span<int32_t> positions,
                     std::span<int32_t> kinds);
