#pragma once
// Small metafiles built byte by byte for the tests that place, paint and
// print them.

#include "platform/byte_io.h"

#include <QByteArray>

#include <cstdint>
#include <initializer_list>

namespace metafiletest {

// The 18-byte Windows metafile header and the records of `body`.
inline QByteArray WindowsMetafile(const QByteArray& body, int objects)
{
    platform::ByteWriter w;
    for (int v : {1, 9, 0x0300})
        w.u16(uint16_t(v));
    w.u32(uint32_t(9 + body.size() / 2));
    w.u16(uint16_t(objects));
    w.u32(8);
    w.u16(0);
    w.bytes(body);
    return w.take();
}

// The records of a 1000 by 500 picture: a red rectangle with a blue outline
// over its left half, and a blue line across the middle of its right half.
// With `window`, they begin by setting up that window as their frame.
inline QByteArray RectangleAndLineRecords(bool window)
{
    platform::ByteWriter body;
    auto rec = [&body](uint16_t function, std::initializer_list<int> words) {
        body.u32(uint32_t(3 + words.size()));
        body.u16(function);
        for (int v : words)
            body.i16(int16_t(v));
    };
    if (window) {
        rec(0x020B, {0, 0});                // window origin (0, 0)
        rec(0x020C, {500, 1000});           // window extent 1000 x 500
    }
    rec(0x02FC, {0, 0x00FF, 0x0000, 0});    // solid red brush, object 0
    rec(0x012D, {0});
    rec(0x02FA, {0, 1, 0, 0x0000, 0x00FF}); // blue pen, object 1
    rec(0x012D, {1});
    rec(0x041B, {500, 500, 0, 0});          // rectangle (0, 0)-(500, 500)
    rec(0x0214, {250, 500});                // move to (500, 250)
    rec(0x0213, {250, 1000});               // line to (1000, 250)
    rec(0x0000, {});
    return body.take();
}

// The picture above with a placeable header giving its 1000 by 500 frame.
inline QByteArray RectangleAndLineWmf()
{
    platform::ByteWriter w;
    w.u32(0x9AC6CDD7u);
    for (int v : {0, 0, 0, 1000, 500, 1000, 0, 0})
        w.i16(int16_t(v));
    uint16_t sum = 0;
    for (int k = 0; k < 10; ++k)
        sum ^= uint16_t(uint8_t(w.data()[2 * k]) | (uint8_t(w.data()[2 * k + 1]) << 8));
    w.u16(sum);
    w.bytes(WindowsMetafile(RectangleAndLineRecords(false), 2));
    return w.take();
}

// The same picture as a plain Windows metafile: no placeable header, its
// frame the window its first records set up.
inline QByteArray PlainRectangleAndLineWmf()
{
    return WindowsMetafile(RectangleAndLineRecords(true), 2);
}

} // namespace metafiletest
