#pragma once

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TDataSource;
class TKDatObjekt;
class TKIniFile;
class TKZadostOprohlizec;
class TKWQuery;
class TKcxGrid;

// The external supplier list of a purchase price list ("Externí ceník"):
// its rows loaded from the supplier's file, compared with the list's
// prices and filtered; products made from rows, their prices put into the
// list; on "Konfigurace" the list's code, file and date, the two code
// conversions, and the definition made or cancelled.
class TFrameCenikNakExterni : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCenikNakExterni(QWidget* owner = nullptr);
    ~TFrameCenikNakExterni() override;

    // The list shown; null clears.
    void SetCenik(const TKDatObjekt* cenik);
    void Obnov();
    // The viewer's settings keep the class chosen for new products.
    void NactiFormProperty(TKIniFile* ini) { FIni = ini; }

    void ActExtCenikZalozitExecute();
    void ActExtCenikZrusitExecute();
    void ActExtCenikRefreshExecute();
    void ActECZazn2ProdExecute();
    void ActECProd2CenExecute();
    void ActECViewProduktExecute();
    void ActEditExecute();
    void ActCancelExecute();
    void ActPostExecute();
    void ActDefImportExecute();
    void ActCompileExecute();
    // The filter of that position (0 all rows).
    void NastavFiltr(int index);

    const TKDatObjekt& Cenik() const { return *FCenik; }
    QString Kod() const { return FKod; }
    bool TabulkaExistuje() const { return FTabulka; }
    bool PopisExistuje() const { return FPopis; }
    bool Edituje() const { return FEdituje; }
    TKWQuery* QueExtCenik() const { return FQueRadky.get(); }
    TKcxGrid* GridExtCenik() const { return FGrid; }
    QTabWidget* PgCtrl() const { return FStranky; }
    QWidget* TabObsah() const { return FTabObsah; }
    QLabel* LblZadnyCenik() const { return FLblZadny; }
    QLineEdit* EdKod() const { return FEdKod; }
    QLineEdit* EdCesta() const { return FEdCesta; }
    QDateTimeEdit* DtPickPlatCicen() const { return FDtPlat; }
    QPlainTextEdit* MemoC2K() const { return FMemoC2K; }
    QPlainTextEdit* MemoK2C() const { return FMemoK2C; }
    QAction* Akce(const char* jmeno) const;
    // The colour of a row's cell: blue in the list, black with a product,
    // grey without; the two prices red where they differ.
    QColor BarvaBunky(int radek, const QString& pole) const;

private:
    void VytvorAkce();
    QWidget* VytvorObsah();
    QWidget* VytvorKonfiguraci();
    void CtiUdaje();
    void CtiExistenci();
    void NastavKonfiguraci();
    void NastavAkceRadku();
    void UkazRadky();
    void NactiKonvProc();
    void UlozKonvProc();
    void UlozKonverzi(const QString& nazev, const QString& text);
    void OtevriNovyProdukt(const QList<int>& radek, const QString& trida);
    void NaplnNovyProdukt(TKZadostOprohlizec& zadost);
    void VytvorProdukty(const QList<int>& radky, const QString& trida);
    QString KodLumra(const QString& ciziKod);
    std::optional<Currency> CenaDomaci(const char* pole) const;
    qint64 IdCeniku() const;
    QDateTime PlatiOd() const;
    void Proved(const char* rutina, const std::function<void()>& akce);

    std::unique_ptr<TKDatObjekt> FCenik;
    std::unique_ptr<TKWQuery> FQueRadky;
    std::unique_ptr<TDataSource> FDsRadky;
    TKIniFile* FIni = nullptr;
    QString FKod;
    QString FMena;
    QString FIdDodavatele;
    bool FMuzePsat = true;
    bool FTabulka = false;
    bool FPopis = false;
    bool FEdituje = false;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabObsah = nullptr;
    QWidget* FObsah = nullptr;
    QLabel* FLblZadny = nullptr;
    TKcxGrid* FGrid = nullptr;
    QToolButton* FProduktovaAkce = nullptr;
    QMenu* FFiltry = nullptr;
    QLineEdit* FEdKod = nullptr;
    QLineEdit* FEdCesta = nullptr;
    QToolButton* FBtnCesta = nullptr;
    QDateTimeEdit* FDtPlat = nullptr;
    QTabWidget* FKonverze = nullptr;
    QLabel* FLblC2K = nullptr;
    QLabel* FLblK2C = nullptr;
    QPlainTextEdit* FMemoC2K = nullptr;
    QPlainTextEdit* FMemoK2C = nullptr;
    QAction* FEditCancel = nullptr;
    QAction* FZalozitZrusit = nullptr;
};
