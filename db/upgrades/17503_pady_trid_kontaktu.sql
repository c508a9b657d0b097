-- Názvy tříd kontaktů v pádech (2., 3., 4., 6. a 7.) pro otázky činností
-- kontaktů a dialog sloučení; název, který firma již nastavila, zůstává.

-- The contact classes' names in the cases that the contact activities'
-- questions and the merge dialog use (2 genitive, 3 dative, 4 accusative,
-- 6 locative, 7 instrumental); a name a firm has set already stays.
UPDATE TSMTRI t SET NAZEV_2P_SMTRI = coalesce(t.NAZEV_2P_SMTRI, p.p2), NAZEV_3P_SMTRI = coalesce(t.NAZEV_3P_SMTRI, p.p3),
    NAZEV_4P_SMTRI = coalesce(t.NAZEV_4P_SMTRI, p.p4), NAZEV_6P_SMTRI = coalesce(t.NAZEV_6P_SMTRI, p.p6),
    NAZEV_7P_SMTRI = coalesce(t.NAZEV_7P_SMTRI, p.p7)
FROM (VALUES
    ('OBSU', 'subjektu', 'subjektu', 'subjekt', 'subjektu', 'subjektem'),
    ('OBSUOR', 'organizace', 'organizaci', 'organizaci', 'organizaci', 'organizací'),
    ('OBSUOJ', 'organizační jednotky', 'organizační jednotce', 'organizační jednotku', 'organizační jednotce',
     'organizační jednotkou'),
    ('OBSUOS', 'osoby', 'osobě', 'osobu', 'osobě', 'osobou'),
    ('OBSUOSUZ', 'uživatele', 'uživateli', 'uživatele', 'uživateli', 'uživatelem')) AS p(kod, p2, p3, p4, p6, p7)
WHERE t.KOD_TRIDY_SMTRI = p.kod;
