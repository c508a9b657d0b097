-- The system model of what the order viewers add: the customer order's
-- calculation and offer, the replenishment limits of supplier and
-- production orders, and the texts assigned to objects (TOBMSG).
SELECT Model_Entita('TOBMSG', 'Přiřazené texty objektů');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TOBMSG', 'ID_OBMSG', 'Přiřazení textu'),
    ('TOBMSG', 'ID_OBJCT_OBMSG', 'Objekt'),
    ('TOBMSG', 'SUBSYS_EXCPT_OBMSG', 'Skupina textu'),
    ('TOBMSG', 'EXCODE_EXCPT_OBMSG', 'Kód textu'),
    ('TOBMSG', 'PORADI_OBMSG', 'Pořadí'),
    ('TSMLBZ', 'SKUT_NAKL_SUMPOL_SMLBZ', 'Skutečné náklady položek'),
    ('TSMLBZ', 'KALK_NAKL_REZIE_SMLBZ', 'Režijní náklady'),
    ('TSMLBZ', 'SKUT_NAKL_EXTRA_SMLBZ', 'Mimořádné náklady'),
    ('TSMLBZ', 'SKUT_VYNOS_CELK_SMLBZ', 'Skutečná tržba celkem'),
    ('TSMLBZ', 'SANCE_NABID_SMLBZ', 'Pravděpodobnost příjmu objednávky'),
    ('TSMLBZ', 'DUVOD_ODMITNUTI_SMLBZ', 'Důvod neúspěchu nabídky'),
    ('TSMLBZ', 'SPOKOJ_ZAKAZ_SMLBZ', 'Spokojenost zákazníka'),
    ('TSMLBD', 'TYP_HR_DOPLN_SMLBD', 'Doobjednat do množství'),
    ('TSMLBD', 'TS_END_DOPLN_SMLBD', 'Započítat položky do data'),
    ('TSMLBD', 'ROZSAH_POL_PRIJ_SMLBD', 'Akceptovat příjmy'),
    ('TSMLBD', 'ROZSAH_POL_VYD_SMLBD', 'Akceptovat výdeje'),
    ('TSMLBV', 'ID_REF_VYROBY_SMLBV', 'Referent výroby'),
    ('TSMLBV', 'ID_AVI_RECEIVER_SMLBV', 'Komu avizo'),
    ('TSMLBV', 'TYP_HR_DOPLN_SMLBV', 'Doobjednat do množství'),
    ('TSMLBV', 'TS_END_DOPLN_SMLBV', 'Započítat položky do data'),
    ('TSMLBV', 'ROZSAH_POL_PRIJ_SMLBV', 'Akceptovat příjmy'),
    ('TSMLBV', 'ROZSAH_POL_VYD_SMLBV', 'Akceptovat výdeje')) AS x(tabulka, sloupec, nazev);
