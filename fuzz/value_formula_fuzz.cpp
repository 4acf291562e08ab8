// The formula lists of the formula dialog ("計算式選択"), of any bytes; the
// first byte chooses the file, the rest is its content.
// Even: a list file of the dialog's "ファイルを開く" (a byte-order mark, else
// code page 932): the list holds exactly the file's lines, and saved through
// "ファイル保存" and opened again, the same lines (unless a UTF-16 file held a
// surrogate without its pair, which no file written can).
// Odd: "K_List.ini" of the program folder: the registered formulas are those
// "Total" counts of the "dataN" keys, no more than the section has keys; the
// dialog opens on exactly them; preset with the settings read and registered
// ("登録"), the file reads back as the same list, the settings the dialog
// could show (a number beyond its list shows none) and every other section
// as it was.
#include "dialog_input.h"
#include "kernel/parse.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "require.h"
#include "ui/dialogs/text_lines_file.h"
#include "ui/dialogs/value_formula_dialog.h"
#include "ui/dialogs/value_formula_file.h"
#include "ui/mainwindow/klist_file.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using fuzz::Require;
using platform::IniFile;

bool WellFormed(const QStringList& lines)
{
    return std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.isValidUtf16(); });
}

QStringList Shown(const ui::TFtani2& d)
{
    QStringList items;
    for (int i = 0; i < d.ListBox1->count(); ++i)
        items << d.ListBox1->item(i)->text();
    return items;
}

// Every key of every section but the formula dialog's two, with its value.
QStringList OtherSettings(const IniFile& ini)
{
    QStringList all;
    for (const QString& s : ini.sections()) {
        if (s.compare(u"siki_set", Qt::CaseInsensitive) == 0 ||
            s.compare(u"siki_list", Qt::CaseInsensitive) == 0)
            continue;
        for (const QString& k : ini.readSection(s))
            all << s + u'\x1f' + k + u'\x1f' + ini.readString(s, k);
    }
    return all;
}

void ListFile(const QString& file, const QString& again)
{
    // One dialog for the process: a user opens file after file in one.
    static ui::TFtani2 dialog(nullptr, false);
    QStringList lines;
    Require(ui::ReadTextLinesOrTell(file, lines), "a list file reads");
    Require(dialog.LoadList(file), "the dialog opens the list file");
    Require(Shown(dialog) == lines, "the list holds the file's lines");
    Require(!dialog.EraseButton->isEnabled(), "nothing chosen to erase after opening");
    Require(dialog.SaveList(again), "the list saves");
    Require(dialog.LoadList(again), "the saved list opens");
    Require(Shown(dialog) == lines || !WellFormed(lines), "the saved list opens as the same lines");
}

int Shown(int value, int items) { return value >= 0 && value < items ? value : -1; }

void SettingsFile(const QString& file)
{
    const IniFile before(file);
    const QStringList formulas = ui::ReadValueFormulaList(file);
    const int32_t total =
        StrToIntDef(before.readString(QStringLiteral("siki_list"), QStringLiteral("Total")), 0);
    Require(formulas.size() <= before.readSection(QStringLiteral("siki_list")).size(),
            "no more formulas than the section has keys");
    Require(formulas.size() <= std::max(total, 0), "no more formulas than counted");
    const ui::ValueFormula read = ui::ReadValueFormula(file);
    const QStringList others = OtherSettings(before);

    ui::TFtani2 d(nullptr, true);
    Require(Shown(d) == formulas, "the dialog opens on the formulas registered");
    d.Preset(read);
    Require(d.RegisterClick(), "the registration writes");

    const ui::ValueFormula back = ui::ReadValueFormula(file);
    Require(ui::ReadValueFormulaList(file) == formulas || !WellFormed(formulas),
            "the formulas registered read back the same");
    Require(back.ketano == Shown(read.ketano, 4) && back.kiritype == Shown(read.kiritype, 3) &&
                back.mkiten == Shown(read.mkiten, 3),
            "the lists' settings read back as the dialog showed them");
    Require(back.Mozi_han == (read.Mozi_han >= 1 && read.Mozi_han <= 7 ? read.Mozi_han : 0),
            "the replacement kind reads back as shown");
    Require(back.keisansiki == read.keisansiki || !read.keisansiki.isValidUtf16(),
            "the formula reads back the same");
    Require(OtherSettings(IniFile(file)) == others, "every other setting kept");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool list = data[0] % 2 == 0;
    const QString name = list ? QStringLiteral("siki.txt") : QString::fromLatin1(ui::KListFileName);
    const QString file =
        fuzz::DialogInputFile(name, reinterpret_cast<const char*>(data + 1), size - 1);
    if (file.isEmpty())
        return 0;
    // The program folder, whose "K_List.ini" the dialog reads on opening.
    const platform::ProgramFolderOverride here(fuzz::ScratchFolder());
    if (list) {
        QFile::remove(ui::ValueFormulaFile());
        ListFile(file, fuzz::ScratchFolder() + QStringLiteral("again.txt"));
    } else {
        Require(file == ui::ValueFormulaFile(), "the input is the program folder's settings file");
        SettingsFile(file);
    }
    return 0;
}
