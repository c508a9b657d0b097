// Cursors over 1,000,000 rows: opening one and reading its first record
// (again, and a query the login has not opened before), opening one and then
// making one other call of the handle, and reading
// 100,000 records in turn, each beside the same through plain libpq (a server
// cursor fetched in windows; the transaction's start, the declaration and the
// first fetch sent together, the close and the commit together). Prints the ratios and the process's
// peak memory. Starts a private server in a temporary folder.
#include "BenchServer.h"

#include <vector>

namespace {

using namespace bench;

constexpr const char* Select = "SELECT id, kod, cena FROM velka";
constexpr int Records = 100000;
// id (4), kod varchar(20) as wide text (42), cena numeric(12,2) (8)
constexpr int RecordSize = 4 + 42 + 8;

// Opens the cursor and reads its first record; 0 after a failure.
tcursnum OpenFirst(benchmark::State& state, cdp_t cdp, std::vector<char>& buffer)
{
    tcursnum cursor = 0;
    if (cd_Open_cursor_direct(cdp, QString::fromLatin1(Select), cursor)
        || cd_Read_record(cdp, cursor, 0, buffer.data(), RecordSize))
        state.SkipWithError("cursor failed");
    return cursor;
}

void OpenFirst(benchmark::State& state)
{
    cdp_t cdp = KernelLogin();
    PGconn* conn = PlainConnect();
    std::vector<char> buffer(RecordSize);
    const auto kernel = [&] { cd_Close_cursor(cdp, OpenFirst(state, cdp, buffer)); };
    Alternate(state, kernel, [&] { OpenFirstThroughLibpq(conn, Select); });
    PQfinish(conn);
    cdp_free(cdp);
}
BENCHMARK(OpenFirst)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every iteration opens a query the login has not opened before, so the
// kernel analyses it first. Numbered on across the runs and repetitions:
// a text that the process's translator has kept would not be a first open.
void FirstOpen(benchmark::State& state)
{
    cdp_t cdp = KernelLogin();
    PGconn* conn = PlainConnect();
    std::vector<char> buffer(RecordSize);
    static int number = 0;
    std::string select;
    const auto kernel = [&] {
        tcursnum cursor = 0;
        if (cd_Open_cursor_direct(cdp, QString::fromStdString(select), cursor)
            || cd_Read_record(cdp, cursor, 0, buffer.data(), RecordSize))
            state.SkipWithError("cursor failed");
        cd_Close_cursor(cdp, cursor);
    };
    const auto libpq = [&] { OpenFirstThroughLibpq(conn, select.c_str()); };
    const auto next = [&] {
        select = std::string(Select) + " WHERE id <> -" + std::to_string(++number);
        kernel();
    };
    Alternate(state, next, libpq);
    PQfinish(conn);
    cdp_free(cdp);
}
BENCHMARK(FirstOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

// A large cursor open must not make the handle's next call dear: the libpq
// twin keeps its cursor in its transaction and asks on the same connection.
void OpenThenOtherCall(benchmark::State& state)
{
    cdp_t cdp = KernelLogin();
    PGconn* conn = PlainConnect();
    std::vector<char> buffer(RecordSize);
    const auto kernel = [&] {
        const tcursnum cursor = OpenFirst(state, cdp, buffer);
        QString name;
        if (cd_Who_am_I(cdp, name))
            state.SkipWithError("call failed");
        cd_Close_cursor(cdp, cursor);
    };
    const auto libpq = [&] {
        Exec(conn, (std::string("BEGIN; DECLARE c SCROLL CURSOR FOR ") + Select + "; FETCH FORWARD 64 FROM c").c_str());
        Exec(conn, "SELECT session_user");
        Exec(conn, "CLOSE c; COMMIT");
    };
    Alternate(state, kernel, libpq);
    PQfinish(conn);
    cdp_free(cdp);
}
BENCHMARK(OpenThenOtherCall)->UseManualTime()->Unit(benchmark::kMillisecond);

void Read100k(benchmark::State& state)
{
    cdp_t cdp = KernelLogin();
    PGconn* conn = PlainConnect();
    std::vector<char> buffer(RecordSize);
    const auto kernel = [&] {
        tcursnum cursor = 0;
        if (cd_Open_cursor_direct(cdp, QString::fromLatin1(Select), cursor))
            state.SkipWithError("open failed");
        for (trecnum record = 0; record < Records; ++record)
            if (cd_Read_record(cdp, cursor, record, buffer.data(), RecordSize)) {
                state.SkipWithError("read failed");
                break;
            }
        cd_Close_cursor(cdp, cursor);
    };
    Alternate(state, kernel, [&] { ReadThroughLibpqCursor(conn, Select, Records, 3); });
    PQfinish(conn);
    cdp_free(cdp);
}
BENCHMARK(Read100k)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, [] { bench::CreateBigTable(1000000); }, true);
}
