#include "ui/dialogs/value_formula_file.h"

#include "kernel/parse.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "ui/mainwindow/klist_file.h"

namespace ui {

namespace {

const QString kFormulaSetSection = QStringLiteral("siki_set");
const QString kFormulaListSection = QStringLiteral("siki_list");

void TellFormulaFileNotWritten(const QString& file)
{
    platform::MessageDlg(QStringLiteral("設定ファイルに書き込めませんでした。\n%1").arg(file),
                         platform::MsgKind::Error, platform::MbOK);
}

} // namespace

QString ValueFormulaFile() { return platform::ProgramFolder() + QLatin1String(KListFileName); }

ValueFormula ReadValueFormula(const QString& file)
{
    const platform::IniFile ini(file);
    auto integer = [&ini](const char* key, int32_t def) {
        return StrToIntDef(ini.readString(kFormulaSetSection, key), def);
    };
    ValueFormula v;
    v.ketano = integer("keta_su", 2);
    v.kiritype = integer("marume_type", 0);
    v.mkiten = integer("kiten", 0);
    v.Mozi_han = integer("Mozi_han", 0);
    v.keisansiki = ini.readString(kFormulaSetSection, QStringLiteral("siki"));
    return v;
}

QStringList ReadValueFormulaList(const QString& file)
{
    const platform::IniFile ini(file);
    // A count beyond the keys the section holds at all (a hand-edited or
    // damaged file) reads no further than they go: a count of two thousand
    // million would otherwise list as many empty formulas.
    const int32_t total =
        StrToIntDef(ini.readString(kFormulaListSection, QStringLiteral("Total")), 0);
    const qsizetype keys = ini.readSection(kFormulaListSection).size();
    QStringList formulas;
    for (int32_t i = 0; i < total && i < keys; ++i)
        formulas << ini.readString(kFormulaListSection, QStringLiteral("data%1").arg(i));
    return formulas;
}

bool WriteValueFormulaBasePoint(const QString& file, int mkiten)
{
    platform::IniFile ini(file);
    ini.writeString(kFormulaSetSection, QStringLiteral("kiten"), QString::number(mkiten));
    if (ini.updateFile())
        return true;
    TellFormulaFileNotWritten(file);
    return false;
}

bool WriteValueFormulaRegistration(const QString& file, const ValueFormula& v,
                                   const QStringList& formulas)
{
    platform::IniFile ini(file);
    ini.writeString(kFormulaSetSection, QStringLiteral("keta_su"), QString::number(v.ketano));
    ini.writeString(kFormulaSetSection, QStringLiteral("marume_type"), QString::number(v.kiritype));
    ini.writeString(kFormulaSetSection, QStringLiteral("kiten"), QString::number(v.mkiten));
    ini.writeString(kFormulaSetSection, QStringLiteral("Mozi_han"), QString::number(v.Mozi_han));
    ini.writeString(kFormulaSetSection, QStringLiteral("siki"), v.keisansiki);
    ini.eraseSection(kFormulaListSection);
    ini.writeString(kFormulaListSection, QStringLiteral("Total"), QString::number(formulas.size()));
    for (qsizetype i = 0; i < formulas.size(); ++i)
        ini.writeString(kFormulaListSection, QStringLiteral("data%1").arg(i), formulas.at(i));
    if (ini.updateFile())
        return true;
    TellFormulaFileNotWritten(file);
    return false;
}

} // namespace ui
