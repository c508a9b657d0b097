#include "mail/receive/TSluzbaReceive.h"

#include "mail/core/TDMoMailReceiver.h"

TSluzbaReceive::TSluzbaReceive(bool sluzba, QObject* parent)
    : TSluzbaPosty(sluzba, QStringLiteral("Přijímač"), QStringLiteral("přijímače"), QStringLiteral("rcv"), parent)
{
}

std::unique_ptr<TDMoPostovniDemon> TSluzbaReceive::VytvorOvladac(TKLogPosty* log)
{
    return std::make_unique<TDMoMailReceiver>(log);
}
