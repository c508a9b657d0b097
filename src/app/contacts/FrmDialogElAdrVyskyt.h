#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QModelIndex;
class QRadioButton;
class QTabWidget;
class TDataSource;
class TKDBGrid;
class TKSQLConnection;
class TKWQuery;
class TKWQuerySezDO;

// "Výskyt elektronické adresy": where one address is used (as the sender
// and as an addressee of mails, as the default of contacts and of
// relations, as the same text held by others) and, for an internal
// address, who stands in for it. The rules are written through the server,
// which refuses one who is neither a side of the address's relation nor an
// administrator of users and groups; the enabling only follows that.
class TFormDialogElAdrVyskyt : public TKForm {
    Q_OBJECT
public:
    // The tabs, in their order.
    enum TZalozka { ZalOdesilatel, ZalPrijemce, ZalKontakt, ZalVazba, ZalDalsi, ZalZastupovani, PocetZalozek };

    explicit TFormDialogElAdrVyskyt(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogElAdrVyskyt() override;

    // Before SetIdEladr: the substitution tab alone.
    void SetJenZastupovani(bool jen);
    void SetIdEladr(qint64 idEladr);

    qint64 IdEladr() const { return FIdEladr; }
    bool MuzeEditovat() const { return FMuzeEditovat; }
    bool ZalozkaViditelna(TZalozka zalozka) const;
    QLabel* LblAdresa() const { return FLblAdresa; }
    QLabel* LblInfo() const { return FLblInfo; }
    QLabel* LblNikde() const { return FLblNikde; }
    TKWQuery& QueZastupovani() const { return *FQueZastupovani; }
    TKWQuery& QueStejne() const { return *FQueStejne; }
    QRadioButton* RbUzivatel() const { return FRbUzivatel; }
    QAction* ActNove() const { return FActNove; }
    QAction* ActSmazat() const { return FActSmazat; }
    QAction* ActAktivni() const { return FActAktivni; }
    // The rows of a tab's list; 0 for a closed one.
    int PocetRadku(TZalozka zalozka) const;

    // The rule for the substitute (an internal user or a distribution list).
    void PridejZastupce(const QString& idSubst);

protected:
    bool eventFilter(QObject* cil, QEvent* udalost) override;

private:
    bool JeSloupecAktivity(const QModelIndex& index) const;
    void Vytvor();
    void NactiHlavicku();
    void OtevriSeznamy();
    void NactiZastupovani();
    void ObnovAkce();
    void Nove();
    void Smazat();
    void PrepniAktivni();
    void ZavriSeznamy();
    QString VybranyZastupce() const;

    TKSQLConnection& FSession;
    qint64 FIdEladr = 0;
    qint64 FNactenoZastupovani = 0;
    bool FJenZastupovani = false;
    bool FMuzeEditovat = false;
    bool FLokalni = false;
    QString FAdresa;
    std::array<std::unique_ptr<TKWQuerySezDO>, 4> FSeznamy;
    std::unique_ptr<TKWQuery> FQueStejne;
    std::unique_ptr<TKWQuery> FQueZastupovani;
    std::array<std::unique_ptr<TDataSource>, PocetZalozek> FZdroje;
    std::array<TKDBGrid*, PocetZalozek> FMrizky{};
    QTabWidget* FZalozky = nullptr;
    QLabel* FLblKomentar = nullptr;
    QLabel* FLblAdresa = nullptr;
    QLabel* FLblInfo = nullptr;
    QLabel* FLblZmena = nullptr;
    QLabel* FLblNikde = nullptr;
    QRadioButton* FRbUzivatel = nullptr;
    QRadioButton* FRbSeznam = nullptr;
    QAction* FActNove = nullptr;
    QAction* FActSmazat = nullptr;
    QAction* FActAktivni = nullptr;
};

// The start-up notice: for each of the user's own mail addresses with an
// active substitution, the dialog in substitution-only mode, modal over
// the owner; nothing in the unattended mode.
void UkazAktivniZastupovani(QWidget* vlastnik);
