#pragma once

#include <QDate>
#include <QString>
#include <vector>

class TKGlobInfo;
class TKSQLConnection;

// The statements and texts of the EU sales summary: the work tables of one
// own VAT number (parameters TXSHVP, header TXSHVD, rows TXSHVR), filled on
// the server by SHVIES_Tables_Napln.
namespace KSouhrnneHlaseni {

// A parameter of the declarant: its column of TXSHVP and its label; a
// column with choices takes one of them ("P|právnická osoba" and the like).
struct TParametr {
    const char* Sloupec;
    const char* Popis;
    std::vector<const char*> Volby;
};
const std::vector<TParametr>& Parametry();

// The organisation's VAT number in the own country: the registered one,
// else the one of its contact record.
QString DicVlastniZeme(const TKGlobInfo& info);

// Makes the parameters and the header of the number when missing
// (SHVIES_Table_Init), with the session's shared procedure.
void PripravParametry(TKSQLConnection& session, const QString& dic);

// The rows of the number in their order; parameter VatNo.
QString SqlRadky();
// The header of the number; parameter VatNo.
QString SqlSumar();
// The parameters' columns of the number; host variable VatNo.
QString SqlParametry();
// Every parameter's column set from the host variable of its name (an
// empty text is null); host variable VatNo.
QString SqlUlozParametry();
// The print variable PrnString1 that the export's views read; host
// variable Dic.
QString SqlPromennaDic();
// The corrected value of a row; host variables VatNo, Rad, Hodnota.
QString SqlZapisHodnotu();

// The source-data print: the older report for a start before 2010.
QString SestavaZdrojovychDat(const QDate& od);

QString ChybaNeurcenaData();
QString ChybaPoradiDat();
QString ZpravaHotovo();

} // namespace KSouhrnneHlaseni
