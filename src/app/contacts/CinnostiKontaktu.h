#pragma once

#include "visual/actions/TKActCinnost.h"

#include <QString>
#include <memory>

class TKSQLConnection;

// The activities that the contact viewer's "Činnosti" menu offers beside
// its own commands; registered once at program start (RegistrujCinnostiKontaktu).

// "Sloučit kontakty": the merge dialog picks the target of the current
// contact, the user confirms and the server merges; the viewers of the
// merged contact close.
class TKActCinnostSloucitKont : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostSloucitKont(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;

    // The data shown for one side of the question.
    struct TPopisKontaktu {
        QString NazevTridy;
        QString Nazev;
        QString Ulice;
        QString Misto;
        bool Osoba = false;
        QString RodneCislo;
        QString DatumNarozeni;
        QString Ico;
        QString Dic;
    };
    static TPopisKontaktu NactiPopis(TKSQLConnection& session, const QString& id);
    // The question before the merge: the source with its class name, the
    // wording by the source class's gender (0 masculine, 1 feminine, 2
    // neuter) and the target's class in the seventh case.
    static QString TextDotazu(const TPopisKontaktu& zdroj, int rodZdroje, const QString& tridaCile7,
                              const TPopisKontaktu& cil);
};

// "Změna druhu kontaktu": a person becomes an organisation, an
// organisation a person or an organisational unit of a mother
// organisation, when the server finds its relations fit the new kind.
class TKActCinnostZmenaDruhuSU : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostZmenaDruhuSU(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    bool ExecuteCinnost() override;
};

// "Vytvoř organizaci k osobě": a new organisation of the person's name and
// first address with an IČO the user gives, related to the person; an
// organisation of that name already there is offered first.
class TKActCinnostVytvorOrgan : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostVytvorOrgan(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool ExecuteCinnost() override;
};

// "Administrace uživatele": a person, or a new one, made a user of a new
// or an existing server login (only for a member of the server's group
// Security_admin; a new login has no password until one is set), then the
// user's administration form.
class TKActCinnostUzivaEdit : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostUzivaEdit(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;

    // A template preset by the caller; cleared after every run.
    void SetIdVzoru(const QString& id) { FIdVzoru = id; }

private:
    bool Proved();

    QString FIdVzoru;
};

// "Konverze titulů": the dialog renaming a title for all persons.
class TKActCinnostTituly : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostTituly(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

// The contact's picture: loaded from a file (TKActCinnostInsertImage) or
// edited in the picture dialog (TKActCinnostEditImage), then saved.
class TKActCinnostObrazek : public TKActCinnost {
    Q_OBJECT
public:
    TKActCinnostObrazek(TComponent* owner, bool zeSouboru);
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool ExecuteCinnost() override;

private:
    bool FZeSouboru;
};

class TKActCinnostInsertImage : public TKActCinnostObrazek {
    Q_OBJECT
public:
    explicit TKActCinnostInsertImage(TComponent* owner = nullptr) : TKActCinnostObrazek(owner, true) {}
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};

class TKActCinnostEditImage : public TKActCinnostObrazek {
    Q_OBJECT
public:
    explicit TKActCinnostEditImage(TComponent* owner = nullptr) : TKActCinnostObrazek(owner, false) {}
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};

// "Analýza zisku zákazníka": the contact's accounts and margins, on the
// finance tab of the viewer that shows it, else in a window of their own.
class TKActCinnostAnalyzaZisku : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostAnalyzaZisku(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool ExecuteCinnost() override;
};

class TFrameKurzMeny;
class TKForm;

// "Kurzovní lístek": the exchange rates of a bank, offered only for an
// organisation that is a bank; its window and frame are kept between runs.
class TKActCinnostZobrazKurzListek : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostZobrazKurzListek(TComponent* owner = nullptr);
    ~TKActCinnostZobrazKurzListek() override;
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool ExecuteCinnost() override;

    TFrameKurzMeny* Frame() const { return FFrame; }

private:
    std::unique_ptr<TKForm> FForm;
    TFrameKurzMeny* FFrame = nullptr;
};

void RegistrujCinnostiKontaktu();
