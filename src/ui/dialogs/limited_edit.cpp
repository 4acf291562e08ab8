/*
 * Limits typing by length through a validator on the edit, whose limit is raised while a longer
 * text set by the program is shown.
 */
#include "ui/dialogs/limited_edit.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace ui {

namespace {

class TypingLimit : public QValidator {
public:
    TypingLimit(int most, QObject* parent) : QValidator(parent), most_(most), longest_(most) {}
    // With a limit of 8, a shown text of 12 allows 12 characters and one of 5 allows 8 again.
    void Allow(qsizetype length) { longest_ = std::max<qsizetype>(most_, length); }
    void SetMost(int most)
    {
        most_ = most;
        longest_ = most;
    }
    State validate(QString& input, int&) const override
    {
        return input.size() <= longest_ ? Acceptable : Invalid;
    }

private:
    qsizetype most_;
    qsizetype longest_;
};

TypingLimit* LimitOf(QLineEdit* edit)
{
    // Gives null for an edit without this validator; the callers then do nothing.
    return dynamic_cast<TypingLimit*>(const_cast<QValidator*>(edit->validator()));
}

} // namespace

QLineEdit* LimitedEdit(int most, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setValidator(new TypingLimit(most, e));
    return e;
}

void AllowShownText(QLineEdit* edit, const QString& text)
{
    if (TypingLimit* v = LimitOf(edit))
        v->Allow(text.size());
}

void SetTypingLimit(QLineEdit* edit, int most)
{
    if (TypingLimit* v = LimitOf(edit)) {
        v->SetMost(most);
        // SetMost has dropped the allowance, so it is measured again from the shown text.
        v->Allow(edit->text().size());
    }
}

} // namespace ui
