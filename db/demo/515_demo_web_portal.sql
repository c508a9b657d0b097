-- The demonstration firm's web portal: one web system with its profile, so
-- that the administrators see the portal's configuration.
INSERT INTO TWBSYS (KOD_WBSYS, NAZEV_WBSYS) VALUES ('DEMO', 'Portál demonstrační firmy');
INSERT INTO TWPROF (KOD_WBSYS_WPROF, KOD_WPROF, NAZEV_WPROF) VALUES ('DEMO', 'VEREJNY', 'Veřejný profil');
