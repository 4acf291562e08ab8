/*
 * Moves a dialog's settings between one section of an ini file and the controls that show them, by
 * walking the same kind of table in both directions. An entry's kind decides how its control is
 * cast and how the text is converted. Apart from the line edit test the casts are unchecked, so
 * the kind must match the real class of the control.
 */
#include "ui/dialogs/klist_key_bindings.h"

#include "kernel/parse.h"
#include "kernel/strings.h"
#include "platform/ini_file.h"
#include "ui/controls/ctrl_grid.h"
#include "ui/dialogs/dialog_choice_fields.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace ui {

void ReadKListKeys(const platform::IniFile& ini, const QString& section,
                   const std::vector<KListKey>& keys)
{
    for (const KListKey& k : keys) {
        const QString def = QString::fromUtf16(k.def);
        const QString v = ini.readString(section, QString::fromUtf16(k.key), def);
        // Falls back twice: with the default "25" a stored "abc" gives 25, and with a default that
        // is no number it gives 0.
        const int32_t n = StrToIntDef(v, StrToIntDef(def, 0));
        switch (k.kind) {
        case KListKeyKind::Index: ShowChoiceIndex(*static_cast<QComboBox*>(k.control), n); break;
        // The file counts styles from 1: a stored 3 shows item 2, and WriteKListKeys adds the 1
        // back.
        case KListKeyKind::Style: ShowChoiceIndex(*static_cast<QComboBox*>(k.control), n - 1); break;
        case KListKeyKind::Text:
            if (auto* e = qobject_cast<QLineEdit*>(k.control))
                e->setText(v);
            else
                static_cast<QComboBox*>(k.control)->setEditText(v);
            break;
        case KListKeyKind::Check: static_cast<QCheckBox*>(k.control)->setChecked(n != 0); break;
        case KListKeyKind::Page: {
            auto* t = static_cast<QTabWidget*>(k.control);
            // With three tabs, 0 to 2 are taken as they stand; for -1 or 3 the default's number is
            // used.
            t->setCurrentIndex(n >= 0 && n < t->count() ? n : StrToIntDef(def, 0));
            break;
        }
        case KListKeyKind::Group: ShowChoiceIndex(*static_cast<QButtonGroup*>(k.control), n); break;
        case KListKeyKind::Row: {
            auto* g = static_cast<TCtrlGrid*>(k.control);
            const QStringList cells = FromCommaText(v);
            // The loop runs over the grid's columns, not over the values read: a short line blanks
            // the columns left over, and surplus values are dropped.
            for (int c = 0; c < g->ColCount(); ++c)
                g->SetCells(c, k.row, c < cells.size() ? cells[c] : QString());
            break;
        }
        }
    }
}

void WriteKListKeys(platform::IniFile& ini, const QString& section,
                    const std::vector<KListKey>& keys)
{
    for (const KListKey& k : keys) {
        QString v;
        switch (k.kind) {
        case KListKeyKind::Index: v = QString::number(static_cast<QComboBox*>(k.control)->currentIndex()); break;
        case KListKeyKind::Style:
            // With no item selected currentIndex is -1, so this stores 0, which ReadKListKeys
            // turns back into -1.
            v = QString::number(static_cast<QComboBox*>(k.control)->currentIndex() + 1);
            break;
        case KListKeyKind::Text:
            if (auto* e = qobject_cast<QLineEdit*>(k.control))
                v = e->text();
            else
                v = static_cast<QComboBox*>(k.control)->currentText();
            break;
        case KListKeyKind::Check:
            v = static_cast<QCheckBox*>(k.control)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case KListKeyKind::Page: v = QString::number(static_cast<QTabWidget*>(k.control)->currentIndex()); break;
        case KListKeyKind::Group: v = QString::number(static_cast<QButtonGroup*>(k.control)->checkedId()); break;
        case KListKeyKind::Row: {
            const auto* g = static_cast<const TCtrlGrid*>(k.control);
            QStringList cells;
            for (int c = 0; c < g->ColCount(); ++c)
                cells << g->Cells(c, k.row);
            v = CommaText(cells);
            break;
        }
        }
        ini.writeString(section, QString::fromUtf16(k.key), v);
    }
}

} // namespace ui
