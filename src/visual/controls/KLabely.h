#pragma once

#include "nonvisual/model/KObjektoveOperace.h"
#include "platform/DateUtils.h"
#include "visual/forms/TKActionBus.h"

#include <QFlags>
#include <QLabel>
#include <QString>
#include <functional>

class Currency;
class TKGlobInfo;
class TKDatovySlovnik;

enum TColorLabelTyp { cltNormal, cltFolderPanel, cltUserBackGround, cltEditLikeBackGround, cltObjectLink };
enum TColorStTxtTyp { cstNormal, cstInfoBezne, cstInfoUA, cstUpresneniHodnot };
enum k_DruhAdresy { k_Implicitni, k_daHlavni, k_daVedlejsi };
enum TKOptionLabelAdresa { olaVcetneNazvu = 1, olaVcetneStatu = 2, olaVcetneIcoDic = 4 };
Q_DECLARE_FLAGS(TKOptionsLabelAdresa, TKOptionLabelAdresa)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKOptionsLabelAdresa)

// The colour rules that every label of the system follows after loading.
// cltObjectLink is applied only when objektovyOdkaz is set (the plain label
// and the data text); the address label and the text by reference ignore it.
void PouzijBarvyPopisku(QLabel* label, TColorLabelTyp typ, bool styl, bool objektovyOdkaz);

// The ordinary label of every form: formats numbers, amounts, dates and
// sizes the same way everywhere and takes its colours from a colour type
// that follows the user's look settings. Loaded() applies the colours.
class TKLabel : public QLabel {
    Q_OBJECT
public:
    explicit TKLabel(QWidget* parent = nullptr);
    explicit TKLabel(const QString& text, QWidget* parent = nullptr);

    virtual void Loaded();

    TColorLabelTyp ColorLabelTyp() const { return FColorLabelTyp; }
    // Stores the type and applies the colour rules again.
    void SetColorLabelTyp(TColorLabelTyp value);

    void SetCislo(double value);
    // The amount in the currency format with two decimals.
    void SetCastka(Currency value);
    // "Neurčeno" below 2.0, "Neomezeno" from 31 December 2032 on.
    void SetDatum(TDateTime value);
    void SetDatumCas(TDateTime value);
    // Kilobytes, shown in kB, MB or GB; the value is kept.
    void SetVelikost(int kilobajty);
    int Velikost() const { return FVelikost; }
    // The caption read back; what is no number or date gives 0.
    double GetCislo() const;
    TDateTime GetDatum() const;

    std::function<void(QWidget* sender)> OnClick;

protected:
    // Runs OnClick; descendants add what a click does for them.
    virtual void Click();
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Whether the label's type cltObjectLink is applied by the rules.
    virtual bool ZnaObjektovyOdkaz() const { return true; }

private:
    TColorLabelTyp FColorLabelTyp = cltNormal;
    int FVelikost = 0;
};

// A label that shows the number, the name or the product code of one
// object and opens the object's viewer on a click.
class TKLabelOdkazNaObjekt : public TKLabel {
    Q_OBJECT
public:
    explicit TKLabelOdkazNaObjekt(QWidget* parent = nullptr);

    void Loaded() override;

    QString IdObjektu() const { return FIdObjektu; }
    // An unchanged id asks the server again only when the caption is empty.
    void SetIdObjektu(const QString& id);
    // The object with its caption known already: the server is not asked.
    void SetObjekt(const QString& id, const QString& text);
    TTypOdkazNaObj TypOdkazu() const { return FTypOdkazu; }
    void SetTypOdkazu(TTypOdkazNaObj value) { FTypOdkazu = value; }
    // Shows the object's text anew; a failure keeps the caption.
    void ObnovText();

protected:
    void Click() override;

private:
    QString FIdObjektu;
    TTypOdkazNaObj FTypOdkazu = tooCislo;
};

// A label that shows an account and opens the account viewer on a click,
// for users with access to the accounting only.
class TKLabelOdkazNaUcet : public TKLabel {
    Q_OBJECT
public:
    explicit TKLabelOdkazNaUcet(QWidget* parent = nullptr);

    void Loaded() override;

    QString Ucet() const { return FUcet; }
    void SetUcet(const QString& ucet);
    // The logged-in user's access to the accounting.
    static bool JeOdkazAktivni();

protected:
    void Click() override;

private:
    QString FUcet;
};

// A static text of information panels in one of the information looks.
class TKStaticText : public QLabel {
    Q_OBJECT
public:
    explicit TKStaticText(QWidget* parent = nullptr);

    TColorStTxtTyp ColorTyp() const { return FColorTyp; }
    void SetColorTyp(TColorStTxtTyp value) { FColorTyp = value; }
    void Loaded();

private:
    TColorStTxtTyp FColorTyp = cstNormal;
};

// The user-assistance comment strip at the top of dialogs: the
// user-assistance action collapses it to height 0 or restores its full
// height in all open forms.
class TKStatTextComment : public QLabel, public IKActionTarget {
    Q_OBJECT
public:
    explicit TKStatTextComment(QWidget* parent = nullptr);

    // Remembers the current height as the full one; visible as the user's
    // user-assistance flag says (always without a user).
    void Loaded();
    int PlnaVyska() const { return FPlnaVyska; }

    // Never claims the user-assistance action, so that it reaches every strip.
    bool ExecuteAction(TBasicAction* action) override;

private:
    int FPlnaVyska = 0;
};

// A multi-line label with the address of a contact as the server's
// function Dej_Adresu writes it.
class TKLabelAdresa : public QLabel {
    Q_OBJECT
public:
    explicit TKLabelAdresa(QWidget* parent = nullptr);

    void Loaded();

    QString IdKontaktu() const { return FIdKontaktu; }
    void SetIdKontaktu(const QString& value);
    TKOptionsLabelAdresa Options() const { return FOptions; }
    void SetOptions(TKOptionsLabelAdresa value);
    TDateTime DatumPlatnosti() const { return FDatumPlatnosti; }
    void SetDatumPlatnosti(TDateTime value);
    k_DruhAdresy DruhAdresy() const { return FDruhAdresy; }
    void SetDruhAdresy(k_DruhAdresy value);
    TColorLabelTyp ColorLabelTyp() const { return FColorLabelTyp; }
    void SetColorLabelTyp(TColorLabelTyp value) { FColorLabelTyp = value; }

    // Asks the server for the address; a failure keeps the caption.
    void NaplnAdresu();

private:
    QString FIdKontaktu;
    TKOptionsLabelAdresa FOptions = TKOptionsLabelAdresa(olaVcetneNazvu) | olaVcetneStatu;
    TDateTime FDatumPlatnosti = 0;
    k_DruhAdresy FDruhAdresy = k_daHlavni;
    TColorLabelTyp FColorLabelTyp = cltNormal;
};

// A label whose caption is the data dictionary's label of a field given by
// its technical name.
class TKDbLabel : public QLabel {
    Q_OBJECT
public:
    explicit TKDbLabel(QWidget* parent = nullptr);

    void Loaded();

    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& value);
    TKGlobInfo* GlobInfo() const { return FGlobInfo; }
    void SetGlobInfo(TKGlobInfo* value);
    TKDatovySlovnik* DejDatovySlovnik() const;
    // The dictionary's label, or the label's own name when it has none.
    void NastavCaption();

private:
    QString FFieldName;
    TKGlobInfo* FGlobInfo = nullptr;
    bool FNacteno = false;
};
