#pragma once

#include <QDate>
#include <QFrame>
#include <functional>
#include <memory>

class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class TDataSource;
class TKDatObjekt;
class TKDBGrid;
class TKWQuery;

// The VAT numbers of one organisation: listed with the state of their
// check, added, changed, disconnected, made the organisation's default and
// checked. The contact viewer shows it in a window of its own when
// LzeZobrazit is set after SetAktOrgan. Every write goes through the
// server's routines, which ask for the right to write the organisation.
class TFrameVatDialog : public QFrame {
    Q_OBJECT
public:
    explicit TFrameVatDialog(QWidget* parent = nullptr);
    ~TFrameVatDialog() override;

    // Frames alive in the process: the contact viewer opens no second one.
    static int PocetZivych();

    // The company ID the host may give before SetAktOrgan ("Vytvořit z IČO").
    QString Ico;
    // Whether the host should show the frame.
    bool LzeZobrazit = false;

    void SetAktOrgan(const TKDatObjekt* organizace);
    QString DejVatNoOrgan() const;
    // A pending edit is dropped with a notice; the list closed.
    void Zavri();

    bool Edituje() const { return FEdituje; }
    QString IdOrgan() const { return FIdOrgan; }
    int Mesice() const { return FMesice; }
    QString Adresa() const { return FAdresa; }
    TKWQuery* QueVatNo() const { return FQue.get(); }
    TKDBGrid* Grid() const { return FGrid; }
    QAction* Akce(const QString& jmeno) const;
    QLineEdit* EdtVatNo() const { return FEdtVatNo; }
    QLineEdit* EdtZeme() const { return FEdtZeme; }
    QDateEdit* DtStart() const { return FDtStart; }
    QDateEdit* DtKonec() const { return FDtKonec; }
    // The icon a row's number shows (98 not checked lately, 7 valid, 24 not).
    int IkonaAktualni() const;
    // Whether the current row counts as valid at the system date.
    bool PlatneAktualni() const;
    bool JeVychoziAktualni() const;

private:
    void VytvorAkce();
    void VytvorPanel();
    void Proved(const char* rutina, const std::function<void()>& prikaz);
    void RefrEnab();
    void Otevri();
    void Obnov(const QString& cislo);
    void ZobrazRadek();
    void PoPosunu();
    QString AktCislo() const;
    QDate Dnes() const;
    void Nove();
    void Edituj();
    bool Uloz();
    void Zrus();
    void Smaz();
    void NastavVychozi();
    void Historie();
    void Over();
    void NabidniNove();

    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    TKDBGrid* FGrid = nullptr;
    QLineEdit* FEdtVatNo = nullptr;
    QLineEdit* FEdtZeme = nullptr;
    QLabel* FLblOvereno = nullptr;
    QDateEdit* FDtStart = nullptr;
    QDateEdit* FDtKonec = nullptr;
    QString FIdOrgan;
    QString FNazevOrgan;
    QString FVychozi;
    QString FAdresa;
    int FMesice = 3;
    bool FEdituje = false;
    bool FNove = false;
    bool FJenPlatna = false;
};
