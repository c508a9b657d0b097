/*
 * Fills in the receiving half of the shared mail driver: it creates the engine, applies the
 * switches and settings to it, sets the pause between passes and runs one pass on request. The
 * base class creates the engine before it calls the other hooks, which use FPrijimac without a
 * null check.
 */
#include "mail/core/TDMoMailReceiver.h"

#include "mail/core/TKLogPosty.h"
#include "mail/core/TKUserMailReceiver.h"
#include "nonvisual/framework/TKSQLConnection.h"

TDMoMailReceiver::TDMoMailReceiver(TKLogPosty* log, QObject* parent)
    : TDMoPostovniDemon({QString::fromLatin1(KlientskyProgram), QStringLiteral("TDMoMailReceiver"),
                            QStringLiteral("Přijímač"), QStringLiteral("přijímače")},
          log, parent)
{
}

QString TDMoMailReceiver::SqlZamkuVetve(const QString& aplikace)
{
    return SqlZamkuDemonu(QString::fromLatin1(KlientskyProgram), aplikace);
}

TKUserPostovniDemon* TDMoMailReceiver::VytvorDemona(TKSQLConnection* session)
{
    FPrijimac = new TKUserMailReceiver(session);
    return FPrijimac;
}

void TDMoMailReceiver::NastavDemona(const TKPrepinacePrijmu& p, const TKNastaveniDemonu& nastaveni)
{
    // Deleting needs both conditions: no /NODELETE and a session that is not on a development
    // server.
    FPrijimac->SetMazatZeServeru(!p.NemazatZeServeru && !Session()->JeVyvojovyServer());
    FPrijimac->SetPrijimatFaxy(p.Fax || nastaveni.Fax);
}

int TDMoMailReceiver::IntervalPoStartu()
{
    int interval = FPrijimac->IntervalPOP3();
    // With 30 configured, the line is logged and 60 returned; exactly 60 passes unchanged.
    if (interval < NejkratsiInterval) {
        // A shorter (or no) interval would collect without a pause or never again.
        ZapisRadek(QStringLiteral("Interval výběru POP3_INTERVAL_SECS=%1 s je kratší než %2 s, výběr poběží každých "
                                  "%2 s.")
                       .arg(interval)
                       .arg(NejkratsiInterval),
            true, cl_SouborAOkno);
        interval = NejkratsiInterval;
    }
    return interval;
}

void TDMoMailReceiver::Pruchod()
{
    FPrijimac->VyberZasilek();
}
