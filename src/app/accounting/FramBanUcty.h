#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStyleOptionViewItem;
class QToolButton;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKWQuery;

// The bank accounts of one contact, edited in the edits below the list.
// An account is one per bank code and number and may belong to several
// contacts: saving checks whether it exists, whom it belongs to and asks
// before joining or changing a shared one (TKBanUcty); deleting removes
// only this contact's link. The own organisation's accounts are kept in
// the bank account viewer, where the frame sends the user.
class TFrameBanUcty : public QWidget {
    Q_OBJECT
public:
    explicit TFrameBanUcty(QWidget* owner);
    ~TFrameBanUcty() override;

    const TKDatObjekt* GetAktObj() const { return FKontakt.get(); }
    // Takes a copy of the contact (or none) and reads its accounts.
    void SetAktObj(const TKDatObjekt* kontakt);
    void Obnov();
    // Saves a pending edit; true when the list no longer edits.
    bool LzeZmenitAktObj();

    bool Edituje() const { return FEdituje; }
    bool VkladaSe() const { return FEdituje && FNovy; }
    QString Titulek() const;
    TKWQuery& QueBanUcty() const { return *FQue; }
    TKDBGrid* Mrizka() const { return FMrizka; }
    QLineEdit* EdSwift() const { return FEdSwift; }
    QLineEdit* EdCislo() const { return FEdCislo; }
    QLineEdit* EdMena() const { return FEdMena; }
    QLineEdit* EdIban() const { return FEdIban; }
    QAction* Akce(const QString& jmeno) const;

    // Held Ctrl for the own organisation's edit in place (a top
    // administrator); tests set it, the keyboard's state otherwise.
    std::function<bool()> DrziCtrl;

private:
    QAction* NovaAkce(const char* jmeno, const QString& text, const QString& napoveda, const QKeySequence& klavesa,
                      void (TFrameBanUcty::*metoda)());
    void Novy();
    void Editace();
    void Smazani();
    void Odvolat();
    void Ulozit();
    void UlozitADalsi();
    void Info();
    void Vychozi();
    bool Uloz();
    void Zacni(bool novy);
    void Skonci();
    void Otevri(const QString& swift = QString(), const QString& cislo = QString());
    bool JeVlastniOrganizace() const;
    bool JeZastupny() const;
    QString Pole(const char* jmeno) const;
    void Vyznac(const QModelIndex& index, QStyleOptionViewItem& volby) const;
    void Proved(const char* rutina, const std::function<void()>& akce);
    void ObnovAkce();

    std::unique_ptr<TKDatObjekt> FKontakt;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    bool FEdituje = false;
    bool FNovy = false;
    bool FSmiPsat = false;
    QString FStarySwift;
    QString FStaryCislo;
    QLabel* FLblTitulek = nullptr;
    TKDBGrid* FMrizka = nullptr;
    QLineEdit* FEdSwift = nullptr;
    QLineEdit* FEdCislo = nullptr;
    QLineEdit* FEdMena = nullptr;
    QLineEdit* FEdIban = nullptr;
    QToolButton* FBtnPrvni = nullptr;
    QToolButton* FBtnDruhy = nullptr;
};
