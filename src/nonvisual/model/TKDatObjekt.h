#pragma once

#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/model/KOtazkyOtevreni.h"
#include "nonvisual/model/TKFilter.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class TKDatObjekt;
class TKDatovaTrida;
class TKDatoveTridy;
class TKSQLConnection;

// Opens the search window on an object's class and name and copies the
// user's choice back into the object. The main window puts one into the
// process context; without one nobody is asked.
class IKHledaniObjektu {
public:
    virtual ~IKHledaniObjektu();
    virtual void HledejObjekt(TKDatObjekt& objekt) = 0;
};

// One object of the universal object table TOBJCT in memory: its header,
// bound to its data class, with the small questions that the server answers
// about it (issued state, amounts, dates, rights, language), the search of
// an object from typed text and the captions and hints of its actions.
// Everything runs on the global session; the object keeps no connection.
//
// The base's slots keep the base's names: SetId (SetIdObjektu), GetId
// (GetIdObjektu), SetNacten (SetStabilni), Clear (Vymaz), JeUlozeny
// (MaIdentifikator), LzeMenit (JeDostupny), DejVztahVlastnictvi
// (DejUrovenVlastnictvi), VolitelnyDotaz (VratNe); the object model's names
// are inline aliases of them.
class TKDatObjekt : public TKBaseDatObjekt {
public:
    TKDatObjekt();
    ~TKDatObjekt() override;

    std::unique_ptr<TKBaseDatObjekt> NovyTeheTridy() const override;
    QString ClassName() const override;

    // Binds the data class when automatic binding is on; an unknown code
    // raises the register's exception and clears the stabilised flag.
    void SetKodTridy(const QString& kodTridy) override;
    // Calls DoChange when the flag changes.
    void SetNacten(bool nacten) override;
    bool JeUlozeny() const override;
    // Whether the logged-in user may reach the object.
    bool LzeMenit() const override;
    // Whether LzeMenit is one question on the session (strict rights, an
    // ID): a caller may then ask SqlLzeMenit beside its own columns.
    bool LzeMenitDotazem(const TKSQLConnection* session) const;
    // The column that answers LzeMenit, the ID bound as the host variable.
    static QString SqlLzeMenit(const QString& promenna = QStringLiteral("IdObjct"));
    // 3 another user owns it, 2 shared or owned by a group, 1 own.
    quint8 DejVztahVlastnictvi() const override;
    // Empties everything, unbinds the class, switches automatic binding on.
    void Clear() override;

    void SetIdObjektu(const QString& id) { SetId(id); }
    QString GetIdObjektu() const { return GetId(); }
    void SetIdDruhe(const QString& id) { SetId2(id); }
    QString GetIdDruhe() const { return GetId2(); }
    void SetStabilni(bool stabilni) { SetNacten(stabilni); }
    bool Stabilni() const { return Nacten(); }
    void Vymaz() { Clear(); }
    bool MaIdentifikator() const { return JeUlozeny(); }
    bool JeDostupny() const { return LzeMenit(); }
    quint8 DejUrovenVlastnictvi() const { return DejVztahVlastnictvi(); }
    bool VratNe() const { return VolitelnyDotaz(); }

    // Loads the header from TOBJCT (an ID given always reloads) and binds the
    // data class. An object that already holds class code and name is
    // confirmed without reading. A missing row is reported when hlasit is
    // set; the result is false then.
    bool Stabilizuj(const QString& id = QString(), const QString& kodTridy = QString(), bool hlasit = true);
    // Stabilizuj (unreported) of an object a viewer is about to open: where
    // the viewer's check takes them (LzeMenitDotazem on the object's
    // session) the header read asks the opening's questions too
    // (OdpovediOtevreni), one round trip for both.
    bool StabilizujKOtevreni(const QString& id);
    // Finds the object from the typed text in Nazev within KodTridy and the
    // context filter; the outcome goes to Cele2 (VysledekHledani). Mode 1
    // asks the search window when nothing was found, mode 2 always. False
    // only when the search failed.
    bool StabilizujPodleNazvu(int rezimDialogu, bool bezSpecialnichHledani, bool celaSlova);
    // 0 found or nothing, 2 several whole-word matches, 3 several or no text.
    qint32 VysledekHledani() const { return Cele2(); }

    // The context filter: an extra SQL condition of the search and its
    // description for people. SetFilter copies one in, or clears it
    // (without notifying) for null.
    TKFilter* Filter() { return &FFilter; }
    const TKFilter* Filter() const { return &FFilter; }
    void SetFilter(const TKFilter* filter);

    bool NavazovatTridu() const { return FNavazovatTridu; }
    void SetNavazovatTridu(bool value) { FNavazovatTridu = value; }
    TKDatovaTrida* DatovaTrida() const { return FDatovaTrida; }
    // The kind byte of the data class's creation date; 0 without a class.
    quint8 DejDruhDatVzniku() const;
    bool Sdileny() const { return FSdileny; }
    void SetSdileny(bool value) { FSdileny = value; }
    // A mail's FLAGS_EMAIL as the last header read found them; none for
    // another class, a mail whose row the user may not read, or without
    // that read.
    std::optional<qint32> PriznakyMailu() const { return FPriznakyMailu; }
    // The opening's questions as StabilizujKOtevreni's header read answered
    // them; none from another read or when that read did not ask them.
    const std::optional<TKOdpovediOtevreni>& OdpovediOtevreni() const { return FOdpovediOtevreni; }

    // Called with the object when the stabilised flag changes.
    std::function<void(TKDatObjekt* sender)> OnChange;
    virtual void DoChange();

    // Server questions; defaults without an ID or with the server down.
    QString DejIdActor() const;
    bool GetJeVystaven() const;
    QString GetMena() const;
    Currency GetCastkaCelkem() const;
    QString GetVyhlSlozKodTridy() const;
    TDateTime DejDatVzniku() const;
    TDateTime DejDatZaniku() const;
    TDateTime DejDatVytvoreni() const;
    QString DejJazyk() const;
    // Access 0 read, 1 write, 2 delete, 3 insert; an empty user ID is the
    // logged-in user.
    bool MaPravo(quint8 pristup, const QString& idUzivatele = QString()) const;
    bool JePrihlasenyUzivatel() const;
    bool PatriDoSlozky(const TKDatObjekt* slozka) const;
    // A failing or invalid condition is reported and counts as false.
    bool OverVyraz(const QString& podminka) const;

    // The information flags, loaded once per load.
    void UkazInfoStabilizuj();
    bool GetInfoEkonom();
    bool GetInfoProdej();
    bool GetInfoNakup();
    bool GetInfoZisky();
    // Bit 1 always, 2 economic, 4 sales, 8 purchase, 16 profit.
    quint8 DejInfoPriznaky();

    // Captions and hints of the object's actions, cached until cleared or
    // reloaded.
    QString DejZobrazovanyNazev() const;
    QString DejNazevCinnosti() const;
    QString DejHintEditace();
    QString DejHintOdstraneni();
    QString DejHintZobrazeni();
    QString DejCaptionEditace();
    QString DejCaptionOdstraneni();
    QString DejCaptionZobrazeni();
    QString DejHintPropojeni(const TKDatovaTrida* cilovaTrida, int idTypuVazby) const;
    void ZrusPopisky();

protected:
    void AssignTo(TPersistent* dest) const override;
    // Called after the header was read from the database.
    virtual void FinishStabil();

private:
    void NavazTridu(const QString& kodTridy);
    void OdvazTridu() { FDatovaTrida = nullptr; }
    bool StabilizujHlavicku(const QString& id, const QString& kodTridy, bool hlasit, bool sOtazkamiOtevreni);
    bool NactiHlavicku(const QString& id, bool hlasit, bool bylStabilni, bool sOtazkamiOtevreni);
    bool CtiHlavicku(TKSQLConnection* s, const QString& id, bool sOtazkamiOtevreni);
    QString HledejSpecialne(const QString& text, bool bezSpecialnichHledani) const;
    QString HledejVSeznamu(const QString& text, bool celaSlova, qint32& vysledek) const;
    QString SlovoTridy() const;
    QString PopisekAkce(QString& cache, const QString& format, int sirka);

    bool FNavazovatTridu = true;
    TKDatovaTrida* FDatovaTrida = nullptr;
    TKFilter FFilter;
    QString FHintEditace;
    QString FHintOdstraneni;
    QString FHintZobrazeni;
    QString FCaptionZobrazeni;
    QString FCaptionEditace;
    QString FCaptionOdstraneni;
    bool FSdileny = false;
    std::optional<qint32> FPriznakyMailu;
    std::optional<TKOdpovediOtevreni> FOdpovediOtevreni;
    bool FInfoProdej = false;
    bool FInfoNakup = false;
    bool FInfoEkonom = false;
    bool FInfoZisky = false;
    bool FInfoNacteno = false;
};
