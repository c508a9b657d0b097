#pragma once

#include <QChar>
#include <QString>

class TKSQLConnection;

// A receivable under collection (a case file of specialisation "P"): its
// current creditor and debtor as the server gives them, and the subjects
// related to it as creditors (248) or debtors (249).
class TKVymahPohled {
public:
    static constexpr int TypVeritel = 248;
    static constexpr int TypDluznik = 249;

    // The case file's row with ID_VERITEL and ID_DLUZNIK (parameter
    // IdObjct).
    static QString SqlSpisu();
    // The relation urgency of a list: only the current relations or the
    // former ones too.
    static QChar Nalehavost(bool vcetneDrivejsich) { return vcetneDrivejsich ? u'3' : u'1'; }
    // Whether the case file allows more creditors and more debtors at once;
    // the server lets only whoever may change the case file write them.
    static QString SqlUlozVice();
    static void UlozVice(TKSQLConnection& session, const QString& idSpisu, bool viceVeritelu, bool viceDluzniku);
};
