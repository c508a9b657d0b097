#pragma once

#include "platform/data/DB.h"
#include "platform/data/TBasicAction.h"
#include "visual/actions/TTBItemDisplayMode.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TKDatObjekt;
class TKVazba;
struct TOtazkaCinnosti;

// The menu group in which an activity is listed.
enum TMenuSkupProhl { mpcCinnosti, mpcObjekt, mpcSoubor, mpcUpravy, mpcZobrazeni, mpcNastroje };
// How a menu item refers to an activity: the registered one, or its own copy.
enum TDruhInstance { k_Odkazem, k_VlastniInstance };

// An operation the user runs on one object of a class ("činnost"): issue a
// document, send a mail... Each agenda registers one instance of each of
// its activities; menus hand it the current object, counter-object and
// relation, and it keeps itself enabled by the server's answer whether the
// user may run it on that object (asked once per object), the state of the
// object's dataset and the editing of the object's content. Running it
// asks the confirmation question first when it has one.
class TKActCinnost : public TAction {
    Q_OBJECT
public:
    explicit TKActCinnost(TComponent* owner = nullptr);
    ~TKActCinnost() override;

    // A new activity of this one's class with its settings: the menus' own
    // copies and the run by code. Descendants with their own state override.
    virtual TKActCinnost* NovaInstance(TComponent* owner) const;

    TKDatObjekt* AktObjekt() const { return FAktObjekt.get(); }
    TKDatObjekt* AktProtiObj() const { return FAktProtiObj.get(); }
    TKVazba* AktVazba() const { return FAktVazba.get(); }
    bool Povoleno() const { return FPovoleno; }
    void SetPovoleno(bool value);
    TTBItemDisplayMode DisplayModeToolBar() const { return FDisplayMode; }
    void SetDisplayModeToolBar(TTBItemDisplayMode value) { FDisplayMode = value; }
    TDataSetState StavDatasetu() const { return FStavDatasetu; }
    void SetStavDatasetu(TDataSetState value);
    bool EditObsahu() const { return FEditObsahu; }
    void SetEditObsahu(bool value);
    QString KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value) { FKodTridy = value; }
    QString KodCinnosti() const { return FKodCinnosti; }
    void SetKodCinnosti(const QString& value);
    int DotazVaznost() const { return FDotazVaznost; }
    void SetDotazVaznost(int value) { FDotazVaznost = value; }
    QString DotazText() const { return FDotazText; }
    void SetDotazText(const QString& value) { FDotazText = value; }
    bool CursorSQLExec() const { return FCursorSQLExec; }
    void SetCursorSQLExec(bool value) { FCursorSQLExec = value; }
    bool PravaVysledek() const { return FPravaVysledek; }
    bool AkceptovatPrava() const { return FAkceptovatPrava; }
    void SetAkceptovatPrava(bool value);
    bool PozadujeObjekt() const { return FPozadujeObjekt; }
    void SetPozadujeObjekt(bool value) { FPozadujeObjekt = value; }
    TDataSetState StateForEnabled() const { return FStateForEnabled; }
    void SetStateForEnabled(TDataSetState value);
    bool CheckEditObsah() const { return FCheckEditObsah; }
    void SetCheckEditObsah(bool value);
    TMenuSkupProhl MenuProCinnost() const { return FMenuProCinnost; }
    void SetMenuProCinnost(TMenuSkupProhl value) { FMenuProCinnost = value; }

    // May the user run the activity on AktObjekt (the server's answer, cached
    // until the object changes).
    virtual bool GetEnabledPrava();
    // The activity itself; every real activity overrides it.
    virtual bool ExecuteCinnost();
    // Takes a copy of the object (null clears); an object of another class is refused.
    virtual void SetAktObjekt(const TKDatObjekt* objekt);
    // Exact: the class code is KodTridy; else it begins with KodTridy.
    virtual bool JeProTridu(const QString& kodTridy, bool presne) const;
    // The state of the object's dataset and whether its content is edited.
    virtual void ZmenaStavuObjektu(TDataSet* dataSet);
    void SetAktProtiObj(const TKDatObjekt* objekt);
    void SetAktVazba(const TKVazba* vazba);
    // The server's answer for the object, asked along with other activities'
    // (TKPravaCinnostiNaJednou); dropped when the activity has moved to
    // another object meanwhile.
    void PrevezmiPravo(const QString& idObjektu, bool smi);
    // The object's read right asked along with them (for an activity
    // without rights of its own): the answer shared for the object while a
    // TKPravoCteniJednou lives, and the enabled state recomputed unless the
    // activity has moved to another object.
    void PrevezmiPravoCteni(const QString& idObjektu, bool smi);

    // Checks the object, the enabled state and the question, then runs
    // ExecuteCinnost; always handled.
    bool Execute() override;

protected:
    // Copies what a new instance takes over from the registered activity.
    void PrevezmiNastaveni(const TKActCinnost& zdroj);
    // The full enabled rule (rights, dataset state, content editing).
    void PrepocitejEnabled();
    void ZrusCache() { FPravaPlatne = false; }

private:
    bool PravaBezCinnosti();
    bool PravaNaServeru();
    bool Potvrzeno();
    // A field the enabled state depends on: a change recomputes it.
    template <class T>
    void NastavProEnabled(T& pole, T hodnota)
    {
        if (pole == hodnota)
            return;
        pole = hodnota;
        PrepocitejEnabled();
    }

    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKDatObjekt> FAktProtiObj;
    std::unique_ptr<TKVazba> FAktVazba;
    bool FPovoleno = true;
    TTBItemDisplayMode FDisplayMode = nbdmDefault;
    TDataSetState FStavDatasetu = TDataSetState::dsInactive;
    bool FPravaPlatne = false;
    bool FEditObsahu = false;
    QString FKodTridy;
    QString FKodCinnosti;
    int FDotazVaznost = 0;
    QString FDotazText;
    bool FCursorSQLExec = false;
    bool FPravaVysledek = false;
    bool FAkceptovatPrava = true;
    bool FPozadujeObjekt = true;
    TDataSetState FStateForEnabled = TDataSetState::dsBrowse;
    bool FCheckEditObsah = false;
    TMenuSkupProhl FMenuProCinnost = mpcCinnosti;
};

// While one lives (a viewer's save), the read right of an object that the
// activities without rights of their own ask is asked once per object id
// and shared by all of them; Zapomen drops the answers when the rights
// change (the new row written), the end of the last one drops them all.
class TKPravoCteniJednou {
public:
    TKPravoCteniJednou();
    ~TKPravoCteniJednou();
    TKPravoCteniJednou(const TKPravoCteniJednou&) = delete;
    TKPravoCteniJednou& operator=(const TKPravoCteniJednou&) = delete;

    static void Zapomen();
    // Whether one lives: an answer given now is shared.
    static bool Sdili();
    // An answer that came with another question; kept only while one lives.
    static void Pamatuj(const QString& idObjektu, bool smi);
};

// While one lives (a viewer's load), the activities that would ask the
// server for their right on an object stay disabled and wait; the end of
// the last one asks for all of them in one statement and sets each by its
// answer.
class TKPravaCinnostiNaJednou {
public:
    TKPravaCinnostiNaJednou();
    ~TKPravaCinnostiNaJednou();
    // Another question waits for the same statement (a command's right on
    // the object); its answer goes to odpoved unless kdo is gone. False
    // when none lives: the caller asks on its own.
    static bool Odloz(QObject* kdo, const TOtazkaCinnosti& otazka, std::function<void(bool)> odpoved);
    TKPravaCinnostiNaJednou(const TKPravaCinnostiNaJednou&) = delete;
    TKPravaCinnostiNaJednou& operator=(const TKPravaCinnostiNaJednou&) = delete;
};

// An activity whose OnExecute handler is the activity itself.
class TKActCinnostUniv : public TKActCinnost {
    Q_OBJECT
public:
    using TKActCinnost::TKActCinnost;

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    // The OnExecute handler's answer: true when there is one.
    bool ExecuteCinnost() override;
};

// An activity bound to no object: enabled by the server's answer whether
// the user may run it at all, cached until its code changes.
class TKActCinnGlob : public TAction {
    Q_OBJECT
public:
    explicit TKActCinnGlob(TComponent* owner = nullptr);

    bool Povoleno() const { return FPovoleno; }
    void SetPovoleno(bool value);
    TTBItemDisplayMode DisplayModeToolBar() const { return FDisplayMode; }
    void SetDisplayModeToolBar(TTBItemDisplayMode value) { FDisplayMode = value; }
    QString KodCinnosti() const { return FKodCinnosti; }
    void SetKodCinnosti(const QString& value);
    int DotazVaznost() const { return FDotazVaznost; }
    void SetDotazVaznost(int value) { FDotazVaznost = value; }
    QString DotazText() const { return FDotazText; }
    void SetDotazText(const QString& value) { FDotazText = value; }
    bool CursorSQLExec() const { return FCursorSQLExec; }
    void SetCursorSQLExec(bool value) { FCursorSQLExec = value; }

    bool GetEnabledPrava();

protected:
    void Loaded() override;

private:
    void PrepocitejEnabled();

    bool FPovoleno = true;
    TTBItemDisplayMode FDisplayMode = nbdmDefault;
    bool FPravaPlatne = false;
    bool FPravaVysledek = false;
    QString FKodCinnosti;
    int FDotazVaznost = 0;
    QString FDotazText;
    bool FCursorSQLExec = false;
};

// The user's activity list: the registered activities in registration
// order; it owns them.
class TKActListCinnosti : public TComponent {
    Q_OBJECT
public:
    using TComponent::TComponent;

    // Takes the activity (its owner becomes the list); one already taken stays once.
    void Registruj(TKActCinnost* cinnost);
    const std::vector<TKActCinnost*>& Cinnosti() const { return FCinnosti; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::vector<TKActCinnost*> FCinnosti;
};

// The logged-in user's activity list of the application context (made on first use).
TKActListCinnosti& DejSeznamCinnosti();

// The text that an activity without a code shows.
QString TextBezKoduCinnosti(const QString& jmenoAkce);
