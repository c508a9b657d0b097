#pragma once

// The demo branch's relation type the viewers' tests link people to
// organisations by: person (A) - organisation (B), a user's link.
constexpr int TypZamestnanec = 141;
