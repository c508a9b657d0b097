/*
 * Declares the viewer that overrides TFmView's steps for a new record, pre-filling, enabling of
 * fields, loading after a change of object and posting, and adds handlers for its own tabs and
 * version commands. Getters hand out the widgets, actions and query as raw pointers without
 * passing ownership. The members behind them start as null, so a caller may use them only once the
 * viewer has been built.
 */
#pragma once

#include "app/viewers/base/FmeView.h"

#include <memory>

class QAction;
class QGroupBox;
class TFmManyViewObjct;
class TKBoxAdresa;
class TKDBEdit;
class TKDBEditObjekt;
class TKEditObjekt;
class TKTridaVeci;
class TKWQueryUprava;
class TLumraHTMLEditor;

// The viewer of a product modification ("OBPCUP"): who asked for it (one
// requester or, several, the list on "Zadavatelé"), what it is about, its
// priorities, times and the version it went into service with, the
// related requests and the HTML document with the result.
class TFmViewUprava : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewUprava(QWidget* owner);
    // Has to be defined where TKTridaVeci is a complete type: FVec is a unique_ptr to a class that
    // is only forward-declared here, and an inline or defaulted destructor in this header would
    // not compile in a unit that knows just the declaration.
    ~TFmViewUprava() override;

    static void Registruj();

    TKWQueryUprava* QueObjUprava() const { return FQuery; }
    // Dereferences FVec without a check, so it must not be called before FVec is set.
    TKTridaVeci& TridaVeci() const { return *FVec; }
    TKBoxAdresa* BoxZadavatel() const { return FZadavatel; }
    QGroupBox* GrpViceZadavatelu() const { return FGrpVice; }
    TKEditObjekt* EdObjTrida() const { return FEdTrida; }
    TKDBEdit* DBEdVeVerzi() const { return FEdVerze; }
    TKDBEditObjekt* EdObjDokument() const { return FEdDokument; }
    QAction* KXItmZapamatovatVeVerzi() const { return FActZapamatovat; }
    QAction* KXItmNacistVeVerzi() const { return FActNacist; }
    QWidget* TabShSouvisiPozad() const { return FTabShPozad; }
    QWidget* TabShZadavatele() const { return FTabShZadavatele; }
    QWidget* TabShHtml() const { return FTabShHtml; }
    TFmManyViewObjct* FrameZadavatele() const { return FZadavatele; }
    TFmManyViewObjct* FramePozadavky() const { return FPozadavky; }
    TLumraHTMLEditor* WebVysledek() const { return FWeb; }
    QString ZobrazenyDokument() const { return FZobrazenyDokument; }

    // A new change starts with the priorities and difficulty the lists say.
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void PredvyplnNovyObjekt() override;
    void RefrEnabEdit() override;
    void NactiDataPoZmeneObjektu() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;

    void QueObjUpravaViceStranChange();
    void TabShSouvisiPozadRefreshObsahu();
    void TabShZadavateleEnter();
    void TabShZadavateleRefreshObsahu();
    void TabShHtmlRefreshObsahu(bool vynutit);
    void KXItmZapamatovatVeVerziClick();
    void KXItmNacistVeVerziClick();

protected:
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    QWidget* VytvorTab(const char* jmeno, const QString& titulek);
    void PriZmeneZalozky();
    bool JeNovaHromadna() const;
    QString KodTridyDat() const;

    TKWQueryUprava* FQuery = nullptr;
    // The one object held by an owning pointer; it is deleted together with the viewer.
    std::unique_ptr<TKTridaVeci> FVec;
    TKDBEdit* FEdNazev = nullptr;
    TKBoxAdresa* FZadavatel = nullptr;
    QGroupBox* FGrpVice = nullptr;
    TKEditObjekt* FEdTrida = nullptr;
    TKDBEdit* FEdVerze = nullptr;
    TKDBEditObjekt* FEdDokument = nullptr;
    QAction* FActZapamatovat = nullptr;
    QAction* FActNacist = nullptr;
    QWidget* FTabShPozad = nullptr;
    QWidget* FTabShZadavatele = nullptr;
    QWidget* FTabShHtml = nullptr;
    TFmManyViewObjct* FZadavatele = nullptr;
    TFmManyViewObjct* FPozadavky = nullptr;
    TLumraHTMLEditor* FWeb = nullptr;
    QString FZobrazenyDokument;
    QString FMasterZadavatelu;
    QString FMasterPozadavku;
    // A default-constructed connection stands for no connection; keeping the handle lets this one
    // link be disconnected without touching others.
    QMetaObject::Connection FZmenaZalozky;
};
