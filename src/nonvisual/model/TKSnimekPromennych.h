#pragma once

#include <QHash>
#include <QString>

class TKSQLConnection;

// The application variables (TGLINF) as one SELECT read them: a start-up
// asks for some sixty of them one by one, and a round trip each cost more
// than the whole table. Read on the first question, again after Zneplatni.
class TKSnimekPromennych {
public:
    explicit TKSnimekPromennych(TKSQLConnection& session) : FSession(session) {}

    // The value as the single-value question answers it: a missing
    // variable or a NULL value reads empty. Section and name are compared
    // exactly, trailing blanks aside.
    QString Hodnota(const QString& sekce, const QString& nazev);
    // The next question reads the table again (a variable was written).
    void Zneplatni() { FNacteno = false; }

private:
    static QString Klic(const QString& sekce, const QString& nazev);
    void Nacti();

    TKSQLConnection& FSession;
    QHash<QString, QString> FHodnoty;
    bool FNacteno = false;
};
