#pragma once
// The line types a DXF file's table defines (its LTYPE entries). One of
// dashes, gaps and dots alone is kept as the file defined it
// (DxfLineTypeKept): its figures are drawn in the nearest of this
// program's line types and a DXF save gives them back in it. One with
// shapes or texts, or of more elements than the format allows, is not
// kept: its figures are drawn solid and told.

#include "model/document_settings.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace dxf {

class LineTypeEntries {
public:
    // The entries kept go to `kept`; `text` decodes a name or description.
    LineTypeEntries(std::vector<DxfLineTypeKept>& kept, const std::function<QString(QByteArrayView)>& text)
        : kept_(kept), text_(text)
    {
    }
    // An entry begins; the one before is complete.
    void open();
    bool inEntry() const { return open_; }
    void pair(int code, QByteArrayView v);
    // Completes the entry begun last, if any: true where it was kept.
    bool close();
    // The entry kept of a name (decoded, in any case), -1 for none.
    int32_t find(const QString& name) const;

private:
    std::vector<DxfLineTypeKept>& kept_;
    const std::function<QString(QByteArrayView)>& text_;
    QHash<QString, int32_t> byFoldedName_;
    DxfLineTypeKept entry_;
    bool open_ = false;
    // The entry has an element that is a shape or a text, or a value that
    // is no number where one is due.
    bool notPlain_ = false;
};

} // namespace dxf
