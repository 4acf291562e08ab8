#pragma once
// The comment a file list shows beside a JWC drawing, from the file's first
// header area alone.

#include <QByteArrayView>
#include <QString>

namespace jwc {

// Characters 41 to 103 of the first header area read as code page 932 text
// that ends at its first zero byte.
QString ListCommentOfHeader(QByteArrayView head);
// The same from a file; empty when it is no regular file or cannot be read.
QString ListComment(const QString& path);

} // namespace jwc
