#pragma once

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

// The description of a stored report (a row of TDEFPR), as the report query
// loaded it.
struct TPopisTiskSestavy {
    QString Id;
    QString KodTridy;
    QString Nazev;
    int Typ = 0; // 3 overview of a list, 4 one object, 5 special
    bool Orig = true;
    QString NazevDotazu;
    QString NazevPohledu;
    QString Klasifikace; // always 7 characters once loaded
    bool Stabilizovan = false;
    int Direction = 0;   // 0 printer, 1 screen, 2 file
    bool MaParametryFiltru = false;
    bool MaVyrazPrava = false;
    bool MaPrikazPredTiskem = false;
    QChar Orientace = u'S'; // "V" landscape
};

enum TTypSestavy { tts_Prehled = 3, tts_Objekt = 4, tts_Special = 5 };

// The one component through which the client prints a stored report: it
// loads the report's description, checks the user's right, switches the
// print language, sends the print variables to the server, runs the
// report's pre-print command, shows the print options and prints, previews
// or writes a PDF through the report engine; afterwards the server's print
// variables are back at their defaults, whatever happened. Every value the
// statements take is bound; the rights expression and the pre-print command
// are the report's own texts (only top administrators and developers write
// them). The report's query, filter and sort, which a print administrator
// may write, are read as a print (ReadAsPrint): they read with the
// printing user's rights and may write nothing.
class TKWQueryTisk : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQueryTisk(TComponent* owner = nullptr);
    ~TKWQueryTisk() override;

    QString IdDefPrint() const { return FPopis.Id; }
    void SetIdDefPrint(const QString& value);
    bool PredatVlastniData() const { return FPredatVlastniData; }
    void SetPredatVlastniData(bool value) { FPredatVlastniData = value; }
    QString VyrazFiltr() const { return FVyrazFiltr; }
    void SetVyrazFiltr(const QString& value) { FVyrazFiltr = value; }
    QString PopisFiltru;
    QString PopisTrideni;

    const TPopisTiskSestavy& PopisTiskSestavy() const { return FPopis; }
    // By id, or (without one) by the view's and the query's names.
    void NactiPopisTiskSest(const QString& idDefpr, const QString& wbNmPohled, const QString& wbNmDotaz);
    QString GetNazevDotazu() const { return FPopis.NazevDotazu; }
    QString GetNazevPohledu() const { return FPopis.NazevPohledu; }

    // The printed object (its language and actor with it).
    void SetPrnID(const QString& id);
    QString JazykObjektu() const { return FJazykObjektu; }

    // The print variables by name (PrnDatumOd, PrnBool1...): ids as decimal
    // texts, periods as integers, dates as QDate, date and time as QDateTime,
    // numbers and money as doubles, texts, Booleans. An unknown name raises.
    QVariant Prn(const QString& name) const;
    void SetPrn(const QString& name, const QVariant& value);

    // The next Tiskni writes a PDF (to PdfSoubor, or a new file in the
    // user's private print folder when that stays empty).
    void SetExportPDF(bool value);
    QString PdfSoubor;

    bool KontrolaTiskRezimu(bool ukazat);
    // The rows' statement: the query (a stored query of the object table
    // read as a derived table under its name, else the server's table or
    // view), the printed object and the filter.
    QString DejCommandText();
    // The report's stored query alone, opened as a print opens it (the
    // columns a filter of it is written over); false without a query, or
    // when it tried to write (told to the user).
    bool OtevriDotazSestavy();
    // The statement that sends every print variable, and its values.
    QString TextNastaveni() const;
    TKSQLArgs HodnotyNastaveni() const;
    void NastavPromenne();
    void ClearMyProperty();

    // Prints the report: 0 when nothing was printed, else the engine's
    // outcome plus one (1: printed, shown or written).
    quint8 Tiskni(TComponent* owner, bool zobrazitVolby, const QString& pohled, TDataSet* queSez, bool zobrazitDialog);

    // The definition dialog: called before the pre-print command; answers
    // whether to go on and tells whether the definition was changed. Unset:
    // the windowed client's definition dialog (TPresentation::OnReportParameters),
    // where there is one, which asks for a report's filter parameters and
    // offers its definition to those who configure reports.
    std::function<bool(TKWQueryTisk& query, bool zobrazit, bool& definiceZmenena)> OnDialogDefinice;

protected:
    void Loaded() override;

private:
    TKSQLConnection* Spojeni() const;
    void Chyba(const QString& text) const;
    void VycistiPopis();
    void NactiRadek(const QString& idDefpr);
    bool MaPravo();
    int NastavJazyk();
    bool ProvedPrikazPredTiskem();
    bool Pokracovat(bool zobrazitVolby, QObject* okno);
    quint8 Vytiskni(const QString& pohled, TDataSet* queSez, QObject* okno);
    bool PripravExport();
    void ZalogujTisk();
    void Uklid(int jazyk);
    QString TextSestavy(const QString& column);
    QString TextDotazu() const;
    // Opens the command as a print (ReadAsPrint); false when it tried to
    // write, which the user is told.
    bool OtevriProTisk();
    QString OdmitnutyZapis() const;

    TPopisTiskSestavy FPopis;
    bool FPredatVlastniData = true;
    QString FVyrazFiltr;
    QString FJazykObjektu = QStringLiteral("CSY");
    QHash<QString, QVariant> FPrn;
    bool FTiskovyRezim = false;
    bool FExport = false;
};
