#pragma once

class QWidget;
class TKSQLConnection;

// The period combos (accounting, VAT and a from/to pair of part periods of
// the previous and current year), the relation types between a person and
// an organisation, the users as objects and from the user list, and the
// process stages of the documents, over the session's branch.
QWidget* StrankaKomboObdobi(TKSQLConnection& session);
