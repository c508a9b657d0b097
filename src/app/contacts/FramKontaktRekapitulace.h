#pragma once

#include "app/viewers/dialogs/KRamceVazeb.h"

#include <QFrame>
#include <QString>
#include <map>
#include <memory>

class QLabel;
class QLineEdit;
class TKComboDilciObdobi;
class TKDatObjekt;
class TKLabelOdkazNaObjekt;

// The read-only recapitulation of one contact: its sales over a range of
// part periods, its order classification,
// sales representative and current order items; how many of its linked
// communications, processes, accounting documents, documents and
// contracts are current and how many urgent; its receivables and payables,
// open and overdue. Every refresh counts everything anew. A double click
// on a figure asks the host for its list.
class TFrameKontaktRekapitulace : public QFrame, public IFrameKontaktRekapitulace {
    Q_OBJECT
public:
    explicit TFrameKontaktRekapitulace(QWidget* parent = nullptr);
    ~TFrameKontaktRekapitulace() override;

    QWidget* Ramec() override { return this; }
    void SetKontakt(const TKDatObjekt& kontakt) override;
    // Database errors of the counts propagate; those of receivables and
    // payables are reported and the counts still run.
    void RefreshData() override;
    void SetInfoProdej(bool info) override { FInfoProdej = info; }
    void SetInfoNakup(bool info) override { FInfoNakup = info; }
    void SetInfoEkonom(bool info) override { FInfoEkonom = info; }

    // The figure edits by name (EdtProdej, EdtZisk, EdtNakupy, EdtKomunAkt
    // ... EdtZavNaleh).
    QLineEdit* Edit(const QString& jmeno) const;
    QLabel* KLblKlasifZakazValue() const { return FKlasifikace; }
    TKLabelOdkazNaObjekt* KLblOdkObjObchodnik() const { return FObchodnik; }
    QLabel* KLblPocPolObjZak() const { return FPocetPolozek; }
    QLabel* LblPocPolObjZak() const { return FPopisekPolozek; }
    TKComboDilciObdobi* ComboDucobOd() const { return FDucobOd; }
    TKComboDilciObdobi* ComboDucobDo() const { return FDucobDo; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TUrceniSeznamu {
        QString KodTridy;
        QChar Nalehavost;
    };

    QLineEdit* NovyEdit(const QString& jmeno);
    QWidget* VytvorSouhrn();
    void NastavObdobiPredMesicem();
    void NactiProdej(const QString& id);
    void NactiPolozkyObjednavek(const QString& id);
    void NactiPocty(const QString& id, bool nalehave);
    void NactiSaldo(const QString& id);

    std::unique_ptr<TKDatObjekt> FKontakt;
    bool FInfoProdej = false;
    bool FInfoNakup = false;
    bool FInfoEkonom = false;
    TKComboDilciObdobi* FDucobOd = nullptr;
    TKComboDilciObdobi* FDucobDo = nullptr;
    QLabel* FKlasifikace = nullptr;
    TKLabelOdkazNaObjekt* FObchodnik = nullptr;
    QLabel* FPopisekPolozek = nullptr;
    QLabel* FPocetPolozek = nullptr;
    std::map<QString, QLineEdit*> FEdity;
    // What a double click on an edit asks for.
    std::map<QObject*, TUrceniSeznamu> FSeznamy;
};
