#pragma once

#include <QDate>
#include <QString>
#include <QUrl>
#include <functional>

// The check of one VAT number with the user: the check page opened in the
// system's browser (the state and number as query values of the VIES page),
// then the user's answer recorded in the number's history. True when the
// user confirmed the answer dialog (either answer).
bool OverPlatnostVatNo(const QString& cislo);
// The day a number's validity is judged on: the user's working day, the
// system's date when none is set.
QDate DnesVatNo();
// A history line of the number (a check, or with a column a change of the
// start or end of validity to the date given), the check dated today.
void ZapisHistoriiVatNo(const QString& cislo, const QString& sloupec, const QString& hodnota);
// The organisations that use the number: one opens its viewer, more offer a
// choice. The chosen organisation's ID, empty when none.
QString UkazOrganizaceVatNo(const QString& cislo);

// How the check page is opened; the desktop's browser unless a test put
// its own. Answers whether the page could be opened.
using TOtevriStrankuVatNo = std::function<bool(const QUrl&)>;
TOtevriStrankuVatNo& OtevriStrankuVatNo();
