/*
 * Binds the shared advance viewer to class OBDOZLPR, with the supplier as partner and orders of
 * class OBDMSMBD, and registers it.
 */
#include "app/documents/FmeViewDoklZLPrij.h"

TFmViewDoklZLPrij::TFmViewDoklZLPrij(QWidget* owner)
    : TFmViewDoklZaloha(owner, QStringLiteral("OBDOZLPR"), QStringLiteral("Dodavatel"), QStringLiteral("OBDMSMBD"))
{
    setObjectName(QStringLiteral("FmViewDoklZLPrij"));
}

void TFmViewDoklZLPrij::Registruj()
{
    RegistrujFakturu<TFmViewDoklZLPrij>(QStringLiteral("OBDOZLPR"), QStringLiteral("TFmViewDoklZLPrij"), QStringLiteral("Prohlížeč zálohového listu přijatého"));
}
