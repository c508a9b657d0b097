/*
 * Supplies what the derived edit frames share: creating an action with its key and handler, and
 * reading a column's text from the current row.
 */
#include "app/viewers/dialogs/FramVelCis.h"

#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QToolBar>

TFrameVelCis::~TFrameVelCis() = default;

QAction *TFrameVelCis::PridejAkci(QToolBar *lista, const char *jmeno,
                                  const QString &text,
                                  const QKeySequence &klavesa,
                                  const std::function<void()> &obsluha) {
  auto *akce = new QAction(text, this);
  akce->setObjectName(QLatin1String(jmeno));
  akce->setShortcut(klavesa);
  // Added to the frame as well as the toolbar, so the key does not depend on the toolbar being
  // visible.
  addAction(akce);
  lista->addAction(akce);
  connect(akce, &QAction::triggered, this, obsluha);
  return akce;
}

QString TFrameVelCis::TextPole(const TDataSet &data, const char *pole) {
  const TField *f = data.Active() && !data.IsEmpty()
                        ? data.FindField(QLatin1String(pole))
                        : nullptr;
  return f ? f->AsString().trimmed() : QString();
}
