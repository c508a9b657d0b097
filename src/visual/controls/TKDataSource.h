#pragma once

#include "platform/data/TDataSource.h"

#include <functional>

class TComponent;
class QWidget;

using TExtendedNotifyControl = std::function<void(TDataSource* sender, QWidget* control)>;

// The data source of the system's forms: it never starts editing by itself
// (AutoEdit is off), and on every state change of its dataset it repaints
// the bound controls so that their colours and read-only state follow the
// dataset, and may tell the form of each bound control.
class TKDataSource : public TDataSource {
    Q_OBJECT
public:
    explicit TKDataSource(TComponent* owner = nullptr);

    // The data source's own state-change event is taken by the component;
    // this one, of the same name, is the form's.
    TDataSourceNotifyEvent OnStateChange;
    // Once per bound field control, the last bound first.
    TExtendedNotifyControl OnExtendedNotifyControl;

private:
    void StavSeZmenil();
};
