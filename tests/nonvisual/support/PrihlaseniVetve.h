#pragma once

// What the session fixtures share: the branch made ready for the
// superuser, sessions of a server, logins through the unattended start-up
// and the superuser's statements in the branch.
#include "common/RecordingDialog.h"
#include "common/RecordingMainWindow.h"
#include "common/TestServer.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>

class TKBaseDialog;

namespace test {

class TLumraBranch;

// A scripted interaction installed in the context; the context owns it.
TScriptedUserInteraction* SkriptovanaInterakce(TScopedAppContext& context);

// Marks the server initialised: a session refuses a server that the system
// has not initialised. Fails the test fatally on error.
void OznacInicializovany(cdp_t admin);
// Makes the superuser a user of the branch and marks the server initialised.
void PripravSuperuzivatele(cdp_t admin);

// The suite's fresh database with the built master branch; its superuser
// goes to admin. ZrusVetevSady frees them.
void VytvorVetevSady(TTestDatabase*& db, TLumraBranch*& branch, cdp_t& admin);
void ZrusVetevSady(TTestDatabase*& db, TLumraBranch*& branch, cdp_t& admin);

// An unconnected session of the server for the login (the superuser by
// default, with the test server's password).
std::unique_ptr<TKSQLConnection> NoveSpojeni(const QString& server, const QString& login = QString(),
                                             const QString& heslo = QString());

// A session with its dictionary, global settings and user, which go before it.
struct TPrihlaseni {
    std::unique_ptr<TKSQLConnection> Session = std::make_unique<TKSQLConnection>();
    std::unique_ptr<TKDatovySlovnik> Slovnik = std::make_unique<TKDatovySlovnik>();
    std::unique_ptr<TKGlobInfo> GlobInfo = std::make_unique<TKGlobInfo>();
    std::unique_ptr<TKUserLumra> Uzivatel = std::make_unique<TKUserLumra>();
    TRecordingDialog* Dialog = nullptr; // null when the login got another dialog
    QString IdUzivatele() const { return Uzivatel->IdUzivatele(); }
};

// Logs the login in to the application through the unattended start-up,
// the dialog (the user owns it; null leaves the user its own) given to the
// user first. A failure is added to the test with what `podrobnosti` tells
// at that moment; false then.
bool Prihlas(TPrihlaseni& p, const QString& server, const QString& application, const QString& login,
             const QString& heslo, TKBaseDialog* dialog = nullptr,
             const std::function<std::string()>& podrobnosti = {});

// Dialect text run as the handle's user; a failure is added to the test
// with the server's message.
void DialektSql(cdp_t admin, const QString& text);
// One PostgreSQL statement run as the handle's user; fails the test fatally
// with the server's message.
void Pg(cdp_t admin, const QString& sql);
// PostgreSQL statements separated by ";", each as Pg.
void PgPrikazy(cdp_t admin, const QString& text);

// Texts of what reaches the main window, for TRecordingMainWindow: an
// internal message as the central handler words it, or as "routine:text".
QString TextInterniChyby(TObject* zprava);
QString RutinaATextChyby(TObject* zprava);

} // namespace test
