#include "app/documents/FmeViewDoklZLPrij.h"

TFmViewDoklZLPrij::TFmViewDoklZLPrij(QWidget* owner)
    : TFmViewDoklZaloha(owner, QStringLiteral("OBDOZLPR"), QStringLiteral("Dodavatel"), QStringLiteral("OBDMSMBD"))
{
    setObjectName(QStringLiteral("FmViewDoklZLPrij"));
}

void TFmViewDoklZLPrij::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDoklZLPrij(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OBDOZLPR"), QStringLiteral("TFmViewDoklZLPrij"),
                       QStringLiteral("Prohlížeč zálohového listu přijatého"), trida, false, 0);
}
