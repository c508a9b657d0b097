/*
 * Composes the statements of the account and overview sheets without running them. PodminkaUctu
 * turns the state of the filter controls into a condition, which SqlUctuDnes puts behind its outer
 * WHERE, so the condition may use just the column names that query returns. The overview
 * statements go in sequence: the list offers document IDs, and the text and the note are then read
 * by :<IdDokumentu.
 */
#include "app/calendar/model/DotazyDnesUcty.h"

#include <QStringList>

namespace {

// A code of the combos as a literal of the dialect (a quote doubled).
QString Literal(const QString& hodnota)
{
    // Works on a copy because replace changes the string in place; A"B becomes "A""B".
    QString text = hodnota;
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

QString SqlUctuDnes(const QString& filtr)
{
    // The inner query computes the opening balance and both turnovers, so the outer one can use
    // them by name: 100 + 50 MD - 30 DAL gives a balance of 120. OBDOBI is a single row with the
    // first and last part period, so joining it does not multiply the accounts.
    const QString zaklad = QStringLiteral(
        "SELECT UCET_UROZA, NAZEV_UROZA,\r\n"
        "       (POCATEK_UROZA + OBRAT_MD_UROZA - OBRAT_DAL_UROZA) as ZUSTATEK_UROZA,\r\n"
        "       OBRAT_MD_UROZA, OBRAT_DAL_UROZA, POCATEK_UROZA,\r\n"
        "       UCET_UROZS, NAZEV_UROZS, TYP_RV_UROZS, VYNOSY_UROZS, KOREKCE_UROZS, DRUH_UROZS,\r\n"
        "       INVENT_UROZA, SIGN_UROZA, KOREKCE_UROZA, DZPR_UROZA\r\n"
        "from\r\n"
        "(\r\n"
        "SELECT UCET_UROZA, NAZEV_UROZA, INVENT_UROZA, SIGN_UROZA, KOREKCE_UROZA, DZPR_UROZA,\r\n"
        "       Dej_Obraty_HlKni (UCET_UROZA,'P',DUCOB_OD,DUCOB_DO) as POCATEK_UROZA,\r\n"
        "       Dej_Obraty_HlKni (UCET_UROZA,'M',DUCOB_OD,DUCOB_DO) as OBRAT_MD_UROZA,\r\n"
        "       Dej_Obraty_HlKni (UCET_UROZA,'D',DUCOB_OD,DUCOB_DO) as OBRAT_DAL_UROZA,\r\n"
        "       UCET_UROZS, NAZEV_UROZS, TYP_RV_UROZS, VYNOSY_UROZS, KOREKCE_UROZS, DRUH_UROZS\r\n"
        "from\r\n"
        "  TUROZA, TUROZS,\r\n"
        "  (SELECT min(IDI_DUCOB) as DUCOB_OD, max(IDI_DUCOB) as DUCOB_DO FROM TDUCOB\r\n"
        "    WHERE IDI_UCOBD_DUCOB = IdAkUcObd) as OBDOBI\r\n"
        "where\r\n"
        "  IDI_UCOBD_UROZA = IdAkUcObd AND\r\n"
        "  IDI_UCOBD_UROZS = IdAkUcObd AND\r\n"
        "  UCET_UROZS = SubString(UCET_UROZA from 1 for 3)\r\n"
        ") as UCTY");
    // The filter is inserted as it stands and applies to the outer query, where computed columns
    // such as ZUSTATEK_UROZA can be tested too.
    return filtr.isEmpty() ? zaklad : zaklad + QStringLiteral("\r\nwhere ") + filtr;
}

QString PodminkaUctu(const TFiltrUctu& filtr)
{
    QStringList casti;
    // A partially checked box matches neither branch and adds no condition. Unchecked with the
    // type "V" and the rest at the start values gives NOT KOREKCE_UROZS AND TYP_RV_UROZS="V".
    if (filtr.Korekcni == Qt::Checked)
        casti << QStringLiteral("KOREKCE_UROZS");
    else if (filtr.Korekcni == Qt::Unchecked)
        casti << QStringLiteral("NOT KOREKCE_UROZS");
    if (filtr.Typ != QLatin1String("X"))
        casti << QStringLiteral("TYP_RV_UROZS=") + Literal(filtr.Typ);
    // A side other than "X" and "N" counts as revenues.
    if (filtr.Strana != QLatin1String("X"))
        casti << (filtr.Strana == QLatin1String("N") ? QStringLiteral("NOT VYNOSY_UROZS") : QStringLiteral("VYNOSY_UROZS"));
    if (filtr.Druh != QLatin1String("XXX"))
        casti << QStringLiteral("DRUH_UROZS=") + Literal(filtr.Druh);
    return casti.join(QStringLiteral(" AND "));
}

QString PoleHledaniUctu(const QString& poleSloupce)
{
    // The result is one of two fixed names whatever the grid's column is called.
    return poleSloupce.compare(QLatin1String("UCET_UROZA"), Qt::CaseInsensitive) == 0 ? QStringLiteral("UCET_UROZA")
                                                                                      : QStringLiteral("NAZEV_UROZA");
}

QString SqlPrehledovychDokumentu()
{
    return QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT, TDOKUM WHERE TRIDA_OBJCT = \"OBDMBE\" AND "
                          "ID_OBJCT = ID_DOKUM AND upper(FILE_EXT_DOKUM) = \"SQL\" AND Pravo_Objct_Uziv(ID_OBJCT, \"R\") "
                          "AND Smi_Publikovat_Sql_Prehled(ID_OBJCT) ORDER BY NAZEV_OBJCT");
}

QString SqlTextuPrehledu()
{
    // The permission is tested again here, since the ID comes as a parameter and need not be from
    // the list. The content is stored as bytes and has to be decoded as UTF-8.
    return QStringLiteral("SET :RESULT = (SELECT convert_from(OBSAH_DOKUM, \"UTF8\") FROM TDOKUM "
                          "WHERE ID_DOKUM = :<IdDokumentu AND Smi_Publikovat_Sql_Prehled(ID_DOKUM))");
}

QString SqlPoznamkyPrehledu()
{
    return QStringLiteral("SET :RESULT = (SELECT TEXT_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdDokumentu)");
}
