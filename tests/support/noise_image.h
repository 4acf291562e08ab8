#pragma once
// An image of random opaque pixels: a surface under XOR drawings where any
// pixel left changed, or changed back wrongly, shows.

#include <QImage>

#include <random>

inline QImage NoiseImage(int w, int h, unsigned seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    std::mt19937 gen(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, 0xFF000000u | (gen() & 0xFFFFFF));
    return img;
}
