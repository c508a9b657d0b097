#pragma once

#include <QString>

// The content analysis: the partners' costs and revenues that posted
// accounting documents brought over a range of part periods (:DucObStart,
// :DucObEnd), and their balance.

enum class TVolbaAnalyzy { NakladyVynosy, Vynosy, Naklady };

// The list's text with the marker of the accounts' condition in both
// branches; the server gives the cost branch only to those who may see
// costs and the revenue branch to those who may see revenues.
QString SablonaAnalyzyObsahu();
// The accounts' condition of the choice.
QString PodminkaDruhuUctu(TVolbaAnalyzy volba);
// The template with every marker (in any case) replaced by the choice's
// condition.
QString SqlAnalyzyObsahu(TVolbaAnalyzy volba);
// Whether the user may see the partners' revenues (or costs) as RESULT.
QString SqlSmiVidetObraty(bool vynosy);
