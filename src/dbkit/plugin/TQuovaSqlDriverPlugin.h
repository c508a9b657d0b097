#pragma once

#include <QSqlDriverPlugin>

// The plugin that gives Qt the kernel's SQL driver under the name
// QLUMRAQUOVA, for programs that find drivers in their plugin folders.
class TQuovaSqlDriverPlugin : public QSqlDriverPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QSqlDriverFactoryInterface_iid FILE "QLumraQuova.json")
public:
    QSqlDriver* create(const QString& name) override;
};
