#pragma once

#include <QString>

class TKSQLConnection;

// The contacts of one print of address labels, listed in a temporary
// table of the session's own (TSTITKY), so two prints at once never meet
// and a broken print leaves nothing behind for the next one.
class TKTabulkaStitku {
public:
    // Made here, dropped however the print ends.
    explicit TKTabulkaStitku(TKSQLConnection& session);
    ~TKTabulkaStitku();
    TKTabulkaStitku(const TKTabulkaStitku&) = delete;
    TKTabulkaStitku& operator=(const TKTabulkaStitku&) = delete;

    // The contact's ID, bound.
    void Pridej(const QString& idKontaktu);

private:
    TKSQLConnection& FSession;
};

// The statement the label report reads: each listed contact with its
// postal address.
QString SelectStitku();
