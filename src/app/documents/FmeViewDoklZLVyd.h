#pragma once

#include "app/documents/FmeViewDoklZaloha.h"

// The viewer of issued advance invoices ("Prohlížeč zálohového listu
// vydaného"): the customer and the customer order the advance is for; made
// from a started order, the next step may fill one expected row with the
// order's whole sum ("OS").
class TFmViewDoklZLVyd : public TFmViewDoklZaloha {
    Q_OBJECT
public:
    explicit TFmViewDoklZLVyd(QWidget* owner);

    static void Registruj();

protected:
    void DoplnDalsiKroky(QStringList& polozky) override;
    bool ProvedDalsiKrok(const QString& volba) override;

private:
    QString IdObjednavkyMastera() const;
};
