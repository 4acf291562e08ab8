#pragma once
// The sizes that make a steel section, and the messages that refuse those
// that make none: a part of no thickness, a wall of half the side or more,
// flanges that meet, a radius the wall cannot carry. A size is refused at
// the first box at fault, and the message names that box by the caption
// the dialog shows for it, so that the user knows what to correct.
//
//     const SizeRefusal no = HSectionRefusal({H, B, tw, tf, r}, captions, HWeb::Required);
//     if (no) { tell(no.message); focusOn(no.box); }

#include <QString>

#include <array>

namespace members {

struct SizeRefusal {
    int box = -1;    // the index of the box at fault; -1 for a size that is a section
    QString message; // names the box
    explicit operator bool() const { return box >= 0; }
};

// The messages, each naming the box `box` (and `other`, the box it is
// measured against).
QString PositiveSizeMessage(const QString& box);
QString NonNegativeSizeMessage(const QString& box);
QString UnderHalfSizeMessage(const QString& box, const QString& other);
QString UnderSizeMessage(const QString& box, const QString& other);

using SectionSizes = std::array<double, 5>;
using SizeCaptions = std::array<QString, 5>;

// Whether an H may be typed without a web: the section-property listing
// takes tw 0 as the two flanges alone; a member to draw needs its web.
enum class HWeb { Required, Optional };

// H, B, tw, tf, r: H, B and tf above 0, tw above 0 (or 0 where the web is
// optional) and below B, 2·tf below H, r 0 or more; with a web, the two
// fillets of a side fit between the web and the flange tips and within the
// web's depth between the flanges.
SizeRefusal HSectionRefusal(const SectionSizes& s, const SizeCaptions& captions, HWeb web);
// H, B, t, r of a box tube: H, B and t above 0, 2·t below the smaller
// side, r 0 (sharp corners) or from t to half the smaller side.
SizeRefusal BoxTubeRefusal(const SectionSizes& s, const SizeCaptions& captions);
// D, t of a pipe: both above 0, 2·t below D.
SizeRefusal PipeRefusal(const SectionSizes& s, const SizeCaptions& captions);
// The first `count` sizes 0 or more (a solid of a zero side lists zeros).
SizeRefusal NonNegativeRefusal(const SectionSizes& s, const SizeCaptions& captions, int count);

} // namespace members
