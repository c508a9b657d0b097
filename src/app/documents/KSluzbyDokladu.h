#pragma once

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"

// The process's session for the documents' windows; raises ExceptLumravia
// when there is no connection.
inline TKSQLConnection& PripojenaSession()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        throw ExceptLumravia(QStringLiteral("Není připojení k databázi"));
    return *session;
}

// The buttons Yes and No of the user's confirmation (MsgConfirm).
constexpr int TlacitkaAnoNe = 2;
