#pragma once

#include "app/accounting/model/KPredkontaceDokladu.h"

#include <QFrame>
#include <QString>
#include <memory>

class QAction;
class QModelIndex;
class QStyleOptionViewItem;
class QLabel;
class QLineEdit;
class TDataSource;
class TField;
class TKDBComboDruhDph;
class TKDBGrid;
class TKWQuery;
class TKWQueryTridaDokla;

// The pre-contations of one document: the list with the sums of the rows
// attached to each, the detail of the current one edited in the panel, the
// default one, and in choice mode the one chosen for a content row. On a
// posted document nothing can be inserted, edited or deleted.
class TFrameDokladPU : public QFrame {
    Q_OBJECT
public:
    // Bits of NastavRezim.
    static constexpr quint8 RezimVolba = 1;
    static constexpr quint8 RezimEditace = 2;
    static constexpr quint8 RezimZaklad = 4;
    static constexpr quint8 RezimDph = 8;

    explicit TFrameDokladPU(QWidget* parent = nullptr);
    ~TFrameDokladPU() override;

    // The document query must be a document's class query.
    void Pripojit(TKWQueryTridaDokla* doklad, const QString& klic);
    void NastavRezim(quint8 rezim);
    void Otevri();
    void Zavri();
    // True when nothing stays unsaved.
    bool UlozZmeny();
    // The content row's field that receives the chosen pre-contation.
    void SetFieldIdPrKon(TField* field) { FFieldIdPrKon = field; }

    TKWQuery* QueDoklPU() const { return FQue.get(); }
    TKPredkontaceDokladu& Predkontace() { return FPredkontace; }
    // The record in the panel (while editing: the edited values).
    const TKPredkontace& Aktualni() const { return FAktualni; }
    bool Edituje() const { return FEdituje; }
    TKDBComboDruhDph* ComboDruhDph() const { return FComboDruhDph; }
    QAction* Akce(const QString& jmeno) const;

    // The actions as the buttons run them; public for the hosts' keys.
    void NovaZakl(bool sCtrl);
    void NovaDph();
    void Edituj();
    bool Uloz();
    void Odvolej();
    void Smaz();
    void PrepniVychozi();
    void ZvolDruhDph();
    void ZvolSouvztaznost(const QString& id, const QString& nazev, const QString& md, const QString& dal);
    // The correspondence choice of the document's class; OK fills the
    // edited base pre-contation from it.
    void VyberSouvztaznost();
    void Zvol(bool sCtrl);
    // Detaches the row's pre-contation (received invoices not determined
    // in the home country).
    void Odpoj();

private:
    void VytvorAkce();
    void VytvorPanel();
    void VyznacVychozi(const QModelIndex& index, QStyleOptionViewItem& volby) const;
    void NactiAktualni();
    void ZobrazAktualni();
    void PrevezmiPanel();
    void RefrAkce();
    qint64 IdAktualni() const;
    // The panel's record written; the list is not read again.
    bool UlozPanel();
    void NactiSeznamNa(qint64 id);
    // Asked before the list leaves an edited record: saved, dropped, or
    // false to stay.
    bool OpustEditaci();
    bool Potvrzeno(const QString& otazka) const;
    bool SmiOdpojit() const;
    void Proved(const char* rutina, const std::function<void()>& prikaz);

    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    TKPredkontaceDokladu FPredkontace;
    TKWQueryTridaDokla* FDoklad = nullptr;
    QString FKlic;
    quint8 FRezim = RezimEditace | RezimZaklad | RezimDph;
    TField* FFieldIdPrKon = nullptr;
    TKPredkontace FAktualni;
    bool FEdituje = false;

    TKDBGrid* FGrid = nullptr;
    QLineEdit* FEdtNazev = nullptr;
    QLineEdit* FEdtMd = nullptr;
    QLineEdit* FEdtDal = nullptr;
    QLineEdit* FEdtStredMd = nullptr;
    QLineEdit* FEdtStredDal = nullptr;
    QLabel* FLblDruh = nullptr;
    QLabel* FLblSouvztaznost = nullptr;
    TKDBComboDruhDph* FComboDruhDph = nullptr;
};
