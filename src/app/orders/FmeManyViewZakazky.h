#pragma once

#include "app/viewers/lists/FmeManyView.h"

class TKBoxAdresa;

// The jobs (OBPCZA) linked with a master object, newest first; beside the
// list the current job's customer, name and who answers for it. A
// contract shows it with link type 223.
class TFmManyViewZakazky : public TFmManyView {
    Q_OBJECT
public:
    explicit TFmManyViewZakazky(QWidget* owner);
    ~TFmManyViewZakazky() override;

    TKBoxAdresa* BoxZakaznik() const { return FZakaznik; }

protected:
    // The right-hand panel shows the first job at once.
    void QueSeznamDOAfterOpen() override;

private:
    TKBoxAdresa* FZakaznik = nullptr;
};
