#pragma once

#include "app/accounting/model/KObsahZalohy.h"

#include <QFrame>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class TDataSource;
class TKDBGrid;
class TKWQuery;

// The expected rows of an advance outside the VAT agenda: listed and
// edited for the advance's viewer, or as this session's temporary copy for
// the advance taxation. A row's VAT follows from its base or total by the
// document's entry mode; an issued advance's own rows are read only.
class TFrameObsahZalTemp : public QFrame {
    Q_OBJECT
public:
    using TDoklad = TKObsahZalohy::TDoklad;

    explicit TFrameObsahZalTemp(QWidget* parent = nullptr);
    ~TFrameObsahZalTemp() override;

    // The advance's head as stored.
    static TDoklad NactiDoklad(TKSQLConnection& session, qint64 id)
    {
        return TKObsahZalohy(session).Doklad(id);
    }
    void SetDoklad(const TDoklad& doklad);
    bool RezimTmp() const { return FTmp; }
    void SetRezimTmp(bool tmp);
    void Obnov();
    // A changed rate recomputes every row from its entered amount.
    void SetSazbaSniz(Currency sazba);
    void SetSazbaZakl(Currency sazba);
    // Saves a pending edit; false when it stays (the host must not close).
    bool UlozRozpracovane();

    bool Edituje() const { return FEdituje; }
    bool LzeMenit() const { return !FDoklad.Vystaven || FTmp; }
    TKWQuery* QueObsahZL() const { return FQue.get(); }
    QAction* Akce(const QString& jmeno) const;
    QLineEdit* EdtNazev() const { return FNazev; }
    QComboBox* CmbDruhDph() const { return FDruh; }
    QLineEdit* EdtZaklad() const { return FZaklad; }
    QLineEdit* EdtDph() const { return FDph; }
    QLineEdit* EdCelkem() const { return FCelkem; }
    // Recomputes the edited row as on leaving an amount.
    void Prepocti();

    // After an insert or edit starts (false) and after a post or cancel
    // (true).
    std::function<void(bool ukonceno)> OnZmenaEditace;
    // After the rows changed (a post, a delete, a rate change).
    std::function<void()> OnZmenaRadku;

private:
    void VytvorAkce();
    void VytvorPanel();
    void Proved(const char* rutina, const std::function<void()>& prikaz);
    void RefrEnab();
    void ZobrazRadek();
    TKObsahZalohy::TPravidlo Pravidlo(int druh) const;
    void Nove();
    void Edituj();
    bool Uloz();
    void Zrus();
    void Smaz();
    void PrepoctiVse();

    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    TKDBGrid* FGrid = nullptr;
    QLineEdit* FNazev = nullptr;
    QComboBox* FDruh = nullptr;
    QLineEdit* FZaklad = nullptr;
    QLineEdit* FDph = nullptr;
    QLineEdit* FCelkem = nullptr;
    TDoklad FDoklad;
    bool FTmp = false;
    bool FEdituje = false;
    bool FNove = false;
    TKObsahZalohy::TCastky FZapamatovane;
};
