#pragma once

#include "app/viewers/base/FmeView.h"

class QLineEdit;
class TFrameDokovUcty;
class TFrameObsahZakazky;
class TKBoxAdresa;
class TKBoxProcProperty;
class TKBoxProcState;
class TKDBEdit;
class TKDBEditObjekt;

// "Prohlížeč zakázky" (OBPCZA): a job with who answers for it, its name,
// contract, numbers, customer and process state; its rows on "Obsah" and,
// for users with the accounting view, the accounts of its documents.
class TFmViewZakazka : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewZakazka(QWidget* owner);
    ~TFmViewZakazka() override;

    static void Registruj();

    void NactiDataPoZmeneObjektu() override;
    void TabShObsahRefreshObsahu();
    void TabShUctyRefreshObsahu();

    TKWQueryTrida* QueZakazka() const { return QueObjekt(); }
    QWidget* TabShObsah() const { return FTabShObsah; }
    QWidget* TabShUcty() const { return FTabShUcty; }
    // Null until its tab first showed.
    TFrameObsahZakazky* FrameObsah() const { return FObsah; }
    TFrameDokovUcty* FrameUcty() const { return FUcty; }
    TKBoxAdresa* BoxAdrZakaznik() const { return FZakaznik; }
    TKDBEditObjekt* KDBEdObjSmlouva() const { return FSmlouva; }
    TKBoxProcProperty* BoxProcProperty() const { return FVlastnosti; }

protected:
    // A job made from a customer (a contact) is that customer's.
    void PredvyplnNovyObjekt() override;
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    QWidget* NovaZalozka(const char* jmeno, const QString& titulek);
    void ObnovZalozku();

    TKDBEdit* FNazev = nullptr;
    TKDBEditObjekt* FSmlouva = nullptr;
    TKBoxAdresa* FZakaznik = nullptr;
    TKBoxProcState* FStav = nullptr;
    TKBoxProcProperty* FVlastnosti = nullptr;
    QLineEdit* FCena = nullptr;
    QLineEdit* FZahajeni = nullptr;
    QLineEdit* FUkonceni = nullptr;
    QWidget* FTabShObsah = nullptr;
    QWidget* FTabShUcty = nullptr;
    TFrameObsahZakazky* FObsah = nullptr;
    TFrameDokovUcty* FUcty = nullptr;
    QString FIdObsahu;
    // The object was read again since its rows were last shown.
    bool FObnovitObsah = false;
    QMetaObject::Connection FZmenaZalozky;
};
