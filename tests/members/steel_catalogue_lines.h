#pragma once
// Listing lines written as UTF-16 literals in the catalogue's tests.

#include <QString>
#include <QStringList>

#include <initializer_list>

inline QStringList CatalogueLines(std::initializer_list<const char16_t*> lines)
{
    QStringList out;
    for (const char16_t* s : lines)
        out << QString::fromUtf16(s);
    return out;
}
