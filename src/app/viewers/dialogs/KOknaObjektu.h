#pragma once

#include <functional>

class QWidget;
class TKAppVazbaAVI;
class TKDatObjekt;
class TKWQuerySezDO;
class TKWQueryTrida;

// The windows about one object that other folders build: the object
// activities and the notice frame open them through these slots, which the
// owning folder's registration fills. An empty slot leaves its activity
// disabled, so nothing is offered that cannot be shown.
struct TOknaObjektu {
    // The event history, modal; preset 0 every event, 2 the notices only
    // (with the notice the window starts at, or null).
    std::function<void(QWidget* vlastnik, const TKDatObjekt& objekt, int predvolba, const TKAppVazbaAVI* avizo)>
        Historie;
    // The process manager of the object, modal.
    std::function<void(QWidget* vlastnik, const TKDatObjekt& objekt)> SpravceProcesu;
    // The related objects of the open class query's object, modal.
    std::function<void(QWidget* vlastnik, TKWQueryTrida& query)> Souvisi;
    // The properties dialog; the list, when given, lets it page through its rows.
    std::function<void(const TKDatObjekt& objekt, TKWQuerySezDO* seznam)> Vlastnosti;

    // The process-wide slots.
    static TOknaObjektu& Current();
};
