/*
 * Gives the common mail service the sender's names, its log kind "snd" and a TDMoMailSender as
 * driver.
 */
#include "mail/send/TSluzbaSend.h"

#include "mail/core/TDMoMailSender.h"

TSluzbaSend::TSluzbaSend(bool sluzba, QObject* parent)
    : TSluzbaPosty(sluzba, QStringLiteral("Odesílač"), QStringLiteral("odesílače"), QStringLiteral("snd"), parent)
{
}

std::unique_ptr<TDMoPostovniDemon> TSluzbaSend::VytvorOvladac(TKLogPosty* log)
{
    return std::make_unique<TDMoMailSender>(log);
}
