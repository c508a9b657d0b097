#include "app/documents/model/KQueryRadekBanVyp.h"

TKWQueryRadekBanVyp::TKWQueryRadekBanVyp(TComponent* owner) : TKWQueryRadekObsahuPenDokl(owner) { }

TKWQueryRadekBanVyp::~TKWQueryRadekBanVyp()
{
    CloseOnDestroy();
}

// A row the statement import or an older release wrote may have no item.
QString TKWQueryRadekBanVyp::SqlRadku() const
{
    return QStringLiteral("SELECT TDOKOB.*, TDOKOV.*, TPEDOB.*, TBANOB.*,\r\n"
                          "  (SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as DEC_MNOZ_PRODU,\r\n"
                          "  (SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as DEC_CENA_PRODU\r\n"
                          "from TDOKOB LEFT JOIN TDOKOV ON ID_DOKOV = ID_DOKOV_DOKOB, TPEDOB, TBANOB\r\n"
                          "where ID_DOKOB = :PAR_ID and ID_PEDOB = ID_DOKOB and ID_BANOB = ID_DOKOB");
}

void TKWQueryRadekBanVyp::DoJoinedInsert(QString& condition)
{
    TKWQueryRadekObsahuPenDokl::DoJoinedInsert(condition);
    ZapisIdRadku(QStringLiteral("ID_BANOB"));
    QString text;
    DejInsertSQL(QStringLiteral("TBANOB"), true, text);
}
