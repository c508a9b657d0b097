#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QStackedLayout;
class QToolButton;
class TDataSource;
class TKDBGrid;
class TKVazba;
class TKWQuery;

// The work positions of a person in an organisation (TVAOPX of the
// relation), edited in place. Only a person's relation to an organisation
// has them; for any other relation, or none, the frame says so instead of
// its rows. The server refuses a position of another relation type, one
// without a name, one that ends before it begins, and one who may not
// change the relation.
class TFramePracZaraz : public QWidget {
    Q_OBJECT
public:
    // The person-in-organisation types of the model: "Zaměstnanec
    // organizace" and "Kontaktní osoba".
    static constexpr int TypZamestnanec = 141;
    static constexpr int TypKontaktniOsoba = 213;

    explicit TFramePracZaraz(QWidget* owner);
    ~TFramePracZaraz() override;

    // The relation's positions, read again only when the relation changed;
    // none or another type closes them.
    void SetVazba(const TKVazba* vazba);
    // Posts a pending edit; true when the rows are in browse (a failure
    // is reported and gives false).
    bool LzeZmenitAktObj();

    qint64 IdVazby() const { return FIdVazby; }
    TKWQuery& QuePozice() const { return *FQue; }
    QLabel* LblNedostupne() const { return FLblNedostupne; }
    TKDBGrid* Mrizka() const { return FMrizka; }
    QAction* ActNova() const { return FActNova; }
    QAction* ActEdit() const { return FActEdit; }
    QAction* ActCancel() const { return FActCancel; }
    QAction* ActSave() const { return FActSave; }
    QAction* ActDelete() const { return FActDelete; }

private:
    bool Edituje() const;
    void Proved(const char* rutina, const std::function<void()>& akce);
    void ObnovAkce();

    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    qint64 FIdVazby = 0;
    QStackedLayout* FStrany = nullptr;
    QWidget* FPanelPozic = nullptr;
    QLabel* FLblNedostupne = nullptr;
    TKDBGrid* FMrizka = nullptr;
    QToolButton* FItemEdit = nullptr;
    QAction* FActNova = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActSave = nullptr;
    QAction* FActDelete = nullptr;
};
