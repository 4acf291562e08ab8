#pragma once
// The comment a file list shows beside a JWW drawing: the file's memo, read
// from the head of the file alone, so listing a folder of large drawings
// stays quick and never touches the open drawing's comment.

#include <QString>

// The memo that follows the signature "JwwData." and the version: for
// version 230 and from 300 on a string whose length is a Byte (0xFF: a Word
// follows, either form the reader knows), for the older versions below 230 a
// Word length and that many code page 932 bytes. Empty for any other file, a
// head that ends inside the memo, or what is no regular file (a pipe or a
// folder is never opened).
QString JwwListComment(const QString& path);
