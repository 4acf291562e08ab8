#pragma once
// JWK figure files made byte by byte for the tests and the fuzz seeds.

#include "exchange/jwk/jwk_reader.h"

#include "platform/byte_io.h"

#include <QByteArray>

#include <cstdint>

namespace jwktest {

// A JWK file built record by record; the header text goes into the second
// header half.
struct JwkBytes {
    platform::ByteWriter records;
    QByteArray pool;

    JwkBytes& line(float x1, float y1, float x2, float y2, uint8_t typ = 1, uint8_t col = 2,
                   uint8_t lay = 0, uint8_t flg1 = 0, uint16_t flg2 = 0)
    {
        records.f32(x1);
        records.f32(y1);
        records.f32(x2);
        records.f32(y2);
        records.u8(typ);
        records.u8(col);
        records.u8(lay);
        records.u8(flg1);
        records.u16(flg2);
        return *this;
    }
    JwkBytes& arc(float x, float y, float r, uint16_t h, int32_t st, int32_t et, int32_t tt,
                  uint8_t lay = 0)
    {
        records.f32(x);
        records.f32(y);
        records.f32(r);
        records.u16(h);
        records.i32(st);
        records.i32(et);
        records.i32(tt);
        records.u8(3);
        records.u8(4);
        records.u8(lay);
        records.u8(7);
        records.u8(8);
        records.u8(9);
        return *this;
    }
    JwkBytes& point(float x, float y, uint8_t lay = 0, uint8_t col = 5)
    {
        records.f32(x);
        records.f32(y);
        records.u8(lay);
        records.u8(col);
        records.u8(11);
        records.u8(12);
        return *this;
    }
    JwkBytes& text(float x1, float y1, float x2, float y2, uint8_t no = 3, uint8_t lay = 0,
                   uint16_t mflg1 = 0)
    {
        records.f32(x1);
        records.f32(y1);
        records.f32(x2);
        records.f32(y2);
        records.i32(12345);
        records.u8(no);
        records.u8(lay);
        records.u16(mflg1);
        return *this;
    }
    // The whole file under the header text given.
    QByteArray file(const QByteArray& headerText) const
    {
        QByteArray b(jwk::HeaderHalfSize, '\x5A'); // the first half is kept, not read
        QByteArray second = headerText.left(jwk::HeaderHalfSize);
        second.append(jwk::HeaderHalfSize - second.size(), '\0');
        return b + second + records.data() + pool;
    }
};

} // namespace jwktest
