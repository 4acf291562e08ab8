// The life of a JWW document: emptied between uses, given the values of a
// new drawing before a save.

#include "exchange/jww/jww_document.h"

#include "exchange/jww/jww_archive.h"
#include "exchange/jww/jww_header_table.h"

// Empties a document's names, records and pictures in place, and fills a header for a new drawing
// by handing the header table a visitor that assigns the values.
void ClearJwwGlobals(JwwDocument& doc)
{
    JWWHead& h = doc.JWWHd;
    h.m_strMemo.clear();
    for (JwString& s : h.m_aStrLayName)
        s.clear();
    for (JwString& s : h.m_aStrGLayName)
        s.clear();
    for (JWWPrtPen2& p : h.m_PrtPenSxf)
        p.m_astrUDColorName.clear();
    for (JWWLType4& l : h.m_alLType4Sxf)
        l.m_astrUDLTypeName.clear();
    EmptyRecords(doc.records());
    // The pictures are not among the seven arrays records() hands out, so they need emptying on
    // their own.
    doc.JwwImage = {};
}

namespace {

// The field's type picks the overload; the field comes by reference, so the assignment lands in
// the header itself.
struct SetNewValue {
    void operator()(const jwwheader::Row&, uint32_t& field, uint32_t value) const { field = value; }
    void operator()(const jwwheader::Row&, double& field, double value) const { field = value; }
    void operator()(const jwwheader::Row&, JwString& field, const char* value) const
    {
        field = JwString(value);
    }
};

} // namespace

void InitJwwHeader(JwwDocument& doc)
{
    doc.JWWHd.head = QByteArrayLiteral("JwwData.");
    // Version times 100, so 700 is format 7.00; reading an older file replaces it, while fields
    // that file lacks keep the values set below.
    doc.JWWHd.JW_DATA_VERSION = 700;
    jwwheader::VisitHeader(doc.JWWHd, SetNewValue{});
}
