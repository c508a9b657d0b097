/*
 * Answers questions about a handle's last failure: its number, a Czech text for it, the server's
 * context levels and the supplementary name. The functions only read fields that other kernel
 * calls leave in the client state and send nothing to the server, so they must be asked before
 * another call on the handle replaces those fields. Where such calls are needed in between, a
 * TKeptLastError copies the four fields first and puts them back when its scope ends.
 */
#include "kernel/KernelErrors.h"

#include "kernel/ClientState.h"

namespace {

struct ErrorText {
    int Num;
    const char* Text;
};

const ErrorText errorTexts[] = {
    {KSE_NO_DATA, "Hodnota proměnné délky je prázdná"},
    {KSE_NO_PROPERTY, "Vlastnost neexistuje"},
    {KSE_NO_RECORD, "Záznam neexistuje"},
    {KSE_NO_INSERT, "Do kurzoru nelze vkládat záznamy"},
    {KSE_RECORD_LOCKED, "Záznam je uzamčen jiným klientem"},
    {KSE_RECORD_DELETED, "Záznam byl zrušen"},
    {KSE_TABLE_RECORD_GONE, "Záznam byl zrušen"},
    {KSE_NOT_IN_QUERY, "Záznam byl zrušen"},
    {KSE_OBJECT_NOT_FOUND, "Objekt neexistuje"},
    {KSE_KEY_DUPLICITY, "Duplicitní hodnota unikátního klíče"},
    {KSE_NOT_NULL, "Hodnota nesmí být prázdná"},
    {KSE_CHECK_VIOLATED, "Porušeno integritní omezení"},
    {KSE_REF_INTEGRITY, "Porušena referenční integrita"},
    {KSE_NO_RIGHT, "Nemáte potřebné právo"},
    {KSE_SQL_SYNTAX, "Chyba v SQL příkazu"},
    {KSE_CONNECTION_LOST, "Spojení se serverem bylo přerušeno"},
    {KSE_BAD_LOGIN, "Chybné jméno uživatele nebo heslo"},
    {KSE_SERVER_NOT_FOUND, "Server tohoto jména není zaregistrovaný"},
    {KSE_NOT_CONNECTED, "Klient není připojen k serveru"},
    {KSE_NOT_LOGGED_IN, "Klient není přihlášen"},
    {KSE_DEADLOCK, "Uváznutí transakcí"},
    {KSE_SERIALIZATION, "Transakci nelze serializovat, opakujte ji"},
    {KSE_TRANSACTION_STATE, "Chybný stav transakce"},
    {KSE_BAD_DATA, "Chybná hodnota dat"},
    {KSE_NO_COLUMN, "Sloupec neexistuje"},
    {KSE_CANCELLED, "Operace byla přerušena"},
    {KSE_SERVER_ERROR, "Chyba na serveru"},
    {KSE_FILE_FORMAT, "Chybný formát souboru"},
    {KSE_FILE_ERROR, "Chyba při práci se souborem"},
    {KSE_BAD_ARGUMENT, "Chybný parametr volání"},
    {KSE_OBJECT_EXISTS, "Objekt tohoto jména již existuje"},
    {KSE_BUSY, "Klient právě zpracovává jiný požadavek"},
    {KSE_SERVER_IN_USE, "Na server jsou připojeni další klienti"},
    {KSE_TLS_FAILED, "Spojení se serverem nelze zabezpečit"},
    {KSE_SERVER_UNREACHABLE, "Server se nepodařilo zastihnout"},
    {KSE_SQL_TEXT_SYNTAX, "Syntaktická chyba v SQL textu"},
    {KSE_READ_ONLY, "Transakce jen pro čtení nedovoluje zápis"},
    {KSE_PASSWORD_EXPIRED, "Platnost hesla vypršela, zadejte nové heslo"},
    {KSE_ROUTINE_EXCEPTION, "Výjimka vyvolaná procedurou na serveru"},
};

// Gives null both for a missing handle and for a level outside the stored list: with two levels
// stored, 0 and 1 are found and 2 is not. The pointer goes into the handle's own vector, so it
// must be used before the context changes.
const kernel::TErrorContextLevel* ContextLevel(cdp_t cdp, int level)
{
    if (!cdp || level < 0 || size_t(level) >= cdp->ErrorContext.size())
        return nullptr;
    return &cdp->ErrorContext[size_t(level)];
}

} // namespace

int cd_Sz_error(cdp_t cdp)
{
    return cdp ? cdp->LastError : KSE_NOT_CONNECTED;
}

bool Get_error_num_text(cdp_t cdp, int num, QString& text)
{
    // KSE_OK has no row, so asking for 0 ends in false like an unknown number.
    for (const ErrorText& entry : errorTexts) {
        if (entry.Num != num)
            continue;
        text = QString::fromUtf8(entry.Text);
        // The server's message belongs to the last error alone. If that is 172, asking for 172
        // adds the message, while asking for 131 gives the bare text.
        if (cdp && cdp->LastError == num && !cdp->ServerMessage.isEmpty())
            text += QLatin1Char('\n') + cdp->ServerMessage;
        return true;
    }
    return false;
}

bool Get_server_error_context(cdp_t cdp, int level, int& type, int& par1, int& par2, int& par3, int& par4)
{
    const kernel::TErrorContextLevel* context = ContextLevel(cdp, level);
    if (!context) {
        // Only the type is set here; the four parameters keep whatever the caller had in them.
        type = EKT_NO;
        return true;
    }
    type = context->Type;
    par1 = context->Par[0];
    par2 = context->Par[1];
    par3 = context->Par[2];
    par4 = context->Par[3];
    return false;
}

bool Get_server_error_context_text(cdp_t cdp, int level, QString& text)
{
    const kernel::TErrorContextLevel* context = ContextLevel(cdp, level);
    if (!context)
        return true;
    text = context->Text;
    return false;
}

bool Get_server_error_suppl(cdp_t cdp, QString& text)
{
    if (!cdp || cdp->ErrorSuppl.isEmpty())
        return true;
    text = cdp->ErrorSuppl;
    return false;
}

// The constructor fills this by position, so the order of the fields matters: swapping the two
// strings would still compile and restore each into the other's place.
struct TKeptLastError::TState {
    int LastError = 0;
    QString ServerMessage;
    QString ErrorSuppl;
    std::vector<kernel::TErrorContextLevel> ErrorContext;
};

// Reads through the handle at once, so unlike the functions above it needs one that is not null,
// and the handle must outlive this object.
TKeptLastError::TKeptLastError(cdp_t cdp)
    : FCdp(cdp)
    , FState(std::make_unique<TState>(TState{cdp->LastError, cdp->ServerMessage, cdp->ErrorSuppl, cdp->ErrorContext}))
{
}

TKeptLastError::~TKeptLastError()
{
    // Restores unconditionally: errors of the calls made in between are lost once the scope ends,
    // so they must be handled inside it.
    FCdp->LastError = FState->LastError;
    FCdp->ServerMessage = FState->ServerMessage;
    FCdp->ErrorSuppl = FState->ErrorSuppl;
    FCdp->ErrorContext = FState->ErrorContext;
}
