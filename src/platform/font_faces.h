#pragma once
// The one table from the Windows face names that drawings, styles and the
// user interface carry to the Japanese fonts this system installs (IPA
// Gothic and Mincho, fixed-pitch and proportional). A leading "@" marks the
// vertical-writing form of a face; the family is the same.

#include <QFont>
#include <QString>
#include <QStringView>

namespace platform {

struct FontFaceMapping {
    const char16_t* face;   // as the program and its files write it
    const char16_t* family; // the installed family
};

// The known faces; looked up with full-width letters and spaces folded to
// their ASCII forms, spaces ignored and case ignored.
extern const FontFaceMapping kFontFaces[];
extern const size_t kFontFaceCount;

constexpr const char16_t* kDefaultFontFamily = u"IPAGothic";

// True when the face name starts with "@" (vertical writing).
bool IsVerticalFace(QStringView face);

// The face name without its "@".
QString HorizontalFace(QStringView face);

// The family to ask the font system for. A face of the table gives its IPA
// family. Any other face is taken as it stands when the font system knows it;
// otherwise a name that reads as a Mincho (明朝, "Mincho", "serif") gives
// IPAMincho, any other IPAGothic; a "P" before the style word or a
// "UI Gothic" gives the proportional family.
QString FontFamilyForFace(QStringView face);

// A font of that family, with IPAGothic behind it for missing glyphs.
QFont FontForFace(QStringView face);

} // namespace platform
