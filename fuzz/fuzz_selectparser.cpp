// Feeds arbitrary bytes to the database components' SELECT parser and to
// the scan of parameter places. The system's own error is an answer; a
// crash, a hang or any other exception is a fault.
#include "dbkit/SQLParamScan.h"
#include "dbkit/SQLQuovaComp.h"

#include <cstddef>
#include <cstdint>

namespace {

// Every table has the same columns, so joins and key lookups run for any name.
class TStejneTabulky : public ISQLQuovaCompSchema {
public:
    QStringList TableColumns(const QString&) override { return {"ID", "NAZEV", "ID_OWNER"}; }
    QStringList QueryColumns(const QString&) override { return {"X"}; }
    QString NaturalJoinColumn(const QString&, const QString&) override { return "ID"; }
    QStringList KeyIndexDefinitions(const QString&) override { return {"ID"}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    static TStejneTabulky schema;
    TSQLQuovaComp comp;
    comp.SetSchema(&schema);
    comp.SetText(text);
    try {
        comp.Parse(true);
        for (int i = 1; i <= comp.TableCount(); ++i)
            comp.TableNameByNumber(i);
        comp.IsSingleJoin();
        comp.WhereToJoins();
    } catch (const Exception&) {
    }
    try {
        TSQLParamScan scan = ScanSQLParams(text, {{QStringLiteral("A"), TSQLParamDir::Input}});
        ApplySQLParamDirections(scan, std::vector<TSQLParamDir>(scan.Places.size(), TSQLParamDir::Output));
    } catch (const Exception&) {
    }
    return 0;
}
