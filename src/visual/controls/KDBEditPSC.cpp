/*
 * Completes a postcode while it is typed. keyPressEvent puts a printable character in, DejCelePSC
 * asks the register for a postcode beginning with the text, and Stat supplies the state to search
 * in from another field of the same row. Keys that type nothing go to the base edit without
 * completion.
 */
#include "visual/controls/KDBEditPSC.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/queries/KRegistrAdres.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QKeyEvent>
#include <QKeySequence>

TKDBEditPSC::TKDBEditPSC(QWidget* parent) : TKDBEdit(parent)
{
    setObjectName(QStringLiteral("KDBEditPSC"));
}

QString TKDBEditPSC::Stat() const
{
    TDataSet* data = DataLink().DataSet();
    TField* stat = data && !FDataFieldStat.isEmpty() ? data->FindField(FDataFieldStat) : nullptr;
    return stat ? stat->AsString() : QString();
}

bool TKDBEditPSC::DejCelePSC()
{
    const QString zacatek = text();
    TDataSet* data = DataLink().DataSet();
    TKSQLConnection* session = data ? KConnection(data) : nullptr;
    if (zacatek.isEmpty() || !session)
        return false;
    try {
        const QString cele = CelePsc(*session, zacatek, Stat());
        if (cele.isEmpty() || !cele.startsWith(zacatek))
            return false;
        const int kurzor = cursorPosition();
        setText(cele);
        // The negative length selects backwards from the end, which leaves the caret where the
        // user was typing. With "11" typed and "11000" found, the call is setSelection(5, -3):
        // "000" is selected and the caret stays after "11".
        setSelection(cele.size(), kurzor - cele.size());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DejCelePSC"));
        return false;
    }
}

bool TKDBEditPSC::ZmeniText(const QKeyEvent* event) const
{
    return (!event->text().isEmpty() && event->text().at(0).unicode() >= 32) || event->key() == Qt::Key_Delete ||
           event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste) ||
           event->matches(QKeySequence::Undo);
}

void TKDBEditPSC::keyPressEvent(QKeyEvent* event)
{
    if (!JeEditovatelny()) {
        if (ZmeniText(event))
            return;
        TKDBEdit::keyPressEvent(event);
        return;
    }
    const QString znak = event->text();
    // Backspace arrives as a control character and takes this path, so a rest the user has just
    // deleted is not completed again.
    if (znak.isEmpty() || znak.at(0).unicode() < 32 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        TKDBEdit::keyPressEvent(event);
        return;
    }
    // The typed character goes in as the user's own edit, then the rest
    // of the postcode follows it selected.
    insert(znak);
    DejCelePSC();
    Q_EMIT textEdited(text());
}
