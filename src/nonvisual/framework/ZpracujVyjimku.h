#pragma once

#include "nonvisual/framework/ExceptLumravia.h"

#include <QString>
#include <QVariantList>
#include <exception>
#include <functional>

class TObject;

// Where every caught failure ends: the central handler and the reports of
// the system's exceptions (log row, critical mail, the main window's
// dialog), internal messages and the plain-text error report.

// Sends the program's own mails, such as the critical-error report. The
// mail subsystem installs one in the process context; without one no mail
// leaves.
class IKMailSender {
public:
    virtual ~IKMailSender();
    virtual void PosliMail(const QString& odesilatel, const QString& adresat, const QString& predmet,
                           const QString& text) = 0;
};

// Whether the critical-error report may be mailed to support, and with the
// user's and branch's names in it. Interactive programs ask the user; the
// unattended programs put their setting into the process context.
struct TKHlaseniChyb {
    enum TOdeslani { oNikdy, oZeptatSe, oVzdy };
    TOdeslani Odeslani = oZeptatSe;
    // Used only when Odeslani is oVzdy; otherwise the user is asked.
    bool OsobniUdaje = false;
};

// The support address of the installation ("AdresaPodpory" of the
// product's settings key); empty: no report is mailed.
QString DejAdresuPodpory();

class TKSQLConnection;

// Mails a critical-error report to support: only when a mail sender is
// installed, the support address is configured and the user (or the
// program's setting) consents; the body gets the user's name, or a
// stand-in without consent to personal data.
void KritickyMail(TKSQLConnection* session, const QString& predmet,
                  const std::function<QString(const QString& uzivatel)>& telo);

// The central handler: called in catch blocks, never re-raises.
void ZpracujVyjimku(std::exception& e, TObject* component, const QString& routine,
                    const QString& comment = QString());
// Log, mail when critical, and show through the main window.
void OhlasVyjimku(ExceptLumravia& e);
void OhlasSQLVyjimku(ELumraSQLException& e);
// Reports an internal message; 0.
qint16 MsgInternalError(TObject* component, const QString& routine, const QString& msg, kve_Vaznost vaznost,
                        const QVariantList& args = {});
void ZobrazChybuAplikace(ExceptLumravia& e, TObject* component, const QString& routine);
void ZobrazVyjimkuObecne(std::exception& e, TObject* component, const QString& routine);
void ZobrazZpravu(const QString& text);
// The user's warning box with its OK button.
void ZobrazVarovani(const QString& text);

// The plain-text error report of a database exception.
QString DejVypisChyby(ELumraSQLException& e);
// The message a user reads for a database exception, and its severity name
// (empty for a missing value); popisek gives the label of a table or
// column by its name (the name stands where it gives none).
QString DejHlaseniSQLVyjimky(ELumraSQLException& e, QString& vaznost,
                             const std::function<QString(const QString&)>& popisek = {});
// The text of an internal message as its dialog and the console show it.
QString DejTextInterniChyby(const TKEObj_MsgInternalError& zprava);
