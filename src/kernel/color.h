#pragma once
// Colours as the drawings and settings keep them: 0x00BBGGRR, red in the low
// byte. They become Qt colours only when something is drawn.

#include <QColor>
#include <QRgb>

#include <cstdint>

using TColor = uint32_t;

constexpr int TColorRed(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int TColorGreen(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int TColorBlue(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr TColor RgbToTColor(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The opaque Qt colour of a TColor (the high byte is ignored).
constexpr QRgb TColorToQRgb(TColor c)
{
    return 0xFF000000u | (static_cast<QRgb>(TColorRed(c)) << 16) |
           (static_cast<QRgb>(TColorGreen(c)) << 8) | static_cast<QRgb>(TColorBlue(c));
}

constexpr TColor QRgbToTColor(QRgb c) { return RgbToTColor(qRed(c), qGreen(c), qBlue(c)); }

inline QColor TColorToQColor(TColor c) { return QColor::fromRgb(TColorToQRgb(c)); }
