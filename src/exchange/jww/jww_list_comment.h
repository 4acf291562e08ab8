#pragma once
// The comment a file list shows beside a JWW drawing: the file's memo, as
// the header check finds it. The check is given a document and a comment
// record of its own, so listing never touches the open drawing's comment.

#include <QString>

// The memo of a JWW file the header check accepts; empty for any other
// file (a pipe or a folder is never opened).
QString JwwListComment(const QString& path);
