#pragma once

#include "app/mail/KCinnostiZasilky.h"

// "Odeslat" of a data-box message: the message (envelope and files) is
// stored into its record by its message object and handed to the sending
// queue, where the data-box program takes it; a message the server lets
// go again turns into "Znovu odeslat", a new message prepared from it.
class TKActCinnostSendDatZpr : public TKActCinnostSendMail {
    Q_OBJECT
public:
    explicit TKActCinnostSendDatZpr(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostSendDatZpr>(owner); }

protected:
    bool JenDatoveZpravy() const override { return true; }
    bool ZnovuOdeslat() override;
    bool Odeslat(TKWQueryMail& mail, bool zVlastnihoProhlizece) override;
};

// "Odpovědět" on a data-box message: the reply opens in the data-box
// viewer, which swaps the two sides of the envelope.
class TKActCinnostReDatZprava : public TKActCinnostReMail {
    Q_OBJECT
public:
    explicit TKActCinnostReDatZprava(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override { return Kopie<TKActCinnostReDatZprava>(owner); }

protected:
    bool JenDatoveZpravy() const override { return true; }
    QString TypAdresySeznamu() const override { return QStringLiteral("D"); }
    QString ProhlizecOdpovedi() const override { return QStringLiteral("TFmViewMailDatZprava"); }
};
