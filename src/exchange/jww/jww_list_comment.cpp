#include "exchange/jww/jww_list_comment.h"

#include "exchange/jww/jww_file.h"
#include "model/program_records.h"

#include <exception>

QString JwwListComment(const QString& path)
{
    try {
        JwwDocument scratch;
        RFirstSeta seta;
        if (!jwwCheck(path, scratch, seta))
            return {};
        return seta.JwFile_Koment;
    } catch (const std::exception&) {
        // A file too large to hold lists without its memo.
        return {};
    }
}
