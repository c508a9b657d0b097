#pragma once

#include "visual/actions/TKActCinnost.h"

#include <memory>

class TAviDialog;
class TFormDialogPostoupit;
class TKSQLConnection;

// The object-level activities of every viewer, list and folder view
// ("Objekt" menu): made by their owner window, not registered, so their
// texts are their own. Each applies to every class ("OB") and builds its
// hint from the current object: the format filled with the class name in
// a grammatical case (lower case except the system model's classes,
// "OBSM...") and the object's name; without a loaded object the hint is
// the caption.
class TKActCinnostObjct : public TKActCinnost {
    Q_OBJECT
public:
    TKActCinnostObjct(TComponent* owner, const QString& kod, const QString& caption, int obrazek, int klavesa = 0);

    void SetAktObjekt(const TKDatObjekt* objekt) override;

    // The hint for an object of the class and name (pad: the case).
    static QString SestavHint(const QString& format, int pad, const TKDatObjekt& objekt);

protected:
    // "%1" the class name, "%2" the object's name; empty: the caption.
    virtual QString FormatHintu() const { return {}; }
    virtual int PadHintu() const { return 2; }
    virtual QString DejHint() const;
    static TKSQLConnection& Session();
};

class TKActCinnostHistorieObjct : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostHistorieObjct(TComponent* owner = nullptr);
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;
    // The window with the preset: 2 (notices only) with Shift, else 0.
    void Zobraz(bool jenAviza);

protected:
    QString FormatHintu() const override { return QStringLiteral("Otevřít dialog Historie %1 \"%2\""); }
};

class TKActCinnostSpravceProcesu : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostSpravceProcesu(TComponent* owner = nullptr);
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;

protected:
    QString DejHint() const override;
};

// The integrity check of the object and, chosen with Ctrl, the recount of
// its stored size.
class TKActCinnostCtrIntegrity : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostCtrIntegrity(TComponent* owner = nullptr);
    bool ExecuteCinnost() override;
    // With volba the operations dialog chooses (no question is asked then).
    void Proved(bool volba);
    // The chosen operations; the check asks first when dotaz is set.
    void Spust(bool kontrola, bool velikost, bool dotaz);

protected:
    QString FormatHintu() const override { return QStringLiteral("Provést kontrolu integrity %1 \"%2\""); }

private:
    void KontrolaIntegrity(bool dotaz);
    void PrepocetVelikosti();
};

// A notice about the object to someone; a received mail whose hand-over
// the server allows is handed over instead (unless mails are advised like
// other objects, "AVIZO_POVOLENO").
class TKActCinnostAvizovatObjct : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostAvizovatObjct(TComponent* owner = nullptr);
    ~TKActCinnostAvizovatObjct() override;

    bool AvizovatPropojeni() const { return FAvizovatPropojeni; }
    void SetAvizovatPropojeni(bool value) { FAvizovatPropojeni = value; }
    bool Pripraveno() const { return FPripraveno; }
    TAviDialog& AviDialog() const { return *FAviDialog; }

    bool ExecuteCinnost() override;
    // Resets the notice dialog once after each run, at the next object.
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    // Whether the mail goes the hand-over road (asked of the server).
    bool JePredaniEmailu();
    // The hand-over of the mail through the dialog; false also on success
    // (the ordinary notice does not follow).
    bool PredejEmail();
    // The ordinary notice; the proposed addressee comes from the focused control.
    bool Avizuj(QWidget* fokus);

    // The hand-over dialog of the activity (made on first use).
    TFormDialogPostoupit& DialogPostoupit();

protected:
    QString FormatHintu() const override { return QStringLiteral("Avizovat někomu %1 \"%2\""); }
    int PadHintu() const override { return 4; }

private:
    // The addressee proposed by a focused user combo or person edit.
    static QString NavrhAdresata(QWidget* fokus);

    bool FAvizovatPropojeni = false;
    bool FPripraveno = false;
    TAviDialog* FAviDialog;
    std::unique_ptr<TFormDialogPostoupit> FDialogPostoupit;
};

class TKActCinnostNastavJazyk : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostNastavJazyk(TComponent* owner = nullptr);
    bool ExecuteCinnost() override;
    // Stores the language (a code of the languages code list, empty none).
    void UlozJazyk(const QString& jazyk);

protected:
    QString FormatHintu() const override { return QStringLiteral("Nastavení jazyka %1 \"%2\""); }
    int PadHintu() const override { return 3; }
};

// Signing has no behaviour: the owners keep this activity hidden and it
// never reports a signature it did not make.
class TKActCinnostPodpisObjct : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostPodpisObjct(TComponent* owner = nullptr);
    bool GetEnabledPrava() override { return false; }
    bool ExecuteCinnost() override { return false; }

protected:
    QString FormatHintu() const override { return QStringLiteral("Podpis %1 \"%2\""); }
};

class TKActCinnostSouvisiObjct : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostSouvisiObjct(TComponent* owner = nullptr);
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;

protected:
    QString FormatHintu() const override { return QStringLiteral("Související objekty %1 \"%2\""); }
};

class TKActCinnostVlastnObjct : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostVlastnObjct(TComponent* owner = nullptr);
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;

protected:
    QString FormatHintu() const override { return QStringLiteral("Otevřít dialog Vlastnosti %1 \"%2\""); }
};
