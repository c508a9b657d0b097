#pragma once

#include <QChar>
#include <QFrame>
#include <QString>
#include <memory>

class QLabel;
class QToolButton;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKWQuery;

// The relations of one type between a base object and the rows of one
// table, as two lists: the rows not related yet ("available") and the
// related ones ("assigned"), with the buttons that relate and unrelate
// the current or every marked row.
class TFrameVazbyTridy : public QFrame {
    Q_OBJECT
public:
    explicit TFrameVazbyTridy(QWidget* parent = nullptr);
    ~TFrameVazbyTridy() override;

    // 'A' or 'B'; another value is stored and told to the user.
    QChar StranaZaklad() const { return FStranaZaklad; }
    QChar StranaProti() const { return FStranaProti; }
    void SetStranaZaklad(QChar strana);
    QString TabulkaProti() const { return FTabulkaProti; }
    void SetTabulkaProti(const QString& tabulka) { FTabulkaProti = tabulka; }
    QString IdObjctZaklad() const { return FIdObjctZaklad; }
    void SetIdObjctZaklad(const QString& id) { FIdObjctZaklad = id; }
    int IdTypVazby() const { return FIdTypVazby; }
    void SetIdTypVazby(int id) { FIdTypVazby = id; }
    QString PodminkaDostupne() const { return FPodminkaDostupne; }
    void SetPodminkaDostupne(const QString& podminka) { FPodminkaDostupne = podminka; }
    // Questions with two %s: the base object's name, then the row's.
    void SetDotazPrirazeni(const QString& format) { FDotazPrirazeni = format; }
    void SetDotazVyrazeni(const QString& format) { FDotazVyrazeni = format; }

    QLabel* LblDostupne() const { return FLblDostupne; }
    QLabel* LblPrirazene() const { return FLblPrirazene; }
    TKDBGrid* GrdDostupne() const { return FGrdDostupne; }
    TKDBGrid* GrdPrirazene() const { return FGrdPrirazene; }
    TKWQuery* QueDostupne() const { return FQueDostupne.get(); }
    TKWQuery* QueVybrane() const { return FQueVybrane.get(); }
    QToolButton* IncludeBtn() const { return FIncludeBtn; }
    QToolButton* IncAllBtn() const { return FIncAllBtn; }
    QToolButton* ExcludeBtn() const { return FExcludeBtn; }
    QToolButton* ExAllBtn() const { return FExAllBtn; }

    // Missing settings are told as internal errors; the lists open anyway.
    void NactiSeznamy();
    // The current available row related, the current assigned one not;
    // false on failure.
    bool Priradit();
    bool Vyradit();
    void ObnovSeznamy();

    void IncludeBtnClick();
    void ExcludeBtnClick();
    // Every marked row; the rows that failed are told at the end.
    void IncAllBtnClick();
    void ExAllBtnClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* Tlacitko(const char* jmeno, const QString& text, void (TFrameVazbyTridy::*obsluha)());
    TKDBGrid* Mrizka(const char* jmeno, TDataSource* zdroj, QWidget* rodic);
    void NastavParametry(TKWQuery& query);
    bool Potvrd(const QString& format, const TKWQuery& query);
    void ProvedJeden(TKWQuery& query, const QString& format, bool (TFrameVazbyTridy::*operace)(), const QString& chyba);
    void ProvedVse(TKDBGrid& grid, TKWQuery& query, bool (TFrameVazbyTridy::*operace)(), const QString& chyba);
    void RozvrhniSloupce();

    QChar FStranaZaklad = u'A';
    QChar FStranaProti = u'B';
    QString FTabulkaProti;
    QString FIdObjctZaklad;
    int FIdTypVazby = 0;
    QString FPodminkaDostupne;
    QString FDotazPrirazeni;
    QString FDotazVyrazeni;
    std::unique_ptr<TKDatObjekt> FZaklad;
    std::unique_ptr<TKWQuery> FQueDostupne;
    std::unique_ptr<TKWQuery> FQueVybrane;
    std::unique_ptr<TDataSource> FDsDostupne;
    std::unique_ptr<TDataSource> FDsVybrane;
    QWidget* FPaLevo = nullptr;
    QWidget* FPaStred = nullptr;
    QLabel* FLblDostupne = nullptr;
    QLabel* FLblPrirazene = nullptr;
    TKDBGrid* FGrdDostupne = nullptr;
    TKDBGrid* FGrdPrirazene = nullptr;
    QToolButton* FIncludeBtn = nullptr;
    QToolButton* FIncAllBtn = nullptr;
    QToolButton* FExcludeBtn = nullptr;
    QToolButton* FExAllBtn = nullptr;
};
