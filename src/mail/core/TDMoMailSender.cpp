/*
 * Fills in the sending half of the shared mail driver: VytvorDemona creates the engine that
 * NastavDemona and Pruchod then use, so it has to run first.
 */
#include "mail/core/TDMoMailSender.h"

#include "mail/core/TKLogPosty.h"
#include "mail/core/TKUserMailSender.h"
#include "nonvisual/framework/TKSQLConnection.h"

TDMoMailSender::TDMoMailSender(TKLogPosty* log, QObject* parent)
    : TDMoPostovniDemon({QString::fromLatin1(KlientskyProgram), QStringLiteral("TDMoMailSender"),
                            QStringLiteral("Odesílač"), QStringLiteral("odesílače")},
          log, parent)
{
}

TKUserPostovniDemon* TDMoMailSender::VytvorDemona(TKSQLConnection* session)
{
    FOdesilac = new TKUserMailSender(session);
    return FOdesilac;
}

void TDMoMailSender::NastavDemona(const TKPrepinacePrijmu& p, const TKNastaveniDemonu& nastaveni)
{
    FOdesilac->SetAdresaPodpory(nastaveni.AdresaPodpory);
    // Asking for fax by the switch or by the setting changes nothing in the engine; it yields just
    // this log line at the start.
    if (p.Fax || nastaveni.Fax)
        ZapisRadek(QStringLiteral("Faxování (/FAX) tento odesílač neprovádí: zásilky s faxovými adresáty zůstávají ve "
                                  "frontě."),
            true, cl_SouborAOkno);
}

void TDMoMailSender::Pruchod()
{
    FOdesilac->ZpracujFrontu();
}
