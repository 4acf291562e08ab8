// Batch files of external transformations: any bytes, written to a file,
// read as a batch's directives (the whole file, then the branch the first
// byte names) and as the comment the batch file chooser lists. Every count
// stays within its table, every slot in use has a number and a prompt, and
// the comment of the file is that of its lines, without blanks at its ends.
#include "exchange/transform/transform_directives.h"
#include "kernel/strings.h"

#include "scratch_file.h"
#include "require.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;

void CheckFields(const TGaibuhen& g)
{
    Require(g.jwbat_han() == 0 || g.jwbat_han() == 2, "marker");
    Require(g.Deta_Sentaku() <= 5, "selection kind");
    Require(g.Sakuzyo_han() <= 4, "deletion");
    Require(g.karisenDasu() <= 3, "pick kind");
    Require(g.Sitei_kazu() <= TGaibuhen::PointSlots, "point slots");
    Require(g.Zikou_kazu() <= TGaibuhen::OptionSlots, "option inputs");
    Require(g.Zikou_Btnkazu() <= TGaibuhen::OptionSlots, "option buttons");
    Require(g.Hm_Han() <= TGaibuhen::MenuParts, "branch parts");
    Require(g.Roop_kazu() < 100, "repeat count");
    Require(g.Roop_kazu() <= g.Sitei_kazu(), "repeat slots");
    for (int k = 0; k < g.Sitei_kazu(); ++k) {
        Require(g.SiteitenNo[k] >= 0 && g.SiteitenNo[k] < 100, "point number");
        Require(!Trim(g.Siteitenstr[k]).isEmpty(), "point prompt");
    }
    for (int j = 0; j < g.Zikou_kazu(); ++j)
        Require(!Trim(g.Zikoustr[j]).isEmpty(), "option input text");
    for (int j = 0; j < g.Zikou_Btnkazu(); ++j)
        Require(!Trim(g.ZikouBtnstr[j]).isEmpty(), "option button text");
    if (g.jwbat_han() == 0)
        Require(g.Sitei_kazu() == 0 && g.Deta_Sentaku() == 0 && g.Zikou_kazu() == 0,
                "a file without the marker gives nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = fuzz::WriteScratchFile("transform_directives_fuzz-XXXXXX", data, size);
    if (file.isEmpty())
        return 0;
    TGaibuhen g;
    if (!g.BatAdd(file))
        return 0;
    CheckFields(g);
    const uint8_t branch = size > 0 ? static_cast<uint8_t>(data[0] % 10) : 0;
    g.BatDataBun(branch);
    CheckFields(g);
    g.cls();
    Require(g.Sitei_kazu() == 0 && g.Komento().isEmpty() && g.Siteitenstr[0].isEmpty(), "cls");

    const QString comment = transform::BatchFileComment(g.lines());
    Require(comment == transform::BatchFileCommentOf(file), "comment of the file");
    Require(comment == Trim(comment), "comment trimmed");

    // The branch menu's split, as the directives and the panel take it.
    const QString line = g.lines().isEmpty() ? QString() : g.lines().first();
    std::array<QString, 10> parts;
    for (int rounds : {61, 10}) {
        const int n = TGaibuhen::BarBun(line, parts, 9, rounds);
        Require(n >= 0 && n <= 10, "split count");
        for (int i = n; i < 10 && n > 1; ++i)
            Require(parts[i].isEmpty(), "parts past the count");
    }
    return 0;
}
