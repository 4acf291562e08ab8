#pragma once
// Colours as the drawings, settings and drawing calls keep them: 0x00BBGGRR,
// red in the low byte. The high byte is not a colour and is ignored when
// drawing. They become Qt colours only when something is drawn.

#include <QRgb>

#include <cstdint>

using TColor = std::uint32_t;

namespace platform {

// TColor (0x00BBGGRR) to an opaque QRgb (0xAARRGGBB) and back.
constexpr QRgb TColorToRgb(TColor c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

constexpr TColor RgbToTColor(QRgb c)
{
    return ((c >> 16) & 0xFFu) | (c & 0xFF00u) | ((c & 0xFFu) << 16);
}

} // namespace platform
