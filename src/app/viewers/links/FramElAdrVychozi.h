#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TDataSource;
class TKDBGrid;
class TKSQLConnection;
class TKVazba;
class TKWQuery;

// "Výchozí adresy": which of a contact's addresses a relation of the
// contact uses, one electronic address of each type (mail, fax, mobile,
// telephone) and one postal address, chosen among the contact's own
// addresses and those of its relations to other contacts. The relation
// window shows it on its page and hands it the relation on each refresh.
class TFrameElAdrVychozi : public QFrame {
    Q_OBJECT
public:
    explicit TFrameElAdrVychozi(QWidget* parent, TKSQLConnection& session);
    ~TFrameElAdrVychozi() override;

    // Shows the defaults of the relation; a relation that cannot be loaded,
    // or that has no contact side, is warned about and the previous content
    // stays.
    void SetIdVazby(const QString& idVazby);

    QString IdVazby() const { return FIdVazby; }
    // The contact side of the relation; empty before one was found.
    QString IdKontaktu() const { return FIdKontaktu; }
    // The relation's default address id of the type "E", "F", "M" or "T";
    // "0" when it has none.
    QString IdVychozi(QChar typ) const;
    // The default postal address's number, as text.
    QString CisloPostAdr() const { return FCisloPostAdr; }
    QLineEdit* EdtAdresa(QChar typ) const;
    QLineEdit* EdtPoznamka(QChar typ) const;
    QLabel* LblPostAdr() const { return FLblPostAdr; }
    QToolButton* BtnPostAdr() const { return FBtnPostAdr; }
    QToolButton* BtnTyp(QChar typ) const;
    QAction* ActVybratVse() const { return FVybratVse; }
    TKDBGrid* DBGrEladr() const { return FGrid; }
    TKWQuery& QueEladr() const { return *FQueEladr; }
    QMenu* PopMnEladr() const { return FPopup; }

    // The filter of the list by the checked type buttons.
    static QString FiltrTypu(const QString& zaskrtnute);
    // "Nastavit výchozí": the current row becomes the default of its type.
    void NastavVychozi();
    // The postal-address button.
    void ZvolPostovniAdresu();
    // "Prohlížeč kontaktu" of the current row.
    void ProhlizecKontaktu();
    // "Dialog Elektronické adresy" of the current row's contact and
    // "Výskyt el.adresy" of its address, through the contacts' windows.
    void DialogElAdresy();
    void VyskytElAdresy();
    // An item's caption with its "|" replaced, so that "caption|number"
    // keeps its number.
    static QString TextPolozky(const QString& text);

protected:
    bool eventFilter(QObject* cil, QEvent* udalost) override;

private:
    struct TRadekTypu {
        QChar Typ;
        QLineEdit* Adresa = nullptr;
        QLineEdit* Poznamka = nullptr;
        QToolButton* Tlacitko = nullptr;
        QString IdVychozi = QStringLiteral("0");
    };

    void Vytvor();
    QString NajdiKontakt() const;
    void NactiVychozi();
    void NactiPostovni();
    QString TextPostovniAdresy(int cislo) const;
    void OtevriSeznam();
    void FiltrujSeznam();
    bool JeVychozi(const QString& idEladr) const;
    void PopupAboutToShow();
    // The radio items of the postal choice, "text|number".
    QStringList PolozkyPostovni() const;
    int PocetDalsichAdres() const;
    QString PoleRadku(const QString& pole) const;

    TKSQLConnection& FSession;
    std::unique_ptr<TKVazba> FVazba;
    QString FIdVazby;
    QString FIdKontaktu;
    QString FCisloPostAdr = QStringLiteral("0");
    std::array<TRadekTypu, 4> FTypy;
    QLabel* FLblPostAdr = nullptr;
    QToolButton* FBtnPostAdr = nullptr;
    QAction* FVybratVse = nullptr;
    std::unique_ptr<TKWQuery> FQueEladr;
    std::unique_ptr<TDataSource> FDsEladr;
    TKDBGrid* FGrid = nullptr;
    QMenu* FPopup = nullptr;
    QAction* FItemVychozi = nullptr;
    QAction* FItemProhlizec = nullptr;
    QAction* FItemDialog = nullptr;
    QAction* FItemVyskyt = nullptr;
};
